// List output of the punching check after DIN 1045-1: the drawing of the check sections with its
// legend and opening shadows, and the text blocks of minimum reinforcement and intermediate regions.
#include "durchst/durchstzav.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <numbers>
#include "base/einheiten.h"
#include "base/igeo2d.h"
#include "base/ingo.h"
#include "durchst/durchstzwb.h"
#include "material/vergleich.h"
#include "platform/brovgrft.h"
#include "platform/modulereset.h"
#include "report/ioliplot.h"
#include "report/ioliwrt.h"
#include "report/zavsymbol.h"
#include "report/zavzeichnen.h"

namespace {

// The one state object is a function-local static, so it exists from the first use on. The
// accessor, the reset, the frame setter and the drawing routines all get a reference to the same
// object, and what one of them changes is seen by the others.
DurchstZavZustand& zustand() {
    static DurchstZavZustand z;
    return z;
}

// Target of the pen and font helpers below. ZavNachweisschnitte sets it once its graphic is open
// and clears it at the end; the file is borrowed from the caller and not closed here.
FILE* gDatei = nullptr;
double gStrichAn = 0.0;  // first dash of the line type in force (cm on the page), 0 when solid

void stift(int n) { OptFprintf(gDatei, " 4 %d\n", n); }
// Writes the line type and remembers its first dash for ZavSchnittZeichnen. strtod stops at the
// blank, so "0.03 0.05" yields 0.03. A line type written past this helper would leave gStrichAn
// out of step with the pen really in force.
void linienart(int art, const char* muster) {
    OptFprintf(gDatei, " 38 %d %s %d\n", art, muster, 0);
    gStrichAn = art != 0 ? std::strtod(muster, nullptr) : 0.0;
}
void schrift(int n) { OptFprintf(gDatei, " 7 %d\n", n); }
void textHoehe(double cm) { OptFprintf(gDatei, " 13 %f\n", cm); }
void solid() { linienart(0, " "); }
void gestrichelt() { linienart(2, "0.1 0.1"); }
void fein() { linienart(2, "0.03 0.05"); }

// Draws one stored section about (x0, y0). n is the highest counted opening index plus one, not
// the number of counted openings: with openings 0 and 2 counted it is 3, because the shadow angles
// are stored by opening index and must be passed as an array without gaps.
void schnitt(const DQM_SCHNITT& s, double x0, double y0, int mirror) {
    // A section without segments draws nothing, so callers may pass one that was not filled.
    if (s.nSeg <= 0) return;
    int n = 0;
    for (int i = 0; i < DQM_MAX_AUSSPARUNGEN; ++i)
        if (s.AussZaehlt[i]) n = i + 1;
    ZavSchnittZeichnen(s.nSeg, s.SegArt.data(), s.SegAnf.data(), s.SegEnd.data(), s.SegMitte.data(), n, s.SchattenAnf,
                       s.SchattenEnd, x0, y0, mirror);
}

}  // namespace

DurchstZavZustand& DurchstZav() { return zustand(); }

// Assigns a fresh object to the existing static instead of replacing it, so references obtained
// earlier from DurchstZav() stay valid and see the reset values.
void DurchstZavZuruecksetzen() { zustand() = DurchstZavZustand{}; }

// Derives the drawing frame from the scale s in page cm per m: the plan is 5 cm square on the page
// with a margin of 0.3 cm. For s = 4 this gives W = H = 1.25 m and M = 0.075 m. A scale of zero or
// less is ignored and the former frame stays in force.
void SetDurchstanzZeichenrahmen(double s) {
    if (s <= 0.0) return;
    DurchstZavZustand& z = zustand();
    z.Massstab = s;
    z.W = z.H = 5.0 / s;
    z.M = 0.3 / s;
}

