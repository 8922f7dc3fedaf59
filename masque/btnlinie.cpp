// Stress-strain lines of the general cross-section: life cycle and links, the predefined lines,
// strain limits and the pieces the integration evaluates.
#include "masque/btnlinie.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

// Turns the parameters of a stress-strain law into an ordered list of pieces and evaluates stress
// and slope on them. Calc_BTN_Spannungsdehnungslinie_Abschnitte has the pieces built from
// compression to tension, notes the jumps between them, merges equal neighbours and stores the
// list in the line. BTN_Abschnitt_Index then finds the piece for a strain and BTN_Abschnitt_Werte
// evaluates it. Creating a line, or setting it from another, builds no pieces, so the calculation
// has to follow a change of parameters. A link between two lines is counted in the target's
// kopf.referenzen.
const BTN_Klasse BTN_Klasse_Linie = {"Spannungsdehnungslinie", "M", 0};
const BTN_Klasse BTN_Klasse_Knoten = {"Querschnittsknoten", "N", 1};
const BTN_Klasse BTN_Klasse_Kante = {"Querschnittskante", "E", 2};
const BTN_Klasse BTN_Klasse_Gruppe = {"Querschnittsgruppe", "G", 3};
const BTN_Klasse BTN_Klasse_Querschnitt = {"Querschnitt", "Q", 4};

