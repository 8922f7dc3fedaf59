// The load-collective generator: runs through the states of load cases, alternative groups and
// imperfections, rejects what breaks the rule's options, and makes collectives of the rest.
#include "nachweisverw/lkgen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <unordered_map>

#include "dialog/ibusy.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwlisten.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

// A member of an alternative group is either a folder or a load case; Ordner decides whether Index
// is a position in nw.Gruppen or in nw.Lastfaelle.
struct Mitglied {
    bool Ordner;
    int Index;
};

struct Zustand {
    LkGenerierung G;
    // Alternative groups: their members in list order (load cases first, then folders).
    std::vector<std::vector<Mitglied>> Gruppen;
    // Groups are numbered 1..Gruppenzahl and Gruppen is indexed by that number, so it holds
    // Gruppenzahl + 1 entries and entry 0 stays empty.
    int Gruppenzahl = 0;
    // Kept collectives by their element numbers, for the duplicate test of a run.
    std::unordered_map<std::string, std::vector<NW_LASTKOLLEKTIV*>> Bekannt;
    // Handle of the open progress bar; a negative value means that no bar is open.
    int Fortschritt = -1;
    // The status line of a running generation as it stands on the screen (empty: none).
    std::string Status;
    int StatusX = 0, StatusY = 0;
    Zustand();
};

// The state is built at the first call. The accessors G() and Z() both lead here, so every step of
// a run works on the same tables, digits and collectives.
Zustand& Z() {
    static Zustand z;
    return z;
}

LkGenerierung& G() { return Z().G; }

// Gives the nine groupings mode 3 and the names "Gruppierung 1" to "Gruppierung 9". A default
// LkGenerierung has empty names, so this has to follow each fresh construction.
void GruppierungenVorbelegen(LkGenerierung& g) {
    for (int i = 0; i < 9; ++i) {
        g.Gruppierungen[i].Modus = 3;
        g.Gruppierungen[i].Name = "Gruppierung " + std::to_string(i + 1);
    }
}

// Frees from the head until the list is empty; the loop relies on NW_FreeLastkollektiv moving the
// head on.
void SammelFreigeben() {
    LkGenerierung& g = G();
    while (g.Sammelnachweis.ErstesLastkollektiv) NW_FreeLastkollektiv(g.Sammelnachweis.ErstesLastkollektiv);
    g.Sammelnachweis.ErstesLastkollektiv = g.Sammelnachweis.LetztesLastkollektiv = nullptr;
    g.Sammelnachweis.AnzahlLastkollektive = 0;
    // The buckets hold plain pointers to the collectives just freed; a later duplicate test would
    // read freed memory if they stayed.
    Z().Bekannt.clear();
}

// The item arrays follow the sizes of the check editor's lists (new items get the defaults).
void Abgleichen() {
    LkGenerierung& g = G();
    const NW_Laststruktur& nw = NW_Listen();
    const std::size_t nl = nw.Lastfaelle.size(), ni = nw.Imperfektionen.size(), no = nw.Gruppen.size();
    // resize keeps the values already set and only fills up what is new, so modes chosen by the
    // user survive. The later steps index these arrays by list position without a check and depend
    // on the sizes matching. Mode 3 leaves an item free, as the filters test only for 1 and 2.
    g.LfModus.resize(nl, 3);
    g.LfZustand.resize(nl, 1);
    g.LfGruppierung.resize(nl, 0);
    g.ImpModus.resize(ni, 3);
    g.ImpZustand.resize(ni, 1);
    g.ImpGruppierung.resize(ni, 0);
    g.ImpVorzeichen.resize(ni, 1);
    g.OrdZustand.resize(no, 1);
}

// Turns a folder pointer into its list position, or -1 when it is null or does not point into the
// list. The difference is an index only inside the array, hence the range test before it.
int OrdnerIndex(const NW_LASTFALLGRUPPE* o) {
    const NW_Laststruktur& nw = NW_Listen();
    if (!o || nw.Gruppen.empty()) return -1;
    const NW_LASTFALLGRUPPE* a = nw.Gruppen.data();
    if (o < a || o >= a + nw.Gruppen.size()) return -1;
    return static_cast<int>(o - a);
}

// Position of an action in the list, -1 for a load case without an action. The result is compared
// with the leading action's position and used as the row number of Einwirkungstabelle.
int EinwirkungIndex(const NW_EINWIRKUNG* e) {
    const NW_Laststruktur& nw = NW_Listen();
    if (!e || nw.Einwirkungen.empty()) return -1;
    const NW_EINWIRKUNG* a = nw.Einwirkungen.data();
    if (e < a || e >= a + nw.Einwirkungen.size()) return -1;
    return static_cast<int>(e - a);
}

void SetzeMitglied(const Mitglied& m, int wert) {
    if (m.Ordner)
        G().OrdZustand[static_cast<std::size_t>(m.Index)] = wert;
    else
        G().LfZustand[static_cast<std::size_t>(m.Index)] = wert;
}

// Folder marks: a load case below a folder that is a non-acting member of its group takes the
// negated state.
void Ordnermarken() {
    // Expects states that carry no mark yet: a second call on the same states would turn the
    // negative ones positive again. Both callers therefore write 0 or positive states first. State
    // 0 stays 0 when negated.
    LkGenerierung& g = G();
    const NW_Laststruktur& nw = NW_Listen();
    const int n = Z().Gruppenzahl;
    for (std::size_t i = 0; i < nw.Lastfaelle.size(); ++i) {
        int tiefe = 0;
        // Walks up through the parent folders. The depth limit ends the walk even if the parent
        // links form a ring.
        for (const NW_LASTFALLGRUPPE* o = nw.Lastfaelle[i].Ordner; o && tiefe <= static_cast<int>(nw.Gruppen.size());
             o = o->Eltern, ++tiefe) {
            const int k = OrdnerIndex(o);
            if (k < 0) break;
            if (o->Gruppe >= 1 && o->Gruppe <= n && g.OrdZustand[static_cast<std::size_t>(k)] == 0) {
                g.LfZustand[i] = -g.LfZustand[i];
                // One non-acting folder is enough. Going on would negate again at the next one,
                // and two such folders above each other would cancel out.
                break;
            }
        }
    }
}

