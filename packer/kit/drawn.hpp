// Our own drawings, made in code where no icon shows the thing: SVG written by the recipe in
// Noto's manner (filled shapes, a soft light from the top left, no black outline) and drawn
// under any icon layers.
#pragma once

#include <string>
#include <vector>

#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"

namespace pack {

// An SVG document of `body` on a `width` x `height` view box (square when no height).
std::string svg_document(const std::string& body, int width = 400, int height = 0);
// A filled path with soft shading: lighter at the top left, darker at the bottom right.
// `id` must be unique within the document.
std::string shaded_path(const std::string& id, const std::string& d, Rgb colour);
// A shine: a soft white ellipse.
std::string shine(double cx, double cy, double rx, double ry, double opacity = 0.45);
// The points of a regular polygon (or a star with `inner` > 0) as a path.
std::string polygon_path(int corners, double cx, double cy, double r, double turn_degrees = 0,
                         double inner = 0);
// An ellipse as a path, so that it can be shaded like any other.
std::string ellipse_path(double cx, double cy, double rx, double ry);
// A heart centred at (cx, cy), `size` wide.
std::string heart_path(double cx, double cy, double size);

// A picture of our SVG document, with icon or SVG layers drawn over it.
Make drawn(const std::string& document, int width, int height, std::vector<Layer> over = {});

}  // namespace pack
