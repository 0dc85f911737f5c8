/*
 * Keeps the tree of nodes and does the work that hangs on it: transforms, actions, timers,
 * listeners and drawing. Parents own their children through Ptr, while parent_ and a listener's
 * owner_ are raw back-pointers that have to be cleared on removal. Running state flows down from a
 * scene through set_running, and removal always ends in cleanup. Callbacks may change the tree or
 * the work lists while these are being walked, so the loops that call out go over copies and check
 * flags afterwards.
 */
#include "engine/node.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/canvas.hpp"
#include "engine/input.hpp"
#include "engine/stage.hpp"

namespace engine {

namespace {
// Shared by all nodes and never reused, so siblings of equal z keep the order they were added in
// even when set_z sorts them again.
std::uint64_t next_order = 0;
}

// A child may outlive this node if someone else holds a Ptr to it, so its raw parent pointer must
// not be left behind.
Node::~Node() {
    for (auto& child : children_) child->parent_ = nullptr;
}

// Moving a child from another parent goes through remove_child, so it arrives without its former
// actions, timers and listeners. The by-value Ptr keeps it alive in between.
void Node::add_child(Ptr<Node> child, int z) {
    if (!child || child.get() == this) return;
    if (child->parent_) child->parent_->remove_child(child.get());
    child->parent_ = this;
    child->z_ = z;
    child->order_ = ++next_order;
    // Keep children sorted by z, then by the order they came in.
    auto at = std::upper_bound(children_.begin(), children_.end(), z,
                               [](int value, const Ptr<Node>& n) { return value < n->z_; });
    Node* raw = child.get();
    children_.insert(at, std::move(child));
    // Comes after the insertion, so on_enter already finds the node in its parent's list.
    if (running_) raw->set_running(true);
}

// The child is unlinked before on_exit runs, so on_exit sees no parent. A node that is not a child
// here is left untouched.
void Node::remove_child(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const Ptr<Node>& n) { return n.get() == child; });
    if (it == children_.end()) return;
    Ptr<Node> keep = *it;  // lives until the end of this call
    children_.erase(it);
    keep->parent_ = nullptr;
    if (keep->running_) keep->set_running(false);
    keep->cleanup();
}

void Node::remove_from_parent() {
    if (parent_) parent_->remove_child(this);
}

// The list is emptied first, so an on_exit that adds or removes children here does not disturb the
// loop.
void Node::remove_all_children() {
    auto old = std::move(children_);
    children_.clear();
    for (auto& child : old) {
        child->parent_ = nullptr;
        if (child->running_) child->set_running(false);
        child->cleanup();
    }
}

Node* Node::child_by_tag(int wanted) const {
    for (auto& c : children_)
        if (c->tag == wanted) return c.get();
    return nullptr;
}

Node* Node::child_by_name(std::string_view wanted) const {
    for (auto& c : children_)
        if (c->name == wanted) return c.get();
    return nullptr;
}

void Node::set_z(int z) {
    z_ = z;
    if (parent_) parent_->sort_children();
}

void Node::sort_children() {
    std::stable_sort(children_.begin(), children_.end(),
                     [](const Ptr<Node>& a, const Ptr<Node>& b) {
                         return a->z_ != b->z_ ? a->z_ < b->z_ : a->order_ < b->order_;
                     });
}

// For a 100x50 node anchored at its centre, at position (200, 100) and scale 2, the anchor (50,
// 25) maps to the pivot (100, 50). The translation becomes (100, 50), which puts the anchor
// exactly on the position.
Affine Node::to_parent() const {
    // Scale and rotate about the anchor point, then move the anchor to the position.
    float ax = anchor_.x * size_.width, ay = anchor_.y * size_.height;
    double radians = -rotation_ * std::numbers::pi / 180.0;  // clockwise
    float cs = static_cast<float>(std::cos(radians)), sn = static_cast<float>(std::sin(radians));
    float sx = scale_x_, sy = scale_y_ * (flip_y_ ? -1.f : 1.f);
    Affine t{cs * sx, sn * sx, -sn * sy, cs * sy, 0, 0};
    // Must be taken while the translation is still zero, as it measures only what scale and
    // rotation do to the anchor.
    Vec2 pivot = t.apply({ax, ay});
    t.tx = position_.x - pivot.x;
    t.ty = position_.y - pivot.y;
    return t;
}

