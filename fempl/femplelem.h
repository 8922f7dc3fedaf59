// The plate element of the base-plate solver: the 4-node discrete Kirchhoff quadrilateral (DKQ)
// of a thin isotropic plate, with its stiffness, the stress resultants at its corners, the
// stiffening factor of elements crossed by line loads and the element means of the results.
//
// Freedoms per corner: w (positive into the ground), betax = dw/dx, betay = dw/dy; element vector
// (w1, bx1, by1, ..., w4, bx4, by4). Corners counter-clockwise from the one with the smaller x, y.
#pragma once

#include <vector>

constexpr int FemPlElementTypDKQ = 4;

// Packed element matrix (upper triangle, 78 entries) in an area of 144 reals, column-wise
// ((1,1), (1,2), (2,2), (1,3), ...). Returns 0, 1 for an unknown type, 2 for a degenerate element
// (Jacobian <= 0 or an edge of zero length); on an error the matrix is left as it was.
int FemPlElementSteifigkeit(int typ, const double x[4], const double y[4], double E, double nu, double t,
                            double ke[144]);
// y = K x for a symmetric m x m matrix K packed column-wise as its upper triangle (as the element
// matrix).
void FemPlSymMatVek(const double* k, const double* x, double* y, int m);
// Re-packs a column-wise packed m x m upper triangle row-wise ((1,1..m), (2,2..m), ...).
void FemPlMatrixUmpacken(const double* spaltenweise, double* zeilenweise, int m);
// Stress resultants mx, my, mxy, qx, qy at each corner (20 values in corner order) from the
// element's 12 displacements. Same errors as the stiffness.
int FemPlElementSchnittkraefte(int typ, const double x[4], const double y[4], double E, double nu, double t,
                               const double u[12], double ergebnis[20]);

// Element means of the five corner values and the principal moment m1 (the one of larger
// magnitude, as a magnitude) and the resultant shear q1.
struct FemPlElementMittelwerte {
    double m1 = 0, q1 = 0, mx = 0, my = 0, mxy = 0, qx = 0, qy = 0;
};
FemPlElementMittelwerte FemPlElementMittel(const double ergebnis[20]);

// One line load as a segment.
struct FemPlStrecke {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// Length of the part of the segment inside the rectangle [x1, x3] x [y1, y3]; a vertical piece on
// x = x1 or x3 and a horizontal piece on y = y1 or y3 count half.
double FemPlStreckeImRechteck(const FemPlStrecke& s, double x1, double y1, double x3, double y3);
// Stiffening factor of every element: 1 + konstante * (line-load length inside it) / (dx dy);
// 1 for every element when the constant is <= 0. `knoten` holds the four 0-based corners of each
// element, `kx`, `ky` the node coordinates.
void FemPlVersteifung(const int* knoten, int nele, const double* kx, const double* ky,
                      const std::vector<FemPlStrecke>& linien, double dx, double dy, double konstante, double* faktor);
