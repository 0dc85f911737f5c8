#include "engine/heap.hpp"

#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdlib>  // defines __GLIBC__ where the C library is glibc
#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {

// glibc maps a block above its threshold on its own and unmaps it when freed, and raises the
// threshold as such blocks are freed. So the first scenes fault every picture in afresh and
// unmap it again, while later ones reuse the heap: memory grew from one tour of the scenes to
// the next. With the threshold fixed from the start it stays where it is. The GL driver's copy
// of a picture lives in the C library's heap, and many scene pictures' copies are half a megabyte
// to 6 MB: a block of that size, freed when its scene ends among the small objects that stay,
// leaves a gap that the next scene's pictures seldom fit. From `heap_mapped_from_bytes` a block is
// mapped on its own, so freeing it leaves no gap; the heap's top is kept, so that the rest is
// not handed back and faulted in again by the next scene.
constexpr int kBigBlock = static_cast<int>(heap_mapped_from_bytes);
constexpr int kKeptTop = 64 << 20;

// Under AddressSanitizer blocks come from the heap, where overruns are caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMapped = false;
#else
constexpr bool kMapped = true;
#endif

std::size_t page_rounded(std::size_t bytes) {
    static const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}

std::atomic<std::size_t> mapped_bytes{0};

// `bytes` is page-rounded here and below.
void* map_block(std::size_t bytes) {
    void* p = kMapped
                  ? mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                  : ::operator new(bytes);
    if (p == MAP_FAILED) throw std::bad_alloc();
    mapped_bytes += bytes;
    return p;
}

void unmap_block(void* block, std::size_t bytes) noexcept {
    mapped_bytes -= bytes;
    if (kMapped)
        munmap(block, bytes);
    else
        ::operator delete(block);
}

// The kept blocks, oldest first. Set up at compile time in a fixed table that holds no memory
// of its own, so that a block given back while the program exits still finds it.
struct Kept {
    struct Block {
        void* at;
        std::size_t bytes;  // page-rounded
    };
    std::mutex lock;
    std::array<Block, kept_total_bytes / kept_block_bytes> blocks{};
    std::size_t count = 0, bytes = 0;

    void* remove(std::size_t i) {
        void* at = blocks[i].at;
        bytes -= blocks[i].bytes;
        for (std::size_t k = i + 1; k < count; ++k) blocks[k - 1] = blocks[k];
        --count;
        return at;
    }
    void drop_oldest() {
        std::size_t size = blocks[0].bytes;
        unmap_block(remove(0), size);
    }
};
constinit Kept kept;

}  // namespace

void settle_heap_for_pictures() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kBigBlock);
    mallopt(M_TRIM_THRESHOLD, kKeptTop);
#endif
}

void* take_block(std::size_t bytes, Reuse reuse) {
    if (bytes < own_block_bytes) return ::operator new(bytes);
    const std::size_t rounded = page_rounded(bytes);
    if (reuse == Reuse::same_size && bytes >= kept_block_bytes) {
        std::lock_guard guard(kept.lock);
        // The newest first: its pages are the likeliest to be in the cache still.
        for (std::size_t i = kept.count; i-- > 0;)
            if (kept.blocks[i].bytes == rounded) return kept.remove(i);
    }
    return map_block(rounded);
}

void give_back_block(void* block, std::size_t bytes, Reuse reuse) noexcept {
    if (!block) return;
    if (bytes < own_block_bytes) return ::operator delete(block);
    const std::size_t rounded = page_rounded(bytes);
    if (reuse == Reuse::none || bytes < kept_block_bytes || rounded > kept_total_bytes)
        return unmap_block(block, rounded);
    std::lock_guard guard(kept.lock);
    while (kept.count == kept.blocks.size() || kept.bytes + rounded > kept_total_bytes)
        kept.drop_oldest();
    kept.blocks[kept.count++] = {block, rounded};
    kept.bytes += rounded;
}

KeptBlocks kept_blocks() {
    std::lock_guard guard(kept.lock);
    return {kept.count, kept.bytes, mapped_bytes};
}

void release_kept_blocks() noexcept {
    std::lock_guard guard(kept.lock);
    while (kept.count > 0) kept.drop_oldest();
}

}  // namespace engine
