// The load-structure editor's model: the lists of actions, folders, load cases and imperfections with
// creation, sorting and release, category rules and texts, and queries by id, number and position.
#include "laststruktur/einwstru.h"
#include "platform/hookregistry.h"

#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "laststruktur/einwbaum.h"
#include "laststruktur/einwhook.h"
#include "nachweisverw/nwrecord.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

// Holds the one load structure of the program in a static state: four doubly linked lists with
// head, tail and count, whose nodes the structure owns. New nodes are appended by Neu and released
// by FreeListen, while Uebernimm moves whole lists from one structure to another. Queries that
// take an art choose the list through MitArt and run one generic search on it. Category texts and
// the colour list are returned as pointers into the static state and last only until the next such
// call. Tree elements refer to the nodes, so the tree must let go of them before they are deleted.
struct Zustand {
    Laststruktur Struktur;
    std::string Kategorietext;
    std::vector<EINW_FARBEINTRAG> Farbliste;
};

Zustand& Z() {
    static Zustand z;
    return z;
}

void Speicherfehler(const char* zeile) {
    Init_Message("Speicherallokierungsfehler");
    Fill_Message("Sorry");
    Fill_Message(zeile);
    Draw_Message();
}

// Appends n and makes the list its owner. Its old links are overwritten, so n must not be in
// another list.
template <class T>
void Anhaengen(EinwListe<T>& l, T* n) {
    n->prev = l.tail;
    n->next = nullptr;
    if (l.tail)
        l.tail->next = n;
    else
        l.head = n;
    l.tail = n;
    ++l.Anzahl;
}

// Exchange sort on the list links: the current node is exchanged with the first later node of a
// smaller number, and the walk starts again at the head.
template <class T>
void Sortieren(EinwListe<T>& l) {
    // Numbers 3, 1, 2 become 1, 3, 2, then 1, 2, 3. Equal numbers are not exchanged with each
    // other but can still change their order: 2a, 2b, 1 ends as 1, 2b, 2a. Only links change, so
    // pointers to nodes stay valid.
    T* akt = l.head;
    // An empty list stops at once through the null head; the tail has no later node to compare
    // with.
    while (akt && akt != l.tail) {
        T* kleiner = nullptr;
        for (T* p = akt->next; p; p = p->next) {
            if (p->Nummer < akt->Nummer) {
                kleiner = p;
                break;
            }
        }
        if (!kleiner) {
            akt = akt->next;
            continue;
        }
        // Exchange the places of akt and kleiner.
        T* a = akt;
        T* b = kleiner;
        T* aPrev = a->prev;
        T* bNext = b->next;
        // Neighbours need their own case: the general branch would set b->next to a->next, which
        // is b itself.
        if (a->next == b) {
            b->prev = aPrev;
            b->next = a;
            a->prev = b;
            a->next = bNext;
        } else {
            // With a single node between a and b, aNext and bPrev are the same node; it then gets
            // b before it and a after it.
            T* aNext = a->next;
            T* bPrev = b->prev;
            b->prev = aPrev;
            b->next = aNext;
            aNext->prev = b;
            a->prev = bPrev;
            a->next = bNext;
            bPrev->next = a;
        }
        // The outer links are the same for both cases. A missing outer neighbour means that the
        // head or the tail itself has changed.
        if (aPrev)
            aPrev->next = b;
        else
            l.head = b;
        if (bNext)
            bNext->prev = a;
        else
            l.tail = a;
        // Each exchange puts a smaller number ahead of a larger one, so the restarts come to an
        // end.
        akt = l.head;
    }
}

// With nothrow a failed allocation gives null instead of an exception: the user gets the message,
// the list stays as it was, and the caller must test the result.
template <class T>
T* Neu(EinwListe<T>& l, const char* meldung) {
    T* n = new (std::nothrow) T();
    if (!n) {
        Speicherfehler(meldung);
        return nullptr;
    }
    Anhaengen(l, n);
    return n;
}

}  // namespace

// The group names get their letter prefix, from "A: " for index 0 to "J: " for index 9.
Laststruktur::Laststruktur() {
    for (int i = 0; i < 10; ++i) {
        Gruppenname[i] = std::string(1, static_cast<char>('A' + i)) + ": ";
    }
}

