// The balance scale of the comparison lesson: its body with the beam, the stand and two pans,
// the disc that holds the sign, the count buttons, the compare button, four kinds of things
// and the voices of the relations. The signs are the comparison game's own.
//
// The body is 1214 x 470 and everything on it is placed in its coordinates (y up): the beam's
// pivot and the disc at (607, 353), the piles' slots from (68, 72) to (264, 221) with the right
// pan 883 further, the counts at y 311. Slots stand 65 apart and rows 49, so a thing is 64
// across and the rows of a pile overlap a little, as a heap does.
#include <cmath>
#include <string>

#include "packer/kit/audio.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/ui.hpp"

namespace {

using namespace pack;

constexpr int kWidth = 1214, kHeight = 470;
constexpr Rgb kBrass{226, 168, 60}, kWood{176, 112, 62};

// y counted down from the picture's top, as cairo does.
double down(double y_up) { return kHeight - y_up; }

// A pan hangs by two straight cords from the beam, so that its count stands free between them
// on a round plate.
void pan(cairo_t* cr, double cx) {
    const double rim = down(48);
    set_colour(cr, kBrass.darker(0.3));
    cairo_set_line_width(cr, 6);
    for (double side : {-150.0, 150.0}) {
        cairo_move_to(cr, cx + side, down(353));
        cairo_line_to(cr, cx + side, rim);
    }
    cairo_stroke(cr);
    cairo_arc(cr, cx + 1, down(311), 48, 0, 2 * M_PI);
    set_colour(cr, palette::white);
    cairo_fill(cr);
    // The bowl: a flat rim with a round belly under it.
    ellipse_arc(cr, cx, rim, 165, 42, 0, M_PI);
    set_colour(cr, kBrass);
    cairo_fill(cr);
    fill_rounded(cr, {cx - 170, rim - 8, 340, 16}, 8, kBrass.darker(0.18));
}

Make body() {
    Drawing d(kWidth, kHeight);
    d.shape("scale body with straight cords and count plates", [](cairo_t* cr) {
        // The stand: a post from the pivot down to a foot.
        fill_rounded(cr, {587, down(353), 40, 353 - 40}, 14, kWood);
        cairo_move_to(cr, 607 - 150, kHeight);
        cairo_line_to(cr, 607 + 150, kHeight);
        cairo_line_to(cr, 607 + 80, down(44));
        cairo_line_to(cr, 607 - 80, down(44));
        cairo_close_path(cr);
        set_colour(cr, kWood.darker(0.2));
        cairo_fill(cr);
        // The beam, reaching over both cords of each pan.
        fill_rounded(cr, {4, down(353) - 14, kWidth - 8.0, 28}, 14, kBrass.darker(0.12));
        for (double cx : {166.0, 166.0 + 883}) pan(cr, cx);
    });
    return d.make();
}

// The sign's ground; the compare button stands 153 below its centre, so the disc is 200.
Make disc() {
    Drawing d(200, 200);
    d.shape("scale disc 200", [](cairo_t* cr) {
        cairo_arc(cr, 100, 100, 99, 0, 2 * M_PI);
        set_colour(cr, kBrass.darker(0.12));
        cairo_fill(cr);
        cairo_arc(cr, 100, 100, 88, 0, 2 * M_PI);
        set_colour(cr, palette::cream);
        cairo_fill(cr);
    });
    return d.make();
}

Make sign_button(const std::string& text, Rgb colour) {
    Drawing d(100, 108);
    d.tile({0, 0, 100, 100}, 50, colour);
    WordStyle style{.font = "font/angka_font.ttf",
                    .size = 96,
                    .fill = palette::white,
                    .outline = colour.darker(palette::outline),
                    .outline_width = 4};
    d.text(text, style, {10, 4, 80, 84});
    return d.make();
}

}  // namespace

PACK_RECIPE(lessons_perbandingan) {
    pack.add("perbandingan/timbangan/badan.png", body());
    pack.add("perbandingan/timbangan/lingkaran.png", disc());
    pack.add("perbandingan/b_kurangi.png", sign_button("−", palette::gentle_red));
    pack.add("perbandingan/b_tambah.png", sign_button("+", palette::good));
    pack.add("perbandingan/b_hitung.png",
             round_button(icon_symbol("noto:balance-scale"), palette::sunny.darker(0.05), 100));
    const char* things[] = {"noto:red-apple", "noto:tangerine", "noto:green-apple", "noto:lemon"};
    for (int i = 0; i < 4; ++i)
        pack.add("perbandingan/objek/" + std::to_string(i) + ".png",
                 icon_picture(things[i], 64, 64));
    pack.add("sfx/voice/mtk/perbandingan/lebih_kecil.mp3",
             speech("lebih kecil dari", Language::indonesian));
    pack.add("sfx/voice/mtk/perbandingan/lebih_besar.mp3",
             speech("lebih besar dari", Language::indonesian));
}
