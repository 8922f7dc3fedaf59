// Tests of the column-base sheet on the scripted platform: change snapshots and saving, help keys, result
// colours, the plan drawing's scale, the footing dialog and the stand-alone sheet with its pages and menu.
#include "stuetzenfuss/fussblatt.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/ibauteil.h"
#include "base/iversdat.h"
#include "dialog/isva.h"
#include "platform/brovwin.h"
#include "platform/scripted.h"
#include "steel/profil.h"
#include "stuetzenfuss/fussberechnung.h"
#include "stuetzenfuss/fussplatte.h"
#include "stuetzenfuss/fussseiten.h"
#include "stuetzenfuss/seitenhilfen.h"
#include "stuetzenfuss/stahlprofil.h"
#include "tests/support/scriptedplatform.h"

namespace {

namespace fs = std::filesystem;

// What the program's services did during a test.
struct Programm {
    std::string daten = "7.8\n";  // the input as the program writes it
    bool schreibFehler = false;
    int lastfaelle = 0;
    int beendenAntwort = 0;
    int veraltet = 0;
    int gesichert = 0;
    int allgParam = 0;
    std::vector<int> rechnungen;  // flags of each calculation
    double ergebnisse[5] = {-1, -1, -1, -1, -1};
} programm;

int datensatz(std::FILE* f) {
    if (programm.schreibFehler) return 1;
    return std::fputs(programm.daten.c_str(), f) < 0 ? 1 : 0;
}

void dienste() {
    StuetzenfussDienste d;
    d.allgParam = [] { return ++programm.allgParam, 0; };
    d.berechnen = [](int flags) {
        programm.rechnungen.push_back(flags);
        for (int i = 0; i < 5; ++i) FussPlatteErgebnisse()[i] = programm.ergebnisse[i];
        return 0;
    };
    d.beenden = [] { return programm.beendenAntwort; };
    d.datensatz = datensatz;
    d.eingabeSichern = [] { return programm.schreibFehler ? 1 : (++programm.gesichert, 0); };
    d.bemessungslastfaelle = [] { return programm.lastfaelle; };
    d.lastfallNamen = [](int) {};
    d.veraltet = [] { ++programm.veraltet; };
    d.modusTeil = [] { return std::string("_07"); };
    SetStuetzenfussDienste(d);
}

// The run of one sheet: after each filling of a page that finds no event queued, the page's texts
// are recorded (and, with FUSSBLATT_PNG set, the screen saved) and the next step queues its
// events.  A filling after the last step ends the sheet, so a wrong step cannot leave it waiting.
struct Bild {
    int seite = 0;
    std::vector<std::string> texte;
    std::vector<int> farben;
};
struct Lauf {
    std::deque<std::function<void(int area)>> schritte;
    std::vector<Bild> bilder;
    std::string name;
    int ueberzaehlig = 0;
} lauf;

void bildSpeichern(const std::string& pfad);

void beobachte(int area, int seite) {
    if (scripted::pending() > 0) return;
    Bild b;
    b.seite = seite;
    for (const SVA_Item* it = SVA_GetArea(area)->first; it; it = it->next)
        if (!it->text.empty() && (it->kind == SVA_TEXT || it->kind == SVA_CHECKBOX || it->kind == SVA_RADIO)) {
            b.texte.push_back(it->text);
            b.farben.push_back(it->colour);
        }
    lauf.bilder.push_back(b);
    if (lauf.schritte.empty()) {
        ++lauf.ueberzaehlig;
        scripted::pushSheetResult(100);
        return;
    }
    if (const char* d = std::getenv("FUSSBLATT_PNG"))
        bildSpeichern(std::string(d) + "/" + lauf.name + "-" + std::to_string(lauf.bilder.size()) + ".png");
    auto schritt = std::move(lauf.schritte.front());
    lauf.schritte.pop_front();
    schritt(area);
}

bool hat(const Bild& b, const std::string& text) {
    for (const auto& t : b.texte)
        if (t == text) return true;
    return false;
}

class FussBlatt : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        programm = Programm{};
        lauf = Lauf{};
        lauf.name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        dienste();
        seite::SetBeobachter(beobachte);
        fs::copy_file(talp::test::sourceDir() / "data" / "PROFIL", fs::path(dataDir()) / "PROFIL");
        Reset_PROFIL_Cache();
        SetComponentPath((fs::path(tempDir()) / "B1").c_str());
        Update_STAHLPROFIL(&StahlFussPlatte().Profil);
        Anker_Regelmaessig();
    }
    void TearDown() override {
        EXPECT_EQ(lauf.ueberzaehlig, 0) << "the sheet was filled more often than the steps expect";
        seite::SetBeobachter(nullptr);
        ScriptedPlatform::TearDown();
    }
    static void schritt(std::function<void(int)> f) { lauf.schritte.push_back(std::move(f)); }
    static void zur(int n) { scripted::pushSheetResult(1000 + n); }

