// Panels, buttons and badges in the one look: flat bright faces, soft rounded corners and a
// darker lip below, as if each were a thick plastic tile. Every button carries a symbol.
#pragma once

#include <string>

#include "packer/kit/picture.hpp"
#include "packer/kit/word.hpp"

namespace pack {

// Smallest button side in design points: a small child's fingertip, with room to miss.
inline constexpr int kMinTouch = 90;

// What a button shows: our own SVG (usually white, drawn with a soft shadow) or an icon.
struct Symbol {
    std::string svg;
    std::string icon;
    double scale = 0.58;  // of the button's face
};
inline Symbol own_symbol(std::string svg, double scale = 0.58) {
    return {std::move(svg), {}, scale};
}
inline Symbol icon_symbol(std::string icon, double scale = 0.66) {
    return {{}, std::move(icon), scale};
}

// Draws a tile: the lip, the face, a light rim along the top. The face and its lip must lie
// inside the picture (and any clip): a tile running past its edge throws Error, for its foot or
// side would come out cut straight. `Edge::tucked` allows that for a tile whose cut edge the
// scene hides (a tab behind its panel, a banner hung from above the screen).
enum class Edge { inside, tucked };
void draw_tile(cairo_t* cr, Box face, double radius, Rgb colour, Edge edge = Edge::inside);
// The height of the tallest face whose lip still ends within `height`: the face of a tile
// that fills a picture that high.
double face_within(double height);

// A round button `diameter` wide; the picture is taller by its lip.
Make round_button(const Symbol& symbol, Rgb colour, int diameter = 120);
// A rounded panel, width x height including the lip.
Make panel(int width, int height, Rgb colour, double radius = 36);
// A pill-shaped plate with a word on it (scores, counters, prices).
Make badge(const std::string& text, Rgb colour, int width, int height,
           const std::string& font = "font/fredoka.ttf");

}  // namespace pack
