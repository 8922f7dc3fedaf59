// Drawing tools on the GUI library's pixel functions: the world-to-screen transform and world
// drawing, pixel texts, the colour lightener, the empty raster, button menus and the control sheet.
#include "dialog/ipstools.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <numbers>
#include "base/igeo2d.h"
#include "base/ingo.h"
#include "dialog/ienv.h"
#include "platform/modulereset.h"

namespace {

// Drawing state shared by the whole module. The defaults give an unrotated transform of one pixel
// per world unit and a solid line one pixel wide.
struct PsState {
    double x0 = 0, y0 = 0, a = 0, sx = 1, sy = 1;
    int lineWidth = 1;
    // Not owned and not copied: applyStyle reads through this pointer on later draws, so the
    // pattern must stay alive for as long as it is set.
    const unsigned* lineStyle = nullptr;
};

// The state is built on the first call, so it also exists for code that runs during static
// initialisation.
PsState& st() {
    static PsState s;
    return s;
}

int rnd(double v) { return static_cast<int>(std::lround(v)); }

// Image of a world point, rounded half away from zero.
void image(double x, double y, int* ix, int* iy) {
    PSWorldToScreen(&x, &y);
    *ix = rnd(x);
    *iy = rnd(y);
}

// Hands the pattern value itself to the library, with 0 standing for solid when no style is set.
void applyStyle() { pxSLn(st().lineStyle ? *st().lineStyle : 0u); }

// Holds a font for one scope. Despite their names, Pop_RFont selects the font and Push_RFont ends
// the selection, so the order here must not be swapped.
struct FontScope {
    explicit FontScope(int font) { Pop_RFont(font); }
    ~FontScope() { Push_RFont(); }
};

constexpr double kDeg = std::numbers::pi / 180.0;

// The library gets 64 bytes per pattern. The seeds are 8, 16 and 4 bytes long, which all divide
// 64, so each table ends on a whole repeat.
unsigned char kPattern1[64], kPattern2[64], kPattern3[64];

bool makePatterns() {
    const unsigned char p1[8] = {0x55, 0x55, 0, 0, 0, 0, 0, 0};
    const unsigned char p2[16] = {0x10, 0x08, 0x00, 0x00, 0x60, 0x06, 0x00, 0x00,
                                  0x89, 0x91, 0x00, 0x00, 0x06, 0x60, 0x00, 0x00};
    const unsigned char p3[4] = {0x11, 0x11, 0x00, 0x00};
    for (int i = 0; i < 64; ++i) {
        kPattern1[i] = p1[i % 8];
        kPattern2[i] = p2[i % 16];
        kPattern3[i] = p3[i % 4];
    }
    return true;
}
// The initialiser exists for its side effect: it fills the tables before main runs. Until then
// they hold zeros.
const bool kPatternsMade = makePatterns();

}  // namespace

// Replaces only the stored values. pxSLn is not called, so the library keeps its line pattern
// until a style is next applied.
void PSResetState() { st() = PsState(); }

// ---- transform

void PSSetTransform(double x0, double y0, double a, double sx, double sy) {
    // PSScreenToWorld divides by both scales, so neither may be 0 if it is to be used.
    PsState& s = st();
    s.x0 = x0;
    s.y0 = y0;
    s.a = a;
    s.sx = sx;
    s.sy = sy;
}

// Shifts by the origin, turns by -a, then scales. With origin (0, 0), a = 90 degrees and both
// scales 10, the point (0, 1) becomes (10, 0). A single length is only scaled: origin and angle
// play no part, and a negative scale flips its sign.
void PSWorldToScreen(double* x, double* y) {
    const PsState& s = st();
    if (x && y) {
        const double c = std::cos(s.a), sn = std::sin(s.a);
        // Both differences are taken before *x is overwritten, because the new y needs the old x
        // as well.
        const double dx = *x - s.x0, dy = *y - s.y0;
        *x = s.sx * (c * dx + sn * dy);
        *y = s.sy * (c * dy - sn * dx);
    } else if (x) {
        *x *= s.sx;
    } else if (y) {
        *y *= s.sy;
    }
}

