// The card scenes of "Mengaji": one thing at a time in the card frame.
#pragma once

#include "engine/node.hpp"

namespace islamic {
// The thirty hijaiyah letters, with a test game on them.
engine::Ptr<engine::Scene> create_belajar_hijaiyah();
}  // namespace islamic
