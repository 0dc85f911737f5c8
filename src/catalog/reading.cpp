/*
 * Holds the reading lesson's entries in six categories and splits an entry into the pieces it is
 * read in. Syllables of the first category are generated, while the other five lists are written
 * out with a hyphen after every piece. A caller takes a category's entries from reading_entries
 * and passes one to reading_parts. The lists are built during program start-up, so they are meant
 * to be used after that, not from another file's global initialiser.
 */
#include "catalog/reading.hpp"

#include <array>

namespace catalog {

namespace {

// Every consonant followed in turn by a, i, u, e and o: "ba", "bi", ... "zo".
std::vector<std::string> lone_syllables() {
    std::vector<std::string> out;
    // The string_view leaves out the literal's closing null character, which a loop over the bare
    // literal would visit as one more letter. With 21 consonants and 5 vowels there are 105
    // entries, and an entry's index is consonant place times 5 plus vowel place: "di" is 2 * 5 + 1
    // = 11. The braces build a string of the two characters.
    for (char c : std::string_view("bcdfghjklmnpqrstvwxyz"))
        for (char v : std::string_view("aiueo")) out.push_back({c, v});
    return out;
}

// The closing hyphen matters: reading_parts stores a piece only when it meets the hyphen after it.
const std::vector<std::string> two_syllables = {
    "a-pa-",  "i-bu-",  "a-ku-",  "a-da-",  "ba-bi-", "bi-ru-", "ba-ca-", "bu-ku-", "ca-ra-",
    "cu-cu-", "ca-ri-", "ce-ri-", "da-ri-", "du-ri-", "da-gu-", "di-ri-", "fo-to-", "fe-ri-",
    "fa-se-", "fa-na-", "gi-gi-", "gu-si-", "gu-la-", "gi-zi-", "ha-ti-", "ho-re-", "ji-ka-",
    "ja-mu-", "ja-he-", "ku-ku-", "ka-ki-", "ka-mu-", "ka-mi-", "ki-ta-", "li-ma-", "lu-sa-",
    "la-ma-", "ma-ta-", "mu-ka-", "mu-da-", "ma-ju-", "na-si-", "no-da-", "ni-la-", "pa-di-",
    "pa-lu-", "pi-pa-", "qa-ri-", "ro-ti-", "ra-sa-", "ru-sa-", "sa-pi-", "su-ka-", "so-re-",
    "to-ko-", "to-pi-", "ta-pi-", "ti-ba-", "vo-li-", "wa-ja-", "wi-ra-", "wa-li-", "wu-du-",
    "xa-pi-", "xu-ka-", "xe-pi-", "yo-yo-", "zo-na-",
};

// A 0 is an ordinary character to reading_parts and stays in its piece, so "ce0-ri-ta-" gives
// "ce0", "ri", "ta", and "ce0" is a different piece from the "ce" of "ce-ri-".
const std::vector<std::string> three_syllables = {
    "bi-ca-ra-",  "ba-ha-sa-",  "bu-sa-na-",  "ba-li-ta-",  "ce0-ri-ta-", "cu-ri-ga-",
    "ce0-ma-ra-", "de0-li-ma-", "di-ki-ra-",  "fa-mi-li-",  "ge0-ja-la-", "gu-ri-ta-",
    "ga-ru-da-",  "gu-la-li-",  "gu-li-ta-",  "he-wa-ni-",  "je0-li-ta-", "je0-ma-ri-",
    "je0-na-ka-", "ke0-ti-ka-", "ko-mo-do-",  "ke0-re-ta-", "ke0-me-ja-", "le0-ma-ri-",
    "me0-na-ra-", "me0-ra-ta-", "me0-ni-ru-", "me0-na-ri-", "ne0-ga-ra-", "ne0-ra-ca-",
    "nu-ra-ni-",  "pe0-pa-ya-", "pe0-li-ta-", "pa-ha-la-",  "pe0-ta-ni-", "re0-ma-ja-",
    "se0-sa-ma-", "se0-pu-pu-", "te0-ri-ma-", "te0-ma-ni-", "te0-ra-sa-", "wi-su-da-",
    "wi-sa-ta-",  "wa-ni-ta-",
};

// Each entry has one piece that is a vowel alone, at the start or at the end. Some entries, such
// as "a-da-", are also in two_syllables, so an entry's text does not tell its category.
const std::vector<std::string> lone_vowels = {
    "a-da-", "be-o-", "a-pi-", "bu-i-", "a-ku-", "di-a-", "e-ja-", "du-a-",
    "e-ra-", "do-a-", "e-sa-", "gu-a-", "ha-i-", "hi-u-", "ju-a-", "ka-u-",
    "i-bu-", "ku-e-", "ko-i-", "i-ga-", "ma-u-", "pa-i-", "i-tu-", "pi-a-",
    "u-bi-", "to-a-", "ri-a-", "o-ma-", "ba-u-", "o-pa-", "tu-a-",
};

// The final consonant is a piece of its own: "ba-k-" is read as "ba", then "k".
const std::vector<std::string> closed_syllables = {
    "ba-b-", "ba-k-", "ba-s-", "bu-s-", "bo-r-", "ca-t-", "co-r-", "du-s-", "do-r-", "ga-s-",
    "go-l-", "gi-r-", "ha-l-", "ha-k-", "ha-m-", "hu-s-", "he-m-", "ja-s-", "ji-p-", "ju-s-",
    "ka-s-", "la-p-", "la-s-", "li-s-", "ma-s-", "ma-l-", "mo-l-", "mi-l-", "no-l-", "pa-k-",
    "pi-l-", "pe-l-", "sa-l-", "si-p-", "su-p-", "ta-s-", "va-s-", "wa-h-", "ya-k-", "ye-n-",
};

// The letter pairs ng and ny stay together as one piece, apart from the vowel that follows, so
// "ng-a-ng-a-" gives four pieces: "ng", "a", "ng", "a".
const std::vector<std::string> ng_and_ny = {
    "ng-a-",      "ng-i-",     "ng-u-",     "ng-e-",      "ng-o-",     "ny-a-",    "ny-i-",
    "ny-u-",      "ny-e-",     "ny-o-",     "ng-a-ra-i-", "ng-e0-ri-", "ng-i-lu-", "ng-a-ng-a-",
    "ng-o-ro-k-", "sa-ya-ng-", "si-la-ng-", "hi-la-ng-",  "ny-a-la-",  "ny-a-ta-", "ny-a-ny-i-",
    "ny-a-mu-k-", "ny-i-u-r-", "ny-a-wa-",  "ny-o-ny-a-",
};

const std::vector<std::string> syllables = lone_syllables();

// The order here is the category number, from 0 for the lone syllables to 5 for ng and ny. There
// must be as many pointers as reading_categories says: too many do not compile, and too few would
// leave null pointers that reading_entries follows.
const std::array<const std::vector<std::string>*, reading_categories> categories = {
    &syllables, &two_syllables, &three_syllables, &lone_vowels, &closed_syllables, &ng_and_ny};

}  // namespace

// Returns a view of the stored list without copying it; the list is never changed and lasts as
// long as the program. A category outside the range gives an empty span, so a caller has to check
// for that before picking an entry.
std::span<const std::string> reading_entries(int category) {
    if (category < 0 || category >= reading_categories) return {};
    return *categories[category];
}

std::vector<std::string> reading_parts(std::string_view entry) {
    // Lone syllables such as "ba" have no hyphen and come back whole as a single part. An empty
    // entry takes this path too and gives one empty string, not an empty list.
    if (entry.find('-') == std::string_view::npos) return {std::string(entry)};
    std::vector<std::string> parts;
    std::string part;
    for (char c : entry) {
        if (c != '-') {
            part += c;
            continue;
        }
        // A hyphen closes the current piece. For "bi-ru-" the first one stores "bi" and the second
        // "ru"; two hyphens in a row would store an empty piece.
        parts.push_back(part);
        part.clear();
    }
    // Only closed pieces are returned, as copies that do not depend on the entry. Letters after
    // the last hyphen are not included, so an entry with any hyphen must also end in one.
    return parts;
}

}  // namespace catalog
