// Tests of the list output of load collectives: the compact and the long layout, the layout by columns
// and check type, the design situation (earthquake before accidental) and the line-wise table.
#include "nachweisverw/lkzav.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwlisten.h"
#include "nachweisverw/nwrecord.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::writtenBy;

class CollectiveList : public talp::test::ScriptedPlatform {
protected:
    // Actions: 1 permanent, 2 imposed (load-duration class 2), 3 accidental, 4 earthquake; load
    // cases 1 to 4 belong to them; further load cases up to lastfaelle belong to action 2.
    void Listen(int lastfaelle, int imperfektionen) {
        NW_InitEinwirkungsListe(4);
        NW_AddEinwirkung(1, "Eigengewicht", 1, 10, 0, 0);
        NW_AddEinwirkung(2, "Nutzlast", 2, 0, 0, 2);
        NW_AddEinwirkung(3, "Anprall", 99, 10, 0, 4);
        NW_AddEinwirkung(4, "Erdbeben", 100, 10, 0, 4);
        NW_InitLastfallListe(lastfaelle);
        for (int i = 0; i < lastfaelle; ++i) NW_AddLastfall(i + 1, "LF", i < 4 ? i : 1, 0);
        NW_InitImperfektionsListe(imperfektionen);
        for (int i = 0; i < imperfektionen; ++i) NW_AddImperfektion(i + 1, "Schiefstellung");
    }
    NW_NACHWEIS* Nachweis(int id, int rechenmodus) {
        typ.Id = id;
        typ.Rechenmodus = rechenmodus;
        NW_NACHWEIS* n = NW_NeuerNachweis();
        n->Nummer = 3;
        n->Typ = &typ;
        return n;
    }
    static void Kollektiv(NW_NACHWEIS* n, int nummer, const std::vector<std::pair<int, double>>& zeilen) {
        NW_LASTKOLLEKTIV* k = NW_NeuesLastkollektiv(n);
        k->Nummer = nummer;
        ++n->AnzahlLastkollektive;
        for (const auto& [lf, faktor] : zeilen) {
            NW_LkZeile z;
            z.Lastfall = lf;
            z.Psi = 1.0;
            z.Gamma = faktor;
            z.Faktor = faktor;
            k->Zeilen.push_back(z);
        }
    }
    // The four collectives: basic, accidental, accidental with earthquake, empty.
    static void Kollektive(NW_NACHWEIS* n) {
        Kollektiv(n, 1, {{1, 1.35}, {2, 1.5}, {-1, 1.0}});
        Kollektiv(n, 2, {{1, 1.0}, {3, 1.0}, {2, 0.5}});
        Kollektiv(n, 3, {{4, 1.0}, {3, 1.0}, {-2, 1.0}});
        Kollektiv(n, 4, {});
    }
    NACHWEISTYP typ;
};

// Timber check with imperfections: three columns, situations, kmod and material factor; the
// collective with an accidental and an earthquake load case is an earthquake one.
TEST_F(CollectiveList, CompactTableOfAGenerationRuleWithSituationsAndImperfections) {
    Listen(4, 2);
    NW_NACHWEIS* n = Nachweis(121, 2);
    Kollektive(n);
    NW_LKGENERIERUNG regel;
    regel.Nummer = 2;
    const std::string text = writtenBy([&](std::FILE* f) { EXPECT_EQ(ZavGenerierteLastkollektive(n, &regel, f), 1); });
    EXPECT_TRUE(talp::test::matchesGolden(text, "nachweisverw/testdata/lk_kompakt.zav"));
}

// Many load cases: the long layout lists the rows of every collective, imperfection rows
// included even when the check has no imperfections.
TEST_F(CollectiveList, LongLayoutListsEveryRowOfEveryCollective) {
    Listen(25, 2);
    NW_NACHWEIS* n = Nachweis(31, 0);
    Kollektive(n);
    const std::string text = writtenBy([&](std::FILE* f) { ZavGenerierteLastkollektive(n, nullptr, f); });
    // The situation of each collective follows from its load cases: load case 3 belongs to the
    // impact (accidental), load case 4 to the earthquake, which governs over the accidental one.
    EXPECT_NE(text.find("LK 1: (SV)"), std::string::npos);
    EXPECT_NE(text.find("LK 2: (A )"), std::string::npos);
    EXPECT_NE(text.find("LK 3: (E )"), std::string::npos);
    // Every row, with the imperfection rows: 1.35 x LF 1 + 1.50 x LF 2 + imperfection 1.
    EXPECT_NE(text.find("\n   1  1.35\n   2  1.50\n  -1  1.00\n"), std::string::npos);
    EXPECT_TRUE(talp::test::matchesGolden(text, "nachweisverw/testdata/lk_lang.zav"));
}

