// The bridge against a full stand-in host at the configured class path.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "app/delegate.hpp"
#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "jvm.hpp"
#include "shell/globals.hpp"

// Drives the JNI bridge from both ends inside one real JVM. Outgoing functions are called and the
// host's record of them is read back with drain; the host's native callbacks are fired through
// call_host and their effect is looked up in Globals and the store. That state belongs to the
// whole process, so the fixture clears it before each test. One test runs callbacks on a Java
// thread against a native frame loop, and the last one follows the app's start, background and
// foreground hooks.
extern "C" void lirasena_app_init();

namespace {

using jnitest::call_host;
using jnitest::drain;
using jnitest::exception_pending;

class Bridge : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(jnitest::host()) << "the stand-in host did not load";
        // The host's record outlives a test, so whatever an earlier one left there is thrown away
        // first.
        drain();
        varezozu::reset_globals();
        engine::store().set_string("pathfile", "");
        engine::set_platform({.message_box = [this](std::string_view, std::string_view) {
            ++boxes;
            box_thread = std::this_thread::get_id();
        }});
    }
    // The message box handler captured this fixture, so it has to go before the fixture does.
    void TearDown() override { engine::set_platform({}); }

    int boxes = 0;
    std::thread::id box_thread;
};

TEST_F(Bridge, EveryOutgoingCallReachesItsMethodWithItsArgument) {
    std::vector<std::string> expected;
    for (const auto& o : jnitest::outgoing) {
        o.call();
        EXPECT_FALSE(exception_pending()) << o.recorded;
        expected.push_back(o.recorded);
    }
    // A single drain after all the calls also checks their order and number.
    EXPECT_EQ(drain(), expected);
}

TEST_F(Bridge, AHostMethodThatThrowsLeavesNoPendingException) {
    // The call is recorded, 5 being the length of the text, although the host throws; the bridge
    // must clear that exception before the next JNI call.
    log_FB_ui("throw");
    EXPECT_FALSE(exception_pending());
    hide_adsBanner();
    EXPECT_EQ(drain(), (std::vector<std::string>{"log_FB_ui throw (5)", "hide_bannerAds"}));
}

TEST_F(Bridge, EachCallbackSetsItsState) {
    EXPECT_FALSE(call_host("getpersenda", "(D)V", 37.5));
    EXPECT_EQ(splash::Globals::persendownload, 37.5);
    EXPECT_TRUE(splash::Globals::can_set_persen);

    EXPECT_FALSE(call_host("assetspackintransfer", "()V"));
    EXPECT_TRUE(splash::Globals::assetspack_in_transfer);

    // Versions are cut toward zero, not floored: 4.9 gives 4, and -1.5 gives -1 where a floor
    // would give -2.
    struct {
        double reported;
        int stored;
    } versions[] = {{4.9, 4}, {-1.5, -1}, {401, 401}, {0.2, 0}};
    for (auto v : versions) {
        EXPECT_FALSE(call_host("getversiapp", "(D)V", v.reported));
        EXPECT_EQ(splash::Globals::versi_aplikasi, v.stored) << v.reported;
    }

    // During the splash: path and flag, no notice.
    splash::Globals::in_splash = true;
    jstring folder = jnitest::env()->NewStringUTF("/data/pack/caf\xc3\xa9");
    EXPECT_FALSE(call_host("assetspackready", "(Ljava/lang/String;)V", folder));
    EXPECT_EQ(engine::store().get_string("pathfile"), "/data/pack/caf\xc3\xa9");
    // Reads and clears the flag at once, so finding it set again further down proves the second
    // callback set it.
    EXPECT_TRUE(splash::Globals::assetspack_ready.exchange(false));
    shell::deliver_host_messages();
    EXPECT_EQ(boxes, 0);

    // Later: the notice waits for the frame loop.
    splash::Globals::in_splash = false;
    EXPECT_FALSE(call_host("assetspackready", "(Ljava/lang/String;)V", folder));
    EXPECT_TRUE(splash::Globals::assetspack_ready);
    EXPECT_EQ(boxes, 0);
    shell::deliver_host_messages();
    EXPECT_EQ(boxes, 1);
    jnitest::env()->DeleteLocalRef(folder);
    EXPECT_FALSE(exception_pending());
}

