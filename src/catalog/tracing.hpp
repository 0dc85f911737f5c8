// The 62 glyphs the tracing lesson teaches, A-Z, a-z and 0-9 (index 0-25, 26-51, 52-61).
// Each stroke is described once, as the path a pen follows, with the number of checkpoints it
// carries. The outline and stroke-guide pictures are drawn from these paths, and the
// checkpoints lie on them, evenly spaced by length from the stroke's start to its end (a
// stroke given as points has exactly those points). Coordinates are in the outline picture's
// own space: points, y up, origin at its bottom-left corner.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace catalog {

struct TracePoint {
    float x = 0, y = 0;
    bool operator==(const TracePoint&) const = default;
};

struct PathPiece {
    enum class Kind { start, line, arc, points } kind;
    TracePoint at{};                      // start, line: the point reached
    TracePoint centre{};                  // arc
    float rx = 0, ry = 0;                 // arc radii
    float from = 0, sweep = 0;            // arc: degrees, anticlockwise when positive
    std::vector<TracePoint> points = {};  // points: the pen goes through each in turn
};

struct TraceStroke {
    int checkpoints;
    std::vector<PathPiece> path;
};

struct TraceGlyph {
    std::string_view name;  // "A", "a", "0"
    std::vector<TraceStroke> strokes;
};

inline constexpr int tracing_glyph_count = 62;
// The guides' width; a checkpoint lies on its stroke's middle line.
inline constexpr float tracing_stroke_width = 54;
inline constexpr float tracing_picture_height = 540;

const std::vector<TraceGlyph>& tracing_glyphs();

// A stroke's middle line as a polyline, arcs cut into steps of at most 3 degrees.
std::vector<TracePoint> stroke_line(const TraceStroke& stroke);

// A glyph's checkpoints in tracing order, and the last checkpoint of each stroke.
struct GlyphCheckpoints {
    std::vector<TracePoint> points;
    std::vector<int> stroke_ends;
};
const GlyphCheckpoints& tracing_checkpoints(int glyph);

// The outline picture's width: the glyph with half a guide and a margin on either side.
float tracing_picture_width(int glyph);

// "a" to "z": the letter's voice for both its capital and its small glyph.
std::string_view tracing_letter_name(int glyph);

}  // namespace catalog
