// Cooking fried rice: a narrator leads the child through ten steps at the stove (oil, the
// flame, rice, seasoning, soy sauce, chilli sauce, an egg, stirring, the flame off, serving);
// each step takes only its own ingredient, and at the end the dish is dragged onto the plate.
#pragma once

#include "engine/node.hpp"

namespace game_memasak {

engine::Ptr<engine::Scene> createScene();

}  // namespace game_memasak
