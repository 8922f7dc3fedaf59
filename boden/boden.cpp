// Soil layers, soil profile and the safety factors of the soil checks: their defaults, copies,
// data-file sections, the data side of the layer table, list output and profile queries.
#include "boden/boden.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <numbers>
#include "base/idatei.h"
#include "base/ingo.h"
#include "base/iversdat.h"
#include "dialog/imsg.h"
#include "platform/modulereset.h"
#include "report/ioliwrt.h"
#include "report/zavsymbol.h"

namespace {

// Default ratio of a wall friction angle to the friction angle of the soil. It is the start value
// of fA and fP in InitBODEN_SCHICHT and in a new table row, and the list legend gives the relation
// as delta = f times phi.
constexpr double kZweiDrittel = 2.0 / 3.0;

// Module state: the column descriptions, the current layout and the type list width.
struct BodenZustand {
    // All arrays are indexed by the column number of the layer table, 0 to 30. The same number
    // selects a column in the flags, in BODEN_PROFIL::Spalten, in the data transfer and in the
    // list output, so a renumbering has to be made in all of them together.
    std::array<BODEN_SPALTE, BODEN_SPALTEN> spalte{};
    std::array<int, BODEN_SPALTEN> zeichen{};
    std::array<int, BODEN_SPALTEN> x{};
    std::array<int, BODEN_SPALTEN> breite{};
    int typListe = 120;
    int namen = 167;  // width of the name column
};

// The state is built at the first call and is shared by all profiles of the process. Headings,
// widths and positions therefore belong to whichever caller set them last; a caller that needs
// them for its own columns runs InitSpalten_BODEN_SCHICHT or the layout again first.
BodenZustand& Z() {
    static BodenZustand z;
    return z;
}

// Start widths in characters, one per column number. ResetSpaltenBreiten_BODEN_SCHICHT copies them
// into the state, and the pile columns of the list take their table width from there.
constexpr int kStartZeichen[BODEN_SPALTEN] = {13, 19, 4, 5, 5, 5, 4, 6, 6, 6, 6, 7, 7, 7, 6, 6,
                                              6,  6,  4, 6, 6, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};

// Limits a text to n bytes; a null pointer gives an empty text, so the column setters can be
// called with null to clear an entry.
std::string bis(const char* text, std::size_t n) {
    std::string s = text ? text : "";
    if (s.size() > n) s.resize(n);
    return s;
}

// ------------------------------------------------------------------------------------------
// Standard values of the safety factors.

BODEN_GAMMA machStandardGamma() {
    // Each row is one factor and its three entries are the load cases LF 1 to LF 3. The row order
    // is the contract with the list output: E rows 0 to 4 belong to GZ 1A, 5 to 8 to GZ 1B, 9 and
    // 10 to GZ 1C; R rows 0 to 6 belong to GZ 1B and 7 to 11 to GZ 1C.
    BODEN_GAMMA g;
    const double e[11][3] = {{0.95, 0.95, 0.95}, {1.05, 1.05, 1.00}, {1.50, 1.30, 1.00}, {1.35, 1.30, 1.20},
                             {1.80, 1.60, 1.35}, {1.35, 1.20, 1.10}, {1.20, 1.10, 1.00}, {1.00, 1.00, 1.00},
                             {1.50, 1.30, 1.10}, {1.00, 1.00, 1.00}, {1.30, 1.20, 1.00}};
    const double r[12][3] = {{1.40, 1.30, 1.20}, {1.10, 1.10, 1.10}, {1.20, 1.20, 1.20}, {1.30, 1.30, 1.30},
                             {1.40, 1.40, 1.40}, {1.15, 1.15, 1.15}, {1.10, 1.10, 1.10}, {1.25, 1.15, 1.10},
                             {1.25, 1.15, 1.10}, {1.40, 1.30, 1.20}, {1.10, 1.10, 1.10}, {1.40, 1.30, 1.20}};
    // The tables are copied as raw bytes, so the local arrays must have the same dimensions and
    // element type as the members. A row added to the structure needs its row here, and in the
    // loops that compare, check, write and read it.
    std::memcpy(g.E, e, sizeof e);
    std::memcpy(g.R, r, sizeof r);
    g.GZ2_G = 1.0;
    g.GZ2_Q = 1.0;
    g.Flags = 0;
    return g;
}

// Nine rows of global safety factors by three load cases, in the same row and column order that
// the reading, writing and marking functions use for Wert.
BODEN_SICHERHEIT_GLOBAL machStandardGlobal() {
    BODEN_SICHERHEIT_GLOBAL s;
    const double w[9][3] = {{2.00, 1.50, 1.30}, {1.25, 1.15, 1.10}, {2.00, 1.50, 1.30},
                            {1.50, 1.35, 1.20}, {1.10, 1.10, 1.05}, {2.00, 1.75, 1.50},
                            {2.00, 2.00, 1.75}, {1.75, 1.75, 1.50}, {2.00, 2.00, 1.75}};
    std::memcpy(s.Wert, w, sizeof w);
    return s;
}

// Two factors count as equal when their difference rounds to zero at two decimals, the precision
// of the list. So 1.354 equals 1.35 (difference 0.004), while 1.36 against 1.35 leaves 0.01 and
// differs.
bool gleich2(double a, double b) { return RundeDezimal(std::fabs(a - b), 2) == 0.0; }

// ------------------------------------------------------------------------------------------
// Reading helpers: each returns true on failure.

bool lies(double* v, double eingefuehrt, double vorgabe) { return LiesDatenfeld(v, 'd', eingefuehrt, vorgabe) != 0; }
// The short forms pass neither an introduction version nor a default, in contrast to the forms
// above. They serve the fields that are expected in the file whatever its version.
bool lies(double* v) { return LiesDatenfeld(v, 'd') != 0; }
bool lies(int* v, double eingefuehrt, double vorgabe) { return LiesDatenfeld(v, 'i', eingefuehrt, vorgabe) != 0; }
bool lies(int* v) { return LiesDatenfeld(v, 'i') != 0; }

// Reads one layer in exactly the field order that schreibSchicht writes. The data carry no field
// names here, so inserting, dropping or moving a field on one side only shifts every value after
// it. The first failing field ends the reading and leaves the layer partly filled.
bool liesSchicht(BODEN_SCHICHT* s) {
    const double immer = AktuelleDatenversion();
    // A layer is written on a line of its own: a field missing from it is refused there.
    struct Zeilensatz {
        // Constructor and destructor bracket the line, so that each of the many early returns
        // below still closes the record that was opened.
        Zeilensatz() { BeginneZeilensatz(); }
        ~Zeilensatz() { EndeZeilensatz(); }
    } zeilensatz;
    // The kinds and switches within what the layer table sets.
    auto wahl = [](int* v, int von, int bis, double seit = -1.0, double vorgabe = 0.0) {
        // A negative seit stands for the current data version, since a default argument cannot
        // follow the value at run time in any other way here. Values outside von to bis are left
        // to LiesDatenfeldImBereich, whose non-zero result is passed on as a failure.
        return LiesDatenfeldImBereich(v, seit < 0.0 ? AktuelleDatenversion() : seit, vorgabe, von, bis) != 0;
    };
    if (wahl(&s->Typ, 0, 2)) return true;
    if (LiesDatenfeldText(&s->Name, 't', immer)) return true;
    if (LiesDatenfeldText(&s->KurzName, 't', immer)) return true;
    for (double* v : {&s->d, &s->Gamma, &s->GammaS, &s->Phi, &s->c, &s->cu, &s->qc, &s->qu})
        if (lies(v)) return true;
    // The pile resistances carry the version 1.17 and the default 0.0, so a layer from older data
    // has no pile values rather than a failed read.
    for (double* v : {&s->qbk[0], &s->qbk[1], &s->qbk[2], &s->qskSsgStern, &s->qskSsg})
        if (lies(v, 1.17, 0.0)) return true;
    if (wahl(&s->EigenDeltaA, 0, 1, 1.13, 0)) return true;
    if (lies(&s->DeltaA, 1.1, -1.0)) return true;
    if (lies(&s->fA, 1.1, -1.0)) return true;
    if (wahl(&s->EigenDeltaP, 0, 1, 1.13, 0)) return true;
    if (lies(&s->DeltaP, 1.13, -1.0)) return true;
    if (lies(&s->fP, 1.1, -1.0)) return true;
    if (wahl(&s->EigenKagh, 0, 1, 1.14, 0) || wahl(&s->EigenKach, 0, 1, 1.14, 0)) return true;
    if (lies(&s->Kagh, 1.14, 0.5) || lies(&s->Kach, 1.14, 0.5)) return true;
    if (wahl(&s->EigenKpgh, 0, 1, 1.11, 0) || wahl(&s->EigenKpch, 0, 1, 1.11, 0)) return true;
    if (lies(&s->Kpgh, 1.1, 1.0) || lies(&s->Kpch, 1.1, 1.0)) return true;
    if (wahl(&s->EModus, 0, 2, 1.16, 0)) return true;
    if (lies(&s->EsO)) return true;
    // The default of the lower modulus is the upper one just read, which gives older data a
    // modulus constant over the layer. The order matters: EsO must have its value before this
    // line, and likewise EmO before EmU.
    if (lies(&s->EsU, 1.15, s->EsO)) return true;
    if (lies(&s->Kappa)) return true;
    if (lies(&s->EmO)) return true;
    if (lies(&s->EmU, 1.15, s->EmO)) return true;
    // Both bedding moduli fall back to the stiffness modulus EsO read above, so this pair has to
    // stay behind it.
    if (lies(&s->ksO, 1.12, s->EsO)) return true;
    if (lies(&s->ksU, 1.12, s->EsO)) return true;
    return false;
}

bool schreib(double v) { return SchreibDatenfeld(&v, 'd') != 0; }
bool schreib(int v) { return SchreibDatenfeld(&v, 'i') != 0; }

// Counterpart of liesSchicht, one line per layer. The failures are collected with a
// non-short-circuit or, so the remaining fields and the line end are still written after an error
// and the result is true if any of them failed.
bool schreibSchicht(const BODEN_SCHICHT& s) {
    bool f = schreib(s.Typ);
    f |= SchreibDatenfeld(s.Name, 't') != 0;
    f |= SchreibDatenfeld(s.KurzName, 't') != 0;
    for (double v : {s.d, s.Gamma, s.GammaS, s.Phi, s.c, s.cu, s.qc, s.qu}) f |= schreib(v);
    for (double v : {s.qbk[0], s.qbk[1], s.qbk[2], s.qskSsgStern, s.qskSsg}) f |= schreib(v);
    f |= schreib(s.EigenDeltaA);
    f |= schreib(s.DeltaA);
    f |= schreib(s.fA);
    f |= schreib(s.EigenDeltaP);
    f |= schreib(s.DeltaP);
    f |= schreib(s.fP);
    f |= schreib(s.EigenKagh);
    f |= schreib(s.EigenKach);
    f |= schreib(s.Kagh);
    f |= schreib(s.Kach);
    f |= schreib(s.EigenKpgh);
    f |= schreib(s.EigenKpch);
    f |= schreib(s.Kpgh);
    f |= schreib(s.Kpch);
    f |= schreib(s.EModus);
    for (double v : {s.EsO, s.EsU, s.Kappa, s.EmO, s.EmU, s.ksO, s.ksU}) f |= schreib(v);
    f |= SchreibZeilenende() != 0;
    return f;
}

// The number of layers that can really be indexed: Anzahl limited to the size of the vector, and 0
// for a null profile. With Anzahl 4 and an emptied vector it gives 0. The functions below loop
// over this value instead of Anzahl, which may be stale.
int anzahl(const BODEN_PROFIL* p) {
    if (!p) return 0;
    return std::clamp(p->Anzahl, 0, static_cast<int>(p->Schicht.size()));
}

// Sets only the fields in which the presets differ or that they share. Everything else (wall
// friction, earth pressure coefficients, bedding moduli) keeps its former value, so a preset is
// meant for a layer that InitBODEN_SCHICHT has already filled. Returns its argument, null
// included.
BODEN_SCHICHT* preset(BODEN_SCHICHT* s, int typ, const char* name, const char* kurz, double d, double modul) {
    if (!s) return s;
    s->Typ = typ;
    s->Name = name;
    s->KurzName = kurz;
    s->d = d;
    // One modulus for all four entries fits Kappa = 1.0 below, because the table couples them by
    // Em = Es / Kappa.
    s->EsO = s->EsU = s->EmO = s->EmU = modul;
    s->Gamma = 19.0;
    s->GammaS = 11.0;
    s->Phi = 32.5;
    s->EModus = 0;
    s->Kappa = 1.0;
    return s;
}

BODEN_SCHICHT* presetTon(BODEN_SCHICHT* s, double d, double cu, double modul) {
    // A null layer comes back as null from preset, which makes this test the guard for the two
    // assignments after it.
    if (!preset(s, BODEN_BINDIG, "Ton", "T", d, modul)) return s;
    s->cu = cu;
    s->c = 0.0;
    return s;
}

BODEN_SCHICHT* presetSand(BODEN_SCHICHT* s, const char* kurz, double d, double qc) {
    if (!preset(s, BODEN_NICHTBINDIG, "Sand", kurz, d, 10000.0)) return s;
    s->qc = qc;
    return s;
}

}  // namespace

