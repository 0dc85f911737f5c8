/*
 * Draws the raised tiles behind buttons, panels and badges: a rounded face with a darker lip
 * showing below it. The functions that return a Make only describe a picture, and its drawing code
 * runs later. That code cannot be compared between runs, so what it depends on is also spelled out
 * in the parameters or listed as a source.
 */
#include "packer/kit/ui.hpp"

#include <cmath>
#include <cstdio>

#include "packer/kit/fonts.hpp"

namespace pack {

namespace {

// Seven hundredths of the height, but at least 4: a height of 100 gives 7, one of 40 gives 4
// instead of 3.
double lip_of(double height) { return std::max(4.0, std::round(height * 0.07)); }

std::string colour_text(Rgb c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// Centres a square on the face, sized by its shorter side, so a symbol is not stretched on a wide
// tile. The svg is used only when no icon is named.
Layer symbol_layer(const Symbol& s, Box face) {
    double side = std::min(face.w, face.h) * s.scale;
    Box box{face.x + (face.w - side) / 2, face.y + (face.h - side) / 2, side, side};
    Layer l = s.icon.empty() ? svg_layer(s.svg, box) : icon_layer(s.icon, box);
    l.shadow = true;
    return l;
}

// A tile stands whole on its picture: where the face and the lip below it reach past the
// canvas (or the clip it is drawn in), the rounded foot or a side comes out cut straight.
void check_fits(cairo_t* cr, Box face, double lip) {
    double x1, y1, x2, y2;
    // Cairo gives these in the current units, so they compare directly with `face` even after a
    // move or a scale.
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    constexpr double slack = 0.01;  // rounding in the clip's conversion to the tile's units
    if (face.x >= x1 - slack && face.y >= y1 - slack && face.x + face.w <= x2 + slack &&
        face.y + face.h + lip <= y2 + slack)
        return;
    char what[512];
    std::snprintf(what, sizeof what,
                  "a tile does not fit its picture: its face %g,%g %gx%g and its lip of %g reach "
                  "%g,%g to %g,%g, the picture spans %g,%g to %g,%g",
                  face.x, face.y, face.w, face.h, lip, face.x, face.y, face.x + face.w,
                  face.y + face.h + lip, x1, y1, x2, y2);
    throw Error(what);
}

}  // namespace

void draw_tile(cairo_t* cr, Box face, double radius, Rgb colour, Edge edge) {
    double lip = lip_of(face.h);
    if (edge == Edge::inside) check_fits(cr, face, lip);
    // The lip is the whole tile shape moved down and painted first; the face then covers all but
    // the strip at the foot.
    fill_rounded(cr, {face.x, face.y + lip, face.w, face.h}, radius, colour.darker(palette::lip));
    fill_rounded(cr, face, radius, colour);
    // A soft light band across the upper part: flat, but not dead.
    cairo_save(cr);
    rounded_rect(cr, face, radius);
    cairo_clip(cr);
    rounded_rect(cr, {face.x + face.w * 0.06, face.y + face.h * 0.07, face.w * 0.88, face.h * 0.36},
                 radius * 0.8);
    set_colour(cr, colour.lighter(0.5), 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
    // Inset by half the line's width of 3, so the rim's outer side meets the edge of the face and
    // does not widen the tile.
    rounded_rect(cr, {face.x + 1.5, face.y + 1.5, face.w - 3, face.h - 3}, radius - 1.5);
    set_colour(cr, colour.lighter(0.45), 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// The tallest whole face that fits in `height` together with its lip. The lip depends on the face,
// so it counts down: 422 needs 30 more and is too tall for 450, 421 needs 29 and fits exactly.
// Heights from 0 to just under 5 give 0.
double face_within(double height) {
    double face = std::floor(height);
    while (face > 0 && face + lip_of(face) > height) --face;
    return face;
}

Make round_button(const Symbol& symbol, Rgb colour, int diameter) {
    if (diameter < kMinTouch) throw Error("a button under the touch size");
    double d = diameter, lip = lip_of(d);
    // The picture is taller than wide, by the lip: a diameter of 130 gives 130 x 139. The symbol
    // is centred on the face, not on the whole picture.
    int height = static_cast<int>(d + lip);
    Box face{0, 0, d, d};
    return picture(
        diameter, height, {symbol_layer(symbol, face)},
        [face, colour](cairo_t* cr) { draw_tile(cr, face, face.w / 2, colour); },
        "round|" + colour_text(colour));
}

Make panel(int width, int height, Rgb colour, double radius) {
    // Taken from the full height, so it is never less than the lip draw_tile() works out from the
    // smaller face, and the tile fits. At 450 the face is 418 and its lip 29, which ends at 447.
    double lip = lip_of(height);
    Box face{0, 0, double(width), height - lip};
    Make make;
    make.params = "panel|" + std::to_string(width) + "x" + std::to_string(height) + "|" +
                  colour_text(colour) + "|" + std::to_string(radius);
    make.run = [=](Work& w) {
        Canvas canvas(width, height);
        draw_tile(canvas.cr(), face, radius, colour);
        for (auto& path : w.todo()) canvas.save_png(w.output(path));
    };
    return make;
}

Make badge(const std::string& text, Rgb colour, int width, int height,
           const std::string& font_path) {
    // Takes over the panel's parameters, which already hold size, colour and radius, and replaces
    // its drawing. The style's sizes and outline follow from height and colour, so only the text
    // and font are added.
    auto base = panel(width, height, colour, height / 2.0);
    WordStyle style;
    style.font = font_path;
    style.size = height * 0.55;
    style.outline = colour.darker(palette::outline);
    style.outline_width = height * 0.05;
    base.params += "|badge|" + text + "|" + font_path;
    for (auto& f : fonts()) base.sources.push_back(f.source);
    double lip = lip_of(height);
    base.run = [=](Work& w) {
        Canvas canvas(width, height);
        Box face{0, 0, double(width), height - lip};
        draw_tile(canvas.cr(), face, height / 2.0, colour);
        // The side margins of 0.3 of the height keep the word out of the half-round ends.
        draw_word(canvas.cr(), text, style,
                  {face.x + height * 0.3, face.y + 4, face.w - height * 0.6, face.h - 8});
        for (auto& path : w.todo()) canvas.save_png(w.output(path));
    };
    return base;
}

}  // namespace pack
