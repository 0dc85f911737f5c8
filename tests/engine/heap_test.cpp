// Big blocks beside the heap: a picture's block is handed out again for the next picture of its
// size, what is kept stays within its cap, and a picture made clear is clear on a reused block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>  // defines __GLIBC__ where the C library is glibc
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/heap.hpp"
#include "engine/image.hpp"

namespace engine {
namespace {

constexpr std::size_t mb = std::size_t{1} << 20;

class Blocks : public ::testing::Test {
protected:
    void SetUp() override { release_kept_blocks(); }
    void TearDown() override { release_kept_blocks(); }
};

TEST_F(Blocks, PictureBlockIsReusedForTheSameSizeOnly) {
    void* first = take_block(2 * mb, Reuse::same_size);
    give_back_block(first, 2 * mb, Reuse::same_size);
    EXPECT_EQ(kept_blocks().count, 1u);
    void* other = take_block(3 * mb, Reuse::same_size);
    EXPECT_NE(other, first);
    void* again = take_block(2 * mb, Reuse::same_size);
    EXPECT_EQ(again, first);
    EXPECT_EQ(kept_blocks().count, 0u);
    give_back_block(other, 3 * mb, Reuse::same_size);
    give_back_block(again, 2 * mb, Reuse::same_size);
    EXPECT_EQ(kept_blocks().bytes, 5 * mb);
}

TEST_F(Blocks, OnlyBigPictureBlocksAreKept) {
    struct Case {
        std::size_t bytes;
        Reuse reuse;
        bool kept;
    };
    for (Case c :
         {Case{2 * mb, Reuse::none, false}, Case{own_block_bytes, Reuse::same_size, false},
          Case{100, Reuse::same_size, false}, Case{kept_block_bytes, Reuse::same_size, true},
          Case{kept_total_bytes + mb, Reuse::same_size, false}}) {
        SCOPED_TRACE(c.bytes);
        auto* block = static_cast<std::uint8_t*>(take_block(c.bytes, c.reuse));
        std::fill(block, block + c.bytes, 7);  // all of it is ours to write
        give_back_block(block, c.bytes, c.reuse);
        EXPECT_EQ(kept_blocks().count, c.kept ? 1u : 0u);
        release_kept_blocks();
    }
}

TEST_F(Blocks, KeptBlocksStayWithinTheCapNewestKept) {
    std::vector<void*> blocks;
    const std::size_t size = 5 * mb, many = kept_total_bytes / size + 3;
    for (std::size_t i = 0; i < many; ++i) blocks.push_back(take_block(size, Reuse::same_size));
    for (void* b : blocks) give_back_block(b, size, Reuse::same_size);
    EXPECT_LE(kept_blocks().bytes, kept_total_bytes);
    EXPECT_EQ(kept_blocks().count, kept_total_bytes / size);
    // The last given back is the first handed out again.
    void* next = take_block(size, Reuse::same_size);
    EXPECT_EQ(next, blocks.back());
    give_back_block(next, size, Reuse::same_size);
}

TEST_F(Blocks, ClearPictureIsClearOnAReusedBlock) {
    {
        Image painted(1024, 512);
        std::fill(painted.rgba.begin(), painted.rgba.end(), 200);
    }
    ASSERT_EQ(kept_blocks().count, 1u);
    Image clear(1024, 512);
    EXPECT_EQ(kept_blocks().count, 0u) << "the painted picture's block was not reused";
    EXPECT_TRUE(std::all_of(clear.rgba.begin(), clear.rgba.end(), [](auto v) { return v == 0; }));
}

// The GL driver's copy of a scene's picture comes from the C library's heap; one of half a
// megabyte or more is mapped on its own, so that when it goes it leaves no gap in the heap.
TEST(Heap, BlocksFromHalfAMegabyteAreMappedOnTheirOwn) {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    settle_heap_for_pictures();
    auto in_heap_free = [] { return mallinfo2().fordblks; };
    auto mapped = [] { return mallinfo2().hblkhd; };
    for (std::size_t bytes : {heap_mapped_from_bytes, mb, 6 * mb}) {
        SCOPED_TRACE(bytes);
        const std::size_t mapped_before = mapped();
        auto* volatile block = static_cast<std::uint8_t*>(std::malloc(bytes));
        ASSERT_NE(block, nullptr);
        block[bytes - 1] = 1;
        EXPECT_GE(mapped() - mapped_before, bytes);
        const std::size_t free_before = in_heap_free();
        std::free(block);
        EXPECT_EQ(mapped(), mapped_before);
        EXPECT_LT(in_heap_free(), free_before + heap_mapped_from_bytes / 2);
    }
#else
    GTEST_SKIP() << "the heap here is not glibc's own";
#endif
}

}  // namespace
}  // namespace engine
