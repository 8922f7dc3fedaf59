// The sheet "Allgemeine Einstellungen": its pages "Fundamenttyp", "Bemessung" and "Ausgabe",
// or the one page "Ausgabe Steuerung" of the column-base mode, and the put-back on cancel.
#include "foundation/blaetter/einstellungsblatt.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "boden/sicherheitssheet.h"
#include "dialog/ilistwahl.h"
#include "dialog/isva.h"
#include "dialog/ivatools.h"
#include "foundation/blaetter/eingabebeobachter.h"
#include "foundation/modell/laufzustand.h"
#include "foundation/modell/projektdaten.h"
#include "nad/inorm.h"
#include "platform/brovwin.h"
#include "platform/fontmetric.h"
#include "platform/modulereset.h"
#include "werkstoffe/betonklasse.h"
#include "werkstoffe/stbmaterial.h"

namespace {

// The drop-down on the page "Ausgabe" gets these as text built by _SetValuesAusgabe. The count 12
// is repeated as a plain number in the VA_StrLst call of ausgabeFuellen, so a scale added here has
// to be counted there too.
constexpr double kMassstaebe[12] = {5, 10, 25, 50, 75, 100, 125, 150, 175, 200, 250, 300};
constexpr int kMassstabBreite = 8;

// What the sheet changes outside PARAM, kept for a cancel: the check switches, and the materials
// whose grades a switch of the concrete code changes.
struct Schalter {
    // The switches durchstanzen and schub have no control on the sheet; they are kept because
    // bemessungPruefen overwrites them with the value of the inner check.
    int innere = 0, durchstanzen = 0, schub = 0, stand = 0;
    STB_MATERIAL platte, koecher, stuetze;
    static Schalter merken() {
        // The list below fills the members by position, so its order must follow their
        // declaration. The four switches are all int, and two of them swapped would still compile
        // and be put back into the wrong field.
        const TALP_DATEN& d = Talp();
        return {d.Platte.InnereTragfaehigkeit, d.Platte.Durchstanzen, d.Platte.Schubbemessung,
                d.Boden.Standsicherheit,       d.Platte.Material,     d.Koecher.KoecherMaterial,
                d.Stuetze.StuetzeMaterial};
    }
    // Writes the kept values back into the global data. It leaves PARAM alone, which
    // EditAllgParamPropertySheet restores from its own copy.
    void zurueck() const {
        TALP_DATEN& d = Talp();
        d.Platte.InnereTragfaehigkeit = innere;
        d.Platte.Durchstanzen = durchstanzen;
        d.Platte.Schubbemessung = schub;
        d.Boden.Standsicherheit = stand;
        d.Platte.Material = platte;
        d.Koecher.KoecherMaterial = koecher;
        d.Stuetze.StuetzeMaterial = stuetze;
    }
};

// What the pages share between two fillings. The controls are given addresses of these members and
// a later filling reads what was entered, so the object has to outlive a single call of a fill
// function.
struct Zustand {
    int stahl = 0;           // 0 "Stahlbeton", 1 "Stahlprofil"
    // One string without separators; an entry is found by its position, entry i starting at
    // character i * kMassstabBreite.
    std::string massstaebe;  // twelve entries of kMassstabBreite characters
    int allesEin = 0;
    // The value of allesEin at the end of the last filling. Comparing the two shows whether the
    // box has just been ticked or was ticked already.
    int allesEinVorher = 0;
    int ersteFuellung = 0;
    // Set to 1 by the button "Sicherheitsbeiwerte editieren" and taken back to 0 by the next
    // filling of the page "Bemessung", which opens the sheet of the factors.
    int sicherheitKlick = 0;
    // The constants 1 and 0 as variables, because the controls take the address of their enabled
    // state and not its value. Nothing may write to them, or all controls sharing the address
    // would change together.
    int aktiv = 1;
    int grau = 0;
    int nurLesen = -1;
    // What the sheet opened with outside PARAM: a cancel puts it back, and a switch back to
    // DIN 1045-1 gives its materials back.
    Schalter offen;
};

// A static inside the function is built at the first call and keeps its address until the program
// ends, also across ResetAllgParamSheet, which assigns new contents in place.
Zustand& Z() {
    static Zustand z;
    return z;
}

// The mode shapes the sheet in two ways: this one reduces it to the output page, while
// aufgerufen() keeps all three pages but limits the first to a single footing with a concrete
// column.
bool stuetzenfussModus() { return TalpProgramm().Modus == kModusStuetzenfuss; }
bool aufgerufen() { return TalpProgramm().Modus == kModusAufgerufen; }

// Returns an address inside the lasting state, so a control may be handed the result directly; the
// address of a local flag would dangle once the filling returns.
int* zustand(bool aktiv) { return aktiv ? &Z().aktiv : &Z().grau; }

int farbe(int r, int g, int b) { return Nearest_Color_Index(r, g, b); }

void ueberschrift(int x, int y, const char* text, bool aktiv = true) {
    // The font stays set for whatever is written next, so it is put back to 4096 after the
    // heading; without that the labels that follow would take the heading's font.
    VA_SetFont(4096 | 0x10000);
    VA_Text(x, y, text, zustand(aktiv));
    VA_SetFont(4096);
}

void linie(int area, int y) { SVA_AddLine(area, 5, y, 360, y, farbe(128, 128, 128)); }

bool stahlbetonStuetze() { return Z().stahl == 0; }

// ---- page "Fundamenttyp" ----------------------------------------------------------------------

void fundamenttypInit(int) {
    // Derives the column's material from the connection: 0 and 1 belong to concrete, 2 and 3 to
    // steel. With another value the choice of the last opening stays.
    const int a = Talp().Param.Stuetzenanschluss;
    if (a == 0 || a == 1) Z().stahl = 0;
    if (a == 2 || a == 3) Z().stahl = 1;
}

// Tests the strip first, since the shape of the plate counts for a single footing alone. Unlisted
// values fall back to the plain strip or the rectangle.
const char* plattenBild(const TALP_DATEN& d) {
    if (d.Param.Fundamenttyp == 1) {
        if (d.Platte.Streifenart == 1) return "OptionPlatteStreifenEnde2.bmp";
        if (d.Platte.Streifenart == 2) return "OptionPlatteStreifenLuecke2.bmp";
        return "OptionPlatteStreifen2.bmp";
    }
    return d.Platte.Plattenform == 2 ? "OptionPlatteKreis2.bmp" : "OptionPlatteRechteck2.bmp";
}

// May return null; the caller then adds no column picture and the plate is shown by itself.
const char* stuetzenBild(int anschluss) {
    switch (anschluss) {
    case 0:
        return "OptionStuetzeBetonMonolithisch2.bmp";
    case 1:
        return "OptionStuetzeBetonKoecher2.bmp";
    case 2:
        return "OptionStuetzeStahlPlatte2.bmp";
    default:
        return nullptr;  // a steel column in a pocket has no picture of its own
    }
}

// Rebuilds the whole page from the current data, so that a choice can add or remove the rows below
// it. It also corrects choices that do not fit together while drawing; a cancel undoes those
// corrections in PARAM through the copy taken on opening.
void fundamenttypFuellen(int area, int) {
    TALP_DATEN& d = Talp();
    PARAM& p = d.Param;
    Zustand& z = Z();
    VA_SetArea(area);
    SVA_Clear(area);
    int y = 20;
    if (aufgerufen()) {
        // In this mode the type of footing and the material of the column are not offered, so both
        // are forced to the values the two remaining buttons assume. A base plate, connection 2,
        // becomes monolithic, 0.
        p.Fundamenttyp = 0;
        z.stahl = 0;
        if (p.Stuetzenanschluss == 2) p.Stuetzenanschluss = 0;
        ueberschrift(10, y, "Stützenanschluss");
        // The row is advanced inside the call: from 20 the first button lands at 40 and the next
        // at 60. A row left out therefore moves up everything after it.
        VA_RadioButton(20, y += 20, "monolithisch", 0, &p.Stuetzenanschluss, &z.aktiv);
        VA_RadioButton(20, y += 20, "mit Köcher", 1, &p.Stuetzenanschluss, &z.aktiv);
    } else {
        ueberschrift(10, y, "Fundamenttyp");
        VA_RadioButton(20, y += 20, "Einzelfundament", 0, &p.Fundamenttyp, &z.aktiv);
        if (p.Fundamenttyp == 0) {
            ueberschrift(40, y += 22, "Stützentyp");
            VA_RadioButton(50, y += 20, "Stahlbeton", 0, &z.stahl, &z.aktiv);
            VA_RadioButton(50, y += 20, "Stahlprofil", 1, &z.stahl, &z.aktiv);
            ueberschrift(40, y += 22, "Stützenanschluss");
            if (z.stahl) {
                // With steel the base plate is the one connection that can be chosen; the pocket
                // is listed but grey. A stored 3 is therefore turned into 2 as soon as the page is
                // filled.
                p.Stuetzenanschluss = 2;
                VA_RadioButton(50, y += 20, "mit Fußplatte", 2, &p.Stuetzenanschluss, &z.aktiv);
                VA_RadioButton(50, y += 20, "mit Köcher", 3, &p.Stuetzenanschluss, &z.grau);
            } else {
                // After a change from steel back to concrete the connection is still 2, which
                // neither of the two buttons below stands for; 0 gives them a valid choice.
                if (p.Stuetzenanschluss == 2) p.Stuetzenanschluss = 0;
                VA_RadioButton(50, y += 20, "monolithisch", 0, &p.Stuetzenanschluss, &z.aktiv);
                VA_RadioButton(50, y += 20, "mit Köcher", 1, &p.Stuetzenanschluss, &z.aktiv);
            }
        }
        VA_RadioButton(20, y += 22, "Streifenfundament", 1, &p.Fundamenttyp, &z.aktiv);
    }
    // A concrete column is always checked somehow.
    if (stahlbetonStuetze() && !d.Platte.InnereTragfaehigkeit && !d.Boden.Standsicherheit)
        d.Platte.InnereTragfaehigkeit = 1;

    // The plate comes first and the column is then added to the same rectangle, so the order
    // decides which of the two lies on top.
    SVA_AddPicture(area, plattenBild(d), 190, 25, 340, 165, -1);
    if (p.Fundamenttyp == 0)
        if (const char* s = stuetzenBild(p.Stuetzenanschluss)) SVA_AddPicture(area, s, 190, 25, 340, 165, WHITE_CI);

    linie(area, 200);
    y = 222;
    ueberschrift(10, y, "Äußere Randbedingungen");
    VA_CheckBox(20, y += 22, "Das Fundament ist horizontal unverschieblich gelagert", &p.Unverschieblich, &z.aktiv);
    if (p.Unverschieblich) VA_TextSmall(40, y += 16, "(Horizontalkräfte werden nicht berücksichtigt)", &z.aktiv);
    VA_CheckBox(20, y += 22, "Das Fundament ist gegen Biegung ausgesteift", &p.Ausgesteift, &z.aktiv);
    if (p.Ausgesteift)
        VA_TextSmall(40, y += 16, "(Bodenpressungen werden als gleichmäßig verteilt angenommen)", &z.aktiv);
    if (p.Unverschieblich || p.Ausgesteift)
        SVA_AddPicture(area, "horizontal_unverschieblich.bmp", 120, y + 15, 250, y + 115, -1);
    SVA_Refresh(area);
    // Called last, when the page is complete, because the watcher reads the page's items and may
    // queue the events for the next step.
    EingabeBeobachten(area, 0);
}

int fundamenttypPruefen(int) { return 0; }

// ---- page "Bemessung" -------------------------------------------------------------------------

// The two check switches: a concrete column keeps at least one of them.
void innereGeaendert(intptr_t wert) {
    TALP_DATEN& d = Talp();
    // Example: the inner check is on and the outer off; unticking the inner one turns the outer
    // one on. With connection 2 or 3 nothing happens, so a steel column may have both off.
    // aeussereGeaendert mirrors this.
    if (wert == 0 && d.Param.Stuetzenanschluss <= 1 && !d.Boden.Standsicherheit) d.Boden.Standsicherheit = 1;
}

void aeussereGeaendert(intptr_t wert) {
    TALP_DATEN& d = Talp();
    if (wert == 0 && d.Param.Stuetzenanschluss <= 1 && !d.Platte.InnereTragfaehigkeit)
        d.Platte.InnereTragfaehigkeit = 1;
}

// Either soil code starts from the standard partial factors.
void bodennormGeaendert(intptr_t) {
    // Factors edited before are replaced on a change of code; the present Flags are handed on to
    // the new set.
    BODEN_GAMMA& g = Talp().Param.GammaBoden;
    InitBODEN_GAMMA(&g, 1, 1, g.Flags);
}

// DIN 1045 (7.88) knows only the old classes B 15 to B 55 and the steels BSt 220/340 to BSt 500 S
// (and free definitions): switching to it turns a grade of DIN 1045-1 of the concrete in use
// into the old grade the materials give for it (C25/30 becomes B 25, ...), each with its notice,
// instead of leaving a grade that the calculation then refuses.  Switching back to DIN 1045-1
// gives the materials back as they were when the sheet opened (the sheet edits none of them
// otherwise), so a switch there and back loses no grade; a sheet opened under DIN 1045 (7.88)
// has the old grades, which DIN 1045-1 takes as they are.
void betonUmstellen(STB_MATERIAL& m, const std::string& bauteil) {
    // A free definition and a grade already below BETONKLASSEN_ALT_ANZAHL are left alone, so an
    // old grade gives no notice. For the others the grade is converted first, because
    // InitBetonDIN1045 fills the old code's values from the new grade.
    if (m.Betonguete != BETONGUETE_FREI && m.Betonguete >= BETONKLASSEN_ALT_ANZAHL) {
        m.Betonguete = BetongueteAlt(m.Betonguete, bauteil.c_str());
        InitBetonDIN1045(&m.BetonAlt, m.Betonguete);
    }
    // Pairs each steel grade with the old-code record that has to follow it, so bending and shear
    // steel go through the same steps. The word for the kind is put before the component's name in
    // the notice, as in "Biegebewehrung Fundamentplatte".
    const struct {
        int* guete;
        STAHL_DIN1045* alt;
        const char* art;
    } staehle[] = {{&m.StahlBiegung, &m.StahlBiegungAlt, "Biegebewehrung"},
                   {&m.StahlSchub, &m.StahlSchubAlt, "Schubbewehrung"}};
    for (const auto& st : staehle)
        if (*st.guete != STAHLGUETE_FREI && *st.guete >= STAHLKLASSEN_ALT_ANZAHL) {
            *st.guete = StahlgueteAlt(*st.guete, (std::string(st.art) + " " + bauteil).c_str());
            InitStahlDIN1045(st.alt, *st.guete);
        }
}

void betonnormGeaendert(intptr_t) {
    TALP_DATEN& d = Talp();
    // Reads the code from PARAM, so the radio button must have stored its new value before this
    // callback runs. All three materials are restored whatever the footing type is now, as the
    // type may have been changed on the first page since the conversion.
    if (d.Param.NormBeton != 0) {
        const Schalter& offen = Z().offen;
        d.Platte.Material = offen.platte;
        d.Koecher.KoecherMaterial = offen.koecher;
        d.Stuetze.StuetzeMaterial = offen.stuetze;
        return;
    }
    betonUmstellen(d.Platte.Material, "Fundamentplatte");
    // Pocket and column are converted for a single footing with a concrete column in a pocket,
    // connection 1; in the other cases their materials stay untouched and no notice for them
    // appears.
    if (d.Param.Fundamenttyp == 0 && d.Param.Stuetzenanschluss == 1) {
        betonUmstellen(d.Koecher.KoecherMaterial, "Köcher");
        betonUmstellen(d.Stuetze.StuetzeMaterial, "Stütze");
    }
}

void bemessungInit(int) {}

void bemessungFuellen(int area, int) {
    TALP_DATEN& d = Talp();
    PARAM& p = d.Param;
    Zustand& z = Z();
    // The factors' sheet is opened here, before this page selects and clears its area, so that the
    // two do not mix their drawing. The flag is cleared first; otherwise the next filling would
    // open the sheet again.
    if (z.sicherheitKlick) {
        z.sicherheitKlick = 0;
        EditSicherheitsbeiwertePropertySheet(&p.SicherheitBodenGlobal, &p.GammaBoden, p.NormBoden);
    }
    VA_SetArea(area);
    SVA_Clear(area);
    int y = 20;
    // The steel block pushes the rest down: its rows end at 64, the line is at 80 and the next
    // check box at 100. With a concrete column that box stands at 20.
    if (!stahlbetonStuetze()) {
        ueberschrift(10, y, "Nachweis der Lasteinleitung");
        SVA_AddPicture(area, "OptionStahl.bmp", 260, 5, 350, 75, -1);
        ueberschrift(30, y += 24, "Bemessungsnorm");
        VA_RadioButton(40, y += 20, "DIN 18800-1 (11.08)", 0, &p.NormStahl, &z.aktiv);
        linie(area, y + 16);
        y += 36;
    }
    const bool innere = d.Platte.InnereTragfaehigkeit != 0;
    VA_CheckBox(10, y, "Innere Tragfähigkeit nachweisen", &d.Platte.InnereTragfaehigkeit, &z.aktiv);
    // The call names no control and applies to the one added just before, so it has to stay
    // directly behind its check box or radio button.
    SVA_SetCallback(area, innereGeaendert);
    SVA_AddPicture(area, "OptionStahlbeton.bmp", 260, y - 15, 350, y + 55, -1);
    // With the inner check off, the rows that depend on it stay in place but turn grey, so the
    // page keeps its layout and the chosen code remains visible.
    ueberschrift(30, y += 24, "Bemessungsnorm", innere);
    VA_RadioButton(40, y += 20, NormName(NORM_DIN1045, 1, 0), 0, &p.NormBeton, zustand(innere));
    SVA_SetCallback(area, betonnormGeaendert);
    VA_RadioButton(40, y += 20, NormName(NORM_DIN1045_1, 1, 0), 1, &p.NormBeton, zustand(innere));
    SVA_SetCallback(area, betonnormGeaendert);
    VA_CheckBox(30, y += 24, "Interaktive Bewehrungswahl", &p.InteraktiveBewehrungswahl, zustand(innere));
    linie(area, y + 16);
    y += 40;

    const bool aeussere = d.Boden.Standsicherheit != 0;
    VA_CheckBox(10, y, "Äußere Tragfähigkeit nachweisen", &d.Boden.Standsicherheit, &z.aktiv);
    SVA_SetCallback(area, aeussereGeaendert);
    SVA_AddPicture(area, "OptionStandsicherheit.bmp", 260, y - 15, 350, y + 55, -1);
    ueberschrift(30, y += 24, "Basisnorm für Standsicherheit", aeussere);
    VA_RadioButton(40, y += 20, "DIN 1054 (11.76)", 0, &p.NormBoden, zustand(aeussere));
    SVA_SetCallback(area, bodennormGeaendert);
    VA_RadioButton(40, y += 20, "DIN 1054 (1.05)", 1, &p.NormBoden, zustand(aeussere));
    SVA_SetCallback(area, bodennormGeaendert);
    // Unlike the grey rows above, the button is left out altogether while the outer check is off.
    if (aeussere) VA_TextButton(area, 40, y + 30, 200, 0, 0, "Sicherheitsbeiwerte editieren", 1, &z.sicherheitKlick, 1);
    SVA_Refresh(area);
    EingabeBeobachten(area, 1);
}

int bemessungPruefen(int) {
    PLATTE& pl = Talp().Platte;
    // Punching and shear follow the inner check when the page is checked, not while the box is
    // being clicked, so until then they still hold their earlier values.
    pl.Durchstanzen = pl.InnereTragfaehigkeit;
    pl.Schubbemessung = pl.InnereTragfaehigkeit;
    return 0;
}

// ---- page "Ausgabe" ---------------------------------------------------------------------------

bool stahlFussplatte() {
    // The column-base mode counts as a base plate whatever PARAM says; otherwise it takes a single
    // footing with connection 2.
    const PARAM& p = Talp().Param;
    return stuetzenfussModus() || (p.Fundamenttyp == 0 && p.Stuetzenanschluss == 2);
}

void _SetValuesAusgabe(int) {
    Zustand& z = Z();
    // Runs at every opening, so the old text must go first, or the entries would be appended a
    // second time.
    z.massstaebe.clear();
    for (double m : kMassstaebe) {
        char t[32];
        // Gives seven characters, for example "1 : 100" or "1 :   5"; the resize below adds the
        // blank that brings the entry to kMassstabBreite.
        std::snprintf(t, sizeof t, "1 :%4.0f", m);
        std::string e(t);
        e.resize(kMassstabBreite, ' ');
        z.massstaebe += e;
    }
    z.ersteFuellung = 1;
    z.allesEin = 0;
    z.allesEinVorher = 0;
}

// Whether every switch that "Alles eingeschaltet" sets is on.
bool allesEingeschaltet(const PARAM& p) {
    // The description of the cross-section counts for a base plate alone: there "nie" (0) means
    // that not everything is on, while 1 and 2 both pass.
    if (p.Fundamenttyp == 0 && p.Stuetzenanschluss == 2 && p.Querschnittsbeschreibung == 0) return false;
    return p.SystemgrafikMassstaeblich && p.SystemgrafikFuellmuster && p.AusgabeFaktorisierung &&
           p.AusgabeBemessungslasten && p.AusgabeAlleLastkollektive && p.AusgabePlattenspannungenAlle &&
           p.AusgabePressungenAlle && p.AusgabeSchweissnaehte && p.AusgabeErlaeuterungen && p.AusgabeZusammenfassung;
}

// Must set whatever allesEingeschaltet tests. A switch tested there but missing here would make
// the box "Alles eingeschaltet" jump back to off right after it was ticked.
void allesEinschalten(PARAM& p) {
    p.SystemgrafikMassstaeblich = 1;
    p.SystemgrafikFuellmuster = 1;
    p.AusgabeFaktorisierung = 1;
    p.AusgabeBemessungslasten = 1;
    p.AusgabeAlleLastkollektive = 1;
    p.AusgabePlattenspannungenAlle = 1;
    p.AusgabePressungenAlle = 1;
    p.AusgabeSchweissnaehte = 1;
    p.AusgabeErlaeuterungen = 1;
    p.AusgabeZusammenfassung = 1;
    // Only "nie" is raised to 1; the wider choice "immer" (2) is kept.
    if (p.Querschnittsbeschreibung == 0) p.Querschnittsbeschreibung = 1;
}

// An integer field whose value never drops below 1.
void anzahlFeld(int x, int y, int* wert) {
    // The field is created before its value is corrected, since VA_SetIntField finds it by the
    // address of the value. A typed 0 thus shows as 1 after the next filling.
    VA_IntField(x, y, wert, 5, &Z().aktiv);
    if (*wert < 1) VA_SetIntField(wert, 1);
}

void ausgabeFuellen(int area, int) {
    PARAM& p = Talp().Param;
    Zustand& z = Z();
    // Acts on the change from off to on. Ticking the box gives 1 against 0 and sets all switches.
    // If one switch is then turned off, both values are 1, nothing is set and the next line takes
    // the box back to 0.
    if (!z.ersteFuellung && z.allesEin && !z.allesEinVorher) allesEinschalten(p);
    z.ersteFuellung = 0;
    // The box always shows the state of the switches. Unticking the box itself therefore turns
    // nothing off: with all switches still on it comes back ticked.
    z.allesEin = allesEingeschaltet(p) ? 1 : 0;
    z.allesEinVorher = z.allesEin;

    VA_SetArea(area);
    SVA_Clear(area);
    const bool fuss = stahlFussplatte();
    int y = 20;
    VA_CheckBox(10, y, "Alles eingeschaltet", &z.allesEin, &z.aktiv);
    linie(area, y += 12);
    ueberschrift(10, y += 22, "Eingabeprotokoll");
    VA_CheckBox(20, y += 20, "maßstäbliche Systemgrafik", &p.SystemgrafikMassstaeblich, &z.aktiv);
    if (p.SystemgrafikMassstaeblich) {
        if (fuss) {
            ueberschrift(40, y += 20, "Größe entsprechend");
            VA_RadioButton(50, y += 20, "Maßstab", 0, &p.SystemgrafikGroesseNach, &z.aktiv);
            if (p.SystemgrafikGroesseNach == 0)
                VA_StrLst(150, y, z.massstaebe.c_str(), nullptr, kMassstabBreite, 12, &p.SystemgrafikMassstab,
                          &z.aktiv);
            const int wAbm = VA_RadioButton(50, y += 20, "Abmessungen", 1, &p.SystemgrafikGroesseNach, &z.aktiv);
            if (p.SystemgrafikGroesseNach == 1) {
                // After the chosen radio's text, which is bold and may be wider than the column.
                int x = std::max(150, 50 + wAbm + 12);
                // Each call returns the width it used, so the row is laid out from left to right
                // and follows the font. If the radio's text is 100 wide, x starts at 162; at 80 it
                // would be 142 and the minimum of 150 holds.
                x += VA_Text(x, y, "B/H =", &z.aktiv) + 4;
                x += VA_FloatFieldPlain(x, y, &p.SystemgrafikBreite, 4, 1, &z.aktiv) + 2;
                x += VA_Text(x, y, "/", &z.aktiv) + 2;
                x += VA_FloatFieldPlain(x, y, &p.SystemgrafikHoehe, 4, 1, &z.aktiv) + 2;
                VA_Text(x, y, "cm", &z.aktiv);
            }
            if (!stuetzenfussModus()) VA_CheckBox(40, y += 20, "mit Füllmuster", &p.SystemgrafikFuellmuster, &z.aktiv);
        } else {
            VA_CheckBox(40, y += 20, "mit Füllmuster", &p.SystemgrafikFuellmuster, &z.aktiv);
        }
    }
    if (fuss) {
        ueberschrift(20, y += 22, "Querschnittsbeschreibung");
        VA_RadioButton(30, y += 20, "nur für nicht normierte Querschnitte", 1, &p.Querschnittsbeschreibung, &z.aktiv);
        VA_RadioButton(30, y += 20, "immer", 2, &p.Querschnittsbeschreibung, &z.aktiv);
        VA_RadioButton(30, y += 20, "nie", 0, &p.Querschnittsbeschreibung, &z.aktiv);
    }
    ueberschrift(10, y += 26, "Ergebnisprotokoll");
    if (!stuetzenfussModus()) {
        VA_CheckBox(20, y += 20, "Faktorisierung der Lastkollektive", &p.AusgabeFaktorisierung, &z.aktiv);
        if (p.AusgabeFaktorisierung) VA_CheckBox(40, y += 20, "kompakte Darstellung", &p.AusgabeKompakt, &z.aktiv);
        VA_CheckBox(20, y += 20, "Bemessungslasten", &p.AusgabeBemessungslasten, &z.aktiv);
        VA_CheckBox(20, y += 20, "Ergebnisse aller Lastkollektive", &p.AusgabeAlleLastkollektive, &z.aktiv);
    }
    if (fuss) {
        // Contours for all collectives only while all collectives are printed.
        const bool alle = p.AusgabeAlleLastkollektive != 0;
        // Both choices are taken back to the governing collective, as their buttons "für alle
        // Lastkollektive" turn grey below and a grey button must not stay the chosen one.
        if (!alle) {
            p.AusgabePlattenspannungenAlle = 0;
            p.AusgabePressungenAlle = 0;
        }
        ueberschrift(20, y += 22, "Konturendarstellung");
        VA_CheckBox(30, y += 20, "Spannungen in der Fußplatte", &p.AusgabePlattenspannungen, &z.aktiv);
        if (p.AusgabePlattenspannungen) {
            VA_RadioButton(50, y += 20, "für alle Lastkollektive", 1, &p.AusgabePlattenspannungenAlle, zustand(alle));
            VA_RadioButton(50, y += 20, "nur für maßgebendes Lastkollektiv", 0, &p.AusgabePlattenspannungenAlle,
                           &z.aktiv);
        }
        VA_CheckBox(30, y += 20, "Pressungen unter der Fußplatte", &p.AusgabePressungen, &z.aktiv);
        if (p.AusgabePressungen) {
            VA_RadioButton(50, y += 20, "für alle Lastkollektive", 1, &p.AusgabePressungenAlle, zustand(alle));
            VA_RadioButton(50, y += 20, "nur für maßgebendes Lastkollektiv", 0, &p.AusgabePressungenAlle, &z.aktiv);
        }
        VA_CheckBox(30, y += 20, "Schweißnahtnachweise", &p.AusgabeSchweissnaehte, &z.aktiv);
    }
    VA_CheckBox(20, y += 20, "Erläuterungen, Kommentare und Literaturverzeichnis", &p.AusgabeErlaeuterungen, &z.aktiv);
    VA_CheckBox(20, y += 20, "Zusammenfassung", &p.AusgabeZusammenfassung, &z.aktiv);
    if (!stuetzenfussModus()) {
        linie(area, y += 12);
        ueberschrift(10, y += 22, "Beschränkung der Lastkollektivanzahl");
        // Comes to 297 for both fields, counted from the sheet's basic width of 390.
        const int feldX = 390 - 75 - 18;  // 75 pixels left of the sheet's edge, in area coordinates
        VA_TextSmall(20, y += 22, "Maximale Anzahl je Nachweis und Situation", &z.aktiv);
        anzahlFeld(feldX, y, &p.MaxLastkollektive);
        VA_TextSmall(20, y += 22, "Maximale Anzahl für tabellarische Ausgabe", &z.aktiv);
        anzahlFeld(feldX, y, &p.MaxTabellenLastkollektive);
    }
    SVA_Refresh(area);
    // Reports page 2 also in the column-base mode, where this is the sheet's single page at index
    // 0.
    EingabeBeobachten(area, 2);
}

// A limit typed as 0 and confirmed at once never reaches the calculation.
int ausgabePruefen(int) {
    PARAM& p = Talp().Param;
    if (p.MaxLastkollektive < 1) p.MaxLastkollektive = 1;
    if (p.MaxTabellenLastkollektive < 1) p.MaxTabellenLastkollektive = 1;
    return 0;
}

}  // namespace

