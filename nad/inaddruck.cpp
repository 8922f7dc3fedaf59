// The output-list printouts of the active national annex: the EC0, EC2 (basic and fire), EC3 and EC5
// parameter tables, as far as the component's checks use them.
#include "nad/inaddruck.h"
#include "platform/hookregistry.h"

#include <cstdarg>
#include <initializer_list>

#include "nad/inad.h"
#include "nad/inadapp.h"
#include "nad/inorm.h"
#include "platform/brovgrft.h"
#include "platform/gsu.h"

namespace {

// No module reset: the check counter is a hook set at start-up.
NADNachweisZaehler& zaehler() {
    // The returned reference lets SetNADNachweisZaehler write to the same variable that summe
    // reads. Until a counter is set it is null, which summe turns into a count of 0.
    static NADNachweisZaehler z = nullptr;
    return z;
}

// Last result of a write of the printouts (fprintf convention: negative on an error).
int schreib(std::FILE* f, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
// The table text passes through here, so the format attribute on the declaration lets the compiler
// check the arguments; its 2 and 3 are the positions of fmt and of the first variable argument.
// Most callers drop the result, so a failed write does not stop a printout.
int schreib(std::FILE* f, const char* fmt, ...) {
    std::va_list args;
    va_start(args, fmt);
    const int r = std::vfprintf(f, fmt, args);
    va_end(args);
    return r;
}

// Linear search, enough for the short lists in the calls; an empty list gives false.
bool eine(int a, std::initializer_list<int> nummern) {
    for (int n : nummern)
        if (a == n) return true;
    return false;
}

// What the printouts show: the running program's application number and the show-all switch.
struct Sicht {
    // Application number that nur and nichtFuer look up in their lists.
    int a;
    // When true, nur and nichtFuer both answer true whatever the number is, so nothing is filtered
    // out. When false and a = 94, nur({32, 58}) is false, nur({94}) is true and nichtFuer({94}) is
    // false.
    bool alle;
    // Printed only for these applications (or with all rules).
    bool nur(std::initializer_list<int> n) const { return alle || eine(a, n); }
    // Printed for every application but these (or with all rules).
    bool nichtFuer(std::initializer_list<int> n) const { return alle || !eine(a, n); }
};

// Taken anew by each printout, so a changed switch takes effect with the next call. A switch value
// other than 0 counts as on.
Sicht sicht() { return {CurOb_Application_Number(), AlleRegelnDarstellenWert() != 0}; }

// Writes a complete block, from #SHOWTABLE to #END_OF_TEXT, so a caller may place layout commands
// or open another table right after it.
void titelTabelle(std::FILE* f, const char* name) {
    schreib(f, "#SHOWTABLE\n0 0 1\n");
    schreib(f, " %s\n", name);
    schreib(f, "0 0 -1 -1\n");
    schreib(f, "#END_OF_TEXT\n");
}

// Unlike titelTabelle, this leaves its table open: the caller adds the rows and must write
// #END_OF_TEXT itself. The rows reach the three columns by blanks in their format strings, so a
// changed heading means changed rows as well.
void parameterKopf(std::FILE* f) {
    schreib(f, "#SHOWTABLE\n0 0 0\n");
    schreib(f, "1 0 -1 -1 2\n 12 42\n");
    schreib(f, " Kapitel      Wert                          Bedeutung\n");
}

// A complete block with two lines, the given title and the name of the active annex. It stands at
// the top of the EC2 and EC3 printouts, and the title of the single standard follows through
// titelTabelle.
void ueberschrift(std::FILE* f, const char* titel) {
    schreib(f, "#SHOWTABLE\n1 1 0\n");
    schreib(f, " %s\n", titel);
    schreib(f, " %s\n", AktivesNADName());
    schreib(f, "0 0 -1 -1\n");
    schreib(f, "#END_OF_TEXT\n");
}

// A type listed twice would be counted twice, so the lists must hold each type once. Counts of 2,
// 0 and 1 for the types 211, 212 and 213 give 3 in AnzahlNachweiseEC3.
int summe(std::initializer_list<int> typen) {
    const NADNachweisZaehler z = zaehler();
    if (!z) return 0;
    int n = 0;
    for (int t : typen) n += z(t);
    return n;
}

}  // namespace

// Passing null takes the counter away again and brings the four counts below back to 0.
void SetNADNachweisZaehler(NADNachweisZaehler z) { zaehler() = z; }
// The lambda looks at the counter when it is called, not when it is registered, so it reports the
// current state.
TALP_HOOK(Nad, "SetNADNachweisZaehler", [] { return zaehler() != nullptr; })

int AnzahlNachweiseEC2() { return summe({41, 42, 43, 44, 47, 48, 49, 81, 82}); }
// A count other than 0 lets Drucke_NAD_Parameter print the EC3 tables; the EC2 and EC5 counts do
// the same for theirs.
int AnzahlNachweiseEC3() { return summe({211, 212, 213}); }
int AnzahlNachweiseEC5() { return summe({221, 222, 224, 225}); }
// This count takes no part in Drucke_NAD_Parameter, which asks for the EC2, EC3 and EC5 counts.
int AnzahlNachweiseTypen988() { return summe({988, 989, 998, 999}); }

// A standard is printed when the count of its checks is not 0, in the order EC2, EC3, EC5; while
// no counter is set, nothing is written. The EC0 tables are not included and need a call of
// Drucke_NAD_EC0.
void Drucke_NAD_Parameter(std::FILE* f) {
    if (!f) return;
    if (AnzahlNachweiseEC2() != 0) Drucke_NAD_EC2(f);
    if (AnzahlNachweiseEC3() != 0) Drucke_NAD_EC3(f);
    if (AnzahlNachweiseEC5() != 0) Drucke_NAD_EC5(f);
}

// ---------------------------------------------------------------------------------------------
// EC2

void Drucke_NAD_EC2(std::FILE* f) {
    if (!f) return;
    ZAV_setFlags(f, 896);
    ZAV_reserveSpaceCM(f, 6.0);
    // The heading with the annex name is written once for both parts. Each part below adds its own
    // standard title and parameter table and filters by the application number itself, so the fire
    // part may add nothing.
    ueberschrift(f, "Ausgewählte Bemessungsparameter des nationalen Anhangs");
    ZAV_setYPositionCM(f, 1, -0.5);
    Drucke_NAD_EC2_Grundnorm(f);
    Drucke_NAD_EC2_Brandfall(f);
}

namespace {

// The printout of the general rules, one clause group after the other.
struct GrundnormDruck {
    // The stream and the annex data are borrowed for one call of Drucke_NAD_EC2_Grundnorm. The
    // methods use both without a check, so the null test there has to come before the struct is
    // built.
    std::FILE* f;
    const NAD_EC2* e;
    Sicht s;
    // Set from a nonzero Modus of the EC2 data. It replaces the formula by a reference to NA-DE
    // for the slenderness limit, the minimum reinforcement of beams and walls, the shear
    // reinforcement ratio and k_p.
    bool national;

