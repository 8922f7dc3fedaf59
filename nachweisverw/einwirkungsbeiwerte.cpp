// The factors of an action by check, rule, limit state, combination and design situation, asked of the
// host's hook first and of the tables then, and the factors of the bridge superposition schemes.
#include "nachweisverw/einwirkungsbeiwerte.h"
#include "platform/hookregistry.h"

#include <optional>

#include "nachweisverw/nwbeiwrt.h"
#include "platform/gsu.h"
#include "platform/modulereset.h"

// Answers a query about one action with four numbers: psi as leading action, psi as accompanying
// action, gamma sup and gamma inf. Get_Einwirkung_Beiwerte asks the hook if one is set, otherwise
// Calc_Einwirkung_Beiwerte, which reads columns chosen by WaehleTabellen or, for rules 16 and 32,
// turns to Get_Brueckenlast_Beiwerte. There the check type picks a scheme and the superposition
// type the row within it. Hook, parameter block, selected situation and load case counter sit in
// one shared state, so they must be set before the queries they are to affect.
const BEIWERT_ANFRAGE Standard_Beiwert_Anfrage = {0, 1, 1, 2, 1, 2, 1, -1, 0, nullptr};

// Start and reset value of the parameter block. The braces fill it by position, so their order has
// to follow the members of the struct; the gamma and psi groups are indexed by Brueckenart 0 to 2.
const BRUECKENLAST_PARAMETER Standard_Brueckenlast_Parameter = {
    0,
    {0},
    {0},
    {{{1.35, 1, 1.5, 1, 1, 1, 1.5, 0, 1.35, 0, 1.5, 0}, {1, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0}},
     {{1.35, 1, 1.5, 1, 1, 1, 1.5, 0, 1.35, 0, 1.5, 0}, {1, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0}},
     {{1.35, 1, 1.5, 1, 1, 1.5, 1.45, 0, 1.5, 0, 0, 0}, {1, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0}}},
    {{{0.75, 0.4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.3, 0.8},
      {0.75, 0.4, 0.75, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, 0.6},
      {0.2, 0.2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5},
      {0.8, 0.8, 0.8, 0, 0.8, 0, 0, 0, 0, 0, 0, 0.6, 0.8}},
     {{0.4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0.4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, 0.6},
      {0.2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5},
      {0.8, 0, 1, 0, 0.8, 0, 0, 0, 0, 0, 0, 0.6, 0.8}},
     {{0.8, 0.8, 0, 1, 1, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.6, 0.8},
      {0.8, 0.8, 0.8, 0, 0.8, 0.5, 0.8, 0.5, 0.8, 0.7, 0.6, 0.5, 0.6},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5},
      {1, 1, 1, 0, 1, 0.8, 1, 1, 1, 1, 1, 0.6, 0.8}}},
    {0.8, 0.8, 0.8},
    {0, 0, 0},
    0,
    {0.8, 0.7, 0.6},
    {1.05, 1.1},
    {0.95, 0.9},
    0,
    0.4,
    0.6,
    {0, 0, 0},
};

