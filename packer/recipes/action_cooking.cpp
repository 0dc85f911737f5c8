// The cooking game's art: the kitchen with its counter, the stove and wok, the bottles and
// bowl with what pours from them, the wok's picture at each step, the egg, the plate, the hint
// hand, the final panel and the narrator's ten lines.
//
// The kitchen (2300 by 1023) is centred on the screen and everything stands in its
// coordinates: the counter's top lies 450 up, where the bottles (soy and chilli sauce at 957 and
// 856, seasoning at 750, oil at 616) stand with their feet; the stove is centred at (1283, 522)
// with its knob at (1283, 490) and the wok above it at (1277, 592). What runs out of a bottle
// sits at its nozzle: (103, 314) in a sauce bottle, (92, 221) in the seasoning, (111, 285) in
// the oil and (80, 0) under the egg; tipped over the wok, each lands just above it.
#include <cmath>
#include <string>

#include "packer/kit/audio.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/ui.hpp"
#include "packer/recipes/action_look.hpp"

namespace {

using namespace pack;
using namespace pack::action;

const std::string kDir = "game/game_memasak/";
constexpr double kCounter = 1023 - 450;  // the counter's top, from the picture's top
// The open shelves under the counter, by cupboard (260 apart from 20): both inside what a 4:3
// screen shows, one each side of the stove.
constexpr int kShelfA = 3, kShelfB = 6;

Make kitchen() {
    Drawing d(kBgW, kBgH);
    d.shape("kitchen with drawers, doors and shelves 3 and 6", [](cairo_t* cr) {
        for (int i = 0; i * 100 < kBgW; ++i)
            for (int j = 0; j * 100 < kCounter; ++j) {
                cairo_rectangle(cr, i * 100, j * 100, 100, 100);
                set_colour(cr, (i + j) % 2 ? Rgb{235, 246, 250} : Rgb{214, 236, 246});
                cairo_fill(cr);
            }
        // A window onto the garden, high on the left.
        rounded_rect(cr, {430, 110, 420, 270}, 20);
        set_colour(cr, Rgb{150, 96, 60});
        cairo_fill(cr);
        rounded_rect(cr, {450, 130, 380, 230}, 12);
        set_colour(cr, Rgb{160, 220, 250});
        cairo_fill(cr);
        cairo_rectangle(cr, 450, 300, 380, 60);
        set_colour(cr, palette::good);
        cairo_fill(cr);
        cairo_rectangle(cr, 634, 130, 12, 230);
        set_colour(cr, Rgb{150, 96, 60});
        cairo_fill(cr);
        // The counter: a wooden top, a row of drawers, and under them cupboard doors with two
        // open shelves between, where the kitchen keeps its things.
        cairo_rectangle(cr, 0, kCounter, kBgW, 40);
        set_colour(cr, Rgb{196, 132, 80});
        cairo_fill(cr);
        cairo_rectangle(cr, 0, kCounter + 40, kBgW, kBgH);
        set_colour(cr, Rgb{250, 226, 190});
        cairo_fill(cr);
        for (int i = 0; i * 260 < kBgW; ++i) {
            const double x = i * 260 + 20.0;
            rounded_rect(cr, {x, kCounter + 56, 220, 70}, 12);
            set_colour(cr, Rgb{240, 206, 160});
            cairo_fill(cr);
            rounded_rect(cr, {x + 80, kCounter + 84, 60, 14}, 7);
            set_colour(cr, Rgb{176, 120, 70});
            cairo_fill(cr);
            if (i == kShelfA || i == kShelfB) {
                // An open shelf: its dark inside and a board across its middle.
                rounded_rect(cr, {x, kCounter + 142, 220, 300}, 16);
                set_colour(cr, Rgb{206, 160, 110});
                cairo_fill(cr);
                cairo_rectangle(cr, x, kCounter + 282, 220, 16);
                set_colour(cr, Rgb{176, 120, 70});
                cairo_fill(cr);
                continue;
            }
            rounded_rect(cr, {x, kCounter + 142, 220, 300}, 16);
            set_colour(cr, Rgb{240, 206, 160});
            cairo_fill(cr);
            rounded_rect(cr, {x + 22, kCounter + 164, 176, 256}, 12);
            set_colour(cr, Rgb{232, 194, 146});
            cairo_fill(cr);
            rounded_rect(cr, {x + 26, kCounter + 168, 168, 20}, 8);
            set_colour(cr, palette::white, 0.25);
            cairo_fill(cr);
            cairo_arc(cr, x + (i % 2 ? 30 : 190), kCounter + 230, 11, 0, 2 * M_PI);
            set_colour(cr, Rgb{176, 120, 70});
            cairo_fill(cr);
        }
        // The hood over the stove.
        cairo_move_to(cr, 1130, 0);
        cairo_line_to(cr, 1436, 0);
        cairo_line_to(cr, 1490, 150);
        cairo_line_to(cr, 1076, 150);
        cairo_close_path(cr);
        set_colour(cr, Rgb{190, 200, 210});
        cairo_fill(cr);
    });
    d.icon("noto:sun-with-face", {480, 150, 90, 90});
    d.icon("noto:potted-plant", {1700, kCounter - 200, 160, 200});
    // On the shelves: vegetables and eggs above, the rice pot and the teapot below; on the
    // other a basket of chillies and onions above, jars below.
    auto shelf = [&](int i, double row) { return std::pair{i * 260 + 20.0, kCounter + row}; };
    {
        auto [x, y] = shelf(kShelfA, 176);
        d.icon("noto:tomato", {x + 12, y + 24, 80, 80});
        d.icon("noto:egg", {x + 96, y + 30, 56, 74});
        d.icon("noto:egg", {x + 146, y + 30, 56, 74});
        auto [x2, y2] = shelf(kShelfA, 316);
        d.icon("noto:pot-of-food", {x2 + 10, y2 + 4, 110, 110});
        d.icon("noto:teapot", {x2 + 116, y2 + 14, 96, 96});
    }
    {
        auto [x, y] = shelf(kShelfB, 176);
        d.icon("noto:basket", {x + 20, y + 10, 110, 96});
        d.icon("noto:hot-pepper", {x + 34, y - 4, 50, 50});
        d.icon("noto:onion", {x + 134, y + 30, 74, 74});
        auto [x2, y2] = shelf(kShelfB, 316);
        d.icon("noto:jar", {x2 + 14, y2 + 14, 90, 96});
        d.icon("noto:salt", {x2 + 116, y2 + 20, 80, 90});
    }
    // Spoon and fork hang inside what a 4:3 screen shows of the wall.
    d.icon("noto:spoon", {1420, 180, 80, 160});
    d.icon("noto:fork-and-knife", {1500, 180, 110, 150});
    return d.make();
}

Make stove() {
    Drawing d(420, 170);
    d.tile({0, 0, 420, 159}, 26, Rgb{90, 96, 110});
    d.shape("stove top", [](cairo_t* cr) {
        rounded_rect(cr, {16, 12, 388, 36}, 14);
        set_colour(cr, Rgb{60, 64, 74});
        cairo_fill(cr);
        rounded_rect(cr, {150, 72, 120, 70}, 16);
        set_colour(cr, Rgb{120, 126, 140});
        cairo_fill(cr);
    });
    return d.make();
}

Make wok() {
    Drawing d(360, 140);
    // Seen a little from above: the inside's middle 612 up in the kitchen, where the food
    // pictures sit, and the bowl under it.
    d.shape("open wok", [](cairo_t* cr) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 22);
        cairo_move_to(cr, 318, 46);
        cairo_line_to(cr, 356, 26);
        set_colour(cr, Rgb{120, 70, 40});
        cairo_stroke(cr);
        cairo_move_to(cr, 15, 50);
        cairo_curve_to(cr, 30, 150, 300, 150, 315, 50);
        cairo_close_path(cr);
        set_colour(cr, Rgb{70, 74, 84});
        cairo_fill(cr);
        ellipse(cr, 165, 50, 152, 36.48);
        set_colour(cr, Rgb{110, 116, 128});
        cairo_fill(cr);
        ellipse(cr, 165, 52, 138, 27.6);
        set_colour(cr, Rgb{40, 42, 50});
        cairo_fill(cr);
    });
    return d.make();
}

