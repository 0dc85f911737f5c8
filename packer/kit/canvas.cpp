/*
 * Owns the Cairo surface and context that pictures are drawn on, turns the finished pixels into
 * PNG data, and offers path and SVG helpers that work on a bare context. A picture is drawn
 * through cr(), then save_png() checks with ink() that something shows, converts the pixels and
 * passes them to write_png(). The shape helpers add to the current path or paint at once, so
 * whatever path, source and transform the context already has matters to them. The SVG functions
 * share open_svg(), release the handle before they throw, and report failures as Error with the
 * caller's name for the document.
 */
#include "packer/kit/canvas.hpp"

#include <librsvg/rsvg.h>
#include <cmath>
#include <cstddef>
#include <vector>

#include "packer/kit/pack.hpp"
#include "packer/kit/png.hpp"

namespace pack {

// The initialisers run in the order the members are declared, so surface_ has to stay declared
// before cr_, which is created from it.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// Counts pixels whose top byte, the alpha in ARGB32, is not zero. A 10 by 10 canvas with 25
// touched pixels gives 0.25, however faint those pixels are.
double Canvas::ink() const {
    // Cairo may hold back drawing, so it has to be flushed before the pixel memory is read.
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    long inked = 0;
    for (int y = 0; y < height_; ++y) {
        // Rows are stepped by stride in bytes, since Cairo may pad a row beyond width * 4.
        auto row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width_; ++x) inked += (row[x] >> 24) != 0;
    }
    return static_cast<double>(inked) / (static_cast<double>(width_) * height_);
}

// The call to ink() also flushes the surface, which the direct pixel reads below rely on.
void Canvas::save_png(const std::filesystem::path& file) const {
    if (ink() == 0) throw Error("the picture came out empty");
    // Cairo keeps premultiplied alpha in native-endian words; PNG wants straight RGBA bytes,
    // and a picture with no transparent pixel is written as RGB, a quarter smaller.
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    // The scan ends at the first pixel that is not fully opaque, since one is enough to need the
    // alpha channel.
    bool opaque = true;
    for (int y = 0; y < height_ && opaque; ++y) {
        auto row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width_ && opaque; ++x) opaque = (row[x] >> 24) == 0xff;
    }
    const int channels = opaque ? 3 : 4;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width_) * height_ * channels);
    std::uint8_t* out = bytes.data();
    for (int y = 0; y < height_; ++y) {
        auto row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width_; ++x) {
            std::uint32_t p = row[x];
            std::uint32_t a = p >> 24;
            // Divides the alpha back out, rounding to nearest: a stored 64 under alpha 128 becomes
            // (64 * 255 + 64) / 128 = 128. Alpha 0 carries no colour and would divide by zero, so
            // it gives 0; at alpha 255 the value comes back unchanged.
            auto straight = [a](std::uint32_t c) {
                return static_cast<std::uint8_t>(a == 0 ? 0 : (c * 255 + a / 2) / a);
            };
            *out++ = straight((p >> 16) & 0xff);
            *out++ = straight((p >> 8) & 0xff);
            *out++ = straight(p & 0xff);
            if (channels == 4) *out++ = static_cast<std::uint8_t>(a);
        }
    }
    write_png(file, {.width = width_, .height = height_, .channels = channels, .bytes = bytes});
}

void set_colour(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.red(), c.green(), c.blue(), alpha);
}

void paint_fade(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb colour,
                double alpha_from, double alpha_to) {
    // Beyond its two end points a linear gradient goes on with the end colours, so the paint
    // covers the clip on both sides of the fade too.
    cairo_pattern_t* fade = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(fade, 0, colour.red(), colour.green(), colour.blue(),
                                      alpha_from);
    cairo_pattern_add_color_stop_rgba(fade, 1, colour.red(), colour.green(), colour.blue(),
                                      alpha_to);
    cairo_set_source(cr, fade);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so only ours is dropped; the fade stays
    // the current source after the return.
    cairo_pattern_destroy(fade);
}

