// Leaving by name: the stage is asked before the next scene is built, so a request it would
// ignore builds nothing: no sounds, requests, ads or globals of a scene that never runs.
#include <gtest/gtest.h>

#include "app/app.hpp"
#include "shell/navigation.hpp"

namespace {

using namespace std::chrono_literals;
using shell::SceneId;

int built = 0;

engine::Ptr<engine::Scene> counted(SceneId) {
    ++built;
    return engine::Scene::create();
}

TEST(Navigation, ARequestTheStageWouldIgnoreBuildsNoScene) {
    auto& stage = engine::stage();
    stage.end();
    stage.run(engine::Scene::create());
    shell::set_scene_factory(counted);
    built = 0;

    EXPECT_TRUE(shell::go_to(SceneId::hp, engine::Transition::fade(0.5s)));
    EXPECT_EQ(built, 1);
    // Pending until the end of the frame, then its transition runs: both refuse a second one.
    EXPECT_FALSE(shell::go_to(SceneId::setting, engine::Transition::fade(0.5s)));
    EXPECT_EQ(built, 1);
    stage.step(1.0 / 60);
    EXPECT_TRUE(stage.changing());
    EXPECT_FALSE(shell::go_to(SceneId::setting, engine::Transition::cut()));
    EXPECT_EQ(built, 1);

    for (int i = 0; i < 40; ++i) stage.step(1.0 / 60);
    EXPECT_FALSE(stage.changing());
    EXPECT_TRUE(shell::go_to(SceneId::setting, engine::Transition::cut()));
    EXPECT_EQ(built, 2);

    shell::set_scene_factory(app::create_scene);
    stage.end();
}

}  // namespace
