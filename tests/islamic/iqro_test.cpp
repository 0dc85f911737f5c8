// The Iqro books: the exercises and their places, the one-item view's way past wide items,
// and the picker and both views played through touches.
#include <string>
#include <vector>

#include "catalog/iqro.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "islamic/iqro.hpp"
#include "islamic_support.hpp"
#include "shell/navigation.hpp"

namespace {

using shell::SceneId;
using test::IslamicTest;

TEST(IqroBooks, ExercisesFillEveryPageInReadingOrder) {
    int total = 0;
    const int per_volume[] = {445, 807, 656};
    for (int v = 1; v <= 3; ++v) {
        int items = 0;
        for (int p = 0; p < islamic::iqro_pages(v); ++p) {
            const auto page = catalog::iqro_page(v, p);
            ASSERT_EQ(static_cast<int>(page.size()), catalog::iqro_item_counts[v - 1][p]);
            bool showable = false;
            for (size_t i = 0; i < page.size(); ++i) {
                const auto& it = page[i];
                EXPECT_FALSE(it.text.empty());
                EXPECT_GE(it.x, 56.4f);
                EXPECT_LE(it.x, 1151.0f);
                EXPECT_GE(it.y, 88.5f);
                EXPECT_LE(it.y, 579.7f);
                // Rows read right to left and top to bottom.
                if (i > 0) {
                    const auto& before = page[i - 1];
                    EXPECT_TRUE(it.y < before.y || (it.y == before.y && it.x < before.x))
                        << v << "/" << p << "/" << i;
                }
                showable |= it.units * catalog::kIqroUnit - 10 <= islamic::kIqroWideItem;
            }
            EXPECT_TRUE(showable) << "page " << p << " of volume " << v;
            items += static_cast<int>(page.size());
        }
        EXPECT_EQ(items, per_volume[v - 1]);
        total += items;
    }
    EXPECT_EQ(total, 1908);
    EXPECT_TRUE(catalog::iqro_page(4, 0).empty());
    EXPECT_EQ(islamic::iqro_pages(0), 0);
}

TEST(IqroBooks, OneItemViewStepsOverWideItems) {
    const std::vector<float> mixed = {500, 100, 600, 100};
    const std::vector<float> wide = {500, 600, 700};
    struct Case {
        const std::vector<float>* widths;
        int index, direction;
        islamic::IqroStep want;
    };
    const Case cases[] = {
        {&mixed, 0, 0, {3, 1}},  // at creation the direction is backward: the last item
        {&mixed, 0, 1, {1, 1}},  {&mixed, 2, 1, {3, 1}}, {&mixed, 2, 0, {1, 1}},
        {&mixed, 4, 1, {1, 1}},   // past the end is the first item, which is wide
        {&mixed, -1, 0, {3, 0}},  // before the first is the last
        {&wide, 0, 1, {2, 3}},    // only wide items: one turn, then the last one tried
    };
    for (const Case& c : cases) {
        auto got = islamic::next_shown_item(c.index, c.direction, *c.widths);
        EXPECT_EQ(got.index, c.want.index) << c.index << " " << c.direction;
        EXPECT_EQ(got.skipped, c.want.skipped) << c.index << " " << c.direction;
    }
}

engine::Color colour_of(const std::string& frame) {
    for (auto& s : engine::shown_nodes())
        if (s.node->describe().what == frame) return s.node->color();
    return {};
}

TEST_F(IslamicTest, IqroPickerAndViewsThroughTouches) {
    // Outside the three volumes: no pages, and nothing is looked for.
    open(SceneId::menu_iqro);
    EXPECT_EQ(shown_texts().size(), 0u);
    open(SceneId::iqro_ts);
    open(SceneId::iqro);
    wait(0.1);
    EXPECT_TRUE(traced("missing").empty());
    varezozu::Globals::iqro_ke = 1;
    open(SceneId::menu_iqro);
    wait(5);
    EXPECT_TRUE(shows("iqro/stage/28.png"));
    EXPECT_FALSE(shows("iqro/stage/29.png")) << "volume 1 has 29 pages";
    tap("iqro/stage/0.png");
    wait(1);
    ASSERT_EQ(scene_name(), "iqro_ts");
    EXPECT_TRUE(shows("1"));
    tap("multi_tombol/ui_mengenal/b_prev.png");
    EXPECT_TRUE(shows("15")) << "before the first item is the page's last";

    tap("multi_tombol/ui_mengenal/b_petak_1.png");
    wait(1);
    ASSERT_EQ(scene_name(), "iqro");
    EXPECT_TRUE(shows("Hal\n1"));
    int items = 0;
    for (auto& s : engine::shown_nodes())
        if (s.node->tag >= 999 && s.node->tag < 999 + 40) ++items;
    EXPECT_EQ(items, 15);
    // A tap lights the item under it; a drag that ends on another lights nothing.
    tap("3.png");
    EXPECT_EQ(colour_of("3.png"), (engine::Color{255, 0, 0, 255}));
    EXPECT_EQ(colour_of("4.png"), engine::Color::black());
    auto shown = engine::shown_nodes();
    engine::Vec2 four = engine::find_shown(shown, "4.png")->box.centre();
    engine::stage().touch_began(0, four + engine::Vec2{0, 40});
    wait(0.1);
    engine::stage().touch_ended(0, four);
    wait(0.1);
    EXPECT_EQ(colour_of("4.png"), engine::Color::black());
    EXPECT_EQ(colour_of("3.png"), (engine::Color{255, 0, 0, 255}));

    // Page turns go round the volume.
    tap("iqro/b_atas.png");
    EXPECT_TRUE(shows("Hal\n29"));
    tap("iqro/b_bawah.png");
    EXPECT_TRUE(shows("Hal\n1"));
    back_key();
    wait(1);
    EXPECT_EQ(scene_name(), "menu_iqro");
    EXPECT_TRUE(traced("missing").empty());
}

TEST_F(IslamicTest, EveryIqroPageOpensWhole) {
    for (int v = 1; v <= 3; ++v) {
        varezozu::Globals::iqro_ke = v;
        varezozu::Globals::halaman_iqro_ke = 0;
        open(SceneId::iqro);
        for (int p = 0; p < islamic::iqro_pages(v); ++p) {
            EXPECT_TRUE(shows("Hal\n" + std::to_string(p + 1)));
            EXPECT_TRUE(shows(std::to_string(catalog::iqro_item_counts[v - 1][p] - 1) + ".png"))
                << v << "/" << p;
            tap("iqro/b_bawah.png");
        }
        EXPECT_TRUE(shows("Hal\n1")) << "after the last page comes the first";
    }
    EXPECT_TRUE(traced("missing").empty());
}

}  // namespace
