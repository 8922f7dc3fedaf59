// Hand-over of the load structure to the check editor's lists, numbering the superposition groups of
// alternative load cases and of folders.
#include "laststruktur/einwtrans.h"

#include "laststruktur/einwstru.h"
#include "nachweisverw/einwirkungsbeiwerte.h"
#include "nachweisverw/nwlisten.h"

namespace {

// Copies actions, folders, load cases and imperfections into the check editor's lists, turning
// node pointers into list positions counted from 0, with -1 for none. Group numbers follow once
// all entries exist, because they depend on the links between folders and their parents.
template <class T>
int Position(const EinwListe<T>& l, const T* node) {
    if (!node) return -1;
    int i = 0;
    for (const T* p = l.head; p; p = p->next, ++i) {
        if (p == node) return i;
    }
    return -1;
}

}  // namespace

int Einwirkung_Artcode(int art) {
    if (art <= 5) return art;
    if (art == 6) return 99;
    return 100;
}

// Codes 0 and 2 to 100 form no group; from 101 on the check editor's own rule decides.
int Ist_Gruppencode(int code) {
    if (code == 1) return 1;
    if (code >= 101) return Is_Gruppen_Ueberlagerungstyp(code) ? 1 : 0;
    return 0;
}

void Transfer_Laststruktur_Nachweise(int nurMitLastbildern) {
    Laststruktur& s = Get_Laststruktur();
    // Refreshes the picture counts before the filter below reads them; without a counter hook the
    // stored counts apply.
    if (s.Lastbildzaehler) Lastbilder_Zaehlen();

    NW_InitEinwirkungsListe(s.Einwirkungen.Anzahl);
    for (const EINW_EINWIRKUNG* e = s.Einwirkungen.head; e; e = e->next) {
        NW_AddEinwirkung(e->Nummer, Einw_Trim(e->Bezeichnung).c_str(), Einwirkung_Artcode(e->Art), e->Typ - 1,
                         e->Ermuedung, e->Kled);
    }

    int index = 0;
    // All folders are numbered first, since a parent may stand behind its child in the list. Index
    // 3 is handed over as 2.
    for (EINW_ORDNER* o = s.Ordner.head; o; o = o->next) o->Index = ++index;
    NW_InitLastfallGruppenListe(s.Ordner.Anzahl);
    for (const EINW_ORDNER* o = s.Ordner.head; o; o = o->next) {
        NW_AddLastfallGruppe(Einw_Trim(o->Bezeichnung).c_str(), Position(s.Einwirkungen, o->Einwirkung),
                             o->Oberordner ? o->Oberordner->Index - 1 : -1, Ordner_Ueberlagerungscode(o), o->Index - 1);
    }

    NW_InitLastfallListe(s.Lastfaelle.Anzahl);
    for (const EINW_LASTFALL* l = s.Lastfaelle.head; l; l = l->next) {
        if (!l->Einwirkung) continue;
        if (nurMitLastbildern && l->AnzahlLastbilder == 0) continue;
        // The sign tells the two kinds apart: -3 means the third folder, 5 the lettered group E. A
        // folder takes precedence over the load case's own type.
        int gruppe = 0;
        if (l->Ordner)
            gruppe = -l->Ordner->Index;
        else if (l->Lastfalltyp == 2)
            gruppe = l->Gruppe;
        NW_AddLastfall(l->Nummer, Einw_Trim(l->Bezeichnung).c_str(), Position(s.Einwirkungen, l->Einwirkung), gruppe);
    }

    NW_InitImperfektionsListe(s.Imperfektionen.Anzahl);
    for (const EINW_IMPERFEKTION* i = s.Imperfektionen.head; i; i = i->next) {
        NW_AddImperfektion(i->Nummer, Einw_Trim(i->Bezeichnung).c_str());
    }

    // Group numbers on the check editor's folder entries.
    NW_Laststruktur& nw = NW_Listen();
    // The parent links point into the vector, so it must not grow afterwards.
    for (NW_LASTFALLGRUPPE& g : nw.Gruppen) {
        g.Eltern = nullptr;
        if (g.Elternindex < 0) continue;
        for (NW_LASTFALLGRUPPE& p : nw.Gruppen) {
            if (&p != &g && p.Index == g.Elternindex) {
                g.Eltern = &p;
                break;
            }
        }
    }
    // Numbers 1 to 10 belong to the lettered groups. Folder codes 1, 0, 1 give 11, 0, 12.
    int zaehler = 11;
    for (NW_LASTFALLGRUPPE& g : nw.Gruppen) g.Gruppe = Ist_Gruppencode(g.Art) ? zaehler++ : 0;
    // Must run while the folder entries still hold their own numbers.
    for (NW_LASTFALL& l : nw.Lastfaelle) {
        if (l.Ordner) l.Gruppe = l.Ordner->Gruppe;
    }
    // From here on a folder entry carries the group of which the folder itself is a member.  The
    // parents' own numbers are taken before any entry is overwritten.
    std::vector<int> eigene;
    eigene.reserve(nw.Gruppen.size());
    for (const NW_LASTFALLGRUPPE& g : nw.Gruppen) eigene.push_back(g.Gruppe);
    // Nested folders with own numbers 11, 12, 13 end with 0, 11, 12. Reading the parent's entry
    // directly would find the 0 already written there.
    for (NW_LASTFALLGRUPPE& g : nw.Gruppen) {
        g.Gruppe = g.Eltern ? eigene[static_cast<std::size_t>(g.Eltern - nw.Gruppen.data())] : 0;
    }
    nw.MaxGruppe = zaehler - 1;
}
