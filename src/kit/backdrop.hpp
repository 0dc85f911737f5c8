// A scene's background picture, placed where the scene puts it and never leaving a strip of
// the screen bare.
#pragma once

#include <string_view>

#include "engine/geometry.hpp"
#include "engine/node.hpp"
#include "engine/sprite.hpp"

namespace kit {

// Adds `picture` to `parent`, centred on `at`. Where that leaves part of the visible area
// uncovered (a picture raised above the centre, on a 4:3 screen) it grows about its centre
// just enough to cover it; elsewhere it keeps its own size.
engine::Sprite* add_backdrop(engine::Node* parent, std::string_view picture, engine::Vec2 at);

}  // namespace kit
