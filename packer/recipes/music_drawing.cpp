// The drawing scene's art: the tool column, sixteen paint swatches and their palette file, the
// panels that hold them and the stamps, our own 35 shape stamps (ten plain shapes, then
// things a child likes to draw), the ink dot, the size slider, the quit question and the
// notices that say whether a picture was saved.
//
// The six tools stand in one column from the top edge, so each is 105 high to fit the 725
// points of a 20:9 screen. The swatches sit 120 apart on a panel 1000 wide; the stamp list's
// five columns stand 195 apart on the same panel.
#include <cmath>
#include <string>
#include <tuple>

#include "catalog/drawing.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/fonts.hpp"
#include "packer/kit/hash.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/ui.hpp"
#include "packer/kit/word.hpp"

namespace {

using namespace pack;

// The outline grows with the letters at nine hundredths of their size, so 54-point text gets a rim
// of 4.86 and 120-point text one of 10.8. The fill is white whatever is passed, so callers hand in
// a darkened colour to keep the words readable.
WordStyle word_style(double size, Rgb outline) {
    return {.font = "font/fredoka.ttf",
            .size = size,
            .fill = palette::white,
            .outline = outline,
            .outline_width = size * 0.09};
}

Make pill(const std::string& icon, const std::string& text, Rgb colour) {
    Drawing d(360, 130);
    // A radius of 60.5 is half the face's height of 121, which makes both ends full half circles.
    // The nine rows left under the face hold its lip, so a change of height has to move all three
    // numbers together.
    d.tile({0, 0, 360, 121}, 60.5, colour);
    d.icon(icon, {22, 18, 86, 86});
    // The text box begins at 112, just past the icon's right edge at 22 + 86 = 108, and ends at
    // 342. A wider icon would run under the word unless this box moves too.
    d.text(text, word_style(54, colour.darker(0.4)), {112, 10, 230, 100});
    return d.make();
}

// Colours are the reverse of a pill's: the tile is cream and the given colour goes into the
// letters, with a white rim.
Make notice(const std::string& icon, const std::string& text, Rgb colour) {
    Drawing d(720, 260);
    d.tile({0, 0, 720, 243}, 50, palette::cream);
    d.icon(icon, {40, 45, 160, 160});
    d.text(text,
           {.font = "font/fredoka.ttf",
            .size = 72,
            .fill = colour,
            .outline = palette::white,
            .outline_width = 4},
           {210, 30, 480, 190});
    return d.make();
}

// Bridges the catalog's colour type and the drawing kit's, so that the swatches are painted from
// the same table that fills the palette file.
Rgb rgb(catalog::Rgb8 c) { return {c.r, c.g, c.b}; }

// A blob of paint on a white chip.
Make swatch(Rgb c) {
    // The colour is captured by value, so the drawing does not depend on this function's argument
    // still being alive. It is also part of the description, which therefore differs from one
    // colour to another.
    return picture(
        100, 100, {},
        [c](cairo_t* cr) {
            set_colour(cr, {255, 255, 255});
            cairo_arc(cr, 50, 50, 48, 0, 2 * M_PI);
            cairo_fill(cr);
            // The darker disc sits 4 lower than the bright one of the same radius, so only a
            // crescent of it shows as a shadow at the bottom. Its lowest point, 52 + 38 = 90,
            // stays inside the white chip, which ends at 98.
            set_colour(cr, c.darker(0.2));
            cairo_arc(cr, 50, 52, 38, 0, 2 * M_PI);
            cairo_fill(cr);
            set_colour(cr, c);
            cairo_arc(cr, 50, 48, 38, 0, 2 * M_PI);
            cairo_fill(cr);
        },
        "swatch " + describe(c));
}

std::string palette_file() {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<warna>\n";
    for (size_t i = 0; i < catalog::brush_colours.size(); ++i) {
        auto c = catalog::brush_colours[i];
        // The element's number is the colour's index in the catalog, the same one that names its
        // swatch picture. The letter in front is needed because an XML name cannot start with a
        // digit. Channels are written as decimal numbers: a third colour of 10, 20, 30 becomes
        // element c2 with r="10", g="20" and b="30".
        xml += "  <c" + std::to_string(i) + " r=\"" + std::to_string(c.r) + "\" g=\"" +
               std::to_string(c.g) + "\" b=\"" + std::to_string(c.b) + "\"/>\n";
    }
    return xml + "</warna>\n";
}

// The ten plain shapes, 640 across, each in its own colour with a darker rim.
Make plain_shape(int n) {
    static const Rgb colours[] = {{229, 57, 53},  {30, 136, 229}, {67, 176, 71},  {253, 216, 53},
                                  {236, 64, 122}, {0, 172, 193},  {126, 87, 194}, {255, 193, 7},
                                  {251, 140, 0},  {141, 98, 70}};
    // The index is not checked, so n must lie in 0 to 9. The default case of the switch below is
    // no safety net, since this read comes first.
    Rgb c = colours[n];
    return picture(
        640, 640, {},
        [n, c](cairo_t* cr) {
            // Angles run clockwise from the top, because x takes the sine and y subtracts the
            // cosine. With no turn the first corner is straight above the centre, which lies at
            // 320, 330.
            auto polygon = [cr](int sides, double r, double turn) {
                for (int i = 0; i < sides; ++i) {
                    double a = turn + 2 * M_PI * i / sides;
                    double x = 320 + r * std::sin(a), y = 330 - r * std::cos(a);
                    // The first corner starts the path and the later ones extend it. Closing it
                    // afterwards gives the rim a proper join at the first corner instead of two
                    // loose line ends.
                    i ? cairo_line_to(cr, x, y) : cairo_move_to(cr, x, y);
                }
                cairo_close_path(cr);
            };
            // Each case only lays down a path; filling and rimming happen once after the switch.
            // The case number also picks the colour and the file name, so swapping two cases
            // changes which shape a number stands for.
            switch (n) {
                case 0:
                    cairo_arc(cr, 320, 320, 290, 0, 2 * M_PI);
                    break;  // circle
                case 1:
                    rounded_rect(cr, {40, 40, 560, 560}, 40);
                    break;  // square
                case 2:
                    // The corners come out at about (320, 10), (597, 490) and (43, 490).
                    polygon(3, 320, 0);
                    break;  // triangle
                case 3:     // star
                    for (int i = 0; i < 10; ++i) {
                        // Ten points 36 degrees apart alternate between radius 300 for the tips
                        // and 130 for the notches. Point 0 is the top tip at (320, 40), point 1 a
                        // notch near (396, 235).
                        double a = M_PI * i / 5, r = i % 2 ? 130 : 300;
                        double x = 320 + r * std::sin(a), y = 340 - r * std::cos(a);
                        i ? cairo_line_to(cr, x, y) : cairo_move_to(cr, x, y);
                    }
                    cairo_close_path(cr);
                    break;
                case 4:  // heart
                    // Starts at the bottom tip, climbs the left side to the dip at (320, 190) and
                    // returns down the right. The control points mirror each other about x = 320
                    // (20 with 620, 40 with 600), so a change on one side needs its twin on the
                    // other.
                    cairo_move_to(cr, 320, 580);
                    cairo_curve_to(cr, 20, 380, 40, 60, 320, 190);
                    cairo_curve_to(cr, 600, 60, 620, 380, 320, 580);
                    break;
                case 5:
                    polygon(4, 300, 0);
                    break;  // diamond
                case 6:
                    // The turn of 30 degrees puts a flat edge at the top and corners at the far
                    // left and right.
                    polygon(6, 300, M_PI / 6);
                    break;  // hexagon
                case 7:     // half circle
                    // Cairo's y axis points down, so going from pi to two pi passes over the top
                    // and gives the upper half. Closing the path draws the flat base from (610,
                    // 420) back to (30, 420).
                    cairo_arc(cr, 320, 420, 290, M_PI, 2 * M_PI);
                    cairo_close_path(cr);
                    break;
                case 8:
                    rounded_rect(cr, {20, 160, 600, 320}, 160);
                    break;  // oval pill
                default:
                    polygon(5, 300, 0);
                    break;  // pentagon
            }
            set_colour(cr, c);
            // Preserving the path is what lets the stroke below reuse it; a plain fill would clear
            // it and no rim would appear. Half of the 18-wide rim falls outside the shape, so the
            // circle of radius 290 reaches 299.
            cairo_fill_preserve(cr);
            set_colour(cr, c.darker(0.3));
            cairo_set_line_width(cr, 18);
            cairo_stroke(cr);
        },
        "plain shape, half circle at 7, " + std::to_string(n));
}

// Position decides the file number: entry k becomes shape k + 10. New things belong at the end,
// since an insertion would renumber all that follow it.
const char* const kThings[] = {
    "noto:sun",
    "noto:cloud",
    "noto:rainbow",
    "noto:blossom",
    "noto:deciduous-tree",
    "noto:house",
    "noto:automobile",
    "noto:bus",
    "noto:sailboat",
    "noto:rocket",
    "noto:butterfly",
    "noto:tropical-fish",
    "noto:cat-face",
    "noto:dog-face",
    "noto:rabbit-face",
    "noto:panda",
    "noto:teddy-bear",
    "noto:balloon",
    "noto:kite",
    "noto:umbrella",
    "noto:ice-cream",
    "noto:lollipop",
    "noto:red-apple",
    "noto:cherries",
    "noto:glowing-star",
};

}  // namespace

