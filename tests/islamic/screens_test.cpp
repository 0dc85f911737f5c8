// The controls of the Quran and practice scenes at the three screen shapes the app meets: each
// lies whole within the visible area and none covers another. At 4:3 the visible area is
// narrower than the design, which is where a place said for 16:9 cuts a button off.
#include <string>
#include <vector>

#include "engine/inspect.hpp"
#include "engine/stage.hpp"
#include "islamic_support.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"

namespace {

using shell::SceneId;
using test::IslamicTest;

struct Screen {
    int width, height;
};
constexpr Screen screens[] = {{1280, 720}, {1600, 720}, {1024, 768}};

struct Case {
    SceneId id;
    std::vector<std::string> controls;  // pictures that must be whole and apart
    float clear_top = 0;                // points at the top of each picture with nothing drawn
};

const engine::ShownNode* shown(const std::vector<engine::ShownNode>& all, const std::string& what) {
    return engine::find_shown(all, what);
}

TEST_F(IslamicTest, ControlsLieWholeOnScreenAndApartAtEveryShape) {
    const std::string back = "multi_tombol/b_back.png";
    const std::string doa = "multi_tombol/ui_doa/";
    const std::string card = "multi_tombol/ui_mengenal/";
    const std::string guide = "multi_tombol/ui_mengaji/";
    const Case cases[] = {
        // The tiles' top 40 points are clear: there the back button may stand at 4:3.
        {SceneId::menu_adzan, {back, "menu/0.png", "menu/1.png", "menu/2.png", "menu/3.png"}, 40},
        {SceneId::adzan,
         {back, guide + "bar.png", guide + "kotak2.png", guide + "b_auto_off.png",
          guide + "b_next.png"}},
        {SceneId::wudhu,
         {back, guide + "bar.png", guide + "kotak2.png", guide + "b_auto_off.png",
          guide + "b_next.png"}},
        {SceneId::sholat,
         {back, "sholat/stage/0.png", "sholat/stage/1.png", "sholat/stage/2.png",
          "sholat/stage/3.png", "sholat/stage/4.png"}},
        {SceneId::menu_ja, {back, "iqro/b_kiri.png", "iqro/b_kanan.png"}},
        {SceneId::menu_doa, {back, "iqro/b_kiri.png", "iqro/b_kanan.png"}},
        {SceneId::doa,
         {doa + "b_back.png", doa + "b_voice.png", doa + "b_otomatis.png", doa + "panel.png",
          doa + "b_prev.png", doa + "b_next.png", "doa_doa/icon/0.png", "doa_doa/t/0.png"}},
        {SceneId::menu_iqro, {back, "iqro/stage/t.png", "iqro/stage/0.png", "iqro/stage/9.png"}},
        {SceneId::iqro,
         {"iqro/b_back.png", "iqro/b_1.png", "iqro/bar_long.png", "iqro/b_halaman.png",
          "iqro/b_atas.png", "iqro/b_bawah.png"}},
        {SceneId::silsilah_nabi, {back, card + "b_prev.png", card + "b_next.png"}},
        {SceneId::juz_amma,
         {"multi_tombol/quran/b_back.png", "juz_amma/belajar/panel.png",
          "juz_amma/belajar/b_auto_0.png"}},
    };
    for (const Screen& s : screens) {
        for (const Case& c : cases) {
            engine::stage().set_screen_size(s.width, s.height);
            varezozu::Globals::iqro_ke = 1;
            open(c.id);
            wait(3);
            const engine::Rect v = engine::visible_area();
            const auto all = engine::shown_nodes();
            std::vector<engine::Rect> boxes;
            for (const std::string& what : c.controls) {
                const auto* n = shown(all, what);
                ASSERT_TRUE(n) << what << " at " << s.width << "x" << s.height;
                engine::Rect b = n->box;
                if (what != back) b.size.height -= c.clear_top;
                EXPECT_TRUE(b.left() >= v.left() - 0.5f && b.right() <= v.right() + 0.5f &&
                            b.bottom() >= v.bottom() - 0.5f && b.top() <= v.top() + 0.5f)
                    << what << " is cut off at " << s.width << "x" << s.height;
                boxes.push_back(b);
            }
            for (size_t i = 0; i < boxes.size(); ++i)
                for (size_t j = i + 1; j < boxes.size(); ++j) {
                    EXPECT_FALSE(boxes[i].intersects(boxes[j]))
                        << c.controls[i] << " covers " << c.controls[j] << " at " << s.width << "x"
                        << s.height;
                }
        }
    }
}

}  // namespace

namespace {

// Once the song has named them all, every item of a taught list is whole on screen: the
// prophets and the letters are wider than a 4:3 screen at full size.
TEST_F(IslamicTest, TaughtListsLieWholeOnScreenAtEveryShape) {
    struct List {
        SceneId id;
        std::string folder;
        size_t items;
    };
    const List lists[] = {{SceneId::nama_nabi, "nabi/belajar/", 25},
                          {SceneId::huruf_arab, "hijaiyah/", 30},
                          {SceneId::rukun_iman, "rukun_iman/belajar/", 6},
                          {SceneId::nama_malaikat, "malaikat/belajar/", 10}};
    for (const Screen& s : screens)
        for (const List& l : lists) {
            engine::stage().set_screen_size(s.width, s.height);
            open(l.id);
            wait(120);
            const engine::Rect v = engine::visible_area();
            size_t seen = 0;
            for (const auto& n : engine::shown_nodes()) {
                const std::string what(n.node->describe().what);
                if (what.rfind(l.folder, 0) != 0 || what == l.folder + "bar.png") continue;
                ++seen;
                EXPECT_TRUE(n.box.left() >= v.left() && n.box.right() <= v.right())
                    << what << " is cut off at " << s.width << "x" << s.height;
            }
            EXPECT_EQ(seen, l.items) << l.folder << " at " << s.width << "x" << s.height;
        }
}

}  // namespace
