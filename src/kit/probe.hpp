// The connectivity probe some games send when they start: a GET of a public page whose only
// effect is a line in the log, "internet_terkoneksi" or "internet_tidak_terkoneksi".
#pragma once

#include "engine/node.hpp"

namespace kit {

// The request belongs to `owner` and its answer is dropped once `owner` is gone.
void probe_connection(engine::Node* owner);

}  // namespace kit
