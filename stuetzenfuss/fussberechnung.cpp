// The column-base calculation per load collective: design values, the plate model, column loads, shear
// connector and welds, the plate solver run and the results kept for the list.
#include "stuetzenfuss/fussberechnung.h"
#include "base/einheiten.h"
#include "platform/hookregistry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "dialog/imsg.h"
#include "dialog/imsgbuffer.h"
#include "dialog/imsgfort.h"
#include "fempl/femplabf.h"
#include "fempl/femplber.h"
#include "fempl/femplerg.h"
#include "fempl/femplmod.h"
#include "fempl/femplsol.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"
#include "report/ioliwrt.h"
#include "steel/dwqb.h"
#include "steel/profil.h"
#include "steel/stahlguete.h"
#include "stuetzenfuss/fussblatt.h"
#include "stuetzenfuss/fussseiten.h"
#include "stuetzenfuss/stahlprofil.h"
#include "stuetzenfuss/zavfussplatte.h"
#include "werkstoffe/betonklasse.h"

namespace {

constexpr double kNull = 0.00001;

struct Zustand {
    std::vector<FUSSPLATTE_LK_ERGEBNIS> store;
    int anzahl = 0;
    int status = 0;
    FUSSPLATTE_PARAM param;
    FussPlatteFaktorTabelleFn faktor = nullptr;
    double alphaW = 0, fyk = 0, alphaWDuebel = 0, fykDuebel = 0;
    int nx = 0, ny = 0;  // element counts of the last calculation
    // Thickness range of the governing weld f_y,k: limit thickness (mm) and "thicker than it".
    double tGrenze = 40, tGrenzeDuebel = 40;
    int dicker = 0, dickerDuebel = 0;
    // The plate model of the last calculation: the solver's result queries read it, so it lives
    // as long as the results.
    FemPlModell modell;
    // The line loads of the last solver run.
    FemPlLinienlasten lasten;
};
Zustand& Z() {
    static Zustand z;
    return z;
}

// f_y,k (kN/cm²) of a grade for the thickness in mm.
double fykFuer(int guete, double tMm) {
    const StahlGuete* g = Get_StahlGuete(guete);
    return 0.1 * (tMm > g->t1 ? g->fyk2 : g->fyk1);
}

// The largest line thickness of a section (mm).
double groessteDicke(const STAHLPROFIL& p) {
    double t = 0.0;
    for (int i = 0; i < std::min(p.Linienzahl, STAHLPROFIL_MAX_LINIEN); ++i) t = std::max(t, p.LinienDicke[i]);
    return t;
}

// The connector moment correction of the column moments.
double korrigiere(double M, double dM) {
    if (std::fabs(M) < kNull || (M >= 0.0) == (dM >= 0.0)) return M + dM;
    return std::fabs(dM) > std::fabs(M) ? dM : M;
}

// The contact iterations run fast: the box shows their count at most every 100 ms.
void fortschrittIterationen(int& k) { MsgFortschritt_SetCountLaufend(2, k); }

}  // namespace

FUSSPLATTE_PARAM& FussPlatteParam() { return Z().param; }
namespace {
// The factor table the program wires at start-up (kept by the reset).
FussPlatteFaktorTabelleFn& startFaktor() {
    static FussPlatteFaktorTabelleFn f = nullptr;
    return f;
}
}  // namespace

void SetFussPlatteFaktorTabelle(FussPlatteFaktorTabelleFn fn) { talp::setHook(Z().faktor, startFaktor(), fn); }
TALP_HOOK(Stuetzenfuss, "SetFussPlatteFaktorTabelle", [] { return Z().faktor != nullptr; })

void FussPlatteFaktorTabelle(std::FILE* liste, const FUSSPLATTE_LASTGRUPPE* last, int index) {
    if (Z().faktor != nullptr && last != nullptr && index >= 0)
        Z().faktor(liste, last->gruppe, index, last->aktion - 1, 0.3);
}

const FUSSPLATTE_LK_ERGEBNIS& FussPlatteLkErgebnis(int i) {
    static const FUSSPLATTE_LK_ERGEBNIS leer;
    return i >= 0 && i < static_cast<int>(Z().store.size()) ? Z().store[i] : leer;
}
int FussPlatteAnzahlLk() { return Z().anzahl; }
void FussPlatteElementierung(int* nx, int* ny) {
    if (nx) *nx = Z().nx;
    if (ny) *ny = Z().ny;
}
int FussPlatteRechenStatus() { return Z().status; }
const FemPlLinienlasten& FussPlatteLinienlasten() { return Z().lasten; }

void FussPlatteNahtMaterial(double* alphaW, double* fyk, double* alphaWDuebel, double* fykDuebel) {
    if (alphaW) *alphaW = Z().alphaW;
    if (fyk) *fyk = Z().fyk;
    if (alphaWDuebel) *alphaWDuebel = Z().alphaWDuebel;
    if (fykDuebel) *fykDuebel = Z().fykDuebel;
}

void FussPlatteNahtDickenbereich(int duebel, double* grenzdicke, int* dicker) {
    if (grenzdicke) *grenzdicke = duebel ? Z().tGrenzeDuebel : Z().tGrenze;
    if (dicker) *dicker = duebel ? Z().dickerDuebel : Z().dicker;
}

double FussPlatteTeilflaechenFestigkeit(double fcd) {
    const STAHL_FUSSPLATTE& f = StahlFussPlatte();
    const STAHL_FUSSPLATTE_TALPA& t = StahlFussPlatteTalpa();
    const double a = 0.1 * f.bx, b = 0.1 * f.by;
    const double Ac0 = a * b;
    if (!(Ac0 > 0.0)) return 0.0;
    double Ac1 = 3 * a * 3 * b;
    if (t.BlockGegeben) {
        // DIN 1045-1, 10.7: the load spreads through the block's depth h, and the distribution
        // area may grow only so far that h >= b2 - b1 in each direction (the spread 1 : 2 on
        // either side), at most to three times the loaded width, within the block's edges
        // around the same centre, and geometrically similar to the loaded area.
        const double h = inCm(t.BlockH);
        auto breite = [h](double a0, double B, double e) {
            double a1 = a0 + h;
            const double rand = 50.0 * B, aussen = a1 / 2 + std::fabs(inCm(e));
            if (aussen > rand) a1 += 2 * (rand - aussen);
            return std::min(a1, 3 * a0);
        };
        const double k =
            std::max(std::min(breite(a, t.BlockBx, t.BlockDx) / a, breite(b, t.BlockBy, t.BlockDy) / b), 0.0);
        Ac1 = k * a * k * b;
    }
    return std::min(fcd * std::sqrt(Ac1 / Ac0), 3 * fcd);
}

