// Tests of the material block and its partial factors: defaults per code family, factors by type, round
// trips through the component file under new and old codes, truncated blocks and older files.
#include "werkstoffe/stbmaterial.h"

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/iversdat.h"
#include "tests/support/testsupport.h"

namespace {

TEST(StbMaterial, DefaultsOfBothCodeFamilies) {
    STB_MATERIAL m;
    EXPECT_EQ(InitSTB_MATERIAL(&m, 1), 0);
    EXPECT_EQ(m.Betonguete, 8);
    EXPECT_EQ(m.StahlBiegung, 3);
    EXPECT_DOUBLE_EQ(m.Beton.fck, 25000.0);
    EXPECT_DOUBLE_EQ(m.Beton.alpha, 0.85);
    EXPECT_DOUBLE_EQ(m.StahlBiegungNeu.fyk, 500000.0);
    EXPECT_DOUBLE_EQ(m.StahlBiegungNeu.ftk, 525000.0);
    EXPECT_EQ(m.BetonAlt.Name, "B55");  // grade 8 is taken as the last old class
    STB_MATERIAL alt;
    InitSTB_MATERIAL(&alt, 0);
    EXPECT_EQ(alt.Betonguete, 1);
    EXPECT_EQ(alt.StahlBiegung, 2);
    EXPECT_DOUBLE_EQ(alt.Beton.fck, 25000.0);  // the new-code record is always C25/30
    STB_MATERIAL kopie;
    CopySTB_MATERIAL(&kopie, &m);
    EXPECT_EQ(kopie.Beton.Name, m.Beton.Name);
    EXPECT_EQ(kopie.StahlSchub, 3);
}

TEST(StbMaterial, PartialFactorsByTypeAndKind) {
    STB_GAMMA g;
    InitSTB_GAMMA(2, 1, &g);
    const double c[5] = {1.5, 1.3, 1.3, 1.5, 1.0};
    const double s[5] = {1.15, 1.0, 1.0, 1.15, 1.0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(g.gamma_c[i], c[i]);
        EXPECT_DOUBLE_EQ(g.gamma_s[i], s[i]);
    }
    InitSTB_GAMMA(2, 0, &g);
    EXPECT_DOUBLE_EQ(g.gamma_c[1], 1.2);
    EXPECT_DOUBLE_EQ(g.gamma_c[2], 1.2);
    InitSTB_GAMMA(0, 0, &g);
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(g.gamma_c[i], 1.0);
    STB_GAMMA h;
    CopySTB_GAMMA(&h, &g);
    EXPECT_DOUBLE_EQ(h.gamma_s[3], 1.0);
}

// The block and the factors written into a data file and read back.
class StbDatei : public talp::test::FreshState {
protected:
    void TearDown() override {
        if (f_) std::fclose(f_);
        FreshState::TearDown();
    }
    // The message hook is wired at start-up, not reset by the registry.
    void alsoReset() override { SetMaterialMeldung(nullptr); }
    void schreibeAnfang() {
        f_ = std::tmpfile();
        ASSERT_NE(f_, nullptr);
        ASSERT_EQ(SchreibDatenversion(f_, 7.7), 0);
    }
    std::string text() {
        std::fflush(f_);
        std::rewind(f_);
        std::string t;
        int c;
        while ((c = std::fgetc(f_)) != EOF) t += static_cast<char>(c);
        return t;
    }
    void leseAnfang() {
        std::rewind(f_);
        ASSERT_EQ(LiesDatenversion(f_, 7.7), 0);
    }
    // Writes the block, reads it back and expects the read refused with `grund` (empty: read).
    void erwarteRueckgelesen(const STB_MATERIAL& m, const char* grund) {
        if (f_) std::fclose(f_);
        schreibeAnfang();
        ASSERT_EQ(SchreibSTB_MATERIAL(&m, 1), 0);
        leseAnfang();
        STB_MATERIAL r;
        InitSTB_MATERIAL(&r, 1);
        EXPECT_EQ(LiesSTB_MATERIAL(&r, 1), *grund ? 1 : 0) << grund;
        EXPECT_EQ(DatenFeldFehler(), grund);
    }
    void oeffne(const std::string& t) {
        f_ = std::tmpfile();
        std::fputs(t.c_str(), f_);
        leseAnfang();
    }
    std::FILE* f_ = nullptr;
};

TEST_F(StbDatei, NewCodesRoundTripWithFreeConcreteLightweightAndSteelGrades) {
    STB_MATERIAL m;
    InitSTB_MATERIAL(&m, 1);
    m.Betonguete = BETONGUETE_FREI;
    m.Beton.Name = "Mein Beton";
    m.Beton.fck = 31000.0;
    m.Beton.alpha = 0.9;
    m.Beton.Ecm = 12345000.0;
    m.StahlBiegung = 4;
    InitStahlklasse(&m.StahlBiegungNeu, 1);
    m.StahlSchub = STAHLGUETE_FREI;
    m.StahlSchubNeu.Name = "Stahl frei";
    m.StahlSchubNeu.fyk = 450000.0;
    schreibeAnfang();
    ASSERT_EQ(SchreibSTB_MATERIAL(&m, 1), 0);
    const std::string t = text();
    EXPECT_NE(t.find(" 1.000000e+000  999 "), std::string::npos) << t;
    leseAnfang();
    STB_MATERIAL r;
    InitSTB_MATERIAL(&r, 1);
    ASSERT_EQ(LiesSTB_MATERIAL(&r, 1), 0);
    EXPECT_EQ(r.Betonguete, BETONGUETE_FREI);
    EXPECT_EQ(r.Beton.Name, "Mein Beton");
    EXPECT_DOUBLE_EQ(r.Beton.fck, 31000.0);
    EXPECT_DOUBLE_EQ(r.Beton.Ecm, 12345000.0);
    EXPECT_EQ(r.StahlBiegung, 4);
    EXPECT_EQ(r.StahlBiegungNeu.Name, "BSt 500 S(B)");
    EXPECT_EQ(r.StahlSchub, STAHLGUETE_FREI);
    EXPECT_EQ(r.StahlSchubNeu.Name, "Stahl frei");
    EXPECT_DOUBLE_EQ(r.StahlSchubNeu.fyk, 450000.0);
}

// A freely defined material read from the file that carries nothing (the free-definition sheet
// refuses it): a concrete of strength 0 or with the exponent 0 (sigma = f (1 - (1 - eps/eps_c2)^0)
// = 0), a steel without yield strength or modulus gave sections that "cannot carry their
// moments" in every combination. Refused with the field named; sound free values still pass.
TEST_F(StbDatei, AFreeMaterialThatCarriesNothingIsRefusedWithItsField) {
    struct Fall {
        double fck, n, fyk, Es;
        const char* grund;  // empty: read
    };
    const Fall faelle[] = {
        {31000.0, 2.0, 450000.0, 200000000.0, ""},
        {0.0, 2.0, 450000.0, 200000000.0,
         "Frei definierter Beton: f_ck [kN/m²] = 0 ist ohne Tragwirkung (Daten überprüfen)"},
        {31000.0, 0.0, 450000.0, 200000000.0, "Frei definierter Beton: n = 0 ist ohne Tragwirkung (Daten überprüfen)"},
        {31000.0, 2.0, 0.0, 200000000.0,
         "Frei definierter Betonstahl: f_yk [kN/m²] = 0 ist ohne Tragwirkung (Daten überprüfen)"},
        {31000.0, 2.0, 450000.0, 0.0,
         "Frei definierter Betonstahl: E_s [kN/m²] = 0 ist ohne Tragwirkung (Daten überprüfen)"},
    };
    for (const Fall& f : faelle) {
        STB_MATERIAL m;
        InitSTB_MATERIAL(&m, 1);
        m.Betonguete = BETONGUETE_FREI;
        m.Beton.fck = f.fck;
        m.Beton.n = f.n;
        m.StahlBiegung = STAHLGUETE_FREI;
        m.StahlBiegungNeu.fyk = f.fyk;
        m.StahlBiegungNeu.Es = f.Es;
        erwarteRueckgelesen(m, f.grund);
    }
}

// The two checks of the free-definition sheet hold for a free concrete read from the file as well:
// alpha = 1.5 made f_cd = 1.5 f_ck/gamma_c (the sheet refuses alpha f_ck above f_ck), and an
// ultimate strain of 2.0 permille short of the 2.2 at the strength.
TEST_F(StbDatei, AFreeConcreteTheSheetRefusesIsRefusedFromTheFile) {
    struct Fall {
        double alpha, eps_c2, eps_c2u;
        const char* grund;  // empty: read
    };
    const Fall faelle[] = {
        {1.0, -0.0022, -0.0022, ""},
        {1.5, -0.002, -0.0035, "Frei definierter Beton: Betondruckfestigkeit < seinem Rechenwert (alpha = 1.5)"},
        {0.85, -0.0022, -0.002,
         "Frei definierter Beton: Bruchdehnung < Dehnung beim Erreichen der Festigkeitsgrenze (eps_c2u = -0.002, "
         "eps_c2 = -0.0022)"},
    };
    for (const Fall& f : faelle) {
        STB_MATERIAL m;
        InitSTB_MATERIAL(&m, 1);
        m.Betonguete = BETONGUETE_FREI;
        m.Beton.alpha = f.alpha;
        m.Beton.eps_c2 = f.eps_c2;
        m.Beton.eps_c2u = f.eps_c2u;
        erwarteRueckgelesen(m, f.grund);
    }
}

// A lightweight concrete read from the file: eta_1 = 0.40 + 0.60 rho/2200 (DIN 1045-1 Tab. 10)
// took any density (5000 kg/m³ gave an LC25/28 eta_1 = 1.764, its f_ctm 2.6 * 1.764 = 4.59 in
// place of at most 2.6 * 0.945 = 2.46 MN/m²), and a lightweight class above LC60/66 had no name
// in the list. The concrete button holds the density within 800 to 2000 kg/m³ and offers
// lightweight concrete up to LC60/66; outside, the block is refused with the value named.
TEST_F(StbDatei, ALightweightConcreteOutsideItsClassesOrDensitiesIsRefused) {
    struct Fall {
        const char* zeile;
        const char* grund;  // empty: read
    };
    const Fall faelle[] = {
        {" 1.0 8 1 800.0 0\n 3 0\n 3 0\n", ""},
        {" 1.0 15 1 2000.0 0\n 3 0\n 3 0\n", ""},  // LC60/66
        {" 1.0 19 0 0.0 0\n 3 0\n 3 0\n", ""},     // C100/115, normal weight
        {" 1.0 8 1 5000.0 0\n 3 0\n 3 0\n",
         "Rohdichte des Leichtbetons: Wert 5000 außerhalb des zulässigen Bereichs 800 bis 2000 kg/m³"},
        {" 1.0 8 1 799.0 0\n 3 0\n 3 0\n",
         "Rohdichte des Leichtbetons: Wert 799 außerhalb des zulässigen Bereichs 800 bis 2000 kg/m³"},
        {" 1.0 16 1 1600.0 0\n 3 0\n 3 0\n", "Leichtbeton: die Festigkeitsklasse C70/85 gibt es nicht als Leichtbeton"},
        {" 1.0 8 2 1600.0 0\n 3 0\n 3 0\n", "Wert 2 außerhalb des zulässigen Bereichs 0 bis 1"},
        // A free lightweight concrete with its density in the structure of the free definition.
        {" 1.0 999 1.2 # Strukturversionsnummer\n frei 30000 0.8 -0.002 -0.0035 2 1 2500 0 1 2e7\n 3 0\n 3 0\n",
         "Rohdichte des Leichtbetons: Wert 2500 außerhalb des zulässigen Bereichs 800 bis 2000 kg/m³"},
        {" 1.0 999 1.2 # Strukturversionsnummer\n frei 30000 0.8 -0.002 -0.0035 2 1 1600 0 1 2e7\n 3 0\n 3 0\n", ""},
    };
    for (const Fall& f : faelle) {
        if (f_) std::fclose(f_);
        oeffne(std::string(" 7.7\n") + f.zeile);
        STB_MATERIAL r;
        InitSTB_MATERIAL(&r, 1);
        EXPECT_EQ(LiesSTB_MATERIAL(&r, 1), *f.grund ? 1 : 0) << f.zeile;
        EXPECT_EQ(DatenFeldFehler(), f.grund) << f.zeile;
    }
}

TEST_F(StbDatei, GradesReadUnderEachCode) {
    struct Fall {
        const char* zeile;
        int neu;
        int beton, biegung, schub;
        const char* betonName;
        const char* stahlName;
        double alpha;
    };
    const Fall faelle[] = {
        // new codes: lightweight class of grade 6, old steel grade 1, grade 4
        {" 1.0 6 1 1600.0 0.0\n 1 0.0\n 4 0.0\n", 1, 6, 1, 4, "LC16/18", "BSt 420 S (nicht mehr genormt!)", 0.80},
        // new codes: an old class keeps its old name
        {" 1.0 1 0 2200.0 0.0\n 3 0.0\n 3 0.0\n", 1, 1, 3, 3, "B25 (nicht mehr genormt!)", "BSt 500 S(A)", 0.85},
        // DIN 1045 (7.88): grade 8 becomes B 55, steel grade 4 BSt 500 S
        {" 1.0 8\n 4\n 0\n", 0, 4, 2, 0, "B55 (nicht mehr genormt!)", "BSt 500 S (nicht mehr genormt!)", 0.85},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.zeile);
        ResetDatenDatei();
        if (f_) std::fclose(f_);
        oeffne(std::string(" 7.7\n") + fall.zeile);
        STB_MATERIAL r;
        InitSTB_MATERIAL(&r, fall.neu);
        ASSERT_EQ(LiesSTB_MATERIAL(&r, fall.neu), 0);
        EXPECT_EQ(r.Betonguete, fall.beton);
        EXPECT_EQ(r.StahlBiegung, fall.biegung);
        EXPECT_EQ(r.StahlSchub, fall.schub);
        EXPECT_EQ(r.Beton.Name, fall.betonName);
        EXPECT_DOUBLE_EQ(r.Beton.alpha, fall.alpha);
        EXPECT_EQ(r.StahlBiegungNeu.Name, fall.stahlName);
        if (!fall.neu) {
            EXPECT_EQ(r.BetonAlt.Name, "B55");
            EXPECT_EQ(r.StahlBiegungAlt.Name, "BSt 500 S");
            EXPECT_EQ(r.StahlSchubAlt.Name, "BSt 220/340");
        }
    }
}

