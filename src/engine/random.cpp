/*
 * Starts from the standard's default seed, so runs that never call seed_random draw the same
 * sequence.
 */
#include "engine/random.hpp"

#include <utility>

namespace engine {

std::mt19937& random() {
    static std::mt19937 generator(std::mt19937::default_seed);
    return generator;
}

void seed_random(std::uint32_t seed) { random().seed(seed); }

int random_int(int a, int b) {
    if (a > b) std::swap(a, b);
    return std::uniform_int_distribution<int>(a, b)(random());
}

float random_float(float a, float b) {
    // Equal ends use no draw: the generator's sequence stays where it was.
    if (a == b) return a;
    if (a > b) std::swap(a, b);
    return std::uniform_real_distribution<float>(a, b)(random());
}

}  // namespace engine
