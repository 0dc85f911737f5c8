// The two puzzles: the listening puzzle's picture boxes and speaker, the shadow puzzle's
// frames, its result panel, and the answer icons that both puzzles and the prayer quiz pop.
//
// Sizes come from the scenes: a picture is fitted into 247 x 217 inside its box; the speakers
// stand 230 above the foot under boxes 120 below the top, so a box is about 290 high even at
// 20:9. The shadow puzzle's frame is W wide with three frames 80 apart from x = 30 and the
// piece at the right edge: W = 320 keeps the piece clear of the third shadow. Its result
// panel has stars astride its top edge 221 apart (a star 146 wide) and buttons at 0.7 astride
// its foot.
#include <string>

#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/result_art.hpp"
#include "packer/kit/ui.hpp"

namespace {

using namespace pack;

void listening(Pack& pack) {
    const std::string dir = "game/game_puzzle_suara/";
    Drawing box(300, 280);
    box.tile({0, 0, 300, 262}, 44, palette::belajar);
    box.tile({16, 14, 268, 232}, 32, palette::cream);
    pack.add(dir + "kotak_soal.png", box.make());
    pack.add(dir + "b_voice.png",
             round_button(icon_symbol("noto:speaker-high-volume", 0.62), palette::bermain, 150));
}

void shadows(Pack& pack) {
    const std::string dir = "game/game_puzzle_gambar/";
    // Both are laid at opacity 0: the frame gives the places their size, the touch area the
    // part of a place that catches the piece.
    Drawing frame(320, 320);
    frame.tile({0, 0, 320, 299}, 48, palette::cream);
    pack.add(dir + "bar.png", frame.make());
    Drawing touch(170, 170);
    touch.tile({0, 0, 170, 159}, 40, palette::sunny);
    pack.add(dir + "bantuan_touch.png", touch.make());
}

void shadow_result(Pack& pack) {
    const std::string dir = "game/game_pasang/result/";
    const Rgb face = palette::mengaji;
    Drawing panel(720, 420);
    panel.tile({0, 0, 720, 392}, 52, face);
    panel.tile({26, 24, 668, 344}, 38, palette::cream);
    // The score (brown, 58) stands 20 below the middle, on a sunny plate.
    panel.tile({250, 170, 220, 100}, 50, palette::sunny);
    pack.add(dir + "bar_score.png", panel.make());
    pack.add(dir + "bintang_off.png", result_star(false, 146));
    pack.add(dir + "bintang_on.png", result_star(true, 146));
    pack.add(dir + "b_menu.png", round_button(icon_symbol("noto:house"), palette::mengaji, 150));
    pack.add(dir + "b_reload.png",
             round_button(own_symbol("look/symbol_replay.svg"), palette::sunny.darker(0.05), 150));
}

// A praise badge: a big face or sign on a round tile with sparkles.
Make badge_icon(const std::string& icon, Rgb colour) {
    Drawing d(360, 360);
    d.tile({30, 30, 300, 290}, 145, colour);
    d.tile({55, 52, 250, 242}, 121, colour.lighter(0.75));
    d.icon(icon, {80, 75, 200, 200});
    d.icon("noto:sparkles", {0, 0, 90, 90});
    d.icon("noto:sparkles", {275, 250, 80, 80});
    return d.make();
}

void answer_icons(Pack& pack) {
    struct Praise {
        const char* icon;
        Rgb colour;
    };
    const Praise praises[] = {{"noto:trophy", palette::sunny.darker(0.06)},
                              {"noto:light-bulb", palette::belajar},
                              {"noto:clapping-hands-medium-skin-tone", palette::bermain},
                              {"noto:check-mark-button", palette::good},
                              {"noto:smiling-face-with-sunglasses", palette::lagu}};
    const std::string dir = "game/icon_win_lose/";
    for (int k = 0; k < 5; ++k)
        pack.add(dir + std::to_string(k) + ".png", badge_icon(praises[k].icon, praises[k].colour));
    // Wrong is shown kindly: a thinking face, not a cross.
    pack.add(dir + "slh.png", badge_icon("noto:thinking-face", palette::mengenal));
    pack.add(dir + "slh1.png", badge_icon("noto:thinking-face", palette::mengenal));
}

}  // namespace

PACK_RECIPE(games_puzzles) {
    listening(pack);
    shadows(pack);
    shadow_result(pack);
    answer_icons(pack);
}
