// The plate finite-element solver: the input file, meshing, anchors and loads, assembly, the
// contact iteration of bedding and anchors, and the mesh and result files.
#include "fempl/femplsol.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>
#include <sstream>
#include <thread>

#include <numbers>
#include "fempl/femplelem.h"
#include "fempl/femplio.h"
#include "fempl/femplsky.h"
#include "platform/fehlertext.h"
#include "platform/laufkonfig.h"
#include "platform/modulereset.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace {

struct Fortschritt {
    FemPlFortschritt hooks;
};
Fortschritt g_fortschritt;

// ---------------------------------------------------------------- input file

// Splits the file into records ended by '/'; each record is a list of blank-separated fields.
std::vector<std::vector<std::string>> saetze_lesen(const std::string& text) {
    std::vector<std::vector<std::string>> saetze(1);
    std::string feld;
    auto ende_feld = [&] {
        if (!feld.empty()) saetze.back().push_back(feld);
        feld.clear();
    };
    for (const char c : text) {
        if (c == '/') {
            ende_feld();
            saetze.emplace_back();
        } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',') {
            ende_feld();
        } else {
            feld += c;
        }
    }
    ende_feld();
    if (saetze.back().empty()) saetze.pop_back();
    return saetze;
}

class SatzLeser {
public:
    explicit SatzLeser(std::vector<std::vector<std::string>> s) : saetze_(std::move(s)) {}
    // The next record with exactly n fields, or null.
    const std::vector<std::string>* satz(size_t n) {
        if (pos_ >= saetze_.size()) return nullptr;
        const auto* s = &saetze_[pos_++];
        return s->size() == n ? s : nullptr;
    }

private:
    std::vector<std::vector<std::string>> saetze_;
    size_t pos_ = 0;
};

bool ganz(const std::string& s, int& wert) {
    char* ende = nullptr;
    errno = 0;
    const long v = std::strtol(s.c_str(), &ende, 10);
    if (ende == s.c_str() || *ende != '\0' || errno != 0 || v < INT32_MIN || v > INT32_MAX) return false;
    wert = static_cast<int>(v);
    return true;
}

// Reals of the input are 4-byte values.
bool reell(const std::string& s, double& wert) {
    char* ende = nullptr;
    const float v = std::strtof(s.c_str(), &ende);
    if (ende == s.c_str() || *ende != '\0' || !std::isfinite(v)) return false;
    wert = static_cast<double>(v);
    return true;
}

// ---------------------------------------------------------------- binary output

void le_anhaengen(std::vector<unsigned char>& puffer, double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (int b = 0; b < 8; ++b) puffer.push_back(static_cast<unsigned char>(bits >> (8 * b)));
}

// Writes the block of collective lk at its place (lk - 1) * block size; a file that is shorter
// gets blocks marked invalid in between, so that every block stands at the place of its
// collective.
// The block of collective lk at its place in a result file; false when a seek or a write failed
// (errno tells why).
bool block_schreiben(int slot, int lk, const std::vector<double>& werte, size_t blockWerte) {
    if (slot < 0) return false;
    const int64_t groesse = static_cast<int64_t>(blockWerte) * 8;
    std::vector<unsigned char> puffer;
    puffer.reserve(static_cast<size_t>(groesse));
    if (groesse > 0) {
        const int64_t ziel = static_cast<int64_t>(std::max(lk - 1, 0)) * groesse;
        const int64_t ende = DateiPositionieren(slot, 0, 2);
        if (ende < 0) return false;
        if (ende < ziel) {
            int64_t p = ende / groesse * groesse;
            std::vector<unsigned char> leer;
            for (size_t k = 0; k < blockWerte; ++k) le_anhaengen(leer, FemPlUngueltig);
            if (DateiPositionieren(slot, p, 0) < 0) return false;
            for (; p < ziel; p += groesse)
                if (DateiSchreiben(slot, leer.data(), groesse) != groesse) return false;
        }
        if (DateiPositionieren(slot, ziel, 0) < 0) return false;
    }
    for (size_t k = 0; k < blockWerte; ++k) le_anhaengen(puffer, k < werte.size() ? werte[k] : FemPlUngueltig);
    return puffer.empty() || DateiSchreiben(slot, puffer.data(), static_cast<int64_t>(puffer.size())) ==
                                 static_cast<int64_t>(puffer.size());
}

std::string g_dateiFehler;

// The work file that could not be written and the cause of errno, for the run's error block.
void dateiFehler(const std::string& name, int fehler) {
    g_dateiFehler = "Die Arbeitsdatei " + name + " der FE-Berechnung kann nicht geschrieben werden (" +
                    (fehler != 0 ? platform::fehlerText(fehler) : std::string("Schreibfehler")) + ").";
}

float f32(double v) { return static_cast<float>(v); }

// ---------------------------------------------------------------- work block

// The areas of the solver inside one block of the work-memory pool.
struct Arbeit {
    int slot = -1;
    // 4-byte areas
    int32_t* elementKnoten = nullptr;  // 4 per element
    int32_t* knotenZaehler = nullptr;  // nkoor
    int32_t* freiheiten = nullptr;     // 12
    int32_t* hoehe = nullptr;          // ndof
    int32_t* adr = nullptr;            // ndof + 1
    // 8-byte areas
    double* koord = nullptr;         // 2 per node: x, y
    double* ke = nullptr;            // 144
    double* knotenDruck = nullptr;   // nkoor
    double* keZeile = nullptr;       // 144
    double* bettung = nullptr;       // nele, current bedding
    double* faktor = nullptr;        // nele, stiffening factor, later the previous bedding
    double* feder = nullptr;         // ndof
    double* knotenFeder = nullptr;   // nkoor
    double* u = nullptr;             // ndof
    double* last = nullptr;          // ndof
    double* wAlt = nullptr;          // nkoor
    double* knotenMoment = nullptr;  // 3 nkoor
    double* knotenQuer = nullptr;    // 2 nkoor
    double* eleErg = nullptr;        // 24
    double* eleU = nullptr;          // ndof (12 used)
    double* ankerGewicht = nullptr;  // 4 nank + nkoor (then the shear factor of each node)
    std::vector<double> eigen;       // the block when it does not come from the pool

    Arbeit() = default;
    Arbeit(const Arbeit&) = delete;
    Arbeit& operator=(const Arbeit&) = delete;
    ~Arbeit() {
        if (slot >= 0) SpeicherBlockFreigeben(slot);
    }
};

// Number of 8-byte words of the work block for the sizes (the profiles are kept apart, see
// FemPlProfilspeicher).
int64_t arbeit_worte(int64_t nkoor, int64_t nele, int64_t nank) {
    const int64_t ndof = 3 * nkoor;
    const int64_t ints = 4 * nele + nkoor + 12 + ndof + (ndof + 1);
    const int64_t reals = 2 * nkoor + 144 + nkoor + 144 + nele + nele + ndof + nkoor + ndof + ndof + nkoor + 3 * nkoor +
                          2 * nkoor + 24 + ndof + (4 * nank + nkoor);
    return (ints + 1) / 2 + reals;
}

// The block comes from the work-memory pool, or with `eigen` from the heap (a solve running
// beside others must not touch the pool). Under a work-memory budget the two profiles the solve
// holds beside the block must fit into what is left of it as well.
bool arbeit_anlegen(Arbeit& a, int64_t nkoor, int64_t nele, int64_t nank, int64_t profil, bool eigen) {
    const int64_t worte = arbeit_worte(nkoor, nele, nank);
    unsigned char* basis = nullptr;
    if (eigen) {
        try {
            a.eigen.assign(static_cast<size_t>(worte), 0.0);
        } catch (const std::bad_alloc&) {
            return false;
        }
        basis = reinterpret_cast<unsigned char*>(a.eigen.data());
    } else {
        a.slot = SpeicherBlockHolen(8, worte);
        if (a.slot < 0) return false;
        const int64_t rest = SpeicherBudget();
        if (rest >= 0 && profil > rest / 16) return false;
        basis = static_cast<unsigned char*>(SpeicherBlockAdresse(a.slot));
    }
    const int64_t ndof = 3 * nkoor;
    auto* ip = reinterpret_cast<int32_t*>(basis);
    auto nimm_i = [&](int64_t n) {
        int32_t* p = ip;
        ip += n;
        return p;
    };
    a.elementKnoten = nimm_i(4 * nele);
    a.knotenZaehler = nimm_i(nkoor);
    a.freiheiten = nimm_i(12);
    a.hoehe = nimm_i(ndof);
    a.adr = nimm_i(ndof + 1);
    const int64_t ints = ip - reinterpret_cast<int32_t*>(basis);
    auto* dp = reinterpret_cast<double*>(basis) + (ints + 1) / 2;
    auto nimm_d = [&](int64_t n) {
        double* p = dp;
        dp += n;
        return p;
    };
    a.koord = nimm_d(2 * nkoor);
    a.ke = nimm_d(144);
    a.knotenDruck = nimm_d(nkoor);
    a.keZeile = nimm_d(144);
    a.bettung = nimm_d(nele);
    a.faktor = nimm_d(nele);
    a.feder = nimm_d(ndof);
    a.knotenFeder = nimm_d(nkoor);
    a.u = nimm_d(ndof);
    a.last = nimm_d(ndof);
    a.wAlt = nimm_d(nkoor);
    a.knotenMoment = nimm_d(3 * nkoor);
    a.knotenQuer = nimm_d(2 * nkoor);
    a.eleErg = nimm_d(24);
    a.eleU = nimm_d(ndof);
    a.ankerGewicht = nimm_d(4 * nank + nkoor);
    return true;
}

// ---------------------------------------------------------------- pieces of the run

struct AnkerOrt {
    int element = -1;
    double gewicht[4] = {0, 0, 0, 0};
};

}  // namespace

// The plate a kept matrix belongs to: its mesh, its material and the stiffening factor of each
// element.
struct FemPlPlatte {
    int nx = 0, ny = 0;
    double dx = 0, dy = 0, E = 0, t = 0, nu = 0;
    std::vector<double> faktor;
    bool operator==(const FemPlPlatte&) const = default;
};

namespace {

// The factorisation of the first iteration, shared by the collectives of one plate: the system
// of the plate on full bedding without anchors depends on the mesh, the material, the bedding
// modulus and the stiffening factors alone, not on the loads.
struct GeteilteZerlegung {
    bool gueltig = false;
    FemPlPlatte zuPlatte;
    double cStrich = 0;
    std::vector<double> K;      // the factorised system
    std::vector<double> feder;  // its springs, in equation order
    int treffer = 0;
};
GeteilteZerlegung g_zerlegung;

// Whether later iterations refactorise only from the first changed spring on (contexts take it
// when they are made), and the counts of the factorisations.
std::atomic<bool> g_nachzerlegen{true};
struct Zaehler {
    std::atomic<int64_t> zerlegungen{0}, nachzerlegungen{0}, spalten{0}, spaltenBehalten{0}, arbeit{0},
        arbeitBehalten{0};
};
Zaehler g_zaehler;

}  // namespace

