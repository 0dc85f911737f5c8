// Words as pictures, in the app's look: a coloured face, a darker outline and a lip below.
// Latin and Arabic are shaped by Pango from the pack's own fonts only; a glyph that none of
// them has is an error, never a box.
#pragma once

#include <string>

#include "packer/kit/canvas.hpp"
#include "packer/kit/pack.hpp"

namespace pack {

// What of a word is drawn: all of it; only its rim (lip and outline, the letters' insides left
// clear); or only its face (the insides, no outline), which fits the rim's hole exactly.
enum class Ink { whole, rim, face };

struct WordStyle {
    std::string font = "font/fredoka.ttf";
    double size = 64;  // pixels
    Rgb fill = palette::white;
    Rgb outline = palette::ink;
    double outline_width = 6;
    int max_width = 0;  // wrap (and centre) lines past this many pixels; 0: one line
    Ink ink = Ink::whole;
};

struct TextSize {
    double width = 0, height = 0;
};

// Measures and draws text. One per thread: each holds its own font map.
TextSize measure_word(const std::string& text, const WordStyle& style);
// The size `text` is drawn at in `box`: its style's, or smaller so that it fits.
double fitted_size(const std::string& text, const WordStyle& style, Box box);
// Draws `text` centred in `box`, shrunk to fit when it is larger.
void draw_word(cairo_t* cr, const std::string& text, const WordStyle& style, Box box);

// A picture just large enough for the word (outline included), or fitted into width x height.
Make word(const std::string& text, const WordStyle& style, int width = 0, int height = 0);

}  // namespace pack
