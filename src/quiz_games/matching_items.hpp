// The name-matching game's items: names and pictures read from a material's data file, and
// the pair a question asks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quiz_games {

struct MatchingItem {
    std::string name, picture;
};

// "objek_0" .. "objek_<count-1>" of "<folder>/belajar/objek/data_gp.xml". An item whose element,
// name or picture is missing is left out, so what comes back is all usable.
std::vector<MatchingItem> read_matching_items(std::string_view folder, int count);

}  // namespace quiz_games