TEST_F(Bridge, AVersionAnsweredInsideTheQueryIsThereWhenItReturns) {
    JNIEnv* e = jnitest::env();
    e->SetStaticDoubleField(jnitest::host(),
                            e->GetStaticFieldID(jnitest::host(), "versionAnswer", "D"), 4.9);
    cek_versi_app();
    EXPECT_EQ(splash::Globals::versi_aplikasi, 4);
    // SetUp leaves this Java field alone, so without NaN put back a later query would still find
    // 4.9.
    e->SetStaticDoubleField(
        jnitest::host(), e->GetStaticFieldID(jnitest::host(), "versionAnswer", "D"), std::nan(""));
}

// The host's thread calls back while the frame loop (a native thread the bridge attaches)
// polls the state and calls out every frame.
TEST_F(Bridge, CallbacksFromAJavaThreadWhileTheFrameLoopRuns) {
    constexpr int steps = 2000;
    std::atomic<bool> stop{false};
    std::atomic<int> frames{0};
    // Only the loop's thread touches these three until join, so they can be plain; stop and frames
    // are shared while both threads run.
    double last_seen = -1;
    int progress_seen = 0;
    std::thread::id loop_thread;
    std::thread loop([&] {
        loop_thread = std::this_thread::get_id();
        lirasena_app_init();
        app::delegate()->launch_finished();
        // The frame loop's services stay; the scenes go, or the splash they lead to would
        // hold the notice back at a moment that depends on the machine's speed.
        engine::stage().end();
        while (!stop) {
            engine::stage().step(1.0 / 60);
            show_ad_inter();
            log_FB_ui("c_frame");
            // The flag is cleared before the value is read: a report landing in between raises it
            // again for the next frame. The other order could lose the last one, 2000.
            if (splash::Globals::can_set_persen.exchange(false)) {
                last_seen = splash::Globals::persendownload;
                ++progress_seen;
            }
            ++frames;
        }
    });
    while (frames < 3) std::this_thread::yield();
    jstring folder = jnitest::env()->NewStringUTF("/data/pack");
    EXPECT_FALSE(call_host("startCallbacks", "(ILjava/lang/String;)V", jint{steps}, folder));
    EXPECT_FALSE(call_host("joinCallbacks", "()V"));
    // One frame may already be under way when the callbacks finish, so three more are awaited: at
    // least two of them start afterwards and see the final state.
    for (int seen = frames; frames < seen + 3;) std::this_thread::yield();
    stop = true;
    loop.join();
    jnitest::env()->DeleteLocalRef(folder);

    EXPECT_EQ(last_seen, steps);
    // Several reports may fall within one frame and share one flag, so the number seen can be far
    // below 2000.
    EXPECT_GE(progress_seen, 1);
    EXPECT_TRUE(splash::Globals::assetspack_in_transfer);
    EXPECT_EQ(splash::Globals::versi_aplikasi, 4);
    EXPECT_EQ(engine::store().get_string("pathfile"), "/data/pack");
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(box_thread, loop_thread);
    std::vector<std::string> calls = drain();
    // Each frame calls out exactly once and the loop has been joined, so the counts must match
    // exactly.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "show_interAds"), frames.load());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "log_FB_ui c_frame (7)"), frames.load());
    EXPECT_FALSE(exception_pending());
}

TEST_F(Bridge, TheAppInitHookLogsAndMakesTheOneDelegate) {
    std::vector<std::string> logged;
    engine::set_trace_sink([&](std::string_view kind, std::string_view text) {
        if (kind == "log") logged.emplace_back(text);
    });
    lirasena_app_init();
    lirasena_app_init();
    // The sink holds a reference to a local, so it is removed before an ASSERT can leave the test
    // early.
    engine::set_trace_sink(nullptr);
    ASSERT_EQ(logged.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(logged[0].rfind("main: ", 0), 0u) << logged[0];

    app::Delegate* d = app::delegate();
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->launch_finished());
    ASSERT_TRUE(engine::stage().scene());
    d->entered_background();
    EXPECT_TRUE(engine::stage().paused());
    d->entered_foreground();
    EXPECT_FALSE(engine::stage().paused());
    engine::stage().end();

    engine::GlAttributes gl = app::Delegate::gl_context_attributes();
    EXPECT_EQ((std::vector{gl.red, gl.green, gl.blue, gl.alpha, gl.depth, gl.stencil, gl.samples}),
              (std::vector{8, 8, 8, 8, 24, 8, 0}));
}

}  // namespace