namespace {

// The state shared by all queries. Reset_EinwBeiw_Zustand puts back these initial values, whereas
// the module reset at the end touches only the block and the situation.
struct BeiwertZustand {
    EinwirkungBeiwerteFkt Einwirkung_Beiwerte_Hook = nullptr;
    BRUECKENLAST_PARAMETER block = Standard_Brueckenlast_Parameter;
    // -1 means nothing selected yet; check type 61 then takes scheme 1.
    int Auswahl_Situation = -1;
    // While this is null, rows that depend on the number of load cases behave as if there were
    // none.
    int (*countLastfaelle)(int) = nullptr;
};

BeiwertZustand& Zustand() {
    // Built at the first call, so a setter that runs during the start-up of another source file
    // already finds it initialised.
    static BeiwertZustand z;
    return z;
}

// Eleven zeros, because the psi columns are read with Kategorie - 1, which reaches 10; the gamma
// columns need only six.
const double kNull[11] = {0};

void Setze(double* p, double v) {
    if (p) *p = v;
}

// The four factors to the outputs that are not null; r is passed on.
int Gib(int r, double pl, double pa, double gs, double gi, double* psiLead, double* psi, double* gammaSup,
        double* gammaInf) {
    Setze(psiLead, pl);
    Setze(psi, pa);
    Setze(gammaSup, gs);
    Setze(gammaInf, gi);
    return r;
}

// The answer for an action without factors: zeros in the given outputs and result 0, so a caller
// that ignores the result still reads defined values.
int Keine(double* a, double* b, double* c, double* d) { return Gib(0, 0, 0, 0, 0, a, b, c, d); }

// The pair rule: no psi means no gamma and the other way round.
int Paarregel(double* pl, double* pa, double* gs, double* gi) {
    // Only a pair that is zero on both sides counts as missing. 1, 1, 0, 0 becomes four zeros with
    // result 0, while 0, 0.8, 1.5, 0 stays as it is with result 1.
    if (*pl == 0.0 && *pa == 0.0) {
        *gs = *gi = 0.0;
        return 0;
    }
    if (*gs == 0.0 && *gi == 0.0) {
        *pl = *pa = 0.0;
        return 0;
    }
    return 1;
}

// The columns chosen for one query: gs and gi are read with Einwirkungsart - 1, pl and pa with
// Kategorie - 1. They are null until WaehleTabellen has returned true.
struct Tabellen {
    const double* gs = nullptr;
    const double* gi = nullptr;
    const double* pl = nullptr;
    const double* pa = nullptr;
};

// Picks the four columns by rule, then limit state and situation, then check type or combination.
// False means that there is no table for this query, and *t is then left untouched.
bool WaehleTabellen(const BEIWERT_ANFRAGE& a, Tabellen* t) {
    const NW_Faktortabellen& b = NW_Beiwerte();
    // Bit 1 of Flags swaps in the snow columns; only rule 1 reads these three pointers.
    bool schnee = (a.Flags & 1) != 0;
    const double* psi0 = schnee ? b.DIN1045_psi_0snow : b.DIN1045_psi_0;
    const double* psi1 = schnee ? b.DIN1045_psi_1snow : b.DIN1045_psi_1;
    const double* psi2 = schnee ? b.DIN1045_psi_2snow : b.DIN1045_psi_2;
    bool uls = a.Grenzzustand == 1;
    bool sls = a.Grenzzustand == 2;
    int s = a.Bemessungssituation;
    auto setze = [t](const double* gs, const double* gi, const double* pl, const double* pa) {
        *t = Tabellen{gs, gi, pl, pa};
        return true;
    };
    switch (a.Kombinationsregel) {
    case 1:
        if (uls && s == 1) {
            if (a.Nachweistyp == 33)
                return setze(b.DIN1045_gamma_sup1_linear_mued, b.DIN1045_gamma_inf1_linear_mued, b.DIN1045_psi_mued,
                             b.DIN1045_psi_mued);
            // Check types are tested before the combination, so check 71 with combination 2 still
            // gets these columns.
            if (a.Nachweistyp == 71 || a.Nachweistyp == 72 || a.Nachweistyp == 124)
                return setze(b.DIN1045_gamma_sup1_linear_spec, b.DIN1045_gamma_inf1_linear_spec, psi1, psi2);
            if (a.Kombination == 2)
                return setze(b.DIN1045_gamma_sup1_linear_nor1, b.DIN1045_gamma_inf1_linear_nor1, b.DIN1045_psi_X, psi0);
            if (a.Kombination == 4)
                return setze(b.DIN1045_gamma_sup1_linear_nor2, b.DIN1045_gamma_inf1_linear_nor2, b.DIN1045_psi_X, psi0);
            return setze(b.DIN1045_gamma_sup1_linear_norm, b.DIN1045_gamma_inf1_linear_norm, b.DIN1045_psi_X, psi0);
        }
        if (uls && (s == 2 || s == 4)) {
            // Situations 2 and 4 share their gamma columns and differ only in the leading psi.
            const double* pl = s == 2 ? psi1 : psi2;
            if (a.Kombination == 2)
                return setze(b.DIN1045_gamma_sup1_linear_spe1, b.DIN1045_gamma_inf1_linear_spe1, pl, psi2);
            if (a.Kombination == 4)
                return setze(b.DIN1045_gamma_sup1_linear_spe2, b.DIN1045_gamma_inf1_linear_spe2, pl, psi2);
            return setze(b.DIN1045_gamma_sup1_linear_spec, b.DIN1045_gamma_inf1_linear_spec, pl, psi2);
        }
        // Zero columns rather than false; the pair rule turns them into four zeros and result 0,
        // the same answer as for a missing table.
        if (uls && s == 8) return setze(kNull, kNull, kNull, kNull);
        if (sls && s == 1) {
            const double* gs = b.gamma_sup_gebrauch_allways;
            const double* gi = b.gamma_inf_gebrauch_allways;
            if (a.Kombination == 1) return setze(gs, gi, b.DIN1045_psi_X, psi0);
            if (a.Kombination == 2) return setze(gs, gi, psi1, psi2);
            if (a.Kombination == 4) return setze(gs, gi, psi2, psi2);
            // With another combination only the psi columns are zero: kinds 2 and 4 drop out
            // through the pair rule, while kinds 1, 3, 5 and 6 use psi 1 and keep their gamma.
            return setze(gs, gi, kNull, kNull);
        }
        return false;
    case 2:
        if (uls && s == 1) {
            if (a.Nachweistyp == 81 || a.Nachweistyp == 82)
                return setze(b.Eurocode_gamma_sup1_spec, b.Eurocode_gamma_inf1_spec, b.Eurocode_psi_1,
                             b.Eurocode_psi_2);
            return setze(b.Eurocode_gamma_sup1_norm, b.Eurocode_gamma_inf1_norm, b.Eurocode_psi_X, b.Eurocode_psi_0);
        }
        if (uls && s == 2)
            return setze(b.Eurocode_gamma_sup1_spec, b.Eurocode_gamma_inf1_spec, b.Eurocode_psi_1, b.Eurocode_psi_2);
        if (uls && s == 4)
            return setze(b.Eurocode_gamma_sup1_erdb, b.Eurocode_gamma_inf1_erdb, b.Eurocode_psi_2, b.Eurocode_psi_2);
        if (uls && s == 8) return setze(kNull, kNull, kNull, kNull);
        if (sls && s == 1) {
            const double* gs = b.Eurocode_gamma_sup1_gebr;
            const double* gi = b.Eurocode_gamma_inf1_gebr;
            if (a.Kombination == 1) return setze(gs, gi, b.Eurocode_psi_X, b.Eurocode_psi_0);
            if (a.Kombination == 2) return setze(gs, gi, b.Eurocode_psi_1, b.Eurocode_psi_2);
            if (a.Kombination == 4) return setze(gs, gi, b.Eurocode_psi_2, b.Eurocode_psi_2);
            return setze(gs, gi, kNull, kNull);
        }
        return false;
    case 4:
        // Situation 1 is answered for every limit state, whereas situation 2 needs limit state 1.
        if (s == 1)
            return setze(b.DIN18800_gamma_sup1_norm, b.DIN18800_gamma_inf1_norm, b.DIN18800_psi_N, b.DIN18800_psi_H);
        if (s == 2 && uls)
            return setze(b.DIN18800_gamma_sup1_spec, b.DIN18800_gamma_inf1_spec, b.DIN18800_psi_H, b.DIN18800_psi_H);
        if (s == 4 || s == 8) return setze(kNull, kNull, kNull, kNull);
        return false;
    case 8: {
        // Rule 8 looks at neither limit state, situation nor combination; only the gamma sup
        // column changes, with check types 1 and 2.
        const double* gs = a.Nachweistyp == 1   ? b.gamma_altenorm_NCHW001_sup
                           : a.Nachweistyp == 2 ? b.gamma_altenorm_NCHW002_sup
                                                : b.gamma_altenorm_allways_sup;
        return setze(gs, b.gamma_altenorm_allways_inf, b.DIN1045_psi_X, b.DIN1045_psi_X);
    }
    default:
        return false;
    }
}

}  // namespace