// ==============================================================================================
// Layers and profile.

void InitBODEN_SCHICHT(BODEN_SCHICHT* s) {
    // Gives a layer its complete set of defaults. Strengths and moduli are held in kN, so 10000.0
    // here corresponds to the 10.0 MN/m² that the table shows.
    if (!s) return;
    // Reserviert belongs to the place, not to the contents: it is saved before the whole structure
    // is overwritten and put back afterwards. CopyBODEN_SCHICHT keeps the same rule.
    const int reserviert = s->Reserviert;
    *s = BODEN_SCHICHT{};
    s->Reserviert = reserviert;
    s->Typ = 0;
    s->Name = "Sand-Tongemisch";
    s->KurzName = "ST*";
    s->d = 3.2;
    s->Gamma = 19.0;
    s->GammaS = 11.0;
    s->Phi = 32.5;
    s->c = 0.0;
    s->cu = 25.0;
    s->qc = 10000.0;
    s->qu = 25.0;
    s->EModus = 0;
    s->EsO = s->EsU = 10000.0;
    s->Kappa = 1.0;
    s->EmO = s->EmU = 10000.0;
    s->ksO = s->ksU = 10000.0;
    s->EigenDeltaA = 0;
    s->DeltaA = 27.5;
    s->fA = kZweiDrittel;
    s->EigenDeltaP = 0;
    s->DeltaP = 27.5;
    s->fP = kZweiDrittel;
    s->EigenKagh = s->EigenKach = 0;
    s->Kagh = s->Kach = 0.5;
    s->EigenKpgh = s->EigenKpch = 0;
    s->Kpgh = s->Kpch = 1.0;
}

// Rebuilds the vector with n default layers named by their index, from Schicht 0 upwards. Whatever
// it held before is gone, so data still needed from the old layers must be taken out first. With n
// of zero or less the memory is released as well.
void InitAllocBODEN_SCHICHT(int n, std::vector<BODEN_SCHICHT>* out) {
    if (!out) return;
    out->clear();
    if (n <= 0) {
        out->shrink_to_fit();
        return;
    }
    out->resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        BODEN_SCHICHT& s = (*out)[static_cast<std::size_t>(i)];
        InitBODEN_SCHICHT(&s);
        s.Name = "Schicht " + std::to_string(i);
    }
}

// Builds the default profile: one clay layer of 3.0 m on three sand layers of 2.5, 2.5 and 100 m.
// Besides the profile it changes the shared column state, as it resets the widths and writes the
// headings anew.
void InitBODEN_PROFIL(BODEN_PROFIL* p) {
    if (!p) return;
    p->Oberkante = 2.2;
    p->Anzahl = 4;
    InitAllocBODEN_SCHICHT(4, &p->Schicht);
    PresetBODEN_SCHICHT_Ton(&p->Schicht[0]);
    PresetBODEN_SCHICHT_Sand1(&p->Schicht[1]);
    PresetBODEN_SCHICHT_Sand2(&p->Schicht[2]);
    PresetBODEN_SCHICHT_Sand3(&p->Schicht[3]);
    p->Einstellung1 = 0;
    p->Einstellung2 = 0.0;
    p->Einstellung3 = 19.0;
    p->Einstellung4 = 0;
    p->Einstellung5 = 100.0;
    p->Einstellung6 = 100.0;
    p->Einstellung7 = 1;
    ResetSpaltenBreiten_BODEN_SCHICHT();
    // All columns are switched on just for the heading set-up. Each paired column then finds its
    // partner shown and gets the text for two columns, such as the upper and the lower modulus.
    // The selection itself is cleared right afterwards, so the new profile starts with no column
    // shown.
    p->Spalten.fill(1);
    InitSpalten_BODEN_SCHICHT(p->Spalten.data());
    p->Spalten.fill(0);
}

// Copies everything but Reserviert, which stays that of the target. Copying a layer onto itself is
// a no-op, as is a null on either side.
void CopyBODEN_SCHICHT(BODEN_SCHICHT* ziel, const BODEN_SCHICHT* quelle) {
    if (!ziel || !quelle || ziel == quelle) return;
    const int reserviert = ziel->Reserviert;
    *ziel = *quelle;
    ziel->Reserviert = reserviert;
}

// Copies level, layers and settings. The column selection Spalten is not among them and stays that
// of the target. Layers go through CopyBODEN_SCHICHT one by one, so layers the target already had
// keep their own Reserviert.
void CopyBODEN_PROFIL(BODEN_PROFIL* ziel, const BODEN_PROFIL* quelle) {
    if (!ziel || !quelle || ziel == quelle) return;
    ziel->Oberkante = quelle->Oberkante;
    // The limited count is used for the target too, so that Anzahl and the vector size agree there
    // even if they did not in the source.
    const int n = anzahl(quelle);
    ziel->Anzahl = n;
    ziel->Schicht.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        CopyBODEN_SCHICHT(&ziel->Schicht[static_cast<std::size_t>(i)], &quelle->Schicht[static_cast<std::size_t>(i)]);
    ziel->Einstellung1 = quelle->Einstellung1;
    ziel->Einstellung2 = quelle->Einstellung2;
    ziel->Einstellung3 = quelle->Einstellung3;
    ziel->Einstellung4 = quelle->Einstellung4;
    ziel->Einstellung5 = quelle->Einstellung5;
    ziel->Einstellung6 = quelle->Einstellung6;
    ziel->Einstellung7 = quelle->Einstellung7;
}

// Releases the layers but leaves Anzahl as it is; the profile still counts as empty everywhere,
// because anzahl() limits the count to the vector size.
void DestroyBODEN_PROFIL(BODEN_PROFIL* p) {
    if (!p) return;
    p->Schicht.clear();
    p->Schicht.shrink_to_fit();
}

BODEN_SCHICHT* PresetBODEN_SCHICHT_Ton(BODEN_SCHICHT* s) { return presetTon(s, 3.0, 100.0, 1000.0); }
BODEN_SCHICHT* PresetBODEN_SCHICHT_Sand1(BODEN_SCHICHT* s) { return presetSand(s, "S1", 2.5, 7000.0); }
BODEN_SCHICHT* PresetBODEN_SCHICHT_Sand2(BODEN_SCHICHT* s) { return presetSand(s, "S2", 2.5, 11000.0); }
BODEN_SCHICHT* PresetBODEN_SCHICHT_Sand3(BODEN_SCHICHT* s) { return presetSand(s, "S3", 100.0, 17500.0); }
BODEN_SCHICHT* PresetBODEN_SCHICHT_Sand1b(BODEN_SCHICHT* s) { return presetSand(s, "S1", 2.0, 10000.0); }
BODEN_SCHICHT* PresetBODEN_SCHICHT_Ton2(BODEN_SCHICHT* s) { return presetTon(s, 5.0, 25.0, 2000.0); }
BODEN_SCHICHT* PresetBODEN_SCHICHT_Sand2b(BODEN_SCHICHT* s) { return presetSand(s, "S2", 100.0, 15000.0); }

// Writes the structure version and then n layers. Returns 0 on success and 1 on failure; a null
// array is a failure only if n is greater than zero, so an empty profile can be written.
int SchreibBODEN_SCHICHT(int n, const BODEN_SCHICHT* schichten) {
    if (SchreibStrukturversion(BODEN_SCHICHT_VERSION)) return 1;
    for (int i = 0; i < n; ++i)
        if (!schichten || schreibSchicht(schichten[i])) return 1;
    return 0;
}

// Each successful LiesStrukturversion has to be matched by one EndeStrukturversion, on the error
// path as well. This section lies inside the one of the profile; left open, it would make the
// version of the layers apply to the profile fields that follow.
int LiesBODEN_SCHICHT(int n, BODEN_SCHICHT* schichten) {
    if (LiesStrukturversion(BODEN_SCHICHT_VERSION)) return 1;
    for (int i = 0; i < n; ++i) {
        if (!schichten || liesSchicht(&schichten[i])) {
            EndeStrukturversion();
            return 1;
        }
    }
    EndeStrukturversion();
    return 0;
}

int SchreibBODEN_PROFIL(int n, const BODEN_PROFIL* profile) {
    if (SchreibStrukturversion(BODEN_PROFIL_VERSION)) return 1;
    for (int i = 0; i < n; ++i) {
        if (!profile) return 1;
        const BODEN_PROFIL& p = profile[i];
        // The limited count is written, not Anzahl, so that the number in the file matches the
        // layers that follow it.
        const int k = anzahl(&p);
        if (schreib(p.Oberkante) || schreib(k)) return 1;
        if (SchreibBODEN_SCHICHT(k, p.Schicht.data())) return 1;
        if (schreib(p.Einstellung1) || schreib(p.Einstellung2) || schreib(p.Einstellung3) || schreib(p.Einstellung4) ||
            schreib(p.Einstellung5) || schreib(p.Einstellung6) || schreib(p.Einstellung7))
            return 1;
    }
    if (n > 0 && SchreibZeilenende()) return 1;
    return 0;
}

// Reads what SchreibBODEN_PROFIL wrote: level, count, the layer section with its own version, then
// the seven settings. The profile is filled in place, so after a result of 1 it may hold new
// layers beside old settings and should not be used further.
int LiesBODEN_PROFIL(int n, BODEN_PROFIL* profile) {
    if (LiesStrukturversion(BODEN_PROFIL_VERSION)) return 1;
    // The one exit for errors after the version was opened: it closes the section and supplies the
    // return value.
    auto fehler = [] {
        EndeStrukturversion();
        return 1;
    };
    for (int i = 0; i < n; ++i) {
        if (!profile) return fehler();
        BODEN_PROFIL& p = profile[i];
        int k = 0;
        if (lies(&p.Oberkante) || lies(&k) || k < 0) return fehler();
        // Every layer takes at least one field of two bytes: a count beyond what the rest of the
        // file can hold is damage, not a profile; where the rest is unknown (a pipe) a profile of
        // more than 10000 layers is.
        if (!AnzahlMoeglich(DatenEingabe(), k, 2, 10000)) return fehler();
        // The layers are created with their defaults before reading; only a count that has passed
        // the test above gets as far as this allocation.
        InitAllocBODEN_SCHICHT(k, &p.Schicht);
        p.Anzahl = k;
        if (LiesBODEN_SCHICHT(k, p.Schicht.data())) return fehler();
        if (lies(&p.Einstellung1, 1.11, 0) || lies(&p.Einstellung2, 1.1, 0.0) || lies(&p.Einstellung3, 1.1, 19.0) ||
            lies(&p.Einstellung4, 1.12, 0) || lies(&p.Einstellung5) || lies(&p.Einstellung6) || lies(&p.Einstellung7))
            return fehler();
    }
    EndeStrukturversion();
    return 0;
}

// ==============================================================================================
// Safety factors.

const BODEN_GAMMA& StandardBODEN_GAMMA() {
    // Built once and then handed out by constant reference. Comparison, reset, marking and the
    // defaults for older data all use this one object, so a changed standard value takes effect in
    // each of them.
    static const BODEN_GAMMA g = machStandardGamma();
    return g;
}

const BODEN_SICHERHEIT_GLOBAL& StandardBODEN_SICHERHEIT_GLOBAL() {
    static const BODEN_SICHERHEIT_GLOBAL s = machStandardGlobal();
    return s;
}

// Resets the action side, the resistance side or both, depending on the two switches; the GZ 2
// factors belong to the action side. Flags is overwritten in every case, so a caller wanting to
// keep it must pass the present value, as SicherheitsbeiwerteStandardE does.
BODEN_GAMMA* InitBODEN_GAMMA(BODEN_GAMMA* g, int einwirkung, int widerstand, int flags) {
    if (!g) return g;
    const BODEN_GAMMA& st = StandardBODEN_GAMMA();
    if (einwirkung) {
        std::memcpy(g->E, st.E, sizeof g->E);
        g->GZ2_G = st.GZ2_G;
        g->GZ2_Q = st.GZ2_Q;
    }
    if (widerstand) std::memcpy(g->R, st.R, sizeof g->R);
    g->Flags = flags;
    return g;
}

void CopyBODEN_GAMMA(BODEN_GAMMA* ziel, const BODEN_GAMMA* quelle) {
    if (ziel && quelle) *ziel = *quelle;
}

// Returns 1 if every factor of the action side, including the two for GZ 2, agrees with the
// standard at two decimals. All rows count, also those of limit states that Flags switches off.
// The list then prints a reference to the standard instead of a table.
int VergleichBODEN_GAMMA_E(const BODEN_GAMMA* g) {
    if (!g) return 0;
    const BODEN_GAMMA& st = StandardBODEN_GAMMA();
    for (int r = 0; r < 11; ++r)
        for (int l = 0; l < 3; ++l)
            if (!gleich2(g->E[r][l], st.E[r][l])) return 0;
    return gleich2(g->GZ2_G, st.GZ2_G) && gleich2(g->GZ2_Q, st.GZ2_Q) ? 1 : 0;
}

int VergleichBODEN_GAMMA_R(const BODEN_GAMMA* g) {
    if (!g) return 0;
    const BODEN_GAMMA& st = StandardBODEN_GAMMA();
    for (int r = 0; r < 12; ++r)
        for (int l = 0; l < 3; ++l)
            if (!gleich2(g->R[r][l], st.R[r][l])) return 0;
    return 1;
}

