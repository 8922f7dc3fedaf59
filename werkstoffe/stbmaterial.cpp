// The material block of a reinforced-concrete component and its partial safety factors: defaults per code
// family, copies, the component file's read and write, old-code grades and situation texts.
#include "werkstoffe/stbmaterial.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/iversdat.h"

namespace {

// The leading number of the material record.  It was always written as 1.0 and read without
// a meaning; 1.1 marks a record written under DIN 1045 (7.88) whose free definitions follow
// their grade 999 (so that they survive a save under the old code).
constexpr double kMaterialSatz = 1.0;
constexpr double kMaterialSatzFreiAlt = 1.1;

// Structure version of the partial factors: 1.0 holds the situations 0 to 3; 1.1 adds the
// factors of the fire situation (written only when they differ from 1.0).
constexpr double kGammaVersion = 1.0;
constexpr double kGammaVersionBrand = 1.1;

// A freely defined material read from the file that carries nothing: refused with its field
// (the free-definition sheet refuses such values too). A concrete without strength, without an
// ultimate strain or with the exponent 0 (a parabola that is zero everywhere), a steel without
// yield strength, strain limit or modulus (eps_yd = f_yd/E_s) gave sections that "cannot carry
// their moments", or strengths that turned into tension. Returns 1 when refused.
int freiOhneTragwirkung(const char* was, const char* feld, double wert, bool gut) {
    if (gut) return 0;
    char text[160];
    std::snprintf(text, sizeof text, "%s: %s = %g ist ohne Tragwirkung (Daten überprüfen)", was, feld, wert);
    MeldeDatenFeldFehler(text);
    return 1;
}

// The two checks of the free-definition sheet: the strength of the law alpha f_ck above f_ck
// (alpha above 1 raised every design strength), the ultimate strain short of the strain at the
// strength.
int freiWieBlatt(const BETONKLASSE& b) {
    char text[200];
    if (b.alpha > 1.0) {
        std::snprintf(text, sizeof text,
                      "Frei definierter Beton: Betondruckfestigkeit < seinem Rechenwert (alpha = %g)", b.alpha);
    } else if (b.eps_c2u > b.eps_c2) {
        std::snprintf(text, sizeof text,
                      "Frei definierter Beton: Bruchdehnung < Dehnung beim Erreichen der Festigkeitsgrenze "
                      "(eps_c2u = %g, eps_c2 = %g)",
                      b.eps_c2u, b.eps_c2);
    } else {
        return 0;
    }
    MeldeDatenFeldFehler(text);
    return 1;
}

int pruefeFreienBeton(const BETONKLASSE& b) {
    const char* w = "Frei definierter Beton";
    return freiOhneTragwirkung(w, "f_ck [kN/m²]", b.fck, b.fck > 0.0 && std::isfinite(b.fck)) ||
           freiOhneTragwirkung(w, "alpha", b.alpha, b.alpha > 0.0 && std::isfinite(b.alpha)) ||
           freiOhneTragwirkung(w, "eps_c2", b.eps_c2, b.eps_c2 <= 0.0 && std::isfinite(b.eps_c2)) ||
           freiOhneTragwirkung(w, "eps_c2u", b.eps_c2u, b.eps_c2u < 0.0 && std::isfinite(b.eps_c2u)) ||
           freiOhneTragwirkung(w, "n", b.n, b.n > 0.0 && std::isfinite(b.n)) || freiWieBlatt(b);
}

int pruefeFreienStahl(const STAHLKLASSE& s) {
    const char* w = "Frei definierter Betonstahl";
    return freiOhneTragwirkung(w, "f_yk [kN/m²]", s.fyk, s.fyk > 0.0 && std::isfinite(s.fyk)) ||
           freiOhneTragwirkung(w, "eps_su", s.eps_su, s.eps_su > 0.0 && std::isfinite(s.eps_su)) ||
           freiOhneTragwirkung(w, "E_s [kN/m²]", s.Es, s.Es > 0.0 && std::isfinite(s.Es));
}

// A lightweight concrete of a class read from the file: the classes of DIN 1045-1 Tab. 10 reach
// LC60/66, and its density lies within 800 to 2000 kg/m³, as the concrete button of the sheets
// holds it. Outside, eta_1 = 0.40 + 0.60 rho/2200 went on without a bound (5000 kg/m³ raised
// f_ctm of an LC25/28 by 76 %), and a lightweight C70/85 had no class name. Returns 1 when refused.
int pruefeLeichtbeton(int guete, int leicht, double dichte) {
    const int index = BetonklassenIndex(guete);
    if (!leicht) return 0;
    char text[160];
    if (index >= 0 && !*BetonklassenTabelle[index].nameLeicht) {
        std::snprintf(text, sizeof text, "Leichtbeton: die Festigkeitsklasse %s gibt es nicht als Leichtbeton",
                      BetonklassenTabelle[index].name);
    } else if (!(dichte >= 800.0 && dichte <= 2000.0)) {
        std::snprintf(text, sizeof text,
                      "Rohdichte des Leichtbetons: Wert %g außerhalb des zulässigen Bereichs 800 bis 2000 kg/m³",
                      dichte);
    } else {
        return 0;
    }
    MeldeDatenFeldFehler(text);
    return 1;
}

int liesBeton(STB_MATERIAL* m, int neu, double satz) {
    int g = 0;
    if (LiesDatenfeld(&g, 'i') != 0) return 1;
    if (g == GUETE_FREI_DATEI) {
        if (neu) {
            if (LiesBetonklasse(&m->Beton) != 0 || pruefeFreienBeton(m->Beton) != 0 ||
                pruefeLeichtbeton(BETONGUETE_FREI, m->Beton.Leichtbeton, m->Beton.Dichte) != 0)
                return 1;
        } else {
            if (satz >= kMaterialSatzFreiAlt - 1e-9 && LiesBetonklasse(&m->Beton) != 0) return 1;
            DefaultBetonDIN1045(&m->BetonAlt);
        }
        m->Betonguete = BETONGUETE_FREI;
        return 0;
    }
    if (!neu) {
        if (g > BETONKLASSEN_ALT_ANZAHL - 1) g = BETONKLASSEN_ALT_ANZAHL - 1;
        if (g < 0) g = 0;
        m->Betonguete = g;
        InitBetonDIN1045(&m->BetonAlt, g);
        InitBetonklasseAlt(&m->Beton, g);
        return 0;
    }
    int leicht = 0;
    double dichte = 2200.0, frei = 0.0;
    if (LiesDatenfeldImBereich(&leicht, 0.0, 0.0, 0, 1) != 0 || LiesDatenfeld(&dichte, 'd') != 0 ||
        LiesDatenfeld(&frei, 'd') != 0)
        return 1;
    if (pruefeLeichtbeton(g, leicht, dichte) != 0) return 1;
    m->Betonguete = g;
    if (BetonguetenArtVon(g) == BetonguetenArt::Frei)
        InitBetonklasse(&m->Beton, -1, leicht, dichte);  // a code past the tables keeps only its density
    else
        InitBetonklasseAusGuete(&m->Beton, g, leicht, dichte);
    return 0;
}

int liesStahl(int* guete, STAHL_DIN1045* alt, STAHLKLASSE* s, int neu, double satz) {
    int g = 0;
    if (LiesDatenfeld(&g, 'i') != 0) return 1;
    if (g == GUETE_FREI_DATEI) {
        if (neu) {
            if (LiesStahlklasse(s) != 0 || pruefeFreienStahl(*s) != 0) return 1;
        } else {
            if (satz >= kMaterialSatzFreiAlt - 1e-9 && LiesStahlklasse(s) != 0) return 1;
            DefaultStahlDIN1045(alt);
        }
        *guete = STAHLGUETE_FREI;
        return 0;
    }
    if (!neu) {
        if (g > STAHLKLASSEN_ALT_ANZAHL - 1) g = STAHLKLASSEN_ALT_ANZAHL - 1;
        if (g < 0) g = 0;
        *guete = g;
        InitStahlDIN1045(alt, g);
        InitStahlklasseAlt(s, g);
        return 0;
    }
    double frei = 0.0;
    if (LiesDatenfeld(&frei, 'd') != 0) return 1;
    *guete = g;
    if (g > STAHLKLASSEN_ALT_ANZAHL - 1)
        InitStahlklasse(s, g - STAHLKLASSEN_ALT_ANZAHL);
    else
        InitStahlklasseAlt(s, g);
    return 0;
}

int schreibStahl(int guete, const STAHLKLASSE* s, int neu) {
    const bool frei = guete == STAHLGUETE_FREI;
    const int g = frei ? GUETE_FREI_DATEI : guete;
    if (SchreibDatenfeld(&g, 'i') != 0) return 1;
    if (frei) return SchreibStahlklasse(s);  // the structure ends its own line
    if (neu) {
        const double reserve = 0.0;
        if (SchreibDatenfeld(&reserve, 'd') != 0) return 1;
    }
    return SchreibZeilenende();
}

}  // namespace

