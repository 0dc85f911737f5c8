// The ice-cream shop played by tapping what each customer asks for, read from the speech
// bubble: levels 1, 3, 6 and 8 to their level-up panel, with the coins and the unlocked levels
// kept across a restart. The orders' rules apart.
#include <gtest/gtest.h>

#include "action_games/ice_cream_orders.hpp"
#include "action_support.hpp"
#include "engine/random.hpp"
#include "engine/store.hpp"
#include "shell/wallet.hpp"

namespace {

using action_games::IceCreamOrder;
using action_games::Serving;
using shell::SceneId;

const std::string kDir = "game/game_eskrim/";

TEST(IceCreamOrders, EachLevelAsksForWhatItShould) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        engine::seed_random(seed);
        for (int level = 1; level <= 10; ++level) {
            const IceCreamOrder o = IceCreamOrder::draw(level);
            EXPECT_EQ(o.milk != 0, level >= 3) << level;
            EXPECT_EQ(o.sprinkles != 0, level >= 6) << level;
            EXPECT_EQ(o.fruit != 0, level >= 8) << level;
            EXPECT_GE(o.flavour, 0);
            EXPECT_LE(o.flavour, 4);
            EXPECT_GE(o.animal, 0);
            EXPECT_LE(o.animal, 5);
        }
    }
}

TEST(IceCreamOrders, AnOrderIsServedInTurnAndARightTapCountsOnce) {
    Serving s({.flavour = 2, .milk = 1, .sprinkles = 1, .fruit = 2});
    EXPECT_EQ(s.milk(1), Serving::Tap::wrong) << "the flavour comes first";
    EXPECT_EQ(s.scoop(3), Serving::Tap::wrong);
    EXPECT_EQ(s.scoop(2), Serving::Tap::right);
    EXPECT_EQ(s.scoop(2), Serving::Tap::ignored) << "a second tap on the scoop serves nothing";
    EXPECT_EQ(s.milk(2), Serving::Tap::wrong);
    EXPECT_EQ(s.milk(1), Serving::Tap::right);
    EXPECT_EQ(s.milk(1), Serving::Tap::wrong) << "the milk is on the cone already";
    EXPECT_EQ(s.sprinkles(), Serving::Tap::right);
    EXPECT_EQ(s.sprinkles(), Serving::Tap::ignored);
    EXPECT_EQ(s.fruit(1), Serving::Tap::wrong);
    EXPECT_FALSE(s.done());
    EXPECT_EQ(s.fruit(2), Serving::Tap::right);
    EXPECT_TRUE(s.done());
    EXPECT_EQ(s.fruit(2), Serving::Tap::ignored);

    Serving plain({.flavour = 0});
    EXPECT_EQ(plain.scoop(0), Serving::Tap::right);
    EXPECT_TRUE(plain.done());
}

class IceCreamShop : public test::ActionTest {
protected:
    // What the bubble asks for now: its one shown picture among the order pictures.
    std::string wanted() {
        for (const auto& s : shown_under(kDir)) {
            const std::string& p = s.picture;
            if (p.rfind(kDir + "s_", 0) == 0 || p.rfind(kDir + "btl_", 0) == 0 ||
                p.rfind(kDir + "buah_", 0) == 0) {
                // The bubble's picture lies inside the bubble.
                for (const auto& b : shown_under(kDir + "alas_dialog.png"))
                    if (b.box.contains(s.box.centre())) return p;
            }
        }
        return {};
    }
    // Serves one customer by tapping what the bubble shows, step by step.
    void serve(bool with_mistakes) {
        wait(1.2);
        std::string order = wanted();
        ASSERT_EQ(order.rfind(kDir + "s_", 0), 0u) << order;
        const char flavour = order[order.size() - 5];
        if (with_mistakes) {
            const char other = flavour == '0' ? '1' : '0';
            tap(kDir + "centong_" + other + ".png");
            wait(1);
            EXPECT_TRUE(traced("sound", "sfx/lose_0.mp3"));
        }
        tap(kDir + "centong_" + flavour + ".png");
        tap(kDir + "centong_" + flavour + ".png");  // again while it flies: nothing more
        wait(1.6);
        for (int step = 0; step < 3; ++step) {
            order = wanted();
            if (order.empty() || order.rfind(kDir + "s_", 0) == 0) break;
            tap(order);
            wait(order.find("buah_") != std::string::npos ? 1.5 : 5);
        }
    }
    // Plays `level` from the stage panel to its level-up panel.
    void play_level(int level) {
        const int customers = action_games::customers_per_level[static_cast<size_t>(level - 1)];
        tap(kDir + "stage/" + std::to_string(level - 1) + ".png");
        const int coins = shell::coins();
        for (int c = 0; c < customers; ++c) {
            serve(c == 0);
            wait(1.2);
            EXPECT_TRUE(shows("partikel/petasan/roket.png") || shows("partikel/petasan/ledak.png"))
                << "level " << level << ", customer " << c << ": the fireworks of a served order";
            EXPECT_EQ(shell::coins(), coins + 5 * (c + 1));
            wait(c + 1 < customers ? 7 : 6);
        }
        EXPECT_TRUE(shows("game/memory/result/bar.png")) << "level " << level;
        EXPECT_TRUE(shows(kDir + "bg.png")) << "the shop's room stands behind the panel";
        EXPECT_TRUE(traced("sound", "sfx/levelup.mp3"));
        EXPECT_EQ(engine::store().get_int("unlck_lvl" + std::to_string(level + 1) + "_game_eskrim"),
                  1);
        // It says which level is done, and its button shows the level grid it returns to.
        EXPECT_TRUE(shows("Level " + std::to_string(level) + " selesai!")) << level;
        EXPECT_FALSE(shows("game/memory/result/b_kembali.png")) << "no house";
        tap(kDir + "b_stage.png");
        wait(0.2);
        EXPECT_TRUE(shows(kDir + "stage/t.png"));
    }
};

