// What is on screen, as a person would see it: every shown node that says what it shows (a
// picture or a text), in drawing order, with its box in scene points. The script driver's
// `tree` and `tap PICTURE`, and the tests that play scenes through touches, read the screen here.
#pragma once

#include <string_view>
#include <vector>

#include "engine/node.hpp"

namespace engine {

struct ShownNode {
    const Node* node;
    Rect box;  // scene points
};

// Visible with all ancestors, not at scale 0, and at least partly inside the visible area.
std::vector<ShownNode> shown_nodes();
// The topmost shown node with that picture or text, if any.
const ShownNode* find_shown(const std::vector<ShownNode>& shown, std::string_view what);

}  // namespace engine
