// Settlement and tilt of a rigid shallow foundation after DIN 4019: influence values, tilt
// coefficients, the layer-by-layer settlement of rectangles and strips, the limit depth, the list.
#include "boden/standsetzung.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <numbers>
#include "base/einheiten.h"
#include "base/ingo.h"
#include "base/isort.h"
#include "boden/boden.h"
#include "dialog/imsgfort.h"
#include "platform/brovgrft.h"
#include "report/ioliwrt.h"
#include "report/listenbilder.h"
#include "report/zavpara.h"
#include "report/zavsymbol.h"

namespace {

// Determines how far a rigid footing settles and tilts on layered soil and writes the check to a
// list. StandSetzungen loads the footing into the shared STAND_ZUSTAND and lets a Setzungsnachweis
// run its steps. For each collective the base stress leads to a limit depth, Schichtzeilen cuts
// the profile there, and the rigid-footing functions add up the share of each sublayer. Those
// functions, the overburden stress and the layer table read footing, profile and list from the
// shared state, so it must be filled first. The results are then tabulated, compared with the
// admissible values and handed back as ratios and subgrade moduli.
constexpr double kRadGrad = 57.29577951308232;
using namespace zavsymbol;

STAND_ZUSTAND& Zs() { return StandZustand(); }

// Stores only the pointer to the data, so the vector behind it must stay alive and unresized until
// the table has been written. The factor converts for display; the stored values keep their units.
void spalte(OLITABSPALTE* c, const std::string& kopf, const char* einheit, int breite, int nachkomma,
            const double* daten, double faktor = 1.0, int extrem = 0) {
    c->Symbol = kopf;
    c->Typ = einheit;
    c->Breite = breite;
    c->Nachkomma = nachkomma;
    c->Daten = daten;
    c->Faktor = faktor;
    c->Unterstrichen = extrem;
}

// Decimals of a column of tilts (radians, shown in degrees): three significant digits of the
// largest, at least one decimal.
int winkelNachkomma(const std::vector<double>& w) {
    return StandSignifikanteNachkomma(w.data(), static_cast<int>(w.size()), kRadGrad, 1);
}

// Width of a column of tilts in degrees with `nachkomma` decimals: room for the sign, the whole
// degrees and the point beside the decimals, at least the width of its neighbours.
int winkelBreite(const std::vector<double>& w, int nachkomma) {
    // Non-finite values and those of 1e99 or more are passed over, so they cannot widen the
    // column.
    double groesste = 0.0;
    for (double x : w)
        if (std::isfinite(x) && std::fabs(x) < 1e99) groesste = std::max(groesste, std::fabs(x) * kRadGrad);
    // Digits before the point, taken as 1 below 10, which also keeps log10 away from zero. A
    // largest tilt of 12.3 gives 2 digits; with 4 decimals the width is 1 + 2 + 1 + 4 = 8.
    const int ganz = groesste >= 10.0 ? static_cast<int>(std::floor(std::log10(groesste))) + 1 : 1;
    return std::max(7, 1 + ganz + 1 + nachkomma);
}

// An admissible tilt in degrees as it is given: its decimals up to four, at least one, without
// the trailing zeros of the decimals a computed tilt beside it needs.
std::string grenzwinkel(double rad) {
    // Rounding to four decimals first removes the noise of the conversion from radians. Then
    // 0.5000 becomes 0.5, while 2.0000 stops at 2.0 because the zero after the point is kept.
    std::string t = ZavFormat("%.4f", rad * kRadGrad);
    while (t.size() > 1 && t.back() == '0' && t[t.size() - 2] != '.') t.pop_back();
    return t;
}

// Column of collective numbers. Its Nachkomma field carries the number of the first collective, at
// least 1, in place of a count of decimals.
void lkSpalte(OLITABSPALTE* c, int n, int erstes) {
    c->Symbol = "LK";
    c->Typ = "ZZ";
    c->Breite = std::max(3, AnzahlZiffern(n));
    c->Nachkomma = std::max(erstes, 1);
}

// Overburden stress at depth z below the ground surface.
double Ueberlagerung(double z) {
    // Adds weight times thickness from the surface down to z. The last layer is treated as
    // reaching down without end: with 1 m of 18 above a last layer of 20, z = 5 gives 18 + 4 · 20
    // = 98, whatever thickness the last layer has. An empty profile or a z of 0 or less gives 0.
    const StandArbeitsprofil& p = Zs().Profil;
    double s = 0.0, oben = 0.0;
    for (int i = 0; i < p.n && oben < z; ++i) {
        const bool letzte = (i == p.n - 1);
        const double h = letzte ? z - oben : std::min(p.d[i], z - oben);
        s += p.Gamma[i] * h;
        oben += p.d[i];
    }
    return s;
}

// Lets the last layer of the shared profile reach 1 m below the given depth if the profile ends
// above it. With 6 m of soil and a depth of 8 the last layer grows by 3 m. The change stays in the
// profile for later calls; overburden stresses are unaffected, as the last layer counts as endless
// there anyway.
void ProfilVerlaengern(double tiefe) {
    StandArbeitsprofil& p = Zs().Profil;
    if (p.n == 0) return;
    double summe = 0.0;
    for (int i = 0; i < p.n; ++i) summe += p.d[i];
    if (summe < tiefe) p.d[p.n - 1] += (tiefe - summe) + 1.0;
}

// Rows of the layer computation: bottom depth (Kote), depth below the base and modulus.
struct Zeile {
    // Both depths are positive downwards; the sign of the level is turned only for the list,
    // through kKoteFaktor.
    double kote, z, Em;
    // False for a layer that ends at or above the base. Such a row keeps its place in the vectors
    // but contributes nothing.
    bool ausgewertet;
};

// Cuts the profile into the sublayers between base and depth ds. With t = 1, layers of 0.8, 2 and
// 5 m and ds = 4, the first row ends at z = -0.2 and is not evaluated, the second ends at z = 1.8,
// and the third is cut off at level 5, z = 4.
std::vector<Zeile> Schichtzeilen(double ds) {
    const StandArbeitsprofil& p = Zs().Profil;
    const double t = Zs().t;
    std::vector<Zeile> zeilen;
    double kote = 0.0;
    for (int i = 0; i < p.n; ++i) {
        kote += p.d[i];
        const double z = kote - t;
        // A layer ending exactly at the base counts as above it. The last layer is exempt, so a
        // profile with layers yields at least one evaluated row.
        if (!(z > 0.0) && i < p.n - 1) {
            zeilen.push_back({kote, z, p.Em[i], false});
            continue;
        }
        // The last layer is taken to reach ds even if its thickness ends earlier, in line with the
        // overburden stress. Layers below ds get no row.
        if (z >= ds || i == p.n - 1) {
            zeilen.push_back({t + ds, ds, p.Em[i], true});
            break;
        }
        zeilen.push_back({kote, z, p.Em[i], true});
    }
    return zeilen;
}

// The level of a sublayer's bottom ("Kote") is listed as the soil profile names its levels: below
// the ground surface (±0.00) negative.
constexpr double kKoteFaktor = -1.0;

// Prints the layer table to the list in the shared state. With a null list it does nothing, which
// is how collectives that are computed but not listed stay silent. The four arguments are
// parallel: entry k of each belongs to column k.
void SchichtTabelle(const std::vector<std::pair<std::string, std::vector<double>>>& spalten,
                    const std::vector<const char*>& einheiten, const std::vector<int>& nachkomma,
                    const std::vector<double>& faktoren) {
    std::FILE* liste = Zs().Liste;
    if (!liste || spalten.empty()) return;
    const int nSp = static_cast<int>(spalten.size());
    const int n = static_cast<int>(spalten[0].second.size());
    // The sublayers above the base take no part: their rows are left out, not shown empty.
    std::vector<int> zeigen(static_cast<std::size_t>(n), 0);
    // The first column decides whether a row appears, so callers must put ZAV_LEER there for
    // sublayers that take no part.
    for (int i = 0; i < n; ++i) zeigen[static_cast<std::size_t>(i)] = spalten[0].second[i] != ZAV_LEER ? 1 : 0;
    std::vector<OLITABSPALTE> sp;
    InitAllocOLITABSPALTE(nSp, &sp);
    for (int k = 0; k < nSp; ++k)
        spalte(&sp[k], spalten[k].first, einheiten[k], 6, nachkomma[k], spalten[k].second.data(), faktoren[k]);
    ZavTabelleSUEK(liste, nSp, n, sp.data(), zeigen.data(), 0, 0, nullptr, nullptr, 0, nullptr);
}

// The counts 7 and 5 leave out the leading row and column of the 8 by 6 table, which hold the
// arguments.
double Tabelle2D(const double* tab, double zeile, double spalte) { return TabInterpol2D(tab, 7, 5, zeile, spalte, 1); }

}  // namespace