Laststruktur::~Laststruktur() { FreeListen(); }

// Deletes the nodes of all four lists, taking the next pointer before each delete. Options, group
// names and the separate current ids stay as they are; Reset_Laststruktur_Zustand deals with
// those.
void Laststruktur::FreeListen() {
    for (EINW_EINWIRKUNG* p = Einwirkungen.head; p;) {
        EINW_EINWIRKUNG* n = p->next;
        delete p;
        p = n;
    }
    for (EINW_ORDNER* p = Ordner.head; p;) {
        EINW_ORDNER* n = p->next;
        delete p;
        p = n;
    }
    for (EINW_LASTFALL* p = Lastfaelle.head; p;) {
        EINW_LASTFALL* n = p->next;
        // The node holds its data only through a pointer, so the data are released before the node
        // that leads to them.
        Free_Lastfall_Daten(p->Daten);
        delete p;
        p = n;
    }
    for (EINW_IMPERFEKTION* p = Imperfektionen.head; p;) {
        EINW_IMPERFEKTION* n = p->next;
        Free_Imperfektion_Daten(p->Daten);
        delete p;
        p = n;
    }
    // Empty lists make a second call, such as the one from the destructor, do nothing.
    Einwirkungen = {};
    Ordner = {};
    Lastfaelle = {};
    Imperfektionen = {};
    AktEinwirkung = nullptr;
    AktOrdner = nullptr;
    AktLastfall = nullptr;
    AktImperfektion = nullptr;
    // Counting starts over: the next external load case gets id 1, since the counter is raised
    // before use.
    EinwirkungsId = LastfallId = ImperfektionsId = 0;
}

// Takes over the nodes without copying them; pointers to them stay valid. The structure's own
// nodes are deleted first, so andere must be a different object. The current-object pointers are
// not taken over and are null afterwards.
void Laststruktur::Uebernimm(Laststruktur& andere) {
    FreeListen();
    Einwirkungen = andere.Einwirkungen;
    Ordner = andere.Ordner;
    Lastfaelle = andere.Lastfaelle;
    Imperfektionen = andere.Imperfektionen;
    EinwirkungsId = andere.EinwirkungsId;
    LastfallId = andere.LastfallId;
    ImperfektionsId = andere.ImperfektionsId;
    Normtyp = andere.Normtyp;
    for (int i = 0; i < 10; ++i) Gruppenname[i] = andere.Gruppenname[i];
    // andere must let go of the nodes, or its destructor would delete what now belongs to this
    // structure.
    andere.Einwirkungen = {};
    andere.Ordner = {};
    andere.Lastfaelle = {};
    andere.Imperfektionen = {};
    andere.EinwirkungsId = andere.LastfallId = andere.ImperfektionsId = 0;
}

Laststruktur& Get_Laststruktur() { return Z().Struktur; }

// Resets member by member, because one of them has to survive; a new member of Laststruktur that
// should be reset needs its own line here.
void Reset_Laststruktur_Zustand() {
    Zustand& z = Z();
    z.Struktur.FreeListen();
    // Serves only as the source of the group names its constructor sets.
    Laststruktur frisch;
    Laststruktur& s = z.Struktur;
    s.Normtyp = 0;
    s.Imperfektionsarten = 0;
    for (int i = 0; i < 10; ++i) s.Gruppenname[i] = frisch.Gruppenname[i];
    s.AktEinwirkungsId = s.AktLastfallId = s.AktImperfektionsId = -1;
    s.Ermuedungsoption = s.Kledoption = 0;
    // Both this counter and Zusatzfunktion are dropped and must be set again after a reset.
    s.Lastbildzaehler = nullptr;
    s.Kopflos = 0;
    s.Kopflos_Version = 6;
    s.Lastfall_Maximum = -1;
    s.Programmname.clear();
    s.Zusatzfunktion = nullptr;
    z.Farbliste.clear();
    // The snow-altitude source is wired at start-up and stays.
}