// There is a single slot: a new hook replaces the old one, and null brings the tables back.
void Set_Einwirkung_Beiwerte_Hook(EinwirkungBeiwerteFkt hook) { Zustand().Einwirkung_Beiwerte_Hook = hook; }
TALP_HOOK(Nachweisverw, "Set_Einwirkung_Beiwerte_Hook", [] { return Zustand().Einwirkung_Beiwerte_Hook != nullptr; })
EinwirkungBeiwerteFkt Get_Einwirkung_Beiwerte_Hook() { return Zustand().Einwirkung_Beiwerte_Hook; }

// Works without the hook. Returns 1 with the factors, or 0 with four zeros when the action does
// not count; null is accepted for the query and for each output.
int Calc_Einwirkung_Beiwerte(const BEIWERT_ANFRAGE* anfrage, double* psiLead, double* psi, double* gammaSup,
                             double* gammaInf) {
    const BEIWERT_ANFRAGE& a = anfrage ? *anfrage : Standard_Beiwert_Anfrage;
    static const int kKeineOptionen[64] = {0};
    // The bridge schemes read entries 0 and 3, so an array passed in needs at least four entries.
    const int* optionen = a.Optionen ? a.Optionen : kKeineOptionen;
    double pl = 0, pa = 0, gs = 0, gi = 0;
    if (a.Kombinationsregel == 16 || a.Kombinationsregel == 32) {
        // The scheme rows start at 101, so lower types have no factors under these rules.
        if (a.Ueberlagerungstyp <= 100) return Keine(psiLead, psi, gammaSup, gammaInf);
        // Written to locals, since the called function stores through its pointers without testing
        // them and the caller's outputs may be null.
        Get_Brueckenlast_Beiwerte(a.Nachweistyp, a.Ueberlagerungstyp, optionen, &pl, &pa, &gs, &gi);
    } else {
        int k = a.Einwirkungsart;
        int s = a.Bemessungssituation;
        if (k == 7 && s == 2) return Keine(psiLead, psi, gammaSup, gammaInf);
        if (k == 6 && s == 4) return Keine(psiLead, psi, gammaSup, gammaInf);
        // Has to follow the two tests above: kind 7 in situation 4 goes on as 6 and reads gamma
        // column 6, while kind 6 itself has already ended with zeros there.
        if (k == 7 || k > 98) k = 6;
        Tabellen t;
        if (!WaehleTabellen(a, &t)) return Keine(psiLead, psi, gammaSup, gammaInf);
        // These kinds are not reduced: psi is 1 and the category is not looked at.
        if (k == 1 || k == 3 || k == 5 || k == 6) {
            pl = pa = 1.0;
            gs = t.gs[k - 1];
            gi = t.gi[k - 1];
        } else if (k == 2 || k == 4) {
            int c = a.Kategorie;
            // Keeps the index c - 1 within the eleven entries of a psi column.
            if (c < 1 || c > 11) return Keine(psiLead, psi, gammaSup, gammaInf);
            pl = t.pl[c - 1];
            pa = t.pa[c - 1];
            gs = t.gs[k - 1];
            gi = t.gi[k - 1];
        } else {
            return Keine(psiLead, psi, gammaSup, gammaInf);
        }
    }
    int r = Paarregel(&pl, &pa, &gs, &gi);
    return Gib(r, pl, pa, gs, gi, psiLead, psi, gammaSup, gammaInf);
}

