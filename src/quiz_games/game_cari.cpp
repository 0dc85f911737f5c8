/*
 * A cup-and-ball game run as a loop of timed action sequences on the layer. putar_gelas() shows
 * the ball and lowers the cups, shuffle() hides it and swaps cups, and only then does tap() accept
 * a choice. A right pick raises the level and leads back to putar_gelas(); a wrong one ends in the
 * result layer. Cup movements run on the cups themselves, so stopping the layer's own actions does
 * not freeze a cup halfway.
 */
#include "quiz_games/game_cari.hpp"

#include <array>
#include <chrono>
#include <string>

#include "engine/audio.hpp"
#include "engine/random.hpp"
#include "engine/stage.hpp"
#include "kit/coins.hpp"
#include "kit/result.hpp"
#include "quiz_games/common.hpp"
#include "quiz_games/rules.hpp"
#include "shell/ads.hpp"
#include "shell/buttons.hpp"
#include "shell/effects.hpp"
#include "shell/scene.hpp"

namespace game_cari {

using namespace engine;
using namespace std::chrono_literals;
using namespace quiz_games;

namespace {

constexpr int reward = 5;
constexpr float cup_scale = 0.8f, down = 120, up = 310;  // cups' feet above the visible bottom

class Layer : public engine::Layer {
public:
    bool init() {
        Rect v = visible_area();
        origin_ = v.origin;
        add(Sprite::create("game/game_cari/bg.png"))->set_position(v.centre());
        game_ = add(engine::Layer::create());
        result_ = add(ColorLayer::create({0, 0, 0, 200}), 60);
        result_->set_visible(false);

        game_->add(shell::back_button([] { leave(); }), 10);
        hud_.build(game_, {v.centre().x, v.top() - 10}, anchor::top);
        flight_.build(this, &hud_);

        ball_ = game_->add(Sprite::create("game/game_cari/objek_0.png"));
        // Parked far below the screen until putar_gelas() puts it under a cup.
        ball_->place({0, -1000}, anchor::bottom);
        float row_x = v.centre().x;
        for (int i = 0; i < 3; ++i) {
            auto cup = shell::make_button("game/game_cari/gelas.png", [this, i] { tap(i); });
            cup->set_scale(cup_scale);
            // The cups' left edges stand 284 apart, at -416, -132 and +152 from the screen's
            // centre.
            cup->place({row_x - 416 + 284 * i, origin_.y + down}, anchor::bottom_left);
            cups_[i] = game_->add(cup);
        }

        auto panel = result_->add(Sprite::create("game/game_cari/result/bar.png"));
        panel->set_position(v.centre());
        auto menu = shell::make_button("game/game_eja/result/b_menu.png", [] { leave(); });
        menu->set_position(148, 79);
        panel->add(menu);
        auto again = shell::make_button("game/game_eja/result/b_reload.png", [] {
            kit::replay(shell::SceneId::game_cari, "mainulang-game_cari",
                        Transition::fade_down(0.5s));
        });
        again->set_position(454, 79);
        panel->add(again);

        probe_connection(this);
        putar_gelas();
        shell::on_any_key_released(this, [] { leave(); });
        return true;
    }

private:
    // Cups are placed by their left edge, so half a width is added to reach the middle.
    float ball_x(int cup) const { return cups_[cup]->position().x + cups_[cup]->width() / 2 - 20; }

    // Adds one step that moves all three cups to a height. Their x is read when the step runs, not
    // when the sequence is built, so each cup keeps the place it has by then.
    void all_cups(float foot, std::vector<ActionPtr>& steps) {
        steps.push_back(call([this, foot] {
            for (Button* c : cups_) c->run(move_to({c->position().x, origin_.y + foot}, 0.5s));
        }));
    }

