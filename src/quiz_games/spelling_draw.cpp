/*
 * Picks a random word by drawing from the origin's range until one passes the tests. At least one
 * word there must be short enough, or the loop never ends.
 */
#include "quiz_games/spelling_draw.hpp"

#include "catalog/quiz_games.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"

namespace quiz_games {

int spelling_word(int dari_mana, const std::function<bool(int)>& usable) {
    const catalog::WordRange range = catalog::spelling_range(dari_mana);
    const catalog::WordRange all = catalog::spelling_range(0);
    const bool from_topic = range.first != all.first || range.last != all.last;
    auto fits = [](int i) {
        return static_cast<int>(catalog::spelling_words[static_cast<size_t>(i)].word.size()) <
               catalog::spelling_too_long;
    };
    // Looks ahead through the range: when no word is both short enough and usable, the draw below
    // ignores usable instead of looping for ever.
    bool any_usable = false;
    for (int i = range.first; i <= range.last && !any_usable; ++i)
        any_usable = fits(i) && (!usable || usable(i));
    for (;;) {
        const int i = engine::random_int(range.first, range.last);
        if (!from_topic) engine::log("random_jenis_objek %i", i);
        if (!fits(i)) continue;
        if (any_usable && usable && !usable(i)) continue;
        return i;
    }
}

}  // namespace quiz_games
