/*
 * Builds the pond, then runs the round as a chain of timed callbacks: call_fish sends out a
 * resting fish and books its own next run, while touch turns a tap into a catch that add_score
 * finishes 1.2 seconds later. The two nodes of a fish travel together; a tap hides the swimmer and
 * hauls up the copy. In between, caught_ names the fish on the line and may_catch_ holds back
 * further catches. Fish, line and angler are placed in the pond's own space, so touches are
 * converted before use.
 */
#include "action_games/fishing.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "engine/animation.hpp"
#include "engine/audio.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "kit/coins.hpp"
#include "kit/result.hpp"
#include "shell/buttons.hpp"
#include "shell/effects.hpp"
#include "shell/host.hpp"
#include "shell/scene.hpp"

namespace game_pancing {

namespace {

using namespace engine;
using namespace std::chrono_literals;

constexpr int fish_count = 100;
constexpr int game_seconds = 120;
constexpr int bubble_count = 20;
constexpr float line_height = 100;

class Layer : public engine::Layer {
public:
    bool init();

private:
    // Two nodes loaded from one animation file and held by the pond; these pointers merely refer
    // to them. Taps are tested against the swimmer, and the copy, drawn one level above it, is
    // what rises on the line.
    struct Fish {
        AnimatedNode* swimmer;
        AnimatedNode* copy;
    };
    void call_fish();
    void touch(Vec2 p);
    void add_score();
    void action_gelembung();
    void play_angler(const char* animation);
    // The launch point, 300 past the pond's right edge. call_fish compares positions with it
    // exactly, so launch and test must both take it from here.
    [[nodiscard]] float start_x() const { return pond_->width() + 300; }

