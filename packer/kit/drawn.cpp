/*
 * Writes SVG as text and turns it into a picture. The path builders return path data, which
 * shaded_path wraps in a gradient fill; the resulting elements, joined by the caller, form the
 * body for svg_document. drawn then takes the finished document and makes a picture of it with
 * layers on top. The strings are put together without escaping, so whatever is passed in must
 * already be valid SVG.
 */
#include "packer/kit/drawn.hpp"

#include <cmath>
#include <cstdio>

#include "packer/kit/canvas.hpp"

namespace pack {

namespace {
// Eight characters hold exactly "#rrggbb" and its end, for channels up to 255.
std::string hex(Rgb c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}
std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}
}  // namespace

// A height of 0 means square: 400 and 0 give a 400 × 400 document. View box and size agree, so one
// unit in `body` is one pixel at natural size.
std::string svg_document(const std::string& body, int width, int height) {
    const std::string w = std::to_string(width), h = std::to_string(height ? height : width);
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + w + "' height='" + h +
           "' viewBox='0 0 " + w + " " + h + "'>" + body + "</svg>";
}

// Two half arcs, left to right and back, because SVG draws nothing for an arc that ends where it
// starts.
std::string ellipse_path(double cx, double cy, double rx, double ry) {
    return "M" + num(cx - rx) + " " + num(cy) + " A" + num(rx) + " " + num(ry) + " 0 1 0 " +
           num(cx + rx) + " " + num(cy) + " A" + num(rx) + " " + num(ry) + " 0 1 0 " +
           num(cx - rx) + " " + num(cy) + " Z";
}

std::string heart_path(double cx, double cy, double size) {
    const double s = size / 2;
    // Maps a unit square from -1 to 1 onto the heart's size. With centre (50, 50) and size 100,
    // the tip at (0, 0.95) lands on (50, 97.5) and the notch at (0, -0.62) on (50, 19).
    auto p = [&](double x, double y) { return num(cx + x * s) + " " + num(cy + y * s); };
    return "M" + p(0, 0.95) + " C" + p(-0.35, 0.65) + " " + p(-1, 0.25) + " " + p(-1, -0.3) + " C" +
           p(-1, -0.75) + " " + p(-0.55, -0.95) + " " + p(-0.3, -0.95) + " C" + p(-0.12, -0.95) +
           " " + p(0, -0.8) + " " + p(0, -0.62) + " C" + p(0, -0.8) + " " + p(0.12, -0.95) + " " +
           p(0.3, -0.95) + " C" + p(0.55, -0.95) + " " + p(1, -0.75) + " " + p(1, -0.3) + " C" +
           p(1, 0.25) + " " + p(0.35, 0.65) + " " + p(0, 0.95) + " Z";
}

// The gradient's ends are fractions of the path's bounding box, SVG's default, so the shading
// scales with the shape. The plain colour sits at 0.55, just past the middle.
std::string shaded_path(const std::string& id, const std::string& d, Rgb colour) {
    return "<defs><linearGradient id='" + id + "' x1='0.15' y1='0.05' x2='0.85' y2='0.95'>" +
           "<stop offset='0' stop-color='" + hex(colour.lighter(0.22)) + "'/>" +
           "<stop offset='0.55' stop-color='" + hex(colour) + "'/>" +
           "<stop offset='1' stop-color='" + hex(colour.darker(0.22)) +
           "'/></linearGradient></defs>" + "<path d='" + d + "' fill='url(#" + id + ")'/>";
}

std::string shine(double cx, double cy, double rx, double ry, double opacity) {
    return "<ellipse cx='" + num(cx) + "' cy='" + num(cy) + "' rx='" + num(rx) + "' ry='" +
           num(ry) + "' fill='#ffffff' opacity='" + num(opacity) + "'/>";
}

std::string polygon_path(int corners, double cx, double cy, double r, double turn_degrees,
                         double inner) {
    std::string d;
    // A star has twice the points, with even ones on `r` and odd ones on `inner`: five corners
    // give ten points 36 degrees apart.
    const int points = inner > 0 ? corners * 2 : corners;
    for (int k = 0; k < points; ++k) {
        const double radius = inner > 0 && k % 2 ? inner : r;
        // SVG's y axis points down, so taking off 90 degrees puts the first corner at the top, and
        // the rest follow clockwise.
        const double a = (turn_degrees - 90 + 360.0 * k / points) * M_PI / 180;
        d += (k ? " L" : "M") + num(cx + radius * std::cos(a)) + " " +
             num(cy + radius * std::sin(a));
    }
    return d + " Z";
}

Make drawn(const std::string& document, int width, int height, std::vector<Layer> over) {
    return picture(
        width, height, std::move(over),
        [document, width, height](cairo_t* cr) {
            draw_svg(cr, document, {0, 0, double(width), double(height)}, "drawing");
        },
        document);
}

}  // namespace pack
