// Plays a frame's draw list through OpenGL ES 2: one batching shader, the stencil buffer for
// clipping, framebuffers for offscreen targets. Needs a current GL context (a window, or the
// offscreen video driver that the script driver uses).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/canvas.hpp"
#include "engine/image.hpp"

namespace engine {

// What the renderer makes use of where the driver has it; a renderer told to do without takes
// the way it takes on a driver that lacks it.
struct RendererUses {
    bool framebuffer_copy = true;  // the kept frame shown by the driver's copy, not drawn
    bool kept_frame = true;        // else every frame is drawn whole, straight to the screen
};

class Renderer {
public:
    // Nothing when the context lacks what the app needs (shaders, framebuffers).
    static std::unique_ptr<Renderer> create(RendererUses uses = {});
    virtual ~Renderer() = default;

    // Draws the canvas over the whole screen; `view` is the scene rectangle that fills it. The
    // frame is drawn into a kept copy that is then shown: with `parts` (scene rectangles) only
    // those are drawn again over the copy, the rest stays as the last frame left it.
    virtual void render(const Canvas& canvas, int width_pixels, int height_pixels, Rect view,
                        const std::vector<Rect>& parts = {}) = 0;
    // The screen as it was last drawn, top row first.
    [[nodiscard]] virtual Image read_screen(int width_pixels, int height_pixels) const = 0;
    // What a render target holds, top row first.
    [[nodiscard]] virtual Image read_target(const Texture& target) const = 0;
};

// The batching shader's program from these sources (attributes a_position, a_uv, a_color), or
// 0 when either does not compile or they do not link; then nothing of them is left behind.
unsigned link_shaders(const char* vertex_source, const char* fragment_source);

// After the next frame is drawn, `deliver` gets what the target (or, when empty, the screen)
// holds. Without a renderer nothing is drawn, so callers check can_read_back() first.
void request_readback(Ptr<Texture> target, std::function<void(Image)> deliver);
bool can_read_back();
// Whether something waits for the next frame to be drawn (a picture to save, a capture).
bool readback_pending();

}  // namespace engine
