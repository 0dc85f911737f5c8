/*
 * Tables describe the tiles of the five menu categories, and one dispatcher turns a category and
 * item number into an opened scene. The item number is the position in the table, so the order of
 * rows is part of the data. With the pack installed, a tap passes the one-tap gate, is logged,
 * sets the music, reports its event, writes the global fields the scene reads, and then has its
 * download flags checked before the page turn. Without the pack, a shorter path opens just the
 * first topics or shows the download notice.
 */
#include "shell/menu_items.hpp"

#include <chrono>
#include <string>

#include "engine/audio.hpp"
#include "engine/log.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "shell/buttons.hpp"
#include "shell/globals.hpp"
#include "shell/host.hpp"

namespace shell {

using namespace std::chrono_literals;
using S = SceneId;
using M = MusicRule;

namespace {

const MenuItem mengenal[] = {
    {S::belajar_buah, "c_buah"},
    {S::belajar_sayur, "c_sayur"},
    {S::belajar_transportasi, "c_transportasi"},
    {S::belajar_hewan, "c_hewan"},
    {S::belajar_tubuh, "c_tubuh"},
    {S::belajar_benda, "c_benda"},
    {S::belajar_warna, "c_warna"},
    {S::belajar_tata_surya, "c_tatasurya"},
    {S::belajar_keluarga, "c_keluarga"},
    {S::belajar_huruf, "c_huruf"},
    {S::belajar_angka, "c_angka"},
    {S::belajar_bentuk, "c_bentuk"},
    {S::belajar_elektronik, "c_elektronik"},
    {S::belajar_profesi, "c_profesi"},
    {S::belajar_rambu, "c_rambu"},
    {S::belajar_dinosaurus, "c_dinosaurus"},
};

// The values after the event are music, banner and tag: the piano row stops the music, wants no
// banner and needs tag 34. Reordering rows changes the number stored in select_menu_belajar.
const MenuItem belajar[] = {
    {S::menu_membaca, "c_membaca", M::stop, true, 37},
    {S::berhitung, "c_berhitung"},
    {S::belajar_piano, "c_piano", M::stop, false, 34},
    {S::campur_warna, "c_campurwarna"},
    {S::belajar_penjumlahan, "c_penjumlahan"},  // the lesson reads item 4 as addition
    {S::belajar_penjumlahan, "c_pengurangan"},  // and 5 as subtraction
    {S::perbandingan, "c_perbandingan"},
    {S::pancasila, "c_pancasila", M::stop, true, 23},
    {S::menu_bahasa_arab, "c_bahasaarab", M::stop, true, 30},
    {S::menu_bahasa_inggris, "c_bahasainggris", M::stop, true, 31},
    {S::belajar_menulis, "c_menulis", M::stop, false, 35},
};

// The three iqro rows share a scene and tag 36; iqro_ke tells the scene which one was tapped.
// Their numbers start at 1 because 0 means the field is left alone.
const MenuItem mengaji[] = {
    {S::huruf_arab, "c_hijaiyah", M::stop, true, 13},
    {S::menu_doa, "c_doaharian", M::stop, true, 14},
    {S::asmaul_husna, "c_asmaulhusna", M::stop, true, 15},
    {S::menu_ja, "c_juzamma", M::stop, true, 16},
    {S::rukun_iman, "c_rukuniman", M::stop, true, 17},
    {S::rukun_islam, "c_rukunislam", M::stop, true, 18},
    {S::nama_nabi, "c_namanabi", M::stop, false, 19},
    {S::nama_malaikat, "c_namamalaikat", M::stop, false, 20},
    {S::wudhu, "c_wudhu", M::stop, true, 21},
    {S::sholat, "c_sholat", M::stop, true, 22},
    {S::silsilah_nabi, "c_silsilahnabi", M::stop, true, 24},
    {S::menu_adzan, "c_adzan", M::stop, true, 25},
    {.scene = S::menu_iqro, .event = "c_iqro1", .tag = 36, .iqro_ke = 1},
    {.scene = S::menu_iqro, .event = "c_iqro2", .tag = 36, .iqro_ke = 2},
    {.scene = S::menu_iqro, .event = "c_iqro3", .tag = 36, .iqro_ke = 3},
    {S::menu_quran, "c_quran", M::stop, true, 29},
    {S::menu_hadis, "c_hadis", M::stop, true, 32},
};

// No banner for any game; most keep the music, quieter.
constexpr MenuItem game(SceneId scene, const char* event, int dari_mana = -1, int jenis = -1) {
    // No tag is set, so flags_allow lets these through; -1 for dari_mana or jenis leaves the
    // global at its earlier value.
    return {.scene = scene,
            .event = event,
            .music = M::duck,
            .banner = false,
            .dari_mana = dari_mana,
            .select_jenis_menguji = jenis};
}

// Rows that stop the music or need a tag are spelled out, as game() offers neither. The eight
// menguji rows open one scene with select_jenis_menguji 0 to 7, and game_mtk gets 20 or 21 through
// the same field.
const MenuItem bermain[] = {
    game(S::game_eskrim, "c_eskrim"),
    game(S::game_memory, "c_memory", 0),
    game(S::game_pasang, "c_gamepasang", 0),
    game(S::game_eja, "c_gameeja", 0),
    game(S::game_pancing, "c_pancing"),
    {.scene = S::main_bebas, .event = "c_mainpiano", .music = M::stop, .banner = false, .tag = 34},
    {.scene = S::menu_color2,
     .event = "c_menggambar",
     .music = M::duck,
     .banner = false,
     .tag = 38},
    game(S::game_cari, "c_gamecari", 0),
    {.scene = S::drum, .event = "c_drum", .music = M::stop, .banner = false},
    game(S::game_papan_pramuka, "c_gamepapan"),
    {.scene = S::tebak_doa, .event = "c_tebakdoa", .music = M::duck, .banner = false, .tag = 14},
    game(S::menguji, "c_menguji-balonudara", 0, 0),
    game(S::menguji, "c_menguji-balon", 0, 1),
    game(S::menguji, "c_menguji-perahu", 0, 2),
    game(S::menguji, "c_menguji-kapalselam", 0, 3),
    game(S::menguji, "c_menguji-truk", 0, 4),
    game(S::menguji, "c_menguji-gelembung", 0, 5),
    game(S::menguji, "c_menguji-kereta", 0, 6),
    game(S::menguji, "c_menguji-bola", 0, 7),
    game(S::game_mtk, "c_bermain-penjumlahan", -1, 20),
    game(S::game_mtk, "c_bermain-pengurangan", -1, 21),
    game(S::game_perbandingan, "c_bermain-perkalian"),
    game(S::game_puzzle_suara, "c_puzzlesuara", 0),
    game(S::game_puzzle_gambar, "c_puzzlegambar", 0),
    game(S::game_memasak, "c_memasak"),
    game(S::drawing, "c_menggambar"),
    game(S::game_lo_1, "c_gameeditor"),
    game(S::FN_GameScene, "c_fruitmaster"),
    game(S::tigaMatchGameScene, "c_3match"),
    game(S::game_lion_run, "c_lionrun"),
};

constexpr MenuItem song(SceneId scene, const char* event, int song_tag = -1) {
    return {.scene = scene,
            .event = event,
            .music = M::stop_if_playing,
            .banner = false,
            .song_tag = song_tag};
}

// The first six songs need no flag; the last six use their own position as the tag, 6 to 11.
const MenuItem lagu[] = {
    song(S::lagu_balonku, "c_balonku"),
    song(S::lagu_topi_bundar, "c_topibundar"),
    song(S::lagu_burung_kakak_tua, "c_burungkakaktua"),
    song(S::lagu_pelangi, "c_pelangi"),
    song(S::lagu_naik_delman, "c_naikdelman"),
    song(S::lagu_dua_mata_saya, "c_duamatasaya"),
    song(S::lagu_abc, "c_lagu-abc", 6),
    song(S::lagu_cicak, "c_lagu-cicak", 7),
    song(S::lagu_naik_kereta, "c_naikkeretaapi", 8),
    song(S::lagu_becak, "c_naikbecak", 9),
    song(S::lagu_1234, "c_bangunpagi", 10),
    song(S::lagu_tekotek, "c_tekotek", 11),
};

// Per category: the log line and the analytics call.
struct CategoryWay {
    const char* log_line;
    void (*event)(const char*);
};
// Indexed by category number, so the rows must stay in the order of Category.
const CategoryWay ways[] = {
    {"menu %i di sentuh", log_FB_mengenal},        {"menu berlajar %i di sentuh", log_FB_belajar},
    {"menu mengaji %i di sentuh", log_FB_mengaji}, {"menu bermain %i di sentuh", log_FB_bermain},
    {"menu lagu %i di sentuh", log_FB_lagu},
};

// The first three "Mengenal" topics come with the app; everything else is in the pack.
constexpr int topics_without_pack = 3;

void apply_music(MusicRule rule) {
    bool on = engine::store().get_bool("bs_bg_zz");
    switch (rule) {
        case M::stop:
            engine::music().stop();
            break;
        case M::duck:
            if (on)
                engine::music().set_volume(0.1f);
            else
                engine::music().stop();
            break;
        case M::stop_if_playing:
            if (engine::music().playing()) engine::music().stop();
            break;
    }
}

bool flags_allow(const MenuItem& m) {
    engine::Store& s = engine::store();
    // A tag of 0 or more is a real one: 37 looks up selesai_di_unduh_tag_37. An item with both
    // tags would need both flags.
    if (m.tag >= 0 && !s.get_bool("selesai_di_unduh_tag_" + std::to_string(m.tag))) return false;
    if (m.song_tag >= 0 && !s.get_bool("selesai_di_unduh_tag_lagu_" + std::to_string(m.song_tag)))
        return false;
    return true;
}

// The page turn, then the banner; false when the scene is not there.
bool open(const MenuItem& m) {
    // go_to refuses while another change is under way or when no scene is built; the banner waits
    // for its success so that none is asked for over a page that stayed.
    if (!go_to(m.scene, engine::Transition::page_turn(1s))) return false;
    if (m.banner && varezozu::Globals::iklan_aktif) show_adsBannerBottom();
    return true;
}

}  // namespace

std::span<const MenuItem> menu_items(int category) {
    switch (category) {
        case 0:
            return mengenal;
        case 1:
            return belajar;
        case 2:
            return mengaji;
        case 3:
            return bermain;
        case 4:
            return lagu;
        // An empty span fails the range check in open_menu_item for any item, so ways is not
        // indexed with an unknown category.
        default:
            return {};
    }
}

void open_menu_item(int category, int item, bool& one_tap, PackProgress& pack) {
    using varezozu::Globals;
    auto items = menu_items(category);
    if (item < 0 || static_cast<size_t>(item) >= items.size()) return;
    const MenuItem& m = items[static_cast<size_t>(item)];
    play_click();

    if (!engine::store().get_bool("assets_tersedia")) {
        if (category != 0) return;
        // Items 0 to 2 go on; item 3 is the first to get the notice instead.
        if (item >= topics_without_pack) return pack.show_notif_download(pack.notice_type());
        // The row's own music rule is not used on this path: the topics say stop, yet here music
        // that is switched on stays at 0.2.
        if (engine::store().get_bool("bs_bg_zz"))
            engine::music().set_volume(0.2f);
        else
            engine::music().stop();
        engine::log("menu %i di sentuh", item);
        // one_tap is neither read nor cleared here; a second quick tap is turned away by go_to
        // while the stage is changing.
        open(m);
        return;
    }

    if (!one_tap) return;
    // Lowered before the work starts so that a second tap during the opening stops at the line
    // above; raised again below when nothing opens.
    one_tap = false;
    if (category == 1) Globals::select_menu_belajar = item;
    engine::log(ways[category].log_line, item);
    apply_music(m.music);
    ways[category].event(m.event);
    // Fields are written before open(), since that builds the scene at once and the scene may read
    // them then. Category 3, item 13 sets dari_mana to 0 and select_jenis_menguji to 2.
    if (m.dari_mana >= 0) Globals::dari_mana = m.dari_mana;
    if (m.select_jenis_menguji >= 0) Globals::select_jenis_menguji = m.select_jenis_menguji;
    if (m.iqro_ke) Globals::iqro_ke = m.iqro_ke;
    // Nothing opens (and the page keeps its tap) while the scene does not exist yet.
    if (!flags_allow(m) || !open(m)) one_tap = true;
}

}  // namespace shell
