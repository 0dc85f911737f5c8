#include "shell/wallet.hpp"

#include <climits>

#include "engine/store.hpp"

namespace shell {

int coins() { return engine::store().get_int("coin"); }

void add_coins(int amount) {
    if (amount <= 0) return;
    int now = coins();
    // No upper bound in play, but an int cannot pass its own end.
    engine::store().set_int("coin", now > INT_MAX - amount ? INT_MAX : now + amount);
}

bool spend_coins(int price) {
    int now = coins();
    if (price < 0 || now < price) return false;
    engine::store().set_int("coin", now - price);
    return true;
}

}  // namespace shell
