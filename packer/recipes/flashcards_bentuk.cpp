// Shapes: each shape drawn with soft shading, its name drawn and said, and three things that
// have that shape, each said by its own name. Many of those no icon shows; they are drawn here.
#include <cmath>
#include <string>

#include "catalog/flashcards.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/drawn.hpp"
#include "packer/kit/word.hpp"

namespace {

using namespace pack;

constexpr Rgb red{232, 72, 80}, blue{52, 132, 232}, green{70, 184, 96}, yellow{255, 200, 40},
    orange{255, 142, 40}, purple{150, 90, 214}, pink{255, 128, 170}, teal{36, 180, 180},
    brown{170, 106, 58}, grey{150, 156, 164}, wood{196, 132, 72};

// Joins four corners into one closed path. The corners must come in order round the edge, since
// swapping two neighbours would cross the sides into a bow-tie.
std::string quad(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                 double dy) {
    auto p = [](double x, double y) { return std::to_string(x) + " " + std::to_string(y); };
    return "M" + p(ax, ay) + " L" + p(bx, by) + " L" + p(cx, cy) + " L" + p(dx, dy) + " Z";
}

// Several of these paths are also the body of example things below: the hexagon for the nut and
// tile, the octagon for the mirror and plate, the parallelogram for the eraser and ticket.
// Changing one moves those drawings too, while the details laid over them keep their own numbers.
const std::string square = quad(60, 60, 340, 60, 340, 340, 60, 340);
const std::string circle = ellipse_path(200, 200, 150, 150);
const std::string rectangle = quad(30, 110, 370, 110, 370, 290, 30, 290);
const std::string heart = heart_path(200, 205, 320);
const std::string triangle = polygon_path(3, 200, 225, 175);
const std::string rhombus = quad(200, 30, 330, 200, 200, 370, 70, 200);
const std::string pentagon = polygon_path(5, 200, 210, 165);
const std::string hexagon = polygon_path(6, 200, 200, 165, 30);
// 22.5 is half the 45 degrees between an octagon's corners, so the figure rests on a flat side
// instead of a corner.
const std::string octagon = polygon_path(8, 200, 200, 165, 22.5);
const std::string oval = ellipse_path(200, 200, 175, 120);
// Top and bottom are both 270 wide, and the bottom sits 90 further left over a drop of 180. The
// eraser and the layer cake repeat this slant by hand.
const std::string parallelogram = quad(110, 110, 380, 110, 290, 290, 20, 290);
const std::string trapezoid = quad(120, 100, 280, 100, 370, 300, 30, 300);
const std::string arrow = "M20 160 L230 160 L230 80 L380 200 L230 320 L230 240 L20 240 Z";
// The last argument is the inner radius: five tips at 180 alternate with notches at 75.
const std::string star = polygon_path(5, 200, 215, 180, 0, 75);
// Two arcs share the tips (250, 40) and (250, 360) and both bulge left; the second runs back from
// the lower tip, and the strip between them is the moon.
const std::string crescent = "M250 40 A165 165 0 1 0 250 360 A130 130 0 1 1 250 40 Z";

// Refers to one of the paths above instead of copying it; the colour serves both the drawing and
// the written name.
struct Shape {
    const std::string& path;
    Rgb colour;
};
// Row i belongs to name i in the catalog's shapes. The recipe indexes this table by the catalog's
// count, so a name added there needs a row here, in the same place.
const Shape card_shapes[15] = {
    {square, blue},     {circle, red},     {rectangle, green},     {heart, pink},
    {triangle, orange}, {rhombus, purple}, {pentagon, teal},       {hexagon, yellow},
    {octagon, red},     {oval, blue},      {parallelogram, green}, {trapezoid, orange},
    {arrow, purple},    {star, yellow},    {crescent, yellow},
};

// Puts the body under `extra`, which must be finished SVG markup and paints over it. The body
// takes the name "a", so shaded pieces in `extra` go by other names, such as "b" or "c".
std::string one(const std::string& path, Rgb c, const std::string& extra = {}) {
    return svg_document(shaded_path("a", path, c) + extra);
}
std::string dots(Rgb c, std::initializer_list<std::pair<int, int>> at, int r = 9) {
    std::string out;
    // Numbers the dots so that each has its own name. The count restarts with each call, so two
    // calls within one drawing would both produce "dot0".
    int k = 0;
    for (auto [x, y] : at)
        out += shaded_path("dot" + std::to_string(k++), ellipse_path(x, y, r, r), c);
    return out;
}

// What no icon shows, drawn in the shape it stands for.
std::string heart_balloon() {
    // The string comes first so that the balloon is painted over it where they meet.
    return svg_document(
        "<path d='M200 330 C190 355 215 370 200 398' stroke='#8a8a8a' "
        "stroke-width='5' fill='none'/>" +
        shaded_path("a", heart_path(200, 185, 300), red) + shine(135, 120, 35, 22));
}
std::string heart_pillow() {
    // The seam is the same heart at 270 instead of 330, drawn as a dashed line without fill, so it
    // follows the edge inside the pillow.
    return one(heart_path(200, 205, 330), pink,
               "<path d='" + heart_path(200, 205, 270) +
                   "' fill='none' stroke='#ffffff' stroke-width='6' stroke-dasharray='16 12' "
                   "opacity='0.8'/>");
}
std::string heart_cookie() {
    return one(
        heart_path(200, 205, 330), brown,
        shaded_path("b", heart_path(200, 200, 250), pink) +
            dots({255, 255, 255}, {{150, 150}, {240, 140}, {200, 230}, {150, 250}, {260, 230}}, 8));
}
std::string ketupat() {
    std::string weave;
    // Four strands each way, at fifths of the side; 0 and 5 are left out because they would lie on
    // the edges.
    for (int k = 1; k < 5; ++k) {
        // The 5.0 keeps the fraction: whole-number division would give 0 for each k here.
        double t = k / 5.0;
        // Runs from the upper left side to the lower right one. At k = 1, t is 0.2 and the strand
        // goes from (174, 106) to (304, 236).
        weave += "<path d='M" + std::to_string(200 - 130 * t) + " " + std::to_string(80 + 130 * t) +
                 " L" + std::to_string(330 - 130 * t) + " " + std::to_string(210 + 130 * t) +
                 "' stroke='#2f7d32' stroke-width='7' opacity='0.55'/>";
        // The mirror image, from the upper right side to the lower left: (226, 106) to (96, 236)
        // at k = 1.
        weave += "<path d='M" + std::to_string(200 + 130 * t) + " " + std::to_string(80 + 130 * t) +
                 " L" + std::to_string(70 + 130 * t) + " " + std::to_string(210 + 130 * t) +
                 "' stroke='#d6f0a0' stroke-width='7' opacity='0.55'/>";
    }
    // Leaf ends first, then the body, then the weave, so that the strands lie on top. The 130 and
    // the corners in the weave's sums are those of this quad and must change with it.
    return svg_document(
        "<path d='M200 82 C190 40 170 20 150 8 M200 82 C215 45 240 25 262 14' "
        "stroke='#5a9e3a' stroke-width='12' fill='none' stroke-linecap='round'/>" +
        shaded_path("a", quad(200, 80, 330, 210, 200, 340, 70, 210), green) + weave);
}
std::string wajik_cake() {
    return one(rhombus, {150, 88, 40},
               shaded_path("b", quad(200, 60, 300, 180, 200, 200, 100, 180), {196, 128, 70}));
}
std::string pentagon_lolly() {
    // The stick starts at 270, inside the candy that is painted after it, so no gap shows between
    // them.
    return svg_document("<rect x='182' y='270' width='36' height='120' rx='16' fill='#e0b070'/>" +
                        shaded_path("a", polygon_path(5, 200, 170, 150), pink) +
                        shaded_path("b", polygon_path(5, 200, 170, 105), {255, 190, 210}) +
                        shine(160, 110, 28, 16));
}
std::string pentagon_badge() {
    return one(polygon_path(5, 200, 205, 170), yellow,
               shaded_path("b", polygon_path(5, 200, 210, 85, 0, 36), red));
}
std::string honeycomb() {
    std::string body;
    // Cells of radius r that share a side have centres r times the root of 3 apart, about 107.4
    // here.
    const double r = 62, dx = r * std::sqrt(3.0);
    // The centre cell and its six neighbours. Rows are 93 apart, 1.5 times the radius of 62, so
    // this number has to follow any change to r.
    const std::pair<double, double> at[7] = {
        {0, 0}, {dx, 0}, {-dx, 0}, {dx / 2, 93}, {-dx / 2, 93}, {dx / 2, -93}, {-dx / 2, -93}};
    // Each cell is drawn 4 smaller than its place in the grid, which leaves a seam of about 7
    // between neighbours.
    for (int k = 0; k < 7; ++k)
        body += shaded_path("h" + std::to_string(k),
                            polygon_path(6, 200 + at[k].first, 205 + at[k].second, r - 4),
                            k % 2 ? Rgb{250, 180, 30} : Rgb{240, 160, 20});
    return svg_document(body);
}
std::string nut() {
    // The hole is a dark disc painted on the hexagon, not a cut through it.
    return one(hexagon, grey,
               "<circle cx='200' cy='200' r='70' fill='#5e6470'/>"
               "<circle cx='200' cy='200' r='52' fill='#ffffff' opacity='0.0'/>" +
                   shine(140, 110, 40, 20, 0.35));
}
std::string hex_tile() {
    return one(hexagon, blue,
               shaded_path("b", polygon_path(6, 200, 200, 120, 30), {120, 180, 250}) +
                   shaded_path("c", polygon_path(6, 200, 200, 70, 0, 30), {255, 255, 255}));
}
std::string mirror() {
    // The glass has the same centre and turn as the octagon, which keeps the frame equally wide on
    // each side.
    return one(octagon, wood,
               shaded_path("b", polygon_path(8, 200, 200, 130, 22.5), {170, 220, 250}) +
                   "<path d='M130 150 L170 110 M140 200 L215 125' stroke='#ffffff' "
                   "stroke-width='14' stroke-linecap='round' opacity='0.7'/>");
}
std::string plate() {
    return one(octagon, {236, 236, 240},
               shaded_path("b", polygon_path(8, 200, 200, 125, 22.5), {250, 250, 252}) +
                   "<path d='" + polygon_path(8, 200, 200, 150, 22.5) +
                   "' fill='none' stroke='#6fa8dc' stroke-width='8'/>");
}
std::string eraser() {
    // The sleeve shares the parallelogram's right side and covers 135 of its 270 width; its left
    // side moves 90 over the same drop, so the two stay parallel.
    return one(parallelogram, pink,
               shaded_path("b", quad(245, 110, 380, 110, 290, 290, 155, 290), {70, 130, 220}));
}
std::string layer_cake() {
    std::string body;
    for (int k = 0; k < 6; ++k) {
        // Six layers of 30 fill the height from 110 to 290. s is 2, the drop for each step left,
        // so the layer at k = 1 has its left side going from x = 95 at y = 140 to x = 80 at y =
        // 170. The last layer ends at 20 and 290, the parallelogram's own foot.
        double y0 = 110 + 30 * k, y1 = y0 + 30, s = (290 - 110) / 90.0;
        body += shaded_path("l" + std::to_string(k),
                            quad(110 - (y0 - 110) / s, y0, 380 - (y0 - 110) / s, y0,
                                 380 - (y1 - 110) / s, y1, 110 - (y1 - 110) / s, y1),
                            k % 2 ? Rgb{110, 62, 30} : Rgb{246, 214, 150});
    }
    return svg_document(body);
}
std::string ticket() {
    // The tear line leans with the ticket's sides and stops 8 short of its top and bottom.
    return one(parallelogram, orange,
               "<path d='M235 118 L145 282' stroke='#ffffff' stroke-width='6' "
               "stroke-dasharray='14 10'/>" +
                   shaded_path("b", polygon_path(5, 290, 200, 48, 0, 20), yellow));
}
std::string signpost() {
    // The post goes in before the board, which hides its upper end.
    return svg_document("<rect x='70' y='160' width='34' height='230' rx='10' fill='#8d5a2b'/>" +
                        shaded_path("a", "M40 90 L270 90 L350 150 L270 210 L40 210 Z", wood) +
                        "<rect x='70' y='140' width='200' height='18' rx='9' fill='#ffffff' "
                        "opacity='0.35'/>");
}
std::string turn_sign() {
    return svg_document("<rect x='188' y='240' width='24' height='150' fill='#8a9099'/>" +
                        shaded_path("a", ellipse_path(200, 160, 135, 135), blue) +
                        "<path d='M110 175 L220 175 L220 215 L300 155 L220 95 L220 135 L110 135 Z' "
                        "fill='#ffffff'/>");
}
std::string starfish() {
    // One spot towards each arm and one in the middle.
    return one(star, orange,
               dots({255, 220, 170},
                    {{200, 95}, {290, 170}, {255, 280}, {145, 280}, {110, 170}, {200, 200}}, 10));
}
std::string star_cookie() {
    return one(star, {214, 150, 70},
               shaded_path("b", polygon_path(5, 200, 215, 130, 0, 55), {255, 230, 120}) +
                   dots({255, 255, 255}, {{200, 170}, {170, 230}, {235, 235}}, 7));
}

// The recipe looks at `draw` alone: when it is set the icon is ignored, and when it is null the
// icon must name a real picture.
struct Example {
    const char* icon;       // or empty, then `draw`
    std::string (*draw)();  // our own
};
// Row and column match the catalog's table of the same name, which supplies the spoken words.
// Reordering one without the other would make a picture speak another thing's name.
const Example shape_examples[15][3] = {
    {{"noto:game-die", nullptr}, {"noto:wrapped-gift", nullptr}, {"noto:window", nullptr}},
    {{"noto:soccer-ball", nullptr}, {"noto:three-oclock", nullptr}, {"noto:cookie", nullptr}},
    {{"noto:door", nullptr}, {"noto:closed-book", nullptr}, {"noto:mobile-phone", nullptr}},
    {{"", heart_balloon}, {"", heart_pillow}, {"", heart_cookie}},
    {{"noto:pizza", nullptr}, {"noto:tent", nullptr}, {"noto:snow-capped-mountain", nullptr}},
    {{"noto:kite", nullptr}, {"", ketupat}, {"", wajik_cake}},
    {{"", pentagon_lolly}, {"noto:house", nullptr}, {"", pentagon_badge}},
    {{"", honeycomb}, {"", nut}, {"", hex_tile}},
    {{"noto:stop-sign", nullptr}, {"", mirror}, {"", plate}},
    {{"noto:egg", nullptr}, {"noto:potato", nullptr}, {"noto:rugby-football", nullptr}},
    {{"", eraser}, {"", layer_cake}, {"", ticket}},
    {{"noto:bucket", nullptr}, {"noto:potted-plant", nullptr}, {"noto:popcorn", nullptr}},
    {{"noto:bow-and-arrow", nullptr}, {"", signpost}, {"", turn_sign}},
    {{"noto:magic-wand", nullptr}, {"", starfish}, {"", star_cookie}},
    {{"noto:banana", nullptr}, {"noto:watermelon", nullptr}, {"noto:croissant", nullptr}},
};

}  // namespace

