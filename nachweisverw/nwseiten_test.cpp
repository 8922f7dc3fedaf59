// Tests of the editor's pages on the scripted platform: scope lists and modes, deactivated checks, option
// buttons, rule columns, layout clear of frames, tables taken into the records, and the hint pages.
#include "nachweisverw/nwseiten.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "dialog/ienv.h"
#include "dialog/isva.h"
#include "nachweisverw/nwaktual.h"
#include "nachweisverw/nwbaum.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwlisten.h"
#include "nachweisverw/nwrecord.h"
#include "platform/brovwin.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"

namespace {

using talp::test::ScriptedPlatform;

// The window's sheet with the four pages built on it, a check of a type with two scopes and one
// option button, an extremisation rule and two load collectives.
class Pages : public ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        typ.Name = NW_Aufgefuellt("Biegebemessung", 50);
        typ.Beschreibung = "Bemessung für Biegung mit Längskraft";
        typ.Material = 1;
        typ.Nachweisart = 1;
        typ.AnzahlBereiche = 2;
        typ.Bereiche[0].Name = "Stützen";
        typ.Bereiche[1].Name = "Fundamente";
        typ.AnzahlOptionen = 2;
        typ.IndivNachweisPropsButtons[0] = {1, 1, 0, 0, 1, 0, 0, 0, 0, "Mindestbewehrung"};
        typ.IndivNachweisPropsButtons[1] = {2, 1, 0, 0, 0, 1, 0, 20, 4, "mit Robustheit"};
        n = NW_NeuerNachweis();
        n->Nummer = 1;
        n->Name = "Biegung";
        n->Typ = &typ;
        n->Flags = 1;
        n->Bereichsmodus[0] = 2;
        n->Bereichsmodus[1] = 1;
        n->Optionswerte[0] = 1;
        e = NW_NeueExtremierung(n);
        e->Nummer = 1;
        e->Name = NW_Aufgefuellt("Standardkombination", 30);
        e->Regel = 1;
        e->Zeilen = {{1, 1.0, 1.0, 1.35, 1.0}, {2, 1.0, 0.7, 1.5, 0.0}};
        for (int nr : {1, 2}) {
            NW_LASTKOLLEKTIV* k = NW_NeuesLastkollektiv(n);
            k->Nummer = nr;
            k->Name = NW_Aufgefuellt("LK " + std::to_string(nr), 30);
            k->Zeilen = {{1, 1, 1.0, 1.35, 1.35}, {5, 1, 0.7, 1.5, 1.05}};
            lk.push_back(k);
        }
        g = NW_NeueLkGenerierungsvorschrift(n);
        g->Nummer = 1;
        g->Name = NW_Aufgefuellt("Regel", 30);
        Define_Prop_Sheet(50, 50, 742, 489, 1, 1, "Verwaltung der Nachweise", 99, 1);
        NW_Editor().X0 = 78;
        NW_Editor().Y0 = 0;
        NW_BaueSeiteNachweis(78, 0);
        NW_BaueSeiteExtremierung(78, 0);
        NW_BaueSeiteLastkollektiv(78, 0);
        NW_BaueSeiteLkGenerierung(78, 0);
        Activate_Prop_Sheet();
    }
    void TearDown() override {
        NW_VergissSeiten();
        Undefine_Prop_Sheet();
        ScriptedPlatform::TearDown();
    }
    static int act(int code) { return ActivState_of_Button_PS(NW_SeitenKontrolle(code)); }
    static std::vector<std::pair<int, std::string>> description() {
        std::vector<std::pair<int, std::string>> t;
        for (const SVA_Item* i = SVA_GetArea(NW_BeschreibungsFlaeche())->first; i; i = i->next)
            if (i->kind == SVA_TEXT) t.emplace_back(i->y1, i->text);
        return t;
    }
    // Waits once on the sheet (a snapshot is taken there when TALP_SNAPSHOT_DIR is set) and saves
    // the screen.
    void look(const std::string& name) {
        nextSheetReturns(8);
        Edit_Prop_Sheet();
        const std::string png = tempDir() + "/" + name + ".png";
        ASSERT_TRUE(scripted::savePng(png));
        EXPECT_GT(std::filesystem::file_size(png), 1000u);
        if (const char* dir = std::getenv("TALP_LOOK_DIR"))  // for looking at the pages by hand
            std::filesystem::copy_file(png, std::string(dir) + "/" + name + ".png",
                                       std::filesystem::copy_options::overwrite_existing);
    }

    NACHWEISTYP typ;
    NW_NACHWEIS* n = nullptr;
    NW_EXTREMIERUNG* e = nullptr;
    std::vector<NW_LASTKOLLEKTIV*> lk;
    NW_LKGENERIERUNG* g = nullptr;
};

