// The game frame's art, which every action game shows: the continue button of the how-to
// overlay, the back button of the fruit, match-three and runner games, and the game-over panel
// with its menu and replay buttons.
//
// The panel holds "Game Over!" (or "Result") 10 below its top, a score plate centred 159.5
// below that with the score to its right, three 120-point stars whose centres lie 131 + 60
// below the top at x = 166.5, 316.5 and 466.5, and the two buttons 62 above its foot on either
// side of the middle: 640 wide and 520 high.
#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/ui.hpp"
#include "packer/recipes/action_look.hpp"

namespace {

using namespace pack;

// The menu and replay buttons stand 90 above the foot, on the cream face.
Make game_over_panel() {
    Drawing d(640, 548);
    d.tile({0, 0, 640, 512}, 48, palette::bermain);
    d.shape("game over face", [](cairo_t* cr) {
        fill_rounded(cr, {20, 100, 600, 392}, 34, palette::cream);
    });
    d.icon("noto:party-popper", {26, 120, 80, 80});
    d.icon("noto:confetti-ball", {534, 120, 80, 80});
    return d.make();
}

}  // namespace

PACK_RECIPE(action_frame) {
    pack.add("game/fruit/tutor/b_lanjut.png",
             round_button(own_symbol("look/symbol_next.svg"), palette::good, 150));
    pack.add("game/fruit/b_back.png",
             round_button(own_symbol("look/symbol_back.svg"), palette::gentle_red));
    pack.add("game/fruit/result/bar.png", game_over_panel());
    pack.add("game/fruit/result/b_menu.png",
             round_button(icon_symbol("noto:house"), palette::mengaji, 120));
    pack.add("game/fruit/result/b_reload.png",
             round_button(own_symbol("look/symbol_replay.svg"), palette::lagu, 120));
}