namespace {

// The position in the array alone decides the meaning, so v must hold ten values in this order.
BTN_Linienparameter ausFeld(const double* v) {
    BTN_Linienparameter p;
    p.betaD = v[0];
    p.betaZ = v[1];
    p.epsD = v[2];
    p.epsZ = v[3];
    p.epsu = v[4];
    p.epsV = v[5];
    p.exponent = v[6];
    p.steigung = v[7];
    p.kappaV = v[8];
    p.alphaV = v[9];
    return p;
}

// One beta serves as both betaD and betaZ. For the rows of typ 1 the tension value adds no stress,
// because their epsZ of 0 leaves no rising tension branch.
struct Vordefiniert {
    const char* name;
    int id;
    int typ;
    double beta;
    double epsD;
    double epsZ;
    double epsu;
    double exponent;
};

const Vordefiniert kTabelle[] = {
    {"B15", -15, 1, 10500, -2, 0, -3.5, 2},
    {"B25", -25, 1, 17500, -2, 0, -3.5, 2},
    {"B35", -35, 1, 23000, -2, 0, -3.5, 2},
    {"B45", -45, 1, 27000, -2, 0, -3.5, 2},
    {"B55", -55, 1, 30000, -2, 0, -3.5, 2},
    {"BSt 220/340", -220, 2, 220000, -1.048, 1.048, 5, 1},
    {"BSt 420 S", -420, 2, 420000, -2, 2, 5, 1},
    {"BSt 500 S", -500, 2, 500000, -2.381, 2.381, 5, 1},
    {"C12/15", -1215, 1, 10500, -2, 0, -3.5, 2},
    {"C16/20", -1620, 1, 10500, -2, 0, -3.5, 2},
    {"C20/25", -2025, 1, 17500, -2, 0, -3.5, 2},
    {"C25/30", -2530, 1, 17500, -2, 0, -3.5, 2},
    {"C30/37", -3037, 1, 17500, -2, 0, -3.5, 2},
    {"C35/45", -3545, 1, 23000, -2, 0, -3.5, 2},
    {"C40/50", -4050, 1, 23000, -2, 0, -3.5, 2},
    {"C45/55", -4555, 1, 23000, -2, 0, -3.5, 2},
    {"C50/60", -5060, 1, 27000, -2, 0, -3.5, 2},
    {"C55/67", -5567, 1, 27000, -2.03, 0, -3.1, 2},
    {"C60/75", -6075, 1, 30000, -2.06, 0, -2.7, 1.9},
    {"C70/85", -7085, 1, 30000, -2.1, 0, -2.5, 1.8},
    {"C80/95", -8095, 1, 30000, -2.14, 0, -2.4, 1.7},
    {"C90/105", -90105, 1, 30000, -2.17, 0, -2.3, 1.6},
    {"C100/115", -100115, 1, 30000, -2.2, 0, -2.2, 1.55},
    {"BSt 500 SA", -5001, 2, 500000, -2.5, 2.5, 25, 1},
    {"BSt 500 SB", -5002, 2, 500000, -2.5, 2.5, 25, 1},
};

// No module reset: the predefined lines are built once from their table and never changed.
const std::vector<Spannungsdehnungslinie>& vordefinierteLinien() {
    // Built on first use and const afterwards, so pointers into the vector stay valid until the
    // program ends. No pieces are calculated for these entries.
    static const std::vector<Spannungsdehnungslinie> linien = [] {
        std::vector<Spannungsdehnungslinie> v;
        for (const Vordefiniert& d : kTabelle) {
            Spannungsdehnungslinie l;
            l.kopf.klasse = &BTN_Klasse_Linie;
            l.kopf.id = d.id;
            l.kopf.referenzen = 1;
            l.flags = static_cast<uint32_t>(d.typ) | BTN_LINIE_EXTERN;
            l.name = d.name;
            l.p.betaD = d.beta;
            l.p.betaZ = d.beta;
            l.p.epsD = d.epsD;
            l.p.epsZ = d.epsZ;
            l.p.epsu = d.epsu;
            l.p.exponent = d.exponent;
            l.faktor = 0.0;
            v.push_back(l);
        }
        return v;
    }();
    return linien;
}

// A piece stores only its upper end eps_bis; its lower end is that of the piece before it. Its
// stress is sigma0 + q * f(h * (eps - eps_ref)), with the shape f chosen by art.
Abschnitt stueck(double eps_ref, double eps_bis, double sigma0, double q, double h, double potenz, int art) {
    Abschnitt a;
    a.eps_ref = eps_ref;
    a.eps_bis = eps_bis;
    a.sigma0 = sigma0;
    a.q = q;
    a.h = h;
    a.potenz = potenz;
    a.art = art;
    return a;
}

// Constant piece, empty when its stress is zero.
Abschnitt konstant(double eps_ref, double eps_bis, double sigma0) {
    return stueck(eps_ref, eps_bis, sigma0, 0.0, 1.0, 0.0, sigma0 != 0.0 ? 0 : -1);
}

// Piece beyond a strain limit: constant, or with the extra slope u.
Abschnitt jenseits(double eps_ref, double eps_bis, double sigma0, bool mitZusatz, double u) {
    // With the extra slope the piece must be linear even when sigma0 is 0; konstant would mark it
    // as carrying nothing.
    if (mitZusatz) return stueck(eps_ref, eps_bis, sigma0, u, 1.0, 0.0, 1);
    return konstant(eps_ref, eps_bis, sigma0);
}

// Art of the rising branch of law kinds 0 to 4.
int artAnstieg(int w, double n) {
    // Law kinds 1 to 4 fix the curve by themselves; otherwise the exponent decides. Exponent 2
    // gets the closed parabola, 1 the straight line, and 1.9, for instance, the general power
    // curve.
    if (w == 1 || w == 3) return 4;
    if (w == 2 || w == 4) return 5;
    if (n == 2.0) return 2;
    if (n == 1.0) return 1;
    return 3;
}

// Pushes the pieces with rising eps_bis, as the search by index needs. Example with kind 0, fD =
// 17500, eD = -2, n = 2: at strain -1 the rising branch has t = 0.5 and f = 0.75, so the stress is
// -13125.
void baueNormal(const Spannungsdehnungslinie& l, double v, double lmax, bool stahl, bool zusatz, double u,
                std::vector<Abschnitt>& s) {
    const double fD = l.p.betaD, fZ = l.p.betaZ, eD = l.p.epsD, eZ = l.p.epsZ, n = l.p.exponent;
    const double st = l.p.steigung;
    const int w = l.fkt();
    if (v > -BTN_FLT_MAX) {
        // Kind 4 has already fallen to zero at the limit v; the others go on from the stress that
        // the slope st has reached there.
        const double s0 = (w == 4) ? 0.0 : st * (v - eD) - fD;
        s.push_back(jenseits(v, v, s0, zusatz, u));
    }
    if (v < eD) {
        Abschnitt a = konstant(eD, eD, -fD);
        if (w != 3 && w != 4) {
            if (st != 0.0) {
                a.art = 1;
                a.q = st;
            } else {
                a.art = 0;
            }
        } else if (n != 0.0) {
            if (w == 4) {
                a.art = 1;
                // Straight descent from -fD at eD to zero at v. With fD = 30, eD = -2, v = -3.5
                // the slope is -20, and at v the stress is -30 + (-20) * (-1.5) = 0.
                a.q = fD / (v - eD);
            } else {
                a = stueck(0.0, eD, 0.0, -fD, 1.0 / eD, n, 4);
            }
        }
        s.push_back(a);
    }
    if (eD < 0.0) {
        // Dividing by the negative eD makes t run from 0 at zero strain to 1 at eD, and the
        // negative q turns the result into compression.
        Abschnitt a = stueck(0.0, 0.0, 0.0, -fD, 1.0 / eD, n, -1);
        if (n != 0.0) a.art = artAnstieg(w, n);
        s.push_back(a);
    }
    if (eZ > 0.0) {
        Abschnitt a = stueck(0.0, eZ, 0.0, fZ, 1.0 / eZ, 0.0, -1);
        // Lines that are not steel-like carry tension linearly up to eZ, whatever the exponent;
        // steel-like ones use the same curve as in compression.
        if (!stahl) {
            if (fZ != 0.0) a.art = 1;
        } else if (n != 0.0) {
            a.potenz = n;
            a.art = artAnstieg(w, n);
        }
        s.push_back(a);
    }
    double sigmaE = 0.0;
    if (eZ < lmax) {
        // Past eZ a steel-like line keeps its strength, while the others drop to zero, which shows
        // up as a stress jump at eZ.
        sigmaE = stahl ? fZ : 0.0;
        Abschnitt a = konstant(eZ, lmax, sigmaE);
        if (st != 0.0) {
            a.art = 1;
            a.q = st;
        }
        s.push_back(a);
    }
    if (lmax < BTN_FLT_MAX) {
        s.push_back(jenseits(lmax, BTN_FLT_MAX, st * (lmax - eZ) + sigmaE, zusatz, u));
    }
}

// Law kinds 5 and 6: linear up to eP, an elliptic arc up to eT, a plateau up to e2, then constant
// (5) or falling to zero at eu (6). Here betaZ is the stress at the end of the linear part, betaD
// the plateau stress and steigung the elastic slope.
void baueProportional(const Spannungsdehnungslinie& l, bool zusatz, double u, std::vector<Abschnitt>& s) {
    const double fP = l.p.betaZ, fT = l.p.betaD, E = l.p.steigung;
    const int w = l.fkt();
    const double eP = E > 0.0 ? fP / E : 0.0;
    double eT = std::fabs(l.p.epsD);
    const double e2 = std::fabs(l.p.epsZ);
    const double eu = std::fabs(l.p.epsu);
    double fest = fT;
    double a = 2.01;
    // Without a plateau stress above fP there is nothing to round off: the arc vanishes and the
    // plateau starts at eP with fP.
    if (fP >= fT) {
        eT = eP;
        fest = fP;
    } else {
        eT = std::max(eT, eP);
        // This a makes the arc leave the straight line with slope E. With fP = 200, fT = 400, E =
        // 200, eP = 1, eT = 5 it is 200 * 4 / 200 = 4, and the arc's slope at eP is 200 * 4 / 4 =
        // 200. The floor of 2.01 keeps a - 2 positive in the divisions and the root below.
        if (eT > eP) a = std::max(E * (eT - eP) / (fT - fP), 2.01);
    }
    // In these kinds a negative exponent is a stress that reduces the compression side only. With
    // fest = 400, fP = 200 and r = -50, compression has its plateau at 350 and its linear part
    // ends at 150. If nothing is left of the plateau, compression carries nothing.
    const double r = l.p.exponent < 0.0 ? l.p.exponent : 0.0;
    const bool druckTraegt = fest + r > 0.0;
    const double grenzeD = druckTraegt ? std::max(fP + r, 0.0) : 0.0;
    const double festD = druckTraegt ? fest + r : 0.0;
    // The strain eP stays the same on both sides, so a reduced compression limit means a flatter
    // line.
    const double ED = (druckTraegt && eP > 0.0) ? grenzeD / eP : 0.0;
    const double hK = (eT > eP) ? std::sqrt(a * (a - 2.0)) / ((a - 1.0) * (eT - eP)) : 0.0;

    // Compression side.
    if (std::isfinite(eu) && eu < BTN_FLT_MAX) s.push_back(jenseits(-eu, -eu, w == 5 ? -festD : 0.0, zusatz, u));
    // For kind 6 the slope is negative: festD = 400, e2 = 15, eu = 20 give -80, and the stress
    // goes from -400 at -15 to 0 at -20.
    if (eu > e2) {
        if (w == 5 || festD == 0.0)
            s.push_back(konstant(-e2, -e2, -festD));
        else
            s.push_back(stueck(-e2, -e2, -festD, festD / (e2 - eu), 1.0, 0.0, 1));
    }
    if (e2 > eT) s.push_back(konstant(-eT, -eT, -festD));
    if (eT > eP) {
        if (festD != 0.0)
            s.push_back(stueck(-eT, -eP, -festD, (festD - grenzeD) * (a - 1.0) / (a - 2.0), hK, a, 6));
        else
            s.push_back(konstant(-eT, -eP, 0.0));
    }
    if (eP > 0.0) {
        s.push_back(stueck(0.0, 0.0, 0.0, ED, 1.0, 0.0, ED != 0.0 ? 1 : -1));
        s.push_back(stueck(0.0, eP, 0.0, E, 1.0, 0.0, 1));
    }
    // Tension side.
    if (eT > eP) s.push_back(stueck(eT, eT, fest, -(fest - fP) * (a - 1.0) / (a - 2.0), -hK, a, 6));
    if (e2 > eT) s.push_back(konstant(eT, e2, fest));
    if (eu > e2) {
        if (w == 5)
            s.push_back(konstant(e2, eu, fest));
        else
            s.push_back(stueck(e2, eu, fest, fest / (e2 - eu), 1.0, 0.0, 1));
    }
    s.push_back(jenseits(eu, BTN_FLT_MAX, w == 5 ? fest : 0.0, zusatz, u));
}

// Slope of a piece at a strain (0 for a piece that carries nothing).
double steigungBei(const Abschnitt& a, double eps) {
    double sig = 0.0, e = 0.0;
    BTN_Abschnitt_Werte(a, eps, &sig, &e);
    return e;
}

double spannungBei(const Abschnitt& a, double eps) {
    double sig = 0.0, e = 0.0;
    BTN_Abschnitt_Werte(a, eps, &sig, &e);
    return sig;
}

}  // namespace

