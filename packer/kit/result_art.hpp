// The star result's art that the timed games share: the score panel with its star shelf and
// score plate, stars on and off, and the menu and replay buttons.
#pragma once

#include <string>

#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"

namespace pack {

// A star, or (off) the faded place where a star will come.
Make result_star(bool on, int side = 120);

// bar_score.png (690 x 450: stars 329 from the foot, the score 176 from it, the inner face 24 to
// 666 across and 51 to 428 up, where the buttons stand), bintang_off.png,
// bintang_on.png, b_menu.png and b_reload.png under `dir`, in the panel colour `face`; the
// score's plate in `plate`.
void star_result_art(Pack& pack, const std::string& dir, Rgb face, Rgb plate);

}  // namespace pack
