/*
 * Plays the opening of one capsule as a chain of timed steps. A tap on the swinging capsule runs
 * open(), which swaps it for a burst animation; 3.5 s later create_item() replaces the burst with
 * the character, and 0.7 s after that sudah_open_gacha_f() sets ready_. Only then does a touch on
 * the screen leave for the shop's exit. The kind read in init() picks the capsule picture, the
 * burst and the award, and the hidden capsule goes on marking the spot where things appear.
 */
#include "shell/scenes/open_gacha.hpp"

#include <chrono>
#include <optional>
#include <string>

#include "engine/animation.hpp"
#include "engine/audio.hpp"
#include "engine/button.hpp"
#include "engine/input.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "shell/buttons.hpp"
#include "shell/gacha.hpp"
#include "shell/globals.hpp"
#include "shell/host.hpp"
#include "shell/scene.hpp"

namespace open_gacha {
namespace {

using namespace std::chrono_literals;
using namespace engine;
using varezozu::Globals;

// The burst is removed before the character takes over the tag.
constexpr int shown_tag = 999;       // the opening animation, then the character
// Also scales the character's vertical offset, since the figure ends at this size: a drop of 50
// moves it by 40.
constexpr float shown_scale = 0.8f;  // the character drawn from the capsule

class Layer : public engine::Layer {
public:
    bool init() {
        Rect v = visible_area();
        kind_ = Globals::jenis_gacha_yg_diopen;
        bought_ = shell::take_bought_character(kind_);
        auto bg = add(Sprite::create("varezozu/gacha/bg.png"));
        bg->place(v.centre(), anchor::centre);
        // Waits with its top edge 20 below the visible area until create_item() slides it up.
        help_ = add(Sprite::create("varezozu/gacha/bg_bantuan.png"));
        help_->place({v.centre().x, v.bottom() - 20}, anchor::top);

        capsule_ = add(shell::make_button(
            "Gacha/" + std::to_string(kind_) + ".png", [this] { open(); }, 0.1f));
        capsule_->place(v.centre(), anchor::centre);
        capsule_->run(forever(sequence(rotate_to(-10, 1s), rotate_to(10, 1s))));

        // Touches are accepted from the start; touched() drops those that come before ready_ is
        // set.
        on_touches({.began = [](const Touch&) { return true; },
                    .ended = [this](const Touch&) { touched(); }});
        auto keys = KeyListener::create();
        keys->released = [](Key) {};  // the capsule's show is not to be cut short
        add_listener(keys);
        return true;
    }

private:
    void open() {
        sound().play("sfx/open_gacha/touch.mp3", false, 1.0f);
        // The swing must stop before the delayed sound is queued, because stopping afterwards
        // would cancel the sound as well.
        capsule_->stop_all_actions();
        capsule_->run(sequence(
            delay(1.3s), call([] { sound().play("sfx/open_gacha/open_0.mp3", false, 1.0f); })));
        // Hidden and not removed: the burst below and the character 3.5 s later both take their
        // place from its position.
        capsule_->set_visible(false);
        auto burst = load_animation("Gacha/gacha.csb");
        burst->place(capsule_->position(), anchor::centre);
        burst->tag = shown_tag;
        add(burst);
        // The kind is part of the timeline's name, so kind 2 plays "gacha2", once and without
        // looping.
        burst->timeline()->play("gacha" + std::to_string(kind_), false);
        run(sequence(delay(3.5s), call([this] { create_item(); })));
    }

    void create_item() {
        if (Node* burst = child_by_tag(shown_tag)) burst->remove_from_parent();
        // The shop awarded the character when it sold the capsule; a capsule opened without
        // a purchase draws its own.
        if (auto id = bought_ ? bought_ : shell::award_character(kind_)) {
            sound().play("sfx/open_gacha/open_1.mp3", false, 1.0f);
            sound().play("sfx/open_gacha/open_1b.mp3", false, 1.0f);
            auto character = load_animation("char/" + std::to_string(*id) + ".csb");
            // The figure itself stands where the capsule was, not the box its drawing is in.
            character->place(
                capsule_->position() + Vec2{0, shell::character_drop(*id) * shown_scale},
                anchor::centre);
            character->tag = shown_tag;
            // Starts from nothing so that the pop below grows it to shown_scale, not to full size.
            character->set_scale(0);
            add(character);
            character->timeline()->play("gerak", true);
            character->run(scale_to(shown_scale, 0.5s, Ease::back_out));
        }
        Rect v = visible_area();
        // Its top edge ends 10 above the visible area, which leaves no gap at the top.
        help_->run(move_to({help_->position().x, v.top() + 10}, 0.3s));
        auto hint = Label::create("sentuh untuk mengumpulkan", "font/scb.ttf", 50);
        hint->set_outline(3, Color::black());
        hint->set_align(HAlign::centre);
        hint->place({v.centre().x, v.top() - 20}, anchor::top);
        add(hint);
        // A kind outside the table awards nothing, but the child can still leave.
        run(sequence(delay(0.7s), call([this] { sudah_open_gacha_f(); })));
    }

    // By now the character's 0.5 s pop and the 0.3 s slide are over. ready_ is set before the
    // table lookup and whatever it finds, so a kind without an entry logs no event but can still
    // be left.
    void sudah_open_gacha_f() {
        ready_ = true;
        if (const shell::Capsule* c = shell::capsule(kind_)) log_FB_ui(c->opened_event);
    }

    // Clearing ready_ first makes the exit happen once: a second touch while the scene is going
    // neither clicks nor calls leave_shop() again.
    void touched() {
        if (!ready_) return;
        ready_ = false;
        sound().play("sfx/open_gacha/click.mp3", false, 1.0f);
        shell::leave_shop();
    }

    int kind_ = 0;
    // Empty when nothing was bought for this kind; create_item() then asks for an award itself.
    std::optional<int> bought_;
    bool ready_ = false;
    Sprite* help_ = nullptr;
    Button* capsule_ = nullptr;
};

}  // namespace

Ptr<Scene> createScene() { return shell::make_layer_scene<Layer>("open_gacha"); }

}  // namespace open_gacha
