// Name matching: two pictures of one material and two name plates between them; the child
// drags each name onto its picture. Both right pays 5 coins; 300 s end in the star result.
#pragma once

#include "engine/node.hpp"

namespace game_pasang {

engine::Ptr<engine::Scene> createScene();

}  // namespace game_pasang