// Puts load cases, folders and groups into their first state: whatever is in no group acts with
// state 1, and in every group the first member acts and the others get 0. Called for the first
// state and again after each imperfection step, so that all load-case and group states are passed
// for each imperfection state.
void Einrichten() {
    LkGenerierung& g = G();
    Zustand& z = Z();
    const NW_Laststruktur& nw = NW_Listen();
    const int n = z.Gruppenzahl;
    for (std::size_t i = 0; i < nw.Lastfaelle.size(); ++i) {
        const int gr = nw.Lastfaelle[i].Gruppe;
        if (gr < 1 || gr > n) g.LfZustand[i] = 1;
    }
    for (std::size_t i = 0; i < nw.Gruppen.size(); ++i) {
        const int gr = nw.Gruppen[i].Gruppe;
        if (gr < 1 || gr > n) g.OrdZustand[i] = 1;
    }
    for (int gr = 1; gr <= n; ++gr) {
        const auto& m = z.Gruppen[static_cast<std::size_t>(gr)];
        g.GrMitglieder[static_cast<std::size_t>(gr)] = static_cast<int>(m.size());
        // The acting member is counted from 1; 0 marks a group number without members.
        g.GrAktiv[static_cast<std::size_t>(gr)] = m.empty() ? 0 : 1;
        for (std::size_t k = 0; k < m.size(); ++k) SetzeMitglied(m[k], k == 0 ? 1 : 0);
    }
    // Has to come last, since the marks depend on the folder states set just above.
    Ordnermarken();
}

// Members of every alternative group; the number of groups is the largest group number handed
// over, however large it is.
void GruppenAufbauen() {
    Zustand& z = Z();
    LkGenerierung& g = z.G;
    const NW_Laststruktur& nw = NW_Listen();
    int n = nw.MaxGruppe > 0 ? nw.MaxGruppe : 0;
    for (const NW_LASTFALL& l : nw.Lastfaelle) n = std::max(n, l.Gruppe);
    for (const NW_LASTFALLGRUPPE& o : nw.Gruppen) n = std::max(n, o.Gruppe);
    // Numbers may have gaps: with only groups 1 and 4 in use there are five entries, and 2 and 3
    // stay empty and are passed over when counting.
    z.Gruppenzahl = n;
    z.Gruppen.assign(static_cast<std::size_t>(n) + 1, {});
    g.GrMitglieder.assign(static_cast<std::size_t>(n) + 1, 0);
    g.GrAktiv.assign(static_cast<std::size_t>(n) + 1, 0);
    for (std::size_t i = 0; i < nw.Lastfaelle.size(); ++i) {
        const int gr = nw.Lastfaelle[i].Gruppe;
        if (gr >= 1 && gr <= n) z.Gruppen[static_cast<std::size_t>(gr)].push_back({false, static_cast<int>(i)});
    }
    for (std::size_t i = 0; i < nw.Gruppen.size(); ++i) {
        const int gr = nw.Gruppen[i].Gruppe;
        if (gr >= 1 && gr <= n) z.Gruppen[static_cast<std::size_t>(gr)].push_back({true, static_cast<int>(i)});
    }
}

// Products closer than 0.001 are the same; the margin keeps a decimal difference of exactly 0.001
// (1.001 against 1.0) apart despite its binary rounding.
constexpr double kDoppeltToleranz = 0.001 - 1e-9;

const NACHWEISTYP* Typ() { return G().Sammelnachweis.Typ; }

// G is the member here, not the function G(), which would enter Z() again while its static object
// is still being built.
Zustand::Zustand() { GruppierungenVorbelegen(G); }

// Turns a choice number into a single bit, for example 3 into 8; a number outside 0..7 gives 0,
// meaning no bit.
int Bits(int index) { return index >= 0 && index < 8 ? 1 << index : 0; }

}  // namespace

LkGenerierung& Get_LkGenerierung() { return G(); }

void Reset_LkGenerierung_Zustand() {
    // Has to precede the assignment to z.G below, which overwrites the list pointers and would
    // lose the collectives still hanging on them.
    SammelFreigeben();
    Zustand& z = Z();
    if (z.Fortschritt >= 0) Env_ProgressBar_Close(z.Fortschritt);
    z.G = LkGenerierung();
    GruppierungenVorbelegen(z.G);
    z.Gruppen.clear();
    z.Gruppenzahl = 0;
    z.Fortschritt = -1;
    z.Status.clear();
}

// Prepares a run: picks the current check, empties the collection check and takes over the type.
// Without any check in the editor it returns at once and leaves the earlier collectives in place.
void Reset_LkGenerierung() {
    LkGenerierung& g = G();
    NW_NACHWEIS* n = NW_Editor().ErsterNachweis;
    if (!n) return;
    NW_NACHWEIS* akt = n;
    for (int i = 0; i < g.AktNachweis && akt; ++i) akt = akt->next;
    // A position beyond the end of the list falls back to the first check.
    if (!akt) akt = n;
    g.Nachweis = akt;
    // The collection check is set up once; later runs keep the object and only free its
    // collectives and replace its type.
    if (!g.SammelBereit) {
        g.Sammelnachweis = NW_NACHWEIS();
        g.Sammelnachweis.Name = "<automatisch generiert>";
        g.Sammelnachweis.Nummer = 0;
        g.Sammelnachweis.Flags = 1;
        g.SammelBereit = true;
    }
    SammelFreigeben();
    g.Sammelnachweis.Typ = akt->Typ;
    // This flag switches all handling of imperfections: without it they are neither counted
    // through, filtered nor written into collectives.
    g.TypImperfektionen = akt->Typ && akt->Typ->Rechenmodus == 2;
}