// Undoes the steps of PSWorldToScreen in reverse order: divide by the scale, turn by +a, add the
// origin. Unlike there, a single pointer does nothing, since a turned point needs both
// coordinates.
void PSScreenToWorld(double* x, double* y) {
    if (!x || !y) return;
    const PsState& s = st();
    const double u = *x / s.sx, v = *y / s.sy;
    const double c = std::cos(s.a), sn = std::sin(s.a);
    *x = u * c - v * sn + s.x0;
    *y = u * sn + v * c + s.y0;
}

double PSGetScaleX() { return st().sx; }
double PSGetScaleY() { return st().sy; }

double PSScreenDistance(double x1, double y1, double x2, double y2) {
    PSWorldToScreen(&x1, &y1);
    PSWorldToScreen(&x2, &y2);
    return std::hypot(x2 - x1, y2 - y1);
}

// ---- line attributes

void PSSetLineWidth(int w) { st().lineWidth = w; }

void PSSetLineStyle(const unsigned* style) {
    st().lineStyle = style;
    applyStyle();
}

const unsigned* PSGetLineStyle() { return st().lineStyle; }

void PSFillPattern1() { pxSUFA(kPattern1); }
void PSFillPattern2() { pxSUFA(kPattern2); }
void PSFillPattern3() { pxSUFA(kPattern3); }

// ---- world drawing

void PXThickLine(double x1, double y1, double x2, double y2) {
    const int w = st().lineWidth;
    // A width of 0 or less suppresses the line, and with it every outline built from this
    // function.
    if (w <= 0) return;
    int a, b, c, d;
    image(x1, y1, &a, &b);
    image(x2, y2, &c, &d);
    if (w == 1) {
        pxLine(a, b, c, d);
    } else if (!st().lineStyle || w > 3) {
        pxTkLn(a, b, c, d, w);
    } else {
        const bool alongX = (c - a) > (d - b);
        // Parallel strokes one pixel apart imitate the thickness while keeping the pattern: width
        // 2 uses the offsets 1 and 0, width 3 also uses -1. No further offsets exist, which is why
        // widths above 3 take the branch before.
        const int offsets[3] = {1, 0, -1};
        for (int k = 0; k < w; ++k) {
            const int i = offsets[k];
            applyStyle();
            if (alongX)
                pxLine(a, b + i, c, d + i);
            else
                pxLine(a + i, b, c + i, d);
        }
    }
}

// All four corners go through the transform, so under a turned transform the outline turns too,
// unlike PXRectangle.
void PXRectOutline(double x1, double y1, double x2, double y2) {
    PXThickLine(x1, y1, x2, y1);
    PXThickLine(x2, y1, x2, y2);
    PXThickLine(x2, y2, x1, y2);
    PXThickLine(x1, y2, x1, y1);
}

// Only two opposite corners are mapped, and the library draws the upright pixel rectangle between
// them, whatever the angle of the transform.
void PXRectangle(double x1, double y1, double x2, double y2) {
    int a, b, c, d;
    image(x1, y1, &a, &b);
    image(x2, y2, &c, &d);
    pxRect(a, b, c, d);
}

void PXClearRect(double x1, double y1, double x2, double y2) {
    const int colour = pxQFgc();
    pxFgc(-1);
    PXRectangle(x1, y1, x2, y2);
    pxFgc(colour);
}

void PXDotAt(double x, double y) {
    // The line width serves as the diameter: width 2 gives radius 1 and a single pixel dot, width
    // 3 gives 1.5, rounded to 2, and a filled polygon.
    const int r = rnd(st().lineWidth / 2.0);
    double px = x, py = y;
    PSWorldToScreen(&px, &py);
    if (r <= 1) {
        pxDot(static_cast<int>(px), static_cast<int>(py));
        return;
    }
    int xs[72], ys[72];
    // The polygon is built in pixels around the unrounded centre, so the dot stays round even when
    // the two scales differ.
    for (int i = 0; i < 72; ++i) {
        xs[i] = rnd(px + r * std::cos(5 * i * kDeg));
        ys[i] = rnd(py + r * std::sin(5 * i * kDeg));
    }
    pxFill(72, xs, ys);
}