// What a factorisation held in memory is the factorisation of: the stiffness of a plate (mesh,
// material, stiffening) with the springs `feder` (equation order) added. Not `gueltig`: its
// memory holds nothing known (nothing yet, a failed factorisation, fixed freedoms, or memory
// taken anew).
struct FemPlGehalteneZerlegung {
    bool gueltig = false;
    FemPlPlatte zuPlatte;
    std::vector<double> feder;
};

// The matrices of the solves, kept from one solve to the next: the collectives of a plate neither
// allocate their profiles nor fault their pages in anew, and the plate's stiffness is assembled
// once. Each iteration factorises `platte` with its springs into `arbeit`; the factorisation the
// plain solves keep for the next collective changes places with `arbeit` instead of being copied.
struct FemPlProfilspeicher {
    std::vector<double> platte;         // the assembled stiffness of the plate, without springs
    std::vector<double> arbeit;         // the matrix each iteration factorises
    FemPlGehalteneZerlegung zerlegung;  // what `arbeit` holds
    // The plate `platte` belongs to.
    bool gueltig = false;
    FemPlPlatte zuPlatte;
};

namespace {

FemPlProfilspeicher g_speicher;

// A profile area of the given length; its entries are those it held (new ones are zero).
double* profil_flaeche(std::vector<double>& v, int64_t laenge) {
    if (static_cast<int64_t>(v.size()) != laenge) {
        if (static_cast<int64_t>(v.capacity()) < laenge) std::vector<double>().swap(v);  // no copy of the old
        v.resize(static_cast<size_t>(laenge));
    }
    return v.data();
}

// Location of a point in the regular mesh: the first element in element order whose rectangle,
// widened by `tol`, contains it; -1 when none. Local coordinates go to xi, eta.
int element_suchen(const double* koord, const int32_t* ek, int nele, double x, double y, double tol, double& xi,
                   double& eta) {
    for (int e = 0; e < nele; ++e) {
        const int k1 = ek[4 * e], k3 = ek[4 * e + 2];
        const double x1 = koord[2 * k1], y1 = koord[2 * k1 + 1];
        const double x3 = koord[2 * k3], y3 = koord[2 * k3 + 1];
        if (x >= x1 - tol && x <= x3 + tol && y >= y1 - tol && y <= y3 + tol) {
            xi = (x - x1) / (x3 - x1);
            eta = (y - y1) / (y3 - y1);
            return e;
        }
    }
    return -1;
}

void gewichte(double xi, double eta, double g[4]) {
    g[0] = (1 - xi) * (1 - eta);
    g[1] = xi * (1 - eta);
    g[2] = xi * eta;
    g[3] = (1 - xi) * eta;
}

}  // namespace

// ------------------------------------------------------------------------------- hooks

void FemPlFortschrittRegistrieren(FemPlFortschritt hooks) { g_fortschritt.hooks = std::move(hooks); }

void FemPlIterationAnzeigen(int& iteration) {
    if (g_fortschritt.hooks.iterationAnzeigen) g_fortschritt.hooks.iterationAnzeigen(iteration);
}

void FemPlLeerlauf(double& aenderung, double& toleranz) {
    if (g_fortschritt.hooks.leerlauf) g_fortschritt.hooks.leerlauf(aenderung, toleranz);
}

// ------------------------------------------------------------------------------- input

bool FemPlEingabeLesen(const std::string& datei, FemPlEingabe* e) {
    if (!e) return false;
    std::ifstream in(datei, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    return FemPlEingabeAusText(ss.str(), e);
}

bool FemPlEingabeAusText(const std::string& text, FemPlEingabe* e) {
    if (!e) return false;
    SatzLeser r(saetze_lesen(text));
    FemPlEingabe x;
    const std::vector<std::string>* s;
    int nlin = 0, nkn = 0, nank = 0;
    if (!(s = r.satz(1)) || !ganz((*s)[0], x.mode)) return false;
    if (!(s = r.satz(5)) || !reell((*s)[0], x.Lx) || !reell((*s)[1], x.Ly) || !reell((*s)[2], x.t) ||
        !ganz((*s)[3], x.nx) || !ganz((*s)[4], x.ny))
        return false;
    if (!(s = r.satz(1)) || !reell((*s)[0], x.E)) return false;
    if (!(s = r.satz(2)) || !ganz((*s)[0], nlin) || !ganz((*s)[1], nkn)) return false;
    if (nlin < 0 || nlin > FemPlMaxLinien || nkn < 0 || nkn > FemPlMaxLinienKnoten) return false;
    x.knotenX.resize(static_cast<size_t>(nkn));
    x.knotenY.resize(static_cast<size_t>(nkn));
    for (int k = 0; k < nkn; ++k)
        if (!(s = r.satz(2)) || !reell((*s)[0], x.knotenX[static_cast<size_t>(k)]) ||
            !reell((*s)[1], x.knotenY[static_cast<size_t>(k)]))
            return false;
    if (!(s = r.satz(3)) || !reell((*s)[0], x.c) || !reell((*s)[1], x.v) || !reell((*s)[2], x.sigb1)) return false;
    if (!(s = r.satz(1)) || !reell((*s)[0], x.gamma)) return false;
    if (!(s = r.satz(1)) || !reell((*s)[0], x.q)) return false;
    x.linien.resize(static_cast<size_t>(nlin));
    for (auto& l : x.linien) {
        if (!(s = r.satz(6)) || !ganz((*s)[0], l.i) || !ganz((*s)[1], l.j) || !reell((*s)[2], l.p1i) ||
            !reell((*s)[3], l.p1j) || !reell((*s)[4], l.p2i) || !reell((*s)[5], l.p2j))
            return false;
        if (l.i < 0 || l.i >= nkn || l.j < 0 || l.j >= nkn) return false;
    }
    if (!(s = r.satz(1)) || !ganz((*s)[0], nank)) return false;
    if (nank < 0 || nank > FemPlMaxAnker) return false;
    x.anker.resize(static_cast<size_t>(nank));
    for (auto& a : x.anker)
        if (!(s = r.satz(6)) || !reell((*s)[0], a.x) || !reell((*s)[1], a.y) || !reell((*s)[2], a.k) ||
            !reell((*s)[3], a.kr) || !reell((*s)[4], a.r1) || !reell((*s)[5], a.r2))
            return false;
    if (!(s = r.satz(1)) || !ganz((*s)[0], x.netz)) return false;
    if (!(s = r.satz(1)) || !ganz((*s)[0], x.iterationen)) return false;
    if (x.mode != 0 || x.iterationen < 1) return false;
    *e = std::move(x);
    return true;
}

// ------------------------------------------------------------------------------- solver

void FemPlSystemBand(const FemPlSystem& s, int* kd, std::vector<double>* ab) {
    int hmax = 0;
    for (int j = 1; j <= s.n; ++j)
        hmax = std::max(hmax, static_cast<int>(s.adr[static_cast<size_t>(j)] - s.adr[static_cast<size_t>(j - 1)] - 1));
    if (kd) *kd = hmax;
    const size_t ld = static_cast<size_t>(hmax) + 1;
    ab->assign(ld * static_cast<size_t>(s.n), 0.0);
    for (int j = 1; j <= s.n; ++j) {
        const int a = s.adr[static_cast<size_t>(j - 1)];
        const int h = s.adr[static_cast<size_t>(j)] - a - 1;
        for (int r = 0; r <= h; ++r) {  // row i = j - r
            const size_t pos = static_cast<size_t>(hmax - r) + static_cast<size_t>(j - 1) * ld;
            (*ab)[pos] = s.K[static_cast<size_t>(a - 1 + r)];
        }
    }
}

// ------------------------------------------------------------------------------- solver steps

std::vector<FemPlLastpunkt> FemPlLinienlastPunkte(const std::vector<FemPlEingabe::Linie>& linien,
                                                  const std::vector<double>& knotenX,
                                                  const std::vector<double>& knotenY, int segmente) {
    std::vector<FemPlLastpunkt> punkte;
    if (segmente <= 0) return punkte;
    punkte.reserve(linien.size() * static_cast<size_t>(segmente));
    auto koord = [](const std::vector<double>& v, int i) {
        return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : 0.0;
    };
    for (const auto& l : linien) {
        const double xi = koord(knotenX, l.i), yi = koord(knotenY, l.i);
        const double xj = koord(knotenX, l.j), yj = koord(knotenY, l.j);
        const double laenge = std::hypot(xj - xi, yj - yi);
        for (int k = 0; k < segmente; ++k) {
            const double r = (k + 0.5) / segmente;
            punkte.push_back({xi + r * (xj - xi), yi + r * (yj - yi), (l.p1i + (l.p1j - l.p1i) * r) * laenge / segmente,
                              (l.p2i + (l.p2j - l.p2i) * r) * laenge / segmente});
        }
    }
    return punkte;
}

void FemPlLastpunkteVerteilen(const int32_t* elementKnoten, int nele, const double* koord,
                              const std::vector<FemPlLastpunkt>& punkte, double* last) {
    for (const auto& p : punkte) {
        double xi = 0, eta = 0;
        const int el = element_suchen(koord, elementKnoten, nele, p.x, p.y, 0.0, xi, eta);
        if (el < 0) continue;
        double g[4];
        gewichte(xi, eta, g);
        for (int c = 0; c < 4; ++c) {
            const int n = elementKnoten[4 * el + c];
            last[3 * n] += p.P1 * g[c];
            last[3 * n + 2] += p.P2 * g[c];
        }
    }
}

double FemPlQuerkraftFaktor(double r1, double r2, double d) {
    const double radius = (r1 + r2) / 2.0;
    return d < radius ? d / radius : 1.0;
}

std::vector<int32_t> FemPlGleichungsfolge(int nx, int ny) {
    std::vector<int32_t> position(static_cast<size_t>((nx + 1) * (ny + 1)));
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j)
            position[static_cast<size_t>(i * (ny + 1) + j)] = ny <= nx ? i * (ny + 1) + j : j * (nx + 1) + i;
    return position;
}

