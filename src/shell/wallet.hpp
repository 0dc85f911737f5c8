// The coin wallet: the persisted "coin", raised by games and spent in the shop. Never below 0.
#pragma once

namespace shell {

int coins();
void add_coins(int amount);
// Spends `price` when the wallet holds at least that much; false (and nothing spent) otherwise.
bool spend_coins(int price);

}  // namespace shell
