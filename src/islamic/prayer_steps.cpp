/*
 * Walks a prayer's step list in the catalog by index, passing over a qunut step when the switch is
 * off.
 */
#include "islamic/prayer_steps.hpp"

#include "catalog/guides.hpp"

namespace islamic {

namespace {
// The range check must come before step_kind, which indexes unchecked: callers pass -1 before the
// first step and step_count after the last.
bool skipped(int prayer, int step, bool qunut) {
    return !qunut && step >= 0 && step < step_count(prayer) &&
           step_kind(prayer, step) == catalog::kQunutStep;
}
}  // namespace

int step_count(int prayer) {
    return static_cast<int>(catalog::daily_prayers.at(static_cast<size_t>(prayer)).steps.size());
}

int step_kind(int prayer, int step) {
    return catalog::daily_prayers.at(static_cast<size_t>(prayer)).steps[static_cast<size_t>(step)];
}

std::string posture(int prayer, int step) {
    if (step == step_count(prayer) - 1) return "salam2";
    return std::string(
        catalog::prayer_step_kinds[static_cast<size_t>(step_kind(prayer, step))].posture);
}

// With qunut off and its step at 7, step 6 leads to 8; a single step is passed over.
int next_step(int prayer, int step, bool qunut) {
    int n = step + 1;
    return skipped(prayer, n, qunut) ? n + 1 : n;
}

int previous_step(int prayer, int step, bool qunut) {
    int n = step - 1;
    return skipped(prayer, n, qunut) ? n - 1 : n;
}

}  // namespace islamic