int Get_Einwirkung_Beiwerte(const BEIWERT_ANFRAGE* anfrage, double* psiLead, double* psi, double* gammaSup,
                            double* gammaInf) {
    const BEIWERT_ANFRAGE* a = anfrage ? anfrage : &Standard_Beiwert_Anfrage;
    double pl = 0, pa = 0, gs = 0, gi = 0;
    // The hook replaces the tables completely. It is handed a query that is never null and four
    // locals preset to zero.
    int r = Zustand().Einwirkung_Beiwerte_Hook ? Zustand().Einwirkung_Beiwerte_Hook(a, &pl, &pa, &gs, &gi)
                                               : Calc_Einwirkung_Beiwerte(a, &pl, &pa, &gs, &gi);
    // Holds a hook to the pair rule as well: its result 1 with psi but no gamma becomes 0 with
    // four zeros. After Calc_Einwirkung_Beiwerte the rule has already been applied and changes
    // nothing.
    if (r != 0) r = Paarregel(&pl, &pa, &gs, &gi);
    return Gib(r, pl, pa, gs, gi, psiLead, psi, gammaSup, gammaInf);
}

// =============================================================================================
// Bridge superposition types
// =============================================================================================

namespace {

// One row of a scheme. The many brace lists below rely on this order: leading psi, accompanying
// psi, gamma sup, gamma inf.
struct F4 {
    double pl, pa, gs, gi;
};
constexpr F4 Z{0, 0, 0, 0};

// The rows of one call: the current bridge kind, with the railway load-type factor applied to a
// working copy (the block itself stays as it was set): written into the block, the factor of an
// earlier count of railway load types would stay after those load cases are gone.
struct Zeilen {
    int b;
    // G and A point into the shared block instead of copying it, so a Zeilen is meant for one call
    // and must not be kept across a change of the block.
    const double* G;
    const double* A;
    // Index 12 serves the temperature rows 110 and 111, index 11 row 112, and indices 0, 1, 2 and
    // 5 the rows 113 to 118 and 123 to 125.
    double psi0[13], psi1[13], psi2[13], psi1n[13];
    // T and U are the accompanying psi of the temperature rows in schemes 1 and 4; fS and fT scale
    // gamma in rows 107 and 108 and in rows 110 and 111.
    double T, U, fS, fT;
    double vsup[2], vinf[2];
};

void Bereite_Brueckenlast_Beiwerte(Zeilen* z) {
    const BRUECKENLAST_PARAMETER& p = Zustand().block;
    // Keeps the table index in range: an unknown kind reads the tables of kind 0. z->b below keeps
    // the raw value, which the rows then compare with 0, 1 and 2.
    int b = p.Brueckenart < 0 || p.Brueckenart > 2 ? 0 : p.Brueckenart;
    z->b = p.Brueckenart;
    z->G = p.Gamma[b].Gamma_Grund;
    z->A = p.Gamma[b].Gamma_Sonder;
    for (int i = 0; i < 13; ++i) {
        z->psi0[i] = p.Psi[b].Psi0[i];
        z->psi1[i] = p.Psi[b].Psi1[i];
        z->psi2[i] = p.Psi[b].Psi2[i];
        z->psi1n[i] = p.Psi[b].Psi1_nh[i];
    }
    z->T = p.Psi_Temperatur_1[b];
    z->U = p.Psi_Temperatur_2[b];
    z->fS = p.Faktor_Setzung;
    z->fT = p.Faktor_Temperatur;
    z->vsup[0] = p.Vorspannung_sup[0];
    z->vsup[1] = p.Vorspannung_sup[1];
    z->vinf[0] = p.Vorspannung_inf[0];
    z->vinf[1] = p.Vorspannung_inf[1];
    if (p.Brueckenart == 2 && Zustand().countLastfaelle) {
        int n = Zustand().countLastfaelle(122);
        if (n >= 1) {
            // One load case takes entry 0, two take entry 1, three or more entry 2: n = 5 is cut
            // to 3 and gives index 2. With none, the psi 1 of the block stays.
            double f = p.Faktor_Eisenbahnlasttypen[(n < 3 ? n : 3) - 1];
            z->psi1[0] = f;
            z->psi1[6] = f;
        }
    }
}

// Lets schemes 1 and 4 index a leading psi of 1 just as the others index their tables.
constexpr double kEins[13] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// What the variable actions of schemes 1 to 7 take: the psi of the leading action from L and of
// the accompanying ones from B, by row index.
struct Veraenderlich {
    const double* L;
    const double* B;
    F4 temperatur;   // rows 110 and 111 whole
    double g112[2];  // gamma sup and inf of row 112
    double g[2];     // gamma sup and inf of rows 113 to 118 and 123 to 125
};

// Rows 110 to 118 and 123 to 125 of schemes 1 to 7.  Rows 113 to 118 and 123 to 125 take their psi
// by the bridge kind, row 114 of a road bridge half the gamma.  Nothing for the other rows.
std::optional<F4> Veraenderliche(const Zeilen& z, const Veraenderlich& v, int c) {
    const int b = z.b;
    const double* L = v.L;
    const double* B = v.B;
    const double gs = v.g[0], gi = v.g[1];
    switch (c) {
    case 110:
    case 111:
        return v.temperatur;
    case 112:
        return F4{L[11], B[11], v.g112[0], v.g112[1]};
    case 113:
    case 115:
    case 116:
    case 117:
        return b == 0 ? F4{L[1], B[1], gs, gi} : Z;
    // Kinds 1 and 2 have their own psi here. Any other kind falls through to the halved gamma, for
    // instance 1 and 0 becoming 0.5 and 0 in schemes 4 to 7.
    case 114:
        if (b == 1) return F4{L[0], B[0], gs, gi};
        if (b == 2) return F4{L[5], B[5], gs, gi};
        return F4{L[1], B[1], gs * 0.5, gi * 0.5};
    case 118:
        return b == 0 ? F4{L[0], B[0], gs, gi} : Z;
    case 123:
    case 124:
    case 125:
        // The row number gives the index: 123 reads entry 0, 124 entry 1, 125 entry 2.
        return b == 2 ? F4{L[c - 123], B[c - 123], gs, gi} : Z;
    default:
        // Not the same as Z: an empty result sends the caller on to its own switch, while Z is a
        // final answer of no factors.
        return std::nullopt;
    }
}

// Scheme 1 (G rows, leading psi 1, accompanying psi 0) and schemes 2/3 (A rows, leading psi 1
// resp. 2, accompanying psi 2).
F4 Schema123(const Zeilen& z, int schema, int c) {
    const double* g = schema == 1 ? z.G : z.A;
    const double* L = schema == 1 ? kEins : schema == 2 ? z.psi1 : z.psi2;
    const double* B = schema == 1 ? z.psi0 : z.psi2;
    const double tl = schema == 1 ? 1 : L[12];
    // Scheme 1 takes the accompanying temperature psi from its own parameter, not from entry 12 of
    // psi 0.
    const double tb = schema == 1 ? z.T : B[12];
    // The gamma row is read in pairs: entries 8 and 9 for temperature, scaled by fT, 10 and 11 for
    // row 112, 6 and 7 for the other variable rows.
    const Veraenderlich v{L, B, {tl, tb, g[8] * z.fT, g[9] * z.fT}, {g[10], g[11]}, {g[6], g[7]}};
    if (std::optional<F4> r = Veraenderliche(z, v, c)) return *r;
    switch (c) {
    case 101:
    case 102:
    case 103:
        return {1, 1, g[0], g[1]};
    case 104:
        return {1, 1, g[2], g[3]};
    case 105:
    case 106:
    case 126:
    case 127:
        return {1, 1, g[4], g[4]};
    case 107:
    case 108:
        return {1, 1, g[5] * z.fS, 0};
    case 109:
    case 121:
    case 122:
        return Z;
    case 119:
        // Rows 119 and 120 exclude each other: scheme 2 gives psi 1 to row 120 only, scheme 3 to
        // row 119 only. The psi of 0 makes the other one vanish under the pair rule.
        if (schema == 1) return {0, 0, g[6], g[7]};
        return schema == 2 ? F4{0, 0, g[10], g[10]} : F4{1, 1, g[10], g[10]};
    case 120:
        return schema == 2 ? F4{1, 1, g[10], g[10]} : F4{0, 0, g[10], g[10]};
    default:
        return schema == 3 ? F4{1, 1, 1.5, 1} : F4{0, 0, 1.5, 1};
    }
}

// Schemes 4 to 7 (and 8 on top of 7): gamma 1 and 0 for the variable actions.  Scheme 4 takes the
// leading psi 1, the accompanying psi 0 and the prestress factors of the block; schemes 5 to 7
// those of their prestress set (set 1: factors 1).
F4 Schema4bis7(const Zeilen& z, int schema, int satz, int c) {
    // Scheme 5 pairs psi 1 with psi 2, scheme 6 pairs psi1n with psi 1, and scheme 7 uses psi 2
    // for both.
    const double* L = schema == 4 ? kEins : schema == 5 ? z.psi1 : schema == 6 ? z.psi1n : z.psi2;
    const double* B = schema == 4 ? z.psi0 : schema == 6 ? z.psi1 : z.psi2;
    const F4 temperatur = schema == 4 ? F4{1, z.U, 1, 0} : F4{L[12], B[12], 1, 0};
    if (std::optional<F4> r = Veraenderliche(z, {L, B, temperatur, {1, 0}, {1, 0}}, c)) return *r;
    // Index 0 of the prestress factors goes to rows 105 and 126, index 1 to row 106. Set 1 makes
    // all of them 1, whatever the block holds.
    double P0 = satz == 0 ? z.vsup[0] : 1, P1 = satz == 0 ? z.vsup[1] : 1;
    double Q0 = satz == 0 ? z.vinf[0] : 1, Q1 = satz == 0 ? z.vinf[1] : 1;
    switch (c) {
    case 101:
    case 102:
    case 103:
    case 104:
    case 127:
        return {1, 1, 1, 1};
    case 105:
    case 126:
        return {1, 1, P0, Q0};
    case 106:
        return {1, 1, P1, Q1};
    case 107:
        return {1, 1, 1, 0};
    case 108:
    case 120:
    case 121:
    case 122:
        return Z;
    case 109:
        // Psi 1 with gamma 0 is visible only to a direct caller of Get_Brueckenlast_Beiwerte;
        // through Calc_Einwirkung_Beiwerte the pair rule makes it four zeros.
        return schema == 4 ? F4{1, 1, 0, 0} : Z;
    case 119:
        return schema == 7 ? Z : F4{1, 1, 0, 0};
    default:
        return {1, 1, 1, 1};
    }
}

// Does not depend on the bridge kind. Rows 110, 111 and 113 to 119 carry psi but gamma 0, so under
// the pair rule only the rows with gamma 1, among them 107 and 112, contribute.
F4 Schema9(const Zeilen& z, int c) {
    const double* L = z.psi1n;
    const double* B = z.psi1;
    switch (c) {
    case 101:
    case 104:
    case 105:
    case 106:
    case 126:
    case 127:
        return {1, 1, 1, 1};
    case 102:
    case 103:
    case 108:
    case 109:
        return Z;
    case 107:
        return {1, 1, 1, 0};
    case 110:
    case 111:
        return {L[12], B[12], 0, 0};
    case 112:
        return {L[11], B[11], 1, 0};
    case 113:
    case 114:
    case 115:
    case 116:
    case 117:
        return {L[1], B[1], 0, 0};
    case 118:
        return {L[0], B[0], 0, 0};
    case 119:
        return {1, 1, 0, 0};
    default:
        if (c >= 120 && c <= 125) return Z;
        return Z;
    }
}

// Rows 101 to 107, 110, 111, 126 and 127 of schemes 10 and 11: the prestress factors of the block,
// the leading psi 1 as both psi of the temperature rows.  Nothing for the other rows.
std::optional<F4> Schema10und11(const Zeilen& z, int c) {
    const double* p1 = z.psi1;
    switch (c) {
    case 101:
    case 102:
    case 103:
    case 104:
    case 107:
    case 127:
        return F4{1, 1, 1, 1};
    case 105:
        // Rows 105 and 106 use vsup for both gammas; only row 126 takes the pair vsup and vinf.
        return F4{1, 1, z.vsup[0], z.vsup[0]};
    case 106:
        return F4{1, 1, z.vsup[1], z.vsup[1]};
    case 126:
        return F4{1, 1, z.vsup[0], z.vinf[0]};
    case 110:
    case 111:
        return F4{p1[12], p1[12], 1, 1};
    default:
        return std::nullopt;
    }
}

// Bridge kind 1 has no factors here at all. Kind 2 takes its variable loads from rows 123 to 125,
// the others from rows 113 to 118, with psi 1 leading and psi 2 accompanying.
F4 Schema10(const Zeilen& z, int c) {
    const int b = z.b;
    if (b == 1) return Z;
    if (std::optional<F4> r = Schema10und11(z, c)) return *r;
    const double* p1 = z.psi1;
    const double* p2 = z.psi2;
    switch (c) {
    case 108:
    case 109:
    case 119:
    case 120:
    case 121:
    case 122:
        return Z;
    case 112:
        // For the variable rows psi 1 may already hold the railway load-type factor in entry 0,
        // which row 123 then reads.
        return {p1[11], p2[11], 1, 0};
    case 113:
    case 115:
    case 116:
    case 117:
        return b == 2 ? Z : F4{p1[1], p2[1], 1, 0};
    case 114:
        return b == 2 ? Z : F4{p1[1], p2[1], 0.5, 0};
    case 118:
        return b == 2 ? Z : F4{p1[0], p2[0], 1, 0};
    case 123:
    case 124:
    case 125:
        return b == 2 ? F4{p1[c - 123], p2[c - 123], 1, 0} : Z;
    default:
        return {1, 1, 1, 1};
    }
}

// Apart from the shared rows only 121 and 123 count. For check type 343 the gamma sup of row 121
// is replaced afterwards in Get_Brueckenlast_Beiwerte.
F4 Schema11(const Zeilen& z, int c) {
    if (z.b == 1) return Z;
    if (std::optional<F4> r = Schema10und11(z, c)) return *r;
    switch (c) {
    case 121:
    case 123:
        return {1, 1, 1, 0};
    default:
        return Z;
    }
}

// Uses no psi table: a row either counts with psi 1 or gives Z. From the block come only fS and
// fT, which stand here as gamma sup themselves.
F4 Schema12(const Zeilen& z, int c) {
    const int b = z.b;
    switch (c) {
    case 101:
    case 102:
    case 103:
    case 104:
        return {1, 1, 1.75, 1};
    case 105:
    case 106:
    case 126:
    case 127:
        return {1, 1, 1, 1};
    case 107:
    case 108:
        return {1, 1, z.fS, 0};
    case 109:
        return {1, 1, 0, 0};
    case 110:
    case 111:
        return {1, 1, z.fT, 0};
    case 112:
    case 114:
    case 120:
        return {1, 1, 1.75, 0};
    case 113:
        return b == 1 ? Z : F4{1, 1, 1.75, 0};
    case 115:
    case 116:
    case 117:
    case 118:
        return b == 0 ? F4{1, 1, 1.75, 0} : Z;
    case 119:
        return {1, 1, 1, 0};
    case 122:
    case 123:
    case 124:
    case 125:
        return b == 2 ? F4{1, 1, 1.75, 0} : Z;
    default:
        return Z;
    }
}

// Schemes 13 to 20: no block values.
F4 Schema13bis20(const Zeilen& z, int schema, int c) {
    // E acts with gamma 1 both ways, V only with gamma sup, and H has psi but no gamma, so the
    // pair rule removes it.
    constexpr F4 E{1, 1, 1, 1}, H{1, 1, 0, 0}, V{1, 1, 1, 0};
    // rows 101 ... 127, columns schemes 13 ... 20
    static constexpr F4 kTabelle[27][8] = {
        /*101*/ {E, H, E, E, E, E, E, E},
        /*102*/ {E, H, E, H, E, E, E, E},
        /*103*/ {E, H, E, H, E, E, E, E},
        /*104*/ {E, H, E, H, H, H, E, E},
        /*105*/ {{1, 1, 0.9, 0.9}, E, E, E, E, E, E, E},
        /*106*/ {{1, 1, 0.9, 0.9}, E, E, E, E, E, E, E},
        /*107*/ {E, V, V, Z, Z, {1, 0, 1, 0}, V, V},
        /*108*/ {{1, 1, 0.4, 0}, H, H, Z, Z, {1, 0, 0.4, 0}, {1, 1, 0.4, 0}, H},
        /*109*/ {H, H, H, Z, Z, Z, Z, H},
        /*110*/ {Z, Z, Z, H, H, Z, H, V},
        /*111*/ {Z, Z, Z, H, H, Z, V, V},
        /*112*/ {V, H, H, H, H, H, V, V},
        /*113*/ {V, H, V, H, H, {1, 1, 0.5, 0}, V, V},
        /*114*/ {V, H, V, H, H, {1, 1, 0.5, 0}, V, V},
        /*115*/ {V, Z, V, Z, Z, {1, 0, 0.5, 0}, V, V},
        /*116*/ {V, Z, V, Z, Z, {1, 0, 0.5, 0}, V, V},
        /*117*/ {V, Z, V, H, Z, {1, 0, 0.5, 0}, V, V},
        /*118*/ {V, Z, V, H, Z, {1, 0, 0.5, 0}, V, V},
        /*119*/ {H, Z, Z, H, {0, 1, 0, 0}, Z, Z, Z},
        /*120*/ {V, Z, H, H, H, V, V, H},
        /*121*/ {Z, Z, Z, Z, Z, Z, Z, Z},
        /*122*/ {V, Z, V, Z, Z, {1, 0, 0.5, 0}, V, V},
        /*123*/ {V, Z, V, Z, Z, {1, 0, 0.5, 0}, V, V},
        /*124*/ {V, Z, V, Z, Z, {1, 0, 0.5, 0}, V, V},
        /*125*/ {V, Z, V, Z, Z, {1, 0, 0.5, 0}, V, V},
        /*126*/ {{1, 1, 0.9, 0.9}, E, E, E, E, E, E, E},
        /*127*/ {E, E, E, E, E, E, E, E},
    };
    // Must precede the table access, whose row index c - 101 may only run from 0 to 26.
    if (c < 101 || c > 127) return Z;
    const int b = z.b;
    // The table does not know the bridge kind, so rows that do not fit it are cut first. Kind 1
    // keeps only 114 of rows 113 to 118; kind 2 loses 115 to 118, except 117 and 118 in scheme 16.
    if (b == 1 && c >= 113 && c <= 118 && c != 114) return Z;
    if (b == 2 && c >= 115 && c <= 118 && !(schema == 16 && (c == 117 || c == 118))) return Z;
    if (c >= 122 && c <= 125 && b != 2) return Z;
    // Row 108 in scheme 13 reads kTabelle[7][0], that is 1, 1, 0.4, 0. The scheme must lie between
    // 13 and 20.
    return kTabelle[c - 101][schema - 13];
}

struct Wahl {
    int schema;  // 0: no scheme
    int satz;    // prestress set of schemes 5 to 7
};

// Check type -> factor scheme of the bridge superposition types.  Type 61 takes scheme 1, 2 or 3
// by the design situation of the current selection.
struct SchemaZeile {
    int typ;
    Wahl wahl;
};
// The first match wins, so a check type should be entered only once. A scheme number above 20
// would read past the columns of Schema13bis20.
constexpr SchemaZeile kSchemata[] = {
    {331, {1, 0}},  {336, {1, 0}},  {332, {2, 0}},  {337, {2, 0}},  {333, {3, 0}},  {338, {3, 0}},  {350, {4, 0}},
    {351, {4, 0}},  {62, {5, 0}},   {353, {5, 0}},  {372, {5, 0}},  {380, {5, 1}},  {352, {6, 0}},  {371, {6, 0}},
    {64, {6, 1}},   {341, {6, 1}},  {361, {6, 1}},  {363, {6, 1}},  {355, {7, 0}},  {373, {7, 0}},  {362, {7, 1}},
    {364, {8, 1}},  {360, {9, 0}},  {342, {10, 0}}, {63, {11, 0}},  {343, {11, 0}}, {301, {12, 0}}, {317, {12, 0}},
    {1, {13, 0}},   {2, {13, 0}},   {3, {13, 0}},   {311, {13, 0}}, {312, {14, 0}}, {316, {15, 0}}, {321, {16, 0}},
    {322, {17, 0}}, {323, {18, 0}}, {324, {19, 0}}, {999, {20, 0}},
};

Wahl WaehleSchema(int typ) {
    // Situation 1 leads to scheme 2, situation 2 to scheme 3, and anything else, including the
    // initial -1, to scheme 1.
    if (typ == 61) return {Zustand().Auswahl_Situation == 1 ? 2 : Zustand().Auswahl_Situation == 2 ? 3 : 1, 0};
    for (const SchemaZeile& z : kSchemata)
        if (z.typ == typ) return z.wahl;
    // Scheme 0 makes the caller keep its preset row.
    return {0, 0};
}

}  // namespace

