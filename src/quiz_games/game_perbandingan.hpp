// Number comparison: a board shows two numbers and three bubbles rise with the words "kurang",
// "lebih" and "sama"; the child taps the word that compares the first with the second. Ten
// right answers fill the star bar and end the game.
#pragma once

#include "engine/node.hpp"

namespace game_perbandingan {
engine::Ptr<engine::Scene> createScene();
}
