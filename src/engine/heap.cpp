#include "engine/heap.hpp"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {

// glibc maps a block above its threshold on its own and unmaps it when freed, and raises the
// threshold as such blocks are freed. So the first scenes fault every picture in afresh and
// unmap it again, while later ones reuse the heap: memory grew from one tour of the scenes to
// the next. With the threshold fixed at its top from the start, pictures are reused from the
// first scene on. The heap's top is kept up to the same size, so that a background freed at
// the end of one scene is not handed back and faulted in again by the next.
constexpr int kBigBlock = 32 << 20;
constexpr int kKeptTop = 64 << 20;

}  // namespace

void settle_heap_for_pictures() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kBigBlock);
    mallopt(M_TRIM_THRESHOLD, kKeptTop);
#endif
}

}  // namespace engine
