// Guess the prayer: three prayer pictures side by side; a voice asks which prayer it is and
// recites one, and the child taps its picture. Right answers pay coins until time runs out.
#pragma once

#include "engine/node.hpp"

namespace tebak_doa {
engine::Ptr<engine::Scene> createScene();
}
