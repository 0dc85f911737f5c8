/*
 * Holds the song table as plain data and finds a song by its scene class name. Each entry pairs
 * two separate timelines counted from the same start: switches of the stage's animation, and lyric
 * events that finish with an end event. Some entries write their events out with the small
 * helpers; the others give a list of durations, which `chained` turns into absolute seconds.
 * Callers reach the one constant array through a span or a pointer into it. Line numbers and the
 * order of seconds are not checked here, so the table itself must keep them right.
 */
#include "catalog/songs.hpp"

#include <array>

namespace catalog {

namespace {

using K = SongEvent::Kind;

SongEvent line(int second, int k, int sweep) { return {second, K::show, k, sweep}; }
// Line and sweep keep their default 0, which has no meaning for this kind.
SongEvent clear(int second) { return {second, K::clear}; }
// Must be the last event of a song, because `end_second()` reads the time of `events.back()`.
SongEvent end(int second) { return {second, K::end}; }

// Marks a gap in a table's entries. Being negative, it can't clash with a lyric line, since those
// are numbered from 0.
constexpr int kEmpty = -1;

// A table song: the first entry appears `seconds[0]` after the start, and entry i stays
// `seconds[i]`, which is also its sweep; the song ends when the last one has had its time.
std::vector<SongEvent> chained(std::vector<int> seconds, std::vector<int> entries) {
    std::vector<SongEvent> out;
    // The first number is a moment and the rest are durations, so `seconds` needs one item more
    // than `entries` and may not be empty.
    int at = seconds[0];
    // `entries` sets the length: a surplus duration would be ignored, while a lacking one would be
    // read past the end of `seconds`.
    for (size_t i = 0; i < entries.size(); ++i) {
        int stay = seconds[i + 1];
        // A gap becomes an `empty` event with a sweep of its own, not a `clear`, so table songs
        // hold no `clear` events. The 0 only fills the line field.
        if (entries[i] == kEmpty)
            out.push_back({at, K::empty, 0, stay});
        else
            out.push_back(line(at, entries[i], stay));
        // Moved on after the push, so an event carries the second it begins and the next one
        // begins exactly when its stay is over.
        at += stay;
    }
    out.push_back(end(at));
    return out;
}

// Leaves `letters` at 0. The ABC song needs that field, so it writes its switches out in braces
// instead of using this helper.
SongSwitch loop(int second, std::string_view a) { return {second, a}; }
SongSwitch once(int second, std::string_view a) { return {second, a, true}; }

// The vectors allocate, so the array is filled during start-up; static initialisers elsewhere must
// not count on its contents. The size is written out: a thirteenth song needs a larger number, and
// a number too large leaves blank songs whose empty `events` break `end_second()`. In each entry
// `animations` is one more than the highest "anim_" number in its switches (7 for "anim_6"), and
// `table` is true exactly where `chained` builds the events. Keep both in step when editing.
const std::array<Song, 12> kSongs{{
    {.class_name = "lagu_1234",
     .folder = "bangun_pagi",
     .animation_file = "bangun_pagi_main.csb",
     .replay_event = "bangunpagi",
     .scaled = false,
     .table = false,
     .lyrics = {"Satu dua tiga empat, ayo bangun pagi", "Mandi dan gosok gigi",
                "Sarapan, siap pergi!"},
     .switches = {loop(8, "anim_1"), loop(16, "anim_0"), loop(43, "anim_1"), loop(51, "anim_0")},
     .events = {line(16, 0, 11), line(26, 1, 5), line(30, 2, 5), clear(35), line(51, 0, 11),
                line(60, 1, 5), line(65, 2, 5), end(72)},
     .animations = 2},
    {.class_name = "lagu_abc",
     .folder = "abc",
     .animation_file = "abc_main.csb",
     .replay_event = "abc",
     .scaled = false,
     .table = false,
     .lyrics = {"A B C D E F G, ayo kita belajar!"},
     .switches = {{8, "anim_1", false, 1},
                  {24, "anim_0", false, -1},
                  {40, "anim_1", false, 1},
                  {56, "anim_0", false, -1}},
     .events = {line(24, 0, 9), clear(32), line(56, 0, 9), clear(65), end(68)},
     .animations = 2},
    {.class_name = "lagu_becak",
     .folder = "naik_becak",
     .animation_file = "naik_becak_main.csb",
     .replay_event = "becak",
     .scaled = false,
     .table = false,
     .lyrics = {"Pagi-pagi naik becak", "Keliling kota yang ramai", "Pak becak mengayuh kuat",
                "Roda berputar pelan-pelan", "Kring kring bel berbunyi", "Lihat pasar, lihat taman",
                "Angin sejuk menyapa", "Sampai rumah, terima kasih!"},
     .switches = {loop(30, "anim_1")},
     .events = {line(10, 0, 4), line(14, 1, 5), line(18, 2, 5), line(23, 3, 6), line(30, 4, 5),
                line(34, 5, 4), line(38, 6, 5), line(42, 7, 5), clear(55), end(63)},
     .animations = 2},
    {.class_name = "lagu_cicak",
     .folder = "cicak_didinding",
     .animation_file = "cicak_di_dinding_main.csb",
     .replay_event = "cicak",
     .scaled = false,
     .table = false,
     .lyrics = {"Cicak kecil di tembok, merayap pelan", "Nyamuk datang mendekat, hap! kenyang"},
     .switches = {loop(7, "anim_1"), loop(14, "anim_2"), once(15, "anim_3"), loop(22, "anim_0"),
                  loop(29, "anim_1"), loop(36, "anim_2"), once(37, "anim_3"), loop(44, "anim_1"),
                  loop(51, "anim_2"), once(52, "anim_3")},
     .events = {line(7, 0, 7), line(14, 1, 8), clear(22), line(29, 0, 7), line(36, 1, 7),
                line(44, 0, 7), line(51, 1, 7), end(60)},
     .animations = 4},
    {.class_name = "lagu_naik_kereta",
     .folder = "naik_kereta",
     .animation_file = "naik_kereta_main.csb",
     .replay_event = "naikkereta",
     .scaled = false,
     .table = false,
     .lyrics = {"Tut tut tut, kereta datang", "Ayo naik, cari tempat duduk",
                "Kereta melaju ke rumah nenek", "Lewat sawah", "Lewat gunung",
                "Jendela terbuka, angin bertiup", "Sampai tujuan, nenek menunggu"},
     .switches = {loop(14, "anim_1"), loop(37, "anim_0"), loop(44, "anim_1"), loop(69, "anim_0")},
     .events = {line(14, 0, 8), line(21, 1, 8), line(29, 2, 8), clear(37), line(44, 3, 4),
                line(48, 4, 4), line(52, 5, 8), line(59, 6, 8), end(69)},
     .animations = 2},
    {.class_name = "lagu_tekotek",
     .folder = "tekotek",
     .animation_file = "tek_kotek.csb",
     .replay_event = "tekotek",
     .scaled = false,
     .table = false,
     .lyrics = {"Tek kotek kotek, ayam berkotek", "Induk ayam duduk di sarang",
                "Telur retak satu per satu", "Anak ayam keluar, ciap ciap",
                "Berjalan beriring di belakang induk"},
     .switches = {loop(7, "anim_1"), loop(24, "anim_2"), loop(30, "anim_3"), loop(32, "anim_3"),
                  loop(39, "anim_4"), loop(42, "anim_0"), loop(50, "anim_1"), loop(66, "anim_4"),
                  loop(71, "anim_5"), loop(73, "anim_5"), loop(78, "anim_6")},
     .events = {line(7, 0, 9), line(16, 0, 9), line(24, 1, 9), line(32, 2, 10), clear(42),
                line(50, 0, 9), line(58, 0, 9), line(66, 3, 9), line(73, 4, 11), end(86)},
     .animations = 7},
    {.class_name = "lagu_balonku",
     .folder = "balonku_ada_lima",
     .animation_file = "balonku.csb",
     .replay_event = "balonku",
     .scaled = true,
     .table = true,
     .lyrics = {"Lima balon kupegang erat", "Merah, kuning, hijau dan biru",
                "Tertiup angin, dor! satu meletus", "Tinggal empat, kupegang erat"},
     .switches = {loop(6, "anim_1"), once(23, "anim_2"), loop(25, "anim_3"), loop(36, "anim_0"),
                  loop(43, "anim_1"), loop(60, "anim_2"), loop(62, "anim_3")},
     .events =
         chained({6, 8, 7, 8, 8, 7, 7, 8, 7, 10, 1}, {0, 1, 2, 3, kEmpty, 0, 1, 2, 3, kEmpty}),
     .animations = 4},
    {.class_name = "lagu_burung_kakak_tua",
     .folder = "burung_kakak_tua",
     .animation_file = "burung_kakak_tua.csb",
     .replay_event = "burungkakaktua",
     .scaled = false,
     .table = true,
     .lyrics = {"Burung kakak tua di jendela", "Bulunya hijau, kepalanya merah",
                "Pandai bicara, halo halo semua", "Nenek tersenyum, burung bernyanyi"},
     .switches = {loop(14, "anim_1"), once(20, "anim_2"), loop(31, "anim_3"), loop(47, "anim_1"),
                  loop(52, "anim_0")},
     .events = chained({10, 11, 10, 16, 17, 7}, {0, 1, 2, 3, kEmpty}),
     .animations = 4},
    {.class_name = "lagu_dua_mata_saya",
     .folder = "dua_mata_saya",
     .animation_file = "dua_mata_saya.csb",
     .replay_event = "duamatasaya",
     .scaled = false,
     .table = true,
     .lyrics = {"Dua mata untuk melihat", "Satu hidung untuk mencium", "Dua telinga mendengar",
                "Satu mulut untuk bicara"},
     .switches = {loop(8, "anim_1"), loop(15, "anim_2"), loop(21, "anim_1"), loop(35, "anim_0"),
                  loop(42, "anim_1"), loop(49, "anim_2"), loop(55, "anim_1"), loop(70, "anim_0")},
     .events = chained({7, 7, 7, 6, 8, 6, 7, 7, 6, 8, 3}, {0, 1, 2, 3, kEmpty, 0, 1, 2, 3, kEmpty}),
     .animations = 3},
    {.class_name = "lagu_naik_delman",
     .folder = "naik_delman",
     .animation_file = "naik_delman.csb",
     .replay_event = "naikdelman",
     .scaled = false,
     .table = true,
     .lyrics = {"Hari libur naik delman", "Kuda cokelat berlari", "Tak tik tuk bunyi sepatunya",
                "Pak kusir duduk di depan", "Keliling kampung bersama",
                "Senang hati sepanjang jalan"},
     .switches = {loop(10, "anim_1"), loop(41, "anim_0"), loop(52, "anim_1"), loop(95, "anim_0")},
     .events = chained({10, 6, 5, 5, 5, 6, 6, 10, 6, 5, 5, 5, 6, 6, 5, 5, 3},
                       {0, 1, 2, 3, 4, 5, kEmpty, 0, 1, 2, 3, 4, 5, 4, 5, kEmpty}),
     .animations = 2},
    {.class_name = "lagu_pelangi",
     .folder = "pelangi_pelangi",
     .animation_file = "pelangi.csb",
     .replay_event = "pelangi",
     .scaled = false,
     .table = true,
     .lyrics = {"Pelangi di langit biru", "Merah, jingga, kuning, hijau", "Biru, nila dan ungu",
                "Indah sekali warnamu"},
     .switches = {loop(5, "anim_1"), loop(20, "anim_2"), loop(26, "anim_1"), loop(33, "anim_0"),
                  loop(40, "anim_1"), loop(54, "anim_2"), loop(60, "anim_1"), loop(67, "anim_0")},
     .events = chained({6, 7, 7, 7, 7, 6, 7, 7, 7, 7, 4}, {0, 1, 2, 3, kEmpty, 0, 1, 2, 3, kEmpty}),
     .animations = 3},
    {.class_name = "lagu_topi_bundar",
     .folder = "topi_saya_bundar",
     .animation_file = "topi_bundar.csb",
     .replay_event = "topibundar",
     .scaled = true,
     .table = true,
     .lyrics = {"Topiku bundar, bundar sekali", "Kupakai ke taman, tertiup angin"},
     .switches = {loop(9, "anim_1"), once(20, "anim_2"), loop(31, "anim_3"), loop(41, "anim_1"),
                  loop(52, "anim_2")},
     .events = chained({9, 11, 11, 10, 10, 17, 1}, {0, 1, kEmpty, 0, 1, kEmpty}),
     .animations = 4},
}};

}  // namespace

// The array has internal linkage, so this span is the way in for other sources. The `extern`
// declaration in the header is what gives this `const` object external linkage.
const std::span<const Song> songs{kSongs};

// Compares whole names, with case, in table order; a linear scan is enough for twelve entries. The
// pointer leads into the static table, so the caller doesn't own it and must not free it.
const Song* find_song(std::string_view class_name) {
    // Has to loop by reference: with a copy, the returned address would be that of a loop variable
    // that is gone after the return.
    for (const Song& s : kSongs)
        if (s.class_name == class_name) return &s;
    return nullptr;
}

}  // namespace catalog