// Takes the row from the scheme of the check type and then applies the corrections that depend on
// load cases and options. All four outputs must be valid pointers, while optionen may be null. The
// pair rule is not applied here; that is left to Calc_Einwirkung_Beiwerte.
void Get_Brueckenlast_Beiwerte(int nachweistyp, int c, const int* optionen, double* psiLead, double* psi,
                               double* gammaSup, double* gammaInf) {
    int S = Zustand().countLastfaelle ? Zustand().countLastfaelle(108) : 0;
    Zeilen z;
    Bereite_Brueckenlast_Beiwerte(&z);
    Wahl w = WaehleSchema(nachweistyp);
    // Stays in force for a check type without a scheme: psi 1, gamma 1 and 0, whatever the row.
    F4 r{1, 1, 1, 0};
    switch (w.schema) {
    case 0:
        break;
    case 1:
    case 2:
    case 3:
        r = Schema123(z, w.schema, c);
        break;
    case 4:
    case 5:
    case 6:
    case 7:
        r = Schema4bis7(z, w.schema, w.satz, c);
        break;
    case 8:
        // Scheme 8 is scheme 7 with prestress factors 1, except that row 101 drops out and row 106
        // gets gamma 0.
        r = c == 101 ? Z : c == 106 ? F4{1, 1, 0, 0} : Schema4bis7(z, 7, 1, c);
        break;
    case 9:
        r = Schema9(z, c);
        break;
    case 10:
        r = Schema10(z, c);
        break;
    case 11:
        r = Schema11(z, c);
        break;
    case 12:
        r = Schema12(z, c);
        break;
    default:
        r = Schema13bis20(z, w.schema, c);
        break;
    }
    // Rows 107 and 108 have equal factors in these schemes. As soon as a load case of type 108
    // exists, row 107 gives way, so the two do not act together.
    if ((w.schema == 1 || w.schema == 2 || w.schema == 3 || w.schema == 12) && c == 107 && S >= 1) r = Z;
    int opt0 = optionen ? optionen[0] : 0;
    int opt3 = optionen ? optionen[3] : 0;
    // With option 0 set to 2 these checks lose rows 102 and 103 and the variable rows 113 to 118
    // and 123 to 125, and row 106 takes fixed factors instead of those of the block.
    if ((nachweistyp == 371 || nachweistyp == 372 || nachweistyp == 373) && opt0 == 2) {
        if (c == 102 || c == 103) r = Z;
        if (c == 106) r = {1, 1, 1.1, 0.95};
        if ((c >= 113 && c <= 118) || (c >= 123 && c <= 125)) r = Z;
    }
    // Only gamma sup is replaced; psi 1 and gamma inf 0 from scheme 11 remain.
    if (nachweistyp == 343 && c == 121) r.gs = opt3 == 1 ? 1.4 : opt3 == 2 ? 1.75 : 1.0;
    *psiLead = r.pl;
    *psi = r.pa;
    *gammaSup = r.gs;
    *gammaInf = r.gi;
}