// Does not check that eps lies within the piece; the caller picks the piece first. False means the
// piece carries nothing, yet both outputs are still set to 0, which the jump calculation relies
// on.
bool BTN_Abschnitt_Werte(const Abschnitt& a, double eps, double* sigma, double* tangente) {
    if (a.art < 0) {
        *sigma = 0.0;
        *tangente = 0.0;
        return false;
    }
    const double t = a.h * (eps - a.eps_ref);
    double f = 0.0, fs = 0.0;
    switch (a.art) {
    case 0:
        break;
    case 1:
        f = t;
        fs = 1.0;
        break;
    case 2:
        f = t * (2.0 - t);
        fs = 2.0 * (1.0 - t);
        break;
    case 4: {
        // From t = 1 on the curve stays at its full value with slope 0. Below that, potenz is the
        // initial slope in terms of t, and the slope reaches 0 at t = 1.
        if (t >= 1.0) {
            f = 1.0;
        } else {
            const double k = a.potenz;
            const double d = 1.0 + (k - 2.0) * t;
            f = t * (k - t) / d;
            fs = (k - t * (2.0 + (k - 2.0) * t)) / (d * d);
        }
        break;
    }
    case 5:
        if (t >= 1.0) {
            f = 1.0;
        } else {
            const double d = t * t * t + 2.0;
            f = 3.0 * t / d;
            fs = 6.0 * (1.0 - t * t * t) / (d * d);
        }
        break;
    case 6:
        if (t >= 1.0) {
            f = 1.0;
        } else {
            // t counts from the plateau end, where f = 0. The max keeps rounding from giving a
            // negative root, and the test on w avoids dividing by zero at the vertical end of the
            // ellipse.
            const double w = std::sqrt(std::max(0.0, 1.0 - t * t));
            f = 1.0 - w;
            fs = w > 0.0 ? t / w : 0.0;
        }
        break;
    default:
        // Beyond t = 1 the base 1 - t would be negative, and pow gives NaN for that with a broken
        // exponent such as 1.9.
        if (t >= 1.0) {
            f = 1.0;
        } else {
            const double k = a.potenz;
            f = 1.0 - std::pow(1.0 - t, k);
            fs = k * std::pow(1.0 - t, k - 1.0);
        }
        break;
    }
    *sigma = a.sigma0 + a.q * f;
    *tangente = a.q * a.h * fs;
    return true;
}

