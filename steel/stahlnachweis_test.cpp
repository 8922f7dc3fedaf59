// Tests of the steel section check: norm mode and selection, edge and corner stresses, elastic and plastic
// checks of I and general sections, the list's descriptions and a golden check list.
#include "steel/stahlnachweis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "lastmodell/brovextr.h"
#include "platform/laufkonfig.h"
#include "platform/modulereset.h"
#include "steel/profil.h"
#include "steel/profilgen.h"
#include "steel/stahlplast.h"
#include "tests/support/testsupport.h"

namespace {

class StahlNachweis : public talp::test::FreshState {};

TEST_F(StahlNachweis, NormModeFromTheDesignCheck) {
    struct Fall {
        int typ;
        std::vector<int> einstellungen;
        uint32_t modus;
    } faelle[] = {
        {211, {}, 0x1},      {211, {0, 5}, 0x1}, {211, {2}, 0x10001}, {212, {}, 0x10001},
        {213, {0}, 0x10001}, {210, {1}, 0x0},    {0, {}, 0x0},
    };
    for (const Fall& f : faelle) {
        Nachweis_Data d;
        d.Typ = f.typ;
        d.Ints = f.einstellungen;
        d.AnzahlInts = static_cast<int>(f.einstellungen.size());
        EXPECT_EQ(Get_Stahl_Normmodus(&d), f.modus) << f.typ;
        Nachweis n;
        n.Daten = &d;
        EXPECT_EQ(Get_Stahl_Normmodus_Owner(&n), f.modus) << f.typ;
    }
    EXPECT_EQ(Get_Stahl_Normmodus(nullptr), 0u);
    EXPECT_EQ(Get_Stahl_Normmodus_Owner(nullptr), 0u);
    Nachweis ohneDaten;
    EXPECT_EQ(Get_Stahl_Normmodus_Owner(&ohneDaten), 0u);
}

TEST_F(StahlNachweis, SelectionOfTheChecks) {
    ProfilDefinition norm;  // a standard profile
    ProfilDefinition typisiert;
    typisiert.typisiert = 1;
    typisiert.typ = 1;
    struct Fall {
        const char* was;
        uint32_t modus;
        const ProfilDefinition* def;
        const char* bezeichnung;
        int32_t w[4];
        int32_t interaktion;
        uint32_t klasse;
        int32_t bleche;
        int raeumlich;
        uint32_t auswahl;
    } faelle[] = {
        {"interaction replaces the elastic set", 0, &norm, "IPE300", {1, 0, 7, 0}, 1, 0, 0, 0, 0x1},
        {"interaction with limits", 0, &norm, "IPE300", {1, 1, 7, 0}, 1, 0, 0, 0, 0x1001},
        {"no interaction for 3D forces", 0, &norm, "IPE300", {1, 0, 0, 0}, 1, 0, 0, 1, 0x3fc},
        {"no interaction without a condition", 0x10001, &norm, "IPE300", {1 << 16, 0, 0, 0}, 0, 0, 0, 0, 0x10},
        {"method without its class bits", 0, &norm, "IPE300", {3, 0, 0, 0}, 0, 0, 3, 0, 0x3fc},
        {"method without its class bits (EN)", 0x1, &norm, "IPE300", {3 << 16, 0, 0, 0}, 0, 0, 3, 0, 0x10},
        {"method", 0, &norm, "IPE300", {3, 0, 1, 0}, 0, 0x1000000, 3, 0, 0x100000},
        {"method with redistribution", 0, &norm, "IPE300", {3, 0, 0, 0x1000}, 0, 0x1000000, 2, 0, 0x300000},
        {"method with too many plates", 0, &norm, "IPE300", {3, 0, 0, 0}, 0, 0x1000000, 4, 0, 0x3fc},
        {"EN reads the high halves", 0x1, &norm, "IPE300", {(2 << 16) | 1, 0, 2 << 16, 0}, 1, 0, 0, 0, 0x8},
        {"element 750 on an H-profile", 0, &norm, "heb 300", {2, 0, 0, 4}, 0, 0, 0, 0, 0x39c},
        {"element 750 on a tube", 0, &norm, "RO 100", {2, 0, 0, 4}, 0, 0, 0, 0, 0x31c},
        {"element 750 on a typified shape", 0, &typisiert, "I", {2, 0, 0, 7}, 0, 0, 0, 0, 0x37c},
    };
    for (const Fall& f : faelle) {
        StahlProfilWerte w;
        for (int i = 0; i < 4; ++i) w.auswahl[i] = f.w[i];
        w.interaktion = f.interaktion;
        w.klasse = f.klasse;
        w.bleche = f.bleche;
        EXPECT_EQ(Get_Stahl_Nachweisauswahl(f.modus, f.def, f.bezeichnung, &w, f.raeumlich), f.auswahl) << f.was;
    }
    // A general section gets the normal stresses at most.
    StahlProfilWerte allgemein;
    allgemein.art = -1;
    allgemein.auswahl[0] = 1;
    allgemein.auswahl[2] = 7;
    EXPECT_EQ(Get_Stahl_Nachweisauswahl(0, &norm, "X", &allgemein, 0), 0x4u);
    allgemein.auswahl[2] = 6;
    EXPECT_EQ(Get_Stahl_Nachweisauswahl(0, &norm, "X", &allgemein, 0), 0u);
}

TEST_F(StahlNachweis, SectionsOfThePartialInternalForcesMethod) {
    ProfilDefinition norm;
    for (const char* b : {"IPE300", "heb300", "1/2 IPE", "RO 100x5", "zee", "C200", "UPE"})
        EXPECT_EQ(Is_TSV_Profil(&norm, nullptr, b), 1) << b;
    for (const char* b : {"FL 100x10", "Quadrat", "", "  IPE"}) EXPECT_EQ(Is_TSV_Profil(&norm, nullptr, b), 0) << b;
    ProfilDefinition typ;
    typ.typisiert = 1;
    // Shape types (request kinds 1, 2, 3, 5, 6, 7, 13): I 0 (1), T 3 (2), channel 2 (3), angle 4 (5),
    // Z 5 (6), round tube 6 (7), welded I with unequal flanges 12 (13); hollow 1 (4) and the
    // compound and solid shapes have no plate model.
    for (int t = 0; t <= 14; ++t) {
        typ.typ = t;
        const bool ja = t == 0 || t == 2 || t == 3 || t == 4 || t == 5 || t == 6 || t == 12;
        EXPECT_EQ(Is_TSV_Profil(&typ, nullptr, "X"), ja ? 1 : 0) << t;
    }
    ProfilDefinition import;
    import.typ = ProfilTyp_QImport;
    EXPECT_EQ(Is_TSV_Profil(&import, nullptr, "IPE"), 0);
}

TEST_F(StahlNachweis, GradeCodeOptionAndProvider) {
    EXPECT_EQ(Make_Stahl_Code(0x1, 0x20005), 0x10005);
    EXPECT_EQ(Make_Stahl_Code(0x10000, 0x10005), 0x5);
    EXPECT_EQ(Set_Stahl_Option(1), 0);
    EXPECT_EQ(Set_Stahl_Option(3), 1);
    EXPECT_EQ(Get_Stahl_Option(), 3);

    ProfilDefinition def;
    StahlProfilWerte w;
    std::string bez = "leer";
    EXPECT_EQ(Get_Stahl_Daten(1, &def, &w, &bez), 0);
    Set_Stahl_Provider([](int nr, ProfilDefinition*, StahlProfilWerte* werte, std::string* b) {
        if (nr != 7) return 0;
        werte->interaktion = 3;
        *b = "HEA200";
        return 1;
    });
    EXPECT_EQ(Get_Stahl_Daten(1, &def, &w, &bez), 0);
    EXPECT_EQ(bez, "leer");
    EXPECT_EQ(Get_Stahl_Daten(7, &def, &w, &bez), 1);
    EXPECT_EQ(bez, "HEA200");
    EXPECT_EQ(w.interaktion, 3);
    Reset_Stahl_Provider();
    EXPECT_EQ(Get_Stahl_Daten(7, &def, &w, &bez), 0);
    // The reset of the program's state clears the option too.
    talp::resetAllModuleState();
    EXPECT_EQ(Get_Stahl_Option(), 0);
}

}  // namespace

