// Earth pressure checked by hand against DIN 4085 (Coulomb coefficients, mobilisation, passive
// figures, water, slopes and loads), the file round trips, and the areas of the diagrams.
#include "boden/erddruck.h"

#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "report/ioliplot.h"
#include "tests/support/testsupport.h"

class ErddruckTest : public talp::test::FreshState {};

TEST_F(ErddruckTest, CoefficientsOfTheWorkedCase) {
    EXPECT_NEAR(Erdd_KghEben(1, 0, 0, 0, 30), 1.0 / 3.0, 1e-12);
    EXPECT_NEAR(Erdd_KghEben(0, 0, 0, 0, 30), 3.0, 1e-12);
    EXPECT_NEAR(Erdd_KghEben(1, 0, 0, 20, 30), 0.279384, 1e-6);
    EXPECT_NEAR(Erdd_KghEben(1, 0, 20, 20, 30), 0.389226, 1e-6);
    EXPECT_NEAR(Erdd_KghEben(1, 0, 0, 35.0 * 2.0 / 3.0, 35), 0.224421, 1e-6);
    EXPECT_NEAR(Erdd_K0gh(0, 0, 0, 30), 0.5, 1e-12);
    EXPECT_NEAR(Erdd_K0gh(0, 0, 10, 30), 0.5, 1e-12);
    EXPECT_NEAR(Erdd_K0gh(0, 0, -10, 30), 0.571, 5e-4);
    EXPECT_NEAR(Erdd_Kch(1, 0, 1.0, 0, 0, 30, 30), 2.0 * std::cos(30 * 0.017453292519943295) / 1.5, 1e-12);
    double K, K0;
    EXPECT_NEAR(Erdd_Kgh(0, 1.0, 0, 0, -20, 30, 30, 0, &K, &K0), 5.17, 1e-12);
    EXPECT_NEAR(Erdd_Kgh(0, 1.0, 0, 0, -30, 30, 30, 0, &K, &K0), 5.56, 1e-12);
}

// Without wall friction the table method gives the plane passive coefficient, not an
// extrapolation beyond the table's rows.
TEST_F(ErddruckTest, TableWithoutWallFrictionIsThePlaneValue) {
    EXPECT_NEAR(Erdd_KpghTabelle(0.0, 30.0), 3.0, 1e-12);
    const double k10 = Erdd_KpghTabelle(-10.0, 30.0);
    EXPECT_GT(k10, 3.0);
    EXPECT_LT(k10, 5.17);
}

TEST_F(ErddruckTest, Mobilisation) {
    double K, K0;
    const double voll = Erdd_Kgh(0, 1.0, 0, 0, 0, 30, 99, 0, &K, &K0);
    EXPECT_NEAR(voll, 3.0, 1e-12);
    EXPECT_NEAR(Erdd_Kgh(0, 0.0, 0, 0, 0, 30, 99, 0, &K, &K0), 0.5, 1e-12);
    EXPECT_NEAR(Erdd_Kgh(0, 0.5, 0, 0, 0, 30, 99, 0, &K, &K0), 1.75, 1e-12);
}

TEST_F(ErddruckTest, SubstituteWidths) {
    Erdd_Arbeitswand().breite = 1.0;
    Erdd_Arbeitsprofil().verfahrenRaeumlich = 0;
    double bG, bC;
    Erdd_ErsatzbreitenRaeumlich(0, &bG, &bC, 2.0, 30.0);
    EXPECT_NEAR(bG, 1.6, 1e-12);
    EXPECT_NEAR(bC, 2.8, 1e-12);
}

namespace {

// Active earth pressure coefficient, horizontal part, of a vertical wall after Coulomb
// (DIN 4085, plane slip surface): K_agh = cos^2(phi) / [1 + sqrt(sin(phi + delta) sin(phi - beta) /
// (cos(delta) cos(beta)))]^2, worked here independently of the library. phi = 30, delta = 20:
// 0.279384; with a 20 degree slope 0.389226; phi = 35, delta = 2/3 phi: 0.224421.
double KaghCoulomb(double beta, double delta, double phi) {
    const double r = 0.017453292519943295;
    const double w = std::sqrt(std::sin((phi + delta) * r) * std::sin((phi - beta) * r) /
                               (std::cos(delta * r) * std::cos(beta * r)));
    const double c = std::cos(phi * r);
    return c * c / ((1.0 + w) * (1.0 + w));
}

ERDDR_PROFIL ZweiSchichten(double Kgh) {
    ERDDR_PROFIL p;
    Erdd_Init_ERDDR_PROFIL(&p, 0, 0, 2, nullptr);
    for (auto& s : p.Schichten) {
        s.dicke = 1.0;
        s.gamma = 18.0;
        s.gammaStrich = 8.0;
        s.phi = 30.0;
        s.Kgh = Kgh;
    }
    return p;
}
}  // namespace

TEST_F(ErddruckTest, TwoLayerPassiveFigure) {
    ERDDR_PROFIL p = ZweiSchichten(3.0);
    ERDDR_WAND w;
    Erdd_Init_ERDDR_WAND(&w, nullptr);
    w.zUnten = 2.0;
    std::vector<ERDDR_ORDINATE> o;
    ASSERT_EQ(Erdd_Egh(0, &p, &w, &o), 2);
    EXPECT_NEAR(o[0].w[ERDD_EH_O], 0.0, 1e-12);
    EXPECT_NEAR(o[0].w[ERDD_EH_U], 54.0, 1e-12);
    EXPECT_NEAR(o[1].w[ERDD_EH_O], 54.0, 1e-12);
    EXPECT_NEAR(o[1].w[ERDD_EH_U], 108.0, 1e-12);
    double Eh = 0, zs = 0;
    Erdd_DiagrammResultierende(&Eh, nullptr, nullptr, &zs, 2, o.data());
    EXPECT_NEAR(Eh, 108.0, 1e-9);
    EXPECT_NEAR(zs, 4.0 / 3.0, 1e-9);
    // Cut at the top of the pressure range.
    w.zOben = 0.5;
    ASSERT_EQ(Erdd_Egh(0, &p, &w, &o), 2);
    EXPECT_NEAR(o[0].w[ERDD_Z_OBEN], 0.5, 1e-12);
    EXPECT_NEAR(o[0].w[ERDD_EH_O], 27.0, 1e-12);
}

TEST_F(ErddruckTest, GroundwaterSplitsAndTheProfileReachesTheFoot) {
    ERDDR_PROFIL p = ZweiSchichten(3.0);
    p.zGW = 1.5;
    ERDDR_WAND w;
    w.zUnten = 3.0;
    std::vector<ERDDR_ORDINATE> o;
    ASSERT_EQ(Erdd_Egh(0, &p, &w, &o), 3);
    EXPECT_NEAR(o[1].w[ERDD_Z_UNTEN], 1.5, 1e-12);
    EXPECT_NEAR(o[2].w[ERDD_Z_UNTEN], 3.0, 1e-12);
    EXPECT_NEAR(o[2].w[ERDD_SIGMA_U], 18.0 * 1.5 + 8.0 * 1.5, 1e-12);
}

