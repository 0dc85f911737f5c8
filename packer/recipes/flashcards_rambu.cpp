// The traffic-sign cards: 49 signs and lights drawn as Indonesian signs are (a red ring with
// a slash for what is forbidden, a yellow diamond for a warning, a blue disc for what is
// required, a blue plate for information), their spoken names, the five group buttons.
// Figures on the signs are game-icons' one-colour shapes; arrows, roads and letters are ours.
#include <cmath>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "catalog/flashcards.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/drawn.hpp"
#include "packer/kit/icons.hpp"

namespace {

using namespace pack;

// On a card slot 940 wide the sign stands left of its name; in the strip one sign a tile.
constexpr int kSize = 270;
constexpr Rgb red{214, 40, 40}, yellow{255, 204, 0}, blue{21, 96, 189}, white{255, 255, 255},
    black{34, 34, 34}, green{40, 180, 80}, amber{255, 170, 0}, grey{70, 74, 82};

std::string hex(Rgb c) {
    char s[8];
    std::snprintf(s, sizeof s, "#%02x%02x%02x", c.r, c.g, c.b);
    return s;
}
std::string num(double v) { return std::to_string(v); }

// A sign drawn on the 400 grid, with the icons it borrows for the credits.
struct Sign {
    std::string body;
    std::vector<std::string> icons;
    Sign& operator+=(const Sign& o) {
        body += o.body;
        icons.insert(icons.end(), o.icons.begin(), o.icons.end());
        return *this;
    }
};
Sign operator+(Sign a, const Sign& b) { return a += b; }
Sign svg(std::string body) { return {std::move(body), {}}; }

// A one-colour icon placed in a box of the grid, mirrored when asked.
Sign icon(const std::string& name, Rgb colour, double x, double y, double w, double h,
          bool mirror = false) {
    std::string doc = icon_svg("game-icons:" + name, colour);
    doc = std::regex_replace(doc, std::regex("width=\"[^\"]*\" height=\"[^\"]*\""),
                             "x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) +
                                 "\" height=\"" + num(h) + "\"",
                             std::regex_constants::format_first_only);
    if (mirror)
        doc = "<g transform='translate(" + num(2 * x + w) + " 0) scale(-1 1)'>" + doc + "</g>";
    return {doc, {"game-icons:" + name}};
}

// A thick line of the sign's ink with round ends.
Sign stroke(const std::string& d, Rgb c, double width) {
    return svg("<path d='" + d + "' fill='none' stroke='" + hex(c) + "' stroke-width='" +
               num(width) + "' stroke-linecap='round' stroke-linejoin='round'/>");
}
Sign fill(const std::string& d, Rgb c) {
    return svg("<path d='" + d + "' fill='" + hex(c) + "'/>");
}

// An arrow along `d` with its head at (x, y) pointing towards `degrees` (0 up, clockwise).
Sign arrow(const std::string& d, double x, double y, double degrees, Rgb c, double width = 34) {
    const std::string head = "M0 -48 L42 8 L-42 8 Z";
    return stroke(d, c, width) +
           svg("<path d='" + head + "' fill='" + hex(c) + "' transform='translate(" + num(x) + " " +
               num(y) + ") rotate(" + num(degrees) + ")'/>");
}

// Letters of the signs as strokes, each in a box 60 wide and 100 high from (x, t).
std::string letter_p(double x, double t, double s = 1) {
    return "M" + num(x) + " " + num(t + 100 * s) + " L" + num(x) + " " + num(t) + " L" +
           num(x + 28 * s) + " " + num(t) + " C" + num(x + 66 * s) + " " + num(t) + " " +
           num(x + 66 * s) + " " + num(t + 54 * s) + " " + num(x + 28 * s) + " " + num(t + 54 * s) +
           " L" + num(x) + " " + num(t + 54 * s);
}
std::string letter_s(double x, double t, double s = 1) {
    auto p = [&](double dx, double dy) { return num(x + dx * s) + " " + num(t + dy * s); };
    return "M" + p(56, 14) + " C" + p(40, -4) + " " + p(4, -2) + " " + p(4, 26) + " C" + p(4, 50) +
           " " + p(58, 46) + " " + p(58, 74) + " C" + p(58, 104) + " " + p(14, 106) + " " +
           p(2, 86);
}
std::string letter_h(double x, double t, double s = 1) {
    auto p = [&](double dx, double dy) { return num(x + dx * s) + " " + num(t + dy * s); };
    return "M" + p(0, 0) + " L" + p(0, 100) + " M" + p(60, 0) + " L" + p(60, 100) + " M" +
           p(0, 50) + " L" + p(60, 50);
}

// ---- The five kinds of plate

// White disc in a red ring; the slash, when there is one, over the figure.
Sign prohibition(const Sign& figure, bool slash = true) {
    Sign s = svg(shaded_path("face", ellipse_path(200, 200, 168, 168), {250, 250, 250}));
    s += figure;
    if (slash) s += stroke("M86 86 L314 314", red, 32);
    s += svg("<g fill-rule='evenodd'>" +
             shaded_path("ring",
                         ellipse_path(200, 200, 190, 190) + " " + ellipse_path(200, 200, 150, 150),
                         red) +
             "</g>");
    return s;
}
// A yellow diamond with a black edge.
Sign warning(const Sign& figure) {
    const std::string outer =
        "M200 8 Q210 8 218 16 L384 182 Q392 200 384 218 L218 384 Q200 392 "
        "182 384 L16 218 Q8 200 16 182 L182 16 Q190 8 200 8 Z";
    return svg(fill(outer, black).body +
               shaded_path("face", "M200 34 L366 200 L200 366 L34 200 Z", yellow)) +
           figure;
}
// A blue disc with a thin white edge; its figures are white.
Sign mandatory(const Sign& figure) {
    return svg(fill(ellipse_path(200, 200, 190, 190), white).body +
               shaded_path("face", ellipse_path(200, 200, 180, 180), blue)) +
           figure;
}
// A blue plate; services stand on a white panel in it.
Sign information(const Sign& figure, bool panel = false) {
    Sign s = svg(
        fill("M40 20 H360 Q380 20 380 40 V360 Q380 380 360 380 H40 Q20 380 20 360 V40 Q20 20 40 "
             "20 Z",
             white)
            .body +
        shaded_path("face",
                    "M44 30 H356 Q370 30 370 44 V356 Q370 370 356 370 H44 Q30 370 30 356 "
                    "V44 Q30 30 44 30 Z",
                    blue));
    if (panel)
        s += fill(
            "M80 70 H320 Q330 70 330 80 V320 Q330 330 320 330 H80 Q70 330 70 320 V80 "
            "Q70 70 80 70 Z",
            white);
    return s + figure;
}
// A traffic light with one lamp lit: 0 red, 1 amber, 2 green.
Sign light(int lit, double x = 200, double y = 200, double scale = 1) {
    const Rgb colours[3] = {red, amber, green};
    std::string body = "<g transform='translate(" + num(x) + " " + num(y) + ") scale(" +
                       num(scale) + ")'>" +
                       shaded_path("housing" + num(lit) + num(x),
                                   "M-78 -185 H78 Q98 -185 98 -165 V165 "
                                   "Q98 185 78 185 H-78 Q-98 185 -98 165 "
                                   "V-165 Q-98 -185 -78 -185 Z",
                                   grey);
    for (int k = 0; k < 3; ++k) {
        const double cy = -118 + 118 * k;
        const bool on = lit < 0 || k == lit;
        const Rgb c = on ? colours[k] : colours[k].darker(0.65);
        if (on && lit >= 0)
            body += "<circle cx='0' cy='" + num(cy) + "' r='72' fill='" + hex(colours[k]) +
                    "' opacity='0.35'/>";
        body += "<circle cx='0' cy='" + num(cy) + "' r='52' fill='" + hex(c) + "'/>";
        if (on) body += shine(-16, cy - 18, 18, 12, 0.55);
    }
    return svg(body + "</g>");
}

// ---- Roads and arrows drawn in the sign's ink

Sign narrowing(bool left, bool right, Rgb c) {
    Sign s;
    s += stroke(left ? "M150 320 L150 230 L180 180 L180 90" : "M150 320 L150 90", c, 22);
    s += stroke(right ? "M250 320 L250 230 L220 180 L220 90" : "M250 320 L250 90", c, 22);
    return s;
}
Sign round_arrows(Rgb c) {
    Sign s;
    for (int k = 0; k < 3; ++k) {
        const double a0 = k * 120 + 20, a1 = a0 + 85;
        auto at = [](double deg, double r) {
            const double rad = deg * 3.14159265 / 180;
            return std::pair{200 + r * std::sin(rad), 200 - r * std::cos(rad)};
        };
        auto [x0, y0] = at(a0, 92);
        auto [x1, y1] = at(a1, 92);
        s += arrow("M" + num(x0) + " " + num(y0) + " A92 92 0 0 1 " + num(x1) + " " + num(y1), x1,
                   y1, a1 + 90, c, 26);
    }
    return s;
}
Sign u_turn(Rgb c) {
    return arrow("M250 310 L250 170 A50 50 0 0 0 150 170 L150 250", 150, 270, 180, c);
}

// The icons leave room round their figures: these are sized by the figure, about a centre.
Sign car(Rgb c, double cx, double cy, double w) {
    return icon("city-car", c, cx - 0.7 * w, cy - 0.7 * w, 1.4 * w, 1.4 * w);
}
Sign walker(Rgb c, double cx, double cy, double h) {
    return icon("walk", c, cx - 0.8 * h, cy - 0.8 * h, 1.6 * h, 1.6 * h);
}

std::vector<Sign> prohibition_signs() {
    auto slashed = [](const Sign& f) { return prohibition(f); };
    // A red octagon with STOP in white.
    Sign stop = svg(fill(polygon_path(8, 200, 200, 192, 22.5), white).body +
                    shaded_path("face", polygon_path(8, 200, 200, 178, 22.5), red));
    stop += stroke(letter_s(62, 152, 0.9) + " M136 152 L190 152 M163 152 L163 242", white, 20);
    stop +=
        svg("<ellipse cx='236' cy='197' rx='24' ry='45' fill='none' stroke='#ffffff' "
            "stroke-width='20'/>");
    stop += stroke(letter_p(282, 152, 0.9), white, 20);
    return {
        stop,
        slashed(stroke(letter_p(168, 130, 1.3), black, 30)),
        slashed(arrow("M180 300 L180 200 Q180 170 210 170 L250 170", 270, 170, 90, black)),
        slashed(u_turn(black)),
        prohibition(fill("M70 170 H330 V230 H70 Z", white), false) +
            svg("<g fill-rule='evenodd'>" +
                shaded_path("disc", ellipse_path(200, 200, 190, 190) + " M70 170 V230 H330 V170 Z",
                            red) +
                "</g>"),
        prohibition(car(black, 145, 200, 105) + car(red, 255, 200, 105)),
        slashed(car(black, 200, 200, 200)),
        slashed(icon("scooter", black, 100, 100, 200, 200)),
        slashed(icon("dutch-bike", black, 95, 95, 210, 210)),
        slashed(walker(black, 200, 200, 190)),
        slashed(stroke(letter_s(160, 125, 1.4), black, 30)),
        slashed(icon("trumpet", black, 100, 100, 200, 200)),
    };
}

std::vector<Sign> warning_signs() {
    const Rgb k = black;
    // The chevron board is a yellow oblong of its own, not a diamond.
    Sign chevrons =
        svg(fill("M20 110 H380 Q390 110 390 120 V280 Q390 290 380 290 H20 Q10 290 10 280 V120 Q10 "
                 "110 20 110 Z",
                 k)
                .body +
            shaded_path("face", "M28 126 H372 V274 H28 Z", yellow));
    for (int i = 0; i < 3; ++i)
        chevrons += fill("M" + num(70 + 95 * i) + " 140 L" + num(130 + 95 * i) + " 200 L" +
                             num(70 + 95 * i) + " 260 L" + num(110 + 95 * i) + " 260 L" +
                             num(170 + 95 * i) + " 200 L" + num(110 + 95 * i) + " 140 Z",
                         k);
    Sign crossing = walker(k, 200, 175, 130);
    for (int i = 0; i < 4; ++i)
        crossing += fill("M" + num(120 + 42 * i) + " 262 h26 v40 h-26 Z", k);
    return {
        warning(narrowing(true, false, k)),
        warning(arrow("M230 300 L230 170 L160 170", 140, 170, 270, k)),
        warning(icon("falling-rocks", k, 110, 110, 180, 180, true)),
        warning(crossing),
        warning(round_arrows(k)),
        warning(icon("steam-locomotive", k, 110, 120, 180, 160)),
        warning(walker(k, 165, 195, 140) + walker(k, 245, 220, 100)),
        chevrons,
        warning(light(-1, 200, 200, 0.5)),
        warning(arrow("M165 290 L165 150", 165, 130, 0, k, 26) +
                arrow("M235 110 L235 250", 235, 270, 180, k, 26)),
        warning(fill("M110 280 L290 280 L290 150 Z", k) + car(k, 175, 185, 85)),
        warning(icon("mining", k, 115, 110, 170, 170)),
        warning(fill("M110 280 L290 280 L110 150 Z", k) + car(k, 225, 185, 85)),
        warning(narrowing(true, true, k)),
        warning(arrow("M190 310 L190 260 Q250 230 190 195 Q130 160 190 130 L200 125", 215, 118, 60,
                      k, 26)),
        warning(car(k, 200, 170, 130) +
                stroke("M150 250 q20 -20 0 -40 M250 250 q-20 -20 0 -40 M175 300 q25 -25 0 -50 "
                       "M225 300 q-25 -25 0 -50",
                       k, 10)),
        warning(icon("airplane", k, 115, 115, 170, 170)),
    };
}

std::vector<Sign> mandatory_signs() {
    const Rgb w = white;
    return {
        mandatory(arrow("M270 130 L160 240", 140, 260, 225, w)),
        mandatory(round_arrows(w)),
        mandatory(walker(w, 200, 200, 190)),
        mandatory(arrow("M200 320 L200 130", 200, 110, 0, w)),
        mandatory(arrow("M240 310 L240 200 Q240 170 210 170 L160 170", 140, 170, 270, w)),
        mandatory(arrow("M160 310 L160 200 Q160 170 190 170 L240 170", 260, 170, 90, w)),
        mandatory(arrow("M130 130 L240 240", 260, 260, 135, w)),
    };
}

std::vector<Sign> information_signs() {
    const Rgb w = white, k = black;
    auto service = [](const Sign& f) { return information(f, true); };
    // A mosque: a dome with a crescent between two minarets.
    Sign mosque = fill("M110 300 H290 V230 H110 Z", k) +
                  fill("M130 232 Q130 150 200 130 Q270 150 270 232 Z", green) +
                  fill(
                      "M92 300 H112 V150 L102 120 L92 150 Z M288 300 H308 V150 L298 120 L288 150 "
                      "Z",
                      k) +
                  fill("M200 90 A18 18 0 1 0 214 118 A14 14 0 1 1 200 90 Z", green) +
                  fill("M186 300 V262 Q200 244 214 262 V300 Z", white);
    return {
        service(icon("bed", k, 100, 110, 200, 180)),
        information(u_turn(w)),
        information(arrow("M200 320 L200 130", 200, 110, 0, w)),
        information(arrow("M80 200 L290 200", 310, 200, 90, w)),
        service(icon("bus", k, 110, 100, 180, 200)),
        information(stroke(letter_p(150, 110, 1.8), w, 40)),
        service(icon("rotary-phone", k, 110, 110, 180, 180)),
        service(icon("gas-pump", k, 115, 100, 170, 200)),
        service(mosque),
        information(stroke(letter_h(140, 110, 1.8) + " M140 110 V290", w, 40)),
    };
}

Make made(const Sign& sign) {
    Make make = drawn(svg_document(sign.body), kSize, kSize);
    for (const auto& name : sign.icons) make.sources.push_back(icon_source(name));
    return make;
}

// A group button: a rounded panel with a darker lip and a small sign of its group; the chosen
// one lit in the topic's colour.
Make group_button(int g, bool chosen) {
    const Sign badges[5] = {
        prohibition(Sign{}, true),
        warning(Sign{}),
        mandatory(arrow("M200 300 L200 140", 200, 120, 0, white)),
        information(stroke(letter_p(150, 110, 1.8), white, 40)),
        light(0),
    };
    const Rgb face = chosen ? Rgb{255, 146, 43} : Rgb{255, 248, 231};
    std::string body = "<rect x='4' y='10' width='152' height='66' rx='22' fill='" +
                       hex(face.darker(0.25)) + "'/>" +
                       shaded_path("panel",
                                   "M26 4 H134 Q152 4 152 22 V52 Q152 70 134 70 H26 Q8 70 8 52 "
                                   "V22 Q8 4 26 4 Z",
                                   face) +
                       "<g transform='translate(52 9) scale(0.14)'>" + badges[g].body + "</g>";
    return drawn(svg_document(body, 160, 80), 160, 80);
}

}  // namespace