    Sprite* pond_ = nullptr;
    engine::Layer* upper_ = nullptr;
    AnimatedNode* angler_ = nullptr;
    Sprite* line_ = nullptr;
    Sprite* hook_ = nullptr;
    std::vector<Fish> fish_;
    std::vector<Sprite*> bubbles_;
    // caught_ is an index into fish_, -1 until the first catch. add_score uses it unchecked, so it
    // may run only after touch has set it.
    int catches_ = 0, caught_ = -1;
    bool may_catch_ = true;
    kit::CoinHud hud_;
    kit::RewardFlight coin_;
    kit::StarResult result_;
    kit::Countdown clock_;
};

bool Layer::init() {
    const Rect v = visible_area();
    // The pond is centred; where a narrow screen would cut the boat's bow at the far left (it
    // lies 437 into the pond), the whole pond moves right to show it, fish, line and all.
    auto pond = Sprite::create("game/pancing/bg.png");
    const float bow = v.centre().x - pond->width() / 2 + 437;
    // With v.left() at 0 and the bow at -50, the shift is 0 + 10 + 50 = 60, which puts the bow 10
    // inside the screen. A bow already at 10 or further right gives 0.
    pond->set_position(v.centre() + Vec2{std::max(0.0f, v.left() + 10 - bow), 0});
    pond_ = add(pond);
    upper_ = add(engine::Layer::create(), 10);
    Button* back = add(
        shell::back_button([] { shell::go_to(shell::SceneId::hp, Transition::fade(0.5s)); }), 20);

    auto angler = load_animation("game/pancing/anim/char_pancing.csb");
    angler->place({608, 738}, anchor::centre);
    angler_ = pond_->add(angler, 5);
    play_angler("idle");
    auto line = Sprite::create("game/pancing/benang.png");
    line->place({884, 732}, anchor::top);
    line->set_content_size({line->width(), line_height});
    line->set_visible(false);
    line_ = pond_->add(line, 6);
    auto hook = Sprite::create("game/pancing/kail.png");
    hook->place({-3, 5}, anchor::top);
    hook->set_visible(false);
    hook_ = line_->add(hook);

    // With a launch at most every 2 seconds, 120 seconds use about 60 fish, so a hundred outlast
    // the round even if none came back to rest.
    for (int i = 0; i < fish_count; ++i) {
        const std::string file = "game/pancing/ikan_" + std::to_string(i % 4) + ".csb";
        auto swimmer = load_animation(file);
        swimmer->place({start_x(), 521}, anchor::centre);
        swimmer->tag = i + 999;
        swimmer->timeline()->play("idle", true);
        auto copy = load_animation(file);
        copy->place({start_x(), 521}, anchor::centre);
        copy->set_visible(false);
        fish_.push_back({pond_->add(swimmer, 3), pond_->add(copy, 4)});
    }

    Label* time = kit::time_bar(
        upper_, "game/game_pasang/bar_time.png",
        {back->position().x - back->width() - 20, back->position().y - back->height() / 2},
        anchor::right, {150, 45}, Color::black());
    Node* time_bar = time->parent();
    hud_.build(upper_, {time_bar->position().x - time_bar->width() - 20, time_bar->position().y},
               anchor::right);
    coin_.build(this, &hud_);

    kit::ResultArt art = kit::ResultArt::in_folder("game/game_tebak/result/");
    art.two_stars = 10;
    art.three_stars = 20;
    result_.build(
        this, upper_, art, [] { shell::go_to(shell::SceneId::hp, Transition::fade(0.5s)); },
        [] {
            kit::replay(shell::SceneId::game_pancing, "mainulang-game_pancing",
                        Transition::cross_fade(0.5s));
        });
    // The clock gets a function and not a number because catches_ is still 0 here and grows during
    // the round.
    clock_.start(this, time, game_seconds, &result_, [this] { return catches_; });

    for (int b = 0; b < bubble_count; ++b) {
        auto bubble = Sprite::create("game/pancing/gelembung.png");
        bubble->place({50, -100}, anchor::bottom);
        // Gives a scale from 0.5 to 1. The cast must come before the division: as integers, 7 / 10
        // would be 0.
        bubble->set_scale(static_cast<float>(random_int(5, 10)) / 10);
        bubbles_.push_back(upper_->add(bubble));
    }
    upper_->run(forever(sequence(delay(1s), call([this] { action_gelembung(); }))));

    shell::on_any_key_released(this,
                               [] { shell::go_to(shell::SceneId::hp, Transition::fade(0.5s)); });
    on_touches({.began = claim_all([this](const Touch& t) { touch(t.location); })});
    call_fish();
    return true;
}

void Layer::play_angler(const char* animation) {
    angler_->stop_all_actions();
    angler_->timeline()->play(animation, true);
}

void Layer::call_fish() {
    std::vector<float> xs;
    for (const Fish& f : fish_) xs.push_back(f.swimmer->position().x);
    // A fish that has swum across rests at -100 and may go again. One caught part way leaves its
    // swimmer at the spot of the tap, which equals neither end, so it is not picked.
    const auto resting = resting_fish(xs, start_x(), -100);
    if (!resting.empty()) {
        const int i =
            resting[static_cast<size_t>(random_int(0, static_cast<int>(resting.size()) - 1))];
        const float y = 471 + static_cast<float>(random_int(20, 110));
        const int seconds = random_int(8, 12);
        Fish& f = fish_[static_cast<size_t>(i)];
        f.swimmer->set_visible(true);
        f.copy->set_visible(false);
        f.copy->set_opacity(255);
        // Both nodes get the same height, from 491 to 581, and the same duration, so the hidden
        // copy keeps pace with its swimmer.
        for (AnimatedNode* n : {f.swimmer, f.copy}) {
            n->set_position({start_x(), y});
            n->run(move_to({-100, y}, Seconds(seconds)));
        }
        f.swimmer->timeline()->play("idle", true);
    }
    // Booked even when no fish was resting, or the launches would end there for good. With 10
    // catches the next call comes after 3 seconds, with 11 after 2.
    run(sequence(delay(catches_ < 11 ? 3s : 2s), call([this] { call_fish(); })));
}

void Layer::touch(Vec2 at) {
    const Vec2 p = pond_->to_node_space(at);
    const Vec2 tip = line_->position();
    // x goes before y so that the angle is measured from the vertical: a tap straight below the
    // tip gives 0, one 100 to the left and 100 below gives 45 degrees. 57.29578 turns radians into
    // degrees.
    line_->set_rotation(static_cast<float>(std::atan2(tip.x - p.x, tip.y - p.y) * 57.29578));
    // A tap 300 to the left of the tip gives 300 + 120 + 70 = 490; one 200 to the right gives 320,
    // without the extra 70.
    float height = std::abs(p.x - tip.x) + 120;
    if (p.x - tip.x <= 80) height += 70;
    line_->set_content_size({line_->width(), height});
    // may_catch_ is false from a catch until add_score. A second catch in that time would
    // overwrite caught_ and leave the first fish unfinished.
    if (result_.shown() || !may_catch_) return;
    for (size_t i = 0; i < fish_.size(); ++i) {
        Fish& f = fish_[i];
        if (!f.swimmer->visible() || !f.swimmer->bounding_box().contains(p)) continue;
        caught_ = static_cast<int>(i);
        log("menyentuh_ikan %i", caught_);
        f.swimmer->set_visible(false);
        f.copy->set_visible(true);
        f.swimmer->stop_all_actions();
        // The copy's own swim must end too, or it would go on pulling left against the haul.
        f.copy->stop_all_actions();
        f.copy->set_position(f.swimmer->position());
        may_catch_ = false;
        f.copy->run(move_to(tip, 1s));
        // Back to full length, then down to a tenth in the same second the fish takes to rise, so
        // the line seems to be reeled in.
        line_->set_scale(1, 1);
        line_->run(scale_to(1, 0.1f, 1s));
        line_->set_visible(true);
        hook_->set_visible(true);
        // The 1.2 seconds let the one-second haul end before add_score stops the copy's actions.
        pond_->run(sequence(delay(1.2s), call([this] { add_score(); })));
        play_angler("diam");
        const Vec2 world = pond_->to_world_space(f.copy->position());
        shell::sun_burst(this, to_node_space(world));
        sound().play("sfx/cring.mp3");
        coin_.fly(world, 1, -hud_.bar()->width() / 2);
        break;
    }
}

void Layer::add_score() {
    may_catch_ = true;
    ++catches_;
    Fish& f = fish_[static_cast<size_t>(caught_)];
    f.swimmer->stop_all_actions();
    f.copy->stop_all_actions();
    // Landed: the fish flips up out of the water and away into the basket.
    f.copy->run(spawn(
        sequence(rotate_to(-327, 0.3s), rotate_to(0, 0.3s), rotate_to(-75, 0.3s),
                 rotate_to(-75, 0.3s)),
        sequence(move_to({800, 920}, 0.3s), move_to({750, 1020}, 0.3s), move_to({600, 920}, 0.3s),
                 move_to({550, 820}, 0.3s), fade_to(0, 0s), hide()),
        scale_to(0.5f, 1s)));
    // The shrinking action is stopped before the scale is reset; then length and angle, both set
    // by the last tap, go back to rest.
    line_->stop_all_actions();
    line_->set_scale(1, 1);
    line_->set_content_size({line_->width(), line_height});
    line_->set_rotation(0);
    line_->set_visible(false);
    hook_->set_visible(false);
    play_angler("idle");
}

void Layer::action_gelembung() {
    const Rect v = visible_area();
    Sprite* b = bubbles_[static_cast<size_t>(random_int(0, bubble_count - 1))];
    // The bubble drawn may still be rising from an earlier turn; its old move and fade would
    // otherwise run on top of the new ones.
    b->stop_all_actions();
    b->set_opacity(255);
    b->set_position({static_cast<float>(random_int(0, static_cast<int>(v.right()))), 100});
    b->run(
        spawn(with_ease(move_by({0, static_cast<float>(random_int(250, 350))}, 3s), Ease::cubic_in),
              rotate_by(270, 3s), fade_out(6s)));
}

}  // namespace

// Exact comparison of floats works because fish are placed at, and sent to, the very values passed
// in. With xs {2000, 850, -100}, start 2000 and end -100, the result is {0, 2}.
std::vector<int> resting_fish(const std::vector<float>& xs, float start, float end) {
    std::vector<int> out;
    for (size_t i = 0; i < xs.size(); ++i)
        if (xs[i] == start || xs[i] == end) out.push_back(static_cast<int>(i));
    return out;
}

Ptr<Scene> createScene() { return shell::make_layer_scene<Layer>("game_pancing"); }

}  // namespace game_pancing
