// Spell the word played through taps: wrong letters do nothing, right ones fill the slots, a
// finished word is spelled, spoken and paid; ten words give three stars; the word ranges.
#include <set>

#include "catalog/quiz_games.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/stage.hpp"
#include "quiz_games/spelling_draw.hpp"
#include "quiz_support.hpp"
#include "shell/globals.hpp"
#include "support/play_to_end.hpp"

namespace {

using shell::SceneId;
using varezozu::Globals;

class Spelling : public test::QuizTest {
protected:
    static std::string letter(char c) {
        return std::string("game/game_eja/huruf_kecil/") + c + ".png";
    }
    // The word asked, read from the picture in the box.
    static const catalog::SpellingWord* asked() { return test::play::spelling_asked(); }
    // Taps a wrong letter first, then the word in order, and waits for the next word.
    void spell() {
        const catalog::SpellingWord* w = asked();
        ASSERT_TRUE(w);
        words.insert(std::string(w->word));
        const std::string word(w->word);
        // Where each letter lies in the tray now; a used one flies off, the rest stay.
        auto tray = test::play::spelling_tray(word);
        ASSERT_EQ(tray.size(), word.size());
        for (auto& [c, at] : tray)
            if (c != word[0]) {
                const int cring = count("sound", "sfx/cring.mp3");
                tap(at);
                EXPECT_EQ(count("sound", "sfx/cring.mp3"), cring) << "a wrong letter is silent";
                break;
            }
        right_taps += test::play::spelling_tap_word(word);
        EXPECT_EQ(count("log", "benarrrr"), right_taps);
        wait(1 + 1.2 * static_cast<double>(word.size()) + 0.1);
        EXPECT_EQ(traced("sound").back(),
                  "sfx/voice/" + std::string(w->folder) + "/" + std::to_string(w->item) + ".mp3");
        wait(3 + 4.6);
    }
    std::set<std::string> words;
    int right_taps = 0;
};

TEST_F(Spelling, TenFruitWordsPayAndGiveThreeStarsThenBackToTheFruit) {
    Globals::dari_mana = 1;
    open(SceneId::game_eja);
    const int coins = shell::coins();
    for (int i = 0; i < 10; ++i) {
        spell();
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(shell::coins(), coins + 50);
    for (const std::string& w : words) EXPECT_LT(w.size(), 8u) << w;
    EXPECT_TRUE(traced("sound", "sfx/voice/huruf/a.mp3"));
    wait(300);
    ASSERT_TRUE(shows(fruit_menu));
    wait(3.5);
    EXPECT_EQ(stars_shown(), 3);
    tap(result_replay);
    wait(1);
    EXPECT_EQ(scene_name(), "game_eja");
    EXPECT_EQ(host_calls("log_FB_ui mainulang-gameeja"), 1);
    ASSERT_TRUE(asked());
    EXPECT_EQ(asked()->folder, "buah") << "the replay keeps the fruit";
    tap("multi_tombol/b_back.png");
    wait(1);
    EXPECT_EQ(scene_name(), "belajar_buah");
}

// The result's menu button shows where it goes: the topic's own symbol when the game came from a
// flashcard topic, the menu page's otherwise.
TEST_F(Spelling, TheResultsMenuButtonShowsWhereItGoes) {
    struct Case {
        int origin;
        std::string button, scene;
    };
    const Case cases[] = {{0, result_menu, "hp"},
                          {1, "game/ui/b_asal/1.png", "belajar_buah"},
                          {16, "game/ui/b_asal/16.png", "belajar_hijaiyah"}};
    for (const Case& c : cases) {
        SetUp();
        Globals::dari_mana = c.origin;
        open(SceneId::game_eja);
        wait(302);  // the time runs out and the result pops in
        ASSERT_TRUE(shows(c.button)) << c.origin;
        EXPECT_EQ(shows(result_menu), c.origin == 0) << "no house for a topic";
        tap(c.button);
        wait(1);
        EXPECT_EQ(scene_name(), c.scene);
        TearDown();
    }
}

TEST_F(Spelling, ASevenLetterWordFitsA4To3Screen) {
    Globals::dari_mana = 1;
    const catalog::SpellingWord* w = nullptr;
    for (std::uint32_t seed = 1; seed < 200 && !(w && w->word.size() == 7); ++seed) {
        engine::seed_random(seed);
        engine::stage().set_screen_size(1024, 768);
        open(SceneId::game_eja);
        wait(0.5);
        w = asked();
    }
    ASSERT_TRUE(w && w->word.size() == 7);
    const std::string word(w->word);
    test::play::spelling_tap_word(word);
    wait(1.1);  // the letters stand in their slots
    const engine::Rect seen = engine::visible_area();
    int in_slots = 0;
    for (char c : std::set<char>(word.begin(), word.end()))
        for (const auto& s : all_shown(letter(c))) {
            ++in_slots;
            EXPECT_LE(s.box.right(), seen.right()) << word << ": " << c << " is cut off";
            EXPECT_GE(s.box.left(), seen.left()) << word;
        }
    EXPECT_EQ(in_slots, 7) << word;
}

TEST_F(Spelling, BackFollowsTheOrigin) {
    const std::pair<int, const char*> cases[] = {
        {0, "hp"}, {1, "belajar_buah"}, {2, "belajar_sayur"}};
    for (auto [origin, target] : cases)
        for (bool key : {false, true}) {
            SetUp();
            Globals::dari_mana = origin;
            open(SceneId::game_eja);
            wait(0.5);
            press_back(key);
            wait(1);
            EXPECT_EQ(scene_name(), target) << origin;
            TearDown();
        }
}

TEST(SpellingRules, RangesFollowTheOriginAndSkipLongWords) {
    struct Case {
        int origin, first, last;
        size_t distinct;
    };
    // Vegetables: all 21 but kangkung and mentimun; numbers: nol..delapan, never sembilan.
    for (Case c : {Case{2, 126, 146, 19}, Case{11, 180, 188, 9}, Case{1, 104, 123, 19}}) {
        std::set<int> seen;
        for (std::uint32_t seed = 1; seed <= 800; ++seed) {
            engine::seed_random(seed);
            seen.insert(quiz_games::spelling_word(c.origin));
        }
        EXPECT_EQ(seen.size(), c.distinct) << c.origin;
        EXPECT_EQ(*seen.begin(), c.first);
        EXPECT_EQ(*seen.rbegin(), c.last) << c.origin;
    }
    EXPECT_EQ(catalog::spelling_words.size(), 190u);
    EXPECT_EQ(catalog::spelling_words[104].word, "alpukat");
    EXPECT_EQ(catalog::spelling_words[189].word, "sembilan");
    // Words whose picture the pack lacks are passed over while the range has others.
    std::set<int> usable;
    engine::set_trace_sink([](std::string_view, std::string_view) {});
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        engine::seed_random(seed);
        usable.insert(quiz_games::spelling_word(0, [](int i) { return i == 3 || i == 150; }));
    }
    engine::set_trace_sink(nullptr);
    EXPECT_EQ(usable, (std::set<int>{3, 150}));
}

}  // namespace
