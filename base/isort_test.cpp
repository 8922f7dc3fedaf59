// Sorting with the 1e-5 tolerance: index sorts, clearing of repeats, pairs, minimum and maximum,
// and chains of near-equal values that must keep the sort in range.
#include "base/isort.h"

#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(Isort, IndexSorts) {
    const double v[] = {3.0, 1.0, 2.0};
    int idx[3];
    QsortIndexD(v, idx, 3);
    EXPECT_EQ(std::vector<int>(idx, idx + 3), (std::vector<int>{1, 2, 0}));
    QsortIndexDRichtung(3, v, idx, 0);
    EXPECT_EQ(std::vector<int>(idx, idx + 3), (std::vector<int>{0, 2, 1}));
    const int iv[] = {5, -2, 9, 0};
    int ii[4];
    QsortIndexIRichtung(4, iv, ii, 1);
    EXPECT_EQ(std::vector<int>(ii, ii + 4), (std::vector<int>{1, 3, 0, 2}));
}

TEST(Isort, SortValues) {
    double v[] = {1, 3, 2};
    QsortD(3, v, 0);
    EXPECT_EQ(std::vector<double>(v, v + 3), (std::vector<double>{3, 2, 1}));
    QsortD(3, v, 1);
    EXPECT_EQ(std::vector<double>(v, v + 3), (std::vector<double>{1, 2, 3}));
}

TEST(Isort, SortAndClearRepeats) {
    double v[] = {2.0, 1.00008, 1.0, 1.00004};
    EXPECT_EQ(QsortDClr(4, v, 1, 4), 2);
    EXPECT_EQ(v[0], 1.0);
    EXPECT_EQ(v[1], 2.0);
    double w[] = {3, 1, 3, 2};
    EXPECT_EQ(QsortDClr(4, w, 0, 3), 3);
    EXPECT_EQ(std::vector<double>(w, w + 3), (std::vector<double>{3, 2, 1}));
    EXPECT_EQ(QsortDClr(0, w, 1, 3), 0);
}

TEST(Isort, SortPairsOrdersEqualKeysBySecondValue) {
    double x[] = {2, 1, 2};
    double y[] = {5, 9, 3};
    QsortD2(3, x, 1, y, 1, 3);
    EXPECT_EQ(std::vector<double>(x, x + 3), (std::vector<double>{1, 2, 2}));
    EXPECT_EQ(std::vector<double>(y, y + 3), (std::vector<double>{9, 3, 5}));
    // Descending keys: runs still ordered by y ascending.
    double x2[] = {1, 2, 2};
    double y2[] = {0, 8, 4};
    QsortD2(3, x2, 0, y2, 1, 3);
    EXPECT_EQ(std::vector<double>(x2, x2 + 3), (std::vector<double>{2, 2, 1}));
    EXPECT_EQ(std::vector<double>(y2, y2 + 3), (std::vector<double>{4, 8, 0}));
}

TEST(Isort, MinMaxAndSwap) {
    const double v[] = {4, 7, 7, 1};
    EXPECT_EQ(IndexMinMaxD(4, v, 1), 1);
    EXPECT_EQ(IndexMinMaxD(4, v, 0), 3);
    EXPECT_EQ(IndexMinMaxD(1, v, 1), 0);
    double a = 1, b = 2;
    SwapD(&a, &b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

// Values within the tolerance of each other form chains that are not a strict weak ordering;
// the sort must stay in range and still order values that differ by more than the tolerance.
TEST(Isort, ToleranceChainsStayInRange) {
    std::mt19937 gen(42);
    std::uniform_int_distribution<int> pick(0, 40);
    for (int round = 0; round < 50; ++round) {
        std::vector<double> v(200);
        for (double& d : v) d = pick(gen) * 4e-6;  // neighbours 4e-6 apart: chains of "equal"
        std::vector<int> idx(v.size());
        QsortIndexD(v.data(), idx.data(), static_cast<int>(v.size()));
        std::vector<int> seen(v.size(), 0);
        for (int i : idx) {
            ASSERT_GE(i, 0);
            ASSERT_LT(i, static_cast<int>(v.size()));
            ++seen[static_cast<std::size_t>(i)];
        }
        for (int s : seen) EXPECT_EQ(s, 1);
        QsortD(static_cast<int>(v.size()), v.data(), 1);
        for (std::size_t i = 1; i < v.size(); ++i)
            for (std::size_t j = 0; j < i; ++j) ASSERT_LT(v[j], v[i] + 2e-5) << i << " " << j;
    }
}

TEST(Isort, QuickSortOfManyValues) {
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> dist(-1000, 1000);
    std::vector<double> v(5000);
    for (double& d : v) d = dist(gen);
    QsortD(static_cast<int>(v.size()), v.data(), 1);
    for (std::size_t i = 1; i < v.size(); ++i) EXPECT_LE(v[i - 1], v[i] + 1e-5);
    std::vector<double> same(3000, 1.0);
    QsortD(static_cast<int>(same.size()), same.data(), 0);
    EXPECT_EQ(same.front(), 1.0);
}

}  // namespace
