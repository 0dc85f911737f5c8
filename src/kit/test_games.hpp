// The test-game protocol: a flashcard topic opens a random test game on its own material and
// says where it came from; the game comes back to that topic, or to the menu page.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "shell/navigation.hpp"

namespace kit {

struct TestGame {
    shell::SceneId game;
    int material = -1;  // `jenis_materi_uji` in that game's numbering; negative: left as it is
};

// Draws one of `games`, sets `dari_mana` to `origin` and the material (and, for the picture
// quiz, a theme 0..7), then turns the page to the game (1 s). Returns what was drawn.
shell::SceneId open_random_test(int origin, std::span<const TestGame> games);

// Where a test game goes back to: the topic of `dari_mana` 1..16, else the menu page.
shell::SceneId return_target(int dari_mana);
// The picture of a button that goes back by the return switch, so that it shows where it goes:
// the topic's own button while `dari_mana` names a topic, else `to_menu`, the menu page's.
std::string return_button(std::string_view to_menu);

}  // namespace kit
