// What the action-game tests share: the shown pictures under a folder, and a finger dragged
// from one point to another a frame at a time.
#pragma once

#include <string>
#include <vector>

#include "engine/inspect.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "support/app_fixture.hpp"

namespace test {

class ActionTest : public AppTest {
protected:
    struct Shown {
        std::string picture;
        engine::Rect box;
    };
    static std::vector<Shown> shown_under(std::string_view prefix) {
        std::vector<Shown> out;
        for (const auto& n : engine::shown_nodes()) {
            auto d = n.node->describe();
            if (d.kind == "picture" && d.what.substr(0, prefix.size()) == prefix)
                out.push_back({std::string(d.what), n.box});
        }
        return out;
    }
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 4) {
        engine::stage().touch_began(0, from);
        wait(1.0 / 60);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            engine::stage().touch_moved(
                0, from + engine::Vec2{(to.x - from.x) * t, (to.y - from.y) * t});
            wait(1.0 / 60);
        }
        engine::stage().touch_ended(0, to);
        wait(1.0 / 60);
    }
    // Ads active, as from the second launch on.
    static void ads_on() { engine::store().set_int("c_i_varezozu_zz", 2); }
    int log_count(std::string_view prefix) const {
        int n = 0;
        for (const auto& s : traced("log")) n += s.substr(0, prefix.size()) == prefix;
        return n;
    }
    bool host_called(std::string_view call) const {
        for (const auto& c : host.calls)
            if (c == call) return true;
        return false;
    }
    int host_count(std::string_view call) const {
        int n = 0;
        for (const auto& c : host.calls) n += c == call;
        return n;
    }
};

}  // namespace test