namespace {

__attribute__((format(printf, 1, 2))) std::string Text(const char* format, ...) {
    char puffer[1024];
    std::va_list args;
    va_start(args, format);
    std::vsnprintf(puffer, sizeof puffer, format, args);
    va_end(args);
    return puffer;
}

// The paragraph texts of a list, without the blank that opens a text line of a block.
std::vector<std::string> Listenzeilen(const std::string& liste) {
    std::vector<std::string> zeilen;
    std::size_t pos = 0;
    while (pos < liste.size()) {
        std::size_t ende = liste.find('\n', pos);
        if (ende == std::string::npos) ende = liste.size();
        const std::string zeile = liste.substr(pos, ende - pos);
        if (!zeile.empty() && zeile[0] == ' ') zeilen.push_back(zeile.substr(1));
        pos = ende + 1;
    }
    return zeilen;
}

// The welded I of the thin-walled closed forms: h 30, b 15, s 0.71, t 1.07 cm.
ProfilDefinition Typisiert(int typ, std::initializer_list<double> masse) {
    Grundmasse g;
    int i = 0;
    for (double m : masse) g.g[i++] = m;
    ProfilDefinition def;
    Set_ProfilDefinition_Typisiert(&def, 5, 100, typ, 0, &g, &g);
    return def;
}
ProfilDefinition IQuerschnitt() { return Typisiert(0, {30, 15, 0.71, 1.07, 15, 15, 0, 0, 1.07, 1.07}); }

// Thin-walled values of that I (mid-line model, L = h - t).
constexpr double kL = 30 - 1.07;
constexpr double kA = 2 * 15 * 1.07 + 0.71 * kL;
constexpr double kI1 = 2 * 15 * 1.07 * (kL / 2) * (kL / 2) + 0.71 * kL * kL * kL / 12;
constexpr double kI2 = 1.07 * 15 * 15 * 15 / 6;

class StahlQuerschnitt : public StahlNachweis {
protected:
    // Runs the calls with both list files on one stream; the paragraph texts they wrote.
    std::vector<std::string> Zeilen(const std::function<void()>& aufrufe) {
        liste_ = talp::test::writtenBy([&](std::FILE* f) {
            Set_Stahl_Listen(f, f);
            aufrufe();
            Set_Stahl_Listen(nullptr, nullptr);
        });
        return Listenzeilen(liste_);
    }
    std::string liste_;
};

TEST_F(StahlNachweis, EdgeStressesAndUtilisationOfAPlatePart) {
    // A = 50 cm², W = 500 cm³ both sides, shear area 20 cm² (factors in 1/m², 1/m³); S235 with gamma 1.1.
    const double faktoren[4] = {1 / 0.005, 1 / 5e-4, 1 / 5e-4, 1 / 0.002};
    const double R[5] = {-218.18, 218.18, 218.18, 125.97, 7.0};
    struct Fall {
        const char* was;
        int modus;
        double N, M, V;
        int wirkung;
        double vorher[4];
        double nachher[4];
        double U;
    } faelle[] = {
        // sigma upper = (100*200 + 10*2000)/1000 = 40, lower = 0, tau = 500*50/1000 = 25: 25/125.97 leads.
        {"N + M + V", 0, 100, 10, 50, 1, {0, 0, 0, 0}, {40, 0, 25, 0}, 25 / 125.97},
        {"no action", 0, 100, 10, 50, 0, {0, 0, 0, 0}, {40, 0, 25, 0}, 0},
        // Compression and hogging: upper -20 - 60 = -80, lower -20 + 60 = 40.
        {"edge stress leads", 0, -100, -30, 0, 1, {0, 0, 0, 0}, {-80, 40, 0, 0}, 80 / 218.18},
        {"given stress leads", 0, 0, 0, 0, 1, {0, 0, 0, 150}, {0, 0, 0, 150}, 150 / 218.18},
        {"mode 1 keeps the edge stresses", 1, 100, 10, 50, 1, {-100, 60, 0, 0}, {-100, 60, 25, 0}, 100 / 218.18},
        {"limits under a negative flag", 1, 0, 0, 50, -1, {-230, 90, 0, 3}, {-218.18, 218.18, 125.97, 7.0}, 1},
        {"no limits up to 0.99", 1, 0, 0, 0, -1, {-215, 90, 0, 3}, {-215, 90, 0, 3}, 215 / 218.18},
    };
    for (const Fall& f : faelle) {
        double s[4];
        std::copy(f.vorher, f.vorher + 4, s);
        double U = -1;
        EXPECT_EQ(Calc_Randspannung_Ausnutzung(f.modus, f.N, f.M, f.V, faktoren, f.wirkung, s, &U, R), 0) << f.was;
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(s[i], f.nachher[i], 1e-9) << f.was << " " << i;
        EXPECT_NEAR(U, f.U, 1e-9) << f.was;
    }
    // A resistance of 0 under a stress is not a pass.
    const double ohne[5] = {0, 0, 0, 0, 0};
    double s[4] = {0, 0, 0, 0}, U = 0;
    Calc_Randspannung_Ausnutzung(0, 100, 0, 0, faktoren, 1, s, &U, ohne);
    EXPECT_TRUE(std::isinf(U));
    EXPECT_EQ(Calc_Randspannung_Ausnutzung(0, 1, 1, 1, nullptr, 1, s, &U, R), 1);
}

TEST_F(StahlNachweis, CornerStressesOfGeneralAndISections) {
    StahlProfilWerte allgemein;
    allgemein.art = -1;
    allgemein.A = 50;
    allgemein.Wo = 500;
    allgemein.Wu = 400;
    double s[4];
    ASSERT_EQ(Calc_Stahl_Randspannungen(nullptr, "X", &allgemein, 100, 20, 5, s), 0);
    // N/A = 20 MN/m², M/W upper = 40, M/W lower = 50.
    const double allg[4] = {-20, -20, 70, 70};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(s[i], allg[i], 1e-9) << i;

    const ProfilDefinition def = IQuerschnitt();
    StahlProfilWerte w;
    w.art = 2;
    ASSERT_EQ(Calc_Stahl_Randspannungen(&def, "I", &w, -200, 50, 5, s), 0);
    const double n = -2000 / kA, my = 50e3 / (kI1 / (kL / 2)), mz = 5e3 / (kI2 / 7.5);
    const double ecken[4] = {n + my - mz, n + my + mz, n - my - mz, n - my + mz};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(s[i], ecken[i], 0.02) << i;

    w.art = 0;  // only kinds 2 and 5 have corner stresses
    ASSERT_EQ(Calc_Stahl_Randspannungen(&def, "I", &w, -200, 50, 5, s), 0);
    for (double x : s) EXPECT_EQ(x, 0);
}

TEST_F(StahlQuerschnitt, ElasticCheckOfAnIUnderNMV) {
    const ProfilDefinition def = IQuerschnitt();
    StahlProfilWerte w;
    w.auswahl[2] = 7;  // normal, shear and equivalent stresses
    StahlSchnittkraefte s;
    s.N = 100;
    s.V2 = 100;
    s.M1 = 80;
    StahlQuerschnittErgebnis r;
    uint32_t status = 0;
    const auto zeilen = Zeilen([&] { status = Calc_Stahl_Querschnitt(0, &s, &def, "I", &w, &r, 0, 0); });
    EXPECT_EQ(status, StahlStatus_Elastisch);
    // Outer fibre at 15 cm: N/A + M*15/I; shear at the centroid V*S/(I*s); the equivalent stress
    // peaks at the web end (z = L/2) with the flange's shear flow b*t*L/2.
    const double sigmaN = 1000.0 / kA, sigmaM = 80e3 * 15 / kI1;
    const double S = 15 * 1.07 * kL / 2 + 0.71 * (kL / 2) * (kL / 2) / 2;
    const double tau = 1000.0 * S / (kI1 * 0.71);
    const double sigmaSteg = sigmaN + 80e3 * (kL / 2) / kI1, tauSteg = 1000.0 * 15 * 1.07 * kL / 2 / (kI1 * 0.71);
    const double sigmaV = std::sqrt(sigmaSteg * sigmaSteg + 3 * tauSteg * tauSteg);
    EXPECT_NEAR(r.sigmaMax, sigmaN + sigmaM, 0.05);
    EXPECT_NEAR(r.sigmaMin, sigmaN - sigmaM, 0.05);
    EXPECT_NEAR(r.tauMax, tau, 0.05);
    EXPECT_NEAR(r.sigmaVMax, sigmaV, 0.05);
    const double fyd = 240 / 1.1, tauRd = fyd / std::sqrt(3.0);
    EXPECT_NEAR(r.fyd, fyd, 1e-9);
    EXPECT_NEAR(r.Usigma, (sigmaN + sigmaM) / fyd, 3e-4);
    EXPECT_NEAR(r.Utau, tau / tauRd, 3e-4);
    EXPECT_NEAR(r.Uv, sigmaV / fyd, 3e-4);
    EXPECT_DOUBLE_EQ(r.U, r.Uv);
    EXPECT_NEAR(r.sigmaVergleich, r.U * fyd, 1e-9);
    const std::vector<std::string> soll = {
        "  Schnittgrößen:  N = 100.00 kN,  Q = 100.00 kN,  M = 80.00 kNm",
        "  Normalspannungen (elast.):  \xCC╬\\max╬r = 166.25 MN/m╬/2╬r,  \xCC╬\\min╬r = -128.26 MN/m╬/2╬r",
        "  extr. Spannungen (elast.):  \xCC = 166.25 MN/m╬/2╬r,  \xD6 = 52.96 MN/m╬/2╬r,  \xCC╬\\v╬r = 175.36 "
        "MN/m╬/2╬r",
        "  \xCC/\xCC╬\\R,d╬r = 166.3/218.2 = 0.762,  \xD6/\xD6╬\\R,d╬r = 53.0/126.0 = 0.420,  "
        "\xCC╬\\v╬r/\xCC╬\\vR,d╬r = 175.4/218.2 = 0.804",
    };
    EXPECT_EQ(zeilen, soll);
}

TEST_F(StahlQuerschnitt, GeneralSectionAndFailedSectionValues) {
    ProfilDefinition def;
    StahlProfilWerte w;
    w.art = -1;
    w.A = 50;
    w.Wo = 500;
    w.Wu = 400;
    w.dicke = 1.0;
    w.auswahl[2] = 1;
    StahlSchnittkraefte s;
    s.N = 100;
    s.M1 = 20;
    StahlQuerschnittErgebnis r;
    uint32_t status = 0;
    auto zeilen = Zeilen([&] { status = Calc_Stahl_Querschnitt(0, &s, &def, "X", &w, &r, 0, 0); });
    EXPECT_EQ(status, StahlStatus_Allgemein);
    // 20 - 40 upper, 20 + 50 lower: 70 / (240 / 1.1).
    EXPECT_NEAR(r.U, 70 / (240 / 1.1), 1e-12);
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[1],
              "  Spannungen (elast.):  \xCC╬\\o╬r = -20.00 MN/m╬/2╬r,  \xCC╬\\u╬r = 70.00 MN/m╬/2╬r,  "
              "\xCC/\xCC╬\\R,d╬r = 70.0/218.2 = 0.321");