namespace {

#if defined(__x86_64__) && defined(__GNUC__)
// Sixteen elements of a mesh row in four AVX registers: each lane takes its terms as the SSE2 and
// the plain form take them, a product and then a sum, rounded each (no fused multiply-add: the
// function is compiled for AVX2 alone), so the sums have the same bits.
__attribute__((target("avx2"))) void bettung_sechzehn(int nx, int ny, const std::vector<double>& spiegel, size_t breite,
                                                      const std::vector<int>& anfang, const std::vector<int>& spalte,
                                                      const std::vector<double>& kraft, int ie, int je0, double* s) {
    __m256d s0 = _mm256_setzero_pd(), s1 = _mm256_setzero_pd(), s2 = _mm256_setzero_pd(), s3 = _mm256_setzero_pd();
    for (int in = 0; in <= nx; ++in) {
        const int da = ie >= in ? ie - in : in - ie - 1;
        const double* g = &spiegel[static_cast<size_t>(da) * breite] + ny + je0;
        const int ende = anfang[static_cast<size_t>(in + 1)];
        for (int p = anfang[static_cast<size_t>(in)]; p < ende; ++p) {
            const double* r = g - spalte[static_cast<size_t>(p)];
            const __m256d k = _mm256_set1_pd(kraft[static_cast<size_t>(p)]);
            s0 = _mm256_add_pd(s0, _mm256_mul_pd(k, _mm256_loadu_pd(r)));
            s1 = _mm256_add_pd(s1, _mm256_mul_pd(k, _mm256_loadu_pd(r + 4)));
            s2 = _mm256_add_pd(s2, _mm256_mul_pd(k, _mm256_loadu_pd(r + 8)));
            s3 = _mm256_add_pd(s3, _mm256_mul_pd(k, _mm256_loadu_pd(r + 12)));
        }
    }
    _mm256_storeu_pd(s + je0, s0);
    _mm256_storeu_pd(s + je0 + 4, s1);
    _mm256_storeu_pd(s + je0 + 8, s2);
    _mm256_storeu_pd(s + je0 + 12, s3);
}
#endif

// The element sums of the bedding update: for element (ie, je) the spring forces k of the pressed
// nodes (in, jn), in node order, each times the reciprocal distance einfluss(|ie - in|', |je - jn|')
// of the element centre from the node (|a - b|' = a - b or b - a - 1). Along a mesh row the
// distances of one node to the row's elements lie side by side in a mirrored row of the table,
// so each node adds to a run of elements at once; every element still adds its terms one by one
// in node order, so the sums are the same to the last bit as taken element by element.
void bettung_summen(const FemPlRaster& raster, const std::vector<double>& einfluss, const std::vector<int>& anfang,
                    const std::vector<int>& spalte, const std::vector<double>& kraft, double* summen) {
    const int nx = raster.nx, ny = raster.ny, zeile = ny + 1;
    // spiegel[da][ny + t] = einfluss(da, t) for t >= 0 and einfluss(da, -t - 1) for t < 0, t = je - jn.
    const size_t breite = static_cast<size_t>(2 * ny);
    std::vector<double> spiegel(static_cast<size_t>(nx + 1) * breite);
    for (int da = 0; da <= nx; ++da) {
        const double* E = &einfluss[static_cast<size_t>(da * zeile)];
        double* g = &spiegel[static_cast<size_t>(da) * breite];
        for (int t = -ny; t < ny; ++t) g[ny + t] = t >= 0 ? E[t] : E[-t - 1];
    }
    constexpr int B = 8;  // elements of one mesh row held in registers
#if defined(__x86_64__) && defined(__GNUC__)
    const bool avx2 = SkyKernVerfuegbar(SkyKern::Avx2);
#endif
    for (int ie = 0; ie < nx; ++ie) {
        double* s = summen + static_cast<size_t>(ie) * static_cast<size_t>(ny);
        for (int je0 = 0; je0 < ny; je0 += B) {
#if defined(__x86_64__) && defined(__GNUC__)
            if (avx2 && ny - je0 >= 2 * B) {
                bettung_sechzehn(nx, ny, spiegel, breite, anfang, spalte, kraft, ie, je0, s);
                je0 += B;  // and B more at the end of the step
                continue;
            }
#endif
            const int nb = std::min(B, ny - je0);
#if defined(__SSE2__)
            if (nb == B) {
                __m128d s0 = _mm_setzero_pd(), s1 = _mm_setzero_pd(), s2 = _mm_setzero_pd(), s3 = _mm_setzero_pd();
                for (int in = 0; in <= nx; ++in) {
                    const int da = ie >= in ? ie - in : in - ie - 1;
                    const double* g = &spiegel[static_cast<size_t>(da) * breite] + ny + je0;
                    const int ende = anfang[static_cast<size_t>(in + 1)];
                    for (int p = anfang[static_cast<size_t>(in)]; p < ende; ++p) {
                        const double* r = g - spalte[static_cast<size_t>(p)];
                        const __m128d k = _mm_set1_pd(kraft[static_cast<size_t>(p)]);
                        s0 = _mm_add_pd(s0, _mm_mul_pd(k, _mm_loadu_pd(r)));
                        s1 = _mm_add_pd(s1, _mm_mul_pd(k, _mm_loadu_pd(r + 2)));
                        s2 = _mm_add_pd(s2, _mm_mul_pd(k, _mm_loadu_pd(r + 4)));
                        s3 = _mm_add_pd(s3, _mm_mul_pd(k, _mm_loadu_pd(r + 6)));
                    }
                }
                _mm_storeu_pd(s + je0, s0);
                _mm_storeu_pd(s + je0 + 2, s1);
                _mm_storeu_pd(s + je0 + 4, s2);
                _mm_storeu_pd(s + je0 + 6, s3);
                continue;
            }
#endif
            double t[B] = {};
            for (int in = 0; in <= nx; ++in) {
                const int da = ie >= in ? ie - in : in - ie - 1;
                const double* g = &spiegel[static_cast<size_t>(da) * breite] + ny + je0;
                const int ende = anfang[static_cast<size_t>(in + 1)];
                for (int p = anfang[static_cast<size_t>(in)]; p < ende; ++p) {
                    const double* r = g - spalte[static_cast<size_t>(p)];
                    const double k = kraft[static_cast<size_t>(p)];
                    for (int q = 0; q < nb; ++q) t[q] += k * r[q];
                }
            }
            for (int q = 0; q < nb; ++q) s[je0 + q] = t[q];
        }
    }
}

}  // namespace

namespace {

// What both forms of the bedding update start from: 1 / distance of an element centre from a
// node, by the index offsets of the regular mesh (the element centres and nodes lie on its grid),
// and the spring forces of the pressed nodes, row by row of the mesh in node order.
struct BettungsKraefte {
    std::vector<double> einfluss;
    std::vector<int> anfang, spalte;
    std::vector<double> kraft;
};

BettungsKraefte bettungsKraefte(const FemPlRaster& raster, int nkoor, const double* feder, const double* u) {
    const int nx = raster.nx, ny = raster.ny, zeile = ny + 1;
    BettungsKraefte b;
    b.einfluss.resize(static_cast<size_t>((nx + 1) * zeile));
    for (int a = 0; a <= nx; ++a)
        for (int j = 0; j <= ny; ++j)
            b.einfluss[static_cast<size_t>(a * zeile + j)] =
                1.0 / std::hypot((a + 0.5) * raster.dx, (j + 0.5) * raster.dy);
    b.anfang.assign(static_cast<size_t>(nx + 2), 0);
    b.spalte.reserve(static_cast<size_t>(nkoor));
    b.kraft.reserve(static_cast<size_t>(nkoor));
    for (int in = 0; in <= nx; ++in) {
        b.anfang[static_cast<size_t>(in)] = static_cast<int>(b.spalte.size());
        for (int jn = 0; jn <= ny; ++jn) {
            const int n = in * zeile + jn;
            const double w = u[3 * n];
            const double k = w * feder[n];
            if (w > 0.0 && k != 0.0) {
                b.spalte.push_back(jn);
                b.kraft.push_back(k);
            }
        }
    }
    b.anfang[static_cast<size_t>(nx + 1)] = static_cast<int>(b.spalte.size());
    return b;
}

// The new bedding of the elements from the sums of their influences, and the scale of the elements
// that had none: an element off the ground loses its bedding, one whose sum or old bedding is not
// positive is marked and scaled at the end by the mean ratio (damped in late iterations).
struct NeueBettung {
    const int32_t* elementKnoten;
    const double* u;
    const double* alt;
    double* neu;
    std::vector<char> markiert;
    double sb = 0.0, ss = 0.0;

    void element(int el, double summe) {
        const int32_t* k = elementKnoten + 4 * el;
        const double wm = (u[3 * k[0]] + u[3 * k[1]] + u[3 * k[2]] + u[3 * k[3]]) / 4.0;
        if (wm <= 0.0) {
            neu[el] = 0.0;
            return;
        }
        const double b = alt[el];
        if (summe <= 0.0 || b <= 0.0) {
            markiert[static_cast<size_t>(el)] = 1;
            neu[el] = wm;
        } else {
            neu[el] = wm * b / summe;
            sb += b;
            ss += summe;
        }
    }

    void abschliessen(int nele, double grenze, int iteration) {
        double m = ss > 0.0 ? sb / ss : 0.0;
        if (iteration >= 41)
            m *= 0.001;
        else if (iteration >= 31)
            m *= 0.01;
        else if (iteration >= 21)
            m *= 0.1;
        for (int el = 0; el < nele; ++el) {
            double& b = neu[el];
            if (markiert[static_cast<size_t>(el)]) b *= m;
            if (grenze > 0.0 && b > grenze) b = grenze;
        }
    }
};

}  // namespace

void FemPlBettungAnpassen(const FemPlRaster& raster, const double* /*koord*/, int nkoor, const double* feder,
                          const double* u, const int32_t* elementKnoten, int nele, const double* alt, double* neu,
                          double cStrich, double grenze, int iteration) {
    if (!(cStrich > 0.0)) return;
    const int nx = raster.nx, ny = raster.ny, zeile = ny + 1;
    if (nx <= 0 || ny <= 0 || nkoor != (nx + 1) * zeile || nele != nx * ny) return;
    const double f = 1.0 / (std::numbers::pi * cStrich);
    const BettungsKraefte b = bettungsKraefte(raster, nkoor, feder, u);
    std::vector<double> summen(static_cast<size_t>(nele));
    bettung_summen(raster, b.einfluss, b.anfang, b.spalte, b.kraft, summen.data());
    NeueBettung n{elementKnoten, u, alt, neu, std::vector<char>(static_cast<size_t>(nele), 0)};
    for (int el = 0; el < nele; ++el) n.element(el, summen[static_cast<size_t>(el)] * f);
    n.abschliessen(nele, grenze, iteration);
}

