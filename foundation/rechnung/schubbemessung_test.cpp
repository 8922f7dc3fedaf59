// The shear design of the default footing: heading, plan and table per section, nothing without
// sections, collectives without equilibrium, the section bars and the group titles by edition.
#include "foundation/rechnung/schubbemessung.h"

#include <gtest/gtest.h>

#include <string>

#include "base/ibauteil.h"
#include "concrete/schubint.h"
#include "dialog/imsg.h"
#include "foundation/modell/beispiele.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/rechnung/berechnung.h"
#include "foundation/rechnung/fundbieg.h"
#include "foundation/rechnung/standnachweis.h"
#include "platform/gsu.h"
#include "report/ioliwrt.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::readFile;
using talp::test::TempDir;

LK kollektiv(double N, double Hx, double My) {
    LK lk;
    lk.Stuetzenlast = {N, Hx, 0.0, 0.0, My, 1.5, 1.5, 0.8};
    return lk;
}

// The single footing of the default input (3.0 x 3.0 x 0.8 m, column 40 x 40 cm in the middle,
// DIN 1045-1) with two collectives of the concrete group.
class Schub : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        SetComponentPath(dir.file("POS1").c_str());
        Set_CurOb_Basicname("POS1");
        SetzeStandardeingabe();
        SetPlattenUmriss(&Talp().Platte);
        Talp().Boden.Standsicherheit = 0;
        SetTalpLastaufbau(&TalpGruppenBelassen);  // the design loads are these collectives
        Talp().LastStahlbeton().Kollektive = {kollektiv(900.0, 0.0, 0.0), kollektiv(1200.0, 30.0, -150.0)};
        bew.ObenX = bew.ObenY = 2e-4;
        bew.UntenX = bew.UntenY = 8e-4;
        bew.DmObenX = bew.DmObenY = 0.01;
        bew.DmUntenX = bew.DmUntenY = 0.016;
    }
    void alsoReset() override { MsgSetMode(kMsgBox); }
    std::string schub(int n) {
        return talp::test::writtenBy([&](std::FILE* f) { EXPECT_EQ(_SchubInt(f, n, &bew, 20.0, 0.0), 0); });
    }
    PLATTENBEWEHRUNG bew;
    TempDir dir;
};

TEST_F(Schub, EachSectionGetsItsHeadingPlanViewAndTable) {
    Talp().Platte.Schubschnitte = {{1.5, 0.5, 0.0, 1}, {2.6, 1.5, 1.5707963267948966, 2}, {1.0, 1.0, 0.0, 3}};
    const std::string l = schub(2);
    const std::size_t h = l.find("Schubbemessung");
    ASSERT_NE(h, std::string::npos);
    const std::size_t x = l.find("x-Schnitt, bei y = 50.0 cm");
    const std::size_t y = l.find("y-Schnitt, bei x = 260.0 cm");
    ASSERT_NE(x, std::string::npos);
    ASSERT_NE(y, std::string::npos);
    EXPECT_LT(h, x);
    EXPECT_LT(x, y);
    // A section of any other kind is left out; each section has its plan and its table.
    EXPECT_EQ(l.find("bei x = 100.0"), std::string::npos);
    EXPECT_EQ(l.find("bei y = 100.0"), std::string::npos);
    std::size_t grafiken = 0, tabellen = 0;
    for (std::size_t k = l.find("#SHOWGRAFIC"); k != std::string::npos; k = l.find("#SHOWGRAFIC", k + 1)) ++grafiken;
    for (std::size_t k = l.find("Erforderliche Schubbewehrung im Schnitt"); k != std::string::npos;
         k = l.find("Erforderliche Schubbewehrung im Schnitt", k + 1))
        ++tabellen;
    EXPECT_EQ(grafiken, 2u);
    EXPECT_EQ(tabellen, 2u);
    // The section line is dashed with the heavier pen.
    EXPECT_NE(l.find(" 4 2\n 38 2 0.1 0.1 0\n"), std::string::npos);
}

TEST_F(Schub, NothingIsWrittenWithoutSectionsOrForAStripFootingWithOnlyYSections) {
    Talp().Platte.Schubschnitte.clear();
    EXPECT_EQ(schub(2), "");
    Talp().Param.Fundamenttyp = 1;
    Talp().Platte.Schubschnitte = {{0.5, 0.5, 1.5707963267948966, 2}};
    EXPECT_EQ(schub(2), "");
    // With an x-section the strip footing lists it and leaves its y-section out.
    Talp().Platte.Schubschnitte.push_back({0.5, 1.0, 0.0, 1});
    const std::string l = schub(2);
    EXPECT_NE(l.find("x-Schnitt, bei y = 100.0 cm"), std::string::npos);
    EXPECT_EQ(l.find("y-Schnitt"), std::string::npos);
}

TEST_F(Schub, ACollectiveWithoutEquilibriumIsReportedAndTheOthersAreDesigned) {
    Talp().LastStahlbeton().Kollektive = {kollektiv(900.0, 0.0, 0.0), kollektiv(-300.0, 0.0, 0.0)};
    MsgSetMode(kMsgKonsole);
    testing::internal::CaptureStdout();
    const std::string l = schub(2);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Bei der Berechnung der Schubbemessungsschnittgrößen (LK 2), kein Gleichgewicht in der "
                       "Bodenfuge"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("(LK 1)"), std::string::npos);
    EXPECT_NE(l.find("Erforderliche Schubbewehrung im Schnitt"), std::string::npos);
}

