// The application: the one table from scene class to scene, and start-up as the host does it.
// Programs (the desktop window, the script driver, the host library) start the app through here.
#pragma once

#include <span>
#include <string_view>

#include "engine/node.hpp"

namespace app {

struct SceneClass {
    std::string_view name;
    engine::Ptr<engine::Scene> (*create)();
};

// Every scene class that can be opened by name.
std::span<const SceneClass> scene_classes();
const SceneClass* find_scene_class(std::string_view name);

// Starts as the host does: the first scene runs on the stage. False when there is no scene yet.
bool boot();

// Sets a navigation field by name before a scene is opened directly; false for an unknown one.
bool set_field(std::string_view name, int value);

}  // namespace app
