#include "shell/navigation.hpp"

#include "engine/log.hpp"

namespace shell {
namespace {
SceneFactory factory = nullptr;
}

void set_scene_factory(SceneFactory f) { factory = f; }

engine::Ptr<engine::Scene> make_scene(SceneId id) { return factory ? factory(id) : nullptr; }

bool go_to(SceneId id, engine::Transition transition) {
    // The stage is asked first: building a scene starts its sounds, requests and ads and sets
    // globals, none of which may happen for a scene that will never run.
    if (engine::stage().changing()) {
        engine::log("scene %d asked for while another is on its way", static_cast<int>(id));
        return false;
    }
    auto next = make_scene(id);
    if (!next) {
        engine::log("scene %d is not there yet", static_cast<int>(id));
        return false;
    }
    return engine::stage().replace(std::move(next), transition);
}

}  // namespace shell
