/*
 * Plays sounds on the frame clock. Starting a file adds a Voice here, which counts frame time, and
 * an entry with the same id in the mixer, which holds the clip or stream to be heard. advance()
 * moves the voices on by each frame's step and removes those that reach their length from both
 * places before their callbacks run. SoundEngine and MusicPlayer keep no state of their own: both
 * forward to one Audio instance, where Group keeps their sounds apart.
 */
#include "engine/audio.hpp"

#include <algorithm>
#include <climits>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio_decode.hpp"
#include "engine/audio_mixer.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"

namespace engine {
namespace {

// Effects up to this long are decoded whole and kept; longer ones are streamed.
constexpr double whole_clip_seconds = 10.0;
// Decoded clips kept for playing again: some 190 one-second stereo words.
constexpr size_t clip_cache_bytes = size_t{32} << 20;
// Frame steps summed in floating point come out a hair short of an exact length.
constexpr double time_epsilon = 1e-6;

// stop_group() compares for equality, so ending one group leaves the other two playing.
// is_effect() accepts both effect kinds, which is why SoundEngine can stop or query an id that
// came from MusicPlayer::play_effect().
enum class Group { effect, music_effect, music };

// A sound on the frame clock.
struct Voice {
    int id = 0;
    Group group = Group::effect;
    double length = 0;
    bool loop = false;
    double elapsed = 0;
    bool finished = false;  // reached its end; its callback is about to be delivered
    Weak<Ref> owner;
    std::function<void()> on_finish;
};

// Least recently played clips go first once the cache is over its size.
class ClipCache {
public:
    std::shared_ptr<const Clip> find(const std::string& key) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const Entry& e) { return e.key == key; });
        if (it == entries_.end()) return nullptr;
        // splice moves the list node without copying it, so `it` is still valid for the return.
        entries_.splice(entries_.begin(), entries_, it);
        return it->clip;
    }
    // load() calls this only after find() missed the same key, so keys stay unique without a check
    // here.
    void put(const std::string& key, std::shared_ptr<const Clip> clip) {
        // A clip bigger than the whole cache would push out every entry and then itself; the
        // caller still plays it from its own pointer.
        if (clip->bytes() > clip_cache_bytes) return;
        bytes_ += clip->bytes();
        entries_.push_front({key, std::move(clip)});
        // With 30 MiB held, adding 5 MiB makes 35, so entries leave from the back until at most 32
        // remain. The new clip fits by itself, so the loop ends before the list is empty. A
        // dropped clip lives on while something else shares it.
        while (bytes_ > clip_cache_bytes) {
            bytes_ -= entries_.back().clip->bytes();
            entries_.pop_back();
        }
    }

private:
    struct Entry {
        std::string key;
        std::shared_ptr<const Clip> clip;
    };
    std::list<Entry> entries_;  // most recently played first
    size_t bytes_ = 0;
};

// What a file plays from: a clip, or a stream for a long one.
struct Source {
    // load() sets exactly one of clip and stream and leaves the other null.
    std::shared_ptr<const Clip> clip;
    std::shared_ptr<Mp3Stream> stream;
    double seconds = 0;
};

enum class Report { quiet, logged };

void report_broken(std::string_view path, const std::string& error) {
    log("sound %.*s does not play: %s", static_cast<int>(path.size()), path.data(), error.c_str());
}

// A file opened for decoding, by its full path.
std::unique_ptr<Mp3Stream> open_file(const std::string& full, std::string_view path,
                                     Report report) {
    std::optional<std::string> bytes = files().read(full);
    if (!bytes) {
        if (report == Report::logged) log_missing(path);
        return nullptr;
    }
    std::string error;
    auto stream = Mp3Stream::open(std::move(*bytes), error);
    if (!stream && report == Report::logged) report_broken(path, error);
    return stream;
}

float clamp_volume(float volume) { return std::clamp(volume, 0.0f, 1.0f); }

class Audio {
public:
    int start(std::string_view path, bool loop, float volume, Group group);
    std::optional<Source> load(std::string_view path, Report report);
    void advance(double seconds);
    void stop(int id);
    void stop_group(Group group);
    // The pointer is good only until voices_ next changes; look the id up again after any start or
    // stop.
    Voice* find(int id);

