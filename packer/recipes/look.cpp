// The look every area shares: the five category backgrounds, the shared symbol buttons under
// multi_tombol/, and the interface sounds and background music.
#include "packer/kit/audio.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/ui.hpp"

namespace {

using namespace pack;

// Backgrounds cover 20:9 and 4:3 of the 1023-point-high design: the middle 1364 points are
// always seen, the sides only on wide screens.
constexpr int kBgWidth = 2300, kBgHeight = 1023;

// A decoration on a background: an icon, where (centre, side) and how faint.
struct Ornament {
    const char* icon;
    // x and y give the icon's centre in the 2300 x 1023 box, y down. x is the place before the
    // pull towards the middle, so the icon ends up nearer the centre line than the number written
    // here says, while y, side and rotate are used as they stand.
    double x, y, side, opacity, rotate;
};

// Ornaments are placed as if on the full width and drawn towards the middle, so that the
// 4:3 crop still shows them.
Layer ornament(const Ornament& o) {
    // Only the distance from the centre line at 1150 shrinks. The deciduous tree at 260 is 890
    // left of it, and 890 * 0.72 = 640.8 puts it at 509.2, inside the middle 1364 points, which
    // run from 468 to 1832. At 260 its centre would be cut off on 4:3.
    double x = kBgWidth / 2.0 + (o.x - kBgWidth / 2.0) * 0.72;
    // The box wants its top left corner, so half the side is taken off the centre both ways.
    auto l = icon_layer(o.icon, {x - o.side / 2, o.y - o.side / 2, o.side, o.side}, o.opacity);
    l.rotate = o.rotate;
    return l;
}

// The category names both the drawing that is read and the picture that is added, so a new
// category needs its own look/bg_ drawing under the same name. The pictures keep the full 2300
// width; nothing is cropped here.
void background(Pack& pack, const std::string& category, const std::vector<Ornament>& ornaments) {
    std::vector<Layer> layers{
        svg_layer("look/bg_" + category + ".svg", {0, 0, double(kBgWidth), double(kBgHeight)})};
    // The ornaments follow the base drawing in the order of their list.
    for (auto& o : ornaments) layers.push_back(ornament(o));
    pack.add("look/bg_" + category + ".png", picture(kBgWidth, kBgHeight, layers));
}

void backgrounds(Pack& pack) {
    background(pack, "mengenal",
               {{"noto:deciduous-tree", 260, 640, 300, 1, 0},
                {"noto:evergreen-tree", 2080, 620, 320, 1, 0},
                {"noto:sunflower", 520, 850, 150, 1, -6},
                {"noto:tulip", 1790, 870, 120, 1, 5},
                {"noto:butterfly", 700, 300, 110, 0.9, -12},
                {"noto:blossom", 1560, 900, 90, 1, 0},
                {"noto:hibiscus", 1150, 940, 80, 0.9, 0}});
    background(pack, "belajar",
               {{"noto:books", 250, 820, 260, 1, 0},
                {"noto:pencil", 2050, 800, 220, 1, -30},
                {"noto:artist-palette", 1520, 420, 130, 0.85, 10},
                {"noto:triangular-ruler", 520, 300, 120, 0.8, -10},
                {"noto:abacus", 1950, 560, 140, 0.9, 0}});
    background(pack, "mengaji",
               {{"noto:mosque", 1990, 650, 420, 1, 0},
                {"noto:crescent-moon", 330, 230, 180, 1, -10},
                {"noto:star", 620, 140, 60, 0.9, 0},
                {"noto:star", 1700, 190, 50, 0.8, 12},
                {"noto:star", 1180, 110, 40, 0.7, 0},
                {"noto:palm-tree", 300, 700, 320, 1, 0}});
    background(pack, "bermain",
               {{"noto:balloon", 330, 300, 200, 1, -8},
                {"noto:balloon", 450, 420, 150, 0.9, 6},
                {"noto:kite", 1500, 330, 200, 1, 10},
                {"noto:soccer-ball", 620, 900, 110, 1, 0},
                {"noto:teddy-bear", 2020, 800, 220, 1, 0},
                {"noto:kick-scooter", 1700, 880, 130, 1, 0}});
    background(pack, "lagu",
               {{"noto:musical-note", 350, 300, 150, 0.9, -10},
                {"noto:musical-notes", 1500, 380, 180, 0.9, 8},
                {"noto:guitar", 2020, 740, 300, 1, -15},
                {"noto:drum", 300, 800, 220, 1, 0},
                {"noto:musical-note", 1650, 150, 80, 0.7, 15},
                {"noto:musical-keyboard", 620, 930, 140, 1, 0}});
}

// No size is passed, so these buttons share round_button's default, unlike the 100 and 110 ones
// that other recipes ask for.
void buttons(Pack& pack) {
    pack.add("multi_tombol/b_back.png",
             round_button(own_symbol("look/symbol_back.svg"), palette::gentle_red));
    pack.add("multi_tombol/b_voice.png",
             round_button(icon_symbol("noto:speaker-high-volume"), palette::belajar));
    pack.add("multi_tombol/b_prev.png",
             round_button(own_symbol("look/symbol_prev.svg"), palette::sunny.darker(0.05)));
    pack.add("multi_tombol/b_next.png",
             round_button(own_symbol("look/symbol_next.svg"), palette::sunny.darker(0.05)));
    pack.add("multi_tombol/b_home.png", round_button(icon_symbol("noto:house"), palette::mengaji));
    pack.add("multi_tombol/b_replay.png",
             round_button(own_symbol("look/symbol_replay.svg"), palette::lagu));
}

void sounds(Pack& pack) {
    // The strings are SoX effect chains. The fade's second number is where the sound stops and
    // equals the synth length, 0.07 here and 0.42 below, so the two must be changed together or
    // the tail is cut or left without its fade.
    pack.add("sfx/click.mp3", effect("synth 0.07 sine 1400:520 fade q 0.002 0.07 0.05", -4));
    pack.add("sfx/warning.mp3", effect("synth 0.42 square 165 square 168 lowpass 700 tremolo 14 55 "
                                       "fade h 0.02 0.42 0.16",
                                       -6));
    pack.add("sfx/coin.mp3", tune("look/coin.score", {.peak_db = -2, .fade_out = 0.15}));
    pack.add("sfx/cring.mp3", tune("look/cring.score", {.peak_db = -2, .fade_out = 0.3}));
    pack.add("sfx/levelup.mp3", tune("look/levelup.score", {.peak_db = -1.5, .fade_out = 0.4}));
    pack.add("sfx/lose_0.mp3", tune("look/lose.score", {.peak_db = -3, .fade_out = 0.4}));
    // Quieter than the effects: it plays under everything.
    pack.add("sfx/bg.mp3", tune("look/bg.score", {.loop = true, .peak_db = -4}));
}

}  // namespace

// The three steps add different paths and none reads what another added, so their order is free.
PACK_RECIPE(look) {
    backgrounds(pack);
    buttons(pack);
    sounds(pack);
}
