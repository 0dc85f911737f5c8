// The twelve songs of "Lagu": a stage that animates on the song's theme over its music, a
// short title card, the lyric lines one at a time at the top with a highlight that sweeps
// through their letters as they are sung, and at the end a panel to sing again or choose
// another song. Each class plays its own schedule from the catalog.
#pragma once

#include <string_view>

#include "engine/node.hpp"

namespace lagu_1234 {
engine::Ptr<engine::Scene> createScene();
}
namespace lagu_abc {
engine::Ptr<engine::Scene> createScene();
}
namespace lagu_balonku {
engine::Ptr<engine::Scene> createScene();
}
namespace lagu_becak {
engine::Ptr<engine::Scene> createScene();
}
namespace lagu_burung_kakak_tua {
engine::Ptr<engine::Scene> createScene();
}
namespace lagu_cicak {
engine::Ptr<engine::Scene> createScene();
}
namespace lagu_dua_mata_saya {
engine::Ptr<engine::Scene> createScene();
}
namespace lagu_naik_delman {
engine::Ptr<engine::Scene> createScene();
}
namespace lagu_naik_kereta {
engine::Ptr<engine::Scene> createScene();
}
namespace lagu_pelangi {
engine::Ptr<engine::Scene> createScene();
}
namespace lagu_tekotek {
engine::Ptr<engine::Scene> createScene();
}
namespace lagu_topi_bundar {
engine::Ptr<engine::Scene> createScene();
}

namespace music_art {

// The scale of the two stages drawn for a wider screen: "0." followed by the whole digits of
// (right edge of the visible area x 0.052083332), plus 0.1. So 1280 gives 0.76, 1920 gives 0.2.
float stage_scale(float visible_right);

}  // namespace music_art
