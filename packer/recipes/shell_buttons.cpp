// The hub's five category buttons: a tall tile in the category's colour showing what the
// category holds, its name below, and a gentle loop "gerak". The plain tiles "m_i.png" give
// the buttons their touch area; the animated scenes "varezozu/NAME.csb" show on top.
#include <array>
#include <cmath>

#include "packer/kit/animation.hpp"
#include "packer/kit/fonts.hpp"
#include "packer/kit/ui.hpp"
#include "packer/kit/word.hpp"

namespace {

using namespace pack;

// The buttons are drawn 193 x 430 and shown at 175 wide. The hub lays five out from the
// button's width, 30 apart and 206 right of the middle: 193 would put the last one's right
// third off a 4:3 screen, 175 keeps the row inside it (x 460 to 1455 of 1487).
constexpr int kW = 193, kH = 430;
constexpr double kScale = 175.0 / kW;
constexpr int kShownW = 175, kShownH = 390;  // kW and kH at kScale
constexpr double kFaceH = 400;               // the lip takes the rest
constexpr Point kWindow{kW / 2.0, 282};      // the light disc the pictures stand on (y up)
constexpr double kWindowR = 84;
constexpr double kLoop = 90;  // 3 s at 30 frames a second

Make tile(Rgb colour) {
    auto draw = [colour](cairo_t* cr) {
        draw_tile(cr, {0, 0, double(kW), kFaceH}, 34, colour);
        cairo_arc(cr, kWindow.x, kH - kWindow.y, kWindowR + 8, 0, 2 * M_PI);
        set_colour(cr, colour.darker(0.12), 0.5);
        cairo_fill(cr);
        cairo_arc(cr, kWindow.x, kH - kWindow.y - 3, kWindowR, 0, 2 * M_PI);
        set_colour(cr, palette::white.mix(colour, 0.12));
        cairo_fill(cr);
    };
    auto shown = [draw](cairo_t* cr) {
        cairo_scale(cr, kScale, kScale);
        draw(cr);
    };
    char params[48];
    std::snprintf(params, sizeof params, "category_tile|%d,%d,%d|%d", colour.r, colour.g, colour.b,
                  kShownW);
    return picture(kShownW, kShownH, {}, shown, params);
}

// A toy block with a letter or digit on it.
Make block(const std::string& text, Rgb colour, int side) {
    WordStyle style{.font = "font/ravo.otf",
                    .size = side * 0.7,
                    .fill = palette::white,
                    .outline = colour.darker(palette::outline),
                    .outline_width = side * 0.05};
    auto draw = [=](cairo_t* cr) {
        double lip = std::round(side * 0.07);
        draw_tile(cr, {0, 0, double(side), side - lip}, side * 0.2, colour);
        draw_word(cr, text, style, {side * 0.08, 0, side * 0.84, side - lip});
    };
    char params[60];
    std::snprintf(params, sizeof params, "block|%s|%d,%d,%d", text.c_str(), colour.r, colour.g,
                  colour.b);
    Make m = picture(side, side, {}, draw, params);
    for (auto& f : fonts()) m.sources.push_back(f.source);
    return m;
}

struct Button {
    Scene scene{double(kW), double(kH), 30};
    Animation gerak{"gerak", kLoop};
    std::string dir;

