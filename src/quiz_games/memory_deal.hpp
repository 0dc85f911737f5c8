// The memory game's rules that need no screen: how long a deal may take, where its cards lie,
// which material a deal uses and which two cards make a pair.
#pragma once

#include <vector>

#include "engine/geometry.hpp"

namespace quiz_games {

inline constexpr int memory_last_deal = 10;

// Seconds for a deal of `pairs` pairs.
int memory_countdown(int pairs);

// The home place of each of the 2P cards: x of the card's centre, y of its top edge.
// `card_width` is the card art's real width.
std::vector<engine::Vec2> memory_layout(int pairs, float card_width, engine::Rect visible);

// How far below its table's rows a deal is dealt, so that it stands in the middle of the room
// between the bars and the screen's foot: a deal of one or two pairs would otherwise fill the
// top third and leave the rest empty. 0 where the deal fills the room.
float memory_drop(int pairs, float card_height, engine::Rect visible);

// The scale that brings the longest row of a deal within the visible width, less a margin at
// each side: 1 where it fits (deals of up to seven pairs everywhere, all deals at 16:9).
float memory_row_scale(int pairs, float card_width, engine::Rect visible);

// Cards i and i + P show the same picture.
inline bool memory_pair(int a, int b, int pairs) { return a - b == pairs || b - a == pairs; }

// The material of a deal: the opener's from a flashcard topic (`dari_mana` 1..16), else a
// random one of 0..11 that is never the Arabic letters while "Mengaji" is off.
int memory_material(int dari_mana, int jenis_materi_uji, bool mengaji_on);

}  // namespace quiz_games
