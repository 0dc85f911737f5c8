// The Quran as the package gives it: each surah's name and its verses in Arabic (kept exactly
// as they are), the Indonesian translation without its footnote markers, and the package's own
// transliteration. Also the escaping of text into XML attributes, for the data files made
// from it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "packer/kit/pack.hpp"

namespace pack {

struct Verse {
    std::string arabic, translation, transliteration;
};

struct Surah {
    int number = 0;
    std::string name;         // "Al-Fatihah"
    std::string arabic_name;  // "الفاتحة"
    std::string translation;  // "Pembukaan"
    std::vector<Verse> verses;
};

inline constexpr int kSurahCount = 114;

// Surah 1..114, read once per process. Throws Error when the package is missing or damaged.
const Surah& surah(int number);
// The package file of a surah, for a job's sources.
Source surah_source(int number);

// "menginfakkan6)" -> "menginfakkan": the translation's footnote markers.
std::string without_footnotes(std::string_view text);

// The package's English-style transliteration ("alAAalameena") in the spelling Indonesian
// readers know ("al-'alamiina"): ain as an apostrophe, sy, dz, ii and uu, the article joined by
// a hyphen and doubled before the sun letters. Readings written by hand are better where they
// exist; this is for the rest.
std::string indonesian_reading(std::string_view text);

}  // namespace pack
