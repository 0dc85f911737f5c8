// The step guides played through touches: the call to prayer's four texts, the five prayers
// with and without qunut, and ablution; their clip chains, their edges and their way back.
#include <algorithm>
#include <string>
#include <vector>

#include "catalog/guides.hpp"
#include "engine/files.hpp"
#include "islamic/prayer_steps.hpp"
#include "islamic_support.hpp"
#include "kit/step_guide.hpp"
#include "shell/navigation.hpp"

namespace {

using shell::SceneId;
using test::IslamicTest;

const std::string ui = "multi_tombol/ui_mengaji/";

// Builds the paths in the order given: {12} with "iqomah" gives sfx/voice/adzan/iqomah/12.mp3. The
// numbers are those of the clips, so a list may have gaps where a text leaves lines out.
std::vector<std::string> adzan_clips(std::initializer_list<int> numbers, const char* folder) {
    std::vector<std::string> out;
    for (int n : numbers)
        out.push_back(std::string("sfx/voice/adzan/") + folder + "/" + std::to_string(n) + ".mp3");
    return out;
}

TEST(PrayerSteps, ListsAndTheQunutRule) {
    // The 22 of prayer 0 includes the qunut step whichever way the switch stands. Leaving it out
    // is the work of next_step and previous_step, which is why the autoplay test below counts 21
    // for the same prayer.
    const int counts[] = {22, 36, 36, 29, 36};
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(islamic::step_count(p), counts[p]) << p;
        EXPECT_EQ(islamic::posture(p, counts[p] - 1), "salam2");
        EXPECT_EQ(islamic::posture(p, counts[p] - 2), "salam");
        EXPECT_EQ(islamic::step_kind(p, 0), p) << "each prayer opens with its own intention";
    }
    EXPECT_EQ(islamic::step_kind(0, 15), catalog::kQunutStep);
    EXPECT_EQ(islamic::posture(0, 15), "qunut");
    EXPECT_EQ(islamic::step_kind(3, 18), 12) << "maghrib's first sitting";
    // Off: 14 and 16 are neighbours both ways; on, and in other prayers, steps go one by one.
    EXPECT_EQ(islamic::next_step(0, 14, false), 16);
    EXPECT_EQ(islamic::previous_step(0, 16, false), 14);
    EXPECT_EQ(islamic::next_step(0, 14, true), 15);
    EXPECT_EQ(islamic::previous_step(0, 16, true), 15);
    EXPECT_EQ(islamic::next_step(1, 14, false), 15);
}

// The three lists run parallel to the names asked for, one slot for each. An entry that is not
// found keeps its slot with empty strings, so an index into the names stays valid in the texts.
TEST_F(IslamicTest, StepTextsReadOnceAndEmptyWhereMissing) {
    std::vector<std::string> names = {"adzan_0", "no_such_entry"};
    kit::StepTexts t = kit::load_step_texts("xml_data/adzan.xml", names, false);
    ASSERT_EQ(t.arab.size(), 2u);
    EXPECT_FALSE(t.arab[0].empty());
    EXPECT_FALSE(t.latin[0].empty());
    EXPECT_FALSE(t.arti[0].empty());
    EXPECT_TRUE(t.arab[1].empty() && t.latin[1].empty() && t.arti[1].empty());

    auto broken = engine::files().writable_path() / "broken.xml";
    std::filesystem::create_directories(broken.parent_path());
    // The entry's arab value is complete, but neither its tag nor the root is closed. The file has
    // to count as unreadable as a whole, so even that "x" must not come through.
    engine::write_file_atomic(broken, "<root><adzan_0 arab=\"x\"");
    t = kit::load_step_texts(broken.string(), names, false);
    EXPECT_TRUE(t.arab[0].empty());
    // With no file at all the lists still have two slots for the two names, so a caller can index
    // them without asking whether the load worked.
    t = kit::load_step_texts("absent.xml", names, false);
    EXPECT_EQ(t.arab.size(), 2u);
    EXPECT_TRUE(t.arab[0].empty());
    EXPECT_TRUE(traced("log", "xml_failed_opened"));
}

