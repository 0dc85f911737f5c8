// The game frame's pieces on their own: a best score is only ever raised, and stars pop a
// second apart, each with its burst and its sound.
#include "action_games/game_frame.hpp"

#include <gtest/gtest.h>

#include "action_support.hpp"
#include "engine/particles.hpp"
#include "engine/sprite.hpp"
#include "engine/store.hpp"

namespace {

using shell::SceneId;

class GameFrame : public test::ActionTest {};

// The return value tells whether the score was written. The comparison is strict, so an equal
// score leaves the store alone, and so does a first score of 0 where no best was stored.
TEST_F(GameFrame, ABestScoreIsOnlyRaised) {
    engine::store().set_int("BestScoreLR", 5);
    EXPECT_FALSE(action_games::keep_best("BestScoreLR", 4));
    EXPECT_FALSE(action_games::keep_best("BestScoreLR", 5)) << "an equal score is not written";
    EXPECT_EQ(engine::store().get_int("BestScoreLR"), 5);
    EXPECT_TRUE(action_games::keep_best("BestScoreLR", 6));
    EXPECT_EQ(engine::store().get_int("BestScoreLR"), 6);
    EXPECT_FALSE(action_games::keep_best("BestScoreFN", 0)) << "0 beats nothing";
}

TEST_F(GameFrame, ThreeStarsPopASecondApart) {
    open(SceneId::hp);
    engine::Node* layer = engine::stage().scene();
    // Plain pointers, good for as long as the layer holds the sprites. Each star starts at scale
    // 0, so reaching 1 is the sign that it popped.
    std::array<engine::Sprite*, 3> full{};
    for (int i = 0; i < 3; ++i) {
        auto star = engine::Sprite::create("game/game_3_match/result/b_1.png");
        star->set_position({400.0f + 200 * i, 500});
        star->set_scale(0);
        full[static_cast<size_t>(i)] = layer->add(star, 50);
    }
    action_games::StarPop pop;
    lines.clear();
    pop.run(layer, full, 3);
    auto cring = [this] {
        int n = 0;
        for (const auto& s : traced("sound")) n += s == "sfx/cring.mp3";
        return n;
    };
    // The cast gives null for the stars, so just the particle systems placed directly on the layer
    // are counted.
    auto bursts = [layer] {
        int n = 0;
        for (const auto& c : layer->children())
            n += dynamic_cast<engine::ParticleSystem*>(c.get()) != nullptr;
        return n;
    };
    // The first star pops on the first frame, without a second's delay. The waits then add up to
    // about 0.62 s (one star full, the next still at 0), 1.12 s (two popped), 2.12 s (three) and
    // 4.12 s (still three).
    wait(1.0 / 60);
    EXPECT_EQ(pop.popped(), 1);
    EXPECT_EQ(cring(), 1);
    EXPECT_EQ(bursts(), 1);
    wait(0.6);
    EXPECT_EQ(full[0]->scale(), 1);
    EXPECT_EQ(full[1]->scale(), 0);
    wait(0.5);
    EXPECT_EQ(pop.popped(), 2);
    wait(1);
    EXPECT_EQ(pop.popped(), 3);
    EXPECT_EQ(cring(), 3);
    wait(2);
    EXPECT_EQ(pop.popped(), 3) << "no fourth pop";
    EXPECT_EQ(full[2]->scale(), 1);
}

}  // namespace
