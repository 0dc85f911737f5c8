// The body: one drawing of a child facing us, made of its parts, serves everything. A card
// shows a close view of the drawing with its part glowing and the rest paled; the diagram
// shows the whole child with a coloured label for each part and a pointer from the label to the
// place the catalog says it touches; the four tabs show the whole child, the head, the trunk
// and the legs.
#include <cmath>
#include <string>
#include <vector>

#include "catalog/english_words.hpp"
#include "catalog/flashcards.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/canvas.hpp"
#include "packer/kit/card.hpp"
#include "packer/kit/drawn.hpp"
#include "packer/kit/ui.hpp"
#include "packer/kit/word.hpp"

namespace {

using namespace pack;

constexpr int kWidth = 330, kHeight = 470;  // the drawing, in the catalog's points
constexpr int kNone = -1;
constexpr int kEyes = 6, kBrows = 7, kEars = 5;

std::string num(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", v);
    return buffer;
}
// The catalog counts y up from the bottom; SVG down from the top.
std::string xy(double x, double y) { return num(x) + " " + num(kHeight - y); }

// A piece of the drawing: a filled path, or a stroke when `width` is set.
struct Piece {
    int part;  // the entry of the whole list it shows, or kNone
    std::string d;
    std::string colour;
    double width = 0;
};

std::string ellipse(double cx, double cy, double rx, double ry) {
    return ellipse_path(cx, kHeight - cy, rx, ry);
}
std::string line(std::initializer_list<std::pair<double, double>> points) {
    std::string d;
    for (auto [x, y] : points) d += (d.empty() ? "M" : " L") + xy(x, y);
    return d;
}

// The skin and hair of the medium tone the cards' pictures use.
const std::string skin = "#ba8d68", skin_shade = "#a37453", skin_light = "#c99c76",
                  hair = "#543930", hair_light = "#654236", shirt = "#46a6e6",
                  shirt_shade = "#2c7fc0", shorts = "#f2a33c", shorts_shade = "#d9822b",
                  mouth = "#7a2e2a";

// Back to front. Parts that come in pairs (eyes, brows, ears) glow together.
std::vector<Piece> pieces() {
    std::vector<Piece> p;
    // Legs, thighs above the knee and calves below, each leaning out a little and narrower
    // towards the foot, and the bare feet with their toes.
    for (double x : {135.0, 195.0}) {
        const bool right = x > 165;
        const double out = right ? 1 : -1;  // away from the body's middle
        p.push_back({right ? 14 : kNone,
                     "M" + xy(x - 21, 106) + " L" + xy(x + 21, 106) + " L" + xy(x + 18 + out, 60) +
                         " Q" + xy(x + out, 54) + " " + xy(x - 18 + out, 60) + " Z",
                     skin});
        p.push_back({right ? kNone : 15,
                     "M" + xy(x - 18 + out, 68) + " L" + xy(x + 18 + out, 68) + " Q" +
                         xy(x + 19 + out, 44) + " " + xy(x + 12, 20) + " L" + xy(x - 12, 20) +
                         " Q" + xy(x - 19 + out, 44) + " " + xy(x - 18 + out, 68) + " Z",
                     skin});
        const double fx = x + 6 * out;
        p.push_back({right ? 16 : kNone, ellipse(fx, 13, 29, 13), skin});
        p.push_back({right ? 16 : kNone, ellipse(fx, 8, 26, 6), skin_shade});
        for (int t = 0; t < 5; ++t) {
            const double tx = fx + out * (t * 9 - 16), ty = 5 + std::abs(t - 2) * 1.2;
            p.push_back({right ? 16 : kNone, ellipse(tx, ty, 5, 5), skin});
            p.push_back({right ? 16 : kNone, ellipse(tx, ty + 1.5, 2.5, 2), skin_light});
        }
    }
    // Shorts, with their waistband and the fold between the legs.
    p.push_back({kNone,
                 "M" + xy(108, 116) + " L" + xy(222, 116) + " Q" + xy(228, 100) + " " +
                     xy(228, 82) + " L" + xy(172, 80) + " L" + xy(165, 96) + " L" + xy(158, 80) +
                     " L" + xy(102, 82) + " Q" + xy(102, 100) + " " + xy(108, 116) + " Z",
                 shorts});
    p.push_back({kNone,
                 "M" + xy(108, 116) + " L" + xy(222, 116) + " L" + xy(223, 108) + " L" +
                     xy(107, 108) + " Z",
                 shorts_shade});
    p.push_back({kNone, line({{165, 106}, {165, 96}}), shorts_shade, 3});
    // Arms behind the shirt, each wider at the shoulder than at the wrist: the left hangs by
    // the side, the right reaches out a little.
    auto arm = [&](bool right) {
        auto m = [&](double v) { return right ? v : 330 - v; };
        return "M" + xy(m(216), 204) + " L" + xy(m(244), 204) + " L" + xy(m(259), 152) + " L" +
               xy(m(237), 146) + " Z";
    };
    p.push_back({kNone, arm(false), skin});
    p.push_back({13, arm(true), skin});
    // The hands: a palm, four fingers side by side and the thumb towards the body.
    for (bool right : {false, true}) {
        const int part = right ? 12 : kNone;
        const double cx = right ? 252 : 78, dir = right ? 1 : -1;
        p.push_back({part, ellipse(cx, 142, 17, 16), skin});
        for (int f = 0; f < 4; ++f) {
            const double fx = cx - dir * 10 + dir * f * 7, tip = 120 + std::abs(f - 1.5) * 3;
            p.push_back({part, line({{fx, 136}, {fx + dir * (f - 1.5) * 1.5, tip}}), skin, 8.5});
        }
        p.push_back({part, line({{cx - dir * 12, 146}, {cx - dir * 19, 136}}), skin, 9});
        p.push_back({part, line({{cx - dir * 7, 133}, {cx + dir * 10, 133}}), skin_shade, 2});
    }
    // The neck: its top follows the jaw, its sides curve in and flare into the shoulders, its
    // foot follows the collar; the chin's shadow lies across its top. The shirt goes over its
    // foot and the face over its top, so that only a glowing neck shows its whole shape.
    p.push_back({3,
                 "M" + xy(150, 241) + " Q" + xy(165, 235) + " " + xy(180, 241) + " Q" +
                     xy(178, 226) + " " + xy(187, 218) + " Q" + xy(165, 203) + " " + xy(143, 218) +
                     " Q" + xy(152, 226) + " " + xy(150, 241) + " Z",
                 skin});
    p.push_back({3,
                 "M" + xy(150, 241) + " Q" + xy(165, 235) + " " + xy(180, 241) + " Q" +
                     xy(179, 233) + " " + xy(178, 230) + " Q" + xy(165, 224) + " " + xy(152, 230) +
                     " Q" + xy(151, 233) + " " + xy(150, 241) + " Z",
                 skin_shade});
    // The T-shirt: short sleeves over the upper arms, shade down its left side and under
    // the sleeves, and a round collar.
    p.push_back({kNone,
                 "M" + xy(146, 220) + " Q" + xy(165, 206) + " " + xy(184, 220) + " L" +
                     xy(222, 214) + " Q" + xy(244, 210) + " " + xy(250, 194) + " L" + xy(226, 187) +
                     " L" + xy(224, 108) + " L" + xy(106, 108) + " L" + xy(104, 187) + " L" +
                     xy(80, 194) + " Q" + xy(86, 210) + " " + xy(108, 214) + " Z",
                 shirt});
    p.push_back({kNone,
                 "M" + xy(104.5, 186) + " L" + xy(106, 108) + " L" + xy(120, 108) + " Q" +
                     xy(114, 144) + " " + xy(118, 190) + " Z",
                 shirt_shade});
    p.push_back({kNone, line({{82, 194}, {104, 188}}), shirt_shade, 4});
    p.push_back({kNone, line({{248, 194}, {226, 188}}), shirt_shade, 4});
    p.push_back({kNone, line({{106, 110}, {224, 110}}), shirt_shade, 4});
    // The parts of the trunk, in the shirt's colour so that only a glowing one shows: the top
    // of the shoulders beside the neck, their round, the chest and the belly.
    for (bool right : {false, true}) {
        auto m = [&](double x) { return right ? 330 - x : x; };
        p.push_back({8,
                     "M" + xy(m(146), 219) + " L" + xy(m(110), 211) + " L" + xy(m(113), 203) +
                         " L" + xy(m(146), 209) + " Z",
                     shirt});
        p.push_back({9, ellipse(m(99), 196, 14, 13), shirt});
    }
    auto band = [](double bottom, double top) {
        return "M" + xy(116, top) + " L" + xy(214, top) + " L" + xy(214, bottom) + " L" +
               xy(116, bottom) + " Z";
    };
    p.push_back({10, band(160, 200), shirt});
    p.push_back({11, band(114, 154), shirt});
    p.push_back(
        {kNone, "M" + xy(150, 218) + " Q" + xy(165, 206) + " " + xy(180, 218), shirt_shade, 5});
    // The head: ears, face, cheeks, nose, mouth with teeth and tongue, eyes, brows, hair.
    for (double x : {52.0, 278.0}) {
        p.push_back({kEars, ellipse(x, 332, 18, 26), skin});
        p.push_back({kEars, ellipse(x, 332, 8, 14), skin_shade});
    }
    p.push_back({kNone, ellipse(165, 345, 112, 108), skin});
    for (double x : {96.0, 234.0}) p.push_back({kNone, ellipse(x, 310, 16, 10), "#c98571"});
    p.push_back({kNone, line({{160, 322}, {165, 316}, {170, 322}}), skin_shade, 5});
    const std::string smile = "M" + xy(126, 294) + " L" + xy(204, 294) + " Q" + xy(200, 256) + " " +
                              xy(165, 256) + " Q" + xy(130, 256) + " " + xy(126, 294) + " Z";
    p.push_back({4, smile, mouth});
    p.push_back({1,
                 "M" + xy(132, 293) + " L" + xy(198, 293) + " L" + xy(196, 284) + " L" +
                     xy(134, 284) + " Z",
                 "#ffffff"});
    p.push_back({2, ellipse(163, 266, 20, 9), "#f0757d"});
    for (double x : {125.0, 205.0}) {
        p.push_back({kEyes, ellipse(x, 350, 15, 18), "#ffffff"});
        p.push_back({kEyes, ellipse(x + 2, 348, 10, 11), "#3b2a20"});
        p.push_back({kEyes, ellipse(x + 6, 353, 3.5, 3.5), "#ffffff"});
        p.push_back({kBrows, line({{x - 20, 386}, {x, 394}, {x + 20, 388}}), hair, 9});
    }
    p.push_back({0,
                 "M" + xy(54, 352) + " Q" + xy(50, 470) + " " + xy(165, 470) + " Q" + xy(280, 470) +
                     " " + xy(276, 352) + " Q" + xy(262, 404) + " " + xy(232, 410) + " Q" +
                     xy(214, 392) + " " + xy(196, 412) + " Q" + xy(168, 396) + " " + xy(148, 414) +
                     " Q" + xy(116, 398) + " " + xy(96, 410) + " Q" + xy(66, 402) + " " +
                     xy(54, 352) + " Z",
                 hair});
    p.push_back({kNone, line({{88, 420}, {122, 446}, {168, 456}}), hair_light, 7});
    return p;
}

std::string draw_piece(const Piece& piece, const std::string& colour, double extra = 0) {
    if (piece.width > 0)
        return "<path d='" + piece.d + "' fill='none' stroke='" + colour + "' stroke-width='" +
               num(piece.width + extra) + "' stroke-linecap='round' stroke-linejoin='round'/>";
    std::string stroke = extra > 0 ? " stroke='" + colour + "' stroke-width='" + num(extra) +
                                         "' stroke-linejoin='round'"
                                   : "";
    return "<path d='" + piece.d + "' fill='" + colour + "'" + stroke + "/>";
}

// The whole child; with `glowing` one part glows in yellow over a paled rest.
std::string figure(int glowing = kNone) {
    const auto all = pieces();
    std::string out;
    for (const Piece& piece : all) out += draw_piece(piece, piece.colour);
    if (glowing == kNone) return out;
    out = "<g opacity='0.4'>" + out + "</g>";
    for (const Piece& piece : all)
        if (piece.part == glowing) out += draw_piece(piece, "#ffd23f", 14);
    for (const Piece& piece : all)
        if (piece.part == glowing) out += draw_piece(piece, piece.colour);
    return out;
}

// A square view of the drawing, `size` points wide, centred on (cx, cy).
std::string view(const std::string& drawing, double cx, double cy, double size, int out) {
    const double s = out / size;
    return "<g transform='scale(" + num(s) + ") translate(" + num(size / 2 - cx) + " " +
           num(size / 2 - (kHeight - cy)) + ")'>" + drawing + "</g>";
}

struct Close {
    double cx, cy, size;
};

// The cards. A part that has a picture of its own (a tooth, an ear, a hand) shows that; the
// others show a whole in the spotlight: a head for the hair and the brows, a bent leg for the
// thigh and the calf, a bare-chested child for the neck and the trunk's parts.
Make card(int e) {
    const std::string folder = "flashcards/tubuh/";
    const Box whole{20, 20, 360, 360};
    auto region = [&](const char* file, const char* part, Box box) {
        Layer l = svg_layer(folder + file, box);
        l.only = part;
        return l;
    };
    auto head = [&](const char* part) {
        return spotlight({icon_layer("noto:boy-medium-skin-tone", whole)},
                         region("head-parts.svg", part, whole));
    };
    auto leg = [&](const char* part) {
        return spotlight({icon_layer("noto:leg-medium-skin-tone", whole)},
                         region("leg-parts.svg", part, whole));
    };
    // The child seen closer for the smaller parts: `zoom` times, with (cx, cy) in the middle.
    auto bust = [&](const char* part, double cx, double cy, double zoom) {
        auto at = [&](Box b) {
            return Box{200 + (b.x - cx) * zoom, 200 + (b.y - cy) * zoom, b.w * zoom, b.h * zoom};
        };
        const Box all = at({0, 0, 400, 400});
        return spotlight({svg_layer(folder + "bust.svg", all),
                          icon_layer("noto:boy-medium-skin-tone", at({122, 8, 156, 156}))},
                         region("bust-parts.svg", part, all));
    };
    switch (e) {
        case 0:
            return head("rambut");
        case 1:
            return card_icon("noto:tooth");
        case 2:
            return card_icon("noto:tongue");
        case 3:
            return bust("leher", 200, 170, 1.6);
        case 4:
            return card_icon("noto:mouth");
        case 5:
            return card_icon("noto:ear-medium-skin-tone");
        case 6:
            return card_icon("noto:eye");
        case 7:
            return head("alis");
        case 8:
            return bust("pundak", 200, 215, 1.25);
        case 9:
            return bust("bahu", 200, 290, 0.95);  // the upper arms, lengan atas
        case 10:
            return bust("dada", 200, 262, 1.3);
        case 11:
            return bust("perut", 200, 300, 1.4);
        case 12:
            return card_icon("noto:hand-with-fingers-splayed-medium-skin-tone");
        case 13:
            return card_icon("noto:flexed-biceps-medium-skin-tone");
        case 14:
            return leg("paha");
        case 15:
            return leg("betis");
        default:
            return spotlight({icon_layer("noto:foot-medium-skin-tone", whole)},
                             region("foot-parts.svg", "jari_kaki", whole));
    }
}

const Rgb group_colours[3] = {{232, 80, 91}, {63, 143, 216}, {58, 170, 90}};

std::string hex(Rgb c) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.r, c.g, c.b);
    return buffer;
}

