// The soil-layer table driven by scripted events: the rows shown and stored back, the moduli and
// strengths by mode and soil type, the own-value switches, the refused empty table and the legend.
#include "boden/schichttabelle.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/ienv.h"
#include "dialog/imsg.h"
#include "dialog/isva.h"
#include "dialog/itabtools.h"
#include "dialog/ivatools.h"
#include "platform/brovwin.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"

namespace {

// The page's own callbacks, wrapped so that a test can look at each drawing and queue the user's
// next input.
VA_RowDrawFct echteZeile = nullptr;
VA_FillFct echteFuellung = nullptr;
// After a row has been drawn: area, row position and the row record.
std::function<void(int, int, int, BODEN_SCHICHT_ZEILE*)> nachZeile;
// After the page's fill (its rows are drawn afterwards): area and table.
std::function<void(int, int)> nachFuellung;
int fuellungen = 0;

// Ends a sheet that runs away: every loop of the sheet fills the page once.
constexpr int kMaxFuellungen = 30;

// The hooks run only at a drawing that waits for the user: one with no input queued yet.
void testZeile(int modus, int area, int x, int y, void* record) {
    echteZeile(modus, area, x, y, record);
    if (nachZeile && scripted::pending() == 0) nachZeile(area, x, y, static_cast<BODEN_SCHICHT_ZEILE*>(record));
}

void testFuellung(int area, int table) {
    echteFuellung(area, table);
    if (++fuellungen == kMaxFuellungen) {
        ADD_FAILURE() << "the sheet did not end";
        scripted::pushSheetResult(100);
    }
    if (nachFuellung && scripted::pending() == 0) nachFuellung(area, table);
}

class SchichtTabelle : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        InitBODEN_PROFIL(&profil);
    }
    void alsoReset() override {
        nachZeile = nullptr;
        nachFuellung = nullptr;
        fuellungen = 0;
    }

    void zeige(std::initializer_list<int> spalten) {
        for (int i : spalten) profil.Spalten[static_cast<std::size_t>(i)] = 1;
    }

    // The sheet with the table page of the profile, as the stability sheet installs it.
    int bearbeite(const int* auswahl = nullptr) {
        VA_RegisterPage seite;
        VA_InitRegisterPages(1, &seite);
        SchichtTabelleSeite(&seite, &profil, auswahl, 1);
        echteZeile = seite.rowDraw;
        echteFuellung = seite.fill;
        seite.rowDraw = testZeile;
        seite.fill = testFuellung;
        VA_SheetDescriptor d;
        VA_InitSheetDescriptor(&d);
        d.width = 900;
        d.height = 300;
        return VA_EditPropertySheetRegister2(&d, 1, &seite);
    }

    static bool gezeigt(const std::string& text) {
        for (const auto& m : scripted::messages())
            for (const auto& l : m.lines)
                if (l.find(text) != std::string::npos) return true;
        return false;
    }

    BODEN_PROFIL profil;
};

bool istFeld(const SVA_Item* it) {
    return it->kind == SVA_FLOAT || it->kind == SVA_TEXTFIELD || it->kind == SVA_STRLST;
}

// The field of a column in the row drawn at (x, y).
SVA_Item* feld(int area, int x, int y, int spalte) {
    const Scrollable_View_Area* a = SVA_GetArea(area);
    for (SVA_Item* it = a ? a->first : nullptr; it; it = it->next)
        if (istFeld(it) && it->y1 == y + 10 && it->x1 == x + 45 + SpaltenX_BODEN_SCHICHT(spalte) + 7) return it;
    return nullptr;
}

// The radio or check item of kind `art` in the row drawn at y (with the radio value `wert`).
SVA_Item* schalterFeld(int area, int y, int art, int wert = -1) {
    const Scrollable_View_Area* a = SVA_GetArea(area);
    for (SVA_Item* it = a ? a->first : nullptr; it; it = it->next)
        if (it->kind == art && it->y1 == y + 7 && (wert < 0 || it->aux == wert)) return it;
    return nullptr;
}

// 1 editable, -1 read-only, 0 inactive, 9 no such field.
int ansicht(const SVA_Item* it) {
    if (!it) return 9;
    if (it->state && *it->state != 0) return 1;
    return it->colour == Nearest_Color_Index(198, 195, 198) ? 0 : -1;
}

std::string angezeigt(const SVA_Item* it) {
    if (!it || !it->dvalue) return "?";
    char text[64];
    std::snprintf(text, sizeof text, it->text.c_str(), *it->dvalue);
    return text;
}

