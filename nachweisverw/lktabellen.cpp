// Factor rows of user-defined load collectives: the choice of the partial-factor and combination-
// coefficient tables after DIN 1055 and the Eurocodes, the warnings, and the bridge standards' rows.
#include "nachweisverw/lktabellen.h"

#include <initializer_list>

#include "nachweisverw/einwirkungsbeiwerte.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwlisten.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

// Partial-factor sets: kinds 1 to 5, accidental/earthquake, favourable permanent.
const LkGammaSatz G_1055_135 = {{1.35, 1.5, 1.35, 1.0, 1.0, 0.0, 1.0}};
// The _I sets differ from their partners in the fourth value alone: kind 4 takes 1.5 instead of
// 1.0. Din1055 picks them in imperfection mode 2.
const LkGammaSatz G_1055_135_I = {{1.35, 1.5, 1.35, 1.5, 1.0, 0.0, 1.0}};
// The last value is not a column for a kind. Lk_Faktoren_Norm hands G[6] on as the factor of a
// favourable permanent load case, so this set pairs 1.1 with 0.9.
const LkGammaSatz G_1055_110 = {{1.1, 1.5, 1.35, 1.0, 1.0, 0.0, 0.9}};
const LkGammaSatz G_1055_110_I = {{1.1, 1.5, 1.35, 1.5, 1.0, 0.0, 0.9}};
const LkGammaSatz G_1055_105 = {{1.05, 1.5, 1.35, 1.0, 1.0, 0.0, 0.95}};
const LkGammaSatz G_1055_105_I = {{1.05, 1.5, 1.35, 1.5, 1.0, 0.0, 0.95}};
// The 0.0 for kind 3 gives such load cases a product of 0, which then brings up the message about
// zero factors.
const LkGammaSatz G_1055_K1 = {{1.0, 1.0, 0.0, 1.0, 1.0, 0.0, 1.0}};
// Same numbers as G_1055_135, but reached through Eurocode(), which knows no partial-factor
// choice.
const LkGammaSatz G_EC = {{1.35, 1.5, 1.35, 1.0, 1.0, 0.0, 1.0}};
const LkGammaSatz G_18800 = {{1.35, 1.5, 1.5, 1.5, 1.2, 0.0, 1.0}};
// Differs from G_ONE only in the sixth value: accidental and earthquake load cases get 0.0 here
// and 1.0 there. Exchanging the two would make accidental loads act in serviceability.
const LkGammaSatz G_SLS = {{1.0, 1.0, 1.0, 1.0, 1.0, 0.0, 1.0}};
const LkGammaSatz G_ONE = {{1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}};
// Used with the scale typ->Faktor. With a scale of 1.75 a load case of kind 4 ends at 0.5714 *
// 1.75 = 0.99995, while the other kinds get the full 1.75.
const LkGammaSatz G_ALT_1 = {{1.0, 1.0, 1.0, 0.5714, 1.0, 1.0, 1.0}};
const LkGammaSatz G_ALT_2 = {{1.0, 0.8, 0.8, 1.0, 1.0, 0.8, 1.0}};

// Combination coefficients by combination index; the -H sets are those of sites above NN + 1000 m.
const LkPsiSatz P_ONE = {{1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}};
const LkPsiSatz P0 = {{0.7, 0.7, 1.0, 0.7, 0.7, 0.0, 0.5, 0.6, 0.6, 1.0, 0.8}};
// Each -H set changes index 6 alone: 0.5 to 0.7 here, 0.2 to 0.5 in P1_H, 0.0 to 0.2 in P2_H.
const LkPsiSatz P0_H = {{0.7, 0.7, 1.0, 0.7, 0.7, 0.0, 0.7, 0.6, 0.6, 1.0, 0.8}};
const LkPsiSatz P1 = {{0.5, 0.7, 0.9, 0.7, 0.5, 0.0, 0.2, 0.5, 0.5, 1.0, 0.7}};
const LkPsiSatz P1_H = {{0.5, 0.7, 0.9, 0.7, 0.5, 0.0, 0.5, 0.5, 0.5, 1.0, 0.7}};
const LkPsiSatz P2 = {{0.3, 0.6, 0.8, 0.6, 0.3, 0.0, 0.0, 0.0, 0.0, 1.0, 0.5}};
const LkPsiSatz P2_H = {{0.3, 0.6, 0.8, 0.6, 0.3, 0.0, 0.2, 0.0, 0.0, 1.0, 0.5}};
// Differs from P1 at index 7 only, 0.2 instead of 0.5.
const LkPsiSatz P1_EC = {{0.5, 0.7, 0.9, 0.7, 0.5, 0.0, 0.2, 0.2, 0.5, 1.0, 0.7}};
const LkPsiSatz P_K1 = {{1.0, 1.0, 1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.5, 1.0, 0.0}};
const LkPsiSatz P_18800 = {{0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9}};

