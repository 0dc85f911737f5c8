// A picture button. It shrinks (or grows) its picture while pressed and calls back when the
// finger lifts inside it. It is deaf while it or an ancestor is hidden or at scale 0, while
// disabled, and where a clipping ancestor (a scroll view) hides the point touched.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/node.hpp"
#include "engine/sprite.hpp"

namespace engine {

class TouchListener;

class Button : public Node {
public:
    static Ptr<Button> create(std::string_view picture, std::string_view pressed = {},
                              std::string_view disabled = {});

    // The picture; the button takes its size.
    void set_picture(std::string_view picture);
    void set_disabled_picture(std::string_view picture);
    [[nodiscard]] const std::string& picture() const { return normal_; }
    [[nodiscard]] Sprite* image() const { return image_; }

    void on_click(std::function<void()> fn) { click_ = std::move(fn); }
    void set_enabled(bool on);
    [[nodiscard]] bool enabled() const { return enabled_; }
    // Added to the picture's scale while pressed: -0.1 shrinks by a tenth, 0 keeps it still.
    void set_pressed_zoom(float zoom) { zoom_ = zoom; }
    [[nodiscard]] float pressed_zoom() const { return zoom_; }
    [[nodiscard]] bool pressed() const { return pressed_; }

    // Can a finger at this scene point press the button now?
    [[nodiscard]] bool hears(Vec2 world) const;
    // A scroll view takes the touch over: the press ends without a click.
    void cancel_press();

    void set_content_size(Size s) override;

    Button() = default;

private:
    void show_state();

    Sprite* image_ = nullptr;
    std::string normal_, pressed_picture_, disabled_picture_;
    std::function<void()> click_;
    bool enabled_ = true, pressed_ = false;
    float zoom_ = -0.1f;
    Ptr<TouchListener> listener_;
};

}  // namespace engine
