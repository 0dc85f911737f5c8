// A picture in memory: RGBA, straight alpha, top row first. Read from and written to PNG.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/geometry.hpp"

namespace engine {

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}

    [[nodiscard]] bool empty() const { return width == 0 || height == 0; }
    [[nodiscard]] Color pixel(int x, int y) const;
    void set_pixel(int x, int y, Color c);

    // Decodes a whole PNG; nothing on a missing, truncated or garbage file.
    static std::optional<Image> load_png(const std::filesystem::path& file);
    // Several at once, over all cores: what a frame's new pictures need.
    static std::vector<std::optional<Image>> load_pngs(
        std::span<const std::filesystem::path> files);
    // The size from the header alone, without decoding.
    static std::optional<Size> png_size(const std::filesystem::path& file);
    static std::optional<Image> decode_png(const void* data, size_t size);
    // Written whole or not at all.
    [[nodiscard]] bool save_png(const std::filesystem::path& file) const;
    [[nodiscard]] std::vector<std::uint8_t> encode_png() const;
};

}  // namespace engine