// Approximates the circle by 72 chords of 5 degrees. The radius is in world units, so unequal
// scales give an ellipse.
void PXCircleOutline(double cx, double cy, double r) {
    for (int i = 0; i < 72; ++i) {
        // The modulo brings the last chord back to angle 0 exactly, so it ends on the very point
        // where the first one started.
        const double t0 = 5 * i * kDeg, t1 = 5 * ((i + 1) % 72) * kDeg;
        PXThickLine(cx + r * std::cos(t0), cy + r * std::sin(t0), cx + r * std::cos(t1), cy + r * std::sin(t1));
    }
}

void PXCircleFilled(double cx, double cy, double r) {
    int xs[72], ys[72];
    for (int i = 0; i < 72; ++i)
        image(cx + r * std::cos(5 * i * kDeg), cy + r * std::sin(5 * i * kDeg), &xs[i], &ys[i]);
    pxFill(72, xs, ys);
}

void PXPolyOutline(int n, const double* xs, const double* ys) {
    // Must come before the closing line, which reads element n - 1.
    if (n <= 0 || !xs || !ys) return;
    for (int i = 1; i < n; ++i) PXThickLine(xs[i - 1], ys[i - 1], xs[i], ys[i]);
    // Closes the polygon. With two points this draws the same segment again backwards.
    PXThickLine(xs[n - 1], ys[n - 1], xs[0], ys[0]);
}

void PXPolyFill(int n, const double* xs, const double* ys) {
    if (n <= 0 || !xs || !ys) return;
    std::vector<int> ix(static_cast<size_t>(n)), iy(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) image(xs[i], ys[i], &ix[static_cast<size_t>(i)], &iy[static_cast<size_t>(i)]);
    pxFill(n, ix.data(), iy.data());
}

void PXBar(double x1, double y1, double x2, double y2, double width, const unsigned char* pattern) {
    // Sine and cosine of 90 degrees, used for a vertical segment, where the slope below would
    // divide by almost 0.
    double sn = 1, cs = 6.123233995736766e-17;
    if (std::fabs(x2 - x1) >= 0.00001) {
        // The arctangent ignores which end comes first. That does no harm, because the band
        // extends equally to both sides of the segment.
        const double phi = std::atan((y2 - y1) / (x2 - x1));
        sn = std::sin(phi);
        cs = std::cos(phi);
    }
    // Half the width, measured across the segment. From (0, 0) to (4, 0) with width 2, o is 0 and
    // m is 1, so the corners are (0, 1), (4, 1), (4, -1) and (0, -1).
    const double o = sn * width / 2, m = cs * width / 2;
    const double xs[4] = {x1 - o, x2 - o, x2 + o, x1 + o};
    const double ys[4] = {y1 + m, y2 + m, y2 - m, y1 - m};
    // With a pattern the fill attribute is set to 0 afterwards, not to what it was before. Without
    // one the caller's current fill attribute applies.
    if (pattern) {
        pxSUFA(pattern);
        PXPolyFill(4, xs, ys);
        pxSFA(0);
    } else {
        PXPolyFill(4, xs, ys);
    }
}

void PXArrow(double x1, double y1, double x2, double y2, double headLength, double headWidth, int filled) {
    // The head is never longer than the shaft, and its width is limited to its length: a shaft of
    // 3 with head length 5 and head width 4 gets a head 3 long and 3 wide.
    const double len = std::min(std::hypot(x2 - x1, y2 - y1), headLength);
    const double phi = WinkelStrecke(x1, y1, x2, y2);
    // Point 0 is the tail, point 1 the tip; points 2 and 3 start at the tip and become the rear
    // corners of the head.
    double px[4] = {x1, x2, x2, x2}, py[4] = {y1, y2, y2, y2};
    // Turned so that the shaft lies along the x axis, the head needs only plain offsets; the
    // second call turns everything back.
    TransformPunkte(px, py, 4, 0, 0, phi, 1);
    const double half = std::min(len, headWidth) / 2;
    px[2] -= len;
    py[2] -= half;
    px[3] -= len;
    py[3] += half;
    TransformPunkte(px, py, 4, 0, 0, -phi, 1);
    PXThickLine(px[0], py[0], px[1], py[1]);
    // Only the value 1 fills the head; any other value draws its two edges as lines.
    if (filled == 1) {
        const double hx[3] = {px[1], px[2], px[3]}, hy[3] = {py[1], py[2], py[3]};
        PXPolyFill(3, hx, hy);
    } else {
        PXThickLine(px[2], py[2], px[1], py[1]);
        PXThickLine(px[3], py[3], px[1], py[1]);
    }
}