PACK_RECIPE(music_drawing) {
    const char* tools[] = {"noto:paintbrush",  "noto:sponge",      "noto:teddy-bear",
                           "noto:wastebasket", "noto:floppy-disk", "noto:framed-picture"};
    // Runs in step with the icons above: one index picks both the symbol and its colour, so both
    // lists must keep six entries in the same order.
    const Rgb tool_colours[] = {palette::bermain,    palette::belajar, palette::sunny,
                                palette::gentle_red, palette::mengaji, palette::lagu};
    for (int i = 0; i < 6; ++i)
        pack.add("drawing/icon_menu/" + std::to_string(i) + ".png",
                 round_button(icon_symbol(tools[i]), tool_colours[i], 100));
    pack.add("drawing/icon_color_changge.png",
             round_button(icon_symbol("noto:artist-palette", 0.4), palette::cream, 140));
    for (size_t j = 0; j < catalog::brush_colours.size(); ++j)
        pack.add("drawing/color/" + std::to_string(j) + ".png",
                 swatch(rgb(catalog::brush_colours[j])));
    // The unqualified name is the function above that builds the text; the catalog's constant of
    // the same name is the path it is stored under.
    pack.add(std::string(catalog::palette_file), text_file(palette_file()));
    pack.add("drawing/shapes/bar_besar.png", panel(1000, 460, palette::cream));
    pack.add("drawing/shapes/bar_kecil.png", panel(180, 180, palette::white, 30));
    for (int n = 0; n < 10; ++n)
        pack.add("drawing/shapes/" + std::to_string(n) + ".png", plain_shape(n));
    // Numbering carries on from the plain shapes: 10 is the sun and 34 the glowing star. The
    // catalog's count may not exceed 35, or this reads past the end of the 25 icon names.
    for (int n = 10; n < catalog::drawing_shapes; ++n)
        pack.add("drawing/shapes/" + std::to_string(n) + ".png",
                 icon_picture(kThings[n - 10], 460, 460));
    pack.add("drawing/tinta.png", picture(
                                      60, 60, {},
                                      [](cairo_t* cr) {
                                          // The gradient runs between radius 18 and radius 30.
                                          // Inside 18 the dot is solid white, at 24 it is half
                                          // transparent, and at the rim it has faded out. Both
                                          // stops are white, so only the opacity changes.
                                          cairo_pattern_t* g =
                                              cairo_pattern_create_radial(30, 30, 18, 30, 30, 30);
                                          cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
                                          cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
                                          cairo_set_source(cr, g);
                                          cairo_arc(cr, 30, 30, 30, 0, 2 * M_PI);
                                          cairo_fill(cr);
                                          // Cairo's context took its own reference when the source
                                          // was set, so this releases only the one from creation.
                                          // Without it the pattern would leak.
                                          cairo_pattern_destroy(g);
                                      },
                                      "ink dot 60"));
    pack.add("drawing/touch.png", icon_picture("noto:backhand-index-pointing-up", 120, 120));
    pack.add("drawing/true_icon.png",
             round_button(own_symbol("shell/symbol_check.svg"), palette::good, 130));
    pack.add("drawing/cancel_icon.png",
             round_button(own_symbol("shell/symbol_close.svg"), palette::gentle_red, 130));
    pack.add("drawing/bar_scroll.png", panel(600, 44, palette::cream, 22));
    // Same size and corner radius as the bar before it, so the two cover each other exactly when
    // laid at one place.
    pack.add("drawing/isi_scroll.png", panel(600, 44, palette::lagu, 22));
    pack.add("drawing/cicle_scroll.png", picture(
                                             90, 90, {},
                                             [](cairo_t* cr) {
                                                 draw_tile(cr, {4, 4, 82, 78}, 39, palette::sunny);
                                             },
                                             "slider ball"));
    {
        Drawing d(900, 200);
        d.tile({0, 0, 900, 187}, 50, palette::cream);
        d.icon("noto:framed-picture", {30, 25, 140, 140});
        d.text("Simpan gambarmu?",
               {.font = "font/fredoka.ttf",
                .size = 76,
                .fill = palette::lagu,
                .outline = palette::white,
                .outline_width = 4},
               {180, 20, 690, 150});
        pack.add("drawing/quit/t.png", d.make());
    }
    pack.add("drawing/quit/b_tidak.png", pill("noto:cross-mark", "Tidak", palette::gentle_red));
    pack.add("drawing/quit/b_simpan.png", pill("noto:floppy-disk", "Simpan", palette::mengaji));
    // The English buttons repeat the icon and colour and differ only in the word and the "_eng" in
    // the name. All pills share one size, so either language fits the same layout.
    pack.add("drawing/quit/b_tidak_eng.png", pill("noto:cross-mark", "No", palette::gentle_red));
    pack.add("drawing/quit/b_simpan_eng.png", pill("noto:floppy-disk", "Save", palette::mengaji));
    pack.add("drawing/log.png", notice("noto:check-mark-button", "Tersimpan!", palette::mengaji));
    pack.add("drawing/log_gagal.png",
             notice("noto:warning", "Belum tersimpan", palette::gentle_red));

    // The gallery: a frame 720 x 410 under the top edge, a strip of thumbnails 110 above the
    // bottom edge, and the question before a picture is deleted.
    pack.add("galeri/b_full_view.png",
             round_button(icon_symbol("noto:magnifying-glass-tilted-left"), palette::belajar, 110));
    pack.add("galeri/b_del.png",
             round_button(icon_symbol("noto:wastebasket"), palette::gentle_red, 110));
    pack.add("galeri/bar_kotak.png", panel(720, 410, palette::cream));
    pack.add("galeri/b_next.png",
             round_button(own_symbol("look/symbol_next.svg"), palette::lagu, 110));
    pack.add("galeri/b_prev.png",
             round_button(own_symbol("look/symbol_prev.svg"), palette::lagu, 110));
    pack.add("galeri/bar_panjang.png", panel(1500, 140, palette::cream));
    pack.add("galeri/bar_mini.png", panel(176, 113, palette::white, 18));
    {
        Drawing d(600, 200);
        d.icon("noto:framed-picture", {10, 20, 160, 160});
        // The title has no tile behind it, so the darkened outline alone sets the white letters
        // off from the background.
        d.text("Galeri", word_style(120, palette::lagu.darker(0.3)), {180, 10, 410, 180});
        pack.add("galeri/judul.png", d.make());
    }
    struct Question {
        const char *suffix, *question, *yes, *no;
    };
    // Each entry yields three pictures: the question, the button that deletes and the one that
    // keeps. Another language needs only another entry, with a suffix of its own so that its paths
    // do not collide with these.
    for (Question q : {Question{"", "Hapus gambar ini?", "Hapus", "Tidak"},
                       Question{"_eng", "Delete this picture?", "Delete", "No"}}) {
        // Made a std::string because a literal and a plain character pointer cannot be joined with
        // a plus sign.
        std::string e = q.suffix;
        pack.add("galeri/notif/t_hapus" + e + ".png",
                 notice("noto:wastebasket", q.question, palette::gentle_red));
        pack.add("galeri/notif/b_hapus" + e + ".png",
                 pill("noto:wastebasket", q.yes, palette::gentle_red));
        // "No" is red in the quit question but not here: in both places red marks the answer that
        // gives the picture up.
        pack.add("galeri/notif/b_tidak" + e + ".png",
                 pill("noto:cross-mark", q.no, palette::mengaji));
    }
}