TEST_F(IslamicTest, CallToPrayerChainsItsLinesAndRepeats) {
    open(SceneId::menu_adzan);
    wait(2);
    tap("menu/0.png");
    wait(1);
    ASSERT_EQ(scene_name(), "adzan");
    EXPECT_TRUE(shows("Adzan"));
    EXPECT_FALSE(shows(ui + "b_prev.png")) << "the first line has no previous";
    new_sounds();
    // The button's picture shows the present state, so tapping b_auto_off turns autoplay on. It
    // also starts the current line afresh, which is why clip 0 opens the list although the sounds
    // of opening were dropped just before.
    tap(ui + "b_auto_off.png");
    // Twelve lines: element 10 and 11 belong to the dawn call only; then line 0 again.
    EXPECT_EQ(next_sounds(13), adzan_clips({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 0}, "adzan"));
    EXPECT_FALSE(shows(ui + "b_next.png"));
    // Leaving in the middle of the chain: no clip starts after the chooser is back.
    back_key();
    wait(1);
    EXPECT_EQ(scene_name(), "menu_adzan");
    // Dropping what was heard up to here makes the thirty seconds measure only sounds that start
    // after the chooser is back.
    new_sounds();
    wait(30);
    EXPECT_TRUE(new_sounds().empty());
}

TEST_F(IslamicTest, DawnCallIqomahAndThePrayerAfterTheCall) {
    struct Case {
        int text;
        std::vector<std::string> clips;
    };
    // Each list ends with its first clip again to prove the repeat: 14 lines make 15 clips for the
    // dawn call, 8 lines make 9 for iqomah.
    const Case cases[] = {
        {1, adzan_clips({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0}, "adzan")},
        {2, adzan_clips({0, 1, 2, 3, 4, 5, 6, 7, 0}, "iqomah")},
    };
    for (const Case& c : cases) {
        // Takes the place of a touch in the chooser. It has to be set before open, since the page
        // picks its text from it.
        varezozu::Globals::menu_adzan_ke = c.text;
        open(SceneId::adzan);
        wait(0.1);
        new_sounds();
        tap(ui + "b_auto_off.png");
        EXPECT_EQ(next_sounds(c.clips.size()), c.clips) << c.text;
    }
    // The fourth text is a single entry, so the page has neither a chain to switch on nor
    // neighbours to step to, only the voice and the choice of text.
    varezozu::Globals::menu_adzan_ke = 3;
    open(SceneId::adzan);
    wait(0.1);
    EXPECT_TRUE(shows("Doa Setelah Adzan"));
    EXPECT_TRUE(shows("multi_tombol/b_voice.png"));
    EXPECT_TRUE(shows(ui + "b_arti.png"));
    EXPECT_FALSE(shows(ui + "b_auto_off.png"));
    EXPECT_FALSE(shows(ui + "b_next.png"));
    EXPECT_FALSE(shows(ui + "b_prev.png"));
}

TEST_F(IslamicTest, CallToPrayerTextChoiceRestartsTheLine) {
    varezozu::Globals::menu_adzan_ke = 0;
    open(SceneId::adzan);
    wait(0.5);
    EXPECT_TRUE(shows(std::string(catalog::adzan_lines[0].arabic)));
    new_sounds();
    tap(ui + "b_arti.png");
    EXPECT_TRUE(shows(std::string(catalog::adzan_lines[0].meaning)));
    // The chosen text's button changes to its second picture, while the Arabic one stands in its
    // plain form, ready to be chosen again.
    EXPECT_TRUE(shows(ui + "b_arti_2.png"));
    EXPECT_TRUE(shows(ui + "b_arab.png"));
    EXPECT_EQ(new_sounds(), adzan_clips({0}, "adzan"));
    tap(ui + "b_latin.png");
    EXPECT_TRUE(shows(std::string(catalog::adzan_lines[0].reading)));
}

