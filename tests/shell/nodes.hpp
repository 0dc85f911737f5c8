// A picture or text anywhere in the running scene, on screen or not: until the art is made,
// pictures have no size and some nodes placed on them fall beyond the screen's edge.
#pragma once

#include <string_view>

#include "engine/node.hpp"
#include "engine/stage.hpp"

namespace test {

inline const engine::Node* find_node(const engine::Node* n, std::string_view what) {
    if (!n) return nullptr;
    if (!n->describe().kind.empty() && n->describe().what == what) return n;
    for (const auto& child : n->children())
        if (const engine::Node* hit = find_node(child.get(), what)) return hit;
    return nullptr;
}
inline const engine::Node* find_node(std::string_view what) {
    return find_node(engine::stage().scene(), what);
}
// Visible with its ancestors and not at scale 0, wherever it lies.
inline bool node_shown(std::string_view what) {
    const engine::Node* n = find_node(what);
    return n && n->shown();
}
// The centre of its box, in scene points.
inline engine::Vec2 node_centre(const engine::Node* n) {
    return n->to_world_space(n->content_size().centre());
}

}  // namespace test
