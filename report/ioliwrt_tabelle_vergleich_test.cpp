// The table writer cut into steps against its body before the cut: every case writes the same
// bytes and returns the same value with both.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "material/core/bewwahlpos.h"
#include "platform/modulereset.h"
#include "report/ioliwrt.h"
#include "tests/support/testsupport.h"

int ZavTabelleSUEK_vorher(std::FILE* file, int nSpalten, int nZeilen, const OLITABSPALTE* spalten,
                          const int* zeilenAuswahl, int extremWahl, int flags, const int* titelAnzahl,
                          const char* const* titelZeilen, int nFussnoten, const char* const* fussnoten);

namespace {

using Schreiber = int (*)(std::FILE*, int, int, const OLITABSPALTE*, const int*, int, int, const int*,
                          const char* const*, int, const char* const*);

// Data of the columns (eight rows each).
const double kKraft[8] = {1.25, -3.5, 7.0, 7.0, 0.0, -3.5, 12.0, 0.004};
const double kFlaeche[8] = {0.0, 2.5, 0.0, 4.75, 4.75, 1e-9, -0.5, 3.0};
const double kMarker[8] = {-1e100, 1e100, 2e100, 3e100, -2e100, -3e100, 5.5, -6.25};
const double kSummeNe[8] = {1.0, 2.0, 2e100, 3.0, -2e100, 3e100, -3e100, 4.0};
// Markers that the sums leave out, without the +2e100 that stops them.
const double kSummeMarker[8] = {1.0, -2e100, 2.0, 3e100, -3e100, 4.0, 0.5, 1.5};
const double kNull[8] = {0.0, 0.001, 0.0, 2.0, 0.0, -0.004, 0.0, 0.0};
const double kNurNe[8] = {2e100, 2e100, 2e100, 2e100, 2e100, 2e100, 2e100, 2e100};
const double kNurUnendlich[8] = {1e100, -1e100, 1e100, 1e100, 1e100, 1e100, 1e100, 1e100};
// Turning points: plateaus that round to 0 with one decimal, sign changes, a last step up.
const double kWelle[8] = {0.0, 1.0, 1.02, 2.0, 1.0, 1.04, 1.0, 3.0};
struct Satz {
    int nr;
    double wert;
};
const Satz kSaetze[8] = {{1, 0.5}, {2, 1.5}, {3, -0.25}, {4, 8.0}, {5, 0.0}, {6, -9.5}, {7, 2.0}, {8, 1.0}};
const char kTexte[] = "Gurt oben   Gurt unten  \xE1" "bergang    Steg        " "Auflager    Feld 1      "
                      "Feld 2      eine sehr lange Bezeichnung";
const char kZeichen[] = "ABCDEFGH";
const int kFettZeilen[8] = {0, 1, 0, 0, 0, 0, 1, 0};

std::vector<BEWWAHLPOS> stabwahl() {
    std::vector<BEWWAHLPOS> p(8);
    const int anzahl[8] = {0, -1, 4, 6, 12, 2, 3, 5};
    const int bund[8] = {1, 1, 1, 2, 3, 1, 1, 2};
    for (int i = 0; i < 8; ++i) {
        p[static_cast<std::size_t>(i)].anzahl = anzahl[i];
        p[static_cast<std::size_t>(i)].wert168 = bund[i];
        p[static_cast<std::size_t>(i)].dm_index = i % 5;
    }
    return p;
}
const std::vector<BEWWAHLPOS> kStaebe = stabwahl();

OLITABSPALTE zahlSpalte(const char* titel, const char* symbol, const char* typ, int breite, int k, const double* d) {
    OLITABSPALTE s;
    s.Titel = titel;
    s.Symbol = symbol;
    s.Typ = typ;
    s.Breite = breite;
    s.Nachkomma = k;
    s.Daten = d;
    return s;
}

// Every kind of column, titles spanned and not, every extreme kind, sums with and without markers.
std::vector<OLITABSPALTE> gemischt() {
    std::vector<OLITABSPALTE> sp;
    OLITABSPALTE zz;
    zz.Symbol = "-Nr";
    zz.Nachkomma = 3;
    sp.push_back(zz);
    OLITABSPALTE txt;
    txt.Titel = "";
    txt.Symbol = "Bauteil";
    txt.Typ = "TXT Ort";
    txt.Breite = 10;
    txt.Nachkomma = 12;
    txt.Daten = kTexte;
    sp.push_back(txt);
    OLITABSPALTE ch;
    ch.Titel = "Art";
    ch.Symbol = "+A";
    ch.Typ = "CHAR";
    ch.Breite = 3;
    ch.Daten = kZeichen;
    ch.Summe = 1;  // no sum for a text column
    sp.push_back(ch);
    OLITABSPALTE gew;
    gew.Titel = "";
    gew.Symbol = "gew.";
    gew.Typ = "GEW Stahl";
    gew.Breite = 12;
    gew.Daten = kStaebe.data();
    sp.push_back(gew);
    OLITABSPALTE kraft = zahlSpalte("Kr\xE1" "fte", "N\xCE\\Ed\xCEr", "kN", 7, 2, kKraft);
    kraft.Unterstrichen = 3;
    kraft.Fett = -2;
    kraft.FettZeilen = kFettZeilen;
    kraft.Summe = 1;
    sp.push_back(kraft);
    OLITABSPALTE fl = zahlSpalte("=", "A\xCE\\s\xCEr", "cm\xCE/2\xCEr", 5, 2, kFlaeche);
    fl.Unterstrichen = -1;
    fl.Fett = 2;
    sp.push_back(fl);
    OLITABSPALTE q = zahlSpalte("", "+q", "kN/m", 6, 1, &kSaetze[0].wert);
    q.Schrittweite = sizeof(Satz);
    q.Faktor = 10.0;
    q.Unterstrichen = 5;
    q.Fett = 1;
    q.Summe = 1;
    sp.push_back(q);
    OLITABSPALTE m = zahlSpalte("Marken", "-m", "-", 6, 0, kMarker);
    m.Unterstrichen = -2;
    m.Fett = 3;
    sp.push_back(m);
    OLITABSPALTE ne = zahlSpalte("=", "s", "kNm", 6, 1, kSummeNe);
    ne.Summe = 1;
    ne.Unterstrichen = 2;
    sp.push_back(ne);
    sp.push_back(zahlSpalte("leer", "x", "m", 4, 0, nullptr));
    return sp;
}

// Text and row numbers only: no numeric column.
std::vector<OLITABSPALTE> nurText() {
    std::vector<OLITABSPALTE> sp(2);
    sp[1].Titel = "Name";
    sp[1].Symbol = "Bez.";
    sp[1].Typ = "TXT";
    sp[1].Breite = 12;
    sp[1].Daten = kTexte;
    return sp;
}

// Numbers only; the first column has no sum and the second has one.
std::vector<OLITABSPALTE> zahlen() {
    std::vector<OLITABSPALTE> sp;
    sp.push_back(zahlSpalte("", "w", "mm", 0, 1, kWelle));
    OLITABSPALTE n = zahlSpalte("", "n", "mm", 3, 2, kNull);
    n.Summe = 1;
    sp.push_back(n);
    sp.push_back(zahlSpalte("", "ne", "mm", 3, 2, kNurNe));
    sp.push_back(zahlSpalte("", "oo", "mm", 3, 2, kNurUnendlich));
    sp.push_back(zahlSpalte("", "l", "mm", 3, 0, nullptr));
    OLITABSPALTE m = zahlSpalte("", "m", "mm", 3, 0, kSummeMarker);
    m.Summe = 1;
    sp.push_back(m);
    return sp;
}

// A first column without a sum that is not a row-number column, and a zero width.
std::vector<OLITABSPALTE> summeOhneNummer(int breite) {
    std::vector<OLITABSPALTE> sp;
    sp.push_back(zahlSpalte("", "", "", breite, 0, kKraft));
    OLITABSPALTE s = zahlSpalte("", "", "", breite, 3, kKraft);
    s.Summe = 1;
    sp.push_back(s);
    return sp;
}

const int kAuswahl[8] = {1, 0, 1, 1, 0, 1, 1, 1};
const int kAnzahl[3] = {1, -1, 2};
const char* const kTitelZeilen[3] = {"Tabelle 1", nullptr, "je %% Meter"};
const char* const kFussnoten[3] = {"Fu\xE1note 50 %% mehr", nullptr, "dritte"};

struct Fall {
    const char* name;
    std::vector<OLITABSPALTE> (*spalten)();
    int nSpalten = -1;  // -1: all
    int nZeilen = 8;
    const int* auswahl = nullptr;
    int extremWahl = 0;
    int flags = 0;
    const int* titelAnzahl = nullptr;
    const char* const* titelZeilen = nullptr;
    int nFussnoten = 0;
    const char* const* fussnoten = nullptr;
    int zeilenGrenze = 100;
    bool tabellenAus = false;
    bool ohneSpalten = false;
};

std::vector<OLITABSPALTE> breiteNull() { return summeOhneNummer(0); }
std::vector<OLITABSPALTE> breiteVier() { return summeOhneNummer(4); }

const std::vector<Fall>& faelle() {
    static const std::vector<Fall> f = {
        {"alles", gemischt},
        {"ohneEinheiten", gemischt, -1, 8, nullptr, 999, 0x1 | 0x8},
        {"minimum", gemischt, -1, 8, kAuswahl, -999, 0x4},
        {"beideFett", gemischt, -1, 8, nullptr, 999999, 0x20},
        {"beideUnterstrichen", gemischt, -1, 8, kAuswahl, 9999, 0x20 | 0x80},
        {"maximumUnterstrichen", gemischt, -1, 8, nullptr, 50, 0x40},
        {"minimumUnterstrichen", gemischt, -1, 8, nullptr, -50, 0x2},
        {"spalteMaximum", gemischt, -1, 8, nullptr, 5, 0x10},
        {"spalteMinimum", gemischt, -1, 8, nullptr, -7, 0x100},
        {"spalteText", gemischt, -1, 8, nullptr, 2, 0},
        {"titel", gemischt, -1, 8, nullptr, 0, 0, kAnzahl, kTitelZeilen, 3, kFussnoten},
        {"zeilenGrenze", gemischt, -1, 8, nullptr, 0, 0, nullptr, nullptr, 0, nullptr, 8},
        {"wenigerSpalten", gemischt, 5, 8, kAuswahl, 999},
        {"eineSpalte", gemischt, 1, 8},
        {"zweiZeilen", zahlen, -1, 2, nullptr, 0, 0x10},
        {"eineZeile", zahlen, -1, 1, nullptr, 999, 0x10 | 0x20},
        {"wendepunkte", zahlen, -1, 8, nullptr, 9999, 0x10},
        {"grenzwerte", zahlen, -1, 8, nullptr, -999, 0x100 | 0x20},
        {"nullzeilen", zahlen, -1, 8, nullptr, 999999, 0x2 | 0x80},
        {"textOhneZahlen", nurText, -1, 8, nullptr, 999},
        {"textSpalte", nurText, -1, 8, nullptr, -2, 0x100 | 0x2},
        {"textWendepunkte", nurText, -1, 8, kAuswahl, 0, 0x10},
        {"summeBreiteNull", breiteNull, -1, 8, nullptr, 0, 0x80},
        {"summeErsteSpalte", breiteVier, -1, 8, nullptr, 0, 0x20},
        {"summeNullzeilen", breiteVier, -1, 8, nullptr, 0, 0x2},
        {"titelOhneZeilen", gemischt, -1, 8, nullptr, 0, 0, kAnzahl},
        {"keineZeilenOhneFlags", gemischt, -1, 0},
        {"tabellenAus", gemischt, -1, 8, nullptr, 0, 0x40, nullptr, nullptr, 0, nullptr, 100, true},
        {"keineSpalten", gemischt, 0, 8, nullptr, 0, 0x40},
        {"keineZeilen", gemischt, -1, 0, nullptr, 0, 0x40},
        {"spaltenNull", gemischt, -1, 8, nullptr, 0, 0x40, nullptr, nullptr, 0, nullptr, 100, false, true},
        {"fussnotenOhneTexte", gemischt, -1, 8, nullptr, 0, 0, nullptr, nullptr, 2, nullptr},
    };
    return f;
}

class ZavTabelleVergleich : public ::testing::TestWithParam<Fall> {
protected:
    void SetUp() override { talp::resetAllModuleState(); }
    void TearDown() override { talp::resetAllModuleState(); }

