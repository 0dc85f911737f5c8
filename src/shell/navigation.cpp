#include "shell/navigation.hpp"

#include "engine/log.hpp"

namespace shell {
namespace {
SceneFactory factory = nullptr;
}

void set_scene_factory(SceneFactory f) { factory = f; }

engine::Ptr<engine::Scene> make_scene(SceneId id) { return factory ? factory(id) : nullptr; }

bool go_to(SceneId id, engine::Transition transition) {
    auto next = make_scene(id);
    if (!next) {
        engine::log("scene %d is not there yet", static_cast<int>(id));
        return false;
    }
    engine::stage().replace(std::move(next), transition);
    return true;
}

}  // namespace shell
