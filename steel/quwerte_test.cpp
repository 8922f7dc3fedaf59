// Tests of the section values: an IPE 200 line model, tabulated values by source, turned and typified I
// sections, tubes and solid sections in closed form, direct and imported values and failures.
#include "steel/quwerte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <numbers>
#include "platform/laufkonfig.h"
#include "platform/modulereset.h"
#include "steel/profil.h"
#include "steel/profilgen.h"
#include "steel/spannpkt.h"
#include "tests/support/testsupport.h"

namespace {

// The reset of the module state puts the sources of the section values back as at start-up
// (area, plastic, torsion and warping values from the section file: 0x1e), whatever a component
// set before.
TEST(QuerschnittswerteZustand, TheResetPutsTheSourcesBackAsAtStartUp) {
    Set_Querschnittsquelle(0);
    talp::resetAllModuleState();
    EXPECT_EQ(Get_Querschnittsquelle(), 0x1e);
}

class Querschnittswerte : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        Set_Querschnittsquelle(0);
        ASSERT_TRUE(Schreib_PROFIL_Datei(dir_.file("PROFIL"), PROFIL_Standardsaetze()));
        const char* alt = std::getenv("DATA");
        hatte_ = alt != nullptr;
        if (alt) alt_ = alt;
        setenv("DATA", dir_.str().c_str(), 1);
        talp::laufKonfigurationNeuLesen();
    }
    void TearDown() override {
        if (hatte_)
            setenv("DATA", alt_.c_str(), 1);
        else
            unsetenv("DATA");
        talp::laufKonfigurationNeuLesen();
        FreshState::TearDown();
    }
    // A standard profile by its name and record number.
    int Standard(const char* name, const char* dreh = "    ", int modus = 1) {
        std::string n = name;
        float w[PROFIL_Werte];
        char typ[5];
        Querschnitt_Anfrage a;
        a.satz = Lies_PROFIL_Werte(n, w, typ);
        a.art = 0;
        char text[21];
        std::snprintf(text, sizeof text, "%.4s%-15.15s", dreh, name);
        return Calc_Profil_Querschnittswerte(nullptr, &a, text, nullptr, modus, nullptr, nullptr);
    }
    int Typ(int art, std::initializer_list<float> m, int modus = 1, const Querschnitt_Lage* lage = nullptr) {
        float d[8] = {};
        int i = 0;
        for (float v : m) d[i++] = v;
        Querschnitt_Anfrage a;
        a.art = art;
        return Calc_Profil_Querschnittswerte(lage, &a, "    ", d, modus, nullptr, nullptr);
    }
    const DWQB_Ergebnis& E() { return Get_DWQB_Ergebnis(); }
    talp::test::TempDir dir_;
    std::string alt_;
    bool hatte_ = false;
};

// The line model of an IPE 200 against the published values: the mid-line model leaves out the
// root fillets and counts the web-flange overlap, within a few per cent.
TEST_F(Querschnittswerte, IPE200Linienmodell) {
    ASSERT_LE(Standard("IPE200"), 0);
    EXPECT_NEAR(E().A, 28.48, 0.06 * 28.48);
    EXPECT_NEAR(E().I1, 1943, 0.04 * 1943);
    EXPECT_NEAR(E().W1p, 194.3, 0.06 * 194.3);
    EXPECT_NEAR(E().W1m, -194.3, 0.06 * 194.3);
    EXPECT_NEAR(E().I2, 142.4, 0.06 * 142.4);
    EXPECT_NEAR(E().yS, 0, 1e-9);
    EXPECT_NEAR(E().zS, 0, 1e-6);
    EXPECT_EQ(Get_Querschnittsmodus(), 1);
    const auto& tb = Get_Spannungspunkttabelle();
    EXPECT_EQ(tb.linien, 5);
    EXPECT_EQ(tb.punkte, 165);
    EXPECT_EQ(tb.bereich[2][1], 33 * 2 + 30);
}

