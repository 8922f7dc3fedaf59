// The list writers that the design subsystems call to put their calculation report into the ZAV
// output list: text, note and title lines, tab lines, marked lines, numbered headings with
// bookmarks, check lines with their verdict, tables, positions and margins, the legend, the
// literature list, collected text lists, symbol pictures, in-line drawings and the list files
// themselves with the error list.
//
// Conventions of every writer:
// - A null list file writes nothing and formats nothing; check lines still give their verdict.
// - Text writers format twice: the caller's format with its arguments, then the result is handed
//   on as the paragraph's format, in which only "%%" is collapsed to "%" (no argument is ever
//   read).  So a caller writes "%%%%" for one percent sign in a list line.
// - Texts are not cut.  Write failures are counted (ZavSchreibFehler, report/zavpara.h) and the
//   writers return -1 where they have a result; ZavListeSchliessen reports them to the user and to
//   the caller, including failures that the C library shows only at flush or close.
// - State is module-wide (one list at a time) and kept in one place; ZavIoliwrtReset() restores
//   the start state for tests.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "report/zavfremdtext.h"
#include "report/zavpara.h"
#include "report/zellcodes.h"

// ---------------------------------------------------------------------------------------------
// Output switches (all 1 at start).  A switch of 0 makes its writer write nothing (the legend
// writer then only moves the position).
struct ZAV_AUSGABESCHALTER {
    int text = 1;       // _ZavTxtZeile
    int hinweis = 1;    // ZavHinweisZeile
    int tabelle = 1;    // ZavTabelleSUEK, ZavTabelleTransponiert
    int legende = 1;    // ZavLegende
    int literatur = 1;  // ZavLiteratur
};
ZAV_AUSGABESCHALTER& ZavAusgabeSchalter();

// ---------------------------------------------------------------------------------------------
// Text lines.  Results: the length of the formatted text, 0 for a null file, -1 on a write failure.

int _ZavTxtZeile(std::FILE* file, const char* format, ...) TALP_ZAV_PRINTF(2, 3);
// Note line (style 3), written only while the note-line switch is on.
int ZavHinweisZeile(std::FILE* file, const char* format, ...) TALP_ZAV_PRINTF(2, 3);
// Title line (style 5), not gated by a switch.
int ZavTitelZeile(std::FILE* file, const char* format, ...) TALP_ZAV_PRINTF(2, 3);
// _ZavTxtZeile with the text; then, unless keineMarke is set, a bold "!!" on the same line at 17.5 cm.
int ZavTxtZeileMarkiert(std::FILE* file, const char* text, int keineMarke);
// One text line (style 7) with one tab stop at tab cm.
int ZavTxtTabZeile(std::FILE* file, double tab, const char* text);
int ZavTxtZeileFormat(std::FILE* file, double tab, const char* format, ...) TALP_ZAV_PRINTF(3, 4);
// One text line whose tab stops stand in the text: "╬t" followed by a number and a blank is read
// as a tab position in cm; the number and its blank are taken out, the jump "╬t" stays.
int _ZavTxtNTabZeile(std::FILE* file, const char* text);
int ZavTxtNTabZeileF(std::FILE* file, const char* format, ...) TALP_ZAV_PRINTF(2, 3);

// The text writers above with outside text among their arguments (Fremdtext, base/itext.h): a
// name goes into a line as its cleaned bytes and cannot act as markup there, while the format's
// own markup stays.  The format is the program's own text (a literal); one whose conversions do
// not take the arguments is written as it stands.
template <std::size_t N, class... A>
requires zavfremd::mitFremdtext<A...>
int _ZavTxtZeile(std::FILE* file, const char (&format)[N], const A&... a) {
    return zavfremd::schreiben([file](const char* f, auto... x) { return _ZavTxtZeile(file, f, x...); }, format, a...);
}
template <std::size_t N, class... A>
requires zavfremd::mitFremdtext<A...>
int ZavHinweisZeile(std::FILE* file, const char (&format)[N], const A&... a) {
    return zavfremd::schreiben([file](const char* f, auto... x) { return ZavHinweisZeile(file, f, x...); }, format,
                               a...);
}
template <std::size_t N, class... A>
requires zavfremd::mitFremdtext<A...>
int ZavTitelZeile(std::FILE* file, const char (&format)[N], const A&... a) {
    return zavfremd::schreiben([file](const char* f, auto... x) { return ZavTitelZeile(file, f, x...); }, format, a...);
}

