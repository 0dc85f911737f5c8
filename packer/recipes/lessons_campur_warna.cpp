// The colour-mixing lesson: its background, the glass tube and the white liquid in it (tinted
// by the scene), the drops of ink and the six bottles.
//
// The tube is 170 x 360 and stands 200 above the visible bottom; a bottle (150 x 150) flies to
// a point 250 beside the tube's middle and 120 above its top, hanging from that point by its
// inner top corner, so its spout leans over the tube's mouth. Three bottles stand 170 apart
// down each side.
#include <cmath>
#include <string>

#include "catalog/colour_mix.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"

namespace {

using namespace pack;

constexpr int kTubeW = 170, kTubeH = 360;

Rgb rgb(catalog::Rgb8 c) { return {c.r, c.g, c.b}; }

// The tube's inside, where the liquid stands: a round-bottomed column.
void tube_inside(cairo_t* cr, double inset) {
    const double x = 30 + inset, w = kTubeW - 60 - 2 * inset, top = 70, bottom = kTubeH - 12;
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x, bottom - w / 2);
    cairo_arc_negative(cr, x + w / 2, bottom - w / 2, w / 2, M_PI, 0);
    cairo_line_to(cr, x + w, top);
    cairo_close_path(cr);
}

Make glass() {
    Drawing d(kTubeW, kTubeH);
    d.shape("glass tube", [](cairo_t* cr) {
        tube_inside(cr, -8);
        set_colour(cr, palette::white, 0.25);
        cairo_fill_preserve(cr);
        set_colour(cr, palette::belajar.darker(0.35), 0.9);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
        // The lip at the mouth, and a shine down the left side.
        fill_rounded(cr, {6, 44, kTubeW - 12.0, 26}, 13, palette::belajar.darker(0.35));
        rounded_rect(cr, {40, 90, 12, 200}, 6);
        set_colour(cr, palette::white, 0.7);
        cairo_fill(cr);
    });
    return d.make();
}

Make liquid() {
    Drawing d(kTubeW, kTubeH);
    d.shape("tube liquid", [](cairo_t* cr) {
        cairo_save(cr);
        tube_inside(cr, 0);
        cairo_clip(cr);
        cairo_rectangle(cr, 0, 130, kTubeW, kTubeH);
        set_colour(cr, palette::white);
        cairo_fill(cr);
        cairo_restore(cr);
    });
    return d.make();
}

Make drop(Rgb c) {
    Drawing d(44, 64);
    d.shape("ink drop " + describe(c), [c](cairo_t* cr) {
        cairo_move_to(cr, 22, 2);
        cairo_curve_to(cr, 30, 20, 42, 32, 42, 42);
        cairo_arc(cr, 22, 42, 20, 0, M_PI);
        cairo_curve_to(cr, 2, 32, 14, 20, 22, 2);
        set_colour(cr, c);
        cairo_fill(cr);
        cairo_arc(cr, 15, 44, 5, 0, 2 * M_PI);
        set_colour(cr, palette::white, 0.6);
        cairo_fill(cr);
    });
    return d.make();
}

// A round flask with its neck leaning towards the tube (right for the left side).
Make bottle(Rgb c, bool towards_right) {
    Drawing d(150, 150);
    d.shape(std::string("flask ") + describe(c) + (towards_right ? " right" : " left"),
            [c, towards_right](cairo_t* cr) {
                if (!towards_right) {
                    cairo_translate(cr, 150, 0);
                    cairo_scale(cr, -1, 1);
                }
                cairo_save(cr);
                cairo_translate(cr, 64, 92);
                // Neck and cork, leaning over the tube.
                cairo_save(cr);
                cairo_rotate(cr, 0.6);
                rounded_rect(cr, {-14, -86, 28, 50}, 8);
                set_colour(cr, palette::white);
                cairo_fill_preserve(cr);
                set_colour(cr, palette::ink.lighter(0.5));
                cairo_set_line_width(cr, 4);
                cairo_stroke(cr);
                fill_rounded(cr, {-12, -98, 24, 16}, 5, palette::costume::brown);
                cairo_restore(cr);
                // The round body with its colour.
                cairo_arc(cr, 0, 0, 52, 0, 2 * M_PI);
                set_colour(cr, palette::white);
                cairo_fill_preserve(cr);
                set_colour(cr, palette::ink.lighter(0.5));
                cairo_set_line_width(cr, 5);
                cairo_stroke(cr);
                cairo_arc(cr, 0, 0, 45, 0.15 * M_PI, 0.85 * M_PI);
                cairo_close_path(cr);
                cairo_new_sub_path(cr);
                cairo_arc(cr, 0, 0, 45, -0.05 * M_PI, 1.05 * M_PI);
                cairo_close_path(cr);
                set_colour(cr, c);
                cairo_fill(cr);
                cairo_arc(cr, -20, -18, 9, 0, 2 * M_PI);
                set_colour(cr, palette::white, 0.7);
                cairo_fill(cr);
                cairo_restore(cr);
            });
    return d.make();
}

}  // namespace

PACK_RECIPE(lessons_campur_warna) {
    // The palette and the brush lie below the glass and between the bottles, above the
    // bottom of the 20:9 band.
    pack.add("campur_warna/bg.png",
             picture(2300, 1023,
                     {svg_layer("look/bg_belajar.svg", {0, 0, 2300, 1023}),
                      icon_layer("noto:artist-palette", {700, 690, 170, 170}),
                      icon_layer("noto:paintbrush", {1430, 690, 170, 170})}));
    pack.add("campur_warna/tabung.png", glass());
    pack.add("campur_warna/isi_tabung.png", liquid());
    for (int i = 0; i < 3; ++i) {
        const Rgb c = rgb(catalog::bottle_colours[i]);
        const std::string n = std::to_string(i);
        pack.add("campur_warna/tinta_" + n + ".png", drop(c));
        pack.add("campur_warna/b_" + n + "_kiri.png", bottle(c, true));
        pack.add("campur_warna/b_" + n + "_kanan.png", bottle(c, false));
    }
}