// First column depth over radius, second the share of the base stress found there. At a depth
// equal to the radius the factor is 0.409, so a base stress of 100 leaves 40.9.
const double KreisSpannungsTabelle[KREIS_SPANNUNG_ZEILEN][2] = {
    {0.2, 0.817}, {0.4, 0.650}, {0.6, 0.546}, {0.8, 0.470}, {1.0, 0.409}, {1.2, 0.358}, {1.4, 0.314},
    {1.6, 0.276}, {1.8, 0.244}, {2.0, 0.216}, {2.5, 0.162}, {3.0, 0.124}, {4.0, 0.078}, {5.0, 0.053},
};

double KreisSpannungsbeiwert(double zDurchR) {
    return TabInterpolSpalten(&KreisSpannungsTabelle[0][0], KREIS_SPANNUNG_ZEILEN, 2, zDurchR, 0, 1, 1);
}

// The top row holds depth over the shorter side, the left column the side ratio, in falling order.
// Ratio 1 at depth ratio 1 gives 3.6177. The values grow with depth, since each covers the whole
// soil from the base down to that depth.
const double SchiefstellungsbeiwertTabelle[8][6] = {
    {999.0, 0.1, 0.5, 1.0, 2.0, 100.0},
    {5.0, 1.0884, 3.3862, 4.3584, 4.8405, 5.0241},
    {2.0, 1.0869, 3.2411, 4.0347, 4.4076, 4.5323},
    {1.0, 1.0755, 2.9671, 3.6177, 3.8987, 3.9752},
    {0.5, 0.5734, 1.8922, 2.5955, 3.0737, 3.2878},
    {0.25, 0.2952, 1.0839, 1.6247, 2.1263, 2.5313},
    {0.15, 0.1791, 0.6875, 1.0759, 1.4916, 1.9896},
    {0.1, 0.1202, 0.4709, 0.7544, 1.0818, 1.6002},
};

double Schiefstellungsbeiwert(double verhaeltnis, double zDurchB) {
    const double f = Tabelle2D(&SchiefstellungsbeiwertTabelle[0][0], verhaeltnis, zDurchB);
    // The bounds lie just outside the smallest and largest table values, 0.1202 and 5.0241, so
    // they leave values within the table's range alone and limit only what lies beyond it.
    return std::clamp(f, 0.1, 5.09);
}

// Vertical stress at depth z below a point of a uniformly loaded rectangle. The point splits the
// rectangle into four parts that share it as a corner; their corner coefficients are added and
// multiplied by p.
double _SpannungRechteckPunkt(double p, double La, double Lb, double x, double y, double z) {
    // A point outside the rectangle is moved to its nearest edge, so that no part gets a negative
    // side.
    x = std::clamp(x, 0.0, La);
    y = std::clamp(y, 0.0, Lb);
    const double seiten[4][2] = {{x, y}, {x, Lb - y}, {La - x, y}, {La - x, Lb - y}};
    double summe = 0.0;
    for (const auto& s : seiten) {
        // Depths that round to 0.000 m count as the base itself. Each of the four parts then gives
        // 0.25 and the sum returns p in full; the formula below would divide by z.
        if (!(RundeDezimal(z, 3) > 0.0)) {
            summe += 0.25;
            continue;
        }
        const double l1 = s[0], l2 = s[1];
        const double R = std::sqrt(l1 * l1 + l2 * l2 + z * z);
        summe +=
            (std::atan(l1 * l2 / (z * R)) + (l1 * l2 * z / R) * (1.0 / (l1 * l1 + z * z) + 1.0 / (l2 * l2 + z * z))) /
            (2.0 * std::numbers::pi);
    }
    return p * summe;
}

// Settlement coefficient under the corner of a rectangle a by b for soil from the base to depth z,
// still carrying the unit of length. At z = 0 the two roots are equal, both logarithms are of 1
// and the result is 0, so the sum over sublayers can start from zero.
double _SetzungsbeiwertEcke(double a, double b, double z) {
    // A side a of practically nothing denotes a strip and is replaced by a hundred times b.
    if (a <= 0.00001) a = 100.0 * b;
    // Without two positive sides the logarithms below would divide by zero; such a part adds
    // nothing.
    if (!(a > 0.0) || !(b > 0.0)) return 0.0;
    const double m = std::sqrt(a * a + b * b);
    const double R = std::sqrt(a * a + b * b + z * z);
    const double t1 = a * std::log(((R - b) * (m + b)) / ((R + b) * (m - b)));
    const double t2 = b * std::log(((R - a) * (m + a)) / ((R + a) * (m - a)));
    // At z = 0 the quotient has no value, while the term itself tends to 0.
    const double t3 = (z > 0.0) ? z * std::atan(a * b / (z * R)) : 0.0;
    return (t1 + t2 + t3) / (2.0 * std::numbers::pi);
}

// Adds the corner coefficients of the four parts that meet at 0.87 of both sides. Dividing by B
// makes the result dimensionless, so a caller must multiply by the same side again, as the shares
// from the central load do with b.
double SetzungsbeiwertKennPunkt(double A, double B, double z) {
    return (_SetzungsbeiwertEcke(0.87 * A, 0.87 * B, z) + _SetzungsbeiwertEcke(0.87 * A, 0.13 * B, z) +
            _SetzungsbeiwertEcke(0.13 * A, 0.87 * B, z) + _SetzungsbeiwertEcke(0.13 * A, 0.13 * B, z)) /
           B;
}

// Deducts the excavation relief unless the base stress is below twice that relief, in which case
// the full stress counts. With a relief of 18, a stress of 200 gives 182, but 30 stays 30 because
// 30 - 36 is negative. Rounding to two decimals lets a stress of exactly twice the relief count as
// reached despite rounding noise.
double SetzungSohlspannung(double sigma0, double sigmaA) {
    return RundeDezimal(sigma0 - 2.0 * sigmaA, 2) >= 0.0 ? sigma0 - sigmaA : sigma0;
}

