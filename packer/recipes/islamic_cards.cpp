// The card scenes' own art: the board under each hijaiyah letter, a wooden plank with the
// letter's name as Indonesian children say it (the frame is 940 x 450 and the board stands 90
// above its bottom, under the letter: 360 x 110 keeps it clear of the rim and the letter); and each
// name of God as three pictures (its Arabic, reading and meaning, at 331, 166 and 74 of the frame,
// so at most 170, 110 and 80 high) with its voice, and the rows of its list.
#include <cairo.h>

#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

#include "catalog/asmaul_husna.hpp"
#include "catalog/hijaiyah.hpp"
#include "catalog/lineage.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/recipes/islamic_look.hpp"
#include "packer/recipes/islamic_names.hpp"

namespace {

using namespace pack;

constexpr Rgb wood{196, 134, 76};

Make board(std::string_view name) {
    std::string word(name);
    if (!word.empty() && word[0] >= 'a' && word[0] <= 'z')
        word[0] = static_cast<char>(word[0] - 32);
    Drawing d(360, 110);
    d.tile({0, 0, 360, 100}, 30, wood);
    d.tile({12, 10, 336, 78}, 22, wood.lighter(0.25));
    d.text(word, lettering("font/jnd.ttf", 56, palette::white, wood.darker(0.4), 6),
           {20, 8, 320, 82});
    return d.make();
}

Make name_picture(const std::string& text, const std::string& font, double size, Rgb fill,
                  int width, int height) {
    Drawing d(width, height);
    d.text(text, lettering(font, size, fill, palette::white, 6),
           {0, 0, double(width), double(height)});
    return d.make();
}

// A name's reading as the Indonesian voice should say it: it breaks a doubled vowel in two
// ("Rahma-an"), so the long vowels go to it single and it lengthens the stressed one itself.
std::string said(std::string_view reading) {
    std::string out;
    for (char c : reading) {
        const auto lower = [](char x) { return std::tolower(static_cast<unsigned char>(x)); };
        if (!out.empty() && lower(c) == lower(out.back()) && std::strchr("aiu", lower(c))) continue;
        out += c;
    }
    return out;
}

void names_of_god(Pack& pack) {
    for (size_t i = 0; i < catalog::names_of_god.size(); ++i) {
        const auto& n = catalog::names_of_god[i];
        const std::string k = std::to_string(i);
        pack.add("asmaul_husna/arab/" + k + ".png",
                 name_picture(std::string(n.arabic), "font/arab.ttf", 110,
                              palette::mengaji.darker(0.3), 600, 170));
        pack.add("asmaul_husna/latin/" + k + ".png",
                 name_picture(std::string(n.reading), "font/jnd.ttf", 64,
                              palette::belajar.darker(0.2), 620, 100));
        pack.add("asmaul_husna/arti_indo/" + k + ".png",
                 name_picture(std::string(n.meaning), "font/jnd.ttf", 46, palette::ink, 600, 76));
        pack.add(
            "sfx/voice/asmaul_husna/" + k + ".mp3",
            speech(said(n.reading) + ". " + std::string(n.meaning) + ".", Language::indonesian));
    }
    for (int r = 0; r < 2; ++r) {
        Drawing row(names::row_width, names::row_height);
        row.tile({0, 0, double(names::row_width), names::row_height - 8.0}, 40,
                 r == 0 ? palette::cream : palette::mengaji.lighter(0.7));
        pack.add("asmaul_husna/style_1/bar_panjang_" + std::to_string(r) + ".png", row.make());
    }
}

// A lineage card, 820 x 400 on the frame's place: the forebear's plate above, an arrow with
// the relation, the plate(s) of who comes from them below. Names only, with a star each side.
void plate(Drawing& d, const std::string& name, Box at, Rgb colour) {
    d.tile(at, at.h / 2, colour);
    d.tile({at.x + 8, at.y + 7, at.w - 16, at.h - 24}, (at.h - 24) / 2, palette::cream);
    d.icon("noto:star", {at.x + 18, at.y + at.h / 2 - 24, 36, 36});
    d.icon("noto:star", {at.x + at.w - 54, at.y + at.h / 2 - 24, 36, 36});
    d.text(name, lettering("font/jnd.ttf", 46, colour.darker(0.35)),
           {at.x + 60, at.y + 8, at.w - 120, at.h - 26});
}

void plates(Drawing& d, std::string_view names, double y, Rgb colour) {
    std::string all(names);
    const auto amp = all.find(" & ");
    if (amp == std::string::npos) {
        plate(d, all, {170, y, 480, 110}, colour);
    } else {
        plate(d, all.substr(0, amp), {10, y, 390, 110}, colour);
        plate(d, all.substr(amp + 3), {420, y, 390, 110}, colour);
    }
}

Make lineage_card(const catalog::LineageCard& c, size_t i) {
    Drawing d(820, 400);
    const Rgb colour = i % 2 ? palette::belajar : palette::mengaji;
    if (c.above == c.below) {  // the first: one name and what it is
        plates(d, c.above, 110, colour);
        d.text(std::string(c.relation),
               lettering("font/fredoka.ttf", 54, palette::sunny, palette::ink, 6),
               {110, 250, 600, 90});
        return d.make();
    }
    plates(d, c.above, 10, colour.darker(0.15));
    d.shape("arrow down", [](cairo_t* cr) {
        set_colour(cr, palette::ink.lighter(0.3));
        cairo_set_line_width(cr, 14);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, 410, 138);
        cairo_line_to(cr, 410, 252);
        cairo_stroke(cr);
        cairo_move_to(cr, 380, 236);
        cairo_line_to(cr, 410, 272);
        cairo_line_to(cr, 440, 236);
        cairo_stroke(cr);
    });
    d.text(std::string(c.relation),
           lettering("font/fredoka.ttf", 40, palette::white, palette::ink, 6), {450, 160, 340, 80});
    plates(d, c.below, 280, colour);
    return d.make();
}

void lineage(Pack& pack) {
    for (size_t i = 0; i < catalog::lineage_cards.size(); ++i) {
        const auto& c = catalog::lineage_cards[i];
        pack.add("silsilah_nabi/belajar/objek/" + std::to_string(i) + ".png", lineage_card(c, i));
        pack.add("sfx/voice/silsilah_nabi/" + std::to_string(i) + ".mp3",
                 speech(std::string(c.narration), Language::indonesian));
    }
}

}  // namespace

PACK_RECIPE(islamic_cards) {
    names_of_god(pack);
    lineage(pack);
    for (size_t i = 0; i < catalog::arabic_letters.size(); ++i)
        pack.add("hijaiyah/belajar/objek/papan/" + std::to_string(i) + ".png",
                 board(catalog::arabic_letters[i].name));
}
