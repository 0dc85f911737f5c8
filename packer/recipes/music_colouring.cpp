// The colouring pictures: 39 line drawings of ours, each a list of simple shapes. A shape is one
// region: its picture is white where the shape shows (the shapes after it, drawn over it, cut
// it), so a tap colours the part that is really under the finger. The line art strokes every
// shape's edge; the thumbnail on the picker shows it small. Also the picker's and the colouring
// scene's panels and buttons.
//
// Shapes are written in a 760 x 600 box, y down:  c cx cy r  ·  e cx cy rx ry  ·  r x y w h  ·
// o x y w h radius (rounded)  ·  h cx cy size (a heart)  ·  p x y x y ... (a polygon).
#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/colouring.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/ui.hpp"
#include "packer/kit/word.hpp"

namespace {

using namespace pack;

constexpr int kW = 760, kH = 600;

struct Art {
    const char* name;
    std::vector<const char*> shapes;
};

// clang-format off
const std::vector<Art> kArt = {
    {"apel", {"c 380 340 220", "e 470 110 70 35", "r 368 70 24 90"}},
    {"es krim", {"p 260 250 500 250 380 580", "c 380 220 150", "c 380 80 40"}},
    {"rumah", {"r 180 260 400 300", "p 140 270 380 60 620 270", "r 330 400 100 160", "r 220 320 80 70"}},
    {"bola", {"c 380 300 250", "e 380 300 245 60"}},
    {"ikan", {"e 340 300 230 140", "p 560 300 720 170 720 430", "c 220 270 30"}},
    {"mobil", {"o 90 270 580 170 40", "p 220 270 290 150 480 150 560 270", "c 220 450 70", "c 540 450 70"}},
    {"matahari", {"p 380 20 430 190 560 80 490 240 700 240 510 330 640 470 460 400 440 580 380 420 320 580 300 400 120 470 250 330 60 240 270 240 200 80 330 190", "c 380 300 150"}},
    {"jamur", {"p 100 300 150 170 260 90 380 70 500 90 610 170 660 300", "o 300 300 160 250 40"}},
    {"balon", {"e 380 250 190 230", "p 350 470 410 470 380 560"}},
    {"hati", {"h 380 320 260", "e 300 220 45 30"}},
    {"bunga", {"c 380 140 75", "c 470 210 75", "c 440 320 75", "c 320 320 75", "c 290 210 75", "r 365 300 30 290", "c 380 235 60"}},
    {"kereta", {"o 40 300 260 160 20", "r 180 170 120 130", "r 165 150 150 30", "r 70 210 50 90", "c 100 490 50", "c 240 490 50",
                "o 320 320 190 140 20", "o 530 320 190 140 20", "c 370 490 40", "c 460 490 40", "c 580 490 40", "c 670 490 40",
                "r 205 195 70 60", "r 355 345 120 60", "r 565 345 120 60", "c 95 150 35", "c 130 90 45"}},
    {"kupu-kupu", {"e 250 200 130 110", "e 510 200 130 110", "e 270 400 100 90", "e 490 400 100 90", "e 380 320 30 190", "c 380 120 40",
                   "c 320 40 18", "c 440 40 18", "c 250 200 45"}},
    {"robot", {"o 270 40 220 160 30", "c 330 110 25", "c 430 110 25", "r 330 160 100 20", "r 372 10 16 30", "c 380 10 12", "r 350 200 60 20",
               "o 230 220 300 220 30", "o 300 260 160 90 15", "c 330 390 18", "c 430 390 18", "o 150 230 70 190 30", "o 540 230 70 190 30",
               "c 185 440 35", "c 575 440 35", "o 270 440 80 150 20", "o 410 440 80 150 20", "r 230 410 300 20"}},
    {"pohon", {"r 340 350 80 240", "c 280 240 120", "c 480 240 120", "c 380 130 130", "c 290 270 25", "c 470 280 25", "c 390 120 25"}},
    {"ulat", {"c 110 380 70", "c 200 350 75", "c 300 330 75", "c 400 340 75", "c 500 360 75", "c 590 330 75", "c 660 230 90",
              "c 630 200 18", "c 700 200 18", "c 610 100 20", "c 710 100 20"}},
    {"perahu", {"p 110 420 650 420 560 540 200 540", "r 370 80 20 340", "p 390 100 390 400 620 400", "p 360 140 360 400 170 400",
                "p 390 80 470 100 390 120", "e 380 560 330 30"}},
    {"burung hantu", {"e 380 330 210 250", "e 380 400 130 150", "c 300 220 70", "c 460 220 70", "c 300 220 28", "c 460 220 28",
                      "p 355 280 405 280 380 330", "e 320 575 45 20", "e 440 575 45 20"}},
    {"kucing", {"c 380 330 220", "p 190 220 230 60 330 140", "p 570 220 530 60 430 140", "e 300 300 30 40", "e 460 300 30 40",
                "p 355 370 405 370 380 400", "e 380 450 60 30"}},
    {"kue", {"p 200 320 560 320 510 560 250 560", "e 380 300 210 90", "c 380 200 90", "c 380 100 40", "r 300 330 20 220", "r 440 330 20 220"}},
    {"pir", {"e 380 360 190 220", "e 460 90 60 30", "r 370 60 20 90"}},
    {"manusia salju", {"c 380 450 140", "c 380 260 105", "c 380 110 75", "r 320 10 120 60"}},
    {"bintang", {"p 380 20 450 220 660 220 490 340 560 560 380 430 200 560 270 340 100 220 310 220", "c 330 260 22", "c 430 260 22",
                 "e 380 330 45 20", "c 300 320 18"}},
    {"cangkir", {"e 380 540 280 50", "o 470 270 160 170 70", "o 170 200 330 320 60", "e 335 210 160 35"}},
    {"bus", {"o 60 140 640 340 40", "r 100 180 120 110", "r 240 180 120 110", "r 380 180 120 110", "r 520 180 120 110",
             "r 560 300 90 160", "c 180 490 60", "c 560 490 60", "c 80 420 20", "c 680 420 20", "r 60 320 500 30"}},
    {"kumbang", {"c 380 340 210", "e 380 140 110 70", "c 300 320 45", "c 460 400 45"}},
    {"wortel", {"p 290 160 470 160 380 590", "e 330 100 40 90", "e 430 100 40 90"}},
    {"layang-layang", {"p 380 20 580 250 380 480 180 250", "p 370 480 390 480 420 590 340 590"}},
    {"pelangi", {"c 380 520 340", "c 380 520 270", "c 380 520 200", "c 380 520 130", "e 600 500 130 80"}},
    {"babi", {"c 380 320 220", "p 200 200 180 70 300 130", "p 560 200 580 70 460 130", "e 380 370 90 65", "e 380 480 50 20"}},
    {"gurita", {"e 380 210 200 170", "o 160 300 60 240 30", "o 250 320 60 260 30", "o 340 330 60 260 30", "o 430 330 60 260 30",
                "o 520 320 60 260 30", "o 610 300 60 240 30", "c 320 200 30", "c 440 200 30", "e 380 280 40 18"}},
    {"balon udara", {"c 380 220 200", "e 380 220 60 195", "e 250 220 45 170", "e 510 220 45 170", "o 310 470 140 110 20",
                     "r 296 400 26 75", "r 438 400 26 75"}},
    {"kura-kura", {"e 380 360 240 160", "c 640 380 70", "e 240 500 60 45", "e 520 500 60 45", "p 140 380 70 420 150 430"}},
    {"burung", {"e 360 340 220 150", "e 330 330 120 70", "c 560 220 90", "p 640 200 730 230 640 260", "c 580 200 18"}},
    {"stroberi", {"p 180 200 580 200 540 380 380 580 220 380", "p 300 200 330 110 380 170 430 110 460 200", "c 310 280 14",
                  "c 450 280 14", "c 380 400 14"}},
    {"istana", {"r 200 260 360 320", "r 100 180 130 400", "r 530 180 130 400", "p 90 190 165 50 240 190", "p 520 190 595 50 670 190",
                "o 330 400 100 180 50", "r 130 260 70 70", "r 560 260 70 70"}},
    {"pensil", {"r 160 240 420 120", "p 580 240 700 300 580 360", "p 655 278 700 300 655 322", "o 60 240 70 120 20", "r 125 240 35 120",
                "r 160 285 420 30"}},
    {"kepiting", {"e 380 360 220 130", "c 130 170 80", "c 630 170 80", "c 320 180 30", "c 440 180 30", "o 100 420 150 40 20",
                  "o 510 420 150 40 20", "e 380 390 50 20"}},
    {"katak", {"e 380 330 260 180", "c 260 160 80", "c 500 160 80", "c 260 160 35", "c 500 160 35", "e 380 380 150 30",
               "c 220 320 30", "c 540 320 30", "e 380 560 220 40"}},
};
// clang-format on

using Step = std::function<void(cairo_t*)>;

// The shape's outline as a cairo path.
Step shape_path(const std::string& text) {
    std::istringstream in(text);
    char kind;
    in >> kind;
    std::vector<double> v;
    for (double n; in >> n;) v.push_back(n);
    auto need = [&](size_t n) {
        if (v.size() < n) throw Error("colouring shape \"" + text + "\" lacks numbers");
    };
    switch (kind) {
        case 'c':
            need(3);
            return [v](cairo_t* cr) { cairo_arc(cr, v[0], v[1], v[2], 0, 2 * M_PI); };
        case 'e':
            need(4);
            return [v](cairo_t* cr) { ellipse(cr, v[0], v[1], v[2], v[3]); };
        case 'r':
            need(4);
            return [v](cairo_t* cr) { cairo_rectangle(cr, v[0], v[1], v[2], v[3]); };
        case 'o':
            need(5);
            return [v](cairo_t* cr) { rounded_rect(cr, {v[0], v[1], v[2], v[3]}, v[4]); };
        case 'h':
            need(3);
            return [v](cairo_t* cr) {
                double x = v[0], y = v[1], s = v[2];
                cairo_move_to(cr, x, y + s * 0.95);
                cairo_curve_to(cr, x - s * 1.25, y + s * 0.1, x - s * 0.85, y - s * 1.0, x,
                               y - s * 0.45);
                cairo_curve_to(cr, x + s * 0.85, y - s * 1.0, x + s * 1.25, y + s * 0.1, x,
                               y + s * 0.95);
                cairo_close_path(cr);
            };
        case 'p':
            if (v.size() < 6 || v.size() % 2) throw Error("colouring polygon \"" + text + "\"");
            return [v](cairo_t* cr) {
                cairo_move_to(cr, v[0], v[1]);
                for (size_t i = 2; i < v.size(); i += 2) cairo_line_to(cr, v[i], v[i + 1]);
                cairo_close_path(cr);
            };
    }
    throw Error("unknown colouring shape \"" + text + "\"");
}

std::string describe_art(const Art& art) {
    std::string out = art.name;
    for (const char* s : art.shapes) out += "|" + std::string(s);
    return out;
}

// Region r: white where its shape shows, clear where a later shape covers it.
Make region(const Art& art, size_t r) {
    std::vector<Step> paths;
    for (const char* s : art.shapes) paths.push_back(shape_path(s));
    return picture(
        kW, kH, {},
        [paths, r](cairo_t* cr) {
            paths[r](cr);
            set_colour(cr, palette::white);
            cairo_fill(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            for (size_t j = r + 1; j < paths.size(); ++j) {
                paths[j](cr);
                cairo_fill(cr);
            }
        },
        "colouring region " + std::to_string(r) + " of " + describe_art(art));
}

// The line art: every shape's edge, in the order drawn, each cut by those above it.
void draw_lines(cairo_t* cr, const std::vector<Step>& paths, double width) {
    for (size_t i = 0; i < paths.size(); ++i) {
        cairo_push_group(cr);
        paths[i](cr);
        set_colour(cr, palette::ink);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
        // What a later shape covers is no edge of this one, but the later shape's own stroke.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        for (size_t j = i + 1; j < paths.size(); ++j) {
            paths[j](cr);
            cairo_fill(cr);
        }
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
    }
}

Make line_art(const Art& art) {
    std::vector<Step> paths;
    for (const char* s : art.shapes) paths.push_back(shape_path(s));
    return picture(
        kW, kH, {}, [paths](cairo_t* cr) { draw_lines(cr, paths, 8); },
        "colouring lines " + describe_art(art));
}

// On the picker: the drawing small, on white, with its regions in soft colours.
Make thumbnail(const Art& art) {
    std::vector<Step> paths;
    for (const char* s : art.shapes) paths.push_back(shape_path(s));
    return picture(
        230, 150, {},
        [paths](cairo_t* cr) {
            double k = std::min(230.0 / kW, 150.0 / kH) * 0.95;
            cairo_translate(cr, (230 - kW * k) / 2, (150 - kH * k) / 2);
            cairo_scale(cr, k, k);
            for (size_t i = 0; i < paths.size(); ++i) {
                static const Rgb soft[] = {{255, 205, 210}, {200, 230, 201}, {187, 222, 251},
                                           {255, 249, 196}, {225, 190, 231}, {255, 224, 178}};
                paths[i](cr);
                set_colour(cr, soft[i % 6]);
                cairo_fill(cr);
            }
            draw_lines(cr, paths, 12);
        },
        "colouring thumb");
}

}  // namespace

