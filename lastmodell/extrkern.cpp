// The superposition kernels: linear sums of plain result blocks and envelopes of extreme-value blocks,
// with factors, masks and the origin of every extreme; and the row accessors of the blocks.
#include "lastmodell/extrkern.h"

#include <cstring>

namespace {

// Combines result vectors into sums or envelopes. An extreme-value row has a min and a max part,
// each holding n sub-rows of n values; sub-row j keeps the whole vector that made component j
// extreme, so its other components belong to the same combination. The public kernels choose an
// operation, factors, masks and an origin functor. ExtrZeilen walks the rows, LinKand or ExtrKand
// picks the candidates, and Teilzeile writes them and reports each write to the functor. Alt
// compares with what the destination already holds, so an unmasked Alt needs an Init before it.
enum class Op { Init, Add, Alt };

// One candidate vector: factor times a source vector, with the number of the factor used (1 or
// 2) and, for an extreme-value source, the side of the source sub-row (1 max, 0 min).
struct Kand {
    double f = 1.0;
    // Points at the start of a whole source vector, not at the deciding component, and stays owned
    // by the source block.
    const double* v = nullptr;
    // RecordHerkunft uses this number to choose between its two records, so it must match the
    // factor stored in f.
    int nr = 1;
    int quelleSeite = 1;
};

// Factor 1 takes a plain block copy, and memmove also allows source and destination to overlap.
// Other factors are multiplied out value by value.
void Schreib(double* z, const Kand& k, int n) {
    if (k.f == 1.0) {
        std::memmove(z, k.v, sizeof(double) * static_cast<std::size_t>(n));
        return;
    }
    for (int m = 0; m < n; ++m) z[m] = k.f * k.v[m];
}

// Adds on top of the present content, so the destination must hold valid numbers beforehand.
void Addier(double* z, const Kand& k, int n) {
    for (int m = 0; m < n; ++m) z[m] += k.f * k.v[m];
}

// Candidates from a plain vector: the larger product goes to the max, a tie leaves factor 1 there.
void LinKand(const double* x, int j, double f1, double f2, Kand* kMax, Kand* kMin) {
    // Only component j decides, yet the candidate is the whole vector. With x[j] = -10 and factors
    // 1.35 and 1.0 the products are -13.5 and -10, so max takes factor 2 and min takes factor 1.
    const double p1 = f1 * x[j];
    const double p2 = f2 * x[j];
    if (p2 > p1) {
        *kMax = {f2, x, 2, 1};
        *kMin = {f1, x, 1, 0};
    } else {
        *kMax = {f1, x, 1, 1};
        *kMin = {f2, x, 2, 0};
    }
}

// Candidates from an extreme-value source; nrMax/nrMin tell which factor was taken.
void Waehle(Extr_Select_Factors_Data* d, int* nrMax, int* nrMin) {
    const int j = d->j;
    const double b = d->srcMax[j];
    const double c = d->srcMin[j];
    // Largest product the source range allows for one factor. A negative factor reverses the
    // order: with max 5, min -2 and factor -1 the largest product is 2 and comes from the min row.
    auto groesser = [&](double f, const double** zeile) {
        if (f >= 0) {
            *zeile = d->srcMax;
            return f * b;
        }
        *zeile = d->srcMin;
        return f * c;
    };
    // Mirror image of groesser: in the same example the smallest product is -5 and comes from the
    // max row.
    auto kleiner = [&](double f, const double** zeile) {
        if (f >= 0) {
            *zeile = d->srcMin;
            return f * c;
        }
        *zeile = d->srcMax;
        return f * b;
    };
    const double *g1 = nullptr, *g2 = nullptr, *k1 = nullptr, *k2 = nullptr;
    const double G1 = groesser(d->factor1, &g1);
    const double G2 = groesser(d->factor2, &g2);
    const double K1 = kleiner(d->factor1, &k1);
    const double K2 = kleiner(d->factor2, &k2);
    // The strict comparison leaves factor 1 on the max side when both products are equal, the same
    // tie rule as in LinKand.
    if (G2 > G1) {
        d->maxFactor = d->factor2;
        d->maxRow = g2;
        *nrMax = 2;
    } else {
        d->maxFactor = d->factor1;
        d->maxRow = g1;
        *nrMax = 1;
    }
    // A tie goes to factor 2 here, so equal factors are reported as number 1 for max and number 2
    // for min. With max 10, min 4 and factors 1.35 and 1.0 the products are 5.4 and 4, so min
    // takes factor 2.
    if (K1 < K2) {
        d->minFactor = d->factor1;
        d->minRow = k1;
        *nrMin = 1;
    } else {
        d->minFactor = d->factor2;
        d->minRow = k2;
        *nrMin = 2;
    }
}

// P and Q are the max and min sub-row j of the source. The chosen side is recovered by comparing
// the returned row pointer with P, and ItemHerkunft later needs it to find the matching source
// item.
void ExtrKand(const double* P, const double* Q, int j, double f1, double f2, Kand* kMax, Kand* kMin) {
    Extr_Select_Factors_Data d;
    d.factor1 = f1;
    d.factor2 = f2;
    d.srcMax = P;
    d.srcMin = Q;
    d.j = j;
    int nrMax = 1, nrMin = 2;
    Waehle(&d, &nrMax, &nrMin);
    *kMax = {d.maxFactor, d.maxRow, nrMax, d.maxRow == P ? 1 : 0};
    *kMin = {d.minFactor, d.minRow, nrMin, d.minRow == P ? 1 : 0};
}

// Origin functor for kernels that keep no origins; its empty call lets them share the templates
// with the kernels that do.
struct OhneHerkunft {
    void operator()(int, int, int, const Kand&, Op) const {}
};

// Writes the max and the min sub-row j of one destination row.
template <class H>
void Teilzeile(Op op, double* minZ, double* maxZ, int n, int i, int j, const Kand& kMax, const Kand& kMin, H& h) {
    // Sub-rows lie n values apart: for n = 3 and j = 1 the vector covers offsets 3 to 5, and its
    // own extreme is zMax[1], at offset 4.
    double* zMax = maxZ + static_cast<std::size_t>(n) * j;
    double* zMin = minZ + static_cast<std::size_t>(n) * j;
    switch (op) {
    case Op::Init:
        // Init overwrites both sides without reading them, so old content of the destination row
        // does not matter.
        Schreib(zMax, kMax, n);
        h(i, j, 1, kMax, op);
        Schreib(zMin, kMin, n);
        h(i, j, 0, kMin, op);
        break;
    case Op::Add:
        // The whole candidate vector is added, not just component j; otherwise the accompanying
        // values would no longer belong to the same combination as the extreme.
        Addier(zMax, kMax, n);
        h(i, j, 1, kMax, op);
        Addier(zMin, kMin, n);
        h(i, j, 0, kMin, op);
        break;
    case Op::Alt:
        // Only component j is compared, but the full sub-row is replaced together with its origin.
        // The strict test keeps the earlier vector and its origin on a tie.
        if (kMax.f * kMax.v[j] > zMax[j]) {
            Schreib(zMax, kMax, n);
            h(i, j, 1, kMax, op);
        }
        // The min side is decided independently of the max side, so one candidate may replace
        // both, one or neither.
        if (kMin.f * kMin.v[j] < zMin[j]) {
            Schreib(zMin, kMin, n);
            h(i, j, 0, kMin, op);
        }
        break;
    }
}

// Checks only the block and the start column. The target row is tested per row in ExtrZeilen, and
// the caller must provide room for n times n values from dstCol on in each part.
bool ZielGueltig(const Extr_Result_Block* dst, int dstCol) {
    return dst && dst->values && dst->rows > 0 && dstCol >= 0;
}

// Address of column col inside the min or max part of row r, depending on the offset passed. The
// row index is widened before the multiplication so that large blocks do not overflow int.
double* ExtrTeil(const Extr_Result_Block* b, int r, int offset, int col) {
    return b->values + static_cast<std::ptrdiff_t>(r) * b->stride + offset + col;
}

// Masked kernels: a null source mask flags no row.  Without a mask every row is processed.
struct Masken {
    // Kept apart from the quelle pointer, since a null mask in a masked kernel means no row,
    // whereas an unmasked kernel means every row.
    bool maskiert = false;
    const int* quelle = nullptr;
    int* ziel = nullptr;
};

// The walk over the rows of a source (plain or extreme-value) onto an extreme-value destination
// from dstRow on, the same for both kernels: rows a mask leaves out and rows beyond the
// destination are passed over, a masked Alt starts by Init a row the destination mask has not
// flagged yet, and the destination mask takes up the rows of the source mask.  zeile(i, op, minZ,
// maxZ) writes source row i with the row's operation into the min and max parts of its
// destination row.
template <class Q, class Z>
void ExtrZeilen(Op op, const Q* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow, int dstCol, Masken m,
                Z zeile) {
    // Missing blocks, empty sources and negative columns make the whole call do nothing, without
    // any message.
    if (!src || !src->values || src->rows <= 0 || n <= 0 || srcCol < 0 || !ZielGueltig(dst, dstCol)) return;
    if (m.maskiert && !m.quelle) return;
    for (int i = 0; i < src->rows; ++i) {
        // A row left out here keeps both its destination values and its destination flag, even
        // under Init.
        if (m.maskiert && m.quelle[i] == 0) continue;
        // Source row i lands on row dstRow + i. With dstRow = -1 source row 0 is dropped and
        // source row 1 goes to row 0.
        const int r = dstRow + i;
        if (r < 0 || r >= dst->rows) continue;
        Op zeilenOp = op;
        // An unflagged destination row holds no envelope yet, and comparing with it could let
        // leftover values win. Without a destination mask this switch is not available and Alt
        // compares straight away.
        if (m.maskiert && op == Op::Alt && m.ziel && m.ziel[i] == 0) zeilenOp = Op::Init;
        zeile(i, zeilenOp, ExtrTeil(dst, r, dst->minOffset, dstCol), ExtrTeil(dst, r, dst->maxOffset, dstCol));
        // Both masks are indexed by source row i, not by destination row r. Init replaces the flag
        // and Alt joins the bits: a target of 1 and a source of 2 give 3. The update must follow
        // the write, because the choice of operation reads the old flag.
        if (m.maskiert && m.ziel) m.ziel[i] = (op == Op::Init) ? m.quelle[i] : (m.ziel[i] | m.quelle[i]);
    }
}

// Envelope from plain vectors. For n = 2, x = (10, -4) and factors 1.35 and 1.0, Init writes
// (13.5, -5.4) to max sub-row 0 and (10, -4) to min sub-row 0; for sub-row 1 the two vectors
// change sides.
template <class H>
void LinExtr(Op op, const Lin_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
             int dstCol, double f1, double f2, Masken m, H h) {
    // Gives the same sums as the general path, since the other side would only add zero times the
    // vector, but it also keeps the origin of factor 2 out of that side.
    const bool kurz = op == Op::Add && f2 == 0.0;
    ExtrZeilen(op, src, srcCol, n, dst, dstRow, dstCol, m, [&](int i, Op zeilenOp, double* minZ, double* maxZ) {
        const double* x = src->values + static_cast<std::ptrdiff_t>(i) * src->stride + srcCol;
        for (int j = 0; j < n; ++j) {
            if (kurz) {
                // Factor 2 is 0: the contribution goes to one side only.
                const Kand k{f1, x, 1, 1};
                // Zero counts as the max side, matching the tie rule of LinKand. With factor 1.5
                // and x = (2, -6) the vector (3, -9) goes to max sub-row 0 and to min sub-row 1.
                const int seite = f1 * x[j] >= 0 ? 1 : 0;
                Addier((seite ? maxZ : minZ) + static_cast<std::size_t>(n) * j, k, n);
                h(i, j, seite, k, op);
                continue;
            }
            Kand kMax, kMin;
            LinKand(x, j, f1, f2, &kMax, &kMin);
            Teilzeile(zeilenOp, minZ, maxZ, n, i, j, kMax, kMin, h);
        }
    });
}

// Each source sub-row j feeds only destination sub-row j. The source must therefore be laid out
// with the same n, as the sub-row spacing is taken from it on both sides.
template <class H>
void ExtrExtr(Op op, const Extr_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
              int dstCol, double f1, double f2, Masken m, H h) {
    ExtrZeilen(op, src, srcCol, n, dst, dstRow, dstCol, m, [&](int i, Op zeilenOp, double* minZ, double* maxZ) {
        const double* sMin = ExtrTeil(src, i, src->minOffset, srcCol);
        const double* sMax = ExtrTeil(src, i, src->maxOffset, srcCol);
        for (int j = 0; j < n; ++j) {
            Kand kMax, kMin;
            ExtrKand(sMax + static_cast<std::size_t>(n) * j, sMin + static_cast<std::size_t>(n) * j, j, f1, f2, &kMax,
                     &kMin);
            Teilzeile(zeilenOp, minZ, maxZ, n, i, j, kMax, kMin, h);
        }
    });
}

// Sets the masked state even when q is null, which makes ExtrZeilen process no row.
Masken Maske(const int* q, int* z) { return Masken{true, q, z}; }

// Origins from two records (plain source).
struct RecordHerkunft {
    // Records for factor 1 and factor 2; the candidate's factor number selects one, so each side
    // names the factor that produced it.
    const Extr_Origin_Record* r1;
    const Extr_Origin_Record* r2;
    Extr_Result_Info* ziel;
    int dstRow;
    int dstCol;
    void operator()(int i, int j, int seite, const Kand& k, Op op) const {
        // Items are addressed by destination row, component column and side. Where there is no
        // item, the values are still written and only the origin is dropped.
        Extr_Result_Item* it = Get_Extr_Result_Item(ziel, dstRow + i, dstCol + j, seite);
        if (!it) return;
        const Extr_Origin_Record* r = k.nr == 1 ? r1 : r2;
        // A sum gathers origins, so a null record adds nothing. Init and Alt replace the vector
        // and therefore replace its origin too.
        if (op == Op::Add) {
            if (r) Add_Extr_Result_Item(r, it);
        } else {
            Set_Extr_Result_Item(r, it);
        }
    }
};

// Origins from the row item of a plain source.
struct ZeilenHerkunft {
    // A plain source has one origin item per row, shared by all components and both sides, hence
    // the fixed column 0 in the lookup.
    Extr_Result_Info* quelle;
    Extr_Result_Info* ziel;
    int dstRow;
    int dstCol;
    bool skaliert;
    // The operation is ignored and the item always replaced, which fits Init and Alt, the
    // operations this functor is used with.
    void operator()(int i, int j, int seite, const Kand& k, Op) const {
        Extr_Result_Item* it = Get_Extr_Result_Item(ziel, dstRow + i, dstCol + j, seite);
        if (!it) return;
        Copy_Extr_Result_Item(Get_Extr_Result_RowItem(quelle, i, 0), it, skaliert ? static_cast<float>(k.f) : 1.0f);
    }
};

// Origins from the items of an extreme-value source.
struct ItemHerkunft {
    Extr_Result_Info* quelle;
    Extr_Result_Info* ziel;
    int srcCol;
    int dstRow;
    int dstCol;
    // False for the masked kernels, whose factors are fixed at 1; otherwise the chosen factor is
    // handed on with the origin.
    bool skaliert;
    void operator()(int i, int j, int seite, const Kand& k, Op op) const {
        Extr_Result_Item* it = Get_Extr_Result_Item(ziel, dstRow + i, dstCol + j, seite);
        if (!it) return;
        // Uses the side the vector was read from, not the side written: under a negative factor
        // the new max takes its origin from the source's min item.
        const Extr_Result_Item* q = Get_Extr_Result_Item(quelle, i, srcCol + j, k.quelleSeite);
        const float f = skaliert ? static_cast<float>(k.f) : 1.0f;
        // Add joins the source's origins to those already present, while Init and Alt replace them
        // along with the vector.
        if (op == Op::Add)
            Merge_Extr_Result_Item(q, it, f);
        else
            Copy_Extr_Result_Item(q, it, f);
    }
};

// Row walk for plain blocks: one vector of n values per row, with no sides. The functor receives
// the destination row and runs only for rows actually written.
template <class H>
void LinLin(bool addieren, const Lin_Result_Block* src, int srcCol, int n, const Lin_Result_Block* dst, int dstRow,
            int dstCol, double factor, H h) {
    if (!src || !src->values || src->rows <= 0 || n <= 0 || srcCol < 0) return;
    if (!dst || !dst->values || dst->rows <= 0 || dstCol < 0) return;
    for (int i = 0; i < src->rows; ++i) {
        const int r = dstRow + i;
        if (r < 0 || r >= dst->rows) continue;
        const Kand k{factor, src->values + static_cast<std::ptrdiff_t>(i) * src->stride + srcCol, 1, 1};
        double* z = dst->values + static_cast<std::ptrdiff_t>(r) * dst->stride + dstCol;
        if (addieren)
            Addier(z, k, n);
        else
            Schreib(z, k, n);
        h(r);
    }
}

}  // namespace

