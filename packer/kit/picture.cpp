/*
 * Builds PNG pictures from layers of SVG. picture() asks each layer for its description and source
 * while declaring, and the job it returns later draws the layers in order on one canvas. A layer's
 * drawing is edited as text first, for colours and hidden elements, and then rendered through
 * cairo. Whatever changes a layer's look has to show in describe(), since that is what reaches the
 * job's parameters.
 */
#include "packer/kit/picture.hpp"

#include <cmath>
#include <cstdio>
#include <utility>

#include "packer/kit/hash.hpp"
#include "packer/kit/icons.hpp"

namespace pack {

std::string Layer::describe() const {
    char buf[200];
    std::snprintf(buf, sizeof buf, "|%.2f,%.2f,%.2f,%.2f,%.3f,%.2f,%d,%d,%d,%d", box.x, box.y,
                  box.w, box.h, opacity, rotate, colour.r, colour.g, colour.b, shadow);
    std::string d = (svg.empty() ? icon : svg) + buf;
    // Optional parts are added only when present, each with its own mark: hiding "sun" adds
    // "|-sun", drawing only "sun" adds "|=sun".
    for (auto& [from, to] : recolour)
        d += "|" + from + ">" + std::to_string(to.r) + "," + std::to_string(to.g) + "," +
             std::to_string(to.b);
    for (const auto& id : hide) d += "|-" + id;
    if (!only.empty()) d += "|=" + only;
    return d;
}

Source Layer::source() const {
    if (!icon.empty()) return icon_source(icon);
    return {places().assets() / svg, "own"};
}

void Layer::draw(cairo_t* cr) const {
    std::string document =
        icon.empty() ? read_file(places().assets() / svg) : icon_svg(icon, colour);
    const std::string& what = icon.empty() ? svg : icon;
    // Pairs apply in order to the text left by the one before, so with a to b and then b to c,
    // both end as c. The match is exact, letter case included. The search resumes 7 characters on,
    // the length of "#rrggbb", so a colour replaced by itself does not loop for ever.
    for (auto& [from, to] : recolour) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%02x%02x%02x", to.r, to.g, to.b);
        for (size_t at = document.find(from); at != std::string::npos;
             at = document.find(from, at + 7))
            document.replace(at, from.size(), hex);
    }
    // An id that is not found throws, so a renamed element cannot quietly reappear. For "sun",
    // id="sun" becomes id="sun" display="none".
    for (const auto& id : hide) {
        const std::string mark = "id=\"" + id + "\"";
        const size_t at = document.find(mark);
        if (at == std::string::npos)
            throw Error(std::string(what).append(" has no element ").append(id));
        document.insert(at + mark.size(), " display=\"none\"");
    }
    cairo_save(cr);
    double cx = box.x + box.w / 2, cy = box.y + box.h / 2;
    // Moves the origin to the box's centre, turns, and moves it back, so the box can keep its own
    // coordinates below. The shadow is drawn under the same turn: at 180 degrees it falls above
    // the picture.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rotate * M_PI / 180);
    cairo_translate(cr, -cx, -cy);
    if (shadow) {
        // The drawing serves only as a mask here: black is painted through its alpha, whatever its
        // colours. A box 200 high drops its shadow by 8. The popped pattern belongs to us and has
        // to be destroyed.
        cairo_push_group(cr);
        draw_svg(cr, document, {box.x, box.y + box.h * 0.04, box.w, box.h}, what, only);
        cairo_pattern_t* shape = cairo_pop_group(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.18 * opacity);
        cairo_mask(cr, shape);
        cairo_pattern_destroy(shape);
    }
    // Drawn as a group so that opacity applies to the finished layer; otherwise overlapping shapes
    // would show through one another.
    cairo_push_group(cr);
    draw_svg(cr, document, box, what, only);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, opacity);
    cairo_restore(cr);
}

// Reads the drawing when called, not in a job, so set_places() must come first.
Box svg_spot(const std::string& file, const std::string& id) {
    return svg_element_box(read_file(places().assets() / file), id, file);
}

Layer svg_layer(std::string file, Box box, double opacity) {
    Layer l;
    l.svg = std::move(file);
    l.box = box;
    l.opacity = opacity;
    return l;
}

Layer icon_layer(std::string name, Box box, double opacity) {
    Layer l;
    l.icon = std::move(name);
    l.box = box;
    l.opacity = opacity;
    return l;
}

Make picture(int width, int height, std::vector<Layer> layers, std::function<void(cairo_t*)> under,
             const std::string& under_params) {
    Make make;
    make.params =
        "picture|" + std::to_string(width) + "x" + std::to_string(height) + "|" + under_params;
    // Has to run before the layers are moved into the lambda below. A function cannot be
    // described, so `under_params` must change whenever what `under` draws does.
    for (auto& l : layers) {
        make.params += l.describe();
        make.sources.push_back(l.source());  // an unknown icon set stops here, at declaring
    }
    make.run = [width, height, layers = std::move(layers), under = std::move(under)](Work& w) {
        Canvas canvas(width, height);
        if (under) under(canvas.cr());
        for (auto& l : layers) l.draw(canvas.cr());
        for (auto& path : w.todo()) canvas.save_png(w.output(path));
    };
    return make;
}

Make svg_picture(const std::string& file, int width, int height) {
    return picture(width, height, {svg_layer(file, {0, 0, double(width), double(height)})});
}

Make icon_picture(const std::string& name, int width, int height) {
    return picture(width, height, {icon_layer(name, {0, 0, double(width), double(height)})});
}

}  // namespace pack
