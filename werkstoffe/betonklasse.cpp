// The concrete and steel grade records filled from the built-in tables (new and old codes), their
// material formulas, partial factors and grade codes, and the hook for this library's messages.
#include "werkstoffe/betonklasse.h"
#include "platform/hookregistry.h"

#include <cmath>
#include <cstdio>

#include "base/ingo.h"
#include "base/iversdat.h"

// Turns a class index or a grade code into a filled concrete or steel record and computes moduli,
// tensile strengths and partial factors. The Init functions copy a table row and add derived
// values; InitBetonklasseAusGuete picks the old or new table by code. fcmAusFck, alphaI and e0
// serve InitBetonklasse, EcmBeton and, through it, the default modulus in LiesBetonklasse, so a
// change there moves all three. Writer and reader of a record share one fixed field order.
const BetonklassenZeile BetonklassenTabelle[BETONKLASSEN_ANZAHL] = {
    {"C12/15", "LC12/13", 12000, -0.0018, -0.0035, -0.002, -0.0035, 2.0},
    {"C16/20", "LC16/18", 16000, -0.0019, -0.0035, -0.002, -0.0035, 2.0},
    {"C20/25", "LC20/22", 20000, -0.0021, -0.0035, -0.002, -0.0035, 2.0},
    {"C25/30", "LC25/28", 25000, -0.0022, -0.0035, -0.002, -0.0035, 2.0},
    {"C30/37", "LC30/33", 30000, -0.0023, -0.0035, -0.002, -0.0035, 2.0},
    {"C35/45", "LC35/38", 35000, -0.0024, -0.0035, -0.002, -0.0035, 2.0},
    {"C40/50", "LC40/44", 40000, -0.0025, -0.0035, -0.002, -0.0035, 2.0},
    {"C45/55", "LC45/50", 45000, -0.00255, -0.0035, -0.002, -0.0035, 2.0},
    {"C50/60", "LC50/55", 50000, -0.0026, -0.0035, -0.002, -0.0035, 2.0},
    {"C55/67", "LC55/60", 55000, -0.00265, -0.0034, -0.00203, -0.0031, 2.0},
    {"C60/75", "LC60/66", 60000, -0.0027, -0.0033, -0.00206, -0.0027, 1.9},
    {"C70/85", "", 70000, -0.0028, -0.0032, -0.0021, -0.0025, 1.8},
    {"C80/95", "", 80000, -0.0029, -0.0031, -0.00214, -0.0024, 1.7},
    {"C90/105", "", 90000, -0.00295, -0.003, -0.00217, -0.0023, 1.6},
    {"C100/115", "", 100000, -0.003, -0.003, -0.0022, -0.0022, 1.55},
};

const BetonklassenAltZeile BetonklassenAltTabelle[BETONKLASSEN_ALT_ANZAHL] = {
    {"B15", 15000, 10500, 250, 350, 1200, 1400, 700, 26000000},
    {"B25", 25000, 17500, 350, 500, 1800, 1800, 900, 30000000},
    {"B35", 35000, 23000, 400, 600, 2400, 2200, 1100, 34000000},
    {"B45", 45000, 27000, 500, 700, 2700, 2600, 1300, 37000000},
    {"B55", 55000, 30000, 550, 800, 3000, 3000, 1500, 39000000},
};

const StahlklassenAltZeile StahlklassenAltTabelle[STAHLKLASSEN_ALT_ANZAHL] = {
    {"BSt 220/340", 220000, 340000, 1.01},
    {"BSt 420 S", 420000, 500000, 1.3},
    {"BSt 500 S", 500000, 550000, 1.4},
};

