// Factor tables of extremisation rules: the standard table of a check type, the table for the user's
// choice of rule, kind, combination and permanent-load variant, bridge rows and table comparison.
#include "nachweisverw/nwfaktab.h"

#include "nachweisverw/einwirkungsbeiwerte.h"
#include "nachweisverw/nwbeiwrt.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwlisten.h"
#include "platform/brovwin.h"

namespace {

// The four factor tables chosen for one call, borrowed from NW_Beiwerte() and not owned. They
// start as null, and a branch that finds no match leaves them so; ok() then fails and the caller
// returns an empty table.
struct Tabellen {
    const double* gInf = nullptr;
    const double* gSup = nullptr;
    const double* pDom = nullptr;
    const double* pSub = nullptr;
    bool ok() const { return gInf && gSup && pDom && pSub; }
};

// Suppresses the situation messages of NW_StandardFaktorenLastkollektiv; the messages of the
// bridge rows do not ask for it.
bool Leise() { return NW_Verwaltung().Standardfaktorflag != 0; }
bool Schnee() { return NW_Einstellungen().Snow != 0; }

// Shows one message box with a line per entry. The title may be null, as the bridge notices pass
// it.
void Meldung(const char* titel, std::initializer_list<const char*> zeilen) {
    Init_Message(titel);
    for (const char* z : zeilen) Fill_Message(z);
    Draw_Message();
}

using Tabelle6 = double (NW_Faktortabellen::*)[6];
using Tabelle11 = double (NW_Faktortabellen::*)[11];

// psi0, psi1, psi2 of DIN 1055-100; with the snow switch the tables of sites above NN + 1000 m.
constexpr Tabelle11 kDinPsi[2][3] = {
    {&NW_Faktortabellen::DIN1045_psi_0, &NW_Faktortabellen::DIN1045_psi_1, &NW_Faktortabellen::DIN1045_psi_2},
    {&NW_Faktortabellen::DIN1045_psi_0snow, &NW_Faktortabellen::DIN1045_psi_1snow,
     &NW_Faktortabellen::DIN1045_psi_2snow},
};
constexpr Tabelle11 kEcPsi[3] = {&NW_Faktortabellen::Eurocode_psi_0, &NW_Faktortabellen::Eurocode_psi_1,
                                 &NW_Faktortabellen::Eurocode_psi_2};

// Reads the snow switch at each call, so a changed setting takes effect with the next table built.
// The index must be 0, 1 or 2; it is not checked.
const double* DinPsi(int i) { return NW_Beiwerte().*kDinPsi[Schnee() ? 1 : 0][i]; }
const double* EcPsi(int i) { return NW_Beiwerte().*kEcPsi[i]; }

// Serviceability by combination: 1 rare psiX / psi0, 2 frequent psi1 / psi2, 4 quasi-permanent
// psi2 / psi2 (-1 stands for psiX).
struct GebrauchZeile {
    int kombination;
    int dom;
    int sub;
};
constexpr GebrauchZeile kGebrauch[] = {{1, -1, 0}, {2, 1, 2}, {4, 2, 2}};

// Sets only the two psi tables; the caller supplies the gammas. Combination 2, for instance, gives
// psi1 for the dominant action and psi2 for the others. A combination outside the table, such as
// 3, returns false and changes nothing.
bool GebrauchPsi(int kombination, const double* psiX, const double* (*psi)(int), Tabellen* t) {
    for (const GebrauchZeile& z : kGebrauch) {
        if (z.kombination != kombination) continue;
        // The -1 has to be caught before psi() is called, as it would index in front of the table
        // array.
        t->pDom = z.dom < 0 ? psiX : psi(z.dom);
        t->pSub = psi(z.sub);
        return true;
    }
    return false;
}

// DIN 1055-100 gamma tables (favourable, unfavourable) of the permanent-load variant 0, 1, 2:
// persistent/transient and accidental situations.
struct GammaPaar {
    Tabelle6 inf;
    Tabelle6 sup;
};
constexpr GammaPaar kDinNorm[3] = {
    {&NW_Faktortabellen::DIN1045_gamma_inf1_linear_norm, &NW_Faktortabellen::DIN1045_gamma_sup1_linear_norm},
    {&NW_Faktortabellen::DIN1045_gamma_inf1_linear_nor1, &NW_Faktortabellen::DIN1045_gamma_sup1_linear_nor1},
    {&NW_Faktortabellen::DIN1045_gamma_inf1_linear_nor2, &NW_Faktortabellen::DIN1045_gamma_sup1_linear_nor2},
};
constexpr GammaPaar kDinSpec[3] = {
    {&NW_Faktortabellen::DIN1045_gamma_inf1_linear_spec, &NW_Faktortabellen::DIN1045_gamma_sup1_linear_spec},
    {&NW_Faktortabellen::DIN1045_gamma_inf1_linear_spe1, &NW_Faktortabellen::DIN1045_gamma_sup1_linear_spe1},
    {&NW_Faktortabellen::DIN1045_gamma_inf1_linear_spe2, &NW_Faktortabellen::DIN1045_gamma_sup1_linear_spe2},
};

// Picks the gamma pair of a permanent-load variant. Outside 0 to 2 it returns false and leaves the
// tables untouched, which callers passing a user setting must check; the calls with a fixed 0
// cannot fail.
bool GammaVariante(const GammaPaar (&paare)[3], int variante, Tabellen* t) {
    if (variante < 0 || variante > 2) return false;
    const NW_Faktortabellen& b = NW_Beiwerte();
    t->gInf = b.*paare[variante].inf;
    t->gSup = b.*paare[variante].sup;
    return true;
}

bool DinNorm(int variante, Tabellen* t) { return GammaVariante(kDinNorm, variante, t); }
bool DinSpec(int variante, Tabellen* t) { return GammaVariante(kDinSpec, variante, t); }

// Favourable gamma and psi are the same for each check type here; only the unfavourable gamma has
// tables of its own for types 1 and 2.
void AlteNorm(int typ, Tabellen* t) {
    const NW_Faktortabellen& b = NW_Beiwerte();
    t->gInf = b.gamma_altenorm_allways_inf;
    t->gSup = typ == 1   ? b.gamma_altenorm_NCHW001_sup
              : typ == 2 ? b.gamma_altenorm_NCHW002_sup
                         : b.gamma_altenorm_allways_sup;
    // Both roles share one psi table, so it makes no difference to a row's psi which action is
    // dominant.
    t->pDom = t->pSub = b.DIN1045_psi_X;
}

bool IstTyp(int typ, std::initializer_list<int> ids) {
    for (int i : ids)
        if (typ == i) return true;
    return false;
}

// Rows of fatigue-relevant actions (or of their load cases) get psi 1.0 / 1.0.
void ErmuedungEins(std::vector<NW_Faktorzeile>& zeilen, int basis) {
    for (NW_Faktorzeile& z : zeilen) {
        const NW_EINWIRKUNG* e = nullptr;
        // The row number means an action with basis 0 and a load case otherwise, so the basis must
        // be the one the rows were built with. A number that is not found, or a load case without
        // an action, leaves its row unchanged.
        if (basis == 0) {
            e = NW_FindEinwirkung(z.Nummer);
        } else if (const NW_LASTFALL* l = NW_FindLastfall(z.Nummer)) {
            e = l->Einwirkung;
        }
        if (e && e->Ermuedung) z.PsiDom = z.PsiSub = 1.0;
    }
}

// Selected objects of the basis whose action is accidental (a) or earthquake (e).
void Sonderzaehlung(int basis, int* a, int* e) {
    *a = *e = 0;
    // A load case may have no action and is then not counted. With basis 1 the count is of load
    // cases: two selected cases of one accidental action give 2, where basis 0 gives 1.
    auto zaehle = [&](const NW_EINWIRKUNG* w) {
        if (!w) return;
        if (w->Art == 99) ++*a;
        if (w->Art == 100) ++*e;
    };
    NW_Laststruktur& l = NW_Listen();
    if (basis == 0) {
        for (const NW_EINWIRKUNG& w : l.Einwirkungen)
            if (w.Ausgewaehlt) zaehle(&w);
    } else {
        for (const NW_LASTFALL& f : l.Lastfaelle)
            if (f.Ausgewaehlt) zaehle(f.Einwirkung);
    }
}

void SituationsMeldung(const char* typ, const char* situation, int anzahl, const char* mehr1, const char* mehr2) {
    Init_Message();
    std::string a = std::string("Einwirkungen vom Typ \"") + typ + "\" bewirken";
    std::string b = std::string("eine \"") + situation + "\"!";
    Fill_Message(a.c_str());
    Fill_Message(b.c_str());
    // The warning block is added only from the second object on; a single accidental or earthquake
    // object gets just the notice of its situation.
    if (anzahl > 1) {
        Fill_Message(" ");
        Fill_Message("------- WARNUNG: -------");
        Fill_Message(mehr1);
        Fill_Message(mehr2);
        Fill_Message("ausgewählt !?!");
        Fill_Message("-----------------------------");
    }
    Draw_Message();
}

}  // namespace

