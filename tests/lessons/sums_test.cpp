// Sums: the cycles that previous and next walk, and the lesson played through its buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "lesson_support.hpp"
#include "lessons/belajar_penjumlahan.hpp"
#include "lessons/sums.hpp"

namespace {

using lessons::normalise;
using lessons::Operation;
using lessons::Sum;
using shell::SceneId;
using varezozu::Globals;

// Walks `step` from (1, 1) until it comes back; every problem seen once.
std::vector<Sum> cycle(Operation op, int step) {
    std::vector<Sum> seen;
    Sum s = normalise({1, 1}, op);
    // The start value is also the stop value, so the check has to come after a step. The cap of
    // 500 lies well above the longer cycle, 110, and ends a walk that does not come back to (1,
    // 1); its length then fails the size check.
    do {
        seen.push_back(s);
        // Just the second number is stepped; normalise carries into the first, as it turns (3, 11)
        // into (4, 0) for a sum.
        s = normalise({s.a, s.b + step}, op);
    } while (!(s == Sum{1, 1}) && seen.size() < 500);
    return seen;
}

TEST(SumCycles, NextAndPreviousWalkEveryProblemOnce) {
    struct Case {
        Operation op;
        size_t problems;
    };
    // A sum pairs 10 first numbers with 11 second ones, 0 to 10, which makes 110. A difference
    // with first number a has a + 1 second ones, 0 to a, so 2 + 3 + ... + 11 = 65.
    for (auto [op, problems] : {Case{Operation::addition, 110}, Case{Operation::subtraction, 65}}) {
        auto forward = cycle(op, +1), backward = cycle(op, -1);
        // A wrong length must stop the test here, because the comparison at the end indexes both
        // walks up to problems - 1.
        ASSERT_EQ(forward.size(), problems);
        ASSERT_EQ(backward.size(), problems);
        std::set<std::pair<int, int>> distinct;
        for (auto s : forward) {
            distinct.insert({s.a, s.b});
            EXPECT_TRUE(s.a >= 1 && s.a <= 10 && s.b >= 0 && s.b <= 10) << s.a << " " << s.b;
            EXPECT_TRUE(op == Operation::addition || s.b <= s.a);
        }
        // As many distinct pairs as steps means none came twice. For sums the reversal starts with
        // backward[1] == forward[109], which is (1, 0) in both walks.
        EXPECT_EQ(distinct.size(), problems);
        // Backward is forward reversed, after the shared start.
        for (size_t i = 1; i < problems; ++i) EXPECT_EQ(backward[i], forward[problems - i]);
    }
}

TEST(SumCycles, StepsOverTheEnds) {
    struct Case {
        Operation op;
        Sum from, to;
    };
    // Too large a second number moves on to the next first number with 0; -1 moves back to the
    // largest second number of the one before, so (6, -1) becomes (5, 5) for a difference. Past 10
    // the first number wraps to 1, and below 1 to 10.
    const Case cases[] = {
        {Operation::addition, {10, 11}, {1, 0}},    {Operation::addition, {1, -1}, {10, 10}},
        {Operation::addition, {3, 11}, {4, 0}},     {Operation::subtraction, {3, 4}, {4, 0}},
        {Operation::subtraction, {10, 11}, {1, 0}}, {Operation::subtraction, {1, -1}, {10, 10}},
        {Operation::subtraction, {6, -1}, {5, 5}},  {Operation::subtraction, {0, 0}, {10, 0}},
        {Operation::addition, {0, 0}, {10, 10}},
    };
    for (auto c : cases) {
        Sum got = normalise(c.from, c.op);
        EXPECT_EQ(got, c.to) << c.from.a << "," << c.from.b << " gave " << got.a << "," << got.b;
    }
}

class Sums : public test::LessonTest {
protected:
    lessons::belajar_penjumlahan* open_mode(int item) {
        // The item picks the operation, 4 for sums and 5 for differences, and has to be set before
        // the scene opens.
        Globals::select_menu_belajar = item;
        open(SceneId::belajar_penjumlahan);
        return layer<lessons::belajar_penjumlahan>();
    }
    void settings(int first, int second) {
        // Both numbers start at 0, so the arguments are tap counts as well as values. The first
        // goes up first: in a difference the second falls back to 0 when it would pass the first,
        // and its taps would be lost.
        tap("penjumlahan/main/b_atur_angka.png");
        for (int i = 0; i < first; ++i) tap("penjumlahan/main/set/b_up.png");
        for (int i = 0; i < second; ++i) tap("penjumlahan/main/set/b_up1.png");
        tap("penjumlahan/main/set/b_hitung.png");
    }
};

TEST_F(Sums, AProblemIsPresentedCountedAndSaidAgain) {
    auto* s = open_mode(4);
    wait(0.1);
    auto from = mark();
    tap("multi_tombol/ui_mengenal/b_next.png");  // 1 + 2
    wait(8.1);
    EXPECT_EQ(s->equation(), "1 + 2 =...");
    EXPECT_EQ(sounds_since(from),
              (std::vector<std::string>{"sfx/voice/angka/1.mp3", "sfx/voice/mtk/add.mp3",
                                        "sfx/voice/angka/2.mp3", "sfx/voice/mtk/sama_dengan.mp3",
                                        "sfx/cring.mp3", "sfx/voice/angka/1.mp3"}));
    wait(3 + 10);
    EXPECT_EQ(s->equation(), "1 + 2 = 3");
    EXPECT_TRUE(traced("sound", "sfx/voice/angka/3.mp3"));
    EXPECT_TRUE(shows("penjumlahan/main/b_reload.png"));
}

TEST_F(Sums, ADifferenceOfNothingCountsNothing) {
    auto* s = open_mode(5);
    settings(5, 5);
    EXPECT_EQ(s->problem(), (Sum{5, 5}));
    auto from = mark();
    wait(8 + 1.5 + 10 + 0.2);
    auto said = sounds_since(from);
    // 5 - 5 leaves nothing to count, so no chime may sound, yet the equation is completed and the
    // 0 is spoken last.
    EXPECT_EQ(std::count(said.begin(), said.end(), "sfx/cring.mp3"), 0);
    EXPECT_EQ(s->equation(), "5 - 5 = 0");
    EXPECT_EQ(said.back(), "sfx/voice/angka/0.mp3");
}

TEST_F(Sums, SettingsOfNothingStartTheLastProblemOfTheMode) {
    auto* add = open_mode(4);
    settings(0, 0);
    // Same outcome as the {0, 0} rows of the normalise table: the two operations differ in the
    // second number, 10 for a sum and 0 for a difference.
    EXPECT_EQ(add->problem(), (Sum{10, 10}));
    auto* sub = open_mode(5);
    settings(0, 0);
    EXPECT_EQ(sub->problem(), (Sum{10, 0}));
}

TEST_F(Sums, TheSecondNumberOfADifferenceNeverPassesTheFirst) {
    auto* s = open_mode(5);
    tap("penjumlahan/main/b_atur_angka.png");
    tap("penjumlahan/main/set/b_up.png");
    tap("penjumlahan/main/set/b_up.png");
    tap("penjumlahan/main/set/b_up1.png");
    tap("penjumlahan/main/set/b_up1.png");
    EXPECT_EQ(s->settings_second(), 2);
    // The first number is 2, so one more tap takes the second from 2 round to 0, and one tap down
    // takes it from 0 back to 2.
    tap("penjumlahan/main/set/b_up1.png");
    EXPECT_EQ(s->settings_second(), 0);
    tap("penjumlahan/main/set/b_down1.png");
    EXPECT_EQ(s->settings_second(), 2);
}

TEST_F(Sums, PreviousOnAFirstDifferenceGoesToTheLastProblem) {
    auto* s = open_mode(5);
    tap("multi_tombol/ui_mengenal/b_prev.png");  // (1, 1) to (1, 0)
    EXPECT_EQ(s->problem(), (Sum{1, 0}));
    tap("multi_tombol/ui_mengenal/b_prev.png");
    EXPECT_EQ(s->problem(), (Sum{10, 10}));
}

TEST_F(Sums, AutoplayOffFreezesTheProblemAndBringsTheTurnsBack) {
    auto* s = open_mode(4);
    tap("multi_tombol/ui_mengenal/b_otomatis.png");
    EXPECT_FALSE(shows("multi_tombol/ui_mengenal/b_next.png"));
    wait(3);
    tap("multi_tombol/ui_mengenal/b_otomatis_1.png");
    // Autoplay is stopped 3 seconds into a problem, so the text kept here may be a half-told
    // equation; ten more seconds must not change it.
    const std::string frozen = s->equation();
    wait(10);
    EXPECT_EQ(s->equation(), frozen);
    EXPECT_TRUE(shows("multi_tombol/ui_mengenal/b_next.png"));
    EXPECT_TRUE(shows("penjumlahan/main/b_reload.png"));
}

TEST_F(Sums, AutoplayMovesToTheNextProblem) {
    auto* s = open_mode(4);
    tap("multi_tombol/ui_mengenal/b_otomatis.png");
    // Long enough for 1 + 1 to run through and one move to follow, but short of a second move,
    // which would give (1, 3).
    wait(8 + 2 * 1.5 + 10 + 2.2);
    EXPECT_EQ(s->problem(), (Sum{1, 2}));
}

}  // namespace
