/*
 * Records a picture as a list of drawing steps and turns it into a Make. Each call that adds a
 * step appends its description to params_ and a closure to steps_, and layers and text add the
 * files they depend on to sources_. Nothing is painted until the Make runs; it then replays the
 * steps on one canvas in the order they were declared, so later steps cover earlier ones.
 */
#include "packer/kit/drawing.hpp"

#include <algorithm>
#include <cstdio>

#include "packer/kit/fonts.hpp"
#include "packer/kit/ui.hpp"

namespace pack {

// The text goes into the manifest key, so the format is fixed at two decimals; changing it would
// change the key of each picture that describes a box.
std::string describe(Box b) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.2f,%.2f,%.2f,%.2f", b.x, b.y, b.w, b.h);
    return buf;
}

std::string describe(Rgb c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

// The size opens the description, so the same steps at another size give a different key.
Drawing::Drawing(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) throw Error("a drawing needs a size");
    params_ = "drawing|" + std::to_string(width) + "x" + std::to_string(height);
}

Drawing& Drawing::tile(Box face, double radius, Rgb colour, Edge edge) {
    params_ += "|tile " + describe(face) + " " + std::to_string(radius) + " " + describe(colour);
    steps_.push_back([=](cairo_t* cr) { draw_tile(cr, face, radius, colour, edge); });
    return *this;
}

// The description and the source are taken first, because the closure then moves the layer away.
Drawing& Drawing::layer(Layer l) {
    params_ += "|layer " + l.describe();
    sources_.push_back(l.source());  // an unknown icon set stops here, at declaring
    steps_.push_back([l = std::move(l)](cairo_t* cr) { l.draw(cr); });
    return *this;
}

Drawing& Drawing::icon(const std::string& name, Box box, double opacity) {
    return layer(icon_layer(name, box, opacity));
}

Drawing& Drawing::svg(const std::string& file, Box box, double opacity) {
    return layer(svg_layer(file, box, opacity));
}

// The icon layer starts with an empty box, so the key holds the spot's name rather than its
// coordinates. The drawing is listed as a source beside the icon because the place depends on its
// contents.
Drawing& Drawing::icon_at(const std::string& name, const std::string& drawing,
                          const std::string& spot) {
    Layer l = icon_layer(name, {});
    params_ += "|icon at " + drawing + "#" + spot + " " + l.describe();
    sources_.push_back(l.source());
    sources_.push_back(svg_layer(drawing, {}).source());
    // The place is read when the picture is made, from the drawing as it is then.
    steps_.push_back([l, drawing, spot](cairo_t* cr) mutable {
        l.box = svg_spot(drawing, spot);
        l.draw(cr);
    });
    return *this;
}

Drawing& Drawing::text(const std::string& text, const WordStyle& s, Box box) {
    params_ += "|text " + text + " " + s.font + " " + std::to_string(s.size) + " " +
               describe(s.fill) + " " + describe(s.outline) + " " +
               std::to_string(s.outline_width) + " " + std::to_string(s.max_width) + " " +
               describe(box);
    need_fonts();
    steps_.push_back([=](cairo_t* cr) { draw_word(cr, text, s, box); });
    return *this;
}

Drawing& Drawing::letters(const std::vector<std::pair<std::string, Rgb>>& glyphs,
                          const WordStyle& style, Box box) {
    params_ += "|letters " + style.font + " " + std::to_string(style.size) + " " +
               std::to_string(style.outline_width) + " " + describe(box);
    for (auto& [g, c] : glyphs) params_ += " " + g + describe(c);
    need_fonts();
    steps_.push_back([=](cairo_t* cr) {
        // Each glyph's picture has room for its outline on both sides; neighbours share it.
        double shared = style.outline_width * 1.6 + 2;
        std::vector<WordStyle> styles;
        std::vector<TextSize> sizes;
        // Starting from one overlap and adding each width less one gives the true span: three
        // glyphs 50 wide with an overlap of 10 take 10 + 3 × 40 = 130.
        double total = shared, tallest = 0;
        for (auto& [g, c] : glyphs) {
            WordStyle s = style;
            s.fill = c;
            s.outline = c.darker(palette::outline);
            styles.push_back(s);
            sizes.push_back(measure_word(g, s));
            total += sizes.back().width - shared;
            tallest = std::max(tallest, sizes.back().height);
        }
        // The cap of 1 means that glyphs are shrunk but never enlarged. A span of 130 in a box 65
        // wide gives 0.5.
        double fit = std::min({1.0, box.w / total, box.h / tallest});
        double x = box.x + (box.w - total * fit) / 2;
        for (size_t i = 0; i < glyphs.size(); ++i) {
            double w = sizes[i].width * fit;
            // Size, outline, cell width and overlap all shrink by the same factor, which keeps the
            // spacing in proportion without measuring again.
            styles[i].size *= fit;
            styles[i].outline_width *= fit;
            draw_word(cr, glyphs[i].first, styles[i], {x, box.y, w, box.h});
            x += w - shared * fit;
        }
    });
    return *this;
}

// The flag keeps the font files from being listed again for each further text step.
void Drawing::need_fonts() {
    if (has_text_) return;
    for (auto& f : fonts()) sources_.push_back(f.source);  // fallback may use any of them
    has_text_ = true;
}

// The closure cannot be described from here, so `what` alone stands for it in the key.
Drawing& Drawing::shape(const std::string& what, std::function<void(cairo_t*)> draw) {
    params_ += "|shape " + what;
    steps_.push_back(std::move(draw));
    return *this;
}

Make Drawing::make() const {
    Make make;
    make.sources = sources_;
    make.params = params_;
    // The closure holds its own copies, so the Make can outlive the Drawing, and steps added later
    // do not reach it.
    make.run = [w = width_, h = height_, steps = steps_](Work& work) {
        Canvas canvas(w, h);
        for (auto& step : steps) {
            // Save and restore around each step keep its transform, clip and colour from leaking
            // into the next.
            cairo_save(canvas.cr());
            step(canvas.cr());
            cairo_restore(canvas.cr());
        }
        // The picture is painted once and the same canvas is saved under each path asked for.
        for (auto& path : work.todo()) canvas.save_png(work.output(path));
    };
    return make;
}

}  // namespace pack
