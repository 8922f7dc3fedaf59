// The reinforced-concrete material set: creating, copying and checking it, the derived values of its
// concrete and steel entries, and the design values for given partial factors.
#include "material/stahlbeton.h"

#include <algorithm>
#include <cmath>

#include "material/normwerte.h"
#include "nad/inorm.h"
#include "platform/modulereset.h"

namespace {

// Derives the values of a material set from the grade numbers of its entries and converts them
// into design values for given partial factors. Berechne_StahlBeton_Struct first corrects the set
// through Pruefe_StahlBeton_Struct, then computes concrete before steel, because the steel strain
// limit needs the ultimate strain of the first concrete. Bemessungswerte_StahlBeton overwrites the
// set in place after keeping its originals in a module-wide store; Zuruecksetzen_StahlBeton writes
// them back and recalculates. The store holds one set at a time, so another set is refused until
// the first is restored or freed. Strains are in per mille, compression negative.
constexpr double kFckAltNorm0[5] = {15, 25, 35, 45, 55};
// Read as they stand when Norm is 0, without alpha or gamma_c.
constexpr double kFcdAltNorm0[5] = {10.5, 17.5, 23, 27, 30};
// Same grade numbers as kFckAltNorm0 but for Norm other than 0: grade 1 means 25 there and 20
// here.
constexpr double kFckAltNeu[5] = {12, 20, 28, 33, 36};
constexpr double kEAlt[5] = {26000, 30000, 34000, 37000, 39000};
constexpr double kFyAlt[3] = {220, 420, 500};

// Values of a set before its conversion into design values.
struct Gespeichert {
    // The concrete values are those of Beton[0], the one concrete entry the conversion changes.
    // fcd is absent because the recalculation after a restore derives it again.
    int Guete = 0;
    double fck = 0, alpha = 0, eps_c = 0, eps_cu = 0, n = 0, Ec = 0, Dichte = 0, fctm = 0, fcm = 0;
    int Sargin = 0;
    double gamma_c = 0, gamma_s = 0;
    struct Stahl {
        int Guete = 0;
        double fyk = 0, fy = 0, ftk = 0, eps_yd = 0, eps_su = 0, Es = 0, reserve1 = 0;
    };
    // Same order as the set's Stahl; a repeated conversion is refused when the two sizes differ.
    std::vector<Stahl> stahl;
};

// Shared by all sets. The owner of the kept values is recognised by its address alone; null means
// nothing is kept.
struct Modul {
    const StahlBeton* gespeichertFuer = nullptr;  // the set whose values are kept
    Gespeichert speicher;
    // Not owned and read again at each calculation of an EC2 set, so the record must outlive its
    // registration here.
    const ::NAD_EC2* ec2Quelle = nullptr;
};

Modul& modul() {
    static Modul m;
    return m;
}

bool leer(const StahlBeton* set) { return !set; }

void entryLeer(StahlBetonBeton& b) { b = StahlBetonBeton{}; }
void entryLeer(StahlBetonStahl& s) { s = StahlBetonStahl{}; }

// Lightweight rule of the factor eta1.
void eta1Regel(const StahlBeton& set, StahlBetonBeton& b) {
    // Normal-weight concrete and the two excluded codes get density 2200 and factor 1, whatever
    // the entry held.
    if (!b.Leichtbeton || set.OENORM || set.DINFachbericht) {
        b.Leichtbeton = 0;
        b.Dichte = 2200.0;
        b.eta1 = 1.0;
    } else {
        // Density 1800 gives 0.4 + 0.6 * 1800 / 2200 = 0.891; at 2200 the formula reaches 1.0, so
        // it joins the normal-weight case without a jump.
        b.eta1 = 0.4 + 0.6 * b.Dichte / 2200.0;
    }
}

void berechneBeton(const StahlBeton& set, int code, StahlBetonBeton& b) {
    const int i = b.Guete;
    // Three ranges: grades 0 to 4 come from the tables above, 5 to 29 from NormKlassenTabelle, and
    // from 30 on the entered strength, alpha, strains and exponent stay.
    if (i <= 4) {
        b.Name = BetonGueteName(i);
        if (set.Norm == 0) {
            b.fck = kFckAltNorm0[i];
            b.fcd = kFcdAltNorm0[i];
        } else {
            b.fck = kFckAltNeu[i];
            // With fck 20, alpha 0.85 and gamma_c 1.5 this gives 11.33. gamma_c must already be
            // non-zero, which Pruefe_StahlBeton_Struct ensures.
            b.fcd = b.alpha * b.fck / set.gamma_c;
        }
        b.eps_c = -2.0;
        b.eps_cu = -3.5;
        b.n = 2.0;
        b.Dichte = 2200.0;
        b.Leichtbeton = 0;
        b.eta1 = 1.0;
        b.Ec = kEAlt[i];
        b.fcm = b.fck + (set.Norm == 0 ? 5.0 : 8.0);
        if (set.Norm == 0) {
            // Strength 25 gives 0.25 * 25^(2/3) = 2.14, and here the lower value fctk005 is set
            // equal to the mean.
            b.fctm = b.fctk005 = 0.25 * std::pow(b.fck, 2.0 / 3.0);
        } else {
            b.fctm = Fctm_Norm(code, i, b.fck, b.Dichte, b.fctm);
            b.fctk005 = 0.7 * b.fctm;
        }
    } else if (i <= 29) {
        b.Name = BetonGueteName(i);
        // The class table starts at grade 5, hence the offset.
        b.fck = NormKlassenTabelle[i - 5].fck;
        b.fcd = b.alpha * b.fck / set.gamma_c;
        // Has to run before the code functions below, since it may reset the density they are
        // given.
        eta1Regel(set, b);
        b.eps_c = EpsC2_Norm(code, i, b.fck, b.Dichte, &b.eps_cu);
        b.n = N_Norm(code, i, b.fck);
        b.Ec = Ecm_Norm(code, i, b.fck, b.Dichte, nullptr);
        b.fcm = Fcm_Norm(code, b.fck, b.Dichte);
        b.fctm = Fctm_Norm(code, i, b.fck, b.Dichte, b.fctm);
        b.fctk005 = 0.7 * b.fctm;
    } else {
        b.Name = BetonGueteName(i);
        eta1Regel(set, b);
        // Values below 0.001 count as not entered and are derived; an entered one stays. To have
        // one derived again, set it to 0 first.
        if (b.Ec < 0.001) b.Ec = Ecm_Norm(code, i, b.fck, b.Dichte, nullptr);
        if (b.fctm < 0.001) b.fctm = Fctm_Norm(code, i, b.fck, b.Dichte, b.fctm);
        if (b.fcm < 0.001) b.fcm = Fcm_Norm(code, b.fck, b.Dichte);
        b.fcd = b.alpha * b.fck / set.gamma_c;
        b.fctk005 = 0.7 * b.fctm;
    }
    b.reserve3[0] = b.reserve3[1] = 0.0;
    // Clears the mark a conversion with material law 1 leaves behind.
    b.Sargin = 0;
}

// Steel values of the grade; the strain at the compression-zone limit follows separately.
void berechneStahl(const StahlBeton& set, StahlBetonStahl& s) {
    const int i = s.Guete;
    if (i <= 2) {
        s.Name = StahlGueteName(i);
        // These grades have no hardening: tensile and yield strength are equal, and so are ftd and
        // fyd.
        s.fy = s.fyk = s.ftk = kFyAlt[i];
        s.fyd = s.ftd = s.fy / set.gamma_s;
        s.Es = 210000.0;
        s.eps_su = 5.0;
    } else if (i <= 8) {
        static constexpr double kFy[6] = {500, 500, 870, 420, 550, 600};
        static constexpr double kEs[6] = {200000, 200000, 60000, 200000, 200000, 200000};
        s.Name = StahlGueteName(i);
        // Both tables start at grade 3, so grade 7 reads index 4 and gets 550.
        s.fy = s.fyk = kFy[i - 3];
        s.Es = kEs[i - 3];
        s.fyd = s.fy / set.gamma_s;
        if (i == 5) {
            s.ftk = s.fy;
            // The strain limit is the yield strain itself, so there is no plastic branch: 870 /
            // 2.0 = 435 and 1000 * 435 / 60000 = 7.25 per mille.
            s.eps_su = 1000.0 * s.fyd / s.Es;
        } else if (i == 6) {
            s.ftk = s.fy;
            s.eps_su = 25.0;
        } else if (i <= 4) {
            s.ftk = 1.05 * s.fy;
            s.eps_su = 25.0;
        } else {
            s.ftk = s.fy;
            s.eps_su = 20.0;
        }
        s.ftd = s.ftk / set.gamma_s;
    } else {
        s.Name = StahlGueteName(i);
        // Free grade: entered values stay and missing ones are filled. fy is settled before ftk,
        // which falls back on it.
        if (s.Es < 0.001) s.Es = 200000.0;
        if (s.fy < 0.001 || s.fy > s.fyk) s.fy = s.fyk;
        if (s.ftk < 0.001) s.ftk = s.fy;
        // eps_yd is still the value from before this calculation; the caller derives the new one
        // afterwards and caps it at eps_su.
        if (s.eps_su < s.eps_yd) s.eps_su = s.eps_yd;
        s.fyd = s.fy / set.gamma_s;
        s.ftd = s.ftk / set.gamma_s;
    }
}

void ec2Setzen(StahlBeton& set) {
    if (!set.NAD_EC2) set.NAD_EC2 = std::make_unique<::NAD_EC2>();
    // Refilled at each calculation, so changes made directly in the set's own record do not last.
    // An EC2 set takes the registered source if there is one, otherwise the defaults for code 4.
    if (set.Norm != 0 && set.EC2) {
        if (modul().ec2Quelle)
            *set.NAD_EC2 = *modul().ec2Quelle;
        else
            Init_NAD_EC2_Norm(4, set.NAD_EC2.get());
    } else {
        Init_NAD_EC2_Norm(1, set.NAD_EC2.get());
    }
}

}  // namespace

