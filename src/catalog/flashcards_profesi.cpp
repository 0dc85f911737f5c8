/*
 * Pairs fourteen job names with one spoken sentence each and publishes them as a flashcard topic
 * plus a separate span. The two lists are joined by position alone, so index 3 is "polisi" in one
 * and the police sentence in the other.
 */
#include "catalog/flashcards.hpp"

namespace catalog {

namespace {

constexpr std::string_view profession_names[] = {
    "guru",     "dokter", "tentara",
    "polisi",   "pilot",  "pemadam kebakaran",
    "nelayan",  "sopir",  "pekerja konstruksi",
    "peternak", "satpam", "pedagang",
    "petani",   "koki",
};

// What each one does, in words a small child knows; said when the information picture is tapped.
constexpr std::string_view profession_intros[] = {
    "Guru mengajar kita membaca dan menulis di sekolah.",
    "Dokter memeriksa orang sakit supaya cepat sembuh.",
    "Tentara menjaga negara kita supaya aman.",
    "Polisi menjaga keamanan dan mengatur lalu lintas.",
    "Pilot menerbangkan pesawat di langit.",
    "Pemadam kebakaran memadamkan api dengan air.",
    "Nelayan menangkap ikan di laut dengan perahu.",
    "Sopir mengemudikan mobil dan mengantar penumpang.",
    "Pekerja konstruksi membangun rumah dan gedung.",
    "Peternak merawat sapi, kambing, dan ayam.",
    "Satpam menjaga kantor dan rumah supaya aman.",
    "Pedagang menjual barang di pasar.",
    "Petani menanam padi dan sayuran di sawah.",
    "Koki memasak makanan yang lezat di dapur.",
};

}  // namespace

// The first count must equal the number of names, 14 here; nothing in this file checks that they
// agree.
const FlashcardTopic professions{"profesi", profession_names, {14, 0, 0, 0}};
// The span takes its length from the array, so it follows added sentences by itself.
const std::span<const std::string_view> profession_introductions = profession_intros;

}  // namespace catalog
