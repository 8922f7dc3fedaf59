// Result queries on a plate from a solver run with written result blocks: contact area, equal
// maxima, equivalent stress, the steel stress check, smoothing and mesh coordinates.
#include "fempl/femplabf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "base/ibauteil.h"
#include "dialog/imsg.h"
#include "fempl/femplber.h"
#include "fempl/femplerg.h"
#include "fempl/femplio.h"
#include "fempl/femplzav.h"
#include "platform/modulereset.h"
#include "platform/scripted.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::TempDir;

void le_schreiben(const std::string& name, const std::vector<double>& v) {
    std::string b;
    for (const double d : v) {
        uint64_t bits;
        std::memcpy(&bits, &d, 8);
        for (int k = 0; k < 8; ++k) b += static_cast<char>((bits >> (8 * k)) & 0xff);
    }
    talp::test::writeFile(name, b);
}

// A 10 x 10 mesh of a plate 40 x 40 x 2 from a solver run; the tests then write the result
// blocks they need.
class FemPlAbfrage : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        pfad = dir.file("Fussplatte");
        SetComponentPath(pfad.c_str());
        InitFemPlModell(&modell, 2, 2, 1);
        modell.Lx = modell.Ly = 40.0;
        modell.t = 2.0;
        modell.E = 21000.0;
        modell.nx = modell.ny = 10;
        modell.Bettungsmodul = 1.0;
        modell.KnotenX = {10, 30};
        modell.KnotenY = {20, 20};
        modell.KnotenJ = {1};
        modell.AnkerX = {5, 35};
        modell.AnkerY = {5, 35};
        InitFemPlLinienlasten(&lasten, 1);
        lasten.Kollektiv = 1;
        ASSERT_EQ(FemPlBerechnen(-1, &modell, &lasten, -1, 0.0f), 0);
        ele.assign(1000, 0.0);
        kne.assign(121 * 6, 0.0);
        for (int e = 0; e < 100; ++e) {
            ele[10 * e] = 2.0 + 4.0 * (e / 10);
            ele[10 * e + 1] = 2.0 + 4.0 * (e % 10);
        }
    }
    void TearDown() override {
        FreeFemPlModell(&modell);
        FreshState::TearDown();
    }
    // Element value v (0 x, 1 y, 2 m1, 3 q1, 4 sb, 5 mx, 6 my, 7 mxy, 8 qx, 9 qy).
    void setze(int e, int v, double w) { ele[static_cast<size_t>(10 * e + v)] = w; }
    void schreiben(const std::vector<double>& anker = {-3.0, 0.0}) {
        le_schreiben(pfad + ".ele", ele);
        le_schreiben(pfad + ".kne", kne);
        le_schreiben(pfad + ".ane", anker);
        FemPlErgebnisseNeu();
    }
    TempDir dir;
    std::string pfad;
    FemPlModell modell;
    FemPlLinienlasten lasten;
    std::vector<double> ele, kne;
};

TEST_F(FemPlAbfrage, Druckflaeche) {
    for (int e = 0; e < 100; ++e) setze(e, 4, e < 50 ? 0.02 : (e < 60 ? 1e-6 : -0.001));
    schreiben();
    double kraft = -1;
    EXPECT_DOUBLE_EQ(FemPlDruckflaeche(0, &kraft), 50 * 16.0);
    EXPECT_NEAR(kraft, 16.0 * (50 * 0.02 + 10 * 1e-6 - 40 * 0.001), 1e-12);
    EXPECT_DOUBLE_EQ(FemPlPressungsflaecheUeber(0, 0.01, &kraft), 50 * 16.0);
    EXPECT_DOUBLE_EQ(FemPlPressungsflaecheUeber(0, 0.02, &kraft), 0.0);
    EXPECT_EQ(kraft, 0.0);
    // No positive pressure: area and force 0.
    for (int e = 0; e < 100; ++e) setze(e, 4, 0.0);
    schreiben();
    EXPECT_DOUBLE_EQ(FemPlDruckflaeche(0, &kraft), 0.0);
    EXPECT_EQ(kraft, 0.0);
    EXPECT_EQ(FemPlDruckflaeche(3, &kraft), -1.0);
}

