// The four quiz games played through touches as a child would: listening for the name or the
// sum, tapping the answer, with wrong answers on the way, to the end; the coins each pays, the
// exits, and the material a flashcard topic passes to the picture quiz.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/random.hpp"
#include "engine/store.hpp"
#include "quiz_art.hpp"
#include "shell/globals.hpp"
#include "shell/wallet.hpp"
#include "support/app_fixture.hpp"
#include "support/play_to_end.hpp"

namespace {

using shell::SceneId;
using varezozu::Globals;

// The tests judge a game only by what it puts out: the nodes on screen, the traced sounds and
// logs, the coins and the store. None of them looks inside a scene, so a change of picture path,
// log text or timing in a game shows up here as a failure.
class QuizGames : public test::AppTest {
protected:
    // Googletest calls this once for each fixture class below that runs tests, and the flag inside
    // add_quiz_stand_ins keeps the pictures from being made again.
    static void SetUpTestSuite() { test::add_quiz_stand_ins(); }

    // Every shown node whose picture starts with `prefix`, by picture.
    static std::map<std::string, engine::Rect> shown_with(std::string_view prefix) {
        // The map is keyed by picture path, so several nodes with the same picture become one
        // entry that holds the last one's box. Its size counts different pictures; use count_shown
        // to count nodes.
        std::map<std::string, engine::Rect> out;
        for (const auto& n : engine::shown_nodes()) {
            auto d = n.node->describe();
            if (d.kind == "picture" && d.what.substr(0, prefix.size()) == prefix)
                out[std::string(d.what)] = n.box;
        }
        return out;
    }
    std::string last_sound(std::string_view prefix) const {
        // Later matches overwrite earlier ones, so the newest sound since `lines` was last cleared
        // wins. Empty means that none matched.
        std::string found;
        for (const auto& s : traced("sound"))
            if (s.substr(0, prefix.size()) == prefix) found = s;
        return found;
    }
    std::string last_log(std::string_view prefix) const {
        // Keeps only what follows the prefix: "jawaban benar : 2" gives "2". The result is empty
        // if nothing matched, and std::stoi throws on that.
        std::string found;
        for (const auto& s : traced("log"))
            if (s.substr(0, prefix.size()) == prefix) found = s.substr(prefix.size());
        return found;
    }
    int count_shown(std::string_view picture) {
        int n = 0;
        // The whole path must match here, not just its start, and each matching node adds one.
        for (const auto& s : engine::shown_nodes()) n += s.node->describe().what == picture;
        return n;
    }
    void settle(double seconds) {
        wait(seconds);
        lines.clear();
    }
};

// ---- The picture quiz.

class PictureQuiz : public QuizGames {
protected:
    // One question from its start: the entry, the name, then a tap on the named picture or on
    // another. Returns the tapped picture's box.
    engine::Rect answer(const std::string& folder, bool right) {
        return test::play::picture_quiz_answer(lines, folder, right);
    }
};

TEST_F(PictureQuiz, TenRightAnswersEndTheQuizAndPayTenCoinsEach) {
    engine::seed_random(5);
    // Starting from 7 rather than 0 shows that the pay is added to what the child already has: 7 +
    // 10 * 10 = 107 at the end.
    engine::store().set_int("coin", 7);
    Globals::dari_mana = 1;  // from the fruit topic
    Globals::jenis_materi_uji = 0;
    Globals::select_jenis_menguji = 2;
    open(SceneId::menguji);
    EXPECT_TRUE(shows("menguji/jenis/bg/bg_3.png"));
    int wrong = 0;
    // `right` moves only on right answers while `question` moves every time, so with three misses
    // the loop takes 13 questions to reach ten.
    for (int right = 0, question = 0; right < 10; ++question) {
        bool tap_right = question != 1 && question != 4 && question != 7;
        engine::Rect box = answer("buah", tap_right);
        // A second tap while the icon shows changes nothing.
        tap(box.centre());
        wait(1.6);
        // `right` is raised only further down, so this turn's answer is added by hand. Question 0
        // gives 7 + 10 * (0 + 1) = 17, and the miss on question 1 leaves 7 + 10 * (1 + 0) = 17.
        EXPECT_EQ(shell::coins(), 7 + 10 * (right + tap_right));
        wait(1.95);
        if (tap_right)
            ++right;
        else
            ++wrong;
        // A miss adds no star and takes none away, and the result may appear only with the tenth.
        EXPECT_EQ(count_shown("menguji/in/star/0.png"), right);
        EXPECT_EQ(shows("menguji/in/result/cahaya.png"), right == 10);
    }
    EXPECT_EQ(wrong, 3);
    EXPECT_EQ(shell::coins(), 107);
    EXPECT_TRUE(traced("sound", "sfx/levelup.mp3"));
    EXPECT_EQ(engine::store().get_int("unlck_menguji_1"), 1);
    EXPECT_EQ(engine::store().get_int("unlock_sertifikat"), 1);
    EXPECT_FALSE(shows("multi_tombol/ui_mengenal/b_sound.png"));
    tap("game/ui/b_asal/1.png");  // the fruit's own button
    wait(0.6);
    EXPECT_EQ(scene_name(), "belajar_buah") << "the result goes back to the topic it came from";
}

TEST_F(PictureQuiz, EveryThemeCarriesThePicturesAndTheCoinFliesFromTheTappedOne) {
    const char* carriers[] = {"menguji/jenis/balon_udara.png", "menguji/jenis/balon.png",
                              "menguji/jenis/perahu.png",      "menguji/jenis/kapal_selam.png",
                              "menguji/jenis/truck/0.png",     "menguji/jenis/gelembung.png",
                              "menguji/jenis/kereta/0.png",    "menguji/jenis/bola.png"};
    for (int theme = 0; theme < 8; ++theme) {
        // Set-up and tear-down are called by hand so that each theme starts a new game. The check
        // for exactly 10 coins below relies on no coins being carried over from the theme before.
        SetUp();
        engine::seed_random(40 + theme);
        Globals::dari_mana = 2;  // the vegetables pass their own subject
        Globals::jenis_materi_uji = 1;
        Globals::select_jenis_menguji = theme;
        open(SceneId::menguji);
        wait(4.1);  // the ball bounces longest: 6.1 s
        if (theme == 7) wait(2);
        // Theme 6 shows its carrier picture once for the whole question, while the other themes
        // show one for each of the three pictures.
        EXPECT_EQ(count_shown(carriers[theme]), theme == 6 ? 1 : 3) << theme;
        engine::Rect box = answer("sayur", true);
        // The coin has to be looked up right after the tap, with no wait between, because it soon
        // flies off and would no longer lie within 12 units of the tapped picture.
        auto coin = shown_with("game/ui/coin_run.png");
        ASSERT_EQ(coin.size(), 1u) << theme;
        auto at = coin.begin()->second.centre();
        EXPECT_NEAR(at.x, box.centre().x, 12) << theme;
        EXPECT_NEAR(at.y, box.centre().y, 12) << theme;
        wait(1.6);
        EXPECT_EQ(shell::coins(), 10) << theme;
        // rfind with position 0 can match only at the start, so a result of 0 would mean that a
        // picture under menguji/ was missing.
        for (auto& m : traced("missing")) EXPECT_NE(m.rfind("menguji/", 0), 0u) << m;
        TearDown();
    }
}

TEST_F(PictureQuiz, LeavingGoesToTheOriginAndForgetsIt) {
    struct Case {
        int origin;
        const char* scene;
    } cases[] = {{0, "hp"}, {2, "belajar_sayur"}};
    // Both cases pass the same subject, so only the origin can decide which scene comes next.
    for (Case c : cases) {
        SetUp();
        Globals::dari_mana = c.origin;
        Globals::jenis_materi_uji = 1;
        open(SceneId::menguji);
        wait(1);
        back_key();
        wait(0.6);
        EXPECT_EQ(scene_name(), c.scene);
        EXPECT_EQ(Globals::dari_mana, 999);
        TearDown();
    }
}

TEST_F(PictureQuiz, ArabicLettersStayAwayWhileMengajiIsOff) {
    // Origin and subject stay the same in both turns and only the stored setting differs. With it
    // off, neither a letter's picture nor its voice may appear; with it on, three pictures and a
    // voice must.
    for (bool mengaji : {false, true}) {
        SetUp();
        engine::seed_random(3);
        engine::store().set_bool("sudahpernahdibukazz", true);  // past the first launch
        engine::store().set_int("menu_mengaji_aktif", mengaji ? 1 : 0);
        Globals::dari_mana = 16;
        Globals::jenis_materi_uji = 10;
        open(SceneId::menguji);
        wait(3.2);
        EXPECT_EQ(shown_with("hijaiyah/").size(), mengaji ? 3u : 0u);
        EXPECT_EQ(last_sound("sfx/voice/hijaiyah/").empty(), !mengaji);
        TearDown();
    }
}

// ---- Spoken sums.

class SpokenSums : public QuizGames {
protected:
    // Waits through the four beats and the fish's swim, then taps the fish with the result
    // (or another); returns the number tapped.
    std::string answer(bool right) { return test::play::spoken_sum_answer(lines, right); }
};

TEST_F(SpokenSums, TheBoardSaysTheSumAndTenRightFishEndTheGame) {
    // Mode 20 must show sums with a plus and mode 21 with a minus.
    for (int mode : {20, 21}) {
        SetUp();
        engine::seed_random(mode);
        Globals::select_jenis_menguji = mode;
        open(SceneId::game_mtk);
        wait(0.1);
        // The fish wait off screen until the fifth beat.
        EXPECT_TRUE(shown_with("game/mtk/0/number/").empty());
        int right = 0, wrong = 0;
        for (int question = 0; right < 10; ++question) {
            bool tap_right = question != 2 && question != 6;
            answer(tap_right);
            // Finds the first text holding "=...". If no sum is shown the string is empty, and the
            // sign check below then fails instead of passing unnoticed.
            auto board = [&] {
                for (const auto& n : engine::shown_nodes())
                    if (n.node->describe().kind == "text" &&
                        n.node->describe().what.find("=...") != std::string::npos)
                        return std::string(n.node->describe().what);
                return std::string();
            }();
            EXPECT_NE(board.find(mode == 20 ? " + " : " - "), std::string::npos) << board;
            wait(1.6);
            // Here the count is raised before the coins are checked, so 10 * right already
            // includes this answer.
            right += tap_right;
            wrong += !tap_right;
            EXPECT_EQ(shell::coins(), 10 * right);
            wait(1.5);
        }
        EXPECT_EQ(wrong, 2);
        wait(0.1);
        EXPECT_TRUE(shows("game/mtk/0/result/bar.png"));
        EXPECT_FALSE(shows("penjumlahan/main/b_reload.png"));
        EXPECT_EQ(engine::store().get_int("unlck_menguji_1"), 1);
        tap("game/mtk/0/result/b_kembali.png");
        wait(0.6);
        EXPECT_EQ(scene_name(), "hp");
        TearDown();
    }
}

TEST_F(SpokenSums, ReloadingDuringTheFeedbackTakesTheIconAway) {
    engine::seed_random(8);
    Globals::select_jenis_menguji = 20;
    open(SceneId::game_mtk);
    answer(true);
    wait(0.6);
    auto icons = shown_with("menguji/icon_win_lose/");
    EXPECT_EQ(icons.size(), 1u);
    tap("penjumlahan/main/b_reload.png");
    wait(0.1);
    EXPECT_TRUE(shown_with("menguji/icon_win_lose/").empty());
    // A full turn's feedback takes about 3.1 s in the test above, so 5 s is long enough for a
    // timer left over from before the reload to show itself.
    wait(5);
    EXPECT_TRUE(shown_with("menguji/icon_win_lose/").empty()) << "nothing brings it back";
    EXPECT_EQ(shell::coins(), 10) << "the coin already flying still lands; the score stays";
    back_key();
    wait(0.6);
    EXPECT_EQ(scene_name(), "hp");
}

// ---- Number comparison.

TEST_F(QuizGames, ComparisonPaysFiveForEachOfTenRightWords) {
    engine::seed_random(11);
    Globals::dari_mana = 3;  // never read: it always goes back to the menu page
    open(SceneId::game_perbandingan);
    const char* words[] = {"kurang", "lebih", "sama"};
    int right = 0, wrong = 0;
    for (int question = 0; right < 10; ++question) {
        wait(1.2);  // the words can be tapped while their bubbles still rise
        // The game logs the right answer as an index into `words`. The log is not cleared between
        // questions, so the newest entry must be the one read.
        int answer = std::stoi(last_log("jawaban benar : "));
        bool tap_right = question != 0 && question != 4;
        // A wrong word is the next one, wrapping round: for answer 2, (2 + 1) % 3 gives 0,
        // "kurang".
        std::string word = words[tap_right ? answer : (answer + 1) % 3];
        tap("perbandingan/" + word + ".png");
        // After a miss this taps the right word, and after a right answer it taps the same word
        // again. If either counted, the coins would exceed 5 * right below.
        tap("perbandingan/" + std::string(words[answer]) + ".png");  // ignored: answer closed
        wait(1.6);
        right += tap_right;
        wrong += !tap_right;
        EXPECT_EQ(shell::coins(), 5 * right);
        EXPECT_EQ(count_shown("menguji/in/star/0.png"), right);
        wait(1.95);
    }
    EXPECT_EQ(wrong, 2);
    EXPECT_TRUE(shows("menguji/in/result/bar.png"));
    EXPECT_EQ(engine::store().get_int("unlck_game_perbandingan_1"), 1);
    tap("menguji/in/result/b_kembali.png");
    wait(0.6);
    EXPECT_EQ(scene_name(), "hp");
}

// ---- Cups and ball.

class CupsAndBall : public QuizGames {
protected:
    // A cup is known by its node, because all cups share one picture and their boxes change as
    // they slide. The pointer is used only for comparing.
    struct Cup {
        const engine::Node* node;
        engine::Rect box;
    };
    static std::vector<Cup> cups() {
        // A list rather than shown_with, which would fold the cups into a single entry.
        std::vector<Cup> out;
        for (const auto& n : engine::shown_nodes())
            if (n.node->describe().what == "game/game_cari/gelas.png")
                out.push_back({n.node, n.box});
        return out;
    }
    // The cup standing over the ball while they are lifted.
    const engine::Node* cup_over_ball() {
        auto ball = shown_with("game/game_cari/objek_");
        EXPECT_EQ(ball.size(), 1u);
        // Only the horizontal position is compared, since a lifted cup is above the ball and need
        // not overlap it.
        float x = ball.begin()->second.centre().x;
        for (const Cup& c : cups())
            if (c.box.left() <= x && x <= c.box.right()) return c.node;
        return nullptr;
    }
    void tap_cup(const engine::Node* cup) {
        // The box is looked up afresh at each tap, because the one seen before the swaps may now
        // belong to another cup's place.
        for (const Cup& c : cups())
            if (c.node == cup) return tap(c.box.centre());
        ADD_FAILURE() << "cup not shown";
    }
};

TEST_F(CupsAndBall, TheBallFollowsItsCupUntilAMissEndsTheGame) {
    engine::seed_random(21);
    open(SceneId::game_cari);
    for (int found = 0; found < 4; ++found) {
        wait(1);
        const engine::Node* cup = cup_over_ball();
        ASSERT_TRUE(cup);
        // These centres are compared by index after the swap, which relies on cups() listing the
        // cups in the same order both times.
        std::vector<engine::Vec2> before;
        for (const Cup& c : cups()) before.push_back(c.box.centre());
        wait(1.6 + 0.1);
        EXPECT_TRUE(shown_with("game/game_cari/objek_").empty()) << "hidden while they slide";
        tap_cup(cup);  // too early: taps wait for the swaps
        // Each turn has one swap more than the last, at 0.7 s each: the third turn, with found =
        // 2, waits 2.1 s.
        wait(0.7 * (found + 1));
        if (found == 0) {
            int moved = 0, i = 0;
            // One swap changes the place of exactly two cups, so any other count means no swap, or
            // more than one.
            for (const Cup& c : cups()) moved += c.box.centre().x != before[i++].x;
            EXPECT_EQ(moved, 2) << "the first turn has exactly one swap";
        }
        wait(0.1);
        tap_cup(cup);
        wait(1.6);
        EXPECT_EQ(shell::coins(), 5 * (found + 1));
        EXPECT_FALSE(shown_with("game/game_cari/objek_").empty());
        wait(0.6);
    }
    wait(1);
    const engine::Node* cup = cup_over_ball();
    // The fifth turn: 1.7 s until the ball is covered, five swaps of 0.7 s and 0.1 s to spare, 5.3
    // s in all.
    wait(1.7 + 0.7 * 5 + 0.1);
    // Taps the first cup that is not the followed one, then stops, as one miss is enough to end
    // the game.
    for (const Cup& c : cups())
        if (c.node != cup) {
            tap(c.box.centre());
            break;
        }
    EXPECT_TRUE(traced("sound", "sfx/warning.mp3"));
    wait(2.1);
    EXPECT_TRUE(shows("game/game_cari/result/bar.png"));
    EXPECT_TRUE(shown_with("game/game_cari/objek_").empty()) << "a miss never shows the ball";
    // Four finds at 5 coins each; the miss neither pays nor takes anything.
    EXPECT_EQ(shell::coins(), 20);
    tap("game/game_eja/result/b_reload.png");
    wait(0.6);
    EXPECT_EQ(scene_name(), "game_cari");
    EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "log_FB_ui mainulang-game_cari"),
              host.calls.end());
    wait(4);
    back_key();
    wait(0.6);
    EXPECT_EQ(scene_name(), "hp");
}

}  // namespace
