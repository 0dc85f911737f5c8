// How the scenes show the pictures the packer draws words into, so that those words can be
// held to a size a child can read. Each scale is the smallest a scene draws the picture at,
// read off the layout check's walk at 1280x720 where it shows them (the check holds every
// picture it shows to its entry), and from the scene's code where the walk does not reach.
#pragma once

#include <string_view>

namespace test {

// The smallest text a child or parent is asked to read, in screen pixels at 1280x720.
constexpr float smallest_text_px = 18;

// A picture, or the pictures right in a folder when it ends in '/', and the smallest scale a
// scene draws them at (design points per picture pixel); 0 for letters that are a button's
// emblem, not read. Iqro pages are sprite sheets, named by the sheet: each item is shown at
// 2.5 times its size.
struct WordPicture {
    std::string_view path;
    float scale;
};

inline constexpr WordPicture word_pictures[] = {
    {"anggota_tubuh/badan/", 1},
    {"anggota_tubuh/badan/name/", 1},
    {"anggota_tubuh/kaki/", 1},
    {"anggota_tubuh/kaki/name/", 1},
    {"anggota_tubuh/kepala/", 1},
    {"anggota_tubuh/kepala/name/", 1},
    {"angka/belajar/name/", 1},
    {"angka/belajar/objek/", 0.74f},
    {"asmaul_husna/arab/", 0.4f},
    {"asmaul_husna/arti_indo/", 0.9f},
    {"asmaul_husna/latin/", 0.9f},
    {"asset_piano/all/belajar/stage_lagu/", 1},
    {"asset_piano/all/piano/icon_latar/", 1},
    {"asset_piano/all/piano/icon_skin/", 1},
    {"asset_piano/id/belajar/notif/", 1},
    {"asset_piano/id/main_bebas/notif/", 1},
    {"b_inggris/stage/", 1},
    {"bahasa_arab/objek/belajar_8.png", 0.8f},  // the numbers, on the card at 0.8
    {"bahasa_arab/stage/", 1},
    {"benda/belajar/name/", 1},
    {"bentuk/name/", 1},
    {"buah/belajar/name/", 1},
    {"dinosaurus/belajar/name/", 1},
    {"doa_doa/stage/", 1},
    {"doa_doa/t/", 1},
    {"drawing/", 1},
    {"drawing/quit/", 1},
    {"elektronik/belajar/name/", 1},
    {"galeri/", 1},
    {"galeri/notif/", 1},
    {"game/belanja_buah/", 1},
    {"game/game_eja/huruf_kecil/", 1},
    {"game/game_eskrim/stage/", 1},
    {"game/mtk/0/number/", 0.9f},
    {"game/ui/b_asal/", 1},
    {"hadis/belajar/name/", 1},
    {"hadis/belajar/stage/", 1},
    {"hadis/belajar/text/arab/", 1},
    {"hadis/belajar/text/arti/", 1},
    {"hadis/belajar/text/hr/", 1},
    {"hadis/belajar/text/latin/", 1},
    {"hewan/belajar/name/", 1},
    {"hijaiyah/", 1},
    {"hijaiyah/belajar/objek/", 0.65f},
    {"hijaiyah/belajar/objek/papan/", 1},
    {"hp/b_belajar/", 0.9f},
    {"hp/b_bermain/", 0.9f},
    {"hp/b_lagu_anak/", 0.9f},
    {"hp/b_mengaji/", 0.9f},
    {"hp/b_mengenal/", 0.9f},
    {"hp/exit/", 1},
    {"hp/ortu/setting/", 1},
    {"iqro/0/", 2.5f},
    {"iqro/1/", 2.5f},
    {"iqro/2/", 2.5f},
    {"iqro/stage/", 1},
    {"juz_amma/stage_belajar/", 1},
    {"keluarga/belajar/name/", 1},
    {"lagu_anak/abc/", 1},
    {"lagu_anak/abc/lirik/", 1},
    {"lagu_anak/balonku_ada_lima/", 1},
    {"lagu_anak/balonku_ada_lima/lirik/", 1},
    {"lagu_anak/bangun_pagi/", 1},
    {"lagu_anak/bangun_pagi/lirik/", 1},
    {"lagu_anak/burung_kakak_tua/", 1},
    {"lagu_anak/burung_kakak_tua/lirik/", 1},
    {"lagu_anak/cicak_didinding/", 1},
    {"lagu_anak/cicak_didinding/lirik/", 1},
    {"lagu_anak/dua_mata_saya/", 1},
    {"lagu_anak/dua_mata_saya/lirik/", 1},
    {"lagu_anak/file_anim/abc/", 1},
    {"lagu_anak/file_anim/balonku/", 1},
    {"lagu_anak/file_anim/bangun_pagi/", 1},
    {"lagu_anak/file_anim/cicak/", 1},
    {"lagu_anak/naik_becak/", 1},
    {"lagu_anak/naik_becak/lirik/", 1},
    {"lagu_anak/naik_delman/", 1},
    {"lagu_anak/naik_delman/lirik/", 1},
    {"lagu_anak/naik_kereta/", 1},
    {"lagu_anak/naik_kereta/lirik/", 1},
    {"lagu_anak/notif/", 1},
    {"lagu_anak/pelangi_pelangi/", 1},
    {"lagu_anak/pelangi_pelangi/lirik/", 1},
    {"lagu_anak/tekotek/", 1},
    {"lagu_anak/tekotek/lirik/", 1},
    {"lagu_anak/topi_saya_bundar/", 1},
    {"lagu_anak/topi_saya_bundar/lirik/", 1},
    {"malaikat/belajar/", 1},
    {"membaca/", 1},
    {"membaca/stage/", 1},
    {"menguji/icon_win_lose/", 1},
    {"menu/", 1},
    {"menulis/menu/", 1},
    {"menulis/menu/btn/0/", 1},
    {"menulis/menu/btn/1/", 1},
    {"menulis/menu/btn/2/", 1},
    {"mewarnai/lain_lain/", 1},
    {"multi_tombol/ui_mengaji/", 1},
    {"multi_tombol/ui_mengenal/", 1},
    {"multi_tombol/ui_mengenal/b_eja.png", 0},
    {"nabi/belajar/", 1},
    {"opening/", 1},
    {"pancasila/belajar/objek/", 1},
    {"penjumlahan/main/b_atur_angka.png", 0},  // "123" on the numbers button: an emblem
    {"penjumlahan/main/set/", 1},
    {"perbandingan/", 1},
    {"quran/stage/", 1},
    {"rukun_iman/belajar/", 1},
    {"rukun_islam/belajar/", 1},
    {"sayur/belajar/name/", 1},
    {"sholat/stage/", 1},
    {"silsilah_nabi/belajar/objek/", 1},
    {"splash_paud/", 1},
    {"tata_surya/belajar/name/", 1},
    {"transportasi/belajar/name/", 1},
    {"varezozu/belajar/", 0.9f},
    {"varezozu/bermain/", 0.9f},
    {"varezozu/lagu/", 0.9f},
    {"varezozu/mengaji/", 0.9f},
    {"varezozu/mengenal/", 0.9f},
    {"varezozu/selection/", 1},
    {"varezozu/selection/notif/", 1},
    {"varezozu/shop/", 1},
    {"varezozu/shop/item_anak/", 1},
    {"warna/name/", 1},
    {"wudhu/", 1},
};

// The entry for `path`: its own, else its folder's.
inline const WordPicture* word_picture(std::string_view path) {
    const std::string_view folder = path.substr(0, path.rfind('/') + 1);
    const WordPicture* found = nullptr;
    for (const WordPicture& w : word_pictures) {
        if (w.path == path) return &w;
        if (w.path == folder) found = &w;
    }
    return found;
}

}  // namespace test
