// The application delegate: what the app does when the platform says it has launched, gone to
// the background or come back, and the frame buffer it asks the window for. One a process,
// made by the host library's start-up hook or by the desktop program.
#pragma once

#include "engine/window.hpp"

namespace app {

class Delegate {
public:
    // Starts the app (design size, scene table, the opening scene). Always true: a missing
    // first scene leaves the stage empty, which the program in charge notices.
    bool launch_finished();
    // The frame loop stops stepping in the background (the stage holds its sounds meanwhile).
    void entered_background();
    void entered_foreground();
    // Red, green, blue and alpha 8 bits, depth 24, stencil 8, no multisampling.
    [[nodiscard]] static engine::GlAttributes gl_context_attributes();
};

// The process's one delegate: empty until the start-up hook makes one, which destroys the one
// held before. It lives until the process ends.
Delegate* delegate();
Delegate& make_delegate();

}  // namespace app
