// The piano's songs: the nine the lesson teaches key by key (their notes are in the note
// file the packer writes, under each song's key), and the six songs free play plays along to.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace catalog {

// The white keys (0-7 from the left, C to C) whose right joint a black key hangs at, from the
// left: C#, D#, F#, G#, A#. There is none at E-F or B-C.
inline constexpr std::array<int, 5> black_key_joints{0, 1, 3, 4, 5};

struct LessonTune {
    std::string_view key;  // the song's element in "xml_data/note_anak.xml"
    int notes;             // how many keys the child presses to the end
};

extern const std::span<const LessonTune> lesson_tunes;

inline constexpr std::string_view lesson_tunes_file = "xml_data/note_anak.xml";

struct PlayAlong {
    std::string_view title;
    std::string_view music;
};

extern const std::span<const PlayAlong> play_alongs;

}  // namespace catalog
