// Profile (skyline) storage of a symmetric matrix and its kernels: column heights, diagonal
// addresses, assembly of element matrices, nodal springs, the in-place U^T D U factorisation and
// the solution. Freedoms and rows are numbered from 1 as in the element freedom lists; arrays are
// plain pointers so that all of them may live in one work block.
//
// Storage: column j holds K(j,j), K(j-1,j), ..., K(j-h(j),j) from address a(j) upwards, with
// a(1) = 1 and a(j+1) = a(j) + h(j) + 1; the address array holds a(1..n+1) at adr[0..n], the
// heights h(1..n) at hoehe[0..n-1]; the matrix entry with address p is K[p-1].
#pragma once

#include <cstdint>

// Smallest pivot a column may have, and the smallest share of its own diagonal (before the
// reduction) that must be left of it: below that the column depends on the earlier ones up to
// round-off, and the system is singular. (A floating plate of 80 x 80 elements leaves some
// 5e-12 of the diagonal; a plate on a bedding a millionth of the usual one keeps 2e-9.)
constexpr double SkyPivotGrenze = 1e-15;
constexpr double SkyPivotRelativ = 1e-10;

// The kernels: the portable one; the blocked ones with AVX2 and fused multiply-adds for
// processors that have them (x86-64-v3); the AVX-512 one, whose substitution goes in runs of
// eight and whose factorisation is the AVX2 one with the sums of its tiles in registers of eight
// (both give the same bits as the AVX2 ones). Chosen at run time; each agrees with the portable
// one to round-off.
enum class SkyKern { Portabel, Avx2, Avx512 };
bool SkyKernVerfuegbar(SkyKern kern);  // true when this processor can run the kernel
// The kernel SkyZerlegen, SkyRueckwaerts and SkyLoesen take: the widest the processor has. A
// kernel asked for that the processor lacks gives way to the next narrower one.
SkyKern SkyKernStandard();

void IntFuellen(int32_t* start, int stride, int anzahl, int32_t wert);
void RealFuellen(double* start, int stride, int anzahl, double wert);
// y(k) := a * x(k)
void VekOperation(const double* x, int sx, double* y, int sy, int anzahl, double a);
void VekKopieren(const double* von, double* nach, int anzahl);
// ziel(k) := quelle(liste(k)) with 1-based list entries
void VekSammeln(const int32_t* liste, double* ziel, int anzahl, const double* quelle);

// Raises the heights of the freedoms of one element freedom list (1-based freedoms; entries <= 0
// are passed over).
void SkySpaltenhoehen(int32_t* hoehe, int m, const int32_t* liste);
// Forms a(1..n+1) after raising zero heights of columns 2..n to 1. Returns the largest column
// height + 1; the profile length goes to *laenge.
int SkyDiagonalAdressen(int32_t* adr, int32_t* hoehe, int n, int64_t* laenge);
// Adds a row-wise packed upper-triangle m x m element matrix through its freedom list.
void SkyAssemblieren(double* K, const int32_t* adr, const double* ke, const int32_t* liste, int m);
// Adds the springs s(1..n) to the diagonal; a negative spring fixes its freedom.
void SkyFedernAddieren(double* K, const double* feder, const int32_t* adr, int n);
// Factorises in place: 0, or the number of the last column whose pivot failed.
int SkyZerlegen(double* K, const int32_t* adr, int n);
// The same with the given kernel (the next narrower one where the processor lacks it).
int SkyZerlegenMit(double* K, const int32_t* adr, int n, SkyKern kern);
// Factorises quelle + diag(feder) into K and leaves quelle as it is (feder may be null; springs
// that are not positive add nothing, so a fixing spring goes through SkyFedernAddieren and
// SkyZerlegen). The result is that of SkyZerlegen on a copy of quelle with the springs added, bit
// for bit; the columns are copied just before their reduction instead of all of them ahead.
int SkyZerlegenAus(double* K, const double* quelle, const double* feder, const int32_t* adr, int n);
int SkyZerlegenAusMit(double* K, const double* quelle, const double* feder, const int32_t* adr, int n, SkyKern kern);
// Factorises and, when that succeeded, overwrites v with the solution. Returns the error of the
// factorisation. The blocked kernels reduce v forward alongside the factorisation, column by
// column as each is done; the solution has the bits of SkyZerlegen followed by SkyRueckwaerts.
int SkyLoesen(double* K, const int32_t* adr, double* v, int n);
int SkyLoesenMit(double* K, const int32_t* adr, double* v, int n, SkyKern kern);  // results as SkyLoesen
// The same on quelle + diag(feder), as SkyZerlegenAus.
int SkyLoesenAus(double* K, const double* quelle, const double* feder, const int32_t* adr, double* v, int n);
int SkyLoesenAusMit(double* K, const double* quelle, const double* feder, const int32_t* adr, double* v, int n,
                    SkyKern kern);
// Factorises quelle + diag(feder) into K anew where K holds the factorisation (without error) of
// quelle + diag(alt) on the same profile, with springs alt whose bits are those of feder in the
// equations 1 .. ab - 1: the columns before the kernel's restart column (SkyNachzerlegenAnfang)
// are kept as they are, the later ones fetched from quelle and reduced. With v (may be null) the
// solution follows, as with SkyLoesenAus. Factor, error and solution have the bits of
// SkyZerlegenAus or SkyLoesenAus with the same kernel on feder. Springs as with SkyZerlegenAus
// (none of them negative).
int SkyNachzerlegenAus(double* K, const double* quelle, const double* feder, const int32_t* adr, int n, int ab,
                       double* v);
int SkyNachzerlegenAusMit(double* K, const double* quelle, const double* feder, const int32_t* adr, int n, int ab,
                          double* v, SkyKern kern);
// The first column SkyNachzerlegenAus reduces anew when the springs agree before column ab: ab
// itself with the portable kernel (its column pairs may start anywhere), with the blocked ones
// the first column of the block of twelve that holds ab (they reduce the columns of a block
// together, in blocks from column 1 on). 1 when ab <= 1.
int SkyNachzerlegenAnfang(int ab, SkyKern kern);
// Forward reduction, diagonal scaling and back substitution on a factorised matrix. The blocked
// kernels subtract a block of eight columns at a time from the rows below it (AVX-512: in runs
// of eight rows); every entry takes the same operations in the same order as column by column.
void SkyRueckwaerts(const double* K, const int32_t* adr, double* v, int n);
void SkyRueckwaertsMit(const double* K, const int32_t* adr, double* v, int n, SkyKern kern);
// The substitution column by column that the blocked one replaced, with the widest kernel up to
// AVX2 (kept for comparisons in tests and benchmarks).
void SkyRueckwaertsSpaltenweise(const double* K, const int32_t* adr, double* v, int n);
