// What the action games share on screen: the tutorial that holds a game until the child taps
// its continue button, the game-over panel with the score and the best score, the stars that
// pop one a second on a result panel, and leaving with an interstitial.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "shell/navigation.hpp"

namespace action_games {

struct TutorialArt {
    int z = 10;
    std::string animation;  // a .csb with the animation "tutor"
    engine::Vec2 offset;    // from the visible centre
    float scale = 1;
    std::string narration;
};

// Over a dimmed screen the looping how-to animation, with a pulsing continue button at the
// top right. Building it stops all audio and plays the narration.
class Tutorial {
public:
    void build(engine::Node* layer, const TutorialArt& art, std::function<void()> on_start);
    [[nodiscard]] bool shown() const { return overlay_ && overlay_->visible(); }
    // Hides the overlay and starts the game (also when a drag over the animation starts it).
    void close();
    // Whether the scene point lies on the how-to animation, widened by `margin` on each side.
    [[nodiscard]] bool on_animation(engine::Vec2 world, float margin = 0) const;
    [[nodiscard]] engine::Node* overlay() const { return overlay_; }
    [[nodiscard]] engine::AnimatedNode* animation() const { return animation_; }

private:
    engine::Node* overlay_ = nullptr;
    engine::AnimatedNode* animation_ = nullptr;
    std::function<void()> on_start_;
};

// The game-over panel of the fruit and runner games: "Game Over!", the score on its plate,
// a menu and a replay button. A better score is kept under `best_key`. Both buttons click;
// the menu then calls `on_menu`, and the replay opens `game` anew after `replay_event`.
// The panel stands in the screen's middle, but below `hud_bottom`, the foot of the score
// plates at the top: on a wide screen, too low for both, it is made smaller.
class GameOverPanel {
public:
    void show(engine::Node* layer, std::string_view score_plate, int score,
              std::string_view best_key, std::function<void()> on_menu, shell::SceneId game,
              const char* replay_event, float hud_bottom);
    [[nodiscard]] bool shown() const { return panel_ != nullptr; }
    [[nodiscard]] engine::Sprite* panel() const { return panel_; }

private:
    engine::Sprite* panel_ = nullptr;
};

// Stores `score` under `key` when it beats the stored best; an equal score is not written.
bool keep_best(std::string_view key, int score);

// On a result panel, the full stars sit at scale 0 over the empty ones; `run` pops `stars` of
// them a second apart, the first at once, each with a burst on `layer` and "sfx/cring.mp3".
class StarPop {
public:
    void run(engine::Node* layer, std::array<engine::Sprite*, 3> full, int stars);
    [[nodiscard]] int popped() const { return counter_; }

private:
    void pop();
    engine::Node* layer_ = nullptr;
    std::array<engine::Sprite*, 3> full_{};
    int counter_ = 0;
};

// The celebration of a served order: two fireworks launching from the lower corners and a
// line of stars falling from above the screen, on `layer` until `stop`.
class Fireworks {
public:
    void start(engine::Node* layer);
    void stop();
    [[nodiscard]] bool running() const { return !nodes_.empty(); }

private:
    std::vector<engine::Node*> nodes_;
};

// The interstitial (when ads are active), then a fade of 0.5 s to the menu page.
void leave_with_interstitial();
// A fade of 0.5 s to the menu page.
void leave_to_menu();

}  // namespace action_games