TEST_F(CollectiveList, LayoutFollowsTheNumberOfColumnsAndTheCheckType) {
    struct Fall {
        int lastfaelle, id;
        bool kompakt;
        const char* spaltenzeile;
    };
    const std::vector<Fall> faelle = {
        {25, 1, true, "1 0 -1 -1 2 0 0 0 0 0 0 0 2\n"},
        {25, 31, false, "1 0 -1 -1 3\n"},
        {24, 39, true, "1 0 -1 -1 2 0 0 0 0 0 0 0 2\n"},
        {23, 125, false, "1 0 -1 -1 3\n"},
        {22, 125, true, "1 0 -1 -1 2 0 0 0 0 0 0 0 2\n"},
        {26, 1, false, "1 0 -1 -1 3\n"},
        {17, 1, true, "1 0 -1 -1 2\n"},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(std::to_string(c.lastfaelle) + " load cases, type " + std::to_string(c.id));
        NW_ResetListen();
        NW_ResetRecords();
        Listen(c.lastfaelle, 0);
        NW_NACHWEIS* n = Nachweis(c.id, 0);
        Kollektive(n);
        const std::string text = writtenBy([&](std::FILE* f) { ZavGenerierteLastkollektive(n, nullptr, f); });
        EXPECT_NE(text.find(c.spaltenzeile), std::string::npos);
        EXPECT_EQ(text.find("  LF  Fakt.\n") == std::string::npos, c.kompakt);
        // The imperfection row of collective 1 is listed only in the long layout.
        EXPECT_EQ(text.find("  -1  1.00\n") == std::string::npos, c.kompakt);
    }
}

TEST_F(CollectiveList, SituationPrefersEarthquakeOverAccidental) {
    Listen(4, 0);
    NW_NACHWEIS* n = Nachweis(31, 0);
    Kollektive(n);
    std::vector<std::string> s;
    for (const NW_LASTKOLLEKTIV* k = n->ErstesLastkollektiv; k; k = k->next) s.push_back(Bemessungssituation(k));
    EXPECT_EQ(s, (std::vector<std::string>{"SV", "A ", "E ", "SV"}));
}

}  // namespace

// The older line-wise table of the editor's current check: with fewer than five load cases the
// block of the load cases is 24 characters wide (four fields of five and four blanks), the
// imperfections follow with their own numbers, and every collective is counted from 1.
TEST_F(CollectiveList, LineWiseTableOfTheCurrentCheck) {
    Listen(4, 2);
    NW_NACHWEIS* n = Nachweis(1, 2);
    Kollektive(n);
    NW_Editor().Nachweis = n;
    int ergebnis = -1;
    const std::string text = writtenBy([&](std::FILE* f) { ergebnis = Zav_LkTabelle_Zeilenweise(f); });
    EXPECT_GE(ergebnis, 0);
    const std::string erwartet =
        "#SHOWTABLE\n"
        "0 1 0\n"
        " generierte Lastkollektive (zeilenweise)\n"
        "2 0 -1 -1 2\n"
        "6.0 30.000000\n"
        " Last-  Faktoren der Lastfälle  Imperfekt.\n"
        " koll.    1    2    3    4        1    2\n"
        "    1   1.35 1.50  -    -       1.00  -  \n"
        "    2   1.00 0.50 1.00  -        -    -  \n"
        "    3    -    -   1.00 1.00      -   1.00\n"
        "    4    -    -    -    -        -    -  \n"
        "#END_OF_TEXT\n\n";
    EXPECT_EQ(text, erwartet);
    NW_Editor().Nachweis = nullptr;
}
