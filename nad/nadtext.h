// Word-by-word reading of the blank-separated text forms of the national-annex sets.
#pragma once

#include <cstdio>
#include <string>

namespace nadtext {

// Longest word a text form may hold; a longer one fails the read.
constexpr size_t kMaxWort = 511;

// Reads the next blank-delimited word; false at the end of the stream or for an over-long word.
bool Wort(std::FILE* f, std::string& word);
// The next word as an int / a double; false when it is missing or not wholly a (finite) number.
bool Ganzzahl(std::FILE* f, int& value);
bool Zahl(std::FILE* f, double& value);
// Converts a whole word to a double.
bool AlsZahl(const std::string& word, double& value);

}  // namespace nadtext
