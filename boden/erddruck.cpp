// Earth pressure after DIN 4085 over a layered profile: the record life cycles, the coefficients,
// the pressure figures from soil weight, cohesion, water, slopes and loads, and their diagrams.
#include "boden/erddruck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "base/igeo2d.h"
#include "base/ingo.h"
#include "base/isort.h"
#include "base/iversdat.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"
#include "report/ioliplot.h"
#include "report/ioliwrt.h"
#include "report/zavpara.h"
#include "report/zavsymbol.h"

namespace {

// Turns a layered profile and a wall into pressure records over depth, and combines, draws,
// tabulates, reads and writes them. Erdd_Egh and Erdd_Elh copy profile and wall into one shared
// working state; there Vorbereiten settles wall friction and layer cuts and Gelaende adds cohesion
// and slopes, before the coefficient functions give the pressures at a layer's ends. A record
// holds a top and a bottom value with a straight line between, on which resultants, superposition
// and drawing rely. The influence-line functions read that working state, so it must be prepared
// first. Angles are degrees; this factor turns them into radians.
constexpr double kGrad = 0.017453292519943295;

// The three helpers take degrees. Passing radians gives wrong figures without a sign of it, so the
// functions below that work in radians keep separate variables such as pr or ar.
double sn(double g) { return std::sin(g * kGrad); }
double cs(double g) { return std::cos(g * kGrad); }
double tn(double g) { return std::tan(g * kGrad); }
// Compares after rounding, so an angle or cohesion of 0.0004 counts as zero. The coefficient
// functions use it to leave early for φ near 0, before they would divide by tan φ.
bool positiv(double x) { return RundeDezimal(x, 3) > 0.0; }

// Per-layer work arrays of the distributions; they move in step with the layers when a layer is
// split.
struct Felder {
    // Index i of each array belongs to layer i of the working profile. wichte holds the unit
    // weight chosen by the groundwater level, cK the product ccal·Kch, beta the slope angle
    // already limited to ±φ, faktor a multiplier on the soil pressure and auflast an addition to
    // the vertical stress, which may be negative.
    std::vector<double> wichte, ccal, Kch, cK, beta, faktor, auflast;
    // Index of the terrain section whose slope line rules the layer, or -1 where none does.
    std::vector<int> abschnitt;
};

// State that one distribution builds up and the influence-line functions read. Layers in profil
// and the arrays in felder have to keep the same length and order.
struct Arbeit {
    ERDDR_PROFIL profil;
    ERDDR_WAND wand;
    Felder felder;
};
// The state is created on first use and lives until the program ends. Erdd_Reset assigns into the
// same object, so a reference to it stays valid, while references to its layers do not survive a
// split or a new preparation.
Arbeit& Ar() {
    static Arbeit a;
    return a;
}

// Passive coefficients for a vertical wall and horizontal terrain; row keys -delta/phi.
const double kKpghTabelle[3][16] = {
    {99.0, 10, 12.5, 15, 17.5, 20, 22.5, 25, 27.5, 30, 32.5, 35, 37.5, 40, 42.5, 45},
    {-1.0, 1.62, 1.85, 2.12, 2.44, 2.83, 3.3, 3.89, 4.63, 5.56, 6.77, 8.36, 10.49, 13.44, 17.61, 23.71},
    {-2.0 / 3.0, 1.59, 1.8, 2.05, 2.36, 2.71, 3.15, 3.68, 4.35, 5.17, 6.22, 7.59, 9.26, 11.74, 15.03, 19.66},
};

// Depth of the resultant of one record, a trapezoid from e_a at z_a to e_b at z_b.  A record
// whose pressures cancel (a tension zone of cohesion from -e to +e) has no resultant force and
// no point of action: it is given its middle, as the resultant of a figure is.
double Resultierendentiefe(double za, double zb, double ea, double eb) {
    // A record without thickness is placed at its top. A triangle from 0 at depth 0 to 10 at depth
    // 3 gives 3·(0 + 10/3)/(0 + 5) = 2, two thirds of the way down.
    const double dz = zb - za;
    if (RundeDezimal(dz, 5) == 0.0) return za;
    // Equal ends put the force in the middle, and ends that cancel would make the divisor of the
    // last line zero. Both cases are therefore taken out first.
    if (RundeDezimal(eb - ea, 5) == 0.0 || RundeDezimal(ea + eb, 5) == 0.0) return za + dz / 2.0;
    return za + dz * (ea / 2.0 + (eb - ea) / 3.0) / (ea + (eb - ea) / 2.0);
}

}  // namespace

// Clears all callbacks. The functions here test each pointer before calling it, so a caller may
// set just the hooks it needs.
void Erdd_Init_ERDDR_HOOKS(ERDDR_HOOKS* h) { *h = ERDDR_HOOKS{}; }

// Resets the record to its defaults and then lets the hook see it, so that whatever lastInit
// writes survives. The other record initialisers follow the same order.
void Erdd_Init_ERDDR_LAST(ERDDR_LAST* l, const ERDDR_HOOKS* h) {
    *l = ERDDR_LAST{};
    if (h && h->lastInit) h->lastInit(l);
}
void Erdd_Init_ERDDR_GELAENDE(ERDDR_GELAENDE* g, const ERDDR_HOOKS* h) {
    *g = ERDDR_GELAENDE{};
    if (h && h->gelaendeInit) h->gelaendeInit(g);
}
void Erdd_Init_ERDDR_SCHICHT(ERDDR_SCHICHT* s, const ERDDR_HOOKS* h) {
    *s = ERDDR_SCHICHT{};
    if (h && h->schichtInit) h->schichtInit(s);
}
void Erdd_Init_ERDDR_WAND(ERDDR_WAND* w, const ERDDR_HOOKS* h) {
    *w = ERDDR_WAND{};
    if (h && h->wandInit) h->wandInit(w);
}

// Sizes the three arrays and initialises their elements one by one through the hooks. A negative
// count gives an empty array although the count field keeps the number passed in, which is why
// loops elsewhere are also bounded by the array's size.
void Erdd_Init_ERDDR_PROFIL(ERDDR_PROFIL* p, int nLasten, int nGelaende, int nSchichten, const ERDDR_HOOKS* hooks) {
    // The arrays are values of the record: initialising releases what it held before.
    *p = ERDDR_PROFIL{};
    p->nLasten = nLasten;
    p->nGelaende = nGelaende;
    p->nSchichten = nSchichten;
    p->Lasten.resize(static_cast<std::size_t>(std::max(nLasten, 0)));
    for (auto& l : p->Lasten) Erdd_Init_ERDDR_LAST(&l, hooks);
    p->Gelaende.resize(static_cast<std::size_t>(std::max(nGelaende, 0)));
    for (auto& g : p->Gelaende) Erdd_Init_ERDDR_GELAENDE(&g, hooks);
    p->Schichten.resize(static_cast<std::size_t>(std::max(nSchichten, 0)));
    for (auto& s : p->Schichten) Erdd_Init_ERDDR_SCHICHT(&s, hooks);
    if (hooks && hooks->profilInit) hooks->profilInit(p);
    // The table of hooks is referenced and not owned: it has to outlive the profile, since
    // freeing, copying and writing find it through this pointer.
    p->hooks = hooks;
}

// Hands each element to its hook before the arrays are cleared, because the hooks need the records
// still in place. Counts and scalar fields keep their values; callers that go on using the profile
// initialise it again, as the copy and the reader do.
void Erdd_Free_ERDDR_PROFIL(ERDDR_PROFIL* p) {
    const ERDDR_HOOKS* h = p->hooks;
    for (auto& l : p->Lasten)
        if (h && h->lastFree) h->lastFree(&l);
    p->Lasten.clear();
    for (auto& g : p->Gelaende)
        if (h && h->gelaendeFree) h->gelaendeFree(&g);
    p->Gelaende.clear();
    for (auto& s : p->Schichten) Erdd_Free_ERDDR_SCHICHT(&s, h);
    p->Schichten.clear();
    // With a hook, the profile's own erweiterung is left to it; without one the field is simply
    // cleared.
    if (h && h->profilFree)
        h->profilFree(p);
    else
        p->erweiterung = 0;
}

// Copies the plain fields but not the extension value: source and destination would otherwise
// share one erweiterung.
void Erdd_Copy_ERDDR_LAST(ERDDR_LAST* ziel, const ERDDR_LAST* quelle, const ERDDR_HOOKS* h) {
    const long e = ziel->erweiterung;
    *ziel = *quelle;
    // The destination's own extension is put back before the hook runs, so that lastCopy finds
    // what the destination held and can fill or replace it. Without a hook the field becomes 0.
    ziel->erweiterung = e;
    if (h && h->lastCopy)
        h->lastCopy(ziel, quelle);
    else
        ziel->erweiterung = 0;
}

// Same handling as for a load, except that the hook also receives the table itself.
void Erdd_Copy_ERDDR_SCHICHT(ERDDR_SCHICHT* ziel, const ERDDR_SCHICHT* quelle, const ERDDR_HOOKS* h) {
    const long e = ziel->erweiterung;
    *ziel = *quelle;
    ziel->erweiterung = e;
    if (h && h->schichtCopy)
        h->schichtCopy(ziel, quelle, h);
    else
        ziel->erweiterung = 0;
}

void Erdd_Copy_ERDDR_WAND(ERDDR_WAND* ziel, const ERDDR_WAND* quelle, const ERDDR_HOOKS* h) {
    if (h && h->wandCopy)
        h->wandCopy(ziel, quelle, h);
    else
        ziel->erweiterung = 0;
}

// Calls the hook first, since it may still need the extension value that is cleared afterwards.
// The return value is 0 in every case.
int Erdd_Free_ERDDR_SCHICHT(ERDDR_SCHICHT* s, const ERDDR_HOOKS* h) {
    if (h && h->schichtFree) h->schichtFree(s);
    s->erweiterung = 0;
    return 0;
}

int Erdd_Free_ERDDR_WAND(ERDDR_WAND* w, const ERDDR_HOOKS* h) {
    if (h && h->wandFree) h->wandFree(w);
    return 0;
}

// Copies in two stages: first the elements, through their hooks, then the scalar fields by
// assigning the whole record while the finished arrays are set aside. Any new scalar member is
// carried along by that assignment without a change here.
void Erdd_Copy_ERDDR_PROFIL(ERDDR_PROFIL* ziel, const ERDDR_PROFIL* quelle) {
    if (ziel == quelle) return;  // freeing the destination first would free the source
    // The old content is released with the destination's own hooks; from the next line on, the
    // source's hooks apply.
    Erdd_Free_ERDDR_PROFIL(ziel);
    const ERDDR_HOOKS* h = quelle->hooks;
    Erdd_Init_ERDDR_PROFIL(ziel, quelle->nLasten, quelle->nGelaende, quelle->nSchichten, h);
    // Bounded by both arrays and not by the counts, as a count may differ from the length of its
    // array.
    for (std::size_t i = 0; i < ziel->Lasten.size() && i < quelle->Lasten.size(); ++i)
        Erdd_Copy_ERDDR_LAST(&ziel->Lasten[i], &quelle->Lasten[i], h);
    for (std::size_t i = 0; i < ziel->Gelaende.size() && i < quelle->Gelaende.size(); ++i) {
        // Terrain sections have no copy function of their own, so the rule for the extension value
        // is repeated here: keep it over the assignment, then let the hook or 0 decide.
        const long e = ziel->Gelaende[i].erweiterung;
        ziel->Gelaende[i] = quelle->Gelaende[i];
        ziel->Gelaende[i].erweiterung = e;
        if (h && h->gelaendeCopy)
            h->gelaendeCopy(&ziel->Gelaende[i], &quelle->Gelaende[i]);
        else
            ziel->Gelaende[i].erweiterung = 0;
    }
    for (std::size_t i = 0; i < ziel->Schichten.size() && i < quelle->Schichten.size(); ++i)
        Erdd_Copy_ERDDR_SCHICHT(&ziel->Schichten[i], &quelle->Schichten[i], h);
    // The record assignment below would replace the arrays with plain copies whose extension
    // values are those of the source. Moving them out and back keeps what the element hooks have
    // set up.
    auto lasten = std::move(ziel->Lasten);
    auto gelaende = std::move(ziel->Gelaende);
    auto schichten = std::move(ziel->Schichten);
    // Keeps what profilInit set, so that profilCopy gets the destination's own extension value.
    const long e = ziel->erweiterung;
    *ziel = ERDDR_PROFIL{*quelle};
    ziel->Lasten = std::move(lasten);
    ziel->Gelaende = std::move(gelaende);
    ziel->Schichten = std::move(schichten);
    ziel->erweiterung = e;
    if (h && h->profilCopy)
        h->profilCopy(ziel, quelle);
    else
        ziel->erweiterung = 0;
    // Set once more after profilCopy, so the destination ends with the source's table even if the
    // hook wrote to the field.
    ziel->hooks = h;
}

// Gives direct access to the shared working profile. Its layers are replaced by the next
// distribution, so references to single layers must not be kept over such a call.
ERDDR_PROFIL& Erdd_Arbeitsprofil() { return Ar().profil; }
ERDDR_WAND& Erdd_Arbeitswand() { return Ar().wand; }
void Erdd_Reset() { Ar() = Arbeit{}; }

// Replaces every layer of the working profile by its equal sublayers. A layer of 3 m with
// nTeilschichten = 3 becomes three layers of 1 m with the same soil values. A count below 1 drops
// the layer, and those beneath move up by its thickness.
void SchichtenDiskretisieren() {
    ERDDR_PROFIL& p = Ar().profil;
    std::vector<ERDDR_SCHICHT> neu;
    for (int i = 0; i < p.nSchichten && i < static_cast<int>(p.Schichten.size()); ++i) {
        const ERDDR_SCHICHT& s = p.Schichten[static_cast<std::size_t>(i)];
        if (s.nTeilschichten < 1) continue;
        for (int k = 0; k < s.nTeilschichten; ++k) {
            ERDDR_SCHICHT t = s;
            t.dicke = s.dicke / s.nTeilschichten;
            // Marks the part as undivided, so running the function again on the result changes
            // nothing.
            t.nTeilschichten = 1;
            neu.push_back(t);
        }
    }
    p.nSchichten = static_cast<int>(neu.size());
    // The list is rebuilt through init and copy instead of being moved over, so that the hooks can
    // give every sublayer an extension value of its own.
    p.Schichten.assign(neu.size(), ERDDR_SCHICHT{});
    for (std::size_t i = 0; i < neu.size(); ++i) {
        Erdd_Init_ERDDR_SCHICHT(&p.Schichten[i], p.hooks);
        Erdd_Copy_ERDDR_SCHICHT(&p.Schichten[i], &neu[i], p.hooks);
    }
}

// Brings n records into the neutral state the distributions start from and returns the place
// behind the last one, or a null pointer when there is nothing to initialise.
ERDDR_ORDINATE* Erdd_Init_Ordinaten(int n, ERDDR_ORDINATE* o) {
    if (n <= 0 || !o) return nullptr;
    for (int i = 0; i < n; ++i) {
        std::fill(std::begin(o[i].w), std::end(o[i].w), 0.0);
        o[i].w[11] = -1.0;
        o[i].w[16] = 1.0;
        // Erdd_Egh stores the substitute widths here, two for soil weight and two for cohesion.
        // The value 1 leaves a plane figure, per metre of wall, unchanged.
        for (int k = 26; k <= 29; ++k) o[i].w[k] = 1.0;
    }
    return o + n;
}

// ---- Coefficients ----------------------------------------------------------------------------

double Erdd_KghEben(int aktiv, double alpha, double beta, double delta, double phi) {
    // Coulomb's coefficient for plane sliding surfaces; s turns the signs for the passive case.
    // With φ = 30° and the other angles 0 the root is 0.5: active 0.75/1.5² = 1/3, passive
    // 0.75/0.5² = 3.
    const double s = aktiv ? 1.0 : -1.0;
    const double d = std::fabs(delta);
    double w = sn(phi - s * beta) * sn(phi + d) / (cs(s * alpha - d) * cs(alpha + beta));
    // For active pressure the radicand turns negative when the terrain is steeper than φ. Taking 0
    // keeps the root real, and the result runs on from the limit β = φ.
    if (w < 0.0) w = 0.0;
    // In the passive case this tends to zero as the root nears 1 and the coefficient grows without
    // bound; Erdd_Kgh tests for that before it comes here.
    const double nenner = 1.0 + s * std::sqrt(w);
    return cs(phi + s * alpha) * cs(phi + s * alpha) / (cs(alpha) * cs(alpha) * nenner * nenner);
}

// At rest after Jaky, K_0 = 1 − sin φ on horizontal ground, raised for a slope β (β ≤ φ).  The
// quotient has no value for a soil without friction (φ = 0, and with it β = 0), whose pressure at
// rest is that of a fluid: its limit 1 − sin 0 = 1 is taken there.
double Erdd_K0gh(double alpha, double beta, double delta, double phi) {
    // On level ground the quotient reduces to 1 − sin φ: for φ = 30° it is (0.5 − 0.25)/0.5 = 0.5,
    // and the factors below are then 1 for a vertical wall.
    const double nenner = sn(phi) - sn(beta) * sn(beta);
    // Both conditions are needed: the limit value holds just for level ground, while a vanishing
    // divisor with a slope present is another case and is not replaced.
    const double r = std::fabs(nenner) < 1e-12 && std::fabs(beta) < 1e-9
                         ? 1.0 - sn(phi)
                         : cs(beta) * cs(beta) * (sn(phi) - sn(phi) * sn(phi)) / nenner;
    const double o = std::sqrt(1.0 / (tn(beta) * tn(beta) + 1.0 / r));
    // Wall friction lowers the coefficient for rising terrain, and then no more than the slope
    // angle itself allows. For falling terrain the divisor stays 1.
    const double u = beta >= 0.0 ? 1.0 + tn(std::min(beta, delta)) * o : 1.0;
    return r * (1.0 + tn(beta) * o) * (1.0 - std::fabs(tn(alpha) * tn(beta))) / u;
}

// Coefficient for a load on the surface, derived from the one for soil weight. The added factor
// differs from 1 only if wall and terrain are both inclined; with α = 0 or β = 0 it cancels.
double Erdd_Kaph(double alpha, double beta, double delta, double phi) {
    return Erdd_KghEben(1, alpha, beta, std::fabs(delta), phi) * cs(alpha) * cs(beta) / cs(alpha - beta);
}

// At-rest counterpart with the same conversion factor. The sign of δ is dropped before the call,
// so callers may pass either convention.
double Erdd_K0ph(double alpha, double beta, double delta, double phi) {
    return Erdd_K0gh(alpha, beta, std::fabs(delta), phi) * cs(alpha) * cs(beta) / cs(alpha - beta);
}

// The table gives wall-friction ratios of 2/3 and 1.  Between no wall friction and the ratio 2/3
// the value runs from the plane (Rankine) coefficient to the table row; extrapolating the two rows
// there would give more resistance with less wall friction.
double Erdd_KpghTabelle(double delta, double phi) {
    // The row keys are negative ratios. Without friction there is no ratio, and the large negative
    // key keeps such a soil out of the branch for small wall friction.
    const double key = phi > 0.0 ? -std::fabs(delta / phi) : -1e100;
    // Example with φ = 30° and δ = 10°: the key is −1/3, half of −2/3. The plane value is 3 and
    // the table row gives 5.17, so the result is 3 + 0.5·2.17 = 4.085.
    if (key > -2.0 / 3.0) {
        const double k0 = Erdd_KghEben(0, 0.0, 0.0, 0.0, phi);
        const double k23 = TabInterpol2D(&kKpghTabelle[0][0], 2, 15, -2.0 / 3.0, phi, 1);
        return k0 + (key / (-2.0 / 3.0)) * (k23 - k0);
    }
    return TabInterpol2D(&kKpghTabelle[0][0], 2, 15, key, phi, 1);
}

// Product of a base value for level ground and a vertical smooth wall with one factor each for
// wall friction (i), terrain (g) and wall inclination (t). With α = β = δ = 0 the factors are 1
// and φ = 30° gives 1.5/0.5 = 3, the same as the plane formula.
double Erdd_KpghGekruemmt(double alpha, double beta, double delta, double phi) {
    const double d = std::fabs(delta);
    // Without friction the base value is 1, and just the projection on the horizontal remains.
    if (!positiv(phi)) return cs(alpha + d);
    // dr is negative by construction, so the expression 1 − 0.53·dr grows with the wall friction.
    // Dropping the sign would reverse the influence of δ.
    const double pr = phi * kGrad, dr = -d * kGrad, br = beta * kGrad, ar = alpha * kGrad;
    const double K0pg = (1.0 + sn(phi)) / (1.0 - sn(phi));
    const double i = std::pow(1.0 - 0.53 * dr, 0.26 + 5.96 * pr);
    // Rising and falling terrain have separate fits; they agree at β = 0, where both give 1.
    const double g = positiv(beta) ? std::pow(1.0 + 0.35 * br, 0.42 + 8.15 * pr) : std::pow(1.0 + 0.73 * br, 2.89);
    const double t = RundeDezimal(ar, 0) > 0.0 ? std::pow(1.0 - 0.0012 * ar * tn(phi), 2910.0 - 1958.0 * pr)
                                               : std::pow(1.0 + 0.72 * ar * tn(phi), 1.03 * pr - 3.51);
    return K0pg * i * g * t * cs(alpha + d);
}

