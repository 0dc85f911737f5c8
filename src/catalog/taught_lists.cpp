/*
 * Defines four fixed lists of names and the spoken text that goes with them. Each list bundles a
 * voice folder, a narration, its items in song order and, for prophets and angels, a second array
 * that maps song steps to places on screen. The lists hold views and spans over constant arrays
 * and literals, so they own nothing and copying one is cheap.
 */
#include "catalog/taught_lists.hpp"

namespace catalog {

namespace {

// The narration below says "enam" (six), so adding or removing an item means changing that text
// too.
constexpr TaughtItem faith[] = {
    {"Iman kepada Allah", "", "noto:sparkles"},
    {"Iman kepada malaikat", "", "noto:cloud"},
    {"Iman kepada kitab-kitab Allah", "", "noto:books"},
    {"Iman kepada rasul-rasul Allah", "", "noto:scroll"},
    {"Iman kepada hari akhir", "", "noto:hourglass-done"},
    {"Iman kepada qada dan qadar", "", "noto:star-and-crescent"},
};

constexpr TaughtItem islam[] = {
    {"Mengucapkan dua kalimat syahadat", "", "noto:index-pointing-up-medium-skin-tone"},
    {"Mendirikan shalat", "", "noto:mosque"},
    {"Menunaikan zakat", "", "noto:palms-up-together-medium-skin-tone+noto:coin"},
    {"Berpuasa di bulan Ramadhan", "", "noto:crescent-moon"},
    {"Pergi haji bagi yang mampu", "", "noto:kaaba"},
};

// Stays in song order; the places on screen come from `prophets_order`, whose length must match.
constexpr TaughtItem prophet_names[] = {
    {"Nabi Adam", "", ""},      {"Nabi Idris", "", ""},   {"Nabi Nuh", "", ""},
    {"Nabi Hud", "", ""},       {"Nabi Shaleh", "", ""},  {"Nabi Ibrahim", "", ""},
    {"Nabi Luth", "", ""},      {"Nabi Ismail", "", ""},  {"Nabi Ishaq", "", ""},
    {"Nabi Ya'qub", "", ""},    {"Nabi Yusuf", "", ""},   {"Nabi Ayyub", "", ""},
    {"Nabi Syu'aib", "", ""},   {"Nabi Musa", "", ""},    {"Nabi Harun", "", ""},
    {"Nabi Dzulkifli", "", ""}, {"Nabi Daud", "", ""},    {"Nabi Sulaiman", "", ""},
    {"Nabi Ilyas", "", ""},     {"Nabi Ilyasa'", "", ""}, {"Nabi Yunus", "", ""},
    {"Nabi Zakariya", "", ""},  {"Nabi Yahya", "", ""},   {"Nabi Isa", "", ""},
    {"Nabi Muhammad", "", ""},
};

// Each detail is a full sentence that repeats the name.
constexpr TaughtItem angel_names[] = {
    {"Malaikat Jibril", "Malaikat Jibril menyampaikan wahyu kepada para nabi.", ""},
    {"Malaikat Mikail", "Malaikat Mikail membagikan rezeki.", ""},
    {"Malaikat Israfil", "Malaikat Israfil meniup sangkakala.", ""},
    {"Malaikat Izrail", "Malaikat Izrail mencabut nyawa.", ""},
    {"Malaikat Munkar", "Malaikat Munkar bertanya kepada manusia di alam kubur.", ""},
    {"Malaikat Nakir", "Malaikat Nakir bertanya kepada manusia di alam kubur.", ""},
    {"Malaikat Raqib", "Malaikat Raqib mencatat amal baik.", ""},
    {"Malaikat Atid", "Malaikat Atid mencatat amal buruk.", ""},
    {"Malaikat Malik", "Malaikat Malik menjaga pintu neraka.", ""},
    {"Malaikat Ridwan", "Malaikat Ridwan menjaga pintu surga.", ""},
};

// Indexed by song step, giving a place. Step 6 (Nabi Luth) goes to place 7, step 7 (Nabi Ismail)
// to place 8 and step 8 (Nabi Ishaq) to place 6. Each of 0 to 24 occurs once, so no place is
// shared or left without a name.
constexpr int prophets_order[] = {0,  1,  2,  3,  4,  5,  7,  8,  6,  9,  10, 11, 15,
                                  14, 16, 13, 17, 12, 20, 21, 18, 19, 22, 23, 24};
// Only the last two differ: step 8 (Malaikat Malik) is at place 9 and step 9 (Malaikat Ridwan) at
// place 8.
constexpr int angels_order[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 8};

}  // namespace

// `order` is left out and so is an empty span: step k names item k.
const TaughtList pillars_of_faith{
    "rukun_iman", "Ayo belajar rukun iman. Rukun iman ada enam. Dengarkan, lalu ikuti ya!", faith};
const TaughtList pillars_of_islam{
    "rukun_islam", "Ayo belajar rukun Islam. Rukun Islam ada lima. Dengarkan, lalu ikuti ya!",
    islam};
const TaughtList prophets{
    "nabi",
    "Ayo mengenal nama-nama nabi. Ada dua puluh lima nabi yang wajib kita ketahui. Ayo "
    "sebutkan bersama!",
    prophet_names, prophets_order};
const TaughtList angels{
    "malaikat",
    "Ayo mengenal nama-nama malaikat. Ada sepuluh malaikat yang wajib kita ketahui, beserta "
    "tugasnya.",
    angel_names, angels_order};
// The count, "tiga puluh" (thirty), is fixed text and does not follow the letter list.
const std::string_view letters_narration =
    "Ayo belajar huruf hijaiyah. Ada tiga puluh huruf. Dengarkan dan ikuti ya!";

}  // namespace catalog
