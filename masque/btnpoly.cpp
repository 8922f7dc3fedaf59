// The polygon cross-section with single bars, the registered current section, and the
// evaluations of it with their result record.
#include "masque/btnpoly.h"

#include <cmath>
#include <cstring>

#include "masque/btnbem.h"
#include "masque/btnebene.h"
#include "masque/btngrenz.h"
#include "masque/btnint.h"
#include "masque/btnkontext.h"
#include "masque/btnsgr.h"
#include "masque/btntrag.h"

// Builds a section from a concrete polygon and single bars, keeps one section registered in the
// engine context, and evaluates that section into a flat result record. An evaluation needs a
// registered section; it takes the concrete centroid as reference, moves the loads to the origin
// for the solvers, finds a strain plane by type, and writes the forces back about the centroid.
// Extrema, neutral line and fibre points are then read from that plane, except for type 5, which
// lists resultants and depths instead. If a step reports failure, the whole record is cleared, so
// no partial result reaches the caller.
BTN_Querschnitt* Create_BTN_QuerschnittPolygon(int id, int n, const double* y, const double* z, int nStaebe,
                                               const double* yStab, const double* zStab, const double* flaeche,
                                               const Spannungsdehnungslinie* beton,
                                               const Spannungsdehnungslinie* stahl) {
    // Up to two corners mean a section without a concrete area, and then the corner arrays may be
    // null; the bar arrays are likewise needed only when there are bars.
    if (n > 2 && (!y || !z || !beton)) return nullptr;
    if (nStaebe > 0 && (!yStab || !zStab || !flaeche || !stahl)) return nullptr;
    // Both lines are copied into the section in any case, so an omitted one gets a default even if
    // no group uses it.
    if (!beton) beton = Suche_BTN_Spannungsdehnungslinie("B25");
    if (!stahl) stahl = Suche_BTN_Spannungsdehnungslinie("BSt 500 SA");
    BTN_Querschnitt* q = Create_BTN_QuerschnittEx(id, 0);
    if (!q) return nullptr;
    // An object that could not be added does not belong to the section yet. It is therefore
    // destroyed on its own before fehler destroys the section.
    auto fehler = [q]() {
        Destroy_BTN_Querschnitt(q);
        return nullptr;
    };
    Spannungsdehnungslinie* lb = Copy_BTN_Spannungsdehnungslinie(beton);
    if (!lb || !Add_BTN_Querschnitt_Linie(q, lb)) {
        Destroy_BTN_Spannungsdehnungslinie(lb);
        return fehler();
    }
    Spannungsdehnungslinie* ls = Copy_BTN_Spannungsdehnungslinie(stahl);
    if (!ls || !Add_BTN_Querschnitt_Linie(q, ls)) {
        Destroy_BTN_Spannungsdehnungslinie(ls);
        return fehler();
    }
    if (n > 2) {
        Querschnittsgruppe* g = Create_BTN_Querschnittsflaeche(1, lb);
        if (!g || !Add_BTN_Querschnitt_Gruppe(q, g)) {
            Destroy_BTN_Querschnittsgruppe(g);
            return fehler();
        }
        Querschnittsknoten* erster = Create_BTN_Querschnittsknoten(1, y[0], z[0]);
        if (!erster || !Add_BTN_Querschnitt_Knoten(q, erster)) {
            Destroy_BTN_Querschnittsknoten(erster);
            return fehler();
        }
        Querschnittsknoten* vor = erster;
        // The loop runs one step past the last corner: at i = n no node is created and the edge
        // returns to the first. Four corners give the edges 1-2, 2-3, 3-4 and 4-1. The caller must
        // not repeat the first corner at the end, which would add an edge of zero length.
        for (int i = 1; i <= n; ++i) {
            Querschnittsknoten* k = erster;
            if (i < n) {
                k = Create_BTN_Querschnittsknoten(i + 1, y[i], z[i]);
                if (!k || !Add_BTN_Querschnitt_Knoten(q, k)) {
                    Destroy_BTN_Querschnittsknoten(k);
                    return fehler();
                }
            }
            Querschnittskante* e = Create_BTN_Querschnittskante(i, vor, k, 0.0);
            if (!e || !Add_BTN_Querschnitt_Kante(q, e)) {
                Destroy_BTN_Querschnittskante(e);
                return fehler();
            }
            if (!Add_BTN_Querschnittskante(g, e)) return fehler();
            vor = k;
        }
    }
    for (int b = 1; b <= nStaebe; ++b) {
        Querschnittsknoten* k = Create_BTN_Querschnittsknoten(b, yStab[b - 1], zStab[b - 1]);
        if (!k || !Add_BTN_Querschnitt_Knoten(q, k)) {
            Destroy_BTN_Querschnittsknoten(k);
            return fehler();
        }
        // Each bar gets a group of its own, so that its steel can be varied separately; the ids
        // start at 2 because 1 is the concrete area.
        Querschnittsgruppe* g = Create_BTN_Querschnittspunktgruppe(b + 1, ls);
        if (!g || !Add_BTN_Querschnitt_Gruppe(q, g)) {
            Destroy_BTN_Querschnittsgruppe(g);
            return fehler();
        }
        if (!Add_BTN_Querschnittspunkt(g, k, flaeche[b - 1])) return fehler();
    }
    return q;
}