// Returns null for a missing block or a row out of range; otherwise a pointer into the block's own
// storage.
double* Lin_Row(const Lin_Result_Block* b, int r) {
    if (!b || !b->values || r < 0 || r >= b->rows) return nullptr;
    return b->values + static_cast<std::ptrdiff_t>(r) * b->stride;
}

// Start of the min part at column 0, with the same null result as Lin_Row for an invalid block or
// row.
double* Extr_Min_Row(const Extr_Result_Block* b, int r) {
    if (!b || !b->values || r < 0 || r >= b->rows) return nullptr;
    return ExtrTeil(b, r, b->minOffset, 0);
}

double* Extr_Max_Row(const Extr_Result_Block* b, int r) {
    if (!b || !b->values || r < 0 || r >= b->rows) return nullptr;
    return ExtrTeil(b, r, b->maxOffset, 0);
}

// Leaves the data untouched when a source row is missing. Otherwise it fills in the factor and row
// for both sides; the factor numbers are needed only inside the kernels and are dropped here.
void _Extr_Select_Factors(Extr_Select_Factors_Data* d) {
    if (!d || !d->srcMax || !d->srcMin) return;
    int a = 0, b = 0;
    Waehle(d, &a, &b);
}

// ---------------------------------------------------------------------------------------------
// Plain to plain.

