// The prayer quiz: a picture for each of the eighteen daily prayers, the question, and each
// prayer read aloud; its buttons, time bar, name plate and result panel.
//
// The prayer pictures stand three across, 400 below the top, with a name above each: 300 wide
// leaves room between them at 1280 x 720. Prayers are read by the Arabic voice from phonemes
// of their reading; one that quotes the Quran is spoken in its Indonesian meaning instead,
// since no machine recites the Quran.
#include <string>

#include "catalog/prayers.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/result_art.hpp"
#include "packer/kit/ui.hpp"
#include "packer/recipes/prayer_pictures.hpp"

namespace {

using namespace pack;

Make prayer_icon(const prayer::Picture& p) {
    Drawing d(300, 300);
    d.tile({0, 0, 300, 280}, 70, palette::mengaji);
    d.tile({16, 14, 268, 246}, 56, palette::cream);
    prayer::draw(d, p, 0, 0);
    return d.make();
}

void icons(Pack& pack) {
    for (size_t n = 0; n < std::size(prayer::pictures); ++n)
        pack.add("doa_doa/icon/" + std::to_string(n) + ".png", prayer_icon(prayer::pictures[n]));
}

void voices(Pack& pack) {
    pack.add("sfx/voice/doa_doa/v_doaapa.mp3", speech("Doa apa ini?", Language::indonesian));
    for (size_t n = 0; n < catalog::prayers.size(); ++n) {
        const catalog::Prayer& p = catalog::prayers[n];
        const std::string path = "sfx/voice/doa_doa/arb/" + std::to_string(n) + ".mp3";
        if (p.phonemes.empty())
            pack.add(path, speech(std::string(p.meaning), Language::indonesian));
        else
            pack.add(path, speech_phonemes(std::string(p.phonemes), Language::arabic));
    }
}

void pieces(Pack& pack) {
    pack.add("multi_tombol/ui_doa/b_back.png",
             round_button(own_symbol("look/symbol_back.svg"), palette::gentle_red, 110));
    pack.add("multi_tombol/ui_doa/b_voice.png",
             round_button(icon_symbol("noto:speaker-high-volume"), palette::belajar, 110));
    // The seconds (black, 50) at (160, 48).
    Drawing time(330, 96);
    time.tile({0, 0, 330, 88}, 44, palette::cream);
    time.icon("noto:stopwatch", {12, 8, 72, 72});
    pack.add("game/game_tebak/bar_time.png", time.make());
    Drawing plate(320, 70);
    plate.tile({0, 0, 320, 62}, 31, palette::cream);
    pack.add("game/game_tebak/bar_text.png", plate.make());

    // The result: stars centred 329 up, the score at (344, 176), buttons at (155, 76) and
    // (447, 76). The score's plate is the face's green: its white figures and star were lost on
    // a yellow one.
    star_result_art(pack, "game/game_tebak/result/", palette::mengaji, palette::mengaji);
}

}  // namespace

PACK_RECIPE(games_tebak_doa) {
    icons(pack);
    voices(pack);
    pieces(pack);
}
