// Grade names and the design-code values of concrete and reinforcing steel: partial factors, strengths,
// strains, moduli and stress-strain parameters per design code and grade.
#include "material/normwerte.h"

#include <algorithm>
#include <cmath>

#include "nad/inadec2.h"

const NormKlasse NormKlassenTabelle[NORM_KLASSEN_ANZAHL] = {
    {"C12/15", 12, -2.0, -3.5, -1.35, -3.5, -1.8, -3.5, 2.0, 21800, 1.6},
    {"C16/20", 16, -2.0, -3.5, -1.35, -3.5, -1.9, -3.5, 2.0, 23400, 1.9},
    {"C20/25", 20, -2.0, -3.5, -1.35, -3.5, -2.1, -3.5, 2.0, 24900, 2.2},
    {"C25/30", 25, -2.0, -3.5, -1.35, -3.5, -2.2, -3.5, 2.0, 26700, 2.6},
    {"C30/37", 30, -2.0, -3.5, -1.35, -3.5, -2.3, -3.5, 2.0, 28300, 2.9},
    {"C35/45", 35, -2.0, -3.5, -1.35, -3.5, -2.4, -3.5, 2.0, 29900, 3.2},
    {"C40/50", 40, -2.0, -3.5, -1.35, -3.5, -2.5, -3.5, 2.0, 31400, 3.5},
    {"C45/55", 45, -2.0, -3.5, -1.35, -3.5, -2.55, -3.5, 2.0, 32800, 3.8},
    {"C50/60", 50, -2.0, -3.5, -1.35, -3.5, -2.6, -3.5, 2.0, 34300, 4.1},
    {"C55/67", 55, -2.03, -3.1, -1.35, -3.1, -2.65, -3.4, 2.0, 35700, 4.2},
    {"C60/75", 60, -2.06, -2.7, -1.4, -2.7, -2.7, -3.3, 1.9, 37000, 4.4},
    {"C70/85", 70, -2.1, -2.5, -1.5, -2.5, -2.8, -3.2, 1.8, 39700, 4.6},
    {"C80/95", 80, -2.14, -2.4, -1.6, -2.4, -2.9, -3.1, 1.7, 42300, 4.8},
    {"C90/105", 90, -2.17, -2.3, -1.65, -2.3, -2.95, -3.0, 1.6, 43800, 5.0},
    {"C100/115", 100, -2.2, -2.2, -1.7, -2.2, -3.0, -3.0, 1.55, 45200, 5.2},
    {"Ö-B15", 11.3, -2.0, -3.5, -2.0, -3.5, -2.0, -3.5, 2.0, 26000, 1.6},
    {"Ö-B20", 15.0, -2.0, -3.5, -2.0, -3.5, -2.0, -3.5, 2.0, 27500, 1.9},
    {"Ö-B25", 18.8, -2.0, -3.5, -2.0, -3.5, -2.0, -3.5, 2.0, 29000, 2.2},
    {"Ö-B30", 22.5, -2.0, -3.5, -2.0, -3.5, -2.0, -3.5, 2.0, 30500, 2.6},
    {"Ö-C30/37", 27.8, -2.0, -3.5, -2.0, -3.5, -2.0, -3.5, 2.0, 32000, 2.9},
    {"Ö-B40", 30.0, -2.0, -3.5, -2.0, -3.5, -2.0, -3.5, 2.0, 32500, 3.0},
    {"Ö-C35/45", 33.8, -2.0, -3.5, -2.0, -3.5, -2.0, -3.5, 2.0, 34000, 3.3},
    {"Ö-B50", 37.5, -2.0, -3.5, -2.0, -3.5, -2.0, -3.5, 2.0, 35000, 3.5},
    {"Ö-C45/55", 41.3, -2.0, -3.5, -2.0, -3.5, -2.0, -3.5, 2.0, 36000, 3.8},
    {"Ö-B60", 45.0, -2.0, -3.5, -2.0, -3.5, -2.0, -3.5, 2.0, 37000, 4.1},
};

