// The bar-shape schedule: one graphic block per reinforcement group with its shape, segment lengths and the
// position's count, diameter and length.
#include "report/zavbiegeformen.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "base/igeo2d.h"
#include "base/ingo.h"
#include "platform/brovgrft.h"
#include "report/ioliplot.h"
#include "report/iolischnitt.h"
#include "report/zavfreiraum.h"
#include "report/zavpara.h"

namespace {

void rec(std::FILE* f, const char* format, double v) {
    if (f) ZavSchreibenF(f, format, v);
}

using freiraum::Kasten;
using freiraum::Strecke;

// One straight piece drawn along its direction with its length written beside it: on the
// left of it, else on the right, at the distance from the usual one on where no piece of the
// shape runs through the text and it covers no text placed before (a sloping text's box on the
// page is wider than the text, so it keeps further off the steeper the piece runs).
void stueck(std::FILE* f, double x1, double y1, double x2, double y2, double U, double S,
            const std::vector<Strecke>& form, std::vector<Kasten>& belegt) {
    if (x2 < x1 || (x2 == x1 && y2 < y1)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const double L = std::hypot(x2 - x1, y2 - y1);
    if (L < 0.01) return;
    ZavGruppeAnfang();
    const double rot = ZavGrafik().rotation;
    double xs[2] = {x1, x2}, ys[2] = {y1, y2};
    TransformPunkte(xs, ys, 2, 0, 0, rot, 1.0);
    x1 = xs[0], y1 = ys[0];
    ZavSetRotation(0);
    const double th = WinkelStrecke(xs[0], ys[0], xs[1], ys[1]);
    const auto P = [&](double s, double t, double& x, double& y) {
        double px[1] = {s}, py[1] = {t};
        RuecktransformPunkte(px, py, 1, x1, y1, th, 1.0);
        x = px[0];
        y = py[0];
    };
    double ax, ay, bx, by;
    P(0, 0, ax, ay);
    P(L, 0, bx, by);
    ZavLinie(ax, ay, bx, by);
    ZavSetTextWinkel(th);
    rec(f, " 13 %lf\n", 0.9 * U);
    if (f) ZavSchreibenF(f, " 8 %d\n", 3);
    char text[64];
    const bool halb = freiraum::laengenText(L, text, sizeof text);
    // The text is set about its middle (height 0.9 U); the small "5" rises above it.
    const double k = static_cast<double>(std::strlen(text));
    const double h = 0.9 * U / S, breite = freiraum::textBreite(text) * h;
    const double s0 = L / 2 - breite / 2, s1 = halb ? L / 2 + (0.4 * U * k + 0.5 * U) / S : L / 2 + breite / 2;
    const double unten = 0.38 * h, oben = halb ? (0.25 + 0.55) * U / S : 0.38 * h;
    double mitte = 0.08;
    int besteZahl = 1 << 30;
    for (double frei = 0.08 - unten; frei < 1.0 / S && besteZahl > 0; frei += 0.02 / S) {
        for (int seite : {1, -1}) {
            const double t = seite > 0 ? frei + unten : -frei - oben;
            const Kasten kasten = freiraum::gedrehterKasten(s0, t - unten, s1, t + oben, x1, y1, th);
            const Kasten innen = freiraum::groesser(kasten, -0.005 / S);
            int n = 0;
            for (const Strecke& l : form) n += freiraum::kreuzt(l, innen);
            for (const Kasten& b : belegt) n += freiraum::ueberlappen(kasten, b);
            if (n < besteZahl) {
                besteZahl = n;
                mitte = t;
            }
            if (n == 0) break;
        }
    }
    belegt.push_back(freiraum::gedrehterKasten(s0, mitte - unten, s1, mitte + oben, x1, y1, th));
    double tx, ty;
    P(L / 2, mitte, tx, ty);
    ZavTextRichtung(tx, ty, text);
    if (halb) {
        rec(f, " 13 %lf\n", 0.75 * U);
        P(L / 2 + 0.4 * U * k / S, mitte + (U - 0.75 * U) / S, tx, ty);
        ZavTextGedreht(tx, ty, "5");
    }
    ZavGruppeEnde();
    ZavSetRotation(rot);
}

}  // namespace

int ZavBiegeformen(std::FILE* liste, const OLIS_BEWEHRUNG& b, double S) {
    const double U = 0.21;
    ZavSchnittZustandSetzen(S);
    ZAV_setFlags(liste, 4736);
    int punkt0 = 0, reihe0 = 0;
    for (int g = 0; g < b.nGruppen; ++g) {
        const int n = g < static_cast<int>(b.nFormpunkte.size()) ? b.nFormpunkte[g] : 0;
        const int nr = g < static_cast<int>(b.nReihen.size()) ? b.nReihen[g] : 0;
        // Groups whose counts run past the arrays are not drawn.
        if (n < 1 || punkt0 + n > static_cast<int>(std::min(b.form1.size(), b.form2.size())) ||
            reihe0 + std::max(nr, 0) > static_cast<int>(b.anzahl.size()) || g >= static_cast<int>(b.form3.size()) ||
            !(S > 0)) {
            punkt0 += std::max(n, 0);
            reihe0 += std::max(nr, 0);
            continue;
        }
        int N = 0;
        for (int r = 0; r < nr; ++r) N += b.anzahl[reihe0 + r];
        const double* xs = b.form1.data() + punkt0;
        const double* ys = b.form2.data() + punkt0;
        const double d = b.form3[g];
        double xl, yl, xh, yh;
        Umgebungsrechteck(n, xs, ys, &xl, &yl, &xh, &yh);
        xl -= U, xh += U, yl -= 1.5 * U, yh += U;
        ZavGrafikAnfangMassstab(liste, xl, yl, xh, yh, S, 0, nullptr);
        rec(liste, " 5 %lf\n", d * ZavGrafik().smax);
        double T = 0;
        std::vector<Strecke> form;
        for (int p = 1; p < n; ++p) form.push_back({xs[p - 1], ys[p - 1], xs[p], ys[p]});
        std::vector<Kasten> belegt;
        for (int p = 1; p < n; ++p) {
            T += std::hypot(xs[p] - xs[p - 1], ys[p] - ys[p - 1]);
            stueck(liste, xs[p - 1], ys[p - 1], xs[p], ys[p], U, S, form, belegt);
        }
        const double X = xl + U, Y = yl + 0.45 * U;
        rec(liste, " 13 %lf\n", U);
        if (liste) ZavSchreibenF(liste, " 8 %d\n", 3);
        char text[64];
        std::snprintf(text, sizeof text, "%d", g + 1);
        ZavTextRichtung(X, Y + 0.5 * U / S, text);
        if (liste) ZavSchreibenF(liste, " 4 %d\n", 1);
        ZavBogen(X, Y + 0.5 * U / S, 1.9 * U / S, 0, 360);
        // The bar count, the bar mark and the diameter with the total length: the count ends
        // before the mark and the rest begins after it, so that the mark stands between the
        // two numbers whatever their widths (the two texts read "%d  %d L=%.2fm").
        char vorn[32];
        std::snprintf(vorn, sizeof vorn, "%d ", N);
        std::snprintf(text, sizeof text, " %d L=%.2fm", DurchmesserMm(d), T);
        const double D = 0.8 * U / S;
        const double marke = X + 2 * U / S + freiraum::textBreite(vorn) * U / S + D / 2;
        ZavTextRichtungF(marke - D / 2, Y, 2, 1, "%s", vorn);
        ZavTextRichtungF(marke + D / 2, Y, 2, 3, "%s", text);
        if (liste) ZavSchreibenF(liste, " 4 %d\n", 2);
        ZavStabzeichen(marke, Y + 0.37 * U / S, 0, 0, 0);
        if (liste) ZavSchreibenF(liste, "%s", " -1\n");
        punkt0 += n;
        reihe0 += std::max(nr, 0);
    }
    ZAV_setFlags(liste, 896);
    return 0;
}
