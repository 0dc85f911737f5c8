/*
 * Takes the engine's sun particle preset, overrides its texture, timing, motion and colour, and
 * hands the system to the parent node.
 */
#include "shell/effects.hpp"

#include "engine/particles.hpp"

namespace shell {

void sun_burst(engine::Node* parent, engine::Vec2 at, float end_radius, int z) {
    auto burst = engine::ParticleSystem::sun();
    burst->set_texture("partikel/snow.png");
    burst->set_duration(0.3f);
    burst->set_angle(0, 360);
    burst->set_mode(engine::ParticleSystem::Mode::radius);
    burst->set_end_radius(end_radius);
    burst->set_speed(800);
    burst->set_start_color({1, 1, 0, 1});
    burst->set_end_color({1, 1, 0, 1});
    // Nothing here keeps hold of the system, so it removes itself.
    burst->set_auto_remove(true);
    burst->set_position(at);
    parent->add(burst, z);
}

}  // namespace shell
