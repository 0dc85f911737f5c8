// The thirty Arabic letters as Indonesian children learn them, alif to ya with lam-alif and
// hamzah before ya: each letter's glyph, its name, and the recorded voice that names it where
// one exists (the others are spoken from phonemes).
#pragma once

#include <span>
#include <string_view>

namespace catalog {

struct ArabicLetter {
    std::string_view glyph;     // the isolated form
    std::string_view name;      // "alif", as the letter is called in Indonesian
    int recording;              // 1..28: the recorded letter of that number; 0: none
    std::string_view phonemes;  // the Arabic voice's reading of the name, where none is recorded
};

// hijaiyah/belajar/objek/%i.png and sfx/voice/hijaiyah/%i.mp3 by index.
extern const std::span<const ArabicLetter> arabic_letters;

}  // namespace catalog