// A bottle whose nozzle leans to its top right, where its contents run out: a glossy body with
// a light down its left and a shade down its right, a cap, and a label with its picture.
struct Bottle {
    Rgb body, cap, label;
    std::string label_icon;
};

Make sauce_bottle(const Bottle& b, int w, int h) {
    Drawing d(w, h);
    d.shape("shaded bottle " + describe(b.body) + describe(b.cap) + describe(b.label) +
                std::to_string(w) + "x" + std::to_string(h),
            [b, w, h](cairo_t* cr) {
                const double body_top = h * 0.32;
                fill_rounded(cr, {4, body_top, w - 8.0, h - body_top - 2}, w * 0.22, b.body);
                // Light down the left, shade down the right, only on the body.
                auto glow = cairo_pattern_create_linear(4, 0, w - 4.0, 0);
                cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0);
                cairo_pattern_add_color_stop_rgba(glow, 0.18, 1, 1, 1, 0.35);
                cairo_pattern_add_color_stop_rgba(glow, 0.32, 1, 1, 1, 0);
                cairo_pattern_add_color_stop_rgba(glow, 0.75, 0, 0, 0, 0);
                cairo_pattern_add_color_stop_rgba(glow, 1, 0, 0, 0, 0.3);
                rounded_rect(cr, {4, body_top, w - 8.0, h - body_top - 2}, w * 0.22);
                cairo_set_source(cr, glow);
                cairo_fill(cr);
                cairo_pattern_destroy(glow);
                fill_rounded(cr, {w * 0.28, h * 0.12, w * 0.44, body_top - h * 0.1}, 8, b.cap);
                cairo_move_to(cr, w * 0.38, h * 0.14);
                cairo_line_to(cr, w * 0.9, 0);
                cairo_line_to(cr, w * 0.98, h * 0.04);
                cairo_line_to(cr, w * 0.62, h * 0.16);
                cairo_close_path(cr);
                set_colour(cr, b.cap.lighter(0.4));
                cairo_fill(cr);
                fill_rounded(cr, {w * 0.1, h * 0.48, w * 0.8, h * 0.3}, 12, b.label);
                fill_rounded(cr, {w * 0.1, h * 0.48, w * 0.8, h * 0.05}, 6, b.cap);
                fill_rounded(cr, {w * 0.1, h * 0.73, w * 0.8, h * 0.05}, 6, b.cap);
            });
    d.icon(b.label_icon, {w * 0.2, h * 0.535, w * 0.6, h * 0.19});
    return d.make();
}