    // Runs the case with one of the writers on the given stream; its return value.
    static int rufe(Schreiber schreib, const Fall& f, std::FILE* file) {
        talp::resetAllModuleState();
        std::vector<OLITABSPALTE> alloc;
        std::vector<OLITABSPALTE> sp = f.spalten();
        InitAllocOLITABSPALTE(static_cast<int>(sp.size()), &alloc);
        ZavSetTabZeilenGrenze(f.zeilenGrenze);
        if (f.tabellenAus) ZavAusgabeSchalter().tabelle = 0;
        const int n = f.nSpalten < 0 ? static_cast<int>(sp.size()) : f.nSpalten;
        return schreib(file, n, f.nZeilen, f.ohneSpalten ? nullptr : sp.data(), f.auswahl, f.extremWahl, f.flags,
                       f.titelAnzahl, f.titelZeilen, f.nFussnoten, f.fussnoten);
    }
};

TEST_P(ZavTabelleVergleich, SameBytesAndResult) {
    const Fall& f = GetParam();
    int rAlt = 7, rNeu = 7;
    const std::string alt = talp::test::writtenBy([&](std::FILE* file) { rAlt = rufe(ZavTabelleSUEK_vorher, f, file); });
    const std::string neu = talp::test::writtenBy([&](std::FILE* file) { rNeu = rufe(ZavTabelleSUEK, f, file); });
    EXPECT_EQ(rAlt, rNeu);
    EXPECT_EQ(alt, neu);
    // Without a stream both write nothing and return 0.
    EXPECT_EQ(rufe(ZavTabelleSUEK_vorher, f, nullptr), rufe(ZavTabelleSUEK, f, nullptr));
}

TEST_P(ZavTabelleVergleich, SameResultOnAFailingStream) {
    const Fall& f = GetParam();
    talp::test::FailingWrites ziel;
    std::FILE* a = ziel.stream(true);
    std::FILE* b = ziel.stream(true);
    EXPECT_EQ(rufe(ZavTabelleSUEK_vorher, f, a), rufe(ZavTabelleSUEK, f, b));
    std::fclose(a);
    std::fclose(b);
}

INSTANTIATE_TEST_SUITE_P(Faelle, ZavTabelleVergleich, ::testing::ValuesIn(faelle()),
                         [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

TEST(ZavTabelleVergleichAbbruch, MoreColumnsThanAllocatedEndBoth) {
    talp::test::TempDir dir;
    const std::string pfad = dir.file("x.zav");
    for (Schreiber schreib : {ZavTabelleSUEK_vorher, &ZavTabelleSUEK}) {
        talp::resetAllModuleState();
        std::vector<OLITABSPALTE> sp;
        InitAllocOLITABSPALTE(2, &sp);
        std::vector<OLITABSPALTE> mehr(3);
        EXPECT_EXIT(
            {
                std::FILE* f = std::fopen(pfad.c_str(), "w");
                schreib(f, 3, 1, mehr.data(), nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
            },
            testing::ExitedWithCode(3), "zuwenig Spalten allociert! -> Programmabbruch");
    }
}

}  // namespace