void Set_LkGenerierung_Grenzen(int speichern, int maximum, int dritte, int sofort) {
    // The order of the clamps matters, as each uses the value limited before it, giving sofort <=
    // dritte <= maximum. With maximum 50, dritte 2000, sofort 100 and speichern 30, dritte becomes
    // 50, then sofort 50, then speichern 50. A speichern of 0 or less is kept as it is.
    if (dritte > maximum) dritte = maximum;
    if (sofort > dritte) sofort = dritte;
    if (speichern > 0 && speichern < sofort) speichern = sofort;
    LkGenerierung& g = G();
    g.GrenzeSpeichern = speichern;
    g.Maximum = maximum;
    g.GrenzeDritte = dritte;
    g.GrenzeSofort = sofort;
}

// Each pointer may be null when the caller does not need that limit.
void Get_LkGenerierung_Grenzen(int* speichern, int* maximum, int* dritte, int* sofort) {
    const LkGenerierung& g = G();
    if (speichern) *speichern = g.GrenzeSpeichern;
    if (maximum) *maximum = g.Maximum;
    if (dritte) *dritte = g.GrenzeDritte;
    if (sofort) *sofort = g.GrenzeSofort;
}

// Fills the defaults by fixed slot. The filters of a run read the option fields such as
// OhneImperfektionen, not this array.
void Set_LkGenerierung_Vorgaben(int ohne, int mehrere, int vorzeichen, int leitend, int haupt) {
    int* v = G().Vorgaben;
    v[0] = ohne;
    v[1] = mehrere;
    v[2] = vorzeichen;
    v[3] = leitend;
    v[4] = haupt;
}

void Set_LkGenerierung_Arbeitsgrenze(long long kombinationen) { G().Arbeitsgrenze = kombinationen; }

// Rebuilds the three factor tables with one row per list entry in the same order, because rows are
// looked up by list position. New rows have Wirkt 0 and zero factors, so nothing enters a
// collective until they are filled in.
void Init_LkGenerierung_Listen() {
    LkGenerierung& g = G();
    const NW_Laststruktur& nw = NW_Listen();
    auto zeile = [](int nummer, const std::string& label) {
        LkGenFaktorzeile z;
        z.Nummer = nummer;
        z.Label = label.substr(0, 32);
        return z;
    };
    g.Lastfalltabelle.clear();
    g.Einwirkungstabelle.clear();
    g.Imperfektionstabelle.clear();
    // Set again below when the list holds at least one action of kind 99 or 100.
    g.Sonderlast = g.Erdbeben = 0;
    for (const NW_LASTFALL& l : nw.Lastfaelle) g.Lastfalltabelle.push_back(zeile(l.Nummer, l.Bezeichnung));
    for (const NW_EINWIRKUNG& e : nw.Einwirkungen) {
        g.Einwirkungstabelle.push_back(zeile(e.Nummer, e.Bezeichnung));
        if (e.Art == 99) g.Sonderlast = 1;
        if (e.Art == 100) g.Erdbeben = 1;
    }
    for (const NW_IMPERFEKTION& i : nw.Imperfektionen) g.Imperfektionstabelle.push_back(zeile(i.Nummer, i.Bezeichnung));
}

void Init_LkGen_Fenster() {
    LkGenerierung& g = G();
    const NW_Laststruktur& nw = NW_Listen();
    // assign, unlike the resize in Abgleichen, throws away all earlier choices: every item goes
    // back to mode 3, state 1 and no grouping.
    g.LfModus.assign(nw.Lastfaelle.size(), 3);
    g.LfZustand.assign(nw.Lastfaelle.size(), 1);
    g.LfGruppierung.assign(nw.Lastfaelle.size(), 0);
    g.ImpModus.assign(nw.Imperfektionen.size(), 3);
    g.ImpZustand.assign(nw.Imperfektionen.size(), 1);
    g.ImpGruppierung.assign(nw.Imperfektionen.size(), 0);
    g.ImpVorzeichen.assign(nw.Imperfektionen.size(), 1);
    g.OrdZustand.assign(nw.Gruppen.size(), 1);
    for (auto& l : g.Gruppierungslisten) l.clear();
    for (auto& l : g.Fenster) l.clear();
    g.Unzugeordnet.clear();
    for (std::size_t i = 0; i < nw.Lastfaelle.size(); ++i) {
        // Fenster[2] is the window of mode 3, so it has to list every item, matching the modes set
        // above. Since the grouping lists are empty now, every item is unassigned as well.
        g.Fenster[2].push_back({2, static_cast<int>(i)});
        g.Unzugeordnet.push_back({2, static_cast<int>(i)});
    }
    for (std::size_t i = 0; i < nw.Imperfektionen.size(); ++i) {
        g.Fenster[2].push_back({3, static_cast<int>(i)});
        g.Unzugeordnet.push_back({3, static_cast<int>(i)});
    }
    for (Gruppierung& gr : g.Gruppierungen) gr.Modus = 3;
}