    double duration(std::string_view path);
    void start_music(std::string_view path, bool loop);

    Mixer mixer;
    AudioDevice device;  // after the mixer: closed before the mixer it reads goes away
    int music_voice = invalid_sound;
    float music_volume = 1.0f;

private:
    // Ids run from 1 to INT_MAX and then from 1 again, so none equals invalid_sound. The limit is
    // tested before adding because signed overflow is undefined.
    int take_id() {
        int id = next_id_;
        next_id_ = next_id_ == INT_MAX ? 1 : next_id_ + 1;
        return id;
    }

    ClipCache clips_;
    // Keyed by full path, so that duration() need not open and scan a long file again.
    std::unordered_map<std::string, double> stream_lengths_;
    std::vector<Voice> voices_;  // in the order they started
    int next_id_ = 1;
    // The music player's track, kept after it stops so that it starts again without a scan.
    std::string music_path_;
    std::shared_ptr<Mp3Stream> music_stream_;
};

Audio& audio() {
    static Audio instance;
    return instance;
}

std::optional<Source> Audio::load(std::string_view path, Report report) {
    std::string full = files().full_path(path).string();
    if (full.empty()) {
        if (report == Report::logged) log_missing(path);
        return std::nullopt;
    }
    if (auto clip = clips_.find(full)) return Source{clip, nullptr, clip->seconds};
    auto stream = open_file(full, path, report);
    if (!stream) return std::nullopt;
    // The length is known before any samples are decoded for keeping: a file of exactly 10 seconds
    // is decoded whole, one of 10.1 is streamed.
    if (double seconds = stream->seconds(); seconds > whole_clip_seconds) {
        stream_lengths_[full] = seconds;
        return Source{nullptr, std::move(stream), seconds};
    }
    std::shared_ptr<const Clip> clip = stream->decode_rest();
    if (clip->frames() == 0) {
        if (report == Report::logged) report_broken(path, "nothing decodes");
        return std::nullopt;
    }
    clips_.put(full, clip);
    return Source{clip, nullptr, clip->seconds};
}

int Audio::start(std::string_view path, bool loop, float volume, Group group) {
    trace("sound", path);
    std::optional<Source> source = load(path, Report::logged);
    if (!source) return invalid_sound;
    int id = take_id();
    voices_.push_back({.id = id, .group = group, .length = source->seconds, .loop = loop});
    mixer.add({.id = id,
               .clip = std::move(source->clip),
               .stream = std::move(source->stream),
               .loop = loop,
               .volume = clamp_volume(volume)});
    return id;
}

Voice* Audio::find(int id) {
    auto it =
        std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

void Audio::stop(int id) {
    auto it =
        std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    if (it == voices_.end()) return;
    if (id == music_voice) music_voice = invalid_sound;
    voices_.erase(it);
    mixer.remove(id);
}

void Audio::stop_group(Group group) {
    // The ids are collected first because stop() erases from voices_, which would break a loop
    // over it.
    std::vector<int> ids;
    for (const Voice& v : voices_)
        if (v.group == group) ids.push_back(v.id);
    for (int id : ids) stop(id);
}

void Audio::advance(double seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(seconds > 0)) return;
    std::vector<int> ended;
    for (Voice& v : voices_) {
        if (v.loop || v.finished) continue;
        v.elapsed += seconds;
        // Ten steps of 0.1 sum to 0.9999999999999999; the epsilon lets a one-second sound end on
        // the tenth step instead of the eleventh.
        if (v.elapsed + time_epsilon < v.length) continue;
        // Every sound ending in this step is marked before the first callback runs, so playing()
        // is already false for all of them.
        v.finished = true;
        ended.push_back(v.id);
    }
    // Each callback may stop, start or stop all; a sound stopped by an earlier one is skipped.
    for (int id : ended) {
        Voice* voice = find(id);
        if (!voice) continue;
        // The lock keeps the owner alive through its callback. If the owner is gone, the voice is
        // still removed, without a call.
        Ptr<Ref> owner = voice->owner.lock();
        // Moved out before stop() erases the voice that holds it. The callback then runs with its
        // own sound already gone.
        std::function<void()> callback = std::move(voice->on_finish);
        stop(id);
        if (owner && callback) callback();
    }
}

