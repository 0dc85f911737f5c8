// Particle descriptions (.plist) for the engine's emitters, in the usual key names:
// maxParticles, duration, angle, speed, particleLifespan, start/finish colours and sizes,
// gravityx/y, sourcePositionVariancex/y, emitterType (0 gravity) and textureFileName.
#pragma once

#include <string>

#include "packer/kit/pack.hpp"
#include "packer/kit/palette.hpp"

namespace pack {

struct Particles {
    std::string texture;  // a picture of the pack, "look/spark.png"
    int max_particles = 60;
    double duration = -1;  // seconds; -1 runs for ever
    double angle = 90, angle_variance = 30;
    double speed = 200, speed_variance = 60;
    double lifespan = 1.2, lifespan_variance = 0.3;
    double start_size = 40, start_size_variance = 10, finish_size = 8;
    double gravity_x = 0, gravity_y = -300;
    double source_x_variance = 20, source_y_variance = 20;
    Rgb start_colour = palette::sunny, finish_colour = palette::white;
    double start_alpha = 1, finish_alpha = 0;
    bool additive = false;
};

Make particles(const Particles& p);

}  // namespace pack
