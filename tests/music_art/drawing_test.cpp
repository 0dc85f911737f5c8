// Free drawing and the gallery, drawn through real GL offscreen: flattening keeps every pixel,
// saved drawings reach the gallery and survive a restart, a folder that cannot be written
// loses nothing, and the scene opens quickly with all its stamps.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "engine/button.hpp"
#include "engine/image.hpp"
#include "engine/window.hpp"
#include "music_art/drawing_rules.hpp"
#include "music_art/galeri.hpp"
#include "shell/navigation.hpp"
#include "support/app_fixture.hpp"
#include "support/play_to_end.hpp"

namespace {

using engine::Vec2;
using shell::SceneId;
namespace fs = std::filesystem;

// Each entry's red value is its own index, so reading index 15 back as 15 shows that entries are
// matched by their element name c15. The fallback covers the palette as a whole: the second broken
// document has a complete c0, and index 0 is still expected to be the built-in colour, because the
// other fifteen entries are missing.
TEST(DrawingRules, ABrokenOrIncompletePaletteGivesTheBuiltInColours) {
    auto full = kit::XmlDocument::parse([] {
        std::string xml = "<w>";
        for (int i = 0; i < 16; ++i)
            xml += "<c" + std::to_string(i) + " r=\"" + std::to_string(i) + "\" g=\"1\" b=\"2\"/>";
        return xml + "</w>";
    }());
    auto read = music_art::read_brush_colours(full);
    EXPECT_EQ(read[15].r, 15);
    EXPECT_EQ(read[15].b, 2);
    for (const char* broken :
         {"<w", "<w><c0 r=\"1\" g=\"2\" b=\"3\"/></w>", "<w><c0 r=\"300\" g=\"2\" b=\"3\"/></w>"}) {
        auto colours = music_art::read_brush_colours(kit::XmlDocument::parse(broken));
        EXPECT_EQ(colours[0].r, catalog::brush_colours[0].r) << broken;
        EXPECT_EQ(colours[15].g, catalog::brush_colours[15].g) << broken;
    }
}

TEST(DrawingRules, SliderScalesAndTheFlattenCount) {
    // The scale is the percentage divided by 100, with a floor of 0.1: 55 gives 0.55, while 5
    // would give 0.05 and is raised to 0.1.
    for (auto [percent, scale] :
         {std::pair{5.0f, 0.1f}, {10.0f, 0.1f}, {55.0f, 0.55f}, {100.0f, 1.0f}})
        EXPECT_FLOAT_EQ(music_art::stamp_scale(percent), scale) << percent;
    // The count is static and outlives a test, so each part starts from a reset; lifts left over
    // from another test would move the numbers below.
    music_art::FlattenCount::reset();
    int lifts = 0;
    while (!music_art::FlattenCount::lifted(0)) ++lifts;
    // The loop counts only the lifts that answered false, seven of them; the call that ended it is
    // the eighth, hence the + 1.
    EXPECT_EQ(lifts + 1, 8);  // the eighth brush stroke reaches 16
    music_art::FlattenCount::reset();
    // Mode 3 fills the count more slowly than mode 0: fourteen lifts pass and the fifteenth
    // answers true.
    for (int i = 0; i < 14; ++i) EXPECT_FALSE(music_art::FlattenCount::lifted(3));
    EXPECT_TRUE(music_art::FlattenCount::lifted(3));
    music_art::FlattenCount::reset();
    // These modes must neither trigger a flattening nor add to the count, so the count is checked
    // as well as the answers.
    for (int mode : {1, 2, 4, 5}) EXPECT_FALSE(music_art::FlattenCount::lifted(mode));
    EXPECT_EQ(music_art::FlattenCount::count(), 0);
}

class Drawing : public test::AppTest {
protected:
    // Returns false when no offscreen window can be had, and the callers then skip instead of
    // failing. The stage is given the same size as the window, so it must run before a scene is
    // opened.
    bool open_window(int width, int height) {
        std::string error;
        window_ =
            engine::Window::open({.width = width, .height = height, .offscreen = true}, &error);
        if (!window_) return false;
        engine::stage().set_screen_size(width, height);
        return true;
    }
    // The base teardown runs first, while the window and its GL context still exist; closing the
    // window earlier would leave it to clean up without them.
    void TearDown() override {
        AppTest::TearDown();
        window_.reset();
    }
    // Frames as the app runs them: stepped and drawn.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::stage().step(1.0 / 60);
            window_->present();
        }
    }
    // Draws once more without stepping, so the capture shows the current state and no animation
    // advances between the last frame and the picture.
    engine::Image screen() {
        window_->present();
        return window_->capture();
    }
    // Puts one frame between touch events, so the scene handles each move separately. With 12
    // steps that is 14 frames: one for the touch, twelve for the moves, one for the lift. The cast
    // matters: whole-number division would give 0 for every step but the last.
    void stroke(Vec2 from, Vec2 to, int steps = 12) {
        auto& s = engine::stage();
        s.touch_began(0, from);
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            s.touch_moved(0, from + (to - from) * (static_cast<float>(i) / steps));
            frames(1);
        }
        s.touch_ended(0, to);
        frames(1);
    }
    // Down and up each get a frame of their own, so a press costs two frames. It draws through
    // window_, so the test must have opened a window first.
    void press(Vec2 at) {
        engine::stage().touch_began(0, at);
        frames(1);
        engine::stage().touch_ended(0, at);
        frames(1);
    }
    // A failed ASSERT here leaves only this helper, not the test that called it; the test goes on
    // without the press and its later checks fail too.
    void press(std::string_view picture) {
        auto shown = engine::shown_nodes();
        auto* n = engine::find_shown(shown, picture);
        ASSERT_TRUE(n) << "not shown: " << picture;
        press(n->box.centre());
    }
    // Counts the ink dabs that are nodes on screen. Tests use it to tell strokes from a flattened
    // drawing: many dabs while the strokes are separate nodes, none once they have been painted
    // into one picture.
    int inks() {
        int n = 0;
        for (auto& s : engine::shown_nodes()) n += s.node->describe().what == "drawing/tinta.png";
        return n;
    }
    // Two crossing strokes placed relative to the centre of the visible area, so the same shape
    // fits both tested screen widths.
    void draw_something() {
        Vec2 c = engine::visible_area().centre();
        stroke(c + Vec2{-300, -120}, c + Vec2{250, 140});
        stroke(c + Vec2{-200, 150}, c + Vec2{300, -160}, 20);
    }
    fs::path writable(const std::string& name) { return engine::files().writable_path() / name; }
    // Null until open_window succeeds. frames, screen, stroke and press all draw through it; tests
    // that never open a window use the fixture's tap and wait instead.
    std::unique_ptr<engine::Window> window_;
};

