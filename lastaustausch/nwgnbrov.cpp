#include "lastaustausch/nwgnbrov.h"

#include <cstdio>

#include "lastaustausch/brovnchw.h"
#include "lastaustausch/speicheraustausch.h"
#include "laststruktur/einwdatei.h"
#include "laststruktur/einwtrans.h"
#include "nachweisverw/nwaustsch.h"
#include "nachweisverw/nwrechen.h"

namespace {

// The check editor writes the collectives of rule j of check i; the library reads them into d.
bool SchreibUndLies(SpeicherAustausch& t, int i, int j, LastkollektivGruppe* g, BROV_LGRP_FCT_0* d) {
    std::FILE* f = t.schreiben();
    if (!f) return false;
    int anzahl = NW_SchreibLkGenerierung(i, j, f);
    if (!t.geschrieben()) return false;
    if (anzahl >= 1) {
        f = t.lesen();
        if (!f) return false;
        auto* liste = static_cast<CALC_LGRP_FCT_0*>(CALC_LGRP_FCT_0_lies(f, g, Get_Lastmodell()));
        t.schliessenLesen();
        if (!liste) return false;
        d->Generiert = liste;
        d->AnzahlGeneriert = Count_CalcGruppe_Lastkollektive(liste);
    }
    d->Status |= 1;
    return true;
}

void Verwerfen(BROV_LGRP_FCT_0* d) {
    DESTROY_CALC_LGRP_FCT_0(d->Generiert);
    d->Generiert = nullptr;
    d->AnzahlGeneriert = 0;
}

}  // namespace

int Generiere_LastkollektivGruppe(LastkollektivGruppe* g, BROV_LGRP_FCT_0* d, int alle) {
    if (!g || !d) return 0;
    if (d->Status & 1) return 1;
    Verwerfen(d);
    Nachweis* n = g->BesitzerNachweis;
    NachweisGruppe* ng = Get_Globale_NachweisGruppe();
    if (!n || !ng) return 0;
    int j = IndexOf_LastkollektivGruppe(n, g);
    int i = IndexOf_Nachweis(ng, n);
    if (i < 0 || j < 0) return 0;
    SpeicherAustausch t;
    std::FILE* f = t.schreiben();
    if (!f) return 0;
    bool ok = Write_KARST_EINWIRKUNGEN(f);
    ok = t.geschrieben() && ok;
    f = ok ? t.lesen() : nullptr;
    ok = f && Lies_EINWIRK(f) != 0;
    t.schliessenLesen();
    if (!ok) return 0;
    Transfer_Laststruktur_Nachweise(0);
    f = t.schreiben();
    if (!f) return 0;
    ok = Write_KARST_NACHWEISE(f);
    ok = t.geschrieben() && ok;
    f = ok ? t.lesen() : nullptr;
    ok = f && NW_LiesNachweise(f) == 1 && std::ferror(f) == 0;
    t.schliessenLesen();
    if (!ok) return 0;
    NW_StandardFaktorenPruefen();
    if (!SchreibUndLies(t, i, j, g, d)) {
        Verwerfen(d);
        return 0;
    }
    if (alle) {
        for (int a = 0; a < Count_Nachweise(ng); ++a) {
            Nachweis* m = Get_Nachweis(ng, a);
            for (int b = 0; b < Count_LastkollektivGruppen(m); ++b) {
                LastkollektivGruppe* h = Get_LastkollektivGruppe(m, b);
                BROV_LGRP_FCT_0* e = Get_LastkollektivGruppe_Generierung(h);
                if (h == g || !e || (e->Status & 1)) continue;
                Verwerfen(e);
                if (!SchreibUndLies(t, a, b, h, e)) Verwerfen(e);
            }
        }
    }
    return 1;
}

void Registriere_LkGenerierung() { Set_LkGenerierung_Fkt(Generiere_LastkollektivGruppe); }
