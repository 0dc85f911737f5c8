// The pickers of "Mengaji": the fifteen short surahs and the 114 surahs on three-by-three
// pages, and the eighteen daily prayers four to a page.
#include "islamic/pickers.hpp"

#include <array>

#include "engine/geometry.hpp"
#include "kit/picker.hpp"
#include "shell/globals.hpp"
#include "shell/scene.hpp"

namespace {

using engine::Vec2;
using shell::SceneId;

// Row by row from the top, left to right, as the surahs' numbers run.
constexpr std::array<Vec2, 9> grid_slots = {Vec2{229, 471}, Vec2{623, 471}, Vec2{1017, 471},
                                            Vec2{229, 299}, Vec2{623, 299}, Vec2{1017, 299},
                                            Vec2{229, 122}, Vec2{623, 122}, Vec2{1017, 122}};
// One row at a shared height, about 296 apart; eighteen prayers fill four such pages and leave two
// for a fifth.
constexpr std::array<Vec2, 4> prayer_slots = {Vec2{162, 211}, Vec2{457, 211}, Vec2{753, 211},
                                              Vec2{1049, 211}};

// Fifteen items over nine slots make two pages, nine and then six. The target is the same scene
// whichever item is tapped, so the choice itself travels in the global that .selection points to.
class menu_ja : public kit::PickerPage {
public:
    // Designated initialisers must keep the order in which the options struct declares its fields;
    // a field left out takes that struct's default.
    bool init() {
        return build({.item_count = 15,
                      .panel = "juz_amma/stage_belajar/bar.png",
                      .title = "juz_amma/stage_belajar/t.png",
                      .item_art = "juz_amma/stage_belajar/%i.png",
                      .slots = grid_slots,
                      .layout = kit::PickerLayout::grid,
                      .selection = &varezozu::Globals::select_menu_ja_belajar,
                      .tap_log = "menu_ja_%i_dipilih",
                      .target = [](int) { return SceneId::juz_amma; },
                      .settle_on_move = true});
    }
};

// Twelve full pages hold 108 surahs and a thirteenth holds the last six. The pictures are numbered
// from 1, so they run from 1.png to 114.png.
class menu_quran : public kit::PickerPage {
public:
    bool init() {
        return build({.item_count = 114,
                      .panel = "quran/stage/bar.png",
                      .title = "quran/stage/t.png",
                      .item_art = "quran/stage/%i.png",
                      .first_art_number = 1,
                      .slots = grid_slots,
                      .layout = kit::PickerLayout::grid,
                      .selection = &varezozu::Globals::select_menu_belajar,
                      .tap_log = "menu_quran_%i_dipilih",
                      .target = [](int) { return SceneId::quran; }});
    }
};

// The selection has its own global, apart from the Quran picker's select_menu_belajar, so choosing
// a prayer does not overwrite the chosen surah. Panel, layout and tap log are left to the
// defaults.
class menu_doa : public kit::PickerPage {
public:
    bool init() {
        return build({.item_count = 18,
                      .background = "hp/bg4.png",
                      .title = "doa_doa/stage/t_menupng.png",
                      .item_art = "doa_doa/stage/%i.png",
                      .slots = prayer_slots,
                      .selection = &varezozu::Globals::select_menu_belajar_doa,
                      .target = [](int) { return SceneId::doa; }});
    }
};

}  // namespace

namespace islamic {
// The picker classes are local to this file, so other code reaches them through these functions.
engine::Ptr<engine::Scene> create_menu_ja() { return shell::make_layer_scene<menu_ja>("menu_ja"); }
engine::Ptr<engine::Scene> create_menu_quran() {
    return shell::make_layer_scene<menu_quran>("menu_quran");
}
engine::Ptr<engine::Scene> create_menu_doa() {
    return shell::make_layer_scene<menu_doa>("menu_doa");
}
}  // namespace islamic
