// Running an external program (eSpeak, Festival, sox, lame, FluidSynth) as its own process:
// eSpeak is not safe to run in threads, and the others are simply programs.
#pragma once

#include <string>
#include <vector>

namespace pack {

// Runs `args` (args[0] found on PATH), feeding `input` on standard input. Throws Error with
// the program's own message when it fails. Returns what it printed on standard output.
std::string run_program(const std::vector<std::string>& args, const std::string& input = {});

}  // namespace pack