int InitSTB_MATERIAL(STB_MATERIAL* m, int neu) {
    if (!m) return 0;
    if (neu) {
        m->Betonguete = 8;
        m->StahlBiegung = 3;
        m->StahlSchub = 3;
    } else {
        m->Betonguete = 1;
        m->StahlBiegung = 2;
        m->StahlSchub = 2;
    }
    InitBetonDIN1045(&m->BetonAlt, m->Betonguete);
    InitStahlDIN1045(&m->StahlBiegungAlt, m->StahlBiegung);
    InitStahlDIN1045(&m->StahlSchubAlt, m->StahlSchub);
    InitBetonklasse(&m->Beton, 3, 0, 2200.0);
    InitStahlklasse(&m->StahlBiegungNeu, 0);
    InitStahlklasse(&m->StahlSchubNeu, 0);
    std::memset(m->reserve, 0, sizeof m->reserve);
    return 0;
}

void CopySTB_MATERIAL(STB_MATERIAL* ziel, const STB_MATERIAL* quelle) {
    if (!ziel || !quelle || ziel == quelle) return;
    *ziel = *quelle;
}

int LiesSTB_MATERIAL(STB_MATERIAL* m, int neu) {
    if (!m) return 1;
    double satz = 0.0;
    if (LiesDatenfeld(&satz, 'd') != 0) return 1;
    if (liesBeton(m, neu, satz) != 0) return 1;
    if (liesStahl(&m->StahlBiegung, &m->StahlBiegungAlt, &m->StahlBiegungNeu, neu, satz) != 0) return 1;
    if (liesStahl(&m->StahlSchub, &m->StahlSchubAlt, &m->StahlSchubNeu, neu, satz) != 0) return 1;
    std::memset(m->reserve, 0, sizeof m->reserve);
    return 0;
}

