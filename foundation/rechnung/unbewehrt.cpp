// Whether the footing plate may stay unreinforced: the admissible pressure and d/a of Tafel 2.8
// or the required height of plain concrete, and the partial-area loading under the column.
#include "foundation/rechnung/unbewehrt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/einheiten.h"
#include "base/igeo2d.h"
#include "base/ingo.h"
#include "dialog/imsgfort.h"
#include "foundation/liste/lastliste.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/lastresult.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/rechnung/bemhilfen.h"
#include "material/vergleich.h"
#include "platform/brovwin.h"
#include "report/ioliwrt.h"
#include "report/zavsymbol.h"
#include "werkstoffe/betonklasse.h"

namespace {

// Titles of the cited works. The code hands them to ZavLiteraturNr and prints the number it gets
// back in square brackets, so the list shows a reference number where the work is used.
const char* const kHeft240 =
    "DAfStb Heft 240: Hilfsmittel zur Berech. der Schnittgr. und Formänderungen von Stahlbetontragwerken, "
    "Beuth Verlag, 3.Aufl., 1991";
const char* const kLehrbuch = "Stahlbetonbau, Teil 2: Stützen, Sondergebiete, 8. Auflage 2008";
const char* const kVorlesungen =
    "Vorlesungen über Massivbau, Teil 2: Sonderfälle der Bemessung im Stahlbetonbau, 3. Auflage 1986";
const char* const kDin1045Juli1988 = "DIN 1045: Beton und Stahlbeton, Bemessung und Ausführung, Juli 1988";
const char* const kDin1045August2008 =
    "DIN 1045-1: Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion, August 2008";
const char* const kDin1045Juli2001 =
    "DIN 1045-1: Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion, Juli 2001";
// Also the size of the corner buffers in lastflaeche, which holds rectangles in them too, so it
// must not fall below 4.
constexpr int kKreisEcken = 32;

// Builds one table column. It gets no count of values, so it can only refer to the caller's array,
// which must stay alive and unresized until ZavTabelleSUEK has run. Faktor and Unterstrichen keep
// their defaults unless the caller sets them afterwards.
OLITABSPALTE spalte(const char* titel, const char* einheit, int breite, int nachkomma, const double* daten) {
    OLITABSPALTE s;
    s.Titel = titel;
    s.Symbol = "";
    s.Typ = einheit;
    s.Breite = breite;
    s.Nachkomma = nachkomma;
    s.Daten = daten;
    return s;
}

// The factor line of the governing collective of the group, 0.3 lines below the check.
void faktorisierung(std::FILE* l, const LAST& g, int k) {
    // The callers start their governing index at -1 and may never set it; in that case no line is
    // written.
    if (k < 0 || k >= g.Anzahl()) return;
    ZavProtokollLastkollektiveFaktorisierung(l, g, k, ErsterUebernommenerBemessungslastfall() - 1, 0.3, 0.0);
}

// Area of the loaded area (a rectangle bx x by, or for a circular column the 32-gon of diameter
// bx) around (x, y).
double lastflaeche(bool kreis, double bx, double by, double x, double y) {
    double px[kKreisEcken], py[kKreisEcken];
    if (kreis) {
        // The circle takes its diameter from bx alone; by is ignored, which is why a caller may
        // pass 0.0 for it.
        KreisPolygon(bx / 2.0, x, y, kKreisEcken, px, py);
        return PolygonFlaeche(kKreisEcken, px, py);
    }
    RechteckPolygon(bx, by, x, y, px, py);
    return PolygonFlaeche(4, px, py);
}

// The partial-area loading under the column (DIN 1045 (7.88) 17.3.3, DIN 1045-1 10.7): the
// column load on its effective area, which the eccentricity of the resultant narrows, against the
// resistance of the distribution area that fits into the plate.  true when it holds.
bool teilflaechenpressung(std::FILE* l) {
    TALP_DATEN& t = Talp();
    const PARAM& pa = t.Param;
    const PLATTE& p = t.Platte;
    const STUETZE& st = t.Stuetze;
    const LAST& g = t.LastStahlbeton();
    const int n = g.Anzahl();
    // NormBeton 0 selects DIN 1045 with a comparison of stresses (beta_R); any other value selects
    // DIN 1045-1 with a comparison of forces (F_Rdu). The formulas, the table columns and the
    // direction of the ratio in the verdict all follow this flag.
    const bool alt = pa.NormBeton == 0;
    const bool kreis = st.Querschnitt == 1;
    // The lightweight formula exists only in the DIN 1045-1 branch, so the flag is masked under
    // the old standard.
    const bool leicht = !alt && p.Material.Beton.Leichtbeton != 0;
    const double rho = p.Material.Beton.Dichte;
    ZavUeberschrift(l, 3, "%s",
                    alt ? "Zulässige Druckspannung bei Teilflächenpressung" : "Zulässige Teilflächenbelastung");
    if (alt) {
        _ZavTxtZeile(l, "Ermittlung der max. aufnehmbaren Stützenlast nach [%d], Abschn. 17.3.3:",
                     ZavLiteraturNr(kDin1045Juli1988));
    } else {
        ZavHinweisZeile(l, "Ermittlung der max. aufnehmbaren Stützenlast nach [%d], Abschn. 10.7:",
                        ZavLiteraturNr(t.Din1045Ausgabe2008 ? kDin1045August2008 : kDin1045Juli2001));
        if (leicht) ZavLegendeEintrag(ZAV_RHO "╬\\c", "%s", "Rechenwert der Trockenrhodichte des Leichtbetons");
        ZavLegendeEintrag("F╬\\Rdu", "%s", "zul Teilflächenbelastung");
    }
    ZavLegendeEintrag("A╬\\c1", "%s", "Belastungsfläche");
    ZavLegendeEintrag("A╬\\c2", "%s", "rechn. Verteilungsfläche");
    if (alt)
        ZavHinweisZeile(l, "zul %s╬\\1╬r = %s╬\\R╬r/2.1╬/.╬r(A╬\\c2╬r/A╬\\c1╬r)╬/0.5╬r %s 1.4╬/.╬r%s╬\\R╬r",
                        zavsymbol::kSigma, zavsymbol::kBeta, zavsymbol::kKleinerGleich, zavsymbol::kBeta);
    else if (leicht)
        ZavHinweisZeile(l,
                        "F╬\\Rdu╬r = A╬\\c1╬/.╬rf╬\\cd╬r╬/.╬r(A╬\\c2╬r/A╬\\c1╬r)╬/%s╬\\c╬r╬//4800╬r %s "
                        "%s╬\\c╬r/800╬/.╬rf╬\\cd╬r╬/.╬rA╬\\c1╬r",
                        zavsymbol::kRho, zavsymbol::kKleinerGleich, zavsymbol::kRho);
    else
        ZavHinweisZeile(
            l, "F╬\\Rdu╬r = A╬\\c1╬/.╬rf╬\\cd╬r╬/.╬r(A╬\\c2╬r/A╬\\c1╬r)╬/0.5╬r %s 3.0╬/.╬rf╬\\cd╬r╬/.╬rA╬\\c1╬r",
            zavsymbol::kKleinerGleich);
    // Area of the full column, the reference that shows below whether eccentricity has reduced the
    // loaded area.
    const double Ac1 = lastflaeche(kreis, st.StuetzeBx, st.StuetzeBy, st.StuetzeX, st.StuetzeY);
    ZavZeilenVorschub(l, 0.3);
    _ZavTxtZeile(l, "Vorhandene Belastungsfläche (Stützenquerschnitt)  A╬\\c1╬r = %.3f m╬/2", Ac1);

    double pxmin = 0, pymin = 0, pxmax = 0, pymax = 0;
    Umgebungsrechteck(p.UmrissAnzahl(), p.UmrissX.data(), p.UmrissY.data(), &pxmin, &pymin, &pxmax, &pymax);
    MsgFortschritt_TextStep(0, "Teilflächenpressung");
    MsgFortschritt_SetMax(1, n);
    MsgFortschritt_SetCount(1, 0);
    std::vector<double> ac1eff(n), ac2(n), zul(n), vorh(n), frdu(n), verh(n), invers(n);
    // effektiv: at least one collective has a loaded area smaller than the column. ausserhalb: at
    // least one has no usable loaded area, which alone fails the whole check.
    bool effektiv = false, ausserhalb = false;
    double minVerh = 1e100;
    int massg = -1;
    for (int j = 0; j < n; ++j) {
        MsgFortschritt_Step(1);
        const STUETZENLAST& L = g.Kollektive[j].Stuetzenlast;
        const double N = L.N;
        // A zero N gets a huge eccentricity instead of a division by zero; the collective is then
        // sorted out by the test of N below.
        const double ex = N != 0.0 ? L.My / N : 1e100, ey = N != 0.0 ? L.Mx / N : 1e100;
        // The signs differ by axis: a positive My moves the resultant towards smaller x, a
        // positive Mx towards larger y. With N = 1200 kN and My = -150 kNm, ex = -0.125 m and the
        // resultant stands 0.125 m to the right of the column centre.
        const double xr = st.StuetzeX - ex, yr = st.StuetzeY + ey;
        double bx, by;
        if (kreis) {
            // The largest circle inside the column that is centred on the resultant: the
            // eccentricity narrows the diameter on both sides, as it narrows a rectangle's sides.
            bx = by = st.StuetzeBx - 2.0 * std::hypot(ex, ey);
        } else {
            // The loaded area stays centred on the resultant and inside the column, so each side
            // loses twice the eccentricity: a 0.45 m side with ex = -0.125 m leaves 0.45 - 0.25 =
            // 0.20 m.
            bx = st.StuetzeBx - std::fabs(2.0 * ex);
            by = st.StuetzeBy - std::fabs(2.0 * ey);
        }
        // Written as a negation so that a NaN in N is caught as well. From here on N is positive,
        // which the divisions by N and the ratios below rely on.
        if (!(N > 0.0) || bx < 0.0 || by < 0.0) {
            // The resultant lies outside the column (or the column carries no compression).
            ac1eff[j] = ac2[j] = zul[j] = vorh[j] = frdu[j] = verh[j] = invers[j] = ZAV_NICHT_ERMITTELT;
            ausserhalb = true;
            continue;
        }
        ac1eff[j] = lastflaeche(kreis, bx, by, xr, yr);
        // Differences that vanish at four decimals of a square metre do not count, so rounding
        // noise does not bring up the extra column and its footnote.
        if (RundeDezimal(ac1eff[j] - Ac1, 4) < 0.0) effektiv = true;
        // Free distance from the edge of the loaded area to the nearer side of the plate's
        // bounding rectangle. It turns negative when the loaded area reaches past that side, and
        // the distribution width then shrinks below bx.
        const double ax = std::min(xr - bx / 2.0 - pxmin, pxmax - xr - bx / 2.0);
        const double ay = std::min(yr - by / 2.0 - pymin, pymax - yr - by / 2.0);
        // The width grows equally on both sides until it meets the nearer edge, by no more than
        // the plate height in total, and to no more than three times the loaded width. For bx =
        // 0.20 m, ax = 1.275 m and a height of 0.8 m: 0.20 + min(2.55, 0.8) = 1.0 m, cut to 0.60
        // m.
        double b2x = std::min(bx + std::min(2.0 * ax, p.PlatteH), 3.0 * bx);
        double b2y = std::min(by + std::min(2.0 * ay, p.PlatteH), 3.0 * by);
        if (!kreis && bx > 0.0 && by > 0.0) {
            // The distribution area is geometrically similar to the loaded one: the side that
            // the edges or the spread limit most sets the factor of both.
            const double k = std::min(b2x / bx, b2y / by);
            // Continuing with by = 0.45 m and b2y = 1.25 m: the factors are 3.0 and 2.78, so the
            // smaller one gives 0.556 m x 1.25 m. Both sides carry the same factor, so the root of
            // the area ratio is that factor, at most 3.
            b2x = k * bx;
            b2y = k * by;
        }
        // A circle has to fit in both directions, so the smaller of the two widths becomes its
        // diameter.
        ac2[j] = kreis ? lastflaeche(true, std::min(b2x, b2y), 0.0, xr, yr) : lastflaeche(false, b2x, b2y, xr, yr);
        // A loaded area that has shrunk to exactly zero gets w = 0, and with it no resistance in
        // the formulas that use w, instead of a division by zero.
        const double w = ac1eff[j] > 0.0 ? std::sqrt(ac2[j] / ac1eff[j]) : 0.0;
        if (alt) {
            const double bR = p.Material.BetonAlt.beta_R;
            // The cap of 1.4 beta_R takes over once w exceeds 2.94; w = 2.78 still gives 1.32
            // beta_R.
            zul[j] = std::min(bR / 2.1 * w, 1.4 * bR);
            vorh[j] = N / ac1eff[j];
            // Resistance over action: at least 1 is sufficient and the smallest value governs. The
            // other branch forms verh the same way, so one search serves both.
            verh[j] = zul[j] / vorh[j];
        } else {
            const double fck = p.Material.Beton.fck;
            // Situation indexes the table of partial factors, so it is held to 0 to 4.
            const int sit = std::clamp(g.Kollektive[j].Situation, 0, 4);
            // fck is in kN/m². The second factor on gamma_c is 1 up to fck = 50000 and grows above
            // it: 60000 gives 1 / (1.1 - 0.12) = 1.02.
            const double fcd =
                p.Material.Beton.alpha * fck / (pa.GammaBeton.gamma_c[sit] * std::max(1.0, 1.0 / (1.1 - 2e-6 * fck)));
            // The density sets both the exponent and the cap. At 2400 the exponent is 0.5 and the
            // cap 3.0, the same as in the branch for normal concrete; at 1600 they fall to 1/3 and
            // 2.0.
            if (leicht)
                frdu[j] = std::min(ac1eff[j] * fcd * std::pow(ac2[j] / ac1eff[j], rho / 4800.0),
                                   rho / 800.0 * fcd * ac1eff[j]);
            else
                frdu[j] = std::min(ac1eff[j] * fcd * w, 3.0 * fcd * ac1eff[j]);
            verh[j] = frdu[j] / N;
        }
        // The table shows action over resistance under DIN 1045-1. Very small ratios are replaced
        // by 999.99, which fits the column and avoids dividing by zero.
        invers[j] = verh[j] > 0.001 ? 1.0 / verh[j] : 999.99;
        // The strict comparison keeps the first of several equal collectives as the governing one.
        if (verh[j] < minVerh) {
            minVerh = verh[j];
            massg = j;
        }
    }
    std::vector<OLITABSPALTE> sp;
    // Six is the largest number of columns used: under DIN 1045 with the effective area shown. The
    // table is given k, the number actually filled.
    InitAllocOLITABSPALTE(6, &sp);
    int k = 0;
    sp[k].Titel = "LK";
    sp[k].Typ = "ZZ";
    sp[k].Breite = std::max(3, AnzahlZiffern(n));
    sp[k++].Nachkomma = 1;
    if (effektiv) sp[k++] = spalte("A╬\\c1,eff╬r╬/1)╬r", "m╬/2", 8, 3, ac1eff.data());
    sp[k++] = spalte("A╬\\c2╬r", "m╬/2", 8, 3, ac2.data());
    if (alt) {
        sp[k] = spalte("vorh " ZAV_SIGMA "╬\\1╬r", "MN/m╬/2", 8, 3, vorh.data());
        // The stresses are held in kN/m² and printed in MN/m².
        sp[k++].Faktor = 0.001;
        sp[k] = spalte("zul " ZAV_SIGMA "╬\\1╬r", "MN/m╬/2", 8, 3, zul.data());
        sp[k++].Faktor = 0.001;
        sp[k] = spalte("zul " ZAV_SIGMA "╬\\1╬r/vorh " ZAV_SIGMA "╬\\1╬r", "-", 8, 2, verh.data());
        // The sign follows the governing end of the column: -1 here, where the smallest ratio
        // governs, and 1 for the inverse ratio, where the largest does.
        sp[k++].Unterstrichen = -1;
    } else {
        sp[k++] = spalte("F╬\\Rdu╬r", "kN", 9, 2, frdu.data());
        sp[k] = spalte("N╬\\st╬r/F╬\\Rdu╬r", "-", 8, 2, invers.data());
        sp[k++].Unterstrichen = 1;
    }
    // The reference number is requested only if the footnote is printed; otherwise 0 is filled in
    // and the table is told that there are no footnotes.
    char fuss[200];
    std::snprintf(fuss, sizeof fuss,
                  "╬/1)╬r A╬\\c1,eff╬r < A╬\\c1╬r aus exzentrischer Belastung, entsprech. [%d], Abschn.4.5",
                  effektiv ? ZavLiteraturNr(kVorlesungen) : 0);
    const char* fussnoten[] = {fuss};
    ZavTabelleSUEK(l, k, n, sp.data(), nullptr, 0, 0, nullptr, nullptr, effektiv ? 1 : 0, fussnoten);
    // The message about a resultant outside the column speaks of the effective area too, so the
    // symbol needs its legend entry even when the column is absent.
    if (effektiv || ausserhalb) ZavLegendeEintrag("A╬\\c1,eff", "%s", "effektive Belastungsfläche");
    bool bestanden = false;
    // A single collective outside the column decides the result: no ratio and no factor line are
    // printed, and bestanden stays false even if the other collectives hold.
    if (ausserhalb) {
        ZavZeilenVorschub(l, 0.5);
        _ZavTxtZeile(l, "%s", "Die Resultierende Stützenlast eines oder mehrerer Lastkombinationen liegt außerhalb");
        ZavTxtZeileMarkiert(
            l, "der Lasteinleitungsfläche. ╬b" ZAV_PFEIL " Die effektive Belastungsfläche wird kleiner Null.╬r", 0);
    } else {
        // The verdict and its sign from the ratio as the line prints it (two decimals).
        char kopf[160];
        if (alt) {
            const GezeigterVergleich vergleich = ZavGezeigterVergleich(minVerh, ">=", 1.0, 2);
            bestanden = vergleich.gilt;
            std::snprintf(kopf, sizeof kopf, "%s╬\\min╬r = ╬b%.2f %c 1.0╬r",
                          "(zul " ZAV_SIGMA "╬\\1╬r/vorh " ZAV_SIGMA "╬\\1╬r)", minVerh, vergleich.zeichen);
            if (bestanden)
                _ZavTxtZeile(l, "%s   %s zulässige Teilflächenpressung eingehalten.", kopf, zavsymbol::kPfeil);
            else
                _ZavTxtZeile(l, "%s   ╬b%s zulässige Teilflächenpressung überschritten.", kopf, zavsymbol::kPfeil);
        } else {
            // The same conversion and limit as for the table column, so the verdict line shows the
            // value of the governing row.
            const double inv = minVerh > 0.001 ? 1.0 / minVerh : 999.99;
            // The line prints the inverse ratio N/F_Rdu: that one as printed decides.
            const GezeigterVergleich vergleich = ZavGezeigterVergleich(inv, "<=", 1.0, 2);
            bestanden = vergleich.gilt;
            std::snprintf(kopf, sizeof kopf, "(N╬\\st╬r/F╬\\Rdu╬r)╬\\max╬r = ╬b%.2f %c 1.0╬r", inv, vergleich.zeichen);
            if (bestanden)
                _ZavTxtZeile(l, "%s   %s zulässige Teilflächenbelastung eingehalten.", kopf, zavsymbol::kPfeil);
            else
                _ZavTxtZeile(l, "%s   ╬b%s zulässige Teilflächenbelastung überschritten.", kopf, zavsymbol::kPfeil);
        }
        faktorisierung(l, g, massg);
    }
    return bestanden;
}

}  // namespace

