// The capsule scene: the bought capsule rocks until it is touched, bursts open, and shows the
// character it held, now owned and chosen. A touch once it is shown goes back to where the
// shop was opened from; keys do nothing here.
#pragma once

#include "engine/node.hpp"

namespace open_gacha {
engine::Ptr<engine::Scene> createScene();
}