void FemPlBettungAnpassenReferenz(const FemPlRaster& raster, const double* /*koord*/, int nkoor, const double* feder,
                                  const double* u, const int32_t* elementKnoten, int nele, const double* alt,
                                  double* neu, double cStrich, double grenze, int iteration) {
    if (!(cStrich > 0.0)) return;
    const int nx = raster.nx, ny = raster.ny, zeile = ny + 1;
    if (nx <= 0 || ny <= 0 || nkoor != (nx + 1) * zeile || nele != nx * ny) return;
    const double f = 1.0 / (std::numbers::pi * cStrich);
    const BettungsKraefte bk = bettungsKraefte(raster, nkoor, feder, u);
    NeueBettung n{elementKnoten, u, alt, neu, std::vector<char>(static_cast<size_t>(nele), 0)};
    constexpr int B = 4;  // elements of one mesh row summed side by side, each in node order
    for (int ie = 0; ie < nx; ++ie) {
        for (int je0 = 0; je0 < ny; je0 += B) {
            int je[B];
            for (int q = 0; q < B; ++q) je[q] = std::min(je0 + q, ny - 1);
            double s[B] = {};
            for (int in = 0; in <= nx; ++in) {
                const int da = ie >= in ? ie - in : in - ie - 1;
                const double* E = &bk.einfluss[static_cast<size_t>(da * zeile)];
                const int ende = bk.anfang[static_cast<size_t>(in + 1)];
                for (int p = bk.anfang[static_cast<size_t>(in)]; p < ende; ++p) {
                    const int jn = bk.spalte[static_cast<size_t>(p)];
                    const double k = bk.kraft[static_cast<size_t>(p)];
                    for (int q = 0; q < B; ++q) s[q] += k * E[je[q] >= jn ? je[q] - jn : jn - je[q] - 1];
                }
            }
            for (int q = 0; q < B && je0 + q < ny; ++q) n.element(ie * ny + je0 + q, s[q] * f);
        }
    }
    n.abschliessen(nele, grenze, iteration);
}

void FemPlGeteilteZerlegungVergessen() {
    std::vector<double> K = std::move(g_zerlegung.K);
    g_zerlegung = GeteilteZerlegung{};
    g_zerlegung.K = std::move(K);
    g_speicher.gueltig = false;
    g_speicher.zerlegung.gueltig = false;
}

bool FemPlNachzerlegungErlaubt() { return g_nachzerlegen.load(std::memory_order_relaxed); }
void FemPlNachzerlegungErlauben(bool ja) { g_nachzerlegen.store(ja, std::memory_order_relaxed); }

FemPlZerlegungsZaehler FemPlZerlegungsStand() {
    FemPlZerlegungsZaehler z;
    z.zerlegungen = g_zaehler.zerlegungen.load();
    z.nachzerlegungen = g_zaehler.nachzerlegungen.load();
    z.spalten = g_zaehler.spalten.load();
    z.spaltenBehalten = g_zaehler.spaltenBehalten.load();
    z.arbeit = g_zaehler.arbeit.load();
    z.arbeitBehalten = g_zaehler.arbeitBehalten.load();
    return z;
}
int FemPlGeteilteZerlegungTreffer() { return g_zerlegung.treffer; }
void FemPlGeteilteZerlegungTrefferAddieren(int n) { g_zerlegung.treffer += n; }

int FemPlRechnen(const FemPlEingabe& e, FemPlLoesung* ergebnis, FemPlSystem* system) {
    FemPlKontext k;
    return FemPlRechnen(k, e, ergebnis, system);
}

namespace {

// The state of one solve, shared by its steps: the sizes derived from the input, the profile
// layout, the work block, the load points, the anchors and the contact state.
struct Lauf {
    FemPlKontext& kontext;
    const FemPlEingabe& e;
    FemPlLoesung& L;
    FemPlSystem* system;
    int nx = 0, ny = 0, nank = 0, nkoor = 0, nele = 0, ndof = 0;
    float dxf = 0, dyf = 0;
    double dx = 0, dy = 0;
    double cStrich = 0;  // c/0.96: the modulus of the half-space influence in the bedding update
    double grenze = 0;   // upper bedding limit
    double nu = 0;
    std::vector<int32_t> position;  // equation block of each node
    std::vector<int32_t> hoehe, adr, ek;
    int64_t profil = 0;
    Arbeit A;
    std::vector<FemPlLastpunkt> punkte;
    std::vector<FemPlStrecke> strecken;
    std::vector<AnkerOrt> orte;
    std::vector<double> ankerK;
    double* querFaktor = nullptr;             // shear factor of each node
    FemPlProfilspeicher* speicher = nullptr;  // the matrices of this solve
    const double* platte = nullptr;           // the plate's stiffness: its own or the plain solves'
    double* K = nullptr;                      // the matrix each iteration factorises
    double xr[4] = {}, yr[4] = {};            // corners of the reference element
    bool geteilt = false;                     // the first iteration takes the shared factorisation
    FemPlPlatte kennung;                      // the plate, to tell the kept matrices whose they are
    std::vector<char> aktiv;                  // per anchor: active in the last solve
    // The contact by node (see knotenKontakt): whether it decided the last solve, and per node
    // whether its spring pressed in it.
    bool knotenweise = false;
    std::vector<char> gedrueckt;
    std::vector<double> gFeder, gLoesung;
    int status = FemPlStatusIteration;

