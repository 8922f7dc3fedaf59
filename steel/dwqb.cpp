// The thin-walled cross-section model and its analysis: walls and nodes, cells, static and second
// moments, principal axes, shear centre, torsion and warping, and the result record.
#include "steel/dwqb.h"

#include "platform/modulereset.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <list>
#include <numbers>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kP = 11;  // points along a wall

struct Knoten {
    int nummer = 0;
    int linien = 0;
    int marke = 0;
    double y = 0, z = 0, u = 0, v = 0, omega = 0;
};

struct Linie {
    int nummer = 0;
    Knoten* a = nullptr;
    Knoten* b = nullptr;
    double t = 0, zusatz = 0;
    int lagerung = -1, endPos[2] = {-1, -1}, endFlag[2] = {0, 0};
    double strangL = 0, strangT = 0;
    double L = 0, A = 0, omegaA = 0, omegaE = 0, torsion = 0;
    double S1[kP] = {}, S2[kP] = {}, qz[kP] = {}, qy[kP] = {}, Sw[kP] = {}, qw[kP] = {};
};

struct Zelle {
    std::vector<std::pair<int, int>> kanten;  // wall index, sign
    double psi = 0;
    double flaeche2 = 0;
};

struct DwqbZustand {
    std::list<Knoten> knoten;
    std::list<Linie> linien;
    int status = 0;
    DWQB_Ergebnis erg;
    std::vector<Zelle> zellen;
};

DwqbZustand& Z() {
    static DwqbZustand z;
    return z;
}

Knoten* FindeKnoten(int nummer) {
    for (auto& k : Z().knoten)
        if (k.nummer == nummer) return &k;
    return nullptr;
}

double Simpson(const double* f, double L) {
    return L / 30.0 * (f[0] + 4 * (f[1] + f[3] + f[5] + f[7] + f[9]) + 2 * (f[2] + f[4] + f[6] + f[8]) + f[10]);
}

// Half extents across a wall.
void Halbdicke(const Linie& w, double* hy, double* hz) {
    const double dy = w.b->y - w.a->y, dz = w.b->z - w.a->z;
    const double L = std::sqrt(dy * dy + dz * dz);
    if (L <= 0) {
        *hy = *hz = w.t / 2;
    } else {
        *hy = std::fabs(dz) * w.t / (2 * L);
        *hz = std::fabs(dy) * w.t / (2 * L);
    }
}

// Gauss elimination in natural order without pivoting; nr right-hand sides stored column-wise
// in rhs[r * n + i].
void Solve_Gauss(int n, std::vector<double>& M, int nr, std::vector<double>& rhs) {
    for (int k = 0; k < n; ++k) {
        const double p = M[k * n + k];
        if (p == 0.0) continue;
        for (int i = k + 1; i < n; ++i) {
            const double f = M[i * n + k];
            if (f == 0.0) continue;
            const double q = f / p;
            for (int j = k; j < n; ++j) M[i * n + j] -= q * M[k * n + j];
            for (int r = 0; r < nr; ++r) rhs[r * n + i] -= q * rhs[r * n + k];
        }
    }
    for (int r = 0; r < nr; ++r) {
        for (int i = n - 1; i >= 0; --i) {
            const double d = M[i * n + i];
            if (d == 0.0) {
                rhs[r * n + i] = 0.0;
                continue;
            }
            double s = rhs[r * n + i];
            for (int j = i + 1; j < n; ++j) s -= M[i * n + j] * rhs[r * n + j];
            rhs[r * n + i] = s / d;
        }
    }
}

// 12 times the second moments of the wall's rectangle (polygon formula over its corners).
void Calc_Rectangle_Moments(double ya, double za, double yb, double zb, double t, double* zz, double* yy, double* yz) {
    *zz = *yy = *yz = 0;
    const double dy = yb - ya, dz = zb - za, L = std::sqrt(dy * dy + dz * dz);
    if (L <= 0) return;
    const double ny = -dz / L * t / 2, nz = dy / L * t / 2;
    const double py[4] = {ya + ny, yb + ny, yb - ny, ya - ny};
    const double pz[4] = {za + nz, zb + nz, zb - nz, za - nz};
    double szz = 0, syy = 0, syz = 0, flaeche = 0;
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        const double c = py[i] * pz[j] - py[j] * pz[i];
        flaeche += c;
        szz += c * (pz[i] * pz[i] + pz[i] * pz[j] + pz[j] * pz[j]);
        syy += c * (py[i] * py[i] + py[i] * py[j] + py[j] * py[j]);
        syz += c * (py[i] * pz[j] + 2 * py[i] * pz[i] + 2 * py[j] * pz[j] + py[j] * pz[i]);
    }
    const double sg = flaeche < 0 ? -1.0 : 1.0;
    *zz = sg * szz;
    *yy = sg * syy;
    *yz = sg * syz / 2.0;
}

// The analysis' working view of the model.
struct Analyse {
    std::vector<Knoten*> K;
    std::vector<Linie*> W;
    std::vector<std::vector<int>> anKnoten;  // wall indices per node
    std::vector<int> idxA, idxB;             // node index per wall end
    std::vector<int> baumLinie;              // 1 for walls of the spanning tree
    double yS = 0, zS = 0, A = 0;
};

// First moments of a quantity that is linear along every wall (values ca, cb at the wall's
// start and end), accumulated from the free ends inwards; stored in the wall's direction.
// The next wall from *w on that closes a cell (not a wall of the spanning tree); false when none
// is left. The traversals start their walks from these cuts.
bool Next_Cut_Line(const Analyse& an, size_t* w) {
    while (*w < an.W.size() && an.baumLinie[*w]) ++*w;
    return *w < an.W.size();
}

