#include "packer/kit/word.hpp"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <cmath>
#include <memory>
#include <utility>

#include "packer/kit/fonts.hpp"

namespace pack {

namespace {

struct FaceName {
    std::string family;
    int weight = 400;
};

// A font map that knows only the pack's fonts, so fallback for a script (Arabic inside a
// Latin line) goes to a font the app also has.
class Fonts {
public:
    Fonts() {
        config_ = FcConfigCreate();
        for (auto& f : fonts()) {
            const auto* file = reinterpret_cast<const FcChar8*>(f.source.file.c_str());
            if (!FcConfigAppFontAddFile(config_, file))
                throw Error("cannot load the font " + f.source.file.string());
            int count = 0;
            FcPattern* p = FcFreeTypeQuery(file, 0, nullptr, &count);
            FcChar8* family = nullptr;
            int weight = FC_WEIGHT_REGULAR;
            FaceName name;
            if (p && FcPatternGetString(p, FC_FAMILY, 0, &family) == FcResultMatch)
                name.family = reinterpret_cast<const char*>(family);
            if (p && FcPatternGetInteger(p, FC_WEIGHT, 0, &weight) == FcResultMatch)
                name.weight = FcWeightToOpenType(weight);
            if (p) FcPatternDestroy(p);
            names_[f.path] = name;
        }
        map_ = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map_), config_);
        context_ = pango_font_map_create_context(map_);
    }
    ~Fonts() {
        g_object_unref(context_);
        g_object_unref(map_);
        FcConfigDestroy(config_);
    }

    PangoLayout* layout(const std::string& text, const WordStyle& style, double size) {
        const auto& name = names_.at(font(style.font).path);
        PangoLayout* layout = pango_layout_new(context_);
        PangoFontDescription* desc = pango_font_description_new();
        pango_font_description_set_family(desc, name.family.c_str());
        pango_font_description_set_weight(desc, static_cast<PangoWeight>(name.weight));
        pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
        pango_layout_set_font_description(layout, desc);
        pango_font_description_free(desc);
        pango_layout_set_text(layout, text.c_str(), -1);
        pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
        if (style.max_width > 0) {
            pango_layout_set_width(layout, style.max_width * PANGO_SCALE);
            pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
        }
        if (int unknown = pango_layout_get_unknown_glyphs_count(layout)) {
            g_object_unref(layout);
            throw Error("no font of the pack has " + std::to_string(unknown) +
                        " of the glyphs of \"" + text + "\"");
        }
        return layout;
    }

private:
    FcConfig* config_;
    PangoFontMap* map_;
    PangoContext* context_;
    std::map<std::string, FaceName> names_;
};

// Each thread's font map, made again when the font table changes: the table belongs to the
// project root (the tests set up one throw-away project after another), and a map made from
// another root's files would point at files that may be gone.
Fonts& thread_fonts() {
    thread_local std::unique_ptr<Fonts> fonts;
    thread_local const Font* made_from = nullptr;
    const Font* table = pack::fonts().data();
    if (!fonts || table != made_from) {
        fonts.reset();
        fonts = std::make_unique<Fonts>();
        made_from = table;
    }
    return *fonts;
}

double margin(const WordStyle& s) { return s.outline_width * 1.6 + 2; }

struct Kept {
    bool on = false;
    std::string frame;
    std::vector<DrawnWords> words;
};
Kept& kept() {
    thread_local Kept k;
    return k;
}

// A box in the drawing's user space, as it lands on the canvas.
Box on_canvas(cairo_t* cr, Box b) {
    double xs[] = {b.x, b.x + b.w, b.x, b.x + b.w}, ys[] = {b.y, b.y, b.y + b.h, b.y + b.h};
    double l = 1e9, t = 1e9, r = -1e9, bo = -1e9;
    for (int i = 0; i < 4; ++i) {
        cairo_user_to_device(cr, &xs[i], &ys[i]);
        l = std::min(l, xs[i]), r = std::max(r, xs[i]);
        t = std::min(t, ys[i]), bo = std::max(bo, ys[i]);
    }
    return {l, t, r - l, bo - t};
}

}  // namespace

void keep_drawn_words(bool on) {
    kept().on = on;
    kept().frame.clear();
    kept().words.clear();
}

