// The sums lesson's things and its settings panel. The board, the replay button, the sign
// voices and the count voices are the spoken-sums game's and the number cards' own.
//
// Things stand in rows at their widths (94, 115, 97, 107, 107) plus 20, up to ten in a row and
// two rows 160 apart, so each is about 100 high. The settings panel is 820 x 520: two number
// boxes 200 x 160 at 250 either side of its middle with a button 50 above and below each, the
// operator between them and the calculate button 70 up from its foot.
#include <cmath>
#include <string>

#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/ui.hpp"

namespace {

using namespace pack;

const std::string kSet = "penjumlahan/main/set/";

// A sign on a round badge: the operator between the two numbers.
Make sign(const std::string& text, Rgb colour) {
    Drawing d(150, 150);
    d.shape("sign disc " + describe(colour), [colour](cairo_t* cr) {
        cairo_arc(cr, 75, 78, 70, 0, 2 * M_PI);
        set_colour(cr, colour.darker(palette::lip));
        cairo_fill(cr);
        cairo_arc(cr, 75, 72, 68, 0, 2 * M_PI);
        set_colour(cr, colour);
        cairo_fill(cr);
    });
    WordStyle style{.font = "font/angka_font.ttf",
                    .size = 130,
                    .fill = palette::white,
                    .outline = colour.darker(palette::outline),
                    .outline_width = 5};
    d.text(text, style, {20, 12, 110, 120});
    return d.make();
}

Make number_box(Rgb colour) {
    Drawing d(200, 160);
    d.tile({0, 0, 200, 149}, 32, colour);
    d.shape("box face", [](cairo_t* cr) {
        fill_rounded(cr, {14, 12, 172, 122}, 24, palette::white);
    });
    return d.make();
}

// The button that opens the choice of numbers: a round button with "123" on its face.
Make numbers_button(int side) {
    int height = side;
    while (face_within(height) < side) ++height;
    const Rgb colour = palette::belajar;
    Drawing d(side, height);
    d.tile({0, 0, double(side), double(side)}, side / 2.0, colour);
    WordStyle style{.font = "font/fredoka.ttf",
                    .size = side * 0.46,
                    .outline = colour.darker(palette::outline),
                    .outline_width = 5};
    const Rgb white = palette::white;
    d.letters({{"1", white}, {"2", white}, {"3", white}}, style,
              {side * 0.06, side * 0.14, side * 0.88, side * 0.68});
    return d.make();
}

}  // namespace

PACK_RECIPE(lessons_penjumlahan) {
    const char* things[] = {"noto:red-apple", "noto:tangerine", "noto:star", "noto:soccer-ball",
                            "noto:cherry-blossom"};
    const int widths[] = {94, 115, 97, 107, 107};
    for (int i = 0; i < 5; ++i)
        pack.add("penjumlahan/main/objek_1/" + std::to_string(i) + ".png",
                 icon_picture(things[i], widths[i], 100));
    pack.add("penjumlahan/main/b_atur_angka.png", numbers_button(110));

    pack.add(kSet + "bar.png", panel(820, 520, palette::cream, 44));
    pack.add(kSet + "b_close.png",
             round_button(own_symbol("shell/symbol_close.svg"), palette::gentle_red, 100));
    pack.add(kSet + "bar_mini.png", number_box(palette::mengenal));
    pack.add(kSet + "bar_mini2.png", number_box(palette::lagu));
    pack.add(kSet + "b_down.png",
             round_button(own_symbol("lessons/symbol_down.svg"), palette::mengenal, 90));
    pack.add(kSet + "b_up.png",
             round_button(own_symbol("lessons/symbol_up.svg"), palette::mengenal, 90));
    pack.add(kSet + "b_down1.png",
             round_button(own_symbol("lessons/symbol_down.svg"), palette::lagu, 90));
    pack.add(kSet + "b_up1.png",
             round_button(own_symbol("lessons/symbol_up.svg"), palette::lagu, 90));
    pack.add(kSet + "b_hitung.png",
             round_button(own_symbol("shell/symbol_check.svg"), palette::good, 120));
    pack.add(kSet + "icon_plus.png", sign("+", palette::belajar));
    pack.add(kSet + "icon_min.png", sign("−", palette::belajar));
}