// A strain exactly on a boundary belongs to the lower piece. Returns -1 when no piece reaches the
// strain, as with an empty list.
int BTN_Abschnitt_Index(const Spannungsdehnungslinie* linie, double eps) {
    for (int i = 0; i < linie->anzahl_abschnitte; ++i)
        if (linie->abschnitte[i].eps_bis >= eps) return i;
    return -1;
}

// Returns null when the parameters are missing or memory runs out. The caller owns the line and
// releases it with Destroy_BTN_Spannungsdehnungslinie.
Spannungsdehnungslinie* Create_BTN_Spannungsdehnungslinie(int id, uint32_t flags, const char* name,
                                                          const double* parameter) {
    if (!parameter) return nullptr;
    auto* l = new (std::nothrow) Spannungsdehnungslinie;
    if (!l) return nullptr;
    l->kopf.klasse = &BTN_Klasse_Linie;
    l->kopf.id = id;
    l->flags = flags;
    l->name = name ? name : "";
    l->p = ausFeld(parameter);
    return l;
}

// Gives back the reference on the linked line but does not delete that line. The count of the line
// itself is not consulted, so no other line may still link to it.
void Destroy_BTN_Spannungsdehnungslinie(Spannungsdehnungslinie* linie) {
    if (!linie) return;
    if (linie->verweis) --linie->verweis->kopf.referenzen;
    delete linie;
}

