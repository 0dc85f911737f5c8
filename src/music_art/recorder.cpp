/*
 * Each key press goes straight to the store under the slot number that the next melody will take,
 * so nothing is buffered here but the note count and the time of the last press. start() opens a
 * melody, press() adds to it, and stop() or discard() closes it. A melody becomes listed only when
 * stop() sets its flag and moves the slot counter on.
 */
#include "music_art/recorder.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

namespace music_art {

namespace {

constexpr const char* kCount = "total_data_direcord";
constexpr const char* kSlots = "last_recordss";

std::string key(const char* pattern, int a, int b = 0) {
    // Patterns with a single %d still receive b; printf formatting ignores surplus arguments.
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, a, b);
    return buf;
}

}  // namespace

int Recorder::count() const { return store_.get_int(kCount); }

int Recorder::next_slot() const { return store_.get_int(kSlots); }

bool Recorder::start() {
    if (count() >= max_recordings) return false;
    on_ = true;
    written_ = 0;
    return true;
}

void Recorder::press(int note, int instrument, double now) {
    if (!on_) return;
    // The first note ignores last_, which may date from an earlier melody. Presses at 10.0 and
    // 10.5 store pauses of 0 and 0.5.
    float pause = written_ == 0 ? 0.0f : static_cast<float>(now - last_);
    last_ = now;
    int slot = next_slot(), n = written_++;
    store_.transaction([&] {
        store_.set_int(key("note_record%d_%d", slot, n), note);
        store_.set_int(key("nada_use%d_%d", slot, n), instrument);
        store_.set_float(key("wait_record%d_%d", slot, n), pause);
    });
}

int Recorder::stop() {
    int slot = next_slot();
    store_.transaction([&] {
        store_.set_int(key("total_note_rec%d", slot), on_ ? written_ : 0);
        store_.set_bool(key("ada_rec_%d", slot), true);
        store_.set_int(kCount, count() + 1);
        store_.set_int(kSlots, slot + 1);
    });
    on_ = false;
    written_ = 0;
    return slot;
}

// The slot counter stays put, so the next melody overwrites the dropped notes from note 0 on.
void Recorder::discard() {
    on_ = false;
    written_ = 0;
}

std::vector<int> Recorder::slots() const {
    std::vector<int> out;
    for (int slot = 0, used = next_slot(); slot < used; ++slot)
        if (store_.get_bool(key("ada_rec_%d", slot))) out.push_back(slot);
    return out;
}

std::vector<Recorder::Note> Recorder::notes(int slot) const {
    std::vector<Note> out;
    int n = store_.get_int(key("total_note_rec%d", slot));
    // A negative count cast to size_t would ask for an enormous reservation, hence the floor of 0.
    out.reserve(static_cast<size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i)
        out.push_back({store_.get_int(key("note_record%d_%d", slot, i)),
                       store_.get_int(key("nada_use%d_%d", slot, i)),
                       store_.get_float(key("wait_record%d_%d", slot, i))});
    return out;
}

void Recorder::remove(int slot) {
    // Without this check, removing the same slot twice would lower the count twice.
    if (!store_.get_bool(key("ada_rec_%d", slot))) return;
    store_.transaction([&] {
        store_.set_bool(key("ada_rec_%d", slot), false);
        store_.set_int(kCount, count() - 1);
    });
}

}  // namespace music_art
