// The order of a prayer's steps: which step follows which, with subuh's qunut left out while
// its switch is off, and the posture each step shows.
#pragma once

#include <string>

namespace islamic {

int step_count(int prayer);
// The step kind (the data file's element) of step `step` of `prayer`.
int step_kind(int prayer, int step);
// The posture picture's name; the last salam turns the other way.
std::string posture(int prayer, int step);
// Neighbouring steps, unclamped: the guide keeps the index in range.
int next_step(int prayer, int step, bool qunut);
int previous_step(int prayer, int step, bool qunut);

}  // namespace islamic
