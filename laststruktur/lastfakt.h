// Load-case factor table: per load case a combination factor psi and a partial factor gamma,
// either computed from the standard factors per bridge superposition type ("standard") or entered
// by the user ("benutzerdefiniert"), kept aligned with the check editor's load-case list, and its
// text form.
#pragma once

#include <cstdio>
#include <vector>

struct LASTFALL_FAKTOR {
    int Lastfall = 0;
    double Psi = 0.0;
    double Gamma = 0.0;
    double Faktor = 0.0;  // Psi x Gamma; not written, recomputed on loading
};

struct LASTFALL_FAKTORTABELLE {
    int Anzahl = 0;
    int Typ = 0;  // 1 standard, 0 user-defined
    std::vector<LASTFALL_FAKTOR> Zeilen;
};

void Set_Lastfall_Standardfaktoren(int n, const double* psi, const double* gamma);
LASTFALL_FAKTORTABELLE* Make_Lastfall_Standardtabelle();
void Lade_Lastfall_Faktortabelle(const LASTFALL_FAKTORTABELLE* tabelle);
LASTFALL_FAKTORTABELLE* Make_Lastfall_Faktortabelle(LASTFALL_FAKTORTABELLE* alt);
void Lastfall_Faktoren_Abgleichen();
LASTFALL_FAKTORTABELLE* Refresh_Lastfall_Faktortabelle(LASTFALL_FAKTORTABELLE* tabelle);
LASTFALL_FAKTORTABELLE* Reset_Lastfall_Faktortabelle(LASTFALL_FAKTORTABELLE* tabelle, int typ);
// The dialog on the table (the result of the refresh when cancelled, a new table on OK).
LASTFALL_FAKTORTABELLE* Edit_Lastfall_Faktortabelle(const char* titel, LASTFALL_FAKTORTABELLE* tabelle);
// 1 when the table was written, 0 without file or table
int Schreib_Lastfall_Faktortabelle(FILE* f, const LASTFALL_FAKTORTABELLE* tabelle);
LASTFALL_FAKTORTABELLE* Lies_Lastfall_Faktortabelle(FILE* f, LASTFALL_FAKTORTABELLE* alt);
void Free_Lastfall_Faktortabelle(LASTFALL_FAKTORTABELLE* tabelle);
void Zeige_Verkehrslast_Hinweis(int sva, int* y);
void Zeige_Lastfall_Hinweis(int sva, int* y);

// Working rows (one per entry of the check editor's load-case list) and settings.
const std::vector<LASTFALL_FAKTOR>& Get_Lastfall_Arbeitszeilen();
// the factor type last set with Set_Lastfall_Faktortyp
int Get_Lastfall_Faktortyp();
void Set_Lastfall_Faktortyp(int typ);
// 0: psi and gamma are edited, 1: the product is edited.
void Set_Lastfall_Editiermodus(int modus);
// Sets the factors of working row i (used by the editing of a row).
void Set_Lastfall_Arbeitszeile(int i, double psi, double gamma, double faktor);
void Reset_LastFakt_Zustand();
