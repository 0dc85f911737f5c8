// The eighteen daily prayers of the prayer quiz: each one's name as the game shows it, its
// Arabic text fully vowelled, how it is read, its meaning in our own Indonesian words and
// where it comes from. A prayer whose words follow the Quran is written as prayer books print
// it, its verses are named, and its clip speaks the meaning, since no machine recites the Quran.
#pragma once

#include <span>
#include <string_view>

namespace catalog {

struct Prayer {
    std::string_view name;  // "sebelum_tidur": the key; its display form is the title and the plate
    std::string_view arabic;    // fully vowelled
    std::string_view reading;   // Latin transliteration as Indonesian children learn it
    std::string_view phonemes;  // the reading for the Arabic voice; empty: the meaning is spoken
    std::string_view meaning;   // Indonesian, our own words
    std::string_view source;    // the hadith collection or the verses
};

extern const std::span<const Prayer> prayers;

}  // namespace catalog
