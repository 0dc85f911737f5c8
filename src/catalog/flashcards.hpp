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
    // How the key name is made from the display name: '_' in place of each space and hyphen,
    // or the display name itself.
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
extern const FlashcardTopic appliances;  // with "blender" past the cards
// Pictures straight under the folder, "profesi/%i.png", and an information picture each.
extern const FlashcardTopic professions;
// A sentence for each profession on what it does, by index.
extern const std::span<const std::string_view> profession_introductions;

// The animals that have a sound of their own besides their name, by index.
extern const std::span<const int> animals_with_sound;
extern const FlashcardTopic colours;       // category 1
extern const FlashcardTopic shapes;        // category 1
extern const FlashcardTopic solar_system;  // display and key names alike
extern const FlashcardTopic letters;       // "a" to "z": each letter names its voice
extern const FlashcardTopic family;        // ten members, the first nine are cards

// Traffic signs and lights, in five groups with their own folders: item i of group g is
// "rambu/<folder>/<n>.png" with n = sign_picture_number(g, i), said by
// "sfx/voice/rambu/<folder>/<i>.mp3". The topic's folder word is "rambu"; its names are the
// groups'.
struct SignGroup {
    std::string_view folder;  // "larangan"
    std::span<const std::string_view> names;
};
extern const FlashcardTopic traffic_signs;
extern const std::array<SignGroup, 5> sign_groups;
[[nodiscard]] int sign_picture_number(int group, int item);

// A place in a picture's own points, y up.
struct Point {
    float x, y;
};

// Colours and shapes show three example objects an item, each said by its own name: example
// j (1..3) of item i is "<folder>/objek/<i>_<j>.png", said by
// "sfx/voice/<folder>/objek/<i>_<j>.mp3".
using Examples = std::array<std::string_view, 3>;
extern const std::array<Examples, 10> colour_examples;
extern const std::array<Examples, 15> shape_examples;

// A letter's card: the example word that begins with it and where that word's voice lies
// (mostly another topic's voice of the same word).
struct LetterWord {
    std::string_view word;   // lower case; the capital view shows it upper-cased
    std::string_view voice;  // "sfx/voice/buah/2.mp3"
};
extern const std::array<LetterWord, 26> letter_words;
// The centre of each letter's tile on the letter grid's background.
extern const std::array<Point, 26> letter_grid;

// The centre of each member on the family tree's background, in the order of the names.
extern const std::array<Point, 10> family_tree;

// The body: 17 parts in three groups, each group with its own folder
// ("anggota_tubuh/kepala/%i.png") and voices; the whole list is category 0 and group g is
// category g + 1. On the body diagram each part has a label beside the drawing and a pointer
// from the label to the part, placed by their centres in the drawing's own points (origin at
// its lower-left corner); `touches` is where the pointer ends on the part, which the drawing
// is made to fit.
struct BodyGroup {
    std::string_view folder;  // "kepala"
    int first, count;         // entries of the whole list
};
struct BodyHotspot {
    Point label, pointer, touches;
};
extern const FlashcardTopic body_parts;  // counts 17, 8, 6, 3
extern const std::array<BodyGroup, 3> body_groups;
extern const std::array<BodyHotspot, 17> body_hotspots;  // in the order of the whole list
// The group an entry of the whole list belongs to.
[[nodiscard]] int body_group_of(int entry);

}  // namespace catalog
