#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>

#include "engine/animation.hpp"
#include "engine/loading_bar.hpp"
#include "engine/particles.hpp"
#include "engine/scroll_view.hpp"
#include "engine/text_entry.hpp"
#include "engine/window.hpp"
#include "shell/host.hpp"
#include "shell/settings.hpp"
#include "shell_fixture.hpp"

namespace {

using shell::SceneId;
using varezozu::Globals;

class Hub : public test::ShellTest {
protected:
    // From the opening to the hub, as the host starts the app.
    void launch() {
        ASSERT_TRUE(app::boot());
        ASSERT_TRUE(wait_until([this] { return scene_name() == "varezozu"; }, 30));
    }
    // A new process on the same store.
    void relaunch() {
        engine::stage().end();
        engine::music().stop();
        varezozu::reset_globals();
        host.calls.clear();
        launch();
    }
    std::vector<std::string> bar_labels() {
        std::vector<std::string> out;
        for (auto& t : texts())
            if (t.find("ata") != std::string::npos) out.push_back(t);
        return out;
    }
};

TEST_F(Hub, FirstLaunchSeedsAndKeepsAdsOffThenTheSecondTurnsThemOn) {
    launch();
    engine::Store& s = engine::store();
    EXPECT_EQ(s.get_int("select_char"), 28);
    EXPECT_EQ(s.get_int("status_karakter_28"), 1);
    EXPECT_EQ(s.get_int("status_karakter_29"), 1);
    EXPECT_EQ(s.get_int("status_karakter_0"), 0);
    EXPECT_EQ(s.get_int("menu_mengaji_aktif"), 1);
    EXPECT_TRUE(s.get_bool("selesai_di_unduh_tag_99"));
    EXPECT_TRUE(s.get_bool("selesai_di_unduh_tag_lagu_0"));
    // "totals_app_dibuka" 1 turned the music on and became 2.
    EXPECT_TRUE(s.get_bool("bs_bg_zz"));
    EXPECT_EQ(s.get_int("totals_app_dibuka"), 2);
    EXPECT_TRUE(engine::music().playing());
    EXPECT_FLOAT_EQ(engine::music().volume(), 0.4f);
    EXPECT_FALSE(Globals::iklan_aktif);
    EXPECT_TRUE(called("hide_bannerAds"));
    // The host reported the pack during the splash: the hub took it and built itself anew.
    wait(1);
    EXPECT_TRUE(s.get_bool("assets_tersedia"));
    EXPECT_EQ(count_shown("varezozu/download/bar_mini.png"), 0);

    relaunch();
    EXPECT_TRUE(Globals::iklan_aktif);
    EXPECT_EQ(s.get_int("c_i_varezozu_zz"), 2);
    EXPECT_EQ(s.get_int("totals_app_dibuka"), 3);  // music is no longer forced
    EXPECT_TRUE(called("hide_bannerAds"));
    // Coming back to the hub in the same process leaves the decision as it was.
    engine::stage().run(app::create_scene(SceneId::varezozu));
    EXPECT_TRUE(Globals::iklan_aktif);
    EXPECT_EQ(s.get_int("c_i_varezozu_zz"), 2);
}

TEST_F(Hub, AVersionRiseShowsTheBarsUntilThePackComes) {
    test::ProbeServer server;  // online, so the frames stay
    shell::PackProgress::set_probe_url(server.url());
    engine::store().set_int("versi_app_tersimpan", 400);
    engine::store().set_bool("assets_tersedia", true);
    host.report_pack = false;
    launch();
    wait(2);
    EXPECT_FALSE(engine::store().get_bool("assets_tersedia"));
    EXPECT_EQ(count_shown("varezozu/download/bar_mini.png"), 4);  // not on "Mengenal"
    EXPECT_EQ(bar_labels(), std::vector<std::string>(4, "Memuat Data\n0%"));
}

TEST_F(Hub, WithoutThePackBarsFollowTheHostAndTheReadyPackRebuildsTheHub) {
    open_with_pack(SceneId::varezozu, false);
    wait(2);
    auto bars = all<engine::LoadingBar>();
    ASSERT_EQ(bars.size(), 5u);
    // The probe failed: stopped, full and without frames.
    EXPECT_EQ(count_shown("varezozu/download/bar_mini.png"), 0);
    EXPECT_EQ(bar_labels(),
              std::vector<std::string>(4, "berhenti\nmemuat data\ntidak ada\nkoneksi internet"));

    shell::on_getpersenda(0);
    wait(1.0 / 60);
    EXPECT_FLOAT_EQ(bars[1]->percent(), 100);
    EXPECT_FALSE(engine::store().get_bool("pernah_melakukan_pad"));

    shell::on_getpersenda(12.6);
    wait(1.0 / 60);
    EXPECT_EQ(count_shown("varezozu/download/bar_mini.png"), 4);
    for (int i = 1; i < 5; ++i) EXPECT_FLOAT_EQ(bars[i]->percent(), 87.4f);
    EXPECT_EQ(bar_labels(), std::vector<std::string>(4, "Memuat Data\n13%"));
    EXPECT_TRUE(engine::store().get_bool("pernah_melakukan_pad"));

    // Installing: the bars go, the frames stay; a later progress shows frames and labels.
    shell::on_assetspackintransfer();
    wait(1.0 / 60);
    EXPECT_EQ(bar_labels(), std::vector<std::string>(4, "sedang\nmemasang data"));
    EXPECT_FALSE(bars[1]->visible());
    EXPECT_TRUE(splash::Globals::sedang_transfer_assets);
    shell::on_getpersenda(50);
    wait(1.0 / 60);
    EXPECT_EQ(bar_labels(), std::vector<std::string>(4, "Memuat Data\n50%"));
    EXPECT_FALSE(bars[1]->visible());

    engine::Scene* before = engine::stage().scene();
    shell::on_assetspackready(LIRASENA_RES);
    wait(1.0 / 60);
    EXPECT_TRUE(engine::store().get_bool("assets_tersedia"));
    EXPECT_EQ(count_shown("varezozu/download/bar_mini.png"), 0);
    wait(1);
    EXPECT_NE(engine::stage().scene(), before);  // a fresh hub
    EXPECT_EQ(scene_name(), "varezozu");
    EXPECT_TRUE(bar_labels().empty());
    // Every category opens now.
    tap("varezozu/m_3.png");
    wait(1);
    EXPECT_EQ(scene_name(), "hp");
    EXPECT_EQ(Globals::menu_dipilih, 3);
    EXPECT_TRUE(called("log_FB_ui c_bermain"));
}

TEST_F(Hub, WithoutThePackCategoriesExplainWhyTheyCannotOpen) {
    test::ProbeServer server;
    struct Case {
        bool progress_seen, online;
        std::string title;
        bool voice;
    };
    const Case cases[] = {
        {false, false, "internet tidak terhubung", false},
        {false, true, "proses memuat data", false},
        {true, false, "internet tidak terhubung", false},
        {true, true, "sedang memuat data", true},
    };
    for (const Case& c : cases) {
        SetUp();
        shell::PackProgress::set_probe_url(c.online ? server.url() : test::refused_probe);
        host.report_pack = false;
        engine::store().set_bool("pernah_melakukan_pad", c.progress_seen);
        open_with_pack(SceneId::varezozu, false);
        auto pack = all<shell::PackProgress>();
        ASSERT_EQ(pack.size(), 1u);
        int answers = server.requests;
        ASSERT_TRUE(wait_until([&] {
            return c.online ? server.requests > answers && pack[0]->online()
                            : traced("log", "tidak ada koneksi internet");
        }));
        wait(2);  // the buttons have grown in
        tap("varezozu/m_2.png");
        wait(1);
        EXPECT_EQ(scene_name(), "varezozu");
        EXPECT_TRUE(shows("notif/download/bar.png"));
        auto shown = texts();
        EXPECT_NE(std::find(shown.begin(), shown.end(), c.title), shown.end()) << c.title;
        EXPECT_EQ(traced("sound", "sfx/voice/notif_memuat_data.mp3"), c.voice) << c.title;
        // Online and before any progress, the host is asked for the pack at every probe.
        EXPECT_EQ(called("initPadOnDemand"), c.online && !c.progress_seen) << c.title;
        tap("notif/download/b_close.png");
        wait(0.5);
        EXPECT_FALSE(shows("notif/download/bar.png"));
        // "Mengenal" needs no pack.
        tap("varezozu/m_0.png");
        wait(1);
        EXPECT_EQ(scene_name(), "hp");
        TearDown();
    }
}

TEST_F(Hub, TheProbeAsksAgainEveryFiveSecondsWhileOnlineAndBeforeProgress) {
    test::ProbeServer server;
    shell::PackProgress::set_probe_url(server.url());
    host.report_pack = false;
    open_with_pack(SceneId::varezozu, false);
    ASSERT_TRUE(wait_until([&] { return server.requests == 1 && called("initPadOnDemand"); }));
    host.calls.clear();
    wait(5);
    ASSERT_TRUE(wait_until([&] { return server.requests == 2 && called("initPadOnDemand"); }));
    // Progress above 0 has been seen: the probe goes on, the host is left alone.
    shell::on_getpersenda(3);
    host.calls.clear();
    wait(5);
    ASSERT_TRUE(wait_until([&] { return server.requests == 3; }));
    wait_until([] { return false; }, 0.2);
    EXPECT_FALSE(called("initPadOnDemand"));
}

TEST_F(Hub, AProbeAnswerAfterTheHubHasGoneReachesNothing) {
    test::ProbeServer server;
    shell::PackProgress::set_probe_url(server.url());
    host.report_pack = false;
    open_with_pack(SceneId::varezozu, false);
    engine::stage().run(app::create_scene(SceneId::opening));  // the hub is released
    wait_until([] { return !engine::http().busy(); });
    EXPECT_FALSE(traced("log", "koneksi internet ada"));
    EXPECT_FALSE(called("initPadOnDemand"));
}

TEST_F(Hub, TheNameBoxKeepsTwelveLettersAndTheCheatNamePaysEachTime) {
    struct Case {
        std::string typed, stored, label;
    };
    const Case cases[] = {
        {"Budi", "Budi", "Budi"},
        {"Abcdefghijklmnop", "Abcdefghijkl", "Abcdefghijkl"},
        {"", "", "Nama :"},
        {"siti aminah", "Siti Aminah", "Siti Aminah"},
    };
    for (const Case& c : cases) {
        SetUp();
        open_with_pack(SceneId::varezozu, true);
        wait(1.5);
        tap("Nama :");
        engine::stage().text_input(c.typed + "\n");
        wait(1.0 / 60);
        EXPECT_EQ(engine::store().get_string("nama_user"), c.stored);
        auto shown = texts();
        EXPECT_NE(std::find(shown.begin(), shown.end(), c.label), shown.end()) << c.typed;
        TearDown();
    }

    SetUp();
    open_with_pack(SceneId::varezozu, true);
    wait(1.5);
    int coins = engine::store().get_int("coin");
    tap("Nama :");
    // Typed as it stands; the box capitalises it, and it still counts.
    const std::string cheat = shell::settings::cheat_name;
    std::string shown_cheat = cheat;
    shown_cheat[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(cheat[0])));
    engine::stage().text_input(cheat + "\n");
    tap(shown_cheat);
    engine::stage().text_input("\n");
    EXPECT_EQ(engine::store().get_int("coin"), coins + 200);
    EXPECT_EQ(traced("message"), std::vector<std::string>(2, "cheat code aktif\tcoin +100"));
    EXPECT_TRUE(shows(std::to_string(coins + 200)));
    // A new hub shows the stored name.
    engine::stage().run(app::create_scene(SceneId::varezozu));
    wait(1.5);
    EXPECT_TRUE(shows(shown_cheat));
}

