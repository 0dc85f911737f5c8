// The pack's eight fonts: where each lands in the pack and which packaged face it is. Word
// pictures are set from these same files and nothing else, so what the packer draws is what
// the app can draw.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "packer/kit/pack.hpp"

namespace pack {

struct Font {
    std::string path;  // in the pack, e.g. "font/fredoka.ttf"
    Source source;
    std::string face;  // what it is, for the docs and errors
};

std::span<const Font> fonts();
// Throws Error for a path that is not one of the eight.
const Font& font(const std::string& path);
// Copies a file into the pack as it is.
Make copy(Source source);

}  // namespace pack

namespace pack {
// A data file written from text (XML made by a recipe).
Make text_file(std::string text);
// Text for a double-quoted XML attribute or an element's content.
std::string xml_escaped(std::string_view text);
}  // namespace pack
