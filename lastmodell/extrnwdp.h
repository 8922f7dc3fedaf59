// Section scratch file "NWDP.TMP" of the check library: text written in sections marked by a
// begin and an end line with a three-part key, and copied out again section by section.
#pragma once

#include <cstdio>
#include <string>

// kind 0: "%6.6d" of a; 1 the begin marker "#{aaaaaa-bb-cccc"; 2 the end marker "#}..."; any other
// the query marker "#?...".  Each call gives its own text.
std::string NWDP_Marker(int a, int b, int c, int kind);

// The scratch file, opened with mode (null: "w+") or, when already open, positioned at its end.
FILE* NWDP_Open(const char* mode);
FILE* NWDP_File();
// Ends an open section, closes and removes the scratch file.  0 without open file, else non-zero
// when removing failed.
int NWDP_Close();
// Closes the scratch file when open and removes it; non-zero when removing failed.
int NWDP_Remove();
// Appends the lines of f to the scratch file, each preceded by prefix; non-zero while the scratch
// file shows no write error.
int NWDP_Append(FILE* f, const char* prefix);

// 1 when the begin line of the key was written (or that section is open already), 0 for b < 0 or a write error
int NWDP_BeginSection_File(FILE* f, int a, int b, int c);
// as NWDP_BeginSection_File, on the scratch file
int NWDP_BeginSection(int a, int b, int c);
// 1 when the open section was ended (or none is open), 0 without scratch file or on a write error
int NWDP_EndSection();
// with flag 0: 0 and nothing ends; else as NWDP_EndSection (1 without an open section)
int NWDP_EndSection_If(int flag);
// Copies every section of the key from source to destination (marker lines left out); 1, or 0
// on a write error.
int NWDP_CopySection(FILE* source, FILE* destination, int a, int b, int c);
// as NWDP_CopySection, from the scratch file
int NWDP_Extract(FILE* destination, int a, int b, int c);

void Reset_NWDP_Zustand();
