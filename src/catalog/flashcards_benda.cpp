#include "catalog/flashcards.hpp"

namespace catalog {

namespace {

// "meja" stands twice (a desk at 4, a table at 38), each with its own picture and voice.
// Past the 43 cards, "papan tulis" again: the board that other scenes borrow.
constexpr std::string_view object_names[] = {
    "buku",        "papan tulis",   "bangku",     "kapur",   "meja",   "tas",         "penghapus",
    "pena",        "pensil",        "penggaris",  "sendok",  "garpu",  "teko",        "sapu",
    "lemari es",   "wastafel",      "meja makan", "gelas",   "pisau",  "piring",      "kompor",
    "sapu tangan", "tempat sampah", "bak mandi",  "ember",   "gayung", "keran air",   "kloset",
    "handuk",      "bantal",        "selimut",    "ranjang", "kasur",  "lemari baju", "cermin",
    "jendela",     "kipas angin",   "pintu",      "meja",    "sofa",   "vas bunga",   "karpet",
    "kursi",       "papan tulis",
};

}  // namespace

const FlashcardTopic objects{"benda", object_names, {43, 0, 0, 0}};

}  // namespace catalog
