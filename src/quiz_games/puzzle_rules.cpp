/*
 * Builds two fixed tables of puzzle pictures and answers questions about them by entry number. The
 * tables lay their topics end to end, so an entry's topic follows from its position alone. The
 * range switches and real_size repeat that order in numbers, and a block that grows, shrinks or
 * moves shifts what lies behind it in all of them. deal_three draws from the ranges a switch
 * returns; size_order_factors understands entries of the picture table only.
 */
#include "quiz_games/puzzle_rules.hpp"

#include <algorithm>
#include <cmath>

#include "engine/random.hpp"

namespace quiz_games {

namespace {

struct Block {
    const char* folder;
    int items;
};

// The listening puzzle's blocks in table order.
constexpr Block sound_blocks[] = {
    {"bentuk", 15},       {"buah", 27},          {"hewan", 94},    {"sayur", 25},
    {"transportasi", 23}, {"anggota_tubuh", 17}, {"benda", 43},    {"warna", 10},
    {"huruf", 26},        {"angka", 11},         {"hijaiyah", 30},
};

std::string picture_of(const std::string& folder, int item) {
    if (folder == "huruf") return "huruf/belajar/objek/kecil/" + std::to_string(item) + ".png";
    return folder + "/belajar/objek/" + std::to_string(item) + ".png";
}

// Letters speak by name, not by number.
std::string voice_of(const std::string& folder, int item) {
    // Item 0 is a.mp3 and item 25 is z.mp3; a longer block would run past z.
    if (folder == "huruf") return "sfx/voice/huruf/" + std::string(1, char('a' + item)) + ".mp3";
    return "sfx/voice/" + folder + "/" + std::to_string(item) + ".mp3";
}

EntryRange range_of(int first, int last) { return {first, last}; }
DealRanges same(EntryRange r) { return {r, r, r}; }

}  // namespace

const std::vector<PuzzleItem>& sound_puzzle_table() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<PuzzleItem> table = [] {
        std::vector<PuzzleItem> t;
        for (const Block& b : sound_blocks)
            for (int i = 0; i < b.items; ++i)
                t.push_back({picture_of(b.folder, i), voice_of(b.folder, i)});
        return t;
    }();
    return table;
}

const std::vector<PuzzleItem>& picture_puzzle_table() {
    static const std::vector<PuzzleItem> table = [] {
        constexpr Block blocks[] = {
            {"bentuk", 15}, {"buah", 27},         {"hewan", 93},
            {"sayur", 25},  {"transportasi", 23}, {"anggota_tubuh", 17},
            {"benda", 43},  {"huruf", 26},        {"angka", 11},
        };
        std::vector<PuzzleItem> t;
        for (const Block& b : blocks)
            for (int i = 0; i < b.items; ++i) {
                // Leaving this one out pulls the later vehicles forward by one: vehicle 8 is entry
                // 168 and vehicle 10 is entry 169. real_size undoes the same shift.
                if (std::string(b.folder) == "transportasi" && i == 9) continue;
                t.push_back({picture_of(b.folder, i), {}});
            }
        return t;
    }();
    return table;
}

namespace {

// Sizes in life by topic, in the topics' card order (see real_size).
constexpr int fruit_sizes[27] = {2, 2, 2, 1, 2, 2, 1, 1, 3, 2, 2, 2, 2, 3,
                                 3, 2, 2, 2, 2, 3, 3, 3, 2, 2, 2, 3, 1};
constexpr int animal_sizes[93] = {
    5, 4, 4, 6, 3, 1, 6, 5, 3, 3, 3, 3, 4, 4, 3, 6, 5, 2, 3, 4, 5, 5, 6, 1, 3, 5, 3, 5, 1, 1, 5,
    5, 2, 5, 4, 2, 3, 5, 4, 4, 5, 3, 5, 1, 2, 1, 2, 5, 2, 5, 4, 4, 5, 6, 1, 1, 5, 1, 2, 2, 6, 2,
    2, 5, 5, 2, 6, 1, 6, 2, 3, 2, 2, 2, 2, 1, 1, 1, 1, 1, 2, 3, 1, 2, 1, 1, 1, 1, 6, 5, 3, 1, 6};
constexpr int vegetable_sizes[25] = {1, 1, 2, 2, 2, 2, 3, 1, 2, 2, 2, 2, 2,
                                     3, 2, 2, 2, 2, 2, 2, 1, 2, 2, 1, 1};
constexpr int vehicle_sizes[23] = {6, 6, 6, 5, 5, 5, 5, 6, 6, 6, 5, 4,
                                   5, 5, 6, 6, 6, 6, 5, 6, 6, 6, 6};
constexpr int object_sizes[43] = {2, 5, 5, 1, 4, 3, 1, 1, 1, 2, 1, 1, 2, 4, 5, 4, 5, 1, 2, 2, 3, 2,
                                  3, 4, 3, 2, 2, 4, 3, 3, 4, 5, 5, 5, 3, 4, 3, 5, 4, 5, 2, 5, 4};

}  // namespace

