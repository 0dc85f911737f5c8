/*
 * Describes how 62 glyphs (A to Z, a to z, 0 to 9) are written, stroke by stroke, and derives from
 * that the drawn lines, the checkpoints and the picture width. The strokes are built from small
 * pieces: points, straight lines and arcs. `stroke_line` flattens a stroke into a polyline, and
 * `spaced` picks evenly spread checkpoints from it. Glyphs and checkpoints are each built once, on
 * first use, and then shared by reference. A glyph is known by its position in the table, so the
 * order of the entries matters to all the functions that take an index.
 */
#include "catalog/tracing.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace catalog {

namespace {

PathPiece start(float x, float y) { return {PathPiece::Kind::start, {x, y}}; }
// Holds only the far end. The near end is wherever the piece before it stopped, so in "2" the line
// to (50, 45) leaves from the end of the arc.
PathPiece line(float x, float y) { return {PathPiece::Kind::line, {x, y}}; }
// Angles are in degrees from the right-hand side, with y growing upwards, so a positive sweep runs
// anticlockwise and a negative one clockwise. In "D", from 90 with sweep -180 starts at the top
// (150, 495), bulges right to (410, 270) and ends at the bottom (150, 45).
PathPiece ellipse(float cx, float cy, float rx, float ry, float from, float sweep) {
    return {PathPiece::Kind::arc, {}, {cx, cy}, rx, ry, from, sweep};
}
PathPiece arc(float cx, float cy, float r, float from, float sweep) {
    return ellipse(cx, cy, r, r, from, sweep);
}
// Carries ready-made points. A stroke made of this single piece uses them directly as its
// checkpoints.
PathPiece through(std::vector<TracePoint> points) {
    return {PathPiece::Kind::points, {}, {}, 0, 0, 0, 0, std::move(points)};
}

// Capitals stand from y 45 to 495, small letters from 45 to 330 (ascenders to 495; letters
// with a descender sit higher), digits as capitals. A, I, O, i and 7 are given as points.
std::vector<TraceGlyph> build() {
    // The order is a contract: capitals at 0 to 25, small letters at 26 to 51, digits at 52 to 61,
    // as `tracing_letter_name` relies on it. Strokes stand in writing order, and the pieces inside
    // one in pen order. The number opening each stroke is its count of checkpoints; where the
    // points are given it isn't used for spacing, but equals the number of points listed.
    return {
        {"A",
         {{8,
           {through({{227, 495},
                     {198, 435},
                     {171, 368},
                     {146, 303},
                     {121, 244},
                     {96, 178},
                     {70, 112},
                     {46, 48}})}},
          {8,
           {through({{260, 488},
                     {281, 427},
                     {308, 366},
                     {337, 293},
                     {359, 232},
                     {385, 171},
                     {407, 109},
                     {434, 47}})}},
          {5, {through({{135, 175}, {188, 175}, {241, 175}, {292, 175}, {341, 175}})}}}},
        {"B",
         {{9, {start(60, 495), line(60, 45)}},
          {8, {start(60, 495), line(130, 495), arc(130, 382.5, 112.5, 90, -180), line(60, 270)}},
          {13, {start(60, 270), line(170, 270), arc(170, 157.5, 112.5, 90, -180), line(60, 45)}}}},
        {"C", {{18, {arc(255, 270, 225, 45, 270)}}}},
        {"D",
         {{10, {start(60, 495), line(60, 45)}},
          {15,
           {start(60, 495), line(150, 495), ellipse(150, 270, 260, 225, 90, -180), line(60, 45)}}}},
        {"E",
         {{9, {start(60, 495), line(60, 45)}},
          {5, {start(60, 495), line(340, 495)}},
          {4, {start(60, 270), line(280, 270)}},
          {5, {start(60, 45), line(340, 45)}}}},
        {"F",
         {{9, {start(60, 495), line(60, 45)}},
          {4, {start(60, 495), line(290, 495)}},
          {4, {start(60, 270), line(280, 270)}}}},
        {"G",
         {{17, {arc(255, 270, 225, 40, 300)}},
          {4, {start(285, 270), line(465, 270)}},
          {4, {start(465, 270), line(465, 80)}}}},
        {"H",
         {{10, {start(60, 495), line(60, 45)}},
          {10, {start(360, 495), line(360, 45)}},
          {5, {start(60, 270), line(360, 270)}}}},
        {"I",
         {{10,
           {through({{35, 488},
                     {35, 442},
                     {35, 391},
                     {35, 345},
                     {35, 293},
                     {35, 241},
                     {35, 186},
                     {35, 130},
                     {35, 78},
                     {35, 24}})}}}},
        {"J", {{14, {start(300, 495), line(300, 170), arc(175, 170, 125, 0, -180)}}}},
        {"K",
         {{11, {start(60, 495), line(60, 45)}},
          {6, {start(360, 495), line(70, 270)}},
          {8, {start(70, 270), line(380, 45)}}}},
        {"L", {{9, {start(60, 495), line(60, 45)}}, {6, {start(60, 45), line(340, 45)}}}},
        {"M",
         {{10, {start(60, 495), line(60, 45)}},
          {8, {start(60, 495), line(260, 150)}},
          {8, {start(260, 150), line(460, 495)}},
          {10, {start(460, 495), line(460, 45)}}}},
        {"N",
         {{10, {start(60, 495), line(60, 45)}},
          {10, {start(60, 495), line(380, 45)}},
          {10, {start(380, 495), line(380, 45)}}}},
        {"O", {{25, {through({{230, 502}, {175, 493}, {123, 465}, {81, 424},  {56, 378},
                              {41, 325},  {35, 269},  {39, 216},  {53, 162},  {82, 112},
                              {123, 68},  {168, 42},  {225, 27},  {286, 29},  {339, 49},
                              {387, 82},  {418, 123}, {439, 172}, {449, 225}, {452, 290},
                              {443, 352}, {419, 405}, {383, 451}, {335, 483}, {282, 502}})}}}},
        {"P",
         {{10, {start(60, 495), line(60, 45)}},
          {12, {start(60, 495), line(180, 495), arc(180, 382.5, 112.5, 90, -180), line(60, 270)}}}},
        {"Q",
         {{25, {ellipse(245, 265, 208, 238, 90, 345)}}, {4, {start(290, 150), line(440, 40)}}}},
        {"R",
         {{10, {start(60, 495), line(60, 45)}},
          {10, {start(60, 495), line(170, 495), arc(170, 382.5, 112.5, 90, -180), line(60, 270)}},
          {6, {start(160, 270), line(360, 45)}}}},
        {"S", {{17, {arc(210, 382.5, 112.5, 20, 250), arc(210, 157.5, 112.5, 90, -250)}}}},
        {"T", {{9, {start(40, 495), line(400, 495)}}, {7, {start(220, 495), line(220, 45)}}}},
        {"U",
         {{20, {start(60, 495), line(60, 200), arc(210, 200, 150, 180, 180), line(360, 495)}}}},
        {"V", {{9, {start(40, 495), line(210, 45)}}, {9, {start(380, 495), line(210, 45)}}}},
        {"W",
         {{9, {start(30, 495), line(140, 45)}},
          {8, {start(140, 45), line(250, 400)}},
          {8, {start(250, 400), line(360, 45)}},
          {9, {start(360, 45), line(470, 495)}}}},
        {"X", {{11, {start(40, 495), line(380, 45)}}, {11, {start(380, 495), line(40, 45)}}}},
        {"Y",
         {{6, {start(40, 495), line(210, 270)}},
          {6, {start(380, 495), line(210, 270)}},
          {5, {start(210, 270), line(210, 45)}}}},
        {"Z",
         {{6, {start(50, 495), line(370, 495)}},
          {9, {start(370, 495), line(50, 45)}},
          {7, {start(50, 45), line(370, 45)}}}},
        {"a", {{12, {arc(185, 188, 140, 30, 330)}}, {7, {start(325, 330), line(325, 45)}}}},
        {"b", {{8, {start(60, 495), line(60, 45)}}, {12, {arc(190, 188, 140, 150, -300)}}}},
        {"c", {{11, {arc(200, 188, 143, 40, 280)}}}},
        {"d", {{11, {arc(180, 188, 130, 30, 330)}}, {9, {start(310, 495), line(310, 45)}}}},
        {"e", {{5, {start(50, 188), line(330, 188)}}, {13, {arc(190, 188, 140, 0, 315)}}}},
        {"f",
         {{10, {arc(220, 400, 95, 30, 150), line(125, 45)}},
          {4, {start(40, 330), line(250, 330)}}}},
        {"g",
         {{12, {arc(180, 355, 125, 30, 330)}},
          {12, {start(305, 470), line(305, 170), arc(195, 170, 110, 0, -170)}}}},
        {"h",
         {{9, {start(60, 495), line(60, 45)}},
          {10, {start(60, 230), arc(190, 230, 130, 180, -180), line(320, 45)}}}},
        {"i",
         {{7,
           {through({{49, 361}, {49, 304}, {49, 251}, {49, 194}, {49, 140}, {49, 82}, {49, 30}})}},
          {1, {through({{49, 499}})}}}},
        {"j",
         {{9, {start(260, 350), line(260, 150), arc(165, 150, 95, 0, -180)}},
          {1, {through({{260, 480}})}}}},
        {"k",
         {{10, {start(60, 495), line(60, 45)}},
          {4, {start(250, 320), line(75, 190)}},
          {5, {start(75, 190), line(290, 45)}}}},
        {"l", {{9, {start(60, 495), line(60, 45)}}}},
        {"m",
         {{7, {start(60, 330), line(60, 45)}},
          {10, {start(60, 240), arc(155, 240, 95, 180, -180), line(250, 45)}},
          {10, {start(250, 240), arc(345, 240, 95, 180, -180), line(440, 45)}}}},
        {"n",
         {{7, {start(60, 330), line(60, 45)}},
          {10, {start(60, 240), arc(175, 240, 115, 180, -180), line(290, 45)}}}},
        {"o", {{17, {arc(190, 188, 143, 90, 345)}}}},
        {"p", {{9, {start(60, 465), line(60, 45)}}, {13, {arc(190, 322, 140, 150, -300)}}}},
        {"q", {{12, {arc(180, 322, 135, 30, 330)}}, {9, {start(315, 465), line(315, 45)}}}},
        {"r",
         {{7, {start(60, 330), line(60, 45)}},
          {4, {start(60, 230), arc(155, 230, 95, 180, -130)}}}},
        {"s", {{14, {arc(175, 259, 71, 20, 250), arc(175, 116, 72, 90, -250)}}}},
        {"t",
         {{11, {start(130, 470), line(130, 120), arc(200, 120, 70, 180, 150)}},
          {4, {start(40, 330), line(250, 330)}}}},
        {"u",
         {{11, {start(60, 330), line(60, 170), arc(175, 170, 115, 180, 180)}},
          {8, {start(290, 330), line(290, 45)}}}},
        {"v", {{6, {start(40, 330), line(180, 45)}}, {8, {start(320, 330), line(180, 45)}}}},
        {"w",
         {{6, {start(30, 330), line(120, 45)}},
          {6, {start(120, 45), line(210, 280)}},
          {6, {start(210, 280), line(300, 45)}},
          {8, {start(300, 45), line(390, 330)}}}},
        {"x", {{8, {start(50, 330), line(320, 45)}}, {8, {start(320, 330), line(50, 45)}}}},
        {"y", {{7, {start(40, 465), line(180, 200)}}, {12, {start(320, 465), line(90, 45)}}}},
        {"z",
         {{4, {start(60, 330), line(280, 330)}},
          {7, {start(280, 330), line(60, 45)}},
          {5, {start(60, 45), line(290, 45)}}}},
        {"0", {{20, {ellipse(190, 270, 150, 225, 90, 350)}}}},
        {"1",
         {{3, {start(80, 400), line(190, 495)}},
          {8, {start(190, 495), line(190, 45)}},
          {5, {start(80, 45), line(300, 45)}}}},
        {"2",
         {{12, {arc(200, 375, 120, 160, -190), line(50, 45)}},
          {5, {start(50, 45), line(350, 45)}}}},
        {"3",
         {{10, {arc(190, 382.5, 112.5, 150, -240)}}, {11, {arc(190, 157.5, 112.5, 90, -240)}}}},
        {"4",
         {{7, {start(260, 495), line(40, 170)}},
          {6, {start(40, 170), line(360, 170)}},
          {6, {start(280, 400), line(280, 45)}}}},
        {"5",
         {{3, {start(90, 495), line(90, 350)}},
          {11, {start(90, 340), line(185, 340), arc(185, 195, 145, 90, -230)}},
          {4, {start(90, 495), line(320, 495)}}}},
        {"6", {{21, {arc(235, 260, 185, 70, 130), arc(190, 175, 130, 170, 330)}}}},
        {"7",
         {{6, {through({{33, 490}, {87, 490}, {140, 490}, {200, 490}, {252, 490}, {304, 490}})}},
          {9,
           {through({{279, 447},
                     {242, 409},
                     {205, 364},
                     {176, 316},
                     {151, 266},
                     {134, 212},
                     {126, 158},
                     {123, 106},
                     {120, 47}})}}}},
        {"8",
         {{26,
           {arc(190, 385, 105, 90, 180), arc(190, 160, 120, 90, -360),
            arc(190, 385, 105, 270, 180)}}}},
        {"9", {{20, {arc(190, 370, 125, 0, 360), line(315, 45)}}}},
    };
}

float distance(TracePoint a, TracePoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Points evenly spaced by length along a polyline, both ends included.
std::vector<TracePoint> spaced(const std::vector<TracePoint>& line, int count) {
    // One checkpoint is the stroke's first point; leaving here also avoids dividing by `count - 1`
    // when that is 0. A line of one point has nothing to space, whatever the count. The line must
    // not be empty, and `count` must be at least 1.
    if (count == 1 || line.size() == 1) return {line.front()};
    float total = 0;
    for (size_t i = 1; i < line.size(); ++i) total += distance(line[i - 1], line[i]);
    std::vector<TracePoint> out{line.front()};
    // There is one gap fewer than points: the upright of "L" is 450 long with 9 checkpoints, so
    // they stand 56.25 apart.
    const float step = total / static_cast<float>(count - 1);
    // Length from the start up to `line[i - 1]`. Both `walked` and `i` carry over between
    // checkpoints, because the wanted lengths only grow, so the line is walked once.
    float walked = 0;
    size_t i = 1;
    // Places just the inner points; the two ends are added outside the loop. With a count of 2 it
    // doesn't run.
    for (int k = 1; k < count - 1; ++k) {
        const float want = step * static_cast<float>(k);
        // Stops at the segment that contains the wanted length. As the test is strict, a length
        // that falls on a corner belongs to the segment ending there: along (0,0), (10,0), (10,10)
        // with 3 points, the middle one wants 10 and lands on (10,0) with t = 1.
        while (i < line.size() && walked + distance(line[i - 1], line[i]) < want) {
            walked += distance(line[i - 1], line[i]);
            ++i;
        }
        // Rounding in the summed lengths can carry `i` past the last segment. Then `a` and `b` are
        // both the last point, instead of a read beyond the end.
        const TracePoint a = line[i - 1], b = line[std::min(i, line.size() - 1)];
        // The share of the segment still to go. A zero length occurs when `i` ran past the end or
        // all points coincide, and would otherwise divide by zero.
        const float seg = distance(a, b), t = seg > 0 ? (want - walked) / seg : 0;
        out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    }
    // Added directly instead of computed, so the last checkpoint is the exact end of the stroke,
    // without rounding error.
    out.push_back(line.back());
    return out;
}

}  // namespace

const std::vector<TraceGlyph>& tracing_glyphs() {
    // Built at the first call, which the language makes thread-safe for a local static. It also
    // spares other static initialisers any worry about order. The reference stays valid while the
    // program runs.
    static const std::vector<TraceGlyph> glyphs = build();
    return glyphs;
}

// Joins the pieces simply by putting their points one after another. Where two pieces meet, the
// shared point may appear twice, as at the start of the arc in "J"; `spaced` copes with such
// segments of no length.
std::vector<TracePoint> stroke_line(const TraceStroke& stroke) {
    std::vector<TracePoint> out;
    for (const PathPiece& p : stroke.path) {
        switch (p.kind) {
            // Both kinds just add their point. A `start` does not break the polyline, so lifting
            // the pen takes a separate stroke.
            case PathPiece::Kind::start:
            case PathPiece::Kind::line:
                out.push_back(p.at);
                break;
            case PathPiece::Kind::points:
                out.insert(out.end(), p.points.begin(), p.points.end());
                break;
            case PathPiece::Kind::arc: {
                // About one step for every 3 degrees, with a minimum of 8 so that short arcs stay
                // round. A sweep of -180 gives 60 steps; the absolute value is needed because
                // clockwise sweeps are negative.
                const int steps = std::max(8, static_cast<int>(std::abs(p.sweep) / 3));
                // Runs up to and including `steps`, so both ends of the arc are in the line: 61
                // points for 60 steps.
                for (int k = 0; k <= steps; ++k) {
                    // `sweep` is multiplied by `k` before the division and is a float, so no
                    // fraction is lost to integer division. The sign of the sweep sets the
                    // direction.
                    const double a = (p.from + p.sweep * k / steps) * std::numbers::pi / 180;
                    out.push_back({p.centre.x + p.rx * static_cast<float>(std::cos(a)),
                                   p.centre.y + p.ry * static_cast<float>(std::sin(a))});
                }
            }
        }
    }
    return out;
}

// Gives all strokes' checkpoints in one flat list, plus the index of the last one of each stroke.
// `glyph` is a table position and is not range-checked, so callers must pass 0 to 61. The result
// is a reference to shared data that lasts as long as the program.
const GlyphCheckpoints& tracing_checkpoints(int glyph) {
    // The lambda runs once, at the first call, and covers the whole table; later calls only index
    // into the result.
    static const std::vector<GlyphCheckpoints> all = [] {
        std::vector<GlyphCheckpoints> out;
        // Follows the table's order, so the same index means the same glyph in both lists.
        for (const TraceGlyph& g : tracing_glyphs()) {
            GlyphCheckpoints c;
            for (const TraceStroke& s : g.strokes) {
                // Points listed by hand are kept as they are: spacing them again would move them.
                // This holds only when they are the stroke's single piece; mixed with others they
                // would be flattened and spaced.
                const bool given = s.path.size() == 1 && s.path[0].kind == PathPiece::Kind::points;
                auto points = given ? s.path[0].points : spaced(stroke_line(s), s.checkpoints);
                c.points.insert(c.points.end(), points.begin(), points.end());
                // Taken after the insert, so it points at the stroke's own last checkpoint,
                // inclusive. "A" has strokes of 8, 8 and 5 points, which gives 7, 15 and 20.
                c.stroke_ends.push_back(static_cast<int>(c.points.size()) - 1);
            }
            out.push_back(std::move(c));
        }
        return out;
    }();
    return all[glyph];
}

// Finds the width from the full lines, not from the checkpoints, since these can miss the widest
// spot of a curve. The flattened strokes are worked out anew at each call. `glyph` must be a valid
// table position.
float tracing_picture_width(int glyph) {
    float right = 0;
    for (const TraceStroke& s : tracing_glyphs()[glyph].strokes)
        for (TracePoint p : stroke_line(s)) right = std::max(right, p.x);
    // Half the pen's width is added because the line is drawn around its centre, then a margin of
    // 8, and the sum is rounded up to a whole number. For "l", whose points all have x 60, that is
    // 68 plus half the pen.
    return std::ceil(right + tracing_stroke_width / 2 + 8);
}

// Capitals and small letters share one lowercase name: 0 ("A") and 26 ("a") both give "a". Digits,
// from 52 on, and negative values give an empty view.
std::string_view tracing_letter_name(int glyph) {
    // Static, so the returned view stays valid after the call. It is one character inside a longer
    // string and not null-terminated, so use its length.
    static constexpr std::string_view names = "abcdefghijklmnopqrstuvwxyz";
    const int letter = glyph < 26 ? glyph : glyph - 26;
    // The range is tested before `substr`, which throws when the position lies beyond the end. For
    // digits `letter` is 26 or more, as with "0": 52 - 26 = 26.
    return letter >= 0 && letter < 26 ? names.substr(letter, 1) : std::string_view();
}

}  // namespace catalog
