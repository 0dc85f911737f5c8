// Match-three: 180 seconds to crush as many fruit as possible on a board of 8 by 3. Dragging a
// fruit onto a neighbour swaps them; three or more in a line crush for 5 points and 5 coins
// each, the fruit above fall and new ones drop in. The result pops one to three stars.
#pragma once

#include "engine/node.hpp"

namespace tigaMatchGameScene {

engine::Ptr<engine::Scene> createScene();

// One crushed piece of the running game: 5 points and 5 coins. The argument is not used.
void addBonus(int);
// The running game's score, and the stars it earns when time runs out.
int score();
int stars_for(int score);

}  // namespace tigaMatchGameScene
