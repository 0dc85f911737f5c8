/*
 * Builds a small sprite sheet on disk, loads it through the shared `sheets()` registry and checks
 * what sprites made from its frames draw. Each picture has four differently coloured corners, so a
 * flipped, unturned or shifted frame shows up as a wrong colour at a quad corner. The fixture
 * writes the texture and the plist side by side before each test. One test follows good frames
 * from the plist to the canvas vertices, the other feeds in broken lists and expects the registry
 * to stay empty.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/canvas.hpp"
#include "engine/sheets.hpp"
#include "engine/sprite.hpp"
#include "pictures.hpp"

namespace engine {
namespace {

constexpr Color red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255},
    yellow{255, 255, 0, 255}, grey{128, 128, 128, 255};

// A w × h picture whose corners are told apart: top-left red, top-right green, bottom-right
// blue, bottom-left yellow (rows run down, as in the file).
Image cornered(int w, int h) {
    // Both sides must be at least 2, since with a side of 1 two corners share a pixel and the
    // later colour overwrites the earlier.
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.set_pixel(x, y, grey);
    image.set_pixel(0, 0, red);
    image.set_pixel(w - 1, 0, green);
    image.set_pixel(w - 1, h - 1, blue);
    image.set_pixel(0, h - 1, yellow);
    return image;
}

// Copies `part` into `into` with its top-left at (at_x, at_y). With `turn_clockwise` the area
// covered has its sides swapped, so a 6×3 part fills 3×6 pixels.
void paste(Image& into, const Image& part, int at_x, int at_y, bool turn_clockwise) {
    for (int y = 0; y < part.height; ++y)
        for (int x = 0; x < part.width; ++x) {
            // Turning clockwise makes the top row the rightmost column. For the 6×3 part, the red
            // pixel (0,0) lands at (2,0) and the yellow pixel (0,2) at (0,0).
            int tx = turn_clockwise ? part.height - 1 - y : x;
            int ty = turn_clockwise ? x : y;
            into.set_pixel(at_x + tx, at_y + ty, part.pixel(x, y));
        }
}

// The sheet: "plain" 4×4 at (0,0); "turned" 6×3 stored turned at (4,0), taking 3×6;
// "trimmed" 4×2 at (8,0), cut from an 8×6 original; "old" in the oldest layout at (12,0).
constexpr const char* sheet_plist = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>plain.png</key><dict>
      <key>frame</key><string>{{0,0},{4,4}}</string><key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/><key>sourceSize</key><string>{4,4}</string></dict>
    <key>turned.png</key><dict>
      <key>frame</key><string>{{4,0},{6,3}}</string><key>offset</key><string>{0,0}</string>
      <key>rotated</key><true/><key>sourceSize</key><string>{6,3}</string></dict>
    <key>trimmed.png</key><dict>
      <key>frame</key><string>{{8, 0}, {4, 2}}</string><key>offset</key><string>{1,-1}</string>
      <key>rotated</key><false/><key>sourceSize</key><string>{8,6}</string></dict>
    <key>old.png</key><dict>
      <key>x</key><integer>12</integer><key>y</key><integer>0</integer>
      <key>width</key><integer>4</integer><key>height</key><integer>4</integer>
      <key>offsetX</key><real>0</real><key>offsetY</key><real>0</real>
      <key>originalWidth</key><integer>4</integer><key>originalHeight</key><integer>-4</integer>
    </dict>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>2</integer>
    <key>textureFileName</key><string>sheet.png</string></dict>
</dict></plist>
)";

// The registry outlives a single test, so it is emptied on both sides of each one; otherwise the
// frame counts would include earlier sheets.
class Sheet : public ::testing::Test {
protected:
    test::ScratchFolder folder{"lirasena-sheet"};
    std::string plist;
    void SetUp() override {
        sheets().clear();
        // The layout here must match the rectangles in `sheet_plist`. The turned part reaches down
        // to row 5, so 8 rows are enough.
        Image texture(16, 8);
        paste(texture, cornered(4, 4), 0, 0, false);
        paste(texture, cornered(6, 3), 4, 0, true);
        paste(texture, cornered(4, 2), 8, 0, false);
        paste(texture, cornered(4, 4), 12, 0, false);
        // A fatal failure in SetUp makes the test body be skipped, so no test runs against a sheet
        // without its texture.
        ASSERT_FALSE(folder.save("sheet.png", texture).empty());
        plist = folder.write("sheet.plist", sheet_plist);
    }
    void TearDown() override { sheets().clear(); }
};

// The texture's colour under a quad's corner, a little inside it.
Color colour_at_corner(const Texture& t, const std::vector<Vertex>& v, int corner) {
    float cu = 0, cv = 0;
    // The mean of the four corners is the quad's centre, whichever way the frame is turned in the
    // texture.
    for (int i = 0; i < 4; ++i) cu += v[i].u / 4, cv += v[i].v / 4;
    // A tenth of the way to the centre moves off the edge between two frames. A right edge at u =
    // 0.25 with its centre at 0.125 gives 0.2375, which is pixel 3 of 16; the edge itself would
    // give pixel 4, in the next frame.
    float u = v[corner].u + (cu - v[corner].u) * 0.1f;
    float w = v[corner].v + (cv - v[corner].v) * 0.1f;
    const Image& px = t.pixels();
    return px.pixel(static_cast<int>(u * px.width), static_cast<int>(w * px.height));
}

TEST_F(Sheet, FramesShowUprightAtTheirOriginalSize) {
    ASSERT_TRUE(sheets().add(plist));
    EXPECT_EQ(sheets().size(), 4u);
    struct Case {
        const char* frame;
        Size size;
        Rect quad;  // where the picture lands in the sprite's own space
    };
    // The trimmed frame has its centre at (4 + 1, 3 - 1) = (5, 2) with y pointing up, so its 4×2
    // quad starts at (3, 1). The negative `originalHeight` of "old.png" must come out as a height
    // of 4.
    const Case cases[] = {
        {"plain.png", {4, 4}, {{0, 0}, {4, 4}}},
        {"turned.png", {6, 3}, {{0, 0}, {6, 3}}},
        {"trimmed.png", {8, 6}, {{3, 1}, {4, 2}}},  // centre 1 right of and 1 below the middle
        {"old.png", {4, 4}, {{0, 0}, {4, 4}}},
    };
    for (const Case& c : cases) {
        auto sprite = Sprite::create(c.frame);
        // Expected quads are measured from the bottom-left of the untrimmed picture, so the anchor
        // is put there too.
        sprite->set_anchor(anchor::bottom_left);
        EXPECT_EQ(sprite->content_size(), c.size) << c.frame;
        Canvas canvas({{-100, -100}, {200, 200}});
        sprite->visit(canvas);
        // Stops here if nothing was drawn, because the loops below read four vertices.
        ASSERT_EQ(canvas.quad_count(), 1u) << c.frame;
        const auto& v = canvas.vertices();
        const Vec2 corners[4] = {c.quad.origin,
                                 {c.quad.right(), c.quad.bottom()},
                                 {c.quad.right(), c.quad.top()},
                                 {c.quad.left(), c.quad.top()}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(v[i].x, corners[i].x) << c.frame << " corner " << i;
            EXPECT_FLOAT_EQ(v[i].y, corners[i].y) << c.frame << " corner " << i;
        }
        // Bottom-left, bottom-right, top-right, top-left of the picture as it was drawn.
        const Color expected[4] = {yellow, blue, green, red};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(colour_at_corner(*sprite->texture(), v, i), expected[i])
                << c.frame << " corner " << i;
    }
}

TEST_F(Sheet, DamagedSheetsAddNothing) {
    std::string good = sheet_plist;
    // Returns a changed copy of the good list with the first occurrence of `from` replaced. `from`
    // must occur in it, or `replace` throws `out_of_range`.
    auto with_frame = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    struct Case {
        const char* name;
        std::string text;
    };
    // Several cases spoil only "turned.png" and leave the other frames sound, so a size of 0 shows
    // that a sheet goes in whole or not at all. The frame at x = 14 is outside because, turned, it
    // takes 3 columns and would end at 17 of 16.
    const Case cases[] = {
        {"garbage", "\x89PNG not a list at all"},
        {"truncated", good.substr(0, good.size() / 2)},
        {"no frames", "<plist><dict><key>metadata</key><dict/></dict></plist>"},
        {"frames not a dictionary", "<plist><dict><key>frames</key><array/></dict></plist>"},
        {"short rectangle", with_frame("{{4,0},{6,3}}", "{{4,0},{6}}")},
        {"words for numbers", with_frame("{{4,0},{6,3}}", "{{four,0},{6,3}}")},
        {"outside the texture", with_frame("{{4,0},{6,3}}", "{{14,0},{6,3}}")},
        {"no texture", with_frame("sheet.png", "absent.png")},
        {"a key without its value", with_frame("<key>rotated</key><true/>", "<key>rotated</key>")},
    };
    for (const Case& c : cases) {
        test::LogCapture log;
        // The bad list is written beside the good texture, so the texture is not what fails except
        // in the case that names an absent one.
        EXPECT_FALSE(sheets().add(folder.write("bad.plist", c.text))) << c.name;
        EXPECT_EQ(sheets().size(), 0u) << c.name;
        EXPECT_FALSE(log.lines.empty()) << c.name;
    }
    test::LogCapture log;
    EXPECT_FALSE(sheets().add((folder.path / "nowhere.plist").string()));
    ASSERT_EQ(log.lines.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(log.lines[0].rfind("missing ", 0), 0u);
    // A later good sheet still goes in whole.
    EXPECT_TRUE(sheets().add(plist));
    EXPECT_EQ(sheets().size(), 4u);
}

}  // namespace
}  // namespace engine
