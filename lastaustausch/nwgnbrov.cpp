#include "lastaustausch/nwgnbrov.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "base/ibauteil.h"
#include "base/idatei.h"
#include "lastaustausch/brovnchw.h"
#include "laststruktur/einwdatei.h"
#include "laststruktur/einwtrans.h"
#include "nachweisverw/nwaustsch.h"
#include "nachweisverw/nwrechen.h"
#include "platform/fehlertext.h"
#include "platform/modulereset.h"

namespace {

std::string& letzterFehler() {
    static std::string f;
    return f;
}

// The work file of one generation: a private temporary file of the TEMP folder (made new by
// mkstemp, never a file or a link that stood there), emptied for each section and removed when
// the generation ends.
struct Datei {
    std::FILE* f = OpenTempFile("w+b");
    Datei() {
        if (!f) fehler(errno);
    }
    ~Datei() { CloseTempFile(f); }
    Datei(const Datei&) = delete;
    Datei& operator=(const Datei&) = delete;
    std::string name() const {
        const char* n = TempFileName(f);
        return n ? n : "LGRP.TMP";
    }
    // Empty again, at its start, ready to be written.
    bool leeren() const {
        if (!f) return false;
        std::clearerr(f);
        if (std::fflush(f) != 0 || ::ftruncate(::fileno(f), 0) != 0) return fehler(errno);
        std::rewind(f);
        return true;
    }
    // Written whole: flushed and at its start again to be read.
    bool zumLesen() const {
        if (std::ferror(f) || std::fflush(f) != 0) return fehler(0);
        std::rewind(f);
        return true;
    }
    bool fehler(int e) const {
        const std::string grund = f && std::ferror(f) ? SchreibfehlerUrsache(f) : platform::fehlerText(e ? e : EIO);
        letzterFehler() =
            "Arbeitsdatei " + (f ? name() : std::string("im Ordner TEMP")) + " kann nicht geschrieben werden: " + grund;
        return false;
    }
};

// The check editor writes the collectives of rule j of check i; the library reads them into d.
bool SchreibUndLies(const Datei& t, int i, int j, LastkollektivGruppe* g, BROV_LGRP_FCT_0* d) {
    if (!t.leeren()) return false;
    int anzahl = NW_SchreibLkGenerierung(i, j, t.f);
    if (!t.zumLesen()) return false;
    if (anzahl >= 1) {
        auto* liste = static_cast<CALC_LGRP_FCT_0*>(CALC_LGRP_FCT_0_lies(t.f, g, Get_Lastmodell()));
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
    letzterFehler().clear();
    Datei t;
    if (!t.f) return 0;
    bool ok = t.leeren() && Write_KARST_EINWIRKUNGEN(t.f) && t.zumLesen();
    ok = ok && Lies_EINWIRK(t.f) != 0;
    if (!ok) return 0;
    Transfer_Laststruktur_Nachweise(0);
    ok = t.leeren() && Write_KARST_NACHWEISE(t.f) && t.zumLesen();
    ok = ok && NW_LiesNachweise(t.f) == 1 && std::ferror(t.f) == 0;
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

const std::string& LkGenerierungFehler() { return letzterFehler(); }

void Registriere_LkGenerierung() { Set_LkGenerierung_Fkt(Generiere_LastkollektivGruppe); }

TALP_MODULE_RESET(Checks, "lastaustausch/nwgnbrov", [] { letzterFehler().clear(); })
