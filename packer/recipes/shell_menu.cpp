// The menu page: its five backgrounds with two things of each category for its corners, the title
// bar with its home button, the page arrows and dots, and the 86 topic tiles, each in its
// category's colour with a picture of its topic.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/ui.hpp"

namespace {

using namespace pack;

constexpr int kBgWidth = 2300, kBgHeight = 1023;

// Tiles stand in slots 425 apart at scale 0.9 on a page 536 high: 420 x 500 leaves 47 points
// between tiles and 40 above and below them.
constexpr int kTileWidth = 420, kTileHeight = 500;
constexpr Box kFace{0, 0, kTileWidth, 466};  // the lip below makes it 500
constexpr Box kWindow{22, 22, 376, 330};     // where the picture goes
constexpr Box kName{24, 360, 372, 84};

// One thing in a tile's window: an icon ("noto:…"), our own drawing ("shell/….svg") or
// lettering ("letters:A B C", one glyph between spaces). Placed by its centre and side, as
// shares of the window's height (x of its width).
struct Art {
    std::string ref;
    double x = 0.5, y = 0.52, side = 0.86, rotate = 0;
    const Rgb* colour = nullptr;  // lettering all in one colour
};

struct Tile {
    std::string name;
    std::vector<Art> art;
};

std::vector<Art> one(std::string a, double side = 0.86) {
    return {{std::move(a), 0.5, 0.52, side}};
}
std::vector<Art> two(std::string a, std::string b) {
    return {{std::move(a), 0.40, 0.47, 0.74}, {std::move(b), 0.74, 0.68, 0.52}};
}
std::vector<Art> row(std::string a, std::string b, std::string c) {
    return {{std::move(a), 0.19, 0.55, 0.46},
            {std::move(b), 0.5, 0.55, 0.46},
            {std::move(c), 0.81, 0.55, 0.46}};
}
// Two things and a sign between them, as a sum is written.
std::vector<Art> sum(std::string a, std::string sign, std::string b) {
    return {{std::move(a), 0.19, 0.55, 0.52},
            {std::move(sign), 0.5, 0.55, 0.28},
            {std::move(b), 0.81, 0.55, 0.52}};
}
std::vector<Art> with(std::vector<Art> art, Art more) {
    art.push_back(std::move(more));
    return art;
}

// Glyph colours for lettering, one after another.
constexpr Rgb kLetterColours[] = {palette::gentle_red, palette::belajar, palette::good,
                                  palette::sunny,      palette::lagu,    palette::mengenal};

bool is_arabic(const std::string& s) {
    for (unsigned char c : s)
        if (c >= 0xd8 && c <= 0xdb) return true;  // lead bytes of U+0600..U+06FF
    return false;
}

void draw_art(Drawing& d, const Art& a, Box window) {
    double side = a.side * window.h;
    Box box{window.x + a.x * window.w - side / 2, window.y + a.y * window.h - side / 2, side, side};
    if (a.ref.rfind("letters:", 0) == 0) {
        std::vector<std::pair<std::string, Rgb>> glyphs;
        std::string rest = a.ref.substr(8), g;
        int n = 0;
        for (size_t i = 0; i <= rest.size(); ++i) {
            if (i == rest.size() || rest[i] == ' ') {
                if (!g.empty())
                    glyphs.push_back({g, a.colour ? *a.colour : kLetterColours[n++ % 6]});
                g.clear();
            } else {
                g += rest[i];
            }
        }
        WordStyle style;
        style.font = is_arabic(rest) ? "font/arab.ttf" : "font/fredoka.ttf";
        style.size = side * (is_arabic(rest) ? 0.7 : 0.8);
        style.outline_width = side * 0.05;
        box.x = window.x + 8;
        box.w = window.w - 16;
        d.letters(glyphs, style, box);
        return;
    }
    auto layer =
        a.ref.find(':') != std::string::npos ? icon_layer(a.ref, box) : svg_layer(a.ref, box);
    layer.rotate = a.rotate;
    d.layer(layer);
}

// `off`: the tile of an entry that a parent has switched off, greyed under a veil with a lock.
Make tile(const Tile& t, Rgb colour, bool off = false) {
    if (off) colour = colour.mix({168, 168, 176}, 0.8);  // a grey with a hint of its category
    Drawing d(kTileWidth, kTileHeight);
    d.tile(kFace, 48, colour);
    d.shape("window " + describe(kWindow) + describe(colour), [colour](cairo_t* cr) {
        rounded_rect(cr, kWindow, 34);
        set_colour(cr, colour.lighter(0.82));
        cairo_fill_preserve(cr);
        set_colour(cr, colour.darker(0.12), 0.35);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // A soft glow behind the picture, so that icons of any colour stand out.
        auto* glow = cairo_pattern_create_radial(
            kWindow.x + kWindow.w / 2, kWindow.y + kWindow.h / 2, 10, kWindow.x + kWindow.w / 2,
            kWindow.y + kWindow.h / 2, kWindow.h * 0.55);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.9);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
        rounded_rect(cr, kWindow, 34);
        cairo_set_source(cr, glow);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
    });
    for (auto& a : t.art) draw_art(d, a, kWindow);
    if (off) {
        d.shape("veil " + describe(kWindow), [](cairo_t* cr) {
            rounded_rect(cr, kWindow, 34);
            set_colour(cr, palette::white, 0.6);
            cairo_fill(cr);
        });
        d.icon("noto:locked",
               {kWindow.x + kWindow.w / 2 - 80, kWindow.y + kWindow.h / 2 - 80, 160, 160});
    }
    WordStyle name;
    name.size = 54;
    name.outline = colour.darker(palette::outline);
    name.outline_width = 6;
    d.text(t.name, name, kName);
    return d.make();
}

