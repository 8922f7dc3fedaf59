// Safety against sliding in the base joint and, below an inclined strip base, in the horizontal
// substitute joint, with the mobilised passive resistance, and the list block of the check.
#include "boden/standgleiten.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <numbers>
#include "base/igeo2d.h"
#include "base/ingo.h"
#include "boden/standerdwiderstand.h"
#include "dialog/imsgfort.h"
#include "platform/modulereset.h"
#include "report/ioliwrt.h"
#include "report/zavpara.h"
#include "report/zavsymbol.h"

namespace {

// Angles are kept in degrees and multiplied by this factor just before a trigonometric call;
// z.Winkel is the exception and goes into sin and cos as it is.
constexpr double kGrad = std::numbers::pi / 180.0;
using namespace zavsymbol;

// One row per load collective. The rows outlive the check, so GleitenWerte can hand them out
// afterwards.
struct Zustand {
    std::vector<GLEITEN_WERTE> werte;
};
// The state is built on first use and shared by the calculation, the list output and GleitenWerte.
// There is one instance, so a second check overwrites the results of the first.
Zustand& Gz() {
    static Zustand z;
    return z;
}

// Sign of x, where zero counts as positive. The result is therefore never 0, and a factor such as
// the base inclination cannot vanish merely because a load component is zero.
double vz(double x) { return x >= 0.0 ? 1.0 : -1.0; }

// A row of values not yet computed: every field is not determined (27 fields, all double).
static_assert(sizeof(GLEITEN_WERTE) == 27 * sizeof(double));
// The marker is given once per field, by position. When a field is added to the structure, the
// list must grow with it, because a missing initialiser would silently become 0.0 and look like a
// computed value.
GLEITEN_WERTE GleitenWerteMarkiert() {
    const double m = ZAV_NICHT_ERMITTELT;
    return GLEITEN_WERTE{m, m, m, m, m, m, m, m, m, m, m, m, m, m, m, m, m, m, m, m, m, m, m, m, m, m, m};
}

// Safety ratio per collective; a collective without horizontal load is safe.
void Ergebnis(double* ergebnis, int n, bool geneigt) {
    // A caller that does not want the ratios passes a null pointer.
    if (!ergebnis) return;
    for (int i = 0; i < n; ++i) {
        const GLEITEN_WERTE& x = Gz().werte[static_cast<std::size_t>(i)];
        double q = x.qB;
        // Kollektiv writes dashes into qB when there is no horizontal load. They are turned into
        // the infinite ratio here, so that the caller can take a minimum over the collectives.
        if (q == ZAV_STRICHE) q = ZAV_UNENDLICH;
        // With an inclined base the weaker joint counts: qB = 1.30 and qE = 1.10 give 1.10.
        // Without horizontal load qE still holds its marker and must stay out of the minimum.
        if (geneigt && x.qE != ZAV_NICHT_ERMITTELT) q = std::min(q, x.qE);
        ergebnis[i] = q;
    }
}

}  // namespace

// Overwrites the whole structure with the default member values, so it has to run before the
// caller sets its own options.
void Init_STAND_GLEITEN(STAND_GLEITEN* o) { *o = STAND_GLEITEN{}; }

// The pointer refers to the stored rows themselves. It holds until the next check refills the
// vector or the module is reset; before the first check n is 0 and the pointer must not be
// dereferenced.
const GLEITEN_WERTE* GleitenWerte(int* n) {
    *n = static_cast<int>(Gz().werte.size());
    return Gz().werte.data();
}

