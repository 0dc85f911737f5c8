// Which scenes the app asked for, whether or not they exist yet: a scene that is still to be
// written makes `go_to` do nothing, so a test of where a scene leads reads the request.
#pragma once

#include <vector>

#include "app/app.hpp"
#include "shell/navigation.hpp"

namespace test {

class SceneRequests {
public:
    // The app's own table is connected first, so that it does not replace this one later.
    SceneRequests() {
        app::prepare_direct_open();
        current = this;
        shell::set_scene_factory(record);
    }
    ~SceneRequests() {
        shell::set_scene_factory(app::create_scene);
        current = nullptr;
    }
    SceneRequests(const SceneRequests&) = delete;
    SceneRequests& operator=(const SceneRequests&) = delete;

    std::vector<shell::SceneId> ids;

private:
    static engine::Ptr<engine::Scene> record(shell::SceneId id) {
        current->ids.push_back(id);
        return app::create_scene(id);
    }
    static inline SceneRequests* current = nullptr;
};

}  // namespace test