constexpr Rgb kGold = palette::sunny;
constexpr Rgb kWhite = palette::white;
constexpr Rgb kDeepGreen = palette::mengaji.darker(0.25);
Art lettering(std::string text, double x, double y, double side, const Rgb& colour) {
    return {"letters:" + std::move(text), x, y, side, 0, &colour};
}

const Art kQuiz{"noto:red-question-mark", 0.86, 0.24, 0.34, 12};
const Art kNote{"noto:musical-note", 0.87, 0.2, 0.3, 10};

std::vector<Tile> mengenal() {
    return {
        {"Buah", two("noto:red-apple", "noto:banana")},
        {"Sayur", two("noto:carrot", "noto:broccoli")},
        {"Kendaraan", two("noto:automobile", "noto:bus")},
        {"Hewan", two("noto:lion", "noto:rabbit")},
        {"Tubuh", row("noto:raised-hand-medium-skin-tone", "noto:ear-medium-skin-tone",
                      "noto:foot-medium-skin-tone")},
        {"Benda", two("noto:chair", "noto:umbrella")},
        {"Warna", one("noto:artist-palette")},
        {"Tata Surya", {{"noto:sun", 0.26, 0.3, 0.46}, {"noto:ringed-planet", 0.58, 0.58, 0.76}}},
        {"Keluarga", row("noto:man-medium-skin-tone", "noto:child-medium-skin-tone",
                         "noto:woman-medium-skin-tone")},
        {"Huruf", one("letters:A B C")},
        {"Angka", one("letters:1 2 3")},
        {"Bentuk",
         {{"noto:red-triangle-pointed-up", 0.5, 0.3, 0.66},
          {"noto:blue-square", 0.3, 0.72, 0.42},
          {"noto:yellow-circle", 0.7, 0.72, 0.42}}},
        {"Elektronik", two("noto:television", "noto:mobile-phone")},
        {"Profesi",
         two("noto:firefighter-medium-skin-tone", "noto:health-worker-medium-skin-tone")},
        {"Rambu", two("noto:vertical-traffic-light", "noto:no-entry")},
        {"Dinosaurus", two("noto:t-rex", "noto:sauropod")},
    };
}

// The Pancasila shield: star in the middle, bull's head, banyan, rice and chain around it.
std::vector<Art> pancasila() {
    return {{"shell/shield.svg", 0.5, 0.5, 0.96},     {"noto:water-buffalo", 0.375, 0.3, 0.2},
            {"noto:deciduous-tree", 0.625, 0.3, 0.2}, {"noto:sheaf-of-rice", 0.385, 0.68, 0.2},
            {"noto:link", 0.615, 0.68, 0.2},          {"noto:star", 0.5, 0.47, 0.12}};
}

