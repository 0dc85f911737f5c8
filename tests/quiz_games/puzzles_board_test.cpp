// The listening puzzle, the shadow puzzle, the scouting board and the prayer quiz played
// through touches: wrong answers on the way, the coins paid, the stars at their thresholds,
// all eight boards, the exits, and the material of a flashcard origin.
#include <algorithm>
#include <string>

#include "engine/random.hpp"
#include "engine/store.hpp"
#include "quiz_games/dice_board.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/wallet.hpp"
#include "support/app_fixture.hpp"
#include "support/pictures.hpp"
#include "support/play_to_end.hpp"

namespace {

using engine::Vec2;
using shell::SceneId;
using varezozu::Globals;

class PuzzlesAndBoard : public test::AppTest {
protected:
    // Other areas' shared art, in plain stand-ins when the pack lacks it.
    static void SetUpTestSuite() {
        auto folder = test::process_folder("lirasena-quiz-games-art");
        test::make_pictures(folder, {{"game/ui/bar_coin.png", 300, 90},
                                     {"game/ui/coin_run.png", 80, 80},
                                     {"game/game_eja/result/bar_score.png", 690, 450},
                                     {"game/game_eja/result/bintang_off.png", 120, 120},
                                     {"game/game_eja/result/bintang_on.png", 120, 120},
                                     {"game/game_eja/result/b_menu.png", 130, 130},
                                     {"game/game_eja/result/b_reload.png", 130, 130},
                                     {"game/game_pasang/bar_time.png", 330, 96},
                                     {"menguji/icon_win_lose/0.png", 300, 300}});
        engine::files().add_search_path(folder);
    }

    void open_game(SceneId id, int origin) {
        Globals::dari_mana = origin;
        open(id);
        wait(1.5);
    }

    // Shown pictures whose path starts with `prefix`, in drawing order.
    std::vector<engine::ShownNode> shown_with(std::string_view prefix) {
        std::vector<engine::ShownNode> out;
        for (auto& s : engine::shown_nodes())
            if (s.node->describe().kind == "picture" && s.node->describe().what.starts_with(prefix))
                out.push_back(s);
        return out;
    }
    std::string picture_of(const engine::ShownNode& s) {
        return std::string(s.node->describe().what);
    }

