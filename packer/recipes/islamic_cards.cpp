// The card scenes' own art: the board under each hijaiyah letter, a wooden plank with the
// letter's name as Indonesian children say it (the frame is 940 x 450 and the board stands 75
// above its bottom, under the letter: 360 x 110 keeps them apart); and each name of God as
// three pictures (its Arabic, reading and meaning, at 331, 166 and 74 of the frame, so at most
// 170, 110 and 80 high) with its voice, and the rows of its list, 85 apart.
#include <string>

#include "catalog/asmaul_husna.hpp"
#include "catalog/hijaiyah.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/recipes/islamic_look.hpp"

namespace {

using namespace pack;

constexpr Rgb wood{196, 134, 76};

Make board(std::string_view name) {
    std::string word(name);
    if (!word.empty() && word[0] >= 'a' && word[0] <= 'z')
        word[0] = static_cast<char>(word[0] - 32);
    Drawing d(360, 110);
    d.tile({0, 0, 360, 100}, 30, wood);
    d.tile({12, 10, 336, 78}, 22, wood.lighter(0.25));
    d.text(word, lettering("font/jnd.ttf", 56, palette::white, wood.darker(0.4), 6),
           {20, 8, 320, 82});
    return d.make();
}

Make name_picture(const std::string& text, const std::string& font, double size, Rgb fill,
                  int width, int height) {
    Drawing d(width, height);
    d.text(text, lettering(font, size, fill, palette::white, 6),
           {0, 0, double(width), double(height)});
    return d.make();
}

void names_of_god(Pack& pack) {
    for (size_t i = 0; i < catalog::names_of_god.size(); ++i) {
        const auto& n = catalog::names_of_god[i];
        const std::string k = std::to_string(i);
        pack.add("asmaul_husna/arab/" + k + ".png",
                 name_picture(std::string(n.arabic), "font/arab.ttf", 110,
                              palette::mengaji.darker(0.3), 600, 170));
        pack.add("asmaul_husna/latin/" + k + ".png",
                 name_picture(std::string(n.reading), "font/jnd.ttf", 64,
                              palette::belajar.darker(0.2), 620, 100));
        pack.add("asmaul_husna/arti_indo/" + k + ".png",
                 name_picture(std::string(n.meaning), "font/jnd.ttf", 46, palette::ink, 600, 76));
        pack.add("sfx/voice/asmaul_husna/" + k + ".mp3",
                 speech(std::string(n.reading) + ". " + std::string(n.meaning) + ".",
                        Language::indonesian));
    }
    for (int r = 0; r < 2; ++r) {
        Drawing row(720, 80);
        row.tile({0, 0, 720, 74}, 37, r == 0 ? palette::cream : palette::mengaji.lighter(0.7));
        pack.add("asmaul_husna/style_1/bar_panjang_" + std::to_string(r) + ".png", row.make());
    }
}

}  // namespace

PACK_RECIPE(islamic_cards) {
    names_of_god(pack);
    for (size_t i = 0; i < catalog::arabic_letters.size(); ++i)
        pack.add("hijaiyah/belajar/objek/papan/" + std::to_string(i) + ".png",
                 board(catalog::arabic_letters[i].name));
}
