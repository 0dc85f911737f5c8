// The puzzles' tables, deals, picture fit and next piece, and the dice board's rules on all
// eight layouts, without a screen.
#include <gtest/gtest.h>

#include <set>

#include "engine/random.hpp"
#include "quiz_games/dice_board.hpp"
#include "quiz_games/puzzle_rules.hpp"

namespace {

using namespace quiz_games;

// Every thing of the picture puzzle has a size in life; shapes, body parts and characters none.
TEST(PuzzleRules, PicturePuzzleKnowsHowBigEachThingIs) {
    const auto& table = picture_puzzle_table();
    for (int e = 0; e < static_cast<int>(table.size()); ++e) {
        const std::string& picture = table[static_cast<size_t>(e)].picture;
        const bool sized = picture.rfind("buah/", 0) == 0 || picture.rfind("hewan/", 0) == 0 ||
                           picture.rfind("sayur/", 0) == 0 ||
                           picture.rfind("transportasi/", 0) == 0 ||
                           picture.rfind("benda/", 0) == 0;
        if (sized) {
            EXPECT_GE(real_size(e), 1) << picture;
            EXPECT_LE(real_size(e), 6) << picture;
        } else {
            EXPECT_EQ(real_size(e), 0) << picture;
        }
    }
    // Past the vehicle the table leaves out (9, the train), the car is the car.
    ASSERT_EQ(table[169].picture, "transportasi/belajar/objek/10.png");
    EXPECT_EQ(real_size(169), 5);
}

TEST(PuzzleRules, PicturesOfADealFollowTheirSizeInLife) {
    const int bed = 230, turkey = 50, ant = 71, elephant = 45, letter_a = 242, pencil = 207;
    struct Case {
        std::array<int, 3> deal;
        std::array<float, 3> factors;
    };
    const Case cases[] = {
        // The bed is the largest; the turkey two steps smaller, the pencil four.
        {{bed, turkey, pencil}, {1.0f, 0.85f * 0.85f, 0.85f * 0.85f * 0.85f * 0.85f}},
        // An ant beside an elephant stays big enough to see.
        {{ant, elephant, turkey}, {0.45f, 1.0f, 0.85f * 0.85f * 0.85f}},
        // A letter has no size: it is as large as the largest thing.
        {{letter_a, pencil, bed}, {1.0f, 0.85f * 0.85f * 0.85f * 0.85f, 1.0f}},
    };
    ASSERT_EQ(picture_puzzle_table()[bed].picture, "benda/belajar/objek/31.png");
    ASSERT_EQ(picture_puzzle_table()[turkey].picture, "hewan/belajar/objek/8.png");
    for (const Case& c : cases) {
        const auto f = size_order_factors(c.deal);
        for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(f[i], c.factors[i]) << c.deal[i];
    }
}

TEST(PuzzleRules, TablesHoldTheirBlocksInOrder) {
    const auto& sound = sound_puzzle_table();
    ASSERT_EQ(sound.size(), 321u);
    struct Entry {
        size_t index;
        const char* picture;
        const char* voice;
    };
    const Entry sound_entries[] = {
        {0, "bentuk/belajar/objek/0.png", "sfx/voice/bentuk/0.mp3"},
        {15, "buah/belajar/objek/0.png", "sfx/voice/buah/0.mp3"},
        {135, "hewan/belajar/objek/93.png", "sfx/voice/hewan/93.mp3"},
        {244, "warna/belajar/objek/0.png", "sfx/voice/warna/0.mp3"},
        {254, "huruf/belajar/objek/kecil/0.png", "sfx/voice/huruf/a.mp3"},
        {279, "huruf/belajar/objek/kecil/25.png", "sfx/voice/huruf/z.mp3"},
        {291, "hijaiyah/belajar/objek/0.png", "sfx/voice/hijaiyah/0.mp3"},
        {320, "hijaiyah/belajar/objek/29.png", "sfx/voice/hijaiyah/29.mp3"},
    };
    for (const auto& e : sound_entries) {
        EXPECT_EQ(sound[e.index].picture, e.picture) << e.index;
        EXPECT_EQ(sound[e.index].voice, e.voice) << e.index;
    }
    const auto& pictures = picture_puzzle_table();
    ASSERT_EQ(pictures.size(), 279u);
    EXPECT_EQ(pictures[134].picture, "hewan/belajar/objek/92.png");
    EXPECT_EQ(pictures[168].picture, "transportasi/belajar/objek/8.png");
    EXPECT_EQ(pictures[169].picture, "transportasi/belajar/objek/10.png");
    EXPECT_EQ(pictures[278].picture, "angka/belajar/objek/10.png");
}

TEST(PuzzleRules, DealsStayInTheOriginsTopicAndDiffer) {
    struct Case {
        int origin;
        bool arabic;
        int lo, hi;
    };
    const Case sound_cases[] = {{1, false, 15, 41},    {7, false, 244, 253}, {10, false, 254, 279},
                                {16, false, 291, 320}, {0, false, 0, 290},   {8, false, 0, 290},
                                {0, true, 0, 320}};
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        engine::seed_random(seed);
        for (const auto& c : sound_cases) {
            auto abc = deal_three(sound_puzzle_ranges(c.origin, c.arabic));
            EXPECT_EQ(std::set<int>(abc.begin(), abc.end()).size(), 3u);
            for (int v : abc) {
                EXPECT_GE(v, c.lo) << c.origin;
                EXPECT_LE(v, c.hi) << c.origin;
            }
        }
        auto fruit = deal_three(picture_puzzle_ranges(1));
        EXPECT_LE(fruit[1], 31);  // b from the first 17 fruits only
        for (int origin : {0, 7, 16}) {
            auto any = deal_three(picture_puzzle_ranges(origin));
            for (int v : any) EXPECT_LE(v, 278);
        }
    }
    // Over many deals the menu page with "Mengaji" on does reach the Arabic letters.
    bool reached = false;
    for (std::uint32_t seed = 1; seed <= 300 && !reached; ++seed) {
        engine::seed_random(seed);
        for (int v : deal_three(sound_puzzle_ranges(0, true))) reached |= v >= 291;
    }
    EXPECT_TRUE(reached);
}