int Set_BTN_Querschnitt_Aktuell(BTN_Querschnitt* q, int modus, int reset) {
    if (!q) return 0;
    BTN_Kontext& k = BTN_Engine();
    if (reset) k.aktuell = nullptr;
    k.aktuell = q;
    // Only modus 1 says that the moments of the loads refer to the centroid; with any other value
    // they refer to the origin and are converted during the evaluation.
    k.momente_im_schwerpunkt = modus == 1 ? 1 : 0;
    return 1;
}

int Reset_BTN_Querschnitt_Aktuell() {
    BTN_Kontext& k = BTN_Engine();
    const int war = k.aktuell ? 1 : 0;
    k.aktuell = nullptr;
    return war;
}

int Calc_BTN_Querschnitt_Dehnungsebene_Einfach(BTN_Querschnitt* q, const double kraefte[3], BTN_Dehnungsebene* out) {
    if (!q || !kraefte || !out) return 0;
    const BTN_Grenzwerte lim{1e-6, 100};
    BTN_DehnungsebeneErgebnis erg;
    const int ok = Calc_BTN_Querschnitt_Dehnungsebene(q, kraefte, 1.0, &lim, &erg, 0);
    // The caller's plane stays unchanged when no solution is found.
    if (ok) *out = BTN_Dehnungsebene{erg.alpha, erg.eps0, erg.kappa};
    return ok;
}

int Calc_BTN_Querschnitt_Punkte(BTN_Querschnitt* q, const BTN_Dehnungsebene* e, Querschnittsauswertung* out) {
    if (!q || !e || !out) return 0;
    // The points are taken from the local coordinates, so the transformation has to be applied
    // first.
    Apply_BTN_Querschnitt_Transformation(q);
    int n = 0, ueber = 0;
    auto punkt = [&](const Spannungsdehnungslinie* l, double y, double z) {
        // The arrays hold 256 points. A polygon of 300 corners writes 256 and counts 44 in ueber.
        if (n >= BTN_MAX_FASERN) {
            ++ueber;
            return;
        }
        double eps = 0.0, sig = 0.0;
        Calc_BTN_Querschnitt_Dehnung(q, e, y, z, &eps);
        Calc_BTN_Spannung(l, eps, &sig);
        out->dehnung[n] = eps;
        out->spannung[n] = sig;
        ++n;
    };
    int ok = 1;
    const double phi = 0.19634954084936207;
    for (const Querschnittsgruppe* g : q->gruppen) {
        const Spannungsdehnungslinie* l = g->linie;
        // A group without a line makes the result 0, but the points of the other groups are still
        // listed.
        if (!l) {
            ok = 0;
            continue;
        }
        switch (g->art) {
        case BTN_PUNKTGRUPPE:
            for (const Querschnittselement* p : g->elemente) punkt(l, p->knoten->y_lokal, p->knoten->z_lokal);
            break;
        case BTN_FLAECHE:
            // Taking only the start of each edge lists every corner of a closed outline once.
            for (const Querschnittskante* k : g->kanten) punkt(l, k->anf->y_lokal, k->anf->z_lokal);
            break;
        case BTN_KREIS: {
            // phi is pi/16, the angle between 32 points. The radius is enlarged so that the
            // polygon has the area of the circle: 16 r² sin(phi) = pi R², which gives r = 1.0032
            // R.
            const double r = std::fabs(g->radius) * std::sqrt(phi / std::sin(phi));
            for (int i = 0; i < 32; ++i)
                punkt(l, g->mitte->y_lokal + r * std::cos(i * phi), g->mitte->z_lokal + r * std::sin(i * phi));
            break;
        }
        case BTN_LINIENGRUPPE:
            // Both ends of each edge are listed, so a node shared by two edges appears twice.
            for (const Querschnittselement* p : g->elemente) {
                punkt(l, p->kante->anf->y_lokal, p->kante->anf->z_lokal);
                punkt(l, p->kante->end->y_lokal, p->kante->end->z_lokal);
            }
            break;
        default:
            ok = 0;
        }
    }
    // The record has room for a fixed number of points; the rest is counted, not written.
    out->anzahl_fasern = n;
    out->fasern_abgeschnitten = ueber;
    return ok;
}

