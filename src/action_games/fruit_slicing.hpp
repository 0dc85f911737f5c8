// Fruit slicing: fruit fly up from the lower corners on curved paths and the child slices them
// with a finger for their points and as many coins. Five fruit let fall, or one bomb sliced,
// end the game on the game-over panel, which keeps the best score.
#pragma once

#include "engine/node.hpp"

namespace FN_GameScene {

engine::Ptr<engine::Scene> createScene();

}  // namespace FN_GameScene