// The clips of one prayer in autoplay, step by step, until the chain comes back to step 0.
class PrayerGuideTest : public IslamicTest {
protected:
    // Returns the clips of one full round, without the repeated first clip that ends it. The guide
    // is left open with autoplay running at step 0 of the next round, and callers rely on that to
    // tap its switch or to leave in the middle.
    std::vector<std::string> chain(int prayer) {
        open(SceneId::sholat);
        wait(0.1);
        tap("sholat/stage/" + std::to_string(prayer) + ".png");
        wait(0.1);
        new_sounds();
        tap(ui + "b_auto_off.png");
        std::vector<std::string> clips;
        const std::string first = "sfx/voice/sholat/narasi/Membaca_Niat.mp3";
        // The longest prayer has 36 steps of two clips, 72 in all, so the bound only ends a chain
        // that never returns to its start. An empty answer means that the chain fell silent, and
        // the short list then fails the caller's count.
        for (int guard = 0; guard < 200; ++guard) {
            auto s = next_sounds(1);
            if (s.empty()) break;
            // The intention's explanation is the same file in all five prayers, so it marks the
            // start of a round for each. The second condition lets it through the first time.
            if (s[0] == first && !clips.empty()) break;
            clips.push_back(s[0]);
        }
        return clips;
    }
};

TEST_F(PrayerGuideTest, EveryPrayerPlaysExplanationThenRecitationForEachStep) {
    const int counts[] = {21, 36, 36, 29, 36};  // subuh without its qunut
    for (int p = 0; p < 5; ++p) {
        auto clips = chain(p);
        // Fatal, because the loop below reads clips in pairs and clips[i + 1] needs an even count.
        // Prayer 0 gives 2 * 21 = 42.
        ASSERT_EQ(clips.size(), 2u * counts[p]) << "prayer " << p;
        for (size_t i = 0; i < clips.size(); i += 2) {
            // Searching backwards from position 0 can match only at the start, so 0 means that the
            // path begins with the folder and npos that it does not.
            EXPECT_EQ(clips[i].rfind("sfx/voice/sholat/narasi/", 0), 0u) << clips[i];
            EXPECT_EQ(clips[i + 1].rfind("sfx/voice/sholat/narasi/", 0), std::string::npos);
        }
        EXPECT_TRUE(traced("missing").empty());
    }
}

TEST_F(PrayerGuideTest, QunutFollowsItsKeptSwitch) {
    auto without = chain(0);
    EXPECT_EQ(std::count(without.begin(), without.end(), "sfx/voice/sholat/qunut.mp3"), 0);
    EXPECT_TRUE(shows(ui + "b_qunut_off.png"));
    // The prayer is still open from chain, so its switch can be tapped at once, and the store must
    // hold the new value straight away.
    tap(ui + "b_qunut_off.png");
    EXPECT_TRUE(varezozu::Globals::local_data->get_bool("qunut_aktif"));

    auto with = chain(0);  // a new visit reads the switch from the store
    // All 22 steps now play, two clips each. Qunut is step 15, so its explanation is at index 2 *
    // 15 = 30 and its recitation at 31.
    ASSERT_EQ(with.size(), 44u);
    EXPECT_EQ(with[30], "sfx/voice/sholat/narasi/Membaca_Qunut.mp3");
    EXPECT_EQ(with[31], "sfx/voice/sholat/qunut.mp3");
    EXPECT_TRUE(shows(ui + "b_qunut.png"));
}

TEST_F(IslamicTest, PrayerGuideStepsByHandAndGoesBackThroughTheChooser) {
    open(SceneId::sholat);
    wait(0.1);
    tap("sholat/stage/3.png");
    EXPECT_TRUE(shows("sholat/niat_solat.png"));
    EXPECT_FALSE(shows(ui + "b_qunut_off.png")) << "only subuh has the switch";
    // In manual mode the recitation follows the explanation, then the guide waits.
    new_sounds();
    wait(60);
    // The explanation began with the tap on the prayer, before the sounds were dropped, so only
    // the recitation is left to hear. One clip in sixty seconds shows that step 1 did not start.
    EXPECT_EQ(new_sounds(), std::vector<std::string>{"sfx/voice/sholat/niat_sholat_maghrib.mp3"});
    // Maghrib has 29 steps, so 28 taps go from step 0 to step 28, the last. By hand the guide
    // stops there, while autoplay goes round.
    for (int i = 0; i < 28; ++i) tap(ui + "b_next.png");
    EXPECT_TRUE(shows("sholat/salam2.png"));
    EXPECT_FALSE(shows(ui + "b_next.png"));
    tap(ui + "b_latin.png");
    // The catalogue is indexed by kind of step and not by place in the prayer: the last step,
    // number 28, has kind 14.
    EXPECT_TRUE(shows(std::string(catalog::prayer_step_kinds[14].text.reading)));
    back_key();
    // Chooser and guide belong to one scene, so its name alone cannot tell them apart; the
    // prayer's picture on the next line does. Only the second back key leaves the scene.
    EXPECT_EQ(scene_name(), "sholat");
    EXPECT_TRUE(shows("sholat/stage/0.png"));
    back_key();
    wait(1);
    EXPECT_EQ(scene_name(), "hp");
}