void ende(int code) { scripted::pushSheetResult(code); }

void klicke(int area, int x, int y) {
    int ox = 0, oy = 0;
    SVA_GetScreenOrigin(area, &ox, &oy);
    scripted::pushPress(ox + x, oy + y);
    scripted::pushRelease(ox + x, oy + y);
}

// Clicks a radio or check item (its picture lies left of the item).
void schalte(int area, const SVA_Item* it) {
    if (!it) {
        ADD_FAILURE() << "no switch";
        ende(100);
        return;
    }
    klicke(area, it->x1 - 15, it->y1 - 4);
}

// Types into a field; the ignored sheet result after it ends the edit and redraws the page.
void tippe(int area, const SVA_Item* it, const std::string& text) {
    if (!it) {
        ADD_FAILURE() << "no field";
        ende(100);
        return;
    }
    klicke(area, it->x1 + 12, it->y1 - 4);
    scripted::pushText(text);
    ende(5);
}

TEST_F(SchichtTabelle, RowsShowMegaNewtonsAndPaddedNamesAndStoreThemBack) {
    zeige({1, 2, 9});
    profil.Schicht[0].KurzName = "ST*";
    profil.Schicht[2].KurzName = "LANGNAME";
    std::string qc, name0, kurz2;
    int schritt = 0;
    nachZeile = [&](int area, int x, int y, BODEN_SCHICHT_ZEILE* z) {
        if (z->Nr == 0 && schritt == 0) name0 = z->Name;
        if (z->Nr == 1 && schritt == 0) qc = angezeigt(feld(area, x, y, 9));
        if (z->Nr == 2 && schritt == 0) kurz2 = z->KurzName;
        if (z->Nr != 3) return;
        if (++schritt == 1)
            tippe(area, feld(area, x, y, 1), "Kies");
        else if (schritt == 2)
            ende(200);
    };
    EXPECT_EQ(bearbeite(), 1);
    EXPECT_EQ(qc, " 7.000");
    EXPECT_EQ(name0, "Ton                ");
    EXPECT_EQ(kurz2, "LANG");
    ASSERT_EQ(profil.Anzahl, 4);
    EXPECT_DOUBLE_EQ(profil.Schicht[1].qc, 7000.0);
    EXPECT_EQ(profil.Schicht[0].Name, "Ton                ");
    EXPECT_EQ(profil.Schicht[0].KurzName, "ST* ");
    EXPECT_EQ(profil.Schicht[2].KurzName, "LANG");
    EXPECT_EQ(profil.Schicht[3].Name, "Kies               ");  // typed, padded again
}

// Every layer's name stands whole in its row's field (up to the 49 characters a field shows, a
// longer one scrolls in it; the field keeps the padding of 19), and the name column is as wide
// as the widest name's field needs: each name field ends before the thickness field of its row.
// Before, a row held the first 19 characters ("Auffüllung, Sand sc") in a column of 167 pixels.
TEST_F(SchichtTabelle, EachNameStandsWholeInItsFieldBeforeTheNextColumn) {
    zeige({1, 3});
    const std::string namen[] = {"Auffüllung, Sand schluffig", "Ton",
                                 "Geschiebemergel, steif bis halbfest, kiesig, mit Steinen"};  // 56 characters
    for (int i = 0; i < 3; ++i) profil.Schicht[static_cast<std::size_t>(i)].Name = namen[i];
    const std::string gezeigt[] = {namen[0], "Ton                ", namen[2].substr(0, 49)};
    int gesehen = 0;
    nachZeile = [&](int area, int x, int y, BODEN_SCHICHT_ZEILE* z) {
        if (z->Nr > 2) return;
        const SVA_Item* name = feld(area, x, y, 1);
        const SVA_Item* dicke = feld(area, x, y, 3);
        ASSERT_NE(name, nullptr);
        ASSERT_NE(dicke, nullptr);
        const std::string sichtbar(name->buffer, static_cast<std::size_t>(name->y2));
        EXPECT_EQ(sichtbar, gezeigt[z->Nr]);
        // The text field shows its text from its left edge; the thickness field's frame begins a
        // few pixels before its value.
        EXPECT_LT(name->x1 + Env_TextWidthFont(sichtbar.c_str(), 0) + 4, dicke->x1 - 7) << z->Nr;
        if (++gesehen == 3) ende(200);
    };
    EXPECT_EQ(bearbeite(), 1);
    EXPECT_EQ(gesehen, 3);
    // Confirmed unchanged, the names come back whole (the one longer than a row holds too), the
    // short one padded as its field held it.
    EXPECT_EQ(profil.Schicht[0].Name, namen[0]);
    EXPECT_EQ(profil.Schicht[1].Name, "Ton                ");
    EXPECT_EQ(profil.Schicht[2].Name, namen[2]);
}

