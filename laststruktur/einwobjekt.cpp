// The editor's new and delete commands: new actions, folders, load cases and imperfections placed by the
// page shown, and the delete of the current object with what it takes along, asking first where it must.
#include "laststruktur/einwobjekt.h"

#include <algorithm>
#include <string>

#include "laststruktur/einwbaum.h"
#include "laststruktur/einwhook.h"
#include "laststruktur/einwseiten.h"
#include "laststruktur/einwstru.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

// Centre of the load picture warning, kept between calls so that the sheet opens again where the
// user left it. While mitte is false, mx and my hold no position yet.
struct Zustand {
    bool mitte = false;
    int mx = 0, my = 0;
};
Zustand& Z() {
    static Zustand z;
    return z;
}
void resetObjekt() { Z() = Zustand{}; }

Laststruktur& S() { return Get_Laststruktur(); }

// Returns the wanted value if the list holds it, otherwise the first entry, or -1 for an empty
// list. With the list {1} a wanted 2 becomes 1.
int erlaubt(const std::vector<int>& liste, int wert) {
    if (std::find(liste.begin(), liste.end(), wert) != liste.end()) return wert;
    return liste.empty() ? -1 : liste.front();
}

// The common end of a creation: the tree anew, the new element selected and its page shown with
// the name field marked.
void neuGezeigt(void** element) {
    Loese_Baumelemente(1);
    Baue_Laststrukturbaum(0);
    redrawTreeView(Einw_Baum());
    // The caller passes the address of the element pointer because the rebuild above fills it in;
    // a value read before the rebuild would be out of date.
    if (element && *element) Baum_Element_Zeigen(*element);
    Quick_Mark_Next_WinTextBuffer();
}

void baumNeu() {
    Loese_Baumelemente(0);
    Baue_Laststrukturbaum(0);
    redrawTreeView(Einw_Baum());
}

// Returns true on yes. Symbol 0 leaves the message without a symbol being set.
bool frage(const char* titel, int symbol, std::initializer_list<const char*> zeilen) {
    Init_Message(titel);
    if (symbol) Set_Message_Symbol(symbol);
    for (const char* z : zeilen) Fill_Message(z);
    return Answer_is_Yes() != 0;
}

// Unhooks the load case while its links are still valid, clears the current pointer if it points
// here, and gives the host data back before the object goes. Callers that walk the list must read
// the next pointer beforehand.
void freiLastfall(EINW_LASTFALL* l) {
    EinwListe_Aushaengen(S().Lastfaelle, l);
    if (S().AktLastfall == l) S().AktLastfall = nullptr;
    Free_Lastfall_Daten(l->Daten);
    delete l;
}

// Works from the bottom up: the content of a subfolder goes first, then the subfolder, and last
// the load cases directly in the given folder. The given folder itself stays, and the caller
// deletes it.
void ordnerinhalt(EINW_ORDNER* ordner, int tiefe) {
    Laststruktur& s = S();
    // Anzahl shrinks during the walk, but the folders above the current one are still in the list,
    // so a chain without a circle stays below the limit.
    if (tiefe > s.Ordner.Anzahl) return;
    for (EINW_ORDNER* o = s.Ordner.head; o;) {
        EINW_ORDNER* n = o->next;
        if (o->Oberordner == ordner && o != ordner) {
            ordnerinhalt(o, tiefe + 1);
            n = o->next;  // the walk below may have removed the nodes after o
            EinwListe_Aushaengen(s.Ordner, o);
            if (s.AktOrdner == o) s.AktOrdner = nullptr;
            delete o;
        }
        o = n;
    }
    for (EINW_LASTFALL* l = s.Lastfaelle.head; l;) {
        // The next pointer is read first because freiLastfall deletes l.
        EINW_LASTFALL* n = l->next;
        if (l->Ordner == ordner) freiLastfall(l);
        l = n;
    }
}

// Shows the neighbour's element if there is one, otherwise the page of the given action, otherwise
// the start page. Callers pass elements read after the tree was rebuilt.
void zeigeOderStart(void* element, EINW_EINWIRKUNG* einwirkung) {
    if (element)
        Baum_Element_Zeigen(element);
    else if (einwirkung && einwirkung->Baumelement)
        Baum_Element_Zeigen(einwirkung->Baumelement);
    else
        Zeige_Startseite();
}

}  // namespace

