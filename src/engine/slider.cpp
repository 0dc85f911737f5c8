/*
 * Joins a track, a progress bar and a ball into one control and turns a finger's place along the
 * width into a percent. Touches and outside callers both go through set_percent, which moves the
 * fill and the ball together; only the touch path calls the change callback.
 */
#include "engine/slider.hpp"

#include <algorithm>

#include "engine/input.hpp"
#include "engine/reach.hpp"

namespace engine {

Ptr<Slider> Slider::create(std::string_view track, std::string_view progress,
                           std::string_view ball) {
    auto s = make<Slider>();
    s->set_anchor(anchor::centre);
    s->track_ = s->add(Sprite::create(track));
    s->set_content_size(s->track_->content_size());
    Vec2 middle = s->content_size().centre();
    s->track_->set_position(middle);
    s->progress_ = s->add(LoadingBar::create(progress, 0));
    s->progress_->set_position(middle);
    s->ball_ = s->add(Sprite::create(ball));
    s->set_percent(0);

    auto l = TouchListener::create();
    l->swallow = true;
    // A plain pointer, because the slider already holds the listener and a Ptr back would close a
    // cycle.
    Slider* self = s.get();
    l->began = [self](const Touch& t) {
        if (!within_reach(*self, t.location, self->touch_area())) return false;
        self->follow(t.location);
        return true;
    };
    l->moved = [self](const Touch& t) { self->follow(t.location); };
    s->listener_ = l;
    s->add_listener(l);
    return s;
}

void Slider::set_percent(float percent) {
    percent_ = std::clamp(percent, 0.f, 100.f);
    progress_->set_percent(percent_);
    ball_->set_position(width() * percent_ / 100, height() / 2);
}

void Slider::set_enabled(bool on) { listener_->enabled = on; }

void Slider::follow(Vec2 world) {
    if (width() <= 0) return;
    float wanted = std::clamp(to_node_space(world).x / width() * 100, 0.f, 100.f);
    // A finger resting, or dragged on past an end, causes no repeated callbacks.
    if (wanted == percent_) return;
    set_percent(wanted);
    if (changed_) {
        auto fn = changed_;  // the callback may replace itself
        fn(percent_);
    }
}

Rect Slider::touch_area() const {
    // The ball may stand out past the track's ends and above and below it.
    Size ball = ball_->content_size();
    // Zero or negative: a track 20 high with a ball 50 high gives -15, and the area becomes 50
    // high.
    float below = std::min(0.f, (height() - ball.height) / 2);
    return {{-ball.width / 2, below}, {width() + ball.width, height() - 2 * below}};
}

}  // namespace engine
