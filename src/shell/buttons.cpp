/*
 * Builds the shared buttons and the key hook around a function the caller passes in, which the
 * button or listener then takes over. The buttons come back without a parent, so the caller still
 * has to add them.
 */
#include "shell/buttons.hpp"

#include "engine/audio.hpp"
#include "engine/input.hpp"
#include "engine/stage.hpp"

namespace shell {

engine::Ptr<engine::Button> make_button(std::string_view picture, std::function<void()> on_click,
                                        float pressed_zoom) {
    auto b = engine::Button::create(picture);
    b->set_pressed_zoom(pressed_zoom);
    b->on_click(std::move(on_click));
    return b;
}

void play_click() { engine::sound().play("sfx/click.mp3", false, 1.0f); }

engine::Ptr<engine::Button> back_button(std::function<void()> on_click, float inset) {
    auto b = make_button("multi_tombol/b_back.png", std::move(on_click));
    b->place(engine::visible_area().top_right(inset), engine::anchor::top_right);
    return b;
}

void on_any_key_released(engine::Node* node, std::function<void()> fn) {
    auto keys = engine::KeyListener::create();
    // The key itself is dropped, so fn cannot tell which one was released.
    keys->released = [fn = std::move(fn)](engine::Key) { fn(); };
    node->add_listener(keys);
}

}  // namespace shell
