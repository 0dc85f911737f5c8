// A panel with tabs hanging off its left side (the body diagram's), placed on screen: under the
// row of buttons along the top, and shrunk where a low (20:9) or narrow (4:3) screen would
// otherwise cut off the panel or its tabs.
#pragma once

#include "engine/node.hpp"

namespace kit {

// What a screen too narrow for the panel and its tabs does with them.
enum class NarrowFit {
    move_right,    // both shrink to fit between the screen's sides, moved right of the middle
    stay_centred,  // the panel stays on the middle and shrinks until its tabs clear the edge
};

// Scales and places `panel`. `tab` is the one of its children that reaches furthest left;
// `side` is the least gap between it and the screen's left edge. On a screen too low for the
// panel under the buttons, it sits lower, and shrinks only if the room there is still too low.
void fit_tabbed_panel(engine::Node* panel, const engine::Node* tab, NarrowFit narrow,
                      float side = 10);

}  // namespace kit