// Flattening paints the screen's own pixels and shows them back: after twenty of them the
// drawing is the same, pixel for pixel, as when it was strokes.
TEST_F(Drawing, TwentyFlatteningsKeepEveryPixelAt16By9And20By9) {
    // Counts differing colour values, not pixels, so one wrong pixel can count up to four times.
    // It walks the length of a and indexes b with it, so b must not be shorter than a. The largest
    // difference goes out through worst.
    auto compare = [](const engine::Image& a, const engine::Image& b, int& worst) {
        size_t differing = 0;
        worst = 0;
        for (size_t i = 0; i < a.rgba.size(); ++i)
            if (a.rgba[i] != b.rgba[i]) {
                ++differing;
                worst = std::max(worst, std::abs(a.rgba[i] - b.rgba[i]));
            }
        return differing;
    };
    for (auto [w, h] : {std::pair{1280, 720}, {1600, 720}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // Closes the window of the previous size before the next one opens.
        window_.reset();
        if (!open_window(w, h)) GTEST_SKIP() << "no offscreen GL";
        music_art::FlattenCount::reset();
        open(SceneId::drawing);
        frames(2);
        draw_something();
        // Proves there is something to flatten; on an empty sheet the comparisons below would pass
        // without testing anything.
        ASSERT_GT(inks(), 20);
        engine::Image drawn = screen();
        // The presses that fill the count must leave no visible mark here, because the flattened
        // picture is later compared with one taken before any of them.
        Vec2 blank = engine::visible_area().bottom_left(40) + Vec2{300, 0};
        engine::Image first;
        for (int f = 0; f < 20; ++f) {
            for (int i = 0; i < 8; ++i) press(blank);  // eight lifted brush touches flatten
            frames(3);
            // No dab may remain as a node: the strokes now exist only in the flattened picture, so
            // the captures that follow really test that picture.
            ASSERT_EQ(inks(), 0) << "flattening " << f;
            if (f == 0) first = screen();
        }
        engine::Image after = screen();
        ASSERT_EQ(after.rgba.size(), first.rgba.size());
        int worst = 0;
        // The two comparisons separate two kinds of loss. This one finds drift that builds up over
        // flattenings 2 to 20; the next finds damage done when the strokes are first turned into a
        // picture.
        EXPECT_EQ(compare(after, first, worst), 0u);
        EXPECT_EQ(compare(first, drawn, worst), 0u) << "off by up to " << worst;
    }
}

TEST_F(Drawing, ASavedDrawingReachesTheGalleryAndSurvivesItAndARestart) {
    if (!open_window(1280, 720)) GTEST_SKIP() << "no offscreen GL";
    open(SceneId::drawing);
    frames(2);
    draw_something();
    engine::Image drawn = screen();
    press("drawing/icon_menu/4.png");
    frames(75);
    EXPECT_TRUE(fs::exists(writable("save_image_gallery_draw_0.png")));
    // The stored number is the next free index, not the last one used: after draw_0 is written it
    // reads 1.
    EXPECT_EQ(engine::store().get_int("last_save_image_draw_gallery"), 1);
    EXPECT_TRUE(shows("drawing/log.png"));
    frames(240);  // the notice has faded

    press("drawing/icon_menu/5.png");
    frames(60);
    ASSERT_EQ(scene_name(), "galeri");
    EXPECT_TRUE(shows(writable("save_image_gallery_draw_0.png").string()));
    press("multi_tombol/b_back.png");
    frames(60);
    ASSERT_EQ(scene_name(), "drawing");
    // The scene was left for the gallery and built again on return, so this picture can match only
    // if the drawing was kept outside the scene.
    engine::Image back = screen();
    EXPECT_TRUE(back.rgba == drawn.rgba) << "the drawing came back from the gallery changed";

    // A restart is acted out within the process: note the store's file, end the running scene,
    // then open the store again from that file. The path has to be taken first, because afterwards
    // store() stands for the reopened one. What the new scene shows must then come from disk.
    auto file = engine::store().file();
    engine::stage().end();
    engine::open_shared_store(file);
    open(SceneId::drawing);
    frames(2);
    EXPECT_TRUE(screen().rgba == drawn.rgba) << "the drawing did not survive a restart";
}

TEST_F(Drawing, AFolderThatCannotBeWrittenLosesNothingSavedBefore) {
    if (!open_window(1280, 720)) GTEST_SKIP() << "no offscreen GL";
    open(SceneId::drawing);
    frames(2);
    draw_something();
    press("drawing/icon_menu/4.png");
    frames(75);
    press("drawing/icon_menu/5.png");  // the working copy, then the gallery
    frames(60);
    press("multi_tombol/b_back.png");
    frames(60);
    ASSERT_EQ(scene_name(), "drawing");
    // Both files exist at this point, one from the save button and one from the trip to the
    // gallery. Their sizes are the reference for the check that failed writes neither cut nor
    // replace them.
    auto saved = fs::file_size(writable("save_image_gallery_draw_0.png"));
    auto copy = fs::file_size(writable("image_savefile.png"));
    // From now on nothing can be written where the app writes.
    engine::set_write_refusal([](const fs::path& file) {
        // Names the files the app would write next: gallery picture 1, since 0 is taken, the
        // working copy and the temporary drawing. Picture 0 is not refused, so its unchanged size
        // at the end shows that the app itself left it alone.
        const std::string name = file.filename().string();
        return name == "save_image_gallery_draw_1.png" || name == "image_savefile.png" ||
               name == "file_save_draw_sementara.png";
    });
    Vec2 c = engine::visible_area().centre();
    stroke(c + Vec2{-100, 0}, c + Vec2{100, 0});
    // Taken after the new stroke, so the same count at the end shows that neither failed save
    // removed a dab.
    int strokes = inks();
    press("drawing/icon_menu/4.png");
    frames(75);
    EXPECT_TRUE(shows("drawing/log_gagal.png"));
    EXPECT_FALSE(shows("drawing/log.png"));
    // A failed save must not use up a number; the counter still points at index 1.
    EXPECT_EQ(engine::store().get_int("last_save_image_draw_gallery"), 1);
    frames(240);
    press("drawing/icon_menu/5.png");
    frames(60);
    EXPECT_EQ(scene_name(), "drawing");  // it stays, with the drawing, and says so
    EXPECT_TRUE(shows("drawing/log_gagal.png"));
    frames(240);
    EXPECT_EQ(inks(), strokes);
    EXPECT_EQ(fs::file_size(writable("save_image_gallery_draw_0.png")), saved);
    EXPECT_EQ(fs::file_size(writable("image_savefile.png")), copy);
    // The flag stays at 1, because the older working copy is still on disk and can still be
    // loaded.
    EXPECT_EQ(engine::store().get_int("sudah_save_drawing"), 1);
    // The refusal is global and would otherwise reach into later tests. After it is set the test
    // body uses only EXPECT, so a failed check cannot return before this line.
    engine::set_write_refusal({});
}

// How long the opening takes is recorded, not judged: a loaded machine would make that a coin
// toss. lirasena-bench measures it.
TEST_F(Drawing, OpensWithAllItsStamps) {
    if (!open_window(1280, 720)) GTEST_SKIP() << "no offscreen GL";
    // Another scene runs first, so the measured time includes leaving it, as when the drawing is
    // opened from a menu.
    open(SceneId::hp);
    frames(2);
    auto start = std::chrono::steady_clock::now();
    // The new scene is built while the old one still runs, and only then do they change places;
    // the clock covers building, the change and the first drawn frame.
    auto scene = app::create_scene(SceneId::drawing);
    engine::stage().end();
    engine::stage().run(scene);
    frames(1);
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Written to the test report as a property, with no limit that could fail the test.
    RecordProperty("open_ms", std::to_string(ms));
    press("drawing/icon_menu/2.png");
    frames(70);
    int stamps = 0;
    // Walks the whole node tree, because shown_nodes would leave out stamps scrolled out of sight.
    // It is a std::function so that the lambda can call itself. The tag limit of 100 keeps out
    // other buttons, and the null check on b comes first because most casts may fail.
    std::function<void(const engine::Node*)> count = [&](const engine::Node* n) {
        auto* b = dynamic_cast<const engine::Button*>(n);
        stamps += b && b->tag >= 100 && b->picture() == "drawing/shapes/bar_kecil.png";
        for (auto& c : n->children()) count(c.get());
    };
    count(engine::stage().scene());
    EXPECT_EQ(stamps, 446);
}

TEST_F(Drawing, AFixedStampCountsAsDrawingAndTheQuitButtonsFollowTheLanguage) {
    engine::store().set_int("bahasa", 7);  // no language of ours: the Indonesian buttons
    open(SceneId::drawing);
    tap("drawing/icon_menu/2.png");
    // Finds the top-left stamp: a centre more than 1 higher wins, and within 1 of the same height
    // the one further left wins. With (100, 500) and then (60, 500.5) the second is taken, as the
    // same row but further left. The start at -1e9 lets the first stamp found win.
    auto first_stamp = [] {
        Vec2 best{0, -1e9f};
        for (auto& n : engine::shown_nodes())
            if (n.node->describe().what == "drawing/shapes/bar_kecil.png" &&
                (n.box.centre().y > best.y + 1 ||
                 (std::abs(n.box.centre().y - best.y) <= 1 && n.box.centre().x < best.x)))
                best = n.box.centre();
        return best;
    };
    wait(0.3);
    tap(first_stamp());  // still popping in: ignored
    // The tick appears only while a stamp waits to be fixed, so its absence shows that the early
    // tap was ignored.
    EXPECT_FALSE(shows("drawing/true_icon.png"));
    wait(1.1);
    tap(first_stamp());
    ASSERT_TRUE(shows("drawing/true_icon.png"));
    // Fixing the stamp is what makes the sheet count as drawn on; without it the back key would
    // leave at once, as in the next test.
    tap("drawing/true_icon.png");
    back_key();
    EXPECT_TRUE(shows("drawing/quit/b_tidak.png"));
    EXPECT_TRUE(shows("drawing/quit/b_simpan.png"));
    tap("drawing/quit/b_tidak.png");
    wait(1);
    EXPECT_EQ(scene_name(), "hp");
    // Declining to save must leave the flag unset, so that the next visit does not look for a
    // drawing.
    EXPECT_EQ(engine::store().get_int("sudah_save_drawing"), 0);
}

TEST_F(Drawing, AVisitWithNothingDrawnLeavesAtOnce) {
    open(SceneId::drawing);
    back_key();
    wait(1);
    EXPECT_EQ(scene_name(), "hp");
}

// ---- The gallery.

class Gallery : public test::AppTest {
protected:
    static void save_picture(const std::string& name, engine::Color c) {
        test::play::save_gallery_picture(name, c);
    }
};

TEST_F(Gallery, ListsWhatIsLeftWrapsAroundAndDeletesAfterTheQuestion) {
    fs::create_directories(engine::files().writable_path());
    for (int i : {0, 1, 2})
        save_picture("save_image_gallery_draw_" + std::to_string(i) + ".png", {200, 0, 0, 255});
    // Leaves a gap in the numbering: the listing must step over index 1 and go on to 2, not stop
    // there.
    fs::remove(engine::files().writable_path() / "save_image_gallery_draw_1.png");
    // A damaged picture is listed too, so that it can be deleted.
    {
        std::ofstream bad(engine::files().writable_path() / "save_image_gallery_draw_3.png");
        bad << "not a picture";
    }
    // One past the highest index, so that indexes 0 to 3 are looked at. With 1 gone and the
    // damaged 3 still listed, three paths remain and list[1] is picture 2.
    engine::store().set_int("last_save_image_draw_gallery", 4);
    varezozu::Globals::in_galeri = 1;
    auto list = galeri::saved_pictures(true);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[1].ends_with("save_image_gallery_draw_2.png"));
    // The direct call to saved_pictures above may have logged the gap already; clearing makes the
    // count below cover only the opening of the scene.
    lines.clear();
    open(SceneId::galeri);
    auto logs = traced("log");
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "gambar_path_percobaan_TIDAK_ada"), 1);
    std::string first = list[0], last = list[2];
    tap("galeri/b_prev.png");  // from the first to the last: the damaged one
    tap("galeri/b_del.png");
    tap("galeri/notif/b_hapus.png");
    wait(1);
    EXPECT_FALSE(fs::exists(last));
    // Read again from disk: the deletion must shorten the list itself, not just what the scene
    // shows.
    EXPECT_EQ(galeri::saved_pictures(true).size(), 2u);
    EXPECT_EQ(scene_name(), "galeri");
    tap("galeri/b_next.png");
    tap("galeri/b_next.png");  // past the last: the first again
    tap("galeri/b_full_view.png");
    EXPECT_TRUE(shows("galeri/judul.png"));
    tap("multi_tombol/b_back.png");  // closes the full view first
    EXPECT_EQ(scene_name(), "galeri");
    EXPECT_TRUE(shows("galeri/bar_kotak.png"));
    // Turns every picture the scene asked for and did not find into a failure of its own, with its
    // name.
    for (auto& m : traced("missing")) ADD_FAILURE() << "missing " << m;
}

// With no picture there is nothing to frame or delete, so neither button nor frame may appear. The
// back key must return to the drawing scene, since in_galeri was set to 1 beforehand.
TEST_F(Gallery, AnEmptyGalleryShowsOnlyItsLabelAndLeavesAtOnce) {
    varezozu::Globals::in_galeri = 1;
    open(SceneId::galeri);
    EXPECT_TRUE(shows("Tidak ada gambar !"));
    EXPECT_FALSE(shows("galeri/bar_kotak.png"));
    EXPECT_FALSE(shows("galeri/b_del.png"));
    back_key();
    wait(1);
    EXPECT_EQ(scene_name(), "drawing");
}

}  // namespace
