/*
 * Works out which of a frame's quads matter to an area of the screen. One pass over the canvas
 * records facts for each command and each quad, and the two queries then combine these with the
 * area asked about. The queries also go back to the canvas itself, so it must stay as it was when
 * read. Quads are numbered by vertex index / 4, which needs every quad command to begin at a
 * multiple of four.
 */
#include "engine/overdraw.hpp"

#include <algorithm>

#include "engine/texture.hpp"

namespace engine {
namespace {

// The quad's box, and whether the quad fills it (each corner a corner of the box).
Rect box_of(const Vertex* q, bool& upright) {
    const Rect box = quad_bounds(q);
    // The far corner read off the corners themselves: the box's origin plus its size may round.
    const float x0 = box.origin.x, y0 = box.origin.y;
    const float x1 = std::max({q[0].x, q[1].x, q[2].x, q[3].x}),
                y1 = std::max({q[0].y, q[1].y, q[2].y, q[3].y});
    // A square turned by 45 degrees fails here: with corners (1,0), (2,1), (1,2), (0,1) the x of 1
    // is neither edge of the box. A quarter turn still passes. The second test rejects quads with
    // no width or height.
    upright = true;
    for (int i = 0; i < 4; ++i)
        upright = upright && (q[i].x == x0 || q[i].x == x1) && (q[i].y == y0 || q[i].y == y1);
    // Four corners of the box, no two the same: opposite corners differ in both.
    upright =
        upright && q[0].x != q[2].x && q[0].y != q[2].y && q[1].x != q[3].x && q[1].y != q[3].y;
    return box;
}

// Shared edges count as held, so a background exactly the size of the area covers it.
bool holds(const Rect& outer, const Rect& inner) {
    return outer.left() <= inner.left() && outer.right() >= inner.right() &&
           outer.bottom() <= inner.bottom() && outer.top() >= inner.top();
}

}  // namespace

void Overdraw::read(const Canvas& canvas) {
    canvas_ = &canvas;
    targets_ = false;
    const auto& commands = canvas.commands();
    const auto& v = canvas.vertices();
    opaque_.assign(commands.size(), false);
    top_.assign(commands.size(), false);
    bounds_.resize(v.size() / 4);
    upright_.assign(v.size() / 4, false);
    // Counts open masks and targets. mask_end leaves it alone, because the clip made by the mask
    // lasts until clip_end; quads that draw the mask itself are therefore not top-level either.
    int depth = 0;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        switch (c.kind) {
            case DrawCommand::mask_begin:
            case DrawCommand::target_begin:
                targets_ = targets_ || c.kind == DrawCommand::target_begin;
                ++depth;
                break;
            case DrawCommand::clip_end:
            case DrawCommand::target_end:
                --depth;
                break;
            case DrawCommand::mask_end:
                break;
            case DrawCommand::quads: {
                top_[i] = depth == 0;
                bool all = !c.texture || c.texture->opaque;
                for (std::uint32_t k = c.first; all && k < c.first + c.count; ++k)
                    all = v[k].a == 255;
                opaque_[i] = all;
                for (std::uint32_t k = c.first; k + 4 <= c.first + c.count; k += 4) {
                    bool upright = false;
                    bounds_[k / 4] = box_of(&v[k], upright);
                    upright_[k / 4] = upright;
                }
                break;
            }
        }
    }
}

// Searches from the last quad backwards, so the first hit is the latest cover and skips the most.
// With no cover the result is the very beginning, and everything is drawn. A cover at depth 0 has
// no mask or clip open around it, so starting there splits no pair.
Overdraw::Start Overdraw::start(Rect area) const {
    const auto& commands = canvas_->commands();
    const auto& v = canvas_->vertices();
    // What is drawn into a picture is not on the screen where it lies: all of it runs.
    if (targets_) return {};
    for (std::size_t i = commands.size(); i-- > 0;) {
        const DrawCommand& c = commands[i];
        if (c.kind != DrawCommand::quads || !top_[i] || (c.texture && !c.texture->opaque)) continue;
        // Counts down by the quad's end, which keeps the unsigned index from wrapping: for first 0
        // and count 8, k is 8, then 4, and stops at 0.
        for (std::uint32_t k = c.first + c.count; k >= c.first + 4; k -= 4) {
            std::uint32_t q = k - 4;
            if (!upright_[q / 4] || !holds(bounds_[q / 4], area)) continue;
            // Tests this quad alone instead of opaque_, so one translucent quad in a batch does
            // not rule out the others.
            if (v[q].a == 255 && v[q + 1].a == 255 && v[q + 2].a == 255 && v[q + 3].a == 255)
                return {i, q};
        }
    }
    return {};
}

// `i` must be a quad command. The range is unbroken: if the quads at vertices 4 and 12 touch the
// area, the result is first 4, count 12, and the one at 8 is drawn too.
Overdraw::Range Overdraw::reach(std::size_t i, Rect area) const {
    const DrawCommand& c = canvas_->commands()[i];
    std::uint32_t first = 0, last = 0;
    bool any = false;
    for (std::uint32_t k = c.first; k + 4 <= c.first + c.count; k += 4) {
        const Rect& b = bounds_[k / 4];
        bool touches = b.left() <= area.right() && area.left() <= b.right() &&
                       b.bottom() <= area.top() && area.bottom() <= b.top();
        if (!touches) continue;
        if (!any) first = k;
        last = k + 4;
        any = true;
    }
    return any ? Range{first, last - first} : Range{};
}

}  // namespace engine
