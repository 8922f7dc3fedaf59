// The plate page: grade and dimensions of the base plate, the mortar joint, bedding and allowable
// pressure of the concrete beneath, the method of the steel-stress check and the allowed share of
// strongly pressed contact area.
#include <string>

#include "dialog/ilistwahl.h"
#include "dialog/imatwahl.h"
#include "dialog/isva.h"
#include "dialog/ivatools.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"
#include "report/zavsymbol.h"
#include "stuetzenfuss/fussblatt.h"
#include "stuetzenfuss/fussplatte.h"
#include "stuetzenfuss/fussseiten.h"
#include "stuetzenfuss/seitenhilfen.h"
#include "werkstoffe/betonklasse.h"

namespace {

// Draws the plate page and takes over its concrete choice. The fields are bound directly to the
// global records, so dimensions, bedding values and check method change there while the page is
// drawn; the steel grade goes as a list index into the column page's working values. The concrete
// alone is kept in the page's own state: Fussplatte_Init loads it from the record, the page edits
// it, and Fussplatte_Pruefen writes it back on acceptance. The concrete list is built on first
// need by whichever of the three runs first, and lives until the module reset.
constexpr int kFreierBeton = 20;  // the freely defined concrete of the list

// Lives across redraws. The concrete is held as a list index, not as a grade code, and the class
// beside it is the working copy the chooser edits. The list pointer is owned here and released by
// ResetPlattenSeite.
struct Zustand {
    VA_StrLstMaterial* betone = nullptr;
    int beton = 0;
    BETONKLASSE klasse;
    std::string gueten;
    int aktiv = 1;
};
// The object is created at the first call and stays at its address; a reset only assigns new
// contents, so references to it remain valid.
Zustand& Z() {
    static Zustand z;
    return z;
}

// Codes 0 to 4 belong to the old classes, from 5 on the code is shifted to a list that starts at
// 0: code 5 gives 0, code 8 gives 3. The freely defined concrete (20) must not come here, so both
// callers branch it off first.
void klasseAusGuete(BETONKLASSE* b, int guete) {
    if (guete < 5)
        InitBetonklasseAlt(b, guete);
    else
        InitBetonklasse(b, guete - 5, 0, 2200.0);
}

void listeBauen() {
    Zustand& z = Z();
    if (!z.betone) z.betone = VA_StrLstMaterial_Create_Beton(1, 0);
}

// What a base plate can be, in mm: its sides, its thickness and the mortar joint beneath it.
constexpr double kSeiteMin = 50.0, kSeiteMax = 3000.0, kDickeMin = 5.0, kDickeMax = 200.0, kFugeMax = 100.0;

// A field with index symbol, value and unit; the plate dimensions lie in the range of a base plate.
int mass(int x, int y, const char* index, double* wert, int w, const char* name, int* state) {
    // Each drawing call returns the width it used, which places the next piece; the function
    // returns the total width in the same way. The name and the unit go into the message shown
    // when a value is outside the limits.
    int xx = x + VA_TextIndex(x, y, "b", index, state) + 4;
    xx += VA_FloatFieldChecked(xx, y, wert, 1.0, w, 0, kSeiteMin, kSeiteMax, name, state, "mm") + 4;
    return xx + VA_Text(xx, y, "mm", state) - x;
}

}  // namespace

void Fussplatte_Init(int) {
    Zustand& z = Z();
    listeBauen();
    const STAHL_FUSSPLATTE_TALPA& t = StahlFussPlatteTalpa();
    const int i = VA_StrLstMaterial_Find(z.betone, t.Beton.Betonguete, 0);
    // A grade that isn't in the list leaves the previous selection standing.
    if (i >= 0) z.beton = i;
    // Free parameters exist only in the record and have to be copied; for a listed grade they
    // follow from its code.
    if (t.Beton.Betonguete == kFreierBeton)
        z.klasse = t.Beton.Beton;
    else
        klasseAusGuete(&z.klasse, t.Beton.Betonguete);
}

