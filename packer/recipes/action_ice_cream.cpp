// The ice-cream shop's art: the level panel, the shop with its door, freezer and awning, the
// scoops, bottles and fruit, the cone with what goes on it, the speech bubble, six animal
// customers and the fireworks of a served order.
//
// The shop picture is placed at (640, 384) and must cover the screen from there: 2000 by 1200.
// In its coordinates the door (230 wide) stands at (845, 761), that is (485, 545) on the
// screen; the freezer (760 by 480, its scoops 359 to 380 up and its bottles standing on its
// top edge) is at (846, 137) on the screen and the awning, 480 wide so that it clears the
// door, at (846, 623). A customer's box is 520 by 180 with its cone hanging at (80, -30), so
// that a scoop flown to (-180, 450) in the freezer lands on the cone, and its bubble (190 by
// 160) stands 70 above the box, clear of the progress bar (260 wide) on a 20:9 screen.
#include <cmath>
#include <string>

#include "packer/kit/animation.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/particles.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/ui.hpp"
#include "packer/kit/word.hpp"
#include "packer/recipes/action_look.hpp"
#include "packer/recipes/games_quiz_look.hpp"

namespace {

using namespace pack;
using namespace pack::action;

const std::string kDir = "game/game_eskrim/";

// The five flavours: strawberry, chocolate, vanilla, mint, blueberry.
const Rgb kFlavour[] = {
    {246, 143, 171}, {140, 86, 58}, {250, 236, 196}, {150, 222, 186}, {150, 128, 214}};

void blob(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    // An ice-cream ball: a round top with a wavy skirt, lit from the upper left.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, M_PI, 2 * M_PI);
    for (int i = 0; i <= 6; ++i) {
        const double x = cx + r - i * (2 * r / 6);
        cairo_line_to(cr, x, cy + (i % 2 ? r * 0.38 : r * 0.18));
    }
    cairo_close_path(cr);
    set_colour(cr, c);
    cairo_fill_preserve(cr);
    set_colour(cr, c.darker(0.25));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_arc(cr, cx - r * 0.35, cy - r * 0.4, r * 0.18, 0, 2 * M_PI);
    set_colour(cr, palette::white, 0.6);
    cairo_fill(cr);
}

Make ball(int f) {
    Drawing d(110, 100);
    d.shape("ball " + describe(kFlavour[f]),
            [f](cairo_t* cr) { blob(cr, 55, 56, 50, kFlavour[f]); });
    return d.make();
}

// A scoop standing in its tub: the metal scoop holding a ball of the tub's flavour.
Make scoop(int f) {
    Drawing d(130, 170);
    d.shape("scoop ball in its cup " + describe(kFlavour[f]), [f](cairo_t* cr) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 16);
        cairo_move_to(cr, 80, 90);
        cairo_line_to(cr, 112, 160);
        set_colour(cr, palette::gentle_red);
        cairo_stroke(cr);
        cairo_arc(cr, 65, 58, 46, 0, 2 * M_PI);
        set_colour(cr, kFlavour[f]);
        cairo_fill(cr);
        cairo_arc(cr, 50, 42, 10, 0, 2 * M_PI);
        set_colour(cr, palette::white, 0.6);
        cairo_fill(cr);
        cairo_arc(cr, 65, 70, 48, 0.15 * M_PI, 0.85 * M_PI);
        cairo_close_path(cr);
        set_colour(cr, Rgb{180, 190, 200});
        cairo_fill(cr);
    });
    return d.make();
}

