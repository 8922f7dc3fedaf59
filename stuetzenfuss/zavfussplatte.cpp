// List sections of the column-base calculation: welds of the column, the plate model, plate
// stresses, concrete pressure, anchors and the shear transfer.
#include "stuetzenfuss/zavfussplatte.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <numbers>
#include "base/ingo.h"
#include "dialog/imsg.h"
#include "dialog/imsgbuffer.h"
#include "fempl/femplabf.h"
#include "fempl/femplzav.h"
#include "platform/brovgrft.h"
#include "platform/brovwin.h"
#include "report/ioliwrt.h"
#include "report/zavsymbol.h"
#include "stuetzenfuss/fussberechnung.h"
#include "stuetzenfuss/stahlprofil.h"
#include "stuetzenfuss/zavfusseingabe.h"

namespace {

constexpr double kKeinWert = ZAV_STRICHE;  // "---": a row not checked

// The short-table rule: every row, or only the governing one.
struct Auswahl {
    std::vector<int> marken;
    const int* zeilen = nullptr;
    Auswahl(int n, int massgebend) {
        const FUSSPLATTE_PARAM& p = FussPlatteParam();
        if (p.AusgabeAlleLastkollektive && n <= p.MaxTabellenLastkollektive) return;
        marken.assign(std::max(n, 1), 0);
        if (massgebend >= 0 && massgebend < n) marken[massgebend] = 1;
        zeilen = marken.data();
    }
};

// A table built column by column from vectors of doubles.
class Tabelle {
public:
    explicit Tabelle(int n) : n_(n) {
        OLITABSPALTE lk;
        lk.Symbol = "LK";
        lk.Typ = "ZZ";
        lk.Breite = 3;
        lk.Nachkomma = 1;
        spalten_.push_back(lk);
    }
    void spalte(const char* symbol, const char* einheit, int breite, int nachkomma, std::vector<double> werte,
                const int* fett = nullptr) {
        daten_.push_back(std::move(werte));
        OLITABSPALTE c;
        c.Symbol = symbol;
        // A head ending in an index returns to plain text, so that the next head starts plain.
        if (c.Symbol.find("╬\\") != std::string::npos &&
            c.Symbol.rfind("╬r") != c.Symbol.size() - std::string("╬r").size())
            c.Symbol += "╬r";
        c.Typ = einheit;
        c.Breite = breite;
        c.Nachkomma = nachkomma;
        c.FettZeilen = fett;
        spalten_.push_back(c);
    }
    void schreib(std::FILE* liste, const Auswahl& a) {
        for (std::size_t i = 1; i < spalten_.size(); ++i) spalten_[i].Daten = daten_[i - 1].data();
        std::vector<OLITABSPALTE> sp;
        InitAllocOLITABSPALTE(static_cast<int>(spalten_.size()), &sp);
        for (std::size_t i = 0; i < spalten_.size(); ++i) sp[i] = spalten_[i];
        ZavTabelleSUEK(liste, static_cast<int>(sp.size()), n_, sp.data(), a.zeilen, 0, 0, nullptr, nullptr, 0, nullptr);
    }

private:
    int n_;
    std::vector<OLITABSPALTE> spalten_;
    std::vector<std::vector<double>> daten_;
};

// Bold marks of the governing row.
std::vector<int> fettZeile(int n, int i) {
    std::vector<int> v(std::max(n, 1), 0);
    if (i >= 0 && i < n) v[i] = 1;
    return v;
}

const FUSSPLATTE_LK_ERGEBNIS& E(int i) { return FussPlatteLkErgebnis(i); }

double* ergebnis(int i) { return &FussPlatteErgebnisse()[i]; }

// Table and checks of one weld; U_max and the thickness ratio out.  True when the weld passes.
// amin is the minimum of element (519), √(max t) - 0.5 (mm, 0 where it is not printed), verzicht
// whether Anmerkung 1 waived it.
struct NahtSpalten {
    std::vector<double> a, sigma, tau, sv, rd;
    double amin = 0;
    int verzicht = 0;
};

// The minimum thickness of element (519) beside the weld table and, where no whole millimetre lies
// between it and 0.7 min t, the waived minimum of Anmerkung 1 the design started from.
void nahtMindestdicke(std::FILE* liste, const NahtSpalten& w, double grenze) {
    if (!(w.amin > 0.0)) return;
    const double tmax = (w.amin + 0.5) * (w.amin + 0.5);
    _ZavTxtZeile(liste,
                 "Mindestnahtdicke  a╬\\w╬r " ZAV_GROESSER_GLEICH " (max t)╬/0.5╬r - 0.5 = %.2f mm  (max t = %.1f mm)",
                 w.amin, tmax);
    if (!w.verzicht) return;
    const bool dick = tmax >= 30.0 - 1e-6;
    _ZavTxtZeile(liste, "Zwischen a╬\\w,min╬r = %.0f mm und 0.7╬/.╬rmin t = %.1f mm liegt keine ganze Nahtdicke:",
                 std::ceil(w.amin - 1e-6), grenze);
    _ZavTxtZeile(liste,
                 "nach Element (519), Anmerkung 1, wird auf a╬\\w,min╬r verzichtet, a╬\\w╬r " ZAV_GROESSER_GLEICH
                 " %d mm%s.",
                 dick ? 5 : 2, dick ? " (max t " ZAV_GROESSER_GLEICH " 30 mm)" : "");
}

// The thickness check of a weld whose lines have limits of their own (the simplified design): the
// weld of the line that comes nearest to its own limit, in any collective, and that limit (mm).
struct NahtPruefung {
    double a = -1, grenze = -1;
    int linie = -1;
    double dicke = 0;  // mm, of the line
};

bool nahtTabelle(std::FILE* liste, int n, const NahtSpalten& w, double grenze, int empfehlung, bool steg,
                 const FUSSPLATTE_LASTGRUPPE* last, double* Umax, double* J, const char* svSymbol,
                 const NahtPruefung* pruefung = nullptr) {
    std::vector<double> U(n, 0.0);
    double amax = 0.0;
    int iU = -1, ia = -1;
    *Umax = -1.0;
    for (int i = 0; i < n; ++i) {
        if (w.a[i] != kKeinWert && w.a[i] > amax) {
            amax = w.a[i];
            ia = i;
        }
        // A row whose weld was not checked (no stress or no limit) shows no utilisation, as its
        // other cells show no stress.
        U[i] = w.sv[i] != kKeinWert && w.rd[i] > 0 ? std::max(w.sv[i] / w.rd[i], 0.0) : kKeinWert;
        if (U[i] != kKeinWert && U[i] > *Umax) {
            *Umax = U[i];
            iU = i;
        }
    }
    if (!(amax > 0.0)) {
        // A finding, not a failed check: no "!!" at the margin.
        ZavTxtZeileMarkiert(liste, "╬bê Eine Schweißnaht ist statisch nicht erforderlich.", 1);
        if (steg) *J = -1.0;
        return true;
    }
    if (empfehlung) nahtMindestdicke(liste, w, grenze);
    const Auswahl aus(n, iU);
    const std::vector<int> fa = fettZeile(n, ia), fu = fettZeile(n, iU);
    Tabelle t(n);
    t.spalte("a╬\\w", "mm", 4, 0, w.a, fa.data());
    t.spalte("╠╬\\w,max", "kN/cm²", 8, 2, w.sigma);
    t.spalte(ZAV_TAU "╬\\w,max", "kN/cm²", 8, 2, w.tau);
    t.spalte(svSymbol, "kN/cm²", 8, 2, w.sv);
    t.spalte("╠╬\\w,Rd", "kN/cm²", 8, 2, w.rd);
    t.spalte("U╬\\w,╠,max", "-", 5, 2, U, fu.data());
    t.schreib(liste, aus);
    bool ok = true;
    // The thickness check of DIN 18800-1 element (519), a <= 0.7 min t, is made on the weld the
    // design found and the table lists, whole millimetres from a_min up: J = a_w,max / (0.7 min t).
    // The line prints the limit rounded down to its tenth, which a whole millimetre exceeds exactly
    // when it exceeds the limit itself (0.7 · 9.5 = 6.65 mm is printed 6.6, and 7 mm fails).
    bool zuDick = false;
    if (empfehlung) {
        // Lines of their own thickness are each held to their own limit: the check is made on the
        // line nearest to it (a flange weld of 8 mm under 0.7·11.5 = 8.05 mm is no weld above the
        // 5.95 mm of the web).
        double aPruef = amax;
        if (pruefung != nullptr && pruefung->a > 0 && pruefung->grenze > 0) {
            aPruef = pruefung->a;
            grenze = pruefung->grenze;
            if (std::fabs(aPruef - amax) > 1e-9)
                _ZavTxtZeile(liste, "Maßgebend für die Nahtdicke ist das Linienelement %d (t = %.1f mm).",
                             pruefung->linie, pruefung->dicke);
        }
        const double j = std::max(grenze > 0 ? aPruef / grenze : -1.0, -1.0);
        *J = steg ? j : std::max(*J, j);
        const double limit = grenze > 0 ? std::floor(grenze * 10.0 + 1e-6) / 10.0 : 0.0;
        zuDick = ZavNachweisZeile(liste, "Maximale Nahtdicke a╬\\w,max╬r =", aPruef, "<=", limit, 1,
                                  "mm = 0.7 min╬/.╬rt", "", "") != 1;
    } else {
        _ZavTxtZeile(liste, "Maximale Nahtdicke a╬\\w,max╬r = %.0f mm", amax);
        if (steg) *J = -1.0;
    }
    if (zuDick) {
        ZavTxtZeileMarkiert(liste, "╬bê Zulässige Schweißnahtdicke überschritten", 0);
        ok = false;
    } else {
        ZavZeilenVorschub(liste, 0.2);
        ok = ZavNachweisZeile(liste, "Maximale Ausnutzung U =", *Umax, "<=", 1.0, 2, "", "",
                              "ê Zulässige Spannungen in der Schweißnaht überschritten") == 1;
    }
    FussPlatteFaktorTabelle(liste, last, iU);
    return ok;
}

// The weld strength line: f_y,k of the thickness range that the governing part's thickness falls in.
void nahtFestigkeit(std::FILE* liste, int duebel) {
    double grenze = 40;
    int dicker = 0;
    FussPlatteNahtDickenbereich(duebel, &grenze, &dicker);
    ZavHinweisZeile(liste, "╠╬\\w,R,d╬r = ║╬\\w╬r╬/.╬rf╬\\y,k╬r/└╬\\M╬r  mit f╬\\y,k╬r(t%s%.0fmm)", dicker ? ">" : "¾",
                    grenze);
}

void nahtLegende(std::FILE* liste) {
    ZavLegendeEintrag("a╬\\w╬r", "Schweißnahtdicke");
    ZavLegendeEintrag("╠╬\\w,max╬r", "max. Normalspannung in der Schweißnaht");
    ZavLegendeEintrag(ZAV_TAU "╬\\w,max╬r", "max. Schubspannung in der Schweißnaht");
    ZavLegendeEintrag("╠╬\\w,v,max╬r", "max. Vergleichsspannung in der Schweißnaht");
    ZavLegendeEintrag("╠╬\\w,Rd╬r", "Grenzschweißnahtspannung");
    ZavLegendeEintrag("U╬\\w,╠,max╬r", "max. Spannungsausnutzung in der Schweißnaht");
    ZavLegende(liste);
}

}  // namespace

