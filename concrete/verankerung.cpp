// Anchorage and lap lengths after DIN 1045 (7.88) and DIN 1045-1, each computed and its
// derivation written line by line into the list, with the edition hook.
#include "concrete/verankerung.h"
#include "platform/hookregistry.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/einheiten.h"
#include "base/ingo.h"
#include "material/vergleich.h"
#include "report/ioliwrt.h"
#include "report/zavpara.h"
#include "report/zavsymbol.h"

namespace {

using namespace zavsymbol;

// No module reset: the state is the edition hook, set at start-up.
struct VerankerungState {
    // Null means that no source is registered; VerankerungAusgabe2008 then answers 1.
    Ausgabe2008Fn ausgabe2008 = nullptr;
};
// The static is built on first use, so a setter called during start-up always finds it
// constructed, whichever file runs first.
VerankerungState& S() {
    static VerankerungState s;
    return s;
}

// One list line; the text's "%%" stands for a percent sign.  ok 0 adds the "!!" marker.
void Zeile(std::FILE* file, const std::string& text, int ok = 1) {
    // A null list drops only the output. Callers format their texts and compute before they get
    // here, so results are the same with and without a list.
    if (file) ZavTxtZeileMarkiert(file, text.c_str(), ok);
}

// The check suffix of a required length against the available length v: the sign and the verdict
// from the two lengths as the line prints them (cm, one decimal).
struct Pruefung {
    // Switch that turns bold on again for the suffix. The callers print the required length in
    // bold and end with "╬r", so without it only the number would stand out on a failed check.
    std::string fett;
    std::string suffix;
    int ok = 1;
};
// A v of zero or less means that no available length was given: the suffix stays empty and ok
// stays 1, so the line shows the required length without a verdict. With erf 0.402 and v 0.400 the
// suffix reads " > 40.0", bold, with ok 0.
Pruefung Pruefe(double erf, double v) {
    Pruefung p;
    if (v > 0.0) {
        const GezeigterVergleich g = ZavGezeigterVergleich(inCm(erf), "<=", inCm(v), 1);
        p.suffix = ZavFormat(" %c %.1f", g.zeichen, inCm(v));
        if (!g.gilt) {
            p.fett = "╬b";
            p.ok = 0;
        }
    }
    return p;
}

// The number returned here fills the "%d" of the end texts, so the list cites the code by its
// literature entry.
int LitDin1045() { return ZavLiteraturNr("DIN 1045: Beton und Stahlbeton, Bemessung und Ausführung, Juli 1988"); }

// The edition is asked for on every call and not cached, so a source set later takes effect from
// the next citation on.
int LitDin10451() {
    return ZavLiteraturNr(VerankerungAusgabe2008() ? "DIN 1045-1: Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil "
                                                     "1: Bemessung und Konstruktion, August 2008"
                                                   : "DIN 1045-1: Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil "
                                                     "1: Bemessung und Konstruktion, Juli 2001");
}

// Null, an empty text and a single character all count as no remark, which keeps empty brackets
// such as "( )" out of the list.
bool Lang(const char* t) { return t && std::string(t).size() > 1; }

// Large-diameter column of the lap tables: d_s >= 16 mm. Both codes draw the line there
// (DIN 1045 (7.88) Tabelle 21 and DIN 1045-1 Tabelle 27: "d_s < 16 mm" and "d_s >= 16 mm"),
// so a 16 mm bar takes the larger lap factor.
bool GrosserDurchmesser(double ds) { return RundeDezimal(ds - 0.016, 5) >= 0.0; }

}  // namespace

// Passing null removes the source and brings back the default edition; the tests reset the state
// this way.
void SetAusgabe2008Quelle(Ausgabe2008Fn fn) { S().ausgabe2008 = fn; }
TALP_HOOK(Concrete, "SetAusgabe2008Quelle", [] { return S().ausgabe2008 != nullptr; })
int VerankerungAusgabe2008() { return S().ausgabe2008 ? S().ausgabe2008() : 1; }