namespace {

// Soil of the layer the base stands on; a layer without friction angle is unconsolidated and
// resists by its undrained cohesion.
struct SohlBoden {
    // cu is filled only for an unconsolidated layer and otherwise stays 0, so unkonsolidiert has
    // to be asked before it is used.
    double phiB = 0.0, cu = 0.0;
    bool unkonsolidiert = false;
};

// Adds up the layer thicknesses from the top until the lower edge of a layer lies below the base
// depth z.t. With layers of 1.0, 0.5 and 3.0 m and z.t = 1.5 the sums are 1.0, 1.5 and 4.5, so the
// third layer is taken. An empty profile returns friction angle 0 without the unconsolidated flag.
SohlBoden BodenInDerSohle(const STAND_ZUSTAND& z) {
    SohlBoden r;
    if (z.Profil.n > 0) {
        // If the base lies at or below the end of the whole profile, the loop finds nothing and
        // the last layer continues downwards.
        int k = z.Profil.n - 1;
        double unten = 0.0;
        for (int i = 0; i < z.Profil.n; ++i) {
            unten += z.Profil.d[i];
            // A layer that ends at the base lies beside the plate: the base stands on the next.
            if (RundeDezimal(unten - z.t, 3) > 0.0) {
                k = i;
                break;
            }
        }
        r.phiB = z.Profil.Phi[k];
        // Rounding to three decimals lets a friction angle such as 0.0002 count as zero, and only
        // then is the layer's c read as undrained cohesion.
        if (RundeDezimal(r.phiB, 3) == 0.0) {
            r.unkonsolidiert = true;
            r.cu = z.Profil.c[k];
        }
    }
    return r;
}

// Extremes over the collectives: the one of zero effective width, the number with horizontal
// load, the governing one of the substitute joint, the smallest ratios and largest utilisations.
struct GleitExtreme {
    // The indices count from 0, and -1 means that no such collective has been found.
    int nullLK = -1, mitH = 0, lkE = -1;
    // The start values lie beyond real results, so the first comparison replaces them. Even a
    // utilisation of 0 exceeds the start value of muBmax and makes its collective the governing
    // one.
    double qBmin = 1e100, qEmin = 1e100, muBmax = -1e100, muEmax = -1e100;
};

// d points at the value for the first row and schritt is the distance in bytes to the same value
// in the next row; -1 is passed for a plain array of doubles. The column keeps the pointer, so the
// data must live until the table is written. extrem is 1 for utilisations, where the largest
// governs, and -1 for safety ratios, where the smallest does.
void GleitSpalte(OLITABSPALTE* c, const std::string& kopf, const char* einheit, int breite, int nk, const double* d,
                 int schritt, int extrem = 0) {
    c->Symbol = kopf;
    c->Typ = einheit;
    c->Breite = breite;
    c->Nachkomma = nk;
    c->Daten = d;
    c->Schrittweite = schritt;
    c->Unterstrichen = extrem;
}

// When a written row of the table shows a value as not determined ("n.e.", ZAV_NICHT_ERMITTELT), the
// legend says what that means.
void NichtErmitteltErklaeren(const std::vector<OLITABSPALTE>& sp, int c, int n, const std::vector<int>* marken) {
    for (int k = 0; k < c; ++k) {
        const OLITABSPALTE& s = sp[static_cast<std::size_t>(k)];
        // The collective number column gets no data pointer and is skipped here, as are columns
        // that are not numeric.
        if (!s.Daten || !ZavSpalteNumerisch(&s)) continue;
        const char* d = static_cast<const char*>(s.Daten);
        // A stride that is not positive stands for densely packed doubles, matching the -1 given
        // for the partial factors.
        const std::ptrdiff_t schritt =
            s.Schrittweite > 0 ? s.Schrittweite : static_cast<std::ptrdiff_t>(sizeof(double));
        for (int i = 0; i < n; ++i) {
            // A marker in a row that is not printed needs no explanation. Without a selection
            // every row is looked at.
            if (marken && !(*marken)[static_cast<std::size_t>(i)]) continue;
            double v;
            std::memcpy(&v, d + i * schritt, sizeof v);
            // The comparison allows a wide margin around the marker instead of asking for exact
            // equality.
            if (std::fabs(v - ZAV_NICHT_ERMITTELT) < 1e98) {
                ZavLegendeEintrag("n.e.", "nicht ermittelt");
                // One legend entry serves the whole table, so the search ends at the first hit.
                return;
            }
        }
    }
}

// This column carries no data. Nachkomma is used for the number of the first collective, at least
// 1, instead of a count of decimals.
void GleitLkSpalte(OLITABSPALTE* c, int n, int erstesLK) {
    c->Symbol = "LK";
    c->Typ = "ZZ";
    c->Breite = std::max(3, AnzahlZiffern(n));
    c->Nachkomma = std::max(erstesLK, 1);
}

// One call of the check: its inputs, the set-up state and what the collectives gave.
struct Gleitnachweis {
    std::FILE* liste;
    int L;
    STAND* s;
    int n;
    // The load and factor arrays are all indexed by collective and need n entries each. The
    // structure only borrows them, so they must outlive the check.
    const STAND_LAST* lastenD;
    const STAND_LAST* lastenK;
    const STAND_FAKTOREN* faktoren;
    const double* gammaG;
    const double* gammaEp;
    const double* gammaGl;
    const STAND_GLEITEN* o;
    int fehlerListe;
    // The members below are initialised from this reference in the order of their declaration. It
    // must stay ahead of them, and the foundation must already be set in the state when the object
    // is built.
    STAND_ZUSTAND& z;
    bool streifen = z.Form == STAND_STREIFEN;
    bool partiell = z.Konzept == 1;
    // For other base shapes the given inclination is ignored and the base counts as horizontal.
    double alpha = streifen ? o->Sohlneigung : 0.0;  // inclination of a strip base, degrees
    // An inclination that rounds to 0.000 degrees counts as horizontal, which also drops the
    // substitute joint from the list and from the results.
    bool geneigt = streifen && RundeDezimal(alpha, 3) != 0.0;
    // The soil depends on the foundation alone, so it is looked up once and used for all
    // collectives.
    SohlBoden boden = BodenInDerSohle(z);
    GleitExtreme ex{};

    // ---- Working quantities per collective ----------------------------------------------------

    void Kollektive() {
        // Every row starts with markers, so nothing remains from an earlier check and quantities
        // that an early exit skips are listed as not determined. A negative n gives an empty set.
        Gz().werte.assign(static_cast<std::size_t>(std::max(n, 0)), GleitenWerteMarkiert());
        z.MassgebendLK = -1;
        // Progress line 1 counts the collectives; one of zero effective width does not advance it.
        MsgFortschritt_SetMax(1, n);
        for (int i = 0; i < n; ++i) Kollektiv(i);
        // A collective of zero effective width governs whatever the utilisation of the others. If
        // there are several, the last one is kept.
        if (ex.nullLK >= 0) z.MassgebendLK = ex.nullLK;
    }

    // Fills one row. The order matters: the effective area needs N0 and the moments, the
    // resistances need H, alpha and the area, and the safeties need both resistances. The two
    // early exits leave the remaining fields marked.
    void Kollektiv(int i) {
        GLEITEN_WERTE& w = Gz().werte[static_cast<std::size_t>(i)];
        // The weight less z.Na is added to both vertical forces, but only the design value applies
        // gammaG to it, since lastenD already holds design loads. With N = 100 and 140, a net
        // weight of 20 and gammaG = 1.35, N0 is 120 and Nd is 167.
        w.N0 = lastenK[i].N + z.G - z.Na;
        w.Nd = lastenD[i].N + (z.G - z.Na) * gammaG[i];
        w.Hx = lastenD[i].Hx;
        w.Hy = lastenD[i].Hy;
        // The moments are characteristic, like N0, because their quotient gives the eccentricity
        // for the effective area. The horizontal loads above are design values.
        w.Mx = lastenK[i].Mx;
        w.My = lastenK[i].My;
        // Only a circular base sets these two components; for the other shapes they stay 0 and are
        // not read.
        double Hpar = 0.0, Hsenk = 0.0;
        Ersatzflaeche(w, &Hpar, &Hsenk);
        w.H = std::sqrt(w.Hx * w.Hx + w.Hy * w.Hy);
        w.etaErf = faktoren[i].f[3];
        // This exit also protects the later divisions by H. The area has already been computed, so
        // the table can still show it for this collective.
        if (std::fabs(w.H) <= 1e-5) {
            w.alpha = w.Epd = w.Rtd = w.etaB = w.qB = w.muB = ZAV_STRICHE;
            MsgFortschritt_Step(1);
            return;
        }
        // Counted before the width is tested, so a collective of zero effective width alone is
        // enough to have the check listed.
        ++ex.mitH;
        // The sign tells whether the inclination helps. For a base at 5 degrees with N0 = 100, Hy
        // = -10 gives alpha = +5 and a load along the joint of about 1.2, while Hy = +10 gives
        // alpha = -5 and about 18.7.
        w.alpha = streifen ? -vz(w.Hy) * alpha : 0.0;
        // The width is judged at two decimals, so an effective width of 4 mm already counts as
        // none.
        if (!(RundeDezimal(w.b, 2) > 0.0)) {
            OhneErsatzbreite(i, w);
            return;
        }
        Erdwiderstand(i, w, Hpar, Hsenk);
        Gleitwiderstand(i, w);
        Sicherheiten(w);
        Vergleiche(i, w);
        MsgFortschritt_Step(1);
    }