TEST_F(FemPlAbfrage, GleicheMaximaErstesElement) {
    for (const int e : {17, 42, 88}) setze(e, 4, 0.05);
    setze(5, 4, 0.01);
    schreiben({-3.0, -7.0});
    EXPECT_EQ(FemPlMaxPressungElement(0).index, 17);
    EXPECT_EQ(FemPlMinPressungElement(0).index, 0);
    EXPECT_EQ(FemPlMinAnkerkraft(0).kraft, -7.0);
    EXPECT_EQ(FemPlMittlereAnkerkraft(0), -5.0);
    EXPECT_EQ(FemPlAnkerErgebnis(0, 1).kraft, -7.0);
    EXPECT_EQ(FemPlAnkerErgebnis(0, 2).index, -1);
}

TEST_F(FemPlAbfrage, Vergleichsspannung) {
    setze(3, 5, 10.0);  // mx only: 4 m / t²
    setze(4, 8, 1.0);   // qx only: sqrt(3) qx / t
    schreiben();
    ASSERT_EQ(FemPlErgebnisseLesen(0), 0);
    EXPECT_DOUBLE_EQ(FemPlVergleichsspannung(3, false), 10.0);
    EXPECT_NEAR(FemPlVergleichsspannung(4, false), std::sqrt(3.0) * 0.5, 1e-12);
    double sv = 0, r = 0;
    EXPECT_EQ(FemPlMaxVergleichsspannungElement(0, 5.0, &sv, &r).index, 3);
    EXPECT_DOUBLE_EQ(sv, 10.0);
    EXPECT_DOUBLE_EQ(r, 2.0);
    // An admissible stress of 0 is no ratio; the largest stress still governs.
    EXPECT_EQ(FemPlMaxVergleichsspannungElement(0, 0.0, &sv, &r).index, 3);
    EXPECT_EQ(r, 1e100);
}

TEST_F(FemPlAbfrage, Stahlspannungsnachweis) {
    setze(7, 5, 10.0);  // m_1 = 10 kNm/m on a plate of 20 mm
    setze(9, 5, 10.0);  // the same utilisation: the lower element is reported
    setze(8, 8, 1.0);   // v_1 = 100 kN/m
    schreiben();
    ASSERT_EQ(FemPlErgebnisseLesen(0), 0);
    double s, t, v, u;
    EXPECT_NEAR(FemPlElementSpannungsnachweis(7, 5, 1.1, false, &s, &t, &v, &u), 0.6875, 1e-12);
    EXPECT_NEAR(s, 15.0, 1e-12);
    EXPECT_NEAR(v, 15.0, 1e-12);
    FemPlElementSpannungsnachweis(8, 5, 1.1, false, &s, &t, &v, &u);
    EXPECT_NEAR(t, 0.75, 1e-12);
    EXPECT_NEAR(v, 1.2990381, 1e-6);
    int e = -5;
    EXPECT_EQ(FemPlMaxAusnutzungElement(0, 5, 1.1, &e, &s, &t, &v, &u), 0);
    EXPECT_EQ(e, 7);
    EXPECT_NEAR(u, 0.6875, 1e-12);
    // A partial factor of 0 or an unknown grade is no check, not a pass.
    for (const auto& [grade, gamma] : {std::pair{5, 0.0}, {99, 1.1}}) {
        EXPECT_EQ(FemPlElementSpannungsnachweis(7, grade, gamma, false, &s, &t, &v, &u), -1.0);
        EXPECT_EQ(u, -1.0);
        EXPECT_NEAR(v, 15.0, 1e-12);
        EXPECT_EQ(FemPlMaxAusnutzungElement(0, grade, gamma, &e), 1);
        EXPECT_EQ(e, -1);
    }
}

