// Cross-sections imported from the cross-section program 7Q-MIRL: the one list of sections of
// the run with their use counts, the component's .KAQ file, the cross-section input file
// (MIRL.EIN) and the lookups in a section's exchange text.
#pragma once

#include <cstdio>
#include <string>

struct QImport {
    int kind = 0;        // 1 thin-walled, 2 polygon section
    int textLaenge = 0;  // bytes of the text with its terminating zero; 0 without text
    int benutzt = 0;     // use count
    int listMarke = 0;   // 1: printed by the list output
    std::string name;    // 24 characters, blank-filled
    std::string text;    // the exchange text (textLaenge - 1 bytes)
};

QImport* Make_QImport();
void Free_QImport(QImport* q);
QImport* Duplicate_QImport(const QImport* q);
void Use_QImport(QImport* q, int n);
void Free_Unused_QImports();
// 0 when both sections are the same (kind, name and text), 1 when they differ or one is null.
int Compare_QImports(const QImport* a, const QImport* b);
QImport* Merge_QImport(QImport* q);
// The section's kind (1, 2), 0 for null.
int Get_QImport_Kind(const QImport* q);
// 1-based position of the section in the list, 0 when null or not in the list.
int Get_QImport_Number(const QImport* q);
QImport* Get_QImport_by_Number(int n);
const char* Get_QImport_Name(const QImport* q);
// Number of sections in the list.
int Count_QImports();
// 1 when the name was also written into the exchange text, 0 when the text has no name field
// for it (the record's name is set all the same unless a pointer is null).
int Rename_QImport(QImport* q, const char* name);
void Clear_QImport_Marks();
void Mark_QImport(QImport* q);
// Frees the whole list (program end and tests).
void Free_All_QImports();
// Drops the prepared outlines of a node that goes away (null: of every node), so that a later
// node at the same place is never taken for it.
void Forget_QImport_Bilder(const QImport* q);

// The name is cut or blank-filled to 24 characters.
std::string QImport_Name24(const std::string& name);

// Suffix of the .KAQ file (initially ".KAQ"); null is ignored, at most 99 characters kept.
void SetKAQDateiname(const char* suffix);
// The .KAQ file's name: the component path, the process number when >= 0, the suffix.
std::string KAQ_Dateiname(int prozess);
// Writes the .KAQ file (an empty list removes it). The file is replaced only when the new one is
// complete, so the saved sections survive a failed write. 0 written (or removed), 1 failure
// (after the message box).
int Write_QImports(int prozess);
// Frees the list and reads it from the .KAQ file.
void Read_QImports(int prozess);

// Cross-section input file.
void SetMIRLEINDateiname(const char* name);
std::FILE* Open_MIRL_EIN(const char* mode);
// Writes the input file from the whole list; 0 written, 1 failure (after the message box).
int Write_MIRL_EIN();

// Lookups in a section's exchange text with the one line cursor.
// 1 when the keyword line was found (the cursor then stands on the line after it), else 0.
int Find_QImport_Keyword(QImport* q, const char* keyword, int* wert);
const char* Next_QImport_Line();
// 1 when the key was found in the VALUES part with a number, else 0.
int Get_QImport_Value(QImport* q, const char* key, double* wert);

// Back to the initial state: empty list, default file names (tests).
void Reset_QImports();
