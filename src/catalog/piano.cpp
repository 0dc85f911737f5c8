/*
 * Holds two fixed song tables, one for the piano lesson and one for free play, and publishes each
 * as a read-only span. The tables are private to this file, so callers reach them only through
 * lesson_tunes and play_alongs. Three songs are in both tables, but the entries are not linked: a
 * lesson tune is found by its key, a play-along by its music path.
 */
#include "catalog/piano.hpp"

#include <array>

namespace catalog {

namespace {

// The array size is written out, so a tenth row needs a larger number to compile, while a removed
// row with the 9 left in place would leave an entry with an empty key and 0 notes at the end. A
// change to a song's notes in the note file has to be matched in the count here, since nothing in
// this file computes it.
constexpr std::array<LessonTune, 9> kLessonTunes{{
    {"tik_tik_bunyi_hujan", 42},
    {"burung_kakak_tua", 58},
    {"kebunku", 43},
    {"balonku_ada_lima", 57},
    {"kasih_ibu", 41},
    {"cicak_di_dinding", 27},
    {"helly", 65},
    {"topi_saya_bundar", 24},
    {"selamat_ulang_tahun", 49},
}};

// The path is stored whole because it does not follow from the title: "Pelangi" plays from the
// folder pelangi_pelangi and "Topi bundar" from topi_saya_bundar.
constexpr std::array<PlayAlong, 6> kPlayAlongs{{
    {"Balonku ada lima", "lagu_anak/balonku_ada_lima/full.mp3"},
    {"Burung kakak tua", "lagu_anak/burung_kakak_tua/full.mp3"},
    {"Dua mata saya", "lagu_anak/dua_mata_saya/full.mp3"},
    {"Naik delman", "lagu_anak/naik_delman/full.mp3"},
    {"Pelangi", "lagu_anak/pelangi_pelangi/full.mp3"},
    {"Topi bundar", "lagu_anak/topi_saya_bundar/full.mp3"},
}};

}  // namespace

// The header's extern declaration is what makes this const visible to other files; a
// namespace-scope const is otherwise private to its own file. The span owns nothing, but the array
// behind it lives as long as the program.
const std::span<const LessonTune> lesson_tunes{kLessonTunes};
const std::span<const PlayAlong> play_alongs{kPlayAlongs};

}  // namespace catalog