// The plate's steel check at a point under m_x, m_y and m_xy together, t = 2 cm, S 235 (f_y 24
// kN/cm², γ_M 1.1, f_y,d = 21.818 kN/cm²). Elastic stresses at the faces, 6 m / t² (t = 0.02 m):
//   σ_x = 6·10/0.02² = 150 N/mm², σ_y = 6·(−5)/0.02² = −75 N/mm², τ_xy = 6·4/0.02² = 60 N/mm².
//   Principal: (150 − 75)/2 = 37.5 ± √(112.5² + 60²) = 37.5 ± 127.5: σ_I 165, σ_II −90 N/mm²,
//   largest shear the Mohr radius 127.5 N/mm².
//   σ_v = √(150² + 75² + 150·75 + 3·60²) = √50175 = 223.998 N/mm² (DIN 18800-1 (749)).
//   Governs σ_v / f_y,d = 22.3998 / 21.818 = 1.02666 (shear 12.75 / 12.597 = 1.0122, normal
//   16.5 / 21.818 = 0.7563).
// The list's equivalent stress takes the plastic modulus t²/4 per width, 4 m / t² (t = 2 cm):
//   σ_x = 10, σ_y = −5, τ_xy = 4 kN/cm², σ_v = √(100 + 25 + 50 + 48) = √223 = 14.933 kN/cm².
// With q_x = 1 kN/cm beside them: τ_xz = 1/2 = 0.5 kN/cm², σ_v = √(223 + 3·0.25) = √223.75.
TEST_F(FemPlAbfrage, EquivalentStressOfMomentsAboutBothAxesAndTorsion) {
    setze(12, 5, 10.0);
    setze(12, 6, -5.0);
    setze(12, 7, 4.0);
    setze(13, 5, 10.0);
    setze(13, 6, -5.0);
    setze(13, 7, 4.0);
    setze(13, 8, 1.0);
    schreiben();
    ASSERT_EQ(FemPlErgebnisseLesen(0), 0);
    double s = 0, t = 0, v = 0, u = 0;
    EXPECT_NEAR(FemPlElementSpannungsnachweis(12, 5, 1.1, false, &s, &t, &v, &u), std::sqrt(50175.0) * 0.1 * 1.1 / 24.0,
                1e-9);
    EXPECT_NEAR(u, 1.0266565, 1e-6);
    EXPECT_NEAR(s, 16.5, 1e-9);
    EXPECT_NEAR(t, 12.75, 1e-9);
    EXPECT_NEAR(v, 22.399777, 1e-6);
    EXPECT_NEAR(FemPlVergleichsspannung(12, false), std::sqrt(223.0), 1e-12);
    EXPECT_NEAR(FemPlVergleichsspannung(13, false), std::sqrt(223.75), 1e-12);
    // The element with the largest utilisation and its place. Element 13's transverse shear
    // (τ_xz = 1.5 · 100 / 0.02 kN/m² = 7.5 N/mm² at mid-thickness, ∝ 1 − z²) vanishes at the faces
    // and adds no inner maximum (6 · 7.5² = 337.5 < 50175), so both elements govern alike and the
    // lower number is reported.
    int e = -1;
    EXPECT_EQ(FemPlMaxAusnutzungElement(0, 5, 1.1, &e, &s, &t, &v, &u), 0);
    EXPECT_EQ(e, 12);
    EXPECT_NEAR(u, 1.0266565, 1e-6);
    double x = 0, y = 0;
    ASSERT_EQ(FemPlElementMittelpunkt(12, &x, &y), 0);
    EXPECT_DOUBLE_EQ(x, 6.0);  // column 1, row 2 of 4 cm elements
    EXPECT_DOUBLE_EQ(y, 10.0);
}

