// What the quiz games' art shares: a star shape, the light that turns behind a closing panel,
// the trophy panel of the ten-answer games and its home button, which stands 38 above the
// panel's foot and reaches 166: the stars keep above it.
#pragma once

#include <cmath>
#include <string>

#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/ui.hpp"

namespace pack::quiz {

// A five-pointed star of radius r about (cx, cy), one point up.
inline void star_path(cairo_t* cr, double cx, double cy, double r) {
    for (int i = 0; i < 10; ++i) {
        double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.48 : r;
        double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
        i ? cairo_line_to(cr, x, y) : cairo_move_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// The light that turns behind a closing panel: soft rays from the centre.
inline Make turning_light(int side) {
    Drawing d(side, side);
    d.shape("rays " + std::to_string(side), [side](cairo_t* cr) {
        double c = side / 2.0;
        auto glow = cairo_pattern_create_radial(c, c, 0, c, c, c);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.6, 0.9);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.85, 0.2, 0);
        for (int i = 0; i < 16; ++i) {
            double a = i * M_PI / 8;
            cairo_move_to(cr, c, c);
            cairo_arc(cr, c, c, c, a - 0.09, a + 0.09);
            cairo_close_path(cr);
        }
        cairo_set_source(cr, glow);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
    });
    return d.make();
}

// The closing panel of the ten-answer games: a trophy over three stars, in the face of
// `colour`, with room at the foot for the 120-point home button 38 above the edge.
inline Make trophy_panel(Rgb colour) {
    Drawing d(640, 500);
    d.tile({0, 0, 640, 466}, 48, colour);
    d.shape("trophy panel face " + describe(colour), [](cairo_t* cr) {
        rounded_rect(cr, {22, 22, 596, 422}, 34);
        set_colour(cr, palette::cream);
        cairo_fill(cr);
    });
    // The middle star stands a little higher than the others, but under the trophy's foot.
    d.icon("noto:trophy", {235, 36, 170, 170});
    for (int i = 0; i < 3; ++i)
        d.icon("noto:star", {175.0 + 105 * i, i == 1 ? 212.0 : 226.0, 85, 85});
    d.icon("noto:party-popper", {60, 60, 110, 110});
    d.icon("noto:confetti-ball", {470, 60, 110, 110});
    return d.make();
}

inline Make home_button() { return round_button(icon_symbol("noto:house"), palette::mengaji, 120); }

}  // namespace pack::quiz
