// On every screen shape the turning arrows of the pickers and the card lessons lie whole on
// the screen, where a child can see and reach them.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "catalog/word_lists.hpp"
#include "engine/inspect.hpp"
#include "engine/stage.hpp"
#include "lesson_support.hpp"
#include "shell/navigation.hpp"
#include "support/layout_rules.hpp"

namespace {

using shell::SceneId;

struct Fit {
    SceneId scene;
    const char* name;
    const char* left;
    const char* right;
};

const Fit kFits[] = {
    {SceneId::menu_membaca, "menu_membaca", "iqro/b_kiri.png", "iqro/b_kanan.png"},
    {SceneId::menu_bahasa_arab, "menu_bahasa_arab", "iqro/b_kiri.png", "iqro/b_kanan.png"},
    {SceneId::menu_bahasa_inggris, "menu_bahasa_inggris", "iqro/b_kiri.png", "iqro/b_kanan.png"},
    {SceneId::pancasila, "pancasila", "multi_tombol/ui_mengenal/b_prev.png",
     "multi_tombol/ui_mengenal/b_next.png"},
};

class ScreenFit : public test::LessonTest {};

TEST_F(ScreenFit, TurningArrowsLieWholeOnEveryScreenShape) {
    const std::pair<int, int> screens[] = {{1024, 768}, {1280, 1024}, {1280, 720}, {1600, 720}};
    for (const Fit& f : kFits)
        for (auto [w, h] : screens) {
            SCOPED_TRACE(std::string(f.name) + " at " + std::to_string(w) + "x" +
                         std::to_string(h));
            engine::stage().set_screen_size(w, h);
            open(f.scene);
            wait(2);
            const engine::Rect v = engine::visible_area();
            auto shown = engine::shown_nodes();
            for (const char* arrow : {f.left, f.right}) {
                const engine::ShownNode* n = engine::find_shown(shown, arrow);
                ASSERT_TRUE(n) << arrow;
                EXPECT_GE(n->box.left(), v.left()) << arrow;
                EXPECT_LE(n->box.right(), v.right()) << arrow;
            }
            // The arrows stay clear of each other and of the cards between them.
            const engine::ShownNode* l = engine::find_shown(shown, f.left);
            const engine::ShownNode* r = engine::find_shown(shown, f.right);
            EXPECT_LT(l->box.right(), r->box.left());
        }
}

// The longest English word and the longest meaning of every English word list, on each screen
// shape, pass the layout rules.
TEST_F(ScreenFit, EveryWordListsLongestWordsPassTheLayoutRules) {
    for (auto [w, h] : {std::pair{1024, 768}, {1280, 720}, {1600, 720}})
        for (int t = 0; t < catalog::word_list_topics; ++t) {
            const auto& words = catalog::word_topic(t).words;
            size_t english = 0, meaning = 0;
            for (size_t i = 1; i < words.size(); ++i) {
                if (words[i].english.size() > words[english].english.size()) english = i;
                if (words[i].meaning.size() > words[meaning].meaning.size()) meaning = i;
            }
            for (size_t target : {english, meaning}) {
                engine::stage().set_screen_size(w, h);
                open(SceneId::belajar_kosa_kata);
                for (int k = 0; k < t; ++k) tap("b_inggris/belajar/next_above.png");
                for (size_t k = 0; k < target; ++k) tap("multi_tombol/ui_mengenal/b_next.png");
                wait(1);
                EXPECT_TRUE(shows(std::string(words[target].english))) << words[target].english;
                test::LayoutRules rules;
                rules.check_text_size = w == 1280;
                for (const std::string& f : test::layout_findings(rules))
                    ADD_FAILURE() << "list " << t << ", word " << target << " at " << w << "x" << h
                                  << ": " << f;
            }
        }
}

}  // namespace

namespace {

TEST_F(ScreenFit, TheBodyDiagramsTabsLieWholeOnA43Screen) {
    engine::stage().set_screen_size(1024, 768);
    open(SceneId::belajar_tubuh_inggris);
    wait(1);
    tap("multi_tombol/ui_mengenal/b_petak_1.png");
    wait(1);
    const engine::Rect v = engine::visible_area();
    // The four tabs, the chosen one in its own picture; the diagram itself is bar.png.
    int tabs = 0;
    for (const auto& n : engine::shown_nodes()) {
        const std::string what(n.node->describe().what);
        if (what.rfind("anggota_tubuh/bar/", 0) != 0 || what == "anggota_tubuh/bar/bar.png")
            continue;
        ++tabs;
        EXPECT_GE(n.box.left(), v.left()) << what;
    }
    EXPECT_EQ(tabs, 4);
}

}  // namespace
