// Twenty-eight short, well-known hadith for children: a title, the Arabic fully vowelled, how
// it is read, the reading for the Arabic voice, its meaning in our own Indonesian words and
// who narrated it in which collection.
#pragma once

#include <array>
#include <string_view>

namespace catalog {

struct Hadith {
    std::string_view title, arabic, reading, phonemes, meaning, narrator;
};

extern const std::array<Hadith, 28> hadith;

}  // namespace catalog
