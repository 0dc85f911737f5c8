// Fruit shopping played by tapping every button that shows the fruit on the top bar: the
// count is said, each order scores 10, a new one is dealt while the shopper celebrates, and
// when the clock runs out the stars follow the score and the best score is kept.
#include <gtest/gtest.h>

#include "action_games/shopping_rules.hpp"
#include "action_support.hpp"
#include "engine/random.hpp"
#include "engine/store.hpp"
#include "support/play_to_end.hpp"

namespace {

using shell::SceneId;

TEST(ShoppingRules, ADealShowsTheTargetOnItsButtonsAndNoDecoyLikeIt) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        engine::seed_random(seed);
        const auto o = action_games::deal_order();
        int shown = 0;
        for (int i = 0; i < 10; ++i) {
            shown += o.fruit[static_cast<size_t>(i)] == o.target;
            EXPECT_EQ(o.right[static_cast<size_t>(i)], i < o.count);
            if (i >= o.count) {
                EXPECT_LT(o.fruit[static_cast<size_t>(i)], 11);
            }
        }
        EXPECT_EQ(shown, o.count) << seed;
    }
}

TEST(ShoppingRules, TheClockRunsTwoHundredFortyTwoTicks) {
    action_games::ShoppingClock clock;
    EXPECT_EQ(clock.text(), "03 : 59");
    std::vector<std::string> shown;
    int ticks = 0;
    while (!clock.over()) {
        const std::string t = clock.tick();
        if (!t.empty()) shown.push_back(t);
        ++ticks;
    }
    EXPECT_EQ(ticks, 242);
    EXPECT_EQ(shown.front(), "03 : 58");
    EXPECT_EQ(shown[58], "03 : 00");
    EXPECT_EQ(shown[59], "02 : 59") << "03 : 00 stays for two ticks";
    EXPECT_EQ(shown.back(), "00 : 00");
}

TEST(ShoppingRules, StarsFollowTheScore) {
    const std::pair<int, int> cases[] = {{0, 2}, {10, 2}, {20, 3}, {39, 3}, {40, 4}, {70, 5}};
    for (auto [score, stars] : cases) EXPECT_EQ(action_games::shopping_stars(score), stars);
}

class FruitShopping : public test::ActionTest {
protected:
    static std::string target() { return test::play::shopping_target(); }
    static int pick_all() { return test::play::shopping_pick_all(); }
};

TEST_F(FruitShopping, OrdersScoreTenEachAndTheTimeOverPanelKeepsTheBest) {
    engine::seed_random(12);
    engine::store().set_int("hight_score_belanja_buah", 25);
    open(SceneId::belanja_buah);
    EXPECT_TRUE(traced("sound", "sfx/voice/pilihlah_semua_buah.mp3"));
    wait(1.5);
    EXPECT_EQ(traced("sound").back().rfind("sfx/voice/buah/", 0), 0u);

    // A wrong button only bounces.
    const std::string wanted = target();
    for (const auto& f : shown_under("buah/belajar/objek/"))
        if (f.picture != wanted) {
            tap(f.box.centre());
            break;
        }
    EXPECT_TRUE(traced("sound", "sfx/warning.mp3"));

    for (int order = 1; order <= 3; ++order) {
        lines.clear();
        const int picked = pick_all();
        ASSERT_GE(picked, 1);
        EXPECT_TRUE(traced("sound", "sfx/voice/angka/" + std::to_string(picked) + ".mp3"));
        EXPECT_TRUE(traced("sound", "sfx/levelup.mp3"));
        EXPECT_TRUE(shows(std::to_string(10 * order)));
        wait(7);  // the celebration, and the basket back with a new order
    }
    wait(250);
    ASSERT_TRUE(shows("game/belanja_buah/t_waktu_berakhir.png"));
    EXPECT_EQ(engine::store().get_int("hight_score_belanja_buah"), 30);
    wait(5);
    int stars = 0;
    for (const auto& s : shown_under("game/belanja_buah/bintang.png"))
        stars += s.box.size.width > 60;
    EXPECT_EQ(stars, 3);

    // Replayed with a lower score, the best stays.
    tap("menguji/doa/b_ulang.png");
    wait(0.6);
    EXPECT_EQ(scene_name(), "belanja_buah");
    wait(245);
    ASSERT_TRUE(shows("game/belanja_buah/t_waktu_berakhir.png"));
    EXPECT_EQ(engine::store().get_int("hight_score_belanja_buah"), 30);
    tap("menguji/doa/b_kembali.png");
    wait(0.6);
    EXPECT_EQ(scene_name(), "hp");
}

// While the shopper cheers over the basket, a tap on him reaches none of the fruit left in it.
TEST_F(FruitShopping, TheCheeringShopperTakesTheTapsOverTheBasket) {
    engine::seed_random(12);
    open(SceneId::belanja_buah);
    wait(1.5);
    const std::string wanted = target();
    std::vector<Shown> others;
    for (const auto& f : shown_under("buah/belajar/objek/"))
        if (f.picture != wanted) others.push_back(f);
    ASSERT_GE(pick_all(), 1);
    ASSERT_FALSE(others.empty());
    wait(1.2);  // the shopper stands in the middle, cheering
    lines.clear();
    for (const Shown& f : others) tap(f.box.centre());
    EXPECT_FALSE(traced("sound", "sfx/warning.mp3")) << "a fruit under the cheer answered";
}

}  // namespace
