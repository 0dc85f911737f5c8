// The listening puzzle: three pictures of a topic in boxes along the top, three speakers below in
// shuffled order. A touched speaker says its word; the child drags it onto that picture.
#pragma once

#include "engine/node.hpp"

namespace game_puzzle_suara {
engine::Ptr<engine::Scene> createScene();
}