void InitBODEN_SICHERHEIT_GLOBAL(BODEN_SICHERHEIT_GLOBAL* s) {
    if (s) *s = StandardBODEN_SICHERHEIT_GLOBAL();
}

void CopyBODEN_SICHERHEIT_GLOBAL(BODEN_SICHERHEIT_GLOBAL* ziel, const BODEN_SICHERHEIT_GLOBAL* quelle) {
    if (ziel && quelle) *ziel = *quelle;
}

// Writes by load case, not by table row: for each of the three load cases one line with the eleven
// action factors and one with the resistances. An error does not stop the writing, it only shows
// in the result.
int SchreibBODEN_GAMMA(const BODEN_GAMMA* g) {
    if (!g) return 1;
    bool f = SchreibStrukturversion(BODEN_GAMMA_VERSION) != 0;
    f |= schreib(g->GZ2_G);
    f |= schreib(g->GZ2_Q);
    f |= SchreibZeilenende() != 0;
    for (int l = 0; l < 3; ++l) {
        for (int r = 0; r < 11; ++r) f |= schreib(g->E[r][l]);
        f |= SchreibZeilenende() != 0;
        for (int r = 0; r < 7; ++r) f |= schreib(g->R[r][l]);
        // A reserved field between the seventh and the eighth resistance factor, so a resistance
        // line has 13 values for 12 factors. LiesBODEN_GAMMA reads it into a variable it does not
        // use; dropped on one side only, it would shift the last five factors.
        f |= schreib(0.0);
        for (int r = 7; r < 12; ++r) f |= schreib(g->R[r][l]);
        f |= SchreibZeilenende() != 0;
    }
    return f ? 1 : 0;
}

int LiesBODEN_GAMMA(BODEN_GAMMA* g) {
    if (!g) return 1;
    if (LiesStrukturversion(BODEN_GAMMA_VERSION)) return 1;
    const BODEN_GAMMA& st = StandardBODEN_GAMMA();
    // Reading goes into a copy that replaces the original only after the last field has been read.
    // A damaged section therefore leaves the factors of the caller untouched.
    BODEN_GAMMA neu = *g;
    bool f = lies(&neu.GZ2_G) || lies(&neu.GZ2_Q);
    for (int l = 0; l < 3 && !f; ++l) {
        // Some rows came later than the rest: rows 3 and 4 are tied to version 1.2 and take the
        // standard value of their load case, row 7 is tied to 1.1 with the neutral factor 1.0. The
        // condition on f stops all loops at the first error.
        for (int r = 0; r < 11 && !f; ++r) {
            if (r == 3 || r == 4)
                f = lies(&neu.E[r][l], 1.2, st.E[r][l]);
            else if (r == 7)
                f = lies(&neu.E[r][l], 1.1, 1.0);
            else
                f = lies(&neu.E[r][l]);
        }
        for (int r = 0; r < 7 && !f; ++r) f = lies(&neu.R[r][l]);
        double reserviert = 0.0;
        if (!f) f = lies(&reserviert);
        for (int r = 7; r < 12 && !f; ++r) f = lies(&neu.R[r][l]);
    }
    // Closed before the error is evaluated, so that success and failure both leave the version
    // section in order.
    EndeStrukturversion();
    if (f) return 1;
    neu.Flags = g->Flags;
    *g = neu;
    return 0;
}

int SchreibBODEN_SICHERHEIT_GLOBAL(const BODEN_SICHERHEIT_GLOBAL* s) {
    if (!s) return 1;
    bool f = SchreibStrukturversion(BODEN_SICHERHEIT_GLOBAL_VERSION) != 0;
    // Outer loop over the load cases, inner loop over the rows; the reading function has to nest
    // its loops in the same way or the table comes back transposed.
    for (int l = 0; l < 3; ++l)
        for (int r = 0; r < 9; ++r) f |= schreib(s->Wert[r][l]);
    f |= SchreibZeilenende() != 0;
    return f ? 1 : 0;
}

int LiesBODEN_SICHERHEIT_GLOBAL(BODEN_SICHERHEIT_GLOBAL* s) {
    if (!s) return 1;
    if (LiesStrukturversion(BODEN_SICHERHEIT_GLOBAL_VERSION)) return 1;
    // As with the partial factors, the values are collected in a copy and taken over only when the
    // section was read completely.
    BODEN_SICHERHEIT_GLOBAL neu = *s;
    bool f = false;
    for (int l = 0; l < 3 && !f; ++l)
        for (int r = 0; r < 9 && !f; ++r) f = lies(&neu.Wert[r][l]);
    EndeStrukturversion();
    if (f) return 1;
    *s = neu;
    return 0;
}

namespace {

// Limits one factor to the positive minimum; true when it had to be limited.
bool faktorPruefen(double* v, const char* name, int* gemeldet) {
    // Written as a test for the good case, which also catches a value that is not a number: the
    // comparison is then false and the factor is set to the minimum.
    if (*v >= BODEN_FAKTOR_MIN) return false;
    // Only the first factor of a check is reported. The caller passes the same flag for all
    // factors, so the others are limited silently and the user gets one message instead of up to
    // several dozen.
    if (!*gemeldet) MsgFehlerM(-1, "%s darf den Wert %.2f nicht unterschreiten", name, BODEN_FAKTOR_MIN);
    *gemeldet = 1;
    *v = BODEN_FAKTOR_MIN;
    return true;
}

}  // namespace

// Raises every factor that is too small to BODEN_FAKTOR_MIN and returns 1 if there was one. The
// factors are later divisors or multipliers of the checks, and the table is changed in place, so
// the caller goes on with usable values after the message.
int PruefeBODEN_GAMMA(BODEN_GAMMA* g) {
    if (!g) return 0;
    int gemeldet = 0;
    bool f = false;
    char name[40];
    for (int r = 0; r < 11; ++r)
        for (int l = 0; l < 3; ++l) {
            std::snprintf(name, sizeof name, "Zeile %d, LF %d", r + 1, l + 1);
            f |= faktorPruefen(&g->E[r][l], name, &gemeldet);
        }
    f |= faktorPruefen(&g->GZ2_G, "GZ 2, " ZAV_GAMMA "G", &gemeldet);
    f |= faktorPruefen(&g->GZ2_Q, "GZ 2, " ZAV_GAMMA "Q", &gemeldet);
    for (int r = 0; r < 12; ++r)
        for (int l = 0; l < 3; ++l) {
            // The resistance rows are numbered on from the eleven action rows: index 0 is reported
            // as row 12 and index 11 as row 23. RotBODEN_GAMMA_R and the list output use the same
            // numbering.
            std::snprintf(name, sizeof name, "Zeile %d, LF %d", r + 12, l + 1);
            f |= faktorPruefen(&g->R[r][l], name, &gemeldet);
        }
    return f ? 1 : 0;
}

int PruefeBODEN_SICHERHEIT_GLOBAL(BODEN_SICHERHEIT_GLOBAL* s) {
    if (!s) return 0;
    int gemeldet = 0;
    bool f = false;
    char name[40];
    for (int r = 0; r < 9; ++r)
        for (int l = 0; l < 3; ++l) {
            std::snprintf(name, sizeof name, "Zeile %d, LF %d", r + 1, l + 1);
            f |= faktorPruefen(&s->Wert[r][l], name, &gemeldet);
        }
    return f ? 1 : 0;
}

// Height of the action page: a base of 120 plus a share for each limit state shown. With GZ 1A and
// GZ 2 this is 120 + 130 + 70 = 320.
int SeitenHoeheBODEN_GAMMA_E(int flags) {
    int h = 120;
    if (flags & BODEN_GAMMA_GZ1A) h += 130;
    if (flags & BODEN_GAMMA_GZ1B) h += 115;
    if (flags & BODEN_GAMMA_GZ1C) h += 70;
    if (flags & BODEN_GAMMA_GZ2) h += 70;
    return h;
}

int SeitenHoeheBODEN_GAMMA_R(int flags) {
    // The base for GZ 1B already contains the pile and anchor rows, which the next two lines take
    // off again if they are hidden. GZ 1B without anchors together with GZ 1C gives 380 - 70 + 170
    // = 480.
    int h = (flags & BODEN_GAMMA_GZ1B) ? 380 : 120;
    if (flags & BODEN_GAMMA_OHNE_PFAEHLE) h -= 100;
    if (flags & BODEN_GAMMA_OHNE_ANKER) h -= 70;
    if (flags & BODEN_GAMMA_GZ1C) h += 170;
    return h;
}

int SheetHoeheSicherheitsbeiwerte(const BODEN_GAMMA* g, int konzept) {
    if (!konzept) return 350;
    const int flags = g ? g->Flags : 0;
    // Both pages share one sheet, so the higher one decides. Without a factor set no limit state
    // counts as shown, and both sides give their base of 120.
    return std::max(SeitenHoeheBODEN_GAMMA_E(flags), SeitenHoeheBODEN_GAMMA_R(flags));
}

// Tells whether a field is to be marked as differing from the standard. Row 0 holds the two GZ 2
// factors in the first two load-case places, rows 1 to 11 are the rows of E. The comparison is
// exact, so a difference too small for VergleichBODEN_GAMMA_E still marks the field.
int RotBODEN_GAMMA_E(const BODEN_GAMMA* g, int zeile, int lf) {
    if (!g || lf < 0 || lf > 2) return 0;
    const BODEN_GAMMA& st = StandardBODEN_GAMMA();
    if (zeile == 0) return lf == 0 ? g->GZ2_G != st.GZ2_G : lf == 1 ? g->GZ2_Q != st.GZ2_Q : 0;
    if (zeile < 1 || zeile > 11) return 0;
    return g->E[zeile - 1][lf] != st.E[zeile - 1][lf] ? 1 : 0;
}

int RotBODEN_GAMMA_R(const BODEN_GAMMA* g, int zeile, int lf) {
    // Row numbers continue those of the action side, hence 12 to 23 and the offset of 12 at the
    // access. Anything outside is never marked.
    if (!g || lf < 0 || lf > 2 || zeile < 12 || zeile > 23) return 0;
    return g->R[zeile - 12][lf] != StandardBODEN_GAMMA().R[zeile - 12][lf] ? 1 : 0;
}

int RotBODEN_SICHERHEIT_GLOBAL(const BODEN_SICHERHEIT_GLOBAL* s, int zeile, int lf) {
    if (!s || lf < 0 || lf > 2 || zeile < 1 || zeile > 9) return 0;
    return s->Wert[zeile - 1][lf] != StandardBODEN_SICHERHEIT_GLOBAL().Wert[zeile - 1][lf] ? 1 : 0;
}

// Opens an editing session: it notes the addresses of the data and keeps a copy of each for a
// cancellation. The data are edited in place, so they must live until SicherheitsbeiwerteBeenden.
// Returns 0 if the set required by the chosen concept is missing, global factors for 0 and partial
// factors otherwise.
int SicherheitsbeiwerteBeginnen(SICHERHEITSBEIWERTE_BEARBEITUNG* b, BODEN_SICHERHEIT_GLOBAL* global, BODEN_GAMMA* gamma,
                                int konzept) {
    if (!b) return 0;
    *b = SICHERHEITSBEIWERTE_BEARBEITUNG{};
    b->Global = global;
    b->Gamma = gamma;
    b->Konzept = konzept;
    if (global) b->SicherungGlobal = *global;
    if (gamma) b->SicherungGamma = *gamma;
    if (!konzept && !global) return 0;
    if (konzept && !gamma) return 0;
    return 1;
}

void SicherheitsbeiwerteStandardE(SICHERHEITSBEIWERTE_BEARBEITUNG* b) {
    // Only the action half is reset, and the present flags are passed back in because
    // InitBODEN_GAMMA would otherwise replace them.
    if (b && b->Gamma) InitBODEN_GAMMA(b->Gamma, 1, 0, b->Gamma->Flags);
}

void SicherheitsbeiwerteStandardR(SICHERHEITSBEIWERTE_BEARBEITUNG* b) {
    if (b && b->Gamma) InitBODEN_GAMMA(b->Gamma, 0, 1, b->Gamma->Flags);
}

int SicherheitsbeiwerteBeenden(SICHERHEITSBEIWERTE_BEARBEITUNG* b, int bestaetigt) {
    if (!b) return 0;
    // A cancellation writes both backups back, whichever concept was edited. It relies on
    // SicherheitsbeiwerteBeginnen having filled them; with a session that was never begun the
    // pointers and backups would not belong together.
    if (!bestaetigt) {
        if (b->Global) *b->Global = b->SicherungGlobal;
        if (b->Gamma) CopyBODEN_GAMMA(b->Gamma, &b->SicherungGamma);
        return 0;
    }
    // On confirmation only the set of the active concept is checked. Factors that had to be
    // limited do not prevent the end of the session: they are corrected with a message and the
    // result is still 1.
    if (b->Konzept && b->Gamma) PruefeBODEN_GAMMA(b->Gamma);
    if (!b->Konzept && b->Global) PruefeBODEN_SICHERHEIT_GLOBAL(b->Global);
    return 1;
}

// ==============================================================================================
// Column descriptions and layout.

