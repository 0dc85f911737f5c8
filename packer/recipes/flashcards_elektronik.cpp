// The appliance cards: 24 pictures, name pictures and spoken names, and a blender past them for
// the memory game, which deals appliances 0 to 24.
#include <string>

#include "catalog/flashcards.hpp"
#include "packer/kit/card.hpp"

namespace {

using namespace pack;

// Shown at 1.25 on the card (300, centred 35 above the frame's middle, the name below it) and
// at 0.6 in a strip row, like the objects.
constexpr int kSize = 240;

Make icon(const char* name) { return card_icon(name, kSize); }
Make own(const char* name) {
    return card_drawing(std::string("flashcards/elektronik/") + name, kSize);
}
Make benda(const char* name) {
    return card_drawing(std::string("flashcards/benda/") + name, kSize);
}

// By index, as the catalog names them.
std::vector<Make> pictures() {
    return {
        own("pengering_rambut.svg"),
        own("pompa_air.svg"),
        own("oven.svg"),
        icon("noto:laptop"),
        own("mesin_cuci.svg"),
        own("pemutar_mp3.svg"),
        icon("noto:radio"),
        own("pemutar_vcd.svg"),
        icon("noto:desktop-computer"),
        icon("noto:telephone"),
        // A finger pressing the switch, so that it reads as something one presses.
        card_layers(
            {svg_layer("flashcards/elektronik/saklar_lampu.svg", {20, 20, 360, 360}),
             icon_layer("noto:backhand-index-pointing-up-medium-skin-tone", {196, 226, 170, 170})},
            kSize),
        icon("noto:mobile-phone"),
        own("dispenser.svg"),
        icon("noto:flashlight"),
        benda("kompor.svg"),
        benda("kipas_angin.svg"),
        icon("noto:light-bulb"),
        own("mixer.svg"),
        own("ac.svg"),
        own("penyedot_debu.svg"),
        own("penanak_nasi.svg"),
        icon("noto:television"),
        icon("noto:alarm-clock"),
        own("kulkas.svg"),
        own("blender.svg"),
    };
}

}  // namespace

PACK_RECIPE(flashcards_elektronik) {
    const auto& topic = catalog::appliances;
    auto made = pictures();
    if (made.size() != topic.names.size()) {
        pack.fault("flashcards_elektronik: " + std::to_string(made.size()) + " pictures for " +
                   std::to_string(topic.names.size()) + " appliances");
        return;
    }
    for (size_t i = 0; i < made.size(); ++i)
        pack.add("elektronik/belajar/objek/" + std::to_string(i) + ".png", std::move(made[i]));
    // Letters said one by one, as Indonesians say them.
    std::vector<std::string> spoken(topic.names.size());
    spoken[7] = "[[p@m'utaR f,is,id'i]]";
    spoken[18] = "[[a s'e]]";
    card_names_and_voices(pack, topic, spoken);
}
