// What the quiz games decide without a screen: fitting a picture, the quiz's subjects, the
// spoken sums, the comparison words and the cups' swaps.
#include <gtest/gtest.h>

#include <set>

#include "engine/log.hpp"
#include "engine/random.hpp"
#include "quiz_games/rules.hpp"

namespace {

using namespace quiz_games;

// The redraws' log lines are not the point here.
class QuizRules : public ::testing::Test {
protected:
    void SetUp() override {
        engine::set_trace_sink([](std::string_view, std::string_view) {});
    }
    void TearDown() override { engine::set_trace_sink(nullptr); }
};

TEST_F(QuizRules, PicturesFitTheirLimitsCutToTwoDecimals) {
    struct Case {
        engine::Size size;
        float max_height, max_width, scale;
    };
    const Case cases[] = {
        {{100, 80}, 173, 239, 1},          // within both: as it is
        {{400, 400}, 173, 239, 0.59f},     // square and too large: the width limit wins (0.5975)
        {{300, 600}, 173, 239, 0.28f},     // tall: the height (0.2883)
        {{800, 300}, 173, 239, 0.29f},     // wide: the width (0.29875)
        {{4000, 4000}, 173, 239, 0.05f},   // very large: 0.05, never 0.5
        {{20000, 3000}, 116, 149, 0.01f},  // the cut reaches 0: held at the least
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(fit_scale(c.size, c.max_height, c.max_width), c.scale)
            << c.size.width << " x " << c.size.height;
}

TEST_F(QuizRules, SubjectsFollowTheOpenerAndKeepArabicBehindMengaji) {
    EXPECT_EQ(quiz_subject(1, 0, false, true), 0);
    EXPECT_EQ(quiz_subject(16, arabic_subject, true, true), arabic_subject);
    std::set<int> seen;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        engine::seed_random(seed);
        int s = quiz_subject(0, 3, false, true);
        EXPECT_NE(s, arabic_subject);
        seen.insert(s);
        // Even an opener that asks for the Arabic letters gets none while Mengaji is off.
        EXPECT_NE(quiz_subject(16, arabic_subject, false, true), arabic_subject);
        EXPECT_LT(quiz_subject(999, 0, true, false), arabic_subject);
    }
    EXPECT_EQ(seen.size(), 10u) << "every other subject comes up";
    bool arabic = false;
    for (std::uint32_t seed = 1; seed <= 200 && !arabic; ++seed) {
        engine::seed_random(seed);
        arabic = quiz_subject(0, 0, true, true) == arabic_subject;
    }
    EXPECT_TRUE(arabic);
    EXPECT_EQ(quiz_picture(letters_subject, 2, true), "huruf/belajar/objek/besar/2.png");
    EXPECT_EQ(quiz_voice(letters_subject, 25), "sfx/voice/huruf/z.mp3");
    EXPECT_EQ(quiz_voice(3, 93), "sfx/voice/hewan/93.mp3");
}

TEST_F(QuizRules, SumsHaveOneRightFishAmongDifferentNumbers) {
    bool zero_result = false, twenty = false;
    for (std::uint32_t seed = 1; seed <= 500; ++seed) {
        engine::seed_random(seed);
        for (bool subtract : {false, true}) {
            Sum s = draw_sum(subtract);
            EXPECT_GE(s.result(), 0);
            EXPECT_EQ(s.numbers[s.right_fish], s.result());
            EXPECT_EQ(std::set<int>(s.numbers.begin(), s.numbers.end()).size(), 3u);
            int top = subtract ? 20 : 10;
            for (int i = 0; i < 3; ++i)
                if (i != s.right_fish) {
                    EXPECT_LE(s.numbers[i], top);
                }
            zero_result = zero_result || (subtract && s.result() == 0);
            twenty = twenty || (!subtract && s.result() == 20);
        }
    }
    EXPECT_TRUE(zero_result);
    EXPECT_TRUE(twenty);
}

TEST_F(QuizRules, ComparisonWordsAndSwaps) {
    EXPECT_EQ(compare(3, 7), kurang);
    EXPECT_EQ(compare(7, 3), lebih);
    EXPECT_EQ(compare(5, 5), sama);
    for (const auto& order : word_orders)
        EXPECT_EQ(std::set<Word>(order.begin(), order.end()).size(), 3u);
    std::set<std::pair<int, int>> pairs;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        engine::seed_random(seed);
        auto p = draw_swap();
        EXPECT_NE(p.first, p.second);
        pairs.insert(p);
    }
    EXPECT_EQ(pairs.size(), 6u);
}

}  // namespace