// The box itself is clear: while it is open a lit field with a blinking caret stands over the
// name bar, before the first letter too, and it goes when the name is in.
TEST_F(Hub, TheOpenNameBoxShowsALitFieldWithABlinkingCaret) {
    std::string error;
    auto window = engine::Window::open({.width = 1280, .height = 720, .offscreen = true}, &error);
    if (!window) GTEST_SKIP() << "no offscreen GL: " << error;
    engine::stage().set_screen_size(1280, 720);
    open_with_pack(SceneId::varezozu, true);
    wait(1.5);
    auto shown = engine::shown_nodes();
    const engine::ShownNode* bar = engine::find_shown(shown, "varezozu/bar_name.png");
    ASSERT_TRUE(bar);
    const engine::Rect box = bar->box;
    // The name bar as the screen shows it.
    auto bar_pixels = [&] {
        window->present();
        engine::Image shot = window->capture();
        const float scale = engine::stage().pixel_scale();
        const engine::Rect v = engine::visible_area();
        std::vector<engine::Color> out;
        for (float y = box.bottom(); y < box.top(); y += 1 / scale)
            for (float x = box.left(); x < box.right(); x += 1 / scale)
                out.push_back(
                    shot.pixel(static_cast<int>((x - v.left()) * scale),
                               shot.height - 1 - static_cast<int>((y - v.bottom()) * scale)));
        return out;
    };
    auto changed = [](const std::vector<engine::Color>& a, const std::vector<engine::Color>& b) {
        int n = 0;
        for (size_t i = 0; i < a.size(); ++i)
            n += std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b) >
                 60;
        return n;
    };
    const auto closed = bar_pixels();
    tap("Nama :");
    const auto lit = bar_pixels();
    wait(0.5);
    const auto blinked = bar_pixels();
    const int area = static_cast<int>(closed.size());
    EXPECT_GT(changed(closed, lit), area / 10) << "the open box looks as the closed one";
    EXPECT_GT(changed(lit, blinked), 20) << "no caret blinks";
    EXPECT_LT(changed(lit, blinked), area / 20) << "more than a caret blinks";
    engine::stage().text_input("\n");
    wait(1.0 / 60);
    EXPECT_LT(changed(closed, bar_pixels()), area / 100) << "the field stays after return";
}

