/*
 * Turns the note file's attributes into one list of notes per song, skipping what it cannot use
 * instead of failing as a whole.
 */
#include "music_art/lesson_tunes.hpp"

#include <charconv>
#include <string>

#include "music_art/piano.hpp"

namespace music_art {

namespace {

// Text that does not begin with a number, or whose number is out of range for T, gives 0.
// Characters after the number are ignored, so "12abc" gives 12.
template <class T>
T number(const std::string& text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} ? value : T{};
}

}  // namespace

std::vector<std::vector<LessonNote>> read_lesson_tunes(const kit::XmlDocument& document,
                                                       std::span<const catalog::LessonTune> tunes) {
    std::vector<std::vector<LessonNote>> out(tunes.size());
    if (!document.ok()) return out;
    for (size_t s = 0; s < tunes.size(); ++s) {
        kit::XmlElement song = document.root().child(tunes[s].key);
        if (!song.exists()) continue;
        for (int j = 0; j < tunes[s].notes; ++j) {
            int key = number<int>(song.attribute("note_" + std::to_string(j)));
            float pause = number<float>(song.attribute("jeda_" + std::to_string(j)));
            if (is_white_note(key)) out[s].push_back({key, pause});
        }
    }
    return out;
}

}  // namespace music_art