void Set_Brueckenlast_Parameter(const BRUECKENLAST_PARAMETER* block) {
    // The block is copied, so the caller's own may change or go afterwards; null leaves the
    // current one in force.
    if (block) Zustand().block = *block;
}
// Points at the live block, so what the caller sees changes with the next set or reset.
const BRUECKENLAST_PARAMETER* Get_Brueckenlast_Parameter() { return &Zustand().block; }

int Is_Gruppen_Ueberlagerungstyp(int code) {
    return (code == 115 || code == 118 || code == 119 || code == 120 || code == 121) ? 1 : 0;
}

// Matches the choice for check type 61: 119 gives situation 2 and thus scheme 3, where row 119 has
// psi 1; 120 gives situation 1 and scheme 2, where row 120 has it.
int Get_Situation_Ueberlagerungstyp(int code) { return code == 119 ? 2 : code == 120 ? 1 : 0; }

void Set_Anwendungsflag(int situation) {
    int nr = CurOb_Application_Number();
    // In any other application the call has no effect and the earlier selection stays.
    if (nr == 114 || nr == 115) Zustand().Auswahl_Situation = situation;
}
int Get_Auswahl_Situation() { return Zustand().Auswahl_Situation; }

// The function is asked during each bridge query, for type 108 and, with bridge kind 2, also for
// type 122. Null switches the counting off.
void Set_Count_Lastfaelle_Ueberlagerungstyp(int (*fkt)(int)) { Zustand().countLastfaelle = fkt; }
TALP_HOOK(Nachweisverw, "Set_Count_Lastfaelle_Ueberlagerungstyp", [] { return Zustand().countLastfaelle != nullptr; })
void Reset_EinwBeiw_Zustand() { Zustand() = BeiwertZustand{}; }

// The hooks registered at start-up stay.
TALP_MODULE_RESET(
    Nachweisverw, "nachweisverw/einwirkungsbeiwerte", +[] {
        // Sets the two values one by one instead of assigning a new state, which would also clear
        // the hook and the load case counter.
        BeiwertZustand& z = Zustand();
        z.block = Standard_Brueckenlast_Parameter;
        z.Auswahl_Situation = -1;
    })
