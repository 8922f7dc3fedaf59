// A walk over the number fields of the input sheets as an engineer types into them: a click into
// a field, a value typed, the sheet confirmed, the input file saved and read again.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dialog/isva.h"
#include "foundation/blaetter/belastungsblatt.h"
#include "foundation/blaetter/einstellungsblatt.h"
#include "foundation/blaetter/koecherblatt.h"
#include "foundation/blaetter/plattenblatt.h"
#include "foundation/blaetter/plattenblatt2.h"
#include "foundation/blaetter/rundgangumgebung_test.h"
#include "foundation/blaetter/standsicherheitsblatt.h"
#include "foundation/modell/eingabedatei.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/projektdaten.h"
#include "platform/brovwin.h"
#include "platform/scripted.h"

namespace {

// A number field as a hand reaches it: its place on the screen and, for one in a scrollable
// area, the text left of it on its line.
struct Feld {
    int x = 0, y = 0;
    std::string label;
};

// The number fields of the waiting sheet: its own (in the order the sheet lays them out), then
// those of its scrollable areas that are shown (area by area, in the order drawn).
std::vector<Feld> felder(const scripted::SheetLayout& l) {
    std::vector<Feld> f;
    for (const scripted::LaidOut& c : l.controls)
        if (c.kind == "field") f.push_back({(c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2, ""});
    for (int i = 0; i < 64; ++i) {
        const Scrollable_View_Area* a = SVA_GetArea(i);
        if (!a || !a->active) continue;
        const SVA_Item* text = nullptr;
        for (const SVA_Item* it = a->first; it; it = it->next) {
            if (it->kind == SVA_TEXT) text = it;
            if (it->kind != SVA_FLOAT || (it->state && *it->state != 1)) continue;
            const int y = it->y1 - a->scrollY;
            if (y < 14 || y > a->y2 - a->y1 - 4) continue;
            f.push_back({l.x1 + a->x1 + it->x1 - a->scrollX + 4, l.y1 + a->y1 + y - 4,
                         text && std::abs(text->y1 - it->y1) <= 4 ? text->text : std::string()});
        }
    }
    return f;
}

// A click into the k-th number field, the value typed (the field's whole text, committed).  With
// FELDGANG_PNG naming a folder the sheet is kept there as name.png before the click, for looking
// at the label beside each field.
rundgang::Schritt feldTippen(int k, const std::string& wert, const std::string& name, int x, int y) {
    return [k, wert, name, x, y](const scripted::SheetLayout& l) {
        const std::vector<Feld> f = felder(l);
        if (const char* d = std::getenv("FELDGANG_PNG")) scripted::savePng(std::string(d) + "/" + name + ".png");
        if (x > 0) {
            scripted::pushClick(x, y);
            scripted::pushText(wert);
            return;
        }
        if (k < static_cast<int>(f.size())) {
            scripted::pushClick(f[k].x, f[k].y);
            scripted::pushText(wert);
            return;
        }
        ADD_FAILURE() << "no number field " << k << " on \"" << rundgang::utf8(l.title) << "\"";
        scripted::pushKey(27);
        scripted::pushKey(27);
    };
}

// The value of the component's load case `index` of that load picture kind, entry k.
double lastwert(int index, int k) {
    struct Suche {
        int index, k;
        double wert = NAN;
    } s{index, k};
    FuerAlleLastbildWerte(
        LASTBILD_STUETZENLAST,
        [](int i, LASTBILD_WERTE* w, void* u) {
            auto* x = static_cast<Suche*>(u);
            if (i == x->index) x->wert = w->Werte[x->k];
        },
        &s);
    return s.wert;
}

// The values the sheets of the walk edit (plate, column, pocket, soil), by name.
struct Wert {
    const char* name;
    double (*lesen)();
};
const Wert kPlattenwerte[] = {
    {"StuetzeBx", [] { return Talp().Stuetze.StuetzeBx; }},
    {"StuetzeBy", [] { return Talp().Stuetze.StuetzeBy; }},
    {"StuetzeX", [] { return Talp().Stuetze.StuetzeX; }},
    {"StuetzeY", [] { return Talp().Stuetze.StuetzeY; }},
    {"Wandabstand", [] { return Talp().Stuetze.Wandabstand; }},
    {"PlatteBx", [] { return Talp().Platte.PlatteBx; }},
    {"PlatteBy", [] { return Talp().Platte.PlatteBy; }},
    {"PlatteH", [] { return Talp().Platte.PlatteH; }},
    {"RandXOben", [] { return Talp().Platte.RandXOben; }},
    {"RandXUnten", [] { return Talp().Platte.RandXUnten; }},
    {"RandYOben", [] { return Talp().Platte.RandYOben; }},
    {"RandYUnten", [] { return Talp().Platte.RandYUnten; }},
    {"GrundbewehrungX", [] { return Talp().Platte.GrundbewehrungX; }},
    {"GrundbewehrungY", [] { return Talp().Platte.GrundbewehrungY; }},
    {"Lasteinleitungslaenge", [] { return Talp().Platte.Lasteinleitungslaenge; }},
    {"FugeObenX", [] { return Talp().Koecher.FugeObenX; }},
    {"FugeObenY", [] { return Talp().Koecher.FugeObenY; }},
    {"WandObenX", [] { return Talp().Koecher.WandObenX; }},
    {"WandObenY", [] { return Talp().Koecher.WandObenY; }},
    {"RandStuetzenbewehrung", [] { return Talp().Koecher.RandStuetzenbewehrung; }},
    {"RandKoecherbewehrung", [] { return Talp().Koecher.RandKoecherbewehrung; }},
    {"Schenkelabstand", [] { return Talp().Koecher.Schenkelabstand; }},
    {"AsVorh1", [] { return Talp().Koecher.AsVorh1; }},
    {"AsVorh3", [] { return Talp().Koecher.AsVorh3; }},
    {"DsMax", [] { return Talp().Koecher.DsMax; }},
    {"SetzungZul", [] { return Talp().Boden.SetzungZul; }},
    {"SchiefstellungX", [] { return Talp().Boden.SchiefstellungX; }},
    {"SchiefstellungY", [] { return Talp().Boden.SchiefstellungY; }},
    {"Sohlreibungswinkel", [] { return Talp().Boden.Sohlreibungswinkel; }},
    {"MobilKippen", [] { return Talp().Boden.MobilKippen; }},
    {"MobilGrundbruch", [] { return Talp().Boden.MobilGrundbruch; }},
    {"MobilGleiten", [] { return Talp().Boden.MobilGleiten; }},
};

struct FeldFall {
    const char* name;  // the field's label on its sheet
    const char* beispiel;
    int (*oeffnen)();
    int reiter, feld;  // the tab (from 0), the number field's place on it
    const char* eingabe;
    std::function<double()> wert;  // the value the label names, in the record's unit
    double erwartet;
    void (*vorher)() = nullptr;  // settings made on the example before the sheet opens
    int x = 0, y = 0;            // when set: the place on the screen beside the label, clicked there
};

std::ostream& operator<<(std::ostream& o, const FeldFall& f) { return o << f.name; }

class FeldGang : public talp::test::ScriptedPlatform, public ::testing::WithParamInterface<FeldFall> {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        umgebung.einrichten(dir, GetParam().beispiel);
        if (GetParam().vorher) GetParam().vorher();
        SetDatensatzLesenErlaubt(1);
        SetDatensatzSchreibenErlaubt(1);
        rundgang::R() = rundgang::Rundgang{};
        rundgang::Umgebung::beobachten(rundgang::warten);
    }
    void TearDown() override {
        umgebung.aufraeumen();
        ScriptedPlatform::TearDown();
    }
    talp::test::TempDir dir;
    rundgang::Umgebung umgebung;
};

// A click into the field, a value typed, the sheet confirmed with Enter: the value lands in the
// record value the field's label names, and the input file saved and read again holds it.  (A
// field that edits its neighbour's value is the fault looked for; each label was read off the
// sheet's picture.)
TEST_P(FeldGang, AValueTypedIntoAFieldLandsInTheValueItIsLabelledWith) {
    const FeldFall& c = GetParam();
    if (c.reiter > 0) rundgang::R().schritte.push_back(rundgang::reiter(c.reiter));
    rundgang::R().schritte.push_back(feldTippen(c.feld, c.eingabe, c.name, c.x, c.y));
    rundgang::R().schritte.push_back([](const scripted::SheetLayout&) { scripted::pushKey(KEY_ENTER); });
    const std::size_t vorher = messages().size();
    std::vector<double> davor;
    for (const Wert& w : kPlattenwerte) davor.push_back(w.lesen());
    EXPECT_NE(c.oeffnen(), 0);
    // No other value changed: what changed is the one value the label names.  (A value shown in
    // cm comes back as shown × 0.01, which may differ from what it was in its last bit.)
    for (std::size_t k = 0; k < davor.size(); ++k) {
        const double nachher = kPlattenwerte[k].lesen();
        if (std::abs(nachher - davor[k]) > 1e-12) {
            EXPECT_EQ(nachher, c.wert()) << kPlattenwerte[k].name << " changed too, from " << davor[k];
        }
    }
    EXPECT_TRUE(rundgang::R().schritte.empty());
    EXPECT_EQ(messages().size(), vorher) << rundgang::utf8(messages().back().lines.front());
    EXPECT_NEAR(c.wert(), c.erwartet, 1e-9) << c.name;
    const std::string pfad = (dir.path() / "gesichert.inp").string();
    ASSERT_EQ(SpeichereDatensatz(pfad), 0);
    ASSERT_EQ(LadeDatensatz(pfad), 0);
    EXPECT_NEAR(c.wert(), c.erwartet, 1e-9) << c.name << " in the saved input file";
}

constexpr const char* kEinzel = "einzelfundament-stuetze";
constexpr const char* kKoecher = "koecherfundament";
constexpr const char* kStreifen = "streifenfundament";

TALP_DATEN& T() { return Talp(); }

// The position of the first shear section (an x-section at its y), or NAN when there is none.
double schubY() { return T().Platte.Schubschnitte.empty() ? NAN : T().Platte.Schubschnitte[0].y; }

// The strip footing's wall ends on the plate (1) or has a gap over it (2), with the punching
// check on so that its page is offered.
void wandende() {
    T().Platte.Streifenart = 1;
    T().Platte.Durchstanzen = 1;
}
void wandluecke() {
    T().Platte.Streifenart = 2;
    T().Platte.Durchstanzen = 1;
}

// A pocket with a y section of its own and constant walls.
void unsymmetrisch() {
    T().Koecher.Achsensymmetrisch = 0;
    T().Koecher.Konisch = 0;
}
// The passive earth pressure considered, on curved slip surfaces, in the individual mode.
void erdwiderstand() {
    T().Boden.Erdwiderstand = 1;
    T().Boden.ErddruckModus = 2;
    T().Boden.Nachweisfuehrung = 2;
}
// The individual mode with the external checks, sliding and settlement on.
void individuell() {
    T().Boden.Standsicherheit = 1;
    T().Boden.Nachweisfuehrung = 2;
    T().Boden.Gleiten = 1;
    T().Boden.Setzungen = 1;
    T().Boden.GrenztiefeVorgeben = 0;
}

// Values are typed as the sheets show them (cm, kN, MN/m², %) and kept in the records' units.
const FeldFall kFelder[] = {
    // Plate sheet, "Abmessungen": b_x, b_y and x_St, y_St of the column, a, b and h of the plate.
    {"Platte_bx", kEinzel, EditPlattePropertySheet, 0, 0, "41", [] { return T().Stuetze.StuetzeBx; }, 0.41},
    {"Platte_by", kEinzel, EditPlattePropertySheet, 0, 1, "41", [] { return T().Stuetze.StuetzeBy; }, 0.41},
    {"Platte_xSt", kEinzel, EditPlattePropertySheet, 0, 2, "41", [] { return T().Stuetze.StuetzeX; }, 0.41},
    {"Platte_ySt", kEinzel, EditPlattePropertySheet, 0, 3, "41", [] { return T().Stuetze.StuetzeY; }, 0.41},
    {"Platte_a", kEinzel, EditPlattePropertySheet, 0, 4, "300", [] { return T().Platte.PlatteBx; }, 3.0},
    {"Platte_b", kEinzel, EditPlattePropertySheet, 0, 5, "300", [] { return T().Platte.PlatteBy; }, 3.0},
    {"Platte_h", kEinzel, EditPlattePropertySheet, 0, 6, "41", [] { return T().Platte.PlatteH; }, 0.41},
    // Plate sheet of a strip footing: the wall's thickness d and position y_W, the plate's width b
    // and height h.
    {"Streifen_d", kStreifen, EditPlattePropertySheet, 0, 0, "30", [] { return T().Stuetze.StuetzeBy; }, 0.30},
    {"Streifen_yW", kStreifen, EditPlattePropertySheet, 0, 1, "40", [] { return T().Stuetze.StuetzeY; }, 0.40},
    {"Streifen_b", kStreifen, EditPlattePropertySheet, 0, 2, "120", [] { return T().Platte.PlatteBy; }, 1.2},
    {"Streifen_h", kStreifen, EditPlattePropertySheet, 0, 3, "60", [] { return T().Platte.PlatteH; }, 0.6},
    // Plate sheet of a strip footing whose wall ends on the plate: d, the wall-end distance a_R,
    // y_W, b, h; and on "Durchstanzen" the load length a = ... * b_w.
    {"Wandende_d", kStreifen, EditPlattePropertySheet, 0, 0, "33", [] { return T().Stuetze.StuetzeBy; }, 0.33,
     wandende},
    {"Wandende_aR", kStreifen, EditPlattePropertySheet, 0, 1, "70", [] { return T().Stuetze.Wandabstand; }, 0.70,
     wandende},
    {"Wandende_yW", kStreifen, EditPlattePropertySheet, 0, 2, "45", [] { return T().Stuetze.StuetzeY; }, 0.45,
     wandende},
    {"Wandende_b", kStreifen, EditPlattePropertySheet, 0, 3, "110", [] { return T().Platte.PlatteBy; }, 1.1, wandende},
    {"Wandende_h", kStreifen, EditPlattePropertySheet, 0, 4, "55", [] { return T().Platte.PlatteH; }, 0.55, wandende},
    {"Wandende_abw", kStreifen, EditPlattePropertySheet, 2, 0, "2.5", [] { return T().Platte.Lasteinleitungslaenge; },
     2.5, wandende},
    // ... with a wall gap over the plate: the gap length l_L first, then d, y_W, b, h.
    {"Wandluecke_lL", kStreifen, EditPlattePropertySheet, 0, 0, "80", [] { return T().Stuetze.Wandabstand; }, 0.80,
     wandluecke},
    {"Wandluecke_d", kStreifen, EditPlattePropertySheet, 0, 1, "33", [] { return T().Stuetze.StuetzeBy; }, 0.33,
     wandluecke},
    {"Wandluecke_yW", kStreifen, EditPlattePropertySheet, 0, 2, "45", [] { return T().Stuetze.StuetzeY; }, 0.45,
     wandluecke},
    {"Wandluecke_b", kStreifen, EditPlattePropertySheet, 0, 3, "110", [] { return T().Platte.PlatteBy; }, 1.1,
     wandluecke},
    {"Wandluecke_h", kStreifen, EditPlattePropertySheet, 0, 4, "55", [] { return T().Platte.PlatteH; }, 0.55,
     wandluecke},
    {"Wandluecke_abw", kStreifen, EditPlattePropertySheet, 2, 0, "2.5", [] { return T().Platte.Lasteinleitungslaenge; },
     2.5, wandluecke},
    // Its "Schubbemessung": the position y of the first shear section, "bei y = ... cm".
    {"Wandende_Schubschnitt", kStreifen, EditPlattePropertySheet, 3, 0, "70", schubY, 0.70, wandende},
    {"Wandluecke_Schubschnitt", kStreifen, EditPlattePropertySheet, 3, 0, "70", schubY, 0.70, wandluecke},
    // The second plate sheet, clicked beside each dimension label of its picture (screen places
    // read off the sheet's snapshot, the field's middle just beside its label).
    {"Platte2_bx", kEinzel, EditPlattePropertySheet2, 0, 0, "41", [] { return T().Stuetze.StuetzeBx; }, 0.41, nullptr,
     291, 297},
    {"Platte2_by", kEinzel, EditPlattePropertySheet2, 0, 0, "41", [] { return T().Stuetze.StuetzeBy; }, 0.41, nullptr,
     465, 298},
    {"Platte2_xSt", kEinzel, EditPlattePropertySheet2, 0, 0, "110", [] { return T().Stuetze.StuetzeX; }, 1.1, nullptr,
     242, 377},
    {"Platte2_ySt", kEinzel, EditPlattePropertySheet2, 0, 0, "110", [] { return T().Stuetze.StuetzeY; }, 1.1, nullptr,
     212, 525},
    {"Platte2_a", kEinzel, EditPlattePropertySheet2, 0, 0, "300", [] { return T().Platte.PlatteBx; }, 3.0, nullptr, 472,
     577},
    {"Platte2_b", kEinzel, EditPlattePropertySheet2, 0, 0, "300", [] { return T().Platte.PlatteBy; }, 3.0, nullptr, 533,
     411},
    {"Platte2_h", kEinzel, EditPlattePropertySheet2, 0, 0, "55", [] { return T().Platte.PlatteH; }, 0.55, nullptr, 567,
     500},
    {"Platte2_Wandende_d", kStreifen, EditPlattePropertySheet2, 0, 0, "33", [] { return T().Stuetze.StuetzeBy; }, 0.33,
     wandende, 290, 313},
    {"Platte2_Wandende_aR", kStreifen, EditPlattePropertySheet2, 0, 0, "70", [] { return T().Stuetze.Wandabstand; },
     0.70, wandende, 212, 377},
    {"Platte2_Wandluecke_lL", kStreifen, EditPlattePropertySheet2, 0, 0, "80", [] { return T().Stuetze.Wandabstand; },
     0.80, wandluecke, 550, 518},
    {"Platte2_Wandluecke_d", kStreifen, EditPlattePropertySheet2, 0, 0, "33", [] { return T().Stuetze.StuetzeBy; },
     0.33, wandluecke, 245, 328},
    {"Platte2_Streifen_yW", kStreifen, EditPlattePropertySheet2, 0, 0, "45", [] { return T().Stuetze.StuetzeY; }, 0.45,
     wandluecke, 182, 433},
    {"Platte2_Streifen_b", kStreifen, EditPlattePropertySheet2, 0, 0, "110", [] { return T().Platte.PlatteBy; }, 1.1,
     wandluecke, 210, 558},
    {"Platte2_Streifen_h", kStreifen, EditPlattePropertySheet2, 0, 0, "55", [] { return T().Platte.PlatteH; }, 0.55,
     wandluecke, 385, 573},
    // Its "Biegebemesung": the steel edge distances, x at the left and y beside c_oben and c_unten
    // (top before bottom), the basic reinforcement a_su0,x and a_su0,y in cm²/m.
    {"Platte2_RandXOben", kEinzel, EditPlattePropertySheet2, 1, 0, "4", [] { return T().Platte.RandXOben; }, 0.04,
     nullptr, 170, 252},
    {"Platte2_RandXUnten", kEinzel, EditPlattePropertySheet2, 1, 0, "4", [] { return T().Platte.RandXUnten; }, 0.04,
     nullptr, 170, 332},
    {"Platte2_RandYOben", kEinzel, EditPlattePropertySheet2, 1, 0, "7", [] { return T().Platte.RandYOben; }, 0.07,
     nullptr, 402, 263},
    {"Platte2_RandYUnten", kEinzel, EditPlattePropertySheet2, 1, 0, "7", [] { return T().Platte.RandYUnten; }, 0.07,
     nullptr, 402, 430},
    {"Platte2_as0x", kEinzel, EditPlattePropertySheet2, 1, 0, "2.57", [] { return T().Platte.GrundbewehrungX; },
     2.57e-4, nullptr, 580, 498},
    {"Platte2_as0y", kEinzel, EditPlattePropertySheet2, 1, 0, "1.13", [] { return T().Platte.GrundbewehrungY; },
     1.13e-4, nullptr, 580, 519},
    // Its "Schubbemessung": the first shear section's position y, in m.
    {"Platte2_Wandende_Schubschnitt", kStreifen, EditPlattePropertySheet2, 3, 0, "0.7", schubY, 0.70, wandende},
    // Pocket sheet, "X-Z-Schnitt" (its first field, the column width, is locked).
    {"Koecher_obereFuge", kKoecher, EditKoecherPropertySheet, 0, 1, "6", [] { return T().Koecher.FugeObenX; }, 0.06},
    {"Koecher_obereWand", kKoecher, EditKoecherPropertySheet, 0, 2, "30", [] { return T().Koecher.WandObenX; }, 0.30},
    {"Koecher_Hoehe", kKoecher, EditKoecherPropertySheet, 0, 3, "80", [] { return T().Koecher.KoecherHoehe; }, 0.80},
    {"Koecher_Tiefe", kKoecher, EditKoecherPropertySheet, 0, 4, "10", [] { return T().Koecher.KoecherTiefe; }, 0.10},
    {"Koecher_FugeFuss", kKoecher, EditKoecherPropertySheet, 0, 5, "4", [] { return T().Koecher.FugeUnten; }, 0.04},
    // Stability sheet, "Einbindung / Erdwiderstand": embedment, ground water, unit weight.
    {"Stand_Einbindetiefe", kEinzel, EditStandsicherheitPropertySheet, 0, 0, "1.5",
     [] { return T().Boden.Einbindetiefe; }, 1.5},
    {"Stand_Grundwasser", kEinzel, EditStandsicherheitPropertySheet, 0, 1, "2.5", [] { return T().Boden.Grundwasser; },
     2.5},
    {"Stand_Wichte", kEinzel, EditStandsicherheitPropertySheet, 0, 2, "24", [] { return T().Boden.WichtePlatte; },
     24.0},
    // Settings sheet, "Ausgabe": the two collective counts.
    {"Einstellungen_MaxLastkollektive", kEinzel, EditAllgParamPropertySheet, 2, 0, "4000",
     [] { return double(T().Param.MaxLastkollektive); }, 4000.0},
    {"Einstellungen_MaxTabellen", kEinzel, EditAllgParamPropertySheet, 2, 1, "60",
     [] { return double(T().Param.MaxTabellenLastkollektive); }, 60.0},
    // Loads sheet, characteristic column load of "g" (the first row): N, H_x, H_y, M_x, M_y and
    // the height h of the load, which the record holds negated; of "q" (the second row) N.
    {"Lasten_g_N", kEinzel, EditLastPropertySheet2, 0, 0, "41", [] { return lastwert(0, 0); }, 41.0},
    {"Lasten_g_Hx", kEinzel, EditLastPropertySheet2, 0, 1, "41", [] { return lastwert(0, 1); }, 41.0},
    {"Lasten_g_Hy", kEinzel, EditLastPropertySheet2, 0, 2, "41", [] { return lastwert(0, 2); }, 41.0},
    {"Lasten_g_Mx", kEinzel, EditLastPropertySheet2, 0, 3, "41", [] { return lastwert(0, 3); }, 41.0},
    {"Lasten_g_My", kEinzel, EditLastPropertySheet2, 0, 4, "41", [] { return lastwert(0, 4); }, 41.0},
    {"Lasten_g_h", kEinzel, EditLastPropertySheet2, 0, 5, "1.5", [] { return lastwert(0, 5); }, -1.5},
    {"Lasten_q_N", kEinzel, EditLastPropertySheet2, 0, 6, "41", [] { return lastwert(1, 0); }, 41.0},
    // Plate sheet, "Biegebemessung": the steel edge distances x and y at the top, x and y at the
    // bottom (cm), the basic reinforcement a_s0,x and a_s0,y (cm²/m).
    {"Platte_RandXOben", kEinzel, EditPlattePropertySheet, 1, 0, "6", [] { return T().Platte.RandXOben; }, 0.06},
    {"Platte_RandYOben", kEinzel, EditPlattePropertySheet, 1, 1, "6", [] { return T().Platte.RandYOben; }, 0.06},
    {"Platte_RandXUnten", kEinzel, EditPlattePropertySheet, 1, 2, "6", [] { return T().Platte.RandXUnten; }, 0.06},
    {"Platte_RandYUnten", kEinzel, EditPlattePropertySheet, 1, 3, "6", [] { return T().Platte.RandYUnten; }, 0.06},
    {"Platte_as0x", kEinzel, EditPlattePropertySheet, 1, 4, "2.57", [] { return T().Platte.GrundbewehrungX; }, 2.57e-4},
    {"Platte_as0y", kEinzel, EditPlattePropertySheet, 1, 5, "1.13", [] { return T().Platte.GrundbewehrungY; }, 1.13e-4},
    // Pocket sheet, "Y-Z-Schnitt" of a pocket that is not axisymmetric: the upper joint and wall
    // in y; "Stahlrandabstände": the edge distances of the column's and the pocket's bars and the
    // distance of the legs; "Stützenbewehrung": the provided areas (cm², into both bars of their
    // pair) and the largest bar (mm).
    {"Koecher_FugeObenY", kKoecher, EditKoecherPropertySheet, 1, 1, "6", [] { return T().Koecher.FugeObenY; }, 0.06,
     unsymmetrisch},
    {"Koecher_WandObenY", kKoecher, EditKoecherPropertySheet, 1, 2, "30", [] { return T().Koecher.WandObenY; }, 0.30,
     unsymmetrisch},
    {"Koecher_RandStuetze", kKoecher, EditKoecherPropertySheet, 2, 0, "5",
     [] { return T().Koecher.RandStuetzenbewehrung; }, 0.05},
    {"Koecher_RandKoecher", kKoecher, EditKoecherPropertySheet, 2, 1, "5",
     [] { return T().Koecher.RandKoecherbewehrung; }, 0.05},
    {"Koecher_Schenkel", kKoecher, EditKoecherPropertySheet, 2, 2, "15", [] { return T().Koecher.Schenkelabstand; },
     0.15},
    {"Koecher_AsVorh12", kKoecher, EditKoecherPropertySheet, 3, 2, "12.5", [] { return T().Koecher.AsVorh1; }, 12.5e-4},
    {"Koecher_AsVorh34", kKoecher, EditKoecherPropertySheet, 3, 3, "12.5", [] { return T().Koecher.AsVorh3; }, 12.5e-4},
    {"Koecher_DsMax", kKoecher, EditKoecherPropertySheet, 3, 4, "20", [] { return T().Koecher.DsMax; }, 0.020},
    // Stability sheet, "Einbindung / Erdwiderstand" with the passive earth pressure on curved
    // slip surfaces: the least friction angle, the three mobilisations (%, kept as fractions);
    // "Nachweisparameter", individual: the base friction angle, the admissible settlement (cm)
    // and tilts (degrees, kept in radians: 0.5° = 0.5 π/180 = 0.0087266 rad).
    {"Stand_MindestReib", kEinzel, EditStandsicherheitPropertySheet, 0, 3, "20",
     [] { return T().Boden.MindestReibungswinkel; }, 20.0, erdwiderstand},
    {"Stand_MobilKippen", kEinzel, EditStandsicherheitPropertySheet, 0, 4, "40", [] { return T().Boden.MobilKippen; },
     0.4, erdwiderstand},
    {"Stand_MobilGrundbruch", kEinzel, EditStandsicherheitPropertySheet, 0, 5, "40",
     [] { return T().Boden.MobilGrundbruch; }, 0.4, erdwiderstand},
    {"Stand_MobilGleiten", kEinzel, EditStandsicherheitPropertySheet, 0, 6, "40", [] { return T().Boden.MobilGleiten; },
     0.4, erdwiderstand},
    {"Stand_Sohlreib", kEinzel, EditStandsicherheitPropertySheet, 1, 0, "25",
     [] { return T().Boden.Sohlreibungswinkel; }, 25.0, individuell},
    {"Stand_SetzungZul", kEinzel, EditStandsicherheitPropertySheet, 1, 1, "3", [] { return T().Boden.SetzungZul; },
     0.03, individuell},
    {"Stand_SchiefX", kEinzel, EditStandsicherheitPropertySheet, 1, 2, "0.5", [] { return T().Boden.SchiefstellungX; },
     0.5 * 3.14159265358979323846 / 180.0, individuell},
    {"Stand_SchiefY", kEinzel, EditStandsicherheitPropertySheet, 1, 3, "0.5", [] { return T().Boden.SchiefstellungY; },
     0.5 * 3.14159265358979323846 / 180.0, individuell},
    // Its moment increase, shown in % and kept as 1 + p/100.
    {"Lasten_Momentenzuwachs", kEinzel, EditLastPropertySheet2, 1, 0, "20",
     [] { return T().Param.Momentenzuwachsfaktor; }, 1.2},
};

INSTANTIATE_TEST_SUITE_P(Blaetter, FeldGang, ::testing::ValuesIn(kFelder),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
