// Playing the quiz games through touches on the real pack: what the screen shows, read as a
// child sees it, and the touches that answer.
#pragma once

#include <string>
#include <vector>

#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "shell/wallet.hpp"
#include "support/app_fixture.hpp"

namespace test {

class QuizTest : public AppTest {
protected:
    // Every shown node with that picture or text, in drawing order.
    static std::vector<engine::ShownNode> all_shown(std::string_view what) {
        std::vector<engine::ShownNode> out;
        for (const auto& s : engine::shown_nodes())
            if (s.node->describe().what == what) out.push_back(s);
        return out;
    }
    // The back key, or a tap on the round back button.
    void press_back(bool key) {
        if (key)
            back_key();
        else
            tap("multi_tombol/b_back.png");
    }
    int count(std::string_view kind, std::string_view text) const {
        int n = 0;
        for (const auto& l : lines) n += l.kind == kind && l.text == text;
        return n;
    }
    int host_calls(std::string_view call) const {
        int n = 0;
        for (const auto& c : host.calls) n += c == call;
        return n;
    }
    void drag(engine::Vec2 from, engine::Vec2 to) {
        engine::stage().touch_began(0, from);
        wait(1.0 / 60);
        engine::stage().touch_moved(0, (from + to) / 2);
        wait(1.0 / 60);
        engine::stage().touch_moved(0, to);
        wait(1.0 / 60);
        engine::stage().touch_ended(0, to);
        wait(1.0 / 60);
    }
    // The stars of the result that have popped.
    int stars_shown() { return static_cast<int>(all_shown(result_star).size()); }

    static constexpr const char* result_star = "game/game_eja/result/bintang_on.png";
    static constexpr const char* result_menu = "game/game_eja/result/b_menu.png";
    // The same button in a test opened from the fruit flashcards: the fruit's symbol.
    static constexpr const char* fruit_menu = "game/ui/b_asal/1.png";
    static constexpr const char* result_replay = "game/game_eja/result/b_reload.png";
};

}  // namespace test
