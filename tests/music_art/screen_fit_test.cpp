// On a 4:3 screen and a 20:9 one the buttons of free play, of the piano's playback and of the
// drawing's quit question lie whole on the screen, and none covers another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/inspect.hpp"
#include "engine/stage.hpp"
#include "shell/navigation.hpp"
#include "support/app_fixture.hpp"

namespace {

using shell::SceneId;

class ScreenFit : public test::AppTest {
protected:
    // Every picture named lies whole inside the visible area, and no two of them overlap.
    void expect_whole_and_apart(const std::vector<std::string>& pictures) {
        const engine::Rect v = engine::visible_area();
        auto shown = engine::shown_nodes();
        std::vector<engine::Rect> boxes;
        for (const auto& p : pictures) {
            const engine::ShownNode* n = engine::find_shown(shown, p);
            ASSERT_TRUE(n) << p;
            EXPECT_GE(n->box.left(), v.left()) << p;
            EXPECT_LE(n->box.right(), v.right()) << p;
            EXPECT_GE(n->box.bottom(), v.bottom()) << p;
            EXPECT_LE(n->box.top(), v.top()) << p;
            for (size_t i = 0; i < boxes.size(); ++i)
                EXPECT_FALSE(n->box.intersects(boxes[i])) << p << " over " << pictures[i];
            boxes.push_back(n->box);
        }
    }
};

const std::pair<int, int> kScreens[] = {{1024, 768}, {1280, 1024}, {1600, 720}};

TEST_F(ScreenFit, FreePlaysSongMenuEndsShortOfTheBackButton) {
    for (auto [w, h] : kScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::stage().set_screen_size(w, h);
        open(SceneId::main_bebas);
        wait(1);
        expect_whole_and_apart({"asset_piano/all/main_bebas/menu_lagu/b_lagu.png",
                                "asset_piano/id/main_bebas/b_kembali.png"});
    }
}

// The lesson's demo plays on the playback overlay: its eight big keys hang whole below the top
// edge between the reload and close buttons, and the drums below stand clear of them.
TEST_F(ScreenFit, ThePlaybacksBigKeysStandWholeBetweenItsButtonsAndAboveTheDrums) {
    for (auto [w, h] : kScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::stage().set_screen_size(w, h);
        open(SceneId::belajar_piano);
        tap("asset_piano/all/belajar/stage_lagu/5.png");
        tap("asset_piano/all/belajar/b_play.png");
        wait(1);
        std::vector<std::string> pictures{"asset_piano/all/main_bebas/play/b_reload.png",
                                          "asset_piano/all/main_bebas/play/b_close.png",
                                          "asset_piano/all/main_bebas/play/drum/tom1.png",
                                          "asset_piano/all/main_bebas/play/drum/tom2.png"};
        for (int i = 0; i < 8; ++i)
            pictures.push_back("asset_piano/all/piano/" + std::to_string(i) + ".png");
        expect_whole_and_apart(pictures);
    }
}

TEST_F(ScreenFit, TheDrawingsQuitQuestionKeepsBothAnswersOnScreen) {
    for (auto [w, h] : kScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::stage().set_screen_size(w, h);
        open(SceneId::drawing);
        wait(1);
        const engine::Vec2 c = engine::visible_area().centre();
        engine::stage().touch_began(0, c);
        wait(0.1);
        engine::stage().touch_moved(0, c + engine::Vec2{200, 80});
        wait(0.1);
        engine::stage().touch_ended(0, c + engine::Vec2{200, 80});
        wait(0.5);
        back_key();
        wait(0.5);
        expect_whole_and_apart({"drawing/quit/b_tidak.png", "drawing/quit/b_simpan.png"});
    }
}

}  // namespace
