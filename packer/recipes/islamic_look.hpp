// What the Quran and practice recipes share: lettering in one call, and a prayer's key
// ("sebelum_tidur") as words.
#pragma once

#include <string>
#include <string_view>

#include "packer/kit/palette.hpp"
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

inline std::string key_words(std::string_view key) {
    std::string t(key);
    for (char& c : t)
        if (c == '_') c = ' ';
    return t;
}

}  // namespace pack