struct Zustand {
    // Borrowed from the caller, so the array has to outlive the calls that build bridge rows. Null
    // makes Lk_Faktoren_Bruecke return no rows.
    const int* brueckenparameter = nullptr;
};
Zustand& Z() {
    static Zustand z;
    return z;
}

// Read anew on each call, so a changed setting takes effect with the next request for rows.
bool Hoch() { return NW_Einstellungen().Snow != 0; }
const LkPsiSatz& Psi0() { return Hoch() ? P0_H : P0; }
const LkPsiSatz& Psi1() { return Hoch() ? P1_H : P1; }
const LkPsiSatz& Psi2() { return Hoch() ? P2_H : P2; }

// With zweite set, six more lines follow the given ones: a two-line text becomes eight lines, the
// count the tests look for.
void Meldung(const char* titel, std::initializer_list<const char*> zeilen, bool zweite = false) {
    Init_Message(titel);
    for (const char* z : zeilen) Fill_Message(z);
    if (zweite) {
        for (const char* z : {" ", "------- WARNUNG: -------", "Es sind mehr als eine", "Sonderlasteinwirkung",
                              "ausgewählt !?!", "-----------------------------"})
            Fill_Message(z);
    }
    Draw_Message();
}

// Governs the messages about design situations. The message about zero products in
// Lk_Faktoren_Norm does not ask here and appears regardless.
bool Warnen() { return NW_Verwaltung().Standardfaktorflag == 0; }

void WarnSonderlast(int nA) {
    if (Warnen())
        Meldung(nullptr,
                {"Einwirkungen vom Typ \"Sonderlast\" bewirken", "eine \"außergewöhnliche Bemessungssituation\"!"},
                nA > 1);
}
void WarnErdbeben() {
    if (Warnen())
        Meldung(nullptr, {"Einwirkungen vom Typ \"Erdbeben\" bewirken", "eine \"Erdbeben-Bemessungssituation\"!"});
}
void WarnGebrauch() {
    if (Warnen())
        Meldung("Warnung", {"Sonderlasten werden beim", "Gebrauchstauglichkeitsnachweis", "i.d.R. nicht angesetzt!"});
}

// Distinct accidental and earthquake actions among the ticked load cases (0, 1 or 2 each); the
// scan ends at the second distinct action of either kind.
void ZaehleSituationen(int* nA, int* nE) {
    // Slot 0 holds the number of the first action found of each kind. Several load cases of that
    // same action therefore count once.
    int a[2] = {0, 0}, e[2] = {0, 0};
    *nA = *nE = 0;
    for (const NW_LASTFALL& l : NW_Listen().Lastfaelle) {
        if (!l.Ausgewaehlt || !l.Einwirkung) continue;
        const NW_EINWIRKUNG* w = l.Einwirkung;
        // Kinds other than 99 and 100 yield null and are skipped below.
        int* n = w->Art == 99 ? nA : w->Art == 100 ? nE : nullptr;
        int* f = w->Art == 99 ? a : e;
        if (!n) continue;
        if (*n == 0) {
            f[0] = w->Nummer;
            *n = 1;
        } else if (w->Nummer != f[0]) {
            f[1] = w->Nummer;
            *n = 2;
            // The counter of the other kind keeps what it had reached. With load cases 10 and 11
            // (two accidental actions) before 12 (earthquake), the result is nA = 2 and nE = 0.
            return;
        }
    }
}

// The outcome of the choice of tables, passed on to Lk_Faktoren_Tabellen. The pointers stay null
// until a rule has matched, so they may be followed only after a success.
struct Wahl {
    const LkGammaSatz* gamma = nullptr;
    const LkPsiSatz* leit = nullptr;
    const LkPsiSatz* sonst = nullptr;
    int modus = 0;
    double skalierung = 1.0;
};

// Stores the addresses of its arguments. They must be the constants above; a temporary set would
// be gone before the rows are built.
Wahl W(const LkGammaSatz& g, const LkPsiSatz& l, const LkPsiSatz& s, int modus, double skal = 1.0) {
    return Wahl{&g, &l, &s, modus, skal};
}

