// Animated scenes: a small tree of pictures read from a `.csb` file, with named keyframe
// animations ("loading", "idle") that play once or in a loop. The format is ours, plain text,
// described in docs/animation-format.md.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action.hpp"
#include "engine/node.hpp"

namespace engine {

namespace animation_file {
struct Document;
struct Animation;
}  // namespace animation_file

// Plays a file's animations on the nodes loaded from it. It runs as an action on the loaded
// node, so it ends with the node, and when the node's actions are stopped it freezes.
class Timeline : public Ref {
public:
    using EndFn = std::function<void(const std::string& animation)>;

    Timeline(std::shared_ptr<const animation_file::Document> document,
             std::vector<Weak<Node>> nodes);

    // Shows the animation's first frame now and plays it from the next frame on; an unknown
    // name is logged and nothing plays.
    void play(std::string_view animation, bool loop = false);
    // Freezes where it is; the end callback is not called.
    void stop();
    [[nodiscard]] bool is_playing() const;
    [[nodiscard]] bool has_animation(std::string_view animation) const;
    [[nodiscard]] const std::string& current() const { return current_; }
    [[nodiscard]] double frame() const { return frame_; }
    [[nodiscard]] bool looping() const { return loop_; }
    // Called when a played-once animation ends, and at the end of every lap of a looped one.
    void on_end(EndFn fn) { end_ = std::move(fn); }

    // One step of the frame loop (the timeline's action calls it).
    void advance(double dt);

private:
    void show(double frame);

    std::shared_ptr<const animation_file::Document> doc_;
    std::vector<Weak<Node>> nodes_;  // as the file lists them; the root first
    const animation_file::Animation* playing_ = nullptr;
    std::string current_;
    double frame_ = 0;
    double fps_ = 60;  // the file's own frames a second
    bool loop_ = false;
    unsigned plays_ = 0;  // counts play and stop calls, so a callback's change is seen
    Weak<Action> driver_;
    EndFn end_;
};

// The root of a loaded file: its content size is the file's, its children the file's nodes.
class AnimatedNode : public Node {
public:
    // Always a timeline; without animations when the file could not be read.
    [[nodiscard]] Timeline* timeline() const { return timeline_.get(); }

private:
    friend Ptr<AnimatedNode> load_animation(std::string_view path);
    Ptr<Timeline> timeline_;
};

// The tree of an animation file with its timeline, stopped. A missing or faulty file is
// logged and gives an empty node whose timeline has no animations.
Ptr<AnimatedNode> load_animation(std::string_view path);

}  // namespace engine