TEST_F(ErddruckTest, GivenCoefficientIsMobilised) {
    ERDDR_PROFIL p = ZweiSchichten(2.0);
    p.mobilisierung = 0.5;
    ERDDR_WAND w;
    w.zUnten = 2.0;
    std::vector<ERDDR_ORDINATE> o;
    Erdd_Egh(0, &p, &w, &o);
    EXPECT_NEAR(o[0].w[ERDD_KGH_CAL], 1.25, 1e-12);
}

TEST_F(ErddruckTest, PassiveWallFrictionRule) {
    ERDDR_PROFIL p = ZweiSchichten(-1.0);
    p.Schichten[0].regelDeltaPassiv = 1;
    p.Schichten[0].phi = 32.5;
    p.Schichten[1].regelDeltaPassiv = 1;
    p.phiGrenz = 99.0;
    ERDDR_WAND w;
    w.zUnten = 2.0;
    std::vector<ERDDR_ORDINATE> o;
    Erdd_Egh(0, &p, &w, &o);
    EXPECT_NEAR(o[0].w[ERDD_KGH], Erdd_KghEben(0, 0, 0, 27.5, 32.5), 1e-12);
    EXPECT_NEAR(o[1].w[ERDD_KGH], Erdd_KghEben(0, 0, 0, 27.5, 30.0), 1e-12);
}

TEST_F(ErddruckTest, SingleRecordResultant) {
    ERDDR_ORDINATE o;
    Erdd_Init_Ordinaten(1, &o);
    o.w[ERDD_Z_OBEN] = 1.0;
    o.w[ERDD_Z_UNTEN] = 2.0;
    o.w[ERDD_EH_U] = 60.0;
    double Eh = 0, zs = 0;
    Erdd_DiagrammResultierende(&Eh, nullptr, nullptr, &zs, 1, &o);
    EXPECT_NEAR(Eh, 30.0, 1e-12);
    EXPECT_NEAR(zs, 1.0 + 2.0 / 3.0, 1e-12);
    o.w[ERDD_EH_U] = 0.0;
    zs = 0;
    Erdd_DiagrammResultierende(&Eh, nullptr, nullptr, &zs, 1, &o);
    EXPECT_EQ(zs, 0.0);
}

TEST_F(ErddruckTest, ProfileLifeCycle) {
    ERDDR_PROFIL p;
    Erdd_Init_ERDDR_PROFIL(&p, 0, 0, 1, nullptr);
    EXPECT_TRUE(p.Lasten.empty());
    p.Schichten[0].dicke = 3.0;
    p.Schichten[0].nTeilschichten = 3;
    Erdd_Copy_ERDDR_PROFIL(&p, &p);  // a copy into itself keeps the data
    ASSERT_EQ(p.Schichten.size(), 1u);
    EXPECT_EQ(p.Schichten[0].dicke, 3.0);
    Erdd_Copy_ERDDR_PROFIL(&Erdd_Arbeitsprofil(), &p);
    SchichtenDiskretisieren();
    ASSERT_EQ(Erdd_Arbeitsprofil().nSchichten, 3);
    EXPECT_EQ(Erdd_Arbeitsprofil().Schichten[2].dicke, 1.0);
    EXPECT_EQ(Erdd_Arbeitsprofil().Schichten[2].nTeilschichten, 1);
    Erdd_Arbeitsprofil().Schichten[1].nTeilschichten = 0;
    SchichtenDiskretisieren();
    EXPECT_EQ(Erdd_Arbeitsprofil().nSchichten, 2);
}

#include "base/iversdat.h"
#include "tests/support/testsupport.h"

namespace {

std::string Schreibe(const ERDDR_PROFIL& p, const ERDDR_WAND& w) {
    std::FILE* f = std::tmpfile();
    if (!f) return {};
    EXPECT_EQ(Schreib_ERDDR_PROFIL(f, &p, &w), 0);
    std::rewind(f);
    std::string t;
    char buf[4096];
    std::size_t k;
    while ((k = std::fread(buf, 1, sizeof buf, f)) > 0) t.append(buf, k);
    std::fclose(f);
    return t;
}

int Lies(const std::string& text, ERDDR_PROFIL* p, ERDDR_WAND* w) {
    std::FILE* f = std::tmpfile();
    if (!f) return -1;
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    const int r = Lies_ERDDR_PROFIL(f, p, w, nullptr);
    std::fclose(f);
    ResetDatenDatei();
    return r;
}

}  // namespace

TEST_F(ErddruckTest, FileRoundTrip) {
    ERDDR_PROFIL p;
    Erdd_Init_ERDDR_PROFIL(&p, 1, 1, 2, nullptr);
    p.Lasten[0].w[5] = 12.5;
    p.Gelaende[0].hoeheBoeschung = 1.5;
    p.Schichten[1].phi = 32.5;
    p.Schichten[1].nTeilschichten = 3;
    p.zGW = 2.25;
    ERDDR_WAND w;
    w.breite = 0.8;
    const std::string text = Schreibe(p, w);
    ResetDatenDatei();
    EXPECT_NE(text.find("1.250000e+001"), std::string::npos);
    ERDDR_PROFIL q;
    ERDDR_WAND v;
    ASSERT_EQ(Lies(text, &q, &v), 0);
    ASSERT_EQ(q.nSchichten, 2);
    EXPECT_EQ(q.Lasten[0].w[5], 12.5);
    EXPECT_EQ(q.Gelaende[0].hoeheBoeschung, 1.5);
    EXPECT_EQ(q.Schichten[1].phi, 32.5);
    EXPECT_EQ(q.Schichten[1].nTeilschichten, 3);
    EXPECT_EQ(q.zGW, 2.25);
    EXPECT_EQ(v.breite, 0.8);
    EXPECT_EQ(Schreibe(q, v), text);
    ResetDatenDatei();
}

TEST_F(ErddruckTest, OldFileGetsTheDefaultsOfLaterFields) {
    // Version 1.12: a layer without regelDeltaPassiv, K0gh and nTeilschichten; a profile without
    // the cohesion factors, verfahrenKpch, verfahrenRaeumlich, schalterVerteilung; a wall
    // without reserve fields and widths.
    const std::string text =
        " 1.120000  # Datenversionsnummer\n 0 \n 0 \n 1 "
        " 2.0e+000 3.0e+001 2.0e+001 1.0e+001 0.0e+000 -1.0e+000 6.6e-001 6.6e-001 0.0e+000 -1.0e+000 -1.0e+000\n"
        " 0.0e+000 0.0e+000\n 1.0e+002 0 1.0e+000 -1.0e+000 0.0e+000 0.0e+000 1.0e+000 3.0e+001 0\n"
        " 0.0e+000 5.0e+000\n";
    ERDDR_PROFIL q;
    ERDDR_WAND v;
    ASSERT_EQ(Lies(text, &q, &v), 0);
    ASSERT_EQ(q.nSchichten, 1);
    EXPECT_EQ(q.Schichten[0].K0gh, -1.0);
    EXPECT_EQ(q.Schichten[0].regelDeltaPassiv, 0);
    EXPECT_EQ(q.Schichten[0].nTeilschichten, 1);
    EXPECT_EQ(q.faktorKohaesionPassiv, 1.0);
    EXPECT_EQ(q.verfahrenKpch, 0);
    EXPECT_EQ(q.verfahrenRaeumlich, 2);
    EXPECT_EQ(q.schalterVerteilung, 1);
    EXPECT_EQ(v.zUnten, 5.0);
    EXPECT_EQ(v.breite, -1.0);
    EXPECT_EQ(v.breite2, -1.0);
}

