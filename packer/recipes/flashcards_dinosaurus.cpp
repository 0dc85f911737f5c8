// The dinosaur cards: 17 friendly dinosaurs, each its own shape and colour, with the name as
// a word and said the way Indonesian children say it.
#include <string>

#include "catalog/flashcards.hpp"
#include "packer/kit/card.hpp"

namespace {

using namespace pack;

// Dinosaurs stand at full scale 45 above the card's centre, clear of the name band.
constexpr int kSize = 300;

Make icon(const char* name) { return card_icon(name, kSize); }
Make own(const char* name) {
    return card_drawing(std::string("flashcards/dinosaurus/") + name, kSize);
}

// By index, as the catalog names them.
std::vector<Make> pictures() {
    return {
        icon("noto:t-rex"),         icon("noto:sauropod"),    own("stegosaurus.svg"),
        own("pteranodon.svg"),      own("plesiosaurus.svg"),  own("compsognathus.svg"),
        own("diplodocus.svg"),      own("triceratops.svg"),   own("velociraptor.svg"),
        own("parasaurolophus.svg"), own("dimetrodon.svg"),    own("ankylosaurus.svg"),
        own("spinosaurus.svg"),     own("iguanodon.svg"),     own("pachycephalosaurus.svg"),
        own("carnotaurus.svg"),     own("dilophosaurus.svg"),
    };
}

// The Latin names in Indonesian spelling, for the voice.
const std::vector<std::string> spoken = {
    "tiranosaurus", "brakiosaurus", "stegosaurus", "pteranodon",   "plesiosaurus",
    "kompsognatus", "diplodokus",   "triseratops", "velosiraptor", "parasaurolofus",
    "dimetrodon",   "ankilosaurus", "spinosaurus", "iguanodon",    "pakisefalosaurus",
    "karnotaurus",  "dilofosaurus",
};

}  // namespace

PACK_RECIPE(flashcards_dinosaurus) {
    const auto& topic = catalog::dinosaurs;
    auto made = pictures();
    if (made.size() != topic.names.size() || spoken.size() != topic.names.size()) {
        pack.fault("flashcards_dinosaurus: the pictures or voices do not match the names");
        return;
    }
    for (size_t i = 0; i < made.size(); ++i)
        pack.add("dinosaurus/belajar/objek/" + std::to_string(i) + ".png", std::move(made[i]));
    card_names_and_voices(pack, topic, spoken);
}
