// Letters: every letter small and capital in Andika, the face a child learns to read from; the
// picture of each letter's example word; the voices of the four words no other topic says; and
// the letter grid, the word bar and the grid's tile. The letters' own voices come with the
// shared spelling voices.
#include <cctype>
#include <cmath>
#include <string>

#include "catalog/flashcards.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/drawn.hpp"
#include "packer/kit/ui.hpp"
#include "packer/kit/word.hpp"

namespace {

using namespace pack;

constexpr Rgb letter_colours[] = {palette::gentle_red, palette::belajar, palette::mengaji,
                                  palette::mengenal,   palette::lagu,    palette::bermain};

std::string rect(double x, double y, double w, double h, double r, const char* fill) {
    char buf[200];
    std::snprintf(buf, sizeof buf,
                  "<rect x='%.0f' y='%.0f' width='%.0f' height='%.0f' rx='%.0f' fill='%s'/>", x, y,
                  w, h, r, fill);
    return buf;
}

std::string duku() {
    std::string body =
        "<path d='M200 40 C200 80 200 90 200 110' stroke='#6d8a3a' stroke-width='10'/>";
    const int at[7][2] = {{200, 150}, {140, 200}, {260, 200}, {200, 240},
                          {130, 280}, {270, 280}, {200, 320}};
    for (int k = 0; k < 7; ++k)
        body += shaded_path("d" + std::to_string(k), ellipse_path(at[k][0], at[k][1], 58, 56),
                            {214, 180, 110}) +
                shine(at[k][0] - 18, at[k][1] - 20, 14, 9, 0.4);
    return svg_document(body);
}
std::string table() {
    return svg_document(rect(80, 200, 30, 170, 8, "#8d5a2b") +
                        rect(290, 200, 30, 170, 8, "#8d5a2b") +
                        shaded_path("a", "M30 150 L370 150 L370 210 L30 210 Z", {196, 132, 72}) +
                        rect(30, 150, 340, 16, 6, "#e0a868"));
}
std::string wardrobe() {
    return svg_document(
        shaded_path("a", "M70 30 L330 30 L330 370 L70 370 Z", {176, 112, 60}) +
        rect(85, 45, 110, 310, 10, "#c98a4e") + rect(205, 45, 110, 310, 10, "#c98a4e") +
        rect(176, 180, 12, 40, 6, "#f2d27a") + rect(212, 180, 12, 40, 6, "#f2d27a") +
        rect(90, 368, 30, 20, 4, "#6e4322") + rect(280, 368, 30, 20, 4, "#6e4322"));
}
std::string oven() {
    return svg_document(shaded_path("a", "M40 70 L360 70 L360 350 L40 350 Z", {200, 204, 212}) +
                        rect(40, 70, 320, 60, 14, "#9aa0aa") +
                        rect(70, 160, 260, 160, 18, "#3a3f4a") +
                        rect(95, 185, 210, 110, 12, "#ff9a40") + shine(150, 205, 40, 12, 0.3) +
                        "<circle cx='90' cy='100' r='16' fill='#e8eaee'/>"
                        "<circle cx='150' cy='100' r='16' fill='#e8eaee'/>"
                        "<circle cx='310' cy='100' r='16' fill='#e8eaee'/>");
}
// A closed mushaf: green cover, gold frame and a plain ornament; no script is drawn on it.
std::string mushaf() {
    return svg_document(rect(70, 40, 270, 330, 20, "#e9dfc4") +
                        shaded_path("a", "M60 30 L330 30 L330 360 L60 360 Z", {30, 130, 80}) +
                        "<rect x='90' y='60' width='210' height='270' rx='10' fill='none' "
                        "stroke='#f2c94c' stroke-width='10'/>" +
                        shaded_path("b", polygon_path(8, 195, 195, 62, 22.5, 40), {242, 201, 76}) +
                        "<circle cx='195' cy='195' r='20' fill='#1e8a55'/>");
}
std::string vase() {
    return svg_document(
        shaded_path("a",
                    "M150 200 C90 240 100 340 150 370 L250 370 C300 340 310 240 250 200 "
                    "L240 170 L160 170 Z",
                    {70, 150, 230}) +
        rect(150, 160, 100, 22, 10, "#5a8fd8") + shine(160, 260, 16, 40, 0.35));
}
std::string xylophone() {
    const char* colours[6] = {"#e84850", "#ff8e28", "#ffc828", "#46b860", "#3484e8", "#965ad6"};
    std::string body = rect(40, 120, 320, 20, 8, "#8d5a2b") + rect(40, 280, 320, 20, 8, "#8d5a2b");
    for (int k = 0; k < 6; ++k) {
        double h = 230 - 22 * k;
        body += rect(52 + 52 * k, 210 - h / 2, 42, h, 10, colours[k]);
    }
    body +=
        "<path d='M300 40 L230 120' stroke='#b07a3e' stroke-width='10' stroke-linecap='round'/>"
        "<circle cx='300' cy='40' r='20' fill='#e84850'/>";
    return svg_document(body);
}

// The example word's picture: the same pick as the word's own topic where there is one.
Make word_picture(int i) {
    // 260: standing at (713, 291) on the card it keeps inside the card's top rim.
    auto icon = [](const char* name) { return icon_picture(name, 260, 260); };
    auto own = [](const std::string& svg) { return drawn(svg, 260, 260); };
    switch (i) {
        case 0:
            return icon("noto:red-apple");
        case 1:
            return icon("noto:closed-book");
        case 2:
            return icon("noto:cherries");
        case 3:
            return own(duku());
        case 4:
            return icon("noto:soft-ice-cream");
        case 5:
            return icon("noto:flamingo");
        case 6:
            return icon("noto:elephant");
        case 7:
            return icon("noto:tiger");
        case 8:
            return icon("noto:fish");
        case 9:
            return icon("noto:tangerine");
        case 10:
            return icon("noto:chair");
        case 11:
            return own(wardrobe());
        case 12:
            return own(table());
        case 13:
            return icon("noto:pineapple");
        case 14:
            return own(oven());
        case 15:
            return icon("noto:whale");
        case 16:
            return own(mushaf());
        case 17:
            return icon("noto:deer");
        case 18:
            return icon("noto:cow");
        case 19:
            return icon("noto:eggplant");
        case 20:
            return icon("noto:camel");
        case 21:
            return drawn(vase(), 260, 260, {icon_layer("noto:tulip", {78, 0, 104, 130})});
        case 22:
            return icon("noto:carrot");
        case 23:
            return own(xylophone());
        case 24:
            return icon("noto:yo-yo");
        default:
            return icon("noto:zebra");
    }
}

// A letter in Andika Bold, the pack's reading face, on a fixed baseline so that every letter
// sits alike and the descenders of g, j, p, q and y still fit.
std::string letter(const std::string& text, Rgb c) {
    auto hex = [](Rgb v) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "#%02x%02x%02x", v.r, v.g, v.b);
        return std::string(buf);
    };
    return svg_document(
        "<text x='180' y='262' text-anchor='middle' font-family='Andika' "
        "font-weight='bold' font-size='290' fill='" +
            hex(c) + "' stroke='" + hex(c.darker(palette::outline)) +
            "' stroke-width='14' stroke-linejoin='round' paint-order='stroke'>" + text + "</text>",
        360);
}