std::vector<Tile> belajar() {
    return {
        {"Membaca", one("noto:open-book")},
        {"Berhitung", one("noto:abacus")},
        {"Piano", two("noto:musical-keyboard", "noto:musical-score")},
        {"Campur Warna", one("shell/colour_mix.svg")},
        {"Penjumlahan", one("letters:1 + 2")},
        {"Pengurangan", one("letters:3 − 1")},
        {"Perbandingan", one("noto:balance-scale")},
        {"Pancasila", pancasila()},
        {"Bahasa Arab",
         {{"shell/speech_bubble.svg", 0.5, 0.5, 0.94}, {"letters:عَرَبِي", 0.5, 0.45, 0.5}}},
        {"Bahasa Inggris",
         {{"shell/speech_bubble.svg", 0.5, 0.5, 0.94}, {"letters:Hello", 0.5, 0.45, 0.34}}},
        {"Menulis", two("noto:memo", "noto:pencil")},
    };
}

// Iqro books: one colour and number each.
Tile iqro(int n, const char* book) {
    return {"Iqro " + std::to_string(n),
            {{book, 0.42, 0.5, 0.84}, lettering(std::to_string(n), 0.74, 0.66, 0.56, kWhite)}};
}

std::vector<Tile> mengaji() {
    return {
        {"Hijaiyah", one("letters:ت ب ا")},
        {"Doa Harian", one("noto:folded-hands-medium-skin-tone")},
        {"Asmaul Husna",
         {{"shell/rosette.svg", 0.5, 0.5, 0.96}, lettering("اللّٰه", 0.5, 0.47, 0.5, kDeepGreen)}},
        {"Juz Amma",
         {{"noto:green-book", 0.42, 0.5, 0.84}, lettering("30", 0.72, 0.66, 0.5, kGold)}},
        {"Rukun Iman",
         with(one("shell/pillars_6.svg", 0.9), lettering("6", 0.88, 0.2, 0.4, kGold))},
        {"Rukun Islam",
         with(one("shell/pillars_5.svg", 0.9), lettering("5", 0.88, 0.2, 0.4, kGold))},
        {"Nama Nabi",
         {{"shell/plate_gold.svg", 0.5, 0.5, 0.98}, lettering("نَبِيّ", 0.5, 0.47, 0.56, kGold)}},
        {"Nama Malaikat",
         {{"shell/plate_silver.svg", 0.5, 0.5, 0.98},
          lettering("مَلَائِكَة", 0.5, 0.47, 0.56, kWhite)}},
        {"Wudhu",
         {{"noto:palms-up-together-medium-skin-tone", 0.5, 0.62, 0.7},
          {"noto:droplet", 0.3, 0.2, 0.3},
          {"noto:droplet", 0.56, 0.14, 0.24},
          {"noto:droplet", 0.72, 0.26, 0.28}}},
        {"Sholat", {{"shell/prayer_mat.svg", 0.5, 0.52, 0.9, -8}}},
        {"Silsilah Nabi", one("shell/lineage.svg", 0.92)},
        {"Adzan", two("noto:mosque", "noto:loudspeaker")},
        iqro(1, "noto:orange-book"),
        iqro(2, "noto:blue-book"),
        iqro(3, "noto:closed-book"),
        {"Al-Qur'an", one("shell/rehal.svg", 0.92)},
        {"Hadis", one("noto:scroll")},
    };
}

