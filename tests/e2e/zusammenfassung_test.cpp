// The summary at the end of a list says "erfolgreich" only when every check of the run holds.
// The single footing POS1 of the examples passes every check; each case below makes one check
// fail (a soil too weak, a plate too thin, bars chosen too few, ...) and looks for the summary's
// verdict and the point that names the failed check.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/ibauteil.h"
#include "dialog/imsg.h"
#include "foundation/modell/eingabedatei.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/rechnung/berechnung.h"
#include "foundation/shell/verdrahtung.h"
#include "listensatz/zavrender.h"
#include "platform/cp850.h"
#include "platform/gsu.h"
#include "platform/scripted.h"
#include "steel/profilgen.h"
#include "stuetzenfuss/fussplatte.h"
#include "tests/e2e/beispiellauf.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

namespace fs = std::filesystem;

const char* const kErfolgreich = "Alle geführten Nachweise und Bemessungen konnten erfolgreich durchgeführt werden.";
const char* const kNichtErfolgreich = "erfolgreich durchgeführt werden!";

class Zusammenfassung : public talp::test::BeispielLauf {
protected:
    // The text of the list from its summary on; `vorher` gets the text before it.
    std::string zusammenfassung(std::string* vorher = nullptr) {
        const std::string text = liste();
        const std::size_t k = text.rfind(cp850::toUtf8("Zusammenfassung"));
        if (vorher) *vorher = text.substr(0, k);
        return k == std::string::npos ? std::string{} : text.substr(k);
    }
};

std::string utf8(const char* cp850Text) { return cp850::toUtf8(cp850Text); }

// POS1 with its sand reaching below twice the width under the base (6.0 m thick, to 6.80 m against
// 1.20 + 2*2.60 = 6.40 m), so that the tables of the admissible soil pressure hold: every check is met.
TEST_F(Zusammenfassung, TheExampleThatPassesEveryCheckSaysSo) {
    Talp().Boden.Profil.Schicht[1].d = 6.0;
    const std::string z = zusammenfassung();
    ASSERT_FALSE(z.empty());
    EXPECT_NE(z.find(utf8(kErfolgreich)), std::string::npos) << z;
}

struct Fall {
    const char* name;
    std::function<void(TALP_DATEN&)> aendern;
    const char* punkt;  // the text of the summary's point that names the failed check
    const char* ordner = "einzelfundament-stuetze";
    const char* pos = "POS1";
    // The verdict the failed check ends with in its own section (before the summary); none where
    // the case does not look for it.
    const char8_t* urteil = nullptr;  // UTF-8, as the list's text
};

class ZusammenfassungFehler : public Zusammenfassung, public ::testing::WithParamInterface<Fall> {
protected:
    std::pair<std::string, std::string> beispiel() const override { return {GetParam().ordner, GetParam().pos}; }
};

TEST_P(ZusammenfassungFehler, AFailedCheckReachesTheSummary) {
    GetParam().aendern(Talp());
    std::string vorher;
    const std::string z = zusammenfassung(&vorher);
    ASSERT_FALSE(z.empty());
    EXPECT_EQ(z.find(utf8(kErfolgreich)), std::string::npos) << z;
    EXPECT_NE(z.find(utf8(kNichtErfolgreich)), std::string::npos) << z;
    EXPECT_NE(z.find(utf8(GetParam().punkt)), std::string::npos) << z;
    // The summary's points are text lines of the report, not a preformatted block of its own.
    const std::string roh = talp::test::readFile(dir.file(name + ".ZAV"));
    const std::size_t k = roh.rfind("Zusammenfassung");
    ASSERT_NE(k, std::string::npos);
    const std::size_t ende = roh.find("Bemessung konnte", k);
    ASSERT_NE(ende, std::string::npos);
    EXPECT_EQ(roh.substr(k, ende - k).find("#SHOWTABLE"), std::string::npos) << roh.substr(k, ende - k);
    if (GetParam().urteil) {
        const std::string u(reinterpret_cast<const char*>(GetParam().urteil));
        EXPECT_NE(vorher.find(u), std::string::npos) << u << "\n" << vorher;
    }
}

void schwacherBoden(TALP_DATEN& t, double phi) {
    for (BODEN_SCHICHT& s : t.Boden.Profil.Schicht) {
        s.Phi = phi;
        s.c = 0.0;
    }
}

