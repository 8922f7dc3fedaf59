// The main dialog "Verwaltung der Einwirkungen" of the load-structure editor: the settings record,
// the button bar and its commands, the tree and the pages of the objects, and the warnings on leaving.
#include "laststruktur/einwverw.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "lastmodell/lastio.h"
#include "laststruktur/einwassist.h"
#include "laststruktur/einwbaum.h"
#include "laststruktur/einwdatei.h"
#include "laststruktur/einwdef.h"
#include "laststruktur/einwobjekt.h"
#include "laststruktur/einwseiten.h"
#include "laststruktur/einwsheets.h"
#include "laststruktur/einwstru.h"
#include "laststruktur/lastgraf.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

struct Zustand {
    bool mitte = false;
    int mx = 0, my = 0;
    EinwVerwaltungHooks hooks{&Dialog_EinwirkDef, &Assistent_Laststrukturierung};
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int knoepfe[18] = {};
};
Zustand& Z() {
    static Zustand z;
    return z;
}
void resetVerwaltung() { Z() = Zustand{}; }

Laststruktur& S() { return Get_Laststruktur(); }

std::vector<int> liste(bool benutzt, int n, const int* werte, std::vector<int> vorgabe) {
    if (!benutzt) return vorgabe;
    std::vector<int> r;
    for (int i = 0; werte && i < n; ++i) r.push_back(werte[i]);
    return r;
}

// A name field edited: apostrophes become backquotes, the name is taken and the tree built anew.
// The field shows the name without the blanks that pad it to its length.  A name longer than the
// field (blanks at its end not counted) is refused with a message and the field shows the name as
// it was; a name read whole from a file that is longer than the field stays as it is while the
// field is left unchanged.
bool nameGeaendert(std::string* ziel, std::string* feld, int laenge, void** element) {
    const std::string bisher = Einw_Feldtext(*ziel);
    std::string getippt = Einw_Feldtext(*feld);
    if (getippt == bisher) {
        *feld = bisher;
        return true;
    }
    if (getippt.size() > static_cast<std::size_t>(laenge)) {
        *feld = bisher;
        Init_Message("Eingabefehler");
        const std::string zeile = "Die Bezeichnung darf höchstens " + std::to_string(laenge) + " Zeichen lang sein.";
        Fill_Message(zeile.c_str());
        Fill_Message("Die bisherige Bezeichnung bleibt erhalten.");
        Draw_Message();
        return false;
    }
    std::string neu = Einw_Name(getippt, laenge);
    if (neu == *ziel) return true;
    Mask_Hochkomma(&neu);
    struct D {
        std::string* ziel;
        std::string* neu;
    } d{ziel, &neu};
    Einw_Baum_Neu([](void* p) { *static_cast<D*>(p)->ziel = *static_cast<D*>(p)->neu; }, &d, element);
    return true;
}

int eintrag(const std::vector<int>& l, int pos) {
    return pos >= 0 && pos < static_cast<int>(l.size()) ? l[static_cast<std::size_t>(pos)] : 0;
}

}  // namespace

TALP_MODULE_RESET(Laststruktur, "laststruktur/einwverw", resetVerwaltung)

void Set_Verwaltung_Hooks(const EinwVerwaltungHooks& hooks) { Z().hooks = hooks; }

void Einw_Verwaltung_Rahmen(int* x1, int* y1, int* x2, int* y2) {
    if (x1) *x1 = Z().x1;
    if (y1) *y1 = Z().y1;
    if (x2) *x2 = Z().x2;
    if (y2) *y2 = Z().y2;
}

int Einw_Verwaltung_Knopf(int code) { return code >= 0 && code < 18 ? Z().knoepfe[code] : 0; }

int Verwaltung_Einwirkungen_Standard() { return Verwaltung_Einwirkungen(nullptr); }

