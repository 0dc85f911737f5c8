// The letter cards: the way round the thirty letters, their boards, and the test games they
// start on the letters.
#include <set>
#include <string>
#include <vector>

#include "engine/inspect.hpp"
#include "engine/store.hpp"
#include "islamic_support.hpp"
#include "shell/navigation.hpp"

namespace {

using shell::SceneId;
using test::IslamicTest;

// The letter, lineage and names-of-God cards are all driven through the buttons under this one
// path, so a moved or renamed picture there touches each test below.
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
    // Each pass checks the card before turning it: i = 0 is the card the tap above came to and i =
    // 29 the last, and the thirtieth tap leads round to 0 again. There is no wait in the loop, so
    // a board has to be in place by the time tap returns.
    for (int i = 0; i < 30; ++i) {
        EXPECT_TRUE(shows("hijaiyah/belajar/objek/papan/" + std::to_string(i) + ".png")) << i;
        tap(ui + "b_next.png");
    }
    EXPECT_TRUE(traced("missing").empty());
}

// The board stands clear of the frame's rim below it, and the letter (at most 0.86 of its
// picture) clear of the board and of the rim above.
TEST_F(IslamicTest, LetterCardsKeepTheLetterTheBoardAndTheRimApart) {
    open(SceneId::belajar_hijaiyah);
    wait(1);
    auto shown = engine::shown_nodes();
    const auto* frame = engine::find_shown(shown, ui + "bar_belajar.png");
    const auto* board = engine::find_shown(shown, "hijaiyah/belajar/objek/papan/0.png");
    const auto* letter = engine::find_shown(shown, "hijaiyah/belajar/objek/0.png");
    // A fatal check, because the lines below dereference all three pointers.
    ASSERT_TRUE(frame && board && letter);
    constexpr float rim = 20;
    // Heights grow upwards here: with the frame's bottom at 100, the board may start at 130 or
    // higher.
    EXPECT_GE(board->box.bottom(), frame->box.bottom() + rim + 10);
    // The drawn part is taken as centred in its picture. A letter 200 high with its centre at 400
    // counts as 172 high, from 314 to 486, and those two edges are compared with the board's top
    // and the upper rim.
    const float ink = letter->box.size.height * 0.86f;
    EXPECT_GE(letter->box.centre().y - ink / 2, board->box.top());
    EXPECT_LE(letter->box.centre().y + ink / 2, frame->box.top() - rim);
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
    // The game differs from tap to tap, so the names are gathered over many rounds. If the three
    // were equally likely, the chance that one of them stays out of 40 rounds would be about 3 in
    // ten million.
    for (int i = 0; i < 40; ++i) {
        open(SceneId::belajar_hijaiyah);
        engine::store().set_bool("selesai_di_unduh_tag_13", true);
        // Set anew in each round, because a round that ended in menguji leaves 10 behind. The
        // puzzle branch below needs a known value to see that it was left alone.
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
    // Comparing the whole set fails both when a game never came up and when some other scene
    // opened.
    EXPECT_EQ(games, (std::set<std::string>{"game_memory", "game_puzzle_suara", "menguji"}));
}

TEST_F(IslamicTest, LineageCardsGoRoundAndPlayOnByThemselves) {
    open(SceneId::silsilah_nabi);
    EXPECT_TRUE(traced("sound", "sfx/voice/silsilah_nabi/0.mp3"));
    // Two steps back from 0 pass 21 and stop at 20, so the autoplay below has to cross the end of
    // the round.
    tap(ui + "b_prev.png");
    tap(ui + "b_prev.png");
    wait(1);
    EXPECT_TRUE(shows("silsilah_nabi/belajar/objek/20.png"));
    new_sounds();
    tap(ui + "b_otomatis.png");
    std::vector<std::string> heard;
    // The first pass collects before any waiting, so autoplay must say card 20 again at once; each
    // later pass picks up the one card that three seconds brought.
    for (int i = 0; i < 4; ++i) {
        for (auto& s : new_sounds()) heard.push_back(s);
        wait(3);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "sfx/voice/silsilah_nabi/20.mp3", "sfx/voice/silsilah_nabi/21.mp3",
                         "sfx/voice/silsilah_nabi/0.mp3", "sfx/voice/silsilah_nabi/1.mp3"}));
    EXPECT_TRUE(traced("missing").empty());
}

TEST_F(IslamicTest, NamesOfGodAsCardsAndAsAList) {
    open(SceneId::asmaul_husna);
    EXPECT_TRUE(traced("sound", "sfx/voice/asmaul_husna/0.mp3"));
    tap(ui + "b_prev.png");
    EXPECT_TRUE(shows("asmaul_husna/arab/98.png"));
    EXPECT_TRUE(traced("sound", "sfx/voice/asmaul_husna/98.mp3"));
    EXPECT_FALSE(traced("sound", "sfx/click.mp3")) << "turning plays no click";
    tap(ui + "b_next.png");
    EXPECT_TRUE(shows("asmaul_husna/latin/0.png"));

    // Autoplay: the next name three seconds later, and the ad count stops for the visit.
    new_sounds();
    tap(ui + "b_otomatis.png");
    EXPECT_FALSE(shows(ui + "b_next.png"));
    // Just over one interval, so exactly one turn fits. The single voice expected next also shows
    // that, unlike the lineage cards, the current name is not repeated when autoplay starts.
    wait(3.05);
    EXPECT_EQ(new_sounds(), std::vector<std::string>{"sfx/voice/asmaul_husna/1.mp3"});
    tap(ui + "b_otomatis_1.png");
    // Read once autoplay is off again, so the five seconds that follow test a page at rest.
    const int count = varezozu::Globals::count_ads_dapat_muncul;
    wait(5);
    EXPECT_EQ(varezozu::Globals::count_ads_dapat_muncul, count);

    // The list: a row shows and says its name.
    tap(ui + "b_petak_1.png");
    EXPECT_TRUE(shows("1"));
    EXPECT_FALSE(shows(ui + "b_otomatis.png"));
    tap("asmaul_husna/arab/3.png");
    // Sounds were last collected at the autoplay check, so this also covers stopping autoplay, the
    // rest and the change of view: none of them may add a voice.
    EXPECT_EQ(new_sounds(), std::vector<std::string>{"sfx/voice/asmaul_husna/3.mp3"});
    // The cards come back at name 3, the one tapped in the list, and not at name 1, where autoplay
    // stopped.
    tap(ui + "b_petak_0.png");
    EXPECT_TRUE(shows("asmaul_husna/arti_indo/3.png"));
    EXPECT_TRUE(traced("missing").empty());
    tap("multi_tombol/b_back.png");
    EXPECT_TRUE(traced("sound", "sfx/click.mp3"));
}

}  // namespace
