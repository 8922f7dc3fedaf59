// The shear table of the footing sections: each section designed for shear and the set written
// as one table into the list.
#include "concrete/schubint.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/einheiten.h"
#include "base/ingo.h"
#include "base/isort.h"
#include "concrete/schubbem.h"
#include "nad/inorm.h"
#include "report/ioliwrt.h"
#include "report/zavsymbol.h"

namespace {

void Spalte(OLITABSPALTE& c, const char* symbol, const char* typ, int breite, int nachkomma, const double* daten,
            double faktor = 1.0) {
    c.Symbol = symbol;
    c.Typ = typ;
    c.Breite = breite;
    c.Nachkomma = nachkomma;
    c.Daten = daten;
    c.Faktor = faktor;
}

}  // namespace

int IntSchubRechteck(std::FILE* file, const SCHUBSCHNITTE* q) {
    if (q && q->Ergebnis) *q->Ergebnis = SCHUBERGEBNIS{};
    if (!q || q->n < 1 || !q->Schnitte || !q->Material) return 0;
    // The tables use the 2008 edition; the project's edition stands again once they are written,
    // so that the names and citations of the rest of the list keep the edition the project chose.
    const NormAusgabeSchalter schalter(0);
    const int n = q->n;
    const bool neu = q->NormArt != 0;
    const STB_MATERIAL* mat = q->Material;

    SCHUBBEMESSUNG s;
    InitSCHUBBEMESSUNG(&s);
    s.Querschnitt = 0;
    s.b = q->ProMeter ? 100.0 : inCm(q->b);
    s.h = inCm(q->h);
    s.A = s.b * s.h;
    s.I = s.b * s.h * s.h * s.h / 12.0;
    s.zs = s.h / 2.0;
    s.ao = inCm(q->ao);
    s.au = inCm(q->au);
    s.Bauteil = q->Bauteil;
    s.alpha = q->alpha;
    s.NullinieD = 1;
    if (neu) {
        s.Option = q->MindestOption;
        s.Variante = q->PlattenVariante != 0;
    } else {
        s.Option = 2;
        s.Variante = 0;
    }

    std::vector<double> V(n), rho(n), z(n), vrdct(n), theta(n), vrdmax(n), zone(n), asZug(n), dAso(n), dAsu(n), asw(n);
    std::vector<int> fehler(n, 0);
    StahlBeton set;
    int iMax = 0;
    double zugFlaeche = 0.0;
    for (int i = 0; i < n; ++i) {
        const SCHUBSCHNITT& sn = q->Schnitte[i];
        if (sn.OhneSchnittgroessen) {
            // No section forces (no equilibrium in the soil joint): the row shows no values and
            // takes no part in the design.
            for (std::vector<double>* v : {&V, &rho, &z, &vrdct, &theta, &vrdmax, &zone, &asZug, &dAso, &dAsu, &asw})
                (*v)[static_cast<std::size_t>(i)] = ZAV_STRICHE;
            continue;
        }
        IntMaterialStahlBeton(q->NormArt, mat->Betonguete, mat->StahlSchub, &mat->BetonAlt, &mat->StahlSchubAlt,
                              &mat->Beton, &mat->StahlSchubNeu, sn.gamma_c, sn.gamma_s, sn.Situation, &set);
        s.Material = &set;
        s.StahlGuete = 9;
        s.N = sn.N;
        s.M = sn.M;
        s.V = s.Vred = sn.V;
        s.T = sn.T;
        V[i] = sn.V;
        const double m = RundeDezimal(sn.M, 3);
        // c_v,l [cm]: cover of the bars on the compression side, their axis distance less half the
        // bar diameter (m); it bounds the lever arm of DIN 1045-1 10.3.4 (2).
        double d;
        if (m > 0.0) {
            s.cvl = q->Aso <= 1e-05 ? 3.0 : s.ao - 50.0 * q->dso;
            d = q->h - q->au;
            s.xi = 100.0 * sn.x / inCm(d);
            zugFlaeche = q->Asu;
        } else if (m < 0.0) {
            s.cvl = q->Asu <= 1e-05 ? 3.0 : s.au - 50.0 * q->dsu;
            d = q->h - q->ao;
            s.xi = 100.0 * sn.x / inCm(d);
            zugFlaeche = q->Aso;
        } else {
            s.cvl = 3.0;
            d = q->h - std::max(q->ao, q->au);
            s.xi = 0.0;
            zugFlaeche = sn.N > 0.0 ? q->Aso + q->Asu : 0.0;
        }
        s.d = inCm(d);
        s.zeta = 100.0 * sn.z / s.d;
        if (neu) {
            s.Asl = inCm2(zugFlaeche);
            s.Winkel = q->WinkelFrei == 0 ? static_cast<int>(RundeDezimal(RundeDezimal(q->Winkel, 0) + 0.1, 0)) : 0;
        } else {
            s.Asl = 1.75;
            s.Winkel = q->PlattenFaktor != 1;
        }
        s.MinWiderstand = 1;
        const int st = SchubBemQuerschnitt(neu ? 1 : 0, &s);
        fehler[i] = (st & SCHUB_FEHLER) != 0;
        vrdct[i] = s.tau0[0];
        if (neu) {
            rho[i] = s.tau[0] * 0.01;
            asZug[i] = s.tau[0] * s.d * 1e-6 * s.b;
            if (m > 0.0) {
                dAsu[i] = asZug[i] - zugFlaeche;
                dAso[i] = ZAV_STRICHE;
            } else if (m < 0.0) {
                dAso[i] = asZug[i] - zugFlaeche;
                dAsu[i] = ZAV_STRICHE;
            } else {
                dAso[i] = dAsu[i] = (asZug[i] - zugFlaeche) / 2.0;
            }
        }
        theta[i] = s.theta;
        z[i] = inMMalHundertstel(s.z);
        vrdmax[i] = s.Grenze;
        zone[i] = s.Schubbereich[0];
        asw[i] = inM2MalZehntausendstel(s.asw[0]);
        if (asw[i] > asw[iMax] + 1e-12) iMax = i;  // first of equals
    }

    if (neu) {
        // Minimum reinforcement: the record designed for the largest shear force.
        double minAsw = -1.0;
        if (q->MindestOption) {
            const double vmax = V[IndexMinMaxD(n, V.data(), 1)];
            s.V = s.Vred = vmax;
            s.Option = 1;
            SchubBemQuerschnitt(1, &s);
            minAsw = inM2MalZehntausendstel(s.asw_min);
        }
        std::vector<int> marken;
        if (!q->KeineMarke) {
            marken.assign(n, 0);
            marken[iMax] = 1;
        }
        double grossteAsw = std::max(asw[iMax], 0.0);
        std::vector<OLITABSPALTE> sp;
        InitAllocOLITABSPALTE(15, &sp);
        const bool pm = q->ProMeter != 0;
        int k = 0;
        Spalte(sp[k++], "LK", "ZZ", std::max(3, AnzahlZiffern(n)), 0, nullptr);
        Spalte(sp[k++], pm ? "v╬\\Ed" : "V╬\\Ed", pm ? "kN/m" : "kN", 8, 2, V.data());
        Spalte(sp[k++], "╦╬\\l,Zug", "%", 5, 3, rho.data(), 100.0);
        if (pm) {
            Spalte(sp[k++], "z", "cm", 5, 1, z.data(), 100.0);
            Spalte(sp[k++], "v╬\\Rd,ct", "kN/m", 5, 1, vrdct.data());
        } else {
            Spalte(sp[k++], "V╬\\Rd,ct", "kN", 5, 1, vrdct.data());
            Spalte(sp[k++], "z", "cm", 5, 1, z.data(), 100.0);
        }
        Spalte(sp[k++], "░", "Grad", 5, 1, theta.data());
        Spalte(sp[k++], pm ? "v╬\\Rd,max" : "V╬\\Rd,max", pm ? "kN/m" : "kN", 8, 2, vrdmax.data());
        Spalte(sp[k++], "AB", "-", 3, 0, zone.data());
        if (q->PlattenVariante) {
            Spalte(sp[k++], pm ? "a╬\\s,zug" : "A╬\\s,zug", pm ? "cm²/m" : "cm²", 5, 1, asZug.data(), 10000.0);
            Spalte(sp[k++], pm ? "úa╬\\s,o" : "úA╬\\s,o", pm ? "cm²/m" : "cm²", 5, 1, dAso.data(), 10000.0);
            Spalte(sp[k++], pm ? "úa╬\\s,u" : "úA╬\\s,u", pm ? "cm²/m" : "cm²", 5, 1, dAsu.data(), 10000.0);
        }
        Spalte(sp[k], "erf a╬\\s,w", "cm²/m", 5, 1, asw.data(), 10000.0);
        sp[k].Unterstrichen = pm ? 1 : (minAsw <= grossteAsw ? 1 : 0);
        // Sections whose design failed are set bold in their reinforcement cell.
        sp[k].FettZeilen = fehler.data();
        ++k;
        ZavTabelleSUEK(file, k, n, sp.data(), marken.empty() ? nullptr : marken.data(), 0, 0, nullptr, nullptr, 0,
                       nullptr);
        std::string fehlerLK;
        for (int i = 0; i < n; ++i) {
            if (!fehler[i]) continue;
            if (!fehlerLK.empty()) fehlerLK += ", ";
            fehlerLK += std::to_string(i + 1);
        }
        if (q->MindestOption && RundeDezimal(minAsw, 6) > 0.0) {
            _ZavTxtZeile(file, "Mindestquerkraftbewehrung:  min a╬\\sw╬r = %s%.1f cm²/m",
                         grossteAsw < minAsw ? "╬b" : "", inCm2(minAsw));
            ZavZeilenVorschub(file, 0.5);
            grossteAsw = std::max(grossteAsw, minAsw);
        }
        _ZavTxtZeile(file, "╬bErforderliche Schubbewehrung im Schnitt:  erf a╬\\sw╬r╬b = %.1f cm²/m",
                     inCm2(grossteAsw));
        if (!fehlerLK.empty()) {
            // A section beyond V_Rd,max cannot be designed: the check fails, says so at its end in
            // the words of the other verdicts, and is a point of the summary.
            _ZavTxtZeile(file, "╬b" ZAV_PFEIL " Maximale Querkrafttragfähigkeit %s nicht eingehalten (LK %s).",
                         pm ? "v╬\\Rd,max╬r╬b" : "V╬\\Rd,max╬r╬b", fehlerLK.c_str());
            ZavListeZeile(1, "Querkrafttragfähigkeit im Schubnachweis überschritten (LK %s).", fehlerLK.c_str());
        }
        if (q->Ergebnis) {
            q->Ergebnis->ErfAsw = grossteAsw;
            q->Ergebnis->Zeilen.clear();
            for (int i = 0; i < n; ++i)
                if (RundeDezimal(inCm2(asw[i]), 1) > 0.0) q->Ergebnis->Zeilen.push_back(i + 1);
        }
        ZavLegendeEintrag("╦╬\\l,Zug", "Zuglängsbewehrung bezogen auf die stat. Höhe");
        ZavLegendeEintrag(pm ? "v╬\\Rd,ct" : "V╬\\Rd,ct",
                          "Bemessungswert der Querkrafttragfähigkeit ohne Querkraftbew.");
        ZavLegendeEintrag("z", "maßgebender innerer Hebelarm");
        ZavLegendeEintrag("░", "Druckstrebenneigungswinkel");
        ZavLegendeEintrag(pm ? "v╬\\Rd,max" : "V╬\\Rd,max", "Bemessungswert der max. Querkrafttragfähigkeit");
        ZavLegendeEintrag("AB", "Ausnutzungsbereich");
    }
    Free_StahlBeton_Struct(&set);
    return 0;
}
