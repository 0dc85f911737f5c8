// Match-three's art: the five fruit of the board, the stage they lie on, the time and score
// bars, the how-to animation, the result stars and buttons, the narration and the sounds.
//
// The board is 8 by 3 cells of 130 from (stage width / 2 - 498, stage height / 2 - 178) on the
// stage, and a fruit is drawn at 130 / its height - 0.1 from its cell's corner: a fruit picture
// of 130 shows 117 wide, so the stage is 1120 by 480 with the board's well in its middle.
#include <string>

#include "packer/kit/animation.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/ui.hpp"
#include "packer/recipes/action_look.hpp"
#include "packer/recipes/games_quiz_look.hpp"

namespace {

using namespace pack;
using namespace pack::action;

const std::string kDir = "game/game_3_match/";

// The fruit of kinds 1 to 5 (the board draws no others), five shapes and colours apart.
struct Fruit {
    const char* file;
    const char* icon;
};
const Fruit kFruit[] = {{"a_buah/2.png", "noto:red-apple"},
                        {"a_buah/11.png", "noto:tangerine"},
                        {"a_buah/24.png", "noto:grapes"},
                        {"a_buah/23.png", "noto:banana"},
                        {"a_buah/17.png", "noto:watermelon"}};

Make background() {
    std::vector<Layer> layers{svg_layer("look/bg_bermain.svg", {0, 0, kBgW, kBgH})};
    const double l = kScreenLeft;
    for (auto [icon, x, y, side, turn] : {std::tuple{"noto:cherries", l + 110, 300.0, 150.0, -10.0},
                                          {"noto:pineapple", l + 120, 820.0, 180.0, 6.0},
                                          {"noto:strawberry", l + 1500, 330.0, 140.0, 12.0},
                                          {"noto:peach", l + 1490, 830.0, 160.0, -8.0},
                                          {"noto:lemon", 200.0, 520.0, 150.0, 0.0},
                                          {"noto:pear", kBgW - 200.0, 520.0, 150.0, 0.0}})
        layers.push_back(icon_at(icon, x, y, side, turn));
    return picture(kBgW, kBgH, layers);
}

// A wooden tray with a cream well for the 8 by 3 board.
Make stage() {
    Drawing d(1120, 480);
    d.tile({0, 0, 1120, 449}, 44, palette::mengenal.darker(0.15));
    d.shape("board well", [](cairo_t* cr) {
        // The cells start 62 in from the left and 62 above the foot (28 from the top).
        fill_rounded(cr, {44, 16, 1066, 420}, 30, palette::cream);
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 3; ++y)
                if ((x + y) % 2 == 0) {
                    fill_rounded(cr, {56 + 130.0 * x, 22 + 130.0 * y, 130, 130}, 20,
                                 palette::sunny.lighter(0.7));
                }
    });
    return d.make();
}

Make time_fill() {
    Drawing d(380, 44);
    d.shape("time fill", [](cairo_t* cr) {
        fill_rounded(cr, {0, 0, 380, 44}, 22, palette::good);
        rounded_rect(cr, {8, 5, 364, 12}, 6);
        set_colour(cr, palette::white, 0.35);
        cairo_fill(cr);
    });
    return d.make();
}

Make time_bar() {
    Drawing d(440, 84);
    d.tile({0, 0, 440, 76}, 38, palette::belajar);
    d.shape("time groove", [](cairo_t* cr) {
        fill_rounded(cr, {26, 14, 388, 50}, 25, palette::belajar.darker(0.35));
    });
    return d.make();
}

Make star(bool on) {
    Drawing d(120, 120);
    d.shape(on ? "star on" : "star off", [on](cairo_t* cr) {
        quiz::star_path(cr, 60, 64, 56);
        set_colour(cr, on ? palette::sunny.darker(0.25) : Rgb{150, 140, 130});
        cairo_fill(cr);
        quiz::star_path(cr, 60, 60, 52);
        set_colour(cr, on ? palette::sunny : Rgb{215, 205, 195});
        cairo_fill(cr);
    });
    return d.make();
}

