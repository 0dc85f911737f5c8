// Cups and ball: a magic show's stage with a table, the cup, three balls to hide and the
// short closing panel. The cup is 300 x 340 and stands at 0.8, 284 apart, so the three fit a
// 832-wide row; the balls (150) hide wholly under it.
#include <string>

#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/ui.hpp"

namespace {

using namespace pack;

const std::string kArt = "games/quiz/";

// The menu and replay buttons stand at (148, 79) and (454, 79): the panel is 600 wide, and the
// cups with the ball peeking out fill its top.
Make result_panel() {
    Drawing d(600, 400);
    d.tile({0, 0, 600, 372}, 44, palette::lagu);
    d.shape("cups result face", [](cairo_t* cr) {
        fill_rounded(cr, {20, 20, 560, 332}, 32, palette::cream);
    });
    d.svg(kArt + "cup.svg", {90, 40, 130, 150});
    d.svg(kArt + "cup.svg", {380, 40, 130, 150});
    d.icon("noto:soccer-ball", {255, 120, 90, 90});
    d.icon("noto:thinking-face", {250, 24, 100, 100});
    return d.make();
}

}  // namespace

PACK_RECIPE(games_cari) {
    pack.add("game/game_cari/bg.png",
             picture(2300, 1023,
                     {svg_layer(kArt + "bg_stage.svg", {0, 0, 2300, 1023}),
                      icon_layer("noto:top-hat", {1640, 520, 150, 150}),
                      icon_layer("noto:magic-wand", {560, 540, 120, 120})}));
    pack.add("game/game_cari/gelas.png", svg_picture(kArt + "cup.svg", 300, 340));
    pack.add("game/game_cari/objek_0.png", icon_picture("noto:soccer-ball", 150, 150));
    pack.add("game/game_cari/objek_1.png", icon_picture("noto:basketball", 150, 150));
    pack.add("game/game_cari/objek_2.png", icon_picture("noto:volleyball", 150, 150));
    pack.add("game/game_cari/result/bar.png", result_panel());
}
