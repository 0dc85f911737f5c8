// The household and classroom cards: 43 pictures, name pictures and spoken names, and the
// board once more past them for the scenes that borrow it.
#include <string>

#include "catalog/flashcards.hpp"
#include "packer/kit/card.hpp"

namespace {

using namespace pack;

Make shape(const char* icon, Rgb colour) { return shaded_picture({{icon, colour}}); }
Make own(const char* name) { return card_drawing(std::string("flashcards/benda/") + name); }

// By index, as the catalog names them.
std::vector<Make> pictures() {
    return {
        card_icon("noto:closed-book"),
        own("papan_tulis.svg"),
        own("bangku.svg"),
        own("kapur.svg"),
        own("meja.svg"),  // a school desk
        card_icon("noto:backpack"),
        card_icon("noto:eraser"),
        card_icon("noto:pen"),
        card_icon("noto:pencil"),
        card_icon("noto:straight-ruler"),
        card_icon("noto:spoon"),
        own("garpu.svg"),
        card_icon("noto:teapot"),
        card_icon("noto:broom"),
        shape("game-icons:fridge", hue::ice),
        shape("game-icons:sink", hue::pool),
        // A dining table laid with rice and a bowl of soup.
        picture(kCardPicture, kCardPicture,
                {svg_layer("flashcards/benda/meja_makan.svg", {20, 20, 360, 360}),
                 icon_layer("noto:cooked-rice", {80, 88, 110, 110}),
                 icon_layer("noto:steaming-bowl", {205, 78, 120, 120})}),
        card_icon("noto:glass-of-milk"),
        card_icon("noto:kitchen-knife"),
        own("piring.svg"),
        own("kompor.svg"),
        own("sapu_tangan.svg"),
        card_icon("noto:wastebasket"),
        card_icon("noto:bathtub"),
        card_icon("noto:bucket"),
        own("gayung.svg"),
        shape("game-icons:kitchen-tap", hue::steel),
        card_icon("noto:toilet"),
        shape("game-icons:towel", hue::rose),
        shape("game-icons:pillow", hue::honey),
        shape("game-icons:blanket", hue::cloud_blue),
        card_icon("noto:bed"),
        own("kasur.svg"),
        own("lemari_baju.svg"),
        card_icon("noto:mirror"),
        card_icon("noto:window"),
        own("kipas_angin.svg"),
        card_icon("noto:door"),
        own("meja_kayu.svg"),  // a bare wooden table
        card_icon("noto:couch-and-lamp"),
        shaded_picture({{"game-icons:porcelain-vase", hue::cobalt, {90, 150, 220, 230}}},
                       {icon_layer("noto:tulip", {130, 10, 150, 170})}),
        own("karpet.svg"),
        card_icon("noto:chair"),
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
