// The toy piano, its drums and its sounds: three piano bodies and three rooms to choose from,
// eight white keys with a colour dot each and five black ones, ten instruments whose every key
// is rendered from the General MIDI soundfont, four rhythms, the drum pads, the lesson's nine
// songs (their notes in the note file) and the recorder's buttons and panels.
//
// Sizes follow the scenes' layout: keys stand 140 apart on a base whose foot is 590 below the
// top edge, the piano body hangs from 140 below the top edge over them, and its buttons sit
// 323 and 409 above its foot.
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "catalog/piano.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/fonts.hpp"
#include "packer/kit/hash.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/ui.hpp"
#include "packer/kit/word.hpp"

namespace {

using namespace pack;

const std::string kAll = "asset_piano/all/";
const std::string kId = "asset_piano/id/";

WordStyle label_style(double size, Rgb outline = palette::lagu.darker(0.4)) {
    return {.font = "font/fredoka.ttf",
            .size = size,
            .fill = palette::white,
            .outline = outline,
            .outline_width = size * 0.09};
}

// A pill button with a symbol and, when given, a short word beside it.
Make pill(const std::string& icon, Rgb colour, int width, int height,
          const std::string& text = {}) {
    Drawing d(width, height);
    const double face = face_within(height);
    d.tile({0, 0, double(width), face}, face / 2, colour);
    double side = height * 0.62;
    double x = text.empty() ? (width - side) / 2 : 16;
    d.icon(icon, {x, (face - side) / 2, side, side});
    if (!text.empty())
        d.text(text, label_style(height * 0.42, colour.darker(0.4)),
               {x + side + 6, 4, width - side - x - 20, face - 8});
    return d.make();
}

// The piano's own small buttons: ten instruments in a row 81 apart leave no room for the
// usual button size, so these are drawn as 80-point coins.
Make coin_button(const std::string& icon, Rgb colour) {
    Drawing d(80, 84);
    d.tile({0, 0, 80, 78}, 39, colour);
    d.icon(icon, {14, 12, 52, 52});
    return d.make();
}

Make room(Rgb wall, Rgb floor, std::vector<Layer> things) {
    return picture(
        2300, 1023, std::move(things),
        [wall, floor](cairo_t* cr) {
            set_colour(cr, wall);
            cairo_paint(cr);
            set_colour(cr, floor);
            cairo_rectangle(cr, 0, 860, 2300, 163);
            cairo_fill(cr);
            set_colour(cr, floor.darker(0.15));
            cairo_rectangle(cr, 0, 860, 2300, 14);
            cairo_fill(cr);
        },
        "piano room " + describe(wall) + describe(floor));
}

// The piano body: a rounded case, a lighter panel above the keys for the buttons, and the
// dark slot the keys stand in. The case is 460 high; below it the lip.
Make body(Rgb colour) {
    static constexpr int width = 1260, height = 492, face = 460;
    return picture(
        width, height, {},
        [colour](cairo_t* cr) {
            double k = width / 1260.0;
            draw_tile(cr, {0, 0, double(width), double(face)}, 60 * k, colour);
            set_colour(cr, colour.lighter(0.35));
            rounded_rect(cr, {190 * k, 20 * k, 880 * k, 160 * k}, 30 * k);
            cairo_fill(cr);
            set_colour(cr, colour.darker(0.45));
            rounded_rect(cr, {60 * k, 190 * k, 1140 * k, face - 200 * k}, 20 * k);
            cairo_fill(cr);
            // Speaker grills at both ends of the panel.
            set_colour(cr, colour.darker(0.3));
            for (double cx : {100.0, 1160.0})
                for (int i = 0; i < 3; ++i) {
                    cairo_arc(cr, cx * k, (60 + 40 * i) * k, 12 * k, 0, 2 * M_PI);
                    cairo_fill(cr);
                }
        },
        "piano body " + describe(colour) + std::to_string(width) + "x" + std::to_string(height));
}

// A small piano for the skin picker: the body in its colour with its keys.
Make body_thumb(Rgb colour) {
    return picture(
        300, 130, {},
        [colour](cairo_t* cr) {
            draw_tile(cr, {0, 0, 300, 121}, 22, colour);
            set_colour(cr, colour.darker(0.45));
            rounded_rect(cr, {14, 40, 272, 74}, 8);
            cairo_fill(cr);
            for (int i = 0; i < 8; ++i) {
                set_colour(cr, {255, 255, 255});
                rounded_rect(cr, {20.0 + 33 * i, 44, 30, 66}, 5);
                cairo_fill(cr);
            }
            set_colour(cr, {20, 20, 28});
            for (int k : catalog::black_key_joints) {
                rounded_rect(cr, {41.0 + 33 * k, 44, 20, 38}, 4);
                cairo_fill(cr);
            }
        },
        "piano thumb " + describe(colour));
}

// The white keys' dots, one a key, and the flying notes' nine colours: the same rainbow.
constexpr std::array<Rgb, 9> kRainbow{{{229, 57, 53},
                                       {251, 140, 0},
                                       {253, 216, 53},
                                       {67, 176, 71},
                                       {0, 172, 193},
                                       {30, 136, 229},
                                       {126, 87, 194},
                                       {236, 64, 122},
                                       {141, 98, 70}}};

Make white_key(int i) {
    return picture(
        136, 270, {},
        [i](cairo_t* cr) {
            set_colour(cr, {200, 200, 210});
            rounded_rect(cr, {0, 0, 136, 270}, 18);
            cairo_fill(cr);
            set_colour(cr, {255, 255, 255});
            rounded_rect(cr, {0, 0, 136, 258}, 18);
            cairo_fill(cr);
            set_colour(cr, kRainbow[i]);
            cairo_arc(cr, 68, 205, 24, 0, 2 * M_PI);
            cairo_fill(cr);
        },
        "white key " + std::to_string(i));
}

Make black_key() {
    return picture(
        84, 165, {},
        [](cairo_t* cr) {
            set_colour(cr, {20, 20, 28});
            rounded_rect(cr, {0, -20, 84, 185}, 14);
            cairo_fill(cr);
            set_colour(cr, {70, 70, 84});
            rounded_rect(cr, {10, 0, 64, 150}, 10);
            cairo_fill(cr);
        },
        "black key");
}

// A note that flies up from the piano, in one of nine colours.
Make flying_note(int i) {
    Rgb c = kRainbow[i];
    bool two = i % 2 == 1;
    return picture(
        90, 100, {},
        [c, two](cairo_t* cr) {
            set_colour(cr, c);
            auto head = [cr](double x, double y) {
                ellipse(cr, x, y, 18.2, 14, -0.4);
                cairo_fill(cr);
            };
            head(26, 80);
            cairo_rectangle(cr, 40, 12, 7, 68);
            cairo_fill(cr);
            if (two) {
                head(70, 70);
                cairo_rectangle(cr, 83, 4, 7, 66);
                cairo_rectangle(cr, 40, 4, 50, 12);
            } else {
                cairo_move_to(cr, 47, 12);
                cairo_curve_to(cr, 70, 25, 78, 40, 64, 62);
                cairo_line_to(cr, 47, 30);
            }
            cairo_fill(cr);
        },
        "flying note " + describe(c) + (two ? "pair" : "one"));
}

// ---- Drums, drawn from the front: a shell with a lighter head on top, or a cymbal on a stand.
Make drum(int w, int h, Rgb shell) {
    return picture(
        w, h, {},
        [w, h, shell](cairo_t* cr) {
            double head = h * 0.28;
            set_colour(cr, shell.darker(0.25));
            rounded_rect(cr, {4, head / 2 + 8, w - 8.0, h - head / 2 - 8}, 20);
            cairo_fill(cr);
            set_colour(cr, shell);
            rounded_rect(cr, {4, head / 2, w - 8.0, h - head / 2 - 14}, 20);
            cairo_fill(cr);
            set_colour(cr, shell.lighter(0.5));
            for (double y : {h * 0.45, h * 0.75}) {
                cairo_rectangle(cr, 4, y, w - 8.0, 8);
                cairo_fill(cr);
            }
            ellipse(cr, w / 2.0, head / 2 + 2, (w - 8) / 2.0, head / 2);
            set_colour(cr, {250, 246, 236});
            cairo_fill_preserve(cr);
            set_colour(cr, {190, 190, 196});
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
        },
        "drum " + std::to_string(w) + "x" + std::to_string(h) + describe(shell));
}

Make cymbal(int w) {
    int h = w / 2;
    return picture(
        w, h, {},
        [w, h](cairo_t* cr) {
            set_colour(cr, {150, 150, 160});
            cairo_rectangle(cr, w / 2.0 - 5, h * 0.3, 10, h * 0.7);
            cairo_fill(cr);
            ellipse(cr, w / 2.0, h * 0.3, w / 2.0 - 4, h * 0.22);
            set_colour(cr, {240, 190, 60});
            cairo_fill_preserve(cr);
            set_colour(cr, {200, 150, 30});
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
            set_colour(cr, {255, 230, 140});
            cairo_arc(cr, w / 2.0, h * 0.3, 10, 0, 2 * M_PI);
            cairo_fill(cr);
        },
        "cymbal " + std::to_string(w));
}

// ---- Sounds.
std::string note_name(int note) {
    static const char* names[] = {"C4", "D4",  "E4",  "F4",  "G4",  "A4", "B4",
                                  "C5", "C#4", "D#4", "F#4", "G#4", "A#4"};
    return names[note - 1];
}

struct Instrument {
    const char* icon;
    int program;
};
// Piano, guitar, violin, trumpet, saxophone, accordion, banjo, flute, bells and voices.
constexpr std::array<Instrument, 10> kInstruments{{{"noto:musical-keyboard", 0},
                                                   {"noto:guitar", 24},
                                                   {"noto:violin", 40},
                                                   {"noto:trumpet", 56},
                                                   {"noto:saxophone", 65},
                                                   {"noto:accordion", 21},
                                                   {"noto:banjo", 105},
                                                   {"noto:flute", 73},
                                                   {"noto:bell", 9},
                                                   {"noto:microphone", 52}}};

Make key_sound(int program, int note) {
    std::ostringstream s;
    s << "tempo 120\ntrack key program=" << program << " volume=115\n" << note_name(note) << "/2\n";
    return tune_text(s.str(), {.peak_db = -2, .fade_out = 0.25});
}

Make drum_hit(const std::string& drum) {
    return tune_text("tempo 120\ntrack hit drums volume=120\n" + drum + "/2\n", {.peak_db = -1.5});
}

// ---- The lesson's nine tunes: our own, each a white-key melody; a digit is a key (1 = the
// left C, 8 = the high C) and its mark the time to the next note: none a beat, "-" two beats,
// "," half a beat.
struct LessonTune {
    const char* title;
    const char* icon;
    const char* melody;
};
const std::array<LessonTune, 9> kTunes{{
    {"Tik Tik Hujan", "noto:cloud-with-rain",
     "5 3 5 3 5 6 5- 4 2 4 2 4 5 4- 3 1 3 1 3 4 3- 2 3 4 5 6 5- 5 5 6 5 4 3 2- 1 2 3 2 1 1- 3 1-"},
    {"Kakak Tua", "noto:parrot",
     "1 3 5 5 6 5 3- 4 4 3 2 3 1- 1 3 5 5 6 5 3- 4 4 3 2 2 1- 5 5 6 6 5 3 3- 4 4 5 4 3 2- "
     "5 5 6 6 5 3 3- 4 3 2 1- 1 3 5 6 5 3 2 1-"},
    {"Kebunku", "noto:sunflower",
     "3 4 5 5 5 6 5- 3 4 5 3 2- 2 3 4 4 4 5 4- 2 3 4 2 1- 5 5 6 5 4 3 2 3 4 3 2 1- 5 4 3 2 3 2 1-"},
    {"Balonku", "noto:balloon",
     "5 5 3 5 5 3- 4 3 2 4 3- 5 5 3 5 5 3- 4 3 2 2 1- 3 3 4 5 5 5- 6 6 5 4 3- 3 3 4 5 5 5- "
     "6 5 4 3 2 1- 1 2 3 1- 5 5 6 5 4 3 2 1-"},
    {"Kasih Ibu", "noto:red-heart",
     "5 6 5 3 1- 2 3 4 3 2- 5 6 5 3 1- 2 4 3 2 1- 3 4 5 6 5- 4 3 2 3 4- 5 6 5 3 2 1- 3 2 3 2 1-"},
    {"Cicak", "noto:lizard", "1 1 2 3 3 4 5- 5 5 4 3 3 2 1- 3 3 4 5 5 3- 2 3 2 1 1- 5 1-"},
    {"Helly", "noto:dog",
     "5 3 3 4 2 2 1 2 3 4 5 5 5- 5 3 3 4 2 2 1 3 5 5 3- 2 2 2 2 2 3 4- 3 3 3 3 3 4 5- "
     "5 3 3 4 2 2 1 3 5 5 1- 8 7 6 5 4 3 2 1- 1 2 3 4 5 3 2 1-"},
    {"Topi Bundar", "noto:womans-hat", "5 5 3 5 3 5 6 5- 4 2 4 2 4 5 4- 3 4 5 6 5 4 3 2 1-"},
    {"Ulang Tahun", "noto:birthday-cake",
     "1, 1 2 1 4 3- 1, 1 2 1 5 4- 1, 1 8 6 4 3 2- 7, 7 6 4 5 4- 1 1 2 3 4 5 6 5- 4 3 2 3 1 1- "
     "5 6 5 4 3- 3 2 1 2 1-"},
}};

struct TuneNote {
    int key;
    double beats;
};

std::vector<TuneNote> notes_of(const char* melody) {
    std::vector<TuneNote> out;
    std::istringstream words(melody);
    for (std::string w; words >> w;) {
        double beats = w.size() > 1 && w[1] == '-' ? 2 : w.size() > 1 && w[1] == ',' ? 0.5 : 1;
        out.push_back({w[0] - '0', beats});
    }
    return out;
}

// The note file: one element a song, "note_%i" the key of each note and "jeda_%i" the pause
// before it (a beat is 0.45 s).
std::string note_file() {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<lagu>\n";
    for (size_t s = 0; s < kTunes.size(); ++s) {
        const catalog::LessonTune& tune = catalog::lesson_tunes[s];
        auto notes = notes_of(kTunes[s].melody);
        if (static_cast<int>(notes.size()) != tune.notes)
            throw Error(std::string(tune.key) + " has " + std::to_string(notes.size()) +
                        " notes, the lesson counts " + std::to_string(tune.notes));
        xml += "  <" + std::string(tune.key);
        for (size_t j = 0; j < notes.size(); ++j) {
            if (notes[j].key < 1 || notes[j].key > 8) throw Error("a tune names no white key");
            char pause[16];
            std::snprintf(pause, sizeof pause, "%.2f", j == 0 ? 0.0 : notes[j - 1].beats * 0.45);
            xml += " note_" + std::to_string(j) + "=\"" + std::to_string(notes[j].key) +
                   "\" jeda_" + std::to_string(j) + "=\"" + pause + "\"";
        }
        xml += "/>\n";
    }
    return xml + "</lagu>\n";
}

Make song_tile(const LessonTune& t) {
    Drawing d(222, 190);
    d.tile({0, 0, 222, 178}, 30, palette::lagu);
    d.icon(t.icon, {51, 12, 120, 120});
    d.text(t.title, label_style(34), {8, 130, 206, 46});
    return d.make();
}

Make notice(const std::string& icon, const std::string& text, int width, int height) {
    Drawing d(width, height);
    d.tile({0, 0, double(width), face_within(height)}, 50, palette::cream);
    d.icon(icon, {width / 2.0 - 80, 30, 160, 160});
    d.text(text,
           {.font = "font/fredoka.ttf",
            .size = 64,
            .fill = palette::lagu,
            .outline = palette::white,
            .outline_width = 4,
            .max_width = width - 80},
           {40, 200, width - 80.0, height - 330.0});
    return d.make();
}

}  // namespace

