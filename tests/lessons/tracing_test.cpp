// Tracing: the glyph table, checkpoints that lie in their strokes, the rules of one glyph, and
// every glyph traced to its end by a finger that follows its guide.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "catalog/tracing.hpp"
#include "engine/image.hpp"
#include "lesson_support.hpp"
#include "lessons/belajar_menulis.hpp"
#include "lessons/tracing.hpp"
#include "support/play_to_end.hpp"

namespace {

using catalog::TracePoint;
using catalog::tracing_checkpoints;
using shell::SceneId;

TEST(TracingGlyphs, CountsAndStrokeEndsAreTheLessons) {
    // Stroke ends of every glyph, A to 9.
    const std::vector<std::vector<int>> ends = {{7, 15, 20},
                                                {8, 16, 29},
                                                {17},
                                                {9, 24},
                                                {8, 13, 17, 22},
                                                {8, 12, 16},
                                                {16, 20, 24},
                                                {9, 19, 24},
                                                {9},
                                                {13},
                                                {10, 16, 24},
                                                {8, 14},
                                                {9, 17, 25, 35},
                                                {9, 19, 29},
                                                {24},
                                                {9, 21},
                                                {24, 28},
                                                {9, 19, 25},
                                                {16},
                                                {8, 15},
                                                {19},
                                                {8, 17},
                                                {8, 16, 24, 33},
                                                {10, 21},
                                                {5, 11, 16},
                                                {5, 14, 21},
                                                {11, 18},
                                                {7, 19},
                                                {10},
                                                {10, 19},
                                                {4, 17},
                                                {9, 13},
                                                {11, 23},
                                                {8, 18},
                                                {6, 7},
                                                {8, 9},
                                                {9, 13, 18},
                                                {8},
                                                {6, 16, 26},
                                                {6, 16},
                                                {16},
                                                {8, 21},
                                                {11, 20},
                                                {6, 10},
                                                {13},
                                                {10, 14},
                                                {10, 18},
                                                {5, 13},
                                                {5, 11, 17, 25},
                                                {7, 15},
                                                {6, 18},
                                                {3, 10, 15},
                                                {19},
                                                {2, 10, 15},
                                                {11, 16},
                                                {9, 20},
                                                {6, 12, 18},
                                                {2, 13, 17},
                                                {20},
                                                {5, 14},
                                                {25},
                                                {19}};
    // 26 capitals, 26 small letters and 10 digits, in that order. The loop indexes both tables by
    // g, so a wrong size has to stop the test first.
    ASSERT_EQ(catalog::tracing_glyphs().size(), 62u);
    for (int g = 0; g < 62; ++g) {
        // A stroke end is the index of the stroke's last checkpoint in the one list that all
        // strokes of a glyph share. A has ends 7, 15 and 20, so its strokes are 0-7, 8-15 and
        // 16-20, and the list holds 21 points.
        const auto& c = tracing_checkpoints(g);
        EXPECT_EQ(c.stroke_ends, ends[g]) << catalog::tracing_glyphs()[g].name;
        EXPECT_EQ(c.points.size(), size_t(ends[g].back() + 1));
    }
    // Capitals and small letters share one set of lower-case names; index 51 is the last small
    // letter.
    EXPECT_EQ(catalog::tracing_letter_name(0), "a");
    EXPECT_EQ(catalog::tracing_letter_name(26 + 25), "z");
}

TEST(TracingGlyphs, TheGivenGlyphsStandAtTheirPoints) {
    struct Case {
        int glyph;
        size_t index;
        TracePoint at;
    };
    // y grows upwards: the dot of i, glyph 34, is its checkpoint 7 and stands at 499, while the
    // foot of I, glyph 8, is at 24.
    const Case cases[] = {{0, 0, {227, 495}}, {0, 8, {260, 488}},  {0, 20, {341, 175}},
                          {8, 9, {35, 24}},   {14, 12, {225, 27}}, {14, 24, {282, 502}},
                          {34, 7, {49, 499}}, {59, 5, {304, 490}}, {59, 14, {120, 47}}};
    for (auto c : cases) EXPECT_EQ(tracing_checkpoints(c.glyph).points[c.index], c.at) << c.glyph;
}

// Neighbours in a stroke lie at most 79 apart, so a finger on the path meets each, and the
// first checkpoint is where the pen starts.
TEST(TracingGlyphs, CheckpointsAreSpacedAlongEachStroke) {
    for (int g = 0; g < 62; ++g) {
        const auto& c = tracing_checkpoints(g);
        // Index of the current stroke's first checkpoint; for A it takes the values 0, 8 and 16.
        // The distance loop starts one after it, so the jump from one stroke to the next is not
        // measured. A dot, such as checkpoint 7 of i, has no neighbour in its stroke and gets just
        // the start check.
        int first = 0;
        for (size_t k = 0; k < c.stroke_ends.size(); ++k) {
            const auto line = catalog::stroke_line(catalog::tracing_glyphs()[g].strokes[k]);
            EXPECT_EQ(c.points[first], line.front()) << g << " stroke " << k;
            for (int i = first + 1; i <= c.stroke_ends[k]; ++i) {
                const float d = std::hypot(c.points[i].x - c.points[i - 1].x,
                                           c.points[i].y - c.points[i - 1].y);
                // A distance of 0 would mean the same checkpoint twice in a row.
                EXPECT_TRUE(d > 0 && d <= 79) << g << " checkpoint " << i << ": " << d;
            }
            first = c.stroke_ends[k] + 1;
        }
    }
}

// Read from the guide pictures in the pack: the art and the table agree.
TEST(TracingGlyphs, EveryCheckpointLiesInsideItsStrokesGuide) {
    for (int g = 0; g < 62; ++g) {
        const auto& c = tracing_checkpoints(g);
        int k = 0;
        std::optional<engine::Image> guide;
        for (int i = 0; i < static_cast<int>(c.points.size()); ++i) {
            // Each stroke has its own guide picture, loaded when its first checkpoint is reached.
            // The first pass loads picture 0 without advancing k; for A, i = 8 then brings picture
            // 1 and i = 16 picture 2.
            if (!guide || i > c.stroke_ends[k]) {
                if (guide) ++k;
                guide = engine::Image::load_png(std::string(LIRASENA_RES) + "/menulis/" +
                                                std::to_string(g) + "_isi_" + std::to_string(k) +
                                                ".png");
                ASSERT_TRUE(guide) << g << " " << k;
            }
            const int x = static_cast<int>(c.points[i].x);
            // Picture rows count down from the top while checkpoints count up from the bottom. In
            // a picture 600 high, y = 495 is row 104. Without the flip the pixel read would be the
            // mirrored one.
            const int y = guide->height - 1 - static_cast<int>(c.points[i].y);
            // The guide is transparent outside its stroke, so some alpha at the checkpoint means
            // that it lies on the art.
            EXPECT_GT(guide->pixel(x, y).a, 0) << g << " checkpoint " << i;
        }
        EXPECT_TRUE(test::in_pack("menulis/" + std::to_string(g) + ".png"));
    }
}

TEST(TracingRules, OnlyTheDueCheckpointCountsAndALiftRestartsTheStroke) {
    lessons::Tracing t(0);  // A: 0-7, 8-15, 16-20
    // Stands in for the finger: it answers whether a checkpoint is covered. Copying an
    // initializer_list does not copy its elements, which live until the end of the full
    // expression, so the result has to go straight into touch and not be kept in a variable.
    auto at = [](std::initializer_list<int> covered) {
        return [covered](int c) {
            return std::find(covered.begin(), covered.end(), c) != covered.end();
        };
    };
    // Checkpoint 0 is due, so covering 3 alone gives no event and no progress.
    EXPECT_TRUE(t.touch(at({3})).empty());
    auto events = t.touch(at({0, 1, 2}));
    EXPECT_EQ(events.size(), 3u);
    EXPECT_EQ(t.next_checkpoint(), 3);
    // The stroke was begun but not closed, so the lift throws away checkpoints 0 to 2 and 0 is due
    // again.
    EXPECT_TRUE(t.lift());
    EXPECT_EQ(t.next_checkpoint(), 0);
    // One move over 0 to 9 closes stroke 0 and goes on into stroke 1.
    events = t.touch(at({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Ten checkpoints and one stroke_done. The eight checkpoints of stroke 0 fill events 0 to 7,
    // which puts stroke_done at index 8, ahead of checkpoints 8 and 9.
    EXPECT_EQ(events.size(), 11u);
    EXPECT_EQ(events[8].kind, lessons::Tracing::Event::Kind::stroke_done);
    EXPECT_EQ(t.current_stroke(), 1);
    // Checkpoints 8 and 9 are lost, so 8 is due again, while the closed stroke 0 stays counted.
    EXPECT_TRUE(t.lift());
    EXPECT_EQ(t.next_checkpoint(), 8);
    EXPECT_EQ(t.strokes_done(), 1);
}

class Tracing : public test::LessonTest {
protected:
    lessons::belajar_menulis* scene() { return layer<lessons::belajar_menulis>(); }
    // Checkpoints are in the outline's own coordinates, and a tap needs world ones.
    engine::Vec2 world(TracePoint p) { return scene()->outline()->to_world_space({p.x, p.y}); }
    // Opens glyph g through its tab and its list item, scrolling the list until it shows.
    void choose(int g) {
        // Turns the glyph index into a tab and a place in that tab's list: 34, the small i, is
        // item 8 of tab 1, and 55 is item 3 of tab 2.
        const int tab = g < 26 ? 0 : g < 52 ? 1 : 2, item = g - (tab == 0 ? 0 : tab == 1 ? 26 : 52);
        // The open tab is drawn with its "b" picture, so the name to tap depends on the tab opened
        // last.
        tap("menulis/menu/" + std::to_string(tab) + (tab == scene_tab_ ? "b.png" : ".png"));
        scene_tab_ = tab;
        const std::string label =
            "menulis/menu/btn/" + std::to_string(tab) + "/" + std::to_string(item) + ".png";
        // The list window: 35 below the frame's top, 630 high.
        const engine::Rect v = engine::visible_area();
        // The bottom is the window's own edge, 35 + 630 = 665 below the visible top. The upper
        // limit sits 10 inside the window's edge.
        const float top = v.top() - 45, bottom = v.top() - 665;
        // Each pass looks the item up afresh and drags once, until its whole box is within the
        // limits. If 20 drags are not enough, the glyph check at the end reports it.
        for (int tries = 0; tries < 20; ++tries) {
            auto shown = engine::shown_nodes();
            auto* s = engine::find_shown(shown, label);
            // An item that is not shown is taken to lie below the window. Its y gives a distance
            // of 310 + 400 = 710 to the middle, which the clamp cuts to 300, so the list is drawn
            // up by a full drag.
            const float y = s ? s->box.centre().y : bottom - 400;
            if (s && s->box.top() < top && s->box.bottom() > bottom) break;
            // A slow drag that stops before lifting, so the list does not glide on.
            const float by = std::clamp((top + bottom) / 2 - y, -300.0f, 300.0f);
            // The drag is centred on the middle of the window: one of 300 runs from 150 below to
            // 150 above, so the finger stays inside the list.
            const engine::Vec2 from{120, (top + bottom) / 2 - by / 2};
            engine::stage().touch_began(0, from);
            for (int i = 1; i <= 10; ++i) {
                wait(1.0 / 60);
                engine::stage().touch_moved(0, from + engine::Vec2{0, by * i / 10});
            }
            wait(0.3);
            engine::stage().touch_ended(0, from + engine::Vec2{0, by});
            wait(1);
        }
        tap(label);
        // A fatal check ends just this helper, not the test that called it.
        ASSERT_EQ(scene()->glyph(), g);
    }
    // A finger down at the stroke's start, along its middle line in short steps, and up.
    void trace_stroke(int g, int k, float share = 1) {
        // A share below 1 lifts the finger part of the way along the stroke.
        test::play::trace_stroke(*scene(), g, k, share);
    }
    // The tab that choose opened last; a scene opens on tab 0. Tapping a tab directly leaves this
    // unchanged, so a later choose in the same test would look for the wrong picture.
    int scene_tab_ = 0;
};

TEST_F(Tracing, EveryGlyphIsFinishedByAFingerAlongItsGuide) {
    open(SceneId::belajar_menulis);
    wait(1);
    for (int g = 0; g < 62; ++g) {
        choose(g);
        const size_t strokes = catalog::tracing_glyphs()[g].strokes.size();
        for (size_t k = 0; k < strokes; ++k) trace_stroke(g, static_cast<int>(k));
        EXPECT_TRUE(scene()->tracing().finished()) << catalog::tracing_glyphs()[g].name;
        EXPECT_TRUE(traced("log", "selesai"));
        // Emptied for each glyph, so the voice found below, and the next glyph's "selesai", cannot
        // be left over from an earlier one.
        lines.clear();
        wait(2.1);
        // Digits start at index 52, so glyph 55 speaks 3.mp3. A capital and its small letter share
        // one recording: glyphs 0 and 26 both speak a.mp3.
        const std::string voice =
            g >= 52 ? "sfx/voice/angka/" + std::to_string(g - 52) + ".mp3"
                    : "sfx/voice/huruf/" + std::string(catalog::tracing_letter_name(g)) + ".mp3";
        EXPECT_TRUE(traced("sound", voice)) << voice;
        EXPECT_TRUE(test::in_pack(voice));
        // The list is gone during the celebration, so the next choose has to wait until the letter
        // is offered again, 2.1 + 4.1 = 6.2 seconds after the finish.
        wait(4.1);  // offered again, tabs and lists back
        EXPECT_FALSE(scene()->tracing().finished());
    }
}

// The dots of i and j are taken by a still tap. The finished letter, guides and ink, stays on
// screen before and through its celebration, and the list's frame goes with the list until the
// letter is offered again.
TEST_F(Tracing, AStillTapTakesTheDotAndTheLetterStaysThroughItsCelebration) {
    open(SceneId::belajar_menulis);
    wait(1);
    // The small i and j: a body stroke, then a dot that is a single checkpoint.
    for (int g : {34, 35}) {
        SCOPED_TRACE(catalog::tracing_glyphs()[g].name);
        choose(g);
        trace_stroke(g, 0);
        const auto& points = catalog::tracing_checkpoints(g).points;
        // With the body done, the last checkpoint in the list is the one due. Without this a tap
        // on the dot would count for nothing.
        ASSERT_EQ(scene()->tracing().next_checkpoint(), static_cast<int>(points.size()) - 1);
        tap(world(points.back()));
        ASSERT_TRUE(scene()->tracing().finished());
        double now = 0;
        for (double at : {1.0, 3.0, 5.5}) {  // before the celebration, in it, near its end
            // The times are measured from the finish, so each wait covers just the difference: 1,
            // 2 and 2.5 seconds.
            wait(at - now);
            now = at;
            SCOPED_TRACE(at);
            for (int k = 0; k < 2; ++k) {
                EXPECT_TRUE(
                    shows("menulis/" + std::to_string(g) + "_isi_" + std::to_string(k) + ".png"));
                EXPECT_GT(scene()->ink_dots(k), 0u);
            }
            EXPECT_FALSE(shows("menulis/menu/bar_scrol.png"));
        }
        // 5.5 + 0.7 brings the clock to 6.2 seconds after the finish, when the letter is offered
        // afresh and the frame is back.
        wait(0.7);
        EXPECT_FALSE(scene()->tracing().finished());
        EXPECT_TRUE(shows("menulis/menu/bar_scrol.png"));
    }
}

TEST_F(Tracing, LiftingMidStrokeWipesThatStrokeOnly) {
    open(SceneId::belajar_menulis);
    // The scene opens on glyph 0, the A, so no choose is needed.
    trace_stroke(0, 0);
    EXPECT_EQ(scene()->tracing().current_stroke(), 1);
    const size_t kept = scene()->ink_dots(0);
    EXPECT_GT(kept, 0u);
    // Half of stroke 1 and a lift: its first checkpoint, 8, is due again and its ink is gone,
    // while stroke 0 keeps exactly the dots counted before.
    trace_stroke(0, 1, 0.5f);
    EXPECT_EQ(scene()->tracing().next_checkpoint(), 8);
    EXPECT_EQ(scene()->ink_dots(1), 0u);
    EXPECT_EQ(scene()->ink_dots(0), kept);
}

TEST_F(Tracing, TabsStartAtTheirFirstGlyph) {
    open(SceneId::belajar_menulis);
    tap("menulis/menu/2.png");
    // Opening a tab also picks its first glyph: 52 is the digit 0 and 26 the small a.
    EXPECT_EQ(scene()->glyph(), 52);
    tap("menulis/menu/1.png");
    EXPECT_EQ(scene()->glyph(), 26);
    EXPECT_TRUE(shows("menulis/menu/1b.png"));
}

}  // namespace
