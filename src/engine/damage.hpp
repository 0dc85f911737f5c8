// What a drawn frame was, kept to compare with the next one: where a few small things move over
// a still picture (clouds, a waving child), only the parts of the screen they cover, before and
// after, are drawn again over the frame kept from last time.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/canvas.hpp"
#include "engine/geometry.hpp"

namespace engine {

class FrameRecord {
public:
    FrameRecord() = default;
    // Read once the frame is drawn, when its new pictures have their GPU handles.
    FrameRecord(const Canvas& canvas, Rect view, int width_pixels, int height_pixels);

    // The parts of the screen, in scene points, where `next` draws other pixels than this
    // frame did: none when the two are the same; nothing at all (the whole screen) when they
    // differ in more than their quads, or the parts would cover most of it.
    [[nodiscard]] std::optional<std::vector<Rect>> changes_to(const FrameRecord& next) const;
    [[nodiscard]] bool empty() const { return commands_.empty() && !drawn_; }

    // The most parts drawn again one by one; more are merged.
    static constexpr std::size_t max_parts = 12;

private:
    // What a command draws apart from its vertices: the same numbers draw the same pixels.
    using Meaning = std::array<std::uint64_t, 9>;
    struct Command {
        Meaning meaning;
        std::uint32_t first, count;
    };
    std::vector<Command> commands_;
    std::vector<Vertex> vertices_;
    Rect view_;
    int width_ = 0, height_ = 0;
    bool targets_ = false;  // draws into textures: compared whole
    bool drawn_ = false;
};

}  // namespace engine
