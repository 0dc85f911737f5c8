#include "packer/kit/card.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "packer/kit/audio.hpp"
#include "packer/kit/hash.hpp"
#include "packer/kit/icons.hpp"
#include "packer/kit/word.hpp"

namespace pack {

namespace {

// In grid units: it leaves 360 of the 400 for the content.
constexpr double kMargin = 20;
Box scaled(Box b, double k) { return {b.x * k, b.y * k, b.w * k, b.h * k}; }

// The text for one shape in params. A new Shape field that changes the drawing has to be added
// here to show up there. Boxes are written to one decimal, so 20.01 and 20.04 both read 20.0.
std::string describe(const Shape& s) {
    char buf[200];
    std::snprintf(buf, sizeof buf, "|%s,%d,%d,%d,%.1f,%.1f,%.1f,%.1f,%d,%.1f", s.icon.c_str(),
                  s.colour.r, s.colour.g, s.colour.b, s.box.x, s.box.y, s.box.w, s.box.h, s.mirror,
                  s.rotate);
    return buf;
}

// Turns and mirrors about the box's centre.
void orient(cairo_t* cr, Box b, double rotate, bool mirror) {
    // Cairo applies these calls to the drawing last to first: the centre goes to the origin, the
    // shape is mirrored, then turned, then moved back. The turn is therefore clockwise on screen
    // for a mirrored shape as well.
    double cx = b.x + b.w / 2, cy = b.y + b.h / 2;
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rotate * M_PI / 180);
    if (mirror) cairo_scale(cr, -1, 1);
    cairo_translate(cr, -cx, -cy);
}

void draw_shape(cairo_t* cr, const Shape& s) {
    cairo_save(cr);
    orient(cr, s.box, s.rotate, s.mirror);
    // The icon is drawn into a group to get it as a pattern that serves twice, as the picture
    // itself and as the mask for the light. Without the mask the gradient would tint the
    // background as well.
    cairo_push_group(cr);
    draw_svg(cr, icon_svg(s.icon, s.colour), s.box, s.icon);
    cairo_pattern_t* shape = cairo_pop_group(cr);
    cairo_set_source(cr, shape);
    cairo_paint(cr);
    // Light from above, a soft shade towards the bottom, only where the shape is.
    cairo_pattern_t* light = cairo_pattern_create_linear(0, s.box.y, 0, s.box.y + s.box.h);
    // White fades out by 45% of the height and black sets in at 60%, leaving a plain band between.
    // In the default box, from 20 to 380, the light ends at 182 and the shade starts at 236.
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, 0.38);
    cairo_pattern_add_color_stop_rgba(light, 0.45, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(light, 0.6, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(light, 1, 0, 0, 0, 0.24);
    cairo_set_source(cr, light);
    cairo_mask(cr, shape);
    cairo_pattern_destroy(light);
    // cairo_pop_group hands over a reference, so the group's pattern has to be released here like
    // the gradient.
    cairo_pattern_destroy(shape);
    cairo_restore(cr);
}

}  // namespace

// The shapes come before the layers both in params and on the canvas, so `over` ends up on top.
Make shaded_picture(std::vector<Shape> shapes, std::vector<Layer> over, int size) {
    Make make;
    make.params = "shaded|" + std::to_string(size);
    for (auto& s : shapes) {
        make.params += describe(s);
        make.sources.push_back(icon_source(s.icon));
    }
    for (auto& l : over) {
        make.params += l.describe();
        make.sources.push_back(l.source());
    }
    // The cast keeps the division from being done in whole numbers. At size 200 the factor is 0.5,
    // and the default box becomes 10, 10, 180, 180.
    const double k = double(size) / kCardPicture;
    for (auto& s : shapes) s.box = scaled(s.box, k);
    for (auto& l : over) l.box = scaled(l.box, k);
    // Captured by value, because the closure is kept in the Make and outlives this call's
    // arguments.
    make.run = [shapes, over, size](Work& w) {
        Canvas canvas(size, size);
        for (auto& s : shapes) draw_shape(canvas.cr(), s);
        for (auto& l : over) l.draw(canvas.cr());
        for (auto& path : w.todo()) canvas.save_png(w.output(path));
    };
    return make;
}

// The icon is drawn normally first, then recoloured in place in the surface's memory.
Make tinted_icon(const std::string& icon, Rgb tint, double amount, double rotate, int size) {
    Make make;
    char buf[120];
    std::snprintf(buf, sizeof buf, "tinted|%s|%d,%d,%d|%.2f|%.1f|%d", icon.c_str(), tint.r, tint.g,
                  tint.b, amount, rotate, size);
    make.params = buf;
    make.sources.push_back(icon_source(icon));
    make.run = [icon, tint, amount, rotate, size](Work& w) {
        Canvas canvas(size, size);
        cairo_t* cr = canvas.cr();
        // The margin scales with the picture: 20 at size 400, 10 at size 200.
        const double m = kMargin * size / kCardPicture;
        Box box{m, m, size - 2 * m, size - 2 * m};
        cairo_save(cr);
        orient(cr, box, rotate, false);
        draw_svg(cr, icon_svg(icon), box, icon);
        cairo_restore(cr);
        // Each pixel keeps its lightness and takes the tint's colour by `amount`.
        cairo_surface_t* surface = cairo_get_target(cr);
        // Pending drawing has to reach memory before the pixels are edited, and
        // cairo_surface_mark_dirty afterwards tells Cairo that they changed behind its back.
        cairo_surface_flush(surface);
        unsigned char* data = cairo_image_surface_get_data(surface);
        int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Premultiplied B, G, R, A.
                unsigned char* p = data + static_cast<std::ptrdiff_t>(y) * stride +
                                   4 * static_cast<std::ptrdiff_t>(x);
                double a = p[3] / 255.0;
                // An untouched pixel has no colour to tint, and the next step divides by its
                // alpha.
                if (a <= 0) continue;
                double r = p[2] / 255.0 / a, g = p[1] / 255.0 / a, b = p[0] / 255.0 / a;
                double l = 0.3 * r + 0.59 * g + 0.11 * b;
                // Runs from 0.35 for black to 1.25 for white and passes 1 at a lightness of about
                // 0.72, where the target is the tint itself.
                double k = 0.35 + 0.9 * l;  // the tint is the mid tone
                // Moves a channel from its own value towards the scaled tint, capped at 1. With c
                // 0.2, tint 0.5, lightness 0.5 and amount 0.5, k is 0.8, the target 0.4 and the
                // result 0.3.
                auto mix = [&](double c, double t) {
                    return std::clamp(c + (std::min(1.0, t * k) - c) * amount, 0.0, 1.0);
                };
                // Alpha is multiplied back in and p[3] stays as it was. The clamp to 1 keeps a
                // channel from exceeding its alpha, as premultiplied pixels require.
                p[2] = static_cast<unsigned char>(std::lround(mix(r, tint.red()) * a * 255));
                p[1] = static_cast<unsigned char>(std::lround(mix(g, tint.green()) * a * 255));
                p[0] = static_cast<unsigned char>(std::lround(mix(b, tint.blue()) * a * 255));
            }
        cairo_surface_mark_dirty(surface);
        for (auto& path : w.todo()) canvas.save_png(w.output(path));
    };
    return make;
}