public:
    // The screen once the sheet waits for the events of the next step: the page is shown then.
    static void png(const std::string& pfad) { snapshotAtNextWait(pfad); }
};

void bildSpeichern(const std::string& pfad) { FussBlatt::png(pfad); }

// ---- snapshots --------------------------------------------------------------------------------

TEST_F(FussBlatt, SnapshotFilesAreNamedByTheComponentAndTheProcessNumber) {
    EXPECT_EQ(Stuetzenfuss_SchnappschussDatei(".bak"), (fs::path(tempDir()) / "B1_07.bak").string());
    EXPECT_EQ(Stuetzenfuss_SchnappschussDatei(".cmp"), (fs::path(tempDir()) / "B1_07.cmp").string());
}

TEST_F(FussBlatt, TheDataCountAsChangedUntilASnapshotMatchesThem) {
    EXPECT_EQ(Stuetzenfuss_Geaendert(), 1) << "no snapshot yet";
    EXPECT_EQ(Stuetzenfuss_Sichern(), 0);
    EXPECT_EQ(Stuetzenfuss_Geaendert(), 0);
    programm.daten += "1 2 3\n";
    EXPECT_EQ(Stuetzenfuss_Geaendert(), 1);
    programm.daten = "7.8\n";
    EXPECT_EQ(Stuetzenfuss_Geaendert(), 0) << "back to the snapshot";
    programm.daten = "7.8";
    EXPECT_EQ(Stuetzenfuss_Geaendert(), 1) << "a shorter file differs";
    EXPECT_TRUE(messages().empty());
}

TEST_F(FussBlatt, AWriteErrorOfTheSnapshotSaysSoAndCountsAsAChange) {
    programm.schreibFehler = true;
    EXPECT_EQ(Stuetzenfuss_Sichern(), 1);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].lines.at(0), "Schreibfehler !!!");
    programm.schreibFehler = false;
    ASSERT_EQ(Stuetzenfuss_Sichern(), 0);
    programm.schreibFehler = true;
    EXPECT_EQ(Stuetzenfuss_Geaendert(), 1);
    EXPECT_EQ(messages().size(), 2u);
}

// ---- menu -------------------------------------------------------------------------------------

TEST_F(FussBlatt, ViewAndPrintNeedDesignLoadsAndSaveAChange) {
    StuetzenfussMenueZustand m = Stuetzenfuss_MenueZustand();
    EXPECT_EQ(m.vorschau, 0);
    EXPECT_EQ(m.drucken, 0);
    EXPECT_EQ(m.sichern, 0);
    programm.lastfaelle = 2;
    Stuetzenfuss_Ungesichert() = 1;
    m = Stuetzenfuss_MenueZustand();
    EXPECT_EQ(m.vorschau, 1);
    EXPECT_EQ(m.drucken, 1);
    EXPECT_EQ(m.sichern, 1);
}