Make cone() {
    Drawing d(110, 150);
    d.shape("waffle cone", [](cairo_t* cr) {
        const Rgb waffle{226, 164, 84};
        cairo_move_to(cr, 4, 8);
        cairo_line_to(cr, 106, 8);
        cairo_line_to(cr, 55, 148);
        cairo_close_path(cr);
        set_colour(cr, waffle);
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip(cr);
        set_colour(cr, waffle.darker(0.25));
        cairo_set_line_width(cr, 4);
        for (int i = -6; i < 8; ++i) {
            cairo_move_to(cr, i * 22, 0);
            cairo_line_to(cr, i * 22 + 150, 150);
            cairo_move_to(cr, i * 22 + 150, 0);
            cairo_line_to(cr, i * 22, 150);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
        fill_rounded(cr, {0, 0, 110, 18}, 9, waffle.darker(0.1));
    });
    return d.make();
}

// Syrup over the ball: a cap with drips.
Make syrup(Rgb c) {
    Drawing d(110, 80);
    d.shape("syrup " + describe(c), [c](cairo_t* cr) {
        cairo_move_to(cr, 8, 40);
        cairo_curve_to(cr, 10, 0, 100, 0, 102, 40);
        for (int i = 0; i < 5; ++i) {
            const double x = 102 - i * 23.5;
            cairo_curve_to(cr, x, 60 + (i % 2) * 14, x - 12, 60 + (i % 2) * 14, x - 16, 44);
        }
        cairo_close_path(cr);
        set_colour(cr, c);
        cairo_fill(cr);
    });
    return d.make();
}

Make sprinkles_on_top() {
    Drawing d(110, 80);
    d.shape("sprinkles", [](cairo_t* cr) {
        const Rgb colours[] = {palette::bermain, palette::belajar, palette::sunny, palette::mengaji,
                               palette::lagu};
        cairo_set_line_width(cr, 7);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < 16; ++i) {
            const double x = 18 + (i * 37) % 76, y = 14 + (i * 23) % 34;
            const double a = i * 0.9;
            set_colour(cr, colours[i % 5]);
            cairo_move_to(cr, x - 6 * std::cos(a), y - 6 * std::sin(a));
            cairo_line_to(cr, x + 6 * std::cos(a), y + 6 * std::sin(a));
            cairo_stroke(cr);
        }
    });
    return d.make();
}

// A squeeze bottle in `c` with a white cap, or the sprinkles' shaker.
Make bottle(Rgb c, bool shaker) {
    Drawing d(96, 160);
    d.shape(std::string(shaker ? "shaker " : "bottle ") + describe(c), [c, shaker](cairo_t* cr) {
        // Drawn at 96 by 160 and shown at three quarters, so that it fits the speech bubble.
        cairo_translate(cr, 12, 20);
        cairo_scale(cr, 0.75, 0.75);
        rounded_rect(cr, {12, 40, 72, 118}, 20);
        set_colour(cr, shaker ? Rgb{230, 240, 250} : c);
        cairo_fill(cr);
        if (shaker) {
            const Rgb colours[] = {palette::bermain, palette::belajar, palette::sunny,
                                   palette::mengaji};
            for (int i = 0; i < 14; ++i) {
                fill_rounded(cr, {20.0 + (i * 29) % 52, 70.0 + (i * 17) % 76, 12, 5}, 2.5,
                             colours[i % 4]);
            }
        }
        rounded_rect(cr, {22, 70, 52, 40}, 10);
        set_colour(cr, palette::white, shaker ? 0.0 : 0.85);
        cairo_fill(cr);
        fill_rounded(cr, {24, 14, 48, 32}, 8, shaker ? palette::bermain : palette::white);
        cairo_move_to(cr, 40, 16);
        cairo_line_to(cr, 48, 0);
        cairo_line_to(cr, 56, 16);
        set_colour(cr, shaker ? palette::bermain.darker(0.2) : Rgb{220, 220, 220});
        cairo_fill(cr);
    });
    if (!shaker) d.icon("noto:cow-face", {34.5, 75.5, 27, 24});
    return d.make();
}

Make bubble() {
    Drawing d(190, 160);
    d.shape("speech bubble", [](cairo_t* cr) {
        rounded_rect(cr, {6, 6, 178, 130}, 36);
        cairo_move_to(cr, 110, 132);
        cairo_line_to(cr, 136, 158);
        cairo_line_to(cr, 138, 132);
        set_colour(cr, palette::ink, 0.25);
        cairo_fill(cr);
        rounded_rect(cr, {0, 0, 178, 130}, 36);
        cairo_move_to(cr, 104, 126);
        cairo_line_to(cr, 130, 154);
        cairo_line_to(cr, 132, 126);
        set_colour(cr, palette::white);
        cairo_fill(cr);
    });
    return d.make();
}