int SchreibSTB_MATERIAL(const STB_MATERIAL* m, int neu) {
    if (!m) return 1;
    const bool freiAlt = !neu && (m->Betonguete == BETONGUETE_FREI || m->StahlBiegung == STAHLGUETE_FREI ||
                                  m->StahlSchub == STAHLGUETE_FREI);
    const double satz = freiAlt ? kMaterialSatzFreiAlt : kMaterialSatz;
    if (SchreibDatenfeld(&satz, 'd') != 0) return 1;

    const bool frei = m->Betonguete == BETONGUETE_FREI;
    const int g = frei ? GUETE_FREI_DATEI : m->Betonguete;
    if (SchreibDatenfeld(&g, 'i') != 0) return 1;
    if (frei) {
        if (SchreibBetonklasse(&m->Beton) != 0) return 1;
    } else {
        if (neu) {
            const double reserve = 0.0;
            if (SchreibDatenfeld(&m->Beton.Leichtbeton, 'i') != 0 || SchreibDatenfeld(&m->Beton.Dichte, 'd') != 0 ||
                SchreibDatenfeld(&reserve, 'd') != 0)
                return 1;
        }
        if (SchreibZeilenende() != 0) return 1;
    }
    if (schreibStahl(m->StahlBiegung, &m->StahlBiegungNeu, neu) != 0) return 1;
    if (schreibStahl(m->StahlSchub, &m->StahlSchubNeu, neu) != 0) return 1;
    return 0;
}

void InitSTB_GAMMA(int typ, int art, STB_GAMMA* g) {
    if (!g) return;
    for (int i = 0; i < STB_SITUATIONEN; ++i) g->gamma_c[i] = g->gamma_s[i] = 1.0;
    if (typ == 0) return;
    const double x = (typ == 1 || (typ == 2 && (art == 1 || art == 2))) ? 1.3 : 1.2;
    const double gc[STB_SITUATIONEN] = {1.5, x, x, 1.5, 1.0};
    const double gs[STB_SITUATIONEN] = {1.15, 1.0, 1.0, 1.15, 1.0};
    for (int i = 0; i < STB_SITUATIONEN; ++i) {
        g->gamma_c[i] = gc[i];
        g->gamma_s[i] = gs[i];
    }
}

void CopySTB_GAMMA(STB_GAMMA* ziel, const STB_GAMMA* quelle) {
    if (!ziel || !quelle) return;
    *ziel = *quelle;
}

