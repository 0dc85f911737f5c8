#include "engine/audio_decode.hpp"

#include <SDL.h>
#include <mpg123.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace engine {
namespace {

// Decoded in pieces of this many frames: small enough for one device callback.
constexpr size_t piece_frames = 4096;
constexpr size_t float_bytes = sizeof(float);
// The resampler holds back the last few hundred frames it was given; this much silence after
// the end pushes them out, and the output is then cut at the track's true length.
constexpr size_t resampler_tail_frames = 2048;

void init_library() {
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
}

// The file's bytes, read by the decoder through replaced I/O so that any resource the
// search paths find can be decoded, packed or not.
struct Source {
    std::string bytes;
    size_t pos = 0;
};

mpg123_ssize_t read_source(void* handle, void* buffer, size_t size) {
    auto* source = static_cast<Source*>(handle);
    size_t n = std::min(size, source->bytes.size() - source->pos);
    std::memcpy(buffer, source->bytes.data() + source->pos, n);
    source->pos += n;
    return static_cast<mpg123_ssize_t>(n);
}

off_t seek_source(void* handle, off_t offset, int whence) {
    auto* source = static_cast<Source*>(handle);
    off_t size = static_cast<off_t>(source->bytes.size());
    off_t base = whence == SEEK_SET   ? 0
                 : whence == SEEK_CUR ? static_cast<off_t>(source->pos)
                                      : size;
    off_t target = base + offset;
    if (target < 0 || target > size) return -1;
    source->pos = static_cast<size_t>(target);
    return target;
}

}  // namespace

struct Mp3Stream::Impl {
    Source source;
    mpg123_handle* decoder = nullptr;
    SDL_AudioStream* resampler = nullptr;  // only when the file's rate is not mix_rate
    long rate = 0;
    int channels = 0;
    off_t length = 0;  // frames at the file's rate
    off_t decoded = 0;
    off_t produced = 0;  // frames at mix_rate given out by the resampler
    bool ended = false;
    std::vector<float> piece;

    ~Impl() {
        if (resampler) SDL_FreeAudioStream(resampler);
        if (decoder) mpg123_delete(decoder);
    }

    size_t decode_into(float* out, size_t frames);
    size_t resample_into(float* out, size_t frames);
    bool start(std::string& error);
    [[nodiscard]] off_t resampled_length() const { return (decoded * mix_rate + rate / 2) / rate; }
};

bool Mp3Stream::Impl::start(std::string& error) {
    int rc = MPG123_OK;
    decoder = mpg123_new(nullptr, &rc);
    if (!decoder) {
        error = mpg123_plain_strerror(rc);
        return false;
    }
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // Float output at whatever rate the file has; resampling is ours, not the decoder's.
    mpg123_format_none(decoder);
    const long* rates = nullptr;
    size_t rate_count = 0;
    mpg123_rates(&rates, &rate_count);
    for (size_t i = 0; i < rate_count; ++i)
        mpg123_format(decoder, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    mpg123_replace_reader_handle(decoder, read_source, seek_source, nullptr);
    if (mpg123_open_handle(decoder, &source) != MPG123_OK) {
        error = mpg123_strerror(decoder);
        return false;
    }
    int encoding = 0;
    if (mpg123_getformat(decoder, &rate, &channels, &encoding) != MPG123_OK || rate <= 0) {
        error = "no MPEG audio frame found";
        return false;
    }
    mpg123_format_none(decoder);
    mpg123_format(decoder, rate, channels, MPG123_ENC_FLOAT_32);
    if (mpg123_scan(decoder) != MPG123_OK || (length = mpg123_length(decoder)) <= 0) {
        error = "no complete MPEG audio frame";
        return false;
    }
    if (rate != mix_rate) {
        resampler =
            SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(channels), static_cast<int>(rate),
                               AUDIO_F32SYS, static_cast<Uint8>(channels), mix_rate);
        if (!resampler) {
            error = SDL_GetError();
            return false;
        }
    }
    return true;
}

