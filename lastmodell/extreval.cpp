// The superposition logic of the extreme-value engine: extremisation rules with leading actions,
// alternatives and sub-rules, load collectives, load-collective groups and the extremes of a check.
#include "lastmodell/extreval.h"

#include <algorithm>
#include <new>

namespace {

// Lets a unique_ptr release an origin table through Destroy_Extr_Result_Info, so the early returns
// on failure further down need no cleanup code of their own.
struct InfoWeg {
    void operator()(Extr_Result_Info* t) const { Destroy_Extr_Result_Info(t); }
};
using InfoPtr = std::unique_ptr<Extr_Result_Info, InfoWeg>;

// The 27 codes 30 to 56 each name one group of mutually exclusive load cases. The array
// gruppen[27] in Calc_ExtremierungResults_Dom_Grp is indexed by code - 30 and has to grow with
// this range.
bool IstAlternative(int c) { return c >= 30 && c <= 56; }

// Allocates zeroed values and turns a failed allocation into false, which the callers pass on as
// answer 0. At least one element is allocated even for zero rows, because a non-null values
// pointer is what marks a result as ready.
bool Zuteilen(std::vector<double>* speicher, double** werte, std::size_t anzahl) {
    try {
        speicher->assign(std::max<std::size_t>(anzahl, 1), 0.0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    *werte = speicher->data();
    return true;
}

// Gives an extreme-value result its values on first use.
bool ExtrBereit(Extr_Result_Block* b, std::vector<double>* speicher) {
    // Storage that is already there, be it the caller's or from an earlier use, keeps its layout.
    // Its old contents stay too, so only the flag of the context tells whether the values count.
    if (b->values) return true;
    const int n = b->components > 0 ? b->components : 0;
    // A row holds an n by n block for the minima followed by one of the same size for the maxima.
    // With n = 3 the stride is 18 and the maxima start at offset 9.
    b->stride = 2 * n * n;
    b->minOffset = 0;
    b->maxOffset = n * n;
    const std::size_t rows = b->rows > 0 ? static_cast<std::size_t>(b->rows) : 0;
    return Zuteilen(speicher, &b->values, rows * static_cast<std::size_t>(b->stride));
}

// Counterpart of ExtrBereit for linear results. A stride larger than the component count is kept,
// which the group evaluation uses to lay several collectives side by side in one row.
bool LinBereit(Lin_Result_Block* b, std::vector<double>* speicher) {
    if (b->values) return true;
    if (b->stride < b->components) b->stride = b->components;
    const std::size_t rows = b->rows > 0 ? static_cast<std::size_t>(b->rows) : 0;
    return Zuteilen(speicher, &b->values, rows * static_cast<std::size_t>(b->stride > 0 ? b->stride : 0));
}

// Number of components to transfer: the smaller of both widths, or the full target width when the
// source gives no count. Target 3 with source 2 gives 2, target 3 with source 0 gives 3.
int Spalten(int ziel, int quelle) { return quelle > 0 ? std::min(ziel, quelle) : ziel; }

// Finds the action behind an element: the object itself for kind 1, the owning action of the load
// case for kind 2. The result is null for an element without object or of another kind, so callers
// have to check it.
Einwirkung* AktionVon(const ExtremierungsElement* el) {
    if (!el || !el->Objekt) return nullptr;
    if (el->Art == 1) return static_cast<Einwirkung*>(el->Objekt);
    if (el->Art == 2) return static_cast<TeilEinwirkung*>(el->Objekt)->Aktion;
    return nullptr;
}

// A second accumulator of a rule evaluation: same hooks, own values and origin table.
struct LokalerKontext {
    Extremierung_Kontext k;
    InfoPtr info;
    bool ok = true;

    // Copies hooks and dimensions but neither values nor flag, so the storage appears only with
    // the first element evaluated into it. An origin table is created only if the model context
    // keeps origins; if that fails, ok is false and the caller has to give up.
    explicit LokalerKontext(const Extremierung_Kontext& vorbild) {
        k.lastfall = vorbild.lastfall;
        k.einwirkung = vorbild.einwirkung;
        k.daten = vorbild.daten;
        k.result.rows = vorbild.result.rows;
        k.result.components = vorbild.result.components;
        if (vorbild.origins) {
            info.reset(Create_Extr_Result_Info(vorbild.result.rows, vorbild.result.components, 0));
            ok = info != nullptr;
            k.origins = info.get();
        }
    }
};

// Add superposes two results, Alt keeps the envelope of both. For the ranges 1..2 and 3..5 Add
// gives 4..7 and Alt gives 1..5.
enum class Zusammen { Add, Alt };

// Merges a local accumulator into the caller's result with factors (1, 1).
void Einmischen(Extremierung_Kontext* ziel, Extremierung_Kontext* lokal, Zusammen art) {
    const int n = std::min(ziel->result.components, lokal->result.components);
    const bool inf = ziel->origins && lokal->origins;
    if (art == Zusammen::Add) {
        if (inf)
            Extr_Add_Extr_Inf(&lokal->result, 0, n, &ziel->result, 0, 0, 1, 1, lokal->origins, ziel->origins);
        else
            Extr_Add_Extr(&lokal->result, 0, n, &ziel->result, 0, 0, 1, 1);
    } else {
        if (inf)
            Extr_Alt_Extr_Inf(&lokal->result, 0, n, &ziel->result, 0, 0, 1, 1, lokal->origins, ziel->origins);
        else
            Extr_Alt_Extr(&lokal->result, 0, n, &ziel->result, 0, 0, 1, 1);
    }
}

// Empties a context by its flag and origins only; the numbers stay in place. That is enough
// because the first contribution after it goes through an Init or Copy call, which overwrites.
// Code that reads a result has to look at the flag first.
void Leeren(Extremierung_Kontext* k) {
    k->flag = 0;
    Reset_Extr_Result_Info(k->origins);
}

// The caller's result takes the first contribution; later ones go into the local accumulator and
// are merged after each contribution.
struct Ziel {
    Extremierung_Kontext* aussen;
    LokalerKontext* lokal;
    Extremierung_Kontext* aktuell;

    // After a contribution: switch to the local accumulator, or merge it.
    void Nachher(Zusammen art) {
        // An evaluation that contributed nothing must not be merged, as the accumulator may still
        // hold the numbers of an earlier one. After a merge the local flag stays set, so the next
        // evaluation has to start by clearing the accumulator.
        if (!aktuell->flag) return;
        if (aktuell == aussen) {
            aktuell = &lokal->k;
        } else {
            Einmischen(aussen, &lokal->k, art);
        }
    }
};

}  // namespace

// Adds one rule element to the accumulator k. A load case counts only if it lies directly in
// ordner and its code fits: a negative code selects everything outside the alternative groups, 30
// to 56 selects that one group. The answer 0 means failure; an element that adds nothing still
// answers 1, and k->flag tells whether there are values.
int _Calc_ExtremierungsElementResults(const ExtremierungsElement* el, Extremierung_Kontext* k, const Einwirkung* leit,
                                      int code, const TeilEinwirkungsGruppe* ordner) {
    if (!el || !k) return 0;
    if (!k->result.values) {
        if (!ExtrBereit(&k->result, &k->speicher)) return 0;
        Leeren(k);
    }
    if (!el->Objekt) return 1;
    const int n = k->result.components;
    if (el->Art == 1) {
        auto* e = static_cast<Einwirkung*>(el->Objekt);
        if (k->einwirkung) {
            // The action's ready-made extremes hold all its load cases, whatever folder they lie
            // in: they are taken once, at the top level and in the pass over the load cases
            // without alternative group, not again at every folder level the rule walks.
            if (ordner || code >= 0) return 1;
            Extr_Result_Block v;
            // A hook that has no extremes for this action is no error; the action just adds
            // nothing.
            if (!k->einwirkung(e, k->daten, &v)) return 1;
            const double psi = e == leit ? el->PsiLead : el->Psi;
            const int m = Spalten(n, v.components);
            if (!k->flag) {
                Extr_Init_Extr(&v, 0, m, &k->result, 0, 0, psi * el->GammaSup, psi * el->GammaInf);
                k->flag = 1;
            } else {
                Extr_Add_Extr(&v, 0, m, &k->result, 0, 0, psi * el->GammaSup, psi * el->GammaInf);
            }
            return 1;
        }
        if (!k->lastfall) return 1;
        // Without ready-made extremes the action is broken down into its load cases. Each gets a
        // copy of the element, so it inherits the factors, and the recursive call does the
        // filtering by folder and code.
        for (int i = 0; i < Count_TeilEinwirkungen(e); ++i) {
            ExtremierungsElement lf = *el;
            lf.Art = 2;
            lf.Objekt = Get_TeilEinwirkung(e, i);
            if (!_Calc_ExtremierungsElementResults(&lf, k, leit, code, ordner)) return 0;
        }
        return 1;
    }
    if (el->Art != 2) return 1;
    auto* t = static_cast<TeilEinwirkung*>(el->Objekt);
    if (t->Ordner != ordner) return 1;
    const int c = Ueberlagerung_TeilEinwirkung_Nachweis(t, el);
    // A load case with code 31 passes only when code is 31, one with code 0 only in the pass with
    // code -1. Each load case is thus taken in a single pass and not counted twice.
    if (!(c == code || (code < 0 && !IstAlternative(c)))) return 1;
    // A load case of code 0 with a sub-action is replaced by that sub-action; its own values are
    // not fetched.
    if (c == 0 && t->Unteraktion) {
        ExtremierungsElement unter = *el;
        unter.Art = 1;
        unter.Objekt = t->Unteraktion;
        const Einwirkung_Wert_Hook hook = k->einwirkung;
        // With the hook switched off the sub-action is evaluated load case by load case instead of
        // from ready-made extremes. The hook has to be put back on failure as well, since k
        // belongs to the caller.
        k->einwirkung = nullptr;
        // The sub-action's load cases are sections of this load case: while its action leads, they
        // lead with it (leading combination factor), so the sub-action stands in for the leader.
        const Einwirkung* unterLeit = (leit && t->Aktion == leit) ? t->Unteraktion : leit;
        // The sub-action's load cases stand outside the folders of the load case's action.
        const int ok = _Calc_ExtremierungsElementResults(&unter, k, unterLeit, code, nullptr);
        k->einwirkung = hook;
        return ok;
    }
    if (!k->lastfall) return 1;
    Lin_Result_Block v;
    if (!k->lastfall(t, k->daten, &v)) return 1;
    // The first test matters in runs without a leader: there leit is null, and a load case without
    // action would otherwise compare equal to it and get PsiLead.
    const bool leitend = t->Aktion && t->Aktion == leit;
    const double psi = leitend ? el->PsiLead : el->Psi;
    // The two factors are the bounds for unfavourable and favourable action. With psi 0.7,
    // GammaSup 1.5 and GammaInf 0 they are 1.05 and 0.
    const double f1 = psi * el->GammaSup;
    const double f2 = psi * el->GammaInf;
    const int m = Spalten(n, v.components);
    if (k->origins) {
        // The records keep gamma and psi apart, in the order of f1 and f2, so the origin can be
        // shown factor by factor. The first one also marks whether the load case was leading.
        const Extr_Origin_Record r1{leitend ? 0x2003 : 0x2001, static_cast<float>(el->GammaSup),
                                    static_cast<float>(psi), t};
        const Extr_Origin_Record r2{0x2000, static_cast<float>(el->GammaInf), static_cast<float>(psi), t};
        if (!k->flag)
            Lin_Init_Extr_Inf(&v, 0, m, &k->result, 0, 0, f1, f2, &r1, &r2, k->origins);
        else if (IstAlternative(c))
            Lin_Alt_Extr_Inf(&v, 0, m, &k->result, 0, 0, f1, f2, &r1, &r2, k->origins);
        else
            Lin_Add_Extr_Inf(&v, 0, m, &k->result, 0, 0, f1, f2, &r1, &r2, k->origins);
    } else {
        // The first contribution overwrites whatever the storage held. After that, members of an
        // alternative group compete with each other while other load cases add up. A group
        // therefore needs an accumulator of its own: mixed with permanent loads, its members would
        // compete with them instead of being added.
        if (!k->flag)
            Lin_Init_Extr(&v, 0, m, &k->result, 0, 0, f1, f2);
        else if (IstAlternative(c))
            Lin_Alt_Extr(&v, 0, m, &k->result, 0, 0, f1, f2);
        else
            Lin_Add_Extr(&v, 0, m, &k->result, 0, 0, f1, f2);
    }
    k->flag = 1;
    return 1;
}

namespace {

// Decides whether an element takes part in a run. If the rule has bit 0x10000 and an action leads,
// only elements of that action and of actions with Flagwort 0 remain, so other actions with a
// nonzero Flagwort are left out. Runs without a leader take every element.
bool NimmtTeil(const Extremierung* r, const ExtremierungsElement* el, const Einwirkung* leit) {
    if (!leit || !(r->Flagwort & 0x10000)) return true;
    const Einwirkung* a = AktionVon(el);
    return a && (a == leit || a->Flagwort == 0);
}

}  // namespace

// Evaluates one folder for one leading action in two stages: first the sum of all load cases
// outside alternative groups, then the envelope of each group, added to that sum. A load of 1 plus
// the alternatives 3 and 5, all factors 1, gives a minimum of 4 and a maximum of 6.
int Calc_ExtremierungResults_Dom_Grp(const Extremierung* r, Extremierung_Kontext* k, const Einwirkung* leit,
                                     const TeilEinwirkungsGruppe* ordner) {
    if (!r || !k) return 0;
    Leeren(k);
    const int anzahl = Count_ExtremierungsElemente(r);
    if (anzahl <= 0) return 1;
    bool gruppen[27] = {};
    bool eine = false;
    // Notes the groups that occur so that the second stage skips unused codes. The folder is not
    // checked here; a group lying wholly in another folder costs one empty pass, which Nachher
    // ignores.
    auto zaehle = [&](int c) {
        if (IstAlternative(c)) gruppen[c - 30] = eine = true;
    };
    for (int i = 0; i < anzahl; ++i) {
        const ExtremierungsElement* el = Get_ExtremierungsElement(r, i);
        if (!el || !NimmtTeil(r, el, leit)) continue;
        if (!_Calc_ExtremierungsElementResults(el, k, leit, -1, ordner)) return 0;
        if (!el->Objekt) continue;
        // Actions delivered by the action hook are left out: their extremes are complete after the
        // first stage, so their load cases must not start group passes.
        if (el->Art == 1 && !k->einwirkung && k->lastfall) {
            const auto* e = static_cast<const Einwirkung*>(el->Objekt);
            for (int j = 0; j < Count_TeilEinwirkungen(e); ++j)
                zaehle(Ueberlagerung_TeilEinwirkung_Nachweis(Get_TeilEinwirkung(e, j), el));
        } else if (el->Art == 2 && k->lastfall) {
            zaehle(Ueberlagerung_TeilEinwirkung_Nachweis(static_cast<const TeilEinwirkung*>(el->Objekt), el));
        }
    }
    if (!eine) return 1;
    LokalerKontext lokal(*k);
    if (!lokal.ok) return 0;
    // If the first stage gave nothing, the first group can go straight into k. Otherwise k already
    // holds the sum, and even the first group needs the local accumulator.
    Ziel ziel{k, &lokal, k->flag ? &lokal.k : k};
    for (int c = 30; c <= 56; ++c) {
        if (!gruppen[c - 30]) continue;
        // Without this reset the members of the next group would compete with the group before it,
        // whose values and flag are still in the local accumulator.
        Leeren(ziel.aktuell);
        for (int i = 0; i < anzahl; ++i) {
            const ExtremierungsElement* el = Get_ExtremierungsElement(r, i);
            if (!el || !NimmtTeil(r, el, leit)) continue;
            if (!_Calc_ExtremierungsElementResults(el, ziel.aktuell, leit, c, ordner)) return 0;
        }
        ziel.Nachher(Zusammen::Add);
    }
    return 1;
}

// Evaluates a folder and, by recursion, its subfolders; a null ordner is the top level. The
// folder's own load cases come first, then each direct subfolder is merged in. Every level has its
// own local accumulator, because the k it receives may be the local one of the level above.
int Calc_ExtremierungResults_Dom_Grp_Grp(const Extremierung* r, Extremierung_Kontext* k, const Einwirkung* leit,
                                         TeilEinwirkungsGruppe* ordner) {
    if (!r || !k) return 0;
    LokalerKontext lokal(*k);
    if (!lokal.ok) return 0;
    Leeren(k);
    const int anzahl = Count_ExtremierungsElemente(r);
    if (anzahl <= 0) return 1;
    // The category of this folder, not that of the subfolder, decides the merge: 30 makes its
    // subfolders and its own load cases alternatives, any other value adds them.
    const int kat = Ueberlagerung_TeilEinwirkungsGruppe(ordner, r->BesitzerNachweis);
    std::vector<Einwirkung*> aktionen;
    bool imOrdner = false;
    for (int i = 0; i < anzahl; ++i) {
        const ExtremierungsElement* el = Get_ExtremierungsElement(r, i);
        // An action taken with its ready-made extremes contributes at the top level even when
        // all its load cases lie in folders.
        if (!ordner && k->einwirkung && el && el->Art == 1 && el->Objekt) imOrdner = true;
        Einwirkung* a = AktionVon(el);
        // Each action is listed once. A rule with two load cases of the same action would
        // otherwise walk that action's folders twice and add their loads twice.
        if (!a || std::find(aktionen.begin(), aktionen.end(), a) != aktionen.end()) continue;
        aktionen.push_back(a);
        for (int j = 0; j < Count_TeilEinwirkungen(a) && !imOrdner; ++j)
            imOrdner = Get_TeilEinwirkung(a, j)->Ordner == ordner;
    }
    if (imOrdner && !Calc_ExtremierungResults_Dom_Grp(r, k, leit, ordner)) return 0;
    Ziel ziel{k, &lokal, k->flag ? &lokal.k : k};
    for (Einwirkung* a : aktionen) {
        for (int j = 0; j < Count_TeilEinwirkungsGruppen(a); ++j) {
            TeilEinwirkungsGruppe* o = Get_TeilEinwirkungsGruppe(a, j);
            // Only direct children are taken here; deeper folders are reached through the
            // recursion and would be counted again otherwise.
            if (!o || o->Eltern != ordner) continue;
            if (!Calc_ExtremierungResults_Dom_Grp_Grp(r, ziel.aktuell, leit, o)) return 0;
            ziel.Nachher(kat == 30 ? Zusammen::Alt : Zusammen::Add);
        }
    }
    return 1;
}

int Calc_ExtremierungResults_Dom(const Extremierung* r, Extremierung_Kontext* k, const Einwirkung* leit) {
    return Calc_ExtremierungResults_Dom_Grp_Grp(r, k, leit, nullptr);
}

// Evaluates one rule without its sub-rules: one run per action that can lead, and the envelope of
// all runs. Two such actions with values 10 and 20, gamma 1, PsiLead 1.0 and Psi 0.7 give 10 + 14
// = 24 and 7 + 20 = 27, so the maximum is 27.
int _Calc_ExtremierungResults(const Extremierung* r, Extremierung_Kontext* k) {
    if (!r || !k) return 0;
    LokalerKontext lokal(*k);
    if (!lokal.ok) return 0;
    Leeren(k);
    int laeufe = 0;
    // With bit 0x10000 the runs with a leader leave out elements, so a run without leader over all
    // elements is always added.
    bool ohneLeitung = (r->Flagwort & 0x10000) != 0;
    Ziel ziel{k, &lokal, k};
    const int anzahl = Count_ExtremierungsElemente(r);
    for (int i = 0; i < anzahl; ++i) {
        const ExtremierungsElement* el = Get_ExtremierungsElement(r, i);
        Einwirkung* a = AktionVon(el);
        if (!a || a->Flagwort == 0) continue;
        // Where both factors are equal, leading changes nothing in the action's own values. One
        // run without leader then stands for all such actions.
        if (el->PsiLead == el->Psi) {
            ohneLeitung = true;
            continue;
        }
        // A second element of the same action would repeat the same run. Only earlier elements
        // with differing factors count, since the others started no run. A match with the non-null
        // a also means v is not null.
        bool schon = false;
        for (int j = 0; j < i && !schon; ++j) {
            const ExtremierungsElement* v = Get_ExtremierungsElement(r, j);
            schon = AktionVon(v) == a && v->PsiLead != v->Psi;
        }
        if (schon) continue;
        if (!Calc_ExtremierungResults_Dom_Grp_Grp(r, ziel.aktuell, a, nullptr)) return 0;
        ziel.Nachher(Zusammen::Alt);
        ++laeufe;
    }
    // Also covers rules in which no action can lead, for example with permanent actions only,
    // which would otherwise end without values.
    if (laeufe == 0 || ohneLeitung) {
        if (!Calc_ExtremierungResults_Dom_Grp_Grp(r, ziel.aktuell, nullptr, nullptr)) return 0;
        ziel.Nachher(Zusammen::Alt);
    }
    return 1;
}

// A rule with sub-rules is the envelope of these; its own elements are not evaluated then.
// Sub-rules are handled by _Calc_ExtremierungResults, which does not look for further sub-rules
// below them.
int Calc_ExtremierungResults(const Extremierung* r, Extremierung_Kontext* k) {
    if (!r || !k) return 0;
    const int unter = Count_Unterextremierungen(r);
    if (unter <= 0) return _Calc_ExtremierungResults(r, k);
    LokalerKontext lokal(*k);
    if (!lokal.ok) return 0;
    Leeren(k);
    Ziel ziel{k, &lokal, k};
    for (int i = 0; i < unter; ++i) {
        const Extremierung* u = Get_Unterextremierung(r, i);
        if (!u) continue;
        if (!_Calc_ExtremierungResults(u, ziel.aktuell)) return 0;
        ziel.Nachher(Zusammen::Alt);
    }
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Load collectives and groups.

int Calc_LastkollektivElementResults(const LastkollektivElement* el, Lastkollektiv_Kontext* k) {
    if (!el || !k) return 0;
    if (!k->result.values) {
        k->result.stride = k->result.components;
        if (!LinBereit(&k->result, &k->speicher)) return 0;
        k->flag = 0;
        Reset_Extr_Result_Info(k->origins);
    }
    if (!el->Objekt || !k->lastfall) return 1;
    if (el->Art == 1) {
        const auto* e = static_cast<const Einwirkung*>(el->Objekt);
        for (int i = 0; i < Count_TeilEinwirkungen(e); ++i) {
            LastkollektivElement lf = *el;
            lf.Art = 2;
            lf.Objekt = Get_TeilEinwirkung(e, i);
            if (!Calc_LastkollektivElementResults(&lf, k)) return 0;
        }
        return 1;
    }
    if (el->Art != 2) return 1;
    auto* t = static_cast<TeilEinwirkung*>(el->Objekt);
    // As in the rules, a sub-action takes the place of the load case, with the same factors.
    if (Ueberlagerung_TeilEinwirkung(t) == 0 && t->Unteraktion) {
        LastkollektivElement unter = *el;
        unter.Art = 1;
        unter.Objekt = t->Unteraktion;
        return Calc_LastkollektivElementResults(&unter, k);
    }
    Lin_Result_Block v;
    if (!k->lastfall(t, k->daten, &v)) return 1;
    // One fixed factor, since a collective is a single combination without favourable or
    // unfavourable choice: 1.35 * 1.0 on a value of 5 gives 6.75.
    const double faktor = el->Faktor1 * el->Faktor2;
    const int m = Spalten(k->result.components, v.components);
    if (k->origins) {
        const Extr_Origin_Record r{0x2000, static_cast<float>(el->Faktor1), static_cast<float>(el->Faktor2), t};
        if (!k->flag)
            Lin_Copy_Lin_Inf(&v, 0, m, &k->result, 0, 0, faktor, &r, k->origins);
        else
            Lin_Add_Lin_Inf(&v, 0, m, &k->result, 0, 0, faktor, &r, k->origins);
    } else if (!k->flag) {
        // Copying instead of adding discards the sum of the previous collective, because the
        // callers reuse one context for many collectives and only its flag is reset.
        Lin_Copy_Lin(&v, 0, m, &k->result, 0, 0, faktor);
    } else {
        Lin_Add_Lin(&v, 0, m, &k->result, 0, 0, faktor);
    }
    k->flag = 1;
    return 1;
}

// Computes a collective from its elements if there is a load case hook, otherwise from the
// finished values of the collective hook. If neither yields values, the answer is still 1 and the
// flag stays 0.
int Calc_LastkollektivResults(Lastkollektiv* kollektiv, Lastkollektiv_Kontext* k) {
    if (!kollektiv || !k) return 0;
    k->flag = 0;
    Reset_Extr_Result_Info(k->origins);
    if (!k->lastfall) {
        if (!k->kollektiv) return 1;
        // The element path allocates its storage itself; this path bypasses it and has to do so
        // here.
        if (!k->result.values) {
            k->result.stride = k->result.components;
            if (!LinBereit(&k->result, &k->speicher)) return 0;
        }
        Lin_Result_Block v;
        if (!k->kollektiv(kollektiv, k->daten, &v)) return 1;
        const int m = Spalten(k->result.components, v.components);
        if (k->origins) {
            Extr_Origin_Composite z;
            z.collective = kollektiv;
            z.side = -1;
            const Extr_Origin_Record r{0x68000000, 1, 1, &z};
            Lin_Copy_Lin_Inf(&v, 0, m, &k->result, 0, 0, 1.0, &r, k->origins);
        } else {
            Lin_Copy_Lin(&v, 0, m, &k->result, 0, 0, 1.0);
        }
        k->flag = 1;
        return 1;
    }
    for (int i = 0; i < Count_LastkollektivElemente(kollektiv); ++i) {
        const LastkollektivElement* el = Get_LastkollektivElement(kollektiv, i);
        if (el && el->Objekt && !Calc_LastkollektivElementResults(el, k)) return 0;
    }
    return 1;
}

// Forms the envelope over the members of a group, all evaluated in the one context lk. With bit 1
// of modus the values of each member are also kept in behalten.
int Calc_LastkollektivGruppeResults(LastkollektivGruppe* g, LastkollektivGruppe_Kontext* k) {
    if (!g || !k) return 0;
    const int n = Count_GruppenLastkollektive(g);
    k->flag = 0;
    Reset_Extr_Result_Info(k->origins);
    const int comps = k->result.components;
    Lastkollektiv_Kontext lk;
    lk.lastfall = k->lastfall;
    lk.kollektiv = k->kollektiv;
    lk.daten = k->daten;
    // The members are computed in the size of the kept values, which may differ from that of the
    // extremes; only the common components go into the envelope.
    lk.result.rows = k->behalten.rows > 0 ? k->behalten.rows : k->result.rows;
    lk.result.components = k->behalten.components > 0 ? k->behalten.components : comps;
    InfoPtr info;
    if (k->origins) {
        info.reset(Create_Extr_Result_Info(lk.result.rows, 0, 1));
        if (!info) return 0;
        lk.origins = info.get();
    }
    Extr_Origin_Composite z;
    z.side = -1;
    if (k->modus & 1) z.group = g;
    // The record points to z, so z has to be updated for each member before the merge call that
    // uses r.
    const Extr_Origin_Record r{0x68000000, 1, 1, &z};
    for (int i = 0; i < n; ++i) {
        Lastkollektiv* kol = Get_GruppenLastkollektiv(g, i);
        if (!kol) continue;
        if (!Calc_LastkollektivResults(kol, &lk)) return 0;
        // A member without values must not enter the envelope, where leftover numbers in lk would
        // pass for its result.
        if (!lk.flag) continue;
        if (k->modus & 1) {
            if (!k->behalten.values) {
                // The members stand side by side in each row. With 3 members of 2 components the
                // stride is 6 and member 1 occupies columns 2 and 3. The index counts skipped
                // members too, so a column always belongs to the same member.
                k->behalten.stride = n * lk.result.components;
                if (k->behalten.rows <= 0) k->behalten.rows = lk.result.rows;
                if (k->behalten.components <= 0) k->behalten.components = lk.result.components;
                if (!LinBereit(&k->behalten, &k->speicherBehalten)) return 0;
            }
            Lin_Copy_Lin(&lk.result, 0, lk.result.components, &k->behalten, 0, i * lk.result.components, 1.0);
        }
        if (!ExtrBereit(&k->result, &k->speicher)) return 0;
        const int m = std::min(comps, lk.result.components);
        z.component = i;
        z.collective = kol;
        if (k->origins && lk.origins) {
            if (!k->flag)
                Lin_Init_Extr_Inf(&lk.result, 0, m, &k->result, 0, 0, 1, 1, &r, &r, k->origins);
            else
                Lin_Alt_Extr_Inf(&lk.result, 0, m, &k->result, 0, 0, 1, 1, &r, &r, k->origins);
        } else if (!k->flag) {
            // The factors are 1 because those of the collective are already contained in its
            // values.
            Lin_Init_Extr(&lk.result, 0, m, &k->result, 0, 0, 1, 1);
        } else {
            Lin_Alt_Extr(&lk.result, 0, m, &k->result, 0, 0, 1, 1);
        }
        k->flag = 1;
    }
    return 1;
}

// Envelope over the parts of a check chosen by teile: 1 for rules, 2 for collectives, 4 for
// groups. Rules reaching 1..5.85 and a collective of 6.75 give 1 and 6.75. On answer 0 the result
// may be partly merged and must not be used.
int Calc_NachweisExtremalResults(const Nachweis* n, Extremierung_Kontext* k, int teile) {
    if (!n || !k) return 0;
    Leeren(k);
    const int rows = k->result.rows;
    const int comps = k->result.components;
    if (teile & 1) {
        LokalerKontext lokal(*k);
        if (!lokal.ok) return 0;
        // k was just cleared, so the first rule with values is written directly into it and later
        // ones go through the local accumulator.
        Ziel ziel{k, &lokal, k};
        for (int i = 0; i < Count_Extremierungen(n); ++i) {
            const Extremierung* r = Get_Extremierung(n, i);
            if (!r) continue;
            if (!Calc_ExtremierungResults(r, ziel.aktuell)) return 0;
            ziel.Nachher(Zusammen::Alt);
        }
    }
    if (teile & 2) {
        Lastkollektiv_Kontext lk;
        lk.lastfall = k->lastfall;
        lk.daten = k->daten;
        lk.result.rows = rows;
        lk.result.components = comps;
        InfoPtr info;
        if (k->origins) {
            info.reset(Create_Extr_Result_Info(rows, 0, 1));
            if (!info) return 0;
            lk.origins = info.get();
        }
        for (int i = 0; i < Count_Lastkollektive(n); ++i) {
            Lastkollektiv* kol = Get_Lastkollektiv(n, i);
            if (!kol) continue;
            if (!Calc_LastkollektivResults(kol, &lk)) return 0;
            if (!lk.flag) continue;
            // Needed when no rule contributed, since k may then have no storage yet.
            if (!ExtrBereit(&k->result, &k->speicher)) return 0;
            Extr_Origin_Composite z;
            z.collective = kol;
            const Extr_Origin_Record r{0x60000000, 1, 1, &z};
            if (k->origins) {
                if (!k->flag)
                    Lin_Init_Extr_Inf(&lk.result, 0, comps, &k->result, 0, 0, 1, 1, &r, &r, k->origins);
                else
                    Lin_Alt_Extr_Inf(&lk.result, 0, comps, &k->result, 0, 0, 1, 1, &r, &r, k->origins);
            } else if (!k->flag) {
                Lin_Init_Extr(&lk.result, 0, comps, &k->result, 0, 0, 1, 1);
            } else {
                Lin_Alt_Extr(&lk.result, 0, comps, &k->result, 0, 0, 1, 1);
            }
            k->flag = 1;
        }
    }
    if (teile & 4) {
        for (int i = 0; i < Count_LastkollektivGruppen(n); ++i) {
            LastkollektivGruppe* g = Get_LastkollektivGruppe(n, i);
            if (!g) continue;
            LastkollektivGruppe_Kontext gk;
            gk.lastfall = k->lastfall;
            gk.daten = k->daten;
            gk.result.rows = rows;
            gk.result.components = comps;
            InfoPtr info;
            if (k->origins) {
                info.reset(Create_Extr_Result_Info(rows, comps, 0));
                if (!info) return 0;
                gk.origins = info.get();
            }
            if (!Calc_LastkollektivGruppeResults(g, &gk)) return 0;
            // An empty group is skipped. Zeros in its place would become the minimum wherever the
            // other results are all positive.
            if (!gk.flag) continue;
            if (!ExtrBereit(&k->result, &k->speicher)) return 0;
            if (k->origins && gk.origins) {
                if (!k->flag)
                    Extr_Init_Extr_Inf(&gk.result, 0, comps, &k->result, 0, 0, 1, 1, gk.origins, k->origins);
                else
                    Extr_Alt_Extr_Inf(&gk.result, 0, comps, &k->result, 0, 0, 1, 1, gk.origins, k->origins);
            } else if (!k->flag) {
                Extr_Init_Extr(&gk.result, 0, comps, &k->result, 0, 0, 1, 1);
            } else {
                Extr_Alt_Extr(&gk.result, 0, comps, &k->result, 0, 0, 1, 1);
            }
            k->flag = 1;
        }
    }
    return 1;
}
