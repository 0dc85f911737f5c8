// The variants a scene class takes from its globals: a theme, a level set, a topic, a material,
// a mode, an entry picked before it opens. The tour opens each class once, as its menu or
// picker leaves the globals, so a check that looks at every screen also opens each of these,
// written as the driver's `open CLASS FIELD=N ...`.
//
// Left at one of their kind, as they only swap pictures of one size in the same places: the
// picture quiz's subjects in themes other than the first (each theme is here with its drawn
// subjects), the sound and picture puzzles' topics beyond two, and the drawings of the
// colouring book beyond its first, its largest and its last.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "catalog/arabic_words.hpp"
#include "catalog/colouring.hpp"
#include "catalog/english_words.hpp"
#include "catalog/guides.hpp"
#include "catalog/iqro.hpp"
#include "catalog/quiz_games.hpp"
#include "catalog/reading.hpp"
#include "shell/gacha.hpp"
#include "shell/globals.hpp"

namespace test {

struct Variant {
    std::string scene;   // the scene class
    std::string fields;  // "FIELD=N ...", set before it opens
    // As the driver writes it.
    [[nodiscard]] std::string line() const { return "open " + scene + " " + fields; }
    // Sets the fields; false for a name that is no field.
    [[nodiscard]] bool apply() const {
        size_t at = 0;
        while (at < fields.size()) {
            size_t end = fields.find(' ', at);
            if (end == std::string::npos) end = fields.size();
            const std::string pair = fields.substr(at, end - at);
            const size_t eq = pair.find('=');
            if (eq == std::string::npos) return false;
            if (!varezozu::set_global_field(pair.substr(0, eq), std::stoi(pair.substr(eq + 1))))
                return false;
            at = end + 1;
        }
        return true;
    }
};

// One line a kind of variant: the class, the fields it keeps, the field that varies and its
// values from `first` to `last`.
struct VariantRow {
    const char* scene;
    const char* fixed;
    const char* field;
    int first, last;
};

inline std::vector<Variant> variants() {
    const int arabic = static_cast<int>(catalog::arabic_categories.size());
    const int matching = static_cast<int>(catalog::matching_materials.size());
    const int memory = static_cast<int>(catalog::memory_materials.size());
    const int adzan = static_cast<int>(catalog::adzan_texts.size());
    const int capsules = static_cast<int>(shell::capsules.size());
    const int drawings = static_cast<int>(catalog::colouring_regions.size());
    int largest = 0;
    for (int i = 0; i < drawings; ++i)
        if (catalog::colouring_regions[size_t(i)] > catalog::colouring_regions[size_t(largest)])
            largest = i;
    const VariantRow rows[] = {
        // The picture quiz: each theme (its vehicle, its track, its slots), and from a topic
        // each subject, the letters large or small.
        {"menguji", "dari_mana=0", "select_jenis_menguji", 0, 7},
        {"menguji", "dari_mana=1 select_jenis_menguji=0", "jenis_materi_uji", 0, 10},
        // The matching and memory games from a topic: each material, its own names and cards.
        {"game_pasang", "dari_mana=1", "jenis_materi_uji", 0, matching - 1},
        {"game_memory", "dari_mana=1", "jenis_materi_uji", 0, memory - 1},
        // The spelling game drawing from each topic's words.
        {"game_eja", "", "dari_mana", 1, 16},
        {"game_puzzle_gambar", "", "dari_mana", 1, 2},
        {"game_puzzle_suara", "", "dari_mana", 1, 2},
        // The sums: adding and taking away.
        {"game_mtk", "", "select_jenis_menguji", 20, 21},
        {"belajar_penjumlahan", "", "select_menu_belajar", 5, 5},
        // The lessons' topics.
        {"belajar_b_arab", "", "select_menu_belajar_b_arab", 0, arabic - 1},
        {"belajar_b_inggris", "", "select_menu_belajar_b_inggris", 0,
         catalog::english_categories - 1},
        {"membaca", "", "select_menu_membaca", 0, catalog::reading_categories - 1},
        // The readers: every surah, every call to prayer, every volume.
        {"quran", "", "select_menu_belajar", 0, 113},
        {"juz_amma", "", "select_menu_ja_belajar", 0, 14},
        {"adzan", "", "menu_adzan_ke", 0, adzan - 1},
        {"menu_iqro", "", "iqro_ke", 1, catalog::iqro_volumes},
        {"iqro", "halaman_iqro_ke=0", "iqro_ke", 1, catalog::iqro_volumes},
        // The gallery of drawings and of coloured pictures; the capsules.
        {"galeri", "", "in_galeri", 0, 1},
        {"open_gacha", "", "jenis_gacha_yg_diopen", 0, capsules - 1},
        {"mewarnai", "", "mewarnai_di_pilih", 0, 0},
        {"mewarnai", "", "mewarnai_di_pilih", largest, largest},
        {"mewarnai", "", "mewarnai_di_pilih", drawings - 1, drawings - 1},
    };
    std::vector<Variant> out;
    for (const VariantRow& r : rows)
        for (int n = r.first; n <= r.last; ++n) {
            std::string fields = r.fixed;
            if (!fields.empty()) fields += ' ';
            fields += std::string(r.field) + "=" + std::to_string(n);
            out.push_back({r.scene, fields});
        }
    return out;
}

}  // namespace test
