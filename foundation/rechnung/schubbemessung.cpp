// The shear design of the footing plate: the section records by direction, and per section its
// heading, plan view and table.
#include "foundation/rechnung/schubbemessung.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/einheiten.h"
#include "base/igeo2d.h"
#include "base/ingo.h"
#include "concrete/schubint.h"
#include "dialog/imsg.h"
#include "dialog/imsgfort.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/rechnung/fundbieg.h"
#include "foundation/rechnung/schnittgr.h"
#include "foundation/rechnung/urteil.h"
#include "platform/brovgrft.h"
#include "report/ioliplot.h"
#include "report/ioliwrt.h"

namespace {

void stift(std::FILE* l, int n) { std::fprintf(l, " 4 %d\n", n); }
void gestrichelt(std::FILE* l) { std::fprintf(l, " 38 %d %s %d\n", 2, "0.1 0.1", 0); }
void durchgezogen(std::FILE* l) { std::fprintf(l, " 38 %d %s %d\n", 0, " ", 0); }

// Plan view of the footing with the section line.
void draufsicht(std::FILE* l, const SCHUBSCHNITTLAGE& s) {
    const TALP_DATEN& t = Talp();
    const PLATTE& p = t.Platte;
    const STUETZE& st = t.Stuetze;
    if (p.UmrissX.empty() || p.UmrissX.size() != p.UmrissY.size()) return;
    const auto [xmin, xmax] = std::minmax_element(p.UmrissX.begin(), p.UmrissX.end());
    const auto [ymin, ymax] = std::minmax_element(p.UmrissY.begin(), p.UmrissY.end());
    const double x0 = *xmin, x1 = *xmax, y0 = *ymin, y1 = *ymax;
    if (x1 - x0 <= 0.0 || y1 - y0 <= 0.0) return;
    const double m = std::min(3.5 / (x1 - x0), 3.5 / (y1 - y0));
    const double v = 0.3 / m;
    if (ZavGrafikAnfangMassstab(l, x0 - v, y0 - v, x1 + v, y1 + v, m, 0.0, nullptr) != 0) return;
    stift(l, 1);
    durchgezogen(l);
    if (t.Param.Fundamenttyp == 1) {
        ZavLinie(x0, y0, x1, y0);
        ZavLinie(x0, y1, x1, y1);
        gestrichelt(l);
        ZavLinie(x0, y0, x0, y1);
        ZavLinie(x1, y0, x1, y1);
        durchgezogen(l);
        ZavSetFuellmuster(59);
        const double w0 = st.StuetzeY - st.StuetzeBy / 2.0, w1 = st.StuetzeY + st.StuetzeBy / 2.0;
        ZavRechteckGefuellt(x0, w0, x1, w1);
        ZavLinie(x0, w0, x1, w0);
        ZavLinie(x0, w1, x1, w1);
    } else {
        ZavPolygon(p.UmrissAnzahl(), p.UmrissX.data(), p.UmrissY.data());
        ZavSetFuellmuster(59);
        std::vector<double> cx(32), cy(32);
        if (st.Querschnitt == 1) {
            KreisPolygon(st.StuetzeBx / 2.0, st.StuetzeX, st.StuetzeY, 32, cx.data(), cy.data());
        } else {
            const double a = st.StuetzeBx / 2.0, b = st.StuetzeBy / 2.0;
            cx = {st.StuetzeX - a, st.StuetzeX + a, st.StuetzeX + a, st.StuetzeX - a};
            cy = {st.StuetzeY - b, st.StuetzeY - b, st.StuetzeY + b, st.StuetzeY + b};
        }
        ZavPolygonGefuellt(static_cast<int>(cx.size()), cx.data(), cy.data());
        ZavPolygon(static_cast<int>(cx.size()), cx.data(), cy.data());
    }
    ZavSetFuellmuster(0);
    stift(l, 2);
    gestrichelt(l);
    if (s.Art == 1)
        ZavLinie(x0 - v, s.y, x1 + v, s.y);
    else
        ZavLinie(s.x, y0 - v, s.x, y1 + v);
    durchgezogen(l);
    stift(l, 1);
    std::fprintf(l, " -1\n");
}

}  // namespace

void SchubschnittRichtung(int art, const PLATTENBEWEHRUNG& b, SCHUBSCHNITTE* s) {
    const PLATTE& p = Talp().Platte;
    const bool streifen = Talp().Param.Fundamenttyp == 1;
    s->ProMeter = streifen ? 1 : 0;
    s->h = p.PlatteH;
    // The punching bars are an area laid within the critical perimeter.  A single footing's
    // section holds them with its bars over the whole width; a strip's section is one metre of
    // the strip, with its bars per metre, and the bars at a wall end or gap are no share of it.
    const double zusatzX = streifen ? 0.0 : b.ZusatzX, zusatzY = streifen ? 0.0 : b.ZusatzY;
    if (art == 1) {
        s->b = streifen ? 1.0 : p.PlatteBx;
        s->ao = p.RandYOben;
        s->au = p.RandYUnten;
        s->Aso = b.ObenY;
        s->Asu = b.UntenY + zusatzY;
        s->dso = b.DmObenY;
        s->dsu = b.DmUntenY;
    } else {
        s->b = streifen ? 1.0 : p.PlatteBy;
        s->ao = p.RandXOben;
        s->au = p.RandXUnten;
        s->Aso = b.ObenX;
        s->Asu = b.UntenX + zusatzX;
        s->dso = b.DmObenX;
        s->dsu = b.DmUntenX;
    }
}

