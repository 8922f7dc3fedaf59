// The window "Verwaltung der Nachweise" as the engineer works it: on the page of a check, an
// extremisation rule, a load collective and a generation rule every field is clicked, a value
// typed and taken with Tab, the buttons and table cells worked, and the window left with "Ende
// Nachweise"; the node's record then holds the value in the field the label names and nothing
// else changed.  The keyboard's walk and the pages' layout are looked at the same way.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "nachweisverw/nwbaum.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwdialog.h"
#include "nachweisverw/nweinst.h"
#include "nachweisverw/nwfenster.h"
#include "nachweisverw/nwlisten.h"
#include "nachweisverw/nwrecord.h"
#include "nachweisverw/nwseiten.h"
#include "platform/brovwin.h"
#include "platform/fontmetric.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/sheetwalk.h"
#include "tests/support/testsupport.h"

namespace {

using namespace talp::test;  // the fixture, the field record and the sheet-walk helpers
using Stand = FeldStand;

std::string zahl(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}

std::string ohneBlanks(const std::string& s) {
    const std::size_t e = s.find_last_not_of(' ');
    return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}

// The records by what they were when the fixture made them (a changed number sorts a record to
// another place): "N1", "E1", "K1", "K2", "G1".
std::map<const void*, std::string> gKennung;
std::string kennung(const void* p) {
    const auto it = gKennung.find(p);
    return it == gKennung.end() ? "neu" : it->second;
}

// Every field of every record of the editor, by check and record ("N1.", "N1.E1.", "N1.K2.",
// "N1.G1.").
Stand stand() {
    Stand r;
    for (const NW_NACHWEIS* n = NW_Editor().ErsterNachweis; n; n = n->next) {
        const std::string k = kennung(n) + ".";
        r[k + "Nummer"] = std::to_string(n->Nummer);
        r[k + "Name"] = ohneBlanks(n->Name);
        r[k + "Flags"] = std::to_string(n->Flags);
        for (int b = 0; b < 3; ++b) r[k + "Bereichsmodus" + std::to_string(b)] = std::to_string(n->Bereichsmodus[b]);
        std::string o;
        for (int w : n->Optionswerte) o += std::to_string(w);
        r[k + "Optionswerte"] = o;
        for (const NW_EXTREMIERUNG* e = n->ErsteExtremierung; e; e = e->next) {
            const std::string p = k + kennung(e) + ".";
            r[p + "Nummer"] = std::to_string(e->Nummer);
            r[p + "Name"] = ohneBlanks(e->Name);
            r[p + "Modus"] = std::to_string(e->Modus);
            std::string z;
            for (const NW_Faktorzeile& f : e->Zeilen)
                z += std::to_string(f.Nummer) + ":" + zahl(f.PsiDom) + "/" + zahl(f.PsiSub) + "/" + zahl(f.GammaSup) +
                     "/" + zahl(f.GammaInf) + " ";
            r[p + "Zeilen"] = z;
        }
        for (const NW_LASTKOLLEKTIV* l = n->ErstesLastkollektiv; l; l = l->next) {
            const std::string p = k + kennung(l) + ".";
            r[p + "Nummer"] = std::to_string(l->Nummer);
            r[p + "Name"] = ohneBlanks(l->Name);
            std::string z;
            for (const NW_LkZeile& f : l->Zeilen)
                z += std::to_string(f.Lastfall) + ":" + zahl(f.Psi) + "/" + zahl(f.Gamma) + "/" + zahl(f.Faktor) + " ";
            r[p + "Zeilen"] = z;
        }
        for (const NW_LKGENERIERUNG* g = n->ErsteLkGenerierung; g; g = g->next) {
            const std::string p = k + kennung(g) + ".";
            r[p + "Nummer"] = std::to_string(g->Nummer);
            r[p + "Name"] = ohneBlanks(g->Name);
        }
    }
    return r;
}

// A check of a type with two scopes and an option, with an extremisation rule, two collectives
// and a generation rule; an action and two load cases.
class NwFelder : public ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        scripted::setSheetWaitHook(schritteWarten);
        lk = nullptr;
        NW_Typen().Gelesen = true;
        typ.Name = NW_Aufgefuellt("Biegebemessung", 50);
        typ.Beschreibung = "Bemessung für Biegung mit Längskraft";
        typ.Material = 1;
        typ.Nachweisart = 1;
        typ.LastkollektivMaske = 1;
        typ.ExtremierungMaske = 1;
        typ.AnzahlBereiche = 2;
        typ.Bereiche[0].Name = "Stützen";
        typ.Bereiche[1].Name = "Fundamente";
        n = NW_NeuerNachweis();
        n->Nummer = 1;
        n->Name = "Biegung";
        n->Typ = &typ;
        n->Flags = 1;
        e = NW_NeueExtremierung(n);
        e->Nummer = 1;
        e->Name = NW_Aufgefuellt("Standardkombination", 30);
        e->Modus = 2;
        e->Regel = 1;
        e->Zeilen = {{1, 1.0, 1.0, 1.35, 1.0}, {2, 1.0, 0.7, 1.5, 0.0}};
        ++n->AnzahlExtremierungen;
        for (int nr : {1, 2}) {
            NW_LASTKOLLEKTIV* k = NW_NeuesLastkollektiv(n);
            k->Nummer = nr;
            k->Name = NW_Aufgefuellt("LK " + std::to_string(nr), 30);
            k->Zeilen = {{1, 1, 1.0, 1.35, 1.35}, {2, 1, 0.7, 1.5, 1.05}};
            ++n->AnzahlLastkollektive;
            if (!lk) lk = k;
        }
        g = NW_NeueLkGenerierungsvorschrift(n);
        g->Nummer = 1;
        g->Name = NW_Aufgefuellt("Regel", 30);
        ++n->AnzahlLkGenerierungen;
        gKennung = {{n, "N1"}, {e, "E1"}, {lk, "K1"}, {lk->next, "K2"}, {g, "G1"}};
        NW_InitEinwirkungsListe(1);
        NW_AddEinwirkung(1, "G", 1, 0, 0, 0);
        NW_InitLastfallListe(2);
        NW_AddLastfall(1, "Eigengewicht", 0, 0);
        NW_AddLastfall(2, "Ausbau", 0, 0);
    }
    void TearDown() override {
        scripted::setSheetWaitHook(nullptr);
        ScriptedPlatform::TearDown();
    }
    static void tippe(const std::string& text) {
        for (unsigned char c : text) key(c);
    }
    static void tab() { key(9); }
    static void ende() { nextSheetReturns(11); }
    // A click in row `zeile` of a table column at (x, y) of the page (relative to the window's
    // page origin).
    static void zelle(int x, int y, int zeile) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        NW_FensterRahmen(&x1, &y1, &x2, &y2);
        const int h = PS_Inquire_Font_Metric(4096).height + 2;
        click(x1 + NW_Editor().X0 + x + 10, y1 + NW_Editor().Y0 + y + zeile * h + h / 2);
    }
    // Runs the window on the page of `seite` (N check, E rule, K first collective, G generation
    // rule); true when it ended with "Ende Nachweise".
    bool lauf(char seite, std::vector<std::function<void()>> schritte) {
        schritteSetzen(std::move(schritte));
        Nachweiseditor_Auftrag a;
        a.Nachweis = 1;
        if (seite == 'E') a.Extremierung = 1;
        if (seite == 'K') a.Lastkollektiv = 1;
        if (seite == 'G') a.LkGenerierung = 1;
        return NW_VerwaltungDerNachweise(&a);
    }

    NACHWEISTYP typ;
    NW_NACHWEIS* n = nullptr;
    NW_EXTREMIERUNG* e = nullptr;
    NW_LASTKOLLEKTIV* lk = nullptr;
    NW_LKGENERIERUNG* g = nullptr;
};

