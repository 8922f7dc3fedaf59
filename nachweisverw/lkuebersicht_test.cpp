// Tests of the collective overview: its width grows with the load cases but never below 550, the matrix
// is shown until the close box, and without a check nothing is shown.
#include "nachweisverw/lkuebersicht.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwlisten.h"
#include "nachweisverw/nwrecord.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"

namespace {

TEST(LkUebersichtBreite, GrowsWithTheLoadCasesButNeverBelow550ForFewOnes) {
    struct Fall {
        int lastfaelle, imperfektionen;
        bool mit;
        int bildschirm, breite;
    };
    for (const Fall& f : std::vector<Fall>{{10, 0, false, 1024, 500},
                                           {9, 0, false, 1024, 465},
                                           {8, 0, false, 1024, 550},
                                           {0, 0, false, 1024, 550},
                                           {10, 3, true, 1024, 605},
                                           {10, 3, false, 1024, 500},
                                           {2, 2, true, 1024, 620},
                                           {40, 0, false, 1024, 1009},
                                           {25, 0, false, 640, 625}}) {
        EXPECT_EQ(Lk_Uebersicht_Breite(f.lastfaelle, f.imperfektionen, f.mit, f.bildschirm), f.breite)
            << f.lastfaelle << " load cases, " << f.imperfektionen << " imperfections";
    }
}

class LkUebersicht : public talp::test::ScriptedPlatform {};

// Collectives with a repeated load case, an imperfection row and no rows at all; the check uses
// imperfections.  The sheet waits for its close box.
TEST_F(LkUebersicht, ShowsTheMatrixUntilTheCloseBox) {
    NW_InitEinwirkungsListe(2);
    NW_AddEinwirkung(1, "Eigengewicht", 1, 10, 0, 0);
    NW_AddEinwirkung(2, "Nutzlast", 2, 0, 0, 2);
    NW_InitLastfallListe(4);
    for (int i = 0; i < 4; ++i) NW_AddLastfall(i + 1, i == 0 ? "Eigenlast" : "Verkehr", i == 0 ? 0 : 1, 0);
    NW_InitImperfektionsListe(1);
    NW_AddImperfektion(1, "Schiefstellung");
    NACHWEISTYP typ;
    typ.Rechenmodus = 2;
    NW_NACHWEIS* n = NW_NeuerNachweis();
    n->Nummer = 4;
    n->Name = "  Biegung  ";
    n->Typ = &typ;
    const std::vector<std::vector<std::pair<int, double>>> zeilen = {
        {{1, 1.35}, {2, 1.5}, {2, 9.99}, {-1, 1.0}}, {{1, 1.0}, {3, 0.75}}, {}};
    for (std::size_t j = 0; j < zeilen.size(); ++j) {
        NW_LASTKOLLEKTIV* k = NW_NeuesLastkollektiv(n);
        k->Name = NW_Aufgefuellt("Kollektiv " + std::to_string(j + 1), 30);
        ++n->AnzahlLastkollektive;
        for (const auto& [lf, f] : zeilen[j]) {
            NW_LkZeile z;
            z.Lastfall = lf;
            z.Faktor = f;
            k->Zeilen.push_back(z);
        }
    }
    NW_Editor().Nachweis = n;
    const std::string png = tempDir() + "/uebersicht.png";
    snapshotAtNextWait(png);
    closeRequest();
    Dialog_LkUebersicht(nullptr, nullptr);
    EXPECT_FALSE(snapshotPending());
    EXPECT_EQ(scripted::pending(), 0u);
}

TEST_F(LkUebersicht, WithoutACheckNothingIsShown) {
    closeRequest();
    Dialog_LkUebersicht(nullptr, nullptr);
    EXPECT_EQ(scripted::pending(), 1u);
}

}  // namespace
