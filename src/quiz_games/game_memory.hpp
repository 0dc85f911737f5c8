// Memory cards: face-down cards hide pictures of one material; two matching cards jump away
// and pay 5 coins. Deals grow from 1 pair to 10, each against its own countdown.
#pragma once

#include "engine/node.hpp"

namespace game_memory {

// Cards turned in the current turn (0 or 1), reset for each deal.
extern int kartu_terbukazz;

engine::Ptr<engine::Scene> createScene();

}  // namespace game_memory
