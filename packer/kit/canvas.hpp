// A picture being drawn: a Cairo surface of a given size, written to PNG at the end.
// Also the drawing helpers that all pictures share: SVG documents, icons, rounded shapes.
#pragma once

#include <cairo.h>
#include <filesystem>
#include <string>

#include "packer/kit/palette.hpp"

namespace pack {

struct Box {
    double x = 0, y = 0, w = 0, h = 0;  // top-left origin, as Cairo draws
};

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Share of pixels that are not fully transparent.
    double ink() const;
    // Throws Error when the picture is empty: a picture always shows something.
    void save_png(const std::filesystem::path& file) const;

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

void set_colour(cairo_t* cr, Rgb c, double alpha = 1.0);
// Paints the whole clip with `colour` fading from `alpha_from` at (x0, y0) to `alpha_to` at
// (x1, y1): a shade along an edge, or, under the DEST_IN operator, an edge faded out.
void paint_fade(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb colour,
                double alpha_from, double alpha_to);
void rounded_rect(cairo_t* cr, Box b, double radius);
// A rounded rectangle filled in one colour.
void fill_rounded(cairo_t* cr, Box b, double radius, Rgb colour);
// An ellipse around (cx, cy) with radii rx and ry, turned by `turn` radians, as a closed sub-path
// of its own: fill or stroke it like any other path.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double turn = 0);
// Part of an unturned ellipse from angle `from` to `to`, joined to the path's current point as
// cairo_arc is.
void ellipse_arc(cairo_t* cr, double cx, double cy, double rx, double ry, double from, double to);

// Renders an SVG document fitted into `box`, keeping its proportions, centred. `what` names
// the document in the error for a broken one. With `element` (an id) only that element is drawn,
// where it stands in the whole document.
void draw_svg(cairo_t* cr, const std::string& svg, Box box, const std::string& what,
              const std::string& element = {});
// Where the element with id `element` lies in the SVG document, in the document's own units:
// a named place in a drawing. Throws Error when the document has no such element.
Box svg_element_box(const std::string& svg, const std::string& element, const std::string& what);

}  // namespace pack