EINW_EINWIRKUNG* Create_Editor_Einwirkung(Laststruktur& s) {
    // Asked before Neu, which raises the count: the first action gets Kled 0, later ones 2.
    const bool erste = s.Einwirkungen.Anzahl == 0;
    EINW_EINWIRKUNG* e = Neu(s.Einwirkungen, "Einwirkung kann nicht erzeugt werden");
    if (e) e->Kled = erste ? 0 : 2;
    return e;
}

EINW_ORDNER* Create_Editor_Ordner(Laststruktur& s) { return Neu(s.Ordner, "Ordner kann nicht erzeugt werden"); }

// The data belong to the node and are released with it in FreeListen or Release_Extern_Lastfall.
// Id and number are left for the caller to set, as Add_Extern_Lastfall does.
EINW_LASTFALL* Create_Editor_Lastfall(Laststruktur& s) {
    EINW_LASTFALL* l = Neu(s.Lastfaelle, "Lastfall kann nicht erzeugt werden");
    if (l) l->Daten = Create_Lastfall_Daten();
    return l;
}

EINW_IMPERFEKTION* Create_Editor_Imperfektion(Laststruktur& s) {
    EINW_IMPERFEKTION* i = Neu(s.Imperfektionen, "Imperfektion kann nicht erzeugt werden");
    if (i) i->Daten = Create_Imperfektion_Daten();
    return i;
}

// These forms work on the program's structure; those with a parameter can fill a separate one that
// Uebernimm then takes over.
EINW_EINWIRKUNG* Create_Editor_Einwirkung() { return Create_Editor_Einwirkung(Z().Struktur); }
EINW_ORDNER* Create_Editor_Ordner() { return Create_Editor_Ordner(Z().Struktur); }
EINW_LASTFALL* Create_Editor_Lastfall() { return Create_Editor_Lastfall(Z().Struktur); }
EINW_IMPERFEKTION* Create_Editor_Imperfektion() { return Create_Editor_Imperfektion(Z().Struktur); }

void Free_Laststruktur() {
    // The tree's items point at the nodes: they go first, without a redraw, so that a tree that
    // outlives the structure holds no element of a freed object.
    if (Einw_Baum()) Loese_Baumelemente(0);
    Z().Struktur.FreeListen();
}

void Set_Einwirkung_Normtyp(int normtyp, int imperfektionsarten) {
    Z().Struktur.Normtyp = normtyp;
    Z().Struktur.Imperfektionsarten = imperfektionsarten;
}

// Sorting changes positions but not ids, so a position taken before must not be used afterwards.
void Sortiere_Einwirkungen() { Sortieren(Z().Struktur.Einwirkungen); }
void Sortiere_Lastfaelle() { Sortieren(Z().Struktur.Lastfaelle); }
void Sortiere_Imperfektionen() { Sortieren(Z().Struktur.Imperfektionen); }

// Gives exactly n bytes, cut or filled with blanks: "Wind" with n = 6 becomes "Wind" and two
// blanks. Names stored this way are the reason why the queries trim them.
std::string Einw_Name(const std::string& text, int n) {
    std::string s = text.substr(0, static_cast<std::size_t>(n));
    s.resize(static_cast<std::size_t>(n), ' ');
    return s;
}

// Fills up like Einw_Name but never cuts a longer text.
std::string Einw_Name_Ganz(const std::string& text, int n) {
    std::string s = text;
    if (s.size() < static_cast<std::size_t>(n)) s.resize(static_cast<std::size_t>(n), ' ');
    return s;
}

// Removes blanks at both ends, but no other white space; a text of blanks alone becomes empty.
std::string Einw_Trim(const std::string& text) {
    const auto a = text.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    const auto b = text.find_last_not_of(' ');
    return text.substr(a, b - a + 1);
}

// Removes only the blanks at the end, so an indentation at the start survives.
std::string Einw_Feldtext(const std::string& name) {
    const auto b = name.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : name.substr(0, b + 1);
}

