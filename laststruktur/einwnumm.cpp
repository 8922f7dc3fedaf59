// Renumbering of actions, load cases and imperfections from 1 in the order of the editor's tree.
#include "laststruktur/einwnumm.h"

#include "laststruktur/einwstru.h"

namespace {

// Depth guard against a folder chain that runs into a circle.
void Nummeriere(EINW_ORDNER* ordner, int* zaehler, int tiefe) {
    // A folder chain without a circle is at most Anzahl - 1 deep, counting the start folder as 0,
    // so the depth limit does not cut off a proper tree.
    Laststruktur& s = Get_Laststruktur();
    if (tiefe > s.Ordner.Anzahl) return;
    for (EINW_ORDNER* o = s.Ordner.head; o; o = o->next) {
        // The second test keeps a folder that names itself as parent from descending into itself.
        if (o->Oberordner == ordner && o != ordner) Nummeriere(o, zaehler, tiefe + 1);
    }
    for (EINW_LASTFALL* l = s.Lastfaelle.head; l; l = l->next) {
        if (l->Ordner == ordner) l->Nummer = (*zaehler)++;
    }
}

}  // namespace

void Nummeriere_Ordnerlastfaelle(EINW_ORDNER* ordner, int* zaehler) {
    // A null folder is refused because null would match the top folders and the load cases outside
    // folders.
    if (ordner && zaehler) Nummeriere(ordner, zaehler, 0);
}

void Nummeriere_Laststruktur(int einwirkungen, int lastfaelle, int imperfektionen) {
    Laststruktur& s = Get_Laststruktur();
    int einw = 1, lf = 1;
    for (EINW_EINWIRKUNG* e = s.Einwirkungen.head; e; e = e->next) {
        if (einwirkungen) e->Nummer = einw++;
        if (!lastfaelle) continue;
        for (EINW_ORDNER* o = s.Ordner.head; o; o = o->next) {
            // Subfolders are skipped here, as the recursion reaches them through their parent; lf
            // runs on across the actions.
            if (o->Einwirkung == e && !o->Oberordner) Nummeriere_Ordnerlastfaelle(o, &lf);
        }
        for (EINW_LASTFALL* l = s.Lastfaelle.head; l; l = l->next) {
            if (l->Einwirkung == e && !l->Ordner) l->Nummer = lf++;
        }
    }
    if (lastfaelle) {
        for (EINW_LASTFALL* l = s.Lastfaelle.head; l; l = l->next) {
            if (!l->Einwirkung) l->Nummer = lf++;
        }
    }
    if (imperfektionen) {
        int i = 1;
        for (EINW_IMPERFEKTION* p = s.Imperfektionen.head; p; p = p->next) p->Nummer = i++;
    }
    // The sort comes last because the loops above number in list order.
    Sortiere_Lastfaelle();
}
