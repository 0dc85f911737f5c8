// The piano lesson: the child picks one of nine songs and plays it key by key, the next key
// lit and only that key sounding, until a panel offers the song again or another; a play
// button lets the song play itself on the playback keyboard first.
#pragma once

#include "engine/node.hpp"

namespace belajar_piano {
engine::Ptr<engine::Scene> createScene();
}
