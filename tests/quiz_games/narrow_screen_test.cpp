// On a 4:3 screen the sides of the design are cut away: the quiz games' bars, boards and slots
// still lie whole inside what is seen, and none covers another.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/inspect.hpp"
#include "engine/stage.hpp"
#include "quiz_support.hpp"
#include "support/app_fixture.hpp"
#include "support/play_to_end.hpp"

namespace {

using shell::SceneId;
using varezozu::Globals;

struct Layout {
    SceneId scene;
    std::vector<std::string> whole;  // each shown one lies inside the visible area
    std::vector<std::string> apart;  // whole, and none overlaps one of another picture
};

class NarrowScreen : public test::QuizTest {};

TEST_F(NarrowScreen, BarsBoardsAndSlotsFitAndStayApart) {
    const std::string coins = "game/ui/bar_coin.png", back = "multi_tombol/b_back.png",
                      stars = "menguji/in/star/bar.png";
    const std::vector<Layout> layouts = {
        {SceneId::game_memory,
         {},
         {coins, "game/memory/bar_level.png", "game/memory/bar_time/icon.png", back}},
        {SceneId::game_perbandingan, {}, {coins, stars, back}},
        {SceneId::menguji, {}, {coins, stars, "multi_tombol/ui_mengenal/b_sound.png", back}},
        {SceneId::game_mtk,
         {},
         {coins, "game/mtk/0/load/icon.png", "penjumlahan/main/b_reload.png", back}},
        {SceneId::game_pasang,
         {},
         {"game/game_pasang/kotak_soal.png", "game/game_pasang/kotak_jawaban.png"}},
        {SceneId::game_puzzle_gambar, {"game/game_puzzle_gambar/bantuan_touch.png"}, {}},
        {SceneId::game_papan_pramuka,
         {"game/papan_pramuka/tanah.png", "game/papan_pramuka/b_back.png",
          "game/papan_pramuka/b_reset.png"},
         {}},
    };
    for (const Layout& l : layouts) {
        engine::stage().set_screen_size(1024, 768);
        open(l.scene);
        wait(1.5);
        const engine::Rect seen = engine::visible_area();
        std::vector<engine::ShownNode> apart;
        std::set<std::string> found;
        for (const auto& n : engine::shown_nodes()) {
            const std::string what(n.node->describe().what);
            const bool in_apart = std::find(l.apart.begin(), l.apart.end(), what) != l.apart.end();
            const bool in_whole = std::find(l.whole.begin(), l.whole.end(), what) != l.whole.end();
            if (!in_apart && !in_whole) continue;
            found.insert(what);
            const engine::Rect& b = n.box;
            EXPECT_TRUE(b.left() >= seen.left() - 0.5f && b.right() <= seen.right() + 0.5f &&
                        b.bottom() >= seen.bottom() - 0.5f && b.top() <= seen.top() + 0.5f)
                << static_cast<int>(l.scene) << ": " << what << " is cut off";
            if (in_apart) apart.push_back(n);
        }
        for (const auto& list : {l.whole, l.apart})
            for (const std::string& what : list)
                EXPECT_TRUE(found.count(what)) << static_cast<int>(l.scene) << ": no " << what;
        for (size_t i = 0; i < apart.size(); ++i)
            for (size_t j = i + 1; j < apart.size(); ++j)
                EXPECT_FALSE(apart[i].node->describe().what != apart[j].node->describe().what &&
                             apart[i].box.intersects(apart[j].box))
                    << static_cast<int>(l.scene) << ": " << apart[i].node->describe().what
                    << " covers " << apart[j].node->describe().what;
    }
}

// A word plate dropped on its picture settles above it, and stays whole although it is wider
// than the picture's box next to the edge.
TEST_F(NarrowScreen, MatchedWordPlatesStayOnScreen) {
    engine::stage().set_screen_size(1024, 768);
    open(SceneId::game_pasang);
    wait(1.5);
    auto boxes_of = [](const std::string& picture) {
        std::vector<engine::Rect> out;
        for (const auto& n : engine::shown_nodes())
            if (n.node->describe().what == picture) out.push_back(n.box);
        return out;
    };
    const auto boxes = boxes_of("game/game_pasang/kotak_soal.png");
    ASSERT_EQ(boxes.size(), 2u);
    for (int plate = 0; plate < 2; ++plate)
        for (const engine::Rect& box : boxes) {
            const auto plates = boxes_of("game/game_pasang/kotak_jawaban.png");
            ASSERT_EQ(plates.size(), 2u);
            const engine::Vec2 from = plates[static_cast<size_t>(plate)].centre(),
                               to = box.centre();
            drag(from, to);
            wait(1.2);
        }
    EXPECT_TRUE(traced("log", "jawaban_1_benar") && traced("log", "jawaban_2__benar"));
    const engine::Rect seen = engine::visible_area();
    for (const engine::Rect& p : boxes_of("game/game_pasang/kotak_jawaban.png")) {
        EXPECT_GE(p.left(), seen.left() - 0.5f);
        EXPECT_LE(p.right(), seen.right() + 0.5f);
    }
}

// On a short 20:9 screen the question's board comes down towards the middle: the icon that
// answers a tap stands under the question written on it, and on the screen.
TEST_F(NarrowScreen, TheAnswerIconLeavesTheQuestionInView) {
    struct Case {
        SceneId scene;
        std::function<void()> answer;
    };
    const Case cases[] = {
        {SceneId::game_mtk, [this] { test::play::spoken_sum_answer(lines, true); }},
        {SceneId::game_perbandingan, [this] { test::play::comparison_answer(lines, true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.scene));
        engine::stage().set_screen_size(1600, 720);
        Globals::select_jenis_menguji = 20;
        open(c.scene);
        c.answer();
        wait(1.2);
        auto icon = test::play::shown_with("menguji/icon_win_lose/");
        ASSERT_EQ(icon.size(), 1u);
        const engine::ShownNode* question = nullptr;
        for (const auto& n : engine::shown_nodes())
            if (n.node->describe().kind == "text" &&
                n.node->describe().what.find("...") != std::string_view::npos)
                question = &n;
        ASSERT_TRUE(question);
        EXPECT_LE(icon[0].box.top(), question->box.bottom());
        EXPECT_GE(icon[0].box.bottom(), engine::visible_area().bottom());
    }
}

// Every theme of the picture quiz: its three carriers (the train, one) stand whole on a 4:3
// screen once they have come in, a row too wide for it shrunk to fit.
TEST_F(NarrowScreen, EveryPictureQuizThemeCarriesItsRowOnScreen) {
    engine::stage().set_screen_size(1024, 768);
    const engine::Rect seen = engine::visible_area();
    for (int theme = 0; theme < 8; ++theme) {
        SCOPED_TRACE(theme);
        Globals::select_jenis_menguji = theme;
        open(SceneId::menguji);
        wait(3.1);  // in from the side, from below or bouncing: home after 3 s
        if (theme == 7) wait(3);
        int carriers = 0;
        for (const auto& n : test::play::shown_with("menguji/jenis/")) {
            if (n.node->describe().what.starts_with("menguji/jenis/bg/")) continue;
            if (n.node->describe().what == "menguji/jenis/truck/1.png") continue;  // a wheel
            ++carriers;
            const engine::Rect& b = n.box;
            EXPECT_TRUE(b.left() >= seen.left() - 0.5f && b.right() <= seen.right() + 0.5f)
                << n.node->describe().what << " is cut off";
        }
        EXPECT_EQ(carriers, theme == 6 ? 1 : 3);
    }
}

}  // namespace