// The same product layout for a load on the surface, with other exponents. Callers may pass δ with
// either sign, since its magnitude is taken first.
double Erdd_KpphGekruemmt(double alpha, double beta, double delta, double phi) {
    const double d = std::fabs(delta);
    if (!positiv(phi)) return cs(beta) * cs(alpha + d);
    const double pr = phi * kGrad, dr = -d * kGrad, br = beta * kGrad, ar = alpha * kGrad;
    const double K0pg = (1.0 + sn(phi)) / (1.0 - sn(phi));
    const double i = std::pow(1.0 - 1.33 * dr, 0.08 + 2.37 * pr);
    const double g = positiv(beta) ? std::pow(1.0 + 3.84 * br, 0.89 * pr) : std::pow(1.0 + 1.16 * br, 1.57);
    // An exponential replaces the two power fits used for soil weight, so one expression covers
    // both directions of the wall inclination.
    const double t = std::exp(-2.0 * ar * tn(phi)) / cs(alpha);
    return K0pg * i * g * t * cs(alpha + d);
}

// Cohesion coefficient on curved surfaces. For φ = 30° and the other angles 0 the bracket is 3 − 1
// = 2, and 2/tan 30° = 3.46, which is 2·√3, twice the root of the soil-weight coefficient.
double Erdd_KpchGekruemmt(double alpha, double beta, double delta, double phi) {
    const double d = std::fabs(delta);
    const double br = beta * kGrad, ar = alpha * kGrad;
    // The general expression ends in a division by tan φ, so a soil without friction gets its own
    // closed form. On level ground with a vertical, smooth wall that form gives 2.
    if (!positiv(phi)) return 2.0 * (1.0 + br) * (1.0 - ar) / cs(alpha) * cs(alpha + d);
    const double pr = phi * kGrad, dr = -d * kGrad;
    const double K0pg = (1.0 + sn(phi)) / (1.0 - sn(phi));
    const double i = std::pow(1.0 - 1.33 * dr, 0.08 + 2.37 * pr);
    const double g =
        positiv(beta) ? std::exp(2.0 * br * tn(phi)) : std::pow(1.0 + 0.001 * br * tn(phi), 205.4 + 2232.0 * pr);
    const double t = std::exp(-2.0 * ar * tn(phi)) / cs(alpha);
    return cs(alpha + d) * (K0pg * i * g * t - 1.0 / (cs(alpha) * cs(-d))) / tn(phi);
}

// Level-ground variant. For φ near 0 it returns the value the general function would give with β =
// 0, so the two agree over the whole range of φ.
double Erdd_KpchGekruemmtEben(double alpha, double delta, double phi) {
    if (!positiv(phi)) return 2.0 * (1.0 - alpha * kGrad) / cs(alpha) * cs(alpha + std::fabs(delta));
    return Erdd_KpchGekruemmt(alpha, 0.0, delta, phi);
}

// Angles, in degrees, of the sliding bodies behind the two coefficient functions below. For φ =
// 30° and δ = 0: th1 = 60, th2 = 90 − 30 = 60, th3 = 180 − 30 − 60 = 90 and f = cos 30°·sin 60°/1
// = 0.75. The four results belong together, since f is formed from the three angles.
void Erdd_GleitkoerperWinkel(double delta, double phi, double* th1, double* th2, double* th3, double* f) {
    // Passive wall friction enters with a negative sign here and in the two callers, so they may
    // hand in δ with either sign.
    const double d = -std::fabs(delta);
    const double tp = tn(phi);
    *th1 = 45.0 + phi / 2.0;
    *th2 = 90.0 + std::atan(tp - std::sqrt((tp * tp + 1.0) * (tn(d) + tp) / (tp - tn(d)))) / kGrad;
    *th3 = 180.0 - *th1 / 2.0 - *th2;
    *f = cs(*th1 / 2.0) * sn(*th2) / sn(*th3);
}

// Holds for a vertical wall and level ground; inclinations are brought in by Erdd_Kgh. With the
// angles for φ = 30° and δ = 0 the sum is 1.6875 + 1.3125 = 3, which matches the plane
// coefficient.
double Erdd_KpghGleitkoerper(double delta, double phi) {
    double t1, t2, t3, f;
    Erdd_GleitkoerperWinkel(delta, phi, &t1, &t2, &t3, &f);
    const double m = 1.0 / tn(t2 - phi);
    const double d = -std::fabs(delta);
    return ((f * tn(t1)) * (f * tn(t1)) + m * (f + f * f) * tn(t1 / 2.0)) / (1.0 + m * tn(d));
}

// For φ = 30° and δ = 0 this gives 1.299 + 0.433 = 1.73, half of 2·√3. Gelaende doubles the
// cohesion for procedures 2 and 3, so the product of the two carries the factor 2.
double Erdd_KpchGleitkoerper(double delta, double phi) {
    double t1, t2, t3, f;
    Erdd_GleitkoerperWinkel(delta, phi, &t1, &t2, &t3, &f);
    const double m = 1.0 / tn(t2 - phi);
    const double d = -std::fabs(delta);
    return (f * tn(t1) + (tn(t2) + m) * cs(t2) * sn(t1 / 2.0) / (2.0 * sn(t3))) / (1.0 + m * tn(d));
}

// Returns the coefficient at the given degree of mobilisation. The fully mobilised and the at-rest
// value go out through Kp and K0p, either of which may be null. Which passive procedure applies
// depends on φ against phiGrenz first and on verfahren second.
double Erdd_Kgh(int aktiv, double mob, double alpha, double beta, double delta, double phi, double phiGrenz,
                int verfahren, double* Kp, double* K0p) {
    double K0 = Erdd_K0gh(alpha, beta, delta, phi);
    double K;
    if (aktiv) {
        K = Erdd_KghEben(1, alpha, beta, delta, phi);
        // At rest the pressure must not fall below the active one; otherwise a lower mobilisation
        // would give less load than full movement.
        K0 = std::max(K0, K);
    } else if (RundeDezimal(phi - phiGrenz, 3) < 0.0) {
        // A plane passive wedge exists only while the radicand of Coulomb's formula stays below 1
        // (φ + |δ| < 90° for a vertical wall on level ground); beyond it the formula runs into its
        // pole (K → ∞ at φ = δ = 45°) and then gives numbers that belong to no wedge.  There the
        // curved sliding surfaces of DIN 4085, which always have a value, are taken.
        const double d = std::fabs(delta);
        // The same radicand as in Erdd_KghEben with the passive sign. Both have to be changed
        // together, because the next line decides from it whether the plane formula may be called.
        const double w = sn(phi + beta) * sn(phi + d) / (cs(-alpha - d) * cs(alpha + beta));
        K = RundeDezimal(1.0 - std::sqrt(std::max(w, 0.0)), 6) > 0.0 ? Erdd_KghEben(0, alpha, beta, delta, phi)
                                                                     : Erdd_KpghGekruemmt(alpha, beta, delta, phi);
    } else {
        // The friction angle for the correction at the end. It is kept apart from delta because
        // procedure 3 evaluates its coefficient at a bounded angle, and the correction has to use
        // that same angle.
        double d5 = delta;
        bool schritt5 = true;
        switch (verfahren) {
        case 0:
            K = Erdd_KpghTabelle(delta, phi);
            break;
        case 2:
            K = Erdd_KpghGleitkoerper(delta, phi);
            break;
        case 3:
            // Past this bound the coefficient is evaluated at the bound and raised in proportion:
            // δ = −30° gives the value at −27.5° times 30/27.5 = 1.09.
            if (delta < -27.5) {
                K = Erdd_KpghGleitkoerper(-27.5, phi) * std::fabs(delta) / 27.5;
                d5 = -27.5;
            } else {
                K = Erdd_KpghGleitkoerper(delta, phi);
            }
            break;
        default:
            K = Erdd_KpghGekruemmt(alpha, beta, delta, phi);
            // The curved formula has already taken in α and β, so the correction below would count
            // them twice.
            schritt5 = false;
            break;
        }
        // The table and the sliding bodies know just a vertical wall and level ground. The ratio
        // of two curved coefficients, with and without the inclinations, carries the result over
        // to the actual geometry.
        if (schritt5 && (RundeDezimal(std::fabs(alpha), 2) != 0.0 || RundeDezimal(std::fabs(beta), 2) != 0.0))
            K *= Erdd_KpghGekruemmt(alpha, beta, d5, phi) / Erdd_KpghGekruemmt(0.0, 0.0, d5, phi);
    }
    if (Kp) *Kp = K;
    if (K0p) *K0p = K0;
    // Written as a negation so that a mobilisation that is not a number also ends at rest.
    if (!(mob > 0.0)) return K0;
    // Straight line between rest and full movement: with K0 = 0.5, K = 3 and mob = 0.4 the result
    // is 0.5 + 0.4·2.5 = 1.5. Values from 1 upwards give K itself.
    if (RundeDezimal(mob - 1.0, 3) < 0.0) return K0 + mob * (K - K0);
    return K;
}

namespace {

// Cohesion coefficient for plane surfaces, scaled by the weight w. With w = 1, φ = 30° and the
// other angles 0, active gives 2·0.866/1.5 = 1.155 and passive 2·0.866/0.5 = 3.46, in both cases
// twice the root of the soil-weight coefficient.
double KchAllgemein(double s, double w, double alpha, double beta, double d, double phi) {
    const double D = 1.0 + s * sn(s * d + phi - s * beta - s * alpha);
    // At this angle the formula has its pole; the coefficient is set to 0 instead of dividing.
    if (RundeDezimal(std::fabs(D), 4) == 0.0) return 0.0;
    return 2.0 * w * cs(phi) * cs(beta) * cs(alpha - d) * (1.0 - tn(beta) * tn(alpha)) / D;
}

// Common path of the two public cohesion functions. eben says that the terrain is to be taken as
// level, in which case the correction for inclinations ignores β.
double KchRechnen(int aktiv, double faktor, double alpha, double beta, double delta, double phi, double phiGrenz,
                  int verfahren, bool eben) {
    // Cohesion is mobilised in proportion and kept within 0 to 1, so at a mobilisation of 0 the
    // soil acts without cohesion. This differs from Erdd_Kgh, which falls back to the at-rest
    // value.
    const double w = std::clamp(faktor, 0.0, 1.0);
    if (aktiv) return KchAllgemein(1.0, w, alpha, beta, std::fabs(delta), phi);
    double d = -std::fabs(delta);
    // Mirrors the choice in Erdd_Kgh: below the limit angle, and for a procedure number without a
    // branch here, the plane formula applies.
    if (RundeDezimal(phi - phiGrenz, 3) < 0.0 || verfahren < 1 || verfahren > 3)
        return KchAllgemein(-1.0, w, alpha, beta, d, phi);
    // The curved functions cover the inclinations themselves, so this result leaves before the
    // correction below.
    if (verfahren == 1)
        return w * (eben ? Erdd_KpchGekruemmtEben(alpha, d, phi) : Erdd_KpchGekruemmt(alpha, beta, d, phi));
    double K;
    if (verfahren == 2) {
        K = Erdd_KpchGleitkoerper(d, phi);
    } else {
        // Procedure 3 evaluates the sliding bodies at no more than 27.5° and extends the gain over
        // δ = 0 in proportion. For −30° the gain k(27.5°) − k0 is multiplied by 1.09.
        const double dd = std::max(d, -27.5);
        const double I = d < -27.5 ? std::fabs(d) / 27.5 : 1.0;
        const double k0 = Erdd_KpchGleitkoerper(0.0, phi);
        K = k0 + I * (Erdd_KpchGleitkoerper(dd, phi) - k0);
        // The correction must use the bounded angle as well, otherwise numerator and K would
        // belong to different friction angles.
        d = dd;
    }
    const bool schief = RundeDezimal(std::fabs(alpha), 2) != 0.0 || (!eben && RundeDezimal(std::fabs(beta), 2) != 0.0);
    // As in Erdd_Kgh, a ratio of curved coefficients transfers the result from a vertical wall and
    // level ground to the actual inclinations.
    if (schief)
        K *= (eben ? Erdd_KpchGekruemmtEben(alpha, d, phi) : Erdd_KpchGekruemmt(alpha, beta, d, phi)) /
             Erdd_KpchGekruemmtEben(0.0, d, phi);
    return w * K;
}

}  // namespace

// Level terrain. The slopes of the terrain reach the pressure through the soil-weight part, so
// Gelaende calls this variant for each layer with cohesion.
double Erdd_Kch(int aktiv, int verfahren, double faktor, double alpha, double delta, double phi, double phiGrenz) {
    return KchRechnen(aktiv, faktor, alpha, 0.0, delta, phi, phiGrenz, verfahren, true);
}

// Variant with a terrain slope. Note the argument order: the procedure number comes last here but
// second in Erdd_Kch, and a mix-up would still compile.
double Erdd_KchGelaende(int aktiv, double faktor, double alpha, double beta, double delta, double phi, double phiGrenz,
                        int verfahren) {
    return KchRechnen(aktiv, faktor, alpha, beta, delta, phi, phiGrenz, verfahren, false);
}

// Inclination of the sliding surface against the horizontal, in degrees. For φ = 30° and the other
// angles 0 the radicand is 1: active gives 30 + 30 = 60, passive −30 + 60 = 30, that is 45 ± φ/2.
double Erdd_Gleitwinkel(int aktiv, double alpha, double beta, double delta, double phi) {
    const double s = aktiv ? 1.0 : -1.0;
    const double e = s * std::fabs(delta), o = s * phi;
    // Both factors stand in the denominator of the radicand. Where one of them would be exactly
    // zero, a tiny value takes its place and keeps the quotient finite.
    const double r = (beta - o == 0.0) ? -1.7453292519057202e-5 : -sn(beta - o);
    const double c = (e - alpha == 90.0) ? -1.7453292519172517e-5 : cs(e - alpha);
    double w = sn(e + o) * cs(alpha + beta) / (c * r);
    if (w < 0.0) w = 0.0;
    return o + std::atan(1.0 / (std::sqrt(w) / cs(alpha + o) + tn(alpha + o))) / kGrad;
}

// Coefficient of a line load from the equilibrium of the active wedge. For φ = 30° and the other
// angles 0, θ is 60° and the result sin 30°/cos 30° = 0.577. The simplified form changes just the
// angle θ; the wall's α and δ still enter below.
double Erdd_KLinienlast(int vereinfacht, double alpha, double beta, double delta, double phi) {
    const double d = std::fabs(delta);
    const double th = vereinfacht ? Erdd_Gleitwinkel(1, 0, 0, 0, phi) : Erdd_Gleitwinkel(1, alpha, beta, d, phi);
    return sn(th - phi) * cs(alpha + d) / cs(th - alpha - d - phi);
}

// Wall friction acts downwards on the active and upwards on the passive side, hence the turned
// sign of |δ|. With Eh = 10, δ = 20° and α = 0 the result is +3.64 or −3.64.
double Erdd_Vertikalkomponente(double Eh, int aktiv, double alpha, double delta) {
    return aktiv ? Eh * tn(std::fabs(delta) - alpha) : Eh * tn(-std::fabs(delta) - alpha);
}

// Uses the same angle as the vertical component, so the result equals the root of Eh² + Ev².
double Erdd_Resultierende(double Eh, int aktiv, double alpha, double delta) {
    return aktiv ? Eh / cs(alpha - std::fabs(delta)) : Eh / cs(alpha + std::fabs(delta));
}

// Widths over which the passive soil in front of a narrow element acts, for soil weight (bG) and
// cohesion (bC). Element width and rule come from the working state, so that must be filled and
// breite must be positive before a passive call; t is the depth below the top of the profile.
void Erdd_ErsatzbreitenRaeumlich(int aktiv, double* bG, double* bC, double t, double phi) {
    if (aktiv) {
        *bG = *bC = 1.0;
        return;
    }
    const double b = Ar().wand.breite;
    const int regel = Ar().profil.verfahrenRaeumlich;
    const double tp = tn(phi);
    // Three rules, each with one form for small and one for large depth against the width. The
    // bound at the end keeps both widths from falling below the element itself, which matters at t
    // = 0 under rule 1, where bC starts at b/2.
    if (regel == 0) {
        if (t / b < 3.33) {
            *bG = b + 0.3 * t;
            *bC = b + 0.9 * t;
        } else {
            *bG = 1.095 * std::sqrt(t / b) * b;
            *bC = 2.0 * *bG;
        }
    } else if (regel == 1) {
        if (0.3 * t <= b) {
            *bG = b + 0.6 * t * tp;
            *bC = (0.9 * t * (1.0 + tp) + b) / 2.0;
        } else {
            *bG = 0.55 * (1.0 + 2.0 * tp * std::sqrt(b * t));
            *bC = 1.1 * (1.0 + 0.75 * tp * std::sqrt(t * b));
        }
    } else {
        // Example for the shallow form: b = 1, t = 2 and φ = 30° give a = 0.6, bG = 1 + 1.8·0.577
        // = 2.04 and bC = 1 + 3.6·1.577 = 6.68.
        const double a = 0.3 * t;
        if (a <= b) {
            *bG = b + 0.9 * t * tp;
            *bC = b + 1.8 * t * (1.0 + tp);
        } else {
            *bG = 1.25 * t * std::sqrt(b / a) * (0.3 + 0.6 * tp);
            *bC = 1.5 * t * std::sqrt(b / a) * (1.2 + 0.9 * tp);
        }
    }
    *bG = std::max(*bG, b);
    *bC = std::max(*bC, b);
}

// Erdd_Egh writes this expression, without the factor h and multiplied by the layer's coefficient,
// into word 30 of a record; a change here has to be made there too.
double Erdd_ErsatzbreiteG(double h, double phi, double b, double t) {
    return 1.826 * h * std::sqrt(b / t) * (0.3 + 0.6 * tn(phi));
}

// Counterpart for cohesion, matched by word 31 in Erdd_Egh.
double Erdd_ErsatzbreiteC(double h, double phi, double b, double t) {
    return 1.826 * h * std::sqrt(b / t) * (1.2 + 0.9 * tn(phi));
}

// ---- Distribution from soil weight ----------------------------------------------------------

