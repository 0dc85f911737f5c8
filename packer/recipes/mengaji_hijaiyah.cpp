// The thirty Arabic letters that the games and the letter cards show: each letter alone in
// Scheherazade New, in the look's colours by turn, and its spoken name, from a child's
// recording where one exists and from the Arabic voice otherwise.
#include <string>

#include "catalog/hijaiyah.hpp"
#include "packer/kit/audio.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/word.hpp"

namespace {

using namespace pack;

// The puzzles fit a letter into 247 x 217 and the cards pop it at 0.8: 320 square, as the
// numerals are. Each letter, its dots and marks, is sized and centred by its own ink, as the
// font's line leaves much room above and below it.
constexpr int kSize = 320;

constexpr Rgb colours[] = {palette::mengaji, palette::belajar, palette::mengenal, palette::bermain,
                           palette::lagu};

Make letter(size_t i, std::string_view glyph) {
    WordStyle style;
    style.font = "font/arab.ttf";
    style.size = 400;  // the small letters' size; the tall and wide ones shrink to fit
    style.fill = colours[i % std::size(colours)];
    style.outline = palette::white;
    style.outline_width = 14;
    return pack::glyph(std::string(glyph), style, kSize, 0.86);
}

Source recorded(int n) {
    std::string file = std::to_string(n);
    if (file.size() < 2) file = "0" + file;
    return {"/usr/share/klettres/ar/alpha/a-" + file + ".ogg", "deb:klettres-data"};
}

}  // namespace

PACK_RECIPE(mengaji_hijaiyah) {
    for (size_t i = 0; i < catalog::arabic_letters.size(); ++i) {
        const auto& l = catalog::arabic_letters[i];
        const std::string n = std::to_string(i);
        pack.add("hijaiyah/belajar/objek/" + n + ".png", letter(i, l.glyph));
        pack.add("sfx/voice/hijaiyah/" + n + ".mp3",
                 l.recording > 0 ? recording(recorded(l.recording))
                                 : speech_phonemes(std::string(l.phonemes), Language::arabic));
    }
}
