/*
 * Holds a percentage and draws that share of the sprite's picture, measured from the chosen side.
 */
#include "engine/loading_bar.hpp"

#include <algorithm>

namespace engine {

Ptr<LoadingBar> LoadingBar::create(std::string_view picture, float percent, From from) {
    auto bar = make<LoadingBar>();
    bar->set_anchor(anchor::centre);
    if (!picture.empty()) bar->set_picture(picture);
    bar->set_percent(percent);
    bar->from_ = from;
    return bar;
}

void LoadingBar::set_percent(float percent) { percent_ = std::clamp(percent, 0.f, 100.f); }

void LoadingBar::draw(Canvas& canvas) const {
    if (percent_ <= 0) return;
    // At 30 percent the span is 0 to 0.3 from the left, or 0.7 to 1 from the right.
    float part = percent_ / 100;
    if (from_ == From::left)
        draw_span(canvas, 0, part);
    else
        draw_span(canvas, 1 - part, 1);
}

}  // namespace engine
