// How far the visible area differs from a 16:9 screen's, for layouts drawn for 16:9 that hang
// from the top or stand on the bottom edge and must not drift apart on other screen shapes.
#pragma once

#include "engine/stage.hpp"

namespace kit {

// The visible height of a 16:9 screen, in design points.
inline constexpr float sixteen_nine_height = 906;

// How much taller the visible area is than a 16:9 screen's: 117 at 4:3, negative on a wider
// screen (-181 at 20:9).
inline float height_beyond_sixteen_nine() {
    return engine::visible_area().size.height - sixteen_nine_height;
}

}  // namespace kit
