// What the two puzzles decide without a screen: their tables of pictures (and voices) in blocks
// of one topic, which block a flashcard origin deals from, the picture fit in the listening
// puzzle's boxes, and which silhouette the picture puzzle's piece shows next.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace quiz_games {

struct PuzzleItem {
    std::string picture;
    std::string voice;  // empty in the picture puzzle's table
};

// An inclusive range of table entries.
struct EntryRange {
    int lo = 0, hi = 0;
};

// The three ranges a, b and c of one deal.
struct DealRanges {
    EntryRange a, b, c;
};

// The listening puzzle: 321 entries, with the 30 Arabic letters last.
const std::vector<PuzzleItem>& sound_puzzle_table();
// The picture puzzle: 279 entries; no colours, no Arabic letters, animals to 92, no vehicle 9.
const std::vector<PuzzleItem>& picture_puzzle_table();

// By the origin code; `arabic_letters`: with no topic of its own the deal may reach the Arabic
// letters (the download is there and "Mengaji" is on).
DealRanges sound_puzzle_ranges(int dari_mana, bool arabic_letters);
DealRanges picture_puzzle_ranges(int dari_mana);

// How big the thing of a picture-puzzle entry is in life, from 1 (an ant, a pencil) through
// 3 (a cat, a bucket) to 6 (an elephant, a bus); 0 for what has no size (a shape, a letter).
int real_size(int entry);
// How large each of three dealt pictures is drawn, against the largest of them (1): a step
// smaller in life is a little smaller on screen, so a bed stands larger than a turkey. Things
// with no size are drawn as large as the largest.
std::array<float, 3> size_order_factors(const std::array<int, 3>& entries);

// Three different entries drawn from the ranges, drawn whole again on any repeat.
std::array<int, 3> deal_three(const DealRanges& ranges);

// The scale that fits a picture in a box 247 wide and 217 high, cut to two decimals.
float fit_in_box(float width, float height);

// The next slot whose picture the piece shows, among those not solved; `current` when all are.
int next_target(const std::array<bool, 3>& solved, int current);

}  // namespace quiz_games