// Derives the Kled value from art and typ. For art 2, wind (typ 8) gives 3, settlement (typ 10)
// gives 0 and a typ not named here gives 2; an unknown art also gives 2.
int Kled_Regel(int art, int typ) {
    switch (art) {
    case 1:
    case 3:
    case 5:
        return 0;
    case 2:
        if (typ == 3) return 1;
        if (typ == 6 || typ == 8) return 3;
        // Snow depends on the settings, so stored values go stale when Snow changes until
        // Kled_Aktualisieren runs.
        if (typ == 7) return NW_Einstellungen().Snow == 1 ? 2 : 3;
        if (typ == 10) return 0;
        return 2;
    case 4:
        return typ == 10 ? 0 : 2;
    case 6:
    case 7:
        return 4;
    default:
        return 2;
    }
}

void Kled_Aktualisieren() {
    for (EINW_EINWIRKUNG* e = Z().Struktur.Einwirkungen.head; e; e = e->next) {
        // Actions whose KledAuto is not 1 keep the value they have.
        if (e->KledAuto == 1) e->Kled = Kled_Regel(e->Art, e->Typ);
    }
}

namespace {

const char* const kUnbekannt = "????????";

const char* VariabelText(int typ) {
    static const char* const t[] = {
        "veränderliche Nutzlasten in Wohn-, Büroräumen",
        "veränderliche Nutzlasten in Versammlungs-, Verkaufsräumen",
        "veränderliche Nutzlasten in Lagerräumen",
        "veränderliche Verkehrslasten - Fahrzeuge bis 30 kN",
        "veränderliche Verkehrslasten - Fahrzeuge bis 160 kN",
        "veränderliche Dachlasten",
        "veränderliche Schneelasten",
        "veränderliche Windlasten",
        "veränderliche Temperaturlasten",
        "veränderliche Baugrundsetzungen",
        "sonstige veränderliche Einwirkungen",
    };
    // Types count from 1: typ 7 reads t[6], the snow loads. Values outside 1 to 11 give the
    // question marks.
    return (typ >= 1 && typ <= 11) ? t[typ - 1] : kUnbekannt;
}

const char* ZwangText(int typ) {
    if (typ == 9) return "Zwang aus Temperatur";
    if (typ == 10) return "Zwang aus Baugrundsetzungen";
    if (typ == 11) return "Zwang aus sonstigen Einwirkunge)";
    return kUnbekannt;
}

const char* Familie0(int art, int typ) {
    switch (art) {
    case 1:
        return "ständige Lasten";
    case 2:
        return VariabelText(typ);
    case 3:
        return "Flüssigkeitsdruck/Maschinenlasten (└=1.35)";
    case 4:
        return ZwangText(typ);
    case 5:
        return "Vorspannung";
    case 6:
        return "Sonderlast für außergewöhnliche Bemessungssituation";
    case 7:
        return "Erdbebenlast";
    default:
        return kUnbekannt;
    }
}

}  // namespace

// Normtyp picks the family of texts, and combinations it does not know give the question marks.
// The result points into the static state and is overwritten by the next call, so a caller that
// keeps it must copy it.
const char* Einwirkung_Kategorietext(int art, int typ) {
    const char* t = kUnbekannt;
    switch (Z().Struktur.Normtyp) {
    case 0:
        t = Familie0(art, typ);
        break;
    case 1:
        if (art == 1)
            t = "ständige Lasten";
        else if (art >= 2 && art <= 5) {
            // These types keep their own text. The wider range in the next branch therefore only
            // catches 4, 5, 6, 9, 10 and 11; typ 12 stays unknown.
            if (typ == 1 || typ == 2 || typ == 3 || typ == 7 || typ == 8)
                t = VariabelText(typ);
            else if (typ >= 4 && typ <= 11)
                t = "sonstige veränderliche Einwirkungen";
        } else if (art == 6)
            t = "Sonderlast für außergewöhnliche Bemessungssituation";
        break;
    case 2:
        if (art == 1)
            t = "ständige Lasten)";
        else if (art >= 2 && art <= 5)
            t = "veränderliche Lasten";
        else if (art == 6)
            t = "Sonderlast für außergewöhnliche Bemessungssituation";
        break;
    case 3:
        if (art == 1)
            t = "ständige Lasten";
        else if (art == 4)
            t = "Zwangslasten";
        else if (art == 2 || art == 3 || art == 5 || art == 6)
            t = "veränderliche Lasten";
        break;
    case 4:
        if (art == 1)
            t = "ständige Lasten";
        else if (art >= 2 && art <= 6)
            t = "veränderliche Lasten";
        break;
    default:
        // The bridge family and unknown families use the texts of family 0.
        t = Familie0(art, typ);
        break;
    }
    Z().Kategorietext = t;
    return Z().Kategorietext.c_str();
}

