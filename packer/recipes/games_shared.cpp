// What the quiz games share: the coin bar and the flying coin, the right and wrong answer
// icons with their spoken praise, and the star result panel that the timed games end on.
//
// The result panel's numbers come from its scene: stars centred at (row x - 253.5 + 194 i, 329)
// with the row in the middle, so a star is 120 wide; the score at (344, 176); the two buttons
// at (155, 76) and (447, 76). That makes a panel about 690 wide and 450 high.
#include <string>
#include <utility>
#include <vector>

#include "packer/kit/audio.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/result_art.hpp"
#include "packer/kit/ui.hpp"

namespace {

using namespace pack;

WordStyle lettering(double size, Rgb colour) {
    return {.font = "font/ravo.otf",
            .size = size,
            .fill = palette::white,
            .outline = colour.darker(palette::outline),
            .outline_width = size * 0.09};
}

void coins(Pack& pack) {
    // The count (black, 48) starts 100 in, at mid height.
    Drawing bar(300, 92);
    bar.tile({0, 0, 300, 84}, 42, palette::cream);
    bar.svg("shell/coin.svg", {8, 5, 74, 74});
    pack.add("game/ui/bar_coin.png", bar.make());
    pack.add("game/ui/coin_run.png", svg_picture("shell/coin.svg", 96, 96));
}

// An answer icon: a round badge with a picture, and the word on a ribbon below it.
Make answer_icon(const std::string& icon, const std::string& word, Rgb colour) {
    Drawing d(420, 400);
    d.icon("noto:sparkles", {12, 10, 84, 84});
    d.icon("noto:sparkles", {330, 190, 70, 70});
    d.tile({70, 20, 280, 280}, 140, colour);
    d.tile({95, 40, 230, 230}, 115, colour.lighter(0.75));
    d.icon(icon, {115, 60, 190, 190});
    d.tile({20, 282, 380, 104}, 52, colour);
    d.text(word, lettering(64, colour), {36, 288, 348, 82});
    return d.make();
}

struct Praise {
    const char* icon;
    const char* word;
    Rgb colour;
};
const Praise praises[] = {
    {"noto:trophy", "hebat!", palette::sunny.darker(0.06)},
    {"noto:light-bulb", "pintar!", palette::belajar},
    {"noto:clapping-hands-medium-skin-tone", "bagus sekali!", palette::bermain},
    {"noto:check-mark-button", "benar!", palette::good},
    {"noto:smiling-face-with-sunglasses", "keren!", palette::lagu},
};

void answers(Pack& pack) {
    for (int k = 0; k < 5; ++k) {
        const Praise& p = praises[k];
        const std::string n = std::to_string(k);
        pack.add("menguji/icon_win_lose/" + n + ".png", answer_icon(p.icon, p.word, p.colour));
        pack.add("sfx/win_" + n + ".mp3", speech(p.word, Language::indonesian));
    }
    // Wrong is said kindly: a thinking face and "try again".
    pack.add("menguji/icon_win_lose/slh.png",
             answer_icon("noto:thinking-face", "coba lagi", palette::mengenal));
}

void result(Pack& pack) {
    star_result_art(pack, "game/game_eja/result/", palette::bermain, palette::bermain);
}

}  // namespace

// A test game opened from a flashcard topic goes back to it: its menu buttons then show that
// topic's own thing, numbered by the origin codes 1 to 16, in place of the menu page's house.
void origin_buttons(Pack& pack) {
    // Each button shows what its topic's menu tile shows: one thing, a group of things, or
    // the letters themselves.
    struct Origin {
        std::vector<Layer> things;
        std::vector<std::string> glyphs = {};
    };
    auto one = [](const char* icon) { return Origin{{icon_layer(icon, {22, 22, 86, 86})}}; };
    const Origin origins[] = {
        one("noto:red-apple"),
        one("noto:carrot"),
        one("noto:automobile"),
        one("noto:lion"),
        one("noto:raised-hand-medium-skin-tone"),
        one("noto:chair"),
        one("noto:artist-palette"),
        one("noto:ringed-planet"),
        {{icon_layer("noto:man-medium-skin-tone", {12, 30, 50, 50}),
          icon_layer("noto:woman-medium-skin-tone", {68, 30, 50, 50}),
          icon_layer("noto:child-medium-skin-tone", {40, 62, 50, 50})}},
        {{}, {"A", "B", "C"}},
        {{}, {"1", "2", "3"}},
        {{icon_layer("noto:red-triangle-pointed-up", {36, 10, 58, 58}),
          icon_layer("noto:blue-square", {24, 62, 42, 42}),
          icon_layer("noto:yellow-circle", {66, 62, 42, 42})}},
        one("noto:television"),
        one("noto:firefighter-medium-skin-tone"),
        one("noto:vertical-traffic-light"),
        {{}, {"ت", "ب", "ا"}},
    };
    constexpr int side = 130;
    int height = side;
    while (face_within(height) < side) ++height;
    for (int code = 1; code <= 16; ++code) {
        const Origin& o = origins[code - 1];
        const bool arabic = code == 16;
        const Rgb colour = arabic ? palette::mengaji : palette::mengenal;
        Drawing d(side, height);
        d.tile({0, 0, side, side}, side / 2.0, colour);
        for (const Layer& thing : o.things) d.layer(thing);
        if (!o.glyphs.empty()) {
            WordStyle style{.font = arabic ? "font/arab.ttf" : "font/fredoka.ttf",
                            .size = arabic ? 60.0 : 50.0,
                            .outline = colour.darker(palette::outline),
                            .outline_width = 6};
            std::vector<std::pair<std::string, Rgb>> letters;
            for (const auto& g : o.glyphs) letters.push_back({g, palette::white});
            d.letters(letters, style, {8, 16, 114, 92});
        }
        pack.add("game/ui/b_asal/" + std::to_string(code) + ".png", d.make());
    }
}

PACK_RECIPE(games_shared) {
    coins(pack);
    answers(pack);
    result(pack);
    origin_buttons(pack);
}
