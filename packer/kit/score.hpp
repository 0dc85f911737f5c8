// Our small text scores, turned into a Standard MIDI File for FluidSynth.
//
//   tempo 96                      quarter notes a minute
//   track melody program=73 volume=100
//   C5/4 D5 E5/8 F5 | G5/2. r/4   a note: letter, optional # or b, octave; /N is a 1/N note
//   C4+E4+G4/2                    a chord; "." after the length makes it dotted
//   track beat drums volume=70    the drum channel: kick snare hat openhat clap crash ride tom
//                                 floortom midtom splash shaker tambourine
//   kick+hat/8 hat x4             "xN" at the end of a line plays that line N times
//
// A length stays until the next one is given. Bar lines are for the reader.
#pragma once

#include <string>
#include <vector>

namespace pack {

struct Score {
    double tempo = 100;
    double seconds = 0;  // length of the longest track
    std::string midi;    // the whole .mid file
};

// Throws Error naming `what` and the line for anything it cannot read.
Score parse_score(const std::string& text, const std::string& what, int repeats = 1);

}  // namespace pack
