// The three Iqro reading books, our own graded exercises. The progression table says what each
// page brings in. Volume 1 reads single letters with fathah, a new one or two a page. Volume 2
// joins them into words, a family of like shapes a page, and lengthens the a; then brings in
// kasrah and dammah, each with its long vowel. Volume 3 brings in tanwin, sukun and qalqalah;
// then the article before moon and sun letters and the pause; then tajwid: shaddah, the rules
// of nun sukun and tanwin, the long marks, and at its end short phrases of remembrance. A
// page's exercises use only what its page and the pages before it brought in. Every page is a
// set of items (a syllable, a word or a line of them) at its place on the printed page, read
// right to left and top to bottom.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace catalog {

// Marks and reading rules, as bits of a set.
enum IqroMark : unsigned {
    iqro_fathah = 1u << 0,
    iqro_joined = 1u << 1,  // letters joined into words
    iqro_long_a = 1u << 2,  // fathah and alif
    iqro_kasrah = 1u << 3,
    iqro_long_i = 1u << 4,  // kasrah and ya with sukun
    iqro_dammah = 1u << 5,
    iqro_long_u = 1u << 6,  // dammah and waw with sukun
    iqro_fathatain = 1u << 7,
    iqro_kasratain = 1u << 8,
    iqro_dammatain = 1u << 9,
    iqro_sukun = 1u << 10,
    iqro_qalqalah = 1u << 11,  // sukun on qaf, tha, ba, jim or dal, read with a bounce
    iqro_shaddah = 1u << 12,
    iqro_moon_article = 1u << 13,  // al- read whole before a moon letter
    iqro_sun_article = 1u << 14,   // al- whose lam turns into the sun letter after it
    iqro_pause = 1u << 15,         // the sign of a place to pause
    iqro_nun_clear = 1u << 16,     // nun sukun or tanwin read clear before a throat letter
    iqro_nun_merged = 1u << 17,    // merged into ya, nun, mim, waw, lam or ra
    iqro_nun_to_mim = 1u << 18,    // turned into mim before ba
    iqro_nun_hidden = 1u << 19,    // hidden before the other fifteen letters
    iqro_maddah = 1u << 20,        // the long mark over alif before hamzah
    iqro_dagger_alif = 1u << 21,   // the small alif that lengthens
    iqro_phrases = 1u << 22,       // short phrases of remembrance
};

// From `page` of `volume` on, these letters may be read alone, these may be joined into
// words, and these marks and rules are used. Letters are written one after another.
struct IqroLesson {
    int volume, page;
    std::string_view alone, joined;
    unsigned marks;
};
extern const std::span<const IqroLesson> iqro_progression;

// All that a page may use: what its page and every page before it brought in.
struct IqroAllowed {
    std::vector<std::string> alone, joined;
    unsigned marks = 0;
};
IqroAllowed iqro_allowed(int volume, int page);

struct IqroItem {
    std::string text;  // fully vowelled Arabic
    int units;         // its width in reading units: 1 or 2, or 4 for a whole line
    float x, y;        // its centre on the page picture, y up
};

inline constexpr int iqro_volumes = 3;
inline constexpr std::array<int, iqro_volumes> iqro_page_counts = {29, 30, 30};
// Items on each page, volume by volume.
extern const std::array<std::span<const int>, iqro_volumes> iqro_item_counts;

inline constexpr float kIqroUnit = 120;  // a reading unit's width on the page

// Volume 1..3, page from 0: its items; empty outside the books.
std::span<const IqroItem> iqro_page(int volume, int page);

}  // namespace catalog
