// The EC3 parameter set of a national annex (EN 1993-1-1 and 1-8): recommended and national values,
// comparison and copy, and its text form.
#include "nad/inadec3.h"

#include <cmath>

#include "nad/inadfile.h"
#include "nad/nadtext.h"

namespace {

// Fills, writes, reads, compares and copies the two EC3 parts, with NAD_EC3 adding the mode and
// passing the work on to the part functions. A part's Version tells how many values its text form
// holds; the readers first load the recommended values, so that whatever an older block lacks
// keeps them. The comparisons then treat such an older part as equal, and the copies leave the
// target's Version alone. Factors count as different only when they are more than 0.0001 apart:
// 1.1 and 1.10005 match, 1.1 and 1.1002 do not.
bool verschieden(double a, double b) { return std::fabs(a - b) > 0.0001; }

}  // namespace

void Init_NAD_EC3_1(NAD_EC3_1* p) {
    if (!p) return;
    *p = NAD_EC3_1{2, 1.0, 1.0, 1.25, 1.0, 1.0, 1.25, 0};
}

// Differs from the recommended set in three values: gamma_M1 is 1.1 instead of 1.0, gamma_M2_A
// 1.15 instead of 1.25, and f_LT is on.
void Init_NAD_EC3_1_NA(NAD_EC3_1* p) {
    if (!p) return;
    *p = NAD_EC3_1{2, 1.0, 1.1, 1.25, 1.0, 1.0, 1.15, 1};
}

void Init_NAD_EC3_8(NAD_EC3_8* p) {
    if (!p) return;
    *p = NAD_EC3_8{1, 1.25, 1.0, 1.0, 1.0, 1.1, 1.1};
}

// The national values of this part equal the recommended ones, so a change to Init_NAD_EC3_8
// changes both.
void Init_NAD_EC3_8_NA(NAD_EC3_8* p) { Init_NAD_EC3_8(p); }

void Init_NAD_EC3(NAD_EC3* s) {
    if (!s) return;
    s->Modus = 0;
    Init_NAD_EC3_1(&s->EC3_1);
    Init_NAD_EC3_8(&s->EC3_8);
}

void Init_NAD_EC3_NA(NAD_EC3* s) {
    if (!s) return;
    s->Modus = 1;
    Init_NAD_EC3_1_NA(&s->EC3_1);
    Init_NAD_EC3_8_NA(&s->EC3_8);
}

// Changes the mode alone; the factors stay as they are until one of the Init functions reloads
// them.
void SetModus_NAD_EC3(NAD_EC3* s, int mode) {
    if (s) s->Modus = mode;
}

// Writes the two part blocks without Modus, so the output by itself suits a read with a non-zero
// blockMode.
void Schreib_NAD_EC3(std::FILE* f, const NAD_EC3* s) {
    if (!f || !s) return;
    const NAD_EC3_1& a = s->EC3_1;
    const NAD_EC3_8& b = s->EC3_8;
    std::fprintf(f, " EC3-1 Parameter\n");
    // The version is the literal 2, not a.Version, because the row holds all six factors and f_LT
    // even when the set came from an older block.
    std::fprintf(f, " %d %lf %lf %lf %lf %lf %lf %d\n", 2, a.gamma_M0, a.gamma_M1, a.gamma_M2, a.gamma_M0_A,
                 a.gamma_M1_A, a.gamma_M2_A, a.f_LT);
    std::fprintf(f, " EC3-8 Parameter\n");
    std::fprintf(f, " %d %lf %lf %lf %lf %lf %lf\n", 1, b.gamma_M3, b.gamma_M4, b.gamma_M5, b.gamma_M6_ser, b.gamma_M7,
                 b.gamma_M3_ser);
}

int Lies_NAD_EC3_1(std::FILE* f, NAD_EC3_1* p) {
    if (!f || !p) return 1;
    Init_NAD_EC3_1(p);
    p->Version = 0;
    if (!nadtext::Ganzzahl(f, p->Version)) return 1;
    if (!nadtext::Zahl(f, p->gamma_M0) || !nadtext::Zahl(f, p->gamma_M1) || !nadtext::Zahl(f, p->gamma_M2)) return 1;
    // Version 0 ends after three factors, version 1 adds the accidental ones and version 2 adds
    // f_LT. A version 1 block therefore keeps f_LT at 0.
    if (p->Version > 0 &&
        (!nadtext::Zahl(f, p->gamma_M0_A) || !nadtext::Zahl(f, p->gamma_M1_A) || !nadtext::Zahl(f, p->gamma_M2_A)))
        return 1;
    if (p->Version > 1 && !nadtext::Ganzzahl(f, p->f_LT)) return 1;
    return 0;
}