void rounded_rect(cairo_t* cr, Box b, double radius) {
    // Half the shorter side is the largest radius at which the corners still fit: radius 30 in a
    // 100 by 40 box becomes 20, giving round ends.
    radius = std::min({radius, b.w / 2, b.h / 2});
    // Starts afresh so that the first arc is not joined by a line to an earlier point. The arcs
    // then run clockwise from the top right, and cairo_arc itself adds the straight sides between
    // them.
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.x + b.w - radius, b.y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, b.x + b.w - radius, b.y + b.h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, b.x + radius, b.y + b.h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, b.x + radius, b.y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void fill_rounded(cairo_t* cr, Box b, double radius, Rgb colour) {
    rounded_rect(cr, b, radius);
    set_colour(cr, colour);
    cairo_fill(cr);
}

// Draws a unit circle under a moved, turned and scaled transform. Points are transformed as they
// enter the path, and cairo_restore leaves the path alone, so a later stroke has an even width
// instead of one stretched by rx and ry. Neither radius may be 0, which Cairo rejects as a scale.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double turn) {
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// The angles are those of the unit circle before scaling: with rx 2 and ry 1, pi/4 lands at about
// (1.41, 0.71), not on the 45 degree line.
void ellipse_arc(cairo_t* cr, double cx, double cy, double rx, double ry, double from, double to) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, from, to);
    cairo_restore(cr);
}

namespace {

// The SVG parsed, or an error naming `what`; the caller lets the handle go.
RsvgHandle* open_svg(const std::string& svg, const std::string& what) {
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) {
        // The text is copied before the GError that owns it is freed.
        std::string message = error ? error->message : "unreadable";
        if (error) g_error_free(error);
        throw Error("broken SVG " + what + ": " + message);
    }
    return handle;
}

}  // namespace

void draw_svg(cairo_t* cr, const std::string& svg, Box box, const std::string& what,
              const std::string& element) {
    RsvgHandle* handle = open_svg(svg, what);
    GError* error = nullptr;
    double w = 0, h = 0;
    // A document without a usable pixel size of its own is measured by the extent of its content
    // instead.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w <= 0 || h <= 0) {
        RsvgRectangle ink{}, logical{};
        if (rsvg_handle_get_geometry_for_element(handle, nullptr, &ink, &logical, nullptr)) {
            w = logical.width;
            h = logical.height;
        }
    }
    if (w <= 0 || h <= 0) {
        g_object_unref(handle);
        throw Error("broken SVG " + what + ": it has no size");
    }
    // The smaller ratio makes both sides fit: a 200 by 100 drawing in a 400 by 400 box gets scale
    // 2 and a 400 by 200 viewport, 100 below the box's top.
    double scale = std::min(box.w / w, box.h / h);
    RsvgRectangle viewport{box.x + (box.w - w * scale) / 2, box.y + (box.h - h * scale) / 2,
                           w * scale, h * scale};
    // librsvg looks elements up by "#id", while callers pass the bare id.
    const std::string id = "#" + element;
    if (!element.empty() && !rsvg_handle_has_sub(handle, id.c_str())) {
        g_object_unref(handle);
        throw Error(what + " has no element " + element);
    }
    bool ok = element.empty() ? rsvg_handle_render_document(handle, cr, &viewport, &error)
                              : rsvg_handle_render_layer(handle, cr, id.c_str(), &viewport, &error);
    g_object_unref(handle);
    if (!ok) {
        std::string message = error ? error->message : "cannot render";
        if (error) g_error_free(error);
        throw Error("broken SVG " + what + ": " + message);
    }
}

Box svg_element_box(const std::string& svg, const std::string& element, const std::string& what) {
    RsvgHandle* handle = open_svg(svg, what);
    double w = 0, h = 0;
    // Using the document's own size as the viewport keeps the scale at 1, so the result comes out
    // in document units.
    rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h);
    const std::string id = "#" + element;
    RsvgRectangle viewport{0, 0, w, h}, ink{}, logical{};
    const bool found =
        rsvg_handle_has_sub(handle, id.c_str()) &&
        rsvg_handle_get_geometry_for_layer(handle, id.c_str(), &viewport, &ink, &logical, nullptr);
    g_object_unref(handle);
    if (!found) throw Error(what + " has no element " + element);
    // The logical rectangle leaves out stroke widths, which the ink rectangle would include.
    return {logical.x, logical.y, logical.width, logical.height};
}

}  // namespace pack