// Number tidying (0 at start): when 1, _ZavTxtZeile removes trailing zeros of decimal numbers.
void ZavSetZahlenKuerzen(int on);
int ZavGetZahlenKuerzen();  // the value last set
// The tidying rule itself: "12.500 m" -> "12.5 m", "3.000" -> "3", "Abb. 3" unchanged.
std::string ZavZahlenKuerzen(const std::string& text);

// ---------------------------------------------------------------------------------------------
// Headings.

// Numbered heading of level 1 to 4 (5 and more count as 4) with bookmarks for levels 1 and 2;
// nothing for a level below 1 or a null file.  0, or -1 on a write failure.
int ZavUeberschrift(std::FILE* file, int level, const char* format, ...) TALP_ZAV_PRINTF(3, 4);
// The same without bookmarks; results as ZavUeberschrift.
int ZavUeberschriftOhneMarke(std::FILE* file, int level, const char* format, ...) TALP_ZAV_PRINTF(3, 4);
// The headings with outside text among their arguments, as the text writers above.
template <std::size_t N, class... A>
requires zavfremd::mitFremdtext<A...>
int ZavUeberschrift(std::FILE* file, int level, const char (&format)[N], const A&... a) {
    return zavfremd::schreiben(
        [file, level](const char* f, auto... x) { return ZavUeberschrift(file, level, f, x...); }, format, a...);
}
// levels = min(levels, 4); all counters 0; digits of each level; flags bit 0: numbers in front of
// the text, bit 1: no numbers.
void ZavInitUeberschriften(int levels, int digits, int flags);
void ZavSetUeberschriftStellen(const int* digits);
void ZavUeberschriftZaehlen(int level);
int ZavGetUeberschriftNr(int level);              // the counter of the level (clamped to 1 .. 4)
int ZavSetUeberschriftNr(int level, int number);  // the level set, clamped to 1 .. 4

// ---------------------------------------------------------------------------------------------
// Check lines and comparisons.

// Writes "label a <rel-sign> b unit verdict"; 1 when the relation holds for a - b rounded to the
// decimals ("<=", "=<", ">=", "=>", "<", ">"), else 0 (also for any other relation text).
int ZavNachweisZeile(std::FILE* file, const char* label, double a, const char* relation, double b, int decimals,
                     const char* unit, const char* okText, const char* failText);
char ZavVergleichZeichen(double a, double b, int decimals);
// As ZavVergleichZeichen, with the byte 0xF7 (approximately equal) within the relative tolerance.
char ZavVergleichZeichenRel(double a, double b, int decimals, double relTol);
// Comparison text in a module-owned buffer (valid until the next call).
const char* ZavVergleichText(double a, double b, int decimals, double relTol, int kind, const char* name,
                             const char* unit);
// Comparison text of a check into the caller's buffer of size bytes (always terminated); returns it.
char* ZavVergleichGrenzText(const char* name, double a, const char* relation, double b, int decimals, char* buffer,
                            std::size_t size);
// Length without trailing blanks.
int ZavStrLaenge(const char* text);

// ---------------------------------------------------------------------------------------------
// Positions, margins and line feed.  One text line is 0.38 cm, a small line 0.286 cm.

void ZavZeilenVorschub(std::FILE* file, double lines);
void ZavPlatzReservieren(std::FILE* file, double lines);
void ZavPlatzReservierenKlein(std::FILE* file, double lines);
int ZavPositionMerken(std::FILE* file);  // slot 0 .. 9, or -1
void ZavPositionZurueck(std::FILE* file, int slot);
void ZavPositionZurueckHalten(std::FILE* file, int slot);
void ZavPositionFreigeben(int slot);
void ZavPositionenLoeschen();
void ZavSetLinkerRand(std::FILE* file, double cm);
void ZavSetRechterRand(std::FILE* file, double cm);
double ZavGetLinkerRand();
double ZavGetRechterRand();

// ---------------------------------------------------------------------------------------------
// Tables.

// The codes of numeric table data in place of a number: report/zellcodes.h.

// One table column.
struct OLITABSPALTE {
    std::string Titel;                // first head line; "=" at the start: spanned by the column to the left
    std::string Symbol = "Nr";        // second head line; leading "-" left, "+" right aligned
    std::string Typ = "ZZ";           // "ZZ", "CHAR", "GEW...", "TXT...", or the unit of a numeric column
    int Breite = 4;                   // declared width in characters (text columns: row length)
    int Nachkomma = 0;                // decimals; "ZZ": first row number; text columns: longer row length
    const void* Daten = nullptr;      // doubles, characters, or BEWWAHLPOS records (one per row)
    int Schrittweite = -1;            // above 0: bytes between the numbers of two rows
    double Faktor = 1.0;              // scale of every number
    int Unterstrichen = 0;            // extreme kind underlined (0, 1, 2, 3, -1, -2)
    int Fett = 0;                     // extreme kind set bold
    const int* FettZeilen = nullptr;  // nonzero: the row's cell is bold
    int Summe = 0;                    // nonzero: the column has a sum in the sum line
};

