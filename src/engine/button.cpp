/*
 * Builds a button from a sprite and a touch listener whose three handlers turn touches into
 * presses and clicks. The first claims a touch, the second follows it on and off the button or
 * gives it up to an ancestor that takes the drag, and the last fires the click. Handlers and
 * setters change the flags or picture names and then leave it to show_state to choose the picture
 * and scale.
 */
#include "engine/button.hpp"

#include "engine/input.hpp"
#include "engine/stage.hpp"

namespace engine {

Ptr<Button> Button::create(std::string_view picture, std::string_view pressed,
                           std::string_view disabled) {
    auto b = make<Button>();
    b->set_anchor(anchor::centre);
    auto image = Sprite::create();
    b->image_ = b->add(image);
    b->pressed_picture_ = std::string(pressed);
    b->disabled_picture_ = std::string(disabled);
    b->set_picture(picture);

    auto l = TouchListener::create();
    l->swallow = true;
    // A raw pointer, because the button holds the listener through listener_; an owning one here
    // would close a cycle.
    Button* self = b.get();
    l->began = [self](const Touch& t) {
        if (!self->hears(t.location)) return false;
        self->pressed_ = true;
        self->show_state();
        return true;
    };
    l->moved = [self](const Touch& t) {
        // Asked even once the finger has slid off the button: a drag that starts near its edge
        // still belongs to the scroll view around it.
        for (Node* up = self->parent(); up; up = up->parent())
            if (up->take_drag(t, self->listener_.get())) {
                self->cancel_press();
                return;
            }
        if (!self->pressed_ && !self->hears(t.location)) return;
        bool inside = self->hears(t.location);
        // Sliding off releases the button and sliding back presses it again, so only where the
        // finger lifts decides the click.
        if (inside != self->pressed_) {
            self->pressed_ = inside;
            self->show_state();
        }
    };
    l->ended = [self](const Touch& t) {
        bool click = self->pressed_ && self->hears(t.location);
        self->pressed_ = false;
        self->show_state();
        if (click && self->click_) {
            auto fn = self->click_;  // the click may replace the button's handler or remove it
            fn();
        }
    };
    b->listener_ = l;
    b->add_listener(l);
    return b;
}

void Button::set_picture(std::string_view picture) {
    normal_ = std::string(picture);
    show_state();
}

void Button::set_disabled_picture(std::string_view picture) {
    disabled_picture_ = std::string(picture);
    show_state();
}

void Button::set_enabled(bool on) {
    enabled_ = on;
    // Dropping the press here keeps a finger already down from clicking when it lifts.
    if (!on) pressed_ = false;
    show_state();
}

void Button::cancel_press() {
    pressed_ = false;
    show_state();
}

// Disabled wins over pressed, and a state without its own picture falls back to the normal one.
void Button::show_state() {
    if (!image_) return;
    const std::string& want = !enabled_ && !disabled_picture_.empty() ? disabled_picture_
                              : pressed_ && !pressed_picture_.empty() ? pressed_picture_
                                                                      : normal_;
    if (want != image_->picture()) {
        image_->set_picture(want);
        // The button takes the normal picture's size; so changing it changes the button's.
        if (want == normal_) Node::set_content_size(image_->content_size());
    }
    image_->set_position(content_size().centre());
    image_->set_scale(pressed_ ? 1 + zoom_ : 1);
}

void Button::set_content_size(Size s) {
    Node::set_content_size(s);
    if (image_) image_->set_position(s.centre());
}

// The box is tested in the button's own space, but ancestors get the scene point, since each
// converts it to its own space.
bool Button::hears(Vec2 world) const {
    if (!enabled_ || !running() || !shown()) return false;
    Vec2 local = to_node_space(world);
    if (!Rect{{0, 0}, content_size()}.contains(local)) return false;
    for (const Node* up = parent(); up; up = up->parent())
        if (!up->lets_through(world)) return false;
    return true;
}

}  // namespace engine
