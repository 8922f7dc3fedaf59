// The national annex record and the one active national annex of a run.
#pragma once

#include <cstdio>

#include "nad/inadec0.h"
#include "nad/inadec1.h"
#include "nad/inadec2.h"
#include "nad/inadec3.h"
#include "nad/inadec5.h"

constexpr int NAD_NAME_LEN = 28;  // bytes of NAD::Name, terminator included

struct NAD {
    int Flagge = -1;
    int Benutzer = -1;
    int Modus = -1;
    char Name[NAD_NAME_LEN] = {};
    NAD_EC0 EC0{};
    NAD_EC1 EC1;
    NAD_EC2 EC2{};
    NAD_EC3 EC3{};
    NAD_EC5 EC5{};
};

// Stores name into NAD::Name; a longer name is cut to 27 characters.
void SetzeNADName(NAD* nad, const char* name);

// Loads the record of the active name (unknown names: "Deutschland"): 1 read, 0 not.
int Lade_AktivesNAD();
void Aktiviere_NAD(const char* name);
const char* AktivesNADName();
const char* NADAnzeigeName();
int AktivesNADFlagge();  // flag number of the active record's entry
void ZeichneAktivesNADFlagge(int x, int y);
NAD_EC0* Get_Aktiv_NAD_EC0();
NAD_EC1* Get_Aktiv_NAD_EC1();
NAD_EC2* Get_Aktiv_NAD_EC2();
NAD_EC3* Get_Aktiv_NAD_EC3();
NAD_EC5* Get_Aktiv_NAD_EC5();
void Lies_ACTIV_NADNAME(std::FILE* f);
void Schreib_ACTIV_NADNAME(std::FILE* f);
// Writes the active record as path + "_EC2.NAD": 0 written, 1 could not be created or written.
int Speichere_AktivesNAD(const char* path);
void Lade_EC1_DIN1055();

// The active record itself (printouts and tests).
NAD* AktivesNAD();

// How the warning about a missing annex reaches the user: with a user at the screen (the
// interactive shell sets this) as the warning sheet, otherwise as a warning in the current
// message buffer, so that a run without a user never waits.
void SetNADInteraktiv(int interactive);
int GetNADInteraktiv();  // the switch set by SetNADInteraktiv

// The warning sheet itself (the choice list module draws it): requested name, annex in use.
void NADWarnung(const char* requested, const char* inUse);

// Back to the start of a run (tests).
void ResetAktivesNAD();

// The active name as the choice list sets it.
bool AktivesNADNameGesetzt();
void SetzeAktivesNADName(const char* name);
