/*
 * Holds the walker's position and the outcome for one fixed path. The scene calls step() for each
 * move and land() once the walker stops; after a push it must call step() once more, because
 * land() only prepares that move.
 */
#include "quiz_games/dice_board.hpp"

#include <algorithm>

namespace quiz_games {

namespace {

constexpr int boards[DiceBoard::layouts][DiceBoard::tiles] = {
    {0, 0, 0, 0, 0, 8, 0, 0, 8, 0, 1, 0, 0, 0, 8, 0, 0, 9},
    {0, 0, 2, 1, 0, 8, 0, 0, 8, 0, 1, 0, 8, 0, 0, 0, 0, 9},
    {0, 0, 0, 0, 0, 8, 1, 4, 2, 0, 8, 0, 8, 0, 0, 2, 0, 9},
    {0, 5, 1, 5, 8, 2, 0, 0, 8, 4, 8, 0, 0, 0, 0, 2, 0, 9},
    {0, 1, 1, 0, 1, 2, 0, 8, 0, 8, 1, 2, 0, 0, 4, 2, 8, 9},
    {0, 0, 2, 1, 0, 8, 4, 1, 8, 0, 1, 0, 7, 8, 5, 2, 0, 9},
    {0, 1, 2, 1, 2, 8, 8, 0, 8, 0, 1, 0, 0, 2, 0, 1, 0, 9},
    {0, 1, 2, 1, 2, 0, 8, 0, 8, 0, 1, 8, 2, 5, 0, 1, 0, 9},
};

// The middle row runs right to left, so "left" and "right" swap meaning there.
bool in_middle_row(int k) { return k >= 6 && k <= 10; }

}  // namespace

// Out-of-range layouts are clamped: -1 plays layout 0 and 12 plays layout 7.
DiceBoard::DiceBoard(int layout) : layout_(std::clamp(layout, 0, layouts - 1)) {
    for (int k = 0; k < tiles; ++k) star_left_[k] = tile(k) == Tile::bintang;
}

Tile DiceBoard::tile(int k) const { return static_cast<Tile>(boards[layout_][k]); }

bool DiceBoard::step() {
    if (over()) return false;
    // A roll beyond the end stops at the tent, tile 17.
    position_ = std::min(position_ + 1, tent);
    if (position_ == tent) won_ = true;
    return won_;
}

Landing DiceBoard::land() {
    if (won_) return Landing::tent;
    if (lost_) return Landing::nothing;
    switch (tile(position_)) {
        case Tile::jurang:
            lost_ = true;
            return Landing::lost_ravine;
        case Tile::sungai:
            lost_ = true;
            return Landing::lost_river;
        case Tile::bintang:
            // A star counts once; stopping there again does nothing.
            if (!star_left_[position_]) return Landing::nothing;
            star_left_[position_] = false;
            ++stars_;
            return Landing::star;
        // In layout 4, tile 14 sets the position to 12 and the forced step ends on 13. In layout
        // 3, tile 9 lies in the middle row, so the position stays and the step ends on 10.
        case Tile::batu_2:
            // The forced step adds one: outside the middle row it takes the walker back.
            if (!in_middle_row(position_)) position_ -= 2;
            return Landing::push_left;
        case Tile::batu_1:
        case Tile::rumput_2:
            if (in_middle_row(position_)) position_ -= 2;
            return Landing::push_right;
        default:
            return Landing::nothing;
    }
}

}  // namespace quiz_games
