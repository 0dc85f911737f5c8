#include "lessons/sums.hpp"

namespace lessons {

namespace {
constexpr int kLargest = 10;
}

Sum normalise(Sum s, Operation op) {
    if (op == Operation::addition) {
        if (s.b > kLargest) {
            s = {s.a + 1, 0};
        } else if (s.b < 0) {
            s = {s.a - 1, kLargest};
        }
        if (s.a > kLargest) return {1, 0};
        if (s.a < 1) return {kLargest, kLargest};
        return s;
    }
    if (s.b > s.a) {
        s = {s.a + 1, 0};
    } else if (s.b < 0) {
        // Back from a first problem: the previous first number with its largest second one.
        if (s.a - 1 < 1) return {kLargest, kLargest};
        return {s.a - 1, s.a - 1};
    }
    if (s.a > kLargest) return {1, 0};
    if (s.a < 0 || (s.a == 0 && s.b == 0)) return {kLargest, 0};
    return s;
}

}  // namespace lessons
