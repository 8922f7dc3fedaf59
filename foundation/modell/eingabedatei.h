// The component's input file: the whole data set of the project records in the typed-field data
// format, the "#temp" backup section of a running calculation, and the safe save of the file.
//
// Limits of the format that stored files rely on: doubles keep the seven significant digits of
// "%e" and the load values of the load pictures four decimals; in text fields the byte 0x8C
// stands for a blank, so a text holding the character 'î' (0x8C in code page 850) comes back with
// a blank in its place.
#pragma once

// Largest magnitude of a number of the data set.  The records hold lengths in m, cm and mm,
// forces in kN, stresses in kN/m² and moduli up to some 2.1e8 kN/m²; the calculation squares and
// multiplies such values, and 1e15 keeps every product of a few of them far from the range of a
// double while lying many orders above any value a component could hold.  The readers of the
// input file and of a caller's load transfer refuse a number beyond it (or one not finite).
constexpr double kGroessteZahl = 1e15;

#include <cstdio>
#include <string>

// Data version written.  Files from kTalpDateiAeltesteVersion on are read.  From 7.8 on the
// increase factor for high soil strength is stored as a double (7.7 and older hold an int token).
constexpr double kTalpDateiVersion = 7.8;
constexpr double kTalpDateiAeltesteVersion = 2.99;
constexpr double kTalpDateiVersionFaktorDouble = 7.8;

// Sets every record of the data set to its defaults.  Returns 0.
int InitDatensatz();
// Reads / writes the data set at the current position of the stream; 0 success, 1 failure.  What
// was read before a failure stays in the records.  Until reading (writing) is enabled both return
// 0 without touching the stream.
int LiesDatensatz(std::FILE* f);
// Where the last LiesDatensatz failed: the line (where the stream can tell it), the section and
// what was wrong ("Zeile 12, Abschnitt "Fundamentplatte": Zahl nicht endlich"); empty after a
// successful read.  A double that is not finite or whose magnitude exceeds 1e15 ("Betrag der Zahl
// über 1e15"), in any section and among the load values, a list count beyond what the rest of the
// file can hold and data left unread behind a load-case count of 0 fail the read.
const std::string& DatensatzLesefehler();
int SchreibDatensatz(std::FILE* f);
void SetDatensatzLesenErlaubt(int erlaubt);
// The data set as the program of an older data version wrote it (fields introduced later are left
// out); for tests and conversions.  Ignores the enabling switch.  0 success, 1 failure.
int SchreibDatensatzAlsVersion(std::FILE* f, double version);
void SetDatensatzSchreibenErlaubt(int erlaubt);

// The reinforcement-choice section on the current typed-field stream; 0 success, 1 failure.
int LiesBEWEHRUNGSWAHL();
int SchreibBEWEHRUNGSWAHL();

// Writes the data set into `pfad` without ever leaving a half-written file: the data go into a
// side file of the same folder that is flushed and synced and then renamed over the file.  On any
// failure the old file stays as it was and the side file is removed.  0 success, 1 failure.
int SpeichereDatensatz(const std::string& pfad);
// Why the last SpeichereDatensatz failed, in German ("Die Eingabedatei kann nicht geschrieben
// werden: keine Schreibrechte"); empty after a successful save.
const std::string& DatensatzSchreibfehler();
// Why the last SchreibTempSicherung could not write the backup ("kein Speicherplatz auf dem
// Datenträger", "keine Schreibrechte", ...); empty after success.
const std::string& TempSicherungFehler();
// Opens `pfad`, reads the data set; 0 success, 1 failure (also when the file cannot be opened).
int LadeDatensatz(const std::string& pfad);

// The "#temp" backup of a running calculation: a line break, the line "#temp" and a second data
// set appended at the end of the regular data.  Anhaengen gives the offset of the section (the
// line break before "#temp"), or -1 on failure; Leeren overwrites the 19 bytes there with a line
// break, 17 blanks and a line break (0 success, 1 failure).  Finden reads the regular data set of
// an open file and tells whether a "#temp" line follows it (1), none (0), or the data set failed
// (-1); on 1 the stream stands at the start of the backup data set and *position holds the
// section's offset.
long AnhaengenTempSicherung(const std::string& pfad);
int LeerenTempSicherung(const std::string& pfad, long position);
// The backup at `position` (not past the end of the file) instead of the end, over an earlier
// backup of the same run; a negative position appends.  A backup that cannot be written whole is
// cut back out before the call returns -1: the file then ends where the backup would have begun.
// Success gives the offset of the section, as Anhaengen does.
long SchreibTempSicherung(const std::string& pfad, long position);
// Cuts the file back to `position`, so that the backup written there is gone entirely; 0 success,
// 1 failure (also for a negative position or one past the end of the file).
int EntfernenTempSicherung(const std::string& pfad, long position);
// Results as told for Finden above: 1 a backup follows, 0 none, -1 the data set failed.
int FindeTempSicherung(std::FILE* f, long* position);

// Back to the start state of this module (reading and writing disabled).
void ResetTalpDatei();
