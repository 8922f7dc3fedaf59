// EC3 parameter set of a national annex: partial factors of EN 1993-1-1 and EN 1993-1-8.
#pragma once

#include <cstdio>

struct NAD_EC3_1 {
    int Version;
    double gamma_M0, gamma_M1, gamma_M2;
    double gamma_M0_A, gamma_M1_A, gamma_M2_A;
    int f_LT;
};

struct NAD_EC3_8 {
    int Version;
    double gamma_M3, gamma_M4, gamma_M5, gamma_M6_ser, gamma_M7, gamma_M3_ser;
};

struct NAD_EC3 {
    int Modus;
    NAD_EC3_1 EC3_1;
    NAD_EC3_8 EC3_8;
};

void Init_NAD_EC3(NAD_EC3* set);
void Init_NAD_EC3_NA(NAD_EC3* set);
void Init_NAD_EC3_1(NAD_EC3_1* part);
void Init_NAD_EC3_1_NA(NAD_EC3_1* part);
void Init_NAD_EC3_8(NAD_EC3_8* part);
void Init_NAD_EC3_8_NA(NAD_EC3_8* part);
void SetModus_NAD_EC3(NAD_EC3* set, int mode);
void Schreib_NAD_EC3(std::FILE* f, const NAD_EC3* set);
// 0 when both parts were read, non-zero otherwise.
int Lies_NAD_EC3(std::FILE* f, NAD_EC3* set, int blockMode);
// The parts: 0 read, 1 a value missing or not a number.
int Lies_NAD_EC3_1(std::FILE* f, NAD_EC3_1* part);
int Lies_NAD_EC3_8(std::FILE* f, NAD_EC3_8* part);
// 0 equal, 1 different (or a null set); parts of an old version count as equal.
int Vergleich_NAD_EC3(const NAD_EC3* a, const NAD_EC3* b);
int Vergleich_NAD_EC3_1(const NAD_EC3_1* a, const NAD_EC3_1* b);
int Vergleich_NAD_EC3_8(const NAD_EC3_8* a, const NAD_EC3_8* b);
void Copy_NAD_EC3(NAD_EC3* dst, const NAD_EC3* src);
void Copy_NAD_EC3_1(NAD_EC3_1* dst, const NAD_EC3_1* src);
void Copy_NAD_EC3_8(NAD_EC3_8* dst, const NAD_EC3_8* src);