void ZavStuetzenSchweissnaht(std::FILE* liste, int level, const FUSSPLATTE_LASTGRUPPE* last) {
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    const int n = FussPlatteAnzahlLk();
    const int art = f.Profil.Art;
    const bool familie = art == STAHLPROFIL_I || art == STAHLPROFIL_MSH || art == STAHLPROFIL_ROHR;
    ZavUeberschrift(liste, level, "Schweißnaht zwischen Stützenschaft und Fußplatte");
    nahtFestigkeit(liste, 0);
    ZavZeilenVorschub(liste, 0.5);
    ZavLegendeLoeschen();
    _ZavTxtZeile(liste, art == STAHLPROFIL_I ? "Die Verbindung wird mit einer ╬bDoppelkehlnaht╬r ausgeführt."
                                             : "Die Verbindung wird mit einer ╬bumlaufenden Kehlnaht╬r ausgeführt.");
    double alphaW = 0, fyk = 0;
    FussPlatteNahtMaterial(&alphaW, &fyk, nullptr, nullptr);
    _ZavTxtZeile(liste, "Maßgebender Wert der Streckgrenze  f╬\\y,k╬r = %.1f kN/cm²", fyk);
    _ZavTxtZeile(liste, "Beiwert für Grenzschweißnahtspannung  ║╬\\w╬r = %.2f", alphaW);
    if (f.NahtEmpfehlung)
        _ZavTxtZeile(liste, "Es sind die Grenzwerte der Kehlnahtdicken nach Element (519) einzuhalten.");
    // The share of N carried by the weld applies to compression; a tension (N < 0 in the check
    // group) goes through the weld whole.
    bool zug = false, druck = false;
    for (int i = 0; last && i < n && i < static_cast<int>(last->lk.size()); ++i) {
        zug = zug || last->lk[i].N < -1e-5;
        druck = druck || last->lk[i].N > 1e-5;
    }
    if (f.NahtAnteilN >= 1.0 - 1e-9 || !zug)
        _ZavTxtZeile(liste, "Die Normalkraft wird zu %.0f %%%% durch die Schweißnaht übertragen.",
                     100.0 * f.NahtAnteilN);
    else if (druck)
        _ZavTxtZeile(liste,
                     "Eine Druckkraft wird zu %.0f %%%% durch die Schweißnaht übertragen, eine Zugkraft vollständig.",
                     100.0 * f.NahtAnteilN);
    else
        _ZavTxtZeile(liste, "Die Normalkraft (Zug) wird vollständig durch die Schweißnaht übertragen.");
    ZavZeilenVorschub(liste, 0.3);

    if (!familie && f.Profil.Zellen > 1) {
        if (f.ZellHinweis == 1) {
            const int b = MsgBuffer_Open();
            MsgBuffer_SetTitle(b, "Hinweis: Mehrzelliger Stützenquerschnitt");
            MsgBuffer_SetSymbol(b, 2);
            MsgAddBuffer("Schweißnahtbemessung bei mehrzelligen Querschnitten");
            MsgAddBuffer("mit diesem Programm nicht möglich!");
            MsgAddBuffer(" ");
            MsgAddBuffer("Der Nachweis wird nicht geführt.");
            MsgBuffer_SetBackColor(Nearest_RGB_Color(255, 255, 120));
            f.ZellHinweis = MsgBuffer_ShowOnce();
            MsgBuffer_Close(b);
        }
        _ZavTxtZeile(liste,
                     "Für mehrzellige Stützenquerschnitte kann dieser Nachweis vom Programm nicht geführt werden.");
        ZavZeilenVorschub(liste, 0.3);
        _ZavTxtZeile(liste, "╬bDer Nachweis ist separat zu führen!");
        return;
    }

    auto spalten = [n](bool steg) {
        NahtSpalten w;
        for (int i = 0; i < n; ++i) {
            const NAHT_ERGEBNIS& r = E(i).naht;
            const double a = 10.0 * (steg ? r.aW : r.aF);
            const double s = steg ? r.sigmaW : r.sigmaF, t = steg ? r.tauW : r.tauF, v = steg ? r.RW : r.RF;
            const bool gueltig = RundeDezimal(a, 1) != 0 && (RundeDezimal(s, 3) != 0 || RundeDezimal(t, 3) != 0);
            w.a.push_back(gueltig ? a : kKeinWert);
            w.sigma.push_back(gueltig ? s : kKeinWert);
            w.tau.push_back(gueltig ? t : kKeinWert);
            w.sv.push_back(gueltig ? v : kKeinWert);
            w.rd.push_back(E(i).sigmaWRd);
            if (gueltig) {
                w.amin = std::max(w.amin, 10.0 * (steg ? r.aWmin : r.aFmin));
                w.verzicht = w.verzicht || (steg ? r.verzichtW : r.verzichtF);
            }
        }
        return w;
    };
    bool ok = true;
    double J = -1.0, Umax = -1.0, U = -1.0;
    if (familie) {
        if (art == STAHLPROFIL_I) {
            ZavUeberschrift(liste, level + 1, "Stegnaht");
            ok = nahtTabelle(liste, n, spalten(true), n > 0 ? 10.0 * E(0).naht.aWmax : 0, f.NahtEmpfehlung, true, last,
                             &U, &J, "╠╬\\w,v,max") &&
                 ok;
            Umax = std::max(Umax, U);
            ZavUeberschrift(liste, level + 1, "Flanschnaht");
        }
        ok = nahtTabelle(liste, n, spalten(false), n > 0 ? 10.0 * E(0).naht.aFmax : 0, f.NahtEmpfehlung,
                         art != STAHLPROFIL_I, last, &U, &J, "╠╬\\w,v,max") &&
             ok;
        Umax = std::max(Umax, U);
    } else {
        _ZavTxtZeile(liste, "╬bVereinfachte Bemessung für den Anschluß des Stützenschaftes an die Fußplatte");
        _ZavTxtZeile(liste, "Für das gewählte Stützenprofil wird eine vereinfachte Schweißnahtbemessung durchgeführt.");
        _ZavTxtZeile(liste, "Dabei wird die erforderliche Nahtdicke aus den maximalen Spannungen im jeweiligen Linie-");
        _ZavTxtZeile(liste, "element (und nicht in der Naht) ermittelt. Ausrundungen werden nicht berücksichtigt.");
        ZavZeilenVorschub(liste, 0.5);
        NahtSpalten w;
        double grenze = 1e100;
        for (int l = 0; n > 0 && l < f.Profil.Linienzahl; ++l) grenze = std::min(grenze, 10.0 * E(0).linien.amax[l]);
        for (int i = 0; i < n; ++i) {
            const NAHT_LINIENERGEBNIS& r = E(i).linien;
            int best = -1;
            double a = 0.0;
            for (int l = 0; l < f.Profil.Linienzahl; ++l) {
                const double d = RundeDezimal(r.a[l], 1) - RundeDezimal(a, 1);
                if (d > 0 || (best >= 0 && d == 0 && r.R[l] > r.R[best])) {
                    best = l;
                    a = r.a[l];
                }
            }
            const bool gueltig = best >= 0 && RundeDezimal(a, 2) != 0 &&
                                 (RundeDezimal(r.sigma[best], 3) != 0 || RundeDezimal(r.tau[best], 3) != 0);
            w.a.push_back(best >= 0 && RundeDezimal(a, 1) != 0 ? 10.0 * a : kKeinWert);
            w.sigma.push_back(gueltig ? r.sigma[best] : kKeinWert);
            w.tau.push_back(gueltig ? r.tau[best] : kKeinWert);
            w.sv.push_back(gueltig ? r.R[best] : kKeinWert);
            w.rd.push_back(E(i).sigmaWRd);
            if (gueltig) {
                w.amin = std::max(w.amin, 10.0 * r.amin[best]);
                w.verzicht = w.verzicht || r.verzicht[best];
            }
        }
        // The line nearest to its own limit, over every collective (the first wins a tie).
        NahtPruefung pruefung;
        double quote = -1.0;
        for (int i = 0; i < n; ++i) {
            const NAHT_LINIENERGEBNIS& r = E(i).linien;
            for (int l = 0; l < std::min(f.Profil.Linienzahl, NAHT_MAX_LINIEN); ++l) {
                if (RundeDezimal(r.a[l], 1) == 0 || !(r.amax[l] > 0)) continue;
                const double q = r.a[l] / r.amax[l];
                if (q > quote) {
                    quote = q;
                    pruefung = {10.0 * r.a[l], 10.0 * r.amax[l], f.Profil.LinienNr[l], f.Profil.LinienDicke[l]};
                }
            }
        }
        ok = nahtTabelle(liste, n, w, grenze, f.NahtEmpfehlung, true, last, &U, &J, "╠╬\\w,v", &pruefung);
        Umax = std::max(Umax, U);
    }
    nahtLegende(liste);
    if (!ok) ZavListeZeile(1, "Die Schweißnaht zwischen Stütze und Fußplatte kann die Belastung nicht aufnehmen.");
    *ergebnis(FUSSPLATTE_ERG_NAHT) = std::max(J, Umax);
}