void InitSpalten_BODEN_SCHICHT(const int* flags) {
    // Writes all column headings into the shared state. The flags do not remove a heading; they
    // only decide between two wordings for paired columns. With null no column counts as shown, so
    // every pair gets its single wording.
    auto an = [&](int i) { return flags && flags[i] != 0; };
    auto& s = Z().spalte;
    auto setz = [&](int i, const char* sym, const char* idx, const char* einh, const char* text) {
        // The limits of 29, 14, 14 and 99 bytes are the same as in the SetSpalten functions
        // further down; a changed limit belongs in both places.
        s[static_cast<std::size_t>(i)] = {bis(sym, 29), bis(idx, 14), bis(einh, 14), bis(text, 99)};
    };
    auto paar = [&](int i, int partner, const char* sym, const char* idxBeide, const char* idxAllein, const char* einh,
                    const char* textBeide, const char* textAllein) {
        // What matters is the partner, not the column itself. Column 16 is headed E with index so
        // and the upper stiffness modulus when column 17 is shown too, but index s and plain
        // stiffness modulus when it stands alone.
        const bool beide = an(partner);
        setz(i, sym, beide ? idxBeide : idxAllein, einh, beide ? textBeide : textAllein);
    };
    setz(0, "Bodentyp", "", "", "Bodentyp");
    setz(1, "Bezeichnung", "", "", "");
    setz(2, "K.bez,", "", "", "Kurzbezeichnung");
    setz(3, "d", "", "m", "Schichtdicke");
    // The units' exponents: "²" is the code page's own, the cube 0xFA the symbol font's superscript three
    // (the sheets draw it as ³, listenEinheit turns both into the list's superscript).
    setz(4, ZAV_GAMMA, "", "kN/m\xFA", "Wichte");                     // kN/m³
    setz(5, ZAV_GAMMA "'", "", "kN/m\xFA", "Wichte unter Auftrieb");  // kN/m³
    setz(6, ZAV_PHI, "", "°", "Reibungswinkel");
    setz(7, "c", "", "kN/m²", "Kohäsion");
    setz(8, "c", "u", "kN/m²", "Scherfestigkeit des undränierten Bodens");
    setz(9, "q", "c", "MN/m²", "mittl. Spitzenwiderstand der Drucksonde");
    setz(10, "q", "u", "MN/m²", "einaxiale Druckfestigkeit");
    for (int i = 11; i <= 13; ++i) setz(i, "q", "bk", "kN/m²", "Pfahlspitzenwiderstand");
    setz(14, "q", "sk, ssg*", "kN/m²", "Pfahlmantelreib. bei Mobil. des Bruchzustandes");
    setz(15, "q", "sk, ssg", "kN/m²", "Pfahlmantelreib. bei Grenzsetzung");
    paar(16, 17, "E", "so", "s", "MN/m²", "Steifemodul (oben)", "Steifemodul");
    paar(17, 16, "E", "su", "s", "MN/m²", "Steifemodul (unten)", "Steifemodul");
    setz(18, ZAV_KAPPA, "", "-", "Em = Es / " ZAV_KAPPA);
    paar(19, 20, "E", "mo", "m", "MN/m²", "Zusammendrückungsmodul (oben)", "Zusammendrückungsmodul");
    paar(20, 19, "E", "mu", "m", "MN/m²", "Zusammendrückungsmodul (unten)", "Zusammendrückungsmodul");
    paar(21, 22, "k", "so", "so", "MN/m\xFA", "Bettungsmodul (oben)", "Bettungsmodul");   // MN/m³
    paar(22, 21, "k", "su", "su", "MN/m\xFA", "Bettungsmodul (unten)", "Bettungsmodul");  // MN/m³
    paar(23, 25, ZAV_DELTA, "a", "a", "°", "Wandreibungswinkel (Aktivseite)", "Wandreibungswinkel");
    setz(24, "f", "a", "-", "Faktor zur Berechnung von " ZAV_DELTA "a");
    paar(25, 23, ZAV_DELTA, "p", "p", "°", "Wandreibungswinkel (Passivseite)", "Wandreibungswinkel");
    setz(26, "f", "p", "-", "Faktor zur Berechnung von " ZAV_DELTA "p");
    paar(27, 29, "K", "agh", "agh", "-", "horiz. Erddruckbeiwert (Aktivseite)", "horiz. Erddruckbeiwert");
    paar(28, 30, "K", "ach", "ach", "-", "horiz. Kohäsionsbeiwert (Aktivseite)", "horiz. Kohäsionsbeiwert");
    paar(29, 27, "K", "pgh", "pgh", "-", "horiz. Erddruckbeiwert (Passivseite)", "horiz. Erddruckbeiwert");
    paar(30, 28, "K", "pch", "pch", "-", "horiz. Kohäsionsbeiwert (Passivseite)", "horiz. Kohäsionsbeiwert");
}

const BODEN_SPALTE& Spalte_BODEN_SCHICHT(int spalte) {
    // An invalid column number gets an empty description, so callers need no test of their own. A
    // valid one gets a reference into the shared state, whose contents change with the next
    // heading set-up.
    static const BODEN_SPALTE leer{};
    if (spalte < 0 || spalte >= BODEN_SPALTEN) return leer;
    return Z().spalte[static_cast<std::size_t>(spalte)];
}

void SetSpaltenSymbol_BODEN_SCHICHT(int spalte, const char* text) {
    if (spalte >= 0 && spalte < BODEN_SPALTEN) Z().spalte[static_cast<std::size_t>(spalte)].Symbol = bis(text, 29);
}
void SetSpaltenIndex_BODEN_SCHICHT(int spalte, const char* text) {
    if (spalte >= 0 && spalte < BODEN_SPALTEN) Z().spalte[static_cast<std::size_t>(spalte)].Index = bis(text, 14);
}
void SetSpaltenEinheit_BODEN_SCHICHT(int spalte, const char* text) {
    if (spalte >= 0 && spalte < BODEN_SPALTEN) Z().spalte[static_cast<std::size_t>(spalte)].Einheit = bis(text, 14);
}
void SetSpaltenText_BODEN_SCHICHT(int spalte, const char* text) {
    if (spalte >= 0 && spalte < BODEN_SPALTEN) Z().spalte[static_cast<std::size_t>(spalte)].Text = bis(text, 99);
}

void ResetSpaltenBreiten_BODEN_SCHICHT() {
    std::copy(std::begin(kStartZeichen), std::end(kStartZeichen), Z().zeichen.begin());
}

int SpaltenZeichen_BODEN_SCHICHT(int spalte) {
    if (spalte < 0 || spalte >= BODEN_SPALTEN) return 0;
    return Z().zeichen[static_cast<std::size_t>(spalte)];
}

// The columns in effect: those of the profile, narrowed by an optional selection. A column must be
// on in both, and then takes the value of the selection rather than 1. A null profile shows
// nothing.
std::array<int, BODEN_SPALTEN> AktuelleSpalten_BODEN_SCHICHT(const BODEN_PROFIL* p, const int* auswahl) {
    std::array<int, BODEN_SPALTEN> a{};
    if (!p) return a;
    for (int i = 0; i < BODEN_SPALTEN; ++i) {
        const int eigen = p->Spalten[static_cast<std::size_t>(i)];
        if (!auswahl)
            a[static_cast<std::size_t>(i)] = eigen;
        else
            a[static_cast<std::size_t>(i)] = (eigen && auswahl[i]) ? auswahl[i] : 0;
    }
    return a;
}

void SetTypListenBreite_BODEN_SCHICHT(int pixel) { Z().typListe = pixel; }

// 167 is the least width of the name column as well as its start value; a smaller request is
// raised to it.
void SetNamenBreite_BODEN_SCHICHT(int pixel) { Z().namen = std::max(167, pixel); }
int NamenBreite_BODEN_SCHICHT() { return Z().namen; }

// Places the shown columns from left to right and returns the total width. Positions and widths go
// into the shared state and are read through SpaltenX and SpaltenBreite. Name and short name come
// first, before the type, so the order on the sheet differs from the column numbers.
int _SpaltenLayout_BODEN_SCHICHT(const int* flags) {
    BodenZustand& z = Z();
    ResetSpaltenBreiten_BODEN_SCHICHT();
    // Hidden columns keep this position far to the left and a width of 0, the same values that the
    // query functions return for an invalid column number.
    z.x.fill(-1000);
    z.breite.fill(0);
    auto an = [&](int i) { return flags && flags[i] != 0; };
    int x = 0;
    int korrektur = 0;
    // breite is the width of the field, vorschub how far the next column moves on, vorlauf a free
    // space before the field. A hidden column takes no room. With 55, 73 and 15 the field lies at
    // x + 15 and 3 remain behind it.
    auto platz = [&](int i, int breite, int vorschub, int vorlauf = 0) {
        if (!an(i)) return;
        z.x[static_cast<std::size_t>(i)] = x + vorlauf;
        z.breite[static_cast<std::size_t>(i)] = breite;
        x += vorschub;
    };
    // Adds a gap of 2 after a group, once, however many of its columns are shown, and none if the
    // whole group is hidden.
    auto luecke = [&](std::initializer_list<int> gruppe) {
        for (int i : gruppe)
            if (an(i)) {
                x += 2;
                return;
            }
    };
    platz(1, z.namen, z.namen + 3);
    platz(2, 47, 50);
    luecke({1, 2});
    if (an(0)) {
        platz(0, z.typListe, z.typListe + 5);
        // The returned total counts the type column with 142 whatever the real width of its list,
        // while the positions use the real one. With only this column and the start width of 120,
        // x ends at 125, the correction is 17 and the result 142.
        korrektur = 142 - (z.typListe + 5);
    }
    platz(3, 55, 60);
    platz(4, 55, 58);
    platz(5, 55, 58);
    luecke({4, 5});
    platz(6, 47, 52);
    platz(7, 63, 66);
    platz(8, 63, 66);
    luecke({7, 8});
    platz(9, 63, 68);
    platz(10, 63, 68);
    for (int i = 11; i <= 13; ++i) platz(i, 71, 74);
    luecke({11, 12, 13});
    platz(14, 63, 66);
    platz(15, 63, 66);
    luecke({14, 15});
    // Stiffness modulus, Kappa and compression modulus together make the coupled input of
    // AktualisiereZeile_BODEN_SCHICHT, which tests the same three columns. Only then do columns 16
    // and 19 get 13 more in front. With just these three shown they lie at 13, 79 and 143, and the
    // total is 211.
    const bool alleDrei = an(16) && an(18) && an(19);
    if (alleDrei && an(16)) x += 13;
    platz(16, 63, 66);
    platz(17, 63, 67);
    platz(18, 47, 51);
    if (alleDrei && an(19)) x += 13;
    platz(19, 63, 66);
    platz(20, 63, 66);
    luecke({16, 17, 18, 19, 20});
    platz(21, 55, 58);
    platz(22, 55, 58);
    luecke({21, 22});
    // Columns 23, 25 and 27 to 30 have a free 15 before the field. These are the ones whose value
    // comes with an Eigen switch, see spaltenUebernehmen.
    platz(23, 55, 73, 15);
    platz(24, 55, 58);
    platz(25, 55, 73, 15);
    platz(26, 55, 58);
    luecke({23, 24, 25, 26});
    platz(27, 55, 73, 15);
    platz(28, 55, 73, 15);
    luecke({27, 28});
    platz(29, 55, 73, 15);
    platz(30, 55, 73, 15);
    luecke({29, 30});
    return x + korrektur;
}

int SpaltenLayout_BODEN_SCHICHT(const int* flags) { return _SpaltenLayout_BODEN_SCHICHT(flags); }

int SpaltenX_BODEN_SCHICHT(int spalte) {
    if (spalte < 0 || spalte >= BODEN_SPALTEN) return -1000;
    return Z().x[static_cast<std::size_t>(spalte)];
}

int SpaltenBreite_BODEN_SCHICHT(int spalte) {
    if (spalte < 0 || spalte >= BODEN_SPALTEN) return 0;
    return Z().breite[static_cast<std::size_t>(spalte)];
}

// ==============================================================================================
// Data side of the layer table.