// Takes over law and link, but leaves the head, the prestrain plane and the pieces of the target
// as they were.
int Set_BTN_Spannungsdehnungslinie(Spannungsdehnungslinie* linie, const Spannungsdehnungslinie* quelle) {
    if (!linie || !quelle) return 0;
    if (linie == quelle) return 1;
    linie->flags = quelle->flags;
    linie->name = quelle->name;
    linie->p = quelle->p;
    if (quelle->verweis) ++quelle->verweis->kopf.referenzen;
    if (linie->verweis) --linie->verweis->kopf.referenzen;
    linie->verweis = quelle->verweis;
    linie->faktor = quelle->faktor;
    linie->verweis_nummer = quelle->verweis_nummer;
    return 1;
}

// Copies the pieces too, so the copy can be evaluated at once. It shares the linked line and
// therefore adds a reference to it.
Spannungsdehnungslinie* Copy_BTN_Spannungsdehnungslinie(const Spannungsdehnungslinie* linie) {
    if (!linie) return nullptr;
    auto* l = new (std::nothrow) Spannungsdehnungslinie(*linie);
    if (!l) return nullptr;
    if (l->verweis) ++l->verweis->kopf.referenzen;
    return l;
}

// Drops the old link before taking the new one; a null andere just unlinks, though faktor is
// stored even then. The number is the one andere has now and does not follow later renumbering.
int Link_BTN_Spannungsdehnungslinie(Spannungsdehnungslinie* linie, Spannungsdehnungslinie* andere, double faktor) {
    if (!linie) return 0;
    if (linie->verweis) --linie->verweis->kopf.referenzen;
    linie->verweis = nullptr;
    linie->verweis_nummer = 0;
    linie->flags &= ~BTN_LINIE_VERWEIS;
    linie->faktor = faktor;
    if (andere) {
        linie->verweis = andere;
        linie->verweis_nummer = andere->kopf.nummer;
        ++andere->kopf.referenzen;
    }
    return 1;
}