// Types 0 and 1 are their own code, any other type gives 101 plus the bridge type, so bridge type
// 2 gives 103. No folder and a folder of type 0 both give 0.
int Ordner_Ueberlagerungscode(const EINW_ORDNER* o) {
    if (!o) return 0;
    if (o->Ordnertyp == 0 || o->Ordnertyp == 1) return o->Ordnertyp;
    return 101 + o->Brueckentyp;
}

// ---------------------------------------------------------------------------------------------
// Queries.

namespace {

// Positions count from 0; an id that is not in the list gives -1.
template <class T>
int PositionVonId(const EinwListe<T>& l, int id) {
    int i = 0;
    for (const T* p = l.head; p; p = p->next, ++i) {
        if (p->Id == id) return i;
    }
    return -1;
}

// A negative position gives null, and so does one past the end, because the walk stops when p runs
// out.
template <class T>
T* AnPosition(const EinwListe<T>& l, int pos) {
    if (pos < 0) return nullptr;
    T* p = l.head;
    for (int i = 0; p && i < pos; ++i) p = p->next;
    return p;
}

template <class T>
T* VonId(const EinwListe<T>& l, int id) {
    for (T* p = l.head; p; p = p->next) {
        if (p->Id == id) return p;
    }
    return nullptr;
}

// If a number occurs twice, the first node in list order is found.
template <class T>
T* VonNummer(const EinwListe<T>& l, int nummer) {
    for (T* p = l.head; p; p = p->next) {
        if (p->Nummer == nummer) return p;
    }
    return nullptr;
}

// 1 means load cases, 2 imperfections, and every other value the actions; callers that want to
// refuse other values must test art first. All three branches must return the same type, which is
// why Objekt_von_Id casts to void*.
template <class F>
auto MitArt(int art, F f) {
    Laststruktur& s = Z().Struktur;
    if (art == 1) return f(s.Lastfaelle);
    if (art == 2) return f(s.Imperfektionen);
    return f(s.Einwirkungen);
}

}  // namespace

namespace {

template <class T>
int nummernFuellen(const EinwListe<T>& l, int liste, bool mitLabel) {
    int n = 0;
    for (T* p = l.head; p; p = p->next, ++n) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%3d", p->Nummer);
        // Kinds without a Label member compile without this step.
        if constexpr (requires { p->Label; }) {
            if (mitLabel) p->Label = buf;
        }
        Fill_Stringlist_of_PS(liste, buf);
    }
    return n;
}

template <class T>
int objekteFuellen(const EinwListe<T>& l, int liste) {
    int n = 0;
    for (T* p = l.head; p; p = p->next, ++n)
        Fill_Stringlist_of_PS(liste, (std::to_string(p->Nummer) + ": " + Einw_Trim(p->Bezeichnung)).c_str());
    return n;
}

}  // namespace

// Empties the list first, so a call replaces the old entries. The result counts the objects
// without the entry "neu", which therefore stands at position n.
int Fill_Nummernliste(int art, int liste, int aktivitaet, int flag) {
    Truncate_Stringlist_of_PS(liste);
    const int n = MitArt(art, [liste](const auto& l) { return nummernFuellen(l, liste, true); });
    if (flag) Fill_Stringlist_of_PS(liste, "neu", Nearest_Color_Index(255, 0, 0));
    Change_Activity_PS(liste, aktivitaet);
    return n;
}

int Fill_Objektliste(int art, int liste, int aktivitaet) {
    Truncate_Stringlist_of_PS(liste);
    const int n = MitArt(art, [liste](const auto& l) { return objekteFuellen(l, liste); });
    Change_Activity_PS(liste, aktivitaet);
    return n;
}