INSTANTIATE_TEST_SUITE_P(Nachweise, ZusammenfassungFehler,
                         ::testing::Values(
                             // phi = 12.5 degrees: N_b ~ 0.3 under the 2.6 m footing, the bearing resistance is a
                             // fraction of the 2000 kN the column brings.
                             Fall{"Grundbruch", [](TALP_DATEN& t) { schwacherBoden(t, 12.5); },
                                  "Der Grundbruchwiderstand ist überschritten."},
                             // A base friction angle of 1 degree: tan 1° * 1000 kN / 1.1 = 16 kN against the 27 kN of
                             // wind.
                             Fall{"Gleiten", [](TALP_DATEN& t) { t.Boden.Sohlreibungswinkel = 1.0; },
                                  "Der Gleitwiderstand ist überschritten."},
                             // 2 mm admissible settlement against some centimetres under the sand.
                             Fall{"Setzung", [](TALP_DATEN& t) { t.Boden.SetzungZul = 0.002; }, "Setzung"},
                             // An admissible soil pressure of 50 kN/m² from a soil report against 300 kN/m²,
                             // checked with the table method switched on (POS1 leaves it off).
                             Fall{"Sohldruck",
                                  [](TALP_DATEN& t) {
                                      t.Boden.Regelfall = 1;
                                      t.Boden.SohldruckAusGutachten = 1;
                                      t.Boden.SigmaZul = 50.0;
                                  },
                                  "Sohldruck"},
                             // DIN 1045 (7.88): the punching check asks for 3.1 cm² more longitudinal bars per
                             // direction and 13.9 cm² of stirrups, where the stored choice holds one bar each.
                             Fall{"GewaehlteDurchstanzbewehrung",
                                  [](TALP_DATEN& t) {
                                      t.Param.NormBeton = 0;
                                      InitSTB_GAMMA(0, 0, &t.Param.GammaBeton);
                                      InitSTB_MATERIAL(&t.Platte.Material, 0);
                                      t.Param.InteraktiveBewehrungswahl = 0;
                                      BEWEHRUNGSWAHL& w = t.Bewehrungswahl;
                                      for (BEWWAHLPOS* p : {&w.Rundschnitt[0], &w.Rundschnitt[1], &w.Durchstanz[0],
                                                            &w.Durchstanz[1], &w.Durchstanz[2], &w.DurchstanzZusatz}) {
                                          p->anzahl = 1;
                                          p->automatik = 0;
                                      }
                                  },
                                  "Die gewählte Bewehrung des Durchstanznachweises", "einzelfundament-stuetze", "POS1",
                                  u8"⇒ Die gewählte Bewehrung ("},
                             // The steel base plate of the column-base example 15 mm thick instead of 60 mm: the
                             // plate's bending stresses grow by (60/15)² = 16 beyond its utilisation of 0.47.
                             Fall{"Fussplatte", [](TALP_DATEN&) { StahlFussPlatte().tp = 15.0; },
                                  "Die zulässige Spannung in der Fußplatte ist überschritten.", "fussplatte", "POS4"},
                             // The pocket of the pocket-footing example sunk 0.30 m into the plate without walls above
                             // it: the column needs 1.5 times its larger side embedded.
                             Fall{"Koecher",
                                  [](TALP_DATEN& t) {
                                      t.Koecher.KoecherTiefe = 0.30;
                                      t.Koecher.KoecherHoehe = 0.0;
                                  },
                                  "Die Mindesteinbindetiefe der Stütze wird nicht eingehalten.", "koecherfundament",
                                  "POS3", u8"⇒ Mindesteinbindetiefe der Stütze nicht eingehalten."},
                             // A 25 cm plate cannot carry 2000 kN on a 40 cm column through punching.
                             // (v_Ed,crit beyond v_Rd,max = 1.5 v_Rd,ct: no punching reinforcement can help.)
                             Fall{"Durchstanzen", [](TALP_DATEN& t) { t.Platte.PlatteH = 0.25; }, "Durchstanz",
                                  "einzelfundament-stuetze", "POS1",
                                  u8"⇒ Nachweis gegen Durchstanzen nicht eingehalten, maximale "
                                  u8"Querkrafttragfähigkeit überschritten."},
                             // A 15 cm plate (punching not checked): g alone gives M = 225.5 kNm across the 2.6 m
                             // at the column, mu_Eds = 0.2255/(2.6*0.10^2*14.17) = 0.61 with d = 0.10 m, far
                             // beyond the 0.37 of a section at the yield strain, with 5 cm between the bar
                             // layers: no section design is found for any collective.
                             Fall{"Biegung",
                                  [](TALP_DATEN& t) {
                                      t.Platte.PlatteH = 0.15;
                                      t.Platte.Durchstanzen = 0;
                                  },
                                  "Biegebemessung in x-Richtung nicht möglich"},
                             // The same 15 cm plate with its shear section 0.35 m from the column face (y = 0.95
                             // m): LK 4 (1.35 g + 1.5 q) N = 1677 kN, sigma = 1677/6.76 = 248.1 kN/m², V_Ed =
                             // 248.1*2.6*0.95 = 612.8 kN.  The y bars cross the section, d = 0.15 - 0.06 = 0.09 m;
                             // the lever arm, at most d - c_v,l - 30 mm with a 3 cm cover of the compression face
                             // (no top bars), is z = 0.03 m, so V_Rd,max = b z alpha_c f_cd/(cot + tan theta)
                             // <= 2.6*0.03*0.75*14170/2 = 414 kN for any strut angle.
                             Fall{"Querkraft",
                                  [](TALP_DATEN& t) {
                                      t.Platte.PlatteH = 0.15;
                                      t.Platte.Durchstanzen = 0;
                                      t.Platte.Schubschnitte = {SCHUBSCHNITTLAGE{0.5, 0.95, 0.0, 1}};
                                  },
                                  "Querkrafttragfähigkeit im Schubnachweis überschritten", "einzelfundament-stuetze",
                                  "POS1", u8"⇒ Maximale Querkrafttragfähigkeit"},
                             // The column moved to x = 0.35 m, 0.95 m off the centre of the 2.6 m plate: under
                             // the permanent load (820 kN and the weight 177.7 kN at the centre) the resultant
                             // lies e = 820*0.95/997.7 = 0.78 m > b/6 = 0.43 m off the centre, outside the first
                             // kern: the joint gapes under permanent load.
                             Fall{"Kern", [](TALP_DATEN& t) { t.Stuetze.StuetzeX = 0.35; },
                                  "Es entsteht eine klaffende Fuge infolge ständiger Last."}),
                         [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

// A design that needs reinforcement the component does not hold is no design that holds: each case
// makes one design need more than the component has, and the summary names it in words of its own.
INSTANTIATE_TEST_SUITE_P(
    Bewehrung, ZusammenfassungFehler,
    ::testing::Values(
        // The reinforced strip POS5 as it stands.  The x-section at y = 164 cm, 0.56 m before the
        // edge of the 2.20 m strip (the plate's weight and cover carry themselves):
        //   LK 16 (1.35 g + 1.5 q + 0.5*1.5 s + 0.6*1.5 w): n = 418.5 + 180 + 18.75 + 16.2
        //   = 633.45 kN/m, v_Ed = 633.45/2.20*0.56 = 161.24 kN/m; LK 8 (without w) 157.12 and
        //   LK 12 (without s) 156.47 kN/m.
        // Without shear reinforcement (DIN 1045-1 (2008) 10.3.3) d = 0.45 - 0.06 = 0.39 m,
        // kappa = 1 + sqrt(200/390) = 1.716, rho_l = 9.05/(100*39) = 0.232 %: 0.10 kappa
        // (100 rho_l f_ck)^(1/3) d = 0.10*1.716*(5.80)^(1/3)*0.39 = 120.3 kN/m, at least
        // v_Rd,ct,min = (0.0525/1.5) sqrt(kappa^3 f_ck) d = 0.035*11.24*0.39 = 153.4 kN/m: these
        // three collectives need stirrups, the others (at most 152.4 kN/m) do not.  With the lever
        // arm z = 0.33 m of the table and cot theta = 3.0 (18.4 degrees):
        //   a_sw = v_Ed/(z f_yd cot theta) = 161.24/(0.33*434.8*3.0) = 3.7 cm2/m.
        // The footing holds no stirrups.
        Fall{"Schubbewehrung", [](TALP_DATEN&) {},
             "Schubbewehrung im x-Schnitt, bei y = 164.0 cm erforderlich (erf a_sw = 3.7 cm²/m, LK 8, 12, 16), aber "
             "nicht vorhanden.",
             "streifenfundament-bewehrt", "POS5",
             u8"⇒ Querkrafttragfähigkeit ohne Schubbewehrung nicht eingehalten (LK 8, 12, 16), eine Schubbewehrung ist "
             u8"nicht vorgesehen."},
        // The bars parallel to the wall of POS5 (0.2*8.79 = 1.76 cm²/m) fixed at 12 mm every 30 cm:
        // 1.131/0.30 = 3.77 cm²/m is enough steel, but DIN 1045-1 13.3.2 (2) allows the transverse
        // bars at most 250 mm apart.
        Fall{"Querbewehrungsabstand",
             [](TALP_DATEN& t) {
                 t.Bewehrungswahl.UntenX.abstand = 0.30;
                 t.Bewehrungswahl.UntenX.automatik = 0;
             },
             "Der gewählte Stababstand der Bewehrung parallel zur Wand (30.0 cm) ist größer als 25.0 cm.",
             "streifenfundament-bewehrt", "POS5", u8"⇒ Der gewählte Stababstand ist größer als s_max."},
        // Across the wall of POS5 (h = 0.45 m: s_max = 25 cm, DIN 1045-1 13.3.2 (1)) bars of 12 mm
        // fixed every 30 cm.
        Fall{"Hauptbewehrungsabstand",
             [](TALP_DATEN& t) {
                 t.Bewehrungswahl.UntenY.abstand = 0.30;
                 t.Bewehrungswahl.UntenY.automatik = 0;
             },
             "Der gewählte Stababstand der Bewehrung senkrecht zur Wand (30.0 cm) ist größer als 25.0 cm.",
             "streifenfundament-bewehrt", "POS5",
             u8"⇒ Der gewählte Stababstand senkrecht zur Wand ist größer als s_max."},
        // POS1 needs 21.7 cm² at the bottom in x (the list's design line); two bars of 12 mm fixed
        // in that position hold 2.26 cm².
        Fall{"Biegebewehrung",
             [](TALP_DATEN& t) {
                 t.Bewehrungswahl.UntenX.anzahl = 2;
                 t.Bewehrungswahl.UntenX.automatik = 0;
             },
             "Die gewählte Biegebewehrung unten in x-Richtung (in x-Richtung gleichmäßig zu verteilen) ist geringer "
             "als die erforderliche.",
             "einzelfundament-stuetze", "POS1",
             u8"⇒ gewählte Biegebewehrung unten in x-Richtung geringer als die erforderliche."},
        // POS1 after DIN 1045 (7.88) with B 25 and BSt 500 S.  Punching (22.5), LK 4 = g + q + s,
        // N = 1295 kN, h_m = 64.5 cm, column 40 x 40 cm: d_st = 1.13*40 = 45.2 cm, d_r = 45.2 +
        // 64.5 = 109.7 cm, u = pi*1.097 = 3.446 m; d_k = 45.2 + 2*64.5 = 174.2 cm, A_k = 2.383 m²;
        // sigma = 1295/6.76 = 191.57 kN/m², Q_r = 1295 - 191.57*2.383 = 838.4 kN, tau_r =
        // 838.4/(3.446*0.645) = 0.377 MN/m², tau_r,cal = 1.4*0.377 = 0.528 MN/m².  Within d_r lie
        // 8 bars of 12 mm each way (9.05 cm²): mu_G = 18.1/(2*109.7*64.5) = 0.128 %, kappa_1 =
        // 1.3*1.4*sqrt(0.128) = 0.651, kappa_1*tau_011 = 0.326 < 0.528 MN/m², so mu_G,erf =
        // (0.528/(1.3*1.4*0.50))² = 0.337 % and erf dA_s = 0.00337*109.7*64.5 - 9.05 = 14.8 cm²
        // more in each direction.  Two bars of 12 mm fixed in those positions hold 2.26 cm².
        Fall{"Durchstanzlaengsbewehrung88",
             [](TALP_DATEN& t) {
                 t.Param.NormBeton = 0;
                 InitSTB_MATERIAL(&t.Platte.Material, 0);
                 t.Param.InteraktiveBewehrungswahl = 0;
                 for (BEWWAHLPOS& p : t.Bewehrungswahl.Rundschnitt) {
                     p.anzahl = 2;
                     p.automatik = 0;
                 }
             },
             "Die gewählte Bewehrung des Durchstanznachweises (in x-Richtung) ist geringer als die erforderliche."},
        // The pocket of POS3 needs 9.6 cm² vertically on sides 1 and 2; one two-legged stirrup of
        // 12 mm fixed there holds 2*1.13 = 2.26 cm².
        Fall{"Koecherbewehrung",
             [](TALP_DATEN& t) {
                 t.Bewehrungswahl.Stuetze[0].anzahl = 1;
                 t.Bewehrungswahl.Stuetze[0].automatik = 0;
             },
             "Die gewählte Köcherbewehrung (vertikal für Seite 1 und 2 jeweils) ist geringer als die erforderliche.",
             "koecherfundament", "POS3",
             u8"⇒ Die gewählte Köcherbewehrung (vertikal für Seite 1 und 2 jeweils) ist geringer als die "
             u8"erforderliche."},
        // The precast column of POS3 needs 7.3 cm² per side on sides 1 and 2 in tension (LK 16 of
        // the pocket's table); given 25.1 cm² it holds them, given 5.0 cm² it does not.
        Fall{"Stuetzenbewehrung", [](TALP_DATEN& t) { t.Koecher.AsVorh1 = 5.0e-4; },
             "Die vorhandene Stützenlängsbewehrung (Seite 1 und 2: 5.0 cm²) ist geringer als die erforderliche",
             "koecherfundament", "POS3",
             u8"⇒ Die vorhandene Stützenlängsbewehrung (Seite 1 und 2: 5.0 cm²) ist geringer"}),
    [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

}  // namespace
