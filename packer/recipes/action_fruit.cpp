// Fruit slicing's art: the wooden wall the fruit fly past, ten fruit whole and cut in half,
// the bomb and its explosion, the slicing trail and the finger's glitter, the score and best
// plates, the lives, the how-to animation, the narration and the sounds.
//
// A fruit is thrown at 0.56 to 0.7 of its picture, so a picture of 260 flies some 160 wide;
// the score's digits stand in the 170 between the score plate and the back button.
#include <string>

#include "packer/kit/animation.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/particles.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/ui.hpp"
#include "packer/recipes/action_look.hpp"
#include "packer/recipes/games_quiz_look.hpp"

namespace {

using namespace pack;
using namespace pack::action;

const std::string kDir = "game/fruit/";
constexpr int kFruitSide = 260;

// Folders 0 to 9 in the order of the thrown kinds; folders 4 and 7 are worth two points.
const char* const kFruit[] = {
    "noto:watermelon", "noto:red-apple", "noto:tangerine", "noto:pineapple", "noto:strawberry",
    "noto:peach",      "noto:mango",     "noto:coconut",   "noto:pear",      "noto:lemon"};

// A fruit cut down the middle: one half of the icon, with the pale flesh along the cut.
Make half(const std::string& icon, bool left) {
    Drawing d(kFruitSide, kFruitSide);
    d.icon(icon, {10, 10, kFruitSide - 20.0, kFruitSide - 20.0});
    d.shape(std::string("cut ") + (left ? "left" : "right"), [left](cairo_t* cr) {
        const double mid = kFruitSide / 2.0;
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_rectangle(cr, left ? mid : 0, 0, mid, kFruitSide);
        cairo_fill(cr);
        cairo_restore(cr);
        // The juice at the cut: a soft light band over what is left of the fruit.
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        cairo_rectangle(cr, left ? mid - 14 : mid, 0, 14, kFruitSide);
        set_colour(cr, palette::cream, 0.85);
        cairo_fill(cr);
        cairo_restore(cr);
    });
    return d.make();
}

Make wooden_wall() {
    Drawing d(kBgW, kBgH);
    d.shape("planks", [](cairo_t* cr) {
        const Rgb wood{176, 112, 64};
        for (int i = 0; i * 190 < kBgW; ++i) {
            const double x = i * 190;
            set_colour(cr, i % 2 ? wood : wood.lighter(0.08));
            cairo_rectangle(cr, x, 0, 190, kBgH);
            cairo_fill(cr);
            set_colour(cr, wood.darker(0.35));
            cairo_rectangle(cr, x, 0, 6, kBgH);
            cairo_fill(cr);
            // Grain: a few long soft strokes down each plank.
            set_colour(cr, wood.darker(0.15), 0.5);
            cairo_set_line_width(cr, 3);
            for (int g = 0; g < 3; ++g) {
                const double gx = x + 40 + g * 50 + (i * 17 % 20);
                cairo_move_to(cr, gx, 0);
                cairo_curve_to(cr, gx + 18, kBgH * 0.3, gx - 18, kBgH * 0.6, gx + 6, kBgH);
                cairo_stroke(cr);
            }
            for (int k = 0; k < 2; ++k) {
                cairo_arc(cr, x + 95 + (k ? 30 : -25), 200 + ((i * 331 + k * 470) % 600), 14, 0,
                          2 * M_PI);
                cairo_stroke(cr);
            }
        }
        // A soft darkening at the edges keeps the eye on the middle.
        auto shade = cairo_pattern_create_radial(kBgW / 2.0, kBgH / 2.0, 300, kBgW / 2.0,
                                                 kBgH / 2.0, kBgW * 0.6);
        cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.35);
        cairo_set_source(cr, shade);
        cairo_paint(cr);
        cairo_pattern_destroy(shade);
    });
    return d.make();
}

// The trail behind the finger: a bright streak, drawn lying down and turned by the scene.
Make trail() {
    Drawing d(400, 60);
    d.shape("streak", [](cairo_t* cr) {
        auto glow = cairo_pattern_create_linear(0, 0, 400, 0);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(glow, 0.5, 1, 1, 0.85, 0.95);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
        cairo_move_to(cr, 0, 30);
        cairo_curve_to(cr, 120, 4, 280, 4, 400, 30);
        cairo_curve_to(cr, 280, 56, 120, 56, 0, 30);
        cairo_set_source(cr, glow);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
    });
    return d.make();
}

Make lost_life() {
    Drawing d(80, 80);
    d.icon("noto:white-heart", {4, 4, 72, 72}, 0.55);
    return d.make();
}

