/*
 * Supplies the material tables of the memory, matching and spelling games, and turns a flashcard
 * origin into the stretch of spelling words that belongs to it. Materials and words are addressed
 * by their place in a table, so the order of rows is part of the data. The three spans at the end
 * expose the tables, and spelling_range returns indices into spelling_words. Its numbers are
 * written by hand and must be kept in step with the word table: a word added or removed in one
 * topic moves every topic after it.
 */
#include "catalog/quiz_games.hpp"

namespace catalog {

namespace {

// A row's place is its material number, and two constants in the header rely on it:
// memory_arabic_letters is 7, the place of hijaiyah, and memory_random_materials is 12, which ends
// the random draw after transportasi at 11. A row inserted earlier would shift both. The picture
// number is the last one, not a count: angka has 10, so its pictures run from 0 to 10 and there
// are eleven.
constexpr MemoryMaterial memory[] = {
    {"anggota_tubuh", 16, 0.5f, 0.34f},
    {"angka", 10, 0.5f, 0.27f},
    {"benda", 42, 0.8f, 0.45f},
    {"bentuk", 14, 0.5f, 0.35f},
    {"buah", 26, 0.4f, 0.25f},
    {"elektronik", 24, 0.45f, 0.3f},
    {"hewan", 93, 0.5f, 0.3f},
    {"hijaiyah", 27, 0.7f, 0.4f},
    {"huruf", 25, 0.55f, 0.36f},
    {"sayur", 24, 0.5f, 0.25f},
    {"warna", 9, 0.5f, 0.3f},
    {"transportasi", 22, 0.35f, 0.25f},
    // No opener passes these and the random draw stops short of them.
    {"tata_surya", 8, 0.5f, 0.3f},
    {"keluarga", 8, 0.5f, 0.3f},
    {"profesi", 9, 0.5f, 0.3f},
    {"rambu", 9, 0.5f, 0.3f},
};

// The numbering is not that of the memory table, because hijaiyah and huruf are absent here: sayur
// is 7 in this table and 9 in that one, transportasi 9 and 11. The second value is a count, where
// the memory table has a last number, so angka has 11 here and 10 there for the same eleven. The
// two need not agree, though: hewan has 74 items here and 94 pictures there.
constexpr MatchingMaterial matching[] = {
    {"anggota_tubuh", 17, 0.6f}, {"angka", 11, 0.6f}, {"benda", 19, 0.8f},
    {"bentuk", 11, 0.6f},        {"buah", 22, 0.5f},  {"elektronik", 19, 0.55f},
    {"hewan", 74, 0.41f},        {"sayur", 21, 0.5f}, {"warna", 10, 0.6f},
    {"transportasi", 13, 0.4f},
};

// In topic order; a word's index is its place here.
constexpr SpellingWord words[] = {
    // hewan: from 0
    {"domba", "hewan", 1, 0.35f},
    {"flamingo", "hewan", 2, 0.35f},
    {"gajah", "hewan", 3, 0.35f},
    {"iguana", "hewan", 4, 0.35f},
    {"jerapah", "hewan", 6, 0.35f},
    {"kerbau", "hewan", 7, 0.35f},
    {"kalkun", "hewan", 8, 0.35f},
    {"bebek", "hewan", 10, 0.35f},
    {"angsa", "hewan", 11, 0.35f},
    {"babi", "hewan", 12, 0.35f},
    {"anjing", "hewan", 13, 0.35f},
    {"kucing", "hewan", 14, 0.35f},
    {"badak", "hewan", 15, 0.35f},
    {"banteng", "hewan", 16, 0.35f},
    {"kadal", "hewan", 17, 0.35f},
    {"ular", "hewan", 18, 0.35f},
    {"bangau", "hewan", 19, 0.35f},
    {"beruang", "hewan", 20, 0.35f},
    {"kanguru", "hewan", 21, 0.35f},
    {"unta", "hewan", 22, 0.35f},
    {"cecak", "hewan", 23, 0.35f},
    {"harimau", "hewan", 25, 0.35f},
    {"kelinci", "hewan", 26, 0.35f},
    {"keledai", "hewan", 27, 0.35f},
    {"ulat", "hewan", 28, 0.35f},
    {"semut", "hewan", 29, 0.35f},
    {"zebra", "hewan", 30, 0.35f},
    {"kuda", "hewan", 31, 0.35f},
    {"tikus", "hewan", 32, 0.35f},
    {"sapi", "hewan", 33, 0.35f},
    {"serigala", "hewan", 34, 0.35f},
    {"tupai", "hewan", 35, 0.35f},
    {"rakun", "hewan", 36, 0.35f},
    {"rusa", "hewan", 37, 0.35f},
    {"rubah", "hewan", 38, 0.35f},
    {"monyet", "hewan", 39, 0.35f},
    {"panda", "hewan", 40, 0.35f},
    {"koala", "hewan", 41, 0.35f},
    {"komodo", "hewan", 42, 0.35f},
    {"kecoak", "hewan", 43, 0.35f},
    {"bunglon", "hewan", 44, 0.35f},
    {"landak", "hewan", 46, 0.35f},
    {"gorila", "hewan", 47, 0.35f},
    {"hamster", "hewan", 48, 0.35f},
    {"singa", "hewan", 49, 0.35f},
    {"kambing", "hewan", 50, 0.35f},
    {"penguin", "hewan", 51, 0.35f},
    {"hiu", "hewan", 53, 0.35f},
    {"udang", "hewan", 55, 0.35f},
    {"lobster", "hewan", 59, 0.35f},
    {"dugong", "hewan", 60, 0.35f},
    {"ikan", "hewan", 61, 0.35f},
    {"paus", "hewan", 66, 0.35f},
    {"kerang", "hewan", 67, 0.35f},
    {"walrus", "hewan", 68, 0.35f},
    {"kepiting", "hewan", 69, 0.35f},
    {"gurita", "hewan", 70, 0.35f},
    {"merpati", "hewan", 71, 0.35f},
    {"gagak", "hewan", 74, 0.35f},
    {"belalang", "hewan", 75, 0.35f},
    {"nyamuk", "hewan", 76, 0.35f},
    {"kepik", "hewan", 77, 0.35f},
    {"kumbang", "hewan", 78, 0.35f},
    {"lebah", "hewan", 79, 0.35f},
    {"elang", "hewan", 81, 0.35f},
    {"lalat", "hewan", 86, 0.35f},
    {"capung", "hewan", 87, 0.35f},
    {"buaya", "hewan", 88, 0.35f},
    {"penyu", "hewan", 89, 0.35f},
    {"katak", "hewan", 91, 0.35f},
    {"siput", "hewan", 93, 0.35f},
    // benda: from 71
    {"buku", "benda", 0, 0.8f},
    {"bangku", "benda", 2, 0.8f},
    {"kapur", "benda", 3, 0.8f},
    {"meja", "benda", 4, 0.8f},
    {"tas", "benda", 5, 0.8f},
    {"penghapus", "benda", 6, 0.8f},
    {"pena", "benda", 7, 0.8f},
    {"pensil", "benda", 8, 0.8f},
    {"penggaris", "benda", 9, 0.8f},
    {"sendok", "benda", 10, 0.8f},
    {"garpu", "benda", 11, 0.8f},
    {"teko", "benda", 12, 0.8f},
    {"sapu", "benda", 13, 0.8f},
    {"wastafel", "benda", 15, 0.8f},
    {"gelas", "benda", 17, 0.8f},
    {"pisau", "benda", 18, 0.8f},
    {"piring", "benda", 19, 0.8f},
    {"kompor", "benda", 20, 0.8f},
    {"ember", "benda", 24, 0.8f},
    {"gayung", "benda", 25, 0.8f},
    {"kloset", "benda", 27, 0.8f},
    {"handuk", "benda", 28, 0.8f},
    {"bantal", "benda", 29, 0.8f},
    {"selimut", "benda", 30, 0.8f},
    {"ranjang", "benda", 31, 0.8f},
    {"kasur", "benda", 32, 0.8f},
    {"cermin", "benda", 34, 0.8f},
    {"jendela", "benda", 35, 0.8f},
    {"pintu", "benda", 37, 0.8f},
    {"meja", "benda", 38, 0.8f},
    {"sofa", "benda", 39, 0.8f},
    {"karpet", "benda", 41, 0.8f},
    {"kursi", "benda", 42, 0.8f},
    // buah: from 104
    {"alpukat", "buah", 0, 0.5f},
    {"anggur", "buah", 1, 0.5f},
    {"apel", "buah", 2, 0.5f},
    {"arbei", "buah", 3, 0.5f},
    {"asam", "buah", 4, 0.5f},
    {"belimbing", "buah", 5, 0.5f},
    {"ceri", "buah", 6, 0.5f},
    {"duku", "buah", 7, 0.5f},
    {"durian", "buah", 8, 0.5f},
    {"jeruk", "buah", 11, 0.5f},
    {"lemon", "buah", 15, 0.5f},
    {"mangga", "buah", 16, 0.5f},
    {"manggis", "buah", 17, 0.5f},
    {"markisa", "buah", 18, 0.5f},
    {"melon", "buah", 19, 0.5f},
    {"nanas", "buah", 20, 0.5f},
    {"pepaya", "buah", 21, 0.5f},
    {"pir", "buah", 22, 0.5f},
    {"pisang", "buah", 23, 0.5f},
    {"salak", "buah", 24, 0.5f},
    {"semangka", "buah", 25, 0.5f},
    {"stroberi", "buah", 26, 0.5f},
    // sayur: from 126
    {"bayam", "sayur", 2, 0.5f},
    {"brokoli", "sayur", 3, 0.5f},
    {"buncis", "sayur", 4, 0.5f},
    {"genjer", "sayur", 5, 0.5f},
    {"kubis", "sayur", 6, 0.5f},
    {"jamur", "sayur", 7, 0.5f},
    {"kangkung", "sayur", 9, 0.5f},
    {"kemangi", "sayur", 10, 0.5f},
    {"kenikir", "sayur", 11, 0.5f},
    {"kentang", "sayur", 12, 0.5f},
    {"labu", "sayur", 13, 0.5f},
    {"mentimun", "sayur", 14, 0.5f},
    {"pare", "sayur", 15, 0.5f},
    {"petai", "sayur", 16, 0.5f},
    {"sawi", "sayur", 17, 0.5f},
    {"seledri", "sayur", 18, 0.5f},
    {"terung", "sayur", 19, 0.5f},
    {"taoge", "sayur", 20, 0.5f},
    {"tomat", "sayur", 21, 0.5f},
    {"wortel", "sayur", 22, 0.5f},
    {"cabai", "sayur", 23, 0.5f},
    // transportasi: from 147
    {"kapal", "transportasi", 1, 0.4f},
    {"sampan", "transportasi", 3, 0.4f},
    {"becak", "transportasi", 6, 0.4f},
    {"bus", "transportasi", 7, 0.4f},
    {"delman", "transportasi", 8, 0.4f},
    {"mobil", "transportasi", 10, 0.4f},
    {"sepeda", "transportasi", 11, 0.4f},
    {"motor", "transportasi", 12, 0.4f},
    {"truk", "transportasi", 14, 0.4f},
    {"zeplin", "transportasi", 22, 0.4f},
    // anggota_tubuh: from 157; the upper arm (9) is two words, which spelling cannot lay out
    {"rambut", "anggota_tubuh", 0, 0.45f},
    {"gigi", "anggota_tubuh", 1, 0.45f},
    {"lidah", "anggota_tubuh", 2, 0.45f},
    {"leher", "anggota_tubuh", 3, 0.45f},
    {"mulut", "anggota_tubuh", 4, 0.45f},
    {"telinga", "anggota_tubuh", 5, 0.45f},
    {"mata", "anggota_tubuh", 6, 0.45f},
    {"alis", "anggota_tubuh", 7, 0.45f},
    {"pundak", "anggota_tubuh", 8, 0.45f},
    {"dada", "anggota_tubuh", 10, 0.45f},
    {"perut", "anggota_tubuh", 11, 0.45f},
    {"lengan", "anggota_tubuh", 13, 0.45f},
    {"paha", "anggota_tubuh", 14, 0.45f},
    {"betis", "anggota_tubuh", 15, 0.45f},
    // warna: from 171
    {"merah", "warna", 0, 0.45f},
    {"kuning", "warna", 1, 0.45f},
    {"biru", "warna", 2, 0.45f},
    {"hijau", "warna", 3, 0.45f},
    {"cokelat", "warna", 4, 0.45f},
    {"ungu", "warna", 6, 0.45f},
    {"jingga", "warna", 7, 0.45f},
    {"putih", "warna", 8, 0.45f},
    {"hitam", "warna", 9, 0.45f},
    // angka: from 180
    {"nol", "angka", 0, 0.5f},
    {"satu", "angka", 1, 0.5f},
    {"dua", "angka", 2, 0.5f},
    {"tiga", "angka", 3, 0.5f},
    {"empat", "angka", 4, 0.5f},
    {"lima", "angka", 5, 0.5f},
    {"enam", "angka", 6, 0.5f},
    {"tujuh", "angka", 7, 0.5f},
    {"delapan", "angka", 8, 0.5f},
    {"sembilan", "angka", 9, 0.5f},
};

}  // namespace

// The size comes from the rows, so the span grows with the table, but the limit of the random draw
// in the header does not.
const std::span<const MemoryMaterial> memory_materials{memory};
const std::span<const MatchingMaterial> matching_materials{matching};
// An index into this span is not the item number: "domba" is at index 0 with item 1, and item
// numbers skip wherever a picture has no word here. Nor is the word a unique key, since "meja"
// stands twice under benda, as items 4 and 38. Folder and item together tell such entries apart.
const std::span<const SpellingWord> spelling_words{words};

// Both ends of the returned range are included, so it holds last - first + 1 words: origin 1 gives
// 104 to 125, which is 22 words. The range is not filtered by length. Origin 6, for instance,
// still covers "penghapus" with its nine letters, so the limit spelling_too_long has to be applied
// to the word that is picked.
WordRange spelling_range(int origin) {
    switch (origin) {
        // Origins have their own order, unrelated to that of the word table: buah is origin 1 but
        // the third topic in the table, and hewan, the first topic, is origin 4. If buah gained
        // one word, this range would become 104 to 126 and the ranges of sayur, transportasi,
        // anggota_tubuh, warna and angka would all move up by one.
        case 1:
            return {104, 125};
        case 2:
            return {126, 146};
        case 3:
            return {147, 156};
        // hewan opens the table, so its first index stays 0 whatever happens to the other topics;
        // its last index, 70, is one below the start of benda.
        case 4:
            return {0, 70};
        case 5:
            return {157, 170};
        // Body parts: 157 to 170 is 14 words, although their item numbers run up to 15, because
        // items 9 and 12 have no word in the table.
        case 6:
            return {71, 103};
        case 7:
            return {171, 179};
        // The origins jump from 7 to 11 here; 8, 9 and 10 have no case of their own and get the
        // whole table.
        case 11:
            return {180, 189};
        // Zero, negative and unlisted origins end up here too, so the function has no error result
        // and the range is never empty.
        default:
            // The last index is the table's size less one, 190 words giving 189. It is a literal,
            // so it has to grow together with the end of the angka range when words are added.
            return {0, 189};
    }
}

}  // namespace catalog
