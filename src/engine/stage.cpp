/*
 * Runs the current scene frame by frame and routes input to it. A step advances sound, network and
 * hooks, then the nodes, and only then finishes or starts a scene change, so replace() never swaps
 * scenes in the middle of a step. A touch is offered to listeners from the top down when it
 * begins; its later events go only to those that claimed it. Input is held back while a change is
 * pending or in transition.
 */
#include "engine/stage.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio.hpp"
#include "engine/canvas.hpp"
#include "engine/http.hpp"
#include "engine/log.hpp"
#include "engine/texture.hpp"

namespace engine {

// Works out the scale and visible area from the default sizes, so both are usable before any size
// is set.
Stage::Stage() { set_screen_size(screen_w_, screen_h_); }

Stage& stage() {
    static Stage instance;
    return instance;
}

void Stage::set_design_size(Size size) {
    design_ = size;
    set_screen_size(screen_w_, screen_h_);
}

void Stage::set_screen_size(int w, int h) {
    // At least one pixel each way keeps the scale above zero; to_scene and the lines below divide
    // by it.
    screen_w_ = std::max(1, w);
    screen_h_ = std::max(1, h);
    // Scale uniformly until the design covers the screen; what overflows is cropped.
    scale_ = std::max(screen_w_ / design_.width, screen_h_ / design_.height);
    // For a 1280 by 720 screen and a 1610 by 1023 design the width decides: the scale is about
    // 0.795, about 905.6 points of height show, and the visible area starts about 58.7 points up.
    Size shown{screen_w_ / scale_, screen_h_ / scale_};
    visible_ = {{(design_.width - shown.width) / 2, (design_.height - shown.height) / 2}, shown};
}

Vec2 Stage::to_scene(float x, float y) const {
    // Window rows count downward, so y is flipped: y = 0 is the top of the visible area and y =
    // screen_h_ its bottom.
    return {visible_.left() + x / scale_, visible_.bottom() + (screen_h_ - y) / scale_};
}

// Takes effect at once, unlike replace(), which waits for the end of a step.
void Stage::run(Ptr<Scene> first) {
    if (!first) return;
    if (current_) current_->exit();
    current_ = std::move(first);
    trace("scene", current_->name);
    current_->enter();
}

bool Stage::replace(Ptr<Scene> next, Transition transition) {
    if (!next || changing()) return false;  // a second request is ignored
    pending_ = std::move(next);
    pending_transition_ = transition;
    // Fingers still down lose their listeners here, so the next scene hears nothing of a press
    // that began in the old one.
    claims_.clear();
    return true;
}

void Stage::end() {
    // A scene still waiting is dropped without being entered.
    pending_ = nullptr;
    for (Ptr<Scene>* s : {&outgoing_, &current_}) {
        if (*s) {
            (*s)->exit();
            (*s)->cleanup();
            *s = nullptr;
        }
    }
    claims_.clear();
}

void Stage::set_paused(bool paused) {
    // Only the frame loop stops: music and effects go on playing, as on the phone.
    paused_ = paused;
}

void Stage::add_frame_hook(std::function<void(double)> hook) { hooks_.push_back(std::move(hook)); }

void Stage::step_tree(Scene* scene, double dt) {
    if (!scene) return;
    // Collect first: a callback may add or remove nodes, even the scene's own children.
    std::vector<Ptr<Node>> busy;
    std::vector<Node*> open{scene};
    while (!open.empty()) {
        Node* n = open.back();
        open.pop_back();
        // The Ptr keeps the node alive until its turn, even if an earlier callback removes it.
        if (n->has_work()) busy.emplace_back(n);
        for (auto& c : n->children()) open.push_back(c.get());
    }
    // A node that an earlier callback took out of the running scene is passed over.
    for (auto& n : busy)
        if (n->running()) n->step(dt);
}

void Stage::step(double dt) {
    // While paused the clock, the frame count, the hooks and the network polling stand still too.
    if (paused_) return;
    ++frame_;
    // Sounds finish and network answers arrive here, before the nodes step.
    sound().advance(dt);
    http().poll();
    for (auto& hook : hooks_) hook(dt);
    // These copies keep both scenes alive while they step, in case a callback calls run() or
    // end().
    Ptr<Scene> current = current_, outgoing = outgoing_;
    step_tree(outgoing.get(), dt);
    step_tree(current.get(), dt);
    // Reads the member, not the copy above, because a callback may have ended the stage meanwhile.
    if (outgoing_) {
        transition_elapsed_ += dt;
        if (transition_elapsed_ >= transition_.seconds) finish_transition();
    }
    // Comes after the finish above, so a change requested while the old scene was exiting starts
    // in this same step.
    if (pending_ && !outgoing_) start_transition();
    time_ += dt;
}

void Stage::start_transition() {
    Ptr<Scene> next = std::move(pending_);
    // Emptied before any scene callback: after a plain cut, enter() may itself call replace(), and
    // that request is taken at the end of the next step.
    pending_ = nullptr;
    transition_ = pending_transition_;
    transition_elapsed_ = 0;
    trace("scene", next->name);
    // A cut, a zero duration or having no scene to leave swaps at once, and the old scene exits
    // before the new one enters.
    if (transition_.kind == Transition::Kind::none || transition_.seconds <= 0 || !current_) {
        Ptr<Scene> old = current_;
        current_ = next;
        if (old) {
            old->exit();
            old->cleanup();
        }
        current_->enter();
        return;
    }
    // Set before enter(), so a replace() from inside it is refused while the transition runs.
    outgoing_ = current_;
    current_ = next;
    current_->enter();
}

void Stage::finish_transition() {
    Ptr<Scene> old = std::move(outgoing_);
    // Cleared before exit(), so changing() is already false when the old scene's callbacks run.
    outgoing_ = nullptr;
    old->exit();
    old->cleanup();
    out_target_ = in_target_ = nullptr;
}

// ---- Input

std::vector<std::pair<Node*, Listener*>> Stage::listeners_top_down() const {
    std::vector<std::pair<Node*, Listener*>> found;
    // Drawing order: children below zero, the node, then the rest; reversed at the end.
    auto walk = [&](auto& self, Node* n) -> void {
        // A hidden node takes its whole subtree out of input.
        if (!n->visible()) return;
        const auto& kids = n->children();
        size_t i = 0;
        // Counts on the children being in ascending z: the first loop stops at the first child
        // that is not below zero.
        for (; i < kids.size() && kids[i]->z() < 0; ++i) self(self, kids[i].get());
        for (auto& l : n->listeners()) found.emplace_back(n, l.get());
        for (; i < kids.size(); ++i) self(self, kids[i].get());
    };
    if (current_) walk(walk, current_.get());
    std::reverse(found.begin(), found.end());
    return found;
}

void Stage::touch_began(int id, Vec2 at) {
    // Recorded even while input is closed, so that later events for this finger are still tracked.
    touches_[id] = {id, at, at, at};
    if (!input_open()) return;
    Touch touch = touches_[id];
    auto& claimed = claims_[id];
    claimed.clear();
    // Hold the listeners: a `began` may remove nodes.
    std::vector<Ptr<Listener>> order;
    for (auto [node, l] : listeners_top_down()) order.emplace_back(l);
    for (auto& l : order) {
        auto* t = dynamic_cast<TouchListener*>(l.get());
        // Tested just before each call, as an earlier `began` may have disabled a listener or
        // removed its node.
        if (!t || !t->enabled || !t->began || !t->owner() || !t->owner()->running()) continue;
        if (!input_open()) break;
        if (t->began(touch)) {
            // Looked up afresh, because a `began` that calls replace() clears the claims and would
            // leave the reference above dangling.
            claims_[id].push_back({Weak<Listener>(l.get()), touch});
            // Without swallowing the search goes on, so several listeners can claim one finger.
            if (t->swallow) break;
        }
    }
}

void Stage::touch_moved(int id, Vec2 at) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    it->second.previous = it->second.location;
    it->second.location = at;
    if (!input_open()) return;
    Touch touch = it->second;
    // A copy, since a callback may hand the touch over or clear the claims; a listener that takes
    // over here hears its first move with the next event.
    auto claimed = claims_[id];
    for (auto& c : claimed) {
        auto l = c.listener.lock();
        auto* t = dynamic_cast<TouchListener*>(l.get());
        if (t && t->moved && t->owner() && t->owner()->running() && input_open()) t->moved(touch);
    }
}

