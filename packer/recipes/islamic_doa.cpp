// The page of a daily prayer: its text as one picture (the Arabic, how it is read, what it
// means and where it comes from), the title panel and buttons, and the clips that tell what
// the prayer is for and what it means. The prayer itself is the prayer quiz's clip.
//
// The text picture stands between the icon (300 wide at the left) and the right edge, centred
// under the title panel: the panel is 960 wide and its right edge 150 from the screen's, so
// the picture is centred 980 from the left and may be 1200 x 480 below the panel at 20:9.
// A prayer that quotes the Quran shows its reading and meaning and names its verses.
#include <string>

#include "catalog/prayers.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/ui.hpp"
#include "packer/recipes/islamic_look.hpp"

namespace {

using namespace pack;

const std::string ui = "multi_tombol/ui_doa/";

Make text_picture(const catalog::Prayer& p) {
    Drawing d(1200, 480);
    d.tile({0, 0, 1200, 468}, 48, palette::cream);
    const bool arabic = !p.arabic.empty();
    double y = 24;
    if (arabic) {
        d.text(std::string(p.arabic),
               lettering("font/arab.ttf", 76, palette::ink, palette::white, 0, 1110),
               {40, y, 1120, 190});
        y += 196;
    }
    d.text(std::string(p.reading),
           lettering("font/jnd.ttf", 40, palette::mengaji.darker(0.3), palette::white, 0, 1110),
           {40, y, 1120, arabic ? 96.0 : 150.0});
    y += arabic ? 100 : 156;
    d.text(std::string(p.meaning),
           lettering("font/jnd.ttf", 34, palette::ink, palette::white, 0, 1110),
           {40, y, 1120, arabic ? 92.0 : 150.0});
    d.text("(" + std::string(p.source) + ")",
           lettering("font/jnd.ttf", 24, palette::ink.lighter(0.35), palette::white, 0, 1110),
           {40, 412, 1120, 40});
    return d.make();
}

}  // namespace

PACK_RECIPE(islamic_doa) {
    for (size_t n = 0; n < catalog::prayers.size(); ++n) {
        const catalog::Prayer& p = catalog::prayers[n];
        const std::string i = std::to_string(n);
        pack.add("doa_doa/t/" + i + ".png", text_picture(p));
        pack.add("sfx/voice/doa_doa/nar/" + i + ".mp3",
                 speech("Ayo membaca doa " + key_words(p.name) + ".", Language::indonesian));
        pack.add("sfx/voice/doa_doa/art/" + i + ".mp3",
                 speech("Artinya: " + std::string(p.meaning), Language::indonesian));
    }
    pack.add(ui + "b_otomatis.png",
             round_button(own_symbol("flashcards/ui/play.svg", 0.56), palette::mengaji, 110));
    pack.add(ui + "b_otomatis_1.png", round_button(own_symbol("flashcards/ui/pause.svg", 0.56),
                                                   palette::mengaji.darker(0.2), 110));
    pack.add(ui + "b_prev.png",
             round_button(own_symbol("look/symbol_prev.svg"), palette::sunny, 110));
    pack.add(ui + "b_next.png",
             round_button(own_symbol("look/symbol_next.svg"), palette::sunny, 110));
    pack.add(ui + "panel.png", panel(960, 110, palette::mengaji));
}
