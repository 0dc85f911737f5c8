// The runner played with taps timed on the rock as it comes: a cleared jump pays a point and a
// coin, a rock met on the ground ends the game and the best score is kept for the next visit.
// The collisions apart, with the long frame that once let the rock run through the lion.
#include <gtest/gtest.h>

#include <algorithm>

#include "action_games/runner_rules.hpp"
#include "action_support.hpp"
#include "engine/store.hpp"
#include "shell/wallet.hpp"

namespace {

using action_games::air_hit;
using action_games::ground_hit;
using action_games::lion_edges;
using shell::SceneId;

TEST(RunnerRules, TheRockMeetsTheLionOnTheGroundAlsoInALongFrame) {
    const float front = lion_edges({200, 348}, 0).front;
    EXPECT_EQ(front, 322);
    struct Case {
        float before, after;
        bool hit;
    } cases[] = {
        {360, 343.3f, false},  // still coming
        {338, 321.3f, true},   // within its last 20 units
        {341, 324.3f, true},   // its front just at the lion's
        {320, 303.3f, false},  // met in the frame before
        {400, 250, true},      // one long frame carries it across the lion's front
        {-200, 1800, false},   // gone round to the right again
    };
    for (const auto& c : cases) EXPECT_EQ(ground_hit(front, c.before, c.after), c.hit) << c.before;
}

TEST(RunnerRules, AJumpClearsTheRockOnlyHighEnough) {
    const float ground = 348.5f - 92;
    const engine::Vec2 rock{300, 479.5f};  // its top-left, 223 above the feet
    struct Case {
        float lion_x, bottom;
        bool hit;
    } cases[] = {
        {200, ground + 110, false},  // front 22 into the rock, above top - 120
        {200, ground + 95, true},    // too low at the front
        {260, ground + 170, false},  // further in, above top - 56
        {260, ground + 160, true},   // too low further in
        {100, ground + 10, false},   // not yet over it
    };
    for (const auto& c : cases) {
        auto lion = lion_edges({c.lion_x, c.bottom + 92}, 0);
        EXPECT_EQ(air_hit(lion, rock, ground), c.hit) << c.lion_x << ", " << c.bottom;
    }
}

class Runner : public test::ActionTest {
protected:
    float rock_x() {
        auto rock = shown_under("game/lion_run/enemy.png");
        return rock.empty() ? 1e9f : rock[0].box.left();
    }
    // Waits until the rock's left edge is within `x` (design points) of the screen's left.
    void wait_for_rock(float x) {
        for (int i = 0; i < 600 && rock_x() > x; ++i) wait(1.0 / 60);
    }
    void start() {
        open(SceneId::game_lion_run);
        EXPECT_TRUE(traced("sound", "sfx/voice/narasi_lion.mp3"));
        wait(0.5);
        tap(engine::Vec2{800, 400});  // a tap during the tutorial makes no jump
        EXPECT_FALSE(traced("sound", "sfx/game/lion_run/jump.mp3"));
        tap("game/fruit/tutor/b_lanjut.png");
    }
};

TEST_F(Runner, AClearedJumpPaysAndARockOnTheGroundEndsTheGame) {
    engine::store().set_int("coin", 4);
    start();
    // The middle of the jump comes as the rock passes under the lion (at 150).
    wait_for_rock(650);
    tap(engine::Vec2{800, 400});
    EXPECT_TRUE(traced("sound", "sfx/game/lion_run/jump.mp3"));
    tap(engine::Vec2{800, 400});  // in the air: nothing
    wait(1.2);
    EXPECT_TRUE(traced("sound", "sfx/coin.mp3"));
    EXPECT_EQ(shell::coins(), 5);
    EXPECT_TRUE(shows("1"));
    EXPECT_FALSE(shows("Game Over!"));

    // The next rock is met on the ground.
    wait(3);
    ASSERT_TRUE(shows("Game Over!"));
    EXPECT_EQ(log_count("--------------over 0"), 1);
    EXPECT_EQ(engine::store().get_int("BestScoreLR"), 1);
    EXPECT_EQ(shell::coins(), 5);
    tap("game/fruit/result/b_reload.png");
    wait(0.6);
    EXPECT_TRUE(host_called("log_FB_ui mainulang-game_lionrun"));
    EXPECT_EQ(scene_name(), "game_lion_run");
    EXPECT_EQ(engine::store().get_int("BestScoreLR"), 1);
}

TEST_F(Runner, ALongFrameDoesNotCarryTheRockThroughTheLion) {
    start();
    wait_for_rock(420);
    for (int i = 0; i < 4 && !shows("Game Over!"); ++i) engine::stage().step(0.1);
    wait(0.6);
    EXPECT_TRUE(shows("Game Over!"));
}

TEST_F(Runner, ALandingOnTheRockEndsTheGameInTheAir) {
    start();
    wait_for_rock(1050);  // far too early: the lion comes down on it
    tap(engine::Vec2{800, 400});
    wait(1.5);
    EXPECT_TRUE(shows("Game Over!"));
    EXPECT_EQ(log_count("lompat natap"), 1);
    EXPECT_EQ(engine::store().get_int("BestScoreLR"), 0) << "a score of 0 beats nothing";
}

TEST_F(Runner, LeavingAsksForTheInterstitialAfterHidingTheBanner) {
    ads_on();
    start();
    wait(0.2);
    tap("game/fruit/b_back.png");
    wait(0.6);
    EXPECT_EQ(scene_name(), "hp");
    EXPECT_EQ(host_count("show_interAds"), 1);
    const auto inter = std::find(host.calls.begin(), host.calls.end(), "show_interAds");
    EXPECT_NE(std::find(host.calls.begin(), inter, "hide_bannerAds"), inter)
        << "the banner is hidden first";
}

}  // namespace
