// The app's one source of randomness, seeded once, so that a run replays from its seed.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

std::mt19937& random();
void seed_random(std::uint32_t seed);
// A whole number from a to b, both included.
int random_int(int a, int b);
// A number from a up to b.
float random_float(float a, float b);

}  // namespace engine