TEST_F(Pages, ACheckOfTwoScopesUsesTheLowerTwoListsAndStoresTheirModes) {
    NW_SeiteNachweis(n);
    EXPECT_EQ(act(13), 1);
    EXPECT_EQ(act(17), 1);  // the type has option buttons
    EXPECT_EQ(act(18), 0);
    EXPECT_EQ(act(19), 1);
    EXPECT_EQ(act(20), 1);
    EXPECT_EQ(Inquire_Stringlist_Length(NW_SeitenKontrolle(19)), 3);
    EXPECT_EQ(NW_ScopeListenWahl(19), 2);  // the first scope, selected objects
    EXPECT_EQ(NW_ScopeListenWahl(20), 1);  // the second scope
    EXPECT_EQ(act(22), 1);                 // "more" only for selected objects
    EXPECT_EQ(act(23), -1);
    look("nachweis");
    // A change in list 19 goes to the first scope and switches its "more" button.
    clickElement(NW_SeitenKontrolle(19));
    NW_ObjektmodusGeaendert(19);
    EXPECT_EQ(n->Bereichsmodus[0], NW_ScopeListenWahl(19));
    EXPECT_EQ(n->Bereichsmodus[1], 1);
    EXPECT_EQ(NW_BereichDerListe(20, 2), 1);
    EXPECT_EQ(NW_BereichDerListe(18, 2), -1);
    EXPECT_EQ(NW_BereichDerListe(20, 3), 2);
    EXPECT_EQ(NW_BereichDerListe(20, 1), 0);
}

TEST_F(Pages, TheDescriptionOfADeactivatedCheckStartsWithTheRedLine) {
    NW_SeiteNachweis(n);
    const auto aktiv = description();
    ASSERT_FALSE(aktiv.empty());
    EXPECT_EQ(aktiv.front(), (std::pair<int, std::string>{20, "NACHWEISTYP:"}));
    n->Flags = 0;
    NW_ZeigeNachweistyp();
    const auto aus = description();
    ASSERT_EQ(aus.size(), aktiv.size() + 1);
    EXPECT_EQ(aus[0], (std::pair<int, std::string>{20, "Der Nachweis ist deaktiviert!"}));
    for (std::size_t i = 0; i < aktiv.size(); ++i) {
        EXPECT_EQ(aus[i + 1].first, aktiv[i].first + 20) << aktiv[i].second;
        EXPECT_EQ(aus[i + 1].second, aktiv[i].second);
    }
    // The option rows: the check box ticked, the dependent button active because its master is on.
    const std::string letzte = aktiv.back().second;
    EXPECT_EQ(letzte, "mit Robustheit");
}

TEST_F(Pages, OptionButtonsTakeTheirActivityFromTheirMaster) {
    int werte[NW_MAX_OPTIONSKNOEPFE] = {};
    EXPECT_EQ(NW_OptionsAktivitaet(&typ, werte, 0), 1);
    EXPECT_EQ(NW_OptionsAktivitaet(&typ, werte, 1), -1);
    werte[0] = 1;
    EXPECT_EQ(NW_OptionsAktivitaet(&typ, werte, 1), 1);
    EXPECT_EQ(NW_OptionsAktivitaet(&typ, nullptr, 1), 1);  // the master's default is 1
    typ.IndivNachweisPropsButtons[0].AbhaengigVon = 9;     // no button has id 9
    EXPECT_EQ(NW_OptionsAktivitaet(&typ, werte, 0), 1);
}

// A check number below 1 becomes 1, and the field shows the 1 at once (made active again), not
// the 0 typed into it.
TEST_F(Pages, ACheckNumberBelowOneIsShownAsOne) {
    NW_SeiteNachweis(n);
    const int feld = NW_SeitenKontrolle(13);
    auto bild = [feld] {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        EXPECT_TRUE(scripted::elementFrame(feld, &x1, &y1, &x2, &y2));
        std::vector<int> p;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) p.push_back(scripted::pixel(x, y));
        return p;
    };
    const std::vector<int> eins = bild();
    NW_Werte().NachweisNummer = 0;
    Change_Activity_PS(feld, 1);  // the field as typed
    ASSERT_NE(bild(), eins);
    NW_NummerGeaendert();
    EXPECT_EQ(NW_Werte().NachweisNummer, 1.0);
    EXPECT_EQ(n->Nummer, 1);
    EXPECT_EQ(bild(), eins);
}

