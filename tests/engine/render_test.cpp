// Pixel checks through real GL, drawn offscreen: draw order, alpha clipping, render targets.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/canvas.hpp"
#include "engine/files.hpp"
#include "engine/node.hpp"
#include "engine/sprite.hpp"
#include "engine/window.hpp"
#include "support.hpp"

namespace engine {
namespace {

class Render : public ::testing::Test, public test::StageFixture {
protected:
    static void SetUpTestSuite() {
        std::string error;
        window = Window::open({.width = 320, .height = 180, .offscreen = true}, &error).release();
        folder = std::filesystem::temp_directory_path() / "lirasena-render-test";
        std::filesystem::create_directories(folder);
        files().add_search_path(folder);
        // A 100 x 100 picture: opaque red left half, transparent right half.
        Image half(100, 100);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 50; ++x) half.set_pixel(x, y, {255, 0, 0, 255});
        ASSERT_TRUE(half.save_png(folder / "half.png"));
    }
    static void TearDownTestSuite() {
        delete window;
        window = nullptr;
    }
    void SetUp() override {
        if (!window) GTEST_SKIP() << "no offscreen GL here";
        stage().set_screen_size(320, 180);
    }
    Image frame() {
        window->present();
        return window->capture();
    }
    // The pixel under a scene point.
    static Color at(const Image& shot, Vec2 p) {
        Rect v = stage().visible_area();
        float k = stage().pixel_scale();
        return shot.pixel(static_cast<int>((p.x - v.left()) * k),
                          static_cast<int>((v.top() - p.y) * k));
    }
    static inline Window* window = nullptr;
    static inline std::filesystem::path folder;
};

TEST_F(Render, LaterSiblingsAndHigherZDrawOnTop) {
    Vec2 c = stage().visible_area().centre();
    auto blue = ColorLayer::create({0, 0, 255, 255}, {400, 400});
    blue->place(c, anchor::centre);
    auto green = ColorLayer::create({0, 255, 0, 255}, {200, 200});
    green->place(c, anchor::centre);
    auto red = ColorLayer::create({255, 0, 0, 255}, {100, 100});
    red->place(c, anchor::centre);
    scene->add(red, 1);  // added first but higher z: on top
    scene->add(blue);
    scene->add(green);
    // A child at negative z draws behind its parent.
    auto behind = ColorLayer::create({255, 255, 255, 255}, {600, 50});
    behind->place(blue->content_size().centre(), anchor::centre);
    blue->add(behind, -1);
    Image shot = frame();
    EXPECT_EQ(at(shot, c), (Color{255, 0, 0, 255}));
    EXPECT_EQ(at(shot, c + Vec2{75, 0}), (Color{0, 255, 0, 255}));
    EXPECT_EQ(at(shot, c + Vec2{150, 0}), (Color{0, 0, 255, 255}));
    EXPECT_EQ(at(shot, c + Vec2{250, 0}), (Color{255, 255, 255, 255}));
}

TEST_F(Render, OpacityDoesNotPassToChildrenUnlessAsked) {
    Vec2 c = stage().visible_area().centre();
    auto frame_node = ColorLayer::create({0, 0, 255, 255}, {300, 300});
    frame_node->place(c, anchor::centre);
    frame_node->set_opacity(0);
    auto child = ColorLayer::create({0, 255, 0, 255}, {100, 100});
    child->place({150, 150}, anchor::centre);
    frame_node->add(child);
    scene->add(frame_node);
    Image shot = frame();
    EXPECT_EQ(at(shot, c), (Color{0, 255, 0, 255}));
    EXPECT_EQ(at(shot, c + Vec2{120, 0}), (Color{0, 0, 0, 255}));
}

TEST_F(Render, PictureDrawsTheRightWayUp) {
    Vec2 c = stage().visible_area().centre();
    auto s = Sprite::create("half.png");
    ASSERT_EQ(s->content_size(), (Size{100, 100}));
    s->set_position(c);
    s->set_scale(3);
    scene->add(s);
    Image shot = frame();
    EXPECT_EQ(at(shot, c + Vec2{-100, 0}).r, 255);
    EXPECT_EQ(at(shot, c + Vec2{100, 0}), (Color{0, 0, 0, 255}));
}

}  // namespace
}  // namespace engine
