// Which parts of the screen a frame must draw again: where its quads differ from the last
// frame's, before and after, and the whole screen when more than quads changed.
#include "engine/damage.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/texture.hpp"

namespace engine {
namespace {

const Rect view{{0, 0}, {1000, 500}};

// A frame of a background, two small boxes and a clipped box, as a scene draws them.
FrameRecord frame(Vec2 box, Color tint = Color::white(), std::function<void(Canvas&)> more = {}) {
    Canvas c(view);
    c.solid({{0, 0}, {1000, 500}}, {40, 90, 200, 255});
    c.solid({{box.x, box.y}, {50, 40}}, tint);
    c.solid({{800, 400}, {20, 20}}, {255, 0, 0, 255});
    c.begin_mask(0);
    c.solid({{600, 50}, {100, 100}}, Color::white());
    c.end_mask();
    c.solid({{550, 0}, {300, 300}}, {0, 255, 0, 255});
    c.end_clip();
    if (more) more(c);
    return {c, view, 1000, 500};
}

bool covers(const std::vector<Rect>& parts, Rect r) {
    for (const Rect& p : parts)
        if (p.left() <= r.left() && p.right() >= r.right() && p.bottom() <= r.bottom() &&
            p.top() >= r.top())
            return true;
    return false;
}

TEST(Damage, OnlyWhatMovedIsDrawnAgainWhereItWasAndWhereItIs) {
    auto parts = frame({100, 100}).changes_to(frame({100, 100}));
    ASSERT_TRUE(parts);
    EXPECT_TRUE(parts->empty()) << "the same frame draws nothing";

    parts = frame({100, 100}).changes_to(frame({300, 200}));
    ASSERT_TRUE(parts);
    EXPECT_TRUE(covers(*parts, {{100, 100}, {50, 40}}));
    EXPECT_TRUE(covers(*parts, {{300, 200}, {50, 40}}));
    float area = 0;
    for (const Rect& p : *parts) area += p.size.width * p.size.height;
    EXPECT_LT(area, 2 * 60 * 50) << "two boxes apart stay two small parts";

    // A tint is a change of the box alone.
    parts = frame({100, 100}).changes_to(frame({100, 100}, {255, 0, 0, 255}));
    ASSERT_TRUE(parts);
    ASSERT_FALSE(parts->empty());
    EXPECT_TRUE(covers(*parts, {{100, 100}, {50, 40}}));
    EXPECT_FALSE(covers(*parts, {{800, 400}, {20, 20}}));
}

TEST(Damage, MoreThanQuadsChangedDrawsTheWholeScreen) {
    auto big = [](Color c) {
        return [c](Canvas& canvas) { canvas.solid({{0, 0}, {900, 450}}, c); };
    };
    struct Case {
        const char* what;
        FrameRecord before, after;
    };
    const Case cases[] = {
        {"a clip more", frame({100, 100}),
         frame({100, 100}, Color::white(),
               [](Canvas& c) {
                   c.begin_mask(0.5f);
                   c.end_mask();
                   c.end_clip();
               })},
        {"another screen size", frame({100, 100}), FrameRecord(Canvas(view), view, 800, 400)},
        {"most of the screen", frame({100, 100}, Color::white(), big({1, 2, 3, 255})),
         frame({100, 100}, Color::white(), big({3, 2, 1, 255}))},
        {"nothing drawn before", FrameRecord(), frame({100, 100})},
    };
    for (const Case& c : cases) EXPECT_FALSE(c.before.changes_to(c.after)) << c.what;
}

TEST(Damage, AQuadAddedToABatchOrMovedOffScreenIsCaught) {
    // One more quad joins the background's batch: its place is drawn again.
    Canvas a(view), b(view);
    for (Canvas* c : {&a, &b}) {
        c->solid({{0, 0}, {1000, 500}}, {40, 90, 200, 255});
        c->solid({{100, 100}, {50, 40}}, Color::white());
    }
    b.solid({{10, 10}, {5, 5}}, Color::white());
    auto parts = FrameRecord(a, view, 1000, 500).changes_to(FrameRecord(b, view, 1000, 500));
    ASSERT_TRUE(parts);
    EXPECT_TRUE(covers(*parts, {{10, 10}, {5, 5}}));

    // A box half out of the screen: only the part on it is drawn.
    parts = frame({100, 100}).changes_to(frame({980, 480}));
    ASSERT_TRUE(parts);
    for (const Rect& p : *parts) {
        EXPECT_LE(p.right(), view.right());
        EXPECT_LE(p.top(), view.top());
    }
    EXPECT_TRUE(covers(*parts, {{980, 480}, {20, 20}}));
}

// A picture that fades in or out between two others adds or takes a batch: only its place is
// drawn again, not the whole screen.
TEST(Damage, APictureThatComesOrGoesIsDrawnAgainWhereItIs) {
    auto star = Texture::from_image(Image(4, 4)), box = Texture::from_image(Image(4, 4));
    auto frame_with = [&](bool with_star) {
        Canvas c(view);
        c.solid(view, {40, 90, 200, 255});
        if (with_star) c.picture(star.get(), {{0, 0}, {1, 1}}, {{300, 200}, {30, 30}});
        c.picture(box.get(), {{0, 0}, {1, 1}}, {{600, 100}, {50, 40}});
        return FrameRecord(c, view, 1000, 500);
    };
    for (auto [before, after] : {std::pair{false, true}, {true, false}}) {
        auto parts = frame_with(before).changes_to(frame_with(after));
        ASSERT_TRUE(parts) << "the star " << (after ? "comes" : "goes");
        EXPECT_TRUE(covers(*parts, {{300, 200}, {30, 30}}));
        EXPECT_FALSE(covers(*parts, {{600, 100}, {50, 40}}));
    }
}

}  // namespace
}  // namespace engine