// A name typed into a row's field is taken whole, however long its row's name was before (the
// field of "Ton" held 19 characters, that of "Auffüllung, Sand schluffig" 26, and an edit used to
// stop there without a word), up to the 4000 characters a row holds; beyond them the row says so
// and keeps the first 4000.
TEST_F(SchichtTabelle, ATypedNameIsTakenWholeUpToWhatARowHolds) {
    const std::string lang = "Auffüllung, Sand schluffig, mit Bauschutt und Ziegelresten";  // 58 characters
    struct Fall {
        const char* name;
        std::string vorher, getippt, gespeichert;
        bool meldung;
    };
    const Fall faelle[] = {
        {"UeberDieAuffuellung", "Auffüllung, Sand schluffig", lang, lang, false},
        {"UeberTon", "Ton", "Geschiebemergel, steif bis halbfest", "Geschiebemergel, steif bis halbfest", false},
        {"Hoechstlaenge", "Ton", std::string(BODEN_ZEILE_NAME_MAX, 'x'), std::string(BODEN_ZEILE_NAME_MAX, 'x'), false},
        {"UeberDieHoechstlaenge", "Ton", std::string(BODEN_ZEILE_NAME_MAX + 30, 'y'),
         std::string(BODEN_ZEILE_NAME_MAX, 'y'), true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        InitBODEN_PROFIL(&profil);
        zeige({1, 3});
        profil.Schicht[1].Name = f.vorher;
        const std::size_t meldungenVorher = scripted::messages().size();
        fuellungen = 0;
        int schritt = 0;
        std::string feldNachher;
        nachZeile = [&](int area, int x, int y, BODEN_SCHICHT_ZEILE* z) {
            if (z->Nr != 1) return;
            if (++schritt == 1) {
                tippe(area, feld(area, x, y, 1), f.getippt);
                return;
            }
            const SVA_Item* name = feld(area, x, y, 1);
            ASSERT_NE(name, nullptr);
            feldNachher = name->buffer;
            // However long, the field shows no more than 49 characters, and the column has
            // widened for them: the field ends before the thickness field.
            EXPECT_LE(name->y2, BODEN_ZEILE_NAME_SICHTBAR);
            const SVA_Item* dicke = feld(area, x, y, 3);
            ASSERT_NE(dicke, nullptr);
            const std::string sichtbar(name->buffer, static_cast<std::size_t>(name->y2));
            EXPECT_LT(name->x1 + Env_TextWidthFont(sichtbar.c_str(), 0) + 4, dicke->x1 - 7);
            ende(200);
        };
        EXPECT_EQ(bearbeite(), 1);
        EXPECT_EQ(feldNachher, f.gespeichert);
        EXPECT_EQ(profil.Schicht[1].Name, f.gespeichert);
        bool meldung = false;
        for (std::size_t i = meldungenVorher; i < scripted::messages().size(); ++i)
            for (const auto& l : scripted::messages()[i].lines)
                meldung = meldung || l.find("höchstens 4000 Zeichen") != std::string::npos;
        EXPECT_EQ(meldung, f.meldung);
    }
}

// A click in a column of a row edits that column's field, also on the left part of a field that
// follows a long name: each field takes clicks only inside the box drawn for it.  Before, the
// name field of "Sand, mitteldicht gelagert" took clicks as far as 19 characters of "X" reach
// (well into the thickness column): a click on d = 3.00 and "4.5" made the name "4.5".
TEST_F(SchichtTabelle, AClickInEachColumnEditsThatColumn) {
    // The thickness right after the name, and after the short name.
    const std::vector<int> anordnungen[] = {{1, 3, 4, 5, 6, 21, 22}, {1, 2, 3, 4, 5, 6, 21, 22}};
    for (const std::vector<int>& spalten : anordnungen)
        for (int spalte : spalten) {
            SCOPED_TRACE(testing::Message() << "column " << spalte << " of " << spalten.size());
            InitBODEN_PROFIL(&profil);
            for (int i : spalten) profil.Spalten[static_cast<std::size_t>(i)] = 1;
            profil.Schicht[1].Name = "Sand, mitteldicht gelagert";
            fuellungen = 0;
            int schritt = 0;
            std::vector<std::string> vorher, nachher;
            // What every field of the row shows, in the order of the columns.
            auto zeigt = [&](int area, int x, int y) {
                std::vector<std::string> t;
                for (int i : spalten) {
                    const SVA_Item* it = feld(area, x, y, i);
                    t.push_back(!it ? "-" : it->kind == SVA_TEXTFIELD ? std::string(it->buffer) : angezeigt(it));
                }
                return t;
            };
            nachZeile = [&](int area, int x, int y, BODEN_SCHICHT_ZEILE* z) {
                if (z->Nr != 1) return;
                if (++schritt == 1) {
                    vorher = zeigt(area, x, y);
                    const SVA_Item* it = feld(area, x, y, spalte);
                    ASSERT_NE(it, nullptr);
                    ASSERT_EQ(ansicht(it), 1);
                    // 3 pixels into the column, where its field's frame begins.
                    klicke(area, x + 45 + SpaltenX_BODEN_SCHICHT(spalte) + 3, y + 10 - 4);
                    scripted::pushText(it->kind == SVA_TEXTFIELD ? "Kies" : "4.5");
                    ende(5);
                    return;
                }
                nachher = zeigt(area, x, y);
                ende(200);
            };
            EXPECT_EQ(bearbeite(), 1);
            ASSERT_EQ(vorher.size(), spalten.size());
            ASSERT_EQ(nachher.size(), spalten.size());
            for (std::size_t k = 0; k < spalten.size(); ++k) {
                if (spalten[k] == spalte)
                    EXPECT_NE(nachher[k], vorher[k]) << "column " << spalten[k] << " was not edited";
                else
                    EXPECT_EQ(nachher[k], vorher[k]) << "column " << spalten[k] << " changed";
            }
            if (spalte == 1) {
                EXPECT_EQ(profil.Schicht[1].Name, "Kies               ");
            } else {
                EXPECT_EQ(profil.Schicht[1].Name, "Sand, mitteldicht gelagert");
            }
            if (spalte == 3) {
                EXPECT_DOUBLE_EQ(profil.Schicht[1].d, 4.5);
            }
        }
}

TEST_F(SchichtTabelle, ModulusModeChoosesTheTypedAndTheDerivedModuli) {
    zeige({16, 17, 18, 19, 20});
    profil.Schicht[0].Kappa = 2.0;
    struct Blick {
        int es = 9, em = 9;
        double esWert = 0, emWert = 0;
    };
    std::vector<Blick> blicke;
    nachZeile = [&](int area, int x, int y, BODEN_SCHICHT_ZEILE* z) {
        if (z->Nr != 0) return;
        SVA_Item* es = feld(area, x, y, 16);
        SVA_Item* em = feld(area, x, y, 19);
        blicke.push_back({ansicht(es), ansicht(em), es ? *es->dvalue : 0, em ? *em->dvalue : 0});
        switch (blicke.size()) {
        case 1:
            tippe(area, es, "30");
            break;
        case 2:
            schalte(area, schalterFeld(area, y, SVA_RADIO, 2));
            break;
        case 3:
            tippe(area, em, "20");
            break;
        case 4:
            ende(200);
            break;
        default:
            break;
        }
    };
    EXPECT_EQ(bearbeite(), 1);
    ASSERT_EQ(blicke.size(), 4u);
    // Mode 1: E_s typed, E_m = E_s / kappa read-only.
    EXPECT_EQ(blicke[1].es, 1);
    EXPECT_EQ(blicke[1].em, -1);
    EXPECT_DOUBLE_EQ(blicke[1].emWert, 15.0);
    // Mode 2: E_m typed, E_s = kappa * E_m read-only.
    EXPECT_EQ(blicke[2].es, -1);
    EXPECT_EQ(blicke[2].em, 1);
    EXPECT_EQ(blicke[3].es, -1);
    EXPECT_DOUBLE_EQ(blicke[3].esWert, 40.0);
    EXPECT_DOUBLE_EQ(profil.Schicht[0].EsO, 40000.0);
    EXPECT_DOUBLE_EQ(profil.Schicht[0].EmO, 20000.0);
    EXPECT_DOUBLE_EQ(profil.Schicht[0].EmU, 500.0);  // 1 MN/m² / 2 in mode 1, kept in mode 2
    EXPECT_DOUBLE_EQ(profil.Schicht[0].EsU, 1000.0);
    EXPECT_EQ(profil.Schicht[0].EModus, 0);  // the table's mode is not taken back
}

TEST_F(SchichtTabelle, StrengthFieldsFollowTheSoilType) {
    zeige({0, 7, 8, 9, 10});
    ASSERT_EQ(profil.Schicht[0].Typ, BODEN_BINDIG);
    std::vector<std::vector<int>> blicke;
    nachZeile = [&](int area, int x, int y, BODEN_SCHICHT_ZEILE* z) {
        if (z->Nr != 0) return;
        std::vector<int> b;
        for (int spalte : {7, 8, 9, 10}) b.push_back(ansicht(feld(area, x, y, spalte)));
        blicke.push_back(b);
        if (blicke.size() == 1) {
            // The type list: one entry down from "bindig" is "felsig".
            const SVA_Item* typ = feld(area, x, y, 0);
            if (!typ) {
                ADD_FAILURE() << "no type list";
                ende(100);
                return;
            }
            klicke(area, typ->x1 + 12, typ->y1 - 4);
            scripted::pushKey(KEY_DOWN);
            scripted::pushKey(KEY_ENTER);
            ende(5);
        } else if (blicke.size() == 2) {
            ende(200);
        }
    };
    EXPECT_EQ(bearbeite(), 1);
    ASSERT_EQ(blicke.size(), 2u);
    EXPECT_EQ(blicke[0], (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(blicke[1], (std::vector<int>{0, 0, 0, 1}));
    EXPECT_EQ(profil.Schicht[0].Typ, BODEN_FELSIG);
}

TEST_F(SchichtTabelle, EmptyTableIsRefusedAndTheProfileKept) {
    zeige({1, 3});
    profil.Schicht[0].d = 4.5;
    nachZeile = [&](int area, int x, int y, BODEN_SCHICHT_ZEILE* z) {
        if (z->Nr == 0) klicke(area, x + 7, y + 6);  // the delete icon of the first row
    };
    int leer = 0;
    nachFuellung = [&](int, int table) {
        if (Tab_RowCount(table) > 0) return;
        ende(++leer == 1 ? 200 : 100);  // confirm (refused), then cancel
    };
    EXPECT_EQ(bearbeite(), 0);
    EXPECT_EQ(leer, 2);
    EXPECT_TRUE(gezeigt("Es muß mindestens eine Schicht beschrieben werden"));
    ASSERT_EQ(profil.Anzahl, 4);
    ASSERT_EQ(profil.Schicht.size(), 4u);
    EXPECT_EQ(profil.Schicht[0].Name, "Ton");
    EXPECT_DOUBLE_EQ(profil.Schicht[0].d, 4.5);
}

TEST_F(SchichtTabelle, OwnValueSwitchesAndTheLimitOfTheCoefficients) {
    zeige({25, 26, 29});
    struct Blick {
        int kpgh = 9, deltaP = 9, fP = 9;
        std::string hinweis;
        double wert = 0;
    };
    std::vector<Blick> blicke;
    nachZeile = [&](int area, int x, int y, BODEN_SCHICHT_ZEILE* z) {
        if (z->Nr != 0) return;
        SVA_Item* k = feld(area, x, y, 29);
        blicke.push_back({ansicht(k), ansicht(feld(area, x, y, 25)), ansicht(feld(area, x, y, 26)), k ? k->text2 : "",
                          k ? *k->dvalue : 0});
        switch (blicke.size()) {
        case 1: {
            // The switch of K_pgh: the second check item of the row.
            const Scrollable_View_Area* a = SVA_GetArea(area);
            const SVA_Item* zweiter = nullptr;
            int n = 0;
            for (const SVA_Item* it = a->first; it; it = it->next)
                if (it->kind == SVA_CHECKBOX && it->y1 == y + 7 && ++n == 2) zweiter = it;
            schalte(area, zweiter);
            break;
        }
        case 2:
            tippe(area, k, "60");
            break;
        case 3:
            ende(200);
            break;
        default:
            break;
        }
    };
    EXPECT_EQ(bearbeite(), 1);
    ASSERT_EQ(blicke.size(), 3u);
    // Switches off: the values are determined automatically, the factor is typed.
    EXPECT_EQ(blicke[0].kpgh, -1);
    EXPECT_EQ(blicke[0].hinweis, "autom.");
    EXPECT_EQ(blicke[0].deltaP, -1);
    EXPECT_EQ(blicke[0].fP, 1);
    EXPECT_EQ(blicke[1].kpgh, 1);
    EXPECT_DOUBLE_EQ(blicke[2].wert, 50.0);
    EXPECT_TRUE(gezeigt("Kpgh darf den Wert 50.000 nicht überschreiten"));
    EXPECT_EQ(profil.Schicht[0].EigenKpgh, 1);
    EXPECT_DOUBLE_EQ(profil.Schicht[0].Kpgh, 50.0);
    EXPECT_EQ(profil.Schicht[0].EigenDeltaP, 0);
}

// A thickness of 0.00 m typed into a new row is refused where it is typed, with the range, and
// the field takes the least thickness; the sheet then takes the row.
TEST_F(SchichtTabelle, AZeroThicknessIsRefusedWhereItIsTyped) {
    zeige({1, 3});
    std::vector<double> werte;
    nachZeile = [&](int area, int x, int y, BODEN_SCHICHT_ZEILE* z) {
        if (z->Nr != 0) return;
        SVA_Item* d = feld(area, x, y, 3);
        werte.push_back(d && d->dvalue ? *d->dvalue : -99.0);
        if (werte.size() == 1)
            tippe(area, d, "0");
        else if (werte.size() == 2)
            ende(200);
    };
    EXPECT_EQ(bearbeite(), 1);
    ASSERT_GE(werte.size(), 2u);
    EXPECT_DOUBLE_EQ(werte[1], 0.01);
    EXPECT_TRUE(gezeigt("Die Schichtdicke d darf den Wert 0.01 nicht unterschreiten (zulässig 0.01 bis 999.99 m)"));
    EXPECT_DOUBLE_EQ(profil.Schicht[0].d, 0.01);
}

TEST_F(SchichtTabelle, ProjectColumnsLayOutAtTheirPositions) {
    // The profile shows every column; the selection picks the project's set.
    profil.Spalten.fill(1);
    int auswahl[BODEN_SPALTEN] = {};
    for (int i : {1, 3, 4, 5, 6, 7, 19, 25, 29}) auswahl[i] = 1;
    std::vector<int> x;
    int regel = 0;
    nachZeile = [&](int area, int zx, int zy, BODEN_SCHICHT_ZEILE* z) {
        if (z->Nr != 0 || !x.empty()) return;
        const Scrollable_View_Area* a = SVA_GetArea(area);
        for (const SVA_Item* it = a->first; it; it = it->next)
            if (istFeld(it) && it->y1 == zy + 10) x.push_back(it->x1);
        std::sort(x.begin(), x.end());
        for (int& v : x) v -= zx + 45 + 7;
        // The column head's rule spans the layout.
        KopfZeichnen_BODEN_SCHICHT(zx, zy + 200);
        for (const SVA_Item* it = a->first; it; it = it->next)
            if (it->kind == SVA_LINE && it->y1 == zy + 191) regel = it->x2 - it->x1;
        ende(100);
    };
    EXPECT_EQ(bearbeite(auswahl), 0);
    EXPECT_EQ(x, (std::vector<int>{0, 172, 232, 290, 350, 402, 470, 553, 628}));
    EXPECT_EQ(regel, 688);
}

TEST_F(SchichtTabelle, LegendExplainsEachCaptionOnce) {
    Define_Prop_Sheet(100, 100, 700, 600, 1, 0, "T", 40, 1);
    const int area = SVA_Create(10, 10, 500, 400, 0, 0);
    const int table = Tab_Create(area, 10, 30, 400, 20, sizeof(BODEN_SCHICHT_ZEILE), nullptr);
    zeige({1, 3, 11, 12, 13, 16, 17});
    SetValues_BODEN_SCHICHT(table, 0, &profil);
    EXPECT_EQ(Tab_RowCount(table), 4);
    SetSpalten_BODEN_SCHICHT(area, table, &profil, nullptr);
    SVA_Clear(area);
    LegendeZeichnen_BODEN_SCHICHT(20, 50);
    std::vector<std::pair<int, std::string>> texte;
    for (const SVA_Item* it = SVA_GetArea(area)->first; it; it = it->next)
        if (it->kind == SVA_TEXT && it->x1 == 70) texte.emplace_back(it->y1, it->text);
    const std::vector<std::pair<int, std::string>> erwartet = {
        {50, "Schichtdicke"}, {68, "Pfahlspitzenwiderstand"}, {86, "Steifemodul (oben)"}, {104, "Steifemodul (unten)"}};
    EXPECT_EQ(texte, erwartet);
}

}  // namespace