// A bad count or a broken field is a failure, not a silently half-read profile.
TEST_F(ErddruckTest, BrokenFilesAreRefused) {
    ERDDR_PROFIL p;
    Erdd_Init_ERDDR_PROFIL(&p, 0, 0, 1, nullptr);
    ERDDR_WAND w;
    const std::string gut = Schreibe(p, w);
    ResetDatenDatei();
    ERDDR_PROFIL q;
    ERDDR_WAND v;
    std::string neuer = gut;
    neuer.replace(neuer.find("1.220000"), 8, "1.300000");
    EXPECT_EQ(Lies(neuer, &q, &v), 1);
    EXPECT_EQ(Lies(" 1.220000  # Datenversionsnummer\n -5 \n", &q, &v), 1);
    EXPECT_EQ(Lies(" 1.220000  # Datenversionsnummer\n 0 \n 0 \n 1 2.0e+000 x\n", &q, &v), 1);
    EXPECT_EQ(q.nSchichten, 0);
    EXPECT_TRUE(q.Schichten.empty());
}

// A layer split into more sublayers than any profile holds (the reader's bound of 100000, the same
// as for the counts) is a broken file: with a narrow wall every sublayer became a layer of the
// working profile, 2·10^9 of them.
TEST_F(ErddruckTest, AnAbsurdSublayerCountIsRefused) {
    ERDDR_PROFIL p;
    Erdd_Init_ERDDR_PROFIL(&p, 0, 0, 1, nullptr);
    ERDDR_WAND w;
    w.breite = 0.5;
    for (const auto& [n, ergebnis] : {std::pair{100000, 0}, std::pair{2000000000, 1}}) {
        p.Schichten[0].nTeilschichten = n;
        const std::string text = Schreibe(p, w);
        ResetDatenDatei();
        ERDDR_PROFIL q;
        ERDDR_WAND v;
        EXPECT_EQ(Lies(text, &q, &v), ergebnis) << n;
        EXPECT_EQ(q.nSchichten, 1 - ergebnis) << n;
        ResetDatenDatei();
    }
}

TEST_F(ErddruckTest, ActiveMinusPassiveSplitsAtTheZeroCrossing) {
    ERDDR_ORDINATE a, p;
    Erdd_Init_Ordinaten(1, &a);
    Erdd_Init_Ordinaten(1, &p);
    a.w[ERDD_Z_UNTEN] = 4.0;
    a.w[ERDD_EH_U] = 20.0;
    p.w[ERDD_Z_OBEN] = 2.0;
    p.w[ERDD_Z_UNTEN] = 4.0;
    p.w[ERDD_EH_U] = 30.0;
    std::vector<ERDDR_ORDINATE> r;
    ASSERT_EQ(Erdd_ResAktiv(1, &a, 1, &p, &r), 3);
    const double erwartet[3][4] = {{0, 2, 0, 10}, {2, 3, 10, 0}, {3, 4, 0, -10}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(r[i].w[ERDD_Z_OBEN], erwartet[i][0], 1e-12) << i;
        EXPECT_NEAR(r[i].w[ERDD_Z_UNTEN], erwartet[i][1], 1e-12) << i;
        EXPECT_NEAR(r[i].w[ERDD_EH_O], erwartet[i][2], 1e-12) << i;
        EXPECT_NEAR(r[i].w[ERDD_EH_U], erwartet[i][3], 1e-12) << i;
    }
    EXPECT_NEAR(r[0].w[ERDD_ZRES], 4.0 / 3.0, 1e-12);
    double o = 0, u = 0;
    Erdd_EhInTiefe(3, r.data(), 2.5, &o, &u);
    EXPECT_NEAR(o, 5.0, 1e-12);
    EXPECT_NEAR(u, 5.0, 1e-12);
}

TEST_F(ErddruckTest, WaterPressureOrdinates) {
    ERDDR_PROFIL p;
    Erdd_Init_ERDDR_PROFIL(&p, 0, 0, 2, nullptr);
    p.Schichten[0].dicke = 2.0;
    p.Schichten[1].dicke = 3.0;
    const double bereich[2] = {0.0, 5.0};
    std::vector<ERDDR_ORDINATE> o;
    // Water behind the wall from 1 m, in front from 3 m, 10 kN/m³ each.
    ASSERT_EQ(Erdd_Ewh(&p, bereich, 1.0, 3.0, 10.0, 10.0, &o), 3);
    EXPECT_NEAR(o[0].w[ERDD_EHW_O], 0.0, 1e-12);
    EXPECT_NEAR(o[0].w[ERDD_EHW_U], 10.0, 1e-12);
    EXPECT_NEAR(o[1].w[ERDD_EHW_U], 20.0, 1e-12);
    EXPECT_NEAR(o[2].w[ERDD_EHW_U], 20.0, 1e-12);
}

namespace {
void Arbeitsprofil(std::vector<double> dicken, int nGelaende = 0) {
    ERDDR_PROFIL p;
    Erdd_Init_ERDDR_PROFIL(&p, 0, nGelaende, static_cast<int>(dicken.size()), nullptr);
    for (std::size_t i = 0; i < dicken.size(); ++i) p.Schichten[i].dicke = dicken[i];
    Erdd_Copy_ERDDR_PROFIL(&Erdd_Arbeitsprofil(), &p);
}
}  // namespace

TEST_F(ErddruckTest, TerrainPointAndLayerSplit) {
    Arbeitsprofil({4.0}, 1);
    Erdd_Arbeitsprofil().Gelaende[0].laengeEben = 3.0;
    double x, z;
    Erdd_GelaendePunkt(0, &x, &z);
    EXPECT_EQ(x, 3.0);
    EXPECT_EQ(z, 0.0);
    Erdd_SchichtTeilen(0, 4.0);
    EXPECT_EQ(Erdd_Arbeitsprofil().nSchichten, 1);
    Erdd_SchichtTeilen(0, 1.5);
    ASSERT_EQ(Erdd_Arbeitsprofil().nSchichten, 2);
    EXPECT_EQ(Erdd_Arbeitsprofil().Schichten[0].dicke, 1.5);
    EXPECT_EQ(Erdd_Arbeitsprofil().Schichten[1].dicke, 2.5);
}

TEST_F(ErddruckTest, InfluenceLinesFromAPoint) {
    Arbeitsprofil({5.0});
    double f = 7.0;
    EXPECT_NEAR(Erdd_PhiLinieTiefe(1, 0, &f, 2.0, 0.0), 2.0 * std::tan(30.0 * 0.017453292519943295), 1e-9);
    EXPECT_EQ(f, 0.0);
    EXPECT_EQ(Erdd_PhiLinieTiefe(1, -1, &f, 2.0, 7.0), ERDD_KEINE_TIEFE);
    EXPECT_LT(Erdd_GleitlinieTiefe(1, 0, 2.0, 0.0), 5.0);
}

