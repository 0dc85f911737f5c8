// Pictures from SVG: our own drawings under assets/ and the icon packages, fitted to a size
// and layered, then written as PNG. Panels, buttons and badges build on these in ui.hpp.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "packer/kit/canvas.hpp"
#include "packer/kit/pack.hpp"

namespace pack {

// One thing drawn into a picture: an SVG file of ours (path under assets/) or an icon.
struct Layer {
    std::string svg;   // "look/hills.svg", relative to assets/
    std::string icon;  // "noto:red-apple"
    Box box;           // fitted into this, proportions kept
    double opacity = 1;
    double rotate = 0;          // degrees, clockwise, about the box's centre
    Rgb colour = {40, 40, 40};  // for one-colour icons
    bool shadow = false;        // a soft shadow below, as symbols on buttons have
    // Colours of our own SVG replaced before drawing ("#e53935" by a costume colour), so that
    // one drawing serves many colourings.
    std::vector<std::pair<std::string, Rgb>> recolour;
    // Elements of our own SVG left out, by id ("sun"), where a scene shows its own instead.
    std::vector<std::string> hide;
    // Only this element of our own SVG, by id, where it stands in the drawing: a named region.
    std::string only;

    std::string describe() const;
    Source source() const;
    void draw(cairo_t* cr) const;
};

Layer svg_layer(std::string file, Box box, double opacity = 1);
Layer icon_layer(std::string name, Box box, double opacity = 1);

// A picture of width x height made of layers, drawn in order, with an optional drawing
// before them (`under`) identified by `under_params` in the manifest.
Make picture(int width, int height, std::vector<Layer> layers,
             std::function<void(cairo_t*)> under = {}, const std::string& under_params = {});

// One SVG file of ours or one icon fitted into width x height.
Make svg_picture(const std::string& file, int width, int height);

// A named place in one of our drawings (path under assets/): the box of its element with that
// id, in the drawing's own units, for what a recipe sets there.
Box svg_spot(const std::string& file, const std::string& id);
Make icon_picture(const std::string& name, int width, int height);

}  // namespace pack
