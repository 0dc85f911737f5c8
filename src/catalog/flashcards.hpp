// The recognition topics' words. Item i of a topic has its picture, its name drawn as a
// picture and its spoken name by index; the display name is the word spelling builds, the key
// name chooses each step's letter voice. The packer makes the pictures and voices from here.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace catalog {

struct FlashcardTopic {
    std::string_view folder;                  // "buah": buah/belajar/objek/%i.png and so on
    std::span<const std::string_view> names;  // display names, lower case, spaces between words
    std::array<int, 4> counts;                // items per category (most topics use category 0)
    // How the key name is made from the display name: '_' in place of each space, or the
    // display name itself.
    bool underscores_in_keys = true;
};

extern const FlashcardTopic fruit;
extern const FlashcardTopic vegetables;
// A topic's names may run past its card count: pictures and voices that other scenes borrow.
extern const FlashcardTopic animals;  // with "siput" past the cards
extern const FlashcardTopic objects;  // with "papan tulis" again past the cards
extern const FlashcardTopic vehicles;
extern const FlashcardTopic numbers;
extern const FlashcardTopic dinosaurs;

// The animals that have a sound of their own besides their name, by index.
extern const std::span<const int> animals_with_sound;

}  // namespace catalog