BETONKLASSE FussPlatteBettungsbeton() {
    const STAHL_FUSSPLATTE_TALPA& talpa = StahlFussPlatteTalpa();
    BETONKLASSE beton{};
    const int code = talpa.Beton.Betonguete;
    if (code == BETONGUETE_FREI)
        beton = talpa.Beton.Beton;
    else
        InitBetonklasseAusGuete(&beton, code, 0, 2200.0);
    return beton;
}

double FussPlatteGammaC(const double gammaC[5], int situation) {
    const int s = std::clamp(situation, 0, 4);
    // Under DIN 1045 (7.88) the footing's factors are global ones (1.0); the pressure under a
    // steel plate is designed with the partial factor of the concrete all the same.
    if (FussPlatteBetonNorm() == 0) return GammaCBeton(FussPlatteBettungsbeton().fck, s);
    const double g = gammaC != nullptr ? gammaC[s] : 1.5;
    // DIN 1045-1, 5.3.3 (9): from C55/67 on, gamma_c grows by gamma_c' = 1/(1.1 - f_ck/500) >= 1
    // (f_ck in N/mm²), for the pressure of the footing's concrete under the plate as for every
    // other design of it.  A bedding of the user's own is given by its admissible pressure, not by
    // a concrete class, and keeps the given factor.
    if (StahlFussPlatteTalpa().EigeneBettung) return g;
    const double fck = 0.001 * FussPlatteBettungsbeton().fck;
    return g * std::max(1.0, 1.0 / (1.1 - fck / 500.0));
}

void FussPlatteBlockAusFundament(STAHL_FUSSPLATTE_TALPA* t, double Bx, double By, double h, double ex, double ey,
                                 const STB_MATERIAL* beton) {
    if (t == nullptr) return;
    t->BlockGegeben = 1;
    t->BlockBx = Bx;
    t->BlockBy = By;
    t->BlockH = h;
    t->BlockDx = ex;
    t->BlockDy = ey;
    if (beton != nullptr) CopySTB_MATERIAL(&t->Beton, beton);
}

void StuetzenKnotenAufPlatte(const STAHL_FUSSPLATTE* f, int k, int ohneVerschiebung, double* x, double* y) {
    if (f == nullptr || k < 0 || k >= STAHLPROFIL_MAX_KNOTEN) return;
    const double phi = f->Profil.Winkel * 0.017453292519943295;
    const double yn = f->Profil.KnotenY[k], zn = f->Profil.KnotenZ[k];
    double px = std::cos(phi) * (-yn) - std::sin(phi) * zn;
    double py = std::cos(phi) * zn + std::sin(phi) * (-yn);
    if (!ohneVerschiebung) {
        px += f->Profil.dx;
        py += f->Profil.dy;
    }
    if (x) *x = px;
    if (y) *y = py;
}

namespace {

// Coefficients of the column section of the running calculation.
struct Querschnitt {
    int punkte = 0, knoten = 0, linien = 0, stationen = 0, zellen = 0;
    std::vector<float> kN, kMx, kMy, kVx, kVy, y, z;
    // 1/I of the section about its two principal axes (1/cm⁴): the moment coefficients are
    // kMx = v/I_1 and kMy = -u/I_2.
    double invI1 = 0, invI2 = 0;
    int knotenNr[100] = {}, linienNr[100] = {}, linienA[100] = {}, linienE[100] = {};
    double knotenY[100] = {}, knotenZ[100] = {}, dicke[100] = {}, wert[100] = {};
};
Querschnitt& Q() {
    static Querschnitt q;
    return q;
}

}  // namespace

void StuetzenPunktSpannungen(float* sigma, float* sigmaV, float* tau, double N, double Hx, double Hy, double Mx,
                             double My, int n) {
    const Querschnitt& q = Q();
    n = std::min(n, q.punkte);
    for (int i = 0; i < n; ++i) {
        const float s = static_cast<float>(Mx * q.kMx[i] + N * q.kN[i] + My * q.kMy[i]);
        const float t = static_cast<float>(Hy * q.kVy[i] + Hx * q.kVx[i]);
        if (sigma) sigma[i] = s;
        if (tau) tau[i] = t;
        if (sigmaV) sigmaV[i] = std::sqrt(3.0f * t * t + s * s);
    }
}