    // A flange of thickness 0: no section values, no check lines after the forces.
    const ProfilDefinition kaputt = Typisiert(0, {30, 15, 0.71, 0});
    StahlProfilWerte iw;
    iw.auswahl[2] = 7;
    zeilen = Zeilen([&] { status = Calc_Stahl_Querschnitt(0, &s, &kaputt, "I", &iw, &r, 0, 0); });
    EXPECT_EQ(status, StahlStatus_KeineWerte);
    EXPECT_EQ(zeilen.size(), 1u);
    EXPECT_EQ(Calc_Stahl_Querschnitt(0, nullptr, &def, "X", &w, &r, 0, 0), 0u);
}

TEST_F(StahlQuerschnitt, ForceLinesOfAccidentalAnd3DCombinations) {
    const ProfilDefinition def = IQuerschnitt();
    StahlProfilWerte w;
    StahlSchnittkraefte s;
    s.N = -12.5;
    s.V1 = 1;
    s.V2 = 2;
    s.T = 0.25;
    s.M1 = 3;
    s.M2 = 4;
    s.aussergewoehnlich = 1;
    s.gammaM = 1.0;
    auto zeilen = Zeilen([&] { Calc_Stahl_Querschnitt(0, &s, &def, "I", &w, nullptr, 1, 0); });
    ASSERT_GE(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[0], "  außergewöhnliche Kombination:  \xC0╬\\M╬r = 1.00");
    EXPECT_EQ(zeilen[1], "  Schnittkräfte:  N = -12.50 kN,  Q╬\\┴╬r = 1.00 kN,  Q╬\\Ë╬r = 2.00 kN");
    EXPECT_EQ(zeilen[2], "  Momente:  T = 0.250 kNm,  M╬\\┴╬r = 3.00 kNm,  M╬\\Ë╬r = 4.00 kNm");
    EXPECT_EQ(zeilen.size(), 5u);  // and the two stress lines
    // A warping value adds its line; the second text set says V.
    s.B = 0.5;
    Set_Stahl_Option(1);
    Set_Stahl_Einzug(" ", "");
    zeilen = Zeilen([&] { Calc_Stahl_Querschnitt(0, &s, &def, "I", &w, nullptr, 1, 0); });
    ASSERT_GE(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[1], " Schnittkräfte:  N = -12.50 kN,  V╬\\┴╬r = 1.00 kN,  V╬\\Ë╬r = 2.00 kN");
    EXPECT_EQ(zeilen[3], " Wölbkrafttorsion:  T╬\\p╬r = 0.250 kNm,  T╬\\s╬r = 0.000 kNm,  M╬\\w╬r = 0.500 kNm╬/2╬r");
    // Without a list file nothing is written, and the check still runs.
    StahlQuerschnittErgebnis r;
    s.aussergewoehnlich = 0;
    EXPECT_EQ(Calc_Stahl_Querschnitt(0, &s, &def, "I", &w, &r, 1, 0), StahlStatus_Elastisch);
    EXPECT_GT(r.sigmaMax, 0);
}

}  // namespace

