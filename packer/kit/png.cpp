/*
 * Encodes raw pixels as a PNG. Each row is filtered to make it compress better, passed through one
 * zlib stream, and the stream is cut into chunks at the end. Large pictures are also divided into
 * strips of rows that can be decoded separately: the compressor is reset and the filters are
 * restricted where a strip starts, and an extra chunk lists the offsets. The three must agree, or
 * a strip could not be read alone.
 */
#include "packer/kit/png.hpp"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "packer/kit/pack.hpp"

namespace pack {
namespace {

// The values are the filter numbers PNG stores in front of each row, so their order is fixed.
enum Filter : std::uint8_t { none, sub, up, average, paeth };

// Most significant byte first, as PNG requires: 258 is written as 0, 0, 1, 2.
void put_u32(std::string& out, std::uint32_t v) {
    out.push_back(static_cast<char>(v >> 24));
    out.push_back(static_cast<char>(v >> 16));
    out.push_back(static_cast<char>(v >> 8));
    out.push_back(static_cast<char>(v));
}

void put_chunk(std::string& out, const char* type, const std::string& body) {
    // The length counts the body alone, whereas the checksum covers the type as well.
    put_u32(out, static_cast<std::uint32_t>(body.size()));
    std::string typed = std::string(type, 4) + body;
    out += typed;
    put_u32(out, static_cast<std::uint32_t>(
                     crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size())));
}

// Picks the neighbour (left, above, above left) closest to a + b - c. For 10, 20 and 12 the
// estimate is 18, at distances 8, 2 and 6, so 20 is chosen. Ties go to a, then b; decoders repeat
// this choice, so the order must stay.
std::uint8_t paeth_predictor(int a, int b, int c) {
    int p = a + b - c;
    int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
    return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

// One row filtered the given way into `out` (filter byte first).
void filter_row(Filter f, const std::uint8_t* row, const std::uint8_t* above, std::size_t n,
                int bpp, std::uint8_t* out) {
    out[0] = f;
    for (std::size_t k = 0; k < n; ++k) {
        // The neighbour on the left is the same channel of the previous pixel, hence `bpp` bytes
        // back. The first pixel has none and uses 0.
        int a = k >= static_cast<std::size_t>(bpp) ? row[k - bpp] : 0;
        int b = above[k];
        int c = k >= static_cast<std::size_t>(bpp) ? above[k - bpp] : 0;
        int predicted = 0;
        switch (f) {
            case none:
                predicted = 0;
                break;
            case sub:
                predicted = a;
                break;
            case up:
                predicted = b;
                break;
            case average:
                predicted = (a + b) >> 1;
                break;
            case paeth:
                predicted = paeth_predictor(a, b, c);
                break;
        }
        // Wraps modulo 256: 5 predicted as 10 is stored as 251, and a decoder's addition wraps
        // back to 5.
        out[k + 1] = static_cast<std::uint8_t>(row[k] - predicted);
    }
}

// The usual choice: the filter whose bytes, read as signed, sum smallest. A strip's first row
// may only use filters that need nothing from the row above.
void best_filter(const std::uint8_t* row, const std::uint8_t* above, std::size_t n, int bpp,
                 bool first_of_strip, std::vector<std::uint8_t>& trial, std::uint8_t* out) {
    std::uint64_t best = UINT64_MAX;
    for (Filter f : {none, sub, up, average, paeth}) {
        if (first_of_strip && f != none && f != sub) continue;
        filter_row(f, row, above, n, bpp, trial.data());
        std::uint64_t sum = 0;
        // Starts at 1 to leave out the filter byte. Read as signed, 251 counts as 5, a small miss.
        // On a tie the earlier filter stays.
        for (std::size_t k = 1; k <= n; ++k) sum += std::abs(static_cast<std::int8_t>(trial[k]));
        if (sum < best) {
            best = sum;
            std::copy(trial.begin(), trial.begin() + static_cast<std::ptrdiff_t>(n + 1), out);
        }
    }
}

}  // namespace

std::string encode_png(const Pixels& px) {
    const std::size_t row_bytes = static_cast<std::size_t>(px.width) * px.channels;
    const std::size_t total = row_bytes * px.height;
    // Comes before the division below, which needs a row of at least one byte.
    if (px.width <= 0 || px.height <= 0 || px.bytes.size() != total)
        throw Error("a picture's pixels do not match its size");
    int rows_per_strip = px.height;
    // A row larger than kStripBytes still gets a strip of its own, never zero rows.
    if (total >= 2 * kStripBytes)
        rows_per_strip = static_cast<int>(std::max<std::size_t>(1, kStripBytes / row_bytes));

    std::vector<std::uint8_t> zeros(row_bytes, 0), filtered(row_bytes + 1), trial(row_bytes + 1);
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, MAX_WBITS, 8, Z_FILTERED) != Z_OK)
        throw Error("zlib would not start");
    std::string stream;
    std::array<std::uint8_t, 1 << 16> buffer{};
    auto pump = [&](int flush) {
        // A full buffer means more output may be waiting, so deflate is called until it leaves
        // room. By then the input is used up too, which lets the next row reuse `filtered`.
        do {
            z.next_out = buffer.data();
            z.avail_out = buffer.size();
            deflate(&z, flush);
            stream.append(reinterpret_cast<const char*>(buffer.data()),
                          buffer.size() - z.avail_out);
        } while (z.avail_out == 0);
    };
    std::vector<std::uint32_t> starts;
    for (int y = 0; y < px.height; ++y) {
        bool first = y % rows_per_strip == 0;
        if (first && y > 0) {
            // A full flush ends on a byte boundary and forgets earlier data, so inflating can
            // begin here. With 25 rows in strips of 10, offsets are noted for rows 10 and 20; the
            // first strip needs none. They count from the start of the zlib stream, not of the
            // file.
            pump(Z_FULL_FLUSH);
            starts.push_back(static_cast<std::uint32_t>(stream.size()));
        }
        const std::uint8_t* row = px.bytes.data() + row_bytes * y;
        // PNG treats the row above the top one as zeros, so the top row may use all five filters.
        const std::uint8_t* above = y > 0 ? row - row_bytes : zeros.data();
        best_filter(row, above, row_bytes, px.channels, first && y > 0, trial, filtered.data());
        z.next_in = filtered.data();
        z.avail_in = static_cast<uInt>(filtered.size());
        pump(Z_NO_FLUSH);
    }
    pump(Z_FINISH);
    deflateEnd(&z);

    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    put_u32(header, static_cast<std::uint32_t>(px.width));
    put_u32(header, static_cast<std::uint32_t>(px.height));
    // Eight bits per channel, then colour type 6 (RGBA) for four channels or 2 (RGB) otherwise.
    header += std::string{8, static_cast<char>(px.channels == 4 ? 6 : 2), 0, 0, 0};
    put_chunk(png, "IHDR", header);
    if (!starts.empty()) {
        std::string table;
        put_u32(table, static_cast<std::uint32_t>(rows_per_strip));
        for (auto s : starts) put_u32(table, s);
        // The lower-case first letter marks the chunk as optional, so other decoders skip it. The
        // body is the strip height followed by the offsets: 12 bytes for two of them.
        put_chunk(png, "lrST", table);
    }
    constexpr std::size_t chunk = 1 << 20;
    // Decoders join the IDAT bodies again, so the cuts may fall anywhere, even inside a strip.
    for (std::size_t at = 0; at < stream.size(); at += chunk)
        put_chunk(png, "IDAT", stream.substr(at, chunk));
    put_chunk(png, "IEND", {});
    return png;
}

void write_png(const std::filesystem::path& file, const Pixels& pixels) {
    // Encoding comes before opening, so a picture that fails to encode does not truncate an
    // existing file.
    std::string png = encode_png(pixels);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    // Flushing first brings out write errors that buffering would still hide.
    if (!out.flush()) throw Error("cannot write " + file.string());
}

}  // namespace pack