void Fussplatte_Seite(int area, int) {
    Zustand& z = Z();
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    STAHL_FUSSPLATTE_TALPA& t = StahlFussPlatteTalpa();
    StuetzenSeite& st = StuetzenSeiteWerte();
    listeBauen();
    // The list control expects entries of a fixed 25 bytes: the name cut or filled with zeros to
    // 24, plus a closing zero. Entry 3 therefore starts at byte 75. The text is built once and
    // kept for later redraws.
    if (z.gueten.empty())
        for (int i = 0; i < kStahlGueteListe; ++i) {
            std::string e(StahlGueteListeName(i));
            e.resize(24, '\0');
            e.push_back('\0');
            z.gueten += e;
        }
    const int x = 390;
    int y = seite::Ueberschrift(area, x, "Fußplatte", 25);
    VA_Text(x, y, "Abmessung", &z.aktiv);
    VA_Text(510, y, "Mörtelfuge", &z.aktiv);
    y += 22;
    // Plate dimensions and thicknesses are limited to what a base plate can be (the plate model
    // and the plan drawing divide by them).
    mass(x + 10, y, "x", &f.bx, 5, "Die Breite der Fußplatte", &z.aktiv);
    int xx = 520 + VA_TextIndex(520, y, "t", "f", &z.aktiv) + 4;
    // The joint may be 0, unlike the plate thickness, whose least value is 5 mm.
    xx += VA_FloatFieldChecked(xx, y, &f.tF, 1.0, 3, 0, 0.0, kFugeMax, "Die Dicke der Mörtelfuge", &z.aktiv, "mm") + 4;
    VA_Text(xx, y, "mm", &z.aktiv);
    y += 22;
    mass(x + 10, y, "y", &f.by, 5, "Die Länge der Fußplatte", &z.aktiv);
    y += 22;
    xx = x + 10 + VA_TextIndex(x + 10, y, "t", "p", &z.aktiv) + 4;
    xx +=
        VA_FloatFieldChecked(xx, y, &f.tp, 1.0, 3, 0, kDickeMin, kDickeMax, "Die Dicke der Fußplatte", &z.aktiv, "mm") +
        4;
    VA_Text(xx, y, "mm", &z.aktiv);
    y += 30;
    VA_Text(x, y, "Stahlgüte", &z.aktiv);
    // What is selected is a position in the grade list, to be translated with StahlGueteListeCode
    // before it can serve as a grade code.
    VA_StrLst(x + 75, y, z.gueten.c_str(), nullptr, 25, kStahlGueteListe, &st.platte, &z.aktiv);
    y += 30;
    VA_Text(x, y, "Bettung und zulässige Pressung", &z.aktiv);
    y += 22;
    // The text beside the knob stands where a radio button writes its own text: 20 pixels on.
    VA_RadioButton(x + 10, y, "", 0, &t.EigeneBettung, &z.aktiv);
    xx = x + 10 + 20;
    // The concrete can be chosen here only in stand-alone use and with the bedding taken from the
    // grade. The chooser reports the height it needed, and everything below moves down by it.
    if (seite::Eigenstaendig() && t.EigeneBettung == 0) {
        xx += VA_Text(xx, y, "entsprechend der", &z.aktiv) + 6;
        y += VA_BetonAuswahl(area, xx, y, &z.klasse, z.betone, &z.beton);
    } else {
        VA_Text(xx, y, "entsprechend der Betongüte", &z.aktiv);
    }
    y += 22;
    VA_RadioButton(x + 10, y, "vorgeben", 1, &t.EigeneBettung, &z.aktiv);
    if (t.EigeneBettung == 1) {
        y += 22;
        xx = x + 30 + VA_TextIndex(x + 30, y, "E", "cm", &z.aktiv) + 4;
        xx += VA_Text(xx, y, "=", &z.aktiv) + 4;
        // The lower limit of 0.1, here and for the strength below, keeps both values positive.
        xx += VA_FloatFieldChecked(xx, y, &t.Ecm, 1.0, 8, 1, 0.1, 100000.0, "Der E-Modul der Bettung", &z.aktiv,
                                   "kN/cm²") +
              4;
        VA_Text(xx, y, "kN/cm²", &z.aktiv);
        y += 22;
        xx = x + 30 + VA_TextIndex(x + 30, y, "f", "c,k", &z.aktiv) + 4;
        xx += VA_Text(xx, y, "=", &z.aktiv) + 4;
        xx += VA_FloatFieldChecked(xx, y, &t.fck, 1.0, 6, 2, 0.1, 100.0, "Der chark. Wert der zul. Betonpressung",
                                   &z.aktiv, "kN/cm²") +
              4;
        VA_Text(xx, y, "kN/cm²", &z.aktiv);
        // This row only displays how the design value is formed; nothing is calculated or stored
        // here.
        y += 22;
        xx = x + 30 + VA_TextIndex(x + 30, y, "f", "c,d", &z.aktiv) + 4;
        xx += VA_Text(xx, y, "=", &z.aktiv) + 4;
        xx += VA_TextIndex(xx, y, "f", "c,k", &z.aktiv) + 4;
        xx += VA_Text(xx, y, "/", &z.aktiv) + 4;
        VA_TextIndex(xx, y, zavsymbol::kGamma, "c", &z.aktiv);
    }
    y += 30;
    VA_Text(x, y, "Nachweisverfahren für Stahlspannungen", &z.aktiv);
    // The row is advanced inside the argument, so the two buttons stand 20 and 40 pixels below the
    // heading.
    VA_RadioButton(x + 10, y += 20, "Elastisch-Elastisch", 0, &f.Spannungsart, &z.aktiv);
    VA_RadioButton(x + 10, y += 20, "Elastisch-Plastisch", 1, &f.Spannungsart, &z.aktiv);
    y += 30;
    VA_Text(x, y, "Nachweisobergrenze für starke Pressungsbereiche", &z.aktiv);
    y += 22;
    xx = x + 10 + VA_Text(x + 10, y, "zul. Anteil mit", &z.aktiv) + 4;
    xx += VA_Text(xx, y, zavsymbol::kSigma, &z.aktiv) + 1;
    xx += VA_TextIndex(xx, y, "", "c", &z.aktiv) + 4;
    xx += VA_Text(xx, y, "> f", &z.aktiv) + 1;
    xx += VA_TextIndex(xx, y, "", "cd", &z.aktiv) + 4;
    xx += VA_Text(xx, y, "beträgt:", &z.aktiv) + 4;
    xx += VA_FloatFieldChecked(xx, y, &f.AnteilPressung, 1.0, 3, 0, 0.0, 100.0,
                               "Der zulässige Anteil starker Pressungen", &z.aktiv, "%") +
          4;
    VA_Text(xx, y, "%", &z.aktiv);
    // The regular grid follows from the plate's sides and the edge distances. It has to be
    // recomputed after the fields above may have changed the sides and before the plan is drawn,
    // or the plan would show the anchors of the old plate.
    if (f.Anordnung == 0) Anker_Regelmaessig();
    Stuetzenfuss_DraufsichtEinfuegen(area, kDraufsichtPlatte);
    SVA_Refresh(area);
    seite::Beobachten(area, kDraufsichtPlatte);
}

int Fussplatte_Pruefen(int) {
    Zustand& z = Z();
    STAHL_FUSSPLATTE_TALPA& t = StahlFussPlatteTalpa();
    listeBauen();
    // With -1 as the starting value, a selection that yields no grade leaves the record's concrete
    // untouched.
    int guete = -1, flags = 0;
    VA_StrLstMaterial_Get(z.betone, z.beton, &guete, &flags);
    if (guete >= 0) {
        // For a listed grade the parameters are made anew from the code, so leftovers in the
        // working copy can't get into the record.
        if (guete == kFreierBeton)
            t.Beton.Beton = z.klasse;  // the parameters the concrete button defined
        else
            klasseAusGuete(&t.Beton.Beton, guete);
        t.Beton.Betonguete = guete;
    }
    return 0;
}

void ResetPlattenSeite() {
    // The list goes first, because the assignment below overwrites the only pointer to it. The
    // next use of the page builds a new one.
    VA_StrLstMaterial_Destroy(Z().betone);
    Z() = Zustand{};
}

TALP_MODULE_RESET(Stuetzenfuss, "stuetzenfuss/plattenseite", ResetPlattenSeite)
