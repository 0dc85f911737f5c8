// A window onto something larger that the child drags about: it glides on after the finger
// lets go, springs back when pulled past an end, and shows nothing outside its box. Buttons
// inside stay tappable; a drag that starts on one scrolls instead and the press is cancelled.
// Views nest (a row of pictures inside a scrolling page). There is no scroll bar.
#pragma once

#include "engine/action.hpp"
#include "engine/node.hpp"

namespace engine {

class TouchListener;

class ScrollView : public Node {
public:
    enum class Direction { horizontal, vertical, both };

    // A view of the given size; like a layer it is placed by its bottom-left corner.
    static Ptr<ScrollView> create(Size view, Direction direction = Direction::vertical);
    ScrollView();
    ~ScrollView() override;

    // What scrolls. It is never smaller than the view; a vertical view starts at its top.
    [[nodiscard]] Node* content() const;
    void set_direction(Direction d) { direction_ = d; }
    [[nodiscard]] Direction direction() const { return direction_; }
    // Off: the content stops hard at its ends.
    void set_bounce(bool on) { bounce_ = on; }
    void set_clipping(bool on) { clipping_ = on; }
    // Whether a touch the view claims goes on to listeners below it (it does not by default).
    void set_swallow_touches(bool on);
    void set_touch_enabled(bool on);

    // Percent runs from the left end (0) to the right end (100), and from the top (0) down to
    // the bottom (100). The content lands exactly on the place asked for.
    void scroll_to_percent_horizontal(float percent, float seconds, bool eased);
    void scroll_to_percent_vertical(float percent, float seconds, bool eased);
    void scroll_to_percent_both(Vec2 percent, float seconds, bool eased);
    void jump_to_percent_horizontal(float percent);
    void jump_to_percent_vertical(float percent);
    void jump_to_percent_both(Vec2 percent);
    // Stops a glide or spring-back where the content is now.
    void stop_scrolling();
    // Dragged, gliding or springing back.
    [[nodiscard]] bool scrolling() const { return state_ != State::still; }

    void set_content_size(Size view) override;
    void visit(Canvas& canvas) const override;
    [[nodiscard]] bool lets_through(Vec2 world) const override;
    bool take_drag(const Touch& touch, Listener* from) override;

protected:
    // The finger let go (after a drag or not) moving at `velocity`, in points a second.
    virtual void released(Vec2 velocity);
    // A glide or spring-back came to rest.
    virtual void settled() {}

    // The content's position, from `far_end()` (right and top ends shown) up to (0, 0).
    [[nodiscard]] Vec2 offset() const;
    void set_offset(Vec2 at);
    [[nodiscard]] Vec2 far_end() const;
    [[nodiscard]] Vec2 clamped(Vec2 at) const;
    // Moves the content to `target` over the time given (at once when 0) and then settles.
    void glide_to(Vec2 target, float seconds, Ease ease);

private:
    class Content;
    enum class State { still, pending, dragging, coasting, gliding };
    struct Sample {
        double time;
        Vec2 at;
    };

    void resize_content(Size wanted);
    [[nodiscard]] Vec2 along(Vec2 v) const;  // the parts of `v` in the scroll direction
    [[nodiscard]] bool wants(Vec2 moved) const;
    void start_drag(const Touch& touch);
    void drag_to(Vec2 at);
    [[nodiscard]] Vec2 release_velocity() const;
    // A cancelled touch leaves the content where it is: no glide after it.
    void finish(const Touch& touch, bool lifted);
    void tick(float dt);
    void coast(float dt);
    void come_to_rest();
    void scroll_to(Vec2 percent, bool x, bool y, float seconds, bool eased);

    Ptr<Content> content_;
    Ptr<TouchListener> listener_;
    Size wanted_size_;  // the content size asked for, before growing to the view
    Direction direction_ = Direction::vertical;
    bool bounce_ = true, clipping_ = true;

    State state_ = State::still;
    int finger_ = -1;  // the touch that drives the view; other fingers are held but ignored
    Vec2 last_;
    std::vector<Sample> samples_;  // recent finger places, for the speed at release
    Vec2 velocity_;
    Vec2 glide_from_, glide_to_;
    float glide_elapsed_ = 0, glide_seconds_ = 0;
    Ease glide_ease_;
};

}  // namespace engine
