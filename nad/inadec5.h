// EC5 parameter set of a national annex: timber parameters of EN 1995-1-1.
#pragma once

#include <cstdio>

constexpr int NAD_EC5_FORMATVERSION = 10;

struct NAD_EC5 {
    int Modus;
    int Version;
    int NA1_Zuordnung;
    int NA11_Einschlagtiefe;
    double gamma_M_LVL;
    double gamma_M_Spanplatten;
    double gamma_M_HarteFaser;
    double gamma_M_MittelharteFaser;
    double gamma_M_MDF;
    double gamma_M_WeicheFaser;
    double gamma_M_Verbindungen;
    double gamma_M_Nagelplatten;
    double gamma_M_StahlVerbindungen;
    double gamma_M_Gipskarton;
    int NA4_kmod;
    int NA15_Naegel;
    int Gewindestangen;
    int BDK_NA;
    int Verbindungsmittel_NA;
    int NA1_Index_b;
    int Brand_Wahl;
    double gamma_M_Vollholz;
    double gamma_M_BSH;
    double gamma_M_Ausserg;
    double gamma_M_Brand;
    double kmod[5][3];  // load-duration class x service class
    double kdef[3];
    double Grenzwert[3][2];  // span divisor for beams, for cantilevers
    int Rissfaktor_Regel;
    int Gebrauch_Teilnachweis3;
    double kcr_Vollholz;
    double kcr_Andere;
};

void Init_NAD_EC5(NAD_EC5* set);
void Init_NAD_EC5_NA(NAD_EC5* set);
void SetModus_NAD_EC5(NAD_EC5* set, int mode);
// Writes format version 10; returns 0, or 1 when a line could not be written.
int Schreib_NAD_EC5(std::FILE* f, const NAD_EC5* set);
// Reads any format version 0 to 10. Returns 0 when the block was read completely, 1 when a value
// could not be scanned (values read so far stay), 2 when the heading was not found.
int Lies_NAD_EC5(std::FILE* f, NAD_EC5* set, int blockMode);
// 0 equal, 1 different (or a null set); sets of an older format version count as equal.
int Vergleich_NAD_EC5(const NAD_EC5* a, const NAD_EC5* b);
void Copy_NAD_EC5(NAD_EC5* dst, const NAD_EC5* src);
