// For each game, the way to its end as a child goes: a wrong answer where the game shows one,
// then right answers to the win, and its result or end panel; and for the other scenes the
// overlays that lie behind a touch, a key or a setting (a dialog, a notice, a list, a tab).
// Each way opens its scene itself and calls `look` at the states on the way; a game without a
// way here ends by itself.
#pragma once

#include <span>

#include "action_games/ice_cream_orders.hpp"
#include "engine/store.hpp"
#include "quiz_games/dice_board.hpp"
#include "support/leaving.hpp"
#include "support/play_to_end.hpp"

namespace test::play {

using shell::SceneId;
using varezozu::Globals;

struct WayToEnd {
    std::string_view scene;
    void (*play)(const Trace& lines, const Look& look);
    std::string_view end;  // a picture that shows once the way has reached the end
};

namespace ways {

// A quiz of ten questions won with one wrong answer on the way: `answer(right)` taps the right
// answer or a wrong one, and `next` seconds later the next question stands.
template <typename Answer>
void ten_right_answers(const Look& look, Answer answer, double next) {
    for (int question = 0, right = 0; right < 10 && question < 20; ++question) {
        const bool tap_right = question != 1;
        answer(tap_right);
        wait(0.5);
        if (question <= 2) look(tap_right ? "a right answer" : "a wrong answer");
        wait(next);
        right += tap_right;
    }
    wait(3);  // the panel has popped and what carried the answers has gone
    look("won");
}

inline void picture_quiz(const Trace& lines, const Look& look) {
    Globals::dari_mana = 1;  // from the fruit topic
    Globals::jenis_materi_uji = 0;
    Globals::select_jenis_menguji = 2;
    open_scene(SceneId::menguji);
    ten_right_answers(
        look, [&](bool right) { picture_quiz_answer(lines, "buah", right); }, 3.05);
}

inline void spoken_sums(const Trace& lines, const Look& look) {
    Globals::select_jenis_menguji = 20;
    open_scene(SceneId::game_mtk);
    ten_right_answers(
        look, [&](bool right) { spoken_sum_answer(lines, right); }, 2.6);
}

inline void comparison(const Trace& lines, const Look& look) {
    open_scene(SceneId::game_perbandingan);
    ten_right_answers(
        look, [&](bool right) { comparison_answer(lines, right); }, 3.05);
}

inline void memory(const Trace&, const Look& look) {
    Globals::dari_mana = 1;
    Globals::jenis_materi_uji = 4;
    open_scene(SceneId::game_memory, 1);
    look("how to play");
    tap_shown("game/memory/tutor/b_close.png");
    for (int pairs = 1; pairs <= 10; ++pairs) {
        wait(3.05);
        if (pairs == 10) look("the last deal");
        memory_turn_pairs();
        wait(1);
    }
    wait(2);
    look("won");
}

// The timed games end when their time is up: played a while for a score, then waited out
// until `result` shows with the score that the play made, and looked at once it has popped.
inline void time_up(const Look& look, std::string_view result, const std::string& state,
                    int score = 10) {
    wait_until_shown(result, 300);
    wait(4);
    EXPECT_TRUE(shows(std::to_string(score))) << "the play made a score of " << score;
    look(state);
}

inline void matching(const Trace&, const Look& look) {
    Globals::dari_mana = 1;
    Globals::jenis_materi_uji = 4;
    open_scene(SceneId::game_pasang);
    for (int question = 0; question < 10; ++question) {
        wait(1.1);
        if (question == 0) {  // the first plate on the other fruit
            auto plates = matching_plates();
            auto boxes = matching_boxes();
            if (plates.size() == 2 && boxes.size() == 2) {
                const Placed& wrong =
                    boxes[0].what == fruit_picture(plates[0].what) ? boxes[1] : boxes[0];
                drag(plates[0].at, wrong.at, 2);
                wait(0.3);
                look("a wrong drop");
                wait(0.8);
            }
        }
        matching_place_all();
        wait(1.2);  // the plates have come to rest on their boxes
        if (question == 0) look("a right answer");
        wait(3.4);
    }
    time_up(look, "game/game_eja/result/bar_score.png", "time up");
}

inline void spelling(const Trace&, const Look& look) {
    Globals::dari_mana = 1;
    open_scene(SceneId::game_eja);
    for (int word = 0; word < 10; ++word) {
        const catalog::SpellingWord* w = spelling_asked();
        if (!w) break;
        const std::string letters(w->word);
        spelling_tap_word(letters);
        wait(1 + 1.2 * static_cast<double>(letters.size()) + 0.6);
        if (word == 0) look("a word spelled");
        wait(7.1);
    }
    time_up(look, "game/game_eja/result/bar_score.png", "time up");
}

// The picture puzzles: ten solved, the first with a wrong drop on the way.
inline void puzzles(SceneId id, const std::function<void(bool with_wrong)>& solve,
                    std::string_view result, const Look& look) {
    Globals::dari_mana = 1;
    open_scene(id, 1.5);
    for (int puzzle = 0; puzzle < 10; ++puzzle) {
        solve(puzzle == 0);
        wait(0.4);
        if (puzzle == 0) look("solved");
        wait(4.1);
    }
    time_up(look, result, "time up");
}
inline void listening_puzzle(const Trace& lines, const Look& look) {
    puzzles(
        SceneId::game_puzzle_suara,
        [&](bool wrong) { listening_puzzle_solve(lines, "buah/belajar/objek/", wrong); },
        "game/game_eja/result/bar_score.png", look);
}
inline void shadow_puzzle(const Trace&, const Look& look) {
    puzzles(
        SceneId::game_puzzle_gambar,
        [](bool wrong) { shadow_puzzle_solve("buah/belajar/objek/", wrong); },
        "game/game_pasang/result/bar_score.png", look);
}

inline void prayer_quiz(const Trace& lines, const Look& look) {
    Globals::dari_mana = 0;
    open_scene(SceneId::tebak_doa, 3.5);
    const std::string first = recited_prayer_icon(lines);
    for (auto& s : shown_with("doa_doa/icon/"))
        if (s.node->describe().what != first) {
            tap(s.box.centre());
            break;
        }
    wait(0.5);
    look("a wrong answer");
    wait(3);
    for (int n = 0; n < 10; ++n) {
        wait(n == 0 ? 3.2 : 5.7);
        tap_shown(recited_prayer_icon(lines), 0.5);
        if (n == 0) look("a right answer");
    }
    time_up(look, "game/game_tebak/result/bar_score.png", "time up");
}

// Cups and ball: the ball is followed twice, then a wrong cup ends the game.
inline void cups_and_ball(const Trace&, const Look& look) {
    open_scene(SceneId::game_cari);
    auto cups = [] { return shown_with("game/game_cari/gelas.png"); };
    for (int found = 0; found < 3; ++found) {
        wait(1);
        auto ball = shown_with("game/game_cari/objek_");
        if (ball.empty()) return;
        const float x = ball[0].box.centre().x;
        const engine::Node* cup = nullptr;
        for (const auto& c : cups())
            if (c.box.left() <= x && x <= c.box.right()) cup = c.node;
        wait(1.7 + 0.7 * (found + 1) + 0.1);
        for (const auto& c : cups())
            if ((c.node == cup) == (found < 2)) {
                tap(c.box.centre());
                break;
            }
        wait(1);
        if (found == 0) look("found");
        if (found < 2) {
            EXPECT_FALSE(shows("game/game_cari/result/bar.png")) << "found, not missed";
        }
        wait(1.2);
    }
    wait(1);
    look("missed");
}

// The scouts' board: the die rolled until the board ends, won on one layout, lost on another.
inline void scout_board(const Trace&, const Look& look) {
    std::set<bool> ended;  // won, lost
    for (int layout = 0; layout < quiz_games::DiceBoard::layouts && ended.size() < 2; ++layout) {
        for (std::uint32_t seed = 1;; ++seed) {
            engine::seed_random(seed);
            if (engine::random_int(0, quiz_games::DiceBoard::layouts - 1) == layout) break;
        }
        open_scene(SceneId::game_papan_pramuka, 0.5);
        for (int rolls = 0; rolls < 40 && !shows("game/papan_pramuka/final/b_menu.png"); ++rolls) {
            auto die = shown_with("game/papan_pramuka/dadu/");
            if (die.empty()) break;
            tap(die[0].box.centre());
            wait(30);
        }
        const bool won = shows("game/papan_pramuka/final/cahaya.png");
        if (!shows("game/papan_pramuka/final/b_menu.png") || !ended.insert(won).second) continue;
        look(won ? "won" : "lost");
    }
}

inline void ice_cream(const Trace&, const Look& look) {
    open_scene(SceneId::game_eskrim, 2);
    tap_shown(ice_cream_dir + "stage/0.png");
    for (int c = 0; c < action_games::customers_per_level[0]; ++c) {
        if (!ice_cream_serve(c == 0)) return;
        wait(1.2);
        if (c == 0) look("served");
        wait(c + 1 < action_games::customers_per_level[0] ? 7 : 6);
    }
    look("level done");
}

inline void cooking(const Trace&, const Look& look) {
    const std::string dir = "game/game_memasak/";
    open_scene(SceneId::game_memasak);
    tap_shown(dir + "minyak.png", 6.8);
    tap_shown(dir + "tombol_k_off.png", 5.2);
    tap_shown(dir + "mangkuk.png", 1.2);
    for (const char* pour : {"bumbu.png", "kecap.png", "saos.png"}) {
        tap_shown(dir + pour, 6.7);
    }
    tap_shown(dir + "telur.png", 6.8);
    tap_shown(dir + "tombol_k_on.png", 0.5);
    look("the dish to serve");
    auto dish = shown_with(dir + "masak_nasi_goreng/6.png");
    auto plate = shown_with(dir + "piring.png");
    if (dish.empty() || plate.empty()) return;
    drag(dish.back().box.centre(), plate.back().box.centre(), 10);
    wait(3.2);
    look("served");
}

inline void fruit_shop(const Trace&, const Look& look) {
    open_scene(SceneId::belanja_buah, 1.5);
    for (int order = 0; order < 3; ++order) {
        if (shopping_pick_all() == 0) return;
        wait(0.5);
        if (order == 0) look("an order filled");
        wait(6.5);
    }
    time_up(look, "game/belanja_buah/t_waktu_berakhir.png", "time over", 30);
}

// A piano lesson learnt to its end, every lit key played.
inline void piano_lesson(const Trace&, const Look& look) {
    open_scene(SceneId::belajar_piano, 1);
    tap_shown("asset_piano/all/belajar/stage_lagu/7.png");  // the round hat: 24 notes
    wait(1);
    look("a lesson");
    for (int n = 0; n < 24 && piano_lit_key() >= 0; ++n) tap(piano_white_key(piano_lit_key()));
    wait(1.5);
    look("learnt");
}

// Free play: the list of songs to play along, the twenty kept melodies, then a recording
// asked for with the memory full.
inline void piano_recorder(const Trace&, const Look& look) {
    piano_memory_full();
    open_scene(SceneId::main_bebas, 1);
    tap_shown("asset_piano/all/main_bebas/menu_lagu/b_lagu.png", 0.5);
    look("the songs");
    tap_shown("asset_piano/all/main_bebas/menu_lagu/b_lagu.png", 0.5);
    tap_shown("asset_piano/id/main_bebas/b_hasil.png", 1);
    look("the melodies");
    tap_shown("asset_piano/all/main_bebas/in_hasil/b_close.png", 1);
    tap_shown("asset_piano/id/main_bebas/b_rekam.png", 1);
    look("the memory full");
}

// Behind a touch or a key: the hub's exit dialog, the sums' number settings, the family tree.
inline void hub_exit(const Trace&, const Look& look) {
    open_scene(SceneId::varezozu, 4);
    engine::stage().key_pressed(engine::Key::back);
    engine::stage().key_released(engine::Key::back);
    wait(1);
    look("the exit dialog");
}
inline void sums_settings(const Trace&, const Look& look) {
    open_scene(SceneId::belajar_penjumlahan, 3);
    tap_shown("penjumlahan/main/b_atur_angka.png", 1);
    look("the number settings");
}
inline void family_tree(const Trace&, const Look& look) {
    open_scene(SceneId::belajar_keluarga, 3);
    if (!shows("multi_tombol/b_bant/2.png"))
        if (auto indicator = shown_with("multi_tombol/ui_mengenal/3petak/"); !indicator.empty())
            tap(indicator[0].box.centre());
    wait(1);
    tap_shown("multi_tombol/b_bant/2.png", 1.5);
    look("the family tree");
}

// The sandbox's picker on each tab, and a locked character tapped: the lock notice.
inline void sandbox(const Trace&, const Look& look) {
    engine::store().set_int("status_karakter_0", 0);
    open_scene(SceneId::game_lo_1, 2);
    tap_shown("game/lorimba/ui/b_p_char.png", 2.5);  // the icons pop in
    for (int tab : {1, 2, 0}) {
        tap_shown("game/lorimba/menu_selection/b_s_item_" + std::to_string(tab) + ".png", 0.5);
        look("picker tab " + std::to_string(tab));
    }
    tap_shown("varezozu/selection/0.png", 0.6);
    look("a locked character");
}

// The gallery with two drawings: one shown, in full view, and the question before deleting.
inline void gallery(const Trace&, const Look& look) {
    for (int i : {0, 1})
        save_gallery_picture("save_image_gallery_draw_" + std::to_string(i) + ".png",
                             {static_cast<unsigned char>(120 * i), 90, 200, 255});
    engine::store().set_int("last_save_image_draw_gallery", 2);
    Globals::in_galeri = 1;
    open_scene(SceneId::galeri, 1);
    look("a drawing");
    tap_shown("galeri/b_full_view.png", 1);
    look("in full view");
    tap_shown("multi_tombol/b_back.png", 1);
    tap_shown("galeri/b_del.png", 1);
    look("the question before deleting");
}

// Writing: the lists of the other two tabs, then the first letter traced stroke by stroke.
inline void tracing(const Trace&, const Look& look) {
    open_scene(SceneId::belajar_menulis, 1);
    for (int tab : {1, 2, 0}) {
        tap_shown("menulis/menu/" + std::to_string(tab) + ".png", 0.5);
        if (tab != 0) look("tab " + std::to_string(tab));
    }
    tap_shown("menulis/menu/btn/0/0.png", 1);
    auto* scene = find_layer<lessons::belajar_menulis>();
    if (!scene || scene->glyph() != 0) return;
    look("a letter to trace");
    const size_t strokes = catalog::tracing_glyphs()[0].strokes.size();
    for (size_t k = 0; k < strokes; ++k) trace_stroke(*scene, 0, static_cast<int>(k));
    EXPECT_TRUE(scene->tracing().finished()) << "the letter is traced";
    wait(1);  // red and whole, before it turns, jumps or grows in its celebration
    look("traced");
}

// A capsule opened: the character it held, and the hint to collect it.
inline void capsule(const Trace&, const Look& look) {
    Globals::jenis_gacha_yg_diopen = 0;
    open_scene(SceneId::open_gacha, 1);
    tap_shown("Gacha/0.png", 5);
    look("a new character");
}

// Match three: the tutorial closed, moves that the board's rules find, then the time out.
inline void match_three(const Trace&, const Look& look) {
    open_scene(SceneId::tigaMatchGameScene, 3);
    look("how to play");
    tap_shown("game/fruit/tutor/b_lanjut.png", 1.1);
    for (int swaps = 0; swaps < 5; ++swaps) {
        const MatchScreen s = match_read_board();
        auto move = s.board.a_move();
        if (!move) break;
        drag(s.centre(move->first), s.centre(move->second));
        wait(0.3);
        if (swaps == 0) look("a match");
        wait(2.1);
        if (shows("Tidak bisa mencocokkan lagi, Mengacak ulang!")) wait(3.2);
    }
    wait_until_shown("game/fruit/result/bar.png", 200);
    wait(4);
    look("time up");
}

// The shop where the parents' tab is on: the two tabs over the capsules.
inline void shop_with_tabs(const Trace&, const Look& look) {
    engine::store().set_bool("toko_aktif", true);
    open_scene(SceneId::toko, 2);
    look("with the parents' tab");
}

}  // namespace ways

inline const WayToEnd ways_to_end[] = {
    {"menguji", ways::picture_quiz, "game/memory/result/bar.png"},
    {"game_mtk", ways::spoken_sums, "game/mtk/0/result/bar.png"},
    {"game_perbandingan", ways::comparison, "menguji/in/result/bar.png"},
    {"game_memory", ways::memory, "game/memory/result/bar.png"},
    {"game_pasang", ways::matching, "game/game_eja/result/bar_score.png"},
    {"game_eja", ways::spelling, "game/game_eja/result/bar_score.png"},
    {"game_puzzle_suara", ways::listening_puzzle, "game/game_eja/result/bar_score.png"},
    {"game_puzzle_gambar", ways::shadow_puzzle, "game/game_pasang/result/bar_score.png"},
    {"tebak_doa", ways::prayer_quiz, "game/game_tebak/result/bar_score.png"},
    {"game_cari", ways::cups_and_ball, "game/game_cari/result/bar.png"},
    {"game_papan_pramuka", ways::scout_board, "game/papan_pramuka/final/b_menu.png"},
    {"game_eskrim", ways::ice_cream, "game/memory/result/bar.png"},
    {"game_memasak", ways::cooking, "game/game_memasak/final/bar.png"},
    {"belanja_buah", ways::fruit_shop, "game/belanja_buah/t_waktu_berakhir.png"},
    {"belajar_piano", ways::piano_lesson, "asset_piano/id/belajar/notif/t_finis_belajar.png"},
    {"main_bebas", ways::piano_recorder, "asset_piano/id/main_bebas/notif/t_batas_p_penuh.png"},
    {"varezozu", ways::hub_exit, "hp/exit/t.png"},
    {"game_lo_1", ways::sandbox, "varezozu/selection/notif/lock.png"},
    {"galeri", ways::gallery, "galeri/notif/t_hapus.png"},
    {"open_gacha", ways::capsule, "varezozu/gacha/bg_bantuan.png"},
    {"tigaMatchGameScene", ways::match_three, "game/fruit/result/bar.png"},
    {"toko", ways::shop_with_tabs, "varezozu/shop/b_ortu.png"},
    {"belajar_menulis", ways::tracing, "menulis/0_isi_2.png"},
    {"belajar_penjumlahan", ways::sums_settings, "penjumlahan/main/set/bar.png"},
    {"belajar_keluarga", ways::family_tree, "keluarga/belajar/tree/bar.png"},
};

}  // namespace test::play