// The scene centres the shop at (640, 384), and a 4:3 screen shows up to 639 above that point,
// so the picture reaches 50 above and below the 1200 the shop is drawn in: 650 each way.
constexpr int kShopMargin = 50;

Make shop() {
    Drawing d(2000, 1200 + 2 * kShopMargin);
    d.shape("shop wall and floor, 50 more above and below", [](cairo_t* cr) {
        cairo_translate(cr, 0, kShopMargin);
        // The wall in soft stripes, a dado rail, then the tiled floor.
        for (int i = 0; i * 80 < 2000; ++i) {
            cairo_rectangle(cr, i * 80, -kShopMargin, 80, 900 + kShopMargin);
            set_colour(cr, i % 2 ? Rgb{255, 228, 236} : Rgb{255, 240, 245});
            cairo_fill(cr);
        }
        cairo_rectangle(cr, 0, 880, 2000, 26);
        set_colour(cr, palette::bermain.lighter(0.2));
        cairo_fill(cr);
        for (int i = 0; i * 100 < 2000; ++i)
            for (int j = 0; j * 100 < 300 + kShopMargin; ++j) {
                cairo_rectangle(cr, i * 100, 906 + j * 100, 100, 100);
                set_colour(cr, (i + j) % 2 ? Rgb{120, 190, 230} : Rgb{240, 248, 255});
                cairo_fill(cr);
            }
        // The doorway round (845, 439): the garden outside shows when the door is open (no sun
        // in it: the customer's head stands there).
        rounded_rect(cr, {715, 255, 260, 370}, 24);
        set_colour(cr, Rgb{150, 96, 60});
        cairo_fill(cr);
        rounded_rect(cr, {732, 272, 226, 353}, 16);
        set_colour(cr, Rgb{150, 215, 250});
        cairo_fill(cr);
        cairo_rectangle(cr, 732, 500, 226, 125);
        set_colour(cr, palette::good);
        cairo_fill(cr);
        // A shelf of sundaes on the wall to the right of the awning.
        rounded_rect(cr, {1480, 470, 420, 22}, 10);
        set_colour(cr, Rgb{150, 96, 60});
        cairo_fill(cr);
    });
    for (int i = 0; i < 4; ++i)
        d.icon("noto:ice-cream", {1490.0 + 100 * i, 380 + kShopMargin, 90, 90});
    d.icon("noto:soft-ice-cream", {390, 300 + kShopMargin, 200, 200});
    return d.make();
}

Make door() {
    Drawing d(230, 360);
    d.tile({0, 0, 230, 336}, 18, Rgb{196, 120, 70});
    d.shape("door panels", [](cairo_t* cr) {
        rounded_rect(cr, {30, 30, 170, 120}, 14);
        set_colour(cr, Rgb{170, 220, 250});
        cairo_fill(cr);
        rounded_rect(cr, {30, 180, 170, 126}, 14);
        set_colour(cr, Rgb{176, 104, 58});
        cairo_fill(cr);
        cairo_arc(cr, 188, 200, 12, 0, 2 * M_PI);
        set_colour(cr, palette::sunny);
        cairo_fill(cr);
    });
    d.icon("noto:ice-cream", {80, 50, 70, 70});
    return d.make();
}