namespace {

constexpr double kGrad = 0.017453292519943295;

// Forces about the origin moved to the centroid.
void zumSchwerpunkt(const double* F, double yS, double zS, double* out) {
    out[0] = F[0];
    // With a normal force of -300 and zS = 0.1 the moment grows by 30. The conversion to
    // amUrsprung in auswertung is the exact reverse.
    out[1] = F[1] - F[0] * zS;
    out[2] = F[2] + F[0] * yS;
}

// Fills the slots shared by types 1 to 4, with angles in degrees. Slots whose calculation fails
// keep the 0 of the cleared record.
void ebeneEintragen(BTN_Querschnitt* q, const BTN_Dehnungsebene& e, Querschnittsauswertung* out) {
    out->wert[8] = e.alpha / kGrad;
    out->wert[12] = e.eps0;
    BTN_Dehnungsextrema x;
    if (Calc_BTN_Querschnitt_Dehnungsextrema(q, &e, &x)) {
        out->wert[14] = x.beton_min;
        out->wert[15] = x.beton_max;
        out->wert[16] = x.stahl_min;
        out->wert[17] = x.stahl_max;
    }
    BTN_Nulllinie nl;
    // The zero plane has no neutral line: its values stay 0.
    if (Calc_BTN_Querschnitt_Nulllinie(q, &e, &nl)) {
        out->wert[9] = nl.winkel / kGrad;
        out->wert[10] = nl.y;
        out->wert[11] = nl.z;
    }
}

double betonFlaeche(BTN_Querschnitt* q, BTN_Querschnittswerte* w) {
    Calc_BTN_Querschnittswerte(q, BTN_FILTER_BETON, 1, w);
    return w->A;
}

// Returns 0 as soon as a step fails, possibly with slots already written; the caller then clears
// the record. The meaning of v depends on typ: an angle and two strains for 1 and 5, a normal
// force and two moments for 2 to 4.
int auswertung(int typ, const double* v, Querschnittsauswertung* out) {
    BTN_Kontext& k = BTN_Engine();
    BTN_Querschnitt* q = k.aktuell;
    if (!q) return 0;
    Reset_BTN_Querschnitt(q, 7);
    Prepare_BTN_Querschnitt(q, 0);
    BTN_Querschnittswerte wc;
    betonFlaeche(q, &wc);
    const double yS = wc.yS, zS = wc.zS;
    out->wert[20] = yS;
    out->wert[21] = zS;
    // The steel factor is 1 unless type 4 replaces it.
    out->wert[18] = 1.0;
    double last[3] = {v[0], v[1], v[2]};
    // Types 1 and 5 carry strains in v and must not be shifted. For N = -300, M = -60 about the
    // origin and zS = 0.1, the moment about the centroid is -60 + 30 = -30.
    if (typ >= 2 && typ <= 4 && !k.momente_im_schwerpunkt) {
        last[1] = v[1] - v[0] * zS;
        last[2] = v[2] + v[0] * yS;
    }
    if (typ >= 2 && typ <= 4) {
        out->wert[0] = last[0];
        out->wert[1] = last[1];
        out->wert[2] = last[2];
    }
    // Loads about the centroid back to the origin.
    const double amUrsprung[3] = {last[0], last[1] + last[0] * zS, last[2] - last[0] * yS};
    BTN_Dehnungsebene e;
    double F[3] = {0, 0, 0}, Fc[3];
    switch (typ) {
    case 1:
    case 5: {
        // The angle comes in degrees. For these two types v[3] is a switch: exactly 1 selects mode
        // 16, anything else mode 32.
        const BTN_Randdehnungen r{v[0] * kGrad, v[1], v[2]};
        if (!Calc_BTN_Querschnitt_Randdehnungen(q, &r, v[3] == 1.0 ? 16 : 32, &e)) return 0;
        if (typ == 1) {
            if (!Calc_BTN_Querschnitt_Schnittgroessen(q, &e, 1.0, F)) return 0;
            zumSchwerpunkt(F, yS, zS, Fc);
            out->wert[3] = Fc[0];
            out->wert[4] = Fc[1];
            out->wert[5] = Fc[2];
            ebeneEintragen(q, e, out);
            return Calc_BTN_Querschnitt_Punkte(q, &e, out);
        }
        BTN_Resultierende res;
        if (!Calc_BTN_Querschnitt_Resultierende(q, &e, 1.0, &res)) return 0;
        // Type 5 uses the slots from 3 on differently from the other types: force and position of
        // the compression resultant, then of the tension resultant. Slot 8 is therefore a
        // coordinate here, not an angle.
        out->wert[3] = res.Nc;
        out->wert[4] = res.yc;
        out->wert[5] = res.zc;
        out->wert[6] = res.Nt;
        out->wert[7] = res.yt;
        out->wert[8] = res.zt;
        // Without a tension resultant there is no second point to measure to, and the lever arm
        // stays 0.
        if (res.Nt != 0.0) out->wert[9] = std::hypot(res.yt - res.yc, res.zt - res.zc);
        BTN_Nulllinie nl;
        const bool hatNulllinie = Calc_BTN_Querschnitt_Nulllinie(q, &e, &nl) != 0;
        // Most compressed and most stretched fibre point.
        double ymin = 1e10, zmin = 1e10, ymax = 1e10, zmax = 1e10, emin = BTN_FLT_MAX, emax = -BTN_FLT_MAX;
        Apply_BTN_Querschnitt_Transformation(q);
        // All nodes take part, corners as well as bars. The comparisons are strict, so of several
        // nodes with equal strain the first one is kept.
        for (const Querschnittsknoten* kn : q->knoten) {
            double eps = 0.0;
            Calc_BTN_Querschnitt_Dehnung(q, &e, kn->y_lokal, kn->z_lokal, &eps);
            if (eps < emin) {
                emin = eps;
                ymin = kn->y_lokal;
                zmin = kn->z_lokal;
            }
            if (eps > emax) {
                emax = eps;
                ymax = kn->y_lokal;
                zmax = kn->z_lokal;
            }
        }
        out->wert[13] = ymin;
        out->wert[14] = zmin;
        out->wert[15] = ymax;
        out->wert[16] = zmax;
        if (hatNulllinie && emin < BTN_FLT_MAX) {
            // Depths measured normal to the neutral line.
            const double c = std::cos(e.alpha), s = std::sin(e.alpha);
            // Points are projected onto the direction of the strain gradient. At 90 degrees only z
            // counts: with the most compressed node at z = -0.25, the most stretched at 0.25 and
            // the neutral line at -0.065, the depths are 0.185 and 0.5.
            const double d0 = nl.y * c + nl.z * s;
            out->wert[10] = std::fabs((ymin * c + zmin * s) - d0);
            out->wert[11] = std::fabs((ymax * c + zmax * s) - (ymin * c + zmin * s));
        }
        return 1;
    }
    case 2: {
        if (!Calc_BTN_Querschnitt_Dehnungsebene_Einfach(q, amUrsprung, &e)) return 0;
        BTN_Ausnutzung a;
        if (!Calc_BTN_Querschnitt_Ausnutzung(q, &e, &a)) return 0;
        // A utilisation above 1 means the plane passes the strain limits. From 1.2 on the load is
        // rejected; in between the plane of the ultimate load is taken instead, provided its
        // factor is above 0.995, so a slight excess by rounding still gives a result. The negated
        // comparison also rejects a NaN.
        if (a.wert > 1.0) {
            if (a.wert >= 1.2) return 0;
            BTN_TraglastErgebnis t;
            const BTN_Grenzwerte lim{1e-6, 100};
            if (!Calc_BTN_Querschnitt_Traglast(q, amUrsprung, 1.0, &lim, &t, 0) || !(t.lambda > 0.995)) return 0;
            e = BTN_Dehnungsebene{t.alpha, t.eps0, t.kappa};
        }
        // The forces are computed from the final plane and not copied from the loads, so they show
        // the small difference left by the solver.
        if (!Calc_BTN_Querschnitt_Schnittgroessen(q, &e, 1.0, F)) return 0;
        zumSchwerpunkt(F, yS, zS, Fc);
        out->wert[3] = Fc[0];
        out->wert[4] = Fc[1];
        out->wert[5] = Fc[2];
        ebeneEintragen(q, e, out);
        return Calc_BTN_Querschnitt_Punkte(q, &e, out);
    }
    case 3: {
        BTN_TraglastErgebnis t;
        const BTN_Grenzwerte lim{1e-6, 100};
        if (!Calc_BTN_Querschnitt_Traglast(q, amUrsprung, 1.0, &lim, &t, 0) || t.lambda == 0.0) return 0;
        out->wert[6] = t.lambda;
        // The ultimate forces are divided by the load factor, which brings them back to the level
        // of the given loads; the check for 0 above protects this division.
        const double Fu[3] = {t.N / t.lambda, t.My / t.lambda, t.Mz / t.lambda};
        zumSchwerpunkt(Fu, yS, zS, Fc);
        out->wert[3] = Fc[0];
        out->wert[4] = Fc[1];
        out->wert[5] = Fc[2];
        e = BTN_Dehnungsebene{t.alpha, t.eps0, t.kappa};
        ebeneEintragen(q, e, out);
        return Calc_BTN_Querschnitt_Punkte(q, &e, out);
    }
    case 4: {
        BTN_Querschnittswerte ws;
        Calc_BTN_Querschnittswerte(q, BTN_FILTER_STAHL_VARIABEL, 1, &ws);
        const double As = ws.A, Ac = wc.A;
        // v[4] is a minimum in percent of the concrete area, turned into a factor on the variable
        // steel: 0.8 percent of 0.15 is 0.0012, and with As = 0.002 the factor is 0.6. Without
        // variable steel it is 0.
        const double f1 = As != 0.0 ? v[4] * 0.01 * Ac / As : 0.0;
        const double f2 = v[5] * 100.0 * Ac;
        const BTN_Grenzwerte lim{1e-6, 100};
        BTN_TraglastErgebnis t;
        double sf = 0.0;
        bool fertig = false;
        // First the minimum steel is tried. If it already carries more than the required safety,
        // the design further down is skipped; otherwise, or if this first search fails, the design
        // decides.
        if (f1 >= 0.0001 && As > 0.0 && Ac >= 0.0001) {
            if (Calc_BTN_Querschnitt_Traglast(q, amUrsprung, f1, &lim, &t, 0) && t.lambda != 0.0) {
                double gamma = v[3];
                if (gamma < 0.0001) {
                    BTN_Dehnungsextrema x;
                    const BTN_Dehnungsebene pe{t.alpha, t.eps0, t.kappa};
                    Calc_BTN_Querschnitt_Dehnungsextrema(q, &pe, &x);
                    const double es = x.stahl_max;
                    const double red = 0.11666666666666665 * es;
                    // With no safety factor given, it follows from the largest steel strain: 2.1
                    // in compression, falling linearly in tension to 1.75 from 3 permille on. At
                    // 1.5 permille it is 2.1 - 0.175 = 1.925.
                    gamma = es < 0.0 ? 2.1 : (red >= 0.35 ? 1.75 : 2.1 - red);
                }
                const double ff = t.lambda / gamma;
                if (ff > 1.0) {
                    sf = f1 / ff;
                    if (!Calc_BTN_Querschnitt_Traglast(q, amUrsprung, sf, &lim, &t, 0) || t.lambda == 0.0) return 0;
                    fertig = true;
                }
            }
        }
        if (!fertig) {
            // The given safety factor is passed on as it came in, not the gamma derived in the
            // first try.
            const double vorgabe[4] = {f1, f2, As, v[3]};
            BTN_BemessungErgebnis b;
            Calc_BTN_Querschnitt_Bemessung(q, amUrsprung, vorgabe, &lim, &b);
            if (b.code & 4096) return 0;
            t = b.traglast;
            sf = b.bewehrungsfaktor;
            if (t.lambda == 0.0) return 0;
        }
        out->wert[6] = t.lambda;
        // Replaces the 1 set at the start; together with slot 6 it tells which steel factor
        // belongs to which load factor.
        out->wert[18] = sf;
        const double Fu[3] = {t.N / t.lambda, t.My / t.lambda, t.Mz / t.lambda};
        zumSchwerpunkt(Fu, yS, zS, Fc);
        out->wert[3] = Fc[0];
        out->wert[4] = Fc[1];
        out->wert[5] = Fc[2];
        e = BTN_Dehnungsebene{t.alpha, t.eps0, t.kappa};
        ebeneEintragen(q, e, out);
        return Calc_BTN_Querschnitt_Punkte(q, &e, out);
    }
    default:
        return 0;
    }
}

}  // namespace

int Calc_BTN_Querschnitt_Auswertung(int typ, const double vorgabe[6], Querschnittsauswertung* out) {
    // The return value says nothing about success, not even for a missing record; the caller has
    // to look at the contents.
    if (!out) return 1;
    *out = Querschnittsauswertung{};
    double v[6] = {0, 0, 0, 0, 0, 0};
    // Exactly six values are read, so a shorter array is not allowed; a null pointer counts as six
    // zeros.
    if (vorgabe) std::memcpy(v, vorgabe, sizeof v);
    // For types 1 to 4 the result of the fibre listing decides too: one group without a line
    // clears everything, including the forces already found.
    if (!auswertung(typ, v, out)) *out = Querschnittsauswertung{};
    return 1;
}
