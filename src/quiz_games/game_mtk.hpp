// Spoken sums: a board and a voice say an addition or a subtraction in four beats, then three
// fish swim in with a number each and the child taps the fish with the result. Ten right
// answers fill the bar and end the game.
#pragma once

#include "engine/node.hpp"

namespace game_mtk {
engine::Ptr<engine::Scene> createScene();
}
