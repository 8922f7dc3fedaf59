// Section "EINWIRK-2003" of the load structure: the text in which the structure travels between
// the load library and the editor, and the body of the stored definitions.  The writer writes
// version 6; the reader reads versions 1 ("EINWIRK-2001") to 6 and later ones after a warning.
#pragma once

#include <cstdio>

#include "laststruktur/einwstru.h"

constexpr int kEinwirkVersion = 6;

// Result of a read.
enum class EinwLesestatus {
    Gelesen,         // the whole section was read
    KeinAbschnitt,   // neither section line in the file: structure empty
    Beschaedigt,     // the section ends early or a line does not scan
    Speicherfehler,  // a node could not be allocated (its message was shown)
};

// Writes the section of the program's structure (the headerless switch of the structure leaves
// the section line out).  Automatic classes of load duration are applied and the folders are
// numbered in their Index first.  Names are written at their padded width; guillemets inside a
// name are written as '"', so that the name cannot end early when it is read again.
void Schreib_EINWIRK(FILE* f);
void Schreib_EINWIRK(FILE* f, Laststruktur& s);

// Reads a section into the program's structure.  1 when the section was read whole or the file
// holds no section (the structure is then empty); 0 when the section is damaged or truncated:
// then a message box says so and the structure keeps what it held before the call, so that a
// caller never writes a half-read structure back.
int Lies_EINWIRK(FILE* f);
// Status of the last Lies_EINWIRK.
EinwLesestatus Get_EINWIRK_Lesestatus();
void Reset_EinwDatei_Zustand();

// Reads a section into s as far as it goes (the layout of every version, the defaults of older
// versions, the stop at the first line that does not scan) and tells how far it came.  s must be
// empty; its family, group names and headerless settings are the start values.
EinwLesestatus Lies_EINWIRK_Struktur(FILE* f, Laststruktur& s);

// Headerless mode of the stored definitions: the section line is neither written nor searched,
// the reader takes the preset version.
void Set_EINWIRK_Kopflos(int kopflos, int version);
