// CREDITS.md: every third-party source the pack uses, with its authors and licence as the
// package itself states them (npm package metadata and licence files, Debian copyright files).
#pragma once

#include <set>
#include <string>

namespace pack {

std::string credits_markdown(const std::set<std::string>& credits);

}  // namespace pack