Make freezer() {
    Drawing d(760, 480);
    d.shape("freezer", [](cairo_t* cr) {
        // The top: glass over the tubs, each under its scoop (the scoops stand 359 to 380
        // up, their handles reaching into the tubs).
        rounded_rect(cr, {0, 70, 760, 240}, 30);
        set_colour(cr, Rgb{200, 235, 250});
        cairo_fill(cr);
        const double xs[] = {63, 212, 362, 510, 670};
        for (int j = 0; j < 5; ++j) {
            fill_rounded(cr, {xs[j] - 64, 150, 128, 80}, 18, kFlavour[j].darker(0.08));
            fill_rounded(cr, {xs[j] - 64, 150, 128, 20}, 10, kFlavour[j].lighter(0.3));
        }
        // The front of the counter.
        fill_rounded(cr, {0, 290, 760, 190}, 26, palette::bermain);
        for (int i = 0; i < 10; ++i) {
            cairo_arc(cr, 38 + i * 76, 296, 38, 0, M_PI);
            set_colour(cr, palette::white);
            cairo_fill(cr);
        }
    });
    d.icon("noto:soft-ice-cream", {330, 360, 100, 100});
    return d.make();
}

Make awning() {
    Drawing d(480, 150);
    d.shape("awning", [](cairo_t* cr) {
        for (int i = 0; i < 8; ++i) {
            cairo_rectangle(cr, i * 60, 0, 60, 110);
            set_colour(cr, i % 2 ? palette::white : palette::bermain);
            cairo_fill(cr);
            cairo_arc(cr, i * 60 + 30, 110, 30, 0, M_PI);
            cairo_fill(cr);
        }
        cairo_rectangle(cr, 0, 0, 480, 18);
        set_colour(cr, palette::bermain.darker(0.25));
        cairo_fill(cr);
    });
    return d.make();
}

Make level_button(int i) {
    const Rgb c = palette::categories[i % 5].colour;
    Drawing d(190, 190);
    d.tile({0, 0, 190, 178}, 40, c);
    d.icon("noto:ice-cream", {120, 10, 60, 60});
    d.text(std::to_string(i + 1),
           {.font = "font/ravo.otf",
            .size = 110,
            .outline = c.darker(palette::outline),
            .outline_width = 8},
           {10, 40, 170, 120});
    return d.make();
}

Make lock_button() {
    Drawing d(190, 190);
    d.tile({0, 0, 190, 178}, 40, Rgb{176, 170, 166});
    d.icon("noto:locked", {45, 35, 100, 100});
    return d.make();
}

Make title() {
    Drawing d(760, 150);
    d.tile({0, 0, 760, 140}, 60, palette::bermain);
    d.icon("noto:ice-cream", {20, 10, 120, 120});
    d.icon("noto:soft-ice-cream", {620, 10, 120, 120});
    d.text("Toko Es Krim",
           {.font = "font/ravo.otf",
            .size = 84,
            .outline = palette::bermain.darker(0.4),
            .outline_width = 7},
           {150, 14, 460, 110});
    return d.make();
}

Make progress_frame() {
    Drawing d(260, 76);
    d.tile({0, 0, 260, 68}, 34, palette::cream);
    d.shape("groove", [](cairo_t* cr) {
        fill_rounded(cr, {30, 12, 212, 44}, 22, palette::bermain.lighter(0.6));
    });
    return d.make();
}

Make progress_fill() {
    Drawing d(208, 40);
    d.shape("pink fill", [](cairo_t* cr) {
        fill_rounded(cr, {0, 0, 208, 40}, 20, palette::bermain);
        rounded_rect(cr, {10, 5, 188, 10}, 5);
        set_colour(cr, palette::white, 0.4);
        cairo_fill(cr);
    });
    return d.make();
}

// A customer: a round body in its colour with a paw held out for the cone at its lower left,
// and the face above it; it sways while it waits and jumps for joy when served.
struct Animal {
    const char* face;
    Rgb body;
};
const Animal kAnimals[] = {
    {"noto:rabbit-face", {236, 236, 240}}, {"noto:cat-face", {246, 176, 80}},
    {"noto:bear", {160, 108, 70}},         {"noto:panda", {245, 245, 245}},
    {"noto:monkey-face", {170, 116, 80}},  {"noto:dog-face", {222, 170, 120}}};