    // Effective area A', widths b' <= l' (and b'x, b'y of a rectangle) under the eccentric
    // load; for a circle also the horizontal load along and across the eccentricity.
    void Ersatzflaeche(GLEITEN_WERTE& w, double* Hpar, double* Hsenk) const {
        // A base joint without compression (the footing lifts off) has no effective area: neither
        // friction nor undrained adhesion acts in a joint that opens.
        const bool ohneN = w.N0 <= 1e-5;
        if (z.Form == STAND_KREIS) {
            double e, psi;
            if (!ohneN) {
                // The moment about one axis gives the eccentricity along the other. psi fixes only
                // the line of the eccentricity, not its sense, which suffices because the passive
                // resistance uses absolute values of the two load components.
                const double ex_ = w.My / w.N0, ey = w.Mx / w.N0;
                e = std::sqrt(ex_ * ex_ + ey * ey);
                // Under a centric load the direction of x is taken.
                psi = ex_ == 0.0 ? (ey == 0.0 ? 0.0 : vz(ey) * 90.0 * kGrad) : std::atan(ey / ex_);
            } else {
                // This is the length of an eccentricity of 1e100 in both x and y, hence the 45
                // degrees below. It lies far outside any base and avoids dividing by an N0 near
                // zero.
                e = 1.414213562373095e100;
                psi = 45.0 * kGrad;
            }
            double A = 0, b = 0, l = 0;
            StandKreisErsatzflaeche(z.r, e, &A, &b, &l);
            w.A = A;
            w.b = b;
            w.l = l;
            *Hpar = w.Hx * std::cos(psi) + w.Hy * std::sin(psi);
            *Hsenk = w.Hy * std::cos(psi) - w.Hx * std::sin(psi);
        } else if (streifen) {
            // The width shrinks by twice the eccentricity: b = 2.0, Mx = 30 and N0 = 100 give e =
            // 0.3 and b' = 1.4. From e = b/2 on it is held at 0. Per metre of strip, area and
            // width are the same number.
            w.b = w.A = ohneN ? 0.0 : std::max(0.0, z.b - 2.0 * std::fabs(w.Mx / w.N0));
            w.l = 0.0;
        } else {
            // The moments are turned into the axes of the base before the sides are reduced. At
            // angle 0, M1 is Mx and shortens side b, and M2 is My and shortens side a. Polygonal
            // bases take this branch too, with z.a and z.b as their sides.
            const double th = z.Winkel;
            const double M1 = w.My * std::sin(th) + w.Mx * std::cos(th);
            const double M2 = w.My * std::cos(th) - w.Mx * std::sin(th);
            w.bx = ohneN ? 0.0 : std::max(0.0, z.a - 2.0 * std::fabs(M2 / w.N0));
            w.by = ohneN ? 0.0 : std::max(0.0, z.b - 2.0 * std::fabs(M1 / w.N0));
            w.A = w.bx * w.by;
            // Since b is the smaller side, the test for zero width in Kollektiv responds as soon
            // as either side has vanished.
            w.b = std::min(w.bx, w.by);
            w.l = std::max(w.bx, w.by);
        }
    }

    // No effective width left: the check cannot be made, the collective governs.
    void OhneErsatzbreite(int i, GLEITEN_WERTE& w) {
        // A ratio of 0 and the capped utilisation 999.99 stand for a failed check. Resistances and
        // safeties are not computed and keep their markers.
        w.qB = w.qE = 0.0;
        w.muB = w.muE = 999.99;
        ex.nullLK = i;
        z.MassgebendLK = i;
        ex.qBmin = ex.qEmin = 0.0;
        ex.muBmax = ex.muEmax = 999.99;
    }

    // Characteristic passive resistance on the faces the horizontal load meets.
    double ErdwiderstandCharakteristisch(int i, const GLEITEN_WERTE& w, double Hpar, double Hsenk) const {
        // The passive pressure z.ep acts on the widths of the faces, each weighted by the share of
        // the load that pushes against it. The result is neither mobilised nor divided by a
        // partial factor yet.
        double Epk = 0.0;
        if (streifen) {
            // Only the load across the strip meets a face of the foundation.
            Epk = z.ep * std::fabs(w.Hy) / w.H;
        } else if (z.Form == STAND_RECHTECK) {
            // Hy pushes against the face of width bx and Hx against that of width by. With bx = 2,
            // by = 1, Hx = 40 and Hy = 30, H is 50 and the effective width is (60 + 40) / 50 =
            // 2.0.
            Epk = (std::fabs(w.Hy) * w.bx + std::fabs(w.Hx) * w.by) / w.H * z.ep;
        } else if (z.Form == STAND_KREIS) {
            // The component across the eccentricity meets the shorter width b', the one along it
            // meets the longer l'.
            Epk = (std::fabs(Hsenk) * w.b + std::fabs(Hpar) * w.l) / w.H * z.ep;
        } else {
            // For a polygon z.Form serves as the number of corners. It is limited to the stored
            // coordinates so that the copies cannot read past their end.
            const int m = std::min({z.Form, static_cast<int>(s->x.size()), static_cast<int>(s->y.size())});
            std::vector<double> xs(s->x.begin(), s->x.begin() + m), ys(s->y.begin(), s->y.begin() + m);
            // Here the eccentricity comes from the design loads, unlike in Ersatzflaeche. Without
            // a vertical load the outline is shifted by 1e100, so that it no longer meets the
            // original.
            const double ex_ = std::fabs(w.Nd) <= 1e-5 ? 1e100 : lastenD[i].My / w.Nd;
            const double ey = std::fabs(w.Nd) <= 1e-5 ? 1e100 : lastenD[i].Mx / w.Nd;
            std::vector<double> xv(xs), yv(ys);
            // The effective shape is the overlap of the outline with a copy of itself shifted by
            // the eccentricity. The shift is made on copies, so the coordinates in s stay
            // unchanged.
            for (int k = 0; k < m; ++k) {
                xv[static_cast<std::size_t>(k)] += ex_;
                yv[static_cast<std::size_t>(k)] += ey;
            }
            // If there is no overlap, the passive resistance remains 0.
            double A = 0, wx = 0, wy = 0;
            if (SchnittflaechePolygonPolygon(m, xv.data(), yv.data(), m, xs.data(), ys.data(), &A, &wx, &wy))
                Epk = (std::fabs(w.Hy) * wx + std::fabs(w.Hx) * wy) / w.H * z.ep;
        }
        return Epk;
    }