void Lin_Copy_Lin(const Lin_Result_Block* src, int srcCol, int n, const Lin_Result_Block* dst, int dstRow, int dstCol,
                  double factor) {
    LinLin(false, src, srcCol, n, dst, dstRow, dstCol, factor, [](int) {});
}

void Lin_Add_Lin(const Lin_Result_Block* src, int srcCol, int n, const Lin_Result_Block* dst, int dstRow, int dstCol,
                 double factor) {
    LinLin(true, src, srcCol, n, dst, dstRow, dstCol, factor, [](int) {});
}

void Lin_Copy_Lin_Inf(const Lin_Result_Block* src, int srcCol, int n, const Lin_Result_Block* dst, int dstRow,
                      int dstCol, double factor, const Extr_Origin_Record* record, Extr_Result_Info* dstInfo) {
    // Without a record or a destination info there is no origin to write, so the plain kernel does
    // the same arithmetic alone.
    if (!record || !dstInfo) return Lin_Copy_Lin(src, srcCol, n, dst, dstRow, dstCol, factor);
    LinLin(false, src, srcCol, n, dst, dstRow, dstCol, factor,
           [&](int r) { Set_Extr_Result_Item(record, Get_Extr_Result_RowItem(dstInfo, r, 0)); });
}

void Lin_Add_Lin_Inf(const Lin_Result_Block* src, int srcCol, int n, const Lin_Result_Block* dst, int dstRow,
                     int dstCol, double factor, const Extr_Origin_Record* record, Extr_Result_Info* dstInfo) {
    if (!record || !dstInfo) return Lin_Add_Lin(src, srcCol, n, dst, dstRow, dstCol, factor);
    // The record is added to the row's origins here, whereas the copying kernel sets it, in step
    // with the values.
    LinLin(true, src, srcCol, n, dst, dstRow, dstCol, factor,
           [&](int r) { Add_Extr_Result_Item(record, Get_Extr_Result_RowItem(dstInfo, r, 0)); });
}

