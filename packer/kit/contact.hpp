// The contact sheet: every picture of the pack as a labelled thumbnail on a checkerboard,
// and every sound with its length, peak and RMS level, on one PNG to look at.
#pragma once

#include <filesystem>

namespace pack {

// Returns the number of sounds that came out silent or clipped, which it also marks in red.
int contact_sheet(const std::filesystem::path& pack_dir, const std::filesystem::path& png);

}  // namespace pack
