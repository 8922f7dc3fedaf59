// Round tubes: the diameter and wall tables, their lists, and tube designations built and parsed.
#include "steel/rohr.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/brovwin.h"
#include "platform/gsu.h"
#include "platform/laufkonfig.h"
#include "steel/profil.h"

namespace {

// Holds the tube tables and translates between table positions and names. Diameters and walls are
// kept as padded texts, and a diameter's entry limits the walls that go with it. Positions become
// a name by a search of the PROFIL file, whereas a designation is checked against the tables
// alone. Texts are turned into numbers before they are compared, so padding and trailing zeros do
// not matter. The tables are constant, and the functions keep nothing between calls.
struct Durchmesser {
    const char* text;
    int erste, letzte;
};

const Durchmesser kDurchmesser[Rohr_Durchmesser_Anzahl] = {
    {"  10.2", 0, 7},   {"  13.5", 0, 10},  {"  16.0", 0, 11},  {"  17.2", 0, 12},  {"  19.0", 0, 13},
    {"  20.0", 0, 13},  {"  21.3", 0, 13},  {"  25.0", 0, 15},  {"  26.9", 0, 16},  {"  30.0", 0, 16},
    {"  31.8", 0, 17},  {"  33.7", 0, 17},  {"  38.0", 0, 18},  {"  42.4", 1, 19},  {"  44.5", 1, 20},
    {"  48.3", 1, 21},  {"  51.0", 1, 22},  {"  54.0", 1, 22},  {"  57.0", 1, 23},  {"  60.3", 1, 23},
    {"  63.5", 2, 23},  {"  70.0", 3, 24},  {"  73.0", 3, 24},  {"  76.1", 3, 25},  {"  82.5", 3, 26},
    {"  88.9", 3, 27},  {" 101.6", 5, 28},  {" 108.0", 5, 29},  {" 114.3", 5, 30},  {" 127.0", 5, 31},
    {" 133.0", 5, 31},  {" 139.7", 5, 32},  {" 152.4", 5, 33},  {" 159.0", 5, 33},  {" 168.3", 8, 34},
    {" 177.8", 8, 35},  {" 193.7", 8, 36},  {" 219.1", 9, 37},  {" 244.5", 9, 37},  {" 273.0", 9, 37},
    {" 298.5", 9, 37},  {" 323.9", 9, 37},  {" 355.6", 9, 37},  {" 406.4", 10, 37}, {" 457.0", 10, 37},
    {" 508.0", 10, 37}, {" 559.0", 12, 37}, {" 610.0", 12, 37}, {" 660.0", 12, 37}, {" 711.0", 12, 30},
    {" 762.0", 12, 31}, {" 813.0", 12, 32}, {" 864.0", 12, 32}, {" 914.0", 12, 32}, {"1016.0", 12, 32},
};

const char* const kWand[Rohr_Wanddicken_Anzahl] = {
    " 1.0", " 1.2", " 1.4", " 1.6", " 1.8", " 2.0", " 2.3", " 2.6", " 2.9", " 3.2", " 3.6", " 4.0", " 4.5",
    " 5.0", " 5.6", " 6.3", " 7.1", " 8.0", " 8.8", "10.0", "11.0", "12.5", "14.2", "16.0", "17.5", "20.0",
    "22.2", "25.0", "28.0", "30.0", "32.0", "36.0", "40.0", "45.0", "50.0", "55.0", "60.0", "65.0",
};

constexpr int kErsterRohrSatz = 895;
constexpr int kMaxRohrSaetze = 1237;

// Scans "R%fX%f".
bool ScanRohr(const char* name, double* d, double* w) {
    float a = 0, b = 0;
    char rest;
    // Two converted numbers are enough. The %c takes up a character behind the wall, so a padded
    // name, for which sscanf returns 3, passes too. On failure d and w are left unset.
    if (std::sscanf(name, "R%fX%f%c", &a, &b, &rest) < 2) return false;
    *d = a;
    *w = b;
    return true;
}

}  // namespace

const char* Get_Rohr_Durchmesser_Text(int i) {
    return i >= 0 && i < Rohr_Durchmesser_Anzahl ? kDurchmesser[i].text : nullptr;
}

const char* Get_Rohr_Wanddicke_Text(int i) { return i >= 0 && i < Rohr_Wanddicken_Anzahl ? kWand[i] : nullptr; }

bool Get_Rohr_Wandbereich(int i, int* erste, int* letzte) {
    if (i < 0 || i >= Rohr_Durchmesser_Anzahl) return false;
    if (erste) *erste = kDurchmesser[i].erste;
    if (letzte) *letzte = kDurchmesser[i].letzte;
    return true;
}

void Fill_Rohr_Durchmesser(int liste, int farbe) {
    for (const auto& d : kDurchmesser) Fill_Stringlist_of_PS(liste, d.text, farbe);
}

void Fill_Rohr_Wanddicken(int durchmesser, int liste, int farbe) {
    if (durchmesser < 0 || durchmesser >= Rohr_Durchmesser_Anzahl) return;
    // Walls are added in table order from the diameter's first one, so an entry's offset among
    // them is the wandImBereich of the parser and the clamp.
    for (int i = kDurchmesser[durchmesser].erste; i <= kDurchmesser[durchmesser].letzte; ++i)
        Fill_Stringlist_of_PS(liste, kWand[i], farbe);
}