namespace {

constexpr const char* kNichtMehrGenormt = " (nicht mehr genormt!)";

// Mean compressive strength in MN/m².
double fcmAusFck(double fck) { return 0.001 * fck + 8.0; }

// fcm is in MN/m². The factor rises linearly and is capped at 1: fcm 33 gives 0.2 * 33 / 88 =
// 0.075, so 0.875.
double alphaI(double fcm) {
    const double t = 0.2 * fcm / 88.0;
    // The bound lies a hair under 0.2, so that rounding at fcm 88, which is fck 80000, still gives
    // exactly 1.
    return t >= 0.19999999999999996 ? 1.0 : 0.8 + t;
}

double e0(double fcm) { return 9500000.0 * std::pow(fcm, 1.0 / 3.0); }

// Strains eps_c1 and eps_c1u taken linearly from the class table on fck.
void dehnungenAusFck(double fck, double* epsC1, double* epsC1u) {
    const BetonklassenZeile* t = BetonklassenTabelle;
    // Outside the table the end values count and nothing is extrapolated: B15 with fck 11718.75
    // lies under 12000 and takes the strains of C12/15.
    if (fck <= t[0].fck) {
        *epsC1 = t[0].eps_c1;
        *epsC1u = t[0].eps_c1u;
        return;
    }
    if (fck > t[BETONKLASSEN_ANZAHL - 1].fck) {
        *epsC1 = -0.003;
        *epsC1u = -0.003;
        return;
    }
    // b stops at the first row whose fck is not below the wanted one. For 19531.25 that is b = 2,
    // so q = 3531.25 / 4000 = 0.8828 and eps_c1 = -0.0019 - 0.8828 * 0.0002 = -0.002077.
    int b = 1;
    while (b < BETONKLASSEN_ANZAHL - 1 && fck > t[b].fck) ++b;
    const double q = (fck - t[b - 1].fck) / (t[b].fck - t[b - 1].fck);
    *epsC1 = t[b - 1].eps_c1 + q * (t[b].eps_c1 - t[b - 1].eps_c1);
    *epsC1u = t[b - 1].eps_c1u + q * (t[b].eps_c1u - t[b - 1].eps_c1u);
}

}  // namespace

void InitBetonklasse(BETONKLASSE* b, int index, int leichtbeton, double dichte) {
    if (!b) return;
    b->Leichtbeton = leichtbeton;
    b->Dichte = leichtbeton ? dichte : 2200.0;
    // Flag and density are already set here; with an index outside the table all other fields,
    // gueltig too, keep what they held.
    if (index < 0 || index >= BETONKLASSEN_ANZAHL) return;
    const BetonklassenZeile& z = BetonklassenTabelle[index];
    b->Name = leichtbeton ? z.nameLeicht : z.name;
    b->fck = z.fck;
    b->alpha = leichtbeton ? 0.80 : 0.85;
    if (!leichtbeton) {
        b->eps_c1 = z.eps_c1;
        b->eps_c1u = z.eps_c1u;
    }
    b->eps_c2 = z.eps_c2;
    b->eps_c2u = z.eps_c2u;
    b->n = z.n;
    b->gueltig = 1;
    const double fcm = fcmAusFck(b->fck);
    const double a = alphaI(fcm);
    const double E0 = e0(fcm);
    b->Ecm = a * E0;
    if (leichtbeton) {
        // fck + 8000 is fcm in kN/m². For LC20/22 the strain is -1.2 * 28000 / 28847600 =
        // -0.00116.
        const double eps = std::fabs(E0) < 0.00001 ? 0.0 : -1.2 * (b->fck + 8000.0) / E0;
        b->eps_c1 = eps;
        b->eps_c1u = eps;
        // The factor is 1/2200, so the modulus falls with the square of the density ratio: 1800
        // kg/m³ leaves 0.669 of the normal-weight value. LiesBetonklasse repeats this formula and
        // has to stay in step.
        const double r = b->Dichte * 0.00045454545454545455;
        b->Ecm = r * r * a * E0;
    }
}

void InitBetonklasseAlt(BETONKLASSE* b, int indexAlt) {
    if (!b) return;
    // The old class index is bounded like that of InitBetonDIN1045.
    if (indexAlt > BETONKLASSEN_ALT_ANZAHL - 1) indexAlt = BETONKLASSEN_ALT_ANZAHL - 1;
    if (indexAlt < 0) indexAlt = 0;
    const BetonklassenAltZeile& z = BetonklassenAltTabelle[indexAlt];
    b->Name = std::string(z.name) + kNichtMehrGenormt;
    // B25 becomes 0.78125 * 25000 = 19531.25, which lies between two classes of the new table,
    // hence the interpolated strains.
    b->fck = 0.78125 * z.beta_WN;
    b->alpha = 0.85;
    dehnungenAusFck(b->fck, &b->eps_c1, &b->eps_c1u);
    b->eps_c2 = -0.002;
    b->eps_c2u = -0.0035;
    b->n = 2.0;
    b->Leichtbeton = 0;
    b->Dichte = 2200.0;
    b->gueltig = 1;
    // The modulus is the tabulated E_b, not the value EcmBeton would give for this fck.
    b->Ecm = z.E_b;
}

