// External stability of a shallow foundation: the set-up of the shared state, soil-pressure
// distribution, eccentricity and overturning, the table method, buoyancy and the soil lists.
#include "boden/standsicherheit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <numbers>
#include "base/igeo2d.h"
#include "base/ingo.h"
#include "boden/boden.h"
#include "boden/standerdwiderstand.h"
#include "masque/sohldruck.h"
#include "platform/brovgrft.h"
#include "platform/modulereset.h"
#include "report/ioliplot.h"
#include "report/ioliwrt.h"
#include "report/listenbilder.h"
#include "report/zavpara.h"
#include "report/zavsymbol.h"

namespace {

// Absolute tolerance for forces, moments and lengths alike. Values within it count as zero, so a
// normal force of -0.000001 kN left over from G + N - Na is treated as no force and not as a
// footing that lifts off.
constexpr double kEps = 1e-5;
// Unit weight of water in kN/m3. StandAuftriebskraft multiplies it with the immersed volume and
// prints the same constant in the legend, so the force and its explanation cannot drift apart.
constexpr double kGammaWasser = 10.0;

// Symbols of the list font.
using namespace zavsymbol;

// The one state shared by the checks, built on first use and handed out by reference.
// StandSetFundament fills it with geometry, weights, profile and symbols, and the checks then read
// from it instead of from the record. Two foundations can therefore not be worked on at the same
// time, and a helper that reads the state needs the set-up to have run before.
STAND_ZUSTAND& Zs() {
    static STAND_ZUSTAND z;
    return z;
}

// The progress window belongs to the dialog; the checks only count their collectives.
void fortschrittMax(int, int) {}
void fortschrittSchritt(int) {}

// Zero counts as positive, so the result is 1 or -1 and not 0. StandErdwiderstandAnsatz relies on
// the load's amount, not on this sign, to get no resistance for a load of zero.
double vorzeichen1(double v) { return v < 0.0 ? -1.0 : 1.0; }

// Width of the number column: the digits of n, but at least 3. For 12 collectives it is 3, for
// 1500 it is 4; n below 1 is counted as 1.
int lkBreite(int n) { return std::max(AnzahlZiffern(std::max(n, 1)), 3); }

// Sets up the running number column. It has no data pointer; the field Nachkomma carries the
// number of the first row instead, and a first number of 0 or less becomes 1. The messages about
// lifting off use the same rule, std::max(ErstesLK, 1) plus the row index, so that text and table
// name the same collective.
void lkSpalte(OLITABSPALTE* c, int n, int erstes, const char* kopf = "LK") {
    c->Symbol = kopf;
    c->Typ = "ZZ";
    // The column is as wide as its heading, so that "Schicht" stays whole.
    c->Breite = std::max(lkBreite(n), static_cast<int>(std::strlen(kopf)));
    c->Nachkomma = std::max(erstes, 1);
}

// Fills a column with numbers. The column stores the pointer and does not own the values, so the
// vector behind daten has to stay alive and must not be resized until the table has been written.
void zahlSpalte(OLITABSPALTE* c, const std::string& kopf, const char* einheit, int breite, const double* daten,
                int nachkomma = 2) {
    c->Symbol = kopf;
    c->Typ = einheit;
    c->Breite = breite;
    c->Nachkomma = nachkomma;
    c->Daten = daten;
}

// Index k of the partial-factor concept behind a force symbol.
std::string mitK(const std::string& symbol) { return Zs().Konzept == 1 ? symbol + "╬\\,k╬r" : symbol; }

// Reads the shared state and not the record, so it gives the right answer only after
// StandSetFundament has taken over the form.
bool istStreifen() { return Zs().Form == STAND_STREIFEN; }
// Strip and rectangle share the closed-form checks with the sides a and b. The circle has its own
// branch, and any other value of Form is a polygon whose corner count is the value itself.
bool istRechteckig() { return Zs().Form == STAND_STREIFEN || Zs().Form == STAND_RECHTECK; }

// The outline of the base: the record's polygon, the rectangle, a one-metre piece of a strip, or
// the regular 64-gon of the circle's area.
void umriss(const STAND& s, std::vector<double>* x, std::vector<double>* y) {
    // The result is centred on the point about which the loads act: strip, rectangle and circle
    // are laid out around the origin, the polygon is shifted there at the end. The form and the
    // sides come from the shared state, the record supplies the corners of a polygon.
    const STAND_ZUSTAND& z = Zs();
    x->clear();
    y->clear();
    if (z.Form == STAND_STREIFEN) {
        *x = {-0.5, -0.5, 0.5, 0.5};
        *y = {-z.b / 2, z.b / 2, z.b / 2, -z.b / 2};
    } else if (z.Form == STAND_RECHTECK) {
        *x = {-z.a / 2, z.a / 2, z.a / 2, -z.a / 2};
        *y = {-z.b / 2, -z.b / 2, z.b / 2, z.b / 2};
    } else if (z.Form == STAND_KREIS) {
        x->resize(64);
        y->resize(64);
        KreisPolygon(z.r, 0.0, 0.0, 64, x->data(), y->data());
    } else {
        // A polygon as its corners are given (in the plate's frame, anticlockwise or clockwise),
        // turned anticlockwise and moved to its centroid, about which the loads are taken.
        const std::size_t n = std::min({static_cast<std::size_t>(z.Form), s.x.size(), s.y.size()});
        // The number of corners is the smallest of Form and the two coordinate lists, so a record
        // with lists of unequal length is cut to the common part instead of being read past its
        // end.
        x->assign(s.x.begin(), s.x.begin() + static_cast<std::ptrdiff_t>(n));
        y->assign(s.y.begin(), s.y.begin() + static_cast<std::ptrdiff_t>(n));
        // Twice the signed area, summed over the edges with the last corner joined to the first.
        // The square (0,0), (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 = 2; the same corners in the
        // other direction give -2, which is how the sense of rotation is recognised.
        double flaeche2 = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = (i + 1) % n;
            flaeche2 += (*x)[i] * (*y)[j] - (*x)[j] * (*y)[i];
        }
        // Without area there is no centroid to divide for. The corners are then left in place as
        // given, so a caller has to test the area before it uses the outline.
        if (n < 3 || std::fabs(flaeche2) <= 1e-12) return;
        if (flaeche2 < 0.0) {  // clockwise: the same corners the other way round, the first kept first
            std::reverse(x->begin() + 1, x->end());
            std::reverse(y->begin() + 1, y->end());
        }
        double xs = 0.0, ys = 0.0;
        PolygonSchwerpunkt(static_cast<int>(n), x->data(), y->data(), &xs, &ys);
        for (std::size_t i = 0; i < n; ++i) {
            (*x)[i] -= xs;
            (*y)[i] -= ys;
        }
    }
}

// A dimension that the record does not hold reads as 0. The foundation then gets no area, which
// the later steps can recognise, instead of an access beyond the end of the list.
double wert(const std::vector<double>& v, std::size_t i) { return i < v.size() ? v[i] : 0.0; }

}  // namespace

// ==============================================================================================
// Records.

void Init_STAND(STAND* s) {
    if (s) *s = STAND{};
}

// Defaults of a new layer. The thickness of 99 m makes a single layer reach far down. The value -1
// of Kpgh and DeltaP means "not given": baueProfil then derives the wall friction from the
// friction angle, and the layer list leaves the cell blank. Em is in kN/m2, so the 9000 appears as
// 9.0 MN/m2 in the list.
void Init_STAND_SCHICHT(STAND_SCHICHT* s) {
    if (!s) return;
    *s = STAND_SCHICHT{};
    s->Name = "Schicht";
    s->d = 99.0;
    s->Gamma = 20.0;
    s->GammaS = 11.0;
    s->Phi = 27.5;
    s->c = 0.0;
    s->Kpgh = -1.0;
    s->DeltaP = -1.0;
    s->Kappa = 1.0;
    s->Em = 9000.0;
}

void Init_STAND_LAST(STAND_LAST* l) {
    if (l) *l = STAND_LAST{};
}
void Init_STAND_FAKTOREN(STAND_FAKTOREN* f) {
    if (f) *f = STAND_FAKTOREN{};
}
void Init_STAND_SOHLDRUCK(STAND_SOHLDRUCK* o) {
    if (o) *o = STAND_SOHLDRUCK{};
}
void Init_STAND_AUSMITTE(STAND_AUSMITTE* o) {
    if (o) *o = STAND_AUSMITTE{};
}
void Init_STAND_KIPPEN(STAND_KIPPEN* o) {
    if (o) *o = STAND_KIPPEN{};
}
void Init_STAND_REGELFALL(STAND_REGELFALL* o) {
    if (o) *o = STAND_REGELFALL{};
}
void Init_STAND_AUFTRIEB(STAND_AUFTRIEB* o) {
    if (o) *o = STAND_AUFTRIEB{};
}

STAND_ZUSTAND& StandZustand() { return Zs(); }

// Puts the whole state back to its defaults, including Quelle and Eingabe, the two fields by which
// StandSetFundament recognises a record it has already worked on. A reference obtained from
// StandZustand stays valid, since the object is assigned and not replaced.
void ResetStandZustand() { Zs() = STAND_ZUSTAND{}; }

// ==============================================================================================
// Set-up.

void StandSetFundament(STAND* s, int erstesLK, int fehlerListe) {
    // Takes a record over into the shared state; the checks call it first. The order inside
    // matters: the geometry comes before the weights, the wall friction factor before the soil
    // profile that uses it, and the area, depth and water level before the buoyancy. A null record
    // leaves the state as the last call left it.
    if (!s) return;
    STAND_ZUSTAND& z = Zs();
    // These two belong to the call and not to the foundation. They are set before the early return
    // below, otherwise a second check of the same record would number its rows and report its
    // failures as the first one did.
    z.ErstesLK = erstesLK;
    z.FehlerListe = fehlerListe;
    // An unchanged record is not worked on twice. The address alone would not do, because a caller
    // may edit the record between two checks, so the content is compared with the copy taken at
    // the last set-up. The flag SetupFertig is levelled first, so that it cannot count as a
    // difference.
    if (s->SetupFertig && z.Quelle == s) {
        STAND jetzt = *s;
        jetzt.SetupFertig = z.Eingabe.SetupFertig;
        if (jetzt == z.Eingabe) return;
    }
    z.Konzept = s->Konzept;
    z.N0 = ZavFormat("%c╬\\0╬r", s->KraftBuchstabe);
    z.M0 = ZavFormat("%c╬\\0╬r", s->MomentBuchstabe);
    z.M0x = ZavFormat("%c╬\\0,x╬r", s->MomentBuchstabe);
    z.M0y = ZavFormat("%c╬\\0,y╬r", s->MomentBuchstabe);
    z.Form = s->Form;
    z.d = s->d;
    z.t = s->t;
    z.tw = s->tw;
    z.Auftrieb = s->Auftrieb;
    z.ErdwiderstandArt = s->ErdwiderstandArt;
    z.PhiMin = s->PhiMin;
    z.WandreibungsFaktor = s->WandreibungsFaktor;
    // Height of the soil lying on the slab: with t = 1.5 m and d = 0.5 m it is 1.0 m. A slab that
    // stands out of the ground, d greater than t, has no cover rather than a negative one.
    z.hA = std::max(s->t - s->d, 0.0);
    z.Winkel = 0.0;
    z.r = 0.0;
    double reichweite = 0.0;
    if (s->Form == STAND_STREIFEN) {
        // The length of a strip is meant as endless. The huge value makes std::min(a, b) yield the
        // width, but it must not be used as a factor, which is why the passive resistance and the
        // eccentricity checks put 1 m in its place. The area equals b, so weights and forces of a
        // strip are per metre.
        z.a = 1e100;
        z.b = wert(s->y, 0);
        z.A = z.b;
        reichweite = s->t + 2.0 * z.b;
    } else if (s->Form == STAND_RECHTECK) {
        z.a = wert(s->x, 0);
        z.b = wert(s->y, 0);
        z.A = z.a * z.b;
        reichweite = s->t + 2.0 * std::max(z.a, z.b);
    } else if (s->Form == STAND_KREIS) {
        z.r = wert(s->x, 0);
        // For a circle a and b hold the radius, not the diameter. Gleichfoermig and
        // StandSystemsteifigkeit take 2 r where they need the full width.
        z.a = z.b = z.r;
        z.A = std::numbers::pi * z.r * z.r;
        reichweite = 4.0 * z.r;
    } else {
        std::vector<double> x, y;
        umriss(*s, &x, &y);
        const int n = static_cast<int>(x.size());
        z.A = PolygonFlaeche(n, x.data(), y.data());
        // The sides stay 0 when the polygon has no usable area, and the angle stays at the 0 set
        // above. Otherwise a and b are those of the equivalent rectangle, with which the table
        // method goes on, while A remains the area of the true outline.
        z.a = z.b = 0.0;
        // The equivalent rectangle's angle counts clockwise (its a side runs at -angle from x);
        // the checks turn the loads into the rectangle's axes by an anticlockwise angle.
        if (n >= 3 && z.A > 1e-12) {
            double imUhrzeigersinn = 0.0;
            PolygonErsatzrechteck(n, x.data(), y.data(), &z.a, &z.b, &imUhrzeigersinn);
            z.Winkel = -imUhrzeigersinn;
        }
        reichweite = s->t + 2.0 * std::max(z.a, z.b);
    }
    // The count in the record is limited to the layers that are really stored, so a count that is
    // too high cannot lead beyond the end of the list.
    const int nSchichten = std::min(s->nSchichten, static_cast<int>(s->Schicht.size()));
    if (s->SchichtenGegeben && nSchichten > 0) {
        // The profile is drawn out to at least 100 m, so that averages taken below the base still
        // meet soil. The unit weight of the cover is then the mean over the height hA from the
        // ground surface, with the part under water already entering with its reduced weight.
        _CalcBodenProfil(nSchichten, s->Schicht.data(), s->tw, std::max(reichweite, 100.0));
        z.GammaA = BPSchichtMittel_cal(z.hA, 0.0, z.Profil.n, z.Profil.d.data(), z.Profil.Gamma.data());
    } else {
        // Without layers an empty profile replaces the one of the previous foundation, which would
        // otherwise remain in the shared state. The cover then takes the single unit weight of the
        // record, with a negative entry counted as 0.
        z.Profil = StandArbeitsprofil{};
        z.GammaA = std::max(s->BodenWichte, 0.0);
    }
    // Weight of the slab, the extra weight dG and the soil cover beside the column. Example: 2 m
    // by 2 m, d = 0.5 m, GammaE = 25, cover 1.0 m with 20 kN/m3, column 0.16 m2, dG = 0: 4 * 25 *
    // 0.5 = 50 and 20 * 1.0 * 3.84 = 76.8, together 126.8 kN. The buoyancy is kept apart in Na and
    // is subtracted by the checks.
    z.G = z.A * s->GammaE * s->d + s->dG + z.GammaA * z.hA * (z.A - s->StuetzenFlaeche);
    // The force is computed from the fields set above, so this line cannot move up. The null file
    // makes the function calculate without writing. If the record switches buoyancy off, Na is 0
    // whatever the water level.
    z.Na = s->Auftrieb ? StandAuftriebskraft(nullptr) : 0.0;
    // Delivers ep and zp, from which StandErdwiderstandAnsatz later forms the resisting force and
    // its lever arm t - zp above the base.
    _CalcErdwiderstand(&z.ep, &z.zp, z.hA, s->t);
    // The flag is set before the copy is taken, so that the copy and the record agree at the next
    // call. The address in Quelle serves just for the comparison at the top of the function.
    s->SetupFertig = 1;
    z.Quelle = s;
    z.Eingabe = *s;
}

namespace {

// Turns the given layers into working layers with one unit weight each. The layer in which the
// water level lies is split there: the upper part keeps Gamma, the lower one gets GammaS. Example:
// layers of 1.0 m and 2.0 m, water at 1.5 m, depth 5 m: the last layer grows to 4.0 m and the
// result is 1.0 m, 0.5 m and, under water, 3.5 m. No layers give an empty profile.
StandArbeitsprofil baueProfil(int n, const STAND_SCHICHT* schichten, double tw, double tiefe, double wandreibung) {
    StandArbeitsprofil p;
    if (n <= 0 || !schichten) return p;
    double summe = 0.0;
    for (int i = 0; i < n; ++i) summe += schichten[i].d;
    // What is missing to the wanted depth is added to the last layer. If the layers already reach
    // deeper, nothing is added and nothing is cut off.
    const double zusatz = std::max(tiefe - summe, 0.0);
    // Water at or above the ground surface, rounded to the millimetre, puts the whole profile
    // under water from the first layer on; no layer is split then.
    bool unterWasser = RundeDezimal(tw, 3) <= 0.0;
    double z = 0.0;
    auto neu = [&](const STAND_SCHICHT& s, double dicke, double gamma) {
        p.d.push_back(dicke);
        p.Gamma.push_back(gamma);
        p.Phi.push_back(s.Phi);
        p.c.push_back(s.c);
        p.Em.push_back(s.Em);
        p.Kpgh.push_back(s.Kpgh);
        // A negative angle means "not given" and is replaced by the factor times the friction
        // angle: a factor of 2/3 and Phi = 30 degrees give 20 degrees. A given 0 stays 0, which is
        // why the test is made against a value slightly below zero.
        p.DeltaP.push_back(s.DeltaP < -0.0001 ? wandreibung * s.Phi : s.DeltaP);
    };
    for (int i = 0; i < n; ++i) {
        const STAND_SCHICHT& s = schichten[i];
        const double dicke = s.d + (i == n - 1 ? zusatz : 0.0);
        const double unten = z + dicke;
        // If the water level falls on the upper edge of this layer, the layer lies under water as
        // a whole. Without this test it would be split into a slice of almost no thickness and the
        // rest.
        if (!unterWasser && RundeDezimal(std::fabs(z - tw), 3) == 0.0) unterWasser = true;
        if (unterWasser) {
            neu(s, dicke, s.GammaS);
        } else if (tw >= unten) {
            neu(s, dicke, s.Gamma);
        } else {
            // The water level lies inside the layer: above it the thickness tw - z, below it unten
            // - tw, which together make up the layer. From here on the flag keeps the deeper
            // layers under water, so a profile is split at most once.
            neu(s, tw - z, s.Gamma);
            neu(s, unten - tw, s.GammaS);
            unterWasser = true;
        }
        z = unten;
    }
    p.n = static_cast<int>(p.d.size());
    return p;
}

}  // namespace

// Replaces the profile in the shared state. The wall friction factor is read from that state too
// and must be set before, as StandSetFundament does. The return value is 0 in any case.
int _CalcBodenProfil(int n, const STAND_SCHICHT* schichten, double tw, double tiefe) {
    Zs().Profil = baueProfil(n, schichten, tw, tiefe, Zs().WandreibungsFaktor);
    return 0;
}