void Stage::touch_ended(int id, Vec2 at) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    it->second.previous = it->second.location;
    it->second.location = at;
    Touch touch = it->second;
    // The touch and its claims are removed before the callbacks, so a callback that cancels all
    // touches does not end this one twice.
    touches_.erase(it);
    auto claimed = std::move(claims_[id]);
    claims_.erase(id);
    if (!input_open()) return;
    for (auto& c : claimed) {
        auto l = c.listener.lock();
        auto* t = dynamic_cast<TouchListener*>(l.get());
        if (t && t->ended && t->owner() && t->owner()->running() && input_open()) t->ended(touch);
    }
}

void Stage::touch_cancelled(int id) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    Touch touch = it->second;
    touches_.erase(it);
    auto claimed = std::move(claims_[id]);
    claims_.erase(id);
    // A listener that says nothing of a cancelled touch has it end where it last was: a dragged
    // piece is let go, a stroke finished, a held key lifted, rather than left held.
    for (auto& c : claimed) {
        auto l = c.listener.lock();
        auto* t = dynamic_cast<TouchListener*>(l.get());
        if (!t || !t->owner() || !t->owner()->running()) continue;
        // `cancelled` is delivered even while a scene change has input closed; the `ended` that
        // stands in for it is not.
        if (t->cancelled)
            t->cancelled(touch);
        else if (t->ended && input_open())
            t->ended(touch);
    }
}