// Index 0 and 1 differ in the name alone. Any other index leaves the record untouched.
void InitStahlklasse(STAHLKLASSE* s, int index) {
    if (!s || index < 0 || index > 1) return;
    s->Name = index == 0 ? "BSt 500 S(A)" : "BSt 500 S(B)";
    s->fyk = 500000.0;
    s->ftk = 1.05 * s->fyk;
    s->eps_su = 0.025;
    s->Es = 200000000.0;
}

// An index out of range leaves the record untouched, whereas InitStahlDIN1045 moves it to the
// nearest row.
void InitStahlklasseAlt(STAHLKLASSE* s, int indexAlt) {
    if (!s || indexAlt < 0 || indexAlt >= STAHLKLASSEN_ALT_ANZAHL) return;
    const StahlklassenAltZeile& z = StahlklassenAltTabelle[indexAlt];
    s->Name = std::string(z.name) + kNichtMehrGenormt;
    s->fyk = z.beta_S;
    s->ftk = z.zugfestigkeit;
    s->eps_su = 0.005;
    s->Es = 210000000.0;
}

void InitBetonDIN1045(BETON_DIN1045* b, int indexAlt) {
    if (!b) return;
    if (indexAlt > BETONKLASSEN_ALT_ANZAHL - 1) indexAlt = BETONKLASSEN_ALT_ANZAHL - 1;
    if (indexAlt < 0) indexAlt = 0;
    const BetonklassenAltZeile& z = BetonklassenAltTabelle[indexAlt];
    b->Name = z.name;
    b->beta_WN = z.beta_WN;
    b->beta_R = z.beta_R;
    b->tau011 = z.tau011;
    b->tau012 = z.tau012;
    b->tau02 = z.tau02;
    b->tau_4 = z.tau_4;
    b->tau_5 = z.tau_5;
    b->E_b = z.E_b;
}

void InitStahlDIN1045(STAHL_DIN1045* s, int indexAlt) {
    if (!s) return;
    if (indexAlt > STAHLKLASSEN_ALT_ANZAHL - 1) indexAlt = STAHLKLASSEN_ALT_ANZAHL - 1;
    if (indexAlt < 0) indexAlt = 0;
    const StahlklassenAltZeile& z = StahlklassenAltTabelle[indexAlt];
    s->Name = z.name;
    s->beta_S = z.beta_S;
    s->eps_s = 0.005;
    s->Faktor = z.Faktor;
    s->E_s = 210000000.0;
}

namespace {
// No module reset: the message writer is a hook set at start-up.
MaterialMeldungFn gMeldung = nullptr;
}  // namespace

void SetMaterialMeldung(MaterialMeldungFn fn) { gMeldung = fn; }
TALP_HOOK(Werkstoffe, "SetMaterialMeldung", [] { return gMeldung != nullptr; })
MaterialMeldungFn GetMaterialMeldung() { return gMeldung; }

void MaterialMeldung(int art, const char* text) {
    if (!text) return;
    if (art == 0 || !gMeldung) {
        std::fputs(text, stdout);
        // The notices of the Default functions end without a newline, so without the flush a
        // line-buffered stdout would hold back their last line.
        std::fflush(stdout);
    }
    if (gMeldung) gMeldung(art, text);
}

int DefaultBetonDIN1045(BETON_DIN1045* b) {
    MaterialMeldung(0, "Freie Betondef. für DIN 1045 (7.88) nicht möglich!\nInitialisierung mit B25.");
    InitBetonDIN1045(b, 1);
    return 1;
}

int DefaultStahlDIN1045(STAHL_DIN1045* s) {
    MaterialMeldung(0, "Freie Stahldef. für DIN 1045 (7.88) nicht möglich!\nInitialisierung mit BSt 500 S.");
    InitStahlDIN1045(s, 2);
    return 1;
}