TEST_F(FussBlatt, SavingClearsTheFlagAndAFailedSaveKeepsItWithTheMessage) {
    Stuetzenfuss_Ungesichert() = 1;
    programm.schreibFehler = true;
    EXPECT_EQ(Stuetzenfuss_MenueAktion(5), 1);
    EXPECT_EQ(Stuetzenfuss_Ungesichert(), 1);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].lines.at(0), "Schreibfehler !!!");
    programm.schreibFehler = false;
    EXPECT_EQ(Stuetzenfuss_MenueAktion(5), 1);
    EXPECT_EQ(Stuetzenfuss_Ungesichert(), 0);
    EXPECT_EQ(programm.gesichert, 1);
}

TEST_F(FussBlatt, HelpKeysFollowThePage) {
    const char* soll[] = {"Stuetze",       "Fussplatte", "Anker",      "Schub",
                          "FEM_Parameter", "Belastung",  "Ausnutzung", "Index"};
    for (int i = 0; i < 8; ++i) EXPECT_STREQ(Stuetzenfuss_Hilfe(i), soll[i]);
    EXPECT_EQ(Stuetzenfuss_MenueAktion(6), 1);
    ASSERT_FALSE(scripted::helpKeys().empty());
    EXPECT_EQ(scripted::helpKeys().back(), "Stuetze");
    EXPECT_EQ(Stuetzenfuss_MenueAktion(4), 0);
}

// ---- results ----------------------------------------------------------------------------------

TEST_F(FussBlatt, AUtilisationOfOneIsGreenAndAboveRed) {
    EXPECT_EQ(Ausnutzung_Farbe(1.0), Nearest_Color_Index(0, 89, 0));
    EXPECT_EQ(Ausnutzung_Farbe(0.2), Nearest_Color_Index(0, 89, 0));
    EXPECT_EQ(Ausnutzung_Farbe(1.01), Nearest_Color_Index(255, 0, 0));
}

TEST_F(FussBlatt, ThePlanDrawingScaleFitsThePlateAndAPlateWithoutExtentHasNone) {
    EXPECT_DOUBLE_EQ(Stuetzenfuss_DraufsichtMassstab(360, 360, 300, 600), 0.6);
    EXPECT_DOUBLE_EQ(Stuetzenfuss_DraufsichtMassstab(360, 360, 720, 300), 0.5);
    EXPECT_EQ(Stuetzenfuss_DraufsichtMassstab(360, 360, 0, 300), 0.0);
    EXPECT_EQ(Stuetzenfuss_DraufsichtMassstab(360, 360, 300, 0), 0.0);
}

// ---- the sheet on a footing -------------------------------------------------------------------

TEST_F(FussBlatt, OnAFootingFivePagesShowAndCancelRestoresThePlate) {
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    for (int s = 1; s <= 4; ++s) schritt([s](int) { zur(s); });
    schritt([&f](int) {
        f.bx = 450.0;  // an edit on the page
        scripted::pushSheetResult(100);
    });
    EXPECT_EQ(EditStuetzenfussPropertySheet(0), 0);
    ASSERT_EQ(lauf.bilder.size(), 5u);
    for (int s = 0; s < 5; ++s) EXPECT_EQ(lauf.bilder[s].seite, s);
    EXPECT_TRUE(hat(lauf.bilder[0], "Stahlgüte"));
    EXPECT_FALSE(hat(lauf.bilder[0], "Querschnitt der Stütze")) << "the heading is the stand-alone form's";
    EXPECT_TRUE(hat(lauf.bilder[1], "entsprechend der Betongüte"));
    EXPECT_TRUE(hat(lauf.bilder[2], "ohne Schaft"));
    EXPECT_TRUE(hat(lauf.bilder[3], "über Schubdübel"));
    EXPECT_TRUE(hat(lauf.bilder[4], "Begrenzung der Bettungsreaktion"));
    EXPECT_EQ(f.bx, 300.0);
    EXPECT_TRUE(programm.rechnungen.empty());
}

TEST_F(FussBlatt, OnAFootingConfirmKeepsTheEdit) {
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    schritt([&f](int) {
        f.tp = 35.0;
        scripted::pushSheetResult(200);
    });
    EXPECT_EQ(EditStuetzenfussPropertySheet(0), 1);
    EXPECT_EQ(f.tp, 35.0);
}

