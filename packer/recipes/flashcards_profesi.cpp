// The profession cards: a person for each of the 14 (Noto's people in the medium skin tone, with
// a thing of the trade beside those that no emoji shows), an information picture with the name
// and that thing, the spoken name and a spoken introduction.
#include <string>

#include "catalog/flashcards.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/card.hpp"
#include "packer/kit/ui.hpp"
#include "packer/kit/word.hpp"

namespace {

using namespace pack;

// The person stands at full scale left on the 940 x 450 frame and in a 280 wide strip tile.
constexpr int kSize = 260;
// The information picture fills most of the frame's right half.
constexpr int kInfoWidth = 380, kInfoHeight = 300;

Make person(const std::string& icon) {
    return card_layers({icon_layer("noto:" + icon + "-medium-skin-tone", {30, 30, 340, 340})},
                       kSize);
}

// Noto's people without a trade of their own are a head only: ours stand on shoulders in the
// trade's colours, with its things layered over.
Layer body(Rgb shirt, Rgb collar = palette::white) {
    Layer l = svg_layer("flashcards/profesi/badan.svg", {30, 200, 340, 170});
    l.recolour = {{"#e53935", shirt}, {"#b52a27", shirt.darker(0.25)}, {"#ffffff", collar}};
    return l;
}
Layer head() { return icon_layer("noto:man-medium-skin-tone", {95, 20, 210, 210}); }
Make dressed(Rgb shirt, std::vector<Layer> things, Rgb collar = palette::white) {
    std::vector<Layer> layers{body(shirt, collar), head()};
    layers.insert(layers.end(), things.begin(), things.end());
    return card_layers(std::move(layers), kSize);
}

struct Trade {
    Make picture;
    const char* thing;  // on the information picture
};

// By index, as the catalog names them.
std::vector<Trade> trades() {
    return {
        {person("woman-teacher"), "noto:books"},
        {person("man-health-worker"), "noto:stethoscope"},
        // A helmet on the head and a medal on an army shirt: a soldier.
        {dressed({104, 128, 66},
                 {icon_layer("noto:military-helmet", {92, -14, 216, 136}),
                  icon_layer("noto:military-medal", {240, 262, 80, 96})},
                 {130, 156, 88}),
         "noto:military-helmet"},
        {person("man-police-officer"), "noto:police-car"},
        {person("man-pilot"), "noto:airplane"},
        {person("man-firefighter"), "noto:fire-engine"},
        {dressed({58, 124, 176}, {icon_layer("noto:fishing-pole", {236, 130, 164, 210})}),
         "noto:tropical-fish"},
        // Behind the wheel: the driver seen over the car's bonnet.
        {dressed({120, 172, 224}, {icon_layer("noto:oncoming-automobile", {40, 200, 320, 200})}),
         "noto:oncoming-taxi"},
        {person("man-construction-worker"), "noto:building-construction"},
        {dressed({150, 104, 62}, {icon_layer("noto:cow", {200, 214, 200, 186})}), "noto:ewe"},
        // A cap and a badge: the guard at the gate.
        {dressed({52, 72, 124}, {icon_layer("noto:billed-cap", {96, 0, 208, 130}),
                                 icon_layer("noto:shield", {240, 262, 76, 90})}),
         "noto:shield"},
        // Over a basket of fruit at the market.
        {dressed({240, 140, 50}, {icon_layer("noto:basket", {40, 250, 320, 150}),
                                  icon_layer("noto:banana", {96, 214, 110, 110}),
                                  icon_layer("noto:watermelon", {196, 222, 110, 96})}),
         "noto:shopping-bags"},
        {person("man-farmer"), "noto:seedling"},
        {person("man-cook"), "noto:pot-of-food"},
    };
}

// A cream plate with the name above the trade's thing and a speaker that asks for a tap.
Make info(const std::string& name, const std::string& thing) {
    const Rgb face = palette::mengenal.lighter(0.8);
    auto plate = [name, face](cairo_t* cr) {
        draw_tile(cr, {4, 4, kInfoWidth - 8.0, face_within(kInfoHeight - 4.0)}, 34, face);
        WordStyle style{.font = "font/fredoka.ttf",
                        .size = 52,
                        .fill = palette::mengenal,
                        .outline = palette::mengenal.darker(palette::outline),
                        .outline_width = 6};
        draw_word(cr, name, style, {20, 14, kInfoWidth - 40.0, 80});
    };
    return picture(kInfoWidth, kInfoHeight,
                   {icon_layer(thing, {110, 100, 160, 160}),
                    icon_layer("noto:speaker-high-volume", {290, 200, 70, 70})},
                   plate, "profession-info|" + name);
}

}  // namespace

PACK_RECIPE(flashcards_profesi) {
    const auto& topic = catalog::professions;
    auto made = trades();
    if (made.size() != topic.names.size() ||
        catalog::profession_introductions.size() != topic.names.size()) {
        pack.fault("flashcards_profesi: " + std::to_string(made.size()) + " pictures and " +
                   std::to_string(catalog::profession_introductions.size()) +
                   " introductions for " + std::to_string(topic.names.size()) + " professions");
        return;
    }
    for (size_t i = 0; i < made.size(); ++i) {
        const std::string n = std::to_string(i);
        const std::string name(topic.names[i]);
        // The memory game's material table names the card folder that other topics use.
        pack.add("profesi/belajar/objek/" + n + ".png", made[i].picture);
        pack.add("profesi/" + n + ".png", std::move(made[i].picture));
        pack.add("profesi/info/" + n + ".png", info(name, made[i].thing));
        pack.add("sfx/voice/profesi/" + n + ".mp3", speech(name, Language::indonesian));
        pack.add("sfx/voice/profesi/intro/" + n + ".mp3",
                 speech(std::string(catalog::profession_introductions[i]), Language::indonesian));
    }
}
