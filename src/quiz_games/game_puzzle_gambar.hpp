// The shadow puzzle: three black silhouettes across the middle and one coloured piece at the
// right; the child drags the piece onto its own shadow, which then fills with colour.
#pragma once

#include "engine/node.hpp"

namespace game_puzzle_gambar {
engine::Ptr<engine::Scene> createScene();
}