// ---- the stand-alone sheet --------------------------------------------------------------------

TEST_F(FussBlatt, StandAloneTheResultsPageWithoutLoadsSaysSoAndDoesNotCalculate) {
    schritt([](int) { zur(6); });
    schritt([](int) { scripted::pushSheetResult(100); });
    EXPECT_EQ(EditStuetzenfussPropertySheet(1), 0);
    ASSERT_EQ(lauf.bilder.size(), 2u);
    EXPECT_TRUE(hat(lauf.bilder[0], "Querschnitt der Stütze"));
    EXPECT_TRUE(hat(lauf.bilder[1], "Es sind noch keine Belastungen vorgegeben."));
    EXPECT_TRUE(programm.rechnungen.empty());
    EXPECT_GE(programm.veraltet, 1);
}

TEST_F(FussBlatt, StandAloneTheResultsPageCalculatesAndColoursEachResult) {
    programm.lastfaelle = 1;
    const double e[5] = {0.5, 1.0, 1.01, -1.0, 0.0};
    for (int i = 0; i < 5; ++i) programm.ergebnisse[i] = e[i];
    schritt([](int) { zur(6); });
    schritt([](int) {});  // the page before the calculation, which runs at once
    schritt([](int) { scripted::pushSheetResult(100); });
    EXPECT_EQ(EditStuetzenfussPropertySheet(1), 0);
    ASSERT_EQ(programm.rechnungen, std::vector<int>{0});
    ASSERT_EQ(lauf.bilder.size(), 3u);
    const Bild& b = lauf.bilder.back();
    EXPECT_EQ(b.seite, 6);
    const int gruen = Nearest_Color_Index(0, 89, 0), rot = Nearest_Color_Index(255, 0, 0);
    auto farbe = [&](const std::string& t) {
        for (size_t i = 0; i < b.texte.size(); ++i)
            if (b.texte[i] == t) return b.farben[i];
        return -1;
    };
    EXPECT_EQ(farbe("Schweißnaht"), gruen);
    EXPECT_EQ(farbe("Fußplatte"), gruen);
    EXPECT_EQ(farbe("Pressungen"), rot);
    EXPECT_EQ(farbe("Anker"), -1) << "no result, no row";
    EXPECT_EQ(farbe("Schubeinleitung"), -1);
    EXPECT_EQ(farbe(" 50%"), gruen);
    EXPECT_EQ(farbe("100%"), gruen);
    EXPECT_EQ(farbe("101%"), rot);
    EXPECT_EQ(farbe("Gesamtnachweis"), rot);
}

// A shear transfer with no resistance (a column in tension, no friction, no connector) comes as
// the utilisation 9999.99: the row reads ">999%" in red, never "999999%"; 9.99 still reads "999%".
TEST_F(FussBlatt, StandAloneAUtilisationWithoutResistanceReadsAsOverNotAsANumber) {
    programm.lastfaelle = 1;
    const double e[5] = {0.5, 9.99, -1.0, -1.0, 9999.99};
    for (int i = 0; i < 5; ++i) programm.ergebnisse[i] = e[i];
    schritt([](int) { zur(6); });
    schritt([](int) {});
    schritt([](int) { scripted::pushSheetResult(100); });
    EXPECT_EQ(EditStuetzenfussPropertySheet(1), 0);
    ASSERT_EQ(lauf.bilder.size(), 3u);
    const Bild& b = lauf.bilder.back();
    const int rot = Nearest_Color_Index(255, 0, 0);
    int ueber = 0;
    for (size_t i = 0; i < b.texte.size(); ++i) {
        EXPECT_EQ(b.texte[i].find("999999"), std::string::npos) << b.texte[i];
        if (b.texte[i] == ">999%") {
            ++ueber;
            EXPECT_EQ(b.farben[i], rot);
        }
    }
    EXPECT_EQ(ueber, 2);  // the shear transfer and the whole
    EXPECT_NE(std::find(b.texte.begin(), b.texte.end(), "999%"), b.texte.end());
}

