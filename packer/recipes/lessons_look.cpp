// The pickers' panel and page arrows, which every picker of the lessons and of Mengaji uses.
#include "packer/recipes/lessons_look.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/ui.hpp"

PACK_RECIPE(lessons_look) {
    using namespace pack;
    pack.add("bahasa_arab/stage/bar.png", panel(1220, 620, palette::cream, 48));
    pack.add("iqro/b_kiri.png",
             round_button(own_symbol("look/symbol_prev.svg"), palette::sunny.darker(0.05), 110));
    pack.add("iqro/b_kanan.png",
             round_button(own_symbol("look/symbol_next.svg"), palette::sunny.darker(0.05), 110));
}