    Lauf(FemPlKontext& k, const FemPlEingabe& eingabe, FemPlLoesung& loesung, FemPlSystem* s)
        : kontext(k), e(eingabe), L(loesung), system(s) {}
};

// Mesh sizes clamped to the limits, element sizes in single precision, bedding values.
void groessenBestimmen(Lauf& r) {
    const FemPlEingabe& e = r.e;
    r.nx = std::clamp(e.nx, FemPlMinElemente, FemPlMaxElemente);
    r.ny = std::clamp(e.ny, FemPlMinElemente, FemPlMaxElemente);
    r.nank = std::min(static_cast<int>(e.anker.size()), FemPlMaxAnker);
    r.nkoor = (r.nx + 1) * (r.ny + 1);
    r.nele = r.nx * r.ny;
    r.ndof = 3 * r.nkoor;
    r.dxf = f32(e.Lx) / static_cast<float>(r.nx);
    r.dyf = f32(e.Ly) / static_cast<float>(r.ny);
    r.dx = r.dxf;
    r.dy = r.dyf;
    r.cStrich = e.c / 0.96;
    r.grenze = 100.0 * e.v;
    r.nu = static_cast<double>(static_cast<float>(FemPlQuerdehnzahl));
    FemPlLoesung& L = r.L;
    L.nx = r.nx;
    L.ny = r.ny;
    L.nkoor = r.nkoor;
    L.nele = r.nele;
    L.nank = r.nank;
    L.dx = r.dx;
    L.dy = r.dy;
}

// The freedoms of an element's four corners in equation order (1-based).
void freiheitenInGleichungen(const std::vector<int32_t>& position, const int32_t* k, int32_t* fl) {
    for (int c = 0; c < 4; ++c)
        for (int d = 0; d < 3; ++d) fl[3 * c + d] = 3 * position[static_cast<size_t>(k[c])] + d + 1;
}

// Element node table, column heights and addresses of the profile, known from the mesh alone.
// The equations are numbered along the shorter side of the mesh; everything else keeps the node
// numbers.
void profilAnlegen(Lauf& r) {
    const int nx = r.nx, ny = r.ny;
    r.position = FemPlGleichungsfolge(nx, ny);
    r.hoehe.assign(static_cast<size_t>(r.ndof), 0);
    r.adr.resize(static_cast<size_t>(r.ndof) + 1);
    r.ek.resize(static_cast<size_t>(4 * r.nele));
    for (int i = 1; i <= nx; ++i)
        for (int j = 1; j <= ny; ++j) {
            const int el = (i - 1) * ny + (j - 1);
            const int f = (i - 1) * (ny + 1) + (j - 1);
            int32_t* k = &r.ek[static_cast<size_t>(4 * el)];
            k[0] = f;
            k[1] = f + ny + 1;
            k[2] = f + ny + 2;
            k[3] = f + 1;
            int32_t fl[12];
            freiheitenInGleichungen(r.position, k, fl);
            SkySpaltenhoehen(r.hoehe.data(), 12, fl);
        }
    SkyDiagonalAdressen(r.adr.data(), r.hoehe.data(), r.ndof, &r.profil);
}

// The work block with the profile layout and the matrices of the solve; false when their memory
// cannot be had.
bool arbeitAnlegen(Lauf& r) {
    if (!arbeit_anlegen(r.A, r.nkoor, r.nele, r.nank, r.profil, r.kontext.eigenerSpeicher)) return false;
    try {
        if (r.kontext.eigenerSpeicher) {
            if (!r.kontext.speicher) r.kontext.speicher = std::make_shared<FemPlProfilspeicher>();
            r.speicher = r.kontext.speicher.get();
        } else {
            r.speicher = &g_speicher;
        }
        // memory taken anew holds no factorisation
        if (static_cast<int64_t>(r.speicher->arbeit.size()) != r.profil) r.speicher->zerlegung.gueltig = false;
        r.K = profil_flaeche(r.speicher->arbeit, r.profil);
    } catch (const std::bad_alloc&) {
        return false;
    }
    std::copy(r.ek.begin(), r.ek.end(), r.A.elementKnoten);
    std::copy(r.hoehe.begin(), r.hoehe.end(), r.A.hoehe);
    std::copy(r.adr.begin(), r.adr.end(), r.A.adr);
    return true;
}

void netzKnoten(Lauf& r) {
    for (int i = 0; i <= r.nx; ++i)
        for (int j = 0; j <= r.ny; ++j) {
            const int n = i * (r.ny + 1) + j;
            r.A.koord[2 * n] = static_cast<double>(static_cast<float>(i) * r.dxf);
            r.A.koord[2 * n + 1] = static_cast<double>(static_cast<float>(j) * r.dyf);
        }
}

// Line loads to load points, and the lines as segments for the stiffening.
void lastpunkteBilden(Lauf& r) {
    const FemPlEingabe& e = r.e;
    r.punkte = FemPlLinienlastPunkte(e.linien, e.knotenX, e.knotenY, FemPlSegmente);
    for (const auto& l : e.linien)
        r.strecken.push_back({e.knotenX[static_cast<size_t>(l.i)], e.knotenY[static_cast<size_t>(l.i)],
                              e.knotenX[static_cast<size_t>(l.j)], e.knotenY[static_cast<size_t>(l.j)]});
    r.L.nlast = static_cast<int>(r.punkte.size());
}

// Stiffening factors of the elements under the line loads (1 on a mesh without area).
void versteifungBestimmen(Lauf& r) {
    std::vector<double> kx(static_cast<size_t>(r.nkoor)), ky(static_cast<size_t>(r.nkoor));
    for (int n = 0; n < r.nkoor; ++n) {
        kx[static_cast<size_t>(n)] = r.A.koord[2 * n];
        ky[static_cast<size_t>(n)] = r.A.koord[2 * n + 1];
    }
    std::vector<int> ki(r.ek.begin(), r.ek.end());
    if (r.dx * r.dy > 0.0)
        FemPlVersteifung(ki.data(), r.nele, kx.data(), ky.data(), r.strecken, r.dx, r.dy, FemPlVersteifungKonstante,
                         r.A.faktor);
    else
        RealFuellen(r.A.faktor, 1, r.nele, 1.0);
}

// Anchors: location, weights and the shear factors of the nodes.
void ankerPlatzieren(Lauf& r) {
    Arbeit& A = r.A;
    const int nank = r.nank, nkoor = r.nkoor;
    r.orte.resize(static_cast<size_t>(nank));
    r.ankerK.resize(static_cast<size_t>(nank));
    r.querFaktor = A.ankerGewicht + 4 * nank;
    RealFuellen(r.querFaktor, 1, nkoor, 1.0);
    for (int a = 0; a < nank; ++a) {
        const auto& an = r.e.anker[static_cast<size_t>(a)];
        r.ankerK[static_cast<size_t>(a)] = an.k == -1.0 ? FemPlAnkerFederStandard : an.k;
        double xi = 0, eta = 0;
        auto& o = r.orte[static_cast<size_t>(a)];
        o.element = element_suchen(A.koord, A.elementKnoten, r.nele, an.x, an.y, 0.001, xi, eta);
        if (o.element >= 0) gewichte(xi, eta, o.gewicht);
        for (int g = 0; g < 4; ++g) A.ankerGewicht[4 * a + g] = o.gewicht[g];
        for (int n = 0; n < nkoor; ++n) {
            const double d = std::hypot(A.koord[2 * n] - an.x, A.koord[2 * n + 1] - an.y);
            r.querFaktor[n] = std::min(r.querFaktor[n], FemPlQuerkraftFaktor(an.r1, an.r2, d));
        }
    }
}

// The mesh and the load points into the result.
void netzUebernehmen(Lauf& r) {
    FemPlLoesung& L = r.L;
    L.knotenX.resize(static_cast<size_t>(r.nkoor));
    L.knotenY.resize(static_cast<size_t>(r.nkoor));
    for (int n = 0; n < r.nkoor; ++n) {
        L.knotenX[static_cast<size_t>(n)] = r.A.koord[2 * n];
        L.knotenY[static_cast<size_t>(n)] = r.A.koord[2 * n + 1];
    }
    L.elementKnoten.assign(r.ek.begin(), r.ek.end());
    for (const auto& p : r.punkte) {
        L.lastX.push_back(p.x);
        L.lastY.push_back(p.y);
    }
}

// Whether the kept plate stiffness belongs to this plate: same mesh, material and stiffening.
bool plattePasst(const Lauf& r, const FemPlProfilspeicher& s) {
    return s.gueltig && static_cast<int64_t>(s.platte.size()) == r.profil && s.zuPlatte == r.kennung;
}

// Whether the kept factorisation belongs to this plate: same mesh, material, bedding and
// stiffening, and no system to copy out.
bool zerlegungPasst(const Lauf& r) {
    const GeteilteZerlegung& z = g_zerlegung;
    return !r.system && z.gueltig && z.cStrich == r.cStrich && static_cast<int64_t>(z.K.size()) == r.profil &&
           z.zuPlatte == r.kennung;
}

// Assembly of the plate on full bedding: one reference element matrix, scaled by each element's
// stiffening factor, into the kept plate stiffness, unless that holds this plate already (the
// plain solves' one is taken by a solve beside others as it stands). False when the memory of
// the stiffness cannot be had.
bool plattenAssemblieren(Lauf& r) {
    Arbeit& A = r.A;
    const double xr[4] = {0.0, r.dx, r.dx, 0.0}, yr[4] = {0.0, 0.0, r.dy, r.dy};
    std::copy(xr, xr + 4, r.xr);
    std::copy(yr, yr + 4, r.yr);
    RealFuellen(A.ke, 1, 144, 0.0);
    RealFuellen(A.keZeile, 1, 144, 0.0);
    FemPlElementSteifigkeit(FemPlElementTypDKQ, r.xr, r.yr, r.e.E, r.nu, r.e.t, A.ke);
    FemPlMatrixUmpacken(A.ke, A.keZeile, 12);
    RealFuellen(A.last, 1, r.ndof, 0.0);
    r.kennung = FemPlPlatte{r.nx, r.ny, r.dx, r.dy, r.e.E, r.e.t, r.nu, {A.faktor, A.faktor + r.nele}};
    r.geteilt = zerlegungPasst(r);
    FemPlProfilspeicher& s = *r.speicher;
    if (r.speicher != &g_speicher && plattePasst(r, g_speicher)) {
        r.platte = g_speicher.platte.data();
    } else if (plattePasst(r, s)) {
        r.platte = s.platte.data();
    } else {
        s.gueltig = false;
        double* K = nullptr;
        try {
            K = profil_flaeche(s.platte, r.profil);
        } catch (const std::bad_alloc&) {
            return false;
        }
        RealFuellen(K, 1, static_cast<int>(r.profil), 0.0);
        for (int el = 0; el < r.nele; ++el) {
            freiheitenInGleichungen(r.position, A.elementKnoten + 4 * el, A.freiheiten);
            VekOperation(A.keZeile, 1, A.ke, 1, 78, A.faktor[el]);
            SkyAssemblieren(K, A.adr, A.ke, A.freiheiten, 12);
        }
        s.gueltig = true;
        s.zuPlatte = r.kennung;
        r.platte = K;
    }
    // The first solve rests on the bedding modulus c itself: its springs take the same corner shares
    // of an element as the area load, so a free plate under a uniform load q settles w = q/c on any
    // mesh.  c' = c/0.96 belongs to the half-space influence of the bedding update alone (the
    // influence w = P·(1 - ν²)/(π·E·r) with ν = 0.2), not to the Winkler springs.
    for (int el = 0; el < r.nele; ++el) {
        A.bettung[el] = r.e.c;
        A.faktor[el] = r.e.c;  // from here on: the bedding of the last solve
    }
    return true;
}

// Load points, self-weight and area load to the load vector.
void lastenVerteilen(Lauf& r) {
    Arbeit& A = r.A;
    const FemPlEingabe& e = r.e;
    const double dx = r.dx, dy = r.dy;
    FemPlLastpunkteVerteilen(A.elementKnoten, r.nele, A.koord, r.punkte, A.last);
    for (int el = 0; el < r.nele; ++el)
        for (int c = 0; c < 4; ++c) {
            const int n = A.elementKnoten[4 * el + c];
            if (e.gamma > 0.0) A.last[3 * n] += e.t * dx * dy * e.gamma / 4.0;
            if (e.q > 0.0) A.last[3 * n] += dx * dy * e.q / 4.0;
        }
}

// Springs, loads and displacements are held by node; the system takes them in its equation
// order.
void inGleichungen(const Lauf& r, const double* von, double* nach) {
    for (int n = 0; n < r.nkoor; ++n)
        for (int d = 0; d < 3; ++d) nach[3 * r.position[static_cast<size_t>(n)] + d] = von[3 * n + d];
}

void ausGleichungen(const Lauf& r, const double* von, double* nach) {
    for (int n = 0; n < r.nkoor; ++n)
        for (int d = 0; d < 3; ++d) nach[3 * n + d] = von[3 * r.position[static_cast<size_t>(n)] + d];
}

// The vertical springs of the bedding of this solve (also kept per node).
void bettungsFedern(Lauf& r) {
    Arbeit& A = r.A;
    RealFuellen(A.feder, 1, r.ndof, 0.0);
    for (int el = 0; el < r.nele; ++el) {
        const double b = A.bettung[el];
        if (b <= 0.0) continue;
        const double s = static_cast<double>(f32(b * r.dx * r.dy / 4.0));
        for (int c = 0; c < 4; ++c) A.feder[3 * A.elementKnoten[4 * el + c]] += s;
    }
    VekOperation(A.feder, 3, A.knotenFeder, 1, r.nkoor, 1.0);
}

// The springs of anchor a (axial and the two rotations) spread over the corners of its element.
void ankerFederVerteilen(Lauf& r, int a) {
    Arbeit& A = r.A;
    const auto& o = r.orte[static_cast<size_t>(a)];
    const double kr = r.e.anker[static_cast<size_t>(a)].kr;
    for (int c = 0; c < 4; ++c) {
        const int n = A.elementKnoten[4 * o.element + c];
        A.feder[3 * n] += o.gewicht[c] * r.ankerK[static_cast<size_t>(a)];
        A.feder[3 * n + 1] += o.gewicht[c] * kr;
        A.feder[3 * n + 2] += o.gewicht[c] * kr;
    }
}

// From the second iteration on: the anchors lifted by the last solve act, with their springs
// spread over the corners of their element.
void ankerFedern(Lauf& r) {
    Arbeit& A = r.A;
    for (int a = 0; a < r.nank; ++a) {
        r.aktiv[static_cast<size_t>(a)] = 0;
        const auto& o = r.orte[static_cast<size_t>(a)];
        if (o.element < 0) continue;
        double s = 0.0;
        for (int c = 0; c < 4; ++c) s += o.gewicht[c] * A.u[3 * A.elementKnoten[4 * o.element + c]];
        if (s < 0.0) {
            r.aktiv[static_cast<size_t>(a)] = 1;
            ankerFederVerteilen(r, a);
        }
    }
}

// Keeps the factorisation of the first iteration for the next collective of the same plate: it
// changes places with the kept one, whose memory the next iterations factorise into; the work
// matrix then holds the factorisation kept so far, described by the plate and springs it was kept
// with (when its memory keeps its size), and the kept one takes the springs of this iteration.
void zerlegungMerken(Lauf& r) {
    GeteilteZerlegung& z = g_zerlegung;
    FemPlGehalteneZerlegung zuvor;
    if (z.gueltig && static_cast<int64_t>(z.K.size()) == r.profil)
        zuvor = FemPlGehalteneZerlegung{true, z.zuPlatte, z.feder};
    z.gueltig = false;
    try {
        profil_flaeche(z.K, r.profil);
        z.feder = r.gFeder;
    } catch (const std::bad_alloc&) {
        return;  // nothing kept: the next collective factorises its first iteration itself
    }
    std::swap(z.K, r.speicher->arbeit);
    r.K = r.speicher->arbeit.data();
    r.speicher->zerlegung = std::move(zuvor);
    z.gueltig = true;
    z.zuPlatte = r.kennung;
    z.cStrich = r.cStrich;
}

// Whether a held factorisation is one of this solve's plate (the profile `groesse` long); its
// springs then decide how many of its columns serve.
bool gehaltenePasst(const Lauf& r, bool gueltig, const FemPlPlatte& platte, const std::vector<double>& feder,
                    size_t groesse) {
    return gueltig && static_cast<int64_t>(groesse) == r.profil && static_cast<int>(feder.size()) == r.ndof &&
           platte == r.kennung;
}

// The first equation (1-based) whose spring has other bits than the held one; ndof + 1 when none.
int ersteAbweichung(const std::vector<double>& gehalten, const std::vector<double>& feder) {
    const size_t n = std::min(gehalten.size(), feder.size());
    for (size_t i = 0; i < n; ++i)
        if (std::memcmp(&gehalten[i], &feder[i], sizeof(double)) != 0) return static_cast<int>(i) + 1;
    return static_cast<int>(n) + 1;
}

// Counts a factorisation whose columns before `start` were kept.
void zaehlen(const Lauf& r, int start) {
    int64_t arbeit = 0, behalten = 0;
    for (int j = 1; j <= r.ndof; ++j) {
        const int64_t h = r.hoehe[static_cast<size_t>(j - 1)];
        arbeit += h * h;
        if (j < start) behalten += h * h;
    }
    ++g_zaehler.zerlegungen;
    if (start > 1) ++g_zaehler.nachzerlegungen;
    g_zaehler.spalten += r.ndof;
    g_zaehler.spaltenBehalten += start - 1;
    g_zaehler.arbeit += arbeit;
    g_zaehler.arbeitBehalten += behalten;
}

// Factorises and solves the plate with the springs of this solve from the first column on which
// a held factorisation of the plate is no longer that of these springs: the one in the work
// matrix (the last solve's) or the kept one of the first iteration, whichever keeps more
// columns (those of the kept one are copied into the work matrix first). Returns the error of
// the factorisation, or -1 when no held one keeps a column (nothing done).
int nachzerlegen(Lauf& r) {
    if (!r.kontext.nachzerlegen) return -1;
    const SkyKern kern = SkyKernStandard();
    const FemPlGehalteneZerlegung& eigen = r.speicher->zerlegung;
    int start = 1;
    if (gehaltenePasst(r, eigen.gueltig, eigen.zuPlatte, eigen.feder, r.speicher->arbeit.size()))
        start = SkyNachzerlegenAnfang(ersteAbweichung(eigen.feder, r.gFeder), kern);
    const GeteilteZerlegung& z = g_zerlegung;
    const double* kopie = nullptr;
    if (z.K.data() != r.K && gehaltenePasst(r, z.gueltig, z.zuPlatte, z.feder, z.K.size())) {
        const int s = SkyNachzerlegenAnfang(ersteAbweichung(z.feder, r.gFeder), kern);
        if (s > start) {
            start = s;
            kopie = z.K.data();
        }
    }
    if (start <= 1) return -1;
    r.speicher->zerlegung.gueltig = false;
    if (kopie) VekKopieren(kopie, r.K, r.A.adr[start - 1] - 1);
    const int fehler = SkyNachzerlegenAus(r.K, r.platte, r.gFeder.data(), r.A.adr, r.ndof, start, r.gLoesung.data());
    if (fehler == 0) zaehlen(r, start);
    return fehler;
}

// One solve of the contact iteration; false on a singular system. The plate's stiffness with the
// springs of this solve is factorised into the work matrix (from the first column on whose
// springs differ from those of a factorisation held of the plate); the first iteration of a
// collective whose plate has a kept factorisation solves on that one.
bool loesen(Lauf& r, int it) {
    Arbeit& A = r.A;
    const bool zerlegt = it == 1 && r.geteilt;
    bool fixiert = false;  // a negative spring fixes its freedom
    if (!zerlegt) {
        inGleichungen(r, A.feder, r.gFeder.data());
        for (const double s : r.gFeder) fixiert = fixiert || s < 0.0;
    }
    inGleichungen(r, A.last, r.gLoesung.data());
    VekKopieren(A.bettung, A.faktor, r.nele);  // the bedding of this solve
    if (r.system && it == 1) {
        r.system->n = r.ndof;
        r.system->adr.assign(A.adr, A.adr + r.ndof + 1);
        r.system->K.assign(r.platte, r.platte + r.profil);
        SkyFedernAddieren(r.system->K.data(), r.gFeder.data(), A.adr, r.ndof);
        r.system->rechts = r.gLoesung;
    }
    if (zerlegt) {
        if (r.kontext.merktZerlegung)
            ++g_zerlegung.treffer;
        else
            ++r.kontext.treffer;
        SkyRueckwaerts(g_zerlegung.K.data(), A.adr, r.gLoesung.data(), r.ndof);
    } else {
        FemPlGehalteneZerlegung& gehalten = r.speicher->zerlegung;
        int fehler = 0;
        if (fixiert) {
            gehalten.gueltig = false;
            VekKopieren(r.platte, r.K, static_cast<int>(r.profil));
            SkyFedernAddieren(r.K, r.gFeder.data(), A.adr, r.ndof);
            fehler = SkyLoesen(r.K, A.adr, r.gLoesung.data(), r.ndof);
            if (fehler == 0) zaehlen(r, 1);
        } else {
            // A refactorisation that fails (its pivots are those of the full one) is done anew
            // in full; one that keeps nothing is not done.
            fehler = nachzerlegen(r);
            if (fehler != 0) {
                gehalten.gueltig = false;
                fehler = SkyLoesenAus(r.K, r.platte, r.gFeder.data(), A.adr, r.gLoesung.data(), r.ndof);
                if (fehler == 0) zaehlen(r, 1);
            }
            if (fehler == 0) {
                gehalten.gueltig = true;
                gehalten.zuPlatte = r.kennung;
                gehalten.feder = r.gFeder;
            }
        }
        if (fehler > 0) return false;
        if (it == 1 && r.kontext.merktZerlegung) zerlegungMerken(r);
    }
    ausGleichungen(r, r.gLoesung.data(), A.u);
    return true;
}

// Whether the displacements changed by no more than 0.2 % of their range since the last solve.
bool konvergiert(Lauf& r) {
    Arbeit& A = r.A;
    float wmin = 0, wmax = 0, dw = 0;
    for (int n = 0; n < r.nkoor; ++n) {
        const float w = f32(A.u[3 * n]);
        if (n == 0 || w < wmin) wmin = w;
        if (n == 0 || w > wmax) wmax = w;
        dw = std::max(dw, std::fabs(w - f32(A.wAlt[n])));
        A.wAlt[n] = A.u[3 * n];
    }
    const float tol = 0.002f * (wmax - wmin);
    double aenderung = dw, toleranz = tol;
    if (r.kontext.meldet) FemPlLeerlauf(aenderung, toleranz);  // a notification: its values are not read back
    return dw <= tol;
}

// Whether the bedding of the last solve holds the plate: the resultant of its spring forces lies
// on the plate. A compression-only bedding cannot hold a load whose resultant (after the anchors)
// lies beyond the plate's edge: the plate tips. The iteration still finds a state then, with one
// row of elements pressed on the mean of their corners while their inner corners pull, and its
// pressures look like those of a plate that carries the load.
bool bettungHaelt(const Lauf& r) {
    const Arbeit& A = r.A;
    double kraft = 0.0, mx = 0.0, my = 0.0;
    for (int n = 0; n < r.nkoor; ++n) {
        const double f = A.knotenFeder[n] * A.u[3 * n];
        kraft += f;
        mx += f * A.koord[2 * n];
        my += f * A.koord[2 * n + 1];
    }
    if (!(kraft > 0.0)) return true;
    const double lx = r.nx * r.dx, ly = r.ny * r.dy;
    const double tol = 1e-6 * std::max(lx, ly);
    const double x = mx / kraft, y = my / kraft;
    return x >= -tol && x <= lx + tol && y >= -tol && y <= ly + tol;
}

// The bedding of the contact by node: the modulus of the first solve, within the upper bedding
// limit the iteration keeps to.
double knotenBettung(const Lauf& r) {
    double b = r.e.c;
    if (r.grenze > 0.0 && b > r.grenze) b = r.grenze;
    return b;
}

// The springs of the contact by node: the bedding acts at the pressed nodes alone, each with the
// corner shares of its elements; an element bears on the ground (has bedding) where a corner of
// it presses.  The active anchors act with their springs.
void knotenFedern(Lauf& r) {
    Arbeit& A = r.A;
    RealFuellen(A.feder, 1, r.ndof, 0.0);
    const double b = knotenBettung(r);
    const double s = static_cast<double>(f32(b * r.dx * r.dy / 4.0));
    for (int el = 0; el < r.nele; ++el) {
        bool traegt = false;
        for (int c = 0; c < 4; ++c) {
            const int n = A.elementKnoten[4 * el + c];
            if (!r.gedrueckt[static_cast<size_t>(n)]) continue;
            A.feder[3 * n] += s;
            traegt = true;
        }
        A.bettung[el] = traegt && b > 0.0 ? b : 0.0;
    }
    VekOperation(A.feder, 3, A.knotenFeder, 1, r.nkoor, 1.0);
    for (int a = 0; a < r.nank; ++a) {
        const auto& o = r.orte[static_cast<size_t>(a)];
        if (!r.aktiv[static_cast<size_t>(a)] || o.element < 0) continue;
        ankerFederVerteilen(r, a);
    }
}

// The contact state the last solution asks for: a node presses where it goes into the ground, an
// anchor pulls where the plate lifts at it.  With `halten` a node or anchor changes its state only
// when the solution moves it beyond a hair's breadth of the largest deflection (a node on the line
// the plate turns about would otherwise change at every solve).  Whether the state changed.
bool kontaktStand(Lauf& r, bool halten) {
    const Arbeit& A = r.A;
    double wmax = 0.0;
    for (int n = 0; n < r.nkoor; ++n) wmax = std::max(wmax, std::fabs(A.u[3 * n]));
    const double eps = halten ? 1e-9 * wmax : 0.0;
    bool geaendert = false;
    auto neu = [&](char alt, double druck) {
        const char n = halten ? (alt ? druck >= -eps : druck > eps) : druck > 0.0;
        geaendert = geaendert || n != alt;
        return n;
    };
    for (int n = 0; n < r.nkoor; ++n) {
        char& g = r.gedrueckt[static_cast<size_t>(n)];
        g = neu(g, A.u[3 * n]);
    }
    for (int a = 0; a < r.nank; ++a) {
        const auto& o = r.orte[static_cast<size_t>(a)];
        char& z = r.aktiv[static_cast<size_t>(a)];
        if (o.element < 0) {
            z = 0;
            continue;
        }
        double s = 0.0;
        for (int c = 0; c < 4; ++c) s += o.gewicht[c] * A.u[3 * A.elementKnoten[4 * o.element + c]];
        z = neu(z, -s);
    }
    return geaendert;
}

// Whether the last solve holds the plate: its springs' forces balance the loads in force and in
// both moments (the plate's stiffness has none against its rigid motions).  A state that is a
// mechanism may still pass the factorisation, its pivots spoiled by rounding instead of zero;
// its solution then balances nothing.
bool haeltLast(const Lauf& r) {
    const Arbeit& A = r.A;
    double rest[3] = {}, mass[3] = {};
    for (int n = 0; n < r.nkoor; ++n) {
        const double x = A.koord[2 * n], y = A.koord[2 * n + 1];
        double f[3], b[3];
        for (int d = 0; d < 3; ++d) {
            const double s = A.feder[3 * n + d] * A.u[3 * n + d];
            f[d] = A.last[3 * n + d] - s;
            b[d] = std::fabs(A.last[3 * n + d]) + std::fabs(s);
        }
        rest[0] += f[0];
        rest[1] += f[0] * x + f[1];
        rest[2] += f[0] * y + f[2];
        mass[0] += b[0];
        mass[1] += b[0] * std::fabs(x) + b[1];
        mass[2] += b[0] * std::fabs(y) + b[2];
    }
    for (int i = 0; i < 3; ++i)
        if (std::fabs(rest[i]) > 1e-6 * mass[i]) return false;
    return true;
}

// The contact by node, where the iteration by element cannot find the state of the plate.  That
// iteration takes an element as pressed by the mean of its corners, so that its springs pull at
// corners that lift; when the plate tips about an edge (a column in tension with a moment, whose
// resultant lies near or beyond the anchors), only a strip of edge elements stays pressed, their
// inner corners pull as much as the edge presses, and the springs left cannot hold the plate (or
// the bedding is switched off altogether while one row of anchors pulls, a mechanism).  Here the
// bedding acts at the pressed nodes alone, and the anchors where the plate lifts at them, both taken
// anew from each solution, from the state of the last good solution of the iteration by element on
// until neither changes: the plate bears at its pressed edge and the far anchors pull, or it hangs
// on its anchors alone.  A state that cannot hold the plate (a mechanism) is solved once more with
// every anchor pulling, and then with every node bearing as well.  False when even that is
// singular (no bedding, and anchors in one row).
bool knotenKontakt(Lauf& r, int it0) {
    r.knotenweise = true;
    r.gedrueckt.assign(static_cast<size_t>(r.nkoor), 0);
    kontaktStand(r, false);
    r.status = FemPlStatusIteration;
    const int bis = it0 + std::max(r.e.iterationen, 1);
    std::vector<char> gedruecktGeloest, aktivGeloest;  // the state of the last solve
    bool ganzGebettet = false;                         // a mechanism was solved on full bedding
    int it = it0 + 1;
    for (; it <= bis; ++it) {
        if (r.kontext.meldet) FemPlIterationAnzeigen(it);
        knotenFedern(r);
        if (!loesen(r, it) || !haeltLast(r)) {
            // A mechanism: every anchor pulls; where they cannot hold the plate either (in a row
            // it turns about), every node bears as well, from where the state is sought again,
            // once: a plate that comes back to a mechanism from there has none that holds it.
            bool geloest = false;
            for (int stufe = 0; stufe < 2 && !geloest; ++stufe) {
                bool neu = false;
                if (stufe == 0) {
                    for (int a = 0; a < r.nank; ++a) {
                        char& z = r.aktiv[static_cast<size_t>(a)];
                        if (r.orte[static_cast<size_t>(a)].element < 0 || z) continue;
                        z = 1;
                        neu = true;
                    }
                } else if (knotenBettung(r) > 0.0 && !ganzGebettet) {
                    ganzGebettet = true;
                    for (char& g : r.gedrueckt) {
                        neu = neu || !g;
                        g = 1;
                    }
                }
                if (!neu) continue;
                knotenFedern(r);
                geloest = loesen(r, it) && haeltLast(r);
            }
            if (!geloest) {
                r.L.iterationen = it;
                return false;
            }
        }
        gedruecktGeloest = r.gedrueckt;
        aktivGeloest = r.aktiv;
        if (!kontaktStand(r, true)) {
            r.status = FemPlStatusOk;
            break;
        }
    }
    r.L.iterationen = std::min(it, bis);
    // After the limit the results are those of the last solve, in its state.
    if (r.status != FemPlStatusOk) {
        r.gedrueckt = std::move(gedruecktGeloest);
        r.aktiv = std::move(aktivGeloest);
    }
    return true;
}

// The contact iteration: compression-only bedding, tension-only anchors. Where it cannot find the
// state of the plate (a singular system after the first solve, or a converged bedding that cannot
// hold the plate) the contact by node takes over. False on a singular system of the plate on full
// bedding, or of the contact by node.
bool kontaktIteration(Lauf& r) {
    Arbeit& A = r.A;
    RealFuellen(A.wAlt, 1, r.nkoor, 0.0);
    RealFuellen(A.u, 1, r.ndof, 0.0);
    r.gFeder.assign(static_cast<size_t>(r.ndof), 0.0);
    r.gLoesung.assign(static_cast<size_t>(r.ndof), 0.0);
    const FemPlRaster raster{r.nx, r.ny, r.dx, r.dy};
    r.aktiv.assign(static_cast<size_t>(r.nank), 0);
    r.knotenweise = false;
    r.status = FemPlStatusIteration;
    int it = 1;
    for (; it <= r.e.iterationen; ++it) {
        if (r.kontext.meldet) FemPlIterationAnzeigen(it);
        bettungsFedern(r);
        if (it >= 2) ankerFedern(r);
        if (!loesen(r, it)) {
            r.L.iterationen = it;
            // The displacements are those of the solve before.
            return it >= 2 && knotenKontakt(r, it);
        }
        if (konvergiert(r)) {
            r.status = FemPlStatusOk;
            break;
        }
        FemPlBettungAnpassen(raster, A.koord, r.nkoor, A.knotenFeder, A.u, A.elementKnoten, r.nele, A.faktor, A.bettung,
                             r.cStrich, r.grenze, it);
    }
    r.L.iterationen = std::min(it, r.e.iterationen);
    // A state the iteration did not reach stays what it is: its limit is reported.
    if (r.status != FemPlStatusOk || bettungHaelt(r)) return true;
    return knotenKontakt(r, r.L.iterationen);
}

// Anchor forces of the active anchors and the anchor moment test.
void ankerKraefte(Lauf& r) {
    Arbeit& A = r.A;
    FemPlLoesung& L = r.L;
    L.ane.assign(static_cast<size_t>(r.nank), 0.0);
    L.ankerAktiv.assign(static_cast<size_t>(r.nank), 0);
    double momente = 0.0;
    for (int a = 0; a < r.nank; ++a) {
        const auto& o = r.orte[static_cast<size_t>(a)];
        if (!r.aktiv[static_cast<size_t>(a)] || o.element < 0) continue;
        L.ankerAktiv[static_cast<size_t>(a)] = 1;
        double s = 0, bx = 0, by = 0;
        for (int c = 0; c < 4; ++c) {
            const int n = A.elementKnoten[4 * o.element + c];
            s += o.gewicht[c] * A.u[3 * n];
            bx += o.gewicht[c] * A.u[3 * n + 1];
            by += o.gewicht[c] * A.u[3 * n + 2];
        }
        const double kr = r.e.anker[static_cast<size_t>(a)].kr;
        momente += std::fabs(kr * bx) + std::fabs(kr * by);
        const double kandidat = r.ankerK[static_cast<size_t>(a)] * s;
        if (kandidat < 0.0) L.ane[static_cast<size_t>(a)] = f32(kandidat);
    }
    if (momente > 1.0) r.status = FemPlStatusAnkermoment;
}

// Element values (centre, mean resultants, bed pressure) and the extremes of the corner
// resultants and the mean pressure at the nodes.
void schnittgroessen(Lauf& r) {
    Arbeit& A = r.A;
    FemPlLoesung& L = r.L;
    const int nkoor = r.nkoor;
    // Stress recovery is linear in the displacements and equal for all elements: its 20 x 12
    // matrix is formed once.
    double R[20][12] = {};
    for (int c = 0; c < 12; ++c) {
        double einheit[12] = {}, erg[20] = {};
        einheit[c] = 1.0;
        FemPlElementSchnittkraefte(FemPlElementTypDKQ, r.xr, r.yr, r.e.E, r.nu, r.e.t, einheit, erg);
        for (int z = 0; z < 20; ++z) R[z][c] = erg[z];
    }
    RealFuellen(A.knotenDruck, 1, nkoor, 0.0);
    IntFuellen(A.knotenZaehler, 1, nkoor, 0);
    RealFuellen(A.knotenMoment, 1, 3 * nkoor, 0.0);
    RealFuellen(A.knotenQuer, 1, 2 * nkoor, 0.0);
    L.ele.resize(static_cast<size_t>(10 * r.nele));
    for (int el = 0; el < r.nele; ++el) {
        const int32_t* k = A.elementKnoten + 4 * el;
        const double xc = (A.koord[2 * k[0]] + A.koord[2 * k[1]] + A.koord[2 * k[2]] + A.koord[2 * k[3]]) / 4.0;
        const double yc =
            (A.koord[2 * k[0] + 1] + A.koord[2 * k[1] + 1] + A.koord[2 * k[2] + 1] + A.koord[2 * k[3] + 1]) / 4.0;
        for (int c = 0; c < 4; ++c)
            for (int d = 0; d < 3; ++d) A.freiheiten[3 * c + d] = 3 * k[c] + d + 1;
        VekSammeln(A.freiheiten, A.eleU, 12, A.u);
        for (int z = 0; z < 20; ++z) {
            double s = 0.0;
            for (int c = 0; c < 12; ++c) s += R[z][c] * A.eleU[c];
            A.eleErg[z] = s;
        }
        for (int c = 0; c < 4; ++c) {
            const double qf = r.querFaktor[k[c]];
            if (qf != 1.0) {
                A.eleErg[5 * c + 3] *= qf;
                A.eleErg[5 * c + 4] *= qf;
            }
            for (int v = 0; v < 5; ++v) {
                const double wert = A.eleErg[5 * c + v];
                double& ziel = v < 3 ? A.knotenMoment[3 * k[c] + v] : A.knotenQuer[2 * k[c] + v - 3];
                if (std::fabs(f32(wert)) > std::fabs(f32(ziel))) ziel = wert;
            }
        }
        const FemPlElementMittelwerte mw = FemPlElementMittel(A.eleErg);
        // The bedding of the last solve, also after the iteration limit: the one of the update
        // after it was used by no solve and would give pressures that do not carry the load.
        // With the contact by node only the pressed corners bear: the element pressures then sum
        // to the spring forces of the pressed nodes.
        const double b = A.faktor[el];
        double sigma = 0.0;
        if (b > 0.0) {
            double wm = 0.0;
            for (int c = 0; c < 4; ++c)
                if (!r.knotenweise || r.gedrueckt[static_cast<size_t>(k[c])]) wm += A.u[3 * k[c]];
            sigma = b * (wm / 4.0);
            for (int c = 0; c < 4; ++c) A.knotenDruck[k[c]] += sigma;
        }
        for (int c = 0; c < 4; ++c) ++A.knotenZaehler[k[c]];
        double* z = &L.ele[static_cast<size_t>(10 * el)];
        const double werte[10] = {xc, yc, mw.m1, mw.q1, sigma, mw.mx, mw.my, mw.mxy, mw.qx, mw.qy};
        for (int v = 0; v < 10; ++v) z[v] = f32(werte[v]);
    }
    L.kne.resize(static_cast<size_t>(6 * nkoor));
    for (int n = 0; n < nkoor; ++n) {
        double* z = &L.kne[static_cast<size_t>(6 * n)];
        z[0] = A.knotenZaehler[n] > 0 ? A.knotenDruck[n] / A.knotenZaehler[n] : 0.0;
        for (int v = 0; v < 3; ++v) z[1 + v] = f32(A.knotenMoment[3 * n + v]);
        for (int v = 0; v < 2; ++v) z[4 + v] = f32(A.knotenQuer[2 * n + v]);
    }
}

// Displacements, springs, bedding and loads of the last solve into the result.
void zustandUebernehmen(Lauf& r) {
    Arbeit& A = r.A;
    FemPlLoesung& L = r.L;
    L.w.assign(A.u, A.u + r.ndof);
    L.knotenFeder.assign(A.knotenFeder, A.knotenFeder + r.nkoor);
    L.bettung.assign(A.faktor, A.faktor + r.nele);
    L.last.assign(A.last, A.last + r.ndof);
}

}  // namespace