    void drag(Vec2 from, Vec2 to) {
        engine::stage().touch_began(0, from);
        wait(1.0 / 60);
        for (int i = 1; i <= 6; ++i) {
            engine::stage().touch_moved(0, from + (to - from) * (i / 6.0f));
            wait(1.0 / 60);
        }
        engine::stage().touch_ended(0, to);
        wait(1.0 / 60);
    }
    int count(std::string_view kind, std::string_view text) {
        auto all = traced(kind);
        return static_cast<int>(std::count(all.begin(), all.end(), text));
    }
    int stars_shown(const std::string& on) { return static_cast<int>(shown_with(on).size()); }
};

// --- The listening puzzle.

class ListeningPuzzle : public PuzzlesAndBoard {
public:
    int solve(bool with_wrong) {
        return test::play::listening_puzzle_solve(lines, folder_, with_wrong);
    }
    std::string folder_ = "buah/belajar/objek/";
};

TEST_F(ListeningPuzzle, PlayedToTheEndPaysACoinAPieceAndStarsForFivePuzzles) {
    engine::store().set_int("coin", 0);
    open_game(SceneId::game_puzzle_suara, 1);
    int wrong = solve(true);
    EXPECT_EQ(wrong, 3);
    // Each first touch that only listens is a drop at home too: three of those, three wrong boxes.
    EXPECT_EQ(count("log", "jawaban_1_salah") + count("log", "jawaban_2_salah") +
                  count("log", "jawaban_3_salah"),
              6);
    wait(1);
    EXPECT_EQ(shell::coins(), 3);
    EXPECT_TRUE(traced("log", "tampilkan_result"));
    for (int n = 1; n < 5; ++n) {
        wait(4.5);
        solve(false);
    }
    wait(2);
    EXPECT_EQ(shell::coins(), 15);
    wait(300);
    EXPECT_EQ(stars_shown("game/game_pasang/result/bintang_on.png"), 2);
    EXPECT_FALSE(shows("game/game_eja/result/b_menu.png"));
    tap("game/ui/b_asal/1.png");  // the fruit's own button
    wait(1);
    EXPECT_EQ(scene_name(), "belajar_buah");
}

TEST_F(ListeningPuzzle, ColourAndArabicOriginsDealTheirOwnMaterialAndTheBackKeyReturnsThere) {
    struct Case {
        int origin;
        const char* pictures;
        const char* voices;
    };
    const Case cases[] = {{7, "warna/belajar/objek/", "sfx/voice/warna/"},
                          {10, "huruf/belajar/objek/kecil/", "sfx/voice/huruf/"},
                          {16, "hijaiyah/belajar/objek/", "sfx/voice/hijaiyah/"}};
    for (const auto& c : cases) {
        open_game(SceneId::game_puzzle_suara, c.origin);
        lines.clear();
        for (auto& s : shown_with("game/game_puzzle_suara/b_voice.png")) tap(s.box.centre());
        auto sounds = traced("sound");
        ASSERT_EQ(sounds.size(), 3u) << c.origin;
        for (auto& s : sounds) EXPECT_TRUE(s.starts_with(c.voices)) << s;
    }
    // The Arabic letters are in the pack, and back goes to their flashcards' origin.
    EXPECT_EQ(shown_with("hijaiyah/belajar/objek/").size(), 3u);
    back_key();
    EXPECT_EQ(Globals::dari_mana, 16);
    EXPECT_TRUE(traced("missing").empty() || std::none_of(lines.begin(), lines.end(), [](auto& l) {
                    return l.kind == "missing" && l.text.find("hijaiyah") != std::string::npos;
                }));
}

// --- The shadow puzzle.

class ShadowPuzzle : public PuzzlesAndBoard {
public:
    // The piece is the rightmost coloured picture; its shadow the black one of the same picture.
    int solve(bool with_wrong) {
        return test::play::shadow_puzzle_solve("buah/belajar/objek/", with_wrong);
    }
};

TEST_F(ShadowPuzzle, PlayedToTheEndWithWrongDropsAndTheBackKeyLeavesNoOrigin) {
    engine::store().set_int("coin", 0);
    open_game(SceneId::game_puzzle_gambar, 1);
    EXPECT_EQ(solve(true), 2);
    EXPECT_EQ(count("log", "jawaban_1_salah"), 2);
    wait(1.5);
    EXPECT_EQ(shell::coins(), 3);
    // Solved: the piece is gone until the next puzzle comes.
    EXPECT_EQ(shown_with("buah/belajar/objek/").size(), 3u);
    for (int n = 1; n < 10; ++n) {
        wait(4.6);
        solve(false);
    }
    wait(2);
    EXPECT_EQ(shell::coins(), 30);
    wait(300);
    EXPECT_EQ(stars_shown("game/game_pasang/result/bintang_on.png"), 3);
    back_key();
    wait(1);
    EXPECT_EQ(scene_name(), "belajar_buah");
    EXPECT_EQ(Globals::dari_mana, 999);
}

TEST_F(ShadowPuzzle, FromTheMenuPageTheResultGoesBackToIt) {
    open_game(SceneId::game_puzzle_gambar, 0);
    wait(300);
    EXPECT_EQ(stars_shown("game/game_pasang/result/bintang_on.png"), 1);  // a score of 0
    tap("game/game_pasang/result/b_reload.png");
    EXPECT_TRUE(
        std::count(host.calls.begin(), host.calls.end(), "log_FB_ui mainulang-game_puzzlegambar"));
    wait(1);
    EXPECT_EQ(scene_name(), "game_puzzle_gambar");
    wait(301);
    tap("game/game_pasang/result/b_menu.png");
    wait(1);
    EXPECT_EQ(scene_name(), "hp");
}

// --- The scouting board.

std::uint32_t seed_for_layout(int layout) {
    for (std::uint32_t seed = 1;; ++seed) {
        engine::seed_random(seed);
        if (engine::random_int(0, quiz_games::DiceBoard::layouts - 1) == layout) return seed;
    }
}

TEST_F(PuzzlesAndBoard, AllEightBoardsArePlayedToTheirEnd) {
    using quiz_games::DiceBoard;
    using quiz_games::Tile;
    app::prepare_direct_open();
    for (int layout = 0; layout < DiceBoard::layouts; ++layout) {
        engine::seed_random(seed_for_layout(layout));
        engine::stage().end();
        engine::stage().run(app::create_scene(SceneId::game_papan_pramuka));
        wait(0.5);
        lines.clear();
        DiceBoard board(layout);
        auto count_kind = [&](Tile t) {
            int n = 0;
            for (int k = 0; k < DiceBoard::tiles; ++k) n += board.tile(k) == t;
            return n;
        };
        // The board drawn is the layout's.
        EXPECT_EQ(shown_with("game/papan_pramuka/bintang.png").size(), 3u) << layout;
        EXPECT_EQ(int(shown_with("game/papan_pramuka/jurang.png").size()),
                  count_kind(Tile::jurang));
        EXPECT_EQ(int(shown_with("game/papan_pramuka/sungai.png").size()),
                  count_kind(Tile::sungai));
        EXPECT_EQ(int(shown_with("game/papan_pramuka/batu_1.png").size()),
                  count_kind(Tile::batu_1));
        int rolls = 0;
        while (!shows("game/papan_pramuka/final/b_menu.png") && rolls < 40) {
            ASSERT_TRUE(shows("game/papan_pramuka/dadu/1.png") ||
                        !shown_with("game/papan_pramuka/dadu/").empty());
            auto die = shown_with("game/papan_pramuka/dadu/")[0];
            tap(die.box.centre());
            tap(die.box.centre());  // a second tap during the roll does nothing
            ++rolls;
            wait(30);
        }
        ASSERT_TRUE(shows("game/papan_pramuka/final/b_menu.png")) << layout;
        bool won = traced("log", "menang") ||
                   engine::store().get_int("unlock_level_" + std::to_string(layout + 1) +
                                           "_gamepapan") == 1;
        bool lost = traced("log", "terkena_jurang") || traced("log", "kecebur_sungai");
        EXPECT_NE(won, lost) << layout;
        int collected = count("log", "mendapat bintang");
        if (won) {
            EXPECT_EQ(engine::store().get_int("bintang_game_papan_lvl_" + std::to_string(layout)),
                      collected);
            EXPECT_EQ(int(shown_with("game/papan_pramuka/final/star.png").size()), collected);
        } else {
            EXPECT_EQ(shown_with("game/papan_pramuka/final/star_2.png").size(), 3u);
            EXPECT_FALSE(shows("game/papan_pramuka/final/cahaya.png"));
        }
        // One roll voice and one counted step voice per step at most: never past the tent.
        EXPECT_LE(count("sound", "sfx/voice/angka/6.mp3"), rolls * 2);
    }
    tap("game/papan_pramuka/final/b_menu.png");
    wait(1);
    EXPECT_EQ(scene_name(), "hp");
}

// --- The prayer quiz.

class PrayerQuiz : public PuzzlesAndBoard {
public:
    // The icon of the prayer being recited, once the recitation has started.
    std::string recited_icon() { return test::play::recited_prayer_icon(lines); }
};

TEST_F(PrayerQuiz, RightAnswersPayFiveWrongOnesMoveOnAndTenGiveThreeStars) {
    engine::store().set_int("coin", 0);
    open_game(SceneId::tebak_doa, 0);
    wait(2);
    EXPECT_TRUE(traced("sound", "sfx/voice/doa_doa/v_doaapa.mp3"));
    std::string right = recited_icon();
    ASSERT_FALSE(right.empty());
    // A wrong tap, then a quick second tap on the right one: only the first is judged.
    for (auto& s : shown_with("doa_doa/icon/"))
        if (picture_of(s) != right) {
            tap(s.box.centre());
            break;
        }
    tap(right);
    EXPECT_TRUE(shows("game/icon_win_lose/slh1.png"));
    wait(3.5);
    EXPECT_EQ(shell::coins(), 0);
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "log_FB_ui mainulang-game_tebakdoa"),
              0);
    for (int n = 0; n < 10; ++n) {
        lines.clear();
        wait(n == 0 ? 3.2 : 5.7);  // the icon's 2.5 s, then the question's 3 s
        std::string icon = recited_icon();
        ASSERT_FALSE(icon.empty());
        tap(icon);
        wait(0.1);
    }
    wait(3);
    EXPECT_EQ(shell::coins(), 50);
    wait(240);
    EXPECT_EQ(stars_shown("game/game_tebak/result/bintang_on.png"), 3);
    EXPECT_TRUE(shows("game/game_tebak/bg.png")) << "the sky stays under the result";
    // The time-up stops the questions: no recitation after the result.
    lines.clear();
    wait(5);
    for (auto& s : traced("sound")) EXPECT_FALSE(s.starts_with("sfx/voice/doa_doa/")) << s;
    tap("game/game_tebak/result/b_reload.png");
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "log_FB_ui mainulang-game_tebakdoa"),
              1);
    wait(1);
    EXPECT_EQ(scene_name(), "tebak_doa");
}

TEST_F(PrayerQuiz, TheVoiceButtonRepeatsAndEveryExitGoesToTheMenuPage) {
    open_game(SceneId::tebak_doa, 4);
    wait(2);
    std::string first = recited_icon();
    lines.clear();
    tap("multi_tombol/ui_doa/b_voice.png");
    wait(3.1);
    EXPECT_EQ(recited_icon(), first);
    tap("multi_tombol/ui_doa/b_back.png");
    wait(1);
    EXPECT_EQ(scene_name(), "hp");  // whatever the origin
    open_game(SceneId::tebak_doa, 0);
    back_key();
    wait(1);
    EXPECT_EQ(scene_name(), "hp");
}

}  // namespace
