// How the program treats the big blocks that pictures and sounds come and go in. Each scene
// decodes some tens of megabytes of pixels and lets them go when it ends; the next scene
// should find that memory ready rather than ask the system for fresh pages, and the small
// objects a scene leaves behind should not end up in the gaps between pictures.
#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace engine {

// Call once at the start of a program that draws, before the first picture: from then on the
// C library maps each block from `heap_mapped_from_bytes` up on its own. Where the C library
// has no such settings this does nothing.
void settle_heap_for_pictures();
inline constexpr std::size_t heap_mapped_from_bytes = std::size_t{512} << 10;

// Blocks from `own_block_bytes` up lie in mappings of their own, beside the heap rather than in
// it; smaller ones come from the heap as usual. Pictures' blocks from `kept_block_bytes` up are
// kept when given back, up to `kept_total_bytes` in all, and handed out again for the next
// picture of the same size: most share a handful of sizes (a full-screen background above all).
// Other blocks, whose sizes seldom repeat, go straight back to the system.
inline constexpr std::size_t own_block_bytes = std::size_t{64} << 10;
inline constexpr std::size_t kept_block_bytes = std::size_t{1} << 20;
inline constexpr std::size_t kept_total_bytes = std::size_t{48} << 20;

enum class Reuse { none, same_size };

// Any thread may take and give back; a block goes back as it was taken.
void* take_block(std::size_t bytes, Reuse reuse);
void give_back_block(void* block, std::size_t bytes, Reuse reuse) noexcept;

struct KeptBlocks {
    std::size_t count = 0, bytes = 0;
    std::size_t mapped_bytes = 0;  // all blocks beside the heap, in use or kept
};
KeptBlocks kept_blocks();
// Hands every kept block back to the system.
void release_kept_blocks() noexcept;

// For containers of pixels and samples. An element made without a value is left unset rather
// than zeroed, so that a decoder that writes every byte does not pay for clearing them first:
// a fresh mapping is clear anyway, and its pages are then first touched by the decoding threads.
template <class T, Reuse reuse = Reuse::none>
struct BlockAllocator {
    using value_type = T;
    template <class U>
    struct rebind {
        using other = BlockAllocator<U, reuse>;
    };

    BlockAllocator() = default;
    template <class U>
    BlockAllocator(const BlockAllocator<U, reuse>&) noexcept {
    }  // NOLINT(google-explicit-constructor)

    T* allocate(std::size_t n) { return static_cast<T*>(take_block(n * sizeof(T), reuse)); }
    void deallocate(T* p, std::size_t n) noexcept { give_back_block(p, n * sizeof(T), reuse); }

    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }

    friend bool operator==(BlockAllocator, BlockAllocator) noexcept { return true; }
};

}  // namespace engine