// Mean unit weight from the ground surface down to z for layers that need not belong to the
// current foundation. It works on a profile of its own and leaves the shared one alone. The
// profile is asked for 1 m deeper than z, so that the averaging does not end exactly on its lower
// edge.
double StandMittlereWichte(int n, const STAND_SCHICHT* schichten, double tw, double z) {
    const StandArbeitsprofil p = baueProfil(n, schichten, tw, z + 1.0, Zs().WandreibungsFaktor);
    return BPSchichtMittel_cal(z, 0.0, p.n, p.d.data(), p.Gamma.data());
}

int StandMassgebendesLK() { return Zs().MassgebendLK; }

// Supplies sign and verdict for a comparison with the number of decimals in which it is printed.
// The checks choose their wording, the highlighting and the entry in the failure list from gilt,
// so a reader does not meet a line whose numbers say one thing and whose sentence says another.
StandVergleich StandGezeigterVergleich(double a, const char* relation, double b, int decimals) {
    StandVergleich v;
    v.zeichen = ZavVergleichZeichen(a, b, decimals);
    // Without a file the check-line writer only judges the line it would write.
    v.gilt = ZavNachweisZeile(nullptr, nullptr, a, relation, b, decimals, nullptr, nullptr, nullptr) == 1;
    return v;
}

// Number of decimals that shows the largest value with three significant digits. For 0.0123 the
// logarithm rounds down to -2, which gives 4 decimals; for 3.4 it gives 2; for 250 it gives 0 and
// is raised to mindestens. At most 6 are used, unless mindestens is greater. A null pointer or an
// empty list yields mindestens.
int StandSignifikanteNachkomma(const double* werte, int n, double faktor, int mindestens) {
    double groesste = 0.0;
    for (int i = 0; werte && i < n; ++i) {
        // Infinite values, undefined ones and the 1e100 that stands for an endless eccentricity
        // are passed over; one of them would otherwise fix the decimals for the whole column.
        const double w = std::fabs(werte[i] * faktor);
        if (std::isfinite(w) && w < 1e99) groesste = std::max(groesste, w);
    }
    // A magnitude that the most decimals shown would print as zero (the rounding noise of a
    // value that is zero, a tilt of 1e-12) is zero: it gets the fewest decimals, not the most.
    if (!(groesste >= 0.5e-6)) return mindestens;
    const int d = 2 - static_cast<int>(std::floor(std::log10(groesste)));
    // The upper limit is raised along with mindestens, because std::clamp must not be called with
    // a lower limit above the upper one.
    return std::clamp(d, mindestens, std::max(mindestens, 6));
}

// Effective area of a circle under a load at distance e from its centre: the overlap of the circle
// with its mirror image about the load point, whose centre lies 2e away. It comes back as area A,
// width b and chord a. With e equal to r or more nothing overlaps; then the three values are 0 and
// the result is false. The output pointers must not be null.
bool StandKreisErsatzflaeche(double r, double e, double* A, double* b, double* a) {
    if (KreisKreisUeberschneidung(r, r, 2.0 * std::fabs(e), A, b, a) && *b > 0.0) return true;
    *A = *b = *a = 0.0;
    return false;
}

// Replaces the lens by a rectangle that the tables can be read with. For r = 1 and e = 0.25 the
// lens has A = 2.152, width 1.5 and chord 1.936; the ratio 1.291 gives a' = 1.667 and b' = 1.291,
// whose product is A again. The chord is at least as long as the width, so a' is not smaller than
// b'. Without an overlap it returns false and zeros.
bool StandKreisErsatzrechteck(double r, double e, double* A, double* b, double* a) {
    double breite = 0.0, sehne = 0.0;
    if (!StandKreisErsatzflaeche(r, e, A, &breite, &sehne) || !(*A > 0.0)) {
        *A = *b = *a = 0.0;
        return false;
    }
    // The rectangle of the lens's area with the lens's proportions: a'/b' = chord/width.
    const double verhaeltnis = sehne / breite;
    *a = std::sqrt(*A * verhaeltnis);
    *b = std::sqrt(*A / verhaeltnis);
    return true;
}

// Passive earth pressure as a force against the horizontal load, separately in x and y, together
// with the moment it causes about the base. Example: Hx = 50, ep = 40 per metre, b = 2 m and half
// mobilised: 0.5 * 40 * 2 = 40, so Rx = -40 and 10 remain. With t - zp = 0.5 m the moment dMy is
// +20. An output that is not needed may be null.
void StandErdwiderstandAnsatz(double* Rx, double* Ry, double* dMx, double mobilisierung, double Hx, double Hy,
                              double* dMy) {
    const STAND_ZUSTAND& z = Zs();
    // The face that resists a load along y is as long as a. For a strip, where a is the endless
    // 1e100, the resistance is taken per metre like its loads; otherwise any load along y would be
    // cancelled completely.
    const double w = z.Form == STAND_STREIFEN ? 1.0 : z.a;
    // The resistance is limited by the load itself. It can bring the horizontal force down to zero
    // but not turn it round, since earth pressure of this kind arises just as a reaction.
    const double rx = -vorzeichen1(Hx) * std::min(std::fabs(Hx), mobilisierung * z.ep * z.b);
    const double ry = -vorzeichen1(Hy) * std::min(std::fabs(Hy), mobilisierung * z.ep * w);
    const double hebel = z.t - z.zp;
    if (Rx) *Rx = rx;
    if (Ry) *Ry = ry;
    if (dMx) *dMx = ry * hebel;
    if (dMy) *dMy = -rx * hebel;
}

// Depth factor 1 + 0.1 t/b for a base that lies deeper than it is wide, capped at 2.5. With t = 3
// m and b = 1 m it is 1.3; the cap is reached at t/b = 15. Both outputs receive the same factor,
// and either may be null.
void StandTiefenfaktor(double* fd, double* fc, double b, double g1, double p1, double c1, double g2, double p2,
                       double c2) {
    double f = 1.0;
    const double t = Zs().t;
    // The increase needs soil 1 to be no weaker than soil 2 in unit weight, friction angle and
    // cohesion; one lower value leaves the factor at 1. The differences are rounded, so that noise
    // from averaging does not decide. The first condition also keeps a width of zero away from the
    // division.
    if (b > kEps && RundeDezimal(t - b, 2) > 0.0 && RundeDezimal(g1 - g2, 1) >= 0.0 &&
        RundeDezimal(p1 - p2, 1) >= 0.0 && RundeDezimal(c1 - c2, 1) >= 0.0) {
        const double z = 0.1 * t / b;
        f = z >= 1.5 ? 2.5 : 1.0 + z;
    }
    if (fd) *fd = f;
    if (fc) *fc = f;
}

// Buoyancy of the slab: immersed height times area times the unit weight of water. With t = 1.5 m,
// d = 0.5 m, water at 1.2 m and A = 4 m2 the immersed height is 0.3 m and the force 12 kN. The
// height is limited to d, so the soil cover above the slab takes no part. With a null file it
// calculates without legend entries, as the set-up needs it.
double StandAuftriebskraft(std::FILE* liste) {
    const STAND_ZUSTAND& z = Zs();
    const double delta = z.t - z.tw;
    // Water below the base gives no force and no line in the list. Water exactly at the base goes
    // on and is written as partly immersed, with a force of 0.
    if (delta < 0.0) return 0.0;
    double hoehe;
    const char* hText;
    if (delta >= z.d) {
        _ZavTxtZeile(liste, "Der Gründungskörper liegt vollständig im Grundwasser.");
        hoehe = z.d;
        hText = "h";
        if (liste) ZavLegendeEintrag("h", "Höhe des Gründungskörpers");
    } else {
        _ZavTxtZeile(liste, "Der Gründungskörper liegt teilweise im Grundwasser.");
        hoehe = delta;
        hText = "(t-t╬\\w╬r)";
        if (liste) ZavLegendeEintrag("t╬\\w╬r", "Grundwasserstand (unter OK Boden)");
    }
    const double kraft = hoehe * z.A * kGammaWasser;
    // The unit weight of the water, gamma_w; the legend explains the symbols of the lines only
    // where they are written (the set-up computes the force without a list).
    const std::string symbol = ZavFormat("%s╬\\w╬r", kGamma);
    if (z.Form == STAND_STREIFEN) {
        _ZavTxtZeile(liste, "Auftriebskraft: n╬\\a╬r = b╬/.╬r%s╬/.╬r%s = %.2f kN/m", symbol.c_str(), hText, kraft);
    } else {
        _ZavTxtZeile(liste, "Grundfläche des Gründungskörpers A = %.2f m╬/2", z.A);
        _ZavTxtZeile(liste, "Auftriebskraft: N╬\\a╬r = A╬/.╬r%s╬/.╬r%s = %.2f kN", symbol.c_str(), hText, kraft);
    }
    if (liste) ZavLegendeEintrag(symbol.c_str(), "Wichte Wasser (%.1f kN/m╬/3╬r)", kGammaWasser);
    return kraft;
}

// System stiffness K = Eb d^3 / (12 Em l^3) for the two directions. Eb and Em have to be in the
// same unit. Example: Eb = 30000000, d = 0.5 m, Em = 30000, l = 2 m: 3750000 / 2880000 = 1.30. A
// null record is taken as Eb = 0 and gives 0 for both directions.
int StandSystemsteifigkeit(std::FILE* liste, STAND* s, int fehlerListe, double* Kx, double* Ky) {
    STAND_ZUSTAND& z = Zs();
    z.Liste = liste;
    StandSetFundament(s, 0, fehlerListe);
    const double Eb = s ? s->Eb : 0.0;
    // The modulus is averaged from the base down to twice the length l, so each direction gets its
    // own mean in layered ground. Without a profile the denominator is not positive, and the
    // result is 0 instead of a division by zero.
    auto K = [&](double l) {
        const double Em = BPSchichtMittel_cal(2.0 * l, z.t, z.Profil.n, z.Profil.d.data(), z.Profil.Em.data());
        const double nenner = 12.0 * Em * l * l * l;
        return nenner > 0.0 ? Eb * z.d * z.d * z.d / nenner : 0.0;
    };
    // A strip has a stiffness just across its width; kx stays 0, because its length is the endless
    // value. The circle uses its diameter in both directions.
    double kx = 0.0, ky = 0.0;
    if (z.Form == STAND_STREIFEN) {
        ky = K(z.b);
    } else if (z.Form == STAND_KREIS) {
        kx = ky = K(2.0 * z.r);
    } else {
        kx = K(z.a);
        ky = K(z.b);
    }
    if (Kx) *Kx = kx;
    if (Ky) *Ky = ky;
    return 0;
}

// ==============================================================================================
// Soil-pressure distribution.