void Erste_Momente(Analyse& an, const std::vector<double>& ca, const std::vector<double>& cb,
                   double (Linie::*feld)[kP]) {
    const size_t nk = an.K.size(), nw = an.W.size();
    std::vector<double> summe(nk, 0.0);
    std::vector<int> offen(nk, 0);
    std::vector<char> fertig(nw, 0);
    auto laufe = [&](size_t w, bool vonStart, double s0) {
        Linie& l = *an.W[w];
        const double c0 = vonStart ? ca[w] : cb[w];
        const double c1 = vonStart ? cb[w] : ca[w];
        double werte[kP];
        for (int i = 0; i < kP; ++i) {
            const double s = i / 10.0;
            werte[i] = s0 + l.A * s * (c0 + (c1 - c0) * s / 2);
        }
        for (int i = 0; i < kP; ++i) (l.*feld)[i] = vonStart ? werte[i] : -werte[kP - 1 - i];
        summe[vonStart ? an.idxB[w] : an.idxA[w]] += werte[kP - 1];
        fertig[w] = 1;
    };
    // Walls that close cells are cut at their start node.
    for (size_t w = 0; Next_Cut_Line(an, &w); ++w) laufe(w, true, 0.0);
    for (size_t w = 0; w < nw; ++w) {
        if (fertig[w]) continue;
        ++offen[an.idxA[w]];
        ++offen[an.idxB[w]];
    }
    std::deque<int> blaetter;
    for (size_t k = 0; k < nk; ++k)
        if (offen[k] == 1) blaetter.push_back(static_cast<int>(k));
    while (!blaetter.empty()) {
        const int k = blaetter.front();
        blaetter.pop_front();
        if (offen[k] != 1) continue;
        for (int w : an.anKnoten[k]) {
            if (fertig[w]) continue;
            const bool vonStart = an.idxA[w] == k;
            const int weiter = vonStart ? an.idxB[w] : an.idxA[w];
            laufe(static_cast<size_t>(w), vonStart, summe[k]);
            --offen[k];
            --offen[weiter];
            if (offen[weiter] == 1) blaetter.push_back(weiter);
            break;
        }
    }
}

// Cell flows: M psi = rhs for each right-hand side (sum of sigma * integral(q/t) per cell).
void Zellkorrektur(Analyse& an, std::vector<Zelle>& zellen, const std::vector<double (Linie::*)[kP]>& felder) {
    const int n = static_cast<int>(zellen.size());
    if (n == 0) return;
    std::vector<double> M(static_cast<size_t>(n) * n, 0.0);
    std::unordered_map<int, std::vector<std::pair<int, int>>> zellenJeLinie;
    for (int i = 0; i < n; ++i)
        for (auto [w, sg] : zellen[i].kanten) zellenJeLinie[w].push_back({i, sg});
    for (auto& [w, liste] : zellenJeLinie) {
        const Linie& l = *an.W[w];
        const double f = l.L / l.t;
        for (auto [i, si] : liste)
            for (auto [j, sj] : liste) M[i * n + j] += si * sj * f;
    }
    const int nr = static_cast<int>(felder.size());
    std::vector<double> rhs(static_cast<size_t>(nr) * n, 0.0);
    for (int i = 0; i < n; ++i) {
        for (auto [w, sg] : zellen[i].kanten) {
            Linie& l = *an.W[w];
            for (int r = 0; r < nr; ++r) rhs[r * n + i] += sg * Simpson(l.*felder[r], l.L) / l.t;
        }
    }
    Solve_Gauss(n, M, nr, rhs);
    for (int i = 0; i < n; ++i) {
        for (auto [w, sg] : zellen[i].kanten) {
            Linie& l = *an.W[w];
            for (int r = 0; r < nr; ++r)
                for (int p = 0; p < kP; ++p) (l.*felder[r])[p] -= sg * rhs[r * n + i];
        }
    }
}

// One more edge of a cell: the wall and its sign (+1 along the cell's direction).
void Add_CellPoly(Zelle* c, int linie, int vorzeichen) { c->kanten.push_back({linie, vorzeichen}); }

// The cell closed by wall w, followed over the spanning tree; 0, or DWQB_Zellfehler when a tree
// step has no wall.
int Create_CellPoly(const Analyse& an, int w, const std::vector<int>& eltern, const std::vector<int>& elternLinie,
                    const std::vector<int>& tiefe, Zelle* c) {
    // Cell direction: along the closing wall from its start a to its end b, up the tree from
    // b to the common ancestor, down to a.
    Add_CellPoly(c, w, 1);
    int a = an.idxA[w], b = an.idxB[w];
    std::vector<std::pair<int, int>> abB, abA;
    int x = b, y = a;
    while (tiefe[x] > tiefe[y]) {
        abB.push_back({elternLinie[x], x});
        x = eltern[x];
    }
    while (tiefe[y] > tiefe[x]) {
        abA.push_back({elternLinie[y], y});
        y = eltern[y];
    }
    while (x != y) {
        abB.push_back({elternLinie[x], x});
        x = eltern[x];
        abA.push_back({elternLinie[y], y});
        y = eltern[y];
    }
    for (auto [lw, von] : abB) {
        if (lw < 0) return DWQB_Zellfehler;
        // Running from node `von` to its parent.
        Add_CellPoly(c, lw, an.idxA[lw] == von ? 1 : -1);
    }
    for (auto it = abA.rbegin(); it != abA.rend(); ++it) {
        const auto [lw, nach] = *it;
        if (lw < 0) return DWQB_Zellfehler;
        Add_CellPoly(c, lw, an.idxB[lw] == nach ? 1 : -1);
    }
    return 0;
}

// Spanning tree (breadth first from the first node) and the cells closed by the other walls;
// 0, DWQB_NichtVerbunden or DWQB_Zellfehler.
int Calc_Number_of_Cells(Analyse& an, std::vector<Zelle>* zellen) {
    const size_t nk = an.K.size(), nw = an.W.size();
    std::vector<int> eltern(nk, -1), elternLinie(nk, -1), tiefe(nk, -1);
    an.baumLinie.assign(nw, 0);
    std::vector<char> benutzt(nw, 0);
    std::vector<int> schliessend;
    {
        std::deque<int> q{0};
        tiefe[0] = 0;
        while (!q.empty()) {
            const int k = q.front();
            q.pop_front();
            for (int w : an.anKnoten[k]) {
                if (benutzt[w]) continue;
                benutzt[w] = 1;
                const int x = an.idxA[w] == k ? an.idxB[w] : an.idxA[w];
                if (tiefe[x] < 0) {
                    tiefe[x] = tiefe[k] + 1;
                    eltern[x] = k;
                    elternLinie[x] = w;
                    an.baumLinie[w] = 1;
                    q.push_back(x);
                } else {
                    schliessend.push_back(w);
                }
            }
        }
    }
    for (size_t k = 0; k < nk; ++k)
        if (tiefe[k] < 0) return DWQB_NichtVerbunden;

    for (int w : schliessend) {
        Zelle c;
        if (const int f = Create_CellPoly(an, w, eltern, elternLinie, tiefe, &c)) return f;
        zellen->push_back(std::move(c));
    }
    return 0;
}

// The centroidal second moments of the line formulas (the shear flows take these, also when the
// thick-wall moments stand in the record).
struct Linienmomente {
    double Iy = 0, Iz = 0, Iyz = 0;
};

