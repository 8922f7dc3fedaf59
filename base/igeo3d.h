// Space geometry: rotation of points, transfer of force records, distances and directions, the
// plane through three points and the intersections of a line with a plane and of two planes.
#pragma once

#include <optional>

struct PUNKT3D {
    double x;
    double y;
    double z;
};

// A line through its first and its second point.
struct GERADE3D {
    PUNKT3D p1;
    PUNKT3D p2;
};

// A plane through three points.
struct EBENE3D {
    PUNKT3D p1;
    PUNKT3D p2;
    PUNKT3D p3;
};

// Force record: the forces along x, y, z, then the moments about x, y, z.
struct VEKTOR6 {
    double v[6];
};

// Rotates about z by az, then about y by ay, then about x by ax.
void DrehePunkt3D(double x, double y, double z, double ax, double ay, double az, double* ox, double* oy, double* oz);

VEKTOR6 Vektor6Addieren(const VEKTOR6& a, const VEKTOR6& b);

// Moves the moments to the reference point shifted by (dx, dy, dz) and rotates forces and moments
// by (ax, ay, az) as DrehePunkt3D does.
VEKTOR6 KraftgroessenTransformieren(const VEKTOR6& f, double dx, double dy, double dz, double ax, double ay, double az);
void KraftgroessenTransformierenFeld(double* fx, double* fy, double* fz, double* mx, double* my, double* mz, double dx,
                                     double dy, double dz, double ax, double ay, double az);

double Abstand3D(const PUNKT3D& p, const PUNKT3D& q);

// The point at the distance t from p towards q; none when p and q coincide.
std::optional<PUNKT3D> PunktAufStrecke3D(const PUNKT3D& p, const PUNKT3D& q, double t);

// Angle in [0, pi/2] between the line pq and the z axis; 0 for coinciding points.
double NeigungGegenZ(const PUNKT3D& p, const PUNKT3D& q);

// Unit normal n[3] and distance d with n . X = d.  Returns 0; 1 with n = 0 and d = 0 when the
// three points lie on one line.
int EbeneAus3Punkten(const PUNKT3D& p1, const PUNKT3D& p2, const PUNKT3D& p3, double* n, double* d);

// 0 with the intersection of the line P1P2 and the plane through Q1, Q2, Q3; 1 without output when
// the line is parallel to the plane.
int SchnittpunktGeradeEbene(double x1, double y1, double z1, double x2, double y2, double z2, double qx1, double qy1,
                            double qz1, double qx2, double qy2, double qz2, double qx3, double qy3, double qz3,
                            double* ox, double* oy, double* oz);
// The same for records; none when the line is parallel to the plane.
std::optional<PUNKT3D> SchnittpunktGeradeEbeneSatz(const GERADE3D& g, const EBENE3D& e);

// 1 when the two planes meet in a line, with a point A of it and B = A + the unit direction;
// 0 for parallel planes or planes not spanned by their points (A = 0, B = A + direction).
int SchnittgeradeEbenen(const PUNKT3D& p1, const PUNKT3D& p2, const PUNKT3D& p3, const PUNKT3D& q1, const PUNKT3D& q2,
                        const PUNKT3D& q3, PUNKT3D* a, PUNKT3D* b);