void StandSohldruckVerteilung(std::FILE* liste, int ebene, STAND* s, int n, const STAND_LAST* lasten,
                              const double* egFaktoren, const STAND_SOHLDRUCK* opt, int fehlerListe) {
    // The calculation works on a copy of the loads: weight, buoyancy and passive resistance are
    // added, then the pressures are found at the corners, the centroid and, if wanted, the column.
    // After that the values are arranged into columns, the governing rows are marked and the table
    // is written. Rows without a result are carried along as "n.e." and explained below the table.
    if (!s) return;
    STAND_SOHLDRUCK o;
    if (opt) o = *opt;
    STAND_ZUSTAND& z = Zs();
    z.Liste = liste;
    StandSetFundament(s, o.ErstesLK, fehlerListe);
    // The corner sketch of a rectangle moves the left margin to the right. The old margin is kept
    // here and put back after the table, so that later text does not start indented.
    const double rand = ZavGetLinkerRand();
    n = lasten ? std::max(n, 0) : 0;

    // Loads with the foundation weight less buoyancy and the passive resistance.
    std::vector<STAND_LAST> l(lasten, lasten + n);
    for (int i = 0; i < n; ++i) {
        STAND_LAST& q = l[static_cast<std::size_t>(i)];
        // The factor applies to the weight less the buoyancy and not to the load of the column.
        // Without a list of factors it is 1.
        const double f = egFaktoren ? egFaktoren[i] : 1.0;
        q.N += (z.G - z.Na) * f;
        double Rx = 0, Ry = 0, dMx = 0, dMy = 0;
        // The resistance is derived from the horizontal loads as given, before they are reduced in
        // the next lines. The order of the outputs is Rx, Ry, dMx and then, after the inputs, dMy.
        StandErdwiderstandAnsatz(&Rx, &Ry, &dMx, o.Mobilisierung, q.Hx, q.Hy, &dMy);
        q.Hx += Rx;
        q.Hy += Ry;
        q.Mx += dMx;
        q.My += dMy;
        // For a strip the effects along its length are dropped after the resistance has been
        // added. Just the load and the moment across the width can move the resultant towards an
        // edge.
        if (z.Form == STAND_STREIFEN) {
            q.Hx = 0.0;
            q.My = 0.0;
        }
    }

    std::vector<double> x, y;
    umriss(*s, &x, &y);
    const int ne = static_cast<int>(x.size());
    const bool rechteck = z.Form == STAND_RECHTECK;
    // A circular base is taken as the 64-gon of its area and gets the table of extreme values: left
    // out, its pressures would be missing from the list without a word.
    const bool extremTabelle = z.Form == STAND_STREIFEN || z.Form == STAND_KREIS || ne > 8;
    double xs = 0.0, ys = 0.0;
    // A base without area has no pressure plane.
    const bool flaeche = ne >= 3 && PolygonFlaeche(ne, x.data(), y.data()) > 1e-12;
    if (flaeche) PolygonSchwerpunkt(ne, x.data(), y.data(), &xs, &ys);
    // A coordinate of 9999 or more marks the column point as not given. Then the extra column and
    // its explanation are left out.
    const bool stuetze = o.StuetzeX < 9999.0 && o.StuetzeY < 9999.0;

    // Pressures: corners, centroid, column point.
    const std::size_t breite = static_cast<std::size_t>(ne) + 2;
    // One row per collective with ne + 2 places: the corners at 0 to ne - 1, the centroid at ne,
    // the column point at ne + 1. For a rectangle a row has 6 places. The last place stays 0 when
    // no column point is given and is not read then.
    std::vector<double> p(static_cast<std::size_t>(n) * breite, 0.0);
    bool ohneEbene = false, hebtAb = false;
    for (int i = 0; i < n; ++i) {
        const STAND_LAST& q = l[static_cast<std::size_t>(i)];
        double* zeile = p.data() + static_cast<std::size_t>(i) * breite;
        // A footing that lifts off has no pressure at all: no resultant to place.
        if (StandHebtAb(q.N)) {
            std::fill(zeile, zeile + breite, ZAV_NICHT_ERMITTELT);
            // The whole row is filled with the marker, not just one place. Later steps look at the
            // first value of a row to decide whether the collective has a result at all.
            hebtAb = true;
        } else if (flaeche && Sigma0Punkte(ne, x.data(), y.data(), q.N, q.Mx, q.My, zeile) < 1) {
            // Reached when the corner pressures could be found, which the function reports by a
            // value below 1. The centroid and the column are calculated separately, as they are no
            // corners of the outline.
            zeile[ne] = Sigma0Punkt(ne, x.data(), y.data(), q.N, q.Mx, q.My, xs, ys);
            if (stuetze) zeile[ne + 1] = Sigma0Punkt(ne, x.data(), y.data(), q.N, q.Mx, q.My, o.StuetzeX, o.StuetzeY);
        } else {
            // Either the base has no area or no pressure plane exists for this load. The reason is
            // kept apart from lifting off, because the two get different notes and different
            // entries in the failure list.
            std::fill(zeile, zeile + breite, ZAV_NICHT_ERMITTELT);
            ohneEbene = true;
        }
    }

    // Heading and explanation.
    ZAV_reserveSpaceCM(liste, 4.0);
    if (z.Konzept == 1) {
        ZavUeberschrift(liste, ebene, "Sohldruck");
        ZavHinweisZeile(liste, "Ermittlung der Sohldrücke unter Annahme linearer Bodenspannungen und Zugausfall");
    } else {
        ZavUeberschrift(liste, ebene, "Bodenpressung");
        ZavHinweisZeile(liste, "Ermittlung der Bodenpressungen unter Annahme linearer Bodenspannungen und Zugausfall");
    }
    // What the pressures hold: the foundation's weight with the soil cover beside the column, and
    // the buoyancy where the base lies in the ground water.
    {
        const bool streifen = z.Form == STAND_STREIFEN;
        const char* einheit = streifen ? "kN/m" : "kN";
        const char* neben = s->StuetzenFlaeche <= 0.0 ? "" : streifen ? " neben der Wand" : " neben der Stütze";
        if (z.Na > 0.0)
            ZavHinweisZeile(liste, "Mit Eigengewicht und Bodenauflast%s %c = %.2f %s, mit Auftrieb %c╬\\a╬r = %.2f %s",
                            neben, streifen ? 'g' : 'G', z.G, einheit, streifen ? 'n' : 'N', z.Na, einheit);
        else
            ZavHinweisZeile(liste, "Mit Eigengewicht und Bodenauflast%s %c = %.2f %s, ohne Auftrieb", neben,
                            streifen ? 'g' : 'G', z.G, einheit);
    }
    if (!rechteck) {
        ZavHinweisZeile(liste, "Minimale und maximale Spannungen: " ZAV_SIGMA "╬\\Min╬r, " ZAV_SIGMA
                               "╬\\Max╬r, Spannung im "
                               "Schwerpunkt der Platte: " ZAV_SIGMA "╬\\SP╬r");
        if (stuetze) ZavHinweisZeile(liste, "Spannung im Schwerpunkt der Stütze: " ZAV_SIGMA "╬\\ST╬r");
    } else {
        ZavHinweisZeile(liste, "Spannung in den Eckpunkten: %s╬\\1╬r bis %s╬\\4╬r, Spannung im Schwerpunkt: %s╬\\5╬r",
                        kSigma, kSigma, kSigma);
        // The position is noted before the sketch is drawn and restored afterwards, so the table
        // begins at the same height beside it. The margin is moved by 2.5 cm, the size of the
        // sketch.
        const int slot = ZavPositionMerken(liste);
        ZavBildEckpunkte(liste, 2.5, 2.5, kSigma);
        if (slot >= 0) ZavPositionZurueck(liste, slot);
        ZavSetLinkerRand(liste, rand + 2.5);
        if (stuetze) ZavHinweisZeile(liste, "Spannung im Schwerpunkt der Stütze: " ZAV_SIGMA "╬\\ST╬r");
    }
    if (o.Notiz && liste) o.Notiz(liste);

    // Columns.
    std::vector<std::vector<double>> spaltenWerte;
    std::vector<std::string> koepfe;
    // Copies one place of every row into a vector of its own, since the table wants the values of
    // a column to lie one behind the other while p holds them row by row.
    auto spalteAus = [&](int k) {
        std::vector<double> v(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            v[static_cast<std::size_t>(i)] = p[static_cast<std::size_t>(i) * breite + static_cast<std::size_t>(k)];
        return v;
    };
    // Both hold positions in spaltenWerte and not corner numbers. In the table of extreme values
    // these are 0 for the smallest, 1 for the largest, 2 for the centroid and 3 for the column.
    std::vector<int> markeMax;  // columns marked at their largest value
    int markeMin = -1;          // column marked at its smallest value
    if (extremTabelle) {
        std::vector<double> mn(static_cast<std::size_t>(n)), mx(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            const double* zeile = p.data() + static_cast<std::size_t>(i) * breite;
            if (zeile[0] == ZAV_NICHT_ERMITTELT) {
                mn[static_cast<std::size_t>(i)] = mx[static_cast<std::size_t>(i)] = ZAV_NICHT_ERMITTELT;
                continue;
            }
            // The search covers the ne corners and leaves out the centroid and the column point.
            // With a linear distribution the extremes of the base lie at corners of the outline.
            mn[static_cast<std::size_t>(i)] = *std::min_element(zeile, zeile + ne);
            mx[static_cast<std::size_t>(i)] = *std::max_element(zeile, zeile + ne);
        }
        spaltenWerte.push_back(mn);
        koepfe.push_back(ZavFormat("%s╬\\Min╬r", kSigma));
        markeMin = 0;
        spaltenWerte.push_back(mx);
        koepfe.push_back(ZavFormat("%s╬\\Max╬r", kSigma));
        markeMax.push_back(1);
        spaltenWerte.push_back(spalteAus(ne));
        koepfe.push_back(ZavFormat("%s╬\\SP╬r", kSigma));
        markeMax.push_back(2);
        if (stuetze) {
            spaltenWerte.push_back(spalteAus(ne + 1));
            koepfe.push_back(ZavFormat("%s╬\\ST╬r", kSigma));
            markeMax.push_back(3);
        }
    } else {
        // Up to eight corners are shown one by one. Each of these columns, and those of the
        // centroid and the column point, is marked at its largest value; a smallest value is not
        // looked for in this kind of table.
        for (int k = 0; k < ne; ++k) {
            spaltenWerte.push_back(spalteAus(k));
            koepfe.push_back(ZavFormat("%s╬\\%d╬r", kSigma, k + 1));
            markeMax.push_back(k);
        }
        spaltenWerte.push_back(spalteAus(ne));
        koepfe.push_back(ZavFormat(rechteck ? "%s╬\\5╬r" : "%s╬\\SP╬r", kSigma));
        markeMax.push_back(ne);
        if (stuetze) {
            spaltenWerte.push_back(spalteAus(ne + 1));
            koepfe.push_back(ZavFormat("%s╬\\ST╬r", kSigma));
            markeMax.push_back(ne + 1);
        }
    }

    // Governing rows; collectives without a pressure plane take no part.
    std::vector<int> marken(static_cast<std::size_t>(n), 0);
    if (!o.AlleZeilen) {
        // Marks the row of the largest or smallest value of a column. With equal values the first
        // row wins, because the comparison is strict. A column that holds nothing but markers
        // leaves no mark.
        auto mark = [&](const std::vector<double>& v, bool groesster) {
            int best = -1;
            double bv = groesster ? -1e100 : 1e100;
            for (int i = 0; i < n; ++i) {
                const double w = v[static_cast<std::size_t>(i)];
                if (w == ZAV_NICHT_ERMITTELT) continue;
                if (groesster ? w > bv : w < bv) {
                    bv = w;
                    best = i;
                }
            }
            if (best >= 0) marken[static_cast<std::size_t>(best)] = 1;
        };
        if (markeMin >= 0) mark(spaltenWerte[static_cast<std::size_t>(markeMin)], false);
        for (int k : markeMax) mark(spaltenWerte[static_cast<std::size_t>(k)], true);
        // A collective without a pressure plane is a failure of its own and always shown.
        for (int i = 0; i < n; ++i)
            if (p[static_cast<std::size_t>(i) * breite] == ZAV_NICHT_ERMITTELT) marken[static_cast<std::size_t>(i)] = 1;
    }

    std::vector<OLITABSPALTE> sp;
    // One column more than the value columns, for the running number. The pointers into
    // spaltenWerte are taken here, after the last column has been added; adding another one later
    // could move the vectors and make them invalid.
    const int nSp = static_cast<int>(spaltenWerte.size()) + 1;
    InitAllocOLITABSPALTE(nSp, &sp);
    lkSpalte(&sp[0], n, z.ErstesLK);
    for (std::size_t k = 0; k < spaltenWerte.size(); ++k)
        zahlSpalte(&sp[k + 1], koepfe[k], "kN/m╬/2", extremTabelle ? 7 : 8, spaltenWerte[k].data());
    ZavTabelleSUEK(liste, nSp, n, sp.data(), o.AlleZeilen ? nullptr : marken.data(), 0, 0, nullptr, nullptr, 0,
                   nullptr);
    // The note goes below the corner plan beside the table, at the list's margin: beside the
    // table it would begin on the plan's corner.
    if (rechteck) ZAV_setYPositionCM(liste, 4, -1.0);
    ZavSetLinkerRand(liste, rand);
    if (ohneEbene) {
        ZavTxtZeileMarkiert(liste, "╬bn.e.: Die Sohldruckresultierende liegt außerhalb der Sohlfläche.", 0);
        ZavListeZeile(fehlerListe, "Die Sohldruckresultierende liegt außerhalb der Sohlfläche.");
    }
    if (hebtAb) {
        ZavTxtZeileMarkiert(liste, "╬bn.e.: Das Fundament hebt ab (Normalkraft in der Sohlfuge N < 0).", 0);
        StandAbhebenMelden(fehlerListe);
    }
    ZAV_setFlags(liste, 896);
}

// The one definition of lifting off that the checks share. A force of zero within the tolerance
// does not count: it is handled as a base without load, whose eccentricity is endless if there is
// a moment.
bool StandHebtAb(double N0) { return N0 <= -kEps; }

// Several checks of the same foundation find the same lift-off, but the failure list should hold
// it once. The entry is recognised by its exact wording, so the text is kept in one constant for
// both the search and the entry.
void StandAbhebenMelden(int fehlerListe) {
    static const char* const kText = "Das Fundament hebt ab (Normalkraft in der Sohlfuge N < 0).";
    for (int i = 0; i < ZavListeAnzahl(fehlerListe); ++i)
        if (std::strcmp(ZavListeEintrag(fehlerListe, i), kText) == 0) return;
    ZavListeZeile(fehlerListe, "%s", kText);
}

// Writes the verdict that replaces a check when the footing lifts off, since there is no resultant
// to judge. A number above 0 names the collective; 0 stands for the permanent load. The failure is
// reported here as well, so a caller must not add it again.
void StandAbhebenUrteil(std::FILE* liste, int lk, int fehlerListe) {
    const std::string N0 = mitK(Zs().N0);
    if (lk > 0)
        _ZavTxtZeile(liste, "╬bIm Lastkollektiv %d hebt das Fundament ab (%s╬b < 0)!", lk, N0.c_str());
    else
        _ZavTxtZeile(liste, "╬bUnter ständiger Last hebt das Fundament ab (%s╬b < 0)!", N0.c_str());
    ZavTxtZeileMarkiert(liste, ZavFormat("╬b%s Nachweis kann nicht geführt werden.", kPfeil).c_str(), 0);
    StandAbhebenMelden(fehlerListe);
}

// ==============================================================================================
// Eccentricity and overturning.

namespace {

const char* const kKeineAusmitte = "Keine ausmittige Beanspruchung vorhanden %s Der Nachweis entfällt.";

// First kern under permanent load: |ex/bx| + |ey/by| must not exceed 1/6. Example: a = 3 m, b = 2
// m, D = 500 kN, Mx = 50, My = 75: ex = 0.15 and ey = 0.10, the sum is 0.05 + 0.05 = 0.10 and the
// safety 1.67. It returns 999 without any moment and 0 when the footing lifts off. Horizontal
// loads do not enter.
double _ZulAusmitteStaendigRechteck(std::FILE* liste, const STAND_LAST& q) {
    STAND_ZUSTAND& z = Zs();
    const double D = q.N + z.G - z.Na;
    const bool hebtAb = StandHebtAb(D);
    const bool streifen = istStreifen();
    // A strip is checked across its width: a moment about the axis across it (from a load along
    // the strip) moves the resultant along the strip, not towards an edge of the base.
    const double My = streifen ? 0.0 : q.My;
    if (!hebtAb && std::fabs(q.Mx) < kEps && std::fabs(My) < kEps) {
        _ZavTxtZeile(liste, kKeineAusmitte, kPfeil);
        return 999.0;
    }
    // For a strip the 1 m is a mere divisor: ex is 0 there, so its term vanishes. Dividing by the
    // true side a would work on the endless value.
    const double bx = streifen ? 1.0 : z.a;
    const double by = z.b;
    const std::string N0 = mitK(z.N0);
    // One line each: values set under each other with blanks part in a proportional font.
    if (streifen) {
        // Each value stands with its unit: entries parted by two blanks are broken only between them.
        _ZavTxtZeile(liste, "Schnittgrößen im Schwerpunkt der Fundamentsohle:  %s = %.2f kN/m,  %s = %.2f kNm/m",
                     N0.c_str(), D, mitK(z.M0).c_str(), q.Mx);
        ZavLegendeEintrag(z.N0.c_str(), "Normalkraft in der Sohlfuge");
    } else {
        _ZavTxtZeile(liste,
                     "Schnittgrößen im Schwerpunkt der Fundamentsohle:  %s = %.2f kN,  %s = %.2f kNm,  %s = "
                     "%.2f kNm",
                     N0.c_str(), D, mitK(z.M0x).c_str(), q.Mx, mitK(z.M0y).c_str(), q.My);
        ZavLegendeEintrag(z.N0.c_str(), "Normalkraft in Sohlfuge");
    }
    ZavLegendeEintrag(z.M0.c_str(), "Momentenbelastung im Schwerpunkt der Sohlfuge");
    if (hebtAb) {
        ZavZeilenVorschub(liste, 0.3);
        StandAbhebenUrteil(liste, 0, z.FehlerListe);
        return 0.0;
    }
    double ex, ey;
    // A moment without normal force puts the resultant at infinity. The huge value makes the ratio
    // fail below, where a division by zero could give an undefined number.
    if (std::fabs(D) < kEps) {
        ex = ey = 1e100;
    } else {
        ex = My / D;
        ey = q.Mx / D;
    }
    const double r = (by > 0.0 ? std::fabs(ey / by) : 1e100) + (bx > 0.0 ? std::fabs(ex / bx) : 1e100);
    double s = r > 0.0 ? (1.0 / 6.0) / r : 999.0;
    if (streifen) {
        _ZavTxtZeile(liste, "Exzentrizität der Resultierenden: e = %.2f m", ey);
    } else {
        _ZavTxtZeile(liste, "Exzentrizität der Resultierenden: e╬\\x╬r = %.2f m, e╬\\y╬r = %.2f m", ex, ey);
    }
    ZavZeilenVorschub(liste, 0.3);
    // Judged with two decimals, in which 1/6 reads as 0.17. The sign, the verdict, the
    // highlighting and the sentences below all follow from this one comparison.
    const StandVergleich gezeigt = StandGezeigterVergleich(r, "<=", 1.0 / 6.0, 2);
    const bool ok = gezeigt.gilt;
    const char vgl = gezeigt.zeichen;
    const std::string zeile =
        streifen ? ZavFormat("e/b = %s%.2f %c 1/6", ok ? "" : "╬b", r, vgl)
                 : ZavFormat("e╬\\x╬r/b╬\\x╬r + e╬\\y╬r/b╬\\y╬r = %s%.2f %c 1/6", ok ? "" : "╬b", r, vgl);
    ZavTxtZeileMarkiert(liste, zeile.c_str(), ok ? 1 : 0);
    ZavZeilenVorschub(liste, 0.3);
    if (ok) {
        // A ratio that passes in its rounded form can lie slightly above 1/6 and would then give a
        // safety a little under 1. It is raised to 1, so that a caller who tests the returned
        // value comes to the same verdict as the list.
        s = std::max(s, 1.0);
        _ZavTxtZeile(liste, "╬b%s die Resultierende befindet sich in der 1. Kernfläche", kPfeil);
        _ZavTxtZeile(liste, "╬b  d.h. es entsteht keine klaffende Fuge infolge ständiger Last.");
    } else {
        _ZavTxtZeile(liste, "╬b%s die Resultierende befindet sich außerhalb der 1. Kernfläche", kPfeil);
        _ZavTxtZeile(liste, "╬b  d.h. es entsteht eine klaffende Fuge infolge ständiger Last.");
        ZavListeZeile(z.FehlerListe, "Es entsteht eine klaffende Fuge infolge ständiger Last.");
    }
    return s;
}

double _ZulAusmitteGesamtRechteck(std::FILE* liste, int n, const STAND_LAST* lasten, const STAND_KIPPEN& o,
                                  double* werte) {
    // Second kern under total load, over all collectives: |e/b| up to 1/3 for a strip, and for a
    // rectangle the sum of the squared ratios up to 1/9. With ex/bx = 0.2 and ey/by = 0.1 the sum
    // is 0.04 + 0.01 = 0.05, below 0.111, and the safety is 2.22. It leaves the governing
    // collective in the shared state.
    STAND_ZUSTAND& z = Zs();
    const bool streifen = istStreifen();
    const double bx = streifen ? 1.0 : z.a;
    const double by = z.b;
    fortschrittMax(1, n);
    z.MassgebendLK = -1;
    double vmax = -1e100;
    const std::size_t nn = static_cast<std::size_t>(n);
    std::vector<double> N(nn), Mx(nn), My(nn), ex(nn), ey(nn), v(nn);
    int abhebenLK = -1;
    // Ratio of eccentricity to width. A base without width passes with no eccentricity and
    // otherwise gets the huge value, so that it fails instead of dividing by zero.
    auto quot = [](double e, double b) { return b > 0.0 ? e / b : (e == 0.0 ? 0.0 : 1e100); };
    for (int i = 0; i < n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const STAND_LAST& q = lasten[i];
        N[k] = z.G + q.N - z.Na;
        double dMx = 0, dMy = 0;
        // Just the moments of the passive resistance are needed here. The horizontal forces
        // themselves do not change the position of the resultant in the base.
        StandErdwiderstandAnsatz(nullptr, nullptr, &dMx, o.Mobilisierung, q.Hx, q.Hy, &dMy);
        Mx[k] = q.Mx + dMx;
        // A strip is checked across its width only (see the permanent-load check).
        My[k] = streifen ? 0.0 : q.My + dMy;
        // A collective that lifts the footing off has no resultant in the base: it governs.
        if (StandHebtAb(N[k])) {
            // The collective is left out of the search for the largest ratio, which is why the
            // loop goes on at once. Its returned value is 0, and the first one of this kind is
            // remembered for the verdict.
            ex[k] = ey[k] = v[k] = ZAV_NICHT_ERMITTELT;
            if (werte) werte[i] = 0.0;
            if (abhebenLK < 0) abhebenLK = i;
            fortschrittSchritt(1);
            continue;
        }
        if (std::fabs(N[k]) < kEps) {
            const bool moment = std::fabs(Mx[k]) >= kEps || std::fabs(My[k]) >= kEps;
            ex[k] = ey[k] = moment ? 1e100 : 0.0;
        } else {
            ex[k] = My[k] / N[k];
            ey[k] = Mx[k] / N[k];
        }
        const double qx = quot(ex[k], bx), qy = quot(ey[k], by);
        v[k] = streifen ? std::fabs(qy) + std::fabs(qx) : qx * qx + qy * qy;
        if (werte) {
            const double rv = RundeDezimal(std::fabs(v[k]), 2);
            werte[i] = rv == 0.0 ? ZAV_UNENDLICH : RundeDezimal(1.0 / 3.0, 2) / RundeDezimal(v[k], 2);
        }
        if (v[k] > vmax) {
            vmax = v[k];
            z.MassgebendLK = i;
        }
        fortschrittSchritt(1);
    }
    // Lifting off outweighs any ratio found for the other collectives, so the first such
    // collective replaces the governing one.
    if (abhebenLK >= 0) z.MassgebendLK = abhebenLK;
    // No collective, or none with a noticeable eccentricity, needs no check. For a rectangle the
    // tolerance applies to the sum of squares, so a ratio e/b up to about 0.003 counts as centred.
    // Past this point the largest ratio is at least 0.00001 unless a footing lifts off, and the
    // division for the safety is possible.
    if (abhebenLK < 0 && (n <= 0 || (vmax > -kEps && vmax < kEps))) {
        _ZavTxtZeile(liste, kKeineAusmitte, kPfeil);
        return 999.0;
    }
    std::vector<int> marken(nn, 0);
    // The table shows just the governing row unless all rows are asked for. The marks are handed
    // over in the form of one flag per collective.
    if (z.MassgebendLK >= 0) marken[static_cast<std::size_t>(z.MassgebendLK)] = 1;
    // The squared ratios of a rectangle are small numbers: they are shown, and judged, with three
    // significant digits of the largest, so that the utilisation can be read.
    const int stellen = streifen || vmax < 0.0 ? 2 : StandSignifikanteNachkomma(&vmax, 1, 1.0, 2);
    std::vector<OLITABSPALTE> sp;
    const int nSp = streifen ? 5 : 7;
    InitAllocOLITABSPALTE(nSp, &sp);
    lkSpalte(&sp[0], n, z.ErstesLK);
    if (streifen) {
        zahlSpalte(&sp[1], mitK(z.N0), "kN/m", 8, N.data());
        zahlSpalte(&sp[2], mitK(z.M0), "kNm/m", 8, Mx.data());
        zahlSpalte(&sp[3], "e", "m", 6, ey.data());
        zahlSpalte(&sp[4], "e/b", "-", 8, v.data());
    } else {
        zahlSpalte(&sp[1], mitK(z.N0), "kN", 8, N.data());
        zahlSpalte(&sp[2], mitK(z.M0x), "kNm", 8, Mx.data());
        zahlSpalte(&sp[3], mitK(z.M0y), "kNm", 8, My.data());
        zahlSpalte(&sp[4], "e╬\\x╬r", "m", 6, ex.data());
        zahlSpalte(&sp[5], "e╬\\y╬r", "m", 6, ey.data());
        zahlSpalte(&sp[6], "(e╬\\x╬r/b╬\\x╬r)╬/2╬r + (e╬\\y╬r/b╬\\y╬r)╬/2╬r", "-", 20, v.data(), stellen);
    }
    ZavTabelleSUEK(liste, nSp, n, sp.data(), o.AlleZeilen ? nullptr : marken.data(), nSp, 0, nullptr, nullptr, 0,
                   nullptr);
    ZavLegendeEintrag(z.N0.c_str(), "Normalkraft in Sohlfuge");
    ZavLegendeEintrag(z.M0.c_str(), "Momentenbelastung im Schwerpunkt der Sohlfuge");
    if (abhebenLK >= 0) {
        StandAbhebenUrteil(liste, abhebenLK + std::max(z.ErstesLK, 1), z.FehlerListe);
        return 0.0;
    }
    const double L = streifen ? 1.0 / 3.0 : 1.0 / 9.0;
    // Formed after the return for lifting off, because in that case the largest ratio may still be
    // the start value -1e100.
    double s = L / vmax;
    const StandVergleich gezeigt = StandGezeigterVergleich(vmax, "<=", L, stellen);
    const bool ok = gezeigt.gilt;
    const char vgl = gezeigt.zeichen;
    const std::string zeile = streifen ? ZavFormat("(e/b)╬\\max╬r = %s%.2f %c 1/3", ok ? "" : "╬b", vmax, vgl)
                                       : ZavFormat(
                                             "((e╬\\x╬r/b╬\\x╬r)╬/2╬r + "
                                             "(e╬\\y╬r/b╬\\y╬r)╬/2╬r)╬\\max╬r = %s%.*f %c 1/9",
                                             ok ? "" : "╬b", stellen, vmax, vgl);
    ZavTxtZeileMarkiert(liste, zeile.c_str(), ok ? 1 : 0);
    ZavZeilenVorschub(liste, 0.3);
    if (ok) {
        s = std::max(s, 1.0);
        _ZavTxtZeile(liste, "╬b%s Die maßgebende Resultierende befindet sich in der 2. Kernfläche,", kPfeil);
        _ZavTxtZeile(liste, "╬b  d.h. keine klaffende Fuge über den Schwerpunkt hinaus.");
    } else {
        _ZavTxtZeile(liste, "╬b%s Die maßgebende Resultierende befindet sich außerhalb der 2. Kernfläche,", kPfeil);
        _ZavTxtZeile(liste, "╬b  d.h. es entsteht eine klaffende Fuge über den Schwerpunkt hinaus.");
        ZavListeZeile(z.FehlerListe, "Es entsteht eine klaffende Fuge über den Schwerpunkt hinaus infolge Gesamtlast.");
    }
    return s;
}

// The kern checks of a circular base of radius r: the resultant at e = sqrt(e_x^2 + e_y^2) from
// the centre lies in the first kern (no gaping joint) for e <= r/4, and the joint gapes at most up
// to the centre for e <= 0.59 r.  `staendig` chooses the first (one collective, no passive
// resistance), otherwise the second over all collectives.  A circle has these two kerns in closed
// form, so it gets a verdict like a rectangle; the stresses of its 64-gon alone would leave the
// check of the resultant's position undone.
double ausmitteKreis(std::FILE* liste, int n, const STAND_LAST* lasten, double mobilisierung, bool staendig,
                     double* werte) {
    // The permanent case and the total case share this code; staendig switches the limit, the
    // passive resistance, the numbering and the wording. With r = 2 m, N = 400 kN and a resulting
    // moment of 240 kNm the eccentricity is 0.6 m and e/r = 0.30: too much for the first kern,
    // within the second with 0.59. No eccentricity returns 999, lifting off returns 0.
    STAND_ZUSTAND& z = Zs();
    const double grenze = staendig ? 0.25 : 0.59;
    const char* grenzText = staendig ? "1/4" : "0.59";
    const std::size_t nn = static_cast<std::size_t>(std::max(n, 0));
    std::vector<double> N(nn), Mx(nn), My(nn), e(nn), v(nn);
    z.MassgebendLK = -1;
    double vmax = -1e100;
    int abhebenLK = -1;
    for (std::size_t k = 0; k < nn; ++k) {
        const STAND_LAST& q = lasten[k];
        N[k] = z.G + q.N - z.Na;
        double dMx = 0, dMy = 0;
        if (!staendig) StandErdwiderstandAnsatz(nullptr, nullptr, &dMx, mobilisierung, q.Hx, q.Hy, &dMy);
        Mx[k] = q.Mx + dMx;
        My[k] = q.My + dMy;
        // A collective that lifts the footing off has no resultant in the base: it governs.
        if (StandHebtAb(N[k])) {
            e[k] = v[k] = ZAV_NICHT_ERMITTELT;
            if (werte) werte[k] = 0.0;
            if (abhebenLK < 0) abhebenLK = static_cast<int>(k);
            continue;
        }
        // A circle has no preferred direction, so the two moments are joined to one resultant.
        // That is why a single ratio e/r is enough here, where a rectangle needs two.
        const double M = std::hypot(Mx[k], My[k]);
        // Without normal force any moment gives an endless eccentricity, while no moment gives
        // none. The same two cases are told apart for a radius of 0 in the next line.
        e[k] = std::fabs(N[k]) < kEps ? (M >= kEps ? 1e100 : 0.0) : M / std::fabs(N[k]);
        v[k] = z.r > 0.0 ? e[k] / z.r : (e[k] == 0.0 ? 0.0 : 1e100);
        if (werte) {
            // Limit and ratio are divided in the rounded form in which they are printed: a ratio
            // of 0.40 gives 0.59 / 0.40 = 1.475. A ratio that rounds to 0.00 gets the marker for
            // infinite, as it cannot be a divisor.
            const double rv = RundeDezimal(v[k], 2);
            werte[k] = rv == 0.0 ? ZAV_UNENDLICH : RundeDezimal(grenze, 2) / rv;
        }
        if (v[k] > vmax) {
            vmax = v[k];
            z.MassgebendLK = static_cast<int>(k);
        }
    }
    // As for the rectangle, a collective that lifts off governs, whatever the ratios of the
    // others. Its number is taken from the first one found.
    if (abhebenLK >= 0) z.MassgebendLK = abhebenLK;
    if (abhebenLK < 0 && (nn == 0 || vmax < kEps)) {
        _ZavTxtZeile(liste, kKeineAusmitte, kPfeil);
        return 999.0;
    }
    std::vector<OLITABSPALTE> sp;
    InitAllocOLITABSPALTE(6, &sp);
    lkSpalte(&sp[0], n, staendig ? 1 : z.ErstesLK);
    zahlSpalte(&sp[1], mitK(z.N0), "kN", 8, N.data());
    zahlSpalte(&sp[2], mitK(z.M0x), "kNm", 8, Mx.data());
    zahlSpalte(&sp[3], mitK(z.M0y), "kNm", 8, My.data());
    zahlSpalte(&sp[4], "e", "m", 6, e.data());
    zahlSpalte(&sp[5], "e/r", "-", 8, v.data());
    ZavTabelleSUEK(liste, 6, n, sp.data(), nullptr, 6, 0, nullptr, nullptr, 0, nullptr);
    ZavLegendeEintrag(z.N0.c_str(), "Normalkraft in Sohlfuge");
    ZavLegendeEintrag(z.M0.c_str(), "Momentenbelastung im Schwerpunkt der Sohlfuge");
    _ZavTxtZeile(liste, "Kreisfundament: Radius r = %.2f m, e = Abstand der Resultierenden vom Mittelpunkt", z.r);
    if (abhebenLK >= 0) {
        // The permanent load has no number and is passed as 0, which chooses the other sentence.
        // Otherwise the number matches the first column of the table.
        StandAbhebenUrteil(liste, staendig ? 0 : abhebenLK + std::max(z.ErstesLK, 1), z.FehlerListe);
        return 0.0;
    }
    const StandVergleich gezeigt = StandGezeigterVergleich(vmax, "<=", grenze, 2);
    const bool ok = gezeigt.gilt;
    const char vgl = gezeigt.zeichen;
    const std::string zeile = staendig
                                  ? ZavFormat("e/r = %s%.2f %c %s", ok ? "" : "╬b", vmax, vgl, grenzText)
                                  : ZavFormat("(e/r)╬\\max╬r = %s%.2f %c %s", ok ? "" : "╬b", vmax, vgl, grenzText);
    ZavTxtZeileMarkiert(liste, zeile.c_str(), ok ? 1 : 0);
    ZavZeilenVorschub(liste, 0.3);
    double sicherheit = grenze / vmax;
    if (ok) {
        // Keeps the returned safety in step with the verdict, for a ratio that passes as printed
        // but lies slightly above the limit.
        sicherheit = std::max(sicherheit, 1.0);
        if (staendig) {
            _ZavTxtZeile(liste, "╬b%s die Resultierende befindet sich in der 1. Kernfläche", kPfeil);
            _ZavTxtZeile(liste, "╬b  d.h. es entsteht keine klaffende Fuge infolge ständiger Last.");
        } else {
            _ZavTxtZeile(liste, "╬b%s Die maßgebende Resultierende befindet sich in der 2. Kernfläche,", kPfeil);
            _ZavTxtZeile(liste, "╬b  d.h. keine klaffende Fuge über den Schwerpunkt hinaus.");
        }
    } else if (staendig) {
        _ZavTxtZeile(liste, "╬b%s die Resultierende befindet sich außerhalb der 1. Kernfläche", kPfeil);
        _ZavTxtZeile(liste, "╬b  d.h. es entsteht eine klaffende Fuge infolge ständiger Last.");
        ZavListeZeile(z.FehlerListe, "Es entsteht eine klaffende Fuge infolge ständiger Last.");
    } else {
        _ZavTxtZeile(liste, "╬b%s Die maßgebende Resultierende befindet sich außerhalb der 2. Kernfläche,", kPfeil);
        _ZavTxtZeile(liste, "╬b  d.h. es entsteht eine klaffende Fuge über den Schwerpunkt hinaus.");
        ZavListeZeile(z.FehlerListe, "Es entsteht eine klaffende Fuge über den Schwerpunkt hinaus infolge Gesamtlast.");
    }
    return sicherheit;
}

// Guards the stress functions, which need a real area. Fewer than three corners or an area of
// practically zero lead to "n.e." in the table.
bool flaecheDa(const std::vector<double>& x, const std::vector<double>& y) {
    return x.size() >= 3 && PolygonFlaeche(static_cast<int>(x.size()), x.data(), y.data()) > 1e-12;
}

// Outline moved to its centroid (the linear stresses are taken about it).
void umrissImSchwerpunkt(const STAND& s, std::vector<double>* x, std::vector<double>* y) {
    umriss(s, x, y);
    const int n = static_cast<int>(x->size());
    if (n < 3 || PolygonFlaeche(n, x->data(), y->data()) <= 1e-12) return;
    double xs = 0, ys = 0;
    PolygonSchwerpunkt(n, x->data(), y->data(), &xs, &ys);
    for (int i = 0; i < n; ++i) {
        (*x)[static_cast<std::size_t>(i)] -= xs;
        (*y)[static_cast<std::size_t>(i)] -= ys;
    }
}

double _SohlspannungSchwerpunktPolygon(std::FILE* liste, const STAND& s, int n, const STAND_LAST* lasten,
                                       double* werte) {
    // For a polygon there is no closed form of the kern, so the stress at the centroid is listed
    // for each collective and no verdict is given. The list of results and the return value are
    // therefore 0, which here does not mean a failed check.
    STAND_ZUSTAND& z = Zs();
    std::vector<double> x, y;
    umrissImSchwerpunkt(s, &x, &y);
    const int ne = static_cast<int>(x.size());
    std::vector<double> sigma(static_cast<std::size_t>(n), 0.0);
    for (int i = 0; i < n; ++i) {
        // The six places are passed with the normal force in the third and the moments in the
        // fourth and fifth. A pressing force goes in as negative, because tension counts as
        // positive there; the minus sign in front of the stress turns the result back to
        // compression positive.
        const double kraft[6] = {0.0, 0.0, -(z.G + lasten[i].N - z.Na), lasten[i].Mx, lasten[i].My, 0.0};
        sigma[static_cast<std::size_t>(i)] =
            flaecheDa(x, y) ? -SpannungPunktPolygonXY(kraft, ne, x.data(), y.data(), 0.0, 0.0) : ZAV_NICHT_ERMITTELT;
        if (werte) werte[i] = 0.0;
    }
    std::vector<OLITABSPALTE> sp;
    InitAllocOLITABSPALTE(2, &sp);
    lkSpalte(&sp[0], n, z.ErstesLK);
    zahlSpalte(&sp[1], ZavFormat("%s╬\\0╬r", kSigma), "kN/m╬/2", 8, sigma.data());
    ZavTabelleSUEK(liste, 2, n, sp.data(), nullptr, 2, 0, nullptr, nullptr, 0, nullptr);
    return 0.0;
}

double _SohlspannungEckenPolygon(std::FILE* liste, const STAND& s, const STAND_LAST& q) {
    // Stresses at the corners of a polygon under permanent load, one row per corner. As with the
    // stress at the centroid it is a listing without verdict, and the returned 0 is no safety.
    STAND_ZUSTAND& z = Zs();
    std::vector<double> x, y;
    umrissImSchwerpunkt(s, &x, &y);
    const int ne = static_cast<int>(x.size());
    std::vector<double> sigma(static_cast<std::size_t>(ne), ZAV_NICHT_ERMITTELT);
    const double kraft[6] = {0.0, 0.0, z.Na - z.G - q.N, q.Mx, q.My, 0.0};
    // Compression positive, as in the soil-pressure tables.
    if (flaecheDa(x, y)) {
        SpannungenPolygonXY(kraft, ne, x.data(), y.data(), sigma.data());
        for (double& w : sigma) w = -w;
    }
    std::vector<OLITABSPALTE> sp;
    InitAllocOLITABSPALTE(2, &sp);
    lkSpalte(&sp[0], ne, 1, "Punkt");
    sp[0].Breite = 3;
    zahlSpalte(&sp[1], ZavFormat("%s╬\\0╬r", kSigma), "kN/m╬/2", 8, sigma.data());
    ZavTabelleSUEK(liste, 2, ne, sp.data(), nullptr, 2, 0, nullptr, nullptr, 0, nullptr);
    return 0.0;
}

}  // namespace

double StandAusmitteStaendig(std::FILE* liste, int ebene, STAND* s, STAND_LAST last, const STAND_AUSMITTE* opt,
                             int fehlerListe) {
    // Chooses the check by the form of the base: circle and rectangle or strip get a verdict and
    // return a safety, a polygon gets the list of its corner stresses. The form is read from the
    // shared state, so the set-up has to come before the heading. The row number starts at 1, as
    // there is a single collective.
    if (!s) return 0.0;
    STAND_ZUSTAND& z = Zs();
    z.Liste = liste;
    StandSetFundament(s, 0, fehlerListe);
    const bool kreis = z.Form == STAND_KREIS;
    const char* kopf = !istRechteckig() && !kreis ? "Sohlnormalspannung in den Ecken aus ständiger Last"
                       : z.Konzept == 1           ? "Zulässige Lage der Sohldruckresultierenden"
                                                  : "Nachweis der zulässigen Ausmitte aus ständiger Last";
    ZavUeberschrift(liste, ebene, "%s", kopf);
    if (opt && opt->Notiz && liste) opt->Notiz(liste);
    if (kreis) return ausmitteKreis(liste, 1, &last, 0.0, true, nullptr);
    if (istRechteckig()) return _ZulAusmitteStaendigRechteck(liste, last);
    return _SohlspannungEckenPolygon(liste, *s, last);
}

double StandKippenGesamt(std::FILE* liste, int ebene, STAND* s, int n, const STAND_LAST* lasten,
                         const STAND_KIPPEN* opt, int fehlerListe, double* werte) {
    // The counterpart for all collectives, with the same choice by form. A null list of loads
    // counts as no collectives. The array werte, if given, must have a place for each of the n
    // collectives; the chosen check fills it.
    if (!s) return 0.0;
    STAND_KIPPEN o;
    if (opt) o = *opt;
    STAND_ZUSTAND& z = Zs();
    z.Liste = liste;
    StandSetFundament(s, o.ErstesLK, fehlerListe);
    n = lasten ? std::max(n, 0) : 0;
    const bool kreis = z.Form == STAND_KREIS;
    const char* kopf = !istRechteckig() && !kreis ? "Sohlnormalspannung im Schwerpunkt aus Gesamtlast"
                       : z.Konzept == 1           ? "Nachweis der Sicherheit gegen Kippen"
                                                  : "Nachweis der zulässigen Ausmitte aus Gesamtlast";
    ZavUeberschrift(liste, ebene, "%s", kopf);
    if (o.Notiz && liste) o.Notiz(liste);
    if (kreis) return ausmitteKreis(liste, n, lasten, o.Mobilisierung, false, werte);
    if (istRechteckig()) return _ZulAusmitteGesamtRechteck(liste, n, lasten, o, werte);
    return _SohlspannungSchwerpunktPolygon(liste, *s, n, lasten, werte);
}

// ==============================================================================================
// Admissible soil pressure by the table method.

namespace {

// Table 1: non-cohesive soil, structures not sensitive to settlement (rows t, columns b').
constexpr double kTabelle1[5 * 5] = {0.0, 0.5, 1.0, 1.5, 2.0,  //
                                     0.5, 200, 300, 400, 500,  //
                                     1.0, 270, 370, 470, 570,  //
                                     1.5, 340, 440, 540, 640,  //
                                     2.0, 400, 500, 600, 700};
// Table 2: non-cohesive soil, structures sensitive to settlement.
constexpr double kTabelle2[5 * 7] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0,  //
                                     0.5, 200, 300, 330, 280, 250, 220,  //
                                     1.0, 270, 370, 360, 310, 270, 240,  //
                                     1.5, 340, 440, 390, 340, 290, 260,  //
                                     2.0, 400, 500, 420, 360, 310, 280};
// Cohesive soils: per type and consistency the values at t = 0.5, 1.0, 1.5, 2.0.
constexpr double kBindig[4][3][4] = {{{130, 180, 220, 250}, {130, 180, 220, 250}, {130, 180, 220, 250}},
                                     {{150, 180, 220, 250}, {220, 280, 330, 370}, {330, 380, 440, 500}},
                                     {{120, 140, 160, 180}, {170, 210, 250, 280}, {280, 320, 360, 400}},
                                     {{90, 110, 130, 150}, {140, 180, 210, 230}, {200, 240, 270, 300}}};
// The order of these names is the first index of the table for cohesive soils above, and that of
// the consistencies below is the second. Whoever reorders one has to reorder the other, or the
// list would name a soil other than the one whose values were used.
const char* const kBindigTyp[4] = {"reiner Schluff", "gemischtkörniger Boden", "tonig schluffiger Boden", "fetter Ton"};
const char* const kKonsistenz[3] = {"steif", "halbfest", "fest"};
const char* const kLagerung[2] = {"in gleichmäßig festem Verband", "in wechselnden Schichten oder klüftig"};
const char* const kZustand[2] = {"nicht brüchig bzw. wenige bis gar keine Verwitterungsspuren",
                                 "brüchig bzw. mit deutlichen Verwitterungsspuren"};
const char* const kDin1054_2005 = "DIN 1054: Baugrund; Sicherheitsnachweise im Erd- und Grundbau, Januar 2005";
const char* const kDin1054_1976 = "DIN 1054: Baugrund, Zulässige Belastung des Baugrunds, November 1976";

// True for a compact base, with a' less than twice b': 2.5 m by 1.5 m gives 1.67 and counts. A
// negative a stands for a circle and counts too. The effective length 0, which a strip carries,
// falls between the two conditions and gets no increase. The sides have to be sorted before, a not
// smaller than b.
bool rechteckFaktor(double a, double b) {
    return (a > kEps && b > 0.0 && RundeDezimal(a / b - 2.0, 2) < 0.0) || a < -kEps;
}

// Table 2 with its factor; b' the smaller, a' the larger effective side (-1 for circles).  Wide
// bases lose 10 % of the value of b' = 3 m per further metre.
double tabelle2(double* f2, std::string* meldung, double a, double b) {
    // A negative result means the table may not be used, and the text says why. The sides are
    // sorted first. The limits follow, then the fixed 150 for small bases, and at last the table
    // itself, so a later step can rely on at least 0.5 m for width and depth.
    const double t = Zs().t;
    *f2 = 1.0;
    if (a > kEps && a < b) std::swap(a, b);
    if (RundeDezimal(b - 0.3, 3) < 0.0) {
        *meldung = "Breite bzw. Ersatzbreite zu klein (b' < 0.3)";
        return -1.0;
    }
    if (RundeDezimal(t - 0.3, 3) < 0.0) {
        *meldung = "Einbindetiefe zu klein (t < 0.3)";
        return -1.0;
    }
    if (RundeDezimal(b - 5.0, 3) > 0.0) {
        *meldung = "Breite bzw. Ersatzbreite zu groß (b' > 5)";
        return -1.0;
    }
    if (RundeDezimal(b - 0.5, 3) < 0.0 || RundeDezimal(t - 0.5, 3) < 0.0) return 150.0;
    // The table ends at 3 m and is read there for wider bases, so the reduction stands for the
    // missing columns. For b' = 4 m and t = 1 m the value is 240 and the factor 0.9, which makes
    // 216 for a long base.
    if (b > 3.0) *f2 = 1.0 - 0.1 * (b - 3.0);
    if (rechteckFaktor(a, b)) {
        if (t >= 0.6 * b || b > 1.0)
            *f2 *= 1.2;
        else if (b > 0.5)
            *f2 *= 1.1;
    }
    // Depth and width are cut to the last row and column. A base deeper than 2 m gets the value
    // for 2 m and no extrapolated one.
    return TabInterpol2D(kTabelle2, 4, 6, std::min(t, 2.0), std::min(b, 3.0), 0);
}

double tabelleBindig(double* f, std::string* meldung, const STAND_REGELFALL& o, double a, double b) {
    // The same pattern for cohesive soil with limits of its own: at least 0.2 m width and 0.5 m
    // depth, at most 5 m width, and a fixed 80 for widths below 0.5 m. Width enters the table
    // value not at all but only the factor.
    const double t = Zs().t;
    *f = 1.0;
    if (a > kEps && a < b) std::swap(a, b);
    if (RundeDezimal(b - 0.2, 2) < 0.0) {
        *meldung = "Breite bzw. Ersatzbreite zu klein (b' < 0.2)";
        return -1.0;
    }
    if (RundeDezimal(t - 0.5, 2) < 0.0) {
        *meldung = "Einbindetiefe zu klein (t < 0.5)";
        return -1.0;
    }
    if (RundeDezimal(b - 5.0, 2) > 0.0) {
        *meldung = "Breite bzw. Ersatzbreite ist zu groß (b' > 5.0)";
        return -1.0;
    }
    if (RundeDezimal(b - 0.5, 3) < 0.0) return 80.0;
    // Type and consistency come from the input and serve as indices, so they are forced into the
    // range of the table.
    const int typ = std::clamp(o.BindigTyp, 0, 3);
    const int kon = std::clamp(o.Konsistenz, 0, 2);
    // The chosen row is laid out as pairs of depth and value, the form in which the interpolation
    // wants it. For mixed-grained stiff soil the pairs are 0.5/150, 1.0/180, 1.5/220 and 2.0/250;
    // a depth of 0.75 m lies between 150 and 180. Greater depths than 2 m take the last value.
    double zeilen[4 * 2];
    for (int i = 0; i < 4; ++i) {
        zeilen[2 * i] = 0.5 * (i + 1);
        zeilen[2 * i + 1] = kBindig[typ][kon][i];
    }
    const double sigma = TabInterpolSpalten(zeilen, 4, 2, std::min(t, 2.0), 0, 1, 0);
    // Wide bases: 10 % less per metre beyond 2 m.
    if (RundeDezimal(b - 2.0, 3) > 0.0) *f = 1.0 - 0.1 * (b - 2.0);
    // Rectangles with a'/b' < 2 and circles carry 20 % more, whatever their width.
    if (rechteckFaktor(a, b)) *f *= 1.2;
    return sigma;
}

// Rock has a fixed value by bedding and condition, from 4000 down to 1000. Neither width nor depth
// matters, and the factor stays at the 1 that the caller has set.
double tabelleFels(const STAND_REGELFALL& o) {
    if (o.FelsLagerung == 0) return o.FelsZustand == 0 ? 4000.0 : 1500.0;
    return o.FelsZustand == 0 ? 2000.0 : 1000.0;
}

}  // namespace