// More terrain sections than layers: the sliding line from the outer terrain reads no layer
// beyond the profile.
TEST_F(ErddruckTest, SlidingLineFromTerrainWithMoreSectionsThanLayers) {
    Arbeitsprofil({20.0}, 3);
    for (auto& g : Erdd_Arbeitsprofil().Gelaende) {
        g.laengeEben = 1.0;
        g.laengeBoeschung = 1.0;
        g.hoeheBoeschung = 0.5;
    }
    const double t = Erdd_GleitlinieTiefe(1, 3, 6.0, -1.5);
    EXPECT_GT(t, 0.0);
    EXPECT_LT(t, 20.0);
}

TEST_F(ErddruckTest, LoadOrdinatesFollowTheLayers) {
    Arbeitsprofil({5.0});
    Erdd_Arbeitswand().zUnten = 10.0;
    std::vector<ERDDR_ORDINATE> o;
    ASSERT_EQ(Erdd_LastOrdinaten(1, 1, 0, 1.0, 3.0, 10.0, 10.0, 0.0, 0, 0, 0, 0, &o), 1);
    EXPECT_EQ(o[0].w[ERDD_Z_OBEN], 1.0);
    EXPECT_EQ(o[0].w[ERDD_Z_UNTEN], 3.0);
    Arbeitsprofil({2.0, 3.0});
    Erdd_Arbeitsprofil().Schichten[1].phi = 35.0;
    o.clear();
    ASSERT_EQ(Erdd_LastOrdinaten(1, 1, 0, 1.0, 3.0, 10.0, 10.0, 0.0, 0, 0, 0, 0, &o), 2);
    EXPECT_EQ(o[0].w[ERDD_Z_UNTEN], 2.0);
    EXPECT_GT(o[0].w[13], o[1].w[13]);
    // The foot of the wall is tested at the top of each layer only.
    Arbeitsprofil({5.0});
    Erdd_Arbeitswand().zUnten = 2.0;
    o.clear();
    ASSERT_EQ(Erdd_LastOrdinaten(1, 1, 0, 1.0, 3.0, 10.0, 10.0, 0.0, 0, 0, 0, 0, &o), 1);
    EXPECT_EQ(o[0].w[ERDD_Z_UNTEN], 3.0);
}

TEST_F(ErddruckTest, InfluenceDepthOfATerrainSection) {
    Arbeitsprofil({5.0}, 1);
    Erdd_Arbeitswand().zUnten = 10.0;
    Erdd_Arbeitsprofil().Gelaende[0].laengeEben = 2.0;
    EXPECT_NEAR(Erdd_GelaendeEinflussTiefe(0, 20.0), 2.0 * std::tan(20.0 * 0.017453292519943295), 1e-9);
    Erdd_Arbeitswand().zUnten = 0.5;
    EXPECT_EQ(Erdd_GelaendeEinflussTiefe(0, 20.0), 1000.0);
}

TEST_F(ErddruckTest, SuperpositionOfFigures) {
    ERDDR_ORDINATE a, b;
    Erdd_Init_Ordinaten(1, &a);
    Erdd_Init_Ordinaten(1, &b);
    a.w[ERDD_Z_UNTEN] = 4.0;
    a.w[ERDD_EH_U] = 20.0;
    b.w[ERDD_Z_OBEN] = 2.0;
    b.w[ERDD_Z_UNTEN] = 4.0;
    b.w[ERDD_EH_O] = 5.0;
    b.w[ERDD_EH_U] = 5.0;
    const ERDDR_ORDINATE* fig[2] = {&a, &b};
    int anz[2] = {1, 1};
    std::vector<ERDDR_ORDINATE> r;
    ASSERT_EQ(Erdd_Ueberlagerung(0, nullptr, nullptr, 2, fig, anz, &r), 2);
    EXPECT_NEAR(r[0].w[ERDD_EH_U], 10.0, 1e-12);
    EXPECT_NEAR(r[1].w[ERDD_EH_O], 15.0, 1e-12);
    EXPECT_NEAR(r[1].w[ERDD_EH_U], 25.0, 1e-12);
}

TEST_F(ErddruckTest, NarrowElementWithASecondWidth) {
    ERDDR_PROFIL p = ZweiSchichten(-1.0);
    p.phiGrenz = 99.0;
    ERDDR_WAND w;
    w.zUnten = 2.0;
    w.breite = 0.5;
    w.breite2 = 0.5;
    std::vector<ERDDR_ORDINATE> o;
    ASSERT_EQ(Erdd_Egh(0, &p, &w, &o), 2);
    // Per metre of wall the passive pressure is at most the plane pressure over both widths.
    const double Kd = Erdd_KghEben(0, 0, 0, 20, 30), K0 = Erdd_KghEben(0, 0, 0, 0, 30);
    const double eben = (Kd * 36.0 * 0.5 + K0 * 36.0 * 0.5) / 1.0;
    EXPECT_LE(o[1].w[ERDD_EH_U], eben + 1e-9);
    EXPECT_GT(o[1].w[ERDD_EH_U], 0.0);
    EXPECT_GT(o[1].w[26], 0.5);
}

namespace {
constexpr double kRad = 0.017453292519943295;

// One terrain section: level for laengeEben, then a slope of 20 degrees rising by h with raised
// soil of unit weight 20.
ERDDR_PROFIL Boeschung(std::vector<double> dicken, double laengeEben, double h, double betaGrad) {
    ERDDR_PROFIL p;
    Erdd_Init_ERDDR_PROFIL(&p, 0, 1, static_cast<int>(dicken.size()), nullptr);
    for (std::size_t i = 0; i < dicken.size(); ++i) p.Schichten[i].dicke = dicken[i];
    ERDDR_GELAENDE& g = p.Gelaende[0];
    g.laengeEben = laengeEben;
    g.hoeheBoeschung = h;
    g.laengeBoeschung = h / std::tan(betaGrad * kRad);
    g.gammaAuflast = 20.0;
    return p;
}

ERDDR_WAND Wand(double zUnten) {
    ERDDR_WAND w;
    Erdd_Init_ERDDR_WAND(&w, nullptr);
    w.zUnten = zUnten;
    return w;
}
}  // namespace

