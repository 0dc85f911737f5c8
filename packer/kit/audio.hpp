// Sounds: speech (eSpeak NG for Indonesian and Arabic, Festival for English in one batch),
// tunes and instruments from our scores through FluidSynth, and effects synthesised by sox.
// Every one ends as a trimmed, levelled MP3 made by lame.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "packer/kit/pack.hpp"

namespace pack {

enum class Language { indonesian, arabic, english };

// Indonesian or English text. Indonesian words on the pronunciation list are spoken from
// their phonemes. English texts should go through `english_batch` instead.
Make speech(const std::string& text, Language language);
// eSpeak phonemes, as "[[?al:'a:hu]]": reading syllables and Arabic, whose voice drops vowels.
Make speech_phonemes(const std::string& phonemes, Language language);
// All English clips of an area in one Festival run; each pair is (path, text).
void english_batch(Pack& pack, const std::vector<std::pair<std::string, std::string>>& clips);

// Indonesian text with the words eSpeak says wrongly replaced by phonemes.
std::string with_pronunciations(const std::string& text);

struct TuneOptions {
    bool loop = false;    // cut one seamless period for background music
    double peak_db = -1;  // levelled to this peak
    double fade_out = 0;  // seconds at the end of a one-shot
};
// A score of ours (path under assets/) rendered with the General MIDI soundfont.
Make tune(const std::string& score_file, TuneOptions options = {});
// A score a recipe writes itself (single notes of an instrument, one drum hit).
Make tune_text(const std::string& score, TuneOptions options = {});

// Indonesian text said over a tune of ours (path under assets/), the voice on top and the
// music under it: a song's line for a child to say along.
Make spoken_over_tune(const std::string& text, const std::string& score_file);

// A sound effect from sox's synthesiser: `synth` is the sox effects chain after "-n",
// as "synth 0.08 sine 1200 fade 0 0.08 0.06".
Make effect(const std::string& synth, double peak_db = -3);

// A recorded sound from a package (any format sox reads), trimmed, levelled and encoded.
Make recording(const Source& file, double peak_db = -1.5);

// What sox measures of a sound file (used by the tests and the contact sheet).
struct Loudness {
    double seconds = 0, peak_db = -200, rms_db = -200;
};
Loudness measure(const std::string& file);

}  // namespace pack
