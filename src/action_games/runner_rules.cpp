/*
 * Answers the runner's collision questions from plain numbers, keeping no state, so each result
 * depends on the arguments alone.
 */
#include "action_games/runner_rules.hpp"

namespace action_games {

LionEdges lion_edges(engine::Vec2 centre, float width) {
    return {centre.x + width / 2 + 122, centre.x - (width / 2 + 122), centre.y - 92};
}

bool ground_hit(float lion_front, float enemy_before, float enemy_after) {
    return enemy_after - 20 <= lion_front && lion_front <= enemy_before;
}

bool air_hit(const LionEdges& lion, engine::Vec2 enemy, float ground_bottom) {
    const bool over = lion.bottom <= enemy.y && lion.bottom > ground_bottom &&
                      lion.front >= enemy.x && lion.rear < enemy.x + 100;
    if (!over) return false;
    // With the enemy's corner at x 500, y 400, a front at 540 clears with a bottom above 280,
    // while a front at 560 needs one above 344.
    const bool near_front = lion.front < enemy.x + 52;
    const bool clear = near_front ? lion.bottom > enemy.y - 120 : lion.bottom > enemy.y - 56;
    return !clear;
}

}  // namespace action_games
