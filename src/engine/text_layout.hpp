// Text into lines of shaped glyphs: paragraphs at \n, bidi levels, a font and a script for
// each stretch, shaping, wrapping at spaces and the visual order of each line. Internal to
// text*.cpp. Pixels; each line's glyphs count from its left end and baseline, y down.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/text_fonts.hpp"

namespace engine::text_detail {

struct PlacedGlyph {
    Font* font = nullptr;
    std::uint32_t glyph = 0;
    size_t code_point = 0;  // the first code point of its cluster, in the whole text
    float x = 0, y = 0;
};

struct Line {
    std::vector<PlacedGlyph> glyphs;  // left to right
    float width = 0;
    LineMetrics metrics;
};

struct LayoutRequest {
    std::vector<Font*> fonts;  // the style's font first, then the fallbacks; not empty
    int size64 = 0;
    bool bold = false;
    float max_width = 0;  // 0: lines break only at \n
};

std::vector<std::uint32_t> decode_utf8(std::string_view utf8);

// Spaces, line breaks, controls and format marks: code points that never carry ink.
bool is_invisible(std::uint32_t c);

std::vector<Line> lay_out(const std::vector<std::uint32_t>& text, const LayoutRequest& request);

}  // namespace engine::text_detail
