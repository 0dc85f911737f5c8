/*
 * Fills a grid with random kinds, finds runs of equal neighbours and refills the cells a crush
 * empties. The line search is the base of the rest: a_move tries swaps against it, dead asks
 * a_move, and fill repeats until dead is false. The cells hold the state, with 0 marking a gap
 * only while crush is at work.
 */
#include "action_games/match_board.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "engine/random.hpp"

namespace action_games {

MatchBoard::MatchBoard(int columns, int rows)
    : columns_(columns), rows_(rows), cells_(static_cast<size_t>(columns * rows), 0) {}

bool MatchBoard::makes_line_at(Cell c, int kind) const {
    if (c.x > 1 && at({c.x - 1, c.y}) == kind && at({c.x - 2, c.y}) == kind) return true;
    if (c.y > 1 && at({c.x, c.y - 1}) == kind && at({c.x, c.y - 2}) == kind) return true;
    return false;
}

int MatchBoard::legal_kind(Cell c) const {
    int kind = 0;
    // At most two kinds can be refused, one by the pair to the left and one by the pair below, so
    // with five kinds the loop can always end.
    do {
        kind = engine::random_int(1, kinds);
    } while (makes_line_at(c, kind));
    return kind;
}

void MatchBoard::fill() {
    auto once = [this] {
        for (int x = 0; x < columns_; ++x)
            for (int y = 0; y < rows_; ++y) set({x, y}, legal_kind({x, y}));
    };
    once();
    while (dead()) {
        engine::log("dead map! need to update");
        once();
    }
}

std::vector<Cell> MatchBoard::lines() const {
    std::vector<Cell> out;
    for (int x = 0; x < columns_; ++x)
        for (int y = 0; y < rows_ - 1;) {
            // A run is taken whole and then skipped, so four equal pieces in a row give four
            // cells, not two overlapping threes.
            int run = 1;
            while (y + run < rows_ && at({x, y + run}) == at({x, y})) ++run;
            if (run >= 3)
                for (int k = 0; k < run; ++k) out.push_back({x, y + k});
            y += run;
        }
    for (int y = 0; y < rows_; ++y)
        for (int x = 0; x < columns_ - 1;) {
            int run = 1;
            while (x + run < columns_ && at({x + run, y}) == at({x, y})) ++run;
            if (run >= 3)
                for (int k = 0; k < run; ++k)
                    if (std::find(out.begin(), out.end(), Cell{x + k, y}) == out.end())
                        out.push_back({x + k, y});
            x += run;
        }
    return out;
}

bool MatchBoard::neighbours(Cell a, Cell b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

void MatchBoard::swap(Cell a, Cell b) { std::swap(cells_[index(a)], cells_[index(b)]); }

std::optional<std::pair<Cell, Cell>> MatchBoard::a_move() const {
    MatchBoard trial = *this;
    const Cell steps[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    for (int x = 0; x < columns_; ++x)
        for (int y = 0; y < rows_; ++y)
            for (Cell s : steps) {
                const Cell n{x + s.x, y + s.y};
                if (n.x < 0 || n.x >= columns_ || n.y < 0 || n.y >= rows_) continue;
                trial.swap({x, y}, n);
                const bool crushes = !trial.lines().empty();
                // Undone before the result is used, so each trial starts from the real board.
                trial.swap({x, y}, n);
                if (crushes) return std::make_pair(Cell{x, y}, n);
            }
    return std::nullopt;
}

MatchBoard::Refill MatchBoard::crush(const std::vector<Cell>& crushed) {
    Refill refill;
    // The new kinds are drawn in the order the pieces were crushed, one for each.
    std::vector<std::vector<int>> fresh(static_cast<size_t>(columns_));
    // Each cell must be listed once, as lines() does. A duplicate would draw more new kinds than
    // the column has gaps, and the last would land above the top row.
    for (Cell c : crushed) {
        fresh[static_cast<size_t>(c.x)].push_back(engine::random_int(1, kinds));
        set(c, 0);
    }
    for (int x = 0; x < columns_; ++x) {
        const auto& column_fresh = fresh[static_cast<size_t>(x)];
        if (column_fresh.empty()) continue;
        int gap = 0;
        for (int y = 0; y < rows_; ++y) {
            const int kind = at({x, y});
            if (kind == 0) {
                ++gap;
            } else if (gap > 0) {
                refill.falls.push_back({{x, y}, y - gap});
                set({x, y - gap}, kind);
                set({x, y}, 0);
            }
        }
        int order = 0;
        for (int kind : column_fresh) {
            // The gaps now lie at the top of the column. With 3 rows and rows 0 and 1 crushed, the
            // piece in row 2 falls to 0 and the new ones land in rows 1 and 2.
            const int to_y = rows_ - gap;
            set({x, to_y}, kind);
            refill.drops.push_back({x, kind, to_y, ++order});
            --gap;
        }
    }
    return refill;
}

std::optional<Cell> MatchBoard::cell_at(float x, float y, float side) const {
    if (x < 0 || y < 0 || x >= side * static_cast<float>(columns_) ||
        y >= side * static_cast<float>(rows_))
        return std::nullopt;
    return Cell{std::min(static_cast<int>(x / side), columns_ - 1),
                std::min(static_cast<int>(y / side), rows_ - 1)};
}

}  // namespace action_games