    // One turn: show the ball, bring the cups down, then shuffle.
    void putar_gelas() {
        // This is an index into cups_, not a place on the table. Swaps move the buttons but leave
        // the array's order alone, so the index stays right through any shuffle.
        ball_cup_ = random_int(0, 2);
        ball_->set_visible(true);
        ball_->set_position(ball_x(ball_cup_), origin_.y + down);
        ball_->set_picture("game/game_cari/objek_" + std::to_string(random_int(0, 2)) + ".png");
        for (Button* c : cups_) c->run(move_to({c->position().x, origin_.y + up}, 0.5s));
        stop_all_actions();
        // Of these 2 s, the cups take 0.5 to rise, which leaves 1.5 to see the ball.
        std::vector<ActionPtr> steps{delay(2s)};
        all_cups(down, steps);
        // Slightly longer than the 0.5 s descent, so the ball is hidden only after the cups are
        // down.
        steps.push_back(delay(0.6s));
        steps.push_back(call([this] { shuffle(); }));
        run(sequence(steps));
    }

    void shuffle() {
        ball_->set_visible(false);
        stop_all_actions();
        // level_ is the upper bound: the first turn has one swap, and later turns may have more.
        int swaps = random_int(1, level_);
        // Each swap moves for 0.5 s and the next starts after 0.7 s. A shorter wait would let
        // swap() read positions in mid-move, and the cups would drift off their three places.
        run(sequence(repeat(sequence(call([this] { swap(); }), delay(0.7s)), swaps),
                     call([this] { taps_allowed_ = true; })));
    }

    void swap() {
        auto [first, second] = draw_swap();
        Button* a = cups_[first];
        Button* b = cups_[second];
        // Both positions are taken before either cup moves, since each needs the other's starting
        // x.
        Vec2 pa = a->position(), pb = b->position();
        a->run(move_to({pb.x, pa.y}, 0.5s));
        b->run(move_to({pa.x, pb.y}, 0.5s));
    }

    void tap(int i) {
        if (!taps_allowed_) return;
        // Cleared on the first tap, so one cup is chosen per turn. It is set again only when the
        // next shuffle ends, and after a wrong pick it stays off.
        taps_allowed_ = false;
        Button* cup = cups_[i];
        cup->run(move_to({cup->position().x, origin_.y + up}, 0.5s));
        stop_all_actions();
        if (i != ball_cup_) {
            // The 2 s wait lets the lifted cup show that nothing is under it before the result
            // covers the game.
            run(sequence(delay(2s), call([this] {
                             shell::interstitial();
                             game_->set_visible(false);
                             result_->set_visible(true);
                         })));
            sound().play("sfx/warning.mp3", false, 1.0f);
            sound().play("sfx/lose_0.mp3", false, 1.0f);
            return;
        }
        ++level_;
        ball_->set_visible(true);
        // The ball stayed where the turn began while its cup travelled, so it is moved under the
        // cup's present place before it is seen.
        ball_->set_position(ball_x(i), ball_->position().y);
        // The lifted cup stays up until 1.5 s, all cups are down by 2.0 s, and the next turn
        // starts at 2.1 s.
        std::vector<ActionPtr> steps{delay(1.5s)};
        all_cups(down, steps);
        steps.push_back(delay(0.6s));
        steps.push_back(call([this] { putar_gelas(); }));
        run(sequence(steps));
        sound().play("sfx/cring.mp3", false, 1.0f);
        shell::sun_burst(this, ball_->position() + Vec2{0, 80});
        flight_.fly({cup->position().x + cup->width() / 2, cup->position().y + 150}, reward);
        sound().play("sfx/win_" + std::to_string(random_int(0, 2)) + ".mp3", false, 1.0f);
    }

    static void leave() { shell::go_to(shell::SceneId::hp, Transition::fade(0.5s)); }

    Vec2 origin_;
    int level_ = 1, ball_cup_ = 0;
    bool taps_allowed_ = false;
    Node* game_ = nullptr;
    Node* result_ = nullptr;
    Sprite* ball_ = nullptr;
    // Fixed order from creation; after a shuffle, cups_[0] need not be the leftmost.
    std::array<Button*, 3> cups_{};
    kit::CoinHud hud_;
    kit::RewardFlight flight_;
};

}  // namespace

Ptr<Scene> createScene() { return shell::make_layer_scene<Layer>("game_cari"); }

}  // namespace game_cari
