// Builds the thin-walled line model of a standard or typified profile from its name and value row.
#include "steel/linmod.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <vector>

#include <numbers>
#include "steel/dwqb.h"

namespace {

// Turns a profile's name and value row into a thin-walled line model. The name's prefix picks a
// family, the family function fills a local Bau with mid-line nodes and walls, and
// modellUebernehmen copies these into the analysis and into the arrays of the shared result
// record. Walls refer to nodes by the order of the k calls, counted from 1, so the nodes and walls
// of a family have to be changed together. A name without a family leaves the Bau empty and gives
// a model with no nodes and no walls.
struct Bau {
    std::vector<std::pair<double, double>> knoten;
    struct Wand {
        int i, j;  // 1-based node numbers
        double t;
        // 0 marks a wall whose first node is a free end, 1 a wall whose second node is free, 2 a
        // wall joined at both nodes and -1 a wall of the round section. The order of i and j
        // therefore matters: a flange with 0 has to start at its tip.
        int art;
        double ct;
    };
    std::vector<Wand> waende;
    void k(double y, double z) { knoten.push_back({y, z}); }
    void w(int i, int j, double t, int art, double ct) { waende.push_back({i, j, t, art, ct}); }
};

bool Beginnt(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

void IFamilie(Bau& b, double h, double br, double s, double t) {
    const double m = std::min(s, t);
    b.k(0, -h + t / 2);
    b.k(-br / 2, -h + t / 2);
    b.k(-br, -h + t / 2);
    b.k(0, -t / 2);
    b.k(-br / 2, -t / 2);
    b.k(-br, -t / 2);
    const double cf = (br / 2 - s / 2 - m) / t, cw = (h - 2 * t - 2 * m) / s;
    b.w(1, 2, t, 0, cf);
    b.w(3, 2, t, 0, cf);
    b.w(2, 5, s, 2, cw);
    b.w(4, 5, t, 0, cf);
    b.w(6, 5, t, 0, cf);
}

// A channel: two flanges and the web, open to the negative y side.
void UFamilie(Bau& b, double h, double br, double s, double t) {
    const double m = std::min(s, t);
    b.k(-br, -h + t / 2);
    b.k(-s / 2, -h + t / 2);
    b.k(-s / 2, -t / 2);
    b.k(-br, -t / 2);
    const double cf = (br - s / 2 - m) / t;
    b.w(1, 2, t, 0, cf);
    b.w(2, 3, s, 2, (h - 2 * t - 2 * m) / s);
    // This flange runs from the web to its tip, so its second node is the free one and it carries
    // 1 where the other flange has 0.
    b.w(3, 4, t, 1, cf);
}

// A Z section: the flanges point to opposite sides of the web.
void ZFamilie(Bau& b, double h, double br, double s, double t) {
    const double m = std::min(s, t);
    b.k(0, -h + t / 2);
    b.k(-br / 2, -h + t / 2);
    b.k(-br / 2, -t / 2);
    b.k(-br, -t / 2);
    const double cf = (br / 2 - s / 2 - m) / t;
    b.w(1, 2, t, 0, cf);
    b.w(2, 3, s, 2, (h - 2 * t - 2 * m) / s);
    b.w(4, 3, t, 0, cf);
}

// A tee: the flange and the stem.
void TFamilie(Bau& b, double h, double br, double s, double t) {
    const double m = std::min(s, t);
    b.k(0, -h + t / 2);
    b.k(-br / 2, -h + t / 2);
    b.k(-br, -h + t / 2);
    b.k(-br / 2, 0);
    const double cf = (br / 2 - s / 2 - m) / t;
    b.w(1, 2, t, 0, cf);
    b.w(3, 2, t, 0, cf);
    // The stem has a single corner, at node 2, so t and m come off its height once and not twice
    // as for a web.
    b.w(4, 2, s, 0, (h - t - m) / s);
}

// An angle: legs h (thickness s) and br (thickness t, s when not given).
void LFamilie(Bau& b, double h, double br, double s, double t) {
    // A second thickness below 0.01 counts as not given and takes the first, so a row of 10, 10,
    // 1, 0 yields two walls of thickness 1.
    const double a = h, bb = br, sa = s, tb = std::fabs(t) < 0.01 ? s : t;
    const double mm = std::min(sa, tb);
    b.k(-sa / 2, -a);
    b.k(-sa / 2, -tb / 2);
    b.k(-bb, -tb / 2);
    b.w(1, 2, sa, 0, (a - tb / 2 - mm) / sa);
    b.w(3, 2, tb, 0, (bb - sa / 2 - mm) / tb);
}

// A rectangular hollow section: four walls round the centre lines.
void HohlFamilie(Bau& b, double h, double br, double s, double t) {
    const double m = std::min(s, t);
    b.k(-s / 2, -t / 2);
    b.k(-br + s / 2, -t / 2);
    b.k(-s / 2, -h + t / 2);
    b.k(-br + s / 2, -h + t / 2);
    const double ct = (br - 2 * s - 2 * m) / t, cs = (h - 2 * t - 2 * m) / s;
    b.w(1, 2, t, 2, ct);
    // The ring runs 1, 2, 4, 3 and back to 1, because node 4 shares its y with node 2 and node 3
    // with node 1.
    b.w(2, 4, s, 2, cs);
    b.w(4, 3, t, 2, ct);
    b.w(3, 1, s, 2, cs);
}

// A circular hollow section (diameter h, wall s): 16 nodes round the centre line.
void RundFamilie(Bau& b, double h, double s) {
    const double D = h, tr = s, r = (D - tr) / 2;
    for (int k = 1; k <= 16; ++k) {
        // Steps of 22.5 degrees put node 1 at the most negative z and node 5 at the most negative
        // y. With D 16.83 and a wall of 0.8, r is 8.015 and node 5 has y = -(8.415 + 8.015) =
        // -16.43.
        const double th = (k - 1) * 22.5 * std::numbers::pi / 180.0;
        b.k(-(D / 2 + r * std::sin(th)), -(D / 2 + r * std::cos(th)));
    }
    const double ct = tr != 0 ? D / tr : 0;
    // Both half rings start at node 9, opposite node 1: eight walls run down to node 1, seven run
    // up to node 16, and the last wall closes the ring.
    for (int k = 9; k >= 2; --k) b.w(k, k - 1, tr, -1, ct);
    for (int k = 9; k <= 15; ++k) b.w(k, k + 1, tr, -1, ct);
    b.w(16, 1, tr, -1, ct);
}

// The typified section Q22: an I section of unequal flanges.
void Q22Familie(Bau& b, const double* p) {
    // The web stands at y = 0 here, with the flanges centred on it. Each flange takes the
    // allowance of its own thickness and the web's, while the web takes the smallest of the three
    // thicknesses at both ends.
    const double m1 = std::min(p[1], p[3]), m2 = std::min(p[2], p[3]);
    const double m3 = std::min({p[1], p[2], p[3]});
    b.k(p[4] / 2, -p[0] + p[1] / 2);
    b.k(0, -p[0] + p[1] / 2);
    b.k(-p[4] / 2, -p[0] + p[1] / 2);
    b.k(p[5] / 2, -p[2] / 2);
    b.k(0, -p[2] / 2);
    b.k(-p[5] / 2, -p[2] / 2);
    const double c1 = (p[4] / 2 - p[3] / 2 - m1) / p[1], c2 = (p[5] / 2 - p[3] / 2 - m2) / p[2];
    b.w(1, 2, p[1], 0, c1);
    b.w(3, 2, p[1], 0, c1);
    b.w(2, 5, p[3], 2, (p[0] - p[1] - p[2] - 2 * m3) / p[3]);
    b.w(4, 5, p[2], 0, c2);
    b.w(6, 5, p[2], 0, c2);
}

// The typified section Q23 (a zero thickness set to 0.001).
void Q23Familie(Bau& b, double* p) {
    // With a zero p[2], nodes 1 and 2 would coincide and the wall between them would have no
    // length. The change stays in the caller's local copy of the row.
    if (p[2] == 0) p[2] = 0.001;
    if (p[3] == 0) p[3] = 0.001;
    const double zp = p[5] / 2 - p[7], zf = -p[1] / 2;
    const double mw = std::min({p[1], p[5], p[6] / 2});
    // The webs stand at y = e and y = -e, p[2] in from the edges of the wide plate. p[6] counts
    // both webs together, so each is p[6] / 2 thick.
    const double e = p[4] / 2 - p[2];
    b.k(p[4] / 2, zp);
    b.k(e, zp);
    b.k(0, zp);
    b.k(-e, zp);
    b.k(-p[4] / 2, zp);
    b.k(e + p[3], zf);
    b.k(e, zf);
    b.k(e + p[3] - p[0], zf);
    b.k(-(e + p[3] - p[0]), zf);
    b.k(-e, zf);
    b.k(-(e + p[3]), zf);
    const double c1 = (p[3] - p[6] / 4) / p[1];
    const double c3 = (p[7] - p[1] - p[5] - 2 * mw) / (p[6] / 2);
    const double c4 = (p[2] - p[6] / 4) / p[5], c5 = (p[4] - p[6] / 2) / p[5];
    b.w(6, 7, p[1], 0, c1);
    b.w(8, 7, p[1], 0, c1);
    b.w(7, 2, p[6] / 2, 2, c3);
    b.w(1, 2, p[5], 0, c4);
    b.w(2, 3, p[5], 2, c5);
    b.w(11, 10, p[1], 0, c1);
    b.w(9, 10, p[1], 0, c1);
    b.w(10, 4, p[6] / 2, 2, c3);
    b.w(5, 4, p[5], 0, c4);
    b.w(4, 3, p[5], 2, c5);
}

// The typified section Q24 (a zero thickness set to 0.001).
void Q24Familie(Bau& b, double* p) {
    if (p[2] == 0) p[2] = 0.001;
    // The cross wall joins the webs at z = -p[3], and the web parts beyond it end free at z = 0. A
    // zero p[3] would put node 6 on node 9 and node 8 on node 10.
    if (p[3] == 0) p[3] = 0.001;
    const double zp = p[5] / 2 - p[7], e = p[4] / 2 - p[2];
    b.k(p[4] / 2, zp);
    b.k(e, zp);
    b.k(0, zp);
    b.k(-e, zp);
    b.k(-p[4] / 2, zp);
    b.k(e, -p[3]);
    b.k(0, -p[3]);
    b.k(-e, -p[3]);
    b.k(e, 0);
    b.k(-e, 0);
    const double c1 = (p[3] - p[1] / 2) / (p[6] / 2), c2 = (p[0] - p[6] / 2) / p[1];
    const double c3 = (p[7] - p[1] - p[3] - p[5]) / (p[6] / 2);
    const double c4 = (p[2] - p[6] / 4) / p[5], c5 = (p[4] - p[6] / 2) / p[5];
    b.w(9, 6, p[6] / 2, 0, c1);
    b.w(7, 6, p[1], 2, c2);
    b.w(6, 2, p[6] / 2, 2, c3);
    b.w(1, 2, p[5], 0, c4);
    b.w(2, 3, p[5], 2, c5);
    b.w(10, 8, p[6] / 2, 0, c1);
    b.w(7, 8, p[1], 2, c2);
    b.w(8, 4, p[6] / 2, 2, c3);
    b.w(5, 4, p[5], 0, c4);
    b.w(4, 3, p[5], 2, c5);
}

// The typified section Q31 (a zero thickness set to 0.001).
void Q31Familie(Bau& b, double* p) {
    if (p[2] == 0) p[2] = 0.001;
    const double zp = p[5] / 2 - p[7], e = p[4] / 2 - p[2], zo = -p[1] / 2;
    const double mw = std::min({p[1], p[5], p[6] / 2});
    b.k(p[4] / 2, zp);
    b.k(e, zp);
    b.k(0, zp);
    b.k(-e, zp);
    b.k(-p[4] / 2, zp);
    b.k(p[4] / 2, zo);
    b.k(e, zo);
    b.k(0, zo);
    b.k(-e, zo);
    b.k(-p[4] / 2, zo);
    // Node 8 merely halves the plate at y = 0 and no web meets it there, so both halves get the
    // ratio of the full clear width: p[4] 30, p[2] 2, p[6] 2 and p[1] 1 give (30 - 4 - 1) / 1 =
    // 25.
    const double c1 = (p[2] - p[6] / 4) / p[1], c2 = (p[4] - 2 * p[2] - p[6] / 2) / p[1];
    const double c3 = (p[7] - p[1] - p[5] - 2 * mw) / (p[6] / 2);
    const double c4 = (p[2] - p[6] / 4) / p[5], c5 = (p[4] - 2 * p[2] - p[6] / 2) / p[5];
    b.w(6, 7, p[1], 0, c1);
    b.w(8, 7, p[1], 2, c2);
    b.w(7, 2, p[6] / 2, 2, c3);
    b.w(1, 2, p[5], 0, c4);
    b.w(2, 3, p[5], 2, c5);
    b.w(10, 9, p[1], 0, c1);
    b.w(8, 9, p[1], 2, c2);
    b.w(9, 4, p[6] / 2, 2, c3);
    b.w(5, 4, p[5], 0, c4);
    b.w(4, 3, p[5], 2, c5);
}

// The nodes and walls into the model of the thin-walled analysis and its arrays.
void modellUebernehmen(const Bau& x) {
    Linienmodell& lm = Get_DWQB_Ergebnis().modell;
    const int n = std::min<int>(static_cast<int>(x.knoten.size()), Linienmodell_Max);
    const int mw = std::min<int>(static_cast<int>(x.waende.size()), Linienmodell_Max);
    for (int k = 0; k < n; ++k) {
        Make_Node(k + 1, x.knoten[k].first, x.knoten[k].second);
        lm.knotenNummer[k] = k + 1;
        lm.knotenY[k] = static_cast<float>(x.knoten[k].first);
        lm.knotenZ[k] = static_cast<float>(x.knoten[k].second);
    }
    for (int w = 0; w < mw; ++w) {
        const auto& d = x.waende[w];
        Make_Line(w + 1, d.i, d.j, d.t);
        lm.linienNummer[w] = w + 1;
        lm.linienI[w] = d.i - 1;
        lm.linienJ[w] = d.j - 1;
        lm.linienDicke[w] = static_cast<float>(d.t);
        lm.LinienArt[w] = d.art;
        lm.LinienCT[w] = d.ct;
    }
    lm.n = n;
    lm.m = mw;
}

}  // namespace

// The match is case-sensitive, so ipe300 gives Leer. Of the names with D, those starting with DIL
// are known and D100 is not.
ProfilFamilie Get_Profil_Familie(const std::string& n) {
    if (n.empty()) return ProfilFamilie::Leer;
    const char c = n[0];
    if (c == 'H' || c == 'I' || c == 'S' || Beginnt(n, "DIL") || c == 'W') return ProfilFamilie::I;
    if (c == 'U' || c == 'C') return ProfilFamilie::U;
    if (c == 'L') return ProfilFamilie::L;
    if (c == 'Z') return ProfilFamilie::Z;
    if (Beginnt(n, "1/2I") || c == 'T') return ProfilFamilie::T;
    // Rolled M profiles (M100X100X19.3 ...) are I sections; MSH and the typified "M-Querschnitt"
    // are hollow sections.
    if (Beginnt(n, "MSH")) return ProfilFamilie::Hohl;
    if (c == 'M') {
        if (n.size() > 1 && std::isdigit(static_cast<unsigned char>(n[1]))) return ProfilFamilie::I;
        return ProfilFamilie::Hohl;
    }
    if (c == 'R') return ProfilFamilie::Rund;
    if (Beginnt(n, "Q23")) return ProfilFamilie::Q23;
    if (Beginnt(n, "Q24")) return ProfilFamilie::Q24;
    if (Beginnt(n, "Q22")) return ProfilFamilie::Q22;
    if (Beginnt(n, "Q31")) return ProfilFamilie::Q31;
    return ProfilFamilie::Leer;
}

int Build_Profil_Linienmodell(const std::string& name, const float* werte) {
    double p[8];
    // The first eight values of the row are used, and a null row counts as eight zeros. The copy
    // lets the Q23, Q24 and Q31 functions replace zeros without touching the caller's row.
    for (int i = 0; i < 8; ++i) p[i] = werte != nullptr ? werte[i] : 0.0;
    const double h = p[0], b = p[1], s = p[2], t = p[3];
    Bau x;
    switch (Get_Profil_Familie(name)) {
    case ProfilFamilie::I:
        IFamilie(x, h, b, s, t);
        break;
    case ProfilFamilie::U:
        UFamilie(x, h, b, s, t);
        break;
    case ProfilFamilie::Z:
        ZFamilie(x, h, b, s, t);
        break;
    case ProfilFamilie::T:
        TFamilie(x, h, b, s, t);
        break;
    case ProfilFamilie::L:
        LFamilie(x, h, b, s, t);
        break;
    case ProfilFamilie::Hohl:
        HohlFamilie(x, h, b, s, t);
        break;
    case ProfilFamilie::Rund:
        RundFamilie(x, h, s);
        break;
    case ProfilFamilie::Q22:
        Q22Familie(x, p);
        break;
    case ProfilFamilie::Q23:
        Q23Familie(x, p);
        break;
    case ProfilFamilie::Q24:
        Q24Familie(x, p);
        break;
    case ProfilFamilie::Q31:
        Q31Familie(x, p);
        break;
    case ProfilFamilie::Leer:
        break;
    }
    modellUebernehmen(x);
    return 0;
}
