// The solar system: the sun, the moon and the planets, their names drawn and said, and the
// starry background the cards stand on. The planets no icon shows are drawn as shaded globes.
#include <cmath>
#include <string>

#include "catalog/flashcards.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/drawn.hpp"
#include "packer/kit/word.hpp"

namespace {

using namespace pack;

// The disc spans 30 to 370 both ways. planet() uses this one path as body, clip and shadow, so the
// three edges coincide.
const std::string globe = ellipse_path(200, 200, 170, 170);

// A globe with bands or spots clipped to it, and a shadow on its lower right.
std::string planet(Rgb colour, const std::string& marks) {
    // Painting order matters: body, marks, shadow, then shine, so the shadow darkens the marks
    // too. The gradient is measured on the globe's 340-point box: its centre falls at 30 + 0.3 *
    // 340 = 132 both ways and its radius is 289, so the shade starts about 159 points out and
    // reaches 45% black at the full radius. The ids are fixed, so one document can hold one globe.
    return svg_document(
        "<defs><clipPath id='c'><path d='" + globe +
        "'/></clipPath>"
        "<radialGradient id='night' cx='0.3' cy='0.3' r='0.85'>"
        "<stop offset='0.55' stop-color='#000' stop-opacity='0'/>"
        "<stop offset='1' stop-color='#000' stop-opacity='0.45'/></radialGradient></defs>" +
        shaded_path("a", globe, colour) + "<g clip-path='url(#c)'>" + marks + "</g>" + "<path d='" +
        globe + "' fill='url(#night)'/>" + shine(140, 120, 45, 28, 0.35));
}
// `y` is the top edge, not the middle. The stripe runs the full 400 points and relies on
// planet()'s clip to round its ends; only what lies between y 30 and 370 can show.
std::string band(double y, double h, Rgb c, double opacity = 1) {
    char buf[160];
    // snprintf cuts text that outgrows the buffer, which would leave a broken tag, so a longer
    // format needs a larger `buf`.
    std::snprintf(
        buf, sizeof buf,
        "<rect x='0' y='%.0f' width='400' height='%.0f' fill='#%02x%02x%02x' opacity='%.2f'/>", y,
        h, c.r, c.g, c.b, opacity);
    return buf;
}
std::string spot(double x, double y, double rx, double ry, Rgb c, double opacity = 1) {
    char buf[160];
    std::snprintf(
        buf, sizeof buf,
        "<ellipse cx='%.0f' cy='%.0f' rx='%.0f' ry='%.0f' fill='#%02x%02x%02x' opacity='%.2f'/>", x,
        y, rx, ry, c.r, c.g, c.b, opacity);
    return buf;
}

std::string mercury() {
    const Rgb crater{120, 116, 112};
    return planet({176, 170, 162}, spot(150, 130, 30, 26, crater) + spot(250, 210, 42, 36, crater) +
                                       spot(160, 270, 22, 20, crater) +
                                       spot(290, 110, 16, 14, crater));
}
std::string venus() {
    return planet({236, 196, 120}, band(110, 40, {250, 226, 170}, 0.7) +
                                       band(200, 30, {214, 160, 90}, 0.6) +
                                       band(270, 44, {250, 226, 170}, 0.6));
}
std::string mars() {
    const Rgb dark{150, 60, 30};
    // The pale cap covers y 22 to 66 while the globe begins at 30, so the clip trims its top to
    // the curve of the rim.
    return planet({218, 96, 52}, spot(160, 170, 60, 30, dark, 0.6) +
                                     spot(270, 250, 40, 24, dark, 0.6) +
                                     spot(200, 44, 70, 22, {255, 240, 230}));
}
std::string jupiter() {
    // Later marks cover earlier ones: the red spot spans y 210 to 250 and must follow the band at
    // 190 to 230 to lie over its lower edge.
    return planet({222, 178, 130},
                  band(70, 36, {176, 120, 80}) + band(140, 26, {245, 220, 190}) +
                      band(190, 40, {168, 108, 70}) + band(262, 24, {245, 220, 190}) +
                      band(310, 30, {176, 120, 80}) + spot(270, 230, 36, 20, {200, 80, 50}));
}
std::string uranus() {
    return planet({130, 214, 222},
                  band(150, 30, {170, 232, 236}, 0.6) + band(240, 26, {100, 190, 204}, 0.5));
}
std::string neptune() {
    return planet({52, 96, 220}, band(120, 30, {90, 140, 240}, 0.7) +
                                     band(230, 34, {30, 70, 180}, 0.6) +
                                     spot(250, 180, 30, 18, {20, 40, 130}, 0.8));
}

std::string space() {
    std::string stars;
    // Fixed and local, so each call runs through the same sequence of numbers.
    unsigned seed = 7;
    // Gives 0 to range - 1; `range` must be above zero. The unsigned product wraps by definition,
    // and the result comes from the upper bits because the low bits of such a generator repeat
    // quickly.
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(range));
    };
    for (int k = 0; k < 160; ++k) {
        char buf[120];
        // Radius is 1 to 3. The opacity is a single digit put after "0.", 4 to 9 for 0.4 to 0.9; a
        // 10 would read as 0.10 and dim the star instead.
        std::snprintf(buf, sizeof buf,
                      "<circle cx='%d' cy='%d' r='%d' fill='#ffffff' opacity='0.%d'/>", next(2300),
                      next(1023), 1 + next(3), 4 + next(6));
        stars += buf;
    }
    // The sky rectangle comes before the stars, or it would hide them. Its size matches the ranges
    // the stars are drawn from.
    return svg_document(
        "<defs><linearGradient id='sky' x1='0' y1='0' x2='0' y2='1'>"
        "<stop offset='0' stop-color='#141a4a'/><stop offset='1' "
        "stop-color='#3b2a7a'/></linearGradient></defs>"
        "<rect width='2300' height='1023' fill='url(#sky)'/>" +
            stars,
        2300, 1023);
}

}  // namespace

