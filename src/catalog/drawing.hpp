// The drawing scene's stamps and colours: 446 stamps, our own 35 shapes first and then the
// flashcard pictures of the recognition topics, each with the scale its list button shows it
// at; and the 16 brush colours, used as they stand when the palette file cannot be read.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace catalog {

struct Stamp {
    std::string picture;
    float list_scale;
};

// All stamps in their order: index 259 is "hewan/belajar/objek/0.png".
const std::vector<Stamp>& stamps();

inline constexpr int drawing_shapes = 35;  // "drawing/shapes/0.png" to "34.png"

struct Rgb8 {
    std::uint8_t r, g, b;
};
extern const std::array<Rgb8, 16> brush_colours;

inline constexpr std::string_view palette_file = "drawing/color.xml";

}  // namespace catalog