// Active side, one layer (gamma 20, phi 30, delta 20) behind a slope of 20 degrees that starts
// 1 m from the wall and rises by 1 m.  Above the influence of the slope the figure of level
// terrain, then the sloped-terrain figure shifted to start at the slope foot's influence depth,
// below its meeting with the raised terrain's line the level figure with the surcharge 20.
TEST_F(ErddruckTest, ActiveFigureBehindASlope) {
    const ERDDR_PROFIL p = Boeschung({10.0}, 1.0, 1.0, 20.0);
    const ERDDR_WAND w = Wand(10.0);
    std::vector<ERDDR_ORDINATE> o;
    ASSERT_EQ(Erdd_Egh(1, &p, &w, &o), 3);

    const double K = KaghCoulomb(0, 20, 30), Kb = KaghCoulomb(20, 20, 30);
    const double zS = std::tan(20.0 * kRad);  // influence line from the slope foot at 20 degrees
    const double z1 = Kb * zS / (Kb - K);     // K*20z = Kb*20(z - zS)
    const double z2 = (K * 20.0 + Kb * 20.0 * zS) / (20.0 * (Kb - K));  // Kb*20(z - zS) = K(20 + 20z)
    EXPECT_NEAR(o[0].w[ERDD_Z_UNTEN], z1, 1e-9);
    EXPECT_NEAR(o[1].w[ERDD_Z_OBEN], z1, 1e-9);
    EXPECT_NEAR(o[1].w[ERDD_Z_UNTEN], z2, 1e-9);
    EXPECT_NEAR(o[2].w[ERDD_Z_UNTEN], 10.0, 1e-12);

    EXPECT_NEAR(o[0].w[ERDD_EH_U], K * 20.0 * z1, 1e-9);
    EXPECT_NEAR(o[1].w[ERDD_EH_O], K * 20.0 * z1, 1e-9);  // no jump where the slope takes over
    EXPECT_NEAR(o[1].w[ERDD_KGH_CAL], Kb, 1e-12);
    EXPECT_NEAR(o[1].w[ERDD_EH_U], Kb * 20.0 * (z2 - zS), 1e-9);
    EXPECT_NEAR(o[2].w[ERDD_EH_O], Kb * 20.0 * (z2 - zS), 1e-9);
    EXPECT_NEAR(o[2].w[ERDD_EH_U], K * (20.0 + 200.0), 1e-9);
    // The soil-weight stress runs on unchanged; the calculation stress carries the offsets.
    EXPECT_NEAR(o[2].w[ERDD_SIGMA_U], 200.0, 1e-9);
    EXPECT_NEAR(o[2].w[ERDD_SIGMACAL_U], 220.0, 1e-9);
    EXPECT_NEAR(o[1].w[ERDD_SIGMACAL_O], 20.0 * (z1 - zS), 1e-9);
    EXPECT_NEAR(o[1].w[ERDD_EV_O], o[1].w[ERDD_EH_O] * std::tan(20.0 * kRad), 1e-9);
}

// A slope starting at the wall: the figure is the one of sloped terrain from the top down to the
// depth where the raised terrain's line takes over.
TEST_F(ErddruckTest, SlopeAtTheWallGivesTheSlopedTerrainCoefficient) {
    const ERDDR_PROFIL p = Boeschung({10.0}, 0.0, 1.0, 20.0);
    const ERDDR_WAND w = Wand(10.0);
    std::vector<ERDDR_ORDINATE> o;
    ASSERT_EQ(Erdd_Egh(1, &p, &w, &o), 2);
    const double K = KaghCoulomb(0, 20, 30), Kb = KaghCoulomb(20, 20, 30);
    const double z2 = K / (Kb - K);
    EXPECT_NEAR(o[0].w[ERDD_Z_OBEN], 0.0, 1e-12);
    EXPECT_NEAR(o[0].w[ERDD_Z_UNTEN], z2, 1e-9);
    EXPECT_NEAR(o[0].w[ERDD_EH_U], Kb * 20.0 * z2, 1e-9);
    EXPECT_NEAR(o[1].w[ERDD_EH_U], K * 220.0, 1e-9);
}

// A layer wholly below the slope's influence carries the raised soil as surcharge with its own
// coefficient; groundwater inside the split layer stays with the lower part.
TEST_F(ErddruckTest, LayerBelowTheSlopeCarriesTheRaisedSoil) {
    ERDDR_PROFIL p = Boeschung({5.0, 5.0}, 1.0, 1.0, 20.0);
    p.Schichten[1].phi = 35.0;
    p.zGW = 4.0;
    const ERDDR_WAND w = Wand(10.0);
    std::vector<ERDDR_ORDINATE> o;
    ASSERT_EQ(Erdd_Egh(1, &p, &w, &o), 5);
    const double K = KaghCoulomb(0, 20, 30), Kb = KaghCoulomb(20, 20, 30);
    const double zS = std::tan(20.0 * kRad);
    const double z2 = (K * 20.0 + Kb * 20.0 * zS) / (20.0 * (Kb - K));
    ASSERT_LT(z2, 4.0);
    EXPECT_NEAR(o[2].w[ERDD_Z_OBEN], z2, 1e-9);
    EXPECT_NEAR(o[2].w[ERDD_Z_UNTEN], 4.0, 1e-9);
    EXPECT_NEAR(o[3].w[ERDD_SIGMA_U], 80.0 + 10.0, 1e-9);  // gamma' = 10 below the water
    const double K2 = KaghCoulomb(0, 35.0 * 2.0 / 3.0, 35);
    EXPECT_NEAR(o[4].w[ERDD_Z_OBEN], 5.0, 1e-12);
    EXPECT_NEAR(o[4].w[ERDD_KGH_CAL], K2, 1e-12);
    EXPECT_NEAR(o[4].w[ERDD_EH_O], K2 * (20.0 + 90.0), 1e-9);
    EXPECT_NEAR(o[4].w[ERDD_EH_U], K2 * (20.0 + 140.0), 1e-9);
}

// A section whose slope is below 0.001 degrees counts as level terrain: neither slope nor raised
// soil; from 0.001 degrees on the raised soil acts below the slope's influence.
TEST_F(ErddruckTest, NearlyLevelSectionIsIgnored) {
    struct Fall {
        double beta;
        bool wirkt;
    };
    for (const Fall& f : {Fall{0.0009, false}, Fall{0.0011, true}}) {
        SCOPED_TRACE(f.beta);
        ERDDR_PROFIL p = Boeschung({10.0}, 0.0, 1.0, f.beta);
        p.Gelaende[0].gammaAuflast = 20.0;
        const ERDDR_WAND w = Wand(10.0);
        std::vector<ERDDR_ORDINATE> o;
        const int n = Erdd_Egh(1, &p, &w, &o);
        ASSERT_GE(n, 1);
        const double K = KaghCoulomb(0, 20, 30);
        EXPECT_NEAR(o.back().w[ERDD_EH_U], K * (200.0 + (f.wirkt ? 20.0 : 0.0)), 1e-6);
        if (!f.wirkt) {
            EXPECT_EQ(n, 1);
        }
    }
}

TEST_F(ErddruckTest, SlopeFactorOfATerrainSection) {
    struct Fall {
        double beta, phi, s;
    };
    for (const Fall& f : {Fall{20.0, 30.0, 1.0}, Fall{40.0, 30.0, std::tan(40 * kRad) / std::tan(30 * kRad)},
                          Fall{-20.0, 30.0, std::tan(30 * kRad) / std::tan(20 * kRad)}}) {
        SCOPED_TRACE(f.beta);
        Arbeitsprofil({2.0, 3.0}, 1);
        for (auto& l : Erdd_Arbeitsprofil().Schichten) l.phi = f.phi;
        double sigmaS = 0.0;
        std::vector<double> s, k1, k2;
        Erdd_GelaendeAbschnitt(1, 0, &sigmaS, f.beta, 1.5, &s, &k1, &k2);
        ASSERT_EQ(s.size(), 2u);
        EXPECT_NEAR(s[0], f.s, 1e-12);
        EXPECT_NEAR(sigmaS, -1.5 * 20.0, 1e-12);
    }
}