std::vector<Tile> bermain() {
    return {
        {"Es Krim", one("noto:soft-ice-cream")},
        {"Memori",
         {{"shell/memory_cards.svg", 0.5, 0.52, 0.94},
          {"noto:red-apple", 0.325, 0.61, 0.25, -10},
          {"noto:red-apple", 0.675, 0.61, 0.25, 10}}},
        {"Pasangkan", one("noto:socks")},
        {"Mengeja", {{"letters:S A P I", 0.5, 0.24, 0.42}, {"noto:cow-face", 0.5, 0.66, 0.6}}},
        {"Memancing", two("noto:fishing-pole", "noto:tropical-fish")},
        {"Main Piano", two("noto:musical-keyboard", "noto:musical-notes")},
        {"Mewarnai", two("noto:crayon", "noto:rainbow")},
        {"Mencari", one("noto:magnifying-glass-tilted-left")},
        {"Drum", one("noto:drum")},
        {"Papan Pramuka", two("noto:camping", "noto:game-die")},
        {"Tebak Doa", with(one("noto:folded-hands-medium-skin-tone", 0.8), kQuiz)},
        {"Balon Udara", with(one("shell/hot_air_balloon.svg", 0.86), kQuiz)},
        {"Balon", with(one("noto:balloon", 0.86), kQuiz)},
        {"Perahu", with(one("noto:sailboat", 0.86), kQuiz)},
        {"Kapal Selam", with(one("shell/submarine.svg", 0.86), kQuiz)},
        {"Truk", with(one("noto:delivery-truck", 0.86), kQuiz)},
        {"Gelembung", with(one("noto:bubbles", 0.86), kQuiz)},
        {"Kereta", with(one("noto:locomotive", 0.86), kQuiz)},
        {"Bola", with(one("noto:soccer-ball", 0.8), kQuiz)},
        {"Menjumlah", sum("noto:red-apple", "noto:heavy-plus-sign", "noto:green-apple")},
        {"Mengurangi", sum("noto:balloon", "noto:heavy-minus-sign", "noto:balloon")},
        {"Besar Kecil", {{"noto:elephant", 0.38, 0.5, 0.8}, {"noto:mouse", 0.8, 0.72, 0.34}}},
        {"Puzzle Suara", two("noto:puzzle-piece", "noto:speaker-high-volume")},
        {"Puzzle Gambar", two("noto:puzzle-piece", "noto:framed-picture")},
        {"Memasak", one("noto:cooking")},
        {"Menggambar", two("noto:paintbrush", "noto:artist-palette")},
        {"Main Karakter", two("noto:house-with-garden", "noto:child-medium-skin-tone")},
        {"Potong Buah", two("noto:watermelon", "noto:collision")},
        {"Tiga Sama",
         {{"noto:candy", 0.19, 0.55, 0.56},
          {"noto:candy", 0.5, 0.55, 0.56},
          {"noto:candy", 0.81, 0.55, 0.56}}},
        {"Singa Lari", {{"noto:dashing-away", 0.2, 0.62, 0.4}, {"noto:lion", 0.58, 0.5, 0.8}}},
    };
}

std::vector<Tile> lagu() {
    std::vector<Tile> songs{
        {"Balonku", {{"noto:balloon", 0.36, 0.5, 0.74, -10}, {"noto:balloon", 0.6, 0.56, 0.64, 8}}},
        {"Topi Bundar", one("noto:top-hat", 0.8)},
        {"Kakak Tua", one("noto:parrot", 0.84)},
        {"Pelangi", {{"noto:rainbow", 0.45, 0.56, 0.84}}},
        {"Naik Delman", one("noto:horse", 0.84)},
        {"Dua Mata Saya", one("noto:eyes", 0.8)},
        {"Lagu ABC", {{"letters:A B C", 0.5, 0.55, 0.7}}},
        {"Cicak", one("noto:lizard", 0.84)},
        {"Naik Kereta", one("noto:locomotive", 0.84)},
        {"Naik Becak", one("shell/becak.svg", 1.08)},
        {"Bangun Pagi", two("noto:sun-with-face", "noto:alarm-clock")},
        {"Tek Kotek", two("noto:chicken", "noto:egg")},
    };
    for (auto& s : songs) s.art.push_back(kNote);
    return songs;
}

