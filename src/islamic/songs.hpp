// The lists taught by narration and song: the hijaiyah letters, the pillars of faith and of
// Islam, the prophets and the angels.
#pragma once

#include "engine/node.hpp"

namespace islamic {
engine::Ptr<engine::Scene> create_huruf_arab();
engine::Ptr<engine::Scene> create_rukun_iman();
engine::Ptr<engine::Scene> create_rukun_islam();
engine::Ptr<engine::Scene> create_nama_nabi();
engine::Ptr<engine::Scene> create_nama_malaikat();
}  // namespace islamic
