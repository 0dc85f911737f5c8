// The sun burst many scenes use to celebrate: a short yellow spray of sparkles from a point,
// removed when it is done.
#pragma once

#include "engine/node.hpp"

namespace shell {

// Adds the burst to `parent` at `at` (in the parent's space) on top of its children.
void sun_burst(engine::Node* parent, engine::Vec2 at, float end_radius = 150, int z = 100);

}  // namespace shell
