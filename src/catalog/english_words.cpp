/*
 * Holds the vocabulary lesson's content as constant tables and hands it out by category number.
 * Each card array becomes a span in one row of `table`, beside its voice folder, picture pattern
 * and scales, and english_category() returns a reference to that row, so a caller goes from
 * category to card to file name without copying anything. Cards reach their pictures in two ways:
 * by an explicit number into a recognition topic's list, or by their own position where that
 * number stays -1. All the data has static storage, so the references and spans stay valid for the
 * whole run and no setup call is needed.
 */
#include "catalog/english_words.hpp"

namespace catalog {

namespace {

// The body-part lesson's cards, in the body-part topic's order; voices named by the card.
constexpr EnglishCard body[] = {
    {"0_ing", "hair", "rambut"},
    {"1_ing", "teeth", "gigi"},
    {"2_ing", "tongue", "lidah"},
    {"3_ing", "neck", "leher"},
    {"4_ing", "mouth", "mulut"},
    {"5_ing", "ear", "telinga"},
    {"6_ing", "eye", "mata"},
    {"7_ing", "eyebrow", "alis"},
    {"8_ing", "shoulder", "pundak"},
    {"9_ing", "upper arm", "lengan atas"},
    {"10_ing", "chest", "dada"},
    {"11_ing", "stomach", "perut"},
    {"12_ing", "fingers", "jari tangan"},
    {"13_ing", "arm", "lengan"},
    {"14_ing", "thigh", "paha"},
    {"15_ing", "calf", "betis"},
    {"16_ing", "toes", "jari kaki"},
};

// The last field is the fruit's index in the "buah" topic's 27 names; 3, 4, 12 and 14 have no card
// here, which leaves 23. After the first gap, position and number part: "kelapa" is card 10 but
// shows buah/belajar/objek/13.png, and its voice is sfx/voice/b_inggris/buah/kelapa.mp3. A name
// inserted into the topic's list would shift these numbers.
constexpr EnglishCard fruit[] = {
    {"alpukat", "avocado", "alpukat", 0},
    {"anggur", "grapes", "anggur", 1},
    {"apel", "apple", "apel", 2},
    {"belimbing", "star fruit", "belimbing", 5},
    {"ceri", "cherry", "ceri", 6},
    {"duku", "langsat", "duku", 7},
    {"durian", "durian", "durian", 8},
    {"jambu_air", "water apple", "jambu air", 9},
    {"jambu_mete", "cashew fruit", "jambu mete", 10},
    {"jeruk", "orange", "jeruk", 11},
    {"kelapa", "coconut", "kelapa", 13},
    {"lemon", "lemon", "lemon", 15},
    {"mangga", "mango", "mangga", 16},
    {"manggis", "mangosteen", "manggis", 17},
    {"markisa", "passion fruit", "markisa", 18},
    {"melon", "melon", "melon", 19},
    {"nanas", "pineapple", "nanas", 20},
    {"pepaya", "papaya", "pepaya", 21},
    {"pir", "pear", "pir", 22},
    {"pisang", "banana", "pisang", 23},
    {"salak", "snake fruit", "salak", 24},
    {"semangka", "watermelon", "semangka", 25},
    {"stroberi", "strawberry", "stroberi", 26},
};

// Numbers follow the "sayur" topic and skip 4 and 9 of its 25. Position matters as well, because
// scl_obj_2 has one factor per card in this order: adding, removing or moving a card needs the
// same change there. Key and meaning may be spelled apart, as in "tauge" and "taoge", since the
// key has to match a file and the meaning is for reading.
constexpr EnglishCard vegetables[] = {
    {"bawang_merah", "shallot", "bawang merah", 0},
    {"bawang_putih", "garlic", "bawang putih", 1},
    {"bayam", "spinach", "bayam", 2},
    {"brokoli", "broccoli", "brokoli", 3},
    {"genjer", "yellow velvetleaf", "genjer", 5},
    {"kubis", "cabbage", "kubis", 6},
    {"jamur", "mushroom", "jamur", 7},
    {"kacang_panjang", "long bean", "kacang panjang", 8},
    {"kemangi", "lemon basil", "kemangi", 10},
    {"kenikir", "cosmos leaves", "kenikir", 11},
    {"kentang", "potato", "kentang", 12},
    {"labu", "pumpkin", "labu", 13},
    {"mentimun", "cucumber", "mentimun", 14},
    {"pare", "bitter melon", "pare", 15},
    {"petai", "stink bean", "petai", 16},
    {"sawi", "mustard greens", "sawi", 17},
    {"seledri", "celery", "seledri", 18},
    {"terung", "eggplant", "terung", 19},
    {"tauge", "bean sprouts", "taoge", 20},
    {"tomat", "tomato", "tomat", 21},
    {"wortel", "carrot", "wortel", 22},
    {"cabai", "chili", "cabai", 23},
    {"cabai_merah", "red chili", "cabai merah", 24},
};

// The order is not that of the "hewan" topic, so the number is given for every card: "hiu" is card
// 0 but picture 53. "siput" uses 93, one past the topic's 93 cards, so a range check on these
// numbers has to go by the topic's 94 names and not by its card count. Position picks the factor
// in scl_obj_3, so the two lists change together.
constexpr EnglishCard animals[] = {
    {"hiu", "shark", "hiu", 53},
    {"ikan", "fish", "ikan", 61},
    {"lumba_lumba", "dolphin", "lumba-lumba", 63},
    {"singa_laut", "sea lion", "singa laut", 64},
    {"bintang_laut", "starfish", "bintang laut", 62},
    {"cumi_cumi", "squid", "cumi-cumi", 58},
    {"dugong", "dugong", "dugong", 60},
    {"gurita", "octopus", "gurita", 70},
    {"kepiting", "crab", "kepiting", 69},
    {"kerang", "clam", "kerang", 67},
    {"kuda_laut", "seahorse", "kuda laut", 54},
    {"lobster", "lobster", "lobster", 59},
    {"paus", "whale", "paus", 66},
    {"anjing_laut", "seal", "anjing laut", 52},
    {"ubur_ubur", "jellyfish", "ubur-ubur", 65},
    {"udang", "shrimp", "udang", 55},
    {"buaya", "crocodile", "buaya", 88},
    {"katak", "frog", "katak", 91},
    {"penyu", "sea turtle", "penyu", 89},
    {"siput", "snail", "siput", 93},
    {"angsa", "goose", "angsa", 11},
    {"anjing", "dog", "anjing", 13},
    {"ayam_jantan", "rooster", "ayam jantan", 9},
    // The hen's voice file is named with a space before its extension.
    {"ayam_betina ", "hen", "ayam betina", 24},
    {"babi", "pig", "babi", 12},
    {"badak", "rhinoceros", "badak", 15},
    {"banteng", "wild bull", "banteng", 16},
    {"cicak", "house lizard", "cecak", 23},
    {"gajah", "elephant", "gajah", 3},
    {"gorila", "gorilla", "gorila", 47},
    {"harimau", "tiger", "harimau", 25},
    {"jerapah", "giraffe", "jerapah", 6},
    {"kadal", "lizard", "kadal", 17},
    {"kambing", "goat", "kambing", 50},
    {"kangguru", "kangaroo", "kanguru", 21},
    {"kelinci", "rabbit", "kelinci", 26},
    {"kerbau", "water buffalo", "kerbau", 7},
    {"koala", "koala", "koala", 41},
    {"kucing", "cat", "kucing", 14},
    {"kuda", "horse", "kuda", 31},
    {"panda", "panda", "panda", 40},
    {"pinguin", "penguin", "penguin", 51},
    {"rusa", "deer", "rusa", 37},
    {"sapi", "cow", "sapi", 33},
    {"singa", "lion", "singa", 49},
    {"tikus", "mouse", "tikus", 32},
    {"ular", "snake", "ular", 18},
    {"unta", "camel", "unta", 22},
    {"zebra", "zebra", "zebra", 30},
    {"burung", "pigeon", "burung merpati", 71},
    {"elang", "eagle", "elang", 81},
    {"kupu_kupu", "butterfly", "kupu-kupu", 82},
    {"lebah", "bee", "lebah", 79},
    {"capung", "dragonfly", "capung", 87},
    {"gagak", "crow", "gagak", 74},
    {"kelelawar", "bat", "kelelawar", 80},
    {"kepik", "ladybug", "kepik", 77},
};

// Card 1 takes picture 43, the second "papan tulis" at the end of the "benda" names, and not
// picture 1. Picture 4, the first of the two called "meja", has no card, so from card 4 on the
// number is the position plus one: "tas_sekolah" is card 4 with picture 5, and "kursi" is card 41
// with picture 42.
constexpr EnglishCard objects[] = {
    {"buku", "book", "buku", 0},
    {"papan_tulis", "blackboard", "papan tulis", 43},
    {"bangku", "bench", "bangku", 2},
    {"kapur", "chalk", "kapur", 3},
    {"tas_sekolah", "school bag", "tas sekolah", 5},
    {"penghapus", "eraser", "penghapus", 6},
    {"pena", "pen", "pena", 7},
    {"pensil", "pencil", "pensil", 8},
    {"penggaris", "ruler", "penggaris", 9},
    {"sendok", "spoon", "sendok", 10},
    {"garpu", "fork", "garpu", 11},
    {"teko", "teapot", "teko", 12},
    {"sapu", "broom", "sapu", 13},
    {"lemari_es", "refrigerator", "lemari es", 14},
    {"wastafel", "sink", "wastafel", 15},
    {"meja_makan", "dining table", "meja makan", 16},
    {"gelas", "glass", "gelas", 17},
    {"pisau", "knife", "pisau", 18},
    {"piring", "plate", "piring", 19},
    {"kompor", "stove", "kompor", 20},
    {"sapu_tangan", "handkerchief", "sapu tangan", 21},
    {"tempat_sampah", "trash can", "tempat sampah", 22},
    {"bak_mandi", "bathtub", "bak mandi", 23},
    {"ember", "bucket", "ember", 24},
    {"gayung", "water dipper", "gayung", 25},
    {"keran_air", "water tap", "keran air", 26},
    {"kloset", "toilet", "kloset", 27},
    {"handuk", "towel", "handuk", 28},
    {"bantal", "pillow", "bantal", 29},
    {"selimut", "blanket", "selimut", 30},
    {"ranjang", "bed", "ranjang", 31},
    {"kasur", "mattress", "kasur", 32},
    {"lemari_baju", "wardrobe", "lemari baju", 33},
    {"cermin", "mirror", "cermin", 34},
    {"jendela", "window", "jendela", 35},
    {"kipas_angin", "fan", "kipas angin", 36},
    {"pintu", "door", "pintu", 37},
    {"meja", "table", "meja", 38},
    {"sofa", "sofa", "sofa", 39},
    {"vas_bunga", "flower vase", "vas bunga", 40},
    {"karpet", "carpet", "karpet", 41},
    {"kursi", "chair", "kursi", 42},
};

// Without numbers the position is the picture: "topi", card 5, shows pakaian/5.png. The same
// position picks its factor in scl_obj_5, so a reorder touches the picture files and the scales
// too. "tas_sekolah" is also a key among the things, but the voice folder differs, so the two
// cards name two separate files.
constexpr EnglishCard clothes[] = {
    {"baju_kaos", "T-shirt", "baju kaus"},
    {"kemeja", "shirt", "kemeja"},
    {"dasi", "tie", "dasi"},
    {"celana", "trousers", "celana"},
    {"sabuk", "belt", "sabuk"},
    {"topi", "hat", "topi"},
    {"sepatu", "shoes", "sepatu"},
    {"kaos_kaki", "socks", "kaus kaki"},
    {"tas_sekolah", "school bag", "tas sekolah"},
};

// The numbers equal the positions, 0 to 22, yet being written out they let a card move without
// changing its picture. The key serves the voice file alone: "bis" is the key of the card whose
// meaning reads "bus".
constexpr EnglishCard vehicles[] = {
    {"banana_boat", "banana boat", "banana boat", 0},
    {"kapal", "ship", "kapal", 1},
    {"kapal_selam", "submarine", "kapal selam", 2},
    {"sampan", "canoe", "sampan", 3},
    {"jet_ski", "motorboat", "perahu motor", 4},
    {"bajaj", "auto rickshaw", "bajaj", 5},
    {"becak", "pedicab", "becak", 6},
    {"bis", "bus", "bus", 7},
    {"delman", "horse cart", "delman", 8},
    {"kereta_api", "train", "kereta api", 9},
    {"mobil", "car", "mobil", 10},
    {"sepeda", "bicycle", "sepeda", 11},
    {"motor", "motorcycle", "motor", 12},
    {"taksi", "taxi", "taksi", 13},
    {"truk", "truck", "truk", 14},
    {"balon_udara", "hot air balloon", "balon udara", 15},
    {"biplane", "biplane", "pesawat bersayap ganda", 16},
    {"helikopter", "helicopter", "helikopter", 17},
    {"paralayang", "paraglider", "paralayang", 18},
    {"pesawat_ulang_aling", "space shuttle", "pesawat ulang-alik", 19},
    {"pesawat_luar_angkasa", "spaceship", "pesawat luar angkasa", 20},
    {"pesawat_terbang", "airplane", "pesawat terbang", 21},
    {"zeplin", "airship", "zeppelin", 22},
};

// Position is the picture number, so the order has to stay that of the "warna" topic: "jingga" is
// 7 in both. Keys are literal file names and not made from the meaning: "coklat" stands beside
// "cokelat", and "abu-abu" keeps its hyphen where other keys have underscores.
constexpr EnglishCard colours[] = {
    {"merah", "red", "merah"},   {"kuning", "yellow", "kuning"}, {"biru", "blue", "biru"},
    {"hijau", "green", "hijau"}, {"coklat", "brown", "cokelat"}, {"abu-abu", "grey", "abu-abu"},
    {"ungu", "purple", "ungu"},  {"jingga", "orange", "jingga"}, {"putih", "white", "putih"},
    {"hitam", "black", "hitam"},
};

// Fifteen cards whose position is the picture number in the "bentuk" folder: "hati", card 3, shows
// bentuk/belajar/objek/3.png. Moving a card here without renumbering the pictures would put the
// wrong shape beside the word.
constexpr EnglishCard shapes[] = {
    {"persegi", "square", "persegi"},
    {"lingkaran", "circle", "lingkaran"},
    {"persegi_panjang", "rectangle", "persegi panjang"},
    {"hati", "heart", "hati"},
    {"segi_tiga", "triangle", "segitiga"},
    {"belah_ketupat", "rhombus", "belah ketupat"},
    {"segi_lima", "pentagon", "segi lima"},
    {"segi_enam", "hexagon", "segi enam"},
    {"segi_delapan", "octagon", "segi delapan"},
    {"oval", "oval", "oval"},
    {"jajar_genjang", "parallelogram", "jajaran genjang"},
    {"trapesium", "trapezoid", "trapesium"},
    {"panah", "arrow", "panah"},
    {"bintang", "star", "bintang"},
    {"bulan", "crescent", "bulan sabit"},
};

// The cards run in their own order, so the numbers lead back to the "keluarga" topic's. By
// position "ibu", card 0, would show picture 0, the grandfather; its 3 gives the mother. The
// topic's entries 8 and 9, "sepupu" and "kamu", have no card here.
constexpr EnglishCard family[] = {
    {"ibu", "mother", "ibu", 3},
    {"ayah", "father", "ayah", 2},
    {"nenek", "grandmother", "nenek", 1},
    {"kakek", "grandfather", "kakek", 0},
    {"bibi", "aunt", "bibi", 7},
    {"paman", "uncle", "paman", 6},
    {"saudara_pr", "sister", "saudara perempuan", 5},
    {"saudara_lk", "brother", "saudara laki-laki", 4},
};

// The position does double duty: it numbers the small-letter picture and picks the tile's place in
// pos_alfabet. "c" is 2 in both, so the list has to stay complete and in alphabetical order.
constexpr EnglishCard letters[] = {
    {"a", "a", "a"}, {"b", "b", "b"}, {"c", "c", "c"}, {"d", "d", "d"}, {"e", "e", "e"},
    {"f", "f", "f"}, {"g", "g", "g"}, {"h", "h", "h"}, {"i", "i", "i"}, {"j", "j", "j"},
    {"k", "k", "k"}, {"l", "l", "l"}, {"m", "m", "m"}, {"n", "n", "n"}, {"o", "o", "o"},
    {"p", "p", "p"}, {"q", "q", "q"}, {"r", "r", "r"}, {"s", "s", "s"}, {"t", "t", "t"},
    {"u", "u", "u"}, {"v", "v", "v"}, {"w", "w", "w"}, {"x", "x", "x"}, {"y", "y", "y"},
    {"z", "z", "z"},
};

// Position, value and picture number are the same: "tujuh" is card 7 and shows
// angka/belajar/objek/7.png. These are the first eleven of the "angka" topic's 51 numbers, so the
// list can grow only at its end without breaking that match.
constexpr EnglishCard numbers[] = {
    {"nol", "zero", "nol"},          {"satu", "one", "satu"},
    {"dua", "two", "dua"},           {"tiga", "three", "tiga"},
    {"empat", "four", "empat"},      {"lima", "five", "lima"},
    {"enam", "six", "enam"},         {"tujuh", "seven", "tujuh"},
    {"delapan", "eight", "delapan"}, {"sembilan", "nine", "sembilan"},
    {"sepuluh", "ten", "sepuluh"},
};

// Runs from Monday at 0 to Sunday at 6, unlike the C library's tm_wday, where Sunday is 0. Keys
// are lower case while the shown words have capitals, so a file name cannot be taken from the
// meaning.
constexpr EnglishCard days[] = {
    {"senin", "Monday", "Senin"},   {"selasa", "Tuesday", "Selasa"}, {"rabu", "Wednesday", "Rabu"},
    {"kamis", "Thursday", "Kamis"}, {"juamat", "Friday", "Jumat"},   {"sabtu", "Saturday", "Sabtu"},
    {"minggu", "Sunday", "Minggu"},
};

// Calendar order from 0, so "Mei" is card 4 and "Desember" card 11. The category has no strip and
// no pictures of its own to keep in step with this order.
constexpr EnglishCard months[] = {
    {"januari", "January", "Januari"},
    {"februari", "February", "Februari"},
    {"maret", "March", "Maret"},
    {"april", "April", "April"},
    {"mei", "May", "Mei"},
    {"juni", "June", "Juni"},
    {"juli", "July", "Juli"},
    {"agustus", "August", "Agustus"},
    {"september", "September", "September"},
    {"oktober", "October", "Oktober"},
    {"november", "November", "November"},
    {"desember", "December", "Desember"},
};

// Things a child does: silent text cards.
constexpr EnglishCard verbs[] = {
    {"", "eat", "makan"},       {"", "drink", "minum"},          {"", "sleep", "tidur"},
    {"", "run", "berlari"},     {"", "walk", "berjalan"},        {"", "jump", "melompat"},
    {"", "sit", "duduk"},       {"", "stand", "berdiri"},        {"", "read", "membaca"},
    {"", "write", "menulis"},   {"", "draw", "menggambar"},      {"", "sing", "bernyanyi"},
    {"", "dance", "menari"},    {"", "play", "bermain"},         {"", "swim", "berenang"},
    {"", "cook", "memasak"},    {"", "wash", "mencuci"},         {"", "open", "membuka"},
    {"", "close", "menutup"},   {"", "look", "melihat"},         {"", "listen", "mendengar"},
    {"", "speak", "berbicara"}, {"", "cry", "menangis"},         {"", "laugh", "tertawa"},
    {"", "smile", "tersenyum"}, {"", "clap", "bertepuk tangan"}, {"", "throw", "melempar"},
    {"", "catch", "menangkap"}, {"", "push", "mendorong"},       {"", "pull", "menarik"},
    {"", "climb", "memanjat"},  {"", "ride", "mengendarai"},     {"", "fly", "terbang"},
    {"", "sweep", "menyapu"},   {"", "brush", "menyikat"},       {"", "bathe", "mandi"},
};

// One factor for each of the 23 vegetable cards, counted by card and not by picture number.
// Element 15, 0.6, belongs to "sawi", which is card 15 but picture 17; indexing by picture would
// give it 0.7, and "cabai_merah" with 24 would read past the end.
constexpr float scl_obj_2[] = {0.85f, 0.7f, 0.8f, 0.7f, 0.8f, 0.7f, 0.7f, 0.7f,
                               0.8f,  0.7f, 0.8f, 0.7f, 0.7f, 0.7f, 0.7f, 0.6f,
                               0.7f,  0.7f, 0.8f, 0.7f, 0.7f, 0.7f, 0.7f};
// One factor for each of the 57 animal cards, again by card position. The picture numbers go up to
// 93 and cannot index this array: "siput" is card 19, so its factor is element 19, which is 1.
constexpr float scl_obj_3[] = {
    0.8f, 0.9f, 1,    0.8f, 1,    1,    0.8f, 0.9f, 0.8f, 1,    0.9f, 0.9f, 0.9f, 0.9f, 1,
    0.9f, 0.8f, 0.9f, 0.9f, 1,    1,    0.9f, 1,    0.9f, 0.8f, 0.8f, 0.9f, 1,    0.9f, 1,
    0.8f, 0.9f, 0.9f, 0.8f, 0.9f, 0.9f, 0.8f, 1,    0.8f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.8f,
    0.8f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 1,    1,    1,    0.9f, 0.9f, 1};
// The nine clothes' factors by card position, from "baju_kaos" at 0.7 to "tas_sekolah" at 0.6;
// "topi", element 5, is the one kept at full size.
constexpr float scl_obj_5[] = {0.7f, 0.7f, 0.7f, 0.7f, 0.9f, 1, 0.7f, 0.8f, 0.6f};

using S = EnglishStrip;
// The row number is the category number, so rows cannot be reordered freely: Letters has to stay
// at 10, where pos_alfabet is used. One row too many fails to compile, but one too few would leave
// a zeroed last row with no cards and scale 0. A scales span takes the place of the single
// `scale`, and nothing checks that its length equals the number of cards. Categories with `rows`
// hold 23 to 57 cards and shrink their tiles to between 0.35 and 0.7; those with `row` hold 8 to
// 15 and keep tiles at 1.
const std::array<EnglishCategory, english_categories> table{{
    {"Body", "tubuh", "", body, {}, 1, S::none, 1},
    {"Fruit", "buah", "buah/belajar/objek/%i.png", fruit, {}, 0.7f, S::rows, 0.35f},
    {"Vegetables", "sayur", "sayur/belajar/objek/%i.png", vegetables, scl_obj_2, 1, S::rows, 0.35f},
    {"Animals", "hewan", "hewan/belajar/objek/%i.png", animals, scl_obj_3, 1, S::rows, 0.45f},
    {"Things", "benda", "benda/belajar/objek/%i.png", objects, {}, 1, S::rows, 0.7f},
    {"Clothes", "pakaian", "pakaian/%i.png", clothes, scl_obj_5, 1, S::row, 1},
    {"Vehicles",
     "transportasi",
     "transportasi/belajar/objek/%i.png",
     vehicles,
     {},
     0.5f,
     S::rows,
     0.4f},
    {"Colours", "warna", "warna/belajar/objek/%i.png", colours, {}, 0.8f, S::row, 1},
    {"Shapes", "bentuk", "bentuk/belajar/objek/%i.png", shapes, {}, 0.8f, S::row, 1},
    {"Family", "keluarga", "keluarga/belajar/objek/%i.png", family, {}, 0.8f, S::row, 1},
    {"Letters", "huruf", "huruf/belajar/objek/kecil/%i.png", letters, {}, 0.8f, S::letters, 0.3f},
    {"Numbers", "angka", "angka/belajar/objek/%i.png", numbers, {}, 0.8f, S::row, 1},
    {"Days", "hari", "", days, {}, 1, S::none, 1},
    {"Months", "bulan", "", months, {}, 1, S::none, 1},
    {"Actions", "", "", verbs, {}, 1, S::none, 1},
}};

}  // namespace

// Any number outside 0 to 14 falls back to row 0, the body parts, so the index never leaves the
// table: 14 gives Actions, while -1 and 15 both give Body. A caller cannot tell the fallback from
// a real request for 0 and has to check the range itself if that matters.
const EnglishCategory& english_category(int c) {
    return table[c >= 0 && c < english_categories ? c : 0];
}

const std::array<std::array<float, 2>, 26> pos_alfabet{{
    {287.565f, 431.487f},  {418.922f, 431.487f},  {550.280f, 431.487f},  {681.637f, 431.487f},
    {812.995f, 431.487f},  {944.352f, 431.487f},  {1075.709f, 431.487f}, {1207.067f, 431.487f},
    {1338.433f, 431.487f}, {287.565f, 261.969f},  {418.922f, 261.969f},  {550.280f, 261.969f},
    {681.637f, 261.969f},  {812.995f, 261.969f},  {944.352f, 261.969f},  {1075.709f, 261.969f},
    {1207.067f, 261.969f}, {1338.433f, 261.969f}, {353.248f, 95.352f},   {484.606f, 95.352f},
    {615.963f, 95.352f},   {747.320f, 95.352f},   {878.678f, 95.352f},   {1010.035f, 95.352f},
    {1141.393f, 95.352f},  {1272.750f, 95.352f},
}};

}  // namespace catalog
