// Whether a finger can reach a widget: the same rule a button follows, shared by the widgets
// that take touches themselves (scroll and page views, slider, text entry).
#pragma once

#include "engine/geometry.hpp"

namespace engine {

class Node;

// True when the node runs, it and every ancestor are shown (visible, not at scale 0), the scene
// point lies in `area` (node space) and no clipping ancestor hides it.
bool within_reach(const Node& node, Vec2 world, Rect area);

}  // namespace engine
