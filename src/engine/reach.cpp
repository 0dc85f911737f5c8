/*
 * Makes the node's own checks first, then walks its ancestors.
 */
#include "engine/reach.hpp"

#include "engine/node.hpp"

namespace engine {

bool within_reach(const Node& node, Vec2 world, Rect area) {
    if (!node.running() || !node.shown()) return false;
    if (!area.contains(node.to_node_space(world))) return false;
    // Starts at the parent: the node's own lets_through is not asked.
    for (const Node* up = node.parent(); up; up = up->parent())
        if (!up->lets_through(world)) return false;
    return true;
}

}  // namespace engine
