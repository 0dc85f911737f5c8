// The gallery: the drawings or the coloured pictures the child has saved, one in a frame with
// a strip of all of them below, full screen on request, and deleted after a question.
#pragma once

#include <string>
#include <vector>

#include "engine/node.hpp"

namespace galeri {
engine::Ptr<engine::Scene> createScene();

// The saved pictures that are still there, oldest first: drawings or coloured pictures.
std::vector<std::string> saved_pictures(bool drawings);
}  // namespace galeri