int NormNummer_StahlBeton(const StahlBeton* set) {
    if (!set) return 0;
    // The order ranks the flags: EC2 wins over OENORM, and that over DINFachbericht. Without a
    // flag, Norm itself is the number.
    if (set->EC2) return 4;
    if (set->OENORM) return 3;
    if (set->DINFachbericht) return 2;
    return set->Norm;
}

int Make_StahlBeton_Struct(StahlBeton* set, int nBeton, int nStahl) {
    if (leer(set)) return 1;
    // Also drops originals kept for this set, which would no longer fit the new entries.
    Free_StahlBeton_Struct(set);
    set->nBeton = std::max(nBeton, 0);
    set->nStahl = std::max(nStahl, 0);
    set->Beton.assign(static_cast<std::size_t>(set->nBeton), StahlBetonBeton{});
    set->Stahl.assign(static_cast<std::size_t>(set->nStahl), StahlBetonStahl{});
    // Created here so that Copy_StahlBeton_Struct finds a record to copy into.
    set->NAD_EC2 = std::make_unique<::NAD_EC2>();
    Init_NAD_EC2_Norm(1, set->NAD_EC2.get());
    Reset_StahlBeton_Struct(set);
    return 0;
}

void Free_StahlBeton_Struct(StahlBeton* set) {
    if (leer(set)) return;
    // Otherwise the store would stay bound to a set that is gone: other sets would be refused, and
    // a new set at the same address would be taken for a converted one.
    if (modul().gespeichertFuer == set) {
        modul().gespeichertFuer = nullptr;
        modul().speicher = Gespeichert{};
    }
    set->Beton.clear();
    // clear() alone keeps the capacity of the vector.
    set->Beton.shrink_to_fit();
    set->Stahl.clear();
    set->Stahl.shrink_to_fit();
    set->NAD_EC2.reset();
    set->nBeton = set->nStahl = 0;
}