namespace {
// One layer of 10 m (gamma 20, phi 30, active wall friction 20) with one load at the level of the
// wall's top.
ERDDR_PROFIL MitLast(double xA, double xB, double b, double winkel) {
    ERDDR_PROFIL p;
    Erdd_Init_ERDDR_PROFIL(&p, 1, 0, 1, nullptr);
    p.Schichten[0].dicke = 10.0;
    ERDDR_LAST& l = p.Lasten[0];
    l.xA = xA;
    l.xB = xB;
    l.b = b;
    l.winkel = winkel;
    l.w[3] = 10.0;
    return p;
}
}  // namespace

// A surcharge from 2 m outwards: nothing above the friction-angle line from its edge, full K*p
// below the sliding line, linear between.
TEST_F(ErddruckTest, SurchargeFromADistance) {
    const ERDDR_PROFIL p = MitLast(2.0, -1.0, -1.0, 45.0);
    const ERDDR_WAND w = Wand(10.0);
    std::vector<ERDDR_ORDINATE> o;
    ASSERT_EQ(Erdd_Elh(1, 0, &p, &w, &o), 2);
    const double K = KaghCoulomb(0, 20, 30);
    const double zPhi = 2.0 * std::tan(30.0 * kRad);
    const double zTheta = 2.0 * std::tan(Erdd_Gleitwinkel(1, 0, 0, 20, 30) * kRad);
    EXPECT_NEAR(o[0].w[ERDD_Z_OBEN], zPhi, 1e-9);
    EXPECT_NEAR(o[0].w[ERDD_EH_O], 0.0, 1e-9);
    EXPECT_NEAR(o[0].w[ERDD_Z_UNTEN], zTheta, 1e-9);
    EXPECT_NEAR(o[0].w[ERDD_EH_U], 10.0 * K, 1e-9);
    EXPECT_NEAR(o[1].w[ERDD_EH_O], 10.0 * K, 1e-9);
    EXPECT_NEAR(o[1].w[ERDD_Z_UNTEN], 10.0, 1e-12);
    EXPECT_NEAR(o[1].w[ERDD_ZRES], (zTheta + 10.0) / 2.0, 1e-9);
    EXPECT_EQ(Erdd_Elh(1, 1, &p, &w, &o), 0);
}

// A strip of loads from 2 m to 4 m: the force is K*p times the strip's width over the wall between
// the two pairs of lines; given a length b the intensity is spread at 30 to 45 degrees.
TEST_F(ErddruckTest, StripLoadForceAndSpreading) {
    const ERDDR_WAND w = Wand(10.0);
    const double K = KaghCoulomb(0, 20, 30);
    const double tt = std::tan(Erdd_Gleitwinkel(1, 0, 0, 20, 30) * kRad);
    const double voll = K * 10.0 * 2.0 * (std::tan(30.0 * kRad) + tt) / 2.0;
    struct Fall {
        double b, winkel, faktor;
    };
    for (const Fall& f : {Fall{-1.0, 45.0, 1.0}, Fall{3.0, 60.0, 3.0 / (3.0 + 8.0)},
                          Fall{3.0, 20.0, 3.0 / (3.0 + 8.0 * std::tan(30.0 * kRad))},
                          Fall{3.0, 40.0, 3.0 / (3.0 + 8.0 * std::tan(40.0 * kRad))}}) {
        SCOPED_TRACE(f.winkel);
        const ERDDR_PROFIL p = MitLast(2.0, 4.0, f.b, f.winkel);
        std::vector<ERDDR_ORDINATE> o;
        const int n = Erdd_Elh(1, 0, &p, &w, &o);
        ASSERT_EQ(n, 3);
        double Eh = 0, Ev = 0, xv = 0, zs = 0;
        Erdd_DiagrammResultierende(&Eh, &Ev, &xv, &zs, n, o.data());
        EXPECT_NEAR(Eh, voll * f.faktor, 1e-9);
        EXPECT_NEAR(o.back().w[ERDD_Z_UNTEN], 4.0 * tt, 1e-9);
        EXPECT_NEAR(o.back().w[ERDD_EH_U], 0.0, 1e-9);
    }
}

