// On a 4:3 screen, which shows the design's full height: the backgrounds still reach both
// edges, and what the child must tap is not cut off at the sides.
#include <gtest/gtest.h>

#include "action_support.hpp"

namespace {

using shell::SceneId;

class NarrowScreen : public test::ActionTest {
protected:
    void open_narrow(SceneId id) {
        engine::stage().set_screen_size(1024, 768);
        open(id);
        wait(1);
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

    open_narrow(SceneId::game_eskrim);
    tap("game/game_eskrim/stage/0.png");
    wait(1);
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

}  // namespace