// The entries follow the order of the actions, so an index fits Einwirkung_an_Position. With three
// actions "(keine Zuordnung)" has index 3, for which that function returns null. The array lasts
// until the next call or a reset.
const EINW_FARBEINTRAG* Einwirkungsliste_Farben(int* anzahl, int flag) {
    std::vector<EINW_FARBEINTRAG>& liste = Z().Farbliste;
    liste.clear();
    const int schwarz = Nearest_Color_Index(0, 0, 0);
    for (EINW_EINWIRKUNG* e = Z().Struktur.Einwirkungen.head; e; e = e->next) liste.push_back({schwarz, e, nullptr});
    if (flag) liste.push_back({Nearest_Color_Index(200, 0, 0), nullptr, "(keine Zuordnung)"});
    if (anzahl) *anzahl = static_cast<int>(liste.size());
    return liste.data();
}

EINW_EINWIRKUNG* Einwirkung_an_Position(int position) { return AnPosition(Z().Struktur.Einwirkungen, position); }

void Anzahl_Laststrukturobjekte(int* einwirkungen, int* lastfaelle, int* imperfektionen) {
    const Laststruktur& s = Z().Struktur;
    if (einwirkungen) *einwirkungen = s.Einwirkungen.Anzahl;
    if (lastfaelle) *lastfaelle = s.Lastfaelle.Anzahl;
    if (imperfektionen) *imperfektionen = s.Imperfektionen.Anzahl;
}

// Counts only load cases and imperfections; art 0 gives 0 here, and the number of actions comes
// from Anzahl_Laststrukturobjekte.
int Anzahl_Objekte(int art) {
    if (art == 1) return Z().Struktur.Lastfaelle.Anzahl;
    if (art == 2) return Z().Struktur.Imperfektionen.Anzahl;
    return 0;
}

int Position_von_Id(int art, int id) {
    if (art < 0 || art > 2) return -1;
    return MitArt(art, [id](const auto& l) { return PositionVonId(l, id); });
}

// No object at the position gives -1, while Id_von_Nummer and Nummer_von_Id below report a miss
// with 0.
int Id_an_Position(int art, int position) {
    if (art < 0 || art > 2) return -1;
    return MitArt(art, [position](const auto& l) {
        auto* p = AnPosition(l, position);
        return p ? p->Id : -1;
    });
}

int Id_von_Nummer(int art, int nummer) {
    if (art < 0 || art > 2) return 0;
    return MitArt(art, [nummer](const auto& l) {
        auto* p = VonNummer(l, nummer);
        return p ? p->Id : 0;
    });
}

int Nummer_von_Id(int art, int id) {
    if (art < 0 || art > 2) return 0;
    return MitArt(art, [id](const auto& l) {
        auto* p = VonId(l, id);
        return p ? p->Nummer : 0;
    });
}

// The type behind the pointer depends on art, so the caller must cast to the node type of the same
// art. The structure keeps the ownership.
void* Objekt_von_Id(int art, int id) {
    if (art < 0 || art > 2) return nullptr;
    return MitArt(art, [id](const auto& l) { return static_cast<void*>(VonId(l, id)); });
}

void* Lastfall_Daten_von_Id(int id) {
    EINW_LASTFALL* l = VonId(Z().Struktur.Lastfaelle, id);
    return l ? l->Daten : nullptr;
}

void* Imperfektion_Daten_von_Id(int id) {
    EINW_IMPERFEKTION* i = VonId(Z().Struktur.Imperfektionen, id);
    return i ? i->Daten : nullptr;
}

