// Fruit slicing played with a finger: fruit are sliced by dragging across them until a bomb
// is sliced, or left to fall until the fifth miss; the score, the coins and the best score
// are kept. The round's rules apart: lives, the end, the trail.
#include <gtest/gtest.h>

#include <cmath>

#include "action_games/fruit_throws.hpp"
#include "action_support.hpp"
#include "engine/random.hpp"
#include "engine/store.hpp"
#include "shell/wallet.hpp"

namespace {

using action_games::FruitRound;
using shell::SceneId;

// Works on the round's rules alone, with no scene open. The calls run on one object in sequence,
// so each expectation depends on the misses and the end reached before it.
TEST(FruitRound, MissesStopAtFiveAndTheRoundEndsOnce) {
    FruitRound round;
    // A bomb that drops off the screen costs nothing. Were it counted, the four misses of the loop
    // would already bring the last one, and the check for last_miss would fail.
    EXPECT_EQ(round.fell(action_games::bomb_kind), FruitRound::Fall::nothing);
    for (int i = 1; i < 5; ++i) EXPECT_EQ(round.fell(0), FruitRound::Fall::miss);
    // The fifth fruit gives its own answer, so a caller can tell the miss that ends the round from
    // the four before it. A sixth gives nothing and the count stays at 5.
    EXPECT_EQ(round.fell(3), FruitRound::Fall::last_miss);
    EXPECT_EQ(round.fell(3), FruitRound::Fall::nothing);
    EXPECT_EQ(round.misses(), 5);
    // end() answers true on its first call and false on the next, which lets a caller run its
    // game-over steps once even if two causes reach it.
    EXPECT_TRUE(round.end());
    EXPECT_FALSE(round.end());
    // Slicing still scores after the end, and a bomb scores like a fruit. The operands of + may be
    // evaluated in any order, so just the sum and the total are checked.
    EXPECT_EQ(round.slice(4) + round.slice(0) + round.slice(action_games::bomb_kind), 3);
    EXPECT_EQ(round.score(), 3);
}

// The angle is that of the line, not of the direction, with the sign turned round: up-right gives
// -45, up-left 45, and both straight up and straight down give -90. The first case is a finger
// that has not moved, where dividing 0 by 0 would give a value that is not finite.
TEST(FruitRound, TheTrailHasAnAngleForEveryMove) {
    struct Case {
        engine::Vec2 from, to;
        float degrees;
    } cases[] = {{{10, 10}, {10, 10}, 0}, {{0, 0}, {10, 0}, 0},   {{0, 0}, {10, 10}, -45},
                 {{0, 0}, {-10, 10}, 45}, {{0, 0}, {0, 10}, -90}, {{0, 10}, {0, 0}, -90}};
    for (const auto& c : cases) {
        const float a = action_games::trail_angle(c.from, c.to);
        EXPECT_TRUE(std::isfinite(a));
        EXPECT_NEAR(a, c.degrees, 1e-3) << c.to.x << "," << c.to.y;
    }
}

class FruitSlicing : public test::ActionTest {
protected:
    // Leaves the scene with the how-to closed, so what the tests wait for afterwards is counted
    // from a running round. A best score or a coin count has to be in the store before this call,
    // because it opens the scene.
    void start() {
        open(SceneId::FN_GameScene);
        EXPECT_TRUE(traced("sound", "sfx/voice/narasi_fruitmaster.mp3"));
        wait(2);
        EXPECT_TRUE(shown_under("game/fruit/buah/").size() <= 3) << "only the how-to's apple";
        tap("game/fruit/tutor/b_lanjut.png");
    }
    // A finger drawn across the picture's box, left to right through its middle.
    void swipe(const engine::Rect& box) {
        // The stroke starts and ends 0.6 of the width from the middle, so it passes each side by a
        // tenth. A box 200 wide is crossed from 120 left of its centre to 120 right of it.
        const engine::Vec2 c = box.centre();
        drag(c - engine::Vec2{box.size.width * 0.6f, 0}, c + engine::Vec2{box.size.width * 0.6f, 0},
             6);
    }
    // Counts the pictures on screen rather than asking the round, so it checks what the player
    // sees.
    int lives_left() { return static_cast<int>(shown_under("game/fruit/hp_0.png").size()); }
};

TEST_F(FruitSlicing, SlicedFruitPayUntilABombEndsTheGameAndTheBestIsKept) {
    engine::seed_random(21);
    engine::store().set_int("coin", 10);
    start();
    int sliced = 0;
    bool bombed = false;
    // 2400 steps of 0.05 s give the round at least two minutes to throw a bomb, and the limit
    // keeps the test from running for ever if none can be sliced.
    for (int step = 0; step < 2400 && !bombed; ++step) {
        wait(0.05);
        for (const auto& fruit : shown_under("game/fruit/")) {
            // The size is tested first because size() - 6 would wrap round on a shorter path and
            // compare would throw. A picture counts as whole when it lies under buah/ and its file
            // is 0.png.
            const bool whole = fruit.picture.size() > 6 &&
                               fruit.picture.compare(fruit.picture.size() - 6, 6, "/0.png") == 0 &&
                               fruit.picture.rfind("game/fruit/buah/", 0) == 0;
            const bool bomb = fruit.picture == "game/fruit/boom/bom.png";
            // Slice what is well on screen; the bomb only once a few fruit are sliced.
            if (fruit.box.centre().y < 300) continue;
            // One swipe a step: the boxes were read before the drag, and the fruit have moved on
            // by its end. Waiting for six slices before the bomb makes sure there is a score to
            // check.
            if (whole || (bomb && sliced >= 6)) {
                swipe(fruit.box);
                if (bomb) bombed = true;
                break;
            }
        }
        // Counted again from the whole log at each step, since a swipe may cut two fruit or miss
        // the one it aimed at. Adding one a swipe would drift from what the game recorded.
        sliced = 0;
        for (const auto& l : traced("log")) sliced += l.size() > 6 && l.ends_with(" belah");
    }
    ASSERT_TRUE(bombed);
    EXPECT_TRUE(traced("sound", "sfx/game/fruit/boom.mp3"));
    wait(1.2);
    ASSERT_TRUE(shows("Game Over!"));
    EXPECT_EQ(log_count("Game Over"), 1);
    // The round began with 10 coins, so 18 coins now would mean a score of 8. The panel and the
    // stored best are then held to this same number, which ties all three together.
    const int score = shell::coins() - 10;
    EXPECT_GE(score, sliced);
    EXPECT_TRUE(shows(std::to_string(score)));
    EXPECT_EQ(engine::store().get_int("BestScoreFN"), score);
    EXPECT_GE(lives_left(), 1) << "the bomb ends the game with lives left";

    tap("game/fruit/result/b_reload.png");
    wait(0.6);
    EXPECT_TRUE(host_called("log_FB_ui mainulang-game_fruitmaster"));
    EXPECT_EQ(scene_name(), "FN_GameScene");
    EXPECT_TRUE(shows(std::to_string(score))) << "the best score shows on the next visit";
}

TEST_F(FruitSlicing, FiveFruitLetFallEndTheGameOnceAndALowerScoreKeepsTheBest) {
    engine::seed_random(8);
    engine::store().set_int("BestScoreFN", 30);
    start();
    int warnings = 0;
    // One second a turn, so the warnings and the lives are compared all the way down and not just
    // at the end: after two warnings three lives must show. Nothing is sliced here, so the score
    // cannot reach the stored 30.
    for (int second = 0; second < 60 && !shows("Game Over!"); ++second) {
        wait(1);
        int now = 0;
        for (const auto& s : traced("sound")) now += s == "sfx/warning.mp3";
        EXPECT_LE(now, 5);
        EXPECT_EQ(lives_left(), 5 - now) << "each miss costs a life as the fruit leaves";
        warnings = now;
    }
    ASSERT_TRUE(shows("Game Over!"));
    EXPECT_EQ(warnings, 5);
    // Fruit still in the air at the end have time to fall out during this wait, and none of them
    // may sound a warning or take a life.
    wait(10);
    int after = 0;
    for (const auto& s : traced("sound")) after += s == "sfx/warning.mp3";
    EXPECT_EQ(after, 5) << "no miss counts once the game is over";
    EXPECT_EQ(log_count("Game Over"), 1);
    EXPECT_EQ(lives_left(), 0);
    EXPECT_EQ(engine::store().get_int("BestScoreFN"), 30);

    tap("game/fruit/result/b_menu.png");
    wait(0.6);
    EXPECT_EQ(scene_name(), "hp");
}

TEST_F(FruitSlicing, TheBackPictureLeavesOnlyWhenTheTouchStaysOnIt) {
    ads_on();
    start();
    wait(0.5);
    const auto back = shown_under("game/fruit/b_back.png");
    ASSERT_EQ(back.size(), 1u);
    const engine::Vec2 c = back[0].box.centre();
    // Two touches that must not leave: one that slides off and ends elsewhere, then one that
    // slides off and comes back before it lifts. The second is sent to the stage by hand because
    // drag goes one way.
    drag(c, c - engine::Vec2{300, 0});
    engine::stage().touch_began(0, c);
    wait(0.1);
    engine::stage().touch_moved(0, c - engine::Vec2{300, 0});
    wait(0.1);
    engine::stage().touch_moved(0, c);
    wait(0.1);
    engine::stage().touch_ended(0, c);
    wait(0.6);
    EXPECT_EQ(scene_name(), "FN_GameScene");
    tap(c);
    wait(0.6);
    EXPECT_EQ(scene_name(), "hp");
    // A single interstitial for the whole test also shows that neither of the earlier touches
    // started to leave.
    EXPECT_EQ(host_count("show_interAds"), 1);
}

}  // namespace
