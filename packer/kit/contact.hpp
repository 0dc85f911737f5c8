// The contact sheet: every picture of the pack as a labelled thumbnail on a checkerboard,
// and every sound with its length, peak and RMS level, on one PNG to look at.
#pragma once

#include <filesystem>

#include "packer/kit/pack.hpp"

namespace pack {

// On as many pages as it takes: PNG, then "name-2.png" and so on beside it. Returns the
// number of sounds that came out silent or clipped, which it also marks in red.
// Each page is at most `page_height` high: Cairo draws no picture over 32767.
int contact_sheet(const std::filesystem::path& pack_dir, const std::filesystem::path& png,
                  int page_height = 30000);

// One sheet a table into `dir` ("hewan.png"): each picture with its index and word, or, for
// pictures no catalog names, what it is drawn from. Folders of four or more pictures that no
// table holds get a sheet of their own too ("folder_game_lorimba_objek.png"). Returns the sheets
// made.
int table_sheets(const Pack& pack, const std::filesystem::path& pack_dir,
                 const std::filesystem::path& dir);

// What a job's picture is drawn from, as its parameters name it: the first icon or SVG file
// ("noto:blender", "flashcards/hewan/iguana.svg"), or "" when it names neither.
std::string drawn_from(const std::string& params);

}  // namespace pack
