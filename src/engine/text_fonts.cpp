/*
 * Turns font paths and glyph keys into coverage bitmaps: FreeType loads, strokes and renders
 * outlines, while HarfBuzz reads the same bytes for shaping and line metrics. One State object
 * holds the library, the opened fonts and two glyph caches. glyph_ink and glyph_bitmaps both go
 * through outline_of, which caches an unstroked outline shared by all stroke widths and subpixel
 * offsets. Values named with 64 are 26.6 fixed point, so 64 is one pixel.
 */
#include "engine/text_fonts.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/files.hpp"
#include "engine/log.hpp"

namespace engine::text_detail {
namespace {

// Past these the caches are emptied between pictures: a scene full of verse labels needs a
// few hundred glyphs in one size, far below.
constexpr size_t max_outlines = 8192;
constexpr size_t max_bitmaps = 4096;

// Names an outline before stroking and shifting, so GlyphKey's outline64 and subpixel are left
// out: a glyph drawn at four quarter-pixel positions loads its outline once.
struct OutlineKey {
    Font* font;
    std::uint32_t glyph;
    int size64;
    bool bold;
    bool operator==(const OutlineKey&) const = default;
};

struct Outline {
    FT_Glyph glyph = nullptr;  // nothing for a glyph without an outline
    FT_BBox box{};
};

template <class Key>
struct KeyHash {
    // May mix in only what operator== compares, or equal keys would hash apart. The last two
    // fields exist in GlyphKey alone, hence the compile-time branch.
    size_t operator()(const Key& k) const {
        size_t h = std::hash<const void*>()(k.font);
        auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
        mix(k.glyph);
        mix(static_cast<size_t>(k.size64));
        mix(k.bold);
        if constexpr (std::is_same_v<Key, GlyphKey>) {
            mix(static_cast<size_t>(k.outline64));
            mix(static_cast<size_t>(k.subpixel));
        }
        return h;
    }
};

struct State {
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    std::map<std::string, std::unique_ptr<Font>> fonts;  // by full path; empty: unreadable
    std::vector<std::string> fallback_paths;
    std::set<std::string> reported_fallbacks;
    std::vector<Font*> chain;
    std::unordered_map<OutlineKey, Outline, KeyHash<OutlineKey>> outlines;
    std::unordered_map<GlyphKey, GlyphBitmaps, KeyHash<GlyphKey>> bitmaps;

