/*
 * Declares five pictures: the score panel, built up in layers from its face to the glowing star,
 * then two stars and two round buttons. `dir` is put straight in front of each file name, so a
 * folder has to come with its closing slash.
 */
#include "packer/kit/result_art.hpp"

#include "packer/kit/drawing.hpp"
#include "packer/kit/ui.hpp"

namespace pack {

Make result_star(bool on, int side) {
    Drawing d(side, side);
    // The faded star is inset by a twentieth on each side: at 120 it starts at 6,6 and is 108
    // wide, against the full 120 when on.
    if (on)
        d.icon("noto:star", {0, 0, double(side), double(side)});
    else
        d.icon("noto:star", {side * 0.05, side * 0.05, side * 0.9, side * 0.9}, 0.22);
    return d.make();
}

void star_result_art(Pack& pack, const std::string& dir, Rgb face, Rgb plate) {
    Drawing panel(690, 450);
    panel.tile({0, 0, 690, 421}, 48, face);
    panel.tile({24, 22, 642, 377}, 34, palette::cream);
    panel.tile({60, 50, 570, 140}, 70, face.lighter(0.82));  // the stars' shelf
    panel.tile({225, 226, 240, 80}, 40, plate);              // white figures on it
    panel.icon("noto:glowing-star", {240, 238, 54, 54});
    pack.add(dir + "bar_score.png", panel.make());
    pack.add(dir + "bintang_off.png", result_star(false));
    pack.add(dir + "bintang_on.png", result_star(true));
    pack.add(dir + "b_menu.png", round_button(icon_symbol("noto:house"), palette::mengaji, 130));
    pack.add(dir + "b_reload.png",
             round_button(own_symbol("look/symbol_replay.svg"), palette::sunny.darker(0.05), 130));
}

}  // namespace pack
