// The songs played through on the virtual clock: every line, stage change and end on its
// second, the highlight inside the letters, the ways out, and the stage scale.
#include <map>
#include <optional>
#include <sstream>

#include "catalog/songs.hpp"
#include "engine/animation.hpp"
#include "engine/sprite.hpp"
#include "engine/window.hpp"
#include "music_art/songs.hpp"
#include "shell/navigation.hpp"
#include "support/app_fixture.hpp"

namespace {

using shell::SceneId;

// The expected scale does not rise steadily with the right edge: 1800 gives 1.03, yet 1920 drops
// to 0.2 and 2000 to 0.204. A straight line fitted through the smaller widths would fail the last
// ones.
TEST(SongStage, ScaleReadsTheWholeDigitsAsDecimals) {
    struct Case {
        float right, scale;
    };
    for (Case c : {Case{1280, 0.76f},
                   {960, 0.6f},
                   {1800, 1.03f},
                   {1920, 0.2f},
                   {2000, 0.204f},
                   {1610, 0.93f}})
        EXPECT_NEAR(music_art::stage_scale(c.right), c.scale, 1e-5) << c.right;
}

// What the schedules say, written out second by second: "16:0" shows line 0 at second 16,
// "37:e" the empty line, "35:c" clears, "72:end" ends; "8:anim_1" switches the stage and
// "15:anim_3!" plays it once.
struct Expected {
    // Opens the scene; the name beside it must equal both the scene's own name and the song's key
    // in the catalog.
    SceneId id;
    std::string_view name, folder, lyrics, stage;
};

// Each lyrics text has to close with its "end" mark, because the test takes the largest second in
// it as the song's length. A second may stand only once in a text, since a repeated one would
// replace the earlier mark.
const Expected kExpected[] = {
    {SceneId::lagu_1234, "lagu_1234", "bangun_pagi", "16:0 26:1 30:2 35:c 51:0 60:1 65:2 72:end",
     "8:anim_1 16:anim_0 43:anim_1 51:anim_0"},
    {SceneId::lagu_abc, "lagu_abc", "abc", "24:0 32:c 56:0 65:c 68:end",
     "8:anim_1 24:anim_0 40:anim_1 56:anim_0"},
    {SceneId::lagu_becak, "lagu_becak", "naik_becak",
     "10:0 14:1 18:2 23:3 30:4 34:5 38:6 42:7 55:c 63:end", "30:anim_1"},
    {SceneId::lagu_cicak, "lagu_cicak", "cicak_didinding",
     "7:0 14:1 22:c 29:0 36:1 44:0 51:1 60:end",
     "7:anim_1 14:anim_2 15:anim_3! 22:anim_0 29:anim_1 36:anim_2 37:anim_3! 44:anim_1 "
     "51:anim_2 52:anim_3!"},
    {SceneId::lagu_naik_kereta, "lagu_naik_kereta", "naik_kereta",
     "14:0 21:1 29:2 37:c 44:3 48:4 52:5 59:6 69:end", "14:anim_1 37:anim_0 44:anim_1 69:anim_0"},
    {SceneId::lagu_tekotek, "lagu_tekotek", "tekotek",
     "7:0 16:0 24:1 32:2 42:c 50:0 58:0 66:3 73:4 86:end",
     "7:anim_1 24:anim_2 30:anim_3 32:anim_3 39:anim_4 42:anim_0 50:anim_1 66:anim_4 71:anim_5 "
     "73:anim_5 78:anim_6"},
    {SceneId::lagu_balonku, "lagu_balonku", "balonku_ada_lima",
     "6:0 14:1 21:2 29:3 37:e 44:0 51:1 59:2 66:3 76:e 77:end",
     "6:anim_1 23:anim_2! 25:anim_3 36:anim_0 43:anim_1 60:anim_2 62:anim_3"},
    {SceneId::lagu_burung_kakak_tua, "lagu_burung_kakak_tua", "burung_kakak_tua",
     "10:0 21:1 31:2 47:3 64:e 71:end", "14:anim_1 20:anim_2! 31:anim_3 47:anim_1 52:anim_0"},
    {SceneId::lagu_dua_mata_saya, "lagu_dua_mata_saya", "dua_mata_saya",
     "7:0 14:1 21:2 27:3 35:e 41:0 48:1 55:2 61:3 69:e 72:end",
     "8:anim_1 15:anim_2 21:anim_1 35:anim_0 42:anim_1 49:anim_2 55:anim_1 70:anim_0"},
    {SceneId::lagu_naik_delman, "lagu_naik_delman", "naik_delman",
     "10:0 16:1 21:2 26:3 31:4 37:5 43:e 53:0 59:1 64:2 69:3 74:4 80:5 86:4 91:5 96:e 99:end",
     "10:anim_1 41:anim_0 52:anim_1 95:anim_0"},
    {SceneId::lagu_pelangi, "lagu_pelangi", "pelangi_pelangi",
     "6:0 13:1 20:2 27:3 34:e 40:0 47:1 54:2 61:3 68:e 72:end",
     "5:anim_1 20:anim_2 26:anim_1 33:anim_0 40:anim_1 54:anim_2 60:anim_1 67:anim_0"},
    {SceneId::lagu_topi_bundar, "lagu_topi_bundar", "topi_saya_bundar",
     "9:0 20:1 31:e 41:0 51:1 68:e 69:end", "9:anim_1 20:anim_2! 31:anim_3 41:anim_1 52:anim_2"},
};

// Splits the text at blanks and each word at its first colon, so "15:anim_3!" becomes key 15 with
// the value "anim_3!". The map keeps the seconds sorted, which lets the caller find the end of the
// song as the last key.
std::map<int, std::string> by_second(std::string_view text) {
    std::map<int, std::string> out;
    std::istringstream words{std::string(text)};
    for (std::string w; words >> w;) {
        auto colon = w.find(':');
        out[std::stoi(w.substr(0, colon))] = w.substr(colon + 1);
    }
    return out;
}

class Songs : public test::AppTest {
protected:
    // Looks only at the direct children of the scene's first child and returns the first animated
    // one, or null when there is none. The node belongs to the scene, so a pointer kept from one
    // song must not be used after the next is opened.
    engine::AnimatedNode* stage_node() {
        for (auto& child : engine::stage().scene()->children().front()->children())
            if (auto* a = dynamic_cast<engine::AnimatedNode*>(child.get())) return a;
        return nullptr;
    }
    // The lyric line now on screen: its front picture, "" for none.
    std::string shown_line(std::string_view folder) {
        std::string prefix = "lagu_anak/" + std::string(folder) + "/lirik/";
        std::string found;
        // Only the front picture of a line, such as "0a.png", or the empty line's "kosongan.png"
        // counts. If several are shown at once, the last one visited wins.
        for (auto& n : engine::shown_nodes()) {
            std::string what(n.node->describe().what);
            if (what.rfind(prefix, 0) == 0 &&
                (what.ends_with("a.png") || what.ends_with("kosongan.png")))
                found = what;
        }
        return found;
    }
    bool panel_open() { return shows("lagu_anak/notif/b_ulangi.png"); }
    // Counts over everything in host.calls, so a test that plays several songs has to clear the
    // calls between them.
    int interstitials() {
        int n = 0;
        for (auto& c : host.calls) n += c == "show_interAds";
        return n;
    }
};

TEST_F(Songs, EveryLineSwitchAndEndFallsOnItsSecond) {
    for (const Expected& song : kExpected) {
        SCOPED_TRACE(song.name);
        open(song.id);
        // Set again for every song once its scene is open; the count of one interstitial at the
        // end is expected with this flag on.
        varezozu::Globals::iklan_aktif = true;
        ASSERT_EQ(scene_name(), song.name);
        std::string music = "lagu_anak/" + std::string(song.folder) + "/full.mp3";
        EXPECT_TRUE(traced("sound", music));
        auto lyrics = by_second(song.lyrics);
        auto switches = by_second(song.stage);
        // What the screen should show at the current moment. Before the first mark that is no line
        // and a looping "anim_0"; each mark changes it, and it then holds until the next.
        std::string line, animation = "anim_0";
        bool looping = true, ended = false;
        int end = lyrics.rbegin()->first;
        // The music lasts the schedule: its last chord sounds at the end and rings out a little.
        float length = engine::sound().duration(music);
        EXPECT_GT(length, end - 0.5);
        EXPECT_LT(length, end + 4);
        // Captures by reference, so it compares with the expected state as the loop has last
        // updated it. A failed ASSERT here leaves only this lambda, and the loop goes on to the
        // next second.
        auto check = [&](int second, const char* when) {
            SCOPED_TRACE(std::string(when) + " second " + std::to_string(second));
            EXPECT_EQ(shown_line(song.folder), line);
            ASSERT_TRUE(stage_node());
            EXPECT_EQ(stage_node()->timeline()->current(), animation);
            EXPECT_EQ(stage_node()->timeline()->looping(), looping);
            EXPECT_EQ(interstitials(), ended ? 1 : 0);
        };
        // Each round lasts exactly one second: 58 frames of 1/60 s, a check against the old state,
        // then two more frames and a check against the new one. For a mark at 16 the checks fall
        // at about 15.97 and 16.0, so a change that comes early or late is caught. The extra round
        // after the end shows that nothing more happens.
        for (int s = 1; s <= end + 1; ++s) {
            wait(1 - 2.0 / 60);
            check(s, "just before");
            if (auto it = switches.find(s); it != switches.end()) {
                // The "!" is not part of the animation's name: "anim_3!" expects the current
                // animation to be "anim_3" and not looping. That stays expected until the next
                // switch, even after the single run is over.
                looping = !it->second.ends_with("!");
                animation = looping ? it->second : it->second.substr(0, it->second.size() - 1);
            }
            if (auto it = lyrics.find(s); it != lyrics.end()) {
                const std::string& what = it->second;
                std::string lirik = "lagu_anak/" + std::string(song.folder) + "/lirik/";
                if (what == "c" || what == "end")
                    line.clear();
                else if (what == "e")
                    line = lirik + "kosongan.png";
                else
                    line = lirik + what + "a.png";
                // Once true it stays true, so the round after the end still expects one
                // interstitial and would catch a second.
                ended = ended || what == "end";
            }
            wait(2.0 / 60);
            check(s, "just after");
        }
        // The loop stops one second after the end, so the panel has to be open 2.2 seconds after
        // it.
        wait(1.2);
        EXPECT_TRUE(panel_open());
        // The "selesai" log line is expected only of songs whose catalog entry has a table.
        if (catalog::find_song(song.name)->table) {
            EXPECT_TRUE(traced("log", "selesai"));
        }
        for (auto& m : traced("missing")) ADD_FAILURE() << "missing " << m;
        // All songs run in one test, and without this the interstitial of one song would be
        // counted in the next.
        lines.clear();
        host.calls.clear();
    }
}

// The highlight crosses each line in exactly the time the schedule gives it: a quarter of the
// letters at a quarter of the time, half at half, and the last letter just as the time runs out.
TEST_F(Songs, EverySweepSpansItsLinesWholeTime) {
    // The highlight's right edge over the line, 0 at its left end and 1 at its right end.
    auto covered = [] {
        for (auto& n : engine::shown_nodes()) {
            if (!n.node->describe().what.ends_with("penanda.png")) continue;
            const engine::Node* clip = n.node->parent();
            float w = clip->content_size().width;
            // The highlight is taken to be as wide as its clip and placed by its centre. With a
            // clip 800 wide, a centre at -200 puts the right edge at 200, a quarter of the line.
            return (n.node->position().x + w / 2) / w;
        }
        // No highlight on screen; -1 is far from any expected share, so the comparison fails.
        return -1.f;
    };
    for (const Expected& expected : kExpected) {
        SCOPED_TRACE(expected.name);
        const catalog::Song& song = *catalog::find_song(expected.name);
        open(expected.id);
        double now = 0;
        // The last event is left out because a line's stay is measured up to the event after it.
        for (size_t i = 0; i + 1 < song.events.size(); ++i) {
            const catalog::SongEvent& e = song.events[i];
            if (e.kind != catalog::SongEvent::show && e.kind != catalog::SongEvent::empty) continue;
            // The line stays until the next event; a timed song may cut its sweep short.
            double stays = song.events[i + 1].second - e.second;
            // With a sweep of 7 s and a stay of 5 s, the checks fall at 1.75 and 3.5 s, and the
            // third is dropped because 7 is more than 5. The parts must rise, since the clock can
            // only be moved forward.
            for (double part : {0.25, 0.5, 1.0}) {
                double t = part * e.sweep;
                // Compared before the frame is taken off below, so a sweep exactly as long as the
                // stay is still checked at its end.
                if (t > stays) break;
                // Just before the line's time runs out when checking its end.
                if (part == 1.0) t -= 1.0 / 60;
                wait(e.second + t - now);
                now = e.second + t;
                SCOPED_TRACE("line at " + std::to_string(e.second) + ", " + std::to_string(part));
                // Divides the real moment, not the part, so the end check of a 7 s sweep expects
                // about 0.998. The tolerance of 0.01 is about four frames of such a sweep.
                EXPECT_NEAR(covered(), t / e.sweep, 0.01);
            }
        }
        lines.clear();
    }
}

TEST_F(Songs, TheAbcLettersShowWhileTheStageSingsThem) {
    open(SceneId::lagu_abc);
    // The letters are an animated node inside the stage's own animated node, so the search goes
    // one level below stage_node().
    auto* letters = [&]() -> engine::AnimatedNode* {
        for (auto& c : stage_node()->children())
            if (auto* a = dynamic_cast<engine::AnimatedNode*>(c.get())) return a;
        return nullptr;
    }();
    ASSERT_TRUE(letters);
    EXPECT_FALSE(letters->visible());
    // Just past the switch to anim_1 at second 8; the 16 seconds waited further down end just past
    // the switch back to anim_0 at 24.
    wait(8.05);
    EXPECT_TRUE(letters->visible());
    EXPECT_TRUE(letters->timeline()->is_playing());
    wait(16);
    EXPECT_FALSE(letters->visible());
}

TEST_F(Songs, AKeyLeavesAtOnceWithEverythingStopped) {
    open(SceneId::lagu_balonku);
    wait(0.3);  // the title card is still growing
    back_key();
    wait(1);
    EXPECT_EQ(scene_name(), "hp");
    EXPECT_FALSE(engine::sound().playing(0));
    // Leaving before the end must not show an interstitial.
    EXPECT_EQ(interstitials(), 0);
}

TEST_F(Songs, ReplayLogsAndSingsTheSameSongAgainChooseGoesToTheMenu) {
    open(SceneId::lagu_topi_bundar);
    // The song ends at 69, so the panel has had 1.5 seconds to open.
    wait(70.5);
    ASSERT_TRUE(panel_open());
    tap("lagu_anak/notif/b_ulangi.png");
    EXPECT_EQ(host.calls.back(), "log_FB_ui mainulang-lagu-topibundar");
    wait(1);
    EXPECT_EQ(scene_name(), "lagu_topi_bundar");
    EXPECT_FALSE(panel_open());
    EXPECT_TRUE(shows("lagu_anak/topi_saya_bundar/info.png"));
    wait(70);
    // Drops the replay's log call, so that the loop at the end sees only what choosing another
    // song causes, which must include no "log_FB_ui" call.
    host.calls.clear();
    tap("lagu_anak/notif/b_pilih.png");
    wait(1);
    EXPECT_EQ(scene_name(), "hp");
    for (auto& c : host.calls) EXPECT_EQ(c.rfind("log_FB_ui", 0), std::string::npos) << c;
}

// The highlight is drawn only through the letters' faces, and more of them as the line is sung.
TEST_F(Songs, TheSweepIsSeenInsideTheLetters) {
    std::string error;
    auto window = engine::Window::open({.width = 1280, .height = 720, .offscreen = true}, &error);
    if (!window) GTEST_SKIP() << "no offscreen GL: " << error;
    engine::stage().set_screen_size(1280, 720);
    open(SceneId::lagu_pelangi);
    auto highlighted = [&] {
        // Draws the scene as it stands after the last wait, so the capture does not show an
        // earlier moment.
        window->present();
        engine::Image shot = window->capture();
        int n = 0, band = 0;
        for (int y = 0; y < 140; ++y)
            for (int x = 0; x < shot.width; ++x, ++band) {
                engine::Color c = shot.pixel(x, y);
                // Counts the orange pixels of the image's first 140 rows; band counts all pixels
                // there, to set the upper limit against.
                n += c.r > 230 && c.g > 90 && c.g < 190 && c.b < 80;
            }
        return std::pair{n, band};
    };
    wait(6.1);  // line 0 appears at 6 and sweeps for 7 s
    auto [early, band] = highlighted();
    wait(6);
    auto [late, _] = highlighted();
    EXPECT_GT(late, early + 2000);
    EXPECT_LT(late, band / 3) << "the highlight fills the letters, not the band";
}

}  // namespace