int FemPlRechnen(FemPlKontext& kontext, const FemPlEingabe& e, FemPlLoesung* ergebnis, FemPlSystem* system) {
    FemPlLoesung& L = *ergebnis;
    L = FemPlLoesung{};
    Lauf r(kontext, e, L, system);
    groessenBestimmen(r);
    profilAnlegen(r);
    if (!arbeitAnlegen(r)) return L.status = FemPlStatusSpeicher;
    netzKnoten(r);
    lastpunkteBilden(r);
    versteifungBestimmen(r);
    ankerPlatzieren(r);
    netzUebernehmen(r);
    if (!plattenAssemblieren(r)) return L.status = FemPlStatusSpeicher;
    lastenVerteilen(r);
    if (!kontaktIteration(r)) return L.status = FemPlStatusSingulaer;
    ankerKraefte(r);
    schnittgroessen(r);
    zustandUebernehmen(r);
    return L.status = r.status;
}

int FemPlRechenThreads() {
    std::string wert = talp::laufKonfiguration().threads.value_or("");
    wert.erase(wert.find_last_not_of(' ') + 1);  // blanks at the end do not count
    int n = 0;
    if (!wert.empty() && ganz(wert, n) && n >= 1) return std::min(n, 64);
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 64);
}

std::vector<FemPlLoesung> FemPlNebeneinanderRechnen(const std::vector<const FemPlEingabe*>& eingaben, int threads,
                                                    bool ersterAllein) {
    const size_t n = eingaben.size();
    std::vector<FemPlLoesung> loesungen(n);
    auto rechnen = [&](FemPlKontext& k, size_t i) {
        try {
            if (eingaben[i])
                FemPlRechnen(k, *eingaben[i], &loesungen[i]);
            else
                loesungen[i].status = FemPlStatusEingabe;
        } catch (const std::bad_alloc&) {
            loesungen[i] = FemPlLoesung{};
            loesungen[i].status = FemPlStatusSpeicher;
        }
    };
    size_t start = 0;
    if (ersterAllein && n > 0) {
        // The first collective alone: it keeps its factorisation for the others.
        FemPlKontext k;
        k.meldet = false;
        rechnen(k, 0);
        start = 1;
    }
    std::atomic<size_t> naechster{start};
    std::atomic<int> treffer{0};
    auto arbeiter = [&] {
        FemPlKontext k = FemPlKontext::nebenlaeufig();
        for (size_t i; (i = naechster.fetch_add(1)) < n;) rechnen(k, i);
        treffer += k.treffer;
    };
    const size_t zahl = std::min(static_cast<size_t>(std::max(threads, 1)), n - std::min(start, n));
    {
        std::vector<std::jthread> pool;
        for (size_t t = 1; t < zahl; ++t) pool.emplace_back(arbeiter);
        arbeiter();
    }
    FemPlGeteilteZerlegungTrefferAddieren(treffer.load());
    return loesungen;
}