// Second moments about the origin and the centroid, principal axes, principal coordinates of the
// nodes, section moduli and the asymmetry radii.
Linienmomente Calc_Second_Moments(Analyse& an, DWQB_Ergebnis& e, bool gegebenFlaeche) {
    const double yS = an.yS, zS = an.zS;
    double Izz0 = 0, Iyy0 = 0, Iyz0 = 0, Iy = 0, Iz = 0, Iyz = 0;
    for (const Linie* l : an.W) {
        const double ya = l->a->y, yb = l->b->y, za = l->a->z, zb = l->b->z;
        Izz0 += l->A * (za * za + za * zb + zb * zb) / 3;
        Iyy0 += l->A * (ya * ya + ya * yb + yb * yb) / 3;
        Iyz0 += l->A * (2 * ya * za + 2 * yb * zb + ya * zb + yb * za) / 6;
        const double ya_ = ya - yS, yb_ = yb - yS, za_ = za - zS, zb_ = zb - zS;
        Iy += l->A * (za_ * za_ + za_ * zb_ + zb_ * zb_) / 3;
        Iz += l->A * (ya_ * ya_ + ya_ * yb_ + yb_ * yb_) / 3;
        Iyz += l->A * (2 * ya_ * za_ + 2 * yb_ * zb_ + ya_ * zb_ + yb_ * za_) / 6;
    }
    const double IyL = Iy, IzL = Iz, IyzL = Iyz;
    const bool dick = (e.gegeben & DWQB_DickwandigeTraegheit) != 0 && !gegebenFlaeche;
    if (dick) {
        Izz0 = Iyy0 = Iyz0 = Iy = Iz = Iyz = 0;
        for (const Linie* l : an.W) {
            double zz, yy, yz;
            Calc_Rectangle_Moments(l->a->y, l->a->z, l->b->y, l->b->z, l->t, &zz, &yy, &yz);
            Izz0 += zz / 12;
            Iyy0 += yy / 12;
            Iyz0 += yz / 12;
            Calc_Rectangle_Moments(l->a->y - yS, l->a->z - zS, l->b->y - yS, l->b->z - zS, l->t, &zz, &yy, &yz);
            Iy += zz / 12;
            Iz += yy / 12;
            Iyz += yz / 12;
        }
    }
    if (!gegebenFlaeche) {
        e.Izz0 = Izz0;
        e.Iyy0 = Iyy0;
        e.Iyz0 = Iyz0;
        e.Iy = Iy;
        e.Iz = Iz;
        e.Iyz = Iyz;
        if (std::fabs(Iyz) <= 1e-6 * (std::fabs(Iy) + std::fabs(Iz))) {
            e.alpha = 0;
            e.I1 = Iy;
            e.I2 = Iz;
        } else {
            const double phi = 0.5 * std::atan2(-2 * Iyz, Iy - Iz);
            const double R = std::sqrt(4 * Iyz * Iyz + (Iy - Iz) * (Iy - Iz));
            const double Imax = (Iy + Iz + R) / 2, Imin = (Iy + Iz - R) / 2;
            if (phi > std::numbers::pi / 4) {
                e.alpha = phi - std::numbers::pi / 2;
                e.I1 = Imin;
                e.I2 = Imax;
            } else if (phi < -std::numbers::pi / 4) {
                e.alpha = phi + std::numbers::pi / 2;
                e.I1 = Imin;
                e.I2 = Imax;
            } else {
                e.alpha = phi;
                e.I1 = Imax;
                e.I2 = Imin;
            }
        }
    } else {
        const double c = std::cos(e.alpha), s = std::sin(e.alpha);
        if (e.alpha == 0 && e.yS == 0 && e.zS == 0) {
            e.Iy = e.Izz0 = e.I1;
            e.Iz = e.Iyy0 = e.I2;
            e.Iyz = e.Iyz0 = 0;
        } else {
            e.Iy = e.I1 * c * c + e.I2 * s * s;
            e.Iz = e.I1 * s * s + e.I2 * c * c;
            e.Iyz = c * s * (e.I2 - e.I1);
            e.Izz0 = e.zS * e.zS * e.A + e.Iy;
            e.Iyy0 = e.yS * e.yS * e.A + e.Iz;
            e.Iyz0 = e.yS * e.zS * e.A + e.Iyz;
        }
    }
    {
        const double c = std::cos(e.alpha), s = std::sin(e.alpha);
        double umin = 0, umax = 0, vmin = 0, vmax = 0;
        bool erst = true;
        auto nimm = [&](double y, double zz) {
            const double u = c * (y - yS) + s * (zz - zS), v = c * (zz - zS) - s * (y - yS);
            if (erst) {
                umin = umax = u;
                vmin = vmax = v;
                erst = false;
            }
            umin = std::min(umin, u);
            umax = std::max(umax, u);
            vmin = std::min(vmin, v);
            vmax = std::max(vmax, v);
        };
        for (Knoten* k : an.K) {
            k->u = c * (k->y - yS) + s * (k->z - zS);
            k->v = c * (k->z - zS) - s * (k->y - yS);
            nimm(k->y, k->z);
        }
        if (dick) {
            for (const Linie* l : an.W) {
                const double ny = -(l->b->z - l->a->z) / l->L * l->t / 2;
                const double nz = (l->b->y - l->a->y) / l->L * l->t / 2;
                for (const Knoten* k : {l->a, l->b}) {
                    nimm(k->y + ny, k->z + nz);
                    nimm(k->y - ny, k->z - nz);
                }
            }
        }
        if (!gegebenFlaeche) {
            e.W1p = std::fabs(vmax) > 0.001 ? e.I1 / vmax : 0;
            e.W1m = std::fabs(vmin) > 0.001 ? e.I1 / vmin : 0;
            e.W2p = std::fabs(umax) > 0.001 ? e.I2 / umax : 0;
            e.W2m = std::fabs(umin) > 0.001 ? e.I2 / umin : 0;
        }
        double rv = 0, ru = 0;
        for (const Linie* l : an.W) {
            const double ua = l->a->u, ub = l->b->u, va = l->a->v, vb = l->b->v;
            rv += l->A *
                  (2 * (ua * ua * va + ub * ub * vb) + (3 * (va * va + vb * vb) + (ua + ub) * (ua + ub)) * (va + vb));
            ru += l->A *
                  (2 * (va * va * ua + vb * vb * ub) + (3 * (ua * ua + ub * ub) + (va + vb) * (va + vb)) * (ua + ub));
        }
        e.rv = std::fabs(e.I1) > 0.001 ? rv / (12 * e.I1) : 0;
        e.ru = std::fabs(e.I2) > 0.001 ? ru / (12 * e.I2) : 0;
    }
    return {IyL, IzL, IyzL};
}

// First moments of the centroidal coordinates along every wall (S1 of z, S2 of y).
void Calc_Static_Moments(Analyse& an) {
    const size_t nw = an.W.size();
    const double yS = an.yS, zS = an.zS;
    {
        std::vector<double> za(nw), zb(nw), ya(nw), yb(nw);
        for (size_t w = 0; w < nw; ++w) {
            za[w] = an.W[w]->a->z - zS;
            zb[w] = an.W[w]->b->z - zS;
            ya[w] = an.W[w]->a->y - yS;
            yb[w] = an.W[w]->b->y - yS;
        }
        Erste_Momente(an, za, zb, &Linie::S1);
        Erste_Momente(an, ya, yb, &Linie::S2);
    }
}

