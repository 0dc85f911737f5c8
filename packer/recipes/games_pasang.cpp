// The name-matching game: its background, time bar, picture boxes and name plates, and a data
// file per material folder with each item's name, picture and voice.
//
// A plate's name stands at (280, 103) on it and the two plates lie 200 apart between boxes
// that stand 100 in from the sides: a plate is 560 wide, its face 130 high about the name,
// with clear margins that make it easy to catch; a box stays under 420 wide.
#include <cmath>
#include <string>

#include "catalog/flashcards.hpp"
#include "catalog/quiz_games.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/fonts.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/ui.hpp"

namespace {

using namespace pack;

const std::string kDir = "game/game_pasang/";
constexpr size_t kPlateLetters = 14;

// The topic table of each material folder.
const catalog::FlashcardTopic* topic_of(std::string_view folder) {
    for (const catalog::FlashcardTopic* t :
         {&catalog::fruit, &catalog::vegetables, &catalog::animals, &catalog::objects,
          &catalog::vehicles, &catalog::numbers, &catalog::body_parts, &catalog::shapes,
          &catalog::appliances, &catalog::colours})
        if (t->folder == folder) return t;
    return nullptr;
}

// One name on a plate: a topic's names that fit it, in the topic's order, as many as the game
// reads. At 56 pixels a plate takes some 14 letters.
std::string data_file(const catalog::FlashcardTopic& topic, int wanted) {
    const std::string folder(topic.folder);
    const std::string pictures = "\" lok_gambar=\"" + folder + "/belajar/objek/",
                      voices = ".png\" lok_suara=\"sfx/voice/" + folder + "/";
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data_gp>\n";
    int written = 0;
    for (size_t n = 0; n < topic.names.size() && written < wanted; ++n) {
        std::string_view name = topic.names[n];
        if (name.size() > kPlateLetters) continue;
        const std::string i = std::to_string(n);
        xml += "  <objek_" + std::to_string(written++);
        xml += " nama=\"" + xml_escaped(name);
        xml += pictures;
        xml += i;
        xml += voices;
        xml += i;
        xml += ".mp3\"/>\n";
    }
    return xml + "</data_gp>\n";
}

void data_files(Pack& pack) {
    for (const auto& m : catalog::matching_materials) {
        const catalog::FlashcardTopic* topic = topic_of(m.folder);
        if (!topic) {
            pack.fault("games_pasang: no topic has the words of " + std::string(m.folder));
            continue;
        }
        pack.add(std::string(m.folder) + "/belajar/objek/data_gp.xml",
                 text_file(data_file(*topic, m.items)));
    }
}

void background(Pack& pack) {
    // 2300 wide to cover 20:9 and 4:3; ornaments at the sides and the foot, clear of the play.
    auto at = [](const char* icon, double x, double y, double side, double rotate) {
        Layer l = icon_layer(icon, {x - side / 2, y - side / 2, side, side});
        l.rotate = rotate;
        return l;
    };
    pack.add("game/game_tebak/bg.png",
             picture(2300, 1023,
                     {svg_layer("look/bg_bermain.svg", {0, 0, 2300, 1023}),
                      at("noto:balloon", 330, 330, 170, -8), at("noto:balloon", 1990, 300, 150, 8),
                      at("noto:kite", 1830, 170, 120, 12), at("noto:teddy-bear", 250, 900, 170, 0),
                      at("noto:puzzle-piece", 2060, 900, 140, 10)}));
}

void pieces(Pack& pack) {
    // The seconds (black, 50) at (160, 48).
    Drawing time(330, 96);
    time.tile({0, 0, 330, 88}, 44, palette::cream);
    time.icon("noto:stopwatch", {12, 8, 72, 72});
    pack.add(kDir + "bar_time.png", time.make());

    Drawing box(360, 360);
    // The cream's middle is 15 above the picture's: the scene sets the fruit there.
    box.tile({0, 0, 360, 336}, 40, palette::sunny);
    box.tile({16, 14, 328, 302}, 30, palette::cream);
    pack.add(kDir + "kotak_soal.png", box.make());

    Drawing plate(560, 206);
    plate.tile({0, 36, 560, 140}, 60, palette::bermain);
    plate.tile({14, 46, 532, 108}, 50, palette::bermain.lighter(0.12));
    plate.shape("grip", [](cairo_t* cr) {
        for (int i = 0; i < 3; ++i) {
            cairo_arc(cr, 40, 76 + i * 24, 6, 0, 2 * M_PI);
            cairo_arc(cr, 520, 76 + i * 24, 6, 0, 2 * M_PI);
            set_colour(cr, palette::white, 0.6);
            cairo_fill(cr);
        }
    });
    pack.add(kDir + "kotak_jawaban.png", plate.make());
}

}  // namespace

PACK_RECIPE(games_pasang) {
    data_files(pack);
    background(pack);
    pieces(pack);
}
