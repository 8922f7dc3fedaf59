// The EC0 load-factor set of a national annex: defaults, text form written and read, comparison and copy.
#include "nad/inadec0.h"

#include <cmath>

#include "nad/inadfile.h"
#include "nad/nadtext.h"

const char* const NAD_EC0_ArtName[NAD_EC0_ARTEN] = {
    "ständige Lasten", "veränderliche Lasten", "Flüssigkeitsdruck/Maschinenlasten",
    "Zwang",           "Vorspannung",          "außergewöhnliche Einwirkungen",
    "Erdbeben"};

const char* const NAD_EC0_KategorieName[NAD_EC0_KATEGORIEN] = {"Wohn-, Büroräume",
                                                               "Versammlungs-, Verkaufsräume",
                                                               "Lagerräume",
                                                               "Fahrzeuge bis 30 kN",
                                                               "Fahrzeuge bis 160 kN",
                                                               "Dächer",
                                                               "Schnee/Eis bis 1000 m ü.NN",
                                                               "Schnee/Eis über 1000 m ü.NN",
                                                               "Wind",
                                                               "Temperatur",
                                                               "Baugrundsetzungen",
                                                               "sonstige Einwirkungen"};

const char* const NAD_EC0_KategorieBuchstabe[NAD_EC0_KATEGORIEN] = {"A, B", "C, D", "  E ", "  F ", "  G ", "  H ",
                                                                    "",     "",     "",     "",     "",     ""};

const char* const NAD_EC0_SituationName[NAD_EC0_SITUATIONEN] = {
    "ständigen und vorübergehenden Bemessungssituation", "außergewöhnlichen Bemessungssituation",
    "Erdbebenbemessungssituation", "Gebrauchstauglichkeits- und Ermüdungsnachweise"};

NAD_EC0* Init_NAD_EC0(NAD_EC0* s) {
    if (!s) return s;
    // gamma_F,sup / gamma_F,inf per kind (rows) and situation (columns).
    static const double gamma[NAD_EC0_ARTEN][NAD_EC0_SITUATIONEN][2] = {
        {{1.35, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}},
        {{1.5, 0}, {1.0, 0}, {1.0, 0}, {1.0, 0}},
        {{1.35, 0}, {1.0, 0}, {1.0, 0}, {1.0, 0}},
        {{1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 0}},
        {{1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}},
        {{0, 0}, {1.0, 1.0}, {0, 0}, {0, 0}},
        {{0, 0}, {0, 0}, {1.0, 1.0}, {0, 0}},
    };
    static const double psi[NAD_EC0_KATEGORIEN][3] = {
        {0.7, 0.5, 0.3}, {0.7, 0.7, 0.6}, {1.0, 0.9, 0.8}, {0.7, 0.7, 0.6}, {0.7, 0.5, 0.3}, {0, 0, 0},
        {0.5, 0.2, 0},   {0.7, 0.5, 0.2}, {0.6, 0.2, 0},   {0.6, 0.5, 0},   {1.0, 1.0, 1.0}, {0.8, 0.7, 0.5},
    };
    for (int sit = 0; sit < NAD_EC0_SITUATIONEN; ++sit)
        for (int art = 0; art < NAD_EC0_ARTEN; ++art)
            for (int k = 0; k < 2; ++k) s->Gamma[NAD_EC0_ARTEN * sit + art][k] = gamma[art][sit][k];
    for (int c = 0; c < NAD_EC0_KATEGORIEN; ++c)
        for (int k = 0; k < 3; ++k) s->Psi[c][k] = psi[c][k];
    return s;
}

void Schreib_NAD_EC0(std::FILE* f, const NAD_EC0* s) {
    if (!f || !s) return;
    for (const auto& p : s->Gamma) std::fprintf(f, " %.2f %.2f\n", p[0], p[1]);
    for (const auto& t : s->Psi) std::fprintf(f, " %.2f %.2f %.2f\n", t[0], t[1], t[2]);
}

int Lies_NAD_EC0(std::FILE* f, NAD_EC0* s, int blockMode) {
    if (!f || !s) return 1;
    int version = 1;
    if (!blockMode) {
        int v = 1;
        const int found = SucheSchluesselwortVersion(f, " Lastfaktoren", "#NAD", &v);
        if (found != 1) return 2;
        version = v;
    }
    for (int i = 0; i < NAD_EC0_ARTEN; ++i)
        if (!nadtext::Zahl(f, s->Gamma[i][0]) || !nadtext::Zahl(f, s->Gamma[i][1])) return 1;
    if (version > 0)
        for (int i = NAD_EC0_ARTEN; i < NAD_EC0_PAARE; ++i)
            if (!nadtext::Zahl(f, s->Gamma[i][0]) || !nadtext::Zahl(f, s->Gamma[i][1])) return 1;
    for (auto& t : s->Psi)
        for (double& v : t)
            if (!nadtext::Zahl(f, v)) return 1;
    return 0;
}

int Vergleich_NAD_EC0(const NAD_EC0* a, const NAD_EC0* b) {
    if (!a || !b) return 1;
    for (int i = 0; i < NAD_EC0_PAARE; ++i)
        for (int k = 0; k < 2; ++k)
            if (std::fabs(a->Gamma[i][k] - b->Gamma[i][k]) > 0.0001) return 1;
    for (int i = 0; i < NAD_EC0_KATEGORIEN; ++i)
        for (int k = 0; k < 3; ++k)
            if (std::fabs(a->Psi[i][k] - b->Psi[i][k]) > 0.0001) return 1;
    return 0;
}

void Copy_NAD_EC0(NAD_EC0* dst, const NAD_EC0* src) {
    if (dst && src) *dst = *src;
}