TEST_F(Querschnittswerte, TabellenwerteNachQuelle) {
    Set_Querschnittsquelle(0x1e);
    ASSERT_LE(Standard("IPE200"), 0);
    const auto alle = PROFIL_Standardsaetze();
    const auto it = std::find_if(alle.begin(), alle.end(), [](const PROFIL_Eintrag& e) { return e.name == "IPE200"; });
    EXPECT_FLOAT_EQ(static_cast<float>(E().A), it->p[4]);
    EXPECT_FLOAT_EQ(static_cast<float>(E().I1), it->p[13]);
    EXPECT_FLOAT_EQ(static_cast<float>(E().Wpl1), it->p[17]);
    EXPECT_FLOAT_EQ(static_cast<float>(E().IT), it->p[23]);
    Set_Querschnittsquelle(0);
    Reset_Querschnittswerte_Cache();
    ASSERT_LE(Standard("IPE200"), 0);
    EXPECT_NE(static_cast<float>(E().A), it->p[4]);
}

TEST_F(Querschnittswerte, GedrehtesI) {
    ASSERT_LE(Standard("IPE300"), 0);
    const double I1 = E().I1, I2 = E().I2;
    ASSERT_LE(Standard("IPE300", "-   "), 0);
    EXPECT_NEAR(E().I1, I2, 1e-6 * I1);
    EXPECT_NEAR(E().I2, I1, 1e-6 * I1);
    ASSERT_LE(Typ(1, {30, 15, 0.71f, 1.07f}), 0);
    const double t1 = E().I1;
    ASSERT_LE(Typ(14, {30, 15, 0.71f, 1.07f}), 0);
    EXPECT_NEAR(E().I2, t1, 1e-6 * t1);
}

// The typified I reproduces the closed-form thin-walled values.
TEST_F(Querschnittswerte, TypisiertesI) {
    ASSERT_LE(Typ(1, {30, 15, 0.71f, 1.07f}), 0);
    EXPECT_NEAR(E().A, 52.640, 1e-3);
    EXPECT_NEAR(E().I1, 8149.07, 0.05);
    EXPECT_NEAR(E().Iomega, 125934, 5);
    EXPECT_EQ(E().name, "I-Querschnitt  ");
}

TEST_F(Querschnittswerte, CacheUndLageNull) {
    ASSERT_LE(Typ(1, {30, 15, 0.71f, 1.07f}), 0);
    Get_DWQB_Ergebnis().A = -1;  // a second identical request must not compute again
    ASSERT_EQ(Typ(1, {30, 15, 0.71f, 1.07f}, 2), 0);
    EXPECT_EQ(E().A, -1);
    EXPECT_EQ(Get_Querschnittsmodus(), 2);
    const Querschnitt_Lage null{};
    ASSERT_EQ(Typ(1, {30, 15, 0.71f, 1.07f}, 1, &null), 0);
    EXPECT_EQ(E().A, -1);
    Reset_Querschnittswerte_Cache();
    ASSERT_LE(Typ(1, {30, 15, 0.71f, 1.07f}), 0);
    EXPECT_NEAR(E().A, 52.640, 1e-3);
}

TEST_F(Querschnittswerte, FehlschlagWirdNichtWiederholt) {
    EXPECT_GT(Typ(1, {30, 15, 0.71f, 0}), 0);  // flanges of thickness 0
    EXPECT_EQ(Get_Querschnittsmodus(), 0);
    EXPECT_EQ(Typ(1, {30, 15, 0.71f, 0}), 1);
}

