// Reading: the tables, the spell-out order, and the lesson played through its buttons.
#include <gtest/gtest.h>

#include <algorithm>

#include "catalog/reading.hpp"
#include "engine/audio.hpp"
#include "engine/store.hpp"
#include "lesson_support.hpp"
#include "lessons/membaca.hpp"
#include "lessons/reading_steps.hpp"

namespace {

using lessons::membaca;
using lessons::SpellStep;
using shell::SceneId;
using varezozu::Globals;

// Checks the reading tables and the spell-out steps as data, then plays the lesson through its
// buttons. An entry is a string such as "ce0-ri-ta-", its parts closed by hyphens; the parts
// become tiles and voices, and the word's own voice comes last. In the lesson the first part is
// said after one second and the rest follow two seconds apart, which explains most waits. Where a
// test looks at the layer itself, open_category() hands it over.
std::vector<std::string> voices(const std::vector<SpellStep>& steps) {
    std::vector<std::string> out;
    out.reserve(steps.size());
    // Cuts "sfx/voice/membaca/" (18 characters) and ".mp3" (4, hence 22):
    // "sfx/voice/membaca/ce0.mp3" becomes "ce0".
    for (auto& s : steps) out.push_back(s.voice.substr(18, s.voice.size() - 22));
    return out;
}

TEST(ReadingTables, CategoriesHoldTheirEntriesWithTheirPartCounts) {
    const int entries[] = {105, 68, 44, 31, 40, 25};
    for (int c = 0; c < catalog::reading_categories; ++c) {
        ASSERT_EQ(catalog::reading_entries(c).size(), size_t(entries[c])) << c;
        for (const auto& e : catalog::reading_entries(c)) {
            const size_t n = catalog::reading_parts(e).size();
            // Lowest and highest number of parts by category. Only the last category varies, from
            // 2 to 4.
            const size_t low[] = {1, 2, 3, 2, 2, 2}, high[] = {1, 2, 3, 2, 2, 4};
            EXPECT_TRUE(n >= low[c] && n <= high[c]) << e;
        }
    }
    EXPECT_EQ(catalog::reading_entries(0)[5], "ca");
    EXPECT_EQ(catalog::reading_entries(0)[104], "zo");
    // Index 6 is one past the last category and must give an empty list.
    EXPECT_TRUE(catalog::reading_entries(6).empty());
}

TEST(ReadingSteps, SpellOutReadsEachPartAsItClosesAndNeverTheSchwaMark) {
    // Each part is spelt letter by letter and then said whole. The 0 in "ce0" stays in the part's
    // name but gets no voice of its own, and the word's file name drops the last hyphen.
    EXPECT_EQ(voices(lessons::spell_out("ce0-ri-ta-")),
              (std::vector<std::string>{"c", "e", "ce0", "r", "i", "ri", "t", "a", "ta",
                                        "hasil/3kata/ce0-ri-ta"}));
    // With a single part the part is the whole word, so no separate word step follows.
    EXPECT_EQ(voices(lessons::spell_out("ba")), (std::vector<std::string>{"b", "a", "ba"}));
    auto four = lessons::spell_out("ng-o-ro-k-");
    EXPECT_EQ(four.back().voice, "sfx/voice/membaca/hasil/4kata/ng-o-ro-k.mp3");
    EXPECT_EQ(four.back().kind, SpellStep::Kind::word);
    EXPECT_EQ(four[2].tile, 0);  // "ng" closes the first tile
}

TEST(ReadingSteps, EveryTileVoiceAndWordIsInThePack) {
    // Names are collected first, so one run reports how many files are missing instead of stopping
    // at the first.
    std::vector<std::string> missing;
    for (int c = 0; c < catalog::reading_categories; ++c)
        for (const auto& e : catalog::reading_entries(c)) {
            for (const auto& p : catalog::reading_parts(e))
                if (!test::in_pack("membaca/" + p + ".png")) missing.push_back(p);
            for (const auto& s : lessons::spell_out(e))
                if (!test::in_pack(s.voice)) missing.push_back(s.voice);
        }
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first " << missing.front();
}

class Reading : public test::LessonTest {
protected:
    membaca* open_category(int c) {
        Globals::select_menu_membaca = c;
        open(SceneId::membaca);
        // Null when the scene's first child is not this layer. The scene owns the layer, so the
        // pointer must not be used after leaving.
        return layer<membaca>();
    }
};

TEST_F(Reading, ThreePartsPresentThenSpellOut) {
    auto* m = open_category(2);
    for (int i = 0; i < 4; ++i) tap("multi_tombol/ui_mengenal/b_next.png");
    ASSERT_EQ(m->index_objek, 4);
    auto from = mark();
    // Parts at 1, 3 and 5 s and the word at 7 s all fall within 7.5 s.
    wait(7.5);
    EXPECT_EQ(sounds_since(from),
              (std::vector<std::string>{"sfx/voice/membaca/ce0.mp3", "sfx/voice/membaca/ri.mp3",
                                        "sfx/voice/membaca/ta.mp3",
                                        "sfx/voice/membaca/hasil/3kata/ce0-ri-ta.mp3"}));
    EXPECT_TRUE(shows("membaca/ce0.png") && shows("membaca/ri.png") && shows("membaca/ta.png"));
    // Tile indices start at 0, so this is the fourth tile, which a word of three parts must leave
    // hidden.
    EXPECT_FALSE(m->tile(3)->visible());

    from = mark();
    tap("multi_tombol/ui_mengenal/b_eja.png");
    wait(30);
    std::vector<std::string> said;
    for (auto& s : sounds_since(from)) said.push_back(s.substr(18, s.size() - 22));
    EXPECT_EQ(said, (std::vector<std::string>{"c", "e", "ce0", "r", "i", "ri", "t", "a", "ta",
                                              "hasil/3kata/ce0-ri-ta"}));
}

TEST_F(Reading, LoneSyllablesStandAloneAndTurnsWrap) {
    auto* m = open_category(0);
    wait(0.05);
    // A lone syllable is centred in its parent instead of standing in the first place of a row.
    EXPECT_EQ(m->tile(0)->position().x, m->tile(0)->parent()->width() / 2);
    EXPECT_TRUE(traced("sound", "sfx/voice/membaca/ba.mp3"));
    tap("multi_tombol/ui_mengenal/b_prev.png");
    // Turning back from entry 0 lands on the last of the 105 entries.
    EXPECT_EQ(m->index_objek, 104);
    auto from = mark();
    wait(2);
    EXPECT_EQ(sounds_since(from), std::vector<std::string>{});  // "zo" was said at the tap
    EXPECT_TRUE(traced("sound", "sfx/voice/membaca/zo.mp3"));
    tap("multi_tombol/ui_mengenal/b_next.png");
    EXPECT_EQ(m->index_objek, 0);
}

TEST_F(Reading, FourPartsShrinkAndTheStoreKeepsTheParts) {
    auto* m = open_category(5);
    // The parts are also written to the store, one key for each tile index, already when the
    // lesson opens.
    EXPECT_EQ(Globals::local_data->get_string("penampung_kata_membaca_0"), "ng");
    EXPECT_EQ(Globals::local_data->get_string("penampung_kata_membaca_1"), "a");
    for (int i = 0; i < 14; ++i) tap("multi_tombol/ui_mengenal/b_next.png");
    EXPECT_EQ(m->parts(), (std::vector<std::string>{"ng", "o", "ro", "k"}));
    EXPECT_EQ(m->tile_scale(), 0.7f);
    EXPECT_EQ(m->tile(3)->position().x, 667);
    // Four parts at 1, 3, 5 and 7 s put the word at 9 s.
    wait(10);
    EXPECT_TRUE(traced("sound", "sfx/voice/membaca/hasil/4kata/ng-o-ro-k.mp3"));
}

TEST_F(Reading, AutoplayShowsTheNextEntryTwoSecondsAfterTheWord) {
    auto* m = open_category(1);
    tap("multi_tombol/ui_mengenal/b_otomatis.png");
    EXPECT_FALSE(shows("penjumlahan/main/b_reload.png"));
    wait(5.1);  // 1 s, part, 2 s, part, 2 s, the word
    EXPECT_TRUE(traced("sound", "sfx/voice/membaca/hasil/2kata/a-pa.mp3"));
    EXPECT_EQ(m->parts()[1], "pa");
    // The word came at 5 s and the next entry is due at 7 s. At 6.9 s the second part is still
    // "pa"; at 7.2 s it must be "bu".
    wait(1.8);
    EXPECT_EQ(m->parts()[1], "pa");
    wait(0.3);
    EXPECT_EQ(m->parts()[1], "bu");  // "i-bu-"
    EXPECT_FALSE(shows("multi_tombol/ui_mengenal/b_next.png"));
}

TEST_F(Reading, LeavingByAKeyLetsTheVoiceEndButNothingFollows) {
    open_category(1);
    wait(6);
    tap("multi_tombol/ui_mengenal/b_eja.png");
    wait(0.1);
    back_key();
    // A voice is traced when it starts, so one begun before the key does not count here. An empty
    // list means the spell-out was stopped on leaving.
    auto from = mark();
    wait(8);
    EXPECT_EQ(scene_name(), "menu_membaca");
    EXPECT_EQ(sounds_since(from), std::vector<std::string>{});
}

TEST_F(Reading, TheBackButtonLeavesThroughTheAdGate) {
    open_category(1);
    // The gate asks the host for an ad only with ads switched on, so the flag is set before
    // leaving.
    Globals::iklan_aktif = true;
    wait(16);
    tap("multi_tombol/b_back.png");
    wait(1);
    EXPECT_EQ(scene_name(), "menu_membaca");
    EXPECT_EQ(Globals::count_ads_dapat_muncul, 0);
    EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "show_interAds"), host.calls.end());
}

TEST_F(Reading, ThePickerOpensTheChosenCategory) {
    open(SceneId::menu_membaca);
    wait(2.5);
    tap("membaca/stage/3.png");
    wait(1);
    EXPECT_EQ(scene_name(), "membaca");
    // The layer must have taken over the number of the entry tapped in the picker.
    EXPECT_EQ(layer<membaca>()->kategori, 3);
}

}  // namespace
