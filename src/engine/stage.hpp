// The stage runs one scene at a time on the frame loop: it steps actions and timers, hands out
// touches and keys, changes scenes through transitions and lays the design area over the screen
// (scaled to cover, cropped, never bordered). Time comes in from outside, so the same stage
// runs in a window at real speed and in the script driver on a virtual clock.
#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/action.hpp"
#include "engine/geometry.hpp"
#include "engine/input.hpp"
#include "engine/node.hpp"

namespace engine {

class Canvas;
class Texture;

struct Transition {
    enum class Kind {
        none,
        fade,
        fade_down,
        page_turn,
        split_columns,
        cross_fade,
        rotate_zoom,
        jump_zoom
    };
    Kind kind = Kind::none;
    double seconds = 0;
    bool backward = false;  // page turn only

    static Transition cut() { return {}; }
    static Transition fade(Seconds s) { return {Kind::fade, s.count()}; }
    static Transition fade_down(Seconds s) { return {Kind::fade_down, s.count()}; }
    static Transition page_turn(Seconds s, bool backward = false) {
        return {Kind::page_turn, s.count(), backward};
    }
    static Transition split_columns(Seconds s) { return {Kind::split_columns, s.count()}; }
    static Transition cross_fade(Seconds s) { return {Kind::cross_fade, s.count()}; }
    static Transition rotate_zoom(Seconds s) { return {Kind::rotate_zoom, s.count()}; }
    static Transition jump_zoom(Seconds s) { return {Kind::jump_zoom, s.count()}; }
};

class Stage {
public:
    // ---- The screen and the design area.
    void set_design_size(Size size);
    [[nodiscard]] Size design_size() const { return design_; }
    void set_screen_size(int width_pixels, int height_pixels);
    [[nodiscard]] int screen_width() const { return screen_w_; }
    [[nodiscard]] int screen_height() const { return screen_h_; }
    // Screen pixels per design point.
    [[nodiscard]] float pixel_scale() const { return scale_; }
    // The part of the design area on screen, in design points.
    [[nodiscard]] Rect visible_area() const { return visible_; }
    // A window position (pixels, y down) as a scene point (y up).
    [[nodiscard]] Vec2 to_scene(float x_pixels, float y_pixels) const;

    // ---- Scenes. A change asked for inside a callback happens at the end of the frame; while
    // one is pending or its transition runs, input is off and another request is ignored:
    // replace says false. Ask changing() before building a scene that may not be taken.
    void run(Ptr<Scene> first);
    bool replace(Ptr<Scene> next, Transition transition = {});
    [[nodiscard]] bool changing() const { return pending_ || outgoing_; }
    [[nodiscard]] Scene* scene() const { return current_.get(); }
    // Ends the running scene and drops everything (the program is closing).
    void end();

    // ---- The frame loop.
    void step(double dt);
    [[nodiscard]] double time() const { return time_; }
    [[nodiscard]] std::uint64_t frame() const { return frame_; }
    // Services polled once a frame before the nodes step (sound, network, host messages).
    void add_frame_hook(std::function<void(double dt)> hook);
    // The frame as a draw list; a transition draws both scenes.
    void draw(Canvas& canvas) const;
    // Pauses stepping while the app is in the background.
    void set_paused(bool paused);
    [[nodiscard]] bool paused() const { return paused_; }

    // ---- Input, in scene points.
    void touch_began(int id, Vec2 at);
    void touch_moved(int id, Vec2 at);
    void touch_ended(int id, Vec2 at);
    void touch_cancelled(int id);
    // Every finger down is cancelled: the window lost the input under them.
    void cancel_touches();
    void key_pressed(Key key);
    void key_released(Key key);
    // Gives a claimed touch to another listener (a scroll view taking over a button's press).
    void hand_over(int touch_id, Listener* from, Listener* to);
    // A text entry takes keys first while it is open.
    void set_key_grab(std::function<bool(Key, bool pressed)> grab) { key_grab_ = std::move(grab); }
    // Typed text goes to the open text entry, if any; "\n" is the return key and "\b" the
    // backspace key.
    void set_text_grab(std::function<void(std::string_view)> grab) { text_grab_ = std::move(grab); }
    void text_input(std::string_view text) {
        // A copy: the entry lets go of the grab when return closes it.
        if (auto grab = text_grab_; grab && input_open()) grab(text);
    }
    [[nodiscard]] bool input_open() const { return current_ && !changing(); }

private:
    void dispatch_key(Key key, bool pressed);
    void start_transition();
    void finish_transition();
    void step_tree(Scene* scene, double dt);
    std::vector<std::pair<Node*, Listener*>> listeners_top_down() const;
    void draw_transition(Canvas& canvas) const;

    Size design_{1610, 1023};
    int screen_w_ = 1280, screen_h_ = 720;
    float scale_ = 1;
    Rect visible_;
    Ptr<Scene> current_, outgoing_, pending_;
    Transition pending_transition_, transition_;
    double transition_elapsed_ = 0;
    double time_ = 0;
    std::uint64_t frame_ = 0;
    bool paused_ = false;
    std::vector<std::function<void(double)>> hooks_;
    struct Claim {
        Weak<Listener> listener;
        Touch touch;
    };
    std::map<int, std::vector<Claim>> claims_;
    std::map<int, Touch> touches_;
    std::function<bool(Key, bool)> key_grab_;
    std::function<void(std::string_view)> text_grab_;
    mutable Ptr<Texture> out_target_, in_target_;

    friend Stage& stage();
    Stage();
};

Stage& stage();

// The visible area, as scenes lay out against it.
inline Rect visible_area() { return stage().visible_area(); }

}  // namespace engine