// Counts like an odometer. The fastest digits are the load cases (1 favourable, 2 unfavourable),
// then the acting member of each group, then the imperfection signs, then the imperfection states
// (2 means applied). When one kind of digit is used up it goes back to its start and the next kind
// moves on. Two ungrouped load cases pass (1,1), (2,1), (1,2), (2,2).
int Naechster_Lastfallzustand(int erster) {
    LkGenerierung& g = G();
    Zustand& z = Z();
    const NW_Laststruktur& nw = NW_Listen();
    if (erster) {
        // The arrays must have their sizes before anything below writes to them by position.
        Abgleichen();
        GruppenAufbauen();
        for (std::size_t i = 0; i < nw.Imperfektionen.size(); ++i) {
            g.ImpZustand[i] = 1;
            g.ImpVorzeichen[i] = 1;
        }
        Einrichten();
        return 1;
    }
    // Load-case digit.
    const std::size_t nl = nw.Lastfaelle.size();
    for (std::size_t i = 0; i < nl; ++i) {
        // Load cases with 0 or a negative state do not act and are no digits; counting them would
        // yield the same combination several times.
        if (g.LfZustand[i] == 1) {
            for (std::size_t j = 0; j < i; ++j) {
                if (g.LfZustand[j] == 2) g.LfZustand[j] = 1;
            }
            g.LfZustand[i] = 2;
            return 1;
        }
    }
    // All load cases back to 1. This also takes away the folder marks, so that Ordnermarken can
    // set them afresh for the next group state.
    for (std::size_t i = 0; i < nl; ++i) {
        if (g.LfZustand[i] != 0) g.LfZustand[i] = 1;
    }
    // Alternative-group digits.
    for (int gr = 1; gr <= z.Gruppenzahl; ++gr) {
        const auto& m = z.Gruppen[static_cast<std::size_t>(gr)];
        if (m.empty()) continue;
        int& aktiv = g.GrAktiv[static_cast<std::size_t>(gr)];
        // aktiv counts from 1, so m[aktiv - 1] is the acting member and m[aktiv] the next. In a
        // group of three with aktiv 1, m[0] is set to 0, m[1] to 1, and aktiv becomes 2.
        if (aktiv < static_cast<int>(m.size())) {
            SetzeMitglied(m[static_cast<std::size_t>(aktiv - 1)], 0);
            SetzeMitglied(m[static_cast<std::size_t>(aktiv)], 1);
            ++aktiv;
            // Only after both members are switched, since the marks also have to reflect the
            // groups that were set back on the way here.
            Ordnermarken();
            return 1;
        }
        // The group is used up: its first member acts again and the carry goes to the next group.
        // The marks are renewed by whichever later step succeeds, through Ordnermarken or
        // Einrichten.
        for (std::size_t k = 0; k < m.size(); ++k) SetzeMitglied(m[k], k == 0 ? 1 : 0);
        aktiv = 1;
    }
    // Imperfection digits.
    if (!g.TypImperfektionen) return 0;
    const std::size_t ni = nw.Imperfektionen.size();
    // Only applied imperfections have a sign digit. With two of them applied the signs run (+,+),
    // (-,+), (+,-), (-,-). Two imperfections thus give 1 + 2 + 2 + 4 = 9 states with signs and 4
    // without.
    if (g.ImperfektionVorzeichen) {
        for (std::size_t i = 0; i < ni; ++i) {
            if (g.ImpZustand[i] == 2 && g.ImpVorzeichen[i] == 1) {
                for (std::size_t j = 0; j < i; ++j) {
                    if (g.ImpZustand[j] == 2) g.ImpVorzeichen[j] = 1;
                }
                g.ImpVorzeichen[i] = -1;
                Einrichten();
                return 1;
            }
        }
    }
    // The next selection of imperfections starts with all signs positive, otherwise its positive
    // variants would be skipped.
    for (std::size_t i = 0; i < ni; ++i) g.ImpVorzeichen[i] = 1;
    for (std::size_t i = 0; i < ni; ++i) {
        if (g.ImpZustand[i] == 1) {
            // Binary counting over the imperfections: the lower ones go back to not applied when a
            // higher one is switched on.
            for (std::size_t j = 0; j < i; ++j) g.ImpZustand[j] = 1;
            g.ImpZustand[i] = 2;
            Einrichten();
            return 1;
        }
    }
    return 0;
}

// The first member that counts in a list sets the reference state and each further one must equal
// it: states 2, 0, 2 pass because the 0 does not act, while 2, 1 fail. Empty lists pass. For
// imperfections the state is compared, not the sign.
int Pruefe_Gruppierungen(const NW_EINWIRKUNG* leit) {
    const LkGenerierung& g = G();
    const NW_Laststruktur& nw = NW_Listen();
    for (const auto& liste : g.Gruppierungslisten) {
        bool gesetzt = false;
        int referenz = 0;
        for (const LkGenEintrag& e : liste) {
            int s;
            if (e.Art == 2) {
                // An entry whose position is no longer in the list is passed over rather than
                // failing the combination.
                if (e.Index < 0 || static_cast<std::size_t>(e.Index) >= nw.Lastfaelle.size()) continue;
                s = g.LfZustand[static_cast<std::size_t>(e.Index)];
                if (s <= 0) continue;
                const NW_EINWIRKUNG* a = nw.Lastfaelle[static_cast<std::size_t>(e.Index)].Einwirkung;
                // With leit given, load cases of other actions are left out of the comparison
                // unless their action is of kind 1.
                if (leit && a != leit && !(a && a->Art == 1)) continue;
            } else if (e.Art == 3) {
                if (!g.TypImperfektionen || e.Index < 0 ||
                    static_cast<std::size_t>(e.Index) >= nw.Imperfektionen.size()) {
                    continue;
                }
                s = g.ImpZustand[static_cast<std::size_t>(e.Index)];
            } else {
                continue;
            }
            if (!gesetzt) {
                gesetzt = true;
                referenz = s;
            } else if (s != referenz) {
                return 0;
            }
        }
    }
    return 1;
}

