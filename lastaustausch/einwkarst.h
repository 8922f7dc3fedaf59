// Reading the section "EINWIRK-2003" that the action editor writes back into the library's global
// load model: objects are matched by sequence number and keep their identity, folders are rebuilt,
// objects missing from the section are removed (with every check reference to them).  The
// section is read whole before the model changes, so a section that breaks off leaves the model
// as it was.  Editor details the model has no room for (the names of the alternative groups, the
// imperfection details, the last field of the action and folder lines) are kept here and written
// again by the section writer.
#pragma once

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "lastmodell/loadcase.h"

// true when the section was read to its end; the global action group is created when there is
// none.  On false the model is unchanged.
bool Read_KARST_EINWIRKUNGEN(std::FILE* f);

// Creators used by the reader; each calls its installed hook, else the library's constructor.
using ErzeugeEinwirkungFkt = Einwirkung* (*)(int art, int klasse, int typ, int nummer, int lfdnr, const char* name);
using ErzeugeOrdnerFkt = TeilEinwirkungsGruppe* (*)(int art, int ordnertyp, int nummer, int lfdnr, const char* name,
                                                    Einwirkung* aktion);
using ErzeugeLastfallFkt = TeilEinwirkung* (*)(int art, int nummer, int lfdnr, const char* name);
using MeldeLastbildFkt = void (*)(Lastbild* bild);
struct EinwKarst_Hooks {
    ErzeugeEinwirkungFkt Einwirkung = nullptr;
    ErzeugeOrdnerFkt Ordner = nullptr;
    ErzeugeLastfallFkt Lastfall = nullptr;
    MeldeLastbildFkt Lastbild = nullptr;
};
void Set_EinwKarst_Hooks(const EinwKarst_Hooks& hooks);
Einwirkung* Erzeuge_Einwirkung(int art, int klasse, int typ, int nummer, int lfdnr, const char* name);
TeilEinwirkungsGruppe* Erzeuge_TeilEinwirkungsGruppe(int art, int ordnertyp, int nummer, int lfdnr, const char* name,
                                                     Einwirkung* aktion);
TeilEinwirkung* Erzeuge_TeilEinwirkung(int art, int nummer, int lfdnr, const char* name);
void Melde_Lastbild(Lastbild* bild);

// The editor's details of one imperfection.
struct EinwKarst_Imperfektion {
    int Typ = 1;
    int Reserve = 0;
    int Eigenform = 0;
    double Ausmitte = 0.0;
    double Kriechzahl = 0.0;
    std::vector<std::pair<int, double>> Zeilen;
};
struct EinwKarst_Details {
    std::array<std::string, 10> Gruppennamen;
    std::map<int, int> AktionLetztesFeld;          // by action sequence number
    std::vector<int> OrdnerLetztesFeld;            // by folder position (from 0)
    std::map<int, EinwKarst_Imperfektion> Imperf;  // by imperfection sequence number (without 50000)
};
const EinwKarst_Details& Get_EinwKarst_Details();
void Reset_EinwKarst_Zustand();