// The result points into the shared table: it must not be destroyed. A line of one's own comes
// from Copy_BTN_Spannungsdehnungslinie.
const Spannungsdehnungslinie* Suche_BTN_Spannungsdehnungslinie(const char* name) {
    if (!name) return nullptr;
    for (const Spannungsdehnungslinie& l : vordefinierteLinien())
        if (l.name == name) return &l;
    return nullptr;
}

// Types 1 and 2 decide directly. For other types the sign of epsu does: 5 is steel-like, -3.5 is
// not, and 0 counts as steel-like.
bool BTN_Linie_Stahlartig(const Spannungsdehnungslinie* linie) {
    const int typ = linie->typ();
    return typ == 2 || (typ != 1 && linie->p.epsu >= 0.0);
}

// Returns 2 for a steel-like line, limited on both sides, 1 for one limited in compression only,
// and 0 for a missing argument. An epsu of -3.5 on a line of typ 1 gives -3.5 and BTN_FLT_MAX.
int Grenzdehnungen_BTN_Spannungsdehnungslinie(const Spannungsdehnungslinie* linie, double* min, double* max) {
    if (!linie || !min || !max) return 0;
    const double eu = std::fabs(linie->p.epsu);
    *min = -eu;
    if (BTN_Linie_Stahlartig(linie)) {
        *max = eu;
        return 2;
    }
    *max = BTN_FLT_MAX;
    return 1;
}