    // Design value of the mobilised passive resistance, limited to the load; a strip takes a
    // given value as it stands.  Below an inclined base the substitute joint adds the wedge
    // down to the lower edge.
    void Erdwiderstand(int i, GLEITEN_WERTE& w, double Hpar, double Hsenk) const {
        // A given value that is not negative is used without mobilisation, limit or partial
        // factor; a negative one asks for the calculation. There, Epk = 80, a mobilisation of 0.5,
        // H = 30 and gammaEp = 1.4 give min(40, 30) / 1.4 = 21.4.
        if (streifen && RundeDezimal(lastenD[i].Ep, 3) >= 0.0)
            w.Epd = lastenD[i].Ep;
        else
            w.Epd = std::min(ErdwiderstandCharakteristisch(i, w, Hpar, Hsenk) * o->Mobilisierung, w.H) / gammaEp[i];
        // Unless a wedge is added below, the substitute joint has the same passive resistance as
        // the base joint.
        w.Eprd = w.Epd;
        // Only a positive alpha adds the wedge; when the load pushes the other way, the value of
        // the base joint stands.
        if (streifen && w.alpha > 0.0) {
            double epE = 0.0, zpE = 0.0;
            // The wedge reaches down by tan(alpha) times the effective width, for example 0.17 m
            // for 5 degrees and b' = 2.0 m.
            _CalcErdwiderstand(&epE, &zpE, z.t, z.t + std::tan(w.alpha * kGrad) * w.b);
            // Epd is multiplied back by its factor so that the wedge is added to the undivided
            // value and the sum is limited to H again. With Epd = 14.29, gammaEp = 1.4, a
            // mobilised wedge of 5 and H = 30 this gives 25 / 1.4 = 17.9.
            w.Eprd = std::min(w.Epd * gammaEp[i] + epE * o->Mobilisierung, w.H) / gammaEp[i];
        }
    }

    // Sliding resistance in the base joint (Rtk) and in the horizontal substitute joint (S).
    void Gleitwiderstand(int i, GLEITEN_WERTE& w) const {
        const double ar = w.alpha * kGrad;
        // Undrained resistance depends on the effective area and cohesion alone, so both joints
        // get the same value whatever the inclination and the vertical load.
        if (boden.unkonsolidiert) {
            w.Rtk = w.S = w.A * boden.cu;
        } else {
            // The bracket is the force normal to the inclined joint. With N0 = 100, H = 10, alpha
            // = 5 and a base friction angle of 30 degrees it is 100.5 and Rtk about 58.0. For a
            // horizontal base only N0 remains.
            w.Rtk = (w.N0 * std::cos(ar) + w.H * std::sin(ar)) * std::tan(o->Sohlreibungswinkel * kGrad);
            // The substitute joint runs through the soil, so the friction angle of the layer
            // applies instead of the base friction angle.
            w.S = w.N0 * std::tan(boden.phiB * kGrad);
        }
        w.Rtd = w.Rtk / gammaGl[i];
        w.Sd = w.S / gammaGl[i];
    }

    // Safeties, ratios to the required safety and utilisations of both joints.
    static void Sicherheiten(GLEITEN_WERTE& w) {
        const double ar = w.alpha * kGrad;
        // Component of the load along the base joint; N0 reduces it for a positive alpha and
        // increases it for a negative one.
        w.hd = w.H * std::cos(ar) - w.N0 * std::sin(ar);
        if (w.hd > 1e-5) {
            w.etaB = (w.Rtd + w.Epd) / w.hd;
            w.qB = w.etaB / w.etaErf;
            // The cap keeps a ratio at or near zero from causing a division by zero or a number
            // too wide for the column.
            w.muB = w.qB <= 0.001 ? 999.99 : 1.0 / w.qB;
        } else {
            // The load does not push along the inclined base: nothing slides there.
            w.etaB = ZAV_UNENDLICH;
            w.qB = ZAV_UNENDLICH;
            w.muB = 0.0;
        }
        // H is above 1e-5 here, because Kollektiv leaves earlier otherwise. The substitute joint
        // is computed for every base, but its values count only when the strip base is inclined.
        w.etaE = (w.Eprd + w.Sd) / w.H;
        w.qE = w.etaE / w.etaErf;
        w.muE = w.qE <= 0.001 ? 999.99 : 1.0 / w.qE;
    }

    // Collects the extremes for the verdicts. On equal utilisation the earlier collective stays
    // governing, because only a larger value replaces it.
    void Vergleiche(int i, const GLEITEN_WERTE& w) {
        ex.qBmin = std::min(ex.qBmin, w.qB);
        ex.qEmin = std::min(ex.qEmin, w.qE);
        if (w.muB > ex.muBmax) {
            ex.muBmax = w.muB;
            // Once a collective of zero effective width has been met, a later utilisation must not
            // take its place.
            if (ex.nullLK < 0) z.MassgebendLK = i;
        }
        if (w.muE > ex.muEmax) {
            ex.muEmax = w.muE;
            // The substitute joint has its own governing collective, which may differ from that of
            // the base joint, so its table marks its rows separately.
            ex.lkE = i;
        }
    }

    // ---- List ---------------------------------------------------------------------------------