// Serviceability by combination: "selten", "häufig", "quasiständig".
bool Gebrauch(int kombination, const LkPsiSatz& p0, const LkPsiSatz& p1, const LkPsiSatz& p2, int modus, Wahl* w) {
    // The combination is a bit value, not an index: 1, 2 and 4 are valid, while 3 matches nothing
    // and leads to an empty result.
    switch (kombination) {
    case 1:
        *w = W(G_SLS, P_ONE, p0, modus);
        return true;
    case 2:
        *w = W(G_SLS, p1, p2, modus);
        return true;
    case 4:
        *w = W(G_SLS, p2, p2, modus);
        return true;
    default:
        return false;
    }
}

// The order of the questions decides: limit state, accidental, earthquake, default combination 1,
// special type ids, and only then the partial-factor choice. An accidental action thus wins over
// an earthquake, and both win over the type ids.
bool Din1055(const NACHWEISTYP* typ, int grenz, int kombination, int gammaWahl, int nA, int nE, Wahl* w) {
    if (grenz == 2) {
        if (nA > 0) WarnGebrauch();
        return Gebrauch(kombination, Psi0(), Psi1(), Psi2(), 1, w);
    }
    if (grenz != 1) return false;
    // The accidental and earthquake tables do not depend on gammaWahl, yet a value outside 0 to 2
    // still yields no rows in those branches.
    const bool wahlOk = gammaWahl >= 0 && gammaWahl <= 2;
    if (nA > 0) {
        WarnSonderlast(nA);
        *w = W(G_ONE, Psi1(), Psi2(), 1);
        return wahlOk;
    }
    if (nE > 0) {
        WarnErdbeben();
        *w = W(G_ONE, Psi2(), Psi2(), 1);
        return wahlOk;
    }
    if (typ->StandardKombination == 1) {
        *w = W(G_1055_K1, P_K1, P_K1, 1);
        return true;
    }
    const int id = typ->Id;
    // These types take the tables of the accidental situation, and 81 and 82 those of the
    // earthquake, but without a message and whatever gammaWahl is.
    if (id == 71 || id == 72 || id == 124) {
        *w = W(G_ONE, Psi1(), Psi2(), 1);
        return true;
    }
    if (id == 81 || id == 82) {
        *w = W(G_ONE, Psi2(), Psi2(), 1);
        return true;
    }
    if (!wahlOk) return false;
    const bool imp = NW_Verwaltung().ImperfektionsModus == 2;
    // Rows follow gammaWahl, columns the imperfection mode; the range check above protects the
    // first index. Choice 1 with imperfections takes G_1055_110_I, so a kind 4 load case with
    // index 10 gets 1.5 * 0.8 = 1.2.
    static const LkGammaSatz* const saetze[3][2] = {
        {&G_1055_135, &G_1055_135_I}, {&G_1055_110, &G_1055_110_I}, {&G_1055_105, &G_1055_105_I}};
    *w = W(*saetze[gammaWahl][imp ? 1 : 0], P_ONE, Psi0(), 1);
    return true;
}

// Unlike Din1055, the type ids are asked before the situation, so types 43, 81 and 82 keep their
// tables even with accidental or earthquake loads ticked.
bool Eurocode(const NACHWEISTYP* typ, int grenz, int kombination, int nA, int nE, Wahl* w) {
    if (grenz == 2) {
        if (nA > 0) WarnGebrauch();
        // P0 and P2 are named directly instead of through Psi0() and Psi2(), which keeps the site
        // altitude out of the Eurocode rows.
        return Gebrauch(kombination, P0, P1_EC, P2, 2, w);
    }
    if (grenz != 1) return false;
    const int id = typ->Id;
    if (id == 43) {
        if ((nA > 0 || nE > 0) && Warnen())
            Meldung("Warnung",
                    {"Sonder- und Erdbebenlasten werden", "beim Ermüdungsnachweis", "i.d.R. nicht angesetzt!"});
        *w = W(G_SLS, P1_EC, P2, 2);
    } else if (id == 81 || id == 82) {
        *w = W(G_ONE, P2, P2, 2);
    } else if (nA > 0) {
        WarnSonderlast(nA);
        *w = W(G_ONE, P1_EC, P2, 2);
    } else if (nE > 0) {
        WarnErdbeben();
        *w = W(G_ONE, P2, P2, 2);
    } else {
        *w = W(G_EC, P_ONE, P0, 2);
    }
    return true;
}

}  // namespace