Make animal_body(Rgb c) {
    // 380 by 260, centred at (230, 60) in the customer: the paw at (110, 45) there is at
    // (70, 145) here.
    Drawing d(380, 260);
    d.shape("customer body " + describe(c), [c](cairo_t* cr) {
        ellipse(cr, 200, 140, 120, 102);
        set_colour(cr, c);
        cairo_fill_preserve(cr);
        set_colour(cr, c.darker(0.25));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        // The arm reaching down and out to the cone.
        cairo_set_line_width(cr, 36);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, 130, 150);
        cairo_line_to(cr, 72, 146);
        set_colour(cr, c.darker(0.08));
        cairo_stroke(cr);
        cairo_arc(cr, 70, 146, 22, 0, 2 * M_PI);
        set_colour(cr, c.darker(0.15));
        cairo_fill(cr);
    });
    return d.make();
}

void customers(Pack& pack) {
    for (int i = 0; i < 6; ++i) {
        const std::string dir = kDir + "hewan/" + std::to_string(i) + "/";
        Scene s;
        s.width = 520;
        s.height = 180;
        s.fps = 30;
        // The animal stands over the box's left half and leans on the freezer; the paw sits
        // at (110, 45), just over the cone's rim.
        SceneNode body = sprite("body", dir + "body.png", animal_body(kAnimals[i].body), {230, 60});
        SceneNode face =
            sprite("face", dir + "face.png", icon_picture(kAnimals[i].face, 190, 190), {240, 160});
        s.nodes = {body, face};
        Animation idle;
        idle.name = "idle";
        idle.length = 60;
        idle.track("face", "rotation")
            .key(0, -4, "sine_in_out")
            .key(30, 4, "sine_in_out")
            .key(60, -4);
        idle.track("body", "scale")
            .key(0, 1, "sine_in_out")
            .key(30, Point{1.03, 0.97}, "sine_in_out")
            .key(60, 1);
        Animation win;
        win.name = "win";
        win.length = 30;
        win.track("face", "position")
            .key(0, Point{240, 160}, "quad_out")
            .key(15, Point{240, 200}, "quad_in")
            .key(30, Point{240, 160});
        win.track("body", "position")
            .key(0, Point{230, 60}, "quad_out")
            .key(15, Point{230, 100}, "quad_in")
            .key(30, Point{230, 60});
        win.track("face", "rotation").key(0, -10).key(15, 10).key(30, -10);
        s.animations = {idle, win};
        animation(pack, kDir + "hewan/anim_hwn_" + std::to_string(i) + ".csb", s);
    }
}

// A rocket that rises from its corner and bursts into a firework, over and over.
void fireworks(Pack& pack) {
    pack.add("partikel/petasan/roket.png", icon_picture("noto:firecracker", 90, 90));
    // The burst is drawn, not an emoji: the fireworks emoji is a square of night sky, which
    // shows as a dark tile on the shop's pink wall.
    pack.add("partikel/petasan/ledak.png", [] {
        Drawing d(360, 360);
        d.shape("firework burst: 16 rays of 4 colours to 150 and 125, a dot at each end",
                [](cairo_t* cr) {
                    const Rgb colours[] = {palette::sunny, palette::bermain, palette::belajar,
                                           palette::lagu};
                    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                    for (int i = 0; i < 16; ++i) {
                        const double a = 2 * M_PI * i / 16, r0 = i % 2 ? 60 : 40,
                                     r1 = i % 2 ? 125 : 150;
                        const double c = std::cos(a), s = std::sin(a);
                        set_colour(cr, colours[i % 4]);
                        cairo_set_line_width(cr, 9);
                        cairo_move_to(cr, 180 + r0 * c, 180 + r0 * s);
                        cairo_line_to(cr, 180 + r1 * c, 180 + r1 * s);
                        cairo_stroke(cr);
                        cairo_arc(cr, 180 + (r1 + 10) * c, 180 + (r1 + 10) * s, 8, 0, 2 * M_PI);
                        cairo_fill(cr);
                    }
                });
        return d.make();
    }());
    Scene s;
    s.width = 360;
    s.height = 700;
    s.fps = 30;
    s.nodes = {sprite("rocket", "partikel/petasan/roket.png", std::nullopt, {60, 40}),
               sprite("burst", "partikel/petasan/ledak.png", std::nullopt, {200, 520})};
    s.nodes[1].scale = {0, 0};
    Animation a;
    a.name = "luncurkan";
    a.length = 60;
    a.track("rocket", "position").key(0, Point{60, 40}, "quad_out").key(24, Point{200, 520});
    a.track("rocket", "rotation").key(0, 20).key(24, 40);
    a.track("rocket", "visible").key(0, 1).key(24, 0);
    a.track("burst", "scale").key(24, 0, "back_out").key(40, 1).key(60, 1.15);
    a.track("burst", "opacity").key(24, 255).key(44, 255).key(60, 0);
    s.animations.push_back(a);
    animation(pack, "partikel/petasan.csb", s);

    pack.add("partikel/star.png", icon_picture("noto:star", 64, 64));
    pack.add("partikel/LineOfStars.plist", particles({.texture = "partikel/star.png",
                                                      .max_particles = 50,
                                                      .duration = -1,
                                                      .angle = 270,
                                                      .angle_variance = 10,
                                                      .speed = 60,
                                                      .speed_variance = 20,
                                                      .lifespan = 3.5,
                                                      .lifespan_variance = 0.5,
                                                      .start_size = 18,
                                                      .start_size_variance = 6,
                                                      .finish_size = 10,
                                                      .gravity_y = -20,
                                                      .source_x_variance = 280,
                                                      .source_y_variance = 4,
                                                      .start_colour = palette::sunny,
                                                      .finish_colour = palette::white,
                                                      .finish_alpha = 0.6}));
}

}  // namespace