    // The formulas of the safety concept and the base shape.
    void ListeFormeln() const {
        const char* N0 = z.N0.c_str();
        // The global concept lists the formulas of a safety ratio, the partial factor concept
        // those of design resistances and loads. In both, lower-case symbols stand for a strip per
        // metre and capitals for a whole footing.
        if (!partiell) {
            // The heading for the inclined joint is needed only when the substitute joint can
            // follow with a heading of its own.
            if (streifen && !geneigt) {
                ZavHinweisZeile(liste, "Die Sicherheit gegen Gleiten ergibt sich zu %s╬\\vorh╬r = (s+e╬\\pr╬r)/h",
                                kEta);
            } else if (streifen) {
                ZavUeberschrift(liste, L + 1, "Gleitsicherheit in der schrägen Sohlfuge");
                ZavHinweisZeile(liste,
                                "Die Sicherheit gegen Gleiten ergibt sich zu %s╬\\vorh╬r = "
                                "(s+e╬\\pr╬r)/(cos(%s)╬/.╬rh-sin(%s)╬/.╬r%s)",
                                kEta, kBeta, kBeta, N0);
            } else {
                ZavHinweisZeile(liste,
                                "Die Sicherheit gegen Gleiten ergibt sich zu %s╬\\vorh╬r = "
                                "(S+E╬\\pr╬r)/H╬\\Res╬r.",
                                kEta);
            }
            if (streifen) {
                // Undrained soil is asked first because its resistance does not depend on the
                // inclination, just as in Gleitwiderstand.
                if (boden.unkonsolidiert)
                    ZavHinweisZeile(liste, "Sohlwiderstand bei unkonsolidiertem Boden  s = b'╬/.╬rc╬\\u╬r");
                else if (geneigt)
                    ZavHinweisZeile(liste,
                                    "Sohlwiderstand bei konsolidiertem Boden  s = "
                                    "(sin(%s)╬/.╬rh+cos(%s)╬/.╬r%s)╬/.╬rtan(%s╬\\s╬r)",
                                    kBeta, kBeta, N0, kDelta);
                else
                    ZavHinweisZeile(liste, "Sohlwiderstand bei konsolidiertem Boden  s = %s╬/.╬rtan(%s╬\\s╬r)", N0,
                                    kDelta);
                ZavHinweisZeile(liste, "Reduzierter stützender Erddruck  e╬\\pr╬r = e╬\\p,mob╬r");
                // b' enters the legend only where a formula printed above uses it.
                if (boden.unkonsolidiert) ZavLegendeEintrag("b'", "Ersatzbreite infolge exzentr. Belastung");
            } else {
                if (boden.unkonsolidiert)
                    ZavHinweisZeile(liste, "Sohlwiderstand bei unkonsolidiertem Boden  S = A'╬/.╬rc╬\\u╬r");
                else
                    ZavHinweisZeile(liste, "Sohlwiderstand bei konsolidiertem Boden  S = %s╬/.╬rtan(%s╬\\s╬r)", N0,
                                    kDelta);
                if (boden.unkonsolidiert) ZavLegendeEintrag("A'", "Ersatzfläche infolge exzentr. Belastung");
                ZavHinweisZeile(liste, "Reduzierter stützender Erddruck  E╬\\pr╬r = E╬\\p,mob╬r");
            }
        } else if (streifen) {
            if (geneigt) ZavUeberschrift(liste, L + 1, "Gleiten in der schrägen Sohlfuge");
            if (boden.unkonsolidiert)
                ZavHinweisZeile(liste, "Gleitwiderstand bei unkonsolidiertem Boden  R╬\\t,k╬r = b'╬/.╬rc╬\\u╬r");
            else if (geneigt)
                ZavHinweisZeile(liste,
                                "Gleitwiderstand bei konsolidiertem Boden  R╬\\t,k╬r = "
                                "(sin(%s)╬/.╬rh+cos(%s)╬/.╬r%s╬\\,k╬r)╬/.╬rtan(%s╬\\s╬r)",
                                kBeta, kBeta, N0, kDelta);
            else
                ZavHinweisZeile(liste,
                                "Gleitwiderstand bei konsolidiertem Boden  R╬\\t,k╬r = "
                                "%s╬\\,k╬r╬/.╬rtan(%s╬\\s╬r)",
                                N0, kDelta);
            ZavHinweisZeile(liste, "Bemessungswert des Gleitwiderstandes  R╬\\t,d╬r = R╬\\t,k╬r/" ZAV_GAMMA "╬\\Gl╬r");
            ZavHinweisZeile(liste,
                            "Bemessungswert des mobilisierten Erdwiderstandes  e╬\\p,d╬r = "
                            "e╬\\p,k,mob╬r/" ZAV_GAMMA "╬\\Ep╬r");
            if (geneigt)
                ZavHinweisZeile(liste,
                                "Beanspruchung in der schrägen Sohle  h╬\\d╬r╬/*╬r = "
                                "cos(%s)╬/.╬rh╬\\d╬r-sin(%s)╬/.╬r%s╬\\,d╬r",
                                kBeta, kBeta, N0);
            if (boden.unkonsolidiert) ZavLegendeEintrag("b'", "Ersatzbreite infolge exzentr. Belastung");
        } else {
            if (boden.unkonsolidiert)
                ZavHinweisZeile(liste, "Gleitwiderstand bei unkonsolidiertem Boden  R╬\\t,k╬r = A'╬/.╬rc╬\\u╬r");
            else
                ZavHinweisZeile(liste,
                                "Gleitwiderstand bei konsolidiertem Boden  R╬\\t,k╬r = "
                                "%s╬\\,k╬r╬/.╬rtan(%s╬\\s╬r)",
                                N0, kDelta);
            ZavHinweisZeile(liste, "Bemessungswert des Gleitwiderstandes  R╬\\t,d╬r = R╬\\t,k╬r/" ZAV_GAMMA "╬\\Gl╬r");
            ZavHinweisZeile(liste,
                            "Bemessungswert des mobilisierten Erdwiderstandes  E╬\\p,d╬r = "
                            "E╬\\p,k,mob╬r/" ZAV_GAMMA "╬\\Ep╬r");
            // A' enters the resistance of undrained soil only.
            if (boden.unkonsolidiert) ZavLegendeEintrag("A'", "Ersatzfläche infolge exzentr. Belastung");
        }
    }

