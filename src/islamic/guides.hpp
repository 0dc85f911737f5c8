// The step guides of "Mengaji": the call to prayer with its chooser of four texts, the five
// daily prayers walked through step by step, and the twelve steps of ablution; and the page of
// a daily prayer.
#pragma once

#include "engine/node.hpp"

namespace menu_adzan {
engine::Ptr<engine::Scene> createScene();
}
namespace adzan {
engine::Ptr<engine::Scene> createScene();
}
namespace sholat {
engine::Ptr<engine::Scene> createScene();
}
namespace wudhu {
engine::Ptr<engine::Scene> createScene();
}
namespace doa {
engine::Ptr<engine::Scene> createScene();
}