void Stage::cancel_touches() {
    // The ids are gathered first because touch_cancelled erases from the map being walked.
    std::vector<int> down;
    for (const auto& [id, touch] : touches_) down.push_back(id);
    for (int id : down) touch_cancelled(id);
}

void Stage::hand_over(int touch_id, Listener* from, Listener* to) {
    auto it = claims_.find(touch_id);
    if (it == claims_.end()) return;
    // Only the listener changes; the finger's later events then reach `to` without its `began`
    // being called.
    for (auto& c : it->second)
        if (c.listener.get() == from) c.listener = Weak<Listener>(to);
}

void Stage::key_pressed(Key key) { dispatch_key(key, true); }
void Stage::key_released(Key key) { dispatch_key(key, false); }

void Stage::dispatch_key(Key key, bool pressed) {
    if (!input_open()) return;
    // A copy: the grab may let go of itself (a text entry closing on the back key).
    if (auto grab = key_grab_; grab && grab(key, pressed)) return;
    std::vector<Ptr<Listener>> order;
    for (auto [node, l] : listeners_top_down()) order.emplace_back(l);
    for (auto& l : order) {
        auto* k = dynamic_cast<KeyListener*>(l.get());
        // Keys are not swallowed: each enabled listener with a handler hears the key, topmost
        // first, until one of them closes input by asking for a scene change.
        if (!k || !k->enabled || !k->owner() || !k->owner()->running() || !input_open()) continue;
        if (auto handler = pressed ? k->pressed : k->released) handler(key);  // may replace itself
    }
}

// ---- Drawing

void Stage::draw(Canvas& canvas) const {
    if (outgoing_) return draw_transition(canvas);
    if (current_) current_->visit(canvas);
}

}  // namespace engine
