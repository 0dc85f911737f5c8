/*
 * Runs the lion game as one layer: a few flags around a per-frame step. Building it sets up the
 * scenery, the score plates and the tutorial; the step and the running pose begin only in the
 * callback given to the tutorial. From then on the step moves the ground and the enemy, asks the
 * collision rules about the lion, and either ends the game or pays a point. A touch starts a jump,
 * and the flags it sets decide which collision rule applies and whether a point may be paid.
 */
#include "action_games/runner.hpp"

#include <chrono>
#include <string>

#include "action_games/game_frame.hpp"
#include "action_games/runner_rules.hpp"
#include "engine/animation.hpp"
#include "engine/audio.hpp"
#include "engine/button.hpp"
#include "engine/input.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "shell/buttons.hpp"
#include "shell/globals.hpp"
#include "shell/host.hpp"
#include "shell/scene.hpp"
#include "shell/wallet.hpp"

namespace game_lion_run {

namespace {

using namespace engine;
using namespace std::chrono_literals;

constexpr const char* lion_file = "game/lion_run/lion/lion.csb";
constexpr const char* best_key = "BestScoreLR";
constexpr float number_gap = 12;  // between a score plate and its number
// Equal to the ground's speed_, so the enemy keeps its place on the ground as both scroll;
// changing one alone makes it slide.
constexpr float enemy_speed = 1000;

// The runner's interstitial comes after the banner is hidden.
void leave_with_ad() {
    if (varezozu::Globals::iklan_aktif) {
        hide_adsBanner();
        show_ad_inter();
    }
    action_games::leave_to_menu();
}

class Layer : public engine::Layer {
public:
    bool init();

private:
    void initNodes();
    void initHuds();
    void step(float dt);
    void jump();
    void land();
    void play(const char* animation, bool loop = true);
    void gameOver();
    // The lion's centre while it stands, 131 below the enemy's top edge. Its bottom edge is 92
    // lower, 223 below that top, so a jump must lift it more than 103 to clear the enemy near its
    // front and more than 167 further in.
    [[nodiscard]] float ground_y() const { return visible_area().top() - 485 - 131; }