namespace {

TEST_F(StahlQuerschnitt, DescriptionOfTypifiedShapes) {
    struct Fall {
        int typ;   // shape type of the definition
        int flag;  // 3D forces
        const char* kopf;
        const char* geometrie;
    } faelle[] = {
        {0, 0, "Querschnitts-Typ 1:  I-Querschnitt", "h = 30.0 cm,  s = 0.7 cm,  b = 15.0 cm,  t = 1.1 cm"},
        {1, 0, "Querschnitts-Typ 2:  M-Querschnitt", "h = 30.0 cm,  s = 0.7 cm,  b = 15.0 cm,  t = 1.1 cm"},
        {6, 1, "Querschnitts-Typ S8:  Rohr", "r╬\\a╬r = 15.0 cm,  r╬\\i╬r = 13.9 cm"},
        {7, 0, "Querschnitts-Typ 6:  doppeltsymm. Kasten",
         "h = 30.0 cm,  s = 0.7 cm,  b = 15.0 cm,  b╬\\ü╬r = 2.0 cm,  t = 1.1 cm"},
        {9, 0, "Querschnitts-Typ 5:  einfachsymm. Kasten",
         "h = 30.0 cm,  s = 0.7 cm,  b╬\\o╬r = 15.0 cm,  b╬\\oü╬r = 2.0 cm,  t╬\\o╬r = 1.2 cm"},
        {10, 0, "Querschnitts-Typ 9:  Flacheisen", "h = 30.0 cm,  b = 0.7 cm"},
        {10, 1, "Querschnitts-Typ S12:  Flacheisen", "h = 30.0 cm,  b = 0.7 cm"},
        {11, 0, "Querschnitts-Typ 10:  Rundstahl", "d = 0.7 cm"},
        {11, 1, "Querschnitts-Typ S13:  Rundstahl", "d = 0.7 cm"},
        {12, 0, "Querschnitts-Typ 3:  allg. I-Querschnitt",
         "h = 30.0 cm,  s = 0.7 cm,  b╬\\o╬r = 12.0 cm,  t╬\\o╬r = 1.5 cm,  b╬\\u╬r = 15.00 cm,  t╬\\u╬r = 1.2 cm"},
        {12, 1, "Querschnitts-Typ S11:  allg. I-Querschnitt",
         "h = 30.0 cm,  s = 0.7 cm,  b╬\\o╬r = 12.0 cm,  t╬\\o╬r = 1.5 cm,  b╬\\u╬r = 15.00 cm,  t╬\\u╬r = 1.2 cm"},
    };
    StahlProfilWerte w;
    for (const Fall& f : faelle) {
        const ProfilDefinition def = Typisiert(f.typ, {30, 15, 0.71, 1.07, 15, 12, 2, 3, 1.2, 1.5});
        const auto zeilen = Zeilen([&] { Write_Stahl_Querschnitt(0, 1, &def, &w, "", f.flag); });
        ASSERT_GE(zeilen.size(), 3u) << f.kopf;
        EXPECT_EQ(zeilen[0], std::string("    ") + f.kopf);
        EXPECT_EQ(zeilen[1], std::string("    Querschnittsgeometrie:  ") + f.geometrie);
        EXPECT_EQ(zeilen.back().rfind("    Querschnittswerte:  A = ", 0), 0u) << f.kopf;
    }
    // The welded I in plane and in 3D; a double-webbed shape breaks its geometry line.
    const ProfilDefinition i = IQuerschnitt();
    EXPECT_EQ(Zeilen([&] { Write_Stahl_Querschnitt(0, 1, &i, &w, "", 0); }).back(),
              "    Querschnittswerte:  A = 52.6 cm╬/2╬r,  I╬\\m╬r = 8149.1 cm╬/4╬r");
    EXPECT_EQ(Zeilen([&] { Write_Stahl_Querschnitt(0, 1, &i, &w, "", 1); }).back(),
              "    Querschnittswerte:  A = 52.6 cm╬/2╬r,  I╬\\m╬r = 8149.1 cm╬/4╬r,  I╬\\n╬r = 601.9 cm╬/4╬r,  "
              "I╬\\mn╬r = 0.0 cm╬/4╬r");
    const ProfilDefinition pi = Typisiert(8, {30, 15, 0.71, 1.07, 15, 12, 2, 3, 1.2, 1.5});
    EXPECT_EQ(Zeilen([&] { Write_Stahl_Querschnitt(0, 1, &pi, &w, "", 0); })[2],
              "        b╬\\u╬r = 12.0 cm,  b╬\\uü╬r = 3.0 cm,  t╬\\u╬r = 1.5 cm");
}

TEST_F(StahlQuerschnitt, PrincipalAxesLineOnlyForTurnedAxes) {
    StahlProfilWerte w;
    // Unequal angle: tan 2a = 2 Iyz / (Iz - Iy) = 2 (-966.5) / (760.5 - 3458.1) gives 17.81°.
    const ProfilDefinition l = Typisiert(4, {30, 15, 0.71, 1.07});
    auto zeilen = Zeilen([&] { Write_Stahl_Querschnitt(0, 1, &l, &w, "", 1); });
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[2],
              "    Querschnittswerte:  A = 36.6 cm╬/2╬r,  I╬\\m╬r = 3458.1 cm╬/4╬r,  I╬\\n╬r = 760.5 "
              "cm╬/4╬r,  I╬\\mn╬r = -966.5 cm╬/4╬r");
    EXPECT_EQ(
        zeilen[3],
        "    Querschnittswerte (Hauptachsen):  I╬\\1╬r = 3768.7 cm╬/4╬r,  I╬\\2╬r = 449.9 cm╬/4╬r,  \xBA = 17.81 °");
    // A symmetric I has none.
    const ProfilDefinition i = IQuerschnitt();
    EXPECT_EQ(Zeilen([&] { Write_Stahl_Querschnitt(0, 1, &i, &w, "", 1); }).size(), 3u);
}

