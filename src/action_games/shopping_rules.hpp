// Fruit shopping's rules: an order of one to ten buttons that show the wanted fruit among
// other fruit, the game's clock of a little over four minutes, and the stars of a score.
#pragma once

#include <array>
#include <string>

namespace action_games {

inline constexpr int shopping_buttons = 10;
inline constexpr int fruit_kinds_in_catalog = 27;  // the fruit flashcards' pictures and names
inline constexpr int decoy_kinds = 11;             // decoys come from the first eleven

struct ShoppingOrder {
    int count = 1;   // buttons that show the target
    int target = 0;  // 0..26
    std::array<int, shopping_buttons> fruit{};
    std::array<bool, shopping_buttons> right{};
};

// Buttons 0..count-1 show the target; each other one a decoy from the first eleven fruit, and
// a decoy equal to the target throws the whole deal away for a new one.
ShoppingOrder deal_order();

// 03 : 59 down to 00 : 00, a tick a second; each minute's 00 stays for two ticks.
class ShoppingClock {
public:
    // One second; the text to show, or empty when the label keeps what it shows.
    std::string tick();
    [[nodiscard]] bool over() const { return minutes_ < 1 && seconds_ < 1; }
    [[nodiscard]] std::string text() const;

private:
    int minutes_ = 3, seconds_ = 59;
};

// 2 below 20, 3 from 20, 4 from 40, 5 from 70.
int shopping_stars(int score);

}  // namespace action_games