// Blanks the contents but keeps the number of entries and the NAD_EC2 record. The zero partial
// factors become 1.0 at the next check.
void Reset_StahlBeton_Struct(StahlBeton* set) {
    if (leer(set)) return;
    set->Norm = set->DINFachbericht = set->OENORM = set->EC2 = set->Situation = 0;
    set->reserve[0] = set->reserve[1] = 0;
    set->gamma_c = set->gamma_s = 0.0;
    set->Werkstoffgesetz = 0;
    set->n_Es_Ec = 0.0;
    set->Nichtlinear = 0;
    set->xi_lim = 0.0;
    for (auto& b : set->Beton) entryLeer(b);
    for (auto& s : set->Stahl) entryLeer(s);
}

void Init_StahlBeton_Struct(StahlBeton* set) {
    if (leer(set)) return;
    set->nBeton = set->nStahl = 0;
    set->Beton.clear();
    set->Stahl.clear();
    // The record stays absent until the first calculation, where ec2Setzen creates it.
    set->NAD_EC2.reset();
    Reset_StahlBeton_Struct(set);
}

void Copy_StahlBeton_Struct(const StahlBeton* quelle, StahlBeton* ziel) {
    // A self-copy must stop here, because the next step empties the target. Copying a converted
    // set copies its converted values, and the copy cannot be restored because the store belongs
    // to the source.
    if (!quelle || !ziel || quelle == ziel) return;
    Make_StahlBeton_Struct(ziel, quelle->nBeton, quelle->nStahl);
    ziel->Norm = quelle->Norm;
    ziel->DINFachbericht = quelle->DINFachbericht;
    ziel->OENORM = quelle->OENORM;
    ziel->EC2 = quelle->EC2;
    ziel->Situation = quelle->Situation;
    ziel->reserve[0] = quelle->reserve[0];
    ziel->reserve[1] = quelle->reserve[1];
    ziel->gamma_c = quelle->gamma_c;
    ziel->gamma_s = quelle->gamma_s;
    ziel->Werkstoffgesetz = quelle->Werkstoffgesetz;
    ziel->n_Es_Ec = quelle->n_Es_Ec;
    ziel->Nichtlinear = quelle->Nichtlinear;
    ziel->xi_lim = quelle->xi_lim;
    // Bounded by the count and by the real vector size; entries the source lacks keep their
    // defaults.
    for (int i = 0; i < quelle->nBeton && i < static_cast<int>(quelle->Beton.size()); ++i)
        ziel->Beton[i] = quelle->Beton[i];
    for (int i = 0; i < quelle->nStahl && i < static_cast<int>(quelle->Stahl.size()); ++i)
        Copy_StahlBeton_Stahl(&quelle->Stahl[i], &ziel->Stahl[i]);
    if (quelle->NAD_EC2) Copy_NAD_EC2(ziel->NAD_EC2.get(), quelle->NAD_EC2.get());
}

