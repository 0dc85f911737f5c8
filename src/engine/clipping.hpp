// Clipping: children show only where a stencil node draws (its picture's alpha above a
// threshold). A hidden stencil hides everything it clips. Clips nest, also inside scroll views.
#pragma once

#include "engine/node.hpp"

namespace engine {

class ClippingNode : public Node {
public:
    static Ptr<ClippingNode> create(Ptr<Node> stencil = nullptr);

    void set_stencil(Ptr<Node> stencil) { stencil_ = std::move(stencil); }
    [[nodiscard]] Node* stencil() const { return stencil_.get(); }
    // Pixels of the stencil with alpha above this count; 1 takes its whole quads.
    void set_alpha_threshold(float threshold) { threshold_ = threshold; }

    void visit(Canvas& canvas) const override;
    [[nodiscard]] bool lets_through(Vec2 world) const override;

private:
    Ptr<Node> stencil_;
    float threshold_ = 1;
};

}  // namespace engine