namespace {

// Layer preparation of the distributions on the working profile: copy, sublayers of a narrow
// wall, derived wall friction, cut at the wall's foot, split at the groundwater level.  The
// prepared layers and their unit weights.
void Vorbereiten(int aktiv, const ERDDR_PROFIL* profil, const ERDDR_WAND* wand, std::vector<ERDDR_SCHICHT>* schichten,
                 std::vector<double>* wichten) {
    // Works on the shared state and hands the result out as separate lists; the working profile
    // itself gets the prepared layers later, in Gelaende. On return both lists have the same
    // length.
    ERDDR_PROFIL& p = Ar().profil;
    ERDDR_WAND& w = Ar().wand;
    // Passing the working profile itself is allowed and saves the copy. In other cases the
    // caller's profile stays untouched by the cuts below.
    if (profil != &p) Erdd_Copy_ERDDR_PROFIL(&p, profil);
    if (wand != &w) w = *wand;
    // The substitute widths depend on depth in a curved way, and a record can hold just a straight
    // line. A narrow wall therefore needs thinner layers; a wall without a width keeps its own.
    if (w.breite > 0.0) SchichtenDiskretisieren();
    // From here on the count may be used as an index bound without looking at the array again.
    p.nSchichten = std::min(p.nSchichten, static_cast<int>(p.Schichten.size()));
    schichten->clear();
    wichten->clear();
    if (p.nSchichten <= 0) return;
    std::vector<ERDDR_SCHICHT> s(p.Schichten.begin(), p.Schichten.begin() + p.nSchichten);

    // Wall friction derived from phi.
    for (auto& l : s)
        if (l.delta < 0.0) {
            // A negative δ asks for the angle to be derived from φ. Under passive rule 1, φ =
            // 32.5° gives the fixed 27.5° and φ = 28° gives 25.5°. Later code may rely on the
            // result being the layer's final wall friction.
            if (aktiv)
                l.delta = l.phi * l.faktorDeltaAktiv;
            else if (l.regelDeltaPassiv == 1)
                l.delta = l.phi > 30.0 ? 27.5 : l.phi - 2.5;
            else
                l.delta = l.phi * l.faktorDeltaPassiv;
        }

    // Cut the profile at the wall's foot or lengthen its last layer to it.
    {
        std::vector<ERDDR_SCHICHT> cut;
        double z = p.zOK;
        for (std::size_t i = 0; i < s.size(); ++i) {
            ERDDR_SCHICHT l = s[i];
            // The last layer reaches down to the wall's foot when the profile is too short. Layers
            // of 3 m and 2 m with the foot at 6 m become 3 m and 3 m; with the foot at 4 m, 3 m
            // and 1 m.
            if (i + 1 == s.size() && z + l.dicke < w.zUnten) l.dicke = w.zUnten - z;
            if (z + l.dicke > w.zUnten) l.dicke = w.zUnten - z;
            // A layer cut to nothing is left out, since later steps divide by the thickness. If
            // the whole profile lies below the foot, the list ends up empty and the callers return
            // no records.
            if (RundeDezimal(l.dicke, 5) > 0.0) cut.push_back(l);
            z += l.dicke;
            // The small tolerance stops the loop at the foot even if the added thicknesses miss it
            // by a rounding error.
            if (z >= w.zUnten - 1e-12) break;
        }
        s = cut;
    }

    // Groundwater split.
    std::vector<double> gam;
    {
        std::vector<ERDDR_SCHICHT> neu;
        double z = p.zOK;
        for (const auto& l : s) {
            const double unten = z + l.dicke;
            // Splits only if the water level lies inside the layer by more than the tolerance; a
            // level on a boundary would otherwise create a layer of no thickness.
            if (unten > p.zGW + 1e-5 && z < p.zGW - 1e-5) {
                ERDDR_SCHICHT o = l, u = l;
                o.dicke = p.zGW - z;
                u.dicke = unten - p.zGW;
                neu.push_back(o);
                // γ above the water, γ' below it. A layer from 0 to 5 m with water at 2 m becomes
                // 2 m with gamma and 3 m with gammaStrich, and the two lists grow together.
                gam.push_back(l.gamma);
                neu.push_back(u);
                gam.push_back(l.gammaStrich);
            } else {
                neu.push_back(l);
                // A layer that was not split lies wholly on one side of the water, so its bottom
                // decides.
                gam.push_back(unten > p.zGW + 1e-5 ? l.gammaStrich : l.gamma);
            }
            z = unten;
        }
        s = neu;
    }

    *schichten = std::move(s);
    *wichten = std::move(gam);
}

// The prepared layers into the working profile with their work arrays: cohesion terms, then the
// terrain sections with a slope.
void Gelaende(int aktiv, std::vector<ERDDR_SCHICHT>&& s, std::vector<double>&& gam) {
    // Fills the working arrays in the order of the layers. Cohesion comes first, because
    // Erdd_GelaendeAbschnitt needs f.cK to find where the pressure lines cross.
    ERDDR_PROFIL& p = Ar().profil;
    const ERDDR_WAND& w = Ar().wand;
    p.Schichten = std::move(s);
    p.nSchichten = static_cast<int>(p.Schichten.size());
    Felder& f = Ar().felder;
    // Arrays from an earlier run must not remain: their lengths would no longer match the layers,
    // and Erdd_SchichtTeilen inserts by index.
    f = Felder{};
    f.wichte = std::move(gam);
    for (const ERDDR_SCHICHT& l : p.Schichten) {
        double ccal = l.c * (aktiv ? p.faktorKohaesionAktiv : p.faktorKohaesionPassiv);
        // In front of a narrow wall the passive cohesion counts half.
        if (!aktiv && w.breite > 0.0) ccal *= 0.5;
        // Erdd_KpchGleitkoerper, which serves these two procedures, gives half the usual 2·√K; the
        // doubled cohesion makes up for it.
        if (!aktiv && (p.verfahrenKpch == 2 || p.verfahrenKpch == 3)) ccal *= 2.0;
        double Kch = 0.0;
        if (positiv(ccal)) {
            // The coefficient already contains the degree of mobilisation.
            Kch = Erdd_Kch(aktiv, p.verfahrenKpch, p.mobilisierung, l.alpha, l.delta, l.phi, p.phiGrenz);
            // A value of 0 or more in the layer is a prescribed coefficient and replaces the
            // calculated one; a negative value means that it is to be calculated. Without cohesion
            // neither is used and Kch stays 0.
            if (l.Kch >= 0.0) Kch = l.Kch;
        }
        f.ccal.push_back(ccal);
        f.Kch.push_back(Kch);
        f.cK.push_back(ccal * Kch);
    }
    const std::size_t nL = p.Schichten.size();
    // Neutral start values: level terrain, no multiplier, no surcharge, no section. Layers no
    // slope reaches keep them.
    f.beta.assign(nL, 0.0);
    f.faktor.assign(nL, 1.0);
    f.auflast.assign(nL, 0.0);
    f.abschnitt.assign(nL, -1);

    // Terrain sections with a slope: the slope line acts between the depth where it rises above
    // the line of the terrain before the slope and the depth where the line of the raised terrain
    // behind the slope takes over; the layers wholly below carry the raised soil as surcharge.
    for (int k = 0; k < static_cast<int>(p.Gelaende.size()) && k < p.nGelaende; ++k) {
        const ERDDR_GELAENDE& g = p.Gelaende[static_cast<std::size_t>(k)];
        // Slope angle in degrees, positive for terrain that rises away from the wall.
        const double bk = std::atan2(g.hoeheBoeschung, g.laengeBoeschung) / kGrad;
        if (std::fabs(bk) < 0.001 || g.laengeBoeschung <= 0.0) continue;
        // Depth at which the slope's line meets the wall. It needs the prepared layers that were
        // put into the working profile above.
        const double zS = Erdd_GelaendeEinflussTiefe(k, bk);
        if (zS >= 1000.0) continue;  // the slope's line does not reach the wall
        double sigmaS = 0.0;
        std::vector<double> sf, zk1, zk2;
        Erdd_GelaendeAbschnitt(aktiv, k, &sigmaS, bk, zS, &sf, &zk1, &zk2);
        // First knee at or below zFrom that lies inside its layer.
        auto knick = [&](const std::vector<double>& zk, double zFrom) {
            double z = p.zOK;
            for (std::size_t i = 0; i < p.Schichten.size() && i < zk.size(); ++i) {
                const double zb = z + p.Schichten[i].dicke;
                if (zb > zFrom && RundeDezimal(zk[i] - std::max(z, zFrom), 5) >= 0.0 &&
                    RundeDezimal(zk[i] - zb, 5) <= 0.0)
                    return zk[i];
                z = zb;
            }
            return ERDD_KEINE_TIEFE;
        };
        // Where the slope line takes over from the line of the level terrain in front. If no
        // crossing lies inside a layer, the slope counts from the depth where it reaches the wall.
        double zA = knick(zk1, zS);
        if (zA >= ERDD_KEINE_TIEFE) zA = zS;
        // Searched from zA downwards, so the zone cannot end before it begins. With no crossing it
        // stays open to the foot of the wall.
        const double zE = knick(zk2, zA);
        double z = p.zOK;
        // Splitting inserts layers during the loop. The count, the bottom of layer i and its array
        // entries are therefore read again in every pass, and a split part is dealt with as the
        // next i.
        for (int i = 0; i < p.nSchichten; ++i) {
            const double zt = z, zb = z + p.Schichten[static_cast<std::size_t>(i)].dicke;
            if (RundeDezimal(zt - zE, 5) >= 0.0) {
                // Added, not assigned: several slopes one behind the other put their raised soil
                // on top of each other.
                f.auflast[static_cast<std::size_t>(i)] += g.hoeheBoeschung * g.gammaAuflast;
                z = zb;
                continue;
            }
            if (RundeDezimal(zb - zA, 5) <= 0.0) {
                z = zb;
                continue;
            }
            if (zA > zt) {  // the part above the zone stays as it is
                // After the cut, layer i is the part above the zone. The loop moves on, and the
                // part below comes up in the next pass with its top at zA.
                Erdd_SchichtTeilen(i, zA - zt);
                z = zt + p.Schichten[static_cast<std::size_t>(i)].dicke;
                continue;
            }
            // Cuts off what lies below the zone; that part becomes layer i + 1 and then takes the
            // surcharge branch above.
            if (zE < zb) Erdd_SchichtTeilen(i, zE - zt);
            const auto u = static_cast<std::size_t>(i);
            const double phi = p.Schichten[u].phi;
            // The coefficient for a slope has no solution beyond φ, so the angle is limited in
            // both directions. The factor si from Erdd_GelaendeAbschnitt stands for the part cut
            // off.
            f.beta[u] = bk >= 0.0 ? std::min(bk, phi) : -std::min(phi, -bk);
            f.abschnitt[u] = k;
            f.faktor[u] = u < sf.size() ? sf[u] : 1.0;
            // Replaces what sections in front have added, since the slope line starts anew at zS:
            // sigmaS takes away the weight above that depth, so for a rising slope the stress is
            // zero where the line meets the wall.
            f.auflast[u] = sigmaS;
            z = zt + p.Schichten[u].dicke;
        }
    }
}

}  // namespace

// Runs just the preparation and leaves the layers and their arrays in the working state, whereas
// Erdd_Egh and Erdd_Elh clear them. Returns the number of layers after cutting and splitting.
int Erdd_Schichten_BetaCalc(int aktiv, const ERDDR_PROFIL* profil, const ERDDR_WAND* wand) {
    std::vector<ERDDR_SCHICHT> s;
    std::vector<double> gam;
    Vorbereiten(aktiv, profil, wand, &s, &gam);
    Gelaende(aktiv, std::move(s), std::move(gam));
    return Ar().profil.nSchichten;
}

// One record per prepared layer within the wall's range, from top to bottom. Returns the number of
// records; an empty profile or a wall foot at the profile's top gives none.
int Erdd_Egh(int aktiv, const ERDDR_PROFIL* profil, const ERDDR_WAND* wand, std::vector<ERDDR_ORDINATE>* ord) {
    ERDDR_PROFIL& p = Ar().profil;
    ERDDR_WAND& w = Ar().wand;
    ord->clear();
    std::vector<ERDDR_SCHICHT> s;
    std::vector<double> gam;
    Vorbereiten(aktiv, profil, wand, &s, &gam);
    if (s.empty()) {
        p.Schichten.clear();
        p.nSchichten = 0;
        return 0;
    }
    Gelaende(aktiv, std::move(s), std::move(gam));
    Felder& f = Ar().felder;
    // sigma adds up the weight from the top of the profile, independent of where the wall's
    // pressure range begins.
    double z = p.zOK, sigma = 0.0;
    for (std::size_t i = 0; i < p.Schichten.size(); ++i) {
        const ERDDR_SCHICHT l = p.Schichten[i];
        const double zt = z, zb = z + l.dicke;
        const double st = sigma, sb = sigma + f.wichte[i] * l.dicke;
        // The surcharge is added per layer and not carried on in sigma, because neighbouring
        // layers can lie in different zones of the terrain. The pressure may therefore jump at a
        // boundary.
        const double sct = st + f.auflast[i], scb = sb + f.auflast[i];
        z = zb;
        sigma = sb;
        const double ccal = f.ccal[i], Kch = f.Kch[i], fak = f.faktor[i];
        double Kv = 0.0, K0 = 0.0;
        double K =
            Erdd_Kgh(aktiv, p.mobilisierung, l.alpha, f.beta[i], l.delta, l.phi, p.phiGrenz, p.verfahrenKpgh, &Kv, &K0);
        // A prescribed coefficient replaces the calculated one and is mobilised by the same rule
        // as in Erdd_Kgh. Its at-rest partner is likewise raised to at least the active value.
        if (l.Kgh >= 0.0) {
            Kv = l.Kgh;
            K0 = l.K0gh;
            if (aktiv) K0 = std::max(K0, Kv);
            const double m = p.mobilisierung;
            if (!(RundeDezimal(m, 3) > 0.0))
                K = K0;
            else if (m < 1.0)
                K = K0 + (Kv - K0) * m;
            else
                K = Kv;
        }
        // Comes after z and sigma have been moved on: soil above the wall's range gives no record
        // but still weighs on the layers below.
        if (zb <= w.zOben + 1e-12) continue;  // ends above the wall's pressure range
        // Cohesion relieves the active side and strengthens the passive one. With γ = 18, a layer
        // of 2 m and K = 1/3, the lower value is 36/3 = 12 before cohesion. Negative results are
        // kept as they are.
        double a = zt, et = fak * K * sct + (aktiv ? -1.0 : 1.0) * ccal * Kch;
        const double eb = fak * K * scb + (aktiv ? -1.0 : 1.0) * ccal * Kch;
        double sa = st, sca = sct;
        if (zt < w.zOben) {
            // A layer cut by the upper end of the range starts there with interpolated values. For
            // a layer from 0 to 4 m and zOben = 1 the share is 0.25.
            const double t = (w.zOben - zt) / (zb - zt);
            et = et + t * (eb - et);
            sa = st + t * (sb - st);
            sca = sct + t * (scb - sct);
            a = w.zOben;
        }
        ERDDR_ORDINATE o;
        Erdd_Init_Ordinaten(1, &o);
        o.w[ERDD_Z_OBEN] = a;
        o.w[ERDD_Z_UNTEN] = zb;
        o.w[ERDD_SIGMA_O] = sa;
        o.w[ERDD_SIGMA_U] = sb;
        o.w[ERDD_SIGMACAL_O] = sca;
        o.w[ERDD_SIGMACAL_U] = scb;
        o.w[ERDD_FAKTOR] = fak;
        o.w[ERDD_CCAL] = ccal;
        o.w[ERDD_ALPHA] = l.alpha;
        o.w[ERDD_KGH_CAL] = K;
        o.w[ERDD_KGH] = Kv;
        o.w[ERDD_K0GH] = K0;
        o.w[ERDD_KCH] = Kch;
        o.w[ERDD_EH_O] = et;
        o.w[ERDD_EH_U] = eb;
        // Same sign rule as in Erdd_Vertikalkomponente: friction adds on the active side and is
        // turned round on the passive one.
        const double dv = aktiv ? std::fabs(l.delta) : -std::fabs(l.delta);
        o.w[ERDD_EV_O] = et * tn(dv - l.alpha);
        o.w[ERDD_EV_U] = eb * tn(dv - l.alpha);
        if (w.breite > 0.0) {
            // The two words hold the coefficients times the expressions of Erdd_ErsatzbreiteG and
            // Erdd_ErsatzbreiteC per metre of depth, taken for the full height of the profile down
            // to the wall's foot.
            const double h = w.zUnten - p.zOK;
            const double r = h > 0.0 ? std::sqrt(w.breite / h) : 0.0;
            o.w[30] = K * 1.826 * r * (0.3 + 0.6 * tn(l.phi));
            o.w[31] = Kch * 1.826 * r * (1.2 + 0.9 * tn(l.phi));
        }
        if (w.breite > 0.0 && w.breite2 > 0.0) {
            // A narrow element of width breite with a second width breite2 loaded without wall
            // friction: the plane ordinates over both widths against the spatial ones over the
            // substitute widths; the active side takes the larger, the passive side the smaller.
            const double Kd0 = Erdd_Kgh(aktiv, p.mobilisierung, l.alpha, 0.0, 0.0, l.phi, p.phiGrenz, p.verfahrenKpgh,
                                        nullptr, nullptr);
            // The layer prescribes just the coefficient with wall friction. The one without
            // friction is scaled in the ratio of the calculated values: 0.333 against 0.279 and a
            // prescribed 0.25 give 0.298.
            const double Kd0s = (l.Kgh >= 0.0 && Kv != 0.0)
                                    ? Kd0 * K /
                                          Erdd_Kgh(aktiv, p.mobilisierung, l.alpha, 0.0, l.delta, l.phi, p.phiGrenz,
                                                   p.verfahrenKpgh, nullptr, nullptr)
                                    : Kd0;
            const double Kch0 = positiv(ccal)
                                    ? Erdd_Kch(aktiv, p.verfahrenKpch, p.mobilisierung, l.alpha, 0.0, l.phi, p.phiGrenz)
                                    : 0.0;
            // Rule 2 takes the root of the soil-weight coefficient for the cohesion part, the
            // other rules the calculated cohesion coefficient without wall friction.
            const double kc = (p.verfahrenRaeumlich == 2) ? std::sqrt(std::max(Kd0s, 0.0)) : Kch0;
            const double sc = aktiv ? -1.0 : 1.0;
            for (int ende = 0; ende < 2; ++ende) {
                const double sig = fak * (ende ? scb : sca);
                // Depth counts from the top of the profile, not from the start of the wall's
                // range, so it matches the soil that forms the sliding body.
                const double tiefe = (ende ? zb : a) - p.zOK;
                double bG = 1.0, bC = 1.0;
                Erdd_ErsatzbreitenRaeumlich(aktiv, &bG, &bC, tiefe, l.phi);
                o.w[26 + ende] = bG;
                o.w[28 + ende] = bC;
                // Plane alternative: wall friction acts along breite, none along breite2. Both
                // summands are forces per metre of depth, no longer pressures.
                const double eben =
                    (K * sig + sc * ccal * Kch) * w.breite + (Kd0s * sig + sc * ccal * Kch0) * w.breite2;
                // The share of breite2 has δ = 0, which leaves just the wall inclination in its
                // angle. This is why the vertical part cannot be formed from the sum of the
                // horizontal ones.
                const double vEben = (K * sig + sc * ccal * Kch) * w.breite * tn(dv - l.alpha) +
                                     (Kd0s * sig + sc * ccal * Kch0) * w.breite2 * tn(-l.alpha);
                const double raum = Kd0s * sig * bG + sc * ccal * kc * bC;
                const double vRaum = raum * tn(dv - l.alpha);
                // The choice is made for each end by itself, and horizontal and vertical value
                // follow the same choice.
                const bool nimmRaum = aktiv ? raum > eben : raum < eben;
                o.w[ERDD_EH_O + ende] = nimmRaum ? raum : eben;
                o.w[ERDD_EV_O + ende] = nimmRaum ? vRaum : vEben;
            }
            const double teiler = p.schalterVerteilung == 1 ? w.breite + w.breite2 : 1.0;
            // Relies on the four pressure words standing next to each other, from the upper
            // horizontal to the lower vertical one.
            for (int k = ERDD_EH_O; k <= ERDD_EV_U; ++k) o.w[k] /= teiler;
            // The value at the top has been replaced in the record; the depth of the resultant
            // below has to use the new one.
            et = o.w[ERDD_EH_O];
        }
        const double eb2 = o.w[ERDD_EH_U];
        o.w[ERDD_ZRES] = Resultierendentiefe(a, zb, et, eb2);
        ord->push_back(o);
    }
    // The prepared layers belong to this run alone. A caller that passed the working profile
    // itself finds it without layers afterwards and has to fill it again.
    p.Schichten.clear();
    p.nSchichten = 0;
    f = Felder{};
    return static_cast<int>(ord->size());
}

// ---- Diagram record and resultants -----------------------------------------------------------

void Erdd_Init_ERDDR_DIAGRAMM(ERDDR_DIAGRAMM* d, int n1, int n2) {
    *d = ERDDR_DIAGRAMM{};
    // Negative counts are stored as 0, so counts and arrays agree from the start and the drawing
    // code may use either.
    d->n1 = std::max(n1, 0);
    d->n2 = std::max(n2, 0);
    d->ordinaten1.resize(static_cast<std::size_t>(d->n1));
    d->ordinaten2.resize(static_cast<std::size_t>(d->n2));
    Erdd_Init_Ordinaten(d->n1, d->ordinaten1.data());
    Erdd_Init_Ordinaten(d->n2, d->ordinaten2.data());
}

// Empties both figures and sets the counts to 0 with them; the remaining settings of the diagram
// are kept.
void Erdd_Free_ERDDR_DIAGRAMM(ERDDR_DIAGRAMM* d) {
    d->ordinaten1.clear();
    d->ordinaten2.clear();
    d->n1 = d->n2 = 0;
}

