#include "engine/random.hpp"

namespace engine {

std::mt19937& random() {
    static std::mt19937 source(1);
    return source;
}

void seed_random(std::uint32_t seed) { random().seed(seed); }

int random_int(int a, int b) {
    if (b < a) std::swap(a, b);
    return std::uniform_int_distribution<int>(a, b)(random());
}

float random_float(float a, float b) {
    if (b < a) std::swap(a, b);
    if (a == b) return a;
    return std::uniform_real_distribution<float>(a, b)(random());
}

}  // namespace engine
