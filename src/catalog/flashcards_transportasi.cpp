/*
 * Lists 23 vehicle names and publishes them as one flashcard topic.
 */
#include "catalog/flashcards.hpp"

namespace catalog {

namespace {

// Ordered by place: five on water, ten on land, then eight in the air.
constexpr std::string_view vehicle_names[] = {
    "banana boat",
    "kapal",
    "kapal selam",
    "sampan",
    "perahu motor",
    "bajaj",
    "becak",
    "bus",
    "delman",
    "kereta api",
    "mobil",
    "sepeda",
    "motor",
    "taksi",
    "truk",
    "balon udara",
    "biplane",
    "helikopter",
    "paralayang",
    "pesawat ulang-alik",
    "pesawat luar angkasa",
    "pesawat terbang",
    "zeplin",
};

}  // namespace

// Keep 23 equal to the list's length.
const FlashcardTopic vehicles{"transportasi", vehicle_names, {23, 0, 0, 0}};

}  // namespace catalog
