// The guards: after packing, each table's pictures are held to the table's look and against
// each other, and what fails stops the pack like any other fault:
// - two pictures of one table that look alike, by the distance of small thumbnails of their
//   shape and shading or by outline and tones with colour left out, unless their words say
//   they show the same thing; pictures to colour by the shape their regions fill; things of
//   one form (planets, a group's signs) by how each differs from its form's common look;
// - a card picture that fills too little of its card;
// - a one-colour line icon in a table of colour pictures.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "packer/kit/pack.hpp"

namespace pack {

inline constexpr int kThumbCells = 16;  // the thumbnail's side, in cells
inline constexpr int kFormCells = 32;   // the finer thumbnail's, for outline and tones

// What the guards measure of one picture.
struct PictureLook {
    double extent = 0;      // the larger of the drawn part's width and height, as a share
    double solid = 0;       // share of the drawn part that is still there when thinned away
    double one_colour = 0;  // share of the drawn part within a small distance of its main colour
    // The drawn part squared up and shrunk: coverage, then lightness relative to the picture's
    // own mean (so that a recoloured copy of a drawing stays close), per cell.
    std::array<float, kThumbCells * kThumbCells> cover{}, shade{};
    // Finer, coverage and lightness in steps of the picture's own spread of lightness, so that
    // a copy recoloured darker or paler, or into any hue, keeps its tones.
    std::array<float, kFormCells * kFormCells> form{}, tone{};
    std::array<float, 3 * kThumbCells * kThumbCells> colour{};  // each cell's r, g, b, covered
    std::array<float, 3> hue{};  // the drawn part's mean colour, lightness taken out
};

// Reads a PNG, or several drawn one over the other (a line drawing over its fill regions);
// throws Error when it cannot.
PictureLook look_of(const std::filesystem::path& png);
PictureLook look_of(const std::vector<std::filesystem::path>& layers);
// 0 for the same picture, 1 for pictures that share nothing, by shape and shading.
double distance(const PictureLook& a, const PictureLook& b);
// By outline and tones alone, colour left out entirely: the share of the drawn part of either
// that differs. A drawing recoloured into a far hue, with another head, differs only at its
// head; two animals on four legs differ a little nearly everywhere.
double shape_distance(const PictureLook& a, const PictureLook& b);
bool line_icon(const PictureLook& l);

struct GuardFault {
    std::string guard;               // "alike", "fills too little", "line icon"
    std::vector<std::string> paths;  // one picture, or the two alike
    std::string message;             // "table dinosaurus: 13 iguanodon and 14 ... look alike"
};

// Every guard over every table of `pack` in `pack_dir`; faults the pack lists as pending are
// left out. A table's entry whose picture is missing is a fault too. Pending faults that no
// longer fail go to `mended`, so that the list is cut down as the pictures are redrawn.
std::vector<GuardFault> guard_tables(const Pack& pack, const std::filesystem::path& pack_dir,
                                     std::vector<std::string>* mended = nullptr);

// The guards' measures, table by table: each picture's extent, solidity and share of its main
// colour, and its nearest neighbour in the table, to set the limits by.
std::string guard_report(const Pack& pack, const std::filesystem::path& pack_dir);

}  // namespace pack
