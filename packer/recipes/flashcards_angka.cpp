// The number cards 0 to 50: each numeral in the numbers' font, in the look's colours by turn,
// its name as a word and its spoken name.
#include <string>

#include "catalog/flashcards.hpp"
#include "packer/kit/card.hpp"
#include "packer/kit/word.hpp"

namespace {

using namespace pack;

// Numerals pop to 0.8 at the card's centre and stand at 0.8 in the strip.
constexpr int kSize = 320;

constexpr Rgb colours[] = {palette::mengenal, palette::belajar, palette::mengaji,
                           palette::bermain,  palette::lagu,    palette::sunny};

Make numeral(int i) {
    WordStyle style;
    style.font = "font/angka_font.ttf";
    style.size = 240;
    style.fill = colours[i % std::size(colours)];
    style.outline = palette::white;
    style.outline_width = 14;
    return word(std::to_string(i), style, kSize, kSize);
}

}  // namespace

PACK_RECIPE(flashcards_angka) {
    const auto& topic = catalog::numbers;
    for (size_t i = 0; i < topic.names.size(); ++i)
        pack.add("angka/belajar/objek/" + std::to_string(i) + ".png", numeral(static_cast<int>(i)));
    card_names_and_voices(pack, topic);
    // Behind the number cards and the counting lessons: counting things in the two bottom
    // corners, whole on every screen from 4:3 to 20:9 and clear of the buttons and the card.
    // At 20:9 the comparison scale's buttons come down to 783 from the top, so the things
    // stay below them.
    pack.add("penjumlahan/main/bg.png",
             picture(2300, 1023,
                     {svg_layer("look/bg_belajar.svg", {0, 0, 2300, 1023}),
                      icon_layer("noto:abacus", {472, 786, 86, 86}),
                      icon_layer("noto:keycap-1", {1664, 806, 56, 56}, 0.85),
                      icon_layer("noto:keycap-2", {1718, 790, 56, 56}, 0.85),
                      icon_layer("noto:keycap-3", {1772, 806, 56, 56}, 0.85)}));
}