// What runs out: a round splash that reads the same however the bottle is turned.
Make splash(Rgb c, int side) {
    Drawing d(side, side);
    d.shape("splash " + describe(c), [c, side](cairo_t* cr) {
        const double r = side / 2.0;
        for (int i = 0; i < 7; ++i) {
            const double a = i * 2 * M_PI / 7;
            cairo_arc(cr, r + std::cos(a) * r * 0.5, r + std::sin(a) * r * 0.5, r * 0.32, 0,
                      2 * M_PI);
            set_colour(cr, c);
            cairo_fill(cr);
        }
        cairo_arc(cr, r, r, r * 0.55, 0, 2 * M_PI);
        set_colour(cr, c);
        cairo_fill(cr);
    });
    return d.make();
}

// The wok's contents at each step: oil, rice, seasoned, with soy, with chilli, with the egg,
// and the finished fried rice.
Make food(int step) {
    Drawing d(250, 110);
    d.shape("wok food in the open wok " + std::to_string(step), [step](cairo_t* cr) {
        if (step == 0) {
            // A pool across the wok's inside, 35 above the picture's middle.
            ellipse(cr, 110, 20, 120, 24);
            set_colour(cr, Rgb{250, 200, 60}, 0.85);
            cairo_fill(cr);
            return;
        }
        const Rgb rice = step == 1   ? Rgb{252, 250, 240}
                         : step == 2 ? Rgb{248, 228, 160}
                         : step == 3 ? Rgb{196, 140, 90}
                         : step == 4 ? Rgb{214, 110, 70}
                                     : Rgb{206, 120, 70};
        cairo_move_to(cr, 10, 100);
        cairo_curve_to(cr, 30, 10, 220, 10, 240, 100);
        cairo_close_path(cr);
        set_colour(cr, rice);
        cairo_fill(cr);
        // Grains.
        set_colour(cr, rice.lighter(0.5));
        for (int i = 0; i < 40; ++i) {
            const double x = 40 + (i * 37) % 170, y = 50 + (i * 23) % 45;
            ellipse(cr, x, y, 7, 3.15, i * 0.7);
            cairo_fill(cr);
        }
        if (step >= 5) {
            const Rgb bits[] = {palette::good, palette::gentle_red, palette::sunny};
            for (int i = 0; i < 12; ++i) {
                cairo_arc(cr, 50 + (i * 53) % 150, 45 + (i * 31) % 45, 6, 0, 2 * M_PI);
                set_colour(cr, bits[i % 3]);
                cairo_fill(cr);
            }
        }
    });
    if (step == 5) d.icon("noto:cooking", {70, 0, 110, 80});
    if (step == 6) d.icon("noto:cucumber", {180, 40, 50, 50});
    return d.make();
}

