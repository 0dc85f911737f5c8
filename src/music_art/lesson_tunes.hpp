// The piano lesson's tunes, read once from the note file: for each song the white keys to
// press in order, with the pause before each note when the tune plays itself.
#pragma once

#include <span>
#include <vector>

#include "catalog/piano.hpp"
#include "kit/xml.hpp"

namespace music_art {

struct LessonNote {
    int key;      // note code 1-8
    float pause;  // seconds before this note in the demo; the first note's is not used
};

// One tune for each of `tunes`, in their order. A song whose element is missing, or a document
// that did not parse, gives an empty tune, which the lesson does not start. A note whose key
// names no white key is left out.
std::vector<std::vector<LessonNote>> read_lesson_tunes(const kit::XmlDocument& document,
                                                       std::span<const catalog::LessonTune> tunes);

}  // namespace music_art