TEST_F(StahlQuerschnitt, DescriptionOfStandardGeneralAndImportedSections) {
    talp::test::TempDir daten;
    ASSERT_TRUE(Schreib_PROFIL_Datei(daten.file("PROFIL"), PROFIL_Standardsaetze()));
    const char* alt = std::getenv("DATA");
    const std::string altWert = alt != nullptr ? alt : "";
    setenv("DATA", daten.str().c_str(), 1);
    talp::laufKonfigurationNeuLesen();
    ProfilDefinition ipe;
    Set_ProfilDefinition_Normprofil(&ipe, 5, 100, "IPE300");
    StahlProfilWerte w;
    auto zeilen = Zeilen([&] { Write_Stahl_Querschnitt(0, 1, &ipe, &w, "IPE300", 0); });
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0], "    Profil IPE300, Biegung um die y-Achse");
    EXPECT_EQ(zeilen[1].rfind("    Querschnittswerte:  A = 5", 0), 0u) << zeilen[1];
    zeilen = Zeilen([&] { Write_Stahl_Querschnitt(0, 1, &ipe, &w, "-IPE300", 0); });
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0], "    Profil IPE300, Biegung um die z-Achse");
    if (alt != nullptr)
        setenv("DATA", altWert.c_str(), 1);
    else
        unsetenv("DATA");
    talp::laufKonfigurationNeuLesen();

    StahlProfilWerte allgemein;
    allgemein.art = -1;
    allgemein.A = 50;
    allgemein.Wo = 500;
    allgemein.Wu = 400;
    EXPECT_EQ(Zeilen([&] { Write_Stahl_Querschnitt(0, 1, &ipe, &allgemein, "X", 0); }),
              std::vector<std::string>{"    Allgemeiner Querschnitt:  A = 50.0 cm╬/2╬r,  W╬\\o╬r = 500.0 cm╬/3╬r,  "
                                       "W╬\\u╬r = 400.0 cm╬/3╬r"});

    // An imported section that is not in the list has no section values: its name only.
    QImport q;
    q.name = "Rinne                   ";
    ProfilDefinition imp;
    imp.typ = ProfilTyp_QImport;
    imp.qimport = &q;
    EXPECT_EQ(Zeilen([&] { Write_Stahl_Querschnitt(0, 1, &imp, &w, "", 0); }),
              std::vector<std::string>{"    Benutzerdefinierter Querschnitt aus 7Q-MIRL: Rinne"});
    imp.qimport = nullptr;
    // Without a description list nothing is written.
    EXPECT_EQ(talp::test::writtenBy([&](std::FILE* f) {
                  Set_Stahl_Listen(f, nullptr);
                  Write_Stahl_Querschnitt(0, 1, &ipe, &allgemein, "X", 0);
              }),
              "");
}

}  // namespace