// Draws n segments, given as x,y pairs relative to (x0, y0). Kind 0 is a straight line, kind 1 an
// arc about its entry in c; other kinds are passed over. The shadow test runs on the relative,
// unmirrored coordinates, so with mirror set the gaps left by openings are mirrored together with
// the section.
void ZavSchnittZeichnen(int n, const int* kinds, const double* a, const double* e, const double* c, int nAuss,
                        const double* d1, const double* d2, double x0, double y0, int mirror) {
    // Mirroring and shifting happen here, as the last step before output. Only x is mirrored,
    // about the vertical line through x0.
    auto punkt = [&](double x, double y, double* px, double* py) {
        *px = mirror ? x0 - x : x0 + x;
        *py = y0 + y;
    };
    auto linie = [&](double xa, double ya, double xb, double yb) {
        double p1x, p1y, p2x, p2y;
        punkt(xa, ya, &p1x, &p1y);
        punkt(xb, yb, &p2x, &p2y);
        ZavLinie(p1x, p1y, p2x, p2y);
    };
    // A section is walked in steps of 0.001 m; a step whose middle lies in the shadow of an
    // opening is left out. The steps drawn one after the other form a run, drawn as few lines as
    // its look needs: a straight run as one line, an arc as chords that stay within kStich of
    // the circle on the page. The ends of runs and chords are points of the step grid. Under a
    // dashed pen no line is longer than its first dash, so that every line shows whole, as the
    // steps did.
    const double step = 0.001;
    const double massstab = ZavGrafik().sx;                                                      // cm on the page per m
    const double strich = gStrichAn > 0.0 && massstab > 0.0 ? 0.8 * gStrichAn / massstab : 0.0;  // m
    // Longest line in steps under a dashed pen, 0 for no limit. A dash of 0.1 cm at 4 cm per m
    // gives 0.8 x 0.1 / 4 = 0.02 m, about 20 steps. The lower bound of 1 keeps very short dashes
    // from turning into "no limit".
    const long maxSchritte = strich > 0.0 ? std::max(1L, static_cast<long>(strich / step)) : 0;
    constexpr double kStich = 0.0005;  // cm on the page
    for (int i = 0; i < n; ++i) {
        const double x1 = a[2 * i], y1 = a[2 * i + 1], x2 = e[2 * i], y2 = e[2 * i + 1];
        if (kinds[i] == 0) {
            const double len = std::hypot(x2 - x1, y2 - y1);
            // Skips segments shorter than one step, which also keeps the division by len below
            // away from zero.
            if (len < step) continue;
            const double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
            bool offen = false;
            long schritte = 0;
            double tA = 0.0, tE = 0.0;  // start and end of the open run
            // Only whole steps are drawn: a length of 0.0105 m ends at 0.010 m. The small
            // tolerance keeps the last full step from being lost to the rounding that adds up in
            // t.
            for (double t = 0.0; t + step <= len + 1e-12; t += step) {
                const bool aus =
                    nAuss > 0 && PunktImSchatten(x1 + ux * (t + step / 2), y1 + uy * (t + step / 2), nAuss, d1, d2);
                // The run must be closed before the current step is looked at further. If it was
                // closed only for its length, the same step opens the next run at t, where the
                // last one ended, and no gap arises.
                if (offen && (aus || (maxSchritte > 0 && schritte == maxSchritte))) {
                    linie(x1 + ux * tA, y1 + uy * tA, x1 + ux * tE, y1 + uy * tE);
                    offen = false;
                }
                if (aus) continue;
                if (!offen) {
                    offen = true;
                    schritte = 0;
                    tA = t;
                }
                tE = t + step;
                ++schritte;
            }
            // A run that reaches the end of the segment has no later step to close it, so it is
            // drawn here.
            if (offen) linie(x1 + ux * tA, y1 + uy * tA, x1 + ux * tE, y1 + uy * tE);
        } else if (kinds[i] == 1) {
            const double xm = c[2 * i], ym = c[2 * i + 1];
            // The radius is taken from the end point; the start point contributes only its angle,
            // so both are expected at the same distance from the centre.
            const double R = std::hypot(x2 - xm, y2 - ym);
            const double ch = std::hypot(x2 - x1, y2 - y1);
            if (R <= 0.0) continue;
            // Arc length from the chord. asin covers at most a half circle, and min() keeps a
            // ratio that rounding pushed above 1 inside its domain. The small deduction makes an
            // arc of exactly 0.100 m count 99 steps, and with coinciding ends nSteps becomes 0 and
            // nothing is drawn.
            const double len = 2.0 * R * std::asin(std::min(1.0, ch / (2.0 * R))) - 0.00001;
            const double a0 = std::atan2(y1 - ym, x1 - xm);
            // The angle difference is brought into -pi to pi so that its sign gives the shorter
            // way round. From 170 to -170 degrees the raw difference is -340, which becomes +20:
            // the arc runs counter-clockwise across the jump of atan2.
            double da = std::atan2(y2 - ym, x2 - xm) - a0;
            while (da > std::numbers::pi) da -= 2.0 * std::numbers::pi;
            while (da < -std::numbers::pi) da += 2.0 * std::numbers::pi;
            const double sgn = da < 0.0 ? -1.0 : 1.0;
            // Steps of 0.001 m of arc from the start point. A chord of m steps (angle m step / R)
            // lies R (1 - cos(m step / 2 R)) from the circle at its middle.
            const int nSteps = static_cast<int>(len / step);
            // Steps per chord. Without a known scale the deviation on the page cannot be judged,
            // so each step stays a chord of its own.
            long proSehne = 1;
            if (massstab > 0.0) {
                const double stich = kStich / massstab;  // m
                if (stich < R) {
                    // The chord formula above solved for the angle. With R = 0.5 m and 4 cm per m,
                    // the allowed deviation is 0.000125 m, the angle 0.0447 and the chord 0.0224
                    // m, hence 22 steps.
                    const double winkel = 2.0 * std::acos(1.0 - stich / R);
                    proSehne = std::max(1L, static_cast<long>(winkel * R / step));
                } else {
                    // The allowed deviation is as large as the radius, so one chord may span the
                    // whole arc. If nSteps is 0 here, the loop below does not run, so a chord
                    // length of 0 cannot stall it.
                    proSehne = nSteps;
                }
            }
            if (maxSchritte > 0) proSehne = std::min(proSehne, maxSchritte);
            // Each grid point is computed from the start angle, not from the point before it, so
            // rounding does not add up along the arc. sgn turns the count into the direction of
            // travel.
            auto ecke = [&](int k, double* px, double* py) {
                const double w = a0 + sgn * k * step / R;
                *px = xm + R * std::cos(w);
                *py = ym + R * std::sin(w);
            };
            int k = 0;
            while (k < nSteps) {
                // Tests the middle of step j, hence j + 0.5, the same rule as for straight
                // segments. Without openings the test is skipped.
                auto imSchatten = [&](int j) {
                    if (nAuss <= 0) return false;
                    const double w = a0 + sgn * (j + 0.5) * step / R;
                    return PunktImSchatten(xm + R * std::cos(w), ym + R * std::sin(w), nAuss, d1, d2) != 0;
                };
                if (imSchatten(k)) {
                    ++k;
                    continue;
                }
                int ende = k + 1;  // the run of drawn steps [k, ende)
                while (ende < nSteps && !imSchatten(ende)) ++ende;
                double px, py;
                ecke(k, &px, &py);
                for (int j = k; j < ende;) {
                    // The last chord of a run is cut at the run's end, so it never reaches into a
                    // shadow.
                    const int bis = static_cast<int>(std::min<long>(ende, j + proSehne));
                    double qx, qy;
                    ecke(bis, &qx, &qy);
                    linie(px, py, qx, qy);
                    px = qx;
                    py = qy;
                    j = bis;
                }
                k = ende;
            }
        }
    }
}