// ---------------------------------------------------------------------------------------------
// Plain to extreme.

void Lin_Init_Extr(const Lin_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow, int dstCol,
                   double factor1, double factor2) {
    LinExtr(Op::Init, src, srcCol, n, dst, dstRow, dstCol, factor1, factor2, Masken{}, OhneHerkunft{});
}

void Lin_Add_Extr(const Lin_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow, int dstCol,
                  double factor1, double factor2) {
    LinExtr(Op::Add, src, srcCol, n, dst, dstRow, dstCol, factor1, factor2, Masken{}, OhneHerkunft{});
}

void _Lin_Alt_Extr_Fct(const Lin_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                       int dstCol, double factor1, double factor2) {
    LinExtr(Op::Alt, src, srcCol, n, dst, dstRow, dstCol, factor1, factor2, Masken{}, OhneHerkunft{});
}

void _Lin_Alt_Extr_Copy(const Lin_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                        int dstCol) {
    // With both factors 1 the two candidates are the same vector, so it competes unscaled for both
    // sides.
    LinExtr(Op::Alt, src, srcCol, n, dst, dstRow, dstCol, 1.0, 1.0, Masken{}, OhneHerkunft{});
}

void Lin_Alt_Extr(const Lin_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow, int dstCol,
                  double factor1, double factor2) {
    // Both branches lead to the same envelope; the factors matter only when at least one differs
    // from 1.
    if (factor1 != 1.0 || factor2 != 1.0)
        _Lin_Alt_Extr_Fct(src, srcCol, n, dst, dstRow, dstCol, factor1, factor2);
    else
        _Lin_Alt_Extr_Copy(src, srcCol, n, dst, dstRow, dstCol);
}

