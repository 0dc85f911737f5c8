// The Latin readings made from the Arabic: against the sixteen surahs read by hand, against
// fixed readings from across the Quran, and the meanings without their footnote markers.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "catalog/juz_amma.hpp"
#include "packer/kit/pack.hpp"
#include "packer/kit/quran.hpp"
#include "packer/kit/quran_reading.hpp"

namespace {

struct QuranReading : testing::Test {
    void SetUp() override { pack::set_places({LIRASENA_SOURCE_DIR, "."}); }
};

struct Difference {
    int surah, verse;
    const char* rules;  // what the rules read where the hand differs
    const char* why;
};

// Where the rules and the hand-written readings part, and why the rules' reading stands.
constexpr Difference kDifferences[] = {
    {1, 2, "Al-hamdu lillaahi rabbil-'aalamiin", "the article is Al- at a verse's start"},
    {100, 2, "Fal-muuriyaati qad-haa", "dh is dhad: d and h kept apart"},
    {100, 3, "Fal-mughiiraati shubhaa", "bh is no pair, so no hyphen (as dhabhaa)"},
    {100, 5, "Fawasathna bihii jam'aa", "fa is joined before a consonant (as Fahuwa)"},
    {100, 10, "Wahushshila maa fish-shuduur", "wa is apart only before a word that stands alone"},
    {100, 11, "Inna rabbahum bihim yauma'idzil lakhabiir", "hamzah is '"},
    {101, 7, "Fahuwa fii 'iisyatir raadhiyah", "tanwin merging keeps its space (as il l)"},
    {102, 8, "Tsumma latus'alunna yauma'idzin 'anin-na'iim", "hamzah is '"},
    {103, 3,
     "Illal-ladziina aamanuu wa 'amilush-shaalihaati watawaashau bil-haqqi watawaashau "
     "bish-shabr",
     "wa is apart only before a word that stands alone"},
    {104, 2, "Alladzii jama'a maalaw wa'addadah", "tanwin merges into w (as juu'iw wa); wa joined"},
    {104, 7, "Allatii taththali'u 'alal-af'idah", "hamzah is '"},
    {105, 1, "Alam tara kaifa fa'ala rabbuka bi'ash-haabil-fiil", "hamzah is '"},
    {105, 5, "Faja'alahum ka'ashfim ma'kuul", "hamzah is '"},
    {106, 1, "Li'iilaafi quraisy", "hamzah is '"},
    {106, 2, "Iilaafihim rihlatasy-syitaa'i wash-shaif", "hamzah is '"},
    {107, 1, "Ara'aital-ladzii yukadzdzibu bid-diin", "hamzah is '"},
    {107, 2, "Fadzaalikal-ladzii yadu''ul-yatiim", "fa is joined before a consonant"},
    {107, 6, "Alladziina hum yuraa'uun", "hamzah is '"},
    {107, 7, "Wayamna'uunal-maa'uun", "wa is apart only before a word that stands alone"},
    {108, 3, "Inna syaani'aka huwal-abtar", "hamzah is '"},
    {110, 1, "Idzaa jaa'a nashrullaahi wal-fat-h", "hamzah is '; th is tha: t and h kept apart"},
    {110, 2, "Wa ra'aitan-naasa yadkhuluuna fii diinillaahi afwaajaa", "hamzah is '"},
    {111, 1, "Tabbat yadaa abii lahabiw watabb",
     "wa is apart only before a word that stands alone"},
    {111, 4, "Wamra'atuhuu hammaalatal-hathab", "hamzah is '"},
};

TEST_F(QuranReading, ReproducesTheSurahsReadByHand) {
    auto check = [](int surah, std::span<const std::string_view> hand) {
        for (size_t v = 0; v < hand.size(); ++v) {
            const int verse = static_cast<int>(v) + 1;
            std::string expected(hand[v]);
            for (const Difference& d : kDifferences)
                if (d.surah == surah && d.verse == verse) {
                    EXPECT_NE(expected, d.rules) << "no longer a difference";
                    expected = d.rules;
                }
            EXPECT_EQ(pack::verse_reading(surah, verse), expected) << surah << ":" << verse;
        }
    };
    check(1, catalog::al_fatihah_readings);
    for (const auto& s : catalog::juz_amma_surahs) check(s.number, s.readings);
}

TEST_F(QuranReading, FixedReadingsAcrossTheQuran) {
    struct Case {
        int surah, verse;
        const char* reading;
    };
    const Case cases[] = {
        // The opening letters by their names, alone and before a pause.
        {2, 1, "Alif Laam Miim"},
        {19, 1, "Kaaf Haa Yaa 'Ain Shaad"},
        {20, 1, "Thaa Haa"},
        {36, 1, "Yaa Siin"},
        {42, 2, "'Ain Siin Qaaf"},
        {10, 1, "Alif Laam Raa, tilka aayaatul-kitaabil-hakiim"},
        {38, 1, "Shaad, wal-qur'aani dzidz-dzikr"},
        // ts and dz; nun and tanwin merging into y; the pronoun at the pause.
        {99, 7, "Famay ya'mal mitsqaala dzarratin khairay yarah"},
        {2, 17,
         "Matsaluhum kamatsalil-ladzistauqada naaran falammaa adhaa'at maa haulahuu dzahaballaahu "
         "binuurihim watarakahum fii zhulumaatil laa yubshiruun"},
        // sh, zh, sy; tanwin merging into w, and iqlab.
        {2, 7,
         "Khatamallaahu 'alaa quluubihim wa 'alaa sam'ihim wa 'alaa abshaarihim ghisyaawatuw wa "
         "lahum 'adzaabun 'azhiim"},
        {2, 18, "Shummum bukmun 'umyun fahum laa yarji'uun"},
        {2, 10,
         "Fii quluubihim maradhun fazaadahumullaahu maradhaw wa lahum 'adzaabun aliimum bimaa "
         "kaanuu yakdzibuun"},
        // dh and th; hamzah after a prefix; the alif read only at a pause.
        {76, 15, "Wa yuthaafu 'alaihim bi'aaniyatim min fidhdhatiw wa akwaabin kaanat qawaariiraa"},
        // A sad read as s, the pause at a mark with its ta marbuta, a word opening doubled.
        {2, 245,
         "Man dzal-ladzii yuqridhullaaha qardhan hasanan fayudhaa'ifahuu lahuu adh'aafan "
         "katsiirah, wallaahu yaqbidhu wayabsuthu wa ilaihi turja'uun"},
        // The article after li and la, the hamzah with maddah, tanwin into l and w.
        {93, 4, "Walal-aakhiratu khairul laka minal-uulaa"},
        {10, 26,
         "Lil-ladziina ahsanul-husnaa wa ziyaadatuw wa laa yarhaqu wujuuhahum qataruw wa laa "
         "dzillah, ulaa'ika ash-haabul-jannati hum fiihaa khaaliduun"},
        {2, 8,
         "Wa minan-naasi may yaquulu aamannaa billaahi wa bil-yaumil-aakhiri wa maa hum "
         "bimu'miniin"},
        // A connecting alif opening a verse: i before a verb, a before the article; a lam
        // before t that is the verb's own.
        {75, 29, "Waltaffatis-saaqu bis-saaq"},
        {96, 1, "Iqra' bismi rabbikal-ladzii khalaq"},
        {55, 1, "Ar-rahmaan"},
        {97, 1, "Innaa anzalnaahu fii lailatil-qadr"},
        // d merged into t; the small noon; the calling yaa; the hamzah on a stroke.
        {9, 1, "Baraa'atum minallaahi wa rasuulihii ilal-ladziina 'aahattum minal-musyrikiin"},
        {21, 88, "Fastajabnaa lahuu wa najjainaahu minal-ghamm, wa kadzaalika nunjil-mu'miniin"},
        {12, 11,
         "Qaaluu yaa abaanaa maa laka laa ta'mannaa 'alaa yuusufa wa innaa lahuu lanaashihuun"},
        {2, 5, "Ulaa'ika 'alaa hudam mir rabbihim wa ulaa'ika humul-muflihuun"},
        {2, 31,
         "Wa 'allama aadamal-asmaa'a kullahaa tsumma 'aradhahum 'alal-malaa'ikati faqaala "
         "ambi'uunii bi'asmaa'i haa'ulaa'i in kuntum shaadiqiin"},
        // The one imala: the prayer for boarding a ship.
        {11, 41,
         "Wa qaalarkabuu fiihaa bismillaahi majreehaa wa mursaahaa, inna rabbii laghafuurur "
         "rahiim"},
        {2, 72,
         "Wa idz qataltum nafsan faddaara'tum fiihaa wallaahu mukhrijum maa kuntum taktumuun"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pack::verse_reading(c.surah, c.verse), c.reading) << c.surah << ":" << c.verse;
}

// Every verse reads in the spelling's own letters, with no letter tripled and no hyphen or
// apostrophe left hanging.
TEST_F(QuranReading, EveryVerseReadsCleanly) {
    const std::regex foreign("[^A-Za-z' ,-]"), tripled("([a-z])\\1\\1"),
        hanging("-[ ,-]|-$|[ ,]-|^[ ,]|  |,,| ,");
    int verses = 0;
    for (int n = 1; n <= pack::kSurahCount; ++n)
        for (size_t v = 1; v <= pack::surah(n).verses.size(); ++v, ++verses) {
            const std::string r = pack::verse_reading(n, static_cast<int>(v));
            EXPECT_FALSE(r.empty() || std::regex_search(r, foreign) ||
                         std::regex_search(r, tripled) || std::regex_search(r, hanging))
                << n << ":" << v << " " << r;
        }
    EXPECT_EQ(verses, 6236);
}

TEST(QuranMeaning, FootnoteMarkersGoNumbersStay) {
    struct Case {
        const char* text;
        const char* clean;
    };
    const Case cases[] = {
        {"dan menginfakkan6) sebagian", "dan menginfakkan sebagian"},
        {"maqam Ibrahim 45) itu", "maqam Ibrahim itu"},
        {"pemberian maaf 100) lebih baik", "pemberian maaf lebih baik"},
        {"menyembah Ba'l 735) dan", "menyembah Ba'l dan"},
        {"engkau,7) dan (Muhammad)49) se", "engkau, dan (Muhammad) se"},
        {"(Tidak!878) Demi bulan", "(Tidak! Demi bulan"},
        {"sedekah.107)Allah tidak", "sedekah. Allah tidak"},
        {"berdiri488)) lalu", "berdiri) lalu"},
        {"hidup, 51) tetapi", "hidup, tetapi"},
        {"yang bodoh 12)", "yang bodoh"},
        {"dan (12) hari, 1000 tahun", "dan (12) hari, 1000 tahun"},
    };
    for (const Case& c : cases) EXPECT_EQ(pack::without_footnotes(c.text), c.clean);
}

// No meaning keeps a marker: a number glued to a word or closed by a parenthesis that none
// opened. A number standing as a word, or in parentheses of its own, would be the text's.
TEST_F(QuranReading, NoMeaningKeepsAMarker) {
    pack::set_places({LIRASENA_SOURCE_DIR, "."});
    const std::regex marker(R"([^\s(\d]\d|\d+\)|\d[^\s\d.,;:)])");
    const std::regex own_number(R"(\(\d+\))");
    int digits = 0;
    for (int n = 1; n <= pack::kSurahCount; ++n)
        for (const pack::Verse& v : pack::surah(n).verses) {
            const std::string text = std::regex_replace(v.translation, own_number, "");
            EXPECT_FALSE(std::regex_search(text, marker)) << n << ": " << v.translation;
            for (char c : v.translation) digits += std::isdigit(static_cast<unsigned char>(c)) != 0;
        }
    // The package writes its numbers in words ("seribu tahun"): every digit it has is a marker.
    EXPECT_EQ(digits, 0);
    EXPECT_NE(pack::surah(2).verses[124].translation.find("maqam Ibrahim itu tempat salat"),
              std::string::npos);
    EXPECT_NE(pack::surah(2).verses[262].translation.find("pemberian maaf lebih baik"),
              std::string::npos);
    EXPECT_EQ(pack::surah(37).verses[124].translation,
              "(Patutkah kamu menyembah Ba'l dan kamu tinggalkan (Allah) sebaik-baik Pencipta");
    EXPECT_EQ(pack::surah(74).verses[31].translation, "(Tidak! Demi bulan");
}

}  // namespace