    Sprite* ground_[2] = {};
    Sprite* enemy_ = nullptr;
    AnimatedNode* lion_ = nullptr;
    Label* score_label_ = nullptr;
    int score_ = 0;
    // jumping_ picks between the ground test and the air test and blocks a second jump. may_score_
    // is raised by a jump and lowered by the point or the landing, so one jump pays at most once.
    bool game_over_ = false, jumping_ = false, may_score_ = false;
    float speed_ = 1000;
    action_games::Tutorial tutorial_;
    action_games::GameOverPanel panel_;
    float hud_bottom_ = 0;  // the foot of the score plates
};

bool Layer::init() {
    initNodes();
    initHuds();
    on_touches({.began = claim_all([this](const Touch&) { jump(); })});
    tutorial_.build(this,
                    {.z = 10,
                     .animation = "game/lion_run/tutor/tutor_lion.csb",
                     .narration = "sfx/voice/narasi_lion.mp3"},
                    [this] {
                        // The step is registered here and not straight away in init, so the ground
                        // and the enemy stand still until the tutorial calls back.
                        on_update([this](float dt) { step(dt); });
                        play("Lari");
                    });
    // A key leaves even during the tutorial or after the game is over, when the back button does
    // nothing.
    shell::on_any_key_released(this, [] {
        sound().stop_all();
        leave_with_ad();
    });
    return true;
}

void Layer::initNodes() {
    const Rect v = visible_area();
    for (int i = 0; i < 2; ++i) {
        auto g = Sprite::create("game/lion_run/bg.png");
        g->name = i == 0 ? "ground1" : "ground2";
        // The two lie 20 over each other from the start, as they do when they go round.
        const float x = i == 0 ? v.centre().x : ground_[0]->position().x + ground_[0]->width() - 20;
        g->place({x, v.top() + 150}, anchor::top);
        ground_[i] = add(g, -1);
    }
    auto enemy = Sprite::create("game/lion_run/enemy.png");
    enemy->place({v.size.width + 500, v.top() - 485}, anchor::top_left);
    enemy_ = add(enemy, -1);
    auto lion = load_animation(lion_file);
    lion->place({v.left() + 200, ground_y()}, anchor::centre);
    lion_ = add(lion, -1);
    play("diam");
}

void Layer::initHuds() {
    // Above the layer itself, whose listener takes every other touch for a jump.
    constexpr int hud_z = 1;
    const Rect v = visible_area();
    auto back = shell::make_button("game/fruit/b_back.png", [this] {
        if (tutorial_.shown() || game_over_) return;
        // Silencing everything comes before the click, or the click would be cut off with the
        // rest.
        sound().stop_all();
        shell::play_click();
        leave_with_ad();
    });
    back->set_pressed_zoom(0.1f);
    back->set_position(v.top_right(10) - Vec2{back->width() / 2, back->height() / 2});
    Button* b = add(back, hud_z);
    // Each number stands just after its plate and grows into the room before the back button.
    const float numbers_end = b->position().x - b->width() - 20;
    auto plate = Sprite::create("game/lion_run/b_score.png");
    plate->place({numbers_end - 170, b->position().y}, anchor::right);
    Sprite* p = add(plate, hud_z);
    auto score = Label::create("0", "font/jnd.ttf", 65);
    score->set_outline(4, Color::black());
    score->place({p->position().x + number_gap, b->position().y}, anchor::left);
    score_label_ = add(score, hud_z);
    auto best_plate = Sprite::create("game/lion_run/b_best_score.png");
    best_plate->place({p->position().x - p->width() / 2, p->position().y - p->height() / 2 - 10},
                      anchor::top);
    Sprite* bp = add(best_plate, hud_z);
    hud_bottom_ = bp->bounding_box().bottom();
    auto best = Label::create(std::to_string(store().get_int(best_key)), "font/jnd.ttf", 35);
    best->set_outline(2, Color::black());
    best->place(
        {bp->position().x + bp->width() / 2 + number_gap, bp->position().y - bp->height() / 2},
        anchor::left);
    add(best, hud_z);
}

void Layer::play(const char* animation, bool loop) {
    // Each change of pose starts a fresh timeline on the lion, as its file plays them.
    lion_->stop_all_actions();
    lion_->timeline()->play(animation, loop);
}

void Layer::step(float dt) {
    const Rect v = visible_area();
    // Both grounds move every frame and one that has left on the left goes round behind the
    // other, 20 over it, so the two never drift apart by a frame's step.
    for (Sprite* g : ground_) {
        Vec2 p = g->position() - Vec2{speed_ * dt, 0};
        // With the view's left edge at 0, a ground 2000 wide has just left when its centre is at
        // -1000; adding 3960 puts it at 2960, which is 1980 to the right of the other at 980.
        if (p.x <= v.left() - g->width() / 2) p.x += 2 * (g->width() - 20);
        g->set_position(p);
    }
    // The enemy has gone once its right edge reaches 0, and it then starts again from beyond the
    // right side. In that frame its x is greater than `before`, which is how the ground test below
    // leaves the jump back out.
    const float before = enemy_->position().x;
    if (before + enemy_->width() > 0)
        enemy_->set_position({before - enemy_speed * dt, enemy_->position().y});
    else
        enemy_->set_position({v.size.width + enemy_->width(), enemy_->position().y});
    const Vec2 e = enemy_->position();
    const action_games::LionEdges lion =
        action_games::lion_edges(lion_->position(), lion_->width());

    // At 60 frames a second the enemy moves about 17 a frame. Going from 500 to 483 it hits a lion
    // whose front is at 470, since 463 <= 470 <= 500.
    if (!jumping_ && e.x < before && action_games::ground_hit(lion.front, before, e.x)) {
        log("--------------over 0----------");
        return gameOver();
    }
    if (!jumping_) return;
    if (action_games::air_hit(lion, e, ground_y() - 92)) {
        log("lompat natap--------------------");
        log("X-enemy %f, Y-enemy %f", static_cast<double>(e.x), static_cast<double>(e.y));
        log("depan singa %f, bawah singan %f", static_cast<double>(lion.front),
            static_cast<double>(lion.bottom));
        return gameOver();
    }
    // The point falls due in mid-air, once the lion's centre is more than 150 to the right of the
    // enemy's left edge. A lion on the ground has already returned above and earns nothing.
    if (lion_->position().x > e.x + 150 && may_score_) {
        ++score_;
        shell::add_coins(1);
        may_score_ = false;
        sound().play("sfx/coin.mp3");
        score_label_->set_text(std::to_string(score_));
    }
}

void Layer::jump() {
    if (game_over_ || tutorial_.shown() || jumping_) return;
    jumping_ = true;
    may_score_ = true;
    sound().play("sfx/game/lion_run/jump.mp3");
    // The pose has to change before the jump is run: play stops all of the lion's actions, and in
    // the other order it would cancel the jump and the landing call with it.
    play("terbang");
    lion_->run(sequence(jump_by({0, 0}, 300, 1, 1s), call([this] { land(); })));
}

void Layer::land() {
    jumping_ = false;
    may_score_ = false;
    play("Lari");
    const Vec2 e = enemy_->position();
    const auto lion = action_games::lion_edges(lion_->position(), lion_->width());
    log("X-enemy %f, Y-enemy %f", static_cast<double>(e.x), static_cast<double>(e.y));
    log("depan singa %f, bawah singan %f", static_cast<double>(lion.front),
        static_cast<double>(lion.bottom));
}

void Layer::gameOver() {
    if (game_over_ && panel_.shown()) return;
    game_over_ = true;
    stop_update();
    sound().stop_all();
    sound().play("sfx/warning.mp3");
    // A lion caught in a jump stays there; one on the ground stands still.
    lion_->stop_all_actions();
    // Stopping the actions also dropped the landing call still to come, so jumping_ keeps telling
    // whether the lion was caught in the air.
    if (!jumping_) lion_->timeline()->play("diam", true);
    panel_.show(this, "game/lion_run/b_score.png", score_, best_key, leave_with_ad,
                shell::SceneId::game_lion_run, "mainulang-game_lionrun", hud_bottom_);
}

}  // namespace

Ptr<Scene> createScene() { return shell::make_layer_scene<Layer>("game_lion_run"); }

}  // namespace game_lion_run
