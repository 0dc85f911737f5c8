// The vehicle cards: 23 pictures, name pictures and spoken names, and the topic's background
// of sky and road.
#include <string>

#include "catalog/flashcards.hpp"
#include "packer/kit/card.hpp"
#include "packer/kit/picture.hpp"

namespace {

using namespace pack;

// Vehicles pop to 0.8 on the card, above the name band.
constexpr int kSize = 360;

Make icon(const char* name) { return card_icon(name, kSize); }
Make own(const char* name) {
    return card_drawing(std::string("flashcards/transportasi/") + name, kSize);
}

// Three riders on the banana, their faces set on the drawing's life vests (x and the vest's
// top, in its 400 points).
Make banana_boat() {
    const std::string file = "flashcards/transportasi/banana_boat.svg";
    std::vector<Layer> layers{svg_layer(file, {20, 20, 360, 360})};
    auto face = [&](const char* icon, double x, double top) {
        const double s = 0.9, size = 74;
        layers.push_back(icon_layer(
            icon, {20 + s * (x - size / 2), 20 + s * (top - size + 8), s * size, s * size}));
    };
    face("noto:man-medium-skin-tone", 124, 176);
    face("noto:girl-medium-skin-tone", 204, 168);
    face("noto:boy-medium-skin-tone", 284, 158);
    return card_layers(std::move(layers), kSize);
}

// By index, as the catalog names them.
std::vector<Make> pictures() {
    return {
        banana_boat(),
        icon("noto:ship"),
        own("kapal_selam.svg"),
        icon("noto:canoe"),
        icon("noto:speedboat"),
        icon("noto:auto-rickshaw"),
        own("becak.svg"),
        icon("noto:bus"),
        // The horse galloping ahead of its carriage.
        card_layers({svg_layer("flashcards/transportasi/delman.svg", {20, 20, 360, 360}),
                     icon_layer("noto:horse", {14, 136, 190, 190})},
                    kSize),
        icon("noto:locomotive"),
        icon("noto:automobile"),
        icon("noto:bicycle"),
        icon("noto:motorcycle"),
        icon("noto:taxi"),
        icon("noto:delivery-truck"),
        own("balon_udara.svg"),
        own("pesawat_baling.svg"),
        icon("noto:helicopter"),
        icon("twemoji:parachute"),
        own("pesawat_ulang_alik.svg"),
        icon("noto:rocket"),
        icon("noto:airplane"),
        own("zeplin.svg"),
    };
}

// Same size as the category backgrounds, whose sky has its own sun and clouds. A wide screen
// sees x 345 to 1955 of it and a 4:3 one the middle 1364 points, so the road and the railway
// stand at the sides where a wide screen shows them whole.
Make background() {
    return picture(2300, 1023,
                   {svg_layer("look/bg_mengenal.svg", {0, 0, 2300, 1023}),
                    icon_layer("noto:motorway", {370, 740, 260, 260}),
                    icon_layer("noto:railway-track", {1690, 760, 240, 240})});
}

}  // namespace

PACK_RECIPE(flashcards_transportasi) {
    const auto& topic = catalog::vehicles;
    auto made = pictures();
    if (made.size() != topic.names.size()) {
        pack.fault("flashcards_transportasi: " + std::to_string(made.size()) + " pictures for " +
                   std::to_string(topic.names.size()) + " vehicles");
        return;
    }
    for (size_t i = 0; i < made.size(); ++i)
        pack.add("transportasi/belajar/objek/" + std::to_string(i) + ".png", std::move(made[i]));
    // English words said as Indonesians say them.
    std::vector<std::string> spoken(topic.names.size());
    spoken[0] = "[[ban'ana b'ot]]";
    spoken[16] = "[[b'aIplEn]]";
    card_names_and_voices(pack, topic, spoken);
    pack.add("transportasi/belajar/bg.png", background());
}
