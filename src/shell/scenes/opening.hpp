// The opening: the maker's logo animation with its jingle on white, then the splash.
#pragma once

#include "engine/node.hpp"

namespace opening {
engine::Ptr<engine::Scene> createScene();
}