TEST_F(StbDatei, OldCodeFreeGradeOfAnOlderFileGetsTheDefaultsAndTheNotice) {
    oeffne(" 7.7\n 1.000000e+000 999\n 999\n 2\n");
    std::vector<std::string> meldungen;
    static std::vector<std::string>* ziel;
    ziel = &meldungen;
    SetMaterialMeldung([](int art, const char* t) { ziel->push_back(std::to_string(art) + t); });
    STB_MATERIAL r;
    InitSTB_MATERIAL(&r, 0);
    testing::internal::CaptureStdout();
    ASSERT_EQ(LiesSTB_MATERIAL(&r, 0), 0);
    const std::string aus = testing::internal::GetCapturedStdout();
    EXPECT_EQ(r.Betonguete, BETONGUETE_FREI);
    EXPECT_EQ(r.BetonAlt.Name, "B25");
    EXPECT_EQ(r.StahlBiegung, STAHLGUETE_FREI);
    EXPECT_EQ(r.StahlBiegungAlt.Name, "BSt 500 S");
    EXPECT_NE(aus.find("Freie Betondef. für DIN 1045 (7.88) nicht möglich!\nInitialisierung mit B25."),
              std::string::npos);
    EXPECT_NE(aus.find("Freie Stahldef. für DIN 1045 (7.88) nicht möglich!\nInitialisierung mit BSt 500 S."),
              std::string::npos);
    ASSERT_EQ(meldungen.size(), 2u);  // also handed to the message buffer
    EXPECT_EQ(meldungen[0].substr(0, 1), "0");
}

