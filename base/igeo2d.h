// Plane geometry: section values of polygons and linear stress, orientation, local frames, angles
// and lines, intersections, point location, common areas, and building and changing polygons.
//
// A polygon is a vertex count n and two arrays x and y of n doubles, closed implicitly (the edge
// from vertex n-1 back to vertex 0 belongs to it); counter-clockwise counts as mathematically
// positive.  Geometric comparisons use the tolerance 1e-5; 1e100 stands for infinity.
//
// Routines that return a variable number of points take two vectors (the "address of the output
// arrays"): they are resized to the number of points found and left empty when there are none.
// Routines whose names end in "Feld" write into caller arrays and are given their capacity.
#pragma once

#include <vector>

// A record of two doubles, the item type of the point-list comparisons below.
struct PUNKT2D {
    double x;
    double y;
};

// ---- Section values (all sums over the n edges; signed except PolygonFlaeche) ----------------

double PolygonFlaeche(int n, const double* x, const double* y);      // absolute area
double PolygonUmfang(int n, const double* x, const double* y);       // perimeter
double PolygonStatMomentX(int n, const double* x, const double* y);  // integral of y dA
double PolygonStatMomentY(int n, const double* x, const double* y);  // integral of x dA
double PolygonTraegheitX(int n, const double* x, const double* y);   // integral of y^2 dA
double PolygonTraegheitY(int n, const double* x, const double* y);   // integral of x^2 dA
double PolygonDeviation(int n, const double* x, const double* y);    // integral of x*y dA

// Centroid; both outputs are not-a-number for n = 0.
void PolygonSchwerpunkt(int n, const double* x, const double* y, double* xs, double* ys);

// Equivalent rectangle: moves the polygon in place to its centroid, then gives the sides a, b of
// the rectangle of equal area and principal-moment ratio (b normal to the principal axis nearer
// to x) and the principal angle, counted clockwise (TransformPunkte by -angle turns the principal
// axes onto x and y).  Returns 0.  A polygon without a principal direction (Ix = Iy, Ixy = 0)
// gets the angle 0.
int PolygonErsatzrechteck(int n, double* x, double* y, double* a, double* b, double* angle);

// Kern points: moves the polygon in place to its centroid and writes for each edge i (1 .. n) the
// kern point (ex[i-1], ey[i-1]) of the edge's line.  A line parallel to an axis has no intercept on
// it, the kern coordinate along that axis is then 0; a line through the centroid gives +-1e100.
// Either way round: the second moments are taken as magnitudes.
// Returns n (0 for n <= 0).
int PolygonKernpunkte(int n, double* x, double* y, double* ex, double* ey);

// ---- Linear stress --------------------------------------------------------------------------

double SpannungLinearA(double N, double M1, double M2, double A, double I1, double I2, double u, double v);
double SpannungLinearB(double N, double M1, double M2, double A, double I1, double I2, double u, double v);

// kraft: the force record of six doubles (Fx, Fy, Fz, Mx, My, Mz).  The polygon is given relative
// to its centroid, either way round (area and second moments are taken as magnitudes).  The
// "...Polygon..." routines write sigma[n] and return the first value of strictly greatest
// magnitude (0 for n < 1).
double SpannungenPolygonXY(const double* kraft, int n, const double* x, const double* y, double* sigma);
double SpannungPunktPolygonXY(const double* kraft, int n, const double* x, const double* y, double px, double py);
double SpannungenPolygonYZ(const double* kraft, int n, const double* u, const double* v, double* sigma);
double SpannungPunktPolygonYZ(const double* kraft, int n, const double* u, const double* v, double pu, double pv);

// Hollow frustum between a bottom and a top section (outer and inner polygons with corresponding
// vertices): z = the centroid's distance from the top, V = the volume (prismatoid rule).
void HohlstumpfWerte(int na, const double* xau, const double* yau, const double* xao, const double* yao, int ni,
                     const double* xiu, const double* yiu, const double* xio, const double* yio, double h, double* z,
                     double* V);

// ---- Orientation ----------------------------------------------------------------------------

// sense 1: reverse when the signed area is negative; sense 0: when it is positive.
void _PolygonDrehrichtung(int n, double* x, double* y, int sense);
void PolygonMathPositiv(int n, double* x, double* y);
void PolygonMathNegativ(int n, double* x, double* y);
// Copy mirrored at y = c/2 (ox = x, oy = c - y), made mathematically positive.
void PolygonSpiegeln(int n, const double* x, const double* y, double c, double* ox, double* oy);

// ---- Local frames (in place) ----------------------------------------------------------------

