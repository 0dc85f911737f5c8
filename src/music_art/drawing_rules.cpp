/*
 * Turns palette text, slider percentages and finger lifts into values the caller can use directly.
 */
#include "music_art/drawing_rules.hpp"

#include <algorithm>
#include <charconv>
#include <string>

namespace music_art {

namespace {

// Leaves out untouched on failure. Text left over after the number, as in "12a", and an empty
// attribute both count as failure.
bool component(const kit::XmlElement& e, const char* name, std::uint8_t& out) {
    std::string text = e.attribute(name);
    int value = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 0 || value > 255)
        return false;
    out = static_cast<std::uint8_t>(value);
    return true;
}

}  // namespace

std::array<catalog::Rgb8, 16> read_brush_colours(const kit::XmlDocument& document) {
    if (!document.ok()) return catalog::brush_colours;
    std::array<catalog::Rgb8, 16> out{};
    for (int i = 0; i < 16; ++i) {
        kit::XmlElement c = document.root().child("c" + std::to_string(i));
        if (!c.exists() || !component(c, "r", out[i].r) || !component(c, "g", out[i].g) ||
            !component(c, "b", out[i].b))
            return catalog::brush_colours;
    }
    return out;
}

float stamp_scale(float percent) { return std::clamp(percent, 10.0f, 100.0f) / 100.0f; }

bool FlattenCount::lifted(int mode) {
    // Seven brush strokes make 14 and the eighth 16, so the test is >= because 15 can be stepped
    // over. It stays true until reset().
    if (mode == 0) count_ += 2;
    if (mode == 3) count_ += 1;
    return count_ >= threshold;
}

}  // namespace music_art
