// The match-three board's rules over many seeds, and the small boards that show the cases a
// fill alone rarely makes: crossing lines, two gaps in a column, the board's edges.
#include "action_games/match_board.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include "engine/random.hpp"

namespace {

using action_games::Cell;
using action_games::MatchBoard;

// Writes kinds row by row from the top, as the board is seen.
MatchBoard board_of(std::initializer_list<const char*> rows_from_top) {
    // Needs at least one row, and all rows as long as the first, which sets the number of columns.
    const int rows = static_cast<int>(rows_from_top.size());
    const int columns = static_cast<int>(std::strlen(*rows_from_top.begin()));
    MatchBoard b(columns, rows);
    // The board counts y upwards, so the first string gets the highest row. With three rows, the
    // last character of "1234" lands at {3, 2} as kind 4.
    int y = rows - 1;
    for (const char* row : rows_from_top) {
        for (int x = 0; x < columns; ++x) b.set({x, y}, row[x] - '0');
        --y;
    }
    return b;
}

TEST(MatchBoard, EveryFirstBoardHasNoLineAndAMoveAndCascadesKeepOnePieceACell) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        engine::seed_random(seed);
        MatchBoard board(8, 3);
        board.fill();
        ASSERT_TRUE(board.lines().empty());
        ASSERT_FALSE(board.dead());

        // Play ten swaps, each with its whole cascade.
        for (int turn = 0; turn < 10; ++turn) {
            const auto move = board.a_move();
            // The first board is sure to have a move, but a later cascade can leave none, and the
            // seed then ends early without failing.
            if (!move) break;
            // The swap is tried on a copy first, which proves that the move offered does make a
            // line before the real board is changed.
            MatchBoard trial = board;
            trial.swap(move->first, move->second);
            ASSERT_FALSE(trial.lines().empty());
            board.swap(move->first, move->second);
            // The lines are looked for again after each crush, because falling and new pieces may
            // form more. The loop ends when the board is at rest.
            for (auto crushed = board.lines(); !crushed.empty(); crushed = board.lines()) {
                const auto refill = board.crush(crushed);
                EXPECT_EQ(refill.drops.size(), crushed.size()) << "one new piece a crushed one";
                for (int x = 0; x < board.columns(); ++x)
                    for (int y = 0; y < board.rows(); ++y) {
                        // Checked after each step of the cascade, so a cell left empty or given a
                        // kind out of range is caught before a later refill can hide it.
                        const int kind = board.at({x, y});
                        ASSERT_GE(kind, 1);
                        ASSERT_LE(kind, MatchBoard::kinds);
                    }
            }
        }
    }
}

TEST(MatchBoard, CrossingLinesCrushTheSharedPieceOnce) {
    MatchBoard board = board_of({
        "1234",
        "1115",
        "1432",
    });
    // The 1s fill column 0 and the first three cells of the middle row. Three and three share {0,
    // 1}, so five cells are crushed, and a cell listed twice would make it six.
    const auto crushed = board.lines();
    EXPECT_EQ(crushed.size(), 5u);  // three up the first column, two more along the middle row
    int shared = 0;
    for (Cell c : crushed) shared += c == Cell{0, 1};
    EXPECT_EQ(shared, 1);
}

TEST(MatchBoard, AColumnWithTwoGapsFallsAndDropsItsNewPiecesInOrder) {
    engine::seed_random(3);
    MatchBoard board = board_of({
        "4",
        "2",
        "3",
        "5",
    });
    // From the bottom the column reads 5, 3, 2, 4. Crushing 3 and 2 moves the 4 from row 3 to row
    // 1, while the 5 below the gaps stays and is not listed as a fall.
    const auto refill = board.crush({{0, 1}, {0, 2}});
    ASSERT_EQ(refill.falls.size(), 1u);
    EXPECT_EQ(refill.falls[0].from, (Cell{0, 3}));
    EXPECT_EQ(refill.falls[0].to_y, 1);
    EXPECT_EQ(board.at({0, 1}), 4);
    ASSERT_EQ(refill.drops.size(), 2u);
    // The first new piece lands lowest and falls furthest; the second lands above it.
    EXPECT_EQ(refill.drops[0].to_y, 2);
    EXPECT_EQ(refill.drops[0].order, 1);
    EXPECT_EQ(refill.drops[1].to_y, 3);
    EXPECT_EQ(refill.drops[1].order, 2);
    EXPECT_EQ(board.at({0, 2}), refill.drops[0].kind);
    EXPECT_EQ(board.at({0, 3}), refill.drops[1].kind);
}

TEST(MatchBoard, APointSelectsOnlyACellOnTheBoard) {
    MatchBoard board(8, 3);
    // With cells of 130 the board is 1040 by 390. Its left and bottom edges belong to it, its
    // right and top edges do not. The x of -1 is there because -1 / 130 cut to a whole number is
    // 0, which would wrongly select the first column.
    struct Case {
        float x, y;
        std::optional<Cell> cell;
    } cases[] = {
        {0, 0, Cell{0, 0}},        {129.9f, 129.9f, Cell{0, 0}},
        {130, 0, Cell{1, 0}},      {1039.9f, 389.9f, Cell{7, 2}},
        {1040, 100, std::nullopt}, {100, 390, std::nullopt},
        {1040, 390, std::nullopt}, {-1, 10, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(board.cell_at(c.x, c.y, 130), c.cell) << c.x << "," << c.y;
}

// Neighbours differ by one step in one direction. A diagonal, a cell two away and the cell itself
// are all refused.
TEST(MatchBoard, OnlyEdgeNeighboursSwap) {
    EXPECT_TRUE(MatchBoard::neighbours({2, 1}, {3, 1}));
    EXPECT_TRUE(MatchBoard::neighbours({2, 1}, {2, 0}));
    EXPECT_FALSE(MatchBoard::neighbours({2, 1}, {3, 2}));
    EXPECT_FALSE(MatchBoard::neighbours({2, 1}, {4, 1}));
    EXPECT_FALSE(MatchBoard::neighbours({2, 1}, {2, 1}));
}

TEST(MatchBoard, ABoardWithNoMoveIsDead) {
    EXPECT_TRUE(board_of({"1212", "3434", "1212"}).dead());
    // One swap saves this board: the 1 in the middle row changes places with the 2 above it, and
    // the top row becomes 1113.
    EXPECT_FALSE(board_of({"1213", "3144", "1212"}).dead());
}

}  // namespace