std::vector<NW_Faktorzeile> NW_FaktortabelleAusListe(int basis, const double* gammaInf, const double* gammaSup,
                                                     const double* psiDom, const double* psiSub, int alle) {
    std::vector<NW_Faktorzeile> zeilen;
    if (!gammaInf || !gammaSup || !psiDom || !psiSub) return zeilen;
    // Builds one row: the action's kind picks the gammas and its category the psi values. Kind 2
    // with category 3, for example, takes gamma entry 1 and psi entry 3.
    auto zeile = [&](int nummer, const NW_EINWIRKUNG* e) {
        if (!e) return;
        int gi;
        // Kinds 1 to 6 map to entries 0 to 5, and kinds from 99 up share entry 5 with kind 6.
        // Kinds below 1 and from 7 to 98 have no entry, so their rows are dropped even when all
        // rows are to be kept.
        if (e->Art >= 1 && e->Art <= 6)
            gi = e->Art - 1;
        else if (e->Art >= 99)
            gi = 5;
        else
            return;
        // The psi tables have 11 entries. The check comes before the kind is looked at, so a
        // category out of range also drops a permanent action, which would not read psi at all.
        if (e->Kategorie < 0 || e->Kategorie > 10) return;
        NW_Faktorzeile z;
        z.Nummer = nummer;
        z.GammaSup = gammaSup[gi];
        z.GammaInf = gammaInf[gi];
        if (e->Art == 2 || e->Art == 4) {
            z.PsiDom = psiDom[e->Kategorie];
            z.PsiSub = psiSub[e->Kategorie];
        } else {
            z.PsiDom = z.PsiSub = 1.0;
        }
        // A row with both psi values 0 or an unfavourable gamma of 0 contributes nothing and is
        // left out, unless all rows are wanted.
        if (alle || ((z.PsiDom > 0 || z.PsiSub > 0) && z.GammaSup > 0)) zeilen.push_back(z);
    };
    NW_Laststruktur& l = NW_Listen();
    if (basis == 0) {
        for (const NW_EINWIRKUNG& e : l.Einwirkungen)
            if (e.Ausgewaehlt) zeile(e.Nummer, &e);
    } else {
        // The row carries the load case's number but the factors of its action.
        for (const NW_LASTFALL& f : l.Lastfaelle)
            if (f.Ausgewaehlt) zeile(f.Nummer, f.Einwirkung);
    }
    return zeilen;
}

