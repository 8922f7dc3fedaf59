// Evaluation of one check of a check group into its results, with the check type's hooks, the merge into
// the total over all checks, the check's node data with its binary record and the spooled evaluation.
#include "lastmodell/extrcheck.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "base/ibauteil.h"

namespace {

// Gathers what the evaluations below need from a check's description: the evaluation hooks with
// their user pointer, the row hooks, the A part and its number of rows. A null member means that
// the description offers nothing there, so each use tests for it first.
struct Umfeld {
    Nachweis_Data* d = nullptr;
    const Nachweis_Eval_Hooks* h = nullptr;
    void* benutzer = nullptr;
    const Nachweis_A_Teil* a = nullptr;
    const Nachweis_Row_Hooks* b = nullptr;
    int zeilen = 0;
};

// Part -1 stands for the whole check; another number picks an entry of Unter. The hooks come from
// the check's own description in both cases, while the A part and the row count come from the
// chosen part. An unknown part leaves a null and zeilen 0, which callers treat as nothing to
// evaluate.
Umfeld UmfeldVon(Nachweis* n, int teil) {
    Umfeld u;
    u.d = Get_Nachweis_Daten(n);
    if (!u.d || !u.d->Beschreibung) return u;
    const Nachweis_Beschreibung* b = u.d->Beschreibung;
    u.h = static_cast<const Nachweis_Eval_Hooks*>(b->Auswertung);
    u.benutzer = u.h ? u.h->Benutzer : nullptr;
    u.b = static_cast<const Nachweis_Row_Hooks*>(b->TeilB);
    // From here on b is the chosen part, so the hooks must be fetched above this line.
    if (teil != -1) b = (teil >= 0 && teil < b->AnzahlUnter && b->Unter) ? &b->Unter[teil] : nullptr;
    if (b) {
        u.a = static_cast<const Nachweis_A_Teil*>(b->TeilA);
        u.zeilen = std::max(b->Zeilen, 0);
    }
    return u;
}

double* Zeile(const Lin_Result_Block& v, int r) { return Lin_Row(&v, r); }

// Lets a unique_ptr release a collective result through its own destroy function, also on early
// exits.
struct KollektivWeg {
    void operator()(Lastkollektiv_Result* r) const { Destroy_Lastkollektiv_Result(r); }
};
struct InfoWeg {
    void operator()(Extr_Result_Info* t) const { Destroy_Extr_Result_Info(t); }
};

// Whether a group's collectives go through the collective hooks: its flag word asks for them
// (bit 0x10000000) and the evaluation hooks have the collective filter or the collective result.
bool kollektivHakenGelten(int flagwort, const Nachweis_Eval_Hooks* h) {
    return (flagwort & 0x10000000) != 0 && h && (h->KollektivFilter || h->KollektivErgebnis);
}

// A scratch collective result emptied for the next member: values, masks and origins.
void kratzLeeren(Lastkollektiv_Result* k) {
    // The storage is overwritten in place and not resized, so the blocks and pointers into it stay
    // valid for the next member.
    std::fill(k->speicher.begin(), k->speicher.end(), 0.0);
    std::fill(k->masken.begin(), k->masken.end(), 0);
    if (k->herkunft) Reset_Extr_Result_Info(k->herkunft);
    k->initialisiert = 0;
}

}  // namespace

// A rule without sub-rules goes straight into nr. One with sub-rules is gathered in a result of
// its own first, so that the closing hook sees the rule's sub-rules together and apart from what
// nr already holds.
int Eval_Nachweis_Extremierung(Nachweis* n, Extremierung* r, Nachweis_Result* nr, int teil) {
    if (!n || !r) return 0;
    if (Count_Unterextremierungen(r) <= 0) {
        Extremierung_Result* e = nullptr;
        const int ok = Eval_Extremierung(n, r, nr, &e, teil);
        Destroy_Extremierung_Result(e);
        return ok;
    }
    const Umfeld u = UmfeldVon(n, teil);
    Nachweis_Result* ebene = Create_Nachweis_Result(n, teil);
    if (!ebene) return 0;
    int ok = 1;
    // A refusal by the opening hook ends the rule before anything is evaluated; the closing hook
    // is not called and nr stays unchanged.
    if (u.h && u.h->VorOberregel && !u.h->VorOberregel(u.d, n, r, u.benutzer, teil)) {
        Destroy_Nachweis_Result(ebene);
        return 0;
    }
    for (int i = 0; i < Count_Unterextremierungen(r) && ok; ++i) {
        Extremierung* s = Get_Unterextremierung(r, i);
        if (!s) continue;
        Extremierung_Result* e = nullptr;
        // The first sub-rule that fails ends the loop, but the closing hook and the merge still
        // run on what was gathered.
        ok = Eval_Extremierung(n, s, ebene, &e, teil);
        Destroy_Extremierung_Result(e);
    }
    if (u.h && u.h->NachOberregel && !u.h->NachOberregel(u.d, n, r, ebene, u.benutzer, teil)) ok = 0;
    // The merge does not depend on ok, so nr can hold part of a rule whose evaluation returned 0.
    if (nr) Add_Nachweis_Result(ebene, nr);
    Destroy_Nachweis_Result(ebene);
    return ok;
}

// Computes the collective's A values, lets the row hooks derive the B values, then merges the
// result into nr. The return value is 0 on failure and also when the collective produced no
// values.
int Eval_Nachweis_Lastkollektiv(Nachweis* n, Lastkollektiv* k, Nachweis_Result* nr, int teil) {
    if (!n || !k) return 0;
    const Umfeld u = UmfeldVon(n, teil);
    if (u.h && u.h->VorKollektiv && !u.h->VorKollektiv(u.d, n, k, u.benutzer, teil)) return 0;
    // Without an A part there is nothing to compute. The closing hook is still told, with a null
    // result, and its answer is not used.
    if (!u.a) {
        if (u.h && u.h->NachKollektiv) u.h->NachKollektiv(u.d, n, k, nullptr, u.benutzer, teil);
        return 0;
    }
    Lastkollektiv_Result* e = Create_Lastkollektiv_Result(n, teil);
    if (!e) return 0;
    Lastkollektiv_Kontext c;
    // A value hook is connected only if the A part has it. The part itself travels as daten, which
    // is how Call_ValueHook1 and Call_ValueHook2 reach the original hook.
    if (u.a->Wert1) c.lastfall = Call_ValueHook1;
    if (u.a->Wert2) c.kollektiv = Call_ValueHook2;
    c.daten = const_cast<Nachweis_A_Teil*>(u.a);
    c.result = e->A;
    c.origins = e->herkunft;
    int ok = Calc_LastkollektivResults(k, &c);
    // Success alone is not enough: the calculation also has to report through flag that values
    // came in.
    const bool werte = ok && c.flag;
    // The row hooks belong to the whole check, so a sub-part gets its A values without B values.
    if (werte && teil == -1 && u.b) {
        for (int r = 0; r < e->A.rows; ++r) {
            if (!Is_Nachweis_Zeile_Aktiv(u.d, r)) continue;
            if (u.b->KollektivZeile)
                e->maske[r] |= u.b->KollektivZeile(u.d, r, Zeile(e->A, r), Zeile(e->B, r), k,
                                                   Get_Extr_Result_RowItem(e->herkunft, r, 0));
            // Runs after the row hook's bits are in the mask, because it is given that mask. Its
            // own bits are added and none are removed.
            if (u.b->NachTeilzeile) e->maske[r] |= u.b->NachTeilzeile(u.d, r, e->maske[r], Zeile(e->B, r));
        }
    }
    // A collective that produced nothing is not enveloped into the check: its zeros are no
    // extremes and would stand in the check's result as if they were.
    e->initialisiert = werte ? 1 : 0;
    ok = werte ? 1 : 0;
    // The closing hook is called even when there are no values. Its refusal turns the return value
    // to 0 but does not hold back the merge below, which depends on werte.
    if (u.h && u.h->NachKollektiv && !u.h->NachKollektiv(u.d, n, k, e, u.benutzer, teil)) ok = 0;
    if (nr && werte) {
        // Where no hook supplied values for the collective as a whole, the collective itself is
        // entered into each row's origin before the merge, so that the check's extremes can be
        // traced back to it.
        if (e->herkunft && !u.a->Wert2) {
            const Extr_Origin_Record rec{kExtrLastkollektiv, 1.0f, 1.0f, k};
            for (int r = 0; r < e->A.rows; ++r)
                Insert_Extr_Result_Item(&rec, Get_Extr_Result_RowItem(e->herkunft, r, 0));
        }
        Add_Lastkollektiv_Result(e, nr);
    }
    Destroy_Lastkollektiv_Result(e);
    return ok;
}