// Looks up gamma by the kind of the action and psi by its combination index, then multiplies. The
// tables come ready chosen, so no standard is decided here; modus only settles which kinds take a
// psi and what leit means.
std::vector<LkFaktorZeile> Lk_Faktoren_Tabellen(int modus, int leit, double guenstig, const LkGammaSatz& gamma,
                                                const LkPsiSatz& psiLeit, const LkPsiSatz& psiSonst, int* anzahl,
                                                double skalierung) {
    std::vector<LkFaktorZeile> zeilen;
    if (anzahl) *anzahl = 0;
    const NW_Laststruktur& l = NW_Listen();
    const bool mitImp = NW_Verwaltung().ImperfektionsModus == 2;
    for (const NW_LASTFALL& f : l.Lastfaelle) {
        if (!f.Ausgewaehlt || !f.Einwirkung) continue;
        const int k = f.Einwirkung->Art;
        const int t = f.Einwirkung->Kategorie;
        LkFaktorZeile z;
        z.Lastfall = f.Nummer;
        z.Wert2 = 1;
        double g = 0.0;
        if (k == 1) {
            if (f.Unguenstig) {
                g = gamma.G[0];
            } else {
                g = guenstig;
                // The dialog reads this flag back into Unguenstig when the collective is opened
                // again, so it has to mirror the choice made here.
                z.Wert2 = 0;
            }
        } else if (k >= 2 && k <= 5) {
            g = gamma.G[k - 1];
        } else if (k > 98) {
            // Kinds 99 and 100 share one column.
            g = gamma.G[5];
        } else {
            // Kinds below 1 and from 6 to 98 have no column and get no row.
            continue;
        }
        // Guards the access to P[11]. It also drops load cases whose kind takes no psi, permanent
        // ones included.
        if (t < 0 || t > 10) continue;
        double psi = 1.0;
        if (k != 1) {
            if (modus == 1 || modus == 2) {
                // Kinds 3, 5, 99 and 100 keep psi 1.0 in these modes. Position is compared, not
                // Nummer.
                if (k == 2 || k == 4) psi = f.Einwirkung->Position == leit ? psiLeit.P[t] : psiSonst.P[t];
            } else if (modus == 4) {
                // Here leit is a choice and no position: 1 gives psiLeit to every variable load
                // case alike, 0 gives them psiSonst. With G_18800, kind 2 then gets 1.5 * 0.9 =
                // 1.35 for choice 0.
                if (k != 99) psi = leit == 1 ? psiLeit.P[t] : psiSonst.P[t];
            }
        }
        z.Psi = psi;
        z.Gamma = g * skalierung;
        z.Faktor = z.Gamma * z.Psi;
        zeilen.push_back(z);
    }
    if (mitImp) {
        for (const NW_IMPERFEKTION& i : l.Imperfektionen) {
            if (!i.Ausgewaehlt) continue;
            LkFaktorZeile z;
            // The minus sign keeps imperfections apart from load cases with the same number; the
            // dialog and the fatigue step below rely on it.
            z.Lastfall = -i.Nummer;
            z.Wert2 = 1;  // an imperfection acts with its full value
            z.Psi = z.Gamma = z.Faktor = 1.0;
            zeilen.push_back(z);
        }
    }
    if (anzahl) *anzahl = static_cast<int>(zeilen.size());
    return zeilen;
}

