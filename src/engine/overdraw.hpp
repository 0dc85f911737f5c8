// What of a frame's draw list can change the pixels of an area of the screen. A full-screen
// background hides what was drawn before it (a colour layer, the last scene's leftovers), and a
// small part of the screen drawn again meets only the few quads that touch it: the rest need
// not be drawn at all, which for a GL that draws in software is most of a frame's cost.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/canvas.hpp"
#include "engine/geometry.hpp"

namespace engine {

class Overdraw {
public:
    Overdraw() = default;
    explicit Overdraw(const Canvas& canvas) { read(canvas); }
    // Read after the frame's new pictures are decoded, when their opacity is known. The canvas
    // must outlive the reading; the room for it is kept for the next frame.
    void read(const Canvas& canvas);

    // Quad command `i` draws only opaque colour: every vertex at full alpha, over a picture
    // without transparency (or a solid colour).
    [[nodiscard]] bool opaque(std::size_t i) const { return opaque_[i]; }

    // Where drawing `area` (scene points) starts: the command, and its first vertex to draw.
    // Everything before lies under an opaque rectangle that covers all of `area`. Never past a
    // mask, a clip or a picture drawn into, whose commands must all run.
    struct Start {
        std::size_t command = 0;
        std::uint32_t first = 0;
    };
    [[nodiscard]] Start start(Rect area) const;

    // The vertices of quad command `i` that may touch `area`: from its first quad that does to
    // its last (count 0: none).
    struct Range {
        std::uint32_t first = 0, count = 0;
    };
    [[nodiscard]] Range reach(std::size_t i, Rect area) const;

private:
    const Canvas* canvas_ = nullptr;
    std::vector<bool> opaque_;
    std::vector<bool> top_;      // quad commands outside every mask, clip and target
    std::vector<Rect> bounds_;   // each quad's box, by its first vertex / 4
    std::vector<bool> upright_;  // each quad fills its box: a rectangle, not turned
    bool targets_ = false;
};

}  // namespace engine