void Lin_Init_Extr_Msk(const Lin_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                       int dstCol, const int* srcMask, int* dstMask) {
    LinExtr(Op::Init, src, srcCol, n, dst, dstRow, dstCol, 1.0, 1.0, Maske(srcMask, dstMask), OhneHerkunft{});
}

// May be called without a masked Init before it if the destination mask starts at zero: the first
// flagged source row then initialises its destination row.
void Lin_Alt_Extr_Msk(const Lin_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                      int dstCol, const int* srcMask, int* dstMask) {
    LinExtr(Op::Alt, src, srcCol, n, dst, dstRow, dstCol, 1.0, 1.0, Maske(srcMask, dstMask), OhneHerkunft{});
}

void Lin_Init_Extr_Inf(const Lin_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                       int dstCol, double factor1, double factor2, const Extr_Origin_Record* record1,
                       const Extr_Origin_Record* record2, Extr_Result_Info* dstInfo) {
    // Only the destination info is required here; a single null record is left to RecordHerkunft.
    if (!dstInfo) return Lin_Init_Extr(src, srcCol, n, dst, dstRow, dstCol, factor1, factor2);
    LinExtr(Op::Init, src, srcCol, n, dst, dstRow, dstCol, factor1, factor2, Masken{},
            RecordHerkunft{record1, record2, dstInfo, dstRow, dstCol});
}

