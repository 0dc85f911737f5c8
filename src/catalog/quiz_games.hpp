// The test games' materials: which folder each game's material number names, how many
// pictures it has and how large they are drawn, and the spelling game's words. The scenes
// draw from here; the packer writes the name-matching data files from the same folders.
#pragma once

#include <span>
#include <string_view>

namespace catalog {

// Memory cards: material 0..15; the random draw reaches only 0..11.
struct MemoryMaterial {
    std::string_view folder;
    int max_picture;    // pictures 0..max_picture
    float small_scale;  // decks of up to 5 pairs
    float large_scale;  // decks of 6 pairs or more
};
extern const std::span<const MemoryMaterial> memory_materials;
inline constexpr int memory_random_materials = 12;
inline constexpr int memory_arabic_letters = 7;

// Name matching: material 0..9, each with a data file "%s/belajar/objek/data_gp.xml".
struct MatchingMaterial {
    std::string_view folder;
    int items;  // items read from the data file
    float scale;
};
extern const std::span<const MatchingMaterial> matching_materials;

// Spell the word: a word, the topic it comes from and its item number there.
struct SpellingWord {
    std::string_view word;
    std::string_view folder;
    int item;
    float scale;
};
extern const std::span<const SpellingWord> spelling_words;
// Words this long stay in the table but are never asked: they do not fit the letter row.
inline constexpr int spelling_too_long = 8;

// The words a flashcard origin (`dari_mana`) asks; any other origin asks them all.
struct WordRange {
    int first, last;
};
WordRange spelling_range(int origin);

}  // namespace catalog
