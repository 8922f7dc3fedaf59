// The structural-steel and bolt grade tables: lookup by grade code, yield strength by thickness, design
// values and the grade list of a sheet.
#include "steel/stahlguete.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "platform/brovwin.h"

namespace {

constexpr double kE = 210000.0;
constexpr double kG = 81000.0;
constexpr double kNu = 0.3;
constexpr double kAlphaT = 1.2e-05;
constexpr double kInvSqrt3 = 0.5773502691896258;

using Tabelle_t = std::array<StahlGuete, StahlGuete_Anzahl>;

#define SG(row, name, fyk1, fyk2, t1, t2, fuk, aw) \
    StahlGuete { row, name, kE, kG, kNu, kAlphaT, fyk1, fyk2, t1, t2, fuk, aw }

// Table 0: the grades with the older yield strengths (240 / 360 N/mm² for S235 / S355).
constexpr Tabelle_t StahlGueten0 = {{
    SG(0, "S235JR (St37-2)", 240, 215, 40, 100, 360, 0.95),
    SG(1, "S235JRG1 (USt37-2)", 240, 215, 40, 100, 360, 0.95),
    SG(2, "S235JRG2 (RSt37-2)", 240, 215, 40, 100, 360, 0.95),
    SG(3, "S235J0 (St37-3)", 240, 215, 40, 100, 360, 0.95),
    SG(4, "S355J0 (St52-3)", 360, 335, 40, 80, 490, 0.8),
    SG(5, "S235 (St37)", 240, 215, 40, 100, 360, 0.95),
    SG(6, "S275 (St44)", 275, 255, 40, 80, 410, 0.95),
    SG(7, "S355 (St52)", 360, 335, 40, 80, 490, 0.8),
    SG(8, "S275 N/NL", 275, 255, 40, 80, 370, 0.95),
    SG(9, "S275 M/ML", 275, 255, 40, 80, 370, 0.95),
    SG(10, "S355 N/NL", 360, 335, 40, 80, 470, 0.8),
    SG(11, "S355 M/ML", 360, 335, 40, 80, 450, 0.8),
    SG(12, "S460 N/NL", 460, 430, 40, 80, 550, 0.6),
    SG(13, "S460 M/ML", 460, 430, 40, 80, 530, 0.6),
    SG(14, "S 240 GP", 240, 215, 40, 80, 340, 0.95),
    SG(15, "S 270 GP", 270, 250, 40, 80, 410, 0.95),
    SG(16, "S 320 GP", 320, 295, 40, 80, 440, 0.95),
    SG(17, "S 355 GP", 355, 330, 40, 80, 480, 0.8),
    SG(18, "S 390 GP", 390, 365, 40, 80, 490, 0.8),
    SG(19, "S 430 GP", 430, 400, 40, 80, 510, 0.6),
    SG(20, "St Sp 460", 460, 430, 40, 80, 550, 0.6),
    SG(21, "St Sp 500", 500, 460, 40, 80, 590, 0.6),
    SG(22, "FK 3.6", 180, 180, 80, 80, 300, 0.6),
    SG(23, "FK 4.6", 240, 240, 80, 80, 400, 0.6),
    SG(24, "FK 4.8", 320, 320, 80, 80, 400, 0.6),
    SG(25, "FK 5.6", 300, 300, 80, 80, 500, 0.6),
    SG(26, "FK 5.8", 400, 400, 80, 80, 500, 0.6),
    SG(27, "FK 8.8", 640, 640, 80, 80, 800, 0.6),
    SG(28, "FK 10.9", 900, 900, 80, 80, 1000, 0.6),
    SG(29, "S235 (1052)", 240, 215, 40, 100, 360, 0.95),
    SG(30, "S275 (1052)", 275, 255, 40, 80, 430, 0.95),
    SG(31, "S355 (1052)", 360, 335, 40, 80, 510, 0.8),
    SG(32, "S450", 440, 410, 40, 80, 550, 0.6),
    SG(33, "S420 N/NL", 420, 390, 40, 80, 520, 0.6),
    SG(34, "S420 M/ML", 420, 390, 40, 80, 520, 0.6),
}};

#undef SG

// Where table 1 differs from table 0: the rows of S235 and S355 with f_y,k up to t1 of 235 and
// 355 N/mm², and the names of rows 5 to 7 without the old grade names.  Every other row and
// every other value is the same.
struct Abweichung {
    int32_t zeile;
    const char* name;  // nullptr: the name of table 0
    double fyk1;
};

constexpr Abweichung kAbweichungen1[] = {
    {0, nullptr, 235}, {1, nullptr, 235}, {2, nullptr, 235}, {3, nullptr, 235},  {4, nullptr, 355},
    {5, "S235", 235},  {6, "S275", 275},  {7, "S355", 355},  {10, nullptr, 355}, {11, nullptr, 355},
};

constexpr Tabelle_t MitAbweichungen(Tabelle_t t, const Abweichung* ab, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        StahlGuete& g = t[static_cast<size_t>(ab[i].zeile)];
        if (ab[i].name != nullptr) g.name = ab[i].name;
        g.fyk1 = ab[i].fyk1;
    }
    return t;
}

