// The thin-walled section analysis in its named steps against the body it was cut from: both run
// over the same models and given values and must leave every output bit for bit the same.
#include "steel/dwqb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

// Runs a table of models through two analysis functions and compares everything the getters give
// back. Each entry builds a model with Make_Node and Make_Line and may preset given values; Rechne
// analyses it twice and takes a snapshot after each pass, and Vergleiche walks two snapshots in
// step. Model and result record are shared state behind free functions, so a run starts with
// Reset_DWQB and must take its snapshot before the next analysis writes to the record. The last
// test guards the table itself, since two functions that fail alike would also compare equal.
int Calc_DWQB_Querschnitt_vorher();

namespace {

// Every output of one analysis as named byte strings (doubles by their bits, so that NaN and
// signed zeros compare exactly too).
using Abbild = std::vector<std::pair<std::string, std::string>>;

// Copies the bytes of n objects starting at p, so the snapshot stays valid after locals and the
// record change. It suits plain numbers and characters only: a type holding pointers or padding
// would compare by addresses or stray bytes.
template <class T>
void Nimm(Abbild& a, const std::string& name, const T* p, size_t n = 1) {
    // The explicit length keeps zero bytes inside the string; 11 doubles of 8 bytes give 88 bytes
    // whatever their values.
    a.push_back({name, std::string(reinterpret_cast<const char*>(p), sizeof(T) * n)});
}

// The wall numbers used by the models below.
constexpr int kMaxNummer = 20;

// Entries are pushed in a fixed order for every model and status, because Vergleiche pairs them by
// index. A new output belongs here, otherwise a difference in it goes unnoticed.
Abbild Abbilden(int rc) {
    Abbild a;
    Nimm(a, "rc", &rc);
    const int status = DWQB_Status(), nk = DWQB_Knotenzahl(), nw = DWQB_Linienzahl();
    Nimm(a, "status", &status);
    Nimm(a, "knoten", &nk);
    Nimm(a, "linien", &nw);
    const DWQB_Ergebnis& e = Get_DWQB_Ergebnis();
    // The name goes in as its characters, not through Nimm, which would take the bytes of the
    // string object itself.
    a.push_back({"name", e.name});
    Nimm(a, "werte", e.werte, 3);
    Nimm(a, "gegeben", &e.gegeben);
    const Linienmodell& m = e.modell;
    Nimm(a, "modell.name", m.name, sizeof m.name);
    Nimm(a, "modell.n", &m.n);
    // The arrays are taken at full length, not just up to n or m, so leftovers behind the used
    // entries have to agree as well.
    Nimm(a, "modell.knotenNummer", m.knotenNummer, Linienmodell_Max);
    Nimm(a, "modell.knotenY", m.knotenY, Linienmodell_Max);
    Nimm(a, "modell.knotenZ", m.knotenZ, Linienmodell_Max);
    Nimm(a, "modell.m", &m.m);
    Nimm(a, "modell.linienNummer", m.linienNummer, Linienmodell_Max);
    Nimm(a, "modell.linienI", m.linienI, Linienmodell_Max);
    Nimm(a, "modell.linienJ", m.linienJ, Linienmodell_Max);
    Nimm(a, "modell.linienDicke", m.linienDicke, Linienmodell_Max);
    Nimm(a, "modell.LinienArt", m.LinienArt, Linienmodell_Max);
    Nimm(a, "modell.LinienCT", m.LinienCT, Linienmodell_Max);
    Nimm(a, "zellen", &e.zellen);
    // Pairs of label and address within the record; the values are read only in the loop below. A
    // double added to the record needs its own row here.
    const std::pair<const char*, const double*> werte[] = {{"A", &e.A},
                                                           {"yS", &e.yS},
                                                           {"zS", &e.zS},
                                                           {"Sy", &e.Sy},
                                                           {"Sz", &e.Sz},
                                                           {"Izz0", &e.Izz0},
                                                           {"Iyy0", &e.Iyy0},
                                                           {"Iyz0", &e.Iyz0},
                                                           {"IT", &e.IT},
                                                           {"Iy", &e.Iy},
                                                           {"Iz", &e.Iz},
                                                           {"Iyz", &e.Iyz},
                                                           {"weiterer", &e.weiterer},
                                                           {"alpha", &e.alpha},
                                                           {"I1", &e.I1},
                                                           {"I2", &e.I2},
                                                           {"W1p", &e.W1p},
                                                           {"W1m", &e.W1m},
                                                           {"W2p", &e.W2p},
                                                           {"W2m", &e.W2m},
                                                           {"rv", &e.rv},
                                                           {"ru", &e.ru},
                                                           {"yM", &e.yM},
                                                           {"zM", &e.zM},
                                                           {"ip2", &e.ip2},
                                                           {"romega", &e.romega},
                                                           {"Iomegay", &e.Iomegay},
                                                           {"Iomegaz", &e.Iomegaz},
                                                           {"IomegaS", &e.IomegaS},
                                                           {"Iomega", &e.Iomega},
                                                           {"ypl", &e.ypl},
                                                           {"zpl", &e.zpl},
                                                           {"kappay", &e.kappay},
                                                           {"kappaz", &e.kappaz},
                                                           {"Wpl1", &e.Wpl1},
                                                           {"Wpl2", &e.Wpl2},
                                                           {"omegaMin", &e.omegaMin},
                                                           {"omegaMax", &e.omegaMax},
                                                           {"torsionMin", &e.torsionMin},
                                                           {"torsionMax", &e.torsionMax},
                                                           {"qMin", &e.qMin},
                                                           {"qMax", &e.qMax},
                                                           {"tauMin", &e.tauMin},
                                                           {"tauMax", &e.tauMax},
                                                           {"yMin", &e.yMin},
                                                           {"yMax", &e.yMax},
                                                           {"zMin", &e.zMin},
                                                           {"zMax", &e.zMax},
                                                           {"tMax", &e.tMax}};
    for (auto [n, p] : werte) Nimm(a, n, p);
    // Starts at 0 and runs past the highest wall number in the models, which is 11, so the answers
    // for unknown numbers are compared too. A model with a wall above kMaxNummer would have that
    // wall left out.
    for (int nr = 0; nr <= kMaxNummer; ++nr) {
        const std::string w = "wand " + std::to_string(nr) + " ";
        // Everything starts at zero, so an output that a getter leaves untouched for an unknown
        // wall compares as 0 and not as an indeterminate value.
        double wa = 0, we = 0, tor = 0, qy[11] = {}, qz[11] = {}, qw[11] = {}, s1[11] = {}, s2[11] = {};
        const int r1 = Get_Line_Shear_Flows(nr, &wa, &we, &tor, qy, qz, qw);
        Nimm(a, w + "flussRc", &r1);
        Nimm(a, w + "omegaA", &wa);
        Nimm(a, w + "omegaE", &we);
        Nimm(a, w + "torsion", &tor);
        Nimm(a, w + "qy", qy, 11);
        Nimm(a, w + "qz", qz, 11);
        Nimm(a, w + "qomega", qw, 11);
        int lag = 0, e1 = 0, e2 = 0, f1 = 0, f2 = 0;
        double laenge = 0, dicke = 0;
        const int r2 = Get_Line_Strand(nr, &lag, &e1, &e2, &f1, &f2, &laenge, &dicke);
        const int strang[] = {r2, lag, e1, e2, f1, f2};
        Nimm(a, w + "strang", strang, 6);
        Nimm(a, w + "strangL", &laenge);
        Nimm(a, w + "strangT", &dicke);
        const int r3 = Get_Line_Arrays(nr, s1, s2);
        Nimm(a, w + "arraysRc", &r3);
        Nimm(a, w + "S1", s1, 11);
        Nimm(a, w + "S2", s2, 11);
        // Cells count from 0, so three cells use 0 to 2; -1 and 3 ask just outside that range on
        // either side. A model with more cells needs a higher limit.
        for (int c = -1; c <= 3; ++c) {
            int sg = 0;
            const int r4 = Get_Cell_Line_Sign(c, nr, &sg);
            const int zs[] = {r4, sg};
            Nimm(a, w + "zelle " + std::to_string(c), zs, 2);
        }
    }
    return a;
}

// One row of the table. Rechne calls modell first and vorgabe second, on the emptied model and
// record; the name only labels failure messages.
struct Fall {
    const char* name;
    std::function<void()> modell;                 // builds the nodes and walls
    std::function<void(DWQB_Ergebnis&)> vorgabe;  // given-mask and given values
};

// Presets nothing, so the analysis starts from the record as Reset_DWQB leaves it.
void Keine(DWQB_Ergebnis&) {}

// Symmetric double T about the origin: flanges b at z = +-h/2, web between them; the flanges
// split at the web so that three walls meet there.
void DoppelT(double h, double b, double tf, double tw) {
    // Here h is the distance between the flange mid-lines, not the overall depth. With h = 30, b =
    // 15, tf = 1.07 and tw = 0.71 the area is 2 * 15 * 1.07 + 30 * 0.71 = 53.4.
    Make_Node(1, -b / 2, h / 2);
    Make_Node(2, 0, h / 2);
    Make_Node(3, b / 2, h / 2);
    Make_Node(4, -b / 2, -h / 2);
    Make_Node(5, 0, -h / 2);
    Make_Node(6, b / 2, -h / 2);
    Make_Line(1, 1, 2, tf);
    Make_Line(2, 3, 2, tf);
    Make_Line(3, 2, 5, tw);
    Make_Line(4, 4, 5, tf);
    Make_Line(5, 5, 6, tf);
}

// Channel with its web split at mid-height (two collinear walls meeting at a node of two walls).
void Rinne() {
    Make_Node(1, 8, 0);
    Make_Node(2, 0, 0);
    Make_Node(3, 0, 10);
    Make_Node(4, 0, 20);
    Make_Node(5, 8, 20);
    Make_Line(1, 1, 2, 1.1);
    Make_Line(2, 2, 3, 0.8);
    // Runs from node 4 back to node 3, so both web halves end at node 3 and joining them has to
    // turn one round.
    Make_Line(3, 4, 3, 0.8);
    Make_Line(4, 4, 5, 1.1);
}

void Winkel() {
    // Both legs end at the corner, where the shear centre of an angle lies, so the warping
    // constant on the mid-lines is zero up to rounding.
    Make_Node(1, 0, -10);
    Make_Node(2, 0, 0);
    Make_Node(3, -6, 0);
    Make_Line(1, 1, 2, 1);
    Make_Line(2, 3, 2, 0.8);
}

// Box with walls in both directions around it and an outstand at a corner.
void Kasten() {
    Make_Node(1, 0, 0);
    Make_Node(2, 12, 0);
    Make_Node(3, 12, 8);
    Make_Node(4, 0, 8);
    Make_Node(5, -3, 8);
    Make_Line(1, 1, 2, 1);
    // Going round 1-2-3-4, walls 1 and 3 run along and walls 2 and 4 against, so a wrong sign in
    // the cell sums shows up. Node 4 also carries the outstand, so three walls meet there.
    Make_Line(2, 3, 2, 0.7);
    Make_Line(3, 3, 4, 1.2);
    Make_Line(4, 1, 4, 0.7);
    Make_Line(5, 4, 5, 0.9);
}

// Two cells side by side, unequal, with a wall running against the cells' direction.
void ZweiZellen() {
    Make_Node(1, 0, 0);
    Make_Node(2, 10, 0);
    Make_Node(3, 25, 0);
    Make_Node(4, 25, 10);
    Make_Node(5, 10, 10);
    Make_Node(6, 0, 10);
    Make_Line(1, 1, 2, 1);
    Make_Line(2, 2, 3, 1.3);
    Make_Line(3, 4, 3, 1);
    Make_Line(4, 4, 5, 0.9);
    Make_Line(5, 5, 6, 1);
    Make_Line(6, 6, 1, 1.1);
    // The cells measure 10 x 10 and 15 x 10, so their circulating flows differ and this shared
    // wall carries the difference; with equal cells it would cancel.
    Make_Line(7, 5, 2, 0.6);
}

// Three cells in a row with an inclined outstand.
void DreiZellen() {
    Make_Node(1, 0, 0);
    Make_Node(2, 5, 0);
    Make_Node(3, 10, 0);
    Make_Node(4, 15, 0);
    Make_Node(5, 15, 6);
    Make_Node(6, 10, 6);
    Make_Node(7, 5, 6);
    Make_Node(8, 0, 6);
    Make_Node(9, -2, 9);
    Make_Line(1, 1, 2, 0.5);
    Make_Line(2, 2, 3, 0.5);
    Make_Line(3, 3, 4, 0.5);
    Make_Line(4, 4, 5, 0.6);
    Make_Line(5, 6, 5, 0.5);
    Make_Line(6, 7, 6, 0.5);
    Make_Line(7, 8, 7, 0.5);
    Make_Line(8, 1, 8, 0.6);
    // Walls 9 and 10 both bound the middle cell and run in opposite z directions, which couples it
    // to a neighbour on either side with different wall signs.
    Make_Line(9, 2, 7, 0.4);
    Make_Line(10, 6, 3, 0.4);
    Make_Line(11, 8, 9, 0.3);
}

// Z section with an inclined lip, off the origin.
void ZProfil() {
    // The section is point symmetric about (3, 10): the lip ends (10, 3) and (-4, 17) mirror each
    // other, and so do the thicknesses. Its centroid is therefore off both axes and the
    // parallel-axis terms do not vanish.
    Make_Node(1, 10, 3);
    Make_Node(2, 9, 0);
    Make_Node(3, 3, 0);
    Make_Node(4, 3, 20);
    Make_Node(5, -3, 20);
    Make_Node(6, -4, 17);
    Make_Line(1, 1, 2, 0.5);
    Make_Line(2, 2, 3, 0.7);
    Make_Line(3, 3, 4, 0.6);
    Make_Line(4, 5, 4, 0.7);
    Make_Line(5, 5, 6, 0.5);
}

// One straight wall split into three collinear walls.
void Gerade() {
    // All nodes lie on the direction (2, 3), so on the mid-lines the second moment about the
    // wall's own axis is zero up to rounding. Wall 2 runs against the other two.
    Make_Node(1, 1, 1);
    Make_Node(2, 3, 4);
    Make_Node(3, 5, 7);
    Make_Node(4, 9, 13);
    Make_Line(1, 1, 2, 0.2);
    Make_Line(2, 3, 2, 0.2);
    Make_Line(3, 3, 4, 0.3);
}

// A box so small that the wall areas underflow to 0 (the zero-area paths).
void Winzig() {
    // The product a * t = 1e-330 is below the smallest positive double, about 4.9e-324, and
    // becomes 0, while a and t themselves are ordinary positive numbers. Larger values would lose
    // the case.
    const double a = 1e-160, t = 1e-170;
    Make_Node(1, 0, 0);
    Make_Node(2, a, 0);
    Make_Node(3, a, a);
    Make_Node(4, 0, a);
    Make_Line(1, 1, 2, t);
    Make_Line(2, 2, 3, t);
    Make_Line(3, 3, 4, t);
    Make_Line(4, 4, 1, t);
}

// A very thin straight wall (its thickness alone decides the plastic axis across it).
void Duenn() {
    Make_Node(1, 0, 0);
    Make_Node(2, 0, 0.0004);
    // Length 0.0004 and thickness 2 give an area of 0.0008; across the wall the section reaches
    // from y = -1 to 1 through its thickness alone.
    Make_Line(1, 1, 2, 2);
}

// Rows without presets come first, from the rejected models to the regular shapes; the rows after
// them set the mask and given values. The comparison is only as good as this table, so a new
// branch in the analysis needs a row that reaches it.
const Fall kFaelle[] = {
    {"ohne Knoten", [] {}, Keine},
    {"ohne Wand", [] { Make_Node(1, 0, 0); }, Keine},
    {"Wand ohne Knoten",
     [] {
         Make_Node(1, 0, 0);
         Make_Node(2, 0, 5);
         Make_Line(1, 1, 2, 1);
         // Names node 3, which was not made.
         Make_Line(2, 2, 3, 1);
     },
     Keine},
    {"Wand der Länge 0",
     [] {
         Make_Node(1, 0, 0);
         Make_Node(2, 0, 5);
         Make_Node(3, 0, 5);
         Make_Line(1, 1, 2, 1);
         Make_Line(2, 2, 3, 1);
     },
     Keine},
    {"Koordinate NaN",
     [] {
         Make_Node(1, 0, 0);
         // NaN fails every ordered comparison, so a length check turned from L <= 0 into !(L > 0)
         // would take another path here.
         Make_Node(2, std::numeric_limits<double>::quiet_NaN(), 5);
         Make_Line(1, 1, 2, 1);
     },
     Keine},
    {"Wand der Dicke 0",
     [] {
         Make_Node(1, 0, 0);
         Make_Node(2, 0, 5);
         Make_Node(3, 4, 5);
         Make_Line(1, 1, 2, 1);
         // The thickness is negative, so the check is tried below zero and not just at it.
         Make_Line(2, 2, 3, -0.5);
     },
     Keine},
    {"nicht verbunden",
     [] {
         Make_Node(1, 0, 0);
         Make_Node(2, 0, 10);
         Make_Node(3, 5, 0);
         Make_Node(4, 5, 10);
         Make_Line(1, 1, 2, 1);
         Make_Line(2, 3, 4, 1);
     },
     Keine},
    {"Doppel-T symmetrisch", [] { DoppelT(30, 15, 1.07, 0.71); }, Keine},
    {"Rinne", Rinne, Keine},
    {"Winkel", Winkel, Keine},
    {"Kasten", Kasten, Keine},
    {"zwei Zellen", ZweiZellen, Keine},
    {"drei Zellen", DreiZellen, Keine},
    {"Z-Profil", ZProfil, Keine},
    {"gerade Wand", Gerade, Keine},
    {"winzig", Winzig, Keine},
    {"dünn", Duenn, Keine},
    {"dickwandig", ZProfil, [](DWQB_Ergebnis& e) { e.gegeben = DWQB_DickwandigeTraegheit; }},
    {"dickwandig Kasten", Kasten, [](DWQB_Ergebnis& e) { e.gegeben = DWQB_DickwandigeTraegheit; }},
    {"Fläche gegeben, Achsen im Ursprung", [] { DoppelT(30, 15, 1.07, 0.71); },
     [](DWQB_Ergebnis& e) {
         // The given values differ from those of the walls (A = 50 against 53.4, I1 = 8000 against
         // 8820), so using the wrong source changes the output.
         e.gegeben = DWQB_Gegeben_Flaeche;
         e.A = 50;
         e.yS = 0;
         e.zS = 0;
         e.alpha = 0;
         e.I1 = 8000;
         e.I2 = 600;
     }},
    {"Fläche gegeben, gedreht", ZProfil,
     [](DWQB_Ergebnis& e) {
         // Joins two mask bits, with a centroid beside the section's own (3, 10) and axes turned
         // by 0.3 rad, so that Iyz is not zero when I1 and I2 are turned back to y and z.
         e.gegeben = DWQB_Gegeben_Flaeche | DWQB_DickwandigeTraegheit;
         e.A = 30;
         e.yS = 2;
         e.zS = 9;
         e.alpha = 0.3;
         e.I1 = 2500;
         e.I2 = 400;
     }},
    {"Fläche 0 gegeben", Rinne,
     [](DWQB_Ergebnis& e) {
         e.gegeben = DWQB_Gegeben_Flaeche;
         // An area of 0 next to non-zero second moments tries the divisions by A.
         e.A = 0;
         e.yS = 1;
         e.zS = 0;
         e.alpha = 0;
         e.I1 = 100;
         e.I2 = 50;
     }},
    {"Torsion gegeben", Kasten,
     [](DWQB_Ergebnis& e) {
         e.gegeben = DWQB_Gegeben_Torsion;
         e.IT = 123.5;
     }},
    {"Torsion gegeben 0", ZweiZellen,
     [](DWQB_Ergebnis& e) {
         e.gegeben = DWQB_Gegeben_Torsion;
         // The circulating flow per unit moment has I_T in its denominator, so this tries a zero
         // divisor in a section with cells.
         e.IT = 0;
     }},
    {"Wölbkonstante gegeben", Rinne,
     [](DWQB_Ergebnis& e) {
         e.gegeben = DWQB_Gegeben_Woelb;
         // The mid-line formula for this channel gives about 15935, so ordinates scaled by the
         // root of given over computed shrink by about 0.50.
         e.Iomega = 4000;
     }},
    {"Wölbkonstante gegeben, Winkel", Winkel,
     [](DWQB_Ergebnis& e) {
         e.gegeben = DWQB_Gegeben_Woelb;
         // The computed constant is practically zero here, so a scale factor formed from it has
         // almost nothing to divide by.
         e.Iomega = 10;
     }},
    {"Wölbkonstante 0 gegeben", ZProfil,
     [](DWQB_Ergebnis& e) {
         e.gegeben = DWQB_Gegeben_Woelb;
         e.Iomega = 0;
     }},
    {"Wölbkonstante ohne Maske", ZProfil, [](DWQB_Ergebnis& e) { e.Iomega = 500; }},
    {"plastisch gegeben", DreiZellen,
     [](DWQB_Ergebnis& e) {
         e.gegeben = DWQB_Gegeben_Plastisch;
         e.Wpl1 = 70;
         e.Wpl2 = 90;
     }},
    {"plastisch halb gegeben", Rinne,
     [](DWQB_Ergebnis& e) {
         // Only one of the two plastic moduli is non-zero; the next row swaps them, so a test of
         // just one of the values is noticed.
         e.gegeben = DWQB_Gegeben_Plastisch;
         e.Wpl1 = 70;
         e.Wpl2 = 0;
     }},
    {"plastisch zweites 0", Rinne,
     [](DWQB_Ergebnis& e) {
         e.gegeben = DWQB_Gegeben_Plastisch;
         e.Wpl1 = 0;
         e.Wpl2 = 90;
     }},
    {"alles gegeben", Kasten,
     [](DWQB_Ergebnis& e) {
         // 31 sets the five lowest mask bits together, so the given values also have to agree in
         // combination.
         e.gegeben = 31;
         e.A = 40;
         e.yS = 5;
         e.zS = 4;
         e.alpha = -0.2;
         e.I1 = 900;
         e.I2 = 700;
         e.IT = 50;
         e.Iomega = 30;
         e.Wpl1 = 10;
         e.Wpl2 = 20;
     }},
};

// One analysis on a fresh model; a second one on the same model and record follows, as when a
// caller analyses twice.
std::pair<Abbild, Abbild> Rechne(const Fall& f, int (*analyse)()) {
    // The reset must come before the presets, because they live in the record that it clears.
    Reset_DWQB();
    f.modell();
    f.vorgabe(Get_DWQB_Ergebnis());
    // Capturing starts after the model is built, so only text from the two analyses is compared.
    // GoogleTest allows one stdout capture at a time, so it has to be fetched again before the
    // next call.
    testing::internal::CaptureStdout();
    const int rc1 = analyse();
    Abbild erstes = Abbilden(rc1);
    // Starts from the record the first pass left behind, results included, so dependence on old
    // values shows up here. The first snapshot has to be taken before this call.
    const int rc2 = analyse();
    Abbild zweites = Abbilden(rc2);
    const std::string ausgabe = testing::internal::GetCapturedStdout();
    zweites.push_back({"ausgabe", ausgabe});
    Reset_DWQB();
    return {erstes, zweites};
}

void Vergleiche(const Abbild& alt, const Abbild& neu, const std::string& wo) {
    // Stops this function when the sizes differ, which keeps the index into neu within range; the
    // calling test goes on with the next comparison.
    ASSERT_EQ(alt.size(), neu.size()) << wo;
    for (size_t i = 0; i < alt.size(); ++i) {
        EXPECT_EQ(alt[i].first, neu[i].first) << wo;
        // Compares inside EXPECT_TRUE so that a failure prints the model and the output's name
        // rather than raw bytes.
        EXPECT_TRUE(alt[i].second == neu[i].second) << wo << ": " << alt[i].first;
    }
}

TEST(DwqbSchritte, GleichWieVorher) {
    for (const Fall& f : kFaelle) {
        // Each function gets its own freshly built model, so neither sees what the other left.
        // Bitwise equality also pins the order of operations: summing the same terms in another
        // order may change the last bit and fail.
        const auto alt = Rechne(f, Calc_DWQB_Querschnitt_vorher);
        const auto neu = Rechne(f, Calc_DWQB_Querschnitt);
        Vergleiche(alt.first, neu.first, std::string(f.name) + " (erste Rechnung)");
        Vergleiche(alt.second, neu.second, std::string(f.name) + " (zweite Rechnung)");
    }
}

// The table reaches the statuses and the values it is meant to reach (so that the comparison
// above is not made over empty results).
TEST(DwqbSchritte, TabelleErreichtDieZweige) {
    std::vector<int> rc;
    int zellenMax = 0;
    for (const Fall& f : kFaelle) {
        Reset_DWQB();
        f.modell();
        f.vorgabe(Get_DWQB_Ergebnis());
        rc.push_back(Calc_DWQB_Querschnitt());
        zellenMax = std::max(zellenMax, Get_DWQB_Ergebnis().zellen);
        Reset_DWQB();
    }
    // Looks for each status at least once among the first-pass return codes; other codes in the
    // list do not matter.
    for (int s : {DWQB_OK, DWQB_Leer, DWQB_Laenge, DWQB_Dicke, DWQB_NichtVerbunden, DWQB_KnotenFehlt})
        EXPECT_NE(std::find(rc.begin(), rc.end(), s), rc.end()) << s;
    // Asks for exactly 3, so a model with more cells fails here, which is the moment to widen the
    // cell range in Abbilden too.
    EXPECT_EQ(zellenMax, 3);
}

}  // namespace
