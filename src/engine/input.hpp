// Touches and keys. Touches go to listeners from the topmost node down; a listener claims a
// touch by answering true to `began` and then gets its moves and its end; a swallowing
// listener keeps the touch from the listeners below. Several fingers are tracked at once.
#pragma once

#include <functional>
#include <utility>

#include "engine/geometry.hpp"
#include "engine/ref.hpp"

namespace engine {

class Node;

struct Touch {
    int id = 0;
    Vec2 location;  // scene points, y up
    Vec2 start;
    Vec2 previous;
};

// A device has a back key and a menu key; no other key reaches a scene.
enum class Key { back, menu };

class Listener : public Ref {
public:
    [[nodiscard]] Node* owner() const { return owner_; }
    bool enabled = true;

private:
    friend class Node;
    Node* owner_ = nullptr;
};

// What a scene does with its touches, for `Node::on_touches`. Unlike a bare listener it
// swallows unless told otherwise: a scene's own touches are seldom meant for what lies below.
struct TouchHandlers {
    std::function<bool(const Touch&)> began;  // answers true to claim the touch
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    // The touch will not end: the window lost focus while it was down. Left unset, `ended`
    // takes it, at the touch's last place.
    std::function<void(const Touch&)> cancelled;
    bool swallow = true;
};

// A `began` for a scene that follows every touch: `fn` sees the touch, which is then claimed.
inline std::function<bool(const Touch&)> claim_all(std::function<void(const Touch&)> fn) {
    return [fn = std::move(fn)](const Touch& t) {
        fn(t);
        return true;
    };
}

class TouchListener : public Listener {
public:
    static Ptr<TouchListener> create() { return make<TouchListener>(); }
    static Ptr<TouchListener> create(TouchHandlers handlers) {
        auto l = create();
        l->began = std::move(handlers.began);
        l->moved = std::move(handlers.moved);
        l->ended = std::move(handlers.ended);
        l->cancelled = std::move(handlers.cancelled);
        l->swallow = handlers.swallow;
        return l;
    }
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;  // left unset, `ended` takes a cancelled touch
    bool swallow = false;
};

class KeyListener : public Listener {
public:
    static Ptr<KeyListener> create() { return make<KeyListener>(); }
    std::function<void(Key)> pressed;
    std::function<void(Key)> released;
};

}  // namespace engine