// Adds up block lengths until the entry falls inside one, then looks up the item there. Entry 44
// passes 15 shapes and 27 fruits and is animal 2, size 4. An entry past the last block gives 0.
int real_size(int entry) {
    struct Sized {
        int items;
        const int* sizes;  // none: the block has no sizes in life
        int skipped = -1;  // an item the table leaves out
    };
    // The picture puzzle's blocks in table order.
    const Sized blocks[] = {{15, nullptr},         {27, fruit_sizes},      {93, animal_sizes},
                            {25, vegetable_sizes}, {23, vehicle_sizes, 9}, {17, nullptr},
                            {43, object_sizes},    {26, nullptr},          {11, nullptr}};
    int first = 0;
    for (const Sized& b : blocks) {
        const int count = b.items - (b.skipped >= 0 ? 1 : 0);
        if (entry < first + count) {
            if (!b.sizes) return 0;
            int item = entry - first;
            // Entry 169 gives item 9, the one left out, so it becomes 10; entry 168 stays at item
            // 8.
            if (b.skipped >= 0 && item >= b.skipped) ++item;
            return b.sizes[item];
        }
        first += count;
    }
    return 0;
}

// Sizes 6, 3 and 1 give 1, about 0.61 (0.85 cubed) and 0.45, because 0.85 to the fifth is 0.44 and
// the lower limit holds it up. With three entries of no size, all come out at 1.
std::array<float, 3> size_order_factors(const std::array<int, 3>& entries) {
    constexpr float step = 0.85f, smallest = 0.45f;
    int largest = 0;
    for (int e : entries) largest = std::max(largest, real_size(e));
    std::array<float, 3> out{};
    for (size_t i = 0; i < 3; ++i) {
        const int size = real_size(entries[i]);
        out[i] = size == 0 ? 1.0f
                           : std::max(smallest, std::pow(step, static_cast<float>(largest - size)));
    }
    return out;
}

DealRanges sound_puzzle_ranges(int dari_mana, bool arabic_letters) {
    // The numbers are positions in sound_puzzle_table: fruit follows 15 shapes and so runs from 15
    // to 41, and its middle slot draws from the first 17 only. Codes without a case, such as 8,
    // get the whole table, where 290 is the last entry before the Arabic letters.
    switch (dari_mana) {
        case 1:
            return {range_of(15, 41), range_of(15, 31), range_of(15, 41)};
        case 2:
            return same(range_of(136, 160));
        case 3:
            return same(range_of(161, 183));
        case 4:
            return same(range_of(42, 135));
        case 5:
            return same(range_of(184, 200));
        case 6:
            return same(range_of(201, 243));
        case 7:
            return same(range_of(244, 253));
        case 10:
            return same(range_of(254, 279));
        case 11:
            return same(range_of(280, 290));
        case 12:
            return same(range_of(0, 14));
        case 16:
            return same(range_of(291, 320));
        default:
            return same(range_of(0, arabic_letters ? 320 : 290));
    }
}

DealRanges picture_puzzle_ranges(int dari_mana) {
    // Not interchangeable with the listening puzzle's numbers: one animal fewer moves vegetables
    // from 136 to 135, and the left-out vehicle and the missing colours move later topics further.
    switch (dari_mana) {
        case 1:
            return {range_of(15, 41), range_of(15, 31), range_of(15, 41)};
        case 2:
            return same(range_of(135, 159));
        case 3:
            return same(range_of(160, 181));
        case 4:
            return same(range_of(42, 134));
        case 5:
            return same(range_of(182, 198));
        case 6:
            return same(range_of(199, 241));
        case 10:
            return same(range_of(242, 267));
        case 11:
            return same(range_of(268, 278));
        case 12:
            return same(range_of(0, 14));
        // No caller opens this puzzle from the Arabic letters (16), which it has no pictures
        // of: like any other origin it deals from all topics.
        default:
            return same(range_of(0, 278));
    }
}

std::array<int, 3> deal_three(const DealRanges& r) {
    // The ranges must leave room for three different entries, or the loop never ends; the shortest
    // dealt here, the colours, has ten.
    for (;;) {
        std::array<int, 3> v{engine::random_int(r.a.lo, r.a.hi), engine::random_int(r.b.lo, r.b.hi),
                             engine::random_int(r.c.lo, r.c.hi)};
        if (v[0] != v[1] && v[0] != v[2] && v[1] != v[2]) return v;
    }
}

// The longer side picks the limit, and small pictures are never enlarged. At 300 wide and 200
// high, 247 / 300 = 0.823 is cut to 0.82.
float fit_in_box(float width, float height) {
    // The tiny addend in cut keeps a ratio that should be a whole hundredth from dropping to the
    // one below through float error.
    constexpr float max_height = 217, max_width = 247;
    // Cut, not rounded, to two decimals: a number, never a digit read off a string.
    auto cut = [](float s) { return std::floor(s * 100.0f + 1e-4f) / 100.0f; };
    float scale = 1;
    if (height > max_height && height >= width) scale = cut(max_height / height);
    if (width > max_width && width >= height) scale = cut(max_width / width);
    return scale;
}

int next_target(const std::array<bool, 3>& solved, int current) {
    std::vector<int> open;
    for (int i = 0; i < 3; ++i)
        if (!solved[i]) open.push_back(i);
    // Must come before the draw, which needs at least one open slot. An unsolved current slot
    // stays among the choices, so the same silhouette can come twice running.
    if (open.empty()) return current;
    return open[static_cast<size_t>(engine::random_int(0, static_cast<int>(open.size()) - 1))];
}

}  // namespace quiz_games