// A row of the transposed table.
struct ZAV_TABZEILE {
    std::string Name;
    std::string Typ;  // same codes as the column type
    int Breite = 4;
    int Nachkomma = 0;
    const void* Daten = nullptr;
    double Faktor = 1.0;
};

constexpr int ZAV_ZELLE_PUFFER = 1000;

// (Re)sizes the array to n records with the defaults and remembers n as the allocated count.
void InitAllocOLITABSPALTE(int n, std::vector<OLITABSPALTE>* columns);
// Writes a table.  0, or -1 on a write failure.  More columns than allocated end the program.
int ZavTabelleSUEK(std::FILE* file, int nSpalten, int nZeilen, const OLITABSPALTE* spalten, const int* zeilenAuswahl,
                   int extremWahl, int flags, const int* titelAnzahl, const char* const* titelZeilen, int nFussnoten,
                   const char* const* fussnoten);
// Writes the transposed table.  0, or -1 on a write failure.
int ZavTabelleTransponiert(std::FILE* file, int nGroessen, int nWerte, const ZAV_TABZEILE* zeilen);
// One cell; the text without length limit.
std::string ZavZelleText(const char* typ, const void* daten, int zeile, int w, int d, int k, double faktor,
                         int unterstrichen, int fett);
// One cell into the caller's buffer of ZAV_ZELLE_PUFFER bytes; returns the buffer.
char* ZavZelle(const char* typ, const void* daten, int zeile, int w, int d, int k, double faktor, int unterstrichen,
               int fett, char* puffer);
// kind 0 maximum, 1 minimum, 2 largest absolute, 3 smallest absolute; index or -1.
int ZavExtremZeile(int kind, int n, const double* werte, const int* marken);
int ZavSpalteNumerisch(const OLITABSPALTE* spalte);  // 1 = a numeric column, 0 = none or another type
void ZavSetTabZeilenGrenze(int n);

// ---------------------------------------------------------------------------------------------
// Legend, literature and collected lists.

constexpr int ZAV_LEGENDE_MAX = 75;
constexpr int ZAV_LITERATUR_MAX = 20;
constexpr int ZAV_LISTEN_MIT_SPEICHER = 9;  // collected lists 0 .. 8 hold lines
constexpr int ZAV_LISTEN_ANZAHL = 16;
constexpr int ZAV_LISTE_ZEILEN_MAX = 100;

void ZavLegendeLoeschen();
// Adds "symbol╬r - text╬r": the length of the added line, 0 when the symbol is listed
// already or the legend is full (so for the three variants below).
int ZavLegendeEintrag(const char* symbol, const char* format, ...) TALP_ZAV_PRINTF(2, 3);
int ZavLegendeEintragF(const char* symbolFormat, const char* textFormat, const char* argument);
int ZavLegendeQuelle(const char* symbol, const char* textFormat, const char* quelle);
int ZavLegendeQuelleF(const char* symbolFormat, const char* textFormat, const char* argument, const char* quelle);
void ZavLegendeMerken();
void ZavLegendeZurueck();
void ZavLegendeEntfernen(int n);
int ZavLegendeAnzahl();  // number of entries
// Writes the legend.  0, or -1 on a write failure.
int ZavLegende(std::FILE* file);

// The citation register numbers its sources per list. Opening a list does not empty it (a side
// list written while the main list is open shares its numbers): whoever starts a whole list empties
// it, the calculation driver at the start of a component's run and a check that writes a list of its
// own (the punching list) at that list's start.
void ZavLiteraturLoeschen();
// Number (from 1) of the text, added when new; 0 when the literature list is full.
int ZavLiteraturNr(const char* text);
// The citation of a source in a text: "[n]" with its number in the literature, added when new;
// the source's own text when the literature is full (a number would cite nothing).
std::string ZavLiteraturVerweis(const char* text);
int ZavLiteratur(std::FILE* file);  // 0, or -1 on a write failure

