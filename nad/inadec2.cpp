// The EC2 parameter set of a national annex: recommended and national values, the validation that
// repairs, comparison and copy, and its text form of all versions.
#include "nad/inadec2.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "nad/inorm.h"
#include "nad/nadtext.h"

namespace {

// Copies the list into the array from index 0. The length of the list is not checked against N, so
// it must not be longer than the array; a shorter list leaves the remaining elements as they were.
// The calls below pass one value for each element.
template <size_t N>
void fill(double (&a)[N], std::initializer_list<double> v) {
    size_t i = 0;
    for (double x : v) a[i++] = x;
}

// The names are copied into fixed character fields of the record, and snprintf cuts whatever does
// not fit. "sehr glatt" needs 10 characters plus the terminator, exactly the 11 bytes of a
// FugenName entry, so a longer joint name needs a larger field in the struct.
void setNames(NAD_EC2* s) {
    static const char* const exp[12] = {"---", "X0 ", "XC1", "XC2", "XC3", "XC4",
                                        "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
    static const char* const fugen[4] = {"verzahnt", "rau", "glatt", "sehr glatt"};
    static const char* const sit[4] = {"ständig/veränderlich", "Ermüdung", "Erdbeben", "außergewöhnlich"};
    for (int i = 0; i < 12; ++i) std::snprintf(s->ExpKlasse[i], sizeof s->ExpKlasse[i], "%s", exp[i]);
    for (int i = 0; i < 4; ++i) std::snprintf(s->FugenName[i], sizeof s->FugenName[i], "%s", fugen[i]);
    for (int i = 0; i < 4; ++i) std::snprintf(s->SituationName[i], sizeof s->SituationName[i], "%s", sit[i]);
}

}  // namespace

// Base of the other initialisers and of the reader: each of them calls this first and then
// overwrites only what differs. A field missing from a later step therefore keeps the recommended
// value set here.
void Init_NAD_EC2(NAD_EC2* s) {
    if (!s) return;
    // Clears the whole record, padding and string tails included, so that two sets initialised
    // alike are identical byte for byte. It has to come before setNames and the assignments, and
    // it works only as long as the struct holds nothing but plain numbers and character arrays.
    std::memset(s, 0, sizeof *s);
    s->Modus = 0;
    // Any value above 0 marks the set as usable; Vergleich_NAD_EC2 takes 0 or less as a failed
    // read.
    s->Version = 1;
    setNames(s);
    fill(s->cmin_dur, {0, 1.0, 1.5, 2.5, 2.5, 3.0, 3.5, 4.0, 4.5, 3.5, 4.0, 4.5});
    fill(s->dc_dur_gamma, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    fill(s->gamma_c, {1.5, 1.5, 1.5, 1.2});
    fill(s->gamma_s, {1.15, 1.15, 1.15, 1.0});
    s->dc_dev = 1.0;
    s->dc_dur_st = 0;
    s->dc_dur_add = 0;
    s->alpha_cc = 1.0;
    s->alpha_ct = 1.0;
    s->alpha_cc_pl = 0.8;
    s->alpha_ct_pl = 0.8;
    s->alpha_lcc = 0.85;
    s->alpha_lct = 0.85;
    s->gamma_cE = 1.2;
    s->As_min_Balken = 0.26;
    s->As_min_Stuetze = 0.1;
    s->As_vmin_Wand = 0.002;
    s->As_min_Balken_bd = 0.0013;
    s->As_min_Stuetze_Ac = 0.002;
    s->k1_Uml = 0.44;
    s->k2_Uml = 1.25;
    s->k3_Uml = 0.54;
    s->k4_Uml = 1.25;
    s->k5_Uml = 0.7;
    s->k6_Uml = 0.8;
    s->ZusatzBeiwert = 0.7;
    s->CRd_c = 0.18;
    s->v_min = 0.0525;
    s->k1_Querkraft = 0.15;
    s->nu_V = 0.6;
    s->nu_T = 0.6;
    s->ClRd_c = 0.15;
    s->vl_min = 0.042;
    s->kl1 = 0.15;
    s->nu_l_V = 0.5;
    s->nu_l_T = 0.5;
    s->cot_theta_min = 1.0;
    s->cot_theta_max = 2.5;
    s->nu_1 = 0.6;
    s->nu_1l = 0.5;
    s->alpha_cw = 1.0;
    s->k_Gurt = 0.4;
    fill(s->c_Fuge, {0.5, 0.4, 0.2, 0.05});
    fill(s->mu_Fuge, {0.9, 0.7, 0.6, 0.5});
    fill(s->nu_Fuge, {0.6, 0.6, 0.6, 0.6});
    s->rho_w_min = 0.08;
    s->cot_theta_fz = 1.0;
    s->cot_theta_fd = 1.2;
    s->k_p = 1.5;
    s->k3_Riss = 3.4;
    s->k4_Riss = 0.425;
    s->k1_fat = 0.85;
    s->gamma_F_fat = 1.0;
    fill(s->K_Schlankheit, {1.0, 1.3, 1.5, 1.2, 0.4});
    s->k1_Stababstand = 1.0;
    s->beta_1 = 0.15;
    s->beta_2 = 0.25;
    s->lambda_c_Faktor = 0.5;
    s->k_Brand_Querschnitt = 1.1;
    s->k_m_Brand = 0.95;
    s->lambda_lim = 10.78;
    // The Wahl_ words accept 1 or 2 in Pruefe_NAD_EC2, and 2 is also the value it repairs them to.
    // Leaving one at the 0 from memset would make a fresh set count as invalid.
    s->Wahl_As_min_Balken = s->Wahl_As_min_Stuetze = s->Wahl_As_vmin_Wand = 2;
    s->Wahl_k2 = s->Wahl_k4 = 2;
    s->Wahl_v_min = 2;
    s->Wahl_nu_V = 2;
    s->Wahl_vl_min = 2;
    s->Wahl_nu_l = s->Wahl_nu_1 = s->Wahl_nu_1l = 2;
    s->Wahl_rho_w_min = 2;
    s->Brand_Lambda_Wahl = 1;
    s->Brand_Stahlklasse = 0;
    s->Brand_HFB_Klasse = 1;
    s->Wahl_lambda_lim = 2;
    fill(s->ReserveWert, {0, 0, 0, 0});
    s->Reserve_Option = 0;
}

namespace {

// The values the DIN 1045-1 set and the set of the second kind share (both start from the
// recommended values); the joint rows are those of the 2008 edition.
void nationaleWerte(NAD_EC2* s) {
    // These are overrides, not a full set: the fields not named here keep what Init_NAD_EC2 put
    // there, so that function must have run before. Both callers then write their own values on
    // top, for instance cmin_dur and alpha_ct.
    fill(s->dc_dur_gamma, {0, 0, 0, 0, 0, 0, 1.0, 0.5, 0, 1.0, 0.5, 0});
    fill(s->gamma_c, {1.5, 1.5, 1.5, 1.3});
    fill(s->gamma_s, {1.15, 1.15, 1.15, 1.0});
    s->dc_dev = 1.5;
    s->alpha_cc = 0.85;
    s->alpha_lcc = 0.75;
    s->gamma_cE = 1.5;
    s->As_min_Stuetze = 0.15;
    s->As_min_Stuetze_Ac = 0;
    s->k1_Uml = 0.64;
    s->k2_Uml = 0.8;
    s->k3_Uml = 0.72;
    s->k4_Uml = 0.8;
    s->k5_Uml = 0.7;
    s->k6_Uml = 0.85;
    s->CRd_c = 0.15;
    s->k1_Querkraft = 0.12;
    s->kl1 = 0.12;
    s->cot_theta_max = 3.0;
    s->nu_1 = 0.75;
    s->nu_1l = 0.75;
    fill(s->c_Fuge, {0.5, 0.4, 0.2, 0});
    fill(s->mu_Fuge, {0.9, 0.7, 0.6, 0.5});
    fill(s->nu_Fuge, {0.7, 0.5, 0.2, 0});
    s->k3_Riss = 0;
    // The literal 3.6 makes this a floating-point division, 0.2777... The text form keeps six
    // decimals, so the value comes back from a file as 0.277778.
    s->k4_Riss = 1 / 3.6;
    s->k1_fat = 1.0;
    s->beta_1 = 0.25;
    s->beta_2 = 0.25;
    s->k_Brand_Querschnitt = 1.0;
    s->k_m_Brand = 1.0;
    s->Wahl_k2 = s->Wahl_k4 = 1;
}

}  // namespace

// Builds the set in layers: recommended values, then the shared national ones, then those
// particular to DIN 1045-1. Later layers overwrite earlier ones, so the order of the calls
// matters. Modus stays 0 on this path.
void Init_NAD_EC2_Norm(int code, NAD_EC2* s) {
    if (!s) return;
    Init_NAD_EC2(s);
    // Leaves before any national value is written, so this code yields exactly the result of
    // Init_NAD_EC2. The remaining codes are not told apart.
    if (code == NORM_EC2) return;
    nationaleWerte(s);
    fill(s->cmin_dur, {0, 0, 1.0, 2.0, 2.0, 2.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0});
    s->alpha_ct = 1.0;
    s->alpha_cc_pl = 0.85;
    s->alpha_ct_pl = 1.0;
    s->alpha_lct = 1.0;
    s->As_min_Balken = 1.0;
    s->As_vmin_Wand = 0.0015;
    s->As_min_Balken_bd = 0;
    s->ZusatzBeiwert = 0.8;
    s->v_min = 0;
    // Has to be set before the 2001 joint rows below, which copy nu_V into nu_Fuge.
    s->nu_V = s->nu_T = 0.75;
    s->vl_min = 0;
    s->nu_l_V = s->nu_l_T = 0.75;
    s->cot_theta_min = 0.5773503;
    s->k_Gurt = 0;
    // The 2001 edition of DIN 1045-1 has joint rows of its own (c_Fuge holds its beta_ct).
    if (GetNormAusgabe() == 1) {
        // Replaces the 2008 rows that nationaleWerte has already written. The nu_Fuge row takes
        // the shear value, so with nu_V = 0.75 all four entries become 0.75 instead of 0.7, 0.5,
        // 0.2 and 0. The edition is read at the time of the call; switching it later does not
        // change sets already built.
        fill(s->c_Fuge, {2.4, 2.0, 1.4, 0});
        fill(s->mu_Fuge, {1.0, 0.7, 0.6, 0.5});
        fill(s->nu_Fuge, {s->nu_V, s->nu_V, s->nu_V, s->nu_V});
    }
    s->rho_w_min = 0.16;
    s->k_p = 1.0;
    fill(s->K_Schlankheit, {1.0, 0.8, 0.6, 0.7, 2.4});
    s->lambda_c_Faktor = 0;
    s->lambda_lim = 16.0;
}

// Uses the same two base layers as the DIN set but with its own cover, concrete and strut values
// on top. The result is 0 for a null pointer as well, so it says nothing about success.
int Init_NAD_EC2_Typ2(NAD_EC2* s) {
    if (!s) return 0;
    Init_NAD_EC2(s);
    nationaleWerte(s);
    // A Modus other than 0 makes Pruefe_NAD_EC2 force both fire coefficients to 1.0.
    // nationaleWerte has already set them to 1.0, so a later check leaves this set unchanged.
    s->Modus = 1;
    fill(s->cmin_dur, {0, 1.0, 1.0, 2.0, 2.0, 2.5, 3.0, 3.5, 4.0, 3.0, 3.5, 4.0});
    s->alpha_ct = 0.85;
    s->alpha_cc_pl = 0.7;
    s->alpha_ct_pl = 0.7;
    s->alpha_lct = 0.85;
    s->nu_V = s->nu_l_V = 0.675;
    s->nu_T = s->nu_l_T = 0.525;
    s->vl_min = 0.0525;
    // Choice 1 goes with the fixed nu values above, in place of the 2 from the recommended set.
    // Both are valid for Pruefe_NAD_EC2.
    s->Wahl_nu_V = 1;
    s->Wahl_nu_l = s->Wahl_nu_1 = s->Wahl_nu_1l = 1;
    return 0;
}

void SetModus_NAD_EC2(NAD_EC2* s, int mode) {
    if (s) s->Modus = mode;
}

// Checks the choice words only; the double values are not tested for range, and Brand_Lambda_Wahl
// is not looked at. The count is taken before a word is replaced, so it is the same with and
// without repair. Since the replacement values lie inside their ranges, a second call after a
// repair returns 0.
int Pruefe_NAD_EC2(NAD_EC2* s, int repair) {
    if (!s) return 0;
    // This happens even when repair is 0, and it is not counted. A caller that only wants the
    // count can therefore still find these two fields changed.
    if (s->Modus != 0) {
        s->k_Brand_Querschnitt = 1.0;
        s->k_m_Brand = 1.0;
    }
    int count = 0;
    // The cast to unsigned turns a negative word into a very large number, so the upper limit
    // catches it: -1 becomes 4294967295 with 32-bit int and fails against a limit of 2. With a
    // lower limit of 0 the first test can never be true, and the second does all the work.
    auto check = [&](int& word, unsigned limitLow, unsigned limitHigh, int repaired) {
        const unsigned v = static_cast<unsigned>(word);
        if (v < limitLow || v > limitHigh) {
            ++count;
            if (repair) word = repaired;
        }
    };
    int* wahl[] = {&s->Wahl_k2,           &s->Wahl_k4,    &s->Wahl_As_min_Balken, &s->Wahl_As_min_Stuetze,
                   &s->Wahl_As_vmin_Wand, &s->Wahl_v_min, &s->Wahl_nu_V,          &s->Wahl_vl_min,
                   &s->Wahl_nu_l,         &s->Wahl_nu_1,  &s->Wahl_nu_1l,         &s->Wahl_rho_w_min};
    for (int* w : wahl) check(*w, 1, 2, 2);
    check(s->Brand_Stahlklasse, 0, 1, 0);
    // The repaired value is 1, although Init_NAD_EC2 starts this word at 0; both lie within the
    // range.
    check(s->Reserve_Option, 0, 2, 1);
    check(s->Brand_HFB_Klasse, 1, 3, 1);
    check(s->Wahl_lambda_lim, 1, 2, 2);
    return count;
}

namespace {

// The scalar double fields from dc_dev to k_Gurt, in record order.
constexpr double NAD_EC2::*kSkalare1[] = {
    &NAD_EC2::dc_dev,
    &NAD_EC2::dc_dur_st,
    &NAD_EC2::dc_dur_add,
    &NAD_EC2::alpha_cc,
    &NAD_EC2::alpha_ct,
    &NAD_EC2::alpha_cc_pl,
    &NAD_EC2::alpha_ct_pl,
    &NAD_EC2::alpha_lcc,
    &NAD_EC2::alpha_lct,
    &NAD_EC2::gamma_cE,
    &NAD_EC2::As_min_Balken,
    &NAD_EC2::As_min_Stuetze,
    &NAD_EC2::As_vmin_Wand,
    &NAD_EC2::As_min_Balken_bd,
    &NAD_EC2::As_min_Stuetze_Ac,
    &NAD_EC2::k1_Uml,
    &NAD_EC2::k2_Uml,
    &NAD_EC2::k3_Uml,
    &NAD_EC2::k4_Uml,
    &NAD_EC2::k5_Uml,
    &NAD_EC2::k6_Uml,
    &NAD_EC2::ZusatzBeiwert,
    &NAD_EC2::CRd_c,
    &NAD_EC2::v_min,
    &NAD_EC2::k1_Querkraft,
    &NAD_EC2::nu_V,
    &NAD_EC2::nu_T,
    &NAD_EC2::ClRd_c,
    &NAD_EC2::vl_min,
    &NAD_EC2::kl1,
    &NAD_EC2::nu_l_V,
    &NAD_EC2::nu_l_T,
    &NAD_EC2::cot_theta_min,
    &NAD_EC2::cot_theta_max,
    &NAD_EC2::nu_1,
    &NAD_EC2::nu_1l,
    &NAD_EC2::alpha_cw,
    &NAD_EC2::k_Gurt,
};
// The scalar double fields from rho_w_min to gamma_F_fat.
constexpr double NAD_EC2::*kSkalare2[] = {
    &NAD_EC2::rho_w_min, &NAD_EC2::cot_theta_fz, &NAD_EC2::cot_theta_fd, &NAD_EC2::k_p,
    &NAD_EC2::k3_Riss,   &NAD_EC2::k4_Riss,      &NAD_EC2::k1_fat,       &NAD_EC2::gamma_F_fat,
};
// The scalar double fields from k1_Stababstand to lambda_lim.
constexpr double NAD_EC2::*kSkalare3[] = {
    &NAD_EC2::k1_Stababstand,      &NAD_EC2::beta_1,    &NAD_EC2::beta_2,     &NAD_EC2::lambda_c_Faktor,
    &NAD_EC2::k_Brand_Querschnitt, &NAD_EC2::k_m_Brand, &NAD_EC2::lambda_lim,
};

// Calls f for every double field from cmin_dur to lambda_lim, in record order, on both sets.
template <typename F>
void forEachDouble(const NAD_EC2& a, const NAD_EC2& b, F&& f) {
    // Passes the elements of two equally long arrays to f in pairs. The lengths given below must
    // match the array sizes in the struct.
    auto arr = [&](const double* x, const double* y, int n) {
        for (int i = 0; i < n; ++i) f(x[i], y[i]);
    };
    arr(a.cmin_dur, b.cmin_dur, 12);
    arr(a.dc_dur_gamma, b.dc_dur_gamma, 12);
    arr(a.gamma_c, b.gamma_c, 4);
    arr(a.gamma_s, b.gamma_s, 4);
    // The scalars are reached through member pointers. A double added to the struct takes part in
    // the comparison only if it is entered in one of the three tables or gets its own arr call
    // here; otherwise a difference in it goes unnoticed. ReserveWert is left out.
    for (auto m : kSkalare1) f(a.*m, b.*m);
    arr(a.c_Fuge, b.c_Fuge, 4);
    arr(a.mu_Fuge, b.mu_Fuge, 4);
    arr(a.nu_Fuge, b.nu_Fuge, 4);
    for (auto m : kSkalare2) f(a.*m, b.*m);
    arr(a.K_Schlankheit, b.K_Schlankheit, 5);
    for (auto m : kSkalare3) f(a.*m, b.*m);
}

// The int fields that must match exactly for two sets to be equal. Version is the one int of the
// struct that is missing, because Vergleich_NAD_EC2 tests it only for being above 0.
constexpr int NAD_EC2::*kGanzzahlen[] = {
    &NAD_EC2::Modus,
    &NAD_EC2::Wahl_k2,
    &NAD_EC2::Wahl_k4,
    &NAD_EC2::Wahl_As_min_Balken,
    &NAD_EC2::Wahl_As_min_Stuetze,
    &NAD_EC2::Wahl_As_vmin_Wand,
    &NAD_EC2::Wahl_v_min,
    &NAD_EC2::Wahl_nu_V,
    &NAD_EC2::Wahl_vl_min,
    &NAD_EC2::Wahl_nu_l,
    &NAD_EC2::Wahl_nu_1,
    &NAD_EC2::Wahl_nu_1l,
    &NAD_EC2::Wahl_rho_w_min,
    &NAD_EC2::Brand_Lambda_Wahl,
    &NAD_EC2::Brand_Stahlklasse,
    &NAD_EC2::Reserve_Option,
    &NAD_EC2::Brand_HFB_Klasse,
    &NAD_EC2::Wahl_lambda_lim,
};

}  // namespace

// Runs the cheap tests first: null, same object, versions, integers, then the doubles. The test
// for the same object comes before the version test, so a set with Version 0 still equals itself.
// Two usable sets of different versions can be equal.
int Vergleich_NAD_EC2(const NAD_EC2* a, const NAD_EC2* b) {
    if (!a || !b) return 1;
    if (a == b) return 0;
    // A set whose read failed carries Version 0: its values are unknown, so it matches nothing.
    if (a->Version <= 0 || b->Version <= 0) return 1;
    for (auto m : kGanzzahlen)
        if (a->*m != b->*m) return 1;
    bool differs = false;
    // The tolerance is absolute, whatever the size of the value. It is far above the rounding of
    // the text form, whose six decimals shift a value by at most 0.0000005, so a set still equals
    // its own written and reread copy.
    forEachDouble(*a, *b, [&](double x, double y) {
        if (std::fabs(x - y) > 0.0001) differs = true;
    });
    return differs ? 1 : 0;
}
// Assigns the whole record and then puts back what belongs to the destination. A field added to
// the struct is thus copied by default and needs a line here only if the destination should keep
// its own. Copying a set onto itself, or with a null pointer, does nothing.
void Copy_NAD_EC2(NAD_EC2* dst, const NAD_EC2* src) {
    if (!dst || !src || dst == src) return;
    NAD_EC2 keep = *dst;
    *dst = *src;
    // The destination's Version survives the copy, so a destination at 0 goes on comparing unequal
    // even though its values are now those of the source.
    dst->Version = keep.Version;
    std::memcpy(dst->ExpKlasse, keep.ExpKlasse, sizeof keep.ExpKlasse);
    std::memcpy(dst->FugenName, keep.FugenName, sizeof keep.FugenName);
    std::memcpy(dst->SituationName, keep.SituationName, sizeof keep.SituationName);
    std::memcpy(dst->ReserveWert, keep.ReserveWert, sizeof keep.ReserveWert);
}

// ---------------------------------------------------------------------------------------------
// Text form

namespace {

// Ends the line, so a caller that has just printed integers without a newline gets them and these
// values on one line. %lf gives six decimals: 0.5773503 is written as 0.577350.
void zeile(std::FILE* f, std::initializer_list<double> values) {
    for (double v : values) std::fprintf(f, " %lf", v);
    std::fputc('\n', f);
}

}  // namespace

// The order of the items is the file format. liesKoerper reads them back by position, without
// names, so each change here needs its counterpart there. Output is always in the current format
// version, whatever Version the set carries.
void Schreib_NAD_EC2(std::FILE* f, const NAD_EC2* s) {
    if (!f || !s) return;
    std::fprintf(f, " %d %d %d %d %d %d %d %d %d", s->Wahl_k2, s->Wahl_k4, s->Wahl_As_min_Balken, s->Wahl_v_min,
                 s->Wahl_nu_V, s->Wahl_vl_min, s->Wahl_nu_l, s->Wahl_nu_1, s->Wahl_rho_w_min);
    zeile(f, {s->dc_dev, s->dc_dur_st, s->dc_dur_add, s->gamma_F_fat, s->alpha_ct});
    zeile(f, {s->As_min_Balken, s->rho_w_min, s->cot_theta_fz, s->cot_theta_fd, s->k1_Uml, s->k2_Uml, s->k3_Uml,
              s->k4_Uml});
    zeile(f,
          {s->k5_Uml, s->k6_Uml, s->nu_T, s->CRd_c, s->v_min, s->k1_Querkraft, s->nu_V, s->ClRd_c, s->vl_min, s->kl1});
    // ReserveWert[3] stands in the middle of this line, ahead of the version number, which is why
    // the reader has to hold it back as a word until it knows the version.
    zeile(f, {s->nu_l_V, s->cot_theta_min, s->cot_theta_max, s->ReserveWert[3], s->nu_1, s->alpha_cw, s->k_Gurt,
              s->k1_fat, s->k3_Riss, s->k4_Riss});
    zeile(f, {s->c_Fuge[0], s->mu_Fuge[0], s->c_Fuge[1], s->mu_Fuge[1], s->c_Fuge[2], s->mu_Fuge[2], s->c_Fuge[3],
              s->mu_Fuge[3]});
    for (double v : s->cmin_dur) std::fprintf(f, " %lf", v);
    std::fputc('\n', f);
    for (double v : s->dc_dur_gamma) std::fprintf(f, " %lf", v);
    std::fputc('\n', f);
    // The version comes only after seven lines of values. Those lines are common to all format
    // versions, and everything added by a later version has to follow this one.
    std::fprintf(f, " %d\n", NAD_EC2_FORMATVERSION);
    std::fprintf(f, " %d", s->Wahl_nu_1l);
    zeile(f, {s->nu_1l, s->ReserveWert[2]});
    std::fprintf(f, " %d %lf %d %lf\n", s->Wahl_As_min_Stuetze, s->As_min_Stuetze, s->Wahl_As_vmin_Wand,
                 s->As_vmin_Wand);
    std::fprintf(f, " %d %lf %d\n", s->Brand_Lambda_Wahl, s->lambda_c_Faktor, s->Brand_Stahlklasse);
    for (double v : s->K_Schlankheit) std::fprintf(f, " %lf", v);
    std::fputc('\n', f);
    zeile(f, {s->alpha_cc, s->alpha_cc_pl, s->alpha_ct_pl});
    zeile(f, {s->k_p});
    zeile(f, {s->beta_1, s->nu_l_T, s->k1_Stababstand, s->beta_2, s->ReserveWert[0], s->ReserveWert[1],
              s->As_min_Stuetze_Ac, s->As_min_Balken_bd});
    zeile(f, {s->gamma_c[0], s->gamma_s[0], s->gamma_c[1], s->gamma_s[1], s->gamma_c[2], s->gamma_s[2], s->gamma_c[3],
              s->gamma_s[3]});
    std::fprintf(f, " %d %d\n", s->Reserve_Option, s->Modus);
    zeile(f, {s->nu_Fuge[0], s->nu_Fuge[1], s->nu_Fuge[2], s->nu_Fuge[3]});
    zeile(f, {s->alpha_lcc, s->alpha_lct});
    std::fprintf(f, " %d", s->Brand_HFB_Klasse);
    zeile(f, {s->k_Brand_Querschnitt, s->gamma_cE});
    zeile(f, {s->k_m_Brand});
    std::fprintf(f, " %d", s->Wahl_lambda_lim);
    zeile(f, {s->lambda_lim});
    zeile(f, {s->ZusatzBeiwert});
}

namespace {

// Reads the body into s; false at the first item that does not convert.
bool liesKoerper(std::FILE* f, NAD_EC2* s, int& v) {
    using nadtext::Ganzzahl;
    using nadtext::Zahl;
    // The three readers below stop at the first item that fails. Items before it have already been
    // stored, so a failed read leaves a mixture of file values and initial values in the set.
    auto ints = [&](std::initializer_list<int*> xs) {
        for (int* x : xs)
            if (!Ganzzahl(f, *x)) return false;
        return true;
    };
    auto dbls = [&](std::initializer_list<double*> xs) {
        for (double* x : xs)
            if (!Zahl(f, *x)) return false;
        return true;
    };
    auto arr = [&](double* a, int n) {
        for (int i = 0; i < n; ++i)
            if (!Zahl(f, a[i])) return false;
        return true;
    };
    // Passes over n words without converting them, for places whose content need not be a number.
    auto skip = [&](int n) {
        std::string w;
        for (int i = 0; i < n; ++i)
            if (!nadtext::Wort(f, w)) return false;
        return true;
    };

    std::string reserve3;
    if (!ints({&s->Wahl_k2, &s->Wahl_k4, &s->Wahl_As_min_Balken, &s->Wahl_v_min, &s->Wahl_nu_V, &s->Wahl_vl_min,
               &s->Wahl_nu_l, &s->Wahl_nu_1, &s->Wahl_rho_w_min}) ||
        !dbls({&s->dc_dev, &s->dc_dur_st, &s->dc_dur_add, &s->gamma_F_fat, &s->alpha_ct}) ||
        !dbls({&s->As_min_Balken, &s->rho_w_min, &s->cot_theta_fz, &s->cot_theta_fd, &s->k1_Uml, &s->k2_Uml, &s->k3_Uml,
               &s->k4_Uml}) ||
        !dbls({&s->k5_Uml, &s->k6_Uml, &s->nu_T, &s->CRd_c, &s->v_min, &s->k1_Querkraft, &s->nu_V, &s->ClRd_c,
               &s->vl_min, &s->kl1}) ||
        !dbls({&s->nu_l_V, &s->cot_theta_min, &s->cot_theta_max}) || !nadtext::Wort(f, reserve3) ||
        !dbls({&s->nu_1, &s->alpha_cw, &s->k_Gurt, &s->k1_fat, &s->k3_Riss, &s->k4_Riss}) ||
        !dbls({&s->c_Fuge[0], &s->mu_Fuge[0], &s->c_Fuge[1], &s->mu_Fuge[1], &s->c_Fuge[2], &s->mu_Fuge[2],
               &s->c_Fuge[3], &s->mu_Fuge[3]}) ||
        !arr(s->cmin_dur, 12) || !arr(s->dc_dur_gamma, 12) || !Ganzzahl(f, v))
        return false;

    // Format version 12 held words of no meaning in the reserve places.
    if (v != 12 && !nadtext::AlsZahl(reserve3, s->ReserveWert[3])) return false;
    // From here on each block reads what its version added, and a body of version v passes through
    // all blocks up to v. Version 9, for example, reads the blocks 1 to 9 and leaves k_m_Brand,
    // lambda_lim and ZusatzBeiwert at the values from Init_NAD_EC2. The blocks must stay in this
    // order, since the stream is read only once.
    if (v >= 1) {
        if (!ints({&s->Wahl_nu_1l}) || !dbls({&s->nu_1l})) return false;
        // In version 12 the word is passed over, and the reserve value stays at the 0 from
        // Init_NAD_EC2. The same holds for the two words in the block of version 7.
        if (v == 12 ? !skip(1) : !dbls({&s->ReserveWert[2]})) return false;
    }
    if (v >= 2 && (!ints({&s->Wahl_As_min_Stuetze}) || !dbls({&s->As_min_Stuetze}) || !ints({&s->Wahl_As_vmin_Wand}) ||
                   !dbls({&s->As_vmin_Wand})))
        return false;
    if (v >= 3 && (!ints({&s->Brand_Lambda_Wahl}) || !dbls({&s->lambda_c_Faktor}) || !ints({&s->Brand_Stahlklasse})))
        return false;
    if (v >= 4 && !arr(s->K_Schlankheit, 5)) return false;
    if (v >= 5 && !dbls({&s->alpha_cc, &s->alpha_cc_pl, &s->alpha_ct_pl})) return false;
    if (v >= 6 && !dbls({&s->k_p})) return false;
    if (v >= 7) {
        if (!dbls({&s->beta_1, &s->nu_l_T, &s->k1_Stababstand, &s->beta_2})) return false;
        if (v == 12 ? !skip(2) : !dbls({&s->ReserveWert[0], &s->ReserveWert[1]})) return false;
        if (!dbls({&s->As_min_Stuetze_Ac, &s->As_min_Balken_bd}) ||
            !dbls({&s->gamma_c[0], &s->gamma_s[0], &s->gamma_c[1], &s->gamma_s[1], &s->gamma_c[2], &s->gamma_s[2],
                   &s->gamma_c[3], &s->gamma_s[3]}) ||
            !ints({&s->Reserve_Option, &s->Modus}) || !arr(s->nu_Fuge, 4) || !dbls({&s->alpha_lcc, &s->alpha_lct}))
            return false;
    } else {
        // Older bodies held v_min without the partial factor and one nu for shear and torsion.
        s->v_min *= 1.5;
        s->nu_T = s->nu_V;
        s->nu_l_T = s->nu_l_V;
    }
    if (v >= 8 && (!ints({&s->Brand_HFB_Klasse}) || !dbls({&s->k_Brand_Querschnitt}))) return false;
    if (v >= 9 && !dbls({&s->gamma_cE})) return false;
    if (v >= 10 && !dbls({&s->k_m_Brand})) return false;
    if (v >= 11 && (!ints({&s->Wahl_lambda_lim}) || !dbls({&s->lambda_lim}))) return false;
    // The last block. Version 13 adds no items; it differs from 12 only in that the reserve places
    // are converted to numbers again.
    if (v >= 12 && !dbls({&s->ZusatzBeiwert})) return false;
    return true;
}

}  // namespace

// Returns -1 for a body that broke off, otherwise the number of invalid choice words, which are
// reported but left as read. Null arguments give 0 and leave the set untouched.
int Lies_NAD_EC2(std::FILE* f, NAD_EC2* s) {
    if (!f || !s) return 0;
    // Must precede the reading: it supplies the values for the fields that an older body does not
    // contain.
    Init_NAD_EC2(s);
    // Init_NAD_EC2 has just set Version to 1. It goes back to 0 so that the set counts as unusable
    // until the whole body has been read.
    s->Version = 0;
    int v = 0;
    if (!liesKoerper(f, s, v)) {
        s->Version = 0;
        return -1;
    }
    s->Version = v;
    // With a Modus other than 0 read from the file, this call also replaces the two fire
    // coefficients just read by 1.0, despite repair being 0.
    return Pruefe_NAD_EC2(s, 0);
}
