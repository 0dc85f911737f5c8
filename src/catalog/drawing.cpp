/*
 * Expands a short table of picture folders into the flat list of stamps, each with a path and a
 * scale, and defines the sixteen brush colours. The first call to stamps() builds the list from
 * kRows, and later calls return the same one.
 */
#include "catalog/drawing.hpp"

namespace catalog {

namespace {

struct Row {
    std::string_view folder;
    // Pictures are numbered from 0 without gaps, so a count of 11 means 0.png to 10.png.
    int count;
    float scale;
    // A number outside 0 to count - 1 matches nothing, and of two entries for one number the later
    // wins.
    std::vector<std::pair<int, float>> except;  // n, its own scale
};

// Row order fixes each stamp's index, so a row inserted or a count raised shifts all the stamps
// after it. The rows hold vectors and are filled at start-up, so stamps() must not be called from
// another file's static initialiser.
const Row kRows[] = {
    {"drawing/shapes/",
     drawing_shapes,
     0.35f,
     {{0, 0.25f},
      {1, 0.25f},
      {2, 0.25f},
      {3, 0.25f},
      {4, 0.25f},
      {5, 0.25f},
      {6, 0.25f},
      {7, 0.25f},
      {8, 0.25f},
      {9, 0.25f}}},
    {"angka/belajar/objek/", 11, 0.32f, {}},
    {"huruf/belajar/objek/besar/", 26, 0.32f, {}},
    {"huruf/belajar/objek/kecil/", 26, 0.32f, {}},
    {"hijaiyah/belajar/objek/", 28, 0.26f, {}},
    {"benda/belajar/objek/", 43, 0.5f, {}},
    {"buah/belajar/objek/", 27, 0.32f, {}},
    {"sayur/belajar/objek/", 25, 0.32f, {}},
    {"elektronik/belajar/objek/", 15, 0.3f, {}},
    {"transportasi/belajar/objek/", 23, 0.28f, {{9, 0.2f}}},
    {"hewan/belajar/objek/", 94, 0.35f, {{15, 0.3f}, {42, 0.32f}, {87, 0.28f}, {93, 0.28f}}},
    {"keluarga/belajar/objek/", 8, 0.31f, {}},
    {"profesi/", 14, 0.33f, {}},
    {"tata_surya/belajar/objek/", 10, 0.32f, {}},
    {"rambu/larangan/", 12, 0.4f, {}},
    {"rambu/peringatan/", 17, 0.4f, {}},
    {"rambu/perintah/", 7, 0.4f, {}},
    {"rambu/petunjuk/", 10, 0.4f, {}},
    {"bentuk/belajar/objek/", 15, 0.4f, {}},
};

}  // namespace

const std::vector<Stamp>& stamps() {
    static const std::vector<Stamp> all = [] {
        std::vector<Stamp> out;
        for (const Row& row : kRows)
            for (int n = 0; n < row.count; ++n) {
                // In the transport row picture 9 gets 0.2 and the others keep 0.28.
                float scale = row.scale;
                for (auto [m, s] : row.except)
                    if (m == n) scale = s;
                out.push_back({std::string(row.folder) + std::to_string(n) + ".png", scale});
            }
        return out;
    }();
    return all;
}

const std::array<Rgb8, 16> brush_colours{{{229, 57, 53},
                                          {251, 140, 0},
                                          {253, 216, 53},
                                          {124, 179, 66},
                                          {46, 125, 50},
                                          {0, 172, 193},
                                          {30, 136, 229},
                                          {40, 53, 147},
                                          {126, 87, 194},
                                          {236, 64, 122},
                                          {255, 171, 145},
                                          {141, 98, 70},
                                          {255, 255, 255},
                                          {158, 158, 158},
                                          {66, 66, 66},
                                          {0, 0, 0}}};

}  // namespace catalog
