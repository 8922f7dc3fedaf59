// The list table of a reinforced-concrete material set: concrete and steel side by side, with the
// legends and notes.
#include "material/zavstahlbeton.h"

#include <cmath>
#include <cstring>
#include <string>

#include "base/itext.h"
#include "material/normwerte.h"
#include "material/stahlbeton.h"
#include "platform/brovgrft.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"
#include "report/zavpara.h"
#include "report/zavsymbol.h"
#include "werkstoffe/betonklasse.h"

namespace {

using zavsymbol::kAlpha;
using zavsymbol::kBeta;
using zavsymbol::kEpsilon;
using zavsymbol::kGamma;
using zavsymbol::kGroesserGleich;
using zavsymbol::kPromille;
using zavsymbol::kRho;
using zavsymbol::kSigma;

// Storage behind the pointer TextExponent returns. Its texts are six characters wide, which leaves
// room for the terminating zero.
struct Modul {
    char exponent[8] = {};
};
Modul& modul() {
    static Modul m;
    return m;
}

// Writes the concrete table for the newer codes and, on request, its legend. The last block is
// left open on purpose: without a legend that is the table, with one the table is closed here and
// the legend stays open. The caller writes the final "#END_OF_TEXT" in both cases.
void betonNeu(std::FILE* f, const StahlBeton& s, const StahlBetonBeton& b, int nichtlinear, int legende) {
    // Switches the density column. Column title, unit, value and the legend's last line all test
    // this flag; they must agree or the columns shift against their titles.
    const bool mitDichte = b.Leichtbeton || b.Guete == 30;
    std::string name = b.Name;
    // The table starts at grade 5, so grade 5 reads entry 0 and grade 15 entry 10. Lightweight
    // concrete of another grade keeps its own name.
    if (b.Leichtbeton && b.Guete >= 5 && b.Guete <= 15) name = BetonklassenTabelle[b.Guete - 5].nameLeicht;
    ZavSchreiben(f, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n8.5\n");
    if (nichtlinear) {
        ZavSchreibenF(f, " Beton     f╬\\ck╬r   f╬\\cm╬r  %s╬\\c1╬r   %s╬\\c1u╬r   n╬\\c╬r ", kEpsilon, kEpsilon);
    } else {
        const std::string erste = s.OENORM ? ZAV_TAU "╬\\d╬r" : std::string(kAlpha) + " ";
        ZavSchreibenF(f, " Beton     f╬\\ck╬r   %s   %s╬\\c2╬r   %s╬\\c2u╬r   n╬\\c╬r ", erste.c_str(), kEpsilon,
                      kEpsilon);
    }
    if (mitDichte) ZavSchreibenF(f, "  %s╬\\c╬r ", kRho);
    ZavSchreiben(f, "    E╬\\cm╬r   f╬\\ctm╬r \n");
    if (nichtlinear)
        ZavSchreibenF(f, "          MN/m╬/2╬r MN/m╬/2╬r  %s     %s     -   ", kPromille, kPromille);
    else
        ZavSchreibenF(f, "          MN/m╬/2╬r %s  %s     %s     -   ", s.OENORM ? "MN/m╬/2╬r" : " -   ", kPromille,
                      kPromille);
    if (mitDichte) ZavSchreiben(f, "kg/m╬/3╬r");
    ZavSchreiben(f, "  MN/m╬/2╬r  MN/m╬/2╬r\n");
    if (nichtlinear) {
        // The values are printed as they are, since this record already holds stresses in MN/m²
        // and strains in per mille. The exponent comes as a text six characters wide, like the
        // number columns before it.
        ZavSchreibenF(f, "%-8s%6.1lf%6.1lf%6.2lf%6.2lf%s", Fremdtext(name).c_str(), b.fck, b.fcm, b.eps_c, b.eps_cu,
                      TextExponent(b.n));
    } else {
        // The second value column must follow the title chosen above: the shear stress for OENORM,
        // otherwise alpha. Both are printed with three decimals.
        const double zweiter = s.OENORM ? TauRdBetonklasse(b.Guete, b.fck) : b.alpha;
        ZavSchreibenF(f, "%-8s%6.1lf%6.3lf%6.2lf%6.2lf%s", Fremdtext(name).c_str(), b.fck, zweiter, b.eps_c, b.eps_cu,
                      TextExponent(b.n));
    }
    if (mitDichte) ZavSchreibenF(f, "%5.0lf", b.Dichte);
    ZavSchreibenF(f, "%9.1lf%6.3lf\n", b.Ec, b.fctm);
    if (!legende) return;
    ZavSchreiben(f, "#END_OF_TEXT\n");
    ZAV_setYPositionCM(f, 1, -0.5);
    // The count matches the legend lines below: four in general, five for OENORM because of the
    // extra line on the shear stress.
    ZavSchreibenF(f, "#SHOWTABLE\n0 0 %d\n", s.OENORM ? 5 : 4);
    if (nichtlinear) {
        ZavSchreiben(f,
                     " Charakteristische Druckfestigkeit f╬\\ck╬r, Mittelwert der Zylinderdruckfestigkeit f╬\\cm╬r\n");
    } else {
        // For OENORM the printed formula is fck / gamma_c; the other codes put alpha_c in front.
        const std::string a = s.OENORM ? "" : std::string(kAlpha) + "╬\\c╬r ";
        ZavSchreibenF(f, " Bemessungswert der Zylinderdruckfestigkeit f╬\\cd╬r = %sf╬\\ck╬r / %s╬\\c╬r\n", a.c_str(),
                      kGamma);
    }
    if (s.OENORM) ZavSchreiben(f, "  Rechenwert der Schubspannungen " ZAV_TAU "╬\\d╬r\n");
    ZavSchreibenF(f, " Dehnung beim Erreichen der Festigkeitsgrenze %s╬\\c2╬r,  Bruchdehnung %s╬\\c2u╬r\n", kEpsilon,
                  kEpsilon);
    // The eleven symbols are filled in by position, so a change to the text needs the same change
    // in the argument list. Compressive strains are negative here, which is why the range runs
    // downwards from 0 to the strain at the strength limit.
    ZavSchreibenF(
        f,
        " Betonspannungen %s╬\\c╬r = f╬\\cd╬r (1-(1-%s╬\\c╬r/%s╬\\c2╬r)╬/n╬r) für 0%s%s╬\\c╬r>%s╬\\c2╬r  und  "
        "%s╬\\c╬r = f╬\\cd╬r für %s╬\\c2╬r%s%s╬\\c╬r>%s╬\\c2u╬r\n",
        kSigma, kEpsilon, kEpsilon, kGroesserGleich, kEpsilon, kEpsilon, kSigma, kEpsilon, kGroesserGleich, kEpsilon,
        kEpsilon);
    ZavSchreiben(f, " Elastizitätsmodul E╬\\cm╬r, Mittelwert der zentrischen Zugfestigkeit f╬\\ctm╬r");
    if (mitDichte) ZavSchreibenF(f, ", Rohdichte %s╬\\c╬r", kRho);
    ZavSchreiben(f, "\n0 0 -1 -1\n");
}

// Concrete table for the old code, with fck and fcd under its own symbols and the exponent always
// as a number. As in betonNeu, the last block stays open for the caller to close.
void betonAlt(std::FILE* f, const StahlBetonBeton& b, int legende) {
    ZavSchreiben(f, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n5.5\n");
    ZavSchreibenF(f, " Beton   %s╬\\WN╬r    %s╬\\R╬r    %s╬\\b1╬r     n       E╬\\b╬r\n", kBeta, kBeta, kEpsilon);
    ZavSchreibenF(f, "        MN/m╬/2╬r  MN/m╬/2╬r   %s      -      MN/m╬/2╬r\n", kPromille);
    ZavSchreibenF(f, " %s %6.1lf %6.1lf%6.2lf%8.2lf%9.1lf\n", Fremdtext(b.Name).c_str(), b.fck, b.fcd, b.eps_c, b.n,
                  b.Ec);
    if (!legende) return;
    ZavSchreiben(f, "#END_OF_TEXT\n");
    ZAV_setYPositionCM(f, 1, -0.5);
    ZavSchreiben(f, "#SHOWTABLE\n0 0 3\n");
    ZavSchreibenF(f, "  Würfeldruckfestigkeit %s╬\\WN╬r,  Rechenwert der Betondruckfestigkeit %s╬\\R╬r\n", kBeta,
                  kBeta);
    ZavSchreibenF(f, "  Dehnung beim Erreichen der Festigkeitsgrenze %s╬\\b1╬r,  Elastizitätsmodul E╬\\b╬r\n",
                  kEpsilon);
    ZavSchreibenF(
        f,
        "  Betonspannungen %s╬\\b╬r = %s╬\\R╬r (1-(1-%s╬\\b╬r/%s╬\\b1╬r)╬/n╬r) für 0%s%s╬\\b╬r>%s╬\\b1╬r  und  "
        "%s╬\\b╬r = %s╬\\R╬r für %s╬\\b1╬r%s%s╬\\b╬r>%s╬\\b1u╬r\n",
        kSigma, kBeta, kEpsilon, kEpsilon, kGroesserGleich, kEpsilon, kEpsilon, kSigma, kBeta, kEpsilon,
        kGroesserGleich, kEpsilon, kEpsilon);
    ZavSchreiben(f, "0 0 -1 -1\n");
}

// The name column is 13 characters wide on the page: a name with list escapes (the small
// "(unten)" of a free grade) is padded by its printed width, so its values stay in their columns.
void stahlZeileNeu(std::FILE* f, const std::string& name, double fyk, double ftk, double eps, double Es) {
    std::string spalte = name;
    const int breite = MT_String_Length(spalte.c_str());
    // The difference is only formed when it is positive, so the conversion to size_t cannot wrap.
    // "BSt 500 S(A)" has 12 characters and gets one blank; a name of 13 or more is neither padded
    // nor cut.
    if (breite < 13) spalte.append(static_cast<std::size_t>(13 - breite), ' ');
    ZavSchreibenF(f, "%s%6.1lf %6.1lf%6.2lf%9.1lf\n", spalte.c_str(), fyk, ftk, eps, Es);
}

// Writes a note as a complete block of one line. The text has to bring its own line end, because
// the closing numbers follow directly.
void hinweis(std::FILE* f, const char* text) {
    ZAV_setYPositionCM(f, 1, -0.6);
    ZavSchreiben(f, "#SHOWTABLE\n0 0 1\n");
    ZavSchreiben(f, text);
    ZavSchreiben(f, "0 0 -1 -1\n");
    ZavSchreiben(f, "#END_OF_TEXT\n");
}

}  // namespace

// Returns a pointer into a buffer that the next call overwrites, so the result has to be used or
// copied first. All three forms keep the table column: dashes for a negative exponent, " Block"
// from 100 upwards, otherwise the number with two decimals.
const char* TextExponent(double n) {
    char* t = modul().exponent;
    const std::size_t groesse = sizeof modul().exponent;
    if (n < 0.0) {
        std::snprintf(t, groesse, "%s", "  --- ");
    } else if (n >= 100.0) {
        std::snprintf(t, groesse, "%s", " Block");
    } else {
        const std::string z = formatNumber(n, 0, 6, 2, 2);
        std::snprintf(t, groesse, "%s", z.c_str());
    }
    return t;
}

// Places the concrete table on the left and the steel table beside it. The position is stored
// before the concrete is written and restored for the steel, then the margins are set back and the
// notes follow. Without concrete the steel keeps the caller's margins; without steel the function
// ends after the concrete.
void Zav_StahlBeton(std::FILE* f, const StahlBeton* set, int extra, int zweiStaehle, int nichtlinear, int legende,
                    double rand, int zeichen) {
    if (!f || !set) return;
    const StahlBeton& s = *set;
    ZAV_setMarginsChar(f, 1, rand, zeichen, 0, zeichen);
    ZAV_resetMaxMargin(f);
    ZAV_reserveSpaceCM(f, 3.5);

    // A negative grade means that there is no concrete, even if the entry exists. The empty test
    // has to come first.
    const bool mitBeton = !s.Beton.empty() && s.Beton[0].Guete >= 0;
    if (mitBeton) {
        ZAV_storeYPosition(f, 8);
        if (s.Norm != 0)
            betonNeu(f, s, s.Beton[0], nichtlinear, legende);
        else
            betonAlt(f, s.Beton[0], legende);
        // Closes whichever block the concrete function left open, the table or its legend.
        ZavSchreiben(f, "#END_OF_TEXT\n");
    }
    // Leaving here needs no reset of the margins, since they are only moved for a steel table
    // beside concrete.
    if (s.Stahl.empty() || s.Stahl[0].Guete < 0) return;
    if (mitBeton) {
        ZAV_restoreYPosition(f, 8);
        ZAV_setMarginsChar(f, 0x80001, 1.5, 7, 0, 7);
    }
    const StahlBetonStahl& s1 = s.Stahl[0];
    const StahlBetonStahl* s2 = s.Stahl.size() >= 2 ? &s.Stahl[1] : nullptr;
    // The extra grade gets a row only if it is between 0 and 8 and not already one of the set's
    // steels. With steels 3 and 4, an extra of 4 adds nothing and 6 is accepted; -1 asks for none.
    const bool extraGueltig = extra >= 0 && extra <= 8 && extra != s1.Guete && (!s2 || extra != s2->Guete);
    ZavSchreiben(f, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n12.5\n");
    if (s.Norm != 0) {
        ZavSchreibenF(f, " Bewehrung     f╬\\yk╬r    f╬\\tk╬r   %s╬\\su╬r     E╬\\s╬r\n", kEpsilon);
        ZavSchreibenF(f, "              MN/m╬/2╬r  MN/m╬/2╬r   %s     MN/m╬/2╬r\n", kPromille);
        // Grade 9 is marked as the lower steel. The suffix is added after Fremdtext has handled
        // the name, so its own list escapes do not pass through it.
        stahlZeileNeu(f, s1.Guete == 9 ? Fremdtext(s1.Name).str() + " ╬T(unten)╬r" : Fremdtext(s1.Name).str(), s1.fyk,
                      s1.ftk, s1.eps_su, s1.Es);
        // Two steels of equal grade share one row, except for grade 9, where the same index can
        // stand for different values.
        if (zweiStaehle && s2 && (s2->Guete != s1.Guete || s2->Guete == 9))
            stahlZeileNeu(f, s2->Guete == 9 ? Fremdtext(s2->Name).str() + " ╬T(oben)╬r" : Fremdtext(s2->Name).str(),
                          s2->fyk, s2->ftk, s2->eps_su, s2->Es);
        if (extraGueltig) {
            const double fy = Fyk_Stahlsorte(extra);
            // Grades 0 to 2 have no separate tensile strength here: fyk is printed twice, with
            // fixed values for strain and modulus.
            if (extra <= 2) {
                stahlZeileNeu(f, StahlGueteName(extra), fy, fy, 5.0, 210000.0);
            } else {
                double eps = 0.0;
                // A statement of its own, because the call also fills eps. Inside the argument
                // list below, eps could be read before it is set.
                const double ftk = Ftk_Stahlsorte(extra, fy, &eps);
                stahlZeileNeu(f, StahlGueteName(extra), fy, ftk, eps, Es_Stahlsorte(extra));
            }
        }
        if (legende) {
            ZavSchreiben(f, "#END_OF_TEXT\n");
            ZAV_setYPositionCM(f, 1, -0.5);
            ZavSchreiben(f, "#SHOWTABLE\n0 0 3\n");
            ZavSchreibenF(f, " Bemessungswert der Streckgrenze f╬\\yd╬r = f╬\\yk╬r / %s╬\\s╬r\n", kGamma);
            ZavSchreibenF(f, " Bemessungswert der Zugfestigkeit f╬\\td╬r = f╬\\tk╬r / %s╬\\s╬r\n", kGamma);
            ZavSchreibenF(f, " Stahlbruchdehnung %s╬\\su╬r, Elastizitätsmodul E╬\\s╬r\n", kEpsilon);
            ZavSchreiben(f, "0 0 -1 -1\n");
        }
    } else {
        // The old code lists only the yield stress and the modulus. The second steel needs just a
        // different grade here, whatever zweiStaehle says, and an extra grade is listed only from
        // 0 to 2.
        ZavSchreibenF(f, " Bewehrung      %s╬\\S╬r       E╬\\s╬r\n", kBeta);
        ZavSchreiben(f, "                MN/m╬/2╬r    MN/m╬/2╬r\n");
        ZavSchreibenF(f, "%-13s %6.1lf%9.1lf\n", Fremdtext(s1.Name).c_str(), s1.fyd, s1.Es);
        if (s2 && s2->Guete != s1.Guete)
            ZavSchreibenF(f, "%-13s %6.1lf%9.1lf\n", Fremdtext(s2->Name).c_str(), s2->fyd, s2->Es);
        if (extraGueltig && extra <= 2)
            ZavSchreibenF(f, "%-13s %6.1lf%9.1lf\n", StahlGueteName(extra), Fyk_Stahlsorte(extra), 210000.0);
        if (legende) {
            ZavSchreiben(f, "#END_OF_TEXT\n");
            ZAV_setYPositionCM(f, 1, -0.5);
            ZavSchreiben(f, "#SHOWTABLE\n0 0 2\n");
            ZavSchreibenF(f, " Streckgrenze der Bewehrung %s╬\\S╬r\n", kBeta);
            ZavSchreiben(f, " Elastizitätsmodul E╬\\s╬r\n");
            ZavSchreiben(f, "0 0 -1 -1\n");
        }
    }
    // Closes the steel table or, if one was written, the legend that followed it.
    ZavSchreiben(f, "#END_OF_TEXT\n");
    if (mitBeton) {
        ZAV_setMarginsChar(f, 1, rand, zeichen, 0, zeichen);
        ZAV_setYPositionCM(f, 4, 0.0);
    }
    // The notes depend on the grades alone, in both code families, and both can appear. The extra
    // grade counts only for the second note.
    const bool gfk = s1.Guete == 5 || (s2 && s2->Guete == 5);
    const bool gitter = s1.Guete == 6 || (s2 && s2->Guete == 6) || extra == 6;
    if (gfk)
        hinweis(f,
                " ComBAR GFK: Bewehrung aus glasfaserverstärktem Kunststoff von Schöck Bauteile GmbH (weitere "
                "Informationen s. Handbuch)\n");
    if (gitter)
        hinweis(f,
                " Gitterträger: Synonym für Bewehrung mit f╬\\yk╬r = 420 N/mm╬/2╬r (weitere Informationen s. "
                "Handbuch)\n");
}

// Empties the exponent text on a module reset. The buffer itself stays in place, so a pointer
// returned earlier remains valid but then reads an empty text.
TALP_MODULE_RESET(
    Material, "material/zavstahlbeton", +[] { modul() = Modul{}; })