double StandRegelfallTabelle1(double* f, std::string* meldung, double a, double b, double V, double Ha, double Hb) {
    // Table for bearing capacity with its factor. Example: a' = 3 m, b' = 2 m, t = 1.5 m, water at
    // 2.5 m, no horizontal load: 1.2 for the compact shape, 0.8 for the water 1 m below the base,
    // together 0.96; the table gives 640, the product is 614.4. The result is the bare table
    // value, the caller multiplies. A negative result means not applicable, with the reason in
    // meldung.
    const STAND_ZUSTAND& z = Zs();
    const double t = z.t;
    double fak = 1.0;
    std::string m;
    double ergebnis;
    // The horizontal loads belong to the sides, so they change places with them. Otherwise a load
    // along the short side would later be treated as one along the long side.
    if (a > kEps && a < b) {
        std::swap(a, b);
        std::swap(Ha, Hb);
    }
    if (RundeDezimal(b - 0.3, 2) < 0.0) {
        m = "Breite bzw. Ersatzbreite zu klein (b' < 0.3)";
        ergebnis = -1.0;
    } else if (RundeDezimal(t - 0.3, 2) < 0.0) {
        m = "Einbindetiefe zu klein (t < 0.3)";
        ergebnis = -1.0;
    } else if (RundeDezimal(b - 0.5, 3) < 0.0 || RundeDezimal(t - 0.5, 3) < 0.0) {
        // Bases narrower or shallower than 0.5 m, but within the limits, get the fixed value with
        // the factor 1. The steps for shape, water and horizontal load below are not run for them.
        ergebnis = 150.0;
    } else {
        if (rechteckFaktor(a, b) && RundeDezimal(t - 0.6 * b, 3) >= 0.0) fak *= 1.2;
        // Depth of the water below the base, 0 if it stands higher. Less than one width away it
        // reduces the value: at the base the factor is 0.6, at half the width 0.8, at the full
        // width nothing is lost.
        const double dw = std::max(z.tw - t, 0.0);
        if (b > dw) fak *= 0.6 + 0.4 * dw / b;
        const double H = std::sqrt(Ha * Ha + Hb * Hb);
        // A horizontal load reduces the value by the square of 1 - H/V; on a long base with the
        // load purely along the long side the simple power is used. H/V = 0.1 costs 19 or 10
        // percent. Without a vertical load the factor becomes 0, which avoids the division.
        if (H > kEps) {
            if (std::fabs(V) < kEps)
                fak = 0.0;
            else if (RundeDezimal(a / b - 2.0, 3) > 0.0 && std::fabs(Hb) < kEps)
                fak *= 1.0 - Ha / V;
            else
                fak *= (1.0 - H / V) * (1.0 - H / V);
        }
        ergebnis = TabInterpol2D(kTabelle1, 4, 4, std::min(t, 2.0), std::min(b, 2.0), 0);
    }
    if (f) *f = fak;
    if (meldung) *meldung = m;
    return ergebnis;
}