    // The note, the base inclination and the soil values of the base joint.
    void ListeBodenwerte() const {
        ZavZeilenVorschub(liste, 0.3);
        // The note is an optional callback that writes to the list itself, so it is called only
        // when there is a list.
        if (o->Notiz && liste) o->Notiz(liste);
        if (geneigt) _ZavTxtZeile(liste, "Sohlneigungswinkel %s = %.2f °", kBeta, alpha);
        // The base friction angle plays no part in undrained soil, so the cohesion actually used
        // is printed in its place.
        if (!boden.unkonsolidiert) {
            _ZavTxtZeile(liste, "Sohlreibungswinkel %s╬\\s╬r = %.1f °", kDelta, o->Sohlreibungswinkel);
        } else {
            _ZavTxtZeile(liste, "Die Sohle liegt innerhalb einer unkonsolidierten Bodenschicht (%s = 0).", kPhi);
            _ZavTxtZeile(liste, "Kohäsion des unkonsolidierten Bodens dieser Schicht:  c╬\\u╬r = %.1f kN/m╬/2╬r",
                         boden.cu);
        }
    }

    // The table of the base joint.
    void TabelleSohlfuge() const {
        // The columns take addresses inside the first row and step by the size of a row. The
        // caller gets here only with at least one collective, so that row exists.
        const GLEITEN_WERTE* w = Gz().werte.data();
        const int st = static_cast<int>(sizeof(GLEITEN_WERTE));
        // The factor columns point into these copies, which must therefore live until the table
        // and the legend are done.
        std::vector<double> gGl(gammaGl, gammaGl + n), gEp(gammaEp, gammaEp + n);
        std::vector<int> marken(static_cast<std::size_t>(n), 0);
        // Unless all rows are wanted, only the governing collective is printed.
        if (!o->AlleZeilen && z.MassgebendLK >= 0) marken[static_cast<std::size_t>(z.MassgebendLK)] = 1;
        const std::string N0k = partiell ? z.N0 + "╬\\,k╬r" : z.N0;
        const std::string M0k = partiell ? z.M0 + "╬\\,k╬r" : z.M0;
        const std::string M0xk = partiell ? z.M0x + "╬\\,k╬r" : z.M0x;
        const std::string M0yk = partiell ? z.M0y + "╬\\,k╬r" : z.M0y;
        std::vector<OLITABSPALTE> sp;
        // The array must hold every column added below; the longest layout, a rectangle on
        // undrained soil with partial factors, uses 13. A new column has to stay within this
        // number.
        InitAllocOLITABSPALTE(18, &sp);
        int c = 0;
        GleitLkSpalte(&sp[c++], n, z.ErstesLK);
        GleitSpalte(&sp[c++], N0k, streifen ? "kN/m" : "kN", 8, 2, &w->N0, st);
        ZavLegendeEintrag(z.N0.c_str(), "Normalkraft in Sohlfuge");
        // Moments and effective widths are shown only where they influence the resistance, which
        // is the case for undrained soil.
        if (boden.unkonsolidiert) {
            if (streifen) {
                GleitSpalte(&sp[c++], M0k, "kNm/m", 8, 2, &w->Mx, st);
            } else {
                GleitSpalte(&sp[c++], M0xk, "kNm", 8, 2, &w->Mx, st);
                GleitSpalte(&sp[c++], M0yk, "kNm", 8, 2, &w->My, st);
            }
            ZavLegendeEintrag(z.M0.c_str(), "Momentenbelastung im Schwerpunkt der Sohlfuge");
            if (streifen) {
                GleitSpalte(&sp[c++], "b'", "m", 6, 2, &w->b, st);
            } else if (z.Form == STAND_RECHTECK) {
                GleitSpalte(&sp[c++], "b╬\\x╬r'", "m", 6, 2, &w->bx, st);
                GleitSpalte(&sp[c++], "b╬\\y╬r'", "m", 6, 2, &w->by, st);
                ZavLegendeEintrag("b╬\\x╬r'/b╬\\y╬r'", "Ersatzbreiten infolge exzentr. Belastung");
            } else {
                GleitSpalte(&sp[c++], "A'", "m╬/2", 6, 3, &w->A, st);
            }
        }
        if (partiell) {
            GleitSpalte(&sp[c++], "R╬\\t,k╬r", streifen ? "kN/m" : "kN", 8, 2, &w->Rtk, st);
            GleitSpalte(&sp[c++], ZavFormat("%s╬\\Gl╬r", kGamma), "-", 5, 2, gGl.data(), -1);
            GleitSpalte(&sp[c++], ZavFormat("%s╬\\Ep╬r", kGamma), "-", 5, 2, gEp.data(), -1);
            if (streifen) {
                GleitSpalte(&sp[c++], "R╬\\t,d╬r", "kN/m", 8, 2, &w->Rtd, st);
                GleitSpalte(&sp[c++], "e╬\\p,d╬r", "kN/m", 7, 2, &w->Epd, st);
                // For an inclined base the load along the joint is shown, since it is the one
                // Sicherheiten divides by.
                if (geneigt)
                    GleitSpalte(&sp[c++], "h╬\\d╬r╬/*╬r", "kN/m", 7, 2, &w->hd, st);
                else
                    GleitSpalte(&sp[c++], "h╬\\d╬r", "kN/m", 7, 2, &w->Hy, st);
            } else {
                GleitSpalte(&sp[c++], "R╬\\t,d╬r", "kN", 8, 2, &w->Rtd, st);
                GleitSpalte(&sp[c++], "E╬\\p,d╬r", "kN", 7, 2, &w->Epd, st);
                GleitSpalte(&sp[c++], "H╬\\Res,d╬r", "kN", 7, 2, &w->H, st);
            }
            GleitSpalte(&sp[c++], kMu, "-", 5, 2, &w->muB, st, 1);
        } else {
            // The global concept lists the same Rtd and Epd under other symbols, so the columns
            // show the values after division by gammaGl and gammaEp.
            if (streifen) {
                GleitSpalte(&sp[c++], "s", "kN/m", 8, 2, &w->Rtd, st);
                GleitSpalte(&sp[c++], "e╬\\pr╬r", "kN/m", 7, 2, &w->Epd, st);
                GleitSpalte(&sp[c++], "h", "kN/m", 7, 2, &w->Hy, st);
            } else {
                GleitSpalte(&sp[c++], "S", "kN", 8, 2, &w->Rtd, st);
                GleitSpalte(&sp[c++], "E╬\\pr╬r", "kN", 7, 2, &w->Epd, st);
                GleitSpalte(&sp[c++], "H╬\\Res╬r", "kN", 7, 2, &w->H, st);
            }
            GleitSpalte(&sp[c++], ZavFormat("%s╬\\vorh", kEta), "-", 6, 2, &w->etaB, st);
            GleitSpalte(&sp[c++], ZavFormat("%s╬\\erf", kEta), "-", 5, 2, &w->etaErf, st);
            GleitSpalte(&sp[c++], ZavFormat("%s╬\\vorh╬r/%s╬\\erf", kEta, kEta), "-", 5, 2, &w->qB, st, -1);
        }
        ZavTabelleSUEK(liste, c, n, sp.data(), o->AlleZeilen ? nullptr : marken.data(), 0, 0, nullptr, nullptr, 0,
                       nullptr);
        // Gets the same row selection as the table, so the legend explains only a marker that was
        // printed.
        NichtErmitteltErklaeren(sp, c, n, o->AlleZeilen ? nullptr : &marken);
    }

