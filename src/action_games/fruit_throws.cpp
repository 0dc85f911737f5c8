/*
 * Holds the table of throwable kinds and the bookkeeping of one round. A kind is an index into
 * fruit_kinds: draw_kind() picks it, and slice() and fell() take it back. The round doesn't close
 * itself on the fifth miss or on the bomb; whoever drives it calls end(), after which fell()
 * counts nothing more.
 */
#include "action_games/fruit_throws.hpp"

#include <cmath>

#include "engine/random.hpp"

namespace action_games {

// Kinds 6 to 10 take their pictures from folders 5 to 9; the bomb's second picture is the
// flash of its explosion.
const std::array<FruitKind, 11> fruit_kinds{{
    {1, {"game/fruit/buah/0/0.png", "game/fruit/buah/0/1.png", "game/fruit/buah/0/2.png"}, 0.58f},
    {1, {"game/fruit/buah/1/0.png", "game/fruit/buah/1/1.png", "game/fruit/buah/1/2.png"}, 0.6f},
    {1, {"game/fruit/buah/2/0.png", "game/fruit/buah/2/1.png", "game/fruit/buah/2/2.png"}, 0.56f},
    {1, {"game/fruit/buah/3/0.png", "game/fruit/buah/3/1.png", "game/fruit/buah/3/2.png"}, 0.7f},
    {2, {"game/fruit/buah/4/0.png", "game/fruit/buah/4/1.png", "game/fruit/buah/4/2.png"}, 0.6f},
    {0,
     {"game/fruit/boom/bom.png", "game/fruit/result/cahaya.png", "game/fruit/result/cahaya.png"},
     0.62f},
    {1, {"game/fruit/buah/5/0.png", "game/fruit/buah/5/1.png", "game/fruit/buah/5/2.png"}, 0.67f},
    {1, {"game/fruit/buah/6/0.png", "game/fruit/buah/6/1.png", "game/fruit/buah/6/2.png"}, 0.7f},
    {2, {"game/fruit/buah/7/0.png", "game/fruit/buah/7/1.png", "game/fruit/buah/7/2.png"}, 0.67f},
    {1, {"game/fruit/buah/8/0.png", "game/fruit/buah/8/1.png", "game/fruit/buah/8/2.png"}, 0.67f},
    {1, {"game/fruit/buah/9/0.png", "game/fruit/buah/9/1.png", "game/fruit/buah/9/2.png"}, 0.67f},
}};

// Both bounds are drawn, hence the size less one: 0 to 10 for eleven kinds.
int FruitRound::draw_kind() {
    return engine::random_int(0, static_cast<int>(fruit_kinds.size()) - 1);
}

// Tells the fifth miss apart from the others, so the caller can act on it once: misses 1 to 4 give
// miss, the fifth gives last_miss, a sixth gives nothing.
FruitRound::Fall FruitRound::fell(int kind) {
    if (over_ || misses_ >= lives || kind == bomb_kind) return Fall::nothing;
    ++misses_;
    return misses_ >= lives ? Fall::last_miss : Fall::miss;
}

int FruitRound::slice(int kind) {
    // The kind is not checked, so it must be a valid index of the table.
    const int points = fruit_kinds[static_cast<size_t>(kind)].score;
    score_ += points;
    return points;
}

bool FruitRound::end() {
    if (over_) return false;
    over_ = true;
    return true;
}

float trail_angle(engine::Vec2 from, engine::Vec2 to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    // Without this, a finger at rest would reach the branch for dx == 0 and turn the trail
    // upright. From (0, 0) to (10, 10) the result is -45, and the way back gives -45 too; straight
    // up or down gives -90.
    if (dx == 0 && dy == 0) return 0;
    // A trail is the same both ways, so the turn stays within a half circle.
    return static_cast<float>(-std::atan(dx == 0 ? INFINITY : dy / dx) * 180.0 / M_PI);
}

}  // namespace action_games
