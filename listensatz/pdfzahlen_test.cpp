// Tests of the PDF files' fixed-point numbers against what glibc's printf gives: every digit, ties, zeros
// and range edges, cut buffers, integers, the wrapped snprintf and a comma locale.
#include "listensatz/pdfzahlen.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/testsupport.h"

extern "C" int __wrap___snprintf_chk(char* s, std::size_t maxlen, int flag, std::size_t slen, const char* format, ...);

namespace {

// What glibc prints: the tests' own calls are not fortified, so they reach glibc directly.
std::string glibc(const char* format, double d, int stern = -1) {
    char b[512];
    if (std::strcmp(format, "%.*f") == 0)
        std::snprintf(b, sizeof b, format, stern, d);
    else
        std::snprintf(b, sizeof b, format, d);
    return b;
}

std::string schnell(const char* format, double d, int stern = -1) {
    char b[512];
    const int n = pdfzahlen::festkomma(b, sizeof b, format, d, stern);
    if (n < 0) return "(glibc)";
    EXPECT_EQ(static_cast<std::size_t>(n), std::strlen(b)) << format << " " << d;
    return b;
}

// The numbers cairo prints, in every magnitude of a page (fractions of a point up to thousands)
// and beyond, with random mantissas: each in the three forms, with every precision cairo asks for.
TEST(PdfZahlen, EveryDigitAsGlibcPrintsIt) {
    std::mt19937_64 zufall(20261216);
    std::uniform_real_distribution<double> mantisse(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-25, 25);
    for (int i = 0; i < 40000; ++i) {
        const double d = (i % 2 ? -1.0 : 1.0) * mantisse(zufall) * std::pow(10.0, exponent(zufall));
        ASSERT_EQ(schnell("%f", d), glibc("%f", d)) << d;
        ASSERT_EQ(schnell("%.18f", d), glibc("%.18f", d)) << d;
        const int stellen = i % 41;
        ASSERT_EQ(schnell("%.*f", d, stellen), glibc("%.*f", d, stellen)) << d << " " << stellen;
    }
    // Every bit pattern of the doubles of a page, not only the round ones.
    std::uniform_int_distribution<std::uint64_t> bits(0x3e00000000000000u, 0x40f0000000000000u);
    for (int i = 0; i < 40000; ++i) {
        double d;
        const std::uint64_t b = bits(zufall);
        std::memcpy(&d, &b, sizeof d);
        ASSERT_EQ(schnell("%f", d), glibc("%f", d)) << d;
        ASSERT_EQ(schnell("%.3f", d), glibc("%.3f", d)) << d;
    }
}

// Exact ties (the double is the decimal with a 5 behind the last place) go to the even digit in
// glibc; values next to a tie and the edges of the range keep their digits too.
TEST(PdfZahlen, TiesZerosAndTheEdgesOfTheRange) {
    struct Fall {
        double d;
        int stellen;
    };
    const Fall faelle[] = {
        {0.5, 0},
        {1.5, 0},
        {2.5, 0},
        {-2.5, 0},
        {0.125, 2},
        {0.375, 2},
        {1.0625, 3},
        {2.0000005, 6},
        {0.0, 6},
        {-0.0, 6},
        {-0.0, 0},
        {1e-300, 18},
        {4.9e-324, 18},
        {1e300, 6},
        {1.7976931348623157e308, 6},
        {-1.7976931348623157e308, 0},
        {0.1, 18},
        {0.09999999999999999, 7},
        {123456.0000005, 6},
        {9.9999995, 6},
        {0.0000005, 6},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(schnell("%.*f", f.d, f.stellen), glibc("%.*f", f.d, f.stellen)) << f.d << " " << f.stellen;
        EXPECT_EQ(schnell("%f", f.d), glibc("%f", f.d)) << f.d;
    }
    for (int k = 1; k < 40; ++k) {
        const double d = std::ldexp(3.0, -k);  // 3/2^k: the last digit of its decimal is a 5
        for (int stellen : {k - 1, k, k + 1}) {
            EXPECT_EQ(schnell("%.*f", d, stellen), glibc("%.*f", d, stellen)) << d;
        }
    }
    // A negative star precision counts as none, as in printf.
    EXPECT_EQ(schnell("%.*f", 3.25, -1), glibc("%.*f", 3.25, -1));
    EXPECT_EQ(schnell("%.f", 2.5), glibc("%.f", 2.5));
}

TEST(PdfZahlen, ACutBufferHoldsWhatSnprintfLeavesInIt) {
    for (std::size_t platz : {0u, 1u, 2u, 5u, 9u, 10u, 11u}) {
        char a[16], b[16];
        std::memset(a, 'x', sizeof a);
        std::memset(b, 'x', sizeof b);
        const int n = pdfzahlen::festkomma(a, platz, "%f", -12.3456789);
        const int m = std::snprintf(b, platz, "%f", -12.3456789);
        EXPECT_EQ(n, m) << platz;
        EXPECT_EQ(std::string(a, sizeof a), std::string(b, sizeof b)) << platz;
    }
}

TEST(PdfZahlen, WhatItDoesNotTakeIsLeftToGlibc) {
    char b[64] = "unberuehrt";
    for (const char* format : {"%g", "%e", "%5.2f", "%lf", "%f ", "x%f", "%.41f", "%.100f", "%d"})
        EXPECT_EQ(pdfzahlen::festkomma(b, sizeof b, format, 1.5), -1) << format;
    EXPECT_EQ(pdfzahlen::festkomma(b, sizeof b, "%.*f", 1.5, 41), -1);
    EXPECT_EQ(pdfzahlen::festkomma(b, sizeof b, "%f", std::numeric_limits<double>::infinity()), -1);
    EXPECT_EQ(pdfzahlen::festkomma(b, sizeof b, "%f", std::numeric_limits<double>::quiet_NaN()), -1);
    EXPECT_STREQ(b, "unberuehrt");
}

// Integers as glibc prints them, at the ends of their ranges too.
TEST(PdfZahlen, IntegersAsGlibcPrintsThem) {
    std::mt19937_64 zufall(7);
    std::vector<long> werte = {0,
                               1,
                               -1,
                               9,
                               10,
                               -10,
                               std::numeric_limits<int>::max(),
                               std::numeric_limits<int>::min(),
                               std::numeric_limits<long>::max(),
                               std::numeric_limits<long>::min()};
    for (int i = 0; i < 2000; ++i) werte.push_back(static_cast<long>(zufall()) >> (i % 64));
    for (long v : werte) {
        char a[32], b[32];
        const int i = static_cast<int>(v);
        EXPECT_EQ(__wrap___snprintf_chk(a, sizeof a, 1, sizeof a, "%d", i), std::snprintf(b, sizeof b, "%d", i));
        EXPECT_STREQ(a, b);
        EXPECT_EQ(__wrap___snprintf_chk(a, sizeof a, 1, sizeof a, "%ld", v), std::snprintf(b, sizeof b, "%ld", v));
        EXPECT_STREQ(a, b);
    }
    char a[4];
    EXPECT_EQ(__wrap___snprintf_chk(a, sizeof a, 1, sizeof a, "%d", -12345), 6);
    EXPECT_STREQ(a, "-12");
}

// The wrapped entry prints the forms it takes and hands every other call to glibc unchanged.
TEST(PdfZahlen, TheWrappedSnprintfPrintsEveryFormat) {
    char b[64];
    EXPECT_EQ(__wrap___snprintf_chk(b, sizeof b, 1, sizeof b, "%f", 0.1), 8);
    EXPECT_STREQ(b, "0.100000");
    EXPECT_EQ(__wrap___snprintf_chk(b, sizeof b, 1, sizeof b, "%.*f", 3, -2.0005), 6);
    EXPECT_STREQ(b, glibc("%.*f", -2.0005, 3).c_str());
    EXPECT_EQ(__wrap___snprintf_chk(b, sizeof b, 1, sizeof b, "%d %s", 42, "Seite"), 8);
    EXPECT_STREQ(b, "42 Seite");
    EXPECT_EQ(__wrap___snprintf_chk(b, sizeof b, 1, sizeof b, "%f", std::numeric_limits<double>::infinity()), 3);
    EXPECT_STREQ(b, "inf");
    EXPECT_EQ(__wrap___snprintf_chk(b, 4, 1, sizeof b, "%f", 12.5), 9);
    EXPECT_STREQ(b, "12.");
}

// In a locale whose decimal point is a comma glibc prints the comma, and so does the wrap. The
// machine need not have such a locale: the test compiles one into its own folder (LOCPATH).
TEST(PdfZahlen, ALocaleWithACommaIsLeftToGlibc) {
    talp::test::TempDir ordner;
    const std::string befehl = "localedef -i de_DE -f UTF-8 '" + ordner.file("de_DE.UTF-8") + "' >/dev/null 2>&1";
    if (std::system(befehl.c_str()) != 0) GTEST_SKIP() << "localedef cannot compile de_DE on this machine";
    const char* alt = std::getenv("LOCPATH");
    const std::string altLocpath = alt ? alt : "";
    ::setenv("LOCPATH", ordner.str().c_str(), 1);
    const std::string vorher = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    char b[64];
    const int selbst = pdfzahlen::festkomma(b, sizeof b, "%f", 1.5);
    const int n = __wrap___snprintf_chk(b, sizeof b, 1, sizeof b, "%f", 1.5);
    std::setlocale(LC_NUMERIC, vorher.c_str());
    if (alt)
        ::setenv("LOCPATH", altLocpath.c_str(), 1);
    else
        ::unsetenv("LOCPATH");
    EXPECT_EQ(selbst, -1);
    EXPECT_EQ(n, 8);
    EXPECT_STREQ(b, "1,500000");
}

#if TALP_CAIRO_FORMATTER_GEWICKELT
}  // namespace