struct Feld {
    char seite;
    int code;
    const char* getippt;
    Stand erwartet;
};

TEST_F(NwFelder, ATypedValueLandsInTheFieldItsLabelNames) {
    const Feld faelle[] = {
        {'N', 13, "4", {{"N1.Nummer", "4"}}},    {'N', 14, "Durchstanzen", {{"N1.Name", "Durchstanzen"}}},
        {'E', 24, "3", {{"N1.E1.Nummer", "3"}}}, {'E', 25, "Grundkombination", {{"N1.E1.Name", "Grundkombination"}}},
        {'K', 30, "7", {{"N1.K1.Nummer", "7"}}}, {'K', 31, "Wind", {{"N1.K1.Name", "Wind"}}},
        {'G', 42, "5", {{"N1.G1.Nummer", "5"}}}, {'G', 43, "Alle", {{"N1.G1.Name", "Alle"}}},
    };
    for (const Feld& f : faelle) {
        SCOPED_TRACE(std::string(1, f.seite) + " " + std::to_string(f.code) + " " + f.getippt);
        const Stand vorher = stand();
        const bool ok = lauf(f.seite, {
                                          [&] {
                                              ASSERT_EQ(ActivState_of_Button_PS(NW_SeitenKontrolle(f.code)), 1);
                                              clickElement(NW_SeitenKontrolle(f.code));
                                              tippe(f.getippt);
                                              tab();
                                          },
                                          [&] { ende(); },
                                      });
        EXPECT_TRUE(ok);
        EXPECT_EQ(aenderungen(vorher, stand()), f.erwartet);
        // Back to the fixture's values.
        TearDown();
        SetUp();
    }
}

