// A bar with a ball that the child drags along it (loudness, brush size). The track shows in
// full, the progress picture up to the ball, and the scene hears the new percent each time the
// ball moves. A touch anywhere on the bar puts the ball under the finger.
#pragma once

#include <functional>
#include <string_view>

#include "engine/loading_bar.hpp"
#include "engine/node.hpp"
#include "engine/sprite.hpp"

namespace engine {

class TouchListener;

class Slider : public Node {
public:
    // The slider takes the track's size and, like a sprite, sits by its centre.
    static Ptr<Slider> create(std::string_view track, std::string_view progress,
                              std::string_view ball);

    // 0..100; held at the ends. Setting it does not call back.
    void set_percent(float percent);
    [[nodiscard]] float percent() const { return percent_; }
    // While the child drags, with the new percent.
    void on_change(std::function<void(float percent)> fn) { changed_ = std::move(fn); }
    void set_enabled(bool on);

    [[nodiscard]] Sprite* track() const { return track_; }
    [[nodiscard]] LoadingBar* progress() const { return progress_; }
    [[nodiscard]] Sprite* ball() const { return ball_; }

private:
    void follow(Vec2 world);
    [[nodiscard]] Rect touch_area() const;

    Sprite* track_ = nullptr;
    LoadingBar* progress_ = nullptr;
    Sprite* ball_ = nullptr;
    float percent_ = 0;
    std::function<void(float)> changed_;
    Ptr<TouchListener> listener_;
};

}  // namespace engine