namespace {

// Thin-walled values of the I: W about y at the mid-line extremes, plastic modulus.
constexpr double kW1 = kI1 / (kL / 2);
constexpr double kWpl1 = 2 * 15 * 1.07 * (kL / 2) + 0.71 * kL * kL / 4;

TEST_F(StahlQuerschnitt, PlasticInteractionOfAnI) {
    const ProfilDefinition def = IQuerschnitt();
    StahlProfilWerte w;
    w.auswahl[0] = 1;
    w.auswahl[2] = 7;
    w.interaktion = 1;
    const double werte[6] = {kA, kL, 0.71, kWpl1, 240, kW1};
    std::copy(werte, werte + 6, w.interaktionswerte);
    StahlSchnittkraefte s;
    s.N = 100;
    s.V2 = 100;
    s.M1 = 80;
    StahlQuerschnittErgebnis r;
    uint32_t status = 0;
    auto zeilen = Zeilen([&] { status = Calc_Stahl_Querschnitt(0, &s, &def, "I", &w, &r, 0, 0); });
    EXPECT_EQ(status, 0x4f00u);
    // DIN 18800-1 Table 16, N/Npl <= 0.1 and V/Vpl > 0.33: M gr = Mpl (1 - 0.37 V/Vpl) / 0.88.
    const double fyd = 24 / 1.1, v = 100 / (kL * 0.71 * fyd / std::sqrt(3.0));
    const double Mgr = kWpl1 * fyd * (1 - 0.37 * v) / 0.88;
    EXPECT_NEAR(r.Upl, 8000 / Mgr, 1e-9);
    EXPECT_NEAR(r.U, r.Upl, 1e-12);
    EXPECT_EQ(r.sigmaVergleich, 0);
    EXPECT_EQ(r.auswahl, StahlAuswahl_Interaktion);
    ASSERT_EQ(zeilen.size(), 4u);  // forces, two stress lines, the interaction
    EXPECT_EQ(zeilen[3],
              Text("  Ausnutzung aus Interaktion:  M╬\\gr╬r = %.2f kNm  \xAF  U╬\\pl╬r = %.3f", Mgr / 100, 8000 / Mgr));

    // V/Vpl above 0.9 fails the condition: the elastic set takes over.
    s.V2 = 250;
    zeilen = Zeilen([&] { status = Calc_Stahl_Querschnitt(0, &s, &def, "I", &w, &r, 0, 0); });
    EXPECT_EQ(status, 0x11008700u);
    ASSERT_EQ(zeilen.size(), 5u);
    EXPECT_EQ(zeilen[3], Text("  ╬bFehler╬r in Interaktion:  Q / Q╬\\pl╬r = %.2f > 0.90", 2.5 * v));
    EXPECT_EQ(zeilen[4].rfind("  \xCC/\xCC╬\\R,d╬r = ", 0), 0u);
    EXPECT_EQ(r.Upl, 0);
    EXPECT_GT(r.Utau, 0);
    EXPECT_NEAR(r.sigmaVergleich, r.U * r.fyd, 1e-9);

    // 3D forces never take the interaction.
    s.V2 = 100;
    Calc_Stahl_Querschnitt(0, &s, &def, "I", &w, &r, 1, 0);
    EXPECT_EQ(r.Upl, 0);
    EXPECT_EQ(r.auswahl & StahlAuswahl_Interaktion, 0u);
}

TEST_F(StahlQuerschnitt, EquivalentStressUnderElements747And749) {
    const ProfilDefinition def = IQuerschnitt();
    StahlProfilWerte w;
    w.auswahl[2] = 7;
    w.auswahl[3] = 3;  // elements 747 and 749
    const double fyd = 240 / 1.1;
    struct Fall {
        const char* was;
        double M, V;
        const char* vergleich;  // end of the check line
        double Uv;
    } faelle[] = {
        // tau 26.5 <= 0.5 tau R,d: the equivalent stress is not needed.
        {"small shear", 80, 50, "\xCC╬\\v╬r/\xCC╬\\vR,d╬r  (El. 747)", 0},
        // sigma 166.3 <= 0.8 f y,d = 174.5: against 1.1 f y,d; web end 161.0 with tau 60.2.
        {"element 749", 80, 150, "\xCC╬\\v╬r/\xCC╬\\vR,d╬r = 191.8/240.0 = 0.799  (El. 749)", 191.8 / 240.0},
        // sigma 184.7 > 174.5: against f y,d; web end 178.8 with tau 60.2.
        {"edge stress above 0.8", 90, 150, "\xCC╬\\v╬r/\xCC╬\\vR,d╬r = 206.9/218.2 = 0.948", 206.93 / fyd},
    };
    for (const Fall& f : faelle) {
        StahlSchnittkraefte s;
        s.N = 100;
        s.M1 = f.M;
        s.V2 = f.V;
        StahlQuerschnittErgebnis r;
        const auto zeilen = Zeilen([&] { Calc_Stahl_Querschnitt(0, &s, &def, "I", &w, &r, 0, 0); });
        ASSERT_EQ(zeilen.size(), 4u) << f.was;
        const std::string& z = zeilen[3];
        const std::string ende = f.vergleich;
        EXPECT_EQ(z.substr(z.size() - std::min(z.size(), ende.size())), ende) << f.was << ": " << z;
        EXPECT_NEAR(r.Uv, f.Uv, 5e-4) << f.was;
    }
}

TEST_F(StahlQuerschnitt, Element750TakesThePlasticModulus) {
    talp::test::TempDir daten;
    ASSERT_TRUE(Schreib_PROFIL_Datei(daten.file("PROFIL"), PROFIL_Standardsaetze()));
    const char* alt = std::getenv("DATA");
    const std::string altWert = alt != nullptr ? alt : "";
    setenv("DATA", daten.str().c_str(), 1);
    talp::laufKonfigurationNeuLesen();
    Set_Querschnittsquelle(0);  // the values of the line model: those of the welded I above
    ProfilDefinition ipe;
    Set_ProfilDefinition_Normprofil(&ipe, 5, 100, "IPE300");
    StahlProfilWerte w;
    w.auswahl[2] = 7;
    w.auswahl[3] = 4;
    StahlSchnittkraefte s;
    s.N = 100;
    s.M1 = 110;
    s.V2 = 20;
    StahlQuerschnittErgebnis r;
    const auto zeilen = Zeilen([&] { Calc_Stahl_Querschnitt(0, &s, &ipe, "IPE300", &w, &r, 0, 0); });
    Set_Querschnittsquelle(0x1e);
    if (alt != nullptr)
        setenv("DATA", altWert.c_str(), 1);
    else
        unsetenv("DATA");
    talp::laufKonfigurationNeuLesen();
    // Elastic 221.5 > f y,d; with W' = min(1.25 W, W pl) = W pl: 19.0 + 110e3 / 612.9 = 198.5.
    const double fyd = 240 / 1.1;
    const double sigma750 = 1000 / kA + 110e3 / kWpl1;
    const double tau = 200 * (15 * 1.07 * kL / 2 + 0.71 * (kL / 2) * (kL / 2) / 2) / (kI1 * 0.71);
    EXPECT_NEAR(r.Usigma, sigma750 / fyd, 3e-4);
    EXPECT_NEAR(r.Uv, std::sqrt(3 * tau * tau + sigma750 * sigma750) / fyd, 3e-4);
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[3],
              Text("  \xCC/\xCC╬\\R,d╬r = %.1f/218.2 = %.3f  (El. 750),  \xD6/\xD6╬\\R,d╬r = %.1f/126.0 = %.3f,  "
                   "\xCC╬\\v╬r/\xCC╬\\vR,d╬r = %.1f/218.2 = %.3f",
                   sigma750, sigma750 / fyd, tau, tau / (fyd / std::sqrt(3.0)),
                   std::sqrt(3 * tau * tau + sigma750 * sigma750), r.Uv));
}

// Check data of the provider in the tests.
struct Vorgabe {
    ProfilDefinition def;
    StahlProfilWerte werte;
    std::string bezeichnung = "I";
};
Vorgabe& Daten() {
    static Vorgabe v;
    return v;
}
int Liefern(int nummer, ProfilDefinition* def, StahlProfilWerte* werte, std::string* bezeichnung) {
    if (nummer != 3) return 0;
    *def = Daten().def;
    *werte = Daten().werte;
    *bezeichnung = Daten().bezeichnung;
    return 1;
}

