// The state that scenes share: navigation and run-time fields of `varezozu::Globals`, the asset
// pack and version of `splash::Globals` (written by the host's callbacks), and the seeding of
// the persisted keys at every hub and menu-page entry. Fields live for the process and start
// at zero; what survives a restart is in the store.
#pragma once

#include <array>
#include <atomic>
#include <string_view>

#include "engine/store.hpp"

namespace varezozu {

struct Globals {
    static engine::Store* local_data;
    static int menu_dipilih;  // 0 Mengenal, 1 Belajar, 2 Mengaji, 3 Bermain, 4 Lagu
    static std::array<int, 10> last_page_list_v;
    static int count_ads_dapat_muncul;
    static int minim_time_ads_muncul;
    static bool iklan_aktif;
    static bool first_in_varezozu;
    static int dari_mana;  // 0 the menu page, 1..16 a flashcard topic, 999 left
    static int jenis_materi_uji;
    static int select_jenis_menguji;
    static int select_menu_menguji;
    static int select_menu_belajar;
    static int select_menu_belajar_b_arab;
    static int select_menu_belajar_b_inggris;
    static int select_menu_membaca;
    static int select_menu_belajar_doa;
    static int select_menu_belajar_hadis;
    static int select_menu_ja_belajar;
    static int iqro_ke;
    static int halaman_iqro_ke;
    static int menu_adzan_ke;
    static int in_galeri;
    static int mewarnai_di_pilih;
    static int from_menu;
    static int jenis_gacha_yg_diopen;
};

// Every field back to its value at load (tests and the driver start from here).
void reset_globals();
// Sets an int or bool field by its name; false for a name that is not a field.
bool set_global_field(std::string_view name, int value);

}  // namespace varezozu

namespace splash {

// The host may write these from a thread of its own; each is read on the frame loop by
// exchanging its flag first, so no value is torn or lost between a read and a clear.
struct Globals {
    static engine::Store* local_data_splash;
    static std::atomic<double> persendownload;
    static std::atomic<bool> can_set_persen;
    static std::atomic<bool> assetspack_in_transfer;
    static std::atomic<bool> assetspack_ready;
    static bool sedang_transfer_assets;
    static std::atomic<int> versi_aplikasi;
    static std::atomic<bool> in_splash;
};

}  // namespace splash

namespace shell {

// Seeding at every hub entry, steps 1 to 6 (flags, first-run values, owned characters, ads).
void seed_at_hub_entry();
// The last seeding step of the hub: the first launch turns the music on.
void seed_first_launch_music();
// Seeding at every menu-page entry.
void seed_at_menu_entry();
// The pack folder the host reported, added once to the resource search paths.
void add_pack_search_path();

}  // namespace shell
