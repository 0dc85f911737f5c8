/*
 * Holds the Latin readings of surahs 100 to 114 and of Al-Fatihah, one string per verse in
 * recitation order, so a verse's number is its index plus one. The verse arrays are private to
 * this file and go out through two constants at the end: a table for the fifteen short surahs and
 * a separate span for Al-Fatihah. The strings are views over literals in static storage, so
 * nothing here owns or frees text.
 */
#include "catalog/juz_amma.hpp"

namespace catalog {

namespace {

using R = std::string_view;

// Verses are spelled as read when stopping at their end: "dhabhaa" closes on a long a where
// reading on would give "dhabhan".
constexpr R adiyat[] = {
    "Wal-'aadiyaati dhabhaa",
    "Fal-muuriyaati qadhaa",
    "Fal-mughiiraati shub-haa",
    "Fa atsarna bihii naq'aa",
    "Fa wasathna bihii jam'aa",
    "Innal-insaana lirabbihii lakanuud",
    "Wa innahuu 'alaa dzaalika lasyahiid",
    "Wa innahuu lihubbil-khairi lasyadiid",
    "Afalaa ya'lamu idzaa bu'tsira maa fil-qubuur",
    "Wa hushshila maa fish-shuduur",
    "Inna rabbahum bihim yauma-idzil lakhabiir",
};
constexpr R qariah[] = {
    "Al-qaari'ah",
    "Mal-qaari'ah",
    "Wa maa adraaka mal-qaari'ah",
    "Yauma yakuunun-naasu kal-faraasyil-mabtsuuts",
    "Wa takuunul-jibaalu kal-'ihnil-manfuusy",
    "Fa ammaa man tsaqulat mawaaziinuh",
    "Fahuwa fii 'iisyatir-raadhiyah",
    "Wa ammaa man khaffat mawaaziinuh",
    "Fa ummuhuu haawiyah",
    "Wa maa adraaka maa hiyah",
    "Naarun haamiyah",
};
constexpr R takatsur[] = {
    "Alhaakumut-takaatsur",
    "Hattaa zurtumul-maqaabir",
    "Kallaa saufa ta'lamuun",
    "Tsumma kallaa saufa ta'lamuun",
    "Kallaa lau ta'lamuuna 'ilmal-yaqiin",
    "Latarawunnal-jahiim",
    "Tsumma latarawunnahaa 'ainal-yaqiin",
    "Tsumma latus-alunna yauma-idzin 'anin-na'iim",
};
// Three verses, though four literals: the last two have no comma between them and join into verse
// 3. The space after the second "tawaashau" keeps the words apart; a comma there would make a
// fourth verse.
constexpr R asr[] = {
    "Wal-'ashr",
    "Innal-insaana lafii khusr",
    "Illal-ladziina aamanuu wa 'amilush-shaalihaati wa tawaashau bil-haqqi wa tawaashau "
    "bish-shabr",
};
constexpr R humazah[] = {
    "Wailul likulli humazatil lumazah",
    "Alladzii jama'a maalan wa 'addadah",
    "Yahsabu anna maalahuu akhladah",
    "Kallaa layumbadzanna fil-huthamah",
    "Wa maa adraaka mal-huthamah",
    "Naarullaahil-muuqadah",
    "Allatii taththali'u 'alal-af-idah",
    "Innahaa 'alaihim mu'shadah",
    "Fii 'amadim mumaddadah",
};
constexpr R fil[] = {
    "Alam tara kaifa fa'ala rabbuka bi-ash-haabil-fiil",
    "Alam yaj'al kaidahum fii tadhliil",
    "Wa arsala 'alaihim thairan abaabiil",
    "Tarmiihim bihijaaratim min sijjiil",
    "Faja'alahum ka'ashfim ma-kuul",
};
// The spelling follows sounds that merge between words: "juu'iw wa" is tanwin taken into the
// following w, not a slip.
constexpr R quraish[] = {
    "Li-iilaafi quraisy",
    "Iilaafihim rihlatasy-syitaa-i wash-shaif",
    "Falya'buduu rabba haadzal-bait",
    "Alladzii ath'amahum min juu'iw wa aamanahum min khauf",
};
constexpr R maun[] = {
    "Ara-aital-ladzii yukadzdzibu bid-diin",
    "Fa dzaalikal-ladzii yadu''ul-yatiim",
    "Wa laa yahudhdhu 'alaa tha'aamil-miskiin",
    "Fawailul lil-mushalliin",
    "Alladziina hum 'an shalaatihim saahuun",
    "Alladziina hum yuraa-uun",
    "Wa yamna'uunal-maa'uun",
};
constexpr R kautsar[] = {
    "Innaa a'thainaakal-kautsar",
    "Fashalli lirabbika wanhar",
    "Inna syaani-aka huwal-abtar",
};
// Read across, then down. Verses 3 and 5 are the same text and both must stay, or "Lakum diinukum"
// would no longer be verse 6.
constexpr R kafirun[] = {
    "Qul yaa ayyuhal-kaafiruun",         "Laa a'budu maa ta'buduun",
    "Wa laa antum 'aabiduuna maa a'bud", "Wa laa ana 'aabidum maa 'abattum",
    "Wa laa antum 'aabiduuna maa a'bud", "Lakum diinukum wa liya diin",
};
// The comma inside the third string belongs to the reading, so there are three verses.
constexpr R nashr[] = {
    "Idzaa jaa-a nashrullaahi wal-fath",
    "Wa ra-aitan-naasa yadkhuluuna fii diinillaahi afwaajaa",
    "Fasabbih bihamdi rabbika wastaghfirh, innahuu kaana tawwaabaa",
};
constexpr R lahab[] = {
    "Tabbat yadaa abii lahabiw wa tabb", "Maa aghnaa 'anhu maaluhuu wa maa kasab",
    "Sayashlaa naaran dzaata lahab",     "Wamra-atuhuu hammaalatal-hathab",
    "Fii jiidihaa hablum mim masad",
};
constexpr R ikhlas[] = {
    "Qul huwallaahu ahad",
    "Allaahush-shamad",
    "Lam yalid wa lam yuulad",
    "Wa lam yakul lahuu kufuwan ahad",
};
constexpr R falaq[] = {
    "Qul a'uudzu birabbil-falaq",          "Min syarri maa khalaq",
    "Wa min syarri ghaasiqin idzaa waqab", "Wa min syarrin-naffaatsaati fil-'uqad",
    "Wa min syarri haasidin idzaa hasad",
};
constexpr R nas[] = {
    "Qul a'uudzu birabbin-naas",
    "Malikin-naas",
    "Ilaahin-naas",
    "Min syarril-waswaasil-khannaas",
    "Alladzii yuwaswisu fii shuduurin-naas",
    "Minal-jinnati wan-naas",
};
// The basmalah counts as verse 1 here, at index 0, while the arrays above start straight at their
// own first verse.
constexpr R fatihah[] = {
    "Bismillaahir-rahmaanir-rahiim",
    "Alhamdu lillaahi rabbil-'aalamiin",
    "Ar-rahmaanir-rahiim",
    "Maaliki yaumid-diin",
    "Iyyaaka na'budu wa iyyaaka nasta'iin",
    "Ihdinash-shiraathal-mustaqiim",
    "Shiraathal-ladziina an'amta 'alaihim ghairil-maghdhuubi 'alaihim wa ladh-dhaalliin",
};

}  // namespace

// Ordered by surah number without gaps, so number minus 100 is the index: Al-Ikhlas, 112, sits at
// 12. The size is fixed at 15 and must grow with any added row.
const std::array<ShortSurah, 15> juz_amma_surahs{{
    {"Al-'Adiyat", 100, adiyat},
    {"Al-Qari'ah", 101, qariah},
    {"At-Takatsur", 102, takatsur},
    {"Al-'Asr", 103, asr},
    {"Al-Humazah", 104, humazah},
    {"Al-Fil", 105, fil},
    {"Quraish", 106, quraish},
    {"Al-Ma'un", 107, maun},
    {"Al-Kautsar", 108, kautsar},
    {"Al-Kafiruun", 109, kafirun},
    {"An-Nashr", 110, nashr},
    {"Al-Lahab", 111, lahab},
    {"Al-Ikhlas", 112, ikhlas},
    {"Al-Falaq", 113, falaq},
    {"An-Nas", 114, nas},
}};

// The span takes its length, 7, from the array's type, so it follows any change in the verse list.
const std::span<const std::string_view> al_fatihah_readings = fatihah;

}  // namespace catalog
