// The factor tables of the checks with their built-in standard values, and the reader of the factor file
// that may overwrite them line by line.
#include "nachweisverw/nwbeiwrt.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/gsu.h"
#include "platform/modulereset.h"

namespace {

// Holds the factor tables twice: the constant standard values here and a working copy that starts
// equal to them. NW_LiesBeiwerte finds the factor file, each of its lines is compared with the
// keyword list, and a matching line replaces one table of the working copy. Tables the file does
// not name keep the values they had, so reading again does not go back to the standard;
// NW_ResetBeiwerte does that. The rows here fill the members by position, so their order must
// follow the declaration of NW_Faktortabellen.
const NW_Faktortabellen kStandard = {
    {1, 1, 1, 1, 1, 0},
    {1, 0, 0, 0, 1, 0},
    {1, 0, 0, 0, 0, 0},
    {1, 1, 1, 1, 1, 1},
    {1, 1, 1, 0.5714, 1, 1},
    {1, 0.8, 0.8, 1, 1, 0.8},
    {1, 0, 0, 0, 1, 0},
    {1.35, 1.5, 1.35, 1, 1, 0},
    {1.35, 1.5, 1.35, 1.5, 1, 0},
    {1, 0, 1, 0, 1, 1},
    {1, 1, 1, 1, 1, 1},
    {0.9, 0, 0, 0, 1, 0},
    {1.1, 1.5, 1.35, 1, 1, 0},
    {1.1, 1.5, 1.35, 1.5, 1, 0},
    {1, 0, 1, 0, 1, 1},
    {1, 1, 1, 1, 1, 1},
    {0.95, 0, 0, 0, 1, 0},
    {1.05, 1.5, 1.35, 1, 1, 0},
    {1.05, 1.5, 1.35, 1.5, 1, 0},
    {1, 0, 0, 0, 1, 1},
    {1, 1, 1, 1, 1, 1},
    {1, 1, 0, 1, 1, 0},
    {1, 0, 0, 1, 1, 0},
    {1, 0, 0, 0, 1, 0},
    {1.35, 1.5, 1.35, 1, 1, 0},
    {1, 0, 1, 0, 1, 1},
    {1, 1, 1, 1, 1, 1},
    {1, 0, 0, 0, 1, 0},
    {1.35, 1.5, 1.5, 1.5, 1.2, 0},
    {1, 0, 0, 0, 1, 0},
    {1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {0.7, 0.7, 1, 0.7, 0.7, 0, 0.5, 0.6, 0.6, 1, 0.8},
    {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.2, 0.5, 0.5, 1, 0.7},
    {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0, 0, 0, 1, 0.5},
    {0.7, 0.7, 1, 0.7, 0.7, 0, 0.7, 0.6, 0.6, 1, 0.8},
    {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.5, 0.5, 0.5, 1, 0.7},
    {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0.2, 0, 0, 1, 0.5},
    {1, 1, 1, 1, 1, 0, 0, 0, 0.5, 1, 0},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {0.7, 0.7, 1, 0.7, 0.7, 0, 0.5, 0.6, 0.6, 1, 0.8},
    {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.2, 0.2, 0.5, 1, 0.7},
    {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0, 0, 0, 1, 0.5},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9},
    {1, 0, 1, 0, 1, 1},
    {1, 1, 1, 1, 1, 1},
    {1, 0, 1, 0, 1, 0},
    {1, 1, 1, 1, 1, 0},
};

// A new object holds the standard tables and the default file name, so assigning one resets both
// together.
struct BeiwertZustand {
    NW_Faktortabellen tabellen = kStandard;
    std::string datei = "nachweis.val";
};

BeiwertZustand& Zustand() {
    static BeiwertZustand z;
    return z;
}

// tabelle points into the working copy and n is its length. The entries own nothing and stay valid
// as long as the tables they were made from.
struct Schluessel {
    const char* wort;
    int n;
    double* tabelle;
};

// Each keyword includes its colon, which keeps a short one from matching a longer one:
// "DIN1045_psi_0:" does not fit a line with "DIN1045_psi_0snow:". The order of the list therefore
// does not matter. Four rows of kStandard have no keyword here and cannot be changed by the file.
std::vector<Schluessel> Schluesselwoerter(NW_Faktortabellen& t) {
    return {
        {"gamma_sup_gebrauch_allways:", 6, t.gamma_sup_gebrauch_allways},
        {"gamma_inf_gebrauch_allways:", 6, t.gamma_inf_gebrauch_allways},
        {"gamma_altenorm_allways_inf:", 6, t.gamma_altenorm_allways_inf},
        {"gamma_altenorm_allways_sup:", 6, t.gamma_altenorm_allways_sup},
        {"gamma_altenorm_NCHW001_sup:", 6, t.gamma_altenorm_NCHW001_sup},
        {"gamma_altenorm_NCHW002_sup:", 6, t.gamma_altenorm_NCHW002_sup},
        {"DIN1045_gamma_inf1_linear_norm:", 6, t.DIN1045_gamma_inf1_linear_norm},
        {"DIN1045_gamma_sup1_linear_norm:", 6, t.DIN1045_gamma_sup1_linear_norm},
        {"DIN1045_gamma_sup1_nonlin_norm:", 6, t.DIN1045_gamma_sup1_nonlin_norm},
        {"DIN1045_gamma_inf1_linear_spec:", 6, t.DIN1045_gamma_inf1_linear_spec},
        {"DIN1045_gamma_sup1_linear_spec:", 6, t.DIN1045_gamma_sup1_linear_spec},
        {"DIN1045_gamma_inf1_linear_nor1:", 6, t.DIN1045_gamma_inf1_linear_nor1},
        {"DIN1045_gamma_sup1_linear_nor1:", 6, t.DIN1045_gamma_sup1_linear_nor1},
        {"DIN1045_gamma_sup1_nonlin_nor1:", 6, t.DIN1045_gamma_sup1_nonlin_nor1},
        {"DIN1045_gamma_inf1_linear_spe1:", 6, t.DIN1045_gamma_inf1_linear_spe1},
        {"DIN1045_gamma_sup1_linear_spe1:", 6, t.DIN1045_gamma_sup1_linear_spe1},
        {"DIN1045_gamma_inf1_linear_nor2:", 6, t.DIN1045_gamma_inf1_linear_nor2},
        {"DIN1045_gamma_sup1_linear_nor2:", 6, t.DIN1045_gamma_sup1_linear_nor2},
        {"DIN1045_gamma_sup1_nonlin_nor2:", 6, t.DIN1045_gamma_sup1_nonlin_nor2},
        {"DIN1045_gamma_inf1_linear_spe2:", 6, t.DIN1045_gamma_inf1_linear_spe2},
        {"DIN1045_gamma_sup1_linear_spe2:", 6, t.DIN1045_gamma_sup1_linear_spe2},
        {"DIN1045_gamma_sup1_linear_mued:", 6, t.DIN1045_gamma_sup1_linear_mued},
        {"DIN1045_gamma_inf1_linear_mued:", 6, t.DIN1045_gamma_inf1_linear_mued},
        {"Eurocode_gamma_inf1_norm:", 6, t.Eurocode_gamma_inf1_norm},
        {"Eurocode_gamma_sup1_norm:", 6, t.Eurocode_gamma_sup1_norm},
        {"Eurocode_gamma_inf1_spec:", 6, t.Eurocode_gamma_inf1_spec},
        {"Eurocode_gamma_sup1_spec:", 6, t.Eurocode_gamma_sup1_spec},
        {"DIN18800_gamma_inf1_norm:", 6, t.DIN18800_gamma_inf1_norm},
        {"DIN18800_gamma_sup1_norm:", 6, t.DIN18800_gamma_sup1_norm},
        {"DIN18800_gamma_inf1_spec:", 6, t.DIN18800_gamma_inf1_spec},
        {"DIN18800_gamma_sup1_spec:", 6, t.DIN18800_gamma_sup1_spec},
        {"DIN1045_psi_X:", 11, t.DIN1045_psi_X},
        {"DIN1045_psi_0:", 11, t.DIN1045_psi_0},
        {"DIN1045_psi_1:", 11, t.DIN1045_psi_1},
        {"DIN1045_psi_2:", 11, t.DIN1045_psi_2},
        {"DIN1045_psi_0snow:", 11, t.DIN1045_psi_0snow},
        {"DIN1045_psi_1snow:", 11, t.DIN1045_psi_1snow},
        {"DIN1045_psi_2snow:", 11, t.DIN1045_psi_2snow},
        {"DIN1045_psi_mued:", 11, t.DIN1045_psi_mued},
        {"Eurocode_psi_X:", 11, t.Eurocode_psi_X},
        {"Eurocode_psi_0:", 11, t.Eurocode_psi_0},
        {"Eurocode_psi_1:", 11, t.Eurocode_psi_1},
        {"Eurocode_psi_2:", 11, t.Eurocode_psi_2},
        {"DIN18800_psi_N:", 11, t.DIN18800_psi_N},
        {"DIN18800_psi_H:", 11, t.DIN18800_psi_H},
    };
}

}  // namespace