TEST(PuzzleRules, PicturesFitTheBoxAsNumbersCutToTwoDecimals) {
    struct Case {
        float w, h, scale;
    };
    const Case cases[] = {{300, 400, 0.54f},   {300, 300, 0.82f},   {200, 200, 1.0f},
                          {4000, 3000, 0.06f}, {2470, 5000, 0.04f}, {247, 217, 1.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(fit_in_box(c.w, c.h), c.scale) << c.w << "x" << c.h;
}

TEST(PuzzleRules, NextTargetIsAnUnsolvedSlot) {
    std::set<int> after_first;
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        engine::seed_random(seed);
        int t = next_target({true, false, false}, 0);
        EXPECT_NE(t, 0);
        after_first.insert(t);
        EXPECT_EQ(next_target({true, false, true}, 0), 1);
        EXPECT_EQ(next_target({false, true, true}, 2), 0);
        EXPECT_EQ(next_target({true, true, true}, 2), 2);
    }
    EXPECT_EQ(after_first, (std::set<int>{1, 2}));
}

// Walks `rolls` on a layout as the scene does: steps, a landing, forced steps after stones.
DiceBoard walk(int layout, std::initializer_list<int> rolls) {
    DiceBoard board(layout);
    for (int roll : rolls) {
        for (int n = roll; n > 0; --n)
            if (board.step()) return board;
        Landing l = board.land();
        while (l == Landing::push_left || l == Landing::push_right) {
            board.step();
            l = board.land();
        }
        if (board.over()) return board;
    }
    return board;
}

TEST(DiceBoardRules, StonesPushAndTheEndsOfEveryLayout) {
    struct Case {
        int layout;
        std::initializer_list<int> rolls;
        int position;
        bool won, lost;
        int stars;
    };
    const Case cases[] = {
        {3, {1}, 2, false, true, 0},     // right stone outside the middle row: on to a ravine
        {2, {5, 2}, 8, false, true, 1},  // left stone in the middle row: forward into a river
        {4, {3, 4, 6, 1}, 13, false, false, 1},  // left stone on 14: back to 13
        {5, {1, 4, 3, 4}, 13, false, false, 3},  // the grass on 12 pushes on to a star
        {0, {5, 3, 6, 1, 2}, 17, true, false, 3},
        {0, {6, 6, 6}, 17, true, false, 0},  // overshoot stops on the tent
        {1, {2}, 2, false, true, 0},
        {6, {1}, 1, false, true, 0},
        {7, {5, 1}, 6, false, false, 1},
    };
    for (const auto& c : cases) {
        DiceBoard b = walk(c.layout, c.rolls);
        EXPECT_EQ(b.position(), c.position) << "layout " << c.layout;
        EXPECT_EQ(b.won(), c.won) << "layout " << c.layout;
        EXPECT_EQ(b.lost(), c.lost) << "layout " << c.layout;
        EXPECT_EQ(b.stars(), c.stars) << "layout " << c.layout;
    }
}

TEST(DiceBoardRules, EveryLayoutHasThreeStarsATentAndForcedStepsInsideThePath) {
    for (int layout = 0; layout < DiceBoard::layouts; ++layout) {
        DiceBoard board(layout);
        int stars = 0;
        for (int k = 0; k < DiceBoard::tiles; ++k) stars += board.tile(k) == Tile::bintang;
        EXPECT_EQ(stars, 3) << layout;
        EXPECT_EQ(board.tile(DiceBoard::tent), Tile::tenda);
        // From every tile a stone can stand on, the forced step lands within 1..16.
        for (int k = 1; k < DiceBoard::tent; ++k) {
            Tile t = board.tile(k);
            if (t != Tile::batu_1 && t != Tile::batu_2 && t != Tile::rumput_2) continue;
            DiceBoard b(layout);
            while (b.position() < k) b.step();
            b.land();
            b.step();
            EXPECT_GE(b.position(), 1);
            EXPECT_LE(b.position(), 16);
            EXPECT_EQ(std::abs(b.position() - k), 1);
        }
    }
    // The path winds: the middle row runs right to left.
    EXPECT_EQ(DiceBoard::column(5), 5);
    EXPECT_EQ(DiceBoard::column(6), 5);
    EXPECT_EQ(DiceBoard::column(11), 0);
    EXPECT_EQ(DiceBoard::column(12), 0);
    EXPECT_EQ(DiceBoard::row(17), 2);
}

}  // namespace