// Adds the shares of the sublayers from central load and from both moments, then combines them at
// the corners. My bends across side a and feeds sumX and alphaY; Mx bends across b and feeds sumY
// and alphaX. Moments must be given about the axes of this rectangle, lengths in metres, and
// moduli in the unit of the stress.
double _SetzungRechteckStarr(double s[5], double* sMax, double* alphaX, double Mx, double My, double a, double b,
                             double sigma0, double ds, double* alphaY, bool* ohneModul) {
    const std::vector<Zeile> zeilen = Schichtzeilen(ds);
    const double bMin = std::min(a, b);
    // Each tilt direction has its own side ratio: the side along the tilt axis over the side
    // across it. For a = 2 and b = 3 the ratios are 1.5 and 0.67. The limit of 10 is the ratio the
    // strip uses.
    const double rhoX = std::min(b / a, 10.0);
    const double rhoY = std::min(a / b, 10.0);
    const std::size_t n = zeilen.size();
    std::vector<double> kote(n), zz(n), f(n), fx(n), fy(n), sm(n), sx(n), sy(n);
    double fV = 0.0, fxV = 0.0, fyV = 0.0;
    double sumM = 0.0, sumX = 0.0, sumY = 0.0;
    bool fehlt = false;
    for (std::size_t i = 0; i < n; ++i) {
        const Zeile& r = zeilen[i];
        if (!r.ausgewertet) {
            kote[i] = zz[i] = f[i] = fx[i] = fy[i] = sm[i] = sx[i] = sy[i] = ZAV_LEER;
            // The first sublayer below the base must start its differences from zero.
            fV = fxV = fyV = 0.0;
            continue;
        }
        kote[i] = r.kote;
        zz[i] = r.z;
        const double E = r.Em;
        // The three coefficients cover everything from the base to the bottom of this sublayer.
        // Its own part is the difference to the sublayer above, hence the values carried along in
        // fV, fxV and fyV.
        f[i] = SetzungsbeiwertKennPunkt(a, b, r.z);
        fx[i] = Schiefstellungsbeiwert(rhoX, r.z / bMin);
        fy[i] = Schiefstellungsbeiwert(rhoY, r.z / bMin);
        if (E > 0.0) {
            // A coefficient rising from 0.20 to 0.35 under a stress of 200 with b = 2 and E =
            // 20000 gives 0.15 · 200 · 2 / 20000 = 0.003 m.
            sm[i] = (f[i] - fV) * sigma0 * b / E;
            // The first part is the tilt this sublayer adds; times half the side it becomes the
            // settlement of the edge against the centre. The sign follows the moment.
            sx[i] = (fx[i] - fxV) * My / (a * a * b * E) * a / 2.0;
            sy[i] = (fy[i] - fyV) * Mx / (b * b * a * E) * b / 2.0;
            sumM += sm[i];
            sumX += sx[i];
            sumY += sy[i];
        } else {
            // A sublayer without a compression modulus compresses without bound: its shares are
            // not determined, nor is the settlement of the foundation.
            sm[i] = sx[i] = sy[i] = ZAV_NICHT_ERMITTELT;
            fehlt = true;
        }
        // Carried on even after a sublayer without modulus, so that the next one receives only its
        // own difference.
        fV = f[i];
        fxV = fx[i];
        fyV = fy[i];
    }
    if (ohneModul) *ohneModul = fehlt;
    // Corners first, centre last; each corner takes the tilt shares with its own signs. With
    // 0.020, 0.003 and 0.001 m for sumM, sumX and sumY the corners settle 0.022, 0.016, 0.018 and
    // 0.024 m. The maximum is sought among the four corners only.
    s[0] = sumM + sumX - sumY;
    s[1] = sumM - sumX - sumY;
    s[2] = sumM - sumX + sumY;
    s[3] = sumM + sumX + sumY;
    s[4] = sumM;
    *sMax = s[IndexMinMaxD(4, s, 1)];
    *alphaY = std::atan(2.0 * sumX / a);
    *alphaX = std::atan(2.0 * sumY / b);
    // The list shows centimetres while the sums above stay in metres. The level column must come
    // first, as its empty entries hide the rows above the base.
    SchichtTabelle({{"Kote", kote},
                    {"z", zz},
                    {"f", f},
                    {"f╬\\x", fx},
                    {"f╬\\y", fy},
                    {"s╬\\m", sm},
                    {"s╬\\x", sx},
                    {"s╬\\y", sy}},
                   {"m", "m", "-", "-", "-", "cm", "cm", "cm"}, {2, 2, 3, 3, 3, 2, 2, 2},
                   {kKoteFaktor, 1, 1, 1, 1, kCmJeM, kCmJeM, kCmJeM});
    return *sMax;
}

// The tilt share of a sublayer follows the difference of the tilt coefficients of a long rigid
// rectangle, as for the rectangle; the full half-space value in every sublayer would let the tilt
// grow with the number of sublayers.
double _SetzungStreifenStarr(double s[3], double* sMax, double* alpha, double Mx, double b, double sigma0, double ds,
                             bool* ohneModul) {
    const std::vector<Zeile> zeilen = Schichtzeilen(ds);
    const std::size_t n = zeilen.size();
    std::vector<double> kote(n), zz(n), f(n), fy(n), sm(n), sr(n);
    double fV = 0.0, fyV = 0.0, sumM = 0.0, sumR = 0.0;
    bool fehlt = false;
    for (std::size_t i = 0; i < n; ++i) {
        const Zeile& r = zeilen[i];
        if (!r.ausgewertet) {
            kote[i] = zz[i] = f[i] = fy[i] = sm[i] = sr[i] = ZAV_LEER;
            fV = fyV = 0.0;
            continue;
        }
        kote[i] = r.kote;
        zz[i] = r.z;
        const double E = r.Em;
        // The strip is computed as a rectangle a hundred times as long as it is wide.
        f[i] = SetzungsbeiwertKennPunkt(100.0 * b, b, r.z);
        fy[i] = Schiefstellungsbeiwert(10.0, r.z / b);
        if (E > 0.0) {
            sm[i] = (f[i] - fV) * b * sigma0 / E;
            // The moment is given per metre of strip, so only the width enters the denominator,
            // without a second side as for the rectangle.
            sr[i] = (fy[i] - fyV) * Mx / (b * b * E) * b / 2.0;
            sumM += sm[i];
            sumR += sr[i];
        } else {
            sm[i] = sr[i] = ZAV_NICHT_ERMITTELT;
            fehlt = true;
        }
        fV = f[i];
        fyV = fy[i];
    }
    if (ohneModul) *ohneModul = fehlt;
    // Two edges and the centre. The centre sits at index 2 here but at index 4 for the rectangle,
    // which Ergebnisse has to distinguish.
    s[0] = sumM - sumR;
    s[1] = sumM + sumR;
    s[2] = sumM;
    *sMax = std::max(s[0], s[1]);
    *alpha = std::atan(2.0 * sumR / b);
    SchichtTabelle({{"Kote", kote}, {"z", zz}, {"f", f}, {"f╬\\y", fy}, {"s╬\\m", sm}, {"s╬\\r", sr}},
                   {"m", "m", "-", "-", "cm", "cm"}, {2, 2, 3, 3, 2, 2}, {kKoteFaktor, 1, 1, 1, kCmJeM, kCmJeM});
    return *sMax;
}

void Init_STAND_SETZUNG(STAND_SETZUNG* o) { *o = STAND_SETZUNG{}; }