// Takes the row of the load case itself for Basis 2, otherwise that of its action. A missing row
// or one with Wirkt 0 gives four zeros, so the product is 0 and the load case stays out. The four
// pointers must not be null.
void Get_LkGen_Faktoren(int lastfall, double* f1, double* f2, double* f3, double* f4) {
    const LkGenerierung& g = G();
    const NW_Laststruktur& nw = NW_Listen();
    const LkGenFaktorzeile* z = nullptr;
    if (lastfall >= 0 && static_cast<std::size_t>(lastfall) < nw.Lastfaelle.size()) {
        if (g.Basis == 2) {
            if (static_cast<std::size_t>(lastfall) < g.Lastfalltabelle.size()) {
                z = &g.Lastfalltabelle[static_cast<std::size_t>(lastfall)];
            }
        } else {
            const int e = EinwirkungIndex(nw.Lastfaelle[static_cast<std::size_t>(lastfall)].Einwirkung);
            if (e >= 0 && static_cast<std::size_t>(e) < g.Einwirkungstabelle.size()) {
                z = &g.Einwirkungstabelle[static_cast<std::size_t>(e)];
            }
        }
    }
    const bool wirkt = z && z->Wirkt;
    *f1 = wirkt ? z->F[0] : 0.0;
    *f2 = wirkt ? z->F[1] : 0.0;
    *f3 = wirkt ? z->F[2] : 0.0;
    *f4 = wirkt ? z->F[3] : 0.0;
}

// Turns the current state into a collective of the collection check. leit has two meanings: for
// rules 0 and 1 it is the list position of the leading action, for rule 2 it is 1 in the secondary
// combinations and 0 in the main ones. Returns null if no collective could be created.
NW_LASTKOLLEKTIV* Erzeuge_Auto_Lastkollektiv(int nummer, int leit) {
    LkGenerierung& g = G();
    const NW_Laststruktur& nw = NW_Listen();
    NW_LASTKOLLEKTIV* k = NW_NeuesLastkollektiv(&g.Sammelnachweis);
    if (!k) return nullptr;
    char name[40];
    std::snprintf(name, sizeof name, "Lastkollektiv Auto #%d", nummer);
    k->Name = name;
    // Pads the name with blanks to a fixed 30 characters. The text before the number has 20, so
    // even a ten-digit number is not cut.
    k->Name.resize(30, ' ');
    k->Nummer = nummer;
    const NACHWEISTYP* t = Typ();
    k->Regel = Bits(g.Regel);
    k->Regel2 = t ? t->StandardRegel : 0;
    k->EineEinwirkung = leit;
    k->EineEinwirkung2 = 0;
    k->Art = Bits(g.Grenzzustand);
    k->Art2 = t ? t->StandardNachweisart : 0;
    k->Kombination = Bits(g.Kombination);
    k->Kombination2 = t ? t->StandardKombination : 0;
    k->GammaWahl = g.Kombination;
    k->GammaWahl2 = 0;
    // Load cases that act: a load case below a non-acting folder member (negative state) does
    // not act and stays out, as in every filter.
    for (std::size_t i = 0; i < nw.Lastfaelle.size(); ++i) {
        const int s = g.LfZustand[i];
        if (s != 1 && s != 2) continue;
        double f[4];
        Get_LkGen_Faktoren(static_cast<int>(i), &f[0], &f[1], &f[2], &f[3]);
        // F[2] is the partial factor of the unfavourable state, F[3] that of the favourable one.
        const double gamma = s == 2 ? f[2] : f[3];
        double psi = 1.0;
        // F[0] applies to the leading action, F[1] to the others; under any other rule psi stays
        // 1. With factors 1.0, 0.7, 1.5 and 0, an unfavourable load case gets 1.0 * 1.5 = 1.5 when
        // leading and 0.7 * 1.5 = 1.05 otherwise; the favourable one gets 0 and no row.
        if (g.Regel == 0 || g.Regel == 1)
            psi = EinwirkungIndex(nw.Lastfaelle[i].Einwirkung) == leit ? f[0] : f[1];
        else if (g.Regel == 2)
            psi = leit == 1 ? f[0] : f[1];
        const double produkt = psi * gamma;
        // Rows without effect are dropped, so different states can lead to the same or to an empty
        // collective, which Pruefe_Lastkollektiv_Doppelt then removes.
        if (produkt != 0.0) k->Zeilen.push_back({nw.Lastfaelle[i].Nummer, 0, psi, gamma, produkt});
    }
    if (g.TypImperfektionen) {
        for (std::size_t i = 0; i < nw.Imperfektionen.size(); ++i) {
            if (g.ImpZustand[i] != 2) continue;
            if (i >= g.Imperfektionstabelle.size() || !g.Imperfektionstabelle[i].Wirkt) continue;
            const double gamma = g.Imperfektionstabelle[i].F[2] * g.ImpVorzeichen[i];
            // Imperfections are stored under their negated number to tell them from load cases;
            // HatArt relies on this. Number 3 with factor 1.0 and negative sign becomes row -3
            // with factor -1.0.
            k->Zeilen.push_back({-nw.Imperfektionen[i].Nummer, 0, 1.0, gamma, gamma});
        }
    }
    k->Zeilen.shrink_to_fit();
    ++g.Sammelnachweis.AnzahlLastkollektive;
    return k;
}