// Returns n (0 for n <= 0).
int TransformPunkte(double* x, double* y, int n, double x0, double y0, double alpha, double s);
void RuecktransformPunkte(double* x, double* y, int n, double x0, double y0, double alpha, double s);
// TransformPunkte, then each coordinate rounded half away from zero into ix and iy.
void TransformPunkteInt(double* x, double* y, int n, double x0, double y0, double alpha, double s, int* ix, int* iy);

// ---- Angles ---------------------------------------------------------------------------------

double WinkelStrecke(double x1, double y1, double x2, double y2);     // in (-pi/2, 3pi/2)
double WinkelStrecke2Pi(double x1, double y1, double x2, double y2);  // in [0, 2pi)
// Angle in [0, pi] between P1->P2 and P3->P4; 0 when one of them has no length.
double WinkelZwischenStrecken(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);

// ---- Points and segments along a line -------------------------------------------------------

void PunktAbStart(double* x, double* y, double x1, double y1, double x2, double y2, double L);
void PunktAufGerade(double x1, double y1, double x2, double y2, double L, int vomEnde, double* x, double* y);
// The point at distance L from the start (L < 0: back from the end); 1 when it lies beyond the
// segment's length, 0 when on it.
int PunktAufStrecke(double x1, double y1, double x2, double y2, double L, double* x, double* y);
void ParallelStrecke(double* x1, double* y1, double* x2, double* y2, double d);
void VerschiebeStrecke(double* x, double* y, double d);  // x[2], y[2]
void ProjektionAufGerade(int n, double* x, double* y, double x1, double y1, double x2, double y2);
double AusdehnungInRichtung(int n, const double* x, const double* y, double alpha);
double AbstandPunktGerade(double px, double py, double x1, double y1, double x2, double y2);
double Spiegelwert(double a, double b);

// The common part a-b of two segments on one line; 1 when there is one, 0 when they are not
// parallel or do not overlap.
int UeberdeckungParallelerStrecken(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                   double y4, double* xa, double* ya, double* xb, double* yb);

// ---- Circles --------------------------------------------------------------------------------

// 1 when the circles overlap (area, width and chord of the lens), 0 when they lie apart.
int KreisKreisUeberschneidung(double r1, double r2, double d, double* area, double* width, double* chord);
double KreisKreisFlaeche(double r1, double r2, double d);

// ---- Intersections of lines and segments ----------------------------------------------------

// Mind the sense: 0 when the lines cut (xs, ys the point), 1 when they are parallel (xs = ys = 0).
int SchnittpunktGeraden(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                        double* xs, double* ys);
// Segments and a ray (from P1 through P2) against a segment: 1 when they cut within both, else 0.
int SchnittpunktStrecken(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                         double* xs, double* ys);
int SchnittpunktStrahlStrecke(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                              double* xs, double* ys);
// Infinite line lx/ly[2] against the segment sx/sy[2]: 0, 1 or 2 (collinear).
int SchnittpunktStreckenFeld(double* xs, double* ys, const double* lx, const double* ly, const double* sx,
                             const double* sy);

// 0 outside, 1 inside, 2 on the circle.
int PunktInKreis(double cx, double cy, double r, double px, double py);
// Each returns the number of points written (0, 1 or 2).
int SchnittpunkteGeradeKreis(double cx, double cy, double r, const double* lx, const double* ly, double* ox,
                             double* oy);
int SchnittpunkteStreckeKreis(double cx, double cy, double r, const double* sx, const double* sy, double* ox,
                              double* oy);
int SchnittpunkteStrahlKreis(double cx, double cy, double r, const double* sx, const double* sy, double* ox,
                             double* oy);

// ---- Intersections with polygons ------------------------------------------------------------

// The intersections with polygons return the number of points found.
int SchnittpunktPolygonKreis(int n, const double* x, const double* y, int closed, double cx, double cy, double r,
                             std::vector<double>& ox, std::vector<double>& oy);
// Stops after the first edge that brings the number above 9; never writes more than capacity.
int SchnittpunktePolygonKreisFeld(int n, const double* x, const double* y, int closed, double cx, double cy, double r,
                                  double* ox, double* oy, int capacity);

// A point found by two neighbouring edges (the line through a vertex, also vertex 0 of a closed
// polygon) is taken once.
int SchnittpunktPolygonGerade(int n, const double* x, const double* y, int closed, const double* lx, const double* ly,
                              std::vector<double>& ox, std::vector<double>& oy);
// Stops as soon as 10 points (or capacity points) have been taken.
int SchnittpunktePolygonGeradeFeld(int n, const double* x, const double* y, int closed, const double* lx,
                                   const double* ly, double* ox, double* oy, int capacity);

int SchnittpunktPolygonStrecke(int n, const double* x, const double* y, int closed, double x1, double y1, double x2,
                               double y2, std::vector<double>& ox, std::vector<double>& oy);