int Verwaltung_Einwirkungen_Auftrag(int* a) {
    if (!a) return Verwaltung_Einwirkungen(nullptr);
    EinwirkVorgaben v;
    v.Flags = a[0];
    v.AktEinwirkung = a[1];
    v.AktLastfall = a[2];
    v.AktImperfektion = a[3];
    v.FestEinwirkung = a[4];
    v.FestLastfall = a[5];
    v.FestImperfektion = a[6];
    // Each list: its count (bounded to 32 entries), then its entries.
    int p = 7;
    const auto lies = [&](int* n, const int** werte) {
        *n = std::clamp(a[p], 0, 32);
        *werte = a + p + 1;
        p += 1 + *n;
    };
    lies(&v.AnzahlNormtypen, &v.Normtypen);
    lies(&v.AnzahlLastfalltypen, &v.Lastfalltypen);
    lies(&v.AnzahlOrdnertypen, &v.Ordnertypen);
    const int r = Verwaltung_Einwirkungen(&v);
    if (r == 1) {
        a[1] = v.AktEinwirkung;
        a[2] = v.AktLastfall;
        a[3] = v.AktImperfektion;
    }
    return r;
}

namespace {

// The editor's settings of the call: the current objects, the fixed objects, the kinds offered
// (the standard kinds where the call names none); a structure on a code kind that is not offered
// takes the first one offered.
void UebernimmVorgaben(const EinwirkVorgaben& v) {
    Laststruktur& s = S();
    EinwEditor& ed = Einw_Editor();
    ed.Flags = v.Flags;
    Set_Aktuelle_EinwirkungsId(v.AktEinwirkung);
    Set_Aktuelle_LastfallId(v.AktLastfall);
    Set_Aktuelle_ImperfektionsId(v.AktImperfektion);
    const bool fest = (v.Flags & EINW_FESTE_OBJEKTE) != 0;
    ed.FestEinwirkung = fest ? v.FestEinwirkung : -1;
    ed.FestLastfall = fest ? v.FestLastfall : -1;
    ed.FestImperfektion = fest ? v.FestImperfektion : -1;
    ed.Normtypen = liste(v.Flags & EINW_NORMTYPEN, v.AnzahlNormtypen, v.Normtypen, {0, 1, 2, 3, 4, 5});
    ed.Lastfalltypen = liste(v.Flags & EINW_LASTFALLTYPEN, v.AnzahlLastfalltypen, v.Lastfalltypen, {1, 2});
    ed.Ordnertypen = liste(v.Flags & EINW_ORDNERTYPEN, v.AnzahlOrdnertypen, v.Ordnertypen, {0, 1, 2});
    if (std::find(ed.Normtypen.begin(), ed.Normtypen.end(), s.Normtyp) == ed.Normtypen.end())
        s.Normtyp = ed.Normtypen.empty() ? -1 : ed.Normtypen.front();
}

// The sheet's frame and where the user moved it; the pages right of the tree widen by `mehr`
// where their texts need more in the sheet font.
struct Blattlage {
    int r[4] = {0, 0, 0, 0};
    int mehr = 0;
    int dx = 0, dy = 0;
    bool zusatz = false;  // the host offers an extra function (the import of load cases)
};

// Defines the sheet round the middle where the user left it (the screen's middle the first time)
// with the box of the pages.
void DefiniereBlatt(Blattlage& b) {
    Zustand& z = Z();
    if (!z.mitte) {
        z.mx = NPIXEL_X / 2;
        z.my = NPIXEL_Y / 2;
        z.mitte = true;
    }
    int* r = b.r;
    r[0] = z.mx - 315;
    r[1] = z.my - 265;
    r[2] = z.mx + 314 + b.mehr;
    r[3] = z.my + 264;
    Check_Prop_Sheet_Frames(r);
    z.mx = r[0] + 315;
    z.my = r[1] + 265;
    z.x1 = r[0], z.y1 = r[1], z.x2 = r[2], z.y2 = r[3];
    Define_Prop_Sheet(r[0], r[1], r[2], r[3], 1, 1, "Verwaltung der Einwirkungen", 150, 1);
    Prop_Sheet_Displacement(&b.dx, &b.dy);
    Draw_Prop_Sheet_Box(333, 71, 619 + b.mehr, 520);
}

// The toolbar: its buttons with their tips, those the call or the structure rules out inactive,
// the import button when the host offers an extra function.
void BaueLeiste(const EinwirkVorgaben& v, const Blattlage& b) {
    Zustand& z = Z();
    const Laststruktur& s = S();
    const EinwEditor& ed = Einw_Editor();
    struct Leiste {
        int code, x;
        const char* tip;
        const char* gesicht;
        bool inaktiv;
    };
    const Leiste leiste[] = {
        {1, 11, "speichern und laden", "S/L", (v.Flags & EINW_OHNE_DEFINITIONEN) || !z.hooks.Dialog_EinwirkDef},
        {2, 47, "eine neue\nEinwirkung\nhinzufügen", "E+", (v.Flags & EINW_OHNE_NEUE_EINWIRKUNG) != 0},
        {7, 83, "einen neuen\nLastfallordner\nhinzufügen", "O+", (v.Flags & EINW_OHNE_NEUEN_ORDNER) != 0},
        {3, 119, "einen neuen\nLastfall\nhinzufügen", "L+", (v.Flags & EINW_OHNE_NEUEN_LASTFALL) != 0},
        {4, 155, "eine neue\nImperfektion\nhinzufügen", "I+",
         (v.Flags & EINW_OHNE_NEUE_IMPERFEKTION) || s.Imperfektionsarten == 0},
        {5, 202, "Objekt löschen", "X", false},
        {17, 248, "Darstellungseigenschaften\nder Einwirkungsattribute", "Ans", ed.Normtypen.size() < 2},
        {8, 284, "alle Lastfälle\nim Überblick", "■", false},
        {6, 320, "Objekte neu\ndurchnumerieren", "123", false},
        {14, 356, "Bezeichnungen der\nalternativen\nLastfallgruppen\nbearbeiten", "A-J", false},
        {9, 392, "Zustand überprüfen", "?!", false},
        {10, 440, "Bearbeitung\nabbrechen", "Esc", false},
        {11, 476, "Hilfe", "?", false},
        {12, 512, "Bearbeitung\nbeenden", "OK", false},
    };
    for (int& k : z.knoepfe) k = 0;
    for (const Leiste& l : leiste) {
        const int h = Add_Single_Button_to_PS(l.x, 38, 32, 25, l.inaktiv ? -1 : 1, l.code, l.gesicht, -5, -7);
        Set_Comment_to_Button_PS(h, l.tip);
        z.knoepfe[l.code] = h;
    }
    if (b.zusatz) {
        const int h = Add_Single_Button_to_PS(585 + b.mehr, 38, 32, 25, 1, 13, "Imp", -5, -7);
        Set_Comment_to_Button_PS(h, "Lastfälle importieren");
        z.knoepfe[13] = h;
    }
}

// The pages and the tree, the sheet shown with the toolbar's picture; an empty structure starts
// with the load assistant where the host offers it.
void BaueSeitenUndBaum(const Blattlage& b) {
    Zustand& z = Z();
    Laststruktur& s = S();
    const int left = b.r[0], top = b.r[1];
    Baue_Einwirkungsseite(72, 0);
    Baue_Ordnerseite(72, 0);
    Baue_Lastfallseite(72, 0);
    Baue_Imperfektionsseite(72, 0);
    Baue_Laststrukturbaum(1);
    Init_Baumansicht(left + 11, top + 71, left + 324, b.r[3] - 10);
    Lastbilder_Zaehlen();
    Set_Windows_Break_Button(10);
    Set_MoveButton_ReturnCode(15);
    Set_Keyboard_Break_ReturnCode(16);
    Activate_Prop_Sheet();
    pxDrawTransparentDIB("Einwbuts.bmp", left + 10, top + 38, b.zusatz ? b.r[2] - 10 : left + 535, top + 70, 1, -1, 192,
                         192, 192);
    Hinweis_Nachweise_Vorhanden(72, 0);
    Baum_Auswahl_Zeigen(Einw_Baum());
    if (s.Einwirkungen.Anzahl == 0) {
        if (z.hooks.Assistent_Laststrukturierung) {
            z.hooks.Assistent_Laststrukturierung();
            Loese_Baumelemente(0);
            Baue_Laststrukturbaum(0);
            redrawTreeView(Einw_Baum());
            Baum_Auswahl_Zeigen(Einw_Baum());
        }
        Setze_Kategorietexte(0);
        if (s.Einwirkungen.Anzahl > 0) Kled_Aktualisieren();
    }
}

// The toolbar's buttons active as the structure and the current object allow.
void SetzeLeistenzustand() {
    const Zustand& z = Z();
    const Laststruktur& s = S();
    const EinwEditor& ed = Einw_Editor();
    const bool objekt = s.AktEinwirkung || s.AktOrdner || s.AktLastfall;
    Change_Activity_PS(
        z.knoepfe[3],
        !(ed.Flags & EINW_OHNE_NEUEN_LASTFALL) && (!(ed.Flags & EINW_LASTFALL_BRAUCHT_OBJEKT) || objekt) ? 1 : -1);
    Change_Activity_PS(z.knoepfe[7], ed.Flags & EINW_OHNE_NEUEN_ORDNER ? -1 : 1);
    const bool ohneWahl = Einw_Ohne_Einwirkung_Gewaehlt() && Einw_Aktuelle_Seite() == EinwSeite::OhneEinwirkung;
    Change_Activity_PS(z.knoepfe[5], ed.Loeschsperre && !ohneWahl ? -1 : 1);
    Change_Activity_PS(z.knoepfe[8], s.Lastfaelle.Anzahl > 0 ? 1 : -1);
    Change_Activity_PS(z.knoepfe[6],
                       s.Lastfaelle.Anzahl + s.Einwirkungen.Anzahl + s.Imperfektionen.Anzahl > 0 ? 1 : -1);
    Change_Activity_PS(z.knoepfe[9], s.Lastfaelle.Anzahl > 0 ? 1 : -1);
}

// A button of the toolbar (codes 1 to 14, 17) or a move or key of the tree (15, 16).
void Leistenbefehl(int code, const Blattlage& b) {
    const Zustand& z = Z();
    Laststruktur& s = S();
    const EinwEditor& ed = Einw_Editor();
    switch (code) {
    case 1:
        if (z.hooks.Dialog_EinwirkDef && !(ed.Flags & EINW_OHNE_DEFINITIONEN)) z.hooks.Dialog_EinwirkDef();
        break;
    case 2:
        if (!(ed.Flags & EINW_OHNE_NEUE_EINWIRKUNG)) Neue_Einwirkung();
        break;
    case 3:
        if (!(ed.Flags & EINW_OHNE_NEUEN_LASTFALL) &&
            (!(ed.Flags & EINW_LASTFALL_BRAUCHT_OBJEKT) || s.AktEinwirkung || s.AktOrdner || s.AktLastfall))
            Neuer_Lastfall();
        break;
    case 4:
        if (!(ed.Flags & EINW_OHNE_NEUE_IMPERFEKTION) && s.Imperfektionsarten != 0) Neue_Imperfektion();
        break;
    case 5:
        if (!ed.Loeschsperre || Einw_Ohne_Einwirkung_Gewaehlt()) Loesche_Aktuelles_Objekt();
        break;
    case 6:
        Objekte_Neu_Nummerieren();
        break;
    case 7:
        if (!(ed.Flags & EINW_OHNE_NEUEN_ORDNER)) Neuer_Ordner();
        break;
    case 8:
        Lastfalluebersicht();
        break;
    case 9:
        Zustand_Ueberpruefen();
        break;
    case 11:
        Helpview("XEINW_GLOBAL");
        break;
    case 13:
        if (s.Zusatzfunktion) {
            s.Zusatzfunktion();
            Loese_Baumelemente(1);
            Baue_Laststrukturbaum(0);
            redrawTreeView(Einw_Baum());
        }
        break;
    case 14:
        Gruppenbezeichnungen();
        break;
    case 15:
        Baumansicht_Verschieben(b.r[0] + b.dx + 11, b.r[1] + b.dy + 71);
        break;
    case 16:
        Baum_Taste();
        break;
    case 17:
        Darstellungsoptionen();
        break;
    default:
        break;
    }
}

// A field of the pages of an action, folder, load case or imperfection (codes 18 to 46).
void Seitenfeld(int code) {
    const Laststruktur& s = S();
    EinwEditor& ed = Einw_Editor();
    EinwSeitenwerte& w = Einw_Werte();
    EINW_EINWIRKUNG* e = s.AktEinwirkung;
    EINW_ORDNER* o = s.AktOrdner;
    EINW_LASTFALL* l = s.AktLastfall;
    EINW_IMPERFEKTION* i = s.AktImperfektion;
    switch (code) {
    case 18:
        Einwirkungsnummer_Geaendert();
        break;
    case 19:
        if (e && !nameGeaendert(&e->Bezeichnung, &w.EinwName, kEinwNameLaenge, &e->Baumelement))
            Zeige_Einwirkungsseite(e);
        break;
    case 20:
        Einwirkung_Art_Geaendert();
        break;
    case 21:
        Einwirkung_Typ_Geaendert();
        break;
    case 22:
        Einwirkung_Ermuedung_Geaendert();
        break;
    case 23:
        if (o && !nameGeaendert(&o->Bezeichnung, &w.OrdnerName, kOrdnerNameLaenge, &o->Baumelement))
            Zeige_Ordnerseite(o);
        break;
    case 24:
        Ordner_Einwirkung_Geaendert();
        break;
    case 25:
        if (o) {
            o->Ordnertyp = eintrag(ed.Ordnertypen, w.OrdnerTyp);
            ed.LetzterOrdnertyp = o->Ordnertyp;
            Zeige_Ordnerseite(o);
        }
        break;
    case 26:
        Ordner_Oberordner_Geaendert();
        break;
    case 27:
        if (o) o->Brueckentyp = std::clamp(w.Brueckentyp, 0, 26);
        break;
    case 28:
        Lastfallnummer_Geaendert();
        break;
    case 29:
        if (l && !nameGeaendert(&l->Bezeichnung, &w.LfName, kEinwNameLaenge, &l->Baumelement)) Zeige_Lastfallseite(l);
        break;
    case 30:
        Lastfall_Einwirkung_Geaendert();
        break;
    case 31:
        Lastfall_Keine_Geaendert();
        break;
    case 32:
        Info_Ermuedung();
        break;
    case 33:
        if (l) {
            const int typ = eintrag(ed.Lastfalltypen, w.LfTyp);
            if (typ != l->Lastfalltyp) {
                l->Lastfalltyp = typ;
                ed.LetzterLastfalltyp = typ;
                Zeige_Lastfallseite(l);
            }
        }
        break;
    case 34:
        if (l && w.Gruppe != l->Gruppe) {
            l->Gruppe = std::clamp(w.Gruppe, 1, 10);
            ed.LetzteGruppe = l->Gruppe;
        }
        break;
    case 35:
        Lastfall_Ordner_Geaendert();
        break;
    case 36:
        Einwirkung_Kled_Geaendert();
        break;
    case 37:
        Info_Kled();
        break;
    case 38:
        Imperfektionsnummer_Geaendert();
        break;
    case 39:
        if (i && !nameGeaendert(&i->Bezeichnung, &w.ImpName, kEinwNameLaenge, &i->Baumelement))
            Zeige_Imperfektionsseite(i);
        break;
    case 40:
        if (i) {
            i->Imperfektionstyp = w.ImpTyp;
            Zeige_Imperfektionsseite(i);
        }
        break;
    case 41:
        Einwirkung_KledAuto_Geaendert();
        break;
    case 43:
        Imperfektion_Eigenform_Geaendert();
        break;
    case 44:
        if (i) i->Ausmitte = w.Ausmitte;
        break;
    case 45:
        if (i) i->Kriechzahl = w.Kriechzahl;
        break;
    case 46:
        Imperfektion_Faktoren_Uebernehmen();
        break;
    default:
        break;
    }
}

// The load structure as its file section holds it, to tell whether the sheet changed it.
std::string strukturStand() {
    char* puffer = nullptr;
    std::size_t laenge = 0;
    std::FILE* f = open_memstream(&puffer, &laenge);
    if (!f) return {};
    Schreib_EINWIRK(f, S());
    std::fclose(f);
    std::string stand(puffer ? puffer : "", laenge);
    std::free(puffer);
    return stand;
}

// Leaving by "Esc" with changes made asks first whether they are to be dropped.
bool abbrechenBestaetigt(const std::string& vorher) {
    if (strukturStand() == vorher) return true;
    Init_Message();
    Fill_Message("Die Änderungen an Einwirkungen und Lastfällen verwerfen?");
    return Answer_is_Yes(1) != 0;
}

// Runs the sheet until it is left by "Esc" (code 10) or "OK" (12), which is returned.
int BearbeiteBlatt(const Blattlage& b, const std::string& vorher) {
    for (;;) {
        SetzeLeistenzustand();
        const int code = Edit_Prop_Sheet();
        if (code >= TREEVIEW_SHEET_CODE) {
            updateTreeView(Einw_Baum(), 0, 0, code);
            continue;
        }
        if (code == 10 && !abbrechenBestaetigt(vorher)) continue;
        if (code == 10 || code == 12) return code;
        if (code >= 18)
            Seitenfeld(code);
        else
            Leistenbefehl(code, b);
    }
}

// The warning when the calling program takes fewer load cases than the structure holds.
void WarneVorZuVielenLastfaellen() {
    const Laststruktur& s = S();
    if (s.Lastfall_Maximum < 0 || s.Lastfaelle.Anzahl <= s.Lastfall_Maximum) return;
    Init_Message("Warnung");
    Set_Message_Symbol(MSG_SYMBOL_WARNING);
    char zeile[160];
    std::snprintf(zeile, sizeof zeile, "Das Programm %s beschränkt die mögliche Anzahl der",
                  s.Programmname.substr(0, 43).c_str());
    Fill_Message(zeile);
    std::snprintf(zeile, sizeof zeile, "Lastfälle auf maximal %d. Es sind aktuell %d Lastfälle definiert.",
                  s.Lastfall_Maximum, s.Lastfaelle.Anzahl);
    Fill_Message(zeile);
    Fill_Message("Bitte reduzieren Sie die Anzahl der Lastfälle, um einen");
    Fill_Message("konfliktfreien nachfolgenden Rechenlauf zu gewährleisten.");
    Draw_Message();
}

// Closes the sheet, keeping its middle where the user moved it; after "OK" the current objects
// go back to the caller's settings, and the editor's settings of the call are forgotten.
void SchliesseBlatt(const Blattlage& b, EinwirkVorgaben* vorgaben, int code) {
    Zustand& z = Z();
    const Laststruktur& s = S();
    EinwEditor& ed = Einw_Editor();
    z.mx += b.dx;
    z.my += b.dy;
    WarneVorZuVielenLastfaellen();
    Loese_Baumelemente(0);
    Einw_Vergiss_Seiten();
    Undefine_Prop_Sheet();
    for (int& k : z.knoepfe) k = 0;
    if (vorgaben && code == 12) {
        vorgaben->AktEinwirkung = s.AktEinwirkungsId;
        vorgaben->AktLastfall = s.AktLastfallId;
        vorgaben->AktImperfektion = s.AktImperfektionsId;
    }
    ed.Flags = 0;
    ed.Loeschsperre = 1;
    ed.FestEinwirkung = ed.FestLastfall = ed.FestImperfektion = -1;
}

}  // namespace

int Verwaltung_Einwirkungen(EinwirkVorgaben* vorgaben) {
    TREEVIEW_COLOURS farben{};
    const bool farbenGesichert = getTreeViewColours(&farben) != 0;
    const EinwirkVorgaben v = vorgaben ? *vorgaben : EinwirkVorgaben{};
    const std::string vorher = strukturStand();
    UebernimmVorgaben(v);
    Blattlage b;
    b.mehr = Einw_Seitenmehrbreite();
    DefiniereBlatt(b);
    b.zusatz = S().Zusatzfunktion != nullptr;
    BaueLeiste(v, b);
    BaueSeitenUndBaum(b);
    const int code = BearbeiteBlatt(b, vorher);
    SchliesseBlatt(b, vorgaben, code);
    if (farbenGesichert) setTreeViewColours(&farben);
    return code == 12 ? 1 : 0;
}
