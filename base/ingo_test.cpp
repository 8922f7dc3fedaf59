// Memory wrappers and the abort on a failed allocation, rounding of halves, the small numeric
// helpers and the interpolation in lines, point lists and tables.
#include "base/ingo.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/laufkonfig.h"
#include "tests/support/testsupport.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Memory.

TEST(IngoMemory, ChecksPassGoodPointersAndReleases) {
    int x = 0;
    EXPECT_EQ(AllocCheck_(&x), &x);
    void* p = MemMalloc(MEMSITE, 16);
    EXPECT_EQ(ReallocCheck_(p, 0), nullptr);  // a release, not a failure
    char* s = MemStrdup(MEMSITE, "abc");
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(s, "abc");
    FREEN_(&s);
    EXPECT_EQ(s, nullptr);
    FREEN_(&s);  // already null: stays null
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(MemCheck("f", 1, "n"), 1);
    EXPECT_EQ(MemDebugQueryA(), 0);
    EXPECT_EQ(MemDebugQueryB(), 0);
    EXPECT_EQ(MemSetDumpFile(nullptr), 0);
}

TEST(IngoMemory, Double2DIsOneBlockWithRowPointers) {
    double** m = ReallocDouble2D(nullptr, 3, 4);
    ASSERT_NE(m, nullptr);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) m[i][j] = i * 10 + j;
    EXPECT_EQ(m[1], m[0] + 4);
    EXPECT_EQ(m[2][3], 23.0);
    // 0 rows or columns: null, the old block stays allocated and untouched.
    EXPECT_EQ(ReallocDouble2D(m, 0, 4), nullptr);
    EXPECT_EQ(ReallocDouble2D(m, 3, 0), nullptr);
    EXPECT_EQ(m[2][3], 23.0);
    m = ReallocDouble2D(m, 3, 4);  // the same shape again: the values stay
    EXPECT_EQ(m[2][3], 23.0);
    // A new shape keeps the bytes where they were and lays the row pointers anew: with one row
    // pointer less, the data start moves one double's width down.
    m = ReallocDouble2D(m, 2, 6);
    EXPECT_EQ(m[1], m[0] + 6);
    EXPECT_EQ(m[0][4], 3.0);
    MemFree(MEMSITE, m);
}

TEST(IngoMemory, ArrayReallocCopy) {
    double src[3] = {1.5, 2.5, 3.5};
    double* a = nullptr;
    double* r = ArrayReallocCopy(3, &a, src);
    EXPECT_EQ(r, a);
    EXPECT_EQ(a[2], 3.5);
    FREEN_(&a);
}

// Under AddressSanitizer a request far beyond the machine stops the program inside the
// sanitizer; told to return null instead, the allocator lets the program's own handler run, which
// is what the test is about.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }
#endif

TEST(IngoMemoryDeathTest, FailedAllocationShowsTextAndEndsWithCode3) {
    EXPECT_EXIT(AllocCheck_(nullptr), ::testing::ExitedWithCode(3), "Speicher nicht aussreichend!");
    // A real failure of the allocator: far more than any machine has.
    EXPECT_EXIT(ReallocCheck_(nullptr, SIZE_MAX / 2), ::testing::ExitedWithCode(3), "Speicher nicht aussreichend!");
    EXPECT_EXIT(ReallocDouble2D(nullptr, 1 << 30, 1 << 30), ::testing::ExitedWithCode(3),
                "Speicher nicht aussreichend!");
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's operator new stops on such a request itself, before any new-handler.
    EXPECT_DEATH(
        {
            InstallSpeicherFehlerHandler();
            void* p = ::operator new(SIZE_MAX / 4);
            std::printf("%p\n", p);
        },
        "out of memory");
#else
    EXPECT_EXIT(
        {
            InstallSpeicherFehlerHandler();
            std::size_t huge = SIZE_MAX / 4;
            void* p = ::operator new(huge);
            std::printf("%p\n", p);
        },
        ::testing::ExitedWithCode(3), "Speicher nicht aussreichend!");
#endif
    EXPECT_EXIT(FatalerAbbruch("zu wenig Spalten alloziert! -> Programmabbruch"), ::testing::ExitedWithCode(3),
                "zu wenig Spalten alloziert");
}

// ---------------------------------------------------------------------------------------------
// Rounding and small arithmetic.

