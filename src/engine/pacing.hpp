// Keeps the frame loop to at most one frame in each 1/60 s, whatever the display's swap does
// (some swap at once: software GL, a virtual display, a desktop with vsync off). Frames start
// on a fixed grid of slots on a monotonic clock: never two in one slot, a late frame takes the
// slot it falls in without moving the grid, so nothing drifts, and slots missed in a stall are
// skipped, not made up in a burst. The loop sleeps until its frame is due; it never spins.
#pragma once

#include <cstdint>

namespace engine {

// Seconds on a clock that never goes back; the real one and a test's own.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual double now() = 0;
    virtual void sleep_until(double seconds) = 0;
};

// The system's steady clock; sleeping is the kernel's, to the deadline itself.
MonotonicClock& steady_clock();

class FramePacer {
public:
    explicit FramePacer(MonotonicClock& clock, double interval = 1.0 / 60)
        : clock_(clock), interval_(interval) {}

    // Waits until the next frame may start and returns that moment. `slots` spaces frames
    // further apart (a minimised window wakes only now and then).
    double wait_for_frame(int slots = 1);
    [[nodiscard]] double interval() const { return interval_; }

private:
    MonotonicClock& clock_;
    double interval_;
    double origin_ = 0;
    std::int64_t slot_ = -1;  // the last frame's slot; none yet
};

}  // namespace engine
