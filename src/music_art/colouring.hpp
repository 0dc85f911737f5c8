// Colouring: a picker of 39 line drawings, and the scene where the child fills a drawing's
// regions from 64 paints, wipes them white again, and keeps a photo of it in the gallery.
#pragma once

#include "engine/image.hpp"
#include "engine/node.hpp"

namespace menu_color2 {
engine::Ptr<engine::Scene> createScene();
}
namespace mewarnai {
engine::Ptr<engine::Scene> createScene();
}

namespace music_art {
// Whether a point in a region picture's own space (y up) falls on its paint: a pixel whose
// four bytes are all 0 is empty, any other is the region.
bool region_hit(const engine::Image& region, engine::Vec2 local);
}  // namespace music_art