// The factor depends on bar type and size: 4 or 7 for ribbed bars, 2.5 or 5 otherwise, the larger
// one from 20 mm. A ribbed 16 mm bar gives 4 * 16 = 64 mm.
double ZavBiegerollendurchmesser(std::FILE* file, int flag, double ds) {
    // Rounding to 0.1 mm keeps floating-point noise from pushing a 20 mm bar into the smaller
    // class. 19.99 mm therefore counts as 20 mm, but the factor is still applied to the unrounded
    // diameter: 7 * 19.99 = 139.93 mm.
    const bool gross = RundeDezimal(ds - 0.02, 4) >= 0.0;
    const double f = flag ? (gross ? 7.0 : 4.0) : (gross ? 5.0 : 2.5);
    const double dbr = f * ds;
    Zeile(file, ZavFormat("Biegerollendurchmesser für d╬\\s╬r = %.0f mm %s: d╬\\br╬r = %.1f╬/.╬rd╬\\s╬r = %.0f mm",
                          ds * 1000.0, flag ? "" : "(und glatten Stahl)", f, dbr * 1000.0));
    return dbr;
}

// Base length l0 from yield strength and permissible bond stress, which ZavVerankerungslaenge1988
// then scales. With 500 and 1.8 N/mm² a 16 mm bar needs 0.016 * 500 / (7 * 1.8) = 0.635 m.
double ZavVerankerungGrundmass1988(std::FILE* file, const BETON_DIN1045* beton, const STAHL_DIN1045* stahl, double ds,
                                   int guterVerbund, int, int querdruck, const char* querdruckText, int gesichert,
                                   const char* gesichertText) {
    // A missing grade record ends the calculation before any line is written, so the list gives no
    // hint; the caller has to test for -1.0.
    if (!beton || !stahl) return -1.0;
    Zeile(file, ZavFormat("Streckgrenze von %s  %s╬\\s╬r = %.2f N/mm╬/2", Fremdtext(stahl->Name).c_str(), kBeta,
                          stahl->beta_S / 1000.0));
    Zeile(file, ZavFormat("Grundwert der Verbundspannung zul %s╬\\1╬r für %s:", kTau, Fremdtext(beton->Name).c_str()));
    const double tau1 = guterVerbund ? beton->tau_4 : beton->tau_5;
    Zeile(file, ZavFormat("╬/o╬r Verbundbereich %s (%s  Verbundbed.)", guterVerbund ? "I" : "II",
                          guterVerbund ? "gute" : "schlechte"));
    double tau1s = tau1;
    // The two increases are alternatives and do not multiply: with both flags set the transverse
    // pressure is the one cited and the factor stays 1.5, not 2.25.
    if (querdruck) {
        tau1s = 1.5 * tau1;
        std::string t = "╬/o╬r Erhöhung des Grundwertes um 50%%,da Querdruck allseits vorhanden ";
        if (Lang(querdruckText)) t += ZavFormat("(%s)", querdruckText);
        Zeile(file, t);
    } else if (gesichert) {
        tau1s = 1.5 * tau1;
        Zeile(file, "╬/o╬r Erhöhung des Grundwertes um 50%%,da eine allseitige,");
        Zeile(file, "  durch Bewehrung gesicherte Betondeckung > 10 d╬\\s╬r vorhanden ist ");
        if (Lang(gesichertText)) Zeile(file, ZavFormat("  (%s)", gesichertText));
    }
    // The exact comparison works because tau1s is either an untouched copy of tau1 or 1.5 times
    // it. It decides whether the printed line shows the factor 1.5.
    if (tau1s == tau1)
        Zeile(file, ZavFormat("zul %s╬\\1╬r = %.2f N/mm╬/2╬r", kTau, tau1s / 1000.0));
    else
        Zeile(file,
              ZavFormat("zul %s╬\\1╬r = %.2f%s = %.2f N/mm╬/2╬r", kTau, tau1 / 1000.0, "╬/.╬r1.5", tau1s / 1000.0));
    // The 7 combines the 4 and the 1.75 of the formula printed below. A bond stress that is not
    // positive gives -1.0 instead of a division by zero. Callers must test for it, because
    // ZavVerankerungslaenge1988 would turn a negative l0 into its minimum length.
    const double l0 = tau1s > 0.0 ? ds * stahl->beta_S / (7.0 * tau1s) : -1.0;
    Zeile(
        file,
        ZavFormat("Grundmaß der Verankerungslänge l╬\\0╬r = d╬\\s╬r/(4╬/.╬rzul %s╬\\1╬r) ╬/.╬r %s╬\\s╬r/1.75 = %.1f cm",
                  kTau, kBeta, inCm(l0)));
    return l0;
}

