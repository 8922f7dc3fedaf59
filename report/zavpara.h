// The paragraph writer of the ZAV output lists and the byte-level writers of the list file.
//
// A list file is a plain text file in code page 850: a sequence of blocks, each opened by a
// directive line beginning with "#" ("#SHOWPARA", "#SHOWTABLE", "#SHOWGRAFIC", "#NEWPAGE",
// "#CONTENTS", "#INCLUDE"), text and table bodies ended by "#END_OF_TEXT", and the layout records
// of the list-layout library (platform/brovgrft.h) between them.  This module turns text into
// "#SHOWPARA" paragraph blocks, keeps the paragraph settings (style, spacing, tab stops) and writes
// a new paragraph record whenever they change.
//
// Every byte goes through the formatted-print entry of the standard-I/O table (GSU_STDIO_FCT).  A
// failed write is remembered (ZavSchreibFehler) so that the caller that closes the list can report
// it; the stream's own error indicator catches what the C library reports only at flush or close.
//
// State is module-wide: one list file is written at a time.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#define TALP_ZAV_PRINTF(f, a) __attribute__((format(printf, f, a)))

// Caller-defined writer of record lines: returns nonzero on success.
using ZavSchreiber = int (*)(std::FILE* file, void* kontext);

// The paragraph record.
struct ZAV_ABSATZ {
    std::uint32_t flags = 0;       // caller bits 0x8, 0x80, 0x100, 0x2000; the rest is computed
    ZavSchreiber kopf1 = nullptr;  // head writer 1
    ZavSchreiber kopf2 = nullptr;  // head writer 2
    int stil = 4;                  // 7 text line, 3 note line, 5 title/level-1 heading, 4 other
    double abstand = 0.0;          // pending vertical space
    double einzelwert = 0.0;       // single value
    int einheitAbstand = 2;        // unit flag words
    int einheitEinzelwert = 2;
    double paarwert1 = 0.0;
    double paarwert2 = 0.0;
    int einheitPaarwert1 = 2;
    int einheitPaarwert2 = 2;
    double faktor = 1.0;
    int ganzzahl[2] = {0, 0};  // integer pair
    ZavSchreiber tabSchreiber = nullptr;
    void* kontext = nullptr;  // passed to the three writers

    bool operator==(const ZAV_ABSATZ&) const = default;
};

// The closing record of a paragraph's text.
struct ZAV_ABSATZENDE {
    std::uint32_t flags = 0;  // 0x4 another record follows, 0x1000 space value follows, 0x100, 0x2000
    double abstand = 0.0;
    int einheit = 2;
};

// The head record of a diagram block.
struct ZAV_DIAGRAMMKOPF {
    int flags = 0;  // nonzero: written before the kind; 0x10000 second window line
    ZavSchreiber kopf1 = nullptr;
    ZavSchreiber kopf2 = nullptr;
    int art = 1;
    double fenster[4] = {0.0, 10.0, 0.0, 5.0};
    double wert3 = 50.0;  // written for kind 3
    double fenster2[4] = {0.0, 0.0, 0.0, 0.0};
    void* kontext = nullptr;
};

constexpr int ZAV_MAX_TABS = 100;
constexpr int ZAV_PARA_TEXT_MAX = 1000;  // ZavParaPrintf refuses texts of this length and more

// Paragraph text.  ZavParaPrintf formats once (the caller's format and arguments); the text is
// then written as it stands.  0, or -1 on a null file, a text of 1000 characters or more, a
// formatting error, a state out of range or a write failure (on -1 before writing, nothing is
// written).
int ZavParaPrintf(std::FILE* file, const char* format, ...) TALP_ZAV_PRINTF(2, 3);
// Writes a finished text into the current paragraph without any format interpretation and
// without a length limit (the path of the text writers).  Results as ZavParaPrintf.
int ZavParaText(std::FILE* file, std::string_view text);
// Closes the open paragraph block.  0, or -1 when none is open, the file is null or a write fails.
int ZavParaEnde(std::FILE* file);
void ZavParaAnfang();

