// The scouting board game's rules: eight fixed paths of 18 tiles from the start to the tent,
// where ravines and rivers end the game, stars are collected and arrow stones push the walker
// one tile on or back. The scene rolls the die and shows each step; this says what happens.
#pragma once

#include <array>

namespace quiz_games {

enum class Tile {
    tanah = 0,     // plain ground
    jurang = 1,    // ravine: lost
    sungai = 2,    // river: lost
    rumput_1 = 3,  // used by no layout
    batu_2 = 4,    // left stone
    batu_1 = 5,    // right stone
    unused = 6,
    rumput_2 = 7,  // grass; acts as a right stone where a layout puts it (layout 5, tile 12)
    bintang = 8,   // star
    tenda = 9,     // the tent, always the last tile
};

// What stopping on a tile does.
enum class Landing { nothing, lost_ravine, lost_river, star, push_left, push_right, tent };

class DiceBoard {
public:
    static constexpr int tiles = 18;
    static constexpr int layouts = 8;
    static constexpr int tent = tiles - 1;

    explicit DiceBoard(int layout);

    [[nodiscard]] int layout() const { return layout_; }
    [[nodiscard]] Tile tile(int k) const;
    [[nodiscard]] int position() const { return position_; }
    [[nodiscard]] int stars() const { return stars_; }
    [[nodiscard]] bool over() const { return won_ || lost_; }
    [[nodiscard]] bool won() const { return won_; }
    [[nodiscard]] bool lost() const { return lost_; }

    // One step forward; true when it reached the tent (the win, and no further steps).
    bool step();
    // The walker has stopped: what the tile does. A star is collected, a ravine or river ends
    // the game; a stone moves the walker so that the next `step()` is the forced one.
    Landing land();

    // Where tile k lies on the winding path: rows of six, the middle row right to left.
    [[nodiscard]] static int row(int k) { return k / 6; }
    [[nodiscard]] static int column(int k) { return row(k) == 1 ? 5 - k % 6 : k % 6; }

private:
    int layout_;
    int position_ = 0;
    int stars_ = 0;
    bool won_ = false, lost_ = false;
    std::array<bool, tiles> star_left_{};
};

}  // namespace quiz_games