// How much white washes the rest of a spotlit whole.
constexpr double kPale = 0.7;

// The base and the region are each drawn once into a group, then reused as sources and masks. The
// region counts only through its alpha; the colours in the lit part come from the base.
Make spotlight(std::vector<Layer> base, Layer region, int size) {
    Make make;
    make.params = "spotlight,faded,washed|" + std::to_string(size);
    for (auto& l : base) {
        make.params += l.describe();
        make.sources.push_back(l.source());
    }
    // The "|in" marks where the base ends and the region begins, so the region does not read as
    // one more base layer.
    make.params += "|in" + region.describe();
    make.sources.push_back(region.source());
    const double k = double(size) / kCardPicture;
    for (auto& l : base) l.box = scaled(l.box, k);
    region.box = scaled(region.box, k);
    make.run = [base, region, size, k](Work& w) {
        Canvas canvas(size, size);
        cairo_t* cr = canvas.cr();
        cairo_push_group(cr);
        for (auto& l : base) l.draw(cr);
        cairo_pattern_t* whole = cairo_pop_group(cr);
        cairo_push_group(cr);
        region.draw(cr);
        cairo_pattern_t* part = cairo_pop_group(cr);
        // The rest pale but solid: the whole washed with white where it shows.
        cairo_set_source(cr, whole);
        cairo_paint(cr);
        // Masking with the whole keeps the empty surroundings transparent. A solid black pixel
        // ends up 70% white.
        cairo_set_source_rgba(cr, 1, 1, 1, kPale);
        cairo_mask(cr, whole);
        // The glow: the region pushed out in rings of faint warm light that add up towards it.
        for (double r = 3; r <= 27; r += 3) {
            // Sixteen copies, 22.5 degrees apart, on each of nine rings. A point 10 grid units
            // from the region is missed by the rings at 3, 6 and 9, so the light thins out with
            // distance.
            for (int a = 0; a < 16; ++a) {
                cairo_save(cr);
                cairo_translate(cr, r * k * std::cos(a * M_PI / 8), r * k * std::sin(a * M_PI / 8));
                cairo_set_source_rgba(cr, 1, 0.82, 0.25, 0.007);
                cairo_mask(cr, part);
                cairo_restore(cr);
            }
        }
        // Drawn after the glow, so the part's own colours cover the light that fell inside it.
        cairo_set_source(cr, whole);
        cairo_mask(cr, part);
        // A whole seen close runs off the card: its cut edges fade out.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
        // At size 400 the fades are 36 wide and `far` is 364.
        const double edge = 36 * k, far = size - edge;
        // Each fade goes from 0 at the border to 1 at its inner end and stays 1 beyond, leaving
        // the middle alone. The four multiply: 18 grid units from two edges gives 0.5 * 0.5 =
        // 0.25. DEST_IN uses just the alpha, so the colour passed is irrelevant.
        for (auto [x0, y0, x1, y1] : {std::array{0.0, 0.0, edge, 0.0},
                                      {double(size), 0.0, far, 0.0},
                                      {0.0, 0.0, 0.0, edge},
                                      {0.0, double(size), 0.0, far}})
            paint_fade(cr, x0, y0, x1, y1, Rgb{}, 0, 1);
        cairo_pattern_destroy(part);
        cairo_pattern_destroy(whole);
        for (auto& path : w.todo()) canvas.save_png(w.output(path));
    };
    return make;
}

