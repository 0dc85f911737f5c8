// Actions: timed changes that a node runs, composed into sentences such as
//   icon->run(sequence(scale_to(1, 0.5s, Ease::back_out), delay(3s), call([this] { next(); })));
// Every action ends exactly on its target value. Time left over when an action ends carries into
// the next one in the same frame, so a repeating one-second tick never drifts.
#pragma once

#include <chrono>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/ref.hpp"

namespace engine {

class Node;
using Seconds = std::chrono::duration<double>;

// Easing curves: the names say how the motion starts or ends.
struct Ease {
    enum Kind {
        linear,
        in,  // rate power, slow start
        out,
        in_out,
        back_in,
        back_out,
        back_in_out,
        bounce_in,
        bounce_out,
        bounce_in_out,
        circle_in,
        circle_out,
        circle_in_out,
        cubic_in,
        cubic_out,
        cubic_in_out,
        quad_in,
        quad_out,
        quad_in_out,
        sine_in,
        sine_out,
        sine_in_out,
        elastic_out,
    };
    Kind kind = linear;
    float rate = 2;  // for in, out and in_out

    constexpr Ease() = default;
    constexpr Ease(Kind k, float r = 2) : kind(k), rate(r) {}
    [[nodiscard]] double apply(double t) const;
};

class Action : public Ref {
public:
    ~Action() override = default;

    [[nodiscard]] double duration() const { return duration_; }
    [[nodiscard]] bool done() const { return done_; }
    [[nodiscard]] bool stopped() const { return root_ ? root_->stopped_ : stopped_; }
    [[nodiscard]] Node* target() const { return target_; }
    int tag = -1;

    // The node calls these. `start` binds the action to its target; `step` advances it and
    // returns the time left over once it has finished, or a negative number while it runs.
    void start(Node* target, Action* root = nullptr);
    double step(double dt);
    void mark_stopped() { stopped_ = true; }

protected:
    explicit Action(double duration) : duration_(duration < 0 ? 0 : duration) {}
    // Reads the target's values at start (for the `by` and `to` forms).
    virtual void on_start() {}
    // Default behaviour for timed actions: eased progress through `update`.
    virtual double advance(double dt);
    virtual void update(double /*progress*/) {}

    Node* target_ = nullptr;
    Action* root_ = nullptr;
    double elapsed_ = 0;
    bool done_ = false;
    Ease ease_;

    friend Ptr<Action> with_ease(Ptr<Action>, Ease);

private:
    double duration_;
    bool stopped_ = false;
};

using ActionPtr = Ptr<Action>;

// Motion and change. `to` forms end on the value given; `by` forms add to the value at start.
ActionPtr move_to(Vec2 to, Seconds time, Ease ease = {});
ActionPtr move_by(Vec2 by, Seconds time, Ease ease = {});
ActionPtr scale_to(float to, Seconds time, Ease ease = {});
ActionPtr scale_to(float to_x, float to_y, Seconds time, Ease ease = {});
ActionPtr rotate_to(float degrees, Seconds time, Ease ease = {});  // by the shorter way
ActionPtr rotate_by(float degrees, Seconds time, Ease ease = {});  // as given, clockwise
ActionPtr fade_to(std::uint8_t opacity, Seconds time, Ease ease = {});
ActionPtr fade_in(Seconds time, Ease ease = {});
ActionPtr fade_out(Seconds time, Ease ease = {});
ActionPtr tint_to(Color to, Seconds time, Ease ease = {});
ActionPtr jump_by(Vec2 by, float height, int jumps, Seconds time, Ease ease = {});
// A cubic curve through two control points to the end point.
ActionPtr bezier_to(Vec2 control1, Vec2 control2, Vec2 end, Seconds time, Ease ease = {});
ActionPtr bezier_by(Vec2 control1, Vec2 control2, Vec2 end, Seconds time, Ease ease = {});
ActionPtr delay(Seconds time);

// Instant steps; they run in the same frame as what comes before them.
ActionPtr call(std::function<void()> fn);
ActionPtr hide();
ActionPtr place(Vec2 at);
ActionPtr remove_self();

// Composition.
ActionPtr sequence(std::vector<ActionPtr> steps);
template <class... A>
ActionPtr sequence(A... steps) {
    return sequence(std::vector<ActionPtr>{ActionPtr(steps)...});
}
ActionPtr spawn(std::vector<ActionPtr> together);
template <class... A>
ActionPtr spawn(A... together) {
    return spawn(std::vector<ActionPtr>{ActionPtr(together)...});
}
ActionPtr repeat(ActionPtr action, int times);
ActionPtr forever(ActionPtr action);
// Puts an easing on any timed action, composed ones too.
ActionPtr with_ease(ActionPtr action, Ease ease);

}  // namespace engine
