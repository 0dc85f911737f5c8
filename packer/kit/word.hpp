// Words as pictures, in the app's look: a coloured face, a darker outline and a lip below.
// Latin and Arabic are shaped by Pango from the pack's own fonts only; a glyph that none of
// them has is an error, never a box.
#pragma once

#include <string>
#include <vector>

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

// What draw_word drew, in the picture's pixels (the canvas's own, whatever scale the drawing
// stood under): the letters' size and the box their ink fills, outline and lip included.
struct DrawnWords {
    std::string text;
    std::string frame;  // the sprite sheet's frame it was drawn into, or empty
    double size = 0;
    Box ink, box;  // what was drawn, and the box it was given to fit in
    Box room;      // the picture, or the sheet frame, it lands in
};
// While on, this thread keeps what each draw_word draws; taking hands it over and clears it.
void keep_drawn_words(bool on);
std::vector<DrawnWords> take_drawn_words();
// Names the sheet frame the words drawn next on this thread go into.
void drawing_frame(std::string name);

// Draws `text` centred by its ink (marks included), not by its line, at the style's size or
// smaller, so that the ink with its outline and lip spans at most `fill` of the box's width or
// height.
void draw_glyph(cairo_t* cr, const std::string& text, const WordStyle& style, Box box, double fill);
// A side x side picture of `text` drawn so.
Make glyph(const std::string& text, const WordStyle& style, int side, double fill);

// A picture just large enough for the word (outline included), or fitted into width x height.
Make word(const std::string& text, const WordStyle& style, int width = 0, int height = 0);

}  // namespace pack