TEST_F(Hub, TheChooserSelectsOwnedCharactersAndLocksTheOthers) {
    engine::store().set_int("status_karakter_1", 1);
    open_with_pack(SceneId::varezozu, true);
    wait(1.5);
    tap("varezozu/b_ganti.png");
    wait(4);  // the items have popped in
    EXPECT_FALSE(shows("varezozu/m_0.png"));

    tap("varezozu/selection/1.png");
    EXPECT_EQ(engine::store().get_int("select_char"), 1);
    EXPECT_TRUE(traced("sound", "sfx/open_gacha/click.mp3"));
    EXPECT_EQ(all<engine::ParticleSystem>().size(), 1u);
    wait(2);
    EXPECT_TRUE(shows("char/1/head.png"));               // the new character stands in the frame
    EXPECT_TRUE(all<engine::ParticleSystem>().empty());  // the burst removed itself

    // Character 29 (owned by everyone) sits lowest in its frame; it is in the last row.
    all<engine::ScrollView>()[0]->jump_to_percent_vertical(100);
    tap("varezozu/selection/29.png");
    EXPECT_EQ(engine::store().get_int("select_char"), 29);
    auto frames = all<engine::Sprite>();
    engine::Sprite* frame = nullptr;
    for (auto* s : frames)
        if (s->picture() == "varezozu/char/0.png") frame = s;
    ASSERT_TRUE(frame);
    engine::Node* art = frame->child_by_tag(9199);
    ASSERT_TRUE(art);
    EXPECT_EQ(art->position().y, frame->height() / 2 - 100);

    // Not owned: the lock notice, nothing chosen; the key steps back out, one layer at a time.
    all<engine::ScrollView>()[0]->jump_to_percent_vertical(0);
    tap("varezozu/selection/2.png");
    EXPECT_EQ(engine::store().get_int("select_char"), 29);
    EXPECT_TRUE(traced("sound", "sfx/notif/notif.mp3"));
    wait(0.6);
    EXPECT_TRUE(shows("varezozu/selection/notif/lock.png"));
    back_key();
    EXPECT_FALSE(shows("varezozu/selection/notif/lock.png"));
    EXPECT_TRUE(shows("varezozu/selection/2.png"));
    back_key();
    EXPECT_FALSE(shows("varezozu/selection/2.png"));
    EXPECT_TRUE(shows("varezozu/m_0.png"));
    EXPECT_FALSE(shows("hp/exit/t.png"));  // the key closed the chooser, no exit dialog

    // Once the notice has shrunk away by itself, the first key closes what is still in view.
    tap("varezozu/b_ganti.png");
    wait(2);
    tap("varezozu/selection/2.png");
    wait(4);
    EXPECT_FALSE(shows("varezozu/selection/notif/lock.png"));
    back_key();
    EXPECT_FALSE(shows("varezozu/selection/2.png"));
    EXPECT_TRUE(shows("varezozu/m_0.png"));
}

