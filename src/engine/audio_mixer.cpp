/*
 * Sums the playing tracks into one stereo float buffer and feeds it to SDL's audio device. SDL
 * calls fill_device on its own thread; that calls mix, which sends each track down the clip or the
 * stream path, and both add their samples through add_scaled. One mutex guards the track list, so
 * adding, removing and volume changes wait while tracks are being mixed. A track that runs out is
 * only marked ended and stays in the list until remove takes it.
 */
#include "engine/audio_mixer.hpp"

#include <SDL.h>

#include <algorithm>

#include "engine/log.hpp"

namespace engine {
namespace {

// About 23 ms at mix_rate: short enough that a tap's sound follows the finger.
constexpr Uint16 device_buffer_frames = 1024;

// Adds to what `out` already holds. A mono sample goes to both sides, so 3 mono frames touch 6
// floats; any other channel count is read as interleaved stereo.
void add_scaled(float* out, const float* in, size_t frames, int channels, float volume) {
    if (channels == 1) {
        for (size_t i = 0; i < frames; ++i) {
            out[2 * i] += in[i] * volume;
            out[2 * i + 1] += in[i] * volume;
        }
        return;
    }
    for (size_t i = 0; i < 2 * frames; ++i) out[i] += in[i] * volume;
}

void SDLCALL fill_device(void* user, Uint8* stream, int len) {
    auto* out = reinterpret_cast<float*>(stream);
    // `len` is in bytes and a stereo frame takes 8, so 8192 bytes ask for 1024 frames.
    static_cast<Mixer*>(user)->mix(out, static_cast<size_t>(len) / (2 * sizeof(float)));
}

}  // namespace

void Mixer::add(Track track) {
    std::lock_guard lock(mutex_);
    tracks_.push_back(std::move(track));
}

Mixer::Track Mixer::remove(int id) {
    std::lock_guard lock(mutex_);
    auto it =
        std::find_if(tracks_.begin(), tracks_.end(), [id](const Track& t) { return t.id == id; });
    if (it == tracks_.end()) return {};
    Track taken = std::move(*it);
    tracks_.erase(it);
    return taken;
}

void Mixer::set_volume(int id, float volume) {
    std::lock_guard lock(mutex_);
    for (Track& t : tracks_)
        if (t.id == id) t.volume = volume;
}

void Mixer::mix(float* out, size_t frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    std::lock_guard lock(mutex_);
    for (Track& track : tracks_) {
        if (track.ended) continue;
        if (track.clip)
            mix_clip(track, out, frames);
        else if (track.stream)
            mix_stream(track, out, frames);
    }
    // Clamped only after the whole sum: two tracks at 0.7 make 1.4, which is cut to 1.
    for (size_t i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void Mixer::mix_clip(Track& track, float* out, size_t frames) {
    const Clip& clip = *track.clip;
    size_t total = clip.frames();
    size_t done = 0;
    // Without the check on `total`, an empty looping clip would add 0 frames for ever. With 1000
    // frames, the cursor at 900 and 1024 wanted, a loop takes 100, then 924.
    while (done < frames && total > 0) {
        if (track.cursor >= total) {
            if (!track.loop) break;
            track.cursor = 0;
        }
        size_t n = std::min(frames - done, total - track.cursor);
        add_scaled(out + 2 * done, clip.samples.data() + track.cursor * clip.channels, n,
                   clip.channels, track.volume);
        track.cursor += n;
        done += n;
    }
    if (!track.loop && track.cursor >= total) track.ended = true;
}

void Mixer::mix_stream(Track& track, float* out, size_t frames) {
    Mp3Stream& stream = *track.stream;
    scratch_.resize(frames * stream.channels());
    size_t done = 0;
    bool rewound = false;  // a track that yields nothing right after a rewind is not looped again
    while (done < frames) {
        size_t n = stream.read(scratch_.data(), frames - done);
        add_scaled(out + 2 * done, scratch_.data(), n, stream.channels(), track.volume);
        done += n;
        if (done == frames) break;
        // A short read means the end. One empty read still earns a rewind; a second straight after
        // it ends the track.
        if (!track.loop || (rewound && n == 0)) {
            track.ended = true;
            break;
        }
        stream.rewind();
        rewound = true;
    }
}

bool AudioDevice::open(Mixer& mixer) {
    if (id_ != 0) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no audio system: %s", SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = mix_rate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = device_buffer_frames;
    want.callback = fill_device;
    // SDL keeps this bare pointer, so the mixer must outlive the open device.
    want.userdata = &mixer;
    // No allowed changes: SDL converts our format to whatever the hardware takes.
    SDL_AudioSpec have{};
    id_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id_ == 0) {
        log("audio: no audio device: %s", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(id_, 0);
    return true;
}

void AudioDevice::close() {
    if (id_ == 0) return;
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    id_ = 0;
}

}  // namespace engine
