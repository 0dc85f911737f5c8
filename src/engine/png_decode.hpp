// The engine's own reader for the pictures the packer writes: 8-bit RGB or RGBA, not
// interlaced. The packer cuts a big picture's compressed data into strips that can be inflated
// each on its own, and lists where they start in an `lrST` chunk; such a picture is decoded on
// all cores at once. Any other PNG, or one whose strips do not hold, is left to the general
// decoder: a picture reads the same either way.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/image.hpp"

namespace engine::png {

// The work for one file, from its bytes, which must outlive it: empty when this reader does
// not take the file.
struct Plan {
    int width = 0, height = 0, channels = 0;
    std::vector<std::size_t> starts;  // where each strip's deflate data begins in `stream()`
    int rows_per_strip = 0;
    [[nodiscard]] std::size_t strips() const { return starts.size(); }

    // The IDAT chunks' data as one zlib stream: the file's own bytes when it has one such
    // chunk (the plan then lives no longer than they), else a copy joining them.
    [[nodiscard]] std::string_view stream() const { return joined_.empty() ? single_ : joined_; }
    void add_data(std::string_view file, std::size_t at, std::size_t length) {
        std::string_view data = file.substr(at, length);
        if (chunks_++ == 0) {
            single_ = data;
            return;
        }
        if (chunks_ == 2) joined_ = single_;
        joined_ += data;
    }

private:
    std::string_view single_;
    std::string joined_;
    int chunks_ = 0;
};
std::optional<Plan> plan(std::string_view bytes);

// Decodes strip `index` of the plan into `image` (sized width x height); false when the data
// does not inflate to exactly that strip's rows or a row's filter is unknown.
bool decode_strip(const Plan& plan, std::size_t index, Image& image);

}  // namespace engine::png
