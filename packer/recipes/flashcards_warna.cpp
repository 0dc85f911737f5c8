// Colours: a paint splash of each colour, its name drawn and said, and three things a child
// knows in that colour, each said by its own name. Also the background the colour cards stand on.
#include <cmath>
#include <string>

#include "catalog/flashcards.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/drawn.hpp"
#include "packer/kit/ui.hpp"
#include "packer/kit/word.hpp"

namespace {

using namespace pack;

constexpr Rgb shades[10] = {{230, 57, 70},   {255, 212, 20},  {40, 112, 230}, {62, 178, 76},
                            {142, 92, 52},   {150, 150, 156}, {142, 72, 204}, {255, 140, 10},
                            {250, 250, 248}, {38, 38, 44}};

constexpr const char* examples[10][3] = {
    {"noto:red-apple", "noto:strawberry", "noto:tomato"},
    {"noto:banana", "noto:lemon", "noto:baby-chick"},
    {"noto:spouting-whale", "noto:butterfly", "noto:jeans"},
    {"noto:frog", "noto:broccoli", "noto:cucumber"},
    {"noto:coconut", "noto:bear", "noto:wood"},
    {"noto:elephant", "noto:mouse", "noto:rock"},
    {"noto:grapes", "noto:eggplant", "noto:umbrella"},
    {"noto:tangerine", "noto:carrot", "noto:tiger"},
    {"noto:cloud", "noto:glass-of-milk", "noto:ewe"},
    {"noto:black-cat", "noto:top-hat", "noto:pool-8-ball"},
};

// A splash: a wobbly round blot with a few drops beside it.
std::string splash(Rgb c) {
    std::string d;
    for (int k = 0; k < 96; ++k) {
        double a = k * 2 * M_PI / 96;
        double r = 132 * (1 + 0.09 * std::sin(5 * a) + 0.05 * std::sin(3 * a + 1.3));
        d += (k ? " L" : "M") + std::to_string(200 + r * std::cos(a)) + " " +
             std::to_string(205 + r * std::sin(a));
    }
    d += " Z";
    std::string body = shaded_path("s", d, c);
    body += shaded_path("d1", ellipse_path(342, 88, 20, 20), c);
    body += shaded_path("d2", ellipse_path(62, 330, 15, 15), c);
    body += shaded_path("d3", ellipse_path(352, 330, 11, 11), c);
    // A white splash needs a rim to stand out on a light card.
    if (c.r > 240 && c.g > 240)
        body = "<path d='" + d + "' fill='none' stroke='#d8d8e0' stroke-width='6'/>" + body;
    return svg_document(body + shine(150, 140, 50, 30));
}

}  // namespace

PACK_RECIPE(flashcards_warna) {
    const auto& names = catalog::colours.names;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string n = std::to_string(i);
        pack.add("warna/belajar/objek/" + n + ".png", drawn(splash(shades[i]), 340, 340));
        pack.add("warna/name/" + n + ".png",
                 word(std::string(names[i]),
                      {.size = 76, .fill = shades[i].lighter(shades[i].r < 60 ? 0.25 : 0)}));
        pack.add("sfx/voice/warna/" + n + ".mp3",
                 speech(std::string(names[i]), Language::indonesian));
        for (int j = 0; j < 3; ++j) {
            const std::string ij = n + "_" + std::to_string(j + 1);
            pack.add("warna/objek/" + ij + ".png", icon_picture(examples[i][j], 160, 160));
            pack.add("sfx/voice/warna/objek/" + ij + ".mp3",
                     speech(std::string(catalog::colour_examples[i][j]), Language::indonesian));
        }
    }
    // The three view buttons that colours, shapes, letters and the family share, with the
    // symbols of the view indicator, and the one-row strip's tile those topics share.
    for (int v = 0; v < 3; ++v)
        pack.add("multi_tombol/b_bant/" + std::to_string(v) + ".png",
                 round_button(own_symbol("flashcards/ui/view_" + std::to_string(v) + ".svg", 0.56),
                              palette::belajar, 100));
    pack.add("warna/bar_mini.png", panel(280, 300, palette::cream, 28));
    pack.add("lagu_anak/bg/8.png",
             picture(2300, 1023,
                     {svg_layer("look/bg_belajar.svg", {0, 0, 2300, 1023}),
                      icon_layer("noto:artist-palette", {330, 700, 220, 220}),
                      icon_layer("noto:paintbrush", {1830, 720, 200, 200}),
                      icon_layer("noto:crayon", {520, 120, 140, 140}, 0.9),
                      icon_layer("noto:rainbow", {1640, 90, 260, 260}, 0.9)}));
}
