// The picture quiz: three pictures of one subject ride in on balloons, boats, a submarine, a
// truck, bubbles, a train or balls; a voice asks for one of them by name and the child taps
// it. Ten right answers fill the star bar and end the quiz.
#pragma once

#include "engine/node.hpp"

namespace menguji {
engine::Ptr<engine::Scene> createScene();
}
