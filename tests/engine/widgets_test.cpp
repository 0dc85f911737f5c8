// Widgets driven as a child drives them: real touches on the stage, on the 60 Hz clock.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <filesystem>

#include "engine/button.hpp"
#include "engine/canvas.hpp"
#include "engine/files.hpp"
#include "engine/loading_bar.hpp"
#include "engine/page_view.hpp"
#include "engine/scroll_view.hpp"
#include "engine/slider.hpp"
#include "engine/text_entry.hpp"
#include "engine/window.hpp"
#include "support.hpp"
#include "support/pictures.hpp"

namespace engine {
namespace {

using test::frame;

void save_picture(const std::filesystem::path& file, int w, int h) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.set_pixel(x, y, {0, 0, 255, 255});
    ASSERT_TRUE(image.save_png(file));
}

class Widgets : public ::testing::Test, public test::StageFixture {
protected:
    static void SetUpTestSuite() {
        auto folder = ::test::process_folder("lirasena-widgets-test");
        save_picture(folder / "box.png", 100, 100);
        save_picture(folder / "track.png", 400, 20);
        save_picture(folder / "ball.png", 40, 40);
        files().add_search_path(folder);
    }

    // One finger from `from` to `to` in even steps a frame apart, held still for `hold`
    // frames (so it lets go without speed) and lifted.
    void drag(Vec2 from, Vec2 to, int steps = 10, int hold = 10, int id = 1) {
        stage().touch_began(id, from);
        stage().step(frame);
        for (int i = 1; i <= steps; ++i) {
            stage().touch_moved(id, from + (to - from) * (static_cast<float>(i) / steps));
            stage().step(frame);
        }
        for (int i = 0; i < hold; ++i) stage().step(frame);
        stage().touch_ended(id, to);
    }
    void tap(Vec2 at) {
        stage().touch_began(1, at);
        stage().step(frame);
        stage().touch_ended(1, at);
        stage().step(frame);
    }
    // A vertical view 400 x 300 at (100, 100) over content 400 x 1000.
    ScrollView* list() {
        auto view = scene->add(ScrollView::create({400, 300}, ScrollView::Direction::vertical));
        view->set_position(100, 100);
        view->content()->set_content_size({400, 1000});
        return view;
    }
    Button* button_in(Node* parent, Vec2 at, int* clicks) {
        auto b = parent->add(Button::create("box.png"));
        b->set_position(at);
        b->on_click([clicks] { ++*clicks; });
        return b;
    }
};

TEST_F(Widgets, DragFollowsTheFingerAndSpringsBackInBounds) {
    for (bool bounce : {true, false}) {
        SCOPED_TRACE(bounce ? "bounce" : "no bounce");
        scene->remove_all_children();
        ScrollView* view = list();
        view->set_bounce(bounce);
        ASSERT_EQ(view->content()->position().y, -700);  // the top of the list shows first

        drag({300, 250}, {300, 350});
        EXPECT_EQ(view->content()->position().y, -600);
        EXPECT_FALSE(view->scrolling());

        // Pulled down past the top end: with bounce it gives way, then springs back.
        stage().touch_began(1, {300, 250});
        float lowest = 0;
        for (int i = 1; i <= 10; ++i) {
            stage().touch_moved(1, {300, 250 - 30.f * i});
            stage().step(frame);
            lowest = std::min(lowest, view->content()->position().y);
        }
        stage().touch_ended(1, {300, -50});
        if (bounce)
            EXPECT_LT(lowest, -700);
        else
            EXPECT_EQ(lowest, -700);
        run_for(1);
        EXPECT_EQ(view->content()->position().y, -700);
        EXPECT_FALSE(view->scrolling());
    }
}

TEST_F(Widgets, FlickGlidesOnAndComesToRestExactlyAtTheEnd) {
    for (bool bounce : {true, false}) {
        SCOPED_TRACE(testing::Message() << "bounce " << bounce);
        scene->remove_all_children();
        ScrollView* view = list();
        view->set_bounce(bounce);
        drag({300, 100}, {300, 400}, 5, 0);  // 3600 points a second upwards
        float highest = view->content()->position().y;
        for (int i = 0; i < 180; ++i) {
            stage().step(frame);
            highest = std::max(highest, view->content()->position().y);
        }
        EXPECT_FALSE(view->scrolling());
        if (bounce)
            EXPECT_GT(highest, 0);  // went past the bottom end
        else
            EXPECT_EQ(highest, 0);
        EXPECT_EQ(view->content()->position().y, 0);
    }
}

TEST_F(Widgets, DragFromAButtonScrollsWithoutClickingAndATapClicks) {
    ScrollView* view = list();
    int clicks = 0;
    // Content (200, 850) shows at (300, 250) on the scene.
    Button* b = button_in(view->content(), {200, 850}, &clicks);

    tap({300, 250});
    EXPECT_EQ(clicks, 1);

    stage().touch_began(1, {300, 250});
    stage().step(frame);
    EXPECT_TRUE(b->pressed());
    stage().touch_moved(1, {300, 300});
    EXPECT_FALSE(b->pressed());
    stage().step(frame);
    stage().touch_moved(1, {300, 350});
    EXPECT_EQ(view->content()->position().y, -600);  // the content stays under the finger
    run_for(0.5);
    stage().touch_ended(1, {300, 350});
    EXPECT_EQ(clicks, 1);

    // A drag that slides off the button's edge before it goes up still scrolls.
    float y = view->content()->position().y;
    Vec2 edge = b->to_world_space({95, 50});
    stage().touch_began(1, edge);
    stage().touch_moved(1, edge + Vec2{8, 0});  // off the button, too short to be a drag
    stage().touch_moved(1, edge + Vec2{8, 40});
    stage().touch_ended(1, edge + Vec2{8, 40});
    EXPECT_EQ(view->content()->position().y, y + 40);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ButtonsWhereTheViewClipsThemAreDeaf) {
    auto view = scene->add(ScrollView::create({400, 300}, ScrollView::Direction::horizontal));
    view->set_position(100, 100);
    view->content()->set_content_size({1200, 300});
    int clicks = 0;
    button_in(view->content(), {600, 150}, &clicks);  // on the scene at (700, 250)

    tap({700, 250});
    EXPECT_EQ(clicks, 0);
    view->jump_to_percent_horizontal(50);  // content x -400: the button at (300, 250)
    tap({300, 250});
    EXPECT_EQ(clicks, 1);
    view->set_clipping(false);
    view->jump_to_percent_horizontal(0);
    tap({700, 250});
    EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, NestedViewsClipTogetherAndShareDragsByDirection) {
    ScrollView* outer = list();
    auto row =
        outer->content()->add(ScrollView::create({200, 150}, ScrollView::Direction::horizontal));
    row->set_position(0, 700);  // on the scene (100, 100) to (300, 250)
    row->content()->set_content_size({800, 150});
    int clicks = 0, outside = 0;
    button_in(row->content(), {100, 75}, &clicks);   // at (200, 175)
    button_in(row->content(), {300, 75}, &outside);  // at (400, 175): in the outer view only

    tap({400, 175});
    EXPECT_EQ(outside, 0);

    drag({200, 175}, {200, 275});  // up: the outer list's drag, from a button in the row
    EXPECT_EQ(outer->content()->position().y, -600);
    EXPECT_EQ(row->content()->position().x, 0);

    drag({200, 275}, {120, 275});  // left: the row's
    EXPECT_EQ(row->content()->position().x, -80);
    EXPECT_EQ(outer->content()->position().y, -600);

    drag({250, 220}, {250, 270});  // up from the row's own background: handed to the list
    EXPECT_EQ(outer->content()->position().y, -550);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(outside, 0);
}

TEST_F(Widgets, ScrollToPercentLandsExactly) {
    struct Case {
        const char* name;
        void (*scroll)(ScrollView&, float seconds);
        Vec2 expected;
    };
    const Case cases[] = {
        {"left end",
         [](ScrollView& v, float s) { v.scroll_to_percent_horizontal(0, s, true); },
         {0, -540}},
        {"middle",
         [](ScrollView& v, float s) { v.scroll_to_percent_horizontal(50, s, true); },
         {-300, -540}},
        {"right end",
         [](ScrollView& v, float s) { v.scroll_to_percent_horizontal(100, s, false); },
         {-600, -540}},
        {"bottom",
         [](ScrollView& v, float s) { v.scroll_to_percent_vertical(100, s, true); },
         {-360, 0}},
        {"a quarter down",
         [](ScrollView& v, float s) { v.scroll_to_percent_vertical(25, s, false); },
         {-360, -450}},
        {"both",
         [](ScrollView& v, float s) {
             v.scroll_to_percent_both({25, 75}, s, true);
         },
         {-150, -150}},
        {"past the end",
         [](ScrollView& v, float s) { v.scroll_to_percent_vertical(140, s, true); },
         {-360, 0}},
    };
    for (float seconds : {0.f, 0.7f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " in " << seconds << " s");
            scene->remove_all_children();
            auto view = scene->add(ScrollView::create({400, 300}, ScrollView::Direction::both));
            view->content()->set_content_size({1000, 900});
            view->jump_to_percent_both({60, 10});  // (-360, -540): somewhere else to start
            c.scroll(*view, seconds);
            if (seconds > 0) {
                run_for(0.3, 0.013);
                EXPECT_NE(view->content()->position(), c.expected);
            }
            run_for(0.6, 0.013);
            EXPECT_EQ(view->content()->position(), c.expected);
            EXPECT_FALSE(view->scrolling());
        }
    }
}

