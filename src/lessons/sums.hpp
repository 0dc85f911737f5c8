// Which problem the sums lesson shows: the first number 1 to 10 and the second 0 to 10 in
// addition (110 problems), or 0 to the first in subtraction (65). Stepping the second number
// past either end moves to the neighbouring first number, and past the last problem to the
// first, so previous and next walk one cycle.
#pragma once

namespace lessons {

enum class Operation { addition, subtraction };

struct Sum {
    int a = 1, b = 1;
    bool operator==(const Sum&) const = default;
};

// The problem a (possibly stepped-out) pair stands for.
Sum normalise(Sum s, Operation op);

// The answer: a + b or a - b.
inline int result(Sum s, Operation op) { return op == Operation::addition ? s.a + s.b : s.a - s.b; }

}  // namespace lessons