// Looks at the last collective of the list, so it has to be called right after
// Erzeuge_Auto_Lastkollektiv and before another one is added.
int Pruefe_Lastkollektiv_Doppelt() {
    LkGenerierung& g = G();
    NW_LASTKOLLEKTIV* k = g.Sammelnachweis.LetztesLastkollektiv;
    if (!k) return 0;
    if (k->Zeilen.empty()) {
        NW_FreeLastkollektiv(k);
        return 0;
    }
    // Collectives with the same element numbers share a bucket; only those are compared.
    std::string schluessel;
    schluessel.reserve(k->Zeilen.size() * sizeof(int));
    // The key is the raw bytes of the row numbers in row order. Rows are written in list order, so
    // the same elements give the same key within a run.
    for (const NW_LkZeile& z : k->Zeilen) schluessel.append(reinterpret_cast<const char*>(&z.Lastfall), sizeof(int));
    auto& eimer = Z().Bekannt[schluessel];
    for (const NW_LASTKOLLEKTIV* alt : eimer) {
        bool gleich = true;
        for (std::size_t i = 0; i < k->Zeilen.size() && gleich; ++i) {
            // Equal keys mean equal row counts, so the index is valid for both. Only the products
            // are compared: 0.9 * 1.5 and 1.0 * 1.35 count as the same.
            gleich = std::fabs(alt->Zeilen[i].Faktor - k->Zeilen[i].Faktor) < kDoppeltToleranz;
        }
        if (gleich) {
            NW_FreeLastkollektiv(k);
            return 0;
        }
    }
    eimer.push_back(k);
    if (Z().Fortschritt >= 0 && g.Maximum > 0) {
        // The bar shows the number of collectives against the maximum, not how much of the
        // enumeration is done.
        Env_ProgressBar_Set(Z().Fortschritt,
                            static_cast<double>(g.Sammelnachweis.AnzahlLastkollektive - 1) / g.Maximum);
    }
    return 1;
}

namespace {

// Filters of the current combination.  leit: the leading action of rules 0 and 1; aktion: the
// action of the secondary combinations of rule 2 (none for the main combinations).
bool Passt(const NW_EINWIRKUNG* leit, const NW_EINWIRKUNG* aktion, bool nebenkombination) {
    const LkGenerierung& g = G();
    const NW_Laststruktur& nw = NW_Listen();
    if (g.TypImperfektionen) {
        int angesetzt = 0;
        for (std::size_t i = 0; i < nw.Imperfektionen.size(); ++i) {
            // An imperfection whose factor row is switched off counts as not applied, since it
            // would add no row to the collective.
            if (g.ImpZustand[i] == 2 && i < g.Imperfektionstabelle.size() && g.Imperfektionstabelle[i].Wirkt)
                ++angesetzt;
        }
        if (angesetzt == 0 && !g.OhneImperfektionen) return false;
        if (angesetzt >= 2 && !g.MehrereImperfektionen) return false;
    }
    for (std::size_t i = 0; i < nw.Lastfaelle.size(); ++i) {
        const int s = g.LfZustand[i], m = g.LfModus[i];
        // Modes 1 and 2 force that state, mode 3 leaves it open. Load cases that do not act are
        // exempt, otherwise a forced member of a group would block every state in which another
        // member acts.
        if (s > 0 && (m == 1 || m == 2) && s != m) return false;
    }
    if (g.TypImperfektionen) {
        for (std::size_t i = 0; i < nw.Imperfektionen.size(); ++i) {
            const int m = g.ImpModus[i];
            if ((m == 1 || m == 2) && g.ImpZustand[i] != m) return false;
        }
    }
    // Only secondary combinations narrow the grouping test to their action; elsewhere null makes
    // all acting members count.
    if (!Pruefe_Gruppierungen(nebenkombination ? aktion : nullptr)) return false;
    // At least one load case of the leading action must be unfavourable; a single one is enough.
    if ((g.Regel == 0 || g.Regel == 1) && g.LeitendUnguenstig) {
        bool unguenstig = false;
        for (std::size_t i = 0; i < nw.Lastfaelle.size() && !unguenstig; ++i) {
            unguenstig = g.LfZustand[i] == 2 && nw.Lastfaelle[i].Einwirkung == leit;
        }
        if (!unguenstig) return false;
    }
    if (nebenkombination) {
        for (std::size_t i = 0; i < nw.Lastfaelle.size(); ++i) {
            const NW_EINWIRKUNG* a = nw.Lastfaelle[i].Einwirkung;
            // In a secondary combination only its own action may act unfavourably, apart from load
            // cases without an action and actions of kind 1 or below. Favourable load cases of
            // other actions do not reject it.
            if (g.LfZustand[i] == 2 && a && a != aktion && a->Art > 1) return false;
        }
    }
    return true;
}

// Escape polled only where a user watches the run (progress display); in a batch run no key
// can come.
bool EscGedrueckt() {
    if (!NW_Verwaltung().Fortschrittsanzeige) return false;
    if (hitkey() == -1) return false;
    return getkey() == 27;
}

// The status line of a watched run, 4 pixels above the status line position (above the centred
// bar when there is none): the old text drawn over in the desktop's background, the new one in
// black.  An empty text only erases.
void StatusZeile(const std::string& text) {
    Zustand& z = Z();
    if (z.Status.empty() && text.empty()) return;
    const LkGenerierung& g = G();
    const int fg = pxQFgc();
    Pop_RFont(4098);
    if (!z.Status.empty()) {
        pxFgc(GetGSUColor(-1));
        // The old text is drawn over at the position stored with it, so it is hit even if StatusX
        // or StatusY has changed since.
        pxText(z.StatusX, z.StatusY, z.Status.c_str());
    }
    z.StatusX = g.StatusX >= 0 ? g.StatusX : NPIXEL_X / 2 - 100;
    z.StatusY = (g.StatusX >= 0 ? g.StatusY : NPIXEL_Y / 2 - 4) - 4;
    z.Status = text;
    if (!text.empty()) {
        pxFgc(BLACK_CI);
        pxText(z.StatusX, z.StatusY, text.c_str());
    }
    Push_RFont();
    pxFgc(fg);
    pxFlsh();
}

constexpr long long kMillion = 1000000;
constexpr long long kMaxMillionen = 2000000000;

// Every million combinations the status line says how far the run got; beyond two thousand
// million millions the run ends (as at the work limit).
bool Millionen(int anzahl) {
    LkGenerierung& g = G();
    // Called after each increment, so the first line appears at 1000000 combinations. With the
    // default work limit of 1000000000 a run shows at most 1000 such lines.
    if (g.Kombinationen % kMillion != 0) return true;
    const long long millionen = g.Kombinationen / kMillion;
    if (millionen > kMaxMillionen) {
        g.Ende = LkGenEnde::Arbeitsgrenze;
        return false;
    }
    if (NW_Verwaltung().Fortschrittsanzeige) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "%lld Millionen Fälle untersucht / %d Kollektive gefunden / abbrechen mit [Esc]", millionen,
                      anzahl);
        StatusZeile(text);
    }
    return true;
}

