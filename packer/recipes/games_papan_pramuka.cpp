// The scouting board game: ground tiles that overlap into a winding path, what stands on
// them (ravine, river, arrow stones, grass, star, tent), the walker, the die's six faces, the
// buttons and the closing box.
//
// Six tiles a row overlap by 15 and rows by 70 inside 1610 x 725 at 20:9: a tile is 270 x 220,
// its ground slab in the lower 170 so the row behind shows above it. The walker stands at
// scale 0.4 with its anchor at (-0.6, -0.6) from a tile's corner: 310 x 400 puts it in the
// middle of the slab. The closing box is shown at 0.7 with its verdict at (411, 256), stars at
// a height of 530 and buttons 178 in from the sides, 90 up.
#include <cmath>
#include <string>

#include "packer/kit/audio.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/ui.hpp"

namespace {

using namespace pack;

const std::string dir = "game/papan_pramuka/";
constexpr Rgb grass{120, 196, 84};
constexpr Rgb earth{196, 140, 86};

void slab(cairo_t* cr, Rgb top) {
    // Earth below, a grass top with a lighter rim: a thick piece of ground seen a little
    // from above.
    fill_rounded(cr, {6, 78, 258, 138}, 46, earth.darker(0.2));
    fill_rounded(cr, {6, 60, 258, 130}, 46, top);
    rounded_rect(cr, {26, 72, 218, 50}, 25);
    set_colour(cr, top.lighter(0.3), 0.6);
    cairo_fill(cr);
}

Make drawn(int w, int h, const std::string& what, std::function<void(cairo_t*)> draw) {
    Drawing d(w, h);
    d.shape(what, std::move(draw));
    return d.make();
}

void tiles(Pack& pack) {
    pack.add(dir + "tanah.png", drawn(270, 220, "slab", [](cairo_t* cr) { slab(cr, grass); }));
    // A ravine: an opening in the ground, its earth walls going down into the dark.
    pack.add(dir + "jurang.png", svg_picture("games/scout_board/ravine.svg", 220, 120));
    // A river: a stream winding across the ground between muddy banks.
    pack.add(dir + "sungai.png", svg_picture("games/scout_board/river.svg", 230, 110));
    // Arrow stones: a boulder with a white arrow painted on it that says where it pushes.
    for (int dir_x : {-1, 1}) {
        std::string name = dir_x < 0 ? "batu_2.png" : "batu_1.png";
        Drawing stone(170, 130);
        stone.layer(svg_layer("games/scout_board/stone.svg", {0, 0, 170, 130}));
        stone.shape("arrow " + std::to_string(dir_x), [dir_x](cairo_t* cr) {
            const double s = dir_x, cx = 88, cy = 78;
            cairo_move_to(cr, cx + 42 * s, cy);
            cairo_line_to(cr, cx + 6 * s, cy - 28);
            cairo_line_to(cr, cx + 6 * s, cy - 12);
            cairo_line_to(cr, cx - 38 * s, cy - 12);
            cairo_line_to(cr, cx - 38 * s, cy + 12);
            cairo_line_to(cr, cx + 6 * s, cy + 12);
            cairo_line_to(cr, cx + 6 * s, cy + 28);
            cairo_close_path(cr);
            set_colour(cr, palette::white, 0.95);
            cairo_fill(cr);
        });
        pack.add(dir + name, stone.make());
    }
    // Tall grass that pushes to the right: a tuft with the same white arrow.
    Drawing tuft(190, 150);
    tuft.icon("noto:herb", {0, 0, 110, 120});
    tuft.icon("noto:herb", {80, 10, 110, 120});
    tuft.shape("tuft arrow", [](cairo_t* cr) {
        cairo_move_to(cr, 150, 110);
        cairo_line_to(cr, 110, 82);
        cairo_line_to(cr, 110, 98);
        cairo_line_to(cr, 50, 98);
        cairo_line_to(cr, 50, 122);
        cairo_line_to(cr, 110, 122);
        cairo_line_to(cr, 110, 138);
        cairo_close_path(cr);
        set_colour(cr, palette::white);
        cairo_fill_preserve(cr);
        set_colour(cr, grass.darker(0.4));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    });
    pack.add(dir + "rumput_2.png", tuft.make());
    pack.add(dir + "bintang.png", icon_picture("noto:star", 130, 130));
    pack.add(dir + "tenda.png", icon_picture("noto:camping", 230, 190));
    pack.add(dir + "karakter.png", icon_picture("noto:person-walking-medium-skin-tone", 310, 400));
}

Make die_face(int n) {
    return drawn(220, 230, "die " + std::to_string(n), [n](cairo_t* cr) {
        draw_tile(cr, {10, 10, 200, 200}, 40, palette::white);
        // Pips at the classic places: centre, corners and the middles of the sides.
        const double c = 110, o = 52;
        auto pip = [cr](double x, double y) {
            cairo_arc(cr, x, y, 19, 0, 2 * M_PI);
            cairo_fill(cr);
        };
        set_colour(cr, n == 1 ? palette::gentle_red : palette::ink);
        if (n % 2 == 1) pip(c, c);
        if (n >= 2) pip(c - o, c - o), pip(c + o, c + o);
        if (n >= 4) pip(c + o, c - o), pip(c - o, c + o);
        if (n == 6) pip(c - o, c), pip(c + o, c);
    });
}

void die_and_buttons(Pack& pack) {
    for (int n = 1; n <= 6; ++n) pack.add(dir + "dadu/" + std::to_string(n) + ".png", die_face(n));
    pack.add(dir + "b_back.png",
             round_button(own_symbol("look/symbol_back.svg"), palette::gentle_red, 100));
    pack.add(dir + "b_reset.png",
             round_button(own_symbol("look/symbol_replay.svg"), palette::sunny.darker(0.05), 100));
}

void closing(Pack& pack) {
    const std::string f = dir + "final/";
    pack.add(f + "cahaya.png", drawn(1100, 1100, "rays", [](cairo_t* cr) {
                 for (int i = 0; i < 16; ++i) {
                     double a = i * M_PI / 8, w = M_PI / 20;
                     cairo_move_to(cr, 550, 550);
                     cairo_arc(cr, 550, 550, 540, a - w, a + w);
                     cairo_close_path(cr);
                 }
                 cairo_pattern_t* p = cairo_pattern_create_radial(550, 550, 60, 550, 550, 540);
                 cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.6, 0.75);
                 cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.95, 0.6, 0);
                 cairo_set_source(cr, p);
                 cairo_fill(cr);
                 cairo_pattern_destroy(p);
             }));
    // 659 high, so that the face's lip ends at the foot; the scene places the stars, the
    // verdict and the buttons from the foot.
    Drawing box(822, 659);
    box.tile({0, 0, 822, 616}, 64, palette::mengaji);
    box.tile({30, 28, 762, 556}, 46, palette::cream);
    box.tile({110, 40, 602, 140}, 60, palette::mengaji.lighter(0.8));
    pack.add(f + "box_final.png", box.make());
    pack.add(f + "star.png", icon_picture("noto:star", 140, 140));
    Drawing empty(140, 140);
    empty.icon("noto:star", {8, 8, 124, 124}, 0.22);
    pack.add(f + "star_2.png", empty.make());
    // Losses: a sad face by the river, or by the ravine's hole.
    Drawing river(420, 330);
    river.icon("noto:water-wave", {0, 120, 260, 210});
    river.icon("noto:worried-face", {190, 20, 220, 220});
    pack.add(f + "kalah_1.png", river.make());
    Drawing ravine(420, 330);
    ravine.icon("noto:hole", {0, 150, 260, 170});
    ravine.icon("noto:worried-face", {190, 20, 220, 220});
    pack.add(f + "kalah_2.png", ravine.make());
    Drawing won(460, 420);
    won.icon("noto:camping", {0, 150, 300, 260});
    won.icon("noto:trophy", {250, 40, 210, 250});
    won.icon("noto:party-popper", {0, 0, 150, 150});
    pack.add(dir + "char.png", won.make());
    pack.add(f + "b_menu.png", round_button(icon_symbol("noto:house"), palette::mengaji, 150));
    pack.add(f + "b_reload.png",
             round_button(own_symbol("look/symbol_replay.svg"), palette::sunny.darker(0.05), 150));
}

void voices(Pack& pack) {
    const std::string v = "sfx/voice/pramuka/deskripsi/";
    pack.add(v + "sentuh_dadu.mp3", speech("Ayo, sentuh dadunya!", Language::indonesian));
    pack.add(v + "permainan_berahir.mp3", speech("Yah, permainan berakhir.", Language::indonesian));
    pack.add(v + "sl_kiri.mp3", speech("Batu panah! Geser ke kiri.", Language::indonesian));
    pack.add(v + "sl_kanan.mp3", speech("Batu panah! Geser ke kanan.", Language::indonesian));
}

}  // namespace

PACK_RECIPE(games_papan_pramuka) {
    tiles(pack);
    die_and_buttons(pack);
    closing(pack);
    voices(pack);
}
