// Pixel checks through real GL, drawn offscreen: draw order, alpha clipping, render targets.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/action.hpp"
#include "engine/button.hpp"
#include "engine/canvas.hpp"
#include "engine/clipping.hpp"
#include "engine/damage.hpp"
#include "engine/files.hpp"
#include "engine/label.hpp"
#include "engine/node.hpp"
#include "engine/render_texture.hpp"
#include "engine/renderer.hpp"
#include "engine/sprite.hpp"
#include "engine/window.hpp"
#include "support.hpp"

namespace engine {
namespace {

// The window, the folder and the error text are static and serve the whole suite; the scene
// belongs to the stage fixture. Tests share one GL context, so a test that changes the window's
// state has to put it back.
class Render : public ::testing::Test, public test::StageFixture {
protected:
    static void SetUpTestSuite() {
        // On failure the window stays null and the reason is kept in the error text; each test
        // then fails in SetUp with that reason instead of using a null window.
        window = Window::open({.width = 320, .height = 180, .offscreen = true}, &open_error);
        // The process id keeps two runs at the same time out of each other's folder.
        folder = std::filesystem::temp_directory_path() /
                 ("lirasena-render-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // Lets the tests name their pictures by bare file name.
        files().add_search_path(folder);
        // A 100 x 100 picture: opaque red left half, transparent right half.
        Image half(100, 100);
        // Only columns 0 to 49 are painted; the others keep the transparent pixels a new image
        // starts with.
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 50; ++x) half.set_pixel(x, y, {255, 0, 0, 255});
        ASSERT_TRUE(half.save_png(folder / "half.png"));
        // 40 x 20, every pixel opaque: the left half (200, 40, 0), the right (0, 40, 200).
        std::filesystem::copy_file(std::filesystem::path(LIRASENA_TEST_DATA) / "opaque.png",
                                   folder / "opaque.png");
    }
    static void TearDownTestSuite() {
        window.reset();
        std::filesystem::remove_all(folder);
    }
    void SetUp() override {
        ASSERT_NE(window, nullptr) << "no offscreen GL: " << open_error;
        stage().set_screen_size(320, 180);
    }
    // Presents first, so the capture holds the scene as it is now, with the changes made since the
    // last frame.
    Image frame() {
        window->present();
        return window->capture();
    }
    // The pixel under a scene point.
    static Color at(const Image& shot, Vec2 p) {
        // Scene y grows upward and image rows grow downward, so y is measured from the top. With
        // 1610 x 906 units shown on 320 x 180 pixels the scale is about 0.2, and the centre lands
        // near pixel (160, 90). The point has to lie inside the visible area: its right edge would
        // give column 320, one past the last.
        Rect v = stage().visible_area();
        float k = stage().pixel_scale();
        return shot.pixel(static_cast<int>((p.x - v.left()) * k),
                          static_cast<int>((v.top() - p.y) * k));
    }
    static inline std::unique_ptr<Window> window;
    static inline std::string open_error;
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
    // A child is placed in its parent's own coordinates, hence the middle of the blue layer's size
    // and not the screen's centre.
    behind->place(blue->content_size().centre(), anchor::centre);
    blue->add(behind, -1);
    Image shot = frame();
    EXPECT_EQ(at(shot, c), (Color{255, 0, 0, 255}));
    // From the centre, red reaches 50 units, green 100, blue 200 and the white strip 300, so each
    // sample lies just beyond the layer above it. At 150 the strip runs under the blue too and
    // would show there if it were drawn in front.
    EXPECT_EQ(at(shot, c + Vec2{75, 0}), (Color{0, 255, 0, 255}));
    EXPECT_EQ(at(shot, c + Vec2{150, 0}), (Color{0, 0, 255, 255}));
    EXPECT_EQ(at(shot, c + Vec2{250, 0}), (Color{255, 255, 255, 255}));
}

TEST_F(Render, ADamagedPictureDrawsNothing) {
    auto bytes = Image(50, 50).encode_png();
    // Half the bytes of a valid PNG: the header is intact and the data breaks off.
    std::ofstream(folder / "cut.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size() / 2));
    Vec2 c = stage().visible_area().centre();
    auto s = Sprite::create("cut.png");
    s->set_position(c);
    // Would make the 50 pixel picture 200 units wide, so anything drawn from it would reach the
    // sampled centre.
    s->set_scale(4);
    scene->add(s);
    EXPECT_EQ(at(frame(), c), (Color{0, 0, 0, 255}));
}

// A picture without transparency covers what lies under it, tinted too; faded, it is blended as
// any other; a picture with a transparent part shows what lies under that part.
TEST_F(Render, AnOpaquePictureCoversWhatIsUnderItAndBlendsOnceFaded) {
    Vec2 c = stage().visible_area().centre();
    scene->add(ColorLayer::create({0, 255, 0, 255}));
    auto solid = Sprite::create("opaque.png");
    // At scale 4 the picture is 160 wide and runs from 230 to 70 left of the centre. The samples
    // at 190 and 110 are the middles of its two halves; the ones at 125 and 175 to the right do
    // the same for the other picture.
    solid->set_position(c - Vec2{150, 0});
    solid->set_scale(4);
    scene->add(solid);
    auto half = Sprite::create("half.png");
    half->set_position(c + Vec2{150, 0});
    scene->add(half);
    // Allows 2 steps a channel for rounding in the blend, and leaves alpha out.
    auto near = [](Color a, Color b) {
        return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
    };
    struct Case {
        std::uint8_t opacity;
        Color tint, left, right;
    };
    // At opacity 128, red 200 becomes about 100 and green is about half of 40 plus half of the 255
    // below, near 148. A tint of 128 in red halves 200 to 100 without letting the green layer
    // through.
    const Case cases[] = {
        {255, {255, 255, 255, 255}, {200, 40, 0, 255}, {0, 40, 200, 255}},
        {128, {255, 255, 255, 255}, {100, 148, 0, 255}, {0, 148, 100, 255}},
        {255, {128, 255, 255, 255}, {100, 40, 0, 255}, {0, 40, 200, 255}},
    };
    for (const Case& k : cases) {
        solid->set_opacity(k.opacity);
        solid->set_color(k.tint);
        Image shot = frame();
        SCOPED_TRACE(std::to_string(k.opacity) + " " + std::to_string(k.tint.r));
        EXPECT_TRUE(near(at(shot, c - Vec2{190, 0}), k.left));
        EXPECT_TRUE(near(at(shot, c - Vec2{110, 0}), k.right));
        EXPECT_EQ(at(shot, c + Vec2{125, 0}), (Color{255, 0, 0, 255}));
        EXPECT_EQ(at(shot, c + Vec2{175, 0}), (Color{0, 255, 0, 255})) << "the transparent half";
    }
    EXPECT_TRUE(solid->texture()->opaque);
    EXPECT_FALSE(half->texture()->opaque);
}

TEST_F(Render, OpacityDoesNotPassToChildrenUnlessAsked) {
    Vec2 c = stage().visible_area().centre();
    auto frame_node = ColorLayer::create({0, 0, 255, 255}, {300, 300});
    frame_node->place(c, anchor::centre);
    frame_node->set_opacity(0);
    auto child = ColorLayer::create({0, 255, 0, 255}, {100, 100});
    child->place({150, 150}, anchor::centre);
    // Keeps a plain pointer to the child for its drawn opacity; the scene owns the nodes
    // meanwhile.
    Node* shown = frame_node->add(child);
    scene->add(frame_node);
    Image shot = frame();
    EXPECT_EQ(at(shot, c), (Color{0, 255, 0, 255}));
    // Inside the 300 wide frame but outside the 100 wide child, so the invisible frame leaves the
    // black background.
    EXPECT_EQ(at(shot, c + Vec2{120, 0}), (Color{0, 0, 0, 255}));
    EXPECT_EQ(shown->drawn_opacity(), 1.f);

    // Asked, the child is drawn at the frame's opacity, as its drawn opacity says.
    frame_node->set_opacity(102);
    frame_node->set_cascade_opacity(true);
    shot = frame();
    // 102 of 255 is 0.4, and 0.4 of the child's 255 green is 102. Green alone is compared, since
    // the frame now adds some blue of its own.
    EXPECT_NEAR(at(shot, c).g, 102, 2);
    EXPECT_FLOAT_EQ(shown->drawn_opacity(), 0.4f);
}

TEST_F(Render, PictureDrawsTheRightWayUp) {
    Vec2 c = stage().visible_area().centre();
    auto s = Sprite::create("half.png");
    ASSERT_EQ(s->content_size(), (Size{100, 100}));
    s->set_position(c);
    s->set_scale(3);
    scene->add(s);
    Image shot = frame();
    // The picture is 300 wide here, so the samples fall inside its red and its transparent half;
    // mirrored, they would change places.
    EXPECT_EQ(at(shot, c + Vec2{-100, 0}).r, 255);
    EXPECT_EQ(at(shot, c + Vec2{100, 0}), (Color{0, 0, 0, 255}));
}

TEST_F(Render, AlphaClipShowsContentOnlyWhereTheStencilIsOpaque) {
    Vec2 c = stage().visible_area().centre();
    {
        auto stencil = Sprite::create("half.png");
        stencil->set_scale(3);
        auto clip = ClippingNode::create(stencil);
        // Splits the stencil's two alphas: the red half at full alpha passes and the transparent
        // half at zero does not.
        clip->set_alpha_threshold(0.5f);
        clip->set_position(c);
        auto green = ColorLayer::create({0, 255, 0, 255}, {400, 400});
        // In the clip node's coordinates, whose origin is the screen's centre. The green reaches
        // 200 each way, past the stencil's 150, so the stencil alone decides what shows.
        green->place({0, 0}, anchor::centre);
        clip->add(green);
        scene->add(clip);
        Image shot = frame();
        EXPECT_EQ(at(shot, c + Vec2{-100, 0}), (Color{0, 255, 0, 255}));
        EXPECT_EQ(at(shot, c + Vec2{100, 0}), (Color{0, 0, 0, 255}));
    }
    // A hidden stencil hides what it clips.
    scene->remove_all_children();
    auto stencil = Sprite::create("half.png");
    // A stencil that draws nothing lets nothing through; it is not taken as having no stencil at
    // all.
    stencil->set_visible(false);
    auto clip = ClippingNode::create(stencil);
    clip->set_position(c);
    auto green = ColorLayer::create({0, 255, 0, 255}, {400, 400});
    green->place({0, 0}, anchor::centre);
    clip->add(green);
    scene->add(clip);
    EXPECT_EQ(at(frame(), c), (Color{0, 0, 0, 255}));
}

TEST_F(Render, NestedClipsIntersect) {
    Vec2 c = stage().visible_area().centre();
    auto outer_mask = ColorLayer::create({255, 255, 255, 255}, {200, 200});
    // Anchored by its right edge, it covers x from -200 to 0 and y from -100 to 100 around the
    // centre. The inner mask, anchored by its top, covers x from -100 to 100 and y from -200 to 0,
    // so the two share only the square from (-100, -100) to the centre.
    outer_mask->place({0, 0}, anchor::right);  // left of the centre
    auto outer = ClippingNode::create(outer_mask);
    outer->set_position(c);
    auto inner_mask = ColorLayer::create({255, 255, 255, 255}, {200, 200});
    inner_mask->place({0, 0}, anchor::top);  // below the centre
    auto inner = ClippingNode::create(inner_mask);
    auto red = ColorLayer::create({255, 0, 0, 255}, {600, 600});
    red->place({0, 0}, anchor::centre);
    inner->add(red);
    outer->add(inner);
    scene->add(outer);
    Image shot = frame();
    EXPECT_EQ(at(shot, c + Vec2{-50, -50}).r, 255);  // inside both
    EXPECT_EQ(at(shot, c + Vec2{-50, 50}).r, 0);     // inside the outer only
    EXPECT_EQ(at(shot, c + Vec2{50, -50}).r, 0);     // inside the inner only
}

TEST_F(Render, PaintedPictureKeepsStrokesAndSavesWhatIsShown) {
    auto canvas = RenderTexture::create(64, 32);
    canvas->set_position(stage().visible_area().centre());
    scene->add(canvas);
    canvas->clear({255, 255, 255, 255});
    auto dot = ColorLayer::create({0, 0, 255, 255}, {8, 8});
    dot->set_position(4, 4);
    canvas->paint(dot);
    // Carries out the first stroke in a frame of its own. The second is painted in a later frame
    // with no clear between, so the first survives only if the picture keeps its contents.
    frame();
    auto dot2 = ColorLayer::create({255, 0, 0, 255}, {8, 8});
    dot2->set_position(40, 20);
    canvas->paint(dot2);
    bool saved = false, answered = false;
    auto file = folder / "painted.png";
    // Takes away any older file, so that what is loaded below comes from this save.
    std::filesystem::remove(file);
    // The answer comes later, through references to these two locals, so the frame and the step
    // below have to run before the test returns.
    canvas->save_png(file, [&](bool ok) {
        answered = true;
        saved = ok;
    });
    frame();
    stage().step(test::frame);
    ASSERT_TRUE(answered);
    ASSERT_TRUE(saved);
    auto image = Image::load_png(file);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 64);
    // Row 0 is the top: the first dot sits near the bottom-left, the second near the top-right.
    EXPECT_EQ(image->pixel(6, 25), (Color{0, 0, 255, 255}));
    EXPECT_EQ(image->pixel(44, 8), (Color{255, 0, 0, 255}));
    EXPECT_EQ(image->pixel(30, 16), (Color{255, 255, 255, 255}));
}

// A picture of the screen's own pixels, painted from the visible area, shown back over that area
// at one texel a pixel: the same pixels, neither shifted, shrunk nor blurred.
TEST_F(Render, PaintedAreaShownBackGivesTheScreenPixels) {
    Rect v = stage().visible_area();
    auto layer = ColorLayer::create({255, 255, 255, 255});
    for (int i = 0; i < 12; ++i) {
        auto dot = ColorLayer::create({static_cast<std::uint8_t>(20 * i), 0, 200, 255}, {7, 5});
        // Odd fractions put each dot's edges at a different place within a pixel, so a shift or a
        // blur of the copy would alter some of them.
        dot->set_position(v.left() + 31.3f * i + 3.7f, v.bottom() + 17.9f * i + 1.3f);
        layer->add(dot);
    }
    scene->add(layer);
    Image before = frame();
    auto copy = RenderTexture::create(stage().screen_width(), stage().screen_height());
    copy->set_area(v);
    copy->set_pixel_exact(true);
    // Behind the white layer, which covers it, so adding the copy does not change the screen by
    // itself.
    scene->add(copy, -1);
    copy->paint(Ptr<Node>(layer));
    // The painting happens in this frame, so the layer must keep its dots until after it.
    frame();
    layer->remove_all_children();
    auto flat = Sprite::create(copy->texture());
    flat->place(v.centre(), anchor::centre);
    // The copy is as many texels wide as the screen is pixels; a scale of 1 over the pixel scale,
    // about 5, spreads them over the visible area, one texel to a pixel.
    flat->set_scale(1 / stage().pixel_scale());
    layer->add(flat);
    Image after = frame();
    ASSERT_EQ(after.rgba.size(), before.rgba.size());
    // Every byte has to match, with no tolerance.
    EXPECT_TRUE(after.rgba == before.rgba);
}

// A big picture over the whole screen at a fraction of its size goes up at the size drawn, and
// again, whole, once drawn larger; one that does not cover the screen goes up whole. Their
// colours stay where they are.
TEST_F(Render, ABigPictureGoesUpAtTheSizeItIsDrawn) {
    Image quarters(800, 400);  // 1.3 MB once decoded
    const Color colours[4] = {
        {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 800; ++x)
            quarters.set_pixel(x, y, colours[(y >= 200) * 2 + (x >= 400)]);
    ASSERT_TRUE(quarters.save_png(folder / "quarters.png"));
    Vec2 c = stage().visible_area().centre();
    // The same pixels under a second name, so the last case starts with a texture of its own that
    // has not been uploaded before.
    ASSERT_TRUE(quarters.save_png(folder / "growing.png"));
    const float screen = stage().pixel_scale();  // about 0.2 at 320 x 180
    ASSERT_LT(screen, 0.3f);
    struct Case {
        const char* picture;
        float scale, share;
    };
    Ptr<Sprite> s;
    // 800 x 400 at 2.5 covers the 1610 x 906 that shows; at 1 it does not.
    for (Case k : {Case{"quarters.png", 2.5f, 2.5f * screen}, Case{"quarters.png", 3.2f, 1},
                   Case{"growing.png", 1, 1}}) {
        // The sprite is kept between the first two cases, so the same texture is seen to grow from
        // the reduced upload to the whole one.
        if (!s || s->texture()->path() != k.picture) {
            if (s) s->remove_from_parent();
            s = Sprite::create(k.picture);
            s->set_position(c);
            scene->add(s);
        }
        s->set_scale(k.scale);
        Image shot = frame();
        SCOPED_TRACE(std::string(k.picture) + " at " + std::to_string(k.scale));
        EXPECT_NEAR(s->texture()->gpu_scale, k.share, 0.01f);
        const float scale = k.scale;
        for (int q = 0; q < 4; ++q) {
            // The middle of quarter q, measured from the centre. For 3, the lower right, it is
            // (200, -100) times the scale; at 3.2 that is (640, -320), still on screen.
            Vec2 at_quarter{(q % 2 ? 200.f : -200.f) * scale, (q / 2 ? -100.f : 100.f) * scale};
            EXPECT_EQ(at(shot, c + at_quarter), colours[q]) << "quarter " << q;
        }
    }
}

// A big texture let go is kept for the next picture of its size: that one shows its own pixels.
TEST_F(Render, BigPictureOfAKeptSizeShowsItsOwnPixels) {
    Vec2 c = stage().visible_area().centre();
    auto show = [&](Color color) {
        Image image(1024, 1024);  // 4 MB: kept when let go
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) image.set_pixel(x, y, color);
        auto sprite = Sprite::create(Texture::from_image(std::move(image)));
        sprite->place(c, anchor::centre);
        scene->add(sprite);
        Color seen = at(frame(), c);
        // With the sprite out of the scene and the local pointer gone on return, the next frame
        // can let the texture go.
        sprite->remove_from_parent();
        return seen;
    };
    // Each picture differs in colour from the one before, so pixels left over from a kept texture
    // would show.
    for (Color color : {Color{255, 0, 0, 255}, Color{0, 0, 255, 255}, Color{0, 255, 0, 255}}) {
        frame();  // the last sprite's texture goes
        EXPECT_EQ(show(color), color);
    }
}

TEST_F(Render, ArabicLabelDrawsRightToLeftOnScreen) {
    // The test is skipped on a machine without this font, since shaping and ink depend on it.
    const char* font = "/usr/share/fonts/truetype/scheherazade/Scheherazade-Regular.ttf";
    if (!std::filesystem::exists(font)) GTEST_SKIP() << "setup installs fonts-sil-scheherazade";
    auto word = Label::create("\u0628\u0650\u0633\u0652\u0645\u0650", font, 400);  // bismi
    word->set_text_color({255, 255, 255, 255});
    Vec2 c = stage().visible_area().centre();
    word->set_position(c);
    scene->add(word);
    Image shot = frame();
    // The first letter (ba) sits right of the last (mim), and both have ink on screen.
    Rect first = word->letter_box(0), last = word->letter_box(4);
    ASSERT_GT(first.size.width, 0);
    EXPECT_GT(first.centre().x, last.centre().x);
    auto ink_in = [&](Rect box) {
        // The label is neither turned nor scaled, so moving its origin is enough to take its boxes
        // into the scene.
        Vec2 origin = word->to_world_space({0, 0});
        int lit = 0;
        // Steps of 4 units are finer than a pixel, about 5 units here, so thin strokes are not
        // stepped over.
        for (float y = box.bottom(); y < box.top(); y += 4)
            for (float x = box.left(); x < box.right(); x += 4)
                if (at(shot, origin + Vec2{x, y}).r > 128) ++lit;
        return lit;
    };
    EXPECT_GT(ink_in(first), 5);
    EXPECT_GT(ink_in(last), 5);
}

// Two plain scenes, told apart by colour: old red with a blue block, new green with a yellow one.
Ptr<Scene> coloured_scene(Color ground, Color block, float block_x) {
    auto s = Scene::create();
    Rect v = stage().visible_area();
    auto bg = ColorLayer::create(ground, v.size);
    // The visible area need not begin at (0, 0), so the ground is put at its origin.
    bg->set_position(v.origin);
    s->add(bg);
    auto b = ColorLayer::create(block, {300, 300});
    b->place({block_x, v.centre().y}, anchor::centre);
    s->add(b);
    return s;
}

TEST_F(Render, EveryTransitionGoesFromTheOldSceneToTheNew) {
    using K = Transition::Kind;
    const Color red{255, 0, 0, 255}, green{0, 255, 0, 255};
    struct Case {
        const char* name;
        Transition t;
    };
    using namespace std::chrono_literals;
    const Case cases[] = {
        {"fade", Transition::fade(1s)},
        {"fade_down", Transition::fade_down(1s)},
        {"page_turn", Transition::page_turn(1s)},
        {"split_columns", Transition::split_columns(1s)},
        {"cross_fade", Transition::cross_fade(1s)},
        {"rotate_zoom", Transition::rotate_zoom(1s)},
        {"jump_zoom", Transition::jump_zoom(1s)},
    };
    const char* keep = std::getenv("LIRASENA_SHOTS");  // a folder: keep the half-way pictures
    for (const Case& c : cases) {
        Rect v = stage().visible_area();
        // Each case starts from a fresh old scene, whatever the case before left running.
        stage().run(coloured_scene(red, {0, 0, 255, 255}, v.left() + 300));
        stage().replace(coloured_scene(green, {255, 255, 0, 255}, v.right() - 300), c.t);
        stage().step(test::frame);  // the change starts at the end of this frame
        // The blocks are 300 units square and centred in height, so this corner shows plain ground
        // in both scenes.
        Vec2 corner = v.bottom_left(20);
        EXPECT_EQ(at(frame(), corner), red) << c.name << " starts on the old scene";
        EXPECT_TRUE(stage().changing());
        run_for(0.5);
        Image half = frame();
        // A picture that cannot be saved does not fail the test.
        if (keep) (void)half.save_png(std::filesystem::path(keep) / (std::string(c.name) + ".png"));
        // Half way is neither scene alone: some pixel differs from both plain scenes.
        bool mixed = false;
        for (int y = 5; y < half.height && !mixed; y += 10)
            for (int x = 5; x < half.width && !mixed; x += 10) {
                Color p = half.pixel(x, y);
                // Compared exactly, so one blended or shaded pixel, or one of the bare background,
                // is enough.
                mixed = p != red && p != green && p != Color{0, 0, 255, 255} &&
                        p != Color{255, 255, 0, 255};
            }
        bool both = false;
        // A transition that only moves pieces of the scenes can keep their colours pure and mix
        // none; there, seeing both grounds at once is the proof. The two kinds left out have to
        // pass by a mixed pixel alone.
        if (c.t.kind != K::fade && c.t.kind != K::rotate_zoom) {
            bool saw_red = false, saw_green = false;
            for (int y = 5; y < half.height; y += 10)
                for (int x = 5; x < half.width; x += 10) {
                    Color p = half.pixel(x, y);
                    // Loose limits, so that ground which is slightly shaded still counts.
                    saw_red = saw_red || (p.r > 200 && p.g < 60 && p.b < 60);
                    saw_green = saw_green || (p.g > 200 && p.r < 60 && p.b < 60);
                }
            both = saw_red && saw_green;
        }
        EXPECT_TRUE(mixed || both) << c.name << " half way shows one scene only";
        // 0.5 and 0.6 s after the first frame take the clock past the one second the transition
        // lasts.
        run_for(0.6);
        EXPECT_FALSE(stage().changing()) << c.name;
        EXPECT_EQ(at(frame(), corner), green) << c.name << " ends on the new scene";
    }
}

// Resident memory in megabytes.
double resident_mb() {
    // The line reads like "VmRSS:   20480 kB": the number is parsed after the six characters of
    // the name, and 20480 kB gives 20. Without such a line the result is 0.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
    return 0;
}

TEST_F(Render, FramesShownOneAfterAnotherDoNotPileUp) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer holds freed memory back on purpose: resident size tells nothing here.
    GTEST_SKIP() << "resident memory is measured in the plain build";
#endif
    // A busy frame: the picture over the whole screen, many times over.
    auto scene = Scene::create();
    Rect v = stage().visible_area();
    for (int i = 0; i < 40; ++i) {
        auto s = Sprite::create("half.png");
        s->set_position(v.centre());
        // The picture is 100 wide, so this makes it as wide as the visible area.
        s->set_scale(v.size.width / 100);
        scene->add(s);
    }
    stage().run(scene);
    // The first frame's loading and uploads happen before the starting value is read, so they do
    // not count as growth.
    for (int i = 0; i < 60; ++i) window->present();
    double before = resident_mb();
    for (int i = 0; i < 300; ++i) {
        // An unchanged scene would not be drawn again; turning one sprite makes each present do
        // its work.
        scene->children()[0]->set_rotation(static_cast<float>(i));
        window->present();
    }
    // One 320 x 180 frame is 230,400 bytes, so 300 frames kept in memory would come to about 66
    // MB.
    EXPECT_LT(resident_mb() - before, 8) << "300 frames shown, none read back";
    stage().end();
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(Render, ThePressUnderTheMouseIsCancelledWhenTheWindowLosesFocus) {
    auto scene = Scene::create();
    auto b = Button::create("half.png");
    b->set_position(stage().visible_area().centre());
    int clicks = 0;
    b->on_click([&clicks] { ++clicks; });
    scene->add(b);
    stage().run(scene);
    // Lets the new scene take over before the first event arrives.
    stage().step(0);
    // Sends one event the whole way: queued in SDL, read by the window's pump, then handled in a
    // stage step. The window and button data share one union, so only the part that fits the
    // event's type is filled in.
    auto push = [](Uint32 type, Uint8 window_event = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_WINDOWEVENT) {
            e.window.event = window_event;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = 160;  // the middle of the 320 x 180 window
            e.button.y = 90;
        }
        SDL_PushEvent(&e);
        window->pump();
        stage().step(test::frame);
    };
    push(SDL_MOUSEBUTTONDOWN);
    push(SDL_MOUSEBUTTONUP);
    ASSERT_EQ(clicks, 1) << "a click with the focus";

