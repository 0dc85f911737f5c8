// The daily prayers' pictures, shared by the prayers' picker and the prayer quiz: a picture of
// the moment, sometimes a smaller one beside it, and for entering or leaving a place a fat
// arrow in or out, so that "masuk" and "keluar" of one place never look alike.
#pragma once

#include <cairo.h>

#include <iterator>
#include <string>
#include <string_view>

#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"

namespace pack::prayer {

enum class Arrow { none, in, out };

struct Picture {
    const char* icon;    // an icon, or a drawing of ours ("….svg", under assets/)
    const char* beside;  // a second, smaller picture at the lower right; empty: none
    Arrow arrow;         // entering or leaving a place
};

// In the order of the prayer table.
inline constexpr Picture pictures[] = {
    {"noto:bed", "noto:crescent-moon", Arrow::none},
    {"noto:sunrise", "noto:smiling-face-with-smiling-eyes", Arrow::none},
    {"noto:toilet", "", Arrow::in},
    {"noto:toilet", "", Arrow::out},
    {"noto:mosque", "", Arrow::in},
    {"noto:mosque", "", Arrow::out},
    {"noto:mirror", "noto:smiling-face-with-smiling-eyes", Arrow::none},
    {"noto:pot-of-food", "noto:fork-and-knife-with-plate", Arrow::none},
    {"noto:bowl-with-spoon", "noto:face-savoring-food", Arrow::none},
    {"noto:house-with-garden", "", Arrow::out},
    {"noto:house-with-garden", "", Arrow::in},
    {"noto:cloud-with-lightning", "noto:high-voltage", Arrow::none},
    {"noto:cloud-with-rain", "noto:umbrella-with-rain-drops", Arrow::none},
    {"noto:open-book", "noto:pencil", Arrow::none},
    {"noto:books", "noto:glowing-star", Arrow::none},
    {"noto:woman-and-man-holding-hands-medium-skin-tone", "noto:red-heart", Arrow::none},
    {"noto:old-woman-medium-skin-tone", "noto:old-man-medium-skin-tone", Arrow::none},
    {"flashcards/benda/bak_mandi.svg", "noto:soap", Arrow::none},  // a tiled basin and a gayung
};
static_assert(std::size(pictures) == 18);

// A fat green arrow into the picture from the left, or out of it to the right.
inline void arrow(cairo_t* cr, Arrow a) {
    double x0 = a == Arrow::in ? 22 : 196, y = 214;
    cairo_move_to(cr, x0, y - 22);
    cairo_line_to(cr, x0 + 48, y - 22);
    cairo_line_to(cr, x0 + 48, y - 48);
    cairo_line_to(cr, x0 + 88, y);
    cairo_line_to(cr, x0 + 48, y + 48);
    cairo_line_to(cr, x0 + 48, y + 22);
    cairo_line_to(cr, x0, y + 22);
    cairo_close_path(cr);
    set_colour(cr, a == Arrow::in ? palette::good : palette::mengenal);
    cairo_fill_preserve(cr);
    set_colour(cr, palette::white);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

// Draws picture `p`, laid out on a square 300 wide, with the square's top left corner at
// (x, y) and `scale` times its size.
inline void draw(Drawing& d, const Picture& p, double x, double y, double scale = 1) {
    auto box = [&](double bx, double by, double side) {
        return Box{x + bx * scale, y + by * scale, side * scale, side * scale};
    };
    bool beside = *p.beside != '\0';
    const Box main = p.arrow == Arrow::none ? (beside ? box(34, 28, 190) : box(50, 38, 200))
                     : p.arrow == Arrow::in ? box(96, 36, 180)
                                            : box(24, 36, 180);
    if (std::string_view(p.icon).ends_with(".svg"))
        d.layer(svg_layer(p.icon, main));
    else
        d.icon(p.icon, main);
    if (beside) d.icon(p.beside, box(170, 146, 110));
    if (p.arrow != Arrow::none) {
        Arrow a = p.arrow;
        std::string what = a == Arrow::in ? "arrow in" : "arrow out";
        what += " at " + std::to_string(x) + "," + std::to_string(y) + " x" + std::to_string(scale);
        d.shape(what, [a, x, y, scale](cairo_t* cr) {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, scale, scale);
            arrow(cr, a);
            cairo_restore(cr);
        });
    }
}

}  // namespace pack::prayer
