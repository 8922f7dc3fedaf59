// The listing of the design loads of one check group: the table of load-case factors per
// collective, the column (or wall) loads, the single and line loads and the whole design-load
// section with its counts block.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "foundation/modell/projektdaten.h"
#include "report/ioliwrt.h"

// Factor text of collective k of the group, like "1.35╬/.╬r(Lf1+Lf2)+1.50╬/.╬rLf3"; load cases
// whose number is at most limit carry the mark "╬/*╬r" (*fussnote is then set when given).
std::string LastkollektivFaktorText(const LAST& g, int k, int limit, bool* fussnote = nullptr);

// index < 0: the factor table of all collectives; index >= 0: the note line of collective index
// (nothing when the full table is part of the design-load section).  before and after are line
// feeds written around the output.
void ZavProtokollLastkollektiveFaktorisierung(std::FILE* l, const LAST& g, int index, int limit, double before,
                                              double after);

void _ZavProtokollLastkollektiveStuetzenlast(std::FILE* l, const LAST& g, const char* suffix);
// The tables of the single and line loads of all collectives: the number of rows written (0: the
// group has none, nothing is written).
int _ZavProtokollLastkollektiveEinzellasten(std::FILE* l, const LAST& g, const char* suffix);
int _ZavProtokollLastkollektiveLinienlasten(std::FILE* l, const LAST& g, const char* suffix);

// A number column of a list table: symbol, unit, width and decimals, its values (times faktor).
OLITABSPALTE Zahlspalte(const std::string& symbol, const char* einheit, int breite, int nachkomma,
                        const std::vector<double>& daten, double faktor = 1.0);
// A list table of the given columns over `zeilen` rows, with the flags and footnotes
// ZavTabelleSUEK takes.
void Spaltentabelle(std::FILE* l, const std::vector<OLITABSPALTE>& spalten, int zeilen, int flags = 0, int nFuss = 0,
                    const char* const* fuss = nullptr);
// The columns of column loads (of a wall per metre) appended to `sp`: N, the horizontal forces
// when `mitH`, the moments when `mitM`; `s` follows each symbol.
void StuetzenlastSpalten(std::vector<OLITABSPALTE>& sp, bool wand, bool mitH, bool mitM, const std::string& s,
                         const std::vector<double>& N, const std::vector<double>& Hx, const std::vector<double>& Hy,
                         const std::vector<double>& Mx, const std::vector<double>& My);
// The short name of design situation s of a concrete group as the lists show it: "ständig",
// "außergew.", "Erdbeben", "Ermüdung", "Brand" (every other value "ständig").
const char* BemessungssituationKurz(int s);
// The design-load section "Bemessungswerte ..." of one group.  e: mobilised earth resistance
// factor (negative: no line); note: when given, it replaces the tables.
void ZavProtokollLastkollektive(std::FILE* l, int level, const char* suffix, const LAST& g, const LAST* charakt,
                                int limit, double e, int mitLasten, const char* note);

// The pocket's load on the plate (kN, characteristic) that N at the plate top of the plate's group
// holds besides the column's load, named beneath that group's column-load heading; 0 names none.
// Set by every calculation run.
void SetKoecherLastPlatteHinweis(double G);
