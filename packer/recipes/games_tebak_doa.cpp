// The prayer quiz: a picture for each of the eighteen daily prayers, the question, and each
// prayer read aloud; its buttons, time bar, name plate and result panel.
//
// The prayer pictures stand three across, 400 below the top, with a name above each: 300 wide
// leaves room between them at 1280 x 720. Prayers are read by the Arabic voice from phonemes
// of their reading; one that quotes the Quran is spoken in its Indonesian meaning instead,
// since no machine recites the Quran.
#include <string>

#include "catalog/prayers.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/result_art.hpp"
#include "packer/kit/ui.hpp"

namespace {

using namespace pack;

enum class Arrow { none, in, out };

struct PrayerPicture {
    const char* icon;
    const char* beside;  // a second, smaller picture at the lower right; empty: none
    Arrow arrow;         // entering or leaving a place
};

// In the order of the prayer table.
const PrayerPicture pictures[] = {
    {"noto:bed", "noto:crescent-moon", Arrow::none},
    {"noto:sunrise", "noto:smiling-face-with-smiling-eyes", Arrow::none},
    {"noto:toilet", "", Arrow::in},
    {"noto:toilet", "", Arrow::out},
    {"noto:mosque", "", Arrow::in},
    {"noto:mosque", "", Arrow::out},
    {"noto:mirror", "noto:smiling-face-with-smiling-eyes", Arrow::none},
    {"noto:pot-of-food", "noto:fork-and-knife-with-plate", Arrow::none},
    {"noto:bowl-with-spoon", "noto:face-savoring-food", Arrow::none},
    {"noto:house-with-garden", "", Arrow::out},
    {"noto:house-with-garden", "", Arrow::in},
    {"noto:cloud-with-lightning", "noto:high-voltage", Arrow::none},
    {"noto:cloud-with-rain", "noto:umbrella-with-rain-drops", Arrow::none},
    {"noto:open-book", "noto:pencil", Arrow::none},
    {"noto:books", "noto:glowing-star", Arrow::none},
    {"noto:woman-and-man-holding-hands-medium-skin-tone", "noto:red-heart", Arrow::none},
    {"noto:old-woman-medium-skin-tone", "noto:old-man-medium-skin-tone", Arrow::none},
    {"noto:shower", "noto:soap", Arrow::none},
};

// A fat green arrow into the picture from the left, or out of it to the right.
void arrow(cairo_t* cr, Arrow a) {
    double x0 = a == Arrow::in ? 22 : 196, y = 214;
    cairo_move_to(cr, x0, y - 22);
    cairo_line_to(cr, x0 + 48, y - 22);
    cairo_line_to(cr, x0 + 48, y - 48);
    cairo_line_to(cr, x0 + 88, y);
    cairo_line_to(cr, x0 + 48, y + 48);
    cairo_line_to(cr, x0 + 48, y + 22);
    cairo_line_to(cr, x0, y + 22);
    cairo_close_path(cr);
    set_colour(cr, a == Arrow::in ? palette::good : palette::mengenal);
    cairo_fill_preserve(cr);
    set_colour(cr, palette::white);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

Make prayer_icon(const PrayerPicture& p) {
    Drawing d(300, 300);
    d.tile({0, 0, 300, 280}, 70, palette::mengaji);
    d.tile({16, 14, 268, 246}, 56, palette::cream);
    bool beside = *p.beside != '\0';
    if (p.arrow == Arrow::none)
        d.icon(p.icon, beside ? Box{34, 28, 190, 190} : Box{50, 38, 200, 200});
    else
        d.icon(p.icon, p.arrow == Arrow::in ? Box{96, 36, 180, 180} : Box{24, 36, 180, 180});
    if (beside) d.icon(p.beside, {170, 146, 110, 110});
    if (p.arrow != Arrow::none) {
        Arrow a = p.arrow;
        d.shape(a == Arrow::in ? "arrow in" : "arrow out", [a](cairo_t* cr) { arrow(cr, a); });
    }
    return d.make();
}

void icons(Pack& pack) {
    for (size_t n = 0; n < std::size(pictures); ++n)
        pack.add("doa_doa/icon/" + std::to_string(n) + ".png", prayer_icon(pictures[n]));
}

void voices(Pack& pack) {
    pack.add("sfx/voice/doa_doa/v_doaapa.mp3", speech("Doa apa ini?", Language::indonesian));
    for (size_t n = 0; n < catalog::prayers.size(); ++n) {
        const catalog::Prayer& p = catalog::prayers[n];
        const std::string path = "sfx/voice/doa_doa/arb/" + std::to_string(n) + ".mp3";
        if (p.phonemes.empty())
            pack.add(path, speech(std::string(p.meaning), Language::indonesian));
        else
            pack.add(path, speech_phonemes(std::string(p.phonemes), Language::arabic));
    }
}

void pieces(Pack& pack) {
    pack.add("multi_tombol/ui_doa/b_back.png",
             round_button(own_symbol("look/symbol_back.svg"), palette::gentle_red, 110));
    pack.add("multi_tombol/ui_doa/b_voice.png",
             round_button(icon_symbol("noto:speaker-high-volume"), palette::belajar, 110));
    // The seconds (black, 50) at (160, 48).
    Drawing time(330, 96);
    time.tile({0, 0, 330, 88}, 44, palette::cream);
    time.icon("noto:stopwatch", {12, 8, 72, 72});
    pack.add("game/game_tebak/bar_time.png", time.make());
    Drawing plate(320, 70);
    plate.tile({0, 0, 320, 62}, 31, palette::cream);
    pack.add("game/game_tebak/bar_text.png", plate.make());

    // The result: stars centred 329 up, the score at (344, 176), buttons at (155, 76) and
    // (447, 76).
    star_result_art(pack, "game/game_tebak/result/", palette::mengaji, palette::sunny);
}

}  // namespace

PACK_RECIPE(games_tebak_doa) {
    icons(pack);
    voices(pack);
    pieces(pack);
}
