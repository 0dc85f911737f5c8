/*
 * Defines the animal topic and the list of animals with a sound of their own. Both rest on the
 * position in the name list, as do the animal numbers in the English cards, so a new name can go
 * only at the end without shifting pictures, voices and sounds.
 */
#include "catalog/flashcards.hpp"

namespace catalog {

namespace {

// Past the 93 cards, "siput": a picture and voice that other scenes borrow.
constexpr std::string_view animal_names[] = {
    "burung unta",    "domba",          "flamingo",
    "gajah",          "iguana",         "kalajengking",
    "jerapah",        "kerbau",         "kalkun",
    "ayam jantan",    "bebek",          "angsa",
    "babi",           "anjing",         "kucing",
    "badak",          "banteng",        "kadal",
    "ular",           "bangau",         "beruang",
    "kanguru",        "unta",           "cecak",
    "ayam betina",    "harimau",        "kelinci",
    "keledai",        "ulat",           "semut",
    "zebra",          "kuda",           "tikus",
    "sapi",           "serigala",       "tupai",
    "rakun",          "rusa",           "rubah",
    "monyet",         "panda",          "koala",
    "komodo",         "kecoak",         "bunglon",
    "kaki seribu",    "landak",         "gorila",
    "hamster",        "singa",          "kambing",
    "penguin",        "anjing laut",    "hiu",
    "kuda laut",      "udang",          "ikan pari",
    "ikan badut",     "cumi-cumi",      "lobster",
    "dugong",         "ikan",           "bintang laut",
    "lumba-lumba",    "singa laut",     "ubur-ubur",
    "paus",           "kerang",         "walrus",
    "kepiting",       "gurita",         "merpati",
    "burung kakatua", "burung pelatuk", "gagak",
    "belalang",       "nyamuk",         "kepik",
    "kumbang",        "lebah",          "kelelawar",
    "elang",          "kupu-kupu",      "burung hantu",
    "burung walet",   "kunang-kunang",  "lalat",
    "capung",         "buaya",          "penyu",
    "kura-kura",      "katak",          "kuda nil",
    "siput",
};

// Indexes into animal_names, in rising order: 1 is "domba", 9 "ayam jantan" and 81 "elang". An
// entry says that a sound exists for that animal, so it has to change together with the sound
// files and with any move in the names.
constexpr int sounding[] = {1, 3, 9, 11, 12, 14, 18, 25, 31, 33, 49, 50, 63, 81};

}  // namespace

// Spelling says the gaps and hyphens themselves: the key names are the display names.
const FlashcardTopic animals{"hewan", animal_names, {93, 0, 0, 0}, false};
// The span takes its length, 14, from the array and only points at it, which holds because the
// array lives as long as the program.
const std::span<const int> animals_with_sound = sounding;

}  // namespace catalog
