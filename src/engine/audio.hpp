// What the child hears: voices and effects from `sound()`, any number at once, and one
// background song from `music()`. Scenes play words, taps and praise through `sound()` and
// wait for a voice with `on_finish`; `music()` carries a scene's song or backing loop, with
// effects of its own that `sound().stop_all()` leaves alone and `music().stop_all_effects()` ends.
//
// The frame clock is the only clock: a sound has finished when the frame time since it started
// reaches its length, whether or not a device plays it, so lessons advance the same on a
// desktop, a phone and the script driver. Everything here is called from the frame loop's thread.
#pragma once

#include <functional>
#include <string_view>

#include "engine/ref.hpp"

namespace engine {

inline constexpr int invalid_sound = -1;

class SoundEngine {
public:
    // The id of the sound now playing, or invalid_sound when the file is missing or does not
    // decode (logged, never fatal). Volume is 0 to 1.
    int play(std::string_view path, bool loop = false, float volume = 1.0f);
    // These take any effect id, the music player's effects included.
    void stop(int id);
    [[nodiscard]] bool playing(int id) const;
    // Runs `callback` from the frame loop when the sound reaches its end, while `owner` lives.
    // Never for a sound that was stopped, and never for a looping one. Replaces an earlier one.
    void on_finish(int id, Weak<Ref> owner, std::function<void()> callback);
    // Stops the effects started here; the music and the music player's effects go on.
    void stop_all();
    // Seconds, or 0 when the file is missing or does not decode.
    [[nodiscard]] float duration(std::string_view path);

    // Called once a frame with the frame's time step; delivers the finish callbacks, in the
    // order the sounds were started. A callback may start and stop anything.
    void advance(double seconds);

    // Without a device everything works the same, silently.
    bool open_device();
    void close_device();
};

class MusicPlayer {
public:
    // Starts the track from its beginning, in place of the one before (also when it is the same).
    void play(std::string_view path, bool loop = true);
    // Keeps the track ready, so that playing it again starts at once.
    void stop();
    [[nodiscard]] bool playing() const;
    void set_volume(float volume);
    [[nodiscard]] float volume() const;

    int play_effect(std::string_view path, bool loop = false, float volume = 1.0f);
    void stop_all_effects();
};

SoundEngine& sound();
MusicPlayer& music();

}  // namespace engine
