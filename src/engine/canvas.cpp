/*
 * Records a frame as vertices and a command list, applying the current state's transform, tint and
 * opacity to each quad as it is added. Pictures and solid rectangles all end in quad, which drops
 * what misses the cull rectangle or is fully transparent, then extends the last batch or starts
 * another. Masks, clips and targets are markers in the same list, so call order is drawing order.
 * Begin and end calls must pair up, because the mask depth and cull stack carry over between them.
 */
#include "engine/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/texture.hpp"

namespace engine {

Rect quad_bounds(const Vertex* quad) {
    float x0 = quad[0].x, x1 = quad[0].x, y0 = quad[0].y, y1 = quad[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, quad[i].x);
        x1 = std::max(x1, quad[i].x);
        y0 = std::min(y0, quad[i].y);
        y1 = std::max(y1, quad[i].y);
    }
    return {{x0, y0}, {x1 - x0, y1 - y0}};
}

namespace {
// Multiplies with 255 standing for one, rounded to nearest: 200 by 255 stays 200, and 128 by 128
// gives 64.
std::uint8_t times(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}
}  // namespace

void Canvas::quad(const Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4],
                  Color color) {
    const State& s = states_.back();
    Vec2 world[4];
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
    for (int i = 0; i < 4; ++i) {
        world[i] = s.transform.apply(corners[i]);
        x0 = std::min(x0, world[i].x);
        x1 = std::max(x1, world[i].x);
        y0 = std::min(y0, world[i].y);
        y1 = std::max(y1, world[i].y);
    }
    // Masks are drawn whole: culling one would change what the clip lets through.
    if (mask_depth_ == 0 && !Rect{{x0, y0}, {x1 - x0, y1 - y0}}.intersects(cull_)) return;
    // Opacity must lie in 0..1 for alpha to fit its byte: 255 at 0.5 rounds to 128.
    Color shown{times(color.r, s.color.r), times(color.g, s.color.g), times(color.b, s.color.b),
                static_cast<std::uint8_t>(std::lround(color.a * s.opacity))};
    // A mask keeps even alpha 0, since a threshold below zero, as ClippingNode passes for whole
    // quads, still counts it.
    if (shown.a == 0 && mask_depth_ == 0) return;
    // Any marker in between also ends a batch, even if the texture stays the same. Vertices are
    // appended only here, so a batch is always one unbroken run from `first`.
    if (commands_.empty() || commands_.back().kind != DrawCommand::quads ||
        commands_.back().texture != texture) {
        DrawCommand c;
        c.kind = DrawCommand::quads;
        c.texture = texture;
        c.first = static_cast<std::uint32_t>(vertices_.size());
        commands_.push_back(c);
    }
    for (int i = 0; i < 4; ++i)
        vertices_.push_back(
            {world[i].x, world[i].y, uvs[i].x, uvs[i].y, shown.r, shown.g, shown.b, shown.a});
    commands_.back().count += 4;
}

void Canvas::picture(const Texture* texture, Rect uv, Rect local, Color color, bool uv_rotated) {
    const Vec2 corners[4] = {{local.left(), local.bottom()},
                             {local.right(), local.bottom()},
                             {local.right(), local.top()},
                             {local.left(), local.top()}};
    // Texture space has v down: the bottom of the quad takes the bottom row of the region.
    Vec2 bl{uv.left(), uv.top()}, br{uv.right(), uv.top()}, tr{uv.right(), uv.bottom()},
        tl{uv.left(), uv.bottom()};
    // The texture corners shift by one place: the quad's bottom-left reads tl and its bottom-right
    // reads bl.
    if (uv_rotated) {
        // A sheet frame stored turned a quarter clockwise.
        const Vec2 uvs[4] = {tl, bl, br, tr};
        quad(texture, corners, uvs, color);
        return;
    }
    const Vec2 uvs[4] = {bl, br, tr, tl};
    quad(texture, corners, uvs, color);
}

void Canvas::solid(Rect local, Color color) { picture(nullptr, {{0, 0}, {1, 1}}, local, color); }

void Canvas::begin_mask(float threshold) {
    commands_.push_back({.kind = DrawCommand::mask_begin, .threshold = threshold});
    // A depth and not a flag, so that a mask drawn inside another mask does not switch culling
    // back on when it ends.
    ++mask_depth_;
}

void Canvas::end_mask() {
    --mask_depth_;
    commands_.push_back({.kind = DrawCommand::mask_end});
}

void Canvas::end_clip() { commands_.push_back({.kind = DrawCommand::clip_end}); }

bool Canvas::culled(Rect local) const {
    if (mask_depth_ != 0) return false;
    const Affine& t = states_.back().transform;
    const Vec2 corners[4] = {local.origin,
                             {local.right(), local.bottom()},
                             {local.right(), local.top()},
                             {local.left(), local.top()}};
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
    for (Vec2 c : corners) {
        Vec2 w = t.apply(c);
        x0 = std::min(x0, w.x);
        x1 = std::max(x1, w.x);
        y0 = std::min(y0, w.y);
        y1 = std::max(y1, w.y);
    }
    return !Rect{{x0, y0}, {x1 - x0, y1 - y0}}.intersects(cull_);
}

void Canvas::push_cull(Rect window) {
    cull_stack_.push_back(cull_);
    float x0 = std::max(cull_.left(), window.left()), x1 = std::min(cull_.right(), window.right());
    float y0 = std::max(cull_.bottom(), window.bottom()), y1 = std::min(cull_.top(), window.top());
    // Windows that do not meet give an empty box, not a negative one: 0..100 against 120..150
    // starts at 120 with width 0.
    cull_ = {{x0, y0}, {std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)}};
}

void Canvas::pop_cull() {
    if (cull_stack_.empty()) return;
    cull_ = cull_stack_.back();
    cull_stack_.pop_back();
}

void Canvas::begin_target(const Ptr<Texture>& target, Rect cull, bool clear) {
    DrawCommand c;
    c.kind = DrawCommand::target_begin;
    c.target = target;
    c.view = cull;
    c.clear = clear;
    commands_.push_back(c);
    cull_stack_.push_back(cull_);
    // Replaces the cull rectangle where push_cull would intersect it, since a target may show a
    // region that is off screen. Both share one stack, so they must be closed in reverse order.
    cull_ = cull;
}

void Canvas::end_target() {
    commands_.push_back({.kind = DrawCommand::target_end});
    if (!cull_stack_.empty()) {
        cull_ = cull_stack_.back();
        cull_stack_.pop_back();
    }
}

}  // namespace engine
