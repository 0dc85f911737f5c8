// The tracing lesson's pictures, all drawn from the strokes' paths in the catalog: for each
// glyph its outline (the border of all its strokes, hollow so the ink shows through) and one
// guide per stroke (the stroke's band, with a green start and arrows along the way), which is
// also the stencil that keeps the ink inside it. Then the side panel, its tabs and lists, the
// checkpoint dot, the instruction and the background tune.
//
// The panel is 640 x 600 and holds the outline (up to 505 x 540) at its middle; its tabs
// (180 x 100) peek 46 above its top. The list frame is 230 x 680 with a 200-wide list 35 below
// its top; an item is 180 x 120, so 26 of them fill 3380 of the 3500 the list has.
#include <cmath>
#include <string>
#include <vector>

#include "catalog/tracing.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/canvas.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/ui.hpp"

namespace {

using namespace pack;
using catalog::TracePoint;

constexpr double kBand = catalog::tracing_stroke_width;
constexpr double kHeight = catalog::tracing_picture_height;
constexpr Rgb kBorder = palette::belajar.darker(0.3);

// A loop that ends near its start (O, o, 0, Q) is drawn closed, so its band has no notch.
void trace_line(cairo_t* cr, const std::vector<TracePoint>& line) {
    cairo_new_path(cr);
    for (size_t i = 0; i < line.size(); ++i) {
        const double x = line[i].x, y = kHeight - line[i].y;
        i ? cairo_line_to(cr, x, y) : cairo_move_to(cr, x, y);
    }
    if (line.size() == 1) cairo_line_to(cr, line[0].x, kHeight - line[0].y);
    const double gap = std::hypot(line.back().x - line.front().x, line.back().y - line.front().y);
    if (line.size() > 2 && gap > 0 && gap < 60) cairo_close_path(cr);
}

void band(cairo_t* cr, const std::vector<TracePoint>& line, double width) {
    trace_line(cr, line);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

std::string describe_glyph(int g) {
    return "trace glyph " + std::to_string(g) + " band 54, loops closed";
}

Make outline(int g) {
    const int width = static_cast<int>(catalog::tracing_picture_width(g));
    Drawing d(width, static_cast<int>(kHeight));
    d.shape("outline of " + describe_glyph(g), [g](cairo_t* cr) {
        std::vector<std::vector<TracePoint>> lines;
        for (const auto& s : catalog::tracing_glyphs()[g].strokes)
            lines.push_back(catalog::stroke_line(s));
        set_colour(cr, kBorder);
        for (auto& l : lines) band(cr, l, kBand + 12);
        // Hollow: the bands themselves are cut out, leaving their common border.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        for (auto& l : lines) band(cr, l, kBand);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    });
    return d.make();
}

// Small chevrons along the path, pointing the way, and a green dot where the pen starts.
void way_marks(cairo_t* cr, const std::vector<TracePoint>& line) {
    double walked = 0, next_mark = 90;
    for (size_t i = 1; i < line.size(); ++i) {
        const double dx = line[i].x - line[i - 1].x, dy = line[i].y - line[i - 1].y;
        const double seg = std::hypot(dx, dy);
        while (seg > 0 && walked + seg >= next_mark) {
            const double t = (next_mark - walked) / seg;
            const double x = line[i - 1].x + dx * t, y = kHeight - (line[i - 1].y + dy * t);
            const double a = std::atan2(-dy, dx);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, a);
            cairo_move_to(cr, -7, -10);
            cairo_line_to(cr, 5, 0);
            cairo_line_to(cr, -7, 10);
            cairo_restore(cr);
            set_colour(cr, palette::belajar.lighter(0.35));
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
            next_mark += 90;
        }
        walked += seg;
    }
    cairo_arc(cr, line.front().x, kHeight - line.front().y, 16, 0, 2 * M_PI);
    set_colour(cr, palette::good);
    cairo_fill(cr);
}

Make guide(int g, int k) {
    const int width = static_cast<int>(catalog::tracing_picture_width(g));
    Drawing d(width, static_cast<int>(kHeight));
    d.shape("guide " + std::to_string(k) + " of " + describe_glyph(g) + " with marks",
            [g, k](cairo_t* cr) {
                auto line = catalog::stroke_line(catalog::tracing_glyphs()[g].strokes[k]);
                set_colour(cr, {238, 242, 250});
                band(cr, line, kBand);
                way_marks(cr, line);
            });
    return d.make();
}

Make tab(const std::string& text, bool bright) {
    const Rgb c = bright ? palette::sunny : palette::belajar.lighter(0.25);
    // Its foot runs past the picture: the scene tucks the tab behind the panel's top edge.
    Drawing d(180, 100);
    d.tile({0, 0, 180, 110}, 30, c, Edge::tucked);
    WordStyle style{.font = "font/jnd.ttf",
                    .size = 52,
                    .fill = palette::white,
                    .outline = c.darker(palette::outline),
                    .outline_width = 5};
    d.text(text, style, {10, 10, 160, 70});
    return d.make();
}

Make item_label(const std::string& glyph, Rgb c) {
    Drawing d(170, 110);
    d.tile({0, 0, 170, 103}, 26, palette::cream);
    WordStyle style{.font = "font/jnd.ttf",
                    .size = 84,
                    .fill = c,
                    .outline = c.darker(palette::outline),
                    .outline_width = 3};
    d.text(glyph, style, {10, 4, 150, 92});
    return d.make();
}

}  // namespace

PACK_RECIPE(lessons_menulis) {
    for (int g = 0; g < catalog::tracing_glyph_count; ++g) {
        pack.add("menulis/" + std::to_string(g) + ".png", outline(g));
        const int strokes = static_cast<int>(catalog::tracing_glyphs()[g].strokes.size());
        for (int k = 0; k < strokes; ++k)
            pack.add("menulis/" + std::to_string(g) + "_isi_" + std::to_string(k) + ".png",
                     guide(g, k));
    }
    Drawing dot(64, 64);
    dot.shape("checkpoint dot", [](cairo_t* cr) {
        cairo_arc(cr, 32, 32, 30, 0, 2 * M_PI);
        set_colour(cr, palette::gentle_red, 0.6);
        cairo_fill(cr);
    });
    pack.add("menulis/cir.png", dot.make());

    pack.add("menulis/menu/bar.png", panel(640, 600, palette::cream, 44));
    // Tall enough that the letter list, 630 high from 35 below its top, ends above its lip.
    pack.add("menulis/menu/bar_scrol.png", panel(230, 712, palette::belajar.lighter(0.5), 34));
    pack.add("menulis/menu/bar_mini.png", panel(180, 120, palette::white, 24));
    const char* tabs[] = {"ABC", "abc", "123"};
    const Rgb colours[] = {palette::gentle_red, palette::belajar.darker(0.15), palette::good};
    for (int t = 0; t < 3; ++t) {
        pack.add("menulis/menu/" + std::to_string(t) + ".png", tab(tabs[t], false));
        pack.add("menulis/menu/" + std::to_string(t) + "b.png", tab(tabs[t], true));
    }
    for (int g = 0; g < catalog::tracing_glyph_count; ++g) {
        const int t = g < 26 ? 0 : g < 52 ? 1 : 2;
        const int i = g - (t == 0 ? 0 : t == 1 ? 26 : 52);
        pack.add("menulis/menu/btn/" + std::to_string(t) + "/" + std::to_string(i) + ".png",
                 item_label(std::string(catalog::tracing_glyphs()[g].name), colours[t]));
    }
    pack.add("sfx/voice/tarik_garis.mp3",
             speech("Ayo, tarik garis mengikuti huruf!", Language::indonesian));
    pack.add("sfx/game.mp3", tune("lessons/tracing.score", {.loop = true, .peak_db = -4}));
}