std::vector<NW_Faktorzeile> NW_FaktortabelleBruecke(const NW_NACHWEIS* n, int alle) {
    std::vector<NW_Faktorzeile> zeilen;
    NW_Laststruktur& l = NW_Listen();
    // Only folders with a kind above 100 are bridge folders; any other load case counts as
    // situation 0. In the code below, 1 stands for accidental and 2 for earthquake.
    auto situation = [](const NW_LASTFALL& f) {
        return f.Ordner && f.Ordner->Art > 100 ? Get_Situation_Ueberlagerungstyp(f.Ordner->Art) : 0;
    };
    int s = 0;
    if (!alle) {
        // Deselects load cases of special situations in the shared list itself, so the change
        // outlasts this call.
        for (NW_LASTFALL& f : l.Lastfaelle)
            if (f.Ausgewaehlt && situation(f) != 0) f.Ausgewaehlt = 0;
    } else {
        bool a = false, e = false;
        for (const NW_LASTFALL& f : l.Lastfaelle)
            if (f.Ausgewaehlt) {
                a = a || situation(f) == 1;
                e = e || situation(f) == 2;
            }
        if (a && e) {
            Meldung("Warnung", {"Die aktuelle Auswahl enthält sowohl Sonderlasten als",
                                "auch Lasten vom Typ \"Erdbeben\". Diese Kombination",
                                "ist von der Norm nicht abgedeckt. Sie wird hier als",
                                "außergewöhnliche Bemessungssituation behandelt!"});
            // When both kinds are selected, accidental wins over earthquake.
            s = 1;
        } else if (e) {
            Meldung(nullptr, {"Die aktuelle Auswahl bewirkt eine ", "Bemessungssituation vom Typ \"Erdbeben\"."});
            s = 2;
        } else if (a) {
            Meldung(nullptr, {"Die aktuelle Auswahl bewirkt eine ", "außergewöhnliche Bemessungssituation."});
            s = 1;
        }
    }
    // Set on each call, also with 0, so that a situation from an earlier call does not linger. It
    // precedes the loop that fetches the factors.
    Set_Anwendungsflag(s);
    int typ = n && n->Typ ? n->Typ->Id : 0;
    const int* optionen = n ? n->Optionswerte : nullptr;
    for (const NW_LASTFALL& f : l.Lastfaelle) {
        if (!f.Ausgewaehlt) continue;
        NW_Faktorzeile z;
        z.Nummer = f.Nummer;
        if (f.Ordner && f.Ordner->Art > 100) {
            Get_Brueckenlast_Beiwerte(typ, f.Ordner->Art, optionen, &z.PsiDom, &z.PsiSub, &z.GammaSup, &z.GammaInf);
            // Unlike the filter in NW_FaktortabelleAusListe, a favourable gamma above 0 is enough
            // here: psi 1.0 with gammas 0 and 1.0 keeps its row.
            if (alle || ((z.PsiDom > 0 || z.PsiSub > 0) && (z.GammaSup > 0 || z.GammaInf > 0))) zeilen.push_back(z);
        } else if (alle) {
            // A load case outside the bridge folders has no factors to fetch; it appears with the
            // row's default values, and only when all rows are wanted.
            zeilen.push_back(z);
        }
    }
    return zeilen;
}

