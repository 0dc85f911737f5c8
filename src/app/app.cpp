/*
 * Ties the scenes to the shell through one table of names, ids and makers. connect registers
 * create_scene as the shell's scene factory, so a scene asked for by id is looked up in that
 * table, and boot uses the same function for the first scene. Both boot and prepare_direct_open go
 * through connect, whose work is done once however often they are called. The remaining functions
 * pass settings on to the shell and answer the calls that the shell makes to its host.
 */
#include "app/app.hpp"

#include <array>
#include <string>

#include "action_games/cooking.hpp"
#include "action_games/fishing.hpp"
#include "action_games/fruit_shopping.hpp"
#include "action_games/fruit_slicing.hpp"
#include "action_games/ice_cream.hpp"
#include "action_games/match_three.hpp"
#include "action_games/runner.hpp"
#include "action_games/sandbox.hpp"
#include "engine/log.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "engine/text.hpp"
#include "flashcards/topics.hpp"
#include "islamic/cards.hpp"
#include "islamic/guides.hpp"
#include "islamic/iqro.hpp"
#include "islamic/pickers.hpp"
#include "islamic/readers.hpp"
#include "islamic/songs.hpp"
#include "lessons/lessons.hpp"
#include "music_art/belajar_piano.hpp"
#include "music_art/colouring.hpp"
#include "music_art/drawing.hpp"
#include "music_art/drum.hpp"
#include "music_art/galeri.hpp"
#include "music_art/main_bebas.hpp"
#include "music_art/songs.hpp"
#include "quiz_games/game_cari.hpp"
#include "quiz_games/game_eja.hpp"
#include "quiz_games/game_memory.hpp"
#include "quiz_games/game_mtk.hpp"
#include "quiz_games/game_papan_pramuka.hpp"
#include "quiz_games/game_pasang.hpp"
#include "quiz_games/game_perbandingan.hpp"
#include "quiz_games/game_puzzle_gambar.hpp"
#include "quiz_games/game_puzzle_suara.hpp"
#include "quiz_games/menguji.hpp"
#include "quiz_games/tebak_doa.hpp"
#include "shell/globals.hpp"
#include "shell/scenes/hp.hpp"
#include "shell/scenes/open_gacha.hpp"
#include "shell/scenes/opening.hpp"
#include "shell/scenes/sc_toko.hpp"
#include "shell/scenes/setting.hpp"
#include "shell/scenes/splash.hpp"
#include "shell/scenes/toko.hpp"
#include "shell/scenes/varezozu.hpp"
#include "shell/shop_document.hpp"

