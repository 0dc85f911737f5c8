// What every tile of the menu page opens: per category, the scene, the analytics event, the
// fields the scene reads, the music and banner rules and the "downloaded" flag it needs. The one
// place that knows which item opens which scene; `open_menu_item` carries a tap out.
#pragma once

#include <span>

#include "shell/navigation.hpp"
#include "shell/pack_progress.hpp"

namespace shell {

enum class Category { mengenal, belajar, mengaji, bermain, lagu };
inline constexpr int category_count = 5;

// What happens to the background music as the item opens.
enum class MusicRule {
    stop,             // stopped
    duck,             // on: volume 0.1; off: stopped
    stop_if_playing,  // stopped when it plays
};

struct MenuItem {
    SceneId scene;
    const char* event;
    MusicRule music = MusicRule::stop;
    bool banner = true;
    int tag = -1;        // "selesai_di_unduh_tag_%i" must be true; -1: no flag
    int song_tag = -1;   // "selesai_di_unduh_tag_lagu_%i" must be true; -1: no flag
    int dari_mana = -1;  // set when not -1
    int select_jenis_menguji = -1;
    int iqro_ke = 0;  // set when not 0
};

// The items of a category, in tile order; empty for a number outside 0..4.
std::span<const MenuItem> menu_items(int category);

// The dispatcher: click, pack and one-tap checks, fields, music, event, the page turn and the
// banner. `pack` gives the page's online flag and its notice. When the scene does not exist
// (yet) or its flag reads false, nothing opens and the page keeps its one tap.
void open_menu_item(int category, int item, bool& one_tap, PackProgress& pack);

}  // namespace shell
