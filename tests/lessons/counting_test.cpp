// Counting: the count's timing, turns that wrap, a recount with a new kind, autoplay's wrap.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/random.hpp"
#include "lesson_support.hpp"

namespace {

using shell::SceneId;

// Follows the spoken count through the trace and the things on the card through the shown nodes. A
// number's voices come two seconds apart, the first after two seconds, so most waits here are
// multiples of two with a small margin. Turning or tapping the number starts the count again, so
// mark() has to be placed with care: the voices already said lie before it.
class Counting : public test::LessonTest {
protected:
    int shown_objects() {
        int n = 0;
        for (auto& s : engine::shown_nodes())
            n += s.node->describe().what.find("obj_berhitung/") != std::string_view::npos;
        return n;
    }
    static std::string count(int n) { return "sfx/voice/angka/" + std::to_string(n) + ".mp3"; }
};

TEST_F(Counting, ThreeIsCountedTwoSecondsApartOverThreeThings) {
    open(SceneId::berhitung);
    tap("multi_tombol/ui_mengenal/b_next.png");
    // The lesson opens on 1, so two turns reach 3.
    tap("multi_tombol/ui_mengenal/b_next.png");
    EXPECT_TRUE(shows("angka/belajar/objek/3.png"));
    EXPECT_EQ(shown_objects(), 3);
    auto from = mark();
    // Brackets the first voice: nothing at 1.95 s, "1" by 2.05 s. Four more seconds take in the
    // voices at 4 s and 6 s, and another four show that the count ends at 3.
    wait(1.95);
    EXPECT_TRUE(sounds_since(from).empty());
    wait(0.1);
    EXPECT_EQ(sounds_since(from), std::vector<std::string>{count(1)});
    wait(4);
    EXPECT_EQ(sounds_since(from), (std::vector<std::string>{count(1), count(2), count(3)}));
    wait(4);
    EXPECT_EQ(sounds_since(from).size(), 3u);
}

TEST_F(Counting, TurnsWrapAndTheNumberCountsAgainWithANewKind) {
    // The kind of thing is drawn at random. A fixed seed makes the draws the same in every run, so
    // the check for more than one kind cannot fail by chance.
    engine::seed_random(7);
    open(SceneId::berhitung);
    tap("multi_tombol/ui_mengenal/b_prev.png");
    EXPECT_TRUE(shows("angka/belajar/objek/10.png"));
    EXPECT_EQ(shown_objects(), 10);
    tap("multi_tombol/ui_mengenal/b_next.png");
    EXPECT_TRUE(shows("angka/belajar/objek/1.png"));

    for (int i = 0; i < 3; ++i) tap("multi_tombol/ui_mengenal/b_next.png");
    wait(4.1);  // two counted
    std::set<std::string> kinds;
    // One and two were said before this mark. Had a tap not restarted the count, the next voice
    // would be "3" instead of "1".
    auto from = mark();
    for (int i = 0; i < 6; ++i) {
        tap("angka/belajar/objek/4.png");
        for (auto& s : engine::shown_nodes()) {
            std::string what(s.node->describe().what);
            if (what.find("obj_berhitung/") != std::string::npos) kinds.insert(what);
        }
    }
    wait(2.1);
    EXPECT_EQ(sounds_since(from), std::vector<std::string>{count(1)});  // from one again
    EXPECT_GT(kinds.size(), 1u);
}

TEST_F(Counting, AutoplayGoesFromTenToOne) {
    open(SceneId::berhitung);
    tap("multi_tombol/ui_mengenal/b_prev.png");
    tap("multi_tombol/ui_mengenal/b_otomatis.png");
    EXPECT_FALSE(shows("multi_tombol/ui_mengenal/b_next.png"));
    // Ten voices two seconds apart take 20 s; by 22.1 s the next card must be up, and after 10
    // that is 1.
    wait(20.1 + 2);
    EXPECT_TRUE(shows("angka/belajar/objek/1.png"));
    tap("multi_tombol/ui_mengenal/b_otomatis_1.png");
    EXPECT_TRUE(shows("multi_tombol/ui_mengenal/b_sound.png"));
    EXPECT_TRUE(shows("multi_tombol/ui_mengenal/b_next.png"));
}

// However many rows a count takes, they stand about the card's middle: one thing alone stood
// in the top row against the card's edge.
TEST_F(Counting, TheThingsStandAboutTheCardsMiddle) {
    open(SceneId::berhitung);
    tap("multi_tombol/ui_mengenal/b_prev.png");  // from ten, down through each row count
    // Descending, because the loop below only turns back.
    for (int n : {10, 9, 6, 3, 1}) {
        // Ends only when the card for n is shown, so n must lie in 1 to 10; turns wrap, and
        // another number would loop for ever.
        while (!shows("angka/belajar/objek/" + std::to_string(n) + ".png"))
            tap("multi_tombol/ui_mengenal/b_prev.png");
        // The y axis points up, so the top is the largest value and the foot the smallest. Both
        // start far outside the screen so that the first thing replaces them.
        float top = -1e9f, foot = 1e9f, card = 0;
        for (auto& s : engine::shown_nodes()) {
            std::string_view what = s.node->describe().what;
            if (what.find("obj_berhitung/") != std::string_view::npos) {
                top = std::max(top, s.box.top());
                foot = std::min(foot, s.box.bottom());
            }
            if (what == "multi_tombol/ui_mengenal/bar_belajar.png") card = s.box.centre().y;
        }
        // The middle of the things lies 5 units above the centre of the card's bar, whatever the
        // number of rows.
        EXPECT_NEAR((top + foot) / 2, card + 5, 1) << n << " shown";
    }
}

TEST_F(Counting, EveryKindHasItsPicture) {
    for (int i = 0; i < 19; ++i)
        EXPECT_TRUE(
            test::in_pack("angka/belajar/objek/obj_berhitung/" + std::to_string(i) + ".png"));
    for (int n = 1; n <= 10; ++n) EXPECT_TRUE(test::in_pack(count(n)));
}

}  // namespace
