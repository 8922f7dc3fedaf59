// Load transfer with the sibling program 7Q-KORV: the transfer file "_tal.lst" that it writes and
// this program reads, the return file "_tal.ret", and the scan of the project's desktop list
// "#DESKTOP".  All files are named after a component's base path (folder and base name); they
// are always looked for in that folder, never in the current working folder.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct EinwirkungsGruppe;
struct LastOpsTabelle;

constexpr double kLastuebVersion = 1.4;
constexpr double kRueckgabeVersion = 1.0;
constexpr int kLastuebWerteAnzahl = 10;
// Longest texts of the records (the file holds no more; longer texts are refused).
constexpr std::size_t kKurztextMax = 4;
constexpr std::size_t kBauteilMax = 102;
constexpr std::size_t kLastuebNameMax = 99;

struct LASTUEB_KOPF {
    int Programm = 0;  // 0: 7Q-KORV
    std::string Kurztext;
    std::string Bauteil;
    int Zeit = 0;  // seconds since 1 January 1970
    int AnzahlEinwirkungen = 0;
    int AnzahlLastfaelle = 0;
    std::string Basis;  // base path of the component the header was read for
};

struct LASTUEB_LAST {
    int LfdNr = -1;
    int Nummer = -1;
    double Werte[5] = {0.0, 0.0, 0.0, 0.0, 0.0};  // N, Hx, Hy, Mx, My
    int Situation = 0;
    std::string Name;
};

struct LASTUEB_GRUPPE {
    std::vector<LASTUEB_LAST> Lasten;
    std::string Name;  // the sibling's design check
};

struct LASTUEB_DATEN {
    std::vector<LASTUEB_LAST> Lasten;     // list 1: one record per load case
    std::vector<LASTUEB_GRUPPE> Gruppen;  // list 2: design values per check
    int Normkennung = 1;
};

struct LASTUEB_WERTE {
    double Wert[kLastuebWerteAnzahl] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

struct RUECKGABE {
    int Status = 1;
};

void InitLASTUEB_LAST(LASTUEB_LAST* rec);
void InitLASTUEB_GRUPPE(LASTUEB_GRUPPE* g);
void InitLASTUEB_DATEN(LASTUEB_DATEN* d);
void InitLASTUEB_WERTE(LASTUEB_WERTE* w);
void InitRUECKGABE(RUECKGABE* r);

// "<basis>_tal.lst", "<basis>_tal.ret".
std::string LastuebDateiName(const std::string& basis);
std::string RueckgabeDateiName(const std::string& basis);

// Opens the transfer file of the base path and reads its header; the open file (positioned behind
// the header) or null.  A newer file version shows the message of a too new file.
std::FILE* LiesLASTUEB_KOPF(const std::string& basis, LASTUEB_KOPF* kopf);
// Reads a whole transfer file; the action group goes to *gruppe (owned by the caller).  `extra`
// may be null; at the end of the file it is 1.  0 success, 1 failure.
// Why the last LastUeb_LiesDatei refused the file for a number ("Zahl nicht endlich", "Betrag der
// Zahl über 1e15"), for two column loads of one load case ("zwei Stützenlasten für Lastfall N")
// or for a number of its load model given twice ("Nummer N eines Lastfalls zweimal vergeben",
// which the input file it would be saved in refuses); empty when it did not.
std::string& Lastueblesefehler();
int LastUeb_LiesDatei(const std::string& basis, LASTUEB_KOPF* kopf, EinwirkungsGruppe** gruppe, LASTUEB_DATEN* daten,
                      LASTUEB_WERTE* werte, int* extra);
// Scans "#DESKTOP" of the project folder: the headers of the components whose ".GSU" file exists
// and whose transfer file can be read.  Returns their number.
int LastUeb_SucheKomponenten(const std::string& projektordner, std::vector<LASTUEB_KOPF>* koepfe);

// One record line on the current typed-field stream; 0 success, 1 failure.
int LiesLASTUEB_LAST(LASTUEB_LAST* rec);
int SchreibLASTUEB_LAST(const LASTUEB_LAST* rec);

// Number of the groups of list 2 (0 for null records); group i, null outside the range.
int LastUeb_AnzahlGruppen(const LASTUEB_DATEN* d);
const LASTUEB_GRUPPE* LastUeb_GetGruppe(const LASTUEB_DATEN* d, int i);

// The return record (version line and status) on the stream; 0 success, 1 failure.
int SchreibRUECKGABE(std::FILE* f, const RUECKGABE* r);
int LiesRUECKGABE(std::FILE* f, RUECKGABE* r);

// The sibling's call options: five ints (their meanings are the sibling's), defaults 0, 37, 1, 1,
// 0.  The first is not stored: the reader sets it to whether this program is there to be called.
struct AUFRUF_OPTIONEN {
    int Wert[5] = {0, 37, 1, 1, 0};
};
void InitAUFRUF_OPTIONEN(AUFRUF_OPTIONEN* o);
// Data version 1.4: the four ints after the first on one line.  0 success, 1 failure.
int SchreibAUFRUF_OPTIONEN(std::FILE* f, const AUFRUF_OPTIONEN* o);
// The second int from version 1.3 on (else 37), the third from 1.4 on (else 1), the fourth from
// 1.1 on (else 1), the fifth always.  0 success, 1 failure.
int LiesAUFRUF_OPTIONEN(std::FILE* f, AUFRUF_OPTIONEN* o);

// The sibling's side of a call of this program: the executable "talp" below the program folder
// (EXEC, then "7Q-TALP").  Empty when EXEC is not set or the path is too long.
std::string ProgrammPfad();
// Whether that executable is there.
bool ProgrammVorhanden();
// Starts this program on the current component, for the sibling "7Q-KORV", in the mode "INPUT" or
// "CALC", and waits for its end (from an argument vector, never through a shell).  The first call
// of a run copies the default input "KORVTALP.inp" of the program folder to the component's
// "_tal.inp".  After "INPUT" the status of the return file "_tal.ret" goes to *rueckgabe (when
// given and the file is there); after "CALC" the status is 0.  Returns 1; 0 for another mode,
// without a start.
int ProgrammAufrufen(const char* modus, RUECKGABE* rueckgabe = nullptr);

// The type hooks with which the action group is copied into a transfer file.
const LastOpsTabelle* LastuebOpsTabelle();

// The sibling's side: writes "<basis>_tal.lst" with the action group (copied without user data),
// the records (null: two empty lists and the flag 0) and the values (null: ten times -1.0).
// Through a side file: 0 written, 1 failure (an old transfer file then stays as it was).
int SchreibLastuebergabe(const std::string& basis, const std::string& bauteil, const EinwirkungsGruppe* gruppe,
                         const LASTUEB_DATEN* daten, const LASTUEB_WERTE* werte, const int* extra);

// Turns the records into load pictures and design-value load cases (load-case side of the
// transfer).  UebernehmeLasten: every record of list 1 becomes a column load of the load case of
// its sequence number (records without one are dropped), PARAM.LastuebernahmeArt takes the
// Normkennung.  UebernehmeBemessungslasten: the records of the group become design-value load
// cases numbered after the existing ones; 0 success, 1 failure.
void LastUeb_UebernehmeLasten(const LASTUEB_DATEN* daten);
int LastUeb_UebernehmeBemessungslasten(const LASTUEB_GRUPPE* gruppe, int* anzahl);