TEST_F(FussBlatt, StandAloneAPageChangeWithAnEditMakesTheDataUnsavedOnceOnly) {
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    // The data as opened are the snapshot: a page change without an edit leaves them saved (the
    // save icon turned active with nothing changed).
    schritt([](int) { zur(1); });
    schritt([](int) {
        EXPECT_EQ(Stuetzenfuss_Ungesichert(), 0);
        EXPECT_EQ(Stuetzenfuss_MenueZustand().sichern, 0);
        zur(2);
    });
    schritt([&f](int) {
        EXPECT_EQ(Stuetzenfuss_Ungesichert(), 0) << "unchanged data, the flag stays";
        f.tp = 40.0;
        programm.daten = "7.8\n40\n";  // the input with the edit
        zur(3);
    });
    schritt([](int) {
        EXPECT_EQ(Stuetzenfuss_Ungesichert(), 1);
        EXPECT_EQ(Stuetzenfuss_MenueZustand().sichern, 1);
        scripted::pushSheetResult(100);
    });
    EXPECT_EQ(EditStuetzenfussPropertySheet(1), 0);
    EXPECT_TRUE(fs::exists(fs::path(tempDir()) / "B1_07.bak"));
    EXPECT_EQ(lauf.bilder.size(), 4u);
}

TEST_F(FussBlatt, StandAloneTheEndEntryEndsAsTheFinishDialogAnswers) {
    programm.beendenAntwort = 1;
    schritt([](int) {
        EXPECT_EQ(Stuetzenfuss_MenueAktion(7), 1);
        scripted::pushSheetResult(7);  // any event: the request is taken after it
    });
    EXPECT_EQ(EditStuetzenfussPropertySheet(1), 1);
    lauf = Lauf{};
    programm.beendenAntwort = 0;
    StahlFussPlatte().tp = 20.0;
    schritt([](int) {
        StahlFussPlatte().tp = 55.0;
        Stuetzenfuss_MenueAktion(7);
        scripted::pushSheetResult(7);
    });
    EXPECT_EQ(EditStuetzenfussPropertySheet(1), 0);
    EXPECT_EQ(StahlFussPlatte().tp, 20.0);
}

TEST_F(FussBlatt, StandAloneEveryPageShows) {
    programm.lastfaelle = 1;
    programm.ergebnisse[0] = 0.42;
    programm.ergebnisse[2] = 1.3;
    for (int s = 1; s <= 6; ++s) schritt([s](int) { zur(s); });
    schritt([](int) {});  // the results page before its calculation
    schritt([](int) { scripted::pushSheetResult(100); });
    EXPECT_EQ(EditStuetzenfussPropertySheet(1), 0);
    ASSERT_EQ(lauf.bilder.size(), 8u);
    EXPECT_TRUE(hat(lauf.bilder[1], "Fußplatte"));
    EXPECT_TRUE(hat(lauf.bilder[2], "Anker"));
    EXPECT_TRUE(hat(lauf.bilder[3], "Schubeinleitung"));
    EXPECT_TRUE(hat(lauf.bilder[4], "Rechenparameter"));
    EXPECT_EQ(lauf.bilder[5].seite, 5);
    EXPECT_TRUE(hat(lauf.bilder[7], "Gesamtnachweis"));
}

TEST_F(FussBlatt, StandAloneTheMenuBarViewsWithDesignLoads) {
    programm.lastfaelle = 1;
    schritt([](int) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Inquire_Prop_Sheet_Frame(&x1, &y1, &x2, &y2);
        // "Vorschau", the second button of the bar at the right of the top border.
        const int x = x1 + (x2 - x1 + 1) - 260 + 43 + 20, y = y1 + 3 + 6 + 18;
        scripted::pushMove(x, y);
        scripted::pushMove(x + 1, y);
        scripted::pushPress(x + 1, y);
        scripted::pushRelease(x + 1, y);
    });
    schritt([](int) { scripted::pushSheetResult(100); });
    EXPECT_EQ(EditStuetzenfussPropertySheet(1), 0);
    EXPECT_EQ(programm.rechnungen, std::vector<int>{1});
}

