// The runner's art: the scrolling meadow, the lion with its idle, running and leaping poses,
// the rolling rock, the score plates, the how-to animation, the narration and the jump.
//
// The meadow hangs from 150 above the screen's top and the lion's feet are 708 below that top
// (its centre 616 below, its feet 92 under the centre), so the grass line lies 858 from the
// picture's top. Two copies scroll side by side, 20 over each other: the picture repeats every
// 1780. The rock's top-left is 485 below the screen's top, 223 above the feet; a jump clears it
// when the lion's feet pass above 103 (at its front) and 167 (further in) over the grass.
// The soil reaches 1200 down, so that a 4:3 screen, whose top lies 1023 above its bottom, ends
// on soil and not on black.
#include <cmath>
#include <string>

#include "packer/kit/animation.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/ui.hpp"
#include "packer/recipes/action_look.hpp"

namespace {

using namespace pack;
using namespace pack::action;

const std::string kDir = "game/lion_run/";
constexpr int kW = 1800, kH = 1200, kPeriod = 1780, kGrass = 858;
const Rgb kMane{222, 126, 38}, kCoat{244, 180, 76};

Make meadow() {
    Drawing d(kW, kH);
    d.shape("meadow repeating every 1780", [](cairo_t* cr) {
        auto sky = cairo_pattern_create_linear(0, 0, 0, kGrass);
        cairo_pattern_add_color_stop_rgb(sky, 0, 0.55, 0.8, 1);
        cairo_pattern_add_color_stop_rgb(sky, 1, 0.85, 0.95, 1);
        cairo_rectangle(cr, 0, 0, kW, kH);
        cairo_set_source(cr, sky);
        cairo_fill(cr);
        cairo_pattern_destroy(sky);
        // Far and near hills: waves whose periods divide the repeat.
        auto hills = [cr](double base, double height, int waves, Rgb c) {
            cairo_move_to(cr, 0, kH);
            for (int x = 0; x <= kW; x += 10)
                cairo_line_to(
                    cr, x, base - height * (0.5 + 0.5 * std::sin(2 * M_PI * waves * x / kPeriod)));
            cairo_line_to(cr, kW, kH);
            cairo_close_path(cr);
            set_colour(cr, c);
            cairo_fill(cr);
        };
        hills(700, 160, 2, Rgb{170, 220, 140});
        hills(800, 110, 4, Rgb{130, 200, 100});
        // The ground the lion runs on, and the soil under it.
        cairo_rectangle(cr, 0, kGrass - 10, kW, kH);
        set_colour(cr, palette::good);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, kGrass + 40, kW, kH);
        set_colour(cr, Rgb{170, 120, 70});
        cairo_fill(cr);
        for (int i = 0; i + 60 < kPeriod; i += 89) {
            cairo_arc(cr, i + 30, kGrass + 90 + (i * 7 % 60), 10 + (i % 3) * 4, 0, 2 * M_PI);
            set_colour(cr, Rgb{150, 100, 58});
            cairo_fill(cr);
        }
    });
    // Things along the way, kept clear of the seam.
    for (auto [icon, x, side] : {std::tuple{"noto:deciduous-tree", 260.0, 260.0},
                                 {"noto:evergreen-tree", 900.0, 220.0},
                                 {"noto:deciduous-tree", 1420.0, 300.0}})
        d.icon(icon, {x - side / 2, kGrass - side + 10, side, side});
    for (auto [x, y] : {std::pair{420.0, 160.0}, {1150.0, 240.0}, {1600.0, 120.0}})
        d.icon("noto:cloud", {x - 110, y - 70, 220, 140});
    for (double x : {120.0, 640.0, 1180.0, 1660.0})
        d.icon("noto:blossom", {x - 30, kGrass - 40, 60, 60});
    return d.make();
}

// The lion's parts are our drawings under assets/, each turned about its own joint by the
// animations; the head is the icon.
const std::string kParts = "games/lion_run/";
Make body() { return svg_picture(kParts + "body.svg", 220, 130); }
Make leg() { return svg_picture(kParts + "leg.svg", 40, 70); }
Make tail() { return svg_picture(kParts + "tail.svg", 90, 60); }

// The whole lion standing, as one picture for the how-to: the parts where the lion's scene
// puts them, about an origin at (190, 120), its feet 220 down.
Make still() {
    constexpr double ox = 190, oy = 120;
    std::vector<Layer> layers{svg_layer(kParts + "tail.svg", {ox - 182, oy - 52, 90, 60})};
    auto leg_layer = [&](double x) {
        return svg_layer(kParts + "leg.svg", {ox + x - 20, oy + 30, 40, 70});
    };
    layers.push_back(leg_layer(-62));
    layers.push_back(leg_layer(48));
    layers.push_back(svg_layer(kParts + "body.svg", {ox - 115, oy - 65, 220, 130}));
    layers.push_back(leg_layer(-38));
    layers.push_back(leg_layer(72));
    layers.push_back(icon_layer("noto:lion", {ox + 10, oy - 115, 150, 150}));
    return picture(360, 240, layers);
}

