// The character sandbox's art: the play world, the picker panel with its three tabs, the ten
// animals that stand and breathe, the 36 things to place, their icons and the picker button.
// The characters and their icons are the shell's.
//
// The panel is 1000 by 520 with its tabs peeking over its top at 177, 500 and 823; its icons
// stand four to a row, 200 wide and 40 apart.
#include <string>

#include "packer/kit/animation.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/ui.hpp"
#include "packer/recipes/action_look.hpp"

namespace {

using namespace pack;
using namespace pack::action;

const std::string kDir = "game/lorimba/";

const char* const kAnimals[] = {"noto:dog",      "noto:cat",   "noto:rabbit",  "noto:pig",
                                "noto:cow",      "noto:horse", "noto:rooster", "noto:duck",
                                "noto:elephant", "noto:turtle"};
const char* const kThings[] = {"noto:deciduous-tree",
                               "noto:evergreen-tree",
                               "noto:palm-tree",
                               "noto:sunflower",
                               "noto:tulip",
                               "noto:blossom",
                               "noto:house",
                               "noto:house-with-garden",
                               "noto:tent",
                               "noto:fountain",
                               "noto:ferris-wheel",
                               "noto:carousel-horse",
                               "noto:kite",
                               "noto:balloon",
                               "noto:soccer-ball",
                               "noto:basketball",
                               "noto:teddy-bear",
                               "noto:bicycle",
                               "noto:automobile",
                               "noto:bus",
                               "noto:rocket",
                               "noto:sailboat",
                               "noto:rainbow",
                               "noto:snowman",
                               "noto:mushroom",
                               "noto:rock",
                               "noto:cactus",
                               "noto:potted-plant",
                               "noto:umbrella-on-ground",
                               "noto:ice-cream",
                               "noto:birthday-cake",
                               "noto:wrapped-gift",
                               "noto:christmas-tree",
                               "noto:playground-slide",
                               "noto:castle",
                               "noto:tractor"};

// An icon on a cream tile, as the picker shows each thing.
Make icon_tile(const std::string& icon, Rgb rim) {
    Drawing d(200, 200);
    d.tile({0, 0, 200, 187}, 36, rim);
    d.tile({10, 9, 180, 165}, 30, palette::cream);
    d.icon(icon, {30, 24, 140, 140});
    return d.make();
}

Make panel() {
    // 548 high, so that the face's lip ends at the foot; the scene's list scrolls over the
    // cream, from 13 below the top to 47 above the foot.
    Drawing d(1000, 548);
    d.tile({0, 0, 1000, 512}, 44, palette::bermain);
    d.shape("picker face", [](cairo_t* cr) {
        fill_rounded(cr, {16, 16, 968, 476}, 32, palette::cream);
    });
    return d.make();
}

Make tab(const std::string& icon, bool chosen) {
    // Centred 11 under the panel's top edge, 150 high: its upper 64 show, with the icon.
    Drawing d(230, 150);
    d.tile({0, 0, 230, 140}, 40, chosen ? palette::sunny : palette::bermain.lighter(0.25));
    d.icon(icon, {88, 6, 54, 54});
    return d.make();
}

void animals(Pack& pack) {
    for (int k = 0; k < 10; ++k) {
        const std::string picture = kDir + "hewan/" + std::to_string(k) + ".png";
        Scene s;
        s.width = 260;
        s.height = 260;
        s.fps = 30;
        s.nodes = {sprite("animal", picture, icon_picture(kAnimals[k], 240, 240), {130, 120},
                          {0.5, 0.05})};
        Animation a;
        a.name = "diam";
        a.length = 40 + 4 * k;
        const double half = a.length / 2;
        a.track("animal", "scale")
            .key(0, Point{1, 1}, "sine_in_out")
            .key(half, Point{1.03, 0.96}, "sine_in_out")
            .key(a.length, Point{1, 1});
        a.track("animal", "rotation")
            .key(0, -2, "sine_in_out")
            .key(half, 2, "sine_in_out")
            .key(a.length, -2);
        s.animations.push_back(a);
        animation(pack, kDir + "hewan/" + std::to_string(k) + ".csb", s);
        pack.add(kDir + "hewan/icon/" + std::to_string(k) + ".png",
                 icon_tile(kAnimals[k], palette::mengaji));
    }
}

}  // namespace

PACK_RECIPE(action_sandbox) {
    pack.add(kDir + "1/bg.png", picture(kBgW, kBgH,
                                        {svg_layer("look/bg_bermain.svg", {0, 0, kBgW, kBgH}),
                                         icon_at("noto:deciduous-tree", 260, 700, 300),
                                         icon_at("noto:evergreen-tree", kBgW - 260, 720, 260)}));
    pack.add(kDir + "ui/b_p_char.png",
             round_button(icon_symbol("noto:teddy-bear"), palette::bermain, 130));
    pack.add(kDir + "menu_selection/bar.png", panel());
    const char* tab_icons[] = {"noto:child-medium-skin-tone", "noto:dog-face",
                               "noto:deciduous-tree"};
    for (int t = 0; t < 3; ++t) {
        const std::string base = kDir + "menu_selection/b_s_item_" + std::to_string(t);
        pack.add(base + ".png", tab(tab_icons[t], false));
        pack.add(base + "_c.png", tab(tab_icons[t], true));
    }
    animals(pack);
    for (int k = 0; k < 36; ++k) {
        pack.add(kDir + "objek/" + std::to_string(k) + ".png", icon_picture(kThings[k], 220, 220));
        pack.add(kDir + "objek/icon/" + std::to_string(k) + ".png",
                 icon_tile(kThings[k], palette::belajar));
    }
}