namespace {

constexpr double kBetaWN[5] = {15, 25, 35, 45, 55};
constexpr double kFckAlt[5] = {12, 20, 28, 33, 36};
constexpr double kEAlt[5] = {26000, 30000, 34000, 37000, 39000};

constexpr double kFy[9] = {220, 420, 500, 500, 500, 870, 420, 550, 600};
constexpr double kFtFy[9] = {1.0, 1.0, 1.0, 1.05, 1.08, 1.0, 1.0, 1.0, 1.0};
constexpr double kEpsSu[9] = {5.0, 5.0, 5.0, 25, 50, 7.25, 25, 20, 20};
constexpr double kEs[9] = {210000, 210000, 210000, 200000, 200000, 60000, 200000, 200000, 200000};

const char* const kBetonNamen[30] = {" B15",      " B25",      " B35",      " B45",    " B55",      " C12/15",
                                     " C16/20",   " C20/25",   " C25/30",   " C30/37", " C35/45",   " C40/50",
                                     " C45/55",   " C50/60",   " C55/67",   " C60/75", " C70/85",   " C80/95",
                                     " C90/105",  " C100/115", " Ö-B15",    " Ö-B20",  " Ö-B25",    " Ö-B30",
                                     " Ö-C30/37", " Ö-B40",    " Ö-C35/45", " Ö-B50",  " Ö-C45/55", " Ö-B60"};
const char* const kStahlNamen[9] = {" BSt 220/340", " BSt 420",      " BSt 500",   " BSt 500 (A)", " BSt 500 (B)",
                                    " ComBAR GFK",  " Gitterträger", " Ö-BSt 550", " Ö-BSt 600"};

int code4(int code) { return code < 0 ? 4 : code; }
double eta1(double dichte) { return 0.4 + 0.6 * dichte / 2200.0; }

// Class table row of a grade index of the new codes (index 5..29, or a free grade by its fck);
// null for the old classes.
const NormKlasse* zeile(int index, double fck) {
    if (index < 5) return nullptr;
    if (index <= 29) return &NormKlassenTabelle[index - 5];
    return &NormKlassenTabelle[KlassenPosition(fck)];
}

double fcmAus(int code, double fck) { return (fck >= 12.0 && code != 0) ? fck + 8.0 : fck; }

void setze(double* ziel, double wert) {
    if (ziel) *ziel = wert;
}

}  // namespace

const char* BetonGueteName(int index) {
    if (index < 0) return "";
    return index < 30 ? kBetonNamen[index] : " frei";
}

const char* StahlGueteName(int index) {
    if (index < 0) return "";
    return index < 9 ? kStahlNamen[index] : " frei";
}

void GammaFaktorenNorm(int code, double fck, int situation, double* gamma_c, double* gamma_s, const NAD_EC2* ec2) {
    double gc = gamma_c ? *gamma_c : 1.0;
    double gs = gamma_s ? *gamma_s : 1.0;
    if (code == 0) {
        gc = gs = 1.0;
    } else if (code == 4) {
        switch (situation) {
        case 0:
            gc = ec2 ? ec2->gamma_c[0] : 1.5;
            gs = ec2 ? ec2->gamma_s[0] : 1.15;
            break;
        case 1:  // accidental: the last of the set's four situations
            gc = ec2 ? ec2->gamma_c[3] : 1.2;
            gs = ec2 ? ec2->gamma_s[3] : 1.0;
            break;
        case 2:
            break;
        default:
            gc = gs = 1.0;
            break;
        }
    } else {
        double r = 1.1 - 0.002 * fck;
        if (r < 0.001) {
            gc = gs = 1.0;
        } else {
            r = std::min(r, 1.0);
            switch (situation) {
            case 0:
                gc = 1.5 / r;
                gs = 1.15;
                break;
            case 1:
                gc = 1.3 / r;
                gs = 1.0;
                break;
            case 2:
                gc = gc / r;
                break;
            default:
                gc = gs = 1.0;
                break;
            }
        }
    }
    setze(gamma_c, gc);
    setze(gamma_s, gs);
}

double GammaFaktorHochfest(int situation, double fck, double gamma_c) {
    double r = 1.1 - 0.002 * fck;
    if (r < 0.001) return gamma_c;
    r = std::min(r, 1.0);
    switch (situation) {
    case 0:
        return 1.8 / r;
    case 1:
        return 1.55 / r;
    case 2:
        return 1.2 * gamma_c;
    default:
        return 1.0;
    }
}

double TauRdBetonklasse(int index, double fck) {
    static constexpr double kTau[10] = {0.18, 0.22, 0.24, 0.26, 0.27, 0.28, 0.30, 0.31, 0.32, 0.33};
    if (index >= 20 && index <= 29) return kTau[index - 20];
    return 0.09 * std::cbrt(fck);
}

