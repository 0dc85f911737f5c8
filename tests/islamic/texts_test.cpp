// The fixed texts a child recites: every daily prayer shows its Arabic, a hadith's opening
// alif carries its vowel, and the names of God read apart, in our spelling, with every vowel
// their Arabic writes.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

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
}

// Readings across the list, each with a trait of the spelling: long vowels doubled, ain and
// hamzah as an apostrophe, the article taken over by a sun letter, shaddah doubled.
TEST(SacredTexts, NamesOfGodReadInOurSpelling) {
    const struct {
        int number;  // as a child counts them, from 1
        std::string_view reading;
    } cases[] = {
        {1, "Ar-Rahmaan"},     {3, "Al-Malik"},
        {4, "Al-Qudduus"},     {5, "As-Salaam"},
        {6, "Al-Mu'min"},      {13, "Al-Mushawwir"},
        {30, "Al-Lathiif"},    {35, "Asy-Syakuur"},
        {36, "Al-'Aliyy"},     {48, "Al-Majiid"},
        {65, "Al-Maajid"},     {60, "Al-Muhyii"},
        {74, "Al-Aakhir"},     {75, "Azh-Zhaahir"},
        {84, "Maalikul Mulk"}, {85, "Dzul Jalaali wal Ikraam"},
        {91, "Adh-Dhaarr"},
    };
    for (const auto& c : cases) EXPECT_EQ(catalog::names_of_god[c.number - 1].reading, c.reading);
}

// The vowels of a name as its Arabic writes them, one entry a syllable: "a", "i", "u", the long
// "aa", "ii", "uu" (a vowel followed by its own letter unvowelled, the small alif, or alif with
// maddah) and the glides "ai", "au". The article's connecting alif is read "a" only where the
// name begins; a long vowel before it is read short; the last vowel falls silent at the pause
// unless it is long.
std::vector<std::string> arabic_vowels(std::string_view arabic) {
    std::u32string s;
    for (size_t i = 0; i < arabic.size();) {  // UTF-8 of at most two bytes, as Arabic is
        const auto c = static_cast<unsigned char>(arabic[i]);
        if (c < 0x80) {
            s += c;
            i += 1;
        } else {
            s += char32_t(((c & 0x1Fu) << 6) | (static_cast<unsigned char>(arabic[i + 1]) & 0x3Fu));
            i += 2;
        }
    }
    const auto vowelled = [&](size_t j) {  // a letter carrying a vowel or a shaddah
        for (; j < s.size() && s[j] >= 0x064B && s[j] <= 0x0652; ++j)
            if (s[j] != 0x0652) return true;
        return false;
    };
    std::vector<std::string> out;
    bool short_end = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char32_t c = s[i];
        size_t j = i + 1;  // the next letter, past the marks (a shaddah) on this one
        while (j < s.size() && s[j] >= 0x064B && s[j] <= 0x0652) ++j;
        const char32_t next = j < s.size() ? s[j] : 0;
        if (c < 0x064B || c > 0x0652) short_end = false;
        if (c == U'\u0627' && (i == 0 || s[i - 1] == U' ')) {
            if (i == 0) out.push_back("a");
        } else if (c == U'\u0622') {
            out.push_back("aa");
        } else if (c == U'\u0670') {
            if (!out.empty() && i > 0 && s[i - 1] == 0x064E) out.pop_back();
            out.push_back("aa");
        } else if (c == 0x064E || c == 0x0650 || c == 0x064F) {
            const char32_t own = c == 0x064E ? U'\u0627' : c == 0x0650 ? U'\u064A' : U'\u0648';
            const char* v = c == 0x064E ? "a" : c == 0x0650 ? "i" : "u";
            std::string read = v;
            const bool article = next == U'\u0627' && j + 1 < s.size() && s[j + 1] == U'\u0644' &&
                                 !vowelled(j + 2);  // the connecting alif after a joined "wa"
            if (article) {
                // short: the alif is not read
            } else if (next == own && (c == 0x064E || !vowelled(j + 1))) {
                read += v;
                // before the article's connecting alif the long vowel is read short
                if (j + 2 < s.size() && s[j + 1] == U' ' && s[j + 2] == U'\u0627') read = v;
            } else if (c == 0x064E && (next == U'\u064A' || next == U'\u0648') &&
                       !vowelled(j + 1)) {
                read += next == U'\u064A' ? "i" : "u";
            } else {
                short_end = true;
            }
            out.push_back(read);
        }
    }
    if (short_end) out.pop_back();
    return out;
}

// The vowels of a reading: each run of vowel letters.
std::vector<std::string> reading_vowels(std::string_view reading) {
    std::vector<std::string> out;
    std::string run;
    for (char ch : reading) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (std::string_view("aiueo").find(c) != std::string_view::npos) {
            run += c;
        } else if (!run.empty()) {
            out.push_back(run);
            run.clear();
        }
    }
    if (!run.empty()) out.push_back(run);
    return out;
}

TEST(SacredTexts, EveryNameOfGodReadsTheVowelsItsArabicWrites) {
    EXPECT_EQ(arabic_vowels("الرَّحْمٰنُ"), (std::vector<std::string>{"a", "a", "aa"}));
    EXPECT_EQ(arabic_vowels("الْمُهَيْمِنُ"), (std::vector<std::string>{"a", "u", "ai", "i"}));
    EXPECT_EQ(arabic_vowels("الْمُحْيِي"), (std::vector<std::string>{"a", "u", "ii"}));
    for (const catalog::NameOfGod& n : catalog::names_of_god)
        EXPECT_EQ(reading_vowels(n.reading), arabic_vowels(n.arabic)) << n.reading;
}

}  // namespace
