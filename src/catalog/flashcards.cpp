/*
 * Defines the fruit and vegetable topics, whose name order fixes the numbers of their pictures and
 * voices, also for the English cards that borrow them.
 */
#include "catalog/flashcards.hpp"

namespace catalog {

namespace {

// "kedondong" is the fruit's right spelling; spelling is taught letter by letter.
constexpr std::string_view fruit_names[] = {
    "alpukat",    "anggur", "apel",      "arbei",      "asam",     "belimbing", "ceri",
    "duku",       "durian", "jambu air", "jambu mete", "jeruk",    "kedondong", "kelapa muda",
    "kelapa tua", "lemon",  "mangga",    "manggis",    "markisa",  "melon",     "nanas",
    "pepaya",     "pir",    "pisang",    "salak",      "semangka", "stroberi",
};

// New names belong at the end: "jamur" is picture 7 only because seven names precede it.
constexpr std::string_view vegetable_names[] = {
    "bawang merah", "bawang putih",   "bayam",    "brokoli",     "buncis",  "genjer",  "kubis",
    "jamur",        "kacang panjang", "kangkung", "kemangi",     "kenikir", "kentang", "labu",
    "mentimun",     "pare",           "petai",    "sawi",        "seledri", "terung",  "taoge",
    "tomat",        "wortel",         "cabai",    "cabai merah",
};

}  // namespace

// The omitted last field stays true, so "jambu air" gets the key "jambu_air".
const FlashcardTopic fruit{"buah", fruit_names, {27, 0, 0, 0}};
// The count equals the 25 names, leaving none past the cards.
const FlashcardTopic vegetables{"sayur", vegetable_names, {25, 0, 0, 0}};

}  // namespace catalog