PACK_RECIPE(music_piano) {
    // Rooms, bodies and their thumbnails in the skin picker.
    // Their pictures stand where the top row of buttons and the piano leave the wall bare on
    // every screen. A 4:3 screen shows the middle 1364 of the 2300 (468 to 1832), a 20:9 one the
    // rows from 149 to 874, where the piano reaches down to 755: things on the floor stand low
    // and small enough for the strip under it; things on the wall hang in the strips beside the
    // piano that wide screens show (345 to 468 and 1832 to 1955), wholly past a 4:3 screen's
    // edges. The music room is the drum kit's too: its guitar stands clear of the drums.
    const std::array<Make, 3> rooms{room({236, 226, 250}, {196, 150, 110},
                                         {icon_layer("noto:framed-picture", {1840, 420, 110, 110}),
                                          icon_layer("noto:potted-plant", {1720, 755, 105, 105})}),
                                    room({206, 234, 252}, {170, 200, 120},
                                         {icon_layer("noto:window", {350, 300, 110, 110}),
                                          icon_layer("noto:teddy-bear", {490, 760, 100, 100})}),
                                    room({255, 238, 214}, {214, 170, 120},
                                         {icon_layer("noto:musical-score", {350, 330, 110, 110}),
                                          icon_layer("noto:guitar", {1680, 710, 150, 150})})};
    const std::array<Rgb, 3> bodies{palette::lagu, palette::bermain, palette::belajar};
    for (int u = 0; u < 3; ++u) {
        pack.add("asset_piano/bg/" + std::to_string(u) + ".png", rooms[u]);
        pack.add(kAll + "piano/skin/" + std::to_string(u) + ".png", body(bodies[u]));
        pack.add(kAll + "piano/icon_skin/" + std::to_string(u) + ".png", body_thumb(bodies[u]));
    }
    const std::array<std::pair<Rgb, const char*>, 3> thumbs{
        {{{236, 226, 250}, "noto:framed-picture"},
         {{206, 234, 252}, "noto:window"},
         {{255, 238, 214}, "noto:musical-score"}}};
    for (int u = 0; u < 3; ++u) {
        Rgb wall = thumbs[u].first;
        pack.add(kAll + "piano/icon_latar/" + std::to_string(u) + ".png",
                 picture(
                     300, 170, {icon_layer(thumbs[u].second, {105, 25, 90, 90})},
                     [wall](cairo_t* cr) {
                         fill_rounded(cr, {0, 0, 300, 170}, 20, wall);
                     },
                     "room thumb " + describe(wall)));
    }
    pack.add(kAll + "piano/icon_skin/t_skin.png",
             pill("noto:musical-keyboard", palette::lagu, 340, 96, "Piano"));
    pack.add(kAll + "piano/icon_latar/t_latar.png",
             pill("noto:house", palette::mengaji, 340, 96, "Kamar"));

    // The keyboard.
    pack.add(kAll + "piano/alas.png", picture(
                                          1180, 300, {},
                                          [](cairo_t* cr) {
                                              draw_tile(cr, {0, 0, 1180, 280}, 24, {92, 62, 44});
                                          },
                                          "piano base"));
    for (int i = 0; i < 8; ++i)
        pack.add(kAll + "piano/" + std::to_string(i) + ".png", white_key(i));
    pack.add(kAll + "piano/hitam.png", black_key());
    for (int j = 0; j < 10; ++j)
        pack.add(kAll + "piano/btn/t" + std::to_string(j + 1) + ".png",
                 coin_button(kInstruments[j].icon, palette::cream));
    const std::array<const char*, 4> rhythm_icons{"noto:drum", "noto:long-drum", "noto:bell",
                                                  "noto:collision"};
    for (int j = 0; j < 4; ++j)
        pack.add(kAll + "piano/btn/b_m_" + std::to_string(j) + ".png",
                 coin_button(rhythm_icons[j], palette::sunny));
    for (int i = 0; i < 9; ++i)
        pack.add(kAll + "piano/anim_nada/" + std::to_string(i) + ".png", flying_note(i));

    // Buttons of the main panel.
    pack.add(kId + "main_bebas/b_kembali.png",
             round_button(own_symbol("look/symbol_back.svg"), palette::bermain, 110));
    pack.add(kAll + "main_bebas/b_skin.png",
             round_button(icon_symbol("noto:artist-palette"), palette::sunny, 110));
    pack.add(kAll + "belajar/b_play.png",
             round_button(icon_symbol("noto:play-button"), palette::mengaji, 110));
    pack.add(kAll + "belajar/b_pilih_lagu.png",
             round_button(icon_symbol("noto:musical-score"), palette::lagu, 110));
    pack.add(kId + "main_bebas/b_hasil.png",
             round_button(icon_symbol("noto:open-file-folder"), palette::belajar, 110));
    pack.add(kId + "main_bebas/b_rekam.png",
             round_button(icon_symbol("noto:red-circle"), palette::cream, 110));
    pack.add(kId + "main_bebas/b_stop_rec.png",
             round_button(icon_symbol("noto:stop-button"), palette::gentle_red, 110));
    pack.add(kAll + "main_bebas/in_hasil/b_close.png",
             round_button(own_symbol("shell/symbol_close.svg"), palette::gentle_red, 110));

    // The playback overlay and its drums.
    pack.add(kAll + "main_bebas/play/b_reload.png",
             round_button(own_symbol("look/symbol_replay.svg"), palette::mengaji, 110));
    pack.add(kAll + "main_bebas/play/b_close.png",
             round_button(own_symbol("shell/symbol_close.svg"), palette::gentle_red, 110));
    pack.add(kAll + "main_bebas/play/bar_load.png", panel(700, 60, palette::cream, 28));
    pack.add(kAll + "main_bebas/play/inner.png", panel(660, 36, palette::mengaji, 18));
    const std::string drums = kAll + "main_bebas/play/drum/";
    pack.add(drums + "bar.png", panel(1340, 620, palette::cream));
    pack.add(drums + "bass1.png", drum(300, 260, palette::costume::red));
    pack.add(drums + "bass2.png", drum(300, 260, palette::costume::blue));
    pack.add(drums + "snare.png", drum(230, 170, palette::costume::white.darker(0.1)));
    pack.add(drums + "floor.png", drum(250, 260, palette::costume::green));
    pack.add(drums + "tom1.png", drum(200, 160, palette::costume::orange));
    pack.add(drums + "tom2.png", drum(210, 170, palette::costume::purple));
    pack.add(drums + "simbal1.png", cymbal(280));
    pack.add(drums + "simbal2.png", cymbal(300));
    // The ninth button sits at the bass drums' feet: their pedal.
    pack.add(drums + "bas1.png", picture(
                                     160, 70, {},
                                     [](cairo_t* cr) {
                                         set_colour(cr, {120, 124, 136});
                                         rounded_rect(cr, {10, 40, 140, 26}, 10);
                                         cairo_fill(cr);
                                         set_colour(cr, {170, 174, 186});
                                         rounded_rect(cr, {45, 4, 70, 44}, 12);
                                         cairo_fill(cr);
                                     },
                                     "bass drum pedal"));

    // The lesson.
    for (size_t i = 0; i < kTunes.size(); ++i)
        pack.add(kAll + "belajar/stage_lagu/" + std::to_string(i) + ".png", song_tile(kTunes[i]));
    {
        // 439 high, so that the face's lip ends at the foot; the buttons stand 99 above it.
        Drawing d(950, 439);
        d.tile({0, 0, 950, 410}, 50, palette::cream);
        d.icon("noto:trophy", {60, 40, 170, 170});
        d.icon("noto:party-popper", {720, 40, 170, 170});
        d.text("Hebat!", label_style(110, palette::lagu.darker(0.3)), {240, 40, 470, 170});
        pack.add(kId + "belajar/notif/t_finis_belajar.png", d.make());
    }
    pack.add(kId + "belajar/notif/b_belajar_lagu_lain.png",
             pill("noto:musical-score", palette::lagu, 380, 110, "Lagu lain"));
    pack.add(kId + "belajar/notif/b_ulangi_belajar.png",
             pill("noto:repeat-button", palette::mengaji, 380, 110, "Ulangi"));
    pack.add(std::string(catalog::lesson_tunes_file), text_file(note_file()));

    // Free play: the song menu, the saving dots, the list of melodies and the full notice.
    {
        // The label "Pilih lagu" stands on its right part, centred 336 from its left edge.
        Drawing d(560, 110);
        d.tile({0, 0, 560, 102}, 51, palette::lagu);
        d.icon("noto:musical-notes", {40, 14, 74, 74});
        pack.add(kAll + "main_bebas/menu_lagu/b_lagu.png", d.make());
    }
    pack.add(kAll + "main_bebas/menu_lagu/bar_list.png", panel(560, 560, palette::cream));
    pack.add(kAll + "main_bebas/menu_lagu/b_tanpa_lagu.png",
             pill("noto:muted-speaker", palette::gentle_red, 500, 72));
    pack.add(kAll + "main_bebas/menu_lagu/bar_mini.png", panel(520, 80, palette::white, 24));
    pack.add(kAll + "main_bebas/loading/cir.png", picture(
                                                      52, 52, {},
                                                      [](cairo_t* cr) {
                                                          set_colour(cr, palette::sunny);
                                                          cairo_arc(cr, 26, 26, 24, 0, 2 * M_PI);
                                                          cairo_fill(cr);
                                                      },
                                                      "saving dot"));
    pack.add(kAll + "main_bebas/in_hasil/panel_atas.png", panel(1100, 130, palette::lagu));
    pack.add(kAll + "main_bebas/in_hasil/bar.png", panel(1200, 210, palette::cream));
    pack.add(kId + "main_bebas/in_hasil/b_main.png",
             pill("noto:play-button", palette::mengaji, 170, 92));
    pack.add(kId + "main_bebas/in_hasil/b_hapus.png",
             pill("noto:wastebasket", palette::gentle_red, 170, 92));
    pack.add(
        kId + "main_bebas/notif/t_batas_p_penuh.png",
        notice("noto:open-file-folder", "Memori penuh! Hapus satu rekaman dulu, ya.", 1000, 560));

    // Sounds: every key of every instrument, the rhythms and the drums.
    for (int j = 0; j < 10; ++j)
        for (int note = 1; note <= 13; ++note)
            pack.add("sfx/nada/" + std::to_string(j + 1) + "/" + std::to_string(note) + ".mp3",
                     key_sound(kInstruments[j].program, note));
    pack.add("sfx/nada/sener.mp3", tune_text("tempo 110\ntrack r drums volume=110\n"
                                             "snare/8 snare snare/4 snare/8 snare snare/4 x2\n"
                                             "snare/16 snare snare snare snare/4 crash/2\n",
                                             {.peak_db = -2}));
    pack.add("sfx/nada/bas.mp3", tune_text("tempo 110\ntrack r program=33 volume=110\n"
                                           "C2/4 C2/8 G2/8 C3/4 G2/4 F2/4 F2/8 C3/8 G2/4 G2/4\n"
                                           "track d drums volume=90\nkick/4 x8\n",
                                           {.peak_db = -2}));
    pack.add("sfx/nada/cimbal.mp3", tune_text("tempo 110\ntrack r drums volume=110\n"
                                              "ride/8 ride ride ride ride ride ride ride x2\n"
                                              "crash/2\n",
                                              {.peak_db = -2}));
    pack.add("sfx/nada/kick.mp3",
             tune_text("tempo 110\ntrack r drums volume=115\n"
                       "kick/4 kick kick+clap kick x2\nkick/8 kick kick/4 crash+kick/2\n",
                       {.peak_db = -2}));
    pack.add("sfx/drum/kick.mp3", drum_hit("kick"));
    pack.add("sfx/drum/snare.mp3", drum_hit("snare"));
    pack.add("sfx/drum/floor_tom.mp3", drum_hit("floortom"));
    pack.add("sfx/drum/mid_tom.mp3", drum_hit("midtom"));
    pack.add("sfx/drum/lo_tom.mp3", drum_hit("tom"));
    pack.add("sfx/drum/simbal_lite_crash.mp3", drum_hit("splash"));
    pack.add("sfx/drum/simbal_crash.mp3", drum_hit("crash"));
}