// Stops as soon as 10 points (or capacity points) have been found.
int SchnittpunktePolygonStreckeFeld(int n, const double* x, const double* y, int closed, double x1, double y1,
                                    double x2, double y2, double* ox, double* oy, int capacity);

int SchnittpunktPolygonPolygon(int na, const double* x1, const double* y1, int closedA, int nb, const double* x2,
                               const double* y2, int closedB, std::vector<double>& ox, std::vector<double>& oy);

// ---- Point location, areas and lengths ------------------------------------------------------

// 0 outside, 1 inside, 2 on the boundary (within 1e-5).  The crossings are counted on a ray
// along +x with each edge taken half-open in y, so a ray through a vertex or along an edge is
// decided at once; a ray to a far point that is moved and tried again whenever it meets a vertex
// need not end.
int PunktInPolygon(int n, const double* x, const double* y, double px, double py);

// The exact common area of two closed polygons and the extents in x and y of the common part.
// Returns 1 when they share a positive area; otherwise 0 with area 0 and the extents -2e100.
// Exact rather than counted on a grid of cells: a grid misses up to a cell along every boundary
// and gives the extent between the outermost cell centres, short by a cell, which a contact area
// or a bearing width taken from it must not lose.
int SchnittflaechePolygonPolygon(int na, const double* x1, const double* y1, int nb, const double* x2, const double* y2,
                                 double* area, double* width, double* height);
double SchnittflaechePolygone(int na, const double* x1, const double* y1, int nb, const double* x2, const double* y2);
// Length of polygon 1's closed outline that lies inside or on polygon 2: each edge is cut at its
// crossings, and a piece counts when its middle lies inside or on polygon 2 (an edge that only
// touches polygon 2 at a vertex does not flip an inside/outside count then).
double LaengePolygon1inPolygon2(int na, const double* x1, const double* y1, int nb, const double* x2, const double* y2);
// Number of crossings of the polygon's edges with each other.
int PolygonSelbstschnitte(int n, const double* x, const double* y, int closed);

// ---- Building and bounding ------------------------------------------------------------------

// Regular n-gon of the circle's area, vertex 0 on the positive x side, counter-clockwise; always 0.
int KreisPolygon(double r, double cx, double cy, int n, double* x, double* y);
// x[4], y[4], counter-clockwise from the lower left corner.
void RechteckPolygon(double w, double h, double cx, double cy, double* x, double* y);
// Always 0.
int Umgebungsrechteck(int n, const double* x, const double* y, double* xmin, double* ymin, double* xmax, double* ymax);

// The part of the polygon to the left of the directed line lx/ly[2]; returns 1 when the line cuts
// at least one edge.  The output holds every point produced (up to 2n for a non-convex polygon).
int TeilPolygon(int n, const double* x, const double* y, const double* lx, const double* ly, int* count,
                std::vector<double>& ox, std::vector<double>& oy);

// ---- Changing polygons (in place) -----------------------------------------------------------

// PolygonSkalieren and PolygonVergroessern always return 0.
int PolygonSkalieren(int n, double* x, double* y, double f);
int PolygonVergroessern(int n, double* x, double* y, double a, double b);
// Moves every corner by the distance d along the bisector of its corner; a test point decides
// the side, so the corner always moves out of the polygon.  Always 0.  The bisector is formed
// from the unit directions towards both neighbours: a direction taken as (sin, cos) of the mean
// of the two edge angles lies on the bisector only at right-angled corners with edges along the
// axes, and would move every other corner askew.
int PolygonEckenVerschieben(int n, double* x, double* y, double d);
// Offset by d to the left of each segment: a polyline for count < 0 (-count points), a closed
// polygon for count > 0; nothing for |count| <= 1 or |count| >= 100.
void PolygonParallel(double* x, double* y, int count, double d);
// One pass over the corners of a counter-clockwise polygon: a corner stays when the turn there is
// to the left or straight on (neighbours wrap around; for a clockwise polygon to the right); the
// kept corners move to the front in their order.  A corner that becomes reflex through a removal
// is not looked at again.  Returns the number of corners kept.
int MakePolygonKonvex(int n, double* x, double* y);
// Drops corners that repeat the next one (to 5 digits); returns the number left.
int PolygonNulllinenRed(int n, double* x, double* y);

// ---- Point lists: comparisons for SortPtrArray over PUNKT2D items ---------------------------
// As for qsort: negative, 0 or positive when a sorts before, with or after b.

int VergleichXAuf(const void* a, const void* b);
int VergleichXAb(const void* a, const void* b);
int VergleichYAuf(const void* a, const void* b);
int VergleichYAb(const void* a, const void* b);