// Answers from the state of the sheet, not from PARAM; the value remains after the sheet is
// closed, until the next opening or a reset sets it anew.
int AllgParamStahlstuetze() { return Z().stahl; }

namespace {
// The sheet is 390 pixels wide where its widest label (ticked, so in bold) fits; with a wider font
// it grows by what the label needs: the label starts 60 pixels from the sheet's left edge, and
// the page's slider and frames take 40 more on the right.
int allgParamBreite() {
    // 0x11000 is the same font as 4096 | 0x10000 in ueberschrift. A label of 290 pixels just fits
    // the 390; one of 320 makes the sheet 420 wide.
    const int label = PS_Inquire_Text_Width("Erläuterungen, Kommentare und Literaturverzeichnis", 0x11000);
    return std::max(390, 60 + label + 40);
}
}  // namespace

int EditAllgParamPropertySheet() {
    VA_RegisterPage seiten[5];
    VA_InitRegisterPages(5, seiten);
    PARAM sicherung;
    // Both copies must be taken before the sheet opens, because its controls and callbacks write
    // straight into the global data.
    CopyPARAM(&sicherung, &Talp().Param);
    Z().offen = Schalter::merken();

    // Points to the slot of the output page, the first or the third, so that its functions are
    // entered once for both modes.
    VA_RegisterPage* ausgabe = nullptr;
    int anzahl = 0;
    int ergebnis = 0;
    if (stuetzenfussModus()) {
        ausgabe = &seiten[0];
        anzahl = 1;
    } else {
        seiten[0].caption2 = "Fundamenttyp";
        seiten[0].init = fundamenttypInit;
        seiten[0].fill = fundamenttypFuellen;
        seiten[0].check = fundamenttypPruefen;
        seiten[1].caption2 = "Bemessung";
        seiten[1].init = bemessungInit;
        seiten[1].fill = bemessungFuellen;
        seiten[1].check = bemessungPruefen;
        ausgabe = &seiten[2];
        anzahl = 3;
    }
    ausgabe->caption2 = "Ausgabe";
    ausgabe->vSlider = 1;
    ausgabe->init = _SetValuesAusgabe;
    ausgabe->fill = ausgabeFuellen;
    ausgabe->check = ausgabePruefen;
    if (stuetzenfussModus())
        ergebnis = VA_EditPropertySheetRegister(400, allgParamBreite(), "Ausgabe Steuerung", anzahl, seiten, nullptr,
                                                "Hauptfenster");
    else
        // 540 pixels of pages: the sheet round the screen's middle then stays below the index
        // sheet's bar (whose content frame begins at y 45), the calculation icon in sight.
        ergebnis = VA_EditPropertySheetRegister(540, allgParamBreite(), "Allgemeine Einstellungen", anzahl, seiten,
                                                nullptr, "Allgemeine_Einstellungen");
    // Any result but 0 keeps the changes and marks the calculation as out of date, even if no
    // value differs from before.
    if (ergebnis) {
        TalpProgramm().Veraltet = 1;
        return ergebnis;
    }
    // On a cancel PARAM returns from its copy, and zurueck() adds the check switches and
    // materials, including grades converted by a change of the concrete code.
    CopyPARAM(&Talp().Param, &sicherung);
    Z().offen.zurueck();
    return 0;
}

void ResetAllgParamSheet() { Z() = Zustand{}; }

TALP_MODULE_RESET(FoundationBlaetter, "foundation/blaetter/einstellungsblatt", ResetAllgParamSheet)
