// The three Iqro reading books, our own graded exercises: volume 1 reads single letters with
// fathah, one new letter a page; volume 2 joins letters into words, with fathah, then kasrah,
// then dammah; volume 3 lengthens the vowels. Every page is a set of items (a syllable, a word
// or a line of them) at its place on the printed page, read right to left and top to bottom.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

namespace catalog {

struct IqroItem {
    std::string text;  // fully vowelled Arabic
    int units;         // its width in reading units: 1 or 2, or 4 for a whole line
    float x, y;        // its centre on the page picture, y up
};

inline constexpr std::array<int, 3> iqro_page_counts = {29, 30, 30};
// Items on each page, volume by volume.
extern const std::array<std::span<const int>, 3> iqro_item_counts;

inline constexpr float kIqroUnit = 120;  // a reading unit's width on the page

// Volume 1..3, page from 0: its items; empty outside the books.
std::span<const IqroItem> iqro_page(int volume, int page);

}  // namespace catalog
