// Tests of the column-base list sections: the listed weld is the one checked, and the contour plots are
// titled and scaled by their own collective.
#include "stuetzenfuss/zavfussplatte.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/ibauteil.h"
#include "fempl/femplabf.h"
#include "fempl/femplerg.h"
#include "report/ioliplot.h"
#include "report/ioliwrt.h"
#include "report/zavpara.h"
#include "steel/profil.h"
#include "steel/profilgen.h"
#include "steel/qimport.h"
#include "steel/quwerte.h"
#include "stuetzenfuss/fussberechnung.h"
#include "stuetzenfuss/fussseiten.h"
#include "stuetzenfuss/stahlprofil.h"
#include "tests/support/scriptedplatform.h"

namespace {

const double kGammaM[5] = {1.1, 1.0, 1.0, 1.0, 1.0};
const double kGammaC[5] = {1.5, 1.3, 1.5, 1.5, 1.0};
const double kGammaMu[5] = {1.1, 1.0, 1.0, 1.0, 1.0};

class FussPlatteListe : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        ASSERT_TRUE(Schreib_PROFIL_Datei(dataDir() + "/PROFIL", PROFIL_Standardsaetze()));
        Reset_PROFIL_Cache();
        Reset_Querschnittswerte_Cache();
        Reset_QImports();
        FemPlErgebnisZuruecksetzen();
        pfad_ = tempDir() + "/Stuetzenfuss";
        SetComponentPath(pfad_.c_str());
        ResetFussPlatteModul();
        ResetFussBerechnungModul();
        InitSTAHL_FUSSPLATTE(&StahlFussPlatte());
        InitSTAHL_FUSSPLATTE_TALPA(&StahlFussPlatteTalpa());
        for (int l = 0; l < ZAV_LISTEN_MIT_SPEICHER; ++l) ZavListeLoeschen(l);
        ZavIoliwrtReset();
        ZavParaReset();
        ZavGrafikReset();
    }
    void TearDown() override {
        SetComponentPath(nullptr);
        ScriptedPlatform::TearDown();
    }
    std::string liste(const FUSSPLATTE_LASTGRUPPE& g) {
        return talp::test::writtenBy(
            [&](std::FILE* f) { EXPECT_EQ(StahlFussPlatteClc(f, 2, kGammaM, kGammaC, kGammaMu, g), 0); });
    }
    // The line that begins with `anfang`, from the weld section on.
    static std::string zeile(const std::string& text, const std::string& anfang) {
        const std::size_t naht = text.find("Schweißnaht zwischen Stützenschaft und Fußplatte");
        const std::size_t p = naht == std::string::npos ? naht : text.find(anfang, naht);
        return p == std::string::npos ? std::string() : text.substr(p, text.find('\n', p) - p);
    }
    std::string pfad_;
};

struct NahtFall {
    const char* name;
    double N;           // kN, compression
    double wand;        // cm, wall thickness of the section
    double tp;          // cm, plate thickness
    double aErf;        // cm, the weld the design needs
    const char* zeile;  // the thickness check as listed
    bool passt;
    double ausnutzung;  // the weld entry handed on: the larger of J and U
    bool verzicht;      // the minimum of element (519) waived after its Anmerkung 1
};

class FussPlatteNaht : public FussPlatteListe, public ::testing::WithParamInterface<NahtFall> {};

