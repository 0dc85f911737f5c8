/*
 * Turns a costume description into a character in two forms: a tree of sprites that
 * character_idle() can move, and a flat list of layers for a still picture. Both take their
 * drawings from the same layer builders and their positions from the same Placement table, so a
 * change there shows in both. The tree gets its parts' stacking from z values and nesting, while
 * the still picture works out corners itself and depends on the order of its layers. The animation
 * finds its nodes by name, so it needs the prefix and the look the tree was built with.
 */
#include "packer/kit/character.hpp"

namespace pack {

namespace {

// The colours our part drawings are made in, replaced by a costume's.
constexpr const char* kMain = "#e53935";
constexpr const char* kMainShade = "#b52a27";
constexpr const char* kTrim = "#fdd835";
constexpr const char* kTrimShade = "#c9a722";
constexpr const char* kAccent = "#1e88e5";
// The skin tones are left out of part_layer's replacements, so they stay as drawn unless arm_layer
// swaps them for a glove.
constexpr const char* kSkin = "#d59a6a";
constexpr const char* kSkinShade = "#b97d50";
constexpr double kShade = 0.22;

// Both shade colours are derived from the part's own by the same factor, so a costume names just
// three colours and keeps its modelling.
Layer part_layer(const Part& p, Box box) {
    Layer l = svg_layer("shell/char/" + p.svg + ".svg", box);
    l.recolour = {{kMain, p.main},
                  {kMainShade, p.main.darker(kShade)},
                  {kTrim, p.trim},
                  {kTrimShade, p.trim.darker(kShade)},
                  {kAccent, p.accent}};
    return l;
}

// Where each part sits, in the character's own points (y up), as the engine places it.
struct Placement {
    // The anchor is a fraction of the size, counted from the bottom left, and is the point that
    // lands on pos and that the part turns about.
    Point size, anchor, pos;  // pos in the parent's box
};
constexpr Placement kLegs{{120, 135}, {0.5, 0}, {150, 0}};
// Spans x 75 to 225 and y 118 to 268, so it overlaps the top 17 points of the legs and hides the
// joint.
constexpr Placement kTorso{{150, 150}, {0.5, 0}, {150, 118}};
// Anchored at its top edge, so it hangs from the torso and swings from there.
constexpr Placement kCape{{190, 180}, {0.5, 1}, {75, 150}};  // in the torso
// The pivot is 16 points above the picture's bottom, about where a neck would be. In the
// character's points the head reaches from 244 to 444, just inside the height of 450.
constexpr Placement kHead{{200, 200}, {0.5, 0.08}, {75, 142}};
// The pivot is 110.5 of the 130 points up, so the arm swings from the shoulder.
constexpr Placement kArmLeft{{50, 130}, {0.5, 0.85}, {20, 122}};
constexpr Placement kArmRight{{50, 130}, {0.5, 0.85}, {130, 122}};
// Centred near the arm's lower end; as a child of the arm it follows the arm's rotation.
constexpr Placement kHeld{{84, 84}, {0.5, 0.5}, {25, 14}};  // in the left arm
// Unlike the placements above, measured from the torso picture's top left with y down. Its middle
// is at x 75, half the torso's width.
constexpr Box kEmblem{53, 40, 44, 44};                      // on the torso's chest badge

Box full(Point size) { return {0, 0, size.x, size.y}; }

// The face goes between the two lists, so the order here decides what it covers and what covers
// it.
std::vector<Layer> head_layers(const Look& look, Box box) {
    std::vector<Layer> layers;
    for (auto& p : look.head_back) layers.push_back(part_layer(p, box));
    layers.push_back(svg_layer("shell/char/face.svg", box));
    for (auto& p : look.head_front) layers.push_back(part_layer(p, box));
    return layers;
}

std::vector<Layer> torso_layers(const Look& look, Box box) {
    std::vector<Layer> layers{part_layer({"torso", look.body}, box)};
    for (auto& p : look.torso) layers.push_back(part_layer(p, box));
    if (!look.emblem.empty()) {
        // Converts from the torso's 150 points to the box at hand: 1 for the tree's picture, and
        // the character's scale for the still one.
        double k = box.w / kTorso.size.x;
        layers.push_back(icon_layer(look.emblem, {box.x + kEmblem.x * k, box.y + kEmblem.y * k,
                                                  kEmblem.w * k, kEmblem.h * k}));
    }
    return layers;
}

Layer arm_layer(const Look& look, Box box) {
    Layer l = part_layer({look.short_sleeves ? "arm_short" : "arm", look.sleeves}, box);
    if (look.gloves) {
        l.recolour.push_back({kSkin, look.glove});
        l.recolour.push_back({kSkinShade, look.glove.darker(kShade)});
    }
    return l;
}

Layer legs_layer(const Look& look, Box box) {
    // The shoes are passed as the part's trim, so they replace the yellow of the legs drawing.
    return part_layer({"legs", look.trousers, look.shoes}, box);
}

Layer cape_layer(const Look& look, Box box) { return part_layer({"cape", look.cape_colour}, box); }

SceneNode part_node(const std::string& name, const std::string& picture, std::optional<Make> make,
                    const Placement& p, int z = 0) {
    SceneNode n = sprite(name, picture, std::move(make), p.pos, p.anchor);
    n.z = z;
    return n;
}

}  // namespace

Make blink_picture() { return svg_picture("shell/char/blink.svg", 200, 200); }

SceneNode character_tree(const std::string& prefix, const std::string& dir, const Look& look,
                         Point pos, bool make) {
    // Without `make` the nodes still name their picture files but carry no recipe for them, which
    // lets several trees share one set of pictures.
    auto made = [make](Make m) { return make ? std::optional<Make>(std::move(m)) : std::nullopt; };
    SceneNode head = part_node(prefix + "head", dir + "/head.png",
                               made(picture(200, 200, head_layers(look, full(kHead.size)))), kHead);
    // Has no recipe here because its picture is shared between characters and comes from
    // blink_picture(). It starts hidden, and the idle loop's "visible" track shows it.
    SceneNode blink = sprite(prefix + "blink", kBlinkPicture, std::nullopt, {100, 100});
    blink.visible = false;
    head.children.push_back(blink);

    // One drawing serves both arms. The left node carries the recipe and the right one just names
    // the same file, so the picture is not given two recipes.
    Make arm = picture(50, 130, {arm_layer(look, full(kArmLeft.size))});
    SceneNode left = part_node(prefix + "arm_l", dir + "/arm.png", made(arm), kArmLeft, 1);
    if (!look.held.empty())
        left.children.push_back(part_node(prefix + "held", dir + "/held.png",
                                          made(icon_picture(look.held, 84, 84)), kHeld, 1));
    SceneNode right = part_node(prefix + "arm_r", dir + "/arm.png", std::nullopt, kArmRight, 1);

    SceneNode torso =
        part_node(prefix + "torso", dir + "/torso.png",
                  made(picture(150, 150, torso_layers(look, full(kTorso.size)))), kTorso);
    if (look.cape)
        torso.children.push_back(
            part_node(prefix + "cape", dir + "/cape.png",
                      made(picture(190, 180, {cape_layer(look, full(kCape.size))})), kCape, -1));
    // The arms and head are moved into the torso once their own children are attached, and being
    // nested there they follow its breathing.
    torso.children.push_back(std::move(left));
    torso.children.push_back(std::move(right));
    torso.children.push_back(std::move(head));

    SceneNode legs =
        part_node(prefix + "legs", dir + "/legs.png",
                  made(picture(120, 135, {legs_layer(look, full(kLegs.size))})), kLegs);
    // Shifts by half the width so that x 150, where legs and torso stand, falls on pos.x: a pos.x
    // of 500 puts the holder at 350.
    SceneNode body = holder(prefix + "body", {pos.x - kCharacterWidth / 2, pos.y},
                            {kCharacterWidth, kCharacterHeight});
    body.children.push_back(std::move(legs));
    body.children.push_back(std::move(torso));
    return body;
}

// Each track ends in the state it starts in, so the loop closes without a jump.
void character_idle(Animation& a, const std::string& prefix, const Look& look, int seed) {
    const double n = a.length;
    const double q = n / 4;
    a.track(prefix + "torso", "scale")
        .key(0, Point{1, 1}, "sine_in_out")
        .key(n / 2, Point{1.015, 1.035}, "sine_in_out")
        .key(n, Point{1, 1});
    // Odd and even seeds tilt the head to opposite sides first.
    double tilt = (seed % 2 ? 4 : -4);
    a.track(prefix + "head", "rotation")
        .key(0, 0, "sine_in_out")
        .key(q, tilt, "sine_in_out")
        .key(3 * q, -tilt, "sine_in_out")
        .key(n, 0);
    // Starts the blink between 30% and 80% of the loop: with 120 frames and seed 5 it is 36 + 65 %
    // 60 = 41. The eyes close twice for 4 frames, the last key coming 14 frames after the start,
    // so a length of at least 70 keeps it within the loop. A length below 2 would make the divisor
    // zero.
    double blink = 0.3 * n + (seed * 13) % static_cast<int>(0.5 * n);
    a.track(prefix + "blink", "visible")
        .key(0, 0)
        .key(blink, 1)
        .key(blink + 4, 0)
        .key(blink + 10, 1)
        .key(blink + 14, 0);
    // The wave: up, three swings, down, then a rest until the loop comes round.
    double w = 0.05 * n;
    // The fist is held nearer to upright and swings through 22 degrees, the open hand through 30.
    // At 120 frames w is 6: the arm is up at frame 18 and down again at 84.
    double up = look.fist ? -172 : -155, swing = look.fist ? -150 : -125;
    a.track(prefix + "arm_r", "rotation")
        .key(0, 0, "sine_in_out")
        .key(3 * w, up, "sine_in_out")
        .key(5 * w, swing, "sine_in_out")
        .key(7 * w, up, "sine_in_out")
        .key(9 * w, swing, "sine_in_out")
        .key(11 * w, up, "sine_in_out")
        .key(14 * w, 0);
    a.track(prefix + "arm_l", "rotation")
        .key(0, 0, "sine_in_out")
        .key(n / 2, 7, "sine_in_out")
        .key(n, 0);
    // The cape node exists only when the look has a cape, so its tracks depend on the same flag.
    if (look.cape) {
        a.track(prefix + "cape", "rotation")
            .key(0, 0, "sine_in_out")
            .key(q, 3, "sine_in_out")
            .key(3 * q, -3, "sine_in_out")
            .key(n, 0);
        a.track(prefix + "cape", "scale")
            .key(0, Point{1, 1}, "sine_in_out")
            .key(n / 2, Point{1.08, 1}, "sine_in_out")
            .key(n, Point{1, 1});
    }
}

// Scales to fit, centres sideways and stands the feet on the box's bottom edge. For a 150 by 300
// box at the origin k is 0.5, ox is 0 and oy is 300, which puts the legs at 45, 232.5 with size 60
// by 67.5.
std::vector<Layer> character_still(const Look& look, Box box) {
    double k = std::min(box.w / kCharacterWidth, box.h / kCharacterHeight);
    double ox = box.x + (box.w - kCharacterWidth * k) / 2, oy = box.y + box.h;
    // A part's box from its bottom-left corner in the character's points.
    auto at = [&](double x, double y, Point size) {
        // Flips the y axis: the parts count upwards from the feet, Cairo downwards, so the top
        // edge is found from y plus the height.
        return Box{ox + x * k, oy - (y + size.y) * k, size.x * k, size.y * k};
    };
    // Does for a resting character what the nesting does in the tree: parent corner plus pos, less
    // the anchor's share of the size. The torso gives (75, 118), and from it the head (50, 244).
    auto corner = [](const Placement& p, Point parent) {
        return Point{parent.x + p.pos.x - p.anchor.x * p.size.x,
                     parent.y + p.pos.y - p.anchor.y * p.size.y};
    };
    Point legs = corner(kLegs, {0, 0}), torso = corner(kTorso, {0, 0});
    Point cape = corner(kCape, torso), head = corner(kHead, torso);
    Point left = corner(kArmLeft, torso), right = corner(kArmRight, torso);
    // Measured from the left arm's corner, so `left` has to be worked out first.
    Point held = corner(kHeld, left);

    std::vector<Layer> layers;
    // There are no z values here, so the order of pushing is the stacking: the cape goes first to
    // lie behind, and the arms and the held thing go last to lie in front.
    if (look.cape) layers.push_back(cape_layer(look, at(cape.x, cape.y, kCape.size)));
    layers.push_back(legs_layer(look, at(legs.x, legs.y, kLegs.size)));
    for (auto& l : torso_layers(look, at(torso.x, torso.y, kTorso.size))) layers.push_back(l);
    for (auto& l : head_layers(look, at(head.x, head.y, kHead.size))) layers.push_back(l);
    layers.push_back(arm_layer(look, at(left.x, left.y, kArmLeft.size)));
    layers.push_back(arm_layer(look, at(right.x, right.y, kArmRight.size)));
    if (!look.held.empty()) layers.push_back(icon_layer(look.held, at(held.x, held.y, kHeld.size)));
    return layers;
}

}  // namespace pack