// A number field takes "9e99" as a number, but the record holds a whole number from
// -2^31 = -2147483648 to 2^31 - 1 = 2147483647: 9·10^99 truncated has no such value. The number
// is refused with a message and the record keeps its number; the same at the lower end, -9e99,
// on the pages whose numbers are not raised to 1 (a check number below 1 becomes 1).
TEST_F(NwFelder, ANumberBeyondTheRecordIsRefused) {
    struct Fall {
        char seite;
        int code;
        const char* getippt;
        const char* meldung;
    };
    const Fall faelle[] = {
        {'N', 13, "9e99", "ist zu groß!"},   {'E', 24, "9e99", "ist zu groß!"},   {'K', 30, "9e99", "ist zu groß!"},
        {'G', 42, "9e99", "ist zu groß!"},   {'E', 24, "-9e99", "ist zu klein!"}, {'K', 30, "-9e99", "ist zu klein!"},
        {'G', 42, "-9e99", "ist zu klein!"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(1, f.seite) + " " + std::to_string(f.code) + " " + f.getippt);
        const Stand vorher = stand();
        const bool ok = lauf(f.seite, {
                                          [&] {
                                              clickElement(NW_SeitenKontrolle(f.code));
                                              tippe(f.getippt);
                                              tab();
                                          },
                                          [&] { ende(); },
                                      });
        EXPECT_TRUE(ok);
        EXPECT_EQ(aenderungen(vorher, stand()), Stand{});
        ASSERT_FALSE(messages().empty());
        EXPECT_EQ(messages().back().lines, (std::vector<std::string>{"Die eingegebene Nummer", f.meldung}));
        TearDown();
        SetUp();
    }
}

