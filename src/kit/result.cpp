/*
 * Runs the end of a timed game, from the ticking clock to the stars and the way out. Countdown
 * ticks on the scene layer and, once its time is used up, asks for the score and hands it to
 * StarResult::show, which hides the play layer and pops the stars one by one. The result layer's
 * visibility is itself the record that the result is up, and both classes test it. TimedRound ties
 * the result's buttons to the scene changes.
 */
#include "kit/result.hpp"

#include <chrono>
#include <utility>

#include "engine/audio.hpp"
#include "engine/stage.hpp"
#include "kit/test_games.hpp"
#include "shell/ads.hpp"
#include "shell/buttons.hpp"
#include "shell/effects.hpp"
#include "shell/globals.hpp"
#include "shell/host.hpp"

namespace kit {

using namespace engine;
using namespace std::chrono_literals;

ResultArt ResultArt::in_folder(const std::string& dir) {
    ResultArt art;
    art.panel = dir + "bar_score.png";
    art.star_off = dir + "bintang_off.png";
    art.star_on = dir + "bintang_on.png";
    art.menu = dir + "b_menu.png";
    art.replay = dir + "b_reload.png";
    return art;
}

void StarResult::build(Node* scene_layer, Node* play_layer, const ResultArt& art,
                       std::function<void()> on_menu, std::function<void()> on_replay) {
    scene_layer_ = scene_layer;
    play_layer_ = play_layer;
    two_stars_ = art.two_stars;
    three_stars_ = art.three_stars;
    auto layer = ColorLayer::create({0, 0, 0, 200});
    layer->set_visible(false);
    layer_ = scene_layer->add(layer, 60);

    auto panel = Sprite::create(art.panel);
    panel->set_position(visible_area().centre() + Vec2{0, art.raise});
    panel->set_scale(0);
    panel_ = layer_->add(panel);

    // The star row is centred on row_x; star i sits a step further along it.
    float row_x = art.star_row_x >= 0 ? art.star_row_x : panel_->width() / 2;
    for (int i = 0; i < 3; ++i) {
        auto off = Sprite::create(art.star_off);
        // Anchored at its left edge: with the default width 507 and step 194, a row centred on 344
        // has its stars start at 90.5, 284.5 and 478.5.
        off->place({row_x - art.star_row_width / 2 + art.star_step * i, art.star_y}, {0, 0.5f});
        auto on = Sprite::create(art.star_on);
        on->set_position(off->content_size().centre());
        on->set_scale(0);
        on_[i] = off->add(on);
        panel_->add(off);
    }

    auto score = Label::create("00", art.score_font, art.score_size);
    score->set_text_color(art.score_colour);
    score->set_line_height(50);
    score->set_box({600, 0}, HAlign::centre);
    score->set_position(art.score_at);
    score_ = panel_->add(score);

    auto menu = shell::make_button(art.menu, std::move(on_menu));
    const float middle = panel_->width() / 2;
    menu->set_position(middle - art.buttons_apart / 2, art.buttons_y);
    menu->set_scale(art.button_scale);
    panel_->add(menu);
    auto again = shell::make_button(art.replay, std::move(on_replay));
    again->set_position(middle + art.buttons_apart / 2, art.buttons_y);
    again->set_scale(art.button_scale);
    panel_->add(again);
}

void StarResult::show(int score) {
    // Making the layer visible below is what turns shown() true, so a second call ends here
    // without another interstitial or more stars.
    if (shown()) return;
    shell::interstitial();
    layer_->set_visible(true);
    if (play_layer_) play_layer_->set_visible(false);
    score_->set_text(std::to_string(score));
    panel_->set_scale(0);
    panel_->run(scale_to(1, 0.5s, Ease::back_out));
    popped_ = 0;
    // Each round pops first and waits afterwards, so the first star doesn't wait a second. With
    // the default limits a score of 7 gives two rounds. It runs on the scene layer because the
    // play layer has just been hidden.
    scene_layer_->run(
        repeat(sequence(call([this] { pop_star(); }), delay(1s)), score >= three_stars_ ? 3
                                                                  : score >= two_stars_ ? 2
                                                                                        : 1));
}

void StarResult::pop_star() {
    if (popped_ >= 3) return;
    Sprite* star = on_[popped_++];
    star->run(scale_to(1, 0.5s, Ease::back_out));
    // The star sits inside its unlit star on the panel, while the burst is placed in the scene
    // layer's space.
    Vec2 at = scene_layer_->to_node_space(star->to_world_space(star->content_size().centre()));
    shell::sun_burst(scene_layer_, at, 150, 100);
    sound().play("sfx/cring.mp3", false, 1.0f);
}

Label* time_bar(Node* parent, std::string_view picture, Vec2 at, Vec2 anchor_point, Vec2 label_at,
                Color colour, std::string_view first_text) {
    auto bar = Sprite::create(picture);
    bar->place(at, anchor_point);
    auto time = Label::create(first_text, "font/scb.ttf", 50);
    time->set_text_color(colour);
    time->set_position(label_at);
    Label* label = bar->add(time);
    parent->add(bar);
    return label;
}

// The repeating action holds this object's address, so the Countdown must live as long as the
// action runs. Call it once per round: each call adds a ticker, and two would take off two a
// second.
void Countdown::start(Node* scene_layer, Label* label, int seconds, StarResult* result,
                      std::function<int()> score, std::function<void()> on_end) {
    label_ = label;
    on_end_ = std::move(on_end);
    result_ = result;
    score_ = std::move(score);
    left_ = seconds;
    if (label_) label_->set_text(std::to_string(left_));
    scene_layer->run(forever(sequence(delay(1s), call([this] { tick(); }))));
}

// Zero stays on the label for a full second: from 3, the ticks show 2, 1 and 0, and the fourth
// opens the result. The action goes on after that, and the shown() test makes its later ticks do
// nothing.
void Countdown::tick() {
    if (left_ >= 1) {
        --left_;
        if (label_) label_->set_text(std::to_string(left_));
        return;
    }
    if (!result_ || result_->shown()) return;
    if (on_end_) on_end_();
    // The score is asked for only now, so points won during the last second still count.
    result_->show(score_ ? score_() : 0);
}

void go_back_to_origin() {
    shell::go_to(return_target(varezozu::Globals::dari_mana), Transition::fade_down(0.5s));
}

void leave_to_origin() {
    sound().stop_all();
    go_back_to_origin();
}

// The replay button keeps the replay_event pointer and not a copy of the text, so the text must
// outlive the result; a string literal does.
void TimedRound::build_result(Node* scene_layer, Node* play_layer, const ResultArt& art,
                              shell::SceneId game, const char* replay_event,
                              std::function<void()> on_menu) {
    result.build(scene_layer, play_layer, art, std::move(on_menu), [game, replay_event] {
        replay(game, replay_event, Transition::cross_fade(0.5s));
    });
}

// Takes the art by value because it swaps the menu picture before passing it on.
void TimedRound::build_result(Node* scene_layer, Node* play_layer, ResultArt art,
                              shell::SceneId game, const char* replay_event) {
    art.menu = return_button(art.menu);
    build_result(scene_layer, play_layer, art, game, replay_event, go_back_to_origin);
}

void replay(shell::SceneId game, const char* event, Transition transition) {
    log_FB_ui(event);
    shell::go_to(game, transition);
}

}  // namespace kit