TEST_F(Hub, TheKeyOpensTheExitDialogWhoseAnswersLeaveTheApp) {
    struct Case {
        std::string answer, event;
        bool opens_store;
    };
    const Case cases[] = {{"hp/exit/0.png", "log_FB_ui c_review_varezozu", true},
                          {"hp/exit/2.png", "log_FB_ui c_keluar_varezozu", false}};
    for (const Case& c : cases) {
        SetUp();
        open_with_pack(SceneId::varezozu, true);
        wait(1.5);
        back_key();
        wait(0.6);
        EXPECT_TRUE(shows("hp/exit/t.png"));
        EXPECT_FALSE(shows("varezozu/m_0.png"));
        // The key closes it again, and so does its own back button.
        back_key();
        EXPECT_FALSE(shows("hp/exit/t.png"));
        EXPECT_TRUE(shows("varezozu/m_0.png"));
        back_key();
        wait(0.6);
        tap("hp/exit/b_kembali.png");
        EXPECT_TRUE(shows("varezozu/m_0.png"));
        back_key();
        wait(0.6);
        tap(c.answer);
        EXPECT_TRUE(called(c.event));
        EXPECT_EQ(traced("url", shell::settings::store_url), c.opens_store);
        EXPECT_TRUE(engine::app_ended());
        TearDown();
    }
}