// Bit 0 of the flag word decides between two ways. If it is set, each member keeps its own A
// vector and gets its own B vector; if not, the group's extremes are formed first and the B values
// come from them. Either way one group result is merged into nr.
int Eval_Nachweis_LastkollektivGruppe(Nachweis* n, LastkollektivGruppe* g, Nachweis_Result* nr, int teil) {
    if (!n || !g) return 0;
    const Umfeld u = UmfeldVon(n, teil);
    if (u.h && u.h->VorGruppe && !u.h->VorGruppe(u.d, n, g, u.benutzer, teil)) return 0;
    if (!u.a) {
        if (u.h && u.h->NachGruppe) u.h->NachGruppe(u.d, n, g, nullptr, u.benutzer, teil);
        return 0;
    }
    LastkollektivGruppe_Result* e = Create_LastkollektivGruppe_Result(g, teil);
    if (!e) return 0;
    const bool einzeln = (e->flagwort & 1) != 0;
    LastkollektivGruppe_Kontext c;
    c.modus = einzeln ? 1 : 0;
    if (u.a->Wert1) c.lastfall = Call_ValueHook1;
    if (u.a->Wert2) c.kollektiv = Call_ValueHook2;
    c.daten = const_cast<Nachweis_A_Teil*>(u.a);
    // The members' A vectors are kept here side by side in each row, and the member loop below
    // reads them back from there.
    c.behalten = e->Awerte;
    c.result = e->A;
    c.origins = e->herkunftA;
    int ok = Calc_LastkollektivGruppeResults(g, &c);
    int hakenOk = 1;  // 0 once the collective result hook refused a member (the group's values stay)
    const int nA = e->A.components, m = e->B.components;
    if (ok && c.flag && teil == -1 && u.b) {
        if (einzeln && u.b->KollektivZeile) {
            // Collective by collective: each member's row hook and its B vector.  With the group's
            // bit for the collective hooks they filter the members and receive each member's own
            // result, gathered in one scratch result.
            const bool haken = kollektivHakenGelten(e->flagwort, u.h);
            std::unique_ptr<Lastkollektiv_Result, KollektivWeg> kratz;
            if (haken && u.h->KollektivErgebnis) {
                kratz.reset(Create_Lastkollektiv_Result(n, teil));
                if (!kratz) hakenOk = 0;
            }
            // The member's origin, a one-row item handed to the row hook with the member.
            std::unique_ptr<Extr_Result_Info, InfoWeg> eins;
            // The one-row item is needed as soon as either origin table exists. Without both,
            // herkunft stays null and the row hook receives null.
            if (e->herkunftA || e->herkunftB) eins.reset(Create_Extr_Result_Info(1, 0, 1));
            Extr_Result_Item* herkunft = eins ? Get_Extr_Result_RowItem(eins.get(), 0, 0) : nullptr;
            const int anzahl = Count_GruppenLastkollektive(g);
            for (int i = 0; i < anzahl; ++i) {
                Lastkollektiv* k = Get_GruppenLastkollektiv(g, i);
                if (!k) continue;
                // The group's A values are already computed at this point, so a filtered member is
                // missing from the B values and the masks but not from e->A. The part is passed as
                // -1 because this branch runs for the whole check only.
                if (haken && u.h->KollektivFilter && !u.h->KollektivFilter(u.d, n, g, k, u.benutzer, -1)) continue;
                Extr_Origin_Composite z;
                z.group = g;
                z.collective = k;
                z.component = i;
                const Extr_Origin_Record rec{0x68000000, 1.0f, 1.0f, &z};
                if (herkunft) Set_Extr_Result_Item(&rec, herkunft);
                if (kratz) {
                    kratzLeeren(kratz.get());
                    // Copies the member's slice of each row to the start of the scratch rows: with
                    // nA = 4, member 2 comes from columns 8 to 11 and lands in columns 0 to 3.
                    Lin_Copy_Lin(&e->Awerte, i * nA, nA, &kratz->A, 0, 0, 1.0);
                }
                for (int r = 0; r < e->A.rows; ++r) {
                    if (!Is_Nachweis_Zeile_Aktiv(u.d, r)) continue;
                    // A row of Awerte holds one vector after another: with nA = 3, member 2 starts
                    // at column 6. Bwerte is laid out likewise, with m values per member.
                    double* a = Zeile(e->Awerte, r) + static_cast<std::ptrdiff_t>(i) * nA;
                    double* b = Zeile(e->Bwerte, r) + static_cast<std::ptrdiff_t>(i) * m;
                    const int t = u.b->KollektivZeile(u.d, r, a, b, k, herkunft);
                    const Lin_Result_Block q{b, 1, m, m};
                    if (t) {
                        // The mask entry still has to be 0 at the first member with values, since
                        // that is what starts the row's envelope. Setting the bits before this
                        // call would make the first member count as a later one.
                        extr_intern::HuelleB(&q, m, &e->B, r, !e->maske[r], &rec, e->herkunftB);
                        e->maske[r] |= t;
                    }
                    // Called for each member, also when the row hook returned 0. It comes after
                    // the envelope, so what it writes into b reaches Bwerte and the scratch result
                    // but not e->B.
                    if (u.b->NachTeilzeile) e->maske[r] |= u.b->NachTeilzeile(u.d, r, e->maske[r], b);
                    if (kratz) {
                        if (kratz->herkunft)
                            Lin_Copy_Lin_Inf(&q, 0, m, &kratz->B, r, 0, 1.0, &rec, kratz->herkunft);
                        else
                            Lin_Copy_Lin(&q, 0, m, &kratz->B, r, 0, 1.0);
                        // The scratch mask takes the row hook's bits alone; those added by
                        // NachTeilzeile go to the group's mask.
                        kratz->maske[r] = t;
                    }
                }
                if (kratz) {
                    kratz->initialisiert = 1;
                    // A refusal is remembered and the loop goes on, so the other members are still
                    // handed over and the group's envelope stays complete.
                    if (!u.h->KollektivErgebnis(u.d, n, g, k, kratz.get(), u.benutzer, -1)) hakenOk = 0;
                }
            }
        } else if (!einzeln && u.b->GruppenExtrem) {
            Extr_Origin_Composite quelle;
            quelle.group = g;
            // Here the B values are derived from the states that make up the group's A extremes,
            // with the group named as their source.
            extr_intern::GruppenExtreme(u.d, u.b, g->Innen, quelle, &e->A, e->herkunftA, &e->Bwerte, &e->B,
                                        e->herkunftB, e->maske);
            if (u.b->NachTeilzeile || u.b->NachZeile)
                Postprocess_Extr_Result(u.d, e->maske, &e->B, u.b->NachTeilzeile, u.b->NachZeile);
        }
    }
    // A group that produced nothing is not enveloped into the check (its zeros are no extremes).
    e->initialisiert = (ok && c.flag) ? 1 : 0;
    // Called after initialisiert is set and before it is tested for the merge, so the hook sees a
    // finished result.
    if (u.h && u.h->NachGruppe && !u.h->NachGruppe(u.d, n, g, e, u.benutzer, teil)) ok = 0;
    if (nr && e->initialisiert) {
        // Group extremes get the group put in front of their origins before they are merged. With
        // single members this step is left out.
        if (e->herkunftA && !einzeln) {
            Extr_Origin_Composite quelle;
            quelle.group = g;
            extr_intern::HerkunftVoran(&e->A, e->herkunftA, quelle);
        }
        Add_LastkollektivGruppe_Result(e, nr);
    }
    Destroy_LastkollektivGruppe_Result(e);
    // Unlike a single collective, a group without values does not fail for that reason: the
    // calculation, the closing hook and the collective result hook decide.
    return ok && hakenOk ? 1 : 0;
}