namespace {
// Measures at the character height set at the time, so the caller must call pxChH first. The
// orientation is set to 0 so that the difference of the two x values is the full width, and it
// stays 0 afterwards.
int graphicWidth(const char* text) {
    if (!text) return 0;
    int xs[4] = {0, 0, 0, 0}, ys[4] = {0, 0, 0, 0};
    pxOrnt(0, 0);
    pxQGTX(text, xs, ys);
    return xs[1] - xs[0];
}
}  // namespace

void PXDimensionLine(int mode, double x1, double y1, double x2, double y2, const char* text, const char* text2,
                     double e) {
    // The expansion, the spacing and the last character height remain set after the return; the
    // orientation ends at 0.
    pxExpF(0.7);
    pxSpac(0.1);
    // The library takes whole character heights: 8.4 is drawn as 8.
    pxChH(12);
    const int w1 = graphicWidth(text);
    pxChH(8);
    const int w2 = graphicWidth(text2);
    if (mode == 0) {
        double scratch = 0;
        // The inverse needs a whole point, hence the dummy x. With a transform angle of 0 it has
        // no influence on y, since its term carries the sine of the angle.
        PSScreenToWorld(&scratch, &y1);
        PSScreenToWorld(&scratch, &y2);
    } else if (mode == 1) {
        double scratch = 0;
        PSScreenToWorld(&x1, &scratch);
        PSScreenToWorld(&x2, &scratch);
    }
    const double phi = WinkelStrecke(x1, y1, x2, y2);
    double px[2] = {x1, x2}, py[2] = {y1, y2};
    // The segment is laid parallel to the x axis, so the overshoot and the extension lines become
    // plain x and y offsets; the points are turned back before they are mapped.
    TransformPunkte(px, py, 2, 0, 0, phi, 1);
    const double X0 = px[0], Y0 = py[0], X1 = px[1], Y1 = py[1];
    // Keeps the overshoot pointing outwards when the second end lies left of the first.
    const double s = X1 < X0 ? -1 : 1;
    const double asx = std::fabs(st().sx), asy = std::fabs(st().sy);
    // Pixel sizes converted to world units, so they look the same at any scale: at 50 pixels per
    // unit, d is 0.1. The absolute scales keep them positive on a mirrored axis.
    const double d = 5 / asx, k = e / asy, q = 10 / asy;
    // Dimension line, two extension lines, text point, second text point.
    double qx[8] = {X0 - s * d, X1 + s * d, X0, X0, X1, X1, (X0 + X1) / 2, (X0 + X1) / 2 - s * (w1 + w2) / (2 * asx)};
    double qy[8] = {Y0, Y1, Y0 - d, Y0 + k, Y1 - d, Y1 + k, Y0 + q, Y0 + q + s * k / 2};
    TransformPunkte(qx, qy, 8, 0, 0, -phi, 1);
    int ix[8], iy[8];
    for (int i = 0; i < 8; ++i) image(qx[i], qy[i], &ix[i], &iy[i]);
    pxLine(ix[0], iy[0], ix[1], iy[1]);
    pxLine(ix[2], iy[2], ix[3], iy[3]);
    pxLine(ix[4], iy[4], ix[5], iy[5]);
    // The library counts its orientation in degrees; the text runs along the line as drawn.
    pxOrnt(std::fmod(360.0 - phi / kDeg, 360.0), 0);
    pxChH(12);
    if (text && *text) pxGBTt(ix[6], iy[6], ix[6], iy[6], text, static_cast<int>(std::strlen(text)), 210);
    pxChH(8);
    if (text2 && *text2) pxGBTt(ix[7], iy[7], ix[7], iy[7], text2, static_cast<int>(std::strlen(text2)), 210);
    pxOrnt(0, 0);
}

