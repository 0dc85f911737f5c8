/*
 * Keeps the daily prayers as one constant table and hands it out as a read-only span. A row is
 * filled by position: key, Arabic text, Latin reading, phonemes, meaning, source. Sixteen rows
 * carry phonemes in eSpeak's double square brackets; the other two, mendengar_petir and
 * kedua_orang_tua, leave them empty so that the meaning is spoken. Reading and phonemes are
 * separate strings, so a correction to one must be carried to the other by hand. For example,
 * "dzanbii" is written D'anbi:, with D for dz, the stress mark before its vowel and i: for the
 * long ii.
 */
#include "catalog/prayers.hpp"

#include <array>

namespace catalog {

namespace {

// Phonemes are eSpeak's for its Arabic voice: H is the deep h, A the 'ain, ? the glottal stop,
// X kh, Q gh, S sy, D dz, T ts, s[ sh (the emphatic s), t[ th, Z zh, ' the stress, : length.
constexpr std::array<Prayer, 18> table{{
    {"sebelum_tidur", "بِاسْمِكَ اللّٰهُمَّ أَحْيَا وَأَمُوْتُ", "bismikallaahumma ahyaa wa amuut",
     "[[bismika ?al:'a:humma ?aHj'a: wa ?am'u:t]]",
     "Dengan nama-Mu ya Allah, aku hidup dan aku mati.",
     "HR. Bukhari dan Muslim, dari al-Bara' bin Azib dan Hudzaifah"},
    {"bangun_tidur", "اَلْحَمْدُ لِلّٰهِ الَّذِيْ أَحْيَانَا بَعْدَ مَا أَمَاتَنَا وَإِلَيْهِ النُّشُوْرُ",
     "alhamdu lillaahil ladzii ahyaanaa ba'da maa amaatanaa wa ilaihin nusyuur",
     "[[?alH'amdu lil:'a:hil:aD'i: ?aHj'a:na: b'aAda ma: ?am'a:tana: wa ?il'aihin:uS'u:r]]",
     "Segala puji bagi Allah yang menghidupkan kami kembali setelah menidurkan kami, dan "
     "kepada-Nya kami kembali.",
     "HR. Bukhari, dari Hudzaifah"},
    {"masuk_wc", "اَللّٰهُمَّ إِنِّيْ أَعُوْذُ بِكَ مِنَ الْخُبُثِ وَالْخَبَائِثِ",
     "allaahumma innii a'uudzu bika minal khubutsi wal khabaa-its",
     "[[?al:'a:humma ?in:'i: ?aA'u:Du bika minal Xub'uTi walXab'a:?iT]]",
     "Ya Allah, aku berlindung kepada-Mu dari godaan setan laki-laki dan setan perempuan.",
     "HR. Bukhari dan Muslim, dari Anas bin Malik"},
    {"keluar_wc", "غُفْرَانَكَ", "ghufraanaka", "[[QufR'a:naka]]", "Aku mohon ampunan-Mu, ya Allah.",
     "HR. Abu Dawud dan Tirmidzi, dari Aisyah"},
    {"masuk_masjid", "اَللّٰهُمَّ افْتَحْ لِيْ أَبْوَابَ رَحْمَتِكَ", "allaahummaftah lii abwaaba rahmatik",
     "[[?al:'a:hummaft'aH li: ?abw'a:ba raHm'atik]]",
     "Ya Allah, bukakanlah untukku pintu-pintu rahmat-Mu.",
     "HR. Muslim, dari Abu Humaid atau Abu Usaid"},
    {"keluar_masjid", "اَللّٰهُمَّ إِنِّيْ أَسْأَلُكَ مِنْ فَضْلِكَ", "allaahumma innii as-aluka min fadhlik",
     "[[?al:'a:humma ?in:'i: ?as?'aluka min f'adHlik]]",
     "Ya Allah, aku memohon kepada-Mu sebagian dari karunia-Mu.",
     "HR. Muslim, dari Abu Humaid atau Abu Usaid"},
    {"bercermin", "اَللّٰهُمَّ كَمَا حَسَّنْتَ خَلْقِيْ فَحَسِّنْ خُلُقِيْ",
     "allaahumma kamaa hassanta khalqii fahassin khuluqii",
     "[[?al:'a:humma kam'a: Has:'anta X'alqi: faH'as:in X'uluqi:]]",
     "Ya Allah, sebagaimana Engkau telah membaguskan rupaku, baguskanlah pula akhlakku.",
     "HR. Ahmad, dari Abdullah bin Mas'ud"},
    {"sebelum_makan", "اَللّٰهُمَّ بَارِكْ لَنَا فِيْمَا رَزَقْتَنَا وَقِنَا عَذَابَ النَّارِ",
     "allaahumma baarik lanaa fiimaa razaqtanaa wa qinaa 'adzaaban naar",
     "[[?al:'a:humma b'a:rik lana: f'i:ma: razaqt'ana: wa q'ina: AaD'a:ban:'a:r]]",
     "Ya Allah, berkahilah rezeki yang Engkau berikan kepada kami, dan jauhkanlah kami dari "
     "siksa neraka.",
     "HR. Ibnu as-Sunni dalam Amal al-Yaum wal-Lailah"},
    {"sesudah_makan", "اَلْحَمْدُ لِلّٰهِ الَّذِيْ أَطْعَمَنَا وَسَقَانَا وَجَعَلَنَا مُسْلِمِيْنَ",
     "alhamdu lillaahil ladzii ath'amanaa wa saqaanaa wa ja'alanaa muslimiin",
     "[[?alH'amdu lil:'a:hil:aD'i: ?at[A'amana: wa saq'a:na: wa dZaA'alana: muslim'i:n]]",
     "Segala puji bagi Allah yang telah memberi kami makan dan minum, dan menjadikan kami "
     "orang-orang Islam.",
     "HR. Abu Dawud dan Tirmidzi, dari Abu Said al-Khudri"},
    {"keluar_rumah", "بِسْمِ اللّٰهِ تَوَكَّلْتُ عَلَى اللّٰهِ لَا حَوْلَ وَلَا قُوَّةَ إِلَّا بِاللّٰهِ",
     "bismillaahi tawakkaltu 'alallaah, laa haula wa laa quwwata illaa billaah",
     "[[bismil:'a:hi tawak:'altu Aalal:'a:h la: H'aula wala: q'uw:ata ?il:a: bil:'a:h]]",
     "Dengan nama Allah, aku berserah diri kepada Allah; tiada daya dan kekuatan kecuali "
     "dengan pertolongan Allah.",
     "HR. Abu Dawud dan Tirmidzi, dari Anas bin Malik"},
    {"masuk_rumah", "بِسْمِ اللّٰهِ وَلَجْنَا وَبِسْمِ اللّٰهِ خَرَجْنَا وَعَلَى اللّٰهِ رَبِّنَا تَوَكَّلْنَا",
     "bismillaahi walajnaa, wa bismillaahi kharajnaa, wa 'alallaahi rabbinaa tawakkalnaa",
     "[[bismil:'a:hi wal'adZna: wa bismil:'a:hi Xar'adZna: wa Aalal:'a:hi r'ab:ina: "
     "tawak:'alna:]]",
     "Dengan nama Allah kami masuk, dengan nama Allah kami keluar, dan kepada Allah, Tuhan "
     "kami, kami berserah diri.",
     "HR. Abu Dawud, dari Abu Malik al-Asy'ari"},
    // Its words follow a verse on thunder (Ar-Ra'd 13): written as prayer books print it, and
    // spoken in its meaning.
    {"mendengar_petir", "سُبْحَانَ الَّذِيْ يُسَبِّحُ الرَّعْدُ بِحَمْدِهِ وَالْمَلَائِكَةُ مِنْ خِيْفَتِهِ",
     "subhaanal ladzii yusabbihur ra'du bihamdihi wal malaa-ikatu min khiifatih", "",
     "Mahasuci Allah, yang guruh dan para malaikat bertasbih memuji-Nya karena takut kepada-Nya.",
     "Al-Muwaththa' karya Imam Malik, amalan Abdullah bin Zubair; kalimatnya mengikuti "
     "QS. Ar-Ra'd ayat 13"},
    {"turun_hujan", "اَللّٰهُمَّ صَيِّبًا نَافِعًا", "allaahumma shayyiban naafi'aa",
     "[[?al:'a:humma s['aj:iban n'a:fiAa:]]", "Ya Allah, turunkanlah hujan yang bermanfaat.",
     "HR. Bukhari, dari Aisyah"},
    {"sebelum_belajar", "اَللّٰهُمَّ انْفَعْنِيْ بِمَا عَلَّمْتَنِيْ وَعَلِّمْنِيْ مَا يَنْفَعُنِيْ وَزِدْنِيْ عِلْمًا",
     "allaahummanfa'nii bimaa 'allamtanii, wa 'allimnii maa yanfa'unii, wa zidnii 'ilmaa",
     "[[?al:'a:hummanf'aAni: bima: Aal:amt'ani: wa A'al:imni: ma: janf'aAuni: wa z'idni: "
     "A'ilma:]]",
     "Ya Allah, berilah aku manfaat dari apa yang Engkau ajarkan, ajarkanlah aku apa yang "
     "bermanfaat bagiku, dan tambahkanlah ilmuku.",
     "HR. Tirmidzi dan Ibnu Majah, dari Abu Hurairah"},
    {"sesudah_belajar",
     "اَللّٰهُمَّ إِنِّيْ أَسْتَوْدِعُكَ مَا عَلَّمْتَنِيْهِ فَارْدُدْهُ إِلَيَّ عِنْدَ حَاجَتِيْ "
     "وَلَا تُنْسِنِيْهِ يَا رَبَّ الْعَالَمِيْنَ",
     "allaahumma innii astaudi'uka maa 'allamtaniihi fardud-hu ilayya 'inda haajatii wa laa "
     "tunsiniihi yaa rabbal 'aalamiin",
     "[[?al:'a:humma ?in:'i: ?astawd'iAuka ma: Aal:amtan'i:hi f'ardudhu ?il'aj:a A'inda "
     "Ha:dZ'ati: wala: tuns'ini:hi ja: r'ab:al Aa:lam'i:n]]",
     "Ya Allah, aku titipkan kepada-Mu apa yang telah Engkau ajarkan kepadaku; kembalikanlah "
     "kepadaku saat aku membutuhkannya, dan jangan Engkau buat aku lupa, wahai Tuhan semesta "
     "alam.",
     "Doa yang lazim diajarkan di sekolah dan TPA; tidak diriwayatkan dari hadis tertentu"},
    // Its words are the prayers of Nuh and of the children for their parents in the Quran:
    // written as prayer books print it, and spoken in its meaning.
    {"kedua_orang_tua", "رَبِّ اغْفِرْ لِيْ وَلِوَالِدَيَّ وَارْحَمْهُمَا كَمَا رَبَّيَانِيْ صَغِيْرًا",
     "rabbighfir lii wa liwaalidayya warhamhumaa kamaa rabbayaanii shaghiiraa", "",
     "Ya Tuhanku, ampunilah aku dan kedua orang tuaku, dan sayangilah mereka sebagaimana mereka "
     "menyayangiku sewaktu aku kecil.",
     "QS. Nuh ayat 28 dan QS. Al-Isra' ayat 24"},
    {"memohon_umur_panjang",
     "اَللّٰهُمَّ طَوِّلْ أَعْمَارَنَا وَصَحِّحْ أَجْسَادَنَا وَنَوِّرْ قُلُوْبَنَا وَثَبِّتْ "
     "إِيْمَانَنَا",
     "allaahumma thawwil a'maaranaa, wa shahhih ajsaadanaa, wa nawwir quluubanaa, wa tsabbit "
     "iimaananaa",
     "[[?al:'a:humma t['aw:il ?aAm'a:rana: wa s['aH:iH ?adZs'a:dana: wa n'aw:ir qul'u:bana: wa "
     "T'ab:it ?i:m'a:nana:]]",
     "Ya Allah, panjangkanlah umur kami, sehatkanlah badan kami, terangilah hati kami, dan "
     "teguhkanlah iman kami.",
     "Doa yang lazim diajarkan di TK dan TPA; tidak diriwayatkan dari hadis tertentu"},
    {"sebelum_mandi", "اَللّٰهُمَّ اغْفِرْ لِيْ ذَنْبِيْ وَوَسِّعْ لِيْ فِيْ دَارِيْ وَبَارِكْ لِيْ فِيْ رِزْقِيْ",
     "allaahummaghfir lii dzanbii, wa wassi' lii fii daarii, wa baarik lii fii rizqii",
     "[[?al:'a:hummaQf'ir li: D'anbi: wa w'as:iA li: fi: d'a:ri: wa b'a:rik li: fi: r'izqi:]]",
     "Ya Allah, ampunilah dosaku, lapangkanlah rumahku, dan berkahilah rezekiku.",
     "HR. an-Nasa'i dalam Amal al-Yaum wal-Lailah dan Ahmad, dari Abu Musa al-Asy'ari; lazim "
     "diajarkan sebagai doa sebelum mandi"},
}};

}  // namespace

// The span views the table in its written order and copies nothing; the rows and their literals
// last for the whole program. Long texts are split into neighbouring literals which the compiler
// joins, so a piece that ends between words must keep its trailing space. A comma lost between two
// fields would join them too, move the later fields up by one and leave the source empty, and it
// would still compile. Lengths taken from these string views are bytes, not letters: in UTF-8 an
// Arabic letter and its vowel mark take two bytes each.
const std::span<const Prayer> prayers{table};

}  // namespace catalog