// Factor alpha_1 for the shape of the bar end and welded cross bars. Straight ends depend on the
// number of cross bars alone or with the diameter; bent ends earn the lower value only if cover,
// transverse pressure and stirrups are all adequate.
double ZavVerankerungBeiwert1988(std::FILE* file, int ende, int nQuerstaebe, int faktorEins, double c,
                                 int keinQuerdruck, int keineBuegel, double ds) {
    // A negative number of cross bars is treated as none.
    const int n = std::max(nQuerstaebe, 0);
    if (ende < 1 || ende > 3) {
        if (n == 0) {
            Zeile(file, ZavFormat("Gerade Stabenden: %s╬\\1╬r = %.1f", kAlpha, 1.0));
            return 1.0;
        }
        // The 0.5 for two cross bars is open only to bars up to 16 mm. Two cross bars on a 20 mm
        // bar still give 0.7, the same as one.
        if (n == 1 || ds > 0.016) {
            Zeile(file,
                  ZavFormat(
                      "Gerade Stabenden mit mindestens einem angeschweißten Stab innerhalb l╬\\1╬r: %s╬\\ü╬r = %.1f",
                      kAlpha, 0.7));
            return 0.7;
        }
        Zeile(
            file,
            ZavFormat("Gerade Stabenden mit mindestens zwei angeschweißten Stäben innerhalb l╬\\1t╬r: %s╬\\ü╬r = %.1f",
                      kAlpha, 0.5));
        return 0.5;
    }
    // Indexed with ende - 1, which the range check above keeps within 0 to 2. Each text serves as
    // a format string and must hold exactly one "%d".
    static const char* const texte[3] = {"Stabende als Haken, entspr. [%d], Tabelle 20 ausgebildet",
                                         "Stabende als Winkelhaken, entspr. [%d], Tabelle 20 ausgebildet",
                                         "Stabende als Schlaufe, entspr. [%d], Tabelle 20 ausgebildet"};
    const std::string endText = ZavFormat(texte[ende - 1], LitDin1045());
    auto wert = [&](const std::string& t, double a) {
        Zeile(file, ZavFormat("%s  %s╬\\1╬r = %.1f", t.c_str(), kAlpha, a));
    };
    // This switch overrides everything after it: the factor is 1.0 even with welded cross bars and
    // ample cover.
    if (faktorEins) {
        wert(endText, 1.0);
        return 1.0;
    }
    // Value used when one of the conditions below fails; a welded cross bar still brings it down
    // to 0.7.
    const double a = n > 0 ? 0.7 : 1.0;
    const char* grund = nullptr;
    // Only the first unmet condition is named in the list, in the order cover, pressure, stirrups.
    // For a 16 mm bar the cover limit is 48 mm, so c = 0.01 fails and c = 0.10 passes.
    if (c < 3.0 * ds)
        grund = "Betondeckung rechtwinklig zur Krümmungsebene beträgt weniger als 3 d╬\\s╬r";
    else if (keinQuerdruck)
        grund = "kein Querdruck rechtwinklig zur Krümmungsebene vorhanden";
    else if (keineBuegel)
        grund = "keine enge Verbügelung im Verankerungsbereich vorhanden";
    if (grund) {
        Zeile(file, endText);
        wert(grund, a);
        return a;
    }
    // All conditions are met, so the bend counts in full: 0.7, or 0.5 together with a welded cross
    // bar.
    const double b = n > 0 ? 0.5 : 0.7;
    wert(endText, b);
    return b;
}

