// Fishing: for 120 seconds fish swim across the pond from right to left, and a tap on one
// catches it on the angler's line; each catch flies a coin to the coin bar. The result shows
// the fish caught and one to three stars.
#pragma once

#include <vector>

#include "engine/node.hpp"

namespace game_pancing {

engine::Ptr<engine::Scene> createScene();

// Which of the fish may be launched: those resting at either end of their swim. Empty when
// every fish is swimming or caught, and then no fish is launched.
std::vector<int> resting_fish(const std::vector<float>& xs, float start, float end);

}  // namespace game_pancing
