// The Iqro books: a sheet for each of the 89 pages with its items drawn white (the scenes tint
// them black, and red when tapped), the page, the page buttons and the views' buttons.
//
// An item's frame is its reading units wide (120 each, less a 10 gap) and 110 high: singles
// and words stay under the one-item view's 450, the lines of four units pass it and are read
// on the whole page only. The page is 1210 x 605, its items within 56..1151 and 56..548.
#include <string>

#include "catalog/iqro.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/sheet.hpp"
#include "packer/kit/ui.hpp"
#include "packer/recipes/islamic_look.hpp"

namespace {

using namespace pack;

void page_sheets(Pack& pack) {
    for (int v = 1; v <= catalog::iqro_volumes; ++v)
        for (int p = 0; p < catalog::iqro_page_counts[static_cast<size_t>(v - 1)]; ++p) {
            std::vector<Frame> frames;
            const auto items = catalog::iqro_page(v, p);
            for (size_t i = 0; i < items.size(); ++i) {
                Frame f;
                f.name = std::to_string(i) + ".png";
                f.width = items[i].units * static_cast<int>(catalog::kIqroUnit) - 10;
                f.height = 110;
                f.text = items[i].text;
                f.text_style = lettering("font/arab.ttf", 84, palette::white);
                frames.push_back(std::move(f));
            }
            sprite_sheet(pack, "iqro/" + std::to_string(v - 1) + "/page_" + std::to_string(p),
                         std::move(frames));
        }
}

// Ten to a row 30 apart: at 4:3 the row (10 x 106 + 270) fits the screen's 1364, and the
// first row, whose bottom is 240 below the top, ends under the back button at 90 high.
Make page_number(int n) {
    Drawing d(106, 90);
    d.tile({0, 0, 106, 84}, 30, palette::mengaji);
    d.tile({8, 7, 90, 68}, 24, palette::cream);
    d.text(std::to_string(n),
           lettering("font/angka_font.ttf", 52, palette::mengaji, palette::white), {10, 8, 86, 64});
    return d.make();
}

}  // namespace

PACK_RECIPE(islamic_iqro) {
    page_sheets(pack);
    pack.add("iqro/stage/t.png", picker_title("Iqro", "noto:open-book", palette::mengaji));
    for (int i = 0; i < 30; ++i)
        pack.add("iqro/stage/" + std::to_string(i) + ".png", page_number(i + 1));

    // 637 high, so that the face's lip ends at the foot; the items' places count from there.
    Drawing page(1210, 637);
    page.tile({0, 0, 1210, 595}, 40, palette::mengaji);
    page.tile({14, 14, 1182, 562}, 30, palette::cream);
    pack.add("iqro/bar_long.png", page.make());

    pack.add("iqro/b_halaman.png", panel(140, 140, palette::mengaji, 46));
    pack.add("iqro/b_atas.png",
             round_button(own_symbol("lessons/symbol_up.svg"), palette::sunny, 100));
    pack.add("iqro/b_bawah.png",
             round_button(own_symbol("lessons/symbol_down.svg"), palette::sunny, 100));
    pack.add("iqro/b_1.png", round_button(icon_symbol("noto:keycap-1"), palette::belajar, 110));
    pack.add("iqro/b_back.png",
             round_button(own_symbol("look/symbol_back.svg"), palette::gentle_red, 110));
    pack.add("multi_tombol/b_bant/bar_nomer_iqropng.png", panel(100, 74, palette::mengaji, 30));
}