// Scales l0 by the end factor and by the ratio of required to provided steel, then raises the
// result to the minimum for the end type. The local alphaA is that steel ratio, whereas the
// parameter alphaA of the DIN 1045-1 functions is the end factor.
double ZavVerankerungslaenge1988(std::FILE* file, int ende, double alpha1, double l0, double asErf, double asVorh,
                                 double ds, double dbr, double v) {
    double alphaA, l1;
    // Steel is required but none is provided. Both areas are compared with a small tolerance,
    // since computed areas seldom come out as exactly zero.
    const bool keineBewehrung = std::fabs(asVorh) <= 1e-8 && std::fabs(asErf) > 1e-8;
    // Without required steel the computed length is 0, and the minimum further down becomes the
    // result: 0.16 m for a straight 16 mm bar.
    if (std::fabs(asErf) <= 1e-8) {
        alphaA = 0.0;
        l1 = 0.0;
    } else if (keineBewehrung) {
        alphaA = 999.0;
        l1 = alphaA * alpha1 * l0;
    } else {
        // The ratio is not capped at 1, so a shortage of steel lengthens the anchorage. 1.0
        // required against 2.5 provided gives 0.4.
        alphaA = asErf / asVorh;
        l1 = alpha1 * alphaA * l0;
    }
    Zeile(file,
          ZavFormat("Ausnutzungsgrad der Bewehrung  %s╬\\A╬r = erf A╬\\s╬r / vorh A╬\\s╬r = %.2f", kAlpha, alphaA));
    // Straight ends need 10 d_s, bent ends d_br/2 + d_s; the line names the minimum it used.
    const double lmin = ende == 0 ? 10.0 * ds : dbr / 2.0 + ds;
    const char* minText = ende == 0 ? "10╬/.╬rd╬\\s╬r" : "d╬\\br╬r/2+d╬\\s╬r";
    l1 = std::max(l1, lmin);
    // The list gets a marked message in place of the meaningless length, and no comparison with v
    // is made; the large value is still returned.
    if (keineBewehrung) {
        Zeile(file, "Erforderliche Verankerungslänge l╬\\1╬r: keine Bewehrung vorhanden", 0);
        return l1;
    }
    const Pruefung p = Pruefe(l1, v);
    Zeile(file,
          ZavFormat("Erforderliche Verankerungslänge l╬\\1╬r = max { %s╬\\1╬r╬/.╬r%s╬\\A╬r╬/.╬rl╬\\0╬r, %s } = "
                    "╬b%.1f╬r%s%s╬r cm",
                    kAlpha, kAlpha, minText, inCm(l1), p.fett.c_str(), p.suffix.c_str()),
          p.ok);
    return l1;
}

