// The shell's animated scenes: the studio's opening with its jingle, the splash with the
// app's title, the hub's five category buttons, and the capsule that pops open in the shop.
#include <array>
#include <cmath>
#include <cstdio>

#include "packer/kit/animation.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/fonts.hpp"
#include "packer/kit/ui.hpp"
#include "packer/kit/word.hpp"
#include "packer/recipes/characters.hpp"

namespace shell_art {

namespace {

using namespace pack;

// Scene positions are written out in pixels against this size: 805, used for whatever stands in
// the middle, is half of 1610. Changing the width means moving those by hand.
constexpr double kScreenW = 1610, kScreenH = 1023;
constexpr int kFps = 30;

// The studio's name, a letter at a time, each in a category colour.
constexpr std::string_view kStudio = "Lirasena";
// Indexed side by side with kStudio, so it needs at least one colour per letter. A ninth letter
// without a ninth colour would read past the end.
constexpr std::array<Rgb, 8> kLetterColours{palette::mengenal, palette::belajar, palette::mengaji,
                                            palette::bermain,  palette::lagu,    palette::mengenal,
                                            palette::belajar,  palette::mengaji};

// The outline grows with the letter, so the name keeps its look at any size: 230 gives an outline
// of 13.8, 220 gives 13.2.
WordStyle letter_style(Rgb colour, double size) {
    return {.font = "font/ravo.otf",
            .size = size,
            .fill = colour,
            .outline = palette::white,
            .outline_width = size * 0.06};
}

// The letters of the name as sprites side by side, centred on `centre`; their pictures are
// made under `dir` when `make` is set. Returns the sprites in reading order.
std::vector<SceneNode> name_letters(const std::string& dir, Point centre, double size, bool make) {
    // Two passes are needed: the left edge of the first letter depends on the total width, which
    // is known only once every letter is measured.
    std::vector<double> widths;
    double total = 0;
    for (size_t i = 0; i < kStudio.size(); ++i) {
        auto s = measure_word(std::string(1, kStudio[i]), letter_style(kLetterColours[i], size));
        widths.push_back(s.width * 0.86);  // the outlines overlap a little
        total += widths.back();
    }
    std::vector<SceneNode> out;
    // From here x is the left edge of the current letter's slot. The sprite goes at the slot's
    // middle, anchored at its bottom centre, so all letters stand on the line centre.y.
    double x = centre.x - total / 2;
    for (size_t i = 0; i < kStudio.size(); ++i) {
        std::string text(1, kStudio[i]);
        std::optional<Make> m;
        if (make) m = word(text, letter_style(kLetterColours[i], size));
        // The animations find these sprites by the names letter0, letter1 and so on, so the names
        // must stay in step with the tracks in opening and splash.
        out.push_back(sprite("letter" + std::to_string(i),
                             dir + "/letter_" + std::to_string(i) + ".png", std::move(m),
                             {x + widths[i] / 2, centre.y}, {0.5, 0}));
        x += widths[i];
    }
    return out;
}

// Searches the scene's top-level nodes only, not the children inside a holder, and returns the
// first match. Call it after the nodes are added; a name that is not there stops the recipe with
// an error.
Point position_of(const Scene& scene, const std::string& name) {
    for (auto& n : scene.nodes)
        if (n.name == name) return n.pos;
    throw Error("the scene has no " + name);
}

void opening(Pack& pack) {
    Scene scene{kScreenW, kScreenH, kFps};
    scene.nodes.push_back(sprite("mark", "opening/mark.png",
                                 svg_picture("shell/opening/mark.svg", 300, 300), {805, 660}));
    for (auto& l : name_letters("opening", {805, 200}, 230, true)) scene.nodes.push_back(l);
    for (int i = 0; i < 4; ++i) {
        static constexpr std::array<Point, 4> at{{{620, 760}, {990, 770}, {1240, 520}, {360, 460}}};
        // The four sparkles share one picture file, so only the first carries the instructions for
        // making it.
        auto s = sprite(
            "spark" + std::to_string(i), "opening/sparkle.png",
            i == 0 ? std::optional<Make>(icon_picture("noto:sparkles", 90, 90)) : std::nullopt,
            at[i]);
        // Starts at nothing, so that no sparkle shows before its own track makes it grow.
        s.scale = {0, 0};
        scene.nodes.push_back(s);
    }

    Animation a{"loading", 5.0 * kFps};
    // An easing named on a key shapes the way from that key to the next, which is why the closing
    // keys have none. The 150 here is the animation's full length, 5 seconds at 30 frames.
    a.track("mark", "scale")
        .key(0, 0, "back_out")
        .key(22, 1, "sine_in_out")
        .key(70, 1.06, "sine_in_out")
        .key(110, 1, "sine_in_out")
        .key(150, 1);
    a.track("mark", "rotation")
        .key(0, -120, "cubic_out")
        .key(26, 0)
        .key(100, 0, "sine_in_out")
        .key(112, 12, "sine_in_out")
        .key(124, 0);
    for (size_t i = 0; i < kStudio.size(); ++i) {
        std::string n = "letter" + std::to_string(i);
        // Letters follow one another by 5 frames when falling and by 3 when hopping. The first
        // falls from 20 to 40 and hops from 100 to 112; the last falls from 55 to 75 and hops from
        // 121 to 133, inside the 150 frames.
        double start = 20 + 5 * i, hop = 100 + 3 * i;
        Point rest = position_of(scene, "letter" + std::to_string(i));
        a.track(n, "position")
            .key(0, Point{rest.x, rest.y + 420})
            .key(start, Point{rest.x, rest.y + 420}, "bounce_out")
            .key(start + 20, rest)
            .key(hop, rest, "quad_out")
            .key(hop + 6, Point{rest.x, rest.y + 40}, "quad_in")
            .key(hop + 12, rest);
        // Each letter waits 420 above its place, so it is kept invisible until its fall begins and
        // then fades in over 4 frames.
        a.track(n, "opacity").key(0, 0).key(start, 0).key(start + 4, 255);
        a.track(n, "scale").key(0, 0.4).key(start, 0.4, "back_out").key(start + 14, 1);
    }
    for (int i = 0; i < 4; ++i) {
        // The sparkles begin at 60, 74, 88 and 102. Each lasts 26 frames, so the next one opens
        // while the last is still shrinking, and the fourth is gone by 128.
        double t = 60 + 14 * i;
        a.track("spark" + std::to_string(i), "scale")
            .key(0, 0)
            .key(t, 0, "back_out")
            .key(t + 10, 1, "sine_in")
            .key(t + 26, 0);
        a.track("spark" + std::to_string(i), "rotation").key(t, -30).key(t + 26, 30);
    }
    // The scene takes a copy, so every track has to be in place before this line.
    scene.animations.push_back(a);
    animation(pack, "opening/opening.csb", scene);
    pack.add("sfx/voice/lorimba.mp3",
             tune("shell/lorimba.score", {.peak_db = -1.5, .fade_out = 0.5}));
}

// The tracks keyed here close at frame 120 looking as they did at 0, so the scene can repeat
// without a jump. Keep that when changing a first or last key.
void splash(Pack& pack) {
    Scene scene{kScreenW, kScreenH, kFps};
    const double n = 4.0 * kFps;
    // Adds one decoration to the scene. The size matters only when a picture is made; a node that
    // shares one takes it as it is, as cloud2 and cloud3 do with cloud0's.
    auto decor = [&](const char* name, const char* icon, Point pos, double side, bool make = true) {
        // Without `make`, `icon` names the node whose picture this one shares.
        std::string path = std::string("splash_paud/") + (make ? name : icon) + ".png";
        std::optional<Make> m;
        if (make) m = icon_picture(icon, int(side), int(side));
        scene.nodes.push_back(sprite(name, path, std::move(m), pos));
    };
    scene.nodes.push_back(sprite("rainbow", "splash_paud/rainbow.png",
                                 svg_picture("shell/splash/rainbow.svg", 1000, 520), {805, 200},
                                 {0.5, 0}));
    decor("sun", "noto:sun", {1340, 800}, 180);
    decor("cloud0", "noto:cloud", {330, 790}, 190);
    decor("cloud2", "cloud0", {340, 250}, 190, false);
    decor("cloud3", "cloud0", {1270, 250}, 190, false);
    decor("cloud1", "noto:cloud", {1090, 860}, 150);
    decor("balloon0", "noto:balloon", {190, 600}, 150);
    decor("balloon1", "noto:balloon", {650, 820}, 110);
    scene.nodes.push_back(sprite("hill", "splash_paud/hill.png",
                                 svg_picture("shell/splash/hill.svg", 1900, 300), {805, 0},
                                 {0.5, 0}));
    for (auto& l : name_letters("splash_paud", {805, 400}, 220, true)) scene.nodes.push_back(l);
    decor("star0", "noto:star", {470, 680}, 70);
    decor("star1", "noto:glowing-star", {1160, 690}, 80);
    decor("star2", "noto:star", {805, 800}, 60);

    // The prefixes given to the trees are given again to the idle movements below, together with
    // the same looks, so that the tracks match the nodes' names.
    auto looks = characters();
    auto boy = character_tree("boy_", "char/28", looks[28], {250, 150}, false);
    auto girl = character_tree("girl_", "char/29", looks[29], {1360, 150}, false);
    scene.nodes.push_back(boy);
    scene.nodes.push_back(girl);

    Animation a{"loading", n};
    character_idle(a, "boy_", looks[28], 3);
    character_idle(a, "girl_", looks[29], 8);
    a.track("sun", "rotation").key(0, -8, "sine_in_out").key(n / 2, 8, "sine_in_out").key(n, -8);
    a.track("sun", "scale")
        .key(0, 1, "sine_in_out")
        .key(n / 4, 1.06, "sine_in_out")
        .key(n / 2, 1, "sine_in_out")
        .key(3 * n / 4, 1.06, "sine_in_out")
        .key(n, 1);
    // The first and last points of the cloud and balloon tracks repeat the positions given to
    // decor above. Move a decoration in both places, or it will jump to the old spot when the
    // animation plays.
    a.track("cloud0", "position")
        .key(0, Point{330, 790}, "sine_in_out")
        .key(n / 2, Point{380, 790}, "sine_in_out")
        .key(n, Point{330, 790});
    a.track("cloud1", "position")
        .key(0, Point{1090, 860}, "sine_in_out")
        .key(n / 2, Point{1040, 860}, "sine_in_out")
        .key(n, Point{1090, 860});
    a.track("balloon0", "position")
        .key(0, Point{190, 600}, "sine_in_out")
        .key(n / 2, Point{190, 640}, "sine_in_out")
        .key(n, Point{190, 600});
    a.track("balloon0", "rotation")
        .key(0, -6, "sine_in_out")
        .key(n / 2, 6, "sine_in_out")
        .key(n, -6);
    a.track("balloon1", "position")
        .key(0, Point{650, 820}, "sine_in_out")
        .key(n / 2, Point{650, 790}, "sine_in_out")
        .key(n, Point{650, 820});
    a.track("rainbow", "scale").key(0, 1, "sine_in_out").key(n / 2, 1.03, "sine_in_out").key(n, 1);
    for (int i = 0; i < 3; ++i) {
        // Spreads the three twinkles over the loop: they start at 6, 46 and 86, and the last ends
        // at 106, before the closing key at 120.
        double t = 6 + n * i / 3;
        std::string s = "star" + std::to_string(i);
        a.track(s, "scale")
            .key(0, 1)
            .key(t, 1, "sine_in_out")
            .key(t + 10, 1.35, "sine_in_out")
            .key(t + 20, 1)
            .key(n, 1);
        // 72 degrees is a fifth of a turn, which lays a five-pointed star back onto itself, so
        // ending at 72 looks the same as starting at 0.
        a.track(s, "rotation").key(0, 0).key(t, 0, "sine_in_out").key(t + 20, 72).key(n, 72);
    }
    // The title hops letter by letter, as if sung.
    for (size_t i = 0; i < kStudio.size(); ++i) {
        Point rest = position_of(scene, "letter" + std::to_string(i));
        // The first letter hops from 8 to 30 and the last from 43 to 65, leaving the name at rest
        // for the remainder of the loop.
        double t = 8 + 5 * i;
        a.track("letter" + std::to_string(i), "position")
            .key(0, rest)
            .key(t, rest, "quad_out")
            .key(t + 8, Point{rest.x, rest.y + 36}, "bounce_out")
            .key(t + 22, rest)
            .key(n, rest);
    }
    scene.animations.push_back(a);
    animation(pack, "splash_paud/splash.csb", scene);
}

// The shop's capsules, one colour a kind: rangers, professions, heroes.
constexpr std::array<Rgb, 3> kCapsules{palette::gentle_red, palette::belajar,
                                       palette::sunny.darker(0.05)};
// Two halves of 170 make 340, but the capsule is 330 high, so they overlap by 10 where the band
// closes over the dome.
constexpr double kHalfW = 300, kHalfH = 170, kCapsuleH = 330;

// The drawings are painted in two reds, a main one and a shade. Both are swapped, the shade for a
// darker form of the same colour, so one pair of drawings serves every kind.
Layer capsule_half(const char* svg, Rgb colour, Box box) {
    Layer l = svg_layer(std::string("shell/gacha/") + svg + ".svg", box);
    l.recolour = {{"#e53935", colour}, {"#b52a27", colour.darker(0.22)}};
    return l;
}

// Shakes harder and harder, squashes, pops: the halves fly apart and light bursts out.
Animation capsule_opening(int kind) {
    // The frame at which the capsule bursts. The halves, flash, rays and sparks are all timed from
    // it, but the shake and squash before it use fixed frames up to 54, so an earlier pop needs
    // those moved too.
    constexpr double kPop = 58;
    Animation a{"gacha" + std::to_string(kind), 3.5 * kFps};
    // Apart from its name, this is all that differs between the kinds: a single key at the start
    // puts the bottom half's coloured picture in place.
    a.track("bottom", "picture").key_picture(0, "Gacha/bottom_" + std::to_string(kind) + ".png");
    // Held by reference so that the keys land in the animation's own track and not in a copy.
    auto& shake = a.track("capsule", "rotation");
    // The swings change side every 6 frames and widen by 1.2 degrees: -7.2 at frame 6, 8.4 at 12,
    // up to -14.4 at 42, then back upright at 48.
    for (int i = 0; i <= 7; ++i)
        shake.key(6.0 * i, i == 0 ? 0 : (i % 2 ? -1 : 1) * (6 + 1.2 * i), "sine_in_out");
    shake.key(48, 0);
    a.track("capsule", "scale")
        .key(0, Point{1, 1})
        .key(42, Point{1, 1}, "quad_in")
        .key(50, Point{1.12, 0.88}, "quad_out")
        .key(54, Point{0.95, 1.08}, "quad_in_out")
        .key(kPop, Point{1, 1});
    // The resting points of both halves are the same as those of the sprites in gacha, measured
    // inside the capsule's 300 by 330 holder. They have to change together.
    a.track("top", "position")
        .key(0, Point{150, 245})
        .key(kPop, Point{150, 245}, "cubic_out")
        .key(kPop + 18, Point{250, 520});
    a.track("top", "rotation").key(kPop, 0, "cubic_out").key(kPop + 18, 40);
    a.track("top", "opacity").key(kPop + 4, 255).key(kPop + 24, 0);
    a.track("bottom", "position")
        .key(0, Point{150, 85})
        .key(kPop, Point{150, 85}, "cubic_in")
        .key(kPop + 20, Point{90, -160});
    a.track("bottom", "rotation").key(kPop, 0).key(kPop + 20, -25);
    a.track("bottom", "opacity").key(kPop + 4, 255).key(kPop + 22, 0);
    // The flash starts two frames before the pop, to hide the moment the halves part. At 3.2 times
    // its 200 pixels it reaches 640, wider than the 600 scene.
    a.track("flash", "scale").key(0, 0).key(kPop - 2, 0, "cubic_out").key(kPop + 8, 3.2);
    a.track("flash", "opacity").key(kPop - 2, 255).key(kPop + 16, 0);
    a.track("rays", "scale").key(0, 0).key(kPop, 0, "back_out").key(kPop + 16, 1.1);
    a.track("rays", "rotation").key(kPop, 0).key(a.length, 50);
    a.track("rays", "opacity").key(kPop, 0).key(kPop + 6, 240).key(a.length, 170);
    for (int i = 0; i < 8; ++i) {
        std::string n = "spark" + std::to_string(i);
        // Eight directions, 45 degrees apart and turned a little off the axes. Even sparks leave
        // at the pop and fly 250; odd ones, the stars, leave 4 frames later and fly 190. Spark 0
        // ends near (539, 374). The last fade ends at 102, within the 105 frames.
        double angle = i * M_PI / 4 + 0.3, reach = i % 2 ? 190 : 250, t = kPop + (i % 2) * 4;
        Point out{300 + reach * std::cos(angle), 300 + reach * std::sin(angle)};
        a.track(n, "position").key(t, Point{300, 300}, "cubic_out").key(t + 20, out);
        a.track(n, "scale").key(0, 0).key(t, 0, "back_out").key(t + 8, 1.1).key(t + 34, 0.5);
        a.track(n, "opacity").key(t + 18, 255).key(t + 40, 0);
        a.track(n, "rotation").key(t, 0).key(t + 40, i % 2 ? 120 : -120);
    }
    return a;
}

void gacha(Pack& pack) {
    // The clear dome is drawn first, so that the band of the coloured half covers its edge.
    for (size_t k = 0; k < kCapsules.size(); ++k) {
        Rgb c = kCapsules[k];
        std::string i = std::to_string(k);
        // The closed capsule as one still picture for each colour. Here y runs downwards, so the
        // bottom half starts at 330 - 170 = 160; in the scene below y runs upwards.
        pack.add(
            "Gacha/" + i + ".png",
            picture(int(kHalfW), int(kCapsuleH),
                    {capsule_half("capsule_top", c, {0, 0, kHalfW, kHalfH}),
                     capsule_half("capsule_bottom", c, {0, kCapsuleH - kHalfH, kHalfW, kHalfH})}));
        pack.add("Gacha/bottom_" + i + ".png",
                 picture(int(kHalfW), int(kHalfH),
                         {capsule_half("capsule_bottom", c, {0, 0, kHalfW, kHalfH})}));
    }
    Scene scene{600, 600, kFps};
    auto rays =
        sprite("rays", "Gacha/rays.png", svg_picture("shell/gacha/rays.svg", 600, 600), {300, 300});
    rays.scale = {0, 0};
    scene.nodes.push_back(rays);
    // Both halves sit in one holder, so the shake and squash move them as a single body, about its
    // centre because of the anchor, while each can still fly off by itself.
    SceneNode capsule = holder("capsule", {300, 300}, {kHalfW, kCapsuleH});
    capsule.anchor = Point{0.5, 0.5};
    capsule.children.push_back(
        sprite("top", "Gacha/top.png",
               svg_picture("shell/gacha/capsule_top.svg", int(kHalfW), int(kHalfH)), {150, 245}));
    // Carries no instructions for a picture, since the loop above has already added all the
    // coloured bottoms. Kind 0 is only the starting one, replaced by each animation's picture
    // track.
    capsule.children.push_back(sprite("bottom", "Gacha/bottom_0.png", std::nullopt, {150, 85}));
    scene.nodes.push_back(capsule);
    auto flash = sprite("flash", "Gacha/flash.png", svg_picture("shell/gacha/flash.svg", 200, 200),
                        {300, 300});
    flash.scale = {0, 0};
    scene.nodes.push_back(flash);
    for (int i = 0; i < 8; ++i) {
        bool star = i % 2;
        std::optional<Make> m;
        // Sparks 0 and 1 make the sparkle and the star; the other six reuse those two files.
        if (i < 2) m = icon_picture(star ? "noto:glowing-star" : "noto:sparkles", 90, 90);
        auto s = sprite("spark" + std::to_string(i), star ? "Gacha/star.png" : "Gacha/sparkle.png",
                        std::move(m), {300, 300});
        s.scale = {0, 0};
        scene.nodes.push_back(s);
    }
    // One animation for each colour in kCapsules, named gacha0 to gacha2. A further colour needs
    // this count raised as well.
    for (int k = 0; k < 3; ++k) scene.animations.push_back(capsule_opening(k));
    animation(pack, "Gacha/gacha.csb", scene);
}

}  // namespace

// The scenes above are private to this source file through the unnamed namespace; these three thin
// functions are what other code can link to.
void shell_anim_opening(Pack& pack) { opening(pack); }
void shell_anim_splash(Pack& pack) { splash(pack); }
void shell_anim_gacha(Pack& pack) { gacha(pack); }

}  // namespace shell_art

// The three scenes share only the pack and write under different folders, so none relies on
// another having run first.
PACK_RECIPE(shell_anim) {
    shell_art::shell_anim_opening(pack);
    shell_art::shell_anim_splash(pack);
    shell_art::shell_anim_gacha(pack);
}
