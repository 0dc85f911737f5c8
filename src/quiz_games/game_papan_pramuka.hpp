// The scouting board game: a die, a walker and a winding path of 18 tiles to the tent, with
// stars to collect, arrow stones that push, and ravines and rivers that end the walk.
#pragma once

#include "engine/node.hpp"

namespace game_papan_pramuka {
engine::Ptr<engine::Scene> createScene();
}
