/*
 * Holds the names of the traffic signs in four card groups plus the three lights, and maps a card
 * to its picture number. The topic carries the group sizes, while the names are reached through
 * the group table.
 */
#include "catalog/flashcards.hpp"

namespace catalog {

namespace {

// Shown as text beside the sign and said whole; never spelled.
constexpr std::string_view prohibition[] = {
    "dilarang berjalan terus",
    "larangan parkir",
    "larangan belok ke kanan",
    "larangan berbalik arah",
    "larangan masuk",
    "larangan mendahului kendaraan lain",
    "larangan masuk bagi kendaraan bermotor roda empat",
    "larangan masuk bagi kendaraan bermotor roda dua",
    "larangan masuk bagi sepeda dan becak",
    "larangan masuk bagi pejalan kaki",
    "larangan berhenti",
    "larangan menggunakan isyarat suara",
};
// Seventeen names, matching the second count of the topic below.
constexpr std::string_view warning[] = {
    "penyempitan di kiri",
    "tikungan tajam ke kiri",
    "longsoran sebelah kiri jalan",
    "penyeberangan orang",
    "persimpangan bundaran",
    "persilangan datar",
    "banyak anak-anak",
    "pengarah tikungan ke kanan",
    "lampu pengatur lalu lintas",
    "lalu lintas dua arah",
    "tanjakan",
    "ada pekerja di jalan",
    "turunan terjal",
    "penyempitan jalan di kiri dan di kanan",
    "banyak tikungan, tikungan pertama ke kanan",
    "jalan licin",
    "lintasan pesawat terbang",
};
constexpr std::string_view mandatory[] = {
    "wajib mengikuti arah ke kiri", "wajib mengikuti arah yang ditentukan pada bundaran",
    "wajib untuk pejalan kaki",     "berjalan lurus ke depan",
    "mengikuti arah ke kiri",       "mengikuti arah yang ditunjuk",
    "melewati lajur yang ditunjuk",
};
constexpr std::string_view information[] = {
    "hotel atau motel",
    "rambu petunjuk tempat berbalik arah",
    "jalan satu arah",
    "jalan satu arah ke kanan",
    "tempat perhentian bus",
    "tempat parkir",
    "telepon umum",
    "pompa bahan bakar",
    "rumah ibadah umat Islam",
    "rumah sakit",
};
constexpr std::string_view lights[] = {"berhenti", "hati-hati", "boleh berjalan"};

}  // namespace

// The name list is left empty because the names live in the groups. The counts 12, 17, 7 and 10
// follow the first four groups in order; the three lights are not counted.
const FlashcardTopic traffic_signs{"rambu", {}, {12, 17, 7, 10}, false};

// Order matters: the counts above and the literal index 4 in the function below both rely on it.
const std::array<SignGroup, 5> sign_groups = {{
    {"larangan", prohibition},
    {"peringatan", warning},
    {"perintah", mandatory},
    {"petunjuk", information},
    {"lampu", lights},
}};

// For the lights, item 0 "berhenti" gives 3 - 1 - 0 = 2 and item 2 "boleh berjalan" gives 0. The
// item isn't range-checked, so 3 would give -1.
int sign_picture_number(int group, int item) {
    // The lights' pictures are numbered from green up; the cards run from red down.
    return group == 4 ? static_cast<int>(sign_groups[4].names.size()) - 1 - item : item;
}

}  // namespace catalog
