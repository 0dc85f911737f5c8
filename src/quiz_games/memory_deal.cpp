/*
 * Works out the memory game's deals from the number of pairs. rows_for is the shared source of the
 * layout, so memory_layout, memory_drop and memory_row_scale agree on rows and gaps. The last two
 * give a shift and a factor for the caller to apply, since memory_layout includes neither.
 */
#include "quiz_games/memory_deal.hpp"

#include <algorithm>
#include <array>

#include "catalog/quiz_games.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"

namespace quiz_games {

int memory_countdown(int pairs) {
    if (pairs <= 1) return 20;
    if (pairs <= 3) return 40;
    if (pairs <= 5) return 60;
    if (pairs <= 7) return 200;
    return 300;
}

namespace {
struct Rows {
    // The longest row comes first: memory_layout and memory_row_scale take front() as the width of
    // the deal.
    std::vector<int> lengths;
    float pitch;  // the width the row formula counts a card as, gap included
    float gap;
};

Rows rows_for(int pairs) {
    if (pairs <= 2) return {{2 * pairs}, 291, 15};
    if (pairs <= 5) return {{pairs, pairs}, 291, 15};
    if (pairs <= 7) return {{pairs, pairs}, 194, 10};
    if (pairs == 8) return {{8, 8}, 194, 10};
    if (pairs == 9) return {{6, 6, 6}, 194, 10};
    return {{8, 8, 4}, 194, 10};  // the short row under the first four columns
}
}  // namespace

// The rows' top edges below the visible top.
std::array<float, 3> row_tops(int pairs) { return {-120, pairs <= 5 ? -420.0f : -320.0f, -520}; }

std::vector<engine::Vec2> memory_layout(int pairs, float card_width, engine::Rect visible) {
    const Rows rows = rows_for(pairs);
    const std::array<float, 3> tops = row_tops(pairs);
    const int longest = rows.lengths.front();
    // Three pairs give 291 * 3 - 15 = 858; with cards 276 wide the centres fall at -291, 0 and 291
    // from the middle. The row is centred by pitch but stepped by card_width, so it sits exactly
    // in the middle when card_width + gap equals pitch.
    const float total = rows.pitch * longest - rows.gap;
    const float first_x = visible.centre().x - total / 2 + card_width / 2;
    std::vector<engine::Vec2> homes;
    for (size_t r = 0; r < rows.lengths.size(); ++r)
        for (int k = 0; k < rows.lengths[r]; ++k)
            homes.push_back({first_x + k * (card_width + rows.gap), visible.top() + tops[r]});
    return homes;
}

float memory_drop(int pairs, float card_height, engine::Rect visible) {
    constexpr float under_bars = 120, floor = 20;
    const size_t last = rows_for(pairs).lengths.size() - 1;
    // From the first row's top to the last row's foot: one row of cards 280 high gives 120 - 120 +
    // 280 = 280, and a visible height of 720 leaves (720 - 140 - 280) / 2 = 150.
    const float deal = -row_tops(pairs)[last] - under_bars + card_height;
    return std::max(0.0f, (visible.size.height - under_bars - floor - deal) / 2);
}

float memory_row_scale(int pairs, float card_width, engine::Rect visible) {
    constexpr float edge = 20;
    const Rows rows = rows_for(pairs);
    const int longest = rows.lengths.front();
    // Eight cards 184 wide with gap 10 span 7 * 194 + 184 = 1542, so a visible width of 1400 gives
    // 1360 / 1542, about 0.88.
    const float span = (longest - 1) * (card_width + rows.gap) + card_width;
    return std::min(1.0f, (visible.size.width - 2 * edge) / span);
}

int memory_material(int dari_mana, int jenis_materi_uji, bool mengaji_on) {
    const int known = static_cast<int>(catalog::memory_materials.size());
    if (dari_mana >= 1 && dari_mana <= 16 && jenis_materi_uji >= 0 && jenis_materi_uji < known)
        return jenis_materi_uji;
    int m = engine::random_int(0, catalog::memory_random_materials - 1);
    if (m == catalog::memory_arabic_letters && !mengaji_on) {
        engine::log("ada_materi_mengaji");
        // Redraws until another material comes up, which needs at least two to draw from.
        while (m == catalog::memory_arabic_letters)
            m = engine::random_int(0, catalog::memory_random_materials - 1);
    }
    return m;
}

}  // namespace quiz_games
