// What of a frame reaches an area of the screen: drawing starts at the last opaque rectangle that
// hides all of it, and a batch is cut to the quads that touch it.
#include "engine/overdraw.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/texture.hpp"

namespace engine {
namespace {

// 1000 by 500 units with its corner at the origin; the canvases below are built on it, and an
// opaque quad of this size hides the whole frame.
const Rect view{{0, 0}, {1000, 500}};
const Rect whole{{0, 0}, {1, 1}};

// The pixels are never painted: the flag alone sets the two kinds of picture apart.
Ptr<Texture> picture(bool opaque) {
    Image image(4, 4);
    image.opaque = opaque;
    return Texture::from_image(std::move(image));
}

TEST(Overdraw, DrawingStartsAtTheLastOpaqueRectangleThatHidesTheArea) {
    auto solid_picture = picture(true), see_through = picture(false);
    // Covers x 100 to 300 and y 100 to 200, the numbers the covers below are measured against.
    const Rect area{{100, 100}, {200, 100}};
    struct Case {
        std::string what;
        std::function<void(Canvas&)> cover;  // drawn after a colour layer, before a small box
        bool hides;
    };
    const Case cases[] = {
        {"an opaque picture over the screen",
         [&](Canvas& c) { c.picture(solid_picture.get(), whole, view); }, true},
        {"a solid colour over the area alone",
         [](Canvas& c) {
             // Reaches from 90 to 310 and from 90 to 210, 10 units past the area on each side.
             c.solid({{90, 90}, {220, 120}}, {1, 2, 3, 255});
         },
         true},
        {"one that leaves an edge of the area",
         [](Canvas& c) {
             // Begins at 101 while the area begins at 100, so a strip one unit wide stays
             // uncovered.
             c.solid({{101, 90}, {220, 120}}, {1, 2, 3, 255});
         },
         false},
        {"a faded one",
         [](Canvas& c) {
             // Alpha 254 is one short of opaque, so the layer below still counts.
             c.solid(view, {1, 2, 3, 254});
         },
         false},
        {"a picture with transparency",
         [&](Canvas& c) { c.picture(see_through.get(), whole, view); }, false},
        {"a turned one over all of it",
         [](Canvas& c) {
             Canvas::State s = c.state();
             s.transform = {0.8f, 0.6f, -0.6f, 0.8f, 500, -400};
             c.push(s);
             c.solid({{0, 0}, {2000, 2000}}, {1, 2, 3, 255});
             c.pop();
         },
         false},
        {"one inside a clip",
         [](Canvas& c) {
             // The mask lets the whole view through and the colour does fill the area, yet a quad
             // drawn inside a clip is not taken as a start.
             c.begin_mask(0);
             c.solid(view, Color::white());
             c.end_mask();
             c.solid(view, {1, 2, 3, 255});
             c.end_clip();
         },
         false},
    };
    for (const Case& k : cases) {
        Canvas c(view);
        c.solid(view, {9, 9, 9, 255});
        k.cover(c);
        // Lies inside the area but is half transparent and small, so the search has to pass over
        // it to reach the cover.
        c.solid({{150, 150}, {10, 10}}, {255, 0, 0, 128});
        Overdraw::Start start = Overdraw(c).start(area);
        // The colour layer is the first quad, the cover the next (in its batch or its own).
        EXPECT_EQ(start.first, k.hides ? 4u : 0u) << k.what;
        EXPECT_TRUE(k.hides || start.command == 0) << k.what;
    }
}

TEST(Overdraw, NothingIsSkippedInAFrameThatDrawsIntoAPicture) {
    Canvas c(view);
    c.begin_target(Texture::render_target(10, 10), {{0, 0}, {10, 10}});
    c.solid({{0, 0}, {10, 10}}, {255, 0, 0, 255});
    c.end_target();
    // Would hide the whole view, but starting here would leave the target above unpainted.
    c.solid(view, {1, 2, 3, 255});
    EXPECT_EQ(Overdraw(c).start(view).command, 0u);
}

TEST(Overdraw, ABatchIsCutToTheQuadsThatTouchTheArea) {
    auto tiles = picture(false);
    Canvas c(view);
    // Tiles 100 wide with gaps of 100; sharing one texture puts them in one batch.
    for (float x : {0.f, 200.f, 400.f, 600.f}) c.picture(tiles.get(), whole, {{x, 0}, {100, 100}});
    ASSERT_EQ(c.commands().size(), 1u) << "one batch";
    Overdraw overdraw(c);
    struct Case {
        Rect area;
        std::uint32_t first, count;
    };
    // Four vertices a quad: x 150 to 450 touches the tiles at 200 and 400, so 8 from vertex 4; 120
    // to 170 falls in a gap and gives an empty range.
    for (Case k : {Case{{{250, 50}, {10, 10}}, 4, 4}, Case{{{150, 0}, {300, 10}}, 4, 8},
                   Case{{{90, 0}, {420, 10}}, 0, 12}, Case{{{120, 0}, {50, 10}}, 0, 0}}) {
        Overdraw::Range r = overdraw.reach(0, k.area);
        EXPECT_EQ(r.count, k.count) << k.area.left() << " to " << k.area.right();
        EXPECT_EQ(r.first, k.first) << k.area.left() << " to " << k.area.right();
    }
    EXPECT_FALSE(overdraw.opaque(0));
}

}  // namespace
}  // namespace engine
