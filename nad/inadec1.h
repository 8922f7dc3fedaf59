// EC1 tables of a national annex (wind and snow values after EN 1991): table definitions shared
// by all annexes and per-annex values from the table value files.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

constexpr int NAD_EC1_TABELLEN = 10;
// Largest table the definition file may declare.
constexpr int NAD_EC1_MAX_SPALTEN = 1000;
constexpr int NAD_EC1_MAX_ZEILEN = 1000;

struct NAD_EC1_TABELLE {
    std::string Titel1;
    std::string Titel2;
    std::string WerteTitel;  // empty: no value title
    bool HatWerteTitel = false;
    std::string Name;
    int Spalten = 0;
    int Zeilen = 0;
    int WerteDa = 0;
    int Bild[8] = {};
    std::vector<double> Werte;  // Spalten x Zeilen, row after row
};

struct NAD_EC1 {
    int Modus = 0;
    int Auswahl[NAD_EC1_TABELLEN] = {};
    std::unique_ptr<NAD_EC1_TABELLE> Tabelle[NAD_EC1_TABELLEN];
};

// Reads the table definitions "ZIDI-Tabs.def" below DATA/NAD; returns the number of tables.
int Lies_EC1_Tabellen(NAD_EC1* set);
// Loads the values of the section `name`: from the user file (n != 0) or the standard file.
void Lade_EC1_Werte(int n, const char* name, NAD_EC1* set);
// The section "EC-Standardparameter" of the standard file.
void Lade_EC1_Standardwerte(NAD_EC1* set);
// Reads the section of a value file whose name line is the name; where several carry it, the
// last one in the file counts.
void SucheNADAbschnitt(const char* path, const char* name, NAD_EC1* set);
// Reads the blocks of one section up to and including the next "#NAD" line.
void Lies_EC1_Werte(std::FILE* f, NAD_EC1* set);
void Schreib_EC1_Werte(std::FILE* f, const NAD_EC1* set);
// Writes one section to "ZIDI-NADs.def" below KOLT (appending when append != 0). 0 when written,
// 1 when KOLT is not set or the file cannot be opened or written.
int Speichere_EC1_Werte(int append, const char* name, const NAD_EC1* set);
void SetModus_NAD_EC1(NAD_EC1* set, int mode);
int Vergleich_NAD_EC1(const NAD_EC1* a, const NAD_EC1* b);  // 0 equal, 1 different (or a null set)
void Copy_NAD_EC1(NAD_EC1* dst, const NAD_EC1* src);
void Free_NAD_EC1(NAD_EC1* set);
