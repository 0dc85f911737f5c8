// Scenes leave by name: `go_to(SceneId::hp, Transition::fade(0.5s))`. Only the app knows which
// class an id builds; a scene that does not exist yet makes go_to do nothing, so the scene that
// asked stays usable.
#pragma once

#include <string_view>

#include "engine/node.hpp"
#include "engine/stage.hpp"

namespace shell {

enum class SceneId {
    // The shell's own scenes.
    opening,
    splash,
    varezozu,
    hp,
    setting,
    toko,
    open_gacha,
    sc_toko,
    // Mengenal: the sixteen flashcard topics.
    belajar_buah,
    belajar_sayur,
    belajar_transportasi,
    belajar_hewan,
    belajar_tubuh,
    belajar_benda,
    belajar_warna,
    belajar_tata_surya,
    belajar_keluarga,
    belajar_huruf,
    belajar_angka,
    belajar_bentuk,
    belajar_elektronik,
    belajar_profesi,
    belajar_rambu,
    belajar_dinosaurus,
    // Belajar.
    menu_membaca,
    berhitung,
    belajar_piano,
    campur_warna,
    belajar_penjumlahan,
    perbandingan,
    pancasila,
    menu_bahasa_arab,
    menu_bahasa_inggris,
    belajar_menulis,
    // Belajar: the lessons' own pickers and leaf scenes.
    membaca,
    belajar_b_arab,
    belajar_b_inggris,
    belajar_tubuh_inggris,
    belajar_kosa_kata,
    // Mengaji.
    huruf_arab,
    belajar_hijaiyah,
    menu_doa,
    asmaul_husna,
    menu_ja,
    rukun_iman,
    rukun_islam,
    nama_nabi,
    nama_malaikat,
    wudhu,
    sholat,
    silsilah_nabi,
    menu_adzan,
    menu_iqro,
    menu_quran,
    menu_hadis,
    // Mengaji: the scenes behind its pickers and choosers.
    adzan,
    juz_amma,
    quran,
    doa,
    iqro_ts,
    iqro,
    belajar_hadis,
    // Bermain.
    game_eskrim,
    game_memory,
    game_pasang,
    game_eja,
    game_pancing,
    main_bebas,
    menu_color2,
    game_cari,
    drum,
    game_papan_pramuka,
    tebak_doa,
    menguji,
    game_mtk,
    game_perbandingan,
    game_puzzle_suara,
    game_puzzle_gambar,
    game_memasak,
    drawing,
    game_lo_1,
    FN_GameScene,
    tigaMatchGameScene,
    game_lion_run,
    // Action games that no menu item opens.
    belanja_buah,
    // Lagu.
    lagu_balonku,
    lagu_topi_bundar,
    lagu_burung_kakak_tua,
    lagu_pelangi,
    lagu_naik_delman,
    lagu_dua_mata_saya,
    lagu_abc,
    lagu_cicak,
    lagu_naik_kereta,
    lagu_becak,
    lagu_1234,
    lagu_tekotek,
    // Songs, music and art: the scenes no menu item opens directly.
    galeri,
    mewarnai,
};

using SceneFactory = engine::Ptr<engine::Scene> (*)(SceneId);
void set_scene_factory(SceneFactory factory);

// A new scene of that id, or empty when it does not exist (yet).
engine::Ptr<engine::Scene> make_scene(SceneId id);

// Replaces the running scene; false (and nothing is built) while another change is on its
// way, and false (nothing happens) when the scene cannot be made.
bool go_to(SceneId id, engine::Transition transition);

}  // namespace shell
