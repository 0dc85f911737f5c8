// What the reading lesson says for an entry: the voice of each part and of the whole word, and
// the spell-out, letter by letter with each part read as it closes and the word at the end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lessons {

// "sfx/voice/membaca/%s.mp3": a part, or a single letter.
std::string reading_voice(std::string_view part_or_letter);
// The whole-word voice of two to four parts; empty for a lone syllable.
std::string reading_word_voice(const std::vector<std::string>& parts);

struct SpellStep {
    enum class Kind { letter, part, word } kind;
    std::string voice;
    int tile;  // the tile that pops with it; -1: all the entry's tiles; none for a letter
};

// "ba-bi-": b, a, "ba", b, i, "bi", then the word; a lone "ba": b, a, then "ba". The "0" of
// "e0" is never spelled.
std::vector<SpellStep> spell_out(std::string_view entry);

}  // namespace lessons