// Searches the depth below the base where the stress from the load has dropped to 0.2 of the
// overburden stress. The search starts at the shorter side (strip: width, circle: radius) with
// half of that as step, goes deeper while the load stress is too large, otherwise upwards, and
// halves the step at each change of direction. After 1000 rounds the depth reached so far is
// returned. As a side effect the shared profile may be lengthened.
double SetzungGrenztiefe(double sigma0) {
    STAND_ZUSTAND& z = Zs();
    const double t = z.t;
    double zt, schritt;
    auto sigmaB = [&](double tiefe) {
        switch (z.Form) {
        case STAND_STREIFEN:
            // A length of 1e100 stands for the endless strip. Its square still fits into a double,
            // so the formula for the rectangle serves without a case of its own.
            return _SpannungRechteckPunkt(sigma0, 1e100, z.b, 8.7e99, 0.87 * z.b, tiefe);
        case STAND_KREIS:
            return sigma0 * KreisSpannungsbeiwert(tiefe / z.r);
        default:
            return _SpannungRechteckPunkt(sigma0, z.a, z.b, 0.87 * z.a, 0.87 * z.b, tiefe);
        }
    };
    switch (z.Form) {
    case STAND_STREIFEN:
        zt = z.b;
        break;
    case STAND_KREIS:
        zt = z.r;
        break;
    default:
        zt = std::min(z.a, z.b);
        break;
    }
    schritt = zt / 2.0;
    int vorher = 0;
    for (int i = 0; i < 1000; ++i) {
        ProfilVerlaengern(t + zt);
        // Positive while the load stress still exceeds its share of the overburden. A load stress
        // of 60 over an overburden of 200 gives 60 - 40 = 20, so the limit lies deeper.
        const double g = sigmaB(zt) - 0.2 * Ueberlagerung(t + zt);
        if (std::fabs(g) < 0.001) break;
        const int vz = g > 0.0 ? 1 : -1;
        zt += vz * schritt;
        // The first round has no earlier direction to compare with and must not halve. Starting at
        // 2 m with step 1, the search may visit 3 and 4 m, turn back to 3 and go on to 3.5 m with
        // steps of 0.5 and 0.25.
        if (i > 0 && vz != vorher) schritt /= 2.0;
        // The limit depth lies below the base.
        if (zt <= 0.0) {
            // Takes back a step that left the soil below the base and tries a finer one next. For
            // a stress of 0 the depth thus shrinks towards the base but stays positive.
            zt += schritt;
            schritt /= 2.0;
        }
        vorher = vz;
    }
    return zt;
}

namespace {

// One call of the settlement check: its inputs, the symbols of the safety concept and the
// values of every collective.
struct Setzungsnachweis {
    // The first six members are given by the caller; the others are computed from them in the
    // order of declaration. A member may therefore use only those declared above it, and opt must
    // not be null because an initialiser already reads it.
    std::FILE* liste;
    int L;
    int n;
    const STAND_LAST* lasten;
    const STAND_SETZUNG* opt;
    // Refers to the shared state, not to a copy. Const methods can still write through it, as
    // Massgebend does.
    STAND_ZUSTAND& z;
    bool streifen = z.Form == STAND_STREIFEN;
    bool kreis = z.Form == STAND_KREIS;
    bool polygon = z.Form >= 3;
    bool partiell = z.Konzept == 1;
    // Under the partial safety concept the symbols get the additional index k; the loads
    // themselves are not changed here.
    std::string kN = partiell ? z.N0 + "╬\\,k╬r" : z.N0;
    std::string kM = partiell ? z.M0 + "╬\\,k╬r" : z.M0;
    std::string kMx = partiell ? z.M0x + "╬\\,k╬r" : z.M0x;
    std::string kMy = partiell ? z.M0y + "╬\\,k╬r" : z.M0y;
    // A limit depth counts as given only if it is still positive after rounding to centimetres:
    // 0.004 m becomes 0.00 and the depth is searched instead.
    bool dsVorgabe = RundeDezimal(opt->Grenztiefe, 2) > 0.0;
    // A negative count becomes 0; converted directly it would ask for a huge vector.
    std::size_t un = static_cast<std::size_t>(std::max(n, 0));
    // Sides of the rigid rectangle the settlement is computed on: the rectangle itself, the
    // equivalent rectangle of a polygon, the square of equal area of a circle.  A polygon or a
    // circle so gets its settlement, tilt and verdict like a rectangle; without them its check
    // could only ever report both limits exceeded.
    double aR = kreis ? z.r * std::sqrt(std::numbers::pi) : z.a;
    // For a circle of radius 1.2 both sides become 2.13 m, which keeps its area of 4.52 m².
    double bR = kreis ? z.r * std::sqrt(std::numbers::pi) : z.b;
    double sigmaA = 0.0;  // excavation relief
    // N is built first and serves as the pattern for the others, so they all hold n zeros.
    std::vector<double> N = std::vector<double>(un), Mx = N, My = N, s0 = N, s0s = N, ds = N, smax = N;
    // Settlements of the corners (strip: edges) and the centre.
    std::vector<double> sv[5] = {N, N, N, N, N};
    // A strip uses al alone, the other forms alx and aly. The ones not used stay at 0 and so never
    // raise a maximum. The last, u, is the utilisation against the limits.
    std::vector<double> al = std::vector<double>(un, 0.0), alx = al, aly = al, u = al;
    std::vector<int> marken = std::vector<int>(un, 1);
    // Collectives whose compressible depth holds a sublayer without a compression modulus.
    std::vector<char> ohneModul = std::vector<char>(un, 0);
    // Collectives that lift the footing off (no compression in the base): nothing settles.
    std::vector<char> hebtAb = std::vector<char>(un, 0);
    const int* auswahl = nullptr;  // the listed collectives; null: all

    // Loads in the base, mean and settlement-producing base stress and limit depth.
    void Sohlspannungen() {
        // A base at ground level has no excavation and so no relief.
        sigmaA = z.t > 0.0 ? Ueberlagerung(z.t) : 0.0;
        for (int i = 0; i < n; ++i) {
            const STAND_LAST& l = lasten[i];
            double Rx, Ry, dMx, dMy;
            // Only the moments that the earth resistance adds are used here; the two forces are
            // not needed for the base stress.
            StandErdwiderstandAnsatz(&Rx, &Ry, &dMx, opt->Mobilisierung, l.Hx, l.Hy, &dMy);
            N[i] = z.G + l.N - z.Na;
            Mx[i] = l.Mx + dMx;
            My[i] = l.My + dMy;
            // Decided before the stress and the limit depth are computed, since neither has a
            // meaning without compression. The moments are already stored and can still be listed.
            if (StandHebtAb(N[i])) {
                hebtAb[static_cast<std::size_t>(i)] = 1;
                s0[i] = s0s[i] = ds[i] = ZAV_NICHT_ERMITTELT;
                continue;
            }
            // A slightly negative force that StandHebtAb does not report counts as no load.
            s0[i] = std::max(N[i], 0.0) / z.A;
            s0s[i] = SetzungSohlspannung(s0[i], sigmaA);
            // The search works with the reduced stress, the one that produces settlement. It may
            // lengthen the profile for the following collectives, which leaves their overburden
            // stresses as they were.
            ds[i] = dsVorgabe ? opt->Grenztiefe : SetzungGrenztiefe(s0s[i]);
        }
        // A chosen index restricts what is listed and judged, not what is computed: each
        // collective still gets its results. An index of n or more marks none, and the tables then
        // have no row selected.
        if (opt->LKIndex >= 0) {
            std::fill(marken.begin(), marken.end(), 0);
            if (opt->LKIndex < n) marken[static_cast<std::size_t>(opt->LKIndex)] = 1;
            // Points into this object's own vector, so marken must not be resized afterwards, and
            // a copy of the object would still refer to the original.
            auswahl = marken.data();
        }
    }