void Lin_Add_Extr_Inf(const Lin_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                      int dstCol, double factor1, double factor2, const Extr_Origin_Record* record1,
                      const Extr_Origin_Record* record2, Extr_Result_Info* dstInfo) {
    if (!dstInfo) return Lin_Add_Extr(src, srcCol, n, dst, dstRow, dstCol, factor1, factor2);
    LinExtr(Op::Add, src, srcCol, n, dst, dstRow, dstCol, factor1, factor2, Masken{},
            RecordHerkunft{record1, record2, dstInfo, dstRow, dstCol});
}

void Lin_Alt_Extr_Inf(const Lin_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                      int dstCol, double factor1, double factor2, const Extr_Origin_Record* record1,
                      const Extr_Origin_Record* record2, Extr_Result_Info* dstInfo) {
    if (!dstInfo) return Lin_Alt_Extr(src, srcCol, n, dst, dstRow, dstCol, factor1, factor2);
    LinExtr(Op::Alt, src, srcCol, n, dst, dstRow, dstCol, factor1, factor2, Masken{},
            RecordHerkunft{record1, record2, dstInfo, dstRow, dstCol});
}

void Lin_Init_Extr_RowInf(const Lin_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                          int dstCol, double factor1, double factor2, Extr_Result_Info* srcInfo,
                          Extr_Result_Info* dstInfo) {
    // Origins are copied from the source's row items, so both infos are needed; if either is
    // missing the values are still computed.
    if (!srcInfo || !dstInfo) return Lin_Init_Extr(src, srcCol, n, dst, dstRow, dstCol, factor1, factor2);
    LinExtr(Op::Init, src, srcCol, n, dst, dstRow, dstCol, factor1, factor2, Masken{},
            ZeilenHerkunft{srcInfo, dstInfo, dstRow, dstCol, true});
}

