#include "engine/png_decode.hpp"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace engine::png {
namespace {

constexpr std::uint32_t max_side = 8192;
constexpr unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t big_endian(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

enum Filter : unsigned char { none, sub, up, average, paeth };

unsigned char paeth_predictor(int a, int b, int c) {
    int p = a + b - c;
    int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<unsigned char>(a);
    return static_cast<unsigned char>(pb <= pc ? b : c);
}

// Undoes one row's filter in place; `above` is the row before, already undone (zeros above
// the first row).
bool unfilter(unsigned char filter, unsigned char* row, const unsigned char* above, std::size_t n,
              int bpp) {
    auto k0 = static_cast<std::size_t>(bpp);
    switch (filter) {
        case none:
            return true;
        case sub:
            for (std::size_t k = k0; k < n; ++k)
                row[k] = static_cast<unsigned char>(row[k] + row[k - k0]);
            return true;
        case up:
            for (std::size_t k = 0; k < n; ++k)
                row[k] = static_cast<unsigned char>(row[k] + above[k]);
            return true;
        case average:
            for (std::size_t k = 0; k < k0; ++k)
                row[k] = static_cast<unsigned char>(row[k] + (above[k] >> 1));
            for (std::size_t k = k0; k < n; ++k)
                row[k] = static_cast<unsigned char>(row[k] + ((row[k - k0] + above[k]) >> 1));
            return true;
        case paeth:
            for (std::size_t k = 0; k < k0; ++k)
                row[k] = static_cast<unsigned char>(row[k] + above[k]);
            for (std::size_t k = k0; k < n; ++k)
                row[k] = static_cast<unsigned char>(
                    row[k] + paeth_predictor(row[k - k0], above[k], above[k - k0]));
            return true;
        default:
            return false;
    }
}

}  // namespace

std::optional<Plan> plan(const std::string& bytes) {
    auto data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t size = bytes.size();
    if (size < 8 + 25 || std::memcmp(data, signature, 8) != 0) return std::nullopt;
    Plan p;
    std::vector<std::uint32_t> listed;  // the restart table as the file gives it
    bool header = false, ended = false;
    for (std::size_t at = 8; at + 12 <= size && !ended;) {
        std::uint32_t length = big_endian(data + at);
        if (length > size - at - 12) return std::nullopt;
        const unsigned char* type = data + at + 4;
        const unsigned char* body = data + at + 8;
        auto crc = static_cast<std::uint32_t>(crc32(0, type, length + 4));
        if (crc != big_endian(body + length)) return std::nullopt;
        auto is = [&](const char* name) { return std::memcmp(type, name, 4) == 0; };
        if (!header) {
            if (!is("IHDR") || length != 13) return std::nullopt;
            std::uint32_t w = big_endian(body), h = big_endian(body + 4);
            int depth = body[8], colour = body[9], interlace = body[12];
            if (w == 0 || h == 0 || w > max_side || h > max_side) return std::nullopt;
            if (depth != 8 || (colour != 2 && colour != 6) || body[10] || body[11] || interlace)
                return std::nullopt;
            p.width = static_cast<int>(w);
            p.height = static_cast<int>(h);
            p.channels = colour == 6 ? 4 : 3;
            header = true;
        } else if (is("IDAT")) {
            p.stream.append(reinterpret_cast<const char*>(body), length);
        } else if (is("lrST")) {
            if (length < 4 || length % 4) return std::nullopt;
            for (std::uint32_t k = 0; k < length; k += 4) listed.push_back(big_endian(body + k));
        } else if (is("IEND")) {
            ended = true;
        } else if (is("tRNS") || is("PLTE") || !(type[0] & 0x20)) {
            // A colour key, a palette or a critical chunk this reader does not know: the
            // general decoder's job.
            return std::nullopt;
        }
        at += 12 + static_cast<std::size_t>(length);
    }
    if (!header || !ended || p.stream.size() < 2) return std::nullopt;

    // The zlib header's two bytes come before the first strip's data.
    p.starts.push_back(2);
    p.rows_per_strip = p.height;
    if (!listed.empty()) {
        auto rows = static_cast<int>(listed[0]);
        std::size_t count = rows > 0 ? static_cast<std::size_t>((p.height + rows - 1) / rows) : 0;
        bool sound = count == listed.size();
        for (std::size_t k = 1; sound && k < listed.size(); ++k)
            sound = listed[k] > p.starts.back() && listed[k] < p.stream.size();
        if (sound) {
            p.rows_per_strip = rows;
            for (std::size_t k = 1; k < listed.size(); ++k) p.starts.push_back(listed[k]);
        }
    }
    return p;
}

bool decode_strip(const Plan& p, std::size_t index, Image& image) {
    const int bpp = p.channels;
    const std::size_t row_bytes = static_cast<std::size_t>(p.width) * bpp;
    const std::size_t stride = row_bytes + 1;
    const int first = static_cast<int>(index) * p.rows_per_strip;
    const int rows = std::min(p.rows_per_strip, p.height - first);
    if (rows <= 0) return false;
    std::vector<unsigned char> filtered(stride * rows);

    // Each strip after the first starts on a full flush: raw deflate with nothing before it.
    std::size_t begin = p.starts[index];
    std::size_t end = index + 1 < p.starts.size() ? p.starts[index + 1] : p.stream.size();
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(p.stream.data() + begin));
    z.avail_in = static_cast<uInt>(end - begin);
    z.next_out = filtered.data();
    z.avail_out = static_cast<uInt>(filtered.size());
    int status = inflate(&z, Z_SYNC_FLUSH);
    bool whole = z.avail_out == 0 && (status == Z_OK || status == Z_STREAM_END);
    inflateEnd(&z);
    if (!whole) return false;

    // A strip's first row cannot lean on the row above, which another thread is decoding;
    // the very first row leans on zeros.
    std::vector<unsigned char> zeros(index == 0 ? row_bytes : 0, 0);
    const unsigned char* above = zeros.data();
    auto* out = image.rgba.data() + static_cast<std::size_t>(first) * p.width * 4;
    for (int r = 0; r < rows; ++r) {
        unsigned char* row = filtered.data() + r * stride;
        unsigned char filter = row[0];
        if (r == 0 && index > 0 && filter != none && filter != sub) return false;
        if (!unfilter(filter, row + 1, above, row_bytes, bpp)) return false;
        above = row + 1;
        if (bpp == 4) {
            std::memcpy(out, row + 1, row_bytes);
            out += row_bytes;
        } else {
            const unsigned char* s = row + 1;
            for (int x = 0; x < p.width; ++x, s += 3, out += 4) {
                out[0] = s[0];
                out[1] = s[1];
                out[2] = s[2];
                out[3] = 255;
            }
        }
    }
    return true;
}

}  // namespace engine::png