// One whole enumeration; false when the run has to end.
bool Durchlauf(const NW_EINWIRKUNG* leit, const NW_EINWIRKUNG* aktion, bool neben, int leitWert, int* anzahl) {
    LkGenerierung& g = G();
    for (int weiter = Naechster_Lastfallzustand(1); weiter; weiter = Naechster_Lastfallzustand(0)) {
        // The counter runs on over all passes of a run, so the limit applies to their sum. The
        // limit itself is still examined; the combination after it ends the run.
        if (++g.Kombinationen > g.Arbeitsgrenze) {
            g.Ende = LkGenEnde::Arbeitsgrenze;
            return false;
        }
        if (!Millionen(*anzahl)) return false;
        // The keyboard is asked only once every 1024 combinations to keep the loop fast.
        if ((g.Kombinationen & 1023) == 0 && EscGedrueckt()) {
            g.Ende = LkGenEnde::Abbruch;
            return false;
        }
        if (!Passt(leit, aktion, neben)) continue;
        // The number is one above the kept collectives. If the new one is dropped as empty or
        // duplicate, the next one takes the same number, so the numbers have no gaps.
        if (!Erzeuge_Auto_Lastkollektiv(*anzahl + 1, leitWert)) {
            g.Ende = LkGenEnde::Speicherfehler;
            return false;
        }
        if (Pruefe_Lastkollektiv_Doppelt()) ++*anzahl;
        // Exactly Maximum collectives still count as complete. With 3000 the run stops at the
        // 3001st, and a result above the maximum tells the caller that there were too many.
        if (*anzahl > g.Maximum) {
            g.Ende = LkGenEnde::Maximum;
            return false;
        }
    }
    return true;
}

// The runs of rules 0 and 1: every leading candidate in turn (every action when there is none).
bool Leitlaeufe(int* anzahl) {
    const NW_Laststruktur& nw = NW_Listen();
    bool kandidat = false;
    // A candidate is a selected action that is not of kind 1. If there is one, only candidates
    // lead; if there is none, each action of the list leads in turn, those of kind 1 included.
    for (const NW_EINWIRKUNG& e : nw.Einwirkungen) kandidat = kandidat || (e.Ausgewaehlt && e.Art != 1);
    for (std::size_t i = 0; i < nw.Einwirkungen.size(); ++i) {
        const NW_EINWIRKUNG& e = nw.Einwirkungen[i];
        if (kandidat && !(e.Ausgewaehlt && e.Art != 1)) continue;
        if (!Durchlauf(&e, nullptr, false, static_cast<int>(i), anzahl)) return false;
    }
    return true;
}

// The runs of the current rule; false when the run has to end.
bool Regellaeufe(int* anzahl) {
    const LkGenerierung& g = G();
    const NW_Laststruktur& nw = NW_Listen();
    if (g.Regel == 0 || g.Regel == 1) return Leitlaeufe(anzahl);
    if (g.Regel != 2) return Durchlauf(nullptr, nullptr, false, 0, anzahl);
    if (g.Hauptkombinationen && !Durchlauf(nullptr, nullptr, false, 0, anzahl)) return false;
    for (std::size_t i = 0; i < nw.Einwirkungen.size(); ++i) {
        if (nw.Einwirkungen[i].Ausgewaehlt && !Durchlauf(nullptr, &nw.Einwirkungen[i], true, 1, anzahl)) return false;
    }
    return true;
}

// The accidental actions (kind 99) whose load cases take part in the collectives: a load case of
// the action with an acting factor row whose partial factors are not both 0.
std::vector<int> Sonderlasten() {
    const NW_Laststruktur& nw = NW_Listen();
    std::vector<int> v;
    for (std::size_t i = 0; i < nw.Lastfaelle.size(); ++i) {
        const int e = EinwirkungIndex(nw.Lastfaelle[i].Einwirkung);
        if (e < 0 || nw.Einwirkungen[static_cast<std::size_t>(e)].Art != 99) continue;
        double f[4];
        Get_LkGen_Faktoren(static_cast<int>(i), &f[0], &f[1], &f[2], &f[3]);
        if ((f[0] == 0.0 && f[1] == 0.0) || (f[2] == 0.0 && f[3] == 0.0)) continue;
        // An action with several load cases is entered once, as Laeufe makes one run per entry.
        if (std::find(v.begin(), v.end(), e) == v.end()) v.push_back(e);
    }
    return v;
}

