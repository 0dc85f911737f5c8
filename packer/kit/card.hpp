// What a recognition card is made of: its picture (an icon, a drawing of ours, or a one-colour
// starting shape coloured in with soft shading), its name drawn as a word, and its spoken name.
// The topics' recipes say which; the look of all three stays here.
#pragma once

#include <string>
#include <vector>

#include "catalog/flashcards.hpp"
#include "packer/kit/pack.hpp"
#include "packer/kit/picture.hpp"

namespace pack {

// Card pictures are square, drawn on a 400 grid and made at the size the topic's card and strip
// scales want: the card frame is 460 high with the name below, and a strip row 142 apart.
inline constexpr int kCardPicture = 400;

// The own colours of things coloured in on cards (an animal's coat, a table's wood).
namespace hue {
inline constexpr Rgb leaf{108, 192, 74}, cobalt{74, 138, 216};
}  // namespace hue

// A one-colour shape (a `game-icons:` icon) coloured in: a flat face, light from above and a
// soft shade below, no outline. Drawn in `box` of a card picture, mirrored when `mirror`.
struct Shape {
    std::string icon;
    Rgb colour;
    Box box{20, 20, 360, 360};
    bool mirror = false;
    double rotate = 0;  // degrees, clockwise
};

// Shapes drawn in order, then our own SVG details over them (eyes, stripes, wheels).
Make shaded_picture(std::vector<Shape> shapes, std::vector<Layer> over = {},
                    int size = kCardPicture);

// A full-colour icon with its colours pulled towards `tint` (0: as it is, 1: all tint, keeping
// the shading), turned by `rotate` degrees: a gecko from a lizard, a cockatoo from a parrot.
Make tinted_icon(const std::string& icon, Rgb tint, double amount, double rotate = 0,
                 int size = kCardPicture);

// An icon or one of our SVGs (path under assets/) on a card picture, with a little margin.
Make card_icon(const std::string& icon, int size = kCardPicture);
Make card_drawing(const std::string& svg, int size = kCardPicture);
// Layers placed on the 400 grid, made at `size`.
Make card_layers(std::vector<Layer> layers, int size = kCardPicture);

// A part of a whole in the spotlight: the whole (`base`, laid out on the 400 grid) drawn pale,
// the part in full colour with a soft warm glow around it. `region` is an element of our own
// SVG that covers the part (a Layer with `only` set), so one drawing serves every part.
Make spotlight(std::vector<Layer> base, Layer region, int size = kCardPicture);

// The name picture: the word in the card's lettering, shrunk to fit the card's width.
Make card_name(const std::string& text);

// Name pictures and voices of every name of a topic, past the card count too. `spoken` may
// give another text to say for a name (a foreign word said the Indonesian way).
void card_names_and_voices(Pack& pack, const catalog::FlashcardTopic& topic,
                           const std::vector<std::string>& spoken = {});

}  // namespace pack