TEST_F(StahlQuerschnitt, MaterialAndCheckDescription) {
    Daten() = Vorgabe{};
    Daten().def = IQuerschnitt();
    StahlProfilWerte& w = Daten().werte;
    w.auswahl[0] = 1 | (1 << 16);
    w.auswahl[1] = 1 << 16;  // limits in the EN half only
    w.auswahl[2] = 7;
    w.interaktion = 1;
    const double werte[6] = {52.64, 28.93, 0.71, 612.88, 240, 563.36};
    std::copy(werte, werte + 6, w.interaktionswerte);
    w.dicke = 2.0;
    Set_Stahl_Provider(Liefern);
    auto zeilen = Zeilen([] { Write_Stahl_Material(0, 3, 0); });
    const std::vector<std::string> material = {
        "    Material:  Stahl S235 (St37),  t╬\\max╬r = 11 mm,  f╬\\y,k╬r = 240 MN/m╬/2╬r",
        "    Querschnitts-Typ 1:  I-Querschnitt",
        "    Querschnittsgeometrie:  h = 30.0 cm,  s = 0.7 cm,  b = 15.0 cm,  t = 1.1 cm",
        "    Querschnittswerte:  A = 52.6 cm╬/2╬r,  I╬\\m╬r = 8149.1 cm╬/4╬r",
        "    Interaktionsbedingung 1:  Biegung um y-Achse - doppeltsymmetrische I-Profile",
        "    Interaktionswerte:  A = 52.64 cm╬/2╬r,  h╬\\S╬r = 28.93 cm,  s = 0.71 cm,  W╬\\pl╬r = 612.88 cm╬/3╬r,  "
        "\xCC╬\\S╬r = 240.0 MN/m╬/2╬r",
    };
    EXPECT_EQ(zeilen, material);
    EXPECT_EQ(Zeilen([] { Write_Stahl_Material_d(3); }),
              std::vector<std::string>{"    Material:  Stahl S235 (St37),  d = 20.0 mm,  f╬\\y,k╬r = 240 MN/m╬/2╬r"});

    // The check lines in DIN, in EN, elastic and with the partial internal forces method.
    Nachweis_Data en;
    en.Typ = 212;
    Nachweis enNachweis;
    enNachweis.Daten = &en;
    struct Fall {
        const char* was;
        const Nachweis* objekt;
        int32_t w0, w3;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {"DIN plastic",
         nullptr,
         1,
         0,
         {"    Plastischer Nachweis (El. 757):  Interaktion 1,  \xC0╬\\M╬r = 1.10,  \xCC╬\\S,d╬r = 218.2 MN/m╬/2╬r",
          "    keine Grenzwerte grenz (b/t)"}},
        {"EN plastic",
         &enNachweis,
         1 << 16,
         0,
         {"    Plastischer Nachweis (EN 1993-1-1 6.2.1(6)):  Interaktion 1,  \xC0╬\\M╬r = 1.10,  \xCC╬\\S,d╬r = 218.2 "
          "MN/m╬/2╬r",
          "    Grenzwerte grenz (c/t)"}},
        {"DIN elastic",
         nullptr,
         2,
         3,
         {"    Elastischer Nachweis (El. 747):  \xC0╬\\M╬r = 1.10,  Ausnutzung aus \xCC, \xD6, \xCC╬\\v╬r",
          "    Örtlich begrenzte Plastizierung nach El. 747, El. 749", "    keine Grenzwerte grenz (b/t)"}},
        {"EN elastic",
         &enNachweis,
         2 << 16,
         0,
         {"    Elastischer Nachweis (EN 1993-1-1 6.2.1(5)):  \xC0╬\\M╬r = 1.10", "    Grenzwerte grenz (c/t)"}},
    };
    for (const Fall& f : faelle) {
        w.auswahl[0] = f.w0;
        w.auswahl[2] = f.objekt != nullptr ? 0 : 7;
        w.auswahl[3] = f.w3;
        EXPECT_EQ(Zeilen([&] { Write_Stahl_Nachweisart(3, f.objekt, 0); }), f.zeilen) << f.was;
    }
    w.auswahl[0] = 3;
    w.auswahl[3] = 0;
    w.klasse = 0x1000000;
    w.bleche = 3;
    w.formbeiwert[0] = 1.14;
    w.formbeiwert[1] = 1.5;
    zeilen = Zeilen([] { Write_Stahl_Nachweisart(3, nullptr, 0); });
    ASSERT_GE(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[0], "    Plastischer Querschnittsnachweis: Teilschnittgrößenverfahren ohne Umlagerung:");
    EXPECT_EQ(zeilen[1], "     \xC0╬\\M╬r = 1.10,  f╬\\y,d╬r = 218.18 MN/m╬/2╬r,  \xD6╬\\R,d╬r = 125.97 MN/m╬/2╬r");
    EXPECT_EQ(zeilen[2],
              "     Faktoren der Biegemomente wegen der Begrenzung nach El. 755:  M╬\\y╬r: 1.000,  M╬\\z╬r: 1.200");
    EXPECT_EQ(zeilen.back(), "    keine Grenzwerte grenz (b/t)");
    w.auswahl[3] = 0x1000;
    zeilen = Zeilen([] { Write_Stahl_Nachweisart(3, nullptr, 0); });
    ASSERT_GE(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[0], "    Plastischer Querschnittsnachweis: Teilschnittgrößenverfahren mit Umlagerung:");
    EXPECT_EQ(zeilen[2], "     Keine Begrenzung der Grenzbiegemomente nach Element 755.");

    // An unknown check number or no provider: nothing.
    EXPECT_TRUE(Zeilen([] {
                    Write_Stahl_Material(0, 4, 0);
                    Write_Stahl_Nachweisart(4, nullptr, 0);
                    Write_Stahl_Material_d(4);
                }).empty());
}

}  // namespace

