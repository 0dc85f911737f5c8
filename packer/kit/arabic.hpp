// Fully vowelled Arabic turned into eSpeak's phonemes for its Arabic voice, which drops vowels
// when it reads Arabic script itself. Letters, short vowels, nunation, shadda and sukun, the
// long vowels, hamza on any seat, the article with its sun letters, and the joining of a word
// that starts with a connecting alif onto the word before it. Stress falls on the last heavy
// syllable before the final one, as Arabic is read aloud.
#pragma once

#include <string>
#include <string_view>

namespace pack {

// "[[...]]" for speech_phonemes.
std::string arabic_phonemes(std::string_view vowelled);

}  // namespace pack
