// The drawing library of the list graphics: axis crosses, diagrams and curves, limit lines, arrows and
// loads, symbols and hatch bands, bold texts, shelf labels and dimension chains.
#include "report/zavzeichnen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <string>

#include "base/igeo2d.h"
#include "base/ingo.h"
#include "base/isort.h"
#include "base/ptrarr.h"
#include "report/ioliplot.h"
#include "report/listenbilder.h"
#include "report/zavpara.h"

namespace {

constexpr double kPi = std::numbers::pi;
// Most values a distribution diagram draws.
constexpr int kDiagrammMax = 100;

// Formats into 256 bytes, so a label text is cut after 255 characters. A null format gives an
// empty string. Both formatted shelf labels get their text here and then trim the returned string
// in place.
std::string vformat(const char* format, va_list ap) {
    char buf[256];
    std::vsnprintf(buf, sizeof buf, format ? format : "", ap);
    return buf;
}

// Writes one layout record to the stream held in the graphics state, and does nothing when no
// stream is set, so the drawing functions need no test of their own. The record is finished here
// and handed on as plain bytes, so a percent sign in an inserted text is not interpreted a second
// time. A record longer than 511 characters is cut. The result of ZavSchreiben can be dropped
// because that writer counts its failures itself.
__attribute__((format(printf, 1, 2))) void rec(const char* format, ...) {
    std::FILE* f = ZavGrafik().datei;
    if (!f) return;
    va_list ap;
    va_start(ap, format);
    char buf[512];
    std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    ZavSchreiben(f, buf);
}

// The counterpart of rec for the plot stream. Without a plot file it does nothing, so the group
// and entity lines can be issued unconditionally.
__attribute__((format(printf, 1, 2))) void plotRec(const char* format, ...) {
    std::FILE* f = ZavGrafik().plot;
    if (!f) return;
    va_list ap;
    va_start(ap, format);
    char buf[512];
    std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    ZavSchreiben(f, buf);
}

// Sets the line pattern back to solid. The dash records elsewhere give the number of lengths and
// then the lengths, as in " 38 2 0.03 0.05 0"; here the number is 0 and a blank takes the place of
// the lengths.
void durchgezogen() { rec(" 38 %d %s %d\n", 0, " ", 0); }
void stift(int n) { rec(" 4 %d\n", n); }
void breite(double cm) { rec(" 6 %lf\n", cm); }
void texthoehe(double h) { rec(" 13 %lf\n", h); }

// Length in bytes, with a null text counted as empty, so the callers can size gaps and boxes
// before they replace null by "".
int laenge(const char* text) { return text ? static_cast<int>(std::strlen(text)) : 0; }

// The decimals of tick numbers for a step s.
int teilungStellen(double s) {
    // A step of 0.05 gives 2 decimals, 0.5 gives 1 and 5 gives 0. The smallest limit has to be
    // tested first, because a step below 0.1 is also below 1.
    if (RundeDezimal(s - 0.1, 2) < 0) return 2;
    if (RundeDezimal(s - 1.0, 1) < 0) return 1;
    return 0;
}

// Calls f(v) for the multiples v = i * s (i = 1, 2, ...) of a step s > 0, counting away from 0
// in the direction of the sign (+1 or -1), while weiter(v, t) holds. The multiples are computed,
// not summed, and t (a millionth of the step) lets a limit met by the step count as met: the
// tenth multiple of 0.1 is 1, the third equals 0.3.
template <class Weiter, class F>
void vielfache(double s, int vorzeichen, Weiter weiter, F f) {
    const double t = 1e-6 * s;
    // The fixed upper bound ends the walk even when the step is tiny against the range. Zero
    // itself is not visited, since i starts at 1; a caller that wants a mark there draws it
    // separately.
    for (int i = 1; i < 100000; ++i) {
        const double v = vorzeichen * i * s;
        if (!weiter(v, t)) break;
        f(v);
    }
}

// Fills only, with the pattern set last, so the caller selects the pattern first.
void dreieckGefuellt(double x0, double y0, double x1, double y1, double x2, double y2) {
    double xs[3] = {x0, x1, x2}, ys[3] = {y0, y1, y2};
    ZavPolygonGefuellt(3, xs, ys);
}

// Needs five points in the order given below. Kind 0 draws an open head, with the shaft running up
// to the tip. Kinds 1 and 2 end the shaft at the head base, so that it does not cross the outlined
// head of kind 1. Other kinds draw nothing. Kind 2 leaves fill pattern 55 set.
void pfeilZeichnen(const double* x, const double* y, int art) {
    // Points: 0 tip, 1 and 2 head corners, 3 tail, 4 head base.
    switch (art) {
    case 0:
        ZavLinie(x[0], y[0], x[3], y[3]);
        ZavLinie(x[0], y[0], x[1], y[1]);
        ZavLinie(x[0], y[0], x[2], y[2]);
        break;
    case 1: {
        ZavLinie(x[4], y[4], x[3], y[3]);
        ZavPolygon(3, x, y);
        break;
    }
    case 2: {
        ZavSetFuellmuster(55);
        ZavLinie(x[4], y[4], x[3], y[3]);
        double xs[3] = {x[0], x[1], x[2]}, ys[3] = {y[0], y[1], y[2]};
        ZavPolygonGefuellt(3, xs, ys);
        break;
    }
    default:
        break;
    }
}

// Takes an arrow laid out with its tip at the origin and its tail on the negative x axis. It is
// turned about the origin first and shifted second, so the tip lands exactly on (px, py) whatever
// the angle.
void pfeilPunkte(double* x, double* y, int n, double px, double py, double winkel) {
    RuecktransformPunkte(x, y, n, 0, 0, winkel, 1);
    RuecktransformPunkte(x, y, n, px, py, 0, 1);
}

}  // namespace

// ---- Axis cross ------------------------------------------------------------------------------

ZAV_ACHSENKREUZ* InitZAV_ACHSENKREUZ(ZAV_ACHSENKREUZ* a) {
    // The step of -1 means "no ticks", because ZavAchsenkreuz draws ticks, numbers and grid only
    // for a step above 0. A null record is handed back unchanged.
    if (!a) return a;
    a->Breite = a->Hoehe = 5.0;
    a->RandYEnde = a->RandXEnde = a->RandYAnfang = a->RandXAnfang = 0.5;
    a->XMin = a->YMin = 0;
    a->XMax = a->YMax = 100;
    a->XRichtung = 1;
    a->YRichtung = 0;
    a->XTeilung = a->YTeilung = -1;
    a->Gitter = 0;
    a->XText[0] = 0;
    a->YText[0] = 0;
    return a;
}