    for (Uint8 lost : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
        // Each round needs a new press, as the loss of focus ended the one before.
        push(SDL_MOUSEBUTTONDOWN);
        EXPECT_TRUE(b->pressed());
        push(SDL_WINDOWEVENT, lost);
        EXPECT_FALSE(b->pressed()) << static_cast<int>(lost);
        push(SDL_MOUSEBUTTONUP);  // the release came back after all
        // The count stays at the one click from before: a release without a live press is no
        // click.
        EXPECT_EQ(clicks, 1) << static_cast<int>(lost);
    }
    // The events are made up, and the last one marked the shared window as minimised; this takes
    // the mark off again before later tests use it.
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(window->minimised());
}

TEST_F(Render, AStillScreenIsNotDrawnAgain) {
    auto scene = Scene::create();
    auto s = Sprite::create("half.png");
    s->set_position(stage().visible_area().centre());
    scene->add(s);
    stage().run(scene);
    stage().step(0);
    EXPECT_TRUE(window->present()) << "a new scene is drawn";
    EXPECT_FALSE(window->present()) << "nothing changed";
    // Forces a drawing although nothing has changed since the last one.
    EXPECT_TRUE(window->present(Window::Redraw::always));

    // Each kind of change draws once more, then the screen is still again.
    auto painted = RenderTexture::create(20, 20);
    painted->set_position({30, 30});
    // This is itself the change that the first entry, with its empty function, checks.
    scene->add(painted);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"added", [] {}},
        {"moved",
         [&] {
             s->set_position(s->position() + Vec2{1, 0});
         }},
        {"faded", [&] { s->set_opacity(128); }},
        {"tinted",
         [&] {
             s->set_color({255, 0, 0, 255});
         }},
        {"painted on", [&] { painted->paint(Sprite::create("half.png")); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_TRUE(window->present()) << what;
        // Painting shows on the frame after its own, which no longer paints.
        bool still = !window->present() || !window->present();
        EXPECT_TRUE(still) << what << ", then still";
    }

    // An action in progress draws every frame.
    s->run(move_by({50, 0}, Seconds(1)));
    int drawn = 0;
    for (int i = 0; i < 30; ++i) {
        stage().step(1.0 / 60);
        // The result adds 1 for each frame that was drawn.
        drawn += window->present();
    }
    EXPECT_EQ(drawn, 30);
    stage().end();
}

TEST_F(Render, ShadersThatFailLeaveNoProgramOrShaderBehind) {
    using IsObject = unsigned char (*)(unsigned);
    // Looked up at run time from the current GL context, like the delete function further down.
    auto is_program = reinterpret_cast<IsObject>(SDL_GL_GetProcAddress("glIsProgram"));
    auto is_shader = reinterpret_cast<IsObject>(SDL_GL_GetProcAddress("glIsShader"));
    ASSERT_TRUE(is_program && is_shader);
    // Programs and shaders take their names from one set, so walking the names once counts both.
    // Names from 512 up are not looked at.
    auto alive = [&] {
        int n = 0;
        for (unsigned name = 1; name < 512; ++name) n += is_program(name) + is_shader(name);
        return n;
    };
    const char* vertex =
        "attribute vec2 a_position;\n"
        "void main() { gl_Position = vec4(a_position, 0.0, 1.0); }\n";
    const char* fragment =
        "precision mediump float;\n"
        "void main() { gl_FragColor = vec4(1.0); }\n";
    // Compiles alone, but reads a varying the vertex shader never writes: linking fails.
    const char* unlinked =
        "precision mediump float;\nvarying vec4 v_never_written;\n"
        "void main() { gl_FragColor = v_never_written; }\n";
    const char* broken = "this is not a shader";

    // Counted first, because the renderer's own programs are alive too; the test compares with
    // this number and not with zero.
    int before = alive();
    struct Case {
        const char *vertex, *fragment, *what;
    };
    // Together these fail at each stage: the vertex shader, the fragment shader after a good
    // vertex shader, and the link after two good ones. What was made before the failure has to be
    // deleted in each case.
    for (Case c : {Case{vertex, unlinked, "does not link"}, Case{vertex, broken, "fragment broken"},
                   Case{broken, fragment, "vertex broken"}}) {
        EXPECT_EQ(link_shaders(c.vertex, c.fragment), 0u) << c.what;
        EXPECT_EQ(alive(), before) << c.what;
    }
    unsigned program = link_shaders(vertex, fragment);
    EXPECT_NE(program, 0u);
    EXPECT_TRUE(is_program(program));
    using Delete = void (*)(unsigned);
    // The caller owns the program it was given. With it gone the count must be back at the start,
    // which shows that its two shaders are gone as well.
    reinterpret_cast<Delete>(SDL_GL_GetProcAddress("glDeleteProgram"))(program);
    EXPECT_EQ(alive(), before);
}

// Under an opaque picture over the left of the screen, a colour; over it a picture with a
// transparent half over the screen, a row of small ones, another clipped by a third, and one
// that moves over them all, which this gives back.
Ptr<Sprite> run_busy_scene() {
    auto scene = Scene::create();
    Rect v = stage().visible_area();
    scene->add(ColorLayer::create({0, 0, 255, 255}));
    auto solid = Sprite::create("opaque.png");
    solid->place(v.bottom_left(), anchor::bottom_left);
    // The 40 x 20 picture becomes as wide as the screen is high, about 906 x 453 units.
    solid->set_scale(v.size.height / 40);
    scene->add(solid);
    for (int i = 0; i < 6; ++i) {
        auto small = Sprite::create("opaque.png");
        // Centres 130 apart and pictures 40 wide, so they do not touch.
        small->set_position(v.centre() + Vec2{-400.f + 130 * static_cast<float>(i), -240});
        scene->add(small);
    }
    auto back = Sprite::create("half.png");
    back->set_position(v.centre());
    back->set_scale(v.size.width / 100);
    scene->add(back);
    auto stencil = Sprite::create("half.png");
    auto clip = ClippingNode::create(stencil);
    clip->set_position(v.centre() + Vec2{200, 0});
    clip->add(Sprite::create("half.png"));
    scene->add(clip);
    auto mover = Sprite::create("half.png");
    // The tint multiplies the picture's pure red to black, so the moving half stands out from what
    // it passes over.
    mover->set_color({0, 255, 0, 255});
    mover->set_position(v.centre() - Vec2{300, 200});
    scene->add(mover);
    stage().run(scene);
    // Makes the new scene current before anything draws the stage; the stage then keeps the nodes
    // after this function's own pointers are gone.
    stage().step(0);
    return mover;
}

// Records the stage's current frame as drawing commands, which a renderer of the test's choice can
// then draw.
Canvas drawn_stage() {
    Canvas c(stage().visible_area());
    stage().draw(c);
    return c;
}

// Added one after another to the mover: right, up, then a long step across the middle, so old and
// new places overlap in some steps and not in others.
constexpr Vec2 busy_steps[] = {{90, 0}, {0, 60}, {260, 10}};

TEST_F(Render, PartsDrawnAgainOverTheKeptFrameGiveTheWholeFramesPixels) {
    Ptr<Sprite> mover = run_busy_scene();
    Rect v = stage().visible_area();
    Renderer& renderer = window->renderer();
    int w = window->width(), h = window->height();
    Canvas first = drawn_stage();
    // Drawn whole, this is the kept frame that the first set of parts is drawn over.
    renderer.render(first, w, h, v);
    FrameRecord shown(first, v, w, h);
    for (Vec2 step : busy_steps) {
        mover->set_position(mover->position() + step);
        Canvas next = drawn_stage();
        auto parts = shown.changes_to(FrameRecord(next, v, w, h));
        // No answer, or an empty list, would leave no partial drawing to compare.
        ASSERT_TRUE(parts && !parts->empty());
        // The partial drawing has to come before the whole one: the other way round, the kept
        // frame would already hold the right pixels and the comparison would prove nothing.
        renderer.render(next, w, h, v, *parts);
        Image partly = renderer.read_screen(w, h);
        renderer.render(next, w, h, v);
        Image whole = renderer.read_screen(w, h);
        EXPECT_TRUE(partly.rgba == whole.rgba) << "after a step of " << step.x << ", " << step.y;
        shown = FrameRecord(next, v, w, h);
    }
    stage().end();
}

// A driver without a copy between framebuffers has the kept frame drawn onto the screen; one
// that cannot give a kept frame has every frame drawn whole. Either shows the frames the usual
// way shows, parts asked for or not.
TEST_F(Render, WithoutTheDriversCopyOrAKeptFrameTheFramesAreTheSame) {
    Ptr<Sprite> mover = run_busy_scene();
    Rect v = stage().visible_area();
    int w = window->width(), h = window->height();
    // Kept so that each renderer below can go through the same positions again.
    const Vec2 start = mover->position();
    std::vector<Image> expected;
    std::vector<std::vector<Rect>> parts;
    {
        Canvas c = drawn_stage();
        window->renderer().render(c, w, h, v);
        expected.push_back(window->renderer().read_screen(w, h));
        FrameRecord shown(c, v, w, h);
        for (Vec2 step : busy_steps) {
            mover->set_position(mover->position() + step);
            Canvas next = drawn_stage();
            FrameRecord now(next, v, w, h);
            // When no parts can be told the list stays empty, and is passed on like that.
            parts.push_back(shown.changes_to(now).value_or(std::vector<Rect>{}));
            window->renderer().render(next, w, h, v);
            expected.push_back(window->renderer().read_screen(w, h));
            shown = now;
        }
    }
    // The first setup keeps a frame but has no framebuffer copy; the second has no kept frame.
    for (RendererUses uses :
         {RendererUses{.framebuffer_copy = false}, RendererUses{.kept_frame = false}}) {
        SCOPED_TRACE(uses.kept_frame ? "drawn onto the screen" : "no kept frame");
        auto renderer = Renderer::create(uses);
        ASSERT_NE(renderer, nullptr);
        // Back to where the first expected picture was taken; the parts fit only if the same steps
        // follow from there.
        mover->set_position(start);
        renderer->render(drawn_stage(), w, h, v);
        EXPECT_TRUE(renderer->read_screen(w, h).rgba == expected[0].rgba);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            mover->set_position(mover->position() + busy_steps[i]);
            renderer->render(drawn_stage(), w, h, v, parts[i]);
            // There is one more picture than there are steps, as number 0 is the frame before the
            // first step.
            EXPECT_TRUE(renderer->read_screen(w, h).rgba == expected[i + 1].rgba)
                << "after step " << i + 1;
        }
    }
    stage().end();
}

}  // namespace
}  // namespace engine
