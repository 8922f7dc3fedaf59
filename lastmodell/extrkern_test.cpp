// Tests of the superposition kernels on small blocks with values worked by hand: factor choice per leading
// component, scaled and unscaled envelopes, one-sided adds, masks and the origins kept.
#include "lastmodell/extrkern.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lastmodell/loadnchw.h"

namespace {

// The literals 4 and 8 below follow from this value: a part holds kN x kN = 4 values and an
// extreme row two parts, so changing kN alone would break the buffers.
constexpr int kN = 2;

// An extreme-value block of n = 2 components: per row the min part (4 values), then the max part.
struct ExtrPuffer {
    // The block b points into v, so v must not be resized afterwards, and a copy of the struct
    // would still point at the values of the original. Within a part, sub-row j starts at j * kN:
    // index 2 of the max part is component 0 of the state in which component 1 is largest.
    explicit ExtrPuffer(int rows, double start = 0.0) : v(static_cast<std::size_t>(rows) * 8, start) {
        b.values = v.data();
        b.rows = rows;
        b.components = kN;
        b.stride = 8;
        b.minOffset = 0;
        b.maxOffset = 4;
    }
    std::vector<double> Min(int r) const { return {v.begin() + r * 8, v.begin() + r * 8 + 4}; }
    std::vector<double> Max(int r) const { return {v.begin() + r * 8 + 4, v.begin() + r * 8 + 8}; }
    void Setze(int r, const std::vector<double>& min, const std::vector<double>& max) {
        for (int k = 0; k < 4; ++k) {
            v[static_cast<std::size_t>(r) * 8 + k] = min[k];
            v[static_cast<std::size_t>(r) * 8 + 4 + k] = max[k];
        }
    }
    std::vector<double> v;
    Extr_Result_Block b;
};

struct LinPuffer {
    // The rows are joined without gaps and the stride is fixed at kN, so each inner vector must
    // hold exactly kN values. As in ExtrPuffer, b refers to the storage of v.
    explicit LinPuffer(const std::vector<std::vector<double>>& zeilen) {
        for (const auto& z : zeilen) v.insert(v.end(), z.begin(), z.end());
        b.values = v.data();
        b.rows = static_cast<int>(zeilen.size());
        b.components = kN;
        b.stride = kN;
    }
    std::vector<double> v;
    Lin_Result_Block b;
};

// Lets unique_ptr release a table through Destroy_Extr_Result_Info instead of delete, also when a
// test ends early.
struct InfoWeg {
    void operator()(Extr_Result_Info* t) const { Destroy_Extr_Result_Info(t); }
};
using InfoPtr = std::unique_ptr<Extr_Result_Info, InfoWeg>;

// Renders the origin of one extreme as text; side 0 is the min and side 1 the max. An item without
// records gives an empty string, while a negative return becomes "<-1>", which matches no expected
// text.
std::string Text(Extr_Result_Info* t, int row, int comp, int side) {
    char b[200];
    if (Sprint_Extr_Result_Item(b, sizeof b, Get_Extr_Result_Item(t, row, comp, side), 0, nullptr) < 0) return "<-1>";
    return b;
}

void ExpectVec(const std::vector<double>& ist, const std::vector<double>& soll, const char* was) {
    // The size check guards the indexing below. A failure leaves only this helper, and the calling
    // test goes on.
    ASSERT_EQ(ist.size(), soll.size()) << was;
    // Compares with a tolerance of a few units in the last place, since products such as 1.35 * 2
    // need not equal the decimal literal exactly. It also treats -0 and 0 as equal, which a factor
    // of -1 on a zero component needs.
    for (std::size_t k = 0; k < ist.size(); ++k) EXPECT_DOUBLE_EQ(ist[k], soll[k]) << was << " [" << k << "]";
}

class Kernel : public ::testing::Test {
protected:
    Kernel() {
        // The numbers show up in the origin texts as "Lf1" and "Lf2", which is how the tests tell
        // the two records apart.
        lf1.Nummer = 1;
        lf2.Nummer = 2;
    }
    // Must stay declared before r1 and r2, which keep the addresses of these objects.
    TeilEinwirkung lf1, lf2;
    Extr_Origin_Record r1{kExtrTeilEinwirkung, 1, 1, &lf1};
    Extr_Origin_Record r2{kExtrTeilEinwirkung, 1, 1, &lf2};
    InfoPtr ziel{Create_Extr_Result_Info(3, kN, 0)};
};

// Factor selection from a plain vector: per leading component the larger product goes to the max.
TEST_F(Kernel, PlainInitPicksTheFactorPerLeadingComponent) {
    struct Fall {
        std::vector<double> x;
        double f1, f2;
        std::vector<double> min, max;
        const char* herkunft;  // records of min j0, min j1, max j0, max j1
    };
    // First case traced: for j = 0 the products are 2.7 and 2, so factor 1.35 supplies the max;
    // for j = 1 they are -1.35 and -1, so the same factor supplies the min. The whole vector is
    // scaled by the chosen factor, not just its leading component.
    const Fall faelle[] = {
        {{2, -1}, 1.35, 1.0, {2, -1, 2.7, -1.35}, {2.7, -1.35, 2, -1}, "2112"},
        {{0, 3}, 1.5, 0.0, {0, 0, 0, 0}, {0, 4.5, 0, 4.5}, "2211"},  // tie at x[0] = 0: factor 1 on the max
        {{2, 1}, -1.0, 1.0, {-2, -1, -2, -1}, {2, 1, 2, 1}, "1122"},
        {{2, -1}, 1.0, 1.0, {2, -1, 2, -1}, {2, -1, 2, -1}, "2211"},  // (1, 1): max from 1, min from 2
    };
    for (const Fall& f : faelle) {
        // The fill value 99 exceeds every product here, so a kernel that enveloped instead of
        // initialising would leave it in the max part.
        ExtrPuffer d(1, 99.0);
        LinPuffer s({f.x});
        // The table is shared by all cases, so the origins of the previous case are cleared first.
        Reset_Extr_Result_Info(ziel.get());
        Lin_Init_Extr_Inf(&s.b, 0, kN, &d.b, 0, 0, f.f1, f.f2, &r1, &r2, ziel.get());
        ExpectVec(d.Min(0), f.min, "min");
        ExpectVec(d.Max(0), f.max, "max");
        EXPECT_EQ(Text(ziel.get(), 0, 0, 0), std::string("Lf") + f.herkunft[0]) << f.f1 << "," << f.f2;
        EXPECT_EQ(Text(ziel.get(), 0, 1, 0), std::string("Lf") + f.herkunft[1]) << f.f1 << "," << f.f2;
        EXPECT_EQ(Text(ziel.get(), 0, 0, 1), std::string("Lf") + f.herkunft[2]) << f.f1 << "," << f.f2;
        EXPECT_EQ(Text(ziel.get(), 0, 1, 1), std::string("Lf") + f.herkunft[3]) << f.f1 << "," << f.f2;
        // The same values without origins.
        ExtrPuffer e(1, 99.0);
        Lin_Init_Extr(&s.b, 0, kN, &e.b, 0, 0, f.f1, f.f2);
        EXPECT_EQ(e.v, d.v);
    }
}

TEST_F(Kernel, UnscaledEnvelopeEqualsTheScaledPathWithFactorsOne) {
    LinPuffer s({{1, 5}, {-2, 0}, {3, -4}});
    // Indexed by contribution, then row, then component. Some leading values repeat the state
    // reached before, so ties are covered as well.
    const std::vector<std::vector<std::vector<double>>> beitraege = {{{2, 5}, {-3, 1}, {3, -5}},
                                                                     {{0, 6}, {-2, -1}, {4, -4}}};
    ExtrPuffer a(3), b(3), c(3);
    InfoPtr ia{Create_Extr_Result_Info(3, kN, 0)};
    Lin_Init_Extr(&s.b, 0, kN, &a.b, 0, 0, 1, 1);
    Lin_Init_Extr(&s.b, 0, kN, &b.b, 0, 0, 1, 1);
    Lin_Init_Extr_Inf(&s.b, 0, kN, &c.b, 0, 0, 1, 1, &r1, &r2, ia.get());
    for (const auto& z : beitraege) {
        LinPuffer q(z);
        // Three routes get the same input: the general entry, the scaled variant called directly
        // and the variant with origins. Factor 1 leaves a double unchanged, so the results can be
        // compared exactly below.
        Lin_Alt_Extr(&q.b, 0, kN, &a.b, 0, 0, 1, 1);
        _Lin_Alt_Extr_Fct(&q.b, 0, kN, &b.b, 0, 0, 1, 1);
        Lin_Alt_Extr_Inf(&q.b, 0, kN, &c.b, 0, 0, 1, 1, &r2, &r1, ia.get());
    }
    EXPECT_EQ(a.v, b.v);
    EXPECT_EQ(a.v, c.v);
    // For j = 0 the leading value goes from 1 to 2 and 0 does not beat it, leaving {2, 5}. For j =
    // 1 the 5 ties and stays, then 6 brings in {0, 6}.
    ExpectVec(a.Max(0), {2, 5, 0, 6}, "max row 0");
    ExpectVec(a.Min(2), {3, -4, 3, -5}, "min row 2");
    // The envelope's origins: the initial state came with record 1 on the max side and record 2 on
    // the min side, the contributions with the records swapped.  Equal values keep the earlier one.
    EXPECT_EQ(Text(ia.get(), 0, 0, 1), "Lf2");  // 2 > 1 by the first contribution
    EXPECT_EQ(Text(ia.get(), 0, 1, 1), "Lf2");  // 5 = 5 stayed, then 6
    EXPECT_EQ(Text(ia.get(), 1, 1, 1), "Lf2");  // 1 > 0
    EXPECT_EQ(Text(ia.get(), 1, 0, 1), "Lf1");  // -3, -2 never above -2
    EXPECT_EQ(Text(ia.get(), 2, 1, 0), "Lf1");  // -5 < -4 by the first contribution, then -4 equal
}

TEST_F(Kernel, EqualEnvelopeKeepsSubRowAndOrigin) {
    LinPuffer s({{4, 1}});
    // Ties with the first state in component 0 but differs in component 1. Only the leading
    // component decides, so the 7 must not get into sub-row 0 although it is larger.
    LinPuffer gleich({{4, 7}});
    ExtrPuffer d(1);
    Lin_Init_Extr_Inf(&s.b, 0, kN, &d.b, 0, 0, 1, 1, &r1, &r1, ziel.get());
    Lin_Alt_Extr_Inf(&gleich.b, 0, kN, &d.b, 0, 0, 1, 1, &r2, &r2, ziel.get());
    ExpectVec(d.Max(0), {4, 1, 4, 7}, "max");  // sub-row 0 kept (4 = 4), sub-row 1 replaced
    EXPECT_EQ(Text(ziel.get(), 0, 0, 1), "Lf1");
    EXPECT_EQ(Text(ziel.get(), 0, 1, 1), "Lf2");
}

TEST_F(Kernel, AddWithSecondFactorZeroGoesToOneSide) {
    LinPuffer s({{2, -1}});
    LinPuffer null({{0, 0}});
    ExtrPuffer d(1);
    // Null records start the table without origins, so every text checked below comes from the
    // adds.
    Lin_Init_Extr_Inf(&null.b, 0, kN, &d.b, 0, 0, 1, 1, nullptr, nullptr, ziel.get());
    // For j = 0 the product 3 goes to the max, for j = 1 the product -1.5 goes to the min. The
    // opposite side gets factor 0 and no origin either, which is why min 0 stays empty below
    // although r2 was passed. Init differs: it records the second origin even with factor 0, as
    // the {0, 3} case above shows.
    Lin_Add_Extr_Inf(&s.b, 0, kN, &d.b, 0, 0, 1.5, 0.0, &r1, &r2, ziel.get());
    Lin_Add_Extr_Inf(&null.b, 0, kN, &d.b, 0, 0, 1.5, 0.0, &r2, &r2, ziel.get());
    ExpectVec(d.Max(0), {3, -1.5, 0, 0}, "max");
    ExpectVec(d.Min(0), {0, 0, 3, -1.5}, "min");
    EXPECT_EQ(Text(ziel.get(), 0, 0, 1), "Lf1+Lf2");  // the zero contribution goes to the max
    EXPECT_EQ(Text(ziel.get(), 0, 0, 0), "");
    EXPECT_EQ(Text(ziel.get(), 0, 1, 0), "Lf1");
    EXPECT_EQ(Text(ziel.get(), 0, 1, 1), "Lf2");
    // With both factors the contribution reaches both sides.
    Lin_Add_Extr_Inf(&s.b, 0, kN, &d.b, 0, 0, 1.0, 0.5, &r1, &r2, ziel.get());
    ExpectVec(d.Max(0), {5, -2.5, 1, -0.5}, "max");
    ExpectVec(d.Min(0), {1, -0.5, 5, -2.5}, "min");
}

TEST_F(Kernel, ExtremeSourceSelection) {
    struct Fall {
        double f1, f2;
        std::vector<double> min, max;
        const char* minText0;
        const char* maxText0;
    };
    // Source: max sub-rows {5, 1} and {0, 4}, min sub-rows {-3, 2} and {1, -2}.
    const Fall faelle[] = {
        {1.35, 1.0, {-4.05, 2.7, 1.35, -2.7}, {6.75, 1.35, 0, 5.4}, "1.35*Lf2", "1.35*Lf1"},
        {-1.0, 0.0, {-5, -1, 0, -4}, {3, -2, -1, 2}, "-1*Lf1", "-1*Lf2"},  // negative: min and max swap
        {0.5, 2.0, {-6, 4, 2, -4}, {10, 2, 0, 8}, "2*Lf2", "2*Lf1"},
        {1.0, 1.0, {-3, 2, 1, -2}, {5, 1, 0, 4}, "Lf2", "Lf1"},
    };
    ExtrPuffer s(1);
    s.Setze(0, {-3, 2, 1, -2}, {5, 1, 0, 4});
    InfoPtr quelle{Create_Extr_Result_Info(1, kN, 0)};
    for (int j = 0; j < kN; ++j) {
        // The max side carries r1 and the min side r2, so the origin text reveals which source
        // part a result was taken from.
        Set_Extr_Result_Item(&r1, Get_Extr_Result_Item(quelle.get(), 0, j, 1));
        Set_Extr_Result_Item(&r2, Get_Extr_Result_Item(quelle.get(), 0, j, 0));
    }
    for (const Fall& f : faelle) {
        // Two rows with destination row 1 show that the row offset applies to values and origins
        // alike, and that row 0 keeps its fill.
        ExtrPuffer d(2, 99.0);
        Reset_Extr_Result_Info(ziel.get());
        Extr_Init_Extr_Inf(&s.b, 0, kN, &d.b, 1, 0, f.f1, f.f2, quelle.get(), ziel.get());
        ExpectVec(d.Min(0), {99, 99, 99, 99}, "row 0 untouched");
        ExpectVec(d.Min(1), f.min, "min");
        ExpectVec(d.Max(1), f.max, "max");
        EXPECT_EQ(Text(ziel.get(), 1, 0, 0), f.minText0) << f.f1 << "," << f.f2;
        EXPECT_EQ(Text(ziel.get(), 1, 0, 1), f.maxText0) << f.f1 << "," << f.f2;
    }
    // The selection step on its own.
    Extr_Select_Factors_Data sel;
    const double P[] = {5, 1}, Q[] = {-3, 2};
    sel.factor1 = -1;
    sel.factor2 = 0;
    sel.srcMax = P;
    sel.srcMin = Q;
    _Extr_Select_Factors(&sel);
    // These compare addresses: the step hands back pointers to the chosen source sub-rows and
    // copies no values. Leading component 0 is the default of the struct.
    EXPECT_EQ(sel.maxRow, Q);
    EXPECT_EQ(sel.minRow, P);
    EXPECT_EQ(sel.maxFactor, -1);
    // Add merges the scaled origins; Alt with (1, 1) compares min with min and max with max.
    ExtrPuffer d(1);
    Reset_Extr_Result_Info(ziel.get());
    Extr_Init_Extr_Inf(&s.b, 0, kN, &d.b, 0, 0, 1, 1, quelle.get(), ziel.get());
    // Adds 1.5 times the source to its unscaled copy, 5 + 7.5 = 12.5 for the leading value. The
    // origin list gains a second scaled entry; equal records are not combined into 2.5*Lf1.
    Extr_Add_Extr_Inf(&s.b, 0, kN, &d.b, 0, 0, 1.5, 1.5, quelle.get(), ziel.get());
    ExpectVec(d.Max(0), {12.5, 2.5, 0, 10}, "max after add");
    EXPECT_EQ(Text(ziel.get(), 0, 0, 1), "Lf1+1.5*Lf1");
    ExtrPuffer e(1);
    e.Setze(0, {-4, 0, 0, -1}, {4, 0, 0, 5});
    // Each side is decided on its own: -3 does not undercut -4, but -2 undercuts -1; 5 beats 4,
    // but 4 does not beat 5. One sub-row per part is replaced.
    Extr_Alt_Extr(&s.b, 0, kN, &e.b, 0, 0, 1, 1);
    ExpectVec(e.Min(0), {-4, 0, 1, -2}, "min after envelope");
    ExpectVec(e.Max(0), {5, 1, 0, 5}, "max after envelope");
}

TEST_F(Kernel, MaskedKernels) {
    LinPuffer s({{1, 2}, {7, 7}, {10, -10}});
    // Only zero or non-zero matters for choosing rows; the bits of a flagged row also pass into
    // the destination mask.
    const int quelle[] = {1, 0, 2};
    int maske[] = {0, 0, 4};
    ExtrPuffer d(3, 5.0);
    d.Setze(2, {0, 0, 0, 0}, {0, 0, 0, 0});
    // A destination entry of 0 means the row holds no state yet, so row 0 is initialised and its
    // old 5 does not survive as a max. Row 2 has entry 4 and is enveloped, after which the source
    // bits are merged in: 4 | 2 = 6.
    Lin_Alt_Extr_Msk(&s.b, 0, kN, &d.b, 0, 0, quelle, maske);
    ExpectVec(d.Min(0), {1, 2, 1, 2}, "row 0 initialised");
    ExpectVec(d.Max(0), {1, 2, 1, 2}, "row 0 initialised");
    ExpectVec(d.Min(1), {5, 5, 5, 5}, "row 1 skipped");
    ExpectVec(d.Max(2), {10, -10, 0, 0}, "row 2 enveloped");
    ExpectVec(d.Min(2), {0, 0, 10, -10}, "row 2 enveloped");
    EXPECT_EQ(maske[0], 1);
    EXPECT_EQ(maske[1], 0);
    EXPECT_EQ(maske[2], 6);

    // A masked Init leaves unflagged rows and their entries alone.
    ExtrPuffer e(3, 5.0);
    int m2[] = {9, 9, 9};
    // Init replaces the mask entry instead of merging: 9 becomes 1 and 2, where an OR would give 9
    // and 11.
    Lin_Init_Extr_Msk(&s.b, 0, kN, &e.b, 0, 0, quelle, m2);
    ExpectVec(e.Max(1), {5, 5, 5, 5}, "unflagged");
    EXPECT_EQ(m2[0], 1);
    EXPECT_EQ(m2[1], 9);
    EXPECT_EQ(m2[2], 2);

    // Extreme-value source: whole parts, and the items follow.
    InfoPtr qi{Create_Extr_Result_Info(3, kN, 0)};
    Set_Extr_Result_Item(&r1, Get_Extr_Result_Item(qi.get(), 0, 1, 1));
    ExtrPuffer f(3, -1.0);
    // Init accepts a null destination mask; rows are then still chosen by the source mask alone.
    Extr_Init_Extr_Msk_Inf(&d.b, 0, kN, &f.b, 0, 0, quelle, nullptr, qi.get(), ziel.get());
    EXPECT_EQ(f.Min(0), d.Min(0));
    EXPECT_EQ(f.Max(2), d.Max(2));
    ExpectVec(f.Max(1), {-1, -1, -1, -1}, "unflagged");
    EXPECT_EQ(Text(ziel.get(), 0, 1, 1), "Lf1");
    // Without a destination mask every flagged row is enveloped.
    LinPuffer t({{0, 3}, {0, 0}, {0, 0}});
    // Row 0 of f holds {1, 2} in both max sub-rows. 0 does not beat 1, but 3 beats 2, so only
    // sub-row 1 changes; initialising would have given {0, 3} twice.
    Lin_Alt_Extr_Msk(&t.b, 0, kN, &f.b, 0, 0, quelle, nullptr);
    ExpectVec(f.Max(0), {1, 2, 0, 3}, "enveloped");
}

TEST_F(Kernel, RowOriginsOfAPlainSource) {
    LinPuffer s({{2, -1}});
    // Tables used through Get_Extr_Result_RowItem are created with 1 as the last argument, the
    // others here with 0.
    InfoPtr quelle{Create_Extr_Result_Info(1, kN, 1)};
    Extr_Result_Item* zeile = Get_Extr_Result_RowItem(quelle.get(), 0, 0);
    Add_Extr_Result_Item(&r1, zeile);
    Add_Extr_Result_Item(&r2, zeile);
    ExtrPuffer d(1);
    // The row's whole origin list follows the chosen factor: for j = 0 the max takes 1.35, so the
    // list is scaled as a group, while the min takes 1.0 and shows it bare.
    Lin_Init_Extr_RowInf(&s.b, 0, kN, &d.b, 0, 0, 1.35, 1.0, quelle.get(), ziel.get());
    EXPECT_EQ(Text(ziel.get(), 0, 0, 1), "1.35*(Lf1+Lf2)");
    EXPECT_EQ(Text(ziel.get(), 0, 0, 0), "Lf1+Lf2");
    int m[] = {0};
    const int q[] = {1};
    // The masked variant takes no factors, so the unscaled list replaces the 1.35 group left by
    // the call before.
    Lin_Init_Extr_Msk_RowInf(&s.b, 0, kN, &d.b, 0, 0, q, m, quelle.get(), ziel.get());
    EXPECT_EQ(Text(ziel.get(), 0, 0, 1), "Lf1+Lf2");

    // Plain to plain: the row item follows the record.
    LinPuffer z({{0, 0}, {0, 0}});
    InfoPtr zi{Create_Extr_Result_Info(2, kN, 1)};
    Lin_Copy_Lin_Inf(&s.b, 0, kN, &z.b, 1, 0, 2.0, &r1, zi.get());
    // Row 1 becomes 2 * {2, -1} - {2, -1} = {2, -1}. The row item collects the records without the
    // factors 2.0 and -1.0.
    Lin_Add_Lin_Inf(&s.b, 0, kN, &z.b, 1, 0, -1.0, &r2, zi.get());
    EXPECT_EQ(z.v, (std::vector<double>{0, 0, 2, -1}));
    char b[50];
    Sprint_Extr_Result_Item(b, sizeof b, Get_Extr_Result_RowItem(zi.get(), 1, 0), 0, nullptr);
    EXPECT_STREQ(b, "Lf1+Lf2");
    // Copies one component from source column 1 to destination column 1, -1 * 3 = -3, and leaves
    // column 0 of that row alone.
    Lin_Copy_Lin(&s.b, 1, 1, &z.b, 0, 1, 3.0);
    EXPECT_EQ(z.v, (std::vector<double>{0, -3, 2, -1}));
}

TEST_F(Kernel, NothingChangesWithoutWork) {
    LinPuffer s({{2, -1}});
    ExtrPuffer d(1, 7.0);
    // Shares the values of s and differs only in its row count, so the row count alone must stop
    // the kernel.
    Lin_Result_Block leer = s.b;
    leer.rows = 0;
    Lin_Init_Extr(&s.b, 0, 0, &d.b, 0, 0, 1, 1);
    Lin_Init_Extr(&leer, 0, kN, &d.b, 0, 0, 1, 1);
    Lin_Init_Extr(nullptr, 0, kN, &d.b, 0, 0, 1, 1);
    Lin_Init_Extr(&s.b, 0, kN, &d.b, 1, 0, 1, 1);  // destination row outside the block
    // Source and destination are the same block here, and the negative n must end the call before
    // anything is written.
    Extr_Alt_Extr(&d.b, 0, -1, &d.b, 0, 0, 1, 1);
    EXPECT_EQ(d.v, std::vector<double>(8, 7.0));
    // One past the last row gives null rather than a pointer beyond the values; a null block is
    // handled the same way below.
    EXPECT_EQ(Lin_Row(&s.b, 1), nullptr);
    EXPECT_EQ(Lin_Row(&s.b, 0), s.v.data());
    EXPECT_EQ(Extr_Max_Row(&d.b, 0), d.v.data() + 4);
    EXPECT_EQ(Extr_Min_Row(nullptr, 0), nullptr);
}

}  // namespace
