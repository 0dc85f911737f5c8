#include "engine/clipping.hpp"

#include "engine/canvas.hpp"

namespace engine {

Ptr<ClippingNode> ClippingNode::create(Ptr<Node> stencil) {
    auto c = make<ClippingNode>();
    c->set_stencil(std::move(stencil));
    return c;
}

void ClippingNode::visit(Canvas& canvas) const {
    if (!visible()) return;
    if (!stencil_ || !stencil_->visible()) return;
    // The mask is drawn in this node's space; so is the content, through the normal visit.
    Canvas::State s;
    s.transform = canvas.state().transform * to_parent();
    canvas.push(s);
    canvas.begin_mask(threshold_ >= 1 ? -1.f : threshold_);
    stencil_->visit(canvas);
    canvas.end_mask();
    canvas.pop();
    Node::visit(canvas);
    canvas.end_clip();
}

bool ClippingNode::lets_through(Vec2 world) const {
    // Touches are judged by the stencil's box: close enough for buttons in a clipped strip.
    if (!stencil_ || !stencil_->visible()) return false;
    Vec2 local = to_node_space(world);
    return stencil_->bounding_box().contains(local);
}

}  // namespace engine
