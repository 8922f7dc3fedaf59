// Tests of the factor rows of user-defined collectives: rows by standard, situation and leading
// action, no rows for choices out of range or forbidden, and the rows of the bridge standards.
#include "nachweisverw/lktabellen.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "nachweisverw/einwirkungsbeiwerte.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwlisten.h"
#include "tests/support/scriptedplatform.h"

namespace {

// Actions by position: kind, combination index, fatigue flag.
//  0 permanent, 1 wind (leading in most cases), 2 wind, 3 snow, 4 Nutzlast Wohn/Büro, 5 Dachlast,
//  6 prestress, 7 restraint, 8 and 9 accidental, 10 earthquake, 11 fatigue-relevant wind.
constexpr std::array<std::array<int, 3>, 12> kEinwirkungen = {{{1, 10, 0},
                                                               {2, 7, 0},
                                                               {2, 7, 0},
                                                               {2, 6, 0},
                                                               {2, 0, 0},
                                                               {2, 5, 0},
                                                               {5, 10, 0},
                                                               {4, 10, 0},
                                                               {99, 10, 0},
                                                               {99, 10, 0},
                                                               {100, 10, 0},
                                                               {2, 7, 1}}};
// Load cases 1 to 13: the action position of each (load cases 1 and 2 both permanent).
constexpr std::array<int, 13> kLastfallEinwirkung = {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

// The fixture fills the shared lists behind NW_Listen, ticks load cases in them and renders rows
// and shown messages as one string each, so that a case comes down to comparing two strings. Only
// the check type is held here; the other inputs live in NW_Verwaltung and NW_Einstellungen.
class LkTabellen : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        typ.Id = 5;
        // Bit 0 allows collectives under rule index 0, the one these tests run with. The test of
        // forbidden rules sets 2 instead, which clears that bit.
        typ.LastkollektivMaske = 1;
        // Any value but 1 keeps Din1055 out of the branch with the K1 sets; likewise type id 5 is
        // none of the ids with tables of their own.
        typ.StandardKombination = 2;
        typ.Faktor = 1.0;
        NW_InitEinwirkungsListe(static_cast<int>(kEinwirkungen.size()));
        for (std::size_t i = 0; i < kEinwirkungen.size(); ++i) {
            const auto& e = kEinwirkungen[i];
            // Numbers start at 1 and positions at 0: "E2" is the action at position 1, which the
            // cases name as leading by default.
            NW_AddEinwirkung(static_cast<int>(i) + 1, ("E" + std::to_string(i + 1)).c_str(), e[0], e[1], e[2], 0);
        }
        NW_InitLastfallGruppenListe(2);
        NW_AddLastfallGruppe("Brückenordner", 1, -1, 101, 0);
        // Sized for one more than the loop adds; the bridge test appends load case 14.
        NW_InitLastfallListe(static_cast<int>(kLastfallEinwirkung.size()) + 1);
        for (std::size_t i = 0; i < kLastfallEinwirkung.size(); ++i) {
            // The last argument is 0 here and these load cases get no bridge factors. Load case 14
            // passes -1, the value the folder was added with, and does get them.
            NW_AddLastfall(static_cast<int>(i) + 1, "L", kLastfallEinwirkung[i], 0);
        }
        NW_InitImperfektionsListe(1);
        NW_AddImperfektion(1, "Schiefstellung");
    }
    // Ticks the load cases; load case 2 is the permanent one used as favourable.
    static void Ankreuzen(const std::vector<int>& lastfaelle, bool imperfektion = false) {
        // Clears earlier ticks first, so a second call within one test starts afresh.
        for (NW_LASTFALL& l : NW_Listen().Lastfaelle) {
            l.Ausgewaehlt = 0;
            l.Unguenstig = l.Nummer == 2 ? 0 : 1;
        }
        // The result is used without a null check, so the numbers given must already be in the
        // list: 1 to 13, and 14 only after the bridge test has added it.
        for (int n : lastfaelle) NW_FindLastfall(n)->Ausgewaehlt = 1;
        // Ticking alone gives no row; the row builder also wants imperfection mode 2, which the
        // caller sets.
        NW_Listen().Imperfektionen[0].Ausgewaehlt = imperfektion ? 1 : 0;
    }
    // "number:flag gamma psi product" per row, separated by " | ".
    static std::string Zeilen(const std::vector<LkFaktorZeile>& z) {
        std::string s;
        for (const LkFaktorZeile& r : z) {
            char b[80];
            // %g prints six significant digits, which hides rounding noise in products such as 1.5
            // * 0.7 and still keeps 0.99995 distinct from 1.
            std::snprintf(b, sizeof b, "%s%d:%d %g %g %g", s.empty() ? "" : " | ", r.Lastfall, r.Wert2, r.Gamma, r.Psi,
                          r.Faktor);
            s += b;
        }
        return s;
    }
    // The first line of every message shown.
    std::string Meldungen() const {
        // The count in brackets tells messages apart that begin alike: the accidental warning has
        // 2 lines for one action and 8 for two or more.
        std::string s;
        for (const auto& m : messages()) {
            s += (s.empty() ? "" : " / ") + (m.title.empty() ? "" : m.title + ": ") +
                 (m.lines.empty() ? "" : m.lines.front()) + " (" + std::to_string(m.lines.size()) + ")";
        }
        return s;
    }