// Open-section shear flows for unit shear forces, their cell corrections, the cells' torsion
// flows and the torsion constant.
void Create_TLines(Analyse& an, std::vector<Zelle>& zellen, const Linienmomente& m, DWQB_Ergebnis& e) {
    const double D = m.Iy * m.Iz - m.Iyz * m.Iyz;
    const double invD = D != 0 ? 1.0 / D : 0.0;
    for (Linie* l : an.W) {
        for (int p = 0; p < kP; ++p) {
            l->qz[p] = (m.Iz * l->S1[p] - m.Iyz * l->S2[p]) * invD;
            l->qy[p] = (m.Iy * l->S2[p] - m.Iyz * l->S1[p]) * invD;
        }
    }
    double ITopen = 0;
    for (const Linie* l : an.W) ITopen += l->t * l->t * l->t * l->L / 3;
    double IT = ITopen;
    if (!zellen.empty()) {
        const int n = static_cast<int>(zellen.size());
        for (auto& c : zellen) {
            c.flaeche2 = 0;
            for (auto [w, sg] : c.kanten) {
                const Linie& l = *an.W[w];
                c.flaeche2 += sg * (l.a->y * l.b->z - l.b->y * l.a->z);
            }
        }
        // The torsion system shares the matrix; solve it together with the shear corrections.
        std::vector<double> M(static_cast<size_t>(n) * n, 0.0), rhs(3 * static_cast<size_t>(n), 0.0);
        std::unordered_map<int, std::vector<std::pair<int, int>>> zj;
        for (int i = 0; i < n; ++i)
            for (auto [w, sg] : zellen[i].kanten) zj[w].push_back({i, sg});
        for (auto& [w, liste] : zj) {
            const double f = an.W[w]->L / an.W[w]->t;
            for (auto [i, si] : liste)
                for (auto [j, sj] : liste) M[i * n + j] += si * sj * f;
        }
        for (int i = 0; i < n; ++i) {
            for (auto [w, sg] : zellen[i].kanten) {
                const Linie& l = *an.W[w];
                rhs[0 * n + i] += sg * Simpson(l.qz, l.L) / l.t;
                rhs[1 * n + i] += sg * Simpson(l.qy, l.L) / l.t;
            }
            rhs[2 * n + i] = zellen[i].flaeche2;
        }
        Solve_Gauss(n, M, 3, rhs);
        for (int i = 0; i < n; ++i) {
            for (auto [w, sg] : zellen[i].kanten) {
                Linie& l = *an.W[w];
                for (int p = 0; p < kP; ++p) {
                    l.qz[p] -= sg * rhs[0 * n + i];
                    l.qy[p] -= sg * rhs[1 * n + i];
                }
            }
            zellen[i].psi = rhs[2 * n + i];
            IT += zellen[i].psi * zellen[i].flaeche2;
        }
    }
    if (!((e.gegeben & DWQB_Gegeben_Torsion) != 0 && e.IT > 0)) e.IT = IT;
}

// Sectorial first moments along every wall.
void Calc_Warping_Moments(Analyse& an) {
    const size_t nw = an.W.size();
    std::vector<double> wa(nw), wb(nw);
    for (size_t w = 0; w < nw; ++w) {
        wa[w] = an.W[w]->omegaA;
        wb[w] = an.W[w]->omegaE;
    }
    Erste_Momente(an, wa, wb, &Linie::Sw);
}

// Warping shear flows from the sectorial first moments, with their cell corrections.
void Create_TOLines(Analyse& an, std::vector<Zelle>& zellen, double Iw) {
    for (Linie* l : an.W)
        for (int p = 0; p < kP; ++p) l->qw[p] = Iw != 0 ? l->Sw[p] / Iw : 0;
    Zellkorrektur(an, zellen, {&Linie::qw});
}

// Area beyond minus area before the axis x = c (coordinate chosen by the accessor).
template <class F>
double FlaechenDifferenz(const Analyse& an, F koord, double c) {
    double vor = 0, nach = 0;
    for (size_t w = 0; w < an.W.size(); ++w) {
        const Linie& l = *an.W[w];
        const double xa = koord(*l.a), xb = koord(*l.b);
        if (std::fabs(xa - c) < l.t / 2 && std::fabs(xb - c) < l.t / 2) {
            const double d = (xa + xb) / 2 - c;
            vor += (l.t / 2 - d) * l.L;
            nach += (l.t / 2 + d) * l.L;
        } else if ((xa - c) * (xb - c) < 0) {
            const double f = (c - xa) / (xb - xa);
            const double teilA = f * l.A, teilB = (1 - f) * l.A;
            if (xa < c) {
                vor += teilA;
                nach += teilB;
            } else {
                nach += teilA;
                vor += teilB;
            }
        } else if ((xa + xb) / 2 < c) {
            vor += l.A;
        } else {
            nach += l.A;
        }
    }
    return nach - vor;
}

template <class F>
double GleichFlaechenAchse(const Analyse& an, F koord, double start) {
    double lo = koord(*an.K[0]), hi = lo;
    for (const Knoten* k : an.K) {
        lo = std::min(lo, koord(*k));
        hi = std::max(hi, koord(*k));
    }
    double flo = an.A, fhi = -an.A;
    double c = start;
    for (int i = 0; i < 50; ++i) {
        const double d = FlaechenDifferenz(an, koord, c);
        if (std::fabs(d) < 1e-4 * std::fabs(an.A) || hi - lo < 0.001) break;
        if (d > 0) {
            lo = c;
            flo = d;
        } else {
            hi = c;
            fhi = d;
        }
        if (i == 49) break;
        c = lo + (hi - lo) * (0.25 + 0.5 * flo / (flo - fhi));
    }
    return c;
}

// Plastic modulus about the axis x = c: the wall parts on both sides times their distances.
template <class F>
double PlastischesMoment(const Analyse& an, F koord, double c) {
    double w = 0;
    for (const Linie* l : an.W) {
        const double xa = koord(*l->a), xb = koord(*l->b);
        if ((xa - c) * (xb - c) < 0) {
            const double f = (c - xa) / (xb - xa);
            w += std::fabs((xa + c) / 2 - c) * f * l->L * l->t;
            w += std::fabs((c + xb) / 2 - c) * (1 - f) * l->L * l->t;
        } else {
            w += std::fabs((xa + xb) / 2 - c) * l->L * l->t;
        }
    }
    return w;
}

