// The civics cards: each principle of Pancasila as its emblem on its shield colour beside the
// principle's text, and the spoken principle.
//
// The card frame is not drawn, so a card brings its own plate: 860 x 420 at scale 1, between
// the turns that stand 120 outside the frame's 940.
#include <string>
#include <vector>

#include "catalog/civics.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"

namespace {

using namespace pack;

constexpr Rgb kBlack{52, 48, 52}, kRed{214, 48, 49}, kShieldWhite{250, 248, 244};
constexpr Rgb kGold{246, 190, 40};

struct Emblem {
    Rgb shield;
    std::vector<Layer> layers;  // in the shield's 260 x 300 box
};

// The icon's layer is built first and its colour set afterwards, replacing whatever icon_layer
// left there.
Layer coloured_icon(std::string icon, Box box, Rgb colour) {
    Layer l = icon_layer(std::move(icon), box);
    l.colour = colour;
    return l;
}

// Order matters: entry i is drawn beside catalog::pancasila_principles[i], and the recipe reads
// entries 0 to 4, so a shorter list would be read past its end.
std::vector<Emblem> emblems() {
    return {
        {kBlack, {icon_layer("noto:star", {40, 50, 180, 180})}},
        {kRed, {icon_layer("noto:chains", {40, 50, 180, 180})}},
        {kShieldWhite, {icon_layer("noto:deciduous-tree", {30, 40, 200, 200})}},
        {kRed, {svg_layer("lessons/bull_head.svg", {30, 30, 200, 200})}},
        {kShieldWhite,
         {icon_layer("noto:sheaf-of-rice", {20, 60, 130, 170}),
          coloured_icon("game-icons:cotton-flower", {120, 70, 120, 120}, {120, 160, 110})}},
    };
}

// Sides run straight to half the height, then two mirrored curves meet at the bottom middle: for
// the box {44, 40, 260, 300} they bend from y 190 to the tip at (174, 340). The path is only laid
// down; the caller must fill it, which also clears it for the next shape.
void shield_path(cairo_t* cr, Box b) {
    cairo_move_to(cr, b.x, b.y);
    cairo_line_to(cr, b.x + b.w, b.y);
    cairo_line_to(cr, b.x + b.w, b.y + b.h * 0.5);
    cairo_curve_to(cr, b.x + b.w, b.y + b.h * 0.8, b.x + b.w * 0.7, b.y + b.h * 0.93, b.x + b.w / 2,
                   b.y + b.h);
    cairo_curve_to(cr, b.x + b.w * 0.3, b.y + b.h * 0.93, b.x, b.y + b.h * 0.8, b.x,
                   b.y + b.h * 0.5);
    cairo_close_path(cr);
}

Make card(int i, const Emblem& e) {
    const auto& p = catalog::pancasila_principles[i];
    Drawing d(860, 420);
    d.tile({0, 0, 860, 392}, 48, palette::cream);
    const Box shield{44, 40, 260, 300};
    d.shape("shield " + describe(e.shield), [shield, e](cairo_t* cr) {
        // The gold goes first, 10 larger on each side, so the shield painted over it leaves a rim.
        shield_path(cr, {shield.x - 10, shield.y - 10, shield.w + 20, shield.h + 20});
        set_colour(cr, kGold);
        cairo_fill(cr);
        shield_path(cr, shield);
        set_colour(cr, e.shield);
        cairo_fill(cr);
    });
    // Each layer is copied, since e is const, then moved from shield to card coordinates: the star
    // at (40, 50) lands at (84, 90).
    for (auto l : e.layers) {
        l.box.x += shield.x;
        l.box.y += shield.y;
        d.layer(l);
    }
    WordStyle heading{
        .size = 52, .fill = palette::mengaji, .outline = palette::white, .outline_width = 0};
    d.text("Sila ke-" + std::to_string(i + 1), heading, {340, 40, 480, 70});
    WordStyle text{.size = 46, .fill = palette::ink, .outline_width = 0, .max_width = 480};
    d.text(std::string(p.text), text, {340, 120, 480, 240});
    return d.make();
}

}  // namespace

PACK_RECIPE(lessons_pancasila) {
    auto all = emblems();
    for (int i = 0; i < 5; ++i) {
        pack.add("pancasila/belajar/objek/" + std::to_string(i) + ".png", card(i, all[i]));
        const auto& p = catalog::pancasila_principles[i];
        std::string said = "Sila " + std::string(p.ordinal) + ". " + std::string(p.text) + ".";
        // Only the spoken copy loses its slashes; card() passes the catalog's text to the drawing
        // with them still in.
        for (char& c : said)
            if (c == '/') c = ' ';
        pack.add("sfx/voice/pancasila/" + std::to_string(i) + ".mp3",
                 speech(said, Language::indonesian));
    }
}
