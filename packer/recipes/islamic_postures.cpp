// The pictures of the prayer guide and the ablution guide: a child in a white robe and a black
// cap on a green prayer mat, seen from the side, in each of the prayer's postures; the five
// prayers' chooser; and the twelve ablution steps told with the body part and water.
//
// Postures are drawn in a 420 square (the guide's box is 440); the body is thick rounded
// limbs between joints, so that each posture is only a list of points.
#include <cairo.h>

#include <cmath>

#include <string>

#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/ui.hpp"

namespace {

using namespace pack;

struct Pt {
    double x, y;
};

// Joints of one posture (y down, facing right): the body, then the arm. `turn` shows the
// face: 0 side on, 1 turned to the right shoulder, -1 to the left.
struct Body {
    Pt head, shoulder, hip, knee, ankle, toe;
};
struct Posture {
    const char* name;
    Body body;
    Pt elbow, hand;
    int turn = 0;
    bool hands_up = false;  // both palms raised: drawn as an open hand
};

constexpr Rgb robe{250, 250, 250}, robe_shade{214, 222, 230}, cap{55, 60, 72}, mat{46, 184, 122},
    mat_dark{31, 138, 90};

void limb(cairo_t* cr, std::initializer_list<Pt> pts, double width, Rgb colour) {
    set_colour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    bool first = true;
    for (Pt p : pts) {
        if (first)
            cairo_move_to(cr, p.x, p.y);
        else
            cairo_line_to(cr, p.x, p.y);
        first = false;
    }
    cairo_stroke(cr);
}

void disc(cairo_t* cr, Pt c, double r, Rgb colour) {
    cairo_arc(cr, c.x, c.y, r, 0, 2 * 3.14159265);
    set_colour(cr, colour);
    cairo_fill(cr);
}

void draw_posture(cairo_t* cr, const Posture& pose) {
    const Body& p = pose.body;
    // A soft backdrop, since the guide's box is left clear around the child.
    rounded_rect(cr, {4, 4, 412, 412}, 70);
    set_colour(cr, palette::cream, 0.92);
    cairo_fill(cr);
    // The mat.
    fill_rounded(cr, {30, 372, 360, 30}, 12, mat_dark);
    fill_rounded(cr, {30, 366, 360, 26}, 12, mat);
    // Leg and foot: trousers, then the bare foot.
    limb(cr, {p.hip, p.knee, p.ankle}, 58, robe_shade);
    limb(cr, {p.ankle, p.toe}, 26, palette::costume::skin);
    // The robe: the body from hip to shoulder, wide.
    limb(cr, {p.hip, p.shoulder}, 112, robe_shade);
    limb(cr, {p.hip, p.shoulder}, 100, robe);
    // Neck and head, with the cap on its crown and the face towards the front.
    Pt neck{(p.shoulder.x * 2 + p.head.x) / 3, (p.shoulder.y * 2 + p.head.y) / 3};
    limb(cr, {neck, p.head}, 32, palette::costume::skin);
    disc(cr, p.head, 42, palette::costume::skin);
    double dx = p.head.x - p.shoulder.x, dy = p.head.y - p.shoulder.y;
    double len = std::sqrt(dx * dx + dy * dy);
    double ux = dx / len, uy = dy / len;  // from the shoulder towards the crown
    Pt crown{p.head.x + ux * 26, p.head.y + uy * 26};
    cairo_save(cr);
    cairo_translate(cr, crown.x, crown.y);
    cairo_rotate(cr, std::atan2(uy, ux) + 3.14159265 / 2);
    // The cap covers the crown only, so that in prostration it stays clear of the mat.
    fill_rounded(cr, {-32, -18, 64, 32}, 12, cap);
    cairo_restore(cr);
    // The face: an eye and a smile on the side the child looks to.
    double fx = -uy, fy = ux;  // across the head, towards the front (right)
    if (fy < -0.2 || (p.head.y > p.shoulder.y + 20)) fx = -fx, fy = -fy;
    Pt eye, mouth;
    if (pose.turn == 0) {
        eye = {p.head.x + fx * 22 - ux * 2, p.head.y + fy * 22 - uy * 2};
        mouth = {p.head.x + fx * 24 - ux * 14, p.head.y + fy * 24 - uy * 14};
    } else {
        // Turned to a shoulder: both eyes show, shifted to that side.
        double x = p.head.x + pose.turn * 16;
        disc(cr, {x - 11, p.head.y + 2}, 5, palette::ink);
        eye = {x + 11, p.head.y + 2};
        mouth = {x, p.head.y + 14};
    }
    disc(cr, eye, 5, palette::ink);
    cairo_set_line_width(cr, 4);
    set_colour(cr, palette::ink);
    cairo_arc(cr, mouth.x, mouth.y, 7, 0.3, 2.8);
    cairo_stroke(cr);
    // The arm over the robe, and the hand.
    limb(cr, {p.shoulder, pose.elbow, pose.hand}, 40, robe_shade.darker(0.06));
    disc(cr, pose.hand, pose.hands_up ? 22 : 19, palette::costume::skin);
}

// Standing: head over shoulder over hip over ankle; sitting on the left foot; sitting on the
// floor with the left foot under the right leg, as in the last sitting.
// Standing and bowing share the same straight legs, hip to ankle 130, so that the legs keep
// their length when the back bends; in bowing the back is level at the hip's height.
constexpr Body kStanding{{206, 80}, {206, 146}, {206, 226}, {206, 292}, {206, 356}, {238, 360}};
constexpr Body kSitting{{204, 160}, {202, 222}, {186, 318}, {274, 344}, {176, 352}, {150, 356}};
constexpr Body kLastSitting{{204, 162}, {200, 224}, {176, 328}, {272, 346}, {214, 356}, {300, 360}};
constexpr Body kBowing{{330, 228}, {262, 226}, {176, 226}, {178, 292}, {176, 356}, {208, 360}};
// Prostrate: hips up, knees and toes on the mat, the head low with its crown forward, so that
// the forehead, between the cap and the face, rests on the mat.
constexpr Body kProstrate{{318, 326}, {262, 334}, {168, 262}, {206, 342}, {112, 354}, {92, 360}};

// clang-format off
const Posture postures[] = {
    {"berdiri",       kStanding,    {222, 208}, {240, 184}},
    {"niat_solat",    kStanding,    {212, 204}, {214, 250}},
    {"takbir",        kStanding,    {246, 160}, {240, 98}, 0, true},
    {"qunut",         kStanding,    {240, 200}, {276, 150}, 0, true},
    {"rukuk",         kBowing,      {232, 262}, {188, 290}},
    {"sujud",         kProstrate,   {276, 350}, {296, 362}},
    {"duduk",         kSitting,     {226, 276}, {262, 318}},
    {"tahiyat_awal",  kSitting,     {226, 276}, {270, 312}},
    {"tahiyat_akhir", kLastSitting, {226, 278}, {266, 320}},
    {"salam",         kLastSitting, {226, 278}, {266, 320}, 1},
    {"salam2",        kLastSitting, {226, 278}, {266, 320}, -1},
};
// clang-format on

Make posture_picture(const Posture& p) {
    Drawing d(420, 420);
    d.shape(std::string("posture ") + p.name + " v5", [p](cairo_t* cr) { draw_posture(cr, p); });
    return d.make();
}

// ---- The five prayers' chooser: a tile each, the sky of its hour and its name.
struct PrayerTile {
    const char* name;
    const char* sky;
    Rgb colour;
};
const PrayerTile prayer_tiles[] = {
    {"Subuh", "noto:sunrise", {255, 170, 120}},        {"Dzuhur", "noto:sun", {64, 170, 240}},
    {"Ashar", "noto:sun-behind-cloud", {255, 193, 7}}, {"Maghrib", "noto:sunset", {240, 110, 90}},
    {"Isya", "noto:crescent-moon", {80, 90, 170}},
};

WordStyle name_style() {
    WordStyle s;
    s.size = 52;
    s.fill = palette::white;
    s.outline = palette::ink;
    s.outline_width = 6;
    return s;
}

void chooser(Pack& pack) {
    // Five across at a fifth of the width each: at 4:3 a fifth is 273, so 250 wide keeps gaps
    // between them and the outer two on screen.
    for (size_t i = 0; i < std::size(prayer_tiles); ++i) {
        const auto& t = prayer_tiles[i];
        Drawing d(250, 330);
        d.tile({0, 0, 250, 308}, 50, t.colour);
        d.tile({15, 16, 220, 200}, 38, palette::cream);
        d.icon(t.sky, {45, 32, 160, 160});
        d.text(t.name, name_style(), {10, 222, 230, 80});
        pack.add("sholat/stage/" + std::to_string(i) + ".png", d.make());
    }
    Drawing title(720, 150);
    title.tile({0, 0, 720, 138}, 60, palette::mengaji);
    title.icon("noto:mosque", {24, 14, 110, 110});
    title.text("Ayo Shalat", name_style(), {150, 10, 540, 118});
    pack.add("sholat/stage/t.png", title.make());
}

// ---- Ablution: the part of the body that is washed, with water.
struct AblutionPicture {
    const char* main;
    const char* beside;      // water, or what goes with the step
    const char* word;        // "Kanan", "Kiri" or nothing
    const char* other = "";  // more water on the other side, where both sides are washed
    bool on_head = false;    // what goes with the step lies across the top of the head
};
const AblutionPicture ablution[] = {
    {"noto:palms-up-together-medium-skin-tone", "noto:droplet", ""},
    {"noto:mouth", "noto:droplet", ""},
    {"noto:nose-medium-skin-tone", "noto:droplet", ""},
    {"noto:folded-hands-medium-skin-tone", "noto:red-heart", ""},
    {"noto:child-medium-skin-tone", "noto:sweat-droplets", "", "noto:droplet"},
    {"noto:flexed-biceps-medium-skin-tone", "noto:droplet", "Kanan"},
    {"noto:flexed-biceps-medium-skin-tone", "noto:droplet", "Kiri"},
    {"noto:boy-medium-skin-tone", "noto:raised-back-of-hand-medium-skin-tone", "", "", true},
    {"noto:ear-medium-skin-tone", "noto:droplet", ""},
    {"noto:foot-medium-skin-tone", "noto:droplet", "Kanan"},
    {"noto:foot-medium-skin-tone", "noto:droplet", "Kiri"},
    {"noto:palms-up-together-medium-skin-tone", "noto:sparkles", ""},
};

void ablution_pictures(Pack& pack) {
    for (size_t i = 0; i < std::size(ablution); ++i) {
        const auto& a = ablution[i];
        Drawing d(380, 380);
        bool word = *a.word != '\0';
        d.icon(a.main, word ? Box{40, 20, 260, 260} : Box{40, 40, 280, 280});
        if (a.on_head) {
            // A wet hand wiping over the hair, fingers towards the brow.
            Layer hand = icon_layer(a.beside, {150, 0, 150, 150});
            hand.rotate = -70;
            d.layer(hand);
        } else {
            d.icon(a.beside, {250, 20, 110, 110});
        }
        if (*a.other != '\0') d.icon(a.other, {20, 110, 90, 90});
        if (word) {
            WordStyle s = name_style();
            s.fill = palette::mengaji;
            d.text(a.word, s, {40, 290, 300, 80});
        }
        pack.add("wudhu/" + std::to_string(i) + ".png", d.make());
    }
}

}  // namespace

PACK_RECIPE(islamic_postures) {
    for (const Posture& p : postures)
        pack.add(std::string("sholat/") + p.name + ".png", posture_picture(p));
    chooser(pack);
    ablution_pictures(pack);
}