// Direction angle of a wall brought into (0, pi].
double Richtung(const Linie& l) {
    double a = std::atan2(l.b->y - l.a->y, l.b->z - l.a->z);
    if (a <= 0) a += std::numbers::pi;
    return a;
}

int Find_Collinear_Line(const Analyse& an, int w, int k) {
    const double r = Richtung(*an.W[w]);
    for (int x : an.anKnoten[k]) {
        if (x == w) continue;
        const double d = std::fabs(Richtung(*an.W[x]) - r);
        if (d < 0.1 || std::fabs(d - std::numbers::pi) < 0.1) return x;
    }
    return -1;
}

void Create_Strands(Analyse& an) {
    const int nw = static_cast<int>(an.W.size());
    std::vector<char> drin(nw, 0);
    for (int w0 = 0; w0 < nw; ++w0) {
        if (drin[w0]) continue;
        std::vector<int> strang{w0};
        drin[w0] = 1;
        int endLinie[2] = {w0, w0}, endKnoten[2] = {an.idxA[w0], an.idxB[w0]};
        for (int seite = 0; seite < 2; ++seite) {
            int w = w0, k = endKnoten[seite];
            for (;;) {
                if (an.anKnoten[k].size() != 2) break;
                const int x = Find_Collinear_Line(an, w, k);
                if (x < 0 || drin[x]) break;
                drin[x] = 1;
                strang.push_back(x);
                w = x;
                k = an.idxA[x] == k ? an.idxB[x] : an.idxA[x];
            }
            endLinie[seite] = w;
            endKnoten[seite] = k;
        }
        double L = 0, Lt = 0;
        for (int w : strang) {
            L += an.W[w]->L;
            Lt += an.W[w]->L * an.W[w]->t;
        }
        const double t = L > 0 ? Lt / L : Lt;
        int code = 0;
        if (an.anKnoten[endKnoten[0]].size() > 1) code |= 1;
        if (an.anKnoten[endKnoten[1]].size() > 1) code |= 2;
        const int erster = *std::min_element(strang.begin(), strang.end());
        for (int w : strang) {
            Linie& l = *an.W[w];
            l.strangL = L;
            l.strangT = t;
            for (int s = 0; s < 2; ++s) {
                l.endPos[s] = endLinie[s];
                // The strand runs into its end wall at that wall's start node, so its outer
                // end is the wall's node j.
                l.endFlag[s] = an.idxB[endLinie[s]] == endKnoten[s] ? 1 : 0;
            }
            l.lagerung = w == erster ? code : -1;
        }
    }
}

// The analysis in its steps, in the order Calc_DWQB_Querschnitt takes them.

// The working view of the model: the nodes in list order (each marked with its position) and the
// walls in list order.
void Ordne_Modell(DwqbZustand& z, Analyse& an) {
    for (auto& k : z.knoten) {
        k.marke = static_cast<int>(an.K.size());
        an.K.push_back(&k);
    }
    for (auto& l : z.linien) an.W.push_back(&l);
}

// Every wall needs a length and a thickness: 0, or DWQB_Laenge / DWQB_Dicke for the first wall
// that lacks one.
int Pruefe_Waende(const Analyse& an) {
    for (const Linie* l : an.W) {
        const double dy = l->b->y - l->a->y, dz = l->b->z - l->a->z;
        if (!(std::sqrt(dy * dy + dz * dz) > 0)) return DWQB_Laenge;
        if (!(l->t > 0)) return DWQB_Dicke;
    }
    return 0;
}

// The node positions of both ends of every wall and the walls ending at every node.
void Ordne_Anschluesse(Analyse& an) {
    const size_t nk = an.K.size(), nw = an.W.size();
    an.anKnoten.assign(nk, {});
    for (size_t w = 0; w < nw; ++w) {
        an.idxA.push_back(an.W[w]->a->marke);
        an.idxB.push_back(an.W[w]->b->marke);
        an.anKnoten[an.idxA[w]].push_back(static_cast<int>(w));
        if (an.idxB[w] != an.idxA[w]) an.anKnoten[an.idxB[w]].push_back(static_cast<int>(w));
    }
}

// The computed area values (the record may hold given ones instead).
struct Flaechenwerte {
    double A = 0, Sy = 0, Sz = 0, tmax = 0;
};

// Length and area of every wall, the section's area, first moments and centroid (kept in the
// working view), the extent of the wall outlines and the largest thickness.
Flaechenwerte Flaechenwerte_Berechnen(Analyse& an, DWQB_Ergebnis& e) {
    Flaechenwerte f;
    for (Linie* l : an.W) {
        const double dy = l->b->y - l->a->y, dz = l->b->z - l->a->z;
        l->L = std::sqrt(dy * dy + dz * dz);
        l->A = l->L * l->t;
        f.A += l->A;
        f.Sy += l->A * (l->a->y + l->b->y) / 2;
        f.Sz += l->A * (l->a->z + l->b->z) / 2;
        f.tmax = std::max(f.tmax, l->t);
    }
    an.yS = f.A != 0 ? f.Sy / f.A : 0;
    an.zS = f.A != 0 ? f.Sz / f.A : 0;
    an.A = f.A;
    Calc_Bounding_Box(&e.yMin, &e.zMin, &e.yMax, &e.zMax);
    e.tMax = f.tmax;
    return f;
}

// The area values of the record: the computed ones (a centroid coordinate below 1e-10 counts as
// 0), or with given area values only the first moments that follow from them.
void Flaechenwerte_Eintragen(const Analyse& an, const Flaechenwerte& f, bool gegebenFlaeche, DWQB_Ergebnis& e) {
    if (!gegebenFlaeche) {
        e.A = f.A;
        e.yS = an.yS;
        e.zS = an.zS;
        e.Sy = f.Sy;
        e.Sz = f.Sz;
        if (std::fabs(e.yS) < 1e-10) {
            e.yS = 0;
            e.Sy = 0;
        }
        if (std::fabs(e.zS) < 1e-10) {
            e.zS = 0;
            e.Sz = 0;
        }
    } else {
        e.Sy = e.yS * e.A;
        e.Sz = e.zS * e.A;
    }
}

// Shear coefficients from the unit shear flows: A times the sum of the integrals of q^2 / t.
void Schubbeiwerte(const Analyse& an, DWQB_Ergebnis& e) {
    if (an.A != 0) {
        double ky = 0, kz = 0;
        for (const Linie* l : an.W) {
            double qy2[kP], qz2[kP];
            for (int p = 0; p < kP; ++p) {
                qy2[p] = l->qy[p] * l->qy[p];
                qz2[p] = l->qz[p] * l->qz[p];
            }
            ky += Simpson(qy2, l->L) / l->t;
            kz += Simpson(qz2, l->L) / l->t;
        }
        e.kappay = an.A * ky;
        e.kappaz = an.A * kz;
    }
}

