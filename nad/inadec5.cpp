// The EC5 timber parameter set of a national annex: recommended and national values, comparison and copy,
// and its text form.
#include "nad/inadec5.h"

#include <cmath>

#include "nad/inadfile.h"
#include "nad/nadtext.h"

namespace {

// Holds the EC5 set's defaults, its versioned text form, its comparison and its copy. Values
// shared by the recommended and the national set are filled in one place, and the two Init
// functions add those that differ; together they assign every field, so a set may start as raw
// memory. Reading begins from the recommended set and overwrites what the block's version
// contains, so older blocks end up complete. The version read stays in the set and decides whether
// Vergleich_NAD_EC5 looks at its values at all.
void gemeinsam(NAD_EC5* s) {
    static const double kmod[5][3] = {
        {0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65}, {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9}};
    for (int i = 0; i < 5; ++i)
        for (int k = 0; k < 3; ++k) s->kmod[i][k] = kmod[i][k];
    s->kdef[0] = 0.6;
    s->kdef[1] = 0.8;
    s->kdef[2] = 2.0;
    // The first index is the table row, the second picks beam (0) or cantilever (1): in row 0 a
    // beam gets 300 and a cantilever 150.
    s->Grenzwert[0][0] = 300;
    s->Grenzwert[0][1] = 150;
    s->Grenzwert[1][0] = 200;
    s->Grenzwert[1][1] = 100;
    s->Grenzwert[2][0] = 300;
    s->Grenzwert[2][1] = 150;
    // Marks the set as current; with a lower number Vergleich_NAD_EC5 would treat it as equal to
    // any other set.
    s->Version = NAD_EC5_FORMATVERSION;
    // Stays 0 in the national set too, since Init_NAD_EC5_NA does not override it.
    s->NA1_Zuordnung = 0;
    s->gamma_M_Spanplatten = s->gamma_M_HarteFaser = s->gamma_M_MittelharteFaser = 1.3;
    s->gamma_M_MDF = s->gamma_M_WeicheFaser = s->gamma_M_Verbindungen = 1.3;
    s->gamma_M_Nagelplatten = 1.25;
    s->gamma_M_StahlVerbindungen = s->gamma_M_Gipskarton = 1.3;
    s->Brand_Wahl = 1;
    s->gamma_M_Vollholz = 1.3;
    s->gamma_M_Ausserg = 1.0;
    s->gamma_M_Brand = 1.0;
    s->kcr_Vollholz = 0.67;
    s->kcr_Andere = 1.0;
}

bool verschieden(double a, double b) { return std::fabs(a - b) > 0.0001; }

}  // namespace

// Also supplies the defaults for Lies_NAD_EC5, so a changed value here changes what older blocks
// yield for the fields they lack.
void Init_NAD_EC5(NAD_EC5* s) {
    if (!s) return;
    gemeinsam(s);
    s->Modus = 0;
    s->NA11_Einschlagtiefe = 0;
    s->gamma_M_LVL = 1.2;
    s->NA4_kmod = s->NA15_Naegel = s->Gewindestangen = s->BDK_NA = 0;
    s->Verbindungsmittel_NA = s->NA1_Index_b = 0;
    s->gamma_M_BSH = 1.25;
    // Under rule 1 the editor lets the two kcr factors be edited; under rule 2 it locks them.
    s->Rissfaktor_Regel = 1;
    s->Gebrauch_Teilnachweis3 = 1;
}

// Turns on the switches that Init_NAD_EC5 leaves at 0, raises LVL from 1.2 to 1.3 and BSH from
// 1.25 to 1.3, and takes choice 2 for the crack-factor rule and the third partial check.
void Init_NAD_EC5_NA(NAD_EC5* s) {
    if (!s) return;
    gemeinsam(s);
    s->Modus = 1;
    s->NA11_Einschlagtiefe = 1;
    s->gamma_M_LVL = 1.3;
    s->NA4_kmod = s->NA15_Naegel = s->Gewindestangen = s->BDK_NA = 1;
    s->Verbindungsmittel_NA = s->NA1_Index_b = 1;
    s->gamma_M_BSH = 1.3;
    s->Rissfaktor_Regel = 2;
    s->Gebrauch_Teilnachweis3 = 2;
}

void SetModus_NAD_EC5(NAD_EC5* s, int mode) {
    if (s) s->Modus = mode;
}