Make bowl() {
    Drawing d(200, 100);
    d.shape("rice bowl", [](cairo_t* cr) {
        cairo_move_to(cr, 0, 20);
        cairo_curve_to(cr, 10, 110, 190, 110, 200, 20);
        cairo_close_path(cr);
        set_colour(cr, palette::belajar);
        cairo_fill(cr);
        cairo_rectangle(cr, 20, 46, 160, 10);
        set_colour(cr, palette::white, 0.6);
        cairo_fill(cr);
    });
    return d.make();
}

Make plate() {
    Drawing d(300, 120);
    d.shape("plate", [](cairo_t* cr) {
        ellipse(cr, 150, 70, 148, 47.36);
        set_colour(cr, Rgb{200, 210, 220});
        cairo_fill(cr);
        ellipse(cr, 150, 66, 140, 42);
        set_colour(cr, palette::white);
        cairo_fill(cr);
    });
    return d.make();
}

Make knob(bool on) {
    Drawing d(96, 96);
    d.shape(on ? "knob on" : "knob off", [on](cairo_t* cr) {
        cairo_arc(cr, 48, 48, 44, 0, 2 * M_PI);
        set_colour(cr, on ? palette::gentle_red : Rgb{200, 204, 212});
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, 48, 48);
        cairo_rotate(cr, on ? M_PI / 2 : 0);
        rounded_rect(cr, {-10, -38, 20, 76}, 10);
        cairo_restore(cr);
        set_colour(cr, palette::white);
        cairo_fill(cr);
    });
    if (on) d.icon("noto:fire", {54, 0, 42, 42});
    return d.make();
}

