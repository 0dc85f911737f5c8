// The thirty characters a child collects: six rangers, eight heroes of our own, fourteen
// professions, and the boy and the girl every player owns. Index i is "char/i.csb".
#pragma once

#include <span>

#include "packer/kit/character.hpp"

namespace shell_art {

inline constexpr int kCharacters = 30;
std::span<const pack::Look> characters();

}  // namespace shell_art
