/*
 * Opens an SDL window with an OpenGL ES 2 context, feeds its input to the stage and puts the
 * stage's frames on screen. pump() turns events into touches, keys and text in scene coordinates,
 * and notes when the window was resized or exposed. present() compares the new frame with the
 * record of the last one shown and redraws what differs, or everything after such a disturbance.
 * The window size in pixels is shared by both, and the stage is told whenever it is set.
 */
#include "engine/window.hpp"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstring>
#include <optional>

#include "engine/canvas.hpp"
#include "engine/stage.hpp"

namespace engine {

// A handle stays null when opening stops before it is made; the destructor frees those that are
// set.
struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // The offscreen driver's swap shows nothing and so hands nothing to the GL driver, which
    // then keeps every frame queued: memory grows by the frame until something reads back.
    bool flush_on_present = false;
};

std::unique_ptr<Window> Window::open(const Options& options, std::string* error) {
    // The hint has to come before the video start, which is when SDL picks its driver.
    if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error)
            *error = std::string("no display (") + SDL_GetError() +
                     "): run it on a desktop, or under Xvfb with DISPLAY set";
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    const GlAttributes& gl = options.gl;
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, gl.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, gl.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, gl.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, gl.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, gl.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, gl.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, gl.samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, gl.samples);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    // From here on the Window owns what has been made, so an early return runs its destructor,
    // which frees the handles and balances the SDL_InitSubSystem call.
    std::unique_ptr<Window> w(new Window());
    w->native_ = std::make_unique<Native>();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->native_->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.width, options.height, flags);
    if (!w->native_->window) {
        if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    w->native_->context = SDL_GL_CreateContext(w->native_->window);
    if (!w->native_->context) {
        if (error) *error = std::string("no OpenGL ES 2 with a stencil buffer: ") + SDL_GetError();
        return nullptr;
    }
    // The renderer's GL calls need a current context, so this comes before Renderer::create().
    SDL_GL_MakeCurrent(w->native_->window, w->native_->context);
    // On a screen the swap waits for the display's refresh; offscreen there is nothing to wait
    // for.
    SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
    // Asks for the driver really in use, since the environment can also select the offscreen one
    // without the option.
    const char* driver = SDL_GetCurrentVideoDriver();
    w->native_->flush_on_present = driver && std::strcmp(driver, "offscreen") == 0;
    w->renderer_ = Renderer::create();
    if (!w->renderer_) {
        if (error) *error = "the OpenGL driver cannot run the app's shader";
        return nullptr;
    }
    SDL_GL_GetDrawableSize(w->native_->window, &w->width_, &w->height_);
    // Offscreen, the requested size takes the place of the reported drawable size.
    if (options.offscreen) {
        w->width_ = options.width;
        w->height_ = options.height;
    }
    stage().set_screen_size(w->width_, w->height_);
    return w;
}

