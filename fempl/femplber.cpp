#include "fempl/femplber.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/ibauteil.h"
#include "dialog/imsg.h"
#include "fempl/femplerg.h"
#include "fempl/femplsol.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"
#include "report/ioliwrt.h"

namespace {

struct Lauf {
    std::string fehler;
    int versuche = 0;
};
Lauf g_lauf;

// "%.6e" with a three-digit exponent.
std::string exponent(double v) {
    char b[64];
    std::snprintf(b, sizeof b, "%.6e", v);
    std::string s = b;
    const size_t e = s.find_last_of("eE");
    if (e != std::string::npos && e + 2 < s.size()) {
        std::string ziffern = s.substr(e + 2);
        if (ziffern.size() < 3) ziffern = std::string(3 - ziffern.size(), '0') + ziffern;
        s = s.substr(0, e + 2) + ziffern;
    }
    return s;
}

void melden(int ziel, const std::string& text) {
    g_lauf.fehler = text;
    if (ziel < 0)
        MsgFehlerM(0, "%s", text.c_str());
    else
        ZavListeZeile(ziel, "%s", text.c_str());
}

}  // namespace

std::string FemPlBasisnameBilden(int prozess) {
    std::string name = GetComponentPath();
    if (prozess >= 0) {
        char b[16];
        std::snprintf(b, sizeof b, "_%2.2d", prozess);
        name += b;
    }
    return name;
}

int FemPlEingabeSchreiben(const std::string& datei, const FemPlModell& m, int nKnoten,
                          const std::vector<double>& knotenX, const std::vector<double>& knotenY, int nLinien,
                          const std::vector<int>& knotenI, const std::vector<int>& knotenJ,
                          const FemPlLinienlasten& lasten, float druckgrenze) {
    FILE* f = std::fopen(datei.c_str(), "w+");
    if (!f) return 1;
    auto wert = [](const std::vector<double>& v, int k) {
        return k >= 0 && k < static_cast<int>(v.size()) ? v[static_cast<size_t>(k)] : 0.0;
    };
    auto ganz = [](const std::vector<int>& v, int k) {
        return k >= 0 && k < static_cast<int>(v.size()) ? v[static_cast<size_t>(k)] : 0;
    };
    std::fprintf(f, " %d /\n", m.mode);
    std::fprintf(f, " %f %f %f %d %d /\n", m.Lx, m.Ly, m.t, std::clamp(m.nx, 10, 80), std::clamp(m.ny, 10, 80));
    std::fprintf(f, " %f /\n", m.E);
    std::fprintf(f, " %d %d /\n", nLinien, nKnoten);
    for (int k = 0; k < nKnoten; ++k) std::fprintf(f, " %f %f /\n", wert(knotenX, k), wert(knotenY, k));
    std::fprintf(f, " %f %f %f /\n", m.Bettungsmodul, m.Bettungsgrenze, static_cast<double>(druckgrenze));
    std::fprintf(f, " %s /\n", exponent(m.Eigengewicht).c_str());
    std::fprintf(f, " %s /\n", exponent(m.Flaechenlast).c_str());
    for (int k = 0; k < nLinien; ++k) {
        std::fprintf(f, " %d %d", ganz(knotenI, k), ganz(knotenJ, k));
        std::fprintf(f, " %s %s %s %s /\n", exponent(wert(lasten.p1i, k)).c_str(),
                     exponent(wert(lasten.p1j, k)).c_str(), exponent(wert(lasten.p2i, k)).c_str(),
                     exponent(wert(lasten.p2j, k)).c_str());
    }
    if (m.nAnker > 241) {
        std::fclose(f);
        return 2;
    }
    std::fprintf(f, " %d /\n", m.nAnker);
    for (int a = 0; a < m.nAnker; ++a)
        std::fprintf(f, " %f %f %f %f %f %f /\n", wert(m.AnkerX, a), wert(m.AnkerY, a), wert(m.AnkerSteifigkeit, a),
                     wert(m.AnkerDrehfeder, a), wert(m.AnkerRadius1, a), wert(m.AnkerRadius2, a));
    std::fprintf(f, " %d /\n", 1);
    std::fprintf(f, " %d /\n", m.Iterationen);
    const bool ok = std::fflush(f) == 0 && !std::ferror(f);
    std::fclose(f);
    return ok ? 0 : 1;
}

