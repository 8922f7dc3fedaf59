// Helpers of the fuzz harnesses: the input of one run as the program's readers meet it, kept in
// memory where a reader takes an open stream, as a file only where it opens a name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace fuzz {

// The path of this process's scratch file ("eingabe" in a folder of its own below TMPDIR, so that
// harnesses may put further files beside it), with nothing written there.
const std::string& scratchPfad();
// Writes the bytes to the scratch file and gives its path.  The file is made anew each time (the
// old one is removed first): rewriting a file in place makes some file systems write the old
// contents out first, which costs more than the reading.
const std::string& alsDatei(const std::uint8_t* data, std::size_t size);
// The bytes as an open stream ("rb"; the caller closes it) of a file in memory (memfd): a regular
// file of that size to fstat, seek and read, with no file in any folder.
std::FILE* alsStream(const std::uint8_t* data, std::size_t size);

// Sends standard output to /dev/null (once): readers that answer most inputs with a line on the
// console (a newer structure version) would flood the fuzzer's log.  libFuzzer reports on standard
// error, and so does the replay driver.
void ohneKonsole();

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