namespace {

// One contour plot of the row: collective (or the envelope, negative) and title.
struct Kontur {
    int kollektiv;
    std::string titel;
};

// The top of a contour plot's scale: the largest value of the plotted kind in the collective (or
// in every collective of the envelope, kollektiv < 0).  The stresses are drawn from the element
// values, averaged at the nodes: their largest element value; the pressures: the largest element
// pressure, the σ_c,max the table gives.
// <= -1e100 when no collective can be read (the plot then takes its own largest value).
double groessterPlotwert(int kollektiv, int werttyp, int32_t guete, double gammaM) {
    const int von = kollektiv >= 0 ? kollektiv : 0;
    const int bis = kollektiv >= 0 ? kollektiv : -kollektiv - 1;
    double groesste = -1e100;
    for (int k = von; k <= bis; ++k) {
        if (FemPlErgebnisseLesen(k) != 0 || FemPlGehaltenesKollektiv() != k) continue;
        if (werttyp == 17) {
            // The scale ends at the σ_c,max of the table, the largest element pressure the check is
            // made on (a node pressure beyond it, at a pressed edge, takes the top colour).
            groesste = std::max(groesste, FemPlGroesstePressung(k));
            continue;
        }
        for (int e = 0; e < FemPlAktuellesNetz().nElemente; ++e) {
            double v = 0.0;
            if (werttyp == 11)
                FemPlElementSpannungsnachweis(e, guete, gammaM, true, nullptr, nullptr, &v);
            else
                v = FemPlVergleichsspannung(e, werttyp == 12);
            groesste = std::max(groesste, v);
        }
    }
    return groesste;
}

// The number of collective i as the tables show it.
int lkNummer(const FUSSPLATTE_LASTGRUPPE* last, int i) {
    return last && i >= 0 && i < static_cast<int>(last->lk.size()) && last->lk[i].Nummer > 0 ? last->lk[i].Nummer
                                                                                             : i + 1;
}

// The numbers of the collectives `welche` (indexes into the check group), runs of three and more
// as "a bis b": "LK 1 bis 8, 11, 12".
std::string lkAufzaehlung(const FUSSPLATTE_LASTGRUPPE* last, const std::vector<int>& welche) {
    std::string text = "LK";
    for (std::size_t a = 0; a < welche.size();) {
        std::size_t b = a;
        while (b + 1 < welche.size() && lkNummer(last, welche[b + 1]) == lkNummer(last, welche[b]) + 1) ++b;
        const auto nummer = [&](std::size_t k) { return std::to_string(lkNummer(last, welche[k])); };
        if (b >= a + 2) {
            text += (a > 0 ? ", " : " ") + nummer(a) + " bis " + nummer(b);
        } else {
            for (std::size_t c = a; c <= b; ++c) text += (c > 0 ? ", " : " ") + nummer(c);
        }
        a = b + 1;
    }
    return text;
}

// A text as lines of the list, broken between words at about `breite` characters.
void absatz(std::FILE* liste, const std::string& text, std::size_t breite = 95) {
    std::string zeile;
    std::size_t p = 0;
    while (p < text.size()) {
        std::size_t q = text.find(' ', p);
        if (q == std::string::npos) q = text.size();
        const std::string wort = text.substr(p, q - p);
        if (!zeile.empty() && zeile.size() + 1 + wort.size() > breite) {
            _ZavTxtZeile(liste, "%s", zeile.c_str());
            zeile.clear();
        }
        zeile += (zeile.empty() ? "" : " ") + wort;
        p = q + 1;
    }
    if (!zeile.empty()) _ZavTxtZeile(liste, "%s", zeile.c_str());
}

// Whether every collective of `welche` pulls at the column (N < 0).
bool alleAufZug(const FUSSPLATTE_LASTGRUPPE* last, const std::vector<int>& welche) {
    for (const int i : welche)
        if (!last || i < 0 || i >= static_cast<int>(last->lk.size()) || !(last->lk[i].N < -1e-5)) return false;
    return !welche.empty();
}

// Whether no collective of `welche` pulls on the column.
bool keinerAufZug(const FUSSPLATTE_LASTGRUPPE* last, const std::vector<int>& welche) {
    for (const int i : welche)
        if (last && i >= 0 && i < static_cast<int>(last->lk.size()) && last->lk[i].N < -1e-5) return false;
    return true;
}

// Contour plots side by side, 4.75 cm apart; a row that would reach beyond 12.25 cm starts a new
// row 0.3 cm lower at the margin.  Between the plots of all collectives the list flags keep them
// together on one page.
void konturplots(std::FILE* liste, const std::vector<Kontur>& plots, int werttyp) {
    const STAHL_FUSSPLATTE& f = StahlFussPlatte();
    const double rand = ZavGetLinkerRand();
    int slot = ZavPositionMerken(liste);
    double versatz = 0.0;
    for (std::size_t k = 0; k < plots.size(); ++k) {
        if (versatz > 0.0 && versatz + rand > 12.25) {
            ZavSetLinkerRand(liste, rand);
            ZAV_setYPositionCM(liste, 4, 0.0);
            ZAV_setYPositionCM(liste, 1, 0.3);
            ZavPositionFreigeben(slot);
            slot = ZavPositionMerken(liste);
            versatz = 0.0;
        }
        if (slot >= 0) ZavPositionZurueckHalten(liste, slot);
        ZavSetLinkerRand(liste, rand + versatz);
        FemPlKonturplot p;
        InitFemPlKonturplot(&p);
        p.titel[0] = plots[k].titel;
        p.werttyp = werttyp;
        p.kollektiv = plots[k].kollektiv;
        p.breite = p.hoehe = 4.0;
        p.stahlguete = f.PlattenGuete;
        p.gammaM = E(std::max(plots[k].kollektiv, 0)).gammaM;
        p.obergrenze = groessterPlotwert(plots[k].kollektiv, werttyp, p.stahlguete, p.gammaM);
        ZAV_setFlags(liste, k + 1 < plots.size() ? 898 : 896);
        ZavFemPlKonturplot(liste, &p);
        versatz += 4.75;
    }
    if (slot >= 0) ZavPositionFreigeben(slot);
    ZavSetLinkerRand(liste, rand);
    ZAV_setYPositionCM(liste, 4, 0.0);
}

bool alleKonturen(int n) {
    const FUSSPLATTE_PARAM& p = FussPlatteParam();
    return p.AusgabeAlleLastkollektive && n <= p.MaxTabellenLastkollektive;
}

}  // namespace