// A label's plate: wide enough for its name.
constexpr int kLabelHeight = 56;
int label_width(std::string_view name) {
    return std::max(110, static_cast<int>(name.size()) * 19 + 44);
}

struct Point {
    double x, y;
};

// Whether the segment from a to b runs through another part's label.
bool crosses_a_label(Point a, Point b, int own) {
    const auto& names = catalog::body_parts.names;
    for (int e = 0; e < static_cast<int>(names.size()); ++e) {
        if (e == own) continue;
        const auto& l = catalog::body_hotspots[e].label;
        const double hw = label_width(names[e]) / 2.0 + 4, hh = kLabelHeight / 2.0 + 4;
        for (int k = 0; k <= 100; ++k) {
            const double x = a.x + (b.x - a.x) * k / 100, y = a.y + (b.y - a.y) * k / 100;
            if (std::abs(x - l.x) < hw && std::abs(y - l.y) < hh) return true;
        }
    }
    return false;
}

// The pointer's course from its label's centre (hidden under the label) to the place it
// touches: straight, or first level with the label where straight would run through another.
std::vector<Point> course(int e) {
    const auto& h = catalog::body_hotspots[e];
    const Point l{h.label.x, h.label.y}, t{h.touches.x, h.touches.y};
    if (!crosses_a_label(l, t, e)) return {l, t};
    const Point knee{l.x + 0.75 * (t.x - l.x), l.y};
    return {l, knee, t};
}

