// Helpers of the fuzz harnesses: the input of one run as an ordinary file, as the program's
// readers meet their files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace fuzz {

// Writes the bytes to this process's scratch file (the same one every run, named "eingabe" in a
// folder of its own below TMPDIR, so that harnesses may put further files beside it) and gives
// its path.
const std::string& alsDatei(const std::uint8_t* data, std::size_t size);
// The same, opened for reading ("rb"); the caller closes it.
std::FILE* alsStream(const std::uint8_t* data, std::size_t size);

// Sends standard output to /dev/null (once): readers that answer most inputs with a line on the
// console (a newer structure version) would flood the fuzzer's log.  libFuzzer reports on standard
// error, and so does the replay driver.
void ohneKonsole();

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