PACK_RECIPE(action_ice_cream) {
    pack.add(kDir + "stage/t.png", title());
    for (int i = 0; i < 10; ++i)
        pack.add(kDir + "stage/" + std::to_string(i) + ".png", level_button(i));
    pack.add(kDir + "stage/lock.png", lock_button());
    // The level-up panel's way back to the level grid shows the grid.
    pack.add(kDir + "b_stage.png",
             round_button(own_symbol("look/symbol_levels.svg", 0.5), palette::belajar, 120));
    pack.add(kDir + "bg.png", shop());
    pack.add(kDir + "pintu.png", door());
    pack.add("all/cicrel_cahaya.png", quiz::turning_light(600));
    pack.add(kDir + "bar_load.png", progress_frame());
    pack.add(kDir + "in_load.png", progress_fill());
    pack.add(kDir + "bintang.png", icon_picture("noto:star", 96, 96));
    pack.add(kDir + "box_es.png", freezer());
    pack.add(kDir + "atap.png", awning());
    pack.add(kDir + "penyangga_buah.png", [] {
        Drawing d(220, 50);
        d.tile({0, 0, 220, 42}, 20, Rgb{190, 200, 210});
        return d.make();
    }());
    pack.add(kDir + "penyangga_btl.png", [] {
        Drawing d(340, 50);
        d.tile({0, 0, 340, 42}, 20, Rgb{190, 200, 210});
        return d.make();
    }());
    pack.add(kDir + "btl_susu_1.png", bottle({120, 70, 40}, false));
    pack.add(kDir + "btl_susu_2.png", bottle({236, 90, 140}, false));
    pack.add(kDir + "btl_misis.png", bottle(palette::white, true));
    pack.add(kDir + "buah_1.png", icon_picture("noto:cherries", 90, 90));
    pack.add(kDir + "buah_2.png", icon_picture("noto:strawberry", 90, 90));
    for (int f = 0; f < 5; ++f) {
        pack.add(kDir + "centong_" + std::to_string(f) + ".png", scoop(f));
        pack.add(kDir + "s_" + std::to_string(f) + ".png", ball(f));
    }
    pack.add(kDir + "wadah.png", cone());
    pack.add(kDir + "susu_1.png", syrup({120, 70, 40}));
    pack.add(kDir + "susu_2.png", syrup({236, 90, 140}));
    pack.add(kDir + "misis.png", sprinkles_on_top());
    pack.add(kDir + "alas_dialog.png", bubble());
    customers(pack);
    fireworks(pack);
}