// Shear centre: the moments of the unit shear flows about the centroid, each wall's flow acting
// at the signed distance of its line; a coordinate below 1e-10 counts as 0.
void Schubmittelpunkt(const Analyse& an, DWQB_Ergebnis& e) {
    const double yS = an.yS, zS = an.zS;
    double my = 0, mz = 0;
    for (const Linie* l : an.W) {
        const double r = ((zS - l->a->z) * (l->b->y - l->a->y) - (yS - l->a->y) * (l->b->z - l->a->z)) / l->L;
        my += r * Simpson(l->qz, l->L);
        mz += r * Simpson(l->qy, l->L);
    }
    e.yM = yS - my;
    e.zM = zS + mz;
    if (std::fabs(e.yM) < 1e-10) e.yM = 0;
    if (std::fabs(e.zM) < 1e-10) e.zM = 0;
}

// Smallest and largest unit shear flow and shear stress over both flows of every wall (the
// running values start at 0).
void Schubflussgrenzen(const Analyse& an, DWQB_Ergebnis& e) {
    double qmin = 0, qmax = 0, tmin = 0, tmx = 0;
    for (const Linie* l : an.W) {
        for (const double* q : {l->qy, l->qz}) {
            for (int p = 0; p < kP; ++p) {
                qmin = std::min(qmin, q[p]);
                qmax = std::max(qmax, q[p]);
                tmin = std::min(tmin, q[p] / l->t);
                tmx = std::max(tmx, q[p] / l->t);
            }
        }
    }
    e.qMin = qmin;
    e.qMax = qmax;
    e.tauMin = tmin;
    e.tauMax = tmx;
}

// Sectorial coordinates about the centroid, walked breadth first from the first node (each wall
// once); a wall of a cell takes off the cell's torsion flow times L / t and carries its share of
// the torsion flow.
void Sektorkoordinaten(Analyse& an, const std::vector<Zelle>& zellen, double ITwert) {
    const double yS = an.yS, zS = an.zS;
    const size_t nk = an.K.size(), nw = an.W.size();
    std::unordered_map<int, std::vector<std::pair<int, int>>> zellenJeLinie;
    for (int i = 0; i < static_cast<int>(zellen.size()); ++i)
        for (auto [w, sg] : zellen[i].kanten) zellenJeLinie[w].push_back({i, sg});
    for (Linie* l : an.W) l->torsion = 0;
    std::vector<char> erreicht(nk, 0), gelaufen(nw, 0);
    std::deque<int> q{0};
    erreicht[0] = 1;
    an.K[0]->omega = 0;
    while (!q.empty()) {
        const int k = q.front();
        q.pop_front();
        for (int w : an.anKnoten[k]) {
            if (gelaufen[w]) continue;
            gelaufen[w] = 1;
            Linie& l = *an.W[w];
            const bool vorwaerts = an.idxA[w] == k;
            const Knoten& von = vorwaerts ? *l.a : *l.b;
            const Knoten& nach = vorwaerts ? *l.b : *l.a;
            double om = von.omega + (zS - von.z) * (nach.y - von.y) - (yS - von.y) * (nach.z - von.z);
            const auto it = zellenJeLinie.find(w);
            if (it != zellenJeLinie.end()) {
                for (auto [i, sg] : it->second) {
                    om -= (vorwaerts ? sg : -sg) * zellen[i].psi * l.L / l.t;
                    if (ITwert != 0) l.torsion += sg * zellen[i].psi / ITwert;
                }
            }
            if (vorwaerts) {
                l.omegaA = von.omega;
                l.omegaE = om;
            } else {
                l.omegaE = von.omega;
                l.omegaA = om;
            }
            const int x = vorwaerts ? an.idxB[w] : an.idxA[w];
            if (!erreicht[x]) {
                erreicht[x] = 1;
                an.K[x]->omega = om;
                q.push_back(x);
            }
        }
    }
}

// The area mean of the sectorial coordinate is taken off at both ends of every wall.
void Omega_Mittel_Abziehen(Analyse& an) {
    double s = 0;
    for (const Linie* l : an.W) s += l->A * (l->omegaA + l->omegaE) / 2;
    const double m = an.A != 0 ? s / an.A : 0;
    for (Linie* l : an.W) {
        l->omegaA -= m;
        l->omegaE -= m;
    }
}

// Smallest and largest torsion flow of the walls (starting from the first wall).
void Torsionsflussgrenzen(const Analyse& an, DWQB_Ergebnis& e) {
    e.torsionMin = e.torsionMax = an.W[0]->torsion;
    for (const Linie* l : an.W) {
        e.torsionMin = std::min(e.torsionMin, l->torsion);
        e.torsionMax = std::max(e.torsionMax, l->torsion);
    }
}

// The warping values while they are worked out.
struct Woelbwerte {
    double Iwy = 0, Iwz = 0, Iw = 0;
    double wmin = 0, wmax = 0, R = 0;
};

// Sectorial products with the centroidal coordinates and the warping constant from them (below
// 1e-6 it counts as 0).
Woelbwerte Woelbprodukte(const Analyse& an, const DWQB_Ergebnis& e) {
    const double yS = an.yS, zS = an.zS;
    Woelbwerte w;
    double Q = 0;
    for (const Linie* l : an.W) {
        const double za_ = l->a->z - zS, zb_ = l->b->z - zS, ya_ = l->a->y - yS, yb_ = l->b->y - yS;
        const double wa = l->omegaA, wb = l->omegaE;
        w.Iwy += l->A * (2 * (za_ * wa + zb_ * wb) + za_ * wb + zb_ * wa) / 6;
        w.Iwz += l->A * (2 * (ya_ * wa + yb_ * wb) + ya_ * wb + yb_ * wa) / 6;
        Q += l->A * (wa * wa + wa * wb + wb * wb) / 3;
    }
    w.Iw = w.Iwz * (e.zM - zS) + (yS - e.yM) * w.Iwy + Q;
    if (std::fabs(w.Iw) < 1e-6) w.Iw = 0;
    return w;
}

// The sectorial coordinate at both wall ends referred to the shear centre instead of the centroid.
void Omega_Auf_Schubmittelpunkt(Analyse& an, const DWQB_Ergebnis& e) {
    const double yS = an.yS, zS = an.zS;
    for (Linie* l : an.W) {
        l->omegaA += (l->a->y - yS) * (e.zM - zS) - (l->a->z - zS) * (e.yM - yS);
        l->omegaE += (l->b->y - yS) * (e.zM - zS) - (l->b->z - zS) * (e.yM - yS);
    }
}