// Lap length: the anchorage length l1 times a factor for the share of lapped bars, diameter and
// bond area, held to a minimum and extended for widely spaced bars.
double ZavUebergreifung1988(std::FILE* file, int schlaufe, int guterVerbund, double anteil, double ds, double dbr,
                            double l1, double, double an, double v) {
    const bool gross = GrosserDurchmesser(ds);
    std::string anteilText;
    double a;
    // Shares are fractions of 1. Rounding to three decimals makes both limits inclusive: 0.2 stays
    // in the first class and 0.201 falls into the second.
    if (RundeDezimal(anteil - 0.2, 3) <= 0.0) {
        // ZavFormat halves each "%%%%" to the "%%" that the list line expects. The plain literal
        // in the last branch is not formatted by itself and therefore carries only "%%".
        anteilText = ZavFormat("%s 20%%%%", kKleinerGleich);
        a = gross ? 1.4 : 1.2;
    } else if (RundeDezimal(anteil - 0.5, 3) <= 0.0) {
        anteilText = ZavFormat("> 20%%%% und %s 50%%%%", kKleinerGleich);
        a = gross ? 1.8 : 1.4;
    } else {
        anteilText = "> 50%%";
        a = gross ? 2.2 : 1.6;
    }
    // Bond area II: three quarters, held at the two decimals that are printed.
    if (!guterVerbund) a = RundeDezimal(0.75 * a, 2);
    Zeile(file,
          ZavFormat("Beiwert für Anteil der ohne Längsversatz gestoßenen Tragstäbe von %s\n   und Verbundbereich %s: "
                    "%s╬\\ü╬r = %.2f",
                    anteilText.c_str(), guterVerbund ? "I" : "II", kAlpha, a));
    // Loops are measured by the mandrel diameter, other ends by the bar. With d_br = 50 mm a loop
    // needs 750 mm, while a straight 12 mm bar, at 15 * 12 = 180 mm, falls back on the 20 cm.
    const double lmin = schlaufe ? std::max(0.20, 15.0 * dbr) : std::max(0.20, 15.0 * ds);
    Zeile(file, ZavFormat("Mindestwert der Übergreifungslänge  l╬\\ü,min╬r = max { 20 cm, %s } = %.1f cm",
                          schlaufe ? "15╬/.╬rd╬\\br╬r" : "15╬/.╬rd╬\\s╬r", inCm(lmin)));
    double lu = std::max(lmin, a * l1);
    std::string zusatz;
    // The excess of a_n over 4 d_s is added after the maximum was taken, so it lengthens a minimum
    // lap as well. For a 10 mm bar with a_n = 60 mm it is 20 mm. Rounding to 0.01 mm stops
    // numerical noise from adding the term to the printed formula.
    if (RundeDezimal(an - 4.0 * ds, 5) > 0.0) {
        lu += an - 4.0 * ds;
        zusatz = " + (a╬\\n╬r - 4╬/.╬rd╬\\s╬r)";
    }
    const Pruefung p = Pruefe(lu, v);
    Zeile(file,
          ZavFormat(
              "Erforderliche Übergreifungslänge l╬\\ü╬r = max { %s╬\\ü╬r╬/.╬rl╬\\1╬r, l╬\\ü,min╬r }%s = ╬b%.1f╬r%s%s╬r "
              "cm",
              kAlpha, zusatz.c_str(), inCm(lu), p.fett.c_str(), p.suffix.c_str()),
          p.ok);
    return lu;
}

