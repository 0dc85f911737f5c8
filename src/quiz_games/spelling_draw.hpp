// Which word the spelling game asks: one of the origin's range that fits the letter row.
#pragma once

#include <functional>

namespace quiz_games {

// A word index of the range for `dari_mana`; words too long are drawn again, and so are
// words that `usable` turns down (a picture not in the pack), as long as the range has any.
int spelling_word(int dari_mana, const std::function<bool(int)>& usable = {});

}  // namespace quiz_games