// Smallest and largest sectorial coordinate of the wall ends (starting from the first wall) and
// the sum R of the warping radius.
void Omegagrenzen_Und_R(const Analyse& an, Woelbwerte* w) {
    const double yS = an.yS, zS = an.zS;
    double wmin = an.W[0]->omegaA, wmax = wmin, R = 0;
    for (const Linie* l : an.W) {
        wmin = std::min({wmin, l->omegaA, l->omegaE});
        wmax = std::max({wmax, l->omegaA, l->omegaE});
        const double ya_ = l->a->y - yS, yb_ = l->b->y - yS, za_ = l->a->z - zS, zb_ = l->b->z - zS;
        R += l->A * ((l->omegaA + l->omegaE) * ((ya_ + yb_) * (ya_ + yb_) + (za_ + zb_) * (za_ + zb_)) +
                     2 * ((ya_ * ya_ + za_ * za_) * l->omegaA + (yb_ * yb_ + zb_ * zb_) * l->omegaE));
    }
    w->wmin = wmin;
    w->wmax = wmax;
    w->R = R;
}

// A given warping constant (mask bit, > 0, computed one not near 0) scales the sectorial
// coordinate and every value made of it by the root of the ratio and replaces the computed one.
void Auf_Gegebene_Woelbkonstante(Analyse& an, const DWQB_Ergebnis& e, Woelbwerte* w) {
    const double IwGegeben = e.Iomega;
    if ((e.gegeben & DWQB_Gegeben_Woelb) != 0 && IwGegeben > 0 && std::fabs(w->Iw) > 0.001) {
        const double f = std::sqrt(std::fabs(IwGegeben / w->Iw));
        w->wmin *= f;
        w->wmax *= f;
        w->Iwy *= f;
        w->Iwz *= f;
        w->R *= f;
        for (Linie* l : an.W) {
            l->omegaA *= f;
            l->omegaE *= f;
        }
        w->Iw = IwGegeben;
    }
}

// The warping values of the record, with the warping constant about the centroid and the warping
// radius (0 for a warping constant near 0).
void Woelbwerte_Eintragen(const Analyse& an, const Woelbwerte& w, DWQB_Ergebnis& e) {
    const double yS = an.yS, zS = an.zS;
    e.Iomega = w.Iw;
    e.Iomegay = w.Iwy;
    e.Iomegaz = w.Iwz;
    e.IomegaS = (e.yM - yS) * w.Iwy + (zS - e.zM) * w.Iwz + w.Iw;
    e.omegaMin = w.wmin;
    e.omegaMax = w.wmax;
    e.romega = std::fabs(w.Iw) > 0.001 ? w.R / (12 * w.Iw) : 0;
}

// Square of the polar radius of gyration from the record's principal values (0 for an area near 0).
void Polarer_Traegheitsradius(DWQB_Ergebnis& e) { e.ip2 = std::fabs(e.A) > 0.001 ? (e.I1 + e.I2) / e.A : 0; }

// Equal-area axes and plastic section moduli, unless both moduli are given.
void Plastische_Werte(const Analyse& an, DWQB_Ergebnis& e) {
    if ((e.gegeben & DWQB_Gegeben_Plastisch) != 0 && e.Wpl1 != 0 && e.Wpl2 != 0) return;
    auto ky = [](const Knoten& k) { return k.y; };
    auto kz = [](const Knoten& k) { return k.z; };
    e.ypl = GleichFlaechenAchse(an, ky, an.yS);
    e.zpl = GleichFlaechenAchse(an, kz, an.zS);
    e.Wpl2 = PlastischesMoment(an, ky, e.ypl);
    e.Wpl1 = PlastischesMoment(an, kz, e.zpl);
}

}  // namespace

DWQB_Ergebnis& Get_DWQB_Ergebnis() { return Z().erg; }

int Free_Node(int nummer) {
    auto& knoten = Z().knoten;
    for (auto it = knoten.begin(); it != knoten.end(); ++it) {
        if (it->nummer != nummer) continue;
        // A node that walls still end at stays: they would be left without it.
        if (it->linien > 0) return 0;
        knoten.erase(it);
        return 1;
    }
    return 0;
}

int Free_Line(int nummer) {
    auto& linien = Z().linien;
    for (auto it = linien.begin(); it != linien.end(); ++it) {
        if (it->nummer != nummer) continue;
        Knoten* a = it->a;
        Knoten* b = it->b;
        linien.erase(it);
        --a->linien;
        --b->linien;
        // A wall may start and end at the same node: each node is looked at once.
        Z().knoten.remove_if([a, b](const Knoten& x) { return (&x == a || &x == b) && x.linien <= 0; });
        return 1;
    }
    return 0;
}

void Free_Nodes_Lines() {
    DwqbZustand& z = Z();
    z.linien.clear();
    z.knoten.clear();
    z.status = 0;
}

int Get_Line_Arrays(int nummer, double s1[11], double s2[11]) {
    for (const auto& l : Z().linien) {
        if (l.nummer != nummer) continue;
        if (s1) std::memcpy(s1, l.S1, sizeof l.S1);
        if (s2) std::memcpy(s2, l.S2, sizeof l.S2);
        return 1;
    }
    return 0;
}

// The cell polygons of the last analysis (Get_Cell_Line_Sign reads them) are given up.
void Free_CellPolys() { Z().zellen.clear(); }

void Reset_DWQB() {
    DwqbZustand& z = Z();
    while (!z.linien.empty()) Free_Line(z.linien.front().nummer);
    Free_Nodes_Lines();
    Free_CellPolys();
    z.status = 0;
    z.erg = DWQB_Ergebnis{};
}

void Make_Node(int nummer, double y, double z) {
    Knoten k;
    k.nummer = nummer;
    k.y = y;
    k.z = z;
    Z().knoten.push_back(k);
}

void Make_Line(int nummer, int knotenI, int knotenJ, double dicke) {
    Knoten* a = FindeKnoten(knotenI);
    Knoten* b = FindeKnoten(knotenJ);
    if (a == nullptr || b == nullptr) {
        Z().status = DWQB_KnotenFehlt;
        return;
    }
    Linie l;
    l.nummer = nummer;
    l.a = a;
    l.b = b;
    l.t = dicke;
    ++a->linien;
    ++b->linien;
    Z().linien.push_back(l);
}

void Set_Line_Zusatz(int nummer, double zusatz) {
    for (auto& l : Z().linien)
        if (l.nummer == nummer) {
            l.zusatz = zusatz;
            return;
        }
}

int DWQB_Knotenzahl() { return static_cast<int>(Z().knoten.size()); }
int DWQB_Linienzahl() { return static_cast<int>(Z().linien.size()); }
int DWQB_Status() { return Z().status; }

