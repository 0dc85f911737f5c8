// The verse readers: a data file for each of the 114 surahs and for the 15 short surahs of the
// Juz Amma reader, the Arabic exactly as the Quran package gives it; a clip for each short
// surah's verse, which speaks its Indonesian meaning, since no machine recites the Quran; and
// the readers' panel, verse card and buttons.
//
// The card is stretched to the screen's width and to its texts' height, so it is drawn with
// rounded corners that the scene keeps at their size (nine-slice, 60 from each edge).
#include <string>

#include "catalog/juz_amma.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/fonts.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/quran.hpp"
#include "packer/kit/quran_reading.hpp"
#include "packer/kit/ui.hpp"
#include "packer/recipes/islamic_look.hpp"

namespace {

using namespace pack;

std::string verse_element(size_t v, const Verse& verse, const std::string& reading) {
    return "  <ke_" + std::to_string(v) + " arab=\"" + xml_escaped(verse.arabic) + "\" latin=\"" +
           xml_escaped(reading) + "\" arti_ind=\"" + xml_escaped(verse.translation) + "\"/>\n";
}

// Hand-written readings where we have them, else the reading made from the Arabic.
std::string reading(int number, size_t v) {
    std::span<const std::string_view> hand;
    if (number == 1) hand = catalog::al_fatihah_readings;
    for (const auto& s : catalog::juz_amma_surahs)
        if (s.number == number) hand = s.readings;
    if (hand.empty()) return verse_reading(number, static_cast<int>(v) + 1);
    if (hand.size() != surah(number).verses.size())
        throw Error("surah " + std::to_string(number) + ": the readings do not match its verses");
    return std::string(hand[v]);
}

Make data_file(int number, bool with_setting) {
    const Surah& s = surah(number);
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<surah>\n";
    if (with_setting)
        xml += "  <setting total_ayat=\"" + std::to_string(s.verses.size()) + "\" nama=\"" +
               xml_escaped(s.name) + "\"/>\n";
    for (size_t v = 0; v < s.verses.size(); ++v)
        xml += verse_element(v, s.verses[v], reading(number, v));
    xml += "</surah>\n";
    Make m = text_file(xml);
    m.sources.push_back(surah_source(number));
    return m;
}

Make card(Rgb rim) {
    Drawing d(200, 200);
    d.tile({0, 0, 200, 187}, 56, rim);
    d.tile({10, 10, 180, 165}, 48, palette::cream);
    return d.make();
}

Make panel_art(Rgb colour) {
    Drawing d(1000, 130);
    d.tile({0, 0, 1000, 121}, 50, colour);
    d.icon("noto:open-book", {24, 14, 92, 92});
    d.icon("noto:star-and-crescent", {884, 14, 92, 92});
    return d.make();
}

void art(Pack& pack) {
    pack.add("juz_amma/belajar/panel.png", panel_art(palette::mengaji));
    pack.add("quran/belajar/panel.png", panel_art(palette::mengaji.darker(0.15)));
    pack.add("juz_amma/belajar/bar.png", card(palette::mengaji));
    pack.add("quran/belajar/bar.png", card(palette::mengaji.darker(0.15)));
    pack.add("juz_amma/belajar/b_sound.png",
             round_button(icon_symbol("noto:speaker-high-volume", 0.62), palette::belajar, 100));
    autoplay_buttons(pack, "juz_amma/belajar/b_auto_0.png", "juz_amma/belajar/b_auto_1.png");
    pack.add("multi_tombol/quran/b_back.png",
             round_button(own_symbol("look/symbol_back.svg"), palette::gentle_red, 110));
}

}  // namespace

PACK_RECIPE(islamic_quran) {
    for (int n = 1; n <= kSurahCount; ++n)
        pack.add("quran/data/" + std::to_string(n - 1) + "/data.xml", data_file(n, true));
    for (size_t i = 0; i < catalog::juz_amma_surahs.size(); ++i) {
        const int number = catalog::juz_amma_surahs[i].number;
        const std::string n = std::to_string(i);
        pack.add("xml_data/juz_amma/" + n + "/data.xml", data_file(number, false));
        const Surah& s = surah(number);
        for (size_t v = 0; v < s.verses.size(); ++v)
            pack.add("sfx/voice/juz_amma/" + n + "/" + std::to_string(v) + ".mp3",
                     speech(s.verses[v].translation, Language::indonesian));
    }
    art(pack);
}