// Derives everything from the check type and sets the selection flags itself, overwriting what the
// user had selected except for type 43 under rule 2. The output pointers may be null. They are
// filled before a table is looked up, so they can hold values although the result is empty;
// without a type that allows extremisation they stay untouched.
std::vector<NW_Faktorzeile> NW_StandardFaktorenExtremierung(const NW_NACHWEIS* n, int* regel, int* basis, int* art,
                                                            int* kombination) {
    std::vector<NW_Faktorzeile> leer;
    if (!n || !n->Typ || !(n->Typ->ExtremierungMaske & 1)) return leer;
    const NACHWEISTYP& t = *n->Typ;
    const NW_Faktortabellen& b = NW_Beiwerte();
    int r = t.StandardRegel, k = t.StandardNachweisart, c = t.StandardKombination, typ = t.Id;
    if (regel) *regel = r;
    if (art) *art = k;
    if (kombination) *kombination = c;
    if (basis) *basis = (r == 16 || r == 32) ? 1 : 0;
    NW_Laststruktur& l = NW_Listen();
    if (r == 16 || r == 32) {
        // Rules 16 and 32 work on load cases. All are selected first, then the bridge function
        // takes out those of accidental and earthquake situations.
        for (NW_LASTFALL& f : l.Lastfaelle) f.Ausgewaehlt = 1;
        return NW_FaktortabelleBruecke(n, 0);
    }
    bool typ43 = r == 2 && typ == 43;
    // Accidental and earthquake actions enter the standard table only under rule 8; for the other
    // rules they are deselected.
    if (!typ43)
        for (NW_EINWIRKUNG& e : l.Einwirkungen) e.Ausgewaehlt = (e.Art == 99 || e.Art == 100) ? (r == 8) : 1;
    Tabellen tb;
    switch (r) {
    case 1:
        if (k == 1) {
            if (typ == 33) {
                tb = {b.DIN1045_gamma_inf1_linear_mued, b.DIN1045_gamma_sup1_linear_mued, b.DIN1045_psi_mued,
                      b.DIN1045_psi_mued};
            } else if (IstTyp(typ, {71, 72, 124})) {
                DinSpec(0, &tb);
                tb.pDom = DinPsi(1);
                tb.pSub = DinPsi(2);
            } else if (IstTyp(typ, {81, 82})) {
                DinSpec(0, &tb);
                tb.pDom = tb.pSub = DinPsi(2);
            } else {
                // The setting counts from 1 and the variants from 0: GammaWahl 1 to 3 become 0 to
                // 2, and a 0 becomes -1 and yields an empty table.
                if (!DinNorm(NW_Einstellungen().GammaWahl - 1, &tb)) return leer;
                tb.pDom = b.DIN1045_psi_X;
                tb.pSub = DinPsi(0);
            }
        } else if (k == 2) {
            tb.gInf = b.gamma_inf_gebrauch_allways;
            tb.gSup = b.gamma_sup_gebrauch_allways;
            if (!GebrauchPsi(c, b.DIN1045_psi_X, DinPsi, &tb)) return leer;
        }
        break;
    case 2:
        // Type 43 is tested before the check kind, so under this rule it gets its fatigue tables
        // whatever kind it prescribes.
        if (typ == 43) {
            tb = {b.Eurocode_gamma_inf1_gebr, b.Eurocode_gamma_sup1_gebr, b.Eurocode_psi_1, b.Eurocode_psi_2};
        } else if (k == 1 && IstTyp(typ, {81, 82})) {
            tb = {b.Eurocode_gamma_inf1_spec, b.Eurocode_gamma_sup1_spec, b.Eurocode_psi_2, b.Eurocode_psi_2};
        } else if (k == 1) {
            tb = {b.Eurocode_gamma_inf1_norm, b.Eurocode_gamma_sup1_norm, b.Eurocode_psi_X, b.Eurocode_psi_0};
        } else if (k == 2) {
            tb.gInf = b.Eurocode_gamma_inf1_gebr;
            tb.gSup = b.Eurocode_gamma_sup1_gebr;
            if (!GebrauchPsi(c, b.Eurocode_psi_X, EcPsi, &tb)) return leer;
        }
        break;
    case 4:
        tb = {b.DIN18800_gamma_inf1_norm, b.DIN18800_gamma_sup1_norm, b.DIN18800_psi_N, b.DIN18800_psi_H};
        break;
    case 8:
        AlteNorm(typ, &tb);
        break;
    default:
        break;
    }
    if (!tb.ok()) return leer;
    // For type 43 all rows are kept, because the psi values are raised to 1.0 only afterwards. The
    // filter would otherwise already have removed a fatigue-relevant action whose two psi values
    // are 0.
    std::vector<NW_Faktorzeile> z = NW_FaktortabelleAusListe(0, tb.gInf, tb.gSup, tb.pDom, tb.pSub, typ43 ? 1 : 0);
    if (typ43) ErmuedungEins(z, 0);
    return z;
}

