// The pickers that open the verse readers, the daily prayers' page and the hadith.
#pragma once

#include "engine/node.hpp"

namespace islamic {
engine::Ptr<engine::Scene> create_menu_ja();
engine::Ptr<engine::Scene> create_menu_quran();
engine::Ptr<engine::Scene> create_menu_doa();
// The hadith picker and the page of a hadith.
engine::Ptr<engine::Scene> create_menu_hadis();
engine::Ptr<engine::Scene> create_belajar_hadis();
}  // namespace islamic