// Builds the design bond stress as a product of factors and derives the base length l_b from it.
// Each factor that applies also adds its symbol to the formula text, so value and text have to be
// changed together.
double ZavVerankerungGrundmass(std::FILE* file, const BETONKLASSE* beton, const STAHLKLASSE* stahl, double gamma_c,
                               double gamma_s, double ds, int guterVerbund, const char* verbundText, double p,
                               const char* querdruckText, int gesichert, const char* gesichertText) {
    // Missing records return -1.0 without a list line, unlike the invalid partial factors below,
    // which are reported.
    if (!beton || !stahl) return -1.0;
    // Written as a negated comparison so that NaN is rejected along with zero and negative values,
    // before either factor is used as a divisor.
    if (!(gamma_c > 0.0) || !(gamma_s > 0.0)) {
        Zeile(
            file,
            ZavFormat(
                "Ungültige Teilsicherheitsbeiwerte %s╬\\c╬r = %.2f, %s╬\\s╬r = %.2f: keine Verankerungslänge ermittelt",
                kGamma, gamma_c, kGamma, gamma_s),
            0);
        return -1.0;
    }
    const double fyd = stahl->fyk / gamma_s;
    Zeile(file, ZavFormat("Bemessungswert der Stahlspannung (%s, %s╬\\s╬r = %.2f)  f╬\\yd╬r = %.2f N/mm╬/2",
                          Fremdtext(stahl->Name).c_str(), kGamma, gamma_s, fyd / 1000.0));
    Zeile(file, "Bemessungswert der Verbundspannung f╬\\bd╬r:");
    std::string formel = ZavFormat("f╬\\bd╬r = 2.25╬/.╬rf╬\\ctk;0.05╬r/%s╬\\c╬r", kGamma);
    const double fctk = Fctk005Beton(beton->fck, beton->Dichte);
    Zeile(file, ZavFormat("╬/o╬r Betonkennwerte (%s)   f╬\\ctk;0.05╬r = %.2f N/mm╬/2╬r, %s╬\\c╬r = %.2f",
                          Fremdtext(beton->Name).c_str(), fctk / 1000.0, kGamma, gamma_c));
    std::string t = ZavFormat("╬/o╬r %s Verbundbedingungen ", guterVerbund ? "gute" : "schlechte");
    if (Lang(verbundText)) t += ZavFormat("  (%s)", verbundText);
    Zeile(file, t);
    double eta1 = 1.0;
    // Poor bond lowers the stress to 0.7 of its value, so the base length grows by 1 / 0.7.
    if (!guterVerbund) {
        eta1 = 0.7;
        formel += "╬/.╬r0.7";
    }
    double etaL = 1.0;
    // The printed line repeats the formula behind the factor; for 1600 kg/m³ it reads 0.4 + 0.6 *
    // 1600 / 2200 = 0.84.
    if (beton->Leichtbeton) {
        etaL = Eta1Leichtbeton(beton->Dichte);
        Zeile(file, ZavFormat("╬/o╬r Leichtbeton mit %s = %.f kg/m╬/3╬r und %s╬\\1╬r = 0.4+0.6╬/.╬r%s/2200 = %.2f",
                              kRho, beton->Dichte, kEta, kRho, etaL));
        formel += ZavFormat("╬/.╬r%s╬\\1╬r", kEta);
    }
    double eta2 = 1.0;
    // The reduction starts without a jump, since the expression is exactly 1.0 at 32 mm. A 40 mm
    // bar gets (132 - 40) / 100 = 0.92.
    if (ds > 0.032) {
        eta2 = (132.0 - 1000.0 * ds) / 100.0;
        Zeile(file, ZavFormat("╬/o╬r Stabdurchmesser d╬\\s╬r = %.0f > 32 mm", ds * 1000.0));
        formel += "╬/.╬r(132-d╬\\s╬r)/100";
    }
    // The limit 8.33 is where 1 / (1 - 0.04 p) reaches 1.5. Testing p first also keeps the
    // expression away from its pole at p = 25. A pressure of 5 N/mm² gives 1 / 0.8 = 1.25.
    const double fp = p > 8.33 ? 1.5 : 1.0 / (1.0 - 0.04 * p);
    const double fc = gesichert ? 1.5 : 1.0;
    // The larger of the two increases applies, never their product. At a tie of 1.5 the list names
    // the secured cover, because the pressure is cited only when it is strictly greater.
    double g = std::max(fp, fc);
    if (g > 1.0) {
        if (fp > fc) {
            std::string q =
                ZavFormat("╬/o╬r Querdruck p = %.2f N/mm╬/2╬r, f╬\\p╬r = min { 1/(1-0.04╬/.╬rp), 1.5 } = %.2f", p, fp);
            if (Lang(querdruckText)) q += ZavFormat("  (%s)", querdruckText);
            Zeile(file, q);
            formel += "╬/.╬rf╬\\p╬r";
        } else {
            Zeile(file, "╬/o╬r Erhöhung der Verbundspannung um 50%%, da eine allseitige,");
            Zeile(file, "  durch Bewehrung gesicherte Betondeckung > 10 d╬\\s╬r vorhanden ist ");
            if (Lang(gesichertText)) Zeile(file, ZavFormat("  (%s)", gesichertText));
            formel += "╬/.╬r1.5";
        }
    } else {
        g = 1.0;
    }
    const double fbd = g * 2.25 * fctk / gamma_c * eta1 * etaL * eta2;
    Zeile(file, ZavFormat("%s = %.2f N/mm╬/2╬r", formel.c_str(), fbd / 1000.0));
    // Both stresses are in kN/m², so their ratio has no unit and l_b comes out in metres like ds.
    // A bond stress that is not positive yields -1.0.
    const double lb = fbd > 0.0 ? ds / 4.0 * fyd / fbd : -1.0;
    Zeile(file, ZavFormat("Grundmaß der Verankerungslänge l╬\\b╬r = (d╬\\s╬r/4)╬/.╬r(f╬\\yd╬r/f╬\\bd╬r) = %.1f cm",
                          inCm(lb)));
    return lb;
}

