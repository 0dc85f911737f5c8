/*
 * Places an indicator and three touching view buttons left of autoplay, then moves some of the row
 * right. Every position is worked out from autoplay's place on entry, so autoplay must be placed
 * first, and a second build would shift it again. light needs the indicator that build makes.
 */
#include "flashcards/view_buttons.hpp"

#include <string>

#include "engine/stage.hpp"
#include "shell/buttons.hpp"

namespace flashcards {

using namespace engine;

namespace {
std::string indicator_picture(int view) {
    return "multi_tombol/ui_mengenal/3petak/b_petak_" + std::to_string(view) + ".png";
}
std::string view_picture(int view) {
    return "multi_tombol/b_bant/" + std::to_string(view) + ".png";
}
// How far autoplay and its neighbours move right to make room for the view buttons.
constexpr float shift = 80;
}  // namespace

void ViewButtons::build(Node* ui, Button* autoplay, Button* beside,
                        std::function<void(int)> chosen) {
    const Rect v = visible_area();
    const float top = v.top();
    const float ax = autoplay->position().x, aw = autoplay->width();

    auto indicator = shell::make_button(
        indicator_picture(0), [] {}, 0);
    const float iw = indicator->width(), ih = indicator->height();
    const float y = top - ih / 2 - 10;
    indicator->set_position(ax - iw / 2 - aw / 2 - 10, y);
    indicator_ = ui->add(indicator);

    // The middle button first; the other two touch its edges. They keep the engine's zoom.
    auto make = [&](int view) {
        auto b = Button::create(view_picture(view));
        // Captured by value, because the click comes long after build has returned.
        b->on_click([chosen, view] { chosen(view); });
        return b;
    };
    auto middle = make(1);
    const float b1w = middle->width();
    // With autoplay at 640, an indicator 300 wide and a middle button 90 wide, this gives 640 -
    // 150 - 45 + 16 = 461.
    const float x1 = ax - iw / 2 - b1w / 2 + 16;
    middle->set_position(x1, y);
    auto left = make(0);
    left->place({x1 - b1w / 2, y}, {1, 0.5f});
    auto right = make(2);
    right->place({x1 + b1w / 2, y}, {0, 0.5f});
    buttons_ = {ui->add(left), ui->add(middle), ui->add(right)};

    if (beside) beside->set_position(ax + aw / 2 + beside->width() / 2 + 10, y);
    // Moving these together keeps the gaps between them: autoplay at 640 goes to 720. The view
    // buttons are left where they are. beside may be null.
    for (Button* b : {indicator_, autoplay, beside})
        if (b) b->set_position(b->position() + Vec2{shift, 0});
}

void ViewButtons::light(int view) { indicator_->set_picture(indicator_picture(view)); }

}  // namespace flashcards
