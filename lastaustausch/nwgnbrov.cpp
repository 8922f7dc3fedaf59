// Generation of the collectives of a generation-rule group on demand: the load model and the checks
// go through an exchange in memory, and the collectives the check editor writes are read back.
#include "lastaustausch/nwgnbrov.h"

#include <cstdio>
#include <string>

#include "lastaustausch/brovnchw.h"
#include "lastaustausch/speicheraustausch.h"
#include "laststruktur/einwdatei.h"
#include "laststruktur/einwtrans.h"
#include "nachweisverw/nwaustsch.h"
#include "nachweisverw/nwrechen.h"
#include "platform/modulereset.h"

namespace {

std::string& letzterFehler() {
    static std::string f;
    return f;
}

// The exchange of the sections had no stream or could not take what was written into it.
bool austauschFehler() {
    letzterFehler() = "der Austausch der Abschnitte im Arbeitsspeicher kann nicht geschrieben werden";
    return false;
}

// The check editor writes the collectives of rule j of check i; the library reads them into d.
bool SchreibUndLies(SpeicherAustausch& t, int i, int j, LastkollektivGruppe* g, BROV_LGRP_FCT_0* d) {
    std::FILE* f = t.schreiben();
    if (!f) return austauschFehler();
    int anzahl = NW_SchreibLkGenerierung(i, j, f);
    if (!t.geschrieben()) return austauschFehler();
    if (anzahl >= 1) {
        f = t.lesen();
        if (!f) return austauschFehler();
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

// Writes a section through the exchange and reads it back; false when the exchange failed
// (the cause is kept) or the reader refused the section.
template <class Schreiben, class Lesen>
bool Austauschen(SpeicherAustausch& t, Schreiben schreiben, Lesen lesen) {
    std::FILE* f = t.schreiben();
    if (!f) return austauschFehler();
    const bool geschrieben = schreiben(f);
    if (!t.geschrieben()) return austauschFehler();
    if (!geschrieben) return false;
    f = t.lesen();
    if (!f) return austauschFehler();
    const bool ok = lesen(f);
    t.schliessenLesen();
    return ok;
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
    letzterFehler().clear();
    SpeicherAustausch t;
    if (!Austauschen(
            t, [](std::FILE* f) { return Write_KARST_EINWIRKUNGEN(f) != 0; },
            [](std::FILE* f) { return Lies_EINWIRK(f) != 0; }))
        return 0;
    Transfer_Laststruktur_Nachweise(0);
    if (!Austauschen(
            t, [](std::FILE* f) { return Write_KARST_NACHWEISE(f) != 0; },
            [](std::FILE* f) { return NW_LiesNachweise(f) == 1 && std::ferror(f) == 0; }))
        return 0;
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

const std::string& LkGenerierungFehler() { return letzterFehler(); }

void Registriere_LkGenerierung() {
    Set_LkGenerierung_Fkt(Generiere_LastkollektivGruppe);
    // A check group without its parameter record is generated with the check manager's settings.
    Set_Generierung_Standard_Fkt([] {
        Generierung_Standardwerte w;
        w.Schnee = NW_Einstellungen().Snow;
        w.StaendigWahl = NW_Einstellungen().GammaWahl;
        return w;
    });
}

TALP_MODULE_RESET(Lastaustausch, "lastaustausch/nwgnbrov", [] { letzterFehler().clear(); })