int Schreib_NAD_EC5(std::FILE* f, const NAD_EC5* s) {
    if (!f || !s) return 1;
    // The rows are chained with &&, so the first fprintf that returns a negative value stops the
    // output. Their order is the file format and must match Lies_NAD_EC5. Some values appear
    // twice: gamma_M_Vollholz, gamma_M_BSH, gamma_M_Ausserg and the kcr factors stand in the early
    // rows, which the reader skips, and again in later rows, which it uses. Those later rows carry
    // two decimals, enough for 0.67 or 1.25.
    const bool ok =
        std::fprintf(f, " %d\n", NAD_EC5_FORMATVERSION) >= 0 && std::fprintf(f, " %d\n", s->Modus) >= 0 &&
        std::fprintf(f, " %d\n", s->NA1_Zuordnung) >= 0 &&
        std::fprintf(f, " %d %lf %lf %lf\n", s->Rissfaktor_Regel == 0 ? 1 : 0, s->kcr_Vollholz, s->kcr_Vollholz,
                     s->kcr_Andere) >= 0 &&
        std::fprintf(f, " %d\n", s->NA11_Einschlagtiefe) >= 0 &&
        std::fprintf(f, " %lf %lf %lf %lf %lf %lf\n", s->gamma_M_Vollholz, s->gamma_M_BSH, s->gamma_M_LVL,
                     s->gamma_M_Spanplatten, s->gamma_M_HarteFaser, s->gamma_M_MittelharteFaser) >= 0 &&
        std::fprintf(f, " %lf %lf %lf %lf %lf\n", s->gamma_M_MDF, s->gamma_M_WeicheFaser, s->gamma_M_Verbindungen,
                     s->gamma_M_Nagelplatten, s->gamma_M_Ausserg) >= 0 &&
        std::fprintf(f, " %lf %lf\n", s->gamma_M_StahlVerbindungen, s->gamma_M_Gipskarton) >= 0 &&
        std::fprintf(f, " %d\n", s->NA4_kmod) >= 0 && std::fprintf(f, " %d\n", s->NA15_Naegel) >= 0 &&
        std::fprintf(f, " %d\n", s->Gewindestangen) >= 0 &&
        std::fprintf(f, " %d %d\n", s->BDK_NA, s->Verbindungsmittel_NA) >= 0 &&
        std::fprintf(f, " %d %.2f %.2f %.2f\n", s->NA1_Index_b, s->gamma_M_Vollholz, s->gamma_M_BSH,
                     s->gamma_M_Ausserg) >= 0 &&
        [&] {
            // The table is written transposed, one line per service class with the five
            // load-duration classes across. With the default values the first line reads 0.60 0.70
            // 0.80 0.90 1.10 and the last 0.50 0.55 0.65 0.70 0.90.
            for (int k = 0; k < 3; ++k)
                if (std::fprintf(f, " %.2f %.2f %.2f %.2f %.2f\n", s->kmod[0][k], s->kmod[1][k], s->kmod[2][k],
                                 s->kmod[3][k], s->kmod[4][k]) < 0)
                    return false;
            return true;
        }() &&
        std::fprintf(f, " %.2f %.2f %.2f\n", s->kdef[0], s->kdef[1], s->kdef[2]) >= 0 &&
        std::fprintf(f, " %.0f %.0f %.0f", s->Grenzwert[0][0], s->Grenzwert[1][0], s->Grenzwert[2][0]) >= 0 &&
        std::fprintf(f, " %.0f %.0f %.0f", s->Grenzwert[0][1], s->Grenzwert[1][1], s->Grenzwert[2][1]) >= 0 &&
        std::fprintf(f, " %d %.2f %.2f", s->Rissfaktor_Regel, s->kcr_Vollholz, s->kcr_Andere) >= 0 &&
        std::fprintf(f, " %d", s->Gebrauch_Teilnachweis3) >= 0 &&
        std::fprintf(f, " %d %.2f\n", s->Brand_Wahl, s->gamma_M_Brand) >= 0;
    return ok ? 0 : 1;
}