// Works on the user's selection and leaves the flags alone unless the bridge function runs.
// Selected accidental or earthquake objects can change the design situation and with it the
// tables; the messages about that are shown once a table has been found.
std::vector<NW_Faktorzeile> NW_StandardFaktorenLastkollektiv(const NW_NACHWEIS* n, int regel, int basis, int art,
                                                             int kombination, int variante) {
    std::vector<NW_Faktorzeile> leer;
    if (!n || !n->Typ) return leer;
    const NACHWEISTYP& t = *n->Typ;
    // Bridge types are recognised by the type's standard rule, not by the rule passed in; the
    // other arguments then have no effect.
    if (t.StandardRegel == 16 || t.StandardRegel == 32) return NW_FaktortabelleBruecke(n, 1);
    const NW_Faktortabellen& b = NW_Beiwerte();
    int A = 0, E = 0, typ = t.Id;
    Sonderzaehlung(basis, &A, &E);
    bool leise = Leise();
    Tabellen tb;
    bool typ43 = false;
    switch (regel) {
    case 1:
        if (art == 1) {
            // The situation takes precedence over the tables of particular check types. An
            // accidental object outweighs an earthquake: with one of the first and two of the
            // second, psi1 applies to the dominant action and psi2 to the rest; with earthquakes
            // alone, psi2 applies to both.
            if (A > 0 || E > 0) {
                if (!DinSpec(variante, &tb)) return leer;
                tb.pDom = DinPsi(A > 0 ? 1 : 2);
                tb.pSub = DinPsi(2);
            } else if (t.StandardKombination == 1) {
                tb = {b.DIN1045_gamma_inf1_linear_mued, b.DIN1045_gamma_sup1_linear_mued, b.DIN1045_psi_mued,
                      b.DIN1045_psi_mued};
            } else if (IstTyp(typ, {71, 72, 124})) {
                DinSpec(0, &tb);
                tb.pDom = DinPsi(1);
                tb.pSub = DinPsi(2);
            } else if (IstTyp(typ, {81, 82})) {
                DinSpec(0, &tb);
                tb.pDom = tb.pSub = DinPsi(2);
            } else {
                // The variant arrives counted from 0 here, so nothing is subtracted as in the
                // standard table.
                if (!DinNorm(variante, &tb)) return leer;
                tb.pDom = b.DIN1045_psi_X;
                tb.pSub = DinPsi(0);
            }
        } else if (art == 2) {
            tb.gInf = b.gamma_inf_gebrauch_allways;
            tb.gSup = b.gamma_sup_gebrauch_allways;
            if (!GebrauchPsi(kombination, b.DIN1045_psi_X, DinPsi, &tb)) return leer;
        }
        break;
    case 2:
        // Must stand before the tests for accidental and earthquake objects, so that the fatigue
        // check keeps its tables whatever is selected.
        if (art == 1 && typ == 43) {
            tb = {b.Eurocode_gamma_inf1_gebr, b.Eurocode_gamma_sup1_gebr, b.Eurocode_psi_1, b.Eurocode_psi_2};
            typ43 = true;
        } else if (art == 1 && A > 0) {
            tb = {b.Eurocode_gamma_inf1_spec, b.Eurocode_gamma_sup1_spec, b.Eurocode_psi_1, b.Eurocode_psi_2};
        } else if (art == 1 && E > 0) {
            tb = {b.Eurocode_gamma_inf1_erdb, b.Eurocode_gamma_sup1_erdb, b.Eurocode_psi_2, b.Eurocode_psi_2};
        } else if (art == 1 && IstTyp(typ, {71, 72, 124})) {
            tb = {b.Eurocode_gamma_inf1_spec, b.Eurocode_gamma_sup1_spec, b.Eurocode_psi_1, b.Eurocode_psi_2};
        } else if (art == 1 && IstTyp(typ, {81, 82})) {
            tb = {b.Eurocode_gamma_inf1_spec, b.Eurocode_gamma_sup1_spec, b.Eurocode_psi_2, b.Eurocode_psi_2};
        } else if (art == 1) {
            tb = {b.Eurocode_gamma_inf1_norm, b.Eurocode_gamma_sup1_norm, b.Eurocode_psi_X, b.Eurocode_psi_0};
        } else if (art == 2) {
            tb.gInf = b.Eurocode_gamma_inf1_gebr;
            tb.gSup = b.Eurocode_gamma_sup1_gebr;
            if (!GebrauchPsi(kombination, b.Eurocode_psi_X, EcPsi, &tb)) return leer;
        }
        break;
    case 4:
        // Only accidental objects change the tables under this rule; a selection with earthquakes
        // alone keeps the normal ones.
        if (A == 0)
            tb = {b.DIN18800_gamma_inf1_norm, b.DIN18800_gamma_sup1_norm, b.DIN18800_psi_N, b.DIN18800_psi_H};
        else
            tb = {b.DIN18800_gamma_inf1_spec, b.DIN18800_gamma_sup1_spec, b.DIN18800_psi_H, b.DIN18800_psi_H};
        break;
    case 8:
        AlteNorm(typ, &tb);
        break;
    default:
        break;
    }
    // Comes before the messages, so a choice without a table returns empty and shows no notice.
    if (!tb.ok()) return leer;
    if (!leise) {
        // The fatigue check of type 43 keeps its own tables whatever is selected: it gets the
        // warning below, not the notice of an accidental or earthquake situation it does not enter.
        if ((regel == 1 || regel == 2) && art == 1 && !typ43) {
            if (A > 0)
                SituationsMeldung("Sonderlast", "außergewöhnliche Bemessungssituation", A,
                                  regel == 1 ? "Es sind mehrere" : "Es sind mehr als eine",
                                  regel == 1 ? "Sonderlastfälle" : "Sonderlasteinwirkung");
            else if (E > 0)
                SituationsMeldung("Erdbeben", "Erdbeben-Bemessungssituation", E, "Es sind mehrere",
                                  "Erdbebenlastfälle");
        }
        if (regel == 4 && A > 0)
            SituationsMeldung("Sonderlast", "außergewöhnliche Kombination", A, "Es sind mehrere", "Sonderlastfälle");
        if (regel == 1 && art == 2 && A > 0)
            Meldung("Warnung",
                    {"Sonderlasten werden beim", "Gebrauchstauglichkeitsnachweis", "i.d.R. nicht angesetzt!"});
        if (regel == 2 && (art == 2 || typ43) && (A > 0 || E > 0))
            Meldung("Warnung", {"Sonder- und Erdbebenlasten werden",
                                typ43 ? "beim Ermüdungsnachweis" : "beim Gebrauchstauglichkeitsnachweis",
                                "i.d.R. nicht angesetzt!"});
    }
    // All rows are kept, so a selected object appears even with factors of 0. Only a missing
    // action, an unknown kind or a category out of range drops one.
    std::vector<NW_Faktorzeile> z = NW_FaktortabelleAusListe(basis, tb.gInf, tb.gSup, tb.pDom, tb.pSub, 1);
    if (typ43) ErmuedungEins(z, basis);
    return z;
}

// Compares row by row, so the same rows in another order count as different. The factors are
// compared exactly, without a tolerance. The counts are checked first, which keeps the index
// inside both arrays; two empty tables are equal and neither pointer is read.
int NW_FaktortabellenVergleich(const NW_Faktorzeile* a, int na, const NW_Faktorzeile* b, int nb) {
    if (na != nb) return 1;
    for (int i = 0; i < na; ++i) {
        if (a[i].Nummer != b[i].Nummer || a[i].PsiDom != b[i].PsiDom || a[i].PsiSub != b[i].PsiSub ||
            a[i].GammaSup != b[i].GammaSup || a[i].GammaInf != b[i].GammaInf)
            return 1;
    }
    return 0;
}