std::vector<DrawnWords> take_drawn_words() { return std::exchange(kept().words, {}); }

void drawing_frame(std::string name) { kept().frame = std::move(name); }

TextSize measure_word(const std::string& text, const WordStyle& style) {
    PangoLayout* layout = thread_fonts().layout(text, style, style.size);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    g_object_unref(layout);
    // Arabic marks and Latin descenders can reach past the line box: take the union.
    double left = std::min(ink.x, logical.x),
           right = std::max(ink.x + ink.width, logical.x + logical.width);
    double top = std::min(ink.y, logical.y),
           bottom = std::max(ink.y + ink.height, logical.y + logical.height);
    double m = margin(style);
    return {right - left + 2 * m, bottom - top + 2 * m};
}

namespace {
// How much the style's size is scaled to fit `box`. Words that wrap are wrapped anew at each
// size tried, so a long text takes another line before its letters shrink further.
double fit_in(const std::string& text, const WordStyle& style, Box box) {
    auto scale_for = [&](double size) {
        WordStyle s = style;
        s.size = size;
        auto m = measure_word(text, s);
        return std::min({1.0, box.w / m.width, box.h / m.height});
    };
    const double whole = scale_for(style.size);
    if (whole >= 1 || style.max_width <= 0) return whole;
    // The largest size that fits lies between the plain shrink and the style's size.
    double low = whole, high = 1;
    if (scale_for(style.size * low) < 0.999) return whole;
    for (int step = 0; step < 12; ++step) {
        const double mid = (low + high) / 2;
        (scale_for(style.size * mid) >= 0.999 ? low : high) = mid;
    }
    return low;
}
}  // namespace

double fitted_size(const std::string& text, const WordStyle& style, Box box) {
    return style.size * fit_in(text, style, box);
}

namespace {
// Keeps what was drawn, when keeping is on: the letters' ink at (x, y), widened by the outline
// on every side and the lip below, and the box it was given.
void keep_drawn(cairo_t* cr, const std::string& text, double size, const PangoRectangle& ink,
                double x, double y, double outline, Box box) {
    if (!kept().on) return;
    Box drawn{x + ink.x - outline, y + ink.y - outline, ink.width + 2 * outline,
              ink.height + 2.6 * outline};
    double dx = 0, dy = size;
    cairo_user_to_device_distance(cr, &dx, &dy);
    // The clip, read in the canvas's own pixels: the picture, or the frame drawn into.
    double l, t, r, b;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_clip_extents(cr, &l, &t, &r, &b);
    cairo_restore(cr);
    kept().words.push_back({text,
                            kept().frame,
                            std::hypot(dx, dy),
                            on_canvas(cr, drawn),
                            on_canvas(cr, box),
                            {l, t, r - l, b - t}});
}

// The lip, the outline and the face of a laid-out text whose line starts at (x, y).
void paint_layout(cairo_t* cr, PangoLayout* layout, const WordStyle& style, double x, double y,
                  double outline) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 2 * outline);
    if (style.ink == Ink::face) {
        cairo_move_to(cr, x, y);
        pango_cairo_layout_path(cr, layout);
        set_colour(cr, style.fill);
        cairo_fill(cr);
        cairo_restore(cr);
        return;
    }
    // The lip: the outline again, a little lower, as panels have.
    cairo_move_to(cr, x, y + outline * 0.6);
    pango_cairo_layout_path(cr, layout);
    set_colour(cr, style.outline.darker(0.25));
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_move_to(cr, x, y);
    pango_cairo_layout_path(cr, layout);
    set_colour(cr, style.outline);
    cairo_stroke_preserve(cr);
    if (style.ink == Ink::rim)
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    else
        set_colour(cr, style.fill);
    cairo_fill(cr);
    cairo_restore(cr);
}
}  // namespace

