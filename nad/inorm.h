// Catalogue of standards: design code numbers, their names with and without edition, their
// literature citations, and the version text of an installed program folder.
#pragma once

#include <cstdint>

// Design codes of the catalogue.
enum NormCode {
    NORM_DIN1045 = 0,
    NORM_DIN1045_1 = 1,
    NORM_DINFB102 = 2,
    NORM_OENORM_B4700 = 3,
    NORM_EC2 = 4,
    NORM_DINFB101 = 5,
    NORM_DINFB103 = 6,
    NORM_DINFB104 = 7,
    NORM_DIN1055_100 = 8,
    NORM_DIN1053_100 = 9,
    NORM_EC2_BRAND = 10,
    NORM_EC0 = 11,
    NORM_EC3 = 12,
    NORM_EC3_1_8 = 13,
};

// Edition switch of DIN 1045-1 and the DIN-Fachberichte: 1 (the start value) selects the
// edition of July 2001, 0 the edition of August 2008.
void SetNormAusgabe(int value);
int GetNormAusgabe();  // the edition switch (1 July 2001, 0 August 2008)

// Edition switch of the fire part: non-zero selects the prestandard DIN V ENV 1992-1-2.
void SetBrandNormAusgabe(intptr_t value);
intptr_t GetBrandNormAusgabe();

// Sets the edition switch of DIN 1045-1 for the lifetime of the object and puts back the value it
// found on every path out of the scope.  Every temporary change of the switch goes through it.
class NormAusgabeSchalter {
public:
    explicit NormAusgabeSchalter(int value) : alt_(GetNormAusgabe()) { SetNormAusgabe(value); }
    ~NormAusgabeSchalter() { SetNormAusgabe(alt_); }
    NormAusgabeSchalter(const NormAusgabeSchalter&) = delete;
    NormAusgabeSchalter& operator=(const NormAusgabeSchalter&) = delete;

private:
    int alt_;
};

// The same for the edition switch of the fire part.
class BrandNormAusgabeSchalter {
public:
    explicit BrandNormAusgabeSchalter(intptr_t value) : alt_(GetBrandNormAusgabe()) { SetBrandNormAusgabe(value); }
    ~BrandNormAusgabeSchalter() { SetBrandNormAusgabe(alt_); }
    BrandNormAusgabeSchalter(const BrandNormAusgabeSchalter&) = delete;
    BrandNormAusgabeSchalter& operator=(const BrandNormAusgabeSchalter&) = delete;

private:
    intptr_t alt_;
};

// Name of a design code, long or short (kurz != 0), with the edition when mit_Ausgabe != 0.
// The text stays valid until the next call. Unknown codes give "".
const char* NormName(int code, int mit_Ausgabe, int kurz);

// Fills the citation lines of a standard and stores a pointer to each into zeilen (room for 6
// pointers); returns the line count. The lines stay valid until the next call.
int NormZitat(int code, const char** zeilen);

// Version text of the program folder `folder` below the EXEC folder (from its VERSION file), or
// null when EXEC is not set or the file cannot be read. Valid until the next call.
const char* LiesVersionsDatei(const char* folder);

// Puts the catalogue's module state back to its start values (tests).
void ResetNormKatalog();
