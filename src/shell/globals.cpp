/*
 * Holds the process-wide fields through which scenes pass choices to each other, and writes stored
 * keys that the menu relies on. Two name tables point at the int and bool fields, and both the
 * reset and the set-by-name function work through them. The seeding functions refresh the store
 * pointer, set download flags and write first-run values behind a shared stored flag. The pack
 * folder is read back from the store and joined to the resource search paths.
 */
#include "shell/globals.hpp"

#include <string>
#include <utility>

#include "engine/files.hpp"
#include "engine/log.hpp"

namespace varezozu {

engine::Store* Globals::local_data = nullptr;
int Globals::menu_dipilih = 0;
std::array<int, 10> Globals::last_page_list_v{};
int Globals::count_ads_dapat_muncul = 0;
int Globals::minim_time_ads_muncul = 0;
bool Globals::iklan_aktif = false;
bool Globals::first_in_varezozu = false;
int Globals::dari_mana = 0;
int Globals::jenis_materi_uji = 0;
int Globals::select_jenis_menguji = 0;
int Globals::select_menu_menguji = 0;
int Globals::select_menu_belajar = 0;
int Globals::select_menu_belajar_b_arab = 0;
int Globals::select_menu_belajar_b_inggris = 0;
int Globals::select_menu_membaca = 0;
int Globals::select_menu_belajar_doa = 0;
int Globals::select_menu_belajar_hadis = 0;
int Globals::select_menu_ja_belajar = 0;
int Globals::iqro_ke = 0;
int Globals::halaman_iqro_ke = 0;
int Globals::menu_adzan_ke = 0;
int Globals::in_galeri = 0;
int Globals::mewarnai_di_pilih = 0;
int Globals::from_menu = 0;
int Globals::jenis_gacha_yg_diopen = 0;

namespace {

// The fields a script may set by name, as the driver's `open CLASS FIELD=N` does.
const std::pair<std::string_view, int*> named_ints[] = {
    {"menu_dipilih", &Globals::menu_dipilih},
    {"count_ads_dapat_muncul", &Globals::count_ads_dapat_muncul},
    {"minim_time_ads_muncul", &Globals::minim_time_ads_muncul},
    {"dari_mana", &Globals::dari_mana},
    {"jenis_materi_uji", &Globals::jenis_materi_uji},
    {"select_jenis_menguji", &Globals::select_jenis_menguji},
    {"select_menu_menguji", &Globals::select_menu_menguji},
    {"select_menu_belajar", &Globals::select_menu_belajar},
    {"select_menu_belajar_b_arab", &Globals::select_menu_belajar_b_arab},
    {"select_menu_belajar_b_inggris", &Globals::select_menu_belajar_b_inggris},
    {"select_menu_membaca", &Globals::select_menu_membaca},
    {"select_menu_belajar_doa", &Globals::select_menu_belajar_doa},
    {"select_menu_belajar_hadis", &Globals::select_menu_belajar_hadis},
    {"select_menu_ja_belajar", &Globals::select_menu_ja_belajar},
    {"iqro_ke", &Globals::iqro_ke},
    {"halaman_iqro_ke", &Globals::halaman_iqro_ke},
    {"menu_adzan_ke", &Globals::menu_adzan_ke},
    {"in_galeri", &Globals::in_galeri},
    {"mewarnai_di_pilih", &Globals::mewarnai_di_pilih},
    {"from_menu", &Globals::from_menu},
    {"jenis_gacha_yg_diopen", &Globals::jenis_gacha_yg_diopen},
};
// A new int or bool field of varezozu::Globals needs a row in one of these two tables; without it
// reset_globals would keep its old value and set_global_field would not know its name.
const std::pair<std::string_view, bool*> named_bools[] = {
    {"iklan_aktif", &Globals::iklan_aktif},
    {"first_in_varezozu", &Globals::first_in_varezozu},
};

}  // namespace

void reset_globals() {
    Globals::local_data = nullptr;
    for (auto& [name, field] : named_ints) *field = 0;
    for (auto& [name, field] : named_bools) *field = false;
    Globals::last_page_list_v.fill(0);
    // The splash fields are in no table, so each is cleared by its own line.
    splash::Globals::local_data_splash = nullptr;
    splash::Globals::persendownload = 0;
    splash::Globals::can_set_persen = false;
    splash::Globals::assetspack_in_transfer = false;
    splash::Globals::assetspack_ready = false;
    splash::Globals::sedang_transfer_assets = false;
    splash::Globals::versi_aplikasi = 0;
    splash::Globals::in_splash = false;
}

bool set_global_field(std::string_view name, int value) {
    for (auto& [n, field] : named_ints)
        if (n == name) return *field = value, true;
    // Any non-zero value stores true: 2 gives true, 0 gives false.
    for (auto& [n, field] : named_bools)
        if (n == name) return *field = value != 0, true;
    return false;
}

}  // namespace varezozu

