// Cups and ball: three cups lift to show a ball under one of them, come down and slide round
// each other; the child taps the cup that hides the ball. Each find adds a possible swap to the
// next turn; a miss ends the game.
#pragma once

#include "engine/node.hpp"

namespace game_cari {
engine::Ptr<engine::Scene> createScene();
}
