/*
 * Defines the colour topic and its example objects, two lists tied together by the colour's index.
 */
#include "catalog/flashcards.hpp"

namespace catalog {

namespace {
// Index 4, "cokelat", also picks example row 4, so "beruang" is warna/objek/4_2.png.
constexpr std::string_view colour_names[] = {
    "merah", "kuning", "biru", "hijau", "cokelat", "abu-abu", "ungu", "jingga", "putih", "hitam",
};
}  // namespace

// The ten cards count under category 1; category 0 is empty.
const FlashcardTopic colours{"warna", colour_names, {0, 10, 0, 0}};

// Things a child knows in each colour, one picture each.
const std::array<Examples, 10> colour_examples{{
    {"apel", "stroberi", "tomat"},
    {"pisang", "lemon", "anak ayam"},
    {"ikan paus", "kupu-kupu", "celana jins"},
    {"katak", "brokoli", "mentimun"},
    {"kelapa", "beruang", "kayu"},
    {"gajah", "tikus", "batu"},
    {"anggur", "terung", "payung"},
    {"jeruk", "wortel", "harimau"},
    {"awan", "susu", "domba"},
    {"kucing hitam", "topi", "bola biliar"},
}};

}  // namespace catalog
