// National-annex files: the NAD file of one annex, its writer, reader, saver and loader, and the
// keyword search the set readers use inside larger files.
#pragma once

#include <cstdio>
#include <string>

struct NAD;

// Searches, from the current position, a line that starts with keyword, before a line that
// starts with stop. 1 found (the file stands after that line; an integer right after the keyword
// goes to *version when version is given), 2 stop keyword met, 0 end of file; in the last two
// cases the file is back at its starting position.
int SucheSchluesselwortVersion(std::FILE* f, const char* keyword, const char* stop, int* version);

void Schreib_NADDatei(std::FILE* f, const NAD* nad);
// 1 when the head was read, 0 when the file does not start with "NAD/Version".
int Lies_NADDatei(std::FILE* f, NAD* nad);
// Writes user annex n, or removes its file when nad is null: 0 done, 1 failed.
int Speichere_NAD(int n, const NAD* nad);
// Loads user annex n (n > 0) or the shipped annex `name`: 1 read, 0 not.
int Lade_NAD(int n, const char* name, NAD* nad);
// Path of user annex n below KOLT, of a shipped annex below DATA; "" when the variable is unset.
std::string NADBenutzerDatei(int n);
std::string NADStandardDatei(const char* name);
