// The hadith page's text pictures: each line's lettering and the picture it is drawn in. The
// page shows them at their own size on its frame.
#pragma once

#include <string>

#include "packer/kit/palette.hpp"
#include "packer/kit/word.hpp"

namespace pack::hadith {

struct Line {
    const char* font;
    double size;
    Rgb fill;
    int height;
    double top = 0;  // room kept free above the lines
};

inline constexpr int line_width = 820;

// The Arabic keeps room above it: its marks would otherwise touch the frame's edge when two
// lines fill the picture.
inline const Line arabic{"font/arab.ttf", 64, palette::ink, 150, 16};
inline const Line reading{"font/jnd.ttf", 34, palette::belajar.darker(0.25), 90};
inline const Line meaning{"font/jnd.ttf", 30, palette::ink, 100};
inline const Line narrator{"font/jnd.ttf", 24, palette::ink.lighter(0.35), 50};

inline WordStyle style(const Line& line) {
    WordStyle s;
    s.font = line.font;
    s.size = line.size;
    s.fill = line.fill;
    s.outline = palette::white;
    s.outline_width = 0;
    s.max_width = line_width - 20;
    return s;
}

inline Box box(const Line& line) {
    return {0, line.top, double(line_width), double(line.height) - line.top};
}

}  // namespace pack::hadith
