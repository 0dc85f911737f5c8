// On a 4:3 screen the sides of the design are cut away: the quiz games' bars, boards and slots
// still lie whole inside what is seen, and none covers another.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/inspect.hpp"
#include "engine/stage.hpp"
#include "quiz_support.hpp"
#include "shell/globals.hpp"
#include "support/app_fixture.hpp"
#include "support/layout_rules.hpp"
#include "support/play_to_end.hpp"
#include "support/screen_shapes.hpp"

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

// The picture quiz's three carriers of every theme, once they have come in, lie whole on each
// screen shape and clear of the buttons along the top: boats and submarines ran off a 4:3
// screen at both sides, and the balloons ran up under the sound button.
TEST_F(NarrowScreen, TheQuizsCarriersLieWholeUnderTheButtons) {
    const char* carriers[] = {"balon_udara.png", "balon.png",     "perahu.png",   "kapal_selam.png",
                              "truck/0.png",     "gelembung.png", "kereta/0.png", "bola.png"};
    const std::string sound = "multi_tombol/ui_mengenal/b_sound.png",
                      back = "multi_tombol/b_back.png";
    for (auto [w, h] : {std::pair{1024, 768}, {1280, 720}, {1600, 720}})
        for (int theme = 0; theme < 8; ++theme) {
            engine::stage().set_screen_size(w, h);
            varezozu::Globals::select_jenis_menguji = theme;
            open(SceneId::menguji);
            wait(10);
            const std::string carrier = std::string("menguji/jenis/") + carriers[theme];
            const auto shown = all_shown(carrier);
            EXPECT_EQ(shown.size(), theme == 6 ? 1u : 3u) << carrier;
            const engine::Rect seen = engine::visible_area();
            for (const auto& c : shown) {
                const engine::Rect& b = c.box;
                EXPECT_TRUE(b.left() >= seen.left() - 0.5f && b.right() <= seen.right() + 0.5f &&
                            b.bottom() >= seen.bottom() - 0.5f && b.top() <= seen.top() + 0.5f)
                    << carrier << " is cut off at " << w << "x" << h;
                for (const std::string& button : {sound, back})
                    for (const auto& t : all_shown(button))
                        EXPECT_FALSE(b.intersects(t.box))
                            << carrier << " runs under " << button << " at " << w << "x" << h;
            }
        }
}

// The boards keep clear of the buttons along the top at every shape: at 20:9 the dice board's
// top row stands as high as its two buttons and its last column ran under them; the listening
// puzzle's right box had its corner under the back button.
TEST_F(NarrowScreen, BoardsKeepClearOfTheButtonsAlongTheTop) {
    struct Case {
        SceneId scene;
        std::string board;
        size_t count;
        std::vector<std::string> buttons;
    };
    const std::string dice = "game/papan_pramuka/";
    const Case cases[] = {
        {SceneId::game_papan_pramuka,
         dice + "tanah.png",
         18,
         {dice + "b_back.png", dice + "b_reset.png"}},
        {SceneId::game_puzzle_suara,
         "game/game_puzzle_suara/kotak_soal.png",
         3,
         {"multi_tombol/b_back.png", "game/ui/bar_coin.png", "game/game_pasang/bar_time.png"}},
    };
    for (const Case& c : cases)
        for (auto [w, h] : {std::pair{1024, 768}, {1280, 720}, {1600, 720}}) {
            engine::stage().set_screen_size(w, h);
            open(c.scene);
            wait(1);
            const auto tiles = all_shown(c.board);
            EXPECT_EQ(tiles.size(), c.count) << c.board;
            for (const std::string& button : c.buttons)
                for (const auto& b : all_shown(button))
                    for (const auto& t : tiles)
                        EXPECT_FALSE(t.box.intersects(b.box))
                            << c.board << " runs under " << button << " at " << w << "x" << h;
        }
}

// The comparison game's answer bubbles keep a space under the board at every shape: at 20:9,
// 100 above the screen's foot, they touched it.
TEST_F(NarrowScreen, TheAnswerBubblesStandClearOfTheBoard) {
    test::at_every_screen_shape([&] {
        open(SceneId::game_perbandingan);
        wait(5);
        const auto board = all_shown("game/game_perbandingan/papan.png");
        const auto bubbles = all_shown("menguji/jenis/gelembung.png");
        ASSERT_EQ(board.size(), 1u);
        ASSERT_EQ(bubbles.size(), 3u);
        for (const auto& b : bubbles) {
            EXPECT_GE(board[0].box.bottom() - b.box.top(), 40);
            EXPECT_GE(b.box.bottom(), engine::visible_area().bottom());
        }
    });
}

// Every theme of the picture quiz and every material of the matching game pass the layout
// rules at each screen shape: a game opened as after a hub visit shows only the first of them.
TEST_F(NarrowScreen, EveryThemeAndMaterialPassesTheLayoutRules) {
    struct Case {
        SceneId scene;
        int* field;
        int count;
        double settle;  // until the carriers have come in
    };
    const Case cases[] = {{SceneId::menguji, &varezozu::Globals::select_jenis_menguji, 8, 10},
                          {SceneId::game_pasang, &varezozu::Globals::jenis_materi_uji, 10, 3}};
    for (const Case& c : cases)
        for (auto [w, h] : {std::pair{1024, 768}, {1280, 720}, {1600, 720}})
            for (int k = 0; k < c.count; ++k) {
                engine::stage().set_screen_size(w, h);
                varezozu::Globals::dari_mana = 1;  // as a topic opens it: the material asked
                *c.field = k;
                open(c.scene);
                wait(c.settle);
                test::LayoutRules rules;
                rules.check_text_size = w == 1280;
                for (const std::string& f : test::layout_findings(rules))
                    ADD_FAILURE() << static_cast<int>(c.scene) << " " << k << " at " << w << "x"
                                  << h << ": " << f;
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

}  // namespace
