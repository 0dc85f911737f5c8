// The fruit and vegetable cards: for each word of the catalog its picture, its name drawn in
// the cards' lettering and its spoken name. Pictures are icons where one shows the very thing;
// what no icon set has (salak, durian, kangkung ...) is drawn by us under assets/flashcards/.
#include <string_view>

#include "catalog/flashcards.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/card.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/word.hpp"

namespace {

using namespace pack;

// A source per word, in the catalog's order: "set:icon", or an SVG of ours by file name.
constexpr std::string_view kFruit[] = {
    "noto:avocado",    "noto:grapes",     "noto:red-apple", "raspberry.svg",     "tamarind.svg",
    "starfruit.svg",   "noto:cherries",   "duku.svg",       "durian.svg",        "water_apple.svg",
    "cashew.svg",      "noto:tangerine",  "ambarella.svg",  "young_coconut.svg", "noto:coconut",
    "noto:lemon",      "noto:mango",      "mangosteen.svg", "passion_fruit.svg", "noto:melon",
    "noto:pineapple",  "papaya.svg",      "noto:pear",      "noto:banana",       "salak.svg",
    "noto:watermelon", "noto:strawberry",
};

constexpr std::string_view kVegetables[] = {
    "shallot.svg",        "noto:garlic",       "spinach.svg",   "noto:broccoli",
    "green_beans.svg",    "genjer.svg",        "cabbage.svg",   "noto:brown-mushroom",
    "yardlong_beans.svg", "water_spinach.svg", "basil.svg",     "kenikir.svg",
    "noto:potato",        "pumpkin.svg",       "noto:cucumber", "bitter_gourd.svg",
    "petai.svg",          "noto:leafy-green",  "celery.svg",    "noto:eggplant",
    "bean_sprouts.svg",   "noto:tomato",       "noto:carrot",   "bird_chilies.svg",
    "noto:hot-pepper",
};

// 400 square, the thing within the middle 360: at 0.75 it fills the card above the name, and
// the pop's overshoot and the wobble stay inside the card.
constexpr int kSide = 400;
constexpr Box kThing{20, 20, 360, 360};

Make thing(std::string_view source) {
    std::string s(source);
    if (s.find(':') != std::string::npos) return picture(kSide, kSide, {icon_layer(s, kThing)});
    return picture(kSide, kSide, {svg_layer("flashcards/" + s, kThing)});
}

void topic(Pack& pack, const catalog::FlashcardTopic& t,
           std::span<const std::string_view> sources) {
    if (sources.size() != t.names.size()) {
        pack.fault("flashcards_fruit_veg: " + std::string(t.folder) + " has " +
                   std::to_string(t.names.size()) + " words and " + std::to_string(sources.size()) +
                   " pictures");
        return;
    }
    std::string folder(t.folder);
    const std::string objects = folder + "/belajar/objek/", labels = folder + "/belajar/name/",
                      voices = "sfx/voice/" + folder + "/";
    for (size_t i = 0; i < t.names.size(); ++i) {
        const std::string n = std::to_string(i), png = n + ".png", mp3 = n + ".mp3";
        pack.add(objects + png, thing(sources[i]));
        pack.add(labels + png, card_name(std::string(t.names[i])));
        pack.add(voices + mp3, speech(std::string(t.names[i]), Language::indonesian));
    }
}

}  // namespace

PACK_RECIPE(flashcards_fruit_veg) {
    topic(pack, catalog::fruit, kFruit);
    topic(pack, catalog::vegetables, kVegetables);
}