void Copy_StahlBeton_Stahl(const StahlBetonStahl* quelle, StahlBetonStahl* ziel) {
    if (quelle && ziel && quelle != ziel) *ziel = *quelle;
}

// Corrects instead of rejecting: unusable input is replaced in the set and the result is 0 in
// every case.
int Pruefe_StahlBeton_Struct(StahlBeton* set) {
    if (leer(set)) return 0;
    StahlBeton& s = *set;
    if (s.Norm >= 2) s.Norm = 1;
    if (s.Norm < 0) s.Norm = 0;
    if (s.Norm == 0) {
        s.gamma_c = s.gamma_s = 1.0;
        // Without these flags NormNummer_StahlBeton returns 0 for such a set.
        s.EC2 = s.OENORM = s.DINFachbericht = 0;
    } else {
        // A missing factor becomes 1.0, so the later divisions by it are defined.
        if (s.gamma_c < 0.001) s.gamma_c = 1.0;
        if (s.gamma_s < 0.001) s.gamma_s = 1.0;
    }
    const bool leichtErlaubt = s.Norm != 0 && !s.OENORM && !s.DINFachbericht;
    for (auto& b : s.Beton) {
        if (b.Guete < 0) b.Guete = 0;
        if (s.Norm == 0) {
            b.Leichtbeton = 0;
            b.Dichte = 2200.0;
            b.alpha = 1.0;
            // Norm 0 knows grades 0 to 4; a higher one falls back to grade 1.
            if (b.Guete > 4) b.Guete = 1;
        } else if (s.OENORM) {
            b.Leichtbeton = 0;
            b.Dichte = 2200.0;
            b.alpha = 1.0;
            if (b.Guete >= 14 && b.Guete <= 19) b.Guete = 29;
            if (b.Guete >= 31) b.Guete = 22;
        } else {
            if (b.Guete >= 31) {
                b.Guete = 7;
                b.Leichtbeton = 0;
                b.Dichte = 2200.0;
            }
            if (b.alpha < 0.001) b.alpha = s.EC2 ? 1.0 : 0.85;
            if (b.Dichte > 2200.0) {
                b.Dichte = 2200.0;
                b.Leichtbeton = 0;
            }
        }
        if (!leichtErlaubt) {
            b.Dichte = 2200.0;
            b.Leichtbeton = 0;
        } else if (b.Dichte < 800.0) {
            b.Leichtbeton = 1;
            // Where lightweight concrete is allowed, the density settles the flag. The flagged
            // case has to be tested before the limit of 2001: density 2100 becomes 2000 and stays
            // lightweight with the flag set, but becomes 2200 and normal weight without it.
            b.Dichte = 800.0;
        } else if (b.Leichtbeton && b.Dichte > 2000.0) {
            b.Dichte = 2000.0;
        } else if (b.Dichte >= 2001.0) {
            b.Dichte = 2200.0;
            b.Leichtbeton = 0;
        } else {
            b.Leichtbeton = 1;
        }
    }
    for (auto& st : s.Stahl) {
        if (s.Norm == 0) {
            st.Guete = std::clamp(st.Guete, 0, 2);
            continue;
        }
        if (st.Guete < 0) st.Guete = 0;
        if (s.OENORM) {
            if (st.Guete >= 10) st.Guete = 8;
            if (st.Guete == 6) st.Guete = 7;
        } else if (st.Guete >= 10) {
            st.Guete = 3;
        }
        // Grade 5 in one entry changes the whole set: the new gamma_s applies to the other steels
        // too. From Situation 2 on, the entered gamma_s stays.
        if (st.Guete == 5 && s.Situation < 2) {
            s.Situation = 2;
            s.gamma_s = 2.0;
        }
    }
    return 0;
}