// DIN 1045-1 counterpart of ZavVerankerungBeiwert1988. It differs in that a loop alone already
// reaches 0.5 and that a bent end can be rejected altogether.
double ZavVerankerungBeiwert(std::FILE* file, int ende, int nQuerstaebe, int hakenWirksam, double c, int keinQuerdruck,
                             int keineBuegel, double ds) {
    const int n = std::max(nQuerstaebe, 0);
    if (ende < 1 || ende > 3) {
        if (n == 0) {
            Zeile(file, ZavFormat("Gerade Stabenden: %s╬\\a╬r = %.1f", kAlpha, 1.0));
            return 1.0;
        }
        if (n == 1 || ds > 0.016) {
            Zeile(
                file,
                ZavFormat(
                    "Gerade Stabenden mit mindestens einem angeschweißten Stab innerhalb l╬\\b,net╬r: %s╬\\a╬r = %.1f",
                    kAlpha, 0.7));
            return 0.7;
        }
        Zeile(file,
              ZavFormat(
                  "Gerade Stabenden mit mindestens zwei angeschweißten Stäben innerhalb l╬\\b,net╬r: %s╬\\a╬r = %.1f",
                  kAlpha, 0.5));
        return 0.5;
    }
    // A bent end that is not effective has no factor: -1.0 comes back and nothing is written.
    // Callers must catch it, since as alphaA in ZavVerankerungslaenge it would leave just a
    // minimum length.
    if (!hakenWirksam) return -1.0;
    // The loop text asserts d_br > 15 d_s, but no mandrel diameter is passed in, so the caller has
    // to ensure that before choosing end type 3.
    static const char* const texte[3] = {
        "Stabende als Haken, entspr. [%d], Tabelle 26 ausgebildet",
        "Stabende als Winkelhaken, entspr. [%d], Tabelle 26 ausgebildet",
        "Stabende als Schlaufe, entspr. [%d], Tabelle 26 ausgebildet (mit d╬\\br╬r > 15 d╬\\s╬r)"};
    const std::string endText = ZavFormat(texte[ende - 1], LitDin10451());
    const char* grund = nullptr;
    if (c < 3.0 * ds)
        grund = "Betondeckung rechtwinklig zur Krümmungsebene beträgt weniger als 3 d╬\\s╬r";
    else if (keinQuerdruck)
        grund = "kein Querdruck rechtwinklig zur Krümmungsebene vorhanden";
    else if (keineBuegel)
        grund = "keine enge Verbügelung im Verankerungsbereich vorhanden";
    // With an unmet condition the bend itself earns nothing: 1.0, or 0.7 if a welded cross bar
    // helps.
    if (grund) {
        Zeile(file, endText);
        if (n == 0) {
            Zeile(file, ZavFormat("%s %s╬\\a╬r = %.1f", grund, kAlpha, 1.0));
            return 1.0;
        }
        Zeile(file, ZavFormat("%s  %s╬\\a╬r = %.1f", grund, kAlpha, 0.7));
        return 0.7;
    }
    const double a = n > 0 ? 0.5 : (ende == 3 ? 0.5 : 0.7);
    Zeile(file, ZavFormat("%s  %s╬\\a╬r = %.1f", endText.c_str(), kAlpha, a));
    return a;
}

