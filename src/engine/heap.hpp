// How the program's heap treats the big blocks that pictures come and go in. Each scene
// decodes some tens of megabytes of pixels and lets them go when it ends; the next scene
// should find that memory ready rather than ask the system for fresh pages.
#pragma once

namespace engine {

// Call once at the start of a program that draws, before the first picture. Where the C
// library has no such settings this does nothing.
void settle_heap_for_pictures();

// Hands the free pages inside the heap back to the system, not only those at its top: what
// the scenes before freed and the running one did not take up again. It takes a few
// milliseconds, and the next blocks there fault their pages in afresh, so call it when the
// screen has settled rather than while a scene opens.
void return_free_heap();

}  // namespace engine
