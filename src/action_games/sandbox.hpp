// The character sandbox: a free-play world where the child places characters, animals and
// things from a picker, each with sparkles, and drags them about. Only characters the child
// owns can be placed; the picker's shop button opens the coin shop, which comes back here.
#pragma once

#include "engine/node.hpp"

namespace game_lo_1 {

engine::Ptr<engine::Scene> createScene();

}  // namespace game_lo_1
