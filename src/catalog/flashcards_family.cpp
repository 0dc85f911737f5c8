#include "catalog/flashcards.hpp"

namespace catalog {

namespace {
// The tenth, "kamu", is the child itself: on the tree only, never a card.
constexpr std::string_view member_names[] = {
    "kakek", "nenek", "ayah",   "ibu",  "saudara laki-laki", "saudara perempuan",
    "paman", "bibi",  "sepupu", "kamu",
};
}  // namespace

const FlashcardTopic family{"keluarga", member_names, {9, 0, 0, 0}};

// Grandparents on top; parents on the left and uncle and aunt on the right below them; the
// children at the bottom: brother, "kamu" and sister under the parents, the cousin on the right.
const std::array<Point, 10> family_tree{{
    {575.65f, 420.00f},
    {747.09f, 420.00f},
    {209.38f, 298.57f},
    {386.33f, 298.57f},
    {101.12f, 105.82f},
    {494.10f, 105.82f},
    {928.77f, 298.57f},
    {1104.56f, 298.57f},
    {1016.66f, 105.82f},
    {297.36f, 105.82f},
}};

}  // namespace catalog
