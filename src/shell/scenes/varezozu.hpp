// The home hub: five category buttons that open the menu page, the child's animated character
// with a chooser of thirty, the child's name, the coins, the shop and the settings; and, while
// the asset pack is missing, its download bars and the connectivity probe.
#pragma once

#include "engine/node.hpp"

namespace varezozu {
engine::Ptr<engine::Scene> createScene();
}  // namespace varezozu