    // The verdict of one joint; a failure goes into the failure list.
    void Urteil(double qmin, double mumax, const char* fehlerGlobal) const {
        // The line shows the utilisation (partial factors) or the ratio of the safeties (global
        // safety), and is judged as shown.
        const StandVergleich v =
            partiell ? StandGezeigterVergleich(mumax, "<=", 1.0, 2) : StandGezeigterVergleich(qmin, ">=", 1.0, 2);
        // The comparison works with two decimals: a utilisation of 1.004 appears as 1.00 and
        // passes, 1.006 appears as 1.01 and fails.
        const bool ok = v.gilt;
        const char* pre = ok ? "" : "╬b";
        const std::string wert =
            partiell ? ZavFormat("%s╬\\max╬r = %s%.2f %c 1.0", kMu, pre, mumax, v.zeichen)
                     : ZavFormat("(%s╬\\vorh╬r/%s╬\\erf╬r)╬\\min╬r = %s%.2f %c 1.0", kEta, kEta, pre, qmin, v.zeichen);
        if (ok) {
            _ZavTxtZeile(
                liste,
                partiell ? "%s  ╬b%s Gleitwiderstand ausreichend" : "%s  ╬b%s Sicherheit gegen Gleiten ausreichend",
                wert.c_str(), kPfeil);
        } else {
            ZavTxtZeileMarkiert(liste,
                                ZavFormat(partiell ? "%s  ╬b%s Gleitwiderstand überschritten"
                                                   : "%s  ╬b%s Keine ausreichende Sicherheit gegen Gleiten",
                                          wert.c_str(), kPfeil)
                                    .c_str(),
                                0);
            // The caller's wording, which names the joint, is used only for the global concept;
            // with partial factors both joints share one message.
            ZavListeZeile(fehlerListe, "%s", partiell ? "Der Gleitwiderstand ist überschritten." : fehlerGlobal);
        }
    }

    // Replaces the verdict of both joints when a collective has no effective width. The caller
    // must have checked that ex.nullLK is not negative, since it is used as an index here.
    void UrteilOhneErsatzbreite() const {
        // Without compression in the base there is no effective width because the footing lifts off.
        const GLEITEN_WERTE& w = Gz().werte[static_cast<std::size_t>(ex.nullLK)];
        // A base that lifts off gets its own verdict; the messages below remain for a base still
        // under compression whose eccentricity has used up the width.
        if (StandHebtAb(w.N0)) {
            StandAbhebenUrteil(liste, ex.nullLK + std::max(z.ErstesLK, 1), fehlerListe);
            return;
        }
        _ZavTxtZeile(liste, "╬bDie Ersatzbreite im Lastkollektiv %d wird Null!", ex.nullLK + 1);
        ZavTxtZeileMarkiert(liste, ZavFormat("╬b%s Nachweis kann nicht geführt werden.", kPfeil).c_str(), 0);
        ZavListeZeile(fehlerListe, "Nachweis gegen Gleiten konnte nicht geführt werden.");
    }

