// Fruit shopping's art: the market, the big basket the ten fruit sit in, the top bar's three
// plates, the cheering light, the time-over panel with its five star plates, the shopper with
// her cart and the spoken order. The fruit are the fruit flashcards' own pictures and names.
//
// The basket is centred 20 over the screen's middle and its fruit stand, at 0.4 of their 400,
// on two shelves 208 and 376 up, five 160 apart from 210 in: 1100 by 600, its rim low enough
// to clear the top bar on a 20:9 screen. The shopper's box is 300 by 450 at (160, 150) from
// the screen's lower left, her feet 150 under it with the cart at (170, -130) beside them.
#include <cmath>
#include <string>

#include "packer/kit/animation.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/ui.hpp"
#include "packer/kit/word.hpp"
#include "packer/recipes/action_look.hpp"
#include "packer/recipes/games_quiz_look.hpp"

namespace {

using namespace pack;
using namespace pack::action;

const std::string kDir = "game/belanja_buah/";

Make market() {
    Drawing d(kBgW, kBgH);
    d.shape("market", [](cairo_t* cr) {
        cairo_rectangle(cr, 0, 0, kBgW, kBgH);
        set_colour(cr, Rgb{255, 240, 214});
        cairo_fill(cr);
        // An awning of stripes along the top, scalloped.
        for (int i = 0; i * 100 < kBgW; ++i) {
            cairo_rectangle(cr, i * 100, 0, 100, 120);
            set_colour(cr, i % 2 ? palette::white : palette::mengaji);
            cairo_fill(cr);
            cairo_arc(cr, i * 100 + 50, 120, 50, 0, M_PI);
            cairo_fill(cr);
        }
        // Shelves of crates on the wall and the floor.
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i * 260 < kBgW; ++i) {
                rounded_rect(cr, {i * 260 + 20.0, 300.0 + row * 260, 220, 150}, 12);
                set_colour(cr, Rgb{214, 160, 100});
                cairo_fill(cr);
            }
        cairo_rectangle(cr, 0, 860, kBgW, 163);
        set_colour(cr, Rgb{200, 170, 130});
        cairo_fill(cr);
    });
    const char* piles[] = {"noto:red-apple", "noto:banana", "noto:grapes",
                           "noto:tangerine", "noto:pear",   "noto:watermelon",
                           "noto:pineapple", "noto:mango",  "noto:strawberry"};
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i * 260 < kBgW; ++i)
            d.icon(piles[(i + row * 4) % 9], {i * 260 + 60.0, 240.0 + row * 260, 140, 140}, 0.8);
    return d.make();
}

Make basket() {
    Drawing d(1100, 600);
    d.shape("wicker basket", [](cairo_t* cr) {
        const Rgb wicker{206, 140, 70};
        // The body from the foot up to the rim, 70 under the picture's top.
        cairo_move_to(cr, 40, 110);
        cairo_line_to(cr, 1060, 110);
        cairo_line_to(cr, 1000, 590);
        cairo_line_to(cr, 100, 590);
        cairo_close_path(cr);
        set_colour(cr, wicker);
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip(cr);
        set_colour(cr, wicker.darker(0.18));
        cairo_set_line_width(cr, 6);
        for (int y = 140; y < 600; y += 40) {
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, 1100, y);
        }
        cairo_stroke(cr);
        cairo_set_line_width(cr, 4);
        for (int x = 0; x < 1100; x += 50) {
            cairo_move_to(cr, x, 110);
            cairo_line_to(cr, x + 20, 600);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
        // The two shelves the fruit stand on (208 and 376 up).
        for (double y : {600 - 208.0, 600 - 376.0}) {
            fill_rounded(cr, {120, y - 6, 860, 18}, 9, wicker.darker(0.35));
        }
        fill_rounded(cr, {20, 80, 1060, 44}, 22, wicker.darker(0.25));
    });
    return d.make();
}

