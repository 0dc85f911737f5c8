// The coin shop: three capsule kinds at fixed prices, bought with the coins earned in games;
// buying one opens the capsule scene. With "toko_aktif" set it also shows the tab that leads to
// the parents' page. It returns to where it was opened from (`from_menu`).
#pragma once

#include "engine/node.hpp"

namespace toko {
engine::Ptr<engine::Scene> createScene();
}