// Dimensions that describe no section are refused, not analysed into values: a negative height
// mirrors the line model into a section of A = 54.2 cm² that has nothing to do with the input. So fail:
// flanges of together 30 cm in a 30 cm high I, a web wider than the flanges, a tube wall above the
// radius, box webs of together 12 cm in a 10 cm wide box, an angle leg thinner than the other leg's
// thickness would reach, a solid rectangle of height -10 (A = -50 cm², which turns every stress of N
// round), a round bar of diameter 0 (A = 0: every stress 0, the check passed whatever the forces), a
// welded I whose flanges overfill its height or whose height is negative; also when asked again.
// A wall of half the diameter is still a (solid) tube: its 16-gon of mid-line radius 5 cm and wall
// 10 cm has A = 16·2·5·sin 11.25°·10 = 312.14 cm² (the bar's 314.16 less the polygon's shortfall).
TEST_F(Querschnittswerte, DimensionsThatDescribeNoSectionFail) {
    struct Fall {
        int art;
        std::initializer_list<float> masse;
    } faelle[] = {
        {1, {-30, 15, 0.71f, 1.07f}},
        {1, {30, 15, 0.71f, 15}},
        {1, {30, 0.5f, 0.71f, 1.07f}},
        {14, {30, 15, 0.71f, 15}},
        {1, {30, 15, std::nanf(""), 1.07f}},
        {2, {10, 10, 1, 10}},
        {3, {20, 8, 0.8f, 10}},
        {6, {20, 8, 0.8f, -1.1f}},
        {7, {20, 0, 12}},
        {4, {20, 10, 6, 1}},
        {5, {10, 5, 1, 12}},
        {11, {-10, 5}},
        {12, {0}},
        {12, {-10}},
        {13, {40, 25, 20, 1, 10, 30}},  // a welded I whose flanges of 25 and 20 cm overfill its 40 cm
        {13, {-40, 1, 2, 1, 10, 30}},
    };
    for (const Fall& f : faelle) {
        Reset_Querschnittswerte_Cache();
        EXPECT_GT(Typ(f.art, f.masse), 0) << f.art << " " << *f.masse.begin();
        EXPECT_EQ(Get_Querschnittsmodus(), 0) << f.art;
        EXPECT_GT(Typ(f.art, f.masse), 0) << f.art;
    }
    Reset_Querschnittswerte_Cache();
    ASSERT_LE(Typ(7, {20, 0, 10}), 0);
    EXPECT_NEAR(E().A, 32 * 5 * std::sin(11.25 * std::numbers::pi / 180) * 10, 1e-3);
    ASSERT_LE(Typ(5, {10, 5, 1, 0}), 0);  // a thickness 0 of the second leg means equal legs' thickness
    EXPECT_NEAR(E().A, 14, 1e-9);
}

TEST_F(Querschnittswerte, Lage) {
    const Querschnitt_Lage lage{5, 0, std::numbers::pi / 2};
    ASSERT_LE(Typ(1, {30, 15, 0.71f, 1.07f}, 1, &lage), 0);
    // Shifted by 5 in y, then turned by 90°: the centroid moves to (0, 5), the strong axis turns.
    EXPECT_NEAR(E().yS, 0, 1e-9);
    EXPECT_NEAR(E().zS, 5, 1e-9);
    EXPECT_NEAR(E().I2, 8149.07, 0.05);
}

TEST_F(Querschnittswerte, RundrohrGeschlosseneForm) {
    ASSERT_LE(Typ(7, {16.83f, 0, 0.8f}), 0);
    const double r = (16.83 - 0.8) / 2, t = 0.8;
    // The mid-line model is the regular 16-gon around the circle: side a, apothem d.
    const double n = 16, a = 2 * r * std::sin(std::numbers::pi / n), d = r * std::cos(std::numbers::pi / n);
    const double A = n * a * t;
    const double I = n * a * t * (d * d + a * a / 12) / 2;
    const double Aenc = n / 2 * r * r * std::sin(2 * std::numbers::pi / n);
    const double IT = 4 * Aenc * Aenc * t / (n * a) + n * a * t * t * t / 3;
    EXPECT_NEAR(E().A, A, 1e-4);
    EXPECT_NEAR(E().I1, I, 1e-3);
    EXPECT_NEAR(E().I2, I, 1e-3);
    EXPECT_NEAR(E().IT, IT, 1e-3);
    EXPECT_EQ(E().zellen, 1);
    // and the ring of the same mid-line radius within the polygon's accuracy
    EXPECT_NEAR(E().A, 2 * std::numbers::pi * r * t, 0.01 * 2 * std::numbers::pi * r * t);
    EXPECT_NEAR(E().I1, std::numbers::pi * r * r * r * t, 0.04 * std::numbers::pi * r * r * r * t);
}