TEST_F(Pages, ExtremisationColumnsFollowModeAndRule) {
    NW_SeiteExtremierung(e);
    EXPECT_EQ(NW_Editor().Nachweis, nullptr);
    EXPECT_EQ(act(13), 0);  // the check page was left
    EXPECT_EQ(act(28), -1);
    EXPECT_EQ(Inquire_Tabel_Length(NW_SeitenKontrolle(29)), 2);
    look("extremierung");
    e->Modus = 2;
    e->Regel = 8;
    NW_SeiteExtremierung(e);
    EXPECT_EQ(act(28), 1);
    look("extremierung-altenorm");
}

// The heading of a page ends inside the page's frame (its inner edge at x 599), and the check's
// name after "zum Nachweis:" stands clear of the label.
TEST_F(Pages, HeadingAndCheckNameStayClearOfFrameAndLabel) {
    struct Fall {
        const char* seite;
        int ueberschriftY, nachweisY;
    };
    const Fall faelle[] = {{"Extremierung", 96, 145}, {"Lastkollektiv", 92, 141}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.seite);
        if (f.ueberschriftY == 96)
            NW_SeiteExtremierung(e);
        else
            NW_SeiteLastkollektiv(lk[0]);
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Inquire_Prop_Sheet_Frame(&x1, &y1, &x2, &y2);
        const int x = x1 + 78, y = y1;
        auto dunkel = [](int px, int py) { return scripted::pixelRGB(px, py) == 0; };
        int amRahmen = 0, ueberschrift = 0;
        for (int py = y + f.ueberschriftY - 12; py <= y + f.ueberschriftY + 4; ++py)
            for (int px = x + 265; px <= x + 598; ++px)
                if (dunkel(px, py)) (px >= x + 595 ? amRahmen : ueberschrift) += 1;
        EXPECT_EQ(amRahmen, 0);
        EXPECT_GT(ueberschrift, 200);
        // A blank column between the label and the name.
        const int ende = x + 272 + Env_TextWidthFont("zum Nachweis:", 4096);
        bool luecke = false;
        for (int px = ende - 1; px <= ende + 4 && !luecke; ++px) {
            bool leer = true;
            for (int py = y + f.nachweisY - 12; py <= y + f.nachweisY + 4; ++py) leer = leer && !dunkel(px, py);
            luecke = leer;
        }
        EXPECT_TRUE(luecke);
        int name = 0;
        for (int py = y + f.nachweisY - 12; py <= y + f.nachweisY + 4; ++py)
            for (int px = ende + 1; px <= ende + 80; ++px) name += dunkel(px, py);
        EXPECT_GT(name, 50);
    }
}

TEST_F(Pages, TheTableOfThePageIsTakenIntoTheRuleAndTheCollective) {
    NW_SeiteExtremierung(e);
    const double psi[3] = {0.5, 0.6, 0.7};
    const double nummern[3] = {1, 2, 3};
    // The table's columns after the user's edit: number, psi dom, psi sub, gamma sup, gamma inf.
    // Their handles follow the table's.
    const int tabelle = NW_SeitenKontrolle(29);
    Fill_Doub_Column_of_Tabel(tabelle + 1, nummern, 3);
    for (int c = 2; c <= 5; ++c) Fill_Doub_Column_of_Tabel(tabelle + c, psi, 3);
    NW_UebernimmExtremierungstabelle();
    ASSERT_EQ(e->Zeilen.size(), 3u);
    EXPECT_EQ(e->Zeilen[2].Nummer, 3);
    EXPECT_DOUBLE_EQ(e->Zeilen[2].GammaInf, 0.7);

    NW_SeiteLastkollektiv(lk[0]);
    NW_LkTabellenModus(2);
    const int lkTabelle = NW_SeitenKontrolle(41);
    const double gamma[2] = {0.0, 1.5};
    const double faktor[2] = {0.8, 3.0};
    Fill_Doub_Column_of_Tabel(lkTabelle + 3, gamma, 2);
    Fill_Doub_Column_of_Tabel(lkTabelle + 4, faktor, 2);
    NW_UebernimmLastkollektivtabelle();
    ASSERT_EQ(lk[0]->Zeilen.size(), 2u);
    EXPECT_DOUBLE_EQ(lk[0]->Zeilen[0].Gamma, 1.0);
    EXPECT_DOUBLE_EQ(lk[0]->Zeilen[0].Psi, 0.8);
    EXPECT_DOUBLE_EQ(lk[0]->Zeilen[1].Psi, 2.0);
    double shown[2] = {};
    ASSERT_EQ(Get_Doub_Column_of_Tabel(lkTabelle + 2, shown, 2), 2);
    EXPECT_DOUBLE_EQ(shown[0], 0.8);  // the page shows the completed rows
}

