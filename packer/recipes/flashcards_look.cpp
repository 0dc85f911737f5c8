// The recognition flashcards' shared look under multi_tombol/ui_mengenal/: the card frame, the
// buttons round it, the thumbnail strip, and the letter voices that spelling plays.
//
// Sizes follow the scene's coordinates on the narrowest screen, 1610 x 725 (20:9). The card is
// centred 5 above the middle; the buttons along the top are 10 below the edge. A 400-point
// picture at 0.75 sits 25 above the card's centre, the name picture's foot 30 above its foot.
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

// 460 high: the picture (content 360 of 400, at 0.75) spans 120..390 of it, clear of an
// 84-high name from 30 up, and the top reaches 597 on a 725-high screen, under the 100-point
// buttons whose feet are at 608. 760 wide with 120-point turn buttons 20 outside: 1040 in all.
constexpr int kCardWidth = 760, kCardHeight = 460;
// Three rows of 142-high tiles, 7 from the edges: 440, whose top (587) stays under the back
// button's foot at 20:9.
constexpr int kStripHeight = 440;
constexpr int kTileWidth = 154, kTileHeight = 142;
// The buttons along the top; the game button stands alone in its corner and may be larger.
constexpr int kTopButton = 100, kCornerButton = 120;

const Rgb kFace = palette::mengenal;

// A card: an orange rim with a lip, a cream face inside, and (for the flashcard) a soft band
// that holds the name.
void draw_card(cairo_t* cr, double w, double h, double rim, bool name_band) {
    double lip = 10, radius = 44;
    rounded_rect(cr, {0, lip, w, h - lip}, radius);
    set_colour(cr, kFace.darker(palette::lip));
    cairo_fill(cr);
    rounded_rect(cr, {0, 0, w, h - lip}, radius);
    set_colour(cr, kFace);
    cairo_fill(cr);
    rounded_rect(cr, {2, 2, w - 4, h - lip - 4}, radius - 2);
    set_colour(cr, kFace.lighter(0.45), 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Box inner{rim, rim, w - 2 * rim, h - lip - 2 * rim};
    rounded_rect(cr, inner, radius - rim * 0.6);
    set_colour(cr, palette::cream);
    cairo_fill(cr);
    // A faint shade along the inner top edge, as if the face were set into the rim.
    cairo_save(cr);
    rounded_rect(cr, inner, radius - rim * 0.6);
    cairo_clip(cr);
    auto shade = cairo_pattern_create_linear(0, inner.y, 0, inner.y + 18);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0.55, 0.3, 0.05, 0.18);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0.55, 0.3, 0.05, 0);
    cairo_set_source(cr, shade);
    cairo_paint(cr);
    cairo_pattern_destroy(shade);
    cairo_restore(cr);
    if (name_band) {
        // The name's place: its foot 30 above the card's foot (h - 30 in Cairo's y), 84 high.
        double foot = h - 24, top = h - 126;
        rounded_rect(cr, {w * 0.12, top, w * 0.76, foot - top}, 30);
        set_colour(cr, kFace.lighter(0.78));
        cairo_fill(cr);
    }
}

Make card(int w, int h, double rim, bool name_band, const std::string& name) {
    return picture(
        w, h, {}, [=](cairo_t* cr) { draw_card(cr, w, h, rim, name_band); },
        "card|" + name + "|" + std::to_string(rim) + "|" + std::to_string(name_band));
}

Make tile(int w, int h) {
    return picture(
        w, h, {},
        [=](cairo_t* cr) {
            rounded_rect(cr, {2, 2, w - 4.0, h - 4.0}, 22);
            set_colour(cr, kFace.lighter(0.8));
            cairo_fill(cr);
        },
        "tile");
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
    pack.add(kUi + "bar_belajar.png", card(kCardWidth, kCardHeight, 18, true, "flashcard"));
    // The page-by-page view's frame: an item up to 450 wide, and a number badge at its top left.
    pack.add(kUi + "bar_belajar_2.png", card(720, 480, 18, false, "single item"));
    pack.add(kUi + "bar_panjangs.png", card(1610, kStripHeight, 14, false, "strip"));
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
        pack.add(kUi + "3petak/b_petak_" + std::to_string(k) + ".png",
                 own_button("view_" + std::to_string(k) + ".svg"));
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
