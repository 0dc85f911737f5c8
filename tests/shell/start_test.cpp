#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "support/app_fixture.hpp"

namespace {

using test::AppTest;

class Start : public AppTest {};

TEST_F(Start, FirstLaunchCountsAndWaitsFiveSecondsOnTheSplash) {
    ASSERT_TRUE(app::boot());
    EXPECT_EQ(scene_name(), "opening");
    wait(6.4);
    EXPECT_EQ(scene_name(), "opening");
    wait(0.2);  // the fade to the splash asks for it at 6.5 s
    EXPECT_EQ(scene_name(), "splash");
    engine::Store& store = engine::store();
    EXPECT_EQ(store.get_int("totals_app_dibuka"), 1);
    // The stand-in host answered 401 inside the call: a newer build clears the pack first,
    // then the host reports it ready; in the splash no notice opens.
    EXPECT_EQ(store.get_int("versi_app_tersimpan"), 401);
    EXPECT_FALSE(store.get_bool("assets_tersedia"));
    EXPECT_TRUE(splash::Globals::assetspack_ready);
    EXPECT_TRUE(traced("message").empty());
    EXPECT_EQ(host.calls, (std::vector<std::string>{"call_getversiapp", "initPadOnDemand"}));
}

TEST_F(Start, SplashLengthFollowsThePack) {
    struct Case {
        bool pack;
        double seconds;
    };
    for (Case c : {Case{true, 3}, Case{false, 5}}) {
        SetUp();
        engine::store().set_bool("assets_tersedia", c.pack);
        engine::store().set_int("versi_app_tersimpan", 401);  // no version rise
        host.report_pack = false;
        app::prepare_direct_open();
        engine::store().set_bool("assets_tersedia", c.pack);
        engine::stage().run(app::create_scene(shell::SceneId::splash));
        bool in_splash_before = splash::Globals::in_splash;
        wait(c.seconds - 0.1);
        EXPECT_TRUE(in_splash_before);
        EXPECT_TRUE(splash::Globals::in_splash) << c.seconds;
        wait(0.2);
        EXPECT_FALSE(splash::Globals::in_splash) << c.seconds;
        EXPECT_EQ(engine::store().get_bool("assets_tersedia"), c.pack);
        TearDown();
    }
}

TEST_F(Start, VersionFromTheHostIsTruncatedAndOnlyARiseClearsThePack) {
    struct Case {
        double reported;
        int stored_before;
        int stored_after;
        bool pack_after;
    };
    const Case cases[] = {
        {4.9, 3, 4, false},     // a rise
        {-1.5, 0, 0, true},     // truncated to -1: no rise
        {0, 0, 0, true},        // no answer (0): nothing changes
        {401, 401, 401, true},  // the same build
    };
    for (const Case& c : cases) {
        SetUp();
        host.version = c.reported;
        host.report_pack = false;
        engine::store().set_int("versi_app_tersimpan", c.stored_before);
        engine::store().set_bool("assets_tersedia", true);
        engine::stage().run(app::create_scene(shell::SceneId::splash));
        EXPECT_EQ(splash::Globals::versi_aplikasi, static_cast<int>(c.reported)) << c.reported;
        EXPECT_EQ(engine::store().get_int("versi_app_tersimpan"), c.stored_after) << c.reported;
        EXPECT_EQ(engine::store().get_bool("assets_tersedia"), c.pack_after) << c.reported;
        TearDown();
    }
}

TEST_F(Start, ReadyOutsideTheSplashOpensTheNoticeOnTheFrameLoop) {
    ASSERT_TRUE(app::boot());
    splash::Globals::in_splash = false;
    // From another thread, as the host may call.
    std::thread([] { shell::on_assetspackready("/tmp/pack"); }).join();
    EXPECT_TRUE(traced("message").empty());  // not on the host's thread
    wait(1.0 / 60);
    EXPECT_EQ(traced("message"),
              (std::vector<std::string>{
                  "Selesai Memuat Data\tmemuat data selesai\nsekarang kamu bisa membuka semua "
                  "fitur\npada aplikasi ini"}));
    EXPECT_EQ(engine::store().get_string("pathfile"), "/tmp/pack");
}

// The desktop's and the driver's host has its pack at hand: the first hub is built once, with
// everything open, and its title voice is not cut off by a second hub.
TEST_F(Start, TheStandInHostsPackOpensTheHubOnce) {
    app::StandInHost stand_in(LIRASENA_RES, false);
    shell::set_host(&stand_in);
    ASSERT_TRUE(app::boot());
    wait(14);
    EXPECT_EQ(scene_name(), "varezozu");
    std::vector<std::string> logs = traced("log");
    EXPECT_EQ(
        std::count_if(logs.begin(), logs.end(),
                      [](const std::string& l) { return l.starts_with("first_in_varezozu"); }),
        1);  // each hub logs it as it is built
    std::vector<std::string> sounds = traced("sound");
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sfx/voice/judul.mp3"), 1);
    EXPECT_TRUE(engine::store().get_bool("assets_tersedia"));
    EXPECT_EQ(engine::store().get_string("pathfile"), LIRASENA_RES);
    EXPECT_FALSE(shows("varezozu/download/bar_mini.png"));
}

}  // namespace