TEST_F(Widgets, SwipePastTheThresholdTurnsThePage) {
    auto book = scene->add(PageView::create({400, 300}));
    book->set_position(100, 100);
    int clicks = 0;
    for (int i = 0; i < 3; ++i) button_in(book->add_page(), {200, 150}, &clicks);
    std::vector<size_t> turned;
    book->on_page_turned([&](size_t page) { turned.push_back(page); });

    struct Swipe {
        float dx;
        size_t page;
    };
    // 100 points is the threshold: a quarter of the page. The middle is a button.
    for (Swipe s : {Swipe{-150, 1}, Swipe{-60, 1}, Swipe{-120, 2}, Swipe{-200, 2}, Swipe{90, 2},
                    Swipe{110, 1}}) {
        SCOPED_TRACE(testing::Message() << "swipe " << s.dx);
        drag({300, 250}, {300 + s.dx, 250});
        EXPECT_EQ(book->current_page(), s.page);
        run_for(0.5);
        EXPECT_EQ(book->content()->position().x, -400.f * s.page);
    }
    EXPECT_EQ(turned, (std::vector<size_t>{1, 2, 1}));
    EXPECT_EQ(clicks, 0);

    book->scroll_to_page(0);
    run_for(0.5);
    EXPECT_EQ(book->content()->position().x, 0);
    EXPECT_EQ(turned.back(), 0u);
    book->jump_to_page(2);
    EXPECT_EQ(book->content()->position().x, -800);
    EXPECT_EQ(turned.back(), 0u);  // jumping does not call back
    tap({300, 250});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, SliderPercentFollowsTheBall) {
    auto slider = scene->add(Slider::create("track.png", "track.png", "ball.png"));
    slider->set_position(500, 500);  // the track runs from x 300 to 700
    std::vector<float> heard;
    slider->on_change([&](float p) { heard.push_back(p); });

    stage().touch_began(1, {400, 515});  // above the track, on the ball's height
    EXPECT_EQ(slider->percent(), 25);
    stage().touch_moved(1, {600, 400});  // the finger may wander off the bar
    EXPECT_EQ(slider->percent(), 75);
    EXPECT_EQ(slider->ball()->position(), (Vec2{300, 10}));
    EXPECT_EQ(slider->progress()->percent(), 75);
    stage().touch_moved(1, {900, 500});
    stage().touch_moved(1, {950, 500});  // still the end: no second call
    EXPECT_EQ(slider->percent(), 100);
    stage().touch_ended(1, {950, 500});
    EXPECT_EQ(heard, (std::vector<float>{25, 75, 100}));

    slider->set_percent(-5);
    EXPECT_EQ(slider->ball()->position().x, 0);
    EXPECT_EQ(heard.size(), 3u);
    slider->set_enabled(false);
    tap({500, 500});
    EXPECT_EQ(slider->percent(), 0);
}

