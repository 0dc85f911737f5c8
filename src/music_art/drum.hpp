// The drum kit: eight drums and cymbals that sound as fingers land on them, several at once.
#pragma once

#include "engine/node.hpp"

namespace drum {
engine::Ptr<engine::Scene> createScene();
}
