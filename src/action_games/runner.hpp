// The runner: a lion runs while the ground scrolls past and an enemy comes from the right; a
// tap makes the lion jump. Clearing the enemy earns a point and a coin; touching it ends the
// game on the game-over panel, which keeps the best score.
#pragma once

#include "engine/node.hpp"

namespace game_lion_run {

engine::Ptr<engine::Scene> createScene();

}  // namespace game_lion_run