TEST_F(IceCreamShop, LevelsOneThreeSixAndEightServedToTheirEndKeepCoinsAndUnlocks) {
    engine::seed_random(17);
    ads_on();
    engine::store().set_int("coin", 3);
    open(SceneId::game_eskrim);
    EXPECT_TRUE(shows(kDir + "stage/0.png"));
    EXPECT_FALSE(shows(kDir + "stage/1.png")) << "level 2 is locked";
    EXPECT_TRUE(shows(kDir + "stage/lock.png"));
    play_level(1);
    EXPECT_TRUE(host_called("log_FB_ui c_stage-gameeskrim"));
    EXPECT_EQ(host_count("show_interAds"), 1);
    EXPECT_TRUE(shows(kDir + "stage/1.png")) << "level 2 opens";

    // Levels 3, 6 and 8, as if the levels before them had been played.
    for (int level : {3, 6, 8}) {
        engine::store().set_int("unlck_lvl" + std::to_string(level) + "_game_eskrim", 1);
        back_key();
        wait(0.6);
        open(SceneId::game_eskrim);
        play_level(level);
    }
    const int coins = 3 + 5 * (4 + 5 + 6 + 7);
    EXPECT_EQ(shell::coins(), coins);

    // A restart keeps the coins and the open levels.
    open(SceneId::game_eskrim);
    for (int level : {1, 2, 3, 4, 6, 7, 8, 9})
        EXPECT_TRUE(shows(kDir + "stage/" + std::to_string(level - 1) + ".png")) << level;
    EXPECT_FALSE(shows(kDir + "stage/4.png"));
    tap(kDir + "stage/0.png");
    wait(0.5);
    EXPECT_TRUE(shows(std::to_string(coins)));
}

TEST_F(IceCreamShop, LeavingDuringTheFireworksRemovesThemAndTheStageBackGoesToTheMenu) {
    engine::seed_random(2);
    open(SceneId::game_eskrim);
    tap(kDir + "stage/0.png");
    serve(false);
    wait(1.2);
    ASSERT_TRUE(shows("partikel/petasan/roket.png") || shows("partikel/petasan/ledak.png"));
    tap("multi_tombol/b_back.png");
    wait(0.6);
    EXPECT_EQ(scene_name(), "game_eskrim");
    EXPECT_FALSE(shows("partikel/petasan/roket.png"));
    EXPECT_TRUE(shows(kDir + "stage/t.png"));
    tap("multi_tombol/b_back.png");
    wait(0.6);
    EXPECT_EQ(scene_name(), "hp");
}

TEST_F(IceCreamShop, LeavingWhileACustomerComesInReachesNoCustomer) {
    // The customer's entrance is due a second after the door opens; back is pressed before,
    // and the entrance falls inside the fade out.
    open(SceneId::game_eskrim);
    tap(kDir + "stage/0.png");
    wait(0.8);
    tap("multi_tombol/b_back.png");
    wait(1);
    EXPECT_EQ(scene_name(), "game_eskrim");
    EXPECT_TRUE(shows(kDir + "stage/t.png"));
}

}  // namespace
