/*
 * Walks one index through a glyph's checkpoints, turning covered ones into events and rewinding to
 * the stroke's start on a lift.
 */
#include "lessons/tracing.hpp"

#include "catalog/tracing.hpp"

namespace lessons {

Tracing::Tracing(int glyph)
    : glyph_(glyph),
      count_(static_cast<int>(catalog::tracing_checkpoints(glyph).points.size())),
      ends_(catalog::tracing_checkpoints(glyph).stroke_ends) {}

std::vector<Tracing::Event> Tracing::touch(const std::function<bool(int)>& covers) {
    std::vector<Event> events;
    const int last_stroke = static_cast<int>(ends_.size()) - 1;
    while (next_ < count_ && covers(next_)) {
        const int i = next_++;
        events.push_back({Event::Kind::hit, i});
        // The final stroke closes on count_ below instead, so stroke_ never passes the last index.
        // With ends 2 and 5, hitting 2 moves start_ to 3, and a lift at 5 goes back to 3.
        if (stroke_ < last_stroke && i == ends_[stroke_]) {
            events.push_back({Event::Kind::stroke_done, stroke_});
            ++stroke_;
            ++done_;
            start_ = next_;
        } else if (next_ == count_) {
            events.push_back({Event::Kind::stroke_done, stroke_});
            ++done_;
            start_ = next_;
            events.push_back({Event::Kind::glyph_done, glyph_});
        }
    }
    return events;
}

bool Tracing::lift() {
    if (finished()) return false;
    next_ = start_;
    return true;
}

}  // namespace lessons