namespace {

struct Satz {
    double zOben, zUnten, wertOben, wertUnten;
    double zweiterOben = 0.0, zweiterUnten = 0.0;  // the second curve (vertical pair)
};

struct FlaechenFall {
    const char* name;
    std::vector<Satz> saetze;
    int art;
    int farbmodus;
    double wertebereich, zOben, zUnten;
    std::vector<std::string> texte;  // labels in the order written
    std::vector<int> flaechen;       // point counts of the filled polygons
    std::vector<double> punkteVon;   // x, y of the filled polygon number nr (unchecked when empty)
    std::size_t nr = 0;
};

// The labels and filled polygons of one side (side 1, axis at x = 0, unit scales) as written.
struct Aufzeichnung {
    std::vector<std::string> texte;
    std::vector<std::vector<double>> flaechen;
};

Aufzeichnung Zeichne(const FlaechenFall& c) {
    constexpr double kKein = -1e100;
    std::vector<ERDDR_ORDINATE> o(c.saetze.size());
    for (std::size_t i = 0; i < o.size(); ++i) {
        o[i].w[ERDD_Z_OBEN] = c.saetze[i].zOben;
        o[i].w[ERDD_Z_UNTEN] = c.saetze[i].zUnten;
        o[i].w[ERDD_EH_O] = c.saetze[i].wertOben;
        o[i].w[ERDD_EH_U] = c.saetze[i].wertUnten;
        o[i].w[ERDD_EV_O] = c.saetze[i].zweiterOben;
        o[i].w[ERDD_EV_U] = c.saetze[i].zweiterUnten;
    }
    ZavGrafikReset();
    talp::test::MemoryFile liste;
    EXPECT_EQ(ZavGrafikAnfang(liste.f(), -20, -10, 20, 0, 1, 1, 0, nullptr), 0);
    _Erdd_Zav_Diagramm_Flaeche(static_cast<int>(o.size()), o.data(), -1, 1.0, -1, c.farbmodus, kKein, c.art, 0, 1, 0.0,
                               c.wertebereich, 1.0, 0.2, 1.0, 1.0, &c.zOben, &c.zUnten);
    ZavGrafikReset();
    Aufzeichnung a;
    std::istringstream zeilen(liste.text());
    for (std::string z; std::getline(zeilen, z);) {
        const auto auf = z.find('\xAE'), zu = z.find('\xAF');
        if ((z.rfind(" 9 ", 0) == 0 || z.rfind(" 10 ", 0) == 0) && auf != std::string::npos &&
            zu != std::string::npos) {
            a.texte.push_back(z.substr(auf + 1, zu - auf - 1));
        } else if (z.rfind(" 18 ", 0) == 0) {
            std::istringstream s(z.substr(4));
            int n = 0;
            s >> n;
            std::vector<double> p(static_cast<std::size_t>(2 * n));
            for (double& v : p) s >> v;
            a.flaechen.push_back(p);
        }
    }
    return a;
}

// The case's name stands for it in test listings.
void PrintTo(const FlaechenFall& f, std::ostream* os) { *os << f.name; }

class DiagrammFlaeche : public ::testing::TestWithParam<FlaechenFall> {};

TEST_P(DiagrammFlaeche, LabelsAndAreas) {
    const FlaechenFall& c = GetParam();
    const Aufzeichnung a = Zeichne(c);
    EXPECT_EQ(a.texte, c.texte);
    std::vector<int> punkte;
    for (const auto& f : a.flaechen) punkte.push_back(static_cast<int>(f.size() / 2));
    EXPECT_EQ(punkte, c.flaechen);
    if (!c.punkteVon.empty()) {
        ASSERT_LT(c.nr, a.flaechen.size());
        ASSERT_EQ(a.flaechen[c.nr].size(), c.punkteVon.size());
        for (std::size_t i = 0; i < c.punkteVon.size(); ++i)
            EXPECT_NEAR(a.flaechen[c.nr][i], c.punkteVon[i], 1e-6) << i;
    }
}

constexpr double kOhne = -1e100;

INSTANTIATE_TEST_SUITE_P(
    Faelle, DiagrammFlaeche,
    ::testing::Values(
        // Only zig-zag markers: three along the metre and one at its bottom.
        FlaechenFall{"OhneWert", {{0, 1, kOhne, kOhne}}, 0, 0, 10, 0, 5, {}, {7, 7, 7, 7}, {}},
        // Split at the zero crossing into two triangles of opposite sign.
        FlaechenFall{
            "Vorzeichenwechsel", {{0, 2, 10, -10}}, 1, 0, 10, 0, 5, {"10.0", "-10.0"}, {3, 3}, {0, 0, 10, 0, 0, -1}},
        // Clipped at the upper depth: the area starts with the value interpolated there.
        FlaechenFall{
            "ObenGeschnitten", {{0, 2, 0, 20}}, 1, 0, 20, 1, 5, {"10.0", "20.0"}, {4}, {0, -1, 10, -1, 20, -2, 0, -2}},
        // The largest value falls on the bottom label and is not printed again.
        FlaechenFall{"GroessterAmRand", {{0, 2, 0, 10}}, 0, 0, 10, 0, 5, {"0.0", "10.0"}, {3}, {}},
        // The largest value inside the figure gets its own label.
        FlaechenFall{
            "GroessterInnen", {{0, 1, 0, 10}, {1, 2, 10, 4}}, 0, 0, 10, 0, 5, {"0.0", "4.0", "10.0"}, {3, 4}, {}},
        // A step of the pressure line is labelled on both sides of the boundary.
        FlaechenFall{"Stufe", {{0, 1, 5, 5}, {1, 2, 8, 8}}, 0, 0, 8, 0, 5, {"5.0", "5.0", "8.0", "8.0"}, {4, 4}, {}},
        // Of two kinks the stronger one is labelled.
        FlaechenFall{"Knick",
                     {{0, 1, 0, 10}, {1, 2, 10, 12}, {2, 3, 12, 12.5}},
                     0,
                     0,
                     12.5,
                     0,
                     5,
                     {"0.0", "12.5", "10.0"},
                     {3, 4, 4},
                     {}},
        // Kinks weaker than 0.5 stay unlabelled.
        FlaechenFall{"SchwacherKnick",
                     {{0, 1, 0, 10}, {1, 2, 10, 19.8}, {2, 3, 19.8, 29.5}},
                     0,
                     0,
                     29.5,
                     0,
                     5,
                     {"0.0", "29.5"},
                     {3, 4, 4},
                     {}},
        // In colour the run carries a circle with its sign.
        FlaechenFall{"Vorzeichenkreis", {{0, 2, 10, 10}}, 0, 2, 10, 0, 5, {"10.0", "10.0", "+"}, {4, 32}, {}},
        // Kind 5 draws the second curve; the area up to the inner curve gets the second pattern.
        FlaechenFall{"ZweiteKurve",
                     {{0, 2, 10, 10, 4, 4}},
                     5,
                     0,
                     10,
                     0,
                     5,
                     {"10.0", "10.0"},
                     {4, 4},
                     {0, 0, 4, 0, 4, -2, 0, -2},
                     1},
        // Where the two curves have opposite signs each side gets its own main area.
        FlaechenFall{"KurvenGegenlaeufig",
                     {{0, 2, 10, 10, -4, -4}},
                     5,
                     0,
                     10,
                     0,
                     5,
                     {"10.0", "10.0"},
                     {4, 4},
                     {0, 0, -4, 0, -4, -2, 0, -2},
                     0}),
    [](const ::testing::TestParamInfo<FlaechenFall>& i) { return std::string(i.param.name); });

// A figure of both signs draws its two parts on both sides of the axis: every line of the
// diagram stays inside the drawing's window, and the labels, aligned towards the axis, end
// before it.
TEST(ErddruckDiagramm, FigureOfBothSignsStaysInsideItsWindow) {
    struct Fall {
        const char* name;
        double oben, unten;
        bool zweite;  // drawn as the second figure, right of the axis
    };
    for (const Fall& c : {Fall{"first figure +10/-10", 10, -10, false}, Fall{"second figure +10/-10", 10, -10, true},
                          Fall{"first figure zero", 0, 0, false}, Fall{"first figure negative", -5, -8, false}}) {
        SCOPED_TRACE(c.name);
        ZavGrafikReset();
        ERDDR_DIAGRAMM d;
        Erdd_Init_ERDDR_DIAGRAMM(&d, c.zweite ? 0 : 1, c.zweite ? 1 : 0);
        d.art = 1;
        ERDDR_ORDINATE& o = c.zweite ? d.ordinaten2[0] : d.ordinaten1[0];
        o.w[ERDD_Z_OBEN] = 0.0;
        o.w[ERDD_Z_UNTEN] = 2.0;
        o.w[ERDD_EH_O] = c.oben;
        o.w[ERDD_EH_U] = c.unten;
        ERDDR_DIAGRAMMLAYOUT l;
        Erdd_Init_Diagrammlayout(&l);
        l.tiefeBis = 2.0;
        talp::test::MemoryFile liste;
        Erdd_Zav_Diagramm(liste.f(), l, nullptr, 1, &d);
        ZavGrafikReset();
        std::istringstream zeilen(liste.text());
        std::string z;
        ASSERT_TRUE(std::getline(zeilen, z));  // #SHOWGRAFIC
        for (int i = 0; i < 3; ++i) std::getline(zeilen, z);
        double x0, x1, y0, y1;
        ASSERT_TRUE(static_cast<bool>(zeilen >> x0 >> x1 >> y0 >> y1));
        double achse = 0.0;
        std::vector<std::pair<double, std::string>> texte;
        while (std::getline(zeilen, z)) {
            std::istringstream s(z);
            int code = 0;
            s >> code;
            if (code == 1) {
                double a, b, e, f;
                s >> a >> b >> e >> f;
                EXPECT_GE(std::min(a, e), x0 - 1e-9) << z;
                EXPECT_LE(std::max(a, e), x1 + 1e-9) << z;
                if (a == e && std::fabs(b - f) > 1.9) achse = a;  // the axis over the whole depth
            } else if (code == 10) {
                double a, b;
                s >> a >> b;
                const auto auf = z.find('\xAE'), zu = z.find('\xAF');
                texte.emplace_back(a, z.substr(auf + 1, zu - auf - 1));
            }
        }
        ASSERT_FALSE(texte.empty());
        for (const auto& [x, text] : texte) {
            // 0.2 cm text: a character is at least 0.1 cm wide.
            const double breite = 0.1 * static_cast<double>(text.size());
            if (c.zweite)
                EXPECT_GT(x - breite, achse) << text;
            else
                EXPECT_LT(x + breite, achse) << text;
        }
    }
}

}  // namespace

