// The family: nine relatives as cards with their names drawn and said, the family tree's
// background with its branches, each member's round portrait on it, the tenth being the child
// itself ("kamu": a child of its own face among its brother and sister, in a gold frame with a
// star), and the background the cards stand on.
#include <string>
#include <vector>

#include "catalog/flashcards.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/drawn.hpp"
#include "packer/kit/word.hpp"

namespace {

using namespace pack;

// Faces alone look alike, so the father comes in his work shirt and tie and the cousin with
// curly hair and a shirt; the brother is a boy in a black peci, where the sister wears pigtails.
// The aunt is our own drawing: a short teal hijab over a blouse, where the mother's is purple
// and long.
constexpr const char* people[9] = {
    "noto:old-man-medium-skin-tone",
    "noto:old-woman-medium-skin-tone",
    "noto:man-office-worker-medium-skin-tone",
    "noto:woman-with-headscarf-medium-skin-tone",
    "noto:boy-medium-skin-tone",
    "noto:girl-medium-skin-tone",
    "noto:man-medium-skin-tone-beard",
    "flashcards/keluarga/bibi.svg",
    "noto:person-medium-skin-tone-curly-hair",
};

constexpr size_t brother = 4;

std::vector<Layer> person(size_t i, Box box) {
    const std::string name = people[i];
    std::vector<Layer> layers = {name.ends_with(".svg") ? svg_layer(name, box)
                                                        : icon_layer(name, box)};
    if (i == brother) layers.push_back(svg_layer("flashcards/keluarga/peci.svg", box));
    return layers;
}

constexpr int tree_width = 1210, tree_height = 500;

// A portrait's round frame.
std::string portrait(Rgb frame = palette::mengenal) {
    return svg_document(shaded_path("a", ellipse_path(70, 70, 66, 66), frame) +
                            "<circle cx='70' cy='70' r='54' fill='#fff8e7'/>",
                        140, 140);
}

// The branches between the members, in the tree's own points (y up, as the scene places them).
std::string branches() {
    const auto& t = catalog::family_tree;
    auto y = [](float v) { return std::to_string(tree_height - v); };
    auto x = [](float v) { return std::to_string(v); };
    auto line = [&](float x1, float y1, float x2, float y2) {
        return "M" + x(x1) + " " + y(y1) + " L" + x(x2) + " " + y(y2) + " ";
    };
    const float grand = (t[0].x + t[1].x) / 2, parents = (t[2].x + t[3].x) / 2,
                uncle = (t[6].x + t[7].x) / 2, mid_high = 360, mid_low = 205;
    std::string d = line(t[0].x, t[0].y, t[1].x, t[1].y) + line(grand, t[0].y, grand, mid_high) +
                    line(parents, mid_high, uncle, mid_high) +
                    line(parents, mid_high, parents, t[2].y) +
                    line(uncle, mid_high, uncle, t[6].y) + line(t[2].x, t[2].y, t[3].x, t[3].y) +
                    line(t[6].x, t[6].y, t[7].x, t[7].y) + line(parents, t[2].y, parents, mid_low) +
                    line(t[4].x, mid_low, t[5].x, mid_low) + line(t[4].x, mid_low, t[4].x, t[4].y) +
                    line(t[5].x, mid_low, t[5].x, t[5].y) + line(t[9].x, mid_low, t[9].x, t[9].y) +
                    line(uncle, t[6].y, uncle, t[8].y);
    return svg_document(
        // The panel stops 20 short of the picture's top, clear of the buttons above it on a
        // 20:9 screen; the grandparents' portraits reach just over its edge.
        "<rect y='20' width='1210' height='480' rx='44' fill='#c7772b'/>"
        "<rect y='20' width='1210' height='466' rx='44' fill='#fff3d9'/>"
        "<path d='" +
            d + "' stroke='#8d5a2b' stroke-width='12' stroke-linecap='round' fill='none'/>",
        tree_width, tree_height);
}

}  // namespace

PACK_RECIPE(flashcards_keluarga) {
    const auto& names = catalog::family.names;
    const std::string folder = "keluarga/belajar/", objects = folder + "objek/",
                      labels = folder + "name/", tree = folder + "tree/";
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string n = std::to_string(i), png = n + ".png";
        const bool you = i == 9;
        pack.add("sfx/voice/keluarga/" + n + ".mp3",
                 speech(std::string(names[i]), Language::indonesian));
        if (you) {
            pack.add(folder + "tree/9.png",
                     drawn(portrait(palette::sunny), 140, 140,
                           {icon_layer("noto:child-medium-skin-tone", {24, 22, 92, 92}),
                            icon_layer("noto:star", {92, 0, 48, 48})}));
            continue;
        }
        pack.add(objects + png, picture(280, 280, person(i, {0, 0, 280, 280})));
        pack.add(labels + png,
                 word(std::string(names[i]), {.size = 72, .fill = palette::mengenal}));
        pack.add(tree + png, drawn(portrait(), 140, 140, person(i, {24, 22, 92, 92})));
    }
    pack.add(folder + "tree/bar.png", drawn(branches(), tree_width, tree_height));
    pack.add("lagu_anak/bg/6.png",
             picture(2300, 1023,
                     {svg_layer("look/bg_mengenal.svg", {0, 0, 2300, 1023}),
                      icon_layer("noto:house-with-garden", {360, 640, 300, 300}),
                      icon_layer("noto:deciduous-tree", {1620, 600, 320, 320})}));
}
