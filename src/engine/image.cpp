#include "engine/image.hpp"

#include <spng.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/files.hpp"
#include "engine/png_decode.hpp"
#include "engine/workers.hpp"

namespace engine {
namespace {

// Pictures larger than this are refused rather than decoded: a damaged header can claim
// anything, and the largest picture the app draws is a full screen.
constexpr uint32_t max_side = 8192;

struct ContextDeleter {
    void operator()(spng_ctx* c) const { spng_ctx_free(c); }
};
using Context = std::unique_ptr<spng_ctx, ContextDeleter>;

}  // namespace

Color Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const std::uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::set_pixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

namespace {

// How much each source pixel along one side weighs in each target pixel: the overlap of the
// target pixel's span with it, as a share of the span.
struct Taps {
    std::vector<int> first;     // by target pixel: its first source pixel
    std::vector<int> count;     // and how many
    std::vector<float> weight;  // by target pixel, `span` weights each
    int span = 0;
};

Taps taps(int from, int to) {
    Taps t;
    const double step = static_cast<double>(from) / to;
    t.span = static_cast<int>(std::ceil(step)) + 1;
    t.first.resize(to);
    t.count.resize(to);
    t.weight.assign(static_cast<std::size_t>(to) * t.span, 0.f);
    for (int i = 0; i < to; ++i) {
        double a = i * step, b = std::min<double>(from, (i + 1) * step);
        int s = static_cast<int>(a);
        t.first[i] = s;
        int n = 0;
        for (int k = s; k < from && k < b && n < t.span; ++k, ++n) {
            double overlap = std::min<double>(b, k + 1) - std::max<double>(a, k);
            t.weight[static_cast<std::size_t>(i) * t.span + n] = static_cast<float>(overlap / step);
        }
        t.count[i] = n;
    }
    return t;
}

}  // namespace

Image Image::shrunk(int w, int h) const {
    if (empty() || w <= 0 || h <= 0 || w > width || h > height) return *this;
    Image out(w, h, Unset::unset);
    shrink_into(w, h, out.rgba.data());
    out.opaque = opaque;
    return out;
}

void Image::shrink_into(int w, int h, std::uint8_t* out) const {
    const Taps across = taps(width, w), down = taps(height, h);
    parallel_for(static_cast<std::size_t>(h), [&](std::size_t y) {
        // One target row: the source rows it covers, each first shrunk across, premultiplied.
        std::vector<float> sum(static_cast<std::size_t>(w) * 4, 0.f);
        for (int n = 0; n < down.count[y]; ++n) {
            const float wy = down.weight[y * down.span + n];
            const std::uint8_t* row =
                &rgba[static_cast<std::size_t>(down.first[y] + n) * width * 4];
            for (int x = 0; x < w; ++x) {
                float r = 0, g = 0, b = 0, a = 0;
                for (int m = 0; m < across.count[x]; ++m) {
                    const std::uint8_t* p = row + static_cast<std::size_t>(across.first[x] + m) * 4;
                    float k = across.weight[static_cast<std::size_t>(x) * across.span + m] * p[3];
                    r += k * p[0];
                    g += k * p[1];
                    b += k * p[2];
                    a += k;
                }
                float* s = &sum[static_cast<std::size_t>(x) * 4];
                s[0] += wy * r;
                s[1] += wy * g;
                s[2] += wy * b;
                s[3] += wy * a;
            }
        }
        std::uint8_t* to = out + y * static_cast<std::size_t>(w) * 4;
        for (int x = 0; x < w; ++x, to += 4) {
            const float* s = &sum[static_cast<std::size_t>(x) * 4];
            float a = s[3];
            auto channel = [a](float v) {
                return static_cast<std::uint8_t>(std::lround(std::clamp(v / a, 0.f, 255.f)));
            };
            to[0] = a > 0 ? channel(s[0]) : 0;
            to[1] = a > 0 ? channel(s[1]) : 0;
            to[2] = a > 0 ? channel(s[2]) : 0;
            to[3] = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.f, 255.f)));
        }
    });
}

std::optional<Image> Image::decode_png(const void* data, size_t size) {
    Context ctx(spng_ctx_new(0));
    if (!ctx) return std::nullopt;
    spng_set_crc_action(ctx.get(), SPNG_CRC_USE, SPNG_CRC_USE);
    spng_set_image_limits(ctx.get(), max_side, max_side);
    if (spng_set_png_buffer(ctx.get(), data, size) != 0) return std::nullopt;
    spng_ihdr header{};
    if (spng_get_ihdr(ctx.get(), &header) != 0) return std::nullopt;
    size_t out_size = 0;
    if (spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &out_size) != 0) return std::nullopt;
    Image image(static_cast<int>(header.width), static_cast<int>(header.height));
    if (out_size != image.rgba.size()) return std::nullopt;
    if (spng_decode_image(ctx.get(), image.rgba.data(), out_size, SPNG_FMT_RGBA8,
                          SPNG_DECODE_TRNS) != 0)
        return std::nullopt;
    return image;
}

