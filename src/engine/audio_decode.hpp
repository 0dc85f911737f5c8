// MP3 decoding into the mixer's samples: 32-bit float at `mix_rate`, mono or stereo as the
// file is. Short clips are decoded whole and kept; long tracks are read a piece at a time,
// so a 100-second song costs its file size in memory and not its decoded size.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/heap.hpp"

namespace engine {

inline constexpr int mix_rate = 44100;

// A sound decoded whole.
struct Clip {
    // Interleaved, at mix_rate. Kept clips come and go as the cache fills, each of its own
    // length: they lie beside the heap, so that they leave no gaps in it.
    std::vector<float, BlockAllocator<float>> samples;
    int channels = 1;
    double seconds = 0;  // what decoded, at the file's own rate

    [[nodiscard]] size_t frames() const { return samples.size() / channels; }
    [[nodiscard]] size_t bytes() const { return samples.size() * sizeof(float); }
};

class Mp3Stream {
public:
    // Takes the whole file. Empty, with `error` saying why, when no frame of it decodes.
    static std::unique_ptr<Mp3Stream> open(std::string bytes, std::string& error);
    ~Mp3Stream();
    Mp3Stream(const Mp3Stream&) = delete;
    Mp3Stream& operator=(const Mp3Stream&) = delete;

    [[nodiscard]] int channels() const;
    // The length from a scan of the frame headers, which decodes nothing.
    [[nodiscard]] double seconds() const;

    // Up to `frames` frames into `out`; fewer only at the end of the track (or a damaged tail).
    size_t read(float* out, size_t frames);
    void rewind();

    // Decodes the rest into a clip whose length counts what actually decoded.
    [[nodiscard]] std::shared_ptr<const Clip> decode_rest();

private:
    struct Impl;
    explicit Mp3Stream(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