    // The standards, the note and the admissible settlement and tilt.
    void Einleitung() const {
        ZavUeberschrift(liste, L, "Setzungen");
        const int lit1 = ZavLiteraturNr(
            "DIN 4019 Teil 1: Baugrund, Setzungsberechnungen bei lotrechter, mittiger Belastung, April 1979");
        const int lit2 = ZavLiteraturNr(
            "DIN 4019 Teil 2: Baugrund, Setzungsberechnungen bei schräg und außermittig wirkender Belastung, "
            "Februar "
            "1981");
        ZavHinweisZeile(liste,
                        "Ermittlung der Setzung unter Anwendung geschlossener Formeln entsprechend [%d] und [%d]", lit1,
                        lit2);
        ZavZeilenVorschub(liste, 0.3);
        // The callback writes to the file itself, so it runs only if there is one.
        if (opt->Notiz && liste) opt->Notiz(liste);
        // A given limit depth is named here with its legend entry. A searched one gets the entry
        // in TabelleSohlspannungen, so the symbol is explained exactly once in either case.
        if (dsVorgabe) {
            _ZavTxtZeile(liste, "Grenztiefe (Benutzervorgabe)  d╬\\s╬r = %.2f m", opt->Grenztiefe);
            ZavLegendeEintrag("d╬\\s╬r",
                              "Grenztiefe bzw. Dicke der zusammendrückbaren Schicht unter der Fundamentsohle");
        }
        _ZavTxtZeile(liste, "Zulässige maximale Setzung  zul s╬\\max╬r = %.1f cm", inCm(opt->ZulSetzung));
        // A strip has a single tilt, limited by ZulNeigungX; ZulNeigungY matters for the other
        // forms only.
        if (streifen) {
            _ZavTxtZeile(liste, "Zulässige Schiefstellung  zul %s = %s°", kAlpha,
                         grenzwinkel(opt->ZulNeigungX).c_str());
        } else {
            _ZavTxtZeile(liste, "Zulässige Schiefstellung um die x-Achse  zul %s╬\\x╬r = %s°", kAlpha,
                         grenzwinkel(opt->ZulNeigungX).c_str());
            _ZavTxtZeile(liste, "Zulässige Schiefstellung um die y-Achse  zul %s╬\\y╬r = %s°", kAlpha,
                         grenzwinkel(opt->ZulNeigungY).c_str());
        }
    }

    // Section: settlement-producing base stress and limit depth, with its table.
    void TabelleSohlspannungen() const {
        ZavUeberschrift(liste, L + 1, "Ermittlung von setzungserzeugender Sohlspannung und Grenztiefe");
        // States in the list the two cases that SetzungSohlspannung distinguishes; a change there
        // must be carried over to this text.
        ZavHinweisZeile(liste,
                        "Mittlere setzungserzeugende Sohlspannung  %s╬\\0╬r' = %s╬\\0╬r - %s╬\\a╬r, "
                        "wenn "
                        "2╬/.╬r%s╬\\a╬r > %s╬\\0╬r dann %s╬\\0'╬r = %s╬\\0╬r ",
                        kSigma, kSigma, kSigma, kSigma, kSigma, kSigma, kSigma);
        ZavLegendeEintrag(ZavFormat("%s╬\\0╬r", kSigma).c_str(), "mittlere Sohlnormalspannung");
        if (!dsVorgabe) {
            // The condition that SetzungGrenztiefe solves, with the same factor 0.2. It is left
            // out for a given depth, where no search takes place.
            ZavHinweisZeile(liste,
                            "Die Grenztiefe d╬\\s╬r ergibt sich aus d╬\\s╬r = z, wenn %s╬\\B╬r(z) = "
                            "0.2╬/.╬r%s╬\\ü╬r(z) unter dem kennzeichnenden Punkt.",
                            kSigma, kSigma);
            ZavLegendeEintrag(ZavFormat("%s╬\\B╬r", kSigma).c_str(), "Bodenspannungen aus Bauwerkslasten");
            ZavLegendeEintrag(ZavFormat("%s╬\\ü╬r", kSigma).c_str(),
                              "Überlagerungsspannungen aus Eigenlast des Bodens");
            ZavLegendeEintrag("d╬\\s╬r",
                              "Grenztiefe bzw. Dicke der zusammendrückbaren Schicht unter der Fundamentsohle");
            ZavLegendeEintrag("z", "Tiefe ab Fundamentunterkante");
        }
        ZavZeilenVorschub(liste, 0.3);
        _ZavTxtZeile(liste, "Aushubentlastung infolge Gründungstiefe  %s╬\\a╬r = %.2f kN/m╬/2╬r", kSigma, sigmaA);

        std::vector<OLITABSPALTE> sp;
        // Seven columns are the most needed. A strip fills six, having one moment instead of two,
        // and the counter k passes the number actually filled to the table.
        InitAllocOLITABSPALTE(7, &sp);
        int k = 0;
        lkSpalte(&sp[k++], n, z.ErstesLK);
        spalte(&sp[k++], kN, streifen ? "kN/m" : "kN", 8, 2, N.data());
        if (streifen) {
            spalte(&sp[k++], kM, "kNm/m", 8, 2, Mx.data());
        } else {
            spalte(&sp[k++], kMx, "kNm", 8, 2, Mx.data());
            spalte(&sp[k++], kMy, "kNm", 8, 2, My.data());
        }
        spalte(&sp[k++], ZavFormat("%s╬\\0╬r", kSigma), "kN/m╬/2", 8, 2, s0.data());
        spalte(&sp[k++], ZavFormat("%s╬\\0╬r'", kSigma), "kN/m╬/2", 8, 2, s0s.data());
        spalte(&sp[k++], "d╬\\s╬r", "m", 6, 2, ds.data());
        ZavTabelleSUEK(liste, k, n, sp.data(), auswahl, 0, 0, nullptr, nullptr, 0, nullptr);
        ZavLegendeEintrag(kN.c_str(), "Normalkraft in Sohlfuge");
        ZavLegendeEintrag(kM.c_str(), "Momentenbelastung im Schwerpunkt der Sohlfuge");
    }