// Returns 1 before anything is written when the record is null, a range is empty or the margins
// leave no room, and 0 once the cross is drawn. The graphic block is left open on success: no end
// record is written here, so the caller can draw into the same axes and then call ZavGrafikEnde.
int ZavAchsenkreuz(std::FILE* file, const ZAV_ACHSENKREUZ* a) {
    if (!a || a->XMax == a->XMin || a->YMax == a->YMin) return 1;
    // The scale is paper size per axis unit. With the defaults it is (5 - 0.5 - 0.5) / 100 = 0.04,
    // so one paper unit is ux = 25 axis units and the window runs from -12.5 to 112.5, which is
    // again 5 wide on paper.
    const double sx = (a->Breite - a->RandXAnfang - a->RandXEnde) / (a->XMax - a->XMin);
    const double sy = (a->Hoehe - a->RandYEnde - a->RandYAnfang) / (a->YMax - a->YMin);
    // Written as a negated comparison so that a NaN is refused too. A reversed range (XMax below
    // XMin) gives a negative scale and ends here as well.
    if (!(sx > 0) || !(sy > 0)) return 1;
    const double ux = 1 / sx, uy = 1 / sy;
    double x1, x2, y1, y2;
    // For the other direction the window edges are exchanged, so x1 is greater than x2 and the
    // axis runs the opposite way. The coordinates passed to the drawing calls stay the same in
    // both cases.
    if (a->XRichtung == 1) {
        x1 = a->XMin - a->RandXAnfang * ux;
        x2 = a->XMax + a->RandXEnde * ux;
    } else {
        x1 = a->XMax + a->RandXAnfang * ux;
        x2 = a->XMin - a->RandXEnde * ux;
    }
    if (a->YRichtung == 0) {
        y1 = a->YMin - a->RandYAnfang * uy;
        y2 = a->YMax + a->RandYEnde * uy;
    } else {
        y1 = a->YMax + a->RandYAnfang * uy;
        y2 = a->YMin - a->RandYEnde * uy;
    }
    ZavGrafikAnfangAlt(file, x1, y1, x2, y2, sx, sy);
    // A tenth of a paper unit expressed in axis units, 2.5 with the default record. Arrow heads,
    // tick strokes and text offsets are multiples of it, so they keep their size on paper when the
    // ranges change.
    const double dx = 0.1 * ux, dy = 0.1 * uy;
    texthoehe(0.25);
    rec(" 16 %lf\n", 2.0);
    durchgezogen();

    // x axis
    ZavLinie(a->XMin, 0, a->XMax, 0);
    dreieckGefuellt(a->XMax + 2 * dx, 0, a->XMax, -dy, a->XMax, dy);
    ZavTextRichtungF(a->XMax + 3 * dx, 0, 4, a->XRichtung == 3 ? 1 : 3, "%s", a->XText);
    // Draws the ticks of one axis outwards from 0, first the negative and then the positive ones.
    // Both ends of the range are excluded, because the arrow head starts at the upper one: for 0
    // to 100 in steps of 25 the ticks are 25, 50 and 75. The number format is built once from the
    // step and passed to `zeichne`.
    const auto ticks = [&](double s, double vmin, double vmax, auto zeichne) {
        char format[16];
        std::snprintf(format, sizeof format, "%%.%df", teilungStellen(s));
        texthoehe(0.2);
        vielfache(
            s, -1, [&](double v, double t) { return v > vmin + t; }, [&](double v) { zeichne(v, format, true); });
        vielfache(
            s, 1, [&](double v, double t) { return v < vmax - t; }, [&](double v) { zeichne(v, format, false); });
    };
    if (a->XTeilung > 0) {
        ticks(a->XTeilung, a->XMin, a->XMax, [&](double v, const char* format, bool negativ) {
            if (a->YRichtung == 0)
                ZavTextRichtungF(v, -2 * dy, negativ ? 2 : 0, 4, format, v);
            else if (negativ)
                ZavTextRichtungF(v, 1.5 * dy, 0, 4, format, v);
            else
                ZavTextRichtungF(v, -1.5 * dy, 2, 4, format, v);
            // Pen and pattern are set for every tick, because the grid branch of the tick before
            // leaves pen 1 and a dashed pattern behind.
            stift(2);
            durchgezogen();
            ZavLinie(v, -dy, v, dy);
            if (a->Gitter) {
                stift(1);
                rec(" 38 %d %s %d\n", 2, "0.03 0.05", 0);
                ZavLinie(v, a->YMin, v, a->YMax);
            }
        });
    }
    // Undoes what the last x tick may have left (small text, pen 1, dashes) before the y axis is
    // drawn.
    stift(2);
    texthoehe(0.25);
    durchgezogen();

    // y axis
    ZavLinie(0, a->YMin, 0, a->YMax);
    dreieckGefuellt(0, a->YMax + 2 * dy, -dx, a->YMax, dx, a->YMax);
    ZavTextRichtungF(0, a->YMax + 2.5 * dy, a->YRichtung == 2 ? 0 : 2, 4, "%s", a->YText);
    if (a->YTeilung > 0) {
        ticks(a->YTeilung, a->YMin, a->YMax, [&](double v, const char* format, bool) {
            if (a->XRichtung == 1)
                ZavTextRichtungF(-1.5 * dx, v, 4, 1, format, v);
            else
                ZavTextRichtungF(1.5 * dx, v, 4, 3, format, v);
            stift(2);
            durchgezogen();
            ZavLinie(-dx, v, dx, v);
            if (a->Gitter) {
                stift(1);
                rec(" 38 %d %s %d\n", 2, "0.03 0.05", 0);
                ZavLinie(a->XMin, v, a->XMax, v);
            }
        });
    }
    return 0;
}

// Writes the record that closes a graphic block. ZavKurvenGrafik calls it itself; after
// ZavAchsenkreuz it is up to the caller.
void ZavGrafikEnde() { rec("%s", " -1\n"); }