int _SchubInt(std::FILE* l, int n, const PLATTENBEWEHRUNG* b, double g, double mob) {
    TALP_DATEN& t = Talp();
    const PLATTE& p = t.Platte;
    const bool streifen = t.Param.Fundamenttyp == 1;
    const std::vector<SCHUBSCHNITTLAGE>& schnitte = p.Schubschnitte;
    if (!l || !b || schnitte.empty()) return 0;
    if (streifen && std::none_of(schnitte.begin(), schnitte.end(), [](const auto& s) { return s.Art == 1; })) return 0;
    const LAST& grp = t.LastStahlbeton();
    n = std::clamp(n, 0, grp.Anzahl());

    ZavUeberschrift(l, 2, "%s", "Schubbemessung");
    std::vector<SCHUBSCHNITT> lk(static_cast<std::size_t>(n));
    SCHUBSCHNITTE satz;
    satz.Bauteil = streifen ? 2 : 1;
    satz.NormArt = t.Param.NormBeton;
    satz.Material = &p.Material;
    satz.PlattenVariante = 0;
    satz.PlattenFaktor = 1;
    satz.MindestOption = 0;
    satz.WinkelFrei = 1;
    satz.Winkel = 45.0;
    satz.alpha = 90.0;
    satz.n = n;
    satz.Schnitte = lk.data();
    MsgFortschritt_TextStep(0, "Schubnachweis");
    MsgFortschritt_SetMax(1, n);
    MsgFortschritt_SetCount(1, 0);

    const double fck = p.Material.Beton.fck;
    const double c = static_cast<double>(schnitte.size());
    int k = 0;
    for (const SCHUBSCHNITTLAGE& s : schnitte) {
        char text[64];
        if (s.Art == 1)
            std::snprintf(text, sizeof text, "x-Schnitt, bei y = %.1f cm", std::min(inCm(s.y), 9999.9));
        else if (s.Art == 2 && !streifen)
            std::snprintf(text, sizeof text, "y-Schnitt, bei x = %.1f cm", std::min(inCm(s.x), 9999.9));
        else
            continue;
        SchubschnittRichtung(s.Art, *b, &satz);
        for (int j = 0; j < n; ++j) {
            SCHUBSCHNITT& r = lk[static_cast<std::size_t>(j)];
            r = SCHUBSCHNITT{};
            double M = 0.0, V = 0.0;
            if (GetQMSchnitt(grp.Kollektive[static_cast<std::size_t>(j)], g, mob, s.x, s.y, s.Winkel, &M, &V) != 0) {
                r.OhneSchnittgroessen = true;
                MsgFehler(
                    "Bei der Berechnung der Schubbemessungsschnittgrößen (LK %d), kein Gleichgewicht in der "
                    "Bodenfuge",
                    j + 1);
                continue;
            }
            r.M = M;
            r.V = V;
            const int sit = std::clamp(grp.Kollektive[static_cast<std::size_t>(j)].Situation, 0, 4);
            r.Situation = sit;
            r.gamma_c = t.Param.GammaBeton.gamma_c[sit] * std::max(1.0, 1.0 / (1.1 - 2e-6 * fck));
            r.gamma_s = t.Param.GammaBeton.gamma_s[sit];
            ++k;
            MsgFortschritt_SetCount(1, static_cast<int>(std::lround(k / c)));
        }
        satz.KeineMarke = (n <= t.Param.MaxTabellenLastkollektive) ? t.Param.AusgabeAlleLastkollektive : 0;
        ZAV_reserveSpaceCM(l, 5.0);
        ZavUeberschrift(l, 3, "%s", text);
        const int pos = ZavPositionMerken(l);
        draufsicht(l, s);
        const double m0 = ZavGetLinkerRand();
        ZavSetLinkerRand(l, m0 + 4.5);
        if (pos >= 0) ZavPositionZurueck(l, pos);
        SCHUBERGEBNIS erg;
        satz.Ergebnis = &erg;
        IntSchubRechteck(l, &satz);
        satz.Ergebnis = nullptr;
        // The footing holds no shear reinforcement: a section that needs some fails, and says so
        // at its end.
        if (RundeDezimal(inCm2(erg.ErfAsw), 1) > 0.0) {
            std::string zeilen;
            for (int z : erg.Zeilen) zeilen += (zeilen.empty() ? "" : ", ") + std::to_string(z);
            const std::string lk = zeilen.empty() ? std::string() : " (LK " + zeilen + ")";
            ZavZeilenVorschub(l, 0.3);
            char zusammen[300];
            std::snprintf(zusammen, sizeof zusammen,
                          "Schubbewehrung im %s erforderlich (erf a╬\\sw╬r = %.1f cm²/m%s%s), aber nicht vorhanden.",
                          text, inCm2(erg.ErfAsw), zeilen.empty() ? "" : ", LK ", zeilen.c_str());
            NachweisNichtEingehalten(l,
                                     "Querkrafttragfähigkeit ohne Schubbewehrung nicht eingehalten" + lk +
                                         ", eine Schubbewehrung ist nicht vorgesehen.",
                                     zusammen);
        }
        ZavSetLinkerRand(l, m0);
        ZAV_setYPositionCM(l, 4, -0.7);
    }
    ZavZeilenVorschub(l, 0.5);
    return 0;
}