namespace {

// Writes the text cut or padded with blanks to n characters into a row's array of N bytes.
template <std::size_t N>
void gepolstert(char (&ziel)[N], const std::string& text, std::size_t n) {
    static_assert(N > 0);
    // One byte always stays for the terminator, even if n asks for the full array. Ton with n = 5
    // becomes the three letters, two blanks and zeros up to the end, so no remains of an earlier
    // text are left in the row.
    n = std::min(n, N - 1);
    const std::size_t k = std::min(text.size(), n);
    std::memcpy(ziel, text.data(), k);
    std::memset(ziel + k, ' ', n - k);
    std::memset(ziel + n, 0, N - n);
}

// A row's name: padded with blanks to the 19 characters of the field, a longer one kept whole up
// to what the row holds.
template <std::size_t N>
void nameGepolstert(char (&ziel)[N], const std::string& text) {
    gepolstert(ziel, text,
               std::clamp(text.size(), static_cast<std::size_t>(BODEN_ZEILE_NAME),
                          static_cast<std::size_t>(BODEN_ZEILE_NAME_MAX)));
}

// The text of a row's array, up to its terminator (an unterminated array ends at its size).
template <std::size_t N>
std::string text(const char (&quelle)[N]) {
    return std::string(quelle, std::find(quelle, quelle + N, '\0'));
}

// Derives the three switches from Typ, so at most one of them is set. It has to run after each
// change of Typ, otherwise the row shows the fields of the former soil kind.
void typFlags(BODEN_SCHICHT_ZEILE* z) {
    z->Bindig = z->Typ == BODEN_BINDIG;
    z->NichtBindig = z->Typ == BODEN_NICHTBINDIG;
    z->Felsig = z->Typ == BODEN_FELSIG;
}

// The fields that the table shows in MN: scaled by f.
void skaliere(BODEN_SCHICHT_WERTE* w, double f) {
    // These eight fields must be the same ones that spaltenUebernehmen passes through kN. A field
    // named in only one of the two places would change by a factor of 1000 on each way through the
    // table.
    for (double* v : {&w->qc, &w->qu, &w->EsO, &w->EsU, &w->EmO, &w->EmU, &w->ksO, &w->ksU}) *v *= f;
}

// Keeps an earth pressure or cohesion coefficient within 0 to 50, with a message for each one
// corrected. Returns true if the value was changed.
bool begrenze(double* v, const char* name) {
    if (*v < 0.0) {
        MsgFehlerM(-1, "%s darf den Wert %s nicht unterschreiten", name, "0.000");
        *v = 0.0;
        return true;
    }
    if (*v > 50.0) {
        MsgFehlerM(-1, "%s darf den Wert %s nicht überschreiten", name, "50.000");
        *v = 50.0;
        return true;
    }
    return false;
}

}  // namespace

BODEN_SCHICHT_ZEILE NeueZeile_BODEN_SCHICHT() {
    // Start values of a row added in the table. They are table values, with strengths and moduli
    // in MN: the 10.0 for EsO becomes 10000 in the profile when the row is taken over.
    BODEN_SCHICHT_ZEILE z;
    z.Nr = 0;
    gepolstert(z.Name, "neue Schicht", BODEN_ZEILE_NAME);
    gepolstert(z.KurzName, "", BODEN_ZEILE_KURZNAME);
    z.Typ = BODEN_BINDIG;
    BODEN_SCHICHT_WERTE& w = z.Werte;
    w = BODEN_SCHICHT_WERTE{};
    w.d = 100.0;
    w.Gamma = 19.0;
    w.GammaS = 9.0;
    w.Phi = 32.0;
    w.EModus = 1;
    w.EsO = w.EsU = 10.0;
    w.Kappa = 1.0;
    w.EmO = w.EmU = 10.0;
    w.ksO = w.ksU = 10.0;
    w.DeltaA = 27.5;
    w.fA = kZweiDrittel;
    w.DeltaP = 27.5;
    w.fP = kZweiDrittel;
    w.Kagh = w.Kach = 0.5;
    w.Kpgh = w.Kpch = 0.5;
    typFlags(&z);
    return z;
}

void NamenAuffuellen_BODEN_SCHICHT(BODEN_SCHICHT_ZEILE* z) {
    if (!z) return;
    // text() returns a copy, so the row's own array can safely be source and target of the
    // padding.
    nameGepolstert(z->Name, text(z->Name));
    gepolstert(z->KurzName, text(z->KurzName), BODEN_ZEILE_KURZNAME);
}

// Makes one table row per layer. The way back is GetValues_BODEN_SCHICHT; Nr keeps the layer index
// so that rows can be matched later. A null profile gives no rows.
std::vector<BODEN_SCHICHT_ZEILE> SetValues_BODEN_SCHICHT(const BODEN_PROFIL* p) {
    std::vector<BODEN_SCHICHT_ZEILE> zeilen;
    const int n = anzahl(p);
    for (int i = 0; i < n; ++i) {
        const BODEN_SCHICHT& s = p->Schicht[static_cast<std::size_t>(i)];
        BODEN_SCHICHT_ZEILE z;
        z.Nr = i;
        nameGepolstert(z.Name, s.Name);
        gepolstert(z.KurzName, s.KurzName, BODEN_ZEILE_KURZNAME);
        z.Typ = s.Typ;
        z.Werte = static_cast<const BODEN_SCHICHT_WERTE&>(s);
        skaliere(&z.Werte, 0.001);
        // The table starts with the stiffness modulus as the leading value, whatever the profile
        // holds. The transfer back has no column for EModus, so this setting does not reach the
        // layer.
        z.Werte.EModus = 1;
        typFlags(&z);
        zeilen.push_back(z);
    }
    // The headings follow the columns of this profile, so the shared column state changes even
    // though the function only seems to read.
    if (p) InitSpalten_BODEN_SCHICHT(p->Spalten.data());
    return zeilen;
}

// Brings a row into a consistent state after an input. Returns 1 only if Kappa had to be raised,
// which tells the caller that a typed value was changed.
int AktualisiereZeile_BODEN_SCHICHT(BODEN_SCHICHT_ZEILE* z, const int* flags) {
    if (!z) return 0;
    typFlags(z);
    auto an = [&](int i) { return flags && flags[i] != 0; };
    BODEN_SCHICHT_WERTE& w = z->Werte;
    int r = 0;
    // This limit must come before the coupling below, which divides by Kappa.
    if (w.Kappa < BODEN_FAKTOR_MIN) {
        MsgFehlerM(-1, "%s darf den Wert %s nicht unterschreiten", "Kappa", "0.01");
        w.Kappa = BODEN_FAKTOR_MIN;
        r = 1;
    }
    // The moduli are coupled only while all three columns are shown; otherwise each keeps what was
    // entered. In mode 2 the compression modulus leads, in the others the stiffness modulus: EsO =
    // 10 with Kappa = 2 gives EmO = 5, and in mode 2 EmO = 5 gives EsO = 10 again.
    if (an(16) && an(18) && an(19)) {
        if (w.EModus == 2) {
            w.EsO = w.Kappa * w.EmO;
            w.EsU = w.Kappa * w.EmU;
        } else {
            w.EmO = w.EsO / w.Kappa;
            w.EmU = w.EsU / w.Kappa;
        }
    }
    return r;
}

int PruefeZeile_BODEN_SCHICHT(BODEN_SCHICHT_ZEILE* z) {
    if (!z) return 0;
    bool f = begrenze(&z->Werte.Kagh, "Kagh");
    f |= begrenze(&z->Werte.Kach, "Kach");
    f |= begrenze(&z->Werte.Kpgh, "Kpgh");
    f |= begrenze(&z->Werte.Kpch, "Kpch");
    return f ? 1 : 0;
}

// Takes the values of the switched-on columns 3 .. 30 from one set of layer values into another
// (the column numbers of the layer table).  kilo: the strengths, moduli and bedding moduli come
// from the sheet in MN and go into the profile in kN (times 1000); otherwise they are copied.
namespace {

template <class An>
void spaltenUebernehmen(BODEN_SCHICHT_WERTE& s, const BODEN_SCHICHT_WERTE& w, An an, bool kilo) {
    // The source is always the second argument, so with kilo the conversion runs from table to
    // profile. KopiereSpalten_BODEN_SCHICHT copies between rows that are both in MN and passes
    // false.
    auto kN = [kilo](double v) { return kilo ? v * 1000.0 : v; };
    if (an(3)) s.d = w.d;
    if (an(4)) s.Gamma = w.Gamma;
    if (an(5)) s.GammaS = w.GammaS;
    if (an(6)) s.Phi = w.Phi;
    if (an(7)) s.c = w.c;
    if (an(8)) s.cu = w.cu;
    if (an(9)) s.qc = kN(w.qc);
    if (an(10)) s.qu = kN(w.qu);
    for (int k = 0; k < 3; ++k)
        if (an(11 + k)) s.qbk[k] = w.qbk[k];
    if (an(14)) s.qskSsgStern = w.qskSsgStern;
    if (an(15)) s.qskSsg = w.qskSsg;
    if (an(16)) s.EsO = kN(w.EsO);
    if (an(17)) s.EsU = kN(w.EsU);
    if (an(18)) s.Kappa = w.Kappa;
    if (an(19)) s.EmO = kN(w.EmO);
    if (an(20)) s.EmU = kN(w.EmU);
    if (an(21)) s.ksO = kN(w.ksO);
    if (an(22)) s.ksU = kN(w.ksU);
    // The switch travels with its value: a given angle without its switch would be treated as
    // automatic, and a switch without the angle would make the old number valid. The same holds
    // for column 25 and the four coefficients.
    if (an(23)) {
        s.EigenDeltaA = w.EigenDeltaA;
        s.DeltaA = w.DeltaA;
    }
    if (an(24)) s.fA = w.fA;
    if (an(25)) {
        s.EigenDeltaP = w.EigenDeltaP;
        s.DeltaP = w.DeltaP;
    }
    if (an(26)) s.fP = w.fP;
    if (an(27)) {
        s.EigenKagh = w.EigenKagh;
        s.Kagh = w.Kagh;
    }
    if (an(28)) {
        s.EigenKach = w.EigenKach;
        s.Kach = w.Kach;
    }
    if (an(29)) {
        s.EigenKpgh = w.EigenKpgh;
        s.Kpgh = w.Kpgh;
    }
    if (an(30)) {
        s.EigenKpch = w.EigenKpch;
        s.Kpch = w.Kpch;
    }
}

}  // namespace

// Takes the table rows back into the profile, only in the columns in effect. With neu the layers
// are created afresh, so fields of hidden columns hold their defaults; without it the existing
// layers are updated and hidden fields survive. Returns 1 with a message if the rows are refused.
int GetValues_BODEN_SCHICHT(const std::vector<BODEN_SCHICHT_ZEILE>& zeilen, int neu, BODEN_PROFIL* p,
                            const int* auswahl) {
    if (!p) return 1;
    const std::array<int, BODEN_SPALTEN> sp = AktuelleSpalten_BODEN_SCHICHT(p, auswahl);
    if (zeilen.empty()) {
        MsgFehlerM(0, "Es muß mindestens eine Schicht beschrieben werden");
        return 1;
    }
    // A row holds BODEN_ZEILE_NAME_MAX characters of its layer's name: a longer name whose row
    // was left as it was shown is kept whole, instead of being cut to the row's characters when
    // taken back.
    std::vector<std::string> langeNamen;
    // Must be done before the layers are rebuilt below, which destroys the old names.
    for (const BODEN_SCHICHT& alt : p->Schicht)
        if (alt.Name.size() > static_cast<std::size_t>(BODEN_ZEILE_NAME_MAX)) langeNamen.push_back(alt.Name);
    // A row shorter than its limit shows the whole name and is taken as it is. A full row is
    // compared with the beginnings of long names: first that of the same layer, then all former
    // ones, because rows may have been inserted or deleted in between.
    auto name = [&](const BODEN_SCHICHT_ZEILE& z, const std::string& bisher) {
        const std::string t = text(z.Name);
        auto gezeigt = [&](const std::string& lang) { return lang.compare(0, t.size(), t) == 0; };
        if (t.size() != static_cast<std::size_t>(BODEN_ZEILE_NAME_MAX)) return t;
        if (bisher.size() > t.size() && gezeigt(bisher)) return bisher;
        const std::string* treffer = nullptr;
        for (const std::string& lang : langeNamen)
            if (gezeigt(lang)) {
                if (treffer && *treffer != lang) return t;  // not one layer's name: the row's text
                treffer = &lang;
            }
        return treffer ? *treffer : t;
    };
    auto an = [&](int i) { return sp[static_cast<std::size_t>(i)] != 0; };
    // A row without thickness (0.00 m as the column shows it; one whose field has not been drawn,
    // which refuses it where it is typed) is refused, and the profile stays as it was.
    if (an(3))
        for (std::size_t i = 0; i < zeilen.size(); ++i)
            if (!(RundeDezimal(zeilen[i].Werte.d, 2) > 0.0)) {
                MsgFehlerM(0, "Die Schichtdicke d der Schicht %d (%.2f m) muss zwischen %.2f und %.2f m liegen",
                           static_cast<int>(i) + 1, zeilen[i].Werte.d, BODEN_DICKE_MIN, BODEN_DICKE_MAX);
                return 1;
            }
    int n = static_cast<int>(zeilen.size());
    // Without neu no layer is added: surplus rows are ignored, and with fewer rows than layers
    // only the first ones are updated and Anzahl drops to the number of rows.
    if (neu)
        InitAllocBODEN_SCHICHT(n, &p->Schicht);
    else
        n = std::min(n, static_cast<int>(p->Schicht.size()));
    for (int i = 0; i < n; ++i) {
        const BODEN_SCHICHT_ZEILE& z = zeilen[static_cast<std::size_t>(i)];
        BODEN_SCHICHT& s = p->Schicht[static_cast<std::size_t>(i)];
        const BODEN_SCHICHT_WERTE& w = z.Werte;
        if (an(0)) s.Typ = z.Typ;
        // For new layers no former name is passed, because the layer at this index has just been
        // given its default name; the name is then looked for among those saved above.
        if (an(1)) s.Name = name(z, neu ? std::string() : s.Name);
        if (an(2)) s.KurzName = text(z.KurzName);
        spaltenUebernehmen(s, w, an, true);
    }
    p->Anzahl = n;
    return 0;
}

