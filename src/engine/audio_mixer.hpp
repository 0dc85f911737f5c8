// What is heard: the sounds that are sounding, summed into one stereo buffer for the device.
// The device's thread calls `mix`; the frame loop adds and removes tracks. Neither the timing
// of lessons nor the finish callbacks depend on this: they follow the frame clock.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio_decode.hpp"

namespace engine {

class Mixer {
public:
    struct Track {
        int id = 0;
        std::shared_ptr<const Clip> clip;   // either a clip decoded whole
        std::shared_ptr<Mp3Stream> stream;  // or a stream read as it plays
        bool loop = false;
        float volume = 1.0f;
        size_t cursor = 0;  // next frame of the clip
        bool ended = false;
    };

    void add(Track track);
    // The track taken out, so that its decoder is freed outside the lock (or reused).
    Track remove(int id);
    void set_volume(int id, float volume);

    // Writes `frames` stereo frames (interleaved floats) of everything sounding.
    void mix(float* out, size_t frames);

private:
    void mix_clip(Track& track, float* out, size_t frames);
    void mix_stream(Track& track, float* out, size_t frames);

    std::mutex mutex_;
    std::vector<Track> tracks_;
    std::vector<float> scratch_;
};

// The system's audio output, fed from a mixer in the device's own thread.
class AudioDevice {
public:
    ~AudioDevice() { close(); }
    bool open(Mixer& mixer);
    void close();

private:
    unsigned id_ = 0;
};

}  // namespace engine