    NACHWEISTYP typ;
};

// One row of the test table. The defaults describe the basic combination of DIN 1055-100 with the
// action at position 1 leading, so a case names only what departs from it.
struct Fall {
    const char* name;
    std::vector<int> lastfaelle;
    int norm = LK_DIN1055;
    // A position in the action list, except for DIN 18800, where 0 and 1 choose the combination.
    int leit = 1;
    int grenz = 1;
    int kombination = 1;
    int wahl = 0;
    int typId = 5;
    int standardKombination = 2;
    int imperfektionsmodus = 0;
    int hoch = 0;   // site above NN + 1000 m
    int leise = 0;  // the check editor suppresses the warnings of standard factors
    // Becomes typ.Faktor, which enters the rows only under LK_ALTE_NORM.
    double skalierung = 1.0;
    const char* zeilen = "";
    // Left empty, it demands that no message appears at all.
    const char* meldungen = "";
};

// The message has four lines because a blank one separates its two sentences.
constexpr const char* kNull = "Gemäß Anwendung der aktuellen Norm (4)";

TEST_F(LkTabellen, RowsFollowTheStandardTheSituationAndTheLeadingAction) {
    // The strings can be checked by hand. In the first case load case 4 is wind at position 2 and
    // does not lead: 1.5 * 0.6 = 0.9. Load case 7 has combination index 5, where psi0 is 0.0, so
    // its product of 0 brings the message in kNull. Rows follow the load case list and not the
    // order of ticking: {10, 11, 12, 6} comes back as 6, 10, 11, 12.
    const std::vector<Fall> faelle = {
        {.name = "DIN 1055-100 basic combination",
         .lastfaelle = {1, 2, 3, 4, 5, 6, 7, 8},
         .zeilen = "1:1 1.35 1 1.35 | 2:0 1 1 1 | 3:1 1.5 1 1.5 | 4:1 1.5 0.6 0.9 | 5:1 1.5 0.5 0.75 | "
                   "6:1 1.5 0.7 1.05 | 7:1 1.5 0 0 | 8:1 1 1 1",
         .meldungen = kNull},
        {.name = "snow above NN + 1000 m", .lastfaelle = {5}, .hoch = 1, .zeilen = "5:1 1.5 0.7 1.05"},
        {.name = "Eurocode ignores the site altitude",
         .lastfaelle = {5},
         .norm = LK_EUROCODE,
         .hoch = 1,
         .zeilen = "5:1 1.5 0.5 0.75"},
        {.name = "choice 0.90 / 1.10 with imperfections",
         .lastfaelle = {1, 2, 9},
         .wahl = 1,
         .imperfektionsmodus = 2,
         .zeilen = "1:1 1.1 1 1.1 | 2:0 0.9 1 0.9 | 9:1 1.5 0.8 1.2 | -1:1 1 1 1"},
        {.name = "choice 0.95 / 1.05 without imperfections",
         .lastfaelle = {1, 2, 9},
         .wahl = 2,
         .zeilen = "1:1 1.05 1 1.05 | 2:0 0.95 1 0.95 | 9:1 1 0.8 0.8"},
        {.name = "one accidental action",
         .lastfaelle = {1, 3, 6, 10},
         .zeilen = "1:1 1 1 1 | 3:1 1 0.5 0.5 | 6:1 1 0.3 0.3 | 10:1 1 1 1",
         .meldungen = "Einwirkungen vom Typ \"Sonderlast\" bewirken (2)"},
        {.name = "two accidental actions hide the earthquake",
         .lastfaelle = {10, 11, 12, 6},
         .zeilen = "6:1 1 0.3 0.3 | 10:1 1 1 1 | 11:1 1 1 1 | 12:1 1 1 1",
         .meldungen = "Einwirkungen vom Typ \"Sonderlast\" bewirken (8)"},
        {.name = "accidental action, warnings suppressed",
         .lastfaelle = {10, 6},
         .leise = 1,
         .zeilen = "6:1 1 0.3 0.3 | 10:1 1 1 1"},
        {.name = "earthquake",
         .lastfaelle = {3, 6, 12},
         .zeilen = "3:1 1 0 0 | 6:1 1 0.3 0.3 | 12:1 1 1 1",
         .meldungen = "Einwirkungen vom Typ \"Erdbeben\" bewirken (2) / Gemäß Anwendung der aktuellen Norm (4)"},
        {.name = "serviceability, frequent, with an accidental action",
         .lastfaelle = {3, 6, 10},
         .grenz = 2,
         .kombination = 2,
         .zeilen = "3:1 1 0.5 0.5 | 6:1 1 0.3 0.3 | 10:1 0 1 0",
         .meldungen = "Warnung: Sonderlasten werden beim (3) / Gemäß Anwendung der aktuellen Norm (4)"},
        {.name = "serviceability, rare",
         .lastfaelle = {3, 4},
         .grenz = 2,
         .kombination = 1,
         .zeilen = "3:1 1 1 1 | 4:1 1 0.6 0.6"},
        // Quasi-permanent: G-SLS, leading and other action both psi2.  Above NN + 1000 m the snow
        // takes psi2 = 0.2 (P2-H), the leading wind psi2 = 0.0: product 0 and the warning.  The
        // Eurocode takes P2 whatever the altitude: snow 0.0 as well.
        {.name = "serviceability, quasi-permanent, above NN + 1000 m",
         .lastfaelle = {3, 5},
         .grenz = 2,
         .kombination = 4,
         .hoch = 1,
         .zeilen = "3:1 1 0 0 | 5:1 1 0.2 0.2",
         .meldungen = kNull},
        {.name = "Eurocode, quasi-permanent, above NN + 1000 m",
         .lastfaelle = {3, 5},
         .norm = LK_EUROCODE,
         .grenz = 2,
         .kombination = 4,
         .hoch = 1,
         .zeilen = "3:1 1 0 0 | 5:1 1 0 0",
         .meldungen = kNull},
        {.name = "default combination 1 of the check type",
         .lastfaelle = {1, 3, 6},
         .standardKombination = 1,
         .zeilen = "1:1 1 1 1 | 3:1 1 0 0 | 6:1 1 1 1",
         .meldungen = kNull},
        {.name = "type 71", .lastfaelle = {3, 6}, .typId = 71, .zeilen = "3:1 1 0.5 0.5 | 6:1 1 0.3 0.3"},
        {.name = "DIN 18800 Hauptkombination",
         .lastfaelle = {1, 3, 4},
         .norm = LK_DIN18800,
         .leit = 0,
         .zeilen = "1:1 1.35 1 1.35 | 3:1 1.5 0.9 1.35 | 4:1 1.5 0.9 1.35"},
        {.name = "DIN 18800 Nebenkombination",
         .lastfaelle = {1, 3, 4},
         .norm = LK_DIN18800,
         .leit = 1,
         .zeilen = "1:1 1.35 1 1.35 | 3:1 1.5 1 1.5 | 4:1 1.5 1 1.5"},
        {.name = "DIN 18800 accidental combination",
         .lastfaelle = {3, 10},
         .norm = LK_DIN18800,
         .leit = 0,
         .zeilen = "3:1 1 0.9 0.9 | 10:1 1 1 1",
         .meldungen = "Einwirkungen vom Typ \"Sonderlast\" bewirken (2)"},
        {.name = "alte Norm, type 1, scale 1.75",
         .lastfaelle = {9, 3},
         .norm = LK_ALTE_NORM,
         .typId = 1,
         .skalierung = 1.75,
         .zeilen = "3:1 1.75 1 1.75 | 9:1 0.99995 1 0.99995"},
        {.name = "alte Norm, type 2",
         .lastfaelle = {3, 10},
         .norm = LK_ALTE_NORM,
         .typId = 2,
         .zeilen = "3:1 0.8 1 0.8 | 10:1 0.8 1 0.8"},
        {.name = "Eurocode basic combination",
         .lastfaelle = {1, 3, 4},
         .norm = LK_EUROCODE,
         .zeilen = "1:1 1.35 1 1.35 | 3:1 1.5 1 1.5 | 4:1 1.5 0.6 0.9"},
        {.name = "Eurocode fatigue, type 43: no zero check",
         .lastfaelle = {4, 5, 13, 10},
         .norm = LK_EUROCODE,
         .typId = 43,
         .zeilen = "4:1 1 0 0 | 5:1 1 0 0 | 10:1 0 1 0 | 13:1 1 1 1",
         .meldungen = "Warnung: Sonder- und Erdbebenlasten werden (3)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case gets fresh lists and an empty message record. TearDown comes first because the
        // framework has already run SetUp once before the body, and it will run the final TearDown
        // after the last case.
        TearDown();
        SetUp();
        Ankreuzen(f.lastfaelle, f.imperfektionsmodus == 2);
        // SetUp writes defaults into typ, so the values of the case have to follow it.
        typ.Id = f.typId;
        typ.Faktor = f.skalierung;
        typ.StandardKombination = f.standardKombination;
        NW_Verwaltung().ImperfektionsModus = f.imperfektionsmodus;
        NW_Verwaltung().Standardfaktorflag = f.leise;
        // Only DIN 1055 reacts to this: snow that does not lead goes from 0.5 to 0.7, while the
        // Eurocode case keeps 0.5.
        NW_Einstellungen().Snow = f.hoch;
        // A start value no count can have shows that the function writes anzahl itself.
        int n = -1;
        std::vector<LkFaktorZeile> z = Lk_Faktoren_Norm(&typ, &n, f.norm, f.leit, f.grenz, f.kombination, f.wahl);
        EXPECT_EQ(n, static_cast<int>(z.size()));
        EXPECT_EQ(Zeilen(z), f.zeilen);
        EXPECT_EQ(Meldungen(), f.meldungen);
    }
}

TEST_F(LkTabellen, OutOfRangeChoicesAndForbiddenRulesGiveNoRowsAndNoMessage) {
    // The numbers are given by position in the order norm, limit state, combination,
    // partial-factor choice. The mask is last, so that only the forbidden case has to state it.
    struct Keine {
        const char* name;
        int norm, grenz, kombination, wahl;
        std::vector<int> lastfaelle;
        int maske = 1;
    };
    // Each entry fails at a different place: the choice 3 at the range check in Din1055, limit
    // state 3 in Eurocode, combination 3 because it is no single bit, standard 64 in the switch,
    // and mask 2 before the situations are even counted. With nothing ticked a table is found, but
    // no row is built.
    const std::vector<Keine> faelle = {
        {"partial-factor choice 3", LK_DIN1055, 1, 1, 3, {1, 3}},
        {"partial-factor choice -1 with an accidental action", LK_DIN1055, 1, 1, -1, {1, 3}},
        {"limit state 3", LK_EUROCODE, 3, 1, 0, {1, 3}},
        {"combination 3 in serviceability", LK_DIN1055, 2, 3, 0, {1, 3}},
        {"unknown standard", 64, 1, 1, 0, {1, 3}},
        {"nothing ticked", LK_DIN1055, 1, 1, 0, {}},
        {"no collectives under the current rule", LK_DIN1055, 1, 1, 0, {1, 3}, 2},
    };
    for (const Keine& f : faelle) {
        SCOPED_TRACE(f.name);
        // The lists from SetUp are reused here. Messages therefore pile up over the whole loop,
        // and the single check after it covers the seven cases together.
        Ankreuzen(f.lastfaelle);
        typ.LastkollektivMaske = f.maske;
        int n = -1;
        EXPECT_TRUE(Lk_Faktoren_Norm(&typ, &n, f.norm, 1, f.grenz, f.kombination, f.wahl).empty());
        EXPECT_EQ(n, 0);
    }
    EXPECT_EQ(Meldungen(), "");
}

// Bridge standards: the folder's superposition code gives the factors, the action at the stored
// list position leads, load cases outside bridge folders get zero rows that do not act.
TEST_F(LkTabellen, BridgeRowsComeFromTheFolderCodeAndTheLeadingActionPosition) {
    // Replaces the code 101 from SetUp. Both lie in the range from 101 that marks a bridge folder,
    // but the expected factors below belong to 112.
    NW_Listen().Gruppen[0].Art = 112;
    // The action at position 1 is the one load case 3 has too, so the two rows differ only through
    // the folder.
    NW_AddLastfall(14, "Brücke", 1, -1);
    Ankreuzen({3, 14});
    typ.Id = 331;
    int n = -1;
    // The pointer is still null at this point, which ends the call before a row is made, although
    // two load cases are ticked.
    EXPECT_TRUE(Lk_Faktoren_Norm(&typ, &n, LK_FB101, 1, 1, 1, 0).empty()) << "without bridge parameters";
    EXPECT_EQ(n, 0);

    // Only the pointer is stored, so the array has to stay in scope for the calls below.
    int optionen[20] = {};
    Set_LkTabellen_Brueckenparameter(optionen);
    for (int norm : {LK_DIN1072, LK_FB101}) {
        SCOPED_TRACE(norm);
        // Load case 14 leads, as its action stands at position 1: 1.5 * 1 = 1.5.
        EXPECT_EQ(Zeilen(Lk_Faktoren_Norm(&typ, &n, norm, 1, 1, 1, 0)), "3:0 0 0 0 | 14:1 1.5 1 1.5");
        EXPECT_EQ(n, 2);
        // With position 2 leading, the same load case takes the accompanying psi: 1.5 * 0.3 =
        // 0.45. Gamma does not change.
        EXPECT_EQ(Zeilen(Lk_Faktoren_Norm(&typ, &n, norm, 2, 1, 1, 0)), "3:0 0 0 0 | 14:1 1.5 0.3 0.45");
    }
    // Load case 3 has a product of 0 and still no message appears, since the bridge branch returns
    // before the zero check.
    EXPECT_EQ(Meldungen(), "");
}

}  // namespace
