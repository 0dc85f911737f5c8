/*
 * Runs the shared parts of a quiz round. StarQuiz::answer() takes one answer per open question,
 * then drives the stars, the coin flight and the answer icon, which receives the continuation. The
 * scene reopens the question and calls WinResult::show() itself; nothing here does so when the
 * last star fills.
 */
#include "quiz_games/common.hpp"

#include <algorithm>
#include <chrono>

#include "engine/audio.hpp"
#include "engine/http.hpp"
#include "engine/log.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "shell/ads.hpp"
#include "shell/buttons.hpp"
#include "shell/effects.hpp"
#include "shell/pack_progress.hpp"
#include "shell/settings.hpp"

namespace quiz_games {

using namespace engine;
using namespace std::chrono_literals;

void StarBar::build(Node* parent, Vec2 at) {
    bar_ = parent->add(Sprite::create("menguji/in/star/bar.png"));
    bar_->place(at, anchor::centre);
    for (int i = 0; i < answers_to_win; ++i) {
        auto star = Sprite::create("menguji/in/star/1.png");
        float w = star->width();
        // The row is ten star widths plus nine gaps of 20, centred on at.x. With w = 50 it spans
        // 680, so the star centres run from at.x - 315 to at.x + 315.
        float x = at.x - (180 + answers_to_win * w) / 2 + w / 2 + w * i + 20 * i;
        star->set_position(x, at.y);
        stars_[i] = parent->add(star);
    }
}

void StarBar::build_between(Node* parent, float y, float left, float right) {
    const Vec2 at{visible_area().centre().x, y};
    build(parent, at);
    // The nearer limit counts twice, because the bar must stay centred. With the centre at 500,
    // left 200 and right 900, room is 600, and a bar 800 wide gets scale 0.75.
    const float room = 2 * std::min(at.x - left, right - at.x);
    const float scale = std::min(1.0f, room / bar_->width());
    if (scale >= 1) return;
    bar_->set_scale(scale);
    for (Sprite* star : stars_) {
        // The stars are siblings of the bar, not its children, so their offsets from the centre
        // have to be shrunk separately.
        star->set_position(at.x + (star->position().x - at.x) * scale, y);
        star->set_scale(scale);
    }
}

void StarBar::fill(int i) {
    if (i >= 0 && i < answers_to_win) stars_[i]->set_picture("menguji/in/star/0.png");
}

void StarBar::earn(int i) {
    // Checked before stars_[i] is read, since fill() would test the index too late.
    if (i < 0 || i >= answers_to_win) return;
    shell::sun_burst(stars_[i]->parent(), stars_[i]->position());
    fill(i);
}

void WinResult::build(Node* scene_layer, Color dim, const WinArt& art,
                      std::function<void()> on_back) {
    layer_ = scene_layer->add(ColorLayer::create(dim), 60);
    layer_->set_visible(false);
    layer_->swallow_touches();  // the dimmed game below is out of play; only the panel answers
    Vec2 centre = visible_area().centre();
    light_ = layer_->add(Sprite::create(art.light));
    light_->set_position(centre);
    panel_ = layer_->add(Sprite::create(art.panel));
    panel_->set_position(centre);
    panel_->set_scale(0);
    auto back = shell::make_button(art.back, std::move(on_back));
    Vec2 at = art.back_at;
    if (at.x < 0) at.x = panel_->width() / 2;
    back->place(at, art.back_anchor);
    panel_->add(back);
}

void WinResult::show(std::initializer_list<std::string> keys) {
    shell::interstitial();
    layer_->set_visible(true);
    panel_->run(scale_to(1, 1s, Ease::back_out));
    light_->run(forever(rotate_by(150, 1s)));
    // Silence comes first; after the play() call it would cut off the tune as well.
    sound().stop_all();
    sound().play("sfx/levelup.mp3", false, 1.0f);
    for (const auto& key : keys) store().set_int(key, 1);
}

void StarQuiz::answer(bool is_right, Vec2 from, int reward, std::function<void()> next) {
    if (!open) return;
    // Further taps are ignored until the scene sets open again.
    open = false;
    sound().stop_all();
    if (is_right) {
        // The old count is the star's index: the first right answer earns star 0 and leaves right
        // at 1.
        stars.earn(right++);
        flight.fly(from, reward);
        icon.right(std::move(next));
    } else {
        icon.wrong(std::move(next));
    }
}

}  // namespace quiz_games