// Draws the two boundary rays of each opening's shadow from (cx, cy) with length L, cut off at the
// frame 0..W, 0..H. The angles count from the y axis towards the x axis: 0 points up, pi/2 to the
// right.
void ZavSchattenStrahlen(int n, const double* d1, const double* d2, double cx, double cy, double L) {
    const DurchstZavZustand& z = zustand();
    for (int i = 0; i < n; ++i) {
        for (double th : {d1[i], d2[i]}) {
            double ex = cx + L * std::sin(th), ey = cy + L * std::cos(th);
            const double dx = ex - cx, dy = ey - cy;
            // Moves the ray's end along the ray to x = xb. Example with W = 1.25, centre (0.625,
            // 0.625), L = 1 and 60 degrees: the end at x = 1.491 is cut with t = 0.625 / 0.866 =
            // 0.722, which puts it at (1.25, 0.986).
            auto clipX = [&](double xb) {
                // The huge t only stands in for a division by zero on a vertical ray.
                const double t = std::fabs(dx) > 1e-12 ? (xb - cx) / dx : 1e100;
                ex = xb;
                ey = cy + t * dy;
            };
            if (ex < 0.0)
                clipX(0.0);
            else if (ex > z.W)
                clipX(z.W);
            // Taken anew after the cut in x, so that the cut in y works on the shortened ray. With
            // the centre inside the frame the second cut moves x only towards cx and cannot push
            // it out again.
            const double dx2 = ex - cx, dy2 = ey - cy;
            auto clipY = [&](double yb) {
                const double t = std::fabs(dy2) > 1e-12 ? (yb - cy) / dy2 : 1e100;
                ey = yb;
                ex = cx + t * dx2;
            };
            if (ey < 0.0)
                clipY(0.0);
            else if (ey > z.H)
                clipY(z.H);
            ZavLinie(cx, cy, ex, ey);
        }
    }
}

