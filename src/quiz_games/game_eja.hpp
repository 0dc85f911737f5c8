// Spell the word: a picture, a row of empty slots and the word's letters shuffled below; the
// child taps them in order. A finished word is spelled aloud, spoken, and pays 5 coins.
#pragma once

#include "engine/node.hpp"

namespace game_eja {

engine::Ptr<engine::Scene> createScene();

}  // namespace game_eja
