// The pickers of the verse readers and the daily prayers: their pages, what a tap stores and
// opens, and the way back from the scene behind them.
#include <string>
#include <vector>

#include "engine/stage.hpp"
#include "islamic_support.hpp"
#include "kit/picker.hpp"
#include "shell/navigation.hpp"

namespace {

using shell::SceneId;
using test::IslamicTest;

// The result is borrowed from the running scene, so fetch it again after each open(). It is null
// when there is no scene or when the scene's first child is not a PickerPage. The scene must
// already have a child, because front() is called without a check.
kit::PickerPage* picker() {
    auto* scene = engine::stage().scene();
    return scene ? dynamic_cast<kit::PickerPage*>(scene->children().front().get()) : nullptr;
}

TEST_F(IslamicTest, PickersDealTheirEntries) {
    struct Case {
        SceneId id;
        // Items on each page, in page order. The sums are the entry counts: 9 + 6 = 15, twelve
        // nines and a 6 = 114, four fours and a 2 = 18.
        std::vector<int> pages;
    };
    const Case cases[] = {
        {SceneId::menu_ja, {9, 6}},
        {SceneId::menu_quran, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 6}},
        {SceneId::menu_doa, {4, 4, 4, 4, 2}},
    };
    for (const Case& c : cases) {
        open(c.id);
        wait(3);
        kit::PickerPage* p = picker();
        ASSERT_TRUE(p);
        // This has to stop the test on a mismatch, since the loop below indexes c.pages by the
        // picker's own page count.
        ASSERT_EQ(p->page_count(), static_cast<int>(c.pages.size()));
        for (int i = 0; i < p->page_count(); ++i) EXPECT_EQ(p->items_on_page(i), c.pages[i]);
        EXPECT_TRUE(traced("missing").empty()) << static_cast<int>(c.id);
    }
    // The loop ended on menu_doa, so this picker is still the prayers'. Item 17 is the last of 18,
    // and its picture has the same number.
    EXPECT_EQ(picker()->item(17)->picture(), "doa_doa/stage/17.png");
    open(SceneId::menu_quran);
    // Quran pictures count from 1 while items count from 0, so the last item, 113, shows 114.png.
    EXPECT_EQ(picker()->item(113)->picture(), "quran/stage/114.png");
}

TEST_F(IslamicTest, SurahPickerOpensItsReaderAndTheReaderComesBack) {
    open(SceneId::menu_quran);
    wait(1);
    tap("quran/stage/1.png");
    wait(1);
    // The tapped picture is 1.png, but the stored choice and the logged name both count from 0.
    EXPECT_EQ(varezozu::Globals::select_menu_belajar, 0);
    EXPECT_TRUE(traced("log", "menu_quran_0_dipilih"));
    ASSERT_EQ(scene_name(), "quran");
    EXPECT_TRUE(shows("Al-Fatihah"));
    back_key();
    wait(1);
    EXPECT_EQ(scene_name(), "menu_quran");

    open(SceneId::menu_ja);
    wait(1);
    tap("juz_amma/stage_belajar/3.png");
    wait(1);
    ASSERT_EQ(scene_name(), "juz_amma");
    EXPECT_TRUE(shows("Al-'Asr"));
    back_key();
    wait(1);
    EXPECT_EQ(scene_name(), "menu_ja");

    open(SceneId::menu_doa);
    wait(3);
    tap("doa_doa/stage/2.png");
    wait(1);
    ASSERT_EQ(scene_name(), "doa");
    EXPECT_TRUE(shows("masuk wc"));
    back_key();
    wait(1);
    EXPECT_EQ(scene_name(), "menu_doa");
}

TEST_F(IslamicTest, HadithPickerAndPages) {
    open(SceneId::menu_hadis);
    wait(3);
    kit::PickerPage* p = picker();
    ASSERT_EQ(p->page_count(), 7);
    EXPECT_EQ(p->items_on_page(6), 4);
    EXPECT_EQ(p->item(27)->picture(), "hadis/belajar/stage/27.png");
    // Pages count from 0, so this is the second one. 5.png has to be in view before it can be
    // tapped.
    p->view()->scroll_to_page(1);
    wait(1);
    tap("hadis/belajar/stage/5.png");
    wait(1);
    ASSERT_EQ(scene_name(), "belajar_hadis");
    EXPECT_EQ(varezozu::Globals::select_menu_belajar_hadis, 5);
    EXPECT_TRUE(traced("sound", "sfx/voice/hadis/arab/5.mp3"));
    EXPECT_TRUE(shows("hadis/belajar/text/arab/5.png"));
    // Starting at hadith 5, five taps reach 0 and the sixth wraps round to 27.
    for (int i = 0; i < 6; ++i) tap("multi_tombol/ui_mengaji/b_prev.png");
    wait(1);
    EXPECT_TRUE(shows("hadis/belajar/name/27.png")) << "before the first is the last";
    // Leaving lets the voice play on over the picker.
    new_sounds();
    back_key();
    wait(1);
    EXPECT_EQ(scene_name(), "menu_hadis");
    EXPECT_TRUE(traced("missing").empty());
}

}  // namespace
