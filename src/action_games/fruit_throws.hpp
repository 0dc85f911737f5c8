// Fruit slicing's rules: the eleven kinds that are thrown (one of them the bomb), the score
// of a round, and its five lives. A fruit that falls away unsliced costs a life; the fifth
// miss or the bomb ends the round, once.
#pragma once

#include <array>

#include "engine/geometry.hpp"

namespace action_games {

struct FruitKind {
    int score;
    std::array<const char*, 3> images;  // whole, left half, right half
    float scale;
};

inline constexpr int bomb_kind = 5;
extern const std::array<FruitKind, 11> fruit_kinds;

class FruitRound {
public:
    static constexpr int lives = 5;

    // A kind for the next throw, from the app's one random source: the bomb is one in eleven.
    [[nodiscard]] static int draw_kind();

    enum class Fall { nothing, miss, last_miss };
    // A thrown fruit of `kind` left the screen unsliced. For the bomb, after the fifth miss
    // and once the round has ended, nothing happens.
    Fall fell(int kind);
    // A fruit of `kind` sliced: its points, added to the score (0 for the bomb).
    int slice(int kind);
    // Ends the round: true the first time only.
    bool end();

    [[nodiscard]] int score() const { return score_; }
    [[nodiscard]] int misses() const { return misses_; }
    [[nodiscard]] bool over() const { return over_; }

private:
    int score_ = 0, misses_ = 0;
    bool over_ = false;
};

// The slicing trail's turn in degrees (clockwise) for a finger going from `from` to `to`;
// 0 when the two are the same point.
float trail_angle(engine::Vec2 from, engine::Vec2 to);

}  // namespace action_games
