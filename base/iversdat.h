// The versioned typed-field data file: the text format of the input file and of the parameter
// files.  A file is a data version line, then blank-separated fields without names; nested
// structures carry their own version lines; '#' starts a comment that runs to the end of its line.
// Field kinds: 'c' one character, 'd' double, 'i' int, 's' word, 't' text (blanks stored as the
// byte 0x8C, the empty text as a lone 0x8C).
//
// The module keeps one input stream, one output stream and the stack of the versions of the
// structures being read (the data version and at most 19 nested structures).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <type_traits>
#include <utility>

// Deepest nesting: the data version plus this many open structures.
constexpr int kMaxStrukturEbenen = 19;

// The message of a file written by a newer program version.
extern const char* const kAlteProgrammversionText;  // "Alte Programmversion -> kann Daten nicht lesen!"

// ---------------------------------------------------------------------------------------------
// Reading.
// ---------------------------------------------------------------------------------------------

// Makes the stream the input stream, resets the level to 0 and reads the data version.
// 0 ok; 1 no number; 2 the stored version is newer than supported (message box shown).
int LiesDatenversion(std::FILE* stream, double supportedVersion);
// Opens the next nested structure and reads its version.  0 ok; 1 no number, the stored version
// is newer (text printed to standard output) or too many structures are open (the level then
// stays as it was).
int LiesStrukturversion(double supportedVersion);
// Opens a nested structure level without a version line, with the given version (0: every field
// introduced later takes its default).  0 ok, 1 too many structures open.
int SetzeStrukturversion(double version);
// Closes the innermost structure (never below level 0).
void EndeStrukturversion();
// Stored version of the innermost open structure (the data version at level 0).
double AktuelleDatenversion();
// Current nesting level (0 after LiesDatenversion).
int AktuelleStrukturebene();

// Reads one field.  When `introduced` is greater than the version at the current level the field
// is not in the file: the destination takes the default ('d' the default, 'i' the default
// truncated towards zero, 'c' a zero byte, 's'/'t' the empty text) and the result is 0.
// Otherwise the field is read; 1 when reading fails, the kind does not fit the destination, or a
// word does not fit into the destination (the destination then holds the empty text and the
// stream stands behind the word).
//
// Destinations: double* ('d'), int* ('i'), char* ('c': one char), a char array ('s', 't', 'c';
// its size bounds the word), std::string* or std::string& ('s', 't', 'c'), or void* with the
// kind telling the type ('c', 'd', 'i'; for 's'/'t' use the sized form below).
int LiesDatenfeldRoh(void* dest, char kind, double introduced, double deflt);
// Sized form for a character buffer of destSize bytes (any kind; 's'/'t' bounded).
int LiesDatenfeld(void* dest, char kind, double introduced, double deflt, std::size_t destSize);
// Into a std::string (kinds 's', 't', 'c'; 'c' gives a one-character text).
int LiesDatenfeldText(std::string* dest, char kind, double introduced);

namespace versdat_detail {
int lies(void* dest, std::size_t size, int type, char kind, double introduced, double deflt);
enum : int { kVoid = 0, kDouble = 1, kInt = 2, kChar = 3, kBuffer = 4, kString = 5 };
}  // namespace versdat_detail

template <class D>
int LiesDatenfeld(D&& dest, char kind, double introduced, double deflt = 0.0) {
    using T = std::remove_cvref_t<D>;
    using namespace versdat_detail;
    if constexpr (std::is_array_v<T>) {
        static_assert(std::is_same_v<std::remove_extent_t<T>, char>, "text fields need char[]");
        return lies(static_cast<void*>(dest), sizeof(T), kBuffer, kind, introduced, deflt);
    } else if constexpr (std::is_same_v<T, double*>) {
        return lies(dest, sizeof(double), kDouble, kind, introduced, deflt);
    } else if constexpr (std::is_same_v<T, int*>) {
        return lies(dest, sizeof(int), kInt, kind, introduced, deflt);
    } else if constexpr (std::is_same_v<T, char*>) {
        return lies(dest, 1, kChar, kind, introduced, deflt);
    } else if constexpr (std::is_same_v<T, std::string*>) {
        return lies(dest, 0, kString, kind, introduced, deflt);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return lies(&dest, 0, kString, kind, introduced, deflt);
    } else if constexpr (std::is_same_v<T, void*>) {
        return lies(dest, 0, kVoid, kind, introduced, deflt);
    } else {
        static_assert(sizeof(T) == 0, "unsupported destination of a data field");
        return 1;
    }
}