// Only the pieces of one part, to test that a pointer ends on it.
std::string part_alone(int e) {
    std::string out;
    for (const Piece& piece : pieces())
        if (piece.part == e) out += draw_piece(piece, "#000000");
    return svg_document(out, kWidth, kHeight);
}

// A line along the course ending in a dot, in a picture centred on the pointer's place. A
// pointer whose end misses its part is a fault in the drawing or the catalog.
Make pointer(int e, Rgb colour) {
    const auto& h = catalog::body_hotspots[e];
    const auto points = course(e);
    double rx = 0, ry = 0;
    for (Point q : points) {
        rx = std::max(rx, std::abs(q.x - h.pointer.x) + 12);
        ry = std::max(ry, std::abs(q.y - h.pointer.y) + 12);
    }
    const int w = static_cast<int>(std::ceil(2 * rx)), ht = static_cast<int>(std::ceil(2 * ry));
    auto at = [&](Point q) {
        return Point{q.x - h.pointer.x + w / 2.0, h.pointer.y - q.y + ht / 2.0};
    };
    std::string d;
    for (Point q : points) d += (d.empty() ? "M" : " L") + num(at(q).x) + " " + num(at(q).y);
    const Point end = at(points.back());
    const std::string stroke = "' fill='none' stroke-linecap='round' stroke-linejoin='round'/>";
    const std::string document = svg_document(
        "<path d='" + d + "' stroke='#ffffff' stroke-width='9" + stroke + "<path d='" + d +
            "' stroke='" + hex(colour) + "' stroke-width='4" + stroke + "<circle cx='" +
            num(end.x) + "' cy='" + num(end.y) + "' r='8' fill='#ffffff'/><circle cx='" +
            num(end.x) + "' cy='" + num(end.y) + "' r='5.5' fill='" + hex(colour) + "'/>",
        w, ht);
    const Point t{h.touches.x, h.touches.y};
    return picture(
        w, ht, {},
        [document, w, ht, e, t](cairo_t* cr) {
            Canvas mask(kWidth, kHeight);
            draw_svg(mask.cr(), part_alone(e), {0, 0, kWidth, kHeight}, "body part");
            cairo_surface_t* s = cairo_get_target(mask.cr());
            cairo_surface_flush(s);
            const int x = static_cast<int>(t.x), y = kHeight - 1 - static_cast<int>(t.y);
            const auto* row = cairo_image_surface_get_data(s) +
                              static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(s);
            if (x < 0 || x >= kWidth || y < 0 || y >= kHeight || row[x * 4 + 3] < 128)
                throw Error("the pointer of " + std::string(catalog::body_parts.names[e]) +
                            " ends beside its part");
            draw_svg(cr, document, {0, 0, double(w), double(ht)}, "pointer");
        },
        document);
}

