// The lists taught by narration and song: the introduction that pops up while the narration
// plays, the song button, each list's items and its voices.
//
// Places come from the scenes (in the invisible bar's coordinates): the letters stand 146
// apart in rows 145 apart, so a letter is 130 square; the pillars two columns 668 apart and
// rows 167 apart: 620 x 150; the prophets five columns 294 apart and rows 110 apart: 270 x 96;
// the angels two columns 671 apart and rows 112 apart: 600 x 96. Prophets and angels are names
// on plates with ornament, never drawn.
//
// The song is one clip a step: the synthetic voice names the item the step brings in over a
// line of our own tune, four lines that come round again.
#include <string>

#include "catalog/hijaiyah.hpp"
#include "catalog/taught_lists.hpp"
#include "packer/kit/animation.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/ui.hpp"
#include "packer/recipes/islamic_look.hpp"

namespace {

using namespace pack;

constexpr Rgb kColours[] = {palette::mengaji, palette::belajar, palette::mengenal, palette::bermain,
                            palette::lagu};

std::string tune_line(size_t step) { return "islamic/song_" + std::to_string(step % 4) + ".score"; }

// The song's item for a place on screen: the step whose order names it.
const catalog::TaughtItem& item_at(const catalog::TaughtList& list, size_t place) {
    if (list.order.empty()) return list.song[place];
    for (size_t k = 0; k < list.order.size(); ++k)
        if (static_cast<size_t>(list.order[k]) == place) return list.song[k];
    throw Error("no song step names place " + std::to_string(place));
}

// A plate with a small star of ornament at each end and the name between.
Make name_plate(const std::string& name, int width, int height, Rgb colour) {
    Drawing d(width, height);
    const double face = face_within(height);
    d.tile({0, 0, double(width), face}, face / 2, colour);
    d.tile({8, 7, width - 16.0, face - 16}, (face - 16) / 2, palette::cream);
    // Small stars close to the ends leave the name the room of the longest, "Nabi Muhammad".
    d.icon("noto:star", {12, height / 2.0 - 16, 24, 24});
    d.icon("noto:star", {width - 36.0, height / 2.0 - 16, 24, 24});
    d.text(name, lettering("font/jnd.ttf", 32, colour.darker(0.35)),
           {36, 6, width - 72.0, height - 22.0});
    return d.make();
}

Make pillar(size_t n, const catalog::TaughtItem& item, Rgb colour) {
    Drawing d(620, 150);
    d.tile({0, 0, 620, 140}, 40, colour);
    d.tile({10, 10, 600, 118}, 32, palette::cream);
    d.tile({24, 26, 86, 86}, 43, colour);
    d.text(std::to_string(n + 1),
           lettering("font/angka_font.ttf", 52, palette::white, colour.darker(0.3), 4),
           {24, 30, 86, 78});
    const std::string icon(item.icon);
    if (const size_t plus = icon.find('+'); plus != std::string::npos) {
        // Something held: the holder, and the thing in the top of it.
        d.icon(icon.substr(0, plus), {124, 38, 80, 80});
        d.icon(icon.substr(plus + 1), {142, 20, 44, 44});
    } else {
        d.icon(icon, {124, 30, 80, 80});
    }
    WordStyle s = lettering("font/jnd.ttf", 40, palette::ink);
    s.max_width = 370;
    d.text(std::string(item.name), s, {214, 16, 384, 108});
    return d.make();
}

void list(Pack& pack, const catalog::TaughtList& l, const std::string& art, int width, int height,
          bool pillars) {
    const std::string voices = "sfx/voice/" + std::string(l.folder) + "/";
    pack.add(voices + "narasi.mp3", speech(std::string(l.narration), Language::indonesian));
    for (size_t k = 0; k < l.song.size(); ++k)
        pack.add(voices + "lagu/" + std::to_string(k) + ".mp3",
                 spoken_over_tune(std::string(l.song[k].name), tune_line(k)));
    for (size_t i = 0; i < l.song.size(); ++i) {
        const auto& item = item_at(l, i);
        const std::string n = std::to_string(i);
        const Rgb colour = kColours[i % std::size(kColours)];
        pack.add(art + n + ".png", pillars
                                       ? pillar(i, item, colour)
                                       : name_plate(std::string(item.name), width, height, colour));
        pack.add(voices + n + ".mp3", speech(std::string(item.name), Language::indonesian));
        if (!item.detail.empty())
            pack.add(voices + n + "_a.mp3", speech(std::string(item.detail), Language::indonesian));
    }
}

Source recorded_letter(int n) {
    std::string file = std::to_string(n);
    if (file.size() < 2) file = "0" + file;
    return {"/usr/share/klettres/ar/alpha/a-" + file + ".ogg", "deb:klettres-data"};
}

void letters(Pack& pack) {
    pack.add("sfx/voice/hijaiyah/narasi.mp3",
             speech(std::string(catalog::letters_narration), Language::indonesian));
    for (size_t i = 0; i < catalog::arabic_letters.size(); ++i) {
        const auto& l = catalog::arabic_letters[i];
        const std::string n = std::to_string(i);
        pack.add("sfx/voice/hijaiyah/lagu/" + n + ".mp3",
                 l.recording > 0 ? recording(recorded_letter(l.recording))
                                 : speech_phonemes(std::string(l.phonemes), Language::arabic));
        Drawing d(130, 130);
        const Rgb colour = kColours[i % std::size(kColours)];
        d.tile({0, 0, 130, 121}, 32, colour);
        d.tile({8, 7, 114, 104}, 26, palette::cream);
        // The box is taller than the tile: the face's line is tall and the glyph sits mid-line.
        d.text(std::string(l.glyph), lettering("font/arab.ttf", 110, colour.darker(0.2)),
               {0, -30, 130, 172});
        pack.add("hijaiyah/" + n + ".png", d.make());
    }
}

// The introduction: a mosque under a crescent that sways, with stars that twinkle.
void introduction(Pack& pack) {
    Scene s{640, 420, 30};
    s.nodes.push_back(sprite("mosque", "anim/prolog/mosque.png",
                             icon_picture("noto:mosque", 320, 320), {320, 190}));
    s.nodes.push_back(sprite("moon", "anim/prolog/moon.png",
                             icon_picture("noto:crescent-moon", 120, 120), {520, 330}));
    for (int i = 0; i < 3; ++i)
        s.nodes.push_back(
            sprite("star" + std::to_string(i), "anim/prolog/star.png",
                   i == 0 ? std::optional<Make>(icon_picture("noto:star", 70, 70)) : std::nullopt,
                   {110.0 + 90 * i, 330.0 - 40 * (i % 2)}));
    Animation a{"gerak", 60};
    a.track("mosque", "position")
        .key(0, Point{320, 190}, "sine_in_out")
        .key(30, Point{320, 206}, "sine_in_out")
        .key(60, Point{320, 190});
    a.track("moon", "rotation").key(0, -8, "sine_in_out").key(30, 8, "sine_in_out").key(60, -8);
    for (int i = 0; i < 3; ++i) {
        const double t = 5.0 + 10.0 * i;
        a.track("star" + std::to_string(i), "scale")
            .key(0, 1)
            .key(t, 1, "sine_in_out")
            .key(t + 15, 1.35, "sine_in_out")
            .key(t + 30, 1)
            .key(60, 1);
    }
    s.animations.push_back(a);
    animation(pack, "anim/prolog/prolog.csb", s);
}

}  // namespace

PACK_RECIPE(islamic_songs) {
    introduction(pack);
    pack.add("rukun_iman/b_lagu.png",
             round_button(icon_symbol("noto:musical-notes"), palette::lagu, 120));
    pack.add("hijaiyah/bar.png", panel(1444, 420, palette::mengaji));
    pack.add("rukun_iman/belajar/bar.png", panel(1340, 520, palette::mengaji));
    pack.add("rukun_islam/belajar/bar.png", panel(1340, 520, palette::mengaji));
    pack.add("nabi/belajar/bar.png", panel(1463, 560, palette::mengaji));
    pack.add("malaikat/belajar/bar.png", panel(1340, 590, palette::mengaji));
    letters(pack);
    list(pack, catalog::pillars_of_faith, "rukun_iman/belajar/", 620, 150, true);
    list(pack, catalog::pillars_of_islam, "rukun_islam/belajar/", 620, 150, true);
    list(pack, catalog::prophets, "nabi/belajar/", 270, 96, false);
    list(pack, catalog::angels, "malaikat/belajar/", 600, 96, false);
}