std::optional<Image> Image::load_png(const std::filesystem::path& file) {
    return std::move(load_pngs(std::span(&file, 1)).front());
}

std::vector<std::optional<Image>> Image::load_pngs(std::span<const std::filesystem::path> files) {
    const std::size_t n = files.size();
    // Every buffer is made here, on the calling thread, and the workers only fill them: when
    // a small picture is let go its memory returns to this thread's heap, to be used again,
    // rather than staying in the heap of whichever worker decoded it. A big one's fresh pages
    // are first touched by the workers, all at once.
    std::vector<std::optional<std::vector<char, BlockAllocator<char>>>> bytes(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::error_code ec;
        auto size = std::filesystem::file_size(files[i], ec);
        if (!ec) bytes[i].emplace(size);
    }
    std::vector<char> read(n, 0);
    parallel_for(n, [&](std::size_t i) {
        if (!bytes[i]) return;
        std::ifstream in(files[i], std::ios::binary);
        auto size = static_cast<std::streamsize>(bytes[i]->size());
        read[i] = in.read(bytes[i]->data(), size) && in.gcount() == size;
    });
    std::vector<std::optional<png::Plan>> plans(n);
    std::vector<std::optional<Image>> images(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (read[i]) plans[i] = png::plan({bytes[i]->data(), bytes[i]->size()});
        if (plans[i]) images[i].emplace(plans[i]->width, plans[i]->height, Unset::unset);
    }

    // Every strip of every picture is one job, so one big picture spreads over all cores too.
    std::vector<std::pair<std::size_t, std::size_t>> strips;
    for (std::size_t i = 0; i < n; ++i)
        if (plans[i])
            for (std::size_t s = 0; s < plans[i]->strips(); ++s) strips.emplace_back(i, s);
    std::vector<std::atomic<bool>> failed(n);
    parallel_for(strips.size(), [&](std::size_t k) {
        auto [i, s] = strips[k];
        if (!png::decode_strip(*plans[i], s, *images[i])) failed[i] = true;
    });

    // What the own reader does not take, or could not read, goes to the general decoder,
    // which also judges whether the file is damaged. Such files are few: one at a time.
    for (std::size_t i = 0; i < n; ++i) {
        if (plans[i] && !failed[i]) {
            images[i]->opaque = plans[i]->channels == 3;
            continue;
        }
        images[i] = read[i] ? decode_png(bytes[i]->data(), bytes[i]->size()) : std::nullopt;
    }
    return images;
}

std::optional<Size> Image::png_size(const std::filesystem::path& file) {
    // The header sits in the first 33 bytes: signature (8) and the IHDR chunk (25).
    std::ifstream in(file, std::ios::binary);
    char head[33];
    if (!in.read(head, sizeof head)) return std::nullopt;
    Context ctx(spng_ctx_new(0));
    if (!ctx) return std::nullopt;
    spng_set_image_limits(ctx.get(), max_side, max_side);
    if (spng_set_png_buffer(ctx.get(), head, sizeof head) != 0) return std::nullopt;
    spng_ihdr header{};
    if (spng_get_ihdr(ctx.get(), &header) != 0) return std::nullopt;
    return Size{static_cast<float>(header.width), static_cast<float>(header.height)};
}

std::vector<std::uint8_t> Image::encode_png() const {
    if (empty()) return {};
    Context ctx(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!ctx) return {};
    spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr header{};
    header.width = static_cast<uint32_t>(width);
    header.height = static_cast<uint32_t>(height);
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    spng_set_ihdr(ctx.get(), &header);
    if (spng_encode_image(ctx.get(), rgba.data(), rgba.size(), SPNG_FMT_PNG,
                          SPNG_ENCODE_FINALIZE) != 0)
        return {};
    size_t size = 0;
    int error = 0;
    // spng hands over a buffer from malloc, ours to free on every path.
    std::unique_ptr<void, decltype(&std::free)> buffer(
        spng_get_png_buffer(ctx.get(), &size, &error), &std::free);
    if (!buffer || error) return {};
    auto* bytes = static_cast<std::uint8_t*>(buffer.get());
    return std::vector<std::uint8_t>(bytes, bytes + size);
}

bool Image::save_png(const std::filesystem::path& file) const {
    auto bytes = encode_png();
    if (bytes.empty()) return false;
    return write_file_atomic(
        file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace engine