namespace {

// Values of the collectives, one entry each, as the tables show them.
struct RegelfallWerte {
    // The vectors get their full length once. The table columns point straight into them, so they
    // must not grow or shrink while a table is being built.
    explicit RegelfallWerte(std::size_t nn)
        : N(nn), Mx(nn), My(nn), a(nn), b(nn), Ha(nn), Hb(nn), vorh(nn), tab(nn), f(nn), zul(nn), my(nn) {}
    std::vector<double> N, Mx, My, a, b, Ha, Hb, vorh, tab, f, zul, my;
};

// One call of the check by the table method (or against a given admissible soil pressure).
struct Regelfall {
    // Holds the data of one run and its steps. The order of the calls is Einleitung,
    // Voraussetzungen, then Kollektive and Tabellen if the preconditions hold, and at the end
    // Urteil or NichtAnwendbar. Kollektive is the step that sets alleAnwendbar, abhebenLK, etaMin
    // and myMax, on which the verdict rests.
    std::FILE* liste;
    int ebene;
    int n;
    const STAND_LAST* lasten;
    const STAND_REGELFALL& o;
    STAND_ZUSTAND& z;
    // This and the following members are initialised from z and o, which therefore have to be
    // declared before them. They are also a snapshot: an object made before StandSetFundament
    // would carry the form and symbols of another foundation.
    bool teil = z.Konzept == 1;
    // A negative pressure in the options asks for the tables. Zero or more is taken as the
    // admissible value itself, and no table is read.
    bool tabelle = o.Sohldruck < 0.0;
    bool streifen = istStreifen();
    std::string N0 = mitK(z.N0);
    bool alleAnwendbar = true;
    int abhebenLK = -1;  // the first collective that lifts the footing off
    double etaMin = 1e100, myMax = 0.0;

    // Heading and the lines that explain the method.
    void Einleitung() const {
        if (tabelle) {
            ZavUeberschrift(
                liste, ebene, "%s",
                teil ? "Ermittlung des aufnehmbaren Sohldruckes" : "Ermittlung der zulässigen Bodenpressung");
            const int nr = ZavLiteraturNr(teil ? kDin1054_2005 : kDin1054_1976);
            if (teil)
                _ZavTxtZeile(liste,
                             "Ermittlung des aufnehmbaren Sohldruckes für einfache Fälle nach [%d], Abschn. 7.7 "
                             "und Anhang A:",
                             nr);
            else
                _ZavTxtZeile(liste, "Verfahren für Regelfälle mit Hilfe der Tabellen aus [%d], Abschn. 4.2:", nr);
        } else {
            ZavUeberschrift(liste, ebene, "%s",
                            teil ? "Nachweis des aufnehmbaren Sohldruckes" : "Nachweis der zulässigen Bodenpressung");
        }
        if (streifen) {
            _ZavTxtZeile(liste, "Zur Berücksichtigung einer Lastexzentrizität wird die Ersatzbreite b' ermittelt.");
            _ZavTxtZeile(liste,
                         teil ? "Der vorhandene Sohldruck ergibt sich zu %s╬\\0,vorh╬r = %s/b'."
                              : "Die vorhandene Bodenpressung ergibt sich zu %s╬\\0,vorh╬r = %s/b'.",
                         kSigma, N0.c_str());
        } else if (z.Form == STAND_KREIS) {
            _ZavTxtZeile(liste,
                         "Zur Berücksichtigung von Lastexzentrizitäten wird die Ersatzfläche A' nach [%d] "
                         "ermittelt,",
                         ZavLiteraturNr("DIN 4017: Baugrund, Berechnung des Grundbruchwiderstandes von "
                                        "Flächengründungen, März 2006"));
            _ZavTxtZeile(liste,
                         "die Tabellen werden für das flächengleiche Rechteck  a'╬/.╬rb' = A'  gelesen, dessen "
                         "Seiten");
            _ZavTxtZeile(liste, "sich wie Sehne und Breite von A' verhalten (mittig: a' = b' = r╬/.╬r%s^0.5).", kPi);
            _ZavTxtZeile(liste,
                         teil ? "Der vorhandene Sohldruck ergibt sich zu %s╬\\0,vorh╬r = %s/A'."
                              : "Die vorhandene Bodenpressung ergibt sich zu %s╬\\0,vorh╬r = %s/A'.",
                         kSigma, N0.c_str());
        } else {
            _ZavTxtZeile(liste,
                         "Zur Berücksichtigung von Lastexzentrizitäten werden die Ersatzbreiten a' > b' ermittelt.");
            _ZavTxtZeile(liste,
                         teil ? "Der vorhandene Sohldruck ergibt sich zu %s╬\\0,vorh╬r = %s/(a'╬/.╬rb')."
                              : "Die vorhandene Bodenpressung ergibt sich zu %s╬\\0,vorh╬r = "
                                "%s/(a'╬/.╬rb').",
                         kSigma, N0.c_str());
        }
        if (tabelle) {
            _ZavTxtZeile(liste, "Mit dem Faktor f ist der ausgelesene Wert %s╬\\Tab╬r zu erhöhen bzw. abzumindern.",
                         kSigma);
            _ZavTxtZeile(liste,
                         "Der Faktor f ist abhängig von Seitenverhältnis, Breite, Einbindetiefe und Grundwasserstand.");
            _ZavTxtZeile(liste,
                         teil ? "Der maßgebende aufnehmbare Sohldruck ergibt sich zu  %s╬\\0,zul╬r = "
                                "f╬/.╬r%s╬\\Tab╬r."
                              : "Die maßgebende zulässigen Bodenpressung sich zu  %s╬\\0,zul╬r = "
                                "f╬/.╬r%s╬\\Tab╬r.",
                         kSigma, kSigma);
        }
        if (teil)
            _ZavTxtZeile(liste, "Der Ausnutzungsgrad ergibt sich zu  %s = %s╬\\0,vorh╬r/%s╬\\0,zul╬r.", kMu, kSigma,
                         kSigma);
        else
            _ZavTxtZeile(liste, "Die Sicherheit ergibt sich zu  %s = %s╬\\0,zul╬r/%s╬\\0,vorh╬r.", kEta, kSigma,
                         kSigma);
        ZavZeilenVorschub(liste, 0.5);
        if (o.Notiz && liste) o.Notiz(liste);
    }

    // The preconditions of the method and the description of the ground; true when they hold.
    bool Voraussetzungen(int ausmitteErfuellt) const {
        // The tests end early on purpose: without the check of eccentricity nothing else is looked
        // at, and with a given pressure the ground need not be described. For the table method the
        // description is written in full even when a condition fails, so that the list shows the
        // reason.
        bool gegeben = true;
        if (!ausmitteErfuellt) {
            _ZavTxtZeile(liste, "Nachweis der zulässigen Ausmitte nicht erbracht (s.o.).");
            gegeben = false;
        } else if (!tabelle) {
            _ZavTxtZeile(liste,
                         "Der aufnehmbare Sohldruck beträgt laut Bodengutachten %s╬\\0,zul╬r = %.2f "
                         "kN/m╬/2",
                         kSigma, o.Sohldruck);
        } else {
            _ZavTxtZeile(liste, "Beschaffenheit des Baugrundes:");
            if (o.Bodenart == 1) {
                _ZavTxtZeile(liste, "╬/o╬r Bodentyp (Bindiger Boden): %s", kBindigTyp[std::clamp(o.BindigTyp, 0, 3)]);
                _ZavTxtZeile(liste, "╬/o╬r Konsistenz: %s", kKonsistenz[std::clamp(o.Konsistenz, 0, 2)]);
            } else if (o.Bodenart == 2) {
                _ZavTxtZeile(liste, "╬/o╬r Fels");
                _ZavTxtZeile(liste, "╬/o╬r Lagerungszustand: %s", kLagerung[o.FelsLagerung == 0 ? 0 : 1]);
                _ZavTxtZeile(liste, "╬/o╬r Zustand des Gesteins: %s", kZustand[o.FelsZustand == 0 ? 0 : 1]);
            } else {
                _ZavTxtZeile(liste, "╬/o╬r nichtbindiger Boden");
                _ZavTxtZeile(liste, o.Setzungsempfindlich ? "╬/o╬r setzungsempfindliches Bauwerk"
                                                          : "╬/o╬r setzungsunempfindliches Bauwerk");
                if (o.HoheFestigkeit) {
                    if (teil)
                        _ZavTxtZeile(liste,
                                     "╬/o╬r Boden weist hohe Festigkeit gem. [%d] 7.7.2.2 (3) auf (Erhöhung um "
                                     "%.0f%%%%) ",
                                     ZavLiteraturNr(kDin1054_2005), (o.Erhoehung - 1.0) * 100.0);
                    else
                        _ZavTxtZeile(liste,
                                     "╬/o╬r Boden weist hohe Festigkeit auf (Erhöhung des aufnehmbaren "
                                     "Sohldruckes um %.0f%%%%) ",
                                     (o.Erhoehung - 1.0) * 100.0);
                }
            }
            _ZavTxtZeile(liste, "╬/o╬r Einbindetiefe des Fundamentes  t = %.2f m ", z.t);
            // The call also writes its findings into the list, so it must run in any case and not
            // be skipped when another condition has already failed.
            if (!Gleichfoermig()) gegeben = false;
            // Water at or above the base is accepted under non-cohesive soil if the base lies at
            // least 0.8 m deep and at least as deep as the foundation is wide. With t = 1.0 m and
            // a rectangle 1.5 m wide the first holds and the second does not, so the tables may
            // not be used.
            if (o.Bodenart == 0 && RundeDezimal(z.tw - z.t, 2) <= 0.0) {
                ZavZeilenVorschub(liste, 0.3);
                const double breite = std::min(z.a, z.b);
                const bool tief = RundeDezimal(z.t, 2) >= 0.8;
                if (!(tief && RundeDezimal(z.t, 2) >= RundeDezimal(breite, 2))) {
                    _ZavTxtZeile(liste, "╬b%s Der Grundwasserspiegel liegt oberhalb der Gründungssohle", kPfeil);
                    ZavTxtZeileMarkiert(liste,
                                        tief ? "╬b  und die Einbindetiefe ist geringer als die Fundamentbreite."
                                             : "╬b  und die Einbindetiefe ist geringer als 0.8 m.",
                                        0);
                    gegeben = false;
                }
            }
        }
        return gegeben;
    }