// The fried rice just cooked, on a plate centred at (cx, cy) at scale k (the plate is 200
// wide at 1): a brown-orange heap of grains with peas, carrot and spring onion, a fried egg on
// top, cucumber slices and a prawn cracker beside it.
void fried_rice_plate(cairo_t* cr, double cx, double cy, double k) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, k, k);
    ellipse(cr, 0, 38, 100, 30);
    set_colour(cr, Rgb{200, 210, 220});
    cairo_fill(cr);
    ellipse(cr, 0, 34, 94, 26);
    set_colour(cr, palette::white);
    cairo_fill(cr);
    // The prawn cracker, leaning behind the rice on the right.
    cairo_move_to(cr, 30, 20);
    for (int i = 0; i <= 10; ++i) {
        const double a = M_PI * (1.1 + i * 0.08);
        const double r = 44 + (i % 2) * 5;
        cairo_line_to(cr, 58 + std::cos(a) * r * 0.9, 8 + std::sin(a) * r);
    }
    cairo_close_path(cr);
    set_colour(cr, Rgb{244, 214, 160});
    cairo_fill(cr);
    // The heap of rice.
    cairo_move_to(cr, -76, 36);
    cairo_curve_to(cr, -70, -34, 60, -40, 72, 36);
    cairo_close_path(cr);
    set_colour(cr, Rgb{206, 124, 64});
    cairo_fill(cr);
    for (int i = 0; i < 46; ++i) {
        const double x = -60 + (i * 37) % 120, y = -14 + (i * 23) % 46;
        ellipse(cr, x, y, 5, 2.2, i * 0.7);
        set_colour(cr, Rgb{236, 170, 110});
        cairo_fill(cr);
    }
    const Rgb bits[] = {palette::good, Rgb{240, 120, 50}, Rgb{120, 190, 70}};
    for (int i = 0; i < 14; ++i) {
        cairo_arc(cr, -54 + (i * 53) % 110, -8 + (i * 31) % 40, 3.6, 0, 2 * M_PI);
        set_colour(cr, bits[i % 3]);
        cairo_fill(cr);
    }
    // The fried egg on top: a wavy white and a round yolk with a shine.
    cairo_move_to(cr, -40, -12);
    cairo_curve_to(cr, -44, -38, -6, -44, 10, -36);
    cairo_curve_to(cr, 34, -42, 50, -24, 38, -10);
    cairo_curve_to(cr, 30, 2, -30, 4, -40, -12);
    set_colour(cr, palette::white);
    cairo_fill(cr);
    cairo_arc(cr, 0, -22, 12, 0, 2 * M_PI);
    set_colour(cr, Rgb{255, 190, 30});
    cairo_fill(cr);
    cairo_arc(cr, -4, -26, 4, 0, 2 * M_PI);
    set_colour(cr, palette::white, 0.7);
    cairo_fill(cr);
    // Cucumber slices at the front left.
    for (int i = 0; i < 3; ++i) {
        const double x = -70 + i * 16, y = 40 - i * 3;
        ellipse(cr, x, y, 13, 9);
        set_colour(cr, Rgb{70, 150, 70});
        cairo_fill(cr);
        ellipse(cr, x, y, 10, 6.5);
        set_colour(cr, Rgb{214, 240, 180});
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// The buttons stand 133 above the panel's foot at x = 203 and 558, on its orange band.
Make final_panel() {
    // The face is 411 high, so that its lip ends at the foot instead of being cut.
    Drawing d(760, 440);
    d.tile({0, 0, 760, 411}, 48, palette::mengenal);
    d.shape("final face above the buttons", [](cairo_t* cr) {
        fill_rounded(cr, {22, 22, 716, 200}, 34, palette::cream);
    });
    d.shape("fried rice on a plate at 380,128 x1.2",
            [](cairo_t* cr) { fried_rice_plate(cr, 380, 128, 1.2); });
    d.icon("noto:star", {70, 70, 90, 90});
    d.icon("noto:glowing-star", {170, 50, 80, 80});
    d.icon("noto:glowing-star", {510, 50, 80, 80});
    d.icon("noto:star", {600, 70, 90, 90});
    d.icon("noto:party-popper", {20, 250, 90, 90});
    d.icon("noto:confetti-ball", {650, 250, 90, 90});
    return d.make();
}

}  // namespace

