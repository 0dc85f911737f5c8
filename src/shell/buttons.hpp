// The buttons every scene has: a picture button that shrinks a little while pressed, the click
// sound, the back button at the visible top-right, and "any released key acts as back".
#pragma once

#include <functional>
#include <string_view>

#include "engine/button.hpp"
#include "engine/geometry.hpp"

namespace shell {

// A button that runs `on_click`; pressed zoom -0.1 unless said otherwise.
engine::Ptr<engine::Button> make_button(std::string_view picture, std::function<void()> on_click,
                                        float pressed_zoom = -0.1f);
// "sfx/click.mp3", once, at full volume.
void play_click();
// "multi_tombol/b_back.png" with its top-right corner `inset` points in from the visible top-right.
engine::Ptr<engine::Button> back_button(std::function<void()> on_click, float inset = 10);
// Every released key (the device's back key above all) calls `fn`.
void on_any_key_released(engine::Node* node, std::function<void()> fn);

}  // namespace shell
