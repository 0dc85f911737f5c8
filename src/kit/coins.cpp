/*
 * Keeps a coin bar in step with the wallet and plays out the payment of a reward. The label is a
 * copy of the wallet's count taken in refresh, so a change to the wallet shows only after that
 * call. A flight needs the bar and its own coin built first; fly then moves the coin, and
 * npc_finis credits the wallet when that move ends.
 */
#include "kit/coins.hpp"

#include <chrono>
#include <string>

#include "engine/audio.hpp"
#include "engine/stage.hpp"
#include "shell/effects.hpp"
#include "shell/wallet.hpp"

namespace kit {

using namespace engine;
using namespace std::chrono_literals;

void CoinHud::build(Node* parent, Vec2 at, Vec2 anchor_point) {
    auto bar = Sprite::create("game/ui/bar_coin.png");
    bar->place(at, anchor_point);
    bar_ = parent->add(bar);
    auto label = Label::create("9999999", "font/notif.ttf", 48);
    label->set_text_color(Color::black());
    label->set_line_height(50);
    label->set_align(HAlign::left);
    label->place({100, bar_->height() / 2 + 5}, {0, 0.5f});
    label_ = bar_->add(label);
    refresh();
}

void CoinHud::build_top_left(Node* parent) {
    const Rect v = visible_area();
    build(parent, {}, anchor::top);
    // The anchor is the middle of the top edge: a bar 200 wide gets x = left + 110, which puts its
    // left edge at left + 10.
    bar_->set_position(v.left() + bar_->width() / 2 + 10, v.top() - 10);
}

void CoinHud::refresh() {
    if (label_) label_->set_text(std::to_string(shell::coins()));
}

void RewardFlight::build(Node* scene_layer, CoinHud* hud) {
    layer_ = scene_layer;
    hud_ = hud;
    auto coin = Sprite::create("game/ui/coin_run.png");
    coin->set_position(visible_area().centre());
    coin->set_scale(0);
    coin_ = scene_layer->add(coin, 50);
}

void RewardFlight::fly(Vec2 from, int reward, float dx) {
    if (!coin_ || !hud_ || !hud_->bar()) return;
    // The bar and the coin may have different parents, so the bar's place goes through world
    // space.
    Vec2 bar = hud_->bar()->parent()->to_world_space(hud_->bar()->position());
    Vec2 target = layer_->to_node_space(bar) - Vec2{50, 20};
    coin_->set_scale(1);
    coin_->set_position(layer_->to_node_space(from));
    coin_->run(sequence(move_to(target, 1.5s, Ease::back_in),
                        call([this, reward, dx] { npc_finis(reward, dx); })));
}

void RewardFlight::npc_finis(int reward, float dx) {
    Vec2 bar =
        layer_->to_node_space(hud_->bar()->parent()->to_world_space(hud_->bar()->position()));
    shell::sun_burst(layer_, bar + Vec2{dx, -50});
    shell::add_coins(reward);
    hud_->refresh();
    sound().play("sfx/coin.mp3", false, 1.0f);
    coin_->set_scale(0);
}

}  // namespace kit