    // The tables hold for ground of about uniform strength, of the kind they are read for, down
    // to twice the foundation's width below its base and at least 2 m (DIN 1054 (1.05) 7.7.1 with
    // Anhang A; DIN 1054 (11.76) 4.2).  Against the layers of the record: a layer within that
    // depth of another kind (a cohesive layer under the table for non-cohesive soil, a
    // non-cohesive one under the table for cohesive soil, any soil under the table for rock) or of
    // clearly lower strength than the layer at the base (a friction angle more than 5° below
    // its own, less than half its cohesion or its constrained modulus) is named with its depth;
    // false when there is one.  The layers are those the checks take, else those of the described
    // profile; without any the list says what the tables take for granted.
    bool Gleichfoermig() const {
        // Works on the copy of the record kept by the set-up. Layers that the calculation uses
        // have priority over those of the described profile. Without any it reports the assumption
        // and lets the check go on, as there is nothing that speaks against it.
        const STAND& e = z.Eingabe;
        const bool gegeben = e.SchichtenGegeben && e.nSchichten > 0 && !e.Schicht.empty();
        const std::vector<STAND_SCHICHT>& schichten = gegeben ? e.Schicht : e.ProfilSchichten;
        const int ns = gegeben ? std::min(e.nSchichten, static_cast<int>(e.Schicht.size()))
                               : static_cast<int>(e.ProfilSchichten.size());
        const double breite = streifen ? z.b : z.Form == STAND_KREIS ? 2.0 * z.r : std::min(z.a, z.b);
        const double tiefe = std::max(2.0 * breite, 2.0);
        static const char* const kArt[3] = {"nichtbindigen Boden", "bindigen Boden", "Fels"};
        const int art = std::clamp(o.Bodenart, 0, 2);
        if (ns <= 0) {
            ZavZeilenVorschub(liste, 0.3);
            _ZavTxtZeile(liste, "Die Tabellenwerte setzen bis %.2f m unter der Sohle (doppelte Fundamentbreite,",
                         tiefe);
            _ZavTxtZeile(liste, "mindestens 2 m) annähernd gleichmäßigen %s voraus; Schichten sind nicht angegeben.",
                         kArt[art]);
            return true;
        }
        struct {
            const std::vector<STAND_SCHICHT>& Schicht;
        } s{schichten};
        const double unten = z.t + tiefe;
        // The layer at the base: the first whose bottom lies below it; the last reaches down
        // without end.
        int basis = ns - 1;
        // Collects the upper edge of each layer and finds the one that carries the base. Layers of
        // 1.0, 2.0 and 5.0 m with t = 1.5 m give the second, whose lower edge at 3.0 m is the
        // first below the base. If the base stands exactly on an edge, the layer beneath it is
        // meant, not the one above.
        double zOben = 0.0;
        std::vector<double> oben(static_cast<std::size_t>(ns));
        for (int i = 0; i < ns; ++i) {
            oben[static_cast<std::size_t>(i)] = zOben;
            zOben += s.Schicht[static_cast<std::size_t>(i)].d;
            if (basis == ns - 1 && i < ns - 1 && RundeDezimal(zOben - z.t, 3) > 0.0) basis = i;
        }
        const STAND_SCHICHT& ref = s.Schicht[static_cast<std::size_t>(basis)];
        std::vector<std::string> zeilen;
        for (int i = basis; i < ns; ++i) {
            const STAND_SCHICHT& l = s.Schicht[static_cast<std::size_t>(i)];
            const double zo = oben[static_cast<std::size_t>(i)];
            // Layers that begin at or below the lower limit no longer matter. They are sorted by
            // depth, so the search can end here.
            if (RundeDezimal(zo - unten, 2) >= 0.0) break;
            const bool letzte = i == ns - 1;
            // Depths counted from the base, as the message gives them. The layer at the base would
            // begin above it and is set to 0.
            const double von = std::max(zo - z.t, 0.0), bis = zo + l.d - z.t;
            std::vector<std::string> gruende;
            // A layer without a known type is not held against the check. Rock below a soil table
            // is accepted, as it is stronger, whereas under the rock table any soil is foreign.
            const bool fremd = l.Typ >= 0 && l.Typ != art && (art == 2 || l.Typ != 2);
            if (fremd) gruende.push_back(l.Typ == 1 ? "bindiger Boden" : l.Typ == 0 ? "nichtbindiger Boden" : "Fels");
            // Strength is compared with the layer at the base, so that layer itself is left out.
            // With 35 degrees at the base, 30 degrees below is still accepted and 29.5 is named;
            // with 40 MN/m2 at the base, 18 MN/m2 is named because it is less than half. A base
            // layer without cohesion or modulus gives no measure for that value.
            if (i > basis) {
                if (RundeDezimal(ref.Phi - l.Phi - 5.0, 1) > 0.0)
                    gruende.push_back(
                        ZavFormat("%s╬\\cal╬r = %.1f° gegenüber %.1f° an der Sohle", kPhi, l.Phi, ref.Phi));
                if (RundeDezimal(ref.c, 1) > 0.0 && RundeDezimal(l.c - 0.5 * ref.c, 1) < 0.0)
                    gruende.push_back(ZavFormat("c╬\\cal╬r = %.1f gegenüber %.1f kN/m╬/2╬r an der Sohle", l.c, ref.c));
                if (RundeDezimal(ref.Em, 0) > 0.0 && RundeDezimal(l.Em - 0.5 * ref.Em, 0) < 0.0)
                    gruende.push_back(ZavFormat("E╬\\m╬r = %.1f gegenüber %.1f MN/m╬/2╬r an der Sohle", l.Em / 1000.0,
                                                ref.Em / 1000.0));
            }
            if (gruende.empty()) continue;
            std::string grund = gruende[0];
            for (std::size_t k = 1; k < gruende.size(); ++k) grund += ", " + gruende[k];
            // The lower edge is named just when it lies inside the depth looked at. The last layer
            // has no end, and one that reaches past the limit is described by its beginning alone.
            zeilen.push_back(
                letzte || RundeDezimal(bis - tiefe, 2) >= 0.0
                    ? ZavFormat("╬/o╬r Schicht %d ab %.2f m unter der Sohle: %s", i + 1, von, grund.c_str())
                    : ZavFormat("╬/o╬r Schicht %d von %.2f m bis %.2f m unter der Sohle: %s", i + 1, von, bis,
                                grund.c_str()));
        }
        if (zeilen.empty()) return true;
        ZavZeilenVorschub(liste, 0.3);
        _ZavTxtZeile(liste, "╬b%s Die Tabellenwerte setzen bis %.2f m unter der Sohle (doppelte Fundamentbreite,",
                     kPfeil, tiefe);
        _ZavTxtZeile(liste, "╬b  mindestens 2 m) annähernd gleichmäßigen %s voraus; dort liegt:", kArt[art]);
        for (const std::string& zeile : zeilen) _ZavTxtZeile(liste, "%s", zeile.c_str());
        return false;
    }

    // Normal force, moments, effective widths a' >= b' with the horizontal loads along them,
    // and the effective area of collective i.
    double Ersatzflaeche(int i, RegelfallWerte& w) const {
        // The load is thought to act in the middle of a smaller base, the effective one. Its sides
        // and the horizontal loads along them go into w, its area is returned for the pressure.
        // Forms differ in the way to the sides, but a' is the longer one for circle and rectangle,
        // as the tables expect.
        const std::size_t k = static_cast<std::size_t>(i);
        const STAND_LAST& q = lasten[i];
        w.N[k] = z.G + q.N - z.Na;
        w.Mx[k] = q.Mx;
        w.My[k] = q.My;
        double flaeche;
        if (streifen) {
            // For a strip the width shrinks by twice the eccentricity: b = 2 m and e = 0.3 m leave
            // 1.4 m. Without normal force e is endless and the width becomes 0, which is later
            // shown as "n.e.". The length a' = 0 tells the factors that there is no ratio of
            // sides.
            const double e = std::fabs(w.N[k]) < kEps ? 1e100 : std::fabs(q.Mx / w.N[k]);
            w.b[k] = std::max(z.b - 2.0 * e, 0.0);
            w.a[k] = 0.0;
            flaeche = w.b[k];
            w.Ha[k] = 0.0;
            w.Hb[k] = q.Hy;
        } else if (z.Form == STAND_KREIS) {
            // The effective area of DIN 4017 about the resultant (the circle's overlap with its
            // mirror, centres 2e apart), as the bearing check takes it: the pressure is taken on
            // it, the tables are read at the sides of the rectangle of its area and proportions.
            const double e = std::fabs(w.N[k]) < kEps ? 1e100 : std::hypot(q.Mx, q.My) / std::fabs(w.N[k]);
            double A = 0.0, bl = 0.0, al = 0.0;
            StandKreisErsatzrechteck(z.r, e, &A, &bl, &al);
            flaeche = A;
            w.a[k] = al;
            w.b[k] = bl;
            // The direction of the load is not followed on a circle. The whole horizontal load is
            // put across the shorter side, where the reduction for a long base does not apply.
            w.Ha[k] = 0.0;
            w.Hb[k] = std::sqrt(q.Hx * q.Hx + q.Hy * q.Hy);
        } else {
            // Turns the loads into the axes of the equivalent rectangle. With an angle of 30
            // degrees Hx = 10 becomes H1 = 8.66 and H2 = -5. For a rectangle the angle is 0 and
            // the loads pass unchanged.
            const double c = std::cos(z.Winkel), si = std::sin(z.Winkel);
            const double H1 = c * q.Hx + si * q.Hy, H2 = c * q.Hy - si * q.Hx;
            const double M1 = c * q.Mx + si * q.My, M2 = c * q.My - si * q.Mx;
            double r1 = 0, r2 = 0;
            flaeche = BPFlaecheRechteck_cal(w.N[k], M1, M2, z.a, z.b, &r1, &r2);
            // The longer side becomes a', and the load along it goes with it. An eccentric load
            // can make the originally longer side the shorter one, so the order has to be found
            // again for each collective.
            if (r1 >= r2) {
                w.a[k] = r1;
                w.b[k] = r2;
                w.Ha[k] = H1;
                w.Hb[k] = H2;
            } else {
                w.a[k] = r2;
                w.b[k] = r1;
                w.Ha[k] = H2;
                w.Hb[k] = H1;
            }
        }
        return flaeche;
    }

    // Table value and factor of collective i by the kind of ground; a negative table value
    // means the table does not apply, with the reason in meldung.
    void Tabellenwert(int i, RegelfallWerte& w, std::string* meldung) const {
        // Writes table value and factor; the caller multiplies them. The load ratio is tested
        // before the table is read, and -2 marks a load that is too inclined, while -1 from the
        // tables marks a size out of range. Both are simply negative for the caller.
        const std::size_t k = static_cast<std::size_t>(i);
        const double H = std::sqrt(w.Ha[k] * w.Ha[k] + w.Hb[k] * w.Hb[k]);
        if (o.Bodenart == 1) {
            // On cohesive soil the horizontal load may reach a quarter of the vertical one: 50 to
            // 200 kN is still allowed. A horizontal load without vertical load fails at once,
            // before the division.
            if (H > kEps && (std::fabs(w.N[k]) < kEps || RundeDezimal(H / w.N[k] - 0.25, 3) > 0.0)) {
                *meldung = ZavFormat(
                    "Res. Horizontallast im Verhältnis zur Vertikallast zu groß (H╬\\Res╬r/%s > "
                    "1/4)",
                    N0.c_str());
                w.tab[k] = -2.0;
            } else {
                w.tab[k] = tabelleBindig(&w.f[k], meldung, o, w.a[k], w.b[k]);
            }
        } else if (o.Bodenart == 2) {
            w.tab[k] = tabelleFels(o);
        } else {
            const double breite = std::min(z.a, z.b);
            // On non-cohesive soil the depth has to grow with the inclination of the load. For a
            // rectangle 2 m wide and H/N = 0.3 it must be at least 1.4 * 2 * 0.3 = 0.84 m.
            if (H > kEps && (std::fabs(w.N[k]) < kEps || RundeDezimal(z.t - 1.4 * breite * H / w.N[k], 2) < 0.0)) {
                *meldung = ZavFormat(
                    "Res. Horizontallast im Verhältnis zur Vertikallast zu groß "
                    "(t < 1.4╬/.╬rb╬/.╬rH╬\\Res╬r/%s)",
                    N0.c_str());
                ZavLegendeEintrag("b", "kleinste Fundamentbreite");
                w.tab[k] = -2.0;
            } else {
                // Table 1 (bearing capacity), for a settlement-sensitive structure table 2
                // (settlement) where that gives less.
                double f1 = 1.0;
                std::string m1;
                const double s1 = StandRegelfallTabelle1(&f1, &m1, w.a[k], w.b[k], w.N[k], w.Ha[k], w.Hb[k]);
                w.tab[k] = s1;
                w.f[k] = f1;
                *meldung = m1;
                // The smaller product of value and factor counts. For b' = 2 m and t = 1 m the
                // tables give 470 and 310, so settlement governs. The comparison is written as a
                // negation: if the second table does not apply while the first does, its negative
                // value is taken over with its message, and the collective is rejected.
                if (o.Setzungsempfindlich) {
                    double f2 = 1.0;
                    std::string m2;
                    const double s2 = tabelle2(&f2, &m2, w.a[k], w.b[k]);
                    if (!(s2 * f2 >= s1 * f1)) {
                        w.tab[k] = s2;
                        w.f[k] = f2;
                        *meldung = m2;
                    }
                }
                // Applied after the choice between the tables, so that the increase for high
                // strength counts for either of them.
                if (o.HoheFestigkeit) w.f[k] *= o.Erhoehung;
            }
        }
    }

    // Existing and admissible soil pressure, safety and utilisation of every collective.
    void Kollektive(RegelfallWerte& w, double* etaZiel) {
        // Fills the values of the collectives and keeps the worst ones for the verdict. The shared
        // state gets the governing collective, which starts at -1 and stays there if no collective
        // can be judged.
        fortschrittMax(1, n);
        z.MassgebendLK = -1;
        for (int i = 0; i < n; ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            const double flaeche = Ersatzflaeche(i, w);
            // A collective that lifts the footing off has no pressure to compare: it governs.
            if (StandHebtAb(w.N[k])) {
                // The fields are filled with markers and the loop goes on, so etaMin and myMax are
                // not touched. Without tables the column of table values stays blank rather than
                // "n.e.", as none was asked for.
                w.vorh[k] = w.zul[k] = w.my[k] = etaZiel[i] = ZAV_NICHT_ERMITTELT;
                w.tab[k] = tabelle ? ZAV_NICHT_ERMITTELT : ZAV_LEER;
                w.f[k] = tabelle ? ZAV_NICHT_ERMITTELT : 1.0;
                if (abhebenLK < 0) abhebenLK = i;
                fortschrittSchritt(1);
                continue;
            }
            // No effective area left: the resultant lies at or beyond the edge.
            w.vorh[k] = flaeche > 1e-9 ? w.N[k] / flaeche : ZAV_NICHT_ERMITTELT;
            std::string meldung;
            w.f[k] = 1.0;
            if (!tabelle) {
                w.zul[k] = o.Sohldruck;
                w.tab[k] = ZAV_LEER;
            } else {
                Tabellenwert(i, w, &meldung);
                w.zul[k] = w.f[k] * w.tab[k];
            }
            // A negative admissible pressure is the sign of a table that does not apply. The
            // reason goes into list 8, which NichtAnwendbar prints later. One such collective is
            // enough to replace the verdict as a whole.
            if (w.zul[k] < 0.0) {
                // The table does not apply: no table value, no factor.
                if (tabelle) w.tab[k] = w.f[k] = ZAV_NICHT_ERMITTELT;
                ZavLegendeEintrag("n.e.", "nicht ermittelt");
                w.zul[k] = ZAV_NICHT_ERMITTELT;
                etaZiel[i] = ZAV_NICHT_ERMITTELT;
                w.my[k] = 0.0;
                alleAnwendbar = false;
                ZavListeZeile(8, "LK %d: %s", i + 1, meldung.c_str());
            } else {
                // Safety is admissible over existing pressure: 400 to 320 gives 1.25 and a
                // utilisation of 0.80. Without effective area the safety is 0 and the utilisation
                // 999.99, so the collective governs as failed. A pressure of zero gives an endless
                // safety.
                etaZiel[i] = w.vorh[k] == ZAV_NICHT_ERMITTELT ? 0.0 : w.vorh[k] > 0.0 ? w.zul[k] / w.vorh[k] : 1e100;
                etaMin = std::min(etaMin, etaZiel[i]);
                w.my[k] = etaZiel[i] > 0.001 ? 1.0 / etaZiel[i] : 999.99;
                if (w.my[k] > myMax) {
                    myMax = w.my[k];
                    z.MassgebendLK = i;
                }
            }
            fortschrittSchritt(1);
        }
        // Set after the loop, because a later collective with a high utilisation could otherwise
        // take the place of the one that lifts off.
        if (abhebenLK >= 0) z.MassgebendLK = abhebenLK;
    }

    // The table of loads and widths (with the table values) and the table of the pressures.
    void Tabellen(const RegelfallWerte& w, const double* etaZiel) const {
        const std::size_t nn = static_cast<std::size_t>(n);
        std::vector<int> marken(nn, 0);
        if (z.MassgebendLK >= 0) marken[static_cast<std::size_t>(z.MassgebendLK)] = 1;
        // A null selection means that the rows are shown without a choice; otherwise the governing
        // one is picked by its mark.
        const int* auswahl = o.AlleZeilen ? nullptr : marken.data();
        ZavZeilenVorschub(liste, 0.3);
        std::vector<OLITABSPALTE> sp;
        InitAllocOLITABSPALTE(12, &sp);
        // Counts the columns that are really used, since their number depends on the form and the
        // method. It serves as index for the next column and at the end as the number given to the
        // table, so the unused ones of the 12 do not appear.
        int k = 0;
        lkSpalte(&sp[static_cast<std::size_t>(k++)], n, z.ErstesLK);
        zahlSpalte(&sp[static_cast<std::size_t>(k++)], N0, streifen ? "kN/m" : "kN", 8, w.N.data());
        if (streifen) {
            zahlSpalte(&sp[static_cast<std::size_t>(k++)], mitK(z.M0), "kNm/m", 8, w.Mx.data());
        } else {
            zahlSpalte(&sp[static_cast<std::size_t>(k++)], mitK(z.M0x), "kNm", 8, w.Mx.data());
            zahlSpalte(&sp[static_cast<std::size_t>(k++)], mitK(z.M0y), "kNm", 8, w.My.data());
            zahlSpalte(&sp[static_cast<std::size_t>(k++)], "a'", "m", 6, w.a.data());
        }
        zahlSpalte(&sp[static_cast<std::size_t>(k++)], "b'", "m", 6, w.b.data());
        if (tabelle) {
            if (!streifen) {
                zahlSpalte(&sp[static_cast<std::size_t>(k++)], "H╬\\a'╬r", "kN", 7, w.Ha.data());
                zahlSpalte(&sp[static_cast<std::size_t>(k++)], "H╬\\b'╬r", "kN", 7, w.Hb.data());
                ZavLegendeEintrag("H╬\\a╬r/H╬\\b╬r", "Horizontallasten in Richtung der entspr. Breiten");
            }
            zahlSpalte(&sp[static_cast<std::size_t>(k++)], ZavFormat("%s╬\\Tab╬r", kSigma), "kN/m╬/2", 8, w.tab.data());
            zahlSpalte(&sp[static_cast<std::size_t>(k++)], "f", "-", 5, w.f.data());
            ZavLegendeEintrag(ZavFormat("%s╬\\Tab╬r", kSigma).c_str(), "Tabellenwert für aufnehmbaren Sohldruck");
        }
        ZavLegendeEintrag(z.N0.c_str(), "Normalkraft in Sohlfuge");
        ZavLegendeEintrag(z.M0.c_str(), "Momentenbelastung im Schwerpunkt der Sohlfuge");
        ZavTabelleSUEK(liste, k, n, sp.data(), auswahl, 0, 0, nullptr, nullptr, 0, nullptr);

        ZavZeilenVorschub(liste, 0.3);
        std::vector<OLITABSPALTE> sb;
        InitAllocOLITABSPALTE(4, &sb);
        const std::string zulS = ZavFormat("%s╬\\0,zul╬r", kSigma);
        lkSpalte(&sb[0], n, z.ErstesLK);
        zahlSpalte(&sb[1], zulS, "kN/m╬/2", 8, w.zul.data());
        zahlSpalte(&sb[2], ZavFormat("%s╬\\0,vorh╬r", kSigma), "kN/m╬/2", 8, w.vorh.data());
        std::vector<double> etaSpalte(etaZiel, etaZiel + n);
        if (teil) {
            zahlSpalte(&sb[3], kMu, "-", 6, w.my.data());
            ZavLegendeEintrag(zulS.c_str(), "aufnehmbarer Sohldruck");
        } else {
            zahlSpalte(&sb[3], kEta, "-", 6, etaSpalte.data());
            ZavLegendeEintrag(zulS.c_str(), "zulässige Bodenpressung");
            ZavLegendeEintrag(kEta, "vorhandene Sicherheit");
        }
        ZavTabelleSUEK(liste, 4, n, sb.data(), auswahl, teil ? 4 : -4, 0, nullptr, nullptr, 0, nullptr);
    }

