#include "app/delegate.hpp"

#include <memory>

#include "app/app.hpp"
#include "engine/log.hpp"
#include "engine/stage.hpp"

namespace app {
namespace {

std::unique_ptr<Delegate>& owner() {
    static std::unique_ptr<Delegate> held;
    return held;
}

}  // namespace

bool Delegate::launch_finished() {
    if (!boot()) engine::log("the app has no first scene");
    return true;
}

void Delegate::entered_background() { engine::stage().set_paused(true); }

void Delegate::entered_foreground() { engine::stage().set_paused(false); }

engine::GlAttributes Delegate::gl_context_attributes() {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

Delegate* delegate() { return owner().get(); }

Delegate& make_delegate() {
    // The old one goes before the new one exists, so there is never more than one.
    owner().reset();
    owner() = std::make_unique<Delegate>();
    return *owner();
}

}  // namespace app
