// Shared test set-up: a stage with a fresh scene on a 60 Hz virtual clock.
#pragma once

#include "engine/node.hpp"
#include "engine/stage.hpp"

namespace engine::test {

constexpr double frame = 1.0 / 60;

// Runs a fresh scene for the test and ends it afterwards, so no test sees another's nodes.
struct StageFixture {
    Ptr<Scene> scene;
    StageFixture() {
        stage().end();
        stage().set_screen_size(1280, 720);
        scene = Scene::create();
        stage().run(scene);
    }
    ~StageFixture() { stage().end(); }
    void run_for(double seconds, double step = frame) {
        for (double t = 0; t < seconds - 1e-9; t += step) stage().step(step);
    }
};

}  // namespace engine::test
