// The characters: each an animated scene "char/i.csb" with its idle loop "gerak", built from
// parts; the chooser's still of each on a card, and the frame the hub stands them in.
#include <array>
#include <cmath>
#include <cstdio>

#include "packer/kit/animation.hpp"
#include "packer/kit/ui.hpp"
#include "packer/recipes/characters.hpp"

namespace shell_art {

namespace {

using namespace pack;
namespace c = palette::costume;

// One colour dresses the body, sleeves, trousers, suit and helmet alike, so rangers differ only by
// the argument. Gloves and shoes stay white for each of them, and `held` is left at its default.
Look ranger(Rgb colour) {
    Look l;
    l.body = l.sleeves = l.trousers = colour;
    l.torso = {{"suit_ranger", colour, c::gold}};
    l.head_front = {{"helmet_ranger", colour, c::white}};
    l.gloves = true;
    l.glove = c::white;
    l.shoes = c::white;
    l.fist = true;
    return l;
}

// The second colour does triple duty as cape, gloves and shoes, and is also passed to the suit
// part. The mask is derived from the suit, 0.25 darker, so it needs no argument of its own. In
// `head_front` the hair is listed before the mask.
Look hero(Rgb suit, Rgb cape, const char* emblem, const char* hair) {
    Look l;
    l.body = l.sleeves = l.trousers = suit;
    l.torso = {{"suit_hero", suit, cape}};
    l.head_front = {{hair}, {"mask_hero", suit.darker(0.25)}};
    l.gloves = true;
    l.glove = cape;
    l.shoes = cape;
    l.cape = true;
    l.cape_colour = cape;
    l.emblem = emblem;
    return l;
}

// A profession: its clothes, what it wears on its head and what it holds.
Look work(Rgb body, std::vector<Part> torso, std::vector<Part> head, Rgb trousers,
          const char* held) {
    // Sleeves start in the body's colour and shoes in black; a profession that differs, such as
    // the doctor or the nurse, changes those fields on the returned Look before it is added.
    Look l;
    l.body = l.sleeves = body;
    l.torso = std::move(torso);
    l.head_front = std::move(head);
    l.trousers = trousers;
    l.shoes = c::black;
    // A null `held` leaves the field at its default; the khaki uniform with the brown peaked cap
    // relies on this.
    if (held) l.held = held;
    return l;
}

// Position in this list is the character's number: entry i becomes "char/i.csb" and
// "varezozu/selection/i.png", and card_colour() picks by the same i. Inserting or reordering
// entries therefore renumbers the files and can shift characters across the colour bounds. The
// loops below index up to kCharacters - 1, so the list must hold at least that many.
std::vector<Look> table() {
    std::vector<Look> all;
    // Numbers 0 to 5.
    for (Rgb colour : {c::red, c::blue, c::yellow, c::green, c::pink, c::purple})
        all.push_back(ranger(colour));
    // Numbers 6 to 13: eight heroes.
    all.push_back(hero(c::blue, c::red, "noto:high-voltage", "hair_spiky"));
    all.push_back(hero(c::purple, c::gold, "noto:star", "hair_bun"));
    all.push_back(hero(c::orange, c::red, "noto:fire", "hair_spiky"));
    all.push_back(hero(c::teal, c::blue, "noto:snowflake", "hair_bun"));
    all.push_back(hero(c::yellow, c::orange, "noto:sun", "hair_short"));
    all.push_back(hero(c::navy, c::purple, "noto:crescent-moon", "hair_spiky"));
    all.push_back(hero(c::green, c::yellow, "noto:herb", "hair_short"));
    all.push_back(hero(c::pink, c::teal, "noto:rainbow", "hair_bun"));

    // Numbers 14 to 27, the professions, start here.
    Look doctor = work(c::blue.lighter(0.55),
                       {{"coat", c::white, c::white, c::blue}, {"tie", {}, {}, c::navy}},
                       {{"hair_short"}, {"head_mirror"}}, c::navy, "noto:stethoscope");
    // work() gave the sleeves the pale blue of the body; white makes them match the coat.
    doctor.sleeves = c::white;
    all.push_back(doctor);
    Look nurse = work(c::teal.lighter(0.35), {{"uniform", c::teal.lighter(0.35), c::white}},
                      {{"hair_bun"}, {"cap_nurse"}}, c::teal.lighter(0.35), "noto:thermometer");
    nurse.shoes = c::white;
    all.push_back(nurse);
    Look fire =
        work(c::navy, {{"stripes", c::navy, c::yellow}},
             {{"hair_short"}, {"helmet_fire", c::red, c::gold}}, c::navy, "noto:fire-extinguisher");
    fire.gloves = true;
    fire.glove = c::yellow;
    all.push_back(fire);
    all.push_back(work(c::khaki, {{"uniform", c::khaki, c::gold}},
                       {{"hair_short"}, {"cap_peak", c::brown, c::gold}}, c::brown, nullptr));
    Look teacher = work(c::green, {{"dress", c::green, c::gold}},
                        {{"hijab_front", c::purple, c::white}, {"glasses", c::brown}}, c::navy,
                        "noto:green-book");
    // The hijab comes in two parts, one behind the head and one in front, so both must keep the
    // same purple.
    teacher.head_back = {{"hijab_back", c::purple}};
    all.push_back(teacher);
    Look farmer = work(c::teal, {{"overalls", {}, c::denim, c::gold}},
                       {{"hair_short"}, {"hat_straw", c::red}}, c::denim, "noto:sheaf-of-rice");
    farmer.short_sleeves = true;
    all.push_back(farmer);
    all.push_back(work(c::white, {{"apron", {}, c::red, c::white}}, {{"hair_short"}, {"hat_chef"}},
                       c::black, "noto:cooking"));
    all.push_back(work(c::white, {{"uniform", c::white, c::gold}, {"tie", {}, {}, c::navy}},
                       {{"hair_short"}, {"cap_peak", c::navy, c::gold}}, c::navy, "noto:airplane"));
    Look astronaut = work(c::white, {{"spacesuit"}}, {{"hair_short"}, {"helmet_space", c::red}},
                          c::white, "noto:ringed-planet");
    astronaut.gloves = true;
    astronaut.glove = c::grey;
    astronaut.shoes = c::grey;
    all.push_back(astronaut);
    all.push_back(work(c::orange, {{"stripes", c::orange, c::grey.lighter(0.4)}},
                       {{"hair_short"}, {"hat_hard", {}, c::yellow}}, c::denim, "noto:hammer"));
    Look fisher = work(c::yellow, {{"overalls", {}, c::green, c::gold}},
                       {{"hair_short"}, {"hat_bucket", c::yellow, c::navy}}, c::green, "noto:fish");
    fisher.short_sleeves = true;
    all.push_back(fisher);
    all.push_back(work(c::white, {{"apron", {}, c::denim, c::red}},
                       {{"hair_short"}, {"beret", c::red}}, c::black, "noto:artist-palette"));
    all.push_back(work(c::blue, {{"overalls", {}, c::blue.darker(0.2), c::gold}},
                       {{"hair_short"}, {"cap_sport", c::red, c::white}}, c::blue.darker(0.2),
                       "noto:wrench"));
    all.push_back(work(c::orange, {{"uniform", c::orange, c::navy}},
                       {{"hair_short"}, {"cap_peak", c::orange, c::navy}}, c::navy,
                       "noto:envelope"));

    // Numbers 28 and 29, the two children, are filled in directly and hold nothing.
    Look boy;
    boy.body = boy.sleeves = c::blue;
    boy.torso = {{"shirt", {}, c::yellow, c::navy}};
    boy.head_front = {{"hair_short"}};
    boy.short_sleeves = true;
    boy.trousers = c::denim;
    boy.shoes = c::red;
    all.push_back(boy);
    Look girl;
    girl.body = girl.sleeves = c::teal;
    girl.torso = {{"dress", c::teal, c::pink}};
    girl.head_back = {{"hijab_back", c::pink}};
    girl.head_front = {{"hijab_front", c::pink, c::yellow}};
    girl.trousers = c::pink;
    girl.shoes = c::purple;
    all.push_back(girl);
    return all;
}

// A card's colour in the chooser: the kind of character it is.
Rgb card_colour(int i) {
    // The bounds are running totals of the groups in table(): 6 rangers, 6 + 8 = 14, 14 + 14 = 28.
    // So 13 is still a hero and 14 is the doctor. Adding to a group means moving its bound and the
    // ones after it.
    if (i < 6) return palette::bermain;
    if (i < 14) return palette::lagu;
    if (i < 28) return palette::belajar;
    return palette::mengaji;
}

// The feet stand this far above the scene's bottom edge. The hub stands the scene as low as
// 100 below its frame's centre and the change button's top lies 255 below it; the drawings
// are about 390 high, so the head still stays inside the frame.
constexpr double kFeetLift = 80;

void character_scenes(Pack& pack) {
    // Added once, outside the loop, because its path does not depend on the character.
    pack.add(kBlinkPicture, blink_picture());
    auto looks = shell_art::characters();
    for (int i = 0; i < kCharacters; ++i) {
        std::string dir = "char/" + std::to_string(i);
        Scene scene{kCharacterWidth, kCharacterHeight};
        scene.nodes.push_back(
            character_tree("", dir, looks[i], {kCharacterWidth / 2, kFeetLift}, /*make=*/true));
        Animation gerak{"gerak", 120};
        // The idle loop gets the same empty prefix and the same look as the tree above; keep the
        // two calls in step.
        character_idle(gerak, "", looks[i], i);
        // push_back stores a copy, so the tracks must be complete by now, and the scene must have
        // its animation before it is handed to the pack.
        scene.animations.push_back(gerak);
        animation(pack, dir + ".csb", scene);
    }
}

void chooser(Pack& pack) {
    constexpr int kW = 200, kH = 230;
    auto looks = shell_art::characters();
    for (int i = 0; i < kCharacters; ++i) {
        Rgb colour = card_colour(i).lighter(0.62);
        // The tile spans y 4 to 210 of 230, leaving room beneath it. The pale disc, centred at y
        // 95 with radius 72, covers y 23 to 167 behind the figure.
        auto card = [colour](cairo_t* cr) {
            draw_tile(cr, {4, 4, kW - 8, kH - 24}, 28, colour);
            set_colour(cr, palette::white, 0.6);
            cairo_arc(cr, kW / 2.0, 95, 72, 0, 2 * M_PI);
            cairo_fill(cr);
        };
        char params[32];
        // The text carries the colour, the one value the drawing captures, so cards of different
        // kinds get different text.
        std::snprintf(params, sizeof params, "card|%d,%d,%d", colour.r, colour.g, colour.b);
        // The figure's box is 160 x 192 from (20, 12), so it ends at y 204, just inside the tile's
        // lower edge at 210.
        pack.add(
            "varezozu/selection/" + std::to_string(i) + ".png",
            picture(kW, kH, character_still(looks[i], {20, 12, kW - 40, kH - 38}), card, params));
    }
    // Despite the 0 in its path this is not character 0: it is the one frame, added once after the
    // loop.
    pack.add("varezozu/char/0.png", panel(420, 560, palette::white.mix(palette::cream, 0.6), 48));
}

}  // namespace

std::span<const Look> characters() {
    // Built on the first call and kept until the program exits, so the returned span stays valid;
    // a plain local vector would leave it dangling.
    static const std::vector<Look> all = table();
    return all;
}

}  // namespace shell_art

PACK_RECIPE(shell_characters) {
    // Both functions live in an unnamed namespace inside shell_art, which qualified lookup sees
    // through. It also keeps this chooser() apart from the one in shell_look.cpp.
    shell_art::character_scenes(pack);
    shell_art::chooser(pack);
}
