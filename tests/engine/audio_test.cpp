// The sound engine on the frame clock, without a device, as the script driver runs it.
// Fixtures: tone.mp3 is 0.5 s of 440 Hz, 22050 Hz mono (resampled to the mix rate);
// chirp.mp3 is 0.25 s of a 600-1200 Hz sweep, 44100 Hz stereo. Both are 64 kbit/s with the
// encoder's gapless header. Damaged files are written at test time.
#include "engine/audio.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/audio_mixer.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr double frame = 1.0 / 60;

// Has nothing but a lifetime: on_finish ties a callback to such an object and drops the callback
// once the object is gone.
struct Owner : Ref {};

std::string read_fixture(const std::string& name) {
    return files().read(std::string(LIRASENA_TEST_DATA) + "/" + name).value_or("");
}

// The stream is a temporary, so the file is flushed and closed when the statement ends, before any
// test can read it.
void write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

class Audio : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes that run side by side out of each other's folder,
        // which the end of the suite deletes.
        scratch_ = fs::temp_directory_path() / ("lirasena-audio-" + std::to_string(getpid()));
        fs::create_directories(scratch_);
        std::string tone = read_fixture("tone.mp3");
        write(scratch_ / "half.mp3", tone.substr(0, tone.size() / 2));
        // Forty bytes are less than one frame of audio at this bit rate, so nothing in this file
        // can be decoded.
        write(scratch_ / "head.mp3", tone.substr(0, 40));
        write(scratch_ / "empty.mp3", "");
        // MP3 frames may follow each other from file to file: a long effect, streamed.
        std::string long_tone;
        for (int i = 0; i < 25; ++i) long_tone += tone;
        write(scratch_ / "long.mp3", long_tone);
        write(scratch_ / "text.mp3", std::string(2000, 'x'));
        // The fixed seed gives the same bytes on each run, so whether the noise is refused does
        // not change from run to run.
        std::mt19937 random(7);
        std::string noise(4000, '\0');
        for (char& c : noise) c = static_cast<char>(random());
        write(scratch_ / "noise.mp3", noise);
        files().add_search_path(LIRASENA_TEST_DATA);
        files().add_search_path(scratch_);
    }
    static void TearDownTestSuite() { fs::remove_all(scratch_); }

    void SetUp() override {
        set_trace_sink([this](std::string_view kind, std::string_view text) {
            lines_.emplace_back(std::string(kind), std::string(text));
        });
    }
    void TearDown() override {
        // The engine outlives each test, so a loop left on would play into the next one. All three
        // calls are needed: stop_all() spares the music and the effects played over it.
        sound().stop_all();
        music().stop_all_effects();
        music().stop();
        // The sink holds this, and the fixture is destroyed after each test; a later trace would
        // write into a dead object.
        set_trace_sink(nullptr);
    }

    // Frames of 1/60 s until the sound stops playing; -1 if it plays on past `limit` seconds.
    static int frames_until_done(int id, double limit = 5) {
        // Counts the advance that ends the sound, so a sound of 0.25 s gives 15. The default limit
        // of 5 s is 300 frames; a longer sound needs a larger one, or the result is -1.
        for (int n = 1; n <= limit * 60; ++n) {
            sound().advance(frame);
            if (!sound().playing(id)) return n;
        }
        return -1;
    }
    static void run_frames(double seconds) {
        for (int n = 0; n < seconds * 60; ++n) sound().advance(frame);
    }
    bool traced(const std::string& kind, const std::string& text) const {
        return std::find(lines_.begin(), lines_.end(), std::pair(kind, text)) != lines_.end();
    }
    int count_kind(const std::string& kind) const {
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                              [&](const auto& l) { return l.first == kind; }));
    }

    static inline fs::path scratch_;
    std::vector<std::pair<std::string, std::string>> lines_;
};