Affine Node::to_world() const {
    Affine t = to_parent();
    for (const Node* p = parent_; p; p = p->parent_) t = p->to_parent() * t;
    return t;
}

Vec2 Node::to_node_space(Vec2 world) const { return to_world().inverse().apply(world); }
Vec2 Node::to_world_space(Vec2 local) const { return to_world().apply(local); }

Rect Node::bounding_box() const { return transform_rect(to_parent(), {{0, 0}, size_}); }

// Recursive: each child's box is found in its own space, then carried into this one. The node's
// own visibility is not asked, only that of its descendants.
Rect Node::drawn_box() const {
    Rect box = size_.width > 0 && size_.height > 0 ? Rect{{0, 0}, size_} : Rect{};
    for (const auto& child : children_)
        if (child->visible_)
            box = united(box, transform_rect(child->to_parent(), child->drawn_box()));
    return box;
}

// Opacity plays no part: a node at opacity 0 still counts as shown.
bool Node::shown() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_ || n->scale_x_ == 0 || n->scale_y_ == 0) return false;
    return true;
}

// ---- Actions

Action* Node::run(ActionPtr action) {
    if (!action) return nullptr;
    action->start(this);
    // Taken before the move empties `action`. The list holds the action from here on, so the
    // returned pointer does not keep it alive.
    Action* started = action.get();
    actions_.push_back(std::move(action));
    return started;
}

// The mark matters as well as the clearing: step walks a copy of the list and skips actions by
// this flag.
void Node::stop_all_actions() {
    for (auto& a : actions_) a->mark_stopped();
    actions_.clear();
}

void Node::stop_action(Action* action) {
    auto it = std::find_if(actions_.begin(), actions_.end(),
                           [action](const ActionPtr& a) { return a.get() == action; });
    if (it == actions_.end()) return;
    (*it)->mark_stopped();
    actions_.erase(it);
}

void Node::stop_actions_by_tag(int wanted) {
    std::erase_if(actions_, [wanted](const ActionPtr& a) {
        if (a->tag != wanted) return false;
        a->mark_stopped();
        return true;
    });
}

size_t Node::running_actions() const { return actions_.size(); }

// ---- Updates and timers

void Node::on_update(std::function<void(float)> fn) { update_ = std::move(fn); }
void Node::stop_update() { update_ = nullptr; }

void Node::schedule(std::string key, float interval, std::function<void(float)> fn, int times,
                    float first_delay) {
    // A key names one timer at a time, so scheduling it again replaces the old one. This has to
    // run before the key is moved away.
    unschedule(key);
    auto t = std::make_shared<Timer>();
    t->key = std::move(key);
    t->interval = std::max(0.f, interval);
    t->fn = std::move(fn);
    t->times_left = times;
    t->until_next = first_delay < 0 ? t->interval : first_delay;
    timers_.push_back(std::move(t));
}

// The flag stops a timer that step still holds in its copy, even in the middle of catching up.
void Node::unschedule(std::string_view key) {
    std::erase_if(timers_, [key](const std::shared_ptr<Timer>& t) {
        if (t->key != key) return false;
        t->cancelled = true;
        return true;
    });
}

void Node::unschedule_all() {
    for (auto& t : timers_) t->cancelled = true;
    timers_.clear();
    update_ = nullptr;
}

bool Node::has_work() const { return !actions_.empty() || !timers_.empty() || update_; }

