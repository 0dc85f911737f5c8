// The rules of tracing one glyph: only the due checkpoint can be hit, a stroke closes on its
// last checkpoint, the glyph on its very last, and a finger lifted before the end takes the
// stroke under way back to its first checkpoint. No screen: the lesson asks which checkpoints
// the finger covers and shows what happened.
#pragma once

#include <functional>
#include <vector>

namespace lessons {

class Tracing {
public:
    explicit Tracing(int glyph);

    struct Event {
        enum class Kind { hit, stroke_done, glyph_done } kind;
        int value;  // hit: the checkpoint; stroke_done: the stroke
    };
    // The finger moved to where `covers(c)` tells for checkpoint c: every due checkpoint it
    // covers is passed in turn, across a stroke's end too.
    std::vector<Event> touch(const std::function<bool(int checkpoint)>& covers);
    // The finger lifted: true when the stroke under way must lose its ink.
    bool lift();

    [[nodiscard]] int glyph() const { return glyph_; }
    [[nodiscard]] int next_checkpoint() const { return next_; }
    [[nodiscard]] int current_stroke() const { return stroke_; }
    [[nodiscard]] int strokes_done() const { return done_; }
    [[nodiscard]] bool finished() const { return next_ == count_; }

private:
    int glyph_;
    int count_;
    const std::vector<int>& ends_;
    int next_ = 0, stroke_ = 0, start_ = 0, done_ = 0;
};

}  // namespace lessons
