// The fixed texts a child recites: every daily prayer shows its Arabic, a hadith's opening
// alif carries its vowel, and no two names of God read alike.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "catalog/asmaul_husna.hpp"
#include "catalog/hadith.hpp"
#include "catalog/prayers.hpp"

namespace {

// The Arabic short vowels, tanwin, shaddah and sukun: U+064B to U+0652, two bytes in UTF-8.
bool is_mark(std::string_view s) {
    if (s.size() < 2) return false;
    const auto a = static_cast<unsigned char>(s[0]), b = static_cast<unsigned char>(s[1]);
    return a == 0xD9 && b >= 0x8B && b <= 0x92;
}

TEST(SacredTexts, EveryDailyPrayerShowsItsArabic) {
    for (const catalog::Prayer& p : catalog::prayers) EXPECT_FALSE(p.arabic.empty()) << p.name;
}

TEST(SacredTexts, AHadithThatOpensWithAlifVowelsIt) {
    constexpr std::string_view alif = "\u0627";
    int opening_with_alif = 0;
    for (const catalog::Hadith& h : catalog::hadith) {
        if (!h.arabic.starts_with(alif)) continue;
        ++opening_with_alif;
        EXPECT_TRUE(is_mark(h.arabic.substr(alif.size()))) << h.title;
    }
    EXPECT_EQ(opening_with_alif, 10);
}

TEST(SacredTexts, NoTwoNamesOfGodReadAlike) {
    std::set<std::string_view> readings;
    for (const catalog::NameOfGod& n : catalog::names_of_god)
        EXPECT_TRUE(readings.insert(n.reading).second) << n.reading;
    EXPECT_EQ(catalog::names_of_god[47].reading, "Al-Majiid");  // with the long i of its ya'
    EXPECT_EQ(catalog::names_of_god[64].reading, "Al-Maajid");  // with the long a of its alif
}

}  // namespace
