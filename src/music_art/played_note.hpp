// A note as it is played back: which key, on which instrument's sounds, after what pause.
#pragma once

namespace music_art {

struct PlayedNote {
    int note;        // 1-13
    int instrument;  // sound folder, 1-10
    float pause;     // seconds since the note before; 0 for the first
};

}  // namespace music_art