// Adds the records up from the wall's foot to the top and moves the points of action along as
// weighted means. Each output may be null.
void Erdd_DiagrammResultierende(double* EhP, double* EvP, double* xvP, double* zsP, int n, const ERDDR_ORDINATE* o) {
    // Without records the outputs are not written, so callers have to set them beforehand, as the
    // table does with zeros.
    if (!o || n <= 0) return;
    double Eh = 0.0, zs = 0.0, Ev = 0.0, xv = 0.0, u = 0.0;
    // Runs upwards because u is the horizontal offset of the wall from its foot, which grows with
    // the inclination of the records passed on the way.
    for (int i = n - 1; i >= 0; --i) {
        const double* w = o[i].w;
        const double zt = w[ERDD_Z_OBEN], zb = w[ERDD_Z_UNTEN], dz = zb - zt;
        const double et = w[ERDD_EH_O], eb = w[ERDD_EH_U];
        const double flaeche = dz * (et + eb) / 2.0;
        // Centroid of the trapezoid from its top. For 0 to 10 over 3 m it is 3·(0 + 20)/(3·10) =
        // 2. Ends that cancel would divide by zero and take the middle instead.
        const double lage =
            std::fabs(et + eb) < 1e-5 ? zt + dz / 2.0 : zb - dz + dz * (et + 2.0 * eb) / (3.0 * (et + eb));
        const double EhNeu = Eh + flaeche;
        // While the sum is nearly zero the mean has no meaning, and the former depth is kept.
        if (std::fabs(EhNeu) >= 1e-5) zs = (zs * Eh + lage * flaeche) / EhNeu;
        Eh = EhNeu;
        const double vt = w[ERDD_EV_O], vb = w[ERDD_EV_U];
        const double fv = dz * (vt + vb) / 2.0;
        const double v = u + dz * std::tan(w[ERDD_ALPHA] * kGrad);
        // Point of action of the vertical part between the offsets at the record's bottom (u) and
        // top (v). The weights are mirrored against the depth above because the offset is counted
        // upwards.
        const double xl = std::fabs(vt + vb) < 1e-5 ? (u + v) / 2.0 : u + (v - u) * (2.0 * vt + vb) / (3.0 * (vt + vb));
        const double EvNeu = Ev + fv;
        if (std::fabs(EvNeu) >= 1e-5) xv = (xv * Ev + xl * fv) / EvNeu;
        Ev = EvNeu;
        u = v;
    }
    if (EhP) *EhP = Eh;
    if (EvP) *EvP = Ev;
    if (xvP) *xvP = xv;
    if (zsP) *zsP = zs;
}

// The same summation for the water-pressure words; a vertical part does not occur. As above, empty
// input leaves the outputs as they were.
void Erdd_DiagrammResultierende2(double* EP, double* zP, int n, const ERDDR_ORDINATE* o) {
    if (!o || n <= 0) return;
    double E = 0.0, z = 0.0;
    for (int i = n - 1; i >= 0; --i) {
        const double* w = o[i].w;
        const double zt = w[ERDD_Z_OBEN], zb = w[ERDD_Z_UNTEN], dz = zb - zt;
        const double a = w[ERDD_EHW_O], b = w[ERDD_EHW_U];
        const double f = dz * (a + b) / 2.0;
        const double lage = std::fabs(a + b) < 1e-5 ? zt + dz / 2.0 : zb - dz + dz * (a + 2.0 * b) / (3.0 * (a + b));
        const double En = E + f;
        if (std::fabs(En) >= 1e-5) z = (z * E + lage * f) / En;
        E = En;
    }
    if (EP) *EP = E;
    if (zP) *zP = z;
}

// ---- List output -------------------------------------------------------------------------------

void Erdd_Init_Diagrammlayout(ERDDR_DIAGRAMMLAYOUT* l) { *l = ERDDR_DIAGRAMMLAYOUT{}; }

// Marks a stretch without values with a filled zig-zag. The seven points form a shape of their own
// that is turned a quarter to the figure's side, scaled by w and h and moved to (x, z), where z is
// already a drawing height and thus negative for a depth.
void Erdd_Zav_Blitz(int seite, double x, double z, double w, double h) {
    double px[7] = {0, 10, 5, 11, 5, 0, 4}, py[7] = {0, 11.5, 11.5, 20, 20, 9, 9};
    TransformPunkte(px, py, 7, 0.0, 0.0, (seite ? 90.0 : -90.0) * kGrad, 1.0);
    for (int i = 0; i < 7; ++i) {
        px[i] = x + px[i] * 0.02 * w;
        py[i] = z + py[i] * 0.02 * h;
    }
    ZavGruppeAnfang();
    ZavSetFuellmuster(0);
    ZavPolygonGefuellt(7, px, py);
    ZavPolygon(7, px, py);
    ZavGruppeEnde();
}

namespace {

// Maps the kind of figure to its pair of words: 2 reads the vertical, 4 the water pressure, all
// others the horizontal pressure. Kind 5 gets its second curve elsewhere.
int Wort(int art, bool oben) {
    if (art == 2) return oben ? ERDD_EV_O : ERDD_EV_U;
    if (art == 4) return oben ? ERDD_EHW_O : ERDD_EHW_U;
    return oben ? ERDD_EH_O : ERDD_EH_U;
}

// Colour mode 0 draws in black throughout, so callers need not tell the modes apart.
int Farbe(int farbmodus, int r, int g, int b) { return farbmodus ? Nearest_RGB_Color(r, g, b) : BLACK_CI; }

// One area between the axis (x = xAchse) and the line from (za, ea) to (zb, eb), all of one sign:
// three points where the line meets the axis, else four.  Depths are drawn downwards (y = -z).
// With linie the pressure line is drawn along it; with umriss the area is outlined in that pen.
void Flaeche(double xAchse, double richtung, double za, double ea, double zb, double eb, bool linie,
             std::optional<int> umriss) {
    // Two zero ends span no area, and the polygon would shrink to a line on the axis.
    if (ea == 0.0 && eb == 0.0) return;
    double x[4], y[4];
    int k = 0;
    // Walks round the area: axis at the top, line at the top, line at the bottom, axis at the
    // bottom. An end that lies on the axis is left out, since its point would double the one
    // there.
    x[k] = xAchse, y[k++] = -za;
    if (ea != 0.0) x[k] = xAchse + richtung * ea, y[k++] = -za;
    if (eb != 0.0) x[k] = xAchse + richtung * eb, y[k++] = -zb;
    x[k] = xAchse, y[k++] = -zb;
    ZavPolygonGefuellt(k, x, y);
    if (linie) ZavLinie(xAchse + richtung * ea, -za, xAchse + richtung * eb, -zb);
    if (umriss) {
        // Changes the current pen, which stays set after the return; the caller puts it back to
        // black when its group is done.
        ZavSetStiftFarbe(*umriss);
        ZavPolygon(k, x, y);
    }
}

// A run of values of one sign along the figure.
struct Lauf {
    // groesste keeps its sign although the largest amount is sought, so it can be drawn and
    // labelled directly. The values in the pieces are already in drawing scale.
    double zAnfang = 0.0, zEnde = 0.0, laenge = 0.0;
    double groesste = 0.0, zGroesste = 0.0;
    bool negativ = false;
    std::vector<std::array<double, 4>> stuecke;  // z1, e1, z2, e2
    // Value on the run's line at depth z, by interpolation in the piece that contains it; 0 if z
    // falls between two pieces.
    double wertBei(double z) const {
        for (const auto& s : stuecke)
            if (z >= s[0] && z <= s[2]) return s[2] > s[0] ? s[1] + (s[3] - s[1]) * (z - s[0]) / (s[2] - s[0]) : s[1];
        return 0.0;
    }
};

// A bend of the pressure line at a layer boundary: how much the slope changes, the depth and the
// value below the boundary.
struct Knick {
    double staerke = 0.0, z = 0.0, wert = 0.0;
};

}  // namespace

namespace {

// One figure of pressure ordinates on one side of the axis: its drawing parameters, the values
// derived from them and what the records drawn so far left for the labels at the end.
struct Diagrammflaeche {
    // The members up to zUnten are filled by position in _Erdd_Zav_Diagramm_Flaeche, and the
    // defaults further down are computed from them in order of declaration. A member inserted or
    // moved here shifts both.
    int n;
    const ERDDR_ORDINATE* o;
    int fuellmuster;
    double massstab;
    int randmuster;
    int farbmodus;
    double keinWert;
    int art;
    int zweiteKurve;
    int seite;
    double xAchse, wertebereich, abstandText, texthoehe, pfeilbreite, tiefenmassstab;
    const double* zOben;
    const double* zUnten;

    // Side 1 draws positive values to the right of the axis, side 0 to the left. Every horizontal
    // position is formed as axis plus richtung times value, so one code serves both sides.
    double richtung = seite ? 1.0 : -1.0;
    // Step figures (earth pressure by layers) label their ends, steps, kinks and the largest
    // value of every run; the others label each record.
    bool stufenRegel = art == 0 || art == 3 || art == 5;
    // Kind 5 shows two curves in any case, the others on request.
    bool zweite = zweiteKurve || art == 5;
    int rot = 0, hellrot = 0, blau = 0, hellblau = 0;
    double xText = 0.0;
    int textart = seite ? 1 : 3;
    double abstandOben = tiefenmassstab / 15.0;
    // Least length of a record that leaves room for one label: the text height and a gap on either
    // side. With a text height of 0.2 and a depth scale of 0.5 that is 0.2 + 0.067 = 0.267.
    double genug = texthoehe + 2.0 / 15.0 * tiefenmassstab;
    // The text height is a depth, while the width of a label is needed in units of pressure.
    // Dividing by the depth scale and multiplying by pfeilbreite changes from one axis to the
    // other.
    double zeichenBreite = tiefenmassstab > 0.0 ? 0.6 * texthoehe / tiefenmassstab* pfeilbreite : 0.0;

    std::vector<double> beschriftet = {};  // depths at which a label stands
    int erster = -1, letzter = -1;         // the records that are drawn
    double zFigurOben = 0.0;
    std::vector<Lauf> laeufe = {};
    std::vector<Knick> knicke = {};
    bool offenerLauf = false;
    bool vorher = false;  // the record above carried values
    double vZa = 0.0, vEa = 0.0, vZb = 0.0, vEb = 0.0;
    // laengeLetzt below 0 says that the figure ends in a stretch without values, for which no
    // closing line is drawn.
    double zLetzt = 0.0, eLetzt = 0.0, laengeLetzt = 0.0;

    // Patterns and colours by the kind of figure, and the label column at the outer edge of the
    // figure: positive values are drawn away from the axis on the figure's side, negative ones
    // across it, so only the positive part counts.
    void Vorbereiten() {
        // A negative pattern number stands for the default of the figure's kind.
        if (fuellmuster < 0) fuellmuster = (art == 3 || art == 5) ? 32 : 19;
        if (randmuster < 0) randmuster = (art == 3 || art == 5) ? 29 : 11;
        rot = Farbe(farbmodus, 255, 0, 0), hellrot = Farbe(farbmodus, 255, 100, 100);
        blau = Farbe(farbmodus, 0, 0, 255), hellblau = Farbe(farbmodus, 100, 100, 255);
        // Starts at 0, so a figure with negative values alone puts its label column directly
        // beside the axis, at the text distance.
        double aussen = 0.0;
        for (int i = 0; i < n; ++i)
            for (int w : {Wort(art, true), Wort(art, false)})
                if (o[i].w[w] != keinWert) aussen = std::max(aussen, o[i].w[w] * massstab);
        xText = xAchse + richtung * (abstandText + std::min(wertebereich, aussen));
    }

    // A record that just touches the depth range still counts as visible.
    bool sichtbar(int i) const { return !(o[i].w[ERDD_Z_UNTEN] < *zOben || o[i].w[ERDD_Z_OBEN] > *zUnten); }

    // The first and last record within the depth range; false when none is.
    bool Sichtbereich() {
        // Records in between may still lie outside the range, which is why the drawing loop tests
        // each one again.
        for (int i = 0; i < n; ++i)
            if (sichtbar(i)) {
                if (erster < 0) erster = i;
                letzter = i;
            }
        if (erster < 0) return false;
        zFigurOben = std::max(o[erster].w[ERDD_Z_OBEN], *zOben);
        return true;
    }

    // ---- Labels and lines -----------------------------------------------------------------------

    bool schonBeschriftet(double z) const {
        // Depths whose difference rounds to zero at one decimal share one label, as two would
        // overprint each other.
        return std::any_of(beschriftet.begin(), beschriftet.end(),
                           [&](double b) { return RundeDezimal(z - b, 1) == 0.0; });
    }

    // How far the figure reaches out from the axis on its side between the depths z1 and z2 (the
    // line is straight within a record, so its ends in the band tell).
    double ausladung(double z1, double z2) const {
        // Values across the axis leave this at 0, as the labels stand on the figure's own side.
        // Records without values and those outside the band are skipped.
        double weit = 0.0;
        for (int i = 0; i < n; ++i) {
            const double za = o[i].w[ERDD_Z_OBEN], zb = o[i].w[ERDD_Z_UNTEN];
            const double ea = o[i].w[Wort(art, true)], eb = o[i].w[Wort(art, false)];
            if (ea == keinWert || eb == keinWert || zb <= z1 || za >= z2) continue;
            auto bei = [&](double z) {
                return zb - za > 0.0 ? ea + (eb - ea) * (z - za) / (zb - za) : std::max(ea, eb);
            };
            weit = std::max({weit, bei(std::max(za, z1)) * massstab, bei(std::min(zb, z2)) * massstab});
        }
        return std::min(weit, wertebereich);
    }

    // A label is aligned towards the axis by the figure's side; below its line it hangs from the
    // point (alignment row 0), above it it stands on the point (row 2). Where the figure reaches
    // into the label's height, the label moves outwards by its own width beyond the line, so that
    // the line never strikes it; a narrow figure keeps it clear of the axis the same way.
    void wert(double y, bool unter, double e) const {
        char text[64];
        // e comes in drawing scale; dividing by the scale prints the figure the record holds.
        std::snprintf(text, sizeof text, "%.1f", e / massstab);
        const double breite = zeichenBreite * static_cast<double>(std::strlen(text));
        // The band of depths the label covers on either side of its point; where the figure
        // would strike it on its own side only, the label goes to the other side of the point.
        const double punkt = unter ? -y - abstandOben : -y + abstandOben;
        // The label covers one text height, starting at the gap below its point or ending at the
        // gap above it.
        auto weitBei = [&](bool u) {
            return u ? ausladung(punkt + abstandOben, punkt + abstandOben + texthoehe)
                     : ausladung(punkt - abstandOben - texthoehe, punkt - abstandOben);
        };
        auto stelle = [&](double weit) {
            return seite ? std::max(xText, xAchse + abstandText + weit + breite)
                         : std::min(xText, xAchse - abstandText - weit - breite);
        };
        double x = stelle(weitBei(unter));
        // Changes the side of the point only if the label would otherwise leave its column and the
        // other side is free. Where both sides are struck, it stays and moves outwards.
        if (x != xText && stelle(weitBei(!unter)) == xText) {
            unter = !unter;
            x = xText;
        }
        ZavTextRichtungF(x, unter ? -(punkt + abstandOben) : -(punkt - abstandOben), unter ? 0 : 2, textart, "%s",
                         text);
    }
    // Draws the value and notes the depth, so the later passes for the maxima and kinks do not
    // label the same place again.
    void textUnter(double z, double e) {
        ZavSetStiftFarbe(BLACK_CI);
        wert(-(z + abstandOben), true, e);
        beschriftet.push_back(z);
    }
    void textUeber(double z, double e) {
        ZavSetStiftFarbe(BLACK_CI);
        wert(-(z - abstandOben), false, e);
        beschriftet.push_back(z);
    }
    // Horizontal line from the pressure line to the label column.
    void linieVonFlaeche(double z, double e) const {
        ZavSetStiftFarbe(BLACK_CI);
        ZavLinie(xAchse + richtung * e, -z, xText, -z);
    }
    // Horizontal line from the axis, or from the pressure line where it lies beyond the axis.
    void linieVonAchse(double z, double e) const {
        ZavSetStiftFarbe(BLACK_CI);
        ZavLinie(e < 0.0 ? xAchse + richtung * e : xAchse, -z, xText, -z);
    }
    // An arrow head on the axis, left out where the value or the record is too small for it to be
    // told from the lines.
    void pfeilSpitzen(double z, double e, double laenge) const {
        if (!(std::fabs(e) > 0.1 * pfeilbreite) || !(laenge > 0.1 * tiefenmassstab)) return;
        const double xs = xAchse + (e < 0.0 ? -richtung : richtung) * 0.1 * pfeilbreite;
        ZavSetStiftFarbe(BLACK_CI);
        ZavLinie(xAchse, -z, xs, -(z + 0.05 * tiefenmassstab));
        ZavLinie(xAchse, -z, xs, -(z - 0.05 * tiefenmassstab));
    }

    // ---- One record -----------------------------------------------------------------------------

    void laufStueck(double z1, double e1, double z2, double e2) {
        // Pieces arrive already split at the zero crossing, so the sum of the ends tells the sign
        // even if one end is 0. A piece of zeros adds nothing and leaves the open run as it is.
        const double s = e1 + e2;
        if (s == 0.0) return;
        const bool negativ = s < 0.0;
        // The flag is tested first: after a gap, or at the very start, there may be no run to look
        // at.
        if (!offenerLauf || laeufe.back().negativ != negativ) {
            laeufe.push_back(Lauf{});
            laeufe.back().negativ = negativ;
            laeufe.back().zAnfang = z1;
            offenerLauf = true;
        }
        Lauf& l = laeufe.back();
        l.laenge += z2 - z1;
        l.zEnde = z2;
        l.stuecke.push_back({z1, e1, z2, e2});
        // A strict comparison, so of equal amounts the upper one is kept and labelled.
        if (std::fabs(e1) > std::fabs(l.groesste)) l.groesste = e1, l.zGroesste = z1;
        if (std::fabs(e2) > std::fabs(l.groesste)) l.groesste = e2, l.zGroesste = z2;
    }

    // One record from the raw words to its labels. The order matters: missing values are
    // recognised before scaling, all later steps use the clipped ends, and the memory of the
    // record above is renewed last because Beschriftung still compares with it.
    void Datensatz(int i) {
        double za = o[i].w[ERDD_Z_OBEN], zb = o[i].w[ERDD_Z_UNTEN];
        double ea = o[i].w[Wort(art, true)], eb = o[i].w[Wort(art, false)];
        double fa = zweite ? o[i].w[ERDD_EV_O] : 0.0, fb = zweite ? o[i].w[ERDD_EV_U] : 0.0;
        const bool ohne = ea == keinWert || eb == keinWert;
        const bool zweiteOhne = fa == keinWert || fb == keinWert;
        // A missing second curve is drawn as zero and does not suppress the first one.
        if (zweiteOhne) fa = fb = 0.0;
        if (ohne) {
            OhneWerte(za, zb);
            return;
        }
        ea *= massstab;
        eb *= massstab;
        fa *= massstab;
        fb *= massstab;
        Beschneiden(&za, &ea, &fa, &zb, &eb, &fb);
        const double laenge = zb - za;
        Laeufe(za, ea, zb, eb, laenge);
        Flaechen(za, ea, fa, eb, fb, laenge);
        LinienUndPfeile(i, za, ea, zb, eb, laenge);
        Beschriftung(i, za, ea, zb, eb, laenge);
        vorher = true;
        vZa = za, vEa = ea, vZb = zb, vEb = eb;
        zLetzt = zb, eLetzt = eb, laengeLetzt = laenge;
    }

    // A stretch without values: zig-zag markers along it; it ends the run above.
    void OhneWerte(double za, double zb) {
        za = std::max(za, *zOben);
        zb = std::min(zb, *zUnten);
        // Three markers per unit of the depth scale, at least one and at most 1000. A stretch of 1
        // m at a scale of 0.5 gets six, and the line after the loop adds one at its lower end.
        const double zahl = tiefenmassstab > 0.0 ? (zb - za) * 3.0 / tiefenmassstab : 1.0;
        const int k = std::max(1, static_cast<int>(std::lround(std::min(zahl, 1000.0))));
        for (int j = 0; j < k; ++j)
            Erdd_Zav_Blitz(seite, xAchse, -(za + (zb - za) * j / k), pfeilbreite, tiefenmassstab);
        Erdd_Zav_Blitz(seite, xAchse, -zb, pfeilbreite, tiefenmassstab);
        // Ends the run and the comparison with the record above, so neither a maximum nor a step
        // is formed across the gap.
        offenerLauf = false;
        vorher = false;
        laengeLetzt = -1.0;
    }

    // Values at the ends clipped to the depth range, from the record's own interval.
    void Beschneiden(double* za, double* ea, double* fa, double* zb, double* eb, double* fb) const {
        // Keeps the record's own interval. Clipping the top changes *za and *ea, and the bottom
        // must still be interpolated on the original line.
        const double za0 = *za, zb0 = *zb;
        auto bei = [&](double a, double b, double z) {
            return zb0 - za0 > 0.0 ? a + (b - a) * (z - za0) / (zb0 - za0) : (a == b ? a : (b > a ? 1e100 : -1e100));
        };
        const double ea0 = *ea, eb0 = *eb, fa0 = *fa, fb0 = *fb;
        if (*za < *zOben) {
            *ea = bei(ea0, eb0, *zOben);
            *fa = bei(fa0, fb0, *zOben);
            *za = *zOben;
        }
        if (*zb > *zUnten) {
            *eb = bei(ea0, eb0, *zUnten);
            *fb = bei(fa0, fb0, *zUnten);
            *zb = *zUnten;
        }
    }