// Returns 1 when the derived eps_yd of a steel exceeded its strain limit by more than 0.001 and
// was cut back, otherwise 0.
int Berechne_StahlBeton_Struct(StahlBeton* set) {
    if (leer(set)) return 0;
    Pruefe_StahlBeton_Struct(set);
    StahlBeton& s = *set;
    // A set after the DIN-Fachberichte is computed with the 2008 edition of DIN 1045-1.
    const NormAusgabeSchalter ausgabe(s.Norm != 0 && s.DINFachbericht ? 0 : GetNormAusgabe());
    const int code = NormNummer_StahlBeton(set);
    for (auto& b : s.Beton) berechneBeton(s, code, b);

    int ergebnis = 0;
    const double epsCu = s.Beton.empty() ? -3.5 : s.Beton[0].eps_cu;
    const double xi = s.xi_lim;
    for (auto& st : s.Stahl) {
        berechneStahl(s, st);
        // A given xi_lim fixes the steel strain through the linear strain diagram: 0.45 with -3.5
        // gives (1 - 1/0.45) * -3.5 = 4.28. Without one the yield strain is taken: 434.8 / 200000
        // gives 2.17 per mille.
        if (s.Norm == 0)
            st.eps_yd = 3.0;
        else if (xi >= 0.001 && xi <= 0.999)
            st.eps_yd = (1.0 - 1.0 / xi) * epsCu;
        else if (xi > 0.999)
            st.eps_yd = 0.0;
        else
            st.eps_yd = 1000.0 * st.fyd / st.Es;
        if (st.eps_yd > st.eps_su) {
            if (st.eps_yd - st.eps_su > 0.001) ergebnis = 1;
            st.eps_yd = st.eps_su;
        }
        st.reserve1 = 0.0;
    }
    if (s.Norm == 0) {
        s.xi_lim = 0.0;
    } else {
        // The inverse of the relation above: -3.5 / (-3.5 - 2.17) = 0.617. It also runs after a
        // cut, so that both values agree again: xi_lim 0.1 asks for 31.5, a limit of 25 cuts that,
        // and xi_lim becomes 3.5 / 28.5 = 0.123.
        if (!s.Stahl.empty() && (s.xi_lim < 0.001 || s.Stahl[0].eps_yd == s.Stahl[0].eps_su)) {
            const double nenner = epsCu - s.Stahl[0].eps_yd;
            if (std::fabs(nenner) > 1e-12) s.xi_lim = epsCu / nenner;
        }
        if (s.xi_lim > 0.999) s.xi_lim = 1.0;
    }

    if (s.Nichtlinear && code != 0 && s.gamma_c > 1.01) {
        const double gR = s.Situation == 0 ? 1.3 : 1.1;
        for (auto& b : s.Beton) {
            // Scales the strengths so that dividing by gR gives the former design value: fck 30
            // with gamma_c 1.5 becomes 26, and 26 * 0.85 / 1.3 = 17 = 30 * 0.85 / 1.5.
            const double f = gR / s.gamma_c;
            b.fck *= f;
            b.fctm *= f;
            b.fcm *= f;
            b.Ec *= f;
            b.eps_c = EpsC1_Norm(code, b.Guete, b.fck, b.Dichte, &b.eps_cu);
            b.fcd = b.fck * b.alpha / gR;
        }
        for (auto& st : s.Stahl) {
            const double f = gR / s.gamma_s;
            st.fyk *= f;
            st.ftk *= f;
            st.fyd = st.fyk / gR;
            st.ftd = st.ftk / gR;
        }
        // Set after both loops, which still need the old factors.
        s.gamma_c = s.gamma_s = gR;
    }
    ec2Setzen(s);
    return ergebnis;
}

