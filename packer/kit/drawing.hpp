// A picture composed step by step: tiles, icons, our own SVG, words and shapes of a recipe's
// own. Every step is written into the manifest key, so changing any step remakes the picture.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "packer/kit/picture.hpp"
#include "packer/kit/ui.hpp"
#include "packer/kit/word.hpp"

namespace pack {

class Drawing {
public:
    Drawing(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // A flat face with a darker lip below, as panels and buttons have (ui.hpp).
    Drawing& tile(Box face, double radius, Rgb colour, Edge edge = Edge::inside);
    Drawing& layer(Layer layer);
    Drawing& icon(const std::string& name, Box box, double opacity = 1);
    Drawing& svg(const std::string& file, Box box, double opacity = 1);
    // An icon in the place that one of our drawings names (`svg_spot`), in this picture's
    // units: for a drawing laid over the whole picture at its own size.
    Drawing& icon_at(const std::string& name, const std::string& drawing, const std::string& spot);
    // A word in the app's lettering, centred in `box` and shrunk to fit it.
    Drawing& text(const std::string& text, const WordStyle& style, Box box);
    // Glyphs side by side, each in its own colour, as on a child's alphabet blocks; `style`
    // gives font and size, its fill and outline are replaced by each glyph's colour.
    Drawing& letters(const std::vector<std::pair<std::string, Rgb>>& glyphs, const WordStyle& style,
                     Box box);
    // Any other drawing; `what` must name everything that shapes it.
    Drawing& shape(const std::string& what, std::function<void(cairo_t*)> draw);

    Make make() const;

private:
    int width_, height_;
    std::string params_;
    std::vector<Source> sources_;
    std::vector<std::function<void(cairo_t*)>> steps_;
    void need_fonts();
    bool has_text_ = false;
};

std::string describe(Box box);
std::string describe(Rgb colour);

}  // namespace pack