void tiles(Pack& pack) {
    struct Category {
        const char* folder;
        Rgb colour;
        std::vector<Tile> tiles;
    };
    std::vector<Category> all{{"b_mengenal", palette::mengenal, mengenal()},
                              {"b_belajar", palette::belajar, belajar()},
                              {"b_mengaji", palette::mengaji, mengaji()},
                              {"b_bermain", palette::bermain, bermain()},
                              {"b_lagu_anak", palette::lagu, lagu()}};
    for (auto& c : all)
        for (size_t i = 0; i < c.tiles.size(); ++i)
            pack.add(std::string("hp/") + c.folder + "/" + std::to_string(i) + ".png",
                     tile(c.tiles[i], c.colour));
    // The prayer-guessing game, while the "Mengaji" category is switched off.
    pack.add("hp/b_bermain/10_off.png", tile(all[3].tiles[10], all[3].colour, true));
}

// The look's category backgrounds, and a few things of each category apart: the menu page sets
// them in the corners that its tiles leave free, which lie elsewhere on each shape of screen, so
// no one place in the background would keep them whole and clear of the tiles on all of them.
// They are drawn at the largest size the page gives them.
void backgrounds(Pack& pack) {
    struct Bg {
        const char* path;
        const char* category;
        std::array<std::pair<const char*, int>, 2> ornaments;  // icon, side
    };
    const std::array<Bg, 5> all{{
        {"hp/bg.png", "mengenal", {{{"noto:deciduous-tree", 300}, {"noto:sunflower", 200}}}},
        {"hp/bg1.png", "belajar", {{{"noto:books", 220}, {"noto:pencil", 190}}}},
        {"hp/bg2.png", "mengaji", {{{"noto:crescent-moon", 150}, {"noto:mosque", 300}}}},
        {"hp/bg3.png", "bermain", {{{"noto:kite", 140}, {"noto:teddy-bear", 200}}}},
        {"hp/bg4.png", "lagu", {{{"noto:drum", 190}, {"noto:guitar", 230}}}},
    }};
    for (const Bg& b : all) {
        pack.add(b.path, picture(kBgWidth, kBgHeight,
                                 {svg_layer(std::string("look/bg_") + b.category + ".svg",
                                            {0, 0, double(kBgWidth), double(kBgHeight)})}));
        for (size_t k = 0; k < b.ornaments.size(); ++k) {
            const auto& [icon, side] = b.ornaments[k];
            pack.add("hp/ornament/" + std::string(b.category) + "_" + std::to_string(k) + ".png",
                     icon_picture(icon, side, side));
        }
    }
}

void page_parts(Pack& pack) {
    // The title bar: the home button's centre at (64, 59) and the title's at (281, 63), both
    // from the bar's lower left corner.
    Drawing bar(562, 113);
    bar.tile({0, 0, 562, 105}, 52, palette::cream);
    bar.shape("bar rim", [](cairo_t* cr) {
        fill_rounded(cr, {128, 18, 420, 68}, 34, palette::sunny.lighter(0.7));
    });
    pack.add("hp/bar.png", bar.make());
    pack.add("hp/b_home.png", round_button(icon_symbol("noto:house"), palette::mengaji, 104));
    pack.add("hp/b_prev.png",
             round_button(own_symbol("look/symbol_prev.svg"), palette::sunny.darker(0.05)));
    pack.add("hp/b_next.png",
             round_button(own_symbol("look/symbol_next.svg"), palette::sunny.darker(0.05)));
    // Page dots, 20 points apart: the current page's is bright, the others faint.
    auto dot = [](Rgb face, double alpha) {
        Drawing d(34, 34);
        d.shape("dot " + describe(face) + std::to_string(alpha), [face, alpha](cairo_t* cr) {
            cairo_arc(cr, 17, 17, 15.5, 0, 2 * M_PI);
            set_colour(cr, palette::white, alpha);
            cairo_fill(cr);
            cairo_arc(cr, 17, 17, 11, 0, 2 * M_PI);
            set_colour(cr, face, alpha);
            cairo_fill(cr);
        });
        return d.make();
    };
    pack.add("hp/cir.png", dot(palette::sunny.darker(0.05), 1));
    pack.add("hp/cir_dis.png", dot(palette::ink.lighter(0.55), 0.7));
}

}  // namespace

PACK_RECIPE(shell_menu) {
    backgrounds(pack);
    page_parts(pack);
    tiles(pack);
}
