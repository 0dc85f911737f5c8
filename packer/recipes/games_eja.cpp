// The spelling game's art under game/game_eja/: the time bar, the picture box, the letter tray,
// the slot line and the 26 letter blocks.
//
// Letters lie 159 apart in the tray and (line width + 10) apart in the slots, which run from
// the picture box to the right: seven 120-wide blocks over 130-wide lines fit beside a
// 400-wide box. A block's foot sits 25 above its line and drops onto it in the spell-out.
#include <string>

#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/ui.hpp"

namespace {

using namespace pack;

const std::string kDir = "game/game_eja/";

void pieces(Pack& pack) {
    // The seconds (brown, 50) at (151, 47).
    Drawing time(300, 96);
    time.tile({0, 0, 300, 88}, 44, palette::cream);
    time.icon("noto:stopwatch", {10, 8, 72, 72});
    pack.add(kDir + "bar_time.png", time.make());

    // 270 high: on a 20:9 screen its foot, where the slots stand, stays above the tray's top.
    Drawing box(400, 270);
    box.tile({0, 0, 400, 252}, 40, palette::belajar);
    box.tile({16, 14, 368, 218}, 30, palette::cream);
    pack.add(kDir + "box.png", box.make());

    // The blocks stand 67 to 187 above its foot.
    Drawing tray(1200, 215);
    tray.tile({0, 0, 1200, 201}, 60, palette::belajar.lighter(0.55));
    tray.tile({14, 12, 1172, 171}, 50, palette::belajar.lighter(0.78));
    pack.add(kDir + "box2.png", tray.make());

    Drawing line(130, 34);
    line.tile({4, 4, 122, 24}, 12, palette::belajar.darker(0.1));
    pack.add(kDir + "line.png", line.make());
}

// Toy blocks in four colours, the letter in Andika, the face a child learns to read from.
void letters(Pack& pack) {
    const Rgb colours[] = {palette::gentle_red, palette::mengenal, palette::good,
                           palette::lagu,       palette::bermain,  palette::belajar.darker(0.08)};
    for (char c = 'a'; c <= 'z'; ++c) {
        const Rgb colour = colours[(c - 'a') % 6];
        Drawing d(120, 120);
        d.tile({0, 0, 120, 112}, 24, colour);
        d.tile({8, 7, 104, 92}, 18, colour.lighter(0.1));
        WordStyle style{.font = "font/jnd.ttf",
                        .size = 92,
                        .fill = palette::white,
                        .outline = colour.darker(palette::outline),
                        .outline_width = 5};
        d.text(std::string(1, c), style, {8, 2, 104, 100});
        pack.add(kDir + "huruf_kecil/" + std::string(1, c) + ".png", d.make());
    }
}

}  // namespace

PACK_RECIPE(games_eja) {
    pieces(pack);
    letters(pack);
}
