// The text renderer's fonts: each file opened once and kept, the fallback chain, and glyph
// outlines and coverage bitmaps cached by size. Internal to text*.cpp; every call runs under
// text_lock(), since FreeType faces and the caches are shared.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

struct FT_FaceRec_;
struct hb_font_t;

namespace engine::text_detail {

struct Font {
    std::string path;
    std::string data;  // the file itself: FreeType and HarfBuzz read from it
    FT_FaceRec_* face = nullptr;
    hb_font_t* hb = nullptr;
    int loaded_size64 = 0;  // the size FreeType's face is set to now

    [[nodiscard]] bool has(std::uint32_t code_point) const;
};

// In pixels at a size; descent is positive below the baseline.
struct LineMetrics {
    float ascent = 0, descent = 0, gap = 0;
};
LineMetrics line_metrics(Font& font, int size64);

std::mutex& text_lock();

// The font at a resource path, or nothing when the path is empty, missing (logged each time
// it is asked for) or not a font (logged once).
Font* open_font(std::string_view path);
// The fallback chain as fonts, skipping those that cannot be opened.
const std::vector<Font*>& fallback_chain();
void set_fallbacks(std::vector<std::string> paths);

// What a glyph looks like at a size with a style. Offsets are pixels from the pen position
// (rounded down to a whole pixel), y down.
struct GlyphKey {
    Font* font = nullptr;
    std::uint32_t glyph = 0;
    int size64 = 0, outline64 = 0;
    bool bold = false;
    int subpixel = 0;  // quarter pixels to the right of the whole-pixel pen
    bool operator==(const GlyphKey&) const = default;
};

struct Coverage {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> alpha;
};

struct InkBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    [[nodiscard]] bool empty() const { return right <= left || bottom <= top; }
};

// Where the glyph's ink will fall, from its outline alone; includes the stroke.
InkBox glyph_ink(const GlyphKey& key);
struct GlyphBitmaps {
    Coverage fill, stroke;
};
const GlyphBitmaps& glyph_bitmaps(const GlyphKey& key);

// Extra advance a synthetic bold adds to each glyph, in 26.6.
int bold_strength64(int size64);

// Drops cached glyphs when the caches have grown large; call between pictures only, since
// it invalidates what glyph_bitmaps returned.
void trim_glyph_caches();

}  // namespace engine::text_detail