const std::string& FemPlLetzterFehler() { return g_lauf.fehler; }
int FemPlLetzteVersuche() { return g_lauf.versuche; }

int FemPlBerechnen(int prozess, FemPlModell* modell, const FemPlLinienlasten* lasten, int meldeziel,
                   float druckgrenze) {
    g_lauf = Lauf{};
    if (!modell || !lasten) return 1;
    FemPlSetzeAktuellesModell(modell);
    const std::string basis = FemPlBasisnameBilden(prozess);
    FemPlSetzeBasisname(basis);
    const std::string eingabe = basis + ".fin";

    // Line loads, split into sub-lines on a copy of the model when asked for.
    int nKnoten = modell->nKnoten, nLinien = modell->nLinien;
    std::vector<double> kx = modell->KnotenX, ky = modell->KnotenY;
    std::vector<int> ki = modell->KnotenI, kj = modell->KnotenJ;
    FemPlLinienlasten werte = *lasten;
    FemPlModell rechnung = *modell;
    if (rechnung.Unterteilungen >= 2) {
        for (;;) {
            FemPlLinienlastenTeilen(rechnung.Unterteilungen, *lasten, &nKnoten, &kx, &ky, &nLinien, &ki, &kj, &werte);
            const bool passt = nLinien <= FemPlMaxLinien && nKnoten <= FemPlMaxLinienKnoten;
            if (passt || rechnung.Unterteilungen < 2) break;
            --rechnung.Unterteilungen;
        }
    }
    if (nLinien > FemPlMaxLinien) {
        melden(meldeziel, "  Fehler bei der FE-Berechnung: Zu viele Linienlasten!");
        return 1;
    }
    if (nKnoten > FemPlMaxLinienKnoten) {
        melden(meldeziel, "  Fehler bei der FE-Berechnung: Zu viele Linienlastenknoten!");
        return 1;
    }

    int status = 0;
    for (int versuch = 1; versuch <= 2; ++versuch) {
        const int w = FemPlEingabeSchreiben(eingabe, rechnung, nKnoten, kx, ky, nLinien, ki, kj, werte, druckgrenze);
        if (w == 2) {
            melden(meldeziel, "  Fehler bei der FE-Berechnung: Maximale zulässige Anzahl der Anker überschritten");
            return 1;
        }
        g_lauf.versuche = versuch;
        if (w != 0) {
            status = FemPlStatusEingabe;
        } else {
            FEM_PL(eingabe, static_cast<int>(basis.size()), &status, lasten->Kollektiv);
        }
        if (status == FemPlStatusSingulaer && versuch == 1 && rechnung.nAnker == 2) {
            for (auto& kr : rechnung.AnkerDrehfeder) kr = 1.0;
            PrintMessage("System instabil !\n2. Berechnung mit minimaler Momenteneinspannung durch Anker.");
            continue;
        }
        break;
    }

    FemPlNetzLesen();
    FemPlErgebnisseNeu();
    if (status == FemPlStatusOk) return 0;
    const char* text = " unbekannter Fehler";
    switch (status) {
    case 1:
        text = " zu wenig Speicher";
        break;
    case 2:
        text = " Gleichungssystem singulaer";
        break;
    case 3:
        text = " maximale Iterationstiefe erreicht";
        break;
    case 4:
        text = " Momentenbelastung fuer Anker zu hoch";
        break;
    case 5:
        text = " Eingabedaten fehlerhaft";
        break;
    default:
        break;
    }
    char b[200];
    std::snprintf(b, sizeof b, " Fehler bei der FE-Berechnung (LK %d):%s!", lasten->Kollektiv, text);
    melden(meldeziel, b);
    return 1;
}

TALP_MODULE_RESET(
    Fempl, "fempl/femplber", +[] { g_lauf = Lauf{}; })