// cairo's own formatter, which the link hands over to the program's (listensatz/pdfzahlen.cpp), is
// still there under its __real_ name: it is the measure of the program's, into cairo's memory
// streams.
extern "C" {
struct _cairo_output_stream;
_cairo_output_stream* _cairo_memory_stream_create();
int _cairo_memory_stream_destroy(_cairo_output_stream* stream, unsigned char** data, unsigned long* length);
void __real__cairo_output_stream_printf(_cairo_output_stream* stream, const char* fmt, ...);
void __wrap__cairo_output_stream_printf(_cairo_output_stream* stream, const char* fmt, ...);
struct CairoMatrixTest {
    double xx, yx, xy, yy, x0, y0;
};
void __real__cairo_output_stream_print_matrix(_cairo_output_stream* stream, const CairoMatrixTest* m);
void __wrap__cairo_output_stream_print_matrix(_cairo_output_stream* stream, const CairoMatrixTest* m);
}

namespace {

template <typename Drucken>
std::string strom(Drucken&& drucken) {
    _cairo_output_stream* s = _cairo_memory_stream_create();
    drucken(s);
    unsigned char* data = nullptr;
    unsigned long n = 0;
    EXPECT_EQ(_cairo_memory_stream_destroy(s, &data, &n), 0);
    std::string text(reinterpret_cast<char*>(data), n);
    std::free(data);
    return text;
}

#define BEIDE(...)                                                                                         \
    EXPECT_EQ(strom([&](_cairo_output_stream* s) { __wrap__cairo_output_stream_printf(s, __VA_ARGS__); }), \
              strom([&](_cairo_output_stream* s) { __real__cairo_output_stream_printf(s, __VA_ARGS__); }))

// Every form cairo writes into a PDF: its numbers in both forms over every magnitude, its
// integers with their widths and fills, characters, strings (a long one too)
// and the text around them, and its matrices.
TEST(PdfZahlen, CairosFormatterWritesWhatCairosOwnWrites) {
    std::mt19937_64 zufall(20261217);
    std::uniform_real_distribution<double> mantisse(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-22, 20);
    for (int i = 0; i < 20000; ++i) {
        const double d = (i % 2 ? -1.0 : 1.0) * mantisse(zufall) * std::pow(10.0, exponent(zufall));
        BEIDE("%f %g ", d, d);
    }
    for (double d : {0.0, -0.0, 1.0, -3.0, 596.0, 0.1, -0.1, 0.09999999999999999, 1e-18, -1e-20, 5e-7, 0.0005,
                     0.00049999, 1e17, 9.3e18, 1.7976931348623157e308, std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        BEIDE("[%f|%g]", d, d);
    BEIDE("%d %d %ld %ld %u %lu", 0, -17, 1234567890123L, -5L, 4000000000u, 18000000000000000000ul);
    BEIDE("%02x%04x%04X%03o %010ld 00000 n \n", 7, 0xbeef, 0xbeef, 0xe4, 123456L);
    BEIDE("<%0*x><%0*x><%0*x>", 2, 0x1f, 4, 0x1f, -4, 0x1f);
    BEIDE("\\%c%c(%c)%%", 'a', 0, ')');
    const std::string lang(600, 'x');
    BEIDE("/Title (%s) %s%s", "Pos. 1", lang.c_str(), "ende");
    for (const CairoMatrixTest& m :
         {CairoMatrixTest{7.738583, 0, 0, -7.738583, 56.691406, 72.425781},
          CairoMatrixTest{1, 1e-14, -1e-13, 1, 1e-15, 841.889764}, CairoMatrixTest{0.5, 0.25, -0.25, 0.5, 3, -4}})
        EXPECT_EQ(strom([&](_cairo_output_stream* s) { __wrap__cairo_output_stream_print_matrix(s, &m); }),
                  strom([&](_cairo_output_stream* s) { __real__cairo_output_stream_print_matrix(s, &m); }));
}
#endif

}  // namespace
