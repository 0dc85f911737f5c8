// What the drawing scene decides without a screen: its brush colours from the palette file,
// the stamp's size from the slider, and when the strokes are flattened into one picture.
#pragma once

#include <array>

#include "catalog/drawing.hpp"
#include "kit/xml.hpp"

namespace music_art {

// "c0" to "c15" with "r", "g" and "b" from 0 to 255. A file that is missing, does not parse or
// lacks any of the sixteen gives the built-in colours, all of them.
std::array<catalog::Rgb8, 16> read_brush_colours(const kit::XmlDocument& document);

// The slider's percent as the stamp's scale: a tenth at least, full size at 100.
float stamp_scale(float percent);

// Lifted fingers counted towards a flattening: a brush stroke counts two, a clear one, other
// tools none; at 15 the strokes are flattened. The count lives as long as the process.
class FlattenCount {
public:
    static constexpr int threshold = 15;
    // After a finger lifts in that tool (0 brush, 3 clear); true when it is time to flatten.
    static bool lifted(int mode);
    static void reset() { count_ = 0; }
    static int count() { return count_; }

private:
    static inline int count_ = 0;
};

}  // namespace music_art
