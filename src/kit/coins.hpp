// The games' coins: the coin bar with the wallet's count, and the coin that flies from a right
// answer to the bar, pays when it lands and bursts into sparkles.
#pragma once

#include <functional>

#include "engine/label.hpp"
#include "engine/sprite.hpp"

namespace kit {

class CoinHud {
public:
    // The bar "game/ui/bar_coin.png" in `parent` at `at` with `anchor`, showing "coin".
    void build(engine::Node* parent, engine::Vec2 at, engine::Vec2 anchor);
    // The bar at the visible top left, 10 in from both edges. Counted from the visible edge
    // and not from the design's, so that on a narrow screen it leaves room for what follows.
    void build_top_left(engine::Node* parent);
    void refresh();
    [[nodiscard]] engine::Sprite* bar() const { return bar_; }
    [[nodiscard]] engine::Label* label() const { return label_; }

private:
    engine::Sprite* bar_ = nullptr;
    engine::Label* label_ = nullptr;
};

class RewardFlight {
public:
    // The flying coin lives on `scene_layer`, above the play nodes, at scale 0 until it flies.
    void build(engine::Node* scene_layer, CoinHud* hud);
    // Flies from `from` (scene space) to the bar in 1.5 s and pays `reward` on landing: the
    // wallet, the label, a sun burst at the bar (shifted by dx, -50) and "sfx/coin.mp3".
    // Each flight pays once, also when a second one starts before the first has landed.
    void fly(engine::Vec2 from, int reward, float dx = 0);

    // What landing does; games name it npc_finis.
    void npc_finis(int reward, float dx);

private:
    engine::Node* layer_ = nullptr;
    engine::Sprite* coin_ = nullptr;
    CoinHud* hud_ = nullptr;
};

}  // namespace kit
