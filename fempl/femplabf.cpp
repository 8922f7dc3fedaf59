// Result queries of the base plate on the held collective: element centres, contact and pressed
// areas with their forces, equivalent stresses and the steel stress check per element.
#include "fempl/femplabf.h"

#include <algorithm>

#include <cmath>

#include "base/ingo.h"
#include "dialog/imsg.h"
#include "fempl/femplmod.h"
#include "steel/stahlspannung.h"

namespace {

// Evaluates the finite element results of a base plate, of which one collective is held at a time.
// Queries that take a collective number load it and confirm that it is the held one before looping
// over the elements. Queries that take an element number use whatever collective is held, so the
// right one must be loaded first. Pressures come from the unsmoothed values, while the two
// searches for a governing element follow the model's smoothing setting.
bool glaetten_ein() {
    const FemPlModell* m = FemPlAktuellesModell();
    return m && m->Glaetten != 0;
}

// Gives 0 without a model, which FemPlVergleichsspannung catches before it divides by the
// thickness.
double dicke() {
    const FemPlModell* m = FemPlAktuellesModell();
    return m ? m->t : 0.0;
}

// Lets a caller pass null for any output it does not need.
template <typename T>
void setzen(T* ziel, T wert) {
    if (ziel) *ziel = wert;
}

}  // namespace

int FemPlElementMittelpunkt(int element, double* x, double* y) {
    // A negative node count marks a mesh that is not loaded yet, so it is read on demand.
    if (FemPlAktuellesNetz().nKnoten < 0 && FemPlNetzLesen() != 0) return 1;
    const FemPlNetz& n = FemPlAktuellesNetz();
    if (element < 0 || element >= n.nElemente) {
        MsgFehlerM(0, "Elementindex nicht vorhanden");
        return 1;
    }
    double sx = 0, sy = 0;
    for (int c = 0; c < n.knotenProElement; ++c) {
        // The node numbers of all elements lie in one flat array: with four nodes per element,
        // element 2 owns entries 8 to 11.
        const auto k = static_cast<size_t>(n.elementKnoten[static_cast<size_t>(element * n.knotenProElement + c)]);
        sx += n.knotenX[k];
        sy += n.knotenY[k];
    }
    setzen(x, sx / n.knotenProElement);
    setzen(y, sy / n.knotenProElement);
    return 0;
}

namespace {

// The area counts elements above the limit, but the force sums all elements that have values,
// negative ones included. With A = 4 cm², pressures 2, 0.5 and -0.1 and a limit of 1, the area is
// 4 cm² and the force 4 x 2.4 = 9.6 kN.
double flaeche_ueber(int k, double grenze, double* kraft) {
    if (FemPlErgebnisseLesen(k) != 0 || FemPlGehaltenesKollektiv() != k) return -1.0;
    const FemPlNetz& n = FemPlAktuellesNetz();
    const double A = n.dx * n.dy;
    double flaeche = 0.0, summe = 0.0;
    for (int e = 0; e < n.nElemente; ++e) {
        const FemPlElementWerte* r = FemPlGehaltenesElement(e, false);
        if (!r) continue;
        // Rounding the difference to five decimals keeps numerical noise around the limit, such as
        // 0.000004, from counting as pressed area.
        if (RundeDezimal(r->sb - grenze, 5) > 0.0) flaeche += A;
        summe += A * r->sb;
    }
    const FemPlExtrem mx = FemPlExtremwert(k, FemPlWertPressungElement, FemPlExtremMax);
    setzen(kraft, mx.element && mx.element->sb > grenze ? summe : 0.0);
    return flaeche;
}

}  // namespace

double FemPlDruckflaeche(int k, double* kraft) { return flaeche_ueber(k, 0.0, kraft); }

double FemPlGroesstePressung(int k) {
    if (FemPlErgebnisseLesen(k) != 0 || FemPlGehaltenesKollektiv() != k) return -1e100;
    // The start value doubles as the answer when no element has values.
    double groesste = -1e100;
    for (int e = 0; e < FemPlAktuellesNetz().nElemente; ++e)
        if (const FemPlElementWerte* r = FemPlGehaltenesElement(e, false)) groesste = std::max(groesste, r->sb);
    return groesste;
}

double FemPlPressungsflaecheUeber(int k, double grenze, double* kraft) { return flaeche_ueber(k, grenze, kraft); }

double FemPlVergleichsspannung(int element, bool geglaettet) {
    const FemPlElementWerte* r = FemPlGehaltenesElement(element, geglaettet);
    const double t = dicke();
    if (!r || !(t > 0.0)) return 0.0;
    // Inverse of the plastic modulus per unit width: a 2 cm plate gives b = 1, so a moment of 10
    // kNcm/cm yields 10 kN/cm².
    const double b = 4.0 / (t * t);
    const double sx = b * r->mx, sy = b * r->my, txy = b * r->mxy;
    const double txz = r->qx / t, tyz = r->qy / t;
    return std::sqrt(sx * sx + sy * sy - sx * sy + 3.0 * (txy * txy + txz * txz + tyz * tyz));
}