// Table 1: the grades with the newer yield strengths.
constexpr Tabelle_t StahlGueten1 =
    MitAbweichungen(StahlGueten0, kAbweichungen1, sizeof kAbweichungen1 / sizeof kAbweichungen1[0]);

uint32_t Zeile(int32_t code) { return static_cast<uint32_t>(code) & 0xFFFFu; }

const StahlGuete* Tabelle(int32_t code) {
    const auto hoch = static_cast<int16_t>((static_cast<uint32_t>(code) >> 16) & 0xFFFFu);
    return hoch == 1 ? StahlGueten1.data() : StahlGueten0.data();
}

}  // namespace

bool Is_StahlGuete_Code_Gueltig(int32_t code) { return Zeile(code) < static_cast<uint32_t>(StahlGuete_Anzahl); }

const StahlGuete* Get_StahlGuete(int32_t code) {
    const uint32_t zeile = Is_StahlGuete_Code_Gueltig(code) ? Zeile(code) : 0;
    return &Tabelle(code)[zeile];
}

double Get_StahlGuete_fyk(int32_t code, double t) {
    const StahlGuete* g = Get_StahlGuete(code);
    return t > g->t1 ? g->fyk2 : g->fyk1;
}

const char* Get_StahlGuete_Name(int32_t code) { return Get_StahlGuete(code)->name; }

int Calc_StahlGuete_Bemessung(int32_t code, double t, double gamma_M, StahlGueteBemessung* result) {
    if (result == nullptr) return 0;
    const double f = Get_StahlGuete_fyk(code, t);
    const bool gammaGueltig = std::isfinite(gamma_M) && gamma_M > 0.0;
    const double d = gammaGueltig ? f / gamma_M : 0.0;
    result->Druck = d;
    result->Zug = d;
    result->Schub = d * kInvSqrt3;
    result->Vergleich = d;
    return Is_StahlGuete_Code_Gueltig(code) && gammaGueltig ? 1 : 0;
}

int Fill_StahlGueten_Liste(int liste, const int32_t* codes, int n, int32_t current) {
    if (codes == nullptr || n <= 0) return 0;
    int pos = 0;
    for (int i = 0; i < n; ++i) {
        Fill_Stringlist_of_PS(liste, Get_StahlGuete_Name(codes[i]), BLACK_CI);
        if (codes[i] == current) pos = i;
    }
    return pos;
}

int32_t Get_StahlGuete_Code(int position, const int32_t* codes, int n) {
    if (codes == nullptr || position < 0 || position >= n) return StahlGuete_Standard;
    return codes[position];
}
