// The colour-mixing lesson's three bottles (red, green, blue) and what two of them make in the
// tube; the order of the two does not matter.
#pragma once

#include <array>
#include <cstdint>

namespace catalog {

struct Rgb8 {
    std::uint8_t r, g, b;
    constexpr bool operator==(const Rgb8&) const = default;
};

inline constexpr std::array<Rgb8, 3> bottle_colours{{{230, 40, 40}, {40, 176, 70}, {40, 96, 230}}};
// The colour flashcards' voice that names each bottle: merah, hijau, biru.
inline constexpr std::array<int, 3> bottle_voices{0, 3, 2};

inline constexpr std::array<std::array<Rgb8, 3>, 3> colour_mix{{
    {{{255, 0, 0}, {128, 128, 0}, {128, 0, 128}}},
    {{{128, 128, 0}, {0, 255, 0}, {0, 128, 128}}},
    {{{128, 0, 128}, {0, 128, 128}, {0, 0, 255}}},
}};

}  // namespace catalog
