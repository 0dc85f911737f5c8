// The memory game's art under game/memory/: the cards, the level and time bars, the how-to
// panel, the time-up clock and the win panel.
//
// Card sizes follow the deal layout: small decks lie 291 apart with a gap of 15 and rows 300
// apart, so a small card is 276 wide and under 300 high; large decks lie 194 apart with a gap
// of 10 and rows 200 apart: 184 wide and under 200 high.
#include <cmath>

#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/ui.hpp"

namespace {

using namespace pack;

const std::string kDir = "game/memory/";
const Rgb kBack = palette::bermain;

// The back of a card: a raspberry tile with a lighter diamond pattern and a star in the middle.
Make card_back(int w, int h) {
    Drawing d(w, h);
    const double face = face_within(h);
    d.tile({0, 0, double(w), face}, w * 0.12, kBack);
    d.shape("diamonds " + std::to_string(w), [w, h, face](cairo_t* cr) {
        const double inset = w * 0.08, step = w * 0.16;
        cairo_save(cr);
        rounded_rect(cr, {inset, inset, w - 2 * inset, face - 2 * inset}, w * 0.07);
        cairo_clip(cr);
        set_colour(cr, kBack.lighter(0.22));
        for (double y = 0; y < h; y += step)
            for (double x = std::fmod(y / step, 2) * step / 2; x < w; x += step) {
                cairo_move_to(cr, x, y - step * 0.3);
                cairo_line_to(cr, x + step * 0.3, y);
                cairo_line_to(cr, x, y + step * 0.3);
                cairo_line_to(cr, x - step * 0.3, y);
                cairo_close_path(cr);
            }
        cairo_fill(cr);
        cairo_restore(cr);
    });
    const double side = w * 0.5;
    d.tile({(w - side) / 2, (face - side) / 2, side, side}, side / 2, kBack.darker(0.12));
    d.icon("noto:glowing-star",
           {(w - side * 0.8) / 2, (face - side * 0.8) / 2, side * 0.8, side * 0.8});
    return d.make();
}

// The face of a card: cream inside a sunny rim, where the picture sits.
Make card_face(int w, int h) {
    Drawing d(w, h);
    const double face = face_within(h);
    d.tile({0, 0, double(w), face}, w * 0.12, palette::sunny);
    d.tile({w * 0.05, w * 0.05, w * 0.9, face - w * 0.1 - 4}, w * 0.09, palette::cream);
    return d.make();
}

void cards(Pack& pack) {
    pack.add(kDir + "card_close.png", card_back(276, 284));
    pack.add(kDir + "card_open.png", card_face(276, 284));
    pack.add(kDir + "card_close_2.png", card_back(184, 190));
    pack.add(kDir + "card_open_2.png", card_face(184, 190));
}

void bars(Pack& pack) {
    // The level number (black, 50) stands at (160, 48); a staircase says "level" on the left.
    Drawing level(230, 96);
    level.tile({0, 0, 230, 88}, 44, palette::cream);
    level.tile({10, 8, 84, 72}, 36, palette::lagu);
    level.icon("noto:glowing-star", {20, 12, 64, 64});
    pack.add(kDir + "bar_level.png", level.make());

    // Narrow enough that its clock, on its left end, stays clear of the level number.
    Drawing bar(440, 76);
    bar.tile({0, 0, 440, 70}, 35, palette::cream);
    bar.tile({24, 14, 392, 42}, 21, palette::ink.lighter(0.75));
    pack.add(kDir + "bar_time/bar.png", bar.make());
    Drawing fill(392, 42);
    fill.shape("fill", [](cairo_t* cr) {
        rounded_rect(cr, {0, 0, 392, 42}, 21);
        auto g = cairo_pattern_create_linear(0, 0, 392, 0);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.36, 0.77, 0.28);
        cairo_pattern_add_color_stop_rgb(g, 1, 1.0, 0.81, 0.19);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        rounded_rect(cr, {8, 6, 376, 10}, 5);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_fill(cr);
    });
    pack.add(kDir + "bar_time/isi.png", fill.make());
    pack.add(kDir + "bar_time/icon.png", icon_picture("noto:alarm-clock", 96, 96));
}

