// The catalog: every table that both the scenes and the packer read.
#pragma once

#include "catalog/flashcards.hpp"
#include "catalog/quiz_games.hpp"
