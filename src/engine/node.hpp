// The node: everything on screen is a tree of these. A child's position counts from the
// bottom-left corner of its parent's content box (y up); its anchor is its own pivot. Nodes run
// actions, per-frame updates and timers, and hold touch and key listeners; all of it ends when
// the node leaves the running scene, so no callback ever reaches a dead scene.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action.hpp"
#include "engine/geometry.hpp"
#include "engine/input.hpp"
#include "engine/ref.hpp"

namespace engine {

class Canvas;

namespace anchor {
constexpr Vec2 centre{0.5f, 0.5f};
constexpr Vec2 bottom_left{0, 0};
constexpr Vec2 bottom_right{1, 0};
constexpr Vec2 top_left{0, 1};
constexpr Vec2 top_right{1, 1};
constexpr Vec2 top{0.5f, 1};
constexpr Vec2 bottom{0.5f, 0};
constexpr Vec2 left{0, 0.5f};
constexpr Vec2 right{1, 0.5f};
}  // namespace anchor

class Node : public Ref {
public:
    static Ptr<Node> create() { return make<Node>(); }
    Node() = default;
    ~Node() override;

    // ---- Tree. Children draw by z, then in the order added; negative z draws behind.
    template <class T>
    T* add(const Ptr<T>& child, int z = 0) {
        add_child(Ptr<Node>(child), z);
        return child.get();
    }
    void add_child(Ptr<Node> child, int z = 0);
    // Leaves the parent and stops its actions, timers and listeners.
    void remove_from_parent();
    void remove_child(Node* child);
    void remove_all_children();
    [[nodiscard]] Node* parent() const { return parent_; }
    [[nodiscard]] const std::vector<Ptr<Node>>& children() const { return children_; }
    [[nodiscard]] Node* child_by_tag(int tag) const;
    [[nodiscard]] Node* child_by_name(std::string_view name) const;
    [[nodiscard]] int z() const { return z_; }
    void set_z(int z);
    int tag = -1;
    std::string name;

    // ---- Placement.
    [[nodiscard]] Vec2 position() const { return position_; }
    void set_position(Vec2 p) { position_ = p; }
    void set_position(float x, float y) { position_ = {x, y}; }
    // Anchor and position at once: `back->place(visible.top_right(10), anchor::top_right)`.
    void place(Vec2 at, Vec2 anchor_point) {
        anchor_ = anchor_point;
        position_ = at;
    }
    [[nodiscard]] Vec2 anchor() const { return anchor_; }
    void set_anchor(Vec2 a) { anchor_ = a; }
    [[nodiscard]] Size content_size() const { return size_; }
    virtual void set_content_size(Size s) { size_ = s; }
    [[nodiscard]] float width() const { return size_.width; }
    [[nodiscard]] float height() const { return size_.height; }
    [[nodiscard]] float scale_x() const { return scale_x_; }
    [[nodiscard]] float scale_y() const { return scale_y_; }
    [[nodiscard]] float scale() const { return scale_x_; }
    void set_scale(float s) { scale_x_ = scale_y_ = s; }
    void set_scale(float sx, float sy) {
        scale_x_ = sx;
        scale_y_ = sy;
    }
    [[nodiscard]] float rotation() const { return rotation_; }  // degrees, clockwise
    void set_rotation(float degrees) { rotation_ = degrees; }
    void set_flip_y(bool f) { flip_y_ = f; }

    // The node's box in its parent's coordinates.
    [[nodiscard]] Rect bounding_box() const;
    // The box around the node and its visible descendants that have a size, in the node's own
    // coordinates: what a holder of no size of its own draws. Zero where none has a size.
    [[nodiscard]] Rect drawn_box() const;
    // Node space to parent space, and to the scene (design points).
    [[nodiscard]] Affine to_parent() const;
    [[nodiscard]] Affine to_world() const;
    [[nodiscard]] Vec2 to_node_space(Vec2 world) const;
    [[nodiscard]] Vec2 to_world_space(Vec2 local) const;

