// Comparing: the sign follows the counts, the three relations are said and weighed, and the
// scale empties after a presentation.
#include <gtest/gtest.h>

#include "lesson_support.hpp"

namespace {

using shell::SceneId;
using varezozu::Globals;

// Plays the scale through its buttons and reads signs, voices and the beam's angle from the
// running scene. Both pans use the same pictures for their buttons, so press() tells them apart by
// screen position. The counts carry over from one step to the next within a test, so every case
// relies on the one before it having brought both back to zero.
class Comparison : public test::LessonTest {
protected:
    // Taps a pan's button: the left pan's are the left ones on screen.
    void press(const char* picture, bool right, int times = 1) {
        for (int i = 0; i < times; ++i) {
            const engine::ShownNode* pick = nullptr;
            // Looked up afresh for every tap, because a button disappears when its count reaches a
            // limit.
            auto shown = engine::shown_nodes();
            for (auto& s : shown) {
                if (s.node->describe().what != picture) continue;
                // Keeps the outermost match on the wanted side. When a single button is left, it
                // is picked for either side.
                if (!pick || (right ? s.box.centre().x > pick->box.centre().x
                                    : s.box.centre().x < pick->box.centre().x))
                    pick = &s;
            }
            // A failed ASSERT leaves this helper only; the calling test goes on.
            ASSERT_TRUE(pick) << picture;
            tap(pick->box.centre());
        }
    }
    engine::Node* body() { return find("perbandingan/timbangan/badan.png"); }
    engine::Node* find(std::string_view picture) {
        auto shown = engine::shown_nodes();
        auto* s = engine::find_shown(shown, picture);
        // The node belongs to the scene and not to the local list, so the pointer outlives this
        // call. It is null when the picture is not shown.
        return s ? const_cast<engine::Node*>(s->node) : nullptr;
    }
};

TEST_F(Comparison, TheThreeRelationsAreSaidShownAndWeighed) {
    struct Case {
        int left, right;
        const char* sign;
        const char* voice;
        float beam;
    };
    // The beam turns positive when the right pan holds more: 3 against 7 gives 10, 6 against 2
    // gives -10, and equal counts leave it level.
    const Case cases[] = {
        {3, 7, "perbandingan/kurang.png", "sfx/voice/mtk/perbandingan/lebih_kecil.mp3", 10},
        {6, 2, "perbandingan/lebih.png", "sfx/voice/mtk/perbandingan/lebih_besar.mp3", -10},
        {0, 0, "perbandingan/sama.png", "sfx/voice/mtk/sama_dengan.mp3", 0},
    };
    open(SceneId::perbandingan);
    press("perbandingan/b_kurangi.png", false, 2);  // from 2 and 1 to nothing
    press("perbandingan/b_kurangi.png", true, 1);
    for (const Case& c : cases) {
        press("perbandingan/b_tambah.png", false, c.left);
        press("perbandingan/b_tambah.png", true, c.right);
        EXPECT_TRUE(shows(c.sign)) << c.sign;
        auto from = mark();
        tap("perbandingan/b_hitung.png");
        // Covers the three voices and ends while the beam is still tilted; three seconds later it
        // must be level again.
        wait(7.1);
        EXPECT_EQ(
            sounds_since(from),
            (std::vector<std::string>{"sfx/voice/angka/" + std::to_string(c.left) + ".mp3", c.voice,
                                      "sfx/voice/angka/" + std::to_string(c.right) + ".mp3"}));
        EXPECT_EQ(body()->rotation(), c.beam);
        wait(3);
        EXPECT_EQ(body()->rotation(), 0);
        EXPECT_TRUE(shows("perbandingan/b_hitung.png"));
        // Both counts 0, both minus buttons showing until tapped.
        press("perbandingan/b_kurangi.png", false);
        press("perbandingan/b_kurangi.png", true);
        EXPECT_FALSE(shows("perbandingan/b_kurangi.png"));
        EXPECT_TRUE(shows("perbandingan/sama.png"));
    }
}

TEST_F(Comparison, CountsStopAtTenAndThePileFollows) {
    open(SceneId::perbandingan);
    // The left pan starts at 2, so eight taps bring it exactly to 10.
    press("perbandingan/b_tambah.png", false, 8);
    int plus = 0;
    for (auto& s : engine::shown_nodes())
        plus += s.node->describe().what == "perbandingan/b_tambah.png";
    EXPECT_EQ(plus, 1);  // the left plus is gone at 10
    int things = 0;
    for (auto& s : engine::shown_nodes())
        things += s.node->describe().what.find("perbandingan/objek/") == 0;
    // Ten things on the left and the one the right pan starts with.
    EXPECT_EQ(things, 11);
    EXPECT_TRUE(shows("perbandingan/lebih.png"));
}

TEST_F(Comparison, APresentationEndsTheAdCountAndTheBackButtonCutsItOff) {
    open(SceneId::perbandingan);
    wait(3);
    tap("perbandingan/b_hitung.png");
    // Read straight after the tap. The wait outlasts the presentation, so any counting during or
    // after it would show.
    const int count = Globals::count_ads_dapat_muncul;
    wait(12);
    EXPECT_EQ(Globals::count_ads_dapat_muncul, count);

    tap("perbandingan/b_hitung.png");
    wait(0.5);
    // Marked in the middle of the presentation, so what was said before the back button does not
    // count.
    auto from = mark();
    tap("multi_tombol/b_back.png");
    wait(1);
    EXPECT_EQ(scene_name(), "hp");
    for (auto& s : sounds_since(from)) EXPECT_EQ(s.find("sfx/voice/mtk/"), std::string::npos) << s;
}

}  // namespace