void ZavFussPlatteSpannungen(std::FILE* liste, int level, const char* art, const FUSSPLATTE_LASTGRUPPE* last) {
    const STAHL_FUSSPLATTE& f = StahlFussPlatte();
    const int n = FussPlatteAnzahlLk();
    const bool ee = art != nullptr && std::string(art).substr(0, 3) == "e-e";
    std::vector<double> x(n), y(n), mxx(n), myy(n), mxy(n), vx(n), vy(n), s1(n), t1(n), sv(n), rd(n), td(n), U(n);
    double Umax = -1.0;
    int iMax = -1;
    for (int i = 0; i < n; ++i) {
        const FUSSPLATTE_LK_ERGEBNIS& r = E(i);
        FemPlElementWerte w = r.element;
        if (ee) {
            int el = -1;
            double a = 0, b = 0, c = 0, u = 0;
            FemPlMaxAusnutzungElement(i, f.PlattenGuete, r.gammaM, &el, &a, &b, &c, &u);
            w = FemPlElementErgebnis(i, el);
            s1[i] = a;
            t1[i] = b;
            sv[i] = c;
            U[i] = u;
        } else {
            sv[i] = r.sigmaPlV;
            U[i] = r.ausnutzungPl;
        }
        double cx = w.x, cy = w.y;
        if (w.index >= 0) FemPlElementMittelpunkt(w.index, &cx, &cy);
        x[i] = cx;
        y[i] = cy;
        mxx[i] = w.mx;
        myy[i] = w.my;
        mxy[i] = w.mxy;
        vx[i] = w.qx;
        vy[i] = w.qy;
        rd[i] = r.fydPlatte;
        td[i] = r.tauRdPlatte;
        if (U[i] > Umax) {
            Umax = U[i];
            iMax = i;
        }
    }
    const Auswahl aus(n, iMax);
    const std::vector<int> fu = fettZeile(n, iMax);
    ZavUeberschrift(liste, level,
                    ee ? "Spannungen in der Fußplatte (Elast.-Elast.)" : "Spannungen in der Fußplatte (Elast.-Plast.)");
    ZavZeilenVorschub(liste, 0.5);
    ZavLegendeLoeschen();
    _ZavTxtZeile(liste, "╬bSchnittgrößen");
    Tabelle t(n);
    t.spalte("x╬\\Fp", "cm", 5, 1, x);
    t.spalte("y╬\\Fp", "cm", 5, 1, y);
    t.spalte("m╬\\xx", "kNcm/cm", 7, 2, mxx);
    t.spalte("m╬\\yy", "kNcm/cm", 7, 2, myy);
    t.spalte("m╬\\xy", "kNcm/cm", 7, 2, mxy);
    t.spalte("v╬\\x", "kN/cm", 7, 2, vx);
    t.spalte("v╬\\y", "kN/cm", 7, 2, vy);
    t.schreib(liste, aus);
    ZavLegendeEintrag("x╬\\Fp╬r/y╬\\Fp╬r", "Koordinaten auf der Fußplatte");
    ZavLegendeEintrag("m╬\\xx╬r/m╬\\yy╬r", "Momente");
    ZavLegendeEintrag("m╬\\xy╬r", "Drillmoment");
    ZavLegendeEintrag("v╬\\x╬r/v╬\\y╬r", "Querkraft");
    _ZavTxtZeile(liste, "╬bSpannungen und Ausnutzungen");
    Tabelle u(n);
    u.spalte("x╬\\Fp", "cm", 5, 1, x);
    u.spalte("y╬\\Fp", "cm", 5, 1, y);
    if (ee) {
        ZavHinweisZeile(
            liste, "╠╬\\V╬r = (╠╬\\x╬r²+╠╬\\y╬r²-╠╬\\x╬/.╬r╬r╠╬\\y╬r+3╬/.╬r(%s╬\\xy╬r²+%s╬\\xz╬r²+%s╬\\yz╬r²))╬/0.5",
            zavsymbol::kTau, zavsymbol::kTau, zavsymbol::kTau);
        ZavHinweisZeile(liste, "╠╬\\R,d╬r = f╬\\y,k╬r/└╬\\M╬r");
        ZavHinweisZeile(liste, "%s╬\\R,d╬r = f╬\\y,k╬r/(3╬/0.5╬r╬/.╬r└╬\\M╬r)", zavsymbol::kTau);
        ZavHinweisZeile(liste, "U = max { ╠╬\\1╬r/╠╬\\R,d╬r; %s╬\\1╬r/%s╬\\R,d╬r; ╠╬\\V╬r/╠╬\\R,d╬r }", zavsymbol::kTau,
                        zavsymbol::kTau);
        u.spalte("╠╬\\1", "kN/cm²", 7, 2, s1);
        u.spalte(ZAV_TAU "╬\\1", "kN/cm²", 7, 2, t1);
        u.spalte("╠╬\\V", "kN/cm²", 7, 2, sv);
        u.spalte("╠╬\\R,d", "kN/cm²", 8, 2, rd);
        u.spalte(ZAV_TAU "╬\\R,d", "kN/cm²", 8, 2, td);
        ZavLegendeEintrag("╠╬\\1╬r", "Hauptnormalspannung");
        ZavLegendeEintrag(ZAV_TAU "╬\\1╬r", "Hauptschubspannung");
        ZavLegendeEintrag("╠╬\\V╬r", "Vergleichsspannung");
    } else {
        ZavHinweisZeile(
            liste, "╠╬\\Pl,V╬r = (╠╬\\x╬r²+╠╬\\y╬r²-╠╬\\x╬/.╬r╬r╠╬\\y╬r+3╬/.╬r(%s╬\\xy╬r²+%s╬\\xz╬r²+%s╬\\yz╬r²))╬/0.5",
            zavsymbol::kTau, zavsymbol::kTau, zavsymbol::kTau);
        ZavHinweisZeile(liste, "╠╬\\R,d╬r = f╬\\y,k╬r/└╬\\M╬r");
        ZavHinweisZeile(liste, "U = ╠╬\\Pl,V╬r/╠╬\\R,d╬r");
        u.spalte("╠╬\\Pl,V", "kN/cm²", 7, 2, sv);
        u.spalte("╠╬\\R,d", "kN/cm²", 8, 2, rd);
        ZavLegendeEintrag("╠╬\\Pl,V╬r", "plastische Vergleichsspannung");
    }
    u.spalte("U", "-", 5, 2, U, fu.data());
    u.schreib(liste, aus);
    ZavLegendeEintrag("╠╬\\R,d╬r", "Grenznormalspannung");
    ZavLegendeEintrag("U", "Ausnutzung");
    if (ZavNachweisZeile(liste, "Maximale Ausnutzung U =", Umax, "<=", 1.0, 2, "", "",
                         "ê Zulässige Spannung überschritten") != 1)
        ZavListeZeile(1, "Die zulässige Spannung in der Fußplatte ist überschritten.");
    FussPlatteFaktorTabelle(liste, last, iMax);
    ZavLegende(liste);
    if (FussPlatteParam().AusgabePlattenspannungen && iMax >= 0) {
        const char* symbol = ee ? "╠╬\\V╬r" : "╠╬\\Pl,V╬r";
        std::vector<Kontur> plots;
        const bool alle = FussPlatteParam().AusgabePlattenspannungenAlle && alleKonturen(n);
        for (int i = 0; i < n; ++i) {
            if (!alle && i != iMax) continue;
            char titel[80];
            std::snprintf(titel, sizeof titel, "LK %d %s", lkNummer(last, i),
                          i == iMax ? (ee ? "(max ╠╬\\V╬r)" : "(max ╠╬\\Pl,V╬r)") : "");
            plots.push_back({i, titel});
        }
        ZAV_setFlags(liste, 896);
        ZavPlatzReservieren(liste, 6.0 / 0.38);
        ZavZeilenVorschub(liste, 0.2);
        _ZavTxtZeile(liste, "╬bSpannungsverteilung - %s [kN/cm╬/2╬r]", symbol);
        ZavZeilenVorschub(liste, 0.2);
        konturplots(liste, plots, ee ? 11 : (f.Glaettung ? 12 : 6));
    }
    *ergebnis(FUSSPLATTE_ERG_PLATTE) = Umax;
}

