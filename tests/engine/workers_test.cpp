// Work spread over the cores: every index runs exactly once, and a job may itself spread work.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "engine/workers.hpp"

namespace {

TEST(Workers, EveryIndexRunsOnceAlsoWhenNested) {
    std::vector<std::atomic<int>> runs(5000);
    engine::parallel_for(runs.size(), [&](size_t i) {
        ++runs[i];
        if (i % 1000 == 0) engine::parallel_for(3, [&](size_t) { ++runs[i]; });
    });
    for (size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i], i % 1000 == 0 ? 4 : 1) << i;
}

}  // namespace
