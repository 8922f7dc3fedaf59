// Reads the action editor's section back into the global load model: objects matched by sequence number,
// folders rebuilt, missing objects removed with their references, and the model kept when a read fails.
#include "lastaustausch/einwkarst.h"
#include "platform/hookregistry.h"

#include <algorithm>
#include <set>

#include "dialog/ienv.h"
#include "lastaustausch/brovnchw.h"
#include "lastmodell/lastio.h"
#include "lastmodell/loadnchw.h"
#include "platform/modulereset.h"

namespace {

constexpr int kImperfektionen = 2;  // action flag: holds the imperfections
// Bit 16 of an action's Flags; Anwenden sets or clears it on each matched or new action from the
// fatigue field of its line.
constexpr int kErmuedung = 0x10000;
constexpr int kLastfallTypcode = 1;
// Serves as both number and sequence number of the imperfection container.
constexpr int kBehaelterNr = 9999999;

struct KarstZustand {
    EinwKarst_Hooks hooks;
    EinwKarst_Details details;
};

// Built on first call, so the order in which other static objects start up does not matter.
KarstZustand& Zustand() {
    static KarstZustand z;
    return z;
}

// One section as read, before anything of the model changes.
struct AktionZeile {
    // Fields that an older section version lacks keep these defaults: kled and automatisch stay 0
    // and letztes stays 2.
    int lfd = 0, nummer = 0, klasse = 0, typ = 0, ermuedung = 0, kled = 0, automatisch = 0, letztes = 2;
    std::string name;
};
struct OrdnerZeile {
    // Two ways of counting meet here: eltern is a folder's line number from 1, with 0 for none,
    // while aktion is an action's index from 0.
    int code = 0, ordnertyp = 0, eltern = 0, aktion = 0, letztes = 2;
    std::string name;
};
struct LastfallZeile {
    // aktion is an index from 0 into the action lines; ordner is a folder's line number from 1,
    // counted over the whole section and not within one action.
    int lfd = 0, nummer = 0, code = 0, gruppe = 0, aktion = 0, ordner = 0;
    std::string name;
};
struct ImperfZeile {
    int lfd = 0, nummer = 0;
    EinwKarst_Imperfektion details;
    std::string name;
};
struct Abschnitt {
    int version = 6;
    int familie = 0;
    std::vector<AktionZeile> aktionen;
    std::vector<OrdnerZeile> ordner;
    std::vector<LastfallZeile> lastfaelle;
    bool mitImperfektionen = false;
    std::vector<ImperfZeile> imperfektionen;
    std::array<std::string, 10> gruppen;
};

std::string Ohne_Endblanks(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

struct Leser {
    std::FILE* f;
    bool Zahl(int* x) { return lastio::ReadInt(f, x); }
    // Reads in list order and stops at the first failure, so targets before that point are already
    // overwritten.
    bool Zahlen(std::initializer_list<int*> v) {
        for (int* x : v)
            if (!Zahl(x)) return false;
        return true;
    }
    bool Reell(double* x) { return lastio::ReadDouble(f, x); }
    bool Name(std::string* s) {
        std::string puffer;
        if (Env_ReadQuoted(f, &puffer) < 0) return false;
        *s = Ohne_Endblanks(std::move(puffer));
        return true;
    }
    // Each list closes with -1. Another number here means the count in the head and the lines
    // disagree, and the read fails.
    bool Ende() {
        int x = 0;
        return Zahl(&x) && x == -1;
    }
};

// Fills only *a and never touches the model. The lists must come in this order: actions, folders,
// load cases, imperfections, group names.
bool Lies_Abschnitt(std::FILE* f, Abschnitt* a) {
    Leser l{f};
    int version = -1;
    if (!Env_FindKeyLine("EINWIRK-2003", f, &version)) return false;
    // A version still negative after the key line was found counts as 6, the newest layout.
    a->version = version < 0 ? 6 : version;
    if (a->version < 3 || a->version > 6) return false;
    int n[8];
    // Counts sit at the even places: n[0] actions, n[2] load cases, n[4] imperfections, n[6]
    // folders. n[7] is the norm family; n[1], n[3] and n[5] are read to keep the position and
    // otherwise ignored.
    if (!l.Zahlen({&n[0], &n[1], &n[2], &n[3], &n[4], &n[5], &n[6], &n[7]})) return false;
    if (n[0] < 0 || n[2] < 0 || n[4] < 0 || n[6] < 0) return false;
    a->familie = n[7];
    for (int i = 0; i < n[0]; ++i) {
        AktionZeile z;
        if (!l.Zahlen({&z.lfd, &z.nummer, &z.klasse, &z.typ, &z.ermuedung})) return false;
        // Version 3 has a number in this place, but it is not taken as the fatigue mark.
        if (a->version == 3) z.ermuedung = 0;
        // The optional fields stand in line order, not in order of their version: a version 4 line
        // has five numbers, then letztes and the name; version 5 puts kled before letztes, and
        // version 6 puts automatisch between the two.
        if (a->version >= 5 && !l.Zahl(&z.kled)) return false;
        if (a->version >= 6 && !l.Zahl(&z.automatisch)) return false;
        if (a->version >= 4 && !l.Zahl(&z.letztes)) return false;
        if (!l.Name(&z.name)) return false;
        a->aktionen.push_back(std::move(z));
    }
    if (!l.Ende()) return false;
    for (int i = 0; i < n[6]; ++i) {
        OrdnerZeile z;
        int frei1, frei2;
        if (!l.Zahlen({&z.code, &z.ordnertyp, &frei1, &frei2, &z.eltern, &z.aktion, &z.letztes}) || !l.Name(&z.name))
            return false;
        a->ordner.push_back(std::move(z));
    }
    if (!l.Ende()) return false;
    for (int i = 0; i < n[2]; ++i) {
        LastfallZeile z;
        if (!l.Zahlen({&z.lfd, &z.nummer, &z.code, &z.gruppe, &z.aktion, &z.ordner}) || !l.Name(&z.name)) return false;
        a->lastfaelle.push_back(std::move(z));
    }
    if (!l.Ende()) return false;
    // With no imperfection lines this stays false; Anwenden then leaves the old container
    // unmatched and the sweep removes it with its contents.
    a->mitImperfektionen = n[4] > 0;
    for (int i = 0; i < n[4]; ++i) {
        ImperfZeile z;
        int anzahl = 0;
        EinwKarst_Imperfektion& d = z.details;
        if (!l.Zahlen({&z.lfd, &z.nummer, &d.Typ, &anzahl, &d.Reserve, &d.Eigenform}) || !l.Reell(&d.Ausmitte) ||
            !l.Reell(&d.Kriechzahl) || !l.Name(&z.name))
            return false;
        for (int k = 0; k < anzahl; ++k) {
            std::pair<int, double> r;
            if (!l.Zahl(&r.first) || !l.Reell(&r.second)) return false;
            d.Zeilen.push_back(r);
        }
        a->imperfektionen.push_back(std::move(z));
    }
    if (!l.Ende()) return false;
    // The group names follow; they are the editor's, and a missing or broken list keeps none.
    for (int k = 0; k < 11; ++k) {
        // Up to ten names and the closing -1 make eleven rounds. The -1 ends the loop through g <
        // 0, and names go in by their number, so skipped groups stay empty.
        int g = 0;
        std::string name;
        if (!l.Zahl(&g) || g < 0 || g > 9 || !l.Name(&name)) break;
        a->gruppen[static_cast<std::size_t>(g)] = name;
    }
    return true;
}

bool IstBehaelter(const Einwirkung* e) { return (e->Flags & kImperfektionen) != 0; }

// Group matters only for code 2: group 2 gives 29 + 2 = 31. An unknown code gives -1, on which the
// caller skips the line, and an existing load case of that line is then swept.
int Artcode_Lastfall(int code, int gruppe) {
    if (code == 2) return 29 + gruppe;
    if (code == 999) return 0;
    if (code == 1) return 1;
    return -1;
}

// Not the same mapping as for load cases: code 1 becomes 30 here, and an unknown code falls back
// to 1 instead of being refused.
int Artcode_Ordner(int code) {
    if (code == 2) return 1000;
    if (code == 999) return 0;
    if (code == 1) return 30;
    return 1;
}

// The application of a read section to the model, with the objects not yet matched.
// The section writes a name between « and », so a « or » inside it goes out as '"'.  A name that
// comes back as it went out is the name the object had: it keeps its « and ».
std::string ZurueckName(const LastName* alt, const std::string& neu) {
    if (!alt || !alt->Name) return neu;
    // Masks a copy of the stored name the way the writer does and compares that. Any edit by the
    // user makes the two differ, and then the new name is taken whole, with its '"'.
    std::string maskiert = *alt->Name;
    for (char& c : maskiert)
        if (c == '«' || c == '»') c = '"';
    return maskiert == neu ? *alt->Name : neu;
}

struct Abgleich {
    EinwirkungsGruppe* g;
    // Starts with every action and load case of the old model; each one matched and placed is
    // erased, and Fegen destroys what is left. New objects never enter it.
    std::set<const void*> alt;

    // Searches all actions, so a load case that the editor moved to another action is still found
    // and keeps its identity.
    TeilEinwirkung* LastfallLfd(int lfd) const {
        for (int a = 0; a < Count_Einwirkungen(g); ++a)
            if (TeilEinwirkung* t = Einwirkung_Find_TeilEinwirkung_LfdNr(Get_Einwirkung(g, a), lfd)) return t;
        return nullptr;
    }

    // Places a load case at position pos of action e (moving it out of its old action).
    bool Platziere(TeilEinwirkung* t, Einwirkung* e, int pos, bool neu) {
        if (neu) {
            // The position is capped at the current count, because earlier lines may have been
            // skipped or have failed. Until the insert succeeds nobody owns t, so it is destroyed
            // on failure.
            if (!Insert_TeilEinwirkung(e, std::min(pos, Count_TeilEinwirkungen(e)), t)) {
                Destroy_TeilEinwirkung(t);
                return false;
            }
            t->Aktion = e;
            return true;
        }
        if (t->Aktion == e) {
            int i = IndexOf_TeilEinwirkung(e, t);
            if (i < 0) return false;
            // Swapping puts t at its place at once; the load case pushed out to i is put right by
            // its own line later, or swept.
            if (i != pos && pos < Count_TeilEinwirkungen(e)) Swap_TeilEinwirkungen(e, i, pos);
            return true;
        }
        int i = t->Aktion ? IndexOf_TeilEinwirkung(t->Aktion, t) : -1;
        if (i < 0) return false;
        Remove_TeilEinwirkung(t->Aktion, i);
        if (!Insert_TeilEinwirkung(e, std::min(pos, Count_TeilEinwirkungen(e)), t)) {
            // Back where it was, still unmatched: the sweep removes it.
            Insert_TeilEinwirkung(t->Aktion, i, t);
            return false;
        }
        // Changed only after the insert succeeded, since the way back above needs the old action.
        // The load pictures are reported afterwards, when t already points to its new action.
        t->Aktion = e;
        for (int b = 0; b < Count_Lastbilder(t); ++b) Melde_Lastbild(Get_Lastbild(t, b));
        return true;
    }

    // Updates or creates one load case and places it in e. Only full success takes it out of alt,
    // so an existing one that has no valid action or cannot be placed is left to the sweep.
    void Lastfall(int lfd, int art, int nummer, const std::string& name, Einwirkung* e, int pos, int ordner) {
        TeilEinwirkung* t = LastfallLfd(lfd);
        bool neu = t == nullptr;
        if (neu) {
            t = Erzeuge_TeilEinwirkung(art, nummer, lfd, name.c_str());
            if (!t) return;
        } else {
            t->Ordner = nullptr;
            Set_LastName(art, nummer, lfd, ZurueckName(t, name).c_str(), t);
        }
        // A new object without an action has no owner and is destroyed here; an existing one still
        // belongs to its old action.
        if (!e) {
            if (neu) Destroy_TeilEinwirkung(t);
            return;
        }
        if (!Platziere(t, e, pos, neu)) return;
        // Looked up only within e, so the number of a folder in another action gives no folder.
        t->Ordner = ordner > 0 ? Find_TeilEinwirkungsGruppe_LfdNr(e, ordner) : nullptr;
        alt.erase(t);
    }

    void Anwenden(const Abschnitt& a) {
        Get_Austausch_Einstellungen().Normfamilie = a.familie;
        // Must run before anything is created or moved, so that alt holds just the old objects,
        // the container among them.
        for (int i = 0; i < Count_Einwirkungen(g); ++i) {
            Einwirkung* e = Get_Einwirkung(g, i);
            alt.insert(e);
            for (int j = 0; j < Count_TeilEinwirkungen(e); ++j) alt.insert(Get_TeilEinwirkung(e, j));
        }
        // Actions.
        for (std::size_t p = 0; p < a.aktionen.size(); ++p) {
            const AktionZeile& z = a.aktionen[p];
            int pos = static_cast<int>(p);
            Einwirkung* e = nullptr;
            for (int i = 0; i < Count_Einwirkungen(g) && !e; ++i) {
                Einwirkung* k = Get_Einwirkung(g, i);
                // Only actions still unmatched qualify, so a second line with the same sequence
                // number creates a new action instead of overwriting the first. The container is
                // never matched by an action line.
                if (!IstBehaelter(k) && k->LfdNr == z.lfd && alt.count(k)) e = k;
            }
            int art = z.klasse != 1 ? 1 : 0;
            if (e) {
                Set_LastName(art, z.nummer, z.lfd, ZurueckName(e, z.name).c_str(), e);
                e->Klasse = z.klasse;
                e->Typ = z.typ;
                int i = IndexOf_Einwirkung(g, e);
                // Folder and load case lines name actions by index, so line p has to end up at
                // index p. With G, Q in the model and only Q in the section, Q swaps to index 0
                // and G moves to 1, where it waits for the sweep.
                if (i != pos && pos < Count_Einwirkungen(g)) Swap_Einwirkungen(g, i, pos);
            } else {
                e = Erzeuge_Einwirkung(art, z.klasse, z.typ, z.nummer, z.lfd, z.name.c_str());
                if (!e) continue;
                if (!Insert_Einwirkung(g, std::min(pos, Count_Einwirkungen(g)), e)) {
                    Destroy_Einwirkung(e);
                    continue;
                }
            }
            alt.erase(e);
            e->Flags &= ~kImperfektionen;
            e->Flags = z.ermuedung ? (e->Flags | kErmuedung) : (e->Flags & ~kErmuedung);
            // Low four bits hold kled and bit 24 the automatic mark; all other bits are cleared.
            // kled 2 with automatisch 1 gives 2 | (1 << 24).
            e->Einstellung = (z.kled & 0xF) | (z.automatisch ? (1 << 24) : 0);
        }
        // Folders are always rebuilt.
        for (int i = 0; i < Count_Einwirkungen(g); ++i) {
            Einwirkung* e = Get_Einwirkung(g, i);
            // Cleared before the folders are destroyed, or the load cases would point to freed
            // folders.
            for (int j = 0; j < Count_TeilEinwirkungen(e); ++j) Get_TeilEinwirkung(e, j)->Ordner = nullptr;
            while (Count_TeilEinwirkungsGruppen(e) > 0)
                Destroy_TeilEinwirkungsGruppe(Remove_TeilEinwirkungsGruppe(e, Count_TeilEinwirkungsGruppen(e) - 1));
        }
        // Parents are linked in a second pass, because a folder may name one whose line comes
        // later.
        std::vector<std::pair<TeilEinwirkungsGruppe*, int>> eltern;
        for (std::size_t p = 0; p < a.ordner.size(); ++p) {
            const OrdnerZeile& z = a.ordner[p];
            int nr = static_cast<int>(p) + 1;
            // A folder line that names no action of the section is dropped and the rest of the
            // section still applies: ending the read here would sweep every load case not yet
            // placed, with the checks' references to them.
            Einwirkung* e = Get_Einwirkung(g, z.aktion);
            if (!e || IstBehaelter(e)) continue;
            TeilEinwirkungsGruppe* o =
                Erzeuge_TeilEinwirkungsGruppe(Artcode_Ordner(z.code), z.ordnertyp, nr, nr, z.name.c_str(), e);
            if (!o) continue;
            if (!Add_TeilEinwirkungsGruppe(e, o)) {
                Destroy_TeilEinwirkungsGruppe(o);
                continue;
            }
            eltern.emplace_back(o, z.eltern);
        }
        for (auto& [o, nr] : eltern)
            o->Eltern = nr > 0 && nr != o->LfdNr ? Find_TeilEinwirkungsGruppe_LfdNr(o->Aktion, nr) : nullptr;
        // A chain of parents that runs into a circle (a damaged section) is cut at the folder that
        // closes it.
        for (auto& [o, nr] : eltern) {
            // The step limit catches a circle that o leads into without being part of it. With
            // three folders A to B, B to C and C to B, the walk from A never meets A again; its
            // fourth step exceeds 3 and A loses its parent. The walk from B then meets B and cuts
            // the circle itself.
            std::size_t schritte = 0;
            for (TeilEinwirkungsGruppe* p = o->Eltern; p; p = p->Eltern)
                if (p == o || ++schritte > eltern.size()) {
                    o->Eltern = nullptr;
                    break;
                }
        }
        // Load cases, placed in the order of their action's run of lines.
        int letzteAktion = -2, pos = 0;
        for (const LastfallZeile& z : a.lastfaelle) {
            int art = Artcode_Lastfall(z.code, z.gruppe);
            if (art < 0) continue;
            Einwirkung* e = Get_Einwirkung(g, z.aktion);
            if (e && IstBehaelter(e)) e = nullptr;
            // The position restarts whenever the action index changes, so the lines of one action
            // must stand together to keep their order.
            if (z.aktion != letzteAktion) pos = 0;
            letzteAktion = z.aktion;
            Lastfall(z.lfd, art, z.nummer, z.name, e, pos, z.ordner);
            if (e) ++pos;
        }
        // Imperfections in their container.
        if (a.mitImperfektionen) {
            Einwirkung* c = nullptr;
            for (int i = 0; i < Count_Einwirkungen(g) && !c; ++i)
                if (IstBehaelter(Get_Einwirkung(g, i))) c = Get_Einwirkung(g, i);
            if (c) {
                Set_LastName(1, kBehaelterNr, kBehaelterNr, "Imperfektionen", c);
            } else if ((c = Erzeuge_Einwirkung(1, 0, 0, kBehaelterNr, kBehaelterNr, "Imperfektionen"))) {
                // If the container cannot be added, c becomes null and the imperfection lines are
                // passed over.
                if (!Add_Einwirkung(g, c)) {
                    Destroy_Einwirkung(c);
                    c = nullptr;
                }
            }
            if (c) {
                // Without this the sweep would remove the container and everything in it, since
                // Fegen also drops the load cases of an unmatched action.
                alt.erase(c);
                c->Klasse = 0;
                c->Typ = 0;
                c->Einstellung = 0;
                c->Flags |= kImperfektionen;
                int p = 0;
                for (const ImperfZeile& z : a.imperfektionen) {
                    // The offset keeps imperfections apart from load cases in LastfallLfd, which
                    // searches all actions: imperfection 3 is looked up and stored as 50003.
                    Lastfall(50000 + z.lfd, 1, 50000 + z.nummer, z.name, c, p, 0);
                    ++p;
                }
            }
        }
        // Has to come last: load cases are moved out of old actions above, and destroying those
        // actions earlier would take the load cases along.
        Fegen();
    }

    // Removes every object that the section did not name, and its check references.
    void Fegen() {
        NachweisGruppe* checks = Get_Globale_NachweisGruppe();
        for (int i = 0; i < Count_Einwirkungen(g); ++i) {
            Einwirkung* e = Get_Einwirkung(g, i);
            // Runs backwards so that a removal does not shift the entries still to be visited.
            for (int j = Count_TeilEinwirkungen(e) - 1; j >= 0; --j) {
                TeilEinwirkung* t = Get_TeilEinwirkung(e, j);
                if (!alt.count(t) && !alt.count(e)) continue;
                // References go while the object still exists, because they are found through its
                // pointer.
                Delete_NachweisGruppe_Referenzen(checks, t);
                Destroy_TeilEinwirkung(Remove_TeilEinwirkung(e, j));
            }
        }
        // Actions follow their load cases, whose own check references are gone by then.
        for (int i = Count_Einwirkungen(g) - 1; i >= 0; --i) {
            Einwirkung* e = Get_Einwirkung(g, i);
            if (!alt.count(e)) continue;
            Delete_NachweisGruppe_Referenzen(checks, e);
            Destroy_Einwirkung(Remove_Einwirkung(g, i));
        }
        // The set now holds pointers to destroyed objects and must not be used again.
        alt.clear();
        Bereinige_EinwirkungsGruppe(g, Get_Austausch_Einstellungen().Bereinigungsflags);
    }
};

}  // namespace

// Replaces all four hooks at once; one left null falls back to the library's constructor, or to no
// report for load pictures.
void Set_EinwKarst_Hooks(const EinwKarst_Hooks& hooks) { Zustand().hooks = hooks; }
TALP_SEAM_NO_CALLER(Lastaustausch, "Set_EinwKarst_Hooks",
                    "no creator is installed: the library creates its own records",
                    [] { return Zustand().hooks.Einwirkung != nullptr; })

Einwirkung* Erzeuge_Einwirkung(int art, int klasse, int typ, int nummer, int lfdnr, const char* name) {
    // An installed hook takes over the creation completely. The reader treats a null result as a
    // failed line and goes on with the next.
    if (auto h = Zustand().hooks.Einwirkung) return h(art, klasse, typ, nummer, lfdnr, name);
    return Create_Einwirkung(art, klasse, typ, nummer, lfdnr, name, 0, nullptr);
}

TeilEinwirkungsGruppe* Erzeuge_TeilEinwirkungsGruppe(int art, int ordnertyp, int nummer, int lfdnr, const char* name,
                                                     Einwirkung* aktion) {
    if (auto h = Zustand().hooks.Ordner) return h(art, ordnertyp, nummer, lfdnr, name, aktion);
    return Create_TeilEinwirkungsGruppe(art, ordnertyp, nummer, lfdnr, name, 0, nullptr, aktion, nullptr);
}

TeilEinwirkung* Erzeuge_TeilEinwirkung(int art, int nummer, int lfdnr, const char* name) {
    if (auto h = Zustand().hooks.Lastfall) return h(art, nummer, lfdnr, name);
    return Create_TeilEinwirkung(art, nummer, lfdnr, name, kLastfallTypcode, nullptr, nullptr, nullptr);
}

void Melde_Lastbild(Lastbild* bild) {
    if (auto h = Zustand().hooks.Lastbild) h(bild);
}

bool Read_KARST_EINWIRKUNGEN(std::FILE* f) {
    if (!f) return false;
    Abschnitt a;
    if (!Lies_Abschnitt(f, &a)) return false;
    EinwirkungsGruppe* g = Get_Lastmodell();
    // Created only after the section was read in full, so a failed read does not leave an empty
    // model behind.
    if (!g) {
        g = Create_EinwirkungsGruppe();
        if (!g) return false;
        Set_Lastmodell(g);
    }
    Abgleich{g, {}}.Anwenden(a);
    EinwKarst_Details& d = Zustand().details;
    // The details replace those of the previous read completely; a group the section did not name
    // becomes empty.
    d.Gruppennamen = a.gruppen;
    d.AktionLetztesFeld.clear();
    for (const AktionZeile& z : a.aktionen) d.AktionLetztesFeld[z.lfd] = z.letztes;
    d.OrdnerLetztesFeld.clear();
    // One entry per folder line, dropped ones included, so entry p belongs to folder number p + 1.
    for (const OrdnerZeile& z : a.ordner) d.OrdnerLetztesFeld.push_back(z.letztes);
    d.Imperf.clear();
    // Keyed by the number as the editor gave it, without the 50000 added in the model.
    for (const ImperfZeile& z : a.imperfektionen) d.Imperf[z.lfd] = z.details;
    return true;
}

// Refers to the live state: the next successful read or a reset changes what the caller sees.
const EinwKarst_Details& Get_EinwKarst_Details() { return Zustand().details; }

// Drops the installed hooks along with the details, so hooks must be set again afterwards.
void Reset_EinwKarst_Zustand() { Zustand() = KarstZustand(); }

TALP_MODULE_RESET(Lastaustausch, "lastaustausch/einwkarst", Reset_EinwKarst_Zustand)