// A refused number, one that another collective of the check has (2) or one beyond the record
// (9e99): the field shows the node's own number again, pixel for pixel as before it was typed,
// not the number the record did not take.
TEST_F(NwFelder, ARefusedNumberShowsTheNodesNumberAgain) {
    struct Fall {
        char seite;
        int code;
        const char* getippt;
    };
    const Fall faelle[] = {{'K', 30, "2"}, {'K', 30, "9e99"}, {'N', 13, "9e99"}, {'E', 24, "9e99"}, {'G', 42, "9e99"}};
    auto bild = [](int code) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        EXPECT_TRUE(scripted::elementFrame(NW_SeitenKontrolle(code), &x1, &y1, &x2, &y2));
        std::vector<std::uint32_t> p;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) p.push_back(scripted::pixelRGB(x, y));
        return p;
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(1, f.seite) + " " + std::to_string(f.code) + " " + f.getippt);
        const Stand vorher = stand();
        std::vector<std::uint32_t> davor, danach;
        EXPECT_TRUE(lauf(f.seite, {
                                      [&] {
                                          davor = bild(f.code);
                                          clickElement(NW_SeitenKontrolle(f.code));
                                          tippe(f.getippt);
                                          tab();
                                      },
                                      [&] {
                                          danach = bild(f.code);
                                          ende();
                                      },
                                  }));
        EXPECT_EQ(aenderungen(vorher, stand()), Stand{});
        EXPECT_FALSE(davor.empty());
        EXPECT_TRUE(davor == danach);
        TearDown();
        SetUp();
    }
}