void PSDimensionTexts(double length, char* text, int textSize, char* text2, int text2Size) {
    // Cleared before any return, because an empty text tells PXDimensionValue to draw nothing.
    if (text && textSize > 0) text[0] = '\0';
    if (text2 && text2Size > 0) text2[0] = '\0';
    if (!text || !text2 || textSize <= 0 || text2Size <= 0) return;
    const double len = RundeDezimal(length, 3);
    if (len < 0.01) return;
    const double cm = len * 100;
    // The small addend keeps a product just below a whole number from losing a centimetre: 0.29 *
    // 100 comes out slightly under 29 and would be cut to 28.
    const double r = cm - std::trunc(cm + 0.0001);
    if (len < 1) {
        std::snprintf(text, static_cast<size_t>(textSize), "%.0f", cm);
    } else {
        const double t = std::trunc(cm + 0.0001);
        // The remainder is rounded up only from three quarters of a centimetre: 1.238 gives
        // "1.24", while 1.235 stays at "1.23" and gets the second text "5" below.
        const double v = RundeDezimal(r - 0.75, 2) >= 0 ? t + 1 : t;
        std::snprintf(text, static_cast<size_t>(textSize), "%.2f", v * 0.01);
    }
    const double rr = RundeDezimal(r, 2);
    // A remainder around one half appears as the small "5". Below 1 the first text was rounded and
    // has to be cut instead: 0.237 first gives "24", then becomes "23" with "5".
    if (rr >= 0.25 && rr < 0.74999) {
        std::snprintf(text2, static_cast<size_t>(text2Size), "5");
        if (len < 1)
            std::snprintf(text, static_cast<size_t>(textSize), "%d", static_cast<int>(std::trunc(cm + 0.0001)));
    }
}

void PXDimensionValue(int mode, double x1, double y1, double x2, double y2, double e) {
    char text[20], text2[4];
    // Measured before PXDimensionLine converts pixels to world values. The result is a true world
    // length only if the two pixel coordinates are equal, y1 and y2 in mode 0, x1 and x2 in mode
    // 1.
    PSDimensionTexts(std::hypot(x2 - x1, y2 - y1), text, sizeof text, text2, sizeof text2);
    if (!text[0]) return;
    PXDimensionLine(mode, x1, y1, x2, y2, text, text2, e);
}

// ---- texts

int PSTextWidth(const char* text, int font) {
    // The bold flag is no part of the library's font number, so it is masked out for the
    // measurement and paid for with 2 extra pixels: a measured 40 gives 43 plain and 45 bold.
    const bool bold = (font & 0x10000) != 0;
    return Env_TextWidthFont(text, font & ~0x10000) + 3 + (bold ? 2 : 0);
}

void PXTextAt(double x, double y, const char* text, int font) {
    if (!text) return;
    int ix, iy;
    image(x, y, &ix, &iy);
    FontScope f(font);
    pxText(ix, iy, text);
}

void PXTextLeftOf(double x, double y, const char* text, int font) {
    if (!text) return;
    const int b = (font & 0x10000) ? 2 : 0;
    const int w = Env_TextWidthFont(text, font & ~0x10000);
    int ix, iy;
    image(x, y, &ix, &iy);
    FontScope f(font);
    // The text ends near the point: with a measured width of 40 and the point at pixel 100 it
    // starts at 62, or at 60 in bold.
    pxText(ix - (w + b - 2), iy, text);
}

void PXTextCentered(double x, double y, const char* text, int font, int position, int kind) {
    if (!text) return;
    static const int kV[5] = {200, 224, 224, 224, 208};
    // Positions outside 0 to 4 fall back to the value shared by 1, 2 and 3. The values of h use
    // bits that are clear in each table entry, so the two parts combine without clashing.
    const int v = position >= 0 && position <= 4 ? kV[position] : 224;
    const int h = kind == 1 ? 4 : kind == 4 ? 2 : 1;
    int ix, iy;
    image(x, y, &ix, &iy);
    FontScope f(font);
    // The box is only 10 pixels wide and high around the point; it serves as an anchor for the
    // alignment, not as room for the text.
    pxBTxt(ix - 5, iy - 5, ix + 5, iy + 5, text, static_cast<int>(std::strlen(text)), v | h);
}