double FemPlElementSpannungsnachweis(int element, int32_t stahlguete, double gammaM, bool geglaettet, double* sigma,
                                     double* tau, double* sigmav, double* ausnutzung) {
    // Set before anything can fail, so an early return leaves every requested output at -1.
    setzen(sigma, -1.0);
    setzen(tau, -1.0);
    setzen(sigmav, -1.0);
    setzen(ausnutzung, -1.0);
    const FemPlElementWerte* r = FemPlGehaltenesElement(element, geglaettet);
    if (!r) return -1.0;
    StahlPlatte platte;
    platte.Art = 0;
    platte.Dicke = dicke();
    platte.Nachweise = 796;
    platte.StahlGuete = stahlguete;
    platte.GammaM = gammaM;
    StahlSchnittgroessen s;
    // Shear goes from kN/cm to kN/m, so 0.5 becomes 50. The moments need no factor, because 1
    // kNcm/cm equals 1 kNm/m.
    s.v1 = r->qx * 100.0;
    s.v2 = r->qy * 100.0;
    s.m1 = r->mx;
    s.m2 = r->my;
    s.m12 = r->mxy;
    StahlSpannungen sp;
    StahlAusnutzung au;
    const int gueltig = Calc_Spannungsausnutzung(&platte, &s, &sp, &au);
    // The stresses do not depend on the grade; the utilisation does.
    setzen(sigma, sp.abs_sigma_max * 0.1);
    setzen(tau, sp.tau_max * 0.1);
    setzen(sigmav, sp.sigmav_max * 0.1);
    // A grade outside the table or a partial factor that gives no strength is no check.
    if (gueltig != 1) return -1.0;
    setzen(ausnutzung, au.Max);
    return au.Max;
}

int FemPlMaxAusnutzungElement(int k, int32_t stahlguete, double gammaM, int* element, double* sigma, double* tau,
                              double* sigmav, double* ausnutzung) {
    setzen(element, -1);
    setzen(sigma, -1.0);
    setzen(tau, -1.0);
    setzen(sigmav, -1.0);
    setzen(ausnutzung, -1.0);
    if (FemPlErgebnisseLesen(k) != 0 || FemPlGehaltenesKollektiv() != k) return 1;
    const bool gl = glaetten_ein();
    // Starting below zero lets an element with zero utilisation win, and the strict comparison
    // further down keeps the lowest index on a tie.
    double best = -1.0;
    const int n = FemPlAktuellesNetz().nElemente;
    for (int e = 0; e < n; ++e) {
        double s, t, v, u;
        const double a = FemPlElementSpannungsnachweis(e, stahlguete, gammaM, gl, &s, &t, &v, &u);
        // One element that cannot be checked ends the whole search, so the outputs count only when
        // the return value is 0.
        if (a < 0.0) {
            MsgFehlerM(0, "Spannungsnachweis der Fußplatte nicht möglich");
            return 1;
        }
        if (a > best) {
            best = a;
            setzen(element, e);
            setzen(sigma, s);
            setzen(tau, t);
            setzen(sigmav, v);
            setzen(ausnutzung, u);
        }
    }
    return 0;
}

FemPlElementWerte FemPlMaxVergleichsspannungElement(int k, double zulaessig, double* sigmav, double* verhaeltnis) {
    FemPlElementWerte ungueltig;
    FemPlElementWerteUngueltig(&ungueltig);
    // This exit leaves sigmav and verhaeltnis unwritten; the invalid record is the sign of
    // failure.
    if (FemPlErgebnisseLesen(k) != 0 || FemPlGehaltenesKollektiv() != k) return ungueltig;
    const bool gl = glaetten_ein();
    double best = -1e100, bestSv = 0.0;
    const FemPlElementWerte* gewinner = nullptr;
    const int n = FemPlAktuellesNetz().nElemente;
    for (int e = 0; e < n; ++e) {
        const double sv = FemPlVergleichsspannung(e, gl);
        // Without a positive admissible stress the largest stress governs.
        const double r = zulaessig > 0.0 ? sv / zulaessig : sv;
        if (r > best) {
            best = r;
            bestSv = sv;
            gewinner = FemPlGehaltenesElement(e, gl);
        }
    }
    setzen(sigmav, gewinner ? bestSv : 0.0);
    // Without an admissible stress, best holds a stress and not a ratio, so it is replaced: any
    // positive stress reports 1e100, none reports 0. With 20 kN/cm² admissible, a stress of 15
    // reports 0.75.
    if (gewinner && !(zulaessig > 0.0)) best = bestSv > 0.0 ? 1e100 : 0.0;
    setzen(verhaeltnis, gewinner ? best : -1e100);
    return gewinner ? *gewinner : ungueltig;
}