// Net anchorage length l_b,net from l_b, the end factor alphaA and the steel ratio, never below
// the minimum for tension or compression.
double ZavVerankerungslaenge(std::FILE* file, int zug, double alphaA, double lb, double asErf, double asVorh, double ds,
                             double v) {
    // No required steel means a length of 0 here, whereas ZavVerankerungslaenge1988 returns its
    // minimum in that case.
    if (std::fabs(asErf) <= 1e-8) {
        Zeile(file, "Keine Verankerung erforderlich");
        return 0.0;
    }
    double lmin;
    if (zug) {
        lmin = std::max(0.3 * alphaA * lb, 10.0 * ds);
        Zeile(file, ZavFormat("Mindestwert der Verankerungslänge l╬\\b,min╬r = max { 0.3╬/.╬r%s╬\\a╬r╬/.╬rl╬\\b╬r, "
                              "10╬/.╬rd╬\\s╬r } = %.1f cm",
                              kAlpha, inCm(lmin)));
    } else {
        // In compression the end factor is left out of the minimum. With l_b = 0.5 m and a 20 mm
        // bar, 0.6 * 0.5 = 0.30 m governs over 0.20 m.
        lmin = std::max(0.6 * lb, 10.0 * ds);
        Zeile(file,
              ZavFormat(
                  "Mindestwert der Verankerungslänge l╬\\b,min╬r = max { 0.6╬/.╬rl╬\\b╬r, 10╬/.╬rd╬\\s╬r } = %.1f cm",
                  inCm(lmin)));
    }
    // Checked before the division. The 999 m is a marker, not a length; passed on as lbNet it
    // would produce an equally absurd lap.
    if (std::fabs(asVorh) <= 1e-8) {
        Zeile(file, "Erforderliche Verankerungslänge l╬\\b,net╬r: keine Bewehrung vorhanden", 0);
        return 999.0;
    }
    const double l = std::max(lmin, alphaA * lb * asErf / asVorh);
    const Pruefung p = Pruefe(l, v);
    Zeile(file,
          ZavFormat(
              "Erforderliche Verankerungslänge l╬\\b,net╬r = max { %s╬\\a╬r╬/.╬rl╬\\b╬r╬/.╬rA╬\\s,erf╬r/A╬\\s,vorh╬r, "
              "l╬\\b,min╬r } = "
              "╬b%.1f╬r%s%s╬r cm",
              kAlpha, inCm(l), p.fett.c_str(), p.suffix.c_str()),
          p.ok);
    return l;
}

// Lap length from the net anchorage length lbNet, while the minimum uses the base length lb, so a
// surplus of steel does not lower the minimum.
double ZavUebergreifung(std::FILE* file, int, int zugStoss, double alphaA, double mehrAls30, double ds, double lbNet,
                        double lb, double an, double v) {
    std::string text = "Beiwert für die Übergreifungslängen für";
    double a1;
    const bool gross = GrosserDurchmesser(ds);
    // Compression laps take 1.0 whatever the diameter or the share of lapped bars.
    if (!zugStoss) {
        text += " Druckstoß";
        a1 = 1.0;
    } else if (mehrAls30 != 0.0) {
        text += " Zugstoß mit > 30%%";
        a1 = gross ? 2.0 : 1.4;
    } else {
        text += ZavFormat(" Zugstoß mit %s 30%%%%", kKleinerGleich);
        a1 = gross ? 1.4 : 1.2;
    }
    Zeile(file, ZavFormat("%s: %s╬\\1╬r = %.1f", text.c_str(), kAlpha, a1));
    // For a 20 mm bar 15 d_s gives 300 mm; for a 12 mm bar it gives only 180 mm, so the 200 mm
    // take over unless the first term is larger.
    const double lmin = std::max({0.3 * alphaA * a1 * lb, 15.0 * ds, 0.2});
    Zeile(file,
          ZavFormat("Mindestwert der Übergreifungslänge l╬\\s,min╬r = max { 0.3╬/.╬r%s╬\\a╬r╬/.╬r%s╬\\1╬r╬/.╬rl╬\\b╬r, "
                    "15╬/.╬rd╬\\s╬r, 200 mm } = %.1f cm",
                    kAlpha, kAlpha, inCm(lmin)));
    double ls = std::max(lmin, a1 * lbNet);
    std::string t =
        ZavFormat("Erforderliche Übergreifungslänge l╬\\s╬r = max { l╬\\b,net╬r╬/.╬r%s╬\\1╬r, l╬\\s,min╬r }", kAlpha);
    // As in the old code, the excess comes on top of the maximum: a_n = 0.12 m with 20 mm bars
    // adds 0.12 - 0.08 = 0.04 m. The check against v below includes it.
    if (RundeDezimal(an - 4.0 * ds, 5) > 0.0) {
        ls += an - 4.0 * ds;
        t += " + (a╬\\n╬r - 4╬/.╬rd╬\\s╬r)";
    }
    const Pruefung p = Pruefe(ls, v);
    Zeile(file, ZavFormat("%s = ╬b%.1f╬r%s%s╬r cm", t.c_str(), inCm(ls), p.fett.c_str(), p.suffix.c_str()), p.ok);
    return ls;
}