void ZavBetonpressung(std::FILE* liste, int level, int n, const FUSSPLATTE_LASTGRUPPE* last) {
    const STAHL_FUSSPLATTE& f = StahlFussPlatte();
    n = std::min(n, FussPlatteAnzahlLk());
    ZavUeberschrift(liste, level, "Betonpressung unter der Fußplatte");
    ZavZeilenVorschub(liste, 0.3);
    // A collective in tension may lift the plate off the concrete: it hangs on its anchors and
    // presses nowhere.  Its row shows no pressures.
    std::vector<int> ohneKontakt;
    for (int i = 0; i < n; ++i)
        if (!(E(i).ADruck > 0.1)) ohneKontakt.push_back(i);
    const bool zug = alleAufZug(last, ohneKontakt);
    if (n > 0 && static_cast<int>(ohneKontakt.size()) == n) {
        if (zug) {
            _ZavTxtZeile(liste,
                         "Die Fußplatte liegt in keinem Lastkollektiv auf dem Beton auf: die Stütze ist auf Zug");
            _ZavTxtZeile(liste, "beansprucht, die Platte hängt an den Ankern. Es entstehen keine Betonpressungen.");
        } else {
            _ZavTxtZeile(liste,
                         "Die Fußplatte drückt in keinem Lastkollektiv auf den Beton: es entstehen keine "
                         "Betonpressungen.");
        }
        _ZavTxtZeile(liste, "%s Der Nachweis der Betonpressung entfällt.", zavsymbol::kPfeil);
        ZavZeilenVorschub(liste, 0.5);
        *ergebnis(FUSSPLATTE_ERG_PRESSUNG) = 0.0;
        return;
    }
    _ZavTxtZeile(liste, "Der zulässige Anteil der Druckfläche mit Betonpressungen größer als der");
    _ZavTxtZeile(liste, "Bemessungswert der Betondruckfestigkeit (fcd) beträgt %.0f%%%%.", f.AnteilPressung);
    ZavZeilenVorschub(liste, 0.3);
    ZavLegendeLoeschen();
    const double k = 1.0 / std::max(f.AnteilPressung, 0.1);
    // U_max, the utilisation of the concrete the sheet shows, holds both checks: the mean pressure
    // (σ_c,m/f_cd) and the share above f_cd against the share admitted (w·k).  Each check line
    // states its own part, so that a share too large is not reported as a mean pressure too large.
    double Umax = -1.0, w = 0.0, UmaxMittel = -1.0;
    int iMax = -1;
    std::vector<double> lim(n), A(n), smax(n), sm(n), fcd(n), U(n), anteil(n);
    for (int i = 0; i < n; ++i) {
        const FUSSPLATTE_LK_ERGEBNIS& r = E(i);
        lim[i] = r.limSigma;
        A[i] = r.ADruck;
        fcd[i] = r.fcd;
        if (!(r.ADruck > 0.1)) {
            smax[i] = sm[i] = U[i] = anteil[i] = kKeinWert;
            continue;
        }
        U[i] = r.fcd > 0 ? r.sigmaCm / r.fcd : 0.0;
        UmaxMittel = std::max(UmaxMittel, U[i]);
        if (U[i] > Umax) {
            Umax = U[i];
            iMax = i;
        }
        w = std::max(w, r.anteilFcd);
        if (w * k > Umax) {
            Umax = w * k;
            iMax = i;
        }
        smax[i] = r.sigmaCmax;
        sm[i] = r.sigmaCm;
        anteil[i] = r.anteilFcd;
    }
    const Auswahl aus(n, iMax);
    const std::vector<int> fu = fettZeile(n, iMax);
    Tabelle t(n);
    if (f.PressungBegrenzen) t.spalte("lim ╠╬\\c,d", "kN/cm²", 8, 2, lim);
    t.spalte("A╬\\Druck", "cm²", 8, 1, A);
    t.spalte("╠╬\\c,max", "kN/cm²", 8, 2, smax);
    t.spalte("╠╬\\c,m", "kN/cm²", 8, 2, sm);
    t.spalte("f╬\\cd", "kN/cm²", 8, 2, fcd);
    t.spalte("U", "-", 5, 2, U, fu.data());
    t.spalte("╠╬\\c╬r(A╬\\D╬r) > f╬\\cd", "%", 8, 2, anteil, fu.data());
    t.schreib(liste, aus);
    if (!ohneKontakt.empty()) {
        absatz(liste, "Ohne Betonpressung (---): in " + lkAufzaehlung(last, ohneKontakt) +
                          (zug ? " hebt die auf Zug beanspruchte Stütze die Fußplatte vom Beton ab, sie hängt an "
                                 "den Ankern."
                               : " drückt die Fußplatte nicht auf den Beton."));
        ZavZeilenVorschub(liste, 0.3);
    }
    ZavLegendeEintrag("A╬\\Druck╬r", "Fläche mit Betonpressungen");
    ZavLegendeEintrag("╠╬\\c,max", "maximale Betonpressung");
    ZavLegendeEintrag("╠╬\\c,m╬r", "mittlere Betonpressung");
    ZavLegendeEintrag("U", "Ausnutzung");
    if (ZavNachweisZeile(liste, "Maximale Ausnutzung U =", UmaxMittel, "<=", 1.0, 2, "", "",
                         "ê Mittlere Betonpressung überschritten") != 1)
        ZavListeZeile(1,
                      "Die mittlere Betonpressung unter der Fußplatte ist größer als die zul. Betondruckfestigkeit.");
    ZavZeilenVorschub(liste, 0.3);
    if (ZavNachweisZeile(liste, "Maximaler Anteil der Betonpressung mit ╠╬\\c╬r > f╬\\cd╬r =", w,
                         "<=", f.AnteilPressung, 2, "%%", "", "") != 1) {
        ZavTxtZeileMarkiert(liste, "╬bê Zulässiger Anteil überschritten", 0);
        ZavListeZeile(1, "Der zulässige Anteil von Betonpressungen unter der Fußplatte, größer als der");
        ZavListeZeile(1, "+Bemessungswert der Betondruckfestigkeit, ist überschritten.");
    }
    FussPlatteFaktorTabelle(liste, last, iMax);
    ZavLegende(liste);
    if (FussPlatteParam().AusgabePressungen && n > 0) {
        int iA = 0, iMaxP = 0, iM = 0;
        // The rows without pressure hold no value ("---") and never give a maximum.
        auto groesser = [](double a, double b) { return a != kKeinWert && (b == kKeinWert || a > b); };
        for (int i = 1; i < n; ++i) {
            if (A[i] > A[iA]) iA = i;
            if (groesser(smax[i], smax[iMaxP])) iMaxP = i;
            if (groesser(sm[i], sm[iM])) iM = i;
        }
        const bool alle = FussPlatteParam().AusgabePressungenAlle && alleKonturen(n);
        std::vector<Kontur> plots;
        for (int i = 0; i < n; ++i) {
            if (!alle && i != iMax) continue;
            if (alle && !(A[i] > 0.1)) continue;
            std::string titel = "LK " + std::to_string(lkNummer(last, i));
            if (i == iM)
                titel += " (max ╠╬\\c,m╬r)";
            else if (i == iA)
                titel += " (max A╬\\Druck╬r)";
            else if (i == iMaxP)
                titel += " (max ╠╬\\c,max╬r)";
            plots.push_back({i, titel});
        }
        if (alle) plots.push_back({-n, "Extremale Pressungen"});
        if (plots.empty())
            plots.push_back({std::max(iMax, 0), "LK " + std::to_string(lkNummer(last, std::max(iMax, 0)))});
        ZavPlatzReservieren(liste, 6.0 / 0.38);
        ZavZeilenVorschub(liste, 0.2);
        _ZavTxtZeile(liste, "╬bPressungsverteilung [kN/cm╬/2╬r]");
        ZavZeilenVorschub(liste, 0.2);
        konturplots(liste, plots, 17);
    }
    *ergebnis(FUSSPLATTE_ERG_PRESSUNG) = Umax;
}

void ZavAnkerzugkraefte(std::FILE* liste, int level, const FUSSPLATTE_LASTGRUPPE* last) {
    const STAHL_FUSSPLATTE& f = StahlFussPlatte();
    const int n = FussPlatteAnzahlLk();
    const int c = std::clamp(f.Ankerzahl, 0, FUSSPLATTE_MAX_ANKER);
    const double e = c < 5 ? 3.0 : c >= 11 ? 10.0 : (c - 4) * 1.1666666666666665 + 3.0;
    ZavPlatzReservieren(liste, (e + 1.0) / 0.38);
    ZavLegendeLoeschen();
    ZavUeberschrift(liste, level, "Ankerzugkräfte");
    const int slot = ZavPositionMerken(liste);
    const bool ohneSchaft = f.Anker[0].OhneSchaft != 0;
    ZavHinweisZeile(liste, ohneSchaft ? "Z╬\\R,d╬r = min { A╬\\Sp╬r╬/.╬r╠╬\\1,R,d╬r ; A╬\\Sp╬r╬/.╬r╠╬\\2,R,d╬r }"
                                      : "Z╬\\R,d╬r = min { A╬\\Sch╬r╬/.╬r╠╬\\1,R,d╬r ; A╬\\Sp╬r╬/.╬r╠╬\\2,R,d╬r }");
    ZavHinweisZeile(liste, "╠╬\\1,R,d╬r = f╬\\y,b,k╬r/(1.10╬/.╬r└╬\\M╬r)");
    ZavHinweisZeile(liste, "╠╬\\2,R,d╬r = f╬\\u,b,k╬r/(1.25╬/.╬r└╬\\M╬r)");
    ZavLegendeEintrag("f╬\\y,b,k╬r", "charakt. Wert der Streckgrenze");
    ZavLegendeEintrag("f╬\\u,b,k╬r", "charakt. Wert der Zugfestigkeit");
    ZavZeilenVorschub(liste, 0.3);
    if (!ohneSchaft)
        _ZavTxtZeile(liste, "Schaftquerschnitt     A╬\\Sch╬r = %.2f cm²",
                     std::numbers::pi / 4.0 * std::pow(0.1 * f.Anker[0].ds, 2));
    _ZavTxtZeile(liste, "Spannungsquerschnitt  A╬\\Sp╬r  = %.2f cm²", f.Anker[0].ASp);
    ZavZeilenVorschub(liste, 0.3);
    // The numbered plan beside the text.
    if (slot >= 0) {
        const double rand = ZavGetLinkerRand();
        ZavPositionZurueckHalten(liste, slot);
        ZavSetLinkerRand(liste, rand + 15.0 - e);
        ZavDraufsichtFussPlatte(liste, 1, e, e);
        ZavSetLinkerRand(liste, rand);
        ZAV_setYPositionCM(liste, 4, -0.5);
        ZavPositionFreigeben(slot);
    }

    std::vector<std::vector<double>> F(c, std::vector<double>(n, kKeinWert)), U(c, std::vector<double>(n, 0.0));
    double Umax = -1.0;
    int iMax = -1;
    for (int j = 0; j < c; ++j)
        for (int i = 0; i < n; ++i) {
            const double kraft = std::fabs(E(i).Zd[j]);
            if (RundeDezimal(kraft, 2) == 0) continue;
            F[j][i] = kraft;
            U[j][i] = E(i).ZRd[0] > 0 ? kraft / E(i).ZRd[0] : 0.0;
            if (U[j][i] > Umax) {
                Umax = U[j][i];
                iMax = i;
            }
        }
    const Auswahl aus(n, iMax);
    std::vector<double> zrd(n);
    for (int i = 0; i < n; ++i) zrd[i] = E(i).ZRd[0];
    for (int b = 0; b < c; b += 6) {
        Tabelle t(n);
        std::vector<double> ub(n, 0.0);
        std::vector<std::string> symbole;
        for (int j = b; j < std::min(c, b + 6); ++j) {
            symbole.push_back("Z╬\\d," + std::to_string(j + 1));
            t.spalte(symbole.back().c_str(), "kN", 8, 2, F[j]);
            for (int i = 0; i < n; ++i) ub[i] = std::max(ub[i], U[j][i]);
        }
        t.spalte("Z╬\\R,d", "kN", 8, 2, zrd);
        t.spalte("U╬\\max", "-", 8, 2, ub);
        t.schreib(liste, aus);
    }
    // Without any anchor force the maximum keeps its start value -1: the list shows the
    // utilisation 0 (the result entry keeps -1).
    if (ZavNachweisZeile(liste, "Maximale Ausnutzung U =", std::max(Umax, 0.0), "<=", 1.0, 2, "", "",
                         "ê Zulässige Zugkraft überschritten") != 1)
        ZavListeZeile(1, "Die zulässige Zugkraft eines oder mehrerer Anker ist überschritten.");
    FussPlatteFaktorTabelle(liste, last, iMax);
    ZavLegendeEintrag("Z╬\\d,i╬r", "Zugkraft des Ankers");
    ZavLegendeEintrag("Z╬\\R,d╬r", "Grenzzugkraft der Anker");
    ZavLegendeEintrag("U╬\\max╬r", "max. Ausnutzung");
    ZavLegende(liste);
    *ergebnis(FUSSPLATTE_ERG_ANKER) = Umax;
}