void Calc_Bounding_Box(double* yMin, double* zMin, double* yMax, double* zMax) {
    bool erst = true;
    double y0 = 0, y1 = 0, z0 = 0, z1 = 0;
    for (const auto& l : Z().linien) {
        double hy, hz;
        Halbdicke(l, &hy, &hz);
        for (const Knoten* k : {l.a, l.b}) {
            if (erst) {
                y0 = k->y - hy;
                y1 = k->y + hy;
                z0 = k->z - hz;
                z1 = k->z + hz;
                erst = false;
            }
            y0 = std::min(y0, k->y - hy);
            y1 = std::max(y1, k->y + hy);
            z0 = std::min(z0, k->z - hz);
            z1 = std::max(z1, k->z + hz);
        }
    }
    if (yMin) *yMin = y0;
    if (zMin) *zMin = z0;
    if (yMax) *yMax = y1;
    if (zMax) *zMax = z1;
}

void Move_Nodes(double dy, double dz, double winkel) {
    const double c = std::cos(winkel), s = std::sin(winkel);
    for (auto& k : Z().knoten) {
        const double y = k.y + dy, z = k.z + dz;
        k.y = c * y - s * z;
        k.z = s * y + c * z;
    }
}

int Save_Linienmodell() {
    DwqbZustand& z = Z();
    Linienmodell& m = z.erg.modell;
    int ergebnis = 0;
    std::unordered_map<const Knoten*, int> pos;
    int n = 0;
    for (const auto& k : z.knoten) {
        if (n >= Linienmodell_Max) {
            ergebnis = 1;
            break;
        }
        pos[&k] = n;
        m.knotenNummer[n] = k.nummer;
        m.knotenY[n] = static_cast<float>(k.y);
        m.knotenZ[n] = static_cast<float>(k.z);
        ++n;
    }
    m.n = n;
    int w = 0;
    for (const auto& l : z.linien) {
        if (w >= Linienmodell_Max) {
            ergebnis = 1;
            break;
        }
        m.linienNummer[w] = l.nummer;
        const auto ia = pos.find(l.a), ib = pos.find(l.b);
        m.linienI[w] = ia != pos.end() ? ia->second : -1;
        m.linienJ[w] = ib != pos.end() ? ib->second : -1;
        m.linienDicke[w] = static_cast<float>(l.t + l.zusatz / 2);
        ++w;
    }
    m.m = w;
    return ergebnis;
}

int Calc_DWQB_Querschnitt() {
    DwqbZustand& z = Z();
    if (z.status != 0) return z.status;
    if (z.knoten.empty() || z.linien.empty()) return DWQB_Leer;
    DWQB_Ergebnis& e = z.erg;

    // The model: walls with length and thickness, every node reached from the first one, the
    // cells the walls close.
    Analyse an;
    Ordne_Modell(z, an);
    if (const int f = Pruefe_Waende(an)) return f;
    Ordne_Anschluesse(an);
    std::vector<Zelle> zellen;
    if (const int f = Calc_Number_of_Cells(an, &zellen)) return f;
    e.zellen = static_cast<int>(zellen.size());

    // Area values and second moments.
    const bool gegebenFlaeche = (e.gegeben & DWQB_Gegeben_Flaeche) != 0;
    const Flaechenwerte flaeche = Flaechenwerte_Berechnen(an, e);
    Flaechenwerte_Eintragen(an, flaeche, gegebenFlaeche, e);
    const Linienmomente linie = Calc_Second_Moments(an, e, gegebenFlaeche);

    // Shear flows for unit shear forces, torsion constant, shear coefficients and shear centre.
    Calc_Static_Moments(an);
    Create_TLines(an, zellen, linie, e);
    const double ITwert = e.IT;
    Schubbeiwerte(an, e);
    Schubmittelpunkt(an, e);
    Schubflussgrenzen(an, e);

    // Sectorial coordinates and warping values.
    Sektorkoordinaten(an, zellen, ITwert);
    Omega_Mittel_Abziehen(an);
    Torsionsflussgrenzen(an, e);
    Woelbwerte woelb = Woelbprodukte(an, e);
    Omega_Auf_Schubmittelpunkt(an, e);
    Omega_Mittel_Abziehen(an);
    Omegagrenzen_Und_R(an, &woelb);
    Auf_Gegebene_Woelbkonstante(an, e, &woelb);
    Woelbwerte_Eintragen(an, woelb, e);
    Polarer_Traegheitsradius(e);

    // Warping shear flows; the cells stay for Get_Cell_Line_Sign.
    Calc_Warping_Moments(an);
    Create_TOLines(an, zellen, woelb.Iw);
    z.zellen = zellen;

    Plastische_Werte(an, e);
    Create_Strands(an);
    return DWQB_OK;
}

int Get_Line_Shear_Flows(int nummer, double* omegaA, double* omegaE, double* torsion, double qy[11], double qz[11],
                         double qomega[11]) {
    for (const auto& l : Z().linien) {
        if (l.nummer != nummer) continue;
        if (omegaA) *omegaA = l.omegaA;
        if (omegaE) *omegaE = l.omegaE;
        if (torsion) *torsion = l.torsion;
        if (qy) std::memcpy(qy, l.qy, sizeof l.qy);
        if (qz) std::memcpy(qz, l.qz, sizeof l.qz);
        if (qomega) std::memcpy(qomega, l.qw, sizeof l.qw);
        return 1;
    }
    return 0;
}

int Get_Line_Strand(int nummer, int* lagerung, int* endLinie1, int* endLinie2, int* flag1, int* flag2, double* laenge,
                    double* dicke) {
    for (const auto& l : Z().linien) {
        if (l.nummer != nummer) continue;
        if (lagerung) *lagerung = l.lagerung;
        if (endLinie1) *endLinie1 = l.endPos[0];
        if (endLinie2) *endLinie2 = l.endPos[1];
        if (flag1) *flag1 = l.endFlag[0];
        if (flag2) *flag2 = l.endFlag[1];
        if (laenge) *laenge = l.strangL;
        if (dicke) *dicke = l.strangT;
        return 1;
    }
    return 0;
}

int Get_Cell_Line_Sign(int zelle, int nummer, int* vorzeichen) {
    const auto& zellen = Z().zellen;
    if (zelle < 0 || zelle >= static_cast<int>(zellen.size())) return 0;
    int pos = 0;
    for (const auto& l : Z().linien) {
        if (l.nummer == nummer) {
            for (auto [w, sg] : zellen[zelle].kanten) {
                if (w == pos) {
                    if (vorzeichen) *vorzeichen = sg;
                    return 1;
                }
            }
            return 0;
        }
        ++pos;
    }
    return 0;
}

TALP_MODULE_RESET(Steel, "steel/dwqb", Reset_DWQB)
