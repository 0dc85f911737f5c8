// The PNG writer for every picture of the pack. A big picture's compressed data is cut into
// strips, each starting afresh (a full flush, and a first row that does not lean on the row
// above), and a private `lrST` chunk lists where each strip starts: the app then inflates the
// strips on all its cores at once. Any other reader sees a plain PNG and ignores the chunk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace pack {

// Pixels top row first, `channels` bytes each: 3 (RGB) or 4 (RGBA, straight alpha).
struct Pixels {
    int width = 0, height = 0, channels = 4;
    std::span<const std::uint8_t> bytes;
};

// Strips hold about this much decoded data; a picture below twice this is one strip.
inline constexpr std::size_t kStripBytes = 512 * 1024;

std::string encode_png(const Pixels& pixels);
// Throws pack::Error when the file cannot be written.
void write_png(const std::filesystem::path& file, const Pixels& pixels);

}  // namespace pack