// The field read unconditionally (introduced in the version at the current level).
template <class D>
int LiesDatenfeld(D&& dest, char kind) {
    return LiesDatenfeld(std::forward<D>(dest), kind, AktuelleDatenversion(), 0.0);
}

// A bound on the numbers read, set by a reader for the data it reads (the input file's reader
// sets it for the whole data set): while it is above 0, a 'd' field whose value is not finite
// ("nan", "inf", a number beyond the range of a double) or whose magnitude exceeds the bound fails
// as a field that holds no number does.  0 (the start): no bound.  DatenZahlZulaessig applies the
// same test to a number another reader of the same data took from the stream; DatenZahlFehler
// tells why the last number tested failed: 0 it did not, 1 not finite, 2 beyond the bound.
void SetDatenZahlgrenze(double grenze);
double DatenZahlgrenze();
bool DatenZahlZulaessig(double v);
int DatenZahlFehler();
// Whether the read since the last LiesDatenversion failed at a comment that held a text field's
// blank (0x8C): a field behind a '#' at the start of its line.  The stream then stands at the '#'.
bool DatenFeldImKommentar();

// An int field of a choice, a switch or a count: read as LiesDatenfeld does, and refused (1) when
// read from the file with a value outside [von, bis]; the destination then keeps what it held and
// DatenFeldFehler tells the value and the range ("Wert 7 außerhalb des zulässigen Bereichs 0 bis
// 2").  A field the file's version does not hold takes its default unchecked.
int LiesDatenfeldImBereich(int* dest, double introduced, double deflt, int von, int bis);
// Why the last field read since LiesDatenversion was refused beyond failing to read: empty, or
// the text of LiesDatenfeldImBereich.
const std::string& DatenFeldFehler();
// Records a field refused by a reader of its own (a record read with other means than
// LiesDatenfeld): DatenFeldFehler tells it until the next LiesDatenversion.
void MeldeDatenFeldFehler(const std::string& text);

// A record of one line: after BeginneZeilensatz the next field may stand behind line ends and
// comments as every field may, each further one must stand on the line of the field before it,
// until EndeZeilensatz (or the next LiesDatenversion).  A field whose line ends first fails: the
// record misses a field (its line was cut, or a part of it commented out), and read on from the
// next line its fields would shift.  DatenZeilensatzKurz tells whether the read since the last
// LiesDatenversion failed so; the stream then stands at the end of the short line.
void BeginneZeilensatz();
void EndeZeilensatz();
bool DatenZeilensatzKurz();

// Position of the input stream (ftell) and fseek back to a position from its start (0 done, else
// not; -1 without an input stream).
long TellDatenDatei();
int SeekDatenDatei(long position);
// The current input stream (null before LiesDatenversion).
std::FILE* DatenEingabe();

// ---------------------------------------------------------------------------------------------
// Writing.  Every function gives 0, or 1 when the stream reports an error.
// ---------------------------------------------------------------------------------------------

// Makes the stream the output stream and writes " %lf  # Datenversionsnummer\n".
int SchreibDatenversion(std::FILE* stream, double version);
// Writes " %lf # Strukturversionsnummer\n".
int SchreibStrukturversion(double version);
// Writes "# %s\n".
int SchreibKommentar(const char* text);
// Writes one field: 'c' " %c ", 'd' " %e " (always three exponent digits: 2.500000e+001),
// 'i' " %d ", 's' " %s ", 't' " %s " with every blank as 0x8C (an empty text as a lone 0x8C).
// Any other kind gives 1 and writes nothing.
int SchreibDatenfeld(const double* source, char kind);
int SchreibDatenfeld(const int* source, char kind);
int SchreibDatenfeld(const char* source, char kind);  // 'c': *source; 's'/'t': the text
int SchreibDatenfeld(const std::string* source, char kind);
int SchreibDatenfeld(const std::string& source, char kind);
// Generic form: the kind tells the type ('c' char, 'd' double, 'i' int, 's'/'t' C text).
int SchreibDatenfeldRoh(const void* source, char kind);
// A line break on the output stream (writers end each group of fields with it).
int SchreibZeilenende();
// The current output stream (null before SchreibDatenversion).
std::FILE* DatenAusgabe();

// The text form of a double in the file: "%e" with a three-digit exponent ("2.500000e+001").
std::string DatenDoubleText(double value);

// ---------------------------------------------------------------------------------------------
// Also here.
// ---------------------------------------------------------------------------------------------

// Sets each of the first n pairs to (a, b); nothing for n <= 0.
void InitIntPaare(int n, int (*pairs)[2], int a, int b);

// Back to the initial state: no streams, level 0, empty stack (for tests).
void ResetDatenDatei();
