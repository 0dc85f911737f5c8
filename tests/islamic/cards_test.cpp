// The letter cards: the way round the thirty letters, their boards, and the test games they
// start on the letters.
#include <set>
#include <string>

#include "engine/store.hpp"
#include "islamic_support.hpp"
#include "shell/navigation.hpp"

namespace {

using shell::SceneId;
using test::IslamicTest;

const std::string ui = "multi_tombol/ui_mengenal/";

TEST_F(IslamicTest, LetterCardsGoRoundWithTheirBoardsAndVoices) {
    open(SceneId::belajar_hijaiyah);
    EXPECT_TRUE(traced("sound", "sfx/voice/hijaiyah/0.mp3"));
    EXPECT_TRUE(shows("hijaiyah/belajar/objek/papan/0.png"));
    tap(ui + "b_prev.png");
    wait(1);
    EXPECT_TRUE(shows("hijaiyah/belajar/objek/29.png"));
    EXPECT_TRUE(shows("hijaiyah/belajar/objek/papan/29.png"));
    EXPECT_TRUE(traced("sound", "sfx/voice/hijaiyah/29.mp3"));
    tap(ui + "b_next.png");
    wait(1);
    EXPECT_TRUE(shows("hijaiyah/belajar/objek/0.png"));
    for (int i = 0; i < 30; ++i) {
        EXPECT_TRUE(shows("hijaiyah/belajar/objek/papan/" + std::to_string(i) + ".png")) << i;
        tap(ui + "b_next.png");
    }
    EXPECT_TRUE(traced("missing").empty());
}

TEST_F(IslamicTest, LetterCardsStartATestOnTheLetters) {
    // Without the letters' pack only the memory game, on its hijaiyah folder.
    open(SceneId::belajar_hijaiyah);
    engine::store().set_bool("selesai_di_unduh_tag_13", false);
    tap(ui + "b_game.png");
    wait(1.5);
    EXPECT_EQ(scene_name(), "game_memory");
    EXPECT_EQ(varezozu::Globals::dari_mana, 16);
    EXPECT_EQ(varezozu::Globals::jenis_materi_uji, 7);

    std::set<std::string> games;
    for (int i = 0; i < 40; ++i) {
        open(SceneId::belajar_hijaiyah);
        engine::store().set_bool("selesai_di_unduh_tag_13", true);
        varezozu::Globals::jenis_materi_uji = 3;
        tap(ui + "b_game.png");
        wait(1.5);
        games.insert(scene_name());
        EXPECT_EQ(varezozu::Globals::dari_mana, 16);
        if (scene_name() == "menguji") {
            EXPECT_EQ(varezozu::Globals::jenis_materi_uji, 10);
        } else if (scene_name() == "game_puzzle_suara") {
            EXPECT_EQ(varezozu::Globals::jenis_materi_uji, 3) << "the puzzle keeps the material";
        }
    }
    EXPECT_EQ(games, (std::set<std::string>{"game_memory", "game_puzzle_suara", "menguji"}));
}

}  // namespace
