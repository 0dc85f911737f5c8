// Memory a scene frees between blocks that stay in use is handed back to the system once the
// next scene has settled, so that it does not stay resident from one tour of the scenes to the
// next.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "support/app_fixture.hpp"

namespace {

double resident_mb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

class Heap : public test::AppTest {};

TEST_F(Heap, WhatTheScenesFreedIsHandedBackOnceTheNextHasSettled) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the heap is not the C library's own";
#else
    open(shell::SceneId::hp);
    wait(2);  // the hub's own pictures are in, and what came before is handed back

    // 48 MB in blocks below the size that is mapped on its own, every other one freed: holes
    // between live blocks, which freeing alone never returns.
    constexpr std::size_t block = 96 << 10, count = 512;
    std::vector<void*> blocks(count);
    for (void*& b : blocks) {
        b = std::malloc(block);
        std::memset(b, 1, block);
    }
    for (std::size_t i = 0; i < count; i += 2) std::free(blocks[i]);
    const double with_holes = resident_mb();

    open(shell::SceneId::hp);
    wait(2);
    EXPECT_LT(resident_mb(), with_holes - 16) << "the holes stayed resident";

    for (std::size_t i = 1; i < count; i += 2) std::free(blocks[i]);
#endif
}

}  // namespace