TEST_F(Hub, WithMengajiOffTheLastTwoCategoriesMoveOneSlotLeft) {
    open_with_pack(SceneId::varezozu, true);
    wait(2);
    engine::Vec2 mengaji = place_of("varezozu/m_2.png"), bermain = place_of("varezozu/m_3.png");
    engine::store().set_int("menu_mengaji_aktif", 0);
    engine::stage().run(app::create_scene(SceneId::varezozu));
    wait(2);
    EXPECT_FALSE(shows("varezozu/m_2.png"));
    EXPECT_EQ(place_of("varezozu/m_3.png"), mengaji);
    EXPECT_EQ(place_of("varezozu/m_4.png"), bermain);
    tap("varezozu/m_4.png");
    wait(1);
    EXPECT_EQ(Globals::menu_dipilih, 4);
}

// On a 4:3 screen the row of categories and the buttons round it are all whole on screen: the
// row is laid out from the buttons' width, so too wide a picture pushes the last one off.
TEST_F(Hub, OnA4To3ScreenEveryButtonIsWholeOnScreen) {
    engine::stage().set_screen_size(1024, 768);
    open_with_pack(SceneId::varezozu, true);
    wait(2.5);
    const engine::Rect v = engine::visible_area();
    auto shown = engine::shown_nodes();
    for (std::string_view picture :
         {"varezozu/m_0.png", "varezozu/m_1.png", "varezozu/m_2.png", "varezozu/m_3.png",
          "varezozu/m_4.png", "varezozu/b_setting.png", "varezozu/b_shop.png",
          "varezozu/b_ganti.png", "varezozu/bar_coin.png", "varezozu/bar_name.png"}) {
        const engine::ShownNode* hit = engine::find_shown(shown, picture);
        ASSERT_TRUE(hit) << picture;
        const engine::Rect& b = hit->box;
        EXPECT_TRUE(v.contains(b.origin) && v.contains({b.right(), b.top()}))
            << picture << " from " << b.left() << "," << b.bottom() << " to " << b.right() << ","
            << b.top();
    }
}

}  // namespace
