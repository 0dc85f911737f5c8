// The twelve songs of "Lagu": each one's folder, animated stage, lyric lines and schedule. A
// schedule says, second by second from the moment the song's scene opens, when the stage
// changes its animation, when a lyric line appears (and how long its highlight sweeps), when
// the lyric area is cleared and when the song ends. The scene plays it; the packer cuts the
// music and the lyric pictures to it.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace catalog {

struct SongSwitch {
    int second;
    std::string_view animation;  // "anim_0" ...
    bool once = false;           // played once and left on its last frame; else looped
    int letters = 0;             // the ABC song's letters: 1 shown and started, -1 hidden
};

struct SongEvent {
    enum Kind { show, empty, clear, end };
    int second;
    Kind kind;
    int line = 0;   // for `show`: the lyric line shown
    int sweep = 0;  // for `show` and `empty`: seconds the highlight takes to cross it
};

struct Song {
    std::string_view class_name;      // "lagu_balonku"
    std::string_view folder;          // under "lagu_anak/"
    std::string_view animation_file;  // under "lagu_anak/file_anim/"
    std::string_view replay_event;    // after "mainulang-lagu-"
    bool scaled;                      // the stage is scaled to the screen's width
    bool table;                       // lines chained from a table, with "kosongan.png" gaps
    std::vector<std::string_view> lyrics;
    std::vector<SongSwitch> switches;  // by second
    std::vector<SongEvent> events;     // by second; the last is the end
    int animations;                    // "anim_0" to "anim_{n-1}" on the stage

    [[nodiscard]] int end_second() const { return events.back().second; }
};

extern const std::span<const Song> songs;

// The song of that scene class, or null.
const Song* find_song(std::string_view class_name);

// The letters that spell out over the ABC song's stage, played once from its "anim_0".
inline constexpr std::string_view abc_letters_file = "lagu_anak/file_anim/abc_huruf.csb";

}  // namespace catalog