void PXScreenText(int x, int y, const char* text, int font, int colour) {
    if (!text) return;
    const int previous = pxQFgc();
    FontScope f(font);
    pxFgc(colour);
    pxText(x, y, text);
    pxFgc(previous);
}

void PXScreenTextCI(int x, int y, const char* text, int font, int state) {
    PXScreenText(x, y, text, font, state == -1 ? -6 : state == 0 ? -1 : -9);
}

// Covers 8 pixels per unit of n, so 2.5 gives 20, from 10 pixels above y to 3 below. The colour
// stays set; PXTextBackground is the variant that restores it.
void PXTextBackgroundColor(int x, int y, double n, int colour) {
    pxFgc(colour);
    pxRect(x - 1, y + 3, x + static_cast<int>(n * 8), y - 10);
}

void PXTextBackground(int x, int y, double n) {
    const int previous = pxQFgc();
    PXTextBackgroundColor(x, y, n, GetGSUColor(-1));
    pxFgc(previous);
}

void PSInfoBox(int x1, int y1, int x2, int y2, const char* text, int alignment, int frameStyle, int font,
               int textColour, int backColour) {
    const int colour = pxQFgc();
    int v[4];
    // The caller's viewport is saved because it is narrowed here up to twice.
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    pxView(x1, y1, x2, y2);
    int m = 0;
    if (frameStyle > 0) {
        // The box is given in screen pixels, the sheet keeps its frames relative to its corner.
        int sx = 0, sy = 0;
        Inquire_Prop_Sheet_Frame(&sx, &sy, nullptr, nullptr);
        Draw_Funny_Area_to_PS(frameStyle, x1 - sx, y1 - sy, x2 - sx, y2 - sy, 0);
        m = frameStyle < 3 ? 1 : 2;
        // Shrinks the viewport by the frame's thickness, so background and text cannot paint over
        // the frame.
        pxView(x1 + m, y1 + m, x2 - m, y2 - m);
    }
    // From here y1 and y2 already include the frame, while x1 and x2 do not and get m added at
    // each use.
    y1 += m;
    y2 -= m;
    if (backColour != NO_COLOR_CI) {
        pxFgc(backColour);
        pxRect(x1 + m, y1, x2 - m, y2);
    }
    if (text && textColour != NO_COLOR_CI) {
        const bool framed = frameStyle > 0;
        const int tx1 = framed ? x1 + m + 3 : x1, tx2 = framed ? x2 - m - 1 : x2;
        // A negative font number keeps the current font, so the selection and its end must depend
        // on the same test.
        if (font >= 0) Pop_RFont(font);
        pxFgc(textColour);
        pxBTxt(tx1, y1, tx2, y2, text, static_cast<int>(std::strlen(text)), alignment);
        if (font >= 0) Push_RFont();
    }
    pxFgc(colour);
    pxView(v[0], v[1], v[2], v[3]);
    pxFlsh();
}

// ---- colours and rasters