TALP_MODULE_RESET(Laststruktur, "laststruktur/einwobjekt", resetObjekt)

void Neue_Einwirkung() {
    Laststruktur& s = S();
    // The number is taken before the object is created, because creating links it into the list
    // and its own number would then be among those looked at.
    const int nummer = EinwListe_NeueNummer(s.Einwirkungen);
    EINW_EINWIRKUNG* e = Create_Editor_Einwirkung();
    if (!e) return;
    // The Id comes from a running counter and is separate from Nummer, which a renumbering may
    // change.
    e->Id = ++s.EinwirkungsId;
    e->Nummer = nummer;
    e->Bezeichnung = Einw_Name("neue Einwirkung", kEinwNameLaenge);
    // The new action is already counted here, so Anzahl is 1 for the first one, which gets Art 1;
    // later ones get 2.
    e->Art = s.Einwirkungen.Anzahl == 1 ? 1 : 2;
    e->Typ = Einw_Editor().LetzterTyp;
    e->Baumzustand = 2;
    // The ids are set before the rebuild and again after it, so they name the new action whatever
    // showing the page does to them.
    s.AktEinwirkungsId = e->Id;
    s.AktLastfallId = s.AktImperfektionsId = -1;
    neuGezeigt(&e->Baumelement);
    s.AktEinwirkungsId = e->Id;
    s.AktLastfallId = s.AktImperfektionsId = -1;
}

void Neuer_Ordner() {
    Laststruktur& s = S();
    if (!s.Einwirkungen.head) {
        Init_Message();
        Fill_Message("Erzeugen Sie bitte zunächst eine Einwirkung");
        Draw_Message();
        return;
    }
    // On pages that name no action, such as the start page, the new folder goes to the first
    // action in the list.
    EINW_EINWIRKUNG* einw = s.Einwirkungen.head;
    EINW_ORDNER* ober = nullptr;
    const EinwSeite seite = Einw_Aktuelle_Seite();
    if (seite == EinwSeite::Einwirkung && s.AktEinwirkung) {
        einw = s.AktEinwirkung;
    } else if (seite == EinwSeite::Ordner && s.AktOrdner) {
        einw = s.AktOrdner->Einwirkung;
        ober = s.AktOrdner;
    } else if (seite == EinwSeite::Lastfall && s.AktLastfall) {
        // From a load case page the new folder lands beside the load case, in the same parent
        // folder. If that load case has no action, einw is null and the current action id becomes
        // -1.
        einw = s.AktLastfall->Einwirkung;
        ober = s.AktLastfall->Ordner;
    }
    EINW_ORDNER* o = Create_Editor_Ordner();
    if (!o) return;
    o->Bezeichnung = Einw_Name("Ordner für Lastfälle", kOrdnerNameLaenge);
    o->Einwirkung = einw;
    o->Oberordner = ober;
    // With no folder types allowed this stores -1.
    o->Ordnertyp = erlaubt(Einw_Editor().Ordnertypen, Einw_Editor().LetzterOrdnertyp);
    o->Brueckentyp = 0;
    o->Baumzustand = 2;
    s.AktEinwirkungsId = einw ? einw->Id : -1;
    s.AktLastfallId = s.AktImperfektionsId = -1;
    neuGezeigt(&o->Baumelement);
    s.AktEinwirkungsId = einw ? einw->Id : -1;
    s.AktLastfallId = s.AktImperfektionsId = -1;
}