int Lies_NAD_EC5(std::FILE* f, NAD_EC5* s, int blockMode) {
    if (!s) return 1;
    if (!f) {
        // Without a file only Version changes; at 0 it makes Vergleich_NAD_EC5 pass over the set.
        s->Version = 0;
        return 1;
    }
    // Must come before any reading, because a value the block does not contain keeps what is set
    // here. If the heading is not found, the set holds the recommended values.
    Init_NAD_EC5(s);
    if (!blockMode && SucheSchluesselwortVersion(f, " EC5 Parameter", "#NAD", nullptr) != 1) return 2;
    using nadtext::Ganzzahl;
    using nadtext::Zahl;
    // Takes the numbers that must be consumed to keep the position in the row but are not stored.
    double weg = 0;
    // Reads into the given targets from left to right and stops at the first failure, leaving the
    // values before it in place.
    auto zahlen = [&](std::initializer_list<double*> xs) {
        for (double* x : xs)
            if (!Zahl(f, *x)) return false;
        return true;
    };
    int v = 0;
    if (!Ganzzahl(f, v) || !Ganzzahl(f, s->Modus)) return 1;
    s->Version = v;
    // Version 0 has one further number after the mode, which is read and dropped; all other fields
    // keep their defaults.
    if (v == 0 && !Zahl(f, weg)) return 1;
    // The version tests are cumulative, not alternatives: a version 5 block passes through the
    // steps for 1 to 5 and skips those from 6 on. A new format version needs its own step at the
    // end and its values at the end of the written rows.
    if (v >= 1) {
        int wegInt = 0;
        // The integer and the three numbers are the early crack-factor row. They are dropped; the
        // factors come from the version 8 step, and older blocks keep 0.67 and 1.0.
        if (!Ganzzahl(f, s->NA1_Zuordnung) || !Ganzzahl(f, wegInt) || !zahlen({&weg, &weg, &weg})) return 1;
    }
    if (v >= 2 && !Ganzzahl(f, s->NA11_Einschlagtiefe)) return 1;
    // The slots of gamma_M_Vollholz, gamma_M_BSH and gamma_M_Ausserg go to weg. Blocks of version
    // 3 to 6 therefore keep 1.3, 1.25 and 1.0 for them, whatever the row says.
    if (v >= 3 && (!zahlen({&weg, &weg, &s->gamma_M_LVL, &s->gamma_M_Spanplatten, &s->gamma_M_HarteFaser,
                            &s->gamma_M_MittelharteFaser}) ||
                   !zahlen({&s->gamma_M_MDF, &s->gamma_M_WeicheFaser, &s->gamma_M_Verbindungen,
                            &s->gamma_M_Nagelplatten, &weg}) ||
                   !zahlen({&s->gamma_M_StahlVerbindungen, &s->gamma_M_Gipskarton}) || !Ganzzahl(f, s->NA4_kmod)))
        return 1;
    if (v >= 4 && !Ganzzahl(f, s->NA15_Naegel)) return 1;
    if (v >= 5 && !Ganzzahl(f, s->Gewindestangen)) return 1;
    if (v >= 6 && (!Ganzzahl(f, s->BDK_NA) || !Ganzzahl(f, s->Verbindungsmittel_NA))) return 1;
    if (v >= 7) {
        if (!Ganzzahl(f, s->NA1_Index_b) || !zahlen({&s->gamma_M_Vollholz, &s->gamma_M_BSH, &s->gamma_M_Ausserg}))
            return 1;
        // The service class is the outer loop because the rows are stored transposed; swapping the
        // loops would scatter the values over the table.
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 5; ++i)
                if (!Zahl(f, s->kmod[i][k])) return 1;
        if (!zahlen({&s->kdef[0], &s->kdef[1], &s->kdef[2]}) ||
            !zahlen({&s->Grenzwert[0][0], &s->Grenzwert[1][0], &s->Grenzwert[2][0]}) ||
            !zahlen({&s->Grenzwert[0][1], &s->Grenzwert[1][1], &s->Grenzwert[2][1]}))
            return 1;
    }
    if (v >= 8 && (!Ganzzahl(f, s->Rissfaktor_Regel) || !zahlen({&s->kcr_Vollholz, &s->kcr_Andere}))) return 1;
    // A version 8 block ends before this value and keeps choice 1.
    if (v >= 9 && !Ganzzahl(f, s->Gebrauch_Teilnachweis3)) return 1;
    if (v >= 10 && (!Ganzzahl(f, s->Brand_Wahl) || !Zahl(f, s->gamma_M_Brand))) return 1;
    return 0;
}

