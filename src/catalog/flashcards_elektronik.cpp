#include "catalog/flashcards.hpp"

namespace catalog {

namespace {

// Past the 24 cards, a blender: the memory game deals appliances 0 to 24.
constexpr std::string_view appliance_names[] = {
    "pengering rambut",
    "pompa air",
    "oven",
    "laptop",
    "mesin cuci",
    "pemutar mp3",
    "radio",
    "pemutar vcd",
    "komputer",
    "telepon",
    "sakelar lampu",
    "ponsel",
    "dispenser",
    "senter",
    "kompor",
    "kipas angin",
    "lampu",
    "mikser",
    "pendingin ruangan",
    "penyedot debu",
    "penanak nasi",
    "televisi",
    "jam",
    "kulkas",
    "blender",
};

}  // namespace

const FlashcardTopic appliances{"elektronik", appliance_names, {24, 0, 0, 0}};

}  // namespace catalog