// The slope is 0.6/2200, so that 2200 kg/m³ gives 1 and 1800 kg/m³ gives 0.891.
double Eta1Leichtbeton(double rho) { return 0.40 + 0.00027272727272727274 * rho; }

namespace {
double fctmMN(double fck) {
    const double f = 0.001 * fck;
    double fctm;
    // fck is rounded to whole kN/m² first, so that a tiny error in a value computed as 55000 does
    // not pick the other formula.
    if (RundeDezimal(fck, 0) >= 55000.0)
        fctm = 2.12 * std::log(1.0 + (f + 8.0) / 10.0);
    else
        fctm = 0.30 * std::pow(f, 2.0 / 3.0);
    // Rounding to one decimal in MN/m² comes before the density and unit factors: for fck 50000,
    // 4.07 becomes 4.1 and FctmBeton returns 4100 at 2200 kg/m³.
    return RundeDezimal(fctm, 1);
}
}  // namespace

double FctmBeton(double fck, double rho) { return fctmMN(fck) * Eta1Leichtbeton(rho) * 1000.0; }

double Fctk005Beton(double fck, double rho) { return fctmMN(fck) * Eta1Leichtbeton(rho) * 700.0; }

double Ec0mBeton(double fck) { return e0(fcmAusFck(fck)); }

double EcmBeton(double fck) {
    const double fcm = fcmAusFck(fck);
    return alphaI(fcm) * e0(fcm);
}

double BetaCC(double t, int zementklasse) {
    if (t <= 1.0) return 1.0;
    double s = 0.21;
    switch (zementklasse) {
    case 1:
        s = 0.38;
        break;
    case 2:
        s = 0.25;
        break;
    case 3:
        s = 0.20;
        break;
    default:
        break;
    }
    // The exponent is zero at t = 28, which gives 1; for t = 7 and class 2 the result is exp(0.25
    // * (1 - 2)) = 0.779.
    return std::exp(s * (1.0 - std::sqrt(28.0 / t)));
}

double GammaCBeton(double fck, int situation) {
    double g = 1.5;
    switch (situation) {
    case 1:
        g = 1.3;
        break;
    case 2:
        g = 1.5;
        break;
    case 3:
        g = 1.5;
        break;
    case 4:
        g = 1.0;
        break;
    default:
        break;
    }
    // The denominator is 1 at fck 50000. Above that the factor grows, 60000 giving 1.5 / 0.98 =
    // 1.531 in situation 2; below it q is under 1 and is dropped, so a low strength does not
    // reduce the factor.
    const double q = 1.0 / (1.1 - 0.000002 * fck);
    if (q >= 1.0) g *= q;
    return g;
}

double GammaSStahl(int situation) { return situation == 1 ? 1.0 : 1.15; }

// ---------------------------------------------------------------------------------------------
// Text form.

namespace {

// Opens the structure of a record: a leading token that does not begin with a digit is the name
// of a structure written without a version (level with version 0); otherwise the version is read
// and then the name.  0 ok, 1 failure.
int strukturOeffnen(double unterstuetzt, std::string* name) {
    // The first token is read only to look at it; if it starts with a digit, the reader goes back
    // to pos and reads it as the version. A structure without a version must therefore not have a
    // name beginning with a digit.
    const long pos = TellDatenDatei();
    std::string token;
    if (LiesDatenfeldText(&token, 't', 0.0) != 0) return 1;
    if (token.empty() || token[0] < '0' || token[0] > '9') {
        // Version 0 makes the later reads take their defaults for fields that came with a newer
        // version, such as gueltig and Ecm.
        if (SetzeStrukturversion(0.0) != 0) return 1;
        *name = token;
        return 0;
    }
    if (SeekDatenDatei(pos) != 0) return 1;
    if (LiesStrukturversion(unterstuetzt) != 0) return 1;
    return LiesDatenfeldText(name, 't', 0.0);
}

}  // namespace

