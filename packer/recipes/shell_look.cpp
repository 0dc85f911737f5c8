// The app shell's pictures and sounds: the hub with its top bar, chooser, notices and exit
// dialog, the download bars, the shop and the capsule scene, the settings, the parents' gate,
// the title lettering, and the shell's voices and effects. Sizes follow the coordinates at
// which the scenes place things; each is worked out beside its picture.
#include <cmath>
#include <string>
#include <vector>

#include "packer/kit/audio.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/ui.hpp"

namespace {

using namespace pack;

constexpr int kBgWidth = 2300, kBgHeight = 1023;

WordStyle lettering(double size, Rgb outline, Rgb fill = palette::white) {
    WordStyle s;
    s.size = size;
    s.fill = fill;
    s.outline = outline.darker(palette::outline);
    s.outline_width = std::max(3.0, size * 0.1);
    return s;
}

// Plain dark text on a light panel, for the parents' words.
WordStyle ink(double size) {
    WordStyle s;
    s.size = size;
    s.fill = palette::ink;
    s.outline = palette::cream;
    s.outline_width = 1;
    return s;
}

Box square(double cx, double cy, double side) { return {cx - side / 2, cy - side / 2, side, side}; }

// A pill-shaped tile that fills the picture but for its lip.
Drawing pill(int w, int h, Rgb colour) {
    Drawing d(w, h);
    double face = std::round(h / 1.07);
    d.tile({0, 0, double(w), face}, face / 2, colour);
    return d;
}

// A translucent veil with rounded corners, for what is not open yet.
void veil(Drawing& d, Box box, double radius, double alpha) {
    d.shape("veil " + describe(box) + std::to_string(radius) + std::to_string(alpha),
            [=](cairo_t* cr) {
                rounded_rect(cr, box, radius);
                set_colour(cr, palette::ink, alpha);
                cairo_fill(cr);
            });
}

// A light band across the top of a panel, where its title goes.
void header(Drawing& d, Box face, double radius, double band, Rgb colour) {
    d.shape("header " + describe(face) + std::to_string(band) + describe(colour), [=](cairo_t* cr) {
        rounded_rect(cr, face, radius);
        cairo_clip(cr);
        cairo_rectangle(cr, face.x, face.y, face.w, band);
        set_colour(cr, colour);
        cairo_fill(cr);
        cairo_rectangle(cr, face.x, face.y + band - 6, face.w, 6);
        set_colour(cr, colour.darker(0.18));
        cairo_fill(cr);
    });
}

void background(Pack& pack, const std::string& path, const std::string& svg,
                const std::vector<Layer>& ornaments = {}) {
    std::vector<Layer> layers{svg_layer(svg, {0, 0, double(kBgWidth), double(kBgHeight)})};
    for (auto& o : ornaments) layers.push_back(o);
    pack.add(path, picture(kBgWidth, kBgHeight, layers));
}

Layer ornament(const char* icon, double x, double y, double side, double rotate = 0) {
    auto l = icon_layer(icon, square(x, y, side));
    l.rotate = rotate;
    return l;
}

// The app's name in letters of the five category colours: the splash, the exit dialog.
Make title() {
    Drawing d(620, 270);
    d.icon("noto:sparkles", {8, 8, 70, 70});
    d.icon("noto:glowing-star", {548, 150, 64, 64});
    WordStyle big;
    big.font = "font/ravo.otf";
    big.size = 190;
    big.outline_width = 12;
    std::vector<std::pair<std::string, Rgb>> glyphs;
    const Rgb colours[] = {palette::gentle_red, palette::mengenal, palette::sunny.darker(0.05),
                           palette::mengaji,    palette::belajar,  palette::lagu,
                           palette::bermain,    palette::mengenal};
    std::string name = "Lirasena";
    for (size_t i = 0; i < name.size(); ++i) glyphs.push_back({name.substr(i, 1), colours[i]});
    d.letters(glyphs, big, {10, 0, 600, 200});
    d.tile({130, 196, 360, 62}, 31, palette::belajar);
    d.text("belajar & bermain", lettering(34, palette::belajar), {140, 198, 340, 54});
    return d.make();
}

void hub(Pack& pack) {
    // Things at the far sides and at the foot, clear of the character and the category row.
    background(
        pack, "varezozu/bg.png", "shell/bg_hub.svg",
        {ornament("noto:deciduous-tree", 400, 650, 300),
         ornament("noto:evergreen-tree", 1910, 640, 300),
         ornament("noto:sunflower", 560, 820, 130, -6), ornament("noto:tulip", 1750, 830, 110, 5),
         ornament("noto:butterfly", 760, 250, 90, -12), ornament("noto:blossom", 1500, 850, 80)});

    pack.add("varezozu/b_setting.png", round_button(icon_symbol("noto:gear"), palette::mengaji));
    pack.add("varezozu/b_shop.png",
             round_button(icon_symbol("noto:shopping-cart"), palette::bermain));

    // Change character: under the character frame, a wide pill with two children and a turn.
    // The hub centres the button 330 below the frame's centre, which on a 20:9 screen is 38
    // above the bottom edge; so the pill fills the top 110 of a taller picture and stays whole
    // on screen, its top 255 below the frame's centre, under the characters' feet.
    Drawing change(250, 150);
    change.tile({0, 0, 250, 103}, 51.5, palette::sunny.darker(0.05));
    change.icon("noto:boy-medium-skin-tone", {16, 14, 76, 76});
    change.layer([] {
        auto l = svg_layer("look/symbol_replay.svg", {95, 24, 60, 60});
        l.shadow = true;
        return l;
    }());
    change.icon("noto:girl-medium-skin-tone", {158, 14, 76, 76});
    pack.add("varezozu/b_ganti.png", change.make());

    // Coin bar: the label starts at x = 85 at half the bar's height, so the coin sits left
    // of it; 250 x 78 keeps five digits of size 40 inside.
    auto coin = pill(250, 78, palette::lagu.darker(0.08));
    coin.svg("shell/coin.svg", {4, 3, 70, 70});
    pack.add("varezozu/bar_coin.png", coin.make());

    // Name bar: the name box and label are centred at (156, 39), so the bar is 312 wide and
    // its face centred 39 above its foot; a face, and a pencil at the ends, clear of 12 letters.
    auto name = pill(312, 78, palette::belajar.darker(0.1));
    name.icon("noto:smiling-face-with-smiling-eyes", {10, 12, 48, 48});
    name.icon("noto:pencil", {258, 14, 44, 44});
    pack.add("varezozu/bar_name.png", name.make());
    Drawing field(156, 39);
    field.shape("name field", [](cairo_t* cr) {
        rounded_rect(cr, {1, 1, 154, 37}, 18);
        set_colour(cr, palette::white, 0.28);
        cairo_fill(cr);
    });
    pack.add("varezozu/bar_name_2.png", field.make());

    pack.add("splash_paud/jdl.png", title());
    pack.add("hp/exit/jdl.png", title());
}

// The chooser: four columns of 204-wide thumbnails 40 apart (936 in all) in a panel 1000
// wide; 460 high keeps its top clear of the back button on a 20:9 screen (724 points high).
void chooser(Pack& pack) {
    Drawing panel(1000, 460);
    panel.tile({0, 0, 1000, 430}, 44, palette::cream);
    panel.shape("chooser well", [](cairo_t* cr) {
        fill_rounded(cr, {16, 14, 968, 402}, 32, palette::belajar.lighter(0.78));
    });
    pack.add("varezozu/selection/bar.png", panel.make());

    // Badges lie over a 204 x 215 thumbnail; their tags hang on its lower edge.
    Drawing chosen(204, 215);
    chosen.shape("chosen ring", [](cairo_t* cr) {
        rounded_rect(cr, {6, 6, 192, 203}, 30);
        set_colour(cr, palette::good.lighter(0.3), 0.35);
        cairo_set_line_width(cr, 12);
        cairo_stroke_preserve(cr);
        set_colour(cr, palette::good);
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
    });
    pack.add("varezozu/selection/pilih.png", chosen.make());
    auto chosen_tag = pill(110, 54, palette::good);
    chosen_tag.svg("shell/symbol_check.svg", {35, 5, 40, 40});
    pack.add("varezozu/selection/b_pilih.png", chosen_tag.make());

    Drawing locked(204, 215);
    // A light veil and a small padlock in the corner: the child still sees who is inside.
    veil(locked, {4, 4, 196, 207}, 30, 0.25);
    locked.icon("noto:locked", {140, 8, 54, 54});
    pack.add("varezozu/selection/beli.png", locked.make());
    auto buy_tag = pill(130, 54, palette::sunny.darker(0.05));
    buy_tag.svg("shell/coin.svg", {10, 5, 40, 40});
    buy_tag.text("Beli", lettering(30, palette::sunny.darker(0.2)), {50, 3, 72, 44});
    pack.add("varezozu/selection/b_beli.png", buy_tag.make());

    // The lock notice: a padlock, and the way to a new character: coins, the shop, a capsule.
    Drawing lock(720, 340);
    lock.tile({0, 0, 720, 316}, 40, palette::cream);
    header(lock, {0, 0, 720, 316}, 40, 86, palette::bermain);
    lock.text("Karakter masih terkunci", lettering(44, palette::bermain), {30, 10, 660, 66});
    lock.icon("noto:locked", {40, 110, 150, 150});
    auto hint = ink(32);
    hint.max_width = 470;
    lock.text("Kumpulkan koin, lalu buka kapsul di Toko", hint, {210, 96, 490, 84});
    lock.svg("shell/coin.svg", {230, 180, 90, 90});
    lock.icon("noto:right-arrow", {330, 200, 50, 50});
    lock.icon("noto:shopping-cart", {390, 180, 90, 90});
    lock.icon("noto:right-arrow", {490, 200, 50, 50});
    lock.svg("shell/capsule_gold.svg", {550, 180, 90, 90});
    pack.add("varezozu/selection/notif/lock.png", lock.make());
}

// The exit dialog: the question panel with its two answers 400 apart below it, and the back
// button above the title on the left. On a 20:9 screen the answers end 650 below the top.
void exit_dialog(Pack& pack) {
    Drawing question(600, 280);
    question.tile({0, 0, 600, 262}, 40, palette::cream);
    question.icon("noto:waving-hand-medium-skin-tone", {36, 56, 150, 150});
    question.text("Mau keluar?", ink(64), {200, 60, 370, 90});
    question.text("Sampai jumpa lagi!", ink(38), {200, 150, 370, 60});
    pack.add("hp/exit/t.png", question.make());

    auto answer = [](const char* icon, const char* word, Rgb colour) {
        Drawing d(240, 240);
        d.tile({0, 0, 240, 224}, 40, colour);
        d.icon(icon, {45, 18, 150, 150});
        d.text(word, lettering(36, colour), {12, 162, 216, 54});
        return d.make();
    };
    pack.add("hp/exit/0.png", answer("noto:star", "Beri Bintang", palette::sunny.darker(0.05)));
    pack.add("hp/exit/2.png", answer("noto:door", "Keluar", palette::gentle_red));

    auto back = pill(260, 110, palette::mengaji);
    back.layer([] {
        auto l = svg_layer("look/symbol_back.svg", {22, 22, 60, 60});
        l.shadow = true;
        return l;
    }());
    back.text("Kembali", lettering(40, palette::mengaji), {82, 16, 164, 70});
    pack.add("hp/exit/b_kembali.png", back.make());
}

// The download bars lie over a button and are turned a quarter, so each is drawn lying down:
// as long as its button is high. Hub buttons are 175 x 390; menu tiles are 420 x 500.
void download_parts(Pack& pack) {
    auto bar = [](int w, int h, double radius) {
        Drawing d(w, h);
        veil(d, {0, 0, double(w), double(h)}, radius, 0.5);
        d.shape("bar sheen", [=](cairo_t* cr) {
            rounded_rect(cr, {6, 6, w - 12.0, h * 0.3}, radius * 0.7);
            set_colour(cr, palette::white, 0.08);
            cairo_fill(cr);
        });
        return d.make();
    };
    pack.add("varezozu/download/loadingbar.png", bar(364, 160, 36));
    pack.add("varezozu/download/loadingbar2.png", bar(450, 404, 44));
    // The frames hold two lines of the label: size 25 on the hub, 40 on the menu page.
    auto frame = [](int w, int h) {
        Drawing d(w, h);
        d.shape("frame", [=](cairo_t* cr) {
            rounded_rect(cr, {3, 3, w - 6.0, h - 6.0}, h * 0.3);
            set_colour(cr, palette::ink, 0.72);
            cairo_fill_preserve(cr);
            set_colour(cr, palette::white, 0.9);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        });
        return d.make();
    };
    pack.add("varezozu/download/bar_mini.png", frame(168, 90));
    pack.add("varezozu/download/bar_mini2.png", frame(330, 140));

    // The notice: 709 wide, so that its title at x = 354.5 is centred; the title (y = 335.5)
    // and the close button (652.5, 325.5) sit in the blue band, the body (y = 172) below.
    Drawing notice(709, 390);
    Box face{0, 0, 709, 363};
    notice.tile(face, 40, palette::cream);
    header(notice, face, 40, 112, palette::belajar);
    notice.icon("noto:hourglass-not-done", {22, 18, 70, 70});
    pack.add("notif/download/bar.png", notice.make());
    pack.add("notif/download/b_close.png",
             round_button(own_symbol("shell/symbol_close.svg", 0.5), palette::gentle_red, 92));

    // The chooser's burst: a soft white star the particles tint yellow.
    Drawing snow(48, 48);
    snow.shape("soft star", [](cairo_t* cr) {
        auto* glow = cairo_pattern_create_radial(24, 24, 2, 24, 24, 24);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(glow, 0.35, 1, 1, 1, 0.7);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
        cairo_set_source(cr, glow);
        cairo_paint(cr);
        cairo_pattern_destroy(glow);
        for (int i = 0; i < 4; ++i) {
            double a = i * M_PI / 2;
            cairo_move_to(cr, 24, 24);
            cairo_line_to(cr, 24 + 23 * std::cos(a - 0.18), 24 + 23 * std::sin(a - 0.18));
            cairo_line_to(cr, 24 + 23 * std::cos(a + 0.18), 24 + 23 * std::sin(a + 0.18));
            cairo_close_path(cr);
        }
        set_colour(cr, palette::white);
        cairo_fill(cr);
    });
    pack.add("partikel/snow.png", snow.make());
}

// The shop panel: capsule cards at x = 179, 512 and 845 (so 1024 wide) and y = 235; the tabs
// at y = 545 stand behind its top edge and show their upper 90 points above it.
void shop(Pack& pack) {
    Drawing panel(1024, 520);
    panel.tile({0, 0, 1024, 486}, 44, palette::cream);
    panel.shape("shop well", [](cairo_t* cr) {
        fill_rounded(cr, {18, 18, 988, 450}, 34, palette::sunny.lighter(0.75));
    });
    pack.add("varezozu/shop/bar_anak.png", panel.make());

    auto tab = [](Rgb colour, const std::vector<const char*>& icons, const char* word) {
        Drawing d(400, 130);
        d.tile({0, 0, 400, 121}, 40, colour);
        double x = 30;
        for (auto* icon : icons) {
            d.icon(icon, {x, 12, 66, 66});
            x += 58;
        }
        d.text(word, lettering(40, colour), {x + 14, 10, 370 - x - 14, 70});
        return d.make();
    };
    pack.add("varezozu/shop/b_anak.png",
             tab(palette::sunny.darker(0.05), {"noto:child-medium-skin-tone"}, "Anak"));
    pack.add("varezozu/shop/b_ortu.png",
             tab(palette::belajar, {"noto:woman-medium-skin-tone", "noto:man-medium-skin-tone"},
                 "Orang Tua"));

    // Capsule cards, 266 x 410 (the coin at x = 78 and the price at 172 are centred on 266),
    // with the price tag 41 above the foot; the pressed card sits lower on a thinner lip.
    struct Kind {
        const char* name;
        Rgb colour;
        const char* capsule;
        const char* emblem;
    };
    const Kind kinds[] = {
        {"Rangers", palette::gentle_red, "shell/capsule_red.svg", "noto:high-voltage"},
        {"Profesi", palette::belajar, "shell/capsule_blue.svg",
         "noto:firefighter-medium-skin-tone"},
        {"Superhero", palette::lagu, "shell/capsule_gold.svg", "noto:superhero-medium-skin-tone"},
    };
    for (int i = 0; i < 3; ++i) {
        for (bool pressed : {false, true}) {
            const auto& k = kinds[i];
            double dy = pressed ? 12 : 0;
            Rgb colour = pressed ? k.colour.darker(0.1) : k.colour;
            Drawing card(266, 410);
            card.tile({0, dy, 266, 383 - dy}, 36, colour);
            card.text(k.name, lettering(44, colour), {14, dy + 12, 238, 62});
            card.svg(k.capsule, {18, dy + 70, 230, 230});
            card.icon(k.emblem, {96, dy + 94, 74, 74});
            card.tile({26, 346, 214, 56}, 28, palette::cream);
            std::string path =
                "varezozu/shop/item_anak/" + std::to_string(i) + (pressed ? "b" : "");
            pack.add(path + ".png", card.make());
        }
    }
    pack.add("varezozu/shop/coin.png", svg_picture("shell/coin.svg", 60, 60));

    Drawing no_coin(640, 300);
    no_coin.tile({0, 0, 640, 280}, 40, palette::cream);
    header(no_coin, {0, 0, 640, 280}, 40, 82, palette::mengenal);
    no_coin.text("Koinnya belum cukup", lettering(42, palette::mengenal), {30, 8, 580, 64});
    no_coin.icon("noto:video-game", {70, 110, 120, 120});
    no_coin.icon("noto:right-arrow", {210, 140, 60, 60});
    no_coin.svg("shell/coin.svg", {290, 110, 120, 120});
    auto hint = ink(32);
    hint.max_width = 190;
    no_coin.text("Main di Bermain, dapat koin!", hint, {420, 100, 200, 140});
    pack.add("varezozu/selection/notif/no_coin.png", no_coin.make());

    background(pack, "varezozu/gacha/bg.png", "shell/bg_gacha.svg");
    // The banner the "touch to collect" line sits on, hung from the top: 10 points of it are
    // above the screen, the line (size 50) is 20 to 80 points below the top. Its top edge runs
    // past the picture, out of sight above the screen.
    Drawing banner(920, 130);
    banner.tile({0, -30, 920, 148}, 44, palette::bermain, Edge::tucked);
    banner.icon("noto:backhand-index-pointing-up-medium-skin-tone", {40, 26, 84, 84});
    banner.icon("noto:backhand-index-pointing-up-medium-skin-tone", {796, 26, 84, 84});
    pack.add("varezozu/gacha/bg_bantuan.png", banner.make());
}

// Settings: option tiles 300 wide, 80 apart, at the middle; the switch and the back button
// at the top right; the privacy button near the foot (it must stay inside 100 points there).
void settings(Pack& pack) {
    background(pack, "hp/ortu/setting/bg.png", "shell/bg_setting.svg");
    pack.add("hp/ortu/setting/b_kembali.png",
             round_button(own_symbol("look/symbol_back.svg"), palette::gentle_red));
    auto option = [](std::vector<const char*> icons, const char* word, Rgb colour) {
        Drawing d(300, 300);
        d.tile({0, 0, 300, 280}, 44, colour);
        if (icons.size() == 1) d.icon(icons[0], {60, 24, 180, 180});
        if (icons.size() == 2) {
            d.icon(icons[0], {34, 34, 150, 150});
            d.icon(icons[1], {160, 60, 110, 110});
        }
        d.text(word, lettering(40, colour), {16, 200, 268, 62});
        return d.make();
    };
    pack.add("hp/ortu/setting/0.png",
             option({"noto:speaker-high-volume", "noto:musical-notes"}, "Musik", palette::lagu));
    pack.add("hp/ortu/setting/b_sound_dis.png",
             option({"noto:muted-speaker"}, "Musik Mati", palette::ink.lighter(0.45)));
    pack.add("hp/ortu/setting/1.png",
             option({"noto:star"}, "Beri Nilai", palette::sunny.darker(0.08)));
    pack.add("hp/ortu/setting/2.png",
             option({"noto:mobile-phone", "noto:sparkles"}, "Aplikasi Lain", palette::belajar));

    auto toggle = [](bool on) {
        Rgb colour = on ? palette::mengaji : palette::ink.lighter(0.5);
        auto d = pill(250, 110, colour);
        d.icon("noto:mosque", {on ? 18.0 : 150.0, 14, 76, 76}, on ? 1 : 0.5);
        double knob = on ? 194 : 56;
        d.shape(std::string("knob ") + (on ? "on" : "off"), [knob](cairo_t* cr) {
            cairo_arc(cr, knob, 55, 38, 0, 2 * M_PI);
            set_colour(cr, palette::ink, 0.18);
            cairo_fill(cr);
            cairo_arc(cr, knob, 51, 38, 0, 2 * M_PI);
            set_colour(cr, palette::white);
            cairo_fill(cr);
        });
        if (on) d.svg("shell/symbol_check.svg", {knob - 22, 29, 44, 44});
        return d.make();
    };
    pack.add("hp/ortu/setting/b_mengaji_on.png", toggle(true));
    pack.add("hp/ortu/setting/b_mengaji_off.png", toggle(false));

    auto privacy = pill(340, 96, palette::cream);
    privacy.icon("noto:locked", {18, 14, 62, 62});
    privacy.text("Kebijakan Privasi", ink(32), {86, 10, 236, 70});
    pack.add("hp/ortu/setting/b_kebijkan.png", privacy.make());
}

// The parents' gate: labels at x = 444 (so 888 wide) and y = 538, 418 and 291 from the foot;
// five answer buttons 138 wide, 25 apart, hang from y = 200.
void parents(Pack& pack) {
    Drawing gate(888, 600);
    Box face{0, 0, 888, 561};
    gate.tile(face, 44, palette::cream);
    header(gate, face, 44, 116, palette::belajar);
    gate.shape("question well", [](cairo_t* cr) {
        fill_rounded(cr, {224, 252, 440, 114}, 40, palette::white);
    });
    pack.add("asst_iklan/veri/bar.png", gate.make());
    Drawing answer(138, 130);
    answer.tile({0, 0, 138, 121}, 30, palette::belajar);
    pack.add("asst_iklan/veri/bar_button.png", answer.make());
    // What the tab shows while its files are still coming: a ring of dots, fading round, that
    // the scene turns.
    Drawing wait(160, 160);
    wait.shape("waiting ring", [](cairo_t* cr) {
        constexpr int dots = 10;
        for (int i = 0; i < dots; ++i) {
            double angle = 2 * M_PI * i / dots;
            cairo_arc(cr, 80 + 58 * std::sin(angle), 80 - 58 * std::cos(angle), 9 + 0.7 * i, 0,
                      2 * M_PI);
            set_colour(cr, palette::belajar, 0.2 + 0.08 * i);
            cairo_fill(cr);
        }
    });
    pack.add("asst_iklan/veri/tunggu.png", wait.make());
}

void sounds(Pack& pack) {
    pack.add("sfx/voice/judul.mp3", speech("Lirasena!", Language::indonesian));
    pack.add("sfx/voice/notif_memuat_data.mp3",
             speech("sedang memuat data, mohon tunggu ya", Language::indonesian));
    pack.add("sfx/notif/notif.mp3", tune("shell/notif.score", {.peak_db = -3, .fade_out = 0.3}));
    pack.add("sfx/open_gacha/click.mp3",
             tune("shell/collect.score", {.peak_db = -3, .fade_out = 0.15}));
    // A springy wobble as the capsule is tapped.
    pack.add("sfx/open_gacha/touch.mp3",
             effect("synth 0.32 sine 560:240 tremolo 22 45 fade q 0.004 0.32 0.16", -5));
    pack.add("sfx/open_gacha/open_0.mp3",
             tune("shell/open_0.score", {.peak_db = -2, .fade_out = 0.4}));
    pack.add("sfx/open_gacha/open_1.mp3",
             tune("shell/open_1.score", {.peak_db = -2, .fade_out = 0.4}));
    pack.add("sfx/open_gacha/open_1b.mp3",
             tune("shell/open_1b.score", {.peak_db = -5, .fade_out = 0.3}));
}

}  // namespace

PACK_RECIPE(shell_look) {
    hub(pack);
    chooser(pack);
    exit_dialog(pack);
    download_parts(pack);
    shop(pack);
    settings(pack);
    parents(pack);
    sounds(pack);
}
