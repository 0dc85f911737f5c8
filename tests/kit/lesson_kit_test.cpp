// The picker page and the card viewer, on small lessons of their own with plain pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio.hpp"
#include "kit/card_frame.hpp"
#include "kit/picker.hpp"
#include "shell/globals.hpp"
#include "support/app_fixture.hpp"
#include "support/pictures.hpp"

namespace {

using shell::SceneId;
using varezozu::Globals;

// Runs the shared picker page and card viewer on two tiny lessons, a picker with a chosen number
// of entries and a viewer with three cards. The fixture makes their pictures, and run puts either
// one on the stage as the only scene and waits for it to settle. The tests then tap, swipe or
// press back, and check the page or card reached, the arrows' opacity, the traced sounds and logs,
// and the ad count in Globals, which they set themselves where it matters.
class TestPicker : public kit::PickerPage {
public:
    explicit TestPicker(int count) : count_(count) {}
    bool init() {
        // The %i stands for the entry's number, counted from 0: entry 3 shows item3.png, logs
        // "picked 3" and stores 3 through the selection pointer. Any entry leads to hp.
        return build({.item_count = count_,
                      .panel = "test/kit/panel.png",
                      .title = "test/kit/title.png",
                      .item_art = "test/kit/item%i.png",
                      .selection = &Globals::select_menu_membaca,
                      .tap_log = "picked %i",
                      .target = [](int) { return SceneId::hp; }});
    }

private:
    int count_;
};

// Three cards are the fewest where stepping back from the first and forward from it end on
// different cards, 2 and 1.
class TestCards : public kit::CardScene {
public:
    explicit TestCards(bool strip) : strip_(strip) {}
    bool init() { return build({.picture_scale = 0.8f, .strip = strip_, .back = SceneId::hp}); }

protected:
    int card_count() const override { return 3; }
    std::string picture(int i) const override {
        return "test/kit/item" + std::to_string(i) + ".png";
    }
    std::string voice(int i) const override {
        return "sfx/voice/test/" + std::to_string(i) + ".mp3";
    }

private:
    bool strip_;
};

class LessonKit : public test::AppTest {
protected:
    static void SetUpTestSuite() {
        auto folder = test::process_folder("lirasena-lesson-kit-art");
        std::vector<test::PictureSize> art = {{"test/kit/panel.png", 1200, 420},
                                              {"test/kit/title.png", 500, 100},
                                              {"iqro/b_kiri.png", 90, 90},
                                              {"iqro/b_kanan.png", 90, 90}};
        for (int i = 0; i < 6; ++i)
            art.push_back({"test/kit/item" + std::to_string(i) + ".png", 200, 200});
        test::make_pictures(folder, art);
        engine::files().add_search_path(folder);
    }
    template <class L, class... A>
    L* run(A... args) {
        app::prepare_direct_open();
        auto layer = engine::make<L>(args...);
        EXPECT_TRUE(layer->init());
        auto scene = engine::Scene::create();
        // A name of its own, so that a later scene name of hp proves the page was really left.
        scene->name = "test_scene";
        L* raw = scene->add(layer);
        engine::stage().end();
        engine::stage().run(scene);
        // Lets the opening settle before a test taps or measures. The returned pointer is good
        // only while this scene stays on the stage.
        wait(2);
        return raw;
    }
    // The opacities the arrows' pictures are drawn at, 0 to 255.
    static std::pair<int, int> arrows(const kit::PickerPage* p) {
        auto drawn = [](const engine::Button* b) {
            // Opacity runs from 0 to 1; scaled and rounded, a dimmed arrow reads 100 and a full
            // one 255.
            return static_cast<int>(std::lround(b->image()->drawn_opacity() * 255));
        };
        return {drawn(p->left_arrow()), drawn(p->right_arrow())};
    }
    // Counts taps that sounded, whether or not they changed anything.
    int clicks() const {
        int n = 0;
        for (auto& s : traced("sound")) n += s == "sfx/click.mp3";
        return n;
    }
};

TEST_F(LessonKit, PickerDealsPagesAndKeepsTheArrowsInStep) {
    auto* p = run<TestPicker>(6);
    ASSERT_EQ(p->page_count(), 2);
    EXPECT_EQ(p->items_on_page(0), 4);
    EXPECT_EQ(p->items_on_page(1), 2);
    // The first page takes entries 0 to 3, so entry 5 is the second on its page and stands in row
    // slot 1.
    EXPECT_EQ(p->item(5)->position(), kit::picker_row_slots[1]);
    EXPECT_EQ(arrows(p), std::make_pair(100, 255));

    // The arrow's centre is in its own coordinates and must be turned into the stage's before it
    // can be tapped. On the first page this tap clicks but turns nothing.
    tap(p->left_arrow()->to_world_space(p->left_arrow()->content_size().centre()));
    wait(1);
    EXPECT_EQ(p->view()->current_page(), 0u);
    EXPECT_EQ(p->page_tracker(), 0);

    tap(p->right_arrow()->to_world_space(p->right_arrow()->content_size().centre()));
    wait(1);
    EXPECT_EQ(p->view()->current_page(), 1u);
    EXPECT_EQ(arrows(p), std::make_pair(255, 100));
    tap(p->right_arrow()->to_world_space(p->right_arrow()->content_size().centre()));
    wait(1);
    EXPECT_EQ(p->view()->current_page(), 1u);
    EXPECT_EQ(p->page_tracker(), 1);
    // All three taps clicked, including the two at the ends that turned no page.
    EXPECT_EQ(clicks(), 3);
}

TEST_F(LessonKit, ArrowsTurnFromThePageShownAfterASwipe) {
    auto* p = run<TestPicker>(6);
    const engine::Vec2 c = p->view()->position();
    engine::stage().touch_began(0, c);
    // Drags left 600 in ten steps, a frame apart, so the view sees a moving finger and not a jump.
    for (int i = 1; i <= 10; ++i) {
        wait(1.0 / 60);
        engine::stage().touch_moved(0, c - engine::Vec2{60.0f * i, 0});
    }
    engine::stage().touch_ended(0, c - engine::Vec2{600, 0});
    wait(1);
    ASSERT_EQ(p->view()->current_page(), 1u);
    EXPECT_EQ(p->page_tracker(), 0);  // a swipe leaves the tracker
    EXPECT_EQ(arrows(p), std::make_pair(255, 100));
    EXPECT_TRUE(traced("log", "1"));

    // The tracker still says 0 while page 1 is shown. An arrow working from the tracker would have
    // nowhere to go; going back to page 0 shows it works from the view.
    tap(p->left_arrow()->to_world_space(p->left_arrow()->content_size().centre()));
    wait(1);
    EXPECT_EQ(p->view()->current_page(), 0u);
    EXPECT_EQ(p->page_tracker(), 0);
    EXPECT_EQ(arrows(p), std::make_pair(100, 255));
}

TEST_F(LessonKit, OnePageShowsBothArrowsAndTheyOnlyClick) {
    auto* p = run<TestPicker>(3);
    EXPECT_EQ(p->page_count(), 1);
    // With a single page the pair looks as it does on a last page, 255 and 100, not as on a first
    // page.
    EXPECT_EQ(arrows(p), std::make_pair(255, 100));
    tap(p->left_arrow()->to_world_space(p->left_arrow()->content_size().centre()));
    tap(p->right_arrow()->to_world_space(p->right_arrow()->content_size().centre()));
    wait(1);
    EXPECT_EQ(p->view()->current_page(), 0u);
    EXPECT_EQ(arrows(p), std::make_pair(255, 100));
    EXPECT_EQ(clicks(), 2);
}

TEST_F(LessonKit, PickingStoresTheEntryAndBackReturnsSilently) {
    run<TestPicker>(6);
    tap("test/kit/item3.png");
    EXPECT_EQ(Globals::select_menu_membaca, 3);
    EXPECT_TRUE(traced("log", "picked 3"));
    wait(1);
    EXPECT_EQ(scene_name(), "hp");

    run<TestPicker>(6);
    // With ads on and the count at 20, leaving the card viewer does ask for an ad, as the last
    // test shows, so an untouched 20 here means the picker stays out of that count.
    Globals::iklan_aktif = true;
    Globals::count_ads_dapat_muncul = 20;  // a picker neither counts nor asks for an ad
    back_key();
    wait(1);
    EXPECT_EQ(scene_name(), "hp");
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(Globals::count_ads_dapat_muncul, 20);
    EXPECT_EQ(std::find(host.calls.begin(), host.calls.end(), "show_interAds"), host.calls.end());
}

TEST_F(LessonKit, CardsWrapAtBothEnds) {
    auto* c = run<TestCards>(false);
    EXPECT_EQ(c->voice_path(), "sfx/voice/test/0.mp3");
    // Back from card 0 wraps to the last, 2, and the next tap wraps forward to 0; the voice path
    // follows the index each time.
    tap("multi_tombol/ui_mengenal/b_prev.png");
    EXPECT_EQ(c->index_objek, 2);
    EXPECT_EQ(c->voice_path(), "sfx/voice/test/2.mp3");
    tap("multi_tombol/ui_mengenal/b_next.png");
    EXPECT_EQ(c->index_objek, 0);
    EXPECT_EQ(clicks(), 2);
    wait(1);
    // The picture scale is carried by the picture's parent node, not by the picture itself.
    EXPECT_EQ(
        engine::find_shown(engine::shown_nodes(), "test/kit/item0.png")->node->parent()->scale(),
        0.8f);
}

TEST_F(LessonKit, AutoplayStepsOnAndItsEndStopsTheAdCount) {
    auto* c = run<TestCards>(false);
    tap("multi_tombol/ui_mengenal/b_otomatis.png");
    EXPECT_FALSE(shows("multi_tombol/ui_mengenal/b_next.png"));
    // Two steps, from card 0 to card 2, fit in 4.1 seconds, so a step takes about two.
    wait(4.1);
    EXPECT_EQ(c->index_objek, 2);
    tap("multi_tombol/ui_mengenal/b_otomatis_1.png");
    EXPECT_TRUE(shows("multi_tombol/ui_mengenal/b_next.png"));
    const int count = Globals::count_ads_dapat_muncul;
    // Longer than two autoplay steps, so a timer left running would move the card or the count.
    wait(5);
    EXPECT_EQ(Globals::count_ads_dapat_muncul, count);
    EXPECT_EQ(c->index_objek, 2);
}

TEST_F(LessonKit, ClosingTheStripDuringAutoplayShowsTheTurns) {
    auto* c = run<TestCards>(true);
    tap("multi_tombol/ui_mengenal/b_petak_1.png");
    EXPECT_TRUE(c->strip_open());
    EXPECT_FALSE(shows("multi_tombol/ui_mengenal/bar_belajar.png"));
    tap("multi_tombol/ui_mengenal/b_otomatis.png");
    // Closing the strip brings the turn buttons back even though autoplay, which hides them
    // otherwise, is still on.
    tap("multi_tombol/ui_mengenal/b_petak_0.png");
    EXPECT_TRUE(shows("multi_tombol/ui_mengenal/b_next.png"));
    const int at = c->index_objek;
    // Just over one step: the card must have changed, and there is no time to wrap round to the
    // same one.
    wait(2.1);
    EXPECT_NE(c->index_objek, at);
}

TEST_F(LessonKit, ATileOpensOnlyOnATouchThatDidNotMove) {
    auto* c = run<TestCards>(true);
    tap("multi_tombol/ui_mengenal/b_petak_1.png");
    wait(1);
    auto shown = engine::shown_nodes();
    const engine::ShownNode* tile = nullptr;
    // Card 0 is up, so the item2 picture is taken to be its tile in the strip. The pointer leads
    // into the shown list, which has to stay alive while it is used.
    for (auto& s : shown)
        if (s.node->describe().what == "test/kit/item2.png") tile = &s;
    ASSERT_TRUE(tile);
    const engine::Vec2 at = tile->box.centre();
    engine::stage().touch_began(0, at);
    wait(1.0 / 60);
    // A move of a single unit is enough to make the touch a drag, and the card stays at 0; a still
    // tap on the same spot opens card 2.
    engine::stage().touch_moved(0, at + engine::Vec2{1, 0});
    engine::stage().touch_ended(0, at + engine::Vec2{1, 0});
    wait(1.0 / 60);
    EXPECT_EQ(c->index_objek, 0);
    tap(at);
    EXPECT_EQ(c->index_objek, 2);
}

TEST_F(LessonKit, CardsLeaveThroughTheAdGate) {
    run<TestCards>(false);
    Globals::iklan_aktif = true;
    Globals::count_ads_dapat_muncul = 20;
    back_key();
    wait(1);
    EXPECT_EQ(scene_name(), "hp");
    // The ad was asked for, and the count starts again from 0.
    EXPECT_EQ(Globals::count_ads_dapat_muncul, 0);
    EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "show_interAds"), host.calls.end());
}

}  // namespace
