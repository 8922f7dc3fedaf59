// List graphics: graphic blocks inside ZAV list files with their drawing state, the plot file for
// the drawing viewer, texts, lines, areas, arcs and circles, dimensions, arrows, level marks and labels.
#include "report/ioliplot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include <numbers>
#include "base/ibauteil.h"
#include "base/igeo2d.h"
#include "base/ingo.h"
#include "base/isort.h"
#include "base/itext.h"
#include "dialog/ipstools.h"
#include "platform/brovgrft.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"
#include "report/ioliwrt.h"
#include "report/zavpara.h"
#include "report/zavtext.h"

namespace {

// Factors from radians to degrees and back, and the angle grid of the round shapes: 32 steps of
// kSchritt16 make a full circle.
constexpr double kGrad = 57.29577951308232;
constexpr double kRad = 0.017453292519943295;
constexpr double kSchritt16 = 0.19634954084936207;  // pi / 16

// What a group start saves and its end restores.
struct GruppenStand {
    // These two are restored at each group end, the four plot settings below only while a plot
    // file is open.
    double textWinkel, rotation;
    int plotStift, plotFuellung, plotLinienart, plotSchrift;
};

// Everything the calls share: the block's settings and the stack of open groups. ZavGrafikReset
// replaces both together, so no group outlives a reset.
struct Zustand {
    ZavGrafikZustand g;
    std::vector<GruppenStand> gruppen;
};

// One state serves the whole program. Two blocks cannot be drawn in turns, because starting the
// second overwrites the scales, directions and dimension memory of the first.
Zustand& Z() {
    static Zustand z;
    return z;
}

ZavGrafikZustand& G() { return Z().g; }

// List records go to the current list stream, plot entities to the plot stream; both through
// the list writer's counted byte output. Texts always travel as "%s" arguments. A record is
// formatted once, into a buffer on the stack when it fits (every record of a drawing but long
// texts and point lists).
__attribute__((format(printf, 2, 3))) void schreibe(std::FILE* f, const char* format, ...) {
    // Without a stream the record is dropped, so callers need no test of their own before writing.
    if (!f) return;
    char puffer[512];
    va_list ap;
    va_start(ap, format);
    // vsnprintf returns the length the whole text needs, without the closing zero. A result of 511
    // still fits the buffer; from 512 on the text is formatted again into a string of the right
    // size.
    const int n = std::vsnprintf(puffer, sizeof puffer, format, ap);
    va_end(ap);
    if (n <= 0) return;
    if (static_cast<size_t>(n) < sizeof puffer) {
        ZavSchreiben(f, std::string_view(puffer, static_cast<size_t>(n)));
        return;
    }
    std::string text(static_cast<size_t>(n) + 1, '\0');
    // The first formatting has used up the argument list, so it must be started afresh for the
    // second.
    va_start(ap, format);
    std::vsnprintf(text.data(), text.size(), format, ap);
    va_end(ap);
    // Drops the closing zero that vsnprintf needed room for; it must not reach the file.
    text.resize(static_cast<size_t>(n));
    ZavSchreiben(f, text);
}

// A number as "%f" prints it, appended at p (room for 330 bytes): std::to_chars with six places
// is exact, as printf is, and needs no locale; snprintf prints what it declines (none fits).
char* festZahl(char* p, double v) {
    // The longest double has 309 digits before the point; with sign, point and six places that is
    // 317 characters, within the 330 bytes.
    const auto r = std::to_chars(p, p + 330, v, std::chars_format::fixed, 6);
    if (r.ec == std::errc{}) return r.ptr;
    return p + std::max(std::snprintf(p, 330, "%f", v), 0);
}

// The line record " 1  x1 y1 x2 y2" (the numbers as "%lf" prints them), written without printf.
void linienSatz(std::FILE* f, double x1, double y1, double x2, double y2) {
    if (!f) return;
    // Room for four numbers of up to 330 bytes with a blank before each, the record's prefix and
    // the newline. Raising the room in festZahl means raising it here too.
    char puffer[4 * 332 + 8];
    char* p = puffer;
    *p++ = ' ';
    *p++ = '1';
    *p++ = ' ';
    for (double v : {x1, y1, x2, y2}) {
        *p++ = ' ';
        p = festZahl(p, v);
    }
    *p++ = '\n';
    ZavSchreiben(f, std::string_view(puffer, static_cast<size_t>(p - puffer)));
}

// Both macros look up the stream at each call, so a switch by ZavSetDatei or
// ZavPlotDateiUmschalten takes effect with the very next record.
#define liste(...) schreibe(G().datei, __VA_ARGS__)
#define plot(...) schreibe(G().plot, __VA_ARGS__)

// The scales double as the mark of an open block. ZavGrafikAnfang sets them to 0 when it refuses a
// scale, and the drawing calls that ask here then return without output or a division by zero.
bool blockOffen() { return G().sx > 0 && G().sy > 0; }

// Expresses a point in axes turned by a, so the point itself turns the opposite way: for a = pi/2,
// (1, 0) becomes (0, -1). The new x is kept aside because y still needs the old one. Calling it
// with -a undoes the turn.
void drehen(double& x, double& y, double a) {
    if (a == 0.0) return;
    const double c = std::cos(a), s = std::sin(a);
    const double xn = x * c + y * s;
    y = y * c - x * s;
    x = xn;
}

void drehen(double& x, double& y) { drehen(x, y, G().rotation); }

// The plot file has its y axis upward. A block whose y axis runs downward is mirrored about the
// middle of its window: with a window from 26 to 0, y = 2 becomes 24.
double plotY(double y) { return G().yRichtung == 2 ? G().spiegelSumme - y : y; }

// Rounds to the nearest whole number and keeps it within a colour byte: 254.6 gives 255, -3 gives
// 0.
int klemmen(double v) {
    const long r = std::lround(v);
    return static_cast<int>(std::clamp<long>(r, 0, 255));
}

// Brightens copies, so the stored colour stays as the caller set it. The format must take exactly
// three integers.
void farbeSchreiben(const int rgb[3], double prozent, const char* format) {
    int r = rgb[0], gr = rgb[1], b = rgb[2];
    if (prozent != 0.0) PSLightenRGB(&r, &gr, &b, static_cast<int>(std::lround(prozent)));
    if (G().farbModus) liste(format, klemmen(r), klemmen(gr), klemmen(b));
}

// The bounding box of the turned window corners; each axis keeps its direction.
void gedrehtesFenster(double& x1, double& y1, double& x2, double& y2, double rot) {
    // All four corners are needed, since after a turn any of them may be the outermost. A window x
    // 0 to 4, y 2 to 0, turned by pi/2, becomes x 0 to 2, y 0 to -4: the y axis still runs
    // downward.
    double xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
    for (int i = 0; i < 4; ++i) drehen(xs[i], ys[i], rot);
    const int xmin = IndexMinMaxD(4, xs, 0), xmax = IndexMinMaxD(4, xs, 1);
    const int ymin = IndexMinMaxD(4, ys, 0), ymax = IndexMinMaxD(4, ys, 1);
    const bool xVor = x1 < x2, yVor = y1 < y2;
    x1 = xVor ? xs[xmin] : xs[xmax];
    x2 = xVor ? xs[xmax] : xs[xmin];
    y1 = yVor ? ys[ymin] : ys[ymax];
    y2 = yVor ? ys[ymax] : ys[ymin];
}

// ---- Plot entities ---------------------------------------------------------------------------

void plotLinie(double x1, double y1, double x2, double y2) {
    // A line defines its start point inline and refers to its end point by number; the point
    // record after it supplies the end. It therefore uses one entity number and two point numbers,
    // and both counters must advance by that much to keep the numbers unique.
    ZavGrafikZustand& g = G();
    if (!g.plot) return;
    plot("-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", g.entitaet, g.punkt, x1, plotY(y1), g.punkt + 1, g.plotStift,
         g.plotLinienart);
    plot("-point @%d %lf %lf\n", g.punkt + 1, x2, plotY(y2));
    g.entitaet += 1;
    g.punkt += 2;
}

// One boundary of an area: n straight edges (kind 0 or 1) from the points given, plot y applied.
void plotRand(int n, const double* xs, const double* ys, int art) {
    ZavGrafikZustand& g = G();
    // Each edge defines its own start point and names the next edge's start as its end. The last
    // one names the first again, which closes the ring: four edges from point 10 run 10-11, 11-12,
    // 12-13, 13-10.
    const int erster = g.punkt;
    for (int i = 0; i < n; ++i) {
        const int naechster = (i == n - 1) ? erster : g.punkt + 1;
        plot(art == 1 ? " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 1 0.0 )\n" : " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 0.0 )\n",
             g.entitaet, g.punkt, xs[i], plotY(ys[i]), naechster, g.plotStift);
        ++g.entitaet;
        ++g.punkt;
    }
}

// The two half-circle edges of a circle around (cx, cy) (turned coordinates).
void plotKreisRand(double cx, double cy, double r) {
    ZavGrafikZustand& g = G();
    const double py = plotY(cy);
    const int erster = g.punkt;
    // The last field of an edge is its radius, 0.0 for a straight one. Two edges between the
    // points above and below the centre make the circle, which is why callers announce 2 edges.
    plot(" 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n", g.entitaet, g.punkt, cx, py + r, g.punkt + 1, g.plotStift, r);
    ++g.entitaet;
    ++g.punkt;
    plot(" 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n", g.entitaet, g.punkt, cx, py - r, erster, g.plotStift, r);
    ++g.entitaet;
    ++g.punkt;
}

// The length field counts one more than the characters. The angle passed in is used only when
// festerWinkel is neither 0 nor 90; those two are written as fixed values.
void plotText(const char* text, int position, double x, double y, double winkel, int festerWinkel) {
    ZavGrafikZustand& g = G();
    if (!g.plot) return;
    const int laenge = static_cast<int>(std::strlen(text)) + 1;
    if (festerWinkel == 0)
        plot("-text / 1 %d %d 2 1 %d %lf %lf 0. 1.2 0. 0.\n", laenge, g.plotSchrift, position, x, plotY(y));
    else if (festerWinkel == 90)
        plot("-text / 1 %d %d 2 1 %d %lf %lf 90. 1.2 0. 0.\n", laenge, g.plotSchrift, position, x, plotY(y));
    else
        plot("-text / 1 %d %d 2 1 %d %lf %lf %lf 1.2 0. 0.\n", laenge, g.plotSchrift, position, x, plotY(y), winkel);
    plot("    «%s»\n", text);
}

// Tells plotText to write the angle it is given.
constexpr int kWinkelFrei = -1;

// Expands a caller's format into at most 255 characters; longer text is cut. A null format gives
// an empty string.
std::string formatieren(const char* format, va_list ap) {
    char buf[256];
    std::vsnprintf(buf, sizeof buf, format ? format : "", ap);
    return buf;
}

// Both angles are in degrees. The list's angle subtracts the block's rotation from the text angle,
// the plot's adds it.
double listenWinkel() { return (G().textWinkel - G().rotation) * kGrad; }
double plotWinkel() { return (G().textWinkel + G().rotation) * kGrad; }

// Record 9 (unturned point) or record 10 (turned point, after a record 14) with an alignment
// code, and the text entity.
void ausgerichtet(double x, double y, const char* text, int code, int position, bool gedreht, int festerWinkel) {
    ZavGrafikZustand& g = G();
    if (!blockOffen()) return;
    // A turned text needs its angle record before the text record. The other branch leaves the
    // point as given, so the block's rotation does not move such a text.
    if (gedreht) {
        drehen(x, y);
        liste(" 14 %lf 0\n", listenWinkel());
        liste(" 10 %lf %lf %lf %lf %d «%s»\n", g.sx * x, g.sy * y, g.sx * x, g.sy * y, code, text);
        plotText(text, position, x, y, plotWinkel(), kWinkelFrei);
    } else {
        liste(" 9 %lf %lf %lf %lf %d «%s»\n", g.sx * x, g.sy * y, g.sx * x, g.sy * y, code, text);
        plotText(text, position, x, y, plotWinkel(), festerWinkel);
    }
}

// Arc angles: a0 and a1 in radians with a0 >= 0 and a1 >= a0.
void bogenWinkel(double start, double winkel, double& a0, double& a1) {
    // A start of -90 with a sweep of 45 becomes 270 to 315 degrees. A negative sweep is not drawn
    // backwards: 0 with -90 becomes 0 to 270.
    a0 = start * kRad;
    a1 = a0 + winkel * kRad;
    while (a0 < 0) a0 += 2 * std::numbers::pi;
    while (a1 < a0) a1 += 2 * std::numbers::pi;
}

// Compares to five places, so a grid angle that misses the end by rounding alone still counts as
// having reached it.
bool gitterEnde(double t, double a1) { return RundeDezimal(t - a1, 5) >= 0; }

int zeichen(const char* text) { return text ? static_cast<int>(std::strlen(text)) : 0; }

}  // namespace

