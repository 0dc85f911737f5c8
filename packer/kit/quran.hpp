// The Quran as the package gives it: each surah's name and its verses in Arabic (kept exactly
// as they are) and the Indonesian translation without its footnote markers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "packer/kit/pack.hpp"

namespace pack {

struct Verse {
    std::string arabic, translation;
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

// The translation's footnote markers: a number and a closing parenthesis ("menginfakkan6)
// sebagian", "maqam Ibrahim 45) itu"). Numbers of the text itself ("(2)", "1000 tahun") stay.
std::string without_footnotes(std::string_view text);

}  // namespace pack