    // ---- Appearance. Visibility passes to children; opacity only when cascading, tint never.
    [[nodiscard]] bool visible() const { return visible_; }
    void set_visible(bool v) { visible_ = v; }
    [[nodiscard]] std::uint8_t opacity() const { return opacity_; }
    void set_opacity(std::uint8_t o) { opacity_ = o; }
    void set_cascade_opacity(bool on) { cascade_opacity_ = on; }
    // The opacity it is drawn at, 0 to 1: its own, times what cascading ancestors pass down.
    [[nodiscard]] float drawn_opacity() const;
    [[nodiscard]] Color color() const { return color_; }
    void set_color(Color c) { color_ = {c.r, c.g, c.b, 255}; }
    // Shown: visible with all ancestors and not at scale 0 anywhere up the tree.
    [[nodiscard]] bool shown() const;

    // ---- Actions. Several run at once; hidden nodes keep running theirs.
    Action* run(ActionPtr action);
    void stop_all_actions();
    void stop_action(Action* action);
    void stop_actions_by_tag(int tag);
    [[nodiscard]] size_t running_actions() const;

    // ---- Per-frame update and fixed-interval timers, each stoppable by its key.
    void on_update(std::function<void(float dt)> fn);
    void stop_update();
    // Calls `fn` every `interval` seconds (0: every frame), `times` times (negative: for ever),
    // the first time after `first_delay` (negative: after one interval).
    void schedule(std::string key, float interval, std::function<void(float)> fn, int times = -1,
                  float first_delay = -1);
    void unschedule(std::string_view key);
    void unschedule_all();

    // ---- Input listeners belong to a node and end with it.
    void add_listener(Ptr<Listener> listener);
    // Adds a touch listener with these handlers; the listener is returned for `enabled`.
    Ptr<TouchListener> on_touches(TouchHandlers handlers);
    // Claims and swallows every touch that reaches the node, so nothing below it hears one.
    void swallow_touches();
    void remove_listeners();
    [[nodiscard]] const std::vector<Ptr<Listener>>& listeners() const { return listeners_; }

    // ---- Life in the running scene.
    [[nodiscard]] bool running() const { return running_; }
    // Stops everything the node and its subtree do: actions, timers, listeners.
    void cleanup();

    // ---- Drawing. `draw` paints the node itself; children are visited around it.
    virtual void draw(Canvas& canvas) const;
    virtual void visit(Canvas& canvas) const;
    // What the script driver prints for this node: kind "picture" or "text", and its source.
    struct Description {
        std::string_view kind, what;
    };
    [[nodiscard]] virtual Description describe() const { return {}; }
    // False where this node clips its children and the point (scene space) lies outside.
    [[nodiscard]] virtual bool lets_through(Vec2 /*world*/) const { return true; }
    // A scroll or page view takes over a drag that began on a button inside it: true when it
    // has taken the touch from `from`.
    virtual bool take_drag(const Touch& /*touch*/, Listener* /*from*/) { return false; }

    // The frame loop's step of this node's actions and timers.
    void step(double dt);
    [[nodiscard]] bool has_work() const;

protected:
    virtual void on_enter() {}
    virtual void on_exit() {}
    void set_running(bool running);

private:
    struct Timer {
        std::string key;
        double interval;
        std::function<void(float)> fn;
        int times_left;  // negative: for ever
        double until_next;
        bool cancelled = false;
    };

    void sort_children();

    Node* parent_ = nullptr;
    std::vector<Ptr<Node>> children_;
    int z_ = 0;
    std::uint64_t order_ = 0;  // insertion order among siblings
    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float scale_x_ = 1, scale_y_ = 1, rotation_ = 0;
    bool flip_y_ = false;
    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    bool cascade_opacity_ = false;
    Color color_;
    bool running_ = false;
    std::vector<ActionPtr> actions_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::function<void(float)> update_;
    std::vector<Ptr<Listener>> listeners_;
};

// A layer covers the design area from (0, 0); a colour layer paints it and blocks no touch.
class Layer : public Node {
public:
    static Ptr<Layer> create();
    Layer();
};

class ColorLayer : public Layer {
public:
    static Ptr<ColorLayer> create(Color c);
    static Ptr<ColorLayer> create(Color c, Size size);
    void draw(Canvas& canvas) const override;
};

// The root of what is on screen; exactly one runs at a time.
class Scene : public Node {
public:
    static Ptr<Scene> create();
    Scene();
    // The stage marks the scene it runs.
    void enter() { set_running(true); }
    void exit() { set_running(false); }
};

}  // namespace engine