// Runs the update, then timers, then actions, and gives up as soon as a callback has taken the
// node out of the running scene.
void Node::step(double dt) {
    Ptr<Node> keep(this);  // a callback may remove this node from its parent
    if (update_) {
        auto fn = update_;  // the update may replace or stop itself
        fn(static_cast<float>(dt));
        if (!running_) return;
    }
    if (!timers_.empty()) {
        // Timers that a callback adds are not in this copy and first count down in the next step.
        auto timers = timers_;
        for (auto& t : timers) {
            t->until_next -= dt;
            // Whole intervals that fit in this frame all fire, so a ticker never falls behind.
            while (!t->cancelled && t->until_next <= 1e-9) {
                // With an interval of 0.1 and 0.1 left, a frame of 0.25 brings until_next to
                // -0.15: it fires, goes to -0.05, fires again and stops at 0.05. A negative count
                // is never decremented.
                bool last = t->times_left > 0 && --t->times_left == 0;
                // Removed before its last call, so the callback can schedule the same key again
                // without losing the new timer.
                if (last) unschedule(t->key);
                auto fn = t->fn;
                fn(static_cast<float>(t->interval > 0 ? t->interval : dt));
                if (!running_) return;
                // Adding an interval of zero would never end the loop.
                if (t->interval <= 0) {
                    t->until_next = 0;  // every frame, once a frame
                    break;
                }
                t->until_next += t->interval;
            }
        }
    }
    if (!actions_.empty()) {
        auto actions = actions_;
        for (auto& a : actions) {
            if (a->stopped()) continue;
            // A result of zero or more means the action has finished. It may also have been
            // stopped during its own step, and then it is already off the list.
            if (a->step(dt) >= 0 && !a->stopped()) stop_action(a.get());
            if (!running_) return;
        }
    }
}

// ---- Listeners and life

void Node::add_listener(Ptr<Listener> listener) {
    if (!listener) return;
    listener->owner_ = this;
    listeners_.push_back(std::move(listener));
}

Ptr<TouchListener> Node::on_touches(TouchHandlers handlers) {
    auto l = TouchListener::create(std::move(handlers));
    add_listener(l);
    return l;
}

void Node::swallow_touches() {
    on_touches({.began = [](const Touch&) { return true; }});
}

// Listeners can be held elsewhere, as on_touches returns one, so the back-pointer is cleared
// before they are let go.
void Node::remove_listeners() {
    for (auto& l : listeners_) l->owner_ = nullptr;
    listeners_.clear();
}

// Parents are told before their children, on entering and on leaving. As running_ is set first, a
// child added in on_enter is started by add_child, and the loop's second call returns at once.
void Node::set_running(bool running) {
    if (running_ == running) return;
    running_ = running;
    if (running)
        on_enter();
    else
        on_exit();
    auto children = children_;
    for (auto& c : children) c->set_running(running);
}

// Leaves the tree links and running_ alone; only the work of the subtree ends.
void Node::cleanup() {
    stop_all_actions();
    unschedule_all();
    remove_listeners();
    auto children = children_;
    for (auto& c : children) c->cleanup();
}

// ---- Drawing

void Node::draw(Canvas&) const {}

// Gives the same result as the state passed down in visit, and the two must agree. Opacity 128
// under a cascading parent of 128 gives about 0.25; without cascading it stays about 0.5.
float Node::drawn_opacity() const {
    const float passed = parent_ && parent_->cascade_opacity_ ? parent_->drawn_opacity() : 1.f;
    return opacity_ / 255.f * passed;
}

void Node::visit(Canvas& canvas) const {
    if (!visible_) return;
    const Canvas::State& up = canvas.state();
    Canvas::State s;
    s.transform = up.transform * to_parent();
    s.opacity = opacity_ / 255.f * up.child_opacity;
    s.color = color_;  // a tint never passes to the children
    s.child_opacity = cascade_opacity_ ? s.opacity : 1.f;
    canvas.push(s);
    size_t i = 0;
    // Relies on children_ being sorted by z: the negative ones come first, then the node itself,
    // then the rest.
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(canvas);
    draw(canvas);
    for (; i < children_.size(); ++i) children_[i]->visit(canvas);
    canvas.pop();
}

// ---- Layers and scenes

Layer::Layer() { set_content_size(stage().design_size()); }
Ptr<Layer> Layer::create() { return make<Layer>(); }

// set_color drops the alpha, so it is handed over as the node's opacity.
Ptr<ColorLayer> ColorLayer::create(Color c) {
    auto layer = make<ColorLayer>();
    layer->set_color(c);
    layer->set_opacity(c.a);
    return layer;
}

Ptr<ColorLayer> ColorLayer::create(Color c, Size size) {
    auto layer = create(c);
    layer->set_content_size(size);
    return layer;
}

// Painted white because the colour and opacity are already in the state that visit pushed.
void ColorLayer::draw(Canvas& canvas) const {
    canvas.solid({{0, 0}, content_size()}, Color::white());
}

Scene::Scene() { set_content_size(stage().design_size()); }
Ptr<Scene> Scene::create() { return make<Scene>(); }

}  // namespace engine
