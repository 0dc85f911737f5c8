// Touches and keys. Touches go to listeners from the topmost node down; a listener claims a
// touch by answering true to `began` and then gets its moves and its end; a swallowing
// listener keeps the touch from the listeners below. Several fingers are tracked at once.
#pragma once

#include <functional>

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

class TouchListener : public Listener {
public:
    static Ptr<TouchListener> create() { return make<TouchListener>(); }
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    bool swallow = false;
};

class KeyListener : public Listener {
public:
    static Ptr<KeyListener> create() { return make<KeyListener>(); }
    std::function<void(Key)> pressed;
    std::function<void(Key)> released;
};

}  // namespace engine
