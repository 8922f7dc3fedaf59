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

// The factorisation's kernels: the portable one, and the blocked one with AVX2 and fused
// multiply-adds for processors that have them (x86-64-v3), chosen at run time.
enum class SkyKern { Portabel, Avx2 };
bool SkyKernVerfuegbar(SkyKern kern);  // true when this processor can run the kernel
// The kernel SkyZerlegen, SkyRueckwaerts and SkyLoesen take: the blocked one where the processor
// has it.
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
// The same with the given kernel (the portable one where the processor lacks it).
int SkyZerlegenMit(double* K, const int32_t* adr, int n, SkyKern kern);
// Factorises and, when that succeeded, overwrites v with the solution. Returns the error of the
// factorisation.
int SkyLoesen(double* K, const int32_t* adr, double* v, int n);
int SkyLoesenMit(double* K, const int32_t* adr, double* v, int n, SkyKern kern);  // results as SkyLoesen
// Forward reduction, diagonal scaling and back substitution on a factorised matrix.
void SkyRueckwaerts(const double* K, const int32_t* adr, double* v, int n);
void SkyRueckwaertsMit(const double* K, const int32_t* adr, double* v, int n, SkyKern kern);
