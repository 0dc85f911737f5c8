// The eighteen daily prayers of the prayer quiz: each one's name as the game shows it, its
// Arabic text fully vowelled, how it is read, its meaning in our own Indonesian words and
// where it comes from. A prayer that quotes the Quran keeps no Arabic of ours: its verses are
// named, and its clip speaks the meaning, since no machine recites the Quran.
#pragma once

#include <span>
#include <string_view>

namespace catalog {

struct Prayer {
    std::string_view name;      // "sebelum_tidur": the plate under the icon, underscores kept
    std::string_view arabic;    // fully vowelled; empty where the prayer quotes the Quran
    std::string_view reading;   // Latin transliteration as Indonesian children learn it
    std::string_view phonemes;  // the reading for the Arabic voice; empty: the meaning is spoken
    std::string_view meaning;   // Indonesian, our own words
    std::string_view source;    // the hadith collection or the verses
};

extern const std::span<const Prayer> prayers;

}  // namespace catalog
