// The melody recorder of free play: what the child plays (each key, the instrument it sounded
// on and the pause since the key before, in real seconds) is kept in the store, up to twenty
// melodies at a time. Slots are numbered in the order melodies are made and never reused; a
// deleted melody only loses its flag.
#pragma once

#include <vector>

#include "engine/store.hpp"
#include "music_art/played_note.hpp"

namespace music_art {

class Recorder {
public:
    static constexpr int max_recordings = 20;

    using Note = PlayedNote;

    explicit Recorder(engine::Store& store) : store_(store) {}

    // Melodies kept, and the places left for more.
    [[nodiscard]] int count() const;
    [[nodiscard]] int free_places() const { return max_recordings - count(); }
    // The slot the next melody goes to.
    [[nodiscard]] int next_slot() const;
    [[nodiscard]] bool recording() const { return on_; }

    // False, and nothing starts, when twenty melodies are kept already.
    bool start();
    // A key played at `now` (seconds on any steady clock); nothing while not recording.
    void press(int note, int instrument, double now);
    // Keeps the melody (also an empty one) in one transaction; returns its slot.
    int stop();
    // The unfinished melody is dropped: it is never listed.
    void discard();

    // The kept melodies' slots, oldest first.
    [[nodiscard]] std::vector<int> slots() const;
    [[nodiscard]] std::vector<Note> notes(int slot) const;
    // Forgets a kept melody, in one transaction; a slot that is not kept changes nothing.
    void remove(int slot);

private:
    engine::Store& store_;
    bool on_ = false;
    int written_ = 0;
    double last_ = 0;
};

}  // namespace music_art
