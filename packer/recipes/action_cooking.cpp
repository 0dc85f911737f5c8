// The cooking game's art: the kitchen with its counter, the stove and wok, the bottles and
// bowl with what pours from them, the wok's picture at each step, the egg, the plate, the hint
// hand, the final panel and the narrator's ten lines.
//
// The kitchen (2300 by 1023) is centred on the screen and everything stands in its
// coordinates: the counter's top lies 450 up, where the bottles (soy and chilli sauce at 957 and
// 856, seasoning at 750, oil at 616) stand with their feet; the stove is centred at (1388, 522)
// with the knob of its left burner at (1283, 490) and the wok on that burner at (1277, 592). What
// runs out of a bottle sits at its nozzle: (103, 314) in a sauce bottle, (92, 221) in the
// seasoning, (111, 285) in the oil and (80, 0) under the egg; tipped over the wok, each lands just
// above it.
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

// The kitchen is our drawing; its things stand at the places it names.
Make kitchen() {
    const std::string file = "games/cooking/kitchen.svg";
    Drawing d(kBgW, kBgH);
    d.svg(file, {0, 0, double(kBgW), double(kBgH)});
    const std::pair<const char*, const char*> things[] = {
        {"sun", "noto:sun-with-face"}, {"plant", "noto:potted-plant"},
        {"spoon", "noto:spoon"},       {"fork", "noto:fork-and-knife"},
        {"tomato", "noto:tomato"},     {"egg-1", "noto:egg"},
        {"egg-2", "noto:egg"},         {"pot", "noto:pot-of-food"},
        {"teapot", "noto:teapot"},     {"basket", "noto:basket"},
        {"chilli", "noto:hot-pepper"}, {"onion", "noto:onion"},
        {"jar", "noto:jar"},           {"salt", "noto:salt"},
    };
    for (auto [spot, icon] : things) d.icon_at(icon, file, spot);
    return d.make();
}

// A two-burner gas stove as Indonesian kitchens have, seen a little from above: a steel top
// with two burners on their black pan supports, a red enamel front with a knob under each
// burner, on two feet. 540 by 170, centred at (1388, 522): the left burner and its knob (the
// scene's button, drawn over the socket at (165, 117) here) lie under the wok; the right knob,
// never turned in the game, is painted.
void burner(cairo_t* cr, double cx) {
    const Rgb iron{52, 54, 62};
    ellipse(cr, cx, 42, 70, 15);
    set_colour(cr, iron);
    cairo_fill(cr);
    ellipse(cr, cx, 40, 40, 9);
    set_colour(cr, Rgb{92, 96, 108});
    cairo_fill(cr);
    ellipse(cr, cx, 37, 26, 6);
    set_colour(cr, Rgb{196, 156, 88});  // the brass cap
    cairo_fill(cr);
    // Four prongs of the pan support stand up round the ring.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 9);
    set_colour(cr, iron);
    for (double dx : {-58.0, -24.0, 24.0, 58.0}) {
        const double y = 42 + (std::abs(dx) < 30 ? 12 : 4);
        cairo_move_to(cr, cx + dx, y);
        cairo_line_to(cr, cx + dx, y - 16);
    }
    cairo_stroke(cr);
}

void knob_socket(cairo_t* cr, double cx, double cy, bool knob) {
    cairo_arc(cr, cx, cy, 52, 0, 2 * M_PI);
    auto chrome = cairo_pattern_create_linear(0, cy - 52, 0, cy + 52);
    cairo_pattern_add_color_stop_rgb(chrome, 0, 0.93, 0.94, 0.96);
    cairo_pattern_add_color_stop_rgb(chrome, 1, 0.62, 0.64, 0.70);
    cairo_set_source(cr, chrome);
    cairo_fill(cr);
    cairo_pattern_destroy(chrome);
    if (!knob) return;
    // As the scene's knob when off.
    cairo_arc(cr, cx, cy, 44, 0, 2 * M_PI);
    set_colour(cr, Rgb{200, 204, 212});
    cairo_fill(cr);
    rounded_rect(cr, {cx - 10, cy - 38, 20, 76}, 10);
    set_colour(cr, palette::white);
    cairo_fill(cr);
}