namespace {

// The fillet weld between the plate and the shear connector: the thickness and stresses that the
// connector check found per collective (a hollow connector has one weld all round, an I-type one a
// web and a flange weld of the same thickness).
void ZavSchubduebelSchweissnaht(std::FILE* liste, int level, const FUSSPLATTE_LASTGRUPPE* last, bool hohl) {
    const STAHL_FUSSPLATTE& f = StahlFussPlatte();
    const int n = FussPlatteAnzahlLk();
    ZavUeberschrift(liste, level, "Schweißnaht zwischen Fußplatte und Schubdübel");
    nahtFestigkeit(liste, 1);
    ZavZeilenVorschub(liste, 0.5);
    ZavLegendeLoeschen();
    _ZavTxtZeile(liste, hohl ? "Die Verbindung wird mit einer ╬bumlaufenden Kehlnaht╬r ausgeführt."
                             : "Die Verbindung wird mit einer ╬bDoppelkehlnaht╬r ausgeführt.");
    double alphaW = 0, fyk = 0;
    FussPlatteNahtMaterial(nullptr, nullptr, &alphaW, &fyk);
    _ZavTxtZeile(liste, "Maßgebender Wert der Streckgrenze  f╬\\y,k╬r = %.1f kN/cm²", fyk);
    _ZavTxtZeile(liste, "Beiwert für Grenzschweißnahtspannung  ║╬\\w╬r = %.2f", alphaW);
    if (f.NahtEmpfehlung)
        _ZavTxtZeile(liste, "Es sind die Grenzwerte der Kehlnahtdicken nach Element (519) einzuhalten.");
    ZavZeilenVorschub(liste, 0.3);

    // Columns of one weld: k = 14 the flange weld, 17 the web weld; the hollow connector's weld
    // takes the larger of both.
    double grenze = 1e100;
    auto gueltig = [](const FUSSPLATTE_LK_ERGEBNIS& r) {
        return r.duebelGeprueft && RundeDezimal(10.0 * r.duebel[12], 1) != 0;
    };
    for (int i = 0; i < n; ++i)
        if (gueltig(E(i))) grenze = std::min(grenze, 10.0 * E(i).duebel[13]);
    auto spalten = [&](int k) {
        NahtSpalten w;
        for (int i = 0; i < n; ++i) {
            const FUSSPLATTE_LK_ERGEBNIS& r = E(i);
            const bool ok = gueltig(r);
            auto wert = [&](int j) {
                if (!ok) return kKeinWert;
                return k < 0 ? std::max(r.duebel[14 + j], r.duebel[17 + j]) : r.duebel[k + j];
            };
            w.a.push_back(ok ? 10.0 * r.duebel[12] : kKeinWert);
            w.sigma.push_back(wert(0));
            w.tau.push_back(wert(1));
            w.sv.push_back(wert(2));
            w.rd.push_back(r.duebelSigmaWRd);
        }
        return w;
    };
    bool ok = true;
    double J = -1.0, U = -1.0, Umax = -1.0;
    if (hohl) {
        ok = nahtTabelle(liste, n, spalten(-1), grenze, f.NahtEmpfehlung, true, last, &U, &J, "╠╬\\w,v,max");
        Umax = std::max(Umax, U);
    } else {
        _ZavTxtZeile(liste, "╬bStegnaht");
        ok = nahtTabelle(liste, n, spalten(17), grenze, f.NahtEmpfehlung, true, last, &U, &J, "╠╬\\w,v,max");
        Umax = std::max(Umax, U);
        _ZavTxtZeile(liste, "╬bFlanschnaht");
        ok = nahtTabelle(liste, n, spalten(14), grenze, f.NahtEmpfehlung, false, last, &U, &J, "╠╬\\w,v,max") && ok;
        Umax = std::max(Umax, U);
    }
    nahtLegende(liste);
    if (!ok) ZavListeZeile(1, "Die Schweißnaht zwischen Fußplatte und Schubdübel kann die Belastung nicht aufnehmen.");
    double* erg = ergebnis(FUSSPLATTE_ERG_SCHUB);
    *erg = std::max({*erg, Umax, J});
}

}  // namespace