TEST_F(Widgets, TextEntryTakesTypedTextAndClosesOnReturn) {
    auto held = TextEntry::create({300, 60}, "Nama");
    TextEntry* entry = scene->add(held);
    entry->set_position(500, 500);
    entry->set_max_length(5);
    std::vector<std::string> returned;
    entry->on_return([&](const std::string& text) { returned.push_back(text); });
    int backs = 0;
    auto keys = KeyListener::create();
    keys->released = [&](Key) { ++backs; };
    scene->add_listener(keys);

    EXPECT_EQ(entry->display()->words(), "Nama");
    EXPECT_TRUE(entry->display()->hint());
    stage().text_input("x");  // nothing is open
    EXPECT_EQ(entry->text(), "");

    tap({500, 500});
    ASSERT_TRUE(entry->is_open());
    stage().text_input("Ad\xC3\xA9");  // a letter of two bytes counts once
    stage().text_input("lia");
    EXPECT_EQ(entry->text(), "Ad\xC3\xA9li");
    stage().text_input("\b\b");
    EXPECT_EQ(entry->text(), "Ad\xC3\xA9");
    stage().text_input("\b");
    EXPECT_EQ(entry->display()->words(), "Ad");
    EXPECT_FALSE(entry->display()->hint());

    stage().key_pressed(Key::back);  // the entry's key: it closes, the scene hears nothing
    stage().key_released(Key::back);
    EXPECT_FALSE(entry->is_open());
    EXPECT_EQ(backs, 0);
    EXPECT_TRUE(returned.empty());

    tap({500, 500});
    stage().text_input("i\n");
    EXPECT_FALSE(entry->is_open());
    EXPECT_EQ(returned, (std::vector<std::string>{"Adi"}));
    stage().text_input("zzz");
    EXPECT_EQ(entry->text(), "Adi");
    stage().key_released(Key::back);
    EXPECT_EQ(backs, 1);

    entry->set_text("Budi\nSantoso");  // not a return; still the limit
    EXPECT_EQ(entry->text(), "BudiS");
    EXPECT_EQ(returned.size(), 1u);

    // Return may remove the entry from inside the callback.
    tap({500, 500});
    entry->on_return([&](const std::string&) { entry->remove_from_parent(); });
    stage().text_input("\n");
    EXPECT_EQ(entry->parent(), nullptr);
}