PACK_RECIPE(flashcards_tata_surya) {
    const auto& names = catalog::solar_system.names;
    const std::string folder = "tata_surya/belajar/";
    auto icon = [](const char* name) { return icon_picture(name, 360, 360); };
    auto own = [](const std::string& svg) { return drawn(svg, 360, 360); };
    // Position is the card's number and must follow the order of the catalog's names: Mercury at 2
    // becomes 2.png and takes names[2] for its label and voice. A new body needs its place in both
    // lists.
    const Make bodies[10] = {icon("noto:sun"),
                             icon("noto:full-moon"),
                             own(mercury()),
                             own(venus()),
                             icon("noto:globe-showing-asia-australia"),
                             own(mars()),
                             own(jupiter()),
                             icon("noto:ringed-planet"),
                             own(uranus()),
                             own(neptune())};
    const std::string objects = folder + "objek/", labels = folder + "name/";
    // The catalog's count drives the loop, so `bodies` must hold a picture for each name.
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string n = std::to_string(i), png = n + ".png";
        pack.add(objects + png, bodies[i]);
        pack.add(labels + png, word(std::string(names[i]), {.size = 84, .fill = palette::sunny}));
        pack.add("sfx/voice/tata_surya/" + n + ".mp3",
                 speech(std::string(names[i]), Language::indonesian));
    }
    // A wide screen sees x 345 to 1955 and, at 20:9, y 149 to 874; the comet and the satellite
    // stand below the corner buttons and beside the card and its turn buttons.
    pack.add(folder + "bg.png", drawn(space(), 2300, 1023,
                                      {icon_layer("noto:comet", {390, 230, 160, 160}, 0.9),
                                       icon_layer("noto:rocket", {1700, 760, 170, 170}),
                                       icon_layer("noto:satellite", {1700, 300, 120, 120}, 0.85),
                                       icon_layer("noto:star", {470, 800, 70, 70}, 0.9)}));
}
