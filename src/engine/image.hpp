// A picture in memory: RGBA, straight alpha, top row first. Read from and written to PNG.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/heap.hpp"

namespace engine {

struct Image {
    // A big picture's pixels lie beside the heap, and the next picture of its size reuses them.
    using Pixels = std::vector<std::uint8_t, BlockAllocator<std::uint8_t, Reuse::same_size>>;

    int width = 0, height = 0;
    Pixels rgba;  // width * height * 4 bytes
    // Known to have no pixel but of full alpha: read from a file without transparency.
    bool opaque = false;

    Image() = default;
    // Clear: every pixel transparent black.
    Image(int w, int h) : width(w), height(h), rgba(bytes(w, h), 0) {}
    // For a decoder that writes every pixel: what the memory held before stays until then.
    enum class Unset { unset };
    Image(int w, int h, Unset) : width(w), height(h), rgba(bytes(w, h)) {}

    [[nodiscard]] bool empty() const { return width == 0 || height == 0; }
    // A smaller copy, each pixel the average of the area of this one it covers, weighted by
    // alpha so that transparent pixels lend no colour to their neighbours. Over all cores.
    [[nodiscard]] Image shrunk(int w, int h) const;
    // The same into `out`, w * h * 4 bytes (w and h no larger than this picture's).
    void shrink_into(int w, int h, std::uint8_t* out) const;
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

private:
    static size_t bytes(int w, int h) { return static_cast<size_t>(w) * h * 4; }
};

}  // namespace engine
