// The recognition topics, each a flashcard scene with its own values.
#pragma once

#include "engine/node.hpp"

namespace flashcards {

engine::Ptr<engine::Scene> create_belajar_buah();
engine::Ptr<engine::Scene> create_belajar_sayur();

}  // namespace flashcards
