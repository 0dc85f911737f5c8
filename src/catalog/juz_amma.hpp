// The fifteen short surahs of the Juz Amma reader, in the picker's order: the title as the
// reader shows it, the surah's number in the Quran, and each verse's reading written by hand in
// the spelling Indonesian children learn (the packer makes the other surahs' readings from the
// Arabic in the same spelling). Al-Fatihah's reading is here too, for the Quran reader.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace catalog {

struct ShortSurah {
    std::string_view title;  // "Al-'Adiyat"
    int number;              // 100
    std::span<const std::string_view> readings;
};

extern const std::array<ShortSurah, 15> juz_amma_surahs;
// Surah 1.
extern const std::span<const std::string_view> al_fatihah_readings;

}  // namespace catalog
