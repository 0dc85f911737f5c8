// The frame loop's pacing on a clock of the test's own: at most one frame in each 1/60 s
// whatever the swap does, on a grid that does not drift, with no burst after a stall.
#include "engine/pacing.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr double slot = 1.0 / 60;

class FakeClock final : public MonotonicClock {
public:
    double now() override { return time; }
    void sleep_until(double seconds) override {
        ++sleeps;
        EXPECT_GT(seconds, time) << "a sleep that waits for nothing";
        time = std::max(time, seconds);
    }
    double time = 1000.25;
    int sleeps = 0;
};

// The most frame starts that fall within any one second.
int most_in_a_second(const std::vector<double>& starts) {
    int most = 0;
    for (size_t i = 0, j = 0; i < starts.size(); ++i) {
        while (starts[i] - starts[j] >= 1.0) ++j;
        most = std::max(most, static_cast<int>(i - j + 1));
    }
    return most;
}

TEST(FramePacer, ASwapThatReturnsAtOnceStillGivesSixtyFramesASecondOnTheGrid) {
    FakeClock clock;
    FramePacer pacer(clock);
    double origin = clock.time;
    std::vector<double> starts;
    for (int i = 0; i <= 600; ++i) {
        starts.push_back(pacer.wait_for_frame());
        clock.time += 0.002;  // drawing, and a swap that returns at once
    }
    for (int i = 0; i <= 600; ++i) ASSERT_DOUBLE_EQ(starts[i], origin + i * slot) << i;
    EXPECT_EQ(clock.sleeps, 600);  // one sleep a frame, none spent spinning
    EXPECT_EQ(most_in_a_second(starts), 60);
}

TEST(FramePacer, LateFramesKeepTheGridAndAStallIsNotMadeUp) {
    struct Case {
        const char* what;
        double (*frame_ends)(int i, double start);
        int at_least;  // frames in the ten seconds
    };
    const Case cases[] = {
        // A swap that waits for the display's vertical blank, whose phase is not the grid's.
        {"vsync",
         [](int, double t) { return 0.005 + std::ceil((t + 0.002 - 0.005) / slot) * slot; }, 599},
        // Uneven frames, some longer than a slot.
        {"uneven", [](int i, double t) { return t + (i * 7 % 11) * 0.003; }, 300},
        // Every frame too slow: the loop does not wait at all.
        {"slow", [](int, double t) { return t + 0.020; }, 499},
        // Half a second lost once (a dragged window, a page of memory swapped in).
        {"stall", [](int i, double t) { return t + (i == 100 ? 0.5 : 0.001); }, 569},
    };
    for (const Case& c : cases) {
        FakeClock clock;
        FramePacer pacer(clock);
        double origin = clock.time;
        std::vector<double> starts;
        while (clock.time < origin + 10) {
            starts.push_back(pacer.wait_for_frame());
            clock.time = c.frame_ends(static_cast<int>(starts.size()) - 1, clock.time);
        }
        EXPECT_LE(most_in_a_second(starts), 61) << c.what;
        EXPECT_GE(static_cast<int>(starts.size()), c.at_least) << c.what;
        for (size_t i = 1; i < starts.size(); ++i) {
            // Each frame in a slot of its own, starting within it: no drift, however late.
            double before = std::floor((starts[i - 1] - origin) / slot + 1e-6);
            double now = std::floor((starts[i] - origin) / slot + 1e-6);
            ASSERT_GT(now, before) << c.what << " frame " << i;
        }
    }
}

TEST(FramePacer, AMinimisedWindowWakesOnlyNowAndThen) {
    FakeClock clock;
    FramePacer pacer(clock);
    double origin = clock.time;
    int frames = 0;
    while (clock.time < origin + 10) {
        pacer.wait_for_frame(6);
        ++frames;
    }
    EXPECT_EQ(frames, 101);  // ten a second, and the first
}

}  // namespace
}  // namespace engine