// Gives the working copy itself, so a caller can change it. NW_Standardbeiwerte gives the constant
// values for comparison.
NW_Faktortabellen& NW_Beiwerte() { return Zustand().tabellen; }
const NW_Faktortabellen& NW_Standardbeiwerte() { return kStandard; }
void NW_ResetBeiwerte() { Zustand() = BeiwertZustand{}; }

// A null name brings back the default file name.
void NW_SetBeiwerteDatei(const char* name) { Zustand().datei = name ? name : "nachweis.val"; }

// Returns 1 when the line belongs to the keyword, even if its numbers are faulty, and 0 when it
// does not. The caller can thus stop searching after a format error.
int NW_LiesBeiwertZeile(const char* zeile, const char* schluessel, double* tabelle, int n) {
    if (!zeile || !schluessel) return 0;
    std::size_t len = std::strlen(schluessel);
    // The keyword has to start in the first column; a line with a blank in front of it does not
    // match.
    if (std::strncmp(zeile, schluessel, len) != 0) return 0;
    // The numbers are collected here first, so a line with too few of them leaves the table
    // unchanged. Eleven is the length of the longest tables.
    double werte[11] = {0};
    int gelesen = 0;
    const char* p = zeile + len;
    while (gelesen < n && gelesen < 11) {
        char* ende = nullptr;
        double v = std::strtod(p, &ende);
        // strtod skips white space and leaves ende at p when no number follows, which ends the
        // loop at the line's end or at other text. Numbers beyond the first n are not read.
        if (ende == p) break;
        werte[gelesen++] = v;
        p = ende;
    }
    if (gelesen < n) {
        std::printf("Formatfehler in NACHWEIS.VAL bei Steuerwort %s\n", schluessel);
        std::fflush(stdout);
        return 1;
    }
    // Without a table the line is only checked for its format.
    if (tabelle)
        for (int i = 0; i < n; ++i) tabelle[i] = werte[i];
    return 1;
}

