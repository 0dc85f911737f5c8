/*
 * Drives the settings scene through taps and the back key, and checks each effect where a user or
 * the host would meet it: music playing, stored values, pictures shown, traced lines and host
 * calls. Most tests are tables whose loop builds a fresh app for each row, sets the stored value,
 * opens the scene, acts and tears down. The stored value has to be set before the scene opens,
 * because the first picture expected depends on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "shell/scene_requests.hpp"
#include "shell/settings.hpp"
#include "support/app_fixture.hpp"

namespace {

using shell::SceneId;

class Settings : public test::AppTest {
protected:
    // A fresh app for each case of a table; what earlier cases traced is forgotten.
    void fresh() {
        // gtest runs SetUp once per test, not once per table row, so the loops call it through
        // here and end each row with their own TearDown.
        SetUp();
        lines.clear();
        host.calls.clear();
    }
    // Compares the whole call, so an event that merely starts with the same text does not count.
    bool asked(const std::string& event) const {
        for (const auto& c : host.calls)
            if (c == "log_FB_ui " + event) return true;
        return false;
    }
    int clicks() const {
        int n = 0;
        for (const auto& s : traced("sound")) n += s == "sfx/click.mp3";
        return n;
    }
};

// The middle row tells the two readings apart: the store says on but nothing is heard, so a tap
// must start the music and log c_bgsound-hidup. A switch that only flipped the stored value would
// turn it off.
TEST_F(Settings, MusicSwitchFollowsWhatIsHeardNotWhatIsStored) {
    struct Case {
        const char* name;
        bool stored;
        bool playing_at_tap;  // a song may have stopped the music since
        const char* picture_before;
        bool playing_after;
        const char* event;
        const char* picture_after;
    };
    const Case cases[] = {
        {"on and heard", true, true, "hp/ortu/setting/0.png", false, "c_bgsound-mati",
         "hp/ortu/setting/b_sound_dis.png"},
        {"on but stopped by a song", true, false, "hp/ortu/setting/0.png", true, "c_bgsound-hidup",
         "hp/ortu/setting/0.png"},
        {"off", false, false, "hp/ortu/setting/b_sound_dis.png", true, "c_bgsound-hidup",
         "hp/ortu/setting/0.png"},
    };
    for (const Case& c : cases) {
        fresh();
        // Started before the scene opens, so that the row stored as off has something to silence.
        engine::music().play("sfx/bg.mp3", true);
        app::prepare_direct_open();
        engine::store().set_bool("bs_bg_zz", c.stored);
        open(SceneId::setting);
        wait(0.1);
        // Opened with the music off, the scene silences what was playing.
        EXPECT_EQ(engine::music().playing(), c.stored) << c.name;
        // Stopped only after opening, so the scene still shows the picture for on when the tap
        // comes.
        if (!c.playing_at_tap) engine::music().stop();
        tap(c.picture_before);
        EXPECT_EQ(engine::music().playing(), c.playing_after) << c.name;
        EXPECT_EQ(engine::store().get_bool("bs_bg_zz"), c.playing_after) << c.name;
        EXPECT_TRUE(asked(c.event)) << c.name;
        EXPECT_TRUE(shows(c.picture_after)) << c.name;
        EXPECT_EQ(clicks(), 1) << c.name;
        TearDown();
    }
}

TEST_F(Settings, MengajiSwitchStoresTellsAndTurnsBack) {
    struct Case {
        int stored;
        const char* picture;
        int after;
        const char* event;
        const char* message;
    };
    // Row order matters: the row storing 1 sits at index 0 and the row storing 0 at index 1, so
    // indexing by the stored value gives the opposite row.
    const Case cases[] = {
        {1, "hp/ortu/setting/b_mengaji_on.png", 0, "fitur_mengaji-off",
         "Mengaji Non-aktif\tfitur belajar dan bermain untuk kategori mengaji\ntidak akan "
         "ditampilkan"},
        {0, "hp/ortu/setting/b_mengaji_off.png", 1, "fitur_mengaji-on",
         "Mengaji Aktif\tfitur belajar dan bermain untuk kategori mengaji\nditampilkan"},
    };
    for (const Case& c : cases) {
        fresh();
        app::prepare_direct_open();
        engine::store().set_int("menu_mengaji_aktif", c.stored);
        open(SceneId::setting);
        ASSERT_TRUE(shows(c.picture)) << c.stored;
        tap(c.picture);
        EXPECT_EQ(engine::store().get_int("menu_mengaji_aktif"), c.after);
        EXPECT_TRUE(asked(c.event));
        // Comparing the whole list also proves that one tap gives exactly one message.
        EXPECT_EQ(traced("message"), std::vector<std::string>{c.message});
        EXPECT_FALSE(shows(c.picture));
        // And back again with a second tap.
        const Case& other = cases[c.stored];
        tap(other.picture);
        EXPECT_EQ(engine::store().get_int("menu_mengaji_aktif"), c.stored);
        EXPECT_EQ(traced("message").size(), 2u);
        EXPECT_TRUE(shows(c.picture));
        TearDown();
    }
}

TEST_F(Settings, ButtonsOpenTheStoreTheDeveloperAndThePrivacyPage) {
    struct Case {
        const char* picture;
        std::string url;
        const char* event;
    };
    const Case cases[] = {
        {"hp/ortu/setting/1.png", shell::settings::store_url, "c_review-setting"},
        {"hp/ortu/setting/2.png", shell::settings::developer_url, "c_moregame"},
        {"hp/ortu/setting/b_kebijkan.png",
         std::string(shell::settings::site_url) + "/privacypolicy", "c_kebijakanprivasi"},
    };
    // One scene serves all three rows, so traces add up: URLs are compared with the count before
    // each tap, and clicks reach 3 at the end.
    open(SceneId::setting);
    for (const Case& c : cases) {
        size_t before = traced("url").size();
        tap(c.picture);
        // Must be an ASSERT: with no URL traced, back() on an empty vector would be undefined.
        ASSERT_EQ(traced("url").size(), before + 1) << c.picture;
        EXPECT_EQ(traced("url").back(), c.url);
        EXPECT_TRUE(asked(c.event)) << c.picture;
    }
    EXPECT_EQ(clicks(), 3);
    EXPECT_EQ(scene_name(), "setting");
}

TEST_F(Settings, BackButtonAndAnyKeyGoToTheHub) {
    for (bool key : {false, true}) {
        fresh();
        open(SceneId::setting);
        // Created after the scene is open, so the list holds what the tap or key asks for and not
        // the opening itself.
        test::SceneRequests requests;
        if (key)
            back_key();
        else
            tap("hp/ortu/setting/b_kembali.png");
        EXPECT_EQ(requests.ids, std::vector<SceneId>{SceneId::varezozu}) << key;
        // The button clicks once; the key leaves the scene silently.
        EXPECT_EQ(clicks(), key ? 0 : 1);
        TearDown();
    }
}

}  // namespace
