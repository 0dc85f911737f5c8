// Ink laid down by a finger: round dots of a colour, kept until cleared. Tracing and drawing
// paint with it, usually inside a clipping node that keeps the ink within a shape.
#pragma once

#include <vector>

#include "engine/node.hpp"

namespace kit {

class Ink : public engine::Node {
public:
    static engine::Ptr<Ink> create();

    // A filled dot at `at` in this node's space.
    void dot(engine::Vec2 at, float radius, engine::Color colour);
    void clear() { dots_.clear(); }
    [[nodiscard]] size_t dots() const { return dots_.size(); }

    void draw(engine::Canvas& canvas) const override;

private:
    struct Dot {
        engine::Vec2 at;
        float radius;
        engine::Color colour;
    };
    std::vector<Dot> dots_;
};

}  // namespace kit