double FckBetonklasse(int code, int index) {
    if (index < 0) index = 0;
    if (code != 0) {
        if (index <= 4) return kFckAlt[index];
        if (index <= 29) return NormKlassenTabelle[index - 5].fck;
        return 0.0;
    }
    return index <= 4 ? kBetaWN[index] : 0.0;
}

int KlassenPosition(double fck) {
    for (int p = 0; p < NORM_KLASSEN_ANZAHL - 1; ++p)
        if (std::fabs(NormKlassenTabelle[p].fck - fck) <= 0.001) return p;
    for (int p = 0; p < NORM_KLASSEN_ANZAHL - 1; ++p)
        if (NormKlassenTabelle[p].fck + 0.1 > fck) return p;
    return NORM_KLASSEN_ANZAHL - 1;
}

int AltKlassenIndex(double fck) {
    for (int i = 0; i < 4; ++i)
        if (std::fabs(kBetaWN[i] - fck) <= 0.001) return i;
    for (int i = 0; i < 5; ++i)
        if (kBetaWN[i] + 0.1 > fck) return i;
    return 5;
}

double AlphaI_Norm(int code, double fcm) {
    if (code != 1) return 1.0;
    return std::clamp(0.8 + 0.002272727272727273 * fcm, 0.8, 1.0);
}

double Fcm_Norm(int code, double fck, double dichte) {
    code = code4(code);
    if (fck < 12.0) return fck;
    if (code == 0) return fck + 5.0;
    if (code == 4 && dichte < 2001.0 && fck < 20.0) {
        // Lightweight concrete below LC20: the increment over fck grows from 5 at fck 12 to 8 at
        // fck 20, where it meets fck + 8. The increment alone would give a mean strength below
        // the characteristic one (5 at fck 12).
        const double d = fck - 12.0;
        return fck + 5.0 + d / 8.0 + d * d / 32.0;
    }
    return fck + 8.0;
}

namespace {

// Strains of the parabola-rectangle (bilinear = false) or the bilinear law (true).
double epsC23(int code, int index, double fck, double dichte, double* epsCu, bool bilinear) {
    code = code4(code);
    double ec = 0.0, ecu = 0.0;
    if (code == 0) {
        ec = bilinear ? -1.35 : -2.0;
        ecu = -3.5;
    } else if (code == 4) {
        if (fck <= 50.0) {
            ec = bilinear ? 1.75 : 2.0;
            ecu = 3.5;
        } else {
            ec = bilinear ? std::min(1.75 + 0.01375 * (fck - 50.0), 2.4)
                          : std::min(2.0 + 0.085 * std::pow(fck - 50.0, 0.53), 2.6);
            ecu = 2.6 + 35.0 * std::pow((90.0 - fck) / 100.0, 4);
        }
        if (dichte < 2001.0) ecu *= eta1(dichte);
        ecu = std::max(ecu, ec);
        ec = -ec;
        ecu = -ecu;
    } else {
        if (const NormKlasse* z = zeile(index, fck)) {
            ec = bilinear ? z->eps_c3 : z->eps_c2;
            ecu = bilinear ? z->eps_cu3 : z->eps_cu2;
        } else {
            ec = bilinear ? -1.35 : -2.0;
            ecu = -3.5;
        }
        if (dichte < 2001.0) ecu = std::max(ecu, -3.5 * eta1(dichte));
    }
    setze(epsCu, ecu);
    return ec;
}

}  // namespace

double EpsC2_Norm(int code, int index, double fck, double dichte, double* eps_cu2) {
    return epsC23(code, index, fck, dichte, eps_cu2, false);
}

double EpsC3_Norm(int code, int index, double fck, double dichte, double* eps_cu3) {
    return epsC23(code, index, fck, dichte, eps_cu3, true);
}