// The order matters: the renderer goes while its context still exists, then the context, then the
// window, and the video subsystem last.
Window::~Window() {
    renderer_.reset();
    if (native_) {
        if (native_->context) SDL_GL_DeleteContext(native_->context);
        if (native_->window) SDL_DestroyWindow(native_->window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::lose_touches() {
    // Without this, mouse motion after the loss would still be sent as a drag.
    mouse_down_ = false;
    stage().cancel_touches();
}

// Empties the event queue even after a quit request, and returns false if one was among the
// events.
bool Window::pump() {
    SDL_Event e;
    bool open = true;
    auto at = [this](float x, float y) {
        // Mouse coordinates are in window points; the drawable may have more pixels.
        int ww = 0, wh = 0;
        SDL_GetWindowSize(native_->window, &ww, &wh);
        // With a window 800 points wide and a drawable of 1600 pixels k is 2, so a click at (100,
        // 50) becomes pixel (200, 100). A width of 0 gives 1 rather than a division by zero.
        float k = ww > 0 ? static_cast<float>(width_) / ww : 1;
        return stage().to_scene(x * k, y * k);
    };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    SDL_GL_GetDrawableSize(native_->window, &width_, &height_);
                    stage().set_screen_size(width_, height_);
                    // Makes the next present() draw the whole frame, even if the scene itself did
                    // not change.
                    disturbed_ = true;
                } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    disturbed_ = true;
                } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    minimised_ = true;
                    lose_touches();
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // The release of a finger or the button down now goes elsewhere: a press
                    // left standing would click on the next touch anywhere.
                    lose_touches();
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                           e.window.event == SDL_WINDOWEVENT_SHOWN) {
                    minimised_ = false;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL can repeat a finger's touch as a mouse event marked SDL_TOUCH_MOUSEID. The
                // finger events below already handle it, so taking both would press twice.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                mouse_down_ = true;
                stage().touch_began(0, at(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (mouse_down_ && e.motion.which != SDL_TOUCH_MOUSEID)
                    stage().touch_moved(0, at(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                mouse_down_ = false;
                stage().touch_ended(0, at(e.button.x, e.button.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // The mouse is touch 0, so fingers are numbered from 1: finger 0 becomes 1, and
                // the mask keeps the result within 1 to 65536.
                int id = 1 + static_cast<int>(e.tfinger.fingerId & 0xffff);
                // Finger positions are fractions of the window from 0 to 1, so they scale straight
                // to pixels without the points factor used for the mouse.
                Vec2 p = stage().to_scene(e.tfinger.x * width_, e.tfinger.y * height_);
                if (e.type == SDL_FINGERDOWN)
                    stage().touch_began(id, p);
                else if (e.type == SDL_FINGERMOTION)
                    stage().touch_moved(id, p);
                else
                    stage().touch_ended(id, p);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Escape is the device's back key and Menu its menu key; nothing else reaches a
                // scene.
                SDL_Keycode k = e.key.keysym.sym;
                // Return and backspace reach only an open text entry, as typed text.
                if (e.type == SDL_KEYDOWN && (k == SDLK_RETURN || k == SDLK_KP_ENTER))
                    stage().text_input("\n");
                // Key repeats are let through here, so holding backspace goes on sending it,
                // unlike the back and menu keys below.
                if (e.type == SDL_KEYDOWN && k == SDLK_BACKSPACE) stage().text_input("\b");
                if (k != SDLK_ESCAPE && k != SDLK_AC_BACK && k != SDLK_MENU &&
                    k != SDLK_APPLICATION)
                    break;
                Key key = (k == SDLK_MENU || k == SDLK_APPLICATION) ? Key::menu : Key::back;
                if (e.type == SDL_KEYDOWN) {
                    // A held key counts as one press, followed by one release.
                    if (!e.key.repeat) stage().key_pressed(key);
                } else {
                    stage().key_released(key);
                }
                break;
            }
            case SDL_TEXTINPUT:
                stage().text_input(e.text.text);
                break;
            default:
                break;
        }
    }
    return open;
}

// Draws the stage into a canvas and shows it; returns false when nothing changed and no swap was
// made.
bool Window::present(Redraw redraw) {
    Rect view = stage().visible_area();
    Canvas canvas(view);
    stage().draw(canvas);
    // Only the parts that changed are drawn again, over the frame kept from last time.
    std::optional<std::vector<Rect>> parts;
    if (redraw == Redraw::when_changed && !disturbed_) {
        parts = shown_.changes_to(FrameRecord(canvas, view, width_, height_));
        // Leaving before the swap keeps the last frame on screen, and shown_ still describes it.
        if (parts && parts->empty()) return false;
    }
    // A known but empty list has already returned above, so an empty list here means that the
    // changed parts are unknown and the whole frame is drawn.
    renderer_->render(canvas, width_, height_, view, parts ? *parts : std::vector<Rect>{});
    SDL_GL_SwapWindow(native_->window);
    if (native_->flush_on_present) glFlush();
    disturbed_ = false;
    // Recorded once drawn, when new pictures have their GPU handles.
    shown_ = FrameRecord(canvas, view, width_, height_);
    return true;
}

Image Window::capture() const {
    // After a swap the back buffer holds nothing certain: draw the frame again and read it.
    Canvas canvas(stage().visible_area());
    stage().draw(canvas);
    // No swap follows and shown_ is left alone, so the next present() still compares with the
    // frame last shown.
    renderer_->render(canvas, width_, height_, stage().visible_area());
    return renderer_->read_screen(width_, height_);
}

}  // namespace engine
