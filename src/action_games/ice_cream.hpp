// The ice-cream shop: the child picks one of ten levels; animal customers come in at the door
// with an order in a speech bubble, and the child taps the flavour, then the milk, the
// sprinkles and the fruit the order asks for. Each served order pays 5 coins; serving the
// level's customers opens the next level.
#pragma once

#include "engine/node.hpp"

namespace game_eskrim {

engine::Ptr<engine::Scene> createScene();

}  // namespace game_eskrim