// ---- every field edits the value it is labelled with -------------------------------------------

// The k-th number field of the page (in the order it is drawn): its place on the screen (the
// area's view on the sheet, the sheet on the screen), inside the box a click edits.
bool feldAmSchirm(int area, int k, int* x, int* y) {
    const Scrollable_View_Area* a = SVA_GetArea(area);
    const scripted::SheetLayout l = scripted::sheetLayout();
    for (const SVA_Item* it = a->first; it; it = it->next) {
        if (it->kind != SVA_FLOAT || k-- > 0) continue;
        *x = l.x1 + a->x1 + it->x1 - a->scrollX + 4;
        *y = l.y1 + a->y1 + it->y1 - a->scrollY - 4;
        return true;
    }
    return false;
}

struct FussFeld {
    const char* name;              // the field's label on the page
    int seite, feld;               // the page, the number field's place among those the page shows
    std::function<void()> vorher;  // what makes the field editable
    const char* eingabe;
    std::function<double()> wert;  // the record's value the label names
    double erwartet;               // in the record's unit
};

class FussBlattFelder : public FussBlatt, public ::testing::WithParamInterface<FussFeld> {};

// A click into the field, a value typed, then OK: the value lands in the record member the
// field's label names, on each page of the column base on a footing (a field that edited its
// neighbour's value is the fault this looks for).
TEST_P(FussBlattFelder, AValueTypedIntoAFieldLandsInTheValueItIsLabelledWith) {
    const FussFeld& c = GetParam();
    if (c.vorher) c.vorher();
    if (c.seite > 0) schritt([&c](int) { zur(c.seite); });
    schritt([&c](int area) {
        int x = 0, y = 0;
        if (!feldAmSchirm(area, c.feld, &x, &y)) {
            ADD_FAILURE() << "no number field " << c.feld << " on page " << c.seite;
            scripted::pushSheetResult(100);
            return;
        }
        scripted::pushClick(x, y);
        scripted::pushText(c.eingabe);  // the field's whole text, committed
    });
    schritt([](int) { scripted::pushSheetResult(200); });
    EXPECT_EQ(EditStuetzenfussPropertySheet(0), 1);
    EXPECT_DOUBLE_EQ(c.wert(), c.erwartet) << c.name;
    EXPECT_TRUE(messages().empty()) << messages().front().lines.front();
    // The sections of the input file as a save writes them, read back: the value is kept there.
    std::FILE* datei = std::tmpfile();
    ASSERT_NE(datei, nullptr);
    ASSERT_EQ(SchreibDatenversion(datei, 1.0), 0);
    ASSERT_EQ(SchreibSTAHL_FUSSPLATTE(&StahlFussPlatte()), 0);
    ASSERT_EQ(SchreibSTAHL_FUSSPLATTE_TALPA(&StahlFussPlatteTalpa()), 0);
    std::rewind(datei);
    ASSERT_EQ(LiesDatenversion(datei, 1.0), 0);
    STAHL_FUSSPLATTE gelesen;
    InitSTAHL_FUSSPLATTE(&gelesen);
    STAHL_FUSSPLATTE_TALPA gelesenTalpa;
    InitSTAHL_FUSSPLATTE_TALPA(&gelesenTalpa);
    ASSERT_EQ(LiesSTAHL_FUSSPLATTE(&gelesen), 0);
    ASSERT_EQ(LiesSTAHL_FUSSPLATTE_TALPA(&gelesenTalpa), 0);
    std::fclose(datei);
    CopySTAHL_FUSSPLATTE(&StahlFussPlatte(), &gelesen);
    FreeSTAHL_FUSSPLATTE(&gelesen);
    StahlFussPlatteTalpa() = gelesenTalpa;
    EXPECT_DOUBLE_EQ(c.wert(), c.erwartet) << c.name << " in the saved file";
}

