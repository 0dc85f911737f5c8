#include "engine/pacing.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace engine {
namespace {

class SteadyClock final : public MonotonicClock {
public:
    double now() override {
        return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
    }
    void sleep_until(double seconds) override {
        // Sleeps to an absolute time, so time spent waking up does not add up frame by frame.
        std::this_thread::sleep_until(Clock::time_point(
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds))));
    }

private:
    using Clock = std::chrono::steady_clock;
};

}  // namespace

MonotonicClock& steady_clock() {
    static SteadyClock clock;
    return clock;
}

double FramePacer::wait_for_frame(int slots) {
    double now = clock_.now();
    if (slot_ < 0) {
        origin_ = now;
        slot_ = 0;
        return now;
    }
    // The slot the present moment falls in, but never the last frame's own or one too soon. A
    // moment a rounding error short of a slot's start belongs to that slot.
    constexpr double rounding = 1e-6;
    auto current = static_cast<std::int64_t>(std::floor((now - origin_) / interval_ + rounding));
    slot_ = std::max(slot_ + std::max(slots, 1), current);
    double start = origin_ + static_cast<double>(slot_) * interval_;
    if (start <= now) return now;
    clock_.sleep_until(start);
    return start;
}

}  // namespace engine
