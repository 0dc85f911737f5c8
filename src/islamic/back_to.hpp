// Where a scene behind a picker leaves to: its picker, or the menu page it came from while
// the picker is not in the app yet.
#pragma once

#include "shell/navigation.hpp"

namespace islamic {

inline shell::SceneId picker_or_menu(shell::SceneId picker) {
    return shell::make_scene(picker) ? picker : shell::SceneId::hp;
}

}  // namespace islamic