TEST(IngoNumerics, RundeDezimalRoundsHalvesUp) {
    struct {
        double x;
        int n;
        double r;
    } cases[] = {{2.5, 0, 3.0},      {-2.5, 0, -2.0},         {0.125, 2, 0.13},
                 {-0.125, 2, -0.12}, {1.23456789, 4, 1.2346}, {-1.23456789, 4, -1.2346},
                 {0.0005, 3, 0.001}, {0.00049, 3, 0.0},       {123.456, 13, 123.456}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(RundeDezimal(c.x, c.n), c.r) << c.x << " " << c.n;
    // More than 13 decimals: through the text route.
    EXPECT_NEAR(RundeDezimal(1.0 / 3.0, 14), 0.33333333333333, 1e-15);
    EXPECT_DOUBLE_EQ(RundeDezimal(2.0, 20), 2.0);
}

TEST(IngoNumerics, SmallHelpers) {
    EXPECT_EQ(AnzahlZiffern(9), 1);
    EXPECT_EQ(AnzahlZiffern(10), 2);
    EXPECT_EQ(AnzahlZiffern(100), 3);
    EXPECT_EQ(AnzahlZiffern(99999), 5);
    EXPECT_EQ(AnzahlZiffern(0), 1);
    EXPECT_EQ(AnzahlZiffern(-5), 1);
    EXPECT_EQ(PowSicher(-2.0, 2.0), 0.0);
    EXPECT_EQ(PowSicher(3.0, 2.0), 9.0);
    EXPECT_DOUBLE_EQ(PowSicher(8.0, 1.0 / 3.0), 2.0);
    EXPECT_EQ(Vorzeichen(2.0), 1);
    EXPECT_EQ(Vorzeichen(0.0), 0);
    EXPECT_EQ(Vorzeichen(-1.0), -1);
    EXPECT_EQ(Vorzeichen(std::nan("")), -1);
    EXPECT_DOUBLE_EQ(RundeAufSchritt(0.95, 0.5), 1.0);
    EXPECT_DOUBLE_EQ(RundeAufSchritt(0.7, 1.0), 1.0);
    EXPECT_DOUBLE_EQ(RundeAufSchritt(0.4, 1.0), 0.0);
    EXPECT_DOUBLE_EQ(RundeAufSchritt(-0.7, 1.0), -1.0);
    EXPECT_EQ(RundeEinsNull(0.0004), 0.0);
    EXPECT_EQ(RundeEinsNull(0.9995), 1.0);
    EXPECT_EQ(RundeEinsNull(-1.0009), -1.0);
    EXPECT_EQ(RundeEinsNull(0.5), 0.5);
}

TEST(IngoNumerics, StufenFaktor) {
    EXPECT_DOUBLE_EQ(StufenFaktor(130, 0, 100, 0, 0), 100.0 / 150.0);
    EXPECT_DOUBLE_EQ(StufenFaktor(130, 0, 100, 0, 1), 100.0 / 130.0);
    EXPECT_DOUBLE_EQ(StufenFaktor(0, 350, 0, 100, 0), 100.0 / 350.0);
    // Nothing to scale: the step is at least 1 (no division by zero with a free step).
    EXPECT_DOUBLE_EQ(StufenFaktor(0, 0, 0, 0, 1), 100.0);
    EXPECT_DOUBLE_EQ(StufenFaktor(0, 0, 0, 0, 0), 100.0);
}

TEST(IngoNumerics, SimpsonIntegralOfXSquared) {
    const double five[] = {0, 0.25, 1, 2.25, 4};
    const double three[] = {0, 1, 4};
    const double four[] = {0, 4.0 / 9.0, 16.0 / 9.0, 4};
    const double six[] = {0, 0.16, 0.64, 1.44, 2.56, 4};
    const double two[] = {0, 4};
    EXPECT_NEAR(SimpsonIntegral(0, 2, 5, five), 8.0 / 3.0, 1e-12);
    EXPECT_NEAR(SimpsonIntegral(0, 2, 3, three), 8.0 / 3.0, 1e-12);
    EXPECT_NEAR(SimpsonIntegral(0, 2, 4, four), 8.0 / 3.0, 1e-12);  // 3/8 panel
    EXPECT_NEAR(SimpsonIntegral(0, 2, 6, six), 8.0 / 3.0, 1e-12);   // Simpson + 3/8 panel
    EXPECT_NEAR(SimpsonIntegral(0, 2, 2, two), 4.0, 1e-12);         // trapezoid
    const double one[] = {3};
    EXPECT_NEAR(SimpsonIntegral(0, 2, 1, one), 6.0, 1e-12);  // a constant
    EXPECT_EQ(SimpsonIntegral(1, 1, 5, five), 0.0);
    EXPECT_EQ(SimpsonIntegral(0, 2, 0, five), 0.0);
}

TEST(IngoNumerics, OptFprintfWritesOnlyToAStream) {
    EXPECT_EQ(OptFprintf(nullptr, "%d", 5), 0);
    char buf[16] = {};
    std::FILE* f = fmemopen(buf, sizeof buf, "w");
    EXPECT_EQ(OptFprintf(f, " 4 %d\n", 7), 5);
    std::fclose(f);
    EXPECT_STREQ(buf, " 4 7\n");
}

// ---------------------------------------------------------------------------------------------
// Interpolation.

TEST(IngoInterpolation, LinInterpol) {
    double y = -1;
    EXPECT_EQ(LinInterpol(0, 0, 10, 100, 5, &y), 1);
    EXPECT_DOUBLE_EQ(y, 50.0);
    EXPECT_EQ(LinInterpol(0, 0, 10, 100, 12, &y), 0);
    EXPECT_DOUBLE_EQ(y, 120.0);
    EXPECT_EQ(LinInterpol(10, 100, 0, 0, 5, &y), 1);  // either order
    // No length: mean on it; equal ends elsewhere give the end value; different ends give 0.
    EXPECT_EQ(LinInterpol(2, 4, 2, 6, 2, &y), 1);
    EXPECT_DOUBLE_EQ(y, 5.0);
    EXPECT_EQ(LinInterpol(2, 7, 2, 7, 5, &y), 0);
    EXPECT_DOUBLE_EQ(y, 7.0);
    EXPECT_EQ(LinInterpol(2, 4, 2, 6, 5, &y), 0);
    EXPECT_DOUBLE_EQ(y, 0.0);
}

TEST(IngoInterpolation, FamilyOfLines) {
    double v = 0, u = 5;
    // Line 1 (p = 1): v = u; line 2 (p = 3): v = 2u; at p = 2, u = 5 the mean 7.5.
    EXPECT_EQ(LinInterpolKurvenschar(1, 0, 10, 0, 10, 3, 0, 10, 0, 20, 2, &v, &u, 1), 1);
    EXPECT_DOUBLE_EQ(v, 7.5);
    // The other direction: v given, u wanted.
    v = 10;
    EXPECT_EQ(LinInterpolKurvenschar(1, 0, 10, 0, 10, 3, 0, 10, 0, 20, 1, &v, &u, 2), 1);
    EXPECT_DOUBLE_EQ(u, 10.0);
    // u outside a line: 0 and nothing written.
    v = -3;
    u = 11;
    EXPECT_EQ(LinInterpolKurvenschar(1, 0, 10, 0, 10, 3, 0, 10, 0, 20, 2, &v, &u, 1), 0);
    EXPECT_EQ(v, -3.0);
    // Two lines of one parameter with the same value: that value (p off the parameter).
    u = 5;
    EXPECT_EQ(LinInterpolKurvenschar(1, 0, 10, 4, 4, 1, 0, 10, 4, 4, 2, &v, &u, 1), 0);
    EXPECT_DOUBLE_EQ(v, 4.0);
}

TEST(IngoInterpolation, PointList) {
    const double x[] = {3, 1, 2};
    const double y[] = {30, 10, 20};
    EXPECT_DOUBLE_EQ(FktInterpol(3, x, y, 2.5), 25.0);
    EXPECT_DOUBLE_EQ(FktInterpol(3, x, y, 5.0), 50.0);
    EXPECT_DOUBLE_EQ(FktInterpol(3, x, y, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(FktInterpol(1, x, y, 7.0), 30.0);
    const double xs[] = {1, 1};
    const double ys[] = {2, 3};
    EXPECT_EQ(FktInterpol(2, xs, ys, 1.0), 1e100);
    EXPECT_EQ(FktInterpol(2, xs, ys, -1.0), -1e100);
}

TEST(IngoInterpolation, KeyedTable) {
    // Rows of (key, value); ascending keys.
    const double t[] = {1, 10, 2, 20, 3, 40};
    struct {
        double x;
        int extra;
        double r;
    } cases[] = {{2.5, 0, 30}, {4, 0, 40}, {0, 0, 10}, {4, 1, 60}, {0, 1, 0}, {1, 0, 10}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(TabInterpolSpalten(t, 3, 2, c.x, 0, 1, c.extra), c.r) << c.x;
    // Descending keys.
    const double d[] = {3, 40, 2, 20, 1, 10};
    EXPECT_DOUBLE_EQ(TabInterpolSpalten(d, 3, 2, 2.5, 0, 1, 0), 30.0);
    EXPECT_DOUBLE_EQ(TabInterpolSpalten(d, 3, 2, 0.0, 0, 1, 0), 10.0);
    EXPECT_DOUBLE_EQ(TabInterpolSpalten(d, 3, 2, 5.0, 0, 1, 0), 40.0);
    // Extrapolated, descending: x = 0 lies past the last key, the last interval (2, 20)-(1, 10)
    // gives 20 + (0 - 2)(10 - 20)/(1 - 2) = 0; x = 4 before the first, the first interval
    // (3, 40)-(2, 20): 40 + (4 - 3)(20 - 40)/(2 - 3) = 60.
    EXPECT_DOUBLE_EQ(TabInterpolSpalten(d, 3, 2, 0.0, 0, 1, 1), 0.0);
    EXPECT_DOUBLE_EQ(TabInterpolSpalten(d, 3, 2, 4.0, 0, 1, 1), 60.0);
    // One row: its value, wherever x lies.
    const double eins[] = {5, 7};
    EXPECT_DOUBLE_EQ(TabInterpolSpalten(eins, 1, 2, 3.0, 0, 1, 0), 7.0);
    // Two rows of equal key and different values.
    const double e[] = {2, 1, 2, 5};
    EXPECT_EQ(TabInterpolSpalten(e, 2, 2, 2.0, 0, 1, 0), 1e100);
    EXPECT_EQ(TabInterpolSpalten(e, 2, 2, -2.0, 0, 1, 1), -1e100);
    EXPECT_DOUBLE_EQ(TabInterpolSpalte(t, 3, 2, 1.5, 1, 0), 15.0);
}

TEST(IngoInterpolation, TwoWayTable) {
    // Corner, column keys 10 and 20; rows with keys 1 and 2.
    const double t[] = {0, 10, 20, 1, 100, 200, 2, 300, 400};
    EXPECT_DOUBLE_EQ(TabInterpol2D(t, 2, 2, 1.5, 15, 0), 250.0);
    EXPECT_DOUBLE_EQ(TabInterpol2D(t, 2, 2, 1.0, 10, 0), 100.0);
    EXPECT_DOUBLE_EQ(TabInterpol2D(t, 2, 2, 3.0, 25, 0), 400.0);  // clamped both ways
    EXPECT_DOUBLE_EQ(TabInterpol2D(t, 2, 2, 0.0, 5, 0), 100.0);
    EXPECT_DOUBLE_EQ(TabInterpol2D(t, 2, 2, 3.0, 25, 1), 650.0);  // extrapolated
    // Three descending column keys.
    const double d[] = {0, 30, 20, 10, 1, 3, 2, 1, 2, 6, 4, 2};
    EXPECT_DOUBLE_EQ(TabInterpol2D(d, 2, 3, 1.0, 15, 0), 1.5);
    EXPECT_DOUBLE_EQ(TabInterpol2D(d, 2, 3, 2.0, 25, 0), 5.0);
    EXPECT_DOUBLE_EQ(TabInterpol2D(d, 2, 3, 1.5, 5, 0), 1.5);
}

TEST(IngoMisc, CrossSectionProgramDecidedOnce) {
    talp::test::TempDir dir;
    const char* old = std::getenv("EXEC");
    std::string saved = old ? old : "";
    setenv("EXEC", dir.str().c_str(), 1);
    talp::laufKonfigurationNeuLesen();
    ResetIngoState();
    EXPECT_EQ(IstQuerschnittsprogrammVorhanden(), 0);
    ASSERT_TRUE(talp::test::writeFile(dir.file("7Q-MIRL/M.exe"), "x"));
    EXPECT_EQ(IstQuerschnittsprogrammVorhanden(), 0);  // the stored answer
    ResetIngoState();
    EXPECT_EQ(IstQuerschnittsprogrammVorhanden(), 1);
    if (old)
        setenv("EXEC", saved.c_str(), 1);
    else
        unsetenv("EXEC");
    talp::laufKonfigurationNeuLesen();
    ResetIngoState();
}

}  // namespace
