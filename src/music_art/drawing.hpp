// Free drawing: a white page to paint on with sixteen colours, an eraser, 446 stamps sized with
// a slider and dragged into place, a clear button, saving into the gallery, and the drawing
// kept for the next visit when the child asks for it on leaving.
#pragma once

#include "engine/node.hpp"

namespace drawing {
engine::Ptr<engine::Scene> createScene();
}