TEST_F(Audio, SoundsTakeTheirRealLengthAndCallBackOnceWithoutADevice) {
    struct Case {
        const char* file;
        double seconds;
    };
    for (Case c : {Case{"tone.mp3", 0.5}, Case{"chirp.mp3", 0.25}}) {
        SCOPED_TRACE(c.file);
        EXPECT_NEAR(sound().duration(c.file), c.seconds, frame);
        auto owner = make<Owner>();
        int calls = 0;
        int id = sound().play(c.file);
        ASSERT_NE(id, invalid_sound);
        EXPECT_TRUE(traced("sound", c.file));
        sound().on_finish(id, owner.get(), [&] { ++calls; });
        int frames = frames_until_done(id);
        // The end can only be noticed on a whole frame, so one frame either way is allowed, and
        // the extra hundredth absorbs rounding: 0.5 s may take 29 to 31 frames.
        EXPECT_NEAR(frames * frame, c.seconds, frame * 1.01);
        EXPECT_EQ(calls, 1);
        run_frames(1);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(Audio, LongEffectsStreamAndFinishAtTheirLength) {
    float seconds = sound().duration("long.mp3");
    EXPECT_GT(seconds, 12.5f);  // 25 tones, and each copy's encoder delay
    EXPECT_LT(seconds, 15.5f);
    auto owner = make<Owner>();
    int calls = 0;
    int id = sound().play("long.mp3");
    ASSERT_NE(id, invalid_sound);
    sound().on_finish(id, owner.get(), [&] { ++calls; });
    // The default limit of 5 s would give up on a sound of over 12 s.
    EXPECT_NEAR(frames_until_done(id, 20) * frame, seconds, frame * 1.01);
    EXPECT_EQ(calls, 1);
}

TEST_F(Audio, StoppedSoundsAndDeadOwnersGetNoCallback) {
    auto owner = make<Owner>();
    int calls = 0;
    int stopped = sound().play("tone.mp3");
    sound().on_finish(stopped, owner.get(), [&] { ++calls; });
    run_frames(0.25);
    sound().stop(stopped);
    EXPECT_FALSE(sound().playing(stopped));

    auto doomed = make<Owner>();
    int orphan = sound().play("tone.mp3");
    sound().on_finish(orphan, doomed.get(), [&] { ++calls; });
    // Frees the owner while its sound is half a second from the end. The sound still plays out,
    // but its callback must not run.
    doomed = nullptr;
    run_frames(1);
    EXPECT_FALSE(sound().playing(orphan));
    EXPECT_EQ(calls, 0);
}

TEST_F(Audio, CallbacksRunInStartOrderAndMayStopTheRest) {
    // Three sounds end in the same frame; the first callback stops the third, which had
    // reached its end but had not been told yet.
    auto owner = make<Owner>();
    std::vector<int> order;
    int a = sound().play("tone.mp3");
    int b = sound().play("tone.mp3");
    int c = sound().play("tone.mp3");
    // Registered for b before a, so the order 1, 2 can only come from the order in which the
    // sounds were started.
    sound().on_finish(b, owner.get(), [&] { order.push_back(2); });
    sound().on_finish(a, owner.get(), [&] {
        order.push_back(1);
        sound().stop(c);
        sound().stop(a);  // the very sound: already over, must be harmless
    });
    sound().on_finish(c, owner.get(), [&] { order.push_back(3); });
    run_frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(Audio, CallbackStartsTheNextSoundAndStopsAll) {
    auto owner = make<Owner>();
    std::vector<std::string> heard;
    int next = invalid_sound;
    int first = sound().play("tone.mp3");
    int looping = sound().play("chirp.mp3", true);
    // Runs inside advance(), while the engine is going through its sounds, and both empties and
    // refills that set. The new chirp must survive the stop_all() that came just before it.
    sound().on_finish(first, owner.get(), [&] {
        heard.push_back("tone");
        sound().stop_all();
        next = sound().play("chirp.mp3");
        sound().on_finish(next, owner.get(), [&] { heard.push_back("chirp"); });
        music().play("tone.mp3");
    });
    int frames = frames_until_done(first);
    EXPECT_FALSE(sound().playing(looping));
    EXPECT_TRUE(sound().playing(next));
    EXPECT_TRUE(music().playing());
    // 30 frames for the tone and 15 for the chirp. The chirp starts during the tone's last frame
    // and must not be moved on by that same frame, or the sum would be 44.
    EXPECT_EQ(frames_until_done(next) + frames, 45);  // 0.5 s, then 0.25 s
    EXPECT_EQ(heard, (std::vector<std::string>{"tone", "chirp"}));
}

TEST_F(Audio, StopAllLeavesTheMusicAndItsEffects) {
    music().play("tone.mp3");
    int over_music = music().play_effect("chirp.mp3", true);
    int effect = sound().play("chirp.mp3", true);
    EXPECT_TRUE(traced("music", "tone.mp3"));
    EXPECT_TRUE(traced("sound", "chirp.mp3"));

    sound().stop_all();
    EXPECT_FALSE(sound().playing(effect));
    // Effects over the music share their ids with other sounds, so sound() can be asked about them
    // although stop_all() passes them by.
    EXPECT_TRUE(sound().playing(over_music));
    EXPECT_TRUE(music().playing());

    music().stop_all_effects();
    EXPECT_FALSE(sound().playing(over_music));
    EXPECT_TRUE(music().playing());

    run_frames(3);  // the music loops by default
    EXPECT_TRUE(music().playing());
    music().stop();
    EXPECT_FALSE(music().playing());
    music().play("tone.mp3", false);  // the kept track, from its start
    int frames = 0;
    // The cap of 120 frames, four times the track's length, turns a track that wrongly loops into
    // a failed check and not an endless test.
    while (music().playing() && frames < 120) {
        sound().advance(frame);
        ++frames;
    }
    EXPECT_EQ(frames, 30);
}

TEST_F(Audio, LoopsNeverFinish) {
    auto owner = make<Owner>();
    int calls = 0;
    int id = sound().play("chirp.mp3", true);
    sound().on_finish(id, owner.get(), [&] { ++calls; });
    run_frames(10);
    EXPECT_TRUE(sound().playing(id));
    EXPECT_EQ(calls, 0);
}

TEST_F(Audio, MissingFilesGiveTheInvalidIdAndATrace) {
    EXPECT_EQ(sound().play("sfx/nope.mp3"), invalid_sound);
    EXPECT_TRUE(traced("sound", "sfx/nope.mp3"));
    EXPECT_TRUE(traced("missing", "sfx/nope.mp3"));
    EXPECT_EQ(music().play_effect("sfx/nope.mp3"), invalid_sound);
    music().play("sfx/gone.mp3");
    EXPECT_TRUE(traced("music", "sfx/gone.mp3"));
    EXPECT_TRUE(traced("missing", "sfx/gone.mp3"));
    EXPECT_FALSE(music().playing());
    EXPECT_EQ(sound().duration("sfx/nope.mp3"), 0.0f);
    sound().stop(invalid_sound);
    // The owner is a temporary and dies with this statement, so the callback has two reasons not
    // to run: no such sound and no owner.
    sound().on_finish(invalid_sound, make<Owner>().get(), [] { FAIL(); });
    run_frames(0.1);
}

TEST_F(Audio, BrokenFilesAreSkippedWithALogLine) {
    for (const char* file : {"empty.mp3", "head.mp3", "text.mp3", "noise.mp3"}) {
        SCOPED_TRACE(file);
        // The counts below are for one file at a time: exactly one log line from play(), and no
        // "missing" trace, as the file exists but cannot be decoded.
        lines_.clear();
        EXPECT_EQ(sound().play(file), invalid_sound);
        EXPECT_EQ(count_kind("log"), 1);
        EXPECT_EQ(count_kind("missing"), 0);
        EXPECT_EQ(sound().duration(file), 0.0f);
        music().play(file);
        EXPECT_FALSE(music().playing());
    }
}

TEST_F(Audio, TruncatedFilePlaysWhatDecodes) {
    float seconds = sound().duration("half.mp3");
    // Half the bytes of a 0.5 s tone at a constant bit rate hold about 0.25 s. The duration must
    // tell what can be decoded, not the full length, since the playing time is compared with it
    // below.
    EXPECT_GT(seconds, 0.2f);
    EXPECT_LT(seconds, 0.35f);
    int id = sound().play("half.mp3");
    ASSERT_NE(id, invalid_sound);
    EXPECT_NEAR(frames_until_done(id) * frame, seconds, frame * 1.01);
}

// What the device would hear, mixed by hand.
TEST(Mixer, SumsTracksAtTheirVolumesAndWrapsLoops) {
    auto mono = std::make_shared<Clip>();
    mono->samples = {0.5f, 0.25f, 0.125f};  // three mono frames
    auto stereo = std::make_shared<Clip>();
    stereo->channels = 2;
    stereo->samples = {0.1f, -0.1f};  // one stereo frame, looped
    Mixer mixer;
    mixer.add({.id = 1, .clip = mono, .volume = 0.5f});
    mixer.add({.id = 2, .clip = stereo, .loop = true});
    std::vector<float> out(size_t{2} * 5);
    mixer.mix(out.data(), 5);
    // Left and right by turns. The mono clip goes to both sides at half volume: the first frame is
    // 0.5 * 0.5 + 0.1 = 0.35 and 0.25 - 0.1 = 0.15. From the fourth frame on it is over, and the
    // looped clip plays alone.
    std::vector<float> expected = {0.35f,    0.15f, 0.225f, 0.025f, 0.1625f,
                                   -0.0375f, 0.1f,  -0.1f,  0.1f,   -0.1f};
    for (size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], expected[i], 1e-6) << i;

    // 0.1 * 20 is 2, beyond the range of a sample, so the output has to stop at 1 and -1.
    mixer.set_volume(2, 20.0f);  // clipped, not wrapped around
    mixer.mix(out.data(), 1);
    EXPECT_EQ(out[0], 1.0f);
    EXPECT_EQ(out[1], -1.0f);
    mixer.remove(2);
    // Both tracks are gone now, one finished and one removed. The buffer still holds 1.0 from the
    // last call, so mix() must overwrite it and not add to it.
    mixer.mix(out.data(), 1);
    EXPECT_EQ(out[0], 0.0f);
}

TEST(Mixer, StreamsDecodeTheWholeTrackAndLoopWithoutAGap) {
    std::string error;
    std::shared_ptr<Mp3Stream> stream = Mp3Stream::open(read_fixture("tone.mp3"), error);
    ASSERT_TRUE(stream) << error;
    EXPECT_DOUBLE_EQ(stream->seconds(), 0.5);
    Mixer mixer;
    mixer.add({.id = 1, .stream = stream, .loop = true});
    // Three times the track's length in device-sized pieces: no stretch of silence at a wrap.
    std::vector<float> out(size_t{2} * 1024);
    int quiet_run = 0, longest_quiet = 0;
    // mix_rate / 2 frames are one length of the 0.5 s track. The division drops the last,
    // incomplete piece, which still leaves two wraps inside the stretch.
    for (int piece = 0; piece < 3 * mix_rate / 2 / 1024; ++piece) {
        mixer.mix(out.data(), 1024);
        for (size_t i = 0; i < out.size(); i += 2) {
            // The run is carried over from piece to piece, so a gap that straddles two buffers is
            // counted whole. The left side is enough, since the track is mono.
            quiet_run = std::fabs(out[i]) < 1e-3f ? quiet_run + 1 : 0;
            longest_quiet = std::max(longest_quiet, quiet_run);
        }
    }
    EXPECT_LT(longest_quiet, 200);  // a 440 Hz sine crosses zero, but not for 4.5 ms

    // The mixer was reading this same stream and left it partway through; without the rewind,
    // decode_rest() would give only the remainder.
    stream->rewind();
    std::shared_ptr<const Clip> whole = stream->decode_rest();
    EXPECT_EQ(whole->frames(), static_cast<size_t>(mix_rate / 2));
    EXPECT_EQ(whole->channels, 1);
}

TEST_F(Audio, DummyDeviceMixesWhileTheFrameClockRules) {
    // SDL reads the variable when it starts its audio, so it has to be set before the device is
    // opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(sound().open_device());
    music().play("tone.mp3");
    int id = sound().play("chirp.mp3");
    // Gives the device time to mix on its own. If that moved the sound's clock, 0.1 s would be 6
    // frames and only 9 of the chirp's 15 would be left to count.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(frames_until_done(id), 15);
    sound().close_device();
    EXPECT_TRUE(music().playing());
}

}  // namespace
}  // namespace engine