// A result word that is no number (NaN or infinite, as a broken or foreign file holds it) is a
// failed read of that file, not a value: NaN passes every comparison, so the element carrying it
// dropped out of the largest utilisation and the plate's check passed on the others.
TEST_F(FemPlAbfrage, AResultWordThatIsNoNumberFailsTheRead) {
    struct Fall {
        const char* datei;
        int stelle;  // value in the element, node or anchor block
        double wert;
        int ergebnis;
        const char* meldung;
    };
    const double nan = std::nan(""), inf = HUGE_VAL;
    const Fall faelle[] = {
        {".ele", 10 * 37 + 7, nan, 2, "beim Lesen der Elementergebnisse aus FEM-Berechnung für Lastkombination 1"},
        {".ele", 10 * 99 + 4, -inf, 2, "beim Lesen der Elementergebnisse aus FEM-Berechnung für Lastkombination 1"},
        {".kne", 6 * 60, nan, 3, "beim Lesen der Knotenergebnisse aus FEM-Berechnung für Lastkombination 1"},
        {".ane", 1, inf, 4, "beim Lesen der Ankerergebnisse aus FEM-Berechnung für Lastkombination 1"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        setze(7, 5, 10.0);  // a sound element: σ_v 15 kN/cm², utilisation 0.6875
        std::vector<double> anker = {-3.0, 0.0};
        auto ele_alt = ele;
        auto kne_alt = kne;
        if (std::string(f.datei) == ".ele") ele[static_cast<size_t>(f.stelle)] = f.wert;
        if (std::string(f.datei) == ".kne") kne[static_cast<size_t>(f.stelle)] = f.wert;
        if (std::string(f.datei) == ".ane") anker[static_cast<size_t>(f.stelle)] = f.wert;
        schreiben(anker);
        FemPlLesefehlerLoeschen();
        const size_t vorher = scripted::messages().size();
        EXPECT_EQ(FemPlErgebnisseLesen(0), f.ergebnis);
        EXPECT_EQ(FemPlGehaltenesKollektiv(), -1);
        EXPECT_NE(FemPlLesefehler().find(pfad + f.datei), std::string::npos) << FemPlLesefehler();
        EXPECT_NE(FemPlLesefehler().find("ungültiger Wert"), std::string::npos) << FemPlLesefehler();
        bool gemeldet = false;
        for (size_t m = vorher; m < scripted::messages().size(); ++m)
            for (const auto& z : scripted::messages()[m].lines)
                if (z.find(f.meldung) != std::string::npos) gemeldet = true;
        EXPECT_TRUE(gemeldet) << f.meldung;
        // No check on such results: no element and no utilisation.
        int e = -5;
        double u = 0;
        EXPECT_EQ(FemPlMaxAusnutzungElement(0, 5, 1.1, &e, nullptr, nullptr, nullptr, &u), 1);
        EXPECT_EQ(e, -1);
        EXPECT_EQ(u, -1.0);
        EXPECT_EQ(FemPlMaxVergleichsspannungElement(0, 21.8, nullptr, nullptr).index, -1);
        ele = ele_alt;
        kne = kne_alt;
    }
    // Sound again: read and checked.
    schreiben();
    FemPlLesefehlerLoeschen();
    EXPECT_EQ(FemPlErgebnisseLesen(0), 0);
    EXPECT_EQ(FemPlLesefehler(), "");
}

// The contour plot averages an element value onto the nodes over the elements around each node.
// Mesh 10 x 10 of 4 cm elements, numbered column by column (element a·10 + b at column a, row b;
// node a·11 + b at x = 4a, y = 4b). Raw σ_b: element 0 = 1, 1 = 3, 10 = 5, 11 = 7, 99 = 9, all
// others 0:
//   node 0 (corner, element 0 alone)            1
//   node 1 (edge x = 0: elements 0, 1)          (1 + 3)/2 = 2
//   node 11 (edge y = 0: elements 0, 10)        (1 + 5)/2 = 3
//   node 12 (inside: elements 0, 1, 10, 11)     (1 + 3 + 5 + 7)/4 = 4
//   node 13 (inside: elements 1, 2, 11, 12)     (3 + 0 + 7 + 0)/4 = 2.5
//   node 23 (inside: elements 10, 11, 20, 21)   (5 + 7)/4 = 3
//   node 24 (inside: elements 11, 12, 21, 22)   7/4 = 1.75
//   node 120 (corner x = y = 40: element 99)    9
//   nodes 119, 109 (edges: 98, 99 and 89, 99)   9/2 = 4.5
//   node 108 (inside: 88, 89, 98, 99)           9/4 = 2.25
// Each element line lists its nodes counter-clockwise from its lower left one.
TEST_F(FemPlAbfrage, TheContourPlotAveragesOneTwoOrFourElementsOntoANode) {
    for (const auto& [e, sb] : {std::pair{0, 1.0}, {1, 3.0}, {10, 5.0}, {11, 7.0}, {99, 9.0}}) setze(e, 4, sb);
    schreiben();
    FemPlKonturplot p;
    InitFemPlKonturplot(&p);
    p.werttyp = 2;
    p.kollektiv = 0;
    const std::string name = dir.file("kontur.zav");
    FILE* f = std::fopen(name.c_str(), "w");
    ASSERT_NE(f, nullptr);
    EXPECT_DOUBLE_EQ(ZavFemPlKonturplot(f, &p), 5.0);
    std::fclose(f);
    const std::string t = talp::test::readFile(name);
    for (const char* zeile : {"\n 4 0 1.00 11 3.00 12 4.00 1 2.00\n", "\n 4 12 4.00 23 3.00 24 1.75 13 2.50\n",
                              "\n 4 108 2.25 119 4.50 120 9.00 109 4.50\n"})
        EXPECT_NE(t.find(zeile), std::string::npos) << zeile;
}

// The element table at a point: inside an element, on the edge two elements share and on the
// node four share, the first of them in element order; beside the plate, none.
TEST_F(FemPlAbfrage, APointBetweenNodesFindsTheFirstElementThatHoldsIt) {
    schreiben();
    struct Fall {
        double x, y;
        const char* kopf;  // "" for no table
    };
    const Fall faelle[] = {
        {5.0, 7.0, "El.nr.11, mit x"},  // inside element 11 (x 4..8, y 4..8)
        {4.0, 6.0, "El.nr.1, mit x"},   // on the edge of elements 1 and 11
        {4.0, 4.0, "El.nr.0, mit x"},   // on the node of elements 0, 1, 10 and 11
        {40.0, 40.0, "El.nr.99, mit x"}, {40.5, 20.0, ""},
    };
    for (const Fall& c : faelle) {
        const std::string name = dir.file("punkt.zav");
        FILE* f = std::fopen(name.c_str(), "w");
        ASSERT_NE(f, nullptr);
        ZavFemPlElementAmPunkt(f, c.x, c.y, 1);
        std::fclose(f);
        const std::string t = talp::test::readFile(name);
        if (*c.kopf == '\0')
            EXPECT_TRUE(t.empty()) << c.x << " " << c.y;
        else
            EXPECT_NE(t.find(c.kopf), std::string::npos) << c.x << " " << c.y << "\n" << t;
    }
}

// The mesh file with a word that is no usable number: element widths 0, negative or infinite
// (every element's area dx·dy would be 0 or absurd, and so the contact area under any pressure),
// a node coordinate "nan" (scanf reads it as a number). Each is a mesh that cannot be read.
TEST_F(FemPlAbfrage, AMeshFileWithNoUsableNumberIsNotRead) {
    for (int e = 0; e < 100; ++e) setze(e, 4, 0.02);
    schreiben();
    const std::string gut = talp::test::readFile(pfad + ".net");
    // sound: full contact, A = 100 · 4 · 4 = 1600 cm²
    ASSERT_EQ(FemPlNetzLesen(), 0);
    EXPECT_DOUBLE_EQ(FemPlDruckflaeche(0), 1600.0);
    struct Fall {
        const char* kopf;  // the heading whose first data line is changed
        int wort;          // the word of that line
        const char* wert;
    };
    const Fall faelle[] = {
        {"#ANZAHL", 5, "0"},        {"#ANZAHL", 6, "-4"},        {"#ANZAHL", 5, "inf"},
        {"#KOORDINATEN", 0, "nan"}, {"#KOORDINATEN", 1, "-inf"},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(std::string(c.kopf) + " " + c.wert);
        const size_t a = gut.find('\n', gut.find(c.kopf)) + 1, b = gut.find('\n', a);
        std::istringstream zeile(gut.substr(a, b - a));
        std::vector<std::string> w;
        for (std::string t; zeile >> t;) w.push_back(t);
        ASSERT_GT(w.size(), static_cast<size_t>(c.wort));
        w[static_cast<size_t>(c.wort)] = c.wert;
        std::string neu;
        for (const auto& t : w) neu += " " + t;
        talp::test::writeFile(pfad + ".net", gut.substr(0, a) + neu + gut.substr(b));
        FemPlLesefehlerLoeschen();
        EXPECT_EQ(FemPlNetzLesen(), 1);
        EXPECT_NE(FemPlLesefehler().find(pfad + ".net"), std::string::npos) << FemPlLesefehler();
        FemPlErgebnisseNeu();
        EXPECT_EQ(FemPlDruckflaeche(0), -1.0);  // no results without the mesh
    }
    talp::test::writeFile(pfad + ".net", gut);
    FemPlErgebnisseNeu();
    EXPECT_DOUBLE_EQ(FemPlDruckflaeche(0), 1600.0);
}

// A collective whose block the solver marked as without results (the place of a collective not
// solved, in front of a later one) fails the read and names the file, as a block cut short does:
// the column-base calculation takes a named read failure as the end of the step, and would else
// list the fallback zeros (no stress, no contact area) as the collective's result.
TEST_F(FemPlAbfrage, ABlockMarkedWithoutResultsIsANamedReadFailure) {
    for (int e = 0; e < 100; ++e) setze(e, 4, 0.02);
    std::vector<double> ele2 = ele;
    ele2.insert(ele2.end(), 1000, -2e100);  // collective 2: marked
    std::vector<double> kne2 = kne;
    kne2.insert(kne2.end(), kne.begin(), kne.end());
    le_schreiben(pfad + ".ele", ele2);
    le_schreiben(pfad + ".kne", kne2);
    le_schreiben(pfad + ".ane", {-3.0, 0.0, -3.0, 0.0});
    FemPlErgebnisseNeu();
    FemPlLesefehlerLoeschen();
    EXPECT_DOUBLE_EQ(FemPlDruckflaeche(0), 1600.0);
    EXPECT_EQ(FemPlLesefehler(), "");
    EXPECT_EQ(FemPlErgebnisseLesen(1), 2);
    EXPECT_EQ(FemPlGehaltenesKollektiv(), -1);
    EXPECT_NE(FemPlLesefehler().find(pfad + ".ele"), std::string::npos) << FemPlLesefehler();
    EXPECT_NE(FemPlLesefehler().find("ohne Ergebnisse"), std::string::npos) << FemPlLesefehler();
}

TEST_F(FemPlAbfrage, GlaettungUndKontaktflaecheRoh) {
    // One element with pressure, its neighbours at 4 cm; smoothing radius 0.5 * 10 = 5 cm.
    setze(44, 4, 0.08);
    setze(44, 2, 8.0);
    modell.Glaetten = 1;
    modell.GlaettungRadiusFaktor = 10.0;
    modell.GlaettungAbfall = 1.0;
    schreiben();
    EXPECT_DOUBLE_EQ(FemPlGlaettungsradius(), 5.0);
    ASSERT_EQ(FemPlErgebnisseLesen(0), 0);
    const double w = std::exp(-16.0 / 25.0);
    EXPECT_NEAR(FemPlGehaltenesElement(44, true)->sb, 0.08 / (1 + 4 * w), 1e-12);
    EXPECT_NEAR(FemPlGehaltenesElement(45, true)->sb, 0.08 * w / (1 + 4 * w), 1e-12);
    EXPECT_EQ(FemPlGehaltenesElement(55, true)->sb, 0.0);  // diagonal at 5.66 cm
    EXPECT_NEAR(FemPlElementErgebnis(0, 44).sb, 0.08 / (1 + 4 * w), 1e-12);
    // The contact area counts the raw pressures.
    double kraft = 0;
    EXPECT_DOUBLE_EQ(FemPlDruckflaeche(0, &kraft), 16.0);
    EXPECT_NEAR(kraft, 16.0 * 0.08, 1e-12);
    // Radius factor so small that no neighbour is reached: every element keeps its values.
    modell.GlaettungRadiusFaktor = 1.0;
    FemPlErgebnisseNeu();
    ASSERT_EQ(FemPlErgebnisseLesen(0), 0);
    EXPECT_EQ(FemPlGehaltenesElement(44, true)->sb, 0.08);
}

TEST_F(FemPlAbfrage, GeglaetteteWerteAuchOhneGlaettungDerAbfragen) {
    // With smoothing off the queries use the raw values; the smoothed values asked for all the
    // same are those a run with smoothing on gives, for this and for the next collective.
    setze(44, 4, 0.08);
    setze(44, 2, 8.0);
    modell.Glaetten = 0;
    modell.GlaettungRadiusFaktor = 10.0;
    schreiben();
    ASSERT_EQ(FemPlErgebnisseLesen(0), 0);
    EXPECT_EQ(FemPlElementErgebnis(0, 44).sb, 0.08);
    const double w = std::exp(-16.0 / 25.0);
    for (int runde = 0; runde < 2; ++runde) {
        FemPlErgebnisseNeu();
        ASSERT_EQ(FemPlErgebnisseLesen(0), 0);
        ASSERT_NE(FemPlGehaltenesElement(45, true), nullptr);
        EXPECT_NEAR(FemPlGehaltenesElement(45, true)->sb, 0.08 * w / (1 + 4 * w), 1e-12);
        EXPECT_EQ(FemPlGehaltenesElement(45, false)->sb, 0.0);
    }
}

TEST_F(FemPlAbfrage, NetzKoordinaten) {
    int n = 0;
    std::vector<double> x = {1, 2, 3}, y;
    EXPECT_EQ(FemPlKnotenKoord(&n, &x, &y, 1), 0);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(x, (std::vector<double>{5, 35}));
    EXPECT_EQ(FemPlKnotenKoord(&n, &x, &y, 2), 0);
    EXPECT_EQ(n, 20);
    EXPECT_EQ(FemPlKnotenKoord(&n, &x, &y, 0), 0);
    EXPECT_EQ(n, 121);
    EXPECT_EQ(y[12], 4.0);
    int ne = 0, npe = 0;
    std::vector<int> tab;
    EXPECT_EQ(FemPlElementKnoten(&ne, &npe, &tab), 0);
    EXPECT_EQ(ne, 100);
    EXPECT_EQ(npe, 4);
    EXPECT_EQ(std::vector<int>(tab.begin() + 4 * 13, tab.begin() + 4 * 14), (std::vector<int>{14, 25, 26, 15}));
}

TEST_F(FemPlAbfrage, ElementMittelpunktUndVerlauf) {
    double x = 0, y = 0;
    EXPECT_EQ(FemPlElementMittelpunkt(13, &x, &y), 0);
    EXPECT_DOUBLE_EQ(x, 6.0);
    EXPECT_DOUBLE_EQ(y, 14.0);
    EXPECT_EQ(FemPlElementMittelpunkt(100, &x, &y), 1);
    schreiben();
    const auto v = FemPlElementVerlauf(13, 2, false);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].index, 13);
    EXPECT_EQ(v[1].index, -1);
    EXPECT_EQ(v[1].sb, -2e100);
}

}  // namespace