void FEM_PL(const std::string& eingabe, int nbase, int* status, int lk) { FEM_PL(eingabe, nbase, status, lk, nullptr); }

const std::string& FemPlDateiFehler() { return g_dateiFehler; }

void FEM_PL(const std::string& eingabe, int nbase, int* status, int lk, const FemPlVorab* vorab) {
    int st = FemPlStatusOk;
    g_dateiFehler.clear();
    const std::string stamm =
        eingabe.substr(0, static_cast<size_t>(std::clamp<int>(nbase, 0, static_cast<int>(eingabe.size()))));
    const std::string namen[3] = {stamm + ".ele", stamm + ".kne", stamm + ".ane"};
    int slot[3] = {-1, -1, -1};
    // A result file that cannot be opened for its block ends the run: its results would be lost.
    for (int d = 0; d < 3 && st == FemPlStatusOk; ++d) {
        errno = 0;
        if (lk == 1) {
            DateiLoeschen(namen[d]);
            slot[d] = DateiNeuAnlegen(namen[d]);
        } else {
            slot[d] = DateiOeffnen(namen[d], 2);
            if (slot[d] >= 0 && DateiPositionieren(slot[d], 0, 2) < 0) {
                DateiSchliessen(slot[d]);
                slot[d] = -1;
            }
        }
        if (slot[d] < 0) {
            dateiFehler(namen[d], errno);
            st = FemPlStatusDatei;
        }
    }
    FemPlEingabe eigen;
    FemPlLoesung eigenL;
    const FemPlEingabe& e = vorab ? vorab->eingabe : eigen;
    const FemPlLoesung& L = vorab ? vorab->loesung : eigenL;
    if (st != FemPlStatusOk) {
        // (nothing solved: the result files cannot take the results)
    } else if (!vorab && !FemPlEingabeLesen(eingabe, &eigen)) {
        // Input that cannot be read at all is a lost work file; input read and refused is data the
        // solver cannot take (no iteration allowed, counts beyond its limits).
        st = FemPlStatusEingabe;
        errno = 0;
        std::FILE* probe = std::fopen(eingabe.c_str(), "rb");
        const bool lesbar = probe && (std::fgetc(probe), !std::ferror(probe));
        const int nummer = errno;
        if (probe) std::fclose(probe);
        if (!lesbar) {
            st = FemPlStatusDatei;
            g_dateiFehler = "Die Arbeitsdatei " + eingabe + " der FE-Berechnung kann nicht gelesen werden (" +
                            (nummer != 0 ? platform::fehlerText(nummer) : std::string("nicht vorhanden")) + ").";
        }
    } else {
        st = vorab ? L.status : FemPlRechnen(eigen, &eigenL);
        if (e.netz > 0 && st != FemPlStatusSpeicher) {
            // The mesh file: the same for every collective of a model.
            const std::string netz = stamm + ".net";
            errno = 0;
            FILE* f = std::fopen(netz.c_str(), "w");
            if (!f) {
                dateiFehler(netz, errno);
                st = FemPlStatusDatei;
            } else {
                std::fprintf(f,
                             "#ANZAHL: Koordinaten, Elemente, Knoten pro Element, Anker, "
                             "Lastknoten, Elementbreite in x-/y-Ri\n");
                std::fprintf(f, " %d %d %d %d %d %.7g %.7g\n", L.nkoor, L.nele, 4, L.nank, L.nlast, L.dx, L.dy);
                std::fprintf(f, "#KOORDINATEN der Knoten\n");
                for (int n = 0; n < L.nkoor; ++n)
                    std::fprintf(f, "%10.3f%10.3f\n", L.knotenX[static_cast<size_t>(n)],
                                 L.knotenY[static_cast<size_t>(n)]);
                std::fprintf(f, "#ELEMENTVERZEICHNIS mit zugeh. Knotennummern\n");
                for (int el = 0; el < L.nele; ++el) {
                    const int* k = &L.elementKnoten[static_cast<size_t>(4 * el)];
                    std::fprintf(f, "%8d%8d%8d%8d\n", k[0], k[1], k[2], k[3]);
                }
                std::fprintf(f, "#ANKERKNOTEN: Koordinaten\n");
                for (int a = 0; a < L.nank; ++a)
                    std::fprintf(f, "%10.3f%10.3f\n", e.anker[static_cast<size_t>(a)].x,
                                 e.anker[static_cast<size_t>(a)].y);
                std::fprintf(f, "#LASTKNOTEN: Koordinaten\n");
                for (int p = 0; p < L.nlast; ++p)
                    std::fprintf(f, "%10.3f%10.3f\n", L.lastX[static_cast<size_t>(p)], L.lastY[static_cast<size_t>(p)]);
                const bool fehler = std::fflush(f) != 0 || std::ferror(f);
                const int nummer = errno;
                if (std::fclose(f) != 0 || fehler) {
                    dateiFehler(netz, fehler ? nummer : errno);
                    st = FemPlStatusDatei;
                }
            }
        }
        // Without results a block marked invalid keeps the places of the later collectives.
        const bool mitErgebnis = st == FemPlStatusOk || st == FemPlStatusIteration || st == FemPlStatusAnkermoment;
        const std::vector<double> keine;
        const size_t groesse[3] = {static_cast<size_t>(10 * L.nele), static_cast<size_t>(6 * L.nkoor),
                                   static_cast<size_t>(L.nank)};
        const std::vector<double>* werte[3] = {&L.ele, &L.kne, &L.ane};
        for (int d = 0; d < 3 && st != FemPlStatusDatei; ++d) {
            errno = 0;
            if (!block_schreiben(slot[d], lk, mitErgebnis ? *werte[d] : keine, groesse[d])) {
                dateiFehler(namen[d], errno);
                st = FemPlStatusDatei;
            }
        }
    }
    for (int d = 0; d < 3; ++d) {
        errno = 0;
        if (slot[d] >= 0 && DateiSchliessen(slot[d]) != 0 && st != FemPlStatusDatei) {
            dateiFehler(namen[d], errno);
            st = FemPlStatusDatei;
        }
    }
    if (status) *status = st;
}

namespace {
// The module's reset: the held factorisations forgotten, the refactorisation allowed again and
// its counts from zero.
void femplZuruecksetzen() {
    FemPlGeteilteZerlegungVergessen();
    g_nachzerlegen.store(true, std::memory_order_relaxed);
    for (std::atomic<int64_t>* z : {&g_zaehler.zerlegungen, &g_zaehler.nachzerlegungen, &g_zaehler.spalten,
                                    &g_zaehler.spaltenBehalten, &g_zaehler.arbeit, &g_zaehler.arbeitBehalten})
        z->store(0, std::memory_order_relaxed);
}
}  // namespace

TALP_MODULE_RESET(Fempl, "fempl/femplsol", femplZuruecksetzen)
