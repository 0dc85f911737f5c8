/*
 * Deals random orders, counts a clock down and grades a score; only the clock keeps state between
 * calls.
 */
#include "action_games/shopping_rules.hpp"

#include "engine/log.hpp"
#include "engine/random.hpp"

namespace action_games {

ShoppingOrder deal_order() {
    for (;;) {
        ShoppingOrder o;
        o.count = engine::random_int(1, shopping_buttons);
        o.target = engine::random_int(0, fruit_kinds_in_catalog - 1);
        bool clash = false;
        for (int i = 0; i < shopping_buttons && !clash; ++i) {
            const auto at = static_cast<size_t>(i);
            if (i < o.count) {
                o.fruit[at] = o.target;
                o.right[at] = true;
                continue;
            }
            engine::log("hi %i", i);
            o.fruit[at] = engine::random_int(0, decoy_kinds - 1);
            if (o.fruit[at] == o.target) {
                engine::log("woy");
                // The count and the target are drawn again too. Targets from 11 up can't clash and
                // a count of ten has no decoys, so finished deals lean towards those.
                clash = true;
            }
        }
        if (!clash) return o;
    }
}

std::string ShoppingClock::tick() {
    const int old = seconds_;
    --seconds_;
    // From 02 : 00 the tick stores 1 minute and 60 seconds and returns nothing, so the label
    // stays; the next tick gives 01 : 59. In between, text() would read 01 : 60.
    if (old < 1) {
        seconds_ = 60;
        --minutes_;
        return {};
    }
    return text();
}

std::string ShoppingClock::text() const {
    auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return two(minutes_) + " : " + two(seconds_);
}

int shopping_stars(int score) { return score >= 70 ? 5 : score >= 40 ? 4 : score >= 20 ? 3 : 2; }

}  // namespace action_games