    // Section head: the sources of the coefficients and the formulas of the shares per layer.
    void BeiwerteKopf() const {
        // The printed formulas describe the shares as the rigid-footing functions compute them, so
        // both must be changed together.
        ZavUeberschrift(liste, L + 1, "Ermittlung von Setzungsbeiwerten und Setzungsanteilen je Bodenschicht");
        const int litBuch = ZavLiteraturNr("Berechnung von Flächengründungen, 2. Auflage 1974");
        ZavHinweisZeile(liste, "Beiwert f für Setzung unter dem kennzeichnenden Punkt nach [%d], Bnd. 2, Tab. 4",
                        litBuch);
        const int litPlatten = ZavLiteraturNr("Platten und Balken auf nachgiebigem Baugrund, 1975");
        // A strip tilts about its axis only: its table has f_y alone, and the note names that.
        if (streifen)
            ZavHinweisZeile(liste, "Beiwert f╬\\y╬r für Schiefstellung eines starren Fundamentes nach [%d], Abb. 19",
                            litPlatten);
        else
            ZavHinweisZeile(liste,
                            "Beiwerte f╬\\x╬r/f╬\\y╬r für Schiefstellung eines starren Fundamentes nach [%d], Abb. 19",
                            litPlatten);
        // A strip's width is b, as its tilt formula and its table name it.
        ZavHinweisZeile(liste,
                        "Setzungsanteile aus mittiger Last  s╬\\m,i╬r = "
                        "%s╬\\0╬r'╬/.╬r%s╬/.╬r(f╬\\i╬r - f╬\\i-1╬r)/E╬\\m,i╬r",
                        kSigma, streifen ? "b" : "b╬\\y╬r");
        // The strip formula has no second side because its moment is per metre. The other forms
        // get both formulas, preceded for a circle or polygon by the substitute sides used in
        // place of the real outline.
        if (streifen) {
            ZavHinweisZeile(liste,
                            "Setzungsanteile aus %s  s╬\\r,i╬r = b/2 ╬/.╬r "
                            "%s/(E╬\\m,i╬r╬/.╬rb╬/2╬r)╬/.╬r(f╬\\y,i╬r - "
                            "f╬\\y,i-1╬r)",
                            kM.c_str(), kM.c_str());
        } else {
            if (kreis)
                ZavHinweisZeile(liste,
                                "Kreisfundament: Berechnung am flächengleichen Ersatzquadrat  b╬\\x╬r = "
                                "b╬\\y╬r = %.2f m",
                                aR);
            if (polygon)
                ZavHinweisZeile(liste,
                                "Polygonfundament: Berechnung am Ersatzrechteck  b╬\\x╬r = %.2f m, b╬\\y╬r = %.2f m",
                                aR, bR);
            ZavHinweisZeile(liste,
                            "Setzungsanteile aus %s  s╬\\x,i╬r = b╬\\x╬r/2 ╬/.╬r "
                            "%s/(E╬\\m,i╬r╬/.╬rb╬\\y╬r╬/.╬rb╬\\x╬r╬/2╬r)╬/"
                            ".╬r(f╬\\x,i╬r - f╬\\x,i-1╬r)",
                            kMy.c_str(), kMy.c_str());
            ZavHinweisZeile(liste,
                            "Setzungsanteile aus %s  s╬\\y,i╬r = b╬\\y╬r/2 ╬/.╬r "
                            "%s/(E╬\\m,i╬r╬/.╬rb╬\\x╬r╬/.╬rb╬\\y╬r╬/2╬r)╬/"
                            ".╬r(f╬\\y,i╬r - f╬\\y,i-1╬r)",
                            kMx.c_str(), kMx.c_str());
        }
        ZavZeilenVorschub(liste, 0.3);
    }

    // Settlements and tilt of the rigid foundation for every collective; a listed collective
    // gets its block of layer shares beside its loads.
    void Setzungen() {
        // One step is reported per collective on each path through the loop, including the early
        // exit for uplift, so the progress ends at n.
        MsgFortschritt_SetMax(1, n);
        for (int i = 0; i < n; ++i) {
            if (hebtAb[static_cast<std::size_t>(i)]) {
                // No settlement to give: not determined, and the collective governs.
                for (auto& w : sv) w[static_cast<std::size_t>(i)] = ZAV_NICHT_ERMITTELT;
                smax[static_cast<std::size_t>(i)] = al[static_cast<std::size_t>(i)] = alx[static_cast<std::size_t>(i)] =
                    aly[static_cast<std::size_t>(i)] = ZAV_NICHT_ERMITTELT;
                // Far above a usual utilisation, so that a collective without a result is found as
                // the governing one.
                u[static_cast<std::size_t>(i)] = 999.99;
                MsgFortschritt_Step(1);
                continue;
            }
            // Null for collectives outside the selection: they are computed all the same, because
            // the ratios and the governing collective need them.
            std::FILE* lf = (opt->LKIndex >= 0 && opt->LKIndex != i) ? nullptr : liste;
            // The layer table takes its file from the shared state, so this assignment decides
            // whether the next computation prints.
            z.Liste = lf;
            double rand = 0.0;
            int slot = -1;
            // The loads must be written first: the head leaves the position at its own top line
            // with a wider margin, and the layer table then runs beside it.
            if (lf) KollektivKopf(lf, i, &rand, &slot);
            Kollektiv(i);
            if (lf) {
                ZavZeilenVorschub(lf, 0.5);
                // Undoes what KollektivKopf set up. Without it each further block would start 3.5
                // further to the right and its slot would stay occupied.
                ZavSetLinkerRand(lf, rand);
                ZavPositionFreigeben(slot);
            }
            MsgFortschritt_Step(1);
        }
        // The last collective may have left a null list behind; later output needs the real one
        // again.
        z.Liste = liste;
    }

    // Writes the loads of a collective at the left and moves back up for the table beside them.
    // The caller gets the old margin and the position slot and has to restore the one and release
    // the other.
    void KollektivKopf(std::FILE* lf, int i, double* rand, int* slot) const {
        const std::size_t ui = static_cast<std::size_t>(i);
        *slot = ZavPositionMerken(lf);
        // Room for the layer table, which has at most one row per layer of the profile, and three
        // lines more.
        ZavPlatzReservieren(lf, z.Profil.n + 3);
        _ZavTxtZeile(lf, "╬_LK %d:", i + 1);
        if (streifen) {
            _ZavTxtZeile(lf, "%s╬\\0╬r' = %.2f kN/m╬/2", kSigma, s0s[ui]);
            _ZavTxtZeile(lf, "%s  = %.2f kNm/m", kM.c_str(), Mx[ui]);
        } else {
            _ZavTxtZeile(lf, "%s╬\\0╬r'  = %.2f kN/m╬/2", kSigma, s0s[ui]);
            _ZavTxtZeile(lf, "%s = %.2f kNm", kMx.c_str(), Mx[ui]);
            _ZavTxtZeile(lf, "%s = %.2f kNm", kMy.c_str(), My[ui]);
        }
        *rand = ZavGetLinkerRand();
        ZavSetLinkerRand(lf, *rand + 3.5);
        ZavPositionZurueck(lf, *slot);
    }

    // Settlements, tilts and the utilisation u of collective i (a polygon's moments turned to
    // the axes of its equivalent rectangle).
    void Kollektiv(int i) {
        const std::size_t ui = static_cast<std::size_t>(i);
        // A strip fills only the first three values; the other two stay 0.
        double sl[5] = {0, 0, 0, 0, 0};
        bool fehlt = false;
        if (streifen) {
            _SetzungStreifenStarr(sl, &smax[ui], &al[ui], Mx[ui], z.b, s0s[ui], ds[ui], &fehlt);
            // The larger of the two ratios of value to limit. A settlement of 1.5 cm against 2 cm
            // and a tilt of 0.002 against 0.005 give 0.75 and 0.4, so u = 0.75. The limits must be
            // above zero for these ratios to be finite.
            u[ui] = std::max(std::fabs(smax[ui]) / opt->ZulSetzung, std::fabs(al[ui]) / opt->ZulNeigungX);
        } else {
            double mx = Mx[ui], my = My[ui];
            // Turns the moment vector by the angle of the equivalent rectangle. An angle of 0
            // leaves both as they are; at 90 degrees mx becomes My and my becomes -Mx. The listed
            // moments keep the original axes.
            if (polygon) {
                const double w = z.Winkel;
                mx = My[ui] * std::sin(w) + Mx[ui] * std::cos(w);
                my = My[ui] * std::cos(w) - Mx[ui] * std::sin(w);
            }
            // Uses the substitute sides, which for a rectangle are its own. The tilt about x is
            // stored in alx, the one about y in aly.
            _SetzungRechteckStarr(sl, &smax[ui], &alx[ui], mx, my, aR, bR, s0s[ui], ds[ui], &aly[ui], &fehlt);
            u[ui] = std::max({std::fabs(smax[ui]) / opt->ZulSetzung, std::fabs(aly[ui]) / opt->ZulNeigungY,
                              std::fabs(alx[ui]) / opt->ZulNeigungX});
        }
        for (int k = 0; k < 5; ++k) sv[k][ui] = sl[k];
        if (u[ui] < 0.0) u[ui] = 0.0;
        // Without the modulus of a sublayer the settlement is not determined: the collective
        // cannot be shown to keep the limits, and it governs.
        if (fehlt) {
            ohneModul[ui] = 1;
            for (auto& w : sv) w[ui] = ZAV_NICHT_ERMITTELT;
            smax[ui] = al[ui] = alx[ui] = aly[ui] = ZAV_NICHT_ERMITTELT;
            u[ui] = 999.99;
        }
    }