// Evaluates rules, collectives and groups into one result and merges it into the total. A check
// with a row evaluation hook takes the spooled way instead, which covers the same three kinds, so
// the direct loops are then skipped.
int Eval_Nachweis(Nachweis* n, Nachweis_Total_Result* total, int teil) {
    if (!n) return 0;
    const Umfeld u = UmfeldVon(n, teil);
    if (u.h && u.h->BeginNachweis && !u.h->BeginNachweis(u.d, n, u.benutzer, teil)) return 0;
    int ok = 1;
    Nachweis_Result* nr = nullptr;
    if (u.b && u.b->ZeilenAuswertung) {
        ok = Eval_Nachweis_Spooled(n, &nr, teil);
        // If the spooled way failed before it had a result, the check ends here without its
        // closing hook. If it failed later, the partial result goes on through the steps below
        // with ok at 0.
        if (!nr) return 0;
    }
    // The result is created at the first part that needs it. A check without parts therefore hands
    // null to the closing hook and adds nothing to the total.
    auto ergebnis = [&]() {
        if (!nr) nr = Create_Nachweis_Result(n, teil);
        return nr;
    };
    const bool direkt = !(u.b && u.b->ZeilenAuswertung);
    for (int i = 0; direkt && i < Count_Extremierungen(n); ++i) {
        Extremierung* r = Get_Extremierung(n, i);
        if (!r) continue;
        // A failure ends this loop only. The collectives and groups are still evaluated, and ok
        // stays 0 to the end.
        if (!Eval_Nachweis_Extremierung(n, r, ergebnis(), teil)) {
            ok = 0;
            break;
        }
    }
    for (int i = 0; direkt && i < Count_Lastkollektive(n); ++i) {
        Lastkollektiv* k = Get_Lastkollektiv(n, i);
        if (!k) continue;
        if (!Eval_Nachweis_Lastkollektiv(n, k, ergebnis(), teil)) {
            ok = 0;
            break;
        }
    }
    for (int i = 0; direkt && i < Count_LastkollektivGruppen(n); ++i) {
        LastkollektivGruppe* g = Get_LastkollektivGruppe(n, i);
        if (!g) continue;
        if (!Eval_Nachweis_LastkollektivGruppe(n, g, ergebnis(), teil)) {
            ok = 0;
            break;
        }
    }
    // Runs once over the merged result, after the contributions of all three kinds are in.
    if (nr && u.b && (u.b->NachTeilzeile || u.b->NachZeile))
        Postprocess_Extr_Result(u.d, nr->maske, &nr->B, u.b->NachTeilzeile, u.b->NachZeile);
    if (u.h && u.h->EndeNachweis && !u.h->EndeNachweis(u.d, n, nr, u.benutzer, teil)) ok = 0;
    // The total receives the result even if ok is 0, so callers have to look at the return value
    // before they rely on the total.
    if (total && nr) Add_Nachweis_Total_Result(u.d, n, nr, total, u.b ? u.b->Mischen : nullptr);
    Destroy_Nachweis_Result(nr);
    return ok;
}

