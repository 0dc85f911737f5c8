// What the Quran and practice recipes share: lettering in one call, and a prayer's key
// ("sebelum_tidur") as words.
#pragma once

#include <string>
#include <string_view>

#include "packer/kit/drawing.hpp"
#include "packer/kit/pack.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/ui.hpp"
#include "packer/kit/word.hpp"

namespace pack {

// Text in `font` at `size`, filled and outlined; wrapped past `max_width` when it is not 0.
inline WordStyle lettering(std::string font, double size, Rgb fill, Rgb outline = palette::white,
                           double outline_width = 0, int max_width = 0) {
    WordStyle s;
    s.font = std::move(font);
    s.size = size;
    s.fill = fill;
    s.outline = outline;
    s.outline_width = outline_width;
    s.max_width = max_width;
    return s;
}

// A picker's title: a pill in `colour` with an icon and a word, 560 x 116.
inline Make picker_title(const std::string& word, const std::string& icon, Rgb colour) {
    Drawing d(560, 116);
    d.tile({0, 0, 560, 106}, 53, colour);
    d.icon(icon, {20, 10, 86, 86});
    d.text(word, lettering("font/fredoka.ttf", 56, palette::white, palette::ink, 6),
           {110, 6, 430, 94});
    return d.make();
}

// The readers' autoplay button at two paths: off (it shows play) and on (it shows pause).
inline void autoplay_buttons(Pack& pack, const std::string& off, const std::string& on) {
    pack.add(off, round_button(own_symbol("flashcards/ui/play.svg", 0.56), palette::mengaji, 110));
    pack.add(on, round_button(own_symbol("flashcards/ui/pause.svg", 0.56),
                              palette::mengaji.darker(0.2), 110));
}

// A reader's four round buttons under `ui`: autoplay off and on, named by the reader, and
// b_prev and b_next.
inline void reader_buttons(Pack& pack, const std::string& ui, const std::string& auto_off,
                           const std::string& auto_on) {
    autoplay_buttons(pack, ui + auto_off, ui + auto_on);
    pack.add(ui + "b_prev.png",
             round_button(own_symbol("look/symbol_prev.svg"), palette::sunny, 110));
    pack.add(ui + "b_next.png",
             round_button(own_symbol("look/symbol_next.svg"), palette::sunny, 110));
}

}  // namespace pack