void boom(Pack& pack) {
    pack.add(kDir + "boom/bom.png", icon_picture("noto:bomb", kFruitSide, kFruitSide));
    pack.add(kDir + "boom/ledak.png", icon_picture("noto:collision", 400, 400));
    Scene s;
    s.width = 500;
    s.height = 500;
    s.fps = 30;
    s.nodes = {sprite("blast", kDir + "boom/ledak.png", std::nullopt, {250, 250})};
    s.nodes[0].scale = {0.3, 0.3};
    Animation a;
    a.name = "ledak";
    a.length = 24;
    a.track("blast", "scale").key(0, 0.3, "back_out").key(12, 1.4).key(24, 1.6);
    a.track("blast", "opacity").key(0, 255).key(14, 255).key(24, 0);
    a.track("blast", "rotation").key(0, 0).key(24, 30);
    s.animations.push_back(a);
    animation(pack, kDir + "boom/boom.csb", s);
}

// How to play: a finger swipes across an apple, which falls apart in two halves.
void tutorial(Pack& pack) {
    pack.add(kDir + "tutor/hand.png",
             icon_picture("noto:backhand-index-pointing-up-medium-skin-tone", 200, 200));
    Scene s;
    s.width = 900;
    s.height = 600;
    s.fps = 30;
    s.nodes = {sprite("whole", kDir + "buah/1/0.png", std::nullopt, {450, 330}),
               sprite("left", kDir + "buah/1/1.png", std::nullopt, {450, 330}),
               sprite("right", kDir + "buah/1/2.png", std::nullopt, {450, 330}),
               sprite("trail", kDir + "flash.png", std::nullopt, {450, 330}),
               sprite("hand", kDir + "tutor/hand.png", std::nullopt, {120, 260}, {0.3, 0.9})};
    Animation a;
    a.name = "tutor";
    a.length = 90;
    a.track("hand", "position")
        .key(0, Point{120, 250}, "sine_in_out")
        .key(30, Point{780, 290})
        .key(60, Point{780, 290})
        .key(61, Point{120, 250});
    a.track("hand", "opacity").key(0, 0).key(6, 255).key(50, 255).key(60, 0);
    a.track("whole", "visible").key(0, 1).key(16, 0);
    for (const char* h : {"left", "right"}) a.track(h, "visible").key(0, 0).key(16, 1).key(80, 0);
    a.track("left", "position").key(16, Point{450, 330}, "quad_in").key(60, Point{370, 40});
    a.track("right", "position").key(16, Point{450, 330}, "quad_in").key(60, Point{530, 40});
    a.track("left", "rotation").key(16, 0).key(60, -40);
    a.track("right", "rotation").key(16, 0).key(60, 40);
    a.track("trail", "visible").key(0, 0).key(10, 1).key(26, 0);
    a.track("trail", "scale").key(10, 0.4).key(20, 1.6).key(26, 1.8);
    s.animations.push_back(a);
    animation(pack, kDir + "tutor/tutor_fruitmaster.csb", s);
}

}  // namespace

PACK_RECIPE(action_fruit) {
    for (int i = 0; i < 10; ++i) {
        const std::string dir = kDir + "buah/" + std::to_string(i) + "/";
        pack.add(dir + "0.png", icon_picture(kFruit[i], kFruitSide, kFruitSide));
        pack.add(dir + "1.png", half(kFruit[i], true));
        pack.add(dir + "2.png", half(kFruit[i], false));
    }
    pack.add(kDir + "bg.png", wooden_wall());
    pack.add(kDir + "flash.png", trail());
    pack.add(kDir + "result/cahaya.png", quiz::turning_light(300));
    pack.add(kDir + "bar_score.png", score_plate(150, 92, "noto:watermelon"));
    pack.add(kDir + "bar_best_score.png", score_plate(110, 66, "noto:trophy"));
    pack.add(kDir + "hp_0.png", icon_picture("noto:red-heart", 80, 80));
    pack.add(kDir + "hp_1.png", lost_life());
    boom(pack);
    tutorial(pack);
    pack.add("partikel/kilau.plist", particles({.texture = "partikel/snow.png",
                                                .max_particles = 40,
                                                .angle_variance = 180,
                                                .speed = 60,
                                                .speed_variance = 30,
                                                .lifespan = 0.5,
                                                .lifespan_variance = 0.15,
                                                .start_size = 34,
                                                .finish_size = 6,
                                                .gravity_y = 0,
                                                .source_x_variance = 6,
                                                .source_y_variance = 6,
                                                .start_colour = palette::white,
                                                .finish_colour = palette::sunny}));
    pack.add("sfx/voice/narasi_fruitmaster.mp3",
             speech("Usap buahnya dengan jarimu untuk membelah. Awas, jangan kena bom!",
                    Language::indonesian));
    pack.add("sfx/game/fruit/splatter.mp3",
             effect("synth 0.22 brownnoise lowpass 1800 fade q 0.004 0.22 0.18", -5));
    pack.add("sfx/game/fruit/boom.mp3",
             effect("synth 1.3 brownnoise lowpass 380 fade q 0.01 1.3 1.1 gain 6", -2));
}
