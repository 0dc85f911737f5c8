#include "app/app.hpp"

#include <array>

namespace app {

namespace {
// Filled as the scenes arrive: each entry names a class and how to create it.
constexpr std::array<SceneClass, 0> classes{};
}  // namespace

std::span<const SceneClass> scene_classes() { return classes; }

const SceneClass* find_scene_class(std::string_view name) {
    for (const SceneClass& c : classes)
        if (c.name == name) return &c;
    return nullptr;
}

bool boot() { return false; }

bool set_field(std::string_view, int) { return false; }

}  // namespace app