const ZavGrafikZustand& ZavGrafik() { return G(); }

// Forgets the streams without closing them, together with all settings and open groups.
void ZavGrafikReset() { Z() = Zustand{}; }

// ---------------------------------------------------------------------------------------------
// Blocks and state

int ZavGrafikAnfang(std::FILE* file, double x1, double y1, double x2, double y2, double sx, double sy, double rotation,
                    const ZAV_GRAFIKTITEL* titel) {
    ZavGrafikZustand& g = G();
    // The stream is taken over before the scales are checked, so it is the current one even after
    // a refused start.
    g.datei = file;
    // Written as "not greater than zero" so that NaN is refused as well, which a test for "less
    // than or equal" would let through.
    if (!(sx > 0) || !(sy > 0) || !std::isfinite(sx) || !std::isfinite(sy)) {
        g.sx = g.sy = g.smax = 0;
        return 1;
    }
    g.sx = sx;
    g.sy = sy;
    g.smax = std::max(sx, sy);
    g.rotation = rotation;
    g.textWinkel = 0;
    g.massEnden = 0;
    g.massToggle = 0;
    // These limits mean "no dimension yet": no start lies at or beyond 1e300, so the first narrow
    // dimension of a block is not taken as a continuation of an earlier row.
    g.massReiheBis = -1e300;
    g.massReiheAnfang = 1e300;
    // A rotation that rounds to zero at three places leaves the window untouched, so it keeps its
    // exact numbers.
    if (RundeDezimal(std::fabs(rotation), 3) != 0) gedrehtesFenster(x1, y1, x2, y2, rotation);
    g.fensterY1 = y1;
    g.fensterY2 = y2;
    g.spiegelSumme = y1 + y2;
    // Direction codes for the axes: 1 or 3 for x forward or backward, 0 or 2 for y upward or
    // downward. A window from (0, 26) to (15, 0) gives 1 and 2.
    g.xRichtung = x1 < x2 ? 1 : 3;
    g.yRichtung = y1 < y2 ? 0 : 2;
    g.yUmgekehrt = y1 >= y2 ? 1 : 0;
    // With exactly one axis reversed the block is a mirror image and angles run the other way,
    // hence -1. With both reversed it is merely turned by 180 degrees and keeps +1.
    g.vorzeichen = ((x1 >= x2) != (y1 >= y2)) ? -1.0 : 1.0;

    if (!titel) {
        liste("%s", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    } else {
        for (int grp = 0; grp < 2; ++grp) {
            // Six title lines in two groups of three. Each group opens with three flags for the
            // lines that are not empty, and only those lines follow, so flags and lines have to be
            // derived from the same test.
            const char* z[3] = {titel->Zeile[3 * grp], titel->Zeile[3 * grp + 1], titel->Zeile[3 * grp + 2]};
            if (grp == 0)
                liste("#SHOWGRAFIC\n %d %d %d\n", z[0][0] != 0, z[1][0] != 0, z[2][0] != 0);
            else
                liste(" %d %d %d\n", z[0][0] != 0, z[1][0] != 0, z[2][0] != 0);
            for (const char* zeile : z)
                if (zeile[0]) liste(" %.79s\n", zeile);
        }
    }
    liste("%d\n", -1);
    // The window is written as x1 x2 y1 y2, not as two points, and already multiplied by the
    // scales.
    liste("%lf %lf %lf %lf\n", x1 * sx, x2 * sx, y1 * sy, y2 * sy);
    return 0;
}

int ZavGrafikAnfangMassstab(std::FILE* file, double x1, double y1, double x2, double y2, double massstab,
                            double rotation, const ZAV_GRAFIKTITEL* titel) {
    return ZavGrafikAnfang(file, x1, y1, x2, y2, massstab, massstab, rotation, titel);
}

int ZavGrafikAnfangAlt(std::FILE* file, double x1, double y1, double x2, double y2, double sx, double sy) {
    return ZavGrafikAnfang(file, x1, y1, x2, y2, sx, sy, 0.0, nullptr);
}

std::FILE* ZavSetDatei(std::FILE* file) {
    // There is one slot for the former stream. A second call before ZavResetDatei overwrites it,
    // so these calls cannot be nested. Scales and directions of the block stay as they are.
    G().gemerkteDatei = G().datei;
    G().datei = file;
    return file;
}

std::FILE* ZavResetDatei() {
    G().datei = G().gemerkteDatei;
    return G().datei;
}

void ZavSetFuellung(int on) { G().fuellung = on; }

// The number is remembered even while filling is off; the list then gets pattern 0.
void ZavSetFuellmuster(int n) {
    G().fuellmuster = n;
    if (G().fuellung)
        liste(" 20  %d\n", n);
    else
        liste("%s", " 20  0\n");
}

void ZavSetFarbModus(int on) { G().farbModus = on; }
int ZavGetFarbModus() { return G().farbModus; }

// Converts a length on paper into drawing units for each axis: 2 at a scale of 4 gives 0.5.
// Without an open block both results are 0 and the return value is 1. Either pointer may be null.
int ZavMassstabUmrechnen(double laenge, double* wx, double* wy) {
    const bool ok = blockOffen();
    if (wx) *wx = ok ? laenge / G().sx : 0.0;
    if (wy) *wy = ok ? laenge / G().sy : 0.0;
    return ok ? 0 : 1;
}

void ZavSetTextWinkel(double winkel) {
    // The sign turns the angle round in a mirrored block. Angles above a full turn are reduced,
    // negative ones are kept.
    double a = winkel * G().vorzeichen;
    while (a > 2 * std::numbers::pi) a -= 2 * std::numbers::pi;
    G().textWinkel = a;
}

double ZavGetTextWinkel() { return G().textWinkel; }

void ZavSetRotation(double rotation) { G().rotation = rotation; }

// The first number of the record counts the lengths that follow it, so both must be changed
// together: four for kind 3, two for kinds 1, 2 and 4. Other kinds write a count of 0 with a blank
// in place of the lengths.
void ZavSetLinienart(int art) {
    switch (art) {
    case 1:
        liste(" 38 %d %s %d\n", 2, "0.1 0.1", 0);
        break;
    case 2:
        liste(" 38 %d %s %d\n", 2, "0.03 0.05", 0);
        break;
    case 3:
        liste(" 38 %d %s %d\n", 4, "0.28 0.05 0.04 0.05", 0);
        break;
    case 4:
        liste(" 38 %d %s %d\n", 2, "0.01 0.28", 0);
        break;
    default:
        liste(" 38 %d %s %d\n", 0, " ", 0);
        break;
    }
}

namespace {

// Pen (record 50) and fill colour (record 51) work alike: the colour is stored unbrightened and
// written brightened in colour mode.
struct Farbe {
    // Pointers into the shared state, so that one set of functions serves both colours and changes
    // the stored values in place.
    int* rgb;
    double* helligkeit;
    int satz;
};

Farbe stiftFarbe() { return {G().stift, &G().stiftHelligkeit, 50}; }
Farbe fuellFarbe() { return {G().fuellFarbe, &G().fuellHelligkeit, 51}; }

// The colour is stored whatever the mode; farbeSchreiben writes the record only in colour mode.
void farbeRGB(const Farbe& f, int rot, int gruen, int blau) {
    f.rgb[0] = rot;
    f.rgb[1] = gruen;
    f.rgb[2] = blau;
    farbeSchreiben(f.rgb, *f.helligkeit, f.satz == 50 ? "50 %d %d %d\n" : "51 %d %d %d\n");
}

void farbeIndex(const Farbe& f, int farbe) {
    int r = 0, gr = 0, b = 0;
    pxQCR(farbe, &r, &gr, &b);
    farbeRGB(f, r, gr, b);
}

void farbeHelligkeit(const Farbe& f, double prozent) {
    *f.helligkeit = prozent;
    // Starts from the stored, unbrightened colour, so settings do not add up: 20 followed by 30
    // gives 30 percent of brightening.
    farbeSchreiben(f.rgb, prozent, f.satz == 50 ? "50 %d %d %d\n" : "51 %d %d %d\n");
}

}  // namespace

void ZavSetStiftFarbe(int farbe) { farbeIndex(stiftFarbe(), farbe); }
void ZavSetStiftFarbeRGB(int rot, int gruen, int blau) { farbeRGB(stiftFarbe(), rot, gruen, blau); }
void ZavSetStiftHelligkeit(double prozent) { farbeHelligkeit(stiftFarbe(), prozent); }
void ZavSetFuellFarbe(int farbe) { farbeIndex(fuellFarbe(), farbe); }
void ZavSetFuellFarbeRGB(int rot, int gruen, int blau) { farbeRGB(fuellFarbe(), rot, gruen, blau); }
void ZavSetFuellHelligkeit(double prozent) { farbeHelligkeit(fuellFarbe(), prozent); }

// Has no effect outside colour mode, not even on the stored colour. With filling on, the colour
// goes out before the pattern, and the pattern stands between records 59 and 60. With filling off
// only pattern 0 is written and the remembered pattern number stays.
void ZavSetMusterFarbe(int farbe, int muster) {
    ZavGrafikZustand& g = G();
    if (!g.farbModus) return;
    g.musterFarbe = farbe;
    if (g.fuellung) {
        liste("%s", "61\n");
        liste("62 %d\n", farbe);
        liste("%s", "59\n");
        ZavSetFuellmuster(muster);
        liste("%s", "60\n");
    } else {
        liste("%s", "20 0\n");
    }
}

void ZavCode59() {
    if (G().farbModus) liste("%s", "59\n");
}
void ZavCode60() {
    if (G().farbModus) liste("%s", "60\n");
}
void ZavCode61() {
    if (G().farbModus) liste("%s", "61\n");
}

// Sets the numbers the next entity and point will get. PlotDateiOeffnen leaves both counters
// alone, so a caller that needs a certain start sets it here.
void ZavPlotZaehlerSetzen(int entitaet, int punkt) {
    G().entitaet = entitaet;
    G().punkt = punkt;
}

// Returns the former stream so that the caller can put it back. With null, lines and texts skip
// the plot and use up no numbers, while the list is written as before.
std::FILE* ZavPlotDateiUmschalten(std::FILE* stream) {
    std::FILE* alt = G().plot;
    G().plot = stream;
    return alt;
}

// The saved settings are kept on a stack, one entry per open group: with a single slot a symbol
// drawn inside another symbol's group would leave the outer end the inner start's settings, and
// the caller would not get its own text angle and rotation back.
void ZavGruppeAnfang() {
    ZavGrafikZustand& g = G();
    liste("%s", " 30\n");
    // The colour mode decides about the extra record here and again at the end, so it should not
    // change inside a group or records 52 and 53 would not pair.
    if (g.farbModus) liste("%s", " 52\n");
    Z().gruppen.push_back({g.textWinkel, g.rotation, g.plotStift, g.plotFuellung, g.plotLinienart, g.plotSchrift});
}

void ZavGruppeEnde() {
    ZavGrafikZustand& g = G();
    liste("%s", " 31\n");
    if (g.farbModus) liste("%s", " 53\n");
    auto& stapel = Z().gruppen;
    // An end without a start still writes its records but has nothing to restore.
    if (stapel.empty()) return;
    const GruppenStand s = stapel.back();
    stapel.pop_back();
    // Fill pattern, colours and dimension settings are not on the stack; what a symbol changes
    // there remains after its group.
    g.textWinkel = s.textWinkel;
    g.rotation = s.rotation;
    if (g.plot) {
        g.plotStift = s.plotStift;
        g.plotFuellung = s.plotFuellung;
        g.plotLinienart = s.plotLinienart;
        g.plotSchrift = s.plotSchrift;
    }
}

// ---------------------------------------------------------------------------------------------
// Plot file

void PlotDateiOeffnen(std::FILE* stream, double x1, double y1, double x2, double y2, double massstab, double rotation,
                      const char* titel, PlotDateiKopf kopf) {
    ZavGrafikZustand& g = G();
    g.plot = stream;
    // Must be set before the head is written, since the head computes its scale line from it.
    g.plotMassstab = massstab;
    // A null stream just switches the plot off.
    if (!stream) return;
    double xs[4] = {x1, x2, x1, x2}, ys[4] = {y1, y1, y2, y2};
    for (int i = 0; i < 4; ++i) drehen(xs[i], ys[i], rotation);
    const double xmin = *std::min_element(xs, xs + 4), xmax = *std::max_element(xs, xs + 4);
    const double ymin = *std::min_element(ys, ys + 4), ymax = *std::max_element(ys, ys + 4);
    // The head receives the shift that brings the lower left corner to the origin, in drawing
    // units, but the sheet size in scaled units: a window of 10 by 5 at scale 2 gives 20 by 10.
    if (kopf) kopf(stream, titel ? titel : "", -xmin, -ymin, massstab * (xmax - xmin), massstab * (ymax - ymin));
    plot("%s", "*ENTITIES\n");
    plot("%s", "-setcoorsys 0\n");
    plot("-setlayer %d\n", 0);
    g.plotStift = g.plotFuellung = g.plotLinienart = g.plotSchrift = 0;
}

// The title is expanded into a string first, because PlotDateiOeffnen takes finished text; it is
// limited to 255 characters. The grey variant below differs only in the head it passes.
void PlotDateiOeffnenFarbe(std::FILE* stream, double x1, double y1, double x2, double y2, double massstab,
                           double rotation, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    const std::string titel = formatieren(format, ap);
    va_end(ap);
    PlotDateiOeffnen(stream, x1, y1, x2, y2, massstab, rotation, titel.c_str(), PlotDateiKopfFarbe);
}

void PlotDateiOeffnenGrau(std::FILE* stream, double x1, double y1, double x2, double y2, double massstab,
                          double rotation, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    const std::string titel = formatieren(format, ap);
    va_end(ap);
    PlotDateiOeffnen(stream, x1, y1, x2, y2, massstab, rotation, titel.c_str(), PlotDateiKopfGrau);
}

namespace {

// The seven pen widths each colour gets. Pen numbers are 7 times the colour plus the index here,
// so colour 2 with width 0.50 is pen 17.
constexpr double kStiftBreiten[7] = {0.18, 0.20, 0.35, 0.50, 0.75, 1.00, 0.02};

void kopfSchreiben(std::FILE* f, const char* titel, double schiebX, double schiebY, double breite, double hoehe,
                   bool farbe) {
    ZavGrafikZustand& g = G();
#define w(...) schreibe(f, __VA_ARGS__)
    // Stored in the shared state, not just used here, because the limits in PlotDateiSetStift and
    // PlotDateiSetFuellung depend on it later.
    if (!farbe) g.farbAnzahl = 5;
    const int n = g.farbAnzahl;
    w("Brov-DiagLens (1.0)A\n%s\n%lf %lf\n0\n\n", titel, breite, hoehe);
    w("%s", "*TABLES\n");
    if (farbe) {
        w("-colors %d\n", n);
        w("%s", " 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n 5  255 255 0\n");
    } else {
        w("%s",
          "-colors 5\n 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n 4  198 198 198\n"
          " 5  230 230 230\n");
    }
    // Colours run from 0 to n, so there are 7 * (n + 1) pens: 42 for n = 5. The grey head adds one
    // more, written after the loop, and the announced count has to include it.
    w("-pens %d\n", farbe ? 7 * n + 7 : 7 * n + 8);
    for (int i = 0; i <= n; ++i)
        for (int k = 0; k < 7; ++k) w(" %d  %f %d\n", 7 * i + k, kStiftBreiten[k], i);
    if (!farbe) w(" %d  0.0001 %d\n\n", 7 * (n + 1), 5);
    if (farbe)
        w("%s", "-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n 3 1 0 1.0 2.0\n");
    else
        w("%s",
          "-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n2 2 0 3.0 1.0 0.5 1.0\n3 1 0 1.0 2.0\n"
          "4 1 0 0.1 20.0\n");
    w("%s", "-fonts 12\n");
    static const char* const hoehen[6] = {"0.18", "0.20", "0.35", "0.50", "0.70", "1.00"};
    static const double zehntel[6] = {1.8, 2.0, 3.5, 5.0, 7.0, 10.0};
    static const int flag2[6] = {0, 0, 1, 0, 1, 1};
    // Six heights, each upright and slanted: font 2 is the upright 0.20, font 3 the same height
    // slanted by 15 degrees.
    for (int i = 0; i < 12; ++i) {
        const int h = i / 2;
        const bool kursiv = i % 2 == 1;
        const std::string name = (farbe && h == 5 ? std::string("1.0 ") : std::string(hoehen[h])) + "  " +
                                 (kursiv ? "kursiv" : "normal") + "  ";
        if (farbe)
            w("%2d « %s» 0 %d %f 0.700000 3.000000 %f 1\n", i, name.c_str(), flag2[h], zehntel[h], kursiv ? 15.0 : 0.0);
        else
            w("%3d « %s» 0 %d %9f 0.700000 3.000000 %f 1\n", i, name.c_str(), flag2[h], zehntel[h],
              kursiv ? 15.0 : 0.0);
    }
    if (farbe) {
        w("-fillings %d\n", 3 * n + 3);
        // Three fillings per colour: single hatching, crossed hatching and a dense one. The
        // hatchings use the colour's thinnest pen (index 6), the dense one its first pen.
        for (int i = 0; i <= n; ++i) {
            const int p = 7 * i;
            w(" %d -45.000000 1   0 1.000000 %d 0\n", 3 * i, p + 6);
            w(" %d 45.000000 2   0 1.000000 %d 0    1 1.000000 %d 1 \n", 3 * i + 1, p + 6, p + 6);
            w(" %d 0.000000 1   0 0.010000 %d 0\n", 3 * i + 2, p);
        }
    } else {
        w("-fillings %d\n", n + 3);
        for (int j = 0; j <= n; ++j) w(" %d 00.0 1 0 0.20000 %d 0\n", j, 7 * j + 2);
        w(" %d 0.000000 1   0 1.000000 1 0\n", n + 1);
        w(" %d 0.000000 1   0 10000.000000 1 4\n", n + 2);
    }
    const double massstab = g.plotMassstab;
    // The scale as the number after "1:"; a scale of 2 gives 1:50. A scale of 0 gives 0 in place
    // of a division by zero.
    const double n1 = massstab != 0 ? 100.0 / massstab : 0.0;
    w("%s", "-coordinates 1\n");
    w(" 0 «1:%.0lf» %.0lf 0 %lf %lf 0 0.0 0.0 0 0.0 0.0\n", n1, n1, schiebX * massstab, schiebY * massstab);
    w("%s",
      "-layers 5\n"
      " 0 «Folie 1» 1 1 «Schnitt»\n"
      " 1 «Folie 2» 1 1 «Bewehrung»\n"
      " 2 «Folie 3» 1 1 «Vermaßung»\n"
      " 3 «Folie 4» 1 1 «Schraffur»\n"
      " 4 «Folie 5» 1 1 «Texte»\n");
    w("%s", "*EOT\n\n");
#undef w
}

}  // namespace

void PlotDateiKopfGrau(std::FILE* stream, const char* titel, double schiebX, double schiebY, double breite,
                       double hoehe) {
    if (stream) kopfSchreiben(stream, titel, schiebX, schiebY, breite, hoehe, false);
}

void PlotDateiKopfFarbe(std::FILE* stream, const char* titel, double schiebX, double schiebY, double breite,
                        double hoehe) {
    if (stream) kopfSchreiben(stream, titel, schiebX, schiebY, breite, hoehe, true);
}

// Writes the end mark and closes the stream itself, so the caller must not close it again.
// Clearing the pointer makes a second call harmless and stops further plot output.
void PlotDateiSchliessen() {
    ZavGrafikZustand& g = G();
    if (!g.plot) return;
    plot("%s", "*EOI\n\n");
    std::fclose(g.plot);
    g.plot = nullptr;
}

void PlotDateiSetStift(int stift) {
    // The highest pen of the highest colour: with 5 colours pens 0 to 41 are allowed, and others
    // are moved to the nearer limit.
    const int max = 7 * G().farbAnzahl + 6;
    G().plotStift = std::clamp(stift, 0, max);
}

void PlotDateiSetFuellung(int fuellung) {
    // Three fillings for each of the colours 0 to n, as the colour head defines them: 0 to 17 for
    // n = 5.
    const int max = 3 * G().farbAnzahl + 2;
    G().plotFuellung = std::clamp(fuellung, 0, max);
}

// Both heads define line types 0 to 3 and fonts 0 to 11, so these ranges must follow any change
// there.
void PlotDateiSetLinienart(int art) { G().plotLinienart = std::clamp(art, 0, 3); }
void PlotDateiSetSchrift(int schrift) { G().plotSchrift = std::clamp(schrift, 0, 11); }

void PlotDateiSetLayer(int layer) { plot("-setlayer %d\n", std::clamp(layer, 0, 4)); }

// ---------------------------------------------------------------------------------------------
// Texts

int ZavTextCode(int ausrichtung, int art) {
    int basis = 224;
    if (ausrichtung == 0)
        basis = 200;
    else if (ausrichtung == 4)
        basis = 208;
    return basis + (art == 1 ? 4 : art == 4 ? 2 : 1);
}

// The same choice for the plot file, as a grid of three rows by alignment and three columns by
// kind. Alignment 4 and kind 1 give 4 + 2 = 6. Unknown values fall back to 5, the centre. Changes
// must be kept in step with ZavTextCode.
int ZavTextPlotPosition(int ausrichtung, int art) {
    const int spalte = art == 3 ? 0 : art == 4 ? 1 : art == 1 ? 2 : -1;
    if (spalte < 0) return 5;
    switch (ausrichtung) {
    case 0:
        return 1 + spalte;
    case 4:
        return 4 + spalte;
    case 2:
        return 7 + spalte;
    default:
        return 5;
    }
}

// Neither the point nor the text follows the block's rotation; ZavTextGedreht is the form that
// turns both.
void ZavText(double x, double y, const char* text) {
    if (!blockOffen()) return;
    text = text ? text : "";
    liste(" 2 %lf %lf «%s»\n", G().sx * x, G().sy * y, text);
    plotText(text, 7, x, y, 0, 0);
}

void ZavTextGedreht(double x, double y, const char* text) {
    if (!blockOffen()) return;
    text = text ? text : "";
    drehen(x, y);
    // Uses the text angle current at this moment, so ZavSetTextWinkel has to come first.
    liste(" 14 %lf 0\n", listenWinkel());
    liste(" 3 %lf %lf «%s»\n", G().sx * x, G().sy * y, text);
    plotText(text, 7, x, y, plotWinkel(), kWinkelFrei);
}

void ZavTextRichtung(double x, double y, const char* text) {
    ausgerichtet(x, y, text ? text : "", 210, 5, true, kWinkelFrei);
}

void ZavTextRichtungF(double x, double y, int ausrichtung, int art, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    const std::string text = formatieren(format, ap);
    va_end(ap);
    // The text is already expanded when it is passed on, so a percent sign in it is not read as a
    // format again.
    ausgerichtet(x, y, text.c_str(), ZavTextCode(ausrichtung, art), ZavTextPlotPosition(ausrichtung, art), true,
                 kWinkelFrei);
}

// The overloads for Fremdtext pass the text through ZavZeichnungsText first, then call the plain
// form. The temporary string lives until that call has returned.
void ZavText(double x, double y, const Fremdtext& text) { ZavText(x, y, ZavZeichnungsText(text.str()).c_str()); }
void ZavTextGedreht(double x, double y, const Fremdtext& text) {
    ZavTextGedreht(x, y, ZavZeichnungsText(text.str()).c_str());
}
void ZavTextRichtung(double x, double y, const Fremdtext& text) {
    ZavTextRichtung(x, y, ZavZeichnungsText(text.str()).c_str());
}
void ZavTextPos6(double x, double y, const Fremdtext& text) {
    ZavTextPos6(x, y, ZavZeichnungsText(text.str()).c_str());
}
void ZavTextPos5(double x, double y, const Fremdtext& text) {
    ZavTextPos5(x, y, ZavZeichnungsText(text.str()).c_str());
}
void ZavTextPos5Senkrecht(double x, double y, const Fremdtext& text) {
    ZavTextPos5Senkrecht(x, y, ZavZeichnungsText(text.str()).c_str());
}
void ZavTextPos8(double x, double y, const Fremdtext& text) {
    ZavTextPos8(x, y, ZavZeichnungsText(text.str()).c_str());
}
void ZavTextPos2(double x, double y, const Fremdtext& text) {
    ZavTextPos2(x, y, ZavZeichnungsText(text.str()).c_str());
}

void ZavTextPos6(double x, double y, const char* text) { ausgerichtet(x, y, text ? text : "", 212, 6, false, 0); }
void ZavTextPos5(double x, double y, const char* text) { ausgerichtet(x, y, text ? text : "", 210, 5, false, 0); }
void ZavTextPos5Senkrecht(double x, double y, const char* text) {
    // The code is the centred 210 plus 256 for upright text; the plot entity gets the matching
    // fixed 90 degrees.
    ausgerichtet(x, y, text ? text : "", 466, 5, false, 90);
}
void ZavTextPos8(double x, double y, const char* text) { ausgerichtet(x, y, text ? text : "", 226, 8, false, 0); }
void ZavTextPos2(double x, double y, const char* text) { ausgerichtet(x, y, text ? text : "", 202, 2, false, 0); }

void ZavTextF(double x, double y, int ausrichtung, int art, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    const std::string text = formatieren(format, ap);
    va_end(ap);
    ausgerichtet(x, y, text.c_str(), ZavTextCode(ausrichtung, art), ZavTextPlotPosition(ausrichtung, art), false,
                 kWinkelFrei);
}

// ---------------------------------------------------------------------------------------------
// Lines, areas, arcs and circles

void ZavLinie(double x1, double y1, double x2, double y2) {
    // The end points are turned first; the list then gets them multiplied by the scales, the plot
    // file gets them in drawing units.
    if (!blockOffen()) return;
    drehen(x1, y1);
    drehen(x2, y2);
    const ZavGrafikZustand& g = G();
    linienSatz(g.datei, g.sx * x1, g.sy * y1, g.sx * x2, g.sy * y2);
    plotLinie(x1, y1, x2, y2);
}

// The offsets use the x scale on both axes, and only the anchor uses the scale of its own axis. A
// shape therefore keeps its proportions when the scales differ: with sx = 2 and sy = 10, offset
// (0, 1) at anchor (0, 3) lies at y = 30 + 2 = 32. No plot entity is written.
void ZavGrafikLinie(double dx1, double dy1, double dx2, double dy2, double ax, double ay) {
    if (!blockOffen()) return;
    drehen(dx1, dy1);
    drehen(dx2, dy2);
    drehen(ax, ay);
    const ZavGrafikZustand& g = G();
    liste(" 1  %lf %lf %lf %lf\n", g.sx * (ax + dx1), g.sy * ay + g.sx * dy1, g.sx * (ax + dx2),
          g.sy * ay + g.sx * dy2);
}

void ZavRechteck(double x1, double y1, double x2, double y2) {
    ZavLinie(x1, y1, x1, y2);
    ZavLinie(x1, y2, x2, y2);
    ZavLinie(x2, y2, x2, y1);
    ZavLinie(x2, y1, x1, y1);
}

void ZavRechteckMitte(double cx, double cy, double breite, double hoehe) {
    const double x1 = cx - breite / 2, y1 = cy - hoehe / 2;
    ZavRechteck(x1, y1, x1 + breite, y1 + hoehe);
}

// The sign of n chooses the form: 4 draws four edges and closes the outline, -4 draws the three
// edges between the same four points. Fewer than two points draw nothing.
void ZavPolygon(int n, const double* xs, const double* ys) {
    const int m = std::abs(n);
    if (m < 2 || !xs || !ys) return;
    for (int i = 0; i + 1 < m; ++i) ZavLinie(xs[i], ys[i], xs[i + 1], ys[i + 1]);
    if (n >= 0) ZavLinie(xs[0], ys[0], xs[n - 1], ys[n - 1]);
}

namespace {

// The corners of a filled rectangle, turned and ordered in the block's directions.
void rechteckOrdnen(double& x1, double& y1, double& x2, double& y2) {
    // Turning may exchange which corner comes first, so the order is restored afterwards. Only the
    // two corners are turned; the sides stay parallel to the axes.
    drehen(x1, y1);
    drehen(x2, y2);
    if ((G().xRichtung == 1 && x1 > x2) || (G().xRichtung == 3 && x1 < x2)) std::swap(x1, x2);
    if ((G().yRichtung == 0 && y1 > y2) || (G().yRichtung == 2 && y1 < y2)) std::swap(y1, y2);
}

void plotRechteckRand(double x1, double y1, double x2, double y2) {
    ZavGrafikZustand& g = G();
    const double xs[4] = {x1, x1, x2, x2}, ys[4] = {y1, y2, y2, y1};
    // The fourth edge refers back to the first point, so the ring closes without repeating it.
    const int erster = g.punkt;
    for (int i = 0; i < 4; ++i) {
        const int naechster = i == 3 ? erster : g.punkt + 1;
        plot(i == 3 ? " 0 ( @%d ( @%d %.4f %.4f ) #%d %d 0 0 0.0 )\n" : " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 0.0 )\n",
             g.entitaet, g.punkt, xs[i], plotY(ys[i]), naechster, g.plotStift);
        ++g.entitaet;
        ++g.punkt;
    }
}

// The shift is added before scaling, so it is in drawing units.
void punkte(int n, const double* xs, const double* ys, double dx = 0, double dy = 0) {
    for (int i = 0; i < n; ++i) liste(" %lf %lf", G().sx * (xs[i] + dx), G().sy * (ys[i] + dy));
}

void arraysDrehen(int n, double* xs, double* ys, double a) {
    for (int i = 0; i < n; ++i) drehen(xs[i], ys[i], a);
}

}  // namespace

void ZavRechteckGefuellt(double x1, double y1, double x2, double y2) {
    if (!blockOffen()) return;
    rechteckOrdnen(x1, y1, x2, y2);
    const ZavGrafikZustand& g = G();
    // The record wants the corner with x1 and y2 first; in an upward block that is the upper left
    // one, as ordered by rechteckOrdnen.
    liste(" 24  %lf %lf %lf %lf\n", g.sx * x1, g.sy * y2, g.sx * x2, g.sy * y1);
    if (g.plot) {
        plot("-area / 0 %d\n %d", g.plotFuellung, 4);
        plotRechteckRand(x1, y1, x2, y2);
    }
}

void ZavRechteckMitteGefuellt(double cx, double cy, double breite, double hoehe) {
    const double x1 = cx - breite / 2, y1 = cy - hoehe / 2;
    ZavRechteckGefuellt(x1, y1, x1 + breite, y1 + hoehe);
}

void ZavRechteckMitLoch(double x1, double y1, double x2, double y2, double hx1, double hy1, double hx2, double hy2) {
    if (!blockOffen()) return;
    rechteckOrdnen(x1, y1, x2, y2);
    const ZavGrafikZustand& g = G();
    liste(" 24  %lf %lf %lf %lf\n", g.sx * x1, g.sy * y2, g.sx * x2, g.sy * y1);
    // The hole is painted over the filled rectangle with pattern 0, so the pattern must change
    // between the two records. It stays 0 afterwards, and the caller sets it again for the next
    // area.
    ZavSetFuellmuster(0);
    drehen(hx1, hy1);
    drehen(hx2, hy2);
    // Sorted by size, because turning or a reversed axis can exchange the corners and the
    // comparison below needs true limits.
    const double hxMin = std::min(hx1, hx2), hxMax = std::max(hx1, hx2);
    const double hyMin = std::min(hy1, hy2), hyMax = std::max(hy1, hy2);
    const double oxMin = std::min(x1, x2), oxMax = std::max(x1, x2);
    const double oyMin = std::min(y1, y2), oyMax = std::max(y1, y2);
    // The hole has to lie wholly inside. If it merely touches the edge it is left out of both list
    // and plot.
    const bool loch = hxMin > oxMin && hxMax < oxMax && hyMin > oyMin && hyMax < oyMax;
    if (loch) liste(" 24  %lf %lf %lf %lf\n", g.sx * hxMin, g.sy * hyMax, g.sx * hxMax, g.sy * hyMin);
    if (g.plot) {
        plot("-area / %d %d\n %d", loch ? 1 : 0, g.plotFuellung, 4);
        plotRechteckRand(x1, y1, x2, y2);
        if (loch) {
            plot(" %d", 4);
            const double xs[4] = {hxMin, hxMin, hxMax, hxMax}, ys[4] = {hyMin, hyMax, hyMax, hyMin};
            plotRand(4, xs, ys, 0);
        }
    }
}

void ZavPolygonGefuellt(int n, double* xs, double* ys) {
    // With filling switched off nothing is written, not even a plot area. A caller that wants an
    // outline draws it separately with ZavPolygon.
    if (!G().fuellung || !blockOffen() || n <= 0 || !xs || !ys) return;
    arraysDrehen(n, xs, ys, G().rotation);
    liste(" 18 %d", n);
    punkte(n, xs, ys);
    liste("%s", " \n");
    if (G().plot) {
        plot("-area / 0 %d\n %d", G().plotFuellung, n);
        plotRand(n, xs, ys, 1);
    }
    // The caller's arrays were turned in place to avoid a copy; turning them back returns them as
    // they came, apart from rounding.
    arraysDrehen(n, xs, ys, -G().rotation);
}

namespace {

// The 32 points of a circle polygon around a turned centre.
void kreisPunkte(double cx, double cy, double r, int anzahl, bool diagramm) {
    const ZavGrafikZustand& g = G();
    for (int k = 0; k < anzahl; ++k) {
        // With 32 points the last stops one step short of the first; with 33 the first is
        // repeated, which ZavEllipse needs. The diagram form takes the x scale for the height too,
        // so the circle stays round when the scales differ.
        const double t = k * kSchritt16;
        if (diagramm)
            liste(" %lf %lf", g.sx * (cx + r * std::cos(t)), g.sx * r * std::sin(t) + g.sy * cy);
        else
            liste(" %lf %lf", g.sx * (cx + r * std::cos(t)), g.sy * (cy + r * std::sin(t)));
    }
}

}  // namespace

void ZavFlaecheMitLoechern(int n, double* xs, double* ys, int nLoecher, const int* lochPunkte, double* lochX,
                           double* lochY, int nKreise, const double* kreisX, const double* kreisY,
                           const double* kreisFlaeche) {
    if (!blockOffen() || n <= 0 || !xs || !ys) return;
    // Missing arrays count as "no holes", so the loops below never touch a null pointer.
    if (nLoecher < 0 || !lochPunkte || !lochX || !lochY) nLoecher = 0;
    if (nKreise < 0 || !kreisX || !kreisY || !kreisFlaeche) nKreise = 0;
    const double rot = G().rotation;
    arraysDrehen(n, xs, ys, rot);
    liste(" 18 %d", n);
    punkte(n, xs, ys);
    liste("%s", " \n");
    if (G().plot) {
        // The number of inner boundaries must be known before the outer one is written; polygon
        // and circle holes count together.
        plot("-area / %d %d\n %d", nLoecher + nKreise, G().plotFuellung, n);
        plotRand(n, xs, ys, 0);
    }
    arraysDrehen(n, xs, ys, -rot);
    // The order matters: the outer area is filled first, then the holes are painted over it with
    // pattern 0, which remains set on return.
    ZavSetFuellmuster(0);
    int start = 0;
    for (int l = 0; l < nLoecher; ++l) {
        const int m = lochPunkte[l];
        if (m <= 0) continue;
        // All holes share one pair of arrays, one after the other. With 4 and 3 points the second
        // hole begins at index 4.
        double* hx = lochX + start;
        double* hy = lochY + start;
        arraysDrehen(m, hx, hy, rot);
        liste(" 18 %d", m);
        punkte(m, hx, hy);
        liste("%s", " \n");
        if (G().plot) {
            plot(" %d", m);
            plotRand(m, hx, hy, 0);
        }
        arraysDrehen(m, hx, hy, -rot);
        start += m;
    }
    for (int k = 0; k < nKreise; ++k) {
        // Circles are given by area: the factor is 1 / pi, so an area of 0.7854 gives a radius of
        // 0.5. A negative area counts as 0.
        const double r = std::sqrt(std::max(0.0, kreisFlaeche[k]) * 0.3183098861837907);
        double cx = kreisX[k], cy = kreisY[k];
        drehen(cx, cy);
        liste(" 18 %d", 32);
        kreisPunkte(cx, cy, r, 32, false);
        liste("%s", "\n");
        if (G().plot) {
            plot("%s", " 2");
            plotKreisRand(cx, cy, r);
        }
    }
}

// Moves the line into a frame where it lies on the x axis, sets the corners to 5 w on each side,
// and moves them back. The strip is thus 10 w wide: 0.2 for w = 0.02.
void ZavStreifen(double x1, double y1, double x2, double y2, double w, int umriss) {
    const double e = WinkelStrecke2Pi(x1, y1, x2, y2);
    double xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y2, y2, y1};
    TransformPunkte(xs, ys, 4, x1, y1, e, 1.0);
    ys[0] = ys[1] = -5 * w;
    ys[2] = ys[3] = 5 * w;
    RuecktransformPunkte(xs, ys, 4, x1, y1, e, 1.0);
    ZavPolygonGefuellt(4, xs, ys);
    // The outline can use the same corners because ZavPolygonGefuellt turns them back before it
    // returns.
    if (umriss) ZavPolygon(4, xs, ys);
}