// The layers are a copy, so scaling them leaves the caller's boxes on the 400 grid.
Make card_layers(std::vector<Layer> layers, int size) {
    for (auto& l : layers) l.box = scaled(l.box, double(size) / kCardPicture);
    return picture(size, size, std::move(layers));
}

// The box is in grid units whatever the size, since card_layers does the scaling.
Make card_icon(const std::string& icon, int size) {
    const double inner = kCardPicture - 2 * kMargin;
    return card_layers({icon_layer(icon, {kMargin, kMargin, inner, inner})}, size);
}

Make card_drawing(const std::string& svg, int size) {
    const double inner = kCardPicture - 2 * kMargin;
    return card_layers({svg_layer(svg, {kMargin, kMargin, inner, inner})}, size);
}

// Fredoka, whose round single-storey a and g are the ones a child learns to read, in the
// category's orange with a darker outline; 85 high, to sit in the card's name band.
Make card_name(const std::string& text) {
    WordStyle style{.font = "font/fredoka.ttf",
                    .size = 52,
                    .fill = palette::mengenal,
                    .outline = palette::mengenal.darker(palette::outline),
                    .outline_width = 6};
    return word(text, style);
}

void card_names_and_voices(Pack& pack, const catalog::FlashcardTopic& topic,
                           const std::vector<std::string>& spoken) {
    const std::string folder(topic.folder), names = folder + "/belajar/name/",
                                            voices = "sfx/voice/" + folder + "/";
    for (size_t i = 0; i < topic.names.size(); ++i) {
        const std::string name(topic.names[i]);
        // Files are numbered by position in topic.names, picture and voice alike, so reordering
        // the names changes which files belong to them.
        const std::string n = std::to_string(i), png = n + ".png", mp3 = n + ".mp3";
        pack.add(names + png, card_name(name));
        // A list that is too short or an empty entry falls back to the name. With three names and
        // `spoken` holding "" and a "[[" text, the first and third are spoken as written and the
        // second goes to speech_phonemes. The rfind from position 0 tests the start of the text
        // alone.
        const std::string say = i < spoken.size() && !spoken[i].empty() ? spoken[i] : name;
        pack.add(voices + mp3, say.rfind("[[", 0) == 0 ? speech_phonemes(say, Language::indonesian)
                                                       : speech(say, Language::indonesian));
    }
}

}  // namespace pack