    void icon(const std::string& name, const std::string& icon, Point pos, int side) {
        scene.nodes.push_back(
            sprite(name, dir + "/" + name + ".png", icon_picture(icon, side, side), pos));
    }
    // A one-colour shape coloured in.
    void shape(const std::string& name, const std::string& icon, Rgb colour, Point pos, int side) {
        Layer l = icon_layer(icon, {0, 0, double(side), double(side)});
        l.colour = colour;
        l.shadow = true;
        scene.nodes.push_back(
            sprite(name, dir + "/" + name + ".png", picture(side, side, {l}), pos));
    }
    void rock(const std::string& name, double degrees, double phase = 0) {
        gerak.track(name, "rotation")
            .key(0, -degrees * std::cos(phase), "sine_in_out")
            .key(kLoop / 2, degrees * std::cos(phase), "sine_in_out")
            .key(kLoop, -degrees * std::cos(phase));
    }
    void pulse(const std::string& name, double amount) {
        gerak.track(name, "scale")
            .key(0, 1, "sine_in_out")
            .key(kLoop / 2, 1 + amount, "sine_in_out")
            .key(kLoop, 1);
    }
    // Up and down once in the first half of the loop from `start` on, which is under half.
    void bob(const std::string& name, Point at, double rise, double start = 0) {
        auto& t = position_track(name);
        if (start > 0) t.key(0, at);
        t.key(start, at, "sine_in_out")
            .key(start + kLoop / 4, Point{at.x, at.y + rise}, "sine_in_out")
            .key(start + kLoop / 2, at);
        if (start + kLoop / 2 < kLoop) t.key(kLoop, at);
    }
    Track& position_track(const std::string& name) { return gerak.track(name, "position"); }
    // A note or a sparkle that rises and fades, then comes back.
    void float_up(const std::string& name, Point from, Point to, double start) {
        gerak.track(name, "position")
            .key(0, from)
            .key(start, from)
            .key(start + 44, to)
            .key(kLoop, to);
        gerak.track(name, "opacity")
            .key(0, 0)
            .key(start, 0)
            .key(start + 10, 255)
            .key(start + 32, 255)
            .key(start + 44, 0)
            .key(kLoop, 0);
    }
};

void mengenal(Button& b) {
    b.icon("cat", "noto:cat-face", {104, 292}, 104);
    b.icon("apple", "noto:red-apple", {52, 232}, 66);
    b.icon("butterfly", "noto:butterfly", {150, 348}, 56);
    b.rock("cat", 6);
    b.bob("apple", {52, 232}, 14, 20);
    b.gerak.track("butterfly", "scale")
        .key(0, Point{1, 1})
        .key(8, Point{0.45, 1})
        .key(16, Point{1, 1})
        .key(24, Point{0.45, 1})
        .key(32, Point{1, 1});
    b.bob("butterfly", {150, 348}, 12, 40);
}

void belajar(Button& b) {
    auto add_block = [&](const std::string& name, const char* text, Rgb colour, Point pos) {
        b.scene.nodes.push_back(
            sprite(name, b.dir + "/" + name + ".png", block(text, colour, 76), pos));
    };
    add_block("block_a", "A", palette::mengenal, {58, 238});
    add_block("block_b", "B", palette::mengaji, {136, 238});
    add_block("block_1", "1", palette::bermain, {97, 314});
    b.icon("pencil", "noto:pencil", {152, 350}, 52);
    b.gerak.track("block_1", "position")
        .key(0, Point{97, 314}, "quad_out")
        .key(12, Point{97, 342}, "quad_in")
        .key(24, Point{97, 314}, "bounce_out")
        .key(36, Point{97, 314});
    b.gerak.track("block_1", "rotation").key(0, 0).key(6, -8).key(18, 8).key(24, 0);
    b.rock("pencil", 10);
    b.bob("block_a", {58, 238}, 6, 30);
    b.bob("block_b", {136, 238}, 6, 44);
}

void mengaji(Button& b) {
    b.icon("mosque", "noto:mosque", {97, 278}, 124);
    b.icon("moon", "noto:crescent-moon", {152, 352}, 48);
    b.icon("star0", "noto:star", {44, 350}, 30);
    b.icon("star1", "noto:star", {34, 300}, 22);
    b.pulse("mosque", 0.04);
    b.rock("moon", 10);
    b.gerak.track("star0", "scale").key(0, 1).key(15, 0.5).key(30, 1).key(kLoop, 1);
    b.gerak.track("star1", "scale").key(0, 1).key(45, 1).key(60, 0.4).key(75, 1).key(kLoop, 1);
}

void bermain(Button& b) {
    b.icon("bear", "noto:teddy-bear", {82, 286}, 106);
    b.icon("ball", "noto:soccer-ball", {148, 226}, 56);
    b.icon("kite", "noto:kite", {150, 350}, 52);
    b.rock("bear", 5);
    b.gerak.track("ball", "position")
        .key(0, Point{148, 226}, "quad_out")
        .key(22, Point{148, 290}, "quad_in")
        .key(45, Point{148, 226}, "quad_out")
        .key(67, Point{148, 270}, "quad_in")
        .key(kLoop, Point{148, 226});
    b.gerak.track("ball", "rotation").key(0, 0).key(kLoop, 360);
    b.rock("kite", 12);
}

void lagu(Button& b) {
    b.shape("notes", "game-icons:musical-notes", palette::lagu.darker(0.15), {96, 286}, 112);
    b.shape("note0", "game-icons:double-quaver", palette::bermain, {150, 240}, 44);
    b.shape("note1", "game-icons:musical-notes", palette::sunny.darker(0.1), {44, 250}, 40);
    b.icon("drum", "noto:drum", {52, 224}, 54);
    b.rock("drum", 6);
    b.rock("notes", 8);
    b.pulse("notes", 0.06);
    b.float_up("note0", {150, 240}, {160, 360}, 4);
    b.float_up("note1", {44, 250}, {36, 360}, 40);
}

void category_buttons(Pack& pack) {
    using Fill = void (*)(Button&);
    constexpr std::array<Fill, 5> fills{mengenal, belajar, mengaji, bermain, lagu};
    constexpr std::array<const char*, 5> names{"Mengenal", "Belajar", "Mengaji", "Bermain", "Lagu"};
    for (size_t i = 0; i < fills.size(); ++i) {
        const auto& category = palette::categories[i];
        std::string tile_path = "varezozu/m_" + std::to_string(i) + ".png";
        pack.add(tile_path, tile(category.colour));
        Button b;
        b.dir = "varezozu/" + std::string(category.name);
        WordStyle style{.font = "font/ravo.otf",
                        .size = 46,
                        .fill = palette::white,
                        .outline = category.colour.darker(palette::outline),
                        .outline_width = 5};
        b.scene.nodes.push_back(
            sprite("name", b.dir + "/name.png", word(names[i], style, 178, 70), {kW / 2.0, 100}));
        fills[i](b);
        b.gerak.track("name", "scale")
            .key(0, 1, "sine_in_out")
            .key(kLoop / 2, 1.04, "sine_in_out")
            .key(kLoop, 1);
        b.scene.animations.push_back(b.gerak);
        // The tile at its shown size, and what stands on it, drawn at 193 wide, brought to it.
        SceneNode art = holder("art", {0, 0}, {double(kW), double(kH)}, std::move(b.scene.nodes));
        art.scale = {kScale, kScale};
        b.scene.nodes = {sprite("tile", tile_path, std::nullopt, {0, 0}, {0, 0}), std::move(art)};
        b.scene.width = kShownW;
        b.scene.height = kShownH;
        animation(pack, b.dir + ".csb", b.scene);
    }
}

}  // namespace

PACK_RECIPE(shell_buttons) { category_buttons(pack); }
