/*
 * Holds the texts of the call to prayer, the five daily prayers and the ablution as constant
 * tables. Each wording is stored once where it can be, and short lists of indices then say in
 * which order it is recited: the adzan lists point into the adzan lines, the prayer lists into the
 * step kinds. Those indices are plain integers, so inserting or moving a row in a table silently
 * changes what the lists recite. The step kinds are also tied to their explanations by a shared
 * name rather than by position.
 */
#include "catalog/guides.hpp"

namespace catalog {

// Phonemes are eSpeak's for its Arabic voice, as in prayers.cpp: H the deep h, A the 'ain,
// ? the glottal stop, X kh, Q gh, S sy, D dz, T ts, dZ j, j y, s[ t[ d[ the emphatic s, t, d,
// ' the stress and : length.

namespace {
// Cited by the lines common to the calls and by the closing "Laa ilaaha illallaah". The constants
// come before the recitations because constexpr initialisers need them already defined.
constexpr std::string_view kAdzanSource =
    "HR. Abu Dawud, dari Abdullah bin Zaid; HR. Muslim, dari Abu Mahdzurah";
constexpr std::string_view kSubuhSource = "HR. Abu Dawud dan An-Nasa'i, dari Abu Mahdzurah";
// Belongs to the "Qad qaamatish shalaah" line. The other lines of the iqomah are shared with the
// adzan and keep the adzan's source.
constexpr std::string_view kIqomahSource =
    "HR. Bukhari dan Muslim, dari Anas bin Malik; HR. Abu Dawud, dari Abdullah bin Zaid";

// The fields run: Arabic script, Latin reading, phonemes, Indonesian meaning, source. One
// recitation already contains the phrase twice, so the two opening rows of the adzan give four
// takbirs, and the single row in the iqomah gives two. The double square brackets tell eSpeak that
// the text between them is phonemes and not words to be read, so both pairs must stay.
constexpr Recitation kAkbar{"اَللّٰهُ أَكْبَرُ اَللّٰهُ أَكْبَرُ", "Allaahu akbar, Allaahu akbar",
                            "[[?al:'a:hu ?'akbar, ?al:'a:hu ?'akbar]]",
                            "Allah Maha Besar, Allah Maha Besar.", kAdzanSource};
// Unlike the takbir above, this holds the sentence once; saying it twice comes from listing two
// rows. The closing row of the adzan has the shorter "Laa ilaaha illallaah" and is a text of its
// own.
constexpr Recitation kTauhid{"أَشْهَدُ أَنْ لَا إِلٰهَ إِلَّا اللّٰهُ", "Asyhadu allaa ilaaha illallaah",
                             "[[?aS'hadu ?al:'a: ?il'a:ha ?il:al:'a:h]]",
                             "Aku bersaksi bahwa tiada Tuhan selain Allah.", kAdzanSource};
// The reading joins "Muhammadan rasuul" into "Muhammadar rasuul", and the phonemes follow that
// joined sound, so the two must be edited together.
constexpr Recitation kRasul{"أَشْهَدُ أَنَّ مُحَمَّدًا رَسُوْلُ اللّٰهِ", "Asyhadu anna Muhammadar rasuulullaah",
                            "[[?aS'hadu ?'an:a muH'am:adar ras'u:lul:'a:h]]",
                            "Aku bersaksi bahwa Nabi Muhammad adalah utusan Allah.", kAdzanSource};
// The phonemes write the joined form too: "'alash shalaah" is one run, Aalas[:al'a:h, with the
// article's l taken up by the long emphatic s.
constexpr Recitation kShalah{"حَيَّ عَلَى الصَّلَاةِ", "Hayya 'alash shalaah", "[[H'aj:a Aalas[:al'a:h]]",
                             "Marilah mendirikan shalat.", kAdzanSource};
// Here the l of the article is sounded, "'alal falaah", in contrast to the line before it.
constexpr Recitation kFalah{"حَيَّ عَلَى الْفَلَاحِ", "Hayya 'alal falaah", "[[H'aj:a Aalal fal'a:H]]",
                            "Marilah meraih kemenangan.", kAdzanSource};
// Said in the dawn call alone. It sits among the shared lines so that one table serves each call,
// and the ordinary order leaves it out by skipping its two indices.
constexpr Recitation kTidur{"اَلصَّلَاةُ خَيْرٌ مِنَ النَّوْمِ", "Ash shalaatu khairum minan naum",
                            "[[?as[:al'a:tu X'ajrum minan:'awm]]",
                            "Shalat itu lebih baik daripada tidur.", kSubuhSource};
}  // namespace

// The index lists below refer to these rows by number: 0-1 takbir, 2-3 and 4-5 the two
// testimonies, 6-7 and 8-9 the two calls, 10-11 the dawn sentence, 12 the last takbir, 13 the
// closing line, 14 the prayer after the adzan, 15 the iqomah's own line. Add new rows at the end,
// since one put in the middle shifts each index after it. The size is fixed at 16: a seventeenth
// row fails to compile until it is raised, while a missing row compiles and leaves a default one
// at the end.
const std::array<Recitation, 16> adzan_lines{{
    kAkbar,
    kAkbar,
    kTauhid,
    kTauhid,
    kRasul,
    kRasul,
    kShalah,
    kShalah,
    kFalah,
    kFalah,
    kTidur,
    kTidur,
    kAkbar,
    {"لَا إِلٰهَ إِلَّا اللّٰهُ", "Laa ilaaha illallaah", "[[la: ?il'a:ha ?il:al:'a:h]]",
     "Tiada Tuhan selain Allah.", kAdzanSource},
    {"اَللّٰهُمَّ رَبَّ هٰذِهِ الدَّعْوَةِ التَّامَّةِ وَالصَّلَاةِ الْقَائِمَةِ آتِ مُحَمَّدًا الْوَسِيْلَةَ "
     "وَالْفَضِيْلَةَ وَابْعَثْهُ مَقَامًا مَحْمُوْدًا الَّذِيْ وَعَدْتَهُ",
     "Allaahumma rabba haadzihid da'watit taammah, wash shalaatil qaa-imah, aati Muhammadanil "
     "wasiilata wal fadhiilah, wab'ats-hu maqaamam mahmuudanil ladzii wa'adtah",
     "[[?al:'a:humma r'ab:a h'a:Dihid:'aAwatit:'a:m:ah, was[:al'a:til q'a:?imah, ?'a:ti "
     "muH'am:adanil was'i:lata walfad[i:lah, wabA'aThu maq'a:mam maHm'u:danil:aD'i: "
     "waA'attah]]",
     "Ya Allah, Tuhan pemilik panggilan yang sempurna ini dan shalat yang akan didirikan, "
     "berikanlah kepada Nabi Muhammad kedudukan dan keutamaan, dan bangkitkanlah beliau di "
     "tempat terpuji yang telah Engkau janjikan.",
     "HR. Bukhari, dari Jabir bin Abdillah"},
    {"قَدْ قَامَتِ الصَّلَاةُ قَدْ قَامَتِ الصَّلَاةُ", "Qad qaamatish shalaah, qad qaamatish shalaah",
     "[[qad q'a:matis[:al'a:h, qad q'a:matis[:al'a:h]]",
     "Shalat akan segera dimulai, shalat akan segera dimulai.", kIqomahSource},
}};

namespace {
// Twelve rows. It jumps from 9 to 12, which leaves out the dawn sentence and goes straight to the
// last takbir.
constexpr int adzan_order[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13};
// Fourteen rows: the ordinary call with 10 and 11 put back, after the call to "falah" and before
// the last takbir.
constexpr int subuh_order[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
// The even indices take one row of each doubled pair, so each sentence is said once. Row 15
// follows the call to "falah" although it stands last in the table, and then 12 and 13 close as in
// the adzan.
constexpr int iqomah_order[] = {0, 2, 4, 6, 8, 15, 12, 13};
// The prayer after the adzan is a single long row, yet it is still a list so that it fits the same
// table as the calls.
constexpr int doa_order[] = {14};
}  // namespace

// The lists differ in length (12, 14, 8 and 1), and being arrays at namespace scope they last as
// long as the program, so a row can refer to them without owning a copy. The iqomah is the one row
// whose flag is true.
const std::array<AdzanText, 4> adzan_texts{{
    {"Adzan", adzan_order, false},
    {"Adzan Subuh", subuh_order, false},
    {"Iqomah", iqomah_order, true},
    {"Doa Setelah Adzan", doa_order, false},
}};

namespace {
// Shared by the five prayer intentions through the helper below. The intention for ablution,
// further down, spells out the same sentence itself, so a change of wording has to be made in both
// places.
constexpr std::string_view kNiatSource =
    "Lafal niat yang lazim diajarkan di Indonesia (mazhab Syafi'i); niat tempatnya di hati";

// Builds an intention from the four texts that differ between prayers and adds the common source,
// so the five rows cannot drift apart in what they cite. The arguments are string literals, which
// live for the whole program, so passing them on as views leaves nothing dangling.
constexpr Recitation niat(std::string_view arabic, std::string_view reading,
                          std::string_view phonemes, std::string_view meaning) {
    // The order is that of the recitation's fields. The first four are the same type, so swapping
    // two of them would still compile and show the wrong text.
    return {arabic, reading, phonemes, meaning, kNiatSource};
}

}  // namespace

// The opening that both sittings share. It is a macro because the compiler joins only neighbouring
// string literals; a string_view constant could not be continued by the literal that follows in
// the table. The space at the end keeps the last word apart from that continuation.
#define TASYAHUD_READING                                                                \
    "Attahiyyaatul mubaarakaatush shalawaatuth thayyibaatu lillaah. Assalaamu 'alaika " \
    "ayyuhan nabiyyu wa rahmatullaahi wa barakaatuh. Assalaamu 'alainaa wa 'alaa "      \
    "'ibaadillaahish shaalihiin. Asyhadu allaa ilaaha illallaah, wa asyhadu anna "      \
    "Muhammadar rasuulullaah. "
// Opens the double bracket but does not close it: the literal placed after it must end with "]]",
// as both uses do. It ends in a comma and a space, so that the blessing follows on after a pause.
#define TASYAHUD_PHONEMES                                                                      \
    "[[?at:aHij:'a:tul muba:rak'a:tus[:alaw'a:tut[:aj:ib'a:tu lil:'a:h, ?as:al'a:mu Aal'ajka " \
    "?aj:uhan:ab'ij:u wa raHmatul:'a:hi wa barak'a:tuh, ?as:al'a:mu Aal'ajna: wa Aal'a: "      \
    "Aib'a:dil:a:his[:a:liH'i:n, ?aS'hadu ?al:'a: ?il'a:ha ?il:al:'a:h, wa ?aS'hadu ?'an:a "   \
    "muH'am:adar ras'u:lul:'a:h, "
// Ends in a space like the other two. When the shared part changes, the Arabic must be changed by
// hand in both sittings, since it is written out in full in each.
#define TASYAHUD_MEANING                                                                      \
    "Segala penghormatan, keberkahan, shalat dan kebaikan hanya milik Allah. Semoga "         \
    "keselamatan, rahmat Allah dan berkah-Nya tercurah kepadamu, wahai Nabi. Semoga "         \
    "keselamatan tercurah kepada kami dan kepada hamba-hamba Allah yang saleh. Aku bersaksi " \
    "bahwa tiada Tuhan selain Allah, dan aku bersaksi bahwa Nabi Muhammad adalah utusan Allah. "

// The daily prayers refer to these rows by index, 0 to 16, so the order is fixed. The first name
// is unique to a row. The second is not: "berdiri" serves iftitah, al-fatihah and the short surah,
// and "takbir" serves both the opening and itidal. The third name is the key of the explanations;
// the fourth is the same text with spaces for underscores. Where the reading says "(3 kali)", the
// phonemes write the phrase out three times, because the note itself is not spoken sound. The
// number ending the two Qur'an rows is the surah, 1 and 112, as their sources say.
const std::array<PrayerStepKind, 17> prayer_step_kinds{{
    {"niat_sholat_subuh", "niat_solat", "Membaca_Niat", "Membaca Niat",
     niat("أُصَلِّيْ فَرْضَ الصُّبْحِ رَكْعَتَيْنِ مُسْتَقْبِلَ الْقِبْلَةِ أَدَاءً لِلّٰهِ تَعَالَى",
          "Ushallii fardhash shubhi rak'ataini mustaqbilal qiblati adaa-an lillaahi ta'aalaa",
          "[[?us[al:'i: f'ard[as[:ubHi rakAat'ajni mustaqb'ilal q'iblati ?ad'a:?an lil:'a:hi "
          "taA'a:la:]]",
          "Aku berniat shalat fardhu subuh dua rakaat menghadap kiblat karena Allah Ta'ala.")},
    {"niat_sholat_dzuhur", "niat_solat", "Membaca_Niat", "Membaca Niat",
     niat("أُصَلِّيْ فَرْضَ الظُّهْرِ أَرْبَعَ رَكَعَاتٍ مُسْتَقْبِلَ الْقِبْلَةِ أَدَاءً لِلّٰهِ تَعَالَى",
          "Ushallii fardhazh zhuhri arba'a raka'aatin mustaqbilal qiblati adaa-an lillaahi "
          "ta'aalaa",
          "[[?us[al:'i: f'ard[aZ:uhri ?'arbaAa rakaA'a:tin mustaqb'ilal q'iblati ?ad'a:?an "
          "lil:'a:hi taA'a:la:]]",
          "Aku berniat shalat fardhu dzuhur empat rakaat menghadap kiblat karena Allah Ta'ala.")},
    {"niat_sholat_ashar", "niat_solat", "Membaca_Niat", "Membaca Niat",
     niat("أُصَلِّيْ فَرْضَ الْعَصْرِ أَرْبَعَ رَكَعَاتٍ مُسْتَقْبِلَ الْقِبْلَةِ أَدَاءً لِلّٰهِ تَعَالَى",
          "Ushallii fardhal 'ashri arba'a raka'aatin mustaqbilal qiblati adaa-an lillaahi "
          "ta'aalaa",
          "[[?us[al:'i: f'ard[al A'as[ri ?'arbaAa rakaA'a:tin mustaqb'ilal q'iblati ?ad'a:?an "
          "lil:'a:hi taA'a:la:]]",
          "Aku berniat shalat fardhu ashar empat rakaat menghadap kiblat karena Allah Ta'ala.")},
    {"niat_sholat_maghrib", "niat_solat", "Membaca_Niat", "Membaca Niat",
     niat("أُصَلِّيْ فَرْضَ الْمَغْرِبِ ثَلَاثَ رَكَعَاتٍ مُسْتَقْبِلَ الْقِبْلَةِ أَدَاءً لِلّٰهِ تَعَالَى",
          "Ushallii fardhal maghribi tsalaatsa raka'aatin mustaqbilal qiblati adaa-an lillaahi "
          "ta'aalaa",
          "[[?us[al:'i: f'ard[al m'aQribi Tal'a:Ta rakaA'a:tin mustaqb'ilal q'iblati ?ad'a:?an "
          "lil:'a:hi taA'a:la:]]",
          "Aku berniat shalat fardhu maghrib tiga rakaat menghadap kiblat karena Allah Ta'ala.")},
    {"niat_sholat_isya", "niat_solat", "Membaca_Niat", "Membaca Niat",
     niat("أُصَلِّيْ فَرْضَ الْعِشَاءِ أَرْبَعَ رَكَعَاتٍ مُسْتَقْبِلَ الْقِبْلَةِ أَدَاءً لِلّٰهِ تَعَالَى",
          "Ushallii fardhal 'isyaa-i arba'a raka'aatin mustaqbilal qiblati adaa-an lillaahi "
          "ta'aalaa",
          "[[?us[al:'i: f'ard[al AiS'a:?i ?'arbaAa rakaA'a:tin mustaqb'ilal q'iblati ?ad'a:?an "
          "lil:'a:hi taA'a:la:]]",
          "Aku berniat shalat fardhu isya empat rakaat menghadap kiblat karena Allah Ta'ala.")},
    {"takhbirotul_ikhram",
     "takbir",
     "Takhbirotul_Ikhram",
     "Takhbirotul Ikhram",
     {"اَللّٰهُ أَكْبَرُ", "Allaahu akbar", "[[?al:'a:hu ?'akbar]]", "Allah Maha Besar.",
      "HR. Bukhari dan Muslim, dari Abu Hurairah"}},
    {"membaca_doa_iftitah",
     "berdiri",
     "Membaca_Iftitah",
     "Membaca Iftitah",
     {"اَللّٰهُ أَكْبَرُ كَبِيْرًا وَالْحَمْدُ لِلّٰهِ كَثِيْرًا وَسُبْحَانَ اللّٰهِ بُكْرَةً وَأَصِيْلًا",
      "Allaahu akbar kabiiraa, walhamdu lillaahi katsiiraa, wa subhaanallaahi bukratan wa "
      "ashiilaa",
      "[[?al:'a:hu ?'akbar kab'i:ra:, walH'amdu lil:'a:hi kaT'i:ra:, wa subH'a:nal:'a:hi "
      "b'ukratan wa ?as[i:la:]]",
      "Allah Maha Besar dengan sebesar-besarnya, segala puji bagi Allah sebanyak-banyaknya, "
      "Maha Suci Allah di waktu pagi dan petang.",
      "HR. Muslim, dari Abdullah bin Umar"}},
    {"al-fatihah",
     "berdiri",
     "Membaca_Al-Fatihah",
     "Membaca Al-Fatihah",
     {"",
      "Bismillaahir rahmaanir rahiim. Alhamdu lillaahi rabbil 'aalamiin. Arrahmaanir rahiim. "
      "Maaliki yaumid diin. Iyyaaka na'budu wa iyyaaka nasta'iin. Ihdinash shiraathal "
      "mustaqiim. Shiraathal ladziina an'amta 'alaihim ghairil maghdhuubi 'alaihim wa "
      "ladh dhaalliin.",
      "", "", "Al-Qur'an, surah Al-Fatihah (1): 1-7", 1}},
    {"ruku",
     "rukuk",
     "Ruku'",
     "Ruku'",
     {"سُبْحَانَ رَبِّيَ الْعَظِيْمِ (٣×)", "Subhaana rabbiyal 'azhiim (3 kali)",
      "[[subH'a:na rab:ijal AaZ'i:m, subH'a:na rab:ijal AaZ'i:m, subH'a:na rab:ijal AaZ'i:m]]",
      "Maha Suci Tuhanku Yang Maha Agung.", "HR. Muslim, dari Hudzaifah bin al-Yaman"}},
    {"itidal",
     "takbir",
     "Iktidal",
     "Iktidal",
     {"سَمِعَ اللّٰهُ لِمَنْ حَمِدَهُ، رَبَّنَا وَلَكَ الْحَمْدُ", "Sami'allaahu liman hamidah, rabbanaa wa lakal hamd",
      "[[samiAal:'a:hu liman H'amidah, r'ab:ana: wa lakal H'amd]]",
      "Allah mendengar orang yang memuji-Nya. Ya Tuhan kami, bagi-Mu segala puji.",
      "HR. Bukhari dan Muslim, dari Abu Hurairah"}},
    {"sujud",
     "sujud",
     "Sujud",
     "Sujud",
     {"سُبْحَانَ رَبِّيَ الْأَعْلَى (٣×)", "Subhaana rabbiyal a'laa (3 kali)",
      "[[subH'a:na rab:ijal ?'aAla:, subH'a:na rab:ijal ?'aAla:, subH'a:na rab:ijal "
      "?'aAla:]]",
      "Maha Suci Tuhanku Yang Maha Tinggi.", "HR. Muslim, dari Hudzaifah bin al-Yaman"}},
    {"duduk_antara_dua_sujud",
     "duduk",
     "Duduk_Di_Antara_Dua_Sujud",
     "Duduk Di Antara Dua Sujud",
     {"رَبِّ اغْفِرْ لِيْ وَارْحَمْنِيْ وَاجْبُرْنِيْ وَارْفَعْنِيْ وَارْزُقْنِيْ وَاهْدِنِيْ وَعَافِنِيْ وَاعْفُ عَنِّيْ",
      "Rabbighfir lii warhamnii wajburnii warfa'nii warzuqnii wahdinii wa 'aafinii wa'fu "
      "'annii",
      "[[r'ab:iQfir li: warH'amni: wadZb'urni: warf'aAni: warz'uqni: wahd'ini: wa A'a:fini: "
      "waAfu A'an:i:]]",
      "Ya Tuhanku, ampunilah aku, sayangilah aku, cukupkanlah aku, angkatlah derajatku, "
      "berilah aku rezeki, tunjukilah aku, sehatkanlah aku dan maafkanlah aku.",
      "HR. Abu Dawud, Tirmidzi dan Ibnu Majah, dari Abdullah bin Abbas"}},
    {"tahiyat_awal",
     "tahiyat_awal",
     "Tahiyat_Awal",
     "Tahiyat Awal",
     {"اَلتَّحِيَّاتُ الْمُبَارَكَاتُ الصَّلَوَاتُ الطَّيِّبَاتُ لِلّٰهِ، اَلسَّلَامُ عَلَيْكَ أَيُّهَا "
      "النَّبِيُّ وَرَحْمَةُ اللّٰهِ وَبَرَكَاتُهُ، اَلسَّلَامُ عَلَيْنَا وَعَلَى عِبَادِ اللّٰهِ "
      "الصَّالِحِيْنَ، أَشْهَدُ أَنْ لَا إِلٰهَ إِلَّا اللّٰهُ وَأَشْهَدُ أَنَّ مُحَمَّدًا رَسُوْلُ "
      "اللّٰهِ، اَللّٰهُمَّ صَلِّ عَلَى مُحَمَّدٍ",
      TASYAHUD_READING "Allaahumma shalli 'alaa Muhammad.",
      TASYAHUD_PHONEMES "?al:'a:humma s['al:i Aal'a: muH'am:ad]]",
      TASYAHUD_MEANING "Ya Allah, limpahkanlah rahmat kepada Nabi Muhammad.",
      "HR. Muslim, dari Abdullah bin Abbas"}},
    {"tahiyat_ahir",
     "tahiyat_akhir",
     "Tahiyat_Akhir",
     "Tahiyat Akhir",
     {"اَلتَّحِيَّاتُ الْمُبَارَكَاتُ الصَّلَوَاتُ الطَّيِّبَاتُ لِلّٰهِ، اَلسَّلَامُ عَلَيْكَ أَيُّهَا "
      "النَّبِيُّ وَرَحْمَةُ اللّٰهِ وَبَرَكَاتُهُ، اَلسَّلَامُ عَلَيْنَا وَعَلَى عِبَادِ اللّٰهِ "
      "الصَّالِحِيْنَ، أَشْهَدُ أَنْ لَا إِلٰهَ إِلَّا اللّٰهُ وَأَشْهَدُ أَنَّ مُحَمَّدًا رَسُوْلُ "
      "اللّٰهِ، اَللّٰهُمَّ صَلِّ عَلَى مُحَمَّدٍ وَعَلَى آلِ مُحَمَّدٍ، كَمَا صَلَّيْتَ عَلَى "
      "إِبْرَاهِيْمَ وَعَلَى آلِ إِبْرَاهِيْمَ، وَبَارِكْ عَلَى مُحَمَّدٍ وَعَلَى آلِ مُحَمَّدٍ، كَمَا "
      "بَارَكْتَ عَلَى إِبْرَاهِيْمَ وَعَلَى آلِ إِبْرَاهِيْمَ، فِي الْعَالَمِيْنَ إِنَّكَ حَمِيْدٌ مَجِيْدٌ",
      TASYAHUD_READING
      "Allaahumma shalli 'alaa Muhammad wa 'alaa aali Muhammad, kamaa shallaita 'alaa "
      "Ibraahiima wa 'alaa aali Ibraahiim, wa baarik 'alaa Muhammad wa 'alaa aali Muhammad, "
      "kamaa baarakta 'alaa Ibraahiima wa 'alaa aali Ibraahiim, fil 'aalamiina innaka "
      "hamiidum majiid.",
      TASYAHUD_PHONEMES
      "?al:'a:humma s['al:i Aal'a: muH'am:adin wa Aal'a: ?'a:li muH'am:ad, kam'a: s[al:'ajta "
      "Aal'a: ?ibra:h'i:ma wa Aal'a: ?'a:li ?ibra:h'i:m, wa b'a:rik Aal'a: muH'am:adin wa "
      "Aal'a: ?'a:li muH'am:ad, kam'a: b'a:rakta Aal'a: ?ibra:h'i:ma wa Aal'a: ?'a:li "
      "?ibra:h'i:m, fil Aa:lam'i:na ?in:aka Ham'i:dum madZ'i:d]]",
      TASYAHUD_MEANING
      "Ya Allah, limpahkanlah rahmat kepada Nabi Muhammad dan keluarganya, sebagaimana "
      "Engkau melimpahkan rahmat kepada Nabi Ibrahim dan keluarganya. Berkahilah Nabi "
      "Muhammad dan keluarganya, sebagaimana Engkau memberkahi Nabi Ibrahim dan keluarganya. "
      "Di seluruh alam, sungguh Engkau Maha Terpuji lagi Maha Mulia.",
      "HR. Muslim, dari Abdullah bin Abbas dan Abu Mas'ud al-Anshari"}},
    {"salam",
     "salam",
     "Salam",
     "Salam",
     {"اَلسَّلَامُ عَلَيْكُمْ وَرَحْمَةُ اللّٰهِ", "Assalaamu 'alaikum wa rahmatullaah",
      "[[?as:al'a:mu Aal'ajkum wa raHmatul:'a:h]]",
      "Semoga keselamatan dan rahmat Allah tercurah kepada kalian.",
      "HR. Abu Dawud dan Tirmidzi, dari Abdullah bin Mas'ud"}},
    {"qunut",
     "qunut",
     "Membaca_Qunut",
     "Membaca Qunut",
     {"اَللّٰهُمَّ اهْدِنِيْ فِيْمَنْ هَدَيْتَ، وَعَافِنِيْ فِيْمَنْ عَافَيْتَ، وَتَوَلَّنِيْ فِيْمَنْ "
      "تَوَلَّيْتَ، وَبَارِكْ لِيْ فِيْمَا أَعْطَيْتَ، وَقِنِيْ شَرَّ مَا قَضَيْتَ، فَإِنَّكَ تَقْضِيْ وَلَا "
      "يُقْضَى عَلَيْكَ، وَإِنَّهُ لَا يَذِلُّ مَنْ وَالَيْتَ، تَبَارَكْتَ رَبَّنَا وَتَعَالَيْتَ",
      "Allaahummahdinii fiiman hadait, wa 'aafinii fiiman 'aafait, wa tawallanii fiiman "
      "tawallait, wa baarik lii fiimaa a'thait, wa qinii syarra maa qadhait, fa innaka "
      "taqdhii wa laa yuqdhaa 'alaik, wa innahuu laa yadzillu man waalait, tabaarakta "
      "rabbanaa wa ta'aalait.",
      "[[?al:'a:hummahd'ini: f'i:man had'ajt, wa A'a:fini: f'i:man Aa:f'ajt, wa taw'al:ani: "
      "f'i:man tawal:'ajt, wa b'a:rik li: f'i:ma: ?aAt['ajt, wa q'ini: S'ar:a ma: qad[ajt, fa "
      "?in:aka t'aqd[i: wa la: juqd[a: Aal'ajk, wa ?in:ahu: la: jaD'il:u man wa:l'ajt, "
      "taba:r'akta r'ab:ana: wa taAa:l'ajt]]",
      "Ya Allah, berilah aku petunjuk bersama orang-orang yang Engkau beri petunjuk, "
      "sehatkanlah aku bersama orang-orang yang Engkau sehatkan, peliharalah aku bersama "
      "orang-orang yang Engkau pelihara, berkahilah apa yang Engkau berikan kepadaku, dan "
      "jauhkanlah aku dari keburukan yang Engkau tetapkan. Sungguh Engkaulah yang "
      "menetapkan dan tidak ada yang menetapkan atas-Mu. Tidak akan hina orang yang Engkau "
      "lindungi. Maha Berkah Engkau, ya Tuhan kami, lagi Maha Tinggi.",
      "HR. Abu Dawud, Tirmidzi dan An-Nasa'i, dari Al-Hasan bin Ali"}},
    {"surat_pendek",
     "berdiri",
     "Membaca_1_Surat_Dari_Al-Qur'an",
     "Membaca 1 Surat Dari Al-Qur'an",
     {"",
      "Qul huwallaahu ahad. Allaahush shamad. Lam yalid wa lam yuulad. Wa lam yakul lahuu "
      "kufuwan ahad.",
      "", "", "Al-Qur'an, surah Al-Ikhlas (112): 1-4", 112}},
}};

#undef TASYAHUD_READING
#undef TASYAHUD_PHONEMES
#undef TASYAHUD_MEANING

// Each key must match the third name of a step kind letter for letter, including the apostrophe in
// "Ruku'" and the hyphen in "Al-Qur'an". There are 13 rows for 17 kinds because the five
// intentions share "Membaca_Niat": 17 - 4 = 13. The rows are not in step order: the short surah is
// fifth here but kind 16, and qunut is tenth here but kind 15. A step kind's index therefore
// cannot be used to pick a row.
const std::array<Explanation, 13> prayer_explanations{{
    {"Membaca_Niat", "Pertama, berniatlah di dalam hati untuk shalat karena Allah."},
    {"Takhbirotul_Ikhram", "Angkat kedua tangan setinggi telinga, lalu ucapkan Allahu akbar."},
    {"Membaca_Iftitah", "Letakkan tangan kanan di atas tangan kiri, lalu bacalah doa iftitah."},
    {"Membaca_Al-Fatihah", "Sambil berdiri tegak, bacalah surah Al-Fatihah."},
    {"Membaca_1_Surat_Dari_Al-Qur'an", "Lalu bacalah satu surah pendek dari Al-Qur'an."},
    {"Ruku'", "Rukuk: membungkuk, kedua tangan memegang lutut, punggung lurus."},
    {"Iktidal", "Iktidal: bangun dari rukuk dan berdiri tegak kembali."},
    {"Sujud", "Sujud: dahi, hidung, kedua telapak tangan, lutut dan ujung kaki menyentuh lantai."},
    {"Duduk_Di_Antara_Dua_Sujud", "Duduklah sebentar di antara dua sujud, lalu berdoa."},
    {"Membaca_Qunut", "Pada rakaat kedua shalat subuh, angkat kedua tangan dan bacalah doa qunut."},
    {"Tahiyat_Awal", "Duduk tahiyat awal, lalu bacalah tasyahud."},
    {"Tahiyat_Akhir", "Duduk tahiyat akhir, lalu bacalah tasyahud dan shalawat."},
    {"Salam", "Tengokkan kepala ke kanan, lalu ke kiri, sambil mengucapkan salam."},
}};

namespace {
// Step kind numbers: 0-4 the niat of each prayer, 5 takbir, 6 iftitah, 7 al-fatihah, 8 ruku,
// 9 itidal, 10 sujud, 11 duduk, 12 tahiyat awal, 13 tahiyat akhir, 14 salam, 15 qunut,
// 16 surat pendek.
#define FIRST 5, 6, 7, 16, 8, 9, 10, 11, 10
// The second rakaat leaves out iftitah (6), which belongs to the opening one, but keeps the short
// surah (16) after al-fatihah.
#define SECOND 5, 7, 16, 8, 9, 10, 11, 10
// Qunut (15) goes between itidal (9) and the first sujud (10), while the worshipper is still
// standing after the bow. The rest equals the plain second rakaat.
#define SECOND_QUNUT 5, 7, 16, 8, 9, 15, 10, 11, 10
// The third and fourth rakaat have no short surah, so al-fatihah (7) leads straight to ruku (8).
// As in each rakaat, sujud stands twice with the sitting (11) between.
#define LATER 5, 7, 8, 9, 10, 11, 10
// Two rakaat, so there is no first tahiyat (12) and the last one (13) follows directly. Salam is
// listed twice, once for each side. This makes 1 + 9 + 9 + 1 + 2 = 22 steps.
constexpr int subuh[] = {0, FIRST, SECOND_QUNUT, 13, 14, 14};
// Four rakaat, with the first tahiyat (12) after the second: 1 + 9 + 8 + 1 + 7 + 7 + 1 + 2 = 36
// steps.
constexpr int dzuhur[] = {1, FIRST, SECOND, 12, LATER, LATER, 13, 14, 14};
// Differs from dzuhur in its intention alone, which is kind 2.
constexpr int ashar[] = {2, FIRST, SECOND, 12, LATER, LATER, 13, 14, 14};
// Three rakaat, hence a single later one: 1 + 9 + 8 + 1 + 7 + 1 + 2 = 29 steps. The first tahiyat
// still comes after the second rakaat.
constexpr int maghrib[] = {3, FIRST, SECOND, 12, LATER, 13, 14, 14};
// The same 36 steps as dzuhur and ashar, opened by intention 4.
constexpr int isya[] = {4, FIRST, SECOND, 12, LATER, LATER, 13, 14, 14};
#undef FIRST
#undef SECOND
#undef SECOND_QUNUT
#undef LATER
}  // namespace

// Rows are in the order of the day, which is also the order of the intentions: row n opens with
// step kind n, so maghrib, row 3, begins with kind 3. Moving a prayer here does not move its
// intention.
const std::array<Prayer5, 5> daily_prayers{{
    {"subuh", subuh},
    {"dzuhur", dzuhur},
    {"ashar", ashar},
    {"maghrib", maghrib},
    {"isya", isya},
}};

namespace {
// Cited by the steps that are acts of washing or wiping; the intention and the closing prayer name
// sources of their own.
constexpr std::string_view kWudhuSource =
    "Al-Qur'an, surah Al-Ma'idah (5): 6, dan tata cara "
    "wudhu Nabi dalam HR. Bukhari dan Muslim, dari Utsman bin Affan";
}

// The number is part of each title, so inserting or moving a step means renumbering the titles
// after it by hand; row 0 is "1.", row 11 is "12.". Steps 4 and 12 are recited: they carry the
// words to say, their phonemes and a name in the last field, "niat" and "doa_sesudah_wudhu". In
// the other ten the Arabic merely names the act, as "Ghaslul wajhi" for washing the face. The
// instruction in the second field is separate from the meaning inside the recitation, so a change
// to a step usually touches both.
const std::array<AblutionStep, 12> ablution_steps{{
    {"1.Membasuh Telapak Tangan",
     "Ucapkan bismillah, lalu basuhlah kedua telapak tangan sampai sela-sela jari, tiga kali.",
     {"غَسْلُ الْكَفَّيْنِ", "Ghaslul kaffain", "", "Membasuh kedua telapak tangan.", kWudhuSource},
     ""},
    {"2.Berkumur",
     "Berkumurlah dengan air tiga kali.",
     {"اَلْمَضْمَضَةُ", "Al-madhmadhah", "", "Berkumur-kumur.", kWudhuSource},
     ""},
    {"3.Membersihkan Lubang Hidung",
     "Hirup air ke hidung, lalu keluarkan lagi, tiga kali.",
     {"اَلْاِسْتِنْشَاقُ وَالْاِسْتِنْثَارُ", "Al-istinsyaaq wal istintsaar", "",
      "Memasukkan air ke hidung lalu mengeluarkannya.", kWudhuSource},
     ""},
    {"4.Membaca Niat",
     "Sekarang berniatlah di dalam hati untuk berwudhu karena Allah.",
     {"نَوَيْتُ الْوُضُوْءَ لِرَفْعِ الْحَدَثِ الْأَصْغَرِ فَرْضًا لِلّٰهِ تَعَالَى",
      "Nawaitul wudhuu-a liraf'il hadatsil ashghari fardhal lillaahi ta'aalaa",
      "[[naw'ajtul wud[u:?a lir'afAil H'adaTil ?'as[Qari f'ard[an lil:'a:hi taA'a:la:]]",
      "Aku berniat berwudhu untuk menghilangkan hadas kecil, fardhu karena Allah Ta'ala.",
      "Lafal niat yang lazim diajarkan di Indonesia (mazhab Syafi'i); niat tempatnya di hati"},
     "niat"},
    {"5.Membasuh Wajah",
     "Basuhlah wajah dari tumbuhnya rambut sampai dagu, dari telinga ke telinga, tiga kali.",
     {"غَسْلُ الْوَجْهِ", "Ghaslul wajhi", "", "Membasuh wajah.", kWudhuSource},
     ""},
    {"6.Membasuh Tangan Kanan'",
     "Basuhlah tangan kanan sampai siku, tiga kali.",
     {"غَسْلُ الْيَدِ الْيُمْنَى إِلَى الْمِرْفَقِ", "Ghaslul yadil yumnaa ilal mirfaq", "",
      "Membasuh tangan kanan sampai siku.", kWudhuSource},
     ""},
    {"7.Membasuh Tangan Kiri",
     "Basuhlah tangan kiri sampai siku, tiga kali.",
     {"غَسْلُ الْيَدِ الْيُسْرَى إِلَى الْمِرْفَقِ", "Ghaslul yadil yusraa ilal mirfaq", "",
      "Membasuh tangan kiri sampai siku.", kWudhuSource},
     ""},
    {"8.Mengusap Kepala",
     "Usaplah kepala dengan tangan yang basah.",
     {"مَسْحُ الرَّأْسِ", "Mas-hur ra'si", "", "Mengusap kepala.", kWudhuSource},
     ""},
    {"9.Mengusap Telinga",
     "Usaplah kedua telinga, bagian dalam dan luarnya.",
     {"مَسْحُ الْأُذُنَيْنِ", "Mas-hul udzunain", "", "Mengusap kedua telinga.", kWudhuSource},
     ""},
    {"10.Membasuh kaki Kanan",
     "Basuhlah kaki kanan sampai mata kaki, tiga kali.",
     {"غَسْلُ الرِّجْلِ الْيُمْنَى إِلَى الْكَعْبَيْنِ", "Ghaslur rijlil yumnaa ilal ka'bain", "",
      "Membasuh kaki kanan sampai mata kaki.", kWudhuSource},
     ""},
    {"11.Membasuh kaki Kiri",
     "Basuhlah kaki kiri sampai mata kaki, tiga kali.",
     {"غَسْلُ الرِّجْلِ الْيُسْرَى إِلَى الْكَعْبَيْنِ", "Ghaslur rijlil yusraa ilal ka'bain", "",
      "Membasuh kaki kiri sampai mata kaki.", kWudhuSource},
     ""},
    {"12.Membaca Doa Setelah Wudhu",
     "Wudhu sudah selesai. Sekarang bacalah doa setelah wudhu.",
     {"أَشْهَدُ أَنْ لَا إِلٰهَ إِلَّا اللّٰهُ وَحْدَهُ لَا شَرِيْكَ لَهُ، وَأَشْهَدُ أَنَّ مُحَمَّدًا عَبْدُهُ "
      "وَرَسُوْلُهُ، اَللّٰهُمَّ اجْعَلْنِيْ مِنَ التَّوَّابِيْنَ وَاجْعَلْنِيْ مِنَ الْمُتَطَهِّرِيْنَ",
      "Asyhadu allaa ilaaha illallaahu wahdahuu laa syariika lah, wa asyhadu anna "
      "Muhammadan 'abduhuu wa rasuuluh. Allaahummaj'alnii minat tawwaabiina waj'alnii minal "
      "mutathahhiriin.",
      "[[?aS'hadu ?al:'a: ?il'a:ha ?il:al:'a:hu w'aHdahu: la: Sar'i:ka lah, wa ?aS'hadu ?'an:a "
      "muH'am:adan A'abduhu: wa ras'u:luh, ?al:'a:hummadZA'alni: minat:aw:a:b'i:na "
      "wadZA'alni: minal mutat[ah:ir'i:n]]",
      "Aku bersaksi bahwa tiada Tuhan selain Allah Yang Maha Esa, tiada sekutu bagi-Nya, dan "
      "aku bersaksi bahwa Nabi Muhammad adalah hamba dan utusan-Nya. Ya Allah, jadikanlah aku "
      "termasuk orang-orang yang bertaubat dan orang-orang yang menyucikan diri.",
      "HR. Muslim, dari Umar bin Khattab; tambahan doanya HR. Tirmidzi"},
     "doa_sesudah_wudhu"},
}};

}  // namespace catalog