namespace {

// The number of collectives the run calculates: those of the check group, at most
// FUSSPLATTE_MAX_LK, with a warning when there are more.
int anzahlBegrenzt(const FUSSPLATTE_LASTGRUPPE& last) {
    const int n = static_cast<int>(last.lk.size());
    if (n <= FUSSPLATTE_MAX_LK) return n;
    const int b = MsgBuffer_Open();
    MsgBuffer_SetTitle(b, "Warnung: Zu viele Lastkollektive");
    MsgAddBuffer("Die Anzahl der Lastkollektive für die FEM-Berechnung ist %d.", n);
    MsgAddBuffer("Es können aber nur maximal %d berechnet werden", FUSSPLATTE_MAX_LK);
    MsgBuffer_SetBackColor(Nearest_RGB_Color(255, 150, 100));
    MsgBuffer_Show(b, 4);
    MsgBuffer_Close(b);
    return FUSSPLATTE_MAX_LK;
}

// The line model and the stress coefficients of the column section; false when the section cannot
// be analysed.
bool querschnittAnalysieren(STAHL_FUSSPLATTE& f, Querschnitt& q) {
    for (auto* v : {&q.kN, &q.kMx, &q.kMy, &q.kVx, &q.kVy, &q.y, &q.z}) v->assign(STAHLPROFIL_MAX_PUNKTE, 0.0f);
    STAHLPROFIL_QUERSCHNITT aus;
    aus.punkte = &q.punkte;
    aus.kN = q.kN.data();
    aus.kMx = q.kMx.data();
    aus.kMy = q.kMy.data();
    aus.kVx = q.kVx.data();
    aus.kVy = q.kVy.data();
    aus.y = q.y.data();
    aus.z = q.z.data();
    aus.knoten = &q.knoten;
    aus.knotenNr = q.knotenNr;
    aus.knotenY = q.knotenY;
    aus.knotenZ = q.knotenZ;
    aus.linien = &q.linien;
    aus.linienNr = q.linienNr;
    aus.linienA = q.linienA;
    aus.linienE = q.linienE;
    aus.linienDicke = q.dicke;
    aus.stationen = &q.stationen;
    aus.zellen = &q.zellen;
    aus.linienWert = q.wert;
    if (!Calc_STAHLPROFIL_Querschnitt(&f.Profil, &aus, STAHLPROFIL_MAX_PUNKTE, 100, 100)) return false;
    // The section values of the analysis just run (the next analysis, of the connector, replaces them).
    const DWQB_Ergebnis& e = Get_DWQB_Ergebnis();
    q.invI1 = e.I1 > 0.0 ? 1.0 / e.I1 : 0.0;
    q.invI2 = e.I2 > 0.0 ? 1.0 / e.I2 : 0.0;
    // The record's line model now is the one of the analysis.
    Update_STAHLPROFIL(&f.Profil);
    return true;
}

// The section cannot be analysed: the design step fails visibly instead of passing silently.
int querschnittFehlt(const STAHL_FUSSPLATTE& f, Zustand& z) {
    MsgFehler("Der Stützenquerschnitt kann nicht berechnet werden");
    ZavListeZeile(2, "Der Stützenquerschnitt %s kann nicht berechnet werden.",
                  Fremdtext(Get_STAHLPROFIL_Name(&f.Profil)));
    z.status = 1;
    return 2;
}

// A column partly beside the plate: the solver would drop the part of its load off the plate and
// list the rest as if it carried all of it. The column page refuses such a column; a file made
// elsewhere (or before the plate was made smaller) is refused here with the page's text.
int stuetzeAusserhalb(Zustand& z) {
    MsgFehler("Das Stützenprofil ist teilweise außerhalb der Fußplatte");
    ZavListeZeile(2, "Das Stützenprofil ist teilweise außerhalb der Fußplatte");
    z.status = 1;
    return 2;
}

// An anchor beside the plate (free positions kept while the plate was made smaller, or a file made
// elsewhere): the solver would leave it out and list the rest as the anchors of the column base,
// with the plate held by fewer anchors than the list names.  Refused with the anchor page's text.
int ankerAusserhalb(Zustand& z, int anker) {
    MsgFehler("Anker Nr. %d außerhalb der Fußplatte", anker);
    ZavListeZeile(2, "Anker Nr. %d außerhalb der Fußplatte", anker);
    z.status = 1;
    return 2;
}

// f_y,k (kN/cm²) of plate, column and shear connector, each for its largest thickness.
struct Stahlwerte {
    double fykPlatte = 0, fykStuetze = 0, fykDuebel = 0;
    double tStuetze = 0, tDuebel = 0;  // mm
};

Stahlwerte stahlwerte(const STAHL_FUSSPLATTE& f, const Querschnitt& q) {
    Stahlwerte w;
    w.fykPlatte = fykFuer(f.PlattenGuete, f.tp);
    for (int i = 0; i < q.linien; ++i) w.tStuetze = std::max(w.tStuetze, q.dicke[i]);
    w.fykStuetze = fykFuer(f.StuetzenGuete, w.tStuetze);
    STAHLPROFIL* duebel = Create_STAHLPROFIL_Normprofil(f.DuebelBezeichnung.c_str());
    w.tDuebel = duebel != nullptr ? groessteDicke(*duebel) : 0.0;
    w.fykDuebel = fykFuer(f.DuebelGuete, w.tDuebel);
    if (duebel != nullptr) {
        FreeSTAHLPROFIL(duebel);
        delete duebel;
    }
    return w;
}

// The weaker of the two joined parts gives the weld's material, with its thickness range: the
// column weld joins column and plate, the connector weld connector and plate.
void nahtMaterial(Zustand& z, const STAHL_FUSSPLATTE& f, const Stahlwerte& w) {
    const double awPlatte = Get_StahlGuete(f.PlattenGuete)->alpha_w;
    const double awStuetze = Get_StahlGuete(f.StuetzenGuete)->alpha_w;
    const double awDuebel = Get_StahlGuete(f.DuebelGuete)->alpha_w;
    auto bereich = [](int guete, double tMm, double* grenze, int* dicker) {
        *grenze = Get_StahlGuete(guete)->t1;
        *dicker = tMm > *grenze ? 1 : 0;
    };
    if (awStuetze * w.fykStuetze >= awPlatte * w.fykPlatte) {
        z.alphaW = awPlatte;
        z.fyk = w.fykPlatte;
        bereich(f.PlattenGuete, f.tp, &z.tGrenze, &z.dicker);
    } else {
        z.alphaW = awStuetze;
        z.fyk = w.fykStuetze;
        bereich(f.StuetzenGuete, w.tStuetze, &z.tGrenze, &z.dicker);
    }
    if (awDuebel * w.fykDuebel >= awPlatte * w.fykPlatte) {
        z.alphaWDuebel = awPlatte;
        z.fykDuebel = w.fykPlatte;
        bereich(f.PlattenGuete, f.tp, &z.tGrenzeDuebel, &z.dickerDuebel);
    } else {
        z.alphaWDuebel = awDuebel;
        z.fykDuebel = w.fykDuebel;
        bereich(f.DuebelGuete, w.tDuebel, &z.tGrenzeDuebel, &z.dickerDuebel);
    }
}

// The plate model of the solver: plate, mesh, bedding, anchor springs, the column's nodes and
// lines on the plate and the solver settings (cm, kN).
void plattenmodell(Zustand& z, const STAHL_FUSSPLATTE& f, const Querschnitt& q, int nAnker, double Ebettung) {
    FemPlModell& modell = z.modell;
    InitFemPlModell(&modell, nAnker, q.knoten, q.linien);
    modell.Lx = 0.1 * f.bx;
    modell.Ly = 0.1 * f.by;
    modell.t = 0.1 * f.tp;
    modell.E = 0.1 * Get_StahlGuete(f.PlattenGuete)->E;
    // With the automatic mesh the counts follow from the plate, the column and the anchors of this
    // run, whatever counts the record holds (a file keeps the counts its sheet last showed).
    if (f.AutoNetz) {
        FemAutoElementierung(f, &z.nx, &z.ny);
    } else {
        // The solver keeps its limits of elements a side (the sheet allows no others; a file may
        // hold any): the list names the counts the solver meshes with.
        z.nx = std::clamp(f.nx, FemPlMinElemente, FemPlMaxElemente);
        z.ny = std::clamp(f.ny, FemPlMinElemente, FemPlMaxElemente);
    }
    modell.nx = z.nx;
    modell.ny = z.ny;
    modell.Bettungsmodul = Ebettung;
    for (int i = 0; i < nAnker; ++i) {
        const STAHL_ANKER& a = f.Anker[i];
        modell.AnkerX[i] = f.bx / 20.0 + 0.1 * a.x;
        modell.AnkerY[i] = f.by / 20.0 - 0.1 * a.y;
        // A zero length gives no spring: the anchor then takes the given spring.
        modell.AnkerSteifigkeit[i] = f.AutoFeder && a.l > 0.0 ? 21000.0 * a.ASp / (0.1 * a.l) : f.Feder;
        modell.AnkerDrehfeder[i] = 0.0;
        modell.AnkerRadius1[i] = 0.05 * a.ds;
        modell.AnkerRadius2[i] = modell.AnkerRadius1[i] * f.AnkerRadiusFaktor;
        modell.AnkerGroesse[i] = 0.1 * a.s;
    }
    for (int k = 0; k < q.knoten; ++k) {
        double xp = 0, yp = 0;
        StuetzenKnotenAufPlatte(&f, k, 0, &xp, &yp);
        modell.KnotenX[k] = f.bx / 20.0 + 0.1 * xp;
        modell.KnotenY[k] = f.by / 20.0 - 0.1 * yp;
    }
    for (int i = 0; i < q.linien; ++i) {
        modell.KnotenI[i] = q.linienA[i];
        modell.KnotenJ[i] = q.linienE[i];
        modell.Breite[i] = 0.1 * q.dicke[i];
    }
    modell.Unterteilungen = f.Unterteilung;
    modell.Iterationen = f.MaxIterationen;
    modell.Glaetten = f.Glaettung;
    modell.GlaettungAbfall = f.GlaettungGewicht;
    modell.GlaettungRadiusFaktor = f.GlaettungRadius;
}

// What the steps of one calculation share beside the module state.
struct Lauf {
    const STAHL_FUSSPLATTE& f;
    const STAHL_FUSSPLATTE_TALPA& talpa;
    const Querschnitt& q;
    const FUSSPLATTE_LASTGRUPPE& last;
    const double* gammaM;
    const double* gammaC;
    Stahlwerte stahl;
    BETONKLASSE beton{};
    double Ebettung = 0;
    int nAnker = 0;
    double phi = 0;           // column angle
    bool gedreht = false;     // the connector is turned by 90°
    double duebelLaenge = 0;  // the one connector length of all collectives (cm), 0 before it is known
    // The point stresses of the collective prepared last, and the stress block of the line model.
    std::vector<float> sigma{}, sigmaV{}, tau{};
    std::vector<double> block{};
};

// The column forces of one collective in the section axes.
struct Spannungen {
    double N = 0, Hx1 = 0, Hy1 = 0, Mx1 = 0, My1 = 0;
};

// Design values of collective situation s: materials, bedding limit, anchors, connector and welds.
void bemessungswerte(const Lauf& l, int s, FUSSPLATTE_LK_ERGEBNIS& r) {
    const STAHL_FUSSPLATTE& f = l.f;
    const Zustand& z = Z();
    const double gM = l.gammaM[s];
    const double gC = FussPlatteGammaC(l.gammaC, s);
    r.gammaM = gM;
    r.Ebettung = l.Ebettung;
    r.fcd = l.talpa.EigeneBettung ? l.talpa.fck / gC : l.beton.fck * l.beton.alpha / gC * 0.0001;
    r.limSigma = f.GrenzArt == 1 ? f.SigmaCk * 0.0001 / gC : FussPlatteTeilflaechenFestigkeit(r.fcd);
    r.fydStuetze = l.stahl.fykStuetze / gM;
    r.fydPlatte = l.stahl.fykPlatte / gM;
    r.tauRdPlatte = l.stahl.fykPlatte / (gM * 1.7320508075688772);
    for (int j = 0; j < l.nAnker; ++j) {
        const STAHL_ANKER& a = f.Anker[j];
        // The yield strength of a grade as for every other part, by its thickness: a round bar's is
        // its diameter (DIN 18800-1, Tab. 1: an S235 bar above 40 mm has 215 N/mm², not 240; the
        // bolt grades keep theirs at any size).
        const StahlGuete* g = Get_StahlGuete(a.Guete);
        const double fyb = a.FreieGuete ? a.fybk : fykFuer(a.Guete, std::max(a.d, a.ds));
        const double fub = a.FreieGuete ? a.fubk : 0.1 * g->fuk;
        const double A = f.Anker[0].OhneSchaft ? a.ASp : std::numbers::pi / 4.0 * std::pow(0.1 * a.ds, 2);
        r.ZRd[j] = std::min(fyb * A / (1.1 * gM), fub * a.ASp / (1.25 * gM));
    }
    r.duebelSigmaRd = l.stahl.fykDuebel / gM;
    r.duebelTauRd = l.stahl.fykDuebel / (std::sqrt(3.0) * gM);
    r.duebelSigmaWRd = z.alphaWDuebel * z.fykDuebel / gM;
    r.sigmaWRd = z.alphaW * z.fyk / gM;
}

// A connector is checked in a collective with a horizontal force.
bool duebelBelastet(const STAHL_FUSSPLATTE& f, double Hx, double Hy) {
    return f.Schubart == 1 && (std::fabs(Hx) >= kNull || std::fabs(Hy) >= kNull);
}

SCHUBDUEBEL_DATEN duebelDaten(const Lauf& l, const FUSSPLATTE_LK_ERGEBNIS& r) {
    const STAHL_FUSSPLATTE& f = l.f;
    SCHUBDUEBEL_DATEN d;
    d.Bezeichnung = f.DuebelBezeichnung;
    d.l = l.duebelLaenge > 0 ? l.duebelLaenge : 0.1 * f.DuebelLaenge;
    d.sigmaRd = r.duebelSigmaRd;
    d.tauRd = r.duebelTauRd;
    d.sigmaWRd = r.duebelSigmaWRd;
    d.fcd = r.fcd;
    d.StegFaktor = f.DuebelStegFaktor;
    d.Fuge = 0.1 * (f.tFZusatz + f.tF);
    d.tp = 0.1 * f.tp;
    return d;
}

// The horizontal forces of collective i on the connector's faces: H1 on the web, H2 on the flange
// (Hx and Hy as the column loads are turned into the plate's axes).
void duebelKraefte(const Lauf& l, int i, double* H1, double* H2) {
    const FUSSPLATTE_LASTKOLLEKTIV& lk = l.last.lk[i];
    const double Hx = -lk.Hx, Hy = lk.Hy;
    *H1 = l.gedreht ? Hy : Hx;
    *H2 = l.gedreht ? Hx : Hy;
}

// One connector is built for all collectives: its length is designed for all of them at once (or
// is the given one), so that every collective is checked, and listed, at the length printed.
void duebelLaengeBemessen(Lauf& l, int n) {
    l.duebelLaenge = 0;
    std::vector<SCHUBDUEBEL_FALL> faelle;
    for (int i = 0; i < n; ++i) {
        const FUSSPLATTE_LASTKOLLEKTIV& lk = l.last.lk[i];
        if (!duebelBelastet(l.f, -lk.Hx, lk.Hy)) continue;
        FUSSPLATTE_LK_ERGEBNIS r;
        bemessungswerte(l, std::clamp(lk.Situation, 0, 4), r);
        SCHUBDUEBEL_FALL fall;
        fall.d = duebelDaten(l, r);
        duebelKraefte(l, i, &fall.H1, &fall.H2);
        faelle.push_back(std::move(fall));
    }
    int ergebnis = 0;
    const double laenge = Schubduebel_Laenge(faelle, &ergebnis);
    if (ergebnis != 1 && laenge > 0) l.duebelLaenge = laenge;
}

// Shear connector under a horizontal force: its check at the designed length, and the moments
// dM_x, dM_y it adds to the column moments.
void schubduebel(const Lauf& l, int i, FUSSPLATTE_LK_ERGEBNIS& r, double& dMx, double& dMy) {
    const FUSSPLATTE_LASTKOLLEKTIV& lk = l.last.lk[i];
    if (!duebelBelastet(l.f, -lk.Hx, lk.Hy)) return;
    r.duebelGeprueft = 1;
    const SCHUBDUEBEL_DATEN d = duebelDaten(l, r);
    double H1 = 0, H2 = 0;
    duebelKraefte(l, i, &H1, &H2);
    Schubduebel_Nachweis(d, H1, H2, r.duebel);
    if (l.gedreht) {
        dMx = r.duebel[4];
        dMy = r.duebel[3];
    } else {
        dMx = -r.duebel[3];
        dMy = -r.duebel[4];
    }
}

// The line loads are the stresses of the real section times the walls of its thin-walled line
// model, whose area and moments of inertia are not the section's (a rolled profile's fillets, the
// polygon of a tube): the walls alone would put a part of N and M on the plate only.  So the load
// shapes of unit N, M_x and M_y (t·k_N, t·k_Mx, t·k_My) are added in the amounts d that make the
// loads p carry the column's forces in full.  The coefficient fields k_N = 1/A, k_Mx = v/I_1 and
// k_My = -u/I_2 are linear and orthogonal on the real section, whose stresses therefore give
// ∫σ·k_N dA = N/A, ∫σ·k_Mx dA = M_x/I_1 and ∫σ·k_My dA = M_y/I_2; the loads on the lines are made
// to give the same, ∫p·k ds, and with it the force N and the moments M_x and M_y about the
// section's principal axes.
void insGleichgewicht(const Querschnitt& q, const Spannungen& sp, FemPlLinienlasten& lasten) {
    const int pjl = STAHLPROFIL_PUNKTE_JE_STATION * q.stationen;
    const double soll[3] = {sp.N * (q.punkte > 0 ? q.kN[0] : 0.0f), sp.Mx1 * q.invI1, sp.My1 * q.invI2};
    // G[s][r] = ∫ t·k_r·k_s ds over the lines, ist[s] = ∫ p·k_s ds.
    double G[3][3] = {}, ist[3] = {};
    // The coefficients k_N, k_Mx, k_My at the ends a and b of a line, its length and thickness (cm).
    struct Ende {
        double a[3] = {}, b[3] = {}, L = 0, t = 0;
    };
    std::vector<Ende> enden(static_cast<size_t>(std::max(q.linien, 0)));
    const float* k[3] = {q.kN.data(), q.kMx.data(), q.kMy.data()};
    for (int i = 0; i < q.linien; ++i) {
        Ende& e = enden[static_cast<size_t>(i)];
        const int a = pjl * i, b = pjl * i + STAHLPROFIL_PUNKTE_JE_STATION * (q.stationen - 1);
        if (a >= q.punkte || b < 0 || b >= q.punkte) continue;
        e.t = 0.1 * q.dicke[i];
        e.L = std::hypot(double(q.y[b]) - q.y[a], double(q.z[b]) - q.z[a]);
        for (int r = 0; r < 3; ++r) {
            e.a[r] = k[r][a];
            e.b[r] = k[r][b];
        }
        // Integral over the line of a linear load (pa..pb) times a linear field (fa..fb).
        auto integral = [&e](double pa, double pb, double fa, double fb) {
            return e.L / 6.0 * (2 * pa * fa + pa * fb + pb * fa + 2 * pb * fb);
        };
        for (int s = 0; s < 3; ++s) {
            ist[s] += integral(lasten.p1i[i], lasten.p1j[i], e.a[s], e.b[s]);
            for (int r = 0; r < 3; ++r) G[s][r] += integral(e.t * e.a[r], e.t * e.b[r], e.a[s], e.b[s]);
        }
    }
    // G·d = soll - ist.  G is a Gram matrix (symmetric, positive semi-definite): elimination in
    // order without pivoting; a shape the lines cannot tell from the ones before it (the moment
    // about a single straight wall, a field that is zero) has a vanishing pivot and stays out (d = 0).
    double M[3][4] = {};
    for (int s = 0; s < 3; ++s) {
        for (int r = 0; r < 3; ++r) M[s][r] = G[s][r];
        M[s][3] = soll[s] - ist[s];
    }
    bool aktiv[3] = {};
    for (int c = 0; c < 3; ++c) {
        if (!(M[c][c] > 1e-9 * G[c][c])) continue;
        aktiv[c] = true;
        for (int s = 0; s < 3; ++s) {
            if (s == c) continue;
            const double f = M[s][c] / M[c][c];
            for (int r = 0; r < 4; ++r) M[s][r] -= f * M[c][r];
        }
    }
    double d[3] = {};
    for (int c = 0; c < 3; ++c) d[c] = aktiv[c] ? M[c][3] / M[c][c] : 0.0;
    for (int i = 0; i < q.linien; ++i) {
        const Ende& e = enden[static_cast<size_t>(i)];
        if (!(e.L > 0.0)) continue;
        for (int r = 0; r < 3; ++r) {
            lasten.p1i[i] += d[r] * e.t * e.a[r];
            lasten.p1j[i] += d[r] * e.t * e.b[r];
        }
    }
}

// Line loads of the solver run k: the stress at the first point of each line's first and last
// station over the line's thickness, in equilibrium with the column's forces.
void linienlasten(const Lauf& l, int k, const Spannungen& sp, FemPlLinienlasten& lasten) {
    const Querschnitt& q = l.q;
    InitFemPlLinienlasten(&lasten, q.linien);
    lasten.Kollektiv = k;
    const int pjl = STAHLPROFIL_PUNKTE_JE_STATION * q.stationen;
    for (int i = 0; i < q.linien; ++i) {
        const int erster = pjl * i, letzter = pjl * i + STAHLPROFIL_PUNKTE_JE_STATION * (q.stationen - 1);
        lasten.p1i[i] = 0.1 * q.dicke[i] * (erster < q.punkte ? l.sigma[erster] : 0.0f);
        lasten.p1j[i] = 0.1 * q.dicke[i] * (letzter >= 0 && letzter < q.punkte ? l.sigma[letzter] : 0.0f);
    }
    insGleichgewicht(q, sp, lasten);
}

// Collective i: design values, connector and point stresses, and from them the line loads of its
// solver run; the result is the bedding limit of the run (-1 without).
double kollektivVorbereiten(Lauf& l, int i, FUSSPLATTE_LK_ERGEBNIS& r, Spannungen& sp, FemPlLinienlasten& lasten) {
    const FUSSPLATTE_LASTKOLLEKTIV& lk = l.last.lk[i];
    const int s = std::clamp(lk.Situation, 0, 4);
    const double N = lk.N;
    double Hx = -lk.Hx, Hy = lk.Hy, Mx = 100.0 * lk.Mx, My = -100.0 * lk.My;
    bemessungswerte(l, s, r);
    double dMx = 0, dMy = 0;
    schubduebel(l, i, r, dMx, dMy);
    Mx = korrigiere(Mx, dMx);
    My = korrigiere(My, dMy);

    // Forces in the section axes and the point stresses.
    const double c = std::cos(l.phi), sn = std::sin(l.phi);
    const double Hx1 = c * Hx - sn * Hy, Hy1 = sn * Hx + c * Hy;
    const double Mx1 = c * Mx - sn * My, My1 = sn * Mx + c * My;
    StuetzenPunktSpannungen(l.sigma.data(), l.sigmaV.data(), l.tau.data(), N, Hx1, Hy1, Mx1, My1, l.q.punkte);
    sp = Spannungen{N, Hx1, Hy1, Mx1, My1};

    linienlasten(l, i + 1, sp, lasten);
    return l.f.PressungBegrenzen ? r.limSigma * l.f.GrenzFaktor : -1.0;
}

// The solver runs of the collectives from i on, solved ahead side by side as one batch.
void stapelVorausBerechnen(Lauf& l, const FemPlModell& modell, int i, int n, int threads, int stapel) {
    std::vector<FemPlAuftrag> auftraege(static_cast<size_t>(std::min(stapel, n - i)));
    for (size_t j = 0; j < auftraege.size(); ++j) {
        FUSSPLATTE_LK_ERGEBNIS werte;
        Spannungen sp;
        FemPlAuftrag& a = auftraege[j];
        a.bettungsgrenze = kollektivVorbereiten(l, i + static_cast<int>(j), werte, sp, a.lasten);
        a.druckgrenze = static_cast<float>(werte.fcd);
    }
    FemPlVorausBerechnen(modell, auftraege, threads, i == 0);
}

// The weld of the column on the plate: by the section kind, or on the line model of a section with
// at most one cell; the result of the weld design (> 0 on a failure).
int stuetzenNaht(Lauf& l, const Spannungen& sp, FUSSPLATTE_LK_ERGEBNIS& r) {
    const STAHL_FUSSPLATTE& f = l.f;
    const Querschnitt& q = l.q;
    const double N = sp.N, Hx1 = sp.Hx1, Hy1 = sp.Hy1, Mx1 = sp.Mx1, My1 = sp.My1;
    int nahtErgebnis = 0;
    std::string name = f.Profil.Bezeichnung;
    float pw[35] = {};
    char typ[8] = {};
    const bool norm = f.Profil.Normprofil != 0;
    const bool bekannt = !norm || Lies_PROFIL_Werte(name, pw, typ) > 0;
    const int art = f.Profil.Art;
    NAHT_EINGABE e;
    // The profile file holds its dimensions as floats (1.8 cm is 1.79999995): they are taken at
    // their decimal value, which the file gives to a hundredth of a millimetre, so that a limit
    // 0.7 t is 0.7 times the thickness of the table (12.6 mm for t = 18 mm, not 12.59999...).
    auto dezimal = [](float v) { return std::round(static_cast<double>(v) * 1e4) / 1e4; };
    if (norm) {
        e.h = dezimal(pw[0]);
        e.b = dezimal(pw[1]);
        e.s = dezimal(pw[2]);
        e.t = dezimal(pw[3]);
        e.r = dezimal(pw[25]);
    } else {
        e.h = f.Profil.Mass[0];
        e.b = f.Profil.Mass[1];
        e.s = f.Profil.Mass[6];
        e.t = f.Profil.Mass[5];
    }
    e.tp = 0.1 * f.tp;
    e.sigmaWRd = r.sigmaWRd;
    if (bekannt && art == STAHLPROFIL_I) {
        nahtErgebnis = Schweissnaht_IProfil(e, f.NahtEmpfehlung, -N, f.NahtAnteilN, -Hx1, -Hy1, -Mx1, -My1, &r.naht);
    } else if (bekannt && art == STAHLPROFIL_MSH) {
        nahtErgebnis = Schweissnaht_Hohlprofil(e, f.NahtEmpfehlung, -N, f.NahtAnteilN, -Hx1, -Hy1, -Mx1, -My1, &r.naht);
    } else if (bekannt && art == STAHLPROFIL_ROHR) {
        NAHT_EINGABE_ROHR er{e.h, norm ? dezimal(pw[2]) : f.Profil.Mass[5], e.tp, e.sigmaWRd};
        nahtErgebnis = Schweissnaht_Rundrohr(er, f.NahtEmpfehlung, -N, f.NahtAnteilN, -Hx1, -Hy1, -Mx1, -My1, &r.naht);
    } else if (q.zellen <= 1) {
        NAHT_LINIENMODELL m;
        m.linien = q.linien;
        for (int i = 0; i < q.linien; ++i) {
            m.knotenA[i] = q.linienA[i];
            m.knotenE[i] = q.linienE[i];
            m.dicke[i] = 0.1 * q.dicke[i];
            m.beidseitig[i] = q.wert[i] == 0.0 ? 1.0 : 0.0;
        }
        m.knoten = q.knoten;
        m.y = q.knotenY;
        m.z = q.knotenZ;
        m.stationen = q.stationen;
        m.punkte = STAHLPROFIL_PUNKTE_JE_STATION;
        m.sigmaWRd = r.sigmaWRd;
        m.tp = e.tp;
        std::fill(l.block.begin(), l.block.end(), 0.0);
        for (int p = 0; p < q.punkte && p < NAHT_SPANNUNGSBLOCK / 2; ++p) {
            l.block[p] = l.sigma[p];
            l.block[NAHT_SPANNUNGSBLOCK / 2 + p] = l.tau[p];
        }
        nahtErgebnis = Schweissnaht_Linienmodell(m, f.NahtEmpfehlung, l.block.data(), NAHT_SPANNUNGSBLOCK, &r.linien);
    }
    return nahtErgebnis;
}

// The solver run of collective k failed: the step fails in the list as well, so that the run cannot
// end as passed; i collectives stand in the store.
int femFehlgeschlagen(Zustand& z, int i, int k, const std::string& grund) {
    MsgFehler("Fehler bei der FEM-Berechnung in LK %d", k);
    ZavListeZeile(2, "Fehler bei der FEM-Berechnung in LK %d", k);
    // The work file that failed, named (the solver's own message says it with the collective).
    if (!grund.empty()) ZavListeZeile(2, "%s", Fremdtext(grund));
    z.status = 1;
    z.anzahl = i;
    FemPlFortschrittRegistrieren(FemPlFortschritt{});
    FemPlVorausVergessen();
    return 1;
}

// The results of solver run i: plate stress, contact area and pressures, anchor forces, the
// compression in the joint and the sliding resistance.
void ergebnisse(const Lauf& l, int i, double N, double gMu, FUSSPLATTE_LK_ERGEBNIS& r) {
    const FUSSPLATTE_LASTKOLLEKTIV& lk = l.last.lk[i];
    r.element = FemPlMaxVergleichsspannungElement(i, r.fydPlatte, &r.sigmaPlV, &r.ausnutzungPl);
    double kraft = 0;
    r.ADruck = std::max(FemPlDruckflaeche(i, &kraft), 0.0);
    // The largest pressure of the same element pressures as the contact area and the share above
    // f_cd (the smoothing serves the plate's moments, not its bedding): σ_c,max >= f_cd wherever
    // a share is above it.
    r.sigmaCmax = FemPlGroesstePressung(i);
    if (r.ADruck > 0.1) {
        r.anteilFcd = 100.0 * std::max(FemPlPressungsflaecheUeber(i, r.fcd), 0.0) / r.ADruck;
        r.anteilLim = 100.0 * std::max(FemPlPressungsflaecheUeber(i, r.limSigma), 0.0) / r.ADruck;
    }
    // The solver gives anchor tension as a negative force: N - sum Z adds the anchor tension
    // to the compression in the joint.
    double summe = 0.0;
    for (int j = 0; j < l.nAnker; ++j) {
        r.Zd[j] = FemPlAnkerErgebnis(i, j).kraft;
        summe += r.Zd[j];
    }
    // A plate lifted off the concrete (a column in tension hanging on its anchors) has no
    // compression in the joint: N and the anchor forces then balance to their rounding, and
    // friction needs compression.
    r.Nc = r.ADruck > 0.1 ? N - summe : 0.0;
    r.sigmaCm = r.ADruck > 0.1 ? r.Nc / r.ADruck : 0.0;
    r.Hres = std::hypot(lk.Hx, lk.Hy);
    // A column in tension has no friction resistance under its plate (EN 1993-1-8, 6.2.2 (6)),
    // even where the tipping plate presses on the concrete at one edge: that contact force only
    // balances the anchors' pull.
    r.HRd = N >= 0.0 && r.Nc >= kNull ? r.Nc * 0.6 / gMu : 0.0;
}

}  // namespace

