// The figure of pressure ordinates cut into steps against its former body: every drawing
// command written into the list graphic must agree byte for byte.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "boden/erddruck.h"
#include "report/ioliplot.h"
#include "tests/support/testsupport.h"

void _Erdd_Zav_Diagramm_Flaeche_vorher(int n, const ERDDR_ORDINATE* o, int fuellmuster, double massstab, int randmuster,
                                       int farbmodus, double keinWert, int art, int zweiteKurve, int seite,
                                       double xAchse, double wertebereich, double abstandText, double texthoehe,
                                       double pfeilbreite, double tiefenmassstab, const double* zOben,
                                       const double* zUnten);

namespace {

constexpr double kKein = -1e100;

// z top, z bottom, horizontal top/bottom, vertical top/bottom, horizontal on the wall top/bottom.
using Satz = std::array<double, 8>;

struct Parameter {
    int fuellmuster = -1, randmuster = -1, farbmodus = 0, art = 0, zweiteKurve = 0, seite = 1;
    double massstab = 1.0, xAchse = 0.0, wertebereich = 10.0, abstandText = 1.0, texthoehe = 0.2, pfeilbreite = 1.0,
           tiefenmassstab = 1.0, zOben = 0.0, zUnten = 100.0;
    bool mitGrenzen = true, mitUntererGrenze = true, mitOrdinaten = true;
};

using Fn = decltype(&_Erdd_Zav_Diagramm_Flaeche);

std::string Zeichne(Fn fn, const std::vector<Satz>& saetze, const Parameter& p) {
    // At least one record, so that an empty figure still hands over a pointer.
    std::vector<ERDDR_ORDINATE> o(std::max<std::size_t>(saetze.size(), 1));
    Erdd_Init_Ordinaten(static_cast<int>(o.size()), o.data());
    const int feld[8] = {ERDD_Z_OBEN, ERDD_Z_UNTEN, ERDD_EH_O, ERDD_EH_U, ERDD_EV_O, ERDD_EV_U, ERDD_EHW_O, ERDD_EHW_U};
    for (std::size_t i = 0; i < saetze.size(); ++i)
        for (int k = 0; k < 8; ++k) o[i].w[feld[k]] = saetze[i][static_cast<std::size_t>(k)];
    ZavGrafikReset();
    talp::test::MemoryFile liste;
    EXPECT_EQ(ZavGrafikAnfang(liste.f(), -20, -10, 20, 0, 1, 1, 0, nullptr), 0);
    fn(static_cast<int>(saetze.size()), p.mitOrdinaten ? o.data() : nullptr, p.fuellmuster, p.massstab, p.randmuster,
       p.farbmodus, kKein, p.art, p.zweiteKurve, p.seite, p.xAchse, p.wertebereich, p.abstandText, p.texthoehe,
       p.pfeilbreite, p.tiefenmassstab, p.mitGrenzen ? &p.zOben : nullptr,
       p.mitGrenzen && p.mitUntererGrenze ? &p.zUnten : nullptr);
    ZavGrafikReset();
    return liste.text();
}

// Figures of ordinates: by layers with steps and kinks, with sign changes, without values in
// between, two crossing curves, a record of no length, records beyond the depth range.
const std::vector<std::pair<const char*, std::vector<Satz>>>& Figuren() {
    static const std::vector<std::pair<const char*, std::vector<Satz>>> f = {
        {"schichten",
         {{0, 1, 0, 10, 0, 2, 0, 8},
          {1, 3, 12, 20, 2, 6, 10, 18},
          {3, 6, 15, 20, 6, 8, 14, 19},
          {6, 7, 20, 40, 8, 9, 19, 30},
          {7, 9, 40, 42, 9, 10, 30, 31},
          {9, 10, 42, 60, 10, 12, 31, 45},
          {10, 13, 60, 61, 12, 13, 45, 46},
          {13, 14, 61, 80, 13, 14, 46, 60},
          {14, 17, 80, 81, 14, 15, 60, 61},
          {17, 18, 81, 95, 15, 16, 61, 70}}},
        {"vorzeichenwechsel",
         {{0, 2, -5, 10, 3, -4, -5, 10}, {2, 4, 10, -8, -4, 6, 10, -8}, {4, 5, -8, -8, 6, 6, -8, -8}}},
        {"ohne_werte",
         {{0, 1, 0, 5, 0, 1, 0, 5},
          {1, 3, kKein, kKein, 1, 2, kKein, kKein},
          {3, 5, 6, 9, kKein, 2, 6, 9},
          {5, 6, 9, 9, 2, 2, 9, 9}}},
        {"kreuzende_kurven",
         {{0, 3, 2, 12, 10, 1, 2, 12}, {3, 6, 12, 4, 1, 14, 12, 4}, {6, 8, -3, -6, -8, -1, -3, -6}}},
        {"ohne_laenge",
         {{0, 2, 1, 4, 0, 1, 1, 4}, {2, 2, 4, 9, 1, 2, 4, 9}, {2, 2, 5, 5, 2, 2, 5, 5}, {2, 5, 9, 3, 2, 3, 9, 3}}},
        {"kurz", {{0, 0.3, 3, 4, 1, 1, 3, 4}, {0.3, 0.5, 4, 3, 1, 1, 4, 3}, {0.5, 0.6, 3, 3, 1, 1, 3, 3}}},
        {"null", {{0, 2, 0, 0, 0, 0, 0, 0}, {2, 4, 0, 5, 0, 0, 0, 5}, {4, 6, 5, 0, 0, 0, 5, 0}}},
        {"leer", {}},
        // Only one value of a pair missing; a record beyond the range between drawn ones; a
        // record of no length inside a label's band.
        {"einzelne_werte_fehlen",
         {{0, 2, 4, 6, 1, 2, 4, 6},
          {2.1, 2.1, 3, 3, 1, 1, 3, 3},
          {2, 4, 8, kKein, 1, kKein, 8, 9},
          {50, 60, 3, 4, 1, 1, 3, 4},
          {4, 6, 9, 9, 1, 1, 9, 9}}},
        // Depths that are not numbers: the clipped ends fall back to the values themselves.
        {"ungueltige_tiefe",
         {{0, 2, 4, 6, 1, 2, 4, 6}, {std::nan(""), 9, 1, 1, 1, 2, 1, 1}, {std::nan(""), 9, 1, 2, 2, 1, 1, 2}}},
        // A first stretch without values: the top of the figure carries no label yet.
        {"oben_ohne_werte", {{0, 0.02, kKein, kKein, kKein, kKein, kKein, kKein}, {0.02, 3, 20, 5, 2, 1, 20, 5}}},
        {"kleine_werte", {{0, 2, 0.1, 0.1, 0.05, 0.05, 0.1, 0.1}, {2, 4, -0.1, -0.1, 0, 0, -0.1, -0.1}}},
        {"schwache_knicke",
         {{0, 1, 10, 12, 1, 1, 10, 12}, {1, 2, 12, 13.8, 1, 1, 12, 13.8}, {2, 3, 13.8, 15.4, 1, 1, 13.8, 15.4}}},
        {"stufe_und_knick", {{0, 3, 0, 30, 0, 3, 0, 30}, {3, 6, 35, 40, 3, 4, 35, 40}, {6, 9, 40, 41, 4, 4, 40, 41}}},
        {"abnehmend", {{0, 2, 30, 20, 5, 4, 30, 20}, {2, 5, 20, 2, 4, 1, 20, 2}, {5, 9, -2, -30, -1, -4, -2, -30}}},
    };
    return f;
}

// Parameter sets beyond the kind, side, colour and second curve: scales, pens, depth ranges.
std::vector<std::pair<const char*, Parameter>> Varianten() {
    std::vector<std::pair<const char*, Parameter>> v;
    Parameter p;
    v.push_back({"grund", p});
    Parameter q = p;
    q.massstab = 0.5, q.fuellmuster = 5, q.randmuster = 7, q.xAchse = 3.0;
    v.push_back({"massstab_muster", q});
    q = p;
    q.zOben = 1.5, q.zUnten = 8.5;
    v.push_back({"beschnitten", q});
    q = p;
    q.zOben = 2.0, q.zUnten = 2.0;
    v.push_back({"nur_eine_tiefe", q});
    q = p;
    q.zOben = 200.0, q.zUnten = 300.0;
    v.push_back({"ausserhalb", q});
    q = p;
    q.tiefenmassstab = 0.0;
    v.push_back({"ohne_tiefenmassstab", q});
    q = p;
    q.pfeilbreite = 0.0;
    v.push_back({"ohne_pfeilbreite", q});
    q = p;
    q.tiefenmassstab = 0.1, q.texthoehe = 0.05, q.wertebereich = 100.0;
    v.push_back({"feiner_tiefenmassstab", q});
    q = p;
    q.texthoehe = 1.5, q.wertebereich = 3.0, q.abstandText = 0.2;
    v.push_back({"grosse_texte", q});
    q = p;
    q.wertebereich = 0.5;
    v.push_back({"kleiner_wertebereich", q});
    q = p;
    q.massstab = 0.0;
    v.push_back({"ohne_massstab", q});
    q = p;
    q.mitGrenzen = false;
    v.push_back({"ohne_grenzen", q});
    q = p;
    q.mitUntererGrenze = false;
    v.push_back({"ohne_untere_grenze", q});
    q = p;
    q.mitOrdinaten = false;
    v.push_back({"ohne_ordinaten", q});
    return v;
}

TEST(DiagrammFlaecheVergleich, StepsDrawWhatTheFormerBodyDrew) {
    int laeufe = 0, mitAusgabe = 0;
    for (const auto& [figur, saetze] : Figuren())
        for (const auto& [variante, basis] : Varianten())
            for (int art = 0; art <= 5; ++art)
                for (int seite = 0; seite <= 1; ++seite)
                    for (int farbe = 0; farbe <= 2; ++farbe)
                        for (int zweite = 0; zweite <= 1; ++zweite) {
                            Parameter p = basis;
                            p.art = art, p.seite = seite, p.farbmodus = farbe, p.zweiteKurve = zweite;
                            SCOPED_TRACE(std::string(figur) + "/" + variante + " art " + std::to_string(art) +
                                         " seite " + std::to_string(seite) + " farbe " + std::to_string(farbe) +
                                         " zweite " + std::to_string(zweite));
                            const std::string alt = Zeichne(&_Erdd_Zav_Diagramm_Flaeche_vorher, saetze, p);
                            const std::string neu = Zeichne(&_Erdd_Zav_Diagramm_Flaeche, saetze, p);
                            ASSERT_EQ(alt, neu);
                            ++laeufe;
                            if (alt.size() > 40) ++mitAusgabe;
                        }
    EXPECT_EQ(laeufe, 15 * 14 * 6 * 2 * 3 * 2);
    EXPECT_GT(mitAusgabe, laeufe / 2);
}

}  // namespace
