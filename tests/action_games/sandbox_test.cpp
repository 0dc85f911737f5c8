// The character sandbox played by taps and drags: things and animals placed and dragged, a
// locked character's notice, and the road through the coin shop and a capsule back here,
// where the new character can be placed.
#include <gtest/gtest.h>

#include "action_support.hpp"
#include "engine/random.hpp"
#include "engine/store.hpp"
#include "shell/globals.hpp"

namespace {

using shell::SceneId;

const std::string kDir = "game/lorimba/";

class Sandbox : public test::ActionTest {
protected:
    void open_picker() {
        tap(kDir + "ui/b_p_char.png");
        wait(2.5);  // the icons pop in
    }
    void tab(int t) {
        const std::string base = kDir + "menu_selection/b_s_item_" + std::to_string(t);
        if (shows(base + ".png")) tap(base + ".png");
        wait(0.2);
    }
    engine::Rect box_of(const std::string& picture) {
        auto s = shown_under(picture);
        EXPECT_FALSE(s.empty()) << picture;
        return s.empty() ? engine::Rect{} : s.back().box;
    }
};

TEST_F(Sandbox, ThingsAndAnimalsArePlacedAndDraggedButNotWhileThePickerIsOpen) {
    open(SceneId::game_lo_1);
    EXPECT_FALSE(shows(kDir + "menu_selection/bar.png"));
    open_picker();
    EXPECT_TRUE(shows(kDir + "menu_selection/b_s_item_2_c.png")) << "it opens on the things";
    tap(kDir + "objek/icon/6.png");
    wait(0.5);
    EXPECT_FALSE(shows(kDir + "menu_selection/bar.png"));
    EXPECT_TRUE(traced("log", "item_yg_dibuat 46"));
    const engine::Vec2 centre = engine::visible_area().centre();
    EXPECT_NEAR(box_of(kDir + "objek/6.png").centre().x, centre.x, 1);
    drag(centre, centre - engine::Vec2{400, 200});
    EXPECT_NEAR(box_of(kDir + "objek/6.png").centre().x, centre.x - 400, 1);

    open_picker();
    tab(1);
    tap(kDir + "hewan/icon/3.png");
    wait(0.5);
    EXPECT_TRUE(shows(kDir + "hewan/3.png"));
    // With the picker open nothing in the world moves; the back key closes it.
    open_picker();
    drag(centre - engine::Vec2{400, 200}, centre + engine::Vec2{300, 0});
    back_key();
    EXPECT_EQ(scene_name(), "game_lo_1");
    EXPECT_FALSE(shows(kDir + "menu_selection/bar.png"));
    EXPECT_NEAR(box_of(kDir + "objek/6.png").centre().x, centre.x - 400, 1);

    // Placing a placed thing again brings it back to the middle.
    open_picker();
    tab(2);
    tap(kDir + "objek/icon/6.png");
    wait(0.5);
    EXPECT_EQ(shown_under(kDir + "objek/6.png").size(), 1u);
    EXPECT_NEAR(box_of(kDir + "objek/6.png").centre().x, centre.x, 1);

    back_key();
    wait(0.6);
    EXPECT_EQ(scene_name(), "hp");
}

// The thing placed last stands in front, also of one dragged before it; the one dragged now
// comes to the front in its turn.
TEST_F(Sandbox, TheNewestAndTheDraggedThingStandInFront) {
    open(SceneId::game_lo_1);
    const engine::Vec2 centre = engine::visible_area().centre();
    auto drawn_before = [this](const std::string& a, const std::string& b) {
        auto shown = shown_under(kDir + "objek/");
        auto at = [&](const std::string& p) {
            for (size_t i = 0; i < shown.size(); ++i)
                if (shown[i].picture == p) return static_cast<int>(i);
            ADD_FAILURE() << "not shown: " << p;
            return -1;
        };
        return at(kDir + a) < at(kDir + b);
    };
    open_picker();
    tap(kDir + "objek/icon/6.png");
    wait(0.5);
    drag(centre, centre + engine::Vec2{400, 0});
    open_picker();
    tap(kDir + "objek/icon/7.png");
    wait(0.5);
    EXPECT_TRUE(drawn_before("objek/6.png", "objek/7.png"));
    drag(centre + engine::Vec2{400, 0}, centre + engine::Vec2{300, 0});
    EXPECT_TRUE(drawn_before("objek/7.png", "objek/6.png"));
}

TEST_F(Sandbox, ThroughTheShopAndACapsuleBackWithANewCharacterToPlace) {
    engine::seed_random(6);
    engine::store().set_int("coin", 450);
    open(SceneId::game_lo_1);
    open_picker();
    tab(0);
    // Not owned: the lock notice, and nothing placed.
    tap("varezozu/selection/2.png");
    EXPECT_TRUE(traced("sound", "sfx/notif/notif.mp3"));
    wait(0.6);
    EXPECT_TRUE(shows("varezozu/selection/notif/lock.png"));
    wait(3.4);
    EXPECT_FALSE(shows("varezozu/selection/notif/lock.png"));
    EXPECT_FALSE(shows("char/2/head.png"));

    tap("varezozu/b_shop.png");
    wait(0.6);
    ASSERT_EQ(scene_name(), "toko");
    EXPECT_EQ(varezozu::Globals::from_menu, 1);
    tap("varezozu/shop/item_anak/0.png");
    wait(0.6);
    ASSERT_EQ(scene_name(), "open_gacha");
    tap("Gacha/0.png");
    wait(4.3);
    tap(engine::Vec2{100, 100});
    wait(0.6);
    ASSERT_EQ(scene_name(), "game_lo_1");
    EXPECT_EQ(engine::store().get_int("coin"), 250);

    int won = -1;
    for (int c = 0; c <= 5; ++c)
        if (engine::store().get_int("status_karakter_" + std::to_string(c)) == 1) won = c;
    ASSERT_GE(won, 0);
    open_picker();
    tab(0);
    tap("varezozu/selection/" + std::to_string(won) + ".png");
    wait(0.5);
    EXPECT_TRUE(shows("char/" + std::to_string(won) + "/head.png"))
        << "the new character stands in the world";
    EXPECT_FALSE(shows("varezozu/selection/notif/lock.png"));
}

}  // namespace