int StahlFussPlatteClc(std::FILE* liste, int level, const double gammaM[5], const double gammaC[5],
                       const double gammaMu[5], const FUSSPLATTE_LASTGRUPPE& last) {
    Zustand& z = Z();
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    const STAHL_FUSSPLATTE_TALPA& talpa = StahlFussPlatteTalpa();
    ResetFussPlatteErgebnisse();
    z.status = 0;
    const int n = anzahlBegrenzt(last);
    z.anzahl = 0;

    // Section, steel and weld materials, bedding and the plate model.
    Querschnitt& q = Q();
    if (!querschnittAnalysieren(f, q)) return querschnittFehlt(f, z);
    if (Stuetzenfuss_StuetzeAusserhalb()) return stuetzeAusserhalb(z);
    if (const int anker = Stuetzenfuss_AnkerAusserhalb()) return ankerAusserhalb(z, anker);
    Lauf l{f, talpa, q, last, gammaM, gammaC, stahlwerte(f, q)};
    nahtMaterial(z, f, l.stahl);
    l.beton = FussPlatteBettungsbeton();
    l.nAnker = std::clamp(f.Ankerzahl, 0, FUSSPLATTE_MAX_ANKER);
    l.Ebettung = talpa.EigeneBettung ? talpa.Ecm : EcmBeton(l.beton.fck) * 0.0001;
    plattenmodell(z, f, q, l.nAnker, l.Ebettung);
    FemPlModell& modell = z.modell;

    FemPlFortschritt hooks;
    hooks.iterationAnzeigen = fortschrittIterationen;
    FemPlFortschrittRegistrieren(hooks);
    MsgFortschritt_SetText(0, "Stützenanschluss");
    MsgFortschritt_SetMax(1, n);

    if (static_cast<int>(z.store.size()) < n) z.store.resize(n);
    l.sigma.assign(STAHLPROFIL_MAX_PUNKTE, 0.0f);
    l.sigmaV.assign(STAHLPROFIL_MAX_PUNKTE, 0.0f);
    l.tau.assign(STAHLPROFIL_MAX_PUNKTE, 0.0f);
    l.block.assign(NAHT_SPANNUNGSBLOCK, 0.0);
    l.phi = f.Profil.Winkel * std::numbers::pi / 180.0;
    l.gedreht = f.DuebelWinkel > 89.99999 && f.DuebelWinkel < 90.00001;
    duebelLaengeBemessen(l, n);
    FemPlLinienlasten& lasten = z.lasten;

    // The solver runs of the collectives, solved ahead side by side in batches; the runs
    // themselves, their files, messages and results follow one by one in collective order.
    const int threads = FemPlRechenThreads();
    const int stapel = 4 * threads;
    FemPlVorausVergessen();

    for (int i = 0; i < n; ++i) {
        const int k = i + 1;
        const int s = std::clamp(last.lk[i].Situation, 0, 4);
        FUSSPLATTE_LK_ERGEBNIS& r = z.store[i];
        r = FUSSPLATTE_LK_ERGEBNIS{};
        MsgFortschritt_Step(1);
        MsgFortschritt_SetMax(2, f.MaxIterationen);
        if (threads > 1 && i % stapel == 0 && n - i >= 2) stapelVorausBerechnen(l, modell, i, n, threads, stapel);
        Spannungen sp;
        const double grenze = kollektivVorbereiten(l, i, r, sp, lasten);

        if (stuetzenNaht(l, sp, r) > 0) MsgFehler("Fehler bei der Schweißnahtbemessung in LK %d", k);

        modell.Bettungsgrenze = grenze;
        FemPlLesefehlerLoeschen();
        if (FemPlBerechnen(z.param.Prozess, &modell, &lasten, -1, static_cast<float>(r.fcd)) != 0) {
            return femFehlgeschlagen(z, i, k, FemPlLetzterDateiFehler());
        }
        ergebnisse(l, i, sp.N, gammaMu[s], r);
        // Results that could not be read back would be listed as zeros.
        if (!FemPlLesefehler().empty()) return femFehlgeschlagen(z, i, k, FemPlLesefehler());
        z.anzahl = i + 1;
    }
    FemPlFortschrittRegistrieren(FemPlFortschritt{});
    FemPlVorausVergessen();

    if (liste == nullptr) return 0;
    FemPlLesefehlerLoeschen();
    ZavFussPlatteListen(liste, level, last);
    // The list reads the results again (the plots, the governing collectives): a work file lost
    // meanwhile fails the calculation as well.
    if (!FemPlLesefehler().empty()) {
        MsgFehler("%s", FemPlLesefehler().c_str());
        ZavListeZeile(2, "%s", Fremdtext(FemPlLesefehler()));
        z.status = 1;
        return 1;
    }
    return 0;
}

void ResetFussBerechnungModul() {
    if (FemPlAktuellesModell() == &Z().modell) FemPlSetzeAktuellesModell(nullptr);
    Z() = Zustand{};
    Z().faktor = startFaktor();
    Q() = Querschnitt{};
}

TALP_MODULE_RESET(Stuetzenfuss, "stuetzenfuss/fussberechnung", ResetFussBerechnungModul)
