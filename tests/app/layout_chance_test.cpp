// The layout check must not hang on luck: what a game draws by chance (which fish swims where,
// and when) is looked at under many draws, and at every screen shape one after the other in
// one process, as the check's sizes may run.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/random.hpp"
#include "support/layout_rules.hpp"
#include "support/tour.hpp"

namespace {

class LayoutByChance : public test::AppTest {};

// The fish swim in from past one edge and out past the other: one half in view is a fish to
// catch, not one cut off.
TEST_F(LayoutByChance, FishSwimAcrossTheEdgesOfEveryScreen) {
    std::set<std::string> findings;
    int fish_seen = 0;
    for (const test::ScreenSize& size : test::screen_sizes) {
        engine::stage().set_screen_size(size.width, size.height);
        for (std::uint32_t seed = 1; seed <= 4; ++seed) {
            engine::seed_random(seed);
            open(shell::SceneId::game_pancing);
            if (HasFatalFailure()) return;
            for (int look = 0; look < 40; ++look) {
                wait(0.5);
                for (const engine::ShownNode& n : engine::shown_nodes())
                    fish_seen += n.node->describe().what.starts_with("game/pancing/ikan/");
                for (const std::string& f : test::layout_findings())
                    findings.insert(std::to_string(size.width) + "x" + std::to_string(size.height) +
                                    " | " + f);
            }
        }
    }
    EXPECT_GT(fish_seen, 0) << "no fish swam by";
    for (const std::string& f : findings) ADD_FAILURE() << f;
}

}  // namespace
