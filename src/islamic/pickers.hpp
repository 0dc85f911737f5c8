// The pickers that open the verse readers and the daily prayers' page.
#pragma once

#include "engine/node.hpp"

namespace islamic {
engine::Ptr<engine::Scene> create_menu_ja();
engine::Ptr<engine::Scene> create_menu_quran();
engine::Ptr<engine::Scene> create_menu_doa();
}  // namespace islamic
