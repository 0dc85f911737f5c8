// The recognition flashcards' shared look under multi_tombol/ui_mengenal/: the card frame, the
// buttons round it, the thumbnail strip, and the letter voices that spelling plays.
//
// Sizes follow the scenes' coordinates on the narrowest screen, 1610 x 725 (20:9). The card is
// centred 5 above the middle (20 in some topics); the buttons along the top are 10 below the
// edge. A 400-point picture at 0.75 sits 25 above the card's centre, the name picture's foot 30
// above its foot; topics with more views put things at fixed points of the card (below).
#include <cmath>

#include "packer/kit/audio.hpp"
#include "packer/kit/fonts.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/ui.hpp"
#include "packer/kit/word.hpp"

namespace {

using namespace pack;

const std::string kUi = "multi_tombol/ui_mengenal/";

// 940 wide: the colour and shape examples stand at x 584 and 765 (160 wide, so out to 845)
// and the letter's word bar at 713 (360 wide, out to 893), inside the 18-point rim; the word
// view's letter at the centre less 250 (360 wide) keeps 40 from the left edge. With 120-point
// turn buttons 20 outside: 1220 in all. 450 high: the top example reaches 408 and the word
// picture 421 of it, and a card centred 20 above the middle tops out at 608 on a 725-high
// screen, where the 100-point buttons along the top have their feet.
constexpr int kCardWidth = 940, kCardHeight = 450;
// Three rows of 142-high tiles, 7 from the edges: 440, whose top (587) stays under the back
// button's foot at 20:9.
constexpr int kStripHeight = 440;
constexpr int kTileWidth = 154, kTileHeight = 142;
// The buttons along the top; the game button stands alone in its corner and may be larger.
constexpr int kTopButton = 100, kCornerButton = 120;
// The view indicator lies behind the three view buttons, where the strip button would stand.
// The scenes put its right edge 10 left of autoplay and the buttons' row (three of 100) at its
// centre less 46: with 10 to spare on the left, it is 4 x 100 + 28 wide and leaves 118 on the
// right, where a small window repeats the chosen view's sign. As high as the buttons, so the
// button right of autoplay, set by its height, stays in line.
constexpr int kIndicatorWidth = 4 * kTopButton + 28, kIndicatorMargin = 10;

const Rgb kFace = palette::mengenal;

// A card: an orange rim with a lip, a cream face inside, and (for the flashcard) a soft band
// that holds the name.
void draw_card(cairo_t* cr, double w, double h, double rim) {
    double lip = 10, radius = 44;
    fill_rounded(cr, {0, lip, w, h - lip}, radius, kFace.darker(palette::lip));
    fill_rounded(cr, {0, 0, w, h - lip}, radius, kFace);
    rounded_rect(cr, {2, 2, w - 4, h - lip - 4}, radius - 2);
    set_colour(cr, kFace.lighter(0.45), 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Box inner{rim, rim, w - 2 * rim, h - lip - 2 * rim};
    fill_rounded(cr, inner, radius - rim * 0.6, palette::cream);
    // A faint shade along the inner top edge, as if the face were set into the rim.
    cairo_save(cr);
    rounded_rect(cr, inner, radius - rim * 0.6);
    cairo_clip(cr);
    paint_fade(cr, 0, inner.y, 0, inner.y + 18, Rgb{140, 77, 13}, 0.18, 0);
    cairo_restore(cr);
}

// The name's place on the card, for topics whose name stands below the picture: the scene
// sets it with its foot 24 above the card's foot, under a name whose foot is at 30.
Make name_band(int w, int h) {
    return picture(
        w, h, {},
        [=](cairo_t* cr) {
            fill_rounded(cr, {0, 0, double(w), double(h)}, 30, kFace.lighter(0.78));
        },
        "name band");
}

Make card(int w, int h, double rim, const std::string& name) {
    return picture(
        w, h, {}, [=](cairo_t* cr) { draw_card(cr, w, h, rim); },
        "card|" + name + "|" + std::to_string(rim));
}

Make tile(int w, int h) {
    return picture(
        w, h, {},
        [=](cairo_t* cr) {
            fill_rounded(cr, {2, 2, w - 4.0, h - 4.0}, 22, kFace.lighter(0.8));
        },
        "tile");
}

// A darker tray under the view buttons; round the chosen one's edge a warm glow shows, and the
// window at the right end shows that view's sign.
Make indicator(int view) {
    const double b = kTopButton, w = kIndicatorWidth, m = kIndicatorMargin;
    const double lip = std::round(b * 0.07);
    const double window_x = m + 3 * b + 8, window_w = w - window_x - 12;
    Box window{window_x, 12, window_w, b - 24};
    Layer sign =
        svg_layer("flashcards/ui/view_" + std::to_string(view) + ".svg",
                  {window.x + (window.w - 64) / 2, window.y + (window.h - 64) / 2, 64, 64});
    return picture(
        static_cast<int>(w), static_cast<int>(b + lip), {sign},
        [=](cairo_t* cr) {
            draw_tile(cr, {0, 0, w, b}, b / 2, kFace.darker(0.3));
            fill_rounded(cr, {m + b * view - 4, 0, b + 8, b}, 30, palette::sunny);
            fill_rounded(cr, window, 24, kFace.darker(0.55));
        },
        "indicator|" + std::to_string(view));
}

Make own_button(const std::string& svg, int diameter = kTopButton, Rgb face = kFace) {
    return round_button(own_symbol("flashcards/ui/" + svg, 0.56), face, diameter);
}

// Letters on little toy blocks: "ABC" for spelling, "A" and "a" for the case switch. The
// letters are Andika's, the face a child learns to read from.
Make block_button(const std::string& letters, int diameter) {
    struct Block {
        Rgb colour;
        double tilt;
    };
    static const Block blocks[] = {
        {palette::gentle_red, -8}, {palette::good, 4}, {palette::belajar, 9}};
    std::vector<Source> sources;
    for (auto& f : fonts()) sources.push_back(f.source);
    Make make = picture(
        diameter, diameter + static_cast<int>(std::round(diameter * 0.07)), {},
        [letters, diameter](cairo_t* cr) {
            double d = diameter;
            draw_tile(cr, {0, 0, d, d}, d / 2, kFace);
            int n = static_cast<int>(letters.size());
            double side = n == 1 ? d * 0.5 : d * 0.3, gap = d * 0.02;
            double total = n * side + (n - 1) * gap;
            for (int i = 0; i < n; ++i) {
                const Block& b = blocks[n == 1 ? 2 : i % 3];
                double x = (d - total) / 2 + i * (side + gap),
                       y = (d - side) / 2 + (i == 1 ? -d * 0.04 : d * 0.03);
                cairo_save(cr);
                cairo_translate(cr, x + side / 2, y + side / 2);
                cairo_rotate(cr, (n == 1 ? 0 : b.tilt) * M_PI / 180);
                Box face{-side / 2, -side / 2, side, side};
                draw_tile(cr, face, side * 0.18, b.colour);
                WordStyle style{.font = "font/jnd.ttf",
                                .size = side * 0.9,
                                .fill = palette::white,
                                .outline = b.colour.darker(palette::outline),
                                .outline_width = side * 0.05};
                draw_word(cr, letters.substr(i, 1), style, face);
                cairo_restore(cr);
            }
        },
        "blocks|" + letters);
    make.sources = sources;
    return make;
}

void frames(Pack& pack) {
    pack.add(kUi + "bar_belajar.png", card(kCardWidth, kCardHeight, 18, "flashcard"));
    pack.add(kUi + "bar_name.png", name_band(static_cast<int>(kCardWidth * 0.76), 102));
    // The page-by-page view's frame: an item up to 450 wide, and a number badge at its top left.
    pack.add(kUi + "bar_belajar_2.png", card(720, 480, 18, "single item"));
    pack.add(kUi + "bar_panjangs.png", card(1610, kStripHeight, 14, "strip"));
    pack.add(kUi + "barmini_belajar_2.png", tile(kTileWidth, kTileHeight));
}

void buttons(Pack& pack) {
    pack.add(kUi + "b_prev.png",
             round_button(own_symbol("look/symbol_prev.svg"), kFace, kCornerButton));
    pack.add(kUi + "b_next.png",
             round_button(own_symbol("look/symbol_next.svg"), kFace, kCornerButton));
    pack.add(kUi + "b_game.png",
             round_button(icon_symbol("noto:video-game", 0.7), palette::bermain, kCornerButton));
    pack.add(kUi + "b_sound.png",
             round_button(icon_symbol("noto:speaker-high-volume", 0.62), kFace, kCornerButton));
    pack.add(kUi + "b_otomatis.png", own_button("play.svg"));
    // While the cards turn by themselves the button shows how to stop them.
    pack.add(kUi + "b_otomatis_1.png", own_button("pause.svg", kTopButton, kFace.darker(0.18)));
    pack.add(kUi + "b_petak_1.png", own_button("grid.svg"));  // strip closed: open it
    pack.add(kUi + "b_petak_0.png", own_button("grid_open.svg", kTopButton, kFace.darker(0.18)));
    for (int k = 0; k < 3; ++k)
        pack.add(kUi + "3petak/b_petak_" + std::to_string(k) + ".png", indicator(k));
    pack.add(kUi + "b_eja.png", block_button("ABC", kTopButton));
    pack.add(kUi + "b_besar.png", block_button("A", kTopButton));
    pack.add(kUi + "b_kecil.png", block_button("a", kTopButton));
}

// Indonesian letter names, as phonemes: as text eSpeak reads some of them as numbers or words.
struct LetterVoice {
    const char* key;
    const char* phonemes;
};
constexpr LetterVoice kLetters[] = {
    {"a", "'a"},        {"b", "b'e"},   {"c", "tS'e"},  {"d", "d'e"},     {"e", "'e"},
    {"f", "'Ef"},       {"g", "g'e"},   {"h", "h'a"},   {"i", "'i"},      {"j", "dZ'e"},
    {"k", "k'a"},       {"l", "'El"},   {"m", "'Em"},   {"n", "'En"},     {"o", "'o"},
    {"p", "p'e"},       {"q", "k'i"},   {"r", "'ER"},   {"s", "'Es"},     {"t", "t'e"},
    {"u", "'u"},        {"v", "f'e"},   {"w", "w'e"},   {"x", "'Eks"},    {"y", "j'e"},
    {"z", "z'Et"},      {"0", "n'ol"},  {"1", "s'atu"}, {"2", "d'ua"},    {"3", "t'iga"},
    {"4", "@mp'at"},    {"5", "l'ima"}, {"6", "@n'am"}, {"7", "t'udZuh"}, {"8", "d@l'apan"},
    {"9", "s@mb'ilan"},
};

void letter_voices(Pack& pack) {
    for (auto& l : kLetters)
        pack.add(std::string("sfx/voice/huruf/") + l.key + ".mp3",
                 speech_phonemes(std::string("[[") + l.phonemes + "]]", Language::indonesian));
    // The gap between two words, a hyphen and an apostrophe have no name to say: a soft tick
    // marks the step, so the child hears that the word goes on.
    auto tick = [] { return effect("synth 0.09 sine 880:660 fade q 0.003 0.09 0.07", -14); };
    for (const char* gap : {"_", " ", "-", "'"})
        pack.add(std::string("sfx/voice/huruf/") + gap + ".mp3", tick());
}

}  // namespace

PACK_RECIPE(flashcards_look) {
    frames(pack);
    buttons(pack);
    letter_voices(pack);
}
