// The match-three board as rules: a grid of fruit kinds 1..5, column x and row y with row 0 at
// the bottom. A first fill holds no line of three and always has a move; a swap that makes a
// line crushes it, the pieces above fall into the gaps and new ones drop in from the top.
// The grid node shows what these rules decide; chance comes from the app's one random source.
#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace action_games {

struct Cell {
    int x = 0, y = 0;
    bool operator==(const Cell&) const = default;
};

class MatchBoard {
public:
    static constexpr int kinds = 5;

    MatchBoard(int columns, int rows);

    [[nodiscard]] int columns() const { return columns_; }
    [[nodiscard]] int rows() const { return rows_; }
    [[nodiscard]] int at(Cell c) const { return cells_[index(c)]; }
    void set(Cell c, int kind) { cells_[index(c)] = kind; }

    // Every cell afresh, each a legal kind; filled again while no move is left.
    void fill();
    // A kind drawn again until it makes no line of three ending at c (looking left and down,
    // the way a fill goes: column by column from the bottom).
    [[nodiscard]] int legal_kind(Cell c) const;

    // The pieces in lines of three or more: columns first, then rows; a piece in two lines
    // is listed once.
    [[nodiscard]] std::vector<Cell> lines() const;
    // A swap of two edge neighbours that makes a line, if there is one.
    [[nodiscard]] std::optional<std::pair<Cell, Cell>> a_move() const;
    // True when no swap of two edge neighbours anywhere makes a line.
    [[nodiscard]] bool dead() const { return !a_move(); }
    [[nodiscard]] static bool neighbours(Cell a, Cell b);
    void swap(Cell a, Cell b);

    // After a crush: each survivor that falls, and each new piece with where it lands.
    struct Fall {
        Cell from;
        int to_y;
    };
    struct Drop {
        int x, kind, to_y;
        int order;  // 1 for the first new piece of its column, 2 for the next, ...
    };
    struct Refill {
        std::vector<Fall> falls;
        std::vector<Drop> drops;
    };
    // Takes the crushed pieces out, lets each column fall and fills it from the top with new
    // kinds drawn at random (no legality test, so a refill may make new lines).
    Refill crush(const std::vector<Cell>& crushed);

    // The cell under a point in board units (a cell is `side` wide); none off the board,
    // also exactly on its right or top edge.
    [[nodiscard]] std::optional<Cell> cell_at(float x, float y, float side) const;

private:
    [[nodiscard]] size_t index(Cell c) const {
        return static_cast<size_t>(c.x) * static_cast<size_t>(rows_) + static_cast<size_t>(c.y);
    }
    [[nodiscard]] bool makes_line_at(Cell c, int kind) const;
    int columns_, rows_;
    std::vector<int> cells_;
};

}  // namespace action_games
