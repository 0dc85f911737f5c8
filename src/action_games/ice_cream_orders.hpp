// The ice-cream shop's rules: how many customers each of the ten levels serves, what a
// customer orders at a level, and the order in which an order is served: the flavour first,
// then the milk, the sprinkles and the fruit that the order asks for. A right tap moves the
// order on at once, so a second tap while something is still moving serves nothing twice.
#pragma once

#include <array>

namespace action_games {

inline constexpr int ice_cream_levels = 10;
inline constexpr std::array<int, ice_cream_levels> customers_per_level{4, 4, 5, 5, 5,
                                                                       6, 7, 7, 7, 8};
inline constexpr int coins_per_order = 5;

struct IceCreamOrder {
    int animal = 0;     // 0..5
    int flavour = 0;    // 0..4
    int milk = 0;       // 0 none, 1 or 2
    int sprinkles = 0;  // 0 or 1
    int fruit = 0;      // 0 none, 1 or 2

    // Levels 1 and 2 ask for a flavour only; 3 to 5 add milk, 6 and 7 sprinkles, 8 to 10 fruit.
    static IceCreamOrder draw(int level);
};

class Serving {
public:
    enum class Step { flavour, milk, sprinkles, fruit, done };
    enum class Tap { wrong, right, ignored };

    explicit Serving(const IceCreamOrder& order) : order_(order) {}

    // Scoop 0..4.
    Tap scoop(int flavour);
    // Milk bottle 1 or 2; a tap once the milk is on the cone counts as wrong.
    Tap milk(int n);
    Tap sprinkles();
    // Fruit 1 or 2.
    Tap fruit(int n);

    [[nodiscard]] Step step() const { return step_; }
    [[nodiscard]] bool done() const { return step_ == Step::done; }
    [[nodiscard]] const IceCreamOrder& order() const { return order_; }

private:
    void next_after(Step served);
    IceCreamOrder order_;
    Step step_ = Step::flavour;
};

}  // namespace action_games
