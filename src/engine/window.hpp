// The app's window and GL context, and the pump that turns the platform's events into touches
// and keys for the stage. The mouse is finger 0; real touch points are fingers of their own.
// With the offscreen video driver the same code draws with no display at all.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas.hpp"
#include "engine/damage.hpp"
#include "engine/renderer.hpp"

namespace engine {

// The sizes of the frame buffer's parts that the app asks for, in bits.
struct GlAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8;
    int depth = 24, stencil = 8;
    int samples = 0;  // multisampling: 0 is off
};

class Window {
public:
    struct Options {
        int width = 1280, height = 720;
        bool fullscreen = false;
        bool offscreen = false;  // no display: the script driver and the pixel tests
        std::string title = "Lirasena";
        GlAttributes gl;
    };
    // Nothing, with `error` saying what to do, when there is no display or no usable GL.
    static std::unique_ptr<Window> open(const Options& options, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Hands pending events to the stage; false once the window was asked to close.
    bool pump();
    // Draws the stage's frame and shows it, unless it is the frame already shown (nothing moved,
    // faded or changed picture) and the screen was not disturbed: then false, and the caller
    // waits rather than drawing. Where little changed, only those parts are drawn again.
    // `always` draws the whole frame anyway (the bench measures drawing).
    enum class Redraw { when_changed, always };
    bool present(Redraw redraw = Redraw::when_changed);
    [[nodiscard]] Renderer& renderer() { return *renderer_; }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    // Whether the window is shown at all (minimised windows are not drawn).
    [[nodiscard]] bool minimised() const { return minimised_; }
    // The screen as last drawn, top row first.
    [[nodiscard]] Image capture() const;

private:
    Window() = default;
    // Cancels the touches down when the window stops hearing them.
    void lose_touches();
    struct Native;
    std::unique_ptr<Native> native_;
    std::unique_ptr<Renderer> renderer_;
    int width_ = 0, height_ = 0;
    bool minimised_ = false;
    bool mouse_down_ = false;
    bool disturbed_ = true;  // exposed or resized since the last drawn frame
    // The last drawn frame, to find what the next one changes.
    FrameRecord shown_;
};

}  // namespace engine