void PSLightenRGB(int* r, int* g, int* b, int percent) {
    if (!r || !g || !b) return;
    const double k = 0.00392156862745098;
    const double R = *r * k, G = *g * k, B = *b * k;
    const double mx = std::max({R, G, B}), mn = std::min({R, G, B});
    double l = (mx + mn) / 2, h = 0, s = 0;
    // Black and greys keep saturation and hue at 0. The check on delta also keeps the divisions
    // below away from 0.
    if (l > 0) {
        const double delta = mx - mn;
        if (delta > 0) {
            s = delta / (l > 0.5 ? 2 - mx - mn : mx + mn);
            double sector;
            if (mx == R)
                sector = mn == G ? 5 + (mx - B) / delta : 1 - (mx - G) / delta;
            else if (mx == G)
                sector = mn == B ? 1 + (mx - R) / delta : 3 - (mx - B) / delta;
            else
                sector = mn == R ? 3 + (mx - G) / delta : 5 - (mx - R) / delta;
            h = sector / 6;
        }
    }
    // The percentage is relative to the present lightness, so black stays black at any value and
    // -100 turns every colour black. Lightness may exceed 1 here; the clamp at the end catches
    // that.
    l *= 1 + percent * 0.01;
    double out[3] = {0, 0, 0};
    // v is the largest channel and m the smallest. For (200, 100, 50) and 20 percent, lightness
    // goes from 125 to 150 on the 255 scale with saturation 0.6, giving v = 213, m = 87 and a
    // middle channel of 129.
    const double v = l <= 0.5 ? l * (1 + s) : l + s - l * s;
    // Guards the division by v; at 0 or below, the result stays black.
    if (v > 0) {
        const double m = 2 * l - v, sv = (v - m) / v, h6 = 6 * h;
        const int sector = static_cast<int>(h6);
        const double f = h6 - sector, mid1 = m + v * sv * f, mid2 = v - v * sv * f;
        switch (sector) {
        case 0:
            out[0] = v, out[1] = mid1, out[2] = m;
            break;
        case 1:
            out[0] = mid2, out[1] = v, out[2] = m;
            break;
        case 2:
            out[0] = m, out[1] = v, out[2] = mid1;
            break;
        case 3:
            out[0] = m, out[1] = mid2, out[2] = v;
            break;
        case 4:
            out[0] = mid1, out[1] = m, out[2] = v;
            break;
        default:
            out[0] = v, out[1] = m, out[2] = mid2;
            break;
        }
    }
    // A channel never leaves 0 … 255: a lightened white stays white.  A value above 255 is no
    // colour the palette can look up, and a caller passing it on would get an arbitrary one.
    *r = std::clamp(rnd(out[0] * 255), 0, 255);
    *g = std::clamp(rnd(out[1] * 255), 0, 255);
    *b = std::clamp(rnd(out[2] * 255), 0, 255);
}

int PSLightenColor(int colour, int percent) {
    int r = 0, g = 0, b = 0;
    pxQCR(colour, &r, &g, &b);
    PSLightenRGB(&r, &g, &b, percent);
    return Nearest_RGB_Color(r, g, b);
}

// Negative sizes count as 0. The old bits pointer is overwritten without being freed, so a raster
// that already owns bits must go through PSFreeLeerRaster first.
int PSMakeLeerRaster(PS_RASTER* raster, int width, int height) {
    if (!raster) return 0;
    width = std::max(width, 0);
    height = std::max(height, 0);
    raster->width = width;
    raster->height = height;
    // A row's bytes for every row of the height, and the row length kept: with one row's bytes
    // and a row length of 0 a picture drawn into the raster would run past its bits.
    raster->bytesPerRow = (width + 7) / 8;
    raster->symbol = 0;
    // For 35 by 20 pixels a row takes 5 bytes and the raster 100. The factors are widened before
    // multiplying so that the product is not limited to int.
    const size_t bytes = static_cast<size_t>(raster->bytesPerRow) * static_cast<size_t>(height);
    // At least one byte is requested, so an empty raster does not ask for a block of size 0.
    raster->bits = static_cast<unsigned char*>(AllocCheck_(MemCalloc(MEMSITE, std::max<size_t>(bytes, 1), 1)));
    return 0;
}

// Clearing the pointer makes a second call skip the release. Width and height keep their old
// values.
void PSFreeLeerRaster(PS_RASTER* raster) {
    if (!raster) return;
    if (raster->bits) MemFree(MEMSITE, raster->bits);
    raster->bits = nullptr;
    raster->bytesPerRow = 0;
}

unsigned char* PSRasterBits(PS_RASTER* raster) { return raster ? const_cast<unsigned char*>(raster->bits) : nullptr; }

// Registers the reset of the transform and line settings. The pattern tables are not part of it;
// they are filled once and never change.
TALP_MODULE_RESET(Dialog, "dialog/ipstools", PSResetState)
