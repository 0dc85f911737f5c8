/*
 * Keeps the lesson's words as compile-time tables and publishes them through one span. Each
 * category's words sit in an array of their own, table joins each array to its picker label,
 * picker picture and card scale, and arabic_categories shows table to the rest of the program. A
 * reader goes from that span to a category and from there to its words. Nothing here is copied or
 * allocated, because the views point at constant data that lasts as long as the program. The word
 * arrays have to stand above table, which names them.
 */
#include "catalog/arabic_words.hpp"

#include <array>

namespace catalog {

namespace {

// The array takes its length from its rows, so a row added here reaches table's span with no count
// to update. In the readings a doubled vowel is a long one, as in fiilun, and a doubled consonant
// is a doubled letter, which gives thth in baththatun because th spells one Arabic letter. The
// apostrophe in fa'run and the hyphen in thaa-irun both mark a hamza and belong to the spelling.
constexpr ArabicWord animals[] = {
    {"قِطٌّ", "qiththun", "kucing", "noto:cat"},
    {"كَلْبٌ", "kalbun", "anjing", "noto:dog"},
    {"أَرْنَبٌ", "arnabun", "kelinci", "noto:rabbit"},
    {"أَسَدٌ", "asadun", "singa", "noto:lion"},
    {"فِيْلٌ", "fiilun", "gajah", "noto:elephant"},
    {"حِصَانٌ", "hishaanun", "kuda", "noto:horse"},
    {"بَقَرَةٌ", "baqaratun", "sapi", "noto:cow"},
    {"جَمَلٌ", "jamalun", "unta", "noto:camel"},
    {"دِيْكٌ", "diikun", "ayam jantan", "noto:rooster"},
    {"سَمَكَةٌ", "samakatun", "ikan", "noto:fish"},
    {"طَائِرٌ", "thaa-irun", "burung", "noto:bird"},
    {"فَأْرٌ", "fa'run", "tikus", "noto:mouse"},
    {"قِرْدٌ", "qirdun", "monyet", "noto:monkey"},
    {"ذِئْبٌ", "dzi'bun", "serigala", "noto:wolf"},
    {"نَمِرٌ", "namirun", "harimau", "noto:tiger"},
    {"دُبٌّ", "dubbun", "beruang", "noto:bear"},
    {"بَطَّةٌ", "baththatun", "bebek", "noto:duck"},
    {"خَرُوْفٌ", "kharuufun", "domba", "noto:ewe"},
    {"حِمَارٌ", "himaarun", "keledai", "noto:donkey"},
    {"سُلَحْفَاةٌ", "sulahfaatun", "kura-kura", "noto:turtle"},
    {"فَرَاشَةٌ", "faraasyatun", "kupu-kupu", "noto:butterfly"},
};

// The vowel marks are characters of their own: the word read abun is two letters and two marks, so
// four code points and eight bytes in UTF-8. The size of an arabic view is therefore neither its
// count of letters nor its width on a card, and cutting it at a byte offset can split a letter
// from its mark.
constexpr ArabicWord family[] = {
    {"أَبٌ", "abun", "ayah", "noto:man-medium-skin-tone"},
    {"أُمٌّ", "ummun", "ibu", "noto:woman-medium-skin-tone"},
    {"أَخٌ", "akhun", "saudara laki-laki", "noto:boy-medium-skin-tone"},
    {"أُخْتٌ", "ukhtun", "saudara perempuan", "noto:girl-medium-skin-tone"},
};

// A reading cannot be made by adding "un" to a stem: maanjuu, kummatsraa and kiiwii have no such
// ending, and in jauzul hindi the first word runs into the article of the second. That is why each
// row stores its reading in full, and a new row needs its own.
constexpr ArabicWord fruit[] = {
    {"تُفَّاحَةٌ", "tuffaahatun", "apel", "noto:red-apple"},
    {"مَوْزٌ", "mauzun", "pisang", "noto:banana"},
    {"بُرْتُقَالٌ", "burtuqaalun", "jeruk", "noto:tangerine"},
    {"عِنَبٌ", "'inabun", "anggur", "noto:grapes"},
    {"بِطِّيْخٌ", "biththiikhun", "semangka", "noto:watermelon"},
    {"فَرَاوِلَةٌ", "faraawilatun", "stroberi", "noto:strawberry"},
    {"أَنَانَاسٌ", "anaanaasun", "nanas", "noto:pineapple"},
    {"مَانْجُو", "maanjuu", "mangga", "noto:mango"},
    {"كُمَّثْرَى", "kummatsraa", "pir", "noto:pear"},
    {"لَيْمُوْنٌ", "laimuunun", "lemon", "noto:lemon"},
    {"خَوْخٌ", "khaukhun", "persik", "noto:peach"},
    {"كَرَزٌ", "karazun", "ceri", "noto:cherries"},
    {"جَوْزُ الْهِنْدِ", "jauzul hindi", "kelapa", "noto:coconut"},
    {"كِيْوِي", "kiiwii", "kiwi", "noto:kiwi-fruit"},
    {"شَمَّامٌ", "syammaamun", "melon", "noto:melon"},
    {"تُوْتٌ", "tuutun", "buah beri", "noto:blueberries"},
};

// The two endings are both right. The first six colours follow the pattern of ahmaru, which takes
// no final n, while the last three are formed with the ending iyy and do take it, as in bunniyyun.
// Making the column uniform would break the grammar, in the vowel marks as well as in the reading.
constexpr ArabicWord colours[] = {
    {"أَحْمَرُ", "ahmaru", "merah", "noto:red-circle"},
    {"أَزْرَقُ", "azraqu", "biru", "noto:blue-circle"},
    {"أَخْضَرُ", "akhdharu", "hijau", "noto:green-circle"},
    {"أَصْفَرُ", "ashfaru", "kuning", "noto:yellow-circle"},
    {"أَبْيَضُ", "abyadhu", "putih", "noto:white-circle"},
    {"أَسْوَدُ", "aswadu", "hitam", "noto:black-circle"},
    {"بُرْتُقَالِيٌّ", "burtuqaaliyyun", "oranye", "noto:orange-circle"},
    {"بَنَفْسَجِيٌّ", "banafsajiyyun", "ungu", "noto:purple-circle"},
    {"بُنِّيٌّ", "bunniyyun", "cokelat", "noto:brown-circle"},
};

// The skin tone is part of the icon's name and has to be written out where the picture has one.
// The eye, mouth, tooth and tongue come in no skin tones, so their names carry no such suffix.
constexpr ArabicWord body[] = {
    {"عَيْنٌ", "'ainun", "mata", "noto:eye"},
    {"أُذُنٌ", "udzunun", "telinga", "noto:ear-medium-skin-tone"},
    {"أَنْفٌ", "anfun", "hidung", "noto:nose-medium-skin-tone"},
    {"فَمٌ", "famun", "mulut", "noto:mouth"},
    {"يَدٌ", "yadun", "tangan", "noto:raised-hand-medium-skin-tone"},
    {"رِجْلٌ", "rijlun", "kaki", "noto:leg-medium-skin-tone"},
    {"سِنٌّ", "sinnun", "gigi", "noto:tooth"},
    {"لِسَانٌ", "lisaanun", "lidah", "noto:tongue"},
    {"إِصْبَعٌ", "ishba'un", "jari", "noto:index-pointing-up-medium-skin-tone"},
};

// The icon names a picture, not the word's translation: the shirt uses noto:necktie, the glass
// noto:cup-with-straw and the plate noto:fork-and-knife-with-plate. The meaning column is the one
// to go by when a row is checked or its picture changed.
constexpr ArabicWord things[] = {
    {"كِتَابٌ", "kitaabun", "buku", "noto:closed-book"},
    {"قَلَمٌ", "qalamun", "pena", "noto:pen"},
    {"كُرْسِيٌّ", "kursiyyun", "kursi", "noto:chair"},
    {"بَابٌ", "baabun", "pintu", "noto:door"},
    {"نَافِذَةٌ", "naafidzatun", "jendela", "noto:window"},
    {"سَرِيْرٌ", "sariirun", "tempat tidur", "noto:bed"},
    {"سَاعَةٌ", "saa'atun", "jam", "noto:alarm-clock"},
    {"مِفْتَاحٌ", "miftaahun", "kunci", "noto:key"},
    {"حَقِيْبَةٌ", "haqiibatun", "tas", "noto:backpack"},
    {"كُرَةٌ", "kuratun", "bola", "noto:soccer-ball"},
    {"مِصْبَاحٌ", "mishbaahun", "lampu", "noto:light-bulb"},
    {"هَاتِفٌ", "haatifun", "telepon", "noto:mobile-phone"},
    {"مِظَلَّةٌ", "mizhallatun", "payung", "noto:umbrella"},
    {"كُوْبٌ", "kuubun", "gelas", "noto:cup-with-straw"},
    {"مِلْعَقَةٌ", "mil'aqatun", "sendok", "noto:spoon"},
    {"سِكِّيْنٌ", "sikkiinun", "pisau", "noto:kitchen-knife"},
    {"صَحْنٌ", "shahnun", "piring", "noto:fork-and-knife-with-plate"},
    {"مِقَصٌّ", "miqashshun", "gunting", "noto:scissors"},
    {"مِرْآةٌ", "mir-aatun", "cermin", "noto:mirror"},
    {"صَابُوْنٌ", "shaabuunun", "sabun", "noto:soap"},
    {"فُرْشَاةُ الْأَسْنَانِ", "fursyaatul asnaani", "sikat gigi", "noto:toothbrush"},
    {"قُبَّعَةٌ", "qubba'atun", "topi", "noto:billed-cap"},
    {"حِذَاءٌ", "hidzaa-un", "sepatu", "noto:running-shoe"},
    {"قَمِيْصٌ", "qamiishun", "kemeja", "noto:necktie"},
    {"تِلْفَازٌ", "tilfaazun", "televisi", "noto:television"},
    {"مِكْنَسَةٌ", "miknasatun", "sapu", "noto:broom"},
    {"دُمْيَةٌ", "dumyatun", "boneka", "noto:teddy-bear"},
    {"مِسْطَرَةٌ", "mistharatun", "penggaris", "noto:straight-ruler"},
};

// The motorcycle's Arabic and reading begin with the whole of the bicycle's, darraajatun, and add
// a second word. A search by prefix would take one for the other, so entries have to be compared
// in full.
constexpr ArabicWord vehicles[] = {
    {"سَيَّارَةٌ", "sayyaaratun", "mobil", "noto:automobile"},
    {"حَافِلَةٌ", "haafilatun", "bus", "noto:bus"},
    {"دَرَّاجَةٌ", "darraajatun", "sepeda", "noto:bicycle"},
    {"قِطَارٌ", "qithaarun", "kereta api", "noto:locomotive"},
    {"طَائِرَةٌ", "thaa-iratun", "pesawat", "noto:airplane"},
    {"سَفِيْنَةٌ", "safiinatun", "kapal", "noto:ship"},
    {"دَرَّاجَةٌ نَارِيَّةٌ", "darraajatun naariyyatun", "sepeda motor", "noto:motorcycle"},
    {"شَاحِنَةٌ", "syaahinatun", "truk", "noto:delivery-truck"},
    {"قَارِبٌ", "qaaribun", "perahu", "noto:sailboat"},
};

// The third column is Indonesian even where it looks like English: "air" beside maa-un is water,
// hence the droplet, and "api" is fire.
constexpr ArabicWord nature[] = {
    {"شَمْسٌ", "syamsun", "matahari", "noto:sun"},
    {"قَمَرٌ", "qamarun", "bulan", "noto:crescent-moon"},
    {"نَجْمٌ", "najmun", "bintang", "noto:star"},
    {"سَحَابٌ", "sahaabun", "awan", "noto:cloud"},
    {"مَطَرٌ", "matharun", "hujan", "noto:cloud-with-rain"},
    {"جَبَلٌ", "jabalun", "gunung", "noto:mountain"},
    {"بَحْرٌ", "bahrun", "laut", "noto:water-wave"},
    {"شَجَرَةٌ", "syajaratun", "pohon", "noto:deciduous-tree"},
    {"زَهْرَةٌ", "zahratun", "bunga", "noto:hibiscus"},
    {"نَارٌ", "naarun", "api", "noto:fire"},
    {"مَاءٌ", "maa-un", "air", "noto:droplet"},
    {"ثَلْجٌ", "tsaljun", "salju", "noto:snowflake"},
    {"قَوْسُ قُزَحَ", "qausu quzaha", "pelangi", "noto:rainbow"},
};

// The rows run upwards from one, so the numeral is the index plus one: index 6 is sab'atun with
// "letters:7". The last row has two digits, so the text after the colon must be taken whole and
// not as one character.
constexpr ArabicWord numbers[] = {
    {"وَاحِدٌ", "waahidun", "satu", "letters:1"},
    {"اِثْنَانِ", "itsnaani", "dua", "letters:2"},
    {"ثَلَاثَةٌ", "tsalaatsatun", "tiga", "letters:3"},
    {"أَرْبَعَةٌ", "arba'atun", "empat", "letters:4"},
    {"خَمْسَةٌ", "khamsatun", "lima", "letters:5"},
    {"سِتَّةٌ", "sittatun", "enam", "letters:6"},
    {"سَبْعَةٌ", "sab'atun", "tujuh", "letters:7"},
    {"ثَمَانِيَةٌ", "tsamaaniyatun", "delapan", "letters:8"},
    {"تِسْعَةٌ", "tis'atun", "sembilan", "letters:9"},
    {"عَشَرَةٌ", "'asyaratun", "sepuluh", "letters:10"},
};

// The apostrophe in 'asalun and ka'kun stands for the letter ain, whereas in fa'run among the
// animals it is a hamza. The Arabic therefore cannot be worked out from the reading, and the two
// columns have to be edited together.
constexpr ArabicWord food[] = {
    {"خُبْزٌ", "khubzun", "roti", "noto:bread"},
    {"أَرُزٌّ", "aruzzun", "nasi", "noto:cooked-rice"},
    {"لَبَنٌ", "labanun", "susu", "noto:glass-of-milk"},
    {"بَيْضٌ", "baidhun", "telur", "noto:egg"},
    {"جُبْنٌ", "jubnun", "keju", "noto:cheese-wedge"},
    {"عَسَلٌ", "'asalun", "madu", "noto:honey-pot"},
    {"لَحْمٌ", "lahmun", "daging", "noto:cut-of-meat"},
    {"كَعْكٌ", "ka'kun", "kue", "noto:shortcake"},
    {"عَصِيْرٌ", "'ashiirun", "jus", "noto:beverage-box"},
    {"شَايٌ", "syaayun", "teh", "noto:teacup-without-handle"},
    {"حَلْوَى", "halwaa", "permen", "noto:candy"},
};

// Several places are shown by something found there, such as books for the library and a fork and
// knife for the restaurant. The airport has the departing plane, which keeps its card apart from
// the plain noto:airplane of the vehicles.
constexpr ArabicWord places[] = {
    {"بَيْتٌ", "baitun", "rumah", "noto:house"},
    {"مَدْرَسَةٌ", "madrasatun", "sekolah", "noto:school"},
    {"مَسْجِدٌ", "masjidun", "masjid", "noto:mosque"},
    {"مُسْتَشْفَى", "mustasyfaa", "rumah sakit", "noto:hospital"},
    {"حَدِيْقَةٌ", "hadiiqatun", "taman", "noto:national-park"},
    {"مَكْتَبَةٌ", "maktabatun", "perpustakaan", "noto:books"},
    {"مَطْعَمٌ", "math'amun", "rumah makan", "noto:fork-and-knife"},
    {"مَطَارٌ", "mathaarun", "bandara", "noto:airplane-departure"},
    {"مَلْعَبٌ", "mal'abun", "lapangan", "noto:stadium"},
    {"شَاطِئٌ", "syaathi-un", "pantai", "noto:beach-with-umbrella"},
};

// Greetings and everyday phrases: text cards.
constexpr ArabicWord phrases[] = {
    {"اَلسَّلَامُ عَلَيْكُمْ", "assalaamu 'alaikum", "semoga keselamatan untukmu", ""},
    {"وَعَلَيْكُمُ السَّلَامُ", "wa 'alaikumus salaam", "dan untukmu juga keselamatan", ""},
    {"صَبَاحُ الْخَيْرِ", "shabaahul khair", "selamat pagi", ""},
    {"مَسَاءُ الْخَيْرِ", "masaa-ul khair", "selamat sore", ""},
    {"أَهْلًا وَسَهْلًا", "ahlan wa sahlan", "selamat datang", ""},
    {"كَيْفَ حَالُكَ؟", "kaifa haaluka?", "apa kabar?", ""},
    {"بِخَيْرٍ، اَلْحَمْدُ لِلّٰهِ", "bikhairin, alhamdulillaah", "baik, segala puji bagi Allah", ""},
    {"مَا اسْمُكَ؟", "mas-muka?", "siapa namamu?", ""},
    {"اِسْمِيْ أَحْمَدُ", "ismii ahmadu", "namaku Ahmad", ""},
    {"شُكْرًا", "syukran", "terima kasih", ""},
    {"عَفْوًا", "'afwan", "sama-sama", ""},
    {"مِنْ فَضْلِكَ", "min fadhlika", "tolong", ""},
    {"آسِفٌ", "aasifun", "maaf", ""},
    {"نَعَمْ", "na'am", "ya", ""},
    {"لَا", "laa", "tidak", ""},
    {"مَعَ السَّلَامَةِ", "ma'as salaamah", "selamat jalan", ""},
    {"تُصْبِحُ عَلَى خَيْرٍ", "tushbihu 'alaa khairin", "selamat tidur", ""},
    {"بِسْمِ اللّٰهِ", "bismillaah", "dengan nama Allah", ""},
    {"إِنْ شَاءَ اللّٰهُ", "in syaa-allaah", "jika Allah menghendaki", ""},
    {"مَا شَاءَ اللّٰهُ", "maa syaa-allaah", "atas kehendak Allah", ""},
    {"جَزَاكَ اللّٰهُ خَيْرًا", "jazaakallaahu khairan", "semoga Allah membalas kebaikanmu", ""},
    {"أَنَا أُحِبُّكَ", "anaa uhibbuka", "aku sayang kamu", ""},
};

// The size is written out: a thirteenth row will not compile until it is raised, while a size
// larger than the rows would leave a category with no name, a scale of 0 and no words. The scale
// holds for a whole category, so one word cannot have its own. Ucapan's 1.0 has no picture to act
// on, as its rows have no icon. Some picker pictures repeat the first word's icon, but as separate
// text, so reordering the words does not change them.
constexpr std::array<ArabicCategory, 12> table{{
    {"Hewan", "noto:cat", 0.55f, animals},
    {"Keluarga", "noto:woman-and-man-holding-hands-medium-skin-tone", 0.8f, family},
    {"Buah", "noto:red-apple", 0.7f, fruit},
    {"Warna", "noto:artist-palette", 1.0f, colours},
    {"Tubuh", "noto:eye", 1.0f, body},
    {"Benda", "noto:closed-book", 1.0f, things},
    {"Kendaraan", "noto:automobile", 0.8f, vehicles},
    {"Alam", "noto:sun-behind-cloud", 0.6f, nature},
    {"Angka", "letters:1 2 3", 0.8f, numbers},
    {"Makanan", "noto:bread", 1.0f, food},
    {"Tempat", "noto:house", 1.0f, places},
    {"Ucapan", "noto:waving-hand-medium-skin-tone", 1.0f, phrases},
}};

}  // namespace

// This is a view of table, not a copy, and its length of 12 comes from the array's type. Its
// initialiser is a constant expression, so it is already set when other files' start-up code runs.
const std::span<const ArabicCategory> arabic_categories = table;

}  // namespace catalog