TEST_F(Schub, TheSectionRecordTakesTheBarsOfItsDirectionWithThePunchingBars) {
    bew.ZusatzX = 1e-4;
    bew.ZusatzY = 3e-4;
    bew.ObenY = 5e-4;
    bew.DmUntenY = 0.02;
    SCHUBSCHNITTE x, y;
    SchubschnittRichtung(1, bew, &x);
    SchubschnittRichtung(2, bew, &y);
    const PLATTE& p = Talp().Platte;
    EXPECT_DOUBLE_EQ(x.b, p.PlatteBx);
    EXPECT_DOUBLE_EQ(x.ao, p.RandYOben);
    EXPECT_DOUBLE_EQ(x.Aso, 5e-4);
    EXPECT_DOUBLE_EQ(x.Asu, 8e-4 + 3e-4);
    EXPECT_DOUBLE_EQ(x.dsu, 0.02);
    EXPECT_DOUBLE_EQ(y.b, p.PlatteBy);
    EXPECT_DOUBLE_EQ(y.au, p.RandXUnten);
    EXPECT_DOUBLE_EQ(y.Asu, 8e-4 + 1e-4);
    EXPECT_EQ(x.ProMeter, 0);
    Talp().Param.Fundamenttyp = 1;
    SchubschnittRichtung(1, bew, &x);
    EXPECT_EQ(x.ProMeter, 1);
    EXPECT_DOUBLE_EQ(x.b, 1.0);
}

// A strip's section is one metre of the strip: its bars are the 8 cm²/m of the bending design.
// The 3 cm² the punching check lays within the critical perimeter at a wall end or gap are an
// area there, not bars per metre along the strip (taken as 3 cm²/m they raised rho_l from
// 8/(100 d) to 11/(100 d) everywhere).
TEST_F(Schub, AStripsSectionPerMetreLeavesThePunchingBarsAtAWallEndAside) {
    bew.ZusatzX = 1e-4;
    bew.ZusatzY = 3e-4;
    Talp().Param.Fundamenttyp = 1;
    SCHUBSCHNITTE x;
    SchubschnittRichtung(1, bew, &x);
    EXPECT_EQ(x.ProMeter, 1);
    EXPECT_DOUBLE_EQ(x.Asu, 8e-4);
}

TEST_F(Schub, TheCalculationDesignsTheShearSectionsAfterThePlate) {
    Talp().Platte.Durchstanzen = 0;
    Talp().Platte.UnbewehrtPruefen = 0;
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    const std::string l = readFile(dir.file("POS1.ZAV"));
    const std::size_t b = l.find("Bemessung für Biegung");
    const std::size_t s = l.find("Schubbemessung");
    ASSERT_NE(s, std::string::npos);
    EXPECT_LT(b, s);
    EXPECT_NE(l.find("x-Schnitt, bei y = 50.0 cm"), std::string::npos);
    // Old code: no shear step.
    TalpCalcReset();
    SetTalpLastaufbau(&TalpGruppenBelassen);
    Talp().Param.NormBeton = 0;
    InitSTB_MATERIAL(&Talp().Platte.Material, 0);  // B 25, BSt 500 S
    TalpProgramm().Veraltet = 1;
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    EXPECT_EQ(readFile(dir.file("POS1.ZAV")).find("Schubbemessung"), std::string::npos);
}

struct TitelFall {
    int norm;
    int gruppe;
    const char* titel;
};

TEST(GruppenTitel, TheCheckGroupsAreNamedForTheEditionOfDin1054) {
    const TitelFall faelle[] = {
        {1, LAST_AUSMITTE_STAENDIG, "Zulässige Lage der Sohldruckresultierenden (GZ 2)"},
        {1, LAST_AUSMITTE_GESAMT, "Kippsicherheit (GZ 1A)"},
        {1, LAST_REGELFALL, "aufnehmbarer Sohldruck (GZ 2)"},
        {1, LAST_GRUNDBRUCH, "Grundbruch (GZ 1B)"},
        {1, LAST_GRUNDBRUCH2, "Grundbruch (GZ 2)"},
        {1, LAST_GLEITEN, "Gleiten (GZ 1B)"},
        {1, LAST_GLEITEN2, "Gleiten (GZ 2)"},
        {1, LAST_SETZUNG, "Setzung (GZ 2)"},
        {1, LAST_KOECHER, "Köcherbemessung"},
        {1, LAST_STAHLBETON, "Stahlbetonbemessung"},
        {0, LAST_AUSMITTE_STAENDIG, "Ausmitte unter ständiger Last"},
        {0, LAST_AUSMITTE_GESAMT, "Ausmitte unter Gesamtlast"},
        {0, LAST_REGELFALL, "Regelfallbemessung"},
        {0, LAST_GRUNDBRUCH, "Grundbruch"},
        {0, LAST_GRUNDBRUCH2, "Grundbruch"},
        {0, LAST_GLEITEN2, "Gleiten"},
        {0, LAST_SETZUNG, "Setzung"},
        {0, LAST_STAHLBETON, "Stahlbetonbemessung"},
    };
    ResetTalpDaten();
    for (const TitelFall& f : faelle) {
        Talp().Param.NormBoden = f.norm;
        SetLastTitel();
        _SetLastTitelNorm();
        EXPECT_EQ(Talp().Gruppen[f.gruppe].Titel, f.titel) << f.norm << " " << f.gruppe;
        EXPECT_EQ(Talp().Gruppen[LAST_STAHL].Titel, "Stahlnachweise");
    }
    ResetTalpDaten();
}

}  // namespace