double EpsC1_Norm(int code, int index, double fck, double dichte, double* eps_c1u) {
    code = code4(code);
    double e1 = -2.0, e1u = -3.5;
    if (code != 0) {
        const double fcm = Fcm_Norm(code, fck, dichte);
        if (dichte < 2001.0) {
            const double E = Ecm_Norm(code, index, fck, dichte, nullptr);
            if (std::fabs(E) > 1e-9) e1 = e1u = -1000.0 * fcm / E;
        } else if (code == 4) {
            const double a = std::min(0.7 * std::pow(fcm, 0.31), 2.8);
            double u = fck <= 50.0 ? 3.5 : 2.8 + 27.0 * std::pow((98.0 - fcm) / 100.0, 4);
            u = std::max(u, a);
            e1 = -a;
            e1u = -u;
        } else if (const NormKlasse* z = zeile(index, fck)) {
            e1 = z->eps_c1;
            e1u = z->eps_c1u;
        }
    }
    setze(eps_c1u, e1u);
    return e1;
}

double Ecm_Norm(int code, int index, double fck, double dichte, double* E0) {
    code = code4(code);
    const double r = dichte * 0.00045454545454545455;
    const double etaE = r * r;
    const double fcm = fcmAus(code, fck);
    double e = 0.0;
    double e0 = 0.0;
    if (code == 0) {
        e = (index >= 0 && index <= 4) ? kEAlt[index] : 0.0;
        e0 = e;
    } else if (code == 3) {
        if (index <= 4)
            e = kEAlt[std::max(index, 0)];
        else if (index <= 29)
            e = NormKlassenTabelle[index - 5].E_oenorm;
        else
            e = 22000.0 * std::pow(fcm / 10.0, 0.3);
        e0 = e;
    } else if (code == 4) {
        e = etaE * 22000.0 * std::pow(fcm / 10.0, 0.3);
        e0 = e;
    } else {
        e0 = etaE * 9500.0 * std::cbrt(fcm);
        e = code == 1 ? AlphaI_Norm(1, fcm) * e0 : e0;
    }
    setze(E0, e0);
    return e;
}

double Ec0m_Norm(int code, int index, double fck, double dichte) {
    double e0 = 0.0;
    Ecm_Norm(code, index, fck, dichte, &e0);
    return e0;
}

double SarginK_Norm(int code, int index, double fck, double dichte, double f, double E) {
    code = code4(code);
    const double a = code == 1 ? AlphaI_Norm(1, Fcm_Norm(code, fck, dichte)) : 1.0;
    if (std::fabs(f) < 1e-12) return 0.0;
    return -(E / a) * EpsC1_Norm(code, index, fck, dichte, nullptr) / f * 0.001;
}

double Fctm_Norm(int code, int index, double fck, double dichte, double wert) {
    code = code4(code);
    double f;
    if ((code == 0 || code == 3) && index <= 4) {
        f = 0.25 * std::pow(kBetaWN[std::max(index, 0)], 2.0 / 3.0);
    } else if (code == 0) {
        f = wert;
    } else if (code == 3 && index <= 29) {
        f = NormKlassenTabelle[index - 5].fctm_oenorm;
    } else if (fck < 54.9) {
        f = 0.3 * std::pow(fck, 2.0 / 3.0);
    } else {
        f = 2.12 * std::log(1.0 + Fcm_Norm(code, fck, dichte) / 10.0);
    }
    if (dichte < 2001.0) f *= eta1(dichte);
    return f;
}

double Fctm1575_Norm(int code, int index, double fck, double dichte, double wert) {
    return 1.575 * Fctm_Norm(code, index, fck, dichte, wert);
}

double N_Norm(int code, int index, double fck) {
    code = code4(code);
    if (code == 0) return 2.0;
    if (code == 4) {
        if (fck <= 50.0) return 2.0;
        return std::max(1.4 + 23.4 * std::pow((90.0 - fck) / 100.0, 4), 1.4);
    }
    const NormKlasse* z = zeile(index, fck);
    return z ? z->n : 2.0;
}

double Grenzwert_Norm(int code, int flag) {
    if (code == 0) return 2.6749687014126984;
    return flag ? 2.5 : 3.0;
}

double Fyk_Stahlsorte(int index) { return (index >= 0 && index <= 8) ? kFy[index] : 0.0; }

double Ftk_Stahlsorte(int index, double fy, double* eps_su) {
    if (index < 0 || index > 8) return fy;
    setze(eps_su, kEpsSu[index]);
    return fy * kFtFy[index];
}

double Es_Stahlsorte(int index) { return (index >= 0 && index <= 8) ? kEs[index] : 0.0; }

double StbWert24(int flag, int flag2, double x) { return (flag2 ? 0.01 * x : 24.0) + (flag == 0 ? 1.0 : 0.0); }
