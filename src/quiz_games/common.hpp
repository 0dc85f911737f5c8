// Pieces that the quiz games share: the row of ten stars that fill with right answers, the
// closing panel with its turning light, the round of the two ten-star quizzes that holds them,
// and the connectivity probe whose answer is only written to the log.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/button.hpp"
#include "engine/sprite.hpp"
#include "kit/answers.hpp"
#include "kit/coins.hpp"
#include "kit/probe.hpp"

namespace quiz_games {

inline constexpr int answers_to_win = 10;

// "menguji/in/star/bar.png" centred at `at`, with ten empty stars on it; `fill(i)` lights star i.
class StarBar {
public:
    void build(engine::Node* parent, engine::Vec2 at);
    // Centred on the visible area at height `y`, shrunk where a narrow screen leaves less
    // room than its width between `left` and `right`.
    void build_between(engine::Node* parent, float y, float left, float right);
    void fill(int i);
    // A right answer's star: star i bursts into light where it stands, then fills.
    void earn(int i);
    [[nodiscard]] engine::Sprite* bar() const { return bar_; }
    [[nodiscard]] engine::Sprite* star(int i) const { return stars_[i]; }

private:
    engine::Sprite* bar_ = nullptr;
    std::array<engine::Sprite*, answers_to_win> stars_{};
};

struct WinArt {
    std::string light, panel, back;
    engine::Vec2 back_at;  // in the panel; negative x: half the panel's width
    engine::Vec2 back_anchor{0.5f, 0.5f};
};

// The dimmed layer (hidden) with the light and the panel at the visible centre.
class WinResult {
public:
    void build(engine::Node* scene_layer, engine::Color dim, const WinArt& art,
               std::function<void()> on_back);
    // The panel pops in 1 s, the light turns 150 degrees a second, the level-up tune plays,
    // the interstitial is asked for, and `keys` are set to 1 in the store.
    void show(std::initializer_list<std::string> keys);
    [[nodiscard]] bool shown() const { return layer_ && layer_->visible(); }
    [[nodiscard]] engine::Node* layer() const { return layer_; }

private:
    engine::Node* layer_ = nullptr;
    engine::Sprite* light_ = nullptr;
    engine::Sprite* panel_ = nullptr;
};

// A round of the picture quiz or the comparison game: the coin bar, the coin that flies to it,
// the answer icon, the stars and the closing panel, each built by the scene where it wants it.
struct StarQuiz {
    kit::CoinHud hud;
    kit::RewardFlight flight;
    kit::AnswerIcon icon;
    StarBar stars;
    WinResult win;
    int right = 0;      // right answers so far
    bool open = false;  // a question waits for its answer

    // Only while a question is open, and closes it: the voices stop, a right answer lights the
    // next star and sends `reward` coins flying from `from` (scene space); right or wrong, the
    // icon answers and then `next` runs.
    void answer(bool is_right, engine::Vec2 from, int reward, std::function<void()> next);
    [[nodiscard]] bool won() const { return right >= answers_to_win; }
};

using kit::probe_connection;

}  // namespace quiz_games
