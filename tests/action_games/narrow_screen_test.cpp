// On a 4:3 screen, which shows the design's full height: the backgrounds still reach both
// edges, and what the child must tap is not cut off at the sides.
#include <gtest/gtest.h>

#include "action_support.hpp"
#include "support/screen_shapes.hpp"

namespace {

using shell::SceneId;

class NarrowScreen : public test::ActionTest {
protected:
    void open_narrow(SceneId id) {
        engine::stage().set_screen_size(1024, 768);
        open(id);
        wait(1);
    }
    // The ice-cream shop at its first level, `settle` seconds after the level is tapped.
    void open_first_ice_cream_level(double settle) {
        open(SceneId::game_eskrim);
        wait(1);
        tap("game/game_eskrim/stage/0.png");
        wait(settle);
    }
    // The shown pictures `picture` cover the visible area from its bottom to its top.
    static void covers_height(const std::string& picture) {
        const engine::Rect seen = engine::visible_area();
        const auto shown = shown_under(picture);
        ASSERT_FALSE(shown.empty()) << picture;
        for (const auto& s : shown) {
            EXPECT_LE(s.box.bottom(), seen.bottom()) << picture;
            EXPECT_GE(s.box.top(), seen.top()) << picture;
        }
    }
};

TEST_F(NarrowScreen, BackgroundsReachTopAndBottom) {
    open_narrow(SceneId::game_lion_run);
    covers_height("game/lion_run/bg.png");

    engine::stage().set_screen_size(1024, 768);
    open_first_ice_cream_level(1);
    covers_height("game/game_eskrim/bg.png");
}

TEST_F(NarrowScreen, TheRiceBowlLiesInside) {
    open_narrow(SceneId::game_memasak);
    const engine::Rect seen = engine::visible_area();
    const auto bowl = shown_under("game/game_memasak/mangkuk.png");
    ASSERT_EQ(bowl.size(), 1u);
    EXPECT_GE(bowl[0].box.left(), seen.left());
    EXPECT_LE(bowl[0].box.right(), seen.right());
}

// The score and the best score stand right after their plates, on the plates' rows, at every
// screen shape, and the ice-cream counter stands on the bottom edge with the awning above it.
TEST_F(NarrowScreen, NumbersBesideTheirPlatesAndTheCounterOnTheFloor) {
    struct Plates {
        SceneId scene;
        const char* score;
        const char* best;
    };
    const Plates games[] = {
        {SceneId::game_lion_run, "game/lion_run/b_score.png", "game/lion_run/b_best_score.png"},
        {SceneId::FN_GameScene, "game/fruit/bar_score.png", "game/fruit/bar_best_score.png"},
    };
    test::at_every_screen_shape([&] {
        for (const Plates& g : games) {
            open(g.scene);
            wait(1);
            auto shown = engine::shown_nodes();
            // The numbers are the first two texts: the score, then the best score.
            std::vector<engine::Rect> numbers;
            for (const auto& n : shown)
                if (n.node->describe().kind == "text") numbers.push_back(n.box);
            ASSERT_GE(numbers.size(), 2u);
            const char* plates[] = {g.score, g.best};
            for (size_t i = 0; i < 2; ++i) {
                auto plate = shown_under(plates[i]);
                ASSERT_EQ(plate.size(), 1u) << plates[i];
                const engine::Rect p = plate[0].box, number = numbers[i];
                EXPECT_GE(number.left(), p.right()) << plates[i];
                EXPECT_LE(number.left(), p.right() + 20) << plates[i];
                EXPECT_NEAR(number.centre().y, p.centre().y, p.size.height / 2) << plates[i];
            }
        }
        open_first_ice_cream_level(1);
        const auto counter = shown_under("game/game_eskrim/box_es.png");
        const auto awning = shown_under("game/game_eskrim/atap.png");
        ASSERT_EQ(counter.size(), 1u);
        ASSERT_EQ(awning.size(), 1u);
        EXPECT_NEAR(counter[0].box.bottom(), engine::visible_area().bottom(), 1);
        EXPECT_GE(awning[0].box.bottom(), counter[0].box.top() - 1);
        EXPECT_LE(awning[0].box.top(), engine::visible_area().top());
    });
}

// A scoop tapped on the counter lands on the customer's cone, and the customer's face shows
// above the counter, at every screen shape: the counter stands on the bottom edge, the
// customer in the door, and the two lie nearer together on a wide screen.
TEST_F(NarrowScreen, TheScoopLandsOnTheConeAndTheCustomerShowsAboveTheCounter) {
    test::at_every_screen_shape([&] {
        open_first_ice_cream_level(2);
        const auto counter = shown_under("game/game_eskrim/box_es.png");
        const auto face = shown_under("game/game_eskrim/hewan/");
        ASSERT_EQ(counter.size(), 1u);
        ASSERT_FALSE(face.empty());
        for (const auto& part : face) {
            if (!part.picture.ends_with("face.png")) continue;
            EXPECT_GT(part.box.centre().y, counter[0].box.top()) << part.picture;
        }

        // The bubble shows the flavour wanted ("s_N.png"); its scoop is "centong_N.png".
        std::string wanted;
        for (const auto& s : shown_under("game/game_eskrim/s_")) wanted = s.picture;
        ASSERT_FALSE(wanted.empty());
        const std::string flavour = wanted.substr(wanted.rfind('_') + 1);
        tap("game/game_eskrim/centong_" + flavour);
        wait(0.95);
        const auto scoop = shown_under("game/game_eskrim/centong_" + flavour);
        const auto cone = shown_under("game/game_eskrim/wadah.png");
        ASSERT_EQ(scoop.size(), 1u);
        ASSERT_EQ(cone.size(), 1u);
        const engine::Rect c = cone[0].box, s = scoop[0].box;
        EXPECT_NEAR(s.centre().x, c.centre().x, c.size.width / 2);
        EXPECT_GE(s.bottom(), c.centre().y);
        EXPECT_LE(s.bottom(), c.top() + 50);
    });
}

// The end panel of the fruit, runner and match-three games stands clear of the plates and bar
// at the top, whose foot comes nearer the middle on a wide screen, and wholly on the screen.
TEST_F(NarrowScreen, TheEndPanelStandsBelowThePlatesAtTheTop) {
    struct Game {
        SceneId scene;
        const char* lowest_at_top;
        double seconds;  // untouched, the game has ended by then
    };
    const Game games[] = {{SceneId::game_lion_run, "game/lion_run/b_best_score.png", 60},
                          {SceneId::FN_GameScene, "game/fruit/bar_best_score.png", 60},
                          {SceneId::tigaMatchGameScene, "game/game_3_match/bar_time/bar.png", 200}};
    test::at_every_screen_shape([&] {
        for (const Game& g : games) {
            open(g.scene);
            wait(1);
            tap("game/fruit/tutor/b_lanjut.png");
            wait(g.seconds);
            const auto panel = shown_under("game/fruit/result/bar.png");
            const auto plate = shown_under(g.lowest_at_top);
            ASSERT_EQ(panel.size(), 1u) << g.lowest_at_top;
            ASSERT_EQ(plate.size(), 1u) << g.lowest_at_top;
            EXPECT_LE(panel[0].box.top(), plate[0].box.bottom()) << g.lowest_at_top;
            EXPECT_GE(panel[0].box.bottom(), engine::visible_area().bottom()) << g.lowest_at_top;
        }
    });
}

}  // namespace
