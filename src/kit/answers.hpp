// How the quiz games answer back: a cheerful icon and voice for a right answer (one of five),
// a gentle one for a wrong answer; the icon pops, stays, and the next question comes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/sprite.hpp"

namespace kit {

// Where a game's answer icons lie: k.png for k = 0..4 and the wrong one.
struct AnswerArt {
    std::string folder = "menguji/icon_win_lose/";
    std::string wrong = "slh.png";
};

class AnswerIcon {
public:
    void build(engine::Node* parent, engine::Vec2 at, AnswerArt art = {});
    // At `at`, or lower where its top would reach within 10 of the foot of `board` (a sibling
    // in `parent` showing the question), but not past the foot of the screen: on a short
    // screen the board comes down to meet it.
    void build_under(engine::Node* parent, engine::Vec2 at, const engine::Node* board,
                     AnswerArt art = {});
    // A random one of the five right icons with its voice; then the pop, `stay` seconds, and
    // `next`. `lead` waits before the pop.
    void right(std::function<void()> next, double stay = 3, double lead = 0);
    void wrong(std::function<void()> next, double stay = 3, double lead = 0);
    [[nodiscard]] engine::Sprite* icon() const { return icon_; }

private:
    void pop(std::function<void()> next, double stay, double lead);
    engine::Sprite* icon_ = nullptr;
    AnswerArt art_;
};

// `count` different whole numbers from 0..max, drawn as the games draw them: the first stays,
// and on any repeat every later one is drawn again. `max` must be at least count - 1.
std::vector<int> distinct_draw(int count, int max);

// A random order of 0..count-1 drawn as the card and letter games shuffle: each place is drawn
// at random, and on a repeat that place is drawn again and the scan starts over.
std::vector<int> scan_shuffle(int count);

}  // namespace kit
