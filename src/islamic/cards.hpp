// The card scenes of "Mengaji": one thing at a time in the card frame.
#pragma once

#include "engine/node.hpp"

namespace islamic {
// The thirty hijaiyah letters, with a test game on them.
engine::Ptr<engine::Scene> create_belajar_hijaiyah();
// The ninety-nine names of God, as cards or as one scrolling list.
engine::Ptr<engine::Scene> create_asmaul_husna();
// The prophets' lineage, card by card.
engine::Ptr<engine::Scene> create_silsilah_nabi();
}  // namespace islamic