void Get_Rohr_Bezeichnung(int durchmesser, int wand, std::string& name) {
    // Set before the checks, so that an early return or a search without a match leaves this
    // placeholder.
    name = " ??? ";
    if (durchmesser < 0 || durchmesser >= Rohr_Durchmesser_Anzahl) return;
    if (wand < kDurchmesser[durchmesser].erste || wand > kDurchmesser[durchmesser].letzte) return;
    const char* data = talp::LaufKonfiguration::text(talp::laufKonfiguration().data);
    if (data == nullptr) return;
    std::FILE* f = std::fopen((std::string(data) + "/PROFIL").c_str(), "rb");
    if (f == nullptr) return;
    const double dSoll = std::atof(kDurchmesser[durchmesser].text);
    const double wSoll = std::atof(kWand[wand]);
    const int saetze = PROFIL_Anzahl_Saetze(f);
    // The tubes lie behind record 894 of the installed file; a smaller file holds them where
    // its first tube name stands.
    int start = kErsterRohrSatz;
    char buf[PROFIL_Satzlaenge];
    if (saetze < kErsterRohrSatz) {
        start = 0;
        for (int k = 1; k <= saetze; ++k) {
            // Records count from 1, so record k begins at (k - 1) * PROFIL_Satzlaenge.
            if (std::fseek(f, static_cast<long>(k - 1) * PROFIL_Satzlaenge, SEEK_SET) != 0) break;
            if (std::fread(buf, 1, 16, f) != 16) break;
            buf[15] = '\0';
            double d, w;
            if (ScanRohr(buf, &d, &w)) {
                start = k;
                break;
            }
        }
        if (start == 0) {
            std::fclose(f);
            return;
        }
    }
    // Stops at a match, at the record limit, at the end of the file or at the first name that is
    // not a tube. Tubes must therefore stand in one unbroken block to be found.
    for (int k = start; k < start + kMaxRohrSaetze && k <= saetze; ++k) {
        if (std::fseek(f, static_cast<long>(k - 1) * PROFIL_Satzlaenge, SEEK_SET) != 0) break;
        if (std::fread(buf, 1, 16, f) != 16) break;
        buf[15] = '\0';
        double d, w;
        if (!ScanRohr(buf, &d, &w)) break;
        // The scanned numbers went through float, so 168.3 comes back slightly off. The tolerance
        // absorbs this and stays far below the smallest table step, 0.2 between walls.
        if (std::fabs(d - dSoll) < 0.01 && std::fabs(w - wSoll) < 0.01) {
            // Copies 15 characters whatever the length of the designation, so the result keeps
            // what follows it in the record.
            name.assign(buf, 15);
            break;
        }
    }
    std::fclose(f);
}

int Parse_Rohr_Bezeichnung(const std::string& text, int* durchmesser, int* wandImBereich, int* wand) {
    int d = -1, wb = -1, w = -1;
    int ergebnis = 0;
    if (!text.empty() && text[0] == 'R') {
        std::string s = text;
        // "R168.3X8.0" becomes " 168.3 8.0", which sscanf splits at the blank.
        for (auto& c : s)
            if (c == 'R' || c == 'X') c = ' ';
        double a = 0, b = 0;
        if (std::sscanf(s.c_str(), "%lf %lf", &a, &b) == 2) {
            for (int i = 0; i < Rohr_Durchmesser_Anzahl; ++i) {
                if (std::fabs(std::atof(kDurchmesser[i].text) - a) < 0.01) {
                    d = i;
                    break;
                }
            }
            if (d >= 0) {
                // Only the diameter's own walls are tried. "R42.4X1.0" finds diameter 13, but its
                // walls start at position 1, so the result is 0 with d = 13 and both wall outputs
                // at -1.
                for (int i = kDurchmesser[d].erste; i <= kDurchmesser[d].letzte; ++i) {
                    if (std::fabs(std::atof(kWand[i]) - b) < 0.01) {
                        w = i;
                        wb = i - kDurchmesser[d].erste;
                        ergebnis = 1;
                        break;
                    }
                }
            }
        }
    }
    if (durchmesser) *durchmesser = d;
    if (wandImBereich) *wandImBereich = wb;
    if (wand) *wand = w;
    return ergebnis;
}

void Clamp_Rohr_Index(int* durchmesser, int* wand, int* wandImBereich) {
    int d = durchmesser ? *durchmesser : 0;
    // The diameter is settled first because the wall limits depend on it. Diameter 60 with wall 0
    // becomes 54 and 12, with offset 0; a null input counts as 0.
    if (d < 0) d = 0;
    if (d >= Rohr_Durchmesser_Anzahl) d = Rohr_Durchmesser_Anzahl - 1;
    int w = wand ? *wand : 0;
    if (w < kDurchmesser[d].erste) w = kDurchmesser[d].erste;
    if (w > kDurchmesser[d].letzte) w = kDurchmesser[d].letzte;
    if (durchmesser) *durchmesser = d;
    if (wand) *wand = w;
    if (wandImBereich) *wandImBereich = w - kDurchmesser[d].erste;
}