// The strains eps_c1 and eps_c1u are not written, and LiesBetonklasse leaves them as the caller
// had them. A failed field does not stop the writing but shows in the result.
int SchreibBetonklasse(const BETONKLASSE* b) {
    if (!b) return 1;
    SchreibStrukturversion(1.2);
    const double frei = 0.0;
    int r = SchreibDatenfeld(b->Name, 't');
    for (const double* d : {&b->fck, &b->alpha, &b->eps_c2, &b->eps_c2u, &b->n}) r |= SchreibDatenfeld(d, 'd');
    r |= SchreibDatenfeld(&b->Leichtbeton, 'i');
    r |= SchreibDatenfeld(&b->Dichte, 'd');
    // A placeholder that LiesBetonklasse reads and drops; leaving it out would shift the fields
    // after it.
    r |= SchreibDatenfeld(&frei, 'd');
    r |= SchreibDatenfeld(&b->gueltig, 'i');
    r |= SchreibDatenfeld(&b->Ecm, 'd');
    r |= SchreibZeilenende();
    return r ? 1 : 0;
}

int LiesBetonklasse(BETONKLASSE* b) {
    if (!b) return 1;
    if (strukturOeffnen(1.2, &b->Name) != 0) return 1;
    double frei = 0.0;
    // The comma expression closes the structure level before returning 1. Fields read up to then
    // stay changed in the record.
    for (double* d : {&b->fck, &b->alpha, &b->eps_c2, &b->eps_c2u, &b->n})
        if (LiesDatenfeld(d, 'd', 0.0, 0.0) != 0) return EndeStrukturversion(), 1;
    if (LiesDatenfeld(&b->Leichtbeton, 'i', 0.0, 0.0) != 0 || LiesDatenfeld(&b->Dichte, 'd', 0.0, 0.0) != 0 ||
        LiesDatenfeld(&frei, 'd', 0.0, 0.0) != 0)
        return EndeStrukturversion(), 1;
    if (!b->Leichtbeton) b->Dichte = 2200.0;
    // Has to follow the reading of fck, Leichtbeton and Dichte: it is the modulus for files older
    // than version 1.1, which store none.
    double ecmVorgabe = EcmBeton(b->fck);
    if (b->Leichtbeton) {
        const double r = b->Dichte * 0.00045454545454545455;
        ecmVorgabe *= r * r;
    }
    if (LiesDatenfeld(&b->gueltig, 'i', 1.2, 1.0) != 0 || LiesDatenfeld(&b->Ecm, 'd', 1.1, ecmVorgabe) != 0)
        return EndeStrukturversion(), 1;
    EndeStrukturversion();
    return 0;
}

int SchreibStahlklasse(const STAHLKLASSE* s) {
    if (!s) return 1;
    SchreibStrukturversion(1.0);
    const double frei = 0.0;
    int r = SchreibDatenfeld(s->Name, 't');
    for (const double* d : {&s->fyk, &s->ftk, &s->eps_su, &s->Es, &frei}) r |= SchreibDatenfeld(d, 'd');
    r |= SchreibZeilenende();
    return r ? 1 : 0;
}

int LiesStahlklasse(STAHLKLASSE* s) {
    if (!s) return 1;
    if (strukturOeffnen(1.0, &s->Name) != 0) return 1;
    double frei = 0.0;
    for (double* d : {&s->fyk, &s->ftk, &s->eps_su, &s->Es, &frei})
        if (LiesDatenfeld(d, 'd', 0.0, 0.0) != 0) return EndeStrukturversion(), 1;
    EndeStrukturversion();
    return 0;
}

// With 5 old and 15 new classes, codes up to 4 are old, 5 to 19 new, and 20 upward free.
BetonguetenArt BetonguetenArtVon(int guete) {
    if (guete < BETONGUETE_ERSTE_NEUE) return BetonguetenArt::Alt;
    if (guete < BETONGUETE_ERSTE_FREIE) return BetonguetenArt::Neu;
    return BetonguetenArt::Frei;
}

int BetonklassenIndex(int guete) {
    return BetonguetenArtVon(guete) == BetonguetenArt::Neu ? guete - BETONGUETE_ERSTE_NEUE : -1;
}

int InitBetonklasseAusGuete(BETONKLASSE* b, int guete, int leichtbeton, double dichte) {
    switch (BetonguetenArtVon(guete)) {
    case BetonguetenArt::Alt:
        InitBetonklasseAlt(b, guete < 0 ? 0 : guete);
        return 0;
    case BetonguetenArt::Neu:
        InitBetonklasse(b, BetonklassenIndex(guete), leichtbeton, dichte);
        return 0;
    case BetonguetenArt::Frei:
        break;
    }
    return 1;
}
