// The solver run of the base plate for one collective: its input file, the call, the status
// message, the retry of a plate on two anchors, collectives solved ahead, and reading the mesh.
#include "fempl/femplber.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>

#include <unistd.h>

#include "base/ibauteil.h"
#include "dialog/imsg.h"
#include "fempl/femplerg.h"
#include "fempl/femplio.h"
#include "fempl/femplsol.h"
#include "platform/brovwin.h"
#include "platform/fehlertext.h"
#include "platform/modulereset.h"
#include "report/ioliwrt.h"

namespace {

struct Lauf {
    std::string fehler;
    std::string datei;  // the work file that failed, and why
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

// Appends printf-formatted text.
__attribute__((format(printf, 2, 3))) void anhaengen(std::string& text, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::va_list kopie;
    va_copy(kopie, args);
    const int n = std::vsnprintf(nullptr, 0, format, kopie);
    va_end(kopie);
    if (n > 0) {
        const size_t alt = text.size();
        text.resize(alt + static_cast<size_t>(n) + 1);
        std::vsnprintf(&text[alt], static_cast<size_t>(n) + 1, format, args);
        text.resize(alt + static_cast<size_t>(n));
    }
    va_end(args);
}

// The line loads of a run, split into sub-lines on a copy of the model when it asks for them
// (the subdivision count is lowered until the lines fit the solver).  The lowered count and the
// rotational springs of a two-anchor retry stay on that copy, not in the caller's model: a
// collective's results then rest on its own loads alone, not on whether an earlier collective of
// the calculation happened to need the retry, and the collectives solved ahead side by side are
// the ones the runs would solve.
struct Teilung {
    FemPlModell rechnung;
    int nKnoten = 0, nLinien = 0;
    std::vector<double> kx, ky;
    std::vector<int> ki, kj;
    FemPlLinienlasten werte;
};

void teilen(const FemPlModell& modell, const FemPlLinienlasten& lasten, Teilung& t) {
    t.rechnung = modell;
    t.nKnoten = modell.nKnoten;
    t.nLinien = modell.nLinien;
    t.kx = modell.KnotenX;
    t.ky = modell.KnotenY;
    t.ki = modell.KnotenI;
    t.kj = modell.KnotenJ;
    t.werte = lasten;
    // A line load of positive width gives as many sub-lines as the count, so that no count above
    // the solver's limit of line loads fits: such a count (kept in an input file) starts at that
    // limit, where lowering it one by one would come to anyway (narrow line loads are not split
    // at all, whatever the count).
    t.rechnung.Unterteilungen = std::min(t.rechnung.Unterteilungen, FemPlMaxLinien);
    if (t.rechnung.Unterteilungen >= 2) {
        for (;;) {
            FemPlLinienlastenTeilen(t.rechnung.Unterteilungen, lasten, &t.nKnoten, &t.kx, &t.ky, &t.nLinien, &t.ki,
                                    &t.kj, &t.werte);
            const bool passt = t.nLinien <= FemPlMaxLinien && t.nKnoten <= FemPlMaxLinienKnoten;
            if (passt || t.rechnung.Unterteilungen < 2) break;
            --t.rechnung.Unterteilungen;
        }
    }
}

// Collectives solved ahead of their runs, by collective number, with the input text they were
// solved from.
struct Voraus {
    std::string text;
    FemPlVorab vorab;
};
std::map<int, Voraus> g_voraus;
int g_vorausGenutzt = 0;  // runs that took a solution made ahead

// Whether the calculation under way (from its collective 1 on, which starts the result files
// anew) has shown the retry message of a plate on two anchors. Each collective retries on its
// own copy, so the message would come again at every unstable collective: it is shown once per
// calculation, at the first of them.
bool g_instabilGemeldet = false;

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

int FemPlEingabeText(std::string* text, const FemPlModell& m, int nKnoten, const std::vector<double>& knotenX,
                     const std::vector<double>& knotenY, int nLinien, const std::vector<int>& knotenI,
                     const std::vector<int>& knotenJ, const FemPlLinienlasten& lasten, float druckgrenze) {
    std::string& t = *text;
    t.clear();
    auto wert = [](const std::vector<double>& v, int k) {
        return k >= 0 && k < static_cast<int>(v.size()) ? v[static_cast<size_t>(k)] : 0.0;
    };
    auto ganz = [](const std::vector<int>& v, int k) {
        return k >= 0 && k < static_cast<int>(v.size()) ? v[static_cast<size_t>(k)] : 0;
    };
    anhaengen(t, " %d /\n", m.mode);
    anhaengen(t, " %f %f %f %d %d /\n", m.Lx, m.Ly, m.t, std::clamp(m.nx, 10, 80), std::clamp(m.ny, 10, 80));
    anhaengen(t, " %f /\n", m.E);
    anhaengen(t, " %d %d /\n", nLinien, nKnoten);
    for (int k = 0; k < nKnoten; ++k) anhaengen(t, " %f %f /\n", wert(knotenX, k), wert(knotenY, k));
    anhaengen(t, " %f %f %f /\n", m.Bettungsmodul, m.Bettungsgrenze, static_cast<double>(druckgrenze));
    anhaengen(t, " %s /\n", exponent(m.Eigengewicht).c_str());
    anhaengen(t, " %s /\n", exponent(m.Flaechenlast).c_str());
    for (int k = 0; k < nLinien; ++k) {
        anhaengen(t, " %d %d", ganz(knotenI, k), ganz(knotenJ, k));
        anhaengen(t, " %s %s %s %s /\n", exponent(wert(lasten.p1i, k)).c_str(), exponent(wert(lasten.p1j, k)).c_str(),
                  exponent(wert(lasten.p2i, k)).c_str(), exponent(wert(lasten.p2j, k)).c_str());
    }
    if (m.nAnker > 241) return 2;
    anhaengen(t, " %d /\n", m.nAnker);
    for (int a = 0; a < m.nAnker; ++a)
        anhaengen(t, " %f %f %f %f %f %f /\n", wert(m.AnkerX, a), wert(m.AnkerY, a), wert(m.AnkerSteifigkeit, a),
                  wert(m.AnkerDrehfeder, a), wert(m.AnkerRadius1, a), wert(m.AnkerRadius2, a));
    anhaengen(t, " %d /\n", 1);
    anhaengen(t, " %d /\n", m.Iterationen);
    return 0;
}

int FemPlEingabeSchreiben(const std::string& datei, const FemPlModell& m, int nKnoten,
                          const std::vector<double>& knotenX, const std::vector<double>& knotenY, int nLinien,
                          const std::vector<int>& knotenI, const std::vector<int>& knotenJ,
                          const FemPlLinienlasten& lasten, float druckgrenze) {
    FILE* f = std::fopen(datei.c_str(), "w+");
    if (!f) return 1;
    std::string text;
    const int r = FemPlEingabeText(&text, m, nKnoten, knotenX, knotenY, nLinien, knotenI, knotenJ, lasten, druckgrenze);
    const bool ok =
        std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fflush(f) == 0 && !std::ferror(f);
    std::fclose(f);
    return r == 2 ? 2 : ok ? 0 : 1;
}

void FemPlVorausBerechnen(const FemPlModell& modell, const std::vector<FemPlAuftrag>& auftraege, int threads,
                          bool ersterAllein) {
    // With a work-memory budget the collectives run one after another, each within it.
    if (threads < 2 || auftraege.size() < 2 || SpeicherBudget() >= 0) return;
    // Each solve beside others holds its own work block and matrices (at most two profiles: its
    // work matrix, and the plate's stiffness where the plain solves hold another plate's): no more
    // of them than half of the free memory takes.
    {
        const int64_t nx = std::clamp(modell.nx, FemPlMinElemente, FemPlMaxElemente);
        const int64_t ny = std::clamp(modell.ny, FemPlMinElemente, FemPlMaxElemente);
        const int64_t ndof = 3 * (nx + 1) * (ny + 1);
        const int64_t block = 2 * 8 * ndof * (3 * std::min(nx, ny) + 9);
        const long seiten = ::sysconf(_SC_AVPHYS_PAGES), groesse = ::sysconf(_SC_PAGESIZE);
        if (seiten > 0 && groesse > 0) {
            const int64_t frei = static_cast<int64_t>(seiten) * groesse;
            threads = static_cast<int>(std::clamp<int64_t>(frei / 2 / block, 1, threads));
        }
        if (threads < 2) return;
    }
    std::vector<Voraus> vorab(auftraege.size());
    std::vector<const FemPlEingabe*> eingaben(auftraege.size(), nullptr);
    Teilung t;
    // The splitting reads the current plate model: the one of the run.
    const FemPlModell* aktuell = FemPlAktuellesModell();
    FemPlModell m = modell;
    FemPlSetzeAktuellesModell(&m);
    for (size_t i = 0; i < auftraege.size(); ++i) {
        const FemPlAuftrag& a = auftraege[i];
        m.Bettungsgrenze = a.bettungsgrenze;
        teilen(m, a.lasten, t);
        if (t.nLinien > FemPlMaxLinien || t.nKnoten > FemPlMaxLinienKnoten) continue;
        if (FemPlEingabeText(&vorab[i].text, t.rechnung, t.nKnoten, t.kx, t.ky, t.nLinien, t.ki, t.kj, t.werte,
                             a.druckgrenze) != 0)
            continue;
        if (FemPlEingabeAusText(vorab[i].text, &vorab[i].vorab.eingabe)) eingaben[i] = &vorab[i].vorab.eingabe;
    }
    FemPlSetzeAktuellesModell(aktuell);
    std::vector<FemPlLoesung> loesungen = FemPlNebeneinanderRechnen(eingaben, threads, ersterAllein);
    for (size_t i = 0; i < auftraege.size(); ++i) {
        // A solve without its memory is left to the run itself.
        if (!eingaben[i] || loesungen[i].status == FemPlStatusSpeicher) continue;
        vorab[i].vorab.loesung = std::move(loesungen[i]);
        g_voraus[auftraege[i].lasten.Kollektiv] = std::move(vorab[i]);
    }
}

void FemPlVorausVergessen() { g_voraus.clear(); }
int FemPlVorausAnzahl() { return static_cast<int>(g_voraus.size()); }
int FemPlVorausGenutzt() { return g_vorausGenutzt; }

const std::string& FemPlLetzterFehler() { return g_lauf.fehler; }
const std::string& FemPlLetzterDateiFehler() { return g_lauf.datei; }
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
    Teilung t;
    teilen(*modell, *lasten, t);
    if (t.nLinien > FemPlMaxLinien) {
        melden(meldeziel, "  Fehler bei der FE-Berechnung: Zu viele Linienlasten!");
        return 1;
    }
    if (t.nKnoten > FemPlMaxLinienKnoten) {
        melden(meldeziel, "  Fehler bei der FE-Berechnung: Zu viele Linienlastenknoten!");
        return 1;
    }