// Capitals for words come with typing, not with a text the scene sets. While the entry is open
// a field stands over the box, above everything in the scene even when the box itself is clear,
// with a caret that blinks and lights again at each letter; it goes when the entry closes.
TEST_F(Widgets, AnOpenEntryCapitalisesWordsAndShowsABlinkingCaret) {
    auto clear_parent = Node::create();
    clear_parent->set_opacity(0);
    clear_parent->set_cascade_opacity(true);
    Node* holder = scene->add(clear_parent);
    TextEntry* entry = holder->add(TextEntry::create({300, 60}, "Nama"));
    entry->set_position(500, 500);
    entry->set_capitals(TextEntry::Capitals::words);
    entry->set_text("siti");
    EXPECT_EQ(entry->text(), "siti");
    EXPECT_EQ(entry->field(), nullptr);

    tap({500, 500});
    ASSERT_TRUE(entry->field());
    EXPECT_EQ(scene->children().back().get(), entry->field());  // drawn last, over all
    EXPECT_TRUE(entry->caret_lit());
    run_for(0.5);
    EXPECT_FALSE(entry->caret_lit());
    stage().text_input(" aminah  bin\b\bxy");
    EXPECT_EQ(entry->text(), "siti Aminah  Bxy");
    EXPECT_TRUE(entry->caret_lit());
    run_for(0.5);
    EXPECT_FALSE(entry->caret_lit());
    run_for(0.5);
    EXPECT_TRUE(entry->caret_lit());

    stage().text_input("\n");
    EXPECT_EQ(entry->field(), nullptr);
    for (auto& child : scene->children()) EXPECT_EQ(child.get(), holder);
}

