// Scenes that show words drawn at random from a table: the table's longest entry, how to ask
// for it (the globals a menu would set), and whether the screen shows it now. A check plays
// such a scene under one seed after another until the longest shows, and looks at it there.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "catalog/prayers.hpp"
#include "catalog/quiz_games.hpp"
#include "catalog/word_forms.hpp"
#include "engine/inspect.hpp"
#include "quiz_games/matching_items.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "support/app_fixture.hpp"

namespace test {

struct LongestWord {
    shell::SceneId scene;
    std::string name;               // the scene class
    std::string longest;            // the entry, as the scene shows it
    std::function<void()> ask;      // the globals that make the scene draw from the table
    std::function<bool()> showing;  // whether it shows the entry now
};

inline bool shows_text(const std::string& text) {
    auto shown = engine::shown_nodes();
    return engine::find_shown(shown, text) != nullptr;
}

// `lines` is the trace the scenes log into.
inline std::vector<LongestWord> longest_words(const std::vector<TraceLine>& lines) {
    std::vector<LongestWord> out;
    auto longer = [](const std::string& a, const std::string& b) { return a.size() < b.size(); };

    // The prayer quiz: three prayers' names on plates.
    std::string prayer;
    for (const catalog::Prayer& p : catalog::prayers)
        prayer = std::max(prayer, catalog::display_form(p.name), longer);
    out.push_back({shell::SceneId::tebak_doa, "tebak_doa", prayer, [] {},
                   [prayer] { return shows_text(prayer); }});

    // The matching game: two item names of one material on plates.
    int material = 0;
    std::string item;
    for (size_t m = 0; m < catalog::matching_materials.size(); ++m) {
        const auto& mm = catalog::matching_materials[m];
        for (const auto& i : quiz_games::read_matching_items(mm.folder, mm.items))
            if (i.name.size() > item.size()) {
                item = i.name;
                material = static_cast<int>(m);
            }
    }
    out.push_back({shell::SceneId::game_pasang, "game_pasang", item,
                   [material] {
                       varezozu::Globals::dari_mana = 1;
                       varezozu::Globals::jenis_materi_uji = material;
                   },
                   [item] { return shows_text(item); }});

    // The spelling game: a word of the whole list, each letter a button, as long as the row
    // takes; any word of the most letters will do. The word drawn last is logged.
    size_t most = 0;
    for (const catalog::SpellingWord& w : catalog::spelling_words)
        if (static_cast<int>(w.word.size()) < catalog::spelling_too_long)
            most = std::max(most, w.word.size());
    out.push_back({shell::SceneId::game_eja, "game_eja",
                   "a word of " + std::to_string(most) + " letters",
                   [] { varezozu::Globals::dari_mana = 0; },
                   [&lines, most] {
                       const std::string drawn = "random_jenis_objek ";
                       for (auto l = lines.rbegin(); l != lines.rend(); ++l)
                           if (l->kind == "log" && l->text.starts_with(drawn)) {
                               const size_t i = std::stoul(l->text.substr(drawn.size()));
                               return i < catalog::spelling_words.size() &&
                                      catalog::spelling_words[i].word.size() == most;
                           }
                       return false;
                   }});
    return out;
}

}  // namespace test
