/*
 * Builds the screen furniture that frames a game's round: a tutorial before it, a result panel or
 * celebration after it, and the way out to the menu. The classes keep plain pointers to nodes they
 * have added to the caller's layer, so they are usable only while that layer's nodes live. Calls
 * that could come twice are guarded by that state: a hidden overlay, an existing panel, a full
 * star count, a list of running nodes.
 */
#include "action_games/game_frame.hpp"

#include <algorithm>
#include <chrono>

#include "engine/audio.hpp"
#include "engine/particles.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "kit/result.hpp"
#include "shell/ads.hpp"
#include "shell/buttons.hpp"
#include "shell/effects.hpp"

namespace action_games {

using namespace engine;
using namespace std::chrono_literals;

// The callback is only stored here; close() runs it, whether the button or the game itself calls
// close().
void Tutorial::build(Node* layer, const TutorialArt& art, std::function<void()> on_start) {
    on_start_ = std::move(on_start);
    sound().stop_all();
    sound().play(art.narration, false, 1.0f);

    const Rect v = visible_area();
    // The animation and the button are children of the dimming layer, so hiding that one node
    // takes the whole tutorial off the screen.
    auto dim = ColorLayer::create({0, 0, 0, 150});
    overlay_ = layer->add(dim, art.z);

    auto anim = load_animation(art.animation);
    anim->place(v.centre() + art.offset, anchor::centre);
    anim->set_scale(art.scale);
    animation_ = overlay_->add(anim);
    animation_->timeline()->play("tutor", true);

    auto next = shell::make_button("game/fruit/tutor/b_lanjut.png", [this] {
        sound().stop_all();
        shell::play_click();
        close();
    });
    next->place(v.top_right(20), anchor::top_right);
    next->run(forever(sequence(scale_to(0.8f, 1s), scale_to(1, 1s))));
    overlay_->add(next);
}

// The overlay is hidden before the callback runs, so a second close(), even from inside the
// callback, finds shown() false and doesn't start the game again.
void Tutorial::close() {
    if (!shown()) return;
    overlay_->set_visible(false);
    if (on_start_) on_start_();
}

// The bounding box is in the overlay's space, so the scene point is converted to it first. A
// margin of 20 turns a box of 100 by 50 into one of 140 by 90 with the same centre. False before
// build().
bool Tutorial::on_animation(Vec2 world, float margin) const {
    if (!animation_) return false;
    Rect box = animation_->bounding_box();
    box.origin = box.origin - Vec2{margin, margin};
    box.size = {box.size.width + 2 * margin, box.size.height + 2 * margin};
    return box.contains(overlay_->to_node_space(world));
}

void GameOverPanel::show(Node* layer, std::string_view score_plate, int score,
                         std::string_view best_key, std::function<void()> on_menu,
                         shell::SceneId game, const char* replay_event, float hud_bottom) {
    // One object shows one panel: a second call changes nothing, and doesn't touch the best score
    // either.
    if (panel_) return;
    constexpr float margin = 10;
    const Rect v = visible_area();
    auto panel = Sprite::create("game/fruit/result/bar.png");
    // The free height lies between the score plates and the screen's foot, less a margin at each
    // end. With hud_bottom at 600, the screen's foot at 0 and a panel 700 high, top is 590 and
    // bottom 10, so the scale is 580 / 700, about 0.83. The centre then drops to at most 590 - 290
    // = 300, which keeps the upper edge under the plates.
    const float top = std::min(v.top(), hud_bottom) - margin, bottom = v.bottom() + margin;
    const float scale = std::min(1.0f, (top - bottom) / panel->height());
    panel->set_position(v.centre().x, std::min(v.centre().y, top - panel->height() * scale / 2));
    panel->set_scale(0);
    panel->run(scale_to(scale, 0.5s, Ease::back_out));
    panel_ = layer->add(panel, 12);
    const float w = panel_->width(), h = panel_->height();

    auto title = Label::create("Game Over!", "font/jnd.ttf", 60);
    title->set_text_color(Color::white());
    title->set_bold(true);
    title->set_align(HAlign::centre);
    title->place({w / 2, h - 10}, anchor::top);
    panel_->add(title);

    auto plate = Sprite::create(score_plate);
    plate->place({w / 2, h - plate->height() / 2 - 159.5f}, anchor::right);
    panel_->add(plate);

    auto value = Label::create("1000", "font/jnd.ttf", 70);
    value->set_text_color({131, 38, 0, 255});
    value->set_bold(true);
    value->set_align(HAlign::right);
    value->place({w / 2 + 20, plate->position().y - 6}, anchor::left);
    value->set_text(std::to_string(score));
    panel_->add(value);

    auto menu = shell::make_button("game/fruit/result/b_menu.png", [on_menu = std::move(on_menu)] {
        shell::play_click();
        on_menu();
    });
    menu->place({w / 2 - 10, 90}, anchor::bottom_right);
    panel_->add(menu);
    auto again = shell::make_button("game/fruit/result/b_reload.png", [game, replay_event] {
        shell::play_click();
        kit::replay(game, replay_event, Transition::fade(0.5s));
    });
    again->place({w / 2 + 10, 90}, anchor::bottom_left);
    panel_->add(again);

    keep_best(best_key, score);
}

bool keep_best(std::string_view key, int score) {
    if (store().get_int(key) >= score) return false;
    store().set_int(key, score);
    return true;
}

// The action runs on `layer` and calls back into this object, so the object must outlive the
// popping.
void StarPop::run(Node* layer, std::array<Sprite*, 3> full, int stars) {
    layer_ = layer;
    full_ = full;
    layer->run(repeat(sequence(call([this] { pop(); }), delay(1s)), stars));
}

void StarPop::pop() {
    // More than three stars asked for would otherwise read past the array.
    if (counter_ >= static_cast<int>(full_.size())) return;
    Sprite* star = full_[static_cast<size_t>(counter_)];
    star->run(scale_to(1, 0.5s, Ease::back_out));
    // The star's position is in its parent's space, the panel's; it goes through world space
    // because the burst is added to the layer.
    const Vec2 at = layer_->to_node_space(star->parent()->to_world_space(star->position()));
    shell::sun_burst(layer_, at);
    sound().play("sfx/cring.mp3", false, 1.0f);
    ++counter_;
}

void Fireworks::start(Node* layer) {
    // Clears a celebration still running, so a second start doesn't leave nodes behind that nodes_
    // no longer knows.
    stop();
    const Rect v = visible_area();
    for (int side = 0; side < 2; ++side) {
        auto rocket = load_animation("partikel/petasan.csb");
        if (side == 0) {
            rocket->place({v.left() + 160, v.bottom() + 130}, anchor::bottom_left);
        } else {
            rocket->place({v.right() - 160, v.bottom() + 130}, anchor::bottom_right);
            // The right rocket is the left one mirrored, so both come from one animation file.
            rocket->set_scale(-1, 1);
        }
        rocket->timeline()->play("luncurkan", true);
        nodes_.push_back(layer->add(rocket, 30));
    }
    auto stars = ParticleSystem::load("partikel/LineOfStars.plist");
    stars->set_scale(3);
    stars->place({v.centre().x, v.top() + 100}, anchor::bottom);
    nodes_.push_back(layer->add(stars, 30));
}

void Fireworks::stop() {
    // The nodes must still be in the layer here; the list is emptied at once so that no pointer is
    // used after its node has gone.
    for (Node* n : nodes_) n->remove_from_parent();
    nodes_.clear();
}

void leave_with_interstitial() {
    shell::interstitial();
    leave_to_menu();
}

void leave_to_menu() { shell::go_to(shell::SceneId::hp, Transition::fade(0.5s)); }

}  // namespace action_games
