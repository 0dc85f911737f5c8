// The prophets' lineage as twenty-two cards: who comes from whom, said in a sentence. A card
// shows the forebear above, the relation on an arrow and the prophets who come from them
// below, all as names: prophets are never drawn.
#pragma once

#include <array>
#include <string_view>

namespace catalog {

struct LineageCard {
    std::string_view above;     // "Nabi Ibrahim"; names joined by " & " stand side by side
    std::string_view relation;  // "putra", "keturunan", ...
    std::string_view below;
    std::string_view narration;
};

extern const std::array<LineageCard, 22> lineage_cards;

}  // namespace catalog
