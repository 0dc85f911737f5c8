#include "catalog/flashcards.hpp"

namespace catalog {

namespace {
constexpr std::string_view shape_names[] = {
    "persegi",         "lingkaran", "persegi panjang", "hati",         "segitiga",
    "belah ketupat",   "segi lima", "segi enam",       "segi delapan", "oval",
    "jajaran genjang", "trapesium", "panah",           "bintang",      "bulan",
};
}  // namespace

const FlashcardTopic shapes{"bentuk", shape_names, {0, 15, 0, 0}};

// Things that have each shape. The first one of "segi lima" is an ice lolly: the letter cards
// say "es krim" with its voice.
const std::array<Examples, 15> shape_examples{{
    {"dadu", "kado", "jendela"},
    {"bola", "jam", "kue"},
    {"pintu", "buku", "ponsel"},
    {"balon", "bantal", "kue hati"},
    {"piza", "tenda", "gunung"},
    {"layang-layang", "ketupat", "kue wajik"},
    {"es krim", "rumah", "lencana"},
    {"sarang lebah", "mur", "ubin"},
    {"rambu berhenti", "cermin", "piring"},
    {"telur", "kentang", "bola rugbi"},
    {"penghapus", "kue lapis", "tiket"},
    {"ember", "pot bunga", "berondong"},
    {"busur panah", "papan penunjuk", "rambu belok"},
    {"tongkat ajaib", "bintang laut", "kue bintang"},
    {"pisang", "semangka", "roti sabit"},
}};

}  // namespace catalog