    // The horizontal substitute joint below an inclined strip base: formulas, table, verdict.
    void Ersatzscherfuge() const {
        const char* N0 = z.N0.c_str();
        if (!partiell) {
            ZavUeberschrift(liste, L + 1, "Gleitsicherheit in der horizontalen Ersatzscherfuge");
            ZavHinweisZeile(liste, "Die Sicherheit gegen Gleiten ergibt sich zu %s╬\\vorh╬r = (s+e╬\\pr╬r)/h", kEta);
            if (!boden.unkonsolidiert) {
                ZavHinweisZeile(liste, "Sohlwiderstand bei konsolidiertem Boden  s = %s╬/.╬rtan(%s╬\\s╬r)", N0, kDelta);
                ZavHinweisZeile(liste,
                                "Reduzierter stützender Erddruck  e╬\\pr╬r = "
                                "f╬\\Red╬r╬/.╬r(e╬\\p╬r+e╬\\p,Ersatz╬r");
                // Shows that the friction angle of the soil replaces the base friction angle in
                // this joint, as S is computed in Gleitwiderstand.
                ZavHinweisZeile(liste, "Sohlreibungswinkel %s╬\\s╬r = %s = %.1f °", kDelta, kPhi, boden.phiB);
            } else {
                ZavHinweisZeile(liste, "Sohlwiderstand bei unkonsolidiertem Boden  s = b'╬/.╬rc╬\\u╬r");
                ZavHinweisZeile(liste,
                                "Reduzierter stützender Erddruck  e╬\\pr╬r = "
                                "f╬\\Red╬r╬/.╬r(e╬\\p╬r+e╬\\p,Ersatz╬r");
            }
        } else {
            ZavUeberschrift(liste, L + 1, "Gleiten in der horizontalen Ersatzscherfuge");
            ZavHinweisZeile(liste,
                            "Bemessungswert des mobilisierten Erdwiderstandes  e╬\\p,d╬r = "
                            "f╬\\Red╬r╬/.╬r(e╬\\p,k╬r+e╬\\p,k,Ersatz╬r)/" ZAV_GAMMA "╬\\Ep╬r");
            if (!boden.unkonsolidiert) {
                ZavHinweisZeile(liste,
                                "Gleitwiderstand bei konsolidiertem Boden  R╬\\t,k╬r = "
                                "%s╬\\,k╬r╬/.╬rtan(%s╬\\s╬r)",
                                N0, kDelta);
                ZavHinweisZeile(liste, "Sohlreibungswinkel %s╬\\s╬r = %s = %.1f °", kDelta, kPhi, boden.phiB);
            }
        }
        const GLEITEN_WERTE* w = Gz().werte.data();
        const int st = static_cast<int>(sizeof(GLEITEN_WERTE));
        std::vector<double> gGl(gammaGl, gammaGl + n), gEp(gammaEp, gammaEp + n);
        std::vector<int> markenE(static_cast<std::size_t>(n), 0);
        // The row comes from the largest utilisation of this joint, not from z.MassgebendLK, which
        // belongs to the base joint.
        if (!o->AlleZeilen && ex.lkE >= 0) markenE[static_cast<std::size_t>(ex.lkE)] = 1;
        std::vector<OLITABSPALTE> sp;
        // The longest layout below uses 11 columns, with partial factors on undrained soil.
        InitAllocOLITABSPALTE(15, &sp);
        int c = 0;
        GleitLkSpalte(&sp[c++], n, z.ErstesLK);
        GleitSpalte(&sp[c++], z.N0, "kN/m", 8, 2, &w->N0, st);
        if (partiell) {
            GleitSpalte(&sp[c++], "R╬\\t,k╬r", "kN/m", 8, 2, &w->S, st);
            GleitSpalte(&sp[c++], ZavFormat("%s╬\\Gl╬r", kGamma), "-", 5, 2, gGl.data(), -1);
            GleitSpalte(&sp[c++], ZavFormat("%s╬\\Ep╬r", kGamma), "-", 5, 2, gEp.data(), -1);
        }
        if (boden.unkonsolidiert) {
            GleitSpalte(&sp[c++], z.M0, "kNm/m", 8, 2, &w->Mx, st);
            GleitSpalte(&sp[c++], "b'", "m", 6, 2, &w->b, st);
        }
        // Resistance, passive pressure and utilisation are the substitute joint's own fields Sd,
        // Eprd and muE, not those of the base joint.
        GleitSpalte(&sp[c++], partiell ? "R╬\\t,d╬r" : "s", "kN/m", 8, 2, &w->Sd, st);
        GleitSpalte(&sp[c++], partiell ? "e╬\\p,d╬r" : "e╬\\pr╬r", "kN/m", 7, 2, &w->Eprd, st);
        // The joint is horizontal, so the load is listed without being resolved along an
        // inclination.
        GleitSpalte(&sp[c++], "h", "kN/m", 7, 2, &w->Hy, st);
        if (partiell) {
            GleitSpalte(&sp[c++], kMu, "-", 5, 2, &w->muE, st, 1);
        } else {
            GleitSpalte(&sp[c++], ZavFormat("%s╬\\vorh", kEta), "-", 6, 2, &w->etaE, st);
            GleitSpalte(&sp[c++], ZavFormat("%s╬\\erf", kEta), "-", 5, 2, &w->etaErf, st);
            GleitSpalte(&sp[c++], ZavFormat("%s╬\\vorh╬r/%s╬\\erf", kEta, kEta), "-", 5, 2, &w->qE, st, -1);
        }
        ZavTabelleSUEK(liste, c, n, sp.data(), o->AlleZeilen ? nullptr : markenE.data(), 0, 0, nullptr, nullptr, 0,
                       nullptr);
        NichtErmitteltErklaeren(sp, c, n, o->AlleZeilen ? nullptr : &markenE);
        Urteil(ex.qEmin, ex.muEmax, "Keine ausreichende Sicherheit gegen Gleiten in der Ersatzscherfuge.");
    }
};

}  // namespace

// Computes all collectives first, then writes the list from the stored rows, and last hands out
// the ratios. The return value is 0 in every case; a failed check shows in the failure list and in
// ergebnis.
int StandGleiten(std::FILE* liste, int L, STAND* s, int n, const STAND_LAST* lastenD, const STAND_LAST* lastenK,
                 const STAND_FAKTOREN* faktoren, const double* gammaG, const double* gammaEp, const double* gammaGl,
                 const STAND_GLEITEN* o, int fehlerListe, double* ergebnis) {
    STAND_ZUSTAND& z = StandZustand();
    z.Liste = liste;
    // Must run before the object below is built, because its initialisers read shape, concept and
    // soil profile from the shared state.
    StandSetFundament(s, o->ErstesLK, fehlerListe);
    Gleitnachweis g{liste, L, s, n, lastenD, lastenK, faktoren, gammaG, gammaEp, gammaGl, o, fehlerListe, z};
    g.Kollektive();

    ZavUeberschrift(liste, L, "Nachweis der Gleitsicherheit");
    // Without horizontal load only a note is written. Ergebnis still runs afterwards and reports
    // an infinite ratio for these collectives.
    if (n == 0 || g.ex.mitH == 0) {
        _ZavTxtZeile(liste, "Es sind keine Horizontallasten vorhanden ╬b%s Der Nachweis entfällt.", kPfeil);
    } else {
        g.ListeFormeln();
        g.ListeBodenwerte();
        g.TabelleSohlfuge();
        // One collective without effective width replaces the numerical verdict of the base joint
        // and also drops the section on the substitute joint.
        if (g.ex.nullLK >= 0) {
            g.UrteilOhneErsatzbreite();
        } else {
            g.Urteil(g.ex.qBmin, g.ex.muBmax, "Keine ausreichende Sicherheit gegen Gleiten vorhanden.");
            if (g.geneigt) g.Ersatzscherfuge();
        }
    }
    Ergebnis(ergebnis, n, g.geneigt);
    return 0;
}

// Replacing the state discards the stored rows, so a pointer obtained from GleitenWerte is no
// longer valid after a reset.
TALP_MODULE_RESET(
    Boden, "boden/standgleiten", +[] { Gz() = Zustand{}; })
