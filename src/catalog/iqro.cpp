#include "catalog/iqro.hpp"

#include <algorithm>
#include <cstdint>

namespace catalog {

namespace {

constexpr int volume1[] = {15, 13, 15, 14, 14, 14, 14, 14, 14, 14, 14, 20, 20, 18, 18,
                           17, 17, 17, 17, 14, 17, 14, 12, 14, 15, 15, 15, 15, 15};
constexpr int volume2[] = {28, 30, 30, 30, 28, 27, 28, 27, 28, 26, 18, 29, 27, 31, 29,
                           27, 23, 24, 28, 21, 29, 28, 32, 22, 24, 24, 24, 24, 33, 28};
constexpr int volume3[] = {23, 28, 32, 24, 28, 24, 21, 21, 22, 24, 27, 24, 26, 26, 32,
                           24, 23, 13, 22, 21, 24, 24, 14, 14, 16, 24, 16, 14, 13, 12};

// The letters in the order the books bring them in.
constexpr const char* letters[] = {"ا", "ب", "ت", "ث", "ج", "ح", "خ", "د", "ذ", "ر",
                                   "ز", "س", "ش", "ص", "ض", "ط", "ظ", "ع", "غ", "ف",
                                   "ق", "ك", "ل", "م", "ن", "و", "ه", "ي"};
constexpr int kLetters = 28;
constexpr const char* fathah = "\u064E";
constexpr const char* kasrah = "\u0650";
constexpr const char* dammah = "\u064F";
constexpr const char* sukun = "\u0652";

constexpr int kRowUnits = 9, kMaxRows = 6;
constexpr float kLeft = 56.5f, kRight = 1150.9f, kTop = 579.6f, kBottom = 88.6f;

// The same exercises on every build: a small generator seeded by volume and page.
class Draw {
public:
    explicit Draw(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    int below(int n) {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(n));
    }

private:
    std::uint32_t state_;
};

// Volume 1: a letter with fathah; the page's new letters come up half the time.
struct FirstBook {
    int known, fresh_from;
    std::string syllable(Draw& d) const {
        int i = d.below(2) == 0 && fresh_from < known ? fresh_from + d.below(known - fresh_from)
                                                      : d.below(known);
        return std::string(letters[i]) + fathah;
    }
};

// Volumes 2 and 3: a consonant (no alif) with a vowel the page has reached; in volume 3 some
// syllables are long, the vowel followed by its letter of lengthening.
struct LaterBook {
    int vowels;  // 1 fathah, 2 with kasrah, 3 with dammah
    bool long_vowels;
    std::string syllable(Draw& d, bool make_long) const {
        std::string s = letters[1 + d.below(kLetters - 1)];
        int v = d.below(vowels);
        s += v == 0 ? fathah : v == 1 ? kasrah : dammah;
        if (make_long)
            s += v == 0   ? std::string("ا")
                 : v == 1 ? std::string("ي") + sukun
                          : std::string("و") + sukun;
        return s;
    }
    std::string word(Draw& d, int syllables) const {
        std::string w;
        int long_at = long_vowels ? d.below(syllables) : -1;
        for (int i = 0; i < syllables; ++i) w += syllable(d, i == long_at);
        return w;
    }
};

// The widths of a page's items, in units: a few lines (4) among syllables and words (1, 2).
std::vector<int> widths(int count) {
    static constexpr int roomy[] = {1, 1, 2, 1, 2, 4};
    static constexpr int crowded[] = {1, 1, 1, 2, 1, 1, 1, 4};
    std::vector<int> out;
    out.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        out.push_back(count > 20 ? crowded[i % std::size(crowded)] : roomy[i % std::size(roomy)]);
    return out;
}

// Rows of up to nine units, filled right to left and top to bottom.
std::vector<std::vector<int>> rows_of(const std::vector<int>& units) {
    std::vector<std::vector<int>> rows(1);
    int used = 0;
    for (size_t i = 0; i < units.size(); ++i) {
        if (used + units[i] > kRowUnits) {
            rows.emplace_back();
            used = 0;
        }
        rows.back().push_back(static_cast<int>(i));
        used += units[i];
    }
    return rows;
}

void place(std::vector<IqroItem>& items) {
    std::vector<int> units;
    units.reserve(items.size());
    for (auto& it : items) units.push_back(it.units);
    auto rows = rows_of(units);
    const int r = static_cast<int>(rows.size());
    const float spacing =
        r > 1 ? std::min(122.0f, (kTop - kBottom) / static_cast<float>(r - 1)) : 0;
    const float top = (kTop + kBottom) / 2 + spacing * static_cast<float>(r - 1) / 2;
    for (int row = 0; row < r; ++row) {
        int row_units = 0;
        for (int i : rows[row]) row_units += items[i].units;
        // Each row centred on the page, its first item at the right.
        float right = (kLeft + kRight) / 2 + static_cast<float>(row_units) * kIqroUnit / 2;
        for (int i : rows[row]) {
            items[i].x = right - static_cast<float>(items[i].units) * kIqroUnit / 2;
            items[i].y = top - spacing * static_cast<float>(row);
            right -= static_cast<float>(items[i].units) * kIqroUnit;
        }
    }
}

std::vector<IqroItem> make_page(int volume, int page, int count) {
    Draw d(static_cast<std::uint32_t>(volume * 100 + page));
    std::vector<int> sizes = widths(count);
    // A page that would not fit loses lines for single items until it does.
    while (static_cast<int>(rows_of(sizes).size()) > kMaxRows) {
        auto wide = std::find(sizes.rbegin(), sizes.rend(), 4);
        if (wide == sizes.rend()) break;
        *wide = 1;
    }
    std::vector<IqroItem> items;
    if (volume == 1) {
        const int known = std::min(kLetters, page + 2);
        const FirstBook book{known, page + 1 < kLetters ? (page == 0 ? 0 : page + 1) : 0};
        // The page's new letter first, alone.
        int fresh = page == 0 ? 0 : page + 1;
        for (int i = 0; i < count; ++i) {
            std::string t;
            if (i == 0 && fresh < kLetters)
                t = std::string(letters[fresh]) + fathah;
            else if (i == 1 && page == 0)
                t = std::string(letters[1]) + fathah;
            else {
                const int syllables = sizes[i] == 4 ? 4 : sizes[i];
                for (int s = 0; s < syllables; ++s) t += (s ? " " : "") + book.syllable(d);
            }
            items.push_back({t, sizes[i], 0, 0});
        }
    } else {
        const LaterBook book{page < 10 ? 1 : page < 20 ? 2 : 3, volume == 3};
        for (int i = 0; i < count; ++i) {
            std::string t;
            if (sizes[i] == 4)
                t = book.word(d, 3) + " " + book.word(d, 2);
            else
                t = book.word(d, sizes[i] == 1 ? 2 : 3);
            items.push_back({t, sizes[i], 0, 0});
        }
    }
    place(items);
    return items;
}

const std::array<std::vector<std::vector<IqroItem>>, 3>& books() {
    static const auto all = [] {
        std::array<std::vector<std::vector<IqroItem>>, 3> out;
        for (int v = 0; v < 3; ++v)
            for (size_t p = 0; p < iqro_item_counts[v].size(); ++p)
                out[v].push_back(make_page(v + 1, static_cast<int>(p), iqro_item_counts[v][p]));
        return out;
    }();
    return all;
}

}  // namespace

const std::array<std::span<const int>, 3> iqro_item_counts = {volume1, volume2, volume3};

std::span<const IqroItem> iqro_page(int volume, int page) {
    if (volume < 1 || volume > 3) return {};
    const auto& pages = books()[static_cast<size_t>(volume - 1)];
    if (page < 0 || page >= static_cast<int>(pages.size())) return {};
    return pages[static_cast<size_t>(page)];
}

}  // namespace catalog