    // The verdict over all collectives; a failure goes into the failure list.
    void Urteil(int fehlerListe) const {
        // Lifting off is settled first, since the collected extremes leave such a collective out
        // and would speak for the others alone.
        if (abhebenLK >= 0) {
            StandAbhebenUrteil(liste, abhebenLK + std::max(z.ErstesLK, 1), fehlerListe);
            return;
        }
        // The line shows the utilisation (partial factors) or the least safety (global safety),
        // and is judged as shown.
        const double eta = etaMin == 1e100 ? 0.0 : etaMin;
        const StandVergleich v =
            teil ? StandGezeigterVergleich(myMax, "<=", 1.0, 2) : StandGezeigterVergleich(etaMin, ">=", 1.0, 2);
        const bool ok = v.gilt;
        const char* fett = ok ? "" : "╬b";
        std::string zeile;
        if (teil) {
            const std::string vgl = ZavFormat("%s╬\\max╬r = %s%.2f %c 1.0", kMu, fett, myMax, v.zeichen);
            zeile = ZavFormat(ok ? "%s  ╬b%s Der aufnehmbare Sohldruck wird eingehalten."
                                 : "%s  ╬b%s Der aufnehmbare Sohldruck wird überschritten.",
                              vgl.c_str(), kPfeil);
        } else {
            const std::string vgl = ZavFormat("%s╬\\min╬r = %s%.2f %c 1.0", kEta, fett, eta, v.zeichen);
            zeile = ZavFormat(ok ? "%s  ╬b%s Die zulässige Bodenpressung wird eingehalten."
                                 : "%s  ╬b%s Die zulässige Bodenpressung wird überschritten.",
                              vgl.c_str(), kPfeil);
        }
        ZavTxtZeileMarkiert(liste, zeile.c_str(), ok ? 1 : 0);
        // The wording follows the safety concept, as in the heading. The failure list gets the
        // short sentence, without the numbers that stand in the document.
        if (!ok)
            ZavListeZeile(fehlerListe, teil ? "Der aufnehmbare Sohldruck wird überschritten."
                                            : "Die zulässige Bodenpressung wird überschritten.");
    }

    // The method does not apply: the reasons collected, and the failure.
    void NichtAnwendbar(int fehlerListe) const {
        // Prints the reasons that Kollektive has gathered. If the preconditions failed earlier, no
        // collective was looked at and the list is empty; the causes then already stand in the
        // text above.
        if (ZavListeAnzahl(8) > 0) {
            _ZavTxtZeile(liste, "╬bAnmerkungen:");
            ZavListe(8, 0, liste);
            ZavZeilenVorschub(liste, -1.3);
        }
        ZavZeilenVorschub(liste, 0.3);
        const std::string zeile =
            ZavFormat("╬b%s die Voraussetzungen für eine Regelfallbemessung sind nicht gegeben.", kPfeil);
        ZavTxtZeileMarkiert(liste, zeile.c_str(), 0);
        ZavListeZeile(fehlerListe, "Die Voraussetzungen für eine Regelfallbemessung sind nicht gegeben.");
    }
};

}  // namespace

int StandRegelfallbem(std::FILE* liste, int ebene, STAND* s, int n, const STAND_LAST* lasten,
                      const STAND_REGELFALL* opt, int ausmitteErfuellt, int fehlerListe, double* eta) {
    // Runs the table method from the heading to the verdict. The returned 0 says nothing about the
    // outcome, which is found in the failure list and in eta. The result array gets the safeties;
    // it may be null, otherwise it needs n places.
    if (!s) return 0;
    STAND_REGELFALL o;
    if (opt) o = *opt;
    STAND_ZUSTAND& z = Zs();
    z.Liste = liste;
    StandSetFundament(s, o.ErstesLK, fehlerListe);
    // List 8 collects the remarks of a single run. It is emptied before the first step, or the
    // reasons of an earlier foundation would be printed again.
    ZavListeLoeschen(8);
    n = lasten ? std::max(n, 0) : 0;
    Regelfall r{liste, ebene, n, lasten, o, z};

    r.Einleitung();
    const bool gegeben = r.Voraussetzungen(ausmitteErfuellt);
    const std::size_t nn = static_cast<std::size_t>(n);
    // Stands in for the caller's array when none is given, so that the steps can write their
    // safeties without asking. The values are preset to "n.e.", which remains if the preconditions
    // fail and no collective is calculated.
    std::vector<double> eig(nn, ZAV_NICHT_ERMITTELT);
    double* etaZiel = eta ? eta : eig.data();
    for (int i = 0; i < n; ++i) etaZiel[i] = ZAV_NICHT_ERMITTELT;
    if (gegeben) {
        RegelfallWerte w(nn);
        r.Kollektive(w, etaZiel);
        r.Tabellen(w, etaZiel);
    }
    // The second condition has its meaning after Kollektive has run; before that it is true by
    // default. The first one therefore has to be asked along with it.
    if (gegeben && r.alleAnwendbar)
        r.Urteil(fehlerListe);
    else
        r.NichtAnwendbar(fehlerListe);
    return 0;
}

// ==============================================================================================
// Lifting off (partial factors, GZ 1A).

namespace {

const char* const kAbhebenNorm = "DIN 1054: Baugrund; Sicherheitsnachweise im Erd- und Grundbau, Januar 2005";

// The partial factors of a collective, as one text when every collective has the same.
bool gleicheFaktoren(int n, const STAND_ABHEBEN_LAST* l) {
    // Compares the three factors with those of the first collective, rounded to three decimals.
    // One collective or none counts as equal; the caller asks for n > 0 before it reads the first.
    for (int i = 1; i < n; ++i)
        if (RundeDezimal(l[i].gGstb - l[0].gGstb, 3) != 0.0 || RundeDezimal(l[i].gGdst - l[0].gGdst, 3) != 0.0 ||
            RundeDezimal(l[i].gQdst - l[0].gQdst, 3) != 0.0)
            return false;
    return true;
}

}  // namespace

bool StandAbhebenNoetig(STAND* s, int n, const STAND_ABHEBEN_LAST* lasten) {
    // True if something pulls or pushes upwards: buoyancy, or a negative permanent or variable
    // column force. It passes the row number and failure list of the state back to the set-up, so
    // that asking this question does not change them for the check that follows.
    STAND_ZUSTAND& z = Zs();
    StandSetFundament(s, z.ErstesLK, z.FehlerListe);
    bool destabil = z.Na > kEps;
    for (int i = 0; lasten && i < n; ++i) destabil = destabil || lasten[i].Ng < -kEps || lasten[i].NqZug < -kEps;
    return destabil;
}