namespace {

// A filled circle of 32 points; `diagramm` gives the points in the diagram's own units.
void kreis(double cx, double cy, double durchmesser, bool diagramm) {
    if (!blockOffen()) return;
    // The size is a diameter, as in the other round shapes here.
    const double r = durchmesser / 2;
    drehen(cx, cy);
    liste(" 18 %d", 32);
    kreisPunkte(cx, cy, r, 32, diagramm);
    liste("%s", "\n");
    if (G().plot) {
        plot("%s", "-opengroup\n");
        plot("-area / 0 %d\n %d", G().plotFuellung, 2);
        plotKreisRand(cx, cy, r);
        plot("%s", "-closegroup\n");
    }
}

}  // namespace

void ZavKreis(double cx, double cy, double durchmesser) { kreis(cx, cy, durchmesser, false); }

void ZavKreisDiagramm(double cx, double cy, double durchmesser) { kreis(cx, cy, durchmesser, true); }

// Draws a ring between two circles given by their diameters, not an ellipse.
void ZavEllipse(double cx, double cy, double aussen, double innen) {
    if (!blockOffen()) return;
    const double r1 = aussen / 2, r2 = innen / 2;
    drehen(cx, cy);
    // Both circles go into a single polygon of 33 + 33 points. Each repeats its first point, so
    // the way to the inner circle and the closing edge back run along the same line and leave no
    // visible gap.
    liste(" 18 %d", 66);
    kreisPunkte(cx, cy, r1, 33, false);
    kreisPunkte(cx, cy, r2, 33, false);
    liste("%s", "\n");
    if (G().plot) {
        plot("%s", "-opengroup\n");
        plot("-area / 1 %d\n", G().plotFuellung);
        plot("%s", " 2");
        plotKreisRand(cx, cy, r1);
        plot("%s", " 2");
        plotKreisRand(cx, cy, r2);
        plot("%s", "-closegroup\n");
    }
}

