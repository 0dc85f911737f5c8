// The picture quiz's art: six scenes for the eight carrier themes, the carriers themselves with
// a cream window where the asked pictures ride, the star bar that fills with right answers,
// the turning light behind the closing panel, and the question's voice. The star bar and the
// light serve the number comparison too.
//
// Sizes follow the scene: the carriers stand in a row 100 + 3 x width wide, so none is wider
// than 460; each window holds the theme's fit limits around the picture's place.
#include <string>
#include <vector>

#include "packer/kit/audio.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/ui.hpp"
#include "packer/recipes/games_quiz_look.hpp"

namespace {

using namespace pack;
using namespace pack::quiz;

constexpr int kBgWidth = 2300, kBgHeight = 1023;
const std::string kArt = "games/quiz/";

struct Ornament {
    const char* icon;
    double x, y, side, opacity = 1, rotate = 0;
};

// The middle 1364 points are always seen; ornaments keep to the sides and the sky so that
// the carriers, the star bar and the buttons stay clear.
void background(Pack& pack, int n, const std::string& svg, const std::vector<Ornament>& ornaments) {
    std::vector<Layer> layers{svg_layer(kArt + svg, {0, 0, double(kBgWidth), double(kBgHeight)})};
    for (auto& o : ornaments) {
        auto l =
            icon_layer(o.icon, {o.x - o.side / 2, o.y - o.side / 2, o.side, o.side}, o.opacity);
        l.rotate = o.rotate;
        layers.push_back(l);
    }
    pack.add("menguji/jenis/bg/bg_" + std::to_string(n) + ".png",
             picture(kBgWidth, kBgHeight, layers));
}

void backgrounds(Pack& pack) {
    // The train: hills behind the rails.
    background(pack, 0, "bg_rails.svg",
               {{"noto:deciduous-tree", 420, 560, 230},
                {"noto:house-with-garden", 1850, 570, 220},
                {"noto:evergreen-tree", 1640, 600, 170},
                {"noto:sunflower", 300, 880, 120},
                {"noto:tulip", 1990, 900, 100}});
    // The truck: a road through the fields.
    background(pack, 1, "bg_road.svg",
               {{"noto:deciduous-tree", 380, 560, 240},
                {"noto:evergreen-tree", 1880, 580, 200},
                {"noto:house", 1680, 600, 150},
                {"noto:blossom", 520, 920, 90},
                {"noto:sunflower", 1800, 910, 120}});
    // The submarine: under the sea.
    background(pack, 2, "bg_sea_deep.svg",
               {{"noto:tropical-fish", 360, 330, 150, 1, 0},
                {"noto:fish", 1900, 240, 130},
                {"noto:blowfish", 1800, 690, 130},
                {"noto:octopus", 560, 880, 150},
                {"noto:crab", 1650, 930, 110},
                {"noto:spiral-shell", 1150, 960, 70},
                {"noto:coral", 2000, 890, 170}});
    // The boats: the sea under a summer sky.
    background(pack, 3, "bg_sea.svg",
               {{"noto:palm-tree", 230, 520, 260},
                {"noto:sailboat", 1880, 600, 110, 0.9},
                {"noto:spouting-whale", 2000, 900, 140},
                {"noto:bird", 700, 200, 70, 0.9, -10}});
    // Balloons, the hot-air balloon and bubbles: the open sky.
    background(pack, 4, "bg_sky.svg",
               {{"noto:bird", 420, 340, 80, 0.9, -10},
                {"noto:bird", 1850, 420, 64, 0.9, 8},
                {"noto:rainbow", 1950, 780, 200, 0.85},
                {"noto:deciduous-tree", 330, 900, 170}});
    // The ball: a football field.
    background(pack, 5, "bg_field.svg",
               {{"noto:deciduous-tree", 1900, 520, 240},
                {"noto:sunflower", 560, 900, 110},
                {"noto:tulip", 1750, 920, 90},
                {"noto:butterfly", 1660, 330, 80, 0.9, 10}});
}

void carriers(Pack& pack) {
    pack.add("menguji/jenis/balon_udara.png", svg_picture(kArt + "hot_air_balloon.svg", 400, 520));
    pack.add("menguji/jenis/balon.png", svg_picture(kArt + "balloon.svg", 360, 560));
    pack.add("menguji/jenis/perahu.png", svg_picture(kArt + "boat.svg", 460, 340));
    pack.add("menguji/jenis/kapal_selam.png", svg_picture(kArt + "submarine.svg", 480, 300));
    pack.add("menguji/jenis/truck/0.png", svg_picture(kArt + "truck.svg", 380, 310));
    pack.add("menguji/jenis/truck/1.png", svg_picture(kArt + "wheel.svg", 68, 68));
    pack.add("menguji/jenis/gelembung.png", svg_picture(kArt + "bubble.svg", 280, 280));
    pack.add("menguji/jenis/kereta/0.png", svg_picture(kArt + "train.svg", 920, 280));
    pack.add("menguji/jenis/bola.png", svg_picture(kArt + "beach_ball.svg", 300, 300));
}

// Ten 64-point stars, 20 apart, on a bar 860 wide: (180 + 10 x 64) = 820 plus a margin.
void star_bar(Pack& pack) {
    Drawing bar(860, 84);
    bar.tile({0, 0, 860, 78}, 39, palette::bermain);
    bar.shape("star bar face", [](cairo_t* cr) {
        rounded_rect(cr, {8, 7, 844, 62}, 31);
        set_colour(cr, palette::cream, 0.9);
        cairo_fill(cr);
    });
    pack.add("menguji/in/star/bar.png", bar.make());
    pack.add("menguji/in/star/0.png", icon_picture("noto:star", 64, 64));
    Drawing empty(64, 64);
    empty.shape("empty star", [](cairo_t* cr) {
        star_path(cr, 32, 34, 30);
        set_colour(cr, palette::bermain.lighter(0.55));
        cairo_fill_preserve(cr);
        set_colour(cr, palette::bermain.lighter(0.2));
        cairo_set_line_width(cr, 3);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    });
    pack.add("menguji/in/star/1.png", empty.make());
}

}  // namespace

PACK_RECIPE(games_menguji) {
    backgrounds(pack);
    carriers(pack);
    star_bar(pack);
    pack.add("menguji/in/result/cahaya.png", turning_light(1000));
    pack.add("sfx/voice/yang_manakah.mp3", speech("Yang manakah?", Language::indonesian));
}
