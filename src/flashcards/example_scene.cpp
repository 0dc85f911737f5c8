/*
 * Adds a larger picture and three example buttons to a flashcard scene and switches between three
 * views: card, strip and examples. Showing an item in the examples view queues three timed pops,
 * each with its voice. The queue runs on the scene itself, so stop_all_actions drops it, while the
 * nodes' own animations go on. choose_view sets mode_tampilan, which on_shown and toggle_autoplay
 * read to decide what to show and how fast.
 */
#include "flashcards/example_scene.hpp"

#include <chrono>

#include "engine/audio.hpp"
#include "shell/buttons.hpp"

namespace flashcards {

using namespace engine;
using namespace std::chrono_literals;

namespace {
// Where the three examples stand on the frame, right of the picture.
constexpr Vec2 example_places[3] = {{584, 328}, {765, 240}, {584, 121}};
constexpr float picture_left_x = 214;
}  // namespace

std::string ExampleScene::name_picture(int i) const {
    return folder() + "/name/" + std::to_string(i) + ".png";
}

// Items count from 0 but examples from 1: example(3, 2) ends in "/objek/3_2.png". Callers holding
// a button index j pass j + 1.
std::string ExampleScene::example(int i, int j) const {
    return folder() + "/objek/" + std::to_string(i) + "_" + std::to_string(j) + ".png";
}

std::string ExampleScene::example_voice(int i, int j) const {
    return "sfx/voice/" + folder() + "/objek/" + std::to_string(i) + "_" + std::to_string(j) +
           ".mp3";
}

// A failed build returns before any example node is made. On success the first item is shown last,
// because on_shown uses view_picture_ and examples_ unchecked.
bool ExampleScene::build_with_examples(TopicValues values, ExampleValues examples) {
    examples_values_ = examples;
    mode_tampilan = 0;
    urutan_contoh = 0;
    values.show_first_item = false;  // the views' own nodes come first
    if (!build(std::move(values))) return false;

    const float fw = frame_->width(), fh = frame_->height();
    auto big = shell::make_button(
        picture(0),
        [this] {
            if (!mode_otomatis) func_objek();
        },
        0);
    big->set_position(fw / 2, fh / 2);
    big->set_visible(false);
    view_picture_ = frame_->add(big);
    // Runs for the node's whole life; on_shown only adds a scale action beside it.
    view_picture_->run(forever(sequence(rotate_to(2, 2s), rotate_to(-0.8f, 2s))));
    for (int j = 0; j < 3; ++j) {
        auto b = shell::make_button(
            example(0, j + 1), [this, j] { tap_example(j); }, 0);
        b->set_position(example_places[j]);
        examples_[j] = frame_->add(b);
    }

    views_.build(ui_layer_, autoplay_, spell_, [this](int view) { choose_view(view); });
    if (examples_values_.indicator_stops)
        views_.indicator()->on_click([this] { stop_all_actions(); });
    func_objek();
    return true;
}

// The examples shrink to nothing in every view, but their pictures are changed only in the
// examples view, where they will pop up.
void ExampleScene::on_shown() {
    const float fw = frame_->width(), fh = frame_->height();
    view_picture_->set_picture(picture(index_objek));
    view_picture_->set_position(fw / 2, fh / 2 + 10);
    view_picture_->set_scale(0.3f);
    view_picture_->run(scale_to(1, 0.5s, Ease::back_out));
    for (int j = 0; j < 3; ++j) {
        examples_[j]->set_scale(0);
        if (mode_tampilan == 2) examples_[j]->set_picture(example(index_objek, j + 1));
    }
    if (mode_tampilan != 2) return;
    urutan_contoh = 0;
    view_picture_->set_position(picture_left_x, fh / 2);
    // Pops still queued for the previous item must go first, or they would advance urutan_contoh
    // for the new one. The ad ticker ends with them.
    stop_all_actions();
    const auto& p = examples_values_.pauses;
    run(sequence(delay(Seconds(p[0])), call([this] { pop_example(); }), delay(Seconds(p[1])),
                 call([this] { pop_example(); }), delay(Seconds(p[2])),
                 call([this] { pop_example(); })));
}

// Each call shows the next example, with urutan_contoh running 0, 1, 2; at 3 the guard makes
// further calls do nothing.
void ExampleScene::pop_example() {
    if (urutan_contoh < 0 || urutan_contoh >= 3) return;
    Button* b = examples_[urutan_contoh];
    b->set_scale(0);
    b->run(scale_to(1, 0.5s, Ease::back_out));
    sound().stop_all();
    sound().play(example_voice(index_objek, urutan_contoh + 1), false, 1.0f);
    ++urutan_contoh;
}

// Leaves urutan_contoh and the queue alone, so a pop still due comes on time and cuts this voice.
void ExampleScene::tap_example(int j) {
    if (mode_otomatis) return;
    sound().stop_all();
    sound().play(example_voice(index_objek, j + 1), false, 1.0f);
    examples_[j]->set_scale(0);
    examples_[j]->run(scale_to(1, 0.5s, Ease::back_out));
}

void ExampleScene::choose_view(int view) {
    stop_all_actions();  // pending examples and the ad ticker
    views_.light(view);
    strip_.set_open(view == 1);
    frame_->set_visible(view != 1);
    view_picture_->set_visible(view != 0);
    picture_->set_visible(view == 0);
    show_name(view == 0);
    // Must be set before func_objek or start_autoplay below, so that the item is laid out for the
    // new view.
    mode_tampilan = view;

    const bool strip_acts = view != 1 || examples_values_.strip_view_shows_item;
    if (!mode_otomatis) {
        previous_->set_visible(true);
        next_->set_visible(true);
        if (strip_acts) func_objek();
        return;
    }
    if (!strip_acts) return;  // a running autoplay keeps its period
    if (view == 1) {
        previous_->set_visible(false);
        next_->set_visible(false);
    }
    start_autoplay(examples_values_.autoplay_periods[view]);
}

void ExampleScene::toggle_autoplay() {
    if (mode_otomatis) {
        stop_autoplay();
        stop_all_actions();
        return;
    }
    // game_ may be null, hence the check.
    for (Button* b : {spell_, next_, previous_, game_})
        if (b) b->set_visible(false);
    start_autoplay(examples_values_.autoplay_periods[mode_tampilan]);
}

// Stopping the queue would leave examples not yet popped at scale 0, so they are all set to full
// size here.
void ExampleScene::before_spelling() {
    // The card comes back with every example in view.
    if (mode_tampilan == 2)
        for (Button* b : examples_) b->set_scale(1);
    autoplay_->stop_all_actions();
    stop_all_actions();
}

}  // namespace flashcards
