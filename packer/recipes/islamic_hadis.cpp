// The hadith lesson: the picker's title and tiles, each hadith's title, its four text
// pictures and its Arabic voice, and the page's frame.
//
// The frame is 912 x 440: the Arabic stands at y 364, the reading at 242, the meaning at 134
// and the narrator's line from x 40 at 56, so the pictures are 820 wide and 150, 90, 100 and
// 50 high. The picker's tiles stand 296 apart in a row: 270 x 300.
#include <string>

#include "catalog/hadith.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/recipes/islamic_hadis.hpp"
#include "packer/recipes/islamic_look.hpp"

namespace {

using namespace pack;

Make text(const std::string& t, const hadith::Line& line) {
    Drawing d(hadith::line_width, line.height);
    d.text(t, hadith::style(line), hadith::box(line));
    return d.make();
}

Make tile(size_t i, std::string_view title) {
    Drawing d(270, 300);
    d.tile({0, 0, 270, 280}, 44, palette::mengaji);
    d.tile({12, 12, 246, 256}, 36, palette::cream);
    d.icon("noto:scroll", {75, 24, 120, 120});
    d.text(std::to_string(i + 1),
           lettering("font/angka_font.ttf", 44, palette::mengaji, palette::white, 4),
           {20, 20, 60, 60});
    d.text(std::string(title),
           lettering("font/jnd.ttf", 34, palette::mengaji.darker(0.35), palette::white, 0, 230),
           {20, 150, 230, 110});
    return d.make();
}

}  // namespace

PACK_RECIPE(islamic_hadis) {
    pack.add("hadis/belajar/stage/t_menu.png",
             picker_title("Hadits", "noto:scroll", palette::mengaji));
    // 460 high, so that the face's lip ends at the foot; the scene sets the texts from there.
    Drawing frame(912, 460);
    frame.tile({0, 0, 912, 430}, 44, palette::mengaji);
    frame.tile({12, 12, 888, 402}, 36, palette::cream);
    pack.add("hadis/belajar/bar_belajar.png", frame.make());
    for (size_t i = 0; i < catalog::hadith.size(); ++i) {
        const auto& h = catalog::hadith[i];
        const std::string n = std::to_string(i) + ".png";
        pack.add("hadis/belajar/stage/" + n, tile(i, h.title));
        Drawing name(700, 104);
        name.tile({0, 0, 700, 96}, 48, palette::mengaji);
        name.text(std::string(h.title),
                  lettering("font/fredoka.ttf", 52, palette::white, palette::ink, 6),
                  {30, 6, 640, 84});
        pack.add("hadis/belajar/name/" + n, name.make());
        pack.add("hadis/belajar/text/arab/" + n, text(std::string(h.arabic), hadith::arabic));
        pack.add("hadis/belajar/text/latin/" + n, text(std::string(h.reading), hadith::reading));
        pack.add("hadis/belajar/text/arti/" + n, text(std::string(h.meaning), hadith::meaning));
        pack.add("hadis/belajar/text/hr/" + n,
                 text("(" + std::string(h.narrator) + ")", hadith::narrator));
        pack.add("sfx/voice/hadis/arab/" + std::to_string(i) + ".mp3",
                 speech_phonemes(std::string(h.phonemes), Language::arabic));
    }
}