void ZavKreisSektor(double cx, double cy, double durchmesser, double start, double winkel) {
    if (!blockOffen()) return;
    const double r = durchmesser / 2;
    double a0, a1;
    bogenWinkel(start, winkel, a0, a1);
    // The outline is the centre, the start of the arc, the grid angles in between, and the end of
    // the arc. From 0 over 30 degrees two grid angles fit (11.25 and 22.5), which makes 5 points.
    std::vector<double> xs{cx, cx + r * std::cos(a0)}, ys{cy, cy + r * std::sin(a0)};
    // Steps 0 to 64 cover two full turns, enough for a start below 360 degrees plus a sweep of up
    // to 360.
    for (int k = 0; k < 65; ++k) {
        const double t = k * kSchritt16;
        if (t > a0 && t <= a1) {
            xs.push_back(cx + r * std::cos(t));
            ys.push_back(cy + r * std::sin(t));
        }
        if (gitterEnde(t, a1)) break;
    }
    xs.push_back(cx + r * std::cos(a1));
    ys.push_back(cy + r * std::sin(a1));
    liste(" 18 %d", static_cast<int>(xs.size()));
    punkte(static_cast<int>(xs.size()), xs.data(), ys.data());
    liste("%s", "\n");
    plot("%s", "-opengroup\n");
    plot("%s", "-closegroup\n");
}

