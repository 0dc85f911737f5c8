/*
 * Turns UTF-8 text into a picture, or just into its size. Both paths run compose, which decodes
 * the text, breaks it into lines, stacks their baselines and gives each glyph a whole-pixel pen, a
 * subpixel step and an ink box. Rendering then merges the glyphs' coverage into a fill plane and
 * an outline plane, blends the two into the image and derives a box for each code point. The
 * public functions take the text lock and trim the glyph caches before composing; the helpers here
 * rely on that and take no lock themselves.
 */
#include "engine/text.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/log.hpp"
#include "engine/text_fonts.hpp"
#include "engine/text_layout.hpp"

namespace engine {
namespace {

using namespace text_detail;

// Larger pictures are cut: nothing on a phone screen needs them, and a wrong box size must
// not ask for gigabytes.
constexpr int max_picture_side = 8192;
// Larger sizes are drawn at this size, not refused.
constexpr float max_font_size = 1024;

// One glyph ready to draw. The key selects its bitmaps, and code_point is an index into the
// decoded text, not a character value.
struct Placement {
    GlyphKey key;
    int x = 0, y = 0;  // the whole-pixel pen in the picture, y down
    size_t code_point = 0;
    InkBox ink;  // in the picture, y down
};

// Where every glyph goes, and how large the picture is.
struct Composition {
    std::vector<std::uint32_t> text;
    std::vector<Placement> glyphs;
    int width = 0, height = 0;
    Size needed;  // the lines with their outline, whatever the box
};

// Rounds to the nearest 64th: 12.5 becomes 800.
int to64(float v) { return static_cast<int>(std::lround(v * 64)); }

// The style's own font comes first so that it is preferred. It may also be among the fallbacks, so
// duplicates are skipped, and a font that does not open is left out.
std::vector<Font*> font_chain(const TextStyle& style) {
    std::vector<Font*> fonts;
    if (Font* own = open_font(style.font)) fonts.push_back(own);
    for (Font* f : fallback_chain())
        if (std::find(fonts.begin(), fonts.end(), f) == fonts.end()) fonts.push_back(f);
    return fonts;
}

// With room 100 and width 60, centre gives 20 and right gives 40. A line wider than the room gives
// a negative offset, so it spills over both sides when centred and over the left when
// right-aligned.
float line_left(HAlign align, float room, float width) {
    switch (align) {
        case HAlign::left:
            return 0;
        case HAlign::centre:
            return (room - width) / 2;
        case HAlign::right:
            return room - width;
    }
    return 0;
}

float block_top(VAlign align, float room, float height) {
    switch (align) {
        case VAlign::top:
            return 0;
        case VAlign::middle:
            return (room - height) / 2;
        case VAlign::bottom:
            return room - height;
    }
    return 0;
}

int clamp_side(float v) {
    // Written as a negation so that NaN gives 0 as well. The limit is applied before the cast,
    // which keeps huge values within int.
    if (!(v > 0)) return 0;
    return static_cast<int>(std::min<float>(std::ceil(v), max_picture_side));
}

// Glyph pens from line positions, each snapped to a quarter pixel across and a whole one down.
void place_lines(const std::vector<Line>& lines, const std::vector<float>& lefts,
                 const std::vector<float>& baselines, Vec2 origin, const GlyphKey& style_key,
                 std::vector<Placement>& out) {
    for (size_t l = 0; l < lines.size(); ++l) {
        for (const PlacedGlyph& g : lines[l].glyphs) {
            long quarters = std::lround((origin.x + lefts[l] + g.x) * 4);
            // Rounds towards minus infinity so that the subpixel step stays between 0 and 3. A pen
            // at 10.3 is 41 quarters, pixel 10 and step 1; one at -0.75 is -3 quarters, pixel -1
            // and step 1, where plain division would give pixel 0 and step -3.
            long whole = quarters >= 0 ? quarters / 4 : -((-quarters + 3) / 4);
            Placement p;
            p.key = style_key;
            p.key.font = g.font;
            p.key.glyph = g.glyph;
            p.key.subpixel = static_cast<int>(quarters - whole * 4);
            p.x = static_cast<int>(whole);
            p.y = static_cast<int>(std::lround(origin.y + baselines[l] + g.y));
            p.code_point = g.code_point;
            // The ink is relative to the pen, so the pen is added. An empty box stays empty, which
            // later steps test to skip glyphs such as spaces.
            InkBox ink = glyph_ink(p.key);
            p.ink = ink.empty()
                        ? InkBox{}
                        : InkBox{ink.left + p.x, ink.top + p.y, ink.right + p.x, ink.bottom + p.y};
            out.push_back(p);
        }
    }
}

// Without a box side, the picture spans the lines and any ink beyond them; the glyphs move
// so that it starts at zero.
void fit_side(std::vector<Placement>& glyphs, float extent, bool across, int& side) {
    // Starting from 0 and the extent means the side never shrinks below the lines. With an extent
    // of 40.5 and ink from -2 to 44, low is -2 and high is 44, so everything moves by 2 and the
    // side is 46.
    int low = 0, high = static_cast<int>(std::ceil(extent));
    for (const Placement& p : glyphs) {
        if (p.ink.empty()) continue;
        low = std::min(low, across ? p.ink.left : p.ink.top);
        high = std::max(high, across ? p.ink.right : p.ink.bottom);
    }
    for (Placement& p : glyphs) {
        (across ? p.x : p.y) -= low;
        if (p.ink.empty()) continue;
        (across ? p.ink.left : p.ink.top) -= low;
        (across ? p.ink.right : p.ink.bottom) -= low;
    }
    side = clamp_side(static_cast<float>(high - low));
}

// Baselines from the top of the first line: the given line height, or each font's own
// spacing below the line above and above the line below.
std::vector<float> stack(const std::vector<Line>& lines, float line_height) {
    std::vector<float> baselines;
    for (size_t i = 0; i < lines.size(); ++i) {
        const LineMetrics& m = lines[i].metrics;
        if (i == 0) {
            baselines.push_back(m.ascent);
            continue;
        }
        const LineMetrics& above = lines[i - 1].metrics;
        // With the first ascent 20, descent 5 and gap 2, and a second ascent of 18, the baselines
        // are 20 and 45. A line height of 30 would put the second at 50; the first does not depend
        // on it.
        float step = line_height > 0 ? line_height : above.descent + above.gap + m.ascent;
        baselines.push_back(baselines.back() + step);
    }
    return baselines;
}

Composition compose(std::string_view utf8, const TextStyle& style) {
    Composition c;
    c.text = decode_utf8(utf8);
    // A height counts only together with a width; alone it is ignored and the picture is fitted on
    // both sides.
    bool box_across = style.box.width > 0, box_down = box_across && style.box.height > 0;
    c.width = box_across ? clamp_side(style.box.width) : 0;
    c.height = box_down ? clamp_side(style.box.height) : 0;

    LayoutRequest request;
    request.fonts = font_chain(style);
    // The early returns keep the box's size but have no glyphs, so a fixed box still gives a
    // picture of that size.
    if (request.fonts.empty()) return c;
    if (!(style.size > 0)) {
        log("text: size %g cannot be drawn", static_cast<double>(style.size));
        return c;
    }
    request.size64 = to64(std::min(style.size, max_font_size));
    request.bold = style.bold;
    float outline = std::clamp(style.outline, 0.0f, style.size);
    // The outline takes its width from both edges. The floor of 1 keeps the wrapping width
    // positive when the outline fills a narrow box.
    if (box_across) request.max_width = std::max(1.0f, style.box.width - 2 * outline);
    std::vector<Line> lines = lay_out(c.text, request);

    std::vector<float> baselines = stack(lines, style.line_height), lefts;
    float block_width = 0;
    for (const Line& line : lines) block_width = std::max(block_width, line.width);
    // The text may yield no lines, and then there is no last baseline to read.
    float block_height = baselines.empty() ? 0 : baselines.back() + lines.back().metrics.descent;
    c.needed = {block_width + 2 * outline, block_height + 2 * outline};
    // Without a box, lines are aligned against the widest one.
    float room = box_across ? style.box.width - 2 * outline : block_width;
    for (const Line& line : lines) lefts.push_back(line_left(style.align, room, line.width));
    Vec2 origin{outline, outline};
    if (box_down) origin.y += block_top(style.valign, style.box.height - 2 * outline, block_height);

    GlyphKey key;
    key.size64 = request.size64;
    key.outline64 = to64(outline);
    key.bold = style.bold;
    place_lines(lines, lefts, baselines, origin, key, c.glyphs);
    // The unboxed sides are settled last because they depend on the placed ink, which can reach
    // past the lines.
    if (!box_across) fit_side(c.glyphs, block_width + 2 * outline, true, c.width);
    if (!box_down) fit_side(c.glyphs, block_height + 2 * outline, false, c.height);
    return c;
}

void blit(const Coverage& glyph, int x, int y, std::vector<std::uint8_t>& plane, int width,
          int height) {
    int left = x + glyph.left, top = y + glyph.top;
    // The column range is clipped to the plane: a glyph starting at -3 begins with its column 3. A
    // glyph wholly outside gives an empty range.
    int x0 = std::max(0, -left), x1 = std::min(glyph.width, width - left);
    for (int row = std::max(0, -top); row < glyph.height && top + row < height; ++row) {
        size_t from = static_cast<size_t>(row) * glyph.width;
        size_t to = static_cast<size_t>(top + row) * width;
        for (int col = x0; col < x1; ++col) {
            std::uint8_t& pixel = plane[to + static_cast<size_t>(left + col)];
            // Taking the larger value keeps overlapping glyphs from adding up to a darker seam.
            pixel = std::max(pixel, glyph.alpha[from + static_cast<size_t>(col)]);
        }
    }
}

// The fill over the outline, both in straight alpha.
Image paint(const std::vector<std::uint8_t>& fill, const std::vector<std::uint8_t>& stroke,
            int width, int height, const TextStyle& style) {
    Image image(width, height);
    const float fa = style.color.a / 255.0f, oa = style.outline_color.a / 255.0f;
    const Color f = style.color, o = style.outline_color;
    for (size_t i = 0; i < fill.size(); ++i) {
        if (fill[i] == 0 && stroke[i] == 0) continue;
        // The outline shows only through what the fill leaves open. Fill coverage 128 with opaque
        // colours gives af 0.502; under full stroke ao is 0.498, so a is 1 and white over black
        // comes out as 128.
        float af = fill[i] / 255.0f * fa, ao = stroke[i] / 255.0f * oa * (1 - af);
        float a = af + ao;
        // Both colours may be fully transparent, and mix divides by a.
        if (a <= 0) continue;
        auto mix = [&](std::uint8_t fc, std::uint8_t oc) {
            return static_cast<std::uint8_t>(std::lround((fc * af + oc * ao) / a));
        };
        std::uint8_t* px = image.rgba.data() + i * 4;
        px[0] = mix(f.r, o.r);
        px[1] = mix(f.g, o.g);
        px[2] = mix(f.b, o.b);
        px[3] = static_cast<std::uint8_t>(std::lround(a * 255));
    }
    return image;
}

// Each code point's ink, flipped to y up. A code point drawn as part of its neighbour's
// glyph (a ligature, a mark the font composed) shares that glyph's box.
std::vector<Rect> letter_boxes(const Composition& c) {
    std::vector<InkBox> ink(c.text.size());
    std::vector<bool> drawn(c.text.size(), false);
    for (const Placement& p : c.glyphs) {
        if (p.code_point >= ink.size()) continue;
        // Marked even when the glyph has no ink, so that a space does not borrow its neighbour's
        // box below.
        drawn[p.code_point] = true;
        InkBox box{std::max(0, p.ink.left), std::max(0, p.ink.top), std::min(c.width, p.ink.right),
                   std::min(c.height, p.ink.bottom)};
        if (box.empty()) continue;
        InkBox& into = ink[p.code_point];
        into = into.empty()
                   ? box
                   : InkBox{std::min(into.left, box.left), std::min(into.top, box.top),
                            std::max(into.right, box.right), std::max(into.bottom, box.bottom)};
    }
    std::vector<Rect> letters(c.text.size());
    for (size_t i = 0; i < c.text.size(); ++i) {
        if (is_invisible(c.text[i])) continue;
        // Working forwards lets a box pass along a ligature of three or more code points. A
        // newline before it stops the borrowing, so nothing is taken from the line above.
        if (!drawn[i] && i > 0 && c.text[i - 1] != '\n') ink[i] = ink[i - 1];
        const InkBox& b = ink[i];
        if (b.empty()) continue;
        letters[i] =
            Rect{{static_cast<float>(b.left), static_cast<float>(c.height - b.bottom)},
                 {static_cast<float>(b.right - b.left), static_cast<float>(b.bottom - b.top)}};
    }
    return letters;
}

}  // namespace

TextPicture render_text(std::string_view utf8, const TextStyle& style) {
    // Held for the whole call, since the bitmaps are used by reference. Trimming comes before the
    // first glyph lookup, so it cannot drop entries this call is using.
    std::lock_guard lock(text_lock());
    trim_glyph_caches();
    Composition c = compose(utf8, style);
    size_t pixels = static_cast<size_t>(c.width) * c.height;
    std::vector<std::uint8_t> fill(pixels, 0), stroke(pixels, 0);
    for (const Placement& p : c.glyphs) {
        if (p.ink.empty()) continue;
        const GlyphBitmaps& bitmaps = glyph_bitmaps(p.key);
        blit(bitmaps.fill, p.x, p.y, fill, c.width, c.height);
        if (p.key.outline64 > 0) blit(bitmaps.stroke, p.x, p.y, stroke, c.width, c.height);
    }
    TextPicture picture;
    picture.image = paint(fill, stroke, c.width, c.height, style);
    picture.letters = letter_boxes(c);
    picture.size = {static_cast<float>(c.width), static_cast<float>(c.height)};
    return picture;
}

// Gives the size render_text would give its picture, as both take it from compose, but without
// painting.
Size measure_text(std::string_view utf8, const TextStyle& style) {
    std::lock_guard lock(text_lock());
    trim_glyph_caches();
    Composition c = compose(utf8, style);
    return {static_cast<float>(c.width), static_cast<float>(c.height)};
}

// Unlike measure_text, this reports what the lines need even when the box is smaller: a block of
// 80 by 45 with an outline of 3 gives 86 by 51.
Size measure_lines(std::string_view utf8, const TextStyle& style) {
    std::lock_guard lock(text_lock());
    trim_glyph_caches();
    return compose(utf8, style).needed;
}

void set_fallback_fonts(std::vector<std::string> paths) {
    // Composing reads the fallback chain under the same lock, so the list cannot change halfway
    // through a text.
    std::lock_guard lock(text_lock());
    set_fallbacks(std::move(paths));
}

}  // namespace engine