PACK_RECIPE(flashcards_rambu) {
    const std::vector<Sign> groups[5] = {prohibition_signs(),
                                         warning_signs(),
                                         mandatory_signs(),
                                         information_signs(),
                                         {light(2), light(1), light(0)}};
    for (int g = 0; g < 5; ++g) {
        const catalog::SignGroup& group = catalog::sign_groups[g];
        const std::string folder(group.folder);
        if (groups[g].size() != group.names.size()) {
            pack.fault("flashcards_rambu: " + std::to_string(groups[g].size()) + " signs for " +
                       std::to_string(group.names.size()) + " names of " + folder);
            continue;
        }
        // Pictures by their file number, which the lights count from green.
        for (size_t n = 0; n < groups[g].size(); ++n) {
            pack.add("rambu/" + folder + "/" + std::to_string(n) + ".png", made(groups[g][n]));
            // The memory game's material table names the card folder of other topics: there
            // the prohibition signs stand for all.
            if (g == 0)
                pack.add("rambu/belajar/objek/" + std::to_string(n) + ".png", made(groups[g][n]));
        }
        for (size_t i = 0; i < group.names.size(); ++i)
            pack.add("sfx/voice/rambu/" + folder + "/" + std::to_string(i) + ".mp3",
                     speech(std::string(group.names[i]), Language::indonesian));
        pack.add("rambu/bk_" + std::to_string(g) + ".png", group_button(g, false));
        pack.add("rambu/b_" + std::to_string(g) + ".png", group_button(g, true));
    }
}
