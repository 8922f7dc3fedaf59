#include "foundation/fundbieg.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/ingo.h"
#include "concrete/biegeadapter.h"
#include "dialog/imsg.h"
#include "foundation/bemhilfen.h"
#include "foundation/schnittgr.h"
#include "material/core/betonklasse.h"
#include "material/core/bewwahlpos.h"
#include "material/core/staebe.h"
#include "material/zavbewwahl.h"
#include "report/ioliwrt.h"
#include <numbers>

namespace {

struct Fall {
    int lk = -1;
    double M = 0, Ao = 0, Au = 0, eo = 0, eu = 0;
};

double gammaCFaktor(double fck) { return std::max(1.0, 1.0 / (1.1 - 2e-6 * fck)); }

void ergebnisZeile(std::FILE* l, const std::string& label, const Fall& f, bool streifen) {
    const bool o = std::fabs(f.Ao) > 1e-10, u = std::fabs(f.Au) > 1e-10;
    std::string s = "╬b" + label + ":╬r  \xBE╬\\o╬r/\xBE╬\\u╬r = ";
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.2f/%.2f\x89", f.eo * 1000.0, f.eu * 1000.0);
    s += buf;
    const char* A = streifen ? "a" : "A";
    const char* einheit = streifen ? "cm╬/2╬r/m" : "cm╬/2";
    const double fak = 10000.0;
    if (o) {
        std::snprintf(buf, sizeof buf, streifen ? "   ╬berf %s╬\\s,o╬r╬b = %.2f %s" : "   ╬berf %s╬\\s,o╬r╬b = %.1f %s",
                      A, f.Ao * fak, einheit);
        s += buf;
    }
    if (u || !o) {
        std::snprintf(buf, sizeof buf, streifen ? "   ╬berf %s╬\\s,u╬r╬b = %.2f %s" : "   ╬berf %s╬\\s,u╬r╬b = %.1f %s",
                      A, f.Au * fak, einheit);
        s += buf;
    }
    _ZavTxtZeile(l, "%s", s.c_str());
}

// One direction; returns 0 or 1 (Heft 240 failed).  erfO / erfU are 2e100 without a moment.
int richtung(std::FILE* l, int n, const LK* lk, char achse, double g, double mob, double* erfO, double* erfU,
             HEFT240_STREIFEN* streifen) {
    TALP_DATEN& t = Talp();
    const PARAM& pa = t.Param;
    const PLATTE& p = t.Platte;
    const STUETZE& s = t.Stuetze;
    const bool strip = pa.Fundamenttyp == 1;
    const bool x = achse == 'x';
    const double cO = x ? p.RandXOben : p.RandYOben;
    const double cU = x ? p.RandXUnten : p.RandYUnten;
    const double as0 = x ? p.GrundbewehrungX : p.GrundbewehrungY;
    const double B = strip ? 1.0 : (x ? p.PlatteBy : p.PlatteBx);
    const double c = strip ? 1.0 : (x ? s.StuetzeBy : s.StuetzeBx);
    const double sc = x ? s.StuetzeY : s.StuetzeX;
    const int art = x ? 2 : 1;
    const double winkel = x ? 1.5707963267948966 : 0.0;
    const double h = p.PlatteH, d = h - cU;
    const double fck = p.Material.Beton.fck;
    ZavUeberschrift(
        l, 3, strip ? "Längsbewehrung in %c-Richtung (senkrecht zur Wand)" : "Längsbewehrung in %c-Richtung", achse);
    _ZavTxtZeile(l, "Stahlrandabstand oben/unten h╬\\so╬r/h╬\\su╬r = %.1f/%.1f cm", cO * 100.0, cU * 100.0);
    if (RundeDezimal(as0, 6) > 0.0) _ZavTxtZeile(l, "Grundbewehrung unten a╬\\s0,u╬r = %.2f cm╬/2/╬rm", as0 * 10000.0);

    std::vector<int> schnitte;
    for (int i = 0; i < static_cast<int>(p.Schnitte.size()); ++i)
        if (p.Schnitte[i].Art == art) schnitte.push_back(i);
    const int ns = static_cast<int>(schnitte.size());
    std::vector<std::vector<double>> mom(ns, std::vector<double>(n, 0.0));
    Fall pos, neg;
    pos.lk = neg.lk = -1;
    double sumPos = -1.0, sumNeg = -1.0;
    for (int k = 0; k < ns; ++k) {
        const BIEGESCHNITT& sch = p.Schnitte[schnitte[k]];
        for (int j = 0; j < n; ++j) {
            double gc = 1.0, gs = 1.0;
            if (pa.NormBeton == 1) {
                int sit = std::clamp(lk[j].Situation, 0, 4);
                gc = gammaCFaktor(fck) * pa.GammaBeton.gamma_c[sit];
                gs = pa.GammaBeton.gamma_s[sit];
            }
            double M = GetMSchnitt(lk[j], g, mob, sch.x, sch.y, winkel);
            const double lage = x ? sch.x : sch.y;
            const double mitte = x ? s.StuetzeX : s.StuetzeY;
            if (M != -1e100 && std::fabs(mitte - lage) <= 1e-5) {
                for (double dv : {-0.0001, 0.0001}) {
                    double m2 = GetMSchnitt(lk[j], g, mob, sch.x + (x ? dv : 0.0), sch.y + (x ? 0.0 : dv), winkel);
                    if (m2 != -1e100 && std::fabs(m2) > std::fabs(M)) M = m2;
                }
            }
            if (RundeDezimal(M, 3) == -1e100 || M == -1e100) {
                mom[k][j] = 2e100;
                MsgFehler("Bei der Berechnung der Biegebemessungsmomente (LK %d), kein Gleichgewicht in der Bodenfuge",
                          j + 1);
                pos.lk = j;
                pos.Ao = pos.Au = 1e100;
                pos.M = 2e100;
                sumPos = 1e200;
                continue;
            }
            if (schnitte[k] < 2 && p.SchnittLage == 0 && lk[j].Stuetzenlast.N > 0.0) {
                double a = std::fabs(M) - lk[j].Stuetzenlast.N * 0.125 * sch.Breite;
                M = (M < 0 ? -1.0 : 1.0) * a;
            }
            mom[k][j] = M;
            Fall f;
            f.lk = j;
            f.M = M;
            BiegeBemRechteckInt(h, B, cO, cU, p.Material, gc, gs, 0.0, M, 0, 0, &f.Ao, &f.Au, &f.eo, &f.eu);
            double summe = f.Ao + f.Au;
            if (RundeDezimal(M, 3) < 0.0 && summe > sumNeg) {
                neg = f;
                sumNeg = summe;
            } else if (RundeDezimal(M, 3) > 0.0 && summe > sumPos) {
                pos = f;
                sumPos = summe;
            }
        }
    }
    // Minimum moment for ductile behaviour.
    bool mindestMassgebend = false;
    double Mcr = -1.0;
    if (pa.NormBeton == 1 && p.Mindestbewehrung) {
        double fctm = FctmBeton(fck, p.Material.Beton.Dichte);
        Mcr = h * h * B * fctm / 6.0;
        Fall f;
        f.lk = n;
        f.M = Mcr;
        BiegeBemRechteckInt(h, B, cO, cU, p.Material, gammaCFaktor(fck) * pa.GammaBeton.gamma_c[0],
                            pa.GammaBeton.gamma_s[0], 0.0, Mcr, 0, 0, &f.Ao, &f.Au, &f.eo, &f.eu);
        if (f.Ao + f.Au > sumPos && pos.M != 2e100) {
            pos = f;
            sumPos = f.Ao + f.Au;
            mindestMassgebend = true;
        }
    }
    // Moment table.
    ZavZeilenVorschub(l, 0.5);
    _ZavTxtZeile(l, "%s", "╬bMomente in den Bemessungsschnitten");
    ZavZeilenVorschub(l, -0.2);
    std::vector<OLITABSPALTE> sp;
    InitAllocOLITABSPALTE(ns + 1, &sp);
    sp[0].Titel = "LK";
    sp[0].Symbol = "Nr";
    sp[0].Typ = "ZZ";
    sp[0].Breite = std::max(3, AnzahlZiffern(n));
    sp[0].Nachkomma = 1;
    for (int k = 0; k < ns; ++k) {
        const BIEGESCHNITT& sch = p.Schnitte[schnitte[k]];
        char buf[80];
        std::snprintf(buf, sizeof buf, "%c = %.1f cm", achse, (x ? sch.x : sch.y) * 100.0);
        sp[k + 1].Titel = buf;
        if (k == 0 && p.SchnittLage == 0) sp[k + 1].Titel += " ╬/1)╬r";
        sp[k + 1].Symbol = "M";
        sp[k + 1].Typ = strip ? "kNm/m" : "kNm";
        sp[k + 1].Breite = 12;
        sp[k + 1].Nachkomma = 2;
        sp[k + 1].Daten = mom[k].data();
    }
    std::vector<int> auswahl(n, 0);
    if (pos.lk >= 0 && pos.lk < n) auswahl[pos.lk] = 1;
    if (neg.lk >= 0 && neg.lk < n) auswahl[neg.lk] = 1;
    const bool alle = pa.AusgabeAlleLastkollektive && n <= pa.MaxTabellenLastkollektive;
    const char* fuss[] = {"1) ausgerundetes Moment unter Stützenmittelpunkt"};
    ZavTabelleSUEK(l, ns + 1, n, sp.data(), alle ? nullptr : auswahl.data(), 0, 0, nullptr, nullptr,
                   p.SchnittLage == 0 ? 1 : 0, fuss);
    if (pa.NormBeton == 1 && p.Mindestbewehrung) {
        _ZavTxtZeile(l, "%s", "╬bMindestbemessungsmoment zur Sicherstellung eines duktilen Bauteilverhaltens");
        if (strip)
            _ZavTxtZeile(l, "m╬\\cr╬r = f╬\\ctm╬r╬/.╬rh╬/2╬r/6 = %s%.1f╬r kNm/m", mindestMassgebend ? "╬b" : "", Mcr);
        else
            _ZavTxtZeile(l, "M╬\\cr╬r = f╬\\ctm╬r╬/.╬rb╬\\x╬r╬/.╬rh╬/2╬r/6 = %s%.1f╬r kNm",
                         mindestMassgebend ? "╬b" : "", Mcr);
        ZavLegendeEintrag("f╬\\ctm", "%s", "Mittelwert der zentrischen Zugfestigkeit des Betons");
        ZavZeilenVorschub(l, 0.5);
    }
    if (pos.M == 2e100) {
        *erfO = *erfU = 2e100;
        return 0;
    }
    char label[80];
    if (neg.lk >= 0 && RundeDezimal(neg.M, 3) < 0.0) {
        std::snprintf(label, sizeof label, "Bemessung für LK %d", neg.lk + 1);
        ergebnisZeile(l, label, neg, strip);
    }
    if (pos.lk < 0 || RundeDezimal(pos.M, 3) <= 0.0) {
        _ZavTxtZeile(l, "%s", "Keine Biegebelastung in dieser Richtung vorhanden.");
        pos = Fall{};
    } else {
        if (mindestMassgebend)
            std::snprintf(label, sizeof label, "%s", "Bemessung für Mindestbemessungsmoment");
        else
            std::snprintf(label, sizeof label, "Bemessung für LK %d", pos.lk + 1);
        ergebnisZeile(l, label, pos, strip);
    }
    ZavLegendeEintrag("\xBE╬\\o╬r/\xBE╬\\u", "%s", "Dehnungen in den Randfasern (oben/unten)");
    *erfO = std::max(neg.lk >= 0 ? neg.Ao : 0.0, pos.Ao);
    *erfU = std::max(neg.lk >= 0 ? neg.Au : 0.0, pos.Au);

    BEWEHRUNGSWAHL& w = t.Bewehrungswahl;
    BEWWAHLPOS& oben = x ? w.ObenX : w.ObenY;
    BEWWAHLPOS& unten = x ? w.UntenX : w.UntenY;
    if (pa.InteraktiveBewehrungswahl && std::fabs(*erfO) > 1e-10) {
        char buf[80];
        std::snprintf(buf, sizeof buf, "in %c-Richtung gleichmäßig zu verteilen", achse);
        oben.name = buf;
        BewWahlBerechnen(1, &oben, erfO, 0);
    }
    if (p.Verteilung == 1) {
        int r = Heft240Streifen(B, c, sc, d, streifen);
        if (r == 1) {
            ZavListeZeile(2, "%s", "Stützenrand ausserhalb des Plattenrandes");
            return 1;
        }
        if (r == 2) {
            ZavListeZeile(2, "%s", "Kontrolle in Fkt. MomVertHeft240 fehlgeschlagen");
            MsgFehler("%s", ">>> Kontrolle in Fkt. MomVertHeft240 fehlgeschlagen!");
            return 1;
        }
        BEWWAHLPOS* st = x ? w.StreifenX : w.StreifenY;
        double start = 0.0;
        double zus[8];
        for (int k = 0; k < streifen->Anzahl; ++k) {
            double basis = as0 * streifen->Breite[k];
            double erf = *erfU * streifen->Anteil[k];
            zus[k] = std::max(0.0, erf - basis);
            char buf[80];
            char andere = x ? 'y' : 'x';
            std::snprintf(buf, sizeof buf, "%c = %5.1f cm  bis  %c = %5.1f cm", andere, start * 100.0, andere,
                          (start + streifen->Breite[k]) * 100.0);
            st[k].name = buf;
            start += streifen->Breite[k];
        }
        BewWahlBerechnen(streifen->Anzahl, st, zus, 0);
    } else if (pa.InteraktiveBewehrungswahl) {
        char buf[80];
        double basis = strip ? as0 : as0 * B;
        if (strip)
            std::snprintf(buf, sizeof buf, "%s", "senkrecht zur Wand einzulegen");
        else
            std::snprintf(buf, sizeof buf, "in %c-Richtung gleichmäßig zu verteilen", achse);
        unten.name = buf;
        double zus = std::max(0.0, *erfU - basis);
        if (RundeDezimal(zus, 6) > 0.0) BewWahlBerechnen(1, &unten, &zus, strip ? 1 : 0);
        streifen->Anzahl = 1;
        streifen->Breite[0] = B;
        streifen->Anteil[0] = 1.0;
    }
    return 0;
}

double streifenBewehrung(const HEFT240_STREIFEN& st, const BEWWAHLPOS* positionen, const BEWWAHLPOS& einzel,
                         bool verteilt, double as0, double s, double c, double a, bool wahl) {
    double e = s - c / 2.0 - a, f = s + c / 2.0 + a;
    double summe = 0.0, p = 0.0;
    int anzahl = verteilt ? st.Anzahl : 1;
    for (int k = 0; k < anzahl; ++k) {
        const BEWWAHLPOS& pos = verteilt ? positionen[k] : einzel;
        double w = verteilt ? st.Breite[k] : (st.Anzahl > 0 ? st.Breite[0] : 0.0);
        double phi = StuetzenstreifenAnteil(p, p + w, e, f);
        if (wahl) {
            double ds = StabDurchmesser(pos.dm_index);
            double stueck = std::round(phi * std::max(pos.anzahl, 0));
            summe += stueck * std::numbers::pi / 4.0 * ds * ds + phi * as0 * w;
        } else {
            summe += std::max(pos.as_erf, 0.0);
        }
        p += w;
    }
    return summe;
}

}  // namespace

