// What the lessons' art shares: the picker's tiles and title plate, in the learning colour
// unless said, and the word plates that the lessons put on their cards.
//
// A picker's panel is 1220 x 620; its tiles stand in slots 296 apart at y 211 and its title
// drops to y 520, so a tile is 264 x 300 (32 between tiles) and the title plate 600 x 116.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "packer/kit/drawing.hpp"
#include "packer/kit/fonts.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/ui.hpp"

namespace pack::lessons {

inline constexpr int kTileWidth = 264, kTileHeight = 300;
inline constexpr Box kTileWindow{16, 16, 232, 196};

// What a picker tile shows in its window: icons or lettering placed by boxes in the window.
struct TileArt {
    std::vector<Layer> layers;
    std::vector<std::pair<std::string, Rgb>> letters;  // glyphs side by side, when given
    std::string letter_font = "font/fredoka.ttf";
};

inline Make picker_tile(const std::string& name, const TileArt& art,
                        Rgb colour = palette::belajar) {
    Drawing d(kTileWidth, kTileHeight);
    d.tile({0, 0, double(kTileWidth), face_within(kTileHeight)}, 40, colour);
    d.shape("tile window " + describe(colour), [colour](cairo_t* cr) {
        rounded_rect(cr, kTileWindow, 28);
        set_colour(cr, colour.lighter(0.84));
        cairo_fill(cr);
    });
    for (auto layer : art.layers) {
        layer.box.x += kTileWindow.x;
        layer.box.y += kTileWindow.y;
        d.layer(layer);
    }
    if (!art.letters.empty()) {
        WordStyle style{.font = art.letter_font, .size = 84, .outline_width = 5};
        d.letters(art.letters, style, {kTileWindow.x + 8, kTileWindow.y + 30, 216, 136});
    }
    WordStyle label{.size = 38, .outline = colour.darker(palette::outline), .outline_width = 5};
    d.text(name, label, {12, 220, 240, 56});
    return d.make();
}

// The plate that drops in above a picker's tiles.
inline Make title_plate(const std::string& text, Rgb colour = palette::belajar) {
    Drawing d(600, 116);
    d.tile({0, 0, 600, 106}, 53, colour);
    WordStyle style{.size = 64, .outline = colour.darker(palette::outline), .outline_width = 6};
    d.text(text, style, {30, 10, 540, 86});
    return d.make();
}

// Glyphs in the lettering colours by turn, as on a child's alphabet blocks.
inline std::vector<std::pair<std::string, Rgb>> coloured(const std::vector<std::string>& glyphs) {
    static const Rgb colours[] = {palette::gentle_red, palette::belajar.darker(0.1),
                                  palette::good,       palette::sunny.darker(0.1),
                                  palette::lagu,       palette::mengenal};
    std::vector<std::pair<std::string, Rgb>> out;
    for (size_t i = 0; i < glyphs.size(); ++i) out.push_back({glyphs[i], colours[i % 6]});
    return out;
}

}  // namespace pack::lessons
