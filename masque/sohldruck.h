// Contact pressure under a polygonal footing that transmits no tension (gaping joint): the
// pressure plane for N, Mx, My and the pressures and resultants it gives.
// N presses the footing onto the soil; the pressure is force per square of the length unit.
#pragma once

// Pressure plane of the outline (n >= 3 corners) for N, Mx, My: its value eps0 at the origin, its
// slopes gx, gy and the scale of the pressures (each output may be null).  Returns 0 for success,
// 1 when the outline is too small or the plane is not found (the outputs then stay untouched).
int Eps0(int n, const double* x, const double* y, double N, double Mx, double My, double* eps0, double* gx, double* gy,
         double* skala);
double Sigma0Punkt(int n, const double* x, const double* y, double N, double Mx, double My, double x0, double y0);
// Pressures at the points p[0..n-1]; returns Eps0's code (0 = success, 1 = no plane: all -1).
int Sigma0Punkte(int n, const double* x, const double* y, double N, double Mx, double My, double* p);
double ASigma0EdMax(int n, const double* x, const double* y, double N, double Mx, double My);
// How ASigma0EdMax finds its plane: from the plane of the plan in full contact (the pressure
// linear over the whole plan: with the resultant in the kern the solution, which the first step
// confirms) by Newton's method on the pressure plane, the section solver deciding where Newton's
// steps do not settle, as ASigma0EdMax does; by the section solver from full contact
// (VollerKontaktSchnitt, as ASigma0EdMax did before); or by the section solver from its fixed
// plane, as Eps0 and the pressures at points do (their planes stand in the lists to their last
// digits, and a plane found another way differs within the solver's tolerance).
enum class SohldruckStart { VollerKontakt, Fest, VollerKontaktSchnitt };
double ASigma0EdMaxMitStart(int n, const double* x, const double* y, double N, double Mx, double My,
                            SohldruckStart start);
double ASigma0EdMaxRechteck(double a, double b, double xm, double ym, double N, double Mx, double My);
double ASigma0EdMaxKreis(double r, double xm, double ym, double N, double Mx, double My);
// Resultants of a pressure plane over a polygon; 0 on success, 1 when the integration failed
// (the forces are then 0).
int Schnittgr0(int n, const double* x, const double* y, double eps0, double gx, double gy, double skala, double* N,
               double* Mx, double* My);
// Whether the sections of the last outlines are kept for the next calls (the default), or every
// call builds its own and frees it (the results are the same bit for bit; tests and benchmarks
// compare the two). The module reset switches keeping back on.
void Sohldruck_UmrisseBehalten(bool ja);
// Iterations the pressure-plane solver took, summed over all calls since the last reset.
int Sohldruck_Iterationen();
void Reset_Sohldruck();