PACK_RECIPE(action_cooking) {
    pack.add(kDir + "bg.png", kitchen());
    pack.add(kDir + "kompor.png", stove());
    pack.add(kDir + "wajan.png", wok());
    for (int i = 0; i <= 6; ++i)
        pack.add(kDir + "masak_nasi_goreng/" + std::to_string(i) + ".png", food(i));
    pack.add(kDir + "tombol_k_off.png", knob(false));
    pack.add(kDir + "tombol_k_on.png", knob(true));
    // Sweet soy sauce as Indonesian kitchens know it: a nearly black bottle with a red cap and
    // a yellow label with soy beans.
    pack.add(kDir + "kecap.png",
             sauce_bottle({{48, 26, 20}, {214, 48, 40}, {255, 214, 80}, "noto:beans"}, 100, 320));
    pack.add(
        kDir + "saos.png",
        sauce_bottle({{214, 40, 40}, {60, 140, 60}, palette::cream, "noto:hot-pepper"}, 100, 320));
    pack.add(
        kDir + "bumbu.png",
        sauce_bottle({{250, 190, 60}, {190, 120, 50}, palette::cream, "noto:garlic"}, 90, 220));
    pack.add(
        kDir + "minyak.png",
        sauce_bottle({{250, 214, 90}, {110, 160, 60}, palette::cream, "noto:olive"}, 110, 285));
    pack.add(kDir + "isi/isi_kecap.png", splash({70, 40, 30}, 70));
    pack.add(kDir + "isi/isi_saos.png", splash({214, 40, 40}, 70));
    pack.add(kDir + "isi/isi_bumbu.png", splash({240, 180, 60}, 70));
    pack.add(kDir + "isi/isi_minyak.png", splash({250, 200, 60}, 70));
    pack.add(kDir + "isi/isi_telur.png", splash({255, 190, 30}, 60));
    pack.add(kDir + "mangkuk.png", bowl());
    pack.add(kDir + "telur.png", icon_picture("noto:egg", 130, 160));
    pack.add(kDir + "telur_pecah.png", icon_picture("noto:cooking", 160, 160));
    pack.add(kDir + "piring.png", plate());
    pack.add(kDir + "touch.png",
             icon_picture("noto:backhand-index-pointing-up-medium-skin-tone", 140, 140));
    pack.add(kDir + "final/bar.png", final_panel());
    pack.add(kDir + "final/b_menu.png",
             round_button(icon_symbol("noto:house"), palette::mengaji, 130));
    pack.add(kDir + "final/b_ulangi.png",
             round_button(own_symbol("look/symbol_replay.svg"), palette::lagu, 130));
    pack.add("partikel/smoke.png", [] {
        Drawing d(64, 64);
        d.shape("soft puff", [](cairo_t* cr) {
            auto g = cairo_pattern_create_radial(32, 32, 0, 32, 32, 32);
            cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.9);
            cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
            cairo_set_source(cr, g);
            cairo_paint(cr);
            cairo_pattern_destroy(g);
        });
        return d.make();
    }());
    const char* lines[] = {
        "Ayo kita memasak nasi goreng! Pertama, tuangkan minyak ke wajan, lalu nyalakan kompornya.",
        "Kompor sudah menyala. Sekarang masukkan nasinya.",
        "Tambahkan bumbunya.",
        "Tuangkan kecapnya.",
        "Tuangkan saus sambalnya.",
        "Pecahkan telurnya.",
        "Aduk, aduk, aduk!",
        "Nasi goreng sudah matang. Matikan kompornya.",
        "Pindahkan nasi goreng ke piring.",
        "Hore! Nasi goreng sudah siap. Selamat makan!",
    };
    for (int i = 0; i < 10; ++i)
        pack.add("sfx/voice/game/memasak/nasgor/" + std::to_string(i) + ".mp3",
                 speech(lines[i], Language::indonesian));
}
