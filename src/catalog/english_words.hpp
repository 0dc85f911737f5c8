// The English vocabulary lesson's fourteen card categories (1 to 14; 0 is the body-part
// lesson): each card's English word and Indonesian meaning, the key its voice file is named
// by, and where its picture comes from, mostly borrowed from the recognition topics.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace catalog {

struct EnglishCard {
    std::string_view key;  // the voice file's name; empty: a silent card
    std::string_view english;
    std::string_view meaning;
    int picture = -1;  // N of the folder's belajar/objek/N.png where borrowed one by one
};

enum class EnglishStrip { none, rows, row, letters };

struct EnglishCategory {
    std::string_view name;          // the picker's label
    std::string_view voice_folder;  // sfx/voice/b_inggris/<folder>/<key>.mp3
    std::string_view picture;       // a pattern with %i (card index), or with the card's N
    std::span<const EnglishCard> cards;
    std::span<const float> scales;  // the picture's final scale per card; empty: `scale`
    float scale;
    EnglishStrip strip;
    float tile_scale;  // the strip's picture scale
};

inline constexpr int english_categories = 15;
// Category c, 1 to 14 (0 is an empty entry).
const EnglishCategory& english_category(int c);

// Where letter tile i stands on the letter board of category 10.
extern const std::array<std::array<float, 2>, 26> pos_alfabet;

}  // namespace catalog