STAHL_FUSSPLATTE& F() { return StahlFussPlatte(); }

INSTANTIATE_TEST_SUITE_P(
    Seiten, FussBlattFelder,
    ::testing::Values(
        // Column: the orientation (a rotation that keeps the HE 280 B on the 300 mm plate) and the
        // weld's share of N, shown in %.
        FussFeld{"Orientierung", 0, 0, nullptr, "90", [] { return F().Profil.Winkel; }, 90.0},
        FussFeld{"N_Naht_durch_N_Ges", 0, 1, nullptr, "40", [] { return F().NahtAnteilN; }, 0.40},
        // Plate: b_x, t_f, b_y, t_p (mm), the own bedding E_cm, f_c,k (kN/cm²), the share (%).
        FussFeld{"b_x", 1, 0, nullptr, "450", [] { return F().bx; }, 450.0},
        FussFeld{"t_f", 1, 1, nullptr, "25", [] { return F().tF; }, 25.0},
        FussFeld{"b_y", 1, 2, nullptr, "700", [] { return F().by; }, 700.0},
        FussFeld{"t_p", 1, 3, nullptr, "45", [] { return F().tp; }, 45.0},
        FussFeld{"E_cm", 1, 4, [] { StahlFussPlatteTalpa().EigeneBettung = 1; }, "3100",
                 [] { return StahlFussPlatteTalpa().Ecm; }, 3100.0},
        FussFeld{"f_ck", 1, 5, [] { StahlFussPlatteTalpa().EigeneBettung = 1; }, "2.5",
                 [] { return StahlFussPlatteTalpa().fck; }, 2.5},
        FussFeld{"Anteil", 1, 4, nullptr, "20", [] { return F().AnteilPressung; }, 20.0},
        // Anchors: own strengths in N/mm² (kept in kN/cm²), the grid's counts and edge distances,
        // the spring.
        FussFeld{"f_ybk", 2, 0, [] { F().Anker[0].FreieGuete = 1; }, "300", [] { return F().Anker[0].fybk; }, 30.0},
        FussFeld{"f_ubk", 2, 1, [] { F().Anker[0].FreieGuete = 1; }, "500", [] { return F().Anker[0].fubk; }, 50.0},
        FussFeld{"Anzahl_x", 2, 0, nullptr, "3", [] { return double(F().RasterNx); }, 3.0},
        FussFeld{"Randabstand_x", 2, 1, nullptr, "70", [] { return F().ax; }, 70.0},
        FussFeld{"Anzahl_y", 2, 2, nullptr, "3", [] { return double(F().RasterNy); }, 3.0},
        FussFeld{"Randabstand_y", 2, 3, nullptr, "80", [] { return F().ay; }, 80.0},
        FussFeld{"c", 2, 4, [] { F().AutoFeder = 0; }, "1200", [] { return F().Feder; }, 1200.0},
        // Shear transfer: the connector's given length in cm (kept in mm), the web factor.
        FussFeld{"l", 3, 0, [] { F().DuebelLaenge = 100.0; }, "15", [] { return F().DuebelLaenge; }, 150.0},
        FussFeld{"f_Steg", 3, 0, nullptr, "2", [] { return F().DuebelStegFaktor; }, 2.0},
        // Plate model: the element counts of a fixed mesh, the given pressure limit in kN/cm² (kept
        // in kN/m²).
        FussFeld{"Anzahl_Elemente_x", 4, 0, [] { F().AutoNetz = 0; }, "25", [] { return double(F().nx); }, 25.0},
        FussFeld{"Anzahl_Elemente_y", 4, 2, [] { F().AutoNetz = 0; }, "35", [] { return double(F().ny); }, 35.0},
        FussFeld{"lim_sigma_ck", 4, 4, [] { F().GrenzArt = 1; }, "2.5", [] { return F().SigmaCk; }, 25000.0}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
