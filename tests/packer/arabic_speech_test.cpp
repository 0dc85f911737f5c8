// Vowelled Arabic to the Arabic voice's phonemes: long vowels, nunation, shadda, the article
// before sun and moon letters, and a connecting alif joined to the word before.
#include <gtest/gtest.h>

#include "packer/kit/arabic.hpp"

namespace {

TEST(ArabicSpeech, VowelledWordsBecomePhonemes) {
    struct Case {
        const char* arabic;
        const char* phonemes;
    };
    const Case cases[] = {
        {"كَلْبٌ", "[['kalbun]]"},
        {"قِطٌّ", "[['qit[:un]]"},
        {"حِصَانٌ", "[[Hi's[a:nun]]"},
        {"مَانْجُو", "[['ma:ndZu:]]"},
        {"شُكْرًا", "[['SukRan]]"},
        {"اَلسَّلَامُ عَلَيْكُمْ", "[[?as:a'la:mu Aa'lajkum]]"},
        {"بِسْمِ اللّٰهِ", "[['bismi 'l:a:hi]]"},
        {"جَوْزُ الْهِنْدِ", "[['dZawzu l'hindi]]"},
        {"مُسْتَشْفَى", "[[mus'taSfa:]]"},
    };
    for (auto c : cases) EXPECT_EQ(pack::arabic_phonemes(c.arabic), c.phonemes) << c.arabic;
}

}  // namespace
