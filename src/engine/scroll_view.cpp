/*
 * Moves a content node behind a clipping box, first with the finger and then by itself. The
 * listener's began, moved and ended handlers take one finger from pending to dragging, and its
 * release speed decides whether the content coasts, springs back inside or rests. Coasting and
 * gliding share one scheduled tick, and state_ says which of them it runs. The scroll place is
 * stored nowhere but in the content node's position, which runs on each axis from far_end(), never
 * above 0, up to 0.
 */
#include "engine/scroll_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/canvas.hpp"
#include "engine/input.hpp"
#include "engine/reach.hpp"
#include "engine/stage.hpp"

namespace engine {

namespace {
constexpr float drag_threshold = 10;     // points a finger moves before it is a drag
constexpr float glide_time = 0.35f;      // seconds for a glide to lose two thirds of its speed
constexpr float overshoot_time = 0.05f;  // the same past an end: it stops within a few frames
constexpr float spring_seconds = 0.3f;   // back from past an end
constexpr float rest_speed = 5;          // points a second: a glide below this has stopped
constexpr float spring_speed = 60;       // past an end and slower than this: spring back
constexpr float pulled_past_end = 0.5f;  // how much of the finger's motion goes past an end
constexpr double speed_window = 0.1;     // seconds of finger motion that make the release speed
const char* const tick_key = "scroll";

// Returns a reference, so the loops over k change the vector itself.
float& axis(Vec2& v, int k) { return k == 0 ? v.x : v.y; }
}  // namespace

// The content tells its view when it is resized, so that a scene can size it directly.
class ScrollView::Content : public Node {
public:
    // Null once the view is gone; content that someone still holds then resizes as a plain node.
    ScrollView* view = nullptr;
    void set_content_size(Size s) override {
        if (view)
            view->resize_content(s);
        else
            Node::set_content_size(s);
    }
    // Sets the size without telling the view; resize_content needs this, since set_content_size
    // would call it again without end.
    void store(Size s) { Node::set_content_size(s); }
};

Ptr<ScrollView> ScrollView::create(Size view, Direction direction) {
    auto v = make<ScrollView>();
    v->direction_ = direction;
    v->set_content_size(view);
    return v;
}

ScrollView::ScrollView() : content_(make<Content>()), listener_(TouchListener::create()) {
    content_->view = this;
    add_child(Ptr<Node>(content_));
    auto l = listener_.get();
    l->swallow = true;
    // A finger landing on moving content stops it at once. A second finger is claimed too, but the
    // other handlers ignore it because its id is not finger_.
    l->began = [this](const Touch& t) {
        if (!within_reach(*this, t.location, {{0, 0}, content_size()})) return false;
        if (finger_ >= 0) return true;
        unschedule(tick_key);
        state_ = State::pending;
        finger_ = t.id;
        return true;
    };
    l->moved = [this](const Touch& t) {
        if (t.id != finger_) return;
        if (state_ == State::dragging) return drag_to(t.location);
        Vec2 moved = t.location - t.start;
        if (wants(moved)) return start_drag(t);
        // A drag across this view's direction may belong to a view around it.
        if (moved.length() <= drag_threshold) return;
        // Example: in a horizontal view a move of (2, 14) is only 2 along its direction but 14.1
        // long, so the nodes above are asked, nearest first. If none takes it the finger stays
        // pending and the next move asks again. Giving it up still goes through released(), as the
        // touch may have halted the content past an end.
        for (Node* up = parent(); up; up = up->parent())
            if (up->take_drag(t, listener_.get())) {
                finger_ = -1;
                state_ = State::still;
                return released({});
            }
    };
    l->ended = [this](const Touch& t) { finish(t, true); };
    l->cancelled = [this](const Touch& t) { finish(t, false); };
    add_listener(listener_);
}

ScrollView::~ScrollView() { content_->view = nullptr; }

Node* ScrollView::content() const { return content_.get(); }

void ScrollView::set_swallow_touches(bool on) { listener_->swallow = on; }
void ScrollView::set_touch_enabled(bool on) { listener_->enabled = on; }

// ---- Sizes and places

void ScrollView::set_content_size(Size view) {
    // The view's size must be set first, because resize_content reads width() and height().
    // Passing the wanted size again lets content that was stretched to fill a large view shrink
    // with it.
    Node::set_content_size(view);
    if (content_) resize_content(wanted_size_);
}

// Content is never smaller than the view. Example: in a view 100 high at y = -200, growing from
// 300 to 400 moves y to -300, so the top edge stays at 100.
void ScrollView::resize_content(Size wanted) {
    wanted_size_ = wanted;
    Size old = content_->content_size();
    Size now{std::max(wanted.width, width()), std::max(wanted.height, height())};
    content_->store(now);
    // Growing keeps the top edge where it was, so a vertical list stays at its first row.
    Vec2 at = offset();
    at.y += old.height - now.height;
    set_offset(clamped(at));
}

Vec2 ScrollView::offset() const { return content_->position(); }
void ScrollView::set_offset(Vec2 at) { content_->set_position(at); }

// With a view 100 high and content 300 high this is -200. The cap at 0 also keeps the bounds in
// clamped() in order.
Vec2 ScrollView::far_end() const {
    Size c = content_->content_size();
    return {std::min(0.f, width() - c.width), std::min(0.f, height() - c.height)};
}

Vec2 ScrollView::clamped(Vec2 at) const {
    Vec2 end = far_end();
    return {std::clamp(at.x, end.x, 0.f), std::clamp(at.y, end.y, 0.f)};
}

Vec2 ScrollView::along(Vec2 v) const {
    if (direction_ == Direction::horizontal) v.y = 0;
    if (direction_ == Direction::vertical) v.x = 0;
    return v;
}

bool ScrollView::wants(Vec2 moved) const { return along(moved).length() > drag_threshold; }

// ---- Dragging

bool ScrollView::take_drag(const Touch& touch, Listener* from) {
    // Called by a view further in that does not want the drag. It is refused while another finger
    // holds this view, or when the move is too short along this view's direction too.
    if (!listener_->enabled || !running() || !shown()) return false;
    if (finger_ >= 0 && finger_ != touch.id) return false;
    if (!wants(touch.location - touch.start)) return false;
    stage().hand_over(touch.id, from, listener_.get());
    start_drag(touch);
    return true;
}

void ScrollView::start_drag(const Touch& touch) {
    unschedule(tick_key);
    finger_ = touch.id;
    state_ = State::dragging;
    // From where the finger came down, so the content stays under it.
    last_ = touch.start;
    samples_.clear();
    drag_to(touch.location);
}

void ScrollView::drag_to(Vec2 at) {
    Vec2 step = along(at - last_);
    last_ = at;
    Vec2 place = offset(), end = far_end();
    for (int k = 0; k < 2; ++k) {
        float& p = axis(place, k);
        float d = axis(step, k);
        // Judged by the place before the step. With the end at -200, a step of -10 from -200 gives
        // -205, but from -195 it counts in full. Moving back inward is never slowed.
        bool outward = (p <= axis(end, k) && d < 0) || (p >= 0 && d > 0);
        p += bounce_ && outward ? d * pulled_past_end : d;
        if (!bounce_) p = std::clamp(p, axis(end, k), 0.f);
    }
    set_offset(place);
    double now = stage().time();
    samples_.push_back({now, at});
    std::erase_if(samples_, [now](const Sample& s) { return s.time < now - speed_window; });
}

// Uses finger positions, so the slowing past an end does not count. Samples 0.08 seconds and 40
// points apart give 500 points a second. They are filtered again here because a finger held still
// adds none: after 0.1 seconds of rest the speed is zero.
Vec2 ScrollView::release_velocity() const {
    double now = stage().time();
    auto first = std::find_if(samples_.begin(), samples_.end(),
                              [now](const Sample& s) { return s.time >= now - speed_window; });
    if (first == samples_.end()) return {};
    const Sample& last = samples_.back();
    double span = last.time - first->time;
    if (span <= 0) return {};
    return along((last.at - first->at) / static_cast<float>(span));
}

void ScrollView::finish(const Touch& touch, bool lifted) {
    if (touch.id != finger_) return;
    // Read before state_ is reset. A cancelled drag gets no speed but can still spring back.
    bool dragged = state_ == State::dragging;
    finger_ = -1;
    state_ = State::still;
    released(dragged && lifted ? release_velocity() : Vec2{});
}

// ---- Motion after the finger

void ScrollView::released(Vec2 velocity) {
    // A mere tap also ends here with zero speed, and so reaches settled() through come_to_rest().
    if (velocity.length() > rest_speed) {
        velocity_ = velocity;
        state_ = State::coasting;
        schedule(tick_key, 0, [this](float dt) { tick(dt); });
        return;
    }
    Vec2 inside = clamped(offset());
    if (inside == offset()) return come_to_rest();
    glide_to(inside, spring_seconds, Ease::quad_out);
}

void ScrollView::glide_to(Vec2 target, float seconds, Ease ease) {
    unschedule(tick_key);
    // Finishes within the call, and keeps tick() from dividing by zero.
    if (seconds <= 0) {
        set_offset(target);
        return come_to_rest();
    }
    state_ = State::gliding;
    glide_from_ = offset();
    glide_to_ = target;
    glide_elapsed_ = 0;
    glide_seconds_ = seconds;
    glide_ease_ = ease;
    schedule(tick_key, 0, [this](float dt) { tick(dt); });
}

void ScrollView::tick(float dt) {
    if (state_ == State::coasting) return coast(dt);
    if (state_ != State::gliding) return unschedule(tick_key);
    glide_elapsed_ += dt;
    if (glide_elapsed_ >= glide_seconds_) {
        set_offset(glide_to_);  // exactly, not by the curve
        return come_to_rest();
    }
    auto k = static_cast<float>(glide_ease_.apply(glide_elapsed_ / glide_seconds_));
    set_offset(glide_from_ + (glide_to_ - glide_from_) * k);
}

void ScrollView::coast(float dt) {
    Vec2 place = offset(), end = far_end();
    float fastest = 0;
    for (int k = 0; k < 2; ++k) {
        float& p = axis(place, k);
        float& v = axis(velocity_, k);
        bool past = p < axis(end, k) || p > 0;
        // The exponential makes the slowing independent of frame length. A release at 500 points a
        // second travels roughly 170 points if no end is met.
        v *= std::exp(-dt / (past ? overshoot_time : glide_time));
        p += v * dt;
        if (!bounce_ && (p < axis(end, k) || p > 0)) {
            p = std::clamp(p, axis(end, k), 0.f);
            v = 0;
        }
        fastest = std::max(fastest, std::abs(v));
    }
    set_offset(place);
    Vec2 inside = clamped(place);
    // Past an end but still fast, the content runs on until it drops below spring_speed. Without
    // bounce the place is already clamped, so only the second case can apply.
    if (inside != place && fastest < spring_speed)
        glide_to(inside, spring_seconds, Ease::quad_out);
    else if (inside == place && fastest < rest_speed)
        come_to_rest();
}

// settled() comes last, so a scroll started from it is not undone here.
void ScrollView::come_to_rest() {
    unschedule(tick_key);
    state_ = State::still;
    velocity_ = {};
    settled();
}

// Leaves the content where it is, even past an end, and does not call settled(). A finger's drag
// is not affected.
void ScrollView::stop_scrolling() {
    if (state_ == State::coasting || state_ == State::gliding) {
        unschedule(tick_key);
        state_ = State::still;
    }
}

// ---- Scrolling by percent

void ScrollView::scroll_to(Vec2 percent, bool x, bool y, float seconds, bool eased) {
    Vec2 end = far_end(), target = offset();
    if (x) target.x = end.x * std::clamp(percent.x, 0.f, 100.f) / 100;
    // Vertical percent counts from the top: with the far end at -200, 0 gives -200, 25 gives -150
    // and 100 gives 0. An axis not asked for keeps its offset.
    if (y) target.y = end.y * (1 - std::clamp(percent.y, 0.f, 100.f) / 100);
    glide_to(target, seconds, eased ? Ease(Ease::quad_out) : Ease());
}

void ScrollView::scroll_to_percent_horizontal(float percent, float seconds, bool eased) {
    scroll_to({percent, 0}, true, false, seconds, eased);
}
void ScrollView::scroll_to_percent_vertical(float percent, float seconds, bool eased) {
    scroll_to({0, percent}, false, true, seconds, eased);
}
void ScrollView::scroll_to_percent_both(Vec2 percent, float seconds, bool eased) {
    scroll_to(percent, true, true, seconds, eased);
}
void ScrollView::jump_to_percent_horizontal(float percent) {
    scroll_to({percent, 0}, true, false, 0, false);
}
void ScrollView::jump_to_percent_vertical(float percent) {
    scroll_to({0, percent}, false, true, 0, false);
}
void ScrollView::jump_to_percent_both(Vec2 percent) { scroll_to(percent, true, true, 0, false); }

// ---- Clipping

void ScrollView::visit(Canvas& canvas) const {
    if (!visible()) return;
    if (!clipping_) return Node::visit(canvas);
    Canvas::State s;
    s.transform = canvas.state().transform * to_parent();
    Rect box = transform_rect(s.transform, {{0, 0}, content_size()});
    if (!box.intersects(canvas.cull())) return;
    // The mask is the view's own box, drawn whole whatever the view's opacity.
    canvas.push(s);
    canvas.begin_mask(-1);
    canvas.solid({{0, 0}, content_size()}, Color::white());
    canvas.end_mask();
    canvas.pop();
    // A scroll view nested in this one tests its box against this cull and skips drawing when
    // outside. The clip must last until the children are drawn, so end_clip() comes after them.
    canvas.push_cull(box);
    Node::visit(canvas);
    canvas.pop_cull();
    canvas.end_clip();
}

bool ScrollView::lets_through(Vec2 world) const {
    // Tested in the view's own coordinates; with clipping off, every point passes.
    return !clipping_ || Rect{{0, 0}, content_size()}.contains(to_node_space(world));
}

}  // namespace engine
