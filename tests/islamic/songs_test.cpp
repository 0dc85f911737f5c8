// The lists taught by song: narration, then the song step by step with each item coming in,
// then the idle scene where taps and the song button work; and leaving in the middle.
#include <algorithm>
#include <string>
#include <vector>

#include "catalog/taught_lists.hpp"
#include "islamic_support.hpp"
#include "shell/navigation.hpp"

namespace {

using shell::SceneId;
using test::IslamicTest;

// The song's clip names in playing order. For "nabi" and 2 they are sfx/voice/nabi/lagu/0.mp3 and
// sfx/voice/nabi/lagu/1.mp3.
std::vector<std::string> steps(const std::string& folder, int count) {
    const std::string stem = "sfx/voice/" + folder + "/lagu/";
    std::vector<std::string> out;
    out.reserve(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) out.push_back(stem + std::to_string(k) + ".mp3");
    return out;
}

// For each list the expected sounds are the narration and then one clip per item, so the letters
// need 1 + 30 = 31.
TEST_F(IslamicTest, EverySongNarratesThenNamesItsItemsInOrder) {
    struct Case {
        SceneId id;
        std::string folder;
        int items;
    };
    const Case cases[] = {{SceneId::rukun_iman, "rukun_iman", 6},
                          {SceneId::rukun_islam, "rukun_islam", 5},
                          {SceneId::nama_nabi, "nabi", 25},
                          {SceneId::nama_malaikat, "malaikat", 10},
                          {SceneId::huruf_arab, "hijaiyah", 30}};
    for (const Case& c : cases) {
        open(c.id);
        auto want = steps(c.folder, c.items);
        want.insert(want.begin(), "sfx/voice/" + c.folder + "/narasi.mp3");
        // A sound that never comes ends the wait at its time limit and the comparison fails. One
        // too many is caught by the idle check below.
        EXPECT_EQ(next_sounds(want.size()), want) << c.folder;
        wait(5);
        EXPECT_TRUE(new_sounds().empty()) << "idle after the song";
        // The song button's picture lives in the rukun_iman folder, whichever list is open.
        EXPECT_TRUE(shows("rukun_iman/b_lagu.png"));
        for (int i = 0; i < c.items; ++i) {
            // The letters' pictures lie directly in their folder; the other lists keep theirs
            // under belajar.
            const std::string picture =
                c.folder == "hijaiyah" ? "hijaiyah/" : c.folder + "/belajar/";
            EXPECT_TRUE(shows(picture + std::to_string(i) + ".png")) << c.folder << " " << i;
        }
        EXPECT_TRUE(traced("missing").empty()) << c.folder;
    }
}

// The order in which the prophets appear is not the order of their picture numbers, so having item
// 8 on screen does not mean item 6 is there.
TEST_F(IslamicTest, ProphetsComeInTheSongsOrderAndTapsWaitForTheEnd) {
    open(SceneId::nama_nabi);
    next_sounds(1 + 8);  // the narration and steps 0..7
    // Gives the item of step 7 time to come in, yet must end before step 8 starts, or item 6 would
    // be showing too.
    wait(1.2);
    // Step 7 brought item 8 in; item 6 comes at step 8.
    EXPECT_TRUE(shows("nabi/belajar/7.png"));
    EXPECT_TRUE(shows("nabi/belajar/8.png"));
    EXPECT_FALSE(shows("nabi/belajar/6.png"));
    tap("nabi/belajar/0.png");
    EXPECT_FALSE(traced("sound", "sfx/voice/nabi/0.mp3")) << "no taps during the song";
    // Eight of the 25 steps have been heard, so 17 are left.
    next_sounds(17);
    wait(5);
    new_sounds();
    tap("nabi/belajar/6.png");
    EXPECT_EQ(new_sounds(), std::vector<std::string>{"sfx/voice/nabi/6.mp3"});
    tap("rukun_iman/b_lagu.png");
    EXPECT_TRUE(std::find(host.calls.begin(), host.calls.end(), "log_FB_ui c_b_lagu-namanabi") !=
                host.calls.end());
    EXPECT_EQ(new_sounds(), std::vector<std::string>{"sfx/voice/nabi/lagu/0.mp3"})
        << "no narration again";
    // Leaving in the middle of the song: nothing follows.
    back_key();
    wait(30);
    EXPECT_TRUE(new_sounds().empty());
    EXPECT_EQ(scene_name(), "hp");
}

// Angel 9 has two clips, the second marked _a. The tap on angel 1 in between must not cut in
// before both have started.
TEST_F(IslamicTest, AnAngelSaysItsNameThenItsTask) {
    open(SceneId::nama_malaikat);
    // The narration and ten steps.
    next_sounds(11);
    wait(5);
    new_sounds();
    tap("malaikat/belajar/9.png");
    tap("malaikat/belajar/1.png");  // waits for the two texts
    EXPECT_EQ(next_sounds(2),
              (std::vector<std::string>{"sfx/voice/malaikat/9.mp3", "sfx/voice/malaikat/9_a.mp3"}));
    wait(5);
    tap("malaikat/belajar/1.png");
    // Asking for one sound ends the wait at the name.
    EXPECT_EQ(next_sounds(1), std::vector<std::string>{"sfx/voice/malaikat/1.mp3"});
}

TEST_F(IslamicTest, LetterSongOpensTheCardsOnceSung) {
    open(SceneId::huruf_arab);
    EXPECT_FALSE(shows("multi_tombol/ui_mengenal/b_petak_0.png"));
    // The narration and thirty letters. The button to the cards must stay hidden until the song is
    // over.
    next_sounds(31);
    wait(6);  // the last letter's clip, then the button pops up
    tap("multi_tombol/ui_mengenal/b_petak_0.png");
    wait(1);
    EXPECT_EQ(scene_name(), "belajar_hijaiyah");
    // The cards show the button's other picture, b_petak_1, and tapping it returns to the letters.
    tap("multi_tombol/ui_mengenal/b_petak_1.png");
    wait(1);
    EXPECT_EQ(scene_name(), "huruf_arab");
}

}  // namespace
