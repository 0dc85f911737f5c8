#include "catalog/flashcards.hpp"

namespace catalog {

namespace {
// "merkurius" is the planet's right spelling; spelling is taught letter by letter.
constexpr std::string_view body_names[] = {
    "matahari", "bulan",   "merkurius", "venus",  "bumi",
    "mars",     "jupiter", "saturnus",  "uranus", "neptunus",
};
}  // namespace

const FlashcardTopic solar_system{"tata_surya", body_names, {10, 0, 0, 0}, false};

}  // namespace catalog