    // The collective of the largest utilisation governs.
    void Massgebend() const {
        // Counted from 0 and left at -1 if no collective has a utilisation above zero. Among equal
        // values the first one stays: 0.4, 0.9, 0.9 gives index 1.
        z.MassgebendLK = -1;
        double uMax = 0.0;
        for (int i = 0; i < n; ++i)
            if (u[static_cast<std::size_t>(i)] > uMax) {
                uMax = u[static_cast<std::size_t>(i)];
                z.MassgebendLK = i;
            }
    }

    // Section: resulting settlements and tilt per collective, with its table.
    void TabelleErgebnisse() const {
        ZAV_reserveSpaceCM(liste, 5.0);
        ZavUeberschrift(liste, L + 1, "Resultierende Setzungen und Schiefstellung je LK");
        if (streifen) {
            ZavHinweisZeile(liste, "s╬\\1╬r = " ZAV_SIGMA_GROSS "(s╬\\m,i╬r - s╬\\r,i╬r)   s╬\\2╬r = " ZAV_SIGMA_GROSS
                                   "(s╬\\m,i╬r + s╬\\r,i╬r)   s╬\\3╬r = " ZAV_SIGMA_GROSS "s╬\\m,i╬r");
            // The strip tilts across its width b by the settlement shares s_r of its sublayers.
            ZavHinweisZeile(liste, "tan %s = 2╬/.╬r" ZAV_SIGMA_GROSS "s╬\\r,i╬r/b", kAlpha);
            std::vector<OLITABSPALTE> sp;
            InitAllocOLITABSPALTE(6, &sp);
            lkSpalte(&sp[0], n, z.ErstesLK);
            spalte(&sp[1], "s╬\\1", "cm", 6, 1, sv[0].data(), kCmJeM);
            spalte(&sp[2], "s╬\\2", "cm", 6, 1, sv[1].data(), kCmJeM);
            spalte(&sp[3], "s╬\\3", "cm", 6, 1, sv[2].data(), kCmJeM);
            spalte(&sp[4], "s╬\\max", "cm", 6, 1, smax.data(), kCmJeM, 1);
            // The decimals come first, because the column width depends on them.
            const int d = winkelNachkomma(al);
            spalte(&sp[5], kAlpha, "°", winkelBreite(al, d), d, al.data(), kRadGrad, 2);
            ZavTabelleSUEK(liste, 6, n, sp.data(), auswahl, 0, 0, nullptr, nullptr, 0, nullptr);
        } else {
            ZavHinweisZeile(liste, "s╬\\1╬r = " ZAV_SIGMA_GROSS
                                   "(s╬\\m,i╬r + s╬\\x,i╬r - s╬\\y,i╬r)   s╬\\2╬r = " ZAV_SIGMA_GROSS
                                   "(s╬\\m,i╬r - s╬\\x,i╬r - s╬\\y,i╬r)   s╬\\3╬r = " ZAV_SIGMA_GROSS
                                   "(s╬\\m,i╬r - "
                                   "s╬\\x,i╬r + s╬\\y,i╬r)   s╬\\4╬r = " ZAV_SIGMA_GROSS
                                   "(s╬\\m,i╬r + s╬\\x,i╬r + "
                                   "s╬\\y,i╬r)   s╬\\5╬r = " ZAV_SIGMA_GROSS "s╬\\m,i╬r");
            ZavHinweisZeile(liste,
                            "tan %s╬\\x╬r = 2╬/.╬r" ZAV_SIGMA_GROSS
                            "s╬\\y,i╬r/b╬\\y╬r   tan %s╬\\y╬r = "
                            "2╬/.╬r" ZAV_SIGMA_GROSS "s╬\\x,i╬r/b╬\\x╬r",
                            kAlpha, kAlpha);
            // The corner sketch stands to the left of the table: the position is saved, the sketch
            // drawn, and the table started at the same height behind a margin of 2.5. The old
            // margin has to be set again after the table.
            const double rand = ZavGetLinkerRand();
            const int slot = ZavPositionMerken(liste);
            ZavBildEckpunkte(liste, 2.5, 2.5, "s");
            ZavPositionZurueck(liste, slot);
            ZavPositionFreigeben(slot);
            ZavSetLinkerRand(liste, rand + 2.5);
            std::vector<OLITABSPALTE> sp;
            InitAllocOLITABSPALTE(9, &sp);
            lkSpalte(&sp[0], n, z.ErstesLK);
            const char* namen[5] = {"s╬\\1", "s╬\\2", "s╬\\3", "s╬\\4", "s╬\\5"};
            // Follows the corner order of _SetzungRechteckStarr, with the centre as fifth column,
            // so the formulas printed above fit the columns.
            for (int k = 0; k < 5; ++k) spalte(&sp[k + 1], namen[k], "cm", 6, 1, sv[k].data(), kCmJeM);
            spalte(&sp[6], "s╬\\max", "cm", 6, 1, smax.data(), kCmJeM, 1);
            // Both tilts are one quantity: one number of decimals, that of the larger.
            std::vector<double> beide(alx);
            beide.insert(beide.end(), aly.begin(), aly.end());
            const int d = winkelNachkomma(beide);
            const int breite = std::max(winkelBreite(alx, d), winkelBreite(aly, d));
            spalte(&sp[7], ZavFormat("%s╬\\x", kAlpha), "°", breite, d, alx.data(), kRadGrad, 2);
            spalte(&sp[8], ZavFormat("%s╬\\y", kAlpha), "°", breite, d, aly.data(), kRadGrad, 2);
            ZavTabelleSUEK(liste, 9, n, sp.data(), auswahl, 0, 0, nullptr, nullptr, 0, nullptr);
            ZavSetLinkerRand(liste, rand);
            ZAV_setYPositionCM(liste, 4, -0.4);
        }
    }