    // Title table of the standard and the column heading.
    void kopf() const {
        // The title block is closed before the parameter table opens, and the rows of the other
        // methods go into that open table. So kopf has to run first, and each way out after it
        // needs #END_OF_TEXT.
        titelTabelle(f, NormName(NORM_EC2, 0, 0));
        ZAV_setYPositionCM(f, 1, -0.5);
        ZAV_setMarginsCM(f, 1, 0, 0);
        parameterKopf(f);
    }
    // 2.4.2.4(1): partial factors of concrete and reinforcing steel by design situation.
    void teilsicherheitsbeiwerte() const {
        schreib(f, " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl\n");
        schreib(f,
                "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        ständige und vorübergehende "
                "Bemessungssituation\n",
                e->gamma_c[0], e->gamma_s[0]);
        // Applications 58, 150 and 152 get the pair of index 0 alone, unless all rules are shown.
        if (s.nichtFuer({58, 150, 152})) {
            static const char* const ende[3] = {"Bemessungssituation für Ermüdung\n",
                                                "Bemessungssituation für Erdbeben\n",
                                                "außergewöhnliche Bemessungssituation\n"};
            // Index 0 is already printed, so the loop starts at 1 and the texts are shifted by
            // one: i = 2 takes gamma_c[2] and gamma_s[2] with ende[1], the earthquake situation.
            for (int i = 1; i < 4; ++i)
                schreib(f, "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        %s", e->gamma_c[i], e->gamma_s[i],
                        ende[i - 1]);
        }
    }
    // 3.1.6(1)P: reduction of the compressive strength.
    void betondruckfestigkeit() const {
        // The field %-5.2lf is left-aligned and padded to five characters, so 0.85 gets one
        // trailing blank and the meaning column stays in place. A longer number such as 1234.50
        // would push the text to the right.
        schreib(f,
                " 3.1.6(1)P    Ó╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die Betondruckfestigkeit\n",
                e->alpha_cc);
    }
    // 3.1.6(2)P: reduction of the tensile strength.
    void betonzugfestigkeit() const {
        schreib(f,
                " 3.1.6(2)P    Ó╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für die Betonzugfestigkeit\n",
                e->alpha_ct);
    }
    // 4.4.1.2 and 4.4.1.3: concrete cover by exposure class, additions and allowance.
    void betondeckung() const {
        schreib(f,
                " 4.4.1.2(5)   Exp.Kl.  C╬\\min,dur╬r  úc╬\\dur,└╬r    Mindestbetondeckung in Abhängigkeit von der\n");
        for (int i = 0; i < 12; ++i) {
            // The format is picked at run time for one common call, so the three strings must take
            // the same arguments in the same order: one string and two doubles.
            const char* muster = i == 0   ? "              %5s      %-5.2lf     %-5.2lf    Expositionsklasse "
                                            "C╬\\min,dur╬r [cm]\n"
                                 : i == 1 ? " 4.4.1.2(6)   %5s      %-5.2lf     %-5.2lf    Mindestbetondeckung: "
                                            "additives Sicherheitselement úc╬\\dur,└╬r [cm]\n"
                                          : "              %5s      %-5.2lf     %-5.2lf    \n";
            schreib(f, muster, e->ExpKlasse[i], e->cmin_dur[i], e->dc_dur_gamma[i]);
        }
        schreib(f,
                " 4.4.1.2(7)   úc╬\\dur,st╬r  = %-5.2lf             Mindestbetondeckung: Verwendung von rostfreiem "
                "Stahl [cm]\n",
                e->dc_dur_st);
        schreib(f,
                " 4.4.1.2(8)   úc╬\\dur,add╬r = %-5.2lf             Mindestbetondeckung: Beton mit zusätzlichem "
                "Schutz [cm]\n",
                e->dc_dur_add);
        schreib(f, " 4.4.1.3(1)P  úc╬\\dev╬r     = %-5.2lf             Vorhaltemaß für die Betondeckung [cm]\n",
                e->dc_dev);
    }
    // 5.5(4): factors of the permitted redistribution.
    void umlagerung() const {
        schreib(
            f, " 5.5(4)       k╬\\1╬r = %-5.2lf                    Umlagerung: Beiwerte zur Ermittlung des erlaubten\n",
            e->k1_Uml);
        // Neither branch ends the line; the call after them adds the rest of the text and the line
        // end. Choice 1 prints k2 as a plain number, another value prints it as the factor of the
        // bracket. So 1.25 stands alone with choice 1 and before (0.6+0.0014/...) with choice 2.
        if (e->Wahl_k2 == 1)
            schreib(f, "              k╬\\2╬r = %-5.2lf                    ", e->k2_Uml);
        else
            schreib(f, "              k╬\\2╬r = %-5.2lf(0.6+0.0014/¥╬\\cu2╬r)   ", e->k2_Uml);
        schreib(f, "            Umlagerungsverhältnisses\n");
        schreib(f, "              k╬\\3╬r = %-5.2lf                                \n", e->k3_Uml);
        // k4 has its own selector, so k2 can be a plain number while k4 stays a formula.
        if (e->Wahl_k4 == 1)
            schreib(f, "              k╬\\4╬r = %-5.2lf                    ", e->k4_Uml);
        else
            schreib(f, "              k╬\\4╬r = %-5.2lf(0.6+0.0014/¥╬\\cu2╬r)   ", e->k4_Uml);
        schreib(f, "            \n");
        schreib(f, "              k╬\\5╬r = %-5.2lf                                \n", e->k5_Uml);
        schreib(f, "              k╬\\6╬r = %-5.2lf                                \n", e->k6_Uml);
    }
    // 5.8.3.1(1): slenderness limit of isolated members.
    void schlankheit() const {
        // The order of the tests matters: a plain number from choice 1 wins over the NA-DE
        // reference, and the reference wins over the formula. With choice 2 and a nonzero Modus
        // the row refers to NA-DE and lambda_lim is not printed; with Modus 0 it appears as the
        // numerator over the root of n.
        if (e->Wahl_lambda_lim == 1)
            schreib(f, " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf                  ", e->lambda_lim);
        else if (national)
            schreib(f, " 5.8.3.1(1)   ┼╬\\lim╬r s. NA-DE                 ");
        else
            schreib(f, " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf / n╬/1/2╬r           ", e->lambda_lim);
        schreib(f, "Grenzwert der Schlankheit für Einzeldruckglieder\n");
    }
    // 5.8.6(3): partial factor of the modulus for the buckling check.
    void knicksicherheit() const {
        schreib(f,
                " 5.8.6(3)     └╬\\cE╬r = %-5.2lf                   Teilsicherheitsbeiwert für den E-Modul beim "
                "Nachweis\n",
                e->gamma_cE);
        schreib(f, "                                            der Knicksicherheit (Th. II. O. im Zust. 2)\n");
    }
    // 6.2.2: shear resistance without shear reinforcement and the reduction for shear.
    void querkraftOhneBewehrung() const {
        schreib(f,
                " 6.2.2(1)     C╬\\Rd,c╬r = %5.2lf / └╬\\c╬r            Beiwerte zur Ermittlung des "
                "Querkraftwiderstandes\n",
                e->CRd_c);
        // The factor in the formula is given with four decimals, since a value such as 0.0525
        // would lose its last digit with three. The partial factor stays a symbol, because its
        // value depends on the design situation printed further up.
        if (e->Wahl_v_min == 1)
            schreib(f, "              Ã╬\\min╬r = %-5.3lf                  \n", e->v_min);
        else
            schreib(f, "              Ã╬\\min╬r = %6.4lf/└╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r  \n", e->v_min);
        schreib(f, "              k╬\\1╬r = %-5.2lf                    \n", e->k1_Querkraft);

        // nu_V is either the finished value or the factor of the bracket. With nu_V = 0.6 and a
        // concrete strength of 25 the formula stands for 0.6 * (1 - 25/250) = 0.54; that result is
        // left to the reader, and the row shows 0.600 with the bracket.
        if (e->Wahl_nu_V == 1)
            schreib(f, " 6.2.2(6)     Ã╬\\V╬r = %-5.3lf                    ", e->nu_V);
        else
            schreib(f, " 6.2.2(6)     Ã╬\\V╬r = %-5.3lf(1 - f╬\\ck╬r/250)       ", e->nu_V);
        schreib(f, "Festigkeitsabminderungsbeiwert für Querkraft\n");
    }
    // 6.3.2(4): reduction of the strength for torsion.
    void torsion() const {
        if (e->Wahl_nu_V == 1)
            schreib(f, " 6.3.2(4)     Ã╬\\T╬r = %-5.3lf                    ", e->nu_T);
        else
            schreib(f, " 6.3.2(4)     Ã╬\\T╬r = %-5.3lf(1 - f╬\\ck╬r/250)       ", e->nu_T);
        schreib(f, "Festigkeitsabminderungsbeiwert für Torsion\n");
    }
    // 6.2.3: strut inclination limits and the factors of the maximum shear resistance.
    void druckstreben() const {
        schreib(f, " 6.2.3(2)     min cot ░ = %-5.2lf             untere Grenze der Druckstrebenneigung\n",
                e->cot_theta_min);
        schreib(f, "              max cot ░ = %-5.2lf             obere Grenze der Druckstrebenneigung\n",
                e->cot_theta_max);
        schreib(f,
                " 6.2.3(3)     Ó╬\\cw╬r = %-5.2lf                   Beiwert zur Berücksichtigung des "
                "Spannungszustands im Druckgurt\n",
                e->alpha_cw);
        // This factor has a selector of its own, so it can be a formula while the one for clause
        // 6.2.2(6) is a plain number.
        if (e->Wahl_nu_1 == 1)
            schreib(f, "              Ã╬\\1╬r = %-5.3lf                    ", e->nu_1);
        else
            schreib(f, "              Ã╬\\1╬r = %-5.3lf(1 - f╬\\ck╬r/250)       ", e->nu_1);
        schreib(f, "Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n");
    }
    // 6.2.4 and 6.2.5: flange connections and roughness factors of joints.
    void anschluesseUndFugen() const {
        schreib(f, " 6.2.4(4)     cot ░╬\\fz╬r = %-5.2lf               Anschlüsse: Druckstrebenneigung für Zuggurte\n",
                e->cot_theta_fz);
        schreib(f,
                "              cot ░╬\\fd╬r = %-5.2lf               Anschlüsse: Druckstrebenneigung für Druckgurte\n",
                e->cot_theta_fd);
        schreib(f,
                " 6.2.4(6)     k = %-5.2lf                     Anschlüsse: Beiwert für die aufnehmbare Zugspannung "
                "ohne\n",
                e->k_Gurt);
        schreib(f, "                                                        Anschlussbewehrung\n");
        // Row 0 carries the clause and the meaning, and the other three are indented to line up
        // under it. Both formats take the name, c and mu in this order.
        for (int i = 0; i < 4; ++i)
            schreib(f,
                    i == 0 ? " 6.2.5(2)     %-10s: c= %-4.2lf, ã= %-4.2lf  Fugen: Rauhigkeitsbeiwerte\n"
                           : "              %-10s: c= %-4.2lf, ã= %-4.2lf\n",
                    e->FugenName[i], e->c_Fuge[i], e->mu_Fuge[i]);
    }
    // 6.8.4 and 6.8.7: fatigue factors.
    void ermuedung() const {
        schreib(
            f, " 6.8.4(1)     └╬\\F,fat╬r = %-5.2lf                Ermüdung: Sicherheitsbeiwert für die Einwirkungen\n",
            e->gamma_F_fat);
        schreib(f,
                " 6.8.7(1)     k╬\\1╬r = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung der "
                "Bemessungsfestigkeit des\n",
                e->k1_fat);
        schreib(f, "                                                      Betons\n");
    }
    // 7.3.4(3): factors of the maximum crack spacing.
    void rissabstand() const {
        schreib(f,
                " 7.3.4(3)     k╬\\3╬r = %-5.2lf                    Risse: Beiwert zur Ermittlung des maximalen "
                "Rissabstands bei\n",
                e->k3_Riss);
        schreib(f, "                                                   abgeschlossenem Rissbild\n");
        // k4 gets three decimals where k3 has two, because a value such as 0.425 would otherwise
        // be rounded.
        schreib(f,
                "              k╬\\4╬r = %-5.3lf                    Risse: Beiwert zur Ermittlung des maximalen "
                "Rissabstands bei\n",
                e->k4_Riss);
        schreib(f, "                                                   abgeschlossenem Rissbild\n");
    }
    // 7.4.2(2) and 8.2(2): slenderness factors by system and the bar spacing factor.
    void biegeschlankheitUndStababstand() const {
        // The names follow the index order of K_Schlankheit, so one cannot be reordered without
        // the other. The first two rows are printed apart because they carry the explanation; the
        // loop adds the remaining three. The field %-11.11s pads or cuts a name to 11 bytes.
        static const char* const systeme[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragträger"};
        schreib(f,
                " 7.4.2(2)     K╬\\%-11.11s╬r = %-5.2lf          Verformungen ohne direkte Berechnung "
                "(Biegeschlankheit):\n",
                systeme[0], e->K_Schlankheit[0]);
        schreib(f,
                "              K╬\\%-11.11s╬r = %-5.2lf          Beiwert zur Berücksichtigung des statischen Systems\n",
                systeme[1], e->K_Schlankheit[1]);
        for (int i = 2; i < 5; ++i)
            schreib(f, "              K╬\\%-11.11s╬r = %-5.2lf\n", systeme[i], e->K_Schlankheit[i]);
        schreib(f,
                " 8.2(2)       k╬\\1╬r = %-5.2lf                    Stababstände: Beiwert für den lichten Abstand "
                "zwischen\n",
                e->k1_Stababstand);
        schreib(f,
                "                                                          parallelen Betonstählen oder Stahllagen\n");
    }
    // 9.2.1.1(1): minimum reinforcement of beams.
    void mindestbewehrungBalken() const {
        // As in schlankheit, a plain number comes first, then the NA-DE reference, then the
        // formula.
        if (e->Wahl_As_min_Balken == 1)
            schreib(f, " 9.2.1.1(1)   A╬\\s,min╬r = %-5.2lf cm²            ", e->As_min_Balken);
        else if (national)
            schreib(f, " 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE               ");
        else {
            // The formula takes two lines, since the lower bound 0.0013 bt d needs its own. The
            // first ends here, and the second stays open for the meaning text that the three cases
            // share.
            schreib(f, " 9.2.1.1(1)   A╬\\s,min╬r = %5.2lf f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d\n", e->As_min_Balken);
            schreib(f, "                     ‗ 0.0013 b╬\\t╬r d          ");
        }
        schreib(f, "Mindestbewehrung für Balken [cm²]\n");
    }
    // 9.2.1.2 and 9.2.1.4: support moments and anchorage at end supports.
    void endauflager() const {
        schreib(f,
                " 9.2.1.2(1)   ╗╬\\1╬r = %-5.2lf                    Mindeststützmomente an gelenkigen "
                "Endauflagern:\n",
                e->beta_1);
        schreib(f, "                                            Anteil des größten Feldmoments am Stützmoment\n");
        schreib(f,
                " 9.2.1.4(1)   ╗╬\\2╬r = %-5.2lf                    Verankerung der unteren Bewehrung an "
                "Endauflagern:\n",
                e->beta_2);
        schreib(f,
                "                                            Mindestanteil der größten Feldbewehrung an der unteren "
                "Bew.\n");
    }
    // 9.2.2(5): minimum ratio of shear reinforcement.
    void querkraftbewehrungsgrad() const {
        // Choice 1 is tested before national, so a fixed ratio of 0.001 is printed as such even
        // with a nonzero Modus. Each branch leaves the line open for the text after it.
        if (e->Wahl_rho_w_min == 1)
            schreib(f, " 9.2.2(5)     ╦╬\\w,min╬r = %-5.3lf                ", e->rho_w_min);
        else if (national)
            schreib(f, " 9.2.2(5)     ╦╬\\w,min╬r s. NA-DE               ");
        else
            schreib(f, " 9.2.2(5)     ╦╬\\w,min╬r = %5.3lf f╬\\ck╬r╬/1/2╬r / f╬\\yk╬r   ", e->rho_w_min);
        schreib(f, "Mindestbewehrungsgrad der Querkraftbewehrung\n");
    }
    // 9.5.2(2): minimum reinforcement of columns.
    void mindestbewehrungStuetzen() const {
        // There is no NA-DE branch here: the choice is between a plain number and the share of
        // NEd/fyd. The lower bound, As_min_Stuetze_Ac times the concrete area, follows in both
        // cases.
        if (e->Wahl_As_min_Stuetze == 1)
            schreib(f, " 9.5.2(2)     A╬\\s,min╬r = %-5.2lf                ", e->As_min_Stuetze);
        else
            schreib(f, " 9.5.2(2)     A╬\\s,min╬r = %5.3lf N╬\\Ed╬r/f╬\\yd╬r\n", e->As_min_Stuetze);
        schreib(f, "                     ‗ %-5.3lf A╬\\c╬r             Mindestbewehrung für Stützen [cm²]\n",
                e->As_min_Stuetze_Ac);
    }
    // 9.6.2(1): vertical minimum reinforcement of walls.
    void mindestbewehrungWaende() const {
        // Three decimals are needed because the ratios are small: 0.002 would show as 0.00 with
        // two.
        if (e->Wahl_As_vmin_Wand == 1)
            schreib(f, " 9.6.2(1)     A╬\\s,vmin╬r = %-5.3lf               ", e->As_vmin_Wand);
        else if (national)
            schreib(f, " 9.6.2(1)     A╬\\s,vmin╬r s. NA-DE              ");
        else
            schreib(f, " 9.6.2(1)     A╬\\s,vmin╬r = %5.3lf h╬\\c╬r            ", e->As_vmin_Wand);
        schreib(f, "Vertikale Mindestbewehrung für Wände [cm²]\n");
    }
    // 11.3.5: lightweight concrete, reduction of compressive and tensile strength.
    void leichtbetonFestigkeit() const {
        schreib(f,
                " 11.3.5(1)    Ó╬\\lcc╬r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für die "
                "Betondruckfestigkeit\n",
                e->alpha_lcc);
        schreib(f,
                " 11.3.5(2)    Ó╬\\lct╬r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für die "
                "Betonzugfestigkeit\n",
                e->alpha_lct);
    }
    // 11.6.1: lightweight concrete, shear resistance and reduction for shear.
    void leichtbetonQuerkraft() const {
        schreib(f,
                " 11.6.1(1)    C╬\\lRd,c╬r = %4.2lf / └╬\\c╬r            Leichtbeton: Beiwerte zur Ermittlung des "
                "Querkraftwiderstandes\n",
                e->ClRd_c);
        // Both branches leave the line open, and the call after them ends it with blanks, as the
        // meaning is already given by the row of clause 11.6.1(1).
        if (e->Wahl_vl_min == 1)
            schreib(f, "              Ã╬\\l,min╬r = %-5.3lf                ", e->vl_min);
        else
            schreib(f, "              Ã╬\\l,min╬r = %6.4lf k╬/3/2╬r f╬\\lck╬r╬/1/2╬r  ", e->vl_min);
        schreib(f, "             \n");
        schreib(f, "              k╬\\l1╬r = %4.2lf                                 \n", e->kl1);

        // Wahl_nu_l decides here and again in leichtbetonTorsion, so for lightweight concrete
        // shear and torsion change between number and formula together.
        if (e->Wahl_nu_l == 1)
            schreib(f, " 11.6.1(2)    Ã╬\\l╬r = %-5.3lf ┴╬\\1╬r                 ", e->nu_l_V);
        else
            schreib(f, " 11.6.1(2)    Ã╬\\l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250)  ", e->nu_l_V);
        schreib(f, "Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft\n");
    }
    // 11.6.1(2): lightweight concrete, reduction for torsion.
    void leichtbetonTorsion() const {
        if (e->Wahl_nu_l == 1)
            schreib(f, "              Ã╬\\l╬r = %-5.3lf ┴╬\\1╬r                 ", e->nu_l_T);
        else
            schreib(f, "              Ã╬\\l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250)  ", e->nu_l_T);
        schreib(f, "Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion\n");
    }
    // 11.6.2(1): lightweight concrete, factor of the maximum shear resistance.
    void leichtbetonDruckstreben() const {
        // Wahl_nu_1l is separate from the Wahl_nu_l of the shear and torsion rows, so this row can
        // differ from them in form.
        if (e->Wahl_nu_1l == 1)
            schreib(f, " 11.6.2(1)    Ã╬\\1l╬r = %-5.3lf ┴╬\\1╬r                ", e->nu_1l);
        else
            schreib(f, " 11.6.2(1)    Ã╬\\1l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250) ", e->nu_1l);
        schreib(f, "Leichtbeton: Beiwert zur Ermittlung der maximalen\n");
        schreib(f, "                                                         Querkrafttragfähigkeit\n");
    }
    // 12.3.1 and 12.6.3: plain concrete.
    void unbewehrterBeton() const {
        schreib(f,
                " 12.3.1(1)    Ó╬\\cc,pl╬r = %-5.2lf                unbew.Beton: Abminderungsbeiwert für die "
                "Betondruckfestigkeit\n",
                e->alpha_cc_pl);
        schreib(f,
                "              Ó╬\\ct,pl╬r = %-5.2lf                unbew.Beton: Abminderungsbeiwert für die "
                "Betonzugfestigkeit\n",
                e->alpha_ct_pl);
        // k_p has no selector: a nonzero Modus alone decides that the reference is printed and the
        // stored value is left out.
        if (national)
            schreib(f,
                    " 12.6.3(2)    k╬\\p╬r s. NA-DE                   unbew.Beton: Beiwert zur Ermittlung der "
                    "Bemessungsspannung\n");
        else
            schreib(f,
                    " 12.6.3(2)    k╬\\p╬r = %-5.2lf                    unbew.Beton: Beiwert zur Ermittlung der "
                    "Bemessungsspannung\n",
                    e->k_p);
        schreib(f, "                                                         bei der Querkraftbemessung\n");
    }
};

}  // namespace

void Drucke_NAD_EC2_Grundnorm(std::FILE* f) {
    const NAD_EC2* e = Get_Aktiv_NAD_EC2();
    // The test comes before the first write, so a missing stream or annex leaves no half-open
    // table behind.
    if (!f || !e) return;
    // The view is taken once, so the groups below are filtered by the same number and switch. The
    // reference s points into d, which lives until the function ends.
    const GrundnormDruck d{f, e, sicht(), e->Modus != 0};
    const Sicht& s = d.s;
    d.kopf();
    d.teilsicherheitsbeiwerte();
    d.betondruckfestigkeit();
    // The condition holds when not all rules are shown and the number is 150 or 152; with all
    // rules on, these two run to the end like the others. This way out has to close the table that
    // kopf opened.
    if (!s.nichtFuer({150, 152})) {  // the steel applications stop after the compressive strength
        schreib(f, "#END_OF_TEXT\n");
        return;
    }
    d.betonzugfestigkeit();
    // Apart from the one in teilsicherheitsbeiwerte, the filters sit here at the calls, and the
    // methods print whatever they are asked for. With a = 94 and the switch off, the groups still
    // to come are slenderness, crack spacing, columns, walls and lightweight strength.
    if (s.nur({32, 58})) d.betondeckung();
    if (s.nur({32})) d.umlagerung();
    if (s.nur({94})) d.schlankheit();
    if (s.nur({220})) d.knicksicherheit();
    if (s.nichtFuer({94})) d.querkraftOhneBewehrung();
    if (s.nichtFuer({94, 58, 121})) d.torsion();
    if (s.nichtFuer({94})) d.druckstreben();
    if (s.nichtFuer({94, 56, 58, 121, 242})) d.anschluesseUndFugen();
    if (s.nichtFuer({94, 56, 58})) d.ermuedung();
    d.rissabstand();
    if (s.nur({32})) d.biegeschlankheitUndStababstand();
    if (s.nichtFuer({56, 94, 121})) d.mindestbewehrungBalken();
    if (s.nur({32})) d.endauflager();
    if (s.nichtFuer({56, 94, 121})) d.querkraftbewehrungsgrad();
    if (s.nichtFuer({32, 56, 58, 121})) d.mindestbewehrungStuetzen();
    if (s.nichtFuer({32, 58, 121})) d.mindestbewehrungWaende();
    d.leichtbetonFestigkeit();
    if (s.nichtFuer({94})) d.leichtbetonQuerkraft();
    if (s.nichtFuer({94, 56, 58, 121})) d.leichtbetonTorsion();
    if (s.nichtFuer({94})) d.leichtbetonDruckstreben();
    if (s.nur({50})) d.unbewehrterBeton();
    schreib(f, "#END_OF_TEXT\n");
}

void Drucke_NAD_EC2_Brandfall(std::FILE* f) {
    const NAD_EC2* e = Get_Aktiv_NAD_EC2();
    if (!f || !e) return;
    const Sicht s = sicht();
    // Leaving before the first write keeps other applications from getting a title above an empty
    // table.
    if (!s.nur({32, 33, 50})) return;

    ZAV_reserveSpaceCM(f, 4.0);
    titelTabelle(f, NormName(NORM_EC2_BRAND, 0, 0));
    ZAV_setYPositionCM(f, 1, -0.5);
    ZAV_setMarginsCM(f, 1, 0, 0);
    parameterKopf(f);

    // Both texts are 16 characters long, the width of the field, so the meaning column does not
    // move. The value 1 stands for class X, another value for class N.
    schreib(f, " 3.2.3(5)     Klasse %16s       Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-\n",
            e->Brand_Stahlklasse == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)");
    schreib(f, "                                            beziehung bei erhöhten Temperaturen\n");
    // Choice 1 names both limits and leaves the decision to the design options. Otherwise the
    // factor places the conductivity between them: 0 gives the lower limit, 1 the upper and 0.5
    // the middle.
    if (e->Brand_Lambda_Wahl == 1) {
        schreib(f, " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\co╬r oder ┼╬\\cu╬r             ");
        schreib(f, "thermische Leitfähigkeit des Betons\n");
        schreib(f,
                "              s. Bemessungsoptionen         ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r unterer Grenzwert "
                "n. 3.3.3(2)\n");
    } else {
        schreib(f, " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\cu╬r + %5.3lf (┼╬\\co╬r-┼╬\\cu╬r)    ", e->lambda_c_Faktor);
        schreib(f, "thermische Leitfähigkeit des Betons\n");
        schreib(f,
                "                                            ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r unterer Grenzwert "
                "n. 3.3.3(2)\n");
    }
    schreib(f, " 6.1(5)       Klasse %1d (Tabelle 6.1N)       hochfester Beton: Beton-Klasse zur Beschreibung der\n",
            e->Brand_HFB_Klasse);
    schreib(f, "                                                              Festigkeitsreduktion\n");
    // Application 33 gets this factor for the cross-section, 32 the one for the moment below, and
    // 50 gets both. The test at the top lets no other number come this far unless all rules are
    // shown.
    if (s.nur({33, 50}))
        schreib(f,
                " 6.4.2.1(3)   k = %-5.3lf                     hochfester Beton: Beiwert für die "
                "Querschnittsreduktion\n",
                e->k_Brand_Querschnitt);
    if (s.nur({32, 50})) {
        schreib(f,
                " 6.4.2.2(2)   k╬\\m╬r = %-5.3lf                    hochfester Beton: Beiwert für die "
                "Momententragfähigkeit\n",
                e->k_m_Brand);
        schreib(
            f, "                                                              bei Brandbeanspruchung in der Zugzone\n");
    }
    schreib(f, "#END_OF_TEXT\n");
}

// ---------------------------------------------------------------------------------------------
// EC3

namespace {

// The factor rows of both EC3 tables: symbol text as a subscript, value, meaning.
int ec3Zeile(std::FILE* f, const char* index, double wert, const char* bedeutung) {
    // snprintf cuts an overlong index instead of writing past the 32 bytes; the ones passed here
    // are short, such as "3,ser".
    char symbol[32];
    std::snprintf(symbol, sizeof symbol, "└╬\\M%s╬r", index);
    return schreib(f, "              %-11.11s = %-5.2lf               %-40s\n", symbol, wert, bedeutung);
}

}  // namespace

void Drucke_NAD_EC3(std::FILE* f) {
    const NAD_EC3* e = Get_Aktiv_NAD_EC3();
    if (!f || !e) return;
    ZAV_setFlags(f, 896);
    ZAV_setMarginsCM(f, 1, 0, 0);
    ZAV_reserveSpaceCM(f, 6.0);
    ueberschrift(f, "Ausgewählte Bemessungsparameter des nationalen Anhangs");
    ZAV_setYPositionCM(f, 1, -0.5);
    // Drucke_NAD_EC3_1 writes no heading with the annex name, so the heading has to be out before
    // this call. The table is closed again when it returns.
    Drucke_NAD_EC3_1(f);

    const Sicht s = sicht();
    // The joint factors are for application 150. Others leave here, which is allowed because no
    // table is open at this point.
    if (!s.nur({150})) return;
    titelTabelle(f, NormName(NORM_EC3_1_8, 0, 0));
    ZAV_setYPositionCM(f, 1, -0.5);
    ZAV_setMarginsCM(f, 1, 0, 0);
    parameterKopf(f);
    schreib(f, " 2.2(2)                                     Teilsicherheitsbeiwerte für Anschlüsse\n");
    // The index is the part of the symbol after the M, so "3,ser" yields the factor M3,ser.
    ec3Zeile(f, "3", e->EC3_8.gamma_M3, "Gleitfestigkeit (Kat.C, GZT)");
    ec3Zeile(f, "3,ser", e->EC3_8.gamma_M3_ser, "Gleitfestigkeit (Kat.B, GZG)");
    ec3Zeile(f, "4", e->EC3_8.gamma_M4, "Injektionsschrauben");
    ec3Zeile(f, "6,ser", e->EC3_8.gamma_M6_ser, "Bolzen (GZG)");
    schreib(f, "#END_OF_TEXT\n");
}

int Drucke_NAD_EC3_1(std::FILE* f) {
    const NAD_EC3* e = Get_Aktiv_NAD_EC3();
    // The -1 follows the fprintf convention. Otherwise the caller gets the result of the closing
    // write, 13 for #END_OF_TEXT with its line end, which says nothing about the rows before it.
    if (!f || !e) return -1;
    const NAD_EC3_1& p = e->EC3_1;
    const Sicht s = sicht();
    // Compared with the number directly and not through nur, so that showing all rules does not
    // turn another application into a steel one.
    const bool stahlbau = s.a == 150 || s.a == 152;

    titelTabelle(f, NormName(NORM_EC3, 0, 0));
    ZAV_setYPositionCM(f, 1, -0.5);
    parameterKopf(f);
    if (stahlbau)
        schreib(f, " 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n");
    else
        schreib(f, " 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n");
    ec3Zeile(f, "0", p.gamma_M0, "Querschnittsversagen");
    ec3Zeile(f, "1", p.gamma_M1, "Stabilitätsversagen");
    ec3Zeile(f, "2", p.gamma_M2, "Bruchversagen infolge Zug");
    // These lines continue the meaning of the gamma_M2 row, so they have to stay directly below
    // it.
    if (s.nur({152})) {
        schreib(f, "                                            bzw. Beanspruchbarkeit von Schrauben,\n");
        schreib(f, "                                            Schweißnähten, Blechen auf Lochleibung\n");
    }
    // For 150 and 152 the accidental situation and the lateral-torsional buckling rule are left
    // out unless all rules are shown. With a = 150 and the switch off, the table ends after its
    // three factors.
    if (!stahlbau || s.alle) {
        schreib(f, "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n");
        ec3Zeile(f, "0", p.gamma_M0_A, "Querschnittsversagen");
        ec3Zeile(f, "1", p.gamma_M1_A, "Stabilitätsversagen");
        ec3Zeile(f, "2", p.gamma_M2_A, "Bruchversagen infolge Zug");
        schreib(f, " 6.3.2.2(2)   Faktor f zur Modifizierung    Knicklinien Biegedrillknicken\n");
        if (p.f_LT)
            schreib(f, "              von ╝╬\\LT╬r ansetzen              Allgemeiner Fall\n");
        else
            schreib(f, "              von ╝╬\\LT╬r nicht ansetzen        Allgemeiner Fall\n");
    }
    return schreib(f, "#END_OF_TEXT\n");
}

// ---------------------------------------------------------------------------------------------
// EC0

void Drucke_NAD_EC0(std::FILE* f) {
    const NAD_EC0* e = Get_Aktiv_NAD_EC0();
    if (!f || !e) return;
    ZAV_setFlags(f, 896);
    ZAV_reserveSpaceCM(f, 6);
    // The contents entry is written when the switch is off and omitted when all rules are shown.
    if (AlleRegelnDarstellenWert() == 0) {
        schreib(f, "#CONTENTS\n");
        schreib(f, " Nationale Anhänge zu den Eurocodes\n");
    }
    schreib(f, "#SHOWTABLE\n1 1 0\n");
    schreib(f, " Lastfaktoren des nationalen Anhangs\n");
    schreib(f, " %s\n", AktivesNADName());
    schreib(f, "0 0 -1 -1\n");
    schreib(f, "#END_OF_TEXT\n");
    ZAV_setYPositionCM(f, 1, -0.5);
    // Position 4 keeps the height at which a pair of tables starts. linksSchliessen returns to it,
    // so the right-hand table starts level with the left one.
    ZAV_storeYPosition(f, 4);
    ZAV_setMarginsCM(f, 1, 0, 0);

    // Left column, then the table beside it at 9.5 cm; the opening line of the right-hand table
    // is written when the left one closes.
    auto linksSchliessen = [f] {
        // Ends one table and leaves the next one open, so a call of tabelle and then
        // rechtsSchliessen must follow.
        schreib(f, "#END_OF_TEXT\n");
        ZAV_restoreYPosition(f, 4);
        ZAV_setMarginsCM(f, 65537, 9.5, 0);
        schreib(f, "#SHOWTABLE\n0 1 1\n");
    };
    // Moves the margin back to the left and stores a new height in position 4; without that, the
    // second pair would be aligned with the first. The steps must therefore alternate: left table,
    // linksSchliessen, right table, rechtsSchliessen.
    auto rechtsSchliessen = [f] {
        schreib(f, "#END_OF_TEXT\n");
        ZAV_setYPositionCM(f, 4, 0);
        ZAV_setMarginsCM(f, 1, 0, 0);
        ZAV_reserveSpaceCM(f, 5);
        ZAV_storeYPosition(f, 4);
    };
    // Writes the title and the rows of one design situation into a table that is already open, and
    // does not close it, so the same code serves the left and the right side.
    auto tabelle = [f, e](int situation, std::initializer_list<int> arten) {
        schreib(f, " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der %s\n", NAD_EC0_SituationName[situation]);
        schreib(f, "1 0 -1 -1 2\n 34 40\n");
        schreib(f, " %-33s  └╬\\Fsup╬r └╬\\Finf╬r\n", "Einwirkungsart");
        for (int art : arten) {
            // Gamma is one run of rows with NAD_EC0_ARTEN rows for each situation, so situation 2
            // with action 6 reads row 2 * NAD_EC0_ARTEN + 6. An action number must stay below
            // NAD_EC0_ARTEN, or the row would belong to the next situation. g[0] goes under Fsup
            // and g[1] under Finf.
            const double* g = e->Gamma[NAD_EC0_ARTEN * situation + art];
            schreib(f, " %-33s %5.2lf %5.2lf\n", NAD_EC0_ArtName[art], g[0], g[1]);
        }
    };

    schreib(f, "#SHOWTABLE\n0 1 1\n");
    // Situations 0 and 3 list the actions 0 to 4. Situation 1 adds action 5 and situation 2 adds
    // action 6, so each of these two appears in one table.
    tabelle(0, {0, 1, 2, 3, 4});
    linksSchliessen();
    tabelle(1, {0, 1, 2, 3, 4, 5});
    rechtsSchliessen();
    schreib(f, "#SHOWTABLE\n0 1 1\n");
    tabelle(2, {0, 1, 2, 3, 4, 6});
    linksSchliessen();
    tabelle(3, {0, 1, 2, 3, 4});
    rechtsSchliessen();

    ZAV_reserveSpaceCM(f, 8);
    schreib(f, "#SHOWTABLE\n0 1 0\n");
    schreib(f, " ╬HKombinationsbeiwerte\n");
    schreib(f, "1 0 -1 -1 4\n 30 41 47 53\n");
    schreib(f, " %-30s %-10s  ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r \n", "Einwirkung", "Kategorie");
    // Name, letter and factors share the index k, so the three arrays must keep the same order.
    // The columns of Psi are the factors 0, 1 and 2 of the heading.
    for (int k = 0; k < NAD_EC0_KATEGORIEN; ++k)
        schreib(f, " %-30s   %-5s   %5.2lf %5.2lf %5.2lf\n", NAD_EC0_KategorieName[k], NAD_EC0_KategorieBuchstabe[k],
                e->Psi[k][0], e->Psi[k][1], e->Psi[k][2]);
    schreib(f, "#END_OF_TEXT\n");

    schreib(f, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    schreib(f,
            " ╬HAnmerkung:╬r Flüssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, sonstige "
            "Einwirkungen\n");
    schreib(f, "            sind nicht Teil der EN 1990 (Eurocode).\n");
    schreib(f, "#END_OF_TEXT\n");
}

// ---------------------------------------------------------------------------------------------
// EC5

namespace {

// Puts the annex name and the standard into one closed block, where EC2 and EC3 use ueberschrift
// followed by titelTabelle.
void ec5Titel(std::FILE* f, const char* titel, const char* norm) {
    schreib(f, "#SHOWTABLE\n1 3 0\n");
    schreib(f, " %s\n", titel);
    schreib(f, " %s\n", AktivesNADName());
    schreib(f, " \n");
    schreib(f, " %s\n", norm);
    schreib(f, "0 0 0 0 0\n");
    schreib(f, "#END_OF_TEXT\n");
}

// Opens the crack-factor table; the caller closes it.
void rissfaktorKopf(std::FILE* f) {
    schreib(f, "#SHOWTABLE\n0 1 2\n");
    schreib(f, " Rissfaktor\n");
    schreib(f, " Rissfaktor k╬\\cr╬r zur Festlegung der effektiven Querschnittsbreite\n");
    schreib(f, " bei der Ermittlung der Schubspannungen aus Querkraft\n");
    schreib(f, "0 0 -1 -1 0\n");
}

// Writes rows into the table that rissfaktorKopf opened. The rules are printed as text and nothing
// is calculated: softwood with fv,k = 4.0 would mean 2.0/4.0 = 0.5.
void rissfaktorNational(std::FILE* f) {
    schreib(f, " k╬\\cr╬r = 2.0/fv,k   für Nadelholz\n");
    schreib(f, " k╬\\cr╬r = 0.67       für Laubholz\n");
    schreib(f, " k╬\\cr╬r = 2.5/fv,k   für Brettschichtholz\n");
    schreib(f, " k╬\\cr╬r = 1.0        sonst\n");
}

}  // namespace

void Drucke_NAD_EC5(std::FILE* f) {
    const NAD_EC5* e = Get_Aktiv_NAD_EC5();
    if (!f || !e) return;
    const Sicht s = sicht();
    ZAV_setFlags(f, 896);
    ZAV_setMarginsCM(f, 1, 0, 0);
    ZAV_reserveSpaceCM(f, 6);

    // Applications 220 and 242 get the summary tables of this first part, 73 to 76 the parameter
    // list of the second, and 171 and 172 get both. With all rules shown, both parts are printed
    // too.
    const bool stabwerk = s.nur({171, 172, 220, 242});
    if (stabwerk) {
        ec5Titel(f, "Ausgewählte Nachweisparameter des nationalen Anhangs",
                 "DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)");
        ZAV_setYPositionCM(f, 1, -0.5);
        // The height is stored before the material factors and restored after them, so that the
        // modification factors stand beside them at 11 cm.
        ZAV_storeYPosition(f, 4);

        schreib(f, "#SHOWTABLE\n0 1 0\n");
        schreib(f, " Materialsicherheitsbeiwerte\n");
        schreib(f, "1 0 -1 -1 2\n 27 45\n");
        schreib(f, " Bemessungssituation         Holzart            Wert\n");
        schreib(f, " ständig und vorübergehend   Vollholz           %.2f\n", e->gamma_M_Vollholz);
        schreib(f, "                             Brettschichtholz   %.2f\n", e->gamma_M_BSH);
        schreib(f, " außergewöhnlich             alle Arten         %.2f\n", e->gamma_M_Ausserg);
        schreib(f, " Brandschutz                 alle Arten         %.2f\n", e->gamma_M_Brand);
        schreib(f, "#END_OF_TEXT\n");

        ZAV_restoreYPosition(f, 4);
        ZAV_setMarginsCM(f, 1, 11, 0);
        schreib(f, "#SHOWTABLE\n0 1 0\n");
        schreib(f, " Modifikationsbeiwerte\n");
        schreib(f, "2 0 -1 -1 1\n 10\n");
        schreib(f, "            Nutzungsklasse\n");
        schreib(f, " KLED        1     2     3\n");
        static const char* const kled[5] = {" ständig    ", " lange      ", " mittel     ", " kurz       ",
                                            " sehr kurz  "};
        // Rows are load duration classes and columns are service classes, so kmod[3][1] is the
        // short-term factor in service class 2. The order of kled must match the first index of
        // kmod.
        for (int k = 0; k < 5; ++k)
            schreib(f, "%s%.2f  %.2f  %.2f\n", kled[k], e->kmod[k][0], e->kmod[k][1], e->kmod[k][2]);
        schreib(f, "#END_OF_TEXT\n");

        // Margin and position are not changed in between, so this table follows the modification
        // factors in the right-hand column.
        schreib(f, "#SHOWTABLE\n0 1 0\n");
        schreib(f, " Verformungsbeiwerte\n");
        schreib(f, "2 0 -1 -1 1\n 10\n");
        schreib(f, "            Nutzungsklasse\n");
        schreib(f, " KLED        1     2     3\n");
        schreib(f, " k╬\\def╬r =     %.2f  %.2f  %.2f\n", e->kdef[0], e->kdef[1], e->kdef[2]);
        schreib(f, "#END_OF_TEXT\n");

        // Without this reset the crack-factor table would keep the 11 cm margin of the right-hand
        // column.
        ZAV_setMarginsCM(f, 1, 0, 0);
        ZAV_setYPositionCM(f, 1, -3.2);
        rissfaktorKopf(f);
        // Rule 1 prints two fixed factors; another value prints the list that depends partly on
        // fv,k.
        if (e->Rissfaktor_Regel == 1) {
            schreib(f, "k╬\\cr╬r = 0.67   für Voll- und Brettschichtholz\n");
            schreib(f, "k╬\\cr╬r = 1.00   sonst                         \n");
        } else {
            rissfaktorNational(f);
        }
        schreib(f, "#END_OF_TEXT\n");
    }

    if (!s.nur({73, 74, 75, 76, 171, 172})) return;
    // Applications 171 and 172, or a run with all rules, already have their title from the first
    // part, so it is not written twice.
    if (!stabwerk) {
        ec5Titel(f, "Ausgewählte Bemessungsparameter des nationalen Anhangs", "DIN EN 1995-1-1 (EC5)");
        ZAV_setYPositionCM(f, 1, -0.5);
    }
    parameterKopf(f);
    // Both texts are padded to 29 characters, so the meaning starts in the same column. The rows
    // with two wordings further down keep the same width.
    schreib(f, " 2.3.1.2(2)P  %s Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer\n",
            e->NA1_Zuordnung ? "Tabelle NA.1 anwenden        " : "Tabelle NA.1 nicht anwenden  ");
    schreib(f, "\n");
    schreib(f, " 2.4.1                                      Teilsicherheitsbeiwerte\n");
    schreib(f, " Tab. 2.3     └╬\\M╬r = %.2lf                     Vollholz\n", e->gamma_M_Vollholz);
    // One loop prints these factors in the same form, and a further factor needs one more entry
    // here. Solid timber stands apart because its row carries the table number.
    const struct {
        double wert;
        const char* name;
    } zeilen[] = {{e->gamma_M_BSH, "Brettschichtholz"},
                  {e->gamma_M_LVL, "LVL, Sperrholz, OSB"},
                  {e->gamma_M_Spanplatten, "Spanplatten"},
                  {e->gamma_M_HarteFaser, "Harte Faserplatten"},
                  {e->gamma_M_MittelharteFaser, "Mittelharte Faserplatten"},
                  {e->gamma_M_MDF, "MDF-Faserplatten"},
                  {e->gamma_M_WeicheFaser, "Weiche Faserplatten"},
                  {e->gamma_M_Verbindungen, "Verbindungen"},
                  {e->gamma_M_Nagelplatten, "Nagelplatten"}};
    for (const auto& z : zeilen) schreib(f, "              └╬\\M╬r = %.2lf                     %s\n", z.wert, z.name);

    // Whether a table is still open for the closing line end.
    bool offen = true;
    // A nonzero Modus adds the rows of the annex's own tables and options to the parameter list
    // before it is closed; with Modus 0 they are left out.
    if (e->Modus != 0) {
        schreib(f, "              └╬\\M╬r = %.2lf                     Stahl in Verbindungen\n",
                e->gamma_M_StahlVerbindungen);
        schreib(f, "              └╬\\M╬r = %.2lf                     Gipskarton, etc.\n", e->gamma_M_Gipskarton);
        schreib(f, "\n");
        schreib(f, " 3.1.3        %s Modifikationsbeiwerte\n\n",
                e->NA4_kmod ? "Tabelle NA.4 anwenden        " : "Tabelle NA.4 nicht anwenden  ");
        schreib(f, " 8.3.2        %s f╬\\ax╬r, f╬\\head╬r für profilierte Nägel\n\n",
                e->NA15_Naegel ? "Tabelle NA.15 anwenden       " : "Tabelle NA.15 nicht anwenden ");
        schreib(f, " 8.3.1.2      %s Einschlagtiefen > 4 d\n\n",
                e->NA11_Einschlagtiefe ? "NA.11 anwenden               " : "NA.11 nicht anwenden         ");
        schreib(f, " 8.5.3 (2)    %s Gewindestangen zulassen\n\n",
                e->Gewindestangen ? "Gewindestangen nach NAD      " : "keine Gewindestangen         ");
        schreib(f, " 6.3.3 (7)    %s Biegedrillknicknachweis\n\n",
                e->BDK_NA ? "Biegedrillknicken nach NAD   " : "Biegedrillknicken nach EC 5  ");
        schreib(f, " 8.2.4 (1)    %s Verbindungsmittel\n\n",
                e->Verbindungsmittel_NA ? "vereinfachtes Verf. nach NAD " : "Verfahren nach EC 5          ");
        schreib(f, "\n");
        schreib(f, "#END_OF_TEXT\n");
        // For application 171 with Modus 1 this stays false, and nothing more is written. For 73
        // the crack-factor table opens next and sets it back to true.
        offen = false;
        // With stabwerk set, the crack factors are already in the first part, so they are not
        // repeated.
        if (!stabwerk) {
            rissfaktorKopf(f);
            rissfaktorNational(f);
            offen = true;
        }
    } else if (!stabwerk) {
        // The parameter list has to be closed before the crack-factor table opens. offen stays
        // true, because that table is then the open one.
        schreib(f, "\n\n");
        schreib(f, "#END_OF_TEXT\n");
        rissfaktorKopf(f);
        schreib(f, " k╬\\cr╬r = 0.67   für Voll- und Brettschichtholz\n");
        schreib(f, " k╬\\cr╬r = 1.00   sonst                         \n");
    }
    // A table already closed gets no second end line.
    if (offen) {
        // With Modus 0 and stabwerk set, this closes the parameter list; in the other cases that
        // get here, it closes the crack-factor table.
        schreib(f, "\n");
        schreib(f, "#END_OF_TEXT\n");
    }
}