TEST_F(StbDatei, OldCodeKeepsTheFreelyDefinedValuesThroughASave) {
    STB_MATERIAL m;
    InitSTB_MATERIAL(&m, 1);
    m.Betonguete = BETONGUETE_FREI;
    m.Beton.Name = "frei definiert";
    m.Beton.fck = 27000.0;
    m.StahlSchub = STAHLGUETE_FREI;
    m.StahlSchubNeu.fyk = 430000.0;
    schreibeAnfang();
    ASSERT_EQ(SchreibSTB_MATERIAL(&m, 0), 0);
    EXPECT_NE(text().find(" 1.100000e+000  999 "), std::string::npos);
    leseAnfang();
    STB_MATERIAL r;
    InitSTB_MATERIAL(&r, 0);
    testing::internal::CaptureStdout();
    ASSERT_EQ(LiesSTB_MATERIAL(&r, 0), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(r.Betonguete, BETONGUETE_FREI);
    EXPECT_EQ(r.BetonAlt.Name, "B25");
    EXPECT_EQ(r.Beton.Name, "frei definiert");
    EXPECT_DOUBLE_EQ(r.Beton.fck, 27000.0);
    EXPECT_EQ(r.StahlBiegung, 2);
    EXPECT_EQ(r.StahlSchub, STAHLGUETE_FREI);
    EXPECT_DOUBLE_EQ(r.StahlSchubNeu.fyk, 430000.0);
    // Back under the new codes the free definitions are the ones entered.
    ResetDatenDatei();
    schreibeAnfang();
    ASSERT_EQ(SchreibSTB_MATERIAL(&r, 1), 0);
    leseAnfang();
    STB_MATERIAL n;
    InitSTB_MATERIAL(&n, 1);
    ASSERT_EQ(LiesSTB_MATERIAL(&n, 1), 0);
    EXPECT_DOUBLE_EQ(n.Beton.fck, 27000.0);
    EXPECT_DOUBLE_EQ(n.StahlSchubNeu.fyk, 430000.0);
}

TEST_F(StbDatei, OldCodeWithoutFreeGradesWritesOnlyTheGrades) {
    STB_MATERIAL m;
    InitSTB_MATERIAL(&m, 0);
    schreibeAnfang();
    ASSERT_EQ(SchreibSTB_MATERIAL(&m, 0), 0);
    const std::string t = text();
    EXPECT_NE(t.find(" 1.000000e+000  1 \n 2 \n 2 \n"), std::string::npos) << t;
}

TEST_F(StbDatei, ATruncatedBlockIsAReadError) {
    oeffne(" 7.7\n 1.0 8 0 2200.0\n");
    STB_MATERIAL r;
    InitSTB_MATERIAL(&r, 1);
    EXPECT_EQ(LiesSTB_MATERIAL(&r, 1), 1);
}

TEST_F(StbDatei, FactorsRoundTripAndTheFireSituationSurvives) {
    STB_GAMMA g;
    InitSTB_GAMMA(1, 0, &g);
    g.gamma_c[0] = 1.6;
    schreibeAnfang();
    ASSERT_EQ(SchreibSTB_GAMMA(&g), 0);
    EXPECT_NE(text().find(" 1.000000 # Strukturversionsnummer"), std::string::npos);  // nothing new to store
    g.gamma_c[4] = 1.25;
    g.gamma_s[4] = 1.05;
    ASSERT_EQ(SchreibSTB_GAMMA(&g), 0);
    EXPECT_NE(text().find(" 1.100000 # Strukturversionsnummer"), std::string::npos);
    leseAnfang();
    STB_GAMMA a, b;
    ASSERT_EQ(LiesSTB_GAMMA(&a), 0);
    ASSERT_EQ(LiesSTB_GAMMA(&b), 0);
    EXPECT_DOUBLE_EQ(a.gamma_c[0], 1.6);
    EXPECT_DOUBLE_EQ(a.gamma_c[1], 1.3);
    EXPECT_DOUBLE_EQ(a.gamma_s[3], 1.15);
    EXPECT_DOUBLE_EQ(a.gamma_c[4], 1.0);
    EXPECT_DOUBLE_EQ(b.gamma_c[4], 1.25);
    EXPECT_DOUBLE_EQ(b.gamma_s[4], 1.05);
}

TEST_F(StbDatei, FactorsOfAnOldStructureKeepTheCurrentFireFactorsAndNewerAreRefused) {
    oeffne(
        " 7.7\n 1.0 # Strukturversionsnummer\n 1.5 1.3 1.3 1.5 1.15 1 1 1.15\n"
        " 1.2 # Strukturversionsnummer\n 1 1 1 1 1 1 1 1 1 1\n");
    STB_GAMMA g;
    g.gamma_c[4] = 1.7;
    ASSERT_EQ(LiesSTB_GAMMA(&g), 0);
    EXPECT_DOUBLE_EQ(g.gamma_c[4], 1.7);
    EXPECT_DOUBLE_EQ(g.gamma_s[0], 1.15);
    testing::internal::CaptureStdout();
    EXPECT_EQ(LiesSTB_GAMMA(&g), 1);
    testing::internal::GetCapturedStdout();
}

// The design strengths are f_k/gamma: a factor of 0 made them infinite, a negative one turned
// compression into tension (the calculation then reported sections that cannot carry their
// moments). No sheet sets such a factor; read from the file it is refused with the factor and
// its situation named, and the block keeps what it held.
TEST_F(StbDatei, AFactorOfZeroOrBelowIsRefusedWithItsSituation) {
    struct Fall {
        const char* zeilen;
        const char* grund;
    };
    const Fall faelle[] = {
        {" 1.0 # Strukturversionsnummer\n 1.5 0 1.3 1.5 1.15 1 1 1.15\n",
         "Materialsicherheitsbeiwert gamma_c (außergewöhnlich): Wert 0 muß größer Null sein"},
        {" 1.0 # Strukturversionsnummer\n 1.5 1.3 1.3 1.5 -1.15 1 1 1.15\n",
         "Materialsicherheitsbeiwert gamma_s (ständig und vorübergehend): Wert -1.15 muß größer Null sein"},
        {" 1.1 # Strukturversionsnummer\n 1.5 1.3 1.3 1.5 1.15 1 1 1.15 0 1\n",
         "Materialsicherheitsbeiwert gamma_c (Brand): Wert 0 muß größer Null sein"},
    };
    for (const Fall& f : faelle) {
        if (f_) std::fclose(f_);
        oeffne(std::string(" 7.7\n") + f.zeilen);
        STB_GAMMA g;
        InitSTB_GAMMA(1, 0, &g);
        EXPECT_EQ(LiesSTB_GAMMA(&g), 1) << f.zeilen;
        EXPECT_EQ(DatenFeldFehler(), f.grund);
        EXPECT_DOUBLE_EQ(g.gamma_c[0], 1.5);
        EXPECT_DOUBLE_EQ(g.gamma_c[1], 1.3);
        EXPECT_DOUBLE_EQ(g.gamma_s[0], 1.15);
        EXPECT_DOUBLE_EQ(g.gamma_c[4], 1.0);
    }
}

TEST(StbMaterial, ConversionToTheOldCodeAndSituationTexts) {
    static std::vector<std::string> meldungen;
    meldungen.clear();
    SetMaterialMeldung([](int art, const char* t) { meldungen.push_back(std::to_string(art) + t); });
    const int beton[][2] = {{0, 0}, {4, 4}, {5, 0}, {6, 0}, {7, 1}, {8, 1}, {9, 2}, {10, 3}, {11, 3}, {12, 1}, {20, 1}};
    for (const auto& f : beton) EXPECT_EQ(BetongueteAlt(f[0], nullptr), f[1]) << f[0];
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(BetongueteAlt(8, "Platte"), 1);
    EXPECT_EQ(BetongueteAlt(3, "Platte"), 3);
    EXPECT_EQ(StahlgueteAlt(4, "Platte"), 2);
    EXPECT_EQ(StahlgueteAlt(1, "Platte"), 1);
    EXPECT_EQ(StahlgueteAlt(5, nullptr), 2);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0], "1Betongüte C25/30 (Platte) wird in B25 geändert");
    EXPECT_EQ(meldungen[1], "1Stahlgüte BSt 500 S(B) (Platte) wird in BSt 500 S geändert");
    SetMaterialMeldung(nullptr);
    EXPECT_STREQ(SituationText(1), "außergewöhnlich");
    EXPECT_STREQ(SituationKurz(3), "Ermüd.");
    EXPECT_STREQ(SituationText(5), "???");
    EXPECT_STREQ(SituationKurz(-1), "???");
}

}  // namespace
