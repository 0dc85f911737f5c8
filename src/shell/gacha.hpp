// The capsules the shop sells and what they hold, the draw of a character, and the way back
// that the shop and the capsule scene share (`from_menu`).
#pragma once

#include <array>
#include <optional>

namespace shell {

// A capsule kind: its price, the characters it may hold (both ends included) and the events
// told on buying and on opening it. The index is `jenis_gacha_yg_diopen`. Characters 28 and 29
// are in no capsule: every child owns them.
struct Capsule {
    int price;
    int first, last;
    const char* bought_event;
    const char* opened_event;
};
inline constexpr std::array<Capsule, 3> capsules{{
    {200, 0, 5, "c_gacha-rangers", "mendapa_gacha-rangers"},
    {250, 14, 27, "c_gacha-profesi", "mendapa_gacha-profesi"},
    {300, 6, 13, "c_gacha-superhero", "mendapa_gacha-superhero"},
}};

// The capsule of that kind, or none for a kind outside the table.
const Capsule* capsule(int kind);
// Draws a character of the kind (owned ones may come again), records it as owned and makes it
// the current character. Nothing for a kind outside the table.
std::optional<int> award_character(int kind);
// Pays for a capsule and awards its character in one write to the store, so that no moment
// between the two (an app killed or left during the show) can keep the coins and lose the
// character. None when the coins do not reach: nothing is spent.
std::optional<int> buy_capsule(int kind);
// The character the last purchase of that kind awarded, told once: the capsule scene shows
// it. None when the scene was opened without a purchase.
std::optional<int> take_bought_character(int kind);
// How far a character, shown from its animation file, stands below the point it is placed at,
// so that the figure itself is centred there: the drawings differ in height.
float character_drop(int character);
// Back to where the shop was opened from: 1 the character game, 0 the hub; otherwise the
// scene stays.
void leave_shop();

}  // namespace shell