TEST_F(Querschnittswerte, VollrechteckUndRundstab) {
    ASSERT_LE(Typ(11, {20, 10}), 0);  // h = 20, b = 10
    EXPECT_EQ(Get_Querschnittsmodus(), 5);
    EXPECT_NEAR(E().A, 200, 1e-4);
    EXPECT_NEAR(E().I1, 10 * 8000 / 12.0, 1e-2);
    EXPECT_NEAR(E().I2, 20 * 1000 / 12.0, 1e-2);
    EXPECT_NEAR(E().IT, 4580, 1e-2);
    const auto& tb = Get_Spannungspunkttabelle();
    EXPECT_EQ(tb.punkte, 4);
    // Pure N: sigma = N / A everywhere.
    Calc_Spannungen_8(100, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_NEAR(Get_Spannungen().s.max, 0.5, 1e-12);
    EXPECT_NEAR(Get_Spannungen().s.min, 0.5, 1e-12);
    EXPECT_EQ(Get_Spannungen().s.punktMin, 0);
    EXPECT_EQ(Get_Spannungen().s.punktMax, 0);
    // M1: sigma = M / W at the extreme fibres.
    Calc_Spannungen_8(0, 0, 0, 0, 1000, 0, 0, 0);
    EXPECT_NEAR(Get_Spannungen().s.betrag, 1000 / (10 * 400 / 6.0), 1e-3);

    ASSERT_LE(Typ(12, {2}, 1), 0);
    EXPECT_EQ(Get_Querschnittsmodus(), 5);
    EXPECT_NEAR(E().A, std::numbers::pi, 1e-5);
    EXPECT_NEAR(E().IT, std::numbers::pi / 2, 1e-5);
    // Resultant shear of the round bar: V1 = 3, V2 = 4 act as 5.
    Calc_Spannungen_8(0, 3, 4, 0, 0, 0, 0, 0);
    EXPECT_NEAR(Get_Spannungen().t.max, 5 * 1.5 / std::numbers::pi, 1e-6);
}

TEST_F(Querschnittswerte, DirekteWerte) {
    float d[8] = {0.01f, 1e-5f, 1e-4f, 2e-4f};
    Querschnitt_Anfrage a;
    a.art = -2;
    ASSERT_EQ(Calc_Profil_Querschnittswerte(nullptr, &a, "    ", d, 3, nullptr, nullptr), 0);
    EXPECT_NEAR(E().A, 100, 1e-3);
    EXPECT_NEAR(E().I1, 1000, 1e-2);
    EXPECT_NEAR(E().W1p, 200, 1e-2);
    EXPECT_NEAR(E().W1m, -100, 1e-2);
    EXPECT_EQ(Get_Spannungspunkttabelle().punkte, 2);
}

TEST_F(Querschnittswerte, UnbekanntesProfilMeldet) {
    talp::test::TempDir d;
    std::FILE* m = std::fopen(d.file("m.txt").c_str(), "w+");
    Querschnitt_Anfrage a;
    a.satz = 5;
    a.art = 0;
    EXPECT_GT(Calc_Profil_Querschnittswerte(nullptr, &a, "    XYZ999", nullptr, 1, nullptr, m), 0);
    std::fclose(m);
    EXPECT_EQ(talp::test::readFile(d.file("m.txt")), " Profil nicht bekannt.\n");
}

TEST_F(Querschnittswerte, StressPunkteReinesN) {
    ASSERT_LE(Standard("HE200A"), 0);
    Calc_Spannungen_8(-500, 0, 0, 0, 0, 0, 0, 0);
    const auto& s = Get_Spannungen();
    EXPECT_EQ(s.punkte, 165);
    for (int i = 0; i < s.punkte; ++i) {
        EXPECT_NEAR(s.sigma[i], -500 / E().A, 1e-12);
        EXPECT_EQ(s.tau[i], 0);
    }
    // Torsion: the open section's face stresses T t / I_T.
    Calc_Spannungen_8(0, 0, 0, 10, 0, 0, 0, 0);
    EXPECT_NEAR(s.t.betrag, 10 * 1.0 / E().IT, 1e-9);
}

}  // namespace

namespace {

std::string ImportBlock(int knoten) {
    std::string s = "\n#Q000001\n 1 /\n 'Kasten                  ' /\n";
    s += " " + std::to_string(knoten) + " /\n";
    for (int i = 0; i < knoten; ++i) s += " " + std::to_string(i + 1) + " " + std::to_string(i) + ".0 0.0 /\n";
    return s;
}

class ImportierteWerte : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        Set_Querschnittsquelle(0);
    }
    int Rechne(const std::string& inhalt, std::string* meldung) {
        talp::test::writeFile(dir_.file("MIRL.EIN"), inhalt);
        std::FILE* f = std::fopen(dir_.file("MIRL.EIN").c_str(), "r");
        std::FILE* m = std::fopen(dir_.file("m.txt").c_str(), "w");
        Querschnitt_Anfrage a;
        a.art = 99;
        const int r = Calc_Profil_Querschnittswerte(nullptr, &a, "    #Q000001", nullptr, 1, f, m);
        std::fclose(f);
        std::fclose(m);
        *meldung = talp::test::readFile(dir_.file("m.txt"));
        return r;
    }
    talp::test::TempDir dir_;
};