void ZavSchubduebel(std::FILE* liste, int level, const FUSSPLATTE_LASTGRUPPE* last) {
    const STAHL_FUSSPLATTE& f = StahlFussPlatte();
    const int n = FussPlatteAnzahlLk();
    const char c = f.DuebelBezeichnung.empty()
                       ? '\0'
                       : static_cast<char>(std::toupper(static_cast<unsigned char>(f.DuebelBezeichnung[0])));
    if (c != 'D' && c != 'H' && c != 'I' && c != 'M') return;
    const bool hohl = c == 'M';
    const double fSteg = hohl ? 1.0 : f.DuebelStegFaktor;
    ZavUeberschrift(liste, level, "Schubdübel zur Einleitung der Horizontalkraft in das Fundament");
    bool geprueft = false;
    for (int i = 0; i < n; ++i) geprueft = geprueft || E(i).duebelGeprueft;
    double* erg = ergebnis(FUSSPLATTE_ERG_SCHUB);
    if (!geprueft) {
        _ZavTxtZeile(liste, "Es sind keine Horizontallasten vorhanden. %s Der Nachweis kann entfallen.",
                     zavsymbol::kPfeil);
        ZavZeilenVorschub(liste, 1.0);
        return;
    }
    ZavLegendeLoeschen();
    std::vector<double> sF(n), sS(n), sSc(n), fcd(n), U(n);
    double Umax = -1.0, lmax = 0.0;
    int iMax = -1;
    bool steg = false;
    for (int i = 0; i < n; ++i) {
        const FUSSPLATTE_LK_ERGEBNIS& r = E(i);
        sF[i] = std::fabs(r.duebel[2]);
        sS[i] = std::fabs(r.duebel[1]);
        sSc[i] = fSteg * sS[i];
        fcd[i] = r.fcd;
        U[i] = r.fcd > 0 ? std::max(sF[i] / r.fcd, sSc[i] / r.fcd) : 0.0;
        steg = steg || RundeDezimal(sS[i], 3) > 0;
        if (U[i] > Umax) {
            Umax = U[i];
            iMax = i;
        }
        lmax = std::max(lmax, r.duebel[0]);
    }
    *erg = std::max(*erg, Umax);
    _ZavTxtZeile(liste, "Gesamtlänge    l  = %.1f cm", lmax);
    _ZavTxtZeile(liste, "Länge im Beton l╬\\c╬r = %.1f cm", lmax - 0.1 * (f.tFZusatz + f.tF));
    ZavUeberschrift(liste, level + 1, "Betonpressung");
    ZavHinweisZeile(liste, "╠╬\\c╬r = H/(l╬\\c╬r╬/.╬rb)");
    const Auswahl aus(n, iMax);
    const std::vector<int> fu = fettZeile(n, iMax);
    auto mal10 = [](std::vector<double> v) {
        for (double& x : v) x *= 10.0;
        return v;
    };
    Tabelle t(n);
    if (hohl) {
        ZavZeilenVorschub(liste, 0.3);
        t.spalte("╠╬\\c,x", "N/mm²", 8, 2, mal10(sF));
        t.spalte("╠╬\\c,y", "N/mm²", 8, 2, mal10(sS));
        ZavLegendeEintrag("╠╬\\c,x╬r", "Betonpressung über x-Richtung");
        ZavLegendeEintrag("╠╬\\c,y╬r", "Betonpressung über y-Richtung");
    } else {
        if (steg) {
            ZavHinweisZeile(liste, "╠╬\\c,Steg,cal╬r = ╠╬\\c,Steg╬r╬/.╬rf╬\\╠,Steg╬r");
            ZavZeilenVorschub(liste, 0.3);
            _ZavTxtZeile(liste, "Zusätzlicher Sicherheitsfaktor bei Betonpressungen über den Steg  f╬\\╠,Steg╬r = %.1f",
                         fSteg);
        }
        ZavZeilenVorschub(liste, 0.3);
        t.spalte("╠╬\\c,Flansch", "N/mm²", 8, 2, mal10(sF));
        if (steg) {
            t.spalte("╠╬\\c,Steg", "N/mm²", 8, 2, mal10(sS));
            t.spalte("╠╬\\c,Steg,cal", "N/mm²", 8, 2, mal10(sSc));
        }
        ZavLegendeEintrag("╠╬\\c,Flansch╬r", "Betonpressung über den Flansch");
        if (steg) ZavLegendeEintrag("╠╬\\c,Steg╬r", "Betonpressung über den Steg");
    }
    t.spalte("f╬\\cd", "N/mm²", 8, 2, mal10(fcd));
    t.spalte("U", "-", 5, 2, U, fu.data());
    t.schreib(liste, aus);
    ZavLegendeEintrag("U", "Ausnutzung");
    if (ZavNachweisZeile(liste, "Maximale Ausnutzung U =", Umax, "<=", 1.0, 2, "", "",
                         "ê Zulässige Betonpressung überschritten") != 1)
        ZavListeZeile(1,
                      "Die Einleitung der Horizontalkräfte durch den Schubdübel überschreitet die zul. Betonpressung.");
    FussPlatteFaktorTabelle(liste, last, iMax);
    ZavLegende(liste);

    // Stresses at the plate.
    ZavUeberschrift(liste, level + 1, "Spannungen am Anschluss der Fußplatte");
    ZavHinweisZeile(liste, "╠╬\\R,d╬r = f╬\\y,k╬r/└╬\\M╬r");
    ZavZeilenVorschub(liste, 0.3);
    ZavLegendeLoeschen();
    const bool gedreht = f.DuebelWinkel > 89.99999 && f.DuebelWinkel < 90.00001;
    std::vector<double> mx(n), my(n), s(n), ta(n), sv(n), rd(n), td(n), U2(n);
    double U2max = -1.0;
    int i2 = -1;
    for (int i = 0; i < n; ++i) {
        const FUSSPLATTE_LK_ERGEBNIS& r = E(i);
        mx[i] = gedreht ? r.duebel[4] : -r.duebel[3];
        my[i] = gedreht ? -r.duebel[3] : -r.duebel[4];
        s[i] = r.duebel[5];
        ta[i] = r.duebel[6];
        sv[i] = r.duebel[7];
        rd[i] = r.duebelSigmaRd;
        td[i] = r.duebelTauRd;
        U2[i] = rd[i] > 0 && td[i] > 0
                    ? std::max({std::fabs(s[i] / rd[i]), std::fabs(ta[i] / td[i]), std::fabs(sv[i] / rd[i])})
                    : 0.0;
        if (U2[i] > U2max) {
            U2max = U2[i];
            i2 = i;
        }
    }
    const Auswahl aus2(n, i2);
    const std::vector<int> fu2 = fettZeile(n, i2);
    Tabelle t2(n);
    t2.spalte("M╬\\x", "kNcm", 8, 2, mx);
    t2.spalte("M╬\\y", "kNcm", 8, 2, my);
    t2.spalte("╠", "kN/cm²", 8, 2, s);
    t2.spalte(zavsymbol::kTau, "kN/cm²", 8, 2, ta);
    t2.spalte("╠╬\\v", "kN/cm²", 8, 2, sv);
    t2.spalte("╠╬\\R,d", "kN/cm²", 8, 2, rd);
    t2.spalte(ZAV_TAU "╬\\R,d", "kN/cm²", 8, 2, td);
    t2.spalte("U", "-", 5, 2, U2, fu2.data());
    t2.schreib(liste, aus2);
    ZavLegendeEintrag("╠╬\\v╬r", "Vergleichsspannung");
    ZavLegendeEintrag("╠╬\\R,d╬r", "Grenznormalspannung");
    ZavLegendeEintrag(ZAV_TAU "╬\\R,d╬r", "Grenzschubspannung");
    ZavLegendeEintrag("U", "Ausnutzung");
    // The stresses are those of the connector's section where it meets the plate.
    if (ZavNachweisZeile(liste, "Maximale Ausnutzung U =", U2max, "<=", 1.0, 2, "", "",
                         "ê Zulässige Spannung überschritten") != 1)
        ZavListeZeile(1, "Die zulässige Spannung im Schubdübel am Anschluss der Fußplatte ist überschritten.");
    FussPlatteFaktorTabelle(liste, last, i2);
    ZavLegende(liste);
    *erg = std::max(*erg, U2max);

    // The flange outstands of an I-type connector under the pressure on its flange face, and the
    // shear of the outstands from the force on its web face: checked with the others at every
    // length of the search, and often the check that decides it.
    if (!hohl) {
        ZavUeberschrift(liste, level + 1, "Flanschüberstände des Schubdübels");
        ZavHinweisZeile(liste, "m╬\\F╬r = ╠╬\\c,Flansch╬r╬/.╬rc╬\\F╬r²/2,  ╠╬\\F╬r = m╬\\F╬r/(t²/6),  " ZAV_TAU
                               "╬\\F╬r = H╬\\1╬r╬/.╬rS╬\\F╬r/(I╬\\z╬r╬/.╬rt),  "
                               "╠╬\\v,F╬r = (╠╬\\F╬r² + 3╬/.╬r" ZAV_TAU "╬\\F╬r²)╬/0.5");
        ZavZeilenVorschub(liste, 0.3);
        ZavLegendeLoeschen();
        std::vector<double> mF(n), sFl(n), tFl(n), vFl(n), rdF(n), U3(n);
        double U3max = -1.0;
        int i3 = -1;
        for (int i = 0; i < n; ++i) {
            const FUSSPLATTE_LK_ERGEBNIS& r = E(i);
            mF[i] = r.duebel[8];
            sFl[i] = r.duebel[9];
            tFl[i] = r.duebel[10];
            vFl[i] = r.duebel[11];
            rdF[i] = r.duebelSigmaRd;
            U3[i] = rdF[i] > 0 ? std::max({std::fabs(sFl[i]), std::fabs(tFl[i]), vFl[i]}) / rdF[i] : 0.0;
            if (U3[i] > U3max) {
                U3max = U3[i];
                i3 = i;
            }
        }
        const Auswahl aus3(n, i3);
        const std::vector<int> fu3 = fettZeile(n, i3);
        Tabelle t3(n);
        t3.spalte("m╬\\F", "kNcm/cm", 8, 2, mF);
        t3.spalte("╠╬\\F", "kN/cm²", 8, 2, sFl);
        t3.spalte(ZAV_TAU "╬\\F", "kN/cm²", 8, 2, tFl);
        t3.spalte("╠╬\\v,F", "kN/cm²", 8, 2, vFl);
        t3.spalte("╠╬\\R,d", "kN/cm²", 8, 2, rdF);
        t3.spalte("U", "-", 5, 2, U3, fu3.data());
        t3.schreib(liste, aus3);
        ZavLegendeEintrag("m╬\\F╬r", "Biegemoment des Flanschüberstands je Längeneinheit");
        ZavLegendeEintrag("╠╬\\F╬r", "Biegespannung des Flanschüberstands");
        ZavLegendeEintrag(ZAV_TAU "╬\\F╬r", "Schubspannung des Flanschüberstands");
        ZavLegendeEintrag("╠╬\\v,F╬r", "Vergleichsspannung des Flanschüberstands");
        ZavLegendeEintrag("╠╬\\R,d╬r", "Grenznormalspannung");
        ZavLegendeEintrag("U", "Ausnutzung");
        if (ZavNachweisZeile(liste, "Maximale Ausnutzung U =", U3max, "<=", 1.0, 2, "", "",
                             "ê Zulässige Spannung überschritten") != 1)
            ZavListeZeile(1, "Die zulässige Spannung in den Flanschüberständen des Schubdübels ist überschritten.");
        FussPlatteFaktorTabelle(liste, last, i3);
        ZavLegende(liste);
        *erg = std::max(*erg, U3max);
    }

    if (FussPlatteParam().AusgabeSchweissnaehte) ZavSchubduebelSchweissnaht(liste, level + 1, last, hohl);
}

