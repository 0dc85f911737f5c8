// The Arabic vocabulary lesson's twelve categories: each word fully vowelled, read as
// Indonesian children learn it, its meaning, and the icon its card shows (none for the
// greetings, which are text cards).
#pragma once

#include <span>
#include <string_view>

namespace catalog {

struct ArabicWord {
    std::string_view arabic;   // fully vowelled
    std::string_view latin;    // as Indonesian readers spell it
    std::string_view meaning;  // Indonesian
    std::string_view icon;  // the card's picture, "letters:7" for a numeral; empty for a text card
};

struct ArabicCategory {
    std::string_view name;  // the picker's label
    std::string_view icon;  // the picker's picture: an icon, or "letters:1 2 3"
    float picture_scale;    // the card picture's scale on the card
    std::span<const ArabicWord> words;
};

extern const std::span<const ArabicCategory> arabic_categories;

}  // namespace catalog
