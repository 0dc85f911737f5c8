/*
 * Walks the current scene from its root, multiplying transforms on the way down, and lists
 * described nodes in drawing order; a search by description then works on that list.
 */
#include "engine/inspect.hpp"

#include "engine/stage.hpp"

namespace engine {

std::vector<ShownNode> shown_nodes() {
    std::vector<ShownNode> out;
    Rect visible = stage().visible_area();
    auto walk = [&](auto& self, const Node* n, const Affine& parent) -> void {
        // A hidden or zero-scaled node takes its whole subtree out of the list.
        if (!n->visible() || n->scale_x() == 0 || n->scale_y() == 0) return;
        Affine t = parent * n->to_parent();
        const auto& kids = n->children();
        size_t i = 0;
        // Children below z 0 come before their parent and the rest after it; stopping at the first
        // other child relies on the children being sorted by z.
        for (; i < kids.size() && kids[i]->z() < 0; ++i) self(self, kids[i].get(), t);
        if (!n->describe().kind.empty()) {
            Rect box = transform_rect(t, {{0, 0}, n->content_size()});
            if (box.intersects(visible) || visible.contains(box.centre())) out.push_back({n, box});
        }
        for (; i < kids.size(); ++i) self(self, kids[i].get(), t);
    };
    if (stage().scene()) walk(walk, stage().scene(), Affine{});
    return out;
}

// The last match wins, being drawn on top. The result points into `shown`, so that list must
// outlive it unchanged.
const ShownNode* find_shown(const std::vector<ShownNode>& shown, std::string_view what) {
    const ShownNode* hit = nullptr;
    for (const ShownNode& s : shown)
        if (s.node->describe().what == what) hit = &s;
    return hit;
}

}  // namespace engine