// Writes raw values and leaves the grade alone, so they last through a calculation just for free
// grades; table grades are filled again. For steel the parameter c is ignored. Design strengths
// are zeroed until the next calculation.
void SetzeWerte_StahlBeton(StahlBeton* set, int art, int stahl, double a, double b, double c, double d, double e,
                           double f, double g) {
    if (leer(set)) return;
    if (art == 0) {
        if (set->Beton.empty()) return;
        StahlBetonBeton& x = set->Beton[0];
        x.fck = a;
        // b is the strength already reduced by alpha: 25.5 / 30 gives 0.85. A strength of 0 gives
        // alpha 0 instead of a division by zero.
        x.alpha = std::fabs(a) > 0.0 ? b / a : 0.0;
        x.eps_c = c;
        x.eps_cu = d;
        x.n = e;
        x.Ec = f;
        x.fctm = g;
        x.fcd = 0.0;
    } else if (art == 1) {
        if (stahl < 0 || stahl >= static_cast<int>(set->Stahl.size())) return;
        StahlBetonStahl& x = set->Stahl[stahl];
        x.fy = x.fyk = a;
        x.ftk = b;
        x.eps_su = d;
        x.Es = e;
        x.reserve1 = 0.0;
        x.fyd = x.ftd = 0.0;
    }
}

