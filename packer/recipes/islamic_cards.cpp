// The card scenes' own art: the board under each hijaiyah letter, a wooden plank with the
// letter's name as Indonesian children say it. The frame is 940 x 450 and the board stands
// 75 above its bottom, under the letter (320 high from 115): 360 x 110 keeps them apart.
#include <string>

#include "catalog/hijaiyah.hpp"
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

}  // namespace

PACK_RECIPE(islamic_cards) {
    for (size_t i = 0; i < catalog::arabic_letters.size(); ++i)
        pack.add("hijaiyah/belajar/objek/papan/" + std::to_string(i) + ".png",
                 board(catalog::arabic_letters[i].name));
}