TEST_F(IslamicTest, AblutionChainsTwoClipsAtTheIntentionAndThePrayer) {
    open(SceneId::wudhu);
    wait(0.1);
    new_sounds();
    tap(ui + "b_auto_off.png");
    std::vector<std::string> want;
    // Twelve steps with a second clip at 3 and 11 make 14 clips, and the repeated first one makes
    // 15.
    for (int i = 0; i < 12; ++i) {
        want.push_back("sfx/voice/wudhu/narasi/" + std::to_string(i) + ".mp3");
        if (i == 3) want.push_back("sfx/voice/wudhu/niat.mp3");
        if (i == 11) want.push_back("sfx/voice/wudhu/doa_sesudah_wudhu.mp3");
    }
    want.push_back("sfx/voice/wudhu/narasi/0.mp3");
    EXPECT_EQ(next_sounds(want.size()), want);
    // The chain has come round to entry 0, whose title counts from 1.
    EXPECT_TRUE(shows("1.Membasuh Telapak Tangan"));
    EXPECT_FALSE(shows(ui + "b_arab.png")) << "ablution shows the Arabic only";
    // Leaving in the middle of the chain: nothing follows.
    back_key();
    wait(60);
    EXPECT_TRUE(new_sounds().empty());
    EXPECT_EQ(scene_name(), "hp");
}

TEST_F(PrayerGuideTest, LeavingAPrayerMidChainStopsIt) {
    chain(2);  // ashar, in autoplay
    back_key();
    EXPECT_TRUE(shows("sholat/stage/2.png")) << "back to the chooser";
    new_sounds();
    wait(60);
    EXPECT_TRUE(new_sounds().empty());
}

// Every entry of every guide, by hand: its texts are there and no file is missing.
TEST_F(IslamicTest, WalkingEveryEntryFindsNoGapOrEmptyText) {
    auto walk = [this](int entries, const std::string& what) {
        for (int i = 0; i < entries; ++i) {
            for (auto& t : shown_texts()) EXPECT_FALSE(t.empty()) << what << " entry " << i;
            auto texts = shown_texts();
            // The loop above sees only texts that are shown, so a title or text that is absent
            // altogether is caught by this count.
            EXPECT_GE(texts.size(), 2u) << what << " entry " << i << ": title and text";
            // One tap fewer than there are entries, because the last entry has no next button.
            if (i + 1 < entries) tap(ui + "b_next.png");
        }
    };
    for (int t = 0; t < 3; ++t) {
        varezozu::Globals::menu_adzan_ke = t;
        open(SceneId::adzan);
        wait(0.1);
        walk(static_cast<int>(catalog::adzan_texts[static_cast<size_t>(t)].lines.size()), "adzan");
    }
    for (int p = 0; p < 5; ++p) {
        open(SceneId::sholat);
        wait(0.1);
        tap("sholat/stage/" + std::to_string(p) + ".png");
        // With the switch off, next would pass over step 15 and the walk would run out of steps
        // one tap early.
        if (p == 0) tap(ui + "b_qunut_off.png");  // subuh walks all 22 steps
        walk(islamic::step_count(p), "sholat");
    }
    open(SceneId::wudhu);
    wait(0.1);
    walk(12, "wudhu");
    EXPECT_TRUE(traced("missing").empty());
    EXPECT_FALSE(traced("log", "xml_failed_opened"));
}

}  // namespace
