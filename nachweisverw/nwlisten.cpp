// The check editor's flat lists of actions, folders, load cases and imperfections: filling them with their
// labels, and the lookups by number.
#include "nachweisverw/nwlisten.h"

#include <cstdio>

#include "dialog/ienv.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

// Holds four lists in one function-local state, each reserved to a fixed capacity by its init and
// filled by adders that silently drop what does not fit. Folders and load cases point into the
// action list, and load cases also into the folder list, so the filling order is actions, folders,
// load cases. Starting an earlier list again invalidates those pointers until the later lists are
// refilled too. Labels are built and measured while adding, which keeps the widest width ready for
// the view.
constexpr int kListenFont = 4096;

NW_Laststruktur& Zustand() {
    static NW_Laststruktur z;
    return z;
}

std::string OhneRandBlanks(const char* text) {
    std::string s = text ? text : "";
    std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    std::size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

std::string Bezeichnung(int nummer, const char* name, std::size_t max) {
    // Number 7 with the name "  Wind " becomes "7: Wind"; the limit below counts the number and
    // colon as well.
    std::string s = std::to_string(nummer) + ": " + OhneRandBlanks(name);
    if (s.size() > max) s.resize(max);
    return s;
}

int Breite(const std::string& text) { return Env_TextWidthFont(text.c_str(), kListenFont); }

template <class T>
void Neu(std::vector<T>& v, int* kapazitaet, int anzahl) {
    v = std::vector<T>();
    *kapazitaet = anzahl > 0 ? anzahl : 0;
    // With the full capacity reserved up front, push_back never reallocates while Platz holds, and
    // that keeps the entries' addresses fixed. A negative count gives capacity 0, so every later
    // add is refused.
    v.reserve(static_cast<std::size_t>(*kapazitaet));
}

template <class T>
bool Platz(const std::vector<T>& v, int kapazitaet) {
    // Compares with the requested capacity, since the vector's own may be larger.
    return static_cast<int>(v.size()) < kapazitaet;
}

}  // namespace

NW_Laststruktur& NW_Listen() { return Zustand(); }

// Also puts the view state and MaxGruppe back to their defaults, not just the lists.
void NW_ResetListen() { Zustand() = NW_Laststruktur(); }

void NW_InitEinwirkungsListe(int anzahl) {
    NW_Laststruktur& z = Zustand();
    Neu(z.Einwirkungen, &z.EinwirkungenKapazitaet, anzahl);
    z.EinwirkungenBreite = 0;
    z.AnzahlVariabel = 0;
}

void NW_InitLastfallGruppenListe(int anzahl) {
    NW_Laststruktur& z = Zustand();
    Neu(z.Gruppen, &z.GruppenKapazitaet, anzahl);
}

void NW_InitLastfallListe(int anzahl) {
    NW_Laststruktur& z = Zustand();
    Neu(z.Lastfaelle, &z.LastfaelleKapazitaet, anzahl);
    z.LastfallBreite = 0;
}

// The width is shared with the load cases and is only raised here, never cleared.
// NW_InitLastfallListe sets it to 0, so it has to run before this, or the heading's width is lost.
void NW_InitImperfektionsListe(int anzahl) {
    NW_Laststruktur& z = Zustand();
    Neu(z.Imperfektionen, &z.ImperfektionenKapazitaet, anzahl);
    if (anzahl > 0) {
        int b = Breite("Imperfektionen");
        if (b > z.LastfallBreite) z.LastfallBreite = b;
    }
}

void NW_AddEinwirkung(int nummer, const char* name, int art, int kategorie, int ermuedung, int lastdauerklasse) {
    NW_Laststruktur& z = Zustand();
    if (!Platz(z.Einwirkungen, z.EinwirkungenKapazitaet)) return;
    NW_EINWIRKUNG e;
    e.Position = static_cast<int>(z.Einwirkungen.size());
    e.Nummer = nummer;
    e.Bezeichnung = Bezeichnung(nummer, name, 30);
    e.Art = art;
    e.Kategorie = kategorie;
    e.Ermuedung = ermuedung;
    e.Lastdauerklasse = lastdauerklasse;
    // Counts the accidental and earthquake kinds 99 and 100 too.
    if (art > 1) ++z.AnzahlVariabel;
    int b = Breite(e.Bezeichnung);
    if (b > z.EinwirkungenBreite) z.EinwirkungenBreite = b;
    z.Einwirkungen.push_back(std::move(e));
}

