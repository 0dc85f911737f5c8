// Three view buttons in place of the strip button, for topics that show an item in three
// ways; beside them an indicator that lights the view chosen. They stand left of autoplay,
// which moves right with the button on its other side to make room.
#pragma once

#include <array>
#include <functional>

#include "engine/button.hpp"

namespace flashcards {

class ViewButtons {
public:
    // `beside` is the button right of autoplay (spelling, or the letters' case button). Each
    // view button calls `chosen` with its view: 0, 1 or 2.
    void build(engine::Node* ui, engine::Button* autoplay, engine::Button* beside,
               std::function<void(int)> chosen);
    // The indicator lights `view`.
    void light(int view);
    [[nodiscard]] engine::Button* indicator() const { return indicator_; }
    [[nodiscard]] engine::Button* button(int view) const { return buttons_[view]; }

private:
    engine::Button* indicator_ = nullptr;
    std::array<engine::Button*, 3> buttons_{};
};

}  // namespace flashcards
