// The app's one source of chance: card orders, answers, particle sprays. A single seedable
// generator for the whole process, so the script driver and the tests replay a run exactly.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

std::mt19937& random();
void seed_random(std::uint32_t seed);

// A whole number from a to b, both included (a > b: the two are swapped).
int random_int(int a, int b);
// A number from a up to b.
float random_float(float a, float b);

}  // namespace engine