// Returns 1 when the plate may stay unreinforced, otherwise 0. The mean soil pressure of each
// collective comes first, then the check of the selected concrete standard, then the partial-area
// loading if requested. bestanden starts false and only a passed comparison sets it, so branches
// that merely print a message end in "must be reinforced".
int UnbewBemZulaessig(std::FILE* l) {
    TALP_DATEN& t = Talp();
    const PARAM& pa = t.Param;
    const PLATTE& p = t.Platte;
    const LAST& g = t.LastStahlbeton();
    const bool strip = pa.Fundamenttyp == 1;
    const int n = g.Anzahl();
    // For a strip footing the area is that of a 1 m length, so the width alone stands for it.
    const double A = strip ? p.PlatteBy : PolygonFlaeche(p.UmrissAnzahl(), p.UmrissX.data(), p.UmrissY.data());
    std::vector<double> sigma(n);
    double sigmaMax = -1e100;
    // All pressures are worked out before the first heading is written, so a collective in tension
    // ends the step with a message and leaves nothing of it in the list.
    for (int i = 0; i < n; ++i) {
        STUETZENLAST r =
            LastResultierendeImPolygon(p.UmrissAnzahl(), p.UmrissX.data(), p.UmrissY.data(), g.Kollektive[i], 0.0);
        // Rounded to three decimals: a tiny negative remainder such as -0.0004 does not count as
        // tension.
        if (RundeDezimal(r.N, 3) < 0.0) {
            PrintMessage(
                "Zugbeanspruchte Fundamente müssen grundsätzlich bewehrt ausgeführt werden.\n\n=> Die Überprüfung, ob "
                "die "
                "Platte unbewehrt ausgeführt werden darf, entfällt!");
            return 0;
        }
        // Mean pressure over the whole area, without regard to eccentricity: 1200 kN on 9 m² gives
        // 133.33 kN/m².
        sigma[i] = r.N / A;
        sigmaMax = std::max(sigmaMax, sigma[i]);
    }
    ZavUeberschrift(l, 2, "%s", "Überprüfung, ob Platte unbewehrt ausgeführt werden darf");
    const char* bauteil = strip ? "Wand" : "Stütze";
    double rand[2];
    GetMinMaxRandabstand(rand);
    // The second of the two edge distances serves as the projection a in the checks of both
    // standards.
    const double a = rand[1], h = p.PlatteH;
    bool bestanden = false;
    std::vector<int> nr(n);
    // The column of collective numbers, shared by the pressure table and the height table; only
    // one of them is printed in a run.
    OLITABSPALTE lk;
    lk.Titel = "LK";
    lk.Typ = "ZZ";
    lk.Breite = std::max(3, AnzahlZiffern(n));
    lk.Nachkomma = 1;
    if (pa.NormBeton == 0) {
        ZavUeberschrift(l, 3, "%s", "Zulässige Bodenpressung");
        // With a single collective the table is dropped, since its pressure appears in the text
        // line below in either case.
        if (n > 1) {
            std::vector<OLITABSPALTE> sp;
            InitAllocOLITABSPALTE(2, &sp);
            sp[0] = lk;
            sp[1] = spalte(ZAV_SIGMA "╬\\bm", "kN/m╬/2", 8, 2, sigma.data());
            ZavTabelleSUEK(l, 2, n, sp.data(), nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
        }
        ZavLegendeEintrag(ZAV_SIGMA "╬\\bm", "%s", "mittl. Bodenpressung unter der Platte");
        const int lit = ZavLiteraturNr(kHeft240);
        // Above 500 kN/m² Tafel 2.8 is not read at all and the plate counts as not passed. The
        // difference is rounded to three decimals, so 500.0004 still goes to the table.
        if (RundeDezimal(sigmaMax - 500.0, 3) > 0.0) {
            _ZavTxtZeile(l, "%s╬\\bm╬r = %.2f > %.0f kN/m╬/2╬r", zavsymbol::kSigma, sigmaMax, 500.0);
            _ZavTxtZeile(l, "%s Max. Bodenpressung laut Tafel 2.8 aus [%d] überschritten.", zavsymbol::kPfeil, lit);
        } else {
            _ZavTxtZeile(l, "Eingangsparameter zum Auslesen der untere Grenze von d/a aus Tafel 2.8 in [%d]:", lit);
            // The largest pressure of all collectives is the input, so one reading covers the
            // group and no governing index is needed.
            const double minDa = Tafel28MinDa(p.Material.BetonAlt.beta_WN, sigmaMax);
            _ZavTxtZeile(l, "╬/o╬r %s╬\\bm╬r = %.2f kN/m╬/2╬r            %s min (d/a) = %.2f", zavsymbol::kSigma,
                         sigmaMax, zavsymbol::kPfeil, minDa);
            ZavZeilenVorschub(l, 0.3);
            _ZavTxtZeile(l, "Abstand zwischen %s und Plattenrand  a = %.1f cm", bauteil, inCm(a));
            const double vorh = h / a;
            // The 2 matches the two decimals of the line printed next; change both together, or
            // the sign may contradict the numbers shown.
            const GezeigterVergleich vergleich = ZavGezeigterVergleich(vorh, ">=", minDa, 2);
            _ZavTxtZeile(l, "vorh (d/a) = %.2f %c %.2f", vorh, vergleich.zeichen, minDa);
            bestanden = vergleich.gilt;
        }
    } else {
        const double fck = p.Material.Beton.fck;
        std::vector<double> fctd(n), herf(n), verh(n);
        int massg = -1;
        double maxV = 0.0;
        MsgFortschritt_TextStep(0, "Nachweis Unbewehrt");
        MsgFortschritt_SetMax(1, n);
        MsgFortschritt_SetCount(1, 0);
        for (int i = 0; i < n; ++i) {
            MsgFortschritt_Step(1);
            const int sit = std::clamp(g.Kollektive[i].Situation, 0, 4);
            const double gc = pa.GammaBeton.gamma_c[sit];
            const double f005 = Fctk005Beton(fck, p.Material.Beton.Dichte);
            // The same extra factor as in the partial-area check. It is 1 up to fck = 50000, so it
            // does not affect the heights that get printed, which stop at 35000.
            const double gc2 = std::max(1.0, 1.0 / (1.1 - 2e-6 * fck));
            fctd[i] = f005 / (1.2 * gc * gc2);
            // By the formula printed below, the height never falls under a. With a = 1.275 m, a
            // pressure of 133.33 and fctd = 1000 kN/m²: 1.275 · 0.632 / 0.85 = 0.95 m, so a
            // governs, and a plate 0.8 m high reaches a ratio of 1.59.
            herf[i] = UnbewehrtHErf(a, sigma[i], fctd[i]);
            verh[i] = herf[i] / h;
            if (verh[i] > maxV) {
                maxV = verh[i];
                massg = i;
            }
        }
        ZavUeberschrift(l, 3, "%s", "Erforderliche Fundamenthöhe");
        // fck is in kN/m², so 35000 stands for C35/45. Above it the heights already computed are
        // discarded and bestanden stays false.
        if (RundeDezimal(fck - 35000.0, 2) > 0.0) {
            ZavZeilenVorschub(l, 0.3);
            _ZavTxtZeile(l, "%s", "Bei Betonfestigkeiten höher als C35/45 ist keine unbewehrte Ausführung möglich.");
        } else {
            ZavHinweisZeile(l, "Ermittlung der erforderlichen Fundamenthöhe nach [%d]:", ZavLiteraturNr(kLehrbuch));
            ZavHinweisZeile(l,
                            "h╬\\erf╬r = max{a╬/.╬r(3╬/.╬r%s╬\\bm╬r/f╬\\ctd╬r)╬/0.5╬r/0.85; a}   mit f╬\\ctd╬r = "
                            "f╬\\ctk;0.05╬r/(1.2╬/.╬r%s╬\\c╬r)",
                            zavsymbol::kSigma, zavsymbol::kGamma);
            ZavLegendeEintrag(ZAV_SIGMA "╬\\Bm", "%s", "mittl. Bodenpressung unter der Platte");
            ZavLegendeEintrag("f╬\\ctd", "%s", "Bemessungswert der Betonzugfestigkeit für unbew. Bauteil");
            ZavZeilenVorschub(l, 0.3);
            _ZavTxtZeile(l, "Abstand zwischen %s und Plattenrand  a = %.1f cm", bauteil, inCm(a));
            _ZavTxtZeile(l, "Vorhandene Fundamenthöhe  h╬\\vorh╬r = %.1f cm", inCm(h));
            // A copy in N/mm² for the table only; fctd itself stays in kN/m², the unit of the
            // pressures.
            std::vector<double> fctdMN(n);
            for (int i = 0; i < n; ++i) fctdMN[i] = fctd[i] / 1000.0;
            std::vector<OLITABSPALTE> sp;
            InitAllocOLITABSPALTE(5, &sp);
            sp[0] = lk;
            sp[1] = spalte(ZAV_SIGMA "╬\\Bm", "kN/m╬/2", 8, 2, sigma.data());
            sp[2] = spalte("f╬\\ctd", "N/mm╬/2", 7, 2, fctdMN.data());
            sp[3] = spalte("h╬\\erf", "cm", 7, 1, herf.data());
            // The heights are held in metres; the factor turns them into the centimetres of the
            // column heading.
            sp[3].Faktor = kCmJeM;
            sp[4] = spalte("h╬\\erf╬r/h╬\\vorh", "-", 8, 2, verh.data());
            sp[4].Unterstrichen = 1;
            ZavTabelleSUEK(l, 5, n, sp.data(), nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
            const GezeigterVergleich vergleich = ZavGezeigterVergleich(maxV, "<", 1.0, 2);
            bestanden = vergleich.gilt;
            char kopf[120];
            std::snprintf(kopf, sizeof kopf, "(h╬\\erf╬r/h╬\\vorh╬r)╬\\max╬r = ╬b%.2f %c 1.0╬r", maxV,
                          vergleich.zeichen);
            if (bestanden)
                _ZavTxtZeile(l, "%s   %s vorhandene Fundamenthöhe ausreichend.", kopf, zavsymbol::kPfeil);
            else
                _ZavTxtZeile(l, "%s   ╬b%s Fundamenthöhe nicht ausreichend.", kopf, zavsymbol::kPfeil);
            // Only this branch has a governing collective to name; massg marks the one with the
            // largest ratio of required to existing height.
            faktorisierung(l, g, massg);
        }
    }
    // A single footing that passed is checked for the partial-area loading under its column where
    // that check is asked for.
    if (bestanden && !strip && p.Teilflaechenbelastung) bestanden = teilflaechenpressung(l);
    ZavZeilenVorschub(l, 0.5);
    // Decided after the partial-area check, which can still turn a passed height or d/a into a
    // failure.
    if (bestanden) {
        _ZavTxtZeile(l, "╬b%s Die Fundamentplatte darf unbewehrt ausgeführt werden.", zavsymbol::kPfeil);
        return 1;
    }
    _ZavTxtZeile(l, "╬b%s Die Fundamentplatte muss bewehrt ausgeführt werden.", zavsymbol::kPfeil);
    return 0;
}