// Cohesion on both sides, worked by hand for undrained clay (φ = 0, so δ = 2/3·φ = 0): one layer
// of 2 m, γ = 20 kN/m³, c = 10 kN/m², vertical wall, horizontal ground, full mobilisation.
//   active: K_agh = cos²0/(1 + 0)² = 1, K_ach = 2·cos 0·cos 0/(1 + sin 0) = 2;
//     e_ah = 1·σ − 2·10: −20 kN/m² at the top, 1·40 − 20 = +20 kN/m² at 2 m.  The tension zone
//     cancels the pressure below it: the record's force ½·(−20 + 20)·2 = 0 has no point of action
//     and is given its middle, 1.0 m (the mean of its pressures divided by zero: an infinite depth);
//   passive: K_pgh = 1, K_pch = 2·cos 0/(1 − sin 0) = 2: e_ph = σ + 20, 20 … 60 kN/m²,
//     E = ½·(20 + 60)·2 = 80 kN/m, resultant at 2·(20 + 2·60)/(3·(20 + 60)) = 1.166667 m.
TEST_F(ErddruckTest, CohesionOfUndrainedClayOnBothSides) {
    struct Fall {
        int aktiv;
        double eOben, eUnten, E, z;
    };
    for (const Fall& f : {Fall{1, -20.0, 20.0, 0.0, 1.0}, Fall{0, 20.0, 60.0, 80.0, 7.0 / 6.0}}) {
        ERDDR_PROFIL p;
        Erdd_Init_ERDDR_PROFIL(&p, 0, 0, 1, nullptr);
        p.Schichten[0].dicke = 2.0;
        p.Schichten[0].phi = 0.0;
        p.Schichten[0].gamma = 20.0;
        p.Schichten[0].c = 10.0;
        ERDDR_WAND w;
        Erdd_Init_ERDDR_WAND(&w, nullptr);
        w.zUnten = 2.0;
        std::vector<ERDDR_ORDINATE> o;
        ASSERT_EQ(Erdd_Egh(f.aktiv, &p, &w, &o), 1);
        EXPECT_NEAR(o[0].w[ERDD_EH_O], f.eOben, 1e-9) << f.aktiv;
        EXPECT_NEAR(o[0].w[ERDD_EH_U], f.eUnten, 1e-9) << f.aktiv;
        EXPECT_NEAR(o[0].w[ERDD_ZRES], f.z, 1e-9) << f.aktiv;
        double Eh = -1, zs = -1;
        Erdd_DiagrammResultierende(&Eh, nullptr, nullptr, &zs, 1, o.data());
        EXPECT_NEAR(Eh, f.E, 1e-9) << f.aktiv;
        if (f.E != 0.0) {
            EXPECT_NEAR(zs, f.z, 1e-9);
        }
        Erdd_Free_ERDDR_PROFIL(&p);
    }
}

// Passive pressure on plane sliding surfaces near and beyond the end of Coulomb's formula, vertical
// wall, level ground, full mobilisation:
//   φ = δ = 40°: w = sin 40°·sin 80°/cos 40° = 0.826352, K = cos²40°/(1 − √w)² = 70.924626 (the
//     plane wedge exists, φ + δ < 90°, and its value stands);
//   φ = δ = 45°: w = 1, no plane wedge (K → ∞; it gave 4·10^31): curved surfaces after DIN 4085,
//     K_0pg = (1 + sin 45°)/(1 − sin 45°) = 5.828427, i = (1 + 0.53·0.785398)^(0.26 + 5.96·0.785398)
//     = 1.416261^4.940973 = 5.582066, K = 5.828427·5.582066·cos 45° = 23.005484;
//   φ = δ = 50°: beyond the pole the formula gave 59.5: K_0pg = 7.548632, i = 7.973001,
//     K = 7.548632·7.973001·cos 50° = 38.686336.
TEST_F(ErddruckTest, PlanePassiveWedgeBeyondCoulombsPoleTakesCurvedSurfaces) {
    struct Fall {
        double phi, K;
    };
    for (const Fall& f : {Fall{40.0, 70.924626}, Fall{45.0, 23.005484}, Fall{50.0, 38.686336}}) {
        EXPECT_NEAR(Erdd_Kgh(0, 1.0, 0.0, 0.0, -f.phi, f.phi, 99.0, 1, nullptr, nullptr), f.K, 5e-6) << f.phi;
    }
}

// Coulomb's plane wedge on an inclined wall under inclined terrain, worked by hand: the wedge from
// the wall's foot with the slip angle ϑ above the horizontal, its weight, the reaction on the slip
// plane at φ to its normal and the wall force at δ to the wall's normal, in equilibrium; the
// largest (active) or smallest (passive) horizontal wall force over ϑ, searched in steps of
// 0.00045°, gives 2·E_h/(γ·H²) equal to Müller-Breslau's closed form to 1e-9, and the slip angle
// of that wedge to the step (α > 0: the face leans over the soil):
//   active  α = 10°, β = 15°, δ = 20°, φ = 32.5°:  K = 0.243550, ϑ = 50.76578°;
//   active  α = −10°, β = 15°, δ = 20°, φ = 32.5°: K = 0.378008, ϑ = 56.00009°;
//   passive α = 10°, β = 10°, δ = −15°, φ = 30°:   K = 12.539729, ϑ = 22.31204°;
//   passive α = −10°, β = 10°, δ = −15°, φ = 30°:  K = 5.744964, ϑ = 31.95690°.
TEST_F(ErddruckTest, CoulombWedgeOnAnInclinedWallUnderInclinedTerrain) {
    struct Fall {
        int aktiv;
        double alpha, beta, delta, phi, K, theta;
    };
    for (const Fall& f :
         {Fall{1, 10.0, 15.0, 20.0, 32.5, 0.243550, 50.76578}, Fall{1, -10.0, 15.0, 20.0, 32.5, 0.378008, 56.00009},
          Fall{0, 10.0, 10.0, -15.0, 30.0, 12.539729, 22.31204},
          Fall{0, -10.0, 10.0, -15.0, 30.0, 5.744964, 31.95690}}) {
        EXPECT_NEAR(Erdd_KghEben(f.aktiv, f.alpha, f.beta, f.delta, f.phi), f.K, 5e-7) << f.aktiv << " " << f.alpha;
        EXPECT_NEAR(Erdd_Gleitwinkel(f.aktiv, f.alpha, f.beta, f.delta, f.phi), f.theta, 5e-5)
            << f.aktiv << " " << f.alpha;
    }
}