// Draws the plan with its check sections as one graphic. With single set it has a short title and
// leaves out the reinforcement and outer sections and their legend. The scale and frame must have
// been set before, because lengths are divided by Massstab. (cx, cy) changes its meaning on the
// way: first the column or load, then the reference point of the openings, finally the centre
// about which the sections lie.
void ZavNachweisschnitte(FILE* list, const DQM* p, const DQM_OPTION* o, const DQM_ERGEBNIS_NEU* r, int single) {
    if (!list) return;
    const DurchstZavZustand& z = zustand();
    const double s = z.Massstab, W = z.W, H = z.H, M = z.M;
    // The legend above the plan: one line every 3 mm of the page, its texts 2.2 mm high (the
    // title 2.5 mm), so that they keep apart at every scale of the plan.
    const double u = 0.3 / s, t = 0.6 / s;
    // The window reaches above the plan by 4 or 7 legend rows. With the full legend the graphic is
    // 5 + 2 x 0.3 + 7 x 0.3 = 7.7 cm high at every scale. If it cannot be opened, the function
    // returns before gDatei is set.
    if (ZavGrafikAnfangMassstab(list, -M, -M, W + M, H + M + (single ? 4.0 : 7.0) * u, s, 0.0, nullptr) != 0) return;
    gDatei = list;
    if (single) {
        schrift(7);
        textHoehe(0.25);
        ZavTextFett(0.0, H + u, "Nachweisschnitt");
    } else {
        schrift(7);
        textHoehe(0.25);
        ZavTextFett(0.0, H + 4.0 * u, "Nachweisschnitte");
        schrift(9);
        textHoehe(0.22);
        ZavText(t + u, H + 2.5 * u, "Kritischer Rundschnitt");
        // This choice by BewArt must match the branch further down that draws the dashed sections,
        // or the legend names the wrong ones.
        ZavText(t + u, H + 1.5 * u, o->BewArt == 1 ? "Nachweisschn. für Schrägstäbe" : "Nachweisschn. der Bew.Reihen");
        ZavText(t + u, H + 0.5 * u, "Äußerer Rundschnitt");
    }
    // A circular column has one measure only, so a serves for both directions.
    const double a = p->a[0], b = p->Art[0] == 1 ? p->a[0] : p->b[0];
    double cx = W / 2.0, cy = H / 2.0;
    if (p->Plattenart == 2) {
        stift(1);
        solid();
        ZavPolygon(static_cast<int>(p->xFundament.size()), p->xFundament.data(), p->yFundament.data());
        stift(1);
        ZavSetFuellmuster(59);
        solid();
        std::vector<double> lx = p->xLast, ly = p->yLast;
        ZavPolygonGefuellt(static_cast<int>(lx.size()), lx.data(), ly.data());
        ZavPolygon(static_cast<int>(lx.size()), lx.data(), ly.data());
        // The sections are centred on the centroid of the loaded area. With fewer than three
        // corners (cx, cy) stays in the middle of the frame.
        if (lx.size() >= 3) PolygonSchwerpunkt(static_cast<int>(lx.size()), lx.data(), ly.data(), &cx, &cy);
    } else {
        const int lage = p->Lage[0], art = p->Art[0];
        // The value -1e100 marks "not set"; only the wall shapes below fill these in, and they are
        // applied after the openings are drawn.
        double wandX = -1e100, wandY = -1e100;  // centre of a wall end's loaded piece
        // A free edge is solid. An edge is dashed where the plate continues, and also where a wall
        // crosses a free edge.
        auto kante = [&](bool frei, bool wandGestrichelt, double x1, double y1, double x2, double y2) {
            stift(1);
            if (frei && !wandGestrichelt)
                solid();
            else
                gestrichelt();
            ZavLinie(x1, y1, x2, y2);
        };
        // The lower edge is free for positions 1 and 3, the left edge for positions 2 and 3; the
        // other two are never free.
        kante(lage == 1 || lage == 3, art == 3, 0.0, 0.0, W, 0.0);
        kante(false, false, W, 0.0, W, H);
        kante(false, false, W, H, 0.0, H);
        kante(lage == 2 || lage == 3, art == 2 || art == 3, 0.0, H, 0.0, 0.0);
        stift(1);
        ZavSetFuellmuster(59);
        solid();
        // The column stands rx clear of the free edge: with a = 0.4 and rx = 0.3 its centre is at
        // x = 0.5.
        if (lage == 2 || lage == 3) cx = a / 2.0 + p->rx[0];
        if (lage == 1 || lage == 3) cy = b / 2.0 + p->ry[0];
        if (art == 0 || art == 4 || art == 5) {
            ZavRechteckMitteGefuellt(cx, cy, a, b);
            ZavRechteckMitte(cx, cy, a, b);
        } else if (art == 1) {
            ZavKreis(cx, cy, a);
            ZavBogen(cx, cy, a, 0.0, 360.0);
        } else if (art == 2 && lage == 2) {
            // The wall comes from the plate edge; its loaded end piece (the last b times the wall
            // length factor) is filled, the wall outlined along both faces and across its end.
            const double xe = 2.5 * b, f = b * p->Wandfaktor;
            if (f > 0.0) ZavRechteckGefuellt(xe - f, cy - b / 2.0, xe, cy + b / 2.0);
            ZavLinie(0.0, cy + b / 2.0, xe, cy + b / 2.0);
            ZavLinie(xe, cy + b / 2.0, xe, cy - b / 2.0);
            ZavLinie(xe, cy - b / 2.0, 0.0, cy - b / 2.0);
            // Centre of the loaded piece. With b = 0.3 and a length factor of 1.5 the wall ends at
            // 0.75, the piece begins at 0.30 and its centre is 0.525, while the openings refer to
            // 2 b = 0.60.
            wandX = xe - f / 2.0;
        } else if (art == 3 && lage == 3) {
            // Two wall legs from the plate edges meet at the outer corner (2.5 b, 2.5 a); the
            // loaded corner piece (f along x, e along y) is filled.
            const double xe = 2.5 * b, ye = 2.5 * a, f = b * p->Wandfaktor, e = a * p->Wandfaktor;
            if (f > 0.0 && e > 0.0) ZavRechteckGefuellt(xe - f, ye - e, xe, ye);
            ZavLinie(0.0, ye, xe, ye);
            ZavLinie(xe, ye, xe, 0.0);
            ZavLinie(0.0, ye - e, xe - f, ye - e);
            ZavLinie(xe - f, ye - e, xe - f, 0.0);
            wandX = xe - f / 2.0;
            wandY = ye - e / 2.0;
        }
        if (p->Verstaerkung[0] == 1) {
            ZavRechteckMitte(cx, cy, a + 2.0 * p->lsx[0], b + 2.0 * p->lsy[0]);
        } else if (p->Verstaerkung[0] == 2) {
            ZavBogen(cx, cy, a + 2.0 * p->lsx[0], 0.0, 360.0);
        }
        // Openings stand about the wall's reference point.
        if (art == 2 && lage == 2) cx = 2.0 * b;
        if (art == 3 && lage == 3) {
            cx = 2.0 * b;
            cy = 2.0 * a;
        }
        if (p->nAussparungen > 0) {
            stift(1);
            ZavSetFuellmuster(0);
            solid();
            bool stern = false;
            // The count is capped at the array size, as it is for the shadow rays below.
            for (int i = 0; i < std::min(p->nAussparungen, DQM_MAX_AUSSPARUNGEN); ++i) {
                const double x = cx + p->AussX[i], y = cy + p->AussY[i];
                if (p->AussForm[i] == 2) {
                    ZavBogen(x, y, p->AussLx[i], 0.0, 360.0);
                } else {
                    ZavRechteck(x - p->AussLx[i] / 2.0, y - p->AussLy[i] / 2.0, x + p->AussLx[i] / 2.0,
                                y + p->AussLy[i] / 2.0);
                    // The asterisk goes only on rectangular openings that count for the first
                    // section; stern remembers that the footnote is needed, so it is printed once.
                    if (r->Schnitt[0].AussZaehlt[i]) {
                        ZavTextRichtung(x, y, "*");
                        stern = true;
                    }
                }
            }
            if (stern) {
                schrift(10);
                char fuss[120];
                std::snprintf(fuss, sizeof fuss, "* Lochfläche mit l1>l2 entsprechend [%d] Bild 40",
                              ZavLiteraturNr(DurchstDIN1045_1Zitat()));
                ZavText(0.0, -u, fuss);
            }
        }
        // Only now, with the openings placed, does the centre move to the loaded piece. Done
        // earlier, it would shift the openings; left out, the sections would lie about the wrong
        // point.
        if (wandX > -1e99) cx = wandX;
        if (wandY > -1e99) cy = wandY;
    }
    // Sections.
    stift(2);
    solid();
    if (!single) ZavLinie(0.0, H + 2.75 * u, t, H + 2.75 * u);
    // A footing's critical perimeter that leaves the footing is drawn as it is counted: run
    // straight to the free edges (DIN 1045-1, 10.5.2, Bild 39), not as the closed ring.
    DQM_SCHNITT amRand;
    // The smaller of the two sizes guards against coordinate lists of unequal length. If the open
    // chain along the free edges cannot be formed, the closed section is drawn instead.
    const int nF = static_cast<int>(std::min(p->xFundament.size(), p->yFundament.size()));
    if (p->Plattenart == 2 && r->Schnitt[0].uFundament >= 0.0 &&
        RundschnittAmFreienRandKette(r->Schnitt[0], cx, cy, nF, p->xFundament.data(), p->yFundament.data(), &amRand))
        schnitt(amRand, cx, cy, 0);
    else
        schnitt(r->Schnitt[0], cx, cy, 0);
    if (r->Kompakt) schnitt(r->Schnitt[2], cx, cy, 0);
    if (p->Plattenart == 2 && p->Art[0] == 4) {
        // A wall gap: the wall on the other side of the gap has the same perimeters, mirrored.
        const double x0 = cx + p->Wandlaenge + a / 2.0;
        // The mirror flag turns the section about x0, so the stored section serves both sides of
        // the gap.
        schnitt(r->Schnitt[0], x0, cy, 1);
        if (r->Kompakt) schnitt(r->Schnitt[2], x0, cy, 1);
    }
    if (!single) {
        stift(2);
        gestrichelt();
        ZavLinie(0.0, H + 1.75 * u, t, H + 1.75 * u);
        if (o->BewArt == 1) {
            if (r->Schraeg.Status == 0) schnitt(r->Schraeg, cx, cy, 0);
            stift(2);
            fein();
            ZavLinie(0.0, H + 0.75 * u, t, H + 0.75 * u);
            if (r->SchraegAussen.s > 0.0) schnitt(r->SchraegAussen, cx, cy, 0);
        } else {
            // At least two rows are tried once there is any reinforcement: nReihen = 1 draws rows
            // 0 and 1, nReihen = 0 draws none. The second loop condition keeps the index inside
            // the array.
            const int n = std::max(r->nReihen, 2);
            for (int i = 0; i < n && i < DQM_MAX_BUEGELREIHEN; ++i)
                if (r->nReihen > 0) schnitt(r->Reihe[i], cx, cy, 0);
            stift(2);
            fein();
            ZavLinie(0.0, H + 0.75 * u, t, H + 0.75 * u);
            if (r->Aussen.s > 0.0) schnitt(r->Aussen, cx, cy, 0);
        }
    }
    if (p->nAussparungen > 0) {
        stift(1);
        solid();
        const DQM_SCHNITT& k = r->Schnitt[0];
        // The rays reach ten percent beyond the larger of the two s values, measured from half the
        // longer column side. With sides 0.4 and 0.3 and a larger s of 0.375, L = 1.1 x (0.2 +
        // 0.375) = 0.6325.
        const double L = 1.1 * (std::max(a, b) / 2.0 + std::max(k.s, r->Aussen.s));
        // The shadows start from the centre of the sections, not from the reference point of the
        // openings, so this call must follow the change of (cx, cy) above.
        ZavSchattenStrahlen(std::min(p->nAussparungen, DQM_MAX_AUSSPARUNGEN), k.SchattenAnf, k.SchattenEnd, cx, cy, L);
    }
    OptFprintf(list, " -1\n");
    gDatei = nullptr;
    // Without this the last dash length would stay behind and cut up solid sections that are drawn
    // later through ZavSchnittZeichnen directly.
    gStrichAn = 0.0;
}