void draw_word(cairo_t* cr, const std::string& text, const WordStyle& style, Box box) {
    const double fit = fit_in(text, style, box);
    const double size = style.size * fit;
    PangoLayout* layout = thread_fonts().layout(text, style, size);
    pango_cairo_update_layout(cr, layout);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    double left = std::min(ink.x, logical.x), top = std::min(ink.y, logical.y);
    double w = std::max(ink.x + ink.width, logical.x + logical.width) - left;
    double h = std::max(ink.y + ink.height, logical.y + logical.height) - top;
    double x = box.x + (box.w - w) / 2 - left, y = box.y + (box.h - h) / 2 - top;
    double outline = style.outline_width * fit;
    y -= outline * 0.3;  // room for the lip below
    keep_drawn(cr, text, size, ink, x, y, outline, box);
    paint_layout(cr, layout, style, x, y, outline);
    g_object_unref(layout);
}

void draw_glyph(cairo_t* cr, const std::string& text, const WordStyle& style, Box box,
                double fill) {
    // Measured once at the style's size, then laid out again at the size whose ink, outline
    // and lip fit in `fill` of the box, if smaller; the ink is what is centred.
    auto ink_at = [&](double size, PangoLayout** out) {
        PangoLayout* layout = thread_fonts().layout(text, style, size);
        pango_cairo_update_layout(cr, layout);
        PangoRectangle ink;
        pango_layout_get_pixel_extents(layout, &ink, nullptr);
        *out = layout;
        return ink;
    };
    const double outline = style.outline_width;
    PangoLayout* layout = nullptr;
    PangoRectangle ink = ink_at(style.size, &layout);
    g_object_unref(layout);
    if (ink.width <= 0 || ink.height <= 0) return;
    const double k = std::min({1.0, (box.w * fill - 2 * outline) / ink.width,
                               (box.h * fill - 2.6 * outline) / ink.height});
    const double size = style.size * k;
    ink = ink_at(size, &layout);
    const double x = box.x + (box.w - ink.width) / 2 - ink.x;
    const double y = box.y + (box.h - ink.height - 0.6 * outline) / 2 - ink.y;
    keep_drawn(cr, text, size, ink, x, y, outline, box);
    paint_layout(cr, layout, style, x, y, outline);
    g_object_unref(layout);
}

Make glyph(const std::string& text, const WordStyle& style, int side, double fill) {
    auto params =
        "glyph|" + text + "|" + style.font + "|" + std::to_string(style.size) + "|" +
        std::to_string(style.fill.r * 65536 + style.fill.g * 256 + style.fill.b) + "|" +
        std::to_string(style.outline.r * 65536 + style.outline.g * 256 + style.outline.b) + "|" +
        std::to_string(style.outline_width) + "|" + std::to_string(side) + "|" +
        std::to_string(fill);
    std::vector<Source> sources;
    for (auto& f : fonts()) sources.push_back(f.source);
    return {sources, params, [text, style, side, fill](Work& w) {
                Canvas canvas(side, side);
                draw_glyph(canvas.cr(), text, style, {0, 0, double(side), double(side)}, fill);
                for (auto& path : w.todo()) canvas.save_png(w.output(path));
            }};
}

Make word(const std::string& text, const WordStyle& style, int width, int height) {
    auto params =
        "word|" + text + "|" + style.font + "|" + std::to_string(style.size) + "|" +
        std::to_string(style.fill.r * 65536 + style.fill.g * 256 + style.fill.b) + "|" +
        std::to_string(style.outline.r * 65536 + style.outline.g * 256 + style.outline.b) + "|" +
        std::to_string(style.outline_width) + "|" + std::to_string(style.max_width) + "|" +
        (style.ink == Ink::whole ? "" : "ink" + std::to_string(static_cast<int>(style.ink)) + "|") +
        std::to_string(width) + "x" + std::to_string(height);
    std::vector<Source> sources;
    for (auto& f : fonts()) sources.push_back(f.source);  // fallback may use any of them
    return {sources, params, [text, style, width, height](Work& w) {
                int cw = width, ch = height;
                if (cw == 0 || ch == 0) {
                    auto s = measure_word(text, style);
                    cw = static_cast<int>(std::ceil(s.width));
                    ch = static_cast<int>(std::ceil(s.height));
                }
                Canvas canvas(cw, ch);
                draw_word(canvas.cr(), text, style, {0, 0, double(cw), double(ch)});
                for (auto& path : w.todo()) canvas.save_png(w.output(path));
            }};
}

}  // namespace pack
