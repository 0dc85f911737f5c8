// The timed games' end: a countdown on the time bar, and when it reaches 0 the star result over
// a dimmed screen: the score, one to three stars popping a second apart, a menu and a replay
// button. Also the way a game goes back where it came from, and its replay.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "kit/answers.hpp"
#include "kit/coins.hpp"
#include "shell/navigation.hpp"

namespace kit {

struct ResultArt {
    // The five pictures as each game's folder names them (bar_score, bintang_off, bintang_on,
    // b_menu and b_reload) under `dir`, which ends in a slash; the rest as below.
    static ResultArt in_folder(const std::string& dir);

    std::string panel = "game/game_eja/result/bar_score.png";
    std::string star_off = "game/game_eja/result/bintang_off.png";
    std::string star_on = "game/game_eja/result/bintang_on.png";
    std::string menu = "game/game_eja/result/b_menu.png";
    std::string replay = "game/game_eja/result/b_reload.png";
    float star_row_width = 507;
    float star_row_x = -1;  // negative: half the panel's width
    float star_step = 194, star_y = 329;
    engine::Vec2 score_at{344, 176};
    std::string score_font = "font/scb.ttf";
    float score_size = 40;
    engine::Color score_colour = engine::Color::white();
    float button_scale = 1;
    // The menu and replay buttons stand this far apart (centre to centre), either side of the
    // panel's middle, with their centres this high over its foot: in the face's lower corners,
    // either side of the score's plate.
    float buttons_apart = 440, buttons_y = 124;
    // The panel's inner face, from its foot: what stands on the panel stands within it.
    engine::Rect face{{24, 51}, {642, 377}};
    float raise = 50;                     // the panel's centre above the visible centre
    int two_stars = 5, three_stars = 10;  // the scores from which two and three stars pop
};

class StarResult {
public:
    // The result layer (hidden) on `scene_layer`; `play_layer` is hidden when it shows.
    void build(engine::Node* scene_layer, engine::Node* play_layer, const ResultArt& art,
               std::function<void()> on_menu, std::function<void()> on_replay);
    // Shows the result with `score`: the interstitial when ads are active, the panel's pop and
    // the stars (1 below the art's two_stars, 2 below three_stars, else 3; by default 0-4, 5-9
    // and 10 or more). Nothing if it is already shown.
    void show(int score);
    [[nodiscard]] bool shown() const { return layer_ && layer_->visible(); }
    [[nodiscard]] static int stars_for(int score) { return score >= 10 ? 3 : score >= 5 ? 2 : 1; }
    [[nodiscard]] engine::Node* layer() const { return layer_; }
    [[nodiscard]] engine::Sprite* panel() const { return panel_; }

private:
    void pop_star();

    engine::Node* scene_layer_ = nullptr;
    engine::Node* play_layer_ = nullptr;
    engine::Node* layer_ = nullptr;
    engine::Sprite* panel_ = nullptr;
    engine::Label* score_ = nullptr;
    engine::Sprite* on_[3] = {};
    int two_stars_ = 5, three_stars_ = 10;
    int popped_ = 0;
};

// The timed games' time bar: its picture at `at` with `anchor` in `parent`, and on it the label
// that shows the time left ("font/scb.ttf" 50 at `label_at` on the bar).
engine::Label* time_bar(engine::Node* parent, std::string_view picture, engine::Vec2 at,
                        engine::Vec2 anchor, engine::Vec2 label_at, engine::Color colour,
                        std::string_view first_text = "00");

// Counts the time left down once a second on the time bar's label; at 0 the result shows.
class Countdown {
public:
    // `on_end` runs once, just before the result shows (a game that must silence itself first).
    void start(engine::Node* scene_layer, engine::Label* label, int seconds, StarResult* result,
               std::function<int()> score, std::function<void()> on_end = {});
    [[nodiscard]] int left() const { return left_; }

private:
    void tick();
    engine::Label* label_ = nullptr;
    StarResult* result_ = nullptr;
    std::function<int()> score_;
    std::function<void()> on_end_;
    int left_ = 0;
};

// The return switch: back to the flashcard topic of `dari_mana`, else the menu page (fade-down).
void go_back_to_origin();
// How a test game is left by its back button or key: every sound stops, then go_back_to_origin.
void leave_to_origin();
// A new scene of the same game through `transition`, after the replay event.
void replay(shell::SceneId game, const char* event, engine::Transition transition);

// The parts every timed test game shows: the coin HUD with the reward's flight to it, the
// right-or-wrong icon, and the star result that the countdown opens when time is up.
struct TimedRound {
    CoinHud hud;
    RewardFlight flight;
    AnswerIcon icon;
    StarResult result;
    Countdown countdown;

    // Builds the result over `play_layer`: its menu calls `on_menu`, its replay opens `game`
    // anew after the `replay_event` (cross-fade, 0.5 s).
    void build_result(engine::Node* scene_layer, engine::Node* play_layer, const ResultArt& art,
                      shell::SceneId game, const char* replay_event, std::function<void()> on_menu);
    // The same with a menu button that goes back where the game came from, and shows it.
    void build_result(engine::Node* scene_layer, engine::Node* play_layer, ResultArt art,
                      shell::SceneId game, const char* replay_event);
};

}  // namespace kit