// ---------------------------------------------------------------------------------------------
// Text blocks

const char* DurchstDIN1045_1Zitat() {
    // The text is also what ZavLiteraturNr is asked with, so every citation of the standard must
    // take it from here to refer to the same entry. It follows the edition in force at the time of
    // the call.
    return Durchstanz().Ausgabe2008
               ? "DIN 1045-1: Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion, "
                 "August 2008"
               : "DIN 1045-1: Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion, "
                 "Juli 2001";
}

// Keeps the column width in both cases: with width 8 and 2 decimals a missing value becomes four
// blanks and four dashes, a number such as 12.57 three blanks and five characters. Values that are
// practically zero print as dashes too. If width is smaller than decimals + 2, the dashes are
// wider than the column.
std::string ZavZahlOderStriche(double value, int width, int decimals) {
    if (std::fabs(value) < 0.00001 || std::fabs(value) >= 1e99) {
        // The marks of values not computed print as dashes too, never as numbers.
        const int blanks = std::max(0, width - decimals - 2);
        return std::string(static_cast<size_t>(blanks), ' ') + std::string(static_cast<size_t>(decimals + 2), '-');
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%*.*f", width, decimals, value);
    return buf;
}

// Writes the table of minimum moments and reinforcement and enters its symbols in the legend.
// Position 0 gets only the two top rows, other positions the bottom rows as well.
void ZavMindestlaengsbewehrung(FILE* f, int plateKind, int position, const DQM_MINDESTMOMENTE* m) {
    if (!f) return;
    const char* eta = zavsymbol::kEta;
    const int lit = ZavLiteraturNr(DurchstDIN1045_1Zitat());
    std::fprintf(f, "#SHOWTABLE\n 0 1 1\n");
    std::fprintf(f, " ╬bMindestlängsbewehrung zur Sicherstellung der Querkrafttragfähigkeit\n");
    std::fprintf(f, " (entsprechend [%d] Tabelle 14)\n", lit);
    std::fprintf(f, " 1 1 -1 -1 3\n 8.5 34.5 54.5\n");
    // Only the headings of the two area columns change places with the kind of plate; the rows
    // below print the areas in the same order for both.
    if (plateKind == 0)
        std::fprintf(f,
                     "   Zug     Richtung   %s     m╬\\Ed,min╬r   a╬\\so,min╬r   a╬\\su,min╬r "
                     "anzusetzende Breite\n",
                     eta);
    else
        std::fprintf(f,
                     "   Zug     Richtung   %s     m╬\\Ed,min╬r   a╬\\su,min╬r   a╬\\so,min╬r "
                     "anzusetzende Breite\n",
                     eta);
    std::fprintf(f, " ╬b Seite ╬r                     kNm/m     cm╬/2╬r/m     cm╬/2╬r/m       m\n");
    // Converts to cm2 before the check for missing values, so the limit for dashes applies to the
    // printed unit: 12.57e-4 m2 prints as 12.57.
    auto zelle = [](double v) { return ZavZahlOderStriche(inCm2(v), 8, 2); };
    // eta / m: 0 x top, 1 y top, 2 x bottom, 3 y bottom; areas: first/second x top = 0/2,
    // y top = 1/3, x bottom = 4/6, y bottom = 5/7.
    std::fprintf(f, "  oben        x    %6.3f  %7.2f  %s  %s  %s\n", m->eta[0], m->mEdMin[0], zelle(m->As[0]).c_str(),
                 zelle(m->As[2]).c_str(), m->BreiteText[0].c_str());
    if (position != 0) {
        std::fprintf(f, " ╬_             y    %6.3f  %7.2f  %s  %s  %s            \n", m->eta[1], m->mEdMin[1],
                     zelle(m->As[1]).c_str(), zelle(m->As[3]).c_str(), m->BreiteText[1].c_str());
        std::fprintf(f, "  unten       x    %6.3f  %7.2f  %s  %s  %s\n", m->eta[2], m->mEdMin[2],
                     zelle(m->As[4]).c_str(), zelle(m->As[6]).c_str(), m->BreiteText[0].c_str());
        std::fprintf(f, "              y    %6.3f  %7.2f  %s  %s  %s\n", m->eta[3], m->mEdMin[3],
                     zelle(m->As[5]).c_str(), zelle(m->As[7]).c_str(), m->BreiteText[1].c_str());
    } else {
        std::fprintf(f, "              y    %6.3f  %7.2f  %s  %s  %s\n", m->eta[1], m->mEdMin[1],
                     zelle(m->As[1]).c_str(), zelle(m->As[3]).c_str(), m->BreiteText[1].c_str());
    }
    std::fprintf(f, "#END_OF_TEXT\n");
    char txt[200];
    std::snprintf(txt, sizeof txt, "Momentenbeiwert nach [%d] Tab. 14", lit);
    // The text goes through "%s" so that a percent sign in it could not be read as a format.
    ZavLegendeEintrag(eta, "%s", txt);
    char sym[40];
    std::snprintf(sym, sizeof sym, "m╬\\Ed,min╬r = %s╬/.╬rV╬\\Ed╬r", eta);
    ZavLegendeEintrag(sym, "%s", "Mindestbemessungsmoment");
    ZavSetLinkerRand(f, zustand().ListenRand);
    ZAV_setFlags(f, 896);
}

// Prints the shear check of one intermediate region from its stored slot. An index out of range or
// an unused slot prints nothing and leaves the state untouched.
void ZavZwischenbereiche(FILE* f, int slot) {
    if (slot < 0 || slot >= DQM_ZWB_SLOTS) return;
    DurchstZwbZustand& zs = DurchstZwb();
    const DQM_ZWISCHENBEREICH& s = zs.Slot[slot];
    if (!s.benutzt) return;
    // The design values are printed only while this flag is set. It is cleared at the end, so a
    // further call prints the short form until the flag is set again.
    const bool details = zs.BemessungErfolgt != 0;
    const char *eta = zavsymbol::kEta, *rho = zavsymbol::kRho, *sig = zavsymbol::kSigma, *kap = zavsymbol::kKappa,
               *th = zavsymbol::kThetaZwei, *pfeil = zavsymbol::kPfeil;
    _ZavTxtZeile(f, "╬bQuerkraftnachweis für die Zwischenbereiche nach [%d], Bild 38",
                 ZavLiteraturNr(DurchstDIN1045_1Zitat()));
    // Slots 1 and 3 belong to the reinforcement in y, the others to that in x; the heading and the
    // index letter r both follow from this.
    const bool inY = slot == 1 || slot == 3;
    _ZavTxtZeile(f, "%s",
                 inY ? "╬bparallel zur x-Achse (zugehörige Längsbewehrung in y-Richtung)"
                     : "╬bparallel zur y-Achse (zugehörige Längsbewehrung in x-Richtung)");
    const char* r = inY ? "y" : "x";
    if (details) _ZavTxtZeile(f, "v╬\\Ed,Q╬r = %.2f╬/.╬rv╬\\Ed,crit╬r = %.2f kN/m", s.kQ, s.vEdQ);
    char etaText[40] = "", faktor[40] = "╬/.╬r0.75", sigText[40] = "";
    // The factor appears in the formulas only if it differs from 1 at three decimals: 1.0004 is
    // left out, 1.002 is shown. The same rounding decides on the stress term below.
    if (RundeDezimal(std::fabs(s.eta1 - 1.0), 3) != 0.0) {
        std::snprintf(etaText, sizeof etaText, "╬/.╬r%s╬\\1╬r", eta);
        std::snprintf(faktor, sizeof faktor, "╬/.╬r0.75╬/.╬r%s╬\\1╬r", eta);
    }
    if (RundeDezimal(std::fabs(s.sigmacd), 3) != 0.0)
        std::snprintf(sigText, sizeof sigText, "-0.12╬/.╬r%s╬\\cd╬r", sig);
    _ZavTxtZeile(f, "%s╬\\l╬r = a╬\\s,%s╬r/d╬\\m╬r = %.5f", rho, r, s.rhoL);
    // The constant of the resistance is that of the edition the design used.
    const char* c = Durchstanz().Ausgabe2008 ? "0.15/" ZAV_GAMMA "╬\\c╬r" : "0.10";
    _ZavTxtZeile(f,
                 "v╬\\Rd,ct╬r = [%s╬/.╬r%s%s╬r╬/.╬r(100╬/.╬r%s╬\\l╬r╬/.╬rf╬\\ck╬r)"
                 "╬/1/3╬r%s]╬/.╬rd╬\\m╬r = %.2f kN/m",
                 c, kap, etaText, rho, sigText, s.vRdct);
    if (details) {
        _ZavTxtZeile(f, "c╬\\nom╬r " ZAV_UNGEFAEHR " h-d╬\\m╬r-0.5 = %.1f cm", inCm(s.cnom));
        _ZavTxtZeile(f, "z = min{ 0.9╬/.╬rd, d╬\\m╬r-2╬/.╬rc╬\\nom╬r } = %.1f cm", inCm(s.z));
        _ZavTxtZeile(f, "%s╬\\gewählt╬r = %.1f°", th, s.theta);
        _ZavTxtZeile(f, "v╬\\Rd,max╬r = (z%s╬/.╬rf╬\\cd╬r)/(cot %s + tan %s) = %.2f kN/m", faktor, th, th, s.vRdmax);
    }
    ZavZeilenVorschub(f, 0.3);
    // The verdicts and their signs from the shear forces as the lines above print them (kN/m, two
    // decimals).
    const GezeigterVergleich gegenCt = ZavGezeigterVergleich(s.vEdQ, "<=", s.vRdct, 2);
    const GezeigterVergleich gegenMax = ZavGezeigterVergleich(s.vEdQ, "<=", s.vRdmax, 2);
    // The order gives three outcomes: up to the first resistance no extra reinforcement is needed,
    // up to the second it is, and beyond that the capacity is exceeded. The second comparison
    // counts only when the first has failed.
    if (gegenCt.gilt) {
        _ZavTxtZeile(f,
                     "╬bv╬\\Ed╬r╬b %c v╬\\Rd,ct╬r╬b  %s ╬_keine╬r╬b zusätzliche Bewehrung "
                     "erforderlich╬r",
                     gegenCt.zeichen, pfeil);
    } else if (gegenMax.gilt) {
        _ZavTxtZeile(f,
                     "╬bv╬\\Rd,ct╬r╬b < v╬\\Ed╬r╬b %c v╬\\Rd,max╬r╬b  %s "
                     "╬_zusätzliche╬r╬b Bewehrung erforderlich╬r",
                     gegenMax.zeichen, pfeil);
        // Rounding to six decimals drops tiny remainders, so the block appears only for a real
        // additional area.
        if (RundeDezimal(s.dAs, 6) > 0.0) {
            ZavZeilenVorschub(f, 0.3);
            // The ratio is the required area divided by dm; a dm of zero prints 0 instead of
            // dividing.
            _ZavTxtZeile(f, "%s╬\\l,%s,erf╬r = %.5f", rho, r, s.dm > 0.0 ? s.asErf / s.dm : 0.0);
            _ZavTxtZeile(f,
                         "a╬\\s,%s,erf╬r = %s╬\\l,%s,erf╬r╬/.╬rb╬/.╬rh = ╬u%.2f╬r "
                         "cm╬/2╬r/m",
                         r, rho, r, inCm2(s.asErf));
        }
        // In m2 the sixth decimal is 0.01 cm2, the last digit printed below, so a value that would
        // show as 0.00 leaves out the whole block.
        if (RundeDezimal(s.aswErf, 6) > 0.0) {
            ZavZeilenVorschub(f, 0.3);
            _ZavTxtZeile(f,
                         "a╬\\sw,erf╬r = V╬\\Ed╬r/(f╬\\yd╬r╬/.╬rz╬/.╬rcot %s) = "
                         "╬u%.2f╬r cm╬/2╬r/m╬/2",
                         th, inCm2(s.aswErf));
        }
    } else {
        _ZavTxtZeile(f,
                     "╬bv╬\\Rd,max╬r╬b < v╬\\Ed╬r╬b  %s ╬_Querkrafttragfähigkeit "
                     "überschritten╬r",
                     pfeil);
    }
    ZavZeilenVorschub(f, 0.5);
    zs.HinweiseOffen = 1;
    zs.BemessungErfolgt = 0;
}

// Registers the reset function under this module's name, so that the state here is restored
// together with that of the other modules.
TALP_MODULE_RESET(Durchst, "durchst/durchstzav", DurchstZavZuruecksetzen)
