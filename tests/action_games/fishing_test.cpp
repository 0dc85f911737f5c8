// Fishing played with taps on the fish as they swim: each catch lands a coin, the clock runs
// out after 120 s and the result counts the fish with its stars; coins are kept.
#include "action_games/fishing.hpp"

#include <gtest/gtest.h>

#include "action_support.hpp"
#include "engine/random.hpp"
#include "engine/store.hpp"
#include "shell/wallet.hpp"

namespace {

using shell::SceneId;

TEST(Fishing, AFishToLaunchIsLookedForOnlyAmongThoseAtRest) {
    EXPECT_EQ(game_pancing::resting_fish({2600, 500, -100, 1200.5f}, 2600, -100),
              (std::vector<int>{0, 2}));
    EXPECT_TRUE(game_pancing::resting_fish({300, 400, 500}, 2600, -100).empty())
        << "all swimming or caught: nothing to launch, and the search ends";
}

class FishingGame : public test::ActionTest {
protected:
    // Taps the first fish well inside the screen; true when there was one.
    bool tap_a_fish() {
        const engine::Rect v = engine::visible_area();
        for (const auto& f : shown_under("game/pancing/ikan/"))
            if (f.box.centre().x > v.left() + 100 && f.box.centre().x < v.right() - 100) {
                tap(f.box.centre());
                return true;
            }
        return false;
    }
};

TEST_F(FishingGame, CatchesPayACoinEachAndTheResultCountsThem) {
    engine::seed_random(9);
    ads_on();
    engine::store().set_int("coin", 2);
    open(SceneId::game_pancing);
    int catches = 0;
    for (int step = 0; step < 2000 && !shows("game/game_tebak/result/bar_score.png"); ++step) {
        if (catches < 12 && tap_a_fish()) {
            ++catches;
            // A second tap during the catch catches nothing.
            tap_a_fish();
            wait(1.3);
            wait(1.3);  // the coin lands
            EXPECT_EQ(shell::coins(), 2 + catches);
        } else {
            wait(0.2);
        }
    }
    EXPECT_EQ(log_count("menyentuh_ikan"), catches);
    EXPECT_EQ(catches, 12);
    wait(125);
    ASSERT_TRUE(shows("game/game_tebak/result/bar_score.png"));
    EXPECT_TRUE(shows("12"));
    EXPECT_EQ(host_count("show_interAds"), 1);
    // 12 fish: two stars.
    wait(3);
    int full = 0;
    for (const auto& s : shown_under("game/game_tebak/result/bintang_on.png"))
        full += s.box.size.width > 10;
    EXPECT_EQ(full, 2);
    EXPECT_EQ(engine::store().get_int("coin"), 14);

    tap("game/game_tebak/result/b_reload.png");
    wait(0.6);
    EXPECT_TRUE(host_called("log_FB_ui mainulang-game_pancing"));
    EXPECT_EQ(scene_name(), "game_pancing");
}

TEST_F(FishingGame, NoCatchAfterTheClockAndLeavingShowsNoInterstitial) {
    ads_on();
    open(SceneId::game_pancing);
    wait(121.5);
    ASSERT_TRUE(shows("game/game_tebak/result/bar_score.png"));
    // The fish swim on under the result, out of reach.
    for (int i = 0; i < 20 && !tap_a_fish(); ++i) wait(0.5);
    EXPECT_EQ(log_count("menyentuh_ikan"), 0);
    tap("game/game_tebak/result/b_menu.png");
    wait(0.6);
    EXPECT_EQ(scene_name(), "hp");
    EXPECT_EQ(host_count("show_interAds"), 1) << "only when the time was up";
}

}  // namespace