// Stops at the first check that fails; what earlier checks added to the total stays in it. Checks
// that the filter rejects are passed over and do not count as failures.
int Eval_NachweisGruppe(NachweisGruppe* g, Nachweis_Total_Result* total, int teil, NachweisAuswahl filter,
                        void* filterDaten) {
    if (!g) return 0;
    for (int i = 0; i < Count_Nachweise(g); ++i) {
        Nachweis* n = Get_Nachweis(g, i);
        if (!n) continue;
        if (filter && !filter(n, filterDaten)) continue;
        if (!Eval_Nachweis(n, total, teil)) return 0;
    }
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Totals.

int Add_Nachweis_Total_Result(Nachweis_Data* d, Nachweis* n, const Nachweis_Result* nr, Nachweis_Total_Result* total,
                              TotalMischHook hook) {
    if (!nr || !total) return 0;
    // A result without values counts as success and leaves the total as it was; its zeros must not
    // enter the comparison.
    if (!nr->initialisiert) return 1;
    // The hooks run with this check set as the current one. The early returns lie before this
    // line, so the setting is taken back at the end on each path that made it.
    Set_Extr_Aktueller_Nachweis(n);
    const int m = nr->B.components;
    const int zeilen = std::min(total->zeilen, nr->B.rows);
    for (int r = 0; r < zeilen; ++r) {
        int maske = total->maske[r];
        if (hook && Is_Nachweis_Zeile_Aktiv(d, r)) {
            // Each row starts with the total's own state, so the hook can tell the very first
            // values from later ones. After one call the row counts as filled. For this reason
            // total->initialisiert may be set only after the last row.
            int erster = total->initialisiert;
            double* summe = total->werte ? total->werte + static_cast<std::ptrdiff_t>(r) * total->stride : nullptr;
            for (int s = 0; s <= 1; ++s)
                for (int j = 0; j < m; ++j) {
                    // Each B component has a complete vector of m values for its minimum and
                    // another for its maximum. With m = 3, component 2 starts at offset 6, and the
                    // hook is called six times per row.
                    const double* w =
                        (s ? Extr_Max_Row(&nr->B, r) : Extr_Min_Row(&nr->B, r)) + static_cast<std::ptrdiff_t>(m) * j;
                    Extr_Result_Item* item =
                        (nr->herkunftB && total->herkunft) ? Get_Extr_Result_Item(nr->herkunftB, r, j, s) : nullptr;
                    maske |= hook(erster, d, r, w, summe, item, total->herkunft);
                    erster = 1;
                }
        }
        // The result's own bits are taken over for inactive rows too, and also when there is no
        // hook.
        total->maske[r] = maske | nr->maske[r];
    }
    total->initialisiert = 1;
    Set_Extr_Aktueller_Nachweis(nullptr);
    return 1;
}

// Lets a hook write the rows of a total directly, with no check set as the current one. It is told
// whether the total held values before, and its bits are added to the row's mask.
int Fill_Nachweis_Total_Result(Nachweis_Total_Result* total, TotalFuellHook hook, void* benutzer) {
    if (!total || !hook) return 0;
    Set_Extr_Aktueller_Nachweis(nullptr);
    for (int r = 0; r < total->zeilen; ++r) {
        double* w = total->werte ? total->werte + static_cast<std::ptrdiff_t>(r) * total->stride : nullptr;
        total->maske[r] |= hook(total->initialisiert, r, w, total->herkunft, benutzer);
    }
    total->initialisiert = 1;
    return 1;
}

// Source row r goes to target row ersteZeile + r, and rows that would pass the end of the target
// are left out. With 5 source rows, ersteZeile 8 and 10 target rows, source rows 0 and 1 go to 8
// and 9.
int Merge_Nachweis_Total_Result(const Nachweis_Total_Result* quelle, Nachweis_Total_Result* ziel, int ersteZeile,
                                TotalZusammenHook hook) {
    if (!quelle || !ziel || ersteZeile < 0 || !hook) return 0;
    Set_Extr_Aktueller_Nachweis(nullptr);
    // Origins are passed on only when both sides keep them, so the hook gets two tables or none.
    const bool beide = quelle->herkunft && ziel->herkunft;
    int gemischt = 0;
    for (int r = 0; r < quelle->zeilen && ersteZeile + r < ziel->zeilen; ++r) {
        const int z = ersteZeile + r;
        const double* q = quelle->werte ? quelle->werte + static_cast<std::ptrdiff_t>(r) * quelle->stride : nullptr;
        double* w = ziel->werte ? ziel->werte + static_cast<std::ptrdiff_t>(z) * ziel->stride : nullptr;
        ziel->maske[z] |= hook(quelle->maske[r], ziel->maske[z], r, z, q, w, beide ? quelle->herkunft : nullptr,
                               beide ? ziel->herkunft : nullptr);
        ++gemischt;
    }
    // If no row fitted, the target keeps its state and is not marked as filled.
    if (gemischt) ziel->initialisiert = 1;
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Node data and the spool.

int Is_Knoten_Aussergewoehnlich(const Nachweis_Node* k) {
    // For the extremes of a group the object is g->Innen, so it is the flag word of that inner
    // rule that is asked. A node without an object counts as not accidental.
    return (k && k->objekt && (k->objekt->Flagwort & 0x100000)) ? 1 : 0;
}

int Is_Knoten_Erdbeben(const Nachweis_Node* k) { return (k && k->objekt && (k->objekt->Flagwort & 0x200000)) ? 1 : 0; }

// Forgets the origin tables without destroying them. Data that own tables must go through
// Free_Nachweis_Node_Data instead.
void Init_Nachweis_Node_Data(Nachweis_Node_Data* d) {
    if (!d) return;
    d->tabellen.clear();
    *d = Nachweis_Node_Data{};
}

void Free_Nachweis_Node_Data(Nachweis_Node_Data* d) {
    if (!d) return;
    for (Extr_Result_Info* t : d->tabellen) Destroy_Extr_Result_Info(t);
    d->tabellen.clear();
    *d = Nachweis_Node_Data{};
}

// Empties the contents but keeps the layout: nothing is resized, so the pointers held by the nodes
// stay valid and the data can take the next row.
void Clear_Nachweis_Node_Data(Nachweis_Node_Data* d) {
    if (!d) return;
    std::fill(d->werte.begin(), d->werte.end(), 0.0);
    std::fill(d->flags.begin(), d->flags.end(), 0);
    for (Extr_Result_Info* t : d->tabellen) Reset_Extr_Result_Info(t);
}

// Lays out the nodes for one result row. With n = 3, m = 2, one rule, one collective and one group
// of two members, there are 6 + 1 + 8 = 15 nodes, 30 + 5 + 40 = 75 values and 30 flags. The rest
// of the spooled evaluation finds its nodes by counting in this same order.
int Fill_Nachweis_Node_Data(Nachweis* nw, Nachweis_Node_Data* d) {
    if (!nw || !d) return 0;
    const Umfeld u = UmfeldVon(nw, -1);
    const int n = u.a ? std::max(u.a->Komponenten, 0) : 0;
    const int m = u.b ? std::max(u.b->Komponenten, 0) : 0;
    const int R = Count_Extremierungen(nw), L = Count_Lastkollektive(nw), G = Count_LastkollektivGruppen(nw);
    std::vector<int> mitglieder;
    long long knoten = static_cast<long long>(R) * 2 * n + L;
    long long werte = static_cast<long long>(R) * (2 * n * n + 2 * n * m) + static_cast<long long>(L) * (n + m);
    for (int i = 0; i < G; ++i) {
        const int o = std::max(Count_GruppenLastkollektive(Get_LastkollektivGruppe(nw, i)), 0);
        mitglieder.push_back(o);
        knoten += 2 * n + o;
        werte += 2 * n * n + static_cast<long long>(o) * n + 2 * n * m + static_cast<long long>(o) * m;
    }
    for (Extr_Result_Info* t : d->tabellen) Destroy_Extr_Result_Info(t);
    d->tabellen.clear();
    try {
        d->knoten.assign(static_cast<std::size_t>(knoten), Nachweis_Node{});
        // At least one value is allocated, so the base pointer is usable even for a check without
        // values.
        d->werte.assign(static_cast<std::size_t>(std::max(werte, 1LL)), 0.0);
        d->flags.assign(static_cast<std::size_t>(2 * knoten), 0);
    } catch (const std::bad_alloc&) {
        Free_Nachweis_Node_Data(d);
        return 0;
    }
    d->zeile = 0;
    d->anzahl = static_cast<int>(knoten);
    d->wertAnzahl = static_cast<int>(werte);
    d->flagAnzahl = static_cast<int>(2 * knoten);
    const bool herkunft = Get_Extr_Herkunft_Schalter() != 0;
    bool ok = true;
    // The data own each table made here. Write_Nachweis_Node_Data and Read_Nachweis_Node_Data go
    // through the tables in this order of creation. A failed creation is only noted and handled
    // after the layout is complete.
    auto tabelle = [&](int komponenten, int extra) -> Extr_Result_Info* {
        if (!herkunft) return nullptr;
        Extr_Result_Info* t = Create_Extr_Result_Info(1, komponenten, extra);
        if (!t)
            ok = false;
        else
            d->tabellen.push_back(t);
        return t;
    };
    double* w = d->werte.data();
    int k = 0;
    auto knotenSetzen = [&](int komp, int seite, double* a, double* b, LastName* objekt, Extr_Result_Item* h) {
        Nachweis_Node& x = d->knoten[static_cast<std::size_t>(k)];
        x.komponente = komp;
        x.seite = seite;
        // Each node has two flags: the first tells that its A values are set, the second holds the
        // bits for its B values. The pointers last because the vectors are not resized after this.
        x.flags = &d->flags[static_cast<std::size_t>(2 * k)];
        x.a = a;
        x.b = b;
        x.objekt = objekt;
        x.herkunft = h;
        ++k;
    };
    // Rule-like parts: min part, max part, then per component the B values of its min and max state.
    auto regelKnoten = [&](LastName* objekt) {
        Extr_Result_Info* t = tabelle(n, 0);
        // The A vectors are sorted by side, the B vectors by component. With n = 3 and m = 2,
        // component 1 has A at 3 (min) and 12 (max), but B at 22 and 24.
        double* bBasis = w + 2 * n * n;
        for (int j = 0; j < n; ++j)
            for (int s = 0; s <= 1; ++s)
                knotenSetzen(j, s, w + (s ? n * n : 0) + n * j, bBasis + (2 * j + s) * m, objekt,
                             Get_Extr_Result_Item(t, 0, j, s));
    };
    for (int i = 0; i < R; ++i) {
        regelKnoten(Get_Extremierung(nw, i));
        w += 2 * n * n + 2 * n * m;
    }
    for (int i = 0; i < L; ++i) {
        Extr_Result_Info* t = tabelle(0, 1);
        // A direct collective has no component and no side, hence -1 for both; its A vector is
        // followed at once by its B vector.
        knotenSetzen(-1, -1, w, w + n, Get_Lastkollektiv(nw, i), Get_Extr_Result_RowItem(t, 0, 0));
        w += n + m;
    }
    for (int i = 0; i < G; ++i) {
        LastkollektivGruppe* g = Get_LastkollektivGruppe(nw, i);
        const int o = mitglieder[static_cast<std::size_t>(i)];
        // Group parts, members' A vectors, the group's B values, members' B vectors.
        Extr_Result_Info* t = tabelle(n, 0);
        // With n = 3, m = 2 and two members, the members' A vectors start at 18, the group's B
        // values at 24 and the members' B vectors at 36, and the next group starts at 40.
        double* aMitglieder = w + 2 * n * n;
        double* bGruppe = aMitglieder + o * n;
        double* bMitglieder = bGruppe + 2 * n * m;
        for (int j = 0; j < n; ++j)
            for (int s = 0; s <= 1; ++s)
                knotenSetzen(j, s, w + (s ? n * n : 0) + n * j, bGruppe + (2 * j + s) * m, g->Innen,
                             Get_Extr_Result_Item(t, 0, j, s));
        for (int c = 0; c < o; ++c) {
            Extr_Result_Info* tm = tabelle(0, 1);
            // For a member the component field carries its index in the group, and side -1 tells
            // it from the group's extremes.
            knotenSetzen(c, -1, aMitglieder + c * n, bMitglieder + c * m, Get_GruppenLastkollektiv(g, c),
                         Get_Extr_Result_RowItem(tm, 0, 0));
        }
        w = bMitglieder + o * m;
    }
    tabelle(n, 0);
    if (!ok) {
        Free_Nachweis_Node_Data(d);
        return 0;
    }
    return 1;
}

namespace {

// The lowest byte goes first whatever the machine's own byte order is: 0x01020304 is written as 04
// 03 02 01.
bool Schreib32(FILE* f, std::uint32_t v) {
    const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    return std::fwrite(b, 1, 4, f) == 4;
}
bool Lies32(FILE* f, std::uint32_t* v) {
    unsigned char b[4];
    if (std::fread(b, 1, 4, f) != 4) return false;
    *v = b[0] | (static_cast<std::uint32_t>(b[1]) << 8) | (static_cast<std::uint32_t>(b[2]) << 16) |
         (static_cast<std::uint32_t>(b[3]) << 24);
    return true;
}

}  // namespace

// A record is the row number, the values, the flags and the origin tables. It carries no sizes, so
// it can be read only into data laid out by Fill_Nachweis_Node_Data for the same check and with
// the same origin switch.
int Write_Nachweis_Node_Data(FILE* f, const Nachweis_Node_Data* d) {
    if (!f || !d) return 0;
    if (!Schreib32(f, static_cast<std::uint32_t>(d->zeile))) return 0;
    for (int i = 0; i < d->wertAnzahl; ++i) {
        std::uint64_t u = 0;
        // The bits of the double are copied unchanged, so a value comes back exactly as it was
        // computed, without rounding through text.
        std::memcpy(&u, &d->werte[static_cast<std::size_t>(i)], 8);
        if (!Schreib32(f, static_cast<std::uint32_t>(u)) || !Schreib32(f, static_cast<std::uint32_t>(u >> 32)))
            return 0;
    }
    for (int i = 0; i < d->flagAnzahl; ++i)
        if (!Schreib32(f, static_cast<std::uint32_t>(d->flags[static_cast<std::size_t>(i)]))) return 0;
    for (const Extr_Result_Info* t : d->tabellen)
        if (!Write_Extr_Result_Info(f, t)) return 0;
    return 1;
}

// Overwrites the contents in place, so the nodes then show the values of the row just read. The 0
// at the end of the file is also what ends spoolLesen; after a failure the data may be partly
// overwritten.
int Read_Nachweis_Node_Data(FILE* f, Nachweis_Node_Data* d) {
    if (!f || !d) return 0;
    std::uint32_t z = 0;
    if (!Lies32(f, &z)) return 0;
    // The step through a signed 32-bit type brings negative numbers back: 0xFFFFFFFF becomes -1.
    d->zeile = static_cast<int>(static_cast<std::int32_t>(z));
    for (int i = 0; i < d->wertAnzahl; ++i) {
        std::uint32_t lo = 0, hi = 0;
        if (!Lies32(f, &lo) || !Lies32(f, &hi)) return 0;
        const std::uint64_t u = lo | (static_cast<std::uint64_t>(hi) << 32);
        std::memcpy(&d->werte[static_cast<std::size_t>(i)], &u, 8);
    }
    for (int i = 0; i < d->flagAnzahl; ++i) {
        std::uint32_t v = 0;
        if (!Lies32(f, &v)) return 0;
        d->flags[static_cast<std::size_t>(i)] = static_cast<int>(static_cast<std::int32_t>(v));
    }
    for (Extr_Result_Info* t : d->tabellen)
        if (!Read_Extr_Result_Info(f, t)) return 0;
    return 1;
}

// ---------------------------------------------------------------------------------------------
// The spooled evaluation.

namespace {

constexpr const char* kSpool = "temp.xtr";

// Value hooks narrowed to one result row.
struct ZeilenWerte {
    const Nachweis_A_Teil* a;
    int zeile;
};

int ZeileLastfall(TeilEinwirkung* t, void* daten, Lin_Result_Block* v) {
    auto* z = static_cast<ZeilenWerte*>(daten);
    // The hook delivers its whole block, and a row beyond that block counts as no value. This
    // check has to come before the pointer is moved.
    if (!Call_ValueHook1(t, const_cast<Nachweis_A_Teil*>(z->a), v) || z->zeile >= v->rows) return 0;
    // Moves the view to the wanted row without copying: row 4 with stride 6 starts 24 doubles
    // further on. With rows set to 1, the calculation sees a block of a single row.
    v->values += static_cast<std::ptrdiff_t>(z->zeile) * v->stride;
    v->rows = 1;
    return 1;
}
int ZeileKollektiv(Lastkollektiv* k, void* daten, Lin_Result_Block* v) {
    auto* z = static_cast<ZeilenWerte*>(daten);
    if (!Call_ValueHook2(k, const_cast<Nachweis_A_Teil*>(z->a), v) || z->zeile >= v->rows) return 0;
    v->values += static_cast<std::ptrdiff_t>(z->zeile) * v->stride;
    v->rows = 1;
    return 1;
}
int ZeileAktion(Einwirkung* e, void* daten, Extr_Result_Block* v) {
    auto* z = static_cast<ZeilenWerte*>(daten);
    if (!Call_ValueHook3(e, const_cast<Nachweis_A_Teil*>(z->a), v) || z->zeile >= v->rows) return 0;
    // Moving the start once is enough for minimum and maximum, since both lie at fixed offsets
    // from it within the row.
    v->values += static_cast<std::ptrdiff_t>(z->zeile) * v->stride;
    v->rows = 1;
    return 1;
}

struct SpoolWeg {
    void operator()(FILE* f) const { std::fclose(f); }
};

// B values of a node into a B extreme block at row r (initialising while the mask entry is 0).
void BDazu(const Nachweis_Node& k, Extr_Result_Block* B, int* maske, int r, Extr_Result_Info* herkunft,
           const Extr_Origin_Record* rec) {
    const int m = B->components;
    Lin_Result_Block q{k.b, 1, m, m};
    if (herkunft && rec) {
        if (!maske[r])
            Lin_Init_Extr_Inf(&q, 0, m, B, r, 0, 1, 1, rec, rec, herkunft);
        else
            Lin_Alt_Extr_Inf(&q, 0, m, B, r, 0, 1, 1, rec, rec, herkunft);
    } else if (!maske[r]) {
        Lin_Init_Extr(&q, 0, m, B, r, 0, 1, 1);
    } else {
        Lin_Alt_Extr(&q, 0, m, B, r, 0, 1, 1);
    }
    // The bits are set after the envelope step, because that step takes a 0 in the mask as the
    // sign of the row's first values.
    maske[r] |= k.flags[1];
}

// What the spooled evaluation's steps share: the check and its part, the node data of one row,
// the spool, the number of components and of rules, collectives and groups.
struct Spoollauf {
    Nachweis* nw;
    int teil;
    Umfeld u;
    // Refers to the data held by Eval_Nachweis_Spooled, as does the spool pointer; this struct
    // owns neither.
    Nachweis_Node_Data& nd;
    FILE* spool;
    int n, R, L, G;
};

// The rules' extremes of row r into the node data from position p on; false on a failure.
bool regelnDerZeile(Spoollauf& s, ZeilenWerte& zw, int& p, bool& werte) {
    const int n = s.n;
    Nachweis_Node_Data& nd = s.nd;
    for (int i = 0; i < s.R; ++i, p += 2 * n) {
        if (n == 0) continue;
        Extremierung_Kontext k;
        if (s.u.a->Wert1) k.lastfall = ZeileLastfall;
        if (s.u.a->Wert3) k.einwirkung = ZeileAktion;
        k.daten = &zw;
        // The calculation writes straight into the nodes' values: minima at offset 0 and maxima at
        // n * n, exactly as regelKnoten has laid them out. A change to one of the two places needs
        // the same change in the other.
        k.result = Extr_Result_Block{nd.knoten[static_cast<std::size_t>(p)].a, 1, n, 2 * n * n, 0, n * n};
        k.origins = nd.knoten[static_cast<std::size_t>(p)].herkunft
                        ? nd.knoten[static_cast<std::size_t>(p)].herkunft->table
                        : nullptr;
        if (!Calc_ExtremierungResults(Get_Extremierung(s.nw, i), &k)) return false;
        if (k.flag) {
            werte = true;
            // A rule delivers its extremes together, so its 2 * n nodes are marked together.
            for (int j = 0; j < 2 * n; ++j) nd.knoten[static_cast<std::size_t>(p + j)].flags[0] = 1;
        }
    }
    return true;
}

// The direct collectives' values of row r into the node data from position p on; false on a
// failure.
bool kollektiveDerZeile(Spoollauf& s, ZeilenWerte& zw, int& p, bool& werte) {
    for (int i = 0; i < s.L; ++i, ++p) {
        Nachweis_Node& x = s.nd.knoten[static_cast<std::size_t>(p)];
        Lastkollektiv* kol = Get_Lastkollektiv(s.nw, i);
        // The numbers are stored before the calculation, so the row evaluation hook finds them in
        // the node even when the collective has no values in this row.
        x.kollektivNummer = kol ? kol->Nummer : -1;
        x.kollektivLfdNr = kol ? kol->LfdNr : -1;
        Lastkollektiv_Kontext k;
        if (s.u.a->Wert1) k.lastfall = ZeileLastfall;
        if (s.u.a->Wert2) k.kollektiv = ZeileKollektiv;
        k.daten = &zw;
        k.result = Lin_Result_Block{x.a, 1, s.n, s.n};
        k.origins = x.herkunft ? x.herkunft->table : nullptr;
        if (!Calc_LastkollektivResults(kol, &k)) return false;
        if (k.flag) {
            werte = true;
            x.flags[0] = 1;
        }
    }
    return true;
}

// The groups' extremes (or each member's values) of row r into the node data from position p on;
// false on a failure.
bool gruppenDerZeile(Spoollauf& s, ZeilenWerte& zw, int& p, bool& werte) {
    const int n = s.n;
    Nachweis_Node_Data& nd = s.nd;
    for (int i = 0; i < s.G; ++i) {
        LastkollektivGruppe* g = Get_LastkollektivGruppe(s.nw, i);
        const int o = std::max(Count_GruppenLastkollektive(g), 0);
        const bool einzeln = (Get_LastkollektivGruppe_Flags(g) & 1) != 0;
        LastkollektivGruppe_Kontext k;
        k.modus = einzeln ? 1 : 0;
        if (s.u.a->Wert1) k.lastfall = ZeileLastfall;
        if (s.u.a->Wert2) k.kollektiv = ZeileKollektiv;
        k.daten = &zw;
        Nachweis_Node& erster = nd.knoten[static_cast<std::size_t>(p)];
        k.result = Extr_Result_Block{n > 0 ? erster.a : nullptr, 1, n, 2 * n * n, 0, n * n};
        // The members' nodes follow the group's 2 * n extreme nodes. The stride o * n matches the
        // layout, in which member c starts at c * n.
        if (o > 0) k.behalten = Lin_Result_Block{nd.knoten[static_cast<std::size_t>(p + 2 * n)].a, 1, n, o * n};
        k.origins = (n > 0 && erster.herkunft) ? erster.herkunft->table : nullptr;
        if (n > 0 && !Calc_LastkollektivGruppeResults(g, &k)) return false;
        if (k.flag) {
            werte = true;
            if (einzeln) {
                // With single members only their nodes are marked and the extreme nodes stay
                // unmarked; otherwise it is the reverse. gruppenSammeln chooses its nodes by the
                // same bit.
                for (int c = 0; c < o; ++c) {
                    Nachweis_Node& x = nd.knoten[static_cast<std::size_t>(p + 2 * n + c)];
                    x.flags[0] = 1;
                    if (x.herkunft) {
                        Extr_Origin_Composite z;
                        z.group = g;
                        z.collective = Get_GruppenLastkollektiv(g, c);
                        z.component = c;
                        const Extr_Origin_Record rec{0x68000000, 1.0f, 1.0f, &z};
                        Set_Extr_Result_Item(&rec, x.herkunft);
                    }
                }
            } else {
                for (int j = 0; j < 2 * n; ++j) nd.knoten[static_cast<std::size_t>(p + j)].flags[0] = 1;
            }
        }
        // Both sets of nodes are passed over whichever was used, since the layout reserves both
        // for each group.
        p += 2 * n + o;
    }
    return true;
}

// Every row into the node data and, when it has values, through the row evaluation into the
// spool; false on a failure.
bool zeilenSpoolen(Spoollauf& s) {
    const Umfeld& u = s.u;
    for (int r = 0; r < u.zeilen; ++r) {
        // The same data serve row after row; without this, flags and values of the previous row
        // would pass as those of the current one.
        Clear_Nachweis_Node_Data(&s.nd);
        s.nd.zeile = r;
        ZeilenWerte zw{u.a, r};
        bool werte = false;
        int p = 0;
        // The three calls share p, which runs on through the nodes, so their order must be that of
        // Fill_Nachweis_Node_Data.
        if (!regelnDerZeile(s, zw, p, werte) || !kollektiveDerZeile(s, zw, p, werte) ||
            !gruppenDerZeile(s, zw, p, werte))
            return false;
        // A row without values gets no record. Readers must therefore take the row from the record
        // and not count records.
        if (!werte) continue;
        // Runs before the record is written, so that what the hook puts into the nodes, B values
        // and second flags included, is in the spool for the collecting steps.
        if (u.b && u.b->ZeilenAuswertung && Is_Nachweis_Zeile_Aktiv(u.d, r)) u.b->ZeilenAuswertung(u.d, r, &s.nd);
        // Flushing after each record lets a write error, such as a full disk, show up here and not
        // during reading.
        if (!Write_Nachweis_Node_Data(s.spool, &s.nd) || std::fflush(s.spool) != 0) return false;
    }
    return true;
}

// Reads the spool from its start, every record of a valid row into the node data, and calls
// proSatz with its row.
template <typename F>
void spoolLesen(Spoollauf& s, F&& proSatz) {
    // Each rule, collective and group reads the spool again from the start. This costs passes over
    // the file, but only one row of node data is held in memory at a time.
    std::rewind(s.spool);
    while (Read_Nachweis_Node_Data(s.spool, &s.nd)) {
        if (s.nd.zeile < 0 || s.nd.zeile >= s.u.zeilen) continue;
        proSatz(s.nd.zeile);
    }
    std::clearerr(s.spool);
}

// The rules' results from the spool into nr (nodes from position p on); false on a failure.
bool regelnSammeln(Spoollauf& s, Nachweis_Result* nr, int& p) {
    const Umfeld& u = s.u;
    const int n = s.n;
    for (int i = 0; i < s.R; ++i, p += 2 * n) {
        Extremierung* regel = Get_Extremierung(s.nw, i);
        if (u.h && u.h->VorRegel && !u.h->VorRegel(u.d, s.nw, regel, u.benutzer, s.teil)) return false;
        Extremierung_Result* e = Create_Extremierung_Result(s.nw, s.teil);
        if (!e) return false;
        spoolLesen(s, [&](int r) {
            for (int seite = 0; seite <= 1; ++seite)
                for (int j = 0; j < n; ++j) {
                    // Nodes alternate minimum and maximum per component: the maximum of component
                    // 2 is node p + 5.
                    const Nachweis_Node& x = s.nd.knoten[static_cast<std::size_t>(p + 2 * j + seite)];
                    Extr_Origin_Composite z;
                    z.item = x.herkunft;
                    z.component = j;
                    z.side = seite;
                    z.rule = regel;
                    const Extr_Origin_Record rec{kExtrZusammengesetzt, 1.0f, 1.0f, &z};
                    if (x.flags[0]) {
                        double* ziel = (seite ? Extr_Max_Row(&e->A, r) : Extr_Min_Row(&e->A, r)) + n * j;
                        std::memcpy(ziel, x.a, sizeof(double) * static_cast<std::size_t>(n));
                        if (e->herkunftA) Set_Extr_Result_Item(&rec, Get_Extr_Result_Item(e->herkunftA, r, j, seite));
                    }
                    if (x.flags[1] && e->B.components > 0) {
                        // Bwerte is sorted by side first, unlike the nodes: with n = 3 the maximum
                        // of component 1 goes to slot 4, though it is node p + 3.
                        std::memcpy(Lin_Row(&e->Bwerte, r) + (seite * n + j) * e->B.components, x.b,
                                    sizeof(double) * static_cast<std::size_t>(e->B.components));
                        BDazu(x, &e->B, e->maske, r, e->herkunftB, &rec);
                    }
                }
            e->initialisiert = 1;
        });
        if (u.b && (u.b->NachTeilzeile || u.b->NachZeile))
            Postprocess_Extr_Result(u.d, e->maske, &e->B, u.b->NachTeilzeile, u.b->NachZeile);
        // The hook's answer is kept until the result is merged and freed, so a refusal neither
        // leaks the result nor leaves it out of nr.
        const bool ok = !(u.h && u.h->NachRegel && !u.h->NachRegel(u.d, s.nw, regel, e, u.benutzer, s.teil));
        Add_Extremierung_Result(e, nr);
        Destroy_Extremierung_Result(e);
        if (!ok) return false;
    }
    return true;
}

// The result of the collective kol from the spooled values of its node at position p (a direct
// collective, or the member `komponente` of a group), then the first post-processing hook over its
// active rows.
void kollektivAusSpool(Spoollauf& s, int p, Lastkollektiv* kol, int komponente, Lastkollektiv_Result* e) {
    const Umfeld& u = s.u;
    spoolLesen(s, [&](int r) {
        const Nachweis_Node& x = s.nd.knoten[static_cast<std::size_t>(p)];
        // A row in which this collective had no values stays at zero. If that holds for each
        // record, the result stays unmarked as well.
        if (!x.flags[0]) return;
        std::memcpy(Lin_Row(&e->A, r), x.a, sizeof(double) * static_cast<std::size_t>(e->A.components));
        if (e->herkunft) {
            Extr_Origin_Composite z;
            z.item = x.herkunft;
            z.collective = kol;
            z.component = komponente;
            const Extr_Origin_Record rec{kExtrZusammengesetzt, 1.0f, 1.0f, &z};
            Set_Extr_Result_Item(&rec, Get_Extr_Result_RowItem(e->herkunft, r, 0));
        }
        if (e->B.components > 0)
            std::memcpy(Lin_Row(&e->B, r), x.b, sizeof(double) * static_cast<std::size_t>(e->B.components));
        e->maske[r] |= x.flags[1];
        e->initialisiert = 1;
    });
    // Waits until the spool is read through, and then visits each active row, including those for
    // which no record was found.
    if (u.b && u.b->NachTeilzeile)
        for (int r = 0; r < e->A.rows; ++r)
            if (Is_Nachweis_Zeile_Aktiv(u.d, r))
                e->maske[r] |= u.b->NachTeilzeile(u.d, r, e->maske[r], Lin_Row(&e->B, r));
}

// The direct collectives' results from the spool into nr (nodes from position p on); false on a
// failure.
bool kollektiveSammeln(Spoollauf& s, Nachweis_Result* nr, int& p) {
    const Umfeld& u = s.u;
    for (int i = 0; i < s.L; ++i, ++p) {
        Lastkollektiv* kol = Get_Lastkollektiv(s.nw, i);
        if (u.h && u.h->VorKollektiv && !u.h->VorKollektiv(u.d, s.nw, kol, u.benutzer, s.teil)) return false;
        Lastkollektiv_Result* e = Create_Lastkollektiv_Result(s.nw, s.teil);
        if (!e) return false;
        kollektivAusSpool(s, p, kol, 0, e);
        const bool ok = !(u.h && u.h->NachKollektiv && !u.h->NachKollektiv(u.d, s.nw, kol, e, u.benutzer, s.teil));
        Add_Lastkollektiv_Result(e, nr);
        Destroy_Lastkollektiv_Result(e);
        if (!ok) return false;
    }
    return true;
}

// The groups' results from the spool into nr (nodes from position p on); false on a failure.
bool gruppenSammeln(Spoollauf& s, Nachweis_Result* nr, int& p) {
    const Umfeld& u = s.u;
    const int n = s.n;
    for (int i = 0; i < s.G; ++i) {
        LastkollektivGruppe* g = Get_LastkollektivGruppe(s.nw, i);
        const int o = std::max(Count_GruppenLastkollektive(g), 0);
        if (u.h && u.h->VorGruppe && !u.h->VorGruppe(u.d, s.nw, g, u.benutzer, s.teil)) return false;
        LastkollektivGruppe_Result* e = Create_LastkollektivGruppe_Result(g, s.teil);
        if (!e) return false;
        const bool einzeln = (e->flagwort & 1) != 0;
        // Single members lie behind the group's extremes: with p = 10, n = 3 and four members,
        // nodes 16 to 19 are read, otherwise nodes 10 to 15.
        const int erster = einzeln ? p + 2 * n : p;
        const int anzahl = einzeln ? o : 2 * n;
        // Collective by collective with the collective hooks: each member that the filter lets
        // through is rebuilt from the spool as a collective of its own for the collective result.
        bool hakenOk = true;
        if (einzeln && kollektivHakenGelten(e->flagwort, u.h) && u.h->KollektivErgebnis) {
            for (int c = 0; c < o; ++c) {
                Lastkollektiv* kol = Get_GruppenLastkollektiv(g, c);
                if (!kol) continue;
                // The filter governs only this hand-over to the collective result hook. The
                // group's own envelopes further down are built without it.
                if (u.h->KollektivFilter && !u.h->KollektivFilter(u.d, s.nw, g, kol, u.benutzer, -1)) continue;
                std::unique_ptr<Lastkollektiv_Result, KollektivWeg> k(Create_Lastkollektiv_Result(s.nw, s.teil));
                if (!k) {
                    hakenOk = false;
                    continue;
                }
                // Each member takes a pass of its own through the spool, which overwrites the node
                // data; nothing read from the nodes may be kept across this call.
                kollektivAusSpool(s, erster + c, kol, c, k.get());
                if (!u.h->KollektivErgebnis(u.d, s.nw, g, kol, k.get(), u.benutzer, -1)) hakenOk = false;
            }
        }
        // The mask cannot show whether a row already has A values, because it carries only the
        // bits of the B values. This vector keeps that separately for each row.
        std::vector<char> gesehen(static_cast<std::size_t>(u.zeilen), 0);
        spoolLesen(s, [&](int r) {
            for (int c = 0; c < anzahl; ++c) {
                const Nachweis_Node& x = s.nd.knoten[static_cast<std::size_t>(erster + c)];
                Extr_Origin_Composite z;
                z.item = x.herkunft;
                z.group = g;
                z.component = x.komponente;
                z.side = x.seite;
                const Extr_Origin_Record rec{kExtrZusammengesetzt, 1.0f, 1.0f, &z};
                if (x.flags[0] && n > 0) {
                    Lin_Result_Block q{x.a, 1, n, n};
                    const bool inf = e->herkunftA != nullptr;
                    // The first vector starts both extremes of the row, and later ones can only
                    // widen them. Without this split the initial zeros would take part as if they
                    // were values.
                    if (!gesehen[static_cast<std::size_t>(r)]) {
                        if (inf)
                            Lin_Init_Extr_Inf(&q, 0, n, &e->A, r, 0, 1, 1, &rec, &rec, e->herkunftA);
                        else
                            Lin_Init_Extr(&q, 0, n, &e->A, r, 0, 1, 1);
                        gesehen[static_cast<std::size_t>(r)] = 1;
                    } else if (inf) {
                        Lin_Alt_Extr_Inf(&q, 0, n, &e->A, r, 0, 1, 1, &rec, &rec, e->herkunftA);
                    } else {
                        Lin_Alt_Extr(&q, 0, n, &e->A, r, 0, 1, 1);
                    }
                    if (einzeln)
                        std::memcpy(Lin_Row(&e->Awerte, r) + c * n, x.a, sizeof(double) * static_cast<std::size_t>(n));
                }
                if (x.flags[1] && e->B.components > 0) {
                    const int m = e->B.components;
                    std::memcpy(Lin_Row(&e->Bwerte, r) + c * m, x.b, sizeof(double) * static_cast<std::size_t>(m));
                    BDazu(x, &e->B, e->maske, r, e->herkunftB, &rec);
                }
            }
            e->initialisiert = 1;
        });
        if (u.b && (u.b->NachTeilzeile || u.b->NachZeile))
            Postprocess_Extr_Result(u.d, e->maske, &e->B, u.b->NachTeilzeile, u.b->NachZeile);
        const bool ok = !(u.h && u.h->NachGruppe && !u.h->NachGruppe(u.d, s.nw, g, e, u.benutzer, s.teil));
        Add_LastkollektivGruppe_Result(e, nr);
        Destroy_LastkollektivGruppe_Result(e);
        // The group's result is merged before a refusal by either hook is reported, so nr holds it
        // in that case too.
        if (!ok || !hakenOk) return false;
        p += 2 * n + o;
    }
    return true;
}

}  // namespace

// Works in two phases: first each row is computed over all rules, collectives and groups and
// written to the spool, then each of these gathers its rows from there. The result belongs to the
// caller and may be set even when 0 is returned.
int Eval_Nachweis_Spooled(Nachweis* nw, Nachweis_Result** ergebnis, int teil) {
    if (!nw || !ergebnis) return 0;
    const Umfeld u = UmfeldVon(nw, teil);
    if (!u.a) return 0;
    Nachweis_Node_Data nd;
    if (!Fill_Nachweis_Node_Data(nw, &nd)) return 0;
    // Frees the origin tables on each way out. It is declared after nd, so it runs while nd still
    // exists.
    struct Frei {
        Nachweis_Node_Data* d;
        ~Frei() { Free_Nachweis_Node_Data(d); }
    } frei{&nd};
    RemoveComponentFile(kSpool);
    // One handle serves writing and rereading. Binary mode keeps the bytes as they are on
    // platforms that translate line ends in text files.
    std::unique_ptr<FILE, SpoolWeg> spool(OpenComponentFile(kSpool, "w+b"));
    if (!spool) return 0;
    Spoollauf s{nw,
                teil,
                u,
                nd,
                spool.get(),
                std::max(u.a->Komponenten, 0),
                Count_Extremierungen(nw),
                Count_Lastkollektive(nw),
                Count_LastkollektivGruppen(nw)};
    // A failure here comes before a result is created, so the caller's pointer stays as it was.
    if (!zeilenSpoolen(s)) return 0;
    if (!*ergebnis) *ergebnis = Create_Nachweis_Result(nw, teil);
    Nachweis_Result* nr = *ergebnis;
    if (!nr) return 0;
    // The nodes of the rules, then of the direct collectives, then of the groups.
    int p = 0;
    // The position p is handed from one step to the next, and the first failure skips the steps
    // after it.
    if (!regelnSammeln(s, nr, p) || !kollektiveSammeln(s, nr, p) || !gruppenSammeln(s, nr, p)) return 0;
    return 1;
}