namespace app {

using shell::SceneId;

namespace {

// One line a scene class: its name (as the driver and the log say it), its id, its maker.
const SceneClass classes[] = {
    {"opening", SceneId::opening, opening::createScene},
    {"splash", SceneId::splash, splash::createScene},
    {"varezozu", SceneId::varezozu, varezozu::createScene},
    {"hp", SceneId::hp, hp::createScene},
    {"setting", SceneId::setting, setting::createScene},
    {"toko", SceneId::toko, toko::createScene},
    {"open_gacha", SceneId::open_gacha, open_gacha::createScene},
    {"sc_toko", SceneId::sc_toko, sc_toko::createScene},
    {"belajar_buah", SceneId::belajar_buah, flashcards::create_belajar_buah},
    {"belajar_sayur", SceneId::belajar_sayur, flashcards::create_belajar_sayur},
    {"belajar_hewan", SceneId::belajar_hewan, flashcards::create_belajar_hewan},
    {"belajar_benda", SceneId::belajar_benda, flashcards::create_belajar_benda},
    {"belajar_transportasi", SceneId::belajar_transportasi,
     flashcards::create_belajar_transportasi},
    {"belajar_angka", SceneId::belajar_angka, flashcards::create_belajar_angka},
    {"belajar_dinosaurus", SceneId::belajar_dinosaurus, flashcards::create_belajar_dinosaurus},
    {"game_memory", SceneId::game_memory, game_memory::createScene},
    {"game_pasang", SceneId::game_pasang, game_pasang::createScene},
    {"game_eja", SceneId::game_eja, game_eja::createScene},
    {"menguji", SceneId::menguji, menguji::createScene},
    {"game_mtk", SceneId::game_mtk, game_mtk::createScene},
    {"game_perbandingan", SceneId::game_perbandingan, game_perbandingan::createScene},
    {"game_cari", SceneId::game_cari, game_cari::createScene},
    {"belajar_warna", SceneId::belajar_warna, flashcards::create_belajar_warna},
    {"belajar_bentuk", SceneId::belajar_bentuk, flashcards::create_belajar_bentuk},
    {"belajar_tata_surya", SceneId::belajar_tata_surya, flashcards::create_belajar_tata_surya},
    {"belajar_huruf", SceneId::belajar_huruf, flashcards::create_belajar_huruf},
    {"belajar_keluarga", SceneId::belajar_keluarga, flashcards::create_belajar_keluarga},
    {"belajar_elektronik", SceneId::belajar_elektronik, flashcards::create_belajar_elektronik},
    {"belajar_profesi", SceneId::belajar_profesi, flashcards::create_belajar_profesi},
    {"belajar_rambu", SceneId::belajar_rambu, flashcards::create_belajar_rambu},
    {"belajar_tubuh", SceneId::belajar_tubuh, flashcards::create_belajar_tubuh},
    {"game_puzzle_suara", SceneId::game_puzzle_suara, game_puzzle_suara::createScene},
    {"game_puzzle_gambar", SceneId::game_puzzle_gambar, game_puzzle_gambar::createScene},
    {"game_papan_pramuka", SceneId::game_papan_pramuka, game_papan_pramuka::createScene},
    {"tebak_doa", SceneId::tebak_doa, tebak_doa::createScene},
    // Quran and Islamic practice.
    {"menu_adzan", SceneId::menu_adzan, menu_adzan::createScene},
    {"adzan", SceneId::adzan, adzan::createScene},
    {"sholat", SceneId::sholat, sholat::createScene},
    {"wudhu", SceneId::wudhu, wudhu::createScene},
    {"juz_amma", SceneId::juz_amma, juz_amma::createScene},
    {"quran", SceneId::quran, quran::createScene},
    {"doa", SceneId::doa, doa::createScene},
    {"menu_ja", SceneId::menu_ja, islamic::create_menu_ja},
    {"menu_quran", SceneId::menu_quran, islamic::create_menu_quran},
    {"menu_doa", SceneId::menu_doa, islamic::create_menu_doa},
    {"menu_hadis", SceneId::menu_hadis, islamic::create_menu_hadis},
    {"belajar_hadis", SceneId::belajar_hadis, islamic::create_belajar_hadis},
    {"belajar_hijaiyah", SceneId::belajar_hijaiyah, islamic::create_belajar_hijaiyah},
    {"asmaul_husna", SceneId::asmaul_husna, islamic::create_asmaul_husna},
    {"silsilah_nabi", SceneId::silsilah_nabi, islamic::create_silsilah_nabi},
    {"menu_iqro", SceneId::menu_iqro, islamic::create_menu_iqro},
    {"iqro_ts", SceneId::iqro_ts, islamic::create_iqro_ts},
    {"iqro", SceneId::iqro, islamic::create_iqro},
    {"huruf_arab", SceneId::huruf_arab, islamic::create_huruf_arab},
    {"rukun_iman", SceneId::rukun_iman, islamic::create_rukun_iman},
    {"rukun_islam", SceneId::rukun_islam, islamic::create_rukun_islam},
    {"nama_nabi", SceneId::nama_nabi, islamic::create_nama_nabi},
    {"nama_malaikat", SceneId::nama_malaikat, islamic::create_nama_malaikat},
    // Songs, music and art.
    {"lagu_1234", SceneId::lagu_1234, lagu_1234::createScene},
    {"lagu_abc", SceneId::lagu_abc, lagu_abc::createScene},
    {"lagu_balonku", SceneId::lagu_balonku, lagu_balonku::createScene},
    {"lagu_becak", SceneId::lagu_becak, lagu_becak::createScene},
    {"lagu_burung_kakak_tua", SceneId::lagu_burung_kakak_tua, lagu_burung_kakak_tua::createScene},
    {"lagu_cicak", SceneId::lagu_cicak, lagu_cicak::createScene},
    {"lagu_dua_mata_saya", SceneId::lagu_dua_mata_saya, lagu_dua_mata_saya::createScene},
    {"lagu_naik_delman", SceneId::lagu_naik_delman, lagu_naik_delman::createScene},
    {"lagu_naik_kereta", SceneId::lagu_naik_kereta, lagu_naik_kereta::createScene},
    {"lagu_pelangi", SceneId::lagu_pelangi, lagu_pelangi::createScene},
    {"lagu_tekotek", SceneId::lagu_tekotek, lagu_tekotek::createScene},
    {"lagu_topi_bundar", SceneId::lagu_topi_bundar, lagu_topi_bundar::createScene},
    {"drum", SceneId::drum, drum::createScene},
    {"main_bebas", SceneId::main_bebas, main_bebas::createScene},
    {"belajar_piano", SceneId::belajar_piano, belajar_piano::createScene},
    // The action and simulation games.
    {"tigaMatchGameScene", SceneId::tigaMatchGameScene, tigaMatchGameScene::createScene},
    {"FN_GameScene", SceneId::FN_GameScene, FN_GameScene::createScene},
    {"game_eskrim", SceneId::game_eskrim, game_eskrim::createScene},
    {"game_lion_run", SceneId::game_lion_run, game_lion_run::createScene},
    {"game_pancing", SceneId::game_pancing, game_pancing::createScene},
    {"game_memasak", SceneId::game_memasak, game_memasak::createScene},
    // Learning lessons.
    {"menu_membaca", SceneId::menu_membaca, lessons::create_menu_membaca},
    {"membaca", SceneId::membaca, lessons::create_membaca},
    {"pancasila", SceneId::pancasila, lessons::create_pancasila},
    {"berhitung", SceneId::berhitung, lessons::create_berhitung},
    {"belajar_penjumlahan", SceneId::belajar_penjumlahan, lessons::create_belajar_penjumlahan},
    {"perbandingan", SceneId::perbandingan, lessons::create_perbandingan},
    {"campur_warna", SceneId::campur_warna, lessons::create_campur_warna},
    {"belajar_menulis", SceneId::belajar_menulis, lessons::create_belajar_menulis},
    {"game_lo_1", SceneId::game_lo_1, game_lo_1::createScene},
    {"belanja_buah", SceneId::belanja_buah, belanja_buah::createScene},
    {"menu_bahasa_arab", SceneId::menu_bahasa_arab, lessons::create_menu_bahasa_arab},
    {"belajar_b_arab", SceneId::belajar_b_arab, lessons::create_belajar_b_arab},
    {"menu_bahasa_inggris", SceneId::menu_bahasa_inggris, lessons::create_menu_bahasa_inggris},
    {"belajar_b_inggris", SceneId::belajar_b_inggris, lessons::create_belajar_b_inggris},
    {"belajar_tubuh_inggris", SceneId::belajar_tubuh_inggris,
     lessons::create_belajar_tubuh_inggris},
    {"belajar_kosa_kata", SceneId::belajar_kosa_kata, lessons::create_belajar_kosa_kata},
    {"drawing", SceneId::drawing, drawing::createScene},
    {"galeri", SceneId::galeri, galeri::createScene},
    {"menu_color2", SceneId::menu_color2, menu_color2::createScene},
    {"mewarnai", SceneId::mewarnai, mewarnai::createScene},
};

}  // namespace

// A view of the table itself, not a copy. The table is static, so the span and the pointers taken
// from it stay valid for as long as the program runs, and the entries come in the order written
// above.
std::span<const SceneClass> scene_classes() { return classes; }

// Compares the whole name, capitals included, so "FN_GameScene" is found and "fn_gamescene" is
// not. The result points into the static table and must not be freed; an unknown name gives null,
// which the caller has to check.
const SceneClass* find_scene_class(std::string_view name) {
    for (const SceneClass& c : classes)
        if (c.name == name) return &c;
    return nullptr;
}

// Each call runs the entry's maker again, so opening a scene a second time builds it afresh. An id
// without a line in the table gives null, so a new SceneId needs its entry there before the shell
// can open it.
engine::Ptr<engine::Scene> create_scene(SceneId id) {
    for (const SceneClass& c : classes)
        if (c.id == id) return c.create();
    return nullptr;
}

namespace {
void connect() {
    static bool done = false;
    // Both ways into the program call this, and boot may be called more than once. Without the
    // flag each call would add another frame hook, and the host's messages would be delivered
    // several times a frame.
    if (done) return;
    done = true;
    // Must be set before the first scene is built, since layers place their nodes from the visible
    // area as they are initialised.
    engine::stage().set_design_size({1610, 1023});
    // A text whose font lacks a letter takes it from these: Andika covers the Latin letters
    // with their accents, Scheherazade New the Arabic with every Quranic mark.
    engine::set_fallback_fonts({"font/jnd.ttf", "font/arab.ttf"});
    // Handing over a function lets the shell open scenes by id without knowing the headers of the
    // games and lessons; only this file includes them all.
    shell::set_scene_factory(create_scene);
    // The frame's time is ignored; messages from the host are handed over once in each frame,
    // whatever its length.
    engine::stage().add_frame_hook([](double) { shell::deliver_host_messages(); });
}
}  // namespace

bool boot() {
    // Comes first because building the opening scene already relies on the design size and the
    // fonts set there.
    connect();
    auto first = create_scene(SceneId::opening);
    // The new scene is made before the stage is ended, so if that fails the function returns false
    // and whatever was running is left as it was.
    if (!first) return false;
    // The old run is ended before the new scene starts. The order matters when boot is called
    // again while a scene is already showing.
    engine::stage().end();
    engine::stage().run(first);
    return true;
}

// Sets up what a scene may need when it is opened without going through the opening, hub and menu
// scenes first. It starts no scene itself: the caller still has to create one and run it.
void prepare_direct_open() {
    connect();
    shell::seed_at_hub_entry();
    shell::seed_at_menu_entry();
    engine::store().set_bool("assets_tersedia", true);
    // The splash scene's globals get the address of the engine's store, not a copy, so whatever is
    // read or written through this pointer is in the same store as the flag set just above.
    splash::Globals::local_data_splash = &engine::store();
}

// Takes off all slashes at the end before the check, so an address ending in three of them is kept
// without any, and one made only of slashes is checked as an empty text. The view is passed by
// value, so the caller's own text does not change.
bool use_shop_server(std::string_view address) {
    while (address.ends_with('/')) address.remove_suffix(1);
    // A refused address returns before anything is stored, so the server set earlier stays in use.
    if (!shell::is_web_address(address)) return false;
    // The view may point to text that is gone after this call, so the shell is given a string of
    // its own.
    shell::set_shop_server(std::string(address));
    return true;
}

// The answer is set_global_field's own; neither the name nor the value is checked here first.
bool set_field(std::string_view name, int value) { return varezozu::set_global_field(name, value); }

// Takes the place of the platform's side when the shell calls out to it. Two methods get an
// answer; any other is traced, if tracing is on, and otherwise has no effect. The second argument
// is not used.
void StandInHost::call(const char* method, const char*, const char* text) {
    // `method` must not be null, since a string is made from it at once. `text` may be null, and
    // the trace then holds the method alone; otherwise the two are parted by a tab.
    std::string m = method;
    if (trace_) engine::trace("host", text ? m + '\t' + text : m);
    // The answers are direct calls into the shell, so they run before this function returns and
    // the shell's handler may be entered while the code that made the request is still at work.
    if (m == "call_getversiapp")
        shell::on_getversiapp(app_version);
    else if (m == "initPadOnDemand")
        shell::report_installed_pack(pack_.string());
}

}  // namespace app