struct ModeCase {
    int mode;
    int number, psi, factor;  // activities of the columns
    int b36, b38, b39, b40;
};

TEST_F(Pages, TheEditModeOfTheCollectiveTableDecidesWhatCanBeEdited) {
    const ModeCase cases[] = {
        {0, -1, -1, -1, -1, 1, 1, 1},
        {1, 1, 1, -1, 1, -1, 1, 1},
        {2, 1, -1, 1, 1, 1, -1, 1},
        {3, 1, -1, 1, 1, 1, 1, -1},
    };
    NW_SeiteLastkollektiv(lk[0]);
    const int t = NW_SeitenKontrolle(41);
    for (const ModeCase& c : cases) {
        NW_LkTabellenModus(c.mode);
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(ActivState_of_Button_PS(t + 1), c.number);
        EXPECT_EQ(ActivState_of_Button_PS(t + 2), c.psi);
        EXPECT_EQ(ActivState_of_Button_PS(t + 3), c.psi);
        EXPECT_EQ(ActivState_of_Button_PS(t + 4), c.factor);
        EXPECT_EQ(act(36), c.b36);
        EXPECT_EQ(act(38), c.b38);
        EXPECT_EQ(act(39), c.b39);
        EXPECT_EQ(act(40), c.b40);
    }
    // Next and previous: the first collective has a successor only.
    EXPECT_EQ(act(32), 1);
    EXPECT_EQ(act(33), -1);
    NW_LkTabellenModus(1);
    look("lastkollektiv");
}

// Inactive columns read black, except the one the edit mode computes (factor, psi, gamma in modes
// 1, 2, 3), which is shown in the page's colour; a standard rule's factors read black too.
TEST_F(Pages, InactiveColumnsReadBlackButTheComputedOneIsHidden) {
    auto schwarz = [](int spalte) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        EXPECT_TRUE(scripted::elementFrame(spalte, &x1, &y1, &x2, &y2));
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += scripted::pixelRGB(x, y) == 0;
        return n > 0;
    };
    NW_SeiteLastkollektiv(lk[0]);
    const int t = NW_SeitenKontrolle(41);
    const bool sichtbar[4][4] = {
        {true, true, true, true}, {true, true, true, false}, {true, false, true, true}, {true, true, false, true}};
    for (int mode = 0; mode < 4; ++mode) {
        SCOPED_TRACE(mode);
        NW_LkTabellenModus(mode);
        for (int c = 0; c < 4; ++c) EXPECT_EQ(schwarz(t + 1 + c), sichtbar[mode][c]) << c;
    }
    NW_LkTabellenModus(0);
    e->Modus = 1;
    NW_SeiteExtremierung(e);  // a standard rule: every column inactive
    const int x = NW_SeitenKontrolle(29);
    for (int c = 0; c < 5; ++c) EXPECT_TRUE(schwarz(x + 1 + c)) << c;
}

TEST_F(Pages, GenerationRuleStartAndHintPages) {
    g->AnzahlLastkollektive = -3000;
    NW_SeiteLkGenerierungsvorschrift(g);
    EXPECT_EQ(act(44), 1);
    EXPECT_EQ(NW_Editor().MerkLkGenerierung, 1);
    look("generierung");
    g->AnzahlLastkollektive = 3001;
    NW_SeiteLkGenerierungsvorschrift(g);
    look("generierung-zuviele");
    NW_Startseite();
    EXPECT_EQ(act(44), 0);
    EXPECT_EQ(NW_Editor().LkGenerierung, nullptr);
    EXPECT_EQ(NW_Editor().Loeschsperre, 1);
    look("start");
}

TEST_F(Pages, TheHintPageAsksForActionsThenForLoadCases) {
    EXPECT_EQ(NW_HinweisKeineLastfaelle(78, 0), 1);
    NW_InitEinwirkungsListe(1);
    NW_AddEinwirkung(1, "G", 1, 0, 0, 0);
    EXPECT_EQ(NW_HinweisKeineLastfaelle(78, 0), 1);
    NW_InitLastfallListe(1);
    NW_AddLastfall(1, "Eigengewicht", 0, 0);
    EXPECT_EQ(NW_HinweisKeineLastfaelle(78, 0), 0);
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[0].lines,
              (std::vector<std::string>{"Es sind aktuell", "(noch) keine", "Einwirkungen", "definiert!"}));
    EXPECT_EQ(messages()[1].lines[2], "Lastfälle");
}

}  // namespace
