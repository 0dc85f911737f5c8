// English words: the picker's sixteen tiles and title, its background (the first of the song
// backgrounds, which the English lessons share), the clothes pictures (the only ones not
// borrowed from a recognition topic), a data file per category with each card's English word
// and meaning, and the English voices, all spoken in one batch.
//
// Clothes stand on the card at 0.6 to 1.0 and in a strip of tiles 357 apart at 1.0, so a
// picture is 300 across.
#include <string>
#include <utility>
#include <vector>

#include "catalog/english_words.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/card.hpp"
#include "packer/kit/fonts.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"
#include "packer/recipes/lessons_look.hpp"

namespace {

using namespace pack;

std::string data_file(const catalog::EnglishCategory& c) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<b_inggris>\n";
    for (size_t i = 0; i < c.cards.size(); ++i)
        xml += "  <ke_" + std::to_string(i) + " inggris=\"" + xml_escaped(c.cards[i].english) +
               "\" arti_ind=\"" + xml_escaped(c.cards[i].meaning) + "\"/>\n";
    return xml + "</b_inggris>\n";
}

void picker(Pack& pack) {
    struct Entry {
        const char* name;
        const char* icon;
        std::vector<std::string> glyphs = {};  // shown as themselves where there is no icon
        std::vector<Layer> group = {};         // several things where one would not say it
    };
    const Entry tiles[] = {
        {"Body", "noto:raised-hand-medium-skin-tone"},
        {"Fruit", "noto:red-apple"},
        {"Vegetables", "noto:carrot"},
        {"Animals", "noto:lion"},
        {"Things", "noto:chair"},
        {"Clothes", "noto:t-shirt"},
        {"Vehicles", "noto:automobile"},
        {"Colours", "noto:artist-palette"},
        {"Shapes",
         "",
         {},
         {icon_layer("noto:red-triangle-pointed-up", {50, -16, 132, 132}),
          icon_layer("noto:blue-square", {26, 84, 90, 90}),
          icon_layer("noto:yellow-circle", {116, 84, 90, 90})}},
        {"Family", "noto:woman-and-man-holding-hands-medium-skin-tone"},
        {"Letters", "", {"A", "B", "C"}},
        {"Numbers", "", {"1", "2", "3"}},
        {"Days", "noto:calendar"},
        {"Months", "noto:spiral-calendar"},
        {"Actions", "noto:person-running-medium-skin-tone"},
        {"Words", "noto:books"},
    };
    for (size_t i = 0; i < std::size(tiles); ++i) {
        lessons::TileArt art;
        if (!tiles[i].group.empty())
            art.layers = tiles[i].group;
        else if (tiles[i].glyphs.empty())
            art.layers = {icon_layer(tiles[i].icon, {36, 18, 160, 160})};
        else
            art.letters = lessons::coloured(tiles[i].glyphs);  // as on alphabet blocks
        pack.add("b_inggris/stage/" + std::to_string(i) + ".png",
                 lessons::picker_tile(tiles[i].name, art, palette::lagu));
    }
    pack.add("b_inggris/stage/t.png", lessons::title_plate("English", palette::lagu));
}

void clothes(Pack& pack) {
    const Make pictures[] = {
        icon_picture("noto:t-shirt", 300, 300),
        shaded_picture({{"game-icons:shirt", {120, 170, 230}}}, {}, 300),
        icon_picture("noto:necktie", 300, 300),
        icon_picture("noto:jeans", 300, 300),
        shaded_picture({{"game-icons:belt", palette::costume::brown}}, {}, 300),
        icon_picture("noto:billed-cap", 300, 300),
        icon_picture("noto:running-shoe", 300, 300),
        icon_picture("noto:socks", 300, 300),
        icon_picture("noto:backpack", 300, 300),
    };
    for (size_t i = 0; i < std::size(pictures); ++i)
        pack.add("pakaian/" + std::to_string(i) + ".png", pictures[i]);
}

}  // namespace

PACK_RECIPE(lessons_bahasa_inggris) {
    picker(pack);
    clothes(pack);
    // The book, the globe and the speech balloon stand beside the picker's panel and the
    // card's arrows, in the strips a wide screen sees and a 4:3 one does not (x 345 to 468 and
    // 1832 to 1955), so that 4:3 shows none of them rather than half of each.
    pack.add("lagu_anak/bg/1.png",
             picture(2300, 1023,
                     {svg_layer("look/bg_lagu.svg", {0, 0, 2300, 1023}),
                      icon_layer("noto:open-book", {350, 690, 115, 115}),
                      icon_layer("noto:globe-showing-europe-africa", {1835, 690, 115, 115}),
                      icon_layer("noto:speech-balloon", {352, 175, 110, 110}, 0.9)}));
    std::vector<std::pair<std::string, std::string>> voices;
    for (int c = 0; c < catalog::english_categories; ++c) {
        const auto& cat = catalog::english_category(c);
        pack.add("b_inggris/belajar/" + std::to_string(c) + ".xml", text_file(data_file(cat)));
        for (const auto& card : cat.cards) {
            if (card.key.empty()) continue;
            // Letters are said by name.
            std::string said(card.english);
            if (c == 10) said.insert(0, "the letter ");
            voices.push_back({"sfx/voice/b_inggris/" + std::string(cat.voice_folder) + "/" +
                                  std::string(card.key) + ".mp3",
                              said});
        }
    }
    english_batch(pack, voices);
}