// Each shape yields nine files: its picture, written name and voice, then a picture and a voice
// for each of its three examples.
PACK_RECIPE(flashcards_bentuk) {
    const auto& names = catalog::shapes.names;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string n = std::to_string(i);
        const Shape& s = card_shapes[i];
        pack.add("bentuk/belajar/objek/" + n + ".png",
                 drawn(one(s.path, s.colour, shine(150, 130, 40, 24, 0.35)), 320, 320));
        pack.add("bentuk/name/" + n + ".png",
                 word(std::string(names[i]), {.size = 76, .fill = s.colour}));
        pack.add("sfx/voice/bentuk/" + n + ".mp3",
                 speech(std::string(names[i]), Language::indonesian));
        for (int j = 0; j < 3; ++j) {
            // File numbers start at 1 although the tables start at 0: the heart is shape 3, so its
            // balloon becomes "3_1".
            const std::string ij = n + "_" + std::to_string(j + 1);
            const Example& e = shape_examples[i][j];
            pack.add("bentuk/objek/" + ij + ".png",
                     e.draw ? drawn(e.draw(), 160, 160) : icon_picture(e.icon, 160, 160));
            pack.add("sfx/voice/bentuk/objek/" + ij + ".mp3",
                     speech(std::string(catalog::shape_examples[i][j]), Language::indonesian));
        }
    }
}
