// Work spread over the machine's cores, for the few jobs big enough to be worth it: decoding
// the pictures a frame needs. The calling thread takes part and returns once every index is
// done; jobs must not touch nodes, the store or the log.
#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Runs `job(i)` for every i below `count`, in any order and on several threads at once. Called
// from inside a job, it runs the inner indices on that thread.
void parallel_for(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace engine
