// The old national-annex list "NADs-EC2.DEF", the project-local definitions "ACTIV_NAD_EC2" of
// an input file, and the one-time migration of the old list into numbered annex files.
#pragma once

#include <cstdio>

#include "nad/inadec0.h"
#include "nad/inadec2.h"
#include "nad/inadec3.h"
#include "nad/inadec5.h"

constexpr int NAD_ALT_NAME_LEN = 32;

struct NAD_Alt {
    int Kennung = 16;
    int Zustand = 0;
    char Name[NAD_ALT_NAME_LEN] = {};
    NAD_EC2 EC2{};
    NAD_EC3 EC3{};
    NAD_EC5 EC5{};
    NAD_EC0 EC0{};
};

void Lies_NADListe_Alt();
// Reads the load factors of an old entry; 0 read, 1 not (word missing or a value not scanned).
int Lies_NAD_EC0_Alt(std::FILE* f, NAD_EC0* set);
// 0 when the project file has no "ACTIV_NAD_EC2" section, else 1.
int Lies_ACTIV_NAD_EC2(std::FILE* projectFile);
const char* NADName_Alt();
// Migration; returns 0, or the error number 1 (no KOLT), 2 (folder not created), 3 (folder not
// accessible), which is also printed.
int Safeguard_Proper_Version();

// Entries of the old list (tests and printouts).
int NADListeAltAnzahl();
const NAD_Alt* NADListeAltEintrag(int i);
const NAD_Alt* NADAltInGebrauch();

void ResetNADListeAlt();
