// The fishing game's art (its pond is the sums game's): the child in a boat with a rod, four
// fish that swim with a wag, the line, the hook and the rising bubbles.
//
// In the pond's coordinates the angler is centred at (608, 738), 400 by 300, with the boat on
// the water at 663 and the rod's tip at (884, 732), where the line hangs from; the fish swim
// 491 to 581 up, 180 by 110 each.
#include <cmath>
#include <string>

#include "packer/kit/animation.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"

namespace {

using namespace pack;

const std::string kDir = "game/pancing/";

Make rod() {
    Drawing d(290, 40);
    d.shape("rod", [](cairo_t* cr) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 10);
        cairo_move_to(cr, 8, 30);
        cairo_line_to(cr, 284, 8);
        set_colour(cr, Rgb{140, 90, 50});
        cairo_stroke(cr);
        cairo_arc(cr, 40, 28, 12, 0, 2 * M_PI);
        set_colour(cr, Rgb{90, 96, 110});
        cairo_fill(cr);
    });
    return d.make();
}

void angler(Pack& pack) {
    const std::string dir = kDir + "anim/";
    Scene s;
    s.width = 400;
    s.height = 300;
    s.fps = 30;
    SceneNode child = sprite("child", dir + "child.png",
                             icon_picture("noto:child-medium-skin-tone", 150, 150), {170, 165});
    SceneNode pole = sprite("rod", dir + "rod.png", rod(), {196, 152}, {0, 0.2});
    // A fisherman's painted wooden boat, bow and stern curving up.
    SceneNode hull = sprite("boat", dir + "boat.png",
                            svg_picture("games/fishing/boat.svg", 340, 110), {200, 75});
    hull.z = 1;
    s.nodes = {child, pole, hull};
    Animation idle;
    idle.name = "idle";
    idle.length = 90;
    idle.track("boat", "rotation").key(0, -2, "sine_in_out").key(45, 2, "sine_in_out").key(90, -2);
    idle.track("child", "position")
        .key(0, Point{170, 165}, "sine_in_out")
        .key(45, Point{170, 172}, "sine_in_out")
        .key(90, Point{170, 165});
    // Tipped down by 6.5 degrees about its grip, the rod ends where the line hangs from; reeling
    // lifts it only a little, so that the line never hangs in the air below the tip.
    idle.track("rod", "rotation").key(0, 6.5);
    Animation reel;
    reel.name = "diam";
    reel.length = 20;
    reel.track("rod", "rotation")
        .key(0, 6.5, "sine_in_out")
        .key(10, 4.5, "sine_in_out")
        .key(20, 6.5);
    reel.track("child", "position").key(0, Point{170, 170});
    s.animations = {idle, reel};
    animation(pack, dir + "char_pancing.csb", s);
}

void fish(Pack& pack) {
    // What a fisherman here brings up: fish of three kinds and a squid.
    const char* icons[] = {"noto:fish", "noto:tropical-fish", "noto:blowfish", "noto:squid"};
    for (int i = 0; i < 4; ++i) {
        const std::string body = kDir + "ikan/" + std::to_string(i) + ".png";
        Scene s;
        s.width = 180;
        s.height = 110;
        s.fps = 30;
        s.nodes = {sprite("body", body, icon_picture(icons[i], 150, 110), {90, 55})};
        Animation a;
        a.name = "idle";
        a.length = 24 + 4 * i;
        const double half = a.length / 2;
        a.track("body", "rotation")
            .key(0, -5, "sine_in_out")
            .key(half, 5, "sine_in_out")
            .key(a.length, -5);
        a.track("body", "scale")
            .key(0, Point{1, 1}, "sine_in_out")
            .key(half, Point{0.95, 1.04}, "sine_in_out")
            .key(a.length, Point{1, 1});
        s.animations.push_back(a);
        animation(pack, kDir + "ikan_" + std::to_string(i) + ".csb", s);
    }
}

}  // namespace

PACK_RECIPE(action_fishing) {
    angler(pack);
    fish(pack);
    pack.add(kDir + "benang.png", [] {
        Drawing d(6, 100);
        d.shape("dark fishing line, 3 wide", [](cairo_t* cr) {
            // Dark, so that it shows against the sky as well as the water.
            cairo_rectangle(cr, 1.5, 0, 3, 100);
            set_colour(cr, Rgb{60, 64, 80}, 0.9);
            cairo_fill(cr);
        });
        return d.make();
    }());
    pack.add(kDir + "kail.png", icon_picture("noto:hook", 44, 44));
    pack.add(kDir + "gelembung.png", [] {
        Drawing d(60, 60);
        d.shape("bubble", [](cairo_t* cr) {
            cairo_arc(cr, 30, 30, 26, 0, 2 * M_PI);
            set_colour(cr, palette::white, 0.25);
            cairo_fill_preserve(cr);
            set_colour(cr, palette::white, 0.85);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            cairo_arc(cr, 21, 21, 6, 0, 2 * M_PI);
            set_colour(cr, palette::white, 0.9);
            cairo_fill(cr);
        });
        return d.make();
    }());
}
