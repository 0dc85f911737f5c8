// How the program's heap treats the big blocks that pictures come and go in. Each scene
// decodes some tens of megabytes of pixels and lets them go when it ends; the next scene
// should find that memory ready rather than ask the system for fresh pages.
#pragma once

namespace engine {

// Call once at the start of a program that draws, before the first picture. Where the C
// library has no such settings this does nothing.
void settle_heap_for_pictures();

}  // namespace engine
