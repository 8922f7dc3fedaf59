// Space geometry: turning points, moving force records, distances and directions, planes through
// three points and the intersections of lines and planes.
#include "base/igeo3d.h"

#include <algorithm>
#include <cmath>

namespace {

struct V3 {
    double x, y, z;
};

V3 v3(const PUNKT3D& p) { return {p.x, p.y, p.z}; }
V3 operator-(const V3& a, const V3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator+(const V3& a, const V3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator*(double s, const V3& a) { return {s * a.x, s * a.y, s * a.z}; }
double dot(const V3& a, const V3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 cross(const V3& a, const V3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double len(const V3& a) { return std::sqrt(dot(a, a)); }
PUNKT3D punkt(const V3& a) { return {a.x, a.y, a.z}; }

}  // namespace

void DrehePunkt3D(double x, double y, double z, double ax, double ay, double az, double* ox, double* oy, double* oz) {
    const double x1 = x * std::cos(az) - y * std::sin(az);
    const double y1 = y * std::cos(az) + x * std::sin(az);
    const double x2 = z * std::sin(ay) + x1 * std::cos(ay);
    const double z2 = z * std::cos(ay) - x1 * std::sin(ay);
    const double y3 = y1 * std::cos(ax) - z2 * std::sin(ax);
    const double z3 = z2 * std::cos(ax) + y1 * std::sin(ax);
    *ox = x2;
    *oy = y3;
    *oz = z3;
}

VEKTOR6 Vektor6Addieren(const VEKTOR6& a, const VEKTOR6& b) {
    VEKTOR6 r{};
    for (int i = 0; i < 6; ++i) r.v[i] = a.v[i] + b.v[i];
    return r;
}

VEKTOR6 KraftgroessenTransformieren(const VEKTOR6& f, double dx, double dy, double dz, double ax, double ay,
                                    double az) {
    VEKTOR6 r = f;
    KraftgroessenTransformierenFeld(&r.v[0], &r.v[1], &r.v[2], &r.v[3], &r.v[4], &r.v[5], dx, dy, dz, ax, ay, az);
    return r;
}

void KraftgroessenTransformierenFeld(double* fx, double* fy, double* fz, double* mx, double* my, double* mz, double dx,
                                     double dy, double dz, double ax, double ay, double az) {
    const double f0 = *fx, f1 = *fy, f2 = *fz;
    const double m0 = *mx + dz * f1 - dy * f2;
    const double m1 = *my + dx * f2 - dz * f0;
    const double m2 = *mz + dy * f0 - dx * f1;
    DrehePunkt3D(f0, f1, f2, ax, ay, az, fx, fy, fz);
    DrehePunkt3D(m0, m1, m2, ax, ay, az, mx, my, mz);
}

double Abstand3D(const PUNKT3D& p, const PUNKT3D& q) { return len(v3(p) - v3(q)); }

std::optional<PUNKT3D> PunktAufStrecke3D(const PUNKT3D& p, const PUNKT3D& q, double t) {
    const V3 d = v3(q) - v3(p);
    const double l = len(d);
    if (!(l > 0.0)) return std::nullopt;
    return punkt(v3(p) + (t / l) * d);
}

double NeigungGegenZ(const PUNKT3D& p, const PUNKT3D& q) {
    const double l = Abstand3D(p, q);
    // Rounded to 5 decimals the length is 0 below 5e-6.
    if (l < 5e-6) return 0.0;
    const double c = std::min(1.0, std::fabs(p.z - q.z) / l);
    return std::atan2(std::sqrt(1.0 - c * c), c);
}

int EbeneAus3Punkten(const PUNKT3D& p1, const PUNKT3D& p2, const PUNKT3D& p3, double* n, double* d) {
    const V3 a = v3(p2) - v3(p1), b = v3(p3) - v3(p1);
    const V3 nv = cross(a, b);
    const double l = len(nv);
    if (!(l > 1e-12 * len(a) * len(b))) {
        n[0] = n[1] = n[2] = 0.0;
        *d = 0.0;
        return 1;
    }
    n[0] = nv.x / l;
    n[1] = nv.y / l;
    n[2] = nv.z / l;
    *d = dot(nv, v3(p1)) / l;
    return 0;
}

int SchnittpunktGeradeEbene(double x1, double y1, double z1, double x2, double y2, double z2, double qx1, double qy1,
                            double qz1, double qx2, double qy2, double qz2, double qx3, double qy3, double qz3,
                            double* ox, double* oy, double* oz) {
    const V3 p1{x1, y1, z1}, p2{x2, y2, z2}, q1{qx1, qy1, qz1}, q2{qx2, qy2, qz2}, q3{qx3, qy3, qz3};
    const V3 nv = cross(q2 - q1, q3 - q1);
    const double l = dot(nv, p2 - p1);
    if (std::fabs(l) < 1e-5) return 1;
    const double t = dot(nv, q1 - p1) / l;
    const V3 s = p1 + t * (p2 - p1);
    *ox = s.x;
    *oy = s.y;
    *oz = s.z;
    return 0;
}

std::optional<PUNKT3D> SchnittpunktGeradeEbeneSatz(const GERADE3D& g, const EBENE3D& e) {
    PUNKT3D s{};
    if (SchnittpunktGeradeEbene(g.p1.x, g.p1.y, g.p1.z, g.p2.x, g.p2.y, g.p2.z, e.p1.x, e.p1.y, e.p1.z, e.p2.x, e.p2.y,
                                e.p2.z, e.p3.x, e.p3.y, e.p3.z, &s.x, &s.y, &s.z) != 0)
        return std::nullopt;
    return s;
}

int SchnittgeradeEbenen(const PUNKT3D& p1, const PUNKT3D& p2, const PUNKT3D& p3, const PUNKT3D& q1, const PUNKT3D& q2,
                        const PUNKT3D& q3, PUNKT3D* a, PUNKT3D* b) {
    double na[3], nb[3], da, db;
    const bool ok = EbeneAus3Punkten(p1, p2, p3, na, &da) == 0 && EbeneAus3Punkten(q1, q2, q3, nb, &db) == 0;
    const V3 va{na[0], na[1], na[2]}, vb{nb[0], nb[1], nb[2]};
    V3 v = ok ? cross(va, vb) : V3{0.0, 0.0, 0.0};
    const double x2 = v.x * v.x, y2 = v.y * v.y, z2 = v.z * v.z;
    V3 p{0.0, 0.0, 0.0};
    // Two equations in two unknowns, the third coordinate set to 0 (Cramer's rule).
    auto loese = [](double a1, double b1, double c1, double a2, double b2, double c2, double* u, double* w) {
        const double det = a1 * b2 - b1 * a2;
        *u = (c1 * b2 - b1 * c2) / det;
        *w = (a1 * c2 - c1 * a2) / det;
    };
    if (ok && z2 > x2 && z2 > y2 && z2 > 1e-20) {
        loese(na[0], na[1], da, nb[0], nb[1], db, &p.x, &p.y);
    } else if (ok && y2 > x2 && y2 > 1e-20) {
        loese(na[0], na[2], da, nb[0], nb[2], db, &p.x, &p.z);
    } else if (ok && x2 > 1e-20) {
        loese(na[1], na[2], da, nb[1], nb[2], db, &p.y, &p.z);
    } else {
        *a = punkt(p);
        *b = punkt(p + v);
        return 0;
    }
    v = (1.0 / len(v)) * v;
    *a = punkt(p);
    *b = punkt(p + v);
    return 1;
}