// A square hollow section 200 x 200 mm of S235 on a plate of S235 thinner than 40 mm, under a
// centric compression N (DIN 18800-1, elements 519, 829 and 830):
//   σ_w,R,d = α_w·f_y,k/γ_M = 0.95·24/1.1 = 20.727 kN/cm²;
//   the all-round weld of 4·200 mm carries N alone: σ_w = N/(2a·(b + h)) = N/(80 cm·a);
//   the weld built is a whole millimetre: from a_min = √(max t) - 0.5 rounded up, in steps of
//   1 mm until σ_w < σ_w,R,d, and it must keep a <= 0.7 min t.
// Walls of 9.5 mm on a 25 mm plate: a_min = √25 - 0.5 = 4.5 mm, so 5 mm; a_max = 6.65 mm:
//   N = 800 kN: 5 mm gives 20.00 < 20.727: a = 5 mm, J = 5/6.65 = 0.752, U = 0.965 (the entry);
//   N = 900 kN: 5 mm 22.50, 6 mm 18.75: a = 6 mm <= 6.65 mm, J = 0.902, U = 0.905;
//   N = 1000 kN: 5 mm 25.00, 6 mm 20.83 (> 20.727), 7 mm 17.86: a = 7 mm > 6.65 mm (listed
//     against 6.6, its tenth rounded down), J = 1.053: exceeded (the 6.5 mm of steps of 0.1 mm
//     cannot be built);
//   walls of 6/0.7 = 8.57 mm, N = 900 kN: a = 6 mm = 0.7 min t, J = 1.00: within the limit.
// Walls of 8 mm on a 35 mm plate: a_min = √35 - 0.5 = 5.42 mm, so 6 mm > 0.7·8 = 5.6 mm: no
//   whole millimetre fits; Anmerkung 1 waives the minimum, a >= 5 mm for a plate of 30 mm or
//   more; N = 700 kN: 5 mm gives 17.50: a = 5 mm <= 5.6 mm, J = 0.893, U = 0.844.
// Walls of 4.7 mm on that plate: the waived 5 mm > 0.7·4.7 = 3.29 mm (listed 3.2): N = 200 kN
//   gives 5.00 at 5 mm, but the thickness check fails, J = 5/3.29 = 1.520.
TEST_P(FussPlatteNaht, TheWholeMillimetreWeldIsChecked) {
    const NahtFall& c = GetParam();
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    f.Profil.Normprofil = 0;
    f.Profil.Art = STAHLPROFIL_MSH;
    f.Profil.Mass[0] = 20;
    f.Profil.Mass[1] = 20;
    f.Profil.Mass[5] = c.wand;
    f.Profil.Mass[6] = c.wand;
    Update_STAHLPROFIL(&f.Profil);
    f.tp = 10.0 * c.tp;
    f.NahtEmpfehlung = 1;
    FUSSPLATTE_LASTGRUPPE g;
    g.lk = {{1, 0, c.N, 0, 0, 0, 0}};
    const std::string text = liste(g);
    EXPECT_NEAR(FussPlatteLkErgebnis(0).naht.aF, c.aErf, 1e-9);
    const std::string pruef = zeile(text, "Maximale Nahtdicke");
    EXPECT_NE(pruef.find(c.zeile), std::string::npos) << pruef;
    const bool ueberschritten = text.find("Zulässige Schweißnahtdicke überschritten") != std::string::npos;
    EXPECT_EQ(ueberschritten, !c.passt);
    // The minimum of element (519) stands beside the table, and where it is waived, why.
    EXPECT_NE(zeile(text, "Mindestnahtdicke").find("- 0.5 = "), std::string::npos);
    EXPECT_EQ(text.find("Anmerkung 1, wird auf") != std::string::npos, c.verzicht);
    const std::string befunde = talp::test::writtenBy([](std::FILE* f) { ZavListe(1, 0, f); });
    EXPECT_EQ(befunde.find("Die Schweißnaht zwischen Stütze und Fußplatte kann die Belastung nicht aufnehmen.") ==
                  std::string::npos,
              c.passt);
    EXPECT_NEAR(FussPlatteErgebnisse()[FUSSPLATTE_ERG_NAHT], c.ausnutzung, 0.0005);
}

const NahtFall kNahtFaelle[] = {
    {"WeldAtTheMinimum", 800.0, 0.95, 2.5, 0.5, "5.0 < 6.6", true, 0.965, false},
    {"WeldOneMillimetreUp", 900.0, 0.95, 2.5, 0.6, "6.0 < 6.6", true, 0.905, false},
    {"WholeMillimetreAboveTheLimit", 1000.0, 0.95, 2.5, 0.7, "7.0 > 6.6", false, 1.053, false},
    {"WeldAtTheLimit", 900.0, 0.6 / 0.7, 2.5, 0.6, "6.0 = 6.0", true, 1.0, false},
    {"MinimumWaived", 700.0, 0.8, 3.5, 0.5, "5.0 < 5.6", true, 0.893, true},
    {"WaivedMinimumAboveTheLimit", 200.0, 0.47, 3.5, 0.5, "5.0 > 3.2", false, 1.520, true},
};

