// The number comparison's art: the board that shows the two numbers, and the three words on
// the bubbles, each led by its sign (<, >, =) so that a child who cannot read the word sees
// what it means. The closing panel and its home button are the quiz look's.
//
// The board hangs 10 below the top edge with the 70-high star bar across its upper frame and
// the 120-high numbers in its middle; 320 high keeps its foot above the risen bubbles at 20:9.
#include <string>

#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/ui.hpp"
#include "packer/kit/word.hpp"
#include "packer/recipes/games_quiz_look.hpp"

namespace {

using namespace pack;
using namespace pack::quiz;

Make board() {
    Drawing d(820, 330);
    d.tile({0, 0, 820, 308}, 40, {168, 104, 58});
    d.shape("comparison board face", [](cairo_t* cr) {
        fill_rounded(cr, {26, 96, 768, 190}, 24, palette::cream);
        rounded_rect(cr, {26, 96, 768, 14}, 7);
        set_colour(cr, {168, 104, 58}, 0.25);
        cairo_fill(cr);
    });
    return d.make();
}

// The sign, drawn as thick rounded strokes, large above its word, on a 200-point square that
// sits inside the 280 bubble.
enum class Sign { less, more, equal };

void sign_path(cairo_t* cr, Sign sign) {
    switch (sign) {
        case Sign::less:
            cairo_move_to(cr, 135, 22);
            cairo_line_to(cr, 65, 67);
            cairo_line_to(cr, 135, 112);
            break;
        case Sign::more:
            cairo_move_to(cr, 65, 22);
            cairo_line_to(cr, 135, 67);
            cairo_line_to(cr, 65, 112);
            break;
        case Sign::equal:
            cairo_move_to(cr, 55, 45);
            cairo_line_to(cr, 145, 45);
            cairo_move_to(cr, 55, 92);
            cairo_line_to(cr, 145, 92);
            break;
    }
}

Make word(Sign sign, const std::string& word, Rgb colour) {
    Drawing d(200, 200);
    d.shape("sign " + std::to_string(static_cast<int>(sign)) + describe(colour),
            [sign, colour](cairo_t* cr) {
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                cairo_save(cr);
                cairo_translate(cr, 0, 5);
                sign_path(cr, sign);
                set_colour(cr, colour.darker(palette::outline));
                cairo_set_line_width(cr, 40);
                cairo_stroke(cr);
                cairo_restore(cr);
                sign_path(cr, sign);
                set_colour(cr, colour.darker(palette::outline));
                cairo_set_line_width(cr, 40);
                cairo_stroke(cr);
                sign_path(cr, sign);
                set_colour(cr, colour);
                cairo_set_line_width(cr, 28);
                cairo_stroke(cr);
            });
    WordStyle small{.font = "font/fredoka.ttf",
                    .size = 46,
                    .fill = palette::white,
                    .outline = colour.darker(palette::outline),
                    .outline_width = 7};
    d.text(word, small, {0, 136, 200, 60});
    return d.make();
}

}  // namespace

PACK_RECIPE(games_perbandingan) {
    pack.add("game/game_perbandingan/papan.png", board());
    pack.add("perbandingan/kurang.png", word(Sign::less, "kurang", palette::belajar));
    pack.add("perbandingan/lebih.png", word(Sign::more, "lebih", palette::bermain));
    pack.add("perbandingan/sama.png", word(Sign::equal, "sama", palette::mengaji));
    pack.add("menguji/in/result/bar.png", trophy_panel(palette::bermain));
    pack.add("menguji/in/result/b_kembali.png", home_button());
    // The rainbow song's sky, which the comparison board stands in front of.
    pack.add("lagu_anak/bg/3.png",
             picture(2300, 1023,
                     {svg_layer("games/quiz/bg_sky.svg", {0, 0, 2300, 1023}),
                      icon_layer("noto:rainbow", {1800, 620, 360, 360}, 0.9),
                      icon_layer("noto:cloud", {250, 160, 220, 220}, 0.9),
                      icon_layer("noto:deciduous-tree", {120, 700, 260, 260})}));
}