// Every stored field but the format version is compared, doubles with the tolerance the other
// sets use.
int Vergleich_NAD_EC5(const NAD_EC5* a, const NAD_EC5* b) {
    if (!a || !b) return 1;
    // This test comes before the mode is compared, so a version 9 set equals a version 10 set even
    // when their modes differ. In Vergleich_NAD_EC3 the mode is checked first.
    if (a->Version < NAD_EC5_FORMATVERSION || b->Version < NAD_EC5_FORMATVERSION) return 0;
    // The entries are paired by position with ib, so a new integer field must be added to both
    // lists at the same place.
    const int ia[] = {a->Modus,
                      a->NA1_Zuordnung,
                      a->NA11_Einschlagtiefe,
                      a->NA4_kmod,
                      a->NA15_Naegel,
                      a->Gewindestangen,
                      a->BDK_NA,
                      a->Verbindungsmittel_NA,
                      a->NA1_Index_b,
                      a->Rissfaktor_Regel,
                      a->Gebrauch_Teilnachweis3,
                      a->Brand_Wahl};
    const int ib[] = {b->Modus,
                      b->NA1_Zuordnung,
                      b->NA11_Einschlagtiefe,
                      b->NA4_kmod,
                      b->NA15_Naegel,
                      b->Gewindestangen,
                      b->BDK_NA,
                      b->Verbindungsmittel_NA,
                      b->NA1_Index_b,
                      b->Rissfaktor_Regel,
                      b->Gebrauch_Teilnachweis3,
                      b->Brand_Wahl};
    for (size_t i = 0; i < sizeof ia / sizeof ia[0]; ++i)
        if (ia[i] != ib[i]) return 1;
    // Paired by position with db in the same way; the loop below takes its length from this list.
    const double da[] = {a->gamma_M_LVL,
                         a->gamma_M_Spanplatten,
                         a->gamma_M_HarteFaser,
                         a->gamma_M_MittelharteFaser,
                         a->gamma_M_MDF,
                         a->gamma_M_WeicheFaser,
                         a->gamma_M_Verbindungen,
                         a->gamma_M_Nagelplatten,
                         a->gamma_M_StahlVerbindungen,
                         a->gamma_M_Gipskarton,
                         a->gamma_M_Vollholz,
                         a->gamma_M_BSH,
                         a->gamma_M_Ausserg,
                         a->gamma_M_Brand,
                         a->kcr_Vollholz,
                         a->kcr_Andere};
    const double db[] = {b->gamma_M_LVL,
                         b->gamma_M_Spanplatten,
                         b->gamma_M_HarteFaser,
                         b->gamma_M_MittelharteFaser,
                         b->gamma_M_MDF,
                         b->gamma_M_WeicheFaser,
                         b->gamma_M_Verbindungen,
                         b->gamma_M_Nagelplatten,
                         b->gamma_M_StahlVerbindungen,
                         b->gamma_M_Gipskarton,
                         b->gamma_M_Vollholz,
                         b->gamma_M_BSH,
                         b->gamma_M_Ausserg,
                         b->gamma_M_Brand,
                         b->kcr_Vollholz,
                         b->kcr_Andere};
    for (size_t i = 0; i < sizeof da / sizeof da[0]; ++i)
        if (verschieden(da[i], db[i])) return 1;
    for (int i = 0; i < 5; ++i)
        for (int k = 0; k < 3; ++k)
            if (verschieden(a->kmod[i][k], b->kmod[i][k])) return 1;
    // One loop serves both tables, since kdef has three entries and Grenzwert three rows.
    for (int k = 0; k < 3; ++k)
        if (verschieden(a->kdef[k], b->kdef[k]) || verschieden(a->Grenzwert[k][0], b->Grenzwert[k][0]) ||
            verschieden(a->Grenzwert[k][1], b->Grenzwert[k][1]))
            return 1;
    return 0;
}

void Copy_NAD_EC5(NAD_EC5* dst, const NAD_EC5* src) {
    if (!dst || !src) return;
    // Saved before the whole struct is overwritten. A target that was read from an older block
    // stays marked as old, and Vergleich_NAD_EC5 goes on returning 0 for it after the copy.
    const int version = dst->Version;
    *dst = *src;
    dst->Version = version;
}
