// Stand-in art for the quiz games' tests: the kit's shared pieces and the topics' pictures in
// plain colours at sizes like the real ones, so that every button can be pressed whether or
// not that art is in the pack yet. The games' own art comes from the pack.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/files.hpp"
#include "quiz_games/rules.hpp"
#include "support/pictures.hpp"

namespace test {

inline void add_quiz_stand_ins() {
    static bool done = false;
    if (done) return;
    done = true;
    auto folder = process_folder("lirasena-quiz-art");
    std::vector<PictureSize> art = {
        {"game/ui/bar_coin.png", 300, 90},
        {"game/ui/coin_run.png", 80, 80},
        {"menguji/icon_win_lose/0.png", 300, 300},
        {"menguji/icon_win_lose/1.png", 300, 300},
        {"menguji/icon_win_lose/2.png", 300, 300},
        {"menguji/icon_win_lose/3.png", 300, 300},
        {"menguji/icon_win_lose/4.png", 300, 300},
        {"menguji/icon_win_lose/slh.png", 300, 300},
        {"game/game_eja/result/b_menu.png", 130, 130},
        {"game/game_eja/result/b_reload.png", 130, 130},
        {"game/memory/result/bar.png", 640, 480},
        {"game/memory/result/b_kembali.png", 130, 130},
        {"multi_tombol/b_back.png", 120, 128},
        {"multi_tombol/ui_mengenal/b_sound.png", 100, 107},
    };
    for (size_t s = 0; s < quiz_games::subjects.size(); ++s)
        for (int n = 0; n <= quiz_games::subjects[s].max_picture; ++n)
            for (bool big : {false, true}) {
                if (big && s != quiz_games::letters_subject) continue;
                art.push_back({quiz_games::quiz_picture(int(s), n, big), 40, 40});
            }
    make_pictures(folder, art);
    engine::files().add_search_path(folder);
}

}  // namespace test