int BiegeBemRechteck(std::FILE* l, int n, const LK* lk, double g, double mob, double a, PLATTENBEWEHRUNG* erg) {
    TALP_DATEN& t = Talp();
    const PARAM& pa = t.Param;
    const PLATTE& p = t.Platte;
    BEWEHRUNGSWAHL& w = t.Bewehrungswahl;
    const bool strip = pa.Fundamenttyp == 1;
    const bool wahl = pa.InteraktiveBewehrungswahl != 0;
    double oX = 0, uX = 0, oY = 0, uY = 0;
    ZavUeberschrift(l, 2, "%s", "Bemessung für Biegung");
    HEFT240_STREIFEN sx, sy;
    if (!strip) {
        if (richtung(l, n, lk, 'x', g, mob, &oX, &uX, &sx) != 0) return 1;
        w.StreifenXAnzahl = sx.Anzahl;
        if (oX == 2e100 || uX == 2e100) {
            erg->Status = 0;
        } else {
            erg->StreifenX = streifenBewehrung(sx, w.StreifenX, w.UntenX, p.Verteilung == 1, p.GrundbewehrungX,
                                               t.Stuetze.StuetzeY, t.Stuetze.StuetzeBy, a, wahl);
        }
    }
    if (richtung(l, n, lk, 'y', g, mob, &oY, &uY, &sy) != 0) return 1;
    w.StreifenYAnzahl = sy.Anzahl;
    if (oY == 2e100 || uY == 2e100 || erg->Status == 0) {
        erg->Status = 0;
        ZavZeilenVorschub(l, 0.3);
        _ZavTxtZeile(l, "%s", "Nicht für alle Lastkollektive konnte ein Bemessungsmoment ermittelt werden.");
        ZavTxtZeileMarkiert(l, "╬b\x88 Eine Biegebemessung ist nicht möglich.", 0);
        ZavListeZeile(1, "%s", "Biegebemessung konnte nicht geführt werden.");
        ZavZeilenVorschub(l, 1.0);
        return 0;
    }
    if (!strip)
        erg->StreifenY = streifenBewehrung(sy, w.StreifenY, w.UntenY, p.Verteilung == 1, p.GrundbewehrungY,
                                           t.Stuetze.StuetzeX, t.Stuetze.StuetzeBx, a, wahl);
    if (!wahl) {
        erg->ObenX = oX;
        erg->ObenY = oY;
        erg->UntenX = uX;
        erg->UntenY = uY;
        erg->DmObenX = erg->DmObenY = erg->DmUntenX = erg->DmUntenY = 0.01;
        return 0;
    }
    // The chosen bars are headed by the plate's steel grade.
    const char* stahl =
        pa.NormBeton == 0 ? p.Material.StahlBiegungAlt.Name.c_str() : p.Material.StahlBiegungNeu.Name.c_str();
    for (char achse : {'x', 'y'}) {
        if (strip && achse == 'x') continue;
        const bool x = achse == 'x';
        ZavUeberschrift(l, 3, "Gewählte Bewehrung in %c-Richtung", achse);
        ZavZeilenVorschub(l, -0.5);
        ZavBEWWAHLPOS(l, stahl, x ? &w.ObenX : &w.ObenY, "Oben");
        ZavZeilenVorschub(l, 0.5);
        const HEFT240_STREIFEN& st = x ? sx : sy;
        const double as0 = x ? p.GrundbewehrungX : p.GrundbewehrungY;
        double summe = 0.0, dm = 0.0;
        if (p.Verteilung == 1) {
            const BEWWAHLPOS* pos = x ? w.StreifenX : w.StreifenY;
            for (int k = 0; k < st.Anzahl; ++k) {
                summe += as0 * st.Breite[k] + std::max(pos[k].as_vorh, 0.0);
                dm = std::max(dm, StabDurchmesser(pos[k].dm_index));
                ZavBEWWAHLPOS(l, stahl, &pos[k], "Unten");
            }
        } else {
            const BEWWAHLPOS& u = x ? w.UntenX : w.UntenY;
            summe = as0 * (strip ? 1.0 : (x ? p.PlatteBy : p.PlatteBx)) + std::max(u.as_vorh, 0.0);
            dm = StabDurchmesser(u.dm_index);
            ZavBEWWAHLPOS(l, stahl, &u, "Unten");
        }
        (x ? erg->UntenX : erg->UntenY) = summe;
        (x ? erg->DmUntenX : erg->DmUntenY) = dm;
    }
    erg->ObenX = std::max(w.ObenX.as_vorh, 0.0);
    erg->ObenY = std::max(w.ObenY.as_vorh, 0.0);
    erg->DmObenX = StabDurchmesser(w.ObenX.dm_index);
    erg->DmObenY = StabDurchmesser(w.ObenY.dm_index);
    return 0;
}
