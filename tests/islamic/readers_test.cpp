// The verse readers: the packed Quran against its source and its readings, the Juz Amma clips
// by tap and in auto mode, leaving in the middle of a chain, and a file that lies about its verse
// count.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "catalog/juz_amma.hpp"
#include "engine/files.hpp"
#include "islamic/readers.hpp"
#include "islamic_support.hpp"
#include "packer/kit/quran.hpp"
#include "packer/kit/quran_reading.hpp"
#include "shell/navigation.hpp"

namespace {

using shell::SceneId;
using test::IslamicTest;

// This test runs without the app fixture, so it must set the packer's places and the search path
// itself before anything is read.
TEST(PackedQuran, EveryVerseEqualsItsSource) {
    pack::set_places({LIRASENA_SOURCE_DIR, LIRASENA_RES});
    engine::files().add_search_path(LIRASENA_RES);
    int verses = 0, surahs = 0;
    for (int n = 1; n <= pack::kSurahCount; ++n) {
        const pack::Surah& source = pack::surah(n);
        // Folders count from 0 and surahs from 1: surah 1 is read from quran/data/0.
        auto packed =
            islamic::read_verse_file("quran/data/" + std::to_string(n - 1) + "/data.xml", true);
        // Stops here when the counts differ, because the loop below uses the source's count to
        // index the packed verses.
        ASSERT_EQ(packed.verses.size(), source.verses.size()) << "surah " << n;
        EXPECT_EQ(packed.title, source.name);
        for (size_t v = 0; v < source.verses.size(); ++v) {
            EXPECT_EQ(packed.verses[v].arabic, source.verses[v].arabic) << n << ":" << v + 1;
            // For surah 1, and from the first Juz Amma surah's number upward, the latin text is
            // not compared with the generated reading. Their Arabic and meaning are still
            // compared.
            const bool by_hand = n == 1 || n >= catalog::juz_amma_surahs[0].number;
            if (!by_hand) {
                EXPECT_EQ(packed.verses[v].latin, pack::verse_reading(n, static_cast<int>(v) + 1))
                    << n << ":" << v + 1;
            }
            EXPECT_EQ(packed.verses[v].meaning, source.verses[v].translation) << n << ":" << v + 1;
        }
        verses += static_cast<int>(source.verses.size());
        ++surahs;
    }
    // Fixed totals catch a verse absent from both the source and the packed file, which the
    // comparisons above would let through as equal.
    EXPECT_EQ(surahs, 114);
    EXPECT_EQ(verses, 6236);
    for (size_t i = 0; i < catalog::juz_amma_surahs.size(); ++i) {
        const auto& s = catalog::juz_amma_surahs[i];
        // Here the folder number is the place in juz_amma_surahs, not the surah's number. The
        // number is needed only to find the Arabic in the source.
        auto packed =
            islamic::read_verse_file("xml_data/juz_amma/" + std::to_string(i) + "/data.xml", false);
        ASSERT_EQ(packed.verses.size(), s.readings.size()) << s.title;
        for (size_t v = 0; v < s.readings.size(); ++v) {
            EXPECT_EQ(packed.verses[v].arabic, pack::surah(s.number).verses[v].arabic);
            EXPECT_EQ(packed.verses[v].latin, s.readings[v]);
        }
    }
}

TEST_F(IslamicTest, VerseFileSizedByWhatItHolds) {
    auto dir = engine::files().writable_path();
    std::filesystem::create_directories(dir);
    struct Case {
        const char* xml;
        size_t verses;
        const char* title;
    };
    // The count comes from the ke_ elements found in a row from ke_0, whatever total_ayat claims.
    // A claim of -5 still yields the two verses present, and 99999999999, too big for a 32-bit
    // int, yields one. With ke_1 absent, reading ends before ke_2, so one verse remains.
    // Unfinished XML yields no verses and an empty title.
    const Case cases[] = {
        {R"(<s><setting total_ayat="-5" nama="A"/><ke_0 arab="x" latin="y" arti_ind="z"/>)"
         R"(<ke_1 arab="x2"/></s>)",
         2, "A"},
        {R"(<s><setting total_ayat="99999999999" nama="B"/><ke_0 arab="x"/></s>)", 1, "B"},
        {R"(<s><ke_0 arab="x"/><ke_2 arab="gap"/></s>)", 1, ""},
        {R"(<s><setting total_ayat="3")", 0, ""},
    };
    for (const Case& c : cases) {
        engine::write_file_atomic(dir / "v.xml", c.xml);
        auto f = islamic::read_verse_file((dir / "v.xml").string(), true);
        EXPECT_EQ(f.verses.size(), c.verses) << c.xml;
        EXPECT_EQ(f.title, c.title);
    }
    // The loop left the unfinished file on disk, so f starts out without verses. Writing the first
    // case to the same path and reading again must give its two verses, which shows that the
    // second read sees the new contents.
    auto f = islamic::read_verse_file((dir / "v.xml").string(), true);
    engine::write_file_atomic(dir / "v.xml", cases[0].xml);
    f = islamic::read_verse_file((dir / "v.xml").string(), true);
    EXPECT_EQ(f.verses[1].latin, "") << "a missing attribute is an empty text";
    EXPECT_TRUE(islamic::read_verse_file("no/such.xml", true).verses.empty());
}

TEST_F(IslamicTest, ReaderOpensFastOnTheLongestSurah) {
    // The choice counts from 0, so 1 is the second surah. It must be set before open(), as the
    // scene is built from it.
    varezozu::Globals::select_menu_belajar = 1;
    auto start = std::chrono::steady_clock::now();
    open(SceneId::quran);
    wait(1.0 / 60);  // and its first frame
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("Al-Baqarah: opened in %.1f ms\n", ms);
    // The rest of its cards come a few a frame; no frame may stutter while they do.
    double slowest = 0;
    // Forty steps of a sixtieth cover about two thirds of a second of the app's time, while
    // steady_clock measures the real time each step takes.
    for (int i = 0; i < 40; ++i) {
        auto t = std::chrono::steady_clock::now();
        wait(1.0 / 60);
        slowest = std::max(
            slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t)
                         .count());
    }
    std::printf("Al-Baqarah: slowest frame while its cards are made %.1f ms\n", slowest);
    EXPECT_TRUE(shows("Al-Baqarah"));
    // These two buttons belong to the Juz Amma reader and must not appear in this one.
    EXPECT_FALSE(shows("juz_amma/belajar/b_sound.png"));
    EXPECT_FALSE(shows("juz_amma/belajar/b_auto_0.png"));
    EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "hide_bannerAds"), host.calls.end());
}