// Each output may be null. Results are collected in locals first, so an unknown id still sets
// every given output, to 0 or an empty text.
void Lastfall_Info(int id, int* nummer, std::string* name, int* typ, int* gruppe, int* einwNummer,
                   std::string* einwName, std::string* kategorie) {
    int n = 0, t = 0, g = 0, en = 0;
    std::string nm, enm, kat;
    if (EINW_LASTFALL* l = VonId(Z().Struktur.Lastfaelle, id)) {
        n = l->Nummer;
        nm = Einw_Trim(l->Bezeichnung);
        // A folder overrides the load case's own type and group: folder type 0 is reported as type
        // 1 with group 99.
        if (l->Ordner) {
            t = l->Ordner->Ordnertyp + 1;
            g = 99;
        } else {
            t = l->Lastfalltyp;
            g = l->Gruppe;
        }
        if (l->Einwirkung) {
            en = l->Einwirkung->Nummer;
            enm = Einw_Trim(l->Einwirkung->Bezeichnung);
            kat = Einwirkung_Kategorietext(l->Einwirkung->Art, l->Einwirkung->Typ);
        } else {
            enm = "keine Zuordnung";
            kat = "wird bei den Nachweisen nicht berücksichtigt";
        }
    }
    if (nummer) *nummer = n;
    if (name) *name = nm;
    if (typ) *typ = t;
    if (gruppe) *gruppe = g;
    if (einwNummer) *einwNummer = en;
    if (einwName) *einwName = enm;
    if (kategorie) *kategorie = kat;
}

// Unlike Lastfall_Info it leaves the outputs untouched for an unknown id, so callers should preset
// them. It also gives the folder type without adding 1.
void Lastfall_Ueberlagerung_von_Id(int id, std::string* label, int* nummer, int* typ, int* gruppe) {
    EINW_LASTFALL* l = VonId(Z().Struktur.Lastfaelle, id);
    if (!l) return;
    char buf[64];
    // The buffer limits the label to 63 bytes. It is stored in the node as well and replaces a
    // label set by Fill_Nummernliste.
    std::snprintf(buf, sizeof buf, "%d: %s", l->Nummer, Einw_Trim(l->Bezeichnung).c_str());
    l->Label = buf;
    if (label) *label = l->Label;
    if (nummer) *nummer = l->Nummer;
    int t, g;
    if (l->Ordner) {
        t = l->Ordner->Ordnertyp;
        g = l->Ordner->Ordnertyp == 2 ? l->Ordner->Brueckentyp : 0;
    } else {
        t = l->Lastfalltyp;
        g = l->Gruppe;
    }
    if (typ) *typ = t;
    if (gruppe) *gruppe = g;
}

void Imperfektion_Info(int id, std::string* label, int* nummer, int* typ) {
    std::string lb = " ??? ";
    int n = 0, t = 0;
    if (EINW_IMPERFEKTION* i = VonId(Z().Struktur.Imperfektionen, id)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%d: %s", i->Nummer, Einw_Trim(i->Bezeichnung).c_str());
        i->Label = buf;
        lb = i->Label;
        n = i->Nummer;
        t = i->Imperfektionstyp;
    }
    if (label) *label = lb;
    if (nummer) *nummer = n;
    if (typ) *typ = t;
}

int Ordner_Index(const EINW_ORDNER* o) { return o ? o->Index : 0; }

EINW_ORDNER* Ordner_von_Index(int index) {
    // Index 0 stands for no folder, the counterpart of Ordner_Index, which gives 0 for null.
    if (index == 0) return nullptr;
    for (EINW_ORDNER* o = Z().Struktur.Ordner.head; o; o = o->next) {
        if (o->Index == index) return o;
    }
    return nullptr;
}

int Count_Ordner_Ueberlagerungstyp(int code) {
    int n = 0;
    for (const EINW_ORDNER* o = Z().Struktur.Ordner.head; o; o = o->next) {
        if (Ordner_Ueberlagerungscode(o) == code) ++n;
    }
    return n;
}

int Count_Lastfaelle_Ueberlagerungstyp(int code) {
    int n = 0;
    for (const EINW_LASTFALL* l = Z().Struktur.Lastfaelle.head; l; l = l->next) {
        // The folder is tested first because the code of a null folder is 0 too, and load cases
        // without one would be counted as type 0.
        if (l->Ordner && Ordner_Ueberlagerungscode(l->Ordner) == code) ++n;
    }
    return n;
}

void Set_Lastbild_Zaehler(LastbildZaehler zaehler) { Z().Struktur.Lastbildzaehler = zaehler; }
TALP_TEST_SEAM(Laststruktur, "Set_Lastbild_Zaehler",
               "the structure's load cases get their picture counts from the load model when it is read",
               [] { return Z().Struktur.Lastbildzaehler != nullptr; })