TEST_F(ImportierteWerte, KastenAusEingabedatei) {
    const std::string s =
        "\n#Q000001\n 1 /\n 'Kasten                  ' /\n 4 /\n"
        " 11 0.000000 0.000000 /\n 12 20.000000 0.000000 /\n 13 20.000000 10.000000 /\n"
        " 14 0.000000 10.000000 /\n 4 /\n 1 11 12 1.000000 /\n 2 12 13 1.000000 /\n"
        " 3 13 14 1.000000 /\n 4 14 11 1.000000 /\n";
    std::string meldung;
    ASSERT_LE(Rechne(s, &meldung), 0);
    const DWQB_Ergebnis& e = Get_DWQB_Ergebnis();
    EXPECT_EQ(e.name, "Kasten                  ");
    EXPECT_NEAR(e.IT, 2686.67, 0.01);
    EXPECT_NEAR(e.yS, 10, 1e-9);  // neither centred nor turned
    // Every wall is an internal plate between two corners.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Get_Spannungspunkttabelle().LinienArt[k], 2) << k;
    EXPECT_NEAR(Get_Spannungspunkttabelle().LinienCT[0], 20, 1e-9);
    EXPECT_EQ(meldung, "");
}

TEST_F(ImportierteWerte, ZuvieleKnotenUndFehler) {
    std::string meldung;
    EXPECT_EQ(Rechne(ImportBlock(101), &meldung), 99);
    EXPECT_EQ(meldung, " Es sind zu viele Knoten im 7Q-MIRL-Profil vorhanden.\n");
    EXPECT_EQ(Get_Querschnittsmodus(), 0);
    Reset_Querschnittswerte_Cache();
    EXPECT_EQ(Rechne(ImportBlock(3) + " 1 /\n 1 1 9 1.0 /\n", &meldung), 99);  // unknown node
    Reset_Querschnittswerte_Cache();
    EXPECT_EQ(Rechne(ImportBlock(3), &meldung), 99);  // walls missing
    Reset_Querschnittswerte_Cache();
    EXPECT_EQ(Rechne("", &meldung), 99);
}

}  // namespace