double Audio::duration(std::string_view path) {
    std::string full = files().full_path(path).string();
    if (full.empty()) return 0;
    if (auto it = stream_lengths_.find(full); it != stream_lengths_.end()) return it->second;
    // A short file ends up in the clip cache here, so playing it afterwards needs no decoding
    // while it stays there.
    std::optional<Source> source = load(path, Report::quiet);
    return source ? source->seconds : 0;
}

void Audio::start_music(std::string_view path, bool loop) {
    trace("music", path);
    // The old voice leaves the mixer before anything else, since the mixer shares the stream that
    // may be rewound below. The old track therefore ends even when the new file is missing.
    if (music_voice != invalid_sound) stop(music_voice);
    std::string full = files().full_path(path).string();
    if (full.empty()) {
        log_missing(path);
        return;
    }
    if (full == music_path_ && music_stream_) {
        music_stream_->rewind();
    } else {
        // Cleared before opening, so a failed open does not leave the old path standing beside a
        // null stream.
        music_path_.clear();
        music_stream_ = open_file(full, path, Report::logged);
        if (!music_stream_) return;
        music_path_ = full;
    }
    int id = take_id();
    voices_.push_back(
        {.id = id, .group = Group::music, .length = music_stream_->seconds(), .loop = loop});
    // The stream is shared with the mixer, not moved as in start(), so it outlives the voice and
    // can be rewound.
    mixer.add({.id = id, .stream = music_stream_, .loop = loop, .volume = music_volume});
    music_voice = id;
}

bool is_effect(const Voice* voice) { return voice && voice->group != Group::music; }

}  // namespace

int SoundEngine::play(std::string_view path, bool loop, float volume) {
    return audio().start(path, loop, volume, Group::effect);
}

void SoundEngine::stop(int id) {
    // The id of the music track is ignored here; only MusicPlayer ends it.
    if (is_effect(audio().find(id))) audio().stop(id);
}

bool SoundEngine::playing(int id) const {
    const Voice* voice = audio().find(id);
    return is_effect(voice) && !voice->finished;
}

void SoundEngine::on_finish(int id, Weak<Ref> owner, std::function<void()> callback) {
    Voice* voice = audio().find(id);
    if (!is_effect(voice)) return;
    voice->owner = std::move(owner);
    voice->on_finish = std::move(callback);
}

void SoundEngine::stop_all() { audio().stop_group(Group::effect); }

float SoundEngine::duration(std::string_view path) {
    return static_cast<float>(audio().duration(path));
}

void SoundEngine::advance(double seconds) { audio().advance(seconds); }

bool SoundEngine::open_device() { return audio().device.open(audio().mixer); }

void SoundEngine::close_device() { audio().device.close(); }

void MusicPlayer::play(std::string_view path, bool loop) { audio().start_music(path, loop); }

void MusicPlayer::stop() {
    if (audio().music_voice != invalid_sound) audio().stop(audio().music_voice);
}

bool MusicPlayer::playing() const {
    // With no track, music_voice is invalid_sound, which matches no voice, so the answer is false.
    const Voice* voice = audio().find(audio().music_voice);
    return voice && !voice->finished;
}

void MusicPlayer::set_volume(float volume) {
    // Stored even when nothing plays, and used by the next track: setting 1.5 reads back as 1.
    audio().music_volume = clamp_volume(volume);
    audio().mixer.set_volume(audio().music_voice, audio().music_volume);
}

float MusicPlayer::volume() const { return audio().music_volume; }

int MusicPlayer::play_effect(std::string_view path, bool loop, float volume) {
    return audio().start(path, loop, volume, Group::music_effect);
}

void MusicPlayer::stop_all_effects() { audio().stop_group(Group::music_effect); }

SoundEngine& sound() {
    static SoundEngine instance;
    return instance;
}

MusicPlayer& music() {
    static MusicPlayer instance;
    return instance;
}

}  // namespace engine
