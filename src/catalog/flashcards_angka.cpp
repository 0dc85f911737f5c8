/*
 * Defines the number topic, whose index is the number itself: "nol" is 0, "dua puluh satu" is 21
 * and "lima puluh" is 50. The list therefore cannot skip or reorder a value without moving the
 * pictures and voices that follow.
 */
#include "catalog/flashcards.hpp"

namespace catalog {

namespace {

// The card never shows or spells these: they are what the name pictures and voices say.
constexpr std::string_view number_names[] = {
    "nol",
    "satu",
    "dua",
    "tiga",
    "empat",
    "lima",
    "enam",
    "tujuh",
    "delapan",
    "sembilan",
    "sepuluh",
    "sebelas",
    "dua belas",
    "tiga belas",
    "empat belas",
    "lima belas",
    "enam belas",
    "tujuh belas",
    "delapan belas",
    "sembilan belas",
    "dua puluh",
    "dua puluh satu",
    "dua puluh dua",
    "dua puluh tiga",
    "dua puluh empat",
    "dua puluh lima",
    "dua puluh enam",
    "dua puluh tujuh",
    "dua puluh delapan",
    "dua puluh sembilan",
    "tiga puluh",
    "tiga puluh satu",
    "tiga puluh dua",
    "tiga puluh tiga",
    "tiga puluh empat",
    "tiga puluh lima",
    "tiga puluh enam",
    "tiga puluh tujuh",
    "tiga puluh delapan",
    "tiga puluh sembilan",
    "empat puluh",
    "empat puluh satu",
    "empat puluh dua",
    "empat puluh tiga",
    "empat puluh empat",
    "empat puluh lima",
    "empat puluh enam",
    "empat puluh tujuh",
    "empat puluh delapan",
    "empat puluh sembilan",
    "lima puluh",
};

}  // namespace

// Counting from zero makes it 51 cards for 0 to 50, all in category 0. A count above the number of
// names would lead readers past the span's end.
const FlashcardTopic numbers{"angka", number_names, {51, 0, 0, 0}};

}  // namespace catalog
