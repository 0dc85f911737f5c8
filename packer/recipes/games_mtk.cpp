// The spoken sums' art: the question board, the progress bar that fills a tenth for each right
// answer, the numbers 0 to 20 that the fish carry, the fish itself with its swimming tail,
// the closing panel, and the voices of the signs.
//
// The board stands at 0.8 under the progress bar; its label is 100 high ("12 + 8 =..." some
// 560 wide), so the board is 900 x 230 and reads 720 x 184 on screen. The fish is 360 x 200,
// its number (140 across) at (160, 100) on the body.
#include <fstream>
#include <string>

#include "packer/kit/audio.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/ui.hpp"
#include "packer/recipes/games_quiz_look.hpp"

namespace {

using namespace pack;
using namespace pack::quiz;

const std::string kArt = "games/quiz/";
constexpr int kNumberSide = 140;

Make board() {
    Drawing d(900, 230);
    d.tile({0, 0, 900, 214}, 56, palette::belajar);
    d.shape("sum board face", [](cairo_t* cr) {
        fill_rounded(cr, {18, 16, 864, 180}, 42, palette::white);
    });
    return d.make();
}

// The track, 720 x 64, and its fill 680 x 40 centred on it; the fish icon sits at its left end.
void progress(Pack& pack) {
    Drawing track(720, 64);
    track.tile({0, 0, 720, 60}, 30, palette::belajar);
    track.shape("progress track", [](cairo_t* cr) {
        rounded_rect(cr, {18, 10, 684, 40}, 20);
        set_colour(cr, palette::belajar.darker(0.45), 0.55);
        cairo_fill(cr);
    });
    pack.add("game/mtk/0/load/bar.png", track.make());
    Drawing fill(680, 40);
    fill.shape("progress fill", [](cairo_t* cr) {
        fill_rounded(cr, {2, 0, 676, 36}, 18, palette::good);
        rounded_rect(cr, {14, 6, 652, 9}, 4.5);
        set_colour(cr, palette::white, 0.45);
        cairo_fill(cr);
    });
    pack.add("game/mtk/0/load/isi.png", fill.make());
    pack.add("game/mtk/0/load/icon.png", icon_picture("noto:tropical-fish", 96, 96));
}

// A number on a white pearl, each in a colour of the look by turn.
Make number(int n) {
    static const Rgb colours[] = {palette::bermain, palette::belajar, palette::mengaji,
                                  palette::mengenal, palette::lagu};
    Rgb c = colours[n % 5];
    Drawing d(kNumberSide, kNumberSide);
    d.shape("pearl " + describe(c), [c](cairo_t* cr) {
        cairo_arc(cr, 70, 72, 67, 0, 2 * M_PI);
        set_colour(cr, c.darker(palette::lip));
        cairo_fill(cr);
        cairo_arc(cr, 70, 68, 65, 0, 2 * M_PI);
        set_colour(cr, palette::white);
        cairo_fill(cr);
    });
    WordStyle style{.font = "font/angka_font.ttf",
                    .size = 120,
                    .fill = c,
                    .outline = c.darker(palette::outline),
                    .outline_width = 5};
    d.text(std::to_string(n), style, {10, 14, 120, 110});
    return d.make();
}

// The fish's animation file: the tail waves about its root while the fish swims in place.
Make fish_animation() {
    const std::string text = R"(lirasena animation 1
size 360 200
fps 30

sprite tail game/mtk/0/ikan/tail.png pos=96,100 anchor=1,0.5
sprite body game/mtk/0/ikan/body.png pos=215,100

animation idle 30
  tail rotation 0=-14~sine_in_out 15=14~sine_in_out 30=-14
  body scale 0=1~sine_in_out 15=1.03,0.97~sine_in_out 30=1
)";
    Make make;
    make.params = text;
    make.run = [text](Work& work) {
        std::ofstream out(work.output("game/mtk/0/ikan/fish_anim.csb"));
        out << text;
        if (!out) throw Error("cannot write the fish animation");
    };
    return make;
}

}  // namespace

PACK_RECIPE(games_mtk) {
    pack.add("penjumlahan/main/bar_angka.png", board());
    pack.add("penjumlahan/main/b_reload.png",
             round_button(own_symbol("look/symbol_replay.svg"), palette::lagu, 110));
    progress(pack);
    for (int n = 0; n <= 20; ++n)
        pack.add("game/mtk/0/number/" + std::to_string(n) + ".png", number(n));
    pack.add("game/mtk/0/ikan/body.png", svg_picture(kArt + "fish_body.svg", 290, 200));
    pack.add("game/mtk/0/ikan/tail.png", svg_picture(kArt + "fish_tail.svg", 100, 150));
    pack.add("game/mtk/0/ikan/fish_anim.csb", fish_animation());
    pack.add("game/mtk/0/result/cahaya.png", turning_light(1000));
    pack.add("game/mtk/0/result/bar.png", trophy_panel(palette::belajar));
    pack.add("game/mtk/0/result/b_kembali.png", home_button());
    pack.add("sfx/voice/mtk/add.mp3", speech("tambah", Language::indonesian));
    pack.add("sfx/voice/mtk/sub.mp3", speech("kurang", Language::indonesian));
    pack.add("sfx/voice/mtk/sama_dengan.mp3", speech("sama dengan", Language::indonesian));
    // The fishing pond, which the sums' fish swim in too: the sea under a summer sky. The
    // fishing game's fish swim 491 to 581 up and its angler's boat floats at 663, so the sea
    // drawing is raised 290 over deep water; the sums' fish swim deeper in it.
    pack.add("game/pancing/bg.png", picture(
                                        2300, 1023,
                                        {svg_layer(kArt + "bg_sea.svg", {0, -290, 2300, 1023}),
                                         icon_layer("noto:cloud", {900, 170, 200, 120}),
                                         icon_layer("noto:palm-tree", {90, 130, 280, 280}),
                                         icon_layer("noto:sailboat", {1400, 262, 100, 100}, 0.9),
                                         icon_layer("noto:spiral-shell", {300, 900, 90, 90}),
                                         icon_layer("noto:tropical-fish", {1860, 860, 120, 120})},
                                        [](cairo_t* cr) {
                                            cairo_rectangle(cr, 0, 0, 2300, 1023);
                                            cairo_set_source_rgb(cr, 0x2a / 255.0, 0x86 / 255.0,
                                                                 0xc4 / 255.0);
                                            cairo_fill(cr);
                                        },
                                        "deep water under the raised sea"));
}