void tutorial(Pack& pack) {
    // Two cards with the same apple and a finger: turn two, find the pair.
    // 589 high, so that the face's lip and the cream's below it end at the foot.
    Drawing d(900, 589);
    d.tile({0, 0, 900, 550}, 50, palette::bermain);
    d.tile({24, 22, 852, 506}, 36, palette::cream);
    auto face = [&d](double x, double y, bool open, double tilt) {
        Layer back = icon_layer("noto:glowing-star", {x + 50, y + 80, 100, 100});
        back.rotate = tilt;
        d.tile({x, y, 200, 250}, 26, open ? palette::sunny : kBack);
        if (open) {
            d.tile({x + 12, y + 12, 176, 220}, 20, palette::cream);
            d.icon("noto:red-apple", {x + 30, y + 50, 140, 140});
        } else {
            d.layer(back);
        }
    };
    face(90, 110, true, 0);
    face(350, 110, false, 0);
    face(610, 110, true, 0);
    d.icon("noto:backhand-index-pointing-up-medium-skin-tone", {660, 300, 130, 130});
    d.icon("noto:sparkles", {300, 60, 70, 70});
    d.icon("noto:sparkles", {560, 60, 70, 70});
    d.svg("shell/coin.svg", {400, 410, 100, 100});
    pack.add(kDir + "tutor/bar.png", d.make());
    pack.add(kDir + "tutor/b_close.png",
             round_button(own_symbol("flashcards/ui/play.svg", 0.5), palette::good, 120));
}

void time_up(Pack& pack) {
    // The buttons stand on its foot, 45 up, side by side about the middle. The face leaves
    // room below it for the whole lip, so its rounded foot is not cut straight.
    Drawing d(640, 520);
    d.tile({0, 0, 640, 486}, 50, palette::mengenal);
    d.tile({24, 22, 592, 320}, 36, palette::cream);
    d.icon("noto:alarm-clock", {210, 40, 220, 220});
    d.icon("noto:hourglass-done", {80, 150, 100, 100});
    d.icon("noto:hourglass-done", {460, 150, 100, 100});
    pack.add(kDir + "no_time/icon.png", d.make());
    pack.add(kDir + "no_time/b_menu.png",
             round_button(icon_symbol("noto:house"), palette::mengaji, 130));
    pack.add(kDir + "no_time/b_reload.png",
             round_button(own_symbol("look/symbol_replay.svg"), palette::sunny.darker(0.05), 130));
}

void win(Pack& pack) {
    Drawing light(900, 900);
    light.shape("rays", [](cairo_t* cr) {
        cairo_translate(cr, 450, 450);
        auto g = cairo_pattern_create_radial(0, 0, 60, 0, 0, 450);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.92, 0.5, 0.85);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.92, 0.5, 0);
        for (int i = 0; i < 16; ++i) {
            cairo_save(cr);
            cairo_rotate(cr, i * M_PI / 8);
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, 450, -70);
            cairo_line_to(cr, 450, 70);
            cairo_close_path(cr);
            cairo_restore(cr);
        }
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    });
    pack.add(kDir + "result/cahaya.png", light.make());

    // The back button's centre is 63 above the foot; 503 high, so that raised by 100 it
    // stays on a 20:9 screen, and the face's lip ends at the foot instead of being cut.
    Drawing panel(620, 503);
    panel.tile({0, 0, 620, 470}, 50, palette::bermain);
    panel.tile({24, 22, 572, 316}, 36, palette::cream);
    panel.icon("noto:trophy", {215, 40, 190, 190});
    panel.icon("noto:star", {80, 130, 100, 100});
    panel.icon("noto:star", {440, 130, 100, 100});
    panel.icon("noto:party-popper", {60, 36, 80, 80});
    panel.icon("noto:confetti-ball", {480, 36, 80, 80});
    panel.icon("noto:glowing-star", {265, 238, 90, 80});
    pack.add(kDir + "result/bar.png", panel.make());
    pack.add(kDir + "result/b_kembali.png",
             round_button(icon_symbol("noto:house"), palette::mengaji, 120));
}

}  // namespace

PACK_RECIPE(games_memory) {
    cards(pack);
    bars(pack);
    tutorial(pack);
    time_up(pack);
    win(pack);
}