Make stove() {
    Drawing d(540, 170);
    d.shape("two-burner gas stove", [](cairo_t* cr) {
        const Rgb enamel{206, 62, 58};
        // Feet, then the front, lit from above and shaded below.
        for (double x : {44.0, 456.0}) fill_rounded(cr, {x, 150, 40, 20}, 8, Rgb{60, 62, 70});
        fill_rounded(cr, {6, 56, 528, 104}, 20, enamel.darker(0.3));
        fill_rounded(cr, {6, 54, 528, 98}, 20, enamel);
        auto light = cairo_pattern_create_linear(0, 54, 0, 152);
        cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, 0.28);
        cairo_pattern_add_color_stop_rgba(light, 0.35, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(light, 1, 0, 0, 0, 0.16);
        rounded_rect(cr, {6, 54, 528, 98}, 20);
        cairo_set_source(cr, light);
        cairo_fill(cr);
        cairo_pattern_destroy(light);
        // The steel top, its far edge narrower.
        cairo_move_to(cr, 30, 18);
        cairo_line_to(cr, 510, 18);
        cairo_line_to(cr, 532, 62);
        cairo_line_to(cr, 8, 62);
        cairo_close_path(cr);
        auto steel = cairo_pattern_create_linear(0, 18, 0, 62);
        cairo_pattern_add_color_stop_rgb(steel, 0, 0.80, 0.83, 0.87);
        cairo_pattern_add_color_stop_rgb(steel, 1, 0.66, 0.69, 0.74);
        cairo_set_source(cr, steel);
        cairo_fill(cr);
        cairo_pattern_destroy(steel);
        fill_rounded(cr, {8, 58, 524, 8}, 4, Rgb{150, 156, 166});  // the top's front edge
        burner(cr, 165);
        burner(cr, 375);
        knob_socket(cr, 165, 117, false);
        knob_socket(cr, 375, 117, true);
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

// A fried egg about (x, y) at scale k, 94 wide at 1: a wavy white and a round yolk with a shine.
void fried_egg(cairo_t* cr, double x, double y, double k) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, k, k);
    cairo_move_to(cr, -40, 10);
    cairo_curve_to(cr, -44, -16, -6, -22, 10, -14);
    cairo_curve_to(cr, 34, -20, 50, -2, 38, 12);
    cairo_curve_to(cr, 30, 24, -30, 26, -40, 10);
    set_colour(cr, palette::white);
    cairo_fill(cr);
    cairo_arc(cr, 0, 0, 12, 0, 2 * M_PI);
    set_colour(cr, Rgb{255, 190, 30});
    cairo_fill(cr);
    cairo_arc(cr, -4, -4, 4, 0, 2 * M_PI);
    set_colour(cr, palette::white, 0.7);
    cairo_fill(cr);
    cairo_restore(cr);
}

// An egg cracked open over the wok: the two halves of its shell apart, the white and the yolk
// dropping out between them.
Make cracked_egg() {
    Drawing d(160, 160);
    d.shape("cracked egg", [](cairo_t* cr) {
        const Rgb shell{240, 170, 100}, inside{255, 244, 228};
        auto half = [&](double cx, double cy, double turn, bool top) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, turn);
            // The shell's round end, then its broken edge in zigzag back across.
            cairo_move_to(cr, -34, 0);
            if (top)
                cairo_curve_to(cr, -34, -46, 34, -46, 34, 0);
            else
                cairo_curve_to(cr, -34, 40, 34, 40, 34, 0);
            for (int i = 1; i <= 6; ++i)
                cairo_line_to(cr, 34 - i * 68.0 / 6, (i % 2) * (top ? 7 : -7));
            cairo_close_path(cr);
            set_colour(cr, shell);
            cairo_fill(cr);
            ellipse(cr, 0, top ? -3 : 3, 28, 6);
            set_colour(cr, inside);
            cairo_fill(cr);
            ellipse(cr, -14, top ? -22 : 18, 7, 4, -0.5);
            set_colour(cr, palette::white, 0.5);
            cairo_fill(cr);
            cairo_restore(cr);
        };
        half(62, 42, -0.45, true);
        half(92, 128, 0.3, false);
        // The white falling in a drop, the yolk inside it.
        cairo_move_to(cr, 72, 52);
        cairo_curve_to(cr, 60, 74, 58, 100, 78, 108);
        cairo_curve_to(cr, 98, 112, 100, 88, 88, 70);
        cairo_curve_to(cr, 82, 62, 78, 56, 72, 52);
        set_colour(cr, palette::white, 0.9);
        cairo_fill(cr);
        cairo_arc(cr, 80, 92, 11, 0, 2 * M_PI);
        set_colour(cr, Rgb{255, 190, 30});
        cairo_fill(cr);
        cairo_arc(cr, 77, 88, 3.5, 0, 2 * M_PI);
        set_colour(cr, palette::white, 0.7);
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
            fried_egg(cr, 125, 38, 0.9);
        }
    });
    if (step == 6) d.icon("noto:cucumber", {180, 40, 50, 50});
    return d.make();
}

// A white plate seen from the side: its grey rim around (cx, cy), its face a little above with
// a blue band round its edge and the hollow of its middle a shade darker.
void dish(cairo_t* cr, double cx, double cy, double rim_rx, double rim_ry, double face_rx,
          double face_ry) {
    ellipse(cr, cx, cy, rim_rx, rim_ry);
    set_colour(cr, Rgb{190, 200, 212});
    cairo_fill(cr);
    ellipse(cr, cx, cy - 4, face_rx, face_ry);
    set_colour(cr, palette::white);
    cairo_fill(cr);
    ellipse(cr, cx, cy - 4, face_rx * 0.86, face_ry * 0.82);
    set_colour(cr, Rgb{30, 111, 200});
    cairo_set_line_width(cr, face_ry * 0.09);
    cairo_stroke(cr);
    ellipse(cr, cx, cy - 2, face_rx * 0.62, face_ry * 0.55);
    set_colour(cr, Rgb{232, 238, 244});
    cairo_fill(cr);
}

Make plate() {
    Drawing d(300, 120);
    d.shape("plate", [](cairo_t* cr) { dish(cr, 150, 70, 148, 47.36, 140, 42); });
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
    dish(cr, 0, 38, 100, 30, 94, 26);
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
    // The fried egg on top.
    fried_egg(cr, 0, -22, 1);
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
    pack.add(kDir + "mangkuk.png", svg_picture("games/cooking/mangkuk.svg", 200, 100));
    pack.add(kDir + "telur.png", icon_picture("noto:egg", 130, 160));
    pack.add(kDir + "telur_pecah.png", cracked_egg());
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