void ZeileEinfuegen_BODEN_SCHICHT(std::vector<BODEN_SCHICHT_ZEILE>* zeilen, int vor) {
    if (!zeilen) return;
    // A position outside the table is moved to its start or end, which lets
    // ZeileAnhaengen_BODEN_SCHICHT pass the row count.
    vor = std::clamp(vor, 0, static_cast<int>(zeilen->size()));
    zeilen->insert(zeilen->begin() + vor, NeueZeile_BODEN_SCHICHT());
    // Nr always equals the position after an insertion or deletion. It is the key by which
    // KopiereSpalten_BODEN_SCHICHT finds matching rows.
    for (std::size_t i = 0; i < zeilen->size(); ++i) (*zeilen)[i].Nr = static_cast<int>(i);
}

void ZeileAnhaengen_BODEN_SCHICHT(std::vector<BODEN_SCHICHT_ZEILE>* zeilen) {
    if (zeilen) ZeileEinfuegen_BODEN_SCHICHT(zeilen, static_cast<int>(zeilen->size()));
}

void ZeileLoeschen_BODEN_SCHICHT(std::vector<BODEN_SCHICHT_ZEILE>* zeilen, int index) {
    if (!zeilen || index < 0 || index >= static_cast<int>(zeilen->size())) return;
    zeilen->erase(zeilen->begin() + index);
    for (std::size_t i = 0; i < zeilen->size(); ++i) (*zeilen)[i].Nr = static_cast<int>(i);
}

// Copies the chosen columns between rows with the same Nr, not the same position; rows without a
// counterpart stay as they are. Here a column counts as chosen only if its entry is greater than
// zero.
void KopiereSpalten_BODEN_SCHICHT(std::vector<BODEN_SCHICHT_ZEILE>* a, const std::vector<BODEN_SCHICHT_ZEILE>& b,
                                  const int* wahl) {
    if (!a || !wahl) return;
    for (BODEN_SCHICHT_ZEILE& za : *a) {
        for (const BODEN_SCHICHT_ZEILE& zb : b) {
            if (za.Nr != zb.Nr) continue;
            auto an = [&](int i) { return wahl[i] > 0; };
            if (an(0)) za.Typ = zb.Typ;
            if (an(1)) std::memcpy(za.Name, zb.Name, sizeof za.Name);
            if (an(2)) std::memcpy(za.KurzName, zb.KurzName, sizeof za.KurzName);
            spaltenUebernehmen(za.Werte, zb.Werte, an, false);
        }
    }
}

// ==============================================================================================
// Profile functions.

double BPSchichtMittel_cal(double a, double b, int n, const double* dicken, const double* werte) {
    // Mean of a layer value over the interval of length a that begins at depth b, weighted by
    // thickness. For thicknesses 2 and 3, values 10 and 20, a = 3 and b = 1 the interval ends at
    // 4: (10 * 1 + 20 * 2) / 3 = 16.67. Without layers the result is 0.
    if (n <= 0 || !dicken || !werte) return 0.0;
    // An interval without length gives the value at depth b instead of a division by zero. On a
    // boundary the upper layer counts, and below the last layer its value goes on.
    if (a <= 0.0) {
        double unten = 0.0;
        for (int i = 0; i < n; ++i) {
            unten += dicken[i];
            if (unten >= b) return werte[i];
        }
        return werte[n - 1];
    }
    const double ende = b + a;
    double summe = 0.0;
    double oben = 0.0;
    for (int i = 0; i < n; ++i) {
        // The last entry reaches down without end, as the layer lists state for the last layer:
        // a part of the interval below it counting with nothing would dilute the mean of the soil
        // that is there.
        const double unten = (i == n - 1) ? std::max(oben + dicken[i], ende) : oben + dicken[i];
        const double von = std::max(oben, b);
        const double bis = std::min(unten, ende);
        // The part of an interval above depth 0 counts with the value of the first layer. With b =
        // -1 and a = 2 it contributes a length of 1 here and the layer itself the other 1, so the
        // weights still add up to a.
        if (i == 0 && b < 0.0) summe += werte[0] * (std::min(0.0, ende) - b);  // above depth 0
        if (bis > von) summe += werte[i] * (bis - von);
        if (unten >= ende) break;
        oben = unten;
    }
    return summe / a;
}

double BPFlaecheRechteck_cal(double N, double M1, double M2, double seite1, double seite2, double* red1, double* red2) {
    // Reduced area of an eccentrically loaded rectangle. M2 shortens seite1 and M1 shortens
    // seite2, each by twice the eccentricity. For N = 400, M1 = 40, M2 = 80 and sides 2 and 3 this
    // leaves 1.6 and 2.8, an area of 4.48. The output pointers may be null.
    double e1 = 2e100, e2 = 2e100;
    if (std::fabs(N) >= 0.00001) {
        e1 = std::fabs(M2 / N);
        e2 = std::fabs(M1 / N);
    }
    // With almost no normal force the huge start eccentricities remain and both sides become 0.
    // The limit at zero also keeps two negative sides from giving a positive area.
    const double r1 = std::max(seite1 - 2.0 * e1, 0.0);
    const double r2 = std::max(seite2 - 2.0 * e2, 0.0);
    if (red1) *red1 = r1;
    if (red2) *red2 = r2;
    return r1 * r2;
}

double BPFlaecheKreis_cal(double N, double M1, double M2, double radius, double* redRadius) {
    double e = std::sqrt(2.0) * 1e100;
    // The two eccentricities are combined to one resultant, which shortens the radius: N = 100, M1
    // = 30 and M2 = 40 give e = 0.5, so a radius of 1 becomes 0.5. Without a normal force the
    // start value drives the radius to 0.
    if (std::fabs(N) >= 0.00001) e = std::sqrt((M2 / N) * (M2 / N) + (M1 / N) * (M1 / N));
    const double r = std::max(radius - e, 0.0);
    if (redRadius) *redRadius = r;
    return std::numbers::pi * r * r;
}

// Returns the common kind of all layers, 3 if they are of different kinds, and -1 for an empty
// profile or an unknown kind. The start value -2 means that no layer has been seen yet.
int BPBodenart(const BODEN_PROFIL* p) {
    const int n = anzahl(p);
    if (n == 0) return -1;
    int art = -2;
    for (int i = 0; i < n; ++i) {
        const int t = p->Schicht[static_cast<std::size_t>(i)].Typ;
        if (t < 0 || t > 2) return -1;
        if (art == -2)
            art = t;
        else if (art != t)
            return 3;
    }
    return art;
}

const BODEN_SCHICHT* BPSchichtInTiefe(const BODEN_PROFIL* p, double z1, double z2) {
    const int n = anzahl(p);
    if (n == 0) return nullptr;
    double z = p->Oberkante;
    for (int i = 0; i < n; ++i) {
        const BODEN_SCHICHT& s = p->Schicht[static_cast<std::size_t>(i)];
        // Finds the first layer whose lower end reaches the level sought. In the default profile
        // with z1 = 10 and z2 = 0 the sums are 2.2 - 10 + 3 = -4.8, then -2.3, then 0.2, so the
        // third layer is returned. Rounding to three decimals gives a point on a boundary to the
        // upper layer.
        if (RundeDezimal(z + (z2 - z1) + s.d, 3) >= 0.0) return &s;
        z += s.d;
    }
    // Below all layers the last one applies, in keeping with its unlimited depth. The pointer
    // leads into the profile and becomes invalid when the layers are rebuilt.
    return &p->Schicht[static_cast<std::size_t>(n - 1)];
}

double BPSchichtOberkante(const BODEN_PROFIL* p, const BODEN_SCHICHT* s) {
    const int n = anzahl(p);
    double z = p ? p->Oberkante : 0.0;
    for (int i = 0; i < n; ++i) {
        // The layer is recognised by its address, so s has to point into this profile; a copy with
        // equal values is not found and gives -100.
        if (&p->Schicht[static_cast<std::size_t>(i)] == s) return z;
        z += p->Schicht[static_cast<std::size_t>(i)].d;
    }
    return -100.0;
}

double BPSchichtUnterkante(const BODEN_PROFIL* p, const BODEN_SCHICHT* s) {
    return BPSchichtOberkante(p, s) + (s ? s->d : 0.0);
}

// Mean unit weight between two depths below the top of the profile, with the buoyant weight below
// the water depth tw. It builds a second layer list cut at the water level and lets
// BPSchichtMittel_cal average it. For a first layer of 3 m with 19 and 11 and tw = 1, the range 0
// to 2 gives 15.
double BPGamma_cal(const BODEN_PROFIL* p, double oben, double unten, double tw) {
    const int n = anzahl(p);
    std::vector<double> d, g;
    double z = 0.0;
    bool unterWasser = false;
    for (int i = 0; i < n; ++i) {
        const BODEN_SCHICHT& s = p->Schicht[static_cast<std::size_t>(i)];
        // The last layer is given a depth of 1000 m, so that a water level below its stated
        // thickness still lies within it and splits it.
        const double dicke = (i == n - 1) ? 1000.0 : s.d;
        const double zu = z + dicke;
        // Once reached, the water applies to all deeper layers. Rounding to three decimals treats
        // a layer whose top lies less than half a millimetre above the water as submerged from its
        // top, instead of cutting off a sliver.
        if (!unterWasser && RundeDezimal(z - tw, 3) >= 0.0) unterWasser = true;
        if (unterWasser) {
            d.push_back(dicke);
            g.push_back(s.GammaS);
        } else if (tw > z && tw < zu) {
            d.push_back(tw - z);
            g.push_back(s.Gamma);
            d.push_back(zu - tw);
            g.push_back(s.GammaS);
            unterWasser = true;
        } else {
            d.push_back(dicke);
            g.push_back(s.Gamma);
        }
        z = zu;
    }
    return BPSchichtMittel_cal(std::max(unten - oben, 0.0), oben, static_cast<int>(d.size()), d.data(), g.data());
}

void ResetBodenState() {
    // The fresh state has character widths of zero, so the start widths must be filled in
    // afterwards. Headings stay empty until InitSpalten_BODEN_SCHICHT is called.
    Z() = BodenZustand{};
    ResetSpaltenBreiten_BODEN_SCHICHT();
}

// ==============================================================================================
// List output.

namespace {

const char* const kDin1054_2005 = "DIN 1054: Baugrund; Sicherheitsnachweise im Erd- und Grundbau, Januar 2005";
using namespace zavsymbol;

// Fixed-length text cells of a table column, one after the other.
std::vector<char> textZellen(const std::vector<std::string>& texte, std::size_t laenge) {
    // Cells lie at fixed steps of laenge bytes, filled with zeros, so each text ends with at least
    // one terminator after being cut to laenge - 1. At least one cell is created even without
    // texts, which gives the table a valid address.
    std::vector<char> z(std::max<std::size_t>(texte.size(), 1) * laenge, '\0');
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const std::size_t n = std::min(texte[i].size(), laenge - 1);
        std::memcpy(z.data() + i * laenge, texte[i].data(), n);
    }
    return z;
}

// One row of the safety-factor tables.
struct FaktorZeile {
    std::string text;
    std::string symbol;
    double wert[3];
    int marke[3];
};

// Collects the rows of a safety-factor table and writes them at the end. Headings carry the marks
// for strokes and empty rows those for no value, so every row has three numbers as the column
// layout demands.
struct FaktorTabelle {
    std::vector<FaktorZeile> zeilen;

    void kopf(const char* text) {
        zeilen.push_back({text, "            ", {ZAV_STRICHE, ZAV_STRICHE, ZAV_STRICHE}, {0, 0, 0}});
    }
    void leer(const std::string& text) { zeilen.push_back({text, "", {ZAV_LEER, ZAV_LEER, ZAV_LEER}, {0, 0, 0}}); }
    void werte(const char* text, const std::string& symbol, const double* v, const double* st) {
        FaktorZeile z{text, symbol, {v[0], v[1], v[2]}, {0, 0, 0}};
        // A factor differing from the standard gets a mark, which schreiben passes on as the list
        // of bold rows. So the reader sees in the list which values were changed.
        for (int l = 0; l < 3; ++l) z.marke[l] = gleich2(v[l], st[l]) ? 0 : 1;
        zeilen.push_back(z);
    }

