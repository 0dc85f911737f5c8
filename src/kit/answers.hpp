// How the quiz games answer back: a cheerful icon and voice for a right answer (one of five),
// a gentle one for a wrong answer; the icon pops, stays, and the next question comes.
#pragma once

#include <functional>
#include <vector>

#include "engine/sprite.hpp"

namespace kit {

class AnswerIcon {
public:
    void build(engine::Node* parent, engine::Vec2 at);
    // A random one of the five right icons with its voice; then the pop, `stay` seconds, and
    // `next`. `lead` waits before the pop.
    void right(std::function<void()> next, double stay = 3, double lead = 0);
    void wrong(std::function<void()> next, double stay = 3, double lead = 0);
    [[nodiscard]] engine::Sprite* icon() const { return icon_; }

private:
    void pop(std::function<void()> next, double stay, double lead);
    engine::Sprite* icon_ = nullptr;
};

// `count` different whole numbers from 0..max, drawn as the games draw them: the first stays,
// and on any repeat every later one is drawn again. `max` must be at least count - 1.
std::vector<int> distinct_draw(int count, int max);

}  // namespace kit