namespace {

// The cosines for 0 to 180 degrees in steps of 11.25. cosM and sinM derive the rest of the circle
// from them by symmetry.
constexpr double kCos16[17] = {1.0,
                               0.9807852804032304,
                               0.9238795325112867,
                               0.8314696123025452,
                               0.7071067811865476,
                               0.5555702330196022,
                               0.3826834323650898,
                               0.1950903220161282,
                               0.0,
                               -0.1950903220161282,
                               -0.3826834323650898,
                               -0.5555702330196022,
                               -0.7071067811865476,
                               -0.8314696123025452,
                               -0.9238795325112867,
                               -0.9807852804032304,
                               -1.0};

// cos and sin of m * pi / 16 from the written constants.
double cosM(int m) {
    // The remainder is taken twice because % keeps the sign of a negative number: -8 becomes 24.
    // Steps above 16 are mirrored, so 20 (225 degrees) reads entry 12, -0.7071.
    m = ((m % 32) + 32) % 32;
    return m <= 16 ? kCos16[m] : kCos16[32 - m];
}
// The sine is the cosine of 90 degrees less the angle, and 90 degrees are 8 steps.
double sinM(int m) { return cosM(8 - m); }

// The 17 points of a half circle: left from 90 to 270 degrees, right from 270 to 450 degrees.
void halbkreisPunkte(double cx, double cy, double r, bool links, std::vector<double>& xs, std::vector<double>& ys) {
    // Start of the half circle in grid steps: 8 is 90 degrees, 24 is 270 degrees.
    const int basis = links ? 8 : 24;
    for (int k = 0; k <= 16; ++k) {
        xs.push_back(cx + r * cosM(basis + k));
        ys.push_back(cy + r * sinM(basis + k));
    }
}

}  // namespace

void ZavLangloch(double cx, double cy, double laenge, double breite) {
    // The centres of the round ends lie one radius inside the total length: length 10 and width 4
    // around 0 put them at -3 and 3.
    const double r = breite / 2, xl = cx - laenge / 2 + r, xr = cx + laenge / 2 - r;
    ZavLinie(xl, cy + r, xr, cy + r);
    ZavLinie(xr, cy - r, xl, cy - r);
    std::vector<double> xs, ys;
    halbkreisPunkte(xl, cy, r, true, xs, ys);
    for (size_t i = 0; i + 1 < xs.size(); ++i) ZavLinie(xs[i], ys[i], xs[i + 1], ys[i + 1]);
    xs.clear();
    ys.clear();
    halbkreisPunkte(xr, cy, r, false, xs, ys);
    for (size_t i = 0; i + 1 < xs.size(); ++i) ZavLinie(xs[i], ys[i], xs[i + 1], ys[i + 1]);
}

void ZavLanglochGefuellt(double cx, double cy, double laenge, double breite) {
    if (!blockOffen()) return;
    const double r = breite / 2, xl = cx - laenge / 2 + r, xr = cx + laenge / 2 - r;
    std::vector<double> xs, ys;
    halbkreisPunkte(xl, cy, r, true, xs, ys);
    halbkreisPunkte(xr, cy, r, false, xs, ys);
    // Two half circles of 17 points each. The left one runs from top to bottom and the right one
    // from bottom to top, so joining them in this order gives the straight sides without further
    // points.
    liste(" 18 %d", 34);
    punkte(34, xs.data(), ys.data());
    liste("%s", "\n");
}

void ZavBogen(double cx, double cy, double durchmesser, double start, double winkel) {
    const double r = durchmesser / 2;
    double a0, a1;
    bogenWinkel(start, winkel, a0, a1);
    // Sweeps above 180 degrees use the double step, so a full circle takes 16 chords. A sweep of
    // 100 degrees from 0 takes 8 chords of 11.25 degrees up to 90.
    const double schritt = winkel > 180 ? kSchritt16 * 2 : kSchritt16;
    plot("%s", "-opengroup\n");
    double px = cx + r * std::cos(a0), py = cy + r * std::sin(a0);
    // The grid angle that reaches the end is still drawn; the grid stops after it.
    for (int k = 0; k * schritt < 4 * std::numbers::pi; ++k) {
        const double t = k * schritt;
        if (t > a0 && t <= a1) {
            const double qx = cx + r * std::cos(t), qy = cy + r * std::sin(t);
            ZavLinie(px, py, qx, qy);
            px = qx;
            py = qy;
        }
        if (gitterEnde(t, a1)) break;
    }
    // Closes the gap from the last grid angle to the true end, such as the piece from 90 to 100
    // degrees. If the end falls on the grid this line has next to no length.
    ZavLinie(px, py, cx + r * std::cos(a1), cy + r * std::sin(a1));
    plot("%s", "-closegroup\n");
}