// The grid's background: a panel with a soft slot under each letter's tile.
std::string grid_background() {
    std::string slots;
    for (const auto& p : catalog::letter_grid)
        slots += rect(p.x - 58, 480 - p.y - 70, 116, 140, 22, "#ffffff");
    return svg_document(rect(0, 0, 1210, 480, 40, "#2b7fc0") +
                            rect(0, 0, 1210, 466, 40, "#40aaf0") + "<g opacity='0.85'>" + slots +
                            "</g>",
                        1210, 480);
}

}  // namespace

PACK_RECIPE(flashcards_huruf) {
    const auto& letters = catalog::letters.names;
    for (size_t i = 0; i < letters.size(); ++i) {
        const std::string n = std::to_string(i);
        const Rgb colour = letter_colours[i % std::size(letter_colours)];
        std::string capital(letters[i]);
        capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[0])));
        pack.add("huruf/belajar/objek/kecil/" + n + ".png",
                 drawn(letter(std::string(letters[i]), colour), 360, 360));
        pack.add("huruf/belajar/objek/besar/" + n + ".png",
                 drawn(letter(capital, colour), 360, 360));
        pack.add("huruf/belajar/objek/obj/" + n + ".png", word_picture(static_cast<int>(i)));
    }
    for (int i : {16, 21, 23, 24})
        pack.add("sfx/voice/huruf/obj/" + std::to_string(i) + ".mp3",
                 speech(std::string(catalog::letter_words[i].word), Language::indonesian));
    pack.add("huruf/belajar/bar.png", drawn(grid_background(), 1210, 480));
    // 360 wide at x 713 on the card: clear of its right rim, and room for "flamingo".
    pack.add("huruf/belajar/bar_name.png", panel(360, 100, palette::belajar));
    pack.add("huruf/belajar/bar_mini.png", panel(116, 140, palette::cream, 22));
}
