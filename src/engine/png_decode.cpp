/*
 * Decodes plain 8-bit PNGs in strips that can be worked on separately. Planning comes first: it
 * checks the chunks, gathers the compressed data and finds where each strip starts. Each strip is
 * then inflated, unfiltered and written as RGBA into its own rows of an image shared by all
 * strips. Files outside this narrow kind are turned down at the planning stage.
 */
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

// The order matters: the values 0 to 4 are the filter bytes that begin each row in the file.
enum Filter : unsigned char { none, sub, up, average, paeth };

// Picks whichever of left, above and upper left is nearest to a + b - c. For 10, 20 and 12 that is
// 18, so 20 wins. Ties must go to a, then b, or the bytes differ from what the encoder predicted.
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
    // The first pixel has no left neighbour, which counts as zero: sub leaves it alone, average
    // adds half the byte above, and paeth comes down to the byte above.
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

std::optional<Plan> plan(std::string_view bytes) {
    auto data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t size = bytes.size();
    // 25 bytes are the header chunk: length 4, type 4, body 13 and checksum 4.
    if (size < 8 + 25 || std::memcmp(data, signature, 8) != 0) return std::nullopt;
    Plan p;
    std::vector<std::uint32_t> listed;  // the restart table as the file gives it
    bool header = false, ended = false;
    for (std::size_t at = 8; at + 12 <= size && !ended;) {
        std::uint32_t length = big_endian(data + at);
        // The loop condition guarantees 12 bytes, so the subtraction cannot wrap. Adding to an
        // untrusted length could.
        if (length > size - at - 12) return std::nullopt;
        const unsigned char* type = data + at + 4;
        const unsigned char* body = data + at + 8;
        // The checksum covers the type and the body, hence 4 more than the length.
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
            // The image data may be split over several chunks. Strip offsets count within the
            // joined stream, not within the file.
            p.add_data(bytes, static_cast<std::size_t>(body - data), length);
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
    if (!header || !ended || p.stream().size() < 2) return std::nullopt;

    // The zlib header's two bytes come before the first strip's data.
    p.starts.push_back(2);
    p.rows_per_strip = p.height;
    if (!listed.empty()) {
        auto rows = static_cast<int>(listed[0]);
        // Rounded up, for a shorter last strip: 100 rows in strips of 32 make 4. The table must
        // then have 4 entries, the row count and three offsets, as the first strip's start is
        // implied.
        std::size_t count = rows > 0 ? static_cast<std::size_t>((p.height + rows - 1) / rows) : 0;
        bool sound = count == listed.size();
        for (std::size_t k = 1; sound && k < listed.size(); ++k)
            sound = listed[k] > p.starts.back() && listed[k] < p.stream().size();
        // A table that does not fit is no error; the image is then decoded as a single strip.
        if (sound) {
            p.rows_per_strip = rows;
            for (std::size_t k = 1; k < listed.size(); ++k) p.starts.push_back(listed[k]);
        }
    }
    return p;
}

// The image must already have room for width times height RGBA pixels, and the index must be one
// of the plan's starts. After a failure, rows already written stay in the image.
bool decode_strip(const Plan& p, std::size_t index, Image& image) {
    const int bpp = p.channels;
    const std::size_t row_bytes = static_cast<std::size_t>(p.width) * bpp;
    const std::size_t stride = row_bytes + 1;
    const int first = static_cast<int>(index) * p.rows_per_strip;
    // The last strip takes what is left: with 100 rows in strips of 32, strip 3 starts at row 96
    // and has 4.
    const int rows = std::min(p.rows_per_strip, p.height - first);
    if (rows <= 0) return false;

    // Each strip after the first starts on a full flush: raw deflate with nothing before it.
    const std::string_view stream = p.stream();
    std::size_t begin = p.starts[index];
    std::size_t end = index + 1 < p.starts.size() ? p.starts[index + 1] : stream.size();
    z_stream z{};
    // Negative window bits select raw deflate, without zlib header or trailer; that is why the
    // first strip begins at byte 2.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data() + begin));
    z.avail_in = static_cast<uInt>(end - begin);

    // Row by row through two rows' room, this one and the one above: a worker thread holds no
    // big buffer of its own. The very first row leans on zeros above it; a later strip's first
    // row cannot lean on the row above, which another thread is decoding.
    std::vector<unsigned char> room(2 * stride, 0);
    unsigned char* row = room.data();
    unsigned char* above = room.data() + stride;
    auto* out = image.rgba.data() + static_cast<std::size_t>(first) * p.width * 4;
    bool whole = true;
    for (int r = 0; r < rows && whole; ++r) {
        z.next_out = row;
        z.avail_out = static_cast<uInt>(stride);
        while (whole && z.avail_out > 0) {
            int status = inflate(&z, Z_SYNC_FLUSH);
            // One call may fill only part of a row, so it repeats. Input that runs out early gives
            // a status other than these two and ends the strip instead of looping for ever.
            whole = status == Z_OK || (status == Z_STREAM_END && z.avail_out == 0);
        }
        const unsigned char filter = row[0];
        if (!whole || (r == 0 && index > 0 && filter != none && filter != sub) ||
            !unfilter(filter, row + 1, above + 1, row_bytes, bpp)) {
            // Leaving by break, not return, so that the inflate state is still released below.
            whole = false;
            break;
        }
        if (bpp == 4) {
            std::memcpy(out, row + 1, row_bytes);
            out += row_bytes;
        } else {
            const unsigned char* from = row + 1;
            for (int x = 0; x < p.width; ++x, from += 3, out += 4) {
                out[0] = from[0];
                out[1] = from[1];
                out[2] = from[2];
                out[3] = 255;
            }
        }
        // The finished row becomes the one above, and the older buffer is reused. It must hold
        // unfiltered bytes by now, as the next row's filter builds on them.
        std::swap(row, above);
    }
    inflateEnd(&z);
    return whole;
}

}  // namespace engine::png