void Lastbilder_Zaehlen() {
    Laststruktur& s = Z().Struktur;
    // Without a counter the load cases keep the picture counts they have.
    if (!s.Lastbildzaehler) return;
    for (EINW_LASTFALL* l = s.Lastfaelle.head; l; l = l->next) l->AnzahlLastbilder = s.Lastbildzaehler(l->Id);
}

// Returns the new id, or 0 if the node could not be created; ids start at 1, so the two cannot be
// confused. A position without an action leaves the load case unassigned.
int Add_Extern_Lastfall(int einwPosition, const char* name, int lastbilder) {
    Laststruktur& s = Z().Struktur;
    // Taken before the new node joins the list, where it would stand without a number of its own.
    const int nummer = EinwListe_NeueNummer(s.Lastfaelle);
    EINW_LASTFALL* l = Create_Editor_Lastfall(s);
    if (!l) return 0;
    l->Id = ++s.LastfallId;
    l->Nummer = nummer;
    l->Bezeichnung = Einw_Name(name ? name : "", kEinwNameLaenge);
    l->Extern = 1;
    l->Lastfalltyp = 1;
    l->Gruppe = 1;
    l->AnzahlLastbilder = lastbilder;
    l->Einwirkung = AnPosition(s.Einwirkungen, einwPosition);
    return l->Id;
}

int Release_Extern_Lastfall(int id, int modus) {
    Laststruktur& s = Z().Struktur;
    EINW_LASTFALL* l = VonId(s.Lastfaelle, id);
    if (!l) return 0;
    // Mode 1 keeps the load case and only removes its external mark; any other mode deletes it
    // with its data.
    if (modus == 1) {
        l->Extern = 0;
        return 0;
    }
    // The node leaves the list and the current pointer before it is deleted, so neither points at
    // freed memory.
    EinwListe_Aushaengen(s.Lastfaelle, l);
    if (s.AktLastfall == l) s.AktLastfall = nullptr;
    Free_Lastfall_Daten(l->Daten);
    delete l;
    return 0;
}

void Mark_Extern_Lastfall(int id) {
    if (EINW_LASTFALL* l = VonId(Z().Struktur.Lastfaelle, id)) l->Extern = 1;
}

// Returns the previous id so that a caller can put it back. The id is kept apart from the
// AktEinwirkung pointer, which does not change here; the two functions below work alike.
int Set_Aktuelle_EinwirkungsId(int id) {
    int alt = Z().Struktur.AktEinwirkungsId;
    Z().Struktur.AktEinwirkungsId = id;
    return alt;
}
int Set_Aktuelle_LastfallId(int id) {
    int alt = Z().Struktur.AktLastfallId;
    Z().Struktur.AktLastfallId = id;
    return alt;
}
int Set_Aktuelle_ImperfektionsId(int id) {
    int alt = Z().Struktur.AktImperfektionsId;
    Z().Struktur.AktImperfektionsId = id;
    return alt;
}
int Get_Aktuelle_EinwirkungsId() { return Z().Struktur.AktEinwirkungsId; }
int Get_Aktuelle_LastfallId() { return Z().Struktur.AktLastfallId; }
int Get_Aktuelle_ImperfektionsId() { return Z().Struktur.AktImperfektionsId; }
void Set_Ermuedungsoption(int flag) { Z().Struktur.Ermuedungsoption = flag; }
void Set_Kledoption(int flag) { Z().Struktur.Kledoption = flag; }
void Set_Einwirkung_Zusatzfunktion(void (*fkt)()) { Z().Struktur.Zusatzfunktion = fkt; }
TALP_TEST_SEAM(Laststruktur, "Set_Einwirkung_Zusatzfunktion",
               "the editor's main dialog has no extra function in this program",
               [] { return Z().Struktur.Zusatzfunktion != nullptr; })

void Set_Lastfall_Maximum(int maximum, const char* programm) {
    // A null program name is stored as an empty text; the reset sets the maximum back to -1.
    Z().Struktur.Lastfall_Maximum = maximum;
    Z().Struktur.Programmname = programm ? programm : "";
}

TALP_MODULE_RESET(Laststruktur, "laststruktur/einwstru", Reset_Laststruktur_Zustand)