int StandAbheben(std::FILE* liste, int ebene, STAND* s, int n, const STAND_ABHEBEN_LAST* lasten, int erstesLK,
                 int fehlerListe, double* mu) {
    // Compares design values of lifting and holding forces. The result is 1 if there is nothing
    // that lifts, with utilisations of 0 and no text, and 0 if the check was written, whether it
    // holds or not. The failure list tells the difference.
    STAND_ZUSTAND& z = Zs();
    z.Liste = liste;
    StandSetFundament(s, erstesLK, fehlerListe);
    n = lasten ? std::max(n, 0) : 0;
    const std::size_t nn = static_cast<std::size_t>(n);
    std::vector<double> stbK(nn), dstK(nn), qK(nn), gStb(nn), gDst(nn), gQ(nn), stbD(nn), dstD(nn), my(nn);
    // Only a destabilising action makes a check: the buoyancy, or a column that pulls.
    z.MassgebendLK = -1;
    if (!StandAbhebenNoetig(s, n, lasten)) {
        for (int i = 0; i < n; ++i)
            if (mu) mu[i] = 0.0;
        return 1;
    }
    double myMax = 0.0;
    for (int i = 0; i < n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const STAND_ABHEBEN_LAST& l = lasten[i];
        // The permanent column force is split by sign: pressing it helps the weight, pulling it
        // joins the buoyancy. Example: G = 126.8, Na = 12, Ng = -50, NqZug = -40 with factors
        // 0.90, 1.05 and 1.50: holding 0.90 * 126.8 = 114.1, lifting 1.05 * 62 + 1.50 * 40 =
        // 125.1, utilisation 1.10, so it lifts off. A variable force that presses is left out.
        stbK[k] = z.G + std::max(l.Ng, 0.0);
        dstK[k] = z.Na + std::max(-l.Ng, 0.0);
        qK[k] = std::max(-l.NqZug, 0.0);
        gStb[k] = l.gGstb;
        gDst[k] = l.gGdst;
        gQ[k] = l.gQdst;
        stbD[k] = l.gGstb * stbK[k];
        dstD[k] = l.gGdst * dstK[k] + l.gQdst * qK[k];
        // Without holding force the quotient has no value: 999.99 stands for a certain failure if
        // something lifts, 0 if nothing does.
        my[k] = stbD[k] > kEps ? dstD[k] / stbD[k] : (dstD[k] > kEps ? 999.99 : 0.0);
        if (mu) mu[i] = my[k];
        if (my[k] > myMax) {
            myMax = my[k];
            z.MassgebendLK = i;
        }
    }

    const bool streifen = istStreifen();
    const char* einheit = streifen ? "kN/m" : "kN";
    const char* bauteil = streifen ? "Wand" : "Stütze";
    // The explanation stays with its table (up to a page of rows).
    ZAV_reserveSpaceCM(liste, 0.45 * (std::min(n, 40) + 10));
    ZavUeberschrift(liste, ebene, "Nachweis der Sicherheit gegen Abheben");
    ZavHinweisZeile(liste,
                    "Nachweis mit Bemessungswerten nach [%d], Tab. 2 (GZ 1A):  E╬\\dst,d╬r = "
                    "%s╬\\G,dst╬r╬/.╬rG╬\\dst,k╬r + %s╬\\Q,dst╬r╬/.╬rQ╬\\dst,k╬r " ZAV_KLEINER_GLEICH
                    " G╬\\stb,d╬r = %s╬\\G,stb╬r╬/.╬rG╬\\stb,k╬r",
                    ZavLiteraturNr(kAbhebenNorm), kGamma, kGamma, kGamma);
    ZavHinweisZeile(liste, "G╬\\stb,k╬r: Eigengewicht mit Bodenauflast G = %.2f %s und ständige Druckkraft der %s", z.G,
                    einheit, bauteil);
    ZavHinweisZeile(liste, "G╬\\dst,k╬r: Auftrieb N╬\\a╬r = %.2f %s und ständige Zugkraft der %s", z.Na, einheit,
                    bauteil);
    ZavHinweisZeile(liste,
                    "Q╬\\dst,k╬r: veränderliche Zugkräfte der %s (günstige veränderliche "
                    "Einwirkungen entfallen)",
                    bauteil);
    // Equal factors are written once as a line above the table. Otherwise they need three columns
    // of their own, because a single line could not speak for the different collectives.
    const bool gleich = gleicheFaktoren(n, lasten);
    if (gleich && n > 0)
        _ZavTxtZeile(liste, "%s╬\\G,stb╬r = %.2f,  %s╬\\G,dst╬r = %.2f,  %s╬\\Q,dst╬r = %.2f", kGamma, lasten[0].gGstb,
                     kGamma, lasten[0].gGdst, kGamma, lasten[0].gQdst);
    ZavZeilenVorschub(liste, 0.3);

    std::vector<OLITABSPALTE> sp;
    InitAllocOLITABSPALTE(10, &sp);
    int c = 0;
    lkSpalte(&sp[static_cast<std::size_t>(c++)], n, z.ErstesLK);
    zahlSpalte(&sp[static_cast<std::size_t>(c++)], "G╬\\stb,k╬r", einheit, 8, stbK.data());
    zahlSpalte(&sp[static_cast<std::size_t>(c++)], "G╬\\dst,k╬r", einheit, 8, dstK.data());
    zahlSpalte(&sp[static_cast<std::size_t>(c++)], "Q╬\\dst,k╬r", einheit, 8, qK.data());
    if (!gleich) {
        zahlSpalte(&sp[static_cast<std::size_t>(c++)], ZavFormat("%s╬\\G,stb╬r", kGamma), "-", 6, gStb.data());
        zahlSpalte(&sp[static_cast<std::size_t>(c++)], ZavFormat("%s╬\\G,dst╬r", kGamma), "-", 6, gDst.data());
        zahlSpalte(&sp[static_cast<std::size_t>(c++)], ZavFormat("%s╬\\Q,dst╬r", kGamma), "-", 6, gQ.data());
    }
    zahlSpalte(&sp[static_cast<std::size_t>(c++)], "G╬\\stb,d╬r", einheit, 8, stbD.data());
    zahlSpalte(&sp[static_cast<std::size_t>(c++)], "E╬\\dst,d╬r", einheit, 8, dstD.data());
    zahlSpalte(&sp[static_cast<std::size_t>(c)], kMu, "-", 5, my.data());
    // The line before uses the index without advancing it, so that this one underlines the same
    // column, the utilisation. The advance here makes c the number of columns for the table.
    sp[static_cast<std::size_t>(c++)].Unterstrichen = 1;
    ZavTabelleSUEK(liste, c, n, sp.data(), nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    ZavLegendeEintrag("G╬\\stb╬r", "stabilisierende ständige Einwirkungen");
    ZavLegendeEintrag("G╬\\dst╬r", "destabilisierende ständige Einwirkungen");
    ZavLegendeEintrag("Q╬\\dst╬r", "destabilisierende veränderliche Einwirkungen");

    const StandVergleich v = StandGezeigterVergleich(myMax, "<=", 1.0, 2);
    const bool ok = v.gilt;
    const std::string vgl = ZavFormat("%s╬\\max╬r = %s%.2f %c 1.0", kMu, ok ? "" : "╬b", myMax, v.zeichen);
    if (ok) {
        _ZavTxtZeile(liste, "%s  ╬b%s Sicherheit gegen Abheben ausreichend", vgl.c_str(), kPfeil);
    } else {
        ZavTxtZeileMarkiert(liste, ZavFormat("%s  ╬b%s Das Fundament hebt ab", vgl.c_str(), kPfeil).c_str(), 0);
        ZavListeZeile(fehlerListe, "Das Fundament hebt ab: die Sicherheit gegen Abheben (GZ 1A) ist nicht gegeben.");
    }
    return 0;
}

// ==============================================================================================
// Buoyancy.

int StandAuftrieb(std::FILE* liste, int ebene, STAND* s, int n, const STAND_LAST* lasten,
                  const STAND_FAKTOREN* faktoren, const double* egFaktoren, const STAND_AUFTRIEB* opt, int fehlerListe,
                  double* ergebnis) {
    // Global safety against buoyancy: downward force over Na, measured against the required
    // safety. Results are preset to 999, and this value stays when the water is too low or the
    // record has buoyancy switched off; nothing is written in those cases.
    if (!s) return 0;
    STAND_AUFTRIEB o;
    if (opt) o = *opt;
    STAND_ZUSTAND& z = Zs();
    z.Liste = liste;
    StandSetFundament(s, o.ErstesLK, fehlerListe);
    n = lasten ? std::max(n, 0) : 0;
    if (ergebnis)
        for (int i = 0; i < n; ++i) ergebnis[i] = 999.0;
    if (RundeDezimal(z.t - z.tw, 2) <= 0.0) return 0;
    // Without a buoyancy force there is nothing to resist: every result stays 999.
    if (RundeDezimal(z.Na, 3) <= 0.0) return 0;

    ZavUeberschrift(liste, ebene, "Auftrieb");
    _ZavTxtZeile(liste,
                 istStreifen() ? "Die Sicherheit gegen Auftrieb ergibt sich zu %s╬\\vorh╬r = %s/n╬\\a╬r"
                               : "Die Sicherheit gegen Auftrieb ergibt sich zu %s╬\\vorh╬r = %s/N╬\\a╬r",
                 kEta, z.N0.c_str());
    ZavZeilenVorschub(liste, 0.3);
    if (o.Notiz && liste) o.Notiz(liste);
    if (RundeDezimal(o.GammaPlatte - s->GammaE, 2) != 0.0) {
        _ZavTxtZeile(liste, "Das Eigengewicht der Fundamentplatte wird mit %s╬\\E,A╬r = %.2f kN/m╬/3╬r berücksichtigt",
                     kGamma, o.GammaPlatte);
        ZavZeilenVorschub(liste, 0.2);
    }
    // The weight is built afresh with the unit weight GammaPlatte, which may be chosen lower than
    // that of the other checks. Buoyancy is not subtracted, as it is the divisor. Example: A = 4
    // m2, d = 0.5 m, 24 kN/m3, cover 76.8 kN: 48 + 76.8 = 124.8 kN; with N = 100 kN and Na = 20 kN
    // the safety is 11.24.
    const double GA = z.hA * z.GammaA * (z.A - s->StuetzenFlaeche) + z.A * o.GammaPlatte * z.d;
    const std::size_t nn = static_cast<std::size_t>(n);
    std::vector<double> V(nn), vorh(nn), erf(nn), q(nn);
    double qMin = 1e100;
    for (int i = 0; i < n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        V[k] = GA * (egFaktoren ? egFaktoren[i] : 1.0) + lasten[i].N;
        vorh[k] = V[k] / z.Na;
        // The required safety is the fifth factor of the collective, or 1 if no factors are given.
        // The quotient of existing and required safety is judged against 1; a requirement of 0 or
        // less is met by any force and gives 1e100.
        erf[k] = faktoren ? faktoren[i].f[4] : 1.0;
        q[k] = erf[k] > 0.0 ? vorh[k] / erf[k] : 1e100;
        qMin = std::min(qMin, q[k]);
    }
    std::vector<OLITABSPALTE> sp;
    InitAllocOLITABSPALTE(5, &sp);
    lkSpalte(&sp[0], n, z.ErstesLK);
    zahlSpalte(&sp[1], z.N0, istStreifen() ? "kN/m" : "kN", 8, V.data());
    zahlSpalte(&sp[2], ZavFormat("%s╬\\vorh", kEta), "-", 7, vorh.data());
    zahlSpalte(&sp[3], ZavFormat("%s╬\\erf", kEta), "-", 5, erf.data());
    zahlSpalte(&sp[4], ZavFormat("%s╬\\vorh╬r/%s╬\\erf╬r", kEta, kEta), "-", 7, q.data());
    ZavTabelleSUEK(liste, 5, n, sp.data(), nullptr, -5, 0, nullptr, nullptr, 0, nullptr);
    const double rMin = n > 0 ? qMin : 1e100;
    const StandVergleich v = StandGezeigterVergleich(rMin, ">=", 1.0, 2);
    const bool ok = v.gilt;
    const std::string vgl =
        ZavFormat("(%s╬\\vorh╬r/%s╬\\erf╬r)╬\\min╬r = %s%.2f %c 1.0", kEta, kEta, ok ? "" : "╬b", rMin, v.zeichen);
    if (ok) {
        _ZavTxtZeile(liste, "%s  ╬b%s Sicherheit gegen Auftrieb ausreichend", vgl.c_str(), kPfeil);
    } else {
        const std::string zeile =
            ZavFormat("%s  ╬b%s Keine ausreichende Sicherheit gegen Auftrieb", vgl.c_str(), kPfeil);
        ZavTxtZeileMarkiert(liste, zeile.c_str(), 0);
        ZavListeZeile(fehlerListe, "Keine ausreichende Sicherheit gegen Auftrieb vorhanden.");
    }
    z.MassgebendLK = -1;
    for (int i = 0; i < n; ++i) {
        if (ergebnis) ergebnis[i] = q[static_cast<std::size_t>(i)];
        // Finds the governing collective by its quotient rounded to three decimals. The loop runs
        // to the end, so of several equal ones the last is kept.
        if (RundeDezimal(q[static_cast<std::size_t>(i)], 3) == RundeDezimal(rMin, 3)) z.MassgebendLK = i;
    }
    return 0;
}

// ==============================================================================================
// Lists of the soil situation.

int ZavEigengewichtErdauflast(std::FILE* liste, int, STAND* s, int fehlerListe) {
    // Writes weights, depth and water level for the description of the system. The values come
    // from the shared state where the set-up has derived them.
    if (!s) return 0;
    STAND_ZUSTAND& z = Zs();
    z.Liste = liste;
    StandSetFundament(s, 0, fehlerListe);
    _ZavTxtZeile(liste, "Das Eigengewicht der Fundamentplatte wird mit %s╬\\E╬r = %.2f kN/m╬/3╬r berücksichtigt.",
                 kGamma, s->GammaE);
    _ZavTxtZeile(liste, "Die Höhe der Erdauflast beträgt h╬\\A╬r = %.2f m.", z.hA);
    // The mean unit weight is named just when it was entered as a single number and there is a
    // cover to speak of. With layers it can be read from their table.
    if (z.Profil.n == 0 && z.hA >= 0.01)
        _ZavTxtZeile(liste, "Die mittlere Wichte der Erdauflast beträgt %s╬\\A╬r = %.2f kN/m╬/3╬r.", kGamma, z.GammaA);
    _ZavTxtZeile(liste, "Die Einbindetiefe des Fundamentes beträgt t = %.2f m╬r.", s->t);
    // Water deeper than five times the embedment is not mentioned.
    if (5.0 * s->t > z.tw) _ZavTxtZeile(liste, "Grundwasserstand (unter OK Boden)  t╬\\w╬r = %.2f m ", z.tw);
    ZavZeilenVorschub(liste, 0.5);
    // The buoyancy's lines close with the legend of their symbols.
    const int vorher = ZavLegendeAnzahl();
    StandAuftriebskraft(liste);
    if (liste && ZavLegendeAnzahl() > vorher) {
        ZavLegende(liste);
        ZavLegendeLoeschen();
    }
    return 0;
}

void ZavBodenSchichtProtokollTab(std::FILE* liste, int n, const STAND_SCHICHT* schichten, int ebene) {
    // Lists the layers with their soil values. The values are first gathered into one array per
    // column, together with flags that say whether a column has any content; empty columns for
    // cohesion, wall friction and passive coefficient are then left out.
    n = schichten ? std::max(n, 0) : 0;
    ZavUeberschrift(liste, ebene, "Bezeichnung und Kennwerte der Bodenschichten");
    ZavHinweisZeile(liste, "Hinweis: Die Dicke der letzten Schicht wird als unendlich angenommen.");
    const std::size_t nn = static_cast<std::size_t>(n);
    // The description column holds the longest name whole (at least the 20 characters the
    // layers of the project give, at most the 31 a layer record holds).
    std::size_t nameL = 20;
    for (std::size_t i = 0; i < nn; ++i) nameL = std::max(nameL, std::min<std::size_t>(schichten[i].Name.size(), 31));
    // One block of text with a slot of nameL + 1 characters per layer. It is filled with zero
    // characters and a name takes up at most nameL of them, so each slot stays terminated. At
    // least one slot exists, so the pointer is usable without layers as well.
    std::vector<char> namen(std::max<std::size_t>(nn, 1) * (nameL + 1), '\0');
    std::vector<double> d(nn), g(nn), gs(nn), phi(nn), c(nn), dp(nn), k(nn), em(nn);
    bool mitC = false, mitD = false, mitK = false;
    for (std::size_t i = 0; i < nn; ++i) {
        const STAND_SCHICHT& s = schichten[i];
        const Fremdtext name(s.Name);
        const std::size_t l = std::min(name.size(), nameL);
        std::copy(name.str().begin(), name.str().begin() + static_cast<std::ptrdiff_t>(l),
                  namen.begin() + static_cast<std::ptrdiff_t>(i * (nameL + 1)));
        // The last layer gets dashes, in line with the note above the table that it reaches down
        // without end.
        d[i] = i + 1 == nn ? ZAV_STRICHE : s.d;
        g[i] = s.Gamma;
        gs[i] = s.GammaS;
        phi[i] = s.Phi;
        // A value that is not given or without effect is shown as a blank cell. For wall friction
        // 0 is a real entry and is shown, whereas cohesion and the passive coefficient need to be
        // above 0.
        c[i] = s.c > 0.0 ? s.c : ZAV_LEER;
        dp[i] = s.DeltaP >= 0.0 ? s.DeltaP : ZAV_LEER;
        k[i] = s.Kpgh > 0.0 ? s.Kpgh : ZAV_LEER;
        em[i] = s.Em;
        mitC |= s.c > 0.0;
        mitD |= s.DeltaP >= 0.0;
        mitK |= s.Kpgh > 0.0;
    }
    // Removes entries that earlier parts have left, so that the legend below explains the symbols
    // of this table.
    ZavLegendeLoeschen();
    std::vector<OLITABSPALTE> sp;
    InitAllocOLITABSPALTE(11, &sp);
    int m = 0;
    lkSpalte(&sp[static_cast<std::size_t>(m++)], n, 1, "Schicht");
    OLITABSPALTE& t = sp[static_cast<std::size_t>(m++)];
    t.Symbol = "Beschreibung";
    t.Typ = "TXT";
    t.Breite = static_cast<int>(nameL + 1);  // the column shows one character less than its width
    t.Nachkomma = static_cast<int>(nameL + 1);
    t.Daten = namen.data();
    zahlSpalte(&sp[static_cast<std::size_t>(m++)], "d", "m", 6, d.data(), 2);
    ZavLegendeEintrag("d", "Schichtdicke");
    zahlSpalte(&sp[static_cast<std::size_t>(m++)], kGamma, "kN/m╬/3", 5, g.data(), 1);
    ZavLegendeEintrag(kGamma, "Wichte");
    const std::string gS = ZavFormat("%s'", kGamma);
    zahlSpalte(&sp[static_cast<std::size_t>(m++)], gS, "kN/m╬/3", 5, gs.data(), 1);
    ZavLegendeEintrag(gS.c_str(), "Wichte unter Auftrieb");
    const std::string phiS = ZavFormat("%s╬\\cal╬r", kPhi);
    zahlSpalte(&sp[static_cast<std::size_t>(m++)], phiS, "°", 6, phi.data(), 1);
    ZavLegendeEintrag(phiS.c_str(), "Rechenwert des inneren Reibungswinkels");
    if (mitC) {
        zahlSpalte(&sp[static_cast<std::size_t>(m++)], "c╬\\cal╬r", "kN/m╬/2", 7, c.data(), 1);
        ZavLegendeEintrag("c╬\\cal╬r", "Rechenwert der Kohäsion");
    }
    if (mitD) {
        const std::string dS = ZavFormat("%s╬\\p╬r", kDelta);
        zahlSpalte(&sp[static_cast<std::size_t>(m++)], dS, "°", 5, dp.data(), 1);
        ZavLegendeEintrag(dS.c_str(), "Wandreibungswinkel");
    }
    if (mitK) {
        zahlSpalte(&sp[static_cast<std::size_t>(m++)], "K╬\\pgh╬r", "-", 7, k.data(), 2);
        ZavLegendeEintrag("K╬\\pgh╬r", "horiz. Erwiderstandsbeiwert");
    }
    zahlSpalte(&sp[static_cast<std::size_t>(m++)], "E╬\\m╬r", "MN/m╬/2", 7, em.data(), 1);
    // The record holds kN/m2 and the heading says MN/m2: 9000 is printed as 9.0. The index m - 1
    // is the column just added.
    sp[static_cast<std::size_t>(m - 1)].Faktor = 0.001;
    ZavLegendeEintrag("E╬\\m╬r", "mittl. Zusammendrückungsmodul");
    ZavTabelleSUEK(liste, m, n, sp.data(), nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    ZavLegende(liste);
}

// Fill pattern of a layer by its type. For non-cohesive soil the name decides between gravel and
// the rest, and the search minds upper and lower case. A layer without a known type alternates by
// position, 4, 14, 4 and so on, so that neighbours can be told apart.
int StandSchichtMuster(const STAND_SCHICHT& s, int index) {
    switch (s.Typ) {
    case 0:
        return s.Name.find("Kies") != std::string::npos ? 24 : 4;
    case 1:
        return 14;
    case 2:
        return 34;
    default:
        return index == 0 ? 4 : (index % 2 ? 14 : 4);
    }
}

namespace {

// The width a text of the soil profile takes on paper (cm) at the given height: the drawing's
// font takes a little more than half its height per character.
double profilTextBreite(const char* text, double hoehe) {
    // An estimate that grows with the number of characters and not their shapes: 10 characters at
    // 0.2 cm take 1.08 cm. The drawing reserves its left margin by it.
    return 0.54 * hoehe * static_cast<double>(MT_String_Length(text));
}

}  // namespace

void ZavBodenprofilGrafik(std::FILE* liste, int n, const STAND_SCHICHT* schichten, double tw, double t, double d,
                          double zMax, double h) {
    // Draws the layers to scale with the footing and the water level. There are two passes over
    // the layers: the first finds the heights and the widest of the names, because the frame has
    // to be known before the drawing is opened, the second draws. A null file, no height or a
    // depth that leaves nothing to scale ends it at once.
    if (!liste || !(h > 0.0) || !(zMax + 1.5 > 0.0)) return;
    n = schichten ? std::max(n, 0) : 0;
    // Scale: the depth down to zMax in the height h, but never so large that the footing and its
    // axis (at x = 3.0 m) reach past the window's right edge 2.5 u: the drawing fits its frame.
    const double c = std::min(h / (zMax + 1.5), 2.5 / 3.1);
    // Metres that correspond to one centimetre on paper. Coordinates are in metres, so sizes that
    // must not change with the scale, such as text and marks, are written as centimetres times u.
    // With h = 8 cm and zMax = 6.5 m the limit 0.806 cm per metre applies and u is 1.24 m.
    const double u = 1.0 / c;
    // Left of the soil column (x = 0) stand, from the left, the level marks, the layer names
    // and the mark of the water level; the names end 0.15 cm before the column, and the drawing
    // reaches as far to the left as its longest name needs (the list sets it smaller when it is
    // wider than its place). The water mark stands at the right end of the names' room, its
    // level left of its triangle: a name on the mark's level that cannot go below it stands left
    // of the mark.
    const bool mitWasser = zMax > tw;
    const double wasserText = profilTextBreite(ZavFormat("-%.2f", tw).c_str(), 0.24);
    const double wasserX = -0.31;                            // the water mark's point (cm)
    const double wasserLinks = wasserX - 0.24 - wasserText;  // the left end of its level text (cm)
    std::vector<double> nameY(static_cast<std::size_t>(n), 0.0);
    double raum = 1.25;  // the room of the names (cm)
    {
        double z = 0.0;
        for (int i = 0; i < n && zMax >= 0.0; ++i) {
            double unten = z + schichten[i].d;
            // The last layer is drawn down to the lower edge of the picture, however thin it was
            // entered.
            if (i == n - 1 && unten < zMax) unten = zMax;
            // Where the water mark (its triangle above the level, its short lines below) would
            // stand on the name, the name goes below the mark when the layer has room.
            double y = z + 0.28 * u;
            // Tests whether name and water mark would overlap in height. With u = 1, water at 1.0
            // m and a layer from 0.6 m the name would stand at 0.88 m and collide; it moves to 1.5
            // m if the layer reaches deeper. Otherwise it stays, and the room grows so that the
            // name ends left of the mark.
            const bool amWasser = mitWasser && y > tw - 0.6 * u && y - 0.2 * u < tw + 0.2 * u;
            const double breite = profilTextBreite(Fremdtext(schichten[i].Name).c_str(), 0.2);
            if (amWasser && tw + 0.5 * u < std::min(unten, zMax))
                y = tw + 0.5 * u;
            else if (amWasser)
                raum = std::max(raum, breite - wasserLinks);
            raum = std::max(raum, breite);
            nameY[static_cast<std::size_t>(i)] = y;
            z = unten;
            if (z > zMax) break;
        }
    }
    const double nameX = -0.15 - raum;  // cm
    const double markeX = nameX - 0.75, links = nameX - 1.0;
    // A value other than 0 means that no drawing was opened. Then nothing more may be written,
    // neither the shapes nor the closing line at the end.
    if (ZavGrafikAnfangMassstab(liste, links * u, zMax, 2.5 * u, -1.5 * u, c, 0.0, nullptr) != 0) return;
    ZavSchreibenF(liste, " 7 %d\n", 4);
    ZavText(links * u, -0.75 * u, "Bodenprofil");
    ZavSchreibenF(liste, " 8 %d\n", 6);
    ZavSchreibenF(liste, " 6 %lf\n", 0.02);
    double z = 0.0;
    // Has to visit the layers just as the first pass did, with the same lower edge and the same
    // end, because it uses the heights of the names found there by index.
    for (int i = 0; i < n && zMax >= 0.0; ++i) {
        double unten = z + schichten[i].d;
        if (i == n - 1 && unten < zMax) unten = zMax;
        ZavSetFuellmuster(StandSchichtMuster(schichten[i], i));
        ZavRechteckGefuellt(0.0, z, 0.5, unten);
        // The ground surface is marked with a plus-minus sign, deeper edges with a minus, since z
        // itself counts downwards as positive.
        const std::string kote = ZavFormat("%s%.2f", std::fabs(z) < kEps ? "±" : "-", z);
        ZavHoehenKote(markeX * u, z, kote.c_str(), 0, 1.0);
        // The line of the ground surface runs across to the right edge of the picture, the other
        // edges end at the soil column.
        ZavLinie(links * u, z, std::fabs(z) < kEps ? 2.5 * u : 0.5, z);
        ZavSchreibenF(liste, " 13 %lf\n", 0.2);
        ZavText(nameX * u, nameY[static_cast<std::size_t>(i)], Fremdtext(schichten[i].Name));
        z = unten;
        if (z > zMax) break;
    }
    ZavSetFuellmuster(59);
    // Half of the footing in section, from its edge at 1.75 to the axis at 3.0. Outlined are the
    // top, the side and the base; the axis itself is drawn afterwards and reaches 0.3 m beyond on
    // both ends.
    ZavRechteckGefuellt(1.75, t - d, 3.0, t);
    ZavLinie(1.75, t - d, 3.0, t - d);
    ZavLinie(1.75, t - d, 1.75, t);
    ZavLinie(1.75, t, 3.0, t);
    ZavSchreibenF(liste, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
    ZavLinie(3.0, t - d - 0.3, 3.0, t + 0.3);
    // Puts the line style back after the axis, otherwise the lines that follow would be drawn in
    // its pattern.
    ZavSchreibenF(liste, " 38 %d %s %d\n", 0, " ", 0);
    const std::string tText = ZavFormat("-%.2f", t);
    ZavHoehenKote(0.75, t, tText.c_str(), 0, 1.0);
    ZavLinie(0.5, t, 3.0, t);
    if (mitWasser) {
        // The water level: a filled triangle on the level with two short lines below it, its
        // level written left of it.
        const std::string wText = ZavFormat("-%.2f", tw);
        const double x = wasserX * u;
        ZavGruppeAnfang();
        double xs[3] = {x, x + 0.16 * u, x - 0.16 * u};
        double ys[3] = {tw, tw - 0.22 * u, tw - 0.22 * u};
        ZavSetFuellmuster(64);
        ZavPolygonGefuellt(3, xs, ys);
        ZavPolygon(3, xs, ys);
        ZavLinie(x - 0.16 * u, tw + 0.08 * u, x + 0.16 * u, tw + 0.08 * u);
        ZavLinie(x - 0.1 * u, tw + 0.16 * u, x + 0.1 * u, tw + 0.16 * u);
        ZavSchreibenF(liste, " 13 %lf\n", 0.24);
        // The level stands above the water line, or below it where a layer's line runs just
        // above the water.
        bool linieDarueber = false;
        // Looks for a layer edge in the strip of 0.32 cm above the water, where the text would
        // stand. The loop goes one step beyond the last layer, so that the lower edge of that
        // layer is tested too.
        double zz = 0.0;
        for (int i = 0; i <= n; ++i) {
            if (zz < tw && zz > tw - 0.32 * u) linieDarueber = true;
            if (i < n) zz += schichten[i].d;
        }
        ZavText(wasserLinks * u, linieDarueber ? tw + 0.26 * u : tw - 0.04 * u, wText.c_str());
        ZavGruppeEnde();
        ZavSchreibenF(liste, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
        // Where the water level runs through the level mark of the footing's base (its triangle
        // and the text above it), the line leaves a gap for the mark.
        if (tw > t - 0.6 * u && tw < t + 0.05 * u) {
            // The left part ends before the mark at x = 0.75, the right part begins behind it. At
            // a small scale the gap can reach to the axis at 3.0, and the right part is then
            // dropped, as it would run backwards.
            ZavLinie(x - 0.2 * u, tw, 0.75 - 0.25 * u, tw);
            if (0.75 + 0.75 * u < 3.0) ZavLinie(0.75 + 0.75 * u, tw, 3.0, tw);
        } else {
            ZavLinie(x - 0.2 * u, tw, 3.0, tw);
        }
        // If the base lies under water, its mark is drawn once more after the water line, at the
        // same place and with the same text.
        if (t > tw) ZavHoehenKote(0.75, t, tText.c_str(), 0, 1.0);
    }
    ZavSchreiben(liste, " -1\n");
}

// Ties ResetStandZustand to the module reset, so that the state kept between calls, with its
// memory of the last record, can be cleared from outside.
TALP_MODULE_RESET(Boden, "boden/standsicherheit", ResetStandZustand)
