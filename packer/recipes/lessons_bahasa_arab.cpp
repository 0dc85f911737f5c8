// The Arabic vocabulary: the picker's twelve tiles and title, a picture sheet per category
// (card i is the frame "i.png"), a data file per category with each card's Arabic, reading and
// meaning, and each word spoken by the Arabic voice from phonemes made from its vowels.
//
// A card's picture stands on the left of the card frame at the category's scale, about 320
// across on screen, so a frame is 320 divided by that scale.
#include <cmath>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/arabic_words.hpp"
#include "packer/kit/arabic.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/fonts.hpp"
#include "packer/kit/sheet.hpp"
#include "packer/recipes/lessons_look.hpp"

namespace {

using namespace pack;

std::string data_file(const catalog::ArabicCategory& c) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<bahasa_arab>\n";
    for (size_t i = 0; i < c.words.size(); ++i) {
        const auto& w = c.words[i];
        xml += "  <ke_" + std::to_string(i) + " arab=\"" + xml_escaped(w.arabic) + "\" latin=\"" +
               xml_escaped(w.latin) + "\" arti_ind=\"" + xml_escaped(w.meaning) + "\"/>\n";
    }
    return xml + "</bahasa_arab>\n";
}

// A topic's picture: an icon, or "letters:1 2 3", glyphs between spaces in the colours of
// alphabet blocks.
constexpr std::string_view kLettering = "letters:";
constexpr Rgb kNumeralColours[] = {palette::mengenal, palette::belajar, palette::mengaji,
                                   palette::bermain,  palette::lagu,    palette::sunny};

lessons::TileArt tile_art(std::string_view icon) {
    if (!icon.starts_with(kLettering))
        return {.layers = {icon_layer(std::string(icon), {36, 18, 160, 160})}};
    std::vector<std::string> glyphs;
    std::istringstream words{std::string(icon.substr(kLettering.size()))};
    for (std::string g; words >> g;) glyphs.push_back(g);
    return {.letters = lessons::coloured(glyphs)};
}

}  // namespace

PACK_RECIPE(lessons_bahasa_arab) {
    const auto& all = catalog::arabic_categories;
    for (size_t c = 0; c < all.size(); ++c) {
        const auto& cat = all[c];
        const std::string n = std::to_string(c);
        pack.add("bahasa_arab/stage/" + n + ".png",
                 lessons::picker_tile(std::string(cat.name), tile_art(cat.icon)));
        pack.add("bahasa_arab/xml/" + n + ".xml", text_file(data_file(cat)));
        std::vector<Frame> frames;
        const int side = static_cast<int>(std::lround(320 / cat.picture_scale));
        for (size_t i = 0; i < cat.words.size(); ++i) {
            const auto& w = cat.words[i];
            pack.add("sfx/voice/bahasa_arab/belajar/" + n + "/" + std::to_string(i) + "_arab.mp3",
                     speech_phonemes(arabic_phonemes(w.arabic), Language::arabic));
            if (w.icon.empty()) continue;
            const double m = side * 0.04;
            Frame f{std::to_string(i) + ".png", side, side};
            if (w.icon.starts_with(kLettering)) {
                // A numeral in the numbers' font, in the look's colours by turn.
                f.text = std::string(w.icon.substr(kLettering.size()));
                f.text_style = {.font = "font/angka_font.ttf",
                                .size = side * 0.75,
                                .fill = kNumeralColours[i % std::size(kNumeralColours)],
                                .outline = palette::white,
                                .outline_width = side * 0.044};
            } else {
                f.layers = {icon_layer(std::string(w.icon), {m, m, side - 2 * m, side - 2 * m})};
            }
            frames.push_back(std::move(f));
        }
        if (!frames.empty()) sprite_sheet(pack, "bahasa_arab/objek/belajar_" + n, frames);
    }
    pack.add("bahasa_arab/stage/t.png", lessons::title_plate("Bahasa Arab"));
}