    // The largest settlement and tilts of the listed collectives against the admissible ones.
    void Urteil(int fehlerListe) const {
        // Uplift is looked for first, then a missing modulus, and either ends the judgement at the
        // first listed collective it concerns. The maxima further down therefore never meet a
        // marker for a value not determined.
        for (int i = 0; i < n; ++i) {
            if ((auswahl && !auswahl[i]) || !hebtAb[static_cast<std::size_t>(i)]) continue;
            ZavLegendeEintrag("n.e.", "nicht ermittelt");
            // Turns the index into the number used in the list: with ErstesLK at 0 or 1 the first
            // collective is 1, with 5 it is 5.
            StandAbhebenUrteil(liste, i + std::max(z.ErstesLK, 1), fehlerListe);
            return;
        }
        for (int i = 0; i < n; ++i) {
            if ((auswahl && !auswahl[i]) || !ohneModul[static_cast<std::size_t>(i)]) continue;
            _ZavTxtZeile(liste,
                         "╬bIm Lastkollektiv %d hat eine Schicht bis zur Grenztiefe keinen "
                         "Zusammendrückungsmodul (E╬\\m╬r╬b = 0)!",
                         i + std::max(z.ErstesLK, 1));
            ZavTxtZeileMarkiert(liste, ZavFormat("╬b%s Nachweis kann nicht geführt werden.", kPfeil).c_str(), 0);
            ZavLegendeEintrag("n.e.", "nicht ermittelt");
            ZavListeZeile(fehlerListe,
                          "Die Setzung kann nicht ermittelt werden: eine Schicht bis zur Grenztiefe hat keinen "
                          "Zusammendrückungsmodul (E_m = 0).");
            return;
        }
        // Each maximum is taken for itself, so settlement and tilt in the result line may come
        // from different collectives. Tilts count by size, whatever their direction.
        double maxS = 0.0, maxA = 0.0, maxAx = 0.0, maxAy = 0.0;
        for (int i = 0; i < n; ++i) {
            if (auswahl && !auswahl[i]) continue;
            const std::size_t ui = static_cast<std::size_t>(i);
            maxS = std::max(maxS, smax[ui]);
            maxA = std::max(maxA, std::fabs(al[ui]));
            maxAx = std::max(maxAx, std::fabs(alx[ui]));
            maxAy = std::max(maxAy, std::fabs(aly[ui]));
        }
        // The settlement is shown in cm with one decimal against its limit, and judged as shown.
        const double zs = opt->ZulSetzung;
        const StandVergleich setzung = StandGezeigterVergleich(inCm(maxS), "<=", inCm(zs), 1);
        const bool sUeber = !setzung.gilt;
        bool aUeber;
        std::string zeile;
        // Puts the emphasis mark in front of a value that exceeds its limit, so the line shows
        // which of its quantities fails.
        auto pre = [](bool b) { return b ? "╬b" : ""; };
        // A tilt is shown in degrees with three significant digits, its limit with as many
        // decimals, and judged as shown.
        struct Neigung {
            double w, g;
            int d;
            bool ueber;
            char vgl;
        };
        // Tilts about both axes are written with the decimals of the larger (dGemeinsam > 0).
        auto neigung = [](double wRad, double gRad, int dGemeinsam = 0) {
            // Value and limit are turned into degrees before the comparison, because the
            // comparison is made at the decimals that are printed.
            Neigung n{wRad * kRadGrad, gRad * kRadGrad, 1, false, '='};
            n.d = dGemeinsam > 0 ? dGemeinsam : StandSignifikanteNachkomma(&n.w, 1, 1.0, 1);
            const StandVergleich v = StandGezeigterVergleich(n.w, "<=", n.g, n.d);
            n.ueber = !v.gilt;
            n.vgl = v.zeichen;
            return n;
        };
        if (streifen) {
            const Neigung a = neigung(maxA, opt->ZulNeigungX);
            aUeber = a.ueber;
            zeile = ZavFormat("max s╬\\max╬r = %s%.1f %c %.1f╬r cm    max |%s| = %s%.*f° %c %s°╬r", pre(sUeber),
                              inCm(maxS), setzung.zeichen, inCm(zs), kAlpha, pre(aUeber), a.d, a.w, a.vgl,
                              grenzwinkel(opt->ZulNeigungX).c_str());
        } else {
            // Both axes are zero in size or larger here, so the larger one fixes the number of
            // decimals for the pair.
            const double groesste = std::max(maxAx, maxAy) * kRadGrad;
            const int d = StandSignifikanteNachkomma(&groesste, 1, 1.0, 1);
            const Neigung ax = neigung(maxAx, opt->ZulNeigungX, d), ay = neigung(maxAy, opt->ZulNeigungY, d);
            aUeber = ax.ueber || ay.ueber;
            zeile = ZavFormat(
                "max s╬\\max╬r = %s%.1f %c %.1f╬r cm    max |%s╬\\x╬r| = %s%.*f° %c "
                "%s°╬r    max "
                "|%s╬\\y╬r| = %s%.*f° %c %s°╬r",
                pre(sUeber), inCm(maxS), setzung.zeichen, inCm(zs), kAlpha, pre(ax.ueber), ax.d, ax.w, ax.vgl,
                grenzwinkel(opt->ZulNeigungX).c_str(), kAlpha, pre(ay.ueber), ay.d, ay.w, ay.vgl,
                grenzwinkel(opt->ZulNeigungY).c_str());
        }
        ZavTxtZeileMarkiert(liste, zeile.c_str(), (sUeber || aUeber) ? 0 : 1);
        ZavZeilenVorschub(liste, 0.3);
        if (!sUeber && !aUeber) {
            _ZavTxtZeile(liste, "╬b%s zulässige Setzung und Schiefstellung eingehalten", kPfeil);
        } else {
            // Settlement and tilt can both be named in the list, while the failure list gets a
            // single line for either or both.
            if (sUeber) _ZavTxtZeile(liste, "╬b%s zulässige Setzung wird überschritten", kPfeil);
            if (aUeber) _ZavTxtZeile(liste, "╬b%s zulässige Schiefstellung wird überschritten", kPfeil);
            ZavListeZeile(fehlerListe,
                          "Die zulässige Setzung und/oder die zulässige Schiefstellung werden überschritten.");
        }
    }

    // Safety against the admissible values and the modulus of subgrade reaction per collective.
    void Ergebnisse(double* verhaeltnis, double* bettungsmodul) const {
        // Either output may be null and is then skipped; otherwise it must have room for n values.
        // Collectives outside the listed selection are filled in as well.
        for (int i = 0; i < n; ++i) {
            const std::size_t ui = static_cast<std::size_t>(i);
            const bool ne = ohneModul[ui] || hebtAb[ui];
            // The reciprocal of the utilisation: 0.8 gives 1.25, and a value below 1 means a limit
            // is exceeded. A utilisation of 0.001 or less is reported as 999.99, which also avoids
            // dividing by zero, and a result not determined as 0.
            if (verhaeltnis) verhaeltnis[i] = ne ? 0.0 : u[ui] <= 0.001 ? 999.99 : 1.0 / u[ui];
            if (bettungsmodul) {
                // The settlement of the centre, stored at index 2 for a strip and at index 4 for
                // the other forms.
                const double sm = streifen ? sv[2][ui] : sv[4][ui];
                // Stress per settlement: 182 kN/m² over 0.01 m gives 18200 kN/m³. Without a
                // settlement, or without a determined one, the result is 0.
                bettungsmodul[i] = sm != 0.0 && !ne ? s0s[ui] / sm : 0.0;
            }
        }
    }
};

}  // namespace

// Entry point of the check. A return of 0 means that it was carried out, even if limits are
// exceeded; the verdict is found in the list, the failure list and the ratios. The governing
// collective is left in the shared state.
int StandSetzungen(std::FILE* liste, int L, STAND* s, int n, const STAND_LAST* lasten, const STAND_SETZUNG* opt,
                   int fehlerListe, double* verhaeltnis, double* bettungsmodul) {
    STAND_ZUSTAND& z = Zs();
    z.Liste = liste;
    StandSetFundament(s, opt->ErstesLK, fehlerListe);
    // Without soil layers nothing can be computed. The function ends before any output is written,
    // so both result arrays keep what the caller put there.
    if (z.Profil.n == 0) return 1;
    // Must follow StandSetFundament, because the member initialisers already read form, concept,
    // symbols and sides from the shared state.
    Setzungsnachweis g{liste, L, n, lasten, opt, z};
    // Comes first because the text steps need its relief, stresses and selection. Setzungen has to
    // precede the governing collective, the result table, the verdict and the returned values,
    // which all read what it stores.
    g.Sohlspannungen();
    g.Einleitung();
    g.TabelleSohlspannungen();
    g.BeiwerteKopf();
    g.Setzungen();
    g.Massgebend();
    g.TabelleErgebnisse();
    g.Urteil(fehlerListe);
    g.Ergebnisse(verhaeltnis, bettungsmodul);
    return 0;
}