void ZavGleiten(std::FILE* liste, int level, const FUSSPLATTE_LASTGRUPPE* last) {
    const int n = FussPlatteAnzahlLk();
    ZavUeberschrift(liste, level, "Nachweis gegen Gleiten der Fußplatte");
    ZavLegendeLoeschen();
    std::vector<double> H(n), Nz(n), HRd(n), U(n, kKeinWert);
    double Umax = -1.0;
    int iMax = -1;
    // Friction needs compression in the joint and a column in compression (EN 1993-1-8, 6.2.2 (6)):
    // a collective whose column pulls, or whose joint carries no compression, has no friction
    // resistance at all; its horizontal force must go to a shear connector.
    std::vector<int> ohneDruck;
    bool horizontal = false;
    for (int i = 0; i < n; ++i) {
        const FUSSPLATTE_LK_ERGEBNIS& r = E(i);
        H[i] = r.Hres;
        horizontal = horizontal || RundeDezimal(r.Hres, 2) > 0;
        Nz[i] = r.Nc;
        HRd[i] = r.HRd;
        if (RundeDezimal(r.HRd, 2) > 0) {
            U[i] = r.Hres / r.HRd;
            if (U[i] > Umax) {
                Umax = U[i];
                iMax = i;
            }
        } else if (RundeDezimal(r.Hres, 2) > 0) {
            ohneDruck.push_back(i);
        }
    }
    if (horizontal) {
        ZavHinweisZeile(liste, "H╬\\res,d╬r = (H╬\\x,St,d╬r²+H╬\\y,St,d╬r²)╬/0.5");
        ZavHinweisZeile(liste, "N╬\\z,d╬r = A╬\\Druck╬r╬/.╬r╠╬\\c,m╬r");
        ZavHinweisZeile(liste, "H╬\\Rd╬r = ã╬\\k╬r/└╬\\ã╬r╬/.╬rN╬\\z,d╬r  mit ã╬\\k╬r = %.1f entsprechend [%d]", 0.6,
                        ZavLiteraturNr("DIN V 4141-1: Lager im Bauwesen, Teil 1, Mai 2003"));
        ZavZeilenVorschub(liste, 0.3);
        // A collective without any resistance governs: the check fails there.
        const int massgebend = ohneDruck.empty() ? iMax : ohneDruck.front();
        const Auswahl aus(n, massgebend);
        const std::vector<int> fu = fettZeile(n, ohneDruck.empty() ? iMax : -1);
        Tabelle t(n);
        t.spalte("H╬\\res,d", "kN", 8, 2, H);
        t.spalte("N╬\\z,d", "kN", 8, 2, Nz);
        t.spalte("H╬\\Rd", "kN", 8, 2, HRd);
        t.spalte("U", "-", 5, 2, U, fu.data());
        t.schreib(liste, aus);
        ZavLegendeEintrag("H╬\\res,d╬r", "Bemessungswert der resultierenden Gleitkraft");
        ZavLegendeEintrag("N╬\\z,d╬r", "Bemessungswert der Druckkraft in der Gleitfuge");
        ZavLegendeEintrag("ã╬\\k╬r", "charakt. Wert der Reibungszahl");
        ZavLegendeEintrag("H╬\\Rd╬r", "Bemessungswert der Grenzgleitkraft");
        ZavLegendeEintrag("U", "Ausnutzung");
        // The largest utilisation is the check's verdict only where every collective with a
        // horizontal force has a friction resistance; else the verdict is that there is none.
        if (ohneDruck.empty() && ZavNachweisZeile(liste, "Maximale Ausnutzung U =", Umax, "<=", 1.0, 2, "", "",
                                                  "ê Zulässiger Gleitwiderstand überschritten") != 1)
            ZavListeZeile(1, "Der zulässige Gleitwiderstand unter der Fußplatte ist überschritten.");
        if (!ohneDruck.empty()) {
            ZavZeilenVorschub(liste, 0.3);
            const bool zug = alleAufZug(last, ohneDruck), keinZug = keinerAufZug(last, ohneDruck);
            absatz(liste,
                   "In " + lkAufzaehlung(last, ohneDruck) +
                       (zug       ? " ist die Stütze auf Zug beansprucht:"
                        : keinZug ? " erhält die Fuge unter der Fußplatte keine Druckkraft:"
                                  : " ist die Stütze auf Zug beansprucht oder erhält die Fuge keine Druckkraft:") +
                       " ein Reibungswiderstand besteht nicht (H╬\\Rd╬r = 0).");
            _ZavTxtZeile(liste, "Die Horizontalkraft muss durch einen Schubdübel übertragen werden.");
            ZavTxtZeileMarkiert(liste,
                                zug ? "╬bê Kein Gleitwiderstand bei Zug in der Stütze"
                                    : "╬bê Kein Gleitwiderstand ohne Druckkraft in der Fuge",
                                0);
            if (zug)
                ZavListeZeile(1, "Kein Gleitwiderstand unter der Fußplatte: die Stütze ist auf Zug beansprucht, die");
            else
                ZavListeZeile(1, "Kein Gleitwiderstand unter der Fußplatte: die Fuge erhält keine Druckkraft, die");
            ZavListeZeile(1, "+Horizontalkraft muss durch einen Schubdübel übertragen werden.");
            // No resistance against a horizontal force: the check fails whatever friction the
            // collectives in compression have.
            Umax = std::max(Umax, 9999.99);
        }
        FussPlatteFaktorTabelle(liste, last, massgebend);
        ZavLegende(liste);
    } else {
        _ZavTxtZeile(liste, "Es sind keine Horizontallasten vorhanden. %s Der Nachweis kann entfallen.",
                     zavsymbol::kPfeil);
        ZavZeilenVorschub(liste, 1.0);
    }
    *ergebnis(FUSSPLATTE_ERG_SCHUB) = Umax;
}

void ZavFussPlatteListen(std::FILE* liste, int level, const FUSSPLATTE_LASTGRUPPE& last) {
    const STAHL_FUSSPLATTE& f = StahlFussPlatte();
    if (FussPlatteParam().AusgabeSchweissnaehte) ZavStuetzenSchweissnaht(liste, level, &last);
    ZavUeberschrift(liste, level, "FE-Berechnung");
    ZavHinweisZeile(
        liste,
        "Die Berechnung der Pressungen unter der Fußplatte und der maßgebenden Schnittgrößen in der Fußplatte erfolgt");
    ZavHinweisZeile(liste,
                    "durch eine FEM-Berechnung mit Steifezifferverfahren. Die Anfangsbettung der Platte ergibt sich "
                    "aus dem E-Modul");
    ZavHinweisZeile(
        liste,
        "des Betons unter der Fußplatte. Für die Flächenbettung gilt Zugfederausschaltung. Die Anker werden durch");
    ZavHinweisZeile(liste, "Punktfedern berücksichtigt, die nur auf Zug wirken.");
    ZavZeilenVorschub(liste, 0.3);
    int nx = 0, ny = 0;
    FussPlatteElementierung(&nx, &ny);
    _ZavTxtZeile(liste, "Die Platte wird in %d Elemente in X-Richtung und %d Elemente in Y-Richtung eingeteilt.", nx,
                 ny);
    if (f.PressungBegrenzen) {
        if (f.GrenzArt == 1)
            _ZavTxtZeile(liste, "Die Betonpressung wird begrenzt auf lim ╠╬\\c,d╬r = %.2f/└╬\\c╬r kN/cm².",
                         f.SigmaCk * 0.0001);
        else
            _ZavTxtZeile(
                liste,
                "Die Betonpressung wird begrenzt auf die zulässige Teilflächenpressung mit lim ╠╬\\c,d╬r = f╬\\Rd,u.");
    }
    const STAHL_ANKER& a = f.Anker[0];
    const double c = f.AutoFeder && a.l > 0 ? 21000.0 * a.ASp / (0.1 * a.l) : f.Feder;
    if (f.AutoFeder)
        _ZavTxtZeile(liste, "Die Ersatzfeder für die Anker wird angesetzt mit c = E╬/.╬rA/l = %.2f kN/cm.", c);
    else
        _ZavTxtZeile(liste, "Die Ersatzfeder für die Anker wird angesetzt mit c = %.2f kN/cm.", c);
    ZavFussPlatteSpannungen(liste, level + 1, f.Spannungsart == 1 ? "e-p" : "e-e", &last);
    ZavBetonpressung(liste, level + 1, FussPlatteAnzahlLk(), &last);
    ZavAnkerzugkraefte(liste, level + 1, &last);
    if (f.Schubart == 1) {
        ZavSchubduebel(liste, level, &last);
    } else if (f.Schubart == 0) {
        ZavGleiten(liste, level, &last);
    } else {
        ZavUeberschrift(liste, level, "Nachweis der Schubeinleitung");
        _ZavTxtZeile(liste, "Der Nachweis der Schubeinleitung wird im Rahmen dieser Berechnung nicht geführt,");
    }
}
