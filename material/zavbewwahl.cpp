// The list lines of chosen reinforcement: each bar position with its provided and required area.
#include "material/zavbewwahl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/ingo.h"
#include "base/itext.h"
#include "platform/brovgrft.h"
#include "report/zavpara.h"
#include "report/zavsymbol.h"
#include "werkstoffe/staebe.h"

namespace {

using zavsymbol::kDurchmesser;

// The sign between the provided and the required area compares the two numbers as the line prints
// them (in cm², with the line's decimals): a difference below the printed precision would
// otherwise give "=" between two different numbers ("24.9 = 24.8") or ">" between equal ones.
char vergleich(double A, double erf, int stellen) {
    char a[64], b[64];
    std::snprintf(a, sizeof a, "%.*f", stellen, A * 1e4);
    std::snprintf(b, sizeof b, "%.*f", stellen, erf * 1e4);
    const double gedrucktA = std::strtod(a, nullptr), gedrucktErf = std::strtod(b, nullptr);
    if (gedrucktA == gedrucktErf) return '=';
    return gedrucktA > gedrucktErf ? '>' : '<';
}

std::string auffuellen(std::string t, int laenge) {
    const int n = MT_String_Length(t.c_str());
    if (n < laenge) t.append(static_cast<std::size_t>(laenge - n), ' ');
    return t;
}

}  // namespace

double _ZavBEWWAHLPOS(std::FILE* f, const char* ueberschrift, const BEWWAHLPOS* p, const char* label) {
    if (!p) return 0.0;
    if (p->anzahl < 1 && RundeDezimal(p->as_erf, 8) <= 0.0) return 0.0;
    const double d = StabDurchmesser(std::abs(p->dm_index));
    const bool nachAnzahl = p->anzahl >= 1;
    double A = nachAnzahl ? AsStaebe(p->anzahl, d) : (p->abstand <= 0.0 ? 0.0 : AsProLaenge(p->abstand, d));
    // The line prints and compares the area as it is: the provided area the block returns is
    // rounded to 0.01 cm² already, and printing that to 0.1 cm² would round twice (8 bars of
    // 12 mm hold 9.048 cm², which would read 9.1).
    double gedruckt = nachAnzahl ? AsStaebeUngerundet(p->anzahl, d)
                                 : (p->abstand <= 0.0 ? 0.0 : AsProLaengeUngerundet(p->abstand, d));
    if (p->schnitte != 0) {
        A *= std::abs(p->schnitte);
        gedruckt *= std::abs(p->schnitte);
    }
    if (!f) return A;

    ZAV_setYPositionCM(f, 1, 0.3);
    ZavSchreiben(f, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    // The position's name, text and comment and the steel's name come from the input file: outside
    // text, which reaches the line only with the list's escape byte masked.
    const Fremdtext name(p->name), text(p->text), kommentarText(p->kommentar), stahl(ueberschrift);
    std::string zeile1 = ZavFormat("╬u ╬b%s╬r╬u,  %s%s", stahl.c_str(), name.c_str(),
                                   text.empty() ? "" : ZavFormat(" (%s)", text.c_str()).c_str());
    const int s = std::abs(p->schnitte);
    const char* schnitte = s == 2   ? " zweischnittige Bügel "
                           : s == 3 ? " dreischnittige Bügel "
                           : s == 4 ? " vierschnittige Bügel "
                                    : " ";
    const int dm = static_cast<int>(std::lround(d * 1000.0));
    std::string zeile2 =
        nachAnzahl ? ZavFormat("╬u ╬b%d%s%s %d╬r╬u = %.1f", p->anzahl, schnitte, kDurchmesser, dm, gedruckt * 1e4)
                   : ZavFormat("╬u ╬b%s%s %d / %.1f cm╬r╬u = %.2f", schnitte, kDurchmesser, dm, p->abstand * 100.0,
                               gedruckt * 1e4);
    const char* proM = nachAnzahl ? "" : "/m";
    const bool kommentar = !p->kommentar.empty();
    if (BEWWAHLPOS_AsErfLeer(p)) {
        // A cleared requirement (a design that could not be done) has no area to compare the bars
        // with: the line names the bars alone, never the marker value as a number.
        zeile2 +=
            kommentar ? ZavFormat(" cm╬/2╬r╬u%s (%s)", proM, kommentarText.c_str()) : ZavFormat(" cm╬/2╬r╬u%s", proM);
    } else if (RundeDezimal(p->as_erf, 5) <= 0.0) {
        zeile2 += kommentar ? ZavFormat(" cm╬/2╬r╬u%s (konstruktiv, %s)", proM, kommentarText.c_str())
                            : ZavFormat(" cm╬/2╬r╬u%s (konstruktiv)", proM);
    } else {
        zeile2 += ZavFormat(nachAnzahl ? " %c %.1f" : " %c %.2f", vergleich(gedruckt, p->as_erf, nachAnzahl ? 1 : 2),
                            p->as_erf * 1e4);
        zeile2 +=
            kommentar ? ZavFormat(" cm╬/2╬r╬u%s (%s)", proM, kommentarText.c_str()) : ZavFormat(" cm╬/2╬r╬u%s", proM);
    }
    const int laenge = std::max(MT_String_Length(zeile1.c_str()), MT_String_Length(zeile2.c_str()));
    zeile1 = auffuellen(zeile1, laenge);
    zeile2 = auffuellen(zeile2, laenge);
    if (label) {
        std::string l(label);
        l.resize(8, ' ');
        ZavSchreibenF(f, " ╬b%s", l.c_str());
    } else {
        ZavSchreiben(f, "         ");
    }
    ZavSchreibenF(f, " %s\n", zeile1.c_str());
    ZavSchreiben(f, "         ");
    ZavSchreibenF(f, " %s\n", zeile2.c_str());
    ZavSchreiben(f, "#END_OF_TEXT\n");
    ZAV_setYPositionCM(f, 1, -0.5);
    return A;
}

double ZavBEWWAHLPOS(std::FILE* f, const char* ueberschrift, const BEWWAHLPOS* p, const char* label) {
    if (!p || !p->aktiv || RundeDezimal(p->as_vorh, 8) <= 0.0) return 0.0;
    return _ZavBEWWAHLPOS(f, ueberschrift, p, label);
}

double ZavBEWWAHLPOS_Gewaehlt(std::FILE* f, const char* ueberschrift, int n, BEWWAHLPOS positionen[]) {
    if (!positionen) return 0.0;
    bool erste = true;
    double summe = 0.0;
    for (int i = 0; i < n; ++i) {
        BEWWAHLPOS& p = positionen[i];
        if (p.aktiv && RundeDezimal(p.as_vorh, 8) > 0.0) {
            if (!erste) ZAV_setYPositionCM(f, 1, -0.3);
            p.as_vorh = _ZavBEWWAHLPOS(f, ueberschrift, &p, erste ? "Gewählt:" : nullptr);
            erste = false;
        }
        summe += std::max(p.as_vorh, 0.0);
    }
    return summe;
}
