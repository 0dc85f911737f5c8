// The lists taught by narration and song: the six pillars of faith, the five pillars of Islam,
// the twenty-five prophets and the ten angels, in the order the song names them, with what the
// narration says. Prophets and angels are never drawn: they are names on plates.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace catalog {

struct TaughtItem {
    std::string_view name;    // what its plate and its voice say
    std::string_view detail;  // a second text (an angel's task); empty: none
    std::string_view icon;    // a picture beside the name (things, never persons); empty: none;
                              // "a+b": icon b held in icon a
};

struct TaughtList {
    std::string_view folder;           // "nabi": the voices' folder under sfx/voice/
    std::string_view narration;        // said before the song
    std::span<const TaughtItem> song;  // in the song's order
    // The item (its place on screen) that the song names at each step; empty: step k names
    // item k. Item order[k] shows and says song[k].
    std::span<const int> order;
};

extern const TaughtList pillars_of_faith, pillars_of_islam, prophets, angels;
// The letters' song: its narration (the letters are catalog::arabic_letters).
extern const std::string_view letters_narration;

}  // namespace catalog