// The counterpart of ZavBogen for diagrams: the points are offsets from the anchor, which
// ZavGrafikLinie scales alike on both axes. The steps and the treatment of the end are the same,
// so changes belong in both.
void ZavBogenDiagramm(double ax, double ay, double durchmesser, double start, double winkel) {
    const double r = durchmesser / 2;
    double a0, a1;
    bogenWinkel(start, winkel, a0, a1);
    const double schritt = winkel > 180 ? kSchritt16 * 2 : kSchritt16;
    plot("%s", "-opengroup\n");
    double px = r * std::cos(a0), py = r * std::sin(a0);
    for (int k = 0; k * schritt < 4 * std::numbers::pi; ++k) {
        const double t = k * schritt;
        if (t > a0 && t <= a1) {
            const double qx = r * std::cos(t), qy = r * std::sin(t);
            ZavGrafikLinie(px, py, qx, qy, ax, ay);
            px = qx;
            py = qy;
        }
        if (gitterEnde(t, a1)) break;
    }
    ZavGrafikLinie(px, py, r * std::cos(a1), r * std::sin(a1), ax, ay);
    plot("%s", "-closegroup\n");
}

void ZavFuellmusterTafel(std::FILE* file) {
    _ZavTxtZeile(file, "%s", "╬bAuswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:");
    // The window runs from y = 26 down to 0, so the rows fill the sheet from the top.
    ZavGrafikAnfangAlt(file, 0, 26, 15, 0, 1, 1);
    double x = 0, y = 0;
    for (int i = 0; i <= 64; ++i) {
        ZavSetFuellmuster(i);
        ZavRechteckGefuellt(x, y, x + 2.5, y + 2);
        ZavLinie(x, y, x, y + 2);
        ZavLinie(x, y + 2, x + 2.5, y + 2);
        ZavLinie(x + 2.5, y + 2, x + 2.5, y);
        ZavLinie(x + 2.5, y, x, y);
        // Pattern 0 clears a small patch in the cell so that the number stays readable on dark
        // patterns.
        ZavSetFuellmuster(0);
        ZavRechteckGefuellt(x + 1, y + 0.75, x + 1.5, y + 1.25);
        char nr[16];
        std::snprintf(nr, sizeof nr, "%d", i);
        ZavTextPos5(x + 1.25, y + 1, nr);
        // Another cell follows only if it fits within 15: six cells of 2.5 make a row, and the 65
        // patterns take 11 rows of height 2. The small tolerance keeps rounding from dropping the
        // sixth.
        if (x + 2.5 < 15 - 1e-9 && x + 5 <= 15 + 1e-9) {
            x += 2.5;
        } else {
            x = 0;
            y += 2;
        }
    }
    // The block's end mark. ZavGrafikAnfang has no counterpart here, so whoever starts a block
    // writes this record.
    liste("%s", " -1\n");
}

int ZavFuellmusterZeigen() {
    std::FILE* f = OpenComponentFile(".TMP", "w");
    if (!f) return 1;
    ZavFuellmusterTafel(f);
    // The list must be closed before the viewer reads it, or buffered output might be missing. A
    // failure to close is reported only after the display.
    const int fehler = ZavListeSchliessen(f);
    char name[261];
    MakeComponentFileName(name, ".TMP", sizeof name);
    Quick_ZAV_View(GetComponentPath(), name);
    return fehler ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------
// Dimensions, arrows, level marks and labels

void ZavMassReiheGegenueber(bool gegenueber) { G().massReiheGegenueber = gegenueber; }
void ZavMassTextLage(double abstand, double laengs) {
    // Zero means the default place of the number, so values that are not finite fall back to it.
    G().massTextAbstand = std::isfinite(abstand) ? abstand : 0.0;
    G().massTextLaengs = std::isfinite(laengs) ? laengs : 0.0;
}

// Bit 1 leaves out the marks at the first point, bit 2 those at the second, and bit 8 replaces the
// slanted strokes by small circles. Each new block sets the flags back to 0.
int ZavSetMassEnden(int flags) {
    G().massEnden = flags;
    return flags;
}

double ZavMassLinie(double x1, double y1, double x2, double y2, double h, const char* text, const char* hochText,
                    double platz, int position) {
    ZavGrafikZustand& g = G();
    if (!blockOffen()) return 0;
    text = text ? text : "";
    ZavGruppeAnfang();
    drehen(x1, y1);
    drehen(x2, y2);
    // The end points have just been turned, so the rotation is set to 0 or ZavLinie and the text
    // calls would turn them again. The group end restores it.
    g.rotation = 0;
    const double L = RundeDezimal(std::hypot(x2 - x1, y2 - y1), 2);
    if (L < 0.01) {
        // The group is already open, so this early return must close it too, or the caller would
        // keep rotation 0.
        ZavGruppeEnde();
        return 0;
    }
    const double sx = g.sx, sy = g.sy;
    liste(" 4 %d\n", 1);
    if (g.plot) PlotDateiSetStift(1);
    liste(" 38 %d %s %d\n", 0, " ", 0);
    if (g.plot) PlotDateiSetLinienart(0);
    const double a = WinkelStrecke(x1, y1, x2, y2);
    const double c = std::cos(a), s = std::sin(a);
    // The size h is a length on paper; dividing by the scales gives drawing units. The line
    // reaches h beyond each end point.
    ZavLinie(x1 - h * c / sx, y1 - h * s / sy, x2 + h * c / sx, y2 + h * s / sy);
    const int enden = g.massEnden;
    // The extension line runs from 4 h on one side to 2 h on the other. For a dimension drawn to
    // the right that is 4 h above and 2 h below in an upward block.
    if (!(enden & 1)) ZavLinie(x1 - 4 * h * s / sx, y1 + 4 * h * c / sy, x1 + 2 * h * s / sx, y1 - 2 * h * c / sy);
    if (!(enden & 2)) ZavLinie(x2 - 4 * h * s / sx, y2 + 4 * h * c / sy, x2 + 2 * h * s / sx, y2 - 2 * h * c / sy);
    if (!(enden & 8)) {
        // Half the slanted stroke, at 45 degrees to the line: for a horizontal dimension it
        // reaches 0.6 h sideways and 0.6 h in height.
        const double mx = 1.5 * 0.5656854249492381 * h * std::cos(a + std::numbers::pi / 4) / sx;
        double my = 1.5 * 0.5656854249492381 * h * std::sin(a + std::numbers::pi / 4) / sy;
        if (g.yUmgekehrt) my = -my;
        if (!(enden & 1)) ZavLinie(x1 - mx, y1 - my, x1 + mx, y1 + my);
        if (!(enden & 2)) ZavLinie(x2 - mx, y2 - my, x2 + mx, y2 + my);
    } else {
        ZavSetFuellmuster(0);
        if (!(enden & 1)) {
            // The disc with pattern 0 covers the crossing lines, then the arc draws its rim; the
            // other order would paint over the rim. The diameter is 0.075 on paper.
            ZavKreis(x1, y1, 0.075 / sx);
            ZavBogen(x1, y1, 0.075 / sx, 0, 360);
        }
        if (!(enden & 2)) {
            ZavKreis(x2, y2, 0.075 / sx);
            ZavBogen(x2, y2, 0.075 / sx, 0, 360);
        }
    }
    double tw = g.vorzeichen * (g.yUmgekehrt ? a + std::numbers::pi : a);
    while (tw > 2 * std::numbers::pi) tw -= 2 * std::numbers::pi;
    // The number reads from the left or from below, as in German drawing practice: a line drawn
    // downward or leftward gets its number turned half round (and the raised half centimetre
    // after it, at the number's other end). A block with its y axis downward keeps the turned
    // angle it always wrote.
    const double lesen = std::remainder(tw, 2 * std::numbers::pi);
    // Upright readings lie above -90 and up to 90 degrees. A line drawn upward (90) keeps its
    // number, one drawn downward (-90) or leftward (180) gets it turned. The tolerance keeps
    // rounding from tipping the two limits.
    const bool umgedreht =
        !g.yUmgekehrt && (lesen <= -std::numbers::pi / 2 + 1e-9 || lesen > std::numbers::pi / 2 + 1e-9);
    if (umgedreht) tw = std::remainder(tw + std::numbers::pi, 2 * std::numbers::pi);
    g.textWinkel = tw;
    if (g.plot) PlotDateiSetSchrift(2);
    liste(" 13 %lf\n", 2.1 * h);
    liste(" 8 %d\n", 6);
    const int k = zeichen(text);
    double tx, ty, ergebnis = 0;
    if (L >= platz || position != 0) {
        // A number that fits ends the alternation, so the next narrow one starts again at the
        // nearer place.
        g.massToggle = 0;
        // A turned number keeps its top away from the line: on the other side of it, or, where the
        // caller chose the place, that much further off as its raised half centimetre rises.
        double o = (g.massTextAbstand != 0 ? g.massTextAbstand : 1.6 * h) / sy;
        if (umgedreht && g.massTextAbstand == 0)
            o = -o;
        else if (umgedreht && hochText && hochText[0])
            o += (o < 0 ? -1.0 : 1.0) * 0.6 * 2.1 * h / sy;
        if (position == -1) {
            // Outside the first point the centre moves by h for each character: four characters at
            // h = 0.1 move it 0.4 on paper. Position 1 does the same beyond the second point.
            tx = x1 - s * o - c * k * h / sx;
            ty = y1 + c * o - s * k * h / sy;
        } else if (position == 1) {
            tx = x2 - s * o + c * k * h / sx;
            ty = y2 + c * o + s * k * h / sy;
        } else {
            tx = (x1 + x2) / 2 + c * g.massTextLaengs / sx - s * o;
            ty = (y1 + y2) / 2 + s * g.massTextLaengs / sy + c * o;
        }
    } else if (!g.massReiheGegenueber) {
        double o;
        // Narrow neighbours alternate between 5.6 h and 8 h from the line so that their numbers do
        // not collide. The return value tells the caller which place was used: 2 or 3.2, and 0 for
        // a number that fits.
        if (g.massToggle == 0) {
            g.massToggle = 1;
            o = 2 * 2.8 * h / sy;
            ergebnis = 2;
        } else {
            g.massToggle = 0;
            o = 2 * 4 * h / sy;
            ergebnis = 3.2;
        }
        tx = (x1 + x2) / 2 - s * o;
        ty = (y1 + y2) / 2 + c * o;
    } else {
        if (g.massToggle == 0) {
            g.massToggle = 1;
            ergebnis = 2;
        } else {
            g.massToggle = 0;
            ergebnis = 3.2;
        }
        // A text that does not fit between its extension lines stands on the far side of the
        // line, beyond the stubs of the extension lines (a section's chains keep that side
        // free: the side of the texts that fit faces the part or the next chain, and there the
        // raised texts would run into it). Texts of neighbouring narrow dimensions of the same
        // line go one after the other along it, apart.
        const double o = -3.4 * h / sy;
        const double ax = c * sx, ay = s * sy;  // along the line, paper cm per drawing unit
        // The distance of the line from the origin, measured across it on paper. Two dimensions
        // belong to one row when this agrees to within 0.001 and the new one does not start before
        // the last.
        const double lage = -s * x1 * sx + c * y1 * sy;
        const double anfang = ax * x1 + ay * y1;
        const double breite = 1.68 * h * k + (hochText && hochText[0] ? 1.1 * h : 0.0);
        double mitte = ax * (x1 + x2) / 2 + ay * (y1 + y2) / 2;
        const bool selbeReihe = std::fabs(lage - g.massReiheLage) < 1e-3 && anfang >= g.massReiheAnfang - 1e-6;
        double schieben = 0;
        // The number is pushed along until it clears the last one by 0.06. If that ended at 5.00
        // and this one is centred at 5.10 with a width of 0.60, it moves by 0.26 to 5.36 and ends
        // at 5.66.
        if (selbeReihe && mitte - breite / 2 < g.massReiheBis + 0.06)
            schieben = g.massReiheBis + 0.06 - (mitte - breite / 2);
        mitte += schieben;
        g.massReiheLage = lage;
        g.massReiheAnfang = anfang;
        g.massReiheBis = mitte + breite / 2;
        tx = (x1 + x2) / 2 + c * schieben / sx - s * o;
        ty = (y1 + y2) / 2 + s * schieben / sy + c * o;
    }
    ZavTextRichtung(tx, ty, text);
    if (hochText && hochText[0]) {
        const double H = 2.1 * h;
        liste(" 13 %lf\n", 0.75 * H);
        // The raised half centimetre closes up to the number it belongs to: it begins a small
        // gap after the end of the centred number, as wide as the list font sets its digits
        // (0.64 of the text height, a point or comma 0.32).
        double breite = 0;
        // Widths in units of the text height: "12.50" has four digits and a point, 4 * 0.636 +
        // 0.318 = 2.862.
        for (const char* p = text; *p; ++p) breite += (*p == '.' || *p == ',') ? 0.318 : 0.636;
        const double seite = umgedreht ? -1.0 : 1.0;
        // For a number turned half round both the rise and the sideways step change sign, so the
        // raised digit still follows the end of the number as it is read.
        const double d = seite * 0.25 * H / sy, t = seite * (breite / 2 + 0.06) * H * g.vorzeichen / sx;
        ZavTextGedreht(tx - s * d + c * t, ty + c * d + s * t, hochText);
    }
    ZavGruppeEnde();
    return ergebnis;
}

bool ZavMassZahlText(double laenge, char* text, int textSize, char* hoch, int hochSize) {
    // Both texts are emptied first, so a length too short to print leaves empty strings behind
    // along with the false result.
    if (text && textSize > 0) text[0] = 0;
    if (hoch && hochSize > 0) hoch[0] = 0;
    const double L = RundeDezimal(laenge, 3);
    if (L < 0.01) return false;
    const double l = 100 * L;
    double f;
    if (L < 1) {
        std::snprintf(text, static_cast<size_t>(textSize), "%.0f", l);
        // The small addition guards against products just below a whole number: 0.29 * 100 is
        // slightly less than 29 and would otherwise be cut to 28.
        f = l - std::floor(l + 0.0001);
    } else {
        const double r = std::floor(l + 0.0001);
        f = l - r;
        // Three quarters of a centimetre and more round up: 1.368 gives 136.8 and prints as
        // "1.37". With 1.135 the half is kept apart, giving "1.13" and a raised 5.
        const double wert = RundeDezimal(l - r - 0.75, 2) >= 0 ? r + 1 : r;
        std::snprintf(text, static_cast<size_t>(textSize), "%.2f", wert * 0.01);
    }
    const double fr = RundeDezimal(f, 2);
    if (!(fr >= 0.74999 || fr < 0.25)) {
        std::snprintf(hoch, static_cast<size_t>(hochSize), "5");
        // The rounding in "%.0f" may have gone either way at a half, so the whole centimetres are
        // written again: 0.365 gives "36" with a raised 5.
        if (L < 1) std::snprintf(text, static_cast<size_t>(textSize), "%d", static_cast<int>(std::floor(l + 0.0001)));
    }
    return true;
}

long ZavMassHalbeZentimeter(double laenge) {
    const double L = RundeDezimal(laenge, 3);
    if (L < 0.01) return 0;
    const double l = 100 * L;
    const double r = std::floor(l + 0.0001);
    const double f = RundeDezimal(l - r, 2);
    // The same limits as in ZavMassZahlText, so both agree on what is printed: 0.362 gives 72,
    // 0.365 gives 73 and 0.368 gives 74.
    return 2 * static_cast<long>(r) + (f < 0.25 ? 0 : f < 0.74999 ? 1 : 2);
}

// Shares out the rounding so that the printed parts add up to the printed whole. Positions 0,
// 0.333, 0.666 and 1.0 give 66 each with remainders 0.6, 0.6 and 0.8; two of 200 are missing and
// go to the third and first part: 67, 66, 67.
std::vector<long> ZavMasskettenTeile(const std::vector<double>& lagen) {
    const std::size_t n = lagen.size() < 2 ? 0 : lagen.size() - 1;
    std::vector<long> teile(n, 0);
    if (n == 0) return teile;
    // Each printed part in half centimetres, its whole half centimetres and what is left over.
    std::vector<double> rest(n, -1.0);
    long summe = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const double d = lagen[k + 1] - lagen[k];
        // Parts below a centimetre, or running backward, print as 0. Their remainder stays at -1,
        // which also keeps them from receiving an extra half below.
        if (RundeDezimal(d, 3) < 0.01) continue;
        // (to 1/10000 of a half centimetre: equal parts keep equal remainders whatever the
        // positions' last bits)
        const double u = RundeDezimal(200.0 * d, 4);
        teile[k] = static_cast<long>(std::floor(u + 1e-6));
        rest[k] = u - static_cast<double>(teile[k]);
        summe += teile[k];
    }
    long fehlt = ZavMassHalbeZentimeter(lagen.back() - lagen.front()) - summe;
    // The half centimetres the whole has more go to the parts with the largest remainders (the
    // first of equal ones first), one each.
    std::vector<std::size_t> folge(n);
    std::iota(folge.begin(), folge.end(), std::size_t{0});
    // A stable sort is needed, since it leaves equal remainders in the order of the chain and so
    // makes the choice among them definite.
    std::stable_sort(folge.begin(), folge.end(), [&](std::size_t a, std::size_t b) { return rest[a] > rest[b]; });
    for (std::size_t i = 0; fehlt > 0 && i < n; ++i)
        if (rest[folge[i]] > 0.0) {
            ++teile[folge[i]];
            --fehlt;
        }
    return teile;
}