Make plate(int w, int h, const std::string& icon, Rgb rim) {
    Drawing d(w, h);
    const double face = face_within(h);
    d.tile({0, 0, double(w), face}, face / 2, rim);
    if (!icon.empty()) d.icon(icon, {14, 8, h - 24.0, h - 24.0});
    return d.make();
}

Make title() {
    Drawing d(700, 150);
    d.tile({0, 0, 700, 140}, 60, palette::gentle_red);
    d.icon("noto:alarm-clock", {24, 14, 110, 110});
    d.text("Waktu Habis!",
           {.font = "font/ravo.otf",
            .size = 84,
            .outline = palette::gentle_red.darker(0.4),
            .outline_width = 7},
           {150, 14, 520, 110});
    return d.make();
}

Make star_plate() {
    Drawing d(170, 170);
    d.tile({0, 0, 170, 159}, 79.5, palette::cream.darker(0.1));
    d.icon("noto:star", {35, 31, 100, 100}, 0.2);
    return d.make();
}

void shopper(Pack& pack) {
    Scene s;
    s.width = 300;
    s.height = 450;
    s.fps = 30;
    SceneNode figure = sprite("figure", "enci/figure.png",
                              icon_picture("noto:woman-standing-medium-skin-tone", 300, 420),
                              {120, -150}, {0.5, 0});
    s.nodes = {figure};
    Animation idle;
    idle.name = "idle";
    idle.length = 60;
    idle.track("figure", "rotation")
        .key(0, -2, "sine_in_out")
        .key(30, 2, "sine_in_out")
        .key(60, -2);
    Animation win;
    win.name = "win";
    win.length = 24;
    win.track("figure", "position")
        .key(0, Point{120, -150}, "quad_out")
        .key(12, Point{120, -80}, "quad_in")
        .key(24, Point{120, -150});
    win.track("figure", "rotation").key(0, -6).key(12, 6).key(24, -6);
    Animation push;
    push.name = "dorong";
    push.length = 20;
    push.track("figure", "rotation").key(0, 8, "sine_in_out").key(10, 12, "sine_in_out").key(20, 8);
    push.track("figure", "position")
        .key(0, Point{120, -150}, "sine_in_out")
        .key(10, Point{120, -142}, "sine_in_out")
        .key(20, Point{120, -150});
    s.animations = {idle, win, push};
    animation(pack, "enci/enci_anim.csb", s);
}

}  // namespace

PACK_RECIPE(action_shopping) {
    pack.add(kDir + "bg.png", market());
    pack.add(kDir + "keranjang.png", basket());
    // The score and the time stand at (width / 2 + 52, middle), right of the icon; the icon
    // plate holds the wanted fruit at 0.4, 160 across.
    pack.add(kDir + "bar_icon.png", plate(190, 170, "", palette::sunny));
    pack.add(kDir + "bar_score.png", plate(280, 90, "noto:glowing-star", palette::mengaji));
    pack.add(kDir + "bar_time.png", plate(280, 90, "noto:alarm-clock", palette::belajar));
    pack.add(kDir + "cicrel_cahaya.png", quiz::turning_light(900));
    pack.add(kDir + "t_waktu_berakhir.png", title());
    pack.add(kDir + "bar_bintang.png", star_plate());
    pack.add(kDir + "bintang.png", icon_picture("noto:star", 120, 120));
    pack.add(kDir + "bar_score_result.png", plate(360, 110, "noto:basket", palette::mengaji));
    pack.add(kDir + "keranjang_item.png", icon_picture("noto:shopping-cart", 240, 200));
    pack.add("menguji/doa/b_kembali.png",
             round_button(icon_symbol("noto:house"), palette::mengaji, 130));
    pack.add("menguji/doa/b_ulang.png",
             round_button(own_symbol("look/symbol_replay.svg"), palette::lagu, 130));
    shopper(pack);
    pack.add("sfx/voice/pilihlah_semua_buah.mp3",
             speech("Pilihlah semua buah", Language::indonesian));
}