void NW_AddLastfallGruppe(const char* name, int einwirkung, int eltern, int art, int index) {
    NW_Laststruktur& z = Zustand();
    if (!Platz(z.Gruppen, z.GruppenKapazitaet)) return;
    // The action is given by its position in the list, from 0, not by its number; a folder with a
    // position outside the list is dropped.
    if (einwirkung < 0 || einwirkung >= static_cast<int>(z.Einwirkungen.size())) return;
    NW_LASTFALLGRUPPE g;
    g.Art = art;
    g.Index = index;
    g.Elternindex = eltern;
    g.Bezeichnung = OhneRandBlanks(name);
    if (g.Bezeichnung.size() > 31) g.Bezeichnung.resize(31);
    g.Einwirkung = &z.Einwirkungen[static_cast<std::size_t>(einwirkung)];
    z.Gruppen.push_back(std::move(g));
}

void NW_AddLastfall(int nummer, const char* name, int einwirkung, int gruppe) {
    NW_Laststruktur& z = Zustand();
    if (!Platz(z.Lastfaelle, z.LastfaelleKapazitaet)) return;
    if (einwirkung < 0 || einwirkung >= static_cast<int>(z.Einwirkungen.size())) return;
    NW_LASTFALL l;
    l.Nummer = nummer;
    l.Bezeichnung = Bezeichnung(nummer, name, 30);
    l.Einwirkung = &z.Einwirkungen[static_cast<std::size_t>(einwirkung)];
    // A negative group names a folder: -1 means the folder with Index 0, -3 the one with Index 2.
    // The folders must already be in the list; without a match Ordner stays null and the load case
    // is still added.
    if (gruppe < 0) {
        for (NW_LASTFALLGRUPPE& g : z.Gruppen)
            if (g.Index == -gruppe - 1) {
                l.Ordner = &g;
                break;
            }
        l.Gruppe = 0;
    } else {
        l.Gruppe = gruppe;
    }
    int b = Breite(l.Bezeichnung);
    if (b > z.LastfallBreite) z.LastfallBreite = b;
    z.Lastfaelle.push_back(std::move(l));
}

void NW_AddImperfektion(int nummer, const char* name) {
    NW_Laststruktur& z = Zustand();
    if (!Platz(z.Imperfektionen, z.ImperfektionenKapazitaet)) return;
    NW_IMPERFEKTION i;
    i.Nummer = nummer;
    // Only the label carries the negated number: imperfection 3 reads "-3: ...", while Nummer
    // stays 3 and NW_FindImperfektion expects 3.
    i.Bezeichnung = Bezeichnung(-nummer, name, 30);
    int b = Breite(i.Bezeichnung);
    if (b > z.LastfallBreite) z.LastfallBreite = b;
    z.Imperfektionen.push_back(std::move(i));
}

// Returns the first match, so with duplicate numbers the entry added earlier wins. The pointer
// holds until the action list is initialised or reset.
NW_EINWIRKUNG* NW_FindEinwirkung(int nummer) {
    for (NW_EINWIRKUNG& e : Zustand().Einwirkungen)
        if (e.Nummer == nummer) return &e;
    return nullptr;
}

NW_LASTFALL* NW_FindLastfall(int nummer) {
    for (NW_LASTFALL& l : Zustand().Lastfaelle)
        if (l.Nummer == nummer) return &l;
    return nullptr;
}

NW_IMPERFEKTION* NW_FindImperfektion(int nummer) {
    for (NW_IMPERFEKTION& i : Zustand().Imperfektionen)
        if (i.Nummer == nummer) return &i;
    return nullptr;
}

int NW_AnzahlEinwirkungen() { return static_cast<int>(Zustand().Einwirkungen.size()); }
int NW_AnzahlLastfallGruppen() { return static_cast<int>(Zustand().Gruppen.size()); }
int NW_AnzahlLastfaelle() { return static_cast<int>(Zustand().Lastfaelle.size()); }
int NW_AnzahlImperfektionen() { return static_cast<int>(Zustand().Imperfektionen.size()); }

void NW_MeldungNichtErlaubt(const char* name) {
    Init_Message();
    Fill_Message("Rot dargestellte Listenelemente");
    Fill_Message("sind im aktuellen Nachweis");
    Fill_Message(OhneRandBlanks(name).c_str());
    Fill_Message("nicht erlaubt!");
    Draw_Message();
}

TALP_MODULE_RESET(Nachweisverw, "nachweisverw/nwlisten", NW_ResetListen)