// Writes a value from ZavMasskettenTeile in place of the measured distance. The distance still
// chooses the unit: 73 gives "36" with a raised 5 below a metre, 271 gives "1.35" with a raised 5
// from a metre on.
double ZavMassZahlHalbe(double x1, double y1, double x2, double y2, double h, long halbe) {
    if (halbe <= 0) return 0;
    if (!blockOffen()) return 0;
    // The text in centimetres below a metre, else in metres, as ZavMassZahl writes the distance.
    const double L = RundeDezimal(std::hypot(x2 - x1, y2 - y1), 3);
    char text[64], hoch[8] = "";
    if (L < 1)
        std::snprintf(text, sizeof text, "%ld", halbe / 2);
    else
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(halbe / 2) * 0.01);
    if (halbe % 2) std::snprintf(hoch, sizeof hoch, "5");
    // The width of the number in drawing units, 1.68 h per character on paper. ZavMassLinie
    // compares it with the length to decide whether the number fits.
    const double platz = 1.68 * h * zeichen(text) / G().sx;
    return ZavMassLinie(x1, y1, x2, y2, h, text, hoch, platz, 0);
}

double ZavMassZahl(double x1, double y1, double x2, double y2, double h) {
    char text[64], hoch[8];
    if (!ZavMassZahlText(std::hypot(x2 - x1, y2 - y1), text, sizeof text, hoch, sizeof hoch)) return 0;
    if (!blockOffen()) return 0;
    const double platz = 1.68 * h * zeichen(text) / G().sx;
    return ZavMassLinie(x1, y1, x2, y2, h, text, hoch, platz, 0);
}

namespace {

// Modes 1 and -1 place the number beyond the second or first point in any case. Modes 2 and -2 do
// so only when the text is wider than the limit; their width of 0 makes ZavMassLinie accept the
// centre without a second test. Other modes leave the choice to ZavMassLinie.
void modusWahl(int modus, double test, double grenze, double breite, int& position, double& platz) {
    switch (modus) {
    case 1:
        position = 1;
        platz = breite;
        break;
    case -1:
        position = -1;
        platz = breite;
        break;
    case 2:
        position = test <= grenze ? 0 : 1;
        platz = 0;
        break;
    case -2:
        position = test <= grenze ? 0 : -1;
        platz = 0;
        break;
    default:
        position = 0;
        platz = breite;
        break;
    }
}

}  // namespace

double ZavMassZahlEinheit(double x1, double y1, double x2, double y2, double h, double schritt, int modus) {
    // A step of practically zero would make the division below meaningless.
    if (schritt > -0.00001 && schritt < 0.00001) return 0;
    if (!blockOffen()) return 0;
    const double dist = std::hypot(x2 - x1, y2 - y1);
    // The distance counted in steps, to one place. With a step of 0.01, 0.365 gives 36.5, printed
    // as "36" and a raised 5; 0.368 gives 36.8, which rounds up to 37.
    double e = RundeDezimal(dist / schritt, 1);
    double f = e - std::floor(e + 0.0001);
    char hoch[32] = "";
    double b = schritt;
    if (b <= 0) {
        std::snprintf(hoch, sizeof hoch, "%.0lf", f * 10);
        b = std::fabs(b);
    } else if (f >= 0.74999) {
        e = RundeDezimal(e, 0);
        f = 0;
    } else if (f >= 0.25) {
        std::snprintf(hoch, sizeof hoch, "5");
    }
    e -= f;
    char text[64];
    if (e >= 100)
        std::snprintf(text, sizeof text, "%.2f", e * 0.01);
    else
        std::snprintf(text, sizeof text, "%.0f", e);
    // The text width expressed in steps, so that it can be compared with the value itself, while t
    // is the same width in drawing units. With h = 0.25, two digits, a step of 0.01 and a scale of
    // 5, r is 20 and t is 0.2.
    const double r = 2 * h * zeichen(text) / (b * G().smax);
    const double t = b * r;
    int position = 0;
    double platz = t;
    modusWahl(modus, r, e, t, position, platz);
    return ZavMassLinie(x1, y1, x2, y2, h, text, hoch, platz, position);
}

double ZavMassZahlZehntel(double x1, double y1, double x2, double y2, double h, int modus) {
    if (!blockOffen()) return 0;
    const double d = RundeDezimal(std::hypot(x2 - x1, y2 - y1), 1);
    const double f = d - std::floor(d + 0.0001);
    char hoch[32], text[64];
    // The tenth becomes the raised digit: 12.3 gives "12" and "3". A whole value gets a blank
    // there, which ZavMassLinie still treats as a raised text.
    if (f >= 0.05)
        std::snprintf(hoch, sizeof hoch, "%.0lf", f * 10);
    else
        std::snprintf(hoch, sizeof hoch, " ");
    const double v = d - f;
    std::snprintf(text, sizeof text, "%.0f", v);
    const double m = 2 * h * zeichen(text) / G().smax;
    int position = 0;
    double platz = m;
    // Position 0 when the value reaches the text width.
    modusWahl(modus, m, v, m, position, platz);
    return ZavMassLinie(x1, y1, x2, y2, h, text, hoch, platz, position);
}

void ZavMasskettePolygon(int n, const double* xs, const double* ys, double ax, double ay, double bx, double by,
                         double h) {
    if (n < 2 || !xs || !ys) return;
    // The points are projected in copies, so the caller's polygon stays unchanged.
    std::vector<double> px(xs, xs + n), py(ys, ys + n);
    ProjektionAufGerade(n, px.data(), py.data(), ax, ay, bx, by);
    std::vector<int> idx(static_cast<size_t>(n));
    // The projected points are sorted in the direction of the dimension line, by x or, for a
    // vertical line, by y. Without the sorting the chain would follow the polygon's order and its
    // parts could overlap.
    if (RundeDezimal(std::fabs(bx - ax), 5) != 0)
        QsortIndexDRichtung(n, px.data(), idx.data(), bx > ax ? 1 : 0);
    else
        QsortIndexDRichtung(n, py.data(), idx.data(), by > ay ? 1 : 0);
    for (int i = 0; i + 1 < n; ++i) {
        const int a = idx[static_cast<size_t>(i)], b = idx[static_cast<size_t>(i + 1)];
        // Points that fall on the same place give a distance below a centimetre, for which
        // ZavMassZahl draws nothing.
        ZavMassZahl(px[static_cast<size_t>(a)], py[static_cast<size_t>(a)], px[static_cast<size_t>(b)],
                    py[static_cast<size_t>(b)], h);
    }
}

