// Text turned into a picture: a label's words in a font, shaped, set right to left where the
// script asks for it, wrapped in a box and aligned. Each letter's place comes back with the
// picture, so a scene can lift single letters out as nodes and tint, move or scale them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/image.hpp"

namespace engine {

enum class HAlign { left, centre, right };
enum class VAlign { top, middle, bottom };

struct TextStyle {
    std::string font;  // a resource path, found through files(); empty: the fallbacks alone
    float size = 0;    // pixels per em
    Color color = Color::white();
    float outline = 0;  // stroke width around each glyph, drawn under the fill
    Color outline_color = Color::black();
    bool bold = false;
    float line_height = 0;  // baseline to baseline; 0: the font's own
    Size box{};             // 0 width: no box, one line unless the text has \n
    HAlign align = HAlign::left;
    VAlign valign = VAlign::top;
};

struct TextPicture {
    Image image;  // RGBA, straight alpha
    // One rectangle per code point of the input, in input order, in the picture's
    // coordinates with y up from the bottom-left. Line breaks, spaces and other marks
    // without ink have an empty rectangle.
    std::vector<Rect> letters;
    Size size;  // of the picture, in points
};

TextPicture render_text(std::string_view utf8, const TextStyle& style);

// The size render_text would give, without drawing.
Size measure_text(std::string_view utf8, const TextStyle& style);

// The room the lines take, wrapped in the box's width but not cut to its height: wider or
// taller than the box when a word or the text does not fit it.
Size measure_lines(std::string_view utf8, const TextStyle& style);

// Fonts tried in order for what the style's font lacks (another script, Quranic marks).
void set_fallback_fonts(std::vector<std::string> paths);

}  // namespace engine