    // A solution made ahead for this collective serves the first attempt when it was solved
    // from the same input.
    Voraus voraus;
    bool mitVorab = false;
    if (const auto it = g_voraus.find(lasten->Kollektiv); it != g_voraus.end()) {
        voraus = std::move(it->second);
        g_voraus.erase(it);
        mitVorab = true;
    }

    int status = 0;
    std::string datei;  // the work file that failed, and why
    FemPlModell& rechnung = t.rechnung;
    if (lasten->Kollektiv <= 1) g_instabilGemeldet = false;
    for (int versuch = 1; versuch <= 2; ++versuch) {
        errno = 0;
        const int w = FemPlEingabeSchreiben(eingabe, rechnung, t.nKnoten, t.kx, t.ky, t.nLinien, t.ki, t.kj, t.werte,
                                            druckgrenze);
        const int nummer = errno;
        if (w == 2) {
            melden(meldeziel, "  Fehler bei der FE-Berechnung: Maximale zulässige Anzahl der Anker überschritten");
            return 1;
        }
        g_lauf.versuche = versuch;
        if (w != 0) {
            status = FemPlStatusDatei;
            datei = "Die Arbeitsdatei " + eingabe + " der FE-Berechnung kann nicht geschrieben werden (" +
                    (nummer != 0 ? platform::fehlerText(nummer) : std::string("Schreibfehler")) + ").";
        } else {
            const FemPlVorab* vorab = nullptr;
            if (versuch == 1 && mitVorab) {
                std::string text;
                FemPlEingabeText(&text, rechnung, t.nKnoten, t.kx, t.ky, t.nLinien, t.ki, t.kj, t.werte, druckgrenze);
                if (text == voraus.text) {
                    vorab = &voraus.vorab;
                    ++g_vorausGenutzt;
                }
            }
            FEM_PL(eingabe, static_cast<int>(basis.size()), &status, lasten->Kollektiv, vorab);
            datei = FemPlDateiFehler();
        }
        if (status == FemPlStatusSingulaer && versuch == 1 && rechnung.nAnker == 2) {
            for (auto& kr : rechnung.AnkerDrehfeder) kr = 1.0;
            if (!g_instabilGemeldet)
                PrintMessage("System instabil !\n2. Berechnung mit minimaler Momenteneinspannung durch Anker.");
            g_instabilGemeldet = true;
            continue;
        }
        break;
    }

    FemPlErgebnisseNeu();
    // A work file that could not be written or read back aborts the calculation, naming the file:
    // the results of the collective would be missing.
    auto dateiMelden = [&](const std::string& text) {
        g_lauf.datei = text;
        char b[120];
        std::snprintf(b, sizeof b, " Fehler bei der FE-Berechnung (LK %d): ", lasten->Kollektiv);
        // (the message ends with its own mark)
        melden(meldeziel, b + (text.empty() || text.back() != '.' ? text : text.substr(0, text.size() - 1)));
        return 1;
    };
    if ((status == FemPlStatusDatei || status == FemPlStatusEingabe) && !datei.empty()) return dateiMelden(datei);
    const int netz = FemPlNetzLesen();
    if (status == FemPlStatusOk && netz != 0) return dateiMelden(FemPlLesefehler());
    if (status == FemPlStatusOk) return 0;
    const char* text = " unbekannter Fehler";
    switch (status) {
    case 1:
        text = " zu wenig Speicher";
        break;
    case 2:
        text = " Gleichungssystem singulär";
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
    Fempl, "fempl/femplber", +[] {
        g_lauf = Lauf{};
        g_voraus.clear();
        g_vorausGenutzt = 0;
        g_instabilGemeldet = false;
    })
