// Memory wrappers and allocation checks with the memory-error abort, the base message hook,
// rounding and small arithmetic, and interpolation in point lists and tables.
#include "base/ingo.h"
#include "platform/exitcode.h"
#include "platform/hookregistry.h"

#include <unistd.h>

#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "base/isort.h"
#include "platform/laufkonfig.h"
#include "platform/modulereset.h"

const char* const kSpeicherFehlerText = "Speicher nicht aussreichend!";

namespace {

struct IngoState {
    SpeicherFehlerMelder melder = nullptr;
    BasisMeldungFn meldung = nullptr;
    int querschnittsprogramm = -1;  // -1 not yet decided
};

IngoState& state() {
    static IngoState s;
    return s;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Memory wrappers.

void* MemMalloc(const char*, int, const char*, std::size_t size) { return std::malloc(size); }

void* MemCalloc(const char*, int, const char*, std::size_t count, std::size_t size) { return std::calloc(count, size); }

void* MemRealloc(const char*, int, const char*, void* block, std::size_t size) {
    if (size == 0) {
        std::free(block);
        return nullptr;
    }
    return std::realloc(block, size);
}

char* MemStrdup(const char*, int, const char*, const char* text) {
    if (!text) return nullptr;
    std::size_t n = std::strlen(text) + 1;
    char* copy = static_cast<char*>(std::malloc(n));
    if (copy) std::memcpy(copy, text, n);
    return copy;
}

void MemFree(const char*, int, const char*, const void* block) { std::free(const_cast<void*>(block)); }

int MemCheck(const char*, int, const char*) { return 1; }
void MemReport(const char*, int, const char*) {}
void MemDebugInit(int, int, int, int) {}
int MemSetDumpFile(std::FILE*) { return 0; }
void MemDebugHookA() {}
void MemDebugHookB() {}
int MemDebugQueryA() { return 0; }
int MemDebugQueryB() { return 0; }

// ---------------------------------------------------------------------------------------------
// Allocation checks.

void SetSpeicherFehlerMelder(SpeicherFehlerMelder melder) { state().melder = melder; }
TALP_HOOK(Base, "SetSpeicherFehlerMelder", [] { return state().melder != nullptr; })
SpeicherFehlerMelder GetSpeicherFehlerMelder() { return state().melder; }

void SetBasisMeldung(BasisMeldungFn fn) { state().meldung = fn; }
TALP_HOOK(Base, "SetBasisMeldung", [] { return state().meldung != nullptr; })

void BasisMeldung(int mode, const char* text) {
    if (!text) return;
    if (BasisMeldungFn fn = state().meldung) {
        fn(mode, text);
    } else {
        std::fprintf(stderr, "%s\n", text);
    }
}

void FatalerAbbruch(const char* text) {
    if (!text) text = "";
    if (SpeicherFehlerMelder melder = state().melder) {
        melder(text);
    } else {
        std::fprintf(stderr, "%s\n", text);
        std::fflush(stderr);
    }
    talp::prozessBeenden(talp::Exitcode::Fatal);
}

void SpeicherFehlerAbbruch() { FatalerAbbruch(kSpeicherFehlerText); }

void InstallSpeicherFehlerHandler() {
    std::set_new_handler([] { SpeicherFehlerAbbruch(); });
}

void* AllocCheck_(void* p) {
    if (!p) SpeicherFehlerAbbruch();
    return p;
}

void* ReallocCheck_(void* block, std::size_t size) {
    void* p = MemRealloc(MEMSITE, block, size);
    if (!p && size != 0) SpeicherFehlerAbbruch();
    return p;
}

double** ReallocDouble2D(void* block, int rows, int cols) {
    if (rows <= 0 || cols <= 0) return nullptr;
    std::size_t r = static_cast<std::size_t>(rows);
    std::size_t c = static_cast<std::size_t>(cols);
    if (c > (SIZE_MAX / sizeof(double) - r) / r) SpeicherFehlerAbbruch();
    std::size_t size = r * sizeof(double*) + r * c * sizeof(double);
    void* p = ReallocCheck_(block, size);
    double** rowPtr = static_cast<double**>(p);
    double* data = reinterpret_cast<double*>(static_cast<char*>(p) + r * sizeof(double*));
    for (std::size_t i = 0; i < r; ++i) rowPtr[i] = data + i * c;
    return rowPtr;
}

double* ArrayReallocCopy(int count, double** array, const double* source) {
    if (count <= 0) {
        MemFree(MEMSITE, *array);
        *array = nullptr;
        return nullptr;
    }
    std::size_t n = static_cast<std::size_t>(count);
    double* p = static_cast<double*>(ReallocCheck_(*array, n * sizeof(double)));
    if (source && source != p) std::memmove(p, source, n * sizeof(double));
    *array = p;
    return p;
}

void* FREEN_(void** pp) {
    if (*pp) MemFree(MEMSITE, *pp);
    *pp = nullptr;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Rounding and small arithmetic.

namespace {

const long double kZehnerPotenz[14] = {1e0L, 1e1L, 1e2L, 1e3L,  1e4L,  1e5L,  1e6L,
                                       1e7L, 1e8L, 1e9L, 1e10L, 1e11L, 1e12L, 1e13L};

}  // namespace

double RundeDezimal(double x, int n) {
    if (n < 0) {
        long double p = std::pow(10.0L, static_cast<long double>(-n));
        return static_cast<double>(std::floor(static_cast<long double>(x) / p + 0.5L) * p);
    }
    if (n <= 13) {
        long double p = kZehnerPotenz[n];
        long double v = static_cast<long double>(x) * p + 0.5L;
        return static_cast<double>(std::floor(v) / p);
    }
    if (!std::isfinite(x)) return x;
    double shifted = x + std::pow(10.0, -(n + 6));
    char format[32];
    std::snprintf(format, sizeof format, "%%.%dlf", n);
    int len = std::snprintf(nullptr, 0, format, shifted);
    if (len < 0) return x;
    std::string text(static_cast<std::size_t>(len) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, shifted);
    return std::strtod(text.c_str(), nullptr);
}

int AnzahlZiffern(int k) {
    if (k <= 0) return 1;
    double y = k;
    int count = 0;
    while (std::floor((y - 1.0) * 1e8 + 0.5) * 1e-8 >= 0.0) {
        y *= 0.1;
        ++count;
    }
    return count < 1 ? 1 : count;
}

double PowSicher(double base, double e) {
    if (base <= 0.0) return 0.0;
    if (e == 2.0) return base * base;
    return std::pow(base, e);
}

double Quadrat(double x) { return x * x; }

int Vorzeichen(double x) {
    if (x > 0.0) return 1;
    if (x == 0.0) return 0;
    return -1;
}

double RundeAufSchritt(double a, double s) {
    double t = s > 1e-12 ? 1.0 / s : 1.0;
    double k = std::trunc(std::fabs(a) * t + 5.0 / 9.0);
    double r = k / t;
    return a < 0.0 ? -r : r;
}

double RundeEinsNull(double x) {
    if (std::fabs(x) < 0.001) return 0.0;
    if (std::fabs(x - 1.0) < 0.001) return 1.0;
    if (std::fabs(x + 1.0) < 0.001) return -1.0;
    return x;
}

double StufenFaktor(double a, double b, double c, double d, int free) {
    static const int kReihe[] = {1, 2, 3, 4, 5, 10, 15, 20, 25, 30, 40, 50, 75, 100, 125, 150, 175, 200};
    double p = c > 0.999 ? 100.0 * a / c : 0.0;
    double q = d > 0.999 ? 100.0 * b / d : 0.0;
    double k = std::trunc((p > q ? p : q) + 0.999);
    double step = k;
    if (free == 0 && k <= 200.0) {
        for (int s : kReihe) {
            if (s >= k) {
                step = s;
                break;
            }
        }
    }
    // A scale needs a step of at least 1 (k of 0 or less would divide by zero or turn the sign).
    if (!(step >= 1.0)) step = 1.0;
    return 100.0 / step;
}

double SimpsonIntegral(double a, double b, int count, const double* values) {
    if (a == b || count < 1 || !values) return 0.0;
    double w = b - a;
    if (count == 1) return w * values[0];
    if (count == 2) return w * (values[0] + values[1]) / 2.0;
    int intervals = count - 1;
    double h = w / intervals;
    // Simpson over an even number of intervals; an odd count of intervals ends with a 3/8 panel.
    int simpson = intervals % 2 == 0 ? intervals : intervals - 3;
    double sum = 0.0;
    if (simpson > 0) {
        double s = values[0] + values[simpson];
        for (int i = 1; i < simpson; ++i) s += (i % 2 == 1 ? 4.0 : 2.0) * values[i];
        sum += h / 3.0 * s;
    }
    if (simpson != intervals) {
        const double* v = values + simpson;
        sum += 3.0 * h / 8.0 * (v[0] + 3.0 * v[1] + 3.0 * v[2] + v[3]);
    }
    return sum;
}

int OptFprintf(std::FILE* stream, const char* format, ...) {
    if (!stream || !format) return 0;
    va_list args;
    va_start(args, format);
    int r = std::vfprintf(stream, format, args);
    va_end(args);
    return r;
}

// ---------------------------------------------------------------------------------------------
// Interpolation.

namespace {

constexpr double kTolLin = 1e-4;
constexpr double kTolTab = 1e-5;
constexpr double kUnendlich = 1e100;

double mitVorzeichen(double x) { return x >= 0.0 ? kUnendlich : -kUnendlich; }

// The value on one line and whether x lies within its range.  0 when the line has no length and
// different end values while x does not lie on it.
int linWert(double x1, double y1, double x2, double y2, double x, double* y) {
    double dx = x2 - x1;
    double v;
    if (std::fabs(dx) >= kTolLin) {
        v = y1 + (y2 - y1) * (x - x1) / dx;
    } else if (std::fabs(x - x1) < kTolLin) {
        v = (y1 + y2) / 2.0;
    } else if (std::fabs(y2 - y1) >= kTolLin) {
        *y = 0.0;
        return 0;
    } else {
        // A flat line of no length: its value, whatever x.  Adding the distance x - x1 to it would
        // mix a length into an ordinate and give a value no table holds.
        v = y1;
    }
    *y = v;
    return (x - x1) * (x2 - x) >= -kTolLin * std::fabs(v) ? 1 : 0;
}

}  // namespace

int LinInterpol(double x1, double y1, double x2, double y2, double x, double* y) {
    double v = 0.0;
    int r = linWert(x1, y1, x2, y2, x, &v);
    if (y) *y = v;
    return r;
}

int LinInterpolKurvenschar(double p1, double a1, double b1, double c1, double d1, double p2, double a2, double b2,
                           double c2, double d2, double p, double* v, double* u, int direction) {
    if (!v || !u) return 0;
    double va = 0.0, vb = 0.0;
    int in1, in2;
    if (direction == 1) {
        in1 = linWert(a1, c1, b1, d1, *u, &va);
        in2 = linWert(a2, c2, b2, d2, *u, &vb);
    } else {
        in1 = linWert(c1, a1, d1, b1, *v, &va);
        in2 = linWert(c2, a2, d2, b2, *v, &vb);
    }
    if (!in1 || !in2) return 0;
    double dp = p2 - p1;
    double value;
    if (std::fabs(dp) >= kTolLin) {
        value = va + (p - p1) / dp * (vb - va);
    } else if (std::fabs(p - p1) < kTolLin) {
        value = (va + vb) / 2.0;
    } else if (std::fabs(vb - va) >= kTolLin) {
        if (direction == 1)
            *v = 0.0;
        else
            *u = 0.0;
        return 0;
    } else {
        value = va;  // two lines of the same parameter and the same value (no p - p1 added, as above)
    }
    if (direction == 1)
        *v = value;
    else
        *u = value;
    return (p - p1) * (p2 - p) >= -kTolLin * std::fabs(value) ? 1 : 0;
}

double FktInterpol(int n, const double* x, const double* y, double x0) {
    if (n < 2) return n >= 1 ? y[0] : 0.0;
    std::vector<int> idx(static_cast<std::size_t>(n));
    QsortIndexD(x, idx.data(), n);
    for (int i = 0; i + 1 < n; ++i) {
        if (RundeDezimal(std::fabs(x[idx[i + 1]] - x[idx[i]]), 4) == 0.0 && idx[i] > idx[i + 1])
            std::swap(idx[i], idx[i + 1]);
    }
    int k = n - 2;  // the last pair, unless an earlier one holds x0
    if (x0 <= x[idx[0]]) {
        k = 0;
    } else {
        for (int i = 0; i + 1 < n; ++i) {
            if (x[idx[i]] <= x0 && x0 <= x[idx[i + 1]]) {
                k = i;
                break;
            }
        }
    }
    double xa = x[idx[k]], ya = y[idx[k]];
    double xb = x[idx[k + 1]], yb = y[idx[k + 1]];
    if (xa != xb) return ya + (x0 - xa) * (yb - ya) / (xb - xa);
    if (ya == yb) return ya;
    return mitVorzeichen(x0);
}

double TabInterpolSpalten(const double* table, int n, int m, double x, int keyColumn, int valueColumn,
                          int extrapolate) {
    if (!table || n <= 0) return 0.0;
    auto key = [&](int row) { return table[static_cast<std::size_t>(row) * m + keyColumn]; };
    auto val = [&](int row) { return table[static_cast<std::size_t>(row) * m + valueColumn]; };
    if (n == 1) return val(0);
    bool descending = key(0) >= key(n - 1);
    int c = 1;
    if (descending) {
        while (c < n - 1 && x < key(c)) ++c;
    } else {
        while (c < n - 1 && x > key(c)) ++c;
    }
    int ra = c - 1, rb = c;
    if (!extrapolate) {
        if (descending) {
            if (x < key(n - 1) - kTolTab) return val(n - 1);
            if (x > key(0) + kTolTab) ra = rb = 0;
        } else {
            if (x > key(n - 1) + kTolTab)
                ra = rb = n - 1;
            else if (x < key(0) - kTolTab)
                ra = rb = 0;
        }
    }
    double va = val(ra), vb = val(rb);
    if (std::fabs(va - vb) < kTolTab) return va;
    double ka = key(ra), kb = key(rb);
    if (ka != kb) return va + (x - ka) * (vb - va) / (kb - ka);
    return mitVorzeichen(x);
}

double TabInterpolSpalte(const double* rows, int n, int m, double x, int valueColumn, int extrapolate) {
    return TabInterpolSpalten(rows, n, m, x, 0, valueColumn, extrapolate);
}

double TabInterpol2D(const double* table, int r, int m, double rowKey, double f, int extrapolate) {
    if (!table || r <= 0 || m <= 0) return 0.0;
    const int width = m + 1;
    const double* rows = table + width;
    auto K = [&](int j) { return table[1 + j]; };
    auto spalte = [&](int j, int extra) { return TabInterpolSpalte(rows, r, width, rowKey, j + 1, extra); };
    if (m == 1) return spalte(0, extrapolate);
    bool descending = K(0) > K(1);
    auto aufK0Seite = [&](int j) { return descending ? f >= K(j) : f <= K(j); };
    int h = 0, g = 1;
    if (!(aufK0Seite(1) || m <= 2)) {
        h = m - 2;
        for (int j = 1; j <= m - 2; ++j) {
            if (aufK0Seite(j + 1)) {
                h = j;
                break;
            }
        }
        g = h + 1;
    }
    if (!extrapolate) {
        bool vorK0 = descending ? f > K(0) + kTolTab : f < K(0) - kTolTab;
        bool hinterKm = descending ? f < K(m - 1) - kTolTab : f > K(m - 1) + kTolTab;
        if (vorK0) {
            h = g = 0;
        } else if (hinterKm) {
            return spalte(m - 1, 0);
        }
    }
    double ra = spalte(h, extrapolate);
    double rb = spalte(g, extrapolate);
    if (std::fabs(ra - rb) < kTolTab) return ra;
    double kh = K(h), kg = K(g);
    if (kh != kg) return ra + (f - kh) * (rb - ra) / (kg - kh);
    return mitVorzeichen(f);
}

int IstQuerschnittsprogrammVorhanden() {
    IngoState& s = state();
    if (s.querschnittsprogramm < 0) {
        const std::optional<std::string> exec = talp::laufKonfiguration().exec;
        if (!exec) {
            s.querschnittsprogramm = 0;
        } else {
            std::string path = *exec + "/7Q-MIRL/M.exe";
            s.querschnittsprogramm = ::access(path.c_str(), F_OK) == 0 ? 1 : 0;
        }
    }
    return s.querschnittsprogramm;
}

void ResetIngoState() { state().querschnittsprogramm = -1; }

// The hooks set at start-up (memory and message reporters) stay.
TALP_MODULE_RESET(Base, "base/ingo", ResetIngoState)
