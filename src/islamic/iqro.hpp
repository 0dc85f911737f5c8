// The Iqro books' scenes, and the rules they go by: which item the one-item view shows when
// some are too wide to stand alone, and the way pages and items wrap round.
#pragma once

#include <span>

#include "engine/node.hpp"

namespace islamic {

// Wider than this (in the sheet's points) an item is only read on the whole page.
inline constexpr float kIqroWideItem = 450;

int iqro_pages(int volume);  // 0 outside volumes 1..3
int iqro_items(int volume, int page);
int wrap(int index, int count);

struct IqroStep {
    int index;    // the item to show
    int skipped;  // wide items stepped over on the way
};
// From `index` (wrapped), stepping over wide items forwards (`direction` 1) or backwards (0).
IqroStep next_shown_item(int index, int direction, std::span<const float> widths);

engine::Ptr<engine::Scene> create_menu_iqro();
engine::Ptr<engine::Scene> create_iqro_ts();
engine::Ptr<engine::Scene> create_iqro();

}  // namespace islamic
