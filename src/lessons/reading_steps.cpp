/*
 * Turns a reading entry into voice file paths and an ordered list of spelling steps: spell_out()
 * walks the entry's characters and asks the two path builders for each step's voice.
 */
#include "lessons/reading_steps.hpp"

#include "catalog/reading.hpp"

namespace lessons {

std::string reading_voice(std::string_view part_or_letter) {
    return "sfx/voice/membaca/" + std::string(part_or_letter) + ".mp3";
}

std::string reading_word_voice(const std::vector<std::string>& parts) {
    if (parts.size() < 2 || parts.size() > 4) return {};
    std::string path = "sfx/voice/membaca/hasil/" + std::to_string(parts.size()) + "kata/";
    for (size_t i = 0; i < parts.size(); ++i) path += (i ? "-" : "") + parts[i];
    return path + ".mp3";
}

std::vector<SpellStep> spell_out(std::string_view entry) {
    const auto parts = catalog::reading_parts(entry);
    std::vector<SpellStep> steps;
    int part = 0;
    for (char c : entry) {
        if (c == '0') continue;
        if (c == '-') {
            // Each hyphen closes the next part in order, so in "ba-bi-" the first takes parts[0]
            // and the second parts[1]; the index is unchecked, so parts must hold one for every
            // hyphen.
            steps.push_back({SpellStep::Kind::part, reading_voice(parts[part]), part});
            ++part;
        } else {
            steps.push_back({SpellStep::Kind::letter, reading_voice(std::string(1, c)), -1});
        }
    }
    if (parts.size() == 1)
        steps.push_back({SpellStep::Kind::part, reading_voice(parts[0]), 0});
    else
        steps.push_back({SpellStep::Kind::word, reading_word_voice(parts), -1});
    return steps;
}

}  // namespace lessons
