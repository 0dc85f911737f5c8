// The household and classroom cards: 43 pictures, name pictures and spoken names, and the
// board once more past them for the scenes that borrow it.
#include <string>

#include "catalog/flashcards.hpp"
#include "packer/kit/card.hpp"

namespace {

using namespace pack;

// Objects are shown at 0.6 in the strip and in the games at their own scales; the card pops them
// to 1.25, so they fill its 300 like the other topics' pictures.
constexpr int kSize = 240;

Make icon(const char* name) { return card_icon(name, kSize); }
Make own(const char* name) { return card_drawing(std::string("flashcards/benda/") + name, kSize); }

// By index, as the catalog names them.
std::vector<Make> pictures() {
    return {
        icon("noto:closed-book"),
        own("papan_tulis.svg"),
        own("bangku.svg"),
        own("kapur.svg"),
        own("meja.svg"),  // a school desk
        icon("noto:backpack"),
        icon("noto:eraser"),
        icon("noto:pen"),
        icon("noto:pencil"),
        icon("noto:straight-ruler"),
        icon("noto:spoon"),
        own("garpu.svg"),
        icon("noto:teapot"),
        own("sapu.svg"),  // a palm-fibre broom
        card_drawing("flashcards/elektronik/kulkas.svg", kSize),
        own("wastafel.svg"),
        // A dining table laid with rice and a bowl of soup.
        card_layers({svg_layer("flashcards/benda/meja_makan.svg", {20, 20, 360, 360}),
                     icon_layer("noto:cooked-rice", {80, 88, 110, 110}),
                     icon_layer("noto:steaming-bowl", {205, 78, 120, 120})},
                    kSize),
        icon("noto:glass-of-milk"),
        icon("noto:kitchen-knife"),
        own("piring.svg"),
        own("kompor.svg"),
        own("sapu_tangan.svg"),
        icon("emojione:wastebasket"),  // a pedal bin, as at home
        own("bak_mandi.svg"),          // a tiled water basin with a dipper
        icon("noto:bucket"),
        own("gayung.svg"),
        own("keran_air.svg"),
        icon("noto:toilet"),
        own("handuk.svg"),
        own("bantal.svg"),
        own("selimut.svg"),
        icon("noto:bed"),
        own("kasur.svg"),
        own("lemari_baju.svg"),
        icon("noto:mirror"),
        icon("noto:window"),
        own("kipas_angin.svg"),
        icon("noto:door"),
        own("meja_kayu.svg"),  // a bare wooden table
        icon("noto:couch-and-lamp"),
        shaded_picture({{"game-icons:porcelain-vase", hue::cobalt, {90, 150, 220, 230}}},
                       {icon_layer("noto:tulip", {130, 10, 150, 170})}, kSize),
        own("karpet.svg"),
        icon("noto:chair"),
        own("papan_tulis.svg"),
    };
}

}  // namespace

PACK_RECIPE(flashcards_benda) {
    const auto& topic = catalog::objects;
    auto made = pictures();
    if (made.size() != topic.names.size()) {
        pack.fault("flashcards_benda: " + std::to_string(made.size()) + " pictures for " +
                   std::to_string(topic.names.size()) + " objects");
        return;
    }
    for (size_t i = 0; i < made.size(); ++i)
        pack.add("benda/belajar/objek/" + std::to_string(i) + ".png", std::move(made[i]));
    card_names_and_voices(pack, topic);
}