    // Runs of the pressure line, split at its zero crossing.
    void Laeufe(double za, double ea, double zb, double eb, double laenge) {
        if ((ea < 0.0 && eb > 0.0) || (ea > 0.0 && eb < 0.0)) {
            // Zero crossing by similar triangles: from −4 to 8 over 3 m it lies 3·(−4)/(−12) = 1 m
            // below the top. The exact 0 at the cut lets either part keep one sign.
            const double z0 = za + laenge * ea / (ea - eb);
            laufStueck(za, ea, z0, 0.0);
            laufStueck(z0, 0.0, zb, eb);
        } else {
            laufStueck(za, ea, zb, eb);
        }
    }

    // Areas: split where either line changes sign and where they cross; the nearer line fills
    // the area of its sign, the farther one beyond it is filled in the edge pattern.
    void Flaechen(double za, double ea, double fa, double eb, double fb, double laenge) const {
        // Positions along the record from 0 to 1. Between two neighbouring ones neither curve
        // changes its sign and the curves do not cross, so each part is made of simple areas.
        std::vector<double> teile{0.0, 1.0};
        auto schnitt = [&](double a, double b) {
            if ((a < 0.0 && b > 0.0) || (a > 0.0 && b < 0.0)) teile.push_back(a / (a - b));
        };
        schnitt(ea, eb);
        if (zweite) {
            schnitt(fa, fb);
            // The curves cross where their difference changes its sign. This is what allows the
            // lower and upper curve to be told apart by the sum of their ends.
            schnitt(ea - fa, eb - fb);
        }
        std::sort(teile.begin(), teile.end());
        ZavGruppeAnfang();
        ZavSetFuellung(1);
        for (std::size_t k = 0; k + 1 < teile.size(); ++k) {
            const double t1 = teile[k], t2 = teile[k + 1];
            // Cuts that fall together would give parts of no length.
            if (!(t2 > t1)) continue;
            const double z1 = za + laenge * t1, z2 = za + laenge * t2;
            const double c1a = ea + (eb - ea) * t1, c1b = ea + (eb - ea) * t2;
            const double c2a = fa + (fb - fa) * t1, c2b = fa + (fb - fa) * t2;
            // Without a second curve, c2 is 0 and acts as the axis: the real curve is then either
            // the lower one, drawn as negative, or the upper one, drawn as positive.
            const bool c1unten = c1a + c1b <= c2a + c2b;
            const double loA = c1unten ? c1a : c2a, loB = c1unten ? c1b : c2b;
            const double hiA = c1unten ? c2a : c1a, hiB = c1unten ? c2b : c1b;
            if (loA + loB < 0.0) {
                ZavSetFuellmuster(fuellmuster);
                ZavSetStiftFarbe(rot);
                // The curve farther from the axis is filled first; if both lie on the same side,
                // the nearer one is then laid over it in the edge pattern, with an outline.
                // Reversed, the larger area would cover the smaller.
                Flaeche(xAchse, richtung, z1, loA, z2, loB, true, std::nullopt);
                if (hiA + hiB < 0.0) {
                    ZavSetFuellmuster(randmuster);
                    ZavSetStiftFarbe(hellrot);
                    Flaeche(xAchse, richtung, z1, hiA, z2, hiB, false, rot);
                }
            }
            if (hiA + hiB > 0.0) {
                ZavSetFuellmuster(fuellmuster);
                ZavSetStiftFarbe(blau);
                Flaeche(xAchse, richtung, z1, hiA, z2, hiB, true, std::nullopt);
                if (loA + loB > 0.0) {
                    ZavSetFuellmuster(randmuster);
                    ZavSetStiftFarbe(hellblau);
                    Flaeche(xAchse, richtung, z1, loA, z2, loB, false, blau);
                }
            }
        }
        ZavGruppeEnde();
        ZavSetStiftFarbe(BLACK_CI);
    }

    // Lines at the top and the arrows (a vertical one for the vertical component).
    void LinienUndPfeile(int i, double za, double ea, double zb, double eb, double laenge) const {
        // Step figures get a line at the top of the figure alone, since their steps and maxima
        // bring lines of their own; the others get one at every record.
        if (i == erster || !stufenRegel) linieVonAchse(za, ea);
        if (art == 1 || art == 4) pfeilSpitzen(za, ea, laenge);
        if (art == 2 && laenge > 0.2 * tiefenmassstab) {
            const double xp = xAchse - richtung * 0.1 * pfeilbreite;
            const double z1 = za + 0.05 * tiefenmassstab, z2 = zb - 0.05 * tiefenmassstab;
            ZavLinie(xp, -z1, xp, -z2);
            // The head points up when the vertical pressure is negative, else down. The arrow
            // stands on the side of the axis away from the figure.
            const bool oben = ea + eb < 0.0;
            const double zs = oben ? z1 : z2, zk = oben ? z1 + 0.1 * tiefenmassstab : z2 - 0.1 * tiefenmassstab;
            ZavLinie(xp, -zs, xAchse - richtung * 0.05 * pfeilbreite, -zk);
            ZavLinie(xp, -zs, xAchse - richtung * 0.15 * pfeilbreite, -zk);
        }
    }

    // Labels of the record; a step figure also notes the kinks for the end.
    void Beschriftung(int i, double za, double ea, double zb, double eb, double laenge) {
        if (!stufenRegel) {
            if (laenge > genug) {
                // Both ends are labelled only where two lines of text fit: 0.467 m in the example
                // of 0.267 m for one. Between the two limits the larger end gets the label, and a
                // constant value gets none.
                if (laenge > 2.0 * texthoehe + 2.0 / 15.0 * tiefenmassstab) {
                    textUnter(za, ea);
                    textUeber(zb, eb);
                } else if (ea != eb) {
                    if (ea > eb)
                        textUnter(za, ea);
                    else
                        textUeber(zb, eb);
                }
            }
            return;
        }
        if (i == erster) textUnter(za, ea);
        // A step is labelled from 5 % of the value range upwards; smaller ones would crowd the
        // drawing.
        if (vorher && RundeDezimal(std::fabs(ea - vEb), 2) > 0.05 * wertebereich) {
            linieVonFlaeche(za, std::fabs(ea) > std::fabs(vEb) ? ea : vEb);
            if (!schonBeschriftet(za)) {
                // The value of the record above stands over the line, that of this record under
                // it. Just the first call notes the depth, which is enough for both.
                textUeber(za, vEb);
                wert(-(za + abstandOben), true, ea);
            }
        }
        // Kinks: the pressure line grows less steeply below the boundary.
        if (vorher && std::fabs(ea) > 0.1 * wertebereich && vZb - vZa > 0.0 && laenge > 0.0 && pfeilbreite != 0.0) {
            // Makes the slopes comparable as drawn, by relating them to the two drawing scales.
            // The strength of a kink is thus what the eye sees and not a figure that depends on
            // units.
            const double f = tiefenmassstab / pfeilbreite;
            const double ueber = (vEb - vEa) / (vZb - vZa) * f, unter = (eb - ea) / laenge * f;
            if (unter < ueber) knicke.push_back(Knick{std::fabs(unter - ueber), za, ea});
        }
        if (i == letzter) textUeber(zb, eb);
    }

    // ---- The end of the figure ------------------------------------------------------------------

    // The line at the last bottom.
    void LetzteUnterkante() const {
        // Not reached with a stretch of missing values at the end, as OhneWerte sets the length to
        // −1.
        if (laengeLetzt >= 0.0) {
            linieVonAchse(zLetzt, eLetzt);
            if (art == 1) pfeilSpitzen(zLetzt, eLetzt, laengeLetzt);
        }
    }

    // The largest value of every run, and its sign mark in colour.
    void LaufMaxima() {
        for (const Lauf& l : laeufe) {
            if (!schonBeschriftet(l.zGroesste)) {
                linieVonFlaeche(l.zGroesste, l.groesste);
                // At the top of the figure the label hangs below its line, where it would
                // otherwise stand outside the figure.
                if (RundeDezimal(l.zGroesste - zFigurOben, 1) == 0.0)
                    textUnter(l.zGroesste, l.groesste);
                else
                    textUeber(l.zGroesste, l.groesste);
            }
            if (farbmodus && tiefenmassstab > 0.0) {
                const double r = pfeilbreite * texthoehe / tiefenmassstab;
                const double zm = l.zAnfang + (l.zEnde - l.zAnfang) / 2.0, e = l.wertBei(zm);
                // The sign mark is drawn where the area is wide enough at the middle of the run.
                // The value is taken there and not at the maximum, so the mark stands inside the
                // area.
                if (std::fabs(e) > r) {
                    const double cx = xAchse + richtung * e / 2.0, cy = -zm;
                    if (farbmodus == 1) {
                        ZavCode61();
                        ZavCode59();
                    }
                    ZavSetStiftFarbe(l.negativ ? rot : blau);
                    ZavKreisDiagramm(cx, cy, 2.0 * r);
                    ZavBogenDiagramm(cx, cy, 2.0 * r, 0.0, 360.0);
                    ZavTextRichtung(cx, cy, l.negativ ? "-" : "+");
                    if (farbmodus == 1) ZavCode60();
                    ZavSetStiftFarbe(BLACK_CI);
                }
            }
        }
    }

    // The strongest kinks, where no other label stands near.
    void Knicke() {
        // Runs after the maxima, so that kinks give way to the labels already set.
        if (knicke.empty()) return;
        const int nk = static_cast<int>(knicke.size());
        std::vector<double> staerken(knicke.size());
        std::vector<int> index(knicke.size());
        for (std::size_t k = 0; k < knicke.size(); ++k) staerken[k] = knicke[k].staerke;
        // The loop below depends on the strongest kink coming first, as it ends at the first weak
        // one.
        QsortIndexDRichtung(nk, staerken.data(), index.data(), 0);
        // A third of the kinks, rounded, and no more than three: one kink gives 0, two give 1,
        // twelve give 3.
        const int m = std::min(3, static_cast<int>(std::lround(nk / 3.0)));
        for (int j = 0; j < m; ++j) {
            const Knick& k = knicke[static_cast<std::size_t>(index[static_cast<std::size_t>(j)])];
            if (k.staerke < 0.5) break;
            // Keeps clear of the figure's top, where the first label hangs and a label above the
            // kink would run into it.
            if (k.z - zFigurOben < 2.0 * texthoehe + 2.0 / 15.0 * tiefenmassstab) continue;
            if (std::any_of(beschriftet.begin(), beschriftet.end(),
                            [&](double b) { return std::fabs(k.z - b) < genug; }))
                continue;
            linieVonFlaeche(k.z, k.wert);
            textUeber(k.z, k.wert);
        }
    }
};

}  // namespace

// Draws one figure on one side of the axis. Records are taken from top to bottom, because runs,
// steps and kinks compare with the record above; the labels that need the whole figure follow at
// the end.
void _Erdd_Zav_Diagramm_Flaeche(int n, const ERDDR_ORDINATE* o, int fuellmuster, double massstab, int randmuster,
                                int farbmodus, double keinWert, int art, int zweiteKurve, int seite, double xAchse,
                                double wertebereich, double abstandText, double texthoehe, double pfeilbreite,
                                double tiefenmassstab, const double* zOben, const double* zUnten) {
    if (!(massstab > 0.0) || !o || n <= 0 || !zOben || !zUnten) return;
    Diagrammflaeche f{n,           o,         fuellmuster, massstab,       randmuster, farbmodus,
                      keinWert,    art,       zweiteKurve, seite,          xAchse,     wertebereich,
                      abstandText, texthoehe, pfeilbreite, tiefenmassstab, zOben,      zUnten};
    // Colours and label column have to be known before the first record; the visible range comes
    // next, as the loop starts from it.
    f.Vorbereiten();
    if (!f.Sichtbereich()) return;
    for (int i = f.erster; i <= f.letzter; ++i)
        if (f.sichtbar(i)) f.Datensatz(i);
    f.LetzteUnterkante();
    if (!f.stufenRegel) return;
    f.LaufMaxima();
    f.Knicke();
}

// Measures the diagrams first, then derives the scales from the sum of their widths, and finally
// draws them side by side on one depth scale. Invalid input or a drawing that cannot be started
// ends the call with nothing drawn.
void Erdd_Zav_Diagramm(std::FILE* liste, ERDDR_DIAGRAMMLAYOUT L, const ERDDR_PROFIL* profil, int nD,
                       const ERDDR_DIAGRAMM* d) {
    if (nD < 1 || !d || !liste) return;
    auto extent = [](const ERDDR_DIAGRAMM& g, const std::vector<ERDDR_ORDINATE>& o, int n, double* lo, double* hi) {
        *lo = 0.0;
        *hi = 0.0;
        // The range starts at 0 on both ends, so the axis is part of it even if the values lie far
        // away.
        for (int i = 0; i < n && i < static_cast<int>(o.size()); ++i) {
            // Kind 5 is measured over the horizontal and the vertical words; -1 marks an unused
            // place in the list.
            const int ws[4] = {Wort(g.art == 5 ? 1 : g.art, true), Wort(g.art == 5 ? 1 : g.art, false),
                               g.art == 5 ? ERDD_EV_O : -1, g.art == 5 ? ERDD_EV_U : -1};
            for (int w : ws) {
                if (w < 0) continue;
                double v = o[static_cast<std::size_t>(i)].w[w];
                // A missing value must not enter the range, where the marker number would ruin the
                // scale.
                if (v == g.keinWert) v = 0.0;
                *lo = std::min(*lo, v);
                *hi = std::max(*hi, v);
            }
        }
    };
    // Per diagram: the value range of each figure, and how far the drawing reaches left and right
    // of the axis. The first figure draws its positive values to the left and its negative ones
    // to the right, the second the other way round.
    std::vector<double> bereich1(static_cast<std::size_t>(nD)), bereich2(static_cast<std::size_t>(nD));
    std::vector<double> links(static_cast<std::size_t>(nD)), rechts(static_cast<std::size_t>(nD));
    double summe = 0.0;
    for (int k = 0; k < nD; ++k) {
        double l1, h1, l2, h2;
        extent(d[k], d[k].ordinaten1, d[k].n1, &l1, &h1);
        extent(d[k], d[k].ordinaten2, d[k].n2, &l2, &h2);
        const auto i = static_cast<std::size_t>(k);
        bereich1[i] = std::fabs(l1) + std::fabs(h1);
        bereich2[i] = std::fabs(l2) + std::fabs(h2);
        // To the left lie the positive values of the first and the negative ones of the second
        // figure, so the larger of the two decides. h1 = 30 and l2 = −5 need 30.
        links[i] = std::max(h1, -l2);
        rechts[i] = std::max(-l1, h2);
        summe += bereich1[i] + bereich2[i];
    }
    const int nFiguren = [&] {
        int m = 0;
        // A diagram counts once for each figure that has records; the gaps are shared out by this
        // number.
        for (int k = 0; k < nD; ++k) m += (d[k].n1 > 0) + (d[k].n2 > 0);
        return m;
    }();
    double sx = L.massstabH;
    // A negative scale asks for fitting to the page. With a width of 18, margins of 1 and 1, one
    // diagram with two figures and luecke2 = 0.5, there are 15 left; a value sum of 60 gives 0.25.
    if (sx < 0.0) {
        const double frei = L.breite - L.randLinks - L.randRechts - L.luecke1 * (nD - 1) - L.luecke2 * nFiguren;
        sx = summe <= 0.01 ? 10.0 : frei / summe;
    }
    const double bereich = L.tiefeBis - L.tiefeVon;
    double sy = L.massstabV;
    if (sy < 0.0) sy = bereich <= 0.01 ? 10.0 : (L.hoehe - L.randOben - L.randUnten) / bereich;
    // Catches a zero scale and the negative result of margins wider than the page; everything
    // below divides by sx and sy.
    if (!(sx > 0.0)) sx = 10.0;
    if (!(sy > 0.0)) sy = 10.0;
    // The drawing works in units of pressure and depth, so page measures are divided by the scale.
    // Depths are entered as negative heights.
    const double x0 = -L.randLinks / sx, x1 = (L.breite - L.randLinks) / sx;
    if (ZavGrafikAnfang(liste, x0, -L.tiefeBis - L.randUnten / sy, x1, -L.tiefeVon + L.randOben / sy, sx, sy, 0.0,
                        nullptr) != 0)
        return;
    OptFprintf(liste, " 13 %lf\n", L.texthoehe);
    OptFprintf(liste, " 8 %d\n", 6);
    OptFprintf(liste, " 38 %d %s %d\n", 0, " ", 0);
    // Text height as a depth, and below it one page unit as a pressure: the sizes the figure code
    // expects for texthoehe and pfeilbreite.
    const double th = L.texthoehe / sy;
    const double pfeil = 1.0 / sx;
    double x = 0.0;
    for (int k = 0; k < nD; ++k) {
        const ERDDR_DIAGRAMM& g = d[k];
        // The axis either follows the content, leaving room for what reaches to its left, or
        // stands at fixed positions on the page.
        const double achse = L.breiteAusInhalt ? x + links[static_cast<std::size_t>(k)] + L.luecke2 / sx / 2.0
                                               : (L.erstePosition + k * L.abstand) / sx;
        ZavSetStiftFarbe(BLACK_CI);
        if (!g.symbol1.empty()) {
            Set_RFont(4096);
            ZavText(achse - links[static_cast<std::size_t>(k)], -L.tiefeVon + 0.2 / sy, g.symbol1.c_str());
            Set_RFont(4098);
            ZavText(achse - links[static_cast<std::size_t>(k)] + 0.15 / sx, -L.tiefeVon + 0.15 / sy, g.index1.c_str());
        }
        if (!g.symbol2.empty()) {
            Set_RFont(4098);
            ZavTextF(achse + rechts[static_cast<std::size_t>(k)], -L.tiefeVon + 0.15 / sy, 2, 1, "%s",
                     g.index2.c_str());
            Set_RFont(4096);
            ZavTextF(achse + rechts[static_cast<std::size_t>(k)] - 0.15 / sx, -L.tiefeVon + 0.2 / sy, 2, 1, "%s",
                     g.symbol2.c_str());
        }
        OptFprintf(liste, " 4 %d\n", 1);
        // First figure on side 0, second on side 1, both with their own value range but on the
        // same axis. The depth limits are passed by address and live in the local layout copy.
        _Erdd_Zav_Diagramm_Flaeche(g.n1, g.ordinaten1.data(), g.muster1, 1.0, g.muster2, g.farbe, g.keinWert, g.art,
                                   g.variante, 0, achse, bereich1[static_cast<std::size_t>(k)], 0.1 / sx, th, pfeil,
                                   1.0 / sy, &L.tiefeVon, &L.tiefeBis);
        _Erdd_Zav_Diagramm_Flaeche(g.n2, g.ordinaten2.data(), g.muster1, 1.0, g.muster2, g.farbe, g.keinWert, g.art,
                                   g.variante, 1, achse, bereich2[static_cast<std::size_t>(k)], 0.1 / sx, th, pfeil,
                                   1.0 / sy, &L.tiefeVon, &L.tiefeBis);
        ZavSetStiftFarbe(BLACK_CI);
        OptFprintf(liste, " 4 %d\n", 3);
        ZavLinie(achse, -L.tiefeVon, achse, -L.tiefeBis);
        // With fixed positions x keeps its value, since the next axis is placed by its number.
        x = L.breiteAusInhalt ? achse + rechts[static_cast<std::size_t>(k)] + L.luecke2 / sx / 2.0 + L.luecke1 / sx : x;
    }
    if (profil) {
        // Levels are written relative to tiefenBezug, while the line stays at the depth itself.
        auto kote = [&](double z) {
            char text[64];
            std::snprintf(text, sizeof text, "%.2f m", z - L.tiefenBezug);
            ZavHoehenKote(x0 + 0.1 / sx, -z, text, 0, 0.6);
            ZavLinie(x0 + 0.1 / sx, -z, x, -z);
        };
        kote(L.tiefeVon);
        double z = profil->zOK;
        if (z > L.tiefeVon && z < L.tiefeBis) kote(z);
        for (int i = 0; i < profil->nSchichten && i < static_cast<int>(profil->Schichten.size()); ++i) {
            z += profil->Schichten[static_cast<std::size_t>(i)].dicke;
            // Boundaries on the edge of the section are left out; the edges get their own marks
            // before and after.
            if (z > L.tiefeVon + 1e-9 && z < L.tiefeBis - 1e-9) kote(z);
        }
        kote(L.tiefeBis);
        const int art = d[0].art;
        // The water level is shown for kinds 1, 2 and 4, judged by the first diagram alone.
        if ((art == 1 || art == 2 || art == 4) && profil->zGW > L.tiefeVon && profil->zGW < L.tiefeBis) {
            char text[64];
            std::snprintf(text, sizeof text, "%.2f m", profil->zGW - L.tiefenBezug);
            ZavWasserspiegel(x0 + 0.5 / sx, -profil->zGW, text, 0.6);
        }
    }
    ZavSchreiben(liste, " -1\n");
}