    State() {
        if (FT_Init_FreeType(&library) != 0) {
            library = nullptr;
            log("text: FreeType did not start");
            return;
        }
        FT_Stroker_New(library, &stroker);
    }
    // The order matters: glyphs, faces and the stroker go before the library that made them. The
    // font bytes are freed later still, when the map member is destroyed, so the faces can read
    // them until they are closed.
    ~State() {
        for (auto& [key, outline] : outlines) FT_Done_Glyph(outline.glyph);
        for (auto& [path, font] : fonts) {
            if (!font) continue;
            hb_font_destroy(font->hb);
            FT_Done_Face(font->face);
        }
        if (stroker) FT_Stroker_Done(stroker);
        if (library) FT_Done_FreeType(library);
    }
};

State& state() {
    static State s;
    return s;
}

std::unique_ptr<Font> load_font(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    auto font = std::make_unique<Font>();
    font->path = path;
    font->data = std::move(bytes).str();
    State& s = state();
    if (!s.library || font->data.empty()) return nullptr;
    // FreeType reads this memory in place, without a copy, so the bytes must already sit in the
    // heap-held Font and stay unchanged as long as the face lives.
    const auto* data = reinterpret_cast<const FT_Byte*>(font->data.data());
    if (FT_New_Memory_Face(s.library, data, static_cast<FT_Long>(font->data.size()), 0,
                           &font->face) != 0)
        return nullptr;
    if (!FT_IS_SCALABLE(font->face) || font->face->num_glyphs == 0) {
        FT_Done_Face(font->face);
        return nullptr;
    }
    hb_blob_t* blob = hb_blob_create(font->data.data(), static_cast<unsigned>(font->data.size()),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    font->hb = hb_font_create(face);
    // The font holds a reference to the face and the face to the blob, so dropping the local
    // references frees nothing yet; hb_font_destroy releases them later.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return font;
}

Font* open_resolved(const std::string& full) {
    State& s = state();
    auto found = s.fonts.find(full);
    if (found != s.fonts.end()) return found->second.get();
    auto font = load_font(full);
    if (!font) log("text: %s is not a font that can be read", full.c_str());
    // A null is stored too, so an unreadable file is neither read nor logged again.
    return (s.fonts[full] = std::move(font)).get();
}

void set_size(Font& font, int size64) {
    if (font.loaded_size64 == size64) return;
    // At 72 dpi a point is a pixel, so size64 is the em in pixels times 64. The width of 0 means
    // the same as the height.
    FT_Set_Char_Size(font.face, 0, size64, 72, 72);
    font.loaded_size64 = size64;
}

// The reference outlives later insertions, since an unordered_map does not move its elements, but
// not trim_glyph_caches. A glyph that fails to load is cached as null and not tried again.
const Outline& outline_of(const GlyphKey& key) {
    State& s = state();
    OutlineKey k{key.font, key.glyph, key.size64, key.bold};
    auto found = s.outlines.find(k);
    if (found != s.outlines.end()) return found->second;
    Outline made;
    FT_Face face = key.font->face;
    set_size(*key.font, key.size64);
    if (FT_Load_Glyph(face, key.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0 &&
        face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        // Thickened in the face's slot before the copy is taken, so that the cached glyph and its
        // box both include the bold.
        if (key.bold) FT_Outline_Embolden(&face->glyph->outline, bold_strength64(key.size64));
        if (FT_Get_Glyph(face->glyph, &made.glyph) != 0) made.glyph = nullptr;
        if (made.glyph) FT_Outline_Get_CBox(&face->glyph->outline, &made.box);
    }
    return s.outlines.emplace(k, made).first->second;
}

// The shift rounds down for negatives as well: -1 gives pixel -1, not 0. In ceil_px, 65 gives 128
// >> 6 = 2, while 64 stays 1.
int floor_px(FT_Pos v) { return static_cast<int>(v >> 6); }
int ceil_px(FT_Pos v) { return static_cast<int>((v + 63) >> 6); }

Coverage rasterize(FT_Glyph source, int shift64, bool stroked) {
    // Stroking and rendering replace the glyph they are given, so they work on a copy and the
    // cached outline stays usable.
    FT_Glyph glyph = nullptr;
    if (FT_Glyph_Copy(source, &glyph) != 0) return {};
    if (stroked && FT_Glyph_Stroke(&glyph, state().stroker, 1) != 0) {
        FT_Done_Glyph(glyph);
        return {};
    }
    FT_Vector origin{shift64, 0};
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, 1) != 0) {
        FT_Done_Glyph(glyph);
        return {};
    }
    auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& b = bitmap->bitmap;
    // FreeType counts top upwards from the baseline; Coverage has y down, hence the minus.
    Coverage c{bitmap->left, -bitmap->top, static_cast<int>(b.width), static_cast<int>(b.rows), {}};
    c.alpha.resize(static_cast<size_t>(c.width) * c.height);
    // Copied row by row, because pitch may exceed the row's width while alpha is packed.
    for (int y = 0; y < c.height; ++y)
        std::copy_n(b.buffer + static_cast<ptrdiff_t>(y) * b.pitch, c.width,
                    c.alpha.begin() + static_cast<ptrdiff_t>(y) * c.width);
    FT_Done_Glyph(glyph);
    return c;
}

}  // namespace

bool Font::has(std::uint32_t code_point) const { return FT_Get_Char_Index(face, code_point) != 0; }

LineMetrics line_metrics(Font& font, int size64) {
    hb_font_set_scale(font.hb, size64, size64);
    hb_font_extents_t e{};
    hb_font_get_h_extents(font.hb, &e);
    return {e.ascender / 64.0f, -e.descender / 64.0f, std::max(0, e.line_gap) / 64.0f};
}

std::mutex& text_lock() {
    static std::mutex m;
    return m;
}

Font* open_font(std::string_view path) {
    if (path.empty()) return nullptr;
    std::filesystem::path full = files().full_path(path);
    if (full.empty()) {
        log_missing(path);
        return nullptr;
    }
    return open_resolved(full.string());
}

// Rebuilt into one shared vector at each call, so the next call overwrites what an earlier
// reference shows.
const std::vector<Font*>& fallback_chain() {
    State& s = state();
    s.chain.clear();
    for (const std::string& path : s.fallback_paths) {
        std::filesystem::path full = files().full_path(path);
        if (full.empty()) {
            if (s.reported_fallbacks.insert(path).second) log_missing(path);
            continue;
        }
        if (Font* font = open_resolved(full.string())) s.chain.push_back(font);
    }
    return s.chain;
}

void set_fallbacks(std::vector<std::string> paths) {
    State& s = state();
    s.fallback_paths = std::move(paths);
    s.reported_fallbacks.clear();
}

int bold_strength64(int size64) { return std::max(16, size64 / 20); }

InkBox glyph_ink(const GlyphKey& key) {
    const Outline& o = outline_of(key);
    if (!o.glyph || o.box.xMax <= o.box.xMin || o.box.yMax <= o.box.yMin) return {};
    // Quarter pixels to 26.6: 3 becomes 48, and an xMin of 20 then gives 68 >> 6 = 1 as the left
    // pixel. The shift is sideways only. Top comes from yMax because y is turned downwards.
    FT_Pos shift = static_cast<FT_Pos>(key.subpixel) * 16;
    InkBox ink{floor_px(o.box.xMin + shift), -ceil_px(o.box.yMax), ceil_px(o.box.xMax + shift),
               -floor_px(o.box.yMin)};
    if (key.outline64 > 0) {
        // The stroker's curves may overshoot the radius by a fraction of a pixel.
        int r = ceil_px(key.outline64) + 1;
        ink = {ink.left - r, ink.top - r, ink.right + r, ink.bottom + r};
    }
    return ink;
}

const GlyphBitmaps& glyph_bitmaps(const GlyphKey& key) {
    State& s = state();
    auto found = s.bitmaps.find(key);
    if (found != s.bitmaps.end()) return found->second;
    GlyphBitmaps made;
    const Outline& o = outline_of(key);
    if (o.glyph) {
        made.fill = rasterize(o.glyph, key.subpixel * 16, false);
        if (key.outline64 > 0 && s.stroker) {
            FT_Stroker_Set(s.stroker, key.outline64, FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            made.stroke = rasterize(o.glyph, key.subpixel * 16, true);
        }
    }
    return s.bitmaps.emplace(key, std::move(made)).first->second;
}

void trim_glyph_caches() {
    State& s = state();
    if (s.bitmaps.size() > max_bitmaps) s.bitmaps.clear();
    // Outlines hold raw FreeType handles, which must be freed by hand before the map forgets them.
    if (s.outlines.size() > max_outlines) {
        s.bitmaps.clear();
        for (auto& [key, outline] : s.outlines) FT_Done_Glyph(outline.glyph);
        s.outlines.clear();
    }
}

}  // namespace engine::text_detail