void Neuer_Lastfall() {
    Laststruktur& s = S();
    EinwEditor& ed = Einw_Editor();
    // Unlike a folder, a load case may stand without an action: if no branch below applies, both
    // pointers stay null and it appears under the node for load cases without action.
    EINW_EINWIRKUNG* einw = nullptr;
    EINW_ORDNER* ordner = nullptr;
    const EinwSeite seite = Einw_Aktuelle_Seite();
    if (seite == EinwSeite::Einwirkung && s.AktEinwirkung) {
        einw = s.AktEinwirkung;
    } else if (seite == EinwSeite::Lastfall && s.AktLastfall) {
        einw = s.AktLastfall->Einwirkung;
        ordner = s.AktLastfall->Ordner;
    } else if (seite == EinwSeite::Ordner && s.AktOrdner) {
        einw = s.AktOrdner->Einwirkung;
        ordner = s.AktOrdner;
    }
    const int nummer = EinwListe_NeueNummer(s.Lastfaelle);
    EINW_LASTFALL* l = Create_Editor_Lastfall();
    if (!l) return;
    l->Id = ++s.LastfallId;
    l->Nummer = nummer;
    l->Bezeichnung = Einw_Name("neuer Lastfall", kEinwNameLaenge);
    l->Einwirkung = einw;
    l->Ordner = ordner;
    l->Lastfalltyp = erlaubt(ed.Lastfalltypen, ed.LetzterLastfalltyp);
    // A remembered group counts for type 2 alone; other types get group 1. The values used are
    // then remembered in turn: with type 2 and group 4 remembered but just type 1 allowed, the
    // load case gets type 1 and group 1, and so does the memory.
    l->Gruppe = l->Lastfalltyp == 2 ? ed.LetzteGruppe : 1;
    ed.LetzterLastfalltyp = l->Lastfalltyp;
    ed.LetzteGruppe = l->Gruppe;
    s.AktEinwirkungsId = einw ? einw->Id : -1;
    s.AktLastfallId = l->Id;
    s.AktImperfektionsId = -1;
    neuGezeigt(&l->Baumelement);
    s.AktEinwirkungsId = einw ? einw->Id : -1;
    s.AktLastfallId = l->Id;
    s.AktImperfektionsId = -1;
}

void Neue_Imperfektion() {
    Laststruktur& s = S();
    const int nummer = EinwListe_NeueNummer(s.Imperfektionen);
    EINW_IMPERFEKTION* i = Create_Editor_Imperfektion();
    if (!i) return;
    i->Id = ++s.ImperfektionsId;
    i->Nummer = nummer;
    i->Bezeichnung = Einw_Name("neue Imperfektion", kEinwNameLaenge);
    i->Imperfektionstyp = 1;
    i->Faktoren.clear();
    i->AnzahlFaktoren = 0;
    i->Reserve = 1;
    i->Eigenform = 1;
    i->Ausmitte = 0.0;
    i->Kriechzahl = 2.5;
    // An imperfection belongs to no action or load case, so both of those ids are cleared.
    s.AktEinwirkungsId = s.AktLastfallId = -1;
    s.AktImperfektionsId = i->Id;
    neuGezeigt(&i->Baumelement);
    s.AktEinwirkungsId = s.AktLastfallId = -1;
    s.AktImperfektionsId = i->Id;
}

void Loesche_Ordnerinhalt(EINW_ORDNER* ordner) {
    // Null is refused because it would match the top folders and the load cases outside folders,
    // and delete them.
    if (ordner) ordnerinhalt(ordner, 0);
}

int Frage_Lastfall_Loeschen() {
    Laststruktur& s = S();
    EINW_LASTFALL* l = s.AktLastfall;
    // The sheet with the exact count needs both a picture counter and at least one picture on the
    // current load case; the other cases use plain questions further down.
    if (s.Lastbildzaehler && l && l->AnzahlLastbilder > 0) {
        Zustand& z = Z();
        if (!z.mitte) {
            z.mx = NPIXEL_X / 2;
            z.my = NPIXEL_Y / 2;
            z.mitte = true;
        }
        // The sheet spans 237 by 276 pixels around the stored centre: a centre at x = 960 gives
        // 841 to 1078.
        int r[4] = {z.mx - 119, z.my - 138, z.mx + 118, z.my + 138};
        Check_Prop_Sheet_Frames(r);
        Define_Prop_Sheet(r[0], r[1], r[2], r[3], 1, 1, "Warnung", 20, 1);
        const std::string mitte = l->AnzahlLastbilder == 1
                                      ? "ist noch ein Lastbild"
                                      : "sind " + std::to_string(l->AnzahlLastbilder) + " Lastbilder";
        int y = 120;
        for (const std::string& t : {std::string("Dem Lastfall"), mitte, std::string("zugeordnet!")}) {
            // Drawing the text twice, one pixel apart, makes these lines look bold. They stand at
            // y = 120, 135 and 150, and the plain lines follow from 175.
            Draw_Funny_Text_to_PS(t.c_str(), 30, y, 4096, 2, BLACK_CI);
            Draw_Funny_Text_to_PS(t.c_str(), 31, y, 4096, 2, BLACK_CI);
            y += 15;
        }
        y += 10;
        for (const char* t :
             {"Beim Löschen eines Lastfalles", "werden die Lastbilder auto-", "matisch mit gelöscht!"}) {
            Draw_Funny_Text_to_PS(t, 30, y, 4096, 2, BLACK_CI);
            y += 15;
        }
        Add_Single_Button_to_PS(20, 240, 1, 2, 0, SYMBOLIC_BREAK_RASTER);
        Add_Single_Button_to_PS(150, 238, 68, 26, 1, 1, "Löschen", -5, -7);
        Set_Windows_Break_Button(2);
        Activate_Prop_Sheet();
        // The picture is placed in screen coordinates taken from r, so it is drawn after the sheet
        // has been put up.
        pxDrawTransparentDIB("del_lpic.bmp", r[0] + 85, r[1] + 35, r[0] + 150, r[1] + 100, 1, -1, 255, 255, 255);
        const int code = Edit_Prop_Sheet();
        // The shift is asked for while the sheet still exists and added to the centre. Dragging it
        // 40 pixels to the right moves a centre of 960 to 1000 for the next call.
        int dx = 0, dy = 0;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        z.mx += dx;
        z.my += dy;
        Undefine_Prop_Sheet();
        // Code 1 comes from the delete button; other codes, such as 2 from the break button, keep
        // the load case.
        return code == 1 ? 1 : 0;
    }
    if (s.Lastbildzaehler) return frage("Nachfrage", 0, {"aktuellen Lastfall löschen?"}) ? 1 : 0;
    // Without a counter the number of pictures is unknown, so the question warns that there may be
    // some.
    return frage("Warnung", MSG_SYMBOL_WARNING,
                 {"aktuellen Lastfall löschen?", " ", "Wenn diesem Lastfall bereits", "Lastbilder zugeordnet sind,",
                  "werden diese automatisch", "mitgelöscht!"})
               ? 1
               : 0;
}

