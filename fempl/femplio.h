// File-handle table and work-memory pool of the plate solver, with the small text and date
// services of its support layer.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// ---- file-handle table: 20 slots (0..19); results -1 on failure ----
// Opening gives the slot, reading and writing the number of bytes moved, closing and flushing 0.
constexpr int FemPlDateiSlots = 20;

int DateiNeuAnlegen(const std::string& name);
// mode 0 read only (must exist), 1 delete and create anew for writing, 2 read/write (created
// when missing); any other mode -1.
int DateiOeffnen(const std::string& name, int modus);
int DateiSchliessen(int slot);
int64_t DateiLesen(int slot, void* puffer, int64_t anzahl);
int64_t DateiSchreiben(int slot, const void* puffer, int64_t anzahl);
// origin 0 start, 1 current position, 2 end; the new position or -1.
int64_t DateiPositionieren(int slot, int64_t abstand, int ursprung);
int DateiLeeren(int slot);
int DateiExistiert(const std::string& name);  // 1 = the file exists, 0 = not
// The runtime's delete: 0 when deleted.
int DateiLoeschen(const std::string& name);
// Closes every open slot (tests and program end).
void DateiTabelleZuruecksetzen();

// ---- the same by reference, as the solver's support layer passes its arguments ----
// Slots, modes and origins are 16-bit values; a count is a 32-bit or a 16-bit value, or passed by
// value.  A name comes as a text of a given length: leading white space is skipped and the name
// runs to the next white space or to the length; a name of 260 or more characters is refused.
constexpr int FemPlDateinameMax = 260;
// The name of such a text; false when it is refused.
bool FemPlDateinameAusText(const char* text, int laenge, std::string* name);
int16_t DateiOeffnenT(const char* name, const int16_t* modus, int laenge);
int16_t DateiNeuAnlegenT(const char* name, int laenge);
int DateiLoeschenT(const char* name, int laenge);   // 0 when deleted
int DateiExistiertT(const char* name, int laenge);  // 1 when the file exists, else 0
int32_t DateiLesenR(const int16_t* slot, void* puffer, const int32_t* anzahl);
int32_t DateiLesenR16(const int16_t* slot, void* puffer, const int16_t* anzahl);
int32_t DateiLesenW(const int16_t* slot, void* puffer, int32_t anzahl);
int32_t DateiSchreibenR(const int16_t* slot, const void* puffer, const int32_t* anzahl);
int32_t DateiSchreibenR16(const int16_t* slot, const void* puffer, const int16_t* anzahl);
int32_t DateiSchreibenW(const int16_t* slot, const void* puffer, int32_t anzahl);
int32_t DateiPositionierenR(const int16_t* slot, const int32_t* abstand, const int16_t* ursprung);
int16_t DateiSchliessenR(const int16_t* slot);
int16_t DateiLeerenR(const int16_t* slot);
int16_t DateiOhneWirkungR(const int16_t* slot, const int32_t* wert);  // does nothing, 0
// The address of its argument.
const void* AdresseVon(const void* x);

// ---- work-memory pool: at most 10 blocks, total limited by RIRERID (megabytes) ----
constexpr int FemPlSpeicherSlots = 10;

// Allocates a block for n elements of s bytes: the slot, or -1. The block starts at
// SpeicherBlockAdresse(slot), aligned for 8-byte reals.
int SpeicherBlockHolen(int64_t s, int64_t n);
void* SpeicherBlockAdresse(int slot);
int SpeicherBlockFreigeben(int slot);  // 0 freed, -1 no such block
// By reference: the element size as a 16-bit value, the slot back as one (negative on failure).
int16_t SpeicherBlockHolenR(const int16_t* s, const int32_t* n);
void SpeicherBloeckeFreigeben();
// Largest count n of s-byte elements for which one more block can still be had, or -1.
int64_t SpeicherVerfuegbar(int64_t s);
// Remaining budget in bytes, -1 unlimited (initialises the pool).
int64_t SpeicherBudget();
// Frees every block and forgets the budget, so that the next use reads RIRERID again (tests).
void SpeicherZuruecksetzen();

// ---- text and date services ----
// Length of the text without trailing blanks.
int TextLaenge(const std::string& text);
// The n-th argument of the running program (1 the first after the program's name), cut to
// `laenge` characters and blank-padded to them in `text`; returns its length (at most `laenge`).
// n < 0 or an argument that does not exist: -1, n = 0: 0; the text is then left as it was.
int ProgrammArgument(int n, std::string* text, int laenge);
// The value of the environment variable (trailing blanks of the name ignored), "" when unset.
std::string UmgebungsWert(const std::string& name);
void TagesDatum(int16_t* jahr, int16_t* monat, int16_t* tag);
// Copies count characters of the text into the line at the 1-based column (the line grows with
// blanks when needed); returns the next column.
int TextEinsetzen(const std::string& text, std::string& zeile, int spalte, int anzahl);
// min(|width|, 5) digits of the value with leading zeros; width < -1 blanks all leading zeros but
// the last position; a quotient outside 0..207 shows "*".
std::string ZahlText(int wert, int breite);

// The print record of the page header.
struct FemPlDruckKopf {
    std::string zeile1, zeile2;        // the caller's lines, written unchanged
    std::string position1, position2;  // 8-character position fields
    std::string textfeld;              // 12-character text field
    std::string projekt;               // project text: 8-character number, blank, 40-character name
    std::string banner = "talp - Plattenberechnung";
    // Fixed date for the header (day, month, year); 0 takes today's date.
    int tag = 0, monat = 0, jahr = 0;
};
// Writes the page header of a printed page; status out 9.
void Seitenkopf(FILE* aus, const FemPlDruckKopf& kopf, int einheiten, int blatt, int seite, int* status);