int Lies_NAD_EC3_8(std::FILE* f, NAD_EC3_8* p) {
    if (!f || !p) return 1;
    Init_NAD_EC3_8(p);
    p->Version = 0;
    // The version goes into a local first and reaches the part only after all six factors were
    // read. A block that breaks off leaves Version 0, which Vergleich_NAD_EC3_8 skips.
    int v = 0;
    if (!nadtext::Ganzzahl(f, v)) return 1;
    // This order must match the row in Schreib_NAD_EC3, where gamma_M3_ser comes last.
    for (double* x : {&p->gamma_M3, &p->gamma_M4, &p->gamma_M5, &p->gamma_M6_ser, &p->gamma_M7, &p->gamma_M3_ser})
        if (!nadtext::Zahl(f, *x)) return 1;
    p->Version = v;
    return 0;
}

int Lies_NAD_EC3(std::FILE* f, NAD_EC3* s, int blockMode) {
    if (!f || !s) return blockMode;
    s->Modus = 0;
    Init_NAD_EC3_1(&s->EC3_1);
    Init_NAD_EC3_8(&s->EC3_8);
    // Until a part is read it counts as old, so after a missing heading it holds recommended
    // values that the comparison ignores.
    s->EC3_1.Version = 0;
    s->EC3_8.Version = 0;
    if (!blockMode) {
        if (SucheSchluesselwortVersion(f, " EC3 Parameter", "#NAD", nullptr) != 1) return 1;
        if (!nadtext::Ganzzahl(f, s->Modus)) return 1;
    }
    if (SucheSchluesselwortVersion(f, " EC3-1 Parameter", "#NAD", nullptr) != 1) return 1;
    if (Lies_NAD_EC3_1(f, &s->EC3_1) != 0) return 1;
    if (SucheSchluesselwortVersion(f, " EC3-8 Parameter", "#NAD", nullptr) != 1) return 1;
    return Lies_NAD_EC3_8(f, &s->EC3_8);
}

// Every stored factor and switch takes part in the comparison, with one tolerance for all
// factors: a change of an accidental factor or of f_LT is a change of the set.
int Vergleich_NAD_EC3_1(const NAD_EC3_1* a, const NAD_EC3_1* b) {
    if (!a || !b) return 1;
    if (a->Version <= 1 || b->Version <= 1) return 0;
    return verschieden(a->gamma_M0, b->gamma_M0) || verschieden(a->gamma_M1, b->gamma_M1) ||
                   verschieden(a->gamma_M2, b->gamma_M2) || verschieden(a->gamma_M0_A, b->gamma_M0_A) ||
                   verschieden(a->gamma_M1_A, b->gamma_M1_A) || verschieden(a->gamma_M2_A, b->gamma_M2_A) ||
                   a->f_LT != b->f_LT
               ? 1
               : 0;
}

int Vergleich_NAD_EC3_8(const NAD_EC3_8* a, const NAD_EC3_8* b) {
    if (!a || !b) return 1;
    if (a->Version <= 0 || b->Version <= 0) return 0;
    return verschieden(a->gamma_M3, b->gamma_M3) || verschieden(a->gamma_M4, b->gamma_M4) ||
                   verschieden(a->gamma_M5, b->gamma_M5) || verschieden(a->gamma_M6_ser, b->gamma_M6_ser) ||
                   verschieden(a->gamma_M7, b->gamma_M7) || verschieden(a->gamma_M3_ser, b->gamma_M3_ser)
               ? 1
               : 0;
}

int Vergleich_NAD_EC3(const NAD_EC3* a, const NAD_EC3* b) {
    if (!a || !b) return 1;
    // The mode is checked before the parts, so sets with different modes differ even when their
    // parts are too old to compare.
    if (a->Modus != b->Modus) return 1;
    return Vergleich_NAD_EC3_1(&a->EC3_1, &b->EC3_1) || Vergleich_NAD_EC3_8(&a->EC3_8, &b->EC3_8) ? 1 : 0;
}

// A copy carries every factor and switch; only the format versions stay the target's.
void Copy_NAD_EC3_1(NAD_EC3_1* dst, const NAD_EC3_1* src) {
    if (!dst || !src) return;
    // The target's Version is read here, so the target must be initialised before the copy.
    const int version = dst->Version;
    *dst = *src;
    dst->Version = version;
}

void Copy_NAD_EC3_8(NAD_EC3_8* dst, const NAD_EC3_8* src) {
    if (!dst || !src) return;
    const int version = dst->Version;
    *dst = *src;
    dst->Version = version;
}

void Copy_NAD_EC3(NAD_EC3* dst, const NAD_EC3* src) {
    if (!dst || !src) return;
    dst->Modus = src->Modus;
    Copy_NAD_EC3_1(&dst->EC3_1, &src->EC3_1);
    Copy_NAD_EC3_8(&dst->EC3_8, &src->EC3_8);
}