// Settings of the current record (nothing is written; a change is noticed by the next text).
void ZavParaSetStil(int stil);
void ZavParaAbstand(double x);
void ZavParaSetEinzelwert(double x);
void ZavParaSetFaktor(double x);
void ZavParaSetPaarwert1(double x);
void ZavParaSetPaarwert2(double x);
std::uint32_t ZavParaSetFlags(std::uint32_t bits);
void ZavParaSetEndeMarke();
void ZavParaSetTabs(int unitFlags, const int* unitFlagList, const double* positions, int n);
void ZavParaSetTabRaster(int unitFlags, double step);
void ZavParaTabsLoeschen();
int ZavParaGetStil();  // the style of the current record
double ZavParaGetEinzelwert();
double ZavParaGetFaktor();
double ZavParaGetPaarwert1();
double ZavParaGetPaarwert2();

// Record writers: 0, or -1 on a null file or a write failure.
int ZavParaSchreiben(std::FILE* file, const ZAV_ABSATZ* record, int opening);
int ZavParaKopfSchreiben(std::FILE* file, const ZAV_ABSATZ* record);
int ZavParaEndeSchreiben(std::FILE* file, const ZAV_ABSATZENDE* closing, int final);
int ZavParaWechselSchreiben(std::FILE* file, const ZAV_ABSATZENDE* closing, const ZAV_ABSATZ* record);
int ZavParaSchlussSchreiben(std::FILE* file, const ZAV_ABSATZENDE* closing);
int ZavKopfEnde(std::FILE* file);
int ZavTextEnde(std::FILE* file);
int ZavDiagrammKopfSchreiben(std::FILE* file, const ZAV_DIAGRAMMKOPF* head);
int ZavDiagrammAbschluss(std::FILE* file);
// Tab lists for caller-defined head writers: 1 on success, 0 on failure.
int ZavTabListeSchreiben(std::FILE* file, int unitFlags, const int* unitFlagList, const double* positions, int n);
int ZavTabRasterSchreiben(std::FILE* file, int unitFlags, double step);

// Output-format number (338 at start): above 334 the text writers write paragraph blocks.
void ZavSetAusgabeFormat(int n);
int ZavGetAusgabeFormat();

// Unit code of a unit flag word: 2 with bit 0x2, else 1 with bit 0x1, else 4.
int ZavEinheitCode(int unitFlags);

// ---------------------------------------------------------------------------------------------
// Byte-level writing shared by the list writers.

// Writes the bytes as they stand (no format interpretation).  0, or -1 on a null file or a write
// failure (which is remembered, see ZavSchreibFehler).
int ZavSchreiben(std::FILE* file, std::string_view bytes);
// Formats with the writer's own fixed formats and writes the result.  0 or -1 as ZavSchreiben.
int ZavSchreibenF(std::FILE* file, const char* format, ...) TALP_ZAV_PRINTF(2, 3);
// printf into a string (no length limit).
std::string ZavFormat(const char* format, ...) TALP_ZAV_PRINTF(1, 2);
std::string ZavVFormat(const char* format, std::va_list args);
// The second formatting of a text that is handed on as a format: each "%%" becomes "%", every other
// percent sign stays as it is; no argument is ever read.
std::string ZavProzentZusammenfassen(std::string_view text);

// Number of failed writes into list files since the start or the last ZavSchreibFehlerLoeschen.
int ZavSchreibFehler();
void ZavSchreibFehlerLoeschen();
// The same for one stream; the list files forget a stream's count when they open or close it.
int ZavSchreibFehlerDatei(const std::FILE* file);
void ZavSchreibFehlerDateiLoeschen(const std::FILE* file);

// Back to the state at program start (for tests).
void ZavParaReset();
