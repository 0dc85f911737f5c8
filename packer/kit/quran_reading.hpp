// The Latin reading of a verse, made from its vowelled Arabic in the spelling Indonesian
// children learn: ts, dz, sy, sh, dh, th, zh, kh, gh; ain and hamzah as an apostrophe; long
// vowels and shaddah doubled; the article joined to the word before it and taken over by a sun
// letter; tanwin and nun merging into the letter after them; the pause at a verse's end and at
// the marks that ask for one; the opening letters read by their names.
#pragma once

#include <string>

namespace pack {

// Verse `verse` (from 1) of surah `number`, as the package gives its Arabic.
std::string verse_reading(int number, int verse);

}  // namespace pack
