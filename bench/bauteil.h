// A component of the source tree made ready for its calculation in a benchmark's own process.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace bench {

// Lays out the calculation folder `dir` anew (DATA with the profile table, TEMP, the check
// definitions, a copy of `eingabe`, a path relative to the source tree), resets every module,
// points DATA, TEMP and the program's paths at the folder, sets up the program's start and reads
// the input file; `vorLaden` runs after the start and before the reading. False when the input
// file cannot be read.
bool bauteilLaden(const std::filesystem::path& dir, const std::string& eingabe,
                  const std::function<void()>& vorLaden = {});

}  // namespace bench