// The lion's node has no size of its own: it stands about its centre, 244 long from rear to
// front and with its feet 92 below the centre, its head to the right where the rock comes.
void lion(Pack& pack) {
    const std::string dir = kDir + "lion/";
    Scene s;
    s.fps = 30;
    auto leg_at = [&](const char* name, double x, bool make) {
        SceneNode n = sprite(name, dir + "leg.png",
                             make ? std::optional<Make>(leg()) : std::nullopt, {x, -30}, {0.5, 1});
        n.z = -1;
        return n;
    };
    SceneNode t = sprite("tail", dir + "tail.png", tail(), {-92, 10}, {1, 0.3});
    t.z = -2;
    s.nodes = {t,
               leg_at("leg_back_far", -62, true),
               leg_at("leg_front_far", 48, false),
               sprite("body", dir + "body.png", body(), {-5, 0}),
               leg_at("leg_back", -38, false),
               leg_at("leg_front", 72, false),
               sprite("head", dir + "head.png", icon_picture("noto:lion", 150, 150), {85, 40})};
    s.nodes[4].z = 1;
    s.nodes[5].z = 1;
    Animation idle;
    idle.name = "diam";
    idle.length = 60;
    idle.track("body", "scale")
        .key(0, 1, "sine_in_out")
        .key(30, Point{1.02, 1.05}, "sine_in_out")
        .key(60, 1);
    idle.track("head", "rotation").key(0, -3, "sine_in_out").key(30, 4, "sine_in_out").key(60, -3);
    idle.track("tail", "rotation")
        .key(0, -10, "sine_in_out")
        .key(30, 12, "sine_in_out")
        .key(60, -10);
    for (const char* l : {"leg_back_far", "leg_front_far", "leg_back", "leg_front"})
        idle.track(l, "rotation").key(0, 0);
    Animation run;
    run.name = "Lari";
    run.length = 12;
    run.track("leg_back", "rotation")
        .key(0, -35, "sine_in_out")
        .key(6, 35, "sine_in_out")
        .key(12, -35);
    run.track("leg_front_far", "rotation")
        .key(0, -35, "sine_in_out")
        .key(6, 35, "sine_in_out")
        .key(12, -35);
    run.track("leg_front", "rotation")
        .key(0, 35, "sine_in_out")
        .key(6, -35, "sine_in_out")
        .key(12, 35);
    run.track("leg_back_far", "rotation")
        .key(0, 35, "sine_in_out")
        .key(6, -35, "sine_in_out")
        .key(12, 35);
    run.track("body", "position")
        .key(0, Point{-5, 0}, "sine_in_out")
        .key(6, Point{-5, 8}, "sine_in_out")
        .key(12, Point{-5, 0});
    run.track("head", "position")
        .key(0, Point{85, 40}, "sine_in_out")
        .key(6, Point{85, 50}, "sine_in_out")
        .key(12, Point{85, 40});
    run.track("tail", "rotation").key(0, 10).key(6, 20).key(12, 10);
    Animation leap;
    leap.name = "terbang";
    leap.length = 30;
    leap.track("leg_back", "rotation").key(0, 50);
    leap.track("leg_back_far", "rotation").key(0, 45);
    leap.track("leg_front", "rotation").key(0, -50);
    leap.track("leg_front_far", "rotation").key(0, -45);
    leap.track("head", "rotation")
        .key(0, -8, "sine_in_out")
        .key(15, -14, "sine_in_out")
        .key(30, -8);
    leap.track("tail", "rotation").key(0, -30);
    s.animations = {idle, run, leap};
    animation(pack, dir + "lion.csb", s);
}

Make rock() {
    // 130 by 223: the rock fills the lower 170, rounder at its front (the left).
    Drawing d(130, 223);
    d.icon("noto:rock", {0, 53, 130, 170});
    return d.make();
}

void tutorial(Pack& pack) {
    pack.add(kDir + "tutor/ground.png", [] {
        Drawing d(700, 60);
        d.tile({0, 0, 700, 52}, 26, palette::good);
        return d.make();
    }());
    Scene s;
    s.width = 700;
    s.height = 420;
    s.fps = 30;
    pack.add(kDir + "tutor/lion.png", still());
    // At half size the lion's feet lie 50 below its picture's centre, on the ground's top (60).
    SceneNode little = sprite("lion", kDir + "tutor/lion.png", std::nullopt, {200, 110});
    little.scale = {0.5, 0.5};
    SceneNode stone = sprite("rock", kDir + "enemy.png", std::nullopt, {620, 120});
    stone.scale = {0.6, 0.6};
    s.nodes = {sprite("ground", kDir + "tutor/ground.png", std::nullopt, {350, 30}), little, stone,
               sprite("hand", "game/fruit/tutor/hand.png", std::nullopt, {520, 330}, {0.3, 0.9})};
    s.nodes[3].scale = {0.7, 0.7};
    // The rock rolls from 680 to -20 and passes under the lion (x 200) at frame 41: the hand
    // taps, the lion leaps at 26, is highest as the rock passes and lands behind it at 56.
    Animation a;
    a.name = "tutor";
    a.length = 60;
    a.track("rock", "position").key(0, Point{680, 115}).key(60, Point{-20, 115});
    a.track("lion", "position")
        .key(0, Point{200, 110})
        .key(26, Point{200, 110}, "quad_out")
        .key(41, Point{200, 320}, "quad_in")
        .key(56, Point{200, 110});
    a.track("hand", "scale").key(0, 0.7).key(20, 0.7).key(24, 0.6).key(28, 0.7);
    s.animations.push_back(a);
    animation(pack, kDir + "tutor/tutor_lion.csb", s);
}

}  // namespace

PACK_RECIPE(action_runner) {
    pack.add(kDir + "bg.png", meadow());
    pack.add(kDir + "enemy.png", rock());
    lion(pack);
    pack.add(kDir + "b_score.png", score_plate(150, 92, "noto:paw-prints"));
    pack.add(kDir + "b_best_score.png", score_plate(110, 66, "noto:trophy"));
    tutorial(pack);
    pack.add("sfx/voice/narasi_lion.mp3",
             speech("Ketuk layar supaya singa melompati batu!", Language::indonesian));
    pack.add("sfx/game/lion_run/jump.mp3",
             effect("synth 0.34 sine 260:820 fade q 0.01 0.34 0.14", -4));
}