namespace {

void speichern(const StahlBeton& s, Gespeichert& g) {
    const StahlBetonBeton& b = s.Beton[0];
    g.Guete = b.Guete;
    g.fck = b.fck;
    g.alpha = b.alpha;
    g.eps_c = b.eps_c;
    g.eps_cu = b.eps_cu;
    g.n = b.n;
    g.Ec = b.Ec;
    g.Dichte = b.Dichte;
    g.fctm = b.fctm;
    g.fcm = b.fcm;
    g.Sargin = b.Sargin;
    g.gamma_c = s.gamma_c;
    g.gamma_s = s.gamma_s;
    g.stahl.clear();
    // The values must follow the field order of Gespeichert::Stahl; nearly all are doubles, so a
    // swap would compile unnoticed.
    for (const auto& st : s.Stahl)
        g.stahl.push_back({st.Guete, st.fyk, st.fy, st.ftk, st.eps_yd, st.eps_su, st.Es, st.reserve1});
}

// Expects at least one concrete entry, which the conversion checked before it stored anything.
void zurueckschreiben(const Gespeichert& g, StahlBeton& s) {
    StahlBetonBeton& b = s.Beton[0];
    b.Guete = g.Guete;
    b.fck = g.fck;
    b.alpha = g.alpha;
    b.eps_c = g.eps_c;
    b.eps_cu = g.eps_cu;
    b.n = g.n;
    b.Ec = g.Ec;
    b.Dichte = g.Dichte;
    b.fctm = g.fctm;
    b.fcm = g.fcm;
    b.Sargin = g.Sargin;
    s.gamma_c = g.gamma_c;
    s.gamma_s = g.gamma_s;
    for (std::size_t i = 0; i < g.stahl.size() && i < s.Stahl.size(); ++i) {
        StahlBetonStahl& st = s.Stahl[i];
        const Gespeichert::Stahl& w = g.stahl[i];
        st.Guete = w.Guete;
        st.fyk = w.fyk;
        st.fy = w.fy;
        st.ftk = w.ftk;
        st.eps_yd = w.eps_yd;
        st.eps_su = w.eps_su;
        st.Es = w.Es;
        st.reserve1 = w.reserve1;
    }
}

}  // namespace