namespace {

// Points of a local frame at (x, y) turned by the angle, taken to world coordinates.
void lokal(double x0, double y0, double winkel, double* xs, double* ys, int n) {
    RuecktransformPunkte(xs, ys, n, x0, y0, winkel, 1.0);
}

}  // namespace

void ZavPfeilMitText(double x, double y, const char* text1, const char* text2, double groesse, double winkel) {
    if (!blockOffen()) return;
    ZavGruppeAnfang();
    liste(" 4 %d\n", 4);
    liste(" 38 %d %s %d\n", 0, " ", 0);
    ZavSetFuellmuster(55);
    // The text height does not drop below 0.1875, the value reached at a size of 0.75.
    liste(" 13 %lf\n", std::max(0.25 * groesse, 0.1875));
    liste(" 8 %d\n", 6);
    const double f = groesse / G().smax, g = 0.2 * f, k = 0.1 * f;
    {
        // The shaft ends at f - k, halfway inside the head, so that its blunt end does not show at
        // the tip. The second arrow repeats this pattern a quarter turn further.
        double sx[2] = {0, f - k}, sy[2] = {0, 0};
        lokal(x, y, winkel, sx, sy, 2);
        ZavLinie(sx[0], sy[0], sx[1], sy[1]);
        double hx[3] = {f, f - g, f - g}, hy[3] = {0, k, -k};
        lokal(x, y, winkel, hx, hy, 3);
        ZavPolygonGefuellt(3, hx, hy);
        double tx[1] = {f}, ty[1] = {-g};
        lokal(x, y, winkel, tx, ty, 1);
        ZavTextRichtung(tx[0], ty[0], text1);
    }
    {
        double sx[2] = {0, 0}, sy[2] = {0, f - k};
        lokal(x, y, winkel, sx, sy, 2);
        ZavLinie(sx[0], sy[0], sx[1], sy[1]);
        double hx[3] = {0, -k, k}, hy[3] = {f, f - g, f - g};
        lokal(x, y, winkel, hx, hy, 3);
        ZavPolygonGefuellt(3, hx, hy);
        double tx[1] = {-g}, ty[1] = {f};
        lokal(x, y, winkel, tx, ty, 1);
        ZavTextRichtung(tx[0], ty[0], text2);
    }
    ZavGruppeEnde();
}

void ZavPfeilMitFussstrich(double x, double y, double groesse, double winkel, const char* text) {
    if (!blockOffen()) return;
    const ZavGrafikZustand& gz = G();
    ZavGruppeAnfang();
    liste(" 4 %d\n", 4);
    liste(" 38 %d %s %d\n", 0, " ", 0);
    ZavSetFuellmuster(55);
    liste(" 13 %lf\n", 0.25 * groesse);
    liste(" 8 %d\n", 6);
    // The size is a length on paper, so each axis needs its own scale. With sx = 2 and sy = 4 a
    // size of 1 is 0.5 units long when horizontal and 0.25 when vertical; slanted arrows take the
    // larger scale.
    const double dx = 0.2 * groesse / gz.sx, dy = 0.2 * groesse / gz.sy;
    double a;
    if (winkel == 0.0 || winkel == std::numbers::pi)
        a = groesse / gz.sx;
    else if (RundeDezimal(std::fabs(winkel - std::numbers::pi / 2), 4) == 0 ||
             RundeDezimal(std::fabs(winkel - 3 * std::numbers::pi / 2), 4) == 0)
        a = groesse / gz.sy;
    else
        a = groesse / gz.smax;
    double sx[2] = {0, a - dx / 2}, sy[2] = {0, 0};
    lokal(x, y, winkel, sx, sy, 2);
    ZavLinie(sx[0], sy[0], sx[1], sy[1]);
    double hx[3] = {a, a - dx, a - dx}, hy[3] = {0, dy / 2, -dy / 2};
    lokal(x, y, winkel, hx, hy, 3);
    ZavPolygonGefuellt(3, hx, hy);
    double tx[1] = {a + dx}, ty[1] = {0};
    lokal(x, y, winkel, tx, ty, 1);
    ZavTextRichtung(tx[0], ty[0], text);
    // The foot stroke is centred on the arrow's origin and stands across it, hence the extra
    // quarter turn.
    double fx[2] = {-dx / 2, dx / 2}, fy[2] = {0, 0};
    lokal(x, y, winkel + std::numbers::pi / 2, fx, fy, 2);
    ZavLinie(fx[0], fy[0], fx[1], fy[1]);
    ZavGruppeEnde();
}

namespace {

// Signs that make the symbols' offsets point right and up on paper whichever way the window's axes
// run; with y from 26 down to 0, ey is -1.
double ex() { return G().xRichtung == 1 ? 1.0 : -1.0; }
double ey() { return G().yRichtung == 0 ? 1.0 : -1.0; }

}  // namespace

void ZavHoehenKote(double x, double y, const char* text, int gefuellt, double groesse) {
    if (!blockOffen()) return;
    const double q = groesse, sx = G().sx, sy = G().sy;
    ZavGruppeAnfang();
    // The tip of the triangle is the marked point; the other two corners lie 0.22 of the size
    // above it.
    double xs[3] = {x, x + 0.16 * q * ex() / sx, x - 0.16 * q * ex() / sx};
    double ys[3] = {y, y + 0.22 * q * ey() / sy, y + 0.22 * q * ey() / sy};
    ZavSetFuellmuster(gefuellt ? 64 : 0);
    ZavPolygonGefuellt(3, xs, ys);
    // The outline comes after the filling, which would otherwise cover half of its width. It is
    // also all that shows of the triangle when filling is off.
    ZavPolygon(3, xs, ys);
    liste(" 13 %lf\n", 0.24 * q);
    // The text stays level even if the caller has set an angle; the group end restores that angle.
    G().textWinkel = 0;
    ZavTextGedreht(x - 0.14 * q * ex() / sx, y + 0.33 * q * ey() / sy, text);
    ZavGruppeEnde();
}

void ZavWasserspiegel(double x, double y, const char* text, double groesse) {
    if (!blockOffen()) return;
    const double q = groesse, sx = G().sx, sy = G().sy;
    ZavGruppeAnfang();
    // This opens a group inside the group already open, which works because the saved settings are
    // stacked.
    ZavHoehenKote(x, y, text, 1, groesse);
    // Two strokes under the tip, the lower one shorter: half widths of 0.16 and 0.1 of the size.
    const double y1 = y - 0.08 * q * ey() / sy, w1 = 0.16 * q * ex() / sx;
    const double y2 = y - 0.16 * q * ey() / sy, w2 = 0.1 * q * ex() / sx;
    ZavLinie(x - w1, y1, x + w1, y1);
    ZavLinie(x - w2, y2, x + w2, y2);
    ZavGruppeEnde();
}

void ZavHoehenKoteMitLinie(double x, double y, double laenge, const char* text1, const char* text2, int muster,
                           double groesse) {
    if (!blockOffen()) return;
    const double q = groesse, sx = G().sx, sy = G().sy;
    ZavGruppeAnfang();
    double xs[3] = {x, x + 0.16 * q * ex() / sx, x - 0.16 * q * ex() / sx};
    double ys[3] = {y, y + 0.22 * q * ey() / sy, y + 0.22 * q * ey() / sy};
    liste(" 6 %lf\n", 0.035 * q);
    ZavSetFuellmuster(muster);
    ZavPolygon(3, xs, ys);
    ZavPolygonGefuellt(3, xs, ys);
    // The length counts in multiples of the symbol's size on paper: size 1, length 3 and a scale
    // of 2 draw 1.5 units.
    ZavLinie(x - 0.17 * q * ex() / sx, y, x + q * ex() * laenge / sx, y);
    liste(" 13 %lf\n", 0.24 * q);
    G().textWinkel = 0;
    ZavTextGedreht(x - 0.14 * q * ex() / sx, y + 0.33 * q * ey() / sy, text1);
    // The second text gets its own, smaller height; these records stand inside the group, between
    // its start and end records.
    liste(" 13 %lf\n", 0.2 * q);
    liste(" 8 %d\n", 0);
    liste(" 6 %lf\n", 0.02 * q);
    liste(" 16 %lf\n", 0.05 * q / sx);
    ZavTextGedreht(x + 0.25 * q * ex() / sx, y + 0.1 * q * ey() / sy, text2);
    ZavGruppeEnde();
}

namespace {

// From two characters on the width grows by 0.8 per character: 1 stays 1, 2 gives 1.6, 3 gives
// 2.4.
double breitenFaktor(int k) { return k > 1.1 ? 0.8 * k : k; }

}  // namespace

void ZavKastenText(const char* text, double x, double y, double hoehe, double teiler) {
    if (!blockOffen() || teiler == 0) return;
    text = text ? text : "";
    const double d = hoehe / teiler;
    ZavGruppeAnfang();
    ZavSetFuellmuster(0);
    // Half the width and half the height of the box in drawing units. A height of 0.5 with divisor
    // 1 and three characters gives 0.96 and 0.4.
    const double w = breitenFaktor(zeichen(text)) * 0.8 * d, hh = 0.8 * d;
    // The cleared box must come first: it hides the drawing behind, and the border and text are
    // then written on top of it.
    ZavRechteckGefuellt(x - w, y - hh, x + w, y + hh);
    ZavLinie(x - w, y - hh, x - w, y + hh);
    ZavLinie(x - w, y + hh, x + w, y + hh);
    ZavLinie(x + w, y + hh, x + w, y - hh);
    ZavLinie(x + w, y - hh, x - w, y - hh);
    ZavTextRichtung(x, y, text);
    ZavGruppeEnde();
}

void ZavKastenTextCm(double x, double y, double hoeheCm, const char* text) {
    if (!blockOffen()) return;
    // Written before the group opens, so this text height remains in force after the box.
    // ZavKastenText itself writes no height.
    liste(" 13 %lf\n", hoeheCm);
    ZavKastenText(text, x, y, hoeheCm, G().sy);
}

void ZavKastenZahl(double x, double y, double hoeheCm, int zahl) {
    char t[16];
    std::snprintf(t, sizeof t, "%d", zahl);
    ZavKastenTextCm(x, y, hoeheCm, t);
}

void ZavKastenTextFaktor(double x, double y, double hoehe, double teiler, const char* text) {
    liste(" 4 %d\n", 2);
    ZavKastenText(text, x, y, hoehe, teiler);
}

void ZavKreisText(double x, double y, double hoehe, double teiler, const char* text) {
    if (!blockOffen() || teiler == 0) return;
    text = text ? text : "";
    ZavGruppeAnfang();
    liste(" 38 %d %s %d\n", 0, " ", 0);
    ZavSetFuellmuster(0);
    liste(" 4 %d\n", 2);
    // The diameter follows the text length: height 0.5, divisor 1 and two characters give 0.5 *
    // 1.9 * 1.6 = 1.52.
    const double D = (hoehe / teiler) * 1.9 * breitenFaktor(zeichen(text));
    // Same order as in the box: the cleared disc, its rim, then the text.
    ZavKreis(x, y, D);
    ZavBogen(x, y, D, 0, 360);
    ZavTextRichtung(x, y, text);
    ZavGruppeEnde();
}

void ZavKreisZahl(double x, double y, double hoehe, double teiler, int zahl) {
    char t[16];
    std::snprintf(t, sizeof t, "%d", zahl);
    ZavKreisText(x, y, hoehe, teiler, t);
}

TALP_MODULE_RESET(Report, "report/ioliplot", ZavGrafikReset)