void Lin_Alt_Extr_RowInf(const Lin_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                         int dstCol, double factor1, double factor2, Extr_Result_Info* srcInfo,
                         Extr_Result_Info* dstInfo) {
    if (!srcInfo || !dstInfo) return Lin_Alt_Extr(src, srcCol, n, dst, dstRow, dstCol, factor1, factor2);
    LinExtr(Op::Alt, src, srcCol, n, dst, dstRow, dstCol, factor1, factor2, Masken{},
            ZeilenHerkunft{srcInfo, dstInfo, dstRow, dstCol, true});
}

void Lin_Init_Extr_Msk_RowInf(const Lin_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                              int dstCol, const int* srcMask, int* dstMask, Extr_Result_Info* srcInfo,
                              Extr_Result_Info* dstInfo) {
    if (!srcInfo || !dstInfo) return Lin_Init_Extr_Msk(src, srcCol, n, dst, dstRow, dstCol, srcMask, dstMask);
    LinExtr(Op::Init, src, srcCol, n, dst, dstRow, dstCol, 1.0, 1.0, Maske(srcMask, dstMask),
            ZeilenHerkunft{srcInfo, dstInfo, dstRow, dstCol, false});
}

void Lin_Alt_Extr_Msk_RowInf(const Lin_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                             int dstCol, const int* srcMask, int* dstMask, Extr_Result_Info* srcInfo,
                             Extr_Result_Info* dstInfo) {
    if (!srcInfo || !dstInfo) return Lin_Alt_Extr_Msk(src, srcCol, n, dst, dstRow, dstCol, srcMask, dstMask);
    // A row switched from Alt to Init has both of its sides written, so its row origin is copied
    // to both sides as well.
    LinExtr(Op::Alt, src, srcCol, n, dst, dstRow, dstCol, 1.0, 1.0, Maske(srcMask, dstMask),
            ZeilenHerkunft{srcInfo, dstInfo, dstRow, dstCol, false});
}

// ---------------------------------------------------------------------------------------------
// Extreme to extreme.

void Extr_Init_Extr(const Extr_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                    int dstCol, double factor1, double factor2) {
    ExtrExtr(Op::Init, src, srcCol, n, dst, dstRow, dstCol, factor1, factor2, Masken{}, OhneHerkunft{});
}

void Extr_Add_Extr(const Extr_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                   int dstCol, double factor1, double factor2) {
    // Adds the source's extremes sub-row by sub-row: max 10, min -4 and factors 1.5 and 0 add 15
    // to the max and -6 to the min.
    ExtrExtr(Op::Add, src, srcCol, n, dst, dstRow, dstCol, factor1, factor2, Masken{}, OhneHerkunft{});
}

void Extr_Alt_Extr(const Extr_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                   int dstCol, double factor1, double factor2) {
    ExtrExtr(Op::Alt, src, srcCol, n, dst, dstRow, dstCol, factor1, factor2, Masken{}, OhneHerkunft{});
}