// How to play: a finger drags the lower apple up into the row, the banana drops into its
// place, and the three apples pulse as a line.
void tutorial(Pack& pack) {
    pack.add(kDir + "tutor/board.png", [] {
        Drawing d(560, 340);
        d.tile({0, 0, 560, 318}, 36, palette::cream);
        return d.make();
    }());
    pack.add(kDir + "tutor/hand.png",
             icon_picture("noto:backhand-index-pointing-up-medium-skin-tone", 150, 150));
    Scene s;
    s.width = 560;
    s.height = 340;
    s.fps = 30;
    s.nodes = {sprite("board", kDir + "tutor/board.png", std::nullopt, {280, 170}),
               sprite("left", "a_buah/2.png", std::nullopt, {110, 230}),
               sprite("middle", "a_buah/2.png", std::nullopt, {250, 230}),
               sprite("banana", "a_buah/23.png", std::nullopt, {390, 230}),
               sprite("lower", "a_buah/2.png", std::nullopt, {390, 95}),
               sprite("hand", kDir + "tutor/hand.png", std::nullopt, {430, 20}, {0.3, 0.9})};
    Animation a;
    a.name = "tutor";
    a.length = 120;
    a.track("hand", "position")
        .key(0, Point{430, 20})
        .key(20, Point{420, 60}, "sine_in_out")
        .key(45, Point{420, 200})
        .key(70, Point{420, 200})
        .key(90, Point{430, 20});
    a.track("hand", "opacity").key(0, 0).key(12, 255).key(80, 255).key(90, 0);
    // The two swap, stay for the pulse, and are back in place while the hand is away.
    a.track("lower", "position")
        .key(20, Point{390, 95}, "sine_in_out")
        .key(45, Point{390, 230})
        .key(100, Point{390, 230}, "step")
        .key(101, Point{390, 95});
    a.track("banana", "position")
        .key(20, Point{390, 230}, "sine_in_out")
        .key(45, Point{390, 95})
        .key(100, Point{390, 95}, "step")
        .key(101, Point{390, 230});
    for (const char* n : {"left", "middle", "lower"})
        a.track(n, "scale")
            .key(48, 1, "sine_in_out")
            .key(58, 1.2, "sine_in_out")
            .key(68, 1)
            .key(78, 1.2, "sine_in_out")
            .key(88, 1);
    s.animations.push_back(a);
    animation(pack, kDir + "tutor/tutor_3match.csb", s);
}

}  // namespace

PACK_RECIPE(action_match_three) {
    for (const Fruit& f : kFruit) pack.add(f.file, icon_picture(f.icon, 130, 130));
    pack.add(kDir + "bg.png", background());
    pack.add(kDir + "stage.png", stage());
    pack.add(kDir + "bar_time/bar.png", time_bar());
    pack.add(kDir + "bar_time/isi.png", time_fill());
    pack.add(kDir + "bar_time/icon.png", icon_picture("noto:stopwatch", 100, 100));
    // The score ("scb" 50) is centred at (150, 45).
    pack.add(kDir + "bar_score.png", counter_bar(300, 98, "noto:glowing-star"));
    pack.add(kDir + "result/b_0.png", star(false));
    pack.add(kDir + "result/b_1.png", star(true));
    pack.add(kDir + "no_time/b_menu.png",
             round_button(icon_symbol("noto:house"), palette::mengaji, 120));
    pack.add(kDir + "no_time/b_reload.png",
             round_button(own_symbol("look/symbol_replay.svg"), palette::lagu, 120));
    tutorial(pack);
    pack.add("sfx/voice/narasi_3_match.mp3",
             speech("Geser buah ke sebelahnya. Jajarkan tiga buah yang sama, ya!",
                    Language::indonesian));
    pack.add("sfx/game/fruit/throw.mp3",
             effect("synth 0.32 pinknoise highpass 900 lowpass 4000 fade q 0.06 0.32 0.22", -6));
}
