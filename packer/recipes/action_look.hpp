// What the action games' art shares: a game's background from the play look with its own
// ornaments, a bar to carry a number, and the round buttons of the game frame.
#pragma once

#include <string>
#include <vector>

#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/ui.hpp"

namespace pack::action {

// 2300 x 1023, so that it covers 20:9 and 4:3 when centred.
inline constexpr int kBgW = 2300, kBgH = 1023;
// The design screen's 1610 x 1023 sits in the middle of a background.
inline constexpr double kScreenLeft = (kBgW - 1610) / 2.0;

// An icon at a centre (background coordinates, y down as Cairo draws), turned a little.
inline Layer icon_at(const std::string& icon, double cx, double cy, double side, double rotate = 0,
                     double opacity = 1) {
    Layer l = icon_layer(icon, {cx - side / 2, cy - side / 2, side, side}, opacity);
    l.rotate = rotate;
    return l;
}

// A cream bar with an icon at its left end: scores and counters sit on it.
inline Make counter_bar(int w, int h, const std::string& icon, Rgb rim = palette::sunny) {
    Drawing d(w, h);
    d.tile({0, 0, double(w), h - 8.0}, (h - 8) / 2.0, rim);
    d.tile({6, 5, w - 12.0, h - 20.0}, (h - 20) / 2.0, palette::cream);
    if (!icon.empty()) d.icon(icon, {4, 2, h - 8.0, h - 8.0});
    return d.make();
}

// The plate beside a score: a pill whose icon sits at its right end, next to the digits.
inline Make score_plate(int w, int h, const std::string& icon) {
    Drawing d(w, h);
    d.tile({0, 0, double(w), h - 8.0}, (h - 8) / 2.0, palette::sunny);
    d.tile({6, 5, w - 12.0, h - 20.0}, (h - 20) / 2.0, palette::cream);
    d.icon(icon, {w - h + 4.0, 2, h - 8.0, h - 8.0});
    d.icon("noto:sparkles", {10, 8, h - 30.0, h - 30.0});
    return d.make();
}

}  // namespace pack::action
