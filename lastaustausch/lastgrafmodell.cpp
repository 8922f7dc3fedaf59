// The load structure of the list graphic from the load-structure editor's lists or from a load model
// read into lists of their own: actions, folders, load cases and imperfections with their owners.
#include "lastaustausch/lastgrafmodell.h"

#include <cstdio>
#include <map>

#include "lastaustausch/brovnchw.h"
#include "lastaustausch/speicheraustausch.h"
#include "lastmodell/loadcase.h"
#include "laststruktur/einwdatei.h"
#include "laststruktur/einwstru.h"

// Flattens the editor's linked lists into vectors in which owners are named by index, with -1 for
// none. The second function gets a load model into the same form by writing it to an in-memory
// exchange, reading that into a local Laststruktur and passing it through the first. It then puts
// the model's full names back in, which relies on the actions keeping their list order and the
// load cases their LfdNr.
LS_Struktur LS_Struktur_aus_Laststruktur(const Laststruktur& s) {
    LS_Struktur r;
    std::map<const EINW_EINWIRKUNG*, int> aktion;
    std::map<const EINW_ORDNER*, int> ordner;
    for (const EINW_EINWIRKUNG* e = s.Einwirkungen.head; e; e = e->next) {
        aktion[e] = static_cast<int>(r.Einwirkungen.size());
        r.Einwirkungen.push_back({Einw_Trim(e->Bezeichnung), e->Nummer, e->Art, e->Typ});
    }
    auto aktionVon = [&aktion](const EINW_EINWIRKUNG* e) {
        auto i = e ? aktion.find(e) : aktion.end();
        return i == aktion.end() ? -1 : i->second;
    };
    // All folders are numbered before any is converted, because a parent may stand later in the
    // list than its child. The size is taken before the new entry is inserted, so numbering starts
    // at 0.
    for (const EINW_ORDNER* o = s.Ordner.head; o; o = o->next) ordner[o] = static_cast<int>(ordner.size());
    auto ordnerVon = [&ordner](const EINW_ORDNER* o) {
        auto i = o ? ordner.find(o) : ordner.end();
        return i == ordner.end() ? -1 : i->second;
    };
    for (const EINW_ORDNER* o = s.Ordner.head; o; o = o->next) {
        LS_Ordner x;
        x.Name = Einw_Trim(o->Bezeichnung);
        x.Ueberlagerung = o->Ordnertyp;
        x.Brueckentyp = o->Brueckentyp;
        x.Eltern = ordnerVon(o->Oberordner);
        x.Einwirkung = aktionVon(o->Einwirkung);
        r.Ordner.push_back(x);
    }
    for (const EINW_LASTFALL* l = s.Lastfaelle.head; l; l = l->next) {
        LS_Lastfall x;
        x.Name = Einw_Trim(l->Bezeichnung);
        x.Nummer = l->Nummer;
        x.LfdNr = l->Id;
        x.Ueberlagerung = l->Lastfalltyp;
        x.Gruppe = l->Gruppe;
        x.Ordner = ordnerVon(l->Ordner);
        // A load case in a folder belongs to the folder's action.
        x.Einwirkung = aktionVon(l->Einwirkung ? l->Einwirkung : (l->Ordner ? l->Ordner->Einwirkung : nullptr));
        r.Lastfaelle.push_back(x);
    }
    for (const EINW_IMPERFEKTION* i = s.Imperfektionen.head; i; i = i->next)
        r.Imperfektionen.push_back({Einw_Trim(i->Bezeichnung), i->Nummer});
    for (int g = 0; g < 10; ++g) r.Gruppennamen[g] = s.Gruppenname[g];
    return r;
}

LS_Struktur LS_Struktur_aus_Lastmodell(EinwirkungsGruppe* modell) {
    if (!modell) return {};
    SpeicherAustausch austausch;
    std::FILE* f = austausch.schreiben();
    if (!f) return {};
    // The writer works on the current load model, so the given one is put in its place for the
    // call and the earlier one is restored right after, whether or not writing succeeded.
    EinwirkungsGruppe* vorher = Get_Lastmodell();
    Set_Lastmodell_Extern(modell);
    bool geschrieben = Write_KARST_EINWIRKUNGEN(f);
    Set_Lastmodell_Extern(vorher);
    // The exchange is asked first so that its call takes place even when writing has failed;
    // reading starts only if both report success.
    geschrieben = austausch.geschrieben() && geschrieben;
    f = geschrieben ? austausch.lesen() : nullptr;
    LS_Struktur r;
    if (f) {
        const Laststruktur& global = Get_Laststruktur();
        Laststruktur s;
        // These settings come from the global structure and are set before reading; the group
        // names reach the result through the conversion.
        s.Normtyp = global.Normtyp;
        s.Imperfektionsarten = global.Imperfektionsarten;
        for (int g = 0; g < 10; ++g) s.Gruppenname[g] = global.Gruppenname[g];
        // With any other reading status the result stays empty.
        if (Lies_EINWIRK_Struktur(f, s) == EinwLesestatus::Gelesen) {
            r = LS_Struktur_aus_Laststruktur(s);
            // The editor keeps names of 24 characters; the list shows the model's whole names.
            std::size_t i = 0;
            // The converted actions do not carry the Id, so the source list is walked in parallel
            // to get it. An action without a match or a name in the model keeps the name that was
            // read.
            for (const EINW_EINWIRKUNG* e = s.Einwirkungen.head; e && i < r.Einwirkungen.size(); e = e->next, ++i)
                if (const Einwirkung* m = Find_Einwirkung_LfdNr(modell, e->Id); m && m->Name)
                    r.Einwirkungen[i].Name = Einw_Trim(*m->Name);
            // Load cases carry their LfdNr themselves and need no parallel walk. Imperfections
            // keep the names as read.
            for (LS_Lastfall& l : r.Lastfaelle)
                if (const TeilEinwirkung* m = Find_TeilEinwirkung_LfdNr(modell, l.LfdNr); m && m->Name)
                    l.Name = Einw_Trim(*m->Name);
        }
    }
    return r;
}