    // Turns the rows into columns, since the table output takes one data array per column. The
    // arrays are complete before their addresses are taken and live until the function ends;
    // adding to them after that point could move them and leave the columns pointing to released
    // memory.
    void schreiben(std::FILE* liste) const {
        const std::size_t n = zeilen.size();
        std::vector<std::string> texte, symbole;
        std::vector<double> w[3];
        std::vector<int> m[3];
        for (const FaktorZeile& z : zeilen) {
            texte.push_back(z.text);
            symbole.push_back(z.symbol);
            for (int l = 0; l < 3; ++l) {
                w[l].push_back(z.wert[l]);
                m[l].push_back(z.marke[l]);
            }
        }
        const std::vector<char> t1 = textZellen(texte, 71);
        const std::vector<char> t2 = textZellen(symbole, 18);
        std::vector<OLITABSPALTE> sp;
        InitAllocOLITABSPALTE(11, &sp);
        sp[0].Symbol = "-Einwirkung bzw. Beanspruchung";
        sp[0].Typ = "TXT";
        sp[0].Breite = 65;
        // For a text column this field holds the length of a cell, not decimals. It has to match
        // the length given to textZellen, here 71 and for the symbols 18, or the rows would be
        // read at the wrong offsets.
        sp[0].Nachkomma = 71;
        sp[0].Daten = t1.data();
        sp[1].Symbol = "Formel";
        sp[1].Typ = "TXT";
        sp[1].Breite = 8;
        sp[1].Nachkomma = 18;
        sp[1].Daten = t2.data();
        const char* lf[3] = {"LF 1", "LF 2", "LF 3"};
        for (int l = 0; l < 3; ++l) {
            OLITABSPALTE& c = sp[static_cast<std::size_t>(2 + l)];
            c.Symbol = lf[l];
            c.Typ = "-";
            c.Breite = 5;
            c.Nachkomma = 2;
            c.Faktor = 1.0;
            c.Daten = w[l].data();
            c.FettZeilen = m[l].data();
        }
        ZavTabelleSUEK(liste, 5, static_cast<int>(n), sp.data(), nullptr, 0, 1, nullptr, nullptr, 0, nullptr);
    }
};

std::string sym(const char* format) { return ZavFormat(format, kGamma); }

// Units of the column descriptions as list texts: the exponents get the superscript escape.
std::string listenEinheit(const std::string& e) {
    std::string r;
    for (char ch : e) {
        if (ch == '²')
            r += "╬/2";
        else if (ch == '\xFA')  // the symbol font's superscript three (³)
            r += "╬/3";
        else
            r += ch;
    }
    return r;
}

}  // namespace

// The heading is always written. Factors equal to the standard are covered by a single reference
// line; one differing factor brings the full table of the limit states switched on in Flags, with
// the deviations in bold.
void Zav_BODEN_GAMMA_E(std::FILE* liste, int ebene, const BODEN_GAMMA* g) {
    if (!g) return;
    ZavUeberschrift(liste, ebene, "Teilsicherheitsbeiwerte auf Einwirkungsseite");
    if (VergleichBODEN_GAMMA_E(g)) {
        _ZavTxtZeile(liste, "Entsprechend [%d] Tab.2, inklusive der Berichtigungen 1 bis 4.",
                     ZavLiteraturNr(kDin1054_2005));
        return;
    }
    const BODEN_GAMMA& st = StandardBODEN_GAMMA();
    FaktorTabelle t;
    auto zeile = [&](const char* text, const char* format, int r) { t.werte(text, sym(format), g->E[r], st.E[r]); };
    if (g->Flags & BODEN_GAMMA_GZ1A) {
        t.kopf("╬b╬_GZ 1A: Grenzzustand des Verlustes der Lagesicherheit╬r");
        zeile("Günstige ständige Einwirkungen", "%s╬\\G,stb╬r", 0);
        zeile("Ungünstige ständige Einwirkungen", "%s╬\\G,dst╬r", 1);
        zeile("Ungünstige veränderliche Einwirkungen", "%s╬\\Q,dst╬r", 2);
        zeile("Strömungskraft bei günstigem Untergrund", "%s╬\\H,inf╬r", 3);
        zeile("Strömungskraft bei ungünstigem Untergrund", "  %s╬\\H╬r", 4);
    }
    if (g->Flags & BODEN_GAMMA_GZ1B) {
        t.kopf("╬b╬_GZ 1B: Grenzzustand des Versagens von Bauwerken und Bauteilen╬r");
        zeile("Beanspruchungen aus ständige Einwirkungen allgemein", "  %s╬\\G╬r  ", 5);
        zeile("Beanspruchungen aus ständigen Einwirkungen aus Erdruhedruck", " %s╬\\E0g╬r ", 6);
        zeile("Beanspruchungen aus günstigen ständigen Einwirkungen", "%s╬\\G,inf╬r  ", 7);
        zeile("Beanspruchungen aus ungünstigen veränderlichen Einwirkungen", "  %s╬\\Q╬r  ", 8);
    }
    if (g->Flags & BODEN_GAMMA_GZ1C) {
        t.kopf("╬b╬_GZ 1C: Grenzzustand des Verlustes der Gesamtstandsicherheit╬r");
        zeile("Ständige Einwirkungen", "  %s╬\\G╬r  ", 9);
        zeile("Ungünstige veränderliche Einwirkungen", "  %s╬\\Q╬r  ", 10);
    }
    if (g->Flags & BODEN_GAMMA_GZ2) {
        t.leer("╬b╬_GZ 2: Grenzzustand der Gebrauchstauglichkeit╬r");
        t.leer(ZavFormat("%s╬\\G╬r = %.3lf für ständige Einwirkungen bzw. Beanspruchungen", kGamma, g->GZ2_G));
        t.leer(ZavFormat("%s╬\\Q╬r = %.3lf für veränderliche Einwirkungen bzw. Beanspruchungen", kGamma, g->GZ2_Q));
    }
    t.schreiben(liste);
}

void Zav_BODEN_GAMMA_R(std::FILE* liste, int ebene, const BODEN_GAMMA* g) {
    if (!g) return;
    ZavUeberschrift(liste, ebene, "Teilsicherheitsbeiwerte auf Widerstandsseite");
    if (VergleichBODEN_GAMMA_R(g)) {
        _ZavTxtZeile(liste, "Entsprechend [%d] Tab.3.", ZavLiteraturNr(kDin1054_2005));
        return;
    }
    const BODEN_GAMMA& st = StandardBODEN_GAMMA();
    FaktorTabelle t;
    // Takes the row numbers 12 to 23 of the sheet, not the index into R. A symbol text is passed
    // ready made, because some rows show two symbols.
    auto zeile = [&](const char* text, const std::string& symbol, int r) {
        t.werte(text, symbol, g->R[r - 12], st.R[r - 12]);
    };
    auto unter = [&](const char* text) { t.leer(text); };
    if (g->Flags & BODEN_GAMMA_GZ1B) {
        unter("╬b╬_GZ 1B: Grenzzustand des Versagens von Bauwerken und Bauteilen╬r");
        unter("╬bBodenwiderstände╬r");
        zeile("Erdwiderstand und Grundbruchwiderstand", ZavFormat("%s╬\\Ep╬r,%s╬\\Gr╬r", kGamma, kGamma), 12);
        zeile("Gleitwiderstand", sym("%s╬\\Gl╬r"), 13);
        if (!(g->Flags & BODEN_GAMMA_OHNE_PFAEHLE)) {
            unter("╬bPfahlwiderstände╬r");
            zeile("Pfahldruckwiderstand bei Probebelastung", sym("  %s╬\\Pc╬r "), 14);
            zeile("Pfahlzugwiderstand bei Probebelastung", sym("  %s╬\\Pt╬r "), 15);
            zeile("Pfahlwiderstand auf Druck und Zug aufgr. v. Erfahrungswerten", sym("  %s╬\\P╬r  "), 16);
        }
        if (!(g->Flags & BODEN_GAMMA_OHNE_ANKER)) {
            unter("╬bVerpressankerwiderstände╬r");
            zeile("Widerstand des Stahlzuggliedes", sym("  %s╬\\M╬r  "), 17);
            zeile("Herausziehen des Verpresskörpers", sym("  %s╬\\A╬r  "), 18);
        }
    }
    if (g->Flags & BODEN_GAMMA_GZ1C) {
        unter("╬b╬_GZ 1C: Grenzzustand des Verlustes der Gesamtstandsicherheit╬r");
        unter("╬bScherfestigkeit╬r");
        zeile("Reibungsbeiwert tan " ZAV_PHI "' des dränierten Bodens",
              ZavFormat("%s╬\\%s╬r,%s╬\\yu╬r", kGamma, kPhi, kGamma), 19);
        unter("und Reibungsbeiwert tan " ZAV_PHI "  des undränierten Bodens");
        zeile("Kohäsion c' des dränierten Bodens", ZavFormat("%s╬\\c╬r,%s╬\\cu╬r", kGamma, kGamma), 20);
        unter("und Scherfestigkeit c╬\\u╬r des undränierten Bodens");
        unter("╬bHerausziehwiderstände╬r");
        zeile("Boden- bzw. Felsnägel, Ankerzugpfähle", ZavFormat("%s╬\\N╬r,%s╬\\Z╬r", kGamma, kGamma), 21);
        zeile("Verpresskörper von Verpressankern", sym("  %s╬\\A╬r  "), 22);
        zeile("Flexible Bewehrungselemente", sym("%s╬\\B╬r"), 23);
    }
    t.schreiben(liste);
}