// Returns 1 after a conversion and 0 when the set was left unchanged. Pair it with
// Zuruecksetzen_StahlBeton, since the set itself is overwritten.
int Bemessungswerte_StahlBeton(StahlBeton* set, double gc, double gs, int modus) {
    if (leer(set) || set->Beton.empty()) return 0;
    Modul& m = modul();
    StahlBeton& s = *set;
    if (m.gespeichertFuer && m.gespeichertFuer != set) return 0;  // another set is converted
    if (m.gespeichertFuer == set) {
        // Converted before: start again from the kept original values. Keeping the converted
        // values instead would divide by the partial factors twice, and the restore would no
        // longer give the set back as it was.
        if (m.speicher.stahl.size() != s.Stahl.size()) return 0;
        zurueckschreiben(m.speicher, s);
    } else {
        // Must come before the first write to the set.
        speichern(s, m.speicher);
        m.gespeichertFuer = set;
    }
    const int code = NormNummer_StahlBeton(set);
    StahlBetonBeton& b = s.Beton[0];
    // Mode 1 ignores the factors passed in and calculates with unreduced strengths.
    if (modus == 1) {
        gc = gs = 1.0;
        b.alpha = 1.0;
    }
    // Law 4 leaves the entries' strengths and strains as they are; the partial factors are still
    // replaced below.
    if (s.Werkstoffgesetz != 4) {
        for (auto& st : s.Stahl) {
            st.fyd = st.fyk / gs;
            if (st.Guete == 4) {
                // Grade 4 gets a longer strain limit and more hardening here than in
                // berechneStahl: 540 instead of 525 for fyk 500.
                st.eps_su = 50.0;
                st.ftk = 1.08 * st.fyk;
            }
            st.ftd = st.ftk / gs;
            st.eps_yd = std::fabs(st.Es) > 0.0 ? 1000.0 * st.fyd / st.Es : 0.0;
        }
        const int gesetz = s.Werkstoffgesetz;
        if (gesetz == 2 || gesetz == 3) {
            b.fcd = b.alpha * b.fck / gc;
            double modul = 0.0;
            // Law 3 takes the modulus from the ratio n_Es_Ec: 200000 / (15 * 1.5) = 8889. Law 2
            // takes Ec / gc.
            if (gesetz == 3 && s.n_Es_Ec > 0.001 && !s.Stahl.empty())
                modul = s.Stahl[0].Es / (s.n_Es_Ec * gc);
            else if (gesetz == 2 && b.Ec > 0.001)
                modul = b.Ec / gc;
            if (modul > 0.0) {
                // Both strains are negative, so max picks the smaller compression and eps_c never
                // passes eps_cu: fcd 17 with modulus 22000 gives -0.77, while a result of -4.0
                // would be held at -3.5.
                b.eps_c = std::max(-1000.0 * b.fcd / modul, b.eps_cu);
            } else {
                b.eps_c = EpsC3_Norm(code, b.Guete, b.fck, b.Dichte, &b.eps_cu);
                // No usable modulus was given, so the strain comes from the code and the modulus
                // is the slope to that point.
                modul = std::fabs(b.eps_c) > 0.0 ? -1000.0 * b.fcd / b.eps_c : 0.0;
            }
            b.Ec = modul;
            b.fctm /= gc;
            b.n = 1.0;
            b.Sargin = 0;
        } else if (gesetz == 1) {
            b.eps_c = EpsC1_Norm(code, b.Guete, b.fck, b.Dichte, &b.eps_cu);
            b.fcd = b.fcm / gc;
            // The law of DIN 1045-1 eq. (62) starts with the tangent modulus E_c0m = E_cm/alpha_i
            // (the secant modulus E_cm = alpha_i E_c0m, Tab. 9), and its factor is
            // k = -E_c0m eps_c1/f_c. Ec holds E_c0m once divided by alpha_i here: k takes it as it
            // stands (dividing by alpha_i once more raised k by 1/alpha_i, 14 % for C25/30).
            if (code == 1) b.Ec /= AlphaI_Norm(1, b.fcm);
            b.Ec /= gc;
            b.fctm /= gc;
            // The 0.001 turns per mille into a plain ratio: 30000 * 2.2 / 30 * 0.001 = 2.2. With
            // Sargin set, n holds this k and not a parabola exponent.
            b.n = std::fabs(b.fcd) > 0.0 ? -b.Ec * b.eps_c / b.fcd * 0.001 : 0.0;
            b.Sargin = 1;
        } else {
            b.fcd = b.fck * b.alpha / gc;
            b.Ec /= gc;
            b.fctm /= gc;
            b.Sargin = 0;
        }
        // From here on the entry counts as free. This has to follow the strain functions above,
        // which still need the original grade.
        b.Guete = 30;
        if (b.phi > 0.001) {
            // Creep stretches the strains and softens the modulus by the same factor: phi 2.0
            // turns -2.0 into -6.0 and -3.5 into -10.5.
            b.eps_c *= 1.0 + b.phi;
            b.eps_cu *= 1.0 + b.phi;
            b.Ec /= 1.0 + b.phi;
        }
        if (b.eps_cs < -0.001) {
            // Shrinkage shifts the strains after the stretching, so it is not multiplied by the
            // creep factor.
            b.eps_c += b.eps_cs;
            b.eps_cu += b.eps_cs;
        }
    }
    s.gamma_c = gc;
    s.gamma_s = gs;
    return 1;
}

// Returns 0 and changes nothing unless this very set is the converted one.
int Zuruecksetzen_StahlBeton(StahlBeton* set) {
    Modul& m = modul();
    if (leer(set) || m.gespeichertFuer != set) return 0;
    zurueckschreiben(m.speicher, *set);
    m.gespeichertFuer = nullptr;
    m.speicher = Gespeichert{};
    // Brings back what the store does not hold, such as fcd, fyd and ftd.
    Berechne_StahlBeton_Struct(set);
    return 1;
}

void SetStahlBetonEC2Quelle(const ::NAD_EC2* quelle) { modul().ec2Quelle = quelle; }

// Drops kept originals too, so a set still converted at this point can no longer be restored.
void ResetStahlBetonModul() { modul() = Modul{}; }

TALP_MODULE_RESET(Material, "material/stahlbeton", ResetStahlBetonModul)