PACK_RECIPE(music_colouring) {
    if (kArt.size() != catalog::colouring_regions.size())
        throw Error("there are " + std::to_string(kArt.size()) + " colouring pictures");
    Table outlines{"mewarnai", TableKind::line, {}};
    for (size_t p = 0; p < kArt.size(); ++p) {
        const Art& art = kArt[p];
        outlines.entries.push_back({"mewarnai/kerangka/" + std::to_string(p) + ".png", art.name});
        if (static_cast<int>(art.shapes.size()) != catalog::colouring_regions[p])
            throw Error(std::string("the colouring picture ") + art.name + " has " +
                        std::to_string(art.shapes.size()) + " regions, not " +
                        std::to_string(catalog::colouring_regions[p]));
        std::string dir = "mewarnai/kerangka/";
        pack.add(dir + std::to_string(p) + ".png", line_art(art));
        Make thumb = thumbnail(art);
        thumb.params += "|" + describe_art(art);
        pack.add(dir + "in_menu/" + std::to_string(p) + ".png", std::move(thumb));
        for (size_t r = 0; r < art.shapes.size(); ++r)
            pack.add(dir + std::to_string(p) + "/" + std::to_string(r) + ".png", region(art, r));
    }
    pack.table(std::move(outlines));

    // The picker.
    // The crayon and the palette stand beside the list's panel, whole from 4:3 (where the
    // scene shows this picture raised and a tenth larger) to 20:9.
    pack.add("mewarnai/bg.png", picture(2300, 1023,
                                        {svg_layer("look/bg_bermain.svg", {0, 0, 2300, 1023}),
                                         icon_layer("noto:crayon", {1630, 690, 140, 140}),
                                         icon_layer("noto:artist-palette", {530, 690, 140, 140})}));
    pack.add("mewarnai/lain_lain/b_back.png",
             round_button(own_symbol("look/symbol_back.svg"), palette::bermain, 110));
    pack.add("mewarnai/b_galery.png",
             round_button(icon_symbol("noto:framed-picture"), palette::lagu, 110));
    pack.add("mewarnai/stage/bar.png", panel(906, 650, palette::cream));
    pack.add("mewarnai/stage/bar_mini.png", panel(265, 160, palette::white, 24));

    // The colouring scene.
    pack.add("mewarnai/btn/bar.png", panel(170, 500, palette::cream));
    pack.add("mewarnai/btn/cat.png", picture(
                                         120, 91, {},
                                         [](cairo_t* cr) {
                                             set_colour(cr, palette::ink, 0.18);
                                             rounded_rect(cr, {14, 12, 92, 70}, 30);
                                             cairo_set_line_width(cr, 4);
                                             cairo_stroke(cr);
                                         },
                                         "paint pot rim"));
    pack.add("mewarnai/btn/isi_cat.png", picture(
                                             120, 91, {},
                                             [](cairo_t* cr) {
                                                 set_colour(cr, palette::white);
                                                 rounded_rect(cr, {16, 14, 88, 66}, 28);
                                                 cairo_fill(cr);
                                             },
                                             "paint pot fill"));
    pack.add("mewarnai/btn/select_cat.png", picture(
                                                120, 91, {},
                                                [](cairo_t* cr) {
                                                    set_colour(cr, palette::sunny);
                                                    rounded_rect(cr, {4, 3, 112, 85}, 36);
                                                    cairo_set_line_width(cr, 8);
                                                    cairo_stroke(cr);
                                                },
                                                "paint pot ring"));
    pack.add("mewarnai/lain_lain/b_del.png",
             round_button(icon_symbol("noto:sponge"), palette::belajar, 110));
    pack.add("mewarnai/lain_lain/b_camera.png",
             round_button(icon_symbol("noto:camera"), palette::mengaji, 110));
    {
        Drawing d(720, 260);
        d.tile({0, 0, 720, 243}, 50, palette::cream);
        d.icon("noto:check-mark-button", {40, 45, 160, 160});
        d.text("Tersimpan!",
               {.font = "font/fredoka.ttf",
                .size = 80,
                .fill = palette::mengaji,
                .outline = palette::white,
                .outline_width = 4},
               {210, 30, 480, 190});
        pack.add("mewarnai/lain_lain/notif_save.png", d.make());
    }
}
