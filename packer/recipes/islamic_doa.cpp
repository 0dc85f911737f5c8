// The page of a daily prayer: its text as one picture (the Arabic, how it is read, what it
// means and where it comes from), the title panel and buttons, and the clips that tell what
// the prayer is for and what it means. The prayer itself is the prayer quiz's clip.
//
// The text picture stands between the icon (300 wide at the left) and the right edge, centred
// under the title panel. The panel's right edge is 150 from the screen's and the three buttons
// at the top left end 360 from its left, so at 4:3 (1364 wide) the panel and its previous
// button fit between them only at 720 wide; the picture, centred 510 from the right edge,
// then fits beside the icon at 960 wide, and at 440 high it stays clear of the panel's
// buttons at 20:9 (725 high).
// A prayer that quotes the Quran shows its reading and meaning and names its verses.
#include <string>

#include "catalog/prayers.hpp"
#include "catalog/word_forms.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/ui.hpp"
#include "packer/recipes/islamic_look.hpp"

namespace {

using namespace pack;

const std::string ui = "multi_tombol/ui_doa/";
constexpr int kTextW = 960, kTextH = 440, kPanelW = 720;

Make text_picture(const catalog::Prayer& p) {
    Drawing d(kTextW, kTextH);
    d.tile({0, 0, kTextW, face_within(kTextH)}, 48, palette::cream);
    const bool arabic = !p.arabic.empty();
    double y = 20;
    if (arabic) {
        d.text(std::string(p.arabic),
               lettering("font/arab.ttf", 76, palette::ink, palette::white, 0, kTextW - 90),
               {40, y, kTextW - 80, 170});
        y += 176;
    }
    d.text(
        std::string(p.reading),
        lettering("font/jnd.ttf", 40, palette::mengaji.darker(0.3), palette::white, 0, kTextW - 90),
        {40, y, kTextW - 80, arabic ? 88.0 : 140.0});
    y += arabic ? 92 : 146;
    d.text(std::string(p.meaning),
           lettering("font/jnd.ttf", 34, palette::ink, palette::white, 0, kTextW - 90),
           {40, y, kTextW - 80, arabic ? 84.0 : 140.0});
    d.text("(" + std::string(p.source) + ")",
           // One line, shrunk only as far as its width needs.
           lettering("font/jnd.ttf", 24, palette::ink.lighter(0.35)),
           {30, kTextH - 62, kTextW - 60, 36});
    return d.make();
}

}  // namespace

PACK_RECIPE(islamic_doa) {
    for (size_t n = 0; n < catalog::prayers.size(); ++n) {
        const catalog::Prayer& p = catalog::prayers[n];
        const std::string i = std::to_string(n);
        pack.add("doa_doa/t/" + i + ".png", text_picture(p));
        pack.add(
            "sfx/voice/doa_doa/nar/" + i + ".mp3",
            speech("Ayo membaca doa " + catalog::display_form(p.name) + ".", Language::indonesian));
        pack.add("sfx/voice/doa_doa/art/" + i + ".mp3",
                 speech("Artinya: " + std::string(p.meaning), Language::indonesian));
    }
    reader_buttons(pack, ui, "b_otomatis.png", "b_otomatis_1.png");
    pack.add(ui + "panel.png", panel(kPanelW, 110, palette::mengaji));
}
