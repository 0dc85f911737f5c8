// The daily prayer page's text picture, line by line: what each line says, its lettering at the
// size it is drawn and its box in the picture. The page shows the picture at its own size.
#pragma once

#include <string>
#include <vector>

#include "catalog/prayers.hpp"
#include "packer/kit/word.hpp"

namespace pack::prayer {

struct TextLine {
    std::string what;  // "arabic", "reading", "meaning" or "source"
    std::string text;
    WordStyle style;
    Box box;
};

std::vector<TextLine> text_lines(const catalog::Prayer& p);

}  // namespace pack::prayer