TEST_F(Widgets, AHiddenScrollViewGetsNoTouches) {
    struct Case {
        const char* name;
        void (*hide)(Node& holder, ScrollView& view);
    };
    const Case cases[] = {
        {"hidden", [](Node&, ScrollView& v) { v.set_visible(false); }},
        {"parent hidden", [](Node& h, ScrollView&) { h.set_visible(false); }},
        {"scale 0", [](Node&, ScrollView& v) { v.set_scale(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->remove_all_children();
        scene->remove_listeners();
        int below = 0;
        auto under = TouchListener::create();
        under->began = [&](const Touch&) {
            ++below;
            return true;
        };
        scene->add_listener(under);
        auto holder = scene->add(Node::create());
        auto view = holder->add(ScrollView::create({400, 300}));
        view->set_position(100, 100);
        view->content()->set_content_size({400, 1000});
        int clicks = 0;
        button_in(view->content(), {200, 850}, &clicks);
        c.hide(*holder, *view);
        drag({300, 250}, {300, 350});
        EXPECT_EQ(view->content()->position().y, -700);
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(below, 1);
    }
}

TEST_F(Widgets, SceneTouchHandlersFollowATouchToItsEndOrItsCancelAndSwallowIt) {
    int below = 0;
    auto under = TouchListener::create();
    under->began = [&](const Touch&) { return ++below > 0; };
    scene->add_listener(under);
    std::string heard;
    auto note = [&heard](const char* what) {
        return [&heard, what](const Touch&) { heard += what; };
    };
    scene->on_touches({.began = claim_all(note("b")),
                       .moved = note("m"),
                       .ended = note("e"),
                       .cancelled = note("c")});
    drag({300, 250}, {300, 260}, 2, 0);
    stage().touch_began(1, {300, 250});
    stage().cancel_touches();
    stage().touch_ended(1, {300, 250});  // the release after the window came back
    EXPECT_EQ(heard, "bmmebc");
    EXPECT_EQ(below, 0) << "swallowed";

    scene->on_touches({.began = [](const Touch&) { return true; }, .swallow = false});
    tap({300, 250});
    EXPECT_EQ(below, 0) << "the first listener still swallows";
    EXPECT_EQ(heard, "bmmebcbe");

    // A blocker on a child stands above all of the scene's own listeners.
    scene->add(Node::create())->swallow_touches();
    tap({300, 250});
    EXPECT_EQ(heard, "bmmebcbe");
    EXPECT_EQ(below, 0);
}

TEST_F(Widgets, ASceneThatSaysNothingOfACancelledTouchHasItEndWhereItLastWas) {
    std::vector<Vec2> ends;
    scene->on_touches({.began = claim_all([](const Touch&) {}),
                       .ended = [&](const Touch& t) { ends.push_back(t.location); }});
    stage().touch_began(1, {300, 250});
    stage().touch_moved(1, {340, 270});
    stage().cancel_touches();
    stage().touch_ended(1, {400, 300});  // the release after the window came back
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].x, 340);
    EXPECT_EQ(ends[0].y, 270);
}

TEST_F(Widgets, LoadingBarShowsItsPercentOfThePicture) {
    struct Case {
        float percent;
        LoadingBar::From from;
        float x0, x1;  // shown, in points and as a part of the picture's width
    };
    for (Case c :
         {Case{25, LoadingBar::From::left, 0, 25}, Case{40, LoadingBar::From::right, 60, 100},
          Case{100, LoadingBar::From::left, 0, 100}}) {
        SCOPED_TRACE(c.percent);
        auto bar = LoadingBar::create("box.png", c.percent, c.from);
        bar->place({0, 0}, anchor::bottom_left);
        Canvas canvas({{-10, -10}, {200, 200}});
        bar->visit(canvas);
        ASSERT_EQ(canvas.quad_count(), 1u);
        const auto& v = canvas.vertices();
        EXPECT_FLOAT_EQ(v[0].x, c.x0);
        EXPECT_FLOAT_EQ(v[1].x, c.x1);
        EXPECT_FLOAT_EQ(v[0].u, c.x0 / 100);
        EXPECT_FLOAT_EQ(v[1].u, c.x1 / 100);
        EXPECT_FLOAT_EQ(v[2].y, 100);
    }
    Canvas canvas({{-10, -10}, {200, 200}});
    LoadingBar::create("box.png", 0)->visit(canvas);
    EXPECT_EQ(canvas.quad_count(), 0u);
}

TEST_F(Widgets, RowsScrolledOutOfTheWindowAreNotDrawn) {
    ScrollView* view = list();
    for (float y : {850.f, 250.f}) {  // on the scene at 250 (inside) and -350 (outside)
        auto s = view->content()->add(Sprite::create("box.png"));
        s->set_position(200, y);
    }
    Canvas canvas({{0, -1000}, {1610, 3000}});
    scene->visit(canvas);
    EXPECT_EQ(canvas.quad_count(), 2u);  // the mask and the one row inside
}

// The clip as pixels, through real GL drawn offscreen.
class WidgetPixels : public Widgets {
protected:
    static void SetUpTestSuite() {
        Widgets::SetUpTestSuite();
        std::string error;
        window = Window::open({.width = 320, .height = 180, .offscreen = true}, &error);
    }
    static void TearDownTestSuite() { window.reset(); }
    void SetUp() override {
        if (!window) GTEST_SKIP() << "no offscreen GL here";
        stage().set_screen_size(320, 180);
    }
    Color at(const Image& shot, Vec2 p) {
        Rect v = stage().visible_area();
        float k = stage().pixel_scale();
        return shot.pixel(static_cast<int>((p.x - v.left()) * k),
                          static_cast<int>((v.top() - p.y) * k));
    }
    static inline std::unique_ptr<Window> window;
};

TEST_F(WidgetPixels, NestedViewsShowOnlyInsideBothBoxes) {
    Vec2 c = stage().visible_area().centre();
    auto outer = scene->add(ScrollView::create({600, 400}));
    outer->place(c, anchor::centre);
    outer->content()
        ->add(ColorLayer::create({255, 0, 0, 255}, {2000, 2000}))
        ->set_position(-700, -700);
    auto inner =
        outer->content()->add(ScrollView::create({200, 200}, ScrollView::Direction::horizontal));
    inner->set_position(500, 100);  // centre + (200..400, -100..100): half outside the outer
    inner->content()
        ->add(ColorLayer::create({0, 255, 0, 255}, {2000, 2000}))
        ->set_position(-700, -700);
    window->present();
    Image shot = window->capture();
    const Color red{255, 0, 0, 255}, green{0, 255, 0, 255}, black{0, 0, 0, 255};
    EXPECT_EQ(at(shot, c), red);
    EXPECT_EQ(at(shot, c + Vec2{-350, 0}), black);  // left of the outer view
    EXPECT_EQ(at(shot, c + Vec2{0, 250}), black);   // above it
    EXPECT_EQ(at(shot, c + Vec2{250, 0}), green);
    EXPECT_EQ(at(shot, c + Vec2{350, 0}), black);  // the inner view's part outside the outer
    EXPECT_EQ(at(shot, c + Vec2{150, 0}), red);    // left of the inner view
    EXPECT_EQ(at(shot, c + Vec2{250, 150}), red);  // above it
}

}  // namespace
}  // namespace engine
