// What a frame draws, as a flat list: textured quads, clipping masks and offscreen targets.
// Nodes add to it while the tree is visited; a renderer (OpenGL, or none in tests) plays it,
// batching quads until the texture changes. Quads wholly off screen are never added, so their
// pictures are never decoded.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/ref.hpp"
#include "engine/texture.hpp"

namespace engine {

struct Vertex {
    float x, y, u, v;
    std::uint8_t r, g, b, a;
};

// The box around a quad's four corners.
Rect quad_bounds(const Vertex* quad);

struct DrawCommand {
    enum Kind : std::uint8_t {
        quads,         // `count` vertices from `first`, four a quad; texture null: solid colour
        mask_begin,    // what follows until mask_end writes the clip mask (alpha > threshold)
        mask_end,      // the mask is done; what follows is drawn only inside it
        clip_end,      // the innermost clip is lifted
        target_begin,  // what follows goes into `target` (cleared to transparent)
        target_end,
    };
    Kind kind = quads;
    const Texture* texture = nullptr;
    std::uint32_t first = 0, count = 0;
    float threshold = 0;
    bool clear = true;  // target_begin: start from transparent
    Ptr<Texture> target;
    Rect view;  // target_begin: the scene rectangle that fills the target
};

class Canvas {
public:
    // `cull` is the part of the scene that reaches the screen, in scene points.
    explicit Canvas(Rect cull) : cull_(cull) { states_.push_back({}); }

    struct State {
        Affine transform;
        float opacity = 1;        // this node's shown opacity, 0..1
        Color color;              // this node's shown tint
        float child_opacity = 1;  // what its children inherit
    };
    [[nodiscard]] const State& state() const { return states_.back(); }
    [[nodiscard]] const Affine& transform() const { return states_.back().transform; }
    void push(const State& s) { states_.push_back(s); }
    void pop() { states_.pop_back(); }

    // A picture (region `uv` of the texture, 0..1 with v down) over the rectangle `local` in
    // the current node's space, with the node's opacity and tint times `color`.
    void picture(const Texture* texture, Rect uv, Rect local, Color color = Color::white(),
                 bool uv_rotated = false);
    void solid(Rect local, Color color);
    // A quad from four corners in the node's space (bottom-left, bottom-right, top-right,
    // top-left) with their texture coordinates.
    void quad(const Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color color);

    // Clipping: draw the mask between begin_mask and end_mask; the content follows, then
    // end_clip. Clips nest.
    void begin_mask(float threshold);
    void end_mask();
    void end_clip();

    // Narrows culling to a clipped window (a scroll view's box, in scene points) until
    // pop_cull, so that rows scrolled far away are neither drawn nor decoded.
    void push_cull(Rect window);
    void pop_cull();

    // Draw into a texture instead of the screen; the cull rectangle changes with it.
    void begin_target(const Ptr<Texture>& target, Rect cull, bool clear = true);
    void end_target();

    [[nodiscard]] const std::vector<Vertex>& vertices() const { return vertices_; }
    [[nodiscard]] const std::vector<DrawCommand>& commands() const { return commands_; }
    [[nodiscard]] Rect cull() const { return cull_; }
    // A box in the current node's space that lies wholly outside what reaches the screen, so
    // that its picture need not even be made (never while a mask is drawn).
    [[nodiscard]] bool culled(Rect local) const;
    [[nodiscard]] size_t quad_count() const { return vertices_.size() / 4; }

private:
    Rect cull_;
    std::vector<Rect> cull_stack_;
    std::vector<State> states_;
    std::vector<Vertex> vertices_;
    std::vector<DrawCommand> commands_;
    int mask_depth_ = 0;
};

}  // namespace engine
