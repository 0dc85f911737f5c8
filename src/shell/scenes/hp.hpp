// The menu page: the topics of the category chosen on the hub as picture tiles, three to a
// page, with arrows and page dots, the last page remembered per category; a tap on a tile goes
// to the item dispatcher.
#pragma once

#include "engine/node.hpp"

namespace hp {
engine::Ptr<engine::Scene> createScene();
}  // namespace hp
