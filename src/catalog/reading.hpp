// The reading lesson's six categories: lone syllables, two- and three-syllable words, words
// with a syllable of a lone vowel, syllables closed by a consonant, and words with "ng" and
// "ny". An entry is its parts in reading order, each followed by "-" ("a-pa-"); a lone
// syllable has no "-". A part names its tile picture and its voice. "e0" is the e of "cerita"
// (a schwa): the "0" is part of the name and is never spelled.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace catalog {

inline constexpr int reading_categories = 6;

// Entries of a category (empty outside 0-5).
std::span<const std::string> reading_entries(int category);
// The parts of an entry: the entry itself when it has no "-".
std::vector<std::string> reading_parts(std::string_view entry);

}  // namespace catalog