INSTANTIATE_TEST_SUITE_P(Hohlprofil, FussPlatteNaht, ::testing::ValuesIn(kNahtFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The thickness limits of the welds of a rolled I-section are 0.7 times the thicknesses of the
// profile table (DIN 18800-1, element 519, a <= 0.7 min t, the plate of 60 mm being thicker):
//   HE 280 B (s = 10.5 mm, t = 18 mm): web 0.7·10.5 = 7.35 mm, listed 7.3 (its tenth rounded
//     down); flanges 0.7·18 = 12.6 mm, listed 12.6;
//   HE 300 A (s = 8.5 mm, t = 14 mm): web 0.7·8.5 = 5.95 mm, listed 5.9; flanges 0.7·14 = 9.8 mm.
// N = 400 kN compression and M_x = 60 kNm need welds of whole millimetres well below the limits.
TEST_F(FussPlatteListe, TheWeldLimitsOfARolledSectionAreThoseOfItsTable) {
    struct Fall {
        const char* profil;
        double steg, flansch;  // mm, 0.7 s and 0.7 t
        const char* stegZeile;
        const char* flanschZeile;
    };
    for (const Fall c : {Fall{"HE280B", 7.35, 12.6, " 7.3", " 12.6"}, Fall{"HE300A", 5.95, 9.8, " 5.9", " 9.8"}}) {
        STAHL_FUSSPLATTE& f = StahlFussPlatte();
        f.Profil.Bezeichnung = c.profil;
        Update_STAHLPROFIL(&f.Profil);
        FUSSPLATTE_LASTGRUPPE g;
        g.lk = {{1, 0, 400, 0, 0, 60, 0}};
        const std::string text = liste(g);
        EXPECT_NEAR(10.0 * FussPlatteLkErgebnis(0).naht.aWmax, c.steg, 1e-9) << c.profil;
        EXPECT_NEAR(10.0 * FussPlatteLkErgebnis(0).naht.aFmax, c.flansch, 1e-9) << c.profil;
        const std::size_t steg = text.find("Maximale Nahtdicke", text.find("Stegnaht"));
        const std::size_t flansch = text.find("Maximale Nahtdicke", text.find("Flanschnaht"));
        ASSERT_NE(steg, std::string::npos);
        ASSERT_NE(flansch, std::string::npos);
        const std::string s = text.substr(steg, text.find('\n', steg) - steg);
        const std::string t = text.substr(flansch, text.find('\n', flansch) - flansch);
        EXPECT_NE(s.find(std::string("<") + c.stegZeile), std::string::npos) << c.profil << ": " << s;
        EXPECT_NE(t.find(std::string("<") + c.flanschZeile), std::string::npos) << c.profil << ": " << t;
    }
}

// The simplified weld design of a channel U 200 (s = 8.5 mm, t = 11.5 mm) on the plate of 60 mm,
// S235 thicker than 40 mm: σ_w,R,d = 0.95·21.5/1.1 = 18.568 kN/cm² (DIN 18800-1, 829 and 830).
// Each line element is welded on one face, σ_⊥ = t·σ/a, with σ = N/A of the line model,
// A = 2·70.75·11.5 + 188.5·8.5 = 3229.5 mm², and held to its own limit 0.7 t (element 519):
//   a_min = √60 - 0.5 = 7.25 mm, so 8 mm; flanges 0.7·11.5 = 8.05 mm: 8 mm fits; web
//   0.7·8.5 = 5.95 mm: no whole millimetre from 8 mm, Anmerkung 1 waives it, a >= 5 mm.
//   N = 100 kN tension, σ = 3.0965: flanges 1.15·3.0965/0.8 = 4.45, web 0.85·3.0965/0.5 = 5.26,
//     both welds within their limits: J = max(8/8.05, 5/5.95) = 0.994 (U = 4.45/18.568 = 0.24 of
//     the flanges' row), the check passes (8 mm against the flanges' 8.05 mm, listed 8.0);
//   N = 400 kN compression, σ = 12.386: flanges 17.80 at 8 mm; web 21.06 at 5 mm, 17.55 at 6 mm:
//     6 mm > 5.95 mm, J = 6/5.95 = 1.008, exceeded (in the web).
// The flanges' 8 mm against the web's 5.95 mm (8.0 > 5.9) is no weld above its limit.
TEST_F(FussPlatteListe, EachLineOfTheSimplifiedWeldDesignKeepsItsOwnLimit) {
    struct Fall {
        double N;
        const char* zeile;
        bool passt;
        double eintrag;
    };
    for (const Fall c : {Fall{-100, "8.0 = 8.0", true, 8.0 / 8.05}, Fall{400, "6.0 > 5.9", false, 6.0 / 5.95}}) {
        STAHL_FUSSPLATTE& f = StahlFussPlatte();
        f.Profil.Bezeichnung = "U200";
        Update_STAHLPROFIL(&f.Profil);
        f.Schubart = 0;
        FUSSPLATTE_LASTGRUPPE g;
        g.lk = {{1, 0, c.N, 0, 0, 0, 0}};
        for (int l = 0; l < ZAV_LISTEN_MIT_SPEICHER; ++l) ZavListeLoeschen(l);
        const std::string text = liste(g);
        ASSERT_NE(text.find("Vereinfachte Bemessung"), std::string::npos);
        const std::string pruef = zeile(text, "Maximale Nahtdicke");
        EXPECT_NE(pruef.find(c.zeile), std::string::npos) << c.N << ": " << pruef;
        EXPECT_EQ(text.find("Zulässige Schweißnahtdicke überschritten") == std::string::npos, c.passt) << c.N;
        const std::string befunde = talp::test::writtenBy([](std::FILE* f) { ZavListe(1, 0, f); });
        EXPECT_EQ(befunde.find("Die Schweißnaht zwischen Stütze und Fußplatte kann die Belastung nicht aufnehmen.") ==
                      std::string::npos,
                  c.passt)
            << c.N;
        EXPECT_NEAR(FussPlatteErgebnisse()[FUSSPLATTE_ERG_NAHT], c.eintrag, 0.0005) << c.N;
    }
}

}  // namespace

namespace {

// The contour plots of a column base: title and scale of each, in the order written.
struct Plot {
    std::string titel;
    double unten = 0, oben = 0;
};

std::vector<Plot> konturplots(const std::string& text) {
    std::vector<Plot> v;
    for (std::size_t p = text.find("#SHOWCON\n"); p != std::string::npos; p = text.find("#SHOWCON\n", p + 1)) {
        std::istringstream in(text.substr(p));
        std::string zeile;
        std::vector<std::string> z;
        for (int i = 0; i < 7 && std::getline(in, zeile); ++i) z.push_back(zeile);
        if (z.size() < 7) break;
        Plot plot;
        plot.titel = z[2].substr(1);
        std::istringstream(z[6]) >> plot.unten >> plot.oben;
        v.push_back(plot);
    }
    return v;
}

// Two collectives numbered 31 and 8 as a check group may number them: the plate stresses and the
// pressures of the governing one are drawn.  Each plot is titled with the collective's own number,
// and its scale ends at the largest value it draws, the table's σ_Pl,V and σ_c,max of that
// collective (not at 0.9 times the largest of all collectives, nor at another collective's).
TEST_F(FussPlatteListe, ContourPlotsAreTitledAndScaledByTheirOwnCollective) {
    FussPlatteParam().AusgabePlattenspannungen = 1;
    FussPlatteParam().AusgabePressungen = 1;
    FUSSPLATTE_LASTGRUPPE g;
    g.lk = {{31, 0, 400, 0, 0, 0, 0}, {8, 0, 200, 20, 10, 15, 60}};
    const std::string text = liste(g);
    const std::vector<Plot> plots = konturplots(text);
    ASSERT_EQ(plots.size(), 2u) << text;
    // The eccentric collective 8 governs the plate stresses: the moment of 60 kNm bends the plate
    // more than the centric 400 kN.
    ASSERT_GT(FussPlatteLkErgebnis(1).ausnutzungPl, FussPlatteLkErgebnis(0).ausnutzungPl);
    EXPECT_EQ(plots[0].titel.rfind("LK 8 (max ", 0), 0u) << plots[0].titel;
    EXPECT_NEAR(plots[0].oben, FussPlatteLkErgebnis(1).sigmaPlV, 0.005);
    // It governs the pressures, too (the larger mean pressure under the lifted plate).  The scale
    // ends at the σ_c,max of the table, the largest of the element pressures the check is made on.
    EXPECT_EQ(plots[1].titel.rfind("LK 8 (max ", 0), 0u) << plots[1].titel;
    EXPECT_NEAR(plots[1].oben, FussPlatteLkErgebnis(1).sigmaCmax, 0.005);
    FemPlErgebnisseLesen(1);
    EXPECT_DOUBLE_EQ(FussPlatteLkErgebnis(1).sigmaCmax, FemPlGroesstePressung(1));
}

// The numbers of the row of collective `lk` in the first table after `ab` ("---" is NAN).
std::vector<double> zeileNach(const std::string& text, std::size_t ab, int lk) {
    while (ab != std::string::npos && ab < text.size()) {
        const std::size_t nl = text.find('\n', ab);
        std::string z = text.substr(ab, nl == std::string::npos ? std::string::npos : nl - ab);
        ab = nl == std::string::npos ? nl : nl + 1;
        // (a governing row's cells are set bold)
        for (const char* m : {"\xCE"
                              "b",
                              "\xCE"
                              "r"})
            for (std::size_t p; (p = z.find(m)) != std::string::npos;) z.erase(p, 2);
        // (the rows stand right-aligned in their column, the table's own directives do not)
        if (z.rfind("  ", 0) != 0) continue;
        std::istringstream w(z);
        int nr = 0;
        if (!(w >> nr) || nr != lk) continue;
        std::vector<double> v;
        std::string x;
        while (w >> x) v.push_back(x == "---" ? NAN : std::strtod(x.c_str(), nullptr));
        if (!v.empty()) return v;
    }
    return {};
}

// A column base with a shear connector IPE 140 (b = 73, s = 4.7, t = 6.9, r = 7 mm, S235:
// σ_R,d = 24/1.1 = 21.82 kN/cm²) whose length is found, joint 20 mm, and two collectives with a
// horizontal force on the connector's flange face: LK 1 pulls the anchors (N = -150 kN, H = 40 kN),
// LK 2 presses (N = 300 kN, H = 60 kN).  The flange outstand c_F = (7.3 - 0.47 - 1.4)/2 = 2.715 cm
// bends under p_F = H/(l_c·b): σ_F = p_F·c_F²/2/(t²/6) = 46.447·p_F <= 21.82 needs p_F <= 0.4697
// kN/cm², l_c >= H/(7.3·0.4697): LK 1 alone 11.67 cm (l = 14 cm), LK 2 17.50 cm, so 18 cm and
// l = 20 cm for the one connector built (at 19 cm LK 2 has σ_F = 46.447·60/(7.3·17) = 22.46).
// At l = 20 cm, l_c = 18 cm:
//   LK 1: p_F = 40/(7.3·18) = 0.3044 kN/cm² = 3.04 N/mm², σ_F = 14.14 kN/cm², U_F = 0.65;
//   LK 2: p_F = 60/(7.3·18) = 0.4566 kN/cm² = 4.57 N/mm², σ_F = 21.21 kN/cm², U_F = 0.97
//     (m_F = 0.4566·2.715²/2 = 1.683 kNcm/cm).
// With a weld share of N of 0 % the compression of LK 2 goes through contact and the tension of
// LK 1 through the weld whole.
TEST_F(FussPlatteListe, OneShearConnectorForAllCollectivesUnderTensionAndCompression) {
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    ASSERT_EQ(f.Schubart, 1);
    ASSERT_EQ(f.DuebelBezeichnung, "IPE140");
    ASSERT_EQ(f.Ankerzahl, 4);
    f.DuebelLaenge = 0.0;
    f.NahtAnteilN = 0.0;
    FUSSPLATTE_LASTGRUPPE g;
    g.lk = {{1, 0, -150.0, 0.0, 40.0, 0.0, 0.0}, {2, 0, 300.0, 0.0, 60.0, 0.0, 0.0}};
    const std::string text = liste(g);
    EXPECT_DOUBLE_EQ(FussPlatteLkErgebnis(0).duebel[0], 20.0);
    EXPECT_DOUBLE_EQ(FussPlatteLkErgebnis(1).duebel[0], 20.0);
    EXPECT_NE(text.find("Gesamtlänge    l  = 20.0 cm"), std::string::npos);
    // The anchors hold the tension of LK 1.
    double zug = 0.0;
    for (int j = 0; j < 4; ++j) zug += FussPlatteLkErgebnis(0).Zd[j];
    EXPECT_LT(zug, -150.0 + 0.5);
    const std::size_t duebel = text.find("Schubdübel zur Einleitung der Horizontalkraft");
    ASSERT_NE(duebel, std::string::npos);
    const std::vector<double> p1 = zeileNach(text, duebel, 1), p2 = zeileNach(text, duebel, 2);
    ASSERT_GE(p1.size(), 1u) << text.substr(duebel, 3000);
    ASSERT_GE(p2.size(), 1u);
    EXPECT_NEAR(p1[0], 3.04, 0.005);
    EXPECT_NEAR(p2[0], 4.57, 0.005);
    const std::size_t flansch = text.find("Flanschüberstände des Schubdübels", duebel);
    ASSERT_NE(flansch, std::string::npos);
    const std::vector<double> f1 = zeileNach(text, flansch, 1), f2 = zeileNach(text, flansch, 2);
    ASSERT_EQ(f1.size(), 6u);
    ASSERT_EQ(f2.size(), 6u);
    EXPECT_NEAR(f1[1], 14.14, 0.005);
    EXPECT_NEAR(f1[5], 0.65, 0.005);
    EXPECT_NEAR(f2[0], 1.68, 0.005);
    EXPECT_NEAR(f2[1], 21.21, 0.005);
    EXPECT_NEAR(f2[2], 0.0, 0.005);
    EXPECT_NEAR(f2[3], 21.21, 0.005);
    EXPECT_NEAR(f2[4], 21.82, 0.005);
    EXPECT_NEAR(f2[5], 0.97, 0.005);
    EXPECT_NE(text.find("Eine Druckkraft wird zu 0 % durch die Schweißnaht übertragen, eine Zugkraft vollständig."),
              std::string::npos);
    EXPECT_EQ(text.find("Die Normalkraft wird zu 0 %"), std::string::npos);
}

// A connector IPE 140 given 400 mm long under H = 100 kN on its flange face: e = 2 + 38/2 = 21 cm,
// M = 2100 kNcm, σ = M·(h/2)/I_y = 2100·7/541 = 27.2 > 21.82 kN/cm² at the plate: the connector
// fails, and the summary says so, not that the plate's stress is exceeded.
TEST_F(FussPlatteListe, TheSummaryNamesTheShearConnectorThatFails) {
    StahlFussPlatte().DuebelLaenge = 400.0;
    FUSSPLATTE_LASTGRUPPE g;
    g.lk = {{1, 0, 300.0, 0.0, 100.0, 0.0, 0.0}};
    liste(g);
    EXPECT_GT(FussPlatteLkErgebnis(0).duebel[5], 21.82);
    EXPECT_LT(FussPlatteLkErgebnis(0).ausnutzungPl, 1.0);
    const std::string befunde = talp::test::writtenBy([](std::FILE* f) { ZavListe(1, 0, f); });
    EXPECT_NE(befunde.find("Die zulässige Spannung im Schubdübel am Anschluss der Fußplatte ist überschritten."),
              std::string::npos)
        << befunde;
    EXPECT_EQ(befunde.find("Die zulässige Spannung in der Fußplatte ist überschritten."), std::string::npos);
}

// The plate solver's work files of a column base: a result file that cannot be written fails the
// calculation (status 1, the file named in the error list) in place of a list of zero stresses;
// one lost after the calculation fails the list that reads it again.
TEST_F(FussPlatteListe, AWorkFileThatCannotBeUsedFailsTheCalculationNamingIt) {
    FUSSPLATTE_LASTGRUPPE g;
    g.lk = {{1, 0, 300.0, 0.0, 0.0, 0.0, 20.0}, {2, 0, 200.0, 0.0, 0.0, 0.0, 10.0}};
    std::filesystem::create_directories(pfad_ + ".ele/belegt");
    const std::string text = talp::test::writtenBy(
        [&](std::FILE* f) { EXPECT_EQ(StahlFussPlatteClc(f, 2, kGammaM, kGammaC, kGammaMu, g), 1); });
    const std::string fehler = talp::test::writtenBy([](std::FILE* f) { ZavListe(2, 0, f); });
    EXPECT_NE(fehler.find("Fehler bei der FEM-Berechnung in LK 1"), std::string::npos) << fehler;
    EXPECT_NE(fehler.find("Die Arbeitsdatei " + pfad_ + ".ele der FE-Berechnung kann nicht geschrieben werden"),
              std::string::npos)
        << fehler;
    EXPECT_EQ(text.find("Spannungen und Ausnutzungen"), std::string::npos);
    std::filesystem::remove_all(pfad_ + ".ele");

    // Calculated whole, then the results lost before the list's plots read them again.
    FussPlatteParam().AusgabePlattenspannungen = 1;
    FussPlatteParam().AusgabePressungen = 1;
    ZavListeLoeschen(2);
    ASSERT_EQ(StahlFussPlatteClc(nullptr, 2, kGammaM, kGammaC, kGammaMu, g), 0);
    std::filesystem::remove(pfad_ + ".kne");
    std::filesystem::create_directories(pfad_ + ".kne/belegt");
    FemPlLesefehlerLoeschen();
    talp::test::writtenBy([&](std::FILE* f) { ZavFussPlatteListen(f, 2, g); });
    EXPECT_NE(FemPlLesefehler().find("Die Arbeitsdatei " + pfad_ + ".kne der FE-Berechnung kann nicht gelesen werden"),
              std::string::npos)
        << FemPlLesefehler();
}

}  // namespace

namespace {

// Every check of the column base that fails ends with its verdict "⇒ … überschritten"
// (bold, in the words of the other verdicts) and names itself among the summary's points.  The
// column base of the fixture (HEB profile on a plate 600 x 300 x 60 mm of S235, four anchors, a
// connector IPE 140) made to fail one check at a time:
//   the plate 10 mm thick under N = 200 kN, M_y = 150 kNm: the lifted edge bends it, and its
//     stresses grow by (60/10)² = 36 against those of the 60 mm plate;
//   N = -1500 kN pulls four anchors of A_Sp = 3.03 cm² far beyond their Z_R,d;
//   N = 15000 kN on 60 x 30 cm gives at least 15000/1800 = 8.3 kN/cm² mean pressure, far beyond
//     f_cd = 0.85·3.0/1.5 = 1.7 kN/cm² (and beyond the partial-area strength);
//   a share of 0 % admitted beside that pressure;
//   H = 1000 kN on the connector IPE 140 of 100 mm: the concrete before its flange face;
//   friction in place of a connector under H = 1000 kN, N = 300 kN.
struct FussUrteilFall {
    const char* name;
    std::function<void(STAHL_FUSSPLATTE&)> aendern;
    FUSSPLATTE_LASTKOLLEKTIV last;
    const char* urteil;  // the verdict, after its "⇒"
    const char* punkt;   // the summary's point
};

class FussPlatteUrteil : public FussPlatteListe, public ::testing::WithParamInterface<FussUrteilFall> {};

TEST_P(FussPlatteUrteil, AFailedCheckEndsWithItsVerdictAndReachesTheSummary) {
    const FussUrteilFall& c = GetParam();
    c.aendern(StahlFussPlatte());
    FUSSPLATTE_LASTGRUPPE g;
    g.lk = {c.last};
    const std::string text = liste(g);
    EXPECT_NE(text.find(std::string("╬b\x88 ") + c.urteil), std::string::npos) << c.urteil << "\n" << text;
    const std::string befunde = talp::test::writtenBy([](std::FILE* f) { ZavListe(1, 0, f); });
    EXPECT_NE(befunde.find(c.punkt), std::string::npos) << befunde;
}

const FussUrteilFall kFussUrteilFaelle[] = {
    {"Fussplatte",
     [](STAHL_FUSSPLATTE& f) { f.tp = 10.0; },
     {1, 0, 200.0, 0, 0, 0, 150.0},
     "Zulässige Spannung überschritten",
     "Die zulässige Spannung in der Fußplatte ist überschritten."},
    {"Anker",
     [](STAHL_FUSSPLATTE&) {},
     {1, 0, -1500.0, 0, 0, 0, 0},
     "Zulässige Zugkraft überschritten",
     "Die zulässige Zugkraft eines oder mehrerer Anker ist überschritten."},
    {"MittlereBetonpressung",
     [](STAHL_FUSSPLATTE&) {},
     {1, 0, 15000.0, 0, 0, 0, 0},
     "Mittlere Betonpressung überschritten",
     "Die mittlere Betonpressung unter der Fußplatte ist größer als die zul. Betondruckfestigkeit."},
    {"AnteilBetonpressung",
     [](STAHL_FUSSPLATTE& f) { f.AnteilPressung = 0.0; },
     {1, 0, 15000.0, 0, 0, 0, 0},
     "Zulässiger Anteil überschritten",
     "Der zulässige Anteil von Betonpressungen unter der Fußplatte"},
    {"Schubduebelpressung",
     [](STAHL_FUSSPLATTE& f) { f.DuebelLaenge = 100.0; },
     {1, 0, 300.0, 1000.0, 0, 0, 0},
     "Zulässige Betonpressung überschritten",
     "Die Einleitung der Horizontalkräfte durch den Schubdübel überschreitet die zul. Betonpressung."},
    {"Gleiten",
     [](STAHL_FUSSPLATTE& f) { f.Schubart = 0; },
     {1, 0, 300.0, 1000.0, 0, 0, 0},
     "Zulässiger Gleitwiderstand überschritten",
     "Der zulässige Gleitwiderstand unter der Fußplatte ist überschritten."},
};

INSTANTIATE_TEST_SUITE_P(Pruefungen, FussPlatteUrteil, ::testing::ValuesIn(kFussUrteilFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
namespace {

// The pressure check names what it finds: a mean pressure below f_cd whose share above f_cd is too
// large fails the share, not the mean pressure.  The fixture's plate 600 x 300 mm under N = 400 kN,
// M_y = 60 kNm lifts on one side; the contact area A_Druck = 484 cm² carries a mean pressure of
// 0.88 kN/cm² < f_cd = 0.85·25/1.5/10 = 1.42 kN/cm² (U = 0.62), but 24.8 % of it lies above f_cd,
// more than the 10 % admitted (w·k = 24.8/10 = 2.48 is the utilisation the sheet shows).
TEST_F(FussPlatteListe, AShareAboveFcdThatIsTooLargeDoesNotFailTheMeanPressure) {
    StahlFussPlatte().AnteilPressung = 10.0;
    FUSSPLATTE_LASTGRUPPE g;
    g.lk = {{1, 0, 400.0, 0, 0, 0, 60.0}};
    const std::string text = liste(g);
    const FUSSPLATTE_LK_ERGEBNIS& r = FussPlatteLkErgebnis(0);
    ASSERT_NEAR(r.fcd, 0.85 * 2.5 / 1.5, 1e-9);
    ASSERT_LT(r.sigmaCm, r.fcd);
    ASSERT_GT(r.anteilFcd, 10.0);
    const double U = r.sigmaCm / r.fcd;
    const std::size_t p = text.find("Maximale Ausnutzung U =", text.find("Betonpressung unter der Fußplatte"));
    ASSERT_NE(p, std::string::npos) << text;
    const std::string zeile = text.substr(p, text.find('\n', p) - p);
    char wert[16];
    std::snprintf(wert, sizeof wert, "%.2f", U);
    EXPECT_NE(zeile.find(wert), std::string::npos) << zeile;
    EXPECT_EQ(text.find("Mittlere Betonpressung überschritten"), std::string::npos) << text;
    EXPECT_NE(text.find("╬b\x88 Zulässiger Anteil überschritten"), std::string::npos);
    const std::string befunde = talp::test::writtenBy([](std::FILE* f) { ZavListe(1, 0, f); });
    EXPECT_EQ(befunde.find("Die mittlere Betonpressung"), std::string::npos) << befunde;
    EXPECT_NE(befunde.find("Der zulässige Anteil von Betonpressungen unter der Fußplatte"), std::string::npos);
    // The sheet's utilisation of the concrete holds both checks.
    EXPECT_NEAR(FussPlatteErgebnisse()[FUSSPLATTE_ERG_PRESSUNG], r.anteilFcd / 10.0, 1e-9);
}

}  // namespace
namespace {

// A case the examples do not cover, worked by hand: the default column HE 280 B (h = b = 28,
// s = 1.05, t = 1.8, r = 2.4 cm, S235) in the middle of the plate 30 x 60 x 6 cm of S235, four
// anchors M22 at x = ±9, y = ±24 cm, N = 100 kN under a moment that lifts the plate.
// Welds (DIN 18800-1, elements 519 and 829; the plate 60 mm > 40 mm: f_y,k = 21.5 kN/cm²):
//   σ_w,R,d = 0.95·21.5/1.1 = 18.57 kN/cm²; flange weld length l_f = 2(28 + 1.8) - 1.05 - 2·2.4 =
//   53.75 cm; web weld l_w = 28 - 2·1.8 - 2·2.4 = 19.6 cm.  The web weld starts at a_min =
//   √60 - 0.5 = 7.25 mm, i.e. 8 mm > 0.7·10.5 = 7.35 mm: no whole millimetre fits, Anm. 1 gives
//   5 mm (parts of 30 mm and more), A_w = 2·0.5·19.6 = 19.6 cm².
//   M = 100 kNm about the strong axis (a couple of the flanges, lever h - t = 26.2 cm): the flange
//   force 10000/26.2 = 381.68 kN on A_f = 0.8·53.75 = 43.0 cm² gives 8.88, N adds
//   100/(2·43.0 + 19.6) = 0.95: σ_f = 9.82 < 18.57 at the starting 8 mm.
//   M = 100 kNm about the weak axis (each flange's two fillets of length b, W = a·b²/3 per flange,
//   M/2 on each): at 10 mm 5000/(1.0·784/3) + 100/(2·53.75 + 19.6) = 19.13 + 0.79 = 19.92 > 18.57;
//   at 11 mm 5000/287.47 + 100/137.85 = 17.39 + 0.73 = 18.12 < 18.57: a_f = 11 mm <= 0.7·18 = 12.6.
// Anchors (element 804): Z_R,d = 3.03·min(24/(1.1·1.1); 36/(1.25·1.1)) = 3.03·19.83 = 60.10 kN.
// Equilibrium of the plate model: the concrete takes C = N + ΣZ, and the moment about the plate
// centre is carried by C at its centroid and by the anchors at their lever.
// Plate bending about the strong axis: the pressed part of the plate beyond the flange face is a
// cantilever; along the cut 14 cm from the edge, the sum of m_yy over the plate width equals the
// moment of the pressures beyond the cut about it, Σ p·A·(14 - y).
TEST_F(FussPlatteListe, ALiftingMomentWorkedByHand) {
    struct Fall {
        double Mx, My;  // kNm
        double aF, sigmaF;
    };
    for (const Fall& c : {Fall{100.0, 0.0, 0.8, 9.82}, Fall{0.0, 100.0, 1.1, 18.12}}) {
        SCOPED_TRACE(c.Mx > 0 ? "strong axis" : "weak axis");
        FUSSPLATTE_LASTGRUPPE g;
        g.lk = {{1, 0, 100.0, 0, 0, c.Mx, c.My}};
        liste(g);
        const FUSSPLATTE_LK_ERGEBNIS& r = FussPlatteLkErgebnis(0);
        EXPECT_NEAR(r.sigmaWRd, 18.57, 0.005);
        EXPECT_NEAR(r.naht.aF, c.aF, 1e-9);
        EXPECT_NEAR(std::fabs(r.naht.sigmaF), c.sigmaF, 0.005);
        EXPECT_NEAR(r.naht.aW, 0.5, 1e-9);
        EXPECT_NEAR(r.ZRd[0], 60.10, 0.005);
        double Z = 0.0, MZ = 0.0;
        const STAHL_FUSSPLATTE& f = StahlFussPlatte();
        for (int j = 0; j < 4; ++j) {
            Z += -r.Zd[j];  // tension is negative
            MZ += -r.Zd[j] * 0.1 * (c.Mx > 0 ? f.Anker[j].y : f.Anker[j].x);
        }
        EXPECT_GT(Z / 2, 60.10);  // at least one pair is overloaded
        const double C = r.ADruck * r.sigmaCm;
        EXPECT_NEAR(C, 100.0 + Z, 0.01);
        ASSERT_EQ(FemPlErgebnisseLesen(0), 0);
        std::vector<FemPlElementWerte> w;
        ASSERT_EQ(FemPlElementErgebnisse(0, &w), 900);
        const double dA = 1.0 * 2.0;  // 30 x 30 elements on 30 x 60 cm
        double Cfe = 0.0, Mc = 0.0, schnitt = 0.0, kragarm = 0.0;
        for (const FemPlElementWerte& e : w) {
            const double u = c.Mx > 0 ? e.y - 30.0 : e.x - 15.0;  // from the plate centre
            Cfe += e.sb * dA;
            Mc += e.sb * dA * u;
            if (c.Mx > 0 && e.y < 14.0) kragarm += e.sb * dA * (14.0 - e.y);
            if (c.Mx > 0 && (std::fabs(e.y - 13.0) < 0.01 || std::fabs(e.y - 15.0) < 0.01)) schnitt += e.my * 1.0 / 2;
        }
        EXPECT_NEAR(Cfe, C, 0.01);
        // The anchors pull down on one side, the concrete presses up on the other.
        EXPECT_NEAR(std::fabs(Mc) + std::fabs(MZ), 10000.0, 0.01 * 10000.0);
        if (c.Mx > 0) {
            EXPECT_NEAR(schnitt, kragarm, 0.05 * kragarm);
        }
    }
}

}  // namespace