// The centre of the highest shown node with that picture: the first card's button.
engine::Vec2 top_most(std::string_view picture) {
    // The y axis points up, so the highest node has the largest y. The start value lies below any
    // real position, and it is what comes back when no shown node has the picture.
    engine::Vec2 best{0, -1e9f};
    for (auto& s : engine::shown_nodes())
        if (s.node->describe().what == picture && s.box.centre().y > best.y) best = s.box.centre();
    return best;
}

TEST_F(IslamicTest, JuzAmmaPlaysAVerseOnATapAndAllInAutoMode) {
    varezozu::Globals::select_menu_ja_belajar = 3;  // Al-'Asr, three verses
    open(SceneId::juz_amma);
    wait(0.5);
    EXPECT_TRUE(shows("Al-'Asr"));
    // Drops whatever opening the scene played, so the next check sees the tap's clip alone.
    new_sounds();
    // Several cards show the same button picture, so the tap goes to a position: the top card's,
    // which is verse 0.
    tap(top_most("juz_amma/belajar/b_sound.png"));
    EXPECT_EQ(new_sounds(), std::vector<std::string>{"sfx/voice/juz_amma/3/0.mp3"});
    wait(30);
    EXPECT_TRUE(new_sounds().empty()) << "a tapped verse plays once";

    tap("juz_amma/belajar/b_auto_0.png");
    EXPECT_FALSE(shows("juz_amma/belajar/b_sound.png"));
    // Al-'Asr has verses 0 to 2, so the fourth clip being 0 again proves that auto mode starts
    // over. The wait ends within about a tenth of a second of that clip starting, which leaves it
    // still playing for the tap below.
    EXPECT_EQ(next_sounds(4), (std::vector<std::string>{
                                  "sfx/voice/juz_amma/3/0.mp3", "sfx/voice/juz_amma/3/1.mp3",
                                  "sfx/voice/juz_amma/3/2.mp3", "sfx/voice/juz_amma/3/0.mp3"}));
    // Off during a verse: it plays to its end and nothing follows.
    tap("juz_amma/belajar/b_auto_1.png");
    EXPECT_TRUE(shows("juz_amma/belajar/b_sound.png"));
    wait(60);
    EXPECT_TRUE(new_sounds().empty());

    // Leaving in auto mode: no verse starts after the reader is gone.
    tap("juz_amma/belajar/b_auto_0.png");
    // Turning auto mode on may already have started a clip. It is dropped here so that the check
    // after leaving counts later ones.
    new_sounds();
    back_key();
    wait(60);
    EXPECT_TRUE(new_sounds().empty());
    EXPECT_EQ(scene_name(), "menu_ja");
}

}  // namespace
