// Free play: the toy piano played as the child likes, with a song to play along to and a
// recorder that keeps up to twenty melodies, lists them, plays them back as they were played
// and deletes them.
#pragma once

#include "engine/node.hpp"

namespace main_bebas {
engine::Ptr<engine::Scene> createScene();
}