int Calc_BTN_Spannungsdehnungslinie_Abschnitte(Spannungsdehnungslinie* linie, const BTN_Optionen* optionen) {
    if (!linie) return 0;
    const BTN_Optionen opt = optionen ? *optionen : BTN_Optionen{};
    Spannungsdehnungslinie& l = *linie;

    if (opt.flags & 0x1000)
        l.vordehnung = BTN_Dehnungsebene{};
    else
        l.vordehnung = BTN_Dehnungsebene{l.p.alphaV, l.p.epsV, l.p.kappaV};

    double v = 0.0, lmax = 0.0;
    Grenzdehnungen_BTN_Spannungsdehnungslinie(&l, &v, &lmax);
    const bool stahl = BTN_Linie_Stahlartig(&l);
    const double fD = l.p.betaD, fZ = l.p.betaZ, eD = l.p.epsD, eZ = l.p.epsZ;

    bool zusatz = false;
    double u = 0.0;
    // Bit 1 switches the extra slope on, bit 2 exempts lines that are not steel-like, bit 4 the
    // steel-like ones. The slope is a share of the mean elastic slope: strengths of 500000 at
    // strains of 2.381 on both sides and a factor of 0.01 give about 2100.
    if ((opt.flags & 1) && opt.faktor > 0.0 && !((opt.flags & 2) && !stahl) && !((opt.flags & 4) && stahl)) {
        const double nenner = std::fabs(eZ) + std::fabs(eD);
        if (nenner > 0.0) {
            zusatz = true;
            u = opt.faktor * (std::fabs(fZ) + std::fabs(fD)) / nenner;
        }
    }

    std::vector<Abschnitt> s;
    const int w = l.fkt();
    // Such a large exponent stands for a rigid-plastic law: full strength at any strain, with
    // strain limits and extra slope left out. Strain 0 itself falls into the compression piece.
    if (l.p.exponent >= 10000.0) {
        Abschnitt a = konstant(0.0, 0.0, -fD);
        a.art = fD > 0.0 ? 0 : -1;
        Abschnitt b = konstant(0.0, BTN_FLT_MAX, fZ);
        b.art = fZ > 0.0 ? 0 : -1;
        s.push_back(a);
        s.push_back(b);
    } else if (w == 5 || w == 6) {
        baueProportional(l, zusatz, u, s);
    } else {
        baueNormal(l, v, lmax, stahl, zusatz, u, s);
    }
    // The statements below read s.back(), which needs at least one piece.
    if (s.empty()) s.push_back(stueck(0.0, BTN_FLT_MAX, 0.0, 0.0, 1.0, 0.0, -1));
    s.back().eps_bis = BTN_FLT_MAX;

    // Jumps of stress and slope at the end of each piece.
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        // Both neighbours are evaluated at their shared end, next minus current, so a smooth
        // transition gives values near 0.
        const double b = s[i].eps_bis;
        s[i].sprung_sigma = spannungBei(s[i + 1], b) - spannungBei(s[i], b);
        s[i].sprung_steigung = steigungBei(s[i + 1], b) - steigungBei(s[i], b);
    }
    s.back().sprung_sigma = 0.0;
    s.back().sprung_steigung = 0.0;

    // Merge neighbouring pieces of one constant or linear law.
    const double tol = (std::fabs(fD) + std::fabs(fZ)) * 1e-10;
    std::vector<Abschnitt> m;
    for (const Abschnitt& a : s) {
        if (!m.empty()) {
            const Abschnitt& k = m.back();
            // The slope jump is multiplied by a strain range so that it can be compared with the
            // tolerance as a stress.
            const bool gleich =
                k.art == a.art && (a.art == 0 || a.art == 1) &&
                std::fabs(k.sprung_sigma) + (std::fabs(eZ) + std::fabs(eD)) * std::fabs(k.sprung_steigung) < tol &&
                (a.art == 0 || std::fabs(k.q * k.h - a.q * a.h) < tol);
            if (gleich) {
                // The later piece replaces the earlier one and so reaches down to the end of the
                // piece before; its own jumps, at its upper end, stay valid. Strengths of 500000
                // at strains of ±2.381 with exponent 1, kind 0 and no further slopes shrink from
                // six pieces to three.
                m.back() = a;
                continue;
            }
        }
        m.push_back(a);
    }
    l.anzahl_abschnitte = static_cast<int>(std::min<size_t>(m.size(), BTN_MAX_ABSCHNITTE));
    // Entries past the count are reset, so nothing of a longer earlier list remains.
    for (int i = 0; i < BTN_MAX_ABSCHNITTE; ++i)
        l.abschnitte[i] = i < l.anzahl_abschnitte ? m[static_cast<size_t>(i)] : Abschnitt{};
    return 1;
}