int LiesSTB_GAMMA(STB_GAMMA* g) {
    if (!g) return 1;
    if (LiesStrukturversion(kGammaVersionBrand) != 0) return 1;
    STB_GAMMA neu = *g;
    int r = 0;
    for (int i = 0; i < 4 && r == 0; ++i) r = LiesDatenfeld(&neu.gamma_c[i], 'd', 0.0, 0.0);
    for (int i = 0; i < 4 && r == 0; ++i) r = LiesDatenfeld(&neu.gamma_s[i], 'd', 0.0, 0.0);
    // The fire situation: older structures keep the current factors.
    if (r == 0) r = LiesDatenfeld(&neu.gamma_c[4], 'd', kGammaVersionBrand, neu.gamma_c[4]);
    if (r == 0) r = LiesDatenfeld(&neu.gamma_s[4], 'd', kGammaVersionBrand, neu.gamma_s[4]);
    EndeStrukturversion();
    if (r != 0) {
        *g = neu;  // a field that could not be read: the block stays partly filled
        return 1;
    }
    // The design strengths are the characteristic ones divided by these factors: a factor of 0
    // or below has no meaning (0 made every strength infinite, a negative one turned it into
    // tension); no sheet and no load transfer sets one. Refused, and the block keeps what it held.
    for (int i = 0; i < STB_SITUATIONEN; ++i) {
        for (int c = 0; c < 2; ++c) {
            const double v = c == 0 ? neu.gamma_c[i] : neu.gamma_s[i];
            if (v > 0.0 && std::isfinite(v)) continue;
            char text[160];
            std::snprintf(text, sizeof text, "Materialsicherheitsbeiwert gamma_%c (%s): Wert %g muß größer Null sein",
                          c == 0 ? 'c' : 's', SituationText(i), v);
            MeldeDatenFeldFehler(text);
            return 1;
        }
    }
    *g = neu;
    return 0;
}

int SchreibSTB_GAMMA(const STB_GAMMA* g) {
    if (!g) return 1;
    const bool brand = g->gamma_c[4] != 1.0 || g->gamma_s[4] != 1.0;
    SchreibStrukturversion(brand ? kGammaVersionBrand : kGammaVersion);
    int r = 0;
    for (int i = 0; i < 4; ++i) r |= SchreibDatenfeld(&g->gamma_c[i], 'd');
    for (int i = 0; i < 4; ++i) r |= SchreibDatenfeld(&g->gamma_s[i], 'd');
    if (brand) {
        r |= SchreibDatenfeld(&g->gamma_c[4], 'd');
        r |= SchreibDatenfeld(&g->gamma_s[4], 'd');
    }
    r |= SchreibZeilenende();
    return r ? 1 : 0;
}

int BetongueteAlt(int guete, const char* kontext) {
    if (guete >= 0 && guete < BETONKLASSEN_ALT_ANZAHL) return guete;
    static const int kAlt[7] = {0, 0, 1, 1, 2, 3, 3};
    const int index = BetonklassenIndex(guete);
    const int alt = (index >= 0 && index < 7) ? kAlt[index] : 1;
    if (kontext) {
        const char* name = index >= 0 ? BetonklassenTabelle[index].name : "";
        char text[256];
        std::snprintf(text, sizeof text, "Betongüte %s (%s) wird in %s geändert", name, kontext,
                      BetonklassenAltTabelle[alt].name);
        MaterialMeldung(1, text);
    }
    return alt;
}

int StahlgueteAlt(int guete, const char* kontext) {
    if (guete >= 0 && guete < STAHLKLASSEN_ALT_ANZAHL) return guete;
    if (kontext) {
        const char* name = guete == 3 ? "BSt 500 S(A)" : guete == 4 ? "BSt 500 S(B)" : "";
        char text[256];
        std::snprintf(text, sizeof text, "Stahlgüte %s (%s) wird in %s geändert", name, kontext, "BSt 500 S");
        MaterialMeldung(1, text);
    }
    return 2;
}

const char* SituationText(int situation) {
    static const char* const kText[STB_SITUATIONEN] = {"ständig und vorübergehend", "außergewöhnlich", "Erdbeben",
                                                       "Ermüdung", "Brand"};
    return (situation >= 0 && situation < STB_SITUATIONEN) ? kText[situation] : "???";
}

const char* SituationKurz(int situation) {
    static const char* const kText[STB_SITUATIONEN] = {"ständig", "außerg.", "Erdbeb.", "Ermüd.", "Brand"};
    return (situation >= 0 && situation < STB_SITUATIONEN) ? kText[situation] : "???";
}