void NW_LiesBeiwerteDatei(const std::string& pfad) {
    std::FILE* f = std::fopen(pfad.c_str(), "r");
    // A file that cannot be opened is no error: the tables stay as they are.
    if (!f) return;
    std::vector<Schluessel> woerter = Schluesselwoerter(Zustand().tabellen);
    char zeile[300];
    // At most 298 characters arrive in one call. A line of 400 characters is cut there and comes
    // without its line break.
    while (std::fgets(zeile, 299, f)) {
        std::size_t len = std::strlen(zeile);
        bool ganz = len > 0 && zeile[len - 1] == '\n';
        // The first matching keyword ends the search, since a line fills one table.
        for (const Schluessel& s : woerter)
            if (NW_LiesBeiwertZeile(zeile, s.wort, s.tabelle, s.n)) break;
        if (!ganz) {  // the rest of an overlong line is no line of its own
            int c;
            // Without this the rest would be read as the next line and could be taken for a
            // keyword. For a last line without a line break the loop meets the end of the file at
            // once.
            while ((c = std::fgetc(f)) != EOF && c != '\n') {
            }
        }
    }
    std::fclose(f);
}

void NW_LiesBeiwerte() {
    // The folder and the file name are joined with this platform's separator '/'.
    const char* ordner = CurOb_Privat_Datapath();
    // Without a data folder the file name is used alone, relative to the current directory.
    std::string pfad = ordner ? std::string(ordner) + "/" + Zustand().datei : Zustand().datei;
    NW_LiesBeiwerteDatei(pfad);
}

TALP_MODULE_RESET(Nachweisverw, "nachweisverw/nwbeiwrt", NW_ResetBeiwerte)