namespace splash {

engine::Store* Globals::local_data_splash = nullptr;
// on_getpersenda writes the percentage before it raises can_set_persen, so a reader that sees the
// flag finds the number.
std::atomic<double> Globals::persendownload{0};
std::atomic<bool> Globals::can_set_persen{false};
std::atomic<bool> Globals::assetspack_in_transfer{false};
std::atomic<bool> Globals::assetspack_ready{false};
bool Globals::sedang_transfer_assets = false;
std::atomic<int> Globals::versi_aplikasi{0};
std::atomic<bool> Globals::in_splash{false};

}  // namespace splash

namespace shell {

using varezozu::Globals;

void seed_at_hub_entry() {
    engine::Store& store = engine::store();
    Globals::local_data = &store;
    Globals::minim_time_ads_muncul = 15;
    store.transaction([&] {
        // Covers tags 0 to 99 of both kinds, which includes each tag the menu tables ask for (13
        // to 38, and songs 6 to 11).
        for (int i = 0; i < 100; ++i) {
            store.set_bool("selesai_di_unduh_tag_" + std::to_string(i), true);
            store.set_bool("selesai_di_unduh_tag_lagu_" + std::to_string(i), true);
        }
        // seed_at_menu_entry tests the same flag, so this block runs at most once per store and
        // later entries keep the character chosen since.
        if (!store.get_bool("sudahpernahdibukazz")) {
            store.set_bool("sudahpernahdibukazz", true);
            store.set_int("menu_mengaji_aktif", 1);
            store.set_int("select_char", 28);
        }
        // Outside the first-run block, so a store whose flag was already set gets these two as
        // well.
        store.set_int("status_karakter_28", 1);
        store.set_int("status_karakter_29", 1);
    });
    engine::log("first_in_varezozu %i", Globals::first_in_varezozu ? 1 : 0);
    // Counts once per process, not once per hub visit, until reset_globals clears the flag.
    if (!Globals::first_in_varezozu) {
        Globals::first_in_varezozu = true;
        store.set_int("c_i_varezozu_zz", store.get_int("c_i_varezozu_zz") + 1);
        // A stored count of 0 becomes 1 and leaves ads off; the next process makes it 2 and turns
        // them on.
        Globals::iklan_aktif = store.get_int("c_i_varezozu_zz") > 1;
    }
}

void seed_first_launch_music() {
    engine::Store& store = engine::store();
    // Moving the value from 1 to 2 keeps this from running again, so music turned off later is not
    // switched back on here.
    if (store.get_int("totals_app_dibuka") == 1) {
        store.set_bool("bs_bg_zz", true);
        store.set_int("totals_app_dibuka", 2);
    }
}

void seed_at_menu_entry() {
    engine::Store& store = engine::store();
    // Tag 37 is the one the first Belajar tile needs; it is set here without relying on a hub
    // visit.
    store.set_bool("selesai_di_unduh_tag_37", true);
    Globals::local_data = &store;
    if (!store.get_bool("sudahpernahdibukazz")) {
        store.set_bool("sudahpernahdibukazz", true);
        store.set_int("menu_mengaji_aktif", 1);
    }
}

void add_pack_search_path() {
    std::string folder = engine::store().get_string("pathfile");
    if (folder.empty()) return;
    for (const auto& p : engine::files().search_paths())
        if (p == folder) return;
    engine::files().add_search_path(folder);
}

}  // namespace shell
