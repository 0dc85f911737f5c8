#include "catalog/hijaiyah.hpp"

#include <array>

namespace catalog {

namespace {

// The recordings are numbered in the order of another alphabet table: tha before dhad, and
// ha before wau.
constexpr std::array<ArabicLetter, 30> table{{
    {"ا", "alif", 1, {}},
    {"ب", "ba", 2, {}},
    {"ت", "ta", 3, {}},
    {"ث", "tsa", 4, {}},
    {"ج", "jim", 5, {}},
    {"ح", "ha", 6, {}},
    {"خ", "kho", 7, {}},
    {"د", "dal", 8, {}},
    {"ذ", "dzal", 9, {}},
    {"ر", "ro", 10, {}},
    {"ز", "zai", 11, {}},
    {"س", "sin", 12, {}},
    {"ش", "syin", 13, {}},
    {"ص", "shod", 14, {}},
    {"ض", "dhod", 16, {}},
    {"ط", "tho", 15, {}},
    {"ظ", "zho", 17, {}},
    {"ع", "'ain", 18, {}},
    {"غ", "ghoin", 19, {}},
    {"ف", "fa", 20, {}},
    {"ق", "qof", 21, {}},
    {"ك", "kaf", 22, {}},
    {"ل", "lam", 23, {}},
    {"م", "mim", 24, {}},
    {"ن", "nun", 25, {}},
    {"و", "wau", 27, {}},
    {"ه", "ha'", 26, {}},
    {"لا", "lam alif", 0, "[[l'a:m ?'alif]]"},
    {"ء", "hamzah", 0, "[[h'amza]]"},
    {"ي", "ya", 28, {}},
}};

}  // namespace

const std::span<const ArabicLetter> arabic_letters{table};

}  // namespace catalog