size_t Mp3Stream::Impl::decode_into(float* out, size_t frames) {
    size_t frame_bytes = channels * float_bytes;
    size_t bytes = 0;
    int rc = MPG123_NEW_FORMAT;
    while (rc == MPG123_NEW_FORMAT && bytes == 0)
        rc = mpg123_read(decoder, reinterpret_cast<unsigned char*>(out), frames * frame_bytes,
                         &bytes);
    // Past the last whole frame of a damaged file the decoder reports an error: that is the end.
    if ((rc != MPG123_OK && rc != MPG123_NEW_FORMAT) || bytes == 0) ended = true;
    size_t got = bytes / frame_bytes;
    decoded += static_cast<off_t>(got);
    return got;
}

std::unique_ptr<Mp3Stream> Mp3Stream::open(std::string bytes, std::string& error) {
    init_library();
    auto impl = std::make_unique<Impl>();
    impl->source.bytes = std::move(bytes);
    if (!impl->start(error)) return nullptr;
    return std::unique_ptr<Mp3Stream>(new Mp3Stream(std::move(impl)));
}

Mp3Stream::Mp3Stream(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Mp3Stream::~Mp3Stream() = default;

int Mp3Stream::channels() const { return impl_->channels; }
double Mp3Stream::seconds() const { return static_cast<double>(impl_->length) / impl_->rate; }

// One step of reading through the resampler: hands out what it has, or feeds it a piece.
size_t Mp3Stream::Impl::resample_into(float* out, size_t frames) {
    size_t frame_bytes = channels * float_bytes;
    if (SDL_AudioStreamAvailable(resampler) > 0) {
        if (ended) frames = std::min(frames, static_cast<size_t>(resampled_length() - produced));
        int got = SDL_AudioStreamGet(resampler, out, static_cast<int>(frames * frame_bytes));
        size_t n = got > 0 ? static_cast<size_t>(got) / frame_bytes : 0;
        produced += static_cast<off_t>(n);
        return n;
    }
    if (ended) return 0;
    piece.resize(piece_frames * channels);
    size_t got = decode_into(piece.data(), piece_frames);
    if (got > 0) SDL_AudioStreamPut(resampler, piece.data(), static_cast<int>(got * frame_bytes));
    if (ended) {
        std::fill(piece.begin(), piece.end(), 0.0f);
        SDL_AudioStreamPut(
            resampler, piece.data(),
            static_cast<int>(std::min(resampler_tail_frames, piece_frames) * frame_bytes));
        SDL_AudioStreamFlush(resampler);
    }
    return 0;
}

size_t Mp3Stream::read(float* out, size_t frames) {
    Impl& s = *impl_;
    size_t done = 0;
    while (done < frames) {
        if (s.ended && (!s.resampler || s.produced >= s.resampled_length())) break;
        float* at = out + done * s.channels;
        done += s.resampler ? s.resample_into(at, frames - done) : s.decode_into(at, frames - done);
    }
    return done;
}

void Mp3Stream::rewind() {
    Impl& s = *impl_;
    mpg123_seek(s.decoder, 0, SEEK_SET);
    if (s.resampler) SDL_AudioStreamClear(s.resampler);
    s.ended = false;
    s.decoded = 0;
    s.produced = 0;
}

std::shared_ptr<const Clip> Mp3Stream::decode_rest() {
    auto clip = std::make_shared<Clip>();
    clip->channels = impl_->channels;
    double expected = seconds() * mix_rate + piece_frames;
    clip->samples.reserve(static_cast<size_t>(expected) * clip->channels);
    for (;;) {
        size_t old = clip->samples.size();
        clip->samples.resize(old + piece_frames * clip->channels);
        size_t got = read(clip->samples.data() + old, piece_frames);
        clip->samples.resize(old + got * clip->channels);
        if (got < piece_frames) break;
    }
    clip->seconds = static_cast<double>(impl_->decoded) / impl_->rate;
    return clip;
}

}  // namespace engine