std::vector<LkFaktorZeile> Lk_Faktoren_Norm(const NACHWEISTYP* typ, int* anzahl, int norm, int leit, int grenzzustand,
                                            int kombination, int gammaWahl) {
    std::vector<LkFaktorZeile> keine;
    if (anzahl) *anzahl = 0;
    if (!typ) return keine;
    const int regel = NW_Verwaltung().Regelindex;
    // The range check comes first because shifting an int by a negative or too large amount is
    // undefined.
    if (regel < 0 || regel > 30 || !(typ->LastkollektivMaske & (1 << regel))) return keine;
    int nA = 0, nE = 0;
    ZaehleSituationen(&nA, &nE);
    Wahl w;
    bool ok = false;
    switch (norm) {
    case LK_DIN1055:
        ok = Din1055(typ, grenzzustand, kombination, gammaWahl, nA, nE, &w);
        break;
    case LK_EUROCODE:
        ok = Eurocode(typ, grenzzustand, kombination, nA, nE, &w);
        break;
    case LK_DIN18800:
        if (nA > 0) {
            if (Warnen())
                Meldung(nullptr,
                        {"Einwirkungen vom Typ \"Sonderlast\" bewirken", "eine \"außergewöhnliche Kombination\"!"},
                        nA > 1);
            // Both psi slots hold the same set, so the choice in leit makes no difference in the
            // accidental combination.
            w = W(G_ONE, P_18800, P_18800, 4);
        } else {
            w = W(G_18800, P_ONE, P_18800, 4);
        }
        ok = true;
        break;
    case LK_ALTE_NORM: {
        const int id = typ->Id;
        const LkGammaSatz& g = (id == 1 || id == 9) ? G_ALT_1 : id == 2 ? G_ALT_2 : G_ONE;
        // Mode 8 matches no psi rule in the row builder, so psi stays 1.0 and the type's factor
        // enters through the scale.
        w = W(g, P_ONE, P_ONE, 8, typ->Faktor);
        ok = true;
        break;
    }
    case LK_DIN1072:
    case LK_FB101:
        // Leaves before the zero check: bridge rows with product 0 are normal for load cases
        // outside a bridge folder and bring no message.
        return Lk_Faktoren_Bruecke(typ, anzahl, leit);
    default:
        break;
    }
    // Must precede the next call, since the pointers in w are null when no rule matched.
    if (!ok) return keine;
    int n = 0;
    std::vector<LkFaktorZeile> zeilen =
        Lk_Faktoren_Tabellen(w.modus, leit, w.gamma->G[6], *w.gamma, *w.leit, *w.sonst, &n, w.skalierung);
    if (norm == LK_EUROCODE && grenzzustand == 1 && typ->Id == 43) {
        // Fatigue: the load cases of fatigue-relevant actions act with their full value.
        for (LkFaktorZeile& z : zeilen) {
            // Negative numbers are imperfections and are not looked up among the load cases.
            const NW_LASTFALL* f = z.Lastfall > 0 ? NW_FindLastfall(z.Lastfall) : nullptr;
            if (f && f->Einwirkung && f->Einwirkung->Ermuedung) {
                z.Psi = 1.0;
                z.Faktor = z.Gamma;
            }
        }
        if (anzahl) *anzahl = n;
        return zeilen;
    }
    bool null = false;
    // The exact comparison works because a zero product stems from a literal 0.0 in the tables.
    // The rows are kept; the user is only told.
    for (const LkFaktorZeile& z : zeilen) null = null || z.Faktor == 0.0;
    if (!zeilen.empty() && null)
        Meldung(nullptr, {"Gemäß Anwendung der aktuellen Norm", "ergeben sich einige Faktoren zu 0!", " ",
                          "Bitte überprüfen Sie die entsprechenden Zeilen."});
    if (anzahl) *anzahl = n;
    return zeilen;
}

std::vector<LkFaktorZeile> Lk_Faktoren_Bruecke(const NACHWEISTYP* typ, int* anzahl, int leit) {
    std::vector<LkFaktorZeile> zeilen;
    if (anzahl) *anzahl = 0;
    const int* optionen = Z().brueckenparameter;
    if (!optionen) return zeilen;
    const int id = typ ? typ->Id : 0;
    for (const NW_LASTFALL& f : NW_Listen().Lastfaelle) {
        // An action is not required here, unlike in the row builder above; a ticked load case
        // without one still gets its row.
        if (!f.Ausgewaehlt) continue;
        LkFaktorZeile z;
        z.Lastfall = f.Nummer;
        z.Wert2 = 0;  // without a bridge folder no factor applies
        if (f.Ordner && f.Ordner->Art >= 101) {
            double psiLeit = 0.0, psi = 0.0, gSup = 0.0, gInf = 0.0;
            // The four results start at 0.0, so a value the call leaves alone counts as zero.
            Get_Brueckenlast_Beiwerte(id, f.Ordner->Art, optionen, &psiLeit, &psi, &gSup, &gInf);
            z.Gamma = gSup;
            z.Wert2 = 1;
            if (f.Einwirkung && f.Einwirkung->Art == 1 && !f.Unguenstig) {
                z.Gamma = gInf;
                z.Wert2 = 0;
            }
            // A load case without an action cannot lead and takes the accompanying psi.
            z.Psi = f.Einwirkung && f.Einwirkung->Position == leit ? psiLeit : psi;
            z.Faktor = z.Gamma * z.Psi;
        }
        zeilen.push_back(z);
    }
    if (anzahl) *anzahl = static_cast<int>(zeilen.size());
    return zeilen;
}

void Set_LkTabellen_Brueckenparameter(const int* optionen) { Z().brueckenparameter = optionen; }

void Reset_LkTabellen() { Z() = Zustand{}; }

TALP_MODULE_RESET(Nachweisverw, "nachweisverw/lktabellen", Reset_LkTabellen)
