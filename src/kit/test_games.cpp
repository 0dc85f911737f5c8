/*
 * Starts a random test game and later works out where it returns to. The two halves share only the
 * global `dari_mana`: opening writes it, and the return button's picture is chosen from it. The
 * 1..16 range is tested in both return functions, so the two must change together.
 */
#include "kit/test_games.hpp"

#include <chrono>

#include "engine/log.hpp"
#include "engine/random.hpp"
#include "shell/globals.hpp"

namespace kit {

using shell::SceneId;
using varezozu::Globals;
using namespace std::chrono_literals;

SceneId open_random_test(int origin, std::span<const TestGame> games) {
    if (games.empty()) return SceneId::hp;
    // Both bounds can be drawn, hence the size less one; the empty list has already left, so the
    // upper bound is never -1.
    const TestGame& pick = games[engine::random_int(0, static_cast<int>(games.size()) - 1)];
    Globals::dari_mana = origin;
    if (pick.material >= 0) Globals::jenis_materi_uji = pick.material;
    if (pick.game == SceneId::menguji) Globals::select_jenis_menguji = engine::random_int(0, 7);
    engine::log("random_game %d", static_cast<int>(pick.game));
    shell::go_to(pick.game, engine::Transition::page_turn(1s));
    return pick.game;
}

SceneId return_target(int dari_mana) {
    constexpr SceneId topics[] = {
        SceneId::belajar_buah,       SceneId::belajar_sayur,      SceneId::belajar_transportasi,
        SceneId::belajar_hewan,      SceneId::belajar_tubuh,      SceneId::belajar_benda,
        SceneId::belajar_warna,      SceneId::belajar_tata_surya, SceneId::belajar_keluarga,
        SceneId::belajar_huruf,      SceneId::belajar_angka,      SceneId::belajar_bentuk,
        SceneId::belajar_elektronik, SceneId::belajar_profesi,    SceneId::belajar_rambu,
        SceneId::belajar_hijaiyah,
    };
    // Origins count from 1 and the table from 0: 1 gives belajar_buah, 16 belajar_hijaiyah.
    if (dari_mana >= 1 && dari_mana <= 16) return topics[dari_mana - 1];
    return SceneId::hp;
}

std::string return_button(std::string_view to_menu) {
    const int origin = Globals::dari_mana;
    if (origin >= 1 && origin <= 16) return "game/ui/b_asal/" + std::to_string(origin) + ".png";
    return std::string(to_menu);
}

}  // namespace kit