// The factor rows of accidental action e switched off, so that its load cases enter no collective.
void SonderlastAus(int e) {
    LkGenerierung& g = G();
    const NW_Laststruktur& nw = NW_Listen();
    // Switches off rows in the same table that Get_LkGen_Faktoren reads for this Basis; the other
    // table would have no effect.
    if (g.Basis == 2) {
        for (std::size_t i = 0; i < nw.Lastfaelle.size() && i < g.Lastfalltabelle.size(); ++i) {
            if (EinwirkungIndex(nw.Lastfaelle[i].Einwirkung) == e) g.Lastfalltabelle[i].Wirkt = 0;
        }
    } else if (e >= 0 && static_cast<std::size_t>(e) < g.Einwirkungstabelle.size()) {
        g.Einwirkungstabelle[static_cast<std::size_t>(e)].Wirkt = 0;
    }
}

// The runs of the rule once per accidental action when several take part: an accidental
// combination holds one accidental action (DIN 1055-100 eq. (15), the accidental combination of
// DIN 18800-1, LF 3 of DIN 1054), never two at once, which would add two impacts from different
// sides, or let two opposite ones cancel.  The load cases of one accidental action still act
// together.
bool Laeufe(bool (*lauf)(int*), int* anzahl) {
    const std::vector<int> sonder = Sonderlasten();
    if (sonder.size() < 2) return lauf(anzahl);
    LkGenerierung& g = G();
    const std::vector<LkGenFaktorzeile> lastfaelle = g.Lastfalltabelle;
    const std::vector<LkGenFaktorzeile> einwirkungen = g.Einwirkungstabelle;
    bool weiter = true;
    for (std::size_t j = 0; weiter && j < sonder.size(); ++j) {
        for (std::size_t k = 0; k < sonder.size(); ++k) {
            if (k != j) SonderlastAus(sonder[k]);
        }
        weiter = lauf(anzahl);
        // Restored before the loop looks at weiter, so the user's factor tables come back even
        // when a run ends early.
        g.Lastfalltabelle = lastfaelle;
        g.Einwirkungstabelle = einwirkungen;
    }
    return weiter;
}

}  // namespace

// Does the passes of rules 0 and 1 alone. It resets neither the collectives nor the combination
// counter nor Ende, so the caller has to prepare these, for example with Reset_LkGenerierung.
void Generiere_Lastkollektive_Leiteinwirkung() {
    int anzahl = 0;
    Laeufe(Leitlaeufe, &anzahl);
    G().Ergebnis = anzahl;
}

// Runs the whole generation and leaves the collectives in Sammelnachweis, their number in Ergebnis
// and the reason for stopping in Ende. Without a check it sets only Ende; the earlier result
// stays.
void Generiere_Lastkollektive() {
    LkGenerierung& g = G();
    if (!NW_Editor().ErsterNachweis) {
        g.Ende = LkGenEnde::KeinNachweis;
        return;
    }
    Reset_LkGenerierung();
    Abgleichen();
    const NW_Laststruktur& nw = NW_Listen();
    const int merkOhne = g.OhneImperfektionen;
    // With an empty imperfection list none can be applied, and Passt would reject every
    // combination if the option were off. It is therefore switched on for the run and the user's
    // value put back afterwards.
    if (nw.Imperfektionen.empty()) g.OhneImperfektionen = 1;
    g.Kombinationen = 0;
    // Preset for a full run; the passes overwrite it only when they stop early.
    g.Ende = LkGenEnde::Vollstaendig;
    Zustand& z = Z();
    if (NW_Verwaltung().Fortschrittsanzeige) {
        z.Fortschritt = g.StatusX >= 0 ? Env_ProgressBar_Open(g.StatusX, g.StatusY, 477, 0)
                                       : Env_ProgressBar_Open(NPIXEL_X / 2 - 100, NPIXEL_Y / 2 - 4, 200, 1);
    }
    setMouseCursor(6);
    int anzahl = 0;
    Laeufe(Regellaeufe, &anzahl);
    g.Ergebnis = anzahl;
    setMouseCursor(0);
    StatusZeile("");
    // A run cut off by the work limit has not seen every combination: it counts as too many.
    if (g.Ende == LkGenEnde::Arbeitsgrenze) g.Ergebnis = g.Maximum + 1;
    g.OhneImperfektionen = merkOhne;
    // The collectives stay after the run and may be freed one by one later, so no pointers to them
    // are kept here.
    z.Bekannt.clear();
    if (z.Fortschritt >= 0) {
        Env_ProgressBar_Close(z.Fortschritt);
        z.Fortschritt = -1;
    }
}

namespace {

// Returns 1 if a row's load case belongs to an action of the given kind. Imperfection rows have
// negative numbers and are passed over; numbers not found in the list and a null collective give
// 0.
int HatArt(const NW_LASTKOLLEKTIV* k, int art) {
    if (!k) return 0;
    for (const NW_LkZeile& z : k->Zeilen) {
        if (z.Lastfall <= 0) continue;
        const NW_LASTFALL* l = NW_FindLastfall(z.Lastfall);
        if (l && l->Einwirkung && l->Einwirkung->Art == art) return 1;
    }
    return 0;
}

}  // namespace

int Has_Lastkollektiv_Sonderlast(const NW_LASTKOLLEKTIV* k) { return HatArt(k, 99); }
int Has_Lastkollektiv_Erdbebenlast(const NW_LASTKOLLEKTIV* k) { return HatArt(k, 100); }

TALP_MODULE_RESET(Nachweisverw, "nachweisverw/lkgen", Reset_LkGenerierung_Zustand)