// Collected lists: lines go only into lists 0 .. 8 and at most 100 per list; further lines and
// lines for other lists are refused.
void ZavListeLoeschen(int liste);
void ZavListeZeile(int liste, const char* format, ...) TALP_ZAV_PRINTF(2, 3);
// A line with outside text among its arguments, as the text writers above.
template <std::size_t N, class... A>
requires zavfremd::mitFremdtext<A...>
void ZavListeZeile(int liste, const char (&format)[N], const A&... a) {
    zavfremd::schreiben(
        [liste](const char* f, auto... x) {
            ZavListeZeile(liste, f, x...);
            return 0;
        },
        format, a...);
}
void ZavListeZeileF1(int liste, const char* format, const char* argument);
void ZavListeZeileF2(int liste, const char* format, double argument);
void ZavListeZeileF3(int liste, const char* format, double argument1, double argument2);
// Writes a collected list; styles 0 plain, 1 bullets, 2 numbered, 3 warnings.  0, or -1 on a
// write failure (so ZavListeRahmen).
int ZavListe(int liste, int stil, std::FILE* file);
int ZavListeRahmen(std::FILE* file, int liste, double breite);
int ZavListeAnzahl(int liste);  // number of lines, 0 for a list that does not exist
// Line i of a collected list as it was added; null outside the list.
const char* ZavListeEintrag(int liste, int i);

// Symbol pictures of the list font's picture folder.  0, or -1 on a write failure.
void ZavSetSymbolOrdner(const char* ordner);
int ZavSymbolBild(std::FILE* file, double breite, double hoehe, const char* name);
int ZavSymbolBildRahmen(std::FILE* file, double breite, double hoehe, const char* name);

// In-line drawings written into the current text line.  0 (also for a null file), or -1 on a
// write failure.
int ZavInlineLinie(std::FILE* file, double x1, double x2, double y1, double y2);
int ZavInlineQuerlinie(std::FILE* file, double y);
int ZavInlineDoppellinie(std::FILE* file, double y);
int ZavInlineRechteck(std::FILE* file, int flag, int muster, double x1, double x2, double y1, double y2);
int ZavInlineZelle(std::FILE* file, int flag, int muster);

// ---------------------------------------------------------------------------------------------
// List files, error list and picture frames.

// Suffix of the list file behind the component's base path (".ZAV" at start); the shell sets it
// for its mode ("_07.ZAV", "_tal.ZAV").
void ZavSetListenSuffix(const char* suffix);
const char* ZavGetListenSuffix();
// Opens the component's list file ("w") and writes its head; null when it cannot be opened.  The
// position and the title are the user's and written as outside text (Fremdtext, base/itext.h).
std::FILE* ZavListeOeffnen(const char* position, const char* titel, int keineNeueSeite);
// The same for a list file of the given path.
std::FILE* ZavListeOeffnenDatei(const char* pfad, const char* position, const char* titel, int keineNeueSeite);
// Opens a list file of the given path without writing a head.  Like the lists above it is written
// into a side file of its folder that ZavListeSchliessen puts in place only when nothing failed: a
// failed list leaves the old file, or none, never a cut one.
std::FILE* ZavListeDateiOeffnen(const char* pfad);
// Flushes and closes a list file.  0, or 102 after the message "Schreibfehler !!!" when a write
// into this stream failed, the stream reports an error, or flushing or closing fails (a full disk
// often shows only then).  A null file gives 0.  The calculation drivers close their lists with it
// so that a report is never cut short without a message.
// The message names the list and the cause ("Die Liste X konnte nicht vollständig geschrieben
// werden: kein Speicherplatz auf dem Datenträger"), kept for ZavListenFehler.
int ZavListeSchliessen(std::FILE* file);
// The text of the last list that could not be written whole; empty before any failure.
const std::string& ZavListenFehler();

std::FILE* ZavTempListeOeffnen(const char* suffix);
// Writes the text as a line of the error list; returns code unchanged.
int ZavFehlerZeile(std::FILE* stream, int code, const char* text);
// Shows the error list as the table sheet "Fehlermeldungen" (the shell shows a failed
// calculation's error list with it, FehlerlisteZeigen).
void ZavTempListeZeigen(std::FILE* stream);
// Appends the text file as one closed table block.  1 when a stream is null, else 0.
int ZavDateiAnhaengen(std::FILE* liste, std::FILE* textDatei);
// The line "Der Nachweis kann nicht geführt werden" and the text file.  1 for a null list, else 0.
int ZavNachweisNichtFuehrbar(std::FILE* liste, std::FILE* textDatei);
// Sets the table colours once: 1 set now or before, 0 when the colours could not be read.
int ZavTabellenFarbenSetzen();

// Back to the start state of the module (for tests).
void ZavIoliwrtReset();