// A tab sticking out left of the diagram: the group's view of the child on a rounded tab.
Make tab(int t, bool selected) {
    static constexpr Close views[4] = {
        {165, 235, 480}, {165, 350, 260}, {165, 160, 150}, {165, 55, 120}};
    const Rgb face = selected ? palette::mengenal : Rgb{255, 236, 200};
    const std::string body =
        "<clipPath id='face'><rect x='0' y='0' width='150' height='90' rx='26'/></clipPath>"
        "<rect x='0' y='6' width='150' height='92' rx='26' fill='" +
        hex(face.darker(0.25)) + "'/><rect x='0' y='0' width='150' height='90' rx='26' fill='" +
        hex(face) + "'/><g clip-path='url(#face)'><g transform='translate(33 3)'>" +
        view(figure(), views[t].cx, views[t].cy, views[t].size, 84) + "</g></g>";
    return drawn(svg_document(body, 150, 98), 150, 98);
}

}  // namespace

PACK_RECIPE(flashcards_tubuh) {
    const auto& topic = catalog::body_parts;
    const std::string folder = "anggota_tubuh/", objects = folder + "belajar/objek/",
                      voices = "sfx/voice/" + folder;
    // A part's files within its group's folder: "anggota_tubuh/kepala/p_2.png".
    auto in_group = [&](const auto& group, const std::string& file) {
        return folder + std::string(group.folder) + "/" + file;
    };
    for (int e = 0; e < static_cast<int>(topic.names.size()); ++e) {
        const int g = catalog::body_group_of(e);
        const auto& group = catalog::body_groups[g];
        const std::string n = std::to_string(e), j = std::to_string(e - group.first),
                          card_png = n + ".png", voice = n + ".mp3";
        const std::string name(topic.names[e]), png = j + ".png";
        auto picture = card(e);
        pack.add(in_group(group, png), picture);
        pack.add(objects + card_png, picture);
        pack.add(in_group(group, "name/" + png), card_name(name));
        pack.add(voices + voice, speech(name, Language::indonesian));
        pack.add("sfx/voice/" + in_group(group, j + ".mp3"), speech(name, Language::indonesian));
        pack.add(in_group(group, "p_" + png), pointer(e, group_colours[g]));
        pack.add(in_group(group, "b_" + png),
                 badge(name, group_colours[g], label_width(name), kLabelHeight));
        // The English lesson's diagram labels its parts with the English names it speaks.
        const std::string english(
            catalog::english_category(0).cards[static_cast<size_t>(e)].english);
        pack.add(in_group(group, "b_en_" + png),
                 badge(english, group_colours[g], label_width(english), kLabelHeight));
    }
    pack.add(folder + "char.png", drawn(svg_document(figure(), kWidth, kHeight), kWidth, kHeight));
    // The diagram's panel: the child stands in its middle with room above the brow's label
    // and below the toes' label, so that no label hangs over its edge.
    pack.add(folder + "bar/bar.png",
             drawn(svg_document("<rect width='1240' height='540' rx='44' fill='#c7772b'/>"
                                "<rect width='1240' height='526' rx='44' fill='#fff3d9'/>",
                                1240, 540),
                   1240, 540));
    for (int t = 0; t < 4; ++t) {
        pack.add(folder + "bar/b_" + std::to_string(t) + ".png", tab(t, false));
        pack.add(folder + "bar/" + std::to_string(t) + ".png", tab(t, true));
    }
}