namespace {

// The welded Q shapes from their dimension rows: cells and area of the mid-line model.
TEST(QuerschnittswerteQ, ZusammengesetzteFormen) {
    Reset_Querschnittswerte_Cache();
    Set_Querschnittsquelle(0);
    struct Fall {
        int art;
        float d[8];
        int zellen;
        double A;
    } faelle[] = {
        // box: plates 30 x 2, webs 1 thick, 5 overhang, 40 high
        {8, {30, 2, 5, 0, 30, 2, 2, 40}, 1, 2 * 30 * 2 + 2 * 38 * 1},
        // plate 30 x 2 with two webs and separate flanges 10 x 1.5 (3 inside the webs)
        {9, {10, 1.5f, 5, 3, 30, 2, 2, 40}, 0, 30 * 2 + 2 * 10 * 1.5 + 2 * (40 - 0.75 - 1) * 1},
        // plate, two webs and an inner plate 1 thick at 10 above the web ends
        {10, {20, 1, 5, 10, 30, 2, 2, 40}, 1, 30 * 2 + 2 * 39 * 1 + 20 * 1},
        // welded I with flanges 20 x 2 (bottom) and 10 x 1 (top), web 1
        {13, {40, 2, 1, 1, 20, 10, 0, 0}, 0, 20 * 2 + 10 * 1 + (40 - 1 - 0.5) * 1},
    };
    for (const auto& f : faelle) {
        Querschnitt_Anfrage a;
        a.art = f.art;
        ASSERT_LE(Calc_Profil_Querschnittswerte(nullptr, &a, "    ", f.d, 1, nullptr, nullptr), 0) << f.art;
        EXPECT_EQ(Get_DWQB_Ergebnis().zellen, f.zellen) << f.art;
        EXPECT_NEAR(Get_DWQB_Ergebnis().A, f.A, 1e-4) << f.art;
    }
    Reset_Querschnittswerte_Cache();
    Set_Querschnittsquelle(0x1e);
    Reset_DWQB();
}

}  // namespace
namespace {

// A rolled HE 200 B (h = b = 20 cm, web s = 0.9 cm, flanges t = 1.5 cm) as the column base takes
// it (every value from the mid-line model), worked by hand and set beside its table values
// (A = 78.1 cm², I_y = 5696 cm⁴, W_y = 570 cm³, I_t = 59.3 cm⁴, which hold the root fillets r = 18 mm):
//   flanges on their mid-lines at z = ±(h − t)/2 = ±9.25, web between them, length h − t = 18.5:
//   A   = 2·b·t + (h − t)·s = 60.00 + 16.65 = 76.65 cm²                          (−1.9 %)
//   I_y = 2·b·t·9.25² + s·18.5³/12 = 5133.75 + 474.87 = 5608.62 cm⁴              (−1.5 %)
//   I_t = Σ L·t³/3 = 2·20·1.5³/3 + 18.5·0.9³/3 = 45.00 + 4.50 = 49.50 cm⁴        (−16.5 %: the fillets)
//   I_ω = I_z·(h − t)²/4 = (2·1.5·20³/12)·18.5²/4 = 2000·85.5625 = 171125 cm⁶  (table 171.1·10³)
//   W_pl,y = 2·b·t·9.25 + s·18.5²/4 = 555.00 + 77.01 = 632.01 cm³                (table 642.5, −1.6 %)
//   W_1 = I_y / 9.25 = 606.34 cm³ (the section modulus of the analysis is taken at the mid-line);
//   the stress points on the flanges' outer faces (z = ±10) give M·10/I_y = M/560.86, 1.6 % above
//   the table's M/570, on the safe side.
// Shear and torsion coefficients of the stress points (τ per unit force or moment):
//   V_z at the web's middle: S/(I_y·s) = (20·1.5·9.25 + 0.9·9.25²/2)/(5608.62·0.9) = 316.00/5047.76
//   = 0.062603 /cm²; V_y at a flange's middle: (1.5·10·5)/(I_z·1.5) = 75/3000 = 0.025000 /cm²;
//   St. Venant torsion at the flange faces: t/I_t = 1.5/49.4955 = 0.030306 /cm³.
TEST_F(Querschnittswerte, HE200BLinienmodellNachHandUndTabelle) {
    ASSERT_LE(Standard("HE200B"), 0);
    EXPECT_NEAR(E().A, 76.65, 1e-3);
    EXPECT_NEAR(E().I1, 5608.62, 0.01);
    EXPECT_NEAR(E().I2, 2.0 * 1.5 * 20.0 * 20.0 * 20.0 / 12.0, 0.01);  // the web adds nothing about z
    EXPECT_NEAR(E().IT, 49.50, 0.01);
    EXPECT_NEAR(E().Iomega, 171125.0, 1.0);
    EXPECT_NEAR(E().Wpl1, 632.01, 0.01);
    EXPECT_NEAR(E().W1p, 606.34, 0.01);
    EXPECT_NEAR(E().W1m, -606.34, 0.01);
    EXPECT_NEAR(E().A, 78.1, 0.02 * 78.1);
    EXPECT_NEAR(E().I1, 5696.0, 0.02 * 5696.0);
    const auto& tb = Get_Spannungspunkttabelle();
    double kMax = 0;
    for (int p = 0; p < tb.punkte; ++p) kMax = std::max(kMax, std::fabs(tb.punkt[p].kM1));
    EXPECT_NEAR(1.0 / kMax, 560.86, 0.01);
    EXPECT_LT(1.0 / kMax, 570.0);
    double kV1 = 0, kV2 = 0, kT = 0;
    for (int p = 0; p < tb.punkte; ++p) {
        kV1 = std::max(kV1, std::fabs(tb.punkt[p].kV1));
        kV2 = std::max(kV2, std::fabs(tb.punkt[p].kV2));
        kT = std::max(kT, std::fabs(tb.punkt[p].kT));
    }
    EXPECT_NEAR(kV2, 0.062603, 1e-6);
    EXPECT_NEAR(kV1, 0.025000, 1e-6);
    EXPECT_NEAR(kT, 0.030306, 1e-6);
}

// Typified welded and open shapes through the entry, against mid-line values worked by hand.
// Box h = 20, b = 10, webs s = 0.5, flanges t = 1: a mid-line cell 9.5 wide and 19 high.
//   A = 2·9.5·1 + 2·19·0.5 = 38; I_T (Bredt) = 4·(9.5·19)²/(2·9.5/1 + 2·19/0.5) = 130321/95 = 1371.80,
//   and the walls' own Σ L t³/3 = 6.333 + 1.583 = 7.917: 1379.72;
//   warping of the cell: ψ = b h/(b/t_f + h/t_w) = 180.5/47.5 = 3.8; dω/ds = 9.5 - 3.8/1 = 5.7 on the
//   flanges and 4.75 - 3.8/0.5 = -2.85 on the webs, ω = 27.075 at the corners and 0 at the walls'
//   middles: I_ω = 4·5.7²·4.75³/3·1 + 4·2.85²·9.5³/3·0.5 = 4642.69 + 4642.69 = 9285.37
//   (it vanishes only for h t_f = b t_w, not for b t_f = h t_w as here)
// Z h = 20, flange width 8 over the web (overall 2·8 - 0.8 = 15.2), s = 0.8, t = 1.1: flanges 7.6 from
// the web's mid-line, web 18.9 between the flanges' mid-lines, point-symmetric:
//   I_y = 2·8.36·9.45² + 0.8·18.9³/12 = 1493.14 + 450.08 = 1943.22; I_z = 2·(1.1·7.6³/12 + 8.36·3.8²)
//   = 321.92; |I_yz| = 2·8.36·3.8·9.45 = 600.42; tan 2α = 1200.83/1621.31: α = 18.263°;
//   I_1,2 = 1132.57 ± sqrt(810.65² + 600.42²) = 1132.57 ± 1008.79 = 2141.36 / 123.78;
//   shear centre in the centre of symmetry.
// Welded I: height 40, bottom flange 10 x 1, top flange 30 x 2, web 1: mid-lines 38.5 apart.
//   A = 10 + 60 + 38.5 = 108.5; centroid 10.379 below the top flange's mid-line, i.e. z = 8.621 from
//   the centre of the 40 cm extent; shear centre e = I_o,bot/(I_o,top + I_o,bot)·38.5
//   = 83.333/4583.333·38.5 = 0.700 below the top flange: z_M = 20 - 1 - 0.7 = 18.3;
//   I_ω = I_top·I_bot/(I_top + I_bot)·38.5² = 4500·83.333/4583.333·1482.25 = 121275.
TEST_F(Querschnittswerte, TypifiedBoxZAndWeldedIByHand) {
    ASSERT_LE(Typ(4, {20, 10, 0.5f, 1.0f}), 0);
    EXPECT_NEAR(E().A, 38.0, 1e-9);
    EXPECT_NEAR(E().IT, 1371.80 + 7.917, 0.01);
    EXPECT_NEAR(E().Iomega, 9285.37, 0.01);
    ASSERT_LE(Typ(6, {20, 8, 0.8f, 1.1f}), 0);
    EXPECT_NEAR(E().A, 31.84, 1e-4);
    EXPECT_NEAR(E().Iy, 1943.22, 0.01);
    EXPECT_NEAR(E().Iz, 321.92, 0.01);
    EXPECT_NEAR(std::fabs(E().Iyz), 600.42, 0.01);
    EXPECT_NEAR(std::fabs(E().alpha) * 180.0 / std::numbers::pi, 18.263, 1e-3);
    EXPECT_NEAR(E().I1, 2141.36, 0.01);
    EXPECT_NEAR(E().I2, 123.78, 0.01);
    EXPECT_NEAR(E().yM, 0.0, 1e-6);
    EXPECT_NEAR(E().zM, 0.0, 1e-6);
    ASSERT_LE(Typ(13, {40, 1, 2, 1, 10, 30}), 0);
    EXPECT_NEAR(E().A, 108.5, 1e-4);
    EXPECT_NEAR(E().zS, 8.621, 1e-3);
    EXPECT_NEAR(E().yM, 0.0, 1e-6);
    EXPECT_NEAR(E().zM, 18.3, 1e-6);
    EXPECT_NEAR(E().Iomega, 121275.0, 0.5);
}

}  // namespace
