// What the four quiz games decide without a screen: the picture quiz's subjects and how a
// picture is fitted to its carrier, the spoken sums, the comparison words, and the cups' swaps.
// The scenes show what these decide.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "engine/geometry.hpp"

namespace quiz_games {

// ---- Picture quiz.
struct Subject {
    const char* folder;
    int max_picture;  // pictures 0..max_picture
};
inline constexpr int letters_subject = 6, arabic_subject = 10;
inline constexpr std::array<Subject, 11> subjects{{{"buah", 26},
                                                   {"sayur", 24},
                                                   {"benda", 42},
                                                   {"hewan", 93},
                                                   {"anggota_tubuh", 16},
                                                   {"warna", 9},
                                                   {"huruf", 25},
                                                   {"angka", 10},
                                                   {"tata_surya", 9},
                                                   {"bentuk", 14},
                                                   {"hijaiyah", 29}}};

// The subject of a question: the opener's material when opened from a topic, else a random
// one. The Arabic letters come only while the Mengaji menu is on; a random draw that lands on
// them is drawn again.
int quiz_subject(int dari_mana, int jenis_materi_uji, bool mengaji_on, bool all_subjects);
// The picture and voice of picture `n` of a subject (`big`: capital letters).
std::string quiz_picture(int subject, int n, bool big);
std::string quiz_voice(int subject, int n);

// The scale that fits a picture of `size` under the limits, cut to two decimals: the taller
// side is held to `max_height`, the wider to `max_width`; a picture within both stays at 1.
float fit_scale(engine::Size size, float max_height, float max_width);

// ---- Spoken sums.
struct Sum {
    int a = 0, b = 0;
    bool subtract = false;
    int right_fish = 0;               // 0..2
    std::array<int, 3> numbers = {};  // on the three fish, all different
    [[nodiscard]] int result() const { return subtract ? a - b : a + b; }
};
// Addition of 0..10 and 0..10, or a subtraction of 0..20 that never goes below 0; the two
// wrong numbers are drawn from the same range as the operands.
Sum draw_sum(bool subtract);

// ---- Number comparison.
enum Word { kurang = 0, lebih = 1, sama = 2 };
inline constexpr std::array<const char*, 3> word_names{"kurang", "lebih", "sama"};
// Which word each of the three bubbles carries, by the order drawn (0..2).
inline constexpr std::array<std::array<Word, 3>, 3> word_orders{
    {{kurang, lebih, sama}, {lebih, sama, kurang}, {sama, lebih, kurang}}};
Word compare(int a, int b);

// ---- Cups and ball: two different cups to swap.
std::pair<int, int> draw_swap();

}  // namespace quiz_games