void Extr_Init_Extr_Msk(const Extr_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                        int dstCol, const int* srcMask, int* dstMask) {
    ExtrExtr(Op::Init, src, srcCol, n, dst, dstRow, dstCol, 1.0, 1.0, Maske(srcMask, dstMask), OhneHerkunft{});
}

void Extr_Alt_Extr_Msk(const Extr_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                       int dstCol, const int* srcMask, int* dstMask) {
    // With both factors 1 the source's max competes only with the destination's max, and min with
    // min.
    ExtrExtr(Op::Alt, src, srcCol, n, dst, dstRow, dstCol, 1.0, 1.0, Maske(srcMask, dstMask), OhneHerkunft{});
}

void Extr_Init_Extr_Inf(const Extr_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                        int dstCol, double factor1, double factor2, Extr_Result_Info* srcInfo,
                        Extr_Result_Info* dstInfo) {
    if (!srcInfo || !dstInfo) return Extr_Init_Extr(src, srcCol, n, dst, dstRow, dstCol, factor1, factor2);
    ExtrExtr(Op::Init, src, srcCol, n, dst, dstRow, dstCol, factor1, factor2, Masken{},
             ItemHerkunft{srcInfo, dstInfo, srcCol, dstRow, dstCol, true});
}

void Extr_Add_Extr_Inf(const Extr_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                       int dstCol, double factor1, double factor2, Extr_Result_Info* srcInfo,
                       Extr_Result_Info* dstInfo) {
    if (!srcInfo || !dstInfo) return Extr_Add_Extr(src, srcCol, n, dst, dstRow, dstCol, factor1, factor2);
    // Merging keeps the origins of the earlier summands, each source item being weighted by the
    // factor chosen for its side.
    ExtrExtr(Op::Add, src, srcCol, n, dst, dstRow, dstCol, factor1, factor2, Masken{},
             ItemHerkunft{srcInfo, dstInfo, srcCol, dstRow, dstCol, true});
}

void Extr_Alt_Extr_Inf(const Extr_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                       int dstCol, double factor1, double factor2, Extr_Result_Info* srcInfo,
                       Extr_Result_Info* dstInfo) {
    if (!srcInfo || !dstInfo) return Extr_Alt_Extr(src, srcCol, n, dst, dstRow, dstCol, factor1, factor2);
    ExtrExtr(Op::Alt, src, srcCol, n, dst, dstRow, dstCol, factor1, factor2, Masken{},
             ItemHerkunft{srcInfo, dstInfo, srcCol, dstRow, dstCol, true});
}

void Extr_Init_Extr_Msk_Inf(const Extr_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                            int dstCol, const int* srcMask, int* dstMask, Extr_Result_Info* srcInfo,
                            Extr_Result_Info* dstInfo) {
    if (!srcInfo || !dstInfo) return Extr_Init_Extr_Msk(src, srcCol, n, dst, dstRow, dstCol, srcMask, dstMask);
    ExtrExtr(Op::Init, src, srcCol, n, dst, dstRow, dstCol, 1.0, 1.0, Maske(srcMask, dstMask),
             ItemHerkunft{srcInfo, dstInfo, srcCol, dstRow, dstCol, false});
}

void Extr_Alt_Extr_Msk_Inf(const Extr_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                           int dstCol, const int* srcMask, int* dstMask, Extr_Result_Info* srcInfo,
                           Extr_Result_Info* dstInfo) {
    if (!srcInfo || !dstInfo) return Extr_Alt_Extr_Msk(src, srcCol, n, dst, dstRow, dstCol, srcMask, dstMask);
    // Mask and origin work together here: a row that is passed over keeps its old origins, and a
    // row flagged for the first time takes those of the source on both sides.
    ExtrExtr(Op::Alt, src, srcCol, n, dst, dstRow, dstCol, 1.0, 1.0, Maske(srcMask, dstMask),
             ItemHerkunft{srcInfo, dstInfo, srcCol, dstRow, dstCol, false});
}