// The branches share one order: ask, detach the tree elements, pick the neighbour, hide the page,
// unhook and delete, set the current ids, rebuild the tree, show the neighbour. The page shown
// selects the branch.
void Loesche_Aktuelles_Objekt() {
    Laststruktur& s = S();
    const EinwSeite seite = Einw_Aktuelle_Seite();
    if (seite == EinwSeite::Einwirkung && s.AktEinwirkung) {
        EINW_EINWIRKUNG* e = s.AktEinwirkung;
        if (!frage(nullptr, 0, {"aktuelle Einwirkung löschen?"})) return;
        Loese_Baumelemente(0);
        // The neighbour is read while e is still linked: the next action, or the previous one if e
        // is last, or null if e was alone.
        EINW_EINWIRKUNG* naechste = e->next ? e->next : e->prev;
        Verberge_Einwirkungsseite();
        // This must come before the folders go. Loesche_Ordnerinhalt deletes the load cases still
        // assigned to a folder, so without clearing Ordner here the action's load cases would be
        // lost with them.
        for (EINW_LASTFALL* l = s.Lastfaelle.head; l; l = l->next)
            if (l->Einwirkung == e) {
                l->Einwirkung = nullptr;
                l->Ordner = nullptr;
            }
        for (EINW_ORDNER* o = s.Ordner.head; o;) {
            EINW_ORDNER* n = o->next;
            if (o->Einwirkung == e && !o->Oberordner) {
                Loesche_Ordnerinhalt(o);
                // The next pointer is read again because a subfolder just deleted may have been
                // the node after o.
                n = o->next;
                EinwListe_Aushaengen(s.Ordner, o);
                delete o;
            }
            o = n;
        }
        // Folders of the action whose parent chain was broken go as well.
        for (EINW_ORDNER* o = s.Ordner.head; o;) {
            EINW_ORDNER* n = o->next;
            if (o->Einwirkung == e) {
                EinwListe_Aushaengen(s.Ordner, o);
                delete o;
            }
            o = n;
        }
        EinwListe_Aushaengen(s.Einwirkungen, e);
        delete e;
        s.AktEinwirkungsId = naechste ? naechste->Id : -1;
        s.AktLastfallId = s.AktImperfektionsId = -1;
        baumNeu();
        // Baumelement is read here, after baumNeu, because the rebuild makes new tree elements.
        zeigeOderStart(naechste ? naechste->Baumelement : nullptr, nullptr);
        return;
    }
    if (seite == EinwSeite::Ordner && s.AktOrdner) {
        EINW_ORDNER* o = s.AktOrdner;
        if (!frage(nullptr, MSG_SYMBOL_WARNING,
                   {"aktuellen Lastfallordner inklusive", "aller hierzu gehörenden Unterordner",
                    "und Lastfälle löschen?"}))
            return;
        Loese_Baumelemente(0);
        Loesche_Ordnerinhalt(o);
        // Picked after the content is gone, so the neighbour cannot be one of the subfolders just
        // deleted. The neighbour goes by list order and may belong to another action.
        EINW_ORDNER* naechster = o->next ? o->next : o->prev;
        EINW_EINWIRKUNG* einw = o->Einwirkung;
        EinwListe_Aushaengen(s.Ordner, o);
        Verberge_Ordnerseite();
        delete o;
        s.AktEinwirkungsId = einw ? einw->Id : -1;
        s.AktLastfallId = s.AktImperfektionsId = -1;
        baumNeu();
        // With no folder left, the page of the deleted folder's action is shown instead.
        zeigeOderStart(naechster ? naechster->Baumelement : nullptr, einw);
        return;
    }
    if (seite == EinwSeite::Lastfall && s.AktLastfall) {
        EINW_LASTFALL* l = s.AktLastfall;
        if (!Frage_Lastfall_Loeschen()) return;
        Loese_Baumelemente(0);
        EINW_LASTFALL* naechster = l->next ? l->next : l->prev;
        // Kept for the case that no load case is left; the action's page is then shown. It must be
        // read before freiLastfall deletes l.
        EINW_EINWIRKUNG* einw = l->Einwirkung;
        Verberge_Lastfallseite();
        freiLastfall(l);
        s.AktLastfallId = naechster ? naechster->Id : -1;
        // The neighbour in the list may belong to another action or to none, so its own action
        // gives the id.
        s.AktEinwirkungsId = naechster && naechster->Einwirkung ? naechster->Einwirkung->Id : -1;
        s.AktImperfektionsId = -1;
        baumNeu();
        zeigeOderStart(naechster ? naechster->Baumelement : nullptr, einw);
        return;
    }
    if (seite == EinwSeite::Imperfektion && s.AktImperfektion) {
        EINW_IMPERFEKTION* i = s.AktImperfektion;
        if (!frage(nullptr, 0, {"aktuelle Imperfektion löschen?"})) return;
        Loese_Baumelemente(0);
        EINW_IMPERFEKTION* naechste = i->next ? i->next : i->prev;
        Verberge_Imperfektionsseite();
        EinwListe_Aushaengen(s.Imperfektionen, i);
        Free_Imperfektion_Daten(i->Daten);
        delete i;
        s.AktImperfektionsId = naechste ? naechste->Id : -1;
        s.AktEinwirkungsId = s.AktLastfallId = -1;
        baumNeu();
        zeigeOderStart(naechste ? naechste->Baumelement : nullptr, nullptr);
        return;
    }
    // Reached when no object page applied. With the node for load cases without action chosen, the
    // delete covers that whole group, and otherwise nothing happens.
    if (Einw_Ohne_Einwirkung_Gewaehlt()) {
        int n = 0;
        // Counted first, so that the question can name the number and is left out when there is
        // nothing to delete.
        for (const EINW_LASTFALL* l = s.Lastfaelle.head; l; l = l->next) n += l->Einwirkung ? 0 : 1;
        if (n == 0) return;
        // Every load case without action goes, with the load pictures of each: ask first.
        const std::string zeile = n == 1 ? "den Lastfall ohne Einwirkungszuordnung"
                                         : "alle " + std::to_string(n) + " Lastfälle ohne Einwirkungszuordnung";
        Init_Message("Warnung");
        Set_Message_Symbol(MSG_SYMBOL_WARNING);
        Fill_Message(zeile.c_str());
        Fill_Message("einschließlich ihrer Lastbilder");
        Fill_Message("löschen?");
        if (!Answer_is_Yes()) return;
        Loese_Baumelemente(0);
        for (EINW_LASTFALL* l = s.Lastfaelle.head; l;) {
            EINW_LASTFALL* nx = l->next;
            if (!l->Einwirkung) freiLastfall(l);
            l = nx;
        }
        // The group is empty now, so its node no longer counts as chosen, and a further delete on
        // the start page does nothing.
        Einw_Set_Ohne_Einwirkung_Gewaehlt(false);
        s.AktEinwirkungsId = s.AktLastfallId = s.AktImperfektionsId = -1;
        baumNeu();
        Zeige_Startseite();
    }
}