namespace {

// The layer table under construction: its columns and the cells they point to, kept alive until
// the table is written.
struct SchichtTabelle {
    const BODEN_PROFIL* p;
    int n;
    std::array<int, BODEN_SPALTEN> sp;
    std::vector<char> tName, tKurz, tTyp;
    std::vector<std::vector<double>> daten;
    std::vector<OLITABSPALTE> spalten;
    int k = 0;
    // The columns in effect, as AktuelleSpalten_BODEN_SCHICHT has combined them from profile and
    // selection.
    bool an(int i) const { return sp[static_cast<std::size_t>(i)] != 0; }
    // Takes the next free column. The cells are only referenced, so they have to be members of the
    // table such as tName and not temporary vectors.
    void text(const char* kopf, const std::vector<char>& zellen, int breite, int laenge) {
        OLITABSPALTE& c = spalten[static_cast<std::size_t>(k++)];
        c.Symbol = kopf;
        c.Typ = "TXT";
        c.Breite = breite;
        c.Nachkomma = laenge;
        c.Daten = zellen.data();
    }
    // A numeric column of wert(layer, index) for every layer.
    template <typename F>
    void zahl(const std::string& kopf, const std::string& einheit, int breite, int nachkomma, double faktor, F&& wert) {
        std::vector<double> v;
        for (int i = 0; i < n; ++i) v.push_back(wert(p->Schicht[static_cast<std::size_t>(i)], i));
        // The values are moved into daten first and the address is taken from there. The buffer of
        // the moved vector stays in place even if daten itself grows, so earlier columns keep
        // valid pointers.
        daten.push_back(std::move(v));
        OLITABSPALTE& c = spalten[static_cast<std::size_t>(k++)];
        c.Symbol = kopf;
        c.Typ = einheit;
        c.Breite = breite;
        c.Nachkomma = nachkomma;
        c.Faktor = faktor;
        c.Daten = daten.back().data();
    }
};

// The soil kinds among the layers (whose columns are shown).
struct Schichtarten {
    bool bindig = false, nichtBindig = false, felsig = false;
};

// True if the compression modulus does not change over the depth of the layer, compared at four
// decimals. festigkeitSpalten uses it to decide whether a thickness is printed for the last layer.
bool gleichEm(const BODEN_SCHICHT& s) { return RundeDezimal(std::fabs(s.EmO - s.EmU), 4) == 0.0; }

// The text columns: name, short name and type; the name column holds the longest name whole
// (one blank after it, the terminator).
Schichtarten textSpalten(SchichtTabelle& t) {
    // Besides filling the text columns it returns which soil kinds occur. This result must be
    // available before festigkeitSpalten, which leaves out strength columns that would hold
    // nothing but strokes.
    const BODEN_PROFIL* p = t.p;
    const int n = t.n;
    std::size_t nameBreite = 0, nameLaenge = 0;
    Schichtarten a;
    for (int i = 0; i < n; ++i) {
        const BODEN_SCHICHT& s = p->Schicht[static_cast<std::size_t>(i)];
        // Two measures of the same name: the printed length sets the column width, the number of
        // bytes sets the cell length. They can differ when a name contains control sequences of
        // the list.
        nameBreite = std::max<std::size_t>(nameBreite, static_cast<std::size_t>(ZavStrLaenge(s.Name.c_str())));
        nameLaenge = std::max(nameLaenge, s.Name.size());
        a.bindig |= s.Typ == BODEN_BINDIG;
        a.nichtBindig |= s.Typ == BODEN_NICHTBINDIG;
        a.felsig |= s.Typ == BODEN_FELSIG;
    }
    nameBreite += 1;
    nameLaenge += 1;
    std::vector<std::string> namen, kurz, typen;
    for (int i = 0; i < n; ++i) {
        const BODEN_SCHICHT& s = p->Schicht[static_cast<std::size_t>(i)];
        namen.push_back(Fremdtext(s.Name).str());
        kurz.push_back(Fremdtext(s.KurzName.substr(0, std::min<std::size_t>(s.KurzName.size(), 5))).str());
        typen.push_back(s.Typ == BODEN_BINDIG ? "bindig" : s.Typ == BODEN_FELSIG ? "felsig" : "nicht bindig");
    }
    t.tName = textZellen(namen, nameLaenge);
    t.tKurz = textZellen(kurz, 5);
    // 13 bytes hold the longest of the three words, nicht bindig with 12 characters, and its
    // terminator.
    t.tTyp = textZellen(typen, 13);
    if (t.an(1)) t.text("-Schicht", t.tName, static_cast<int>(nameBreite), static_cast<int>(nameLaenge));
    if (t.an(2)) t.text("Kurzb.", t.tKurz, 5, 0);
    if (t.an(0)) t.text("Typ", t.tTyp, 13, 0);
    return a;
}

// Thickness, unit weights and the strength values of the soil kinds present.
void festigkeitSpalten(SchichtTabelle& t, const Schichtarten& a) {
    const int n = t.n;
    // A single layer of constant modulus needs no thickness column at all. With several layers the
    // last one shows strokes, since it reaches down without end; if its modulus varies, its
    // thickness is printed.
    const bool ohneDicke = n == 1 && gleichEm(t.p->Schicht[0]);
    if (t.an(3) && !ohneDicke)
        t.zahl("d", "m", 6, 2, 1.0,
               [&](const BODEN_SCHICHT& s, int i) { return (i == n - 1 && gleichEm(s)) ? ZAV_STRICHE : s.d; });
    if (t.an(4)) {
        t.zahl(kGamma, "kN/m╬/3", 5, 2, 1.0, [](const BODEN_SCHICHT& s, int) { return s.Gamma; });
        ZavLegendeEintrag(kGamma, "Wichte");
    }
    if (t.an(5)) {
        const std::string g = ZavFormat("%s'", kGamma);
        t.zahl(g, "kN/m╬/3", 5, 2, 1.0, [](const BODEN_SCHICHT& s, int) { return s.GammaS; });
        ZavLegendeEintrag(g.c_str(), "Wichte unter Auftrieb");
    }
    if (t.an(6)) {
        t.zahl(ZAV_PHI, "°", 5, 1, 1.0, [](const BODEN_SCHICHT& s, int) { return s.Phi; });
        ZavLegendeEintrag(ZAV_PHI, "Reibungswinkel");
    }
    // Needs both the column and at least one cohesive layer. In a mixed profile the other layers
    // show strokes, as does a cohesive layer whose cohesion rounds to zero.
    if (t.an(7) && a.bindig) {
        t.zahl("c╬\\k╬r", "kN/m╬/2", 4, 1, 1.0, [](const BODEN_SCHICHT& s, int) {
            return (s.Typ == BODEN_BINDIG && RundeDezimal(s.c, 4) > 0.0) ? s.c : ZAV_STRICHE;
        });
        ZavLegendeEintrag("c╬\\k╬r", "char. Kohäsion des dränierten Bodens");
    }
    if (t.an(8) && a.bindig) {
        t.zahl("c╬\\u,k╬r", "kN/m╬/2", 4, 1, 1.0,
               [](const BODEN_SCHICHT& s, int) { return s.Typ == BODEN_BINDIG ? s.cu : ZAV_STRICHE; });
        ZavLegendeEintrag("c╬\\u,k╬r", "char. Kohäsion bzw. Scherfestigkeit des undränierten Bodens");
    }
    if (t.an(9) && a.nichtBindig) {
        // The factor 0.001 turns the kN of the profile into the MN of the heading. Unit weights
        // and cohesion are printed in kN and keep the factor 1.0.
        t.zahl("q╬\\c╬r", "MN/m╬/2", 5, 2, 0.001,
               [](const BODEN_SCHICHT& s, int) { return s.Typ == BODEN_NICHTBINDIG ? s.qc : ZAV_STRICHE; });
        ZavLegendeEintrag("q╬\\c╬r", "mittl. Spitzenwiderstand der Drucksonde (nichtbindig)");
    }
    if (t.an(10) && a.felsig) {
        t.zahl("q╬\\u,k╬r", "MN/m╬/2", 5, 2, 0.001,
               [](const BODEN_SCHICHT& s, int) { return s.Typ == BODEN_FELSIG ? s.qu : ZAV_STRICHE; });
        ZavLegendeEintrag("q╬\\u,k╬r", "Einaxiale Druckfestigkeit (Fels)");
    }
}

// The pile resistances (columns 11 to 15, headed as the column records say).
void pfahlSpalten(SchichtTabelle& t) {
    for (int c = 11; c <= 15; ++c) {
        if (!t.an(c)) continue;
        // Symbol, index, unit and text come from the shared column records. They must have been
        // set by InitSpalten_BODEN_SCHICHT before, and changes made through the SetSpalten
        // functions appear in the list.
        const BODEN_SPALTE& d = Spalte_BODEN_SCHICHT(c);
        const std::string kopf = ZavFormat("%s╬\\%s╬r", d.Symbol.c_str(), d.Index.c_str());
        t.zahl(kopf, listenEinheit(d.Einheit), SpaltenZeichen_BODEN_SCHICHT(c), 1, 1.0,
               [c](const BODEN_SCHICHT& s, int) {
                   return c <= 13 ? s.qbk[c - 11] : c == 14 ? s.qskSsgStern : s.qskSsg;
               });
        ZavLegendeEintrag(kopf.c_str(), "%s", d.Text.c_str());
    }
}

// The moduli: stiffness, compression and subgrade reaction, each at the top and bottom where
// both are shown.
void modulSpalten(SchichtTabelle& t) {
    if (t.an(16)) {
        // The index o for the upper value appears only if the lower one is shown as well. Heading
        // and legend entry use the same text, so that the symbol in the table is found in the
        // legend.
        const char* kopf = t.an(17) ? "E╬\\s,o╬r" : "E╬\\s╬r";
        t.zahl(kopf, "MN/m╬/2", 5, 2, 0.001, [](const BODEN_SCHICHT& s, int) { return s.EsO; });
        ZavLegendeEintrag(kopf, "%s", t.an(17) ? "Steifemodul (oben)" : "Steifemodul");
    }
    if (t.an(17)) {
        t.zahl("E╬\\s,u╬r", "MN/m╬/2", 5, 2, 0.001, [](const BODEN_SCHICHT& s, int) { return s.EsU; });
        ZavLegendeEintrag("E╬\\s,u╬r", "Steifemodul (unten)");
    }
    if (t.an(18)) {
        t.zahl(ZAV_KAPPA, "-", 5, 2, 1.0, [](const BODEN_SCHICHT& s, int) { return s.Kappa; });
        ZavLegendeEintrag(ZAV_KAPPA, "Quotient aus Steifemodul und Zusammendrückungsmodul");
    }
    if (t.an(19)) {
        const char* kopf = t.an(20) ? "E╬\\m,o╬r" : "E╬\\m╬r";
        t.zahl(kopf, "MN/m╬/2", 5, 2, 0.001, [](const BODEN_SCHICHT& s, int) { return s.EmO; });
        ZavLegendeEintrag(kopf, "%s",
                          t.an(20) ? "mittl. Zusammendrückungsmodul (oben)" : "mittl. Zusammendrückungsmodul");
    }
    if (t.an(20)) {
        t.zahl("E╬\\m,u╬r", "MN/m╬/2", 5, 2, 0.001, [](const BODEN_SCHICHT& s, int) { return s.EmU; });
        ZavLegendeEintrag("E╬\\m,u╬r", "mittl. Zusammendrückungsmodul (unten)");
    }
    if (t.an(21)) {
        t.zahl("k╬\\s,o╬r", "MN/m╬/3", 5, 2, 0.001, [](const BODEN_SCHICHT& s, int) { return s.ksO; });
        ZavLegendeEintrag("k╬\\s,o╬r", "Bettungsmodul an Schichtoberkante");
    }
    if (t.an(22)) {
        t.zahl("k╬\\s,u╬r", "MN/m╬/3", 5, 2, 0.001, [](const BODEN_SCHICHT& s, int) { return s.ksU; });
        ZavLegendeEintrag("k╬\\s,u╬r", "Bettungsmodul an Schichtunterkante");
    }
}

// The wall friction angles and their factors, on the active and the passive side where both are
// shown.
void wandreibungSpalten(SchichtTabelle& t) {
    if (t.an(23)) {
        // With only one side shown the plain symbol is enough; the index a is added when the
        // passive column stands beside it. The legend entry follows the same test.
        const std::string kopf = t.an(25) ? ZavFormat("%s╬\\a╬r", kDelta) : std::string(ZAV_DELTA);
        t.zahl(kopf, "°", 5, 1, 1.0,
               [](const BODEN_SCHICHT& s, int) { return s.EigenDeltaA ? s.DeltaA : ZAV_AUTOMATIK; });
        if (t.an(25))
            ZavLegendeEintragF("%s╬\\a", "Wandreibungswinkel auf der aktiven Seite", kDelta);
        else
            ZavLegendeEintragF("%s", "Wandreibungswinkel", kDelta);
    }
    if (t.an(24)) {
        const char* kopf = t.an(26) ? "f╬\\" ZAV_DELTA ",a╬r" : "f╬\\" ZAV_DELTA "╬r";
        t.zahl(kopf, "-", 6, 3, 1.0, [](const BODEN_SCHICHT& s, int) { return s.fA; });
        ZavLegendeEintrag(kopf, "%s",
                          t.an(26) ? "Faktor zur Berechnung des Wandreibungswinkels auf der aktiven "
                                     "Seite(" ZAV_DELTA "╬\\a╬r = f╬/.╬r" ZAV_PHI ")"
                                   : "Faktor zur Berechnung des Wandreibungswinkels (" ZAV_DELTA " = f╬/.╬r" ZAV_PHI
                                     ")");
    }
    if (t.an(25)) {
        t.zahl(ZavFormat("%s╬\\p╬r", kDelta), "°", 5, 1, 1.0,
               [](const BODEN_SCHICHT& s, int) { return s.EigenDeltaP ? s.DeltaP : ZAV_AUTOMATIK; });
        ZavLegendeEintragF("%s╬\\p", "Wandreibungswinkel auf der passiven Seite", kDelta);
    }
    if (t.an(26)) {
        t.zahl("f╬\\" ZAV_DELTA ",p╬r", "-", 6, 3, 1.0, [](const BODEN_SCHICHT& s, int) { return s.fP; });
        ZavLegendeEintrag("f╬\\" ZAV_DELTA ",p╬r", "%s",
                          "Faktor zur Berechnung des Wandreibungswinkels auf der passiven "
                          "Seite(" ZAV_DELTA "╬\\p╬r = f╬/.╬r" ZAV_PHI ")");
    }
}

// The horizontal earth pressure and cohesion coefficients (automatic unless given).
void erddruckSpalten(SchichtTabelle& t) {
    struct KSpalte {
        int nr;
        const char* kopf;
        const char* text;
    };
    const KSpalte ks[4] = {{27, "K╬\\agh╬r", "horiz. aktiver Erddruckbeiwert"},
                           {28, "K╬\\ach╬r", "horiz. aktiver Kohäsionsbeiwert"},
                           {29, "K╬\\pgh╬r", "horiz. passiver Erddruckbeiwert"},
                           {30, "K╬\\pch╬r", "horiz. passiver Kohäsionsbeiwert"}};
    for (const KSpalte& c : ks) {
        if (!t.an(c.nr)) continue;
        const int nr = c.nr;
        // The column number is captured by value, because one lambda serves all four coefficients
        // and picks its field by that number. Column 30 is handled by the default branch, so a new
        // entry in ks also needs a case here.
        t.zahl(c.kopf, "-", 6, 3, 1.0, [nr](const BODEN_SCHICHT& s, int) {
            switch (nr) {
            case 27:
                return s.EigenKagh ? s.Kagh : ZAV_AUTOMATIK;
            case 28:
                return s.EigenKach ? s.Kach : ZAV_AUTOMATIK;
            case 29:
                return s.EigenKpgh ? s.Kpgh : ZAV_AUTOMATIK;
            default:
                return s.EigenKpch ? s.Kpch : ZAV_AUTOMATIK;
            }
        });
        ZavLegendeEintrag(c.kopf, "%s", c.text);
    }
}

}  // namespace

// Writes the layer table and its legend. The column functions are called in the order in which the
// columns appear, and each takes its place through the counter k. Nothing is written for a null or
// empty profile.
void Zav_BODEN_PROFIL_SCHICHTEN(std::FILE* liste, const BODEN_PROFIL* p, const int* auswahl) {
    if (!p) return;
    SchichtTabelle t;
    t.p = p;
    t.sp = AktuelleSpalten_BODEN_SCHICHT(p, auswahl);
    // pfahlSpalten takes its table widths from the shared character widths, so they are set back
    // to their start values before the columns are built.
    ResetSpaltenBreiten_BODEN_SCHICHT();
    t.n = anzahl(p);
    if (t.n == 0) return;
    // The legend is emptied first because the column functions below add to it as they go.
    // ZavLegende prints the collected entries after the table, so only symbols of this table
    // appear.
    ZavLegendeLoeschen();
    ZavPlatzReservieren(liste, 5);
    t.daten.reserve(BODEN_SPALTEN);
    // The columns are created once with room for all of them; text() and zahl() then fill them by
    // index. Only the first k are handed to the output.
    InitAllocOLITABSPALTE(BODEN_SPALTEN + 2, &t.spalten);
    const Schichtarten arten = textSpalten(t);
    festigkeitSpalten(t, arten);
    pfahlSpalten(t);
    modulSpalten(t);
    wandreibungSpalten(t);
    erddruckSpalten(t);
    ZavTabelleSUEK(liste, t.k, t.n, t.spalten.data(), nullptr, 0, 32, nullptr, nullptr, 0, nullptr);
    ZavZeilenVorschub(liste, -0.5);
    ZavLegende(liste);
}

TALP_MODULE_RESET(Boden, "boden/boden", ResetBodenState)