// Draws the two axes and the curve as single segments in a complete block of its own. Returns 1
// without writing for missing data or ranges that give no usable scale, else 0. With n = 1 only
// the axes appear, since a segment needs two points.
int ZavKurvenGrafik(std::FILE* file, int n, const double* xs, const double* ys, int xRichtung, int yUmkehr,
                    double breite, double hoehe) {
    if (n < 1 || !xs || !ys) return 1;
    // Both ranges include the origin.
    const double xmin = std::min(xs[IndexMinMaxD(n, xs, 0)], 0.0), xmax = std::max(xs[IndexMinMaxD(n, xs, 1)], 0.0);
    const double ymin = std::min(ys[IndexMinMaxD(n, ys, 0)], 0.0), ymax = std::max(ys[IndexMinMaxD(n, ys, 1)], 0.0);
    const double sx = breite / (xmax - xmin), sy = hoehe / (ymax - ymin);
    // When all x or all y are 0 the range is empty and the division gives infinity, or NaN for a
    // size of 0. Both are refused here, as is a zero or negative size.
    if (!(sx > 0) || !(sy > 0) || !std::isfinite(sx) || !std::isfinite(sy)) return 1;
    // The window is worked out in paper units with a border of 1 on each side. For x from 0 to 10
    // on a width of 5 the scale is 0.5 and the window -1 to 6; divided by the scale again it is -2
    // to 12 for ZavGrafikAnfang. Exchanging the two edges mirrors the axis.
    double fx1 = xmin * sx - 1, fx2 = xmax * sx + 1;
    if (xRichtung != 1) std::swap(fx1, fx2);
    double fy1 = ymin * sy - 1, fy2 = ymax * sy + 1;
    if (yUmkehr) std::swap(fy1, fy2);

    // The scale state of the block (text angle and rotation 0, dimension toggle cleared) without
    // a head of its own; the dimension end flags stay, the list stream to return to stays.  The
    // directions and the mirror sum follow this block's own frame: those left by the block drawn
    // before would mirror its plot entities about a window that is not this one.
    const ZavGrafikZustand vorher = ZavGrafik();
    if (ZavGrafikAnfang(nullptr, fx1 / sx, fy1 / sy, fx2 / sx, fy2 / sy, sx, sy, 0.0, nullptr)) return 1;
    // The call above has replaced the state, so the end flags are put back from the copy taken
    // before it. The remembered stream is set first and `file` last, so that the records below go
    // to `file`.
    ZavSetMassEnden(vorher.massEnden);
    ZavSetDatei(vorher.gemerkteDatei);
    ZavSetDatei(file);

    rec("%s", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    rec("%d\n", -1);
    // The window line lists both x edges before both y edges and is in paper units, unlike the
    // arguments of ZavGrafikAnfang above.
    rec("%lf %lf %lf %lf\n", fx1, fx2, fy1, fy2);
    ZavLinie(xmin, 0, xmax, 0);
    ZavLinie(0, ymin, 0, ymax);
    for (int i = 0; i + 1 < n; ++i) ZavLinie(xs[i], ys[i], xs[i + 1], ys[i + 1]);
    ZavGrafikEnde();
    return 0;
}

// ---- Distribution diagram ---------------------------------------------------------------------

namespace {

// Where the positions of a distribution diagram come from: an array of positions, or n equally
// spaced positions over the height of the diagram.
struct DiagrammPositionen {
    const double* werte = nullptr;  // null: equally spaced
    double erste = 0, letzte = 0;   // equally spaced: only for the refusal test
};

// Draws the values as an area over a base line, with positions going up and values going across.
// Returns 0 with nothing written when the rectangle, the span or the number of values is
// unsuitable, and 1 after drawing. `werte` is not only read: see the step for nearly constant
// values.
int diagrammZeichnen(double links, double unten, double rechts, double oben, const DiagrammPositionen& p, double* werte,
                     int n, const char* achsText, const char* unterschrift, double h) {
    const bool aequidistant = p.werte == nullptr;
    const bool mitUnterschrift = unterschrift && unterschrift[0];
    // The caption gets a strip of 1.3 text heights at the bottom, and its text point later lies
    // 0.95 h below the diagram. With h = 0.4 the bottom edge rises by 0.52 and the caption point
    // stays 0.14 above the original edge.
    if (mitUnterschrift) unten += 1.3 * h;
    // The start value fails the span test below, so a diagram with positions but n below 1 is
    // refused without reading the array.
    double spanne = -2e30, pmin = 0;
    if (aequidistant) {
        spanne = p.letzte - p.erste;
    } else if (n >= 1) {
        pmin = *std::min_element(p.werte, p.werte + n);
        const double pmax = *std::max_element(p.werte, p.werte + n);
        spanne = pmax - pmin;
    }
    const double wertLinks = links - 0.04 + h;
    // The lower limit of 2 keeps n - 1 usable as a divisor, and the upper limit matches the fixed
    // arrays with their two extra corners. The negated comparisons also refuse NaN. The test
    // stands before the group is opened, so a refusal leaves no open group.
    if (!(spanne >= 0.1) || !(rechts - wertLinks >= 0.1) || !(oben - unten >= 0.1) || n < 2 || n > kDiagrammMax)
        return 0;
    ZavGruppeAnfang();

    double vmax = -1e30, vmin = 1e30;
    for (int i = 0; i < n; ++i) {
        vmax = std::max(vmax, werte[i]);
        vmin = std::min(vmin, werte[i]);
    }
    double bereich = vmax - vmin;
    // Nearly constant values have no range to scale. The first and last value are set to 0 in the
    // caller's array and the range is extended to 0, so 3, 3, 3, 3 is drawn as 0, 3, 3, 0 with a
    // range of 3. When the values are all zero the range stays 0; the scale then becomes 1 and the
    // area and ticks are left out.
    if (std::fabs(bereich) <= 1e-5) {
        werte[0] = 0.0;
        werte[n - 1] = 0.0;
        if (vmax >= 0) {
            vmin = 0;
            bereich = vmax;
        } else {
            vmax = 0;
            bereich = -vmin;
        }
    }
    const double wertMassstab = bereich >= 1e-5 ? (rechts - wertLinks) / bereich : 1.0;
    enum { NichtNegativ, NichtPositiv, Gemischt } fall = NichtNegativ;
    // The case decides where the base line stands: at the smallest value when no value is
    // negative, at the largest when none is positive, and at 0 otherwise. Values from 10 to 20 are
    // therefore measured from 10 at the left edge, not from 0.
    if (vmin >= 0)
        fall = NichtNegativ;
    else if (vmax <= 0)
        fall = NichtPositiv;
    else
        fall = Gemischt;
    // Equally spaced values have n - 1 gaps, so five values on a height of 4 stand 1 apart.
    const double posMassstab = aequidistant ? (oben - unten) / (n - 1) : (oben - unten) / spanne;

    ZavSetFuellmuster(11);
    breite(0.015);
    std::array<double, kDiagrammMax + 2> xs{}, ys{};
    for (int i = 0; i < n; ++i) {
        xs[i + 1] = wertLinks + (werte[i] - vmin) * wertMassstab;
        // The smallest position stands at the bottom edge: counted from position 0, positions that
        // do not start at 0 ran out of the diagram's rectangle (2 .. 4 above its top).
        ys[i + 1] = unten + (aequidistant ? i : p.werte[i] - pmin) * posMassstab;
    }
    // In the mixed case 0 lies inside the width: for values from -2 to 6 on a width of 4 the scale
    // is 0.5 and the base line stands 1 to the right of wertLinks.
    const double basisX = fall == NichtNegativ   ? wertLinks
                          : fall == NichtPositiv ? rechts
                                                 : wertLinks - vmin * wertMassstab;
    // The values occupy the entries 1 to n; the entries 0 and n + 1 are the corners on the base
    // line, level with the first and last value, which close the area.
    xs[0] = xs[n + 1] = basisX;
    ys[0] = ys[1];
    ys[n + 1] = ys[n];
    double xMin = 1e51, xMax = -1e51, yMin = 1e51, yMax = -1e51;
    for (int i = 0; i < n + 2; ++i) {
        xMin = std::min(xMin, xs[i]);
        xMax = std::max(xMax, xs[i]);
        yMin = std::min(yMin, ys[i]);
        yMax = std::max(yMax, ys[i]);
    }
    if (bereich > 1e-5) {
        ZavPolygonGefuellt(n + 2, xs.data(), ys.data());
        ZavPolygon(n + 2, xs.data(), ys.data());
    }
    // The equally spaced diagram frames its lines and ticks by its edges, the other by its outline.
    if (aequidistant) {
        xMin = wertLinks;
        xMax = rechts;
        yMin = unten;
        yMax = oben;
    }
    breite(0.04);
    const double nullX = xMin - vmin * wertMassstab;
    const double linieX = fall == NichtNegativ ? xMin : fall == Gemischt ? nullX : xMax;
    ZavLinie(linieX, yMin, linieX, yMax);
    // The value scale lies along the top edge and is as long as the scaled range. The tick strokes
    // and numbers below are placed on this line.
    ZavLinie(xMin, yMax, xMin + bereich * wertMassstab, yMax);
    breite(0.01);

    // Tick step: half the range cut to one significant digit.
    double r = bereich / 2;
    // The half range is brought between 1 and 10 and its digit cut off, with k counting the
    // decimal shifts. A range of 0.5 gives 0.25, then 2.5 with k = 1 and a step of 0.2; a range of
    // 500 gives 250, then 2.5 with k = -2 and a step of 200. The added 0.0001 keeps a product just
    // short of a whole digit from losing it.
    double schritt = 0;
    int k = 0;
    if (r > 1e-7) {
        if (r < 1) {
            while (r < 1 && k < 1000) {
                r *= 10;
                ++k;
            }
        } else if (r > 10) {
            while (r > 10 && k > -10000) {
                r *= 0.1;
                --k;
            }
        }
        schritt = std::pow(10.0, -k) * std::trunc(r + 0.0001);
    }
    char format[16];
    // A positive k is also the number of decimals the step needs; steps of 1 and more are written
    // without decimals.
    std::snprintf(format, sizeof format, "%%.%dlf", k > 0 ? k : 0);
    ZavSetTextWinkel(0);
    rec(" 8 %d\n", 6);
    texthoehe(0.8 * h);
    const auto tick = [&](double X, double v) {
        ZavLinie(X, yMax - 0.06, X, yMax + 0.06);
        char text[64];
        std::snprintf(text, sizeof text, format, v);
        ZavTextRichtung(X, yMax + 0.06 + 0.02 + 0.4 * h, text);
    };
    // Here a tick exactly on the largest or smallest value is kept, unlike on the axis cross,
    // because the tolerance widens the range instead of narrowing it.
    const auto bisMax = [&](double v, double t) { return v <= vmax + t; };
    const auto bisMin = [&](double v, double t) { return v >= vmin - t; };
    if (bereich > 1e-5 && schritt > 0) {
        // The multiples count from 0 while the area starts at vmin, so those up to vmin are passed
        // over. For values from 10 to 20 the step is 5: 5 and 10 are left out, 15 and 20 are
        // drawn.
        if (fall == NichtNegativ) {
            if (vmax >= schritt)
                vielfache(schritt, 1, bisMax, [&](double v) {
                    if (v > vmin) tick(xMin + (v - vmin) * wertMassstab, v);
                });
        } else if (fall == Gemischt) {
            // The zero is written by hand, because vielfache starts with the first multiple on
            // either side.
            ZavTextRichtung(nullX, yMax + 0.06 + 0.02 + 0.4 * h, "0");
            vielfache(schritt, -1, bisMin, [&](double v) { tick(nullX + v * wertMassstab, v); });
            vielfache(schritt, 1, bisMax, [&](double v) { tick(nullX + v * wertMassstab, v); });
        } else {
            vielfache(schritt, -1, bisMin, [&](double v) { tick(xMax + (v - vmax) * wertMassstab, v); });
        }
    }
    rec(" 7 %d\n", 7);
    ZavSetFuellmuster(0);
    rec(" 23 %d %d\n", 1, 0);
    // The axis text stands beside the base line: to its left, or to its right when no value is
    // positive and the base line is the right edge.
    const double labelX = fall == NichtNegativ ? xMin - 0.8 * h - 0.04
                          : fall == Gemischt   ? nullX - 0.8 * h - 0.04
                                               : xMax + 0.8 * h + 0.04;
    const char* label = achsText ? achsText : "";
    if (aequidistant) {
        // Both free texts as unturned text records of their own, with their plot text entities.
        ZavTextPos5Senkrecht(labelX, (yMin + yMax) / 2, label);
        ZavSetTextWinkel(0);
        if (mitUnterschrift) ZavTextPos5((xMin + xMax) / 2, yMin - 0.95 * h, unterschrift);
    } else {
        texthoehe(h);
        // The turn applies to the axis text alone, so the angle is put back to 0 before the
        // caption is written.
        ZavSetTextWinkel(kPi / 2);
        ZavTextRichtung(labelX, (yMin + yMax) / 2, label);
        ZavSetTextWinkel(0);
        if (mitUnterschrift) ZavTextRichtung((xMin + xMax) / 2, yMin - 0.95 * h, unterschrift);
    }
    ZavGruppeEnde();
    return 1;
}

}  // namespace

int ZavDiagramm(double links, double unten, double rechts, double oben, const double* positionen, double* werte, int n,
                const char* achsText, const char* unterschrift, double h) {
    // Null positions are refused here because diagrammZeichnen takes a null array as "equally
    // spaced". The positions need not be sorted for the scale, which uses their smallest and
    // largest, but the outline follows the order of the array.
    if (!positionen || !werte) return 0;
    DiagrammPositionen p;
    p.werte = positionen;
    return diagrammZeichnen(links, unten, rechts, oben, p, werte, n, achsText, unterschrift, h);
}

int ZavDiagrammAequidistant(double links, double unten, double rechts, double oben, double erstePosition,
                            double letztePosition, double* werte, int n, const char* achsText, const char* unterschrift,
                            double h) {
    // The first and last position only decide whether the diagram is drawn: their difference must
    // be at least 0.1. The values are then spread over the whole height, whatever the two numbers
    // are.
    if (!werte) return 0;
    DiagrammPositionen p;
    p.erste = erstePosition;
    p.letzte = letztePosition;
    return diagrammZeichnen(links, unten, rechts, oben, p, werte, n, achsText, unterschrift, h);
}

// ---- Limit line ---------------------------------------------------------------------------------

void InitAlloc_ZAV_GRENZLINIE(ZAV_GRENZLINIE* g, int n) {
    // Both arrays get n zeros, or stay empty for n of 0 or less. The count is stored as given, so
    // a negative one remains visible in the record; ZavGrenzline draws nothing for it.
    if (!g) return;
    g->Name[0] = 0;
    g->Muster = 11;
    g->X1 = g->Y1 = g->X2 = g->Y2 = 0;
    g->Parallele = 1;
    g->Schalter2 = 2;
    g->Anzahl = n;
    g->Position.assign(n > 0 ? static_cast<size_t>(n) : 0, 0.0);
    g->Wert.assign(n > 0 ? static_cast<size_t>(n) : 0, 0.0);
    g->Massstab = 1.0;
    g->TextAbstand = 0.3;
    g->Stellen = 2;
    g->Seite = 1;
}

void Copy_ZAV_GRENZLINIE(ZAV_GRENZLINIE* ziel, const ZAV_GRENZLINIE* quelle) {
    // Copying a record onto itself has to stop here, because the arrays of the target are
    // overwritten with zeros before they are filled from the source.
    if (!ziel || !quelle || ziel == quelle) return;
    std::snprintf(ziel->Name, sizeof ziel->Name, "%s", quelle->Name);
    ziel->Muster = quelle->Muster;
    ziel->X1 = quelle->X1;
    ziel->Y1 = quelle->Y1;
    ziel->X2 = quelle->X2;
    ziel->Y2 = quelle->Y2;
    ziel->Parallele = quelle->Parallele;
    ziel->Schalter2 = quelle->Schalter2;
    ziel->Anzahl = quelle->Anzahl;
    const size_t n = quelle->Anzahl > 0 ? static_cast<size_t>(quelle->Anzahl) : 0;
    ziel->Position.assign(n, 0.0);
    ziel->Wert.assign(n, 0.0);
    // The target always gets as many entries as the count says. Where the source array is shorter,
    // the rest stays 0; where it is longer, the surplus is not copied.
    for (size_t i = 0; i < n && i < quelle->Position.size(); ++i) ziel->Position[i] = quelle->Position[i];
    for (size_t i = 0; i < n && i < quelle->Wert.size(); ++i) ziel->Wert[i] = quelle->Wert[i];
    if (n == 0) {
        ziel->Position.clear();
        ziel->Position.shrink_to_fit();
        ziel->Wert.clear();
        ziel->Wert.shrink_to_fit();
    }
    ziel->Massstab = quelle->Massstab;
    ziel->TextAbstand = quelle->TextAbstand;
    ziel->Stellen = quelle->Stellen;
    ziel->Seite = quelle->Seite;
}

void Free_ZAV_GRENZLINIE(ZAV_GRENZLINIE* g) {
    // Gives back the storage of both arrays and leaves the count as it is. ZavGrenzline goes by
    // the array sizes as well, so a record emptied here draws nothing.
    if (!g) return;
    g->Position.clear();
    g->Position.shrink_to_fit();
    g->Wert.clear();
    g->Wert.shrink_to_fit();
}

// Draws values as ordinates on a line in any direction. The line is turned until it runs along x,
// the ordinates, base points and text points are laid out there, and everything is turned back by
// the opposite angle.
void ZavGrenzline(const ZAV_GRENZLINIE* g) {
    if (!g) return;
    const ZavGrafikZustand& z = ZavGrafik();
    const double L = std::hypot(g->X2 - g->X1, g->Y2 - g->Y1);
    // A count larger than the arrays is limited to what the record holds.
    const int n = std::min<int>(g->Anzahl, static_cast<int>(std::min(g->Position.size(), g->Wert.size())));
    // Nothing is drawn for a line shorter than 0.1 on paper or a record without values.
    if (L * z.sy < 0.1 || n < 1) return;
    std::vector<double> ux(n + 2), uy(n + 2), bx(n), by(n), tx(n), ty(n);
    // The two entries after the values are the line's end and then its start. In this order the
    // polygon runs along the ordinates and back over the line itself.
    ux[n] = g->X2;
    uy[n] = g->Y2;
    ux[n + 1] = g->X1;
    uy[n + 1] = g->Y1;
    const double td = g->TextAbstand / z.sy;
    const double alpha = WinkelStrecke(g->X1, g->Y1, g->X2, g->Y2);
    TransformPunkte(&ux[n], &uy[n], 2, 0, 0, alpha, 1);
    const double p1x = ux[n + 1], p1y = uy[n + 1];
    // With `Seite` set, positive values go to the negative side of the turned line. A value of 4
    // with a scale factor of 0.5 then stands at -2, and its number lies a further text distance
    // out in the same direction.
    const double s = g->Seite ? -1.0 : 1.0;
    for (int i = 0; i < n; ++i) {
        // A position beyond the line's length is set to its end, so no ordinate stands past the
        // line.
        bx[i] = p1x + std::min(g->Position[i], L);
        by[i] = p1y;
        ux[i] = bx[i];
        uy[i] = by[i] + s * g->Massstab * g->Wert[i];
        tx[i] = ux[i];
        ty[i] = uy[i] + (g->Wert[i] > 0 ? s * td : -s * td);
    }
    TransformPunkte(ux.data(), uy.data(), n + 2, 0, 0, -alpha, 1);
    TransformPunkte(bx.data(), by.data(), n, 0, 0, -alpha, 1);
    TransformPunkte(tx.data(), ty.data(), n, 0, 0, -alpha, 1);
    durchgezogen();
    stift(1);
    // A negative pattern number means that the pattern already set is used.
    if (g->Muster >= 0) ZavSetFuellmuster(g->Muster);
    ZavPolygonGefuellt(n + 2, ux.data(), uy.data());
    ZavPolygon(n + 2, ux.data(), uy.data());
    char format[16];
    std::snprintf(format, sizeof format, "%%.%df", std::clamp(g->Stellen, 0, 15));
    const auto zeichen = [](double d) { return d < 0 ? -1 : 1; };
    double vorher = 0;
    // `d` is the slope towards the next value, or from the previous one at the last. Numbers are
    // written at both ends and where the slope changes its sign. For 1, 2, 4, 3 the slopes are 1,
    // 2, -1, -1, so 1, 4 and 3 are labelled, 2 is not, and the circled sign stands at 4. A slope
    // of 0 counts as rising.
    for (int i = 0; i < n; ++i) {
        double d = 0;
        if (i + 1 < n)
            d = g->Wert[i + 1] - g->Wert[i];
        else if (n > 1)
            d = g->Wert[i] - g->Wert[i - 1];
        ZavLinie(bx[i], by[i], ux[i], uy[i]);
        const bool wechsel = zeichen(vorher) != zeichen(d);
        if (i == 0 || i == n - 1 || wechsel) ZavTextF(tx[i], ty[i], 4, 4, format, g->Wert[i]);
        if (wechsel && i != n - 1) {
            // The circled sign stands in the area it signs, beside its ordinate towards the
            // previous one (the first towards the next), and its ring is wide enough for the sign.
            double mx = (bx[i] + ux[i]) / 2, my = (by[i] + uy[i]) / 2;
            // The neighbour exists: the last ordinate is excluded above, so the branch is reached
            // only with at least two values.
            const int j = i > 0 ? i - 1 : i + 1;
            // The direction is measured in paper units, because the two scales may differ. The
            // sign is moved 0.25 on paper and the shift divided by the scale again. When both
            // ordinates share a base point there is no direction, and the sign stays on its
            // ordinate.
            const double wx = (bx[j] - bx[i]) * z.sx, wy = (by[j] - by[i]) * z.sy, wl = std::hypot(wx, wy);
            if (wl > 1e-9 && z.sx > 0 && z.sy > 0) {
                mx += 0.25 * wx / wl / z.sx;
                my += 0.25 * wy / wl / z.sy;
            }
            // The disc is filled blank first, so that the hatching of the area does not run
            // through the sign.
            ZavSetFuellmuster(0);
            ZavKreis(mx, my, 0.4 / z.sy);
            stift(1);
            ZavBogen(mx, my, 0.4 / z.sy, 0, 360);
            ZavTextF(mx, my, 4, 4, "%s", g->Wert[i] < 0 ? "-" : "+");
        }
        vorher = d;
    }
    durchgezogen();
    stift(3);
    ZavLinie(g->X1, g->Y1, g->X2, g->Y2);
    // The dashed companion line is shifted in the turned system, where 0.1 on paper at right
    // angles to the line is a plain change of y.
    if (g->Parallele) {
        double px[2] = {g->X1, g->X2}, py[2] = {g->Y1, g->Y2};
        TransformPunkte(px, py, 2, 0, 0, alpha, 1);
        py[0] -= 0.1 / z.sy;
        py[1] -= 0.1 / z.sy;
        TransformPunkte(px, py, 2, 0, 0, -alpha, 1);
        stift(1);
        rec(" 38 %d %s %d\n", 2, "0.1 0.1", 0);
        ZavLinie(px[0], py[0], px[1], py[1]);
    }
}

// ---- Arrows and loads --------------------------------------------------------------------------

void ZavPfeil(double x, double y, double winkel, double L, double H, double W, int art) {
    // The tip stands at (x, y) and the arrow points along `winkel`, given in radians. L is the
    // whole length including the head, H the head's length and W its full width.
    ZavGruppeAnfang();
    double xs[5] = {0, -H, -H, -L, -H}, ys[5] = {0, -W / 2, W / 2, 0, 0};
    pfeilPunkte(xs, ys, 5, x, y, winkel);
    pfeilZeichnen(xs, ys, art);
    ZavGruppeEnde();
}

void ZavPfeilBeschriftung(double x, double y, double a, double L, double H, double W, int art, double textHoehe,
                          const char* text) {
    // An angle that is not a number (or infinite) has no direction: nothing is drawn. A negative
    // angle is brought into [0, 2pi) in one step, so that a huge one cannot stall the program.
    if (!std::isfinite(a)) return;
    ZavGruppeAnfang();
    if (a < 0) {
        a = std::fmod(a, 2 * kPi);
        if (a < 0) a += 2 * kPi;
    }
    // The sixth point is the text anchor, one head width beyond the tail, and is turned and
    // shifted together with the arrow.
    double xs[6] = {0, -H, -H, -L, -H, -L - W}, ys[6] = {0, -W / 2, W / 2, 0, 0, 0};
    pfeilPunkte(xs, ys, 6, x, y, a);
    pfeilZeichnen(xs, ys, art);
    texthoehe(textHoehe);
    rec(" 8 %d\n", 6);
    ZavSetTextWinkel(0);
    // The text attachment follows the quarter the arrow points into, each centred on an axis.
    // Angles of 7/4 pi and more match no branch and keep the first setting, which is right for
    // directions just below a full turn. A downward arrow of -pi/2 has become 3/2 pi here and gets
    // index 0 and kind 4.
    int index = 4, kind = 1;
    if (a < kPi / 4) {
        index = 4, kind = 1;
    } else if (a < 3 * kPi / 4) {
        index = 2, kind = 4;
    } else if (a < 5 * kPi / 4) {
        index = 4, kind = 3;
    } else if (a < 7 * kPi / 4) {
        index = 0, kind = 4;
    }
    ZavTextRichtungF(xs[5], ys[5], index, kind, "%s", text ? text : "");
    ZavGruppeEnde();
}

void ZavBogenPfeil(double x, double y, double r, double a1, double a2, double H, double W, int art, double textHoehe,
                   const char* text) {
    ZavGruppeAnfang();
    // ZavBogen takes the diameter and, in degrees, the start and the sweep, whereas the two angles
    // of this function are in radians.
    ZavBogen(x, y, 2 * std::fabs(r), a1 * 180 / kPi, (a2 - a1) * 180 / kPi);
    const double ex = x + r * std::cos(a2), ey = y + r * std::sin(a2);
    // The tangent at the arc's end, counter-clockwise. The arrow's tip is put H further along it,
    // so its tail meets the arc: for a2 = 0 the arc ends at (x + r, y) and the tip lies H above
    // that point.
    const double b = a2 + kPi / 2;
    // The arrow is all head; its label stands beyond the head's tail, at the arc's end.
    ZavPfeilBeschriftung(ex + H * std::cos(b), ey + H * std::sin(b), b, H, H, W, art, textHoehe, text);
    ZavGruppeEnde();
}

namespace {
void lastPfeil(double x, double y, double s, const char* text, bool vertikal) {
    ZavGruppeAnfang();
    // Where y runs the other way the sign of the length is turned. The head length is derived from
    // it afterwards and so keeps the same direction: for s = 2 the head is 0.3 long and 0.3 wide,
    // and the text stands 0.45 beyond the tail.
    if (ZavGrafik().yRichtung == 2) s = -s;
    const double d = 0.15 * s;
    stift(2);
    durchgezogen();
    ZavSetFuellmuster(55);
    const auto beschriftung = [] {
        texthoehe(0.22);
        rec(" 8 %d\n", 6);
    };
    if (vertikal) {
        ZavLinie(x, y + d, x, y + s);
        dreieckGefuellt(x, y, x + d / 2, y + d, x - d / 2, y + d);
        beschriftung();
        ZavTextRichtungF(x, y + s + 1.5 * d, 4, 4, "%s", text ? text : "");
    } else {
        ZavLinie(x + d, y, x + s, y);
        dreieckGefuellt(x, y, x + d, y + d / 2, x + d, y - d / 2);
        beschriftung();
        ZavTextRichtungF(x + s + 1.5 * d, y, 2, 4, "%s", text ? text : "");
    }
    ZavGruppeEnde();
}
}  // namespace

void ZavLastPfeilVertikal(double x, double y, double laenge, const char* text) { lastPfeil(x, y, laenge, text, true); }
void ZavLastPfeilHorizontal(double x, double y, double laenge, const char* text) {
    lastPfeil(x, y, laenge, text, false);
}

void ZavStreckenlast(double x1, double y1, double x2, double y2, double hoehe, double textHoehe, const char* text) {
    // The arrows are spread along x, so a load line without extent in x is not drawn.
    if (std::fabs(x2 - x1) < 1e-5) return;
    const double smax = ZavGrafik().smax;
    if (!(smax > 0)) return;
    // The number of gaps for arrows about 0.2 apart on paper. For a length of 3 at a scale of 0.5
    // that is 3 / 0.4 = 7.5, cut to 7 gaps and thus 8 arrows. At least 2 gaps are used, also when
    // x2 lies left of x1 and the quotient is negative.
    int n = static_cast<int>((x2 - x1) / (0.2 / smax) + 0.0001);
    n = std::max(n, 2);
    ZavGruppeAnfang();
    stift(2);
    durchgezogen();
    ZavSetFuellmuster(55);
    texthoehe(textHoehe);
    rec(" 8 %d\n", 6);
    // The tips stand on the load line and the tails `hoehe` above it. The label stays empty, since
    // the one text of the load is written later, over the arrows.
    for (int i = 0; i <= n; ++i)
        ZavPfeilBeschriftung(x1 + i * (x2 - x1) / n, y1 + i * (y2 - y1) / n, -kPi / 2, hoehe, 0.15 * hoehe,
                             0.15 * hoehe, 2, textHoehe, "");
    ZavLinie(x1, y1, x2, y2);
    ZavLinie(x1, y1 + hoehe, x2, y2 + hoehe);
    ZavSetFuellmuster(0);
    // The load's text stands on a blank box in the middle of the band, over the arrows: 1.3 text
    // heights high, three quarters of a text height a character wide.
    const double cx = (x1 + x2) / 2, cy = (y1 + y2 + hoehe) / 2;
    const double kh = 1.3 * textHoehe / smax, kb = laenge(text) * textHoehe / smax * 0.75;
    ZavRechteckGefuellt(cx - kb / 2, cy - kh / 2, cx + kb / 2, cy + kh / 2);
    ZavSetTextWinkel(0);
    ZavTextRichtung(cx, cy, text ? text : "");
    ZavGruppeEnde();
}

void ZavDoppelpfeil(double x1, double y1, double x2, double y2, const char* text1, const char* text2) {
    const ZavGrafikZustand& z = ZavGrafik();
    if (!(z.smax > 0) || !(z.sy > 0)) return;
    ZavGruppeAnfang();
    breite(0.017);
    const double a = WinkelStrecke(x1, y1, x2, y2);
    const double c = std::cos(a), s = std::sin(a);
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    const bool ohneText1 = laenge(text1) == 0;
    // The line leaves a gap for a text set on it: a quarter of the text height (0.25 cm) a
    // character on either side of the middle.
    const double g = ohneText1 ? laenge(text2) * 0.25 / z.smax * 0.25 : 0;
    ZavLinie(x1, y1, mx - g * c, my - g * s);
    ZavLinie(mx + g * c, my + g * s, x2, y2);
    const double k = 0.35 / z.smax;
    // Two strokes at each end, 18 degrees to either side of the line and 0.35 long on paper, form
    // the open heads.
    for (double d : {kPi / 10, -kPi / 10}) {
        ZavLinie(x1 + k * std::cos(a + d), y1 + k * std::sin(a + d), x1, y1);
        ZavLinie(x2 - k * std::cos(a + d), y2 - k * std::sin(a + d), x2, y2);
    }
    ZavSetTextWinkel(a);
    texthoehe(0.25);
    const double o = 0.2 / z.sy;
    // A single text sits in the gap of the line. With two texts the line is continuous and they
    // stand 0.2 to its left and right, turned with it.
    if (ohneText1) {
        ZavTextRichtung(mx, my, text2 ? text2 : "");
    } else {
        ZavTextRichtung(mx - o * s, my + o * c, text1);
        ZavTextRichtung(mx + o * s, my - o * c, text2 ? text2 : "");
    }
    ZavGruppeEnde();
}

void ZavSchnittlinie(double x1, double y1, double x2, double y2, double d, const char* text1, const char* text2) {
    const ZavGrafikZustand& z = ZavGrafik();
    if (!(z.smax > 0) || !(z.sx > 0) || !(z.sy > 0)) return;
    ZavGruppeAnfang();
    breite(0.025);
    rec(" 38 %d %s %d\n", 4, "0.2 0.07 0.008 0.07", 0);
    const double al = WinkelStrecke(x1, y1, x2, y2);
    const double c = std::cos(al), s = std::sin(al);
    // Both ends are bent off at right angles by 2 * d on paper; the sign of d chooses the side.
    // For d = 0.5 on a horizontal line they reach 1 to the left of its direction.
    const double ox = 2 * d * -s / z.sx, oy = 2 * d * c / z.sy;
    const double q1x = x1 + ox, q1y = y1 + oy, q2x = x2 + ox, q2y = y2 + oy;
    ZavLinie(q1x, q1y, x1, y1);
    ZavLinie(x1, y1, x2, y2);
    ZavLinie(x2, y2, q2x, q2y);
    double a = 0.26 / z.smax;
    // The sign makes the two corners of each head lie back towards the section line, so the tips
    // at the bent ends point away from it on either side. The corners are 30 degrees off the axis,
    // which gives equilateral heads.
    if (d > 0) a = -a;
    ZavSetFuellmuster(64);
    durchgezogen();
    dreieckGefuellt(q1x, q1y, q1x + a * std::cos(al + kPi / 6 + kPi / 2), q1y + a * std::sin(al + kPi / 6 + kPi / 2),
                    q1x + a * std::cos(al - kPi / 6 + kPi / 2), q1y + a * std::sin(al - kPi / 6 + kPi / 2));
    dreieckGefuellt(q2x, q2y, q2x - a * std::cos(al + kPi / 6 - kPi / 2), q2y - a * std::sin(al + kPi / 6 - kPi / 2),
                    q2x - a * std::cos(al - kPi / 6 - kPi / 2), q2y - a * std::sin(al - kPi / 6 - kPi / 2));
    ZavSetTextWinkel(al + kPi / 2);
    texthoehe(0.25);
    rec(" 8 %d\n", 6);
    const auto buchstabe = [&](double qx, double qy, const char* t) {
        // Longer texts are moved further out from the tip, by the number of characters plus half a
        // one.
        const double w = (laenge(t) + 0.5) * 0.25 / z.sx * 10.0 / 27.0;
        if (d >= 0)
            ZavTextRichtung(qx + w * -s, qy + w * c, t ? t : "");
        else
            ZavTextRichtung(qx + w * s, qy - w * c, t ? t : "");
    };
    buchstabe(q1x, q1y, text1);
    buchstabe(q2x, q2y, text2);
    ZavGruppeEnde();
}

// ---- Support, reinforcement and hatch symbols -----------------------------------------------

void ZavAuflagerSymbol(double x, double y, double winkel, int muster, int kreis, int linie, double groesse) {
    const ZavGrafikZustand& z = ZavGrafik();
    if (!(z.sx > 0) || !(z.sy > 0)) return;
    ZavGruppeAnfang();
    // The signs follow the axis directions of the block, so the symbol keeps its shape and hangs
    // on the same side when an axis is reversed.
    const double sx = z.xRichtung == 1 ? 1 : -1, sy = z.yRichtung == 0 ? 1 : -1;
    const double a = 0.08 * groesse * sx / z.sx, b = 0.15 * groesse * sy / z.sy, c = 0.04 * groesse * sy / z.sy;
    // The apex is the support point and the triangle hangs below it; the last two points form the
    // optional line a little under the triangle. The angle is in degrees and is negated for the
    // turn.
    double xs[5] = {0, a, -a, a, -a}, ys[5] = {0, -b, -b, -b - c, -b - c};
    RuecktransformPunkte(xs, ys, 5, x, y, -winkel * kPi / 180, 1);
    ZavSetFuellmuster(muster);
    ZavPolygonGefuellt(3, xs, ys);
    breite(0.015 * groesse);
    ZavPolygon(3, xs, ys);
    if (linie) ZavLinie(xs[3], ys[3], xs[4], ys[4]);
    if (kreis) {
        ZavSetFuellmuster(0);
        ZavBogen(x, y, 0.065 * groesse / z.sx, 0, 360);
        ZavKreis(x, y, 0.065 * groesse / z.sx);
    }
    ZavGruppeEnde();
}

void ZavSchraffurSymbol(double x, double y, double winkel, double groesse) {
    const ZavGrafikZustand& z = ZavGrafik();
    if (!(z.sx > 0) || !(z.sy > 0)) return;
    ZavGruppeAnfang();
    const double a = 0.15 * groesse / z.sx, b = 0.1 * groesse / z.sy;
    double xs[3] = {a, -a, -a}, ys[3] = {0, b, 0};  // P1, P3, P4
    RuecktransformPunkte(xs, ys, 3, x, y, -winkel * kPi / 180, 1);
    breite(0.015 * groesse);
    ZavLinie(xs[0], ys[0], xs[2], ys[2]);
    stift(1);
    const double dx = (xs[0] - xs[2]) / 6, dy = (ys[0] - ys[2]) / 6;
    // Each stroke goes from k sixths of the base to k - 1 sixths of the parallel line through P4,
    // so all six are parallel and lean back by one step. For size 1 the band is 0.3 by 0.1 on
    // paper with strokes 0.05 apart.
    for (int k = 1; k <= 6; ++k) ZavLinie(xs[2] + k * dx, ys[2] + k * dy, xs[1] + (k - 1) * dx, ys[1] + (k - 1) * dy);
    ZavGruppeEnde();
}

void ZavBewehrungsangabe(double x1, double y1, double x2, double y2, double g, int gueteIndex, int durchmesserIndex,
                         double abstand, double flaeche, double wert1, double wert2, int nummer) {
    static const int kDurchmesser[12] = {6, 8, 12, 14, 16, 18, 20, 22, 25, 28, 0, 0};
    static const char* const kGuete[3] = {"BSt 220/340", "BSt 420S", "BSt 500S"};
    const ZavGrafikZustand& z = ZavGrafik();
    // The length is tested in drawing coordinates, not on paper: below 5 nothing is drawn.
    if (std::hypot(x2 - x1, y2 - y1) < 5.0 || !(z.sx > 0) || !(z.sy > 0)) return;
    ZavGruppeAnfang();
    stift(1);
    durchgezogen();
    const double al = WinkelStrecke(x1, y1, x2, y2);
    const double c = std::cos(al), s = std::sin(al);
    // t cm along the line and t cm on its normal (left of the direction).
    const auto langs = [&](double t, double& dx, double& dy) {
        dx = t * c / z.sx;
        dy = t * s / z.sy;
    };
    double dx, dy;
    langs(g, dx, dy);
    ZavLinie(x1 - dx, y1 - dy, x2 + dx, y2 + dy);
    const double nx = -s / z.sx, ny = c / z.sy;  // normal per cm
    const double kx = std::cos(al + kPi / 4) / z.sx, ky = std::sin(al + kPi / 4) / z.sy;
    // Both ends get the same marks: a line at right angles, reaching 6 g to one side and 4.4 g to
    // the other, and a short stroke at 45 degrees through the end point.
    for (const auto& p : {std::pair{x1, y1}, std::pair{x2, y2}}) {
        ZavLinie(p.first + 6 * g * nx, p.second + 6 * g * ny, p.first - 4.4 * g * nx, p.second - 4.4 * g * ny);
        ZavLinie(p.first - 0.8485 * g * kx, p.second - 0.8485 * g * ky, p.first + 0.8485 * g * kx,
                 p.second + 0.8485 * g * ky);
    }
    ZavSetTextWinkel(al);
    texthoehe(2.1 * g);
    rec(" 8 %d\n", 6);
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    // Text offsets on the normal, both components divided by the y scale.
    const double tx = -s / z.sy, ty = c / z.sy;
    char text[128];
    std::snprintf(text, sizeof text, "%5.2f cm²", flaeche);
    ZavTextRichtung(mx + 1.6 * g * tx, my + 1.6 * g * ty, text);
    const double t2x = mx + 4.8 * g * tx, t2y = my + 4.8 * g * ty;
    // An index outside the table gives the diameter 0, the same as its two last entries. The grade
    // below falls back to an empty name in the same way.
    const int dm = (durchmesserIndex >= 0 && durchmesserIndex < 12) ? kDurchmesser[durchmesserIndex] : 0;
    // The doubled percent signs come out as single ones, so the record holds the literal
    // "%FONT%\DURCHM.OCM". The position is multiplied by the scales because this record is written
    // directly and not through a drawing function.
    rec(" 27 %.1f %.1f %%FONT%%\\%s\n", t2x * z.sx - 8.48 * g, t2y * z.sy + 1.3 * g, "DURCHM.OCM");
    // The sign itself in the room the text's leading blanks leave (the text is centred on T2, so
    // the blanks end 2 character widths of about 0.56 text heights before T2), drawn where the
    // installation lacks its symbol file.
    const double th = 2.1 * g;
    ZavDurchmesserZeichen(t2x - 1.45 * th * c / z.sx, t2y - 1.45 * th * s / z.sy, th);
    std::snprintf(text, sizeof text, "   %d/%4.1f", dm, abstand);
    ZavTextRichtung(t2x, t2y, text);
    texthoehe(1.8 * g);
    // `wert1` is shown a hundredfold, so 0.15 is written as "C=15cm".
    std::snprintf(text, sizeof text, "C=%.0fcm V=%.0f", wert1 * 100, wert2);
    ZavTextRichtung(mx - 1.6 * g * tx, my - 1.6 * g * ty, text);
    const char* name = (gueteIndex >= 0 && gueteIndex < 3) ? kGuete[gueteIndex] : "";
    if (nummer >= 1)
        std::snprintf(text, sizeof text, "%s Nr. %i", name, nummer);
    else
        std::snprintf(text, sizeof text, "%s", name);
    ZavTextRichtung(mx - 4 * g * tx, my - 4 * g * ty, text);
    ZavGruppeEnde();
}

namespace {
// Takes both x values before both y values, unlike ZavRechteckGefuellt, which takes corner by
// corner.
void rechteckFlaeche(double x0, double x1, double y0, double y1) {
    double xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
    ZavPolygonGefuellt(4, xs, ys);
}

void sechseck(double x, double y, double a, double b) {
    double xs[6] = {x + a, x, x - a, x - a, x, x + a}, ys[6] = {y - b, y - 2 * b, y - b, y + b, y + 2 * b, y + b};
    ZavPolygonGefuellt(6, xs, ys);
}
}  // namespace

// Draws one of eight symbols of size `w` at (x, y). `laenge` counts only for the kinds 4 and 5. An
// unknown kind writes an empty group and the line width, nothing else.
void ZavSymbolArt(int /*frei*/, int art, double w, double x, double y, double laenge) {
    const ZavGrafikZustand& z = ZavGrafik();
    ZavGruppeAnfang();
    breite(0.02);
    const double D = w / 2;
    const bool unten = z.yRichtung == 2;
    // Pattern record and, with a plot file, line type 0, pen 1 and the plot filling.
    const auto muster = [&](int m, int plotFuellung) {
        ZavSetFuellmuster(m);
        if (z.plot) {
            PlotDateiSetLinienart(0);
            PlotDateiSetStift(1);
            PlotDateiSetFuellung(plotFuellung);
        }
    };
    const auto achslinie = [&] {
        breite(0.015);
        rec(" 38 %d %s %d\n", 4, "0.28 0.05 0.04 0.05", 0);
        if (z.plot) PlotDateiSetLinienart(2);
    };
    // Three strips of w/4, w/2 and w/4 fill the height w around y. The two outer patterns change
    // places when y runs downwards, so the shading looks the same on paper.
    const auto baender = [&](double bx0, double bx1) {
        muster(unten ? 1 : 19, unten ? 4 : 1);
        rechteckFlaeche(bx0, bx1, y - D, y - D + w / 4);
        muster(11, 3);
        rechteckFlaeche(bx0, bx1, y - D + w / 4, y - D + 3 * w / 4);
        muster(unten ? 19 : 1, unten ? 1 : 4);
        rechteckFlaeche(bx0, bx1, y - D + 3 * w / 4, y + D);
    };
    const auto kreuz = [&] {
        breite(0.015);
        durchgezogen();
        ZavLinie(x - 0.8 * w, y, x + 0.8 * w, y);
        ZavLinie(x, y - 0.8 * w, x, y + 0.8 * w);
    };
    const double sy = unten ? -1 : 1;
    switch (art) {
    case 0:
        // The fixed 4 is the plate's thickness in drawing coordinates and does not grow with `w`.
        muster(1, 4);
        rechteckFlaeche(x - 4, x, y - D - 4, y + D + 4);
        baender(x - D - 4, x - 4);
        achslinie();
        ZavLinie(x - D - 4 - w, y, x - 4 + w, y);
        break;
    case 1:
        muster(1, 4);
        rechteckFlaeche(x, x + 4, y - D - 4, y + D + 4);
        baender(x + 4, x + 4 + D);
        muster(20, 3);
        rechteckFlaeche(x + 4 + D, x + 9 + D, y - D + 0.16 * w, y + D - 0.16 * w);
        achslinie();
        ZavLinie(x + 4 - w, y, x + 4 + D + w, y);
        break;
    case 2:
    case 3:
        muster(43, 3);
        sechseck(x, y, 0.433 * w, w / 4);
        // The half-size hexagon of kind 3 is filled after the large one and has to stay in this
        // order, or the large one would cover it.
        if (art == 3) {
            muster(1, 4);
            sechseck(x, y, 0.216 * w, w / 8);
        }
        kreuz();
        break;
    case 4:
    case 5: {
        if (z.plot) {
            PlotDateiSetStift(3);
            PlotDateiSetLinienart(0);
        }
        const double E = x + D + laenge;
        breite(0.035);
        durchgezogen();
        ZavLinie(x - D, y, E, y);
        ZavLinie(x - w / 4, y - w / 4, x - w / 4, y + w / 4);
        ZavLinie(E - w / 4, y - w / 4, E - w / 4, y + w / 4);
        // Kind 4 has a hook at its far end, kind 5 ends straight. The factor sy turns the hook so
        // that it points the same way on paper in both y directions.
        if (art == 4) {
            ZavLinie(E - w / 4, y + sy * w / 4, E, y + sy * w / 2);
            ZavLinie(E, y + sy * w / 2, E + 0.12 * w, y + sy * 0.38 * w);
        }
        break;
    }
    case 6:
    case 7:
        if (z.plot) {
            PlotDateiSetStift(3);
            PlotDateiSetLinienart(0);
        }
        breite(0.035);
        durchgezogen();
        ZavLinie(x, y - 0.6 * w, x, y + 0.6 * w);
        ZavLinie(x - 0.6 * w, y, x + 0.6 * w, y);
        ZavSetFuellmuster(64);
        if (z.plot) PlotDateiSetFuellung(0);
        ZavKreis(x, y, 0.2 * w);
        if (art == 6) {
            ZavLinie(x, y, x + 0.426 * w, y + sy * 0.426 * w);
            ZavLinie(x + 0.426 * w, y + sy * 0.426 * w, x + 0.546 * w, y + sy * 0.246 * w);
        }
        break;
    default:
        break;
    }
    ZavGruppeEnde();
}

void ZavSchraffurBand(double x1, double y1, double x2, double y2, double d, int art) {
    // A band without width would walk the hatch without advancing.
    if (!(d > 0)) return;
    const ZavGrafikZustand& z = ZavGrafik();
    const double al = WinkelStrecke(x1, y1, x2, y2);
    // The factor 1.41 stands for the root of 2: at 45 degrees a stroke of this length crosses a
    // band of width d. For a horizontal line, d = 1 and kind 3, the band's edge is offset by (0,
    // 1) and a stroke runs by about (-1, 1).
    const double sa = std::sin(al), ca = std::cos(al), k = 1.41 * d;
    double ox = 0, oy = 0, hx = 0, hy = 0;
    switch (art) {
    case 0:
        ox = -d * sa, oy = -d * ca, hx = k * std::sin(al - kPi / 4), hy = -k * std::cos(al - kPi / 4);
        break;
    case 1:
        ox = d * sa, oy = d * ca, hx = k * std::sin(al - kPi / 4), hy = k * std::cos(al - kPi / 4);
        break;
    case 2:
        ox = d * sa, oy = -d * ca, hx = k * std::sin(al + kPi / 4), hy = k * std::cos(al + kPi / 4);
        break;
    case 3:
        ox = -d * sa, oy = d * ca, hx = k * std::sin(al - kPi / 4), hy = k * std::cos(al - kPi / 4);
        break;
    default:
        break;
    }
    ZavGruppeAnfang();
    breite(0);
    rec(" 38 %d %s %d\n", 2, "0.01 0.55", 0);
    ZavSetFuellmuster(45);
    const double xa = std::min(x1, x2), xb = std::max(x1, x2);
    double ya = std::min(y1, y2), yb = std::max(y1, y2);
    if (z.yRichtung == 2) std::swap(ya, yb);
    double xs[4] = {xa, xb, xb + ox, xa + ox}, ys[4] = {ya, yb, yb + oy, ya + oy};
    if (z.plot && (std::fabs(ox) > 0 || std::fabs(oy) > 0)) {
        PlotDateiSetLinienart(0);
        PlotDateiSetStift(0);
        double pya = ya, pyb = yb, pyo = yb + oy;
        // The plot file has its own y direction: with y running downwards the coordinates are
        // mirrored about the window before the strokes are computed.
        if (z.yRichtung == 2) {
            pya = z.spiegelSumme - pya;
            pyb = z.spiegelSumme - pyb;
            pyo = z.spiegelSumme - pyo;
        }
        const double bx0 = std::min(xa, xb + ox), bx1 = std::max(xa, xb + ox);
        const double by0 = std::min(pya, pyo), by1 = std::max(pya, pyo);
        double px = bx0, py = by0;
        if (px <= xb && py <= pyb) {
            // A copy of the entity and point numbers is counted on. Each stroke uses one entity
            // and two points, and the line refers to its second point before that is defined by
            // the next record. The final numbers have to be stored after the loop, or the next
            // entity would use the same ones again.
            ZavGrafikZustand g = ZavGrafik();
            int entitaet = g.entitaet, punkt = g.punkt;
            do {
                // A stroke is written only when it starts inside the band's bounding box and does
                // not reach past its upper limits; the walk goes on either way.
                if (px >= bx0 && px <= bx1 && py >= by0 && py <= by1 && px + hx < bx1 && py + hy < by1) {
                    plotRec("-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", entitaet, punkt, px, py, punkt + 1, 0, 0);
                    plotRec("-point @%d %lf %lf\n", punkt + 1, px + hx, py + hy);
                    entitaet += 1;
                    punkt += 2;
                }
                // The walk advances along the line by the band's width: for a horizontal line the
                // offset is (0, d), so x grows by d and y stays.
                const double nx = px + std::fabs(oy), ny = py + std::fabs(ox);
                // Coordinates so large that the step is lost in them would walk on the spot.
                if (nx == px && ny == py) break;
                px = nx;
                py = ny;
            } while (px <= xb && py <= pyb);
            ZavPlotZaehlerSetzen(entitaet, punkt);
        }
    }
    // The strokes already stand in the plot file, so the filled band goes to the list only. The
    // stream has to be saved before it is switched off, in order to be put back afterwards.
    std::FILE* plot = z.plot;
    ZavPlotDateiUmschalten(nullptr);
    ZavPolygonGefuellt(4, xs, ys);
    ZavPlotDateiUmschalten(plot);
    ZavGruppeEnde();
}

// ---- Bold text, shelf labels, dimension chains -----------------------------------------------

void ZavTextFett(double x, double y, const char* text) {
    const ZavGrafikZustand& z = ZavGrafik();
    if (!(z.sx > 0) || !(z.sy > 0)) return;
    text = text ? text : "";
    // The group makes the four texts one object in the plot. It is opened after the scale test, so
    // an early return leaves no group open.
    plotRec("%s", "-opengroup\n");
    // The text is written four times, shifted by 0.01 on paper in x, y and both, which thickens
    // its strokes.
    const double dx = 0.01 / z.sx, dy = 0.01 / z.sy;
    ZavText(x, y, text);
    ZavText(x + dx, y, text);
    ZavText(x, y + dy, text);
    ZavText(x + dx, y + dy, text);
    plotRec("%s", "-closegroup\n");
}

namespace {
// Cuts the trailing blanks in the caller's buffer and returns the remaining length, by which the
// labels size their shelf.
int ohneEndBlanks(char* text) {
    int n = laenge(text);
    while (n > 0 && text[n - 1] == ' ') text[--n] = 0;
    return n;
}

void fahne(double x0, double y0, double x1, double y1, double h, char* text) {
    const ZavGrafikZustand& z = ZavGrafik();
    if (!(z.sy > 0)) return;
    ZavGruppeAnfang();
    stift(1);
    durchgezogen();
    const int n = ohneEndBlanks(text);
    // The shelf allows one text height per character plus one more: 9 characters of height 0.25 at
    // a scale of 0.5 give a length of 5.
    const double t = x1 + h * (n + 1) / z.sy;
    if (z.plot) {
        PlotDateiSetLinienart(0);
        PlotDateiSetStift(0);
        PlotDateiSetFuellung(5);
        PlotDateiSetSchrift(4);
    }
    // The leader goes to the nearer end of the shelf, judged by squared distances. From x0 = 10 to
    // a shelf from 2 to 7 it compares 64 with 9 and ends at 7, and the text is then attached from
    // that end.
    const bool fern = (x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0) > (t - x0) * (t - x0) + (y1 - y0) * (y1 - y0);
    ZavLinie(x0, y0, fern ? t : x1, y1);
    ZavLinie(x1, y1, t, y1);
    const double ty = z.yUmgekehrt ? y1 - 0.2 * h / z.sy : y1 + 0.2 * h / z.sy;
    if (fern)
        ZavTextRichtungF(t - 0.6 * h / z.sy, ty, 2, 1, "%s", text);
    else
        ZavTextRichtungF(x1 + 0.6 * h / z.sy, ty, 2, 3, "%s", text);
    ZavGruppeEnde();
}
}  // namespace

void ZavFahnentext(double x0, double y0, double x1, double y1, double h, char* text) {
    // The text is trimmed in place, so it must be a writable buffer and not a string literal.
    if (!text) return;
    fahne(x0, y0, x1, y1, h, text);
}

void ZavFahnentextF(double x0, double y0, double x1, double y1, double h, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    std::string text = vformat(format, ap);
    va_end(ap);
    fahne(x0, y0, x1, y1, h, text.data());
}

void ZavFahnentextMarke(double x0, double y0, double x1, double y1, int marke, double h, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    std::string text = vformat(format, ap);
    va_end(ap);
    const ZavGrafikZustand& z = ZavGrafik();
    if (!(z.sy > 0)) return;
    ZavGruppeAnfang();
    stift(1);
    durchgezogen();
    // Trimming writes zeros into the string but leaves its size unchanged. The text is therefore
    // passed on by c_str(), which ends at the first zero.
    const int n = ohneEndBlanks(text.data());
    texthoehe(h);
    const double o = x1 + 0.82 * h * (n + 2) / z.sy;
    const bool fern = (x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0) > (o - x0) * (o - x0) + (y1 - y0) * (y1 - y0);
    ZavLinie(x0, y0, fern ? o : x1, y1);
    ZavLinie(x1, y1, o, y1);
    const double A = z.yUmgekehrt ? -1 : 1;
    const double ty = y1 + A * 0.2 * h / z.sy;
    ZavTextRichtungF(x1 + 0.1 * h / z.sy, ty, 2, 3, "%s", text.c_str());
    ZavSetFuellmuster(1);
    if (z.plot) PlotDateiSetFuellung(0);
    // Only mark 0 draws something: a filled right triangle behind the text, as wide and as high as
    // the text height, which is then outlined with pen 2.
    if (marke == 0) {
        const double H = x1 + 0.96 * h * n / z.sy;
        double xs[3] = {H, H + h / z.sy, H}, ys[3] = {ty, ty, ty + A * h / z.sy};
        ZavPolygonGefuellt(3, xs, ys);
        stift(2);
        ZavLinie(xs[0], ys[0], xs[1], ys[1]);
        ZavLinie(xs[1], ys[1], xs[2], ys[2]);
        ZavLinie(xs[2], ys[2], xs[0], ys[0]);
    }
    ZavGruppeEnde();
}

int ZavMasspunktAnhaengen(PtrArray* punkte, double x, double y) {
    if (!punkte) return 0;
    // The points come from malloc because the dimension chains release them with free. On success
    // the array owns the point; if it cannot be inserted it is released here and 0 is returned.
    auto* p = static_cast<PUNKT2D*>(std::malloc(sizeof(PUNKT2D)));
    if (!p) return 0;
    p->x = x;
    p->y = y;
    if (!InsertPtrArrayItem(punkte, GetPtrArrayCount(punkte), p)) {
        std::free(p);
        return 0;
    }
    return 1;
}

namespace {
// Chooses the dimension writer by unit text. Only "cm" uses both `b` and `c`, "mm" uses `c` alone,
// and a null or other unit uses neither.
double masszahl(const char* einheit, double x1, double y1, double x2, double y2, double a, double b, int c) {
    if (einheit && std::strcmp(einheit, "cm") == 0) return ZavMassZahlEinheit(x1, y1, x2, y2, a, b, c);
    if (einheit && std::strcmp(einheit, "mm") == 0) return ZavMassZahlZehntel(x1, y1, x2, y2, a, c);
    return ZavMassZahl(x1, y1, x2, y2, a);
}

// Releases every point and the item block.
void punkteFreigeben(PtrArray* punkte) {
    // The points go first, because the item block that holds their addresses is released by the
    // call after the loop.
    for (int i = 0; i < GetPtrArrayCount(punkte); ++i) std::free(GetPtrArrayItem(punkte, i));
    FreePtrArray(punkte);
}
}  // namespace

double ZavMassketteGerichtet(PtrArray* punkte, const char* einheit, double xRef, double yRef, double winkel, double a,
                             double b, int c) {
    // With fewer than two points nothing is drawn and nothing is released, so the caller still
    // owns the array's contents. In the other case the function uses them up, and the array must
    // not be read for points afterwards.
    if (!punkte || GetPtrArrayCount(punkte) < 2) return 0;
    double rx = xRef, ry = yRef;
    TransformPunkte(&rx, &ry, 1, 0, 0, winkel, 1);
    const int n = GetPtrArrayCount(punkte);
    for (int i = 0; i < n; ++i) {
        auto* p = static_cast<PUNKT2D*>(GetPtrArrayItem(punkte, i));
        if (!p) continue;
        TransformPunkte(&p->x, &p->y, 1, 0, 0, winkel, 1);
        // In the turned system the chain runs along x, so giving a point the reference's y moves
        // it at right angles onto the chain. For angle 0 and yRef = 5 the points (1, 2) and (4, 3)
        // become (1, 5) and (4, 5). The caller's points are changed.
        p->y = ry;
        RuecktransformPunkte(&p->x, &p->y, 1, 0, 0, winkel, 1);
    }
    // Along x; points of equal x (a chain whose direction is vertical) follow each other by y, so
    // that every dimension runs between neighbours on the chain.
    SortPtrArray(punkte, [](const void* a, const void* b) {
        const int c = VergleichXAuf(a, b);
        return c != 0 ? c : VergleichYAuf(a, b);
    });
    // The largest result of the single dimensions is returned, and never less than 0.
    double ergebnis = 0;
    for (int i = 0; i + 1 < n; ++i) {
        const auto* p = static_cast<const PUNKT2D*>(GetPtrArrayItem(punkte, i));
        const auto* q = static_cast<const PUNKT2D*>(GetPtrArrayItem(punkte, i + 1));
        if (p && q) ergebnis = std::max(ergebnis, masszahl(einheit, p->x, p->y, q->x, q->y, a, b, c));
    }
    punkteFreigeben(punkte);
    return ergebnis;
}

double ZavMassketteAchse(PtrArray* punkte, const char* einheit, int art, double lage, double a, double b, int c) {
    // The kind is checked before it serves as an index into the table of comparisons. As in
    // ZavMassketteGerichtet, a refusal leaves the points with the caller.
    if (!punkte || GetPtrArrayCount(punkte) < 2 || art < 0 || art > 3) return 0;
    static const PtrArrayCompareFn kVergleich[4] = {VergleichXAb, VergleichYAb, VergleichXAuf, VergleichYAuf};
    SortPtrArray(punkte, kVergleich[art]);
    const int n = GetPtrArrayCount(punkte);
    double ergebnis = 0;
    for (int i = 0; i + 1 < n; ++i) {
        auto* p = static_cast<PUNKT2D*>(GetPtrArrayItem(punkte, i));
        auto* q = static_cast<PUNKT2D*>(GetPtrArrayItem(punkte, i + 1));
        if (!p || !q) continue;
        if (art == 0 || art == 2) {
            // Neighbours at the same place give no dimension: for x = 0, 3, 3, 5 only 0 to 3 and 3
            // to 5 are drawn. A point passed over here still gets its place on the chain from the
            // next pair that is drawn.
            if (std::fabs(p->x - q->x) < 1e-5) continue;
            p->y = q->y = lage;
        } else {
            if (std::fabs(p->y - q->y) < 1e-5) continue;
            p->x = q->x = lage;
        }
        ergebnis = std::max(ergebnis, masszahl(einheit, p->x, p->y, q->x, q->y, a, b, c));
    }
    punkteFreigeben(punkte);
    return ergebnis;
}