namespace {

// A whole check of the welded I as the list shows it: material, section, the kind of the check and
// the check under N + M + V: plastic, elastic and by the partial internal forces method.
TEST_F(StahlQuerschnitt, ListOfASectionCheckMatchesGolden) {
    Daten() = Vorgabe{};
    Daten().def = IQuerschnitt();
    StahlProfilWerte& w = Daten().werte;
    w.auswahl[0] = 1;
    w.auswahl[2] = 7;
    w.auswahl[3] = 3;
    w.interaktion = 1;
    const double werte[6] = {52.64, 28.93, 0.71, 612.88, 240, 563.36};
    std::copy(werte, werte + 6, w.interaktionswerte);
    Set_Stahl_Provider(Liefern);
    StahlSchnittkraefte s;
    s.N = 100;
    s.V2 = 100;
    s.M1 = 80;
    const std::string liste = talp::test::writtenBy([&](std::FILE* f) {
        Set_Stahl_Listen(f, f);
        for (int32_t w0 : {1, 2}) {
            Daten().werte.auswahl[0] = w0;
            Write_Stahl_Material(0, 3, 0);
            Write_Stahl_Nachweisart(3, nullptr, 0);
            StahlQuerschnittErgebnis r;
            Calc_Stahl_Querschnitt(0, &s, &Daten().def, "I", &Daten().werte, &r, 0, 0);
        }
        // The partial internal forces method under 3D forces, with the width-to-thickness limits.
        Build_TSV_Blechmodell(3, &Daten().def, &Daten().werte, "I");
        Daten().werte.auswahl[1] = 1;
        Daten().werte.auswahl[3] = 0;
        s.M2 = 5;
        Write_Stahl_Material(0, 3, 1);
        Write_Stahl_Nachweisart(3, nullptr, 1);
        StahlQuerschnittErgebnis r;
        Calc_Stahl_Querschnitt(0, &s, &Daten().def, "I", &Daten().werte, &r, 1, 0);
    });
    // Worked by hand: the design strength 240 / 1.1 = 218.2 MN/m2 (El. 757 with gamma_M = 1.1),
    // and the area of the mid-line model 2 x 15 x 1.07 + 0.71 x (30 - 1.07) = 52.6 cm2.
    EXPECT_NE(liste.find("\316\\S,d\316r = 218.2 MN/m"), std::string::npos);
    char a[64];
    std::snprintf(a, sizeof a, "A = %.1f cm", kA);
    EXPECT_STREQ(a, "A = 52.6 cm");
    EXPECT_NE(liste.find(std::string("Querschnittswerte:  ") + a), std::string::npos);
    EXPECT_TRUE(talp::test::matchesGolden(liste, "steel/testdata/stahl_querschnitt.zav"));
}

}  // namespace
namespace {

bool BeginntMit(const std::vector<std::string>& zeilen, const std::string& anfang) {
    return std::any_of(zeilen.begin(), zeilen.end(), [&](const std::string& z) { return z.rfind(anfang, 0) == 0; });
}

TEST_F(StahlQuerschnitt, PartialInternalForcesMethodInTheCheck) {
    const ProfilDefinition def = IQuerschnitt();
    StahlProfilWerte w;
    ASSERT_EQ(Build_TSV_Blechmodell(1, &def, &w, "I"), 1);
    ASSERT_LE(w.formbeiwert[0], 1.25);
    ASSERT_GT(w.formbeiwert[1], 1.25);
    w.auswahl[1] = 1 | (1 << 16);
    StahlSchnittkraefte s;
    s.N = 100;
    s.V2 = 100;
    s.M1 = 80;
    s.M2 = 5;
    StahlQuerschnittErgebnis r;
    uint32_t status = 0;
    auto zeilen = Zeilen([&] { status = Calc_Stahl_Querschnitt(0, &s, &def, "I", &w, &r, 1, 0); });
    EXPECT_EQ(status, 0x4f00u);
    // Element 755: the moment about z enters with 0.8 times its shape factor.
    TSV_Schnittgroessen t;
    t.N = 100;
    t.V2 = 100;
    t.M1 = 80;
    t.M2 = 5 * 0.8 * w.formbeiwert[1];
    TSV_Ergebnis te;
    ASSERT_EQ(Calc_TSV_Querschnitt(&t, 24 / 1.1, &def, &w, "I", &te), 1);
    EXPECT_NEAR(r.Upl, te.U, 1e-12);
    EXPECT_NEAR(r.U, te.U, 1e-12);
    EXPECT_LT(r.U, 1);
    EXPECT_TRUE(BeginntMit(zeilen, "  Teilschnittgrößen Hauptbiegung:  N = 100.00 kN,  M╬\\y╬r = 80.00 kNm"));
    EXPECT_TRUE(
        BeginntMit(zeilen, Text("  Ausnutzung aus Laststeigerung der Teilschnittgrößen:  U╬\\TSV,pl╬r = %.3f", te.U)));
    EXPECT_FALSE(BeginntMit(zeilen, "  \xCC/\xCC╬\\R,d╬r"));  // no elastic check
    // A plastic utilisation below 0.999 whose equivalent stress exceeds f y,d uses Table 15.
    EXPECT_GT(r.sigmaVMax, 1.001 * r.fyd);
    EXPECT_TRUE(BeginntMit(zeilen, "  Grenzwerte b/t (DIN 18800, Tab. 15):  U╬\\o-o╬r = "));
    EXPECT_GT(r.grenzOO, 0);
    EXPECT_GT(r.grenzO, 0);

    // With redistribution the moments enter as they are.
    w.auswahl[3] = 0x1000;
    Calc_Stahl_Querschnitt(0, &s, &def, "I", &w, &r, 1, 0);
    t.M2 = 5;
    Calc_TSV_Querschnitt(&t, 24 / 1.1, &def, &w, "I", &te, 1);
    EXPECT_NEAR(r.Upl, te.U, 1e-12);
    w.auswahl[3] = 0;

    // Shear beyond the web: the stage's message, yet the load factor found counts (U > 1); fully
    // used, the limits are those of Table 15, or of Table 18 with option bit 0x10.
    s.V2 = 600;
    for (uint32_t option : {0u, 0x10u}) {
        zeilen = Zeilen([&] { status = Calc_Stahl_Querschnitt(0, &s, &def, "I", &w, &r, 1, option); });
        EXPECT_EQ(status, 0x4f00u);
        EXPECT_GT(r.U, 1);
        EXPECT_TRUE(
            BeginntMit(zeilen, "  ╬bDie Schubspannungen können vom Querschnitt nicht aufgenommen werden !!!╬r"));
        EXPECT_FALSE(BeginntMit(zeilen, "  ╬bDer Nachweis wird elastisch geführt !!!"));
        EXPECT_TRUE(BeginntMit(
            zeilen, option ? "  Grenzwerte b/t (DIN 18800, Tab. 18):" : "  Grenzwerte b/t (DIN 18800, Tab. 15):"));
    }
    // The EN limits line.
    s.V2 = 100;
    zeilen = Zeilen([&] { Calc_Stahl_Querschnitt(1, &s, &def, "I", &w, &r, 1, 0); });
    EXPECT_TRUE(BeginntMit(zeilen, "  Grenzwerte c/t (EN 1993-1-1, Tab. 5.2):  U╬\\o-o╬r = "));

    // A box has no plate model: the method cannot run and the elastic set takes over.
    const ProfilDefinition kasten = Typisiert(7, {30, 15, 0.71, 1.07, 15, 12, 2, 3, 1.2, 1.5});
    StahlProfilWerte kw;
    kw.auswahl[0] = 3;
    kw.klasse = 0x1000000;
    kw.bleche = 3;
    zeilen = Zeilen([&] { status = Calc_Stahl_Querschnitt(0, &s, &kasten, "Q", &kw, &r, 1, 0); });
    EXPECT_EQ(status, 0x11008700u);
    ASSERT_EQ(zeilen.size(), 7u);
    EXPECT_EQ(zeilen[4], "  ╬bDer Querschnitt kann nicht nachgewiesen werden !!!╬r");
    EXPECT_EQ(zeilen[5], "  ╬bDer Nachweis wird elastisch geführt !!!");
    EXPECT_EQ(zeilen[6].rfind("  \xCC/\xCC╬\\R,d╬r = ", 0), 0u);
    EXPECT_EQ(r.Upl, 0);
    EXPECT_EQ(r.auswahl & StahlAuswahl_TSV, 0u);
}

}  // namespace
