// The list of the names of God: each row shows the name's Arabic and its meaning, and the
// meaning is drawn for the row at the size the list shows it, wrapping a long meaning onto a
// second line rather than shrinking it out of reach of a reader.
#pragma once

#include "packer/kit/palette.hpp"
#include "packer/kit/word.hpp"

namespace pack::names {

// A row is 720 x 104, 110 apart; the meaning stands in the row's right part, beside the
// number and the Arabic.
inline constexpr int row_width = 720, row_height = 104;
inline constexpr int meaning_width = 380, meaning_height = 96;

inline WordStyle meaning_style() {
    WordStyle s;
    s.font = "font/jnd.ttf";
    s.size = 25;
    s.fill = palette::ink;
    s.outline = palette::white;
    s.outline_width = 3;
    s.max_width = meaning_width - 10;
    return s;
}

inline Box meaning_box() { return {0, 0, double(meaning_width), double(meaning_height)}; }

}  // namespace pack::names