// A value typed into a field and not yet taken with Tab, when the engineer then clicks another
// node in the tree: the value belongs to the node whose page it was typed on, never to the node
// chosen next (the second collective, or the check).
TEST_F(NwFelder, AValueTypedBeforeAnotherNodeIsChosenStaysWithItsNode) {
    struct Fall {
        char seite;
        int feld;
        bool zumZweitenKollektiv;  // else to the check
        Stand erwartet;
    };
    const Fall faelle[] = {
        {'K', 31, true, {{"N1.K1.Name", "8"}}},    {'K', 30, false, {{"N1.K1.Nummer", "8"}}},
        {'K', 31, false, {{"N1.K1.Name", "8"}}},   {'N', 14, true, {{"N1.Name", "8"}}},
        {'N', 13, true, {{"N1.Nummer", "8"}}},     {'E', 25, true, {{"N1.E1.Name", "8"}}},
        {'E', 24, false, {{"N1.E1.Nummer", "8"}}}, {'G', 43, true, {{"N1.G1.Name", "8"}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(1, f.seite) + " " + std::to_string(f.feld));
        const Stand vorher = stand();
        EXPECT_TRUE(lauf(f.seite, {
                                      [&] {
                                          clickElement(NW_SeitenKontrolle(f.feld));
                                          tippe("8");
                                          void* ziel = f.zumZweitenKollektiv ? lk->next->Baumelement : n->Baumelement;
                                          int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                                          ASSERT_TRUE(getTreeViewElementFrame(NW_Nachweisbaum(),
                                                                              static_cast<TREEVIEW_ELEMENT*>(ziel), &x1,
                                                                              &y1, &x2, &y2));
                                          click((x1 + x2) / 2, (y1 + y2) / 2);
                                      },
                                      [&] {
                                          // The click chose the node: its page is shown.
                                          if (f.zumZweitenKollektiv)
                                              EXPECT_EQ(NW_Editor().Lastkollektiv, lk->next);
                                          else
                                              EXPECT_EQ(NW_Editor().Nachweis, n);
                                          ende();
                                      },
                                  }));
        EXPECT_EQ(aenderungen(vorher, stand()), f.erwartet);
        TearDown();
        SetUp();
    }
}

// The check box "aktiviert", the mode buttons of a rule, the edit-mode buttons of a collective.
TEST_F(NwFelder, TheButtonsOfAPageSetTheFieldTheirLabelNames) {
    struct Knopf {
        char seite;
        int code;
        Stand erwartet;
    };
    const Knopf faelle[] = {
        {'N', 15, {{"N1.Flags", "0"}}},
        // Back to the standard rule: its rows are asked to be reset (answered no: the rule stays
        // user-defined with its rows).
        {'E', 26, {}},
    };
    for (const Knopf& f : faelle) {
        SCOPED_TRACE(std::string(1, f.seite) + " " + std::to_string(f.code));
        const Stand vorher = stand();
        EXPECT_TRUE(lauf(f.seite, {
                                      [&] {
                                          ASSERT_EQ(ActivState_of_Button_PS(NW_SeitenKontrolle(f.code)), 1);
                                          clickElement(NW_SeitenKontrolle(f.code));
                                          answerNo();
                                      },
                                      [&] { ende(); },
                                  }));
        EXPECT_EQ(aenderungen(vorher, stand()), f.erwartet);
        TearDown();
        SetUp();
    }
}

// A typed factor in the table of a user-defined rule lands in the column its heading names; in
// the collective's table, after "©/└-Spalten bearbeiten", a typed psi gives psi and factor.
TEST_F(NwFelder, ATypedFactorLandsInTheColumnItsHeadingNames) {
    struct Zelle {
        char seite;
        int x, y, zeile;
        const char* getippt;
        Stand erwartet;
    };
    const Zelle faelle[] = {
        // Columns of the rule: psi dom at 341, psi sub 395, gamma sup 449, gamma inf 503.
        {'E', 341, 271, 1, "0,9", {{"N1.E1.Zeilen", "1:1/1/1.35/1 2:0.9/0.7/1.5/0 "}}},
        {'E', 395, 271, 1, "0,6", {{"N1.E1.Zeilen", "1:1/1/1.35/1 2:1/0.6/1.5/0 "}}},
        {'E', 449, 271, 0, "1,5", {{"N1.E1.Zeilen", "1:1/1/1.5/1 2:1/0.7/1.5/0 "}}},
        {'E', 503, 271, 0, "0,9", {{"N1.E1.Zeilen", "1:1/1/1.35/0.9 2:1/0.7/1.5/0 "}}},
        // Columns of the collective: psi at 334, gamma at 401 (mode 1: factor = psi * gamma).
        {'K', 334, 182, 1, "0,5", {{"N1.K1.Zeilen", "1:1/1.35/1.35 2:0.5/1.5/0.75 "}}},
        {'K', 401, 182, 0, "1,5", {{"N1.K1.Zeilen", "1:1/1.5/1.5 2:0.7/1.5/1.05 "}}},
        // The load-case number at 280 holds a whole number up to 2^31 - 1: 9e99 leaves the row's
        // number as it was (truncated to an int it would name no load case, or an imperfection).
        {'K', 280, 182, 0, "9e99", {}},
        {'K', 280, 182, 1, "-9e99", {}},
    };
    for (const Zelle& f : faelle) {
        SCOPED_TRACE(std::string(1, f.seite) + " " + std::to_string(f.x) + " " + f.getippt);
        const Stand vorher = stand();
        std::vector<std::function<void()>> schritte;
        if (f.seite == 'K') schritte.push_back([] { clickElement(NW_SeitenKontrolle(38)); });
        schritte.push_back([&] {
            zelle(f.x, f.y, f.zeile);
            tippe(f.getippt);
            tab();
        });
        schritte.push_back([] { ende(); });
        EXPECT_TRUE(lauf(f.seite, schritte));
        EXPECT_EQ(aenderungen(vorher, stand()), f.erwartet);
        TearDown();
        SetUp();
    }
}

// The keyboard: from the number field, Tab reaches the name field; what is typed there goes into
// the name.
TEST_F(NwFelder, TabGoesFromTheNumberToTheName) {
    struct Gang {
        char seite;
        int erstes;
        Stand erwartet;
    };
    const Gang gaenge[] = {
        {'N', 13, {{"N1.Nummer", "6"}, {"N1.Name", "Kippen"}}},
        {'E', 24, {{"N1.E1.Nummer", "6"}, {"N1.E1.Name", "Kippen"}}},
        {'K', 30, {{"N1.K1.Nummer", "6"}, {"N1.K1.Name", "Kippen"}}},
        {'G', 42, {{"N1.G1.Nummer", "6"}, {"N1.G1.Name", "Kippen"}}},
    };
    for (const Gang& f : gaenge) {
        SCOPED_TRACE(f.seite);
        const Stand vorher = stand();
        EXPECT_TRUE(lauf(f.seite, {
                                      [&] {
                                          clickElement(NW_SeitenKontrolle(f.erstes));
                                          tippe("6");
                                          tab();
                                      },
                                      [] {
                                          tippe("Kippen");
                                          tab();
                                      },
                                      [] { ende(); },
                                  }));
        EXPECT_EQ(aenderungen(vorher, stand()), f.erwartet);
        TearDown();
        SetUp();
    }
}

// From the check's name field Tab reaches the box "aktiviert"; Space there switches the check
// off.
TEST_F(NwFelder, TabFromTheNameReachesTheActivationBox) {
    const Stand vorher = stand();
    EXPECT_TRUE(lauf('N', {
                              [] {
                                  clickElement(NW_SeitenKontrolle(14));
                                  tab();
                                  key(' ');
                              },
                              [] { ende(); },
                          }));
    EXPECT_EQ(aenderungen(vorher, stand()), (Stand{{"N1.Flags", "0"}}));
}

// Each page: no text covered by a control or cut, no control over another.
TEST_F(NwFelder, ThePagesShowTheirLabelsClearOfTheirFields) {
    for (char seite : {'N', 'E', 'K', 'G'}) {
        const std::string bild = lookPath(std::string("nw-seite-") + seite);
        EXPECT_TRUE(lauf(seite, {
                                    [&] {
                                        scripted::savePng(bild);
                                        for (const std::string& f : scripted::layoutFaults(scripted::sheetLayout()))
                                            ADD_FAILURE() << seite << ": " << f;
                                        ende();
                                    },
                                }));
    }
}

// The dialogs of the window, opened from its pages: at their first wait each is looked at (no
// text cut or covered, no control over another) and left through its close box or cancel.
// (The add-check sheet had its type list over the caption below it and its copy button over the
// list and the name field.)
TEST_F(NwFelder, TheDialogsShowTheirTextsAndControlsInTheirPlace) {
    // A description that fits the description frame in one line (a longer one is cut there).
    typ.Beschreibung = "Biegung mit Längskraft";
    typ.AnzahlOptionen = 2;
    typ.IndivNachweisPropsButtons[0] = {1, 1, 0, 0, 1, 0, 0, 0, 0, "Mindestbewehrung"};
    typ.IndivNachweisPropsButtons[1] = {2, 1, 0, 0, 0, 1, 0, 20, 4, "mit Robustheit"};
    typ.BogenBreite = 300;
    typ.BogenHoehe = 160;
    NW_Typen().Kopf = NW_Typen().Ende = &typ;
    NW_Typen().Anzahl = 1;
    NW_Editor().Nachweis = n;
    struct Blatt {
        const char* name;
        std::function<void()> oeffne;
    };
    const Blatt blaetter[] = {
        {"nw-neuer-nachweis", [] { NW_DialogNeuerNachweis(); }},
        {"nw-neue-extremierung", [] { NW_DialogNeueExtremierung(); }},
        {"nw-neues-lastkollektiv", [] { NW_DialogNeuesLastkollektiv(); }},
        {"nw-optionen", [this] { NW_DialogOptionen(&typ, n->Optionswerte); }},
        {"nw-einstellungen", [] { NW_DialogAllgemeineEinstellungen(); }},
    };
    scripted::setSheetWaitHook(blattAnsehen);
    for (const Blatt& b : blaetter) {
        SCOPED_TRACE(b.name);
        blattSchauBeginnen(lookPath(b.name));
        b.oeffne();
        EXPECT_FALSE(blattBildOffen()) << "no sheet waited";
        EXPECT_EQ(blattFehler(), std::vector<std::string>{});
    }
    scripted::setSheetWaitHook(schritteWarten);
    NW_Typen().Kopf = NW_Typen().Ende = nullptr;
    NW_Typen().Anzahl = 0;
}

}  // namespace
