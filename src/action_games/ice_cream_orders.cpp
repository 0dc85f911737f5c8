/*
 * Draws a random customer order by level and walks its serving through a chain of steps. Each tap
 * is tested against the current step and the order, and a right one calls next_after to pick the
 * following step. The chain stops at the first extra that is absent.
 */
#include "action_games/ice_cream_orders.hpp"

#include "engine/random.hpp"

namespace action_games {

using engine::random_int;

IceCreamOrder IceCreamOrder::draw(int level) {
    IceCreamOrder o;
    // Sprinkles need milk and fruit needs sprinkles, because next_after ends the serving at the
    // first zero. Level 6 gives milk 1 or 2, sprinkles 1 and fruit 0.
    if (level >= 3) {
        o.milk = random_int(1, 2);
        o.sprinkles = level > 5 ? 1 : 0;
        o.fruit = level >= 8 ? random_int(1, 2) : 0;
    }
    o.animal = random_int(0, 5);
    o.flavour = random_int(0, 4);
    return o;
}

void Serving::next_after(Step served) {
    switch (served) {
        case Step::flavour:
            step_ = order_.milk ? Step::milk : Step::done;
            break;
        case Step::milk:
            step_ = order_.sprinkles ? Step::sprinkles : Step::done;
            break;
        case Step::sprinkles:
            step_ = order_.fruit ? Step::fruit : Step::done;
            break;
        default:
            step_ = Step::done;
    }
}

Serving::Tap Serving::scoop(int flavour) {
    if (step_ != Step::flavour) return Tap::ignored;
    if (flavour != order_.flavour) return Tap::wrong;
    next_after(Step::flavour);
    return Tap::right;
}

Serving::Tap Serving::milk(int n) {
    if (step_ != Step::milk || n != order_.milk) return Tap::wrong;
    next_after(Step::milk);
    return Tap::right;
}

Serving::Tap Serving::sprinkles() {
    if (step_ != Step::sprinkles) return Tap::ignored;
    next_after(Step::sprinkles);
    return Tap::right;
}

Serving::Tap Serving::fruit(int n) {
    if (step_ != Step::fruit) return Tap::ignored;
    if (n != order_.fruit) return Tap::wrong;
    next_after(Step::fruit);
    return Tap::right;
}

}  // namespace action_games
