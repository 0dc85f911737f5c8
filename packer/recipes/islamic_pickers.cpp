// The pickers' art: the panels and titles, a tile for each surah (its number, its name in
// Latin letters and in Arabic, both from the Quran package) and a tile for each daily prayer.
//
// The surah pickers' pages are three by three at x 229, 623, 1017 and y 471, 299, 122 of a
// panel 1246 x 586: a tile is 360 x 150. The prayers' row stands 296 apart at y 211 of the
// shared row panel: a tile is 270 x 300.
#include <string>

#include "catalog/juz_amma.hpp"
#include "catalog/prayers.hpp"
#include "catalog/word_forms.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/quran.hpp"
#include "packer/recipes/islamic_look.hpp"
#include "packer/recipes/prayer_pictures.hpp"

namespace {

using namespace pack;

Make surah_tile(int number, const std::string& name, Rgb colour) {
    const Surah& s = surah(number);
    Drawing d(360, 150);
    d.tile({0, 0, 360, 140}, 36, colour);
    d.tile({10, 10, 340, 120}, 28, palette::cream);
    d.tile({20, 30, 80, 80}, 40, colour);
    d.text(std::to_string(number),
           lettering("font/angka_font.ttf", 44, palette::white, colour.darker(0.3), 4),
           {20, 34, 80, 66});
    d.text(name, lettering("font/jnd.ttf", 34, palette::ink, palette::white), {108, 18, 236, 52});
    d.text(s.arabic_name, lettering("font/arab.ttf", 44, colour.darker(0.3), palette::white),
           {108, 66, 236, 60});
    Make m = d.make();
    m.sources.push_back(surah_source(number));
    return m;
}

// The face is 548 high; its lip ends at the foot.
Make grid_panel(Rgb colour) {
    Drawing d(1246, 586);
    d.tile({0, 0, 1246, 548}, 50, colour.lighter(0.55));
    return d.make();
}

// The prayers' tiles: the prayer quiz's picture of the moment, and the prayer's name.
Make prayer_tile(size_t n) {
    Drawing d(270, 300);
    d.tile({0, 0, 270, 280}, 44, palette::mengaji);
    d.tile({12, 12, 246, 256}, 36, palette::cream);
    prayer::draw(d, prayer::pictures[n], 40.5, -2, 0.63);
    // Room for two lines, so that a long name wraps rather than shrinking out of reading.
    WordStyle s = lettering("font/jnd.ttf", 34, palette::mengaji.darker(0.35), palette::white);
    s.max_width = 220;
    d.text(catalog::display_form(catalog::prayers[n].name), s, {16, 168, 238, 100});
    return d.make();
}

}  // namespace

PACK_RECIPE(islamic_pickers) {
    const Rgb juz = palette::mengaji, quran = palette::mengaji.darker(0.15);
    pack.add("juz_amma/stage_belajar/bar.png", grid_panel(juz));
    pack.add("juz_amma/stage_belajar/t.png", picker_title("Juz Amma", "noto:open-book", juz));
    for (size_t i = 0; i < catalog::juz_amma_surahs.size(); ++i) {
        const auto& s = catalog::juz_amma_surahs[i];
        pack.add("juz_amma/stage_belajar/" + std::to_string(i) + ".png",
                 surah_tile(s.number, std::string(s.title), juz));
    }
    pack.add("quran/stage/bar.png", grid_panel(quran));
    pack.add("quran/stage/t.png", picker_title("Al-Qur'an", "noto:star-and-crescent", quran));
    for (int n = 1; n <= kSurahCount; ++n)
        pack.add("quran/stage/" + std::to_string(n) + ".png", surah_tile(n, surah(n).name, quran));
    pack.add(
        "doa_doa/stage/t_menupng.png",
        picker_title("Doa Harian", "noto:palms-up-together-medium-skin-tone", palette::mengaji));
    for (size_t n = 0; n < catalog::prayers.size(); ++n)
        pack.add("doa_doa/stage/" + std::to_string(n) + ".png", prayer_tile(n));
}