// Builds the rows and columns from the records and prints the resultants beneath. satz chooses a
// set of columns and schalter changes single ones. Returns 0 with or without output.
int Erdd_Zav_Tabelle(std::FILE* liste, char seite, const ERDDR_PROFIL*, const ERDDR_WAND* wand, int n,
                     const ERDDR_ORDINATE* o, double bezug, int nExtra, const OLITABSPALTE* extra, int satz,
                     int schalter) {
    if (!liste || !o || n < 1) return 0;
    const char* s = (seite == 'p' || seite == 'P')   ? "p"
                    : (seite == 'a' || seite == 'A') ? "a"
                    : seite == '0'                   ? "0"
                                                     : "";
    // With a second width the record values are taken as forces along the element, which changes
    // the units in the heading and in the line of resultants.
    const bool schmal = wand && wand->breite2 > 0.0;
    const char* einheit = schmal ? "kN/m" : "kN/m²";
    bool an[15] = {};
    an[1] = true;
    auto setze = [&](std::initializer_list<int> l) {
        for (int k : l) an[k] = true;
    };
    switch (satz) {
    case 1:
        setze({2, 6, 10, 11, 12, 14});
        break;
    case 2:
        setze({2, 13, 14});
        break;
    case 3:
        setze({10, 11, 12, 14});
        break;
    case 4:
        setze({2, 3, 4, 5, 10, 11, 12, 14, 7, 8});
        break;
    case 5:
        setze({2, 6, 10, 11, 12, 14, 7});
        break;
    default:
        setze({2, 3, 4, 5, 10, 11, 12, 14});
        break;
    }
    for (int k = 0; k < 15; ++k) {
        // Two bits per column: bit 2k switches column k on, bit 2k + 1 switches it off, and off
        // wins if both are set. The value 2048 is bit 11 and so removes column 5, the cohesion
        // coefficient.
        if (schalter & (1 << (2 * k))) an[k] = true;
        if (schalter & (1 << (2 * k + 1))) an[k] = false;
    }
    // Rows: the bottom of each record and the top where a value jumps.
    std::vector<double> z, sg, sgc, cc, K, K0, Kc, Kmin, Kch, eh, ev, er, ew;
    bool cal = false, koh = false, kgMehr = false, ohneMin = true;
    for (int i = 0; i < n; ++i) {
        // Columns that would repeat another or show just zeros are dropped. The calculated stress
        // appears if it differs from σ in some record, the cohesion if a record has any.
        if (o[i].w[ERDD_SIGMACAL_O] != o[i].w[ERDD_SIGMA_O] || o[i].w[ERDD_SIGMACAL_U] != o[i].w[ERDD_SIGMA_U])
            cal = true;
        if (o[i].w[ERDD_CCAL] != 0.0) koh = true;
        if (o[i].w[ERDD_KGH_CAL] > o[i].w[ERDD_KGH]) kgMehr = true;
        // A single negative entry in this word is enough to leave its column out.
        if (o[i].w[ERDD_KGH_MIN] < 0.0) ohneMin = false;
    }
    bool erste = true;
    const ERDDR_ORDINATE* vorher = nullptr;
    // Adds one row to all columns at once, so they keep the same length. It relies on the word for
    // the bottom standing directly behind the one for the top.
    auto zeile = [&](const ERDDR_ORDINATE& r, bool oben) {
        const int a = oben ? 0 : 1;
        z.push_back(r.w[ERDD_Z_OBEN + a] - bezug);
        sg.push_back(r.w[ERDD_SIGMA_O + a]);
        sgc.push_back(r.w[ERDD_SIGMACAL_O + a]);
        cc.push_back(r.w[ERDD_CCAL]);
        K.push_back(r.w[ERDD_KGH]);
        K0.push_back(r.w[ERDD_K0GH]);
        Kc.push_back(r.w[ERDD_KGH_CAL]);
        Kmin.push_back(r.w[ERDD_KGH_MIN]);
        // A coefficient of 0 prints as an empty cell, since the layer then has no cohesion part.
        Kch.push_back(r.w[ERDD_KCH] > 0.0 ? r.w[ERDD_KCH] : ZAV_LEER);
        eh.push_back(r.w[ERDD_EH_O + a]);
        ev.push_back(r.w[ERDD_EV_O + a]);
        er.push_back(std::hypot(r.w[ERDD_EH_O + a], r.w[ERDD_EV_O + a]));
        ew.push_back(r.w[ERDD_EHW_O + a]);
    };
    for (int i = 0; i < n; ++i) {
        const ERDDR_ORDINATE& r = o[i];
        if (!(RundeDezimal(r.w[ERDD_Z_UNTEN] - r.w[ERDD_Z_OBEN], 3) > 0.0)) continue;
        // The bottom of one record and the top of the next share a depth. A second row for it is
        // added only if the pressure jumps there, or the stress where it is shown.
        const bool sprung =
            vorher && (RundeDezimal(r.w[ERDD_EH_O] - vorher->w[ERDD_EH_U], 3) != 0.0 ||
                       (an[2] && RundeDezimal(r.w[ERDD_SIGMACAL_O] - vorher->w[ERDD_SIGMACAL_U], 3) != 0.0));
        if (erste || sprung) zeile(r, true);
        zeile(r, false);
        erste = false;
        vorher = &r;
    }
    const int m = static_cast<int>(z.size());
    std::vector<OLITABSPALTE> sp;
    // The fixed columns add up to fewer than 20, so c stays inside the array with the extra ones
    // behind them.
    InitAllocOLITABSPALTE(20 + std::max(nExtra, 0), &sp);
    int c = 0;
    // Columns store pointers into the vectors above. Those are complete by now and must not grow
    // before the table has been printed, or the pointers would dangle.
    auto sp1 = [&](const std::string& kopf, const char* einh, int b, int k, const double* d) {
        sp[c].Symbol = kopf;
        sp[c].Typ = einh;
        sp[c].Breite = b;
        sp[c].Nachkomma = k;
        sp[c].Daten = d;
        ++c;
    };
    if (an[0]) {
        sp[c].Symbol = "Nr.";
        sp[c].Typ = "ZZ";
        sp[c].Breite = 3;
        sp[c].Nachkomma = 1;
        ++c;
    }
    sp1("z", "m", 7, 2, z.data());
    if (an[2]) {
        sp1(ZAV_SIGMA_GROSS "g", einheit, 6, 2, sg.data());
        if (cal) sp1(ZAV_SIGMA_GROSS "g╬\\cal╬r", einheit, 6, 2, sgc.data());
    }
    if (an[3] && koh) sp1("c╬\\cal╬r", einheit, 6, 2, cc.data());
    const std::string ks(s);
    if (an[4]) {
        // As soon as one record uses more than the fully mobilised coefficient, all three are
        // listed; otherwise the one used for the pressure is enough.
        if (kgMehr) {
            sp1("K╬\\" + ks + "gh╬r", "-", 6, 3, K.data());
            sp1("K╬\\" + ks + "0gh╬r", "-", 6, 3, K0.data());
            sp1("K╬\\" + ks + "gh,cal╬r", "-", 6, 3, Kc.data());
        } else {
            sp1("K╬\\" + ks + "gh╬r", "-", 6, 3, Kc.data());
        }
        if (ohneMin) sp1("K╬\\" + ks + "gh,min╬r", "-", 6, 3, Kmin.data());
    }
    if (an[5] && koh) sp1("K╬\\" + ks + "ch╬r", "-", 6, 3, Kch.data());
    if (an[10]) sp1("e╬\\" + ks + "h╬r", einheit, 8, 2, eh.data());
    if (an[11]) sp1("e╬\\" + ks + "v╬r", einheit, 8, 2, ev.data());
    if (an[12]) sp1("e╬\\" + ks + "res╬r", einheit, 8, 2, er.data());
    if (an[13]) sp1("e╬\\" + ks + "hw╬r", einheit, 8, 2, ew.data());
    for (int k = 0; k < nExtra && extra; ++k) sp[c++] = extra[k];
    ZavTabelleSUEK(liste, c, m, sp.data(), nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    if (an[14]) {
        ZavZeilenVorschub(liste, -0.5);
        std::string text;
        char buf[128];
        // Set 2 is the water-pressure table, so its resultant comes from the water words.
        if (satz == 2) {
            double E = 0, zz = 0;
            Erdd_DiagrammResultierende2(&E, &zz, n, o);
            std::snprintf(buf, sizeof buf, " E╬\\h╬r = %.2lf kN/m,  z╬\\s╬r = %.2lf m,", E, zz);
            text = buf;
        } else {
            double Eh = 0, Ev = 0, xv = 0, zs = 0;
            Erdd_DiagrammResultierende(&Eh, &Ev, &xv, &zs, n, o);
            const char* e = schmal ? "kN" : "kN/m";
            if (an[10]) {
                std::snprintf(buf, sizeof buf, " E╬\\h╬r = %.2lf %s,  z╬\\s╬r = %.2lf m,", Eh, e, zs);
                text += buf;
            }
            if (an[11]) {
                std::snprintf(buf, sizeof buf, " E╬\\v╬r = %.2lf %s,", Ev, e);
                text += buf;
            }
            if (an[12]) {
                // Formed from the two sums, not from the resultants of the rows, which may have
                // different directions.
                std::snprintf(buf, sizeof buf, " E╬\\res╬r = %.2lf %s,", std::hypot(Eh, Ev), e);
                text += buf;
            }
        }
        // Each part ends in a comma; the last one is taken off here. An empty text has nothing to
        // remove.
        if (!text.empty()) text.pop_back();
        ZavHinweisZeile(liste, "%s", text.c_str());
        ZavZeilenVorschub(liste, 0.5);
    }
    return 0;
}

// ---- File form -------------------------------------------------------------------------------

namespace {

// Upper bound for counts read from a file. They size arrays directly, so an absurd number must be
// rejected before the memory is asked for.
constexpr int kMaxAnzahl = 100000;

// Reads field after field and remembers the first failure: from then on no field is read and the
// targets keep their initial values. The caller can thus read straight through and test once at
// the end.
struct Leser {
    int fehler = 0;
    void d(double* x, double ab = 0.0, double vorgabe = 0.0) {
        if (!fehler && LiesDatenfeld(x, 'd', ab, vorgabe)) fehler = 1;
    }
    void i(int* x, double ab = 0.0, double vorgabe = 0.0) {
        if (!fehler && LiesDatenfeld(x, 'i', ab, vorgabe)) fehler = 1;
    }
    // Gives 0 after a failure, so that the arrays stay empty and the loops over them do not run.
    int anzahl() {
        int n = 0;
        i(&n);
        if (n < 0 || n > kMaxAnzahl) fehler = 1;
        return fehler ? 0 : n;
    }
};

// Counterpart for writing. Unlike the reader it goes on after a failure and just collects it for
// the return value.
struct Schreiber {
    int fehler = 0;
    void d(double x) { fehler |= SchreibDatenfeld(&x, 'd'); }
    void i(int x) { fehler |= SchreibDatenfeld(&x, 'i'); }
    void ende() { fehler |= SchreibZeilenende(); }
};

}  // namespace

// Reads in the order in which Schreib_ERDDR_PROFIL writes; a field added to one must be added at
// the same place in the other. The profile has to be initialised beforehand, because its old
// content is released first through its hooks. Returns 0 on success and 1 on failure.
int Lies_ERDDR_PROFIL(std::FILE* datei, ERDDR_PROFIL* p, ERDDR_WAND* w, const ERDDR_HOOKS* h) {
    Erdd_Free_ERDDR_PROFIL(p);
    Erdd_Init_ERDDR_PROFIL(p, 0, 0, 0, h);
    // A wrong version leaves an empty but valid profile; the wall has not been touched yet.
    if (LiesDatenversion(datei, ERDDR_DATENVERSION) != 0) return 1;
    Leser r;
    p->nLasten = r.anzahl();
    p->Lasten.resize(static_cast<std::size_t>(p->nLasten));
    for (auto& l : p->Lasten) {
        // Initialised before reading, so that fields skipped after a failure still hold defaults.
        Erdd_Init_ERDDR_LAST(&l, h);
        r.d(&l.xA);
        r.d(&l.xB);
        r.d(&l.b);
        r.d(&l.winkel);
        r.i(&l.art);
        for (double& x : l.w) r.d(&x);
        r.i(&l.i[0], 1.18, 0.0);
        r.i(&l.i[1]);
        r.i(&l.i[2]);
        r.d(&l.v[0], 1.22, 0.0);
        r.d(&l.v[1], 1.22, 0.0);
        r.i(&l.letzte, 1.12, -1.0);
        // A hook reads data of its own from the file, so it is called just while the position in
        // the file is still certain.
        if (!r.fehler && h && h->lastRead) h->lastRead(&l);
    }
    p->nGelaende = r.anzahl();
    p->Gelaende.resize(static_cast<std::size_t>(p->nGelaende));
    for (auto& g : p->Gelaende) {
        Erdd_Init_ERDDR_GELAENDE(&g, h);
        r.d(&g.laengeEben);
        r.d(&g.laengeBoeschung);
        r.d(&g.hoeheBoeschung);
        r.d(&g.phiEinfluss);
        r.d(&g.gammaAuflast);
        if (!r.fehler && h && h->gelaendeRead) h->gelaendeRead(&g);
    }
    p->nSchichten = r.anzahl();
    p->Schichten.resize(static_cast<std::size_t>(p->nSchichten));
    for (auto& s : p->Schichten) {
        Erdd_Init_ERDDR_SCHICHT(&s, h);
        r.d(&s.dicke);
        r.d(&s.phi);
        r.d(&s.gamma);
        r.d(&s.gammaStrich);
        r.d(&s.c);
        r.d(&s.delta);
        r.d(&s.faktorDeltaAktiv);
        r.d(&s.faktorDeltaPassiv);
        r.i(&s.regelDeltaPassiv, 1.16, 0.0);
        r.d(&s.alpha);
        r.d(&s.Kgh);
        r.d(&s.K0gh, 1.19, -1.0);
        r.d(&s.Kch);
        r.i(&s.nTeilschichten, 1.17, 1.0);
        // Every sublayer becomes a layer of its own in the working profile: a count no profile
        // needs would take the memory of the run (two thousand million layers), it is no count.
        if (s.nTeilschichten > kMaxAnzahl) r.fehler = 1;
        if (!r.fehler && h && h->schichtRead) h->schichtRead(&s);
    }
    r.d(&p->zOK);
    r.d(&p->alphaOK);
    r.d(&p->zGW);
    r.i(&p->gleitwinkelVereinfacht);
    r.d(&p->mobilisierung);
    r.d(&p->faktorKohaesionPassiv, 1.15, 1.0);
    r.d(&p->faktorKohaesionAktiv, 1.15, 1.0);
    r.d(&p->reserve1);
    r.d(&p->reserve2);
    r.d(&p->reserve3);
    r.d(&p->reserve4, 1.11, 1.0);
    r.d(&p->phiGrenz);
    r.i(&p->verfahrenKpgh);
    r.i(&p->verfahrenKpch, 1.14, 0.0);
    r.i(&p->verfahrenRaeumlich, 1.13, 2.0);
    r.i(&p->schalterVerteilung, 1.17, 1.0);
    if (!r.fehler && h && h->profilRead) h->profilRead(p);
    // The wall follows the profile in the same file and takes its hooks from the argument, as it
    // holds no table itself.
    Erdd_Init_ERDDR_WAND(w, h);
    r.d(&w->zOben, 1.1, 0.0);
    r.d(&w->zUnten);
    r.d(&w->reserve1, 1.21, 0.0);
    r.d(&w->reserve2, 1.21, -1.0);
    r.d(&w->breite, 1.13, -1.0);
    r.d(&w->breite2, 1.17, -1.0);
    if (!r.fehler && h && h->wandRead) h->wandRead(w);
    if (r.fehler) {
        // A broken file leaves nothing half read behind.
        Erdd_Free_ERDDR_PROFIL(p);
        Erdd_Init_ERDDR_PROFIL(p, 0, 0, 0, h);
        return 1;
    }
    return 0;
}

// Writes profile and wall one behind the other, with the hooks of the profile for both. Returns 1
// if a field could not be written.
int Schreib_ERDDR_PROFIL(std::FILE* datei, const ERDDR_PROFIL* p, const ERDDR_WAND* w) {
    const ERDDR_HOOKS* h = p->hooks;
    if (SchreibDatenversion(datei, ERDDR_DATENVERSION) != 0) return 1;
    Schreiber s;
    // The length of the array is written and not nLasten, so the count in the file agrees with the
    // records that follow.
    s.i(static_cast<int>(p->Lasten.size()));
    for (const auto& l : p->Lasten) {
        s.d(l.xA);
        s.d(l.xB);
        s.d(l.b);
        s.d(l.winkel);
        s.i(l.art);
        for (double x : l.w) s.d(x);
        s.i(l.i[0]);
        s.i(l.i[1]);
        s.i(l.i[2]);
        s.d(l.v[0]);
        s.d(l.v[1]);
        s.i(l.letzte);
        s.ende();
        if (h && h->lastWrite) {
            // The additional data of a load are closed by a line end here; for the other records
            // that is not done.
            h->lastWrite(&l);
            s.ende();
        }
    }
    s.ende();
    s.i(static_cast<int>(p->Gelaende.size()));
    for (const auto& g : p->Gelaende) {
        s.d(g.laengeEben);
        s.d(g.laengeBoeschung);
        s.d(g.hoeheBoeschung);
        s.d(g.phiEinfluss);
        s.d(g.gammaAuflast);
        s.ende();
        if (h && h->gelaendeWrite) h->gelaendeWrite(&g);
    }
    s.ende();
    s.i(static_cast<int>(p->Schichten.size()));
    for (const auto& l : p->Schichten) {
        s.d(l.dicke);
        s.d(l.phi);
        s.d(l.gamma);
        s.d(l.gammaStrich);
        s.d(l.c);
        s.d(l.delta);
        s.d(l.faktorDeltaAktiv);
        s.d(l.faktorDeltaPassiv);
        s.i(l.regelDeltaPassiv);
        s.d(l.alpha);
        s.d(l.Kgh);
        s.d(l.K0gh);
        s.d(l.Kch);
        s.i(l.nTeilschichten);
        s.ende();
        if (h && h->schichtWrite) h->schichtWrite(&l);
    }
    s.ende();
    s.d(p->zOK);
    s.d(p->alphaOK);
    s.ende();
    s.d(p->zGW);
    s.i(p->gleitwinkelVereinfacht);
    s.d(p->mobilisierung);
    s.d(p->faktorKohaesionPassiv);
    s.d(p->faktorKohaesionAktiv);
    s.d(p->reserve1);
    s.d(p->reserve2);
    s.d(p->reserve3);
    s.d(p->reserve4);
    s.d(p->phiGrenz);
    s.i(p->verfahrenKpgh);
    s.i(p->verfahrenKpch);
    s.i(p->verfahrenRaeumlich);
    s.i(p->schalterVerteilung);
    s.ende();
    // Comes before the wall, where the reader calls profilRead.
    if (h && h->profilWrite) h->profilWrite(p);
    s.d(w->zOben);
    s.d(w->zUnten);
    s.d(w->reserve1);
    s.d(w->reserve2);
    s.d(w->breite);
    s.d(w->breite2);
    s.ende();
    if (h && h->wandWrite) h->wandWrite(w);
    return s.fehler ? 1 : 0;
}

// ---- Further operations on pressure figures -----------------------------------------------------

namespace {

// Value of a record at depth z, from the line between its two ends. The depth is not checked, so
// callers have to ask for depths inside the record.
double Bei(const ERDDR_ORDINATE& r, int wo, int wu, double z) {
    const double zt = r.w[ERDD_Z_OBEN], zb = r.w[ERDD_Z_UNTEN];
    // A record without thickness has no line. Equal ends give their value; a jump gives plus or
    // minus 1e100, which Erdd_Ueberlagerung recognises.
    if (RundeDezimal(zb - zt, 5) == 0.0) return r.w[wo] == r.w[wu] ? r.w[wo] : (r.w[wu] > r.w[wo] ? 1e100 : -1e100);
    return r.w[wo] + (r.w[wu] - r.w[wo]) * (z - zt) / (zb - zt);
}

}  // namespace

// Combines two figures with different layer boundaries: all their depths are merged, and within
// each interval the values are added. Horizontal pressures of p count negative, vertical ones with
// their own sign. Where no figure reaches, a record of zeros results.
void _Erdd_ResAktivPassiv(int nA, const ERDDR_ORDINATE* a, int nP, const ERDDR_ORDINATE* p,
                          std::vector<ERDDR_ORDINATE>* erg, int horizontal) {
    erg->clear();
    std::vector<double> tiefen;
    auto sammle = [&](int n, const ERDDR_ORDINATE* o) {
        for (int i = 0; i < n && o; ++i) {
            if (RundeDezimal(o[i].w[ERDD_Z_UNTEN] - o[i].w[ERDD_Z_OBEN], 5) == 0.0) continue;
            tiefen.push_back(o[i].w[ERDD_Z_OBEN]);
            tiefen.push_back(o[i].w[ERDD_Z_UNTEN]);
        }
    };
    sammle(nA, a);
    sammle(nP, p);
    std::sort(tiefen.begin(), tiefen.end());
    std::vector<double> z;
    // Depths that agree after rounding become one, otherwise layers of no thickness would arise
    // between the two figures.
    for (double t : tiefen)
        if (z.empty() || RundeDezimal(t - z.back(), 5) != 0.0) z.push_back(t);
    const int wo = horizontal ? ERDD_EH_O : ERDD_EV_O, wu = horizontal ? ERDD_EH_U : ERDD_EV_U;
    for (std::size_t k = 0; k + 1 < z.size(); ++k) {
        const double za = z[k], zb = z[k + 1];
        double ea = 0.0, eb = 0.0;
        auto beitrag = [&](int n, const ERDDR_ORDINATE* o, double vz) {
            for (int i = 0; i < n && o; ++i) {
                const double t = o[i].w[ERDD_Z_OBEN], b = o[i].w[ERDD_Z_UNTEN];
                if (RundeDezimal(b - t, 5) == 0.0) continue;
                // Keeps records that really overlap the interval; touching at an end is not
                // enough. As every boundary is in the list, such a record covers the interval
                // completely and Bei does not extrapolate.
                if (!(RundeDezimal(t - zb, 5) < 0.0 && RundeDezimal(b - za, 5) > 0.0)) continue;
                ea += vz * Bei(o[i], wo, wu, za);
                eb += vz * Bei(o[i], wo, wu, zb);
            }
        };
        beitrag(nA, a, 1.0);
        beitrag(nP, p, horizontal ? -1.0 : 1.0);
        auto satz = [&](double z1, double z2, double e1, double e2) {
            ERDDR_ORDINATE r;
            Erdd_Init_Ordinaten(1, &r);
            r.w[ERDD_Z_OBEN] = z1;
            r.w[ERDD_Z_UNTEN] = z2;
            r.w[wo] = e1;
            r.w[wu] = e2;
            if (horizontal) r.w[ERDD_ZRES] = Resultierendentiefe(z1, z2, e1, e2);
            erg->push_back(r);
        };
        // Splits at the zero crossing so that every resulting record has one sign and a sensible
        // point of action. From 6 to −3 over 3 m the cut lies 3·6/9 = 2 m below the top.
        if ((ea < 0.0) != (eb < 0.0) && ea != eb && ea != 0.0 && eb != 0.0) {
            const double z0 = za + (zb - za) * ea / (ea - eb);
            satz(za, z0, ea, 0.0);
            satz(z0, zb, 0.0, eb);
        } else {
            satz(za, zb, ea, eb);
        }
    }
}

// Horizontal resultant of the two figures, a minus p. Returns the number of records, which can
// exceed the number of intervals because of the splits.
int Erdd_ResAktiv(int nA, const ERDDR_ORDINATE* a, int nP, const ERDDR_ORDINATE* p, std::vector<ERDDR_ORDINATE>* e) {
    _Erdd_ResAktivPassiv(nA, a, nP, p, e, 1);
    return static_cast<int>(e->size());
}

// Works on the vertical words and adds both figures; ERDD_ZRES is not calculated for it.
int Erdd_ResPassiv(int nA, const ERDDR_ORDINATE* a, int nP, const ERDDR_ORDINATE* p, std::vector<ERDDR_ORDINATE>* e) {
    _Erdd_ResAktivPassiv(nA, a, nP, p, e, 0);
    return static_cast<int>(e->size());
}

// Cuts feld to its first n records, or fills it up with default ones, and appends m more. dazu
// must not point into feld, whose storage may move while it grows. Returns the new length.
int Erdd_ResAdd(int m, const ERDDR_ORDINATE* dazu, int n, std::vector<ERDDR_ORDINATE>* feld) {
    feld->resize(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < m && dazu; ++i) feld->push_back(dazu[i]);
    return static_cast<int>(feld->size());
}

// Pressure directly above and below a depth, which differ at a layer boundary. It expects the
// records in order from top to bottom. At the lower end of the figure, or outside it, the side
// without a record stays 0.
void Erdd_EhInTiefe(int n, const ERDDR_ORDINATE* o, double z, double* eOben, double* eUnten) {
    *eOben = *eUnten = 0.0;
    for (int i = 0; i < n && o; ++i) {
        const double t = o[i].w[ERDD_Z_OBEN], b = o[i].w[ERDD_Z_UNTEN];
        if (RundeDezimal(b - z, 3) == 0.0) {
            *eOben = o[i].w[ERDD_EH_U];
            // Goes on searching, because the record that begins at this depth follows and supplies
            // the lower value.
            continue;
        }
        if (RundeDezimal(t - z, 3) == 0.0) {
            *eUnten = o[i].w[ERDD_EH_O];
            return;
        }
        if (t < z && z < b) {
            *eOben = *eUnten = Bei(o[i], ERDD_EH_O, ERDD_EH_U, z);
            return;
        }
    }
}

// Water pressure from two water levels z1 and z2 with the unit weights w1 and w2, positive from
// side 1. It is cut at the layer boundaries, so that its records can be combined with those of the
// soil.
int Erdd_Ewh(const ERDDR_PROFIL* profil, const double bereich[2], double z1, double z2, double w1, double w2,
             std::vector<ERDDR_ORDINATE>* ord) {
    ord->clear();
    const double l = std::min(z1, z2), m = std::max(z1, z2);
    // Between the two levels just one side has water, and that side decides the sign.
    const double g = z1 <= z2 ? w1 : -w2;
    // Zero down to the upper level, then rising, then changing with the difference of the weights.
    // With levels 1 and 3 and 10 on both sides, the pressure is 20 at depth 3 and stays 20 below.
    auto druck = [&](double z) {
        if (z <= l) return 0.0;
        if (z <= m) return g * (z - l);
        return g * (m - l) + (w1 - w2) * (z - m);
    };
    auto satz = [&](double a, double b) {
        ERDDR_ORDINATE r;
        Erdd_Init_Ordinaten(1, &r);
        r.w[ERDD_Z_OBEN] = a;
        r.w[ERDD_Z_UNTEN] = b;
        r.w[ERDD_EHW_O] = druck(a);
        r.w[ERDD_EHW_U] = druck(b);
        r.w[ERDD_ZRES] = Resultierendentiefe(a, b, r.w[ERDD_EHW_O], r.w[ERDD_EHW_U]);
        ord->push_back(r);
    };
    double z = profil->zOK;
    for (int i = 0; i < profil->nSchichten && i < static_cast<int>(profil->Schichten.size()); ++i) {
        const double oben = std::max({z, bereich[0], l});
        z += profil->Schichten[static_cast<std::size_t>(i)].dicke;
        const double unten = std::min(z, bereich[1]);
        if (unten <= oben) continue;
        // The line bends at the lower level, and a record can hold just a straight piece.
        if (m > oben && m < unten) {
            satz(oben, m);
            satz(m, unten);
        } else {
            satz(oben, unten);
        }
    }
    return static_cast<int>(ord->size());
}

// ---- Terrain sections and influence lines --------------------------------------------------------

void Erdd_GelaendePunkt(int k, double* x, double* z) {
    // Foot of slope k, measured from the origin of the terrain: the sections before it plus its
    // own level stretch. Heights lower z, so raised ground is negative. A first section with 2 m
    // level, 3 m slope and 1 m height, followed by a level stretch of 4 m, puts the foot of slope
    // 1 at x = 9, z = −1.
    const ERDDR_PROFIL& p = Ar().profil;
    *x = 0.0;
    *z = 0.0;
    for (int i = 0; i < k && i < static_cast<int>(p.Gelaende.size()); ++i) {
        *x += p.Gelaende[static_cast<std::size_t>(i)].laengeEben +
              p.Gelaende[static_cast<std::size_t>(i)].laengeBoeschung;
        *z -= p.Gelaende[static_cast<std::size_t>(i)].hoeheBoeschung;
    }
    if (k >= 0 && k < static_cast<int>(p.Gelaende.size())) *x += p.Gelaende[static_cast<std::size_t>(k)].laengeEben;
}

// Cuts layer i of the working profile at t below its top and keeps the arrays in step. The parts
// inherit all values of the layer. t has to be positive, which the calls in Gelaende ensure.
void Erdd_SchichtTeilen(int i, double t) {
    ERDDR_PROFIL& p = Ar().profil;
    if (i < 0 || i >= p.nSchichten || i >= static_cast<int>(p.Schichten.size())) return;
    ERDDR_SCHICHT& s = p.Schichten[static_cast<std::size_t>(i)];
    // A cut at or beyond the layer's bottom does nothing, so no part without thickness arises. The
    // caller then finds the layer unchanged.
    if (!(RundeDezimal(t - s.dicke, 3) < 0.0)) return;
    ERDDR_SCHICHT unten = s;
    unten.dicke = s.dicke - t;
    // Done before the insertion, which may move the layers and make the reference s invalid.
    s.dicke = t;
    p.Schichten.insert(p.Schichten.begin() + i + 1, unten);
    ++p.nSchichten;
    const auto i1 = static_cast<std::size_t>(i);
    auto nachziehen = [i1](auto& feld) {
        // Arrays that are not filled yet are passed over. A new member of Felder has to be added
        // to the list below, or it falls out of step with the layers at the first split.
        if (feld.size() > i1) feld.insert(feld.begin() + static_cast<std::ptrdiff_t>(i1) + 1, feld[i1]);
    };
    Felder& f = Ar().felder;
    nachziehen(f.wichte);
    nachziehen(f.ccal);
    nachziehen(f.Kch);
    nachziehen(f.cK);
    nachziehen(f.beta);
    nachziehen(f.faktor);
    nachziehen(f.auflast);
    nachziehen(f.abschnitt);
}

namespace {

// The smaller of count and array length, so that indices below it are valid for Sch, which does
// not check.
int nSch() {
    const ERDDR_PROFIL& p = Ar().profil;
    return std::min(p.nSchichten, static_cast<int>(p.Schichten.size()));
}

const ERDDR_SCHICHT& Sch(int i) { return Ar().profil.Schichten[static_cast<std::size_t>(i)]; }

// The line from (x, z) in the soil, starting in layer j whose top lies at depth zj with the wall
// at xw; the angle of each layer from winkel(layer).
template <class Winkel>
double LinieImBoden(int j, double x, double z, double zj, double xw, Winkel winkel) {
    // Follows the line towards the wall layer by layer, with a new angle in each, until it has
    // passed the wall at a layer's bottom. From x = 2 at a vertical wall and with 45° it arrives 2
    // m deeper.
    for (int i = j; i < nSch(); ++i) {
        const ERDDR_SCHICHT& s = Sch(i);
        const double zu = zj + s.dicke;
        const double w = winkel(s);
        // A line without inclination would not come down to the wall; dividing by its tangent must
        // be avoided as well.
        if (!(tn(w) > 0.0)) return ERDD_KEINE_TIEFE;
        const double xu = x - (zu - z) / tn(w);
        // The wall's face moves with the inclination of each layer, so line and wall are continued
        // side by side.
        const double xwu = xw - tn(s.alpha) * s.dicke;
        if (RundeDezimal(xwu - xu, 5) >= 0.0) {
            double xs = 0.0, zs = 0.0;
            // The crossing lies within this layer, as the line was still in front of the wall at
            // the layer's top.
            if (SchnittpunktGeraden(x, z, xu, zu, xw, zj, xwu, zu, &xs, &zs) != 0) return ERDD_KEINE_TIEFE;
            return zs;
        }
        x = xu;
        z = zu;
        zj = zu;
        xw = xwu;
    }
    return ERDD_KEINE_TIEFE;
}

template <class TerrainWinkel, class BodenWinkel>
double LinieVonPunkt(int k, double x, double z, TerrainWinkel tw, BodenWinkel bw, int aktiv, double* faktor) {
    const ERDDR_PROFIL& p = Ar().profil;
    if (faktor) *faktor = 0.0;
    if (nSch() == 0) return ERDD_KEINE_TIEFE;
    // Position of the wall's face at the top of the profile, shifted by the inclination of the
    // part above it.
    const double x0 = -p.zOK * tn(p.alphaOK);
    double d = 0.0;
    // A negative k means that the starting point is given by x and z alone, and its place in the
    // terrain has to be found: on the top of the profile, inside the soil or on raised ground.
    if (k < 0) {
        if (z >= p.zOK) {
            if (!(RundeDezimal(z - p.zOK, 3) > 0.0)) return LinieImBoden(0, x, p.zOK, p.zOK, x0, bw);
            double zj = p.zOK, xw = x0;
            for (int j = 0; j < nSch(); ++j) {
                // Finds the layer that contains the point, with the wall position carried along to
                // its top.
                if (RundeDezimal(zj + Sch(j).dicke - z, 3) >= 0.0) return LinieImBoden(j, x, z, zj, xw, bw);
                xw -= tn(Sch(j).alpha) * Sch(j).dicke;
                zj += Sch(j).dicke;
            }
            return ERDD_KEINE_TIEFE;
        }
        const int nG = static_cast<int>(p.Gelaende.size());
        for (int i = 0; i < nG && k < 0; ++i) {
            double xf, zf;
            Erdd_GelaendePunkt(i, &xf, &zf);
            const double oben = zf - p.Gelaende[static_cast<std::size_t>(i)].hoeheBoeschung;
            // The slope whose height range contains the point. d is the part of the slope above
            // it, which the line does not have to cross.
            if (z <= zf && z >= oben) {
                k = i + 1;
                d = z - oben;
            }
        }
        if (k < 0) return ERDD_KEINE_TIEFE;
    }
    // Goes down the slopes from the starting point to the level of the wall's top, each with its
    // own angle.
    for (int i = k - 1; i >= 0; --i) {
        const ERDDR_GELAENDE& g = p.Gelaende[static_cast<std::size_t>(i)];
        double drop = g.hoeheBoeschung - (i == k - 1 ? d : 0.0);
        const double w = tw(i);
        double xf, zf;
        Erdd_GelaendePunkt(i, &xf, &zf);
        const double xNeu = (tn(w) > 0.0) ? x - drop / tn(w) : x;
        // The line does not move closer than the foot of the slope: a flatter line would leave the
        // soil there and continues from the foot.
        x = std::max(xNeu, xf);
        // Reported for the first slope alone, and when it is steeper than its influence angle and
        // the line has left it. The factor relates the coefficient for level ground to the
        // increase caused by a slope at that angle.
        if (faktor && i == 0 && xNeu < xf && g.laengeBoeschung > 0.0 &&
            std::atan(g.hoeheBoeschung / g.laengeBoeschung) / kGrad > g.phiEinfluss) {
            const double f = aktiv ? Sch(0).faktorDeltaAktiv : Sch(0).faktorDeltaPassiv;
            const double phi0 = g.phiEinfluss;
            const double K1 = Erdd_KghEben(aktiv, Sch(0).alpha, 0.0, f * phi0, phi0);
            const double K2 = Erdd_KghEben(aktiv, Sch(0).alpha, phi0, f * phi0, phi0);
            *faktor = (K2 - K1) != 0.0 ? K1 / (K2 - K1) : 0.0;
        }
    }
    return LinieImBoden(0, x, p.zOK, p.zOK, x0, bw);
}

}  // namespace

// Depth at which a line at the friction angle, starting from a point of the terrain, meets the
// wall; Erdd_Elh takes it as the beginning of a load's effect. ERDD_KEINE_TIEFE means that it does
// not arrive. The working profile must hold the prepared layers.
double Erdd_PhiLinieTiefe(int aktiv, int k, double* faktor, double x, double z) {
    const ERDDR_PROFIL& p = Ar().profil;
    return LinieVonPunkt(
        k, x, z, [&](int i) { return p.Gelaende[static_cast<std::size_t>(i)].phiEinfluss; },
        [](const ERDDR_SCHICHT& s) { return s.phi; }, aktiv, faktor);
}

// The wall inclination and wall friction of a terrain section's line are those of the first layer,
// which the wall's top meets; there may be more sections than layers.
double Erdd_GleitlinieTiefe(int aktiv, int k, double x, double z) {
    const ERDDR_PROFIL& p = Ar().profil;
    // The simplified form leaves wall inclination and wall friction out of the angle, for the
    // terrain and for the layers alike.
    const bool einfach = p.gleitwinkelVereinfacht != 0;
    return LinieVonPunkt(
        k, x, z,
        [&](int i) {
            const double ph = p.Gelaende[static_cast<std::size_t>(i)].phiEinfluss;
            return einfach ? Erdd_Gleitwinkel(aktiv, 0, 0, 0, ph)
                           : Erdd_Gleitwinkel(aktiv, Sch(0).alpha, 0, Sch(0).delta, ph);
        },
        [&](const ERDDR_SCHICHT& s) {
            return einfach ? Erdd_Gleitwinkel(aktiv, 0, 0, 0, s.phi)
                           : Erdd_Gleitwinkel(aktiv, s.alpha, 0, s.delta, s.phi);
        },
        aktiv, nullptr);
}

// Depth at which the line of slope k, continued towards the wall, reaches it; 1000 says that it
// does not, and Gelaende then skips the slope. Just the stretch of the wall along the first layer
// is considered.
double Erdd_GelaendeEinflussTiefe(int k, double beta) {
    const ERDDR_PROFIL& p = Ar().profil;
    if (nSch() == 0 || k < 0 || k >= static_cast<int>(p.Gelaende.size())) return 1000.0;
    double x, z;
    Erdd_GelaendePunkt(k, &x, &z);
    const double x0 = -p.zOK * tn(p.alphaOK);
    const double zu1 = p.zOK + Sch(0).dicke, xu1 = x0 - tn(Sch(0).alpha) * Sch(0).dicke;
    double xs = 0.0, zs = 0.0;
    if (beta < 0.0) {
        // For falling terrain the two lines are taken as endless, so just parallel ones have no
        // crossing.
        if (SchnittpunktGeraden(x, z, x + 1.0, z + tn(beta), x0, p.zOK, xu1, zu1, &xs, &zs) != 0) return 1000.0;
        return zs;
    }
    double niveau = z, summe = 0.0;
    for (int i = k - 1; i >= 0; --i) {
        summe += p.Gelaende[static_cast<std::size_t>(i)].hoeheBoeschung;
        const double ziel = z + summe;
        // Steps down where the ground lies lower than the level reached so far; a section that
        // does not bring the line lower adds no way.
        if (ziel > niveau) {
            // The line cannot run steeper than the influence angle of the section it crosses.
            const double w = std::min(beta, p.Gelaende[static_cast<std::size_t>(i)].phiEinfluss);
            if (tn(w) > 0.0) x -= (ziel - niveau) / tn(w);
            niveau = ziel;
        }
    }
    const double w = std::min(beta, Sch(0).phi);
    const double drop = std::max(zu1 - niveau, 0.0);
    const double xe = tn(w) > 0.0 ? x - drop / tn(w) : x;
    // Here the crossing has to lie on both stretches and above the wall's foot, otherwise the
    // slope has no effect on the wall.
    if (SchnittpunktStrecken(x, niveau, xe, niveau + drop, x0, p.zOK, xu1, zu1, &xs, &zs) == 1 && zs < Ar().wand.zUnten)
        return zs;
    return 1000.0;
}

// Compares three pressure lines for every layer: the terrain in front of slope k (1), the slope
// itself (2) and the raised ground behind it (3). It supplies the crossings of 2 with 1 and of 2
// with 3, from which Gelaende takes the zone of the slope.
void Erdd_GelaendeAbschnitt(int aktiv, int k, double* sigmaS, double beta, double zS, std::vector<double>* s,
                            std::vector<double>* zKnick1, std::vector<double>* zKnick2) {
    const ERDDR_PROFIL& p = Ar().profil;
    const Felder& f = Ar().felder;
    const int n = nSch();
    s->assign(static_cast<std::size_t>(std::max(n, 0)), 1.0);
    zKnick1->assign(s->size(), 0.0);
    zKnick2->assign(s->size(), 0.0);
    *sigmaS = 0.0;
    if (n == 0) return;
    // Uses the weights chosen for the groundwater; if the arrays do not reach that far, the
    // layer's γ stands in.
    auto wichte = [&](int i) {
        const auto u = static_cast<std::size_t>(i);
        return u < f.wichte.size() ? f.wichte[u] : Sch(i).gamma;
    };
    auto cK = [&](int i) {
        const auto u = static_cast<std::size_t>(i);
        return u < f.cK.size() ? f.cK[u] : 0.0;
    };
    double q = 0.0, Q = 0.0;
    for (int i = 0; i <= k && i < static_cast<int>(p.Gelaende.size()); ++i) {
        const ERDDR_GELAENDE& g = p.Gelaende[static_cast<std::size_t>(i)];
        // q is the raised soil in front of slope k, Q the same including the slope's own height.
        if (i < k) q += g.gammaAuflast * g.hoeheBoeschung;
        Q += g.gammaAuflast * g.hoeheBoeschung;
    }
    double sS = 0.0;
    if (beta >= 0.0) {
        double z = p.zOK;
        for (int i = 0; i < n && z < zS; ++i) {
            sS -= wichte(i) * (std::min(z + Sch(i).dicke, zS) - z);
            z += Sch(i).dicke;
        }
    } else {
        sS = -zS * wichte(0);
    }
    *sigmaS = sS;
    const double sc = aktiv ? 1.0 : -1.0;
    double z = p.zOK, sigma = 0.0;
    for (int i = 0; i < n; ++i) {
        const ERDDR_SCHICHT& l = Sch(i);
        // For falling terrain the last layer is lengthened far down, so a crossing below the
        // profile can still be found.
        const double dicke = (beta < 0.0 && i == n - 1) ? 1000.0 : l.dicke;
        const double zt = z, zb = z + dicke, st = sigma, sb = sigma + dicke * wichte(i);
        z = zb;
        sigma = sb;
        const double bL = beta >= 0.0 ? std::min(beta, l.phi) : -std::min(l.phi, -beta);
        double K = Erdd_Kgh(aktiv, p.mobilisierung, l.alpha, 0.0, l.delta, l.phi, p.phiGrenz, p.verfahrenKpgh, nullptr,
                            nullptr);
        double Kb = Erdd_Kgh(aktiv, p.mobilisierung, l.alpha, bL, l.delta, l.phi, p.phiGrenz, p.verfahrenKpgh, nullptr,
                             nullptr);
        if (l.Kgh >= 0.0) {
            const double K0 = aktiv ? std::max(l.K0gh, l.Kgh) : l.K0gh;
            const double m = p.mobilisierung;
            double Kg = l.Kgh;
            if (!(m > 0.0))
                Kg = K0;
            else if (RundeDezimal(m - 1.0, 3) < 0.0)
                Kg = K0 + m * (l.Kgh - K0);
            // Only the level coefficient is prescribed. The increase due to the slope is taken
            // over from the calculation: 0.30 and 0.40 calculated with 0.25 prescribed give 0.35.
            Kb = Kg + (Kb - K);
            K = Kg;
        }
        // The slope angle in Kb ends at φ; what lies beyond is made up by the ratio of the
        // tangents. β = 35° with φ = 30° gives 0.700/0.577 = 1.21. Within φ the factor is 1.
        double si = 1.0;
        if (beta >= 0.0)
            si = tn(l.phi) > 0.0 ? std::max(1.0, tn(beta) / tn(l.phi)) : 1.0;
        else
            si = tn(-beta) > 0.0 ? std::max(1.0, tn(l.phi) / tn(-beta)) : 1.0;
        (*s)[static_cast<std::size_t>(i)] = si;
        const double c = sc * cK(i);
        // Cohesion enters all three lines equally. It matters for the depth of a crossing, since
        // the slope factor si applies to the stress part alone.
        const double e1t = K * (q + st) - c, e1b = K * (q + sb) - c;
        const double e3t = K * (Q + st) - c, e3b = K * (Q + sb) - c;
        const double e2t = si * Kb * (sS + st) - c, e2b = si * Kb * (sS + sb) - c;
        double xs = 0.0, ys = 0.0;
        (*zKnick1)[static_cast<std::size_t>(i)] =
            SchnittpunktGeraden(e2t, zt, e2b, zb, e1t, zt, e1b, zb, &xs, &ys) == 0 ? ys : 0.0;
        (*zKnick2)[static_cast<std::size_t>(i)] =
            SchnittpunktGeraden(e2t, zt, e2b, zb, e3t, zt, e3b, zb, &xs, &ys) == 0 ? ys : 0.0;
    }
}

// Appends one record for every layer that the stretch from z1 to z2 touches, with the load running
// straight from p1 to p2. It does not clear ord, so that Erdd_Elh can call it for one stretch
// after another. The working profile must hold the prepared layers.
int Erdd_LastOrdinaten(int aktiv, int verfahren, int art, double z1, double z2, double p1, double p2, double beta,
                       int lastTyp, int ausgebreitet, double m, double o, std::vector<ERDDR_ORDINATE>* ord) {
    const ERDDR_PROFIL& p = Ar().profil;
    const ERDDR_WAND& w = Ar().wand;
    const bool verteilt = lastTyp >= 2 && ausgebreitet;
    if (verteilt && o != 0.0) {
        p1 *= 2.0 * m / o;
        p2 *= 2.0 * m / o;
    }
    int regel = verfahren;
    // Procedure 0 leaves the choice to the load: rule 3 for a spread load or kind 5, else rule 1.
    if (regel == 0) regel = (verteilt || art == 5) ? 3 : 1;
    const double sgn = aktiv ? 1.0 : -1.0;
    // The same rule of mobilisation as in Erdd_Kgh, needed again because prescribed and line-load
    // coefficients do not pass through that function.
    auto mob = [&](double K, double K0) {
        const double mo = p.mobilisierung;
        if (!(RundeDezimal(mo, 3) > 0.0)) return K0;
        if (RundeDezimal(mo - 1.0, 3) < 0.0) return K0 + mo * (K - K0);
        return K;
    };
    auto intensitaet = [&](double z) {
        if (RundeDezimal(z2 - z1, 5) == 0.0) return p1 == p2 ? p1 : (p2 > p1 ? 1e100 : -1e100);
        return p1 + (p2 - p1) * (z - z1) / (z2 - z1);
    };
    double z = p.zOK;
    for (int i = 0; i < nSch(); ++i) {
        if (RundeDezimal(z - w.zUnten, 5) >= 0.0) break;
        const ERDDR_SCHICHT& s = Sch(i);
        const double zo = z, zu = z + s.dicke;
        z = zu;
        // The part of the stretch inside this layer; layers that have no share are skipped.
        const double a = std::max(zo, z1), b = std::min(zu, z2);
        if (!(RundeDezimal(b - a, 5) > 0.0)) continue;
        const double bL = std::min(s.phi, beta);
        double K, Kstern, Kv = 0.0, K0v = 0.0;
        if (s.Kgh >= 0.0) {
            double K0s = s.K0gh;
            if (aktiv) K0s = std::max(K0s, s.Kgh);
            K = mob(s.Kgh, K0s);
            const double k0 = Erdd_Kgh(aktiv, p.mobilisierung, s.alpha, bL, 0.0, s.phi, p.phiGrenz, p.verfahrenKpgh,
                                       nullptr, nullptr);
            const double kd = Erdd_Kgh(aktiv, p.mobilisierung, s.alpha, bL, s.delta, s.phi, p.phiGrenz, p.verfahrenKpgh,
                                       nullptr, nullptr);
            // Kstern is the coefficient without wall friction, used along breite2. From a
            // prescribed value it is derived in the ratio of the calculated ones, as in Erdd_Egh.
            Kstern = kd != 0.0 ? K * k0 / kd : K;
            Kv = s.Kgh;
            K0v = K0s;
        } else if (regel == 1) {
            K = Erdd_Kgh(aktiv, p.mobilisierung, s.alpha, bL, s.delta, s.phi, p.phiGrenz, p.verfahrenKpgh, &Kv, &K0v);
            Kstern = Erdd_Kgh(aktiv, p.mobilisierung, s.alpha, bL, 0.0, s.phi, p.phiGrenz, p.verfahrenKpgh, nullptr,
                              nullptr);
        } else {
            // Rules 2 and 3 convert from soil weight to surface load with the same factor as
            // Erdd_Kaph.
            const double f = cs(bL) * cs(s.alpha) / cs(s.alpha - bL);
            const double Ka = Erdd_KghEben(1, s.alpha, bL, std::fabs(s.delta), s.phi) * f;
            double K0 = Erdd_K0gh(s.alpha, bL, std::fabs(s.delta), s.phi) * f;
            if (aktiv) K0 = std::max(K0, Ka);
            Kv = Ka;
            K0v = K0;
            if (regel == 2) {
                K = mob(Ka, K0);
                Kstern = Erdd_KghEben(1, s.alpha, bL, 0.0, s.phi) * f;
            } else {
                const double KL = Erdd_KLinienlast(p.gleitwinkelVereinfacht, s.alpha, bL, s.delta, s.phi);
                // The line-load coefficient is raised or lowered in the proportion in which
                // mobilisation changes the active one. With Ka = 0 there is no such proportion.
                K = Ka != 0.0 ? KL * mob(Ka, K0) / Ka : 0.0;
                Kstern = Erdd_KLinienlast(p.gleitwinkelVereinfacht, s.alpha, bL, 0.0, s.phi);
            }
        }
        ERDDR_ORDINATE r;
        Erdd_Init_Ordinaten(1, &r);
        r.w[ERDD_Z_OBEN] = a;
        r.w[ERDD_Z_UNTEN] = b;
        const double pa = intensitaet(a), pb = intensitaet(b);
        r.w[2] = pa;
        r.w[3] = pb;
        const double f5 = (art == 5 && o > 0.001) ? m / o : 1.0;
        r.w[4] = pa * f5;
        r.w[5] = pb * f5;
        r.w[ERDD_ALPHA] = s.alpha;
        r.w[13] = K;
        r.w[14] = Kv;
        r.w[15] = K0v;
        if (w.breite > 0.0) r.w[30] = 1.826 * K * std::sqrt(w.breite / (w.zUnten - p.zOK)) * (0.3 + 0.6 * tn(s.phi));
        double bGo = 1.0, bGu = 1.0, bC = 1.0;
        if (w.breite > 0.0) {
            // Loads have no cohesion part, so the second width is received and not used.
            Erdd_ErsatzbreitenRaeumlich(aktiv, &bGo, &bC, a - p.zOK, s.phi);
            Erdd_ErsatzbreitenRaeumlich(aktiv, &bGu, &bC, b - p.zOK, s.phi);
        }
        r.w[26] = bGo;
        r.w[27] = bGu;
        const double tv = tn(sgn * std::fabs(s.delta) - s.alpha);
        double eo = K * pa * bGo, eu = K * pb * bGu, vo = eo * tv, vu = eu * tv;
        if (w.breite > 0.0 && w.breite2 > 0.0) {
            // Compares the spatial value with the plane one over both widths. As in Erdd_Egh the
            // active side takes the larger, the passive side the smaller, and the width in the
            // record goes back to 1 where the plane one wins.
            auto alt = [&](double pp, double* e, double* v, int wort) {
                const double ea = K * pp * w.breite + Kstern * pp * w.breite2;
                if (aktiv ? ea > *e : ea < *e) {
                    *e = ea;
                    r.w[wort] = 1.0;
                    *v = K * pp * w.breite * tv + Kstern * pp * w.breite2 * tn(-s.alpha);
                }
            };
            alt(pa, &eo, &vo, 26);
            alt(pb, &eu, &vu, 27);
            if (p.schalterVerteilung) {
                const double t = w.breite + w.breite2;
                eo /= t;
                eu /= t;
                vo /= t;
                vu /= t;
            }
        }
        r.w[ERDD_EH_O] = eo;
        r.w[ERDD_EH_U] = eu;
        r.w[ERDD_EV_O] = vo;
        r.w[ERDD_EV_U] = vu;
        r.w[ERDD_ZRES] = Resultierendentiefe(a, b, eo, eu);
        ord->push_back(r);
    }
    return static_cast<int>(ord->size());
}

// A load strip from xa to xb is the load from xa outwards minus the load from xb outwards.  Each
// of these presses on the wall from the depth of its friction-angle line, growing linearly to its
// full intensity at the depth of its sliding line.
int Erdd_Elh(int aktiv, int last, const ERDDR_PROFIL* profil, const ERDDR_WAND* wand,
             std::vector<ERDDR_ORDINATE>* ord) {
    // Result of one load of the profile: the strip is resolved into two ramps, the depths where
    // they bend become the limits of the stretches, and Erdd_LastOrdinaten turns each stretch into
    // records. An index outside the loads gives none.
    ord->clear();
    if (last < 0 || last >= profil->nLasten || last >= static_cast<int>(profil->Lasten.size())) return 0;
    const ERDDR_LAST l = profil->Lasten[static_cast<std::size_t>(last)];
    std::vector<ERDDR_SCHICHT> s;
    std::vector<double> gam;
    Vorbereiten(aktiv, profil, wand, &s, &gam);
    Gelaende(aktiv, std::move(s), std::move(gam));
    ERDDR_PROFIL& p = Ar().profil;
    const ERDDR_WAND& w = Ar().wand;
    // Every exit after the preparation goes through here, so that the working layers do not remain
    // behind.
    auto ende = [&]() {
        p.Schichten.clear();
        p.nSchichten = 0;
        Ar().felder = Felder{};
        return static_cast<int>(ord->size());
    };
    if (p.nSchichten == 0) return ende();

    // A negative xB stands for a load without an outer end; the second ramp then stays out of
    // play.
    const bool mitEnde = l.xB >= 0.0;
    const double xa = l.xA >= 0.0 ? l.xA : 0.0;
    const double z0 = l.w[0];
    double q = l.w[3];
    // A load limited in length as well is spread on its way to the wall, at an angle held between
    // 30° and 45°. With b = 2, xB = 3 and 45° the intensity falls to 2/(2 + 6) = a quarter.
    if (l.xA >= 0.0 && l.xB >= 0.0 && l.b >= 0.0) {
        const double theta = std::clamp(l.winkel, 30.0, 45.0);
        const double n = l.b + 2.0 * l.xB * tn(theta);
        if (n > 0.0) q = q * l.b / n;
    }
    if (mitEnde && RundeDezimal(l.xB - xa, 5) <= 0.0) return ende();

    // Start and full-effect depths of the load from x outwards.
    struct Rampe {
        double von, bis;
    };
    auto rampe = [&](double x) {
        double f = 0.0;
        Rampe r{Erdd_PhiLinieTiefe(aktiv, -1, &f, x, z0), Erdd_GleitlinieTiefe(aktiv, -1, x, z0)};
        // Full effect cannot come before the beginning. If both depths coincide, anteil jumps from
        // 0 to 1 without ever dividing by zero.
        if (r.bis < r.von) r.bis = r.von;
        return r;
    };
    auto anteil = [](const Rampe& r, double z) {
        // The missing line is tested first, as its marker depth must not be used for an
        // interpolation.
        if (r.von >= ERDD_KEINE_TIEFE || z <= r.von) return 0.0;
        if (z >= r.bis) return 1.0;
        return (z - r.von) / (r.bis - r.von);
    };
    const Rampe ra = rampe(xa);
    const Rampe rb = mitEnde ? rampe(l.xB) : Rampe{ERDD_KEINE_TIEFE, ERDD_KEINE_TIEFE};
    // With ramps from 1 to 3 and from 4 to 6 and q = 10 the wall gets 5 at depth 2, the full 10 at
    // 3.5, again 5 at 5 and nothing below 6.
    auto last_p = [&](double z) { return q * (anteil(ra, z) - anteil(rb, z)); };

    const double zo = std::max(p.zOK, w.zOben), zu = w.zUnten;
    std::vector<double> tiefen{zo, zu};
    // The bends become limits of the stretches, so the intensity is straight within each and its
    // two end values describe it completely.
    for (double t : {ra.von, ra.bis, rb.von, rb.bis})
        if (t > zo && t < zu) tiefen.push_back(t);
    std::sort(tiefen.begin(), tiefen.end());
    for (std::size_t j = 0; j + 1 < tiefen.size(); ++j) {
        const double z1 = tiefen[j], z2 = tiefen[j + 1];
        if (RundeDezimal(z2 - z1, 5) <= 0.0) continue;
        const double p1 = last_p(z1), p2 = last_p(z2);
        if (RundeDezimal(p1, 5) == 0.0 && RundeDezimal(p2, 5) == 0.0) continue;
        Erdd_LastOrdinaten(aktiv, l.i[2], l.art, z1, z2, p1, p2, 0.0, l.i[0], l.i[1], l.v[0], l.v[1], ord);
    }
    for (ERDDR_ORDINATE& o : *ord) {
        o.w[ERDD_ZRES] = Resultierendentiefe(o.w[ERDD_Z_OBEN], o.w[ERDD_Z_UNTEN], o.w[ERDD_EH_O], o.w[ERDD_EH_U]);
    }
    return ende();
}

// Adds up any number of figures over a common set of depths, in the manner of _Erdd_ResAktivPassiv
// but without signs and without splits at a zero crossing. Stresses, both pressure components and
// the water pressure are summed word by word. A figure may be null; its count is then ignored.
int Erdd_Ueberlagerung(int flag, const ERDDR_PROFIL* profil, const void*, int k, const ERDDR_ORDINATE* const* fig,
                       int* anz, std::vector<ERDDR_ORDINATE>* erg) {
    erg->clear();
    std::vector<double> tiefen;
    for (int f = 0; f < k; ++f)
        for (int i = 0; i < anz[f] && fig[f]; ++i) {
            tiefen.push_back(fig[f][i].w[ERDD_Z_OBEN]);
            tiefen.push_back(fig[f][i].w[ERDD_Z_UNTEN]);
        }
    std::sort(tiefen.begin(), tiefen.end());
    std::vector<double> z;
    for (double t : tiefen)
        if (z.empty() || RundeDezimal(t - z.back(), 5) != 0.0) z.push_back(t);
    const int paare[4][2] = {{ERDD_SIGMA_O, ERDD_SIGMA_U},
                             {ERDD_SIGMACAL_O, ERDD_SIGMACAL_U},
                             {ERDD_EH_O, ERDD_EH_U},
                             {ERDD_EV_O, ERDD_EV_U}};
    const int wasser[2] = {ERDD_EHW_O, ERDD_EHW_U};
    for (std::size_t j = 0; j + 1 < z.size(); ++j) {
        const double za = z[j], zb = z[j + 1];
        ERDDR_ORDINATE r;
        Erdd_Init_Ordinaten(1, &r);
        r.w[ERDD_Z_OBEN] = za;
        r.w[ERDD_Z_UNTEN] = zb;
        auto addiere = [](double a, double b) {
            // Bei marks a jump without thickness with ±1e100. Such a value is passed on unchanged,
            // as adding to it, or cancelling two of opposite sign, would hide the jump.
            if (std::fabs(a) >= 1e100 || std::fabs(b) >= 1e100) return std::fabs(a) >= 1e100 ? a : b;
            return a + b;
        };
        for (int f = 0; f < k; ++f)
            for (int i = 0; i < anz[f] && fig[f]; ++i) {
                const ERDDR_ORDINATE& o = fig[f][i];
                if (!(RundeDezimal(o.w[ERDD_Z_OBEN] - zb, 5) < 0.0 && RundeDezimal(o.w[ERDD_Z_UNTEN] - za, 5) > 0.0))
                    continue;
                for (const auto& pr : paare) {
                    r.w[pr[0]] = addiere(r.w[pr[0]], Bei(o, pr[0], pr[1], za));
                    r.w[pr[1]] = addiere(r.w[pr[1]], Bei(o, pr[0], pr[1], zb));
                }
                r.w[wasser[0]] = addiere(r.w[wasser[0]], Bei(o, wasser[0], wasser[1], za));
                r.w[wasser[1]] = addiere(r.w[wasser[1]], Bei(o, wasser[0], wasser[1], zb));
            }
        // With flag set, the vertical pressure follows from the summed horizontal one and the wall
        // friction of the layer at the interval's middle, and replaces the sum of the vertical
        // parts.
        if (flag && profil) {
            const double mitte = (za + zb) / 2.0;
            double oben = profil->zOK;
            for (int i = 0; i < profil->nSchichten && i < static_cast<int>(profil->Schichten.size()); ++i) {
                const ERDDR_SCHICHT& s = profil->Schichten[static_cast<std::size_t>(i)];
                // Intervals below the profile use its last layer.
                if (mitte <= oben + s.dicke || i + 1 == profil->nSchichten) {
                    const double t = tn(std::fabs(s.delta) - s.alpha);
                    r.w[ERDD_EV_O] = r.w[ERDD_EH_O] * t;
                    r.w[ERDD_EV_U] = r.w[ERDD_EH_U] * t;
                    break;
                }
                oben += s.dicke;
            }
        }
        // Taken from the horizontal soil pressure; the water pressure has no share in this depth.
        r.w[ERDD_ZRES] = Resultierendentiefe(za, zb, r.w[ERDD_EH_O], r.w[ERDD_EH_U]);
        erg->push_back(r);
    }
    return static_cast<int>(erg->size());
}

// Names Erdd_Reset as the reset of this module. What it clears is the static working state behind
// Ar().
TALP_MODULE_RESET(Boden, "boden/erddruck", Erdd_Reset)
